// A picture of what this layer draws, for a reader of the build: the ten
// border types, then the default layouts over three appointments (body,
// lead and trail parts), written to screenshots/schedule-borders-layouts.png.
#include <gtest/gtest.h>

#include <algorithm>

#include "FormImage.h"
#include "ViewTesting.h"
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/tests/ScheduleTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RecordingTheme.h"
#include "zel/testing/ScreenshotPath.h"

using namespace zel::schedule_testing;
using zel::view_testing::TestView;

TEST(ScheduleStrip, BorderTypesAndDefaultLayouts) {
  zel::testing::RecordingTheme unthemed(zel::testing::RecordingTheme::Options{}, false);
  zel::testing::DibTarget target(620, 330);
  target.Fill(0xFFFFFFFF);
  CDC dc;
  dc.Attach(target.dc());
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);

  // Row 1: border types 0 to 9 over the face colour.
  CZELBorder<CWnd> border;
  for (int type = 0; type < 10; ++type) {
    const CRect rc(10 + type * 60, 10, 60 + type * 60, 60);
    dc.FillSolidRect(&rc, face);
    border.m_nBorderType = type;
    border.DrawBorderFrame(&dc, rc);
    CString label;
    label.Format(L"%d", type);
    CRect rcText(rc);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(label, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }

  // Row 2: three appointments drawn with the default layouts: a lead part,
  // the body and a trail part, each in its own colours.
  TestView view;
  view.SetDate(At(0, 0).GetDate(), FALSE);
  struct Sample {
    CRect lead, body, trail;
    const wchar_t *name, *desc;
    int startHour, endHour, endDay;
  } samples[] = {
      {CRect(10, 80, 200, 110), CRect(10, 110, 200, 250), CRect(10, 250, 200, 280),
       L"Board meeting", L"Quarterly figures, the budget for next year and the new premises", 9, 11,
       0},
      {CRect(215, 80, 405, 100), CRect(215, 100, 405, 190), CRect(215, 190, 405, 210), L"Lunch",
       L"Canteen", 12, 13, 0},
      {CRect(420, 80, 610, 120), CRect(420, 120, 610, 300), CRect(420, 300, 610, 320),
       L"Night shift", L"Runs past midnight, so its end shows the date", 22, 6, 1},
  };
  std::vector<std::unique_ptr<CZELScheduleAppt>> appts;
  for (const auto& s : samples) {
    auto appt = Appt(At(s.startHour, 0), At(s.endHour, 0, s.endDay));
    appt->m_strText = s.name;
    appt->m_strText2 = s.desc;
    appt->m_spanLead = Minutes(15);
    appt->m_spanTrail = Minutes(30);
    const COLORREF body = appt->m_clrBack.GetColor(), text = appt->m_clrText.GetColor();
    const COLORREF partFill = appt->m_clrLeadBack.GetColor(),
                   partText = appt->m_clrLeadText.GetColor();
    dc.FillSolidRect(&s.lead, partFill);
    dc.FillSolidRect(&s.body, body);
    dc.FillSolidRect(&s.trail, partFill);
    view.m_leadLayout.Draw(&dc, s.lead, appt.get(), &view.m_date, partText, partText);
    view.m_layout.Draw(&dc, s.body, appt.get(), &view.m_date, body, text);
    view.m_trailLayout.Draw(&dc, s.trail, appt.get(), &view.m_date, partText, partText);
    appts.push_back(std::move(appt));
  }
  dc.Detach();

  // The start item's sunken frame sits in the body's top 17 rows.
  const COLORREF body = appts[0]->m_clrBack.GetColor();
  auto shade = [](COLORREF c, int d) {
    auto ch = [d](int v) { return std::clamp(v + d, 0, 255); };
    return RGB(ch(GetRValue(c)), ch(GetGValue(c)), ch(GetBValue(c)));
  };
  EXPECT_EQ(target.Pixel(11, 110), shade(body, -25));
  EXPECT_EQ(target.Pixel(11, 125), shade(body, 25));
  EXPECT_EQ(target.Pixel(12, 112), shade(body, -10));
  // The end item's frame in the lowest 17 rows.
  EXPECT_EQ(target.Pixel(11, 234), shade(body, -25));
  EXPECT_EQ(target.Pixel(11, 233), body);
  EXPECT_EQ(target.Pixel(11, 249), shade(body, 25));
  // Border type 7: a flat frame in the shadow colour.
  EXPECT_EQ(target.Pixel(430, 30), ::GetSysColor(COLOR_3DSHADOW));

  EXPECT_TRUE(zel::host::SaveDibPng(
      target.bitmap(), zel::testing::ScreenshotPath(L"schedule-borders-layouts").c_str()));
}
