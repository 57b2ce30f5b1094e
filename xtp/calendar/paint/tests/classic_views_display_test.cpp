// The classic painter's week, month and timeline views of the same events
// on a shown window under a display, in paint themes 0 and 3: one column
// per view, one row per theme, written as calendar-classic-views.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <vector>

#include "FormImage.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/XTPCalendarWeekViewDay.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ScreenshotPath.h"

using namespace calendar_testing;
using zel::testing::DibTarget;

namespace {

// Puts one calendar through six passes, three views in two paint themes, and probes a few pixels
// of each. A view is a pair of callbacks: show activates and positions it, then the loop
// populates, lays out and prints the window into a strip, and check compares that strip with the
// positions and colours reported by the live view and paint manager. The calendar and its events
// are shared by the passes, so what a show callback sets stays in force for the passes after it.
constexpr int kWidth = 560;
constexpr int kHeight = 360;

// The loop calls show before Populate and AdjustLayout, so show may choose a view and its dates
// but cannot rely on a finished layout; check runs after both and after the strip is drawn.
struct ShownView {
  LPCWSTR pcszName;
  std::function<CXTPCalendarView*(CXTPCalendarControl&)> show;
  // Checks of the strip drawn in the theme.
  std::function<void(CXTPCalendarControl&, const DibTarget&, int)> check;
};

TEST(ClassicViewsOnScreen, WeekMonthAndTimelineInThemes0And3) {
  LocaleScope locale(1033);
  CalendarFixture f(CSize(kWidth, kHeight));
  f.m_parent.SetWindowPos(nullptr, 40, 40, kWidth + 40, kHeight + 40, SWP_NOZORDER);
  f.m_parent.ShowWindow(SW_SHOW);
  CountingCalendar& c = f.calendar();
  CXTPCalendarData* pData = c.GetDataProvider();
  const COleDateTime dtToday = CXTPCalendarUtils::ResetTime(f.m_clock.m_clock.m_now);
  // Days count from today's midnight: with today at 18 March, at(-1, 10) is 17 March 10:00 and
  // at(2, 0) is the midnight that ends 19 March.
  auto at = [&](int nDay, int nHour, int nMinute = 0) {
    return dtToday + COleDateTimeSpan(nDay, nHour, nMinute, 0);
  };
  const struct {
    int nDay, nHour, nHours, nLabel;
    LPCWSTR pcszSubject, pcszLocation;
  } timed[] = {{-2, 9, 1, 0, L"Stand-up", L""},
               {-1, 10, 2, 1, L"Review", L"Room 4"},
               {0, 13, 1, 2, L"Lunch", L""},
               {1, 11, 2, 3, L"Planning", L"Hall"},
               {0, 15, 1, 5, L"Call", L""}};
  for (const auto& k : timed) {
    CXTPCalendarEventPtr ptr =
        StoreEvent(pData, at(k.nDay, k.nHour), at(k.nDay, k.nHour + k.nHours), k.pcszSubject);
    ptr->SetLabelID(k.nLabel);
    ptr->SetLocation(k.pcszLocation);
    ptr->SetReminder(k.nLabel == 1);
    // The event is already stored when the label, location and reminder are set, so the provider
    // is told of the change here.
    pData->ChangeEvent(ptr);
  }
  // Ends at the midnight that opens day 2, so it covers three whole days: yesterday, today and
  // tomorrow.
  StoreEvent(pData, at(-1, 0), at(2, 0), L"Conference", TRUE);
  // Timed, not all-day, yet 44 hours long: it crosses two midnights.
  StoreEvent(pData, at(1, 14), at(3, 10), L"Trip");

  const std::vector<ShownView> views = {
      {L"week",
       [&](CXTPCalendarControl& cal) -> CXTPCalendarView* {
         CXTPCalendarWeekView* pView = cal.GetWeekView();
         cal.SetActiveView(pView);
         pView->ShowDay(dtToday, FALSE);
         return pView;
       },
       [&](CXTPCalendarControl& cal, const DibTarget& strip, int nTheme) {
         auto* pm = static_cast<CXTPCalendarPaintManager*>(cal.GetPaintManager());
         CXTPCalendarWeekView* pView = cal.GetWeekView();
         // The line between the columns in the border colour.
         const CRect rcView = pView->GetViewRect();
         // The last pixel of the first column: with a left edge of 0 and columns 280 wide, x is
         // 279.
         const int x = rcView.left + pView->GetColumnWidth() - 1;
         EXPECT_EQ(strip.Pixel(x, rcView.bottom - 3), pm->GetWeekViewPart()->m_clrBorder)
             << nTheme;
       }},
      {L"month",
       [&](CXTPCalendarControl& cal) -> CXTPCalendarView* {
         CXTPCalendarMonthView* pView = cal.GetMonthView();
         cal.SetActiveView(pView);
         cal.GetCalendarOptions()->bMonthView_CompressWeekendDays = TRUE;
         pView->GetGrid()->SetWeeksCount(5);
         pView->ShowDay(dtToday, FALSE);
         return pView;
       },
       [&](CXTPCalendarControl& cal, const DibTarget& strip, int nTheme) {
         auto* pm = static_cast<CXTPCalendarPaintManager*>(cal.GetPaintManager());
         CXTPCalendarMonthView::CMonthViewGrid* pGrid = cal.GetMonthView()->GetGrid();
         // A day of this month away from events in the own background.
         for (int w = 0; w < pGrid->GetWeeksCount(); ++w)
           for (int d = 0; d < 7; ++d) {
             // Day 6 lies past the last event, Trip, which ends on day 3, and is not today.
             // Searching by date keeps the check independent of the weekday the grid starts on.
             if (!CXTPCalendarUtils::IsEqual(pGrid->GetDayDate(w, d), at(6, 0))) continue;
             const CRect rc = pGrid->GetDayRect(w, d, FALSE);
             EXPECT_EQ(strip.Pixel(rc.CenterPoint().x, rc.bottom - 3),
                       pm->GetMonthViewGridPart()->m_clrBackground.GetColor())
                 << nTheme;
           }
       }},
      {L"timeline",
       [&](CXTPCalendarControl& cal) -> CXTPCalendarView* {
         CXTPCalendarTimeLineView* pView = cal.GetTimeLineView();
         cal.SetActiveView(pView);
         pView->SetTimeScaleID(xtpTSPID_Day);
         // Makes 9:00 the start of the view; the check counts its five hours to 14:00 from here,
         // so the two must change together.
         pView->SetStartViewDate(at(0, 9));
         return pView;
       },
       [&](CXTPCalendarControl& cal, const DibTarget& strip, int nTheme) {
         CXTPCalendarTimeLineView* pView = cal.GetTimeLineView();
         // The current hour's label box at 14:00, five hours of 62 pixels on.
         auto* pm = static_cast<CXTPCalendarPaintManager*>(cal.GetPaintManager());
         const CRect rc = pView->GetTimeScale()->GetRect();
         const int nRow = pm->GetTimeLineDayScalePart()->GetRowHeight();
         // 5 * 62 + 2 = 312, two pixels into the box of 14:00. Vertically the probe skips one row
         // of the scale and goes 8 pixels into the next.
         EXPECT_EQ(strip.Pixel(5 * 62 + 2, rc.top + nRow + 8),
                   pView->GetColor(xtpTLVColorScaleTick))
             << nTheme;
       }},
  };

  // Three columns of 560 by two rows of 360 give 1680 by 720.
  DibTarget picture(kWidth * static_cast<int>(views.size()), kHeight * 2);
  for (size_t v = 0; v < views.size(); ++v) {
    for (int nRow = 0; nRow < 2; ++nRow) {
      const int nTheme = nRow == 0 ? 0 : 3;
      // The theme is set first, so that the layout made below belongs to this theme.
      c.SetPaintTheme(nTheme);
      views[v].show(c);
      c.Populate();
      c.AdjustLayout();
      c.RedrawControl(TRUE);
      zel::testing::PumpFor(30);
      DibTarget strip(kWidth, kHeight);
      // Black stands for what the window leaves unpainted; the count below relies on it.
      strip.Fill(0xFF000000);
      c.UpdateWindow();
      ::SendMessageW(c.GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(strip.dc()),
                     PRF_CLIENT);
      ::BitBlt(picture.dc(), kWidth * static_cast<int>(v), kHeight * nRow, kWidth, kHeight,
               strip.dc(), 0, 0, SRCCOPY);
      // Fewer than 100800 of the 201600 pixels may be black. Text and lines can be black too, so
      // the limit is a share and not zero.
      EXPECT_EQ(strip.CountColor(CRect(0, 0, kWidth, kHeight), RGB(0, 0, 0)) <
                    kWidth * kHeight / 2,
                true)
          << views[v].pcszName << " " << nTheme << ": the view paints its area";
      // Reads the layout of the live view, so it has to run before the next pass changes the theme
      // or the view.
      views[v].check(c, strip, nTheme);
    }
  }
  // The pixel checks use EXPECT, so the picture is written even when one of them fails.
  const std::wstring path = zel::testing::ScreenshotPath(L"calendar-classic-views");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(picture.bitmap(), path.c_str()));
}

}  // namespace
