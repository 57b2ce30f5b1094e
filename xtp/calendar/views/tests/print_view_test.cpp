// The calendar print view as a window: its children and their layout with
// the caption bar and a host's scroll bar, replacing the calendar it
// hosts, the edit commands forwarded to the focused window, and page
// setup keeping no replaced printer handles.
#include <gtest/gtest.h>

#include <windows.h>

#include "mfc/win/CommandIds.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarTheme.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarControlView.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPNotifyConnection.h"
#include "zel/testing/ModalDialogDriver.h"

namespace {

// Drives a print view window of 600 by 400 under a hidden parent and judges it by what can be
// observed from outside: child rectangles in client coordinates, window styles, the update region
// and flags set by destructors. A test builds the fixture, reaches the calendar and caption bar
// through the view, changes something by a direct call or a sent command, and reads the result
// back. Ownership matters throughout: destroying the view's window deletes the view, and with it a
// calendar it owns. Scroll bars and edits belong to the test and are declared after the fixture,
// so they go first.
class ThemeCountingView : public CXTPCalendarControlView {
 public:
  void OnCalendarThemeChanged() override {
    // Counted and then passed on, so the view still does its own work on a theme change.
    ++m_nThemeChanges;
    CXTPCalendarControlView::OnCalendarThemeChanged();
  }
  int m_nThemeChanges = 0;
};

// Reports its own destruction through the caller's flag, which tells a deleted calendar from one
// that merely lost its window. The flag must outlive the calendar, so tests declare it first.
class TrackedCalendar : public CXTPCalendarControl {
 public:
  explicit TrackedCalendar(bool* pbDeleted) : m_pbDeleted(pbDeleted) {}
  ~TrackedCalendar() override { *m_pbDeleted = true; }
  bool* m_pbDeleted;
};

// The view as the pane of a hidden parent; the window deletes the view.
class ViewFixture {
 public:
  // The view is allocated on the heap because its window deletes it. The size given here is the
  // one the expected rectangles are worked out from.
  ViewFixture() {
    m_pView = new ThemeCountingView;
    m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &m_parent,
                    AFX_IDW_PANE_FIRST);
  }
  ~ViewFixture() {
    // A delete after this would be a second one. The destructor body runs before the members go,
    // so the parent and the clock still exist while the view is torn down.
    if (m_pView->GetSafeHwnd()) m_pView->DestroyWindow();
  }
  ThemeCountingView& view() { return *m_pView; }
  // A child's rectangle in the view's client coordinates.
  CRect RectOf(CWnd* pChild) {
    CRect rc;
    pChild->GetWindowRect(&rc);
    // Window rectangles come in screen coordinates; converting them lets tests compare with plain
    // layout numbers wherever the parent stands.
    m_pView->ScreenToClient(&rc);
    return rc;
  }
  // With a null rectangle and no erasing, the call just answers whether something waits to be
  // painted and leaves the region as it was.
  bool HasUpdate() { return ::GetUpdateRect(m_pView->GetSafeHwnd(), nullptr, FALSE) != FALSE; }

  calendar_testing::ClockScope m_clock;
  calendar_testing::HiddenParent m_parent;
  ThemeCountingView* m_pView;
};

TEST(CalendarPrintView, TheCaptionBarGoesAboveTheCalendarAndTellsItsHeight) {
  ViewFixture f;
  CXTPCalendarControl* pCalendar = f.view().GetCalendarCtrl();
  CXTPCalendarCaptionBarControl* pBar = f.view().GetCaptionBarCtrl();
  ASSERT_TRUE(pCalendar->GetSafeHwnd());
  ASSERT_TRUE(pBar->GetSafeHwnd());
  EXPECT_EQ(pCalendar->GetDlgCtrlID(), 100);
  EXPECT_EQ(pBar->GetDlgCtrlID(), 101);
  EXPECT_FALSE(pBar->GetStyle() & WS_VISIBLE);
  EXPECT_EQ(f.RectOf(pCalendar), CRect(0, 0, 600, 400));

  // Asked of the bar instead of written as a number. A height of zero would let the rectangles
  // below match without a bar taking space, hence the assertion.
  const int nHeight = pBar->CalcMinRect().Height();
  ASSERT_GT(nHeight, 0);
  f.view().ShowCaptionBar(TRUE);
  EXPECT_TRUE(pBar->GetStyle() & WS_VISIBLE);
  EXPECT_EQ(f.RectOf(pBar), CRect(0, 0, 600, nHeight));
  // The bar takes its height from the top and the bottom edge stays: a bar of 30 would leave the
  // calendar 30 to 400.
  EXPECT_EQ(f.RectOf(pCalendar), CRect(0, nHeight, 600, 400));
  EXPECT_EQ(pCalendar->m_nCaptionBarHeight, nHeight);
  EXPECT_EQ(pBar->GetTheme()->GetCalendarControl(), pCalendar);

  // The same value again changes nothing and does not repaint (a window
  // keeps an update region only while it is shown).
  f.m_parent.SetWindowPos(nullptr, 0, 0, 0, 0,
                          SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // Empties the region left by showing the windows, so what is found next can come from the
  // repeated call alone.
  f.view().ValidateRect(nullptr);
  f.view().ShowCaptionBar(TRUE);
  EXPECT_FALSE(f.HasUpdate());

  f.view().ShowCaptionBar(FALSE);
  EXPECT_FALSE(pBar->GetStyle() & WS_VISIBLE);
  EXPECT_EQ(f.RectOf(pCalendar), CRect(0, 0, 600, 400));
  EXPECT_EQ(pCalendar->m_nCaptionBarHeight, 0);
  EXPECT_EQ(pBar->GetTheme()->GetCalendarControl(), nullptr);
  EXPECT_TRUE(f.HasUpdate());
}

TEST(CalendarPrintView, TheCaptionBarsLayoutChangeMovesTheCalendar) {
  ViewFixture f;
  CXTPCalendarCaptionBarControl* pBar = f.view().GetCaptionBarCtrl();
  f.view().ShowCaptionBar(TRUE);
  const BOOL bOneRow = pBar->GetTheme()->m_bOneRow;
  // Flips whatever the theme starts with, so the layout really changes. The test asks for no
  // layout itself; the bar's change has to bring it about.
  pBar->SetOneRowLayout(!bOneRow);
  const int nHeight = pBar->CalcMinRect().Height();
  EXPECT_EQ(f.RectOf(pBar).Height(), nHeight);
  EXPECT_EQ(f.RectOf(f.view().GetCalendarCtrl()).top, nHeight);
}

TEST(CalendarPrintView, TheCalendarShowsAndHidesItsPrintViewsCaptionBar) {
  ViewFixture f;
  EXPECT_TRUE(CXTPCalendarControlView::ShowCaptionBarOfParent(&f.view(), TRUE));
  EXPECT_TRUE(f.view().IsShowCaptionBar());
  // The hidden parent is a window but not a print view: the answer is FALSE, and the view's bar
  // stays as it was.
  EXPECT_FALSE(CXTPCalendarControlView::ShowCaptionBarOfParent(&f.m_parent, FALSE));
  EXPECT_TRUE(f.view().IsShowCaptionBar());
  EXPECT_EQ(CXTPCalendarControlView::CaptionBarOfParent(&f.view()), f.view().GetCaptionBarCtrl());
  EXPECT_EQ(CXTPCalendarControlView::CaptionBarOfParent(&f.m_parent), nullptr);
}

TEST(CalendarPrintView, AScrollBarSitsOnTheSideOfTheReadingOrder) {
  // The width depends on the system's settings, so the expected rectangles are derived from it. At
  // 17, the left-to-right case gives the calendar 0 to 583 and the bar 583 to 600.
  const int nScroll = ::GetSystemMetrics(SM_CXVSCROLL);
  struct Case {
    BOOL bRTL;
    CRect rcCalendar, rcScrollBar;
  };
  const Case cases[] = {{FALSE, CRect(0, 0, 600 - nScroll, 400), CRect(600 - nScroll, 0, 600, 400)},
                        {TRUE, CRect(nScroll, 0, 600, 400), CRect(0, 0, nScroll, 400)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bRTL);
    ViewFixture f;
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 10, 10), &f.view(), 200));
    CXTPCalendarControl* pCalendar = f.view().GetCalendarCtrl();
    // The calendar alone is mirrored. The view is not, so positions are still measured from its
    // left edge.
    if (c.bRTL) pCalendar->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    f.view().m_pVScrollBar = &bar;
    // Assigning the field moves nothing; the layout has to be asked for.
    f.view().UpdateLayout();
    EXPECT_EQ(f.RectOf(pCalendar), c.rcCalendar);
    EXPECT_EQ(f.RectOf(&bar), c.rcScrollBar);
    EXPECT_EQ(f.view().GetScrollBarCtrl(SB_VERT), &bar);
    // Taken back before the bar goes, because the view lives on until the fixture's end and would
    // keep a pointer to a dead local.
    f.view().m_pVScrollBar = nullptr;
    bar.DestroyWindow();
  }
}

TEST(CalendarPrintView, TheHostsScrollBarScrollsTheCalendar) {
  ViewFixture f;
  CScrollBar bar, other;
  ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 10, 10), &f.view(), 200));
  ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 10, 10), &f.view(), 201));
  f.view().m_pVScrollBar = &bar;
  f.view().UpdateLayout();
  CXTPCalendarControl* pCalendar = f.view().GetCalendarCtrl();
  pCalendar->SetActiveView(pCalendar->GetDayView());
  pCalendar->Populate();
  pCalendar->AdjustLayout();
  CXTPCalendarDayView* pDayView = pCalendar->GetDayView();
  pDayView->SetTopRow(0);
  // Read back after setting, so the checks below are relative to the row the view really took.
  const int nTop = pDayView->GetTopRow();
  // A scroll bar that is not the view's leaves the calendar alone.
  f.view().SendMessage(WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(other.GetSafeHwnd()));
  EXPECT_EQ(pDayView->GetTopRow(), nTop);
  // The message carries the bar's handle in its last parameter, which is what tells this bar from
  // the other one.
  f.view().SendMessage(WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(bar.GetSafeHwnd()));
  EXPECT_EQ(pDayView->GetTopRow(), nTop + 1);
  f.view().m_pVScrollBar = nullptr;
}

TEST(CalendarPrintView, ReplacingTheCalendarDestroysTheOldAndFollowsTheNew) {
  ViewFixture f;
  // Kept as a handle, since the first calendar's object must not be touched once it is replaced.
  HWND hFirst = f.view().GetCalendarCtrl()->GetSafeHwnd();

  bool bOwnedDeleted = false;
  auto* pOwned = new TrackedCalendar(&bOwnedDeleted);
  ASSERT_TRUE(pOwned->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &f.view(), 100));
  // TRUE hands the calendar over: the view deletes it when the next one comes. It was created 10
  // by 10, so the full size checked below comes from the view's layout.
  f.view().SetCalendarCtrl(pOwned, TRUE);
  EXPECT_FALSE(::IsWindow(hFirst));
  EXPECT_EQ(f.view().GetCalendarCtrl(), pOwned);
  EXPECT_EQ(f.RectOf(pOwned), CRect(0, 0, 600, 400));
  pOwned->GetConnection()->SendEvent(CXTPCalendarControlView::kThemeChangedCode, 0, 0);
  EXPECT_EQ(f.view().m_nThemeChanges, 1);

  // An owned calendar goes with its window; a borrowed one stays, unheard.
  bool bBorrowedDeleted = false;
  TrackedCalendar borrowed(&bBorrowedDeleted);
  ASSERT_TRUE(borrowed.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &f.view(), 100));
  f.view().SetCalendarCtrl(&borrowed, FALSE);
  EXPECT_TRUE(bOwnedDeleted);
  f.view().SetCalendarCtrl(nullptr, FALSE);
  EXPECT_FALSE(bBorrowedDeleted);
  // The borrowed calendar loses its window but not its object, which is a local here. Its
  // connection can still send, and the count staying at 1 shows that the view no longer listens.
  EXPECT_FALSE(borrowed.GetSafeHwnd());
  borrowed.GetConnection()->SendEvent(CXTPCalendarControlView::kThemeChangedCode, 0, 0);
  EXPECT_EQ(f.view().m_nThemeChanges, 1);
  // Without a calendar only the caption bar is placed.
  f.view().ShowCaptionBar(TRUE);
  EXPECT_TRUE(f.view().GetCaptionBarCtrl()->GetStyle() & WS_VISIBLE);
}

TEST(CalendarPrintView, AShownCaptionBarFollowsTheCalendarThatReplacesItsOwn) {
  // Declared outside the block because the calendar writes it while the fixture is being destroyed
  // at the block's end.
  bool bDeleted = false;
  {
    ViewFixture f;
    f.view().ShowCaptionBar(TRUE);
    auto* pNew = new TrackedCalendar(&bDeleted);
    ASSERT_TRUE(pNew->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &f.view(), 100));
    // The old calendar is deleted while the bar's theme let it go first.
    f.view().SetCalendarCtrl(pNew, TRUE);
    CXTPCalendarCaptionBarTheme* pTheme = f.view().GetCaptionBarCtrl()->GetTheme();
    EXPECT_EQ(pTheme->GetCalendarControl(), pNew);
  }
  // The view went with its window, and the calendar it owned with it.
  EXPECT_TRUE(bDeleted);
}

TEST(CalendarPrintView, SelectAllSelectsTheWholeTextOfAFocusedEdit) {
  ViewFixture f;
  CEdit edit;
  ASSERT_TRUE(
      edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 200, 20), &f.view(), 300));
  edit.SetWindowText(L"Quarterly review");
  // Starts from a partial selection, so that the command has something to change.
  edit.SetSel(3, 5);
  edit.SetFocus();
  // The command goes to the focused window; without the focus the check would say nothing about
  // forwarding.
  ASSERT_EQ(CWnd::GetFocus(), &edit);
  f.view().SendMessage(WM_COMMAND, ID_EDIT_SELECT_ALL, 0);
  int nStart = -1, nEnd = -1;
  edit.GetSel(nStart, nEnd);
  EXPECT_EQ(nStart, 0);
  // The text has 16 characters: 9, a space and 6.
  EXPECT_EQ(nEnd, 16);
  edit.DestroyWindow();
}

// Asks for the default printer without showing a dialog. The zeroed structure leaves both handles
// null, as this flag requires, and the handles returned belong to the caller, who frees them.
bool HasDefaultPrinter() {
  PRINTDLGW pd = {};
  pd.lStructSize = sizeof(pd);
  pd.Flags = PD_RETURNDEFAULT;
  if (!::PrintDlgW(&pd)) return false;
  if (pd.hDevMode) ::GlobalFree(pd.hDevMode);
  if (pd.hDevNames) ::GlobalFree(pd.hDevNames);
  return true;
}

TEST(CalendarPrintView, RepeatedPageSetupsKeepNoReplacedPrinterHandles) {
  if (!HasDefaultPrinter())
    GTEST_SKIP() << "no printer: the system's page setup dialog cannot open here";
  // Declared before the fixture, so it outlives the view.
  CWinApp app(L"Print View Test");
  ViewFixture f;
  std::vector<HANDLE> seen;
  // Two rounds are needed: the second setup is the one that can replace handles left by the first.
  for (int i = 0; i < 2; ++i) {
    // Must exist before the command is sent, since sending returns after the dialog has closed.
    zel::testing::ModalDialogDriver drive(
        L"Calendar Page Setup",
        {[](HWND hDlg) { zel::testing::ModalDialogDriver::Click(hDlg, IDOK); }}, 5000);
    f.view().SendMessage(WM_COMMAND, ID_FILE_PAGE_SETUP, 0);
    ASSERT_FALSE(drive.TimedOut());
    seen.push_back(app.GetPrinterDevNames());
    seen.push_back(app.GetPrinterDevMode());
  }
  // Every handle seen is either the application's now or freed.
  for (HANDLE h : seen) {
    const bool bCurrent = h == app.GetPrinterDevNames() || h == app.GetPrinterDevMode();
    // GlobalFlags answers GMEM_INVALID_HANDLE for freed memory, so a handle that was replaced but
    // kept would fail both halves.
    EXPECT_TRUE(bCurrent || ::GlobalFlags(h) == GMEM_INVALID_HANDLE);
  }
}

}  // namespace
