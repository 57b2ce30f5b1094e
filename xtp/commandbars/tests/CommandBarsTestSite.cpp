/*
 * Implements a popup window that receives what command bars send, and a bed that puts a manager
 * and one toolbar on it. WindowProc sees messages first: a recorded one is logged and normally
 * answered on the spot, while a WM_NOTIFY without a set answer goes on through CWnd to OnCmdMsg.
 * There the id is looked up in maps the test filled, as it is for update and command requests.
 */
#include "xtp/commandbars/tests/CommandBarsTestSite.h"

#include "mfc/win/BarLayout.h"
#include "mfc/win/FrameworkMessages.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolBar.h"

namespace {

constexpr UINT kCustomizeId = 35001;

}  // namespace

CCommandBarsTestSite::CCommandBarsTestSite() {
  for (UINT message = 0x2855; message <= 0x2867; ++message) Record(message);
  Record(WM_SETMESSAGESTRING, "WM_SETMESSAGESTRING", true);
  Record(WM_POPMESSAGESTRING, "WM_POPMESSAGESTRING");
  Record(WM_COMMANDHELP, "WM_COMMANDHELP");
}

CCommandBarsTestSite::~CCommandBarsTestSite() {
  // Destroyed here, while this class's WindowProc and maps still exist to take the messages that
  // destruction sends.
  if (GetSafeHwnd()) DestroyWindow();
}

BOOL CCommandBarsTestSite::CreateSite(CRect rc, BOOL bActivate) {
  LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                          static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  if (!CreateEx(WS_EX_TOOLWINDOW, lpszClass, L"CommandBarsTestSite",
                WS_POPUP | WS_CLIPCHILDREN, rc, nullptr, 0))
    return FALSE;
  ::ShowWindow(m_hWnd, bActivate ? SW_SHOW : SW_SHOWNA);
  if (bActivate) ::SetForegroundWindow(m_hWnd);
  ::UpdateWindow(m_hWnd);
  return TRUE;
}

LRESULT CCommandBarsTestSite::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (Records(message)) {
    if (message == WM_COMMAND) {
      auto it = m_commandCalls.find(LOWORD(wParam));
      // Counts only ids that were registered; the lookup must not insert, because an entry in this
      // map also means that a handler exists.
      if (it != m_commandCalls.end()) ++it->second;
    }
    // A notification nobody answers goes on to the handlers by id.
    const bool bAnswered = message != WM_NOTIFY || answers.count(WM_NOTIFY) != 0;
    LRESULT lResult = 0;
    Handle(message, wParam, lParam, &lResult);
    if (bAnswered) return lResult;
  }
  if (message == WM_SIZE && m_bLayoutBars)
    RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, AFX_IDW_PANE_FIRST);
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CCommandBarsTestSite::OnCmdMsg(UINT nID, int nCode, void* pExtra,
                                    AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (nCode == static_cast<int>(CN_UPDATE_COMMAND_UI)) {
    auto it = m_updateHandlers.find(nID);
    if (it == m_updateHandlers.end()) return FALSE;
    // A non-null pHandlerInfo only asks whether a handler exists, so nothing is run.
    if (!pHandlerInfo) it->second(static_cast<CCmdUI*>(pExtra));
    return TRUE;
  }
  if (nCode == CN_COMMAND) {
    if (nID == kCustomizeId && m_bCustomizeHandler) return TRUE;
    // Only reports the handler. The count is raised in WindowProc, so the probe CCmdUI::DoUpdate
    // makes to disable items without handlers does not change it.
    return m_commandCalls.count(nID) != 0;
  }
  // The framework packs WM_NOTIFY in the high word and the code in the low one, so a negative code
  // reaches m_onNotify as 16 bits: -2 arrives as 65534.
  if (HIWORD(nCode) == WM_NOTIFY) {
    if (m_onNotify && !pHandlerInfo) m_onNotify(nID, LOWORD(nCode));
    auto it = m_notifyResults.find(nID);
    if (it == m_notifyResults.end()) return FALSE;
    if (auto* pNotify = static_cast<AFX_NOTIFY*>(pExtra)) *pNotify->pResult = it->second;
    return TRUE;
  }
  return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CreateTestBarWindow(CXTPCommandBar* pBar, CWnd* pParent, CRect rc) {
  // Without CS_DBLCLKS the bar would never receive double-click messages.
  LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
  return pBar->CreateEx(0, lpszClass, L"TestBar", WS_CHILD | WS_VISIBLE, rc, pParent, 0xE900);
}

void PumpTestMessages(UINT nMilliseconds) {
  // The end may wrap past zero; the signed difference below still works: 0xFFFFFFF0 + 32 gives
  // 0x10, and 0x10 - 0xFFFFFFF0 is 32. With 0 the queue is drained once.
  const DWORD dwEnd = ::GetTickCount() + nMilliseconds;
  do {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    // Sleeps until input arrives or 5 ms pass, so the loop neither spins nor overruns the deadline
    // by much.
    if (nMilliseconds) ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  } while (static_cast<LONG>(dwEnd - ::GetTickCount()) > 0);
}

CCommandBarsTestBed::CCommandBarsTestBed(BOOL bActivate, CXTPToolBar* pToolBar) {
  site.CreateSite(CRect(100, 100, 500, 300), bActivate);
  pCommandBars = new CXTPCommandBars;
  pCommandBars->SetSite(&site);
  pBar = pToolBar ? pToolBar : new CXTPToolBar;
  pBar->SetCommandBars(pCommandBars);
  pCommandBars->m_arrBars.Add(pBar);
  CreateTestBarWindow(pBar, &site, CRect(0, 0, 300, 30));
}

CCommandBarsTestBed::~CCommandBarsTestBed() {
  // The manager goes first, while the site window it was given still exists.
  pCommandBars->InternalRelease();
  if (site.GetSafeHwnd()) site.DestroyWindow();
}

CXTPControl* CCommandBarsTestBed::Add(int nId, CRect rc, CXTPControl* pControl) {
  if (!pControl) pControl = new CXTPControlButton;
  pBar->GetControls()->AddControl(pControl, nId);
  pControl->SetRect(rc);
  return pControl;
}

POINT CCommandBarsTestBed::ScreenPoint(int x, int y) const {
  POINT pt = {x, y};
  ::ClientToScreen(pBar->GetSafeHwnd(), &pt);
  return pt;
}
