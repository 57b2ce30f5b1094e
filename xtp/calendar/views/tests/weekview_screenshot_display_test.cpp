// The week view on a shown form under a display: a Monday week with
// single-day rows, a bar over three days ending in the afternoon and a day
// with more events than fit, written as xtp-calendar-week-view.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FormImage.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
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

TEST(WeekViewOnScreen, RowsABarAndAFullDayOnAMondayWeek) {
  LocaleScope locale(1033);
  CalendarFixture f(CSize(760, 520));
  f.m_parent.SetWindowPos(nullptr, 40, 40, 800, 560, SWP_NOZORDER);
  f.m_parent.ShowWindow(SW_SHOW);
  CountingCalendar& c = f.calendar();
  CXTPCalendarOptions* pOptions = c.GetCalendarOptions();
  pOptions->nFirstDayOfTheWeek = 2;
  pOptions->bWeekView_ShowEndDate = TRUE;
  CXTPCalendarData* pData = c.GetDataProvider();
  StoreEvent(pData, March(16, 9), March(16, 10), L"Dentist");
  StoreEvent(pData, March(16, 12), March(16, 13), L"Lunch");
  StoreEvent(pData, March(17, 15), March(17, 16, 30), L"Review");
  StoreEvent(pData, March(18, 9), March(20, 15), L"Trade fair");
  for (int i = 0; i < 9; ++i) StoreEvent(pData, March(21, 8 + i), March(21, 9 + i), L"Match");

  CXTPCalendarWeekView* pView = c.GetWeekView();
  c.SetActiveView(pView);
  pView->ShowDay(March(16), FALSE);
  c.Populate();
  c.AdjustLayout();
  c.RedrawControl(TRUE);
  zel::testing::PumpFor(50);

  CRect rcClient;
  c.GetClientRect(&rcClient);
  DibTarget dib(rcClient.Width(), rcClient.Height());
  dib.Fill(0xFF000000);
  ::SendMessageW(c.GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);

  // The bar is framed from Wednesday to Friday; Friday's piece ends with a
  // clock.
  CXTPCalendarWeekViewEvent* pFirst = pView->GetViewDay(2)->GetViewGroup(0)->GetViewEvent(0);
  CXTPCalendarWeekViewEvent* pLast = pView->GetViewDay(4)->GetViewGroup(0)->GetViewEvent(0);
  ASSERT_NE(pFirst, nullptr);
  ASSERT_NE(pLast, nullptr);
  const CRect rcBar = pFirst->GetEventRect();
  EXPECT_EQ(dib.Pixel(rcBar.left, rcBar.CenterPoint().y), ::GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_GT(pLast->GetEndTimeRect().Width(), 0);
  // Saturday shares its cell with Sunday and shows the expand sign.
  CXTPCalendarWeekViewDay* pSaturday = pView->GetViewDay(5);
  EXPECT_EQ(pSaturday->GetDayRect().bottom, pView->GetViewDay(6)->GetDayRect().top);
  const CRect rcGlyph = pSaturday->GetExpandButtonRect();
  ASSERT_EQ(rcGlyph.Size(), c.GetPaintManager()->GetExpandSignSize());
  int nInk = 0;
  const COLORREF clrCell = dib.Pixel(rcGlyph.left - 3, rcGlyph.top - 3);
  for (int y = rcGlyph.top; y < rcGlyph.bottom; ++y)
    for (int x = rcGlyph.left; x < rcGlyph.right; ++x) nInk += dib.Pixel(x, y) != clrCell;
  EXPECT_GT(nInk, 10);

  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-calendar-week-view");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(dib.bitmap(), path.c_str()));
}

}  // namespace
