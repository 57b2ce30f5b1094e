// The day view on a shown form under a display: a work week with two time
// scales, a block of cells swept with the pointer, overlapping events side
// by side, an all-day bar, work and free cells and the current-time mark at
// the fixed time, written as xtp-calendar-day-view.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "FormImage.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ScreenshotPath.h"

using namespace calendar_testing;
using zel::testing::DibTarget;
using zel::testing::InputScript;
using zel::testing::InputStep;

namespace {

DWORD WINAPI CentralEurope(LPTIME_ZONE_INFORMATION p) {
  *p = TIME_ZONE_INFORMATION{};
  p->Bias = -60;
  return TIME_ZONE_ID_UNKNOWN;
}

TEST(DayViewOnScreen, AWorkWeekWithTwoScalesASelectionAndTheTime) {
  LocaleScope locale(1033);
  CalendarFixture f(CSize(720, 480));
  f.m_parent.SetWindowPos(nullptr, 40, 40, 760, 520, SWP_NOZORDER);
  f.m_parent.ShowWindow(SW_SHOW);
  CountingCalendar& c = f.calendar();
  CXTPCalendarOptions* pOptions = c.GetCalendarOptions();
  pOptions->strDayView_ScaleLabel = L"Berlin";
  pOptions->strDayView_Scale2Label = L"Delhi";
  pOptions->bDayView_Scale2Visible = TRUE;
  pOptions->tziDayView_Scale2TimeZone = TIME_ZONE_INFORMATION{};
  pOptions->tziDayView_Scale2TimeZone.Bias = -330;
  CXTPCalendarDayView::SetTimeZoneReader(CentralEurope);

  CXTPCalendarDayView* pView = c.GetDayView();
  const COleDateTime dtToday = CXTPCalendarUtils::ResetTime(f.m_clock.m_clock.m_now);
  pView->ShowWorkingDays(dtToday);
  const COleDateTime dtMonday = pView->GetViewDayDate(0);
  StoreEvent(c.GetDataProvider(), dtMonday, dtMonday + COleDateTimeSpan(1.0), L"Conference", TRUE);
  const COleDateTime dtThursday = dtMonday + COleDateTimeSpan(3.0);
  StoreEvent(c.GetDataProvider(), dtThursday + COleDateTimeSpan(0, 9, 0, 0),
             dtThursday + COleDateTimeSpan(0, 11, 0, 0), L"Workshop");
  StoreEvent(c.GetDataProvider(), dtThursday + COleDateTimeSpan(0, 10, 0, 0),
             dtThursday + COleDateTimeSpan(0, 10, 30, 0), L"Call");
  c.Populate();
  const COleDateTime dtBegin = dtToday + COleDateTimeSpan(0, 10, 0, 0);
  c.AdjustLayout();
  pView->SetTopRow(pView->GetRowOfTime(dtToday + COleDateTimeSpan(0, 8, 0, 0)));
  c.AdjustLayout();
  c.RedrawControl(TRUE);
  zel::testing::PumpFor(50);

  // The block is swept with the real pointer over Wednesday's cells from
  // 10:00 down to the 11:00 cell.
  CXTPCalendarDayViewGroup* pSwept = pView->GetViewDay(2)->GetViewGroup(0);
  const int nFirst = pView->GetRowOfTime(dtBegin);
  CPoint ptFrom = pSwept->GetCellRect(nFirst).CenterPoint();
  CPoint ptTo = pSwept->GetCellRect(nFirst + 2).CenterPoint();
  c.ClientToScreen(&ptFrom);
  c.ClientToScreen(&ptTo);
  zel::testing::ResetPointer();
  std::vector<InputStep> steps = {{InputStep::MoveTo, ptFrom}, {InputStep::Press, {}}};
  for (const InputStep& step : InputScript::MovesTo(ptFrom, ptTo, 6)) steps.push_back(step);
  steps.push_back({InputStep::Release, {}});
  InputScript script(steps, 40);
  script.Start();
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return script.Finished(); }, 15000));
  zel::testing::PumpFor(50);
  zel::testing::ParkPointer();
  c.RedrawControl(TRUE);
  zel::testing::PumpFor(50);
  COleDateTime dtSweptBegin, dtSweptEnd;
  ASSERT_TRUE(pView->GetSelection(&dtSweptBegin, &dtSweptEnd));
  EXPECT_NEAR(dtSweptBegin.m_dt, dtBegin.m_dt, 1e-7) << "Wednesday 10:00";
  EXPECT_NEAR(dtSweptEnd.m_dt, (dtBegin + COleDateTimeSpan(0, 1, 30, 0)).m_dt, 1e-7);

  CRect rcClient;
  c.GetClientRect(&rcClient);
  DibTarget dib(rcClient.Width(), rcClient.Height());
  dib.Fill(0xFF000000);
  ::SendMessageW(c.GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
  CXTPCalendarDayView::SetTimeZoneReader(nullptr);

  EXPECT_EQ(pView->GetViewType(), xtpCalendarWorkWeekView);
  ASSERT_EQ(pView->GetViewDayCount(), 5);
  EXPECT_EQ(pView->GetTimeScale(2)->GetTimeshift(), 270) << "Delhi is 4:30 ahead of Berlin";
  ASSERT_TRUE(pView->GetTimeScale(1)->IsDrawNowLine());

  // The selection on Wednesday, the third day: its cells in the selection
  // colour, Tuesday's cells at the same rows not.
  CXTPCalendarDayViewGroup* pWednesday = pView->GetViewDay(2)->GetViewGroup(0);
  CXTPCalendarDayViewGroup* pTuesday = pView->GetViewDay(1)->GetViewGroup(0);
  const int nRow = pView->GetRowOfTime(dtBegin);
  const CRect rcSelected = pWednesday->GetCellRect(nRow);
  ASSERT_FALSE(rcSelected.IsRectEmpty());
  const COLORREF clrSelected = ::GetSysColor(COLOR_HIGHLIGHT);
  EXPECT_EQ(dib.Pixel(rcSelected.CenterPoint().x, rcSelected.top + 3), clrSelected);
  const CRect rcLast = pWednesday->GetCellRect(nRow + 2);
  EXPECT_EQ(dib.Pixel(rcLast.CenterPoint().x, rcLast.top + 3), clrSelected) << "three cells";
  const CRect rcAfter = pWednesday->GetCellRect(nRow + 3);
  EXPECT_NE(dib.Pixel(rcAfter.CenterPoint().x, rcAfter.top + 3), clrSelected);
  const CRect rcOther = pTuesday->GetCellRect(nRow);
  EXPECT_NE(dib.Pixel(rcOther.CenterPoint().x, rcOther.top + 3), clrSelected);

  // Thursday's overlapping events side by side, each framed on the
  // picture (the frame on the column right of the box); Monday's all-day
  // bar in the all-day area.
  CXTPCalendarDayViewGroup* pThursday = pView->GetViewDay(3)->GetViewGroup(0);
  ASSERT_EQ(pThursday->GetViewEventsCount(), 2);
  const CRect rcWorkshop = pThursday->GetViewEvent(0)->GetEventRect();
  const CRect rcCall = pThursday->GetViewEvent(1)->GetEventRect();
  EXPECT_LT(rcWorkshop.right, rcCall.left) << "side by side";
  EXPECT_EQ(rcWorkshop.top, pThursday->GetCellRect(pView->GetRowOfTime(dtThursday + COleDateTimeSpan(0, 9, 0, 0))).top - 1);
  for (const CRect& rc : {rcWorkshop, rcCall})
    EXPECT_EQ(dib.Pixel(rc.right, rc.CenterPoint().y), ::GetSysColor(COLOR_WINDOWTEXT));
  CXTPCalendarDayViewGroup* pMonday = pView->GetViewDay(0)->GetViewGroup(0);
  ASSERT_EQ(pMonday->GetViewEventsCount(), 1);
  const CRect rcBar = pMonday->GetViewEvent(0)->GetEventRect();
  EXPECT_TRUE(pMonday->GetAllDayEventsRect().PtInRect(rcBar.CenterPoint()));
  EXPECT_EQ(dib.Pixel(rcBar.left, rcBar.CenterPoint().y), ::GetSysColor(COLOR_WINDOWTEXT));
  // Work cells from 08:00 to 17:00 in the work colour, the 17:00 cell free.
  const CRect rcWork = pTuesday->GetCellRect(pView->GetRowOfTime(dtToday + COleDateTimeSpan(0, 16, 30, 0)));
  const CRect rcFree = pTuesday->GetCellRect(pView->GetRowOfTime(dtToday + COleDateTimeSpan(0, 17, 0, 0)));
  ASSERT_LT(rcFree.bottom, rcClient.bottom);
  EXPECT_EQ(dib.Pixel(rcWork.CenterPoint().x, rcWork.CenterPoint().y), RGB(255, 255, 213));
  EXPECT_EQ(dib.Pixel(rcFree.CenterPoint().x, rcFree.CenterPoint().y), RGB(255, 244, 188));

  // The mark at 14:25 across the main scale's labels.
  CXTPCalendarDayViewTimeScale* pMain = pView->GetTimeScale(1);
  const int y = pMain->GetCurrentTimeY();
  // The classic painter's today line: the highlight colour, or its orange
  // under a themed colour scheme.
  const COLORREF clrMark = dib.Pixel(pMain->GetRect().CenterPoint().x, y);
  EXPECT_TRUE(clrMark == ::GetSysColor(COLOR_HIGHLIGHT) || clrMark == RGB(187, 85, 3)) << clrMark;
  EXPECT_EQ(pView->GetTimeScale(2)->GetRect().right, pMain->GetRect().left);

  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-calendar-day-view");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(dib.bitmap(), path.c_str()));
}

}  // namespace
