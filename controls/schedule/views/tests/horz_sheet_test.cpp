// A contact sheet of the two horizontal views for a reader of the build:
// the single-day view with time blocks, a new time block, a conflict band,
// a frozen row over scrolled ones with their shadow and the current time;
// under it the multi-day view with its dated day headers. Written to
// screenshots/schedule-horz-views.png.
#include <gtest/gtest.h>

#include "FormImage.h"
#include "HorzTesting.h"
#include "controls/schedule/model/ZELScheduleTimeBlock.h"
#include "zel/testing/ScreenshotPath.h"

using namespace zel::horz_testing;

namespace {

CZELDataDateTime AfterThree() { return At(15, 20); }

struct Booking {
  const wchar_t *entity, *name, *desc;
  int day, start, end;  // minutes of the day
  const wchar_t* colour;
};

// Five entities with their bookings and a lunch block on the test day.
template <typename View>
void Fill(Hosted<View>& hosted, std::vector<std::unique_ptr<CZELScheduleTimeBlock>>& blocks) {
  const wchar_t* names[][2] = {{L"Anna Berg", L"Front desk"},
                               {L"Room 2", L""},
                               {L"Van", L"Deliveries"},
                               {L"Ben Ode", L"Workshop"},
                               {L"Room 5", L""}};
  std::vector<CZELScheduleEntity*> rows;
  for (auto& n : names) {
    CZELScheduleEntity* e = hosted.AddEntity(n[0], 90);
    e->m_strText = n[0];
    e->m_strText2 = n[1];
    rows.push_back(e);
  }
  rows[1]->m_fillBack.ParseText(L"Vertical(Gradient(RGB{255, 248, 220}, RGB{240, 220, 160}))");
  const Booking bookings[] = {
      {L"Anna Berg", L"Checkup", L"With lead", 0, 480, 600, L"RGB{60, 110, 190}"},
      {L"Anna Berg", L"Consultation", L"Overlaps", 0, 540, 660, L"RGB{150, 80, 170}"},
      {L"Room 2", L"Cleaning", L"Early", 0, 360, 510, L"RGB{70, 140, 90}"},
      {L"Room 2", L"Workshop", L"Selected", 0, 600, 720, L"RGB{40, 120, 160}"},
      {L"Van", L"Pick-up", L"Warehouse", 0, 570, 630, L"RGB{120, 120, 60}"},
      {L"Van", L"Tour", L"Next day", 1, 600, 840, L"RGB{170, 110, 40}"},
      {L"Ben Ode", L"Repair", L"Locked", 0, 780, 900, L"RGB{190, 60, 60}"},
      {L"Room 5", L"Meeting", L"Day before", -1, 540, 660, L"RGB{90, 90, 150}"},
  };
  for (const Booking& b : bookings) {
    CZELScheduleEntity* e = nullptr;
    for (CZELScheduleEntity* r : rows)
      if (r->m_strText == b.entity) e = r;
    CZELScheduleAppt* a = hosted.AddAppt(e, At(b.start / 60, b.start % 60, b.day),
                                         At(b.end / 60, b.end % 60, b.day), b.name);
    a->m_strText = b.name;
    a->m_strText2 = b.desc;
    a->m_clrBack.Parse(b.colour);
    a->m_clrText.Parse(L"RGB{255, 255, 255}");
    if (b.start == 480) a->SetLeadTime(Minutes(30));
    if (b.start == 780) a->m_bLocked = TRUE;
    if (b.start == 600 && b.day == 0) hosted.view.m_pSelAppt = a;
  }
  for (int day : {0, 1}) {
    blocks.push_back(std::make_unique<CZELScheduleTimeBlock>());
    CZELScheduleTimeBlock* lunch = blocks.back().get();
    lunch->m_date = At(0, 0, day).GetDate();
    lunch->m_tmStart = CZELDataTime(12, 0);
    lunch->m_tmEnd = CZELDataTime(13, 0);
    lunch->m_fillBack.ParseText(L"RGB{225, 225, 225}");
    lunch->m_clrText.Parse(L"RGB{90, 90, 90}");
    lunch->m_strText = L"Lunch";
    rows[3]->m_arrTimeBlocks.Add(lunch);
  }
}

template <typename View>
void Unfill(Hosted<View>& hosted) {
  for (auto& e : hosted.entities) e->m_arrTimeBlocks.RemoveAll();
}

}  // namespace

TEST(ScheduleHorzSheet, BothViews) {
  CZELScheduleHorz::s_pfnNow = &AfterThree;
  const int w = 1000, h = 360;
  std::vector<std::unique_ptr<CZELScheduleTimeBlock>> blocks;

  HostedDayHorz day(w, h);
  CZELScheduleDayHorz& d = day.view;
  d.m_nAutosize = 0;
  d.m_bConflictAll = 1;
  d.m_clrCurrentTime.Parse(L"RGB{230, 120, 0}");
  d.SetTimeRange(6, 20, 1);
  Fill(day, blocks);
  d.m_nFrozenEntity = 0;
  CZELScheduleNewTimeBlock service;
  service.m_dtStart = At(14, 0);
  service.m_dtEnd = At(16, 0);
  service.m_strText = L"Service";
  service.m_fillBack.ParseText(L"RGB{255, 230, 230}");
  service.m_clrText.Parse(L"RGB{160, 40, 40}");
  day.entities[2]->AddNewTimeBlock(&service);
  d.Refresh();
  d.SetScrollPos(SB_VERT, 40, TRUE);
  auto single = day.Render();

  HostedMultiHorz multi(w, h);
  CZELScheduleMultiHorz& m = multi.view;
  m.m_nAutosize = 0;
  m.m_nIntervalSize = 6;
  m.SetTimeRange(6, 20, 2);
  Fill(multi, blocks);
  m.Refresh();
  m.SetScrollPos(SB_HORZ, m.GetScrollPos(SB_HORZ) - 60, TRUE);
  auto several = multi.Render();
  CZELScheduleHorz::s_pfnNow = &CZELDataDateTime::Now;

  // The conflict band of Anna's two bookings (09:00 .. 10:00, washed once
  // by the row and once across the rows) reaches the frozen row's inset;
  // the shadow lies under the frozen row (50 + 90).
  const COLORREF white = RGB(255, 255, 255);
  const int x9 = 99 + (540 - 360) * 16 / 30;
  const COLORREF banded = single->Pixel(x9 + 20, 51);
  EXPECT_TRUE(GetRValue(banded) > 200 && GetGValue(banded) < 200 && GetBValue(banded) < 200);
  EXPECT_NE(single->Pixel(x9 - 20, 141), white);                              // shadow at alpha 144
  EXPECT_GT(several->CountColor(CRect(100, 0, w, 24), RGB(0, 0, 0), 60), 0);  // day headers

  zel::testing::DibTarget sheet(w, 2 * h + 10);
  sheet.Fill(0xFFFFFFFF);
  ::BitBlt(sheet.dc(), 0, 0, w, h, single->dc(), 0, 0, SRCCOPY);
  ::BitBlt(sheet.dc(), 0, h + 10, w, h, several->dc(), 0, 0, SRCCOPY);
  EXPECT_TRUE(zel::host::SaveDibPng(sheet.bitmap(),
                                    zel::testing::ScreenshotPath(L"schedule-horz-views").c_str()));
  day.entities[2]->RemoveNewTimeBlock(&service);
  Unfill(day);
  Unfill(multi);
}
