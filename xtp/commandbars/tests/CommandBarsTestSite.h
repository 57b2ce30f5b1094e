// A site window for command-bar tests: it records what bars and controls
// send it (0x2855-0x2867, WM_COMMAND, WM_NOTIFY, status texts and
// WM_COMMANDHELP), answers with values a test sets, and routes command
// and update requests to handlers set per test.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/commandbars/XTPCommandBarsSystem.h"
#include "zel/testing/NotificationRecorder.h"

class CXTPCommandBar;
class CXTPCommandBars;
class CXTPControl;
class CXTPToolBar;

// Counts the command bars' beeps instead of sounding them while it lives.
class CBeepCounter {
 public:
  CBeepCounter() : m_pfnOld(XTPCommandBarsSystemCalls().pfnMessageBeep) {
    s_nBeeps = 0;
    XTPCommandBarsSystemCalls().pfnMessageBeep = CountBeep;
  }
  ~CBeepCounter() { XTPCommandBarsSystemCalls().pfnMessageBeep = m_pfnOld; }
  CBeepCounter(const CBeepCounter&) = delete;
  CBeepCounter& operator=(const CBeepCounter&) = delete;

  int Count() const { return s_nBeeps; }
  void Reset() { s_nBeeps = 0; }

 private:
  static BOOL WINAPI CountBeep(UINT) {
    ++s_nBeeps;
    return TRUE;
  }
  static inline int s_nBeeps = 0;
  BOOL(WINAPI* m_pfnOld)(UINT);
};

// Records through the shared notification log: answers, onMessage and the
// recorded messages are the log's.
class CCommandBarsTestSite : public CWnd, public zel::testing::NotificationLog {
 public:
  // WM_SETMESSAGESTRING keeps its text.
  using Message = zel::testing::Notification;

  CCommandBarsTestSite();
  ~CCommandBarsTestSite() override;

  // A top-level window (popup, no frame) at the rectangle, shown without
  // activation unless bActivate.
  BOOL CreateSite(CRect rc = CRect(100, 100, 500, 300), BOOL bActivate = FALSE);

  // Command handlers by id; an id listed here has a handler (which
  // counts the calls).
  std::map<UINT, int> m_commandCalls;
  void AddCommandHandler(UINT nId) { m_commandCalls[nId] = 0; }
  // The customize command (35001) has a handler.
  BOOL m_bCustomizeHandler = FALSE;
  // WM_SIZE lays out the bars among the children (the dock bars) as a
  // frame does.
  BOOL m_bLayoutBars = FALSE;
  // Update handlers by id.
  std::map<UINT, std::function<void(CCmdUI*)>> m_updateHandlers;
  // WM_NOTIFY handlers routed by command id: they set the result.
  std::map<UINT, LRESULT> m_notifyResults;
  // Called for every WM_NOTIFY routed to the site (command id, code),
  // before the result is set.
  std::function<void(UINT nID, UINT nCode)> m_onNotify;

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Creates a bar's window as a visible child of the parent (no activation).
BOOL CreateTestBarWindow(CXTPCommandBar* pBar, CWnd* pParent, CRect rc);

// Dispatches this thread's waiting messages for about nMilliseconds.
void PumpTestMessages(UINT nMilliseconds = 0);

// A shown site with a manager and one toolbar window (0, 0, 300, 30) in it;
// the manager holds the bar and removes it at the end. pToolBar, when
// given, is the bar (a menu bar, say), taken over.
class CCommandBarsTestBed {
 public:
  explicit CCommandBarsTestBed(BOOL bActivate = FALSE, CXTPToolBar* pToolBar = nullptr);
  ~CCommandBarsTestBed();
  CCommandBarsTestBed(const CCommandBarsTestBed&) = delete;
  CCommandBarsTestBed& operator=(const CCommandBarsTestBed&) = delete;

  // The control (a new button without one) under the id at the rectangle.
  CXTPControl* Add(int nId, CRect rc, CXTPControl* pControl = nullptr);
  // The bar's client point in screen coordinates.
  POINT ScreenPoint(int x, int y) const;

  CCommandBarsTestSite site;
  CXTPCommandBars* pCommandBars = nullptr;  // one reference
  CXTPToolBar* pBar = nullptr;              // held by the manager
};
