// The Sketch's coordinate model, snapping, lookups, layout arithmetic and the
// rectangles its invalidation routines invalidate, in 32-bit floats.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SketchCtrlTestAccess.h"
#include "SketchOnForm.h"
#include "controls/sketch/ZELSketchLayoutMath.h"
#include "controls/sketch/ZELSketchShape.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

using Access = CZELSketchCtrlTestAccess;

// Checks the sketch's geometry at three levels: free layout functions given bare numbers, a
// control without a window, and a control in a real window. The first two pin down the arithmetic
// that turns page units into client pixels and back, stacks pane headers and sizes scroll bars;
// the window tests then meet the same offsets in rectangles and update regions held by Windows. A
// page coordinate reaches the client as page * zoom + 155 across and + 29 down, and many expected
// numbers come from that. State is set through the access object, so a test itself calls the
// layout method that has to follow.
class SketchLayout : public ::testing::Test {
 protected:
  void SetUp() override { m_p = new CZELSketchCtrl; }
  // The control is reference counted, so the fixture gives up its reference here instead of using
  // delete.
  void TearDown() override { m_p->ExternalRelease(); }
  CZELSketchCtrl* m_p = nullptr;
};

TEST(SketchSnap, TruncatesTowardsZeroFromTheGridOrigin) {
  struct Case {
    float c;
    float snapped;
  } cases[] = {{20.7f, 15.0f}, {23.0f, 23.0f}, {30.9f, 23.0f}, {10.0f, 15.0f},
               {6.0f, 7.0f},   {15.0f, 15.0f}, {31.0f, 31.0f}, {-1.5f, -1.0f}};
  // The grid of 8 starts at 7: 20.7 lies 13.7 past it, one whole step, so 7 + 8 = 15. Left of the
  // origin the step count is cut towards zero, not down: 6 is an eighth of a step away and lands
  // on 7, and -1.5 is 1.06 steps away, giving 7 - 8 = -1 where rounding down would give -9.
  for (const Case& k : cases) EXPECT_EQ(SketchSnapToGrid(k.c, 8), k.snapped) << k.c;
}

// The last argument picks the rounding. Page (7.25, 7.5) at zoom 1 is client (162.25, 36.5): FALSE
// cuts it to (162, 36), TRUE raises it to (163, 37). Whole results such as 162 come out the same
// either way.
TEST_F(SketchLayout, PageToClientAndBack) {
  Access a(m_p);
  struct Case {
    float zoom;
    float x, y;
    LONG cx, cy;    // truncated
    LONG upX, upY;  // rounded up
  } cases[] = {
      {1.0f, 7.0f, 7.0f, 162, 36, 162, 36},        {1.0f, 15.0f, 15.0f, 170, 44, 170, 44},
      {1.0f, 7.25f, 7.5f, 162, 36, 163, 37},       {2.0f, 10.0f, 20.0f, 175, 69, 175, 69},
      {0.75f, 583.0f, 343.0f, 592, 286, 593, 287},  // 437.25 + 155, 257.25 + 29
  };
  for (const Case& k : cases) {
    a.m_fZoom = k.zoom;
    POINT pt;
    m_p->PageToClient(pt, k.x, k.y, FALSE);
    EXPECT_EQ(pt.x, k.cx) << k.zoom << " " << k.x;
    EXPECT_EQ(pt.y, k.cy) << k.zoom << " " << k.y;
    m_p->PageToClient(pt, k.x, k.y, TRUE);
    EXPECT_EQ(pt.x, k.upX) << k.zoom << " " << k.x;
    EXPECT_EQ(pt.y, k.upY) << k.zoom << " " << k.y;
  }
  a.m_fZoom = 1.0f;
  float x = 0, y = 0;
  m_p->ClientToPage({162, 36}, x, y, FALSE);
  EXPECT_EQ(x, 7.0f);
  EXPECT_EQ(y, 7.0f);
  a.m_fZoom = 2.0f;
  // The way back subtracts the offset before dividing by the zoom and keeps the fraction: (176 -
  // 155) / 2 = 10.5 and (70 - 29) / 2 = 20.5.
  m_p->ClientToPage({176, 70}, x, y, FALSE);
  EXPECT_EQ(x, 10.5f);
  EXPECT_EQ(y, 20.5f);
}

// Snapping needs both the caller's TRUE and the control's own switch; with either one off, the
// page value 20 comes back untouched.
TEST_F(SketchLayout, ClientToPageSnapsOnlyWhenAskedAndOn) {
  Access a(m_p);
  float x = 0, y = 0;
  m_p->ClientToPage({175, 49}, x, y, FALSE);  // page (20, 20)
  EXPECT_EQ(x, 20.0f);
  m_p->ClientToPage({175, 49}, x, y, TRUE);
  EXPECT_EQ(x, 15.0f);
  EXPECT_EQ(y, 15.0f);
  a.m_bSnapToGrid = false;
  m_p->ClientToPage({175, 49}, x, y, TRUE);
  EXPECT_EQ(x, 20.0f);
  a.m_bSnapToGrid = true;
  a.m_nGridSize = 4;
  m_p->ClientToPage({175, 49}, x, y, TRUE);
  // With a grid of 4 the origin is still 7: 20 is 13 past it, three whole steps, so 7 + 12 = 19.
  EXPECT_EQ(x, 19.0f);
}

TEST_F(SketchLayout, RectangleConversions) {
  Access a(m_p);
  a.m_fZoom = 2.0f;
  CZELSketchRect r;
  // Position and size convert differently: the corner loses the offset, (157 - 155) / 2 = 1, while
  // the width is just 20 / 2 = 10.
  m_p->ClientRectToPage({157, 31, 177, 41}, r);
  EXPECT_EQ(r.X, 1.0f);
  EXPECT_EQ(r.Y, 1.0f);
  EXPECT_EQ(r.Width, 10.0f);
  EXPECT_EQ(r.Height, 5.0f);
  RECT rc;
  // The right edge is converted from left + width, not from a truncated width: (1.25 + 10) * 2 +
  // 155 = 177.5, cut to 177.
  m_p->PageRectToClient(CZELSketchRect(1.25f, 1.0f, 10.0f, 5.2f), rc);
  EXPECT_EQ(rc.left, 157);
  EXPECT_EQ(rc.top, 31);
  EXPECT_EQ(rc.right, 177);
  EXPECT_EQ(rc.bottom, 41);  // 41.4 truncated, not rounded up
}

// The lookup takes the first and last button index to try, both inclusive. A point that hits no
// button, whether in a gap or beyond either end, gives -1.
TEST_F(SketchLayout, ToolbarButtonLookup) {
  struct Case {
    LONG x;
    int button;
  } cases[] = {{2, 0},    {10, 0},   {25, 1},   {30, 1},   {50, -1},  {60, 3},   {90, 5},
               {112, 7},  {138, -1}, {200, -1}, {500, 11}, {520, 12}, {540, 13}, {570, 15},
               {600, 16}, {630, 18}, {645, -1}, {700, -1}, {0, -1}};
  for (const Case& k : cases)
    EXPECT_EQ(m_p->ToolbarButtonFromPoint({k.x, 10}, 0, SKETCH_TOOLBAR_BUTTONS - 1), k.button)
        << k.x;
  // First after last is an empty range: x 60, which is button 3 in the full range, finds nothing
  // here.
  EXPECT_EQ(m_p->ToolbarButtonFromPoint({60, 10}, 5, 4), -1);
}

TEST(SketchPanesLayout, HeadersStackAroundTheOpenPane) {
  int offsets[3];
  // Three panes with pane 1 open in a height of 400. Headers up to the open one stack from the top
  // in steps of 32; those after it stack up from the bottom, the last at 400 - 62 = 338.
  SketchLayoutPaneOffsets(3, 1, 0, 400, offsets);
  EXPECT_EQ(offsets[0], 0);
  EXPECT_EQ(offsets[1], 32);
  EXPECT_EQ(offsets[2], 338);  // the last header ends at the column's bottom, 398
  // With the last pane open no header is left to go to the bottom, so all three stack from the
  // top.
  SketchLayoutPaneOffsets(3, 2, 0, 400, offsets);
  EXPECT_EQ(offsets[2], 64);
  // With the first pane open the other two go to the bottom, 32 apart: 338 and 338 - 32 = 306.
  SketchLayoutPaneOffsets(3, 0, 0, 400, offsets);
  EXPECT_EQ(offsets[1], 306);
  EXPECT_EQ(offsets[2], 338);

  SketchLayoutPaneOffsets(3, 1, 0, 400, offsets);
  // A header answers from its offset + 26 to its offset + 58, both inclusive. Header 1 at 32 thus
  // covers 58 to 90, and the shared row 58 goes to it rather than to header 0. Rows 91 to 363
  // belong to the open body and hit no header.
  struct Case {
    LONG y;
    int pane;
  } cases[] = {{25, -1}, {26, 0},   {40, 0},  {58, 1},  {90, 1},
               {91, -1}, {200, -1}, {364, 2}, {396, 2}, {397, -1}};
  for (const Case& k : cases)
    EXPECT_EQ(CZELSketchCtrl::PaneHeaderFromPoint(offsets, {20, k.y}, 0, 2), k.pane) << k.y;
  // A last index of -1 stands for no panes, so even a point on the first header finds nothing.
  EXPECT_EQ(CZELSketchCtrl::PaneHeaderFromPoint(offsets, {20, 40}, 0, -1), -1);
}

TEST(SketchPanesLayout, PaneScrollBarRangeAndPage) {
  // Ten rows of 25 pixels and 3 more in a body of 140.
  SKETCH_PANE_SCROLL s = SketchPaneScroll(10, 253, 60, 200);
  EXPECT_TRUE(s.bVisible);
  EXPECT_EQ(s.nMax, 10);
  // The hidden part is 253 - 140 = 113 pixels, four whole rows. A Win32 scroll bar stops at nMax -
  // nPage + 1 = 5, and five rows of 25 are enough to bring the last pixels into view.
  EXPECT_EQ(s.nPage, 6);  // 10 - 113 / 25
  EXPECT_EQ(s.nTop, 60);
  EXPECT_EQ(s.nHeight, 140);
  // Content exactly as high as the body needs no bar; one pixel more does. That pixel is no whole
  // row, so the page stays 10 and the bar can still move by one.
  EXPECT_FALSE(SketchPaneScroll(10, 140, 60, 200).bVisible);
  EXPECT_TRUE(SketchPaneScroll(10, 141, 60, 200).bVisible);
  EXPECT_EQ(SketchPaneScroll(10, 141, 60, 200).nPage, 10);
}

TEST(SketchCanvasLayout, ScrollBarsByNeed) {
  // The page extent at zoom 1; it is multiplied by the zoom before being compared with the area.
  const SIZE half = {593, 353};
  struct Case {
    RECT area;
    float zoom;
    bool vert, horz;
    int vertPage, horzPage;
    RECT rcVert, rcHorz;
  } cases[] = {
      // Both needed: each bar leaves the corner to the other.
      {{154, 28, 598, 298},
       1.0f,
       true,
       true,
       270 - 17,
       444 - 16,
       {582, 28, 598, 281},
       {154, 281, 582, 298}},
      // Only the vertical one, over the full height.
      {{154, 28, 798, 298}, 1.0f, true, false, 270, 0, {782, 28, 798, 298}, {0, 0, 0, 0}},
      // The zoomed extent fits: neither.
      {{154, 28, 798, 398}, 1.0f, false, false, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
      // Zoomed out, a small area fits too.
      {{154, 28, 598, 298}, 0.5f, false, false, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
      // Only the horizontal one.
      {{154, 28, 598, 498}, 1.0f, false, true, 0, 444, {0, 0, 0, 0}, {154, 481, 598, 498}},
  };
  for (const Case& k : cases) {
    // The last two arguments are the vertical bar's width, 16, and the horizontal bar's height,
    // 17. In the first case 593 x 353 exceeds the area of 444 x 270 both ways, so each page
    // shrinks by the other bar: 270 - 17 = 253 and 444 - 16 = 428.
    const SKETCH_CANVAS_SCROLL s = SketchCanvasScroll(k.area, half, k.zoom, 16, 17);
    EXPECT_EQ(s.bVert, k.vert) << k.area.right << " " << k.zoom;
    EXPECT_EQ(s.bHorz, k.horz) << k.area.right;
    // Range, page and rectangle are compared only for a bar that is expected; for an absent one
    // the flag alone counts.
    if (k.vert) {
      EXPECT_EQ(s.nVertMax, static_cast<int>(353 * k.zoom));
      EXPECT_EQ(s.nVertPage, k.vertPage);
      EXPECT_TRUE(EqualRect(&s.rcVert, &k.rcVert)) << s.rcVert.left << "," << s.rcVert.bottom;
    }
    if (k.horz) {
      EXPECT_EQ(s.nHorzMax, static_cast<int>(593 * k.zoom));
      EXPECT_EQ(s.nHorzPage, k.horzPage);
      EXPECT_TRUE(EqualRect(&s.rcHorz, &k.rcHorz)) << s.rcHorz.left << "," << s.rcHorz.right;
    }
  }
}

TEST_F(SketchLayout, ObjectInvalidationGrowsBy30PageUnits) {
  CZELSketchPoint a(100.0f, 50.0f), b(300.0f, 60.0f);
  // Bounds (97.5, 47.5, 5, 5) grown by 30, then to client pixels.
  RECT rc = m_p->GetObjectsInvalidRect(&a, nullptr);
  // 97.5 - 30 + 155 = 222.5, cut to 222. The other sides are truncated in the same way, for
  // instance 102.5 + 30 + 155 = 287.5 to 287.
  EXPECT_EQ(rc.left, 222);
  EXPECT_EQ(rc.top, 46);
  EXPECT_EQ(rc.right, 287);
  EXPECT_EQ(rc.bottom, 111);
  // Either argument may be null; the other object alone then gives the rectangle. Two objects give
  // the union, and two nulls an empty rectangle.
  rc = m_p->GetObjectsInvalidRect(nullptr, &a);
  EXPECT_EQ(rc.left, 222);
  rc = m_p->GetObjectsInvalidRect(&a, &b);
  EXPECT_EQ(rc.left, 222);
  EXPECT_EQ(rc.right, 487);   // 302.5 + 30 + 155
  EXPECT_EQ(rc.bottom, 121);  // 62.5 + 30 + 29
  rc = m_p->GetObjectsInvalidRect(nullptr, nullptr);
  EXPECT_TRUE(IsRectEmpty(&rc));
  m_p->InvalidateObjects(nullptr, nullptr);  // no window, no object: nothing
}

// The two flags widen the rectangle in stages: first from the selected point to the whole shape
// that owns it, then to shapes joined to that one.
TEST_F(SketchLayout, SelectionInvalidationTakesOwnersAndJoinedShapes) {
  Access acc(m_p);
  CZELSketchLayers& layers = acc.m_layers;
  auto* pA = new CZELSketchShape;
  auto* pB = new CZELSketchShape;
  auto* pC = new CZELSketchShape;
  layers.shapes.Add(pA);
  // The unrelated shape sits between the two joined ones in the layer, so the search for joined
  // shapes has to pass over it.
  layers.shapes.Add(pC);
  layers.shapes.Add(pB);
  // A point goes both into the layer's point list and into its shape; the shape link is what lets
  // a selected point lead to its owner.
  auto add = [&](CZELSketchShape* s, float x, float y) {
    auto* p = new CZELSketchPoint(x, y);
    layers.points.Add(p);
    s->AddPoint(p);
    return p;
  };
  add(pA, 100, 50);
  CZELSketchPoint* pEnd = add(pA, 200, 50);
  add(pC, 400, 300);  // touches nothing
  add(pC, 450, 300);
  // A separate point object at the same coordinates as pEnd: shapes are joined here by position,
  // not by sharing a point.
  add(pB, 200, 50);  // joined at pA's end
  add(pB, 200, 250);

  CZELSketchSelectedObjects sel;
  sel.Add(pEnd);
  const RECT rcPoint = m_p->GetSelectionInvalidRect(sel, FALSE, FALSE);
  EXPECT_EQ(rcPoint.left, 322);  // 197.5 - 30 + 155
  const RECT rcOwner = m_p->GetSelectionInvalidRect(sel, TRUE, FALSE);
  EXPECT_LE(rcOwner.left, 100 - 30 + 155);
  // 250 + 29 is the far end of pB in client pixels; staying above it shows that the joined shape
  // is not yet included.
  EXPECT_LT(rcOwner.bottom, 250 + 29);
  const RECT rcJoined = m_p->GetSelectionInvalidRect(sel, TRUE, TRUE);
  EXPECT_GE(rcJoined.bottom, 250 + 30 + 29);
  EXPECT_LT(rcJoined.right, 400 - 30 + 155);  // the shape that touches nothing stays out
  // The joined flag adds nothing to the left side unless owners are asked for as well.
  EXPECT_EQ(m_p->GetSelectionInvalidRect(sel, FALSE, TRUE).left, rcPoint.left);
  sel.RemoveAll(TRUE);
}

}  // namespace

namespace {

using Access = CZELSketchCtrlTestAccess;

// The control's window of 760 x 380 on a stand-in host form.
class SketchWindowLayout : public SketchOnForm {};

TEST_F(SketchWindowLayout, AreaRectanglesOfTheWindow) {
  Access a(m_p);
  const LONG w = m_client.right, h = m_client.bottom;
  // The paper's right edge lies at 583 + 155 = 738, and the canvas ends at w - 2, so a narrower
  // window would cut the paper and spoil the numbers below.
  ASSERT_GT(w, 740);
  RECT rc = m_p->GetPanesInvalidRect();
  EXPECT_EQ(rc.top, 27);
  EXPECT_EQ(rc.right, 147);
  EXPECT_EQ(rc.bottom, h);
  rc = m_p->GetCanvasInvalidRect();
  EXPECT_EQ(rc.left, 152);
  EXPECT_EQ(rc.top, 26);
  EXPECT_EQ(rc.right, w);
  rc = m_p->GetPanesRect();
  EXPECT_EQ(rc.left, 2);
  EXPECT_EQ(rc.top, 28);
  EXPECT_EQ(rc.right, 146);
  EXPECT_EQ(rc.bottom, h - 2);

  // The canvas on screen: the white paper (162, 36) to (738, 372) where
  // the canvas holds it.
  m_p->GetCanvasRect(rc);
  const POINT tl = Screen(162, 36);
  EXPECT_EQ(rc.left, tl.x);
  EXPECT_EQ(rc.top, tl.y);
  EXPECT_EQ(rc.right, Screen(738, 0).x);
  EXPECT_EQ(rc.bottom, Screen(0, std::min<LONG>(372, h - 2)).y);
  // Zoomed in, the canvas edge (before a shown vertical scroll bar) cuts
  // the paper.
  a.m_fZoom = 2.0f;
  // At zoom 2 the paper would reach 583 * 2 + 155 = 1321, far past the window, so the canvas edge
  // decides.
  m_p->GetCanvasRect(rc);
  const int nBar = a.m_sbVert.IsWindowVisible() ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
  EXPECT_EQ(rc.right, Screen(w - 2 - nBar, 0).x);
  a.m_fZoom = 1.0f;

  // While a handle is held, the side it does not move is the tracker's.
  a.m_tracker.SetRect(300, 100, 400, 200);
  // Handles 1 to 3 run along the top, 4 and 5 are the left and right sides, 6 to 8 run along the
  // bottom, and 0 means none is held. Handle 1 moves left and top, so those sides may go out to
  // the paper's edge while right and bottom stop at the tracker's 400 and 200.
  struct Case {
    int handle;
    RECT expected;  // client coordinates
  } cases[] = {{1, {162, 36, 400, 200}},  {2, {162, 36, 738, 200}},  {3, {300, 36, 738, 200}},
               {4, {162, 36, 400, 372}},  {5, {300, 36, 738, 372}},  {6, {162, 100, 400, 372}},
               {7, {162, 100, 738, 372}}, {8, {300, 100, 738, 372}}, {0, {162, 36, 738, 372}}};
  for (const Case& k : cases) {
    a.m_nTrackerHandle = k.handle;
    m_p->GetCanvasRect(rc);
    EXPECT_EQ(rc.left, Screen(k.expected.left, 0).x) << k.handle;
    EXPECT_EQ(rc.top, Screen(0, k.expected.top).y) << k.handle;
    EXPECT_EQ(rc.right, Screen(k.expected.right, 0).x) << k.handle;
    EXPECT_EQ(rc.bottom, Screen(0, std::min<LONG>(k.expected.bottom, h - 2)).y) << k.handle;
  }
}

TEST_F(SketchWindowLayout, GuidesInvalidateThinStrips) {
  Access a(m_p);
  HWND hwnd = m_p->GetSafeHwnd();
  ::ValidateRect(hwnd, nullptr);
  // A guide coordinate of -1 means not shown. With both off, the update region must stay empty.
  m_p->InvalidateGuides();  // none shown
  RECT rc;
  EXPECT_FALSE(::GetUpdateRect(hwnd, &rc, FALSE));
  a.m_ptGuide.m_fX = 100.0f;  // client x 255
  m_p->InvalidateGuides();
  ASSERT_TRUE(::GetUpdateRect(hwnd, &rc, FALSE));
  // The strip runs from one pixel left of the guide to an exclusive right edge two beyond it: 255
  // gives 254 to 257, three pixels, over the canvas's full height.
  EXPECT_EQ(rc.left, 254);
  EXPECT_EQ(rc.right, 257);
  EXPECT_EQ(rc.top, 26);
  EXPECT_EQ(rc.bottom, m_client.bottom);
  ::ValidateRect(hwnd, nullptr);
  // The vertical guide is switched off and the window validated first; otherwise the update
  // rectangle would be the union of both strips.
  a.m_ptGuide.m_fX = -1.0f;
  a.m_ptGuide.m_fY = 50.0f;  // client y 79
  m_p->InvalidateGuides();
  ASSERT_TRUE(::GetUpdateRect(hwnd, &rc, FALSE));
  EXPECT_EQ(rc.top, 78);
  EXPECT_EQ(rc.bottom, 81);
  EXPECT_EQ(rc.left, 152);
  EXPECT_EQ(rc.right, m_client.right);
  ::ValidateRect(hwnd, nullptr);
  a.m_ptGuide.m_fY = -1.0f;
}

// The panes of a real window: headers laid out as Panes is set, body and
// entry rectangles, and the open pane's scroll bar only when its rows do not
// fit.
TEST_F(SketchWindowLayout, PaneBodiesEntriesAndTheirScrollBar) {
  Access a(m_p);
  const LONG h = m_client.bottom;
  ASSERT_NE(a.m_sbPanes.GetSafeHwnd(), nullptr);  // made with the window
  const std::wstring fm(1, g_chFM), vm(1, g_chVM);
  // A field mark separates panes and a value mark separates the two parts of one entry. Two
  // entries give three panes, because the tool pane is always number 0.
  m_p->SetPanes((L"Labels" + vm + L"A" + fm + L"Icons" + vm + L"B").c_str());
  ASSERT_EQ(a.m_panes.GetCount(), 3);
  EXPECT_EQ(a.m_panes.GetHeaderOffset(0), 0);
  EXPECT_EQ(a.m_panes.GetHeaderOffset(1), h - 94);  // the last two end at the bottom
  EXPECT_EQ(a.m_panes.GetHeaderOffset(2), h - 62);
  const RECT rcBody = m_p->GetPaneBodyRect(0, m_p->GetPanesRect());
  EXPECT_EQ(rcBody.left, 6);
  // The panes start at 28 and a body begins 37 below its header's offset: 28 + 0 + 37 = 65.
  EXPECT_EQ(rcBody.top, 65);
  EXPECT_EQ(rcBody.right, 142);
  EXPECT_EQ(rcBody.bottom, 28 + h - 94 + 37);
  EXPECT_EQ(m_p->GetPaneBodyRect(2, m_p->GetPanesRect()).bottom, h - 2);
  RECT rc = m_p->GetPaneItemRect(0);
  EXPECT_TRUE(rc.left == 6 && rc.top == 65 && rc.right == 142 && rc.bottom == 86);
  // Entry 4 is not four full rows down: three steps count 25 and one counts 10.
  EXPECT_EQ(m_p->GetPaneItemRect(4).top, 65 + 3 * 25 + 10);
  EXPECT_FALSE(a.m_sbPanes.IsWindowVisible());  // the tool pane fits

  // Twenty labels in the open label pane do not fit its body of h - 126.
  std::wstring text;
  for (int i = 0; i < 20; ++i) text += (i ? fm : L"") + std::to_wstring(i);
  m_p->SetLabels(L"a", text.c_str());
  // The open pane is set directly, so nothing has moved yet. LayoutPanes brings header 1 up from h
  // - 94 to 32; the bar's expected top of 92, which is 28 + 32 + 32, relies on that.
  a.m_nCurrentPane = 1;
  m_p->LayoutPanes();
  m_p->LayoutPaneScrollBar();
  ASSERT_TRUE(a.m_sbPanes.IsWindowVisible());
  SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE};
  ASSERT_TRUE(::GetScrollInfo(a.m_sbPanes.GetSafeHwnd(), SB_CTL, &si));
  EXPECT_EQ(si.nMin, 0);
  EXPECT_EQ(si.nMax, 20);
  // 503 is 20 * 25 + 3, as in the arithmetic test. With h = 380 the body has 254 pixels, 249 are
  // hidden, that is nine whole rows, and the page is 11.
  EXPECT_EQ(static_cast<int>(si.nPage), 20 - (503 - static_cast<int>(h - 126)) / 25);
  RECT rcBar;
  ::GetWindowRect(a.m_sbPanes.GetSafeHwnd(), &rcBar);
  ::MapWindowPoints(nullptr, m_p->GetSafeHwnd(), reinterpret_cast<POINT*>(&rcBar), 2);
  const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
  EXPECT_EQ(rcBar.left, 150 - 4 - cx);
  EXPECT_EQ(rcBar.right, 150 - 4);
  EXPECT_EQ(rcBar.top, 92);
  EXPECT_EQ(rcBar.bottom, h - 62 + 28);
  // Scrolled by three rows, the body's first row is entry 3.
  ::SetScrollPos(a.m_sbPanes.GetSafeHwnd(), SB_CTL, 3, FALSE);
  const RECT rcOpen = m_p->GetPaneBodyRect(1, m_p->GetPanesRect());
  const RECT rcOrigin = {rcOpen.left, rcOpen.top, rcOpen.right, rcOpen.bottom};
  EXPECT_EQ(a.m_panes.GetAt(1)->HitTest(rcOrigin, {20, rcOrigin.top + 5}), 3);
  // The pane was filled under "a" and is refilled under "A": names match without regard to case,
  // and the new list replaces the twenty labels, so the bar goes.
  m_p->SetLabels(L"A", L"one");
  m_p->LayoutPaneScrollBar();
  EXPECT_FALSE(a.m_sbPanes.IsWindowVisible());
}

}  // namespace
