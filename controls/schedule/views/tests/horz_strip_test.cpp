// A picture of the horizontal views' appointment shapes for a reader of
// the build, drawn by the painter with the default layouts: plain,
// selected, hot, locked, dragged as a copy, torn at both edges and with
// lead and trail parts, written to screenshots/schedule-horz-appointments.png.
#include <gtest/gtest.h>

#include "FormImage.h"
#include "HorzTesting.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

using namespace zel::horz_testing;
using H = CZELScheduleHorz;

TEST(ScheduleHorzStrip, AppointmentShapes) {
  CZELDraw::Initialize();
  CZELScheduleDayHorz view(SourceView());
  struct Sample {
    const wchar_t *name, *desc;
    UINT flags;
    int lead, trail;  // minutes
  } samples[] = {
      {L"Plain", L"Body and bands", 0, 0, 0},
      {L"Selected", L"Lighter, framed", H::APPTDRAW_SELECTED, 0, 0},
      {L"Hot", L"Under the mouse", H::APPTDRAW_HOT, 0, 0},
      {L"Locked", L"By another user", H::APPTDRAW_LOCKED, 0, 0},
      {L"Copy", L"Dragged with Ctrl", H::APPTDRAW_COPY, 0, 0},
      {L"Torn", L"Beyond the range", H::APPTDRAW_CUT_START | H::APPTDRAW_CUT_END, 0, 0},
      {L"Lead and trail", L"Set-up and clean-up", 0, 90, 60},
      {L"Both", L"Selected and locked", H::APPTDRAW_SELECTED | H::APPTDRAW_LOCKED, 60, 30},
  };
  const int w = 300, h = 110, gap = 10;
  zel::testing::DibTarget target(2 * w + 3 * gap, 4 * h + 5 * gap);
  target.Fill(0xFFFFFFFF);
  zel::testing::DibDC dc(target);
  std::vector<std::unique_ptr<CZELScheduleAppt>> appts;
  std::vector<CRect> rects;
  for (int i = 0; i < 8; ++i) {
    const Sample& s = samples[i];
    auto appt = zel::schedule_testing::Appt(At(9, 0), At(12, 0), s.name);
    appt->m_strText = s.name;
    appt->m_strText2 = s.desc;
    appt->m_clrBack.Parse(L"RGB{60, 110, 190}");
    appt->m_clrText.Parse(L"RGB{255, 255, 255}");
    appt->m_spanLead = Minutes(s.lead);
    appt->m_spanTrail = Minutes(s.trail);
    const int x = gap + (i % 2) * (w + gap), y = gap + (i / 2) * (h + gap);
    const CRect rc(x, y, x + w, y + h);
    view.DrawAppt(&dc, &rc, appt.get(), s.flags, rc);
    rects.push_back(rc);
    appts.push_back(std::move(appt));
  }

  // The torn sample's left edge is notched, the plain one's is not at the
  // same point; the lead part has its own fill at the left.
  const CRect& plain = rects[0];
  const CRect& torn = rects[5];
  EXPECT_EQ(target.Pixel(plain.left + 1, plain.top + 55), RGB(60, 110, 190));
  EXPECT_EQ(target.Pixel(torn.left + 1, torn.top + 55), RGB(255, 255, 255));
  const CRect& lead = rects[6];
  EXPECT_EQ(target.Pixel(lead.left + 4, lead.top + 55), appts[6]->m_clrLeadBack.GetColor());
  EXPECT_TRUE(zel::host::SaveDibPng(
      target.bitmap(), zel::testing::ScreenshotPath(L"schedule-horz-appointments").c_str()));
}
