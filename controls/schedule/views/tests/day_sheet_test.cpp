// A contact sheet of the day view for a reader of the build: three
// entities with overlapping, locked, selected, cut and lead and trail
// appointments, an entity time block, a new time block, a conflict band
// and the current-time line, written to screenshots/schedule-day-view.png.
#include <gtest/gtest.h>

#include "DayTesting.h"
#include "FormImage.h"
#include "zel/testing/ScreenshotPath.h"

using namespace zel::day_testing;
using zel::schedule_testing::At;

namespace {

CZELDataDateTime AfterThree() { return At(15, 20); }

}  // namespace

TEST(ScheduleDaySheet, ThreeEntitiesOnOneDay) {
  CZELScheduleDay::s_pfnNow = &AfterThree;
  HostedDay day(760, 700);
  CZELScheduleDay& v = day.view;
  v.m_nIntervalSize = 24;
  v.SetTimeRange(7, 19, 1);
  v.m_clrCurrentTime.Parse(L"RGB{230, 120, 0}");

  CZELScheduleEntity* anna = day.AddEntity(L"ANNA", L"Anna Berg");
  anna->m_strText2 = L"Front desk";
  CZELScheduleEntity* room = day.AddEntity(L"ROOM2", L"Room 2");
  room->m_fillBack.ParseText(L"Vertical(Gradient(RGB{255, 248, 220}, RGB{240, 220, 160}))");
  room->m_clrText.Parse(L"RGB{120, 60, 0}");
  CZELScheduleEntity* van = day.AddEntity(L"VAN", L"Van");
  van->m_strText2 = L"Deliveries and pick-ups";

  auto appt = [&](CZELScheduleEntity* e, CZELDataDateTime s, CZELDataDateTime t, LPCWSTR name,
                  LPCWSTR desc, LPCWSTR colour) {
    CZELScheduleAppt* a = day.AddAppt(e, s, t, name);
    a->m_strText = name;
    a->m_strText2 = desc;
    a->m_clrBack.Parse(colour);
    a->m_clrText.Parse(L"RGB{255, 255, 255}");
    return a;
  };
  CZELScheduleAppt* checkup =
      appt(anna, At(8, 0), At(10, 0), L"Checkup", L"Lead and trail parts", L"RGB{60, 110, 190}");
  checkup->m_spanLead = Minutes(15);
  checkup->m_spanTrail = Minutes(30);
  appt(anna, At(9, 0), At(11, 0), L"Consultation", L"Overlaps the checkup", L"RGB{150, 80, 170}");
  CZELScheduleAppt* surgery =
      appt(anna, At(13, 0), At(14, 30), L"Surgery", L"Locked by another user", L"RGB{190, 60, 60}");
  surgery->m_bLocked = TRUE;
  appt(room, At(6, 0), At(8, 30), L"Cleaning", L"Starts before the range", L"RGB{70, 140, 90}");
  CZELScheduleAppt* workshop =
      appt(room, At(10, 0), At(12, 0), L"Workshop", L"Selected", L"RGB{40, 120, 160}");
  v.m_pSelectedAppt = workshop;
  appt(van, At(9, 30), At(10, 30), L"Pick-up", L"Warehouse", L"RGB{120, 120, 60}");
  CZELScheduleAppt* delivery =
      appt(van, At(17, 30), At(21, 0), L"Delivery", L"Ends after the range", L"RGB{170, 110, 40}");
  delivery->m_spanLead = Minutes(30);

  auto* lunch = new CZELScheduleTimeBlock;
  lunch->m_date = At(0, 0).GetDate();
  lunch->m_tmStart = CZELDataTime(12, 30);
  lunch->m_tmEnd = CZELDataTime(13, 30);
  lunch->m_fillBack.ParseText(L"RGB{225, 225, 225}");
  lunch->m_clrText.Parse(L"RGB{90, 90, 90}");
  lunch->m_strText = L"Lunch break";
  room->m_arrTimeBlocks.Add(lunch);
  CZELScheduleNewTimeBlock service;
  service.m_dtStart = At(14, 0);
  service.m_dtEnd = At(16, 0);
  service.m_strText = L"Service";
  service.m_fillBack.ParseText(L"RGB{255, 230, 230}");
  service.m_clrText.Parse(L"RGB{160, 40, 40}");
  van->AddNewTimeBlock(&service);

  auto target = day.Paint();
  CZELScheduleDay::s_pfnNow = &CZELDataDateTime::Now;

  // The conflict band 8:00 .. 11:00 (both overlapping bookings whole) in
  // Anna's column margin (x 52), 7:45 without one; rows of 24 pixels from
  // 7:00 at row 49.
  const COLORREF window = ::GetSysColor(COLOR_WINDOW);
  EXPECT_TRUE(
      Near(target->Pixel(52, 49 + 2 * 24 + 10), Blend(RGB(255, 0, 0), window, 96)));  // 8:25
  EXPECT_TRUE(
      Near(target->Pixel(52, 49 + 8 * 24 - 2), Blend(RGB(255, 0, 0), window, 96)));  // 10:57
  EXPECT_TRUE(Near(target->Pixel(52, 49 + 24 + 12), window));
  // Room 2's header keeps its own fill while its appointment is selected.
  EXPECT_NE(target->Pixel(room->m_nPosition + 5, 10), ::GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_TRUE(zel::host::SaveDibPng(target->bitmap(),
                                    zel::testing::ScreenshotPath(L"schedule-day-view").c_str()));
  van->RemoveNewTimeBlock(&service);
}
