// Dragging events in the day view through the real window: a scripted
// gesture per case, then the provider's stored event and the block.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/KeyInput.h"

using namespace calendar_testing;

namespace {

COleDateTime March(int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, 0);
}
// Cells(2) is one hour; the tests assume the 30-minute scale throughout.
COleDateTimeSpan Cells(int n) { return COleDateTimeSpan(0, 0, 30 * n, 0); }
// No block to check.
COleDateTime NoBlock() {
  COleDateTime dt;
  // The null status is the mark the test looks for to skip the comparison of the block's times.
  dt.SetStatus(COleDateTime::null);
  return dt;
}

// 16 rows of 30 minutes are 480 minutes. Visible row 4 is therefore row 20, which begins at 10:00,
// and the expected times below are worked out this way.
constexpr int kTopRow = 16;  // 08:00 at the top of the cells

// Where a gesture goes.
struct Target {
  // The row counts only for Cell and Scale. Box and BoxEnd mean the first event of the group, so
  // that group must have one. The group is looked up for each kind, Scale included, so day and
  // group have to exist.
  enum Kind { Box, BoxEnd, Band, Cell, Scale, Header } kind;
  int nDay = 0;
  int nRow = 0;  // visible row of a cell or scale row
  int nGroup = 0;
};

// No schedules means a resource that names none; its group then reports schedule 0.
struct Resource {
  std::vector<UINT> schedules;
  bool bSecondProvider = false;
};

// Three days from 16 March in a 600 x 400 window, 30-minute cells.
struct DragFixture {
  // Without resources the view keeps its own and no second provider is made. A function for the
  // view lets a test put in a derived class.
  explicit DragFixture(const std::vector<Resource>& resources = {},
                       CXTPCalendarDayView* (*pfnNewView)(CXTPCalendarControl*) = nullptr)
      : f(CSize(600, 400)) {
    view = pfnNewView ? pfnNewView(&f.calendar()) : new CXTPCalendarDayView(&f.calendar());
    f.calendar().SetActiveView(view);
    // The calendar holds the view from here on, so the fixture keeps a plain pointer that is good
    // only while the calendar lives.
    view->InternalRelease();
    hWnd = f.calendar().GetSafeHwnd();
    if (!resources.empty()) {
      second = new CXTPCalendarMemoryDataProvider();
      second->Open();
      auto* pResources = new CXTPCalendarResources();
      for (const Resource& r : resources) {
        auto* pResource = new CXTPCalendarResource(&f.calendar());
        pResource->SetDataProvider(r.bSecondProvider ? second : data(), FALSE);
        for (UINT u : r.schedules) pResource->GetScheduleIDs()->Add(u);
        pResources->Add(pResource);
      }
      view->SetResources(pResources);
      pResources->InternalRelease();
      view->SetMinColumnWidth(0);  // every group inside the window
    }
    // Makes day indexes 0, 1 and 2 stand for 16, 17 and 18 March.
    view->ShowDays(March(16), March(18));
    Refresh();
  }
  ~DragFixture() {
    // The calendar goes first, because its view's resources use the second provider. Left to the
    // member's own destruction it would go after the release below.
    f.m_calendar.reset();
    if (second) second->InternalRelease();
  }
  CXTPCalendarData* data() { return f.calendar().GetDataProvider(); }
  // Has to follow any change of the stored events made by a test, since the targets are read from
  // the boxes' rectangles. The second layout moves those rectangles to the top row just set.
  void Refresh() {
    f.calendar().Populate();
    f.calendar().AdjustLayout();
    view->SetTopRow(kTopRow);
    f.calendar().AdjustLayout();
    f.calendar().AdjustScrollBar(-1);
  }
  CXTPCalendarViewGroup* Group(int nDay, int nGroup = 0) const {
    return view->GetViewDay(nDay)->GetViewGroup_(nGroup);
  }
  // Gives the point for the layout as it is now, so a target has to be worked out after the last
  // refresh or scroll.
  CPoint At(const Target& t) const {
    const CRect rcBand = view->GetAllDayEventsRectangle();
    const int h = view->GetRowHeight();
    const CRect rcGroup = Group(t.nDay, t.nGroup)->GetRect();
    switch (t.kind) {
      case Target::Box:
      case Target::BoxEnd: {
        const CRect rc = Group(t.nDay, t.nGroup)->GetViewEvent_(0)->GetEventRect();
        // Near the left end, as a bar over several days belongs to its
        // first; in a box's first cell, so that it is grabbed at its start.
        const BOOL bBar = rc.bottom <= view->GetAllDayEventsRectangle().bottom;
        // Two pixels above the bottom edge, where a press starts to resize the end instead of
        // moving the event.
        if (t.kind == Target::BoxEnd) return CPoint(rc.left + 10, rc.bottom - 2);
        return CPoint(rc.left + 10,
                      bBar ? rc.CenterPoint().y : rc.top + view->GetRowHeight() / 2 + 1);
      }
      case Target::Band:
        return CPoint(rcGroup.CenterPoint().x, rcBand.CenterPoint().y);
      case Target::Cell:
        return CPoint(rcGroup.CenterPoint().x, rcBand.bottom + t.nRow * h + h / 2);
      case Target::Scale:
        return CPoint(view->GetTimeScale(1)->GetLabelsRect().CenterPoint().x,
                      view->GetTimeScale(1)->GetLabelsRect().top + t.nRow * h + h / 2);
      case Target::Header:
        // Just above the all-day band, in the day headers, where nothing can be dropped.
        return CPoint(rcGroup.CenterPoint().x, rcBand.top - 3);
    }
    return CPoint(0, 0);
  }
  // SendMessage returns only when the window has handled the message, so the tests can look at the
  // result at once and need no message loop.
  void Send(UINT nMsg, WPARAM wParam, CPoint pt) {
    ::SendMessageW(hWnd, nMsg, wParam, MAKELPARAM(pt.x, pt.y));
  }
  // Presses on the first target, moves over the others; the release comes
  // apart.
  void Drag(const std::vector<Target>& path) {
    const CPoint ptPress = At(path.front());
    Send(WM_MOUSEMOVE, 0, ptPress);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, ptPress);
    for (size_t i = 1; i < path.size(); ++i) {
      // Worked out just before it is used, as the moves before it may have changed the layout.
      const CPoint pt = At(path[i]);
      // Two moves a pixel apart for each target, so that a path with a single target still gives
      // the view another move after the first one.
      Send(WM_MOUSEMOVE, MK_LBUTTON, pt + CPoint(0, 1));
      Send(WM_MOUSEMOVE, MK_LBUTTON, pt);
      // The release goes to this point, so a path needs at least one target after the press.
      last = pt;
    }
  }
  void Release() { Send(WM_LBUTTONUP, 0, last); }
  // The one stored event of the subject in the provider, from 10 to 25
  // March; null for none or several.
  CXTPCalendarEventPtr Stored(CXTPCalendarData* pData, LPCWSTR pcszSubject) {
    // An event over several days turns up in the list of each, so events are told apart by their
    // IDs: the conference of 16 to 19 March is met on several days and counts once. Ten to 25
    // March reaches beyond the three visible days, so an event dropped outside them would be found
    // as well.
    CXTPCalendarEventPtr ptrFound;
    std::vector<DWORD> ids;
    for (int nDay = 10; nDay <= 25; ++nDay) {
      CXTPCalendarEventsPtr ptrDay = pData->RetrieveDayEvents(March(nDay));
      for (int i = 0; ptrDay && i < ptrDay->GetCount(); ++i) {
        CXTPCalendarEvent* pEvent = ptrDay->GetAt(i);
        if (pEvent->GetSubject() != pcszSubject) continue;
        bool bSeen = false;
        for (DWORD id : ids) bSeen = bSeen || id == pEvent->GetEventID();
        if (bSeen) continue;
        ids.push_back(pEvent->GetEventID());
        ptrFound = CXTPCalendarEventPtr(pEvent, TRUE);
      }
    }
    // A drag that left both the original and a copy gives null, just as a lost event does.
    return ids.size() == 1 ? ptrFound : CXTPCalendarEventPtr();
  }

  CalendarFixture f;
  CXTPCalendarDayView* view;
  HWND hWnd;
  CXTPCalendarMemoryDataProvider* second = nullptr;
  CPoint last;
};

void ExpectTime(const COleDateTime& dt, const COleDateTime& dtExpected, const char* pcszWhat) {
  // The tolerance is about 9 milliseconds, enough for the rounding of times kept as fractions of a
  // day.
  EXPECT_NEAR(dt.m_dt, dtExpected.m_dt, 1e-7)
      << pcszWhat << ": " << dt.Format(L"%d %H:%M").GetString() << " for "
      << dtExpected.Format(L"%d %H:%M").GetString();
}

// Used for the event before the gesture and for what is expected after it. The end is exclusive:
// an all-day event on 18 March ends on 19 March at midnight.
struct Stored {
  LPCWSTR pcszSubject;
  COleDateTime dtStart, dtEnd;
  BOOL bAllDay;
  int nBusy;
};

TEST(DayViewDrag, EachGestureLeavesTheStoredEventAndTheBlockAsItShould) {
  // The busy status is part of the test: the meeting's 2 becomes 0 when it turns into an all-day
  // event, the holiday's 0 becomes 2 in the cells, and a meeting taken to the band and back has
  // its 2 again.
  const Stored meeting{L"meeting", March(17, 9), March(17, 10), FALSE, 2};
  const Stored holiday{L"holiday", March(18), March(19), TRUE, 0};
  // Lasts three full days and is shown in the band though it is timed. Moved along the band it
  // shifts by whole days and keeps 10:00; dropped in the cells it shrinks to one cell.
  const Stored conference{L"conference", March(16, 10), March(19, 10), FALSE, 2};
  using T = Target;
  // A move and a resize read the same cell differently. Row 4 is 10:00 to 10:30: a meeting moved
  // there starts at 10:00, while an end dragged there becomes 10:30. Over the time scale only the
  // time is taken: row 6 gives 11:00, and the day is the drag's own 17 March although the pointer
  // had crossed the 18th.
  struct Case {
    const char* name;
    Stored event;
    std::vector<Target> path;
    Stored after;
    // The block reported after the drop; a null begin checks none.
    COleDateTime dtBlockBegin, dtBlockEnd;
    BOOL bBlockAllDay;
  } cases[] = {
      {"a meeting into the all-day band",
       meeting,
       {{T::Box, 1}, {T::Band, 1}},
       {L"meeting", March(17), March(18), TRUE, 0},
       March(17),
       March(18),
       TRUE},
      {"and back into the cells",
       meeting,
       {{T::Box, 1}, {T::Band, 1}, {T::Cell, 1, 4}},
       {L"meeting", March(17, 10), March(17, 11), FALSE, 2},
       March(17, 10),
       March(17, 11),
       FALSE},
      {"an all-day event into the cells takes one cell",
       holiday,
       {{T::Box, 2}, {T::Cell, 2, 3}},
       {L"holiday", March(18, 9, 30), March(18, 10), FALSE, 2},
       March(18, 9, 30),
       March(18, 10),
       FALSE},
      {"a three-day timed event into the band stays timed",
       conference,
       {{T::Box, 0}, {T::Band, 1}},
       {L"conference", March(17, 10), March(20, 10), FALSE, 2},
       NoBlock(),
       NoBlock(),
       TRUE},
      {"a three-day timed event into the cells takes one cell",
       conference,
       {{T::Box, 0}, {T::Cell, 1, 1}},
       {L"conference", March(17, 8, 30), March(17, 9), FALSE, 2},
       March(17, 8, 30),
       March(17, 9),
       FALSE},
      {"the end resized snaps to the end of the cell",
       meeting,
       {{T::BoxEnd, 1}, {T::Cell, 1, 4}},
       {L"meeting", March(17, 9), March(17, 10, 30), FALSE, 2},
       NoBlock(),
       NoBlock(),
       FALSE},
      {"over the time scale: the drag's day at the scale's time",
       meeting,
       {{T::Box, 1}, {T::Cell, 2, 1}, {T::Scale, 0, 6}},
       {L"meeting", March(17, 11), March(17, 12), FALSE, 2},
       March(17, 11),
       March(17, 12),
       FALSE},
      {"a meeting onto the next day",
       meeting,
       {{T::Box, 1}, {T::Cell, 2, 4}},
       {L"meeting", March(18, 10), March(18, 11), FALSE, 2},
       March(18, 10),
       March(18, 11),
       FALSE},
      {"a meeting onto the next day and back",
       meeting,
       {{T::Box, 1}, {T::Cell, 2, 4}, {T::Cell, 1, 5}},
       {L"meeting", March(17, 10, 30), March(17, 11, 30), FALSE, 2},
       March(17, 10, 30),
       March(17, 11, 30),
       FALSE},
      {"outside the drop area the copy snaps back",
       meeting,
       {{T::Box, 1}, {T::Cell, 2, 3}, {T::Header, 2}},
       meeting,
       NoBlock(),
       NoBlock(),
       FALSE},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    DragFixture x;
    StoreEvent(x.data(), k.event.dtStart, k.event.dtEnd, k.event.pcszSubject, k.event.bAllDay)
        ->SetBusyStatus(k.event.nBusy);
    // The status is also set on the event fetched back and passed to ChangeEvent, so the provider
    // has it before the refresh builds the boxes to be dragged.
    CXTPCalendarEventPtr ptrBusy = x.Stored(x.data(), k.event.pcszSubject);
    ptrBusy->SetBusyStatus(k.event.nBusy);
    x.data()->ChangeEvent(ptrBusy);
    x.Refresh();
    x.Drag(k.path);
    // Has to be looked at before the release, which ends the drag.
    if (k.path.back().kind == Target::Header) {
      EXPECT_EQ(x.f.calendar().m_nMouseMode, 8) << "the no-drop cursor";
      EXPECT_TRUE(x.view->IsMouseOutOfDragArea());
    }
    x.Release();
    EXPECT_EQ(x.view->GetDraggingEventNew(), nullptr) << "the drag ended";
    CXTPCalendarEventPtr ptr = x.Stored(x.data(), k.after.pcszSubject);
    ASSERT_TRUE(ptr);
    ExpectTime(ptr->GetStartTime(), k.after.dtStart, "start");
    ExpectTime(ptr->GetEndTime(), k.after.dtEnd, "end");
    EXPECT_EQ(ptr->IsAllDayEvent(), k.after.bAllDay);
    EXPECT_EQ(ptr->GetBusyStatus(), k.after.nBusy);
    COleDateTime dtBegin, dtEnd;
    BOOL bAllDay = FALSE;
    ASSERT_TRUE(x.view->GetSelection(&dtBegin, &dtEnd, &bAllDay));
    // Cases without a block still need a selection to exist, but its times are left open.
    if (k.dtBlockBegin.GetStatus() == COleDateTime::valid) {
      ExpectTime(dtBegin, k.dtBlockBegin, "block begin");
      ExpectTime(dtEnd, k.dtBlockEnd, "block end");
    }
    // The all-day flag is compared even where no block is given; only a resize leaves it
    // unchecked.
    if (k.path.front().kind != Target::BoxEnd) {
      EXPECT_EQ(bAllDay, k.bBlockAllDay);
    }
  }
}

// A day view that moves dragged events by whole cells.
class SnappingDayView : public CXTPCalendarDayView {
 public:
  using CXTPCalendarDayView::CXTPCalendarDayView;
  // The only difference from the plain day view, so the test below can run the same gesture with
  // and without it.
  BOOL IsDragSnappedToCells() const override { return TRUE; }
};

TEST(DayViewDrag, AViewThatSnapsMovesTheEventByWholeCells) {
  // The press is in row 3, at 09:30, and the drop in row 6, at 11:00. Without snapping the 20
  // minutes between start and grab are kept, so the event starts at 10:40; with snapping it starts
  // with the cell, at 11:00.
  for (BOOL bSnap : {TRUE, FALSE}) {
    SCOPED_TRACE(bSnap ? "snapping" : "not snapping");
    // A lambda without captures converts to the plain function pointer the fixture takes.
    CXTPCalendarDayView* (*pfnSnapping)(CXTPCalendarControl*) =
        [](CXTPCalendarControl* p) -> CXTPCalendarDayView* { return new SnappingDayView(p); };
    DragFixture x({}, bSnap ? pfnSnapping : nullptr);
    StoreEvent(x.data(), March(17, 9, 10), March(17, 10, 10), L"meeting");
    x.Refresh();
    // Grabbed in the 09:30 cell, 20 minutes after the start.
    x.Drag({{Target::Cell, 1, 3}, {Target::Cell, 1, 6}});
    x.Release();
    CXTPCalendarEventPtr ptr = x.Stored(x.data(), L"meeting");
    ASSERT_TRUE(ptr);
    ExpectTime(ptr->GetStartTime(), bSnap ? March(17, 11) : March(17, 10, 40), "start");
  }
}

TEST(DayViewDrag, TheTargetGroupGivesItsScheduleOrKeepsTheSource) {
  struct Case {
    const char* name;
    std::vector<Target> path;
    // The second path passes through the group of schedule 5 before it ends in one without a
    // schedule. The result must be the event's original 7, not the 5 picked up on the way.
    UINT uSchedule;
  } cases[] = {
      {"another schedule's group", {{Target::Box, 1, 0, 0}, {Target::Cell, 1, 4, 1}}, 5},
      {"then a group of schedule 0",
       {{Target::Box, 1, 0, 0}, {Target::Cell, 1, 4, 1}, {Target::Cell, 1, 4, 2}},
       7},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Groups 0, 1 and 2 of each day stand for schedule 7, schedule 5 and no schedule.
    DragFixture x({{{7}}, {{5}}, {{}}});
    CXTPCalendarEventPtr ptr = StoreEvent(x.data(), March(17, 9), March(17, 10), L"meeting");
    // The event needs its schedule before the refresh: the first group shows schedule 7, and the
    // gesture starts on that group's first box.
    ptr->SetScheduleID(7);
    x.data()->ChangeEvent(ptr);
    x.Refresh();
    ASSERT_EQ(x.Group(1, 1)->GetScheduleID(), 5u);
    x.Drag(k.path);
    x.Release();
    CXTPCalendarEventPtr ptrAfter = x.Stored(x.data(), L"meeting");
    ASSERT_TRUE(ptrAfter);
    EXPECT_EQ(ptrAfter->GetScheduleID(), k.uSchedule);
    ExpectTime(ptrAfter->GetStartTime(), March(17, 10), "start");
  }
}

TEST(DayViewDrag, AMoveIntoAnotherProvidersGroupMovesTheEventThere) {
  // Group 0 uses the calendar's own provider and group 1 the second one; neither names a schedule.
  DragFixture x({{}, {{}, true}});
  StoreEvent(x.data(), March(17, 9), March(17, 10), L"meeting");
  x.Refresh();
  x.Drag({{Target::Box, 1, 0, 0}, {Target::Cell, 1, 4, 1}});
  x.Release();
  // Together with the check of the second provider this shows a true move: the event is neither
  // left behind nor stored twice.
  EXPECT_FALSE(x.Stored(x.data(), L"meeting")) << "gone from its own provider";
  CXTPCalendarEventPtr ptr = x.Stored(x.second, L"meeting");
  ASSERT_TRUE(ptr);
  ExpectTime(ptr->GetStartTime(), March(17, 10), "start");
  EXPECT_EQ(ptr->GetDataProvider(), x.second);
}

TEST(DayViewDrag, NearTheBottomTheGridScrollsEveryTickAndTheCopyFollows) {
  DragFixture x;
  StoreEvent(x.data(), March(17, 9), March(17, 10), L"meeting");
  x.Refresh();
  CRect rcWindow;
  ::GetWindowRect(x.hWnd, &rcWindow);
  const CPoint ptPress = x.At({Target::Box, 1});
  // Ten pixels above the window's lower edge, where a drag makes the grid scroll.
  const CPoint ptLow(ptPress.x, rcWindow.Height() - 10);
  x.Send(WM_MOUSEMOVE, 0, ptPress);
  x.Send(WM_LBUTTONDOWN, MK_LBUTTON, ptPress);
  // A small move inside the window starts the drag first, so that the move to the edge is already
  // a drag's move and brings one scroll step.
  x.Send(WM_MOUSEMOVE, MK_LBUTTON, ptPress + CPoint(0, 5));
  x.Send(WM_MOUSEMOVE, MK_LBUTTON, ptLow);
  EXPECT_EQ(x.view->GetTopRow(), kTopRow + 1) << "the move's own step";
  const UINT_PTR uTimer = x.view->GetVertAutoScrollTimerID();
  ASSERT_NE(uTimer, 0u);
  // Taken after that first step, with the top row at 17, so the shifts below count only the rows
  // scrolled later.
  const COleDateTime dtBefore = x.view->GetDraggingEventNew()->GetStartTime();
  // The ticks are sent by hand, which keeps their number exact and the test free of waiting. The
  // pointer stays where it is, yet each tick moves the grid one row and the copy one cell.
  for (int i = 0; i < 2; ++i) ::SendMessageW(x.hWnd, WM_TIMER, uTimer, 0);
  EXPECT_EQ(x.view->GetTopRow(), kTopRow + 3);
  ExpectTime(x.view->GetDraggingEventNew()->GetStartTime(), dtBefore + Cells(2),
             "the copy two cells later");
  x.Send(WM_LBUTTONUP, 0, ptLow);
  // The release must stop the timer, or the grid would go on scrolling without a drag.
  EXPECT_EQ(x.view->GetVertAutoScrollTimerID(), 0u);
  CXTPCalendarEventPtr ptr = x.Stored(x.data(), L"meeting");
  ASSERT_TRUE(ptr);
  // The release's last step, with the timer still running, scrolls once
  // more.
  ExpectTime(ptr->GetStartTime(), dtBefore + Cells(3), "stored start");
  EXPECT_EQ(x.view->GetTopRow(), kTopRow + 4);
}

}  // namespace

namespace {

// Press and release at one point with no move between them. The box's address is the check:
// populating the group again would make new boxes.
TEST(DayViewDrag, AClickWithoutADragRebuildsNoBoxes) {
  DragFixture x;
  StoreEvent(x.data(), March(17, 9), March(17, 10), L"meeting");
  x.Refresh();
  CXTPCalendarViewEvent* pBox = x.Group(1)->GetViewEvent_(0);
  const CPoint pt = x.At({Target::Box, 1});
  x.Send(WM_LBUTTONDOWN, MK_LBUTTON, pt);
  x.Send(WM_LBUTTONUP, 0, pt);
  EXPECT_EQ(x.Group(1)->GetViewEvent_(0), pBox) << "the clicked box is still the group's";
  EXPECT_TRUE(pBox->IsSelected());
}

TEST(DayViewDrag, AReleaseWhileASubjectIsEditedRebuildsNoBoxes) {
  DragFixture x;
  StoreEvent(x.data(), March(17, 9), March(17, 10), L"meeting");
  x.Refresh();
  CXTPCalendarViewEvent* pBox = x.Group(1)->GetViewEvent_(0);
  ASSERT_NE(x.view->StartEditSubject(pBox), nullptr);
  // Editing has a dragging mode of its own, so the release below meets a mode that is set although
  // nothing is being dragged. It must not be taken for a drop, which would rebuild the boxes under
  // the open editor.
  ASSERT_EQ(x.view->GetDraggingMode(), 5);
  x.Send(WM_LBUTTONUP, 0, pBox->GetEventRect().CenterPoint());
  EXPECT_EQ(x.Group(1)->GetViewEvent_(0), pBox) << "the edited box is still the group's";
  EXPECT_TRUE(x.view->IsEditingSubject());
}

}  // namespace
