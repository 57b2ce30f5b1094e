// The month view on a shown form under a display: five weeks with
// single-day events, a bar across two week rows, compressed weekends and
// a cell with more events than fit, written as xtp-calendar-month-view.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FormImage.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ScreenshotPath.h"

using namespace calendar_testing;
using zel::testing::DibTarget;

namespace {

COleDateTime March(int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, 0);
}

TEST(MonthViewOnScreen, FiveWeeksWithEventsABarCompressedWeekendsAndMoreEvents) {
  LocaleScope locale(1033);
  CalendarFixture f(CSize(760, 520));
  f.m_parent.SetWindowPos(nullptr, 40, 40, 800, 560, SWP_NOZORDER);
  f.m_parent.ShowWindow(SW_SHOW);
  CountingCalendar& c = f.calendar();
  CXTPCalendarOptions* pOptions = c.GetCalendarOptions();
  pOptions->nFirstDayOfTheWeek = 2;
  pOptions->bMonthView_CompressWeekendDays = TRUE;
  CXTPCalendarData* pData = c.GetDataProvider();
  StoreEvent(pData, March(3, 9), March(3, 10), L"Dentist");
  StoreEvent(pData, March(10, 12), March(10, 13), L"Lunch");
  StoreEvent(pData, March(17, 15), March(17, 16), L"Review");
  StoreEvent(pData, March(26, 9), March(27, 11), L"Fair");  // Thursday to Friday
  // Friday 13 March to Tuesday 17 March: a bar across two week rows.
  StoreEvent(pData, March(13, 9), March(17, 17), L"Holiday trip");
  for (int i = 0; i < 8; ++i) StoreEvent(pData, March(19, 8 + i), March(19, 9 + i), L"Interview");

  CXTPCalendarMonthView* pView = c.GetMonthView();
  c.SetActiveView(pView);
  pView->ShowDay(March(1), FALSE);
  c.Populate();
  c.AdjustLayout();
  c.RedrawControl(TRUE);
  zel::testing::PumpFor(50);

  CRect rcClient;
  c.GetClientRect(&rcClient);
  DibTarget dib(rcClient.Width(), rcClient.Height());
  dib.Fill(0xFF000000);
  ::SendMessageW(c.GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);

  CXTPCalendarMonthView::CMonthViewGrid* pGrid = pView->GetGrid();
  EXPECT_EQ(pView->GetViewDayCount(), 35);
  EXPECT_EQ(pGrid->GetColsCount(), 6);
  EXPECT_STREQ(pGrid->GetWeekDayHeaderText(5).Left(3).GetString(), L"Sat");
  EXPECT_GE(pGrid->GetWeekDayHeaderText(5).Find(L'/'), 0);

  auto box = [&](int nDay, int nIndex) -> CXTPCalendarMonthViewEvent* {
    const int n = static_cast<int>((March(nDay) - pView->GetViewDayDate(0)).GetTotalDays() + 0.5);
    CXTPCalendarMonthViewGroup* pGroup = pView->GetViewDay(n)->GetViewGroup(0);
    return nIndex < pGroup->GetViewEventsCount() ? pGroup->GetViewEvent(nIndex) : nullptr;
  };
  // The bar: a master from Friday to Saturday, Sunday apart, then Monday
  // to Tuesday in the next row; its frame is drawn on the picture.
  ASSERT_NE(box(13, 0), nullptr);
  EXPECT_EQ(box(13, 0)->GetMultiDayFlags() & 0x30, 0x10u);
  EXPECT_EQ(box(14, 0)->GetMultiDayFlags() & 0x30, 0x20u);
  EXPECT_EQ(box(15, 0)->GetMultiDayFlags() & 0x30, 0x10u);
  EXPECT_EQ(box(16, 0)->GetMultiDayFlags() & 0x30, 0x10u);
  const CRect rcBar = box(13, 0)->GetEventRect();
  EXPECT_EQ(dib.Pixel(rcBar.left, rcBar.CenterPoint().y), ::GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_GE(rcBar.right, box(14, 0)->GetEventRect().left);

  // The crowded Thursday shows the more-events glyph: not the cell's plain
  // background everywhere inside it.
  const int nCrowded =
      static_cast<int>((March(19) - pView->GetViewDayDate(0)).GetTotalDays() + 0.5);
  CXTPCalendarMonthViewDay* pCrowded = pView->GetViewDay(nCrowded);
  const CRect rcGlyph = pCrowded->GetExpandButtonRect();
  ASSERT_EQ(rcGlyph.Size(), c.GetPaintManager()->GetExpandSignSize());
  int nInk = 0;
  const COLORREF clrCell = dib.Pixel(rcGlyph.left - 3, rcGlyph.top - 3);
  for (int y = rcGlyph.top; y < rcGlyph.bottom; ++y)
    for (int x = rcGlyph.left; x < rcGlyph.right; ++x) nInk += dib.Pixel(x, y) != clrCell;
  EXPECT_GT(nInk, 10);

  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-calendar-month-view");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(dib.bitmap(), path.c_str()));
}

}  // namespace
