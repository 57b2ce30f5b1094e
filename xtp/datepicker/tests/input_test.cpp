/*
 * Drives picker windows with key, mouse, timer and capture messages and checks the focus, the
 * selected blocks, the notifications and the modal results. The tests build a PickerFixture, whose
 * fixed clock and cell sizes make dates and hit points repeatable. Sent messages are finished when
 * the call returns, so results can be checked at once; the modal tests post their input instead,
 * because GoModal does not return until the mode ends. XTP_DPN codes are read from the owner
 * window, XTP_NC codes from a Recorder connected to the picker's notification connection.
 */
#include <gtest/gtest.h>

#include <functional>

#include "xtp/common/XTPNotifyConnection.h"
#include "xtp/common/XTPNotifySink.h"
#include "xtp/datepicker/XTPDatePickerIds.h"
#include "xtp/datepicker/XTPDatePickerList.h"
#include "xtp/datepicker/tests/DatePickerTesting.h"
#include "zel/testing/KeyInput.h"

using namespace datepicker_testing;

namespace {

// The WORD casts keep the low 16 bits, so a negative coordinate survives: -4 is packed as 0xFFFC
// and reads back as -4 when the half is taken as signed. The press outside the window in the modal
// test needs this.
LPARAM At(CPoint pt) { return MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y)); }

// The owner's codes without the month changes that scrolling brings.
std::vector<int> WithoutMonthChanges(const std::vector<int>& codes) {
  std::vector<int> v;
  for (int c : codes)
    if (c != XTP_DPN_MONTHCHANGED) v.push_back(c);
  return v;
}

// WM_KEYDOWN does not carry the state of Shift and Ctrl, so it is set around the message.
// SendMessage returns after the key is handled, and clearing the state then keeps it from leaking
// into the next key.
void Key(CWnd& w, UINT vk, bool shift = false, bool ctrl = false) {
  zel::testing::SetModifierKeys(shift, ctrl);
  w.SendMessage(WM_KEYDOWN, vk, 1);
  zel::testing::SetModifierKeys(false, false);
}

// Keeps the codes and first parameters in step, by index. onSelection runs inside the
// notification, while the picker is still handling the input, which lets a test act from within a
// handler.
struct Recorder {
  void On(DWORD dwCode, WPARAM wParam, LPARAM) {
    codes.push_back(static_cast<int>(dwCode));
    params.push_back(wParam);
    // An empty std::function throws when called, so it is tested first; most tests leave it unset.
    if (onSelection && dwCode == XTP_NC_DATEPICKERSELECTIONCHANGED) onSelection();
  }
  std::vector<int> codes;
  std::vector<WPARAM> params;
  std::function<void()> onSelection;
};

// The delegate holds a plain pointer to r. Tests declare the Recorder before the sink, so the sink
// is destroyed first and r outlives it.
void Listen(CXTPNotifySink& sink, CXTPDatePickerControl& p, Recorder& r, DWORD dwCode) {
  sink.Advise(p.GetConnection(), dwCode, new CXTPNotifySinkClassDelegate<Recorder>(&r, &Recorder::On));
}

// 12 May 2021 lies in the week from Monday the 10th to Sunday the 16th, which gives the Home and
// End rows; with Ctrl they go to the 1st and the 31st. Page keys move by a month, with Ctrl by a
// year. Shift+Down goes seven days on to the 19th and selects from the 12th, where the selection
// began.
TEST(DatePickerInput, KeysMoveTheFocusAndTheSelection) {
  // Wednesday 12 May 2021 selected; weeks begin on Monday.
  struct Case {
    UINT vk;
    bool shift, ctrl;
    const char* focus;
    // In the form of PickerFixture::Blocks: first and last day of each block, both included, and
    // empty when nothing is selected.
    const char* blocks;
  } cases[] = {
      {VK_RIGHT, false, false, "2021-05-13", "2021-05-13..2021-05-13"},
      {VK_LEFT, true, false, "2021-05-11", "2021-05-11..2021-05-12"},
      {VK_RIGHT, false, true, "2021-05-13", "2021-05-12..2021-05-12"},  // Ctrl keeps
      {VK_DOWN, true, false, "2021-05-19", "2021-05-12..2021-05-19"},
      {VK_UP, false, false, "2021-05-05", "2021-05-05..2021-05-05"},
      // Shift and Ctrl are not passed on: the focused day alone is selected.
      {VK_NEXT, true, false, "2021-06-12", "2021-06-12..2021-06-12"},
      {VK_PRIOR, true, false, "2021-04-12", "2021-04-12..2021-04-12"},
      {VK_NEXT, false, true, "2022-05-12", "2022-05-12..2022-05-12"},
      {VK_HOME, true, false, "2021-05-10", "2021-05-10..2021-05-10"},
      {VK_END, true, false, "2021-05-16", "2021-05-16..2021-05-16"},
      {VK_HOME, false, true, "2021-05-01", "2021-05-01..2021-05-01"},
      {VK_END, true, true, "2021-05-31", "2021-05-31..2021-05-31"},
      {VK_SPACE, false, true, "2021-05-12", ""},  // Ctrl+Space toggles it off
      {VK_SPACE, false, false, "2021-05-12", "2021-05-12..2021-05-12"},
  };
  PickerFixture f;
  ClickRecordingPicker& p = f.picker();
  for (const Case& c : cases) {
    // Each row starts again from the 12th, so the rows do not depend on their order.
    p.SetCurSel(Day(2021, 5, 12));
    p.MoveFocus(xtpFocusDay, 0);  // the focus starts on the selection
    // Drops the codes that the set-up caused, so that what follows belongs to the key alone.
    f.m_owner.Clear();
    Key(p, c.vk, c.shift, c.ctrl);
    SCOPED_TRACE(testing::Message() << "key " << c.vk << " shift " << c.shift << " ctrl " << c.ctrl);
    EXPECT_EQ(Text(p.GetFocusedDay()), c.focus);
    EXPECT_EQ(f.Blocks(), c.blocks);
    // Exactly one selection change is expected per key, even for Ctrl+Right, which moves the focus
    // and leaves the selection as it was.
    EXPECT_EQ(WithoutMonthChanges(f.m_owner.Codes()), std::vector<int>{XTP_DPN_SELECTIONCHANGED});
  }
  // Ctrl+Space twice gives the day back.
  p.SetCurSel(Day(2021, 5, 12));
  Key(p, VK_SPACE, false, true);
  Key(p, VK_SPACE, false, true);
  EXPECT_EQ(f.Blocks(), "2021-05-12..2021-05-12");

  // Other keys, and Return and Escape outside modal mode, change nothing.
  f.m_owner.Clear();
  for (UINT vk : {UINT('A'), UINT(VK_RETURN), UINT(VK_ESCAPE), UINT(VK_TAB)}) Key(p, vk);
  EXPECT_TRUE(f.m_owner.Codes().empty());
  EXPECT_EQ(f.Blocks(), "2021-05-12..2021-05-12");
}

TEST(DatePickerInput, KeysScrollToTheFocusAndExchangeArrowsRightToLeft) {
  PickerFixture f;
  ClickRecordingPicker& p = f.picker();
  p.SetCurSel(Day(2021, 5, 31));
  // A year's jump leaves the view: at most two by two months of 172 x 128 pixels fit into the 400
  // x 300 window. The picker has to scroll for the visible range to contain the new day.
  Key(p, VK_NEXT, false, true);
  EXPECT_EQ(f.Blocks(), "2022-05-31..2022-05-31");
  COleDateTime first, last;
  ASSERT_TRUE(p.GetVisibleRange(first, last));
  EXPECT_LE(first, Day(2022, 5, 31));
  EXPECT_GE(last, Day(2022, 5, 31));
  // The focus is not moved by hand here. The arrow must start from the newly set day and not from
  // 31 May 2022, where the last key left it.
  p.SetCurSel(Day(2021, 5, 31));
  Key(p, VK_RIGHT);
  EXPECT_EQ(f.Blocks(), "2021-06-01..2021-06-01");

  p.SetLayoutRTL(TRUE);
  // The exchange of the arrows is checked on a mirrored window, so the test stops here if the
  // style was not set.
  ASSERT_TRUE(p.GetExStyle() & WS_EX_LAYOUTRTL);
  Key(p, VK_RIGHT);
  EXPECT_EQ(Text(p.GetFocusedDay()), "2021-05-31");
  // In the mirrored window Left goes forward: from the focus on 31 May, Shift+Left extends the
  // selection to 1 June.
  Key(p, VK_LEFT, true);
  EXPECT_EQ(f.Blocks(), "2021-05-31..2021-06-01");
}

// The handler runs in the middle of the Right key and tries to change both selection and focus.
// Its SetCurSel takes effect, while its MoveFocus does not: the focus ends on 13 May, where the
// key put it.
TEST(DatePickerInput, HandlersCannotMoveTheFocusDuringAKey) {
  PickerFixture f;
  ClickRecordingPicker& p = f.picker();
  Recorder r;
  bool locked = false;
  // Each call overwrites the flag, so the last call must have seen 13 May alone as the selection.
  r.onSelection = [&] {
    // The selection is already the new one; the repaint waits for the key.
    locked = f.Blocks() == "2021-05-13..2021-05-13";
    p.SetCurSel(Day(2021, 9, 1));
    p.MoveFocus(xtpFocusYear, 1);
  };
  CXTPNotifySink sink;
  Listen(sink, p, r, XTP_NC_DATEPICKERSELECTIONCHANGED);
  p.SetCurSel(Day(2021, 5, 12));
  Key(p, VK_RIGHT);
  EXPECT_TRUE(locked);
  EXPECT_EQ(Text(p.GetFocusedDay()), "2021-05-13");
  // The handler's selection stays; the next key goes on from the kept focus.
  EXPECT_EQ(f.Blocks(), "2021-09-01..2021-09-01");
  // Without this the handler would put 1 September back during the next key. Shift+Right then
  // selects from the kept focus, the 13th, to the 14th.
  r.onSelection = nullptr;
  Key(p, VK_RIGHT, true);
  EXPECT_EQ(f.Blocks(), "2021-05-13..2021-05-14");
}

TEST(DatePickerInput, DragsSelectAndDeselectOnRelease) {
  PickerFixture f;
  ClickRecordingPicker& p = f.picker();
  const HWND h = p.GetSafeHwnd();
  ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, At(f.Center(Day(2021, 5, 14))));
  // With the capture, moves and the release still reach the picker when the pointer leaves its
  // window.
  EXPECT_EQ(::GetCapture(), h);
  EXPECT_EQ(p.GetMouseMode(), mouseSelecting);
  ::SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, At(f.Center(Day(2021, 5, 11))));
  EXPECT_TRUE(f.Blocks().empty());  // only the preview so far
  // IsSelected of the picker counts the preview, while Blocks reads the collection, which stays
  // empty until the button is released.
  EXPECT_TRUE(p.IsSelected(Day(2021, 5, 12)));
  f.m_owner.Clear();
  ::SendMessageW(h, WM_LBUTTONUP, 0, At(f.Center(Day(2021, 5, 11))));
  // The drag ran backwards, from the 14th to the 11th; the block still comes out in ascending
  // order.
  EXPECT_EQ(f.Blocks(), "2021-05-11..2021-05-14");
  EXPECT_EQ(f.m_owner.Codes(), std::vector<int>{XTP_DPN_SELECTIONCHANGED});
  EXPECT_EQ(p.GetMouseMode(), mouseNothing);
  EXPECT_EQ(::GetCapture(), nullptr);

  // Ctrl on a selected day takes the dragged days out.
  p.SetSelRange(Day(2021, 5, 1), Day(2021, 5, 31));
  ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, At(f.Center(Day(2021, 5, 10))));
  EXPECT_EQ(p.GetMouseMode(), mouseDeselecting);
  ::SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, At(f.Center(Day(2021, 5, 12))));
  ::SendMessageW(h, WM_LBUTTONUP, MK_CONTROL, At(f.Center(Day(2021, 5, 12))));
  // Taking the 10th to the 12th out of the month splits its one block in two.
  EXPECT_EQ(f.Blocks(), "2021-05-01..2021-05-09 2021-05-13..2021-05-31");

  // With a maximum the preview decides how many join.
  p.GetSelectedDays()->Clear();
  // The drag below covers seven days, the 3rd to the 9th, and three may join. The day of the press
  // must be among them.
  p.SetMaxSelCount(3);
  ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, At(f.Center(Day(2021, 5, 3))));
  ::SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, At(f.Center(Day(2021, 5, 9))));
  ::SendMessageW(h, WM_LBUTTONUP, 0, At(f.Center(Day(2021, 5, 9))));
  EXPECT_EQ(p.GetSelectedDays()->GetSelectedDaysCount(), 3);
  EXPECT_TRUE(p.GetSelectedDays()->IsSelected(Day(2021, 5, 3)));

  // A double click is a second press.
  p.SetMaxSelCount(-1);
  ::SendMessageW(h, WM_LBUTTONDBLCLK, MK_LBUTTON, At(f.Center(Day(2021, 5, 20))));
  ::SendMessageW(h, WM_LBUTTONUP, 0, At(f.Center(Day(2021, 5, 20))));
  // Windows sends WM_LBUTTONDBLCLK in place of the second WM_LBUTTONDOWN, so without handling it a
  // quick second click would select nothing.
  EXPECT_EQ(f.Blocks(), "2021-05-20..2021-05-20");
}

TEST(DatePickerInput, MovesAreReportedAndLeavingUnhighlightsTheButtons) {
  PickerFixture f;
  ClickRecordingPicker& p = f.picker();
  Recorder r;
  CXTPNotifySink sink;
  Listen(sink, p, r, XTP_NC_DATEPICKERMOUSEMOVE);
  ::SendMessageW(p.GetSafeHwnd(), WM_MOUSEMOVE, 0, At(CPoint(37, 81)));
  ASSERT_EQ(r.codes.size(), 1u);
  // The position travels in the first parameter, x in the low word and y in the high word.
  EXPECT_EQ(LOWORD(r.params[0]), 37);
  EXPECT_EQ(HIWORD(r.params[0]), 81);
  // Moves go to the connected sinks and not to the owner as WM_NOTIFY.
  EXPECT_TRUE(f.m_owner.Codes().empty());

  const CXTPDatePickerButton* today = p.GetButtons().Find(XTP_IDS_DATEPICKER_TODAY);
  ::SendMessageW(p.GetSafeHwnd(), WM_MOUSEMOVE, 0, At(today->m_rcButton.CenterPoint()));
  EXPECT_TRUE(today->m_bHighlight);
  ::SendMessageW(p.GetSafeHwnd(), WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(today->m_bHighlight);
}

TEST(DatePickerInput, TodayAndNoneButtons) {
  PickerFixture f;
  ClickRecordingPicker& p = f.picker();
  // Without this ClickRecordingPicker records the click and stops there, and the selection would
  // not change.
  p.m_passOn = true;
  const HWND h = p.GetSafeHwnd();
  Recorder r;
  CXTPNotifySink sink;
  Listen(sink, p, r, XTP_NC_DATEPICKERBUTTONCLICKED);
  Listen(sink, p, r, XTP_NC_DATEPICKERSELECTIONCHANGED);

  // Seven months on from May is December, which puts 6 May out of view. The Today button must
  // therefore scroll back as well as select.
  p.ScrollRight(7);
  p.SetCurSel(Day(2021, 12, 24));
  const CPoint today = p.GetButtons().Find(XTP_IDS_DATEPICKER_TODAY)->m_rcButton.CenterPoint();
  ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, At(today));
  EXPECT_TRUE(p.m_clicks.empty());  // clicks come on release
  f.m_owner.Clear();
  ::SendMessageW(h, WM_LBUTTONUP, 0, At(today));
  EXPECT_EQ(f.Blocks(), "2021-05-06..2021-05-06");
  COleDateTime first, last;
  ASSERT_TRUE(p.GetVisibleRange(first, last));
  EXPECT_LE(first, Day(2021, 5, 6));
  EXPECT_GE(last, Day(2021, 5, 6));
  // The click is reported before the selection change that it causes, to the owner and to the
  // sinks alike.
  EXPECT_EQ(WithoutMonthChanges(f.m_owner.Codes()),
            (std::vector<int>{XTP_DPN_BUTTONCLICKED, XTP_DPN_SELECTIONCHANGED}));
  EXPECT_EQ(r.codes, (std::vector<int>{XTP_NC_DATEPICKERBUTTONCLICKED, XTP_NC_DATEPICKERSELECTIONCHANGED}));
  EXPECT_EQ(r.params[0], WPARAM(XTP_IDS_DATEPICKER_TODAY));

  const CPoint none = p.GetButtons().Find(XTP_IDS_DATEPICKER_NONE)->m_rcButton.CenterPoint();
  ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, At(none));
  ::SendMessageW(h, WM_LBUTTONUP, 0, At(none));
  EXPECT_EQ(f.Blocks(), "");

  // Another button only reports its click.
  p.SetCurSel(Day(2021, 5, 3));
  r.codes.clear();
  f.m_owner.Clear();
  // No button has to exist for this id: the handler is called directly, and the click is reported
  // while the selection stays.
  p.OnButtonClick(4711);
  EXPECT_EQ(r.codes, std::vector<int>{XTP_NC_DATEPICKERBUTTONCLICKED});
  EXPECT_EQ(f.m_owner.Codes(), std::vector<int>{XTP_DPN_BUTTONCLICKED});
  EXPECT_EQ(f.Blocks(), "2021-05-03..2021-05-03");
}

// WM_TIMER is sent by hand, so nothing waits for real time. The mouse mode picks the direction and
// the month delta the step: 0 moves one month, from May to April or June, and 3 moves from May to
// August. In selecting mode the timer leaves the month alone.
TEST(DatePickerInput, ArrowTimerScrollsByTheStep) {
  PickerFixture f;
  ClickRecordingPicker& p = f.picker();
  const HWND h = p.GetSafeHwnd();
  struct Case {
    int mode, delta;
    const char* first;
  } cases[] = {
      {mouseScrollingLeft, 0, "2021-04-01"},
      {mouseScrollingRight, 0, "2021-06-01"},
      {mouseScrollingRight, 3, "2021-08-01"},
      {mouseSelecting, 0, "2021-05-01"},
  };
  for (const Case& c : cases) {
    p.SetFirstMonth(Day(2021, 5, 1));
    p.Populate();
    p.SetMonthDelta(c.delta);
    p.SetMouseMode(c.mode);
    ::SendMessageW(h, WM_TIMER, 255, 0);
    EXPECT_EQ(Text(p.GetFirstMonth()), c.first) << c.mode << " " << c.delta;
    // The mode was set without a press, so there is no release that would end it.
    p.SetMouseMode(mouseNothing);
  }
  // Releasing the button after an arrow press stops the timer.
  p.SetMonthDelta(0);
  // Read after the loop, when the layout has settled; the press must hit the arrow of the first
  // month.
  const CRect rcLeft = f.Month(0)->m_rcLeftScroll;
  ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, At(rcLeft.CenterPoint()));
  EXPECT_EQ(p.GetMouseMode(), mouseScrollingLeft);
  EXPECT_NE(p.m_nTimerID, 0u);
  ::SendMessageW(h, WM_LBUTTONUP, 0, At(rcLeft.CenterPoint()));
  EXPECT_EQ(p.m_nTimerID, 0u);
  EXPECT_EQ(p.GetMouseMode(), mouseNothing);
}

TEST(DatePickerInput, MonthListAppliesTheChosenMonthOnRelease) {
  PickerFixture f;
  ClickRecordingPicker& p = f.picker();
  // The list window has to open for real here, which the recording picker does just with this
  // flag.
  p.m_passOn = true;
  const HWND h = p.GetSafeHwnd();
  const CRect header = f.Month(0)->m_rcHeader;
  ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, At(header.CenterPoint()));
  CXTPDatePickerList* pList = p.GetMonthList();
  ASSERT_NE(pList, nullptr);
  ASSERT_TRUE(::IsWindow(pList->GetSafeHwnd()));
  EXPECT_EQ(p.GetMouseMode(), mouseTrackingHeaderList);
  EXPECT_EQ(::GetCapture(), h);
  EXPECT_NE(p.m_nTimerID, 0u);

  // The pointer cannot be moved here: the list is moved under it instead,
  // with its top month (three before the middle) there.
  CPoint cursor;
  ::GetCursorPos(&cursor);
  CRect rcList;
  pList->GetWindowRect(&rcList);
  // Centres the list on the pointer and puts its top edge three pixels above it, so that the
  // pointer lies in the first row.
  pList->SetWindowPos(nullptr, cursor.x - rcList.Width() / 2, cursor.y - 3, 0, 0,
                      SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::PostMessageW(pList->GetSafeHwnd(), WM_NULL, 0, 0);
  MSG msg;
  // Taking a posted message off the queue updates the position that GetMessagePos returns; a sent
  // message would not do that.
  ASSERT_TRUE(::PeekMessageW(&msg, pList->GetSafeHwnd(), WM_NULL, WM_NULL, PM_REMOVE));
  // RDW_UPDATENOW paints before the call returns, so the offset below is read after the list has
  // been drawn in its new place.
  pList->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ASSERT_EQ(pList->GetSelectedOffset(), -3);

  ::SendMessageW(h, WM_LBUTTONUP, 0, At(header.CenterPoint()));
  EXPECT_EQ(p.GetMonthList(), nullptr);
  // The list opened on May 2021, and an offset of -3 gives February.
  EXPECT_EQ(Text(p.GetFirstMonth()), "2021-02-01");
  EXPECT_EQ(p.GetMouseMode(), mouseNothing);
  EXPECT_EQ(p.m_nTimerID, 0u);

  // Losing the capture closes the list and applies nothing.
  ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, At(header.CenterPoint()));
  ASSERT_NE(p.GetMonthList(), nullptr);
  ::ReleaseCapture();
  // ReleaseCapture notifies the window before it returns, so the list is already gone here.
  EXPECT_EQ(p.GetMonthList(), nullptr);
  EXPECT_EQ(p.GetMouseMode(), mouseNothing);
  EXPECT_EQ(p.m_nTimerID, 0u);
  ::SendMessageW(h, WM_LBUTTONUP, 0, At(header.CenterPoint()));
  // The late release finds no list and must not scroll: February is still the first month from the
  // first half of the test.
  EXPECT_EQ(Text(p.GetFirstMonth()), "2021-02-01");
}

TEST(DatePickerInput, HitTestCodes) {
  // 352 x 168 pixels hold two months side by side in one row, with 40 pixels below the grid for
  // the buttons and the background point.
  PickerFixture f(CSize(2 * kMonthWidth + 8, kMonthHeight + 40));
  ClickRecordingPicker& p = f.picker();
  p.SetShowWeekNumbers(TRUE);
  p.SetFirstMonth(Day(2022, 1, 1));
  p.Populate();
  // Drawing decides which days are shown.
  const HDC hdc = ::CreateCompatibleDC(nullptr);
  p.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hdc), PRF_CLIENT);
  ::DeleteDC(hdc);
  ASSERT_EQ(p.GetMonthCount(), 2);
  CXTPDatePickerItemMonth* jan = f.Month(0);
  CXTPDatePickerItemMonth* feb = f.Month(1);
  // Monday 27 December 2021 begins January's grid.
  ASSERT_EQ(Text(jan->GetDay(0)->GetDate()), "2021-12-27");
  const CRect names = jan->m_rcDaysOfWeek, weeks = jan->m_rcWeekNumbers;
  ASSERT_FALSE(weeks.IsRectEmpty());
  // The dates count from the grid's first day. In January index 10 is 27 December plus 10 days, 6
  // January, and index 14 is Monday 10 January, the start of its week row. Index 41 would be 6
  // February, which is not shown, so the month's first day is reported. February's grid begins on
  // 31 January, and its index 41 is 13 March.
  struct Case {
    CPoint pt;
    UINT hit;
    const char* date;
  } cases[] = {
      {jan->GetDay(0)->GetRect().CenterPoint(), MCHT_CALENDARDATEPREV, "2021-12-27"},
      {jan->GetDay(10)->GetRect().CenterPoint(), MCHT_CALENDARDATE, "2022-01-06"},
      // January's days of February are not shown there.
      {jan->GetDay(41)->GetRect().CenterPoint(), MCHT_NOWHERE, "2022-01-01"},
      {feb->GetDay(41)->GetRect().CenterPoint(), MCHT_CALENDARDATENEXT, "2022-03-13"},
      {CPoint(jan->GetDay(2)->GetRect().CenterPoint().x, names.CenterPoint().y), MCHT_CALENDARDAY,
       "2021-12-29"},
      {CPoint(weeks.CenterPoint().x, jan->GetDay(14)->GetRect().CenterPoint().y),
       MCHT_CALENDARWEEKNUM, "2022-01-10"},
      {jan->m_rcHeader.CenterPoint(), MCHT_TITLEMONTH, "2022-01-01"},
      {CPoint(5, p.GetGridRect().bottom + 2), MCHT_CALENDARBK, "none"},
  };
  for (const Case& c : cases) {
    // Zeroed so that a year of 0 afterwards means that HitTest gave no date, which the table
    // writes as "none".
    MCHITTESTINFO info = {};
    info.cbSize = sizeof(info);
    info.pt = c.pt;
    EXPECT_EQ(p.HitTest(&info), c.hit) << c.date;
    EXPECT_EQ(info.uHit, c.hit);
    char buf[16] = "none";
    if (info.st.wYear) sprintf(buf, "%04d-%02d-%02d", info.st.wYear, info.st.wMonth, info.st.wDay);
    EXPECT_STREQ(buf, c.date);
  }
  EXPECT_EQ(p.HitTest(nullptr), 0u);
  // The title spans the arrows: they count as the title.
  MCHITTESTINFO info = {};
  info.pt = jan->m_rcLeftScroll.CenterPoint();
  EXPECT_EQ(p.HitTest(&info), jan->m_rcHeader.PtInRect(info.pt) ? UINT(MCHT_TITLEMONTH)
                                                                 : UINT(MCHT_TITLEBTNPREV));
}

// --- Modal mode ---

HWND g_guardWindow = nullptr;
bool g_guardFired = false;

// Keeps a modal loop that does not end from hanging the whole run: after the timeout it posts
// Escape, and the flag makes the test fail. It is called from the loop's own message dispatch.
// With no window given it takes the one that holds the capture, which is the picker during modal
// mode.
void CALLBACK ModalGuard(HWND, UINT, UINT_PTR, DWORD) {
  g_guardFired = true;
  const HWND h = g_guardWindow ? g_guardWindow : ::GetCapture();
  if (h) ::PostMessageW(h, WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST(DatePickerInput, ModalModeEndsWithItsResults) {
  enum Action { kReturn, kEscape, kPressOutside, kSelect, kCtrlSelectThenReturn, kNone, kCaptureLoss, kClose };
  struct Case {
    Action action;
    BOOL result;
    const char* blocks;
  } cases[] = {
      {kReturn, TRUE, "2021-05-03..2021-05-03"},
      {kEscape, FALSE, "2021-05-03..2021-05-03"},
      {kPressOutside, FALSE, "2021-05-03..2021-05-03"},
      {kSelect, TRUE, "2021-05-12..2021-05-12"},
      // With Ctrl a finished selection keeps the calendar open.
      {kCtrlSelectThenReturn, TRUE, "2021-05-03..2021-05-03 2021-05-12..2021-05-12"},
      {kNone, TRUE, ""},
      {kCaptureLoss, TRUE, "2021-05-03..2021-05-03"},
      {kClose, FALSE, "2021-05-03..2021-05-03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // GoModal destroys the window at its end, so each case needs a picker of its own.
    PickerFixture f;
    ClickRecordingPicker& p = f.picker();
    p.m_passOn = true;
    p.SetCurSel(Day(2021, 5, 3));
    const HWND h = p.GetSafeHwnd();
    const CPoint day = f.Center(Day(2021, 5, 12));
    // Both points are taken while the window and its layout still exist.
    const CPoint none = p.GetButtons().Find(XTP_IDS_DATEPICKER_NONE)->m_rcButton.CenterPoint();
    // The input is posted and waits in the queue until GoModal's loop fetches it. Sent messages
    // would be handled now, before modal mode has begun.
    switch (c.action) {
      case kReturn: ::PostMessageW(h, WM_KEYDOWN, VK_RETURN, 0); break;
      case kEscape: ::PostMessageW(h, WM_KEYDOWN, VK_ESCAPE, 0); break;
      // The point lies four pixels left of the client area; such a press counts as a dismissal and
      // gives FALSE.
      case kPressOutside: ::PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, At(CPoint(-4, 10))); break;
      case kSelect:
      case kCtrlSelectThenReturn: {
        const WPARAM mk = c.action == kSelect ? 0 : MK_CONTROL;
        ::PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON | mk, At(day));
        ::PostMessageW(h, WM_LBUTTONUP, mk, At(day));
        if (mk) ::PostMessageW(h, WM_KEYDOWN, VK_RETURN, 0);
        // The state set here has to last through GoModal, where the posted clicks are handled; it
        // is cleared after the call.
        zel::testing::SetModifierKeys(false, mk != 0);
        break;
      }
      case kNone:
        ::PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, At(none));
        ::PostMessageW(h, WM_LBUTTONUP, 0, At(none));
        break;
      // The default handling of WM_CANCELMODE releases the capture. This way out returns TRUE with
      // the selection unchanged, unlike Escape and closing.
      case kCaptureLoss: ::PostMessageW(h, WM_CANCELMODE, 0, 0); break;
      case kClose: ::PostMessageW(h, WM_CLOSE, 0, 0); break;
    }
    g_guardWindow = h;
    g_guardFired = false;
    // Five seconds. A timer without a window gets its id from the system, so the returned value is
    // the one to pass to KillTimer.
    const UINT_PTR guard = ::SetTimer(nullptr, 0, 5000, ModalGuard);
    f.m_owner.Clear();
    const BOOL result = p.GoModal(CRect(0, 0, 400, 300), &f.m_owner);
    ::KillTimer(nullptr, guard);
    g_guardWindow = nullptr;
    zel::testing::SetModifierKeys(false, false);
    EXPECT_FALSE(g_guardFired);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(f.Blocks(), c.blocks);
    EXPECT_FALSE(p.IsModal());
    EXPECT_EQ(p.GetSafeHwnd(), nullptr);  // destroyed in every case
    EXPECT_FALSE(::IsWindow(h));
    // Stops before the index below would read from an empty vector.
    ASSERT_FALSE(f.m_owner.Codes().empty());
    EXPECT_EQ(f.m_owner.Codes()[0], XTP_DPN_BEFOREGOMODAL);
  }
}

TEST(DatePickerInput, GoModalCreatesItsOwnPopUpAgainAndAgain) {
  PickerFixture f;
  ClickRecordingPicker& p = f.picker();
  // Removes the fixture's child window, so GoModal has to create a window itself.
  p.DestroyWindow();
  Recorder r;
  CXTPNotifySink sink;
  Listen(sink, p, r, XTP_NC_DATEPICKERBEFOREGOMODAL);
  // The first pass ends with Return and TRUE, the second with Escape and FALSE. The second also
  // shows that the same object can go modal again after its window was destroyed.
  for (int i = 0; i < 2; ++i) {
    r.codes.clear();
    // The window is created inside: the key is posted by the notification.
    struct Poster {
      CXTPDatePickerControl* p;
      // Runs after the window exists and has capture and focus, but before the modal loop waits
      // for input, so the posted key is the first thing that ends it.
      void On(DWORD, WPARAM, LPARAM) {
        ::PostMessageW(p->GetSafeHwnd(), WM_KEYDOWN, i_return ? VK_RETURN : VK_ESCAPE, 0);
        // The pop-up is a top-most tool window owned by the parent.
        popup = (p->GetStyle() & WS_POPUP) && !(p->GetStyle() & WS_CHILD) &&
                (p->GetExStyle() & WS_EX_TOOLWINDOW) && (p->GetExStyle() & WS_EX_TOPMOST) &&
                ::GetCapture() == p->GetSafeHwnd() && ::GetFocus() == p->GetSafeHwnd();
      }
      bool i_return;
      bool popup = false;
    } poster{&p, i == 0};
    CXTPNotifySink postSink;
    postSink.Advise(p.GetConnection(), XTP_NC_DATEPICKERBEFOREGOMODAL,
                    new CXTPNotifySinkClassDelegate<Poster>(&poster, &Poster::On));
    // The handle is not known before the call, so the guard has to find the window through the
    // capture.
    g_guardWindow = nullptr;
    g_guardFired = false;
    const UINT_PTR guard = ::SetTimer(nullptr, 0, 5000, ModalGuard);
    const BOOL result = p.GoModal(CRect(100, 100, 300, 260), &f.m_owner);
    ::KillTimer(nullptr, guard);
    EXPECT_FALSE(g_guardFired);
    EXPECT_EQ(result, i == 0 ? TRUE : FALSE);
    EXPECT_TRUE(poster.popup);
    // One notification per pass: r.codes is emptied at the top of the loop.
    EXPECT_EQ(r.codes, std::vector<int>{XTP_NC_DATEPICKERBEFOREGOMODAL});
    EXPECT_EQ(p.GetSafeHwnd(), nullptr);
  }
}

}  // namespace
