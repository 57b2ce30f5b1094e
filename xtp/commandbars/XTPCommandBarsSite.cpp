// The manager's side of its site: the frame hook, re-layout, redraw and
// update of all bars, setting changes and the site's message filter.
#include "mfc/win/Frame.h"
#include "mfc/win/FrameworkMessages.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBarEditCtrl.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPTabClientWnd.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPImageManager.h"

namespace {

// Keeps the bars in step with their site window. OnFrameWndMsg is the entry point: it sorts the
// site's messages into closing popups, updating floating bars, passing on commands and help, or a
// refresh through OnSettingsChanged. That refresh reaches the controls, the bars, the tab client
// and the child windows, then ends in RecalcFrameLayout and a repaint of the site's border. The
// flag m_bRecalcLayout ties the two together: while it is set, RecalcFrameLayout does nothing, so
// a refresh must clear it before asking for the final layout.
constexpr UINT kHelpCommand = 0xE146;  // ID_HELP
constexpr LPARAM kSiteHelpCommandBase = 0x10000;
constexpr UINT kFrameChangedFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                                    SWP_FRAMECHANGED;  // 0x37

// The system's answer: the input desktop cannot be opened, or its name is
// not "Default"; a name that cannot be read counts as "Default".
BOOL SiteSystemOtherInputDesktop() {
  // An ordinary process cannot open the secure desktop of the lock screen or an elevation prompt,
  // so failure is itself an answer: input is elsewhere.
  HDESK hDesk = ::OpenInputDesktop(0, FALSE, GENERIC_READ);
  if (!hDesk) return TRUE;
  WCHAR szName[128] = {};  // 256 bytes
  DWORD cbNeeded = 0;
  CString strName;
  if (::GetUserObjectInformationW(hDesk, UOI_NAME, szName, sizeof(szName), &cbNeeded)) {
    strName = szName;
  } else if (::GetLastError() == ERROR_INSUFFICIENT_BUFFER && cbNeeded > 0) {
    CArray<WCHAR, WCHAR> buffer;
    // Size is reported in bytes and the array counts characters: 300 bytes give 150 + 1 = 151
    // elements, while the call is still told 300.
    buffer.SetSize(static_cast<INT_PTR>(cbNeeded / sizeof(WCHAR) + 1));
    if (::GetUserObjectInformationW(hDesk, UOI_NAME, buffer.GetData(), cbNeeded, &cbNeeded))
      strName = buffer.GetData();
  }
  ::CloseDesktop(hDesk);
  return !strName.IsEmpty() && strName.CompareNoCase(L"Default") != 0;
}

CXTPCommandBars::PFNISOTHERINPUTDESKTOP g_pfnOtherInputDesktop = nullptr;

// Only windows with a permanent CWnd are repainted; plain system controls are passed over.
// Returning TRUE keeps the enumeration going.
BOOL CALLBACK SiteInvalidateLibraryChild(HWND hWnd, LPARAM /*lParam*/) {
  if (CWnd::FromHandlePermanent(hWnd)) ::InvalidateRect(hWnd, nullptr, FALSE);
  return TRUE;
}

}  // namespace

// The replacement holds for all managers in the process; null brings back the system's answer.
void CXTPCommandBars::SetInputDesktopTest(PFNISOTHERINPUTDESKTOP pfnTest) {
  g_pfnOtherInputDesktop = pfnTest;
}

BOOL CXTPCommandBars::IsOtherInputDesktop() {
  return g_pfnOtherInputDesktop ? g_pfnOtherInputDesktop() : SiteSystemOtherInputDesktop();
}

CXTPToolBar* CXTPCommandBars::GetAt(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_arrBars[nIndex] : nullptr;
}

// The per-thread manager is looked up once and then kept, so later calls return the one belonging
// to the thread that asked first.
CXTPMouseManager* CXTPCommandBars::GetMouseManager() {
  if (!m_pMouseManager) m_pMouseManager = XTPMouseManager();
  return m_pMouseManager;
}

void CXTPCommandBars::ClosePopups() { GetMouseManager()->SendTrackLost(); }

// Enabling twice keeps the existing hook and attaches it again. Either direction ends in an
// immediate layout.
void CXTPCommandBars::EnableFrameTheme(BOOL bEnable) {
  if (bEnable) {
    if (!m_pFrameHook) m_pFrameHook = new CXTPCommandBarsFrameHook;
    m_pFrameHook->EnableFrameTheme(this);
  } else {
    delete m_pFrameHook;
    m_pFrameHook = nullptr;
  }
  RecalcFrameLayout(FALSE);
}

void CXTPCommandBars::RecalcFrameLayout(BOOL bDelay) {
  // A request made during a refresh is dropped, not queued; OnSettingsChanged makes its own when
  // it is done.
  if (m_bRecalcLayout) return;
  HWND hWnd = m_pFrame ? m_pFrame->GetSafeHwnd() : nullptr;
  if (!hWnd) return;
  if (m_pFrame->IsFrameWnd()) {
    auto* pFrame = static_cast<CFrameWnd*>(m_pFrame);
    if (bDelay)
      pFrame->m_nIdleFlags |= CFrameWnd::idleLayout;
    else
      pFrame->RecalcLayout(FALSE);
    return;
  }
  // A site that is not a frame window has no RecalcLayout, so it is sent its present size as if it
  // had just been resized. This happens at once, even when bDelay is TRUE.
  CRect rcClient;
  ::GetClientRect(hWnd, &rcClient);
  ::SendMessageW(hWnd, WM_SIZE, 0, MAKELPARAM(rcClient.Width(), rcClient.Height()));
}

void CXTPCommandBars::RedrawCommandBars() {
  for (int i = 0; i < GetCount(); ++i) {
    CXTPToolBar* pBar = GetAt(i);
    if (pBar->IsVisible() && pBar->GetSafeHwnd()) pBar->Redraw(nullptr, FALSE);
  }
}

void CXTPCommandBars::UpdateCommandBars() {
  for (int i = 0; i < GetCount(); ++i) GetAt(i)->OnIdleUpdateCmdUI(TRUE, 0);
}

void CXTPCommandBars::OnSettingsChanged() {
  // Refreshing controls and bars can ask for a frame layout each time; the flag holds these back
  // so that one layout at the end serves them all.
  m_bRecalcLayout = TRUE;
  for (int i = 0; i < GetCount(); ++i) {
    CXTPToolBar* pBar = GetAt(i);
    for (int j = 0; j < pBar->GetControlCount(); ++j) pBar->GetControl(j)->OnRefresh();
    if (pBar->IsVisible()) pBar->OnRecalcLayout();
  }
  if (auto* pMDIFrame = dynamic_cast<CMDIFrameWnd*>(m_pFrame)) {
    CWnd* pClient = CWnd::FromHandlePermanent(pMDIFrame->m_hWndMDIClient);
    if (auto* pTabClient = dynamic_cast<CXTPTabClientWnd*>(pClient)) pTabClient->Refresh();
  }
  HWND hSite = m_pFrame ? m_pFrame->GetSafeHwnd() : nullptr;
  if (hSite) ::EnumChildWindows(hSite, SiteInvalidateLibraryChild, 0);
  // Must come before the next call, which would otherwise return without doing anything.
  m_bRecalcLayout = FALSE;
  RecalcFrameLayout(FALSE);
  // The frame-changed flag makes the system recalculate the non-client area without moving or
  // resizing the window; WM_NCPAINT with 1 then repaints all of it.
  if (hSite) {
    ::SetWindowPos(hSite, nullptr, 0, 0, 0, 0, kFrameChangedFlags);
    ::SendMessageW(hSite, WM_NCPAINT, 1, 0);
  }
}

// TRUE means the message is used up, which happens only under WM_COMMAND. The other cases react
// and return FALSE, so the site's own handlers still run. pResult may be null.
BOOL CXTPCommandBars::OnFrameWndMsg(UINT message, WPARAM wParam, LPARAM lParam,
                                    LRESULT* pResult) {
  switch (message) {
    case WM_IDLEUPDATECMDUI:
      for (int i = 0; i < GetCount(); ++i)
        if (GetAt(i)->GetPosition() == xtpBarFloating) GetAt(i)->OnIdleUpdateCmdUI(TRUE, 0);
      return FALSE;
    case WM_SYSCOLORCHANGE:
      // Colours, metrics and pictures are renewed before OnSettingsChanged, so the bars are laid
      // out and painted from the new values.
      XTPColorManager()->RefreshColors();
      GetPaintManager()->RefreshMetrics();
      // Derived pictures (disabled, faded, shadow) follow the new colours.
      if (!m_pImageManager) XTPImageManager()->DropDerivedImages();
      OnSettingsChanged();
      return FALSE;
    case WM_SETTINGCHANGE:
      GetPaintManager()->RefreshMetrics();
      // Metrics are renewed in any case, but the costly refresh of all bars is left out while
      // another desktop has the input.
      if (!IsOtherInputDesktop()) OnSettingsChanged();
      return FALSE;
    case WM_COMMAND: {
      // A focused edit box of a bar takes its clipboard commands first.
      auto* pEdit = dynamic_cast<CXTPCommandBarEditCtrl*>(CWnd::FromHandlePermanent(::GetFocus()));
      if (pEdit && pEdit->OnCommand(wParam, lParam)) {
        if (pResult) *pResult = 1;
        return TRUE;
      }
      if (LOWORD(wParam) != kHelpCommand || m_nIDHelpTracking == 0 || !m_pFrame) return FALSE;
      AFX_CMDHANDLERINFO info = {};
      // With an info record passed, OnCmdMsg only looks for a handler and does not run it. If
      // there is one, the site gets help for the tracked command: id 0x8005 is sent as 0x18005.
      if (!m_pFrame->OnCmdMsg(kHelpCommand, CN_COMMAND, nullptr, &info)) return FALSE;
      ::SendMessageW(m_pFrame->GetSafeHwnd(), WM_COMMANDHELP, 0,
                     kSiteHelpCommandBase + static_cast<LPARAM>(m_nIDHelpTracking));
      if (pResult) *pResult = 0;
      return TRUE;
    }
    case WM_CANCELMODE:
      ClosePopups();
      return FALSE;
    case WM_ACTIVATEAPP:
      // Zero means the application is being deactivated.
      if (wParam == 0) ClosePopups();
      return FALSE;
    case WM_SYSCOMMAND:
      // Popups stay open for SC_KEYMENU and for a non-zero value whose low word is 0, such as
      // 0x10000. SC_CLOSE (0xF060) closes them, except in customize mode.
      if (wParam != SC_KEYMENU && !(wParam != 0 && LOWORD(wParam) == 0) && !m_bCustomizeMode)
        ClosePopups();
      return FALSE;
    default:
      return FALSE;
  }
}
