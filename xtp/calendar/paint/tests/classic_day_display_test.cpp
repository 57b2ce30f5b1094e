// The classic painter on a shown window under a display: a work week with
// timed events of each busy state, all-day events and the current-time
// mark at the fixed time, one strip per paint theme 0 to 3, written as
// calendar-classic-day.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <tuple>
#include <vector>

#include "FormImage.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ScreenshotPath.h"

using namespace calendar_testing;
using zel::testing::DibTarget;

namespace {

constexpr int kWidth = 640;
constexpr int kStrip = 300;

TEST(ClassicDayOnScreen, AWorkWeekInEachPaintTheme) {
  LocaleScope locale(1033);
  CalendarFixture f(CSize(kWidth, kStrip));
  f.m_parent.SetWindowPos(nullptr, 40, 40, kWidth + 40, kStrip + 40, SWP_NOZORDER);
  f.m_parent.ShowWindow(SW_SHOW);
  CountingCalendar& c = f.calendar();
  CXTPCalendarData* pData = c.GetDataProvider();
  const COleDateTime dtToday = CXTPCalendarUtils::ResetTime(f.m_clock.m_clock.m_now);
  auto at = [&](int nDay, int nHour, int nMinute = 0) {
    return dtToday + COleDateTimeSpan(nDay, nHour, nMinute, 0);
  };
  const struct {
    int nDay, nHour, nHours, nBusy;
    LPCWSTR pcszSubject;
  } timed[] = {{-2, 9, 1, 0, L"Free"},
               {-1, 10, 2, 1, L"Tentative"},
               {0, 13, 1, 2, L"Busy"},
               {1, 11, 2, 3, L"Out of office"},
               {0, 15, 1, 2, L"Review"}};
  for (const auto& k : timed) {
    CXTPCalendarEventPtr ptr =
        StoreEvent(pData, at(k.nDay, k.nHour), at(k.nDay, k.nHour + k.nHours), k.pcszSubject);
    ptr->SetBusyStatus(k.nBusy);
    pData->ChangeEvent(ptr);
  }
  // The all-day events give their days' busy state, shown beside the cells.
  for (const auto& k : {std::tuple{-1, 2, 2, L"Conference"}, std::tuple{2, 1, 3, L"Holiday"},
                        std::tuple{-2, 1, 1, L"Maybe"}}) {
    CXTPCalendarEventPtr ptr = StoreEvent(
        pData, at(std::get<0>(k), 0), at(std::get<0>(k) + std::get<1>(k), 0), std::get<3>(k), TRUE);
    ptr->SetBusyStatus(std::get<2>(k));
    pData->ChangeEvent(ptr);
  }

  CXTPCalendarDayView* pView = c.GetDayView();
  pView->ShowWorkingDays(dtToday);
  DibTarget picture(kWidth, kStrip * 4);
  for (int nTheme = 0; nTheme <= 3; ++nTheme) {
    c.SetPaintTheme(nTheme);
    c.Populate();
    c.AdjustLayout();
    pView->SetTopRow(pView->GetRowOfTime(at(0, 9)));
    c.AdjustLayout();
    c.RedrawControl(TRUE);
    zel::testing::PumpFor(30);
    DibTarget strip(kWidth, kStrip);
    strip.Fill(0xFF000000);
    c.UpdateWindow();
    ::SendMessageW(c.GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(strip.dc()),
                   PRF_CLIENT);
    ::BitBlt(picture.dc(), 0, kStrip * nTheme, kWidth, kStrip, strip.dc(), 0, 0, SRCCOPY);

    ASSERT_EQ(pView->GetViewDayCount(), 5);
    auto* pm = static_cast<CXTPCalendarPaintManager*>(c.GetPaintManager());
    // The mark at 14:25 across the labels of the scale.
    CXTPCalendarDayViewTimeScale* pScale = pView->GetTimeScale(1);
    const int y = pScale->GetCurrentTimeY();
    const CRect rcL = pScale->GetLabelsRect();
    if (nTheme == 3)
      EXPECT_EQ(strip.Pixel(rcL.CenterPoint().x, y - 9), RGB(42, 141, 212));
    else
      EXPECT_EQ(strip.Pixel(rcL.CenterPoint().x, y), pm->GetTodayLineColor()) << nTheme;
    // Tuesday's cells beside the conference, busy: blue (theme 3 has no
    // divider to show it in).
    CXTPCalendarDayViewGroup* pTuesday = pView->GetViewDay(1)->GetViewGroup(0);
    const CRect rcBusy = pTuesday->GetCellRect(pView->GetRowOfTime(at(-1, 13, 30)));
    EXPECT_EQ(strip.Pixel(rcBusy.left + 3, rcBusy.top + 2) == RGB(0, 0, 255), nTheme < 3) << nTheme;
    // The work cells of Monday at 11:00 in the theme's colour.
    CXTPCalendarDayViewGroup* pMonday = pView->GetViewDay(0)->GetViewGroup(0);
    const CRect rcCell = pMonday->GetCellRect(pView->GetRowOfTime(at(-2, 11)));
    const COLORREF clrWork = pm->GetDayViewWorkCellPart()->GetBackgroundColor();
    EXPECT_GT(
        strip.CountColor(
            CRect(rcCell.left + 8, rcCell.top + 1, rcCell.right - 1, rcCell.bottom - 2), clrWork),
        0)
        << nTheme;
  }
  const std::wstring path = zel::testing::ScreenshotPath(L"calendar-classic-day");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(picture.bitmap(), path.c_str()));
}

}  // namespace
