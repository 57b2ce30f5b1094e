// The tabbed MDI client over an MDI frame double: its groups follow the
// children, a tab press activates, a tab drag exchanges slots or makes a
// new group, and the desktop is given back on every way the drag ends.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "mfc/Core.h"
#include "mfc/win/Frame.h"
#include "mfc/win/Module.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlTabWorkspace.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPTabClientWnd.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/tabmanager/XTPTabManagerNavigateButtonClasses.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerTheme.h"

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
// Lies in the WM_APP range, which is left to applications, so it cannot be mistaken for a system
// message.
constexpr UINT kTakeCapture = WM_APP + 1;

// Packs a client point the way mouse messages carry it, x in the low word and y in the high word.
LPARAM PointParam(CPoint pt) { return MAKELPARAM(pt.x, pt.y); }

// Whether the desktop was locked when a message asked it: it takes the
// capture on kTakeCapture.
BOOL g_bLockedDuring = FALSE;
LRESULT CALLBACK CaptureTakerProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg == kTakeCapture) {
    // Only one window at a time can be locked, so a failed attempt shows that somebody holds the
    // lock. A successful one is undone at once, or the probe itself would keep the desktop locked.
    const BOOL bFree = ::LockWindowUpdate(::GetDesktopWindow());
    if (bFree) ::LockWindowUpdate(nullptr);
    // Noted before the capture is taken, since losing the capture ends the drag and with it the
    // lock.
    g_bLockedDuring = !bFree;
    ::SetCapture(hWnd);
    return 0;
  }
  return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
}

// Works on real windows but without a real mouse. A test first posts the moves and the release to
// the MDI client and then starts the press. The drag loop runs inside that press and reads the
// posted messages in order, so a drag is written down back to front: its end comes before its
// beginning.
class TabClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test program stands in as the resource module. The setting is global, so TearDown clears
    // it again.
    XTPSetResourceModule(::GetModuleHandleW(nullptr));
    frame = new CMDIFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, L"TabClientTest", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                              CRect(50, 50, 650, 450)));
    ::ShowWindow(frame->GetSafeHwnd(), SW_SHOWNA);
  }
  void TearDown() override {
    // A test that stopped halfway may still hold the capture, which would disturb the next one.
    if (::GetCapture()) ::ReleaseCapture();
    // Detached while the MDI client window still exists, as the tab client is a fixture member and
    // outlives the frame's window.
    client.Detach();
    if (::IsWindow(frame->GetSafeHwnd())) frame->DestroyWindow();
    XTPSetResourceModule(nullptr);
  }
  // Returns the window and not the object, because an MDI child deletes itself with its window. A
  // handle can still be passed to IsWindow after that.
  HWND AddChild(LPCWSTR lpszTitle) {
    auto* pChild = new CMDIChildWnd;
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                            reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr);
    EXPECT_TRUE(pChild->Create(lpszClass, lpszTitle, kChildStyle, CRect(0, 0, 200, 150), frame));
    return pChild->GetSafeHwnd();
  }
  HWND hClient() const { return frame->m_hWndMDIClient; }
  // Asks the MDI client itself, so the answer does not rest on what the tab client believes to be
  // active.
  HWND Active() const {
    return reinterpret_cast<HWND>(::SendMessageW(hClient(), WM_MDIGETACTIVE, 0, 0));
  }
  CXTPTabClientWnd::CWorkspace* Group(int n) const { return client.GetWorkspace(n); }
  // In tab order, and with the new window tab when it is shown. That tab has an empty caption and
  // appears as the last, empty entry.
  std::vector<std::wstring> Captions(int nGroup = 0) const {
    std::vector<std::wstring> captions;
    for (int i = 0; i < Group(nGroup)->GetItemCount(); ++i)
      captions.push_back(static_cast<LPCWSTR>(Group(nGroup)->GetItem(i)->GetCaption()));
    return captions;
  }
  // Read from the present layout, in the coordinates the MDI client's mouse messages use. After an
  // exchange or a new group the centre has moved, so tests take the points they need before the
  // press.
  CPoint TabCentre(int nIndex, int nGroup = 0) const {
    return Group(nGroup)->GetItem(nIndex)->GetRect().CenterPoint();
  }
  // Posted and not sent: the message has to wait in the queue until the drag loop comes to read
  // it.
  void Post(UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0) {
    ::PostMessageW(hClient(), nMsg, wParam, lParam);
  }
  // A press on the group's tab: the drag loop takes what was posted.
  void Press(int nIndex, int nGroup = 0) {
    // Where a drag starts, this returns only when the drag is over. A release, an Escape or
    // something that takes the capture must therefore be queued beforehand, or the loop would wait
    // for input that never comes.
    Group(nGroup)->PerformClick(hClient(), TabCentre(nIndex, nGroup));
  }
  // The same probe as in CaptureTakerProc: the attempt fails as long as a drag has not given up
  // its lock, and a lock it gets is released straight away.
  static BOOL DesktopFree() {
    const BOOL bFree = ::LockWindowUpdate(::GetDesktopWindow());
    if (bFree) ::LockWindowUpdate(nullptr);
    return bFree;
  }

  CMDIFrameWnd* frame = nullptr;  // deletes itself with its window
  CXTPTabClientWnd client;
};

TEST_F(TabClientTest, TheItemsFollowTheChildren) {
  ASSERT_TRUE(client.Attach(frame));
  EXPECT_FALSE(client.Attach(frame)) << "attached once";
  HWND hOne = AddChild(L"One");
  HWND hTwo = AddChild(L"Two");
  AddChild(L"Three");
  ASSERT_EQ(client.GetWorkspaceCount(), 1);
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"One", L"Two", L"Three"}));
  EXPECT_EQ(Group(0)->GetItem(1)->m_hWnd, hTwo);
  ::SendMessageW(hClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hOne), 0);
  // The activation went through the MDI client and not through a tab, and the selection still had
  // to follow.
  EXPECT_EQ(Group(0)->GetSelectedItem(), Group(0)->GetItem(0));
  ::SetWindowTextW(hTwo, L"Renamed");
  ::SendMessageW(hClient(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(hOne), 0);
  // Neither the new title nor the closed window was reported to the tab client by the test; it
  // noticed both by itself.
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"Renamed", L"Three"}));
  // The group's windows sit below its tab strip.
  CRect rcChild;
  ::GetWindowRect(hTwo, &rcChild);
  ::MapWindowPoints(nullptr, hClient(), reinterpret_cast<POINT*>(&rcChild), 2);
  EXPECT_GE(rcChild.top, Group(0)->GetHeaderRect().bottom);
}

TEST_F(TabClientTest, APressOnTheOnlyTabActivatesWithoutADrag) {
  ASSERT_TRUE(client.Attach(frame));
  HWND hOnly = AddChild(L"Only");
  ::SetFocus(frame->GetSafeHwnd());
  // Queued although no drag is expected. If a loop did start, the release would end it instead of
  // leaving the test hanging, and it would then be missing from the queue below.
  Post(WM_LBUTTONUP, 0, PointParam(TabCentre(0)));
  Press(0);
  MSG msg;
  EXPECT_TRUE(::PeekMessageW(&msg, hClient(), WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE))
      << "no drag loop took the release";
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_EQ(Active(), hOnly);
}

TEST_F(TabClientTest, ADragExchangesSlotsButNeverWithTheNewTabAndEscapeKeepsThem) {
  // Set before Attach, so the tab is there from the first layout on.
  client.m_bShowNewWindowTab = TRUE;
  ASSERT_TRUE(client.Attach(frame));
  AddChild(L"A");
  AddChild(L"B");
  AddChild(L"C");
  ASSERT_EQ(Captions(), (std::vector<std::wstring>{L"A", L"B", L"C", L""}));
  CXTPTabManagerItem* pNew = Group(0)->m_pNewTabItem;
  ASSERT_EQ(Group(0)->GetItem(3), pNew);
  EXPECT_FALSE(pNew->IsClosable());
  // Both points are taken before the press, as the exchange changes the layout they come from.
  const CPoint ptSecond = TabCentre(1);
  const CPoint ptNew = TabCentre(3);
  // The drag starts on A. Over the second slot A and B change places, giving B, A, C; over the new
  // window tab nothing changes. Escape ends the drag without undoing the exchange.
  Post(WM_MOUSEMOVE, 0, PointParam(ptSecond));
  Post(WM_MOUSEMOVE, 0, PointParam(ptNew));
  Post(WM_KEYDOWN, VK_ESCAPE, 0);
  Press(0);
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"B", L"A", L"C", L""}));
  EXPECT_EQ(Group(0)->GetItem(3), pNew);
  EXPECT_EQ(::GetCapture(), nullptr);
  // A now sits in slot 1, so the active child is found there.
  EXPECT_EQ(Group(0)->GetItem(1)->m_hWnd, Active()) << "the dragged tab's child";
}

TEST_F(TabClientTest, ADropNearTheRightEdgeMakesAHalfWidthGroup) {
  client.m_bEnableGroups = TRUE;
  ASSERT_TRUE(client.Attach(frame));
  AddChild(L"A");
  HWND hB = AddChild(L"B");
  const CRect rcGroup = Group(0)->GetControlRect();
  const int nWidth = rcGroup.Width();
  // 10 pixels inside the right edge, at half height, which is well within the zone that splits the
  // group.
  const CPoint ptEdge(rcGroup.right - 10, rcGroup.CenterPoint().y);
  Post(WM_MOUSEMOVE, 0, PointParam(ptEdge));
  Post(WM_LBUTTONUP, 0, PointParam(ptEdge));
  Press(1);
  ASSERT_EQ(client.GetWorkspaceCount(), 2);
  // False means side by side: a drop at the right edge divides the width.
  EXPECT_FALSE(client.m_bHorizSplitting);
  EXPECT_EQ(Captions(0), (std::vector<std::wstring>{L"A"}));
  EXPECT_EQ(Captions(1), (std::vector<std::wstring>{L"B"}));
  EXPECT_EQ(client.FindWorkspace(hB), Group(1));
  // In spite of its name the member holds the size along the split, here a width. The splitter is
  // taken from the new group alone: with a width of 580 and a splitter of 4, the first group keeps
  // 290 and the new one gets 286.
  EXPECT_DOUBLE_EQ(Group(1)->m_dHeight, nWidth / 2.0 - client.m_nSplitterSize);
  // Rectangles hold whole pixels while m_dHeight keeps the fraction. A width of 585 gives 292
  // here, where the member is reckoned from 292.5.
  EXPECT_EQ(Group(0)->GetControlRect().Width(), nWidth / 2);
  EXPECT_EQ(Group(1)->GetControlRect().Width(), nWidth / 2 - client.m_nSplitterSize);
  EXPECT_TRUE(DesktopFree());

  // The only tab of a group cannot split it, nor does a drop on its own
  // header move it.
  const CRect rcSecond = Group(1)->GetControlRect();
  // Inside the bottom zone of the second group, where a group with more than one tab would be
  // split.
  const CPoint ptLow(rcSecond.CenterPoint().x, rcSecond.bottom - 5);
  Post(WM_MOUSEMOVE, 0, PointParam(ptLow));
  Post(WM_LBUTTONUP, 0, PointParam(ptLow));
  Press(0, 1);
  EXPECT_EQ(client.GetWorkspaceCount(), 2);
  // Dropped on the other group's header it joins that group.
  const CPoint ptHeader = Group(0)->GetHeaderRect().CenterPoint();
  Post(WM_MOUSEMOVE, 0, PointParam(ptHeader));
  Post(WM_LBUTTONUP, 0, PointParam(ptHeader));
  // The tab is the first of the second group, hence index 0 in group 1. It joins at the end of the
  // other group, after A.
  Press(0, 1);
  ASSERT_EQ(client.GetWorkspaceCount(), 1) << "the emptied group goes";
  EXPECT_EQ(Captions(0), (std::vector<std::wstring>{L"A", L"B"}));
  EXPECT_TRUE(DesktopFree());
}

TEST_F(TabClientTest, OnlyTheThirtyPixelEdgeZonesSplitAGroup) {
  client.m_bEnableGroups = TRUE;
  ASSERT_TRUE(client.Attach(frame));
  AddChild(L"A");
  AddChild(L"B");
  const CRect rcGroup = Group(0)->GetControlRect();
  const struct {
    CPoint pt;
    int nGroups;
    // The value expected in m_bHorizSplitting: true when the groups lie one above the other.
    BOOL bStacked;
  } cases[] = {
      {CPoint(rcGroup.CenterPoint().x, rcGroup.bottom - 10), 2, TRUE},
      {CPoint(rcGroup.CenterPoint().x, rcGroup.bottom - 40), 1, FALSE},
      {CPoint(rcGroup.right - 40, rcGroup.CenterPoint().y), 1, FALSE},
  };
  // Tries points on both sides of the zone's limit: 10 pixels from an edge splits, 40 pixels does
  // not. The group's rectangle is measured once, while there is a single group.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pt.y);
    // Each turn drags the first tab of the second group onto the first group's header. An emptied
    // group goes away, so the count falls back to 1 with the tabs in the order A, B, and the press
    // on index 1 takes B in each case.
    while (client.GetWorkspaceCount() > 1) {
      // Back into one group for the next case.
      const CPoint ptHeader = Group(0)->GetHeaderRect().CenterPoint();
      Post(WM_MOUSEMOVE, 0, PointParam(ptHeader));
      Post(WM_LBUTTONUP, 0, PointParam(ptHeader));
      Press(0, 1);
    }
    // The stacked case leaves this true. Without the reset the later cases, which split nothing,
    // would find the old value.
    client.m_bHorizSplitting = FALSE;
    // The height will do for all cases, because the only point that splits is the one at the
    // bottom.
    const double dExtent = rcGroup.Height();
    Post(WM_MOUSEMOVE, 0, PointParam(c.pt));
    Post(WM_LBUTTONUP, 0, PointParam(c.pt));
    Press(1);
    ASSERT_EQ(client.GetWorkspaceCount(), c.nGroups);
    EXPECT_EQ(client.m_bHorizSplitting, c.bStacked);
    if (c.nGroups == 2) {
      EXPECT_EQ(Captions(1), (std::vector<std::wstring>{L"B"}));
      // Stacked groups divide the height by the same rule: with 300 pixels and a splitter of 4,
      // the new group gets 150 - 4 = 146.
      EXPECT_DOUBLE_EQ(Group(1)->m_dHeight, dExtent / 2 - client.m_nSplitterSize);
    }
    EXPECT_TRUE(DesktopFree());
  }
}

// The place of the release decides, not the places passed on the way. B goes to the right edge,
// where a release would make a group, and then back over A's tab, where it changes places with A.
TEST_F(TabClientTest, ATabDraggedOutAndBackIsReleasedInItsOwnStrip) {
  client.m_bEnableGroups = TRUE;
  ASSERT_TRUE(client.Attach(frame));
  AddChild(L"A");
  AddChild(L"B");
  const CRect rcGroup = Group(0)->GetControlRect();
  const CPoint ptEdge(rcGroup.right - 10, rcGroup.CenterPoint().y);
  const CPoint ptFirst = TabCentre(0);
  Post(WM_MOUSEMOVE, 0, PointParam(ptEdge));
  Post(WM_MOUSEMOVE, 0, PointParam(ptFirst));
  Post(WM_LBUTTONUP, 0, PointParam(ptFirst));
  Press(1);
  EXPECT_EQ(client.GetWorkspaceCount(), 1) << "no group from the edge left behind";
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"B", L"A"}));
  EXPECT_TRUE(DesktopFree());
}

TEST_F(TabClientTest, TheDesktopIsGivenBackAfterEscapeAndALostCapture) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = CaptureTakerProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZelTabClientCaptureTaker";
  ::RegisterClassW(&wc);
  // Belongs to the test's own thread, so what is posted to it lands in the queue the drag loop
  // reads. The loop has to hand such messages on for the capture to be taken at all.
  HWND hTaker = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                  nullptr, wc.hInstance, nullptr);
  client.m_bEnableGroups = TRUE;
  ASSERT_TRUE(client.Attach(frame));
  AddChild(L"A");
  AddChild(L"B");
  // The middle of the group lies outside the strip and away from the edges, so the drag has left
  // the tabs but would not split anything.
  const CPoint ptOut(Group(0)->GetControlRect().CenterPoint());
  // Both ends run on the same client. The second round therefore also shows that the first one
  // left nothing behind that stops a new drag.
  for (bool bEscape : {true, false}) {
    g_bLockedDuring = FALSE;
    Post(WM_MOUSEMOVE, 0, PointParam(ptOut));
    if (bEscape) {
      ::PostMessageW(hTaker, WM_NULL, 0, 0);
      // The message for the other window is queued ahead of this one, so the loop meets something
      // that is not its own before it sees Escape.
      Post(WM_KEYDOWN, VK_ESCAPE, 0);
    } else {
      ::PostMessageW(hTaker, kTakeCapture, 0, 0);
      ::PostMessageW(hTaker, WM_NULL, 0, 0);
    }
    Press(0);
    // In the second round the other window still holds the capture.
    if (::GetCapture()) ::ReleaseCapture();
    EXPECT_TRUE(DesktopFree()) << (bEscape ? "escape" : "capture lost");
    EXPECT_EQ(client.m_pDragDC, nullptr);
    EXPECT_EQ(client.GetWorkspaceCount(), 1);
    if (!bEscape) {
      // A free desktop afterwards proves little if it was never locked. This shows that the lock
      // was held when the capture was taken.
      EXPECT_TRUE(g_bLockedDuring) << "the drag held the lock";
    }
  }
  ::DestroyWindow(hTaker);
}

TEST_F(TabClientTest, TheCloseButtonAndTheNewTabItem) {
  client.m_bShowNewWindowTab = TRUE;
  client.m_nNewWindowTabCommand = 4321;
  ASSERT_TRUE(client.Attach(frame));
  HWND hOne = AddChild(L"One");
  // A button made here and handed to the click handler directly, so no strip has to be laid out or
  // hit.
  CXTPTabManager::CNavigateButtonClose closeButton(Group(0), 0);
  // Cleared through the member to reach the state in which the close button has nothing to act on.
  Group(0)->m_pSelected = nullptr;
  Group(0)->OnNavigateButtonClick(&closeButton);
  EXPECT_TRUE(::IsWindow(hOne)) << "nothing selected, nothing closed";
  // The qualified call goes to the base class and passes by any override in the workspace class,
  // so the item is selected by the base class's code alone.
  Group(0)->CXTPTabManager::SetSelectedItem(Group(0)->GetItem(0));
  Group(0)->OnNavigateButtonClick(&closeButton);
  EXPECT_FALSE(::IsWindow(hOne));
  MSG msg;
  // The two filter bounds are the same number, so just this message is taken. It must still be in
  // the queue, which means it was posted and not sent.
  EXPECT_TRUE(::PeekMessageW(&msg, hClient(), 0x0363, 0x0363, PM_REMOVE));
}

// Ends the open workspace menu from inside its loop, after reading it.
CXTPCommandBars* g_pMenuBars = nullptr;
// Filled by the timer callback, which has no fixture to write to. Tests empty it before they open
// a menu.
std::vector<int> g_menuIds;
// The menu runs its own loop, and the test's next line is reached only once it closes. A timer
// callback is called from within that loop. Timers without a window get a new id each time they
// are set, so the one passed in is the one to end.
void CALLBACK ReadAndCloseMenu(HWND, UINT, UINT_PTR nTimer, DWORD) {
  ::KillTimer(nullptr, nTimer);
  // The timer can fire before the menu is being tracked. In that case there is nothing to read
  // yet, and the callback sets a new timer of 50 milliseconds.
  CXTPCommandBar* pTop = XTPMouseManager()->GetTopTracked();
  if (!pTop) {
    ::SetTimer(nullptr, 0, 50, &ReadAndCloseMenu);  // not open yet
    return;
  }
  for (int i = 0; i < pTop->GetControlCount(); ++i)
    if (pTop->GetControl(i)->IsVisible()) g_menuIds.push_back(pTop->GetControl(i)->GetID());
  // Closes the menu without choosing anything, so the call that opened it returns and no command
  // is carried out.
  pTop->ProcessSpecialKey(xtpKeyEscape);
}

TEST_F(TabClientTest, TheDropMenuHoldsTheActionsAndCancel) {
  CXTPCommandBars* pBars = new CXTPCommandBars;
  pBars->SetSite(frame);
  client.m_pCommandBars = pBars;
  ASSERT_TRUE(client.Attach(frame));
  AddChild(L"A");
  AddChild(L"B");
  g_menuIds.clear();
  ::SetTimer(nullptr, 0, 50, &ReadAndCloseMenu);
  // Returns only after the timer set above has closed the menu, so the timer has to be set first.
  client.ShowWorkspaceActionsMenu(200, 200);
  EXPECT_EQ(g_menuIds, (std::vector<int>{9157, 9158, 9159}));
  EXPECT_EQ(client.GetWorkspaceCount(), 1) << "closed without a command";
  // The order matters: the client lets go of the bars, its pointer is cleared, and only then are
  // they released. TearDown detaches once more and must not come upon released bars.
  client.Detach();
  client.m_pCommandBars = nullptr;
  pBars->InternalRelease();
}

TEST_F(TabClientTest, ARightButtonDropOpensTheDropMenu) {
  CXTPCommandBars* pBars = new CXTPCommandBars;
  pBars->SetSite(frame);
  client.m_pCommandBars = pBars;
  client.m_bEnableGroups = TRUE;
  ASSERT_TRUE(client.Attach(frame));
  HWND hA = AddChild(L"A");
  AddChild(L"B");
  const CPoint ptOut(Group(0)->GetControlRect().CenterPoint());
  g_menuIds.clear();
  // The move and the release of the right button wait in the queue, and so does the timer that
  // will close the menu. The button press is sent last and returns when both the drag and the menu
  // are over.
  Post(WM_MOUSEMOVE, 0, PointParam(ptOut));
  Post(WM_RBUTTONUP, 0, PointParam(ptOut));
  ::SetTimer(nullptr, 0, 50, &ReadAndCloseMenu);
  ::SendMessageW(hClient(), WM_RBUTTONDOWN, MK_RBUTTON, PointParam(TabCentre(0)));
  EXPECT_EQ(g_menuIds, (std::vector<int>{9157, 9158, 9159}));
  EXPECT_EQ(Active(), hA) << "the dragged tab's window";
  EXPECT_TRUE(DesktopFree());
  EXPECT_EQ(::GetCapture(), nullptr);
  // Released inside its own strip: no menu.
  g_menuIds.clear();
  // A press and release on the same tab, with no move between them. No timer is set for this one,
  // as nothing should open that would need closing.
  Post(WM_RBUTTONUP, 0, PointParam(TabCentre(1)));
  ::SendMessageW(hClient(), WM_RBUTTONDOWN, MK_RBUTTON, PointParam(TabCentre(1)));
  EXPECT_TRUE(g_menuIds.empty());
  MSG msg;
  // Takes any timer message still waiting out of the thread's queue, so that no callback runs
  // inside the loop of a later test.
  while (::PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) {
  }
  client.Detach();
  client.m_pCommandBars = nullptr;
  pBars->InternalRelease();
}

TEST_F(TabClientTest, TheWorkspaceControlIsAButtonWithoutAClient) {
  CXTPCommandBars* pBars = new CXTPCommandBars;
  pBars->SetSite(frame);
  pBars->CreateDockBars();
  CXTPToolBar* pBar = pBars->AddToolBar(L"Tabs", 200);
  ASSERT_NE(pBar, nullptr);
  auto* pControl = new CXTPControlTabWorkspace;
  pBar->GetControls()->AddControl(pControl, 0);
  EXPECT_EQ(pControl->GetWidth(), 220);
  EXPECT_EQ(pControl->GetFlags(), DWORD(xtpFlagSkipFocus | xtpFlagNoMovable));
  EXPECT_EQ(pControl->OnToolHitTest(CPoint(0, 0), nullptr), -1);
  CClientDC dc(pBar);
  EXPECT_EQ(pControl->GetSize(&dc).cx, 220) << "measured as a button";

  struct Case {
    XTPBarPosition bar;
    // The strip numbers run round the bar and not in the order of the rows: top 0, left 1, bottom
    // 2, right 3. A floating bar counts as a top one.
    int strip;
  } cases[] = {{xtpBarTop, 0}, {xtpBarBottom, 2}, {xtpBarLeft, 1}, {xtpBarRight, 3},
               {xtpBarFloating, 0}};
  for (const Case& c : cases) {
    pBar->m_barPosition = c.bar;
    EXPECT_EQ(pControl->GetPosition(), c.strip) << c.bar;
  }
  // With a tab client: the strip's thickness across the bar.
  pControl->m_pTabClientWnd = &client;
  // Both directions of the link are set by hand, because the client is not attached in this test.
  client.m_pTabWorkspace = pControl;
  const int nThickness =
      client.GetPaintManager()->GetAppearanceSet()->GetHeaderThickness(pControl);
  pBar->m_barPosition = xtpBarLeft;
  // On a left bar the strip runs downwards, so its thickness is the cx and the width of 220
  // becomes the cy.
  EXPECT_EQ(pControl->GetSize(&dc), CSize(nThickness, 220));
  client.GetPaintManager()->m_bStaticFrame = TRUE;
  // The static frame adds 2 pixels across the strip and none along it: a thickness of 25 would
  // give 27.
  EXPECT_EQ(pControl->GetSize(&dc), CSize(nThickness + 2, 220));
  EXPECT_TRUE(pControl->IsDrawStaticFrame());
  client.m_bEnableGroups = TRUE;
  // Enabling groups turns the frame off, although m_bStaticFrame is still set.
  EXPECT_FALSE(pControl->IsDrawStaticFrame());
  pBar->m_barPosition = xtpBarTop;
  // Removal has to clear the client's pointer to the control, or the client would go on using a
  // control that has left its bar.
  pBar->GetControls()->Remove(pControl);
  EXPECT_EQ(client.m_pTabWorkspace, nullptr) << "removed, it is forgotten";
  pBars->InternalRelease();
}

TEST_F(TabClientTest, TheBarAsksTheWorkspaceControlForItsTooltip) {
  CXTPCommandBars* pBars = new CXTPCommandBars;
  pBars->SetSite(frame);
  pBars->CreateDockBars();
  CXTPToolBar* pBar = pBars->AddToolBar(L"Tabs", 200);
  ASSERT_NE(pBar, nullptr);
  auto* pControl = new CXTPControlTabWorkspace;
  pBar->GetControls()->AddControl(pControl, 0);
  pControl->SetRect(CRect(2, 2, 222, 24));
  pControl->SetID(77);
  pControl->SetTooltip(L"Documents");
  // Inside the rectangle set above, which is 220 by 22 with its corner at (2, 2).
  const CPoint pt(100, 12);
  TOOLINFO ti = {};
  ti.cbSize = sizeof(ti);
  // As a button, the bar's own tooltip handling answers.
  EXPECT_EQ(pBar->OnToolHitTest(pt, &ti), 77);
  // With a tab client, the control answers: no tab under the point gives 0.
  pControl->m_pTabClientWnd = &client;
  client.m_pTabWorkspace = pControl;
  // A second, empty structure, so nothing from the first answer can be carried over into this one.
  TOOLINFO tiTabs = {};
  tiTabs.cbSize = sizeof(tiTabs);
  // The client is not attached and the control has no tabs, so no item can lie under the point.
  // The 0 instead of 77 shows who answered.
  EXPECT_EQ(pBar->OnToolHitTest(pt, &tiTabs), 0);
  pBar->GetControls()->Remove(pControl);
  pBars->InternalRelease();
}

// A workspace control on a toolbar of the client's command bars takes the
// tabs: found at the client's next refresh (a settings change here), it is
// then the only group, the children fill the whole client, and a press on
// its tab in the toolbar activates; removed, the client makes its own strip
// again; detached, the control is a button again.
TEST_F(TabClientTest, AWorkspaceControlOnAToolbarTakesTheTabs) {
  CXTPCommandBars* pBars = new CXTPCommandBars;
  pBars->SetSite(frame);
  pBars->CreateDockBars();
  CXTPToolBar* pBar = pBars->AddToolBar(L"Tabs", 200);
  ASSERT_NE(pBar, nullptr);
  // Set before Attach: the client looks for a workspace control on the toolbars of these command
  // bars.
  client.m_pCommandBars = pBars;
  client.m_bShowNewWindowTab = TRUE;
  ASSERT_TRUE(client.Attach(frame));
  AddChild(L"A");
  HWND hB = AddChild(L"B");
  AddChild(L"C");
  // Reordered in the client's own strip first: the order is kept.
  Post(WM_MOUSEMOVE, 0, PointParam(TabCentre(2)));
  // One exchange and no shifting: A goes to the third slot and C to the first, so A, B, C becomes
  // C, B, A and B stays where it is.
  Post(WM_LBUTTONUP, 0, PointParam(TabCentre(2)));
  Press(0);
  ASSERT_EQ(Captions(), (std::vector<std::wstring>{L"C", L"B", L"A", L""}));

  auto* pControl = new CXTPControlTabWorkspace;
  pBar->GetControls()->AddControl(pControl, 0);
  // Makes the client refresh. Adding the control to the bar does not by itself hand over the tabs.
  pBars->OnSettingsChanged();
  ASSERT_EQ(client.GetWorkspaceCount(), 1);
  // The control is also a workspace. The cast turns its pointer into the type Group returns before
  // the two are compared.
  EXPECT_EQ(Group(0), static_cast<CXTPTabClientWnd::CWorkspace*>(pControl));
  EXPECT_EQ(client.m_pTabWorkspace, pControl);
  EXPECT_EQ(pControl->m_pTabClientWnd, &client);
  EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"C", L"B", L"A", L""}));
  EXPECT_EQ(pControl->GetItem(3), pControl->m_pNewTabItem);
  EXPECT_EQ(pControl->GetSelectedItem()->m_hWnd, Active());
  CClientDC dc(pBar);
  const int nThickness =
      client.GetPaintManager()->GetAppearanceSet()->GetHeaderThickness(pControl);
  EXPECT_EQ(pControl->GetSize(&dc), CSize(220, nThickness)) << "a strip, not a button";
  EXPECT_FALSE(pControl->GetItem(0)->GetRect().IsRectEmpty()) << "laid out in the bar";
  CRect rcClient, rcChild;
  ::GetClientRect(hClient(), &rcClient);
  ::GetWindowRect(Active(), &rcChild);
  ::MapWindowPoints(nullptr, hClient(), reinterpret_cast<POINT*>(&rcChild), 2);
  EXPECT_EQ(rcChild, rcClient) << "no strip left in the client";
  // The client's own window no longer answers for the strip.
  const CPoint ptTab = pControl->GetItem(1)->GetRect().CenterPoint();
  // From here on the tabs' rectangles are in the toolbar's coordinates. The same point is sent to
  // the MDI client next, where it must no longer hit a tab.
  EXPECT_EQ(pControl->HitTest(ptTab), pControl->GetItem(1));
  // (A release waits, so that a press loop started by mistake ends.)
  Post(WM_LBUTTONUP, 0, PointParam(ptTab));
  ::SendMessageW(hClient(), WM_LBUTTONDOWN, MK_LBUTTON, PointParam(ptTab));
  MSG msg;
  // Clears out mouse messages that nobody took, such as the release posted above, so that they
  // cannot end the press that follows too early.
  while (::PeekMessageW(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
  }
  EXPECT_NE(Active(), hB);
  // A press on its tab in the toolbar activates that tab's child.
  ::PostMessageW(pBar->GetSafeHwnd(), WM_LBUTTONUP, 0, PointParam(ptTab));
  // Called directly with a point on B's tab. The release was posted to the toolbar beforehand,
  // since the press may wait for it.
  pControl->OnClick(FALSE, ptTab);
  EXPECT_EQ(Active(), hB);
  EXPECT_EQ(pControl->GetSelectedItem(), pControl->GetItem(1));
  // New groups are not offered for a toolbar's strip.
  EXPECT_FALSE(client.IsWorkspaceCommandEnabled(XTP_ID_WORKSPACE_NEWVERTICAL));
  EXPECT_FALSE(client.IsWorkspaceCommandEnabled(XTP_ID_WORKSPACE_NEWHORIZONTAL));
  EXPECT_EQ(::GetCapture(), nullptr);

  // Removed from its bar, the client forgets it and makes its own strip.
  pBar->GetControls()->Remove(pControl);
  EXPECT_EQ(client.m_pTabWorkspace, nullptr);
  // Between the removal and the next refresh there is no group at all, so Group(0) may be used
  // only after Refresh.
  EXPECT_EQ(client.GetWorkspaceCount(), 0);
  client.Refresh();
  ASSERT_EQ(client.GetWorkspaceCount(), 1);
  EXPECT_TRUE(client.IsOwnGroup(Group(0)));
  // The three children and the new window tab.
  EXPECT_EQ(Captions().size(), 4u);

  // Detached, a second control is given back as a button.
  auto* pSecond = new CXTPControlTabWorkspace;
  pBar->GetControls()->AddControl(pSecond, 0);
  client.Refresh();
  ASSERT_EQ(client.m_pTabWorkspace, pSecond);
  // Detaching has to undo the link from the control's side as well: its pointer to the client is
  // cleared and its tabs are taken away, which leaves it to be measured as a button again.
  client.Detach();
  EXPECT_EQ(pSecond->m_pTabClientWnd, nullptr);
  EXPECT_EQ(pSecond->GetItemCount(), 0);
  EXPECT_EQ(pSecond->GetSize(&dc).cx, 220) << "measured as a button";
  client.m_pCommandBars = nullptr;
  pBars->InternalRelease();
}

}  // namespace
