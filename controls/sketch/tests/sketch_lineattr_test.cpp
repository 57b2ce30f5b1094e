// The Sketch's line attributes on a control without a window: the
// selection's common values for both editing tools, the setters as one undo
// step, the next segments' attributes, "Insert Points" and the toolbar's
// line controls (the pickers keep their state without their windows).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SketchDrawingFixture.h"

// Drives the line attribute code directly and compares the points, the undo history and the
// toolbar state afterwards. Shape() names its points 'a', 'b' and so on, running on through later
// shapes, and Named() finds them again. A segment's attributes are kept in its start point, so
// with the point tool a value counts only when both ends of the segment are selected. Getters
// answer -1 for mixed values as well as for nothing to read. The environment is registered during
// static initialization, before the tests run, and googletest owns it from then on.
static ::testing::Environment* const g_gdiplus =
    ::testing::AddGlobalTestEnvironment(new sketch_test::GdiplusEnvironment);

namespace {

using SketchLines = SketchDrawing;

// Indexes into m_aToolbarButtons. A button's state is 2 when it shows the current value and 0 when
// it does not.
constexpr int kLine = 11, kCurve = 12, kInverse = 13, kArrowStart = 15, kArrowEnd = 16,
              kInsert = 18;

TEST_F(SketchLines, ANegativeWidthStoresZeroAndUndoRestoresEveryPoint) {
  CZELSketchShape* s1 = Shape({{0, 0}, {10, 0}, {20, 0}});
  CZELSketchShape* s2 = Shape({{0, 50}, {10, 50}});
  // One differing point out of five is enough to make the common width mixed.
  Named('b')->m_fLineWidth = 3.0f;
  m_a->m_nTool = TOOL_SELECT;
  S().Add(s1);
  S().Add(s2);
  EXPECT_EQ(m_p->GetSelectionLineWidth(), -1.0f) << "mixed";
  // Since the getter uses -1 for mixed, a negative width must not be stored; it becomes 0. Five
  // points in two shapes change, yet they make one step.
  m_p->SetSelectionLineWidth(-4.0f);
  for (char c : std::string("abcde")) EXPECT_EQ(Named(c)->m_fLineWidth, 0.0f) << c;
  EXPECT_EQ(m_p->GetSelectionLineWidth(), 0.0f);
  EXPECT_EQ(Steps(), 1);
  ASSERT_TRUE(m_p->UndoStep());
  EXPECT_EQ(Named('a')->m_fLineWidth, 2.0f);
  // Undo brings back each point's own former width, 3 here, and not one common value.
  EXPECT_EQ(Named('b')->m_fLineWidth, 3.0f);
  EXPECT_EQ(Named('e')->m_fLineWidth, 2.0f);
  ASSERT_TRUE(m_p->RedoStep());
  EXPECT_EQ(Named('b')->m_fLineWidth, 0.0f);
}

TEST_F(SketchLines, EachAttributeReadsAndSetsOverShapesOrSegments) {
  Shape({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  CZELSketchShape* s2 = Shape({{0, 50}, {10, 50}});
  auto* pLabel = new CZELSketchLabel;
  L().labels.Add(pLabel);
  // The three integer attributes share one run of checks. The "at" function returns a reference to
  // the field, so the test can plant and read values without going through the setters and their
  // history.
  struct Attr {
    const char* name;
    std::function<int()> get;
    std::function<void(int)> set;
    std::function<int&(CZELSketchPoint*)> at;
  } attrs[] = {
      {"style", [&] { return m_p->GetSelectionLineStyle(); },
       [&](int v) { m_p->SetSelectionLineStyle(v); },
       [](CZELSketchPoint* p) -> int& { return p->m_nLineStyle; }},
      {"type", [&] { return m_p->GetSelectionLineType(); },
       [&](int v) { m_p->SetSelectionLineType(v); },
       [](CZELSketchPoint* p) -> int& { return p->m_nLineType; }},
      {"arrow", [&] { return m_p->GetSelectionLineArrow(); },
       [&](int v) { m_p->SetSelectionLineArrow(v); },
       [](CZELSketchPoint* p) -> int& { return p->m_nLineArrow; }},
  };
  for (const Attr& k : attrs) {
    SCOPED_TRACE(k.name);
    // Points are shared by the three rounds, so each round first resets its attribute on all six.
    for (char c : std::string("abcdef")) k.at(Named(c)) = 1;
    // Tool 0: the selected shapes only; a label does not count.
    m_a->m_nTool = TOOL_SELECT;
    S().RemoveAll(TRUE);
    S().Add(pLabel);
    EXPECT_EQ(k.get(), -1) << "no shape";
    S().Add(s2);
    EXPECT_EQ(k.get(), 1);
    // Point f is the last of its open shape and starts no segment, yet with the shape tool its
    // value counts too.
    k.at(Named('f')) = 2;
    EXPECT_EQ(k.get(), -1);
    k.set(3);
    EXPECT_EQ(k.at(Named('e')), 3);
    EXPECT_EQ(k.at(Named('f')), 3);
    EXPECT_EQ(k.at(Named('a')), 1);
    EXPECT_EQ(k.get(), 3);
    // Tool 1: the start points of the selected segments.
    m_a->m_nTool = TOOL_EDIT_POINTS;
    S().RemoveAll(TRUE);
    for (char c : std::string("bc")) S().Add(Named(c));
    // c is only the end of b -> c at this point, so its value 2 does not show.
    k.at(Named('c')) = 2;
    EXPECT_EQ(k.get(), 1) << "b -> c: b's value";
    S().Add(Named('e'));
    EXPECT_EQ(k.get(), 1) << "a point without its segment";
    // Adding d completes c -> d, and c's value 2 now stands against b's 1.
    S().Add(Named('d'));
    EXPECT_EQ(k.get(), -1) << "c -> d has another value";
    // Only the start points b and c are written. d merely ends the last segment, and e keeps its 3
    // because f is not selected.
    k.set(0);
    EXPECT_EQ(k.at(Named('b')), 0);
    EXPECT_EQ(k.at(Named('c')), 0);
    EXPECT_EQ(k.at(Named('d')), 1) << "the end of the last segment";
    EXPECT_EQ(k.at(Named('e')), 3);
    // Other tools read nothing and set nothing.
    m_a->m_nTool = TOOL_DRAW_SHAPE;
    EXPECT_EQ(k.get(), -1);
    // The count is compared rather than CanUndo(), since the setters above have already left
    // steps.
    const int nHistory = H().GetCount();
    k.set(2);
    EXPECT_EQ(k.at(Named('b')), 0);
    EXPECT_EQ(H().GetCount(), nHistory);
  }
}

TEST_F(SketchLines, SettingWithoutASegmentLeavesNoStep) {
  Shape({{0, 0}, {10, 0}, {20, 0}});
  m_a->m_nTool = TOOL_EDIT_POINTS;
  m_p->SetSelectionLineType(2);  // empty selection
  S().Add(Named('a'));
  // a and c belong to one shape but are not neighbours, so no segment lies between them. The call
  // must not leave an empty step in the history.
  S().Add(Named('c'));
  m_p->SetSelectionLineType(2);
  EXPECT_EQ(Steps(), 0);
  EXPECT_FALSE(H().CanUndo());
  EXPECT_EQ(Named('a')->m_nLineType, 1);
}

TEST_F(SketchLines, InsertPointsHalvesThenSpreadsEvenly) {
  CZELSketchShape* s = Shape({{0, 0}, {90, 0}});
  auto* pOther = new CZELSketchPoint(0, 50);
  // A loose point outside the shape. It serves later to change the selection, and it is the third
  // of the points that are there before any insertion.
  L().points.Add(pOther);
  m_a->m_nTool = TOOL_EDIT_POINTS;
  // Without notification and the callback, the later change of selection would not reach the
  // control, and the open group would not be closed.
  S().m_bNotify = true;
  S().SetChangedCallback(&CZELSketchCtrl::OnSelectionChanged, &H());
  // The second point selected first: the two are ordered by position.
  S().Add(Named('b'));
  S().Add(Named('a'));
  // Each press adds one point and moves the earlier ones to equal spacing. On the third, 90 / 4 =
  // 22.5 is cut to 22 before it is multiplied, giving 22, 44 and 66, so the last gap is 24.
  const std::vector<std::vector<float>> expected = {{45}, {30, 60}, {22, 44, 66}};
  for (const std::vector<float>& xs : expected) {
    m_p->InsertPoints();
    ASSERT_EQ(s->GetPointCount(), static_cast<int>(xs.size()) + 2);
    EXPECT_EQ(s->GetPointAt(0), Named('a'));
    EXPECT_EQ(s->GetLastPoint(), Named('b'));
    for (size_t i = 0; i < xs.size(); ++i) {
      EXPECT_EQ(s->GetPointAt(static_cast<int>(i) + 1)->m_fX, xs[i]) << i;
      EXPECT_EQ(s->GetPointAt(static_cast<int>(i) + 1)->m_pOwnerShape, s);
    }
    EXPECT_EQ(L().points.GetCount(), static_cast<int>(xs.size()) + 3);
    EXPECT_EQ(m_a->m_aInsertedPoints.GetSize(), static_cast<INT_PTR>(xs.size()));
    // No segment is selected now, and the sequence goes on.
    EXPECT_TRUE(m_a->m_aToolbarButtons[kInsert].bEnabled);
  }
  EXPECT_TRUE(H().IsGroupOpen()) << "presses after the first join one step";
  // A change of the selection closes the group and starts anew.
  S().Add(pOther);
  EXPECT_FALSE(H().IsGroupOpen());
  m_p->UpdateLineControls();
  EXPECT_FALSE(m_a->m_aToolbarButtons[kInsert].bEnabled);
  // The loose point is taken out again, leaving a and b selected; the first undo then removes the
  // three inserted points together.
  S().Remove(pOther);
  ASSERT_TRUE(m_p->UndoStep());
  EXPECT_EQ(s->GetPointCount(), 2) << "all the points go in one step";
  EXPECT_EQ(L().points.GetCount(), 3);
  // Cleared so that the flag can only have been set by the second undo, which takes back a
  // selection step and no points.
  S().m_bChanged = false;
  ASSERT_TRUE(m_p->UndoStep());
  EXPECT_TRUE(S().m_bChanged) << "the new-selection step";
}

TEST_F(SketchLines, InsertPointsRefusesWhatIsNotAStraightSegment) {
  struct Case {
    const char* name;
    bool bClosed;
    const char* selected;
    int nLineType;  // of every point
  } cases[] = {
      {"not neighbours", false, "ac", 1},
      {"a curve", false, "ab", 2},
      {"the closing segment", true, "ca", 1},
      {"three points", false, "abc", 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Each case needs a fresh control, and googletest calls TearDown once more after the body, so
    // the loop tears down first and ends with a live fixture. The names are cleared so that
    // letters start at 'a' again.
    TearDown();
    m_names.clear();
    SetUp();
    CZELSketchShape* s = Shape({{0, 0}, {30, 0}, {60, 30}}, k.bClosed);
    for (char c : std::string("abc")) Named(c)->m_nLineType = k.nLineType;
    m_a->m_nTool = TOOL_EDIT_POINTS;
    for (const char* c = k.selected; *c; ++c) S().Add(Named(*c));
    m_p->InsertPoints();
    EXPECT_EQ(s->GetPointCount(), 3);
    EXPECT_EQ(L().points.GetCount(), 3);
    EXPECT_FALSE(H().CanUndo());
  }
}

TEST_F(SketchLines, DrawingToolsSetTheNextSegmentsAndTheCurrentShape) {
  m_a->m_nTool = TOOL_DRAW_SHAPE;
  CZELSketchShape* s = Shape({{0, 0}, {10, 0}});
  // The index of the shape being drawn. Its last point starts the segment to come, so a new type
  // or arrow goes there and into the cursor point, while earlier points such as a keep theirs.
  m_a->m_nCurrentShape = 0;
  m_p->SelectLineType(SKETCH_LINE_CURVE);
  m_p->SelectLineArrow(SKETCH_ARROW_END);
  EXPECT_EQ(m_a->m_nLineType, SKETCH_LINE_CURVE);
  EXPECT_EQ(m_a->m_nLineArrow, SKETCH_ARROW_END);
  EXPECT_EQ(m_a->m_ptCursor.m_nLineType, SKETCH_LINE_CURVE);
  EXPECT_EQ(m_a->m_ptCursor.m_nLineArrow, SKETCH_ARROW_END);
  EXPECT_EQ(s->GetLastPoint()->m_nLineType, SKETCH_LINE_CURVE);
  EXPECT_EQ(s->GetLastPoint()->m_nLineArrow, SKETCH_ARROW_END);
  EXPECT_EQ(Named('a')->m_nLineType, SKETCH_LINE_STRAIGHT);
  EXPECT_FALSE(H().CanUndo()) << "not recorded";
  // A reference, so the checks below see the buttons as later calls leave them.
  const auto& b = m_a->m_aToolbarButtons;
  EXPECT_EQ(b[kCurve].state, 2);
  EXPECT_EQ(b[kLine].state, 0);
  EXPECT_EQ(b[kArrowEnd].state, 2);
  for (int i : {kLine, kCurve, kInverse, kArrowStart, kArrowEnd}) EXPECT_TRUE(b[i].bEnabled) << i;
  EXPECT_FALSE(b[kInsert].bEnabled);
  // The same value again leaves the shape's last point alone.
  s->GetLastPoint()->m_nLineType = SKETCH_LINE_STRAIGHT;
  // The type is already the current one, so the call does not write to the shape; the value
  // planted above survives.
  m_p->SelectLineType(SKETCH_LINE_CURVE);
  EXPECT_EQ(s->GetLastPoint()->m_nLineType, SKETCH_LINE_STRAIGHT);
  // Selecting tools apply the buttons to the selection.
  m_a->m_nTool = TOOL_SELECT;
  m_a->m_nCurrentShape = -1;
  S().Add(s);
  // Here the type goes to the selected shape's points, not to the defaults for new segments:
  // m_nLineType is still the curve at the end of the test.
  m_p->SelectLineType(SKETCH_LINE_INVERSE_CURVE);
  EXPECT_EQ(Named('a')->m_nLineType, SKETCH_LINE_INVERSE_CURVE);
  EXPECT_EQ(b[kInverse].state, 2);
  m_p->SelectLineArrow(SKETCH_ARROW_START);
  EXPECT_EQ(Named('b')->m_nLineArrow, SKETCH_ARROW_START);
  EXPECT_EQ(b[kArrowStart].state, 2);
  // Other tools: the arrow does nothing, the type only refreshes.
  m_a->m_nTool = TOOL_TEXT_BOX;
  m_p->SelectLineArrow(SKETCH_ARROW_NONE);
  m_p->SelectLineType(SKETCH_LINE_STRAIGHT);
  EXPECT_EQ(Named('b')->m_nLineArrow, SKETCH_ARROW_START);
  EXPECT_EQ(m_a->m_nLineType, SKETCH_LINE_CURVE);
  EXPECT_FALSE(b[kInverse].bEnabled);
}

TEST_F(SketchLines, ThePickersFollowTheToolAndTheSelection) {
  CZELSketchShape* s = Shape({{0, 0}, {10, 0}, {20, 0}});
  for (char c : std::string("abc")) {
    Named(c)->m_fLineWidth = 4.0f;
    Named(c)->m_nLineStyle = 3;
  }
  auto& w = m_a->m_cbLineWidth;
  auto& st = m_a->m_cbLineStyle;
  // The cursor point is given values unlike the shape's 4 and 3, which shows which of the two
  // feeds the pickers while drawing.
  m_a->m_ptCursor.m_fLineWidth = 5.0f;
  m_a->m_ptCursor.m_nLineStyle = 1;
  m_p->UpdateLineControls();  // Draw Shape
  // The width picker's index equals the width in whole units, 5.0 giving item 5; the style
  // picker's index is the style value itself.
  EXPECT_EQ(w.GetSelection(), 5);
  EXPECT_EQ(st.GetSelection(), 1);
  EXPECT_TRUE(w.IsEnabled());

  m_a->m_nTool = TOOL_SELECT;
  m_p->UpdateLineControls();
  // With nothing selected there is no common value: both pickers show no item and are disabled.
  EXPECT_EQ(w.GetSelection(), -1);
  EXPECT_EQ(st.GetSelection(), -1);
  EXPECT_FALSE(w.IsEnabled());
  EXPECT_FALSE(st.IsEnabled());
  S().Add(s);
  m_p->UpdateLineControls();
  EXPECT_EQ(w.GetSelection(), 4);
  EXPECT_EQ(st.GetSelection(), 3);
  EXPECT_TRUE(st.IsEnabled());
  EXPECT_EQ(m_a->m_aToolbarButtons[kLine].state, 2);

  // Tool 1 with one straight segment selected: "Insert Points" too.
  m_a->m_nTool = TOOL_EDIT_POINTS;
  S().RemoveAll(TRUE);
  S().Add(Named('c'));
  // Selected end first, yet b still counts as the start of the segment, so its type decides below.
  S().Add(Named('b'));
  m_p->UpdateLineControls();
  EXPECT_EQ(w.GetSelection(), 4);
  EXPECT_TRUE(m_a->m_aToolbarButtons[kInsert].bEnabled);
  Named('b')->m_nLineType = SKETCH_LINE_CURVE;
  m_p->UpdateLineControls();
  // A curve can still be shown and changed, but points can be inserted only into a straight
  // segment.
  EXPECT_FALSE(m_a->m_aToolbarButtons[kInsert].bEnabled);
  EXPECT_EQ(m_a->m_aToolbarButtons[kCurve].state, 2);
  // A point without its segment: nothing to show; the sequence is new.
  S().Remove(Named('c'));
  m_p->UpdateLineControls();
  EXPECT_EQ(w.GetSelection(), -1);
  EXPECT_FALSE(m_a->m_aToolbarButtons[kInsert].bEnabled);
  EXPECT_FALSE(m_a->m_aToolbarButtons[kCurve].bEnabled);

  // Other tools leave the pickers as they are.
  w.Select(3);
  m_a->m_nTool = TOOL_ERASER;
  m_p->UpdateLineControls();
  EXPECT_EQ(w.GetSelection(), 3);
  EXPECT_FALSE(m_a->m_aToolbarButtons[kLine].bEnabled);
}

}  // namespace
