// Popup menus shown modally: where the flags and the window's reading order
// place them, recursive menus locking the ones below, a quit request taken
// by the menu's loop, and a context menu from the keyboard showing the cues.
// Timers of the test's thread act from inside the menu's own loop.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"

namespace {

// Runs an action once from the thread's message loop, whichever runs.
class CLater {
 public:
  CLater(UINT nDelay, std::function<void()> action) : m_action(std::move(action)) {
    // Without a window, SetTimer ignores the id given and returns a new one. Its WM_TIMER calls
    // Tick from any loop of this thread that dispatches messages, which is how an action gets to
    // run inside TrackPopupMenu. Tick cannot run before the next line lists the object, since
    // nothing dispatches in between.
    m_nTimer = ::SetTimer(nullptr, 0, nDelay, &Tick);
    Actions().push_back(this);
  }
  // Also covers an action that never ran, as when no menu opened: the timer is stopped and the
  // object unlisted, so no later tick can reach a dead object or its captured locals.
  ~CLater() {
    if (m_nTimer) ::KillTimer(nullptr, m_nTimer);
    auto& all = Actions();
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i] == this) all.erase(all.begin() + static_cast<long>(i));
  }
  // Turns true only after the action has returned, so it is still false during a menu loop that
  // the action itself started.
  bool Done() const { return m_bDone; }

 private:
  // A timer callback without a window receives only the timer id, so this list is what leads from
  // the id back to the object.
  static std::vector<CLater*>& Actions() {
    static std::vector<CLater*> s_all;
    return s_all;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR nTimer, DWORD) {
    for (CLater* p : Actions()) {
      if (p->m_nTimer != nTimer) continue;
      ::KillTimer(nullptr, nTimer);
      // Windows timers repeat, so this one is stopped and its id cleared before the action. An
      // action that opens another menu would otherwise be entered again from that menu's loop.
      p->m_nTimer = 0;
      // The action may create and destroy other CLater objects, which changes the list being
      // walked. That is why the function returns right after it and never advances the loop; p is
      // a copy of the pointer, not a reference into the list.
      p->m_action();
      p->m_bDone = true;
      return;
    }
  }
  std::function<void()> m_action;
  // Zero means no timer is running: it has fired already, or could not be set.
  UINT_PTR m_nTimer = 0;
  bool m_bDone = false;
};

// Ends a tracking popup as Escape would.
void Dismiss(CXTPCommandBar* pPopup) { pPopup->ProcessSpecialKey(xtpKeyEscape); }

class MenuTrackingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed = std::make_unique<CCommandBarsTestBed>();
    bars = bed->pCommandBars;
  }
  void TearDown() override {
    // Drops the creation references taken in NewPopup while the manager in the bed still exists.
    for (CXTPPopupBar* pPopup : popups) pPopup->InternalRelease();
    bed.reset();
  }
  // The fixture keeps the reference, so tests use the result without releasing it.
  CXTPPopupBar* NewPopup() {
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(bars);
    pPopup->GetControls()->Add(xtpControlButton, 101)->SetCaption(L"&Open");
    pPopup->GetControls()->Add(xtpControlButton, 102)->SetCaption(L"&Save");
    popups.push_back(pPopup);
    return pPopup;
  }
  // In screen coordinates, and meant to be called while the popup is open, from a CLater action.
  static CRect WindowRect(CXTPCommandBar* pBar) {
    CRect rc;
    ::GetWindowRect(pBar->GetSafeHwnd(), &rc);
    return rc;
  }

  std::unique_ptr<CCommandBarsTestBed> bed;
  CXTPCommandBars* bars = nullptr;
  std::vector<CXTPPopupBar*> popups;
};

// Zero in both modes. Without TPM_RETURNCMD this tells a menu that was never shown from one that
// was cancelled, which answers 1.
TEST_F(MenuTrackingTest, ANullPopupAnswersZero) {
  EXPECT_EQ(CXTPCommandBars::TrackPopupMenu(nullptr, TPM_RETURNCMD, 0, 0), 0);
  EXPECT_EQ(CXTPCommandBars::TrackPopupMenu(nullptr, 0, 0, 0), 0);
}

// A popup whose window cannot open.
class CUnopenablePopup : public CXTPPopupBar {
 public:
  BOOL Popup(CXTPControl* /*pControl*/, BOOL /*bSelectFirst*/) override { return FALSE; }
};

TEST_F(MenuTrackingTest, APopupThatCannotOpenAnswersZeroAndLocksNothing) {
  auto* pPopup = new CUnopenablePopup;
  // Built with new instead of CreatePopupBar, so the manager has to be set by hand.
  pPopup->SetCommandBars(bars);
  EXPECT_EQ(CXTPCommandBars::TrackPopupMenu(pPopup, 0, 100, 100, &bed->site), 0);
  EXPECT_EQ(CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RETURNCMD | TPM_RECURSE, 100, 100,
                                            &bed->site),
            0);
  EXPECT_EQ(pPopup->m_pReturnCmd, nullptr);
  // A recursive attempt over an open bar leaves its lock as it was.
  bed->pBar->SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
  CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RECURSE, 100, 100, &bed->site);
  // TPM_RECURSE locks the bars below while the new menu is up. When the menu fails to open, the
  // count must be back at 0, or the open bar would go on swallowing keys.
  EXPECT_EQ(bed->pBar->m_nLockRecurse, 0);
  EXPECT_TRUE(bed->pBar->IsTrackingMode());
  bed->pBar->SetTrackingMode(xtpTrackingNone, TRUE, FALSE);
  pPopup->InternalRelease();
}

TEST_F(MenuTrackingTest, FlagsAndTheWindowsReadingOrderPlaceThePopupAtThePoint) {
  // The expected edges: normally the popup's left and top lie on the point, and each flag moves
  // the right or bottom edge there instead.
  struct Row {
    UINT nFlags;
    DWORD dwSiteExStyle;
    bool bRightEdgeAtX;
    bool bBottomEdgeAtY;
  };
  // WS_EX_RIGHT or WS_EX_LAYOUTRTL on the site acts like TPM_RIGHTALIGN even when that flag is
  // absent. The last row combines this with TPM_BOTTOMALIGN, so its bottom right corner is at
  // (300, 250).
  const Row rows[] = {
      {0, 0, false, false},
      {TPM_RIGHTALIGN, 0, true, false},
      {TPM_BOTTOMALIGN, 0, false, true},
      {TPM_RIGHTALIGN | TPM_BOTTOMALIGN, 0, true, true},
      {0, WS_EX_RIGHT, true, false},
      {TPM_BOTTOMALIGN, WS_EX_LAYOUTRTL, true, true},
  };
  const int x = 300, y = 250;
  for (const Row& row : rows) {
    ::SetWindowLongW(bed->site.GetSafeHwnd(), GWL_EXSTYLE, WS_EX_TOOLWINDOW | row.dwSiteExStyle);
    CXTPPopupBar* pPopup = NewPopup();
    CRect rc;
    BOOL bTracking = FALSE;
    // The rectangle is measured while the popup is up, and the action must then dismiss it,
    // because TrackPopupMenu does not return before the menu ends.
    CLater look(20, [&] {
      bTracking = pPopup->IsTrackingMode();
      rc = WindowRect(pPopup);
      Dismiss(pPopup);
    });
    CXTPCommandBars::TrackPopupMenu(pPopup, row.nFlags, x, y, &bed->site);
    // The values below are filled in by the action, so they mean nothing unless it ran.
    ASSERT_TRUE(look.Done());
    EXPECT_TRUE(bTracking);
    EXPECT_FALSE(rc.IsRectEmpty());
    EXPECT_EQ(row.bRightEdgeAtX ? rc.right : rc.left, x) << "flags " << row.nFlags << " style "
                                                          << row.dwSiteExStyle;
    EXPECT_EQ(row.bBottomEdgeAtY ? rc.bottom : rc.top, y) << "flags " << row.nFlags << " style "
                                                           << row.dwSiteExStyle;
  }
  ::SetWindowLongW(bed->site.GetSafeHwnd(), GWL_EXSTYLE, WS_EX_TOOLWINDOW);
}

TEST_F(MenuTrackingTest, ThePopupRecordsTheTrackingFlagsAndTheSiteItIsGiven) {
  CXTPPopupBar* pPopup = NewPopup();
  CCommandBarsTestSite owner;
  ASSERT_TRUE(owner.CreateSite(CRect(0, 0, 50, 50)));
  // Each starts at the opposite of what is expected, so an action that never ran fails the checks.
  BOOL bRight = FALSE, bNoNotify = FALSE, bRecurse = TRUE;
  CWnd* pSite = nullptr;
  CWnd* pOwner = nullptr;
  // The fields are copied while the menu is open, the moment at which they matter.
  CLater look(20, [&] {
    bRight = pPopup->m_bRightButtonTracking;
    bNoNotify = pPopup->m_bNoNotify;
    bRecurse = pPopup->m_bRecursePopup;
    pSite = pPopup->m_pSite;
    pOwner = pPopup->m_pOwner;
    Dismiss(pPopup);
  });
  CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RIGHTBUTTON | TPM_NONOTIFY, 100, 100, &bed->site,
                                  nullptr, &owner);
  EXPECT_TRUE(bRight);
  EXPECT_TRUE(bNoNotify);
  EXPECT_FALSE(bRecurse);
  EXPECT_EQ(pSite, &bed->site);
  EXPECT_EQ(pOwner, &owner);
  // Read after the call has returned, when the flag is still set.
  EXPECT_TRUE(XTPMouseManager()->m_bModalPopup);
}

// Three loops nest here: the first menu's loop runs openSecond, whose menu loop runs inSecond,
// whose menu loop runs inThird. The first menu's lock count goes 0, 1 with the second open, 2 with
// the third open, and is back at 0 once the second call has returned.
TEST_F(MenuTrackingTest, ARecursiveMenuLocksTheOnesBelowAndReleasesThem) {
  CXTPPopupBar* pFirst = NewPopup();
  CXTPPopupBar* pSecond = NewPopup();
  CXTPPopupBar* pThird = NewPopup();
  int nFirstLockInSecond = -1, nSecondLockInSecond = -1, nFirstAfterSecond = -1;
  int nFirstLockInThird = -1, nThirdLock = -1;
  BOOL bSecondTrackingInThird = TRUE, bFirstTrackingInThird = FALSE;
  // The two selection values start apart (-3 and -2), so comparing them fails if the inner action
  // never ran.
  int nKeyAnswer = 0, nSelectedBeforeKey = -3, nSelectedAfterKey = -2;
  int nSecondResult = -1, nThirdResult = -1;

  CLater openSecond(20, [&] {
    CLater inSecond(20, [&] {
      nFirstLockInSecond = pFirst->m_nLockRecurse;
      nSecondLockInSecond = pSecond->m_nLockRecurse;
      // Keys reaching the menu below are swallowed without effect (the
      // pointer of a shared display may have selected a row by hovering).
      nSelectedBeforeKey = pFirst->GetSelected();
      // Called directly on the locked popup, as if the key had been routed to it. The answer 1
      // says the key was taken, while the selection must stay as it was.
      nKeyAnswer = pFirst->OnHookKeyDown(VK_DOWN, 0);
      nSelectedAfterKey = pFirst->GetSelected();
      // A third recursive menu while the first is locked closes the second,
      // which is not.
      CLater inThird(20, [&] {
        // One lock for each recursive menu opened above it, the second and the third. The third
        // has nothing above it and stays at 0.
        nFirstLockInThird = pFirst->m_nLockRecurse;
        nThirdLock = pThird->m_nLockRecurse;
        bSecondTrackingInThird = pSecond->IsTrackingMode();
        bFirstTrackingInThird = pFirst->IsTrackingMode();
        // Ends the third loop. The second menu was already closed when the third opened, so its
        // loop ends too once control is back there, with 0 for no command.
        Dismiss(pThird);
      });
      nThirdResult = CXTPCommandBars::TrackPopupMenu(pThird, TPM_RECURSE | TPM_RETURNCMD, 160,
                                                     160, &bed->site);
    });
    nSecondResult =
        CXTPCommandBars::TrackPopupMenu(pSecond, TPM_RECURSE | TPM_RETURNCMD, 130, 130, &bed->site);
    // Read before the first menu is dismissed, so a 0 here comes from the second call releasing
    // its lock and not from the first menu closing.
    nFirstAfterSecond = pFirst->m_nLockRecurse;
    // Needed for the outermost TrackPopupMenu to return at all.
    Dismiss(pFirst);
  });
  const int nFirstResult =
      CXTPCommandBars::TrackPopupMenu(pFirst, TPM_RETURNCMD, 100, 100, &bed->site);

  EXPECT_EQ(nFirstLockInSecond, 1);
  EXPECT_EQ(nSecondLockInSecond, 0);
  EXPECT_EQ(nKeyAnswer, 1);
  EXPECT_EQ(nSelectedAfterKey, nSelectedBeforeKey);
  EXPECT_EQ(nFirstLockInThird, 2);
  EXPECT_EQ(nThirdLock, 0);
  EXPECT_FALSE(bSecondTrackingInThird);
  EXPECT_TRUE(bFirstTrackingInThird);
  EXPECT_EQ(nFirstAfterSecond, 0);
  EXPECT_EQ(nThirdResult, 0);
  EXPECT_EQ(nSecondResult, 0);
  EXPECT_EQ(nFirstResult, 0);
  EXPECT_EQ(XTPMouseManager()->GetTrackedCount(), 0);
}

TEST_F(MenuTrackingTest, AQuitDuringTheMenuEndsItAndReachesTheCallersLoop) {
  CXTPPopupBar* pPopup = NewPopup();
  // Runs inside the menu's loop, so that loop is the one to take WM_QUIT off the queue. It has to
  // end the menu and pass the request on, or the caller's loop would never hear of it.
  CLater quit(20, [] { ::PostQuitMessage(7); });
  const DWORD dwStart = ::GetTickCount();
  const int nResult = CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RETURNCMD, 100, 100, &bed->site);
  EXPECT_LT(::GetTickCount() - dwStart, 3000u);
  EXPECT_EQ(nResult, 0);
  EXPECT_FALSE(pPopup->IsTrackingMode());
  EXPECT_EQ(XTPMouseManager()->GetTrackedCount(), 0);
  // The caller's own loop now ends with the same exit code.
  MSG msg;
  BOOL bQuit = FALSE;
  // PeekMessage with a limit, since GetMessage would block for good if the quit were lost: 100
  // rounds with 5 ms pauses make about half a second. Taking WM_QUIT out here also keeps it from
  // the loops of later tests.
  for (int i = 0; i < 100 && !bQuit; ++i) {
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        bQuit = TRUE;
        // Leaves only the inner loop; bQuit ends the outer one. No further peek follows, so msg
        // still holds WM_QUIT and its exit code for the check below.
        break;
      }
      ::DispatchMessageW(&msg);
    }
    if (!bQuit) ::Sleep(5);
  }
  ASSERT_TRUE(bQuit);
  EXPECT_EQ(msg.wParam, 7u);
}

// A site whose context menu is the popup, shown from its WM_CONTEXTMENU.
class CContextMenuSite : public CCommandBarsTestSite {
 public:
  // Borrowed from the fixture's list; while it is null, WM_CONTEXTMENU goes to the base class.
  CXTPPopupBar* m_pPopup = nullptr;
  int m_nResult = -1;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CONTEXTMENU && m_pPopup) {
      // The menu runs inside the message handler, so the SendMessage that delivered WM_CONTEXTMENU
      // returns only after it has closed, and m_nResult is set by then.
      m_nResult = CXTPCommandBars::TrackPopupMenu(m_pPopup, TPM_RETURNCMD, 120, 120, this);
      return 0;
    }
    return CCommandBarsTestSite::WindowProc(message, wParam, lParam);
  }
};

TEST_F(MenuTrackingTest, AContextMenuFromTheKeyboardShowsTheCues) {
  CContextMenuSite site;
  ASSERT_TRUE(site.CreateSite());
  bars->m_bUseKeyboardCues = TRUE;
  // Windows sends -1 in place of a position when the context menu is asked for by keyboard. The
  // second value is an ordinary pointer position, for which the cues must stay hidden.
  for (LPARAM lParam : {LPARAM(-1), MAKELPARAM(150, 150)}) {
    bars->m_bKeyboardCuesVisible = FALSE;
    site.m_pPopup = NewPopup();
    // Neither TRUE nor FALSE, so both rounds fail if the action never ran.
    BOOL bShown = -1;
    CLater look(20, [&] {
      bShown = bars->IsKeyboardCuesVisible();
      Dismiss(site.m_pPopup);
    });
    ::SendMessageW(site.GetSafeHwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(site.GetSafeHwnd()),
                   lParam);
    EXPECT_EQ(bShown, lParam == -1) << lParam;
    EXPECT_EQ(site.m_nResult, 0);
    // Closing the menu hides what only the keyboard showed.
    EXPECT_FALSE(bars->IsKeyboardCuesVisible());
  }
}

// --- The toolbars' context menu --------------------------------------------------------

TEST_F(MenuTrackingTest, TheToolBarsContextMenuIsTheSitesToFillAndShowsOnlyWithControls) {
  constexpr UINT kContextMenuMade = 0x285C;
  // Rows differ in who asks for the menu and in what the site does to it. The menu appears only if
  // it still has controls after the site has had its turn, and customize mode stops it before the
  // site is told.
  struct Row {
    const char* name;
    bool bRightClick;  // else the manager is asked directly
    BOOL bCustomize;
    int nSite;  // what the site does: 0 nothing, 1 adds a button, 2 empties it
    int nMessages;
    bool bShown;
  };
  const Row rows[] = {
      {"right click, filled", true, FALSE, 1, 1, true},
      {"right click, the toolbars list alone", true, FALSE, 0, 1, true},
      {"right click, emptied by the site", true, FALSE, 2, 1, false},
      {"customize mode", false, TRUE, 1, 0, false},
  };
  for (const Row& row : rows) {
    bed->site.Clear();
    CXTPPopupBar* pSeen = nullptr;
    // The message carries the toolbar in wParam and the new popup in lParam. It arrives before the
    // popup is shown, which is why controls added or removed here decide whether it opens.
    bed->site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
      if (m.message != kContextMenuMade) return;
      pSeen = reinterpret_cast<CXTPPopupBar*>(m.lParam);
      if (row.nSite == 1) pSeen->GetControls()->Add(xtpControlButton, 101)->SetCaption(L"&Bars");
      if (row.nSite == 2) pSeen->GetControls()->RemoveAll();
    };
    bars->SetCustomizeMode(row.bCustomize);
    const POINT pt = bed->ScreenPoint(250, 10);
    BOOL bTracking = FALSE;
    CRect rc;
    // When no menu opens there is no loop to dispatch the timer, so look.Done() stays false; that
    // is how the rows that show nothing are recognised.
    CLater look(20, [&] {
      bTracking = pSeen && pSeen->IsTrackingMode();
      if (pSeen) rc = WindowRect(pSeen);
      if (pSeen) Dismiss(pSeen);
    });
    if (row.bRightClick)
      ::SendMessageW(bed->pBar->GetSafeHwnd(), WM_RBUTTONDOWN, 0, MAKELPARAM(250, 10));
    else
      bars->ShowToolBarsContextMenu(bed->pBar, pt.x, pt.y);
    // Undone before the assertions, because a failing ASSERT leaves the test at once.
    bars->SetCustomizeMode(FALSE);
    // The handler captures pSeen and row by reference, so it must be gone from the site before
    // they go out of scope.
    bed->site.onMessage = nullptr;

    const auto made = bed->site.Messages(kContextMenuMade);
    ASSERT_EQ(static_cast<int>(made.size()), row.nMessages) << row.name;
    if (!made.empty()) {
      EXPECT_EQ(made[0].wParam, reinterpret_cast<WPARAM>(bed->pBar)) << row.name;
    }
    EXPECT_EQ(look.Done(), row.bShown) << row.name;
    if (!row.bShown) continue;
    EXPECT_TRUE(bTracking) << row.name;
    // Both routes name the same spot: the right click sends client point (250, 10), and pt is that
    // point in screen coordinates.
    EXPECT_EQ(rc.TopLeft(), CPoint(pt)) << row.name;
  }
}

TEST_F(MenuTrackingTest, TheToolBarsPopupBelongsToTheManagerAndAsksForTheToolBarsList) {
  // The caller receives a reference and gives it back at the end of the test.
  CXTPPopupBar* pPopup = bars->CreateToolBarsPopup();
  ASSERT_NE(pPopup, nullptr);
  EXPECT_EQ(pPopup->GetCommandBars(), bars);
  // The list control is made through its run-time class: without the class
  // registered the popup stays empty, as a failed creation leaves it.
  const bool bListRegistered = CRuntimeClass::FromName("CXTPControlToolbars") != nullptr;
  // An assertion, since GetAt(0) below needs the control to be there.
  ASSERT_EQ(pPopup->GetControls()->GetCount(), bListRegistered ? 1 : 0);
  if (bListRegistered) {
    EXPECT_EQ(pPopup->GetControls()->GetAt(0)->GetID(), 0xE800);
  }
  pPopup->InternalRelease();
}

}  // namespace
