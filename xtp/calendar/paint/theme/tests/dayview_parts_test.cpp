// The base day view parts on the window's day view, with a test theme of
// fixed-size parts: the bands, rows and scroll-back of the view layout,
// the day and group widths, the all-day rows kept across days, the cell
// colours and lines, the drawing order of events, and a theme whose
// sub-parts are missing.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/calendar/paint/theme/tests/DayViewThemeTesting.h"

using namespace calendar_testing;
using namespace theme_testing;
using zel::testing::DibTarget;

namespace {

// The test theme: day header 20, all-day bars 12, rows at least 15 (the
// boxes' least height beats the scales' 10), scales 40 wide; one resource,
// so no group header.
TEST_F(DayViewThemeTest, BandsRowsAndScrollBackFollowTheHeightLeft) {
  struct Case {
    const char* name;
    int nDays, cx, cy, nInterval, nAllDay;
    BOOL bScale2, bPrinting;
    int nTopBefore;
    // The header's estimate, row height, visible rows, first row, band
    // height and visible all-day rows.
    int nEstimate, nRow, nVisible, nTop, nBand, nVisibleAllDay;
  } cases[] = {
      // 580 below the header; the band keeps 12 + 4, rows 564 / 48 < 15.
      {"defaults", 1, 600, 600, 30, 0, FALSE, FALSE, 0, 558, 15, 37, 0, 25, 2},
      // Rows of 40: all 48 fit and the band takes the 60 they leave.
      {"tall", 1, 600, 2000, 30, 0, FALSE, FALSE, 0, 558, 40, 48, 0, 60, 5},
      // Ten all-day rows would take 124: a quarter of 180 is the cap.
      {"quarter cap", 1, 600, 200, 30, 10, FALSE, FALSE, 0, 558, 15, 9, 0, 45, 3},
      // 100 left: 16 kept for the band, 84 give five rows of 15.
      {"one row and a third", 1, 600, 120, 30, 0, FALSE, FALSE, 0, 558, 15, 5, 0, 25, 2},
      {"hourly rows", 1, 600, 600, 60, 0, FALSE, FALSE, 0, 558, 23, 24, 0, 28, 2},
      {"scrolled to the end", 1, 600, 600, 30, 0, FALSE, FALSE, 40, 558, 15, 37, 11, 25, 2},
      {"printing keeps the row", 1, 600, 600, 30, 0, FALSE, TRUE, 40, 558, 15, 37, 40, 25, 2},
      {"second scale", 1, 600, 600, 30, 0, TRUE, FALSE, 0, 516, 15, 37, 0, 25, 2},
      // 280 / 7 - 42 is below 0.
      {"narrow week", 7, 280, 600, 30, 0, FALSE, FALSE, 0, 0, 15, 37, 0, 25, 2},
  };
  Install();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Record() = DayViewRecord();
    options()->nDayView_ScaleInterval = k.nInterval;
    options()->bDayView_Scale2Visible = k.bScale2;
    c().GetDataProvider()->RemoveAllEvents();
    for (int i = 0; i < k.nAllDay; ++i)
      StoreEvent(c().GetDataProvider(), kMonday, Day(1), L"all day", TRUE);
    ShowDays(k.nDays);
    view()->Populate();
    view()->GetThemeLayout().m_nTopRow = k.nTopBefore;
    Layout(k.cx, k.cy, k.bPrinting);

    const int nScales = k.bScale2 ? 80 : 40;
    ASSERT_FALSE(Record().headerWidths.empty());
    EXPECT_EQ(Record().headerWidths.back(), k.nEstimate);
    EXPECT_TRUE(Record().groupHeaderWidths.empty()) << "one resource shows no group header";
    EXPECT_EQ(view()->GetRowHeight(), k.nRow);
    EXPECT_EQ(Record().scaleRowHeights.back(), k.nRow) << "the scales are measured for the rows";
    EXPECT_EQ(view()->GetVisibleRowCount(), k.nVisible);
    EXPECT_EQ(view()->GetTopRow(), k.nTop);
    EXPECT_EQ(view()->GetLayout().m_nAllDayEventHeight, 12);
    EXPECT_EQ(view()->GetVisibleAllDayCount(), k.nVisibleAllDay);
    EXPECT_EQ(view()->GetDayHeaderRectangle(), CRect(nScales, 0, k.cx, 20));
    EXPECT_EQ(view()->GetAllDayEventsRectangle(), CRect(nScales, 20, k.cx, 20 + k.nBand));
    EXPECT_EQ(view()->GetAllDayEventsRectangle().bottom + k.nVisible * k.nRow, k.cy)
        << "the rows end at the bottom";
    EXPECT_EQ(view()->GetTimeScale(1)->GetRect(), CRect(nScales - 40, 0, nScales, k.cy));
    if (k.bScale2) {
      EXPECT_EQ(view()->GetTimeScale(2)->GetRect(), CRect(0, 0, 40, k.cy));
    }
  }
}

TEST_F(DayViewThemeTest, DaysWidenByTheirGroupsAndTheLastTakesTheRest) {
  Install();
  ShowDays(2);
  SetDayGroups(0, 2);
  Layout(600, 400);
  // 560 right of the scale for three groups: 186 a group.
  EXPECT_EQ(DayWidths(), (std::vector<int>{372, 188}));
  EXPECT_EQ(GroupWidths(0), (std::vector<int>{186, 186}));
  EXPECT_EQ(view()->GetViewDay(1)->m_rcDay.right, 600);

  SetViewGroups(3);
  ShowDays(1);
  Layout(140, 400);
  EXPECT_EQ(GroupWidths(0), (std::vector<int>{33, 33, 34})) << "a 100-pixel body";
  CXTPCalendarDayViewDay* pDay = view()->GetViewDay(0);
  EXPECT_EQ(pDay->GetViewGroup(2)->GetGroupRect().right, 140);
  EXPECT_EQ(pDay->m_rcHeader, CRect(40, 0, 140, 20));
  EXPECT_FALSE(Record().groupHeaderWidths.empty()) << "three resources show group headers";
  EXPECT_EQ(Record().groupHeaderWidths.back(), (140 - 42) / 3);
  CXTPCalendarDayViewGroup* pGroup = pDay->GetViewGroup(1);
  EXPECT_EQ(pGroup->GetGroupHeaderRect(), CRect(73, 20, 106, 36));
  EXPECT_EQ(pGroup->GetAllDayEventsRect().top, 36);
  EXPECT_EQ(pGroup->GetAllDayEventsRect().bottom, view()->GetAllDayEventsRectangle().bottom);
  EXPECT_EQ(pGroup->GetTimedEventsRect(),
            CRect(73, view()->GetAllDayEventsRectangle().bottom, 106, 400));
}

TEST_F(DayViewThemeTest, DaysWithoutGroupsShareTheWidthAsOneGroupEach) {
  Install();
  ShowDays(3);
  for (int d = 0; d < 3; ++d) SetDayGroups(d, 0);
  ASSERT_EQ(view()->GetTotalGroupsCount(), 0);
  Layout(600, 400);
  EXPECT_EQ(DayWidths(), (std::vector<int>{186, 187, 187}));

  // One day of two groups beside two group-less days: four shares.
  SetDayGroups(1, 2);
  Layout(600, 400);
  EXPECT_EQ(DayWidths(), (std::vector<int>{140, 280, 140}));
}

TEST_F(DayViewThemeTest, AViewWithoutDaysLaysNothingOut) {
  Install();
  ShowDays(1);
  view()->ClearDays();
  ASSERT_EQ(view()->GetViewDayCount(), 0);
  Record() = DayViewRecord();
  Layout(600, 600);
  EXPECT_TRUE(Record().headerWidths.empty());
  EXPECT_TRUE(Record().scaleRowHeights.empty());
  DibTarget dib(600, 600);
  Draw(dib);
  EXPECT_TRUE(Record().drawn.empty());
}

// The theme's part lays out the window's own day view only.
TEST_F(DayViewThemeTest, AnotherDayViewKeepsTheClassicGeometry) {
  Install();
  auto* pOther = new DaysView(&c(), 2);
  pOther->Populate();
  CClientDC dc(&c());
  pOther->AdjustLayout2(&dc, CRect(0, 0, 600, 400));
  EXPECT_EQ(pOther->GetViewDay(1)->m_rcDay.right, 600) << "laid out all the same";
  EXPECT_GT(pOther->GetRowHeight(), 0);
  EXPECT_TRUE(Record().headerWidths.empty()) << "not by the theme's parts";
  pOther->InternalRelease();
}

// S runs Sunday to Monday, L Monday to Wednesday, N is Tuesday's only:
// L keeps Monday's row 1 on the later days although row 0 is free there,
// and N, new on Tuesday, takes that lowest free row.
TEST_F(DayViewThemeTest, AllDayEventsKeepTheirRowsAcrossTheDays) {
  CXTPCalendarData* pData = c().GetDataProvider();
  StoreEvent(pData, Day(-1), Day(1), L"S", TRUE);
  StoreEvent(pData, Day(0), Day(3), L"L", TRUE);
  StoreEvent(pData, Day(1), Day(2), L"N", TRUE);
  StoreEvent(pData, Day(1, 9), Day(1, 10), L"timed");
  Install();
  ShowDays(3);
  Layout(600, 600);

  struct Row {
    int nDay;
    const wchar_t* pcszSubject;
    int nRow;
  } rows[] = {{0, L"S", 0}, {0, L"L", 1}, {1, L"L", 1},
              {1, L"N", 0}, {2, L"L", 1}, {1, L"timed", -1}};
  const CRect rcBand = view()->GetAllDayEventsRectangle();
  for (const Row& r : rows) {
    CXTPCalendarDayViewEvent* pBox = Box(r.nDay, r.pcszSubject);
    ASSERT_NE(pBox, nullptr) << r.nDay;
    EXPECT_EQ(pBox->GetAllDayRow(), r.nRow) << CStringA(r.pcszSubject) << " on day " << r.nDay;
    if (r.nRow >= 0) {
      EXPECT_EQ(pBox->GetEventRect().top, rcBand.top + 12 * r.nRow) << "laid out in its row";
    }
  }

  // Scrolled one all-day row down, the bars move up by one row.
  view()->SetTopAllDayRow(1);
  Layout(600, 600);
  EXPECT_EQ(Box(1, L"L")->GetAllDayRow(), 1);
  EXPECT_EQ(Box(1, L"L")->GetEventRect().top, rcBand.top);
}

// The layout map serves every group of a day. The first group shows
// schedule 1 only, the second every schedule: E (schedule 1, Monday)
// takes row 0 in the first group. In the second, F (schedule 2, Monday
// and Tuesday) comes first, the longer of two starting on Monday, and
// takes row 0 as a new event; E, placed in row 0 already, takes that row
// back and F moves to row 1.
TEST_F(DayViewThemeTest, AKnownEventTakesItsRowBackFromANewOne) {
  CXTPCalendarData* pData = c().GetDataProvider();
  CXTPCalendarEventPtr ptrE = pData->NewEvent(0);
  ptrE->SetStartTime(Day(0));
  ptrE->SetEndTime(Day(1));
  ptrE->SetAllDayEvent(TRUE);
  ptrE->SetSubject(L"E");
  ptrE->SetScheduleID(1);
  pData->AddEvent(ptrE.GetInterfacePtr());
  CXTPCalendarEventPtr ptrF = StoreEvent(pData, Day(0), Day(2), L"F", TRUE);
  ptrF->SetScheduleID(2);
  pData->ChangeEvent(ptrF.GetInterfacePtr());
  SetViewGroups(2);
  view()->GetResources()->GetAt(0)->GetScheduleIDs()->Add(1);
  Install();
  ShowDays(1);
  Layout(600, 600);

  CXTPCalendarDayViewDay* pDay = view()->GetViewDay(0);
  auto rowOf = [pDay](int nGroup, LPCWSTR pcszSubject) {
    CXTPCalendarDayViewGroup* pGroup = pDay->GetViewGroup(nGroup);
    for (int i = 0; i < pGroup->GetViewEventsCount(); ++i)
      if (pGroup->GetViewEvent(i)->GetEvent()->GetSubject() == pcszSubject)
        return pGroup->GetViewEvent(i)->GetAllDayRow();
    return -2;
  };
  ASSERT_EQ(pDay->GetViewGroup(0)->GetViewEventsCount(), 1);
  ASSERT_EQ(pDay->GetViewGroup(1)->GetViewEventsCount(), 2);
  EXPECT_EQ(std::wstring(pDay->GetViewGroup(1)->GetViewEvent(0)->GetEvent()->GetSubject()), L"F");
  EXPECT_EQ(rowOf(0, L"E"), 0);
  EXPECT_EQ(rowOf(1, L"E"), 0);
  EXPECT_EQ(rowOf(1, L"F"), 1);
}

// Work time 8:00 to 17:00 on Monday; cells of 30 minutes from midnight.
TEST_F(DayViewThemeTest, CellsDrawTheirSetsLinesAndSelection) {
  CXTPCalendarEventPtr ptrEvent = StoreEvent(c().GetDataProvider(), Day(0, 14), Day(0, 15));
  Install();
  ShowDays(1);
  view()->GetThemeLayout().m_nTopRow = 0;
  Layout(600, 600);
  ASSERT_EQ(view()->GetTopRow(), 0);
  CXTPCalendarDayViewGroup* pGroup = view()->GetViewDay(0)->GetViewGroup(0);
  CTestCell* pCell = m_pTheme->Group()->Child<CTestCell>(2);
  const auto& work = pCell->m_clrsetWorkCell;
  const auto& rest = pCell->m_clrsetNonWorkCell;

  view()->SetSelection(Day(0, 10), Day(0, 11), FALSE, 0);
  DibTarget dib(600, 600);
  Draw(dib);
  struct Probe {
    const char* name;
    int nRow;
    bool bTopEdge;  // the pixel row at the cell's top, else one below
    COLORREF clr;
  } probes[] = {
      {"first visible cell has no line", 0, true, rest.clrBackground.GetColor()},
      {"in-hour line", 1, true, rest.clrBorderBottomInHour.GetColor()},
      {"hour line", 2, true, rest.clrBorderBottomHour.GetColor()},
      {"non-work inside", 1, false, rest.clrBackground.GetColor()},
      {"work hour line", 16, true, work.clrBorderBottomHour.GetColor()},
      {"work inside", 17, false, work.clrBackground.GetColor()},
      {"selected keeps the line", 20, true, work.clrBorderBottomHour.GetColor()},
      {"selected cell", 20, false, work.clrSelected.GetColor()},
      {"second selected cell", 21, false, work.clrSelected.GetColor()},
      {"after the selection", 22, false, work.clrBackground.GetColor()},
  };
  for (const Probe& p : probes) {
    const CRect rc = pGroup->GetCellRect(p.nRow);
    EXPECT_EQ(PixelAt(dib, CPoint(rc.left + 100, p.bTopEdge ? rc.top : rc.top + 1)), p.clr)
        << p.name;
  }

  // A non-work day's selection takes the non-work set's selected colour.
  view()->SetSelection(Day(0, 1), Day(0, 2), FALSE, 0);
  Draw(dib);
  EXPECT_EQ(PixelAt(dib, pGroup->GetCellRect(2).TopLeft() + CPoint(100, 1)),
            rest.clrSelected.GetColor());

  // While an event is selected no cell is.
  view()->SelectEvent(ptrEvent.GetInterfacePtr());
  ASSERT_TRUE(view()->HasSelectedViewEvent());
  Draw(dib);
  EXPECT_EQ(PixelAt(dib, pGroup->GetCellRect(2).TopLeft() + CPoint(100, 1)),
            rest.clrBackground.GetColor());
}

TEST_F(DayViewThemeTest, SelectedBoxesAreDrawnLastAndBarsAfterTheBoxes) {
  CXTPCalendarData* pData = c().GetDataProvider();
  CXTPCalendarEventPtr ptrFirst = StoreEvent(pData, Day(0, 9), Day(0, 10), L"first");
  StoreEvent(pData, Day(0, 9, 30), Day(0, 10, 30), L"second");
  StoreEvent(pData, Day(0, 11), Day(0, 12), L"third");
  StoreEvent(pData, Day(0), Day(1), L"bar", TRUE);
  Install();
  ShowDays(1);
  view()->GetThemeLayout().m_nTopRow = 16;
  Layout(600, 600);
  DibTarget dib(600, 600);

  Draw(dib);
  EXPECT_EQ(Record().drawn, (std::vector<std::wstring>{L"first", L"second", L"third", L"bar"}));
  view()->SelectEvent(ptrFirst.GetInterfacePtr());
  Record().drawn.clear();
  Draw(dib);
  EXPECT_EQ(Record().drawn, (std::vector<std::wstring>{L"second", L"third", L"first", L"bar"}));
}

// Each sub-part left out in turn, and all of them: the layout and drawing
// go on without it, and what it would draw stays undrawn.
TEST_F(DayViewThemeTest, MissingSubPartsLayOutAndDrawWhatTheyCan) {
  StoreEvent(c().GetDataProvider(), Day(0, 9), Day(0, 10), L"timed");
  StoreEvent(c().GetDataProvider(), Day(0), Day(1), L"bar", TRUE);
  struct Case {
    const char* name;
    unsigned uMissing;
    int nHeaderHeight, nScalesWidth;
  } cases[] = {
      {"none missing", 0, 20, 40},
      {"time scale", kPartTimeScale, 20, 0},
      {"day header", kPartDayHeader, 0, 40},
      {"group", kPartGroup, 20, 40},
      {"cells", kPartCell, 20, 40},
      {"bars", kPartMultiDay, 20, 40},
      {"boxes", kPartSingleDay, 20, 40},
      {"all-day band", kPartAllDay, 20, 40},
      {"day", kPartDay, 0, 40},
      {"everything", kAllDayViewParts, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Record() = DayViewRecord();
    Install(kAllDayViewParts & ~k.uMissing);
    ShowDays(2);
    Layout(600, 600);
    EXPECT_EQ(view()->GetDayHeaderRectangle(), CRect(k.nScalesWidth, 0, 600, k.nHeaderHeight));
    EXPECT_EQ(view()->GetViewDay(1)->m_rcDay.right, 600);
    DibTarget dib(600, 600);
    dib.Fill(0xFF000000);
    Draw(dib);
    if (k.nHeaderHeight > 0)
      EXPECT_EQ(PixelAt(dib, CPoint(300, 5)), kDayHeaderFill);
    else
      EXPECT_NE(PixelAt(dib, CPoint(300, 5)), kDayHeaderFill);
    if (k.nScalesWidth > 0)
      EXPECT_EQ(PixelAt(dib, CPoint(5, 300)), kScaleFill);
    else
      EXPECT_NE(PixelAt(dib, CPoint(5, 300)), kScaleFill);
    const bool bBoxes = !(k.uMissing & (kPartSingleDay | kPartGroup | kPartDay));
    const bool bBars = !(k.uMissing & (kPartMultiDay | kPartGroup | kPartDay));
    std::vector<std::wstring> drawn;
    if (bBoxes) drawn.push_back(L"timed");
    if (bBars) drawn.push_back(L"bar");
    EXPECT_EQ(Record().drawn, drawn);
  }
}

}  // namespace
