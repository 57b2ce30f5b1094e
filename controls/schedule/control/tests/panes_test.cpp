// The Schedule control's pane geometry on a 600 x 400 client: the five
// rectangles for each set of shown panes and both sides, the hit zones
// across the bands, the drag confinement, the grip dots and the clamping
// of dividers read from a profile.
#include <gtest/gtest.h>

#include "ZELSchedulePanes.h"
#include "mfc/win/Dc.h"
#include "zel/testing/DibTarget.h"

namespace {

const CRect kClient(0, 0, 600, 400);

struct PaneCase {
  const char* name;
  BOOL bDatePicker, bTree, bOnLeft;
  CRect picker, tree, view, vert, horz;
};

const CRect kNone(0, 0, 0, 0);

const PaneCase kPaneCases[] = {
    {"both, view right", TRUE, TRUE, FALSE, CRect(0, 0, 158, 158), CRect(0, 164, 158, 400),
     CRect(164, 0, 600, 400), CRect(158, 0, 164, 400), CRect(0, 158, 158, 164)},
    {"both, view left", TRUE, TRUE, TRUE, CRect(164, 0, 600, 158), CRect(164, 164, 600, 400),
     CRect(0, 0, 158, 400), CRect(158, 0, 164, 400), CRect(164, 158, 600, 164)},
    {"tree only", FALSE, TRUE, FALSE, kNone, CRect(0, 0, 158, 400), CRect(164, 0, 600, 400),
     CRect(158, 0, 164, 400), CRect(0, 158, 158, 164)},
    {"date picker only", TRUE, FALSE, TRUE, CRect(164, 0, 600, 400), kNone, CRect(0, 0, 158, 400),
     CRect(158, 0, 164, 400), CRect(164, 158, 600, 164)},
    {"neither", FALSE, FALSE, FALSE, kNone, kNone, kClient, kNone, kNone},
};

TEST(SchedulePanes, RectanglesFollowTheShownPanesAndTheSide) {
  for (const auto& c : kPaneCases) {
    CZELSchedulePanes panes;
    panes.m_bShowDatePicker = c.bDatePicker;
    panes.m_bShowTree = c.bTree;
    panes.m_bScheduleOnLeft = c.bOnLeft;
    EXPECT_EQ(panes.GetDatePickerRect(kClient), c.picker) << c.name;
    EXPECT_EQ(panes.GetTreeRect(kClient), c.tree) << c.name;
    EXPECT_EQ(panes.GetViewRect(kClient), c.view) << c.name;
    EXPECT_EQ(panes.GetVertDividerRect(kClient), c.vert) << c.name;
    EXPECT_EQ(panes.GetHorzDividerRect(kClient), c.horz) << c.name;
  }
}

TEST(SchedulePanes, HitZonesSplitAtTheBandEdges) {
  const struct {
    BOOL bOnLeft, bShown;
    int x, y, zone;
  } cases[] = {
      {FALSE, TRUE, 165, 10, zelZoneView},         {FALSE, TRUE, 164, 10, zelZoneDividerVert},
      {FALSE, TRUE, 158, 300, zelZoneDividerVert}, {FALSE, TRUE, 157, 157, zelZoneDatePicker},
      {FALSE, TRUE, 10, 158, zelZoneDividerHorz},  {FALSE, TRUE, 10, 164, zelZoneDividerHorz},
      {FALSE, TRUE, 10, 165, zelZoneTree},         {TRUE, TRUE, 157, 10, zelZoneView},
      {TRUE, TRUE, 158, 10, zelZoneDividerVert},   {TRUE, TRUE, 300, 160, zelZoneDividerHorz},
      {TRUE, TRUE, 300, 10, zelZoneDatePicker},    {TRUE, TRUE, 300, 399, zelZoneTree},
      {FALSE, FALSE, 160, 160, zelZoneView},       {TRUE, FALSE, 10, 10, zelZoneView},
  };
  for (const auto& c : cases) {
    CZELSchedulePanes panes;
    panes.m_bScheduleOnLeft = c.bOnLeft;
    panes.m_bShowDatePicker = panes.m_bShowTree = c.bShown;
    EXPECT_EQ(panes.HitTest(CPoint(c.x, c.y)), c.zone)
        << c.x << "," << c.y << " left " << c.bOnLeft << " shown " << c.bShown;
  }
}

TEST(SchedulePanes, ADragConfinesTheCursorAlongItsDirectionAndToThePaneColumn) {
  const CRect rcWindow(1000, 500, 1600, 900);
  const struct {
    BOOL bOnLeft;
    int nMode;
    CRect clip;
  } cases[] = {
      {FALSE, zelDragVert, CRect(1100, 502, 1500, 898)},
      {TRUE, zelDragVert, CRect(1100, 502, 1500, 898)},
      {FALSE, zelDragHorz, CRect(1002, 600, 1160, 800)},
      {TRUE, zelDragHorz, CRect(1160, 600, 1598, 800)},
      {FALSE, zelDragNone, rcWindow},
  };
  for (const auto& c : cases) {
    CZELSchedulePanes panes;
    panes.m_bScheduleOnLeft = c.bOnLeft;
    EXPECT_EQ(panes.GetDragClipRect(rcWindow, c.nMode), c.clip) << c.bOnLeft << " " << c.nMode;
  }
}

TEST(SchedulePanes, SevenGripDotsRunFourPixelsApartAcrossTheBandsMiddle) {
  CZELSchedulePanes panes;
  POINT pts[CZELSchedulePanes::kGripDots];
  panes.GetGripDots(panes.GetVertDividerRect(kClient), TRUE, pts);
  for (int i = 0; i < CZELSchedulePanes::kGripDots; ++i) {
    EXPECT_EQ(pts[i].x, 160) << i;          // 158 - 1 + 6 / 2
    EXPECT_EQ(pts[i].y, 188 + 4 * i) << i;  // 0 - 12 + 400 / 2
  }
  // An odd width halves towards zero.
  panes.GetGripDots(CRect(0, 158, 157, 164), FALSE, pts);
  for (int i = 0; i < CZELSchedulePanes::kGripDots; ++i) {
    EXPECT_EQ(pts[i].x, 66 + 4 * i) << i;  // 0 - 12 + 78
    EXPECT_EQ(pts[i].y, 160) << i;
  }
}

TEST(SchedulePanes, GripsAreDrawnOnTheShownDividersOnly) {
  const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT), dark = ::GetSysColor(COLOR_BTNSHADOW);
  for (BOOL bShown : {TRUE, FALSE}) {
    CZELSchedulePanes panes;
    panes.m_bShowDatePicker = panes.m_bShowTree = bShown;
    zel::testing::DibTarget dib(600, 400);
    dib.Fill(0xFF102030);
    CDC* pDC = CDC::FromHandle(dib.dc());
    panes.DrawGrips(pDC, kClient);
    // Each dot: dark at its corner, light one pixel down and right.
    const int dots = bShown ? CZELSchedulePanes::kGripDots * 2 : 0;
    EXPECT_EQ(dib.CountColor(kClient, dark), dots * 4) << bShown;
    EXPECT_EQ(dib.CountColor(kClient, light), dots * 3) << bShown;
    if (bShown) {
      EXPECT_EQ(dib.Pixel(160, 188), dark);
      EXPECT_EQ(dib.Pixel(162, 190), light);
      EXPECT_EQ(dib.Pixel(67, 160), dark);
      EXPECT_EQ(dib.Pixel(67 + 4 * 6 + 2, 162), light);
    }
  }
}

TEST(SchedulePanes, ProfileDividersAreKeptWhereEveryPaneStaysUsable) {
  const struct {
    CRect client;
    int vert, horz, wantVert, wantHorz;
  } cases[] = {
      {kClient, 161, 161, 161, 161},              // a fresh profile stays
      {kClient, 5000, 5000, 500, 300},            // beyond the client
      {kClient, -40, 2, 100, 100},                // before it
      {kClient, 100, 300, 100, 300},              // the ends of the range stay
      {CRect(0, 0, 150, 120), 161, 161, 75, 60},  // too small: the middle
      {CRect(0, 0, 0, 0), 5000, -3, 5000, -3},    // not sized yet
  };
  for (const auto& c : cases) {
    CZELSchedulePanes panes;
    panes.m_nDividerVert = c.vert;
    panes.m_nDividerHorz = c.horz;
    panes.ClampDividers(c.client);
    EXPECT_EQ(panes.m_nDividerVert, c.wantVert) << c.vert << " in " << c.client.Width();
    EXPECT_EQ(panes.m_nDividerHorz, c.wantHorz) << c.horz << " in " << c.client.Height();
    if (c.client.Width() <= 0) continue;
    // Both sides of each divider keep room inside the client.
    const CRect rcView = panes.GetViewRect(c.client), rcTree = panes.GetTreeRect(c.client),
                rcPicker = panes.GetDatePickerRect(c.client);
    for (const CRect& rc : {rcView, rcTree, rcPicker}) {
      EXPECT_GT(rc.Width(), 0);
      EXPECT_GT(rc.Height(), 0);
      EXPECT_GE(rc.left, c.client.left);
      EXPECT_LE(rc.right, c.client.right);
      EXPECT_LE(rc.bottom, c.client.bottom);
    }
  }
}

TEST(SchedulePanes, OnlyIdsAProfileKeyCanHoldAreKeys) {
  const struct {
    LPCWSTR id;
    BOOL bKey;
  } cases[] = {{L"ROOM 1", TRUE}, {L"a.b-c", TRUE}, {L"", FALSE},   {nullptr, FALSE},
               {L"a=b", FALSE},   {L"[x", FALSE},   {L"x]", FALSE}, {L";c", FALSE},
               {L"a\rb", FALSE},  {L"a\nb", FALSE}};
  for (const auto& c : cases)
    EXPECT_EQ(ZELScheduleIsProfileKey(c.id), c.bKey) << (c.id ? "id" : "null");
}

}  // namespace
