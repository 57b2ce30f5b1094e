// The mini toolbar: its opacity from the cursor's distance (through the
// seam's cursor position), its life limits, the messages that close its
// loop, and its place beside a context menu.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPCommandBarsSystem.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMiniToolBar.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/common/XTPShadowManager.h"
#include "xtp/common/XTPToolTipContext.h"
#include "zel/testing/TickScript.h"

namespace {

using zel::testing::TickScript;

// Nothing resets this between tests, so a test that depends on the cursor sets it first, usually
// relative to the bar's rectangle.
POINT g_ptCursor = {0, 0};
BOOL WINAPI MiniBarFakeCursor(LPPOINT pt) {
  *pt = g_ptCursor;
  return TRUE;
}

// While the bar filters a message, another thread sends the site a
// deactivation, which reaches the bar inside its next GetMessage.
HWND g_hDeactivateSite = nullptr;
HANDLE g_hDeactivateThread = nullptr;
// A send to another thread's window returns only after that thread has handled the message, so
// this thread ends once the site has processed the deactivation.
DWORD WINAPI MiniBarSendDeactivate(LPVOID) {
  ::SendMessageW(g_hDeactivateSite, WM_ACTIVATEAPP, FALSE, 0);
  return 0;
}
BOOL WINAPI MiniBarCursorThatDeactivates(LPPOINT pt) {
  *pt = g_ptCursor;
  // The thread handle doubles as a once-only guard: the bar may ask for the cursor many times, but
  // one deactivation is sent until a test sets the handle back to null.
  if (g_hDeactivateSite && !g_hDeactivateThread) {
    g_hDeactivateThread = ::CreateThread(nullptr, 0, MiniBarSendDeactivate, nullptr, 0, nullptr);
    // Time for the send to wait on this thread.
    ::Sleep(100);
  }
  return TRUE;
}

// What the bar asked of the layered shadows.
struct MiniBarShadowBlend {
  HWND hWnd;
  BYTE nAlpha;
  DWORD dwFlags;
};
// Grows by one entry per call, in call order, so a test clears it before the update it wants to
// look at.
std::vector<MiniBarShadowBlend> g_shadowBlends;
BOOL WINAPI MiniBarRecordBlend(HWND hWnd, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF,
                               BLENDFUNCTION* pBlend, DWORD dwFlags) {
  g_shadowBlends.push_back({hWnd, pBlend ? pBlend->SourceConstantAlpha : BYTE(0), dwFlags});
  return TRUE;
}

// Exposes what the tests drive directly.
class CTestMiniToolBar : public CXTPMiniToolBar {
 public:
  using CXTPMiniToolBar::SetOpacity;
};

// Removes what the loops left in the queue without dispatching it.
std::vector<MSG> DrainQueue() {
  std::vector<MSG> left;
  MSG msg;
  // PeekMessage does not take a WM_PAINT out of the queue while the window still has an area to
  // paint. Dispatching it lets the window validate itself; otherwise this loop would not end. The
  // remaining messages keep their order, so the first one returned is the one a bar's loop stopped
  // at.
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_TIMER || msg.message == WM_PAINT) {
      ::DispatchMessageW(&msg);
      continue;
    }
    left.push_back(msg);
  }
  return left;
}

class MiniToolBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seam is shared by the whole process, so the fake goes in before the bar exists and the
    // real GetCursorPos comes back in TearDown, after the bar and its leftover messages are gone.
    XTPCommandBarsSystemCalls().pfnGetCursorPos = MiniBarFakeCursor;
    pMini = new CTestMiniToolBar;
    pMini->SetCommandBars(bed.pCommandBars);
    for (int i = 0; i < 3; ++i) pMini->GetControls()->Add(xtpControlButton, 500 + i)->SetCaption(L"B");
  }
  void TearDown() override {
    // TrackMiniBar has already destroyed the window when it returns; only a test that used ShowBar
    // still has one here.
    if (pMini->GetSafeHwnd()) pMini->DestroyWindow();
    pMini->InternalRelease();
    DrainQueue();
    XTPCommandBarsSystemCalls().pfnGetCursorPos = ::GetCursorPos;
  }

  // Shows the bar without its loop, at (300, 300) upwards.
  CRect ShowBar() {
    pMini->m_popupFlags = xtpPopupUp;
    EXPECT_TRUE(pMini->PopupAt(300, 300));
    // TrackMiniBar is not running, so the tracking state and the active flag are set by hand.
    // UpdateOpacity can then be called directly, without messages.
    pMini->SetTrackingMode(FALSE, TRUE, FALSE);
    pMini->m_bActive = TRUE;
    CRect rc;
    pMini->GetWindowRect(&rc);
    return rc;
  }

  // Asks Windows for the alpha the window really carries, to be compared with the opacity the bar
  // reports. It stays 0 if the call fails.
  BYTE Alpha() const {
    BYTE nAlpha = 0;
    ::GetLayeredWindowAttributes(pMini->GetSafeHwnd(), nullptr, &nAlpha, nullptr);
    return nAlpha;
  }

  CCommandBarsTestBed bed;
  CTestMiniToolBar* pMini = nullptr;
};

TEST_F(MiniToolBarTest, ShownWithItsBottomEdgeAtThePoint) {
  CRect rc = ShowBar();
  // The bottom of a rectangle is exclusive, so the bar's last row of pixels is 299 and the point
  // itself lies just below it.
  EXPECT_EQ(rc.bottom, 300);
  EXPECT_EQ(rc.left, 300);
  EXPECT_TRUE(pMini->GetExStyle() & WS_EX_LAYERED);
}

// The expected values drop by 14 per pixel: 227 at 1 pixel and 227 - 15 * 14 = 17 at 16 pixels,
// then 0 at 17. In the corner case the 5 pixels to the left add nothing to the 16 below. Between
// 17 and 110 pixels the bar is invisible but alive, so a returning cursor can bring it back.
TEST_F(MiniToolBarTest, NeverOpaqueFadesWithinSeventeenPixelsAndDiesPast110) {
  CRect rc = ShowBar();
  struct Case {
    POINT pt;
    int nOpacity;
    BOOL bAlive;
  } cases[] = {
      {{rc.right + 1, rc.top + 2}, 227, TRUE},   {{rc.right + 16, rc.top + 2}, 17, TRUE},
      {{rc.right + 17, rc.top + 2}, 0, TRUE},    {{rc.left + 2, rc.top - 16}, 17, TRUE},
      {{rc.left - 5, rc.bottom + 16}, 17, TRUE}, {{rc.right + 110, rc.top}, 0, TRUE},
      {{rc.right + 111, rc.top}, 0, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pt.x - rc.right << "," << c.pt.y - rc.top);
    // Both flags carry over between updates, so they are reset to keep a case from depending on
    // the one before it.
    pMini->m_bOpaque = FALSE;
    pMini->m_bActive = TRUE;
    g_ptCursor = c.pt;
    pMini->UpdateOpacity();
    EXPECT_EQ(pMini->GetOpacity(), c.nOpacity);
    EXPECT_EQ(Alpha(), c.nOpacity);
    EXPECT_EQ(pMini->IsAlive(), c.bAlive);
    EXPECT_FALSE(pMini->m_bOpaque);
  }
}

TEST_F(MiniToolBarTest, OnceOpaqueFadesWithinNinetyPixelsAndDiesPast180) {
  CRect rc = ShowBar();
  // One update with the cursor inside sets m_bOpaque, which the cases below never clear. That is
  // what selects the wider limits of 90 and 180 pixels.
  g_ptCursor = rc.CenterPoint();
  pMini->UpdateOpacity();
  EXPECT_EQ(pMini->GetOpacity(), 255);
  EXPECT_TRUE(pMini->m_bOpaque);
  struct Case {
    // The distance in pixels below the bottom edge. At 89 the opacity is 255 * 1 / 90 = 2.8,
    // rounded to 3.
    int d;
    int nOpacity;
    BOOL bAlive;
  } cases[] = {// 255 * 45 / 90 is 127.5, which MulDiv rounds up.
               {45, 128, TRUE}, {89, 3, TRUE}, {90, 0, TRUE}, {180, 0, TRUE}, {181, 0, FALSE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    pMini->m_bActive = TRUE;
    g_ptCursor = {rc.left + 2, rc.bottom + c.d};
    pMini->UpdateOpacity();
    EXPECT_EQ(pMini->GetOpacity(), c.nOpacity);
    EXPECT_EQ(pMini->IsAlive(), c.bAlive);
  }
}

TEST_F(MiniToolBarTest, ASelectedControlKeepsTheBarOpaqueAndAlive) {
  CRect rc = ShowBar();
  ASSERT_TRUE(pMini->SetSelected(1, xtpSelectByKeyboard));
  // At 150 pixels a bar that was never opaque would be past its limit of 110 and would end, so the
  // selected control alone keeps it here.
  g_ptCursor = {rc.right + 150, rc.top};
  pMini->UpdateOpacity();
  EXPECT_EQ(pMini->GetOpacity(), 255);
  EXPECT_TRUE(pMini->IsAlive());
}

TEST_F(MiniToolBarTest, WithoutLayeredWindowsShownAboveTwentyAndShadowsFollow) {
  CXTPShadowManager* pShadows = bed.pCommandBars->GetPaintManager()->GetShadowManager();
  ASSERT_NE(pShadows, nullptr);
  const int nOptions = pShadows->GetShadowOptions();
  pShadows->SetShadowOptions(CXTPShadowManager::xtpShadowAlways);
  // Without these two functions the bar cannot blend and can only show or hide itself. They are
  // cleared before ShowBar because the window's extended style is checked as it was created.
  pMini->m_pfnSetLayeredWindowAttributes = nullptr;
  pMini->m_pfnUpdateLayeredWindow = nullptr;
  CRect rc = ShowBar();
  // The option is needed only while the bar is shown. It is put back before the next ASSERT, which
  // would leave the test at once on failure.
  pShadows->SetShadowOptions(nOptions);
  std::vector<HWND> shadows;
  for (POSITION pos = pShadows->GetShadows()->GetHeadPosition(); pos;) {
    CXTPShadowManager::CShadowWnd* pShadow = pShadows->GetShadows()->GetNext(pos);
    // The manager's list can hold shadows of other windows, so only those owned by this bar and
    // having a window are taken.
    if (pShadow->m_pShadowOwner == pMini && pShadow->GetSafeHwnd()) shadows.push_back(pShadow->GetSafeHwnd());
  }
  ASSERT_FALSE(shadows.empty());
  EXPECT_FALSE(pMini->GetExStyle() & WS_EX_LAYERED);

  // The order makes the visibility change at each step after the first: hidden at 20, shown at 21,
  // hidden at 0, shown at 255.
  for (int nOpacity : {20, 21, 0, 255}) {
    SCOPED_TRACE(nOpacity);
    pMini->SetOpacity(nOpacity);
    EXPECT_EQ(pMini->IsWindowVisible(), nOpacity > 20);
    for (HWND hShadow : shadows) EXPECT_EQ(::IsWindowVisible(hShadow) != 0, nOpacity > 20);
  }

  // Through the cursor: once opaque, 83 pixels give 20 and 82 give 23.
  g_ptCursor = rc.CenterPoint();
  pMini->UpdateOpacity();
  // 255 * 7 / 90 is 19.8 and rounds to 20, which still hides the bar. One pixel nearer, 255 * 8 /
  // 90 is 22.7 and rounds to 23, which shows it.
  g_ptCursor = {rc.left + 1, rc.bottom + 83};
  pMini->UpdateOpacity();
  EXPECT_EQ(pMini->GetOpacity(), 20);
  EXPECT_FALSE(pMini->IsWindowVisible());
  g_ptCursor = {rc.left + 1, rc.bottom + 82};
  pMini->UpdateOpacity();
  EXPECT_EQ(pMini->GetOpacity(), 23);
  EXPECT_TRUE(pMini->IsWindowVisible());
}

TEST_F(MiniToolBarTest, LayeredShadowsTakeTheBarsOpacity) {
  CXTPShadowManager* pShadows = bed.pCommandBars->GetPaintManager()->GetShadowManager();
  ASSERT_NE(pShadows, nullptr);
  const int nOptions = pShadows->GetShadowOptions();
  pShadows->SetShadowOptions(CXTPShadowManager::xtpShadowAlways);
  CRect rc = ShowBar();
  pShadows->SetShadowOptions(nOptions);
  std::vector<HWND> shadows;
  for (POSITION pos = pShadows->GetShadows()->GetHeadPosition(); pos;) {
    CXTPShadowManager::CShadowWnd* pShadow = pShadows->GetShadows()->GetNext(pos);
    if (pShadow->m_pShadowOwner == pMini && pShadow->GetSafeHwnd()) shadows.push_back(pShadow->GetSafeHwnd());
  }
  ASSERT_FALSE(shadows.empty());
  // Replaced only after ShowBar, so the calls made while the bar was first shown are not recorded.
  // The function that sets the bar's own alpha stays real, and Alpha() can still read the result.
  pMini->m_pfnUpdateLayeredWindow = MiniBarRecordBlend;

  // Never opaque yet: 16 pixels to the right give 17.
  g_shadowBlends.clear();
  pMini->m_bActive = TRUE;
  g_ptCursor = {rc.right + 16, rc.top + 2};
  pMini->UpdateOpacity();
  ASSERT_EQ(pMini->GetOpacity(), 17);
  // One blend is expected per shadow, in the order of the manager's list; the loop below pairs
  // them by index.
  ASSERT_EQ(g_shadowBlends.size(), shadows.size());
  for (size_t i = 0; i < shadows.size(); ++i) {
    EXPECT_EQ(g_shadowBlends[i].hWnd, shadows[i]);
    EXPECT_EQ(g_shadowBlends[i].nAlpha, 17);
    EXPECT_EQ(g_shadowBlends[i].dwFlags, static_cast<DWORD>(ULW_ALPHA));
  }
  EXPECT_EQ(Alpha(), 17);

  // An unchanged opacity asks nothing again.
  g_shadowBlends.clear();
  pMini->UpdateOpacity();
  EXPECT_TRUE(g_shadowBlends.empty());

  g_ptCursor = rc.CenterPoint();
  pMini->UpdateOpacity();
  ASSERT_EQ(g_shadowBlends.size(), shadows.size());
  for (const auto& blend : g_shadowBlends) EXPECT_EQ(blend.nAlpha, 255);
}

TEST_F(MiniToolBarTest, CursorInsideTheBarOrAPopupOpenedFromIt) {
  auto* pPopup = static_cast<CXTPControlPopup*>(pMini->GetControls()->Add(xtpControlPopup, 0));
  pPopup->SetCaption(L"More");
  CXTPPopupBar* pPopupBar = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
  pPopup->SetCommandBar(pPopupBar);
  // Drops the reference from CreatePopupBar. The test goes on using the popup bar, relying on the
  // control to keep it alive.
  pPopupBar->InternalRelease();
  bed.site.AddCommandHandler(600);
  pPopupBar->GetControls()->Add(xtpControlButton, 600)->SetCaption(L"Item");
  CRect rc = ShowBar();

  g_ptCursor = rc.CenterPoint();
  EXPECT_TRUE(pMini->IsCursorInside());
  g_ptCursor = {rc.right + 5, rc.top};
  EXPECT_FALSE(pMini->IsCursorInside());

  ASSERT_TRUE(pMini->SetOpenPopup(pPopup->GetIndex()));
  ASSERT_NE(pPopupBar->GetSafeHwnd(), nullptr);
  CRect rcPopup;
  pPopupBar->GetWindowRect(&rcPopup);
  // If the popup's centre also lay over the bar, the next check would pass without the popup being
  // looked at.
  ASSERT_FALSE(rc.PtInRect(rcPopup.CenterPoint()));
  g_ptCursor = rcPopup.CenterPoint();
  EXPECT_TRUE(pMini->IsCursorInside());
  // An open popup of the bar keeps it opaque wherever the cursor is.
  g_ptCursor = {rc.right + 150, rc.top};
  pMini->UpdateOpacity();
  EXPECT_EQ(pMini->GetOpacity(), 255);
  pMini->SetOpenPopup(-1);
}

// Each message posted to the site (with the cursor inside the bar), then
// WM_CLOSE: the loop ends at the first message that closes the bar and
// leaves it in the queue.
TEST_F(MiniToolBarTest, LoopEndsAtTheMessagesThatCloseIt) {
  struct Case {
    const char* name;
    UINT message;
    BOOL bCursorOutside;
    BOOL bCloses;
  } cases[] = {
      {"key down", WM_KEYDOWN, FALSE, TRUE},
      {"character", WM_CHAR, FALSE, TRUE},
      {"system key", WM_SYSKEYDOWN, FALSE, TRUE},
      {"wheel", WM_MOUSEWHEEL, FALSE, TRUE},
      {"system command", WM_SYSCOMMAND, FALSE, TRUE},
      {"activation", WM_ACTIVATE, FALSE, TRUE},
      {"capture lost", WM_CAPTURECHANGED, FALSE, TRUE},
      {"click outside", WM_LBUTTONDOWN, TRUE, TRUE},
      {"right click outside", WM_RBUTTONDOWN, TRUE, TRUE},
      {"non-client click outside", WM_NCLBUTTONDOWN, TRUE, TRUE},
      {"click inside", WM_LBUTTONDOWN, FALSE, FALSE},
      {"other message", WM_NULL, FALSE, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrainQueue();
    g_ptCursor = {300 + 10, 300 - 8};  // inside the bar that opens upwards at (300, 300)
    HWND hSite = bed.site.GetSafeHwnd();
    // The cursor moves only inside the step, so the bar opens with the cursor over it in each
    // case. Both messages are posted together, so WM_CLOSE is already waiting behind the tested
    // one.
    TickScript script({[&] {
      if (c.bCursorOutside) g_ptCursor = {900, 700};
      ::PostMessageW(hSite, c.message, 0, 0);
      ::PostMessageW(hSite, WM_CLOSE, 0, 0);
    }});
    ASSERT_TRUE(pMini->TrackMiniBar(0, 300, 300));
    EXPECT_EQ(script.Done(), 1u);
    EXPECT_FALSE(pMini->IsAlive());
    EXPECT_EQ(pMini->GetSafeHwnd(), nullptr);
    std::vector<MSG> left = DrainQueue();
    ASSERT_FALSE(left.empty());
    // A closing message must still be first in the queue, not consumed. When the message does not
    // close the bar, the loop has taken it, and WM_CLOSE is the first one left.
    EXPECT_EQ(left[0].message, c.bCloses ? c.message : WM_CLOSE);
  }
  // The WM_CLOSE messages were drained without being dispatched, so the site must still have its
  // window.
  EXPECT_TRUE(::IsWindow(bed.site.GetSafeHwnd()));
}

TEST_F(MiniToolBarTest, RightAlignedByFlagOrByTheSitesStyle) {
  struct Case {
    UINT nFlags;
    DWORD dwSiteExStyle;
    BOOL bRightAligned;
  } cases[] = {{0, 0, FALSE},
               {TPM_RIGHTALIGN, 0, TRUE},
               {0, WS_EX_RIGHT, TRUE},
               {TPM_RIGHTBUTTON, WS_EX_LAYOUTRTL, TRUE}};
  HWND hSite = bed.site.GetSafeHwnd();
  const LONG lExStyle = ::GetWindowLongW(hSite, GWL_EXSTYLE);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nFlags << "," << c.dwSiteExStyle);
    DrainQueue();
    ::SetWindowLongW(hSite, GWL_EXSTYLE, lExStyle | static_cast<LONG>(c.dwSiteExStyle));
    CRect rc;
    BOOL bRightButton = FALSE;
    TickScript script({[&] {
      // The window is destroyed by the time TrackMiniBar returns, so its rectangle and the button
      // flag are read while the loop runs.
      pMini->GetWindowRect(&rc);
      bRightButton = pMini->m_bRightButtonTracking;
      ::PostMessageW(hSite, WM_KEYDOWN, 'B', 0);
    }});
    // This x is the left edge of a left-aligned bar and the column just past a right-aligned one,
    // so the cursor is near enough in both cases not to end the bar.
    g_ptCursor = {400, 290};
    ASSERT_TRUE(pMini->TrackMiniBar(c.nFlags, 400, 300));
    EXPECT_EQ(script.Done(), 1u);
    EXPECT_EQ(rc.bottom, 300);
    EXPECT_EQ(c.bRightAligned ? rc.right : rc.left, 400);
    EXPECT_EQ(bRightButton, (c.nFlags & TPM_RIGHTBUTTON) != 0);
  }
  ::SetWindowLongW(hSite, GWL_EXSTYLE, lExStyle);
}

TEST_F(MiniToolBarTest, MovingAwayEndsTheLoop) {
  g_ptCursor = {310, 292};
  TickScript script({[&] {
    // Changing the fake position produces no input, so the step posts the move a real pointer
    // would cause. The 400 pixels take the cursor well past the bar's life limits.
    g_ptCursor = {310 + 400, 292};
    ::PostMessageW(bed.site.GetSafeHwnd(), WM_MOUSEMOVE, 0, 0);
  }});
  ASSERT_TRUE(pMini->TrackMiniBar(0, 300, 300));
  EXPECT_EQ(script.Done(), 1u);
}

WNDPROC g_pfnEditProc = nullptr;
int g_nEditChars = 0;
// Counts the characters that really reach the edit and passes each message on, so the control
// behaves as usual.
LRESULT CALLBACK MiniBarCountingEdit(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CHAR) ++g_nEditChars;
  return ::CallWindowProcW(g_pfnEditProc, hWnd, message, wParam, lParam);
}

TEST_F(MiniToolBarTest, TypingIntoItsOwnEditKeepsTheBarOnlyWithTheKeepFlag) {
  for (BOOL bKeep : {TRUE, FALSE}) {
    SCOPED_TRACE(bKeep);
    DrainQueue();
    g_nEditChars = 0;
    pMini->m_bKeepForEditControls = bKeep;
    // The edit needs a parent window before the loop starts, so the bar is created early.
    // TrackMiniBar destroys that window together with the edit, which is why each round makes both
    // again.
    ASSERT_TRUE(pMini->Create());
    HWND hEdit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 2, 2, 40, 18,
                                   pMini->GetSafeHwnd(), nullptr, nullptr, nullptr);
    ASSERT_NE(hEdit, nullptr);
    g_pfnEditProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hEdit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MiniBarCountingEdit)));
    g_ptCursor = {310, 292};
    TickScript script({[&] {
      ::PostMessageW(hEdit, WM_CHAR, L'a', 0);
      ::PostMessageW(bed.site.GetSafeHwnd(), WM_KEYDOWN, 'B', 0);
    }});
    ASSERT_TRUE(pMini->TrackMiniBar(0, 300, 300));
    // With the flag the character is dispatched to the edit, and the key sent to the site then
    // ends the loop. Without it the character itself ends the loop and stays undispatched, so the
    // count is 0.
    EXPECT_EQ(g_nEditChars, bKeep ? 1 : 0);
  }
}

TEST_F(MiniToolBarTest, QuitEndsTheLoopAndReachesTheCallersLoop) {
  g_ptCursor = {310, 292};
  ::PostQuitMessage(7);
  ASSERT_TRUE(pMini->TrackMiniBar(0, 300, 300));
  EXPECT_EQ(pMini->GetSafeHwnd(), nullptr);
  MSG msg;
  // GetMessage returns 0 only for WM_QUIT, so the bar's loop must have posted the quit again with
  // its exit code. If the loop had swallowed it, this call would wait.
  ASSERT_EQ(::GetMessageW(&msg, nullptr, 0, 0), 0);
  EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(MiniToolBarTest, AMessageTakenAfterTheBarEndedIsPostedBack) {
  g_ptCursor = {310, 292};
  HWND hSite = bed.site.GetSafeHwnd();
  // An unusual position marks this move, so it can be told from moves that Windows itself puts in
  // the queue.
  const LPARAM lMove = MAKELPARAM(7, 9);
  TickScript script({[&] {
                       g_hDeactivateSite = hSite;
                       // The bar asks for the cursor while it looks at the posted move, which
                       // starts the sending thread. Its GetMessage then delivers the deactivation
                       // first, which ends the bar, and still hands over the move, now meant for
                       // nobody in the loop.
                       XTPCommandBarsSystemCalls().pfnGetCursorPos = MiniBarCursorThatDeactivates;
                       ::PostMessageW(hSite, WM_MOUSEMOVE, 0, lMove);
                     },
                     // Only reached when the bar lives on.
                     [&] { ::PostMessageW(hSite, WM_SYSCOMMAND, 0, 0); }});
  ASSERT_TRUE(pMini->TrackMiniBar(0, 300, 300));
  XTPCommandBarsSystemCalls().pfnGetCursorPos = MiniBarFakeCursor;
  g_hDeactivateSite = nullptr;
  ASSERT_NE(g_hDeactivateThread, nullptr);
  // The wait succeeds only if the send has returned, so the deactivation was handled and no thread
  // is left behind for the next test.
  EXPECT_EQ(::WaitForSingleObject(g_hDeactivateThread, 2000), WAIT_OBJECT_0);
  ::CloseHandle(g_hDeactivateThread);
  g_hDeactivateThread = nullptr;
  EXPECT_EQ(script.Done(), 1u);
  int nMoves = 0;
  for (const MSG& msg : DrainQueue())
    if (msg.hwnd == hSite && msg.message == WM_MOUSEMOVE && msg.lParam == lMove) ++nMoves;
  // 0 would mean the loop dropped the move, and 2 that it was put back twice.
  EXPECT_EQ(nMoves, 1);
}

TEST_F(MiniToolBarTest, DisablingOrDeactivatingTheSiteEndsTheBar) {
  for (UINT message : {static_cast<UINT>(WM_ENABLE), static_cast<UINT>(WM_ACTIVATEAPP)}) {
    SCOPED_TRACE(message);
    DrainQueue();
    g_ptCursor = {310, 292};
    HWND hSite = bed.site.GetSafeHwnd();
    // Starts as TRUE so that a step that never ran fails the test. SendMessage returns after the
    // site has handled the message, so the bar must be hidden by the next line, not at some later
    // message.
    BOOL bVisibleAfter = TRUE;
    TickScript script({[&] {
                         ::SendMessageW(hSite, message, message == WM_ENABLE ? TRUE : FALSE, 0);
                         bVisibleAfter = pMini->IsWindowVisible();
                       },
                       // Only reached when the bar lives on.
                       [&] { ::PostMessageW(hSite, WM_KEYDOWN, 'B', 0); }});
    ASSERT_TRUE(pMini->TrackMiniBar(0, 300, 300));
    EXPECT_FALSE(bVisibleAfter);
    EXPECT_EQ(script.Done(), 1u);
  }
}

TEST_F(MiniToolBarTest, SpecialKeysDoNothingWhileAContextMenuIsLinked) {
  ShowBar();
  CXTPPopupBar* pMenu = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
  ASSERT_TRUE(pMini->SetSelected(0, xtpSelectKeyboardNext));
  pMini->m_pContextMenu = pMenu;
  // The same key is tried with and without the link, from the same selected control, so the link
  // alone accounts for the difference.
  EXPECT_FALSE(pMini->ProcessSpecialKey(xtpKeyNext));
  EXPECT_EQ(pMini->GetSelected(), 0);
  // The link is cleared before the menu is released below, so the bar is not left pointing at it.
  pMini->m_pContextMenu = nullptr;
  EXPECT_TRUE(pMini->ProcessSpecialKey(xtpKeyNext));
  EXPECT_EQ(pMini->GetSelected(), 1);
  pMenu->InternalRelease();
}

TEST_F(MiniToolBarTest, ToolTipsOnlyWithTheOption) {
  ShowBar();
  // The control under the point answers with its id, as on any toolbar.
  CXTPControl* pControl = pMini->GetControls()->HitTest(CPoint(5, 5));
  ASSERT_NE(pControl, nullptr);
  TOOLINFO ti = {};
  ti.cbSize = sizeof(ti);
  // -1 is MFC's answer for a point without a tool. The same point gives the control's id once the
  // option is on.
  EXPECT_EQ(pMini->OnToolHitTest(CPoint(5, 5), &ti), -1);
  bed.pCommandBars->GetOptions()->bShowMiniToolbarTips = TRUE;
  EXPECT_EQ(pMini->OnToolHitTest(CPoint(5, 5), &ti), pControl->GetID());
  // The hit test fills in a text that the caller has to free.
  CXTPToolTipContext::FreeToolText(ti.lpszText);
  bed.pCommandBars->GetOptions()->bShowMiniToolbarTips = FALSE;
}

TEST_F(MiniToolBarTest, RegisteredByName) {
  CRuntimeClass* pClass = CRuntimeClass::FromName("CXTPMiniToolBar");
  ASSERT_NE(pClass, nullptr);
  EXPECT_EQ(pClass->m_wSchema, 0x80000027u);
  CObject* pObject = pClass->CreateObject();
  ASSERT_NE(pObject, nullptr);
  EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CXTPPopupToolBar)));
  auto* pBar = static_cast<CXTPMiniToolBar*>(pObject);
  EXPECT_EQ(pBar->GetType(), xtpBarTypeNormal);
  EXPECT_EQ(pBar->m_rcBorders, CRect(2, 2, 2, 2));
  // A bar that has never been shown is not alive and has opacity 0.
  EXPECT_FALSE(pBar->IsAlive());
  EXPECT_EQ(pBar->GetOpacity(), 0);
  pBar->InternalRelease();
}

// --- With a context menu ---------------------------------------------------------------------

class MiniToolBarContextMenuTest : public MiniToolBarTest {
 protected:
  void SetUp() override {
    // The base comes first because it installs the fake cursor; TearDown runs the other way round
    // and releases the menu before the bar. The items carry ids 700 to 703.
    MiniToolBarTest::SetUp();
    pPopup = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
    for (int i = 0; i < 4; ++i) {
      bed.site.AddCommandHandler(700 + i);
      pPopup->GetControls()->Add(xtpControlButton, 700 + i)->SetCaption(L"Item");
    }
  }
  void TearDown() override {
    pPopup->InternalRelease();
    MiniToolBarTest::TearDown();
  }
  CRect WorkArea() const {
    CRect rcWork, rcMonitor;
    // The tests place the menu relative to this area, since a taskbar at the top or left moves its
    // origin away from (0, 0).
    pPopup->GetMonitorAreas(CPoint(300, 300), CRect(0, 0, 0, 0), rcWork, rcMonitor);
    return rcWork;
  }

  CXTPPopupBar* pPopup = nullptr;
};

TEST_F(MiniToolBarContextMenuTest, ResultsChosenOrDismissed) {
  struct Case {
    UINT nFlags;
    // With TPM_RETURNCMD the call returns the chosen id, or 0 when dismissed, and the site gets no
    // command. Without it the result is 1 either way, and a chosen item reaches the site as one
    // WM_COMMAND.
    BOOL bChoose;
    int nResult;
  } cases[] = {{TPM_RETURNCMD, TRUE, 702}, {TPM_RETURNCMD, FALSE, 0}, {0, TRUE, 1}, {0, FALSE, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nFlags << "," << c.bChoose);
    DrainQueue();
    bed.site.Clear();
    g_ptCursor = {310, 310};
    BOOL bLinkedWhileOpen = FALSE;
    TickScript script({[&] {
      // Read while the menu is open, because the link must be null again once the call has
      // returned.
      bLinkedWhileOpen = pMini->m_pContextMenu == pPopup && pPopup->IsTrackingMode();
      if (c.bChoose) {
        pPopup->GetControl(2)->OnExecute();
      } else {
        g_ptCursor = {900, 20};
        ::PostMessageW(bed.site.GetSafeHwnd(), WM_LBUTTONDOWN, 0, 0);
      }
    }});
    EXPECT_EQ(pMini->TrackPopupMenu(pPopup, c.nFlags, 300, 300), c.nResult);
    EXPECT_TRUE(bLinkedWhileOpen);
    EXPECT_FALSE(pPopup->IsTrackingMode());
    EXPECT_EQ(pPopup->GetSafeHwnd(), nullptr);
    EXPECT_EQ(pMini->GetSafeHwnd(), nullptr);
    EXPECT_EQ(pMini->m_pContextMenu, nullptr);
    EXPECT_EQ(bed.site.Count(WM_COMMAND), c.bChoose && !(c.nFlags & TPM_RETURNCMD) ? 1 : 0);
  }
}

TEST_F(MiniToolBarContextMenuTest, AboveTheMenuOrBelowItNearTheTop) {
  const CRect rcWork = WorkArea();
  struct Case {
    const char* name;
    CPoint pt;
    BOOL bAbove;
  } cases[] = {{"room above", CPoint(300, rcWork.top + 300), TRUE},
               {"near the top", CPoint(300, rcWork.top + 5), FALSE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrainQueue();
    g_ptCursor = {900, 20};
    CRect rcBar, rcMenu;
    TickScript script({[&] {
      pMini->GetWindowRect(&rcBar);
      pPopup->GetWindowRect(&rcMenu);
      ::PostMessageW(bed.site.GetSafeHwnd(), WM_LBUTTONDOWN, 0, 0);
    }});
    EXPECT_EQ(pMini->TrackPopupMenu(pPopup, TPM_RETURNCMD, c.pt.x, c.pt.y), 0);
    EXPECT_EQ(rcMenu.top, c.pt.y);
    EXPECT_EQ(rcMenu.left, c.pt.x);
    EXPECT_EQ(rcBar.left, c.pt.x);
    // The narrower bar takes the menu's width while they are shown together.
    EXPECT_EQ(rcBar.Width(), rcMenu.Width());
    // The shared width is a minimum set for the time of the call; if it stayed, the bar would keep
    // the menu's width when shown alone.
    EXPECT_EQ(pMini->m_nMinWidth, 0);
    if (c.bAbove)
      EXPECT_EQ(rcBar.bottom, rcMenu.top - 15);
    else
      EXPECT_EQ(rcBar.top, rcMenu.bottom + 15);
  }
}

TEST_F(MiniToolBarContextMenuTest, TheNarrowerMenuTakesTheWiderBarsWidth) {
  for (int i = 0; i < 4; ++i) {
    CXTPControl* pButton = pMini->GetControls()->Add(xtpControlButton, 520 + i);
    pButton->SetCaption(L"A wide caption");
    pButton->SetStyle(xtpButtonCaption);
  }
  const CRect rcWork = WorkArea();
  // The point is near the left edge, which leaves room on the right for the wide bar.
  const CPoint pt(rcWork.left + 40, rcWork.top + 300);
  DrainQueue();
  g_ptCursor = {900, 20};
  CRect rcBar, rcMenu;
  TickScript script({[&] {
    pMini->GetWindowRect(&rcBar);
    pPopup->GetWindowRect(&rcMenu);
    ::PostMessageW(bed.site.GetSafeHwnd(), WM_LBUTTONDOWN, 0, 0);
  }});
  EXPECT_EQ(pMini->TrackPopupMenu(pPopup, TPM_RETURNCMD, pt.x, pt.y), 0);
  // Makes sure the captions really produced a wide bar, so that the equal widths below come from
  // the menu growing.
  ASSERT_GT(rcBar.Width(), 200);
  EXPECT_EQ(rcMenu.Width(), rcBar.Width());
  EXPECT_EQ(rcMenu.top, pt.y);
  EXPECT_EQ(rcBar.bottom, rcMenu.top - 15);
  // Afterwards the menu lays out at its own width again.
  EXPECT_EQ(pPopup->m_nMinPopupWidth, 0);
  // The menu's window went away with the call, so it is created again to measure its own layout.
  ASSERT_TRUE(pPopup->Create());
  EXPECT_LT(pPopup->CalcDynamicLayout(0, 0).cx, rcBar.Width());
}

TEST_F(MiniToolBarContextMenuTest, AClickOnTheBarClosesTheMenuAndKeepsThePlainBar) {
  g_ptCursor = {900, 20};
  CRect rcBar;
  // Both start at the value the test does not expect, so a second step that never ran would fail
  // the checks.
  BOOL bAliveAfterClick = FALSE, bMenuOpenAfterClick = TRUE;
  HWND hSite = bed.site.GetSafeHwnd();
  TickScript script({[&] {
                       pMini->GetWindowRect(&rcBar);
                       g_ptCursor = rcBar.CenterPoint();
                       ::PostMessageW(hSite, WM_LBUTTONDOWN, 0, 0);
                     },
                     [&] {
                       // The menu has closed after the click, but the call has not returned: the
                       // bar goes on in its own loop until the key posted below ends it.
                       bAliveAfterClick = pMini->IsAlive();
                       bMenuOpenAfterClick = pPopup->IsTrackingMode();
                       ::PostMessageW(hSite, WM_KEYDOWN, 'B', 0);
                     }});
  // Clicking the bar chooses nothing from the menu, so the result is 0 as for a dismissed menu.
  EXPECT_EQ(pMini->TrackPopupMenu(pPopup, TPM_RETURNCMD, 300, 300), 0);
  EXPECT_EQ(script.Done(), 2u);
  EXPECT_TRUE(bAliveAfterClick);
  EXPECT_FALSE(bMenuOpenAfterClick);
}

}  // namespace
