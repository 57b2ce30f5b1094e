// The horizontal views' appointment painter into a DIB: the torn edges
// of the outline, the body's colours and bands, lead and trail parts, the
// padlock and COPY badges fitted to the body, the inverted outline, the
// divider repaint, the cut flags, the drag window's picture and the DC
// left as it was found.
#include <gtest/gtest.h>

#include "HorzTesting.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using namespace zel::horz_testing;
using zel::testing::DibDC;
using zel::testing::DibTarget;
using H = CZELScheduleHorz;

namespace {

const COLORREF kFill = RGB(40, 120, 200);
const COLORREF kLead = RGB(250, 220, 120);
const COLORREF kTrail = RGB(120, 220, 130);
const COLORREF kLockColour = RGB(255, 0, 255);
const COLORREF kCopyColour = RGB(0, 255, 255);

// A single-day view with empty layouts, so only the shapes are painted.
struct Painter {
  Painter() : view(SourceView()) {
    CZELDraw::Initialize();
    view.m_layout.RemoveAll();
    view.m_leadLayout.RemoveAll();
    view.m_trailLayout.RemoveAll();
    appt = zel::schedule_testing::Appt(At(9, 0), At(12, 0), L"A");
    appt->m_clrBack.Parse(L"RGB{40, 120, 200}");
    appt->m_clrLeadBack.Parse(L"RGB{250, 220, 120}");
    appt->m_clrTrailBack.Parse(L"RGB{120, 220, 130}");
  }
  std::unique_ptr<DibTarget> Draw(UINT nFlags, const CRect& rc, int width = 260, int height = 120) {
    auto target = std::make_unique<DibTarget>(width, height);
    target->Fill(0xFFFFFFFF);
    DibDC dc(*target);
    view.DrawAppt(&dc, nullptr, appt.get(), nFlags, rc);
    return target;
  }
  // Replaces a badge by a one-colour picture of the same size.
  static void Solid(CZELImage& image, COLORREF colour) {
    const int w = image.GetFrameWidth(), h = image.GetHeight();
    const std::string bmp = zel::testing::StripBmp(w, h, {colour});
    ASSERT_TRUE(image.LoadFromMemory(reinterpret_cast<const BYTE*>(bmp.data()),
                                     static_cast<DWORD>(bmp.size())));
    image.SetTransparentColor(L"None");
  }

  CZELScheduleDayHorz view;
  std::unique_ptr<CZELScheduleAppt> appt;
};

COLORREF Plus(COLORREF c, int d) {
  auto ch = [d](int v) { return std::clamp(v + d, 0, 255); };
  return RGB(ch(GetRValue(c)), ch(GetGValue(c)), ch(GetBValue(c)));
}

// The colour k/n of the way from a to b.
COLORREF Lerp(COLORREF a, COLORREF b, int k, int n) {
  auto ch = [k, n](int x, int y) { return x + (y - x) * k / n; };
  return RGB(ch(GetRValue(a), GetRValue(b)), ch(GetGValue(a), GetGValue(b)),
             ch(GetBValue(a), GetBValue(b)));
}

bool Near(COLORREF a, COLORREF b) {
  return abs(GetRValue(a) - GetRValue(b)) <= 3 && abs(GetGValue(a) - GetGValue(b)) <= 3 &&
         abs(GetBValue(a) - GetBValue(b)) <= 3;
}

}  // namespace

TEST(ScheduleHorzAppt, TornEdgesAreSquaredWithNotchesEveryTenPixels) {
  Painter p;
  struct Case {
    int height;
    std::vector<int> notchRows;  // rows (from the top) of the notches' points
  } cases[] = {{25, {5, 15}}, {10, {5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    const int L = 20, T = 10, R = 120, B = 10 + c.height;
    CRgn outline, inner, plain;
    p.view.GetApptRgn(&outline, &inner, H::APPTDRAW_CUT_START | H::APPTDRAW_CUT_END,
                      CRect(L, T, R, B));
    p.view.GetApptRgn(&plain, nullptr, 0, CRect(L, T, R, B));
    for (int dy : c.notchRows) {
      EXPECT_FALSE(outline.PtInRegion(L + 1, T + dy)) << dy;
      EXPECT_TRUE(outline.PtInRegion(L + 4, T + dy)) << dy;
      EXPECT_FALSE(outline.PtInRegion(R - 2, T + dy)) << dy;
      EXPECT_TRUE(outline.PtInRegion(R - 5, T + dy)) << dy;
      EXPECT_FALSE(inner.PtInRegion(L + 2, T + dy)) << dy;
      EXPECT_TRUE(inner.PtInRegion(L + 5, T + dy)) << dy;
    }
    if (c.height == 25) {
      EXPECT_TRUE(outline.PtInRegion(L + 1, T + 10));  // between two notches
      EXPECT_TRUE(outline.PtInRegion(L + 1, T + 20));
      EXPECT_FALSE(outline.PtInRegion(L, T + 23));  // the third, cut off below
    }
    // Squared corners where the plain outline is rounded; the inner outline
    // keeps its round corners.
    EXPECT_TRUE(outline.PtInRegion(L + 2, T + 1));
    EXPECT_TRUE(outline.PtInRegion(R - 3, B - 2));
    EXPECT_FALSE(inner.PtInRegion(L + 2, T + 1));
    if (c.height == 25) {
      EXPECT_FALSE(plain.PtInRegion(L + 2, T + 1));
      EXPECT_FALSE(plain.PtInRegion(R - 3, B - 2));
    }
  }
}

TEST(ScheduleHorzAppt, TheInnerOutlineLeavesRoomForTheSelectionBorder) {
  Painter p;
  const CRect rc(10, 10, 110, 60);
  struct Case {
    UINT flags;
    const wchar_t* border;
    int inset;
  } cases[] = {{0, L"RGB{0, 0, 0}", 1},
               {H::APPTDRAW_SELECTED, L"RGB{0, 0, 0}", 2},
               {H::APPTDRAW_SELECTED, L"None", 1}};
  for (const Case& c : cases) {
    p.view.m_clrSelectBorder.Parse(c.border);
    CRgn outline, inner;
    p.view.GetApptRgn(&outline, &inner, c.flags, rc);
    CRect box, outer;
    inner.GetRgnBox(&box);
    outline.GetRgnBox(&outer);
    EXPECT_EQ(box.left - outer.left, c.inset) << c.flags;
    EXPECT_EQ(box.top - outer.top, c.inset) << c.flags;
    EXPECT_EQ(outer.right - box.right, c.inset) << c.flags;
    EXPECT_EQ(outer.bottom - box.bottom, c.inset) << c.flags;
  }
  p.view.GetApptRgn(nullptr, nullptr, 0, rc);  // no outline object: nothing
}

TEST(ScheduleHorzAppt, BodyColoursAndBands) {
  struct Case {
    UINT flags;
    COLORREF fill, body;
  } cases[] = {
      {0, kFill, kFill},
      {H::APPTDRAW_SELECTED, kFill, Plus(kFill, 25)},
      {H::APPTDRAW_HOT, RGB(240, 100, 10), RGB(255, 125, 35)},  // capped at 255
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    Painter p;
    CString text;
    text.Format(L"RGB{%d, %d, %d}", GetRValue(c.fill), GetGValue(c.fill), GetBValue(c.fill));
    p.appt->m_clrBack.Parse(text);
    auto t = p.Draw(c.flags, CRect(20, 20, 220, 80));
    EXPECT_EQ(t->Pixel(120, 50), c.body);
    // The light band runs from c + 50 to c over the top 8 rows, the dark
    // one from c - 4 to c - 50 over the bottom 8 (the border rows are left
    // out by the inner clip; the outline region ends a row above the
    // rectangle's bottom).
    EXPECT_TRUE(Near(t->Pixel(120, 22), Lerp(Plus(c.body, 50), c.body, 2, 8)));
    EXPECT_TRUE(Near(t->Pixel(120, 72), Plus(c.body, -4)));
    EXPECT_TRUE(Near(t->Pixel(120, 76), Lerp(Plus(c.body, -4), Plus(c.body, -50), 4, 8)));
  }
}

TEST(ScheduleHorzAppt, NoBandsBelowTwoPixelsASlotAndNoneAtACutSingleDayEdge) {
  Painter p;
  p.view.m_nIntervalSize = 1;
  auto t = p.Draw(0, CRect(20, 20, 220, 80));
  EXPECT_EQ(t->Pixel(120, 21), kFill);
  EXPECT_EQ(t->Pixel(120, 76), kFill);
  // The single-day view drops the top band at a cut start and the bottom
  // band at a cut end; the multi-day view keeps both.
  Painter q;
  t = q.Draw(H::APPTDRAW_CUT_START | H::APPTDRAW_CUT_END, CRect(20, 20, 220, 80));
  EXPECT_EQ(t->Pixel(120, 21), kFill);
  EXPECT_EQ(t->Pixel(120, 76), kFill);
  CZELScheduleMultiHorz multi(SourceView());
  multi.m_layout.RemoveAll();
  DibTarget target(260, 120);
  target.Fill(0xFFFFFFFF);
  DibDC dc(target);
  multi.DrawAppt(&dc, CRect(20, 20, 220, 80), nullptr, q.appt.get(),
                 H::APPTDRAW_CUT_START | H::APPTDRAW_CUT_END);
  EXPECT_NE(target.Pixel(120, 21), kFill);
  EXPECT_NE(target.Pixel(120, 76), kFill);
}

TEST(ScheduleHorzAppt, LeadAndTrailPartsReachUnderTheBody) {
  struct Case {
    BYTE display;
    UINT flags;
    COLORREF atLead, atTrail;
  } cases[] = {
      {1, 0, kLead, kTrail},
      {1, H::APPTDRAW_CUT_START, kFill, kTrail},
      {1, H::APPTDRAW_CUT_END, kLead, kFill},
      {0, 0, kFill, kFill},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    Painter p;
    p.view.m_bLeadTrailDisplay = c.display;
    p.appt->m_spanLead = Minutes(60);   // 32 pixels
    p.appt->m_spanTrail = Minutes(30);  // 16 pixels
    auto t = p.Draw(c.flags, CRect(20, 20, 220, 80));
    EXPECT_EQ(t->Pixel(20 + 16, 50), c.atLead);
    EXPECT_EQ(t->Pixel(220 - 8, 50), c.atTrail);
    EXPECT_EQ(t->Pixel(120, 50), kFill);
  }
  // Wider together than the appointment: both are cut short and no body
  // is drawn.
  Painter p;
  p.appt->m_spanLead = Minutes(120);
  p.appt->m_spanTrail = Minutes(120);
  auto t = p.Draw(0, CRect(20, 20, 120, 80));
  EXPECT_EQ(t->Pixel(40, 50), kLead);
  EXPECT_EQ(t->Pixel(110, 50), kTrail);
  EXPECT_EQ(t->CountColor(CRect(0, 0, 260, 120), kFill), 0);
}

TEST(ScheduleHorzAppt, BadgesFitTheBody) {
  struct Case {
    UINT flags;
    CRect body;
    // The badge's first pixel (left, top) and, for the padlock, its last
    // one (right, bottom); for COPY a pixel inside it (the body's inner
    // outline clips its last rows and columns).
    CRect badge;
  } cases[] = {
      // The padlock's 32 x 38 frame less 4 on each side at the top right.
      {H::APPTDRAW_LOCKED, CRect(20, 20, 220, 100), CRect(220 - 28, 24, 220 - 5, 24 + 29)},
      // Narrower than the frame: a square of the body's width less 8.
      {H::APPTDRAW_LOCKED, CRect(20, 20, 40, 100), CRect(24, 24, 35, 35)},
      // Lower than the frame: a square of the body's height less 8.
      {H::APPTDRAW_LOCKED, CRect(20, 20, 220, 50), CRect(220 - 26, 24, 220 - 5, 45)},
      // COPY in the 20 x 20 square at the bottom right of a 20-pixel body.
      {H::APPTDRAW_COPY, CRect(20, 20, 120, 40), CRect(100, 21, 110, 30)},
      {H::APPTDRAW_COPY, CRect(20, 20, 220, 110), CRect(156, 46, 200, 100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.Width() * 1000 + c.body.Height());
    Painter p;
    Painter::Solid(p.view.m_imgLocked, kLockColour);
    Painter::Solid(p.view.m_imgCopy, kCopyColour);
    const COLORREF colour = c.flags == H::APPTDRAW_LOCKED ? kLockColour : kCopyColour;
    auto t = p.Draw(c.flags, c.body);
    EXPECT_EQ(t->Pixel(c.badge.left, c.badge.top), colour);
    EXPECT_EQ(t->Pixel(c.badge.right, c.badge.bottom), colour);
    EXPECT_NE(t->Pixel(c.badge.left - 1, c.badge.top), colour);
    EXPECT_NE(t->Pixel(c.badge.left, c.badge.top - 1), colour);
    if (c.flags == H::APPTDRAW_LOCKED) {
      EXPECT_NE(t->Pixel(c.badge.right + 1, c.badge.bottom), colour);
      EXPECT_NE(t->Pixel(c.badge.right, c.badge.bottom + 1), colour);
    }
  }
}

TEST(ScheduleHorzAppt, InvertingTwiceRestoresThePixels) {
  Painter p;
  DibTarget target(200, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) ::SetPixel(target.dc(), x, y, RGB(x, y * 2, (x + y) % 256));
  std::vector<COLORREF> before;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) before.push_back(target.Pixel(x, y));
  DibDC dc(target);
  const CRect rc(20, 20, 180, 70);
  p.view.DrawAppt(&dc, nullptr, nullptr, H::APPTDRAW_INVERT, rc);  // no appointment needed
  const COLORREF mid = before[45 * 200 + 100];
  EXPECT_EQ(target.Pixel(100, 45),
            RGB(255 - GetRValue(mid), 255 - GetGValue(mid), 255 - GetBValue(mid)));
  EXPECT_EQ(target.Pixel(5, 5), before[5 * 200 + 5]);
  p.view.DrawAppt(&dc, nullptr, nullptr, H::APPTDRAW_INVERT, rc);
  std::vector<COLORREF> after;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) after.push_back(target.Pixel(x, y));
  EXPECT_EQ(after, before);
}

TEST(ScheduleHorzAppt, TheDividerIsDrawnAgainOverAScrolledAppointment) {
  Painter p;
  auto t = p.Draw(H::APPTDRAW_DIVIDER, CRect(50, 10, 200, 50));
  const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
  EXPECT_EQ(t->Pixel(99, 10), shadow);
  EXPECT_EQ(t->Pixel(99, 50), shadow);
  EXPECT_NE(t->Pixel(99, 51), shadow);
  t = p.Draw(H::APPTDRAW_DIVIDER, CRect(100, 10, 200, 50));  // right of the column
  EXPECT_NE(t->Pixel(99, 30), shadow);
}

TEST(ScheduleHorzAppt, TheDcIsLeftAsItWasFound) {
  const UINT flagSets[] = {
      0, H::APPTDRAW_SELECTED | H::APPTDRAW_LOCKED | H::APPTDRAW_HOT, H::APPTDRAW_INVERT,
      H::APPTDRAW_CUT_START | H::APPTDRAW_CUT_END | H::APPTDRAW_DIVIDER, H::APPTDRAW_COPY};
  for (UINT flags : flagSets) {
    SCOPED_TRACE(flags);
    Painter p;
    p.view.m_layout.RemoveAll();
    p.appt->m_spanLead = Minutes(30);
    DibTarget target(260, 120);
    DibDC dc(target);
    CPen pen(PS_SOLID, 3, RGB(1, 2, 3));
    CPen* pOld = dc.SelectObject(&pen);
    dc.SetROP2(R2_MERGEPEN);
    dc.IntersectClipRect(5, 5, 250, 110);
    p.view.DrawAppt(&dc, nullptr, p.appt.get(), flags, CRect(20, 20, 220, 80));
    EXPECT_EQ(dc.GetROP2(), R2_MERGEPEN);
    EXPECT_EQ(::GetCurrentObject(dc.m_hDC, OBJ_PEN), pen.m_hObject);
    CRect clip;
    dc.GetClipBox(&clip);
    EXPECT_EQ(clip, CRect(5, 5, 250, 110));
    dc.SelectObject(pOld);
  }
}

TEST(ScheduleHorzAppt, CutFlagsByRangeAndTimeRange) {
  CZELScheduleDayHorz day(SourceView());
  day.SetDate(At(0, 0).GetDate(), FALSE);  // 00:00 .. 23:59
  CZELScheduleMultiHorz multi(SourceView());
  multi.SetTimeRange(8, 18, 1);  // 8:00 on day -5 .. 18:00 on day 5
  struct Case {
    bool single;
    CZELDataDateTime start, end;
    UINT flags;
  } cases[] = {
      {true, At(9, 0), At(10, 0), 0},
      {true, At(23, 0, -1), At(1, 0), H::APPTDRAW_CUT_START},
      {true, At(23, 0), At(0, 0, 1), 0},  // a minute after the range end
      {true, At(23, 0), At(0, 1, 1), H::APPTDRAW_CUT_END},
      {false, At(9, 0), At(10, 0), 0},
      {false, At(7, 0), At(10, 0), H::APPTDRAW_CUT_START},  // before 8:00 of its day
      {false, At(9, 0), At(19, 0), H::APPTDRAW_CUT_END},
      {false, At(9, 0, -6), At(10, 0, -5), H::APPTDRAW_CUT_START},
      {false, At(9, 0, 5), At(9, 0, 6), H::APPTDRAW_CUT_END},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Label(c.start) + L" " + Label(c.end));
    auto appt = zel::schedule_testing::Appt(c.start, c.end);
    UINT flags = H::APPTDRAW_DIVIDER;  // kept: the flags are only added to
    if (c.single)
      day.GetApptCutFlags(appt.get(), &flags);
    else
      multi.GetApptCutFlags(appt.get(), &flags);
    EXPECT_EQ(flags, c.flags | H::APPTDRAW_DIVIDER);
  }
  UINT flags = 0;
  day.GetApptCutFlags(nullptr, &flags);
  EXPECT_EQ(flags, 0u);
}

TEST(ScheduleHorzAppt, TheDragWindowPaintsTheLastHitViewsDraggedAppointment) {
  DibTarget target(200, 60);
  target.Fill(0xFFFFFFFF);
  DibDC dc(target);
  CZELScheduleDayHorz::s_pLastHitView = nullptr;
  CZELScheduleDayHorz::DrawDragAppt(&dc, CRect(0, 0, 200, 60));  // no view: nothing
  EXPECT_EQ(target.Pixel(100, 30), RGB(255, 255, 255));
  {
    Painter p;
    CZELScheduleDayHorz::s_pLastHitView = &p.view;
    CZELScheduleDayHorz::DrawDragAppt(&dc, CRect(0, 0, 200, 60));  // no dragged appointment
    EXPECT_EQ(target.Pixel(100, 30), RGB(255, 255, 255));
    p.view.m_pDragAppt = p.appt.get();
    CZELScheduleDayHorz::DrawDragAppt(&dc, CRect(0, 0, 200, 60));
    EXPECT_EQ(target.Pixel(100, 30), kFill);
  }
  // A view that goes takes itself out, so a later paint reaches no dead view.
  EXPECT_EQ(CZELScheduleDayHorz::s_pLastHitView, nullptr);
  {
    CZELScheduleMultiHorz multi(SourceView());
    CZELScheduleMultiHorz::s_pLastHitView = &multi;
  }
  EXPECT_EQ(CZELScheduleMultiHorz::s_pLastHitView, nullptr);
}
