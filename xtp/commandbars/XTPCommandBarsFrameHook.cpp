#include "xtp/commandbars/XTPCommandBarsFrameHook.h"

#include <algorithm>
#include <vector>

#include "mfc/win/Frame.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/common/XTPNotifySink.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPFramePaintManager.h"
#include "xtp/commandbars/XTPMenuBar.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/XTPWinEventHook.h"

namespace {

// The hooks alive in the process: an answer to "WM_GETFRAMEHOOK" counts only
// when it names one of them.
std::vector<CXTPCommandBarsFrameHook*>& LiveFrameHooks() {
  static std::vector<CXTPCommandBarsFrameHook*> hooks;
  return hooks;
}

constexpr UINT kFrameHookRecalcFlags =
    SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;

}  // namespace

BOOL CXTPCommandBarsFrameHook::m_bAllowDwm = TRUE;

UINT CXTPCommandBarsFrameHook::GetFrameHookMessage() {
  static const UINT nMessage = ::RegisterWindowMessageW(L"WM_GETFRAMEHOOK");
  return nMessage;
}

CXTPCommandBarsFrameHook* CXTPCommandBarsFrameHook::FindFrameHook(HWND hWnd) {
  if (!hWnd || !::IsWindow(hWnd)) return nullptr;
  const LRESULT lAnswer = ::SendMessageW(hWnd, GetFrameHookMessage(), 0, 0);
  if (!lAnswer) return nullptr;
  for (CXTPCommandBarsFrameHook* pHook : LiveFrameHooks()) {
    if (reinterpret_cast<LRESULT>(pHook) == lAnswer)
      return pHook->m_hwndSite == hWnd ? pHook : nullptr;
  }
  return nullptr;
}

CXTPCommandBarsFrameHook::CXTPCommandBarsFrameHook() {
  m_nMsgUpdateSkinState = ::RegisterWindowMessageW(L"WM_SKINFRAMEWORK_UPDATESTATE");
  m_nMsgQuerySkinState = ::RegisterWindowMessageW(L"WM_SKINFRAMEWORK_QUERYSTATE");
  GetFrameHookMessage();

  m_pSink = new CXTPNotifySink;
  m_pCaptionButtons = new CXTPControls;
  m_pCaptionButtons->AddControl(new CControlCaptionButton(this, SC_CLOSE, HTCLOSE), SC_CLOSE);
  m_pCaptionButtons->AddControl(new CControlCaptionButton(this, SC_RESTORE, HTMAXBUTTON),
                                SC_RESTORE);
  m_pCaptionButtons->AddControl(new CControlCaptionButton(this, SC_MAXIMIZE, HTMAXBUTTON),
                                SC_MAXIMIZE);
  m_pCaptionButtons->AddControl(new CControlCaptionButton(this, SC_MINIMIZE, HTMINBUTTON),
                                SC_MINIMIZE);
  m_pSink->Advise(XTPResourceImages()->GetConnection(), XTP_NC_RESOURCEIMAGES_CHANGED,
                  new CXTPNotifySinkClassDelegate<CXTPCommandBarsFrameHook>(
                      this, &CXTPCommandBarsFrameHook::OnThemeImagesChanged));
  LiveFrameHooks().push_back(this);
}

CXTPCommandBarsFrameHook::~CXTPCommandBarsFrameHook() {
  auto& hooks = LiveFrameHooks();
  hooks.erase(std::remove(hooks.begin(), hooks.end(), this), hooks.end());
  DisableFrameTheme();
  m_pCaptionButtons->InternalRelease();
  m_pCaptionButtons = nullptr;
  m_pSink->UnadviseAll();
  delete m_pSink;
}

CXTPPaintManager* CXTPCommandBarsFrameHook::GetPaintManager() const {
  return m_pCommandBars ? m_pCommandBars->GetPaintManager() : XTPPaintManager();
}

CXTPFramePaintManager* CXTPCommandBarsFrameHook::GetFramePaintManager() const {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  return pPaintManager ? pPaintManager->GetFramePaintManager() : nullptr;
}

DWORD CXTPCommandBarsFrameHook::GetSiteStyle() const {
  return m_hwndSite ? static_cast<DWORD>(::GetWindowLongW(m_hwndSite, GWL_STYLE)) : 0;
}

DWORD CXTPCommandBarsFrameHook::GetSiteExStyle() const {
  return m_hwndSite ? static_cast<DWORD>(::GetWindowLongW(m_hwndSite, GWL_EXSTYLE)) : 0;
}

BOOL CXTPCommandBarsFrameHook::IsDwmAllowedFor() const {
  return m_bAllowDwm && !(GetSiteStyle() & WS_CHILD) && CXTPDwmApi::IsCompositionEnabled();
}

void CXTPCommandBarsFrameHook::SendFrameChanged() {
  if (m_hwndSite) ::SetWindowPos(m_hwndSite, nullptr, 0, 0, 0, 0, kFrameHookRecalcFlags);
}

void CXTPCommandBarsFrameHook::EnableFrameTheme(CXTPCommandBars* pCommandBars) {
  if (!pCommandBars) {
    if (m_bEnabled || m_hwndSite) DisableFrameTheme();
    return;
  }
  if (m_bEnabled && m_pCommandBars == pCommandBars) return;
  if (m_bEnabled) DisableFrameTheme();

  m_pCommandBars = pCommandBars;
  CXTPToolBar* pMenuBar = pCommandBars->GetMenuBar();
  m_pRibbonBar = pMenuBar && pMenuBar->IsRibbonBar() ? pMenuBar : nullptr;
  CWnd* pSite = pCommandBars->GetSite();
  m_hwndSite = pSite ? pSite->GetSafeHwnd() : nullptr;

  m_bActive = TRUE;
  m_szFrameRegion = CSize(0, 0);
  m_pHotButton = nullptr;
  m_bButtonPressed = FALSE;
  m_bEnabled = TRUE;
  if (!m_hwndSite) return;

  XTPHookManager()->SetHook(m_hwndSite, this);
  ::SendMessageW(m_hwndSite, m_nMsgUpdateSkinState, 0, 0);

  m_bDwmEnabled = IsDwmAllowedFor();
  if (m_bDwmEnabled)
    ::SetWindowRgn(m_hwndSite, nullptr, TRUE);
  else
    RefreshFrameStyle();

  UpdateFrameRegion();
  SendFrameChanged();
  XTPWinEventHook()->AddRef(&CXTPCommandBarsFrameHook::OnWinEventReorder);
  m_bWinEventRef = TRUE;
}

void CXTPCommandBarsFrameHook::DisableFrameTheme() {
  m_pCommandBars = nullptr;
  m_pRibbonBar = nullptr;
  m_pHotButton = nullptr;
  m_bButtonPressed = FALSE;
  m_bEnabled = FALSE;
  m_bDelayRecalcFrame = FALSE;
  XTPHookManager()->RemoveAll(this);

  if (m_hwndSite && ::IsWindow(m_hwndSite)) {
    // Only the hook stops its timers: unhooked, the hover one would tick on.
    ::KillTimer(m_hwndSite, XTP_TID_FRAME_REFRESH);
    ::KillTimer(m_hwndSite, XTP_TID_CAPTION_HOVER);
    if (m_bDwmEnabled) CXTPDwmApi::ExtendFrameIntoClientArea(m_hwndSite, 0);
    ::SendMessageW(m_hwndSite, m_nMsgUpdateSkinState, 0, 0);
    ::SetWindowRgn(m_hwndSite, nullptr, TRUE);
    SendFrameChanged();
  }
  m_hwndSite = nullptr;
  m_bDwmEnabled = FALSE;
  m_bCaptionComposited = FALSE;
  if (m_bWinEventRef) {
    m_bWinEventRef = FALSE;
    XTPWinEventHook()->Release();
  }
}

CRect CXTPCommandBarsFrameHook::CalcFrameBorder() {
  CXTPFramePaintManager* pFrame = GetFramePaintManager();
  return pFrame ? pFrame->CalcFrameBorder(this) : CRect(0, 0, 0, 0);
}

int CXTPCommandBarsFrameHook::GetCaptionHeight() {
  CXTPFramePaintManager* pFrame = GetFramePaintManager();
  const int nTop = CalcFrameBorder().top;
  if (!DrawsOwnCaption()) return nTop + m_pRibbonBar->GetCaptionHeight();
  return nTop + (pFrame ? pFrame->GetCaptionHeight() : 0);
}

BOOL CXTPCommandBarsFrameHook::DrawsOwnCaption() {
  if (!m_pRibbonBar || !m_pRibbonBar->IsVisible() || !m_pRibbonBar->IsRibbonShown() ||
      m_pRibbonBar->GetPosition() != xtpBarTop)
    return TRUE;
  const DWORD dwStyle = GetSiteStyle();
  return (dwStyle & WS_CHILD) && (dwStyle & WS_MINIMIZE);
}

BOOL CXTPCommandBarsFrameHook::HasThemedStatusBar(int* pnHeight) {
  // The theme's status-bar-in-frame flag decides, not its flat look: the
  // resource frame also joins a status bar to a frame that is not flat,
  // and nothing else reads the flag.
  CXTPFramePaintManager* pFrame = GetFramePaintManager();
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (!m_hwndSite || !pFrame || !pFrame->m_bFrameStatusBar || !pPaintManager ||
      !pPaintManager->m_bThemedStatusBar)
    return FALSE;
  HWND hStatusBar = ::GetDlgItem(m_hwndSite, 0xE801 /* AFX_IDW_STATUS_BAR */);
  if (!hStatusBar || !::IsWindowVisible(hStatusBar)) return FALSE;
  if (pnHeight) {
    RECT rc = {};
    ::GetWindowRect(hStatusBar, &rc);
    *pnHeight = rc.bottom - rc.top;
  }
  return TRUE;
}

void CXTPCommandBarsFrameHook::SetFrameRegion(BOOL bForce, int cx, int cy) {
  if (m_bInUpdateRegion || !m_hwndSite) return;
  if (!bForce && m_szFrameRegion == CSize(cx, cy)) return;
  m_bInUpdateRegion = TRUE;
  if (m_bDwmEnabled) {
    UpdateDwmClientArea();
  } else {
    const DWORD dwStyle = GetSiteStyle();
    if ((dwStyle & WS_MAXIMIZE) && (GetSiteExStyle() & WS_EX_MDICHILD)) {
      ::SetWindowRgn(m_hwndSite, nullptr, TRUE);
    } else if (dwStyle & WS_MAXIMIZE) {
      ::SetWindowRgn(m_hwndSite, ::CreateRectRgn(0, 0, cx, cy), TRUE);
    } else {
      CXTPFramePaintManager* pFrame = GetFramePaintManager();
      ::SetWindowRgn(m_hwndSite, pFrame ? pFrame->CalcFrameRegion(this, cx, cy) : nullptr, TRUE);
    }
  }
  m_szFrameRegion = CSize(cx, cy);
  m_bInUpdateRegion = FALSE;
}

void CXTPCommandBarsFrameHook::UpdateFrameRegion() {
  if (!m_hwndSite) return;
  RECT rc = {};
  ::GetWindowRect(m_hwndSite, &rc);
  SetFrameRegion(TRUE, rc.right - rc.left, rc.bottom - rc.top);
}

void CXTPCommandBarsFrameHook::UpdateDwmClientArea() {
  if (!m_hwndSite) return;
  const int nTop = DrawsOwnCaption() ? 0 : GetCaptionHeight();
  m_bCaptionComposited = nTop > 0;
  CXTPDwmApi::ExtendFrameIntoClientArea(m_hwndSite, nTop);
}

void CXTPCommandBarsFrameHook::DrawFrameOnWindowDC() {
  CXTPFramePaintManager* pFrame = GetFramePaintManager();
  if (!pFrame || !m_hwndSite) return;
  HDC hDC = ::GetWindowDC(m_hwndSite);
  if (!hDC) return;
  CDC dc;
  dc.Attach(hDC);
  pFrame->DrawFrame(&dc, this);
  dc.Detach();
  ::ReleaseDC(m_hwndSite, hDC);
}

void CXTPCommandBarsFrameHook::RedrawFrame() {
  if (!m_bDwmEnabled) DrawFrameOnWindowDC();
}

void CXTPCommandBarsFrameHook::RefreshFrameStyle() {
  if (m_bDwmEnabled || !m_hwndSite) return;
  const DWORD dwStyle = GetSiteStyle();
  const DWORD dwStrip = dwStyle & (WS_DLGFRAME | WS_VSCROLL | WS_HSCROLL);
  if (!dwStrip) return;
  ++m_nLockCount;
  ::SetWindowLongW(m_hwndSite, GWL_STYLE, static_cast<LONG>(dwStyle & ~dwStrip));
  RECT rc = {};
  ::GetWindowRect(m_hwndSite, &rc);
  ::SendMessageW(m_hwndSite, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rc));
  ::SetWindowLongW(m_hwndSite, GWL_STYLE, static_cast<LONG>(dwStyle));
  --m_nLockCount;
  RedrawFrame();
}

void CXTPCommandBarsFrameHook::RecalcFrameLayout() {
  m_szFrameRegion = CSize(0, 0);
  m_bInUpdateRegion = FALSE;
  if (!m_hwndSite) return;
  SendFrameChanged();
  CWnd* pSite = CWnd::FromHandlePermanent(m_hwndSite);
  if (pSite && pSite->IsFrameWnd()) {
    static_cast<CFrameWnd*>(pSite)->RecalcLayout();
  } else {
    RECT rc = {};
    ::GetClientRect(m_hwndSite, &rc);
    ::SendMessageW(m_hwndSite, WM_SIZE, 0, MAKELPARAM(rc.right - rc.left, rc.bottom - rc.top));
  }
  if (m_pRibbonBar) m_pRibbonBar->Redraw();
}

void CXTPCommandBarsFrameHook::OnThemeImagesChanged(DWORD, WPARAM, LPARAM) {
  if (!m_hwndSite || !m_bEnabled || m_bDwmEnabled) return;
  if (CXTPPaintManager* pPaintManager = GetPaintManager()) pPaintManager->RefreshMetrics();
  RedrawFrame();
}

void CALLBACK CXTPCommandBarsFrameHook::OnWinEventReorder(HWINEVENTHOOK, DWORD dwEvent, HWND hWnd,
                                                         LONG idObject, LONG, DWORD, DWORD) {
  // No exception may leave the system's callback.
  try {
    if (dwEvent != EVENT_OBJECT_REORDER || idObject != OBJID_WINDOW || !hWnd) return;
    CXTPHookManager::CHookSink* pSink = XTPHookManager()->Lookup(hWnd);
    if (!pSink || pSink->m_arrHooks.GetSize() == 0) return;
    CXTPCommandBarsFrameHook* pHook = FindFrameHook(hWnd);
    if (!pHook || pHook->m_bDwmEnabled) return;
    const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongW(hWnd, GWL_STYLE));
    if (!(dwStyle & (WS_BORDER | WS_DLGFRAME | WS_VSCROLL | WS_HSCROLL))) return;
    ::SetTimer(pHook->m_hwndSite, XTP_TID_FRAME_REFRESH, 100, nullptr);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
}
