// The week view and the timeline on its day scale over the same events,
// one above the other on a shown form, written as
// xtp-calendar-week-timeline.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FormImage.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarTimeLineViewEvent.h"
#include "xtp/calendar/views/XTPCalendarTimeLineViewGroup.h"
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

// The window's client area as it paints itself, at height y of the
// picture; the client's height back.
int PrintClient(CXTPCalendarControl& c, DibTarget& dib, int y) {
  c.Populate();
  c.AdjustLayout();
  c.RedrawControl(TRUE);
  zel::testing::PumpFor(50);
  CRect rcClient;
  c.GetClientRect(&rcClient);
  DibTarget part(rcClient.Width(), rcClient.Height());
  part.Fill(0xFF000000);
  ::SendMessageW(c.GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(part.dc()), PRF_CLIENT);
  ::BitBlt(dib.dc(), 0, y, part.width(), part.height(), part.dc(), 0, 0, SRCCOPY);
  return part.height();
}

TEST(WeekAndTimeLineOnScreen, TheSameEventsInTheWeekAndOnTheDayScale) {
  LocaleScope locale(1033);
  CalendarFixture f(CSize(760, 400));
  f.m_parent.SetWindowPos(nullptr, 40, 40, 800, 440, SWP_NOZORDER);
  f.m_parent.ShowWindow(SW_SHOW);
  CountingCalendar& c = f.calendar();
  c.GetCalendarOptions()->nFirstDayOfTheWeek = 2;
  CXTPCalendarData* pData = c.GetDataProvider();
  StoreEvent(pData, March(18, 9), March(18, 10), L"Stand-up");
  StoreEvent(pData, March(18, 9, 30), March(18, 11), L"Design review");
  StoreEvent(pData, March(18, 13), March(18, 14), L"Lunch with Ana");
  StoreEvent(pData, March(18, 15), March(18, 16, 30), L"Interviews");
  StoreEvent(pData, March(17, 10), March(17, 11), L"Dentist");
  StoreEvent(pData, March(19, 14), March(19, 15), L"Budget");

  // The window's own scroll bars are not in its client area.
  DibTarget dib(760, 800);
  dib.Fill(0xFFFFFFFF);
  c.SwitchActiveView(2);
  CXTPCalendarWeekView* pWeek = c.GetWeekView();
  ASSERT_EQ(c.GetActiveView(), static_cast<CXTPCalendarView*>(pWeek));
  pWeek->ShowDay(March(18), FALSE);
  const int nWeekHeight = PrintClient(c, dib, 0);
  CXTPCalendarWeekViewGroup* pWednesday = pWeek->GetViewDay(2)->GetViewGroup(0);
  ASSERT_EQ(pWednesday->GetViewEventsCount(), 4);
  EXPECT_STREQ(pWednesday->GetViewEvent(0)->GetText().GetString(), L"Stand-up");

  c.SwitchActiveView(5);
  CXTPCalendarTimeLineView* pTimeLine = c.GetTimeLineView();
  ASSERT_EQ(c.GetActiveView(), static_cast<CXTPCalendarView*>(pTimeLine));
  pTimeLine->SetTimeScaleID(1);
  pTimeLine->SetStartViewDate(March(18, 8));
  PrintClient(c, dib, nWeekHeight);
  // The same four events of Wednesday on the day scale, the overlapping
  // two in separate rows and in the order of their start.
  CXTPCalendarTimeLineViewGroup* pGroup = pTimeLine->GetGroup(0);
  ASSERT_NE(pGroup, nullptr);
  CXTPCalendarTimeLineViewEvent* pStandUp = nullptr;
  CXTPCalendarTimeLineViewEvent* pReview = nullptr;
  CXTPCalendarTimeLineViewEvent* pLunch = nullptr;
  for (int i = 0; i < pGroup->GetViewEventsCount(); ++i) {
    CXTPCalendarTimeLineViewEvent* pBox = pGroup->GetViewEvent(i);
    const CString strSubject = pBox->GetEvent()->GetSubject();
    if (strSubject == L"Stand-up") pStandUp = pBox;
    if (strSubject == L"Design review") pReview = pBox;
    if (strSubject == L"Lunch with Ana") pLunch = pBox;
  }
  ASSERT_NE(pStandUp, nullptr);
  ASSERT_NE(pReview, nullptr);
  ASSERT_NE(pLunch, nullptr);
  EXPECT_NE(pStandUp->GetTimelinePlace(), pReview->GetTimelinePlace());
  EXPECT_LT(pStandUp->GetEventRect().left, pReview->GetEventRect().left);
  EXPECT_LT(pReview->GetEventRect().left, pLunch->GetEventRect().left);
  // Something is drawn in the lunch box of the lower picture.
  CRect rcLunch = pLunch->GetEventRect();
  rcLunch.OffsetRect(0, nWeekHeight);
  EXPECT_FALSE(dib.IsUniform(rcLunch, dib.Pixel(rcLunch.left + 1, rcLunch.top + 1)));

  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-calendar-week-timeline");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(dib.bitmap(), path.c_str()));
}

}  // namespace
