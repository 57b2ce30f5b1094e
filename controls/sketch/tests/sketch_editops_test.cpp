// The Sketch's editing operations on a control without a window: deletion
// of objects, of points and segments (with the split, the rotation of
// closed shapes and the second pass), the split's guards, erasing,
// aligning, the predrawn definition made from the selection and the one
// turned back into lines, the reset, and the selection closing the group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SketchDrawingFixture.h"
#include "controls/sketch/ZELSketchIds.h"
#include "zel/testing/ModalDialogDriver.h"

// Drives the editing code directly, with no mouse input: a test fills the drawing's lists through
// L(), selects through S(), calls one operation on m_p and then reads back the lists, the history
// H() and the state on m_a. Points get letters in the order they are made, so a chain such as "ab"
// or "acd*" stands for a whole shape in one comparison. Most tests then undo and compare pointers,
// because an undo has to bring back the same objects and not copies. The deleting calls need a
// group opened by the caller, while aligning and converting are called without one and still come
// out as one step. The environment is registered during static initialisation, so it is set up
// before the first test runs.
static ::testing::Environment* const g_gdiplus =
    ::testing::AddGlobalTestEnvironment(new sketch_test::GdiplusEnvironment);

namespace {

using zel::testing::ModalDialogDriver;
using SketchEdit = SketchDrawing;

// Mixes the kinds in one selection, in an order unlike that of the lists, so the result can't
// depend on what was selected first. The shape's two points leave the drawing's point list with
// it, while the selected free point stays: three points before, one after, three again after the
// undo.
TEST_F(SketchEdit, DeletingObjectsTakesShapesWithTheirPointsAndKeepsThemAlive) {
  CZELSketchShape* pShape = Shape({{0, 0}, {10, 0}});
  auto* pFree = new CZELSketchPoint(5, 5);
  L().points.Add(pFree);
  auto* pLabel = new CZELSketchLabel;
  L().labels.Add(pLabel);
  auto* pBox = new CZELSketchTextBox;
  L().textBoxes.Add(pBox);
  for (CZELSketchObject* p : std::vector<CZELSketchObject*>{pLabel, pFree, pShape, pBox})
    S().Add(p);
  // The hot object is one of those deleted, so the deletion has to clear this pointer or it would
  // go on naming a shape that is no longer in the drawing.
  m_a->m_pHotObject = pShape;
  H().BeginGroup();
  m_p->DeleteSelectedObjects();
  H().EndGroup();
  EXPECT_EQ(L().shapes.GetCount(), 0);
  EXPECT_EQ(L().labels.GetCount(), 0);
  EXPECT_EQ(L().textBoxes.GetCount(), 0);
  ASSERT_EQ(L().points.GetCount(), 1) << "a selected free point is not an object to delete";
  EXPECT_EQ(L().points.GetAt(0), pFree);
  // The removed shape is still read here, and the undo below puts the same pointer back, so a
  // deletion must only unlink objects while the history can still restore them.
  EXPECT_EQ(pShape->GetPointCount(), 2) << "the shape keeps its chain";
  EXPECT_EQ(m_a->m_pHotObject, nullptr);
  EXPECT_EQ(S().GetCount(), 4) << "the callers clear the selection";
  EXPECT_EQ(Steps(), 1);
  ASSERT_TRUE(m_p->UndoStep());
  EXPECT_EQ(L().shapes.GetAt(0), pShape);
  EXPECT_EQ(L().labels.GetAt(0), pLabel);
  EXPECT_EQ(L().textBoxes.GetAt(0), pBox);
  EXPECT_EQ(L().points.GetCount(), 3);
  EXPECT_EQ(Chain(pShape), "ab");
}

// Points at x = 0, 10, 20, ...; the gap is the point whose segment has line
// type 0; the selection is given in its order.
struct PointCase {
  // Shown by SCOPED_TRACE, so a failure inside the loop names its row.
  const char* name;
  int nPoints;
  bool bClosed;
  // A letter, or 0 for a row without a gap. The type belongs to the segment from the point to the
  // next one: in "abcd" with a gap at c, the missing line is the one from c to d.
  char gap;
  // Two neighbouring letters mean the segment between them and a letter without a selected
  // neighbour means the point itself, so "abc" holds the segments ab and bc.
  const char* selected;
  // The chains expected afterwards, in list order. A trailing * marks a shape that is still
  // closed, and an empty list means that no shape is left.
  std::vector<std::string> chains;
  // One digit for each point of the chain, the line type it holds. "10" for "ab" says that a still
  // draws its line to b and that b draws none onward.
  std::vector<std::string> types;
  // Points left in the drawing's list. It drops below nPoints even when only segments are deleted,
  // because a point with no line left to it goes too: taking "ab" from "abcd" leaves b, c and d.
  int nPointsLeft;
};

// Some rows traced: deleting c from "abcd" with a gap at c hands the gap back to b, giving "abd"
// with "101". With only a, b, c and a gap at b, the same step leaves a and c with no line between
// them, so both go and the shape with them. A closed shape isn't split by losing bc: it opens and
// is turned to start at c, giving "cdab". Losing ab and bc also strands b, which leaves "cda".
const PointCase kPointCases[] = {
    {"middle point keeps its gap", 4, false, 'c', "c", {"abd"}, {"101"}, 3},
    {"middle point without a gap", 3, false, 0, "b", {"ac"}, {"11"}, 2},
    {"a gap left between two points isolates both", 3, false, 'b', "b", {}, {}, 0},
    {"middle segment, start first", 5, false, 0, "bc", {"ab", "cde"}, {"10", "111"}, 5},
    {"middle segment, end first", 5, false, 0, "cb", {"ab", "cde"}, {"10", "111"}, 5},
    {"segment of a closed shape", 4, true, 0, "bc", {"cdab"}, {"1111"}, 4},
    {"two segments of a closed shape", 4, true, 0, "abc", {"cda"}, {"111"}, 3},
    {"lone point of a closed shape", 4, true, 0, "b", {"acd*"}, {"111"}, 3},
    {"first segment", 4, false, 0, "ab", {"bcd"}, {"111"}, 3},
    {"last segment", 5, false, 0, "de", {"abcd"}, {"1110"}, 4},
    {"whole open shape", 3, false, 0, "abc", {}, {}, 0},
};

TEST_F(SketchEdit, DeletingPointsAndSegmentsByTheTable) {
  for (const PointCase& k : kPointCases) {
    SCOPED_TRACE(k.name);
    // Each row needs a fresh control. Calling TearDown before SetUp keeps the calls paired with
    // the framework's own SetUp before the body and TearDown after it. The names are cleared as
    // well, or the letters would still lead to the previous row's points.
    TearDown();
    m_names.clear();
    SetUp();
    std::vector<std::pair<float, float>> xy;
    CZELSketchShape* s = new CZELSketchShape;
    L().shapes.Add(s);
    for (int i = 0; i < k.nPoints; ++i) {
      auto* p = new CZELSketchPoint(static_cast<float>(10 * i), 0);
      L().points.Add(p);
      s->AddPoint(p);
      m_names.push_back(p);
    }
    s->m_bClosed = k.bClosed;
    // Has to come before typesBefore is taken, so that the undo check covers the gap too.
    if (k.gap != 0) Named(k.gap)->m_nLineType = SKETCH_LINE_NONE;
    const std::string chainBefore = Chain(s), typesBefore = LineTypes(s);
    m_a->m_nTool = TOOL_EDIT_POINTS;
    // Added one at a time in the row's order, which is what makes "bc" and "cb" different cases
    // with the same expected result.
    for (const char* c = k.selected; *c; ++c) S().Add(Named(*c));

    H().BeginGroup();
    m_p->DeleteSelectedPoints();
    H().EndGroup();
    EXPECT_EQ(Chains(), k.chains);
    EXPECT_EQ(Types(), k.types);
    EXPECT_EQ(L().points.GetCount(), k.nPointsLeft);
    // After a split or a rotation each point must name the shape that now holds it; a point moved
    // to the new half with its old owner would fail here.
    for (int i = 0; i < L().shapes.GetCount(); ++i)
      for (int j = 0; j < L().shapes.GetAt(i)->GetPointCount(); ++j)
        EXPECT_EQ(L().shapes.GetAt(i)->GetPointAt(j)->m_pOwnerShape, L().shapes.GetAt(i));

    // The caller's group makes it one step that brings the one shape back.
    EXPECT_EQ(Steps(), 1);
    ASSERT_TRUE(m_p->UndoStep());
    ASSERT_EQ(L().shapes.GetCount(), 1);
    // Even where the deletion made two shapes, the undo leaves one, and it is the original object
    // with its order and line types restored.
    EXPECT_EQ(L().shapes.GetAt(0), s);
    EXPECT_EQ(Chain(s), chainBefore);
    EXPECT_EQ(LineTypes(s), typesBefore);
    EXPECT_EQ(L().points.GetCount(), k.nPoints);
    // The redo starts from the restored shape and must arrive at the same chains as the first run.
    ASSERT_TRUE(m_p->RedoStep());
    EXPECT_EQ(Chains(), k.chains);
  }
}

TEST_F(SketchEdit, SplitShapeGuardsItsPosition) {
  CZELSketchShape* s = Shape({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  const int nHistory = H().GetCount();
  // For four points, 0 and 4 would leave one side empty and 1 would leave a single point in front.
  // A refusal returns null and adds nothing to the history.
  for (int nPosition : {-1, 0, 1, 4, 5}) {
    EXPECT_EQ(m_p->SplitShape(s, nPosition), nullptr) << nPosition;
    EXPECT_EQ(m_p->SplitShape(nullptr, nPosition), nullptr);
  }
  EXPECT_EQ(H().GetCount(), nHistory);
  EXPECT_EQ(Chains(), (std::vector<std::string>{"abcd"}));

  // The position is the index of the first point that moves to the new shape: 2 keeps a and b in s
  // and gives c and d to pNew.
  CZELSketchShape* pNew = m_p->SplitShape(s, 2);
  ASSERT_NE(pNew, nullptr);
  EXPECT_EQ(Chains(), (std::vector<std::string>{"ab", "cd"}));
  EXPECT_EQ(Named('c')->m_pOwnerShape, pNew);
  CZELSketchRect r;
  // The new shape's bounds cover its own points only: c at 20 and d at 30 give X 20 and width 10.
  pNew->GetBounds(r);
  EXPECT_EQ(r.X, 20.0f);
  EXPECT_EQ(r.Width, 10.0f);
}

TEST_F(SketchEdit, EraseTakesWhatTheEraserPointsAtAndNothingWithoutATarget) {
  CZELSketchShape* s = Shape({{0, 0}, {10, 0}, {20, 0}});
  auto* pLabel = new CZELSketchLabel;
  L().labels.Add(pLabel);
  S().Add(pLabel);
  const int nHistory = H().GetCount();
  // The label is selected, but there is neither a hot object nor an eraser segment, so the
  // selection alone must not be enough to erase it.
  m_p->EraseSelection();
  EXPECT_EQ(H().GetCount(), nHistory);
  EXPECT_EQ(S().GetCount(), 1);
  EXPECT_EQ(L().labels.GetCount(), 1);

  m_a->m_pHotObject = pLabel;
  m_p->EraseSelection();
  EXPECT_EQ(L().labels.GetCount(), 0);
  EXPECT_EQ(S().GetCount(), 0);
  EXPECT_FALSE(pLabel->IsSelected());

  // A hot segment: its two points are selected by the hover routine.
  m_a->m_nTool = TOOL_ERASER;
  // The segment is given by its two ends, b and c. Erasing it leaves c without a line, so c goes
  // as well and s stays with "ab".
  m_a->m_pEraserFrom = Named('b');
  m_a->m_pEraserTo = Named('c');
  S().Add(Named('b'));
  S().Add(Named('c'));
  m_p->EraseSelection();
  EXPECT_EQ(Chains(), (std::vector<std::string>{"ab"}));
  EXPECT_EQ(S().GetCount(), 0);
  EXPECT_EQ(Chain(s), "ab");
}

// The edge comes from the outermost object and not from the first one selected: s2 is selected
// first, yet mode 0 moves it to the left edge of s1.
TEST_F(SketchEdit, AlignMovesEachObjectToTheOuterEdge) {
  CZELSketchShape* s1 = Shape({{10, 20}, {30, 60}});
  CZELSketchShape* s2 = Shape({{50, 5}, {55, 15}});
  m_a->m_nTool = TOOL_SELECT;
  S().Add(s2);
  S().Add(s1);
  // The modes run one after another on the same shapes, so each row starts from the previous
  // result. Mode 1 takes the right edge 10 + 20 = 30 and puts s2, 5 wide, at 25. Mode 2 lifts s1
  // from 20 to the top edge 5. Mode 3 takes the bottom edge 5 + 40 = 45 and puts s2, 10 high, at
  // 35.
  struct Case {
    int nMode;
    float x1, y1, x2, y2;  // each shape's bounds' top-left afterwards
  } cases[] = {{0, 10, 20, 10, 5}, {1, 10, 20, 25, 5}, {2, 10, 5, 25, 5}, {3, 10, 5, 25, 35}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.nMode);
    m_p->AlignSelectedObjects(k.nMode);
    CZELSketchRect r1, r2;
    s1->GetBounds(r1);
    s2->GetBounds(r2);
    EXPECT_EQ(r1.X, k.x1);
    EXPECT_EQ(r1.Y, k.y1);
    EXPECT_EQ(r2.X, k.x2);
    EXPECT_EQ(r2.Y, k.y2);
  }
  // Aligned already: still one move per object, by nothing.
  const int nBefore = H().GetCount();
  // Adds three history entries, the first two being the moves, one for each object.
  m_p->AlignSelectedObjects(3);
  ASSERT_EQ(H().GetCount(), nBefore + 3);
  for (int i = nBefore; i < nBefore + 2; ++i) {
    auto* a = dynamic_cast<CZELSketchActionMoveObject*>(H().GetAt(i));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_dx, 0.0f);
    EXPECT_EQ(a->m_dy, 0.0f);
  }
  // Four alignments from the table and the repeated one. The first undo below takes back the moves
  // by nothing, the second takes back mode 3, so s2 returns from 35 to 5.
  EXPECT_EQ(Steps(), 5);
  ASSERT_TRUE(m_p->UndoStep());
  ASSERT_TRUE(m_p->UndoStep());
  CZELSketchRect r;
  s2->GetBounds(r);
  EXPECT_EQ(r.X, 25.0f);
  EXPECT_EQ(r.Y, 5.0f) << "one undo per alignment";

  // One object, another tool or a mode out of range: nothing.
  const int nHistory = H().GetCount();
  m_p->AlignSelectedObjects(4);
  m_p->AlignSelectedObjects(-1);
  m_a->m_nTool = TOOL_EDIT_POINTS;
  m_p->AlignSelectedObjects(0);
  m_a->m_nTool = TOOL_SELECT;
  // Leaves a single selected object, which has nothing to be aligned with.
  S().RemoveAt(0);
  m_p->AlignSelectedObjects(1);
  EXPECT_EQ(H().GetCount(), nHistory);
}

TEST_F(SketchEdit, APredrawnObjectBackToLinesIsOneStep) {
  auto* group = new CZELSketchPredrawnObject;
  auto* child = new CZELSketchLabel;
  group->m_arrObjects.Add(child);
  auto* pShape = new CZELSketchShape;
  for (int i = 0; i < 3; ++i) {
    auto* p = new CZELSketchPoint(static_cast<float>(10 * i), 0);
    // The points go into the group's own list as well as the shape's chain. The drawing's point
    // list gets them only on conversion, which is why it is empty again after the undo.
    group->m_points.Add(p);
    pShape->AddPoint(p);
  }
  group->m_arrObjects.Add(pShape);
  L().predrawn.Add(group);
  m_a->m_nTool = TOOL_SELECT;
  S().Add(group);
  m_a->m_pHotObject = group;
  m_p->ConvertPredrawnObjectToLines();
  EXPECT_EQ(S().GetCount(), 0);
  EXPECT_EQ(L().predrawn.GetCount(), 0);
  EXPECT_EQ(L().labels.GetCount(), 1);
  ASSERT_EQ(L().shapes.GetCount(), 1);
  EXPECT_EQ(L().points.GetCount(), 3);
  EXPECT_EQ(m_a->m_pHotObject, nullptr);
  EXPECT_EQ(Steps(), 1);
  ASSERT_TRUE(m_p->UndoStep());
  EXPECT_EQ(L().predrawn.GetAt(0), group);
  // Counts can't be negative, so a sum of 0 means that each of the three lists is empty.
  EXPECT_EQ(L().labels.GetCount() + L().shapes.GetCount() + L().points.GetCount(), 0);

  // Two selected objects, a selected shape or another tool: nothing.
  auto* pOther = new CZELSketchLabel;
  L().labels.Add(pOther);
  const int nHistory = H().GetCount();
  S().Add(group);
  S().Add(pOther);
  m_p->ConvertPredrawnObjectToLines();
  S().RemoveAll(TRUE);
  S().Add(pOther);
  m_p->ConvertPredrawnObjectToLines();
  S().RemoveAll(TRUE);
  S().Add(group);
  m_a->m_nTool = TOOL_EDIT_POINTS;
  m_p->ConvertPredrawnObjectToLines();
  EXPECT_EQ(H().GetCount(), nHistory);
  EXPECT_EQ(L().predrawn.GetCount(), 1);
}

TEST_F(SketchEdit, ANewDefinitionFromTheSelectionWithTheDialogsPresets) {
  // The names differ in case to show the library's order: capitals sort before small letters, so
  // adding "Ab" later gives Ab, B, a, b and puts the new definition at index 0.
  for (const wchar_t* name : {L"b", L"a", L"B"}) {
    auto* p = new CZELSketchPredrawnObject;
    p->m_strName = name;
    m_p->AddPredrawnDefinition(p);
  }
  CZELSketchShape* s = Shape({{0, 0}, {40, 0}});
  m_a->m_nTool = TOOL_SELECT;
  S().Add(s);
  const int nHistory = H().GetCount();
  UINT checks[5] = {};
  {
    // The driver has to exist before CreatePredrawnObject, since that call doesn't return until
    // the dialog is closed. The step reads the boxes before it changes anything, so checks holds
    // the presets.
    ModalDialogDriver drive(L"Pre-Drawn Object Properties", {[&](HWND h) {
                              const int boxes[] = {
                                  IDC_SKETCH_PD_RESIZE_WIDTH, IDC_SKETCH_PD_RESIZE_HEIGHT,
                                  IDC_SKETCH_PD_ALLOW_DELETE, IDC_SKETCH_PD_ALLOW_MODIFY,
                                  IDC_SKETCH_PD_BLOCKS_BEHIND};
                              for (int i = 0; i < 5; ++i)
                                checks[i] = ::IsDlgButtonChecked(h, boxes[i]);
                              ModalDialogDriver::SetText(h, IDC_SKETCH_PD_NAME, L"Ab");
                              ModalDialogDriver::SetText(h, IDC_SKETCH_PD_INFLATE_LEFT, L"3");
                              ModalDialogDriver::SetText(h, IDC_SKETCH_PD_HOTSPOT_Y, L"9");
                              EXPECT_TRUE(ModalDialogDriver::Click(h, IDOK));
                            }});
    m_p->CreatePredrawnObject();
    ASSERT_EQ(drive.StepsRun(), 1u);
    const UINT expected[] = {BST_CHECKED, BST_CHECKED, BST_CHECKED, BST_CHECKED, BST_UNCHECKED};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(checks[i], expected[i]) << i;
  }
  auto& lib = m_a->m_predrawnLibrary;
  ASSERT_EQ(lib.GetCount(), 4);
  std::wstring order;
  for (int i = 0; i < lib.GetCount(); ++i) order += std::wstring(lib.GetAt(i)->GetName()) + L" ";
  EXPECT_EQ(order, L"Ab B a b ");
  CZELSketchPredrawnObject* pNew = lib.GetAt(0);
  EXPECT_EQ(pNew->GetObjectCount(), 1);
  EXPECT_EQ(pNew->m_points.GetCount(), 2) << "its own copies of the points";
  // The definition must not share points with the drawing, or editing the shape would change the
  // definition too.
  EXPECT_NE(pNew->m_points.GetAt(0), Named('a'));
  EXPECT_EQ(pNew->m_rcInflate.left, 3);
  EXPECT_EQ(pNew->m_ptHotSpot.y, 9);
  EXPECT_TRUE(pNew->m_bAllowResizeWidth && pNew->m_bAllowResizeHeight && pNew->m_bAllowDelete &&
              pNew->m_bAllowModify);
  EXPECT_FALSE(pNew->m_bBlocksBehind);
  EXPECT_EQ(H().GetCount(), nHistory) << "not an undo step";
  EXPECT_EQ(Chains(), (std::vector<std::string>{"ab"}));

  // Cancel adds nothing; an empty selection or another tool shows nothing.
  ModalDialogDriver cancel(L"Pre-Drawn Object Properties",
                           {[](HWND h) { ModalDialogDriver::Click(h, IDCANCEL); }}, 3000);
  m_p->CreatePredrawnObject();
  EXPECT_EQ(lib.GetCount(), 4);
  m_a->m_nTool = TOOL_EDIT_POINTS;
  m_p->CreatePredrawnObject();
  m_a->m_nTool = TOOL_SELECT;
  S().RemoveAll(TRUE);
  m_p->CreatePredrawnObject();
  // Three calls but one dialog: the first call still finds the shape selected, and the other two
  // return before showing anything.
  EXPECT_EQ(cancel.DialogsSeen(), 1);
}

// Each value is first moved away from its default, so a field that the reset skips shows up as a
// failure.
TEST_F(SketchEdit, ResetLeavesAnEmptyHalfPageAndKeepsTheDefinitions) {
  Shape({{0, 0}, {10, 10}});
  L().labels.Add(new CZELSketchLabel);
  L().icons.Add(new CZELSketchIcon);
  L().textBoxes.Add(new CZELSketchTextBox);
  L().predrawn.Add(new CZELSketchPredrawnObject);
  m_p->AddPredrawnDefinition(new CZELSketchPredrawnObject);
  S().Add(L().shapes.GetAt(0));
  CZELSketchLabel* pLabel = L().labels.GetAt(0);
  m_a->m_rubberBandObjects.Add(pLabel);
  m_a->m_pHotObject = pLabel;
  pLabel->SetHot(TRUE);
  m_a->m_pEraserFrom = Named('a');
  // The history now holds an action that points at the label, so it has to be emptied together
  // with the lists.
  H().AddAction(new CZELSketchActionMoveObject(pLabel, 1, 1));
  m_a->m_aInsertedPoints.Add(1);
  m_a->m_nCurrentShape = 0;
  m_a->m_fZoom = 2.0f;
  m_a->m_nPageSize = 1;
  // The full page's sizes; the half page is 400 shorter in each: 743 becomes 343, 735 becomes 335
  // and the scroll height 753 becomes 353.
  m_a->m_fPageHeight = 743.0f;
  m_a->m_fGridBottom = 735.0f;
  m_a->m_sizeScroll = {593, 753};
  m_a->m_ptCursor.m_fLineWidth = 5.0f;
  m_a->m_ptCursor.m_nLineStyle = 3;
  m_a->m_ptCursor.m_nLineType = 2;
  m_a->m_ptCursor.m_nLineArrow = 1;
  m_a->m_cbZoom.Select(6);
  m_a->m_cbLineWidth.Select(4);
  m_a->m_cbLineStyle.Select(2);

  m_p->ResetDrawing();
  EXPECT_EQ(L().points.GetCount() + L().labels.GetCount() + L().icons.GetCount() +
                L().shapes.GetCount() + L().textBoxes.GetCount() + L().predrawn.GetCount(),
            0);
  EXPECT_EQ(m_a->m_predrawnLibrary.GetCount(), 1);
  EXPECT_EQ(S().GetCount(), 0);
  EXPECT_EQ(m_a->m_rubberBandObjects.GetCount(), 0);
  EXPECT_EQ(m_a->m_pHotObject, nullptr);
  EXPECT_EQ(m_a->m_pEraserFrom, nullptr);
  EXPECT_EQ(m_a->m_aInsertedPoints.GetSize(), 0);
  EXPECT_FALSE(H().CanUndo());
  EXPECT_EQ(m_a->m_nCurrentShape, -1);
  EXPECT_EQ(m_a->m_fZoom, 1.0f);
  EXPECT_EQ(m_a->m_nPageSize, 0);
  EXPECT_EQ(m_a->m_fPageHeight, 343.0f);
  EXPECT_EQ(m_a->m_fGridBottom, 335.0f);
  EXPECT_EQ(m_a->m_sizeScroll.cy, 353);
  EXPECT_EQ(m_a->m_ptCursor.m_fLineWidth, 2.0f);
  EXPECT_EQ(m_a->m_ptCursor.m_nLineStyle, 0);
  EXPECT_EQ(m_a->m_ptCursor.m_nLineType, 1);
  EXPECT_EQ(m_a->m_ptCursor.m_nLineArrow, 0);
  // The pickers must agree with the values reset above: zoom entry 2 is "100%", matching a zoom of
  // 1.0.
  EXPECT_EQ(m_a->m_cbZoom.GetSelection(), 2);
  EXPECT_EQ(m_a->m_cbLineWidth.GetSelection(), 2);
  EXPECT_EQ(m_a->m_cbLineStyle.GetSelection(), 0);
  // Both fonts share face and size and differ only in weight.
  for (CZELFont* f : {&m_a->m_fontEditBox, &m_a->m_fontEditBoxBold}) {
    LOGFONT lf;
    ASSERT_NE(f->GetLogFont(&lf), 0);
    EXPECT_STREQ(lf.lfFaceName, L"Arial");
    EXPECT_EQ(lf.lfHeight, CZELFont::PointsToHeight(7));
    EXPECT_EQ(lf.lfWeight, f == &m_a->m_fontEditBox ? FW_NORMAL : FW_BOLD);
  }
}

TEST_F(SketchEdit, ASelectionChangeClosesTheOpenGroup) {
  auto* pLabel = new CZELSketchLabel;
  L().labels.Add(pLabel);
  // The history is passed as the callback's context, and the callback closes the group open in it.
  S().SetChangedCallback(&CZELSketchCtrl::OnSelectionChanged, &H());
  S().m_bNotify = true;
  H().BeginGroup();
  H().AddAction(new CZELSketchActionMoveObject(pLabel, 1, 0));
  S().Add(pLabel);
  EXPECT_FALSE(H().IsGroupOpen());
  // The selection change ended the first group, so this action starts a step of its own, which
  // makes two.
  H().AddAction(new CZELSketchActionMoveObject(pLabel, 1, 0));
  EXPECT_EQ(Steps(), 2);
  CZELSketchCtrl::OnSelectionChanged(nullptr);  // no history: nothing

  // The eraser keeps one gesture one step; leaving it closes the step.
  m_p->SetTool(TOOL_ERASER);
  EXPECT_FALSE(S().m_bNotify);
  H().BeginGroup();
  H().AddAction(new CZELSketchActionMoveObject(pLabel, 1, 0));
  S().Remove(pLabel);
  EXPECT_TRUE(H().IsGroupOpen());
  m_p->SetTool(TOOL_SELECT);
  EXPECT_FALSE(H().IsGroupOpen());
  EXPECT_TRUE(S().m_bNotify);
}

}  // namespace
