// The theme's base view parts laid out and drawn with the fixed-size test
// theme's flat fills, their layout rectangles outlined, written as
// calendar-theme-layout.png: a month view with a bar, a crowded day and
// its expand arrow, and a week view whose Saturday and Sunday share a cell.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FormImage.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/theme/tests/FixedPartsTheme.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

using namespace calendar_testing;
using namespace theme_testing;

namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kDayLine = RGB(0, 0, 0);
constexpr COLORREF kHeaderLine = RGB(0, 120, 0);
constexpr COLORREF kAreaLine = RGB(0, 0, 255);
constexpr COLORREF kBoxLine = RGB(120, 0, 120);

COleDateTime March(int nDay, int nHour = 0) { return COleDateTime(2026, 3, nDay, nHour, 0, 0); }

void Frame(CDC* pDC, const CRect& rc, COLORREF clr) {
  if (rc.Width() <= 0 || rc.Height() <= 0) return;
  CBrush brush(clr);
  pDC->FrameRect(&rc, &brush);
}

// Every day's rectangle, header, events area and visible boxes outlined.
void OutlineDays(CDC* pDC, CXTPCalendarView* pView) {
  for (int i = 0; i < pView->GetViewDayCount(); ++i) {
    CXTPCalendarViewDay* pDay = pView->GetViewDay_(i);
    if (!pDay) continue;
    CXTPCalendarViewGroup* pGroup = pDay->GetViewGroupsCount() ? pDay->GetViewGroup_(0) : nullptr;
    if (pGroup) {
      Frame(pDC, pGroup->m_rcGroup, kAreaLine);
      for (int e = 0; e < pGroup->GetViewEventsCount(); ++e)
        if (CXTPCalendarViewEvent* pViewEvent = pGroup->GetViewEvent_(e))
          if (pViewEvent->IsVisible()) Frame(pDC, pViewEvent->GetEventRect(), kBoxLine);
    }
    Frame(pDC, pDay->m_rcHeader, kHeaderLine);
    Frame(pDC, pDay->GetDayRect(), kDayLine);
  }
}

void Caption(CDC* pDC, const CRect& rc, LPCWSTR pcszText) {
  RECT r = rc;
  pDC->SetTextColor(RGB(0, 0, 0));
  pDC->SetBkMode(TRANSPARENT);
  ::DrawTextW(pDC->GetSafeHdc(), pcszText, -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

TEST(ThemeLayoutPicture, MonthAndWeekViewsWithTheBasePartsAndTheirRectangles) {
  LocaleScope locale(1033);
  CalendarFixture f(CSize(600, 400));
  CountingCalendar& c = f.calendar();
  c.GetCalendarOptions()->bMonthView_CompressWeekendDays = FALSE;
  CXTPCalendarData* pData = c.GetDataProvider();
  StoreEvent(pData, March(3, 9), March(3, 10), L"dentist");
  StoreEvent(pData, March(10, 12), March(10, 13), L"lunch");
  StoreEvent(pData, March(12, 9), March(14, 17), L"fair");
  for (int i = 0; i < 5; ++i) StoreEvent(pData, March(18, 8 + i), March(18, 9 + i), L"interview");
  StoreEvent(pData, March(16, 9), March(17, 17), L"trip");
  StoreEvent(pData, March(21, 10), March(21, 11), L"market");
  StoreEvent(pData, March(22, 10), March(22, 11), L"walk");

  auto* pTheme = new CFixedPartsTheme();
  pTheme->BindExpandArrow();
  c.SetTheme(pTheme);
  CXTPCalendarMonthView* pMonth = c.GetMonthView();
  CXTPCalendarWeekView* pWeek = c.GetWeekView();
  pMonth->Populate();
  pWeek->Populate();

  zel::testing::DibTarget dib(1180, 470);
  dib.Fill(0xFF000000 | kPaper);
  zel::testing::DibDC dc(dib);
  const CRect rcMonth(10, 30, 580, 460), rcWeek(600, 30, 1170, 460);
  Caption(&dc, CRect(10, 4, 580, 26), L"month view: base parts, fixed-size test parts");
  Caption(&dc, CRect(600, 4, 1170, 26), L"week view: base parts, fixed-size test parts");
  pMonth->AdjustLayout2(&dc, rcMonth, TRUE);
  pMonth->OnDraw(&dc);
  OutlineDays(&dc, pMonth);
  pWeek->AdjustLayout2(&dc, rcWeek, TRUE);
  pWeek->OnDraw(&dc);
  OutlineDays(&dc, pWeek);

  // The names row over the month's whole width, then the cells.
  EXPECT_EQ(dib.Pixel(300, 40), kWeekDayRowFill);
  const CRect rcFirst = pMonth->GetViewDay_(0)->GetDayRect();
  EXPECT_EQ(rcFirst.TopLeft(), CPoint(10, 54));
  EXPECT_EQ(dib.Pixel(rcFirst.left, rcFirst.top + 5), kDayLine);
  EXPECT_EQ(dib.Pixel(rcFirst.left + 5, rcFirst.top + 10), kCellHeaderFill);
  // The crowded Wednesday shows the arrow at its bottom-right corner.
  CXTPCalendarViewDay* pCrowded = pMonth->GetViewDay_(23);
  ASSERT_EQ(pCrowded->GetDayDate(), March(18));
  ASSERT_TRUE(pCrowded->HasHiddenEvents());
  const CRect rcCrowded = pCrowded->GetDayRect();
  EXPECT_EQ(dib.Pixel(rcCrowded.right - 5, rcCrowded.bottom - 5), RGB(200, 0, 0));
  // Saturday and Sunday of the week split the last cell.
  const CRect rcSat = pWeek->GetViewDay_(5)->GetDayRect();
  const CRect rcSun = pWeek->GetViewDay_(6)->GetDayRect();
  EXPECT_EQ(rcSat.bottom, rcSun.top);
  EXPECT_EQ(rcSun.BottomRight(), rcWeek.BottomRight());
  EXPECT_EQ(dib.Pixel(rcSun.left + 20, rcSun.top), kDayLine);
  EXPECT_EQ(dib.Pixel(rcSun.left + 20, rcSun.top + 55), kCellFill) << "below Sunday's box";

  const std::wstring path = zel::testing::ScreenshotPath(L"calendar-theme-layout");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(dib.bitmap(), path.c_str()));
}

}  // namespace
