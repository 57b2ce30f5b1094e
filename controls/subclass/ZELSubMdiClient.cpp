#include "controls/subclass/ZELSubMdiClient.h"

#include "core/graphics/ZELMemDC.h"
#include "server/shared/ZELMessages.h"
#include "server/formsite/ZELParentWnd.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPOSVersion.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/themes/ZELCommandBarsWin10Theme.h"

ZEL_MDI_THEME ZELMdiThemeFor(LPCWSTR lpszName) {
  CString u(lpszName ? lpszName : L"");
  u.MakeUpper();
  auto has = [&](LPCWSTR s) { return u.Find(s) >= 0; };
  // The order decides: 13 before any 10, BLA and SI before the plain 10.
  if (has(L"WIN") && has(L"10"))
    return {TRUE, xtpThemeOffice2013, L"OFFICE2013WHITE_INI", L"OFFICE2013WORD_INI", L"Windows10"};
  if (has(L"13")) return {FALSE, xtpThemeOffice2013, L"OFFICE2013WHITE_INI", L"OFFICE2013WORD_INI", L"Office2013"};
  if (has(L"10") && has(L"BLA")) return {FALSE, xtpThemeRibbon, L"OFFICE2010BLACK_INI", nullptr, L"Office2010Black"};
  if (has(L"10") && has(L"SI")) return {FALSE, xtpThemeRibbon, L"OFFICE2010SILVER_INI", nullptr, L"Office2010Silver"};
  if (has(L"10")) return {FALSE, xtpThemeRibbon, L"OFFICE2010BLUE_INI", nullptr, L"Office2010Blue"};
  if (has(L"07") && has(L"BLA")) return {FALSE, xtpThemeRibbon, L"OFFICE2007BLACK_INI", nullptr, L"Office2007Black"};
  if (has(L"07") && has(L"SI")) return {FALSE, xtpThemeRibbon, L"OFFICE2007SILVER_INI", nullptr, L"Office2007Silver"};
  if (has(L"07") && has(L"AQ")) return {FALSE, xtpThemeRibbon, L"OFFICE2007AQUA_INI", nullptr, L"Office2007Aqua"};
  if (has(L"07")) return {FALSE, xtpThemeRibbon, L"OFFICE2007BLUE.INI", nullptr, L"Office2007Blue"};
  if (has(L"WIN") && has(L"7")) return {FALSE, xtpThemeRibbon, L"WINDOWS7BLUE_INI", nullptr, L"Windows7"};
  return {FALSE, xtpThemeOfficeXP, nullptr, nullptr, L"System"};
}

IMPLEMENT_DYNAMIC(CZELSubMdiClient, CZELSub)

BEGIN_MESSAGE_MAP(CZELSubMdiClient, CZELSub)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_MDICREATE, OnMdiCreate)
END_MESSAGE_MAP()

void CZELSubMdiClient::SetMdiTheme(const CString& strName) {
  if (!m_hWnd || !::GetParent(m_hWnd)) return;
  const ZEL_MDI_THEME row = ZELMdiThemeFor(strName);
  m_strTheme = row.lpszName;
  HMODULE hModule = AfxGetInstanceHandle();
  if (!hModule) hModule = ::GetModuleHandleW(nullptr);
  XTPResourceImages()->SetResourceModule(hModule, row.lpszIni, row.lpszIni2, FALSE);
  if (row.bWindows10) {
    CXTPPaintManager::SetGlobalTheme(new CZELCommandBarsWin10Theme);
  } else {
    CXTPPaintManager::SetGlobalTheme(CXTPPaintManager::CreateTheme(row.nTheme));
    XTPPaintManager()->m_nTheme = row.nTheme;
  }
  if (!row.lpszIni) {
    CXTPPaintManager* pManager = XTPPaintManager();
    pManager->m_bEnableFadedIcons = FALSE;
    pManager->m_bUseDisabledIcons = TRUE;
    pManager->m_bEnableIconsShadow = FALSE;
    if (XTPOSVersion().IsVistaOrLater()) {
      pManager->m_bUseOfficeFont = TRUE;
      pManager->m_strOfficeFont = L"Segoe UI";
      pManager->SetFontHeight(12);
    }
  }
  XTPPaintManager()->RefreshMetrics();
  ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZELSubMdiClient::SetMdiImage(LPCWSTR lpszReference) {
  m_imgBackground.Load(lpszReference ? lpszReference : L"");
  if (m_hWnd) ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZELSubMdiClient::DrawBackground(CDC* pDC, const CRect& rcClient) {
  if (CXTPPaintManager* pManager = XTPPaintManager())
    pManager->FillMdiWorkspace(pDC, rcClient, CRect(0, 0, 0, 0));
  else
    pDC->FillSolidRect(rcClient, ::GetSysColor(COLOR_APPWORKSPACE));
  if (m_imgBackground.IsEmpty()) return;
  const int cx = m_imgBackground.GetFrameWidth();
  const int cy = m_imgBackground.GetHeight();
  // Centred in the window's own size (its window rectangle at the origin).
  RECT rcWindow = {0, 0, rcClient.Width(), rcClient.Height()};
  if (m_hWnd) ::GetWindowRect(m_hWnd, &rcWindow);
  const int wx = rcWindow.right - rcWindow.left;
  const int wy = rcWindow.bottom - rcWindow.top;
  CRect rcImage(rcClient.left, rcClient.top, rcClient.left + cx, rcClient.top + cy);
  rcImage.OffsetRect((wx - cx) / 2, (wy - cy) / 2);
  m_imgBackground.Draw(0, pDC, rcImage);
}

void CZELSubMdiClient::OnPaint() {
  PAINTSTRUCT ps;
  HDC hDC = ::BeginPaint(m_hWnd, &ps);
  CRect rcClient;
  ::GetClientRect(m_hWnd, &rcClient);
  {
    CZELMemDC dc(CDC::FromHandle(hDC), rcClient);
    DrawBackground(&dc, rcClient);
    dc.Flush();
  }
  ::EndPaint(m_hWnd, &ps);
}

BOOL CZELSubMdiClient::OnEraseBkgnd(CDC*) { return TRUE; }

LRESULT CZELSubMdiClient::OnMdiCreate(WPARAM, LPARAM) {
  const LRESULT lr = Default();
  const HWND hChild = reinterpret_cast<HWND>(lr);
  if (!hChild || !::IsWindow(hChild)) return lr;
  const bool bHasSite = CZELParentWnd::Find(hChild) ||
                        ::SendMessageW(hChild, ZEL_WM_PARENTWND_IDENTITY, 0, 0) == ZEL_PARENTWND_IDENTITY;
  if (bHasSite) return lr;
  CZELParentWnd* pSite = CZELParentWnd::Attach(hChild);
  if (pSite && XTPPaintManager() && pSite->CreateCommandBars(RUNTIME_CLASS(CXTPCommandBars)))
    pSite->GetCommandBars()->EnableFrameTheme(TRUE);
  return lr;
}
