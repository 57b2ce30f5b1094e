// The theme's base week view parts on the real calendar window with a
// theme of fixed-size parts: the days in columns of cells with the sixth
// and seventh day of the week sharing one, the extra pixels to the last
// cell, column counts that divide six badly, each day's header and events
// area, the right-column test, the drawing of one day at a time with its
// own colours, and the layout without the sub-parts.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <vector>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/theme/tests/FixedPartsTheme.h"
#include "xtp/calendar/views/XTPCalendarWeekViewEvent.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPNotifySink.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;
using namespace theme_testing;

namespace {

COleDateTime March(int nDay, int nHour = 0) { return COleDateTime(2026, 3, nDay, nHour, 0, 0); }

// The view's column count is its own; the tests reach it through the
// member pointer a derived class may form.
struct WeekViewColumns : CXTPCalendarWeekView {
  static void Set(CXTPCalendarWeekView* pView, int nColumns) {
    pView->*(&WeekViewColumns::m_nColumnsCount) = nColumns;
  }
};

// Changes the week day part's fill for one day from a before-draw handler.
class FillChanger : public CXTPNotifySinkBase {
 public:
  FillChanger(CXTPNotifyConnection* pConnection, CFixedWeekViewDay* pPart, int nDay)
      : m_pPart(pPart), m_nDay(nDay) {
    Advise(pConnection, XTP_NC_CALENDAR_BEFORE_DRAW_THEMEOBJECT);
  }
  ~FillChanger() override { UnadviseAll(); }
  void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
    m_kinds.push_back(wParam);
    auto* pDay = reinterpret_cast<CXTPCalendarWeekViewDay*>(lParam);
    m_days.push_back(pDay);
    if (pDay->GetDayIndex() == m_nDay) m_pPart->m_clrFill.SetCustomValue(kChanged);
  }
  static constexpr COLORREF kChanged = RGB(0, 255, 0);
  CFixedWeekViewDay* m_pPart;
  int m_nDay;
  std::vector<WPARAM> m_kinds;
  std::vector<CXTPCalendarWeekViewDay*> m_days;
};

class WeekViewParts : public ::testing::Test {
 protected:
  CFixedPartsTheme* Install(ViewParts eParts = ViewParts::kAll) {
    m_pTheme = new CFixedPartsTheme(ViewParts::kAll, eParts);
    c().SetTheme(m_pTheme);
    c().SetActiveView(view());
    view()->Populate();
    return m_pTheme;
  }
  void Layout(const CRect& rc) {
    CClientDC dc(&c());
    view()->AdjustLayout2(&dc, rc, TRUE);
  }
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarOptions* options() { return c().GetCalendarOptions(); }
  CXTPCalendarWeekView* view() { return c().GetWeekView(); }
  CXTPCalendarWeekViewDay* Day(int i) { return view()->GetViewDay(i); }
  CRect GroupRect(CXTPCalendarViewDay* pDay) { return pDay->GetViewGroup_(0)->m_rcGroup; }

  LocaleScope m_locale{1033};
  CalendarFixture f{CSize(600, 301)};
  CFixedPartsTheme* m_pTheme = nullptr;
};

TEST_F(WeekViewParts, DaysFillTheColumnsAndTheSixthAndSeventhShareACell) {
  const struct {
    int nFirstDay, nColumns;
    CRect rcView;
    int nColWidth, nCellHeight;
    CRect days[7];  // in view order, from the first day of the week
  } cases[] = {
      // Monday first: Saturday upper, Sunday lower half of the last cell.
      // 301 high: the last cell of each column takes the extra pixel.
      {2,
       2,
       CRect(0, 0, 600, 301),
       300,
       100,
       {CRect(0, 0, 300, 100), CRect(0, 100, 300, 200), CRect(0, 200, 300, 301),
        CRect(300, 0, 600, 100), CRect(300, 100, 600, 200), CRect(300, 200, 600, 250),
        CRect(300, 250, 600, 301)}},
      // Sunday first: Friday and Saturday share it; an odd width ends the
      // second column at the view's right edge.
      {1,
       2,
       CRect(10, 20, 611, 320),
       300,
       100,
       {CRect(10, 20, 310, 120), CRect(10, 120, 310, 220), CRect(10, 220, 310, 320),
        CRect(310, 20, 611, 120), CRect(310, 120, 611, 220), CRect(310, 220, 611, 270),
        CRect(310, 270, 611, 320)}},
      {2,
       3,
       CRect(0, 0, 600, 301),
       200,
       150,
       {CRect(0, 0, 200, 150), CRect(0, 150, 200, 301), CRect(200, 0, 400, 150),
        CRect(200, 150, 400, 301), CRect(400, 0, 600, 150), CRect(400, 150, 600, 225),
        CRect(400, 225, 600, 301)}},
      // Seven columns give each a single cell; the seventh stays empty.
      {2,
       7,
       CRect(0, 0, 600, 301),
       85,
       301,
       {CRect(0, 0, 85, 301), CRect(85, 0, 170, 301), CRect(170, 0, 255, 301),
        CRect(255, 0, 340, 301), CRect(340, 0, 425, 301), CRect(425, 0, 510, 150),
        CRect(425, 150, 510, 301)}},
      // No columns count as one of six cells.
      {2,
       0,
       CRect(0, 0, 600, 300),
       600,
       50,
       {CRect(0, 0, 600, 50), CRect(0, 50, 600, 100), CRect(0, 100, 600, 150),
        CRect(0, 150, 600, 200), CRect(0, 200, 600, 250), CRect(0, 250, 600, 275),
        CRect(0, 275, 600, 300)}},
  };
  for (const auto& k : cases) {
    options()->nFirstDayOfTheWeek = k.nFirstDay;
    Install();
    WeekViewColumns::Set(view(), k.nColumns);
    Layout(k.rcView);
    const CString strCase = CString(L"columns ") + std::to_wstring(k.nColumns).c_str();
    EXPECT_EQ(view()->GetColumnWidth(), k.nColWidth) << strCase.GetString();
    EXPECT_EQ(view()->GetCellHeight(), k.nCellHeight) << strCase.GetString();
    EXPECT_EQ(view()->GetDayHeaderHeight(), 20);
    EXPECT_EQ(view()->GetRowHeight(), 21) << "the taller of the two event rows";
    EXPECT_EQ(m_pTheme->WeekDay()->Header()->m_widths.front(), k.nColWidth);
    const int nSixth = k.nFirstDay == 2 ? 7 : 6;
    EXPECT_EQ(Day(5)->GetDayDate().GetDayOfWeek(), nSixth);
    for (int i = 0; i < 7; ++i) {
      CXTPCalendarWeekViewDay* pDay = Day(i);
      const CRect& rc = k.days[i];
      EXPECT_EQ(pDay->GetDayRect(), rc) << strCase.GetString() << ", day " << i;
      const CRect rcHeader(rc.left, rc.top, rc.right, rc.top + 20);
      EXPECT_EQ(pDay->m_rcHeader, rcHeader) << i;
      EXPECT_EQ(pDay->GetThemeLayout().m_rcDayHeader, rcHeader) << i;
      EXPECT_EQ(GroupRect(pDay), CRect(rc.left, rc.top + 20, rc.right, rc.bottom - 2)) << i;
    }
    // The header part lays itself out over each day's header.
    const auto& laidOut = m_pTheme->WeekDay()->Header()->m_laidOut;
    ASSERT_EQ(laidOut.size(), 7u);
    EXPECT_EQ(laidOut[6].first, Day(6));
    EXPECT_EQ(laidOut[6].second, Day(6)->m_rcHeader);
  }
}

TEST_F(WeekViewParts, AHeaderTallerThanTheDayTakesItAll) {
  Install();
  m_pTheme->WeekDay()->Header()->m_nHeight = 120;
  Layout(CRect(0, 0, 600, 301));
  CXTPCalendarWeekViewDay* pDay = Day(0);
  EXPECT_EQ(pDay->m_rcHeader, pDay->GetDayRect());
  EXPECT_EQ(GroupRect(pDay), CRect(0, 100, 300, 98));
  EXPECT_EQ(view()->GetDayHeaderHeight(), 120);
}

TEST_F(WeekViewParts, TheEventPartsLayTheBoxesOutInTheDaysArea) {
  CXTPCalendarData* pData = c().GetDataProvider();
  for (int i = 0; i < 4; ++i) StoreEvent(pData, March(17, 8 + i), March(17, 9 + i), L"meeting");
  StoreEvent(pData, March(16, 9), March(18, 9), L"trip");
  Install();
  BindExpandArrow(*m_pTheme);
  Layout(CRect(0, 0, 600, 301));
  CFixedWeekViewDay* pDayPart = m_pTheme->WeekDay();
  // Tuesday 17 March: (0, 100) - (300, 200), the area from 120 to 198.
  CXTPCalendarWeekViewDay* pDay = Day(1);
  ASSERT_EQ(pDay->GetDayDate(), March(17));
  EXPECT_EQ(pDayPart->SingleDay()->m_rcLastMax, CRect(0, 120, 300, 198));
  CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(0);
  ASSERT_EQ(pGroup->GetViewEventsCount(), 5);
  int nSingle = 0;
  for (int i = 0; i < 5; ++i) {
    CXTPCalendarViewEvent* pViewEvent = pGroup->GetViewEvent_(i);
    const auto& laidOut = pViewEvent->IsMultiDay() ? pDayPart->MultiDay()->m_laidOut
                                                   : pDayPart->SingleDay()->m_laidOut;
    EXPECT_NE(std::find(laidOut.begin(), laidOut.end(), pViewEvent), laidOut.end()) << i;
    nSingle += !pViewEvent->IsMultiDay();
    EXPECT_EQ(pViewEvent->GetEventRect().top, 120 + 21 * i);
  }
  EXPECT_EQ(nSingle, 4);
  // The events area leaves room for the 10-pixel arrow.
  EXPECT_EQ(c().GetTheme()->GetWeekViewDayExpandButtonHeight(), 10);
  EXPECT_TRUE(pDay->HasHiddenEvents());
  EXPECT_FALSE(Day(0)->HasHiddenEvents());
  // The arrow of (0, 100) - (300, 200) at (290, 190) - (300, 200).
  const CPoint ptOpaque(295, 195), ptClear(290, 190);
  EXPECT_EQ(pDayPart->HitTestExpandButton(pDay, &ptOpaque), 4);
  EXPECT_EQ(pDayPart->HitTestExpandButton(pDay, &ptClear), 0);
  EXPECT_EQ(pDayPart->HitTestExpandButton(Day(0), &ptOpaque), 0);
  XTP_CALENDAR_HITTESTINFO hit;
  ASSERT_TRUE(pDay->HitTestEx(ptOpaque, &hit));
  EXPECT_EQ(hit.uHitCode, static_cast<UINT>(xtpCalendarHitTestDayExpandButton));
  EXPECT_EQ(hit.pViewDay, pDay);
  ASSERT_TRUE(pDay->HitTestEx(ptClear, &hit));
  EXPECT_NE(hit.uHitCode, static_cast<UINT>(xtpCalendarHitTestDayExpandButton));
}

TEST_F(WeekViewParts, ADayIsInTheRightColumnWhenItsCentreIsRightOfTheViews) {
  Install();
  Layout(CRect(0, 0, 600, 301));
  CFixedWeekViewDay* pDayPart = m_pTheme->WeekDay();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(pDayPart->IsInRightColumn(Day(i)), i >= 3) << i;
  // Three columns: the middle one's centre is the view's, not right of it.
  WeekViewColumns::Set(view(), 3);
  Layout(CRect(0, 0, 600, 301));
  const BOOL expected[7] = {FALSE, FALSE, FALSE, FALSE, TRUE, TRUE, TRUE};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(pDayPart->IsInRightColumn(Day(i)), expected[i]) << i;
  EXPECT_FALSE(pDayPart->IsInRightColumn(nullptr));
  CXTPCalendarWeekViewDay loose(nullptr);
  loose.SetDayRect(CRect(500, 0, 600, 100));
  EXPECT_FALSE(pDayPart->IsInRightColumn(&loose)) << "a day without a view";
}

TEST_F(WeekViewParts, EachDayIsDrawnWithItsOwnColoursAndTheChangesAreUndone) {
  Install();
  Layout(CRect(0, 0, 600, 301));
  CFixedWeekViewDay* pDayPart = m_pTheme->WeekDay();
  pDayPart->m_nDynDay = 2;
  FillChanger changer(c().GetConnection(), pDayPart, 4);
  const COLORREF kDyn = pDayPart->m_clrDyn, kChanged = FillChanger::kChanged;
  for (BOOL bNotify : {FALSE, TRUE}) {
    m_pTheme->SetBeforeDrawFlags(bNotify ? CXTPCalendarTheme::CTOWeekView::kBeforeDrawDay : 0);
    pDayPart->m_log.drawn.clear();
    pDayPart->m_fills.clear();
    pDayPart->m_dynamic.clear();
    changer.m_days.clear();
    zel::testing::DibTarget target(600, 301);
    zel::testing::DibDC dc(target);
    view()->OnDraw(&dc);

    std::vector<CCmdTarget*> days;
    for (int i = 0; i < 7; ++i) days.push_back(Day(i));
    EXPECT_EQ(pDayPart->m_log.drawn, days) << "from the first day on";
    EXPECT_EQ(pDayPart->m_dynamic, days);
    const std::vector<COLORREF> fills = {
        kCellFill, kCellFill, kDyn, kCellFill, bNotify ? kChanged : kCellFill,
        kCellFill, kCellFill};
    EXPECT_EQ(pDayPart->m_fills, fills) << bNotify;
    EXPECT_EQ(target.Pixel(150, 250), kDyn) << "Wednesday's body";
    EXPECT_EQ(target.Pixel(150, 50), kCellFill);
    EXPECT_FALSE(pDayPart->m_clrFill.IsCustomValue()) << "restored after the last day";
    EXPECT_EQ(pDayPart->GetSavedStateCount(), 0);
    EXPECT_EQ(changer.m_days.size(), bNotify ? 7u : 0u);
    if (bNotify) {
      EXPECT_EQ(changer.m_days.front(), Day(0));
      EXPECT_EQ(changer.m_kinds.back(), static_cast<WPARAM>(0x100000));
    }
  }
}

TEST_F(WeekViewParts, TheDaysHearTheMouseThroughTheDayPart) {
  Install();
  Layout(CRect(0, 0, 600, 301));
  CFixedWeekViewDay* pDayPart = m_pTheme->WeekDay();
  view()->OnMouseMove(0, CPoint(150, 50));
  EXPECT_EQ(pDayPart->m_log.moved.size(), 7u);
  view()->OnLButtonDown(MK_LBUTTON, CPoint(150, 50));
  ASSERT_FALSE(pDayPart->m_log.pressed.empty());
  EXPECT_EQ(pDayPart->m_log.pressed.front(), Day(0));
}

// The decision for the base parts: a missing sub-part leaves its step out.
TEST_F(WeekViewParts, WithoutSubPartsTheLayoutAndDrawingDoWhatTheyCan) {
  for (ViewParts eParts : {ViewParts::kBare, ViewParts::kNoSubParts}) {
    Install(eParts);
    view()->SetRowHeight(33);
    view()->SetDayHeaderHeight(44);
    Layout(CRect(0, 0, 600, 301));
    EXPECT_EQ(view()->GetColumnWidth(), 300);
    EXPECT_EQ(view()->GetCellHeight(), 100);
    EXPECT_EQ(view()->GetRowHeight(), 33) << "no event part to take it from";
    EXPECT_EQ(view()->GetDayHeaderHeight(), 44) << "no header part to take it from";
    EXPECT_EQ(Day(5)->GetDayRect(), CRect(300, 200, 600, 250));
    EXPECT_TRUE(Day(5)->m_rcHeader.IsRectEmpty());
    if (eParts == ViewParts::kNoSubParts) {
      EXPECT_EQ(GroupRect(Day(5)), CRect(300, 200, 600, 248));
    }
    zel::testing::DibTarget target(600, 301);
    target.Fill(0xFF000000);
    zel::testing::DibDC dc(target);
    view()->OnDraw(&dc);
    EXPECT_EQ(target.Pixel(150, 50) == kCellFill, eParts == ViewParts::kNoSubParts);
  }
}

}  // namespace
