/*
 * Shows a caption as a link and opens the address held in the tooltip. A click passes through
 * OnClick to OnExecute, which drops addresses that IsOpenableAddress refuses and hands the others
 * to the shell or to the function set in its place. GetSize and Draw pick their font the same way,
 * so the measured text fits the drawn one.
 */
#include "xtp/commandbars/XTPControlHyperlink.h"

#include <shellapi.h>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPPaintManager.h"

namespace {

// Shared by all hyperlinks of the process; null means ShellExecuteW.
CXTPControlHyperlink::PFNSHELLEXECUTE g_pfnHyperlinkShellExecute = nullptr;

}  // namespace

void CXTPControlHyperlink::SetShellExecute(PFNSHELLEXECUTE pfn) { g_pfnHyperlinkShellExecute = pfn; }

BOOL CXTPControlHyperlink::IsOpenableAddress(const CString& strAddress) {
  CString strLower = strAddress;
  strLower.MakeLower();
  for (LPCWSTR pszScheme : {L"http://", L"https://", L"mailto:"}) {
    int nLength = static_cast<int>(wcslen(pszScheme));
    // Something has to follow the scheme: "mailto:" alone has 7 characters and fails, "mailto:a"
    // passes. The scheme must also stand at the very start, so a leading space is refused.
    if (strLower.GetLength() > nLength && strLower.Left(nLength) == pszScheme) return TRUE;
  }
  return FALSE;
}

CXTPControlHyperlink::CXTPControlHyperlink() { m_hCursor = ::LoadCursorW(nullptr, IDC_HAND); }

void CXTPControlHyperlink::OnExecute() {
  CString strAddress = GetTooltip();
  // Anything else is ignored, as a failed execution is.
  if (!IsOpenableAddress(strAddress)) return;
  PFNSHELLEXECUTE pfn = g_pfnHyperlinkShellExecute ? g_pfnHyperlinkShellExecute : ::ShellExecuteW;
  pfn(nullptr, L"open", strAddress, nullptr, nullptr, SW_SHOW);
}

CSize CXTPControlHyperlink::GetSize(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CFont* pFont = pPaintManager ? pPaintManager->GetRegularFont() : nullptr;
  // The stock font covers a missing paint manager or a font without a handle. The context belongs
  // to the caller, so its old font goes back in afterwards.
  HGDIOBJ hOld = ::SelectObject(pDC->GetSafeHdc(), pFont && pFont->GetSafeHandle()
                                                       ? pFont->GetSafeHandle()
                                                       : ::GetStockObject(DEFAULT_GUI_FONT));
  CSize sz = pDC->GetTextExtent(GetCaption());
  ::SelectObject(pDC->GetSafeHdc(), hOld);
  return sz;
}

void CXTPControlHyperlink::Draw(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CFont* pFont = pPaintManager ? pPaintManager->GetRegularFont() : nullptr;
  HGDIOBJ hOld = ::SelectObject(pDC->GetSafeHdc(), pFont && pFont->GetSafeHandle()
                                                       ? pFont->GetSafeHandle()
                                                       : ::GetStockObject(DEFAULT_GUI_FONT));
  // Disabled is tested first, so a disabled link stays grey even while it is selected.
  COLORREF clr = !GetEnabled() ? GetXtremeColor(COLOR_GRAYTEXT)
                 : GetSelected() ? RGB(255, 0, 0)
                                 : RGB(0, 0, 255);
  COLORREF clrOld = pDC->SetTextColor(clr);
  int nMode = pDC->SetBkMode(TRANSPARENT);
  CString strCaption = GetCaption();
  CRect rc = GetRect();
  CXTPCommandBar* pBar = GetParent();
  CXTPPaintManager::DrawTextOnGlass(pDC, strCaption, rc, DT_SINGLELINE | DT_NOPREFIX,
                                    pBar && pBar->IsDwmEnabled());
  pDC->SetBkMode(nMode);
  pDC->SetTextColor(clrOld);
  ::SelectObject(pDC->GetSafeHdc(), hOld);
}

void CXTPControlHyperlink::OnClick(BOOL bKeyboard, CPoint pt) {
  // In customize mode a mouse press on a movable link goes to customizing instead of opening the
  // address; a keyboard click still opens it.
  if (!bKeyboard && IsCustomizeMode() && IsMovable()) {
    OnCustomizePress(pt);
    return;
  }
  OnExecute();
}

void CXTPControlHyperlink::OnMouseMove(CPoint) {
  if (m_hCursor) ::SetCursor(m_hCursor);
}
