/*
 * Runs the timeline of a real calendar window from stored events to drawn boxes, scrolling, mouse
 * input and the date picker. Stored events become boxes when the view is populated, the layout
 * gives them rectangles and rows, and drawing records where each one went. Hit testing reads those
 * drawn places, so a test that changes data must populate and lay out again, and must draw before
 * it looks for a box by point. The picker tests share static state, namely the view's reopening
 * flag and the counters of PickerAnswer, so each sets it before use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/datepicker/XTPDatePickerControl.h"

using namespace calendar_testing;

namespace {

// One second in days, the tolerance wherever a time comes from a number of pixels.
constexpr double kSecond = 1.0 / 86400.0;
const COleDateTime kStart(2026, 3, 18, 9, 0, 0);

COleDateTime At(int nHour, int nMinute, int nDay = 18) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, 0);
}

// The window's timeline, active, starting at 9:00 on the day scale and laid
// out over the window's 620 x 400 pixels (ten hours wide).
class TimeLine : public ::testing::Test {
 protected:
  // Scale and start date are set before the layout, which turns times into pixels from them. With
  // 30 minutes on 31 pixels, 620 pixels show 9:00 to 19:00.
  void SetUp() override {
    c().SetActiveView(view());
    view()->SetTimeScaleID(1);
    view()->SetStartViewDate(kStart);
    Layout();
  }
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarTimeLineView* view() { return c().GetTimeLineView(); }
  CXTPCalendarData* data() { return c().GetDataProvider(); }
  // Uses a DC of the window because the layout measures the subjects with it.
  void Layout() {
    CClientDC dc(&c());
    view()->AdjustLayout(&dc, CRect(0, 0, 620, 400), TRUE);
  }
  // Repopulated and laid out again after the data changed.
  void Refresh() {
    // The order matters: populating makes the boxes, and only the layout gives them rectangles and
    // rows.
    view()->Populate();
    Layout();
  }
  CXTPCalendarTimeLineViewGroup* group() { return view()->GetGroup(0); }
  // Returns the first box with this subject, so a test that looks boxes up by name needs distinct
  // subjects. It gives null when there is no such box or no group.
  CXTPCalendarTimeLineViewEvent* Box(LPCWSTR pcszSubject) {
    for (int i = 0; group() && i < group()->GetViewEventsCount(); ++i)
      if (group()->GetViewEvent(i)->GetEvent()->GetSubject() == pcszSubject)
        return group()->GetViewEvent(i);
    return nullptr;
  }
  std::vector<int> Rows(std::initializer_list<LPCWSTR> subjects) {
    std::vector<int> rows;
    // A missing box becomes -1, which is no valid row, so the comparison fails instead of the test
    // crashing on a null box.
    for (LPCWSTR s : subjects) rows.push_back(Box(s) ? Box(s)->GetTimelinePlace() : -1);
    return rows;
  }
  // Draws the view into a memory DC, which records where each box went.
  void Draw() {
    CClientDC screen(&c());
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bmp;
    // Made from the screen DC: a new memory DC holds a monochrome bitmap of one pixel, and one
    // made to match it would be monochrome too.
    bmp.CreateCompatibleBitmap(&screen, 620, 400);
    CBitmap* pOld = dc.SelectObject(&bmp);
    view()->Draw(&dc);
    // A bitmap cannot be deleted while it is selected, and bmp is destroyed before dc, so the old
    // one goes back first.
    dc.SelectObject(pOld);
  }
  // In days, like all date arithmetic here. On the day scale it is about 58 seconds.
  double PerPixel() { return static_cast<double>(view()->GetTimeScale()->GetTimeScaleParams()->GetTimePerPixel()); }
  int ScaleBottom() { return view()->GetTimeScale()->GetRect().bottom; }

  LocaleScope m_locale{1033};
  CalendarFixture f{CSize(620, 400)};
};

TEST_F(TimeLine, LayingOutTheBoxesGivesTheDCItsFontBack) {
  // Without an event there would be no box to measure, and the layout would have no reason to
  // select a font.
  StoreEvent(data(), At(10, 0), At(11, 0), L"Meeting");
  view()->Populate();
  CClientDC dc(&c());
  const HGDIOBJ hOwn = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT);
  view()->AdjustLayout(&dc, CRect(0, 0, 620, 400), TRUE);
  ASSERT_NE(Box(L"Meeting"), nullptr);
  EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT), hOwn);
}

TEST_F(TimeLine, BoxesSitAtTheirTimesAndAZeroLengthOneIsAsWideAsThePainterMakesIt) {
  StoreEvent(data(), At(9, 0), At(10, 0), L"hour");
  StoreEvent(data(), At(10, 0), At(10, 0), L"zero length subject");
  Refresh();
  CXTPCalendarTimeLineViewEvent* pHour = Box(L"hour");
  CXTPCalendarTimeLineViewEvent* pZero = Box(L"zero length subject");
  ASSERT_TRUE(pHour && pZero);
  CClientDC dc(&c());
  const CSize szZero = c().GetPaintManager()->CalcTimeLineEventSize(&dc, pZero);
  // A box without duration would be two pixels wide by its time span alone. The painter's width
  // has to be larger, or the checks below could not tell the two rules apart.
  ASSERT_GT(szZero.cx, 2);
  // 30 minutes are 31 pixels: an hour from the start is 62 pixels.
  EXPECT_EQ(pHour->GetEventRect().left, 0);
  // One hour is two intervals of 31 pixels. This is the width of the time alone, while the box's
  // rectangle is two pixels wider.
  EXPECT_EQ(pHour->GetTimeSpanWidth(), 62);
  EXPECT_EQ(pZero->GetEventRect().left, 62);
  EXPECT_EQ(pZero->GetTimeSpanWidth(), 0);
  // The left edge comes from the time and the width from the subject, so the box covers more time
  // than its event lasts.
  EXPECT_EQ(pZero->GetEventRect().Width(), szZero.cx);
  // A short subject leaves the box its time span and two pixels.
  EXPECT_EQ(pHour->GetEventRect().right, 64);
  EXPECT_FALSE(pHour->IsVisible());
  // Rows start two pixels below the scale strip, and the group below it.
  EXPECT_EQ(group()->GetRect().top, ScaleBottom() + 2);
  EXPECT_EQ(pHour->GetEventRect().top, group()->GetRect().top + 2);
  EXPECT_EQ(pHour->GetEventRect().Height(), 26);
}

TEST_F(TimeLine, CompactionPacksRowsGreedilyInStartOrder) {
  StoreEvent(data(), At(9, 30), At(11, 0), L"b");
  StoreEvent(data(), At(10, 30), At(11, 30), L"c");
  // Stored last although it starts first, so the rows come out right only if the boxes are sorted
  // by start.
  StoreEvent(data(), At(9, 0), At(10, 0), L"a");
  struct Case {
    BOOL bCompact;
    std::vector<int> rows;
    // Box a ends at pixel 64. Box b starts at pixel 31 and needs row 1, while c starts at pixel 93
    // and goes back to row 0. Without compaction each box has a row of its own.
    int nRows;
  } cases[] = {{TRUE, {0, 1, 0}, 2}, {FALSE, {0, 1, 2}, 3}};
  for (const Case& k : cases) {
    c().GetCalendarOptions()->bTimelineCompactEvents = k.bCompact;
    Refresh();
    EXPECT_EQ(Rows({L"a", L"b", L"c"}), k.rows) << k.bCompact;
    // The group ends one pixel below its lowest row.
    EXPECT_EQ(group()->GetRect().bottom, group()->GetRect().top + 2 + 26 * k.nRows + 1);
    EXPECT_EQ(Box(L"c")->GetEventRect().top, group()->GetRect().top + 2 + 26 * k.rows[2]);
  }
}

TEST_F(TimeLine, ABoxJoinsARowOnlyStrictlyRightOfItsLastBox) {
  StoreEvent(data(), At(9, 0), At(10, 0), L"first");  // ends at pixel 64
  // 62 minutes are pixel 64 (touching), 63 minutes pixel 65.
  struct Case {
    int nMinute;
    int nLeft;
    // A pixel is 30/31 of a minute, so 62 minutes are 64.07 pixels and 63 minutes 65.1. Starting
    // at pixel 64, where the first box ends, still counts as an overlap.
    int nRow;
  } cases[] = {{2, 64, 1}, {3, 65, 0}};
  for (const Case& k : cases) {
    CXTPCalendarEventPtr ptr = StoreEvent(data(), At(10, k.nMinute), At(10, 30), L"second");
    Refresh();
    ASSERT_NE(Box(L"second"), nullptr);
    EXPECT_EQ(Box(L"first")->GetEventRect().right, 64);
    EXPECT_EQ(Box(L"second")->GetEventRect().left, k.nLeft);
    EXPECT_EQ(Box(L"second")->GetTimelinePlace(), k.nRow) << k.nMinute;
    // Removed so that the next case again has only the first box to compete with.
    data()->DeleteEvent(ptr);
  }
}

TEST_F(TimeLine, ManyEventsPackAsTheRowByRowGreedyDoes) {
  // A naive rendering of the row-by-row packing is the reference.
  std::vector<std::pair<int, int>> spans;
  for (int i = 0; i < 60; ++i) {
    // The starts are all different, because 37 and 400 have no common factor, so the start order
    // leaves no ties. Lengths run from 10 to 99 minutes, and the last end stays within the ten
    // hours shown.
    const int nStart = (i * 37) % 400, nLength = 10 + (i * 53) % 90;
    spans.push_back({nStart, nLength});
    CString s;
    s.Format(L"e%02d", i);
    StoreEvent(data(), kStart + COleDateTimeSpan(nStart / 1440.0),
               kStart + COleDateTimeSpan((nStart + nLength) / 1440.0), s);
  }
  Refresh();
  const int n = group()->GetViewEventsCount();
  ASSERT_EQ(n, 60);
  // -1 marks a box that has no row yet.
  std::vector<int> row(n, -1);
  int nRows = 0;
  for (int k = 0; k < n; ++k) {
    // The first box without a row opens the next one. The inner loop then walks the later boxes
    // once and takes each that starts right of the last one taken.
    if (row[k] >= 0) continue;
    row[k] = nRows;
    // Takes the rectangle's edge and not the event's end time, since a long subject can make the
    // box wider than its time.
    int nRight = group()->GetViewEvent(k)->GetEventRect().right;
    for (int j = k + 1; j < n; ++j) {
      if (row[j] >= 0 || group()->GetViewEvent(j)->GetEventRect().left <= nRight) continue;
      row[j] = nRows;
      nRight = group()->GetViewEvent(j)->GetEventRect().right;
    }
    ++nRows;
  }
  for (int i = 0; i < n; ++i) EXPECT_EQ(group()->GetViewEvent(i)->GetTimelinePlace(), row[i]) << i;
  // With only a few rows, a simpler and wrong packing could give the same result.
  ASSERT_GT(nRows, 3);
}

TEST_F(TimeLine, PopulationTakesFortyFiveDaysEitherSideEachEventOnce) {
  // Lies on five days, each of which could return it, and still has to become a single box.
  StoreEvent(data(), At(8, 0, 16), At(12, 0, 20), L"five days");
  // 1 February is exactly 45 days before 18 March, and 2 May exactly 45 days after. The events one
  // day further out show that the limit is neither wider nor narrower.
  StoreEvent(data(), COleDateTime(2026, 2, 1, 10, 0, 0), COleDateTime(2026, 2, 1, 11, 0, 0),
             L"45 days before");
  StoreEvent(data(), COleDateTime(2026, 1, 31, 10, 0, 0), COleDateTime(2026, 1, 31, 11, 0, 0),
             L"46 days before");
  StoreEvent(data(), COleDateTime(2026, 5, 2, 10, 0, 0), COleDateTime(2026, 5, 2, 11, 0, 0),
             L"45 days after");
  StoreEvent(data(), COleDateTime(2026, 5, 3, 10, 0, 0), COleDateTime(2026, 5, 3, 11, 0, 0),
             L"46 days after");
  // A daily series: one box per occurrence.
  CXTPCalendarEventPtr ptrMaster = data()->NewEvent();
  ptrMaster->SetSubject(L"daily");
  CXTPCalendarRecurrencePatternPtr ptrPattern = data()->CreateNewRecurrencePattern(0);
  // 30 December 1899 is day zero of the date type, so the value is a time of day alone.
  ptrPattern->SetStartTime(COleDateTime(1899, 12, 30, 14, 0, 0));
  ptrPattern->SetDurationMinutes(60);
  XTP_CALENDAR_RECURRENCE_OPTIONS opt;
  opt.m_nRecurrenceType = xtpCalendarRecurrenceDaily;
  opt.m_nData2 = 1;
  ptrPattern->SetRecurrenceOptions(opt);
  ptrPattern->SetPatternStartDate(At(0, 0, 17));
  ptrPattern->SetEndAfterOccurrences(3);
  ptrMaster->SetRecurrencePattern(ptrPattern);
  ASSERT_TRUE(data()->AddEvent(ptrMaster));
  Refresh();

  int nFive = 0, nDaily = 0;
  std::vector<CString> subjects;
  for (int i = 0; i < group()->GetViewEventsCount(); ++i) {
    const CString s = group()->GetViewEvent(i)->GetEvent()->GetSubject();
    // Adds 1 for each match, so two boxes of the same event would be counted, which a search by
    // subject would not notice.
    nFive += s == L"five days";
    nDaily += s == L"daily";
    subjects.push_back(s);
  }
  EXPECT_EQ(nFive, 1);
  EXPECT_EQ(nDaily, 3);
  EXPECT_NE(Box(L"45 days before"), nullptr);
  EXPECT_EQ(Box(L"46 days before"), nullptr);
  EXPECT_NE(Box(L"45 days after"), nullptr);
  EXPECT_EQ(Box(L"46 days after"), nullptr);
  // In start order.
  for (int i = 1; i < group()->GetViewEventsCount(); ++i)
    EXPECT_LE(group()->GetViewEvent(i - 1)->GetEvent()->GetStartTime(),
              group()->GetViewEvent(i)->GetEvent()->GetStartTime());
}

// Occurrences across midnight come back from both days' queries; each is
// one box, and so is a plain event of the same times beside them.
TEST_F(TimeLine, OccurrencesSeenOnTwoDaysAreOneBoxEach) {
  CXTPCalendarEventPtr ptrMaster = data()->NewEvent();
  ptrMaster->SetSubject(L"night");
  CXTPCalendarRecurrencePatternPtr ptrPattern = data()->CreateNewRecurrencePattern(0);
  ptrPattern->SetStartTime(COleDateTime(1899, 12, 30, 23, 0, 0));
  // From 23:00 for two hours, so every occurrence ends at 1:00 on the next day.
  ptrPattern->SetDurationMinutes(120);
  XTP_CALENDAR_RECURRENCE_OPTIONS opt;
  opt.m_nRecurrenceType = xtpCalendarRecurrenceDaily;
  opt.m_nData2 = 1;
  ptrPattern->SetRecurrenceOptions(opt);
  ptrPattern->SetPatternStartDate(At(0, 0, 16));
  ptrPattern->SetEndAfterOccurrences(4);
  ptrMaster->SetRecurrencePattern(ptrPattern);
  ASSERT_TRUE(data()->AddEvent(ptrMaster));
  // Has the same start and end as the first occurrence. Recognising duplicates by their times
  // alone would drop one of the two.
  StoreEvent(data(), At(23, 0, 16), At(1, 0, 17), L"plain night");
  Refresh();
  std::vector<double> starts;
  int nPlain = 0;
  for (int i = 0; i < group()->GetViewEventsCount(); ++i) {
    CXTPCalendarEvent* p = group()->GetViewEvent(i)->GetEvent();
    if (p->GetSubject() == L"night") starts.push_back(p->GetStartTime().m_dt);
    nPlain += p->GetSubject() == L"plain night";
  }
  ASSERT_EQ(starts.size(), 4u);
  // Four boxes alone could still be one occurrence repeated. Starts one day apart show that they
  // are four different ones.
  for (size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 1.0, kSecond);
  EXPECT_EQ(nPlain, 1);
}

TEST_F(TimeLine, WithoutAProviderOnlyTheScaleShows) {
  // Takes away the source of the data provider. The calls below still have to work, and the view
  // still has one group, but an empty one.
  c().GetResources()->RemoveAll();
  Refresh();
  EXPECT_FALSE(view()->RetrieveEvents(At(0, 0), At(0, 0, 20)));
  ASSERT_EQ(view()->GetGroupsCount(), 1);
  EXPECT_EQ(group()->GetViewEventsCount(), 0);
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  EXPECT_FALSE(view()->GetScrollBarInfoV(&si));
  Draw();  // nothing but the strip and the background
}

TEST_F(TimeLine, RowsBeyondTheViewScrollVertically) {
  // All at the same time, so no two can share a row and the group grows to 20 rows of 26 pixels,
  // more than the 400 of the view.
  for (int i = 0; i < 20; ++i) StoreEvent(data(), At(9, 0), At(11, 0), L"overlapping");
  Refresh();
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(view()->GetScrollBarInfoV(&si));
  // The range ends at the group's bottom, which includes the scale strip above it, and a page is
  // the full height of the view.
  EXPECT_EQ(si.nMax, group()->GetRect().bottom);
  EXPECT_GT(si.nMax, 400);
  EXPECT_EQ(si.nPage, 400u);
  EXPECT_EQ(si.nPos, 0);
  view()->ScrollV(30, 30);
  ASSERT_TRUE(view()->GetScrollBarInfoV(&si));
  EXPECT_EQ(si.nPos, 30);
  // Drawn scrolled, each box moves by 70 less the scrolled group's top (up
  // by the position, and by the difference of the group's top to 70);
  // boxes that would start above the group are not drawn.
  Draw();
  int nDrawn = 0;
  for (int i = 0; i < group()->GetViewEventsCount(); ++i) {
    CXTPCalendarTimeLineViewEvent* p = group()->GetViewEvent(i);
    // An empty drawn rectangle marks a box that was left out. The check inside makes sure it was
    // left out for lying above the group.
    if (p->GetDrawnRect().IsRectEmpty()) {
      EXPECT_LT(p->GetEventRect().top - 30, group()->GetRect().top);
      continue;
    }
    ++nDrawn;
    EXPECT_EQ(p->GetDrawnRect().top, p->GetEventRect().top + 70 - (group()->GetRect().top + 30));
  }
  // Row k starts 2 + 26k pixels below the group's top. Scrolled by 30, rows 0 and 1 start at -28
  // and -2 and are left out, while row 2 starts at 24.
  EXPECT_EQ(nDrawn, 18);  // rows 2 to 19
}

TEST_F(TimeLine, HorizontalScrollingMovesTheTimeAndTheEndRecentresTheThumb) {
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(view()->GetScrollBarInfoH(&si));
  // The range depends on the width of the system's vertical bar. With one of 17 pixels it is 603,
  // and the page, 5 percent of it, is 30.
  const int nMax = 620 - ::GetSystemMetrics(SM_CXVSCROLL);
  EXPECT_EQ(si.nMin, 0);
  EXPECT_EQ(si.nMax, nMax);
  EXPECT_EQ(static_cast<int>(si.nPage), nMax * 5 / 100);
  const int nPage = static_cast<int>(si.nPage);

  // Ending a scroll puts the thumb one page from the left end, which leaves room to drag it either
  // way. The drag below starts from there.
  view()->OnScrollEnd(0);
  EXPECT_EQ(view()->GetScrollPosH(), nPage);
  // A drag of the thumb to the left end: 4 pixels of time a unit.
  ::SendMessageW(c().GetSafeHwnd(), WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 0), 0);
  // The thumb moves from nPage to 0. With a page of 30 that is 120 pixels of time, or about 116
  // minutes back.
  EXPECT_NEAR(view()->GetStartViewDate().m_dt, kStart.m_dt - nPage * 4 * PerPixel(), kSecond);
  EXPECT_EQ(view()->GetScrollPosH(), 0);
  const COleDateTime dtAfterDrag = view()->GetStartViewDate();
  ::SendMessageW(c().GetSafeHwnd(), WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
  EXPECT_EQ(view()->GetScrollPosH(), nPage);
  EXPECT_EQ(view()->GetStartViewDate(), dtAfterDrag);  // the time stays

  // To the right end and back within max - 2 pages.
  view()->ScrollH(nMax, nMax);
  view()->OnScrollEnd(0);
  // With a range of 603 and a page of 30 the thumb comes back to 543, so there is room to go on to
  // the right.
  EXPECT_EQ(view()->GetScrollPosH(), nMax - 2 * nPage);
  // Another bar's end changes nothing.
  view()->ScrollH(3, 3);
  view()->OnScrollEnd(1);
  // The argument names the bar, and the end of a vertical scroll must leave the horizontal thumb
  // where it is.
  EXPECT_EQ(view()->GetScrollPosH(), 3);
}

TEST_F(TimeLine, HitTestReadsTheScaleTheTimeAndTheDrawnBoxes) {
  CXTPCalendarEventPtr ptr = StoreEvent(data(), At(10, 0), At(11, 0), L"box", FALSE, 77);
  Refresh();
  XTP_CALENDAR_HITTESTINFO hit;
  ASSERT_TRUE(view()->HitTest(CPoint(310, 5), &hit));
  EXPECT_EQ(hit.uHitCode, static_cast<UINT>(xtpCalendarHitTestTimeLineScale));
  // 310 pixels are ten intervals, five hours after the start.
  EXPECT_NEAR(hit.dt.m_dt, kStart.m_dt + 310 * PerPixel(), kSecond);  // 14:00
  EXPECT_EQ(hit.nGroup, -1);
  EXPECT_EQ(hit.nEvent, 0);
  EXPECT_EQ(hit.pViewEvent, nullptr);
  // Without a record to fill in, the call reports no hit.
  EXPECT_FALSE(view()->HitTest(CPoint(0, 0), nullptr));

  const CPoint ptBox = Box(L"box")->GetEventRect().CenterPoint();
  XTP_CALENDAR_HITTESTINFO before;
  view()->HitTest(ptBox, &before);
  EXPECT_EQ(before.pViewEvent, nullptr);  // not drawn yet
  // Drawing is what records the place of each box, so the same point gives the box only from here
  // on.
  Draw();
  XTP_CALENDAR_HITTESTINFO onBox;
  ASSERT_TRUE(view()->HitTest(ptBox, &onBox));
  EXPECT_EQ(onBox.pViewEvent, Box(L"box"));
  EXPECT_EQ(onBox.nGroup, 0);
  EXPECT_EQ(onBox.nEvent, static_cast<int>(ptr->GetEventID()));
  EXPECT_EQ(onBox.uHitCode, 0u);
  // The tooltip follows the point along the box.
  const CRect rcTip = view()->GetTooltipRect(CPoint(ptBox.x + 3, ptBox.y), onBox);
  EXPECT_EQ(rcTip.left, ptBox.x + 3);
  // The tip starts at the pointer but keeps the width of the box.
  EXPECT_EQ(rcTip.Width(), Box(L"box")->GetEventRect().Width());
  // This hit was on the scale and has no box, so there is nothing to place a tip on.
  EXPECT_TRUE(view()->GetTooltipRect(ptBox, hit).IsRectEmpty());
}

TEST_F(TimeLine, ShowDayKeepsTheTimeAndEveryIndexGivesItsDay) {
  view()->ShowDay(COleDateTime(2026, 4, 2, 13, 45, 0), TRUE);
  EXPECT_NEAR(view()->GetStartViewDate().m_dt, COleDateTime(2026, 4, 2, 13, 45, 0).m_dt, kSecond);
  // The view has a single date, so every index gives the day of its start, without the time.
  for (int i : {0, 3, 99})
    EXPECT_EQ(view()->GetViewDayDate(i), COleDateTime(2026, 4, 2, 0, 0, 0)) << i;
  EXPECT_EQ(view()->GetViewType(), 5);
}

TEST_F(TimeLine, SelectionSurvivesARepopulation) {
  CXTPCalendarEventPtr ptr = StoreEvent(data(), At(10, 0), At(11, 0), L"box");
  StoreEvent(data(), At(12, 0), At(13, 0), L"other");
  Refresh();
  view()->SelectEvent(ptr);
  EXPECT_TRUE(Box(L"box")->IsSelected());
  EXPECT_FALSE(Box(L"other")->IsSelected());
  view()->SetStartViewDate(At(9, 30));
  // Box looks the event up again after the start has moved, so the selection must be found on the
  // box that now stands for it.
  EXPECT_TRUE(Box(L"box")->IsSelected());
  EXPECT_FALSE(Box(L"other")->IsSelected());
}

TEST_F(TimeLine, ColoursOfTheDefaultAndOfPaintTheme3) {
  view()->RefreshColors();
  EXPECT_EQ(view()->GetColor(xtpTLVColorEventFrame), ::GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(view()->GetColor(xtpTLVColorScaleBackground), RGB(224, 224, 224));
  EXPECT_EQ(view()->GetColor(xtpTLVColorBackground), ::GetSysColor(COLOR_WINDOW));
  c().SetPaintTheme(3);
  // The colours are read after a refresh under the new theme, since that is the step that fills
  // them in.
  view()->RefreshColors();
  EXPECT_EQ(view()->GetColor(xtpTLVColorEventFrame), RGB(0, 114, 198));
  EXPECT_EQ(view()->GetColor(xtpTLVColorScaleLine), RGB(120, 120, 120));
  EXPECT_EQ(view()->GetColor(xtpTLVColorScaleTick), RGB(192, 192, 192));
  // The theme changes the frame and scale colours but leaves the background to the system.
  EXPECT_EQ(view()->GetColor(xtpTLVColorBackground), ::GetSysColor(COLOR_WINDOW));
}

// --- The date picker over the scale ---

// Answers every date picker that opens with Return, counting them.
struct PickerAnswer {
  // A timer is used because the picker keeps the test waiting while it is open. Its message loop
  // delivers the ticks, which then look for its window.
  static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
    ::EnumThreadWindows(::GetCurrentThreadId(), &PickerAnswer::OnWindow, 0);
  }
  static BOOL CALLBACK OnWindow(HWND hWnd, LPARAM) {
    wchar_t szClass[64] = {};
    ::GetClassNameW(hWnd, szClass, 64);
    if (wcscmp(szClass, L"XTPDatePicker") == 0 && ::IsWindowVisible(hWnd) &&
        hWnd != s_hAnswered) {
      // Remembered because the window may still be visible at the next tick. It would otherwise be
      // counted and answered twice.
      s_hAnswered = hWnd;
      ++s_nOpened;
      ::PostMessageW(hWnd, WM_KEYDOWN, VK_RETURN, 0);
    }
    return TRUE;
  }
  // The counters are static because the system's callbacks get no object. Each new instance resets
  // them, so only one may be alive at a time.
  PickerAnswer() {
    s_nOpened = 0;
    s_hAnswered = nullptr;
    // With no window the timer gets an ID of the system's choosing, which has to be kept to stop
    // it again.
    m_nTimer = ::SetTimer(nullptr, 0, 20, &PickerAnswer::OnTick);
  }
  ~PickerAnswer() { ::KillTimer(nullptr, m_nTimer); }
  static int s_nOpened;
  static HWND s_hAnswered;
  UINT_PTR m_nTimer;
};
int PickerAnswer::s_nOpened = 0;
HWND PickerAnswer::s_hAnswered = nullptr;

TEST_F(TimeLine, AReleaseOnTheScaleOpensThePickerOnlyAboveItsLowestBand) {
  // The flag is static and could still be set from another test, which would swallow the first
  // release.
  CXTPCalendarTimeLineView::s_bDatePickerReopenGuard = FALSE;
  const int nBottom = ScaleBottom();
  // The third case lies 31 pixels above the bottom and must still be a point inside the strip.
  ASSERT_GT(nBottom, 31);
  struct Case {
    int y;
    int nOpened;
  } cases[] = {{nBottom - 1, 0}, {nBottom - 30, 0}, {nBottom - 31, 1}, {2, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.y);
    // A case in which the picker opened has moved the start, so each begins again from 9:00.
    view()->SetStartViewDate(kStart);
    PickerAnswer answer;
    const int x = 310;  // 14:00 on the 18th; the picker selects its day
    ::SendMessageW(c().GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, k.y));
    ::SendMessageW(c().GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(x, k.y));
    EXPECT_EQ(PickerAnswer::s_nOpened, k.nOpened);
    if (k.nOpened) {
      // Closed with OK: the start is the day picked, the thumb centred.
      EXPECT_EQ(view()->GetStartViewDate(), COleDateTime(2026, 3, 18, 0, 0, 0));
      SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
      view()->GetScrollBarInfoH(&si);
      EXPECT_EQ(view()->GetScrollPosH(), static_cast<int>(si.nPage));
    } else {
      EXPECT_NEAR(view()->GetStartViewDate().m_dt, kStart.m_dt, kSecond);
    }
  }
}

TEST_F(TimeLine, TheReopeningFlagSwallowsOneRelease) {
  CXTPCalendarTimeLineView::s_bDatePickerReopenGuard = TRUE;
  {
    PickerAnswer answer;
    view()->ShowStartDatePicker(kStart, CPoint(10, 2));
    // The first call only clears the flag. The second, with the same arguments, then opens the
    // picker.
    EXPECT_EQ(PickerAnswer::s_nOpened, 0);
    EXPECT_FALSE(CXTPCalendarTimeLineView::s_bDatePickerReopenGuard);
    view()->ShowStartDatePicker(kStart, CPoint(10, 2));
    EXPECT_EQ(PickerAnswer::s_nOpened, 1);
  }
  // A release in the lowest band clears it too.
  CXTPCalendarTimeLineView::s_bDatePickerReopenGuard = TRUE;
  // No PickerAnswer is alive here, so a picker that did open would wait for input without end.
  view()->ShowStartDatePicker(kStart, CPoint(10, ScaleBottom() - 1));
  EXPECT_FALSE(CXTPCalendarTimeLineView::s_bDatePickerReopenGuard);
}

}  // namespace
