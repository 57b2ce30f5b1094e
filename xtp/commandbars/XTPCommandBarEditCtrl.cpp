// The common edit window: the rich edit library, creation in plain-text
// mode, reading its text, the clipboard commands and their context menu,
// editing keys past the bar's hook, IME composition and glass painting.
#include "xtp/commandbars/XTPCommandBarEditCtrl.h"

#include <algorithm>

#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/XTPToolTipContext.h"

IMPLEMENT_DYNCREATE(CXTPCommandBarEditCtrl, CEdit)

namespace {

constexpr DWORD kEditNoOleDragDrop = 0x0008;  // ES_NOOLEDRAGDROP of rich edits
constexpr UINT kEditMenuFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RECURSE;

HMODULE WINAPI DefaultLoadLibrary(LPCWSTR lpszName) { return ::LoadLibraryW(lpszName); }

CXTPCommandBarEditCtrl::PFNLOADLIBRARY g_pfnLoadLibrary = DefaultLoadLibrary;
BOOL g_bLibraryLoaded = FALSE;
CXTPCommandBarEditCtrl::RichEditLibrary g_library;

}  // namespace

void CXTPCommandBarEditCtrl::SetLibraryLoader(PFNLOADLIBRARY pfn) {
  g_pfnLoadLibrary = pfn ? pfn : DefaultLoadLibrary;
  // The next window looks again; a module already loaded stays loaded.
  g_bLibraryLoaded = FALSE;
  g_library = RichEditLibrary();
}

const CXTPCommandBarEditCtrl::RichEditLibrary& CXTPCommandBarEditCtrl::GetRichEditLibrary() {
  if (g_bLibraryLoaded) return g_library;
  g_bLibraryLoaded = TRUE;
  if (HMODULE hModule = g_pfnLoadLibrary(L"RICHED20.DLL")) {
    g_library = {hModule, L"RichEdit20W", TRUE};
  } else {
    g_library = {g_pfnLoadLibrary(L"RICHED32.DLL"), L"RICHEDIT", FALSE};
  }
  return g_library;
}

CXTPCommandBarEditCtrl::~CXTPCommandBarEditCtrl() {
  if (GetSafeHwnd()) DestroyWindow();
}

BOOL CXTPCommandBarEditCtrl::CreateEdit(DWORD dwStyle, CXTPCommandBar* pParentBar) {
  const RichEditLibrary& library = GetRichEditLibrary();
  CRect rcEmpty(0, 0, 0, 0);
  if (!library.hModule) {
    CreateEx(0, L"EDIT", L"", dwStyle, rcEmpty, pParentBar, 0);
  } else if (CreateEx(0, library.lpszClass, nullptr, dwStyle | kEditNoOleDragDrop, rcEmpty, pParentBar,
                      0)) {
    SendMessage(EM_SETEVENTMASK, 0, ENM_CHANGE);
    SendMessage(EM_SETTEXTMODE, TM_PLAINTEXT | TM_SINGLELEVELUNDO, 0);
  }
  if (!GetSafeHwnd()) return FALSE;
  ::SetWindowLongPtrW(GetSafeHwnd(), GWLP_ID, 0);
  return TRUE;
}

void CXTPCommandBarEditCtrl::GetText(CString& strText) const {
  strText.Empty();
  if (!GetSafeHwnd()) return;
  if (!GetRichEditLibrary().bRichEdit20 || !GetRichEditLibrary().hModule) {
    GetWindowText(strText);
    return;
  }
  GETTEXTLENGTHEX gtl = {GTL_DEFAULT, 1200};
  LRESULT nLength = ::SendMessageW(GetSafeHwnd(), EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&gtl), 0);
  if (nLength < 1) return;
  GETTEXTEX gt = {};
  gt.cb = static_cast<DWORD>(nLength * 2 + 2);
  gt.flags = GT_DEFAULT;
  gt.codepage = 1200;
  LPWSTR pBuffer = strText.GetBuffer(static_cast<int>(nLength) + 1);
  LRESULT nCopied = ::SendMessageW(GetSafeHwnd(), EM_GETTEXTEX, reinterpret_cast<WPARAM>(&gt),
                                   reinterpret_cast<LPARAM>(pBuffer));
  strText.ReleaseBuffer(nCopied >= 0 ? static_cast<int>(nCopied) : 0);
}

BOOL CXTPCommandBarEditCtrl::IsCommandEnabled(UINT nID) {
  if (!GetSafeHwnd()) return FALSE;
  const BOOL bWritable = (GetStyle() & (WS_DISABLED | ES_READONLY)) == 0;
  int nStart = 0, nEnd = 0;
  GetSel(nStart, nEnd);
  // A selection of nothing but the closing paragraph mark is empty.
  nEnd = std::min(nEnd, GetText().GetLength());
  nStart = std::min(nStart, nEnd);
  switch (nID) {
    case XTP_ID_EDIT_PASTE: return bWritable && ::IsClipboardFormatAvailable(CF_TEXT);
    case XTP_ID_EDIT_COPY: return nStart != nEnd;
    case XTP_ID_EDIT_CUT: return nStart != nEnd && bWritable;
    default: return TRUE;
  }
}

BOOL CXTPCommandBarEditCtrl::OnCmdMsg(UINT nID, int nCode, void* pExtra,
                                      AFX_CMDHANDLERINFO* /*pHandlerInfo*/) {
  if ((nID == XTP_ID_EDIT_PASTE || nID == XTP_ID_EDIT_COPY || nID == XTP_ID_EDIT_CUT) &&
      nCode == static_cast<int>(CN_UPDATE_COMMAND_UI) && pExtra) {
    static_cast<CCmdUI*>(pExtra)->Enable(IsCommandEnabled(nID));
    return TRUE;
  }
  return FALSE;
}

BOOL CXTPCommandBarEditCtrl::OnCommand(WPARAM wParam, LPARAM /*lParam*/) {
  switch (LOWORD(wParam)) {
    case XTP_ID_EDIT_PASTE: SendMessage(WM_PASTE); return TRUE;
    case XTP_ID_EDIT_COPY: SendMessage(WM_COPY); return TRUE;
    case XTP_ID_EDIT_CUT: SendMessage(WM_CUT); return TRUE;
    default: return FALSE;
  }
}

BOOL CXTPCommandBarEditCtrl::PreTranslateKey(UINT nChar, LPARAM lParam) {
  const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0;
  const BOOL bEditing = nChar == VK_BACK || (nChar >= VK_PRIOR && nChar <= VK_DELETE) ||
                        (bCtrl && (nChar == 'C' || nChar == 'V' || nChar == 'X' || nChar == 'Z'));
  if (!bEditing || !GetSafeHwnd()) return FALSE;
  MSG msg = {GetSafeHwnd(), WM_KEYDOWN, nChar, lParam, 0, {0, 0}};
  return ::IsDialogMessageW(GetSafeHwnd(), &msg);
}

void CXTPCommandBarEditCtrl::ApplyCharFormat() {
  CXTPEditCtrlOwner* pOwner = GetOwner();
  if (!pOwner || !GetSafeHwnd()) return;
  CHARFORMAT2W cf;
  pOwner->GetCharFormat(cf);
  cf.cbSize = GetRichEditLibrary().bRichEdit20 ? sizeof(CHARFORMAT2W) : sizeof(CHARFORMATW);
  SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf));
  SendMessage(EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(cf.crBackColor));
}

BOOL CXTPCommandBarEditCtrl::ShowContextMenu(CXTPControl* pControl, CPoint point) {
  if (XTPResourceManager()->LoadString(XTP_ID_EDIT_CUT).IsEmpty()) return FALSE;
  CXTPCommandBar* pParent = pControl ? pControl->GetParent() : nullptr;
  CXTPCommandBars* pCommandBars = pParent ? pParent->GetCommandBars() : nullptr;
  if (!pCommandBars || !GetSafeHwnd()) return FALSE;
  CXTPMouseManager* pMouse = pCommandBars->GetMouseManager();
  pMouse->UnlockMouseMove();

  ClientToScreen(&point);
  MSG msg;
  if (::PeekMessageW(&msg, GetSafeHwnd(), EM_SETSEL, EM_SETSEL, PM_NOREMOVE)) SetSel(0, -1);

  CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(pCommandBars);
  const UINT ids[] = {XTP_ID_EDIT_CUT, XTP_ID_EDIT_COPY, XTP_ID_EDIT_PASTE};
  for (UINT nID : ids) {
    CXTPControl* pButton = pPopup->GetControls()->Add(xtpControlButton, static_cast<int>(nID));
    if (pButton) pButton->SetEnabled(IsCommandEnabled(nID));
  }
  pPopup->m_bHideCaret = FALSE;
  UINT nFlags = kEditMenuFlags;
  if (pParent->GetSafeHwnd() && (pParent->GetExStyle() & (WS_EX_LAYOUTRTL | WS_EX_RIGHT)))
    nFlags |= TPM_RIGHTALIGN;
  int nCommand = CXTPCommandBars::TrackPopupMenu(pPopup, nFlags, point.x, point.y, this, nullptr, this);
  if (nCommand > 0) OnCommand(static_cast<WPARAM>(nCommand), 0);

  pMouse->LockMouseMove();
  pPopup->InternalRelease();
  pParent->Redraw(nullptr, TRUE);
  if (pParent->GetSafeHwnd()) ::UpdateWindow(pParent->GetSafeHwnd());
  return TRUE;
}

void CXTPCommandBarEditCtrl::OnRightButtonDown(CPoint point, BOOL bCombo) {
  CXTPEditCtrlOwner* pOwner = GetOwner();
  CXTPControl* pControl = pOwner ? pOwner->GetEditOwnerControl() : nullptr;
  CXTPCommandBar* pParent = pControl ? pControl->GetParent() : nullptr;
  if (pControl && pControl->IsCustomizeMode() && pParent) {
    MapWindowPoints(pParent, &point, 1);
    pParent->SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
    return;
  }
  if (pControl) {
    // The combo's list closes.
    if (bCombo && pControl->GetCommandBar()) pControl->GetCommandBar()->OnTrackLost();
    pControl->SetFocused(TRUE);
    if (ShowContextMenu(pControl, point)) return;
  }
  Default();
}

BOOL CXTPCommandBarEditCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam,
                                      LRESULT* pResult) {
  switch (message) {
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_ENDCOMPOSITION:
      *pResult = Default();
      m_bComposing = message == WM_IME_STARTCOMPOSITION;
      return TRUE;
    case WM_KILLFOCUS:
      *pResult = Default();
      m_bComposing = FALSE;
      return TRUE;
    case WM_PAINT:
      *pResult = Default();
      if (m_bComposited && GetSafeHwnd()) {
        CClientDC dc(this);
        CRect rc;
        GetClientRect(&rc);
        CXTPPaintManager::MakeRectOpaque(&dc, rc);
      }
      return TRUE;
    default:
      return CEdit::OnWndMsg(message, wParam, lParam, pResult);
  }
}

BOOL CXTPCommandBarEditCtrl::OnOwnedMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                            LRESULT* pResult, BOOL bCombo) {
  CXTPEditCtrlOwner* pOwner = GetOwner();
  CXTPControl* pControl = pOwner ? pOwner->GetEditOwnerControl() : nullptr;
  if (!pControl) return CXTPCommandBarEditCtrl::OnWndMsg(message, wParam, lParam, pResult);
  CXTPCommandBar* pParent = pControl->GetParent();
  if (pParent && pParent->m_pToolTipContext && message != WM_DESTROY)
    pParent->m_pToolTipContext->FilterToolTipMessage(this, message, wParam, lParam);

  switch (message) {
    case WM_SETFOCUS:
      if (pControl->IsCustomizeMode()) break;
      if (bCombo) {
        *pResult = Default();
        pOwner->OnEditSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
      } else {
        pOwner->OnEditSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
        *pResult = Default();
      }
      if (GetSafeHwnd()) {
        SendMessage(EM_SETSEL, 0, 0);
        SendMessage(EM_SCROLLCARET);
        PostMessage(EM_SETSEL, 0, -1);
      }
      return TRUE;
    case WM_KILLFOCUS:
      *pResult = Default();
      m_bComposing = FALSE;
      pOwner->OnEditKillFocus();
      return TRUE;
    case WM_KEYDOWN:
      if (wParam == VK_RETURN && ::GetFocus() == GetSafeHwnd()) {
        pControl->OnExecute();
        *pResult = 0;
        return TRUE;
      }
      break;
    case WM_ENABLE:
      if (!bCombo) break;
      Invalidate(TRUE);
      *pResult = 0;
      return TRUE;
    case WM_LBUTTONDOWN:
      if (pControl->IsCustomizeMode() && pControl->IsMovable()) {
        pControl->OnClick(FALSE, CPoint(0, 0));
        *pResult = 0;
        return TRUE;
      }
      break;
    case WM_RBUTTONDOWN:
      OnRightButtonDown(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))),
                        bCombo);
      *pResult = 0;
      return TRUE;
    case WM_MOUSEMOVE: {
      *pResult = Default();
      if (pParent && pParent->GetSafeHwnd() && GetSafeHwnd()) {
        CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        MapWindowPoints(pParent, &pt, 1);
        pParent->SendMessage(WM_MOUSEMOVE, wParam, MAKELPARAM(pt.x, pt.y));
      }
      return TRUE;
    }
    case WM_CONTEXTMENU:
      *pResult = 0;
      return TRUE;
    case WM_DESTROY:
      pOwner->StoreEditText(GetText());
      break;
    case XTP_WM_AUTOCOMPLETE_SHOWN:
      if (!bCombo) break;
      if (CXTPCommandBar* pList = pControl->GetCommandBar(); pList && pList->IsTrackingMode())
        pList->OnTrackLost();
      *pResult = 0;
      return TRUE;
    case XTP_WM_TOOLTIP_RELAY_QUERY:
      *pResult = TRUE;
      return TRUE;
    default:
      break;
  }
  return CXTPCommandBarEditCtrl::OnWndMsg(message, wParam, lParam, pResult);
}

BOOL CXTPCommandBarEditCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam,
                                           LRESULT* pResult) {
  CXTPEditCtrlOwner* pOwner = GetOwner();
  if (message != WM_COMMAND || HIWORD(wParam) != EN_CHANGE || !pOwner)
    return CEdit::OnChildNotify(message, wParam, lParam, pResult);
  pOwner->SetEditTextStale();
  if (::GetFocus() == GetSafeHwnd() && !m_bSuppressChange) pOwner->OnEditChanged();
  if (GetSafeHwnd()) {
    SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    ApplyCharFormat();
  }
  if (pResult) *pResult = 0;
  return TRUE;
}

BOOL CXTPControlEditCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  return OnOwnedMessage(message, wParam, lParam, pResult, FALSE);
}

// --- The text cache of the edit-box controls --------------------------------------

CString CXTPEditTextCache::Read(const CXTPCommandBarEditCtrl* pEdit) const {
  if (pEdit && m_bStale) {
    m_strText = pEdit->GetText();
    m_bStale = FALSE;
  }
  return m_strText;
}

void CXTPEditTextCache::Replace(CXTPCommandBarEditCtrl* pEdit, const CString& strText) {
  if (pEdit && pEdit->GetText() != strText) {
    // Neither step is a user change: the rich edit reports both.
    pEdit->m_bSuppressChange = TRUE;
    pEdit->SetWindowText(L"");
    pEdit->SetWindowText(strText);
    pEdit->m_bSuppressChange = FALSE;
  }
  Store(strText);
}

void XTPGetEditBoxCharFormat(CXTPControl* pControl, BOOL bHintShown, CHARFORMAT2W& cf) {
  ZeroMemory(&cf, sizeof(cf));
  cf.cbSize = sizeof(cf);
  cf.dwMask = CFM_COLOR | CFM_BACKCOLOR;
  CXTPPaintManager* pPaintManager = pControl->GetPaintManager();
  COLORREF clrText = GetXtremeColor(COLOR_WINDOWTEXT);
  COLORREF clrGray = GetXtremeColor(COLOR_GRAYTEXT);
  if (pPaintManager) {
    if (pPaintManager->m_clrEditTextNormal.GetColor() != XTP_COLOR_UNSET)
      clrText = pPaintManager->m_clrEditTextNormal;
    if (pPaintManager->m_clrEditTextDisabled.GetColor() != XTP_COLOR_UNSET)
      clrGray = pPaintManager->m_clrEditTextDisabled;
  }
  cf.crTextColor = (!pControl->GetEnabled() || bHintShown) ? clrGray : clrText;
  cf.crBackColor =
      pPaintManager ? pPaintManager->GetEditBackColor(pControl) : GetXtremeColor(COLOR_WINDOW);
}
