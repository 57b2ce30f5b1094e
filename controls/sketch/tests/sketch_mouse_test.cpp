// The Sketch's pointer on its window: the drawing tools, selecting,
// dragging, the rubber band, the toolbar's press look, the text box frame
// and the cursor clip lifted when the mouse is taken away. Each press is
// preceded by the WM_NCHITTEST the system would send, which sets the hover
// state the handlers read.
#include <gtest/gtest.h>

#include <memory>

#include "SketchOnForm.h"
#include "controls/sketch/ZELSketchClock.h"
#include "controls/sketch/ZELSketchTextBox.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/KeyInput.h"

namespace {

using Access = CZELSketchCtrlTestAccess;

// The clock the tests set.
DWORD g_dwTicks = 0;
DWORD TestTicks() { return g_dwTicks; }
UINT TestDoubleClickTime() { return 500; }
// The slide's clock steps 50 ms a reading, and counts them.
int g_nTimeReads = 0;
DWORD TestTime() { return static_cast<DWORD>(50 * g_nTimeReads++); }
const ZEL_SKETCH_CLOCK kTestClock = {&TestTicks, &TestDoubleClickTime, &TestTime};

class SketchMouse : public SketchOnForm {
 protected:
  void SetUp() override {
    SketchOnForm::SetUp();
    if (HasFatalFailure()) return;
    m_a = std::make_unique<Access>(m_p);
    m_a->m_bSnapToGrid = false;
    zel::testing::SetModifierKeys(false, false);
    g_dwTicks = 1000;
    g_nTimeReads = 0;
    ZELSketchSetClock(&kTestClock);
    // The real pointer off the form: no real input reaches the control.
    ::SetCursorPos(0, 0);
  }
  void TearDown() override {
    ZELSketchSetClock(nullptr);
    ::ClipCursor(nullptr);
    ::SetCursorPos(0, 0);
    if (m_a) m_a->m_selection.RemoveAll(FALSE);
    m_a.reset();
    SketchOnForm::TearDown();
  }
  HWND Hwnd() const { return m_p->GetSafeHwnd(); }
  // Page (x, y) at zoom 1 without scrolling lies at client (x + 155, y + 29).
  static POINT Client(float x, float y) {
    return {static_cast<int>(x) + 155, static_cast<int>(y) + 29};
  }
  void Send(UINT message, UINT nFlags, POINT pt) {
    const POINT s = Screen(pt.x, pt.y);
    if (message != WM_LBUTTONUP) ::SendMessageW(Hwnd(), WM_NCHITTEST, 0, MAKELPARAM(s.x, s.y));
    ::SendMessageW(Hwnd(), message, nFlags, MAKELPARAM(pt.x, pt.y));
  }
  void Move(POINT pt, UINT nFlags = 0) { Send(WM_MOUSEMOVE, nFlags, pt); }
  void Down(POINT pt, UINT nFlags = 0) { Send(WM_LBUTTONDOWN, nFlags | MK_LBUTTON, pt); }
  void Up(POINT pt, UINT nFlags = 0) { Send(WM_LBUTTONUP, nFlags, pt); }
  void Click(POINT pt, UINT nFlags = 0) {
    Move(pt, nFlags);
    Down(pt, nFlags);
    Up(pt, nFlags);
  }
  // A click that puts the cursor point at page (x, y), also where the
  // paper's margin keeps the pointer away: the pointer hovers on the paper
  // and the cursor point is then set as the hover step would set it.
  void ClickCursorAt(float x, float y) {
    const POINT pt = Client(100.0f, 100.0f);
    Move(pt);
    m_a->m_ptCursor.m_fX = x;
    m_a->m_ptCursor.m_fY = y;
    Down(pt);
    Up(pt);
  }
  static void ExpectPoints(CZELSketchShape* s, const float (*xy)[2], int n, int nType) {
    ASSERT_EQ(s->GetPointCount(), n);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(s->GetPointAt(i)->m_fX, xy[i][0]) << i;
      EXPECT_EQ(s->GetPointAt(i)->m_fY, xy[i][1]) << i;
      EXPECT_EQ(s->GetPointAt(i)->m_nLineType, nType) << i;
    }
  }
  bool CursorClipped() {
    RECT rcClip, rcScreen = {::GetSystemMetrics(SM_XVIRTUALSCREEN),
                             ::GetSystemMetrics(SM_YVIRTUALSCREEN), 0, 0};
    rcScreen.right = rcScreen.left + ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
    rcScreen.bottom = rcScreen.top + ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
    ::GetClipCursor(&rcClip);
    return !::EqualRect(&rcClip, &rcScreen);
  }
  std::unique_ptr<Access> m_a;
};

// --- Drawing tools ---

TEST_F(SketchMouse, RectangleAndOvalFromTwoCornersAreOneStepEach) {
  const float rect[4][2] = {{10, 10}, {50, 10}, {50, 30}, {10, 30}};
  const float oval[4][2] = {{10, 20}, {30, 30}, {50, 20}, {30, 10}};
  struct {
    int tool;
    const float (*xy)[2];
    int type;
  } cases[] = {{TOOL_DRAW_RECTANGLE, rect, SKETCH_LINE_STRAIGHT},
               {TOOL_DRAW_OVAL, oval, SKETCH_LINE_CURVE}};
  for (const auto& k : cases) {
    m_p->SetTool(k.tool);
    ClickCursorAt(10.0f, 10.0f);
    EXPECT_EQ(m_a->m_nCurrentShape, 0) << k.tool;
    ClickCursorAt(50.0f, 30.0f);
    EXPECT_EQ(m_a->m_nCurrentShape, -1) << k.tool;
    ASSERT_EQ(m_a->m_layers.shapes.GetCount(), 1) << k.tool;
    CZELSketchShape* s = m_a->m_layers.shapes.GetAt(0);
    EXPECT_TRUE(s->m_bClosed) << k.tool;
    ExpectPoints(s, k.xy, 4, k.type);
    EXPECT_EQ(m_a->m_layers.points.GetCount(), 4) << k.tool;
    EXPECT_EQ(m_a->m_ptCursor.m_nLineType, SKETCH_LINE_STRAIGHT) << k.tool;
    EXPECT_FALSE(m_a->m_undo.IsGroupOpen()) << k.tool;
    // One undo takes everything, the shape included.
    EXPECT_TRUE(m_p->UndoStep()) << k.tool;
    EXPECT_EQ(m_a->m_layers.shapes.GetCount(), 0) << k.tool;
    EXPECT_EQ(m_a->m_layers.points.GetCount(), 0) << k.tool;
    EXPECT_FALSE(m_p->UndoStep()) << k.tool;
    m_a->m_undo.Clear();
  }
}

TEST_F(SketchMouse, ASecondPressOnTheStartLeavesNothing) {
  for (int tool : {TOOL_DRAW_LINE, TOOL_DRAW_RECTANGLE, TOOL_DRAW_OVAL, TOOL_DRAW_SHAPE}) {
    m_p->SetTool(tool);
    ClickCursorAt(40.0f, 40.0f);
    ClickCursorAt(40.0f, 40.0f);
    EXPECT_EQ(m_a->m_nCurrentShape, -1) << tool;
    EXPECT_EQ(m_a->m_layers.shapes.GetCount(), 0) << tool;
    EXPECT_EQ(m_a->m_layers.points.GetCount(), 0) << tool;
    EXPECT_FALSE(m_a->m_undo.IsGroupOpen()) << tool;
    // Undoing whatever step is left brings no empty shape back.
    m_p->UndoStep();
    EXPECT_EQ(m_a->m_layers.shapes.GetCount(), 0) << tool;
    m_a->m_undo.Clear();
  }
}

TEST_F(SketchMouse, AbandoningAContinuedOnePointShapeKeepsTheEarlierStep) {
  // A one-point shape as a drawing may hold, then an unrelated step.
  auto* s = new CZELSketchShape;
  m_a->m_layers.shapes.Add(s);
  auto* p = new CZELSketchPoint(40.0f, 40.0f);
  m_a->m_layers.points.Add(p);
  s->AddPoint(p);
  CZELSketchShape* other = Square(100.0f, 100.0f, 20.0f);
  m_a->m_undo.AddAction(new CZELSketchActionAddObject(other));
  m_p->SetTool(TOOL_DRAW_SHAPE);
  ClickCursorAt(40.0f, 40.0f);  // continues the one-point shape from its first point
  EXPECT_EQ(m_a->m_nCurrentShape, 0);
  ClickCursorAt(40.0f, 40.0f);  // abandons it
  EXPECT_EQ(m_a->m_layers.shapes.GetCount(), 1);
  // The abandon is its own step: undoing it returns the shape; the
  // continuation's reversal is a step of its own under it, and the
  // square's step is still there to undo after that.
  EXPECT_TRUE(m_p->UndoStep());
  EXPECT_EQ(m_a->m_layers.shapes.GetCount(), 2);
  EXPECT_TRUE(m_p->UndoStep());
  EXPECT_NE(m_a->m_layers.shapes.Find(other), -1);
  EXPECT_EQ(m_a->m_layers.shapes.GetAt(0)->GetPointCount(), 1);
  EXPECT_TRUE(m_p->UndoStep());
  EXPECT_EQ(m_a->m_layers.shapes.Find(other), -1);
}

TEST_F(SketchMouse, ASecondPointOnAContinuedOnePointShapeJoinsTheReversalsStep) {
  // A one-point shape as a drawing may hold, then an unrelated step.
  auto* s = new CZELSketchShape;
  m_a->m_layers.shapes.Add(s);
  auto* p = new CZELSketchPoint(40.0f, 40.0f);
  m_a->m_layers.points.Add(p);
  s->AddPoint(p);
  CZELSketchShape* other = Square(100.0f, 100.0f, 20.0f);
  m_a->m_undo.AddAction(new CZELSketchActionAddObject(other));
  m_p->SetTool(TOOL_DRAW_SHAPE);
  ClickCursorAt(40.0f, 40.0f);  // continues the shape from its first point
  ClickCursorAt(80.0f, 40.0f);  // its second point joins the continuation's step
  ASSERT_EQ(s->GetPointCount(), 2);
  // One undo takes the second point only; the square's step stays apart.
  EXPECT_TRUE(m_p->UndoStep());
  EXPECT_EQ(s->GetPointCount(), 1);
  EXPECT_NE(m_a->m_layers.shapes.Find(other), -1);
  EXPECT_TRUE(m_p->UndoStep());
  EXPECT_EQ(m_a->m_layers.shapes.Find(other), -1);
  EXPECT_EQ(s->GetPointCount(), 1);
}

TEST_F(SketchMouse, DrawShapeContinuesFromTheFirstPointReversed) {
  m_p->SetTool(TOOL_DRAW_SHAPE);
  ClickCursorAt(20.0f, 20.0f);
  ClickCursorAt(60.0f, 20.0f);
  ClickCursorAt(60.0f, 20.0f);  // a press on the last point finishes it
  ASSERT_EQ(m_a->m_nCurrentShape, -1);
  ClickCursorAt(20.0f, 20.0f);  // its first point: drawing continues there
  ASSERT_EQ(m_a->m_nCurrentShape, 0);
  CZELSketchShape* s = m_a->m_layers.shapes.GetAt(0);
  EXPECT_EQ(s->GetPointAt(0)->m_fX, 60.0f);
  ClickCursorAt(20.0f, 50.0f);
  const float xy[3][2] = {{60, 20}, {20, 20}, {20, 50}};
  ExpectPoints(s, xy, 3, SKETCH_LINE_STRAIGHT);
  // The new point, then the reversal, undo one by one.
  EXPECT_TRUE(m_p->UndoStep());
  EXPECT_TRUE(m_p->UndoStep());
  EXPECT_EQ(s->GetPointAt(0)->m_fX, 20.0f);
  EXPECT_EQ(s->GetPointCount(), 2);
}

TEST_F(SketchMouse, APressOnTheFirstPointClosesTheShape) {
  m_p->SetTool(TOOL_DRAW_SHAPE);
  ClickCursorAt(20.0f, 20.0f);
  ClickCursorAt(60.0f, 20.0f);
  ClickCursorAt(60.0f, 50.0f);
  ClickCursorAt(20.0f, 20.0f);
  ASSERT_EQ(m_a->m_layers.shapes.GetCount(), 1);
  EXPECT_TRUE(m_a->m_layers.shapes.GetAt(0)->m_bClosed);
  EXPECT_EQ(m_a->m_layers.shapes.GetAt(0)->GetPointCount(), 3);
  EXPECT_EQ(m_a->m_nCurrentShape, -1);
}

TEST_F(SketchMouse, PressDragCompletesOnlyAfterTheDoubleClickTime) {
  m_p->SetTool(TOOL_DRAW_LINE);
  for (DWORD dwHeld : {100u, 600u}) {
    const POINT a = Client(40.0f, 40.0f), b = Client(90.0f, 60.0f);
    Move(a);
    Down(a);
    EXPECT_EQ(m_a->m_nDragState, DRAG_SHAPE_START);
    Move(b, MK_LBUTTON);
    g_dwTicks += dwHeld;
    Up(b);
    CZELSketchShape* s = m_a->m_layers.shapes.GetAt(0);
    ASSERT_NE(s, nullptr);
    if (dwHeld < 500) {
      EXPECT_EQ(m_a->m_nCurrentShape, 0) << "the line waits for a second click";
      EXPECT_EQ(s->GetPointCount(), 1);
      Click(b);
    }
    EXPECT_EQ(m_a->m_nCurrentShape, -1) << dwHeld;
    ASSERT_EQ(s->GetPointCount(), 2) << dwHeld;
    EXPECT_EQ(s->GetPointAt(1)->m_fX, 90.0f) << dwHeld;
    EXPECT_EQ(s->GetPointAt(1)->m_fY, 60.0f) << dwHeld;
    m_a->m_undo.Clear();
    m_a->m_layers.DeleteAll();
  }
}

TEST_F(SketchMouse, GuidesOnlyWithDrawShapeAndClearedOnLeaving) {
  Square(100.0f, 100.0f, 20.0f);
  for (int tool : {TOOL_DRAW_LINE, TOOL_DRAW_SHAPE}) {
    m_p->SetTool(tool);
    ClickCursorAt(40.0f, 40.0f);
    Move(Client(100.0f, 60.0f));  // x of the square's left side
    if (tool == TOOL_DRAW_SHAPE) {
      EXPECT_EQ(m_a->m_ptGuide.m_fX, 100.0f);
      EXPECT_EQ(m_a->m_ptGuide.m_fY, -1.0f);
    } else {
      EXPECT_EQ(m_a->m_ptGuide.m_fX, -1.0f) << tool;
    }
    m_p->SetTool(TOOL_SELECT);
  }
  m_p->SetTool(TOOL_DRAW_SHAPE);
  ClickCursorAt(40.0f, 40.0f);
  Move(Client(40.0f, 100.0f));  // below the point drawn from: its own run
  EXPECT_EQ(m_a->m_ptGuide.m_fX, -1.0f);
  EXPECT_EQ(m_a->m_ptGuide.m_fY, 100.0f);  // the square's top
  ::SendMessageW(Hwnd(), WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(m_a->m_ptGuide.m_fY, -1.0f);
  EXPECT_EQ(m_a->m_nHoverArea, HOVER_NONE);
}

// --- Selection ---

TEST_F(SketchMouse, ClickAndDragIsOneUndoStep) {
  m_p->SetTool(TOOL_SELECT);
  CZELSketchShape* s = Square(60.0f, 60.0f, 40.0f);
  Move(Client(60.0f, 80.0f));
  ASSERT_EQ(m_a->m_pHotObject, s);
  Down(Client(60.0f, 80.0f));
  EXPECT_EQ(m_a->m_nDragState, DRAG_TRACKER);
  EXPECT_EQ(m_a->m_selection.GetCount(), 1);
  EXPECT_TRUE(CursorClipped());
  Move(Client(70.0f, 85.0f), MK_LBUTTON);
  Move(Client(80.0f, 90.0f), MK_LBUTTON);
  Up(Client(80.0f, 90.0f));
  EXPECT_FALSE(CursorClipped());
  EXPECT_EQ(s->GetPointAt(0)->m_fX, 80.0f);
  EXPECT_EQ(s->GetPointAt(0)->m_fY, 70.0f);
  EXPECT_TRUE(m_p->UndoStep());
  EXPECT_EQ(s->GetPointAt(0)->m_fX, 60.0f);
  EXPECT_EQ(s->GetPointAt(0)->m_fY, 60.0f);
  EXPECT_FALSE(m_p->UndoStep());
}

TEST_F(SketchMouse, CtrlClickOnTheOnlySelectedObjectRemovesItAndStartsABand) {
  m_p->SetTool(TOOL_SELECT);
  CZELSketchShape* s = Square(60.0f, 60.0f, 40.0f);
  Click(Client(60.0f, 80.0f));
  ASSERT_EQ(m_a->m_selection.GetCount(), 1);
  zel::testing::SetModifierKeys(false, true);
  Move(Client(60.0f, 80.0f), MK_CONTROL);
  Down(Client(60.0f, 80.0f), MK_CONTROL);
  EXPECT_EQ(m_a->m_selection.GetCount(), 0);
  EXPECT_FALSE(s->IsSelected());
  EXPECT_EQ(m_a->m_nDragState, DRAG_RUBBER_BAND);
  Up(Client(60.0f, 80.0f), MK_CONTROL);
  EXPECT_EQ(m_a->m_nDragState, DRAG_NONE);
}

TEST_F(SketchMouse, TheRubberBandReplacesOrWithCtrlAdds) {
  m_p->SetTool(TOOL_SELECT);
  CZELSketchShape* a = Square(30.0f, 30.0f, 20.0f);
  CZELSketchShape* b = Square(150.0f, 30.0f, 20.0f);
  auto band = [&](float x0, float x1, UINT nFlags) {
    Move(Client(x0, 20.0f), nFlags);
    Down(Client(x0, 20.0f), nFlags);
    Move(Client(x1, 70.0f), nFlags | MK_LBUTTON);
    Up(Client(x1, 70.0f), nFlags);
  };
  band(20.0f, 60.0f, 0);
  EXPECT_EQ(m_a->m_selection.GetCount(), 1);
  EXPECT_TRUE(a->IsSelected());
  band(140.0f, 180.0f, 0);
  EXPECT_EQ(m_a->m_selection.GetCount(), 1);
  EXPECT_FALSE(a->IsSelected());
  EXPECT_TRUE(b->IsSelected());
  zel::testing::SetModifierKeys(false, true);
  band(20.0f, 60.0f, MK_CONTROL);
  EXPECT_EQ(m_a->m_selection.GetCount(), 2);
  EXPECT_TRUE(a->IsSelected());
  EXPECT_TRUE(b->IsSelected());
}

TEST_F(SketchMouse, ADrawLineDoubleClickMakesNothing) {
  m_p->SetTool(TOOL_DRAW_LINE);
  const POINT pt = Client(40.0f, 40.0f);
  Click(pt);
  Send(WM_LBUTTONDBLCLK, MK_LBUTTON, pt);
  Up(pt);
  EXPECT_EQ(m_a->m_nCurrentShape, -1);
  EXPECT_EQ(m_a->m_layers.shapes.GetCount(), 0);
  EXPECT_EQ(m_a->m_layers.points.GetCount(), 0);
  m_p->UndoStep();
  EXPECT_EQ(m_a->m_layers.shapes.GetCount(), 0);
}

TEST_F(SketchMouse, EditPointsSnapsTheGrabbedPointFirstAndUndoesIt) {
  m_p->SetTool(TOOL_EDIT_POINTS);
  m_a->m_bSnapToGrid = true;
  CZELSketchShape* s = Square(44.0f, 44.0f, 40.0f);
  CZELSketchPoint* p = s->GetPointAt(0);
  m_a->m_selection.Add(p);
  m_a->m_nTrackerHandle = 0;
  Move(Client(44.0f, 44.0f));
  m_a->m_nTrackerHandle = 0;  // the body of the one selected point
  Down(Client(44.0f, 44.0f));
  ASSERT_EQ(m_a->m_nDragState, DRAG_TRACKER);
  // 44 - 15 = 29, 29 mod 8 = 5: onto the grid line at 39.
  EXPECT_EQ(p->m_fX, 39.0f);
  EXPECT_EQ(p->m_fY, 39.0f);
  Up(Client(44.0f, 44.0f));
  EXPECT_TRUE(m_p->UndoStep());
  EXPECT_EQ(p->m_fX, 44.0f);
  EXPECT_EQ(p->m_fY, 44.0f);
}

TEST_F(SketchMouse, EditPointsRecordsTheSnapMoveEvenWhenOnTheGrid) {
  m_p->SetTool(TOOL_EDIT_POINTS);
  m_a->m_bSnapToGrid = true;
  CZELSketchShape* s = Square(39.0f, 39.0f, 40.0f);  // already on the grid
  CZELSketchPoint* p = s->GetPointAt(0);
  m_a->m_selection.Add(p);
  Move(Client(39.0f, 39.0f));
  m_a->m_nTrackerHandle = 0;
  Down(Client(39.0f, 39.0f));
  ASSERT_EQ(m_a->m_nDragState, DRAG_TRACKER);
  Up(Client(39.0f, 39.0f));
  // The press's snap move of (0, 0) is one undo step of its own.
  EXPECT_TRUE(m_p->UndoStep());
  EXPECT_EQ(p->m_fX, 39.0f);
  EXPECT_EQ(p->m_fY, 39.0f);
  EXPECT_FALSE(m_p->UndoStep());
}

TEST_F(SketchMouse, APaneHeaderSwitchesOnlyWhenReleasedOnItself) {
  const std::wstring fm(1, g_chFM), vm(1, g_chVM);
  m_p->SetPanes((L"Labels" + vm + L"A" + fm + L"Icons" + vm + L"B").c_str());
  ASSERT_EQ(m_a->m_panes.GetCount(), 3);
  auto header = [&](int nPane) {
    return POINT{60, m_a->m_panes.GetHeaderOffset(nPane) + 40};
  };
  const POINT p1 = header(1), p2 = header(2);
  Move(p1);
  ASSERT_EQ(m_a->m_nHotPane, 1);
  Down(p1);
  EXPECT_EQ(m_a->m_nDragState, DRAG_PANE_HEADER);
  EXPECT_EQ(m_a->m_panes.GetAt(1)->m_bHeaderPressed, 1);
  Move(p2, MK_LBUTTON);
  EXPECT_EQ(m_a->m_panes.GetAt(1)->m_bHeaderPressed, 0);
  Up(p2);
  EXPECT_EQ(m_a->m_nCurrentPane, 0);
  EXPECT_EQ(g_nTimeReads, 0);
  Click(p1);
  EXPECT_EQ(m_a->m_nCurrentPane, 1);
  EXPECT_EQ(m_a->m_panes.GetAt(1)->m_bHeaderPressed, 0);
  // The start, then the readings at 50, 100 and 150 ms between the four
  // frames and the one at 200 that ends the slide.
  EXPECT_EQ(g_nTimeReads, 5);
  EXPECT_EQ(m_a->m_nDragState, DRAG_NONE);
}

TEST_F(SketchMouse, APlacedLabelFollowsThePointerAndIsOneStep) {
  m_p->SetTool(TOOL_PLACE_LABEL);
  m_a->m_labelPlacement.SetText(L"L");
  Move(Client(30.0f, 90.0f));
  Move(Client(70.0f, 50.0f));
  EXPECT_EQ(m_a->m_labelPlacement.m_fAnchorX, 70.0f);
  EXPECT_EQ(m_a->m_labelPlacement.m_fAnchorY, 50.0f);
  Down(Client(70.0f, 50.0f));
  Up(Client(70.0f, 50.0f));
  ASSERT_EQ(m_a->m_layers.labels.GetCount(), 1);
  EXPECT_EQ(m_a->m_layers.labels.GetAt(0)->m_fAnchorX, 70.0f);
  EXPECT_EQ(m_a->m_layers.labels.GetAt(0)->m_fAnchorY, 50.0f);
  EXPECT_TRUE(m_p->UndoStep());
  EXPECT_EQ(m_a->m_layers.labels.GetCount(), 0);
}

TEST_F(SketchMouse, DraggingTheEraserTakesWhatItPassesInOneStep) {
  auto label = [&](float x, float y) {
    auto* p = new CZELSketchLabel;
    p->SetText(L"L");
    p->m_fAnchorX = x;
    p->m_fAnchorY = y;
    p->m_rcText = CZELSketchRect(x, y, 20.0f, 10.0f);
    m_a->m_layers.labels.Add(p);
  };
  label(40.0f, 40.0f);
  label(100.0f, 40.0f);
  label(200.0f, 40.0f);
  m_p->SetTool(TOOL_ERASER);
  Move(Client(45.0f, 45.0f));
  Down(Client(45.0f, 45.0f));
  EXPECT_EQ(m_a->m_nDragState, DRAG_ERASER);
  EXPECT_EQ(m_a->m_layers.labels.GetCount(), 2);
  Move(Client(80.0f, 45.0f), MK_LBUTTON);
  Move(Client(105.0f, 45.0f), MK_LBUTTON);
  Up(Client(105.0f, 45.0f));
  ASSERT_EQ(m_a->m_layers.labels.GetCount(), 1);
  EXPECT_EQ(m_a->m_layers.labels.GetAt(0)->m_fAnchorX, 200.0f);
  EXPECT_TRUE(m_p->UndoStep());
  EXPECT_EQ(m_a->m_layers.labels.GetCount(), 3);
}

// --- Toolbar and text box ---

TEST_F(SketchMouse, SnapButtonToggledOnlyByARelease) {
  const TOOLBAR_BUTTON& snap = m_a->m_aToolbarButtons[7];
  const POINT on = {snap.x + 5, 10}, off = {snap.x + 5, 100};
  const bool bBefore = m_a->m_bSnapToGrid;
  const int nBefore = snap.state;
  Move(on);
  Down(on);
  EXPECT_EQ(m_a->m_nDragState, DRAG_BUTTON);
  Move(off, MK_LBUTTON);
  Up(off);
  EXPECT_EQ(m_a->m_bSnapToGrid, bBefore);
  EXPECT_EQ(snap.state, nBefore);
  Click(on);
  EXPECT_EQ(m_a->m_bSnapToGrid, !bBefore);
  EXPECT_EQ(snap.state, m_a->m_bSnapToGrid ? 2 : 0);
  Click(on);
  EXPECT_EQ(m_a->m_bSnapToGrid, bBefore);
  EXPECT_EQ(snap.state, m_a->m_bSnapToGrid ? 2 : 0);
}

TEST_F(SketchMouse, ATextBoxClickOpensAHundredSquareInsideTheCanvas) {
  m_p->SetTool(TOOL_TEXT_BOX);
  RECT rcCanvas;
  m_p->GetCanvasRect(rcCanvas);
  ::MapWindowPoints(nullptr, Hwnd(), reinterpret_cast<POINT*>(&rcCanvas), 2);
  struct {
    POINT press;
    RECT text;  // where the editor's text area must go
  } cases[] = {
      {Client(40.0f, 40.0f), {195, 69, 295, 169}},
      {{rcCanvas.right - 20, rcCanvas.bottom - 30},
       {rcCanvas.right - 100, rcCanvas.bottom - 100, rcCanvas.right, rcCanvas.bottom}},
  };
  for (const auto& k : cases) {
    Move(k.press);
    Down(k.press);
    EXPECT_EQ(m_a->m_nDragState, DRAG_TEXT_BOX);
    EXPECT_TRUE(CursorClipped());
    Up(k.press);
    EXPECT_FALSE(CursorClipped());
    ASSERT_TRUE(m_a->m_editBox.IsOpen());
    RECT rcOpened, rcExpected;
    m_a->m_editBox.GetWindowRect(&rcOpened);
    // The editor as it opens over the expected text area.
    m_a->m_editBox.Show(nullptr, k.text, 1.0f);
    m_a->m_editBox.GetWindowRect(&rcExpected);
    EXPECT_TRUE(::EqualRect(&rcOpened, &rcExpected))
        << k.press.x << "," << k.press.y << ": " << rcOpened.left << "," << rcOpened.top << " "
        << rcOpened.right << "," << rcOpened.bottom;
    m_a->m_editBox.ShowWindow(SW_HIDE);
  }
}

TEST_F(SketchMouse, AnotherToolCommitsTheOpenTextEditor) {
  for (int nFrom : {TOOL_TEXT_BOX, TOOL_SELECT}) {
    m_p->SetTool(TOOL_TEXT_BOX);
    Click(Client(40.0f, 40.0f));
    ASSERT_TRUE(m_a->m_editBox.IsOpen());
    if (nFrom != TOOL_TEXT_BOX) m_a->m_nTool = nFrom;  // as a double click opens it
    m_p->SetTool(TOOL_DRAW_SHAPE);
    EXPECT_FALSE(m_a->m_editBox.IsOpen()) << nFrom;
  }
}

TEST_F(SketchMouse, LeavingWithAPaneHeaderHeldReleasesItsLook) {
  const std::wstring fm(1, g_chFM), vm(1, g_chVM);
  m_p->SetPanes((L"Labels" + vm + L"A" + fm + L"Icons" + vm + L"B").c_str());
  const POINT p1 = {60, m_a->m_panes.GetHeaderOffset(1) + 40};
  Move(p1);
  ASSERT_EQ(m_a->m_nHotPane, 1);
  Down(p1);
  ASSERT_EQ(m_a->m_panes.GetAt(1)->m_bHeaderPressed, 1);
  m_a->c.OnMouseExit();
  EXPECT_EQ(m_a->m_panes.GetAt(1)->m_bHeaderPressed, 0);
  EXPECT_EQ(m_a->m_nDragState, DRAG_PANE_HEADER);
  Up(p1);
}

TEST_F(SketchMouse, OnlyTheGuidesThatAreShownAreDrawn) {
  m_p->SetTool(TOOL_DRAW_SHAPE);
  zel::testing::DibTarget dib(m_client.right, m_client.bottom);
  const auto paint = [&] {
    const CRect rc(0, 0, dib.width(), dib.height());
    m_p->DrawControl(CDC::FromHandle(dib.dc()), rc, rc);
  };
  const COLORREF red = RGB(255, 0, 0);
  // Page (-1, 50) is client (154, 79): only the horizontal guide shows.
  m_a->m_ptGuide.m_fX = -1.0f;
  m_a->m_ptGuide.m_fY = 50.0f;
  paint();
  EXPECT_GT(dib.CountColor({300, 79, 700, 80}, red), 300);
  EXPECT_EQ(dib.CountColor({153, 100, 156, 370}, red), 0);
  // And the other way round: page (100, -1) is client (255, 28).
  m_a->m_ptGuide.m_fX = 100.0f;
  m_a->m_ptGuide.m_fY = -1.0f;
  paint();
  EXPECT_GT(dib.CountColor({255, 100, 256, 370}, red), 200);
  EXPECT_EQ(dib.CountColor({300, 27, 700, 30}, red), 0);
  m_a->m_ptGuide.m_fX = m_a->m_ptGuide.m_fY = -1.0f;
}

TEST_F(SketchMouse, TheEditedTextBoxLeavesTheLinesBehindItVisible) {
  auto* pBox = new CZELSketchTextBox;
  pBox->m_rcBox = CZELSketchRect(180.0f, 150.0f, 40.0f, 20.0f);
  m_a->m_layers.textBoxes.Add(pBox);
  Square(100.0f, 160.0f, 200.0f);  // its top runs through the box
  m_p->SetTool(TOOL_SELECT);
  zel::testing::DibTarget dib(m_client.right, m_client.bottom);
  const auto lineInBox = [&] {
    const CRect rc(0, 0, dib.width(), dib.height());
    m_p->DrawControl(CDC::FromHandle(dib.dc()), rc, rc);
    // The box's interior around page y 160 (client 189).
    return dib.CountColor({340, 187, 372, 192}, RGB(0, 0, 0), 60);
  };
  EXPECT_EQ(lineInBox(), 0);
  m_a->m_editBox.Show(pBox, {335, 179, 375, 199}, 1.0f);
  ASSERT_TRUE(m_a->m_editBox.IsOpen());
  EXPECT_GT(lineInBox(), 10);
  m_a->m_editBox.ShowWindow(SW_HIDE);
}

// --- The clip always ends ---

TEST_F(SketchMouse, LosingTheCaptureLiftsTheClip) {
  m_p->SetTool(TOOL_SELECT);
  CZELSketchShape* s = Square(60.0f, 60.0f, 40.0f);
  HWND hOther = ::CreateWindowExW(0, L"RTI_PrCl", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(hOther, nullptr);
  enum { kOtherWindow, kCancelMode, kDestroy } ways[] = {kOtherWindow, kCancelMode};
  for (auto way : ways) {
    Move(Client(60.0f, 80.0f));
    Down(Client(60.0f, 80.0f));
    ASSERT_EQ(m_a->m_nDragState, DRAG_TRACKER) << way;
    ASSERT_TRUE(CursorClipped()) << way;
    Move(Client(70.0f, 80.0f), MK_LBUTTON);
    if (way == kOtherWindow)
      ::SetCapture(hOther);
    else
      ::SendMessageW(Hwnd(), WM_CANCELMODE, 0, 0);
    EXPECT_FALSE(CursorClipped()) << way;
    EXPECT_EQ(m_a->m_nDragState, DRAG_NONE) << way;
    EXPECT_FALSE(m_a->m_undo.IsGroupOpen()) << way;
    ::ReleaseCapture();
    // The drag got as far as it went, one step.
    EXPECT_EQ(s->GetPointAt(0)->m_fX, 70.0f) << way;
    EXPECT_TRUE(m_p->UndoStep()) << way;
    EXPECT_EQ(s->GetPointAt(0)->m_fX, 60.0f) << way;
  }
  ::DestroyWindow(hOther);
}

}  // namespace
