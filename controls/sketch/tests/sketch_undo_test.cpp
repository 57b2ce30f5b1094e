// The control's reversal and re-application of each plain undo action on
// real layers (no window): objects found by identity, what an action does
// not find left alone, the ownership of undone and removed objects, a
// one-point shape abandoned whether or not its start is the top step, and
// the predrawn library's order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SketchCtrlTestAccess.h"
#include "SketchTestObjects.h"

// The initialiser runs before main, so the environment is registered by the time the tests start.
// googletest takes the pointer and deletes it; nothing here may delete it.
static ::testing::Environment* const g_gdiplus =
    ::testing::AddGlobalTestEnvironment(new sketch_test::GdiplusEnvironment);

namespace {

using Access = CZELSketchCtrlTestAccess;

// Objects that count their deletions, to show who deleted what and when.
int g_nDeleted = 0;
// The override compiles only because the base destructor is virtual, so a delete through a base
// pointer, as a layer or an action would do it, is counted too.
struct CountedLabel : CZELSketchLabel {
  ~CountedLabel() override { ++g_nDeleted; }
};
struct CountedPoint : CZELSketchPoint {
  CountedPoint(float x, float y) : CZELSketchPoint(x, y) {}
  ~CountedPoint() override { ++g_nDeleted; }
};
struct CountedShape : CZELSketchShape {
  ~CountedShape() override { ++g_nDeleted; }
};

// Each test gets a fresh control without a window. Tests change the layers directly and record the
// matching action themselves, so a record must describe a change that has already been made.
class SketchUndo : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter is a global shared by the tests, so it starts again from zero here.
    g_nDeleted = 0;
    m_p = new CZELSketchCtrl;
    m_a = std::make_unique<Access>(m_p);
  }
  void TearDown() override {
    // The selection is emptied first, while the objects it points to still exist. The access
    // object goes next because it refers to the control, and the control is released last.
    m_a->m_selection.RemoveAll(FALSE);
    m_a.reset();
    // The control is reference counted: dropping the reference held since construction ends it, so
    // it is not deleted directly.
    m_p->ExternalRelease();
  }
  CZELSketchLayers& L() { return m_a->m_layers; }
  CZELSketchUndoHistory& H() { return m_a->m_undo; }
  CZELSketchCtrl* m_p = nullptr;
  std::unique_ptr<Access> m_a;
};

// Spells the shape's points as letters by comparing pointers: names[0] is 'a', names[1] is 'b'. A
// shape holding names[0], names[4], names[1] gives "aeb". A point that is not in names adds no
// letter, so it shows as a shorter string.
std::string Chain(const CZELSketchShape* s, const std::vector<CZELSketchPoint*>& names) {
  std::string out;
  for (int i = 0; i < s->GetPointCount(); ++i)
    for (size_t n = 0; n < names.size(); ++n)
      if (s->GetPointAt(i) == names[n]) out += static_cast<char>('a' + n);
  return out;
}

// Each kind goes through the same Append and the same action, so the action must find the right
// layer from the object itself.
TEST_F(SketchUndo, AnAddedObjectOfEveryKindGoesAndComesBack) {
  const std::pair<const char*, std::function<CZELSketchObject*()>> kinds[] = {
      {"label", [] { return new CZELSketchLabel; }},
      {"icon", [] { return new CZELSketchIcon; }},
      {"text box", [] { return new CZELSketchTextBox; }},
      {"predrawn", [] { return new CZELSketchPredrawnObject; }},
      {"shape", [] { return new CZELSketchShape; }},
      {"point", [] { return new CZELSketchPoint(1, 1); }},
  };
  for (const auto& [name, make] : kinds) {
    SCOPED_TRACE(name);
    CZELSketchObject* pOld = make();
    CZELSketchObject* pNew = make();
    // The older object takes index 0 and the recorded one index 1. Undo must take out the second
    // and leave the first, and redo must bring it back at 1.
    L().Append(pOld);
    L().Append(pNew);
    H().AddAction(new CZELSketchActionAddObject(pNew));
    // Selected on purpose: undo has to drop the object from the selection as well, or the
    // selection would keep pointing to something outside the drawing.
    m_a->m_selection.Add(pNew);
    ASSERT_TRUE(m_p->UndoStep());
    EXPECT_FALSE(L().Holds(pNew));
    EXPECT_TRUE(L().Holds(pOld));
    EXPECT_EQ(L().CountFor(pOld), 1);
    EXPECT_EQ(m_a->m_selection.Find(pNew), -1) << "deselected";
    ASSERT_TRUE(m_p->RedoStep());
    EXPECT_TRUE(L().Holds(pNew));
    EXPECT_EQ(pNew->GetLayerIndex(), 1);
    EXPECT_FALSE(m_p->RedoStep()) << "nothing more to redo";
    // Undone and then replaced by a new recording: the object is deleted.
    ASSERT_TRUE(m_p->UndoStep());
    // A new recording discards the steps that could have been redone, here the undone addition
    // along with the object it holds. The move itself only needs some object still in the drawing.
    H().AddAction(new CZELSketchActionMoveObject(pOld, 0, 0));
    EXPECT_EQ(L().CountFor(pOld), 1);
    // The history goes before the objects because its move action still refers to pOld. Both are
    // then empty for the next kind.
    H().Clear();
    L().DeleteAll();
  }
}

// Follows one label through undo and redo while the layer changes without records, to show that
// the action looks for its object by pointer and not by position.
TEST_F(SketchUndo, UndoTakesTheRecordedObjectNotTheLastOne) {
  auto* a = new CountedLabel;
  L().labels.Add(a);
  H().AddAction(new CZELSketchActionAddObject(a));
  auto* b = new CountedLabel;  // added without a record
  L().labels.Add(b);
  ASSERT_TRUE(m_p->UndoStep());
  ASSERT_EQ(L().labels.GetCount(), 1);
  EXPECT_EQ(L().labels.GetAt(0), b);
  // b moved down from 1 to 0 when a left, and a reports -1 while it is in no layer.
  EXPECT_EQ(b->GetLayerIndex(), 0);
  EXPECT_EQ(a->GetLayerIndex(), -1);
  ASSERT_TRUE(m_p->RedoStep());
  // Redo appends: a stood at 0 before the undo and now comes back at 1, behind b.
  EXPECT_EQ(L().labels.GetAt(1), a);
  // Taken out by something unrecorded: undo leaves it alone, and the
  // undone action never deletes what it did not take out.
  L().labels.RemoveAt(1, FALSE);
  ASSERT_TRUE(m_p->UndoStep());
  EXPECT_EQ(L().labels.GetCount(), 1);
  // This drops the undone action. Its undo found nothing to take out, so it does not own a, and
  // the counter stays at 0.
  H().AddAction(new CZELSketchActionMoveObject(b, 0, 0));
  EXPECT_EQ(g_nDeleted, 0);
  // The test took the label out of the layer, so it is the one to delete it. Had the action
  // deleted it as well, this would be a second delete.
  delete a;
  EXPECT_EQ(g_nDeleted, 1);
}

// The rule behind both halves: an action owns its object only while the action is what keeps it
// out of the drawing, which means an addition that is undone or a removal that is done.
TEST_F(SketchUndo, OwnershipOfUndoneAdditionsAndDoneRemovals) {
  auto* added = new CountedLabel;
  L().labels.Add(added);
  H().AddAction(new CZELSketchActionAddObject(added));
  auto* removed = new CountedLabel;
  L().labels.Add(removed);
  // FALSE takes the label out without deleting it, so the removal record below can take it over.
  L().labels.RemoveAt(1, FALSE);
  H().AddAction(new CZELSketchActionRemoveObject(removed, 1));
  // Clearing deletes the removed object (done) and keeps the added one.
  H().Clear();
  EXPECT_EQ(g_nDeleted, 1);
  EXPECT_EQ(L().labels.GetAt(0), added);
  // Undone additions go with the history.
  H().AddAction(new CZELSketchActionAddObject(added));
  ASSERT_TRUE(m_p->UndoStep());
  H().Clear();
  EXPECT_EQ(g_nDeleted, 2);
  EXPECT_EQ(L().labels.GetCount(), 0);
}

// The stored index is used only for putting the object back. Taking it out again goes by identity,
// since other objects may have moved it in the meantime.
TEST_F(SketchUndo, ARemovedObjectReturnsToItsPlace) {
  CZELSketchLabel* labels[3];
  for (auto*& p : labels) L().labels.Add(p = new CZELSketchLabel);
  // Leaves labels 0 and 2 at indexes 0 and 1. Undo puts label 1 back between them, which moves
  // label 2 to index 2 again.
  L().labels.RemoveAt(1, FALSE);
  H().AddAction(new CZELSketchActionRemoveObject(labels[1], 1));
  ASSERT_TRUE(m_p->UndoStep());
  EXPECT_EQ(L().labels.GetAt(1), labels[1]);
  EXPECT_EQ(labels[2]->GetLayerIndex(), 2);
  // Redo finds it where it is now.
  L().labels.InsertAt(0, new CZELSketchLabel);
  ASSERT_TRUE(m_p->RedoStep());
  EXPECT_FALSE(L().Holds(labels[1]));
  EXPECT_EQ(L().labels.GetCount(), 3);
  EXPECT_EQ(L().labels.GetAt(2), labels[2]);
  // A stored index past the end puts it at the end: it is never left out.
  auto* pFar = new CZELSketchLabel;
  H().AddAction(new CZELSketchActionRemoveObject(pFar, 99));
  ASSERT_TRUE(m_p->UndoStep());
  EXPECT_EQ(L().labels.GetAt(3), pFar);
  // And an object back in its layer already is not inserted twice.
  ASSERT_TRUE(m_p->UndoStep());
  EXPECT_EQ(L().labels.GetCount(), 5);
}

// Covers the points of a shape being drawn, then a loose inserted point that is also listed by its
// layer index.
TEST_F(SketchUndo, PointsOfAShapeAndInsertedPoints) {
  CZELSketchPoint cursor(10, 10);
  // The group joins the new shape and its first point into one step, so no undo can leave a shape
  // without points behind.
  H().BeginGroup();
  CZELSketchShape* s = m_p->StartShape();
  CZELSketchPoint* p1 = m_p->AddPointToCurrentShape(cursor, FALSE);
  H().EndGroup();
  cursor.m_fX = 20;
  // Added outside the group, so this point is a step of its own and the first undo takes only it.
  CZELSketchPoint* p2 = m_p->AddPointToCurrentShape(cursor, FALSE);
  ASSERT_EQ(s->GetPointCount(), 2);
  EXPECT_EQ(p2->m_pOwnerShape, s);
  EXPECT_EQ(m_a->m_nCurrentShape, 0);
  ASSERT_TRUE(m_p->UndoStep());
  EXPECT_EQ(Chain(s, {p1, p2}), "a");
  EXPECT_FALSE(L().points.Holds(p2));
  // Reverses the whole group: shape, first point and the current shape's index go together.
  ASSERT_TRUE(m_p->UndoStep());
  EXPECT_EQ(L().shapes.GetCount(), 0);
  EXPECT_EQ(L().points.GetCount(), 0);
  EXPECT_EQ(m_a->m_nCurrentShape, -1) << "the current shape went";
  EXPECT_FALSE(m_p->UndoStep());
  // Two redos mirror the two steps: the shape with its first point, then the second point. The
  // same point objects return, which Chain could not spell otherwise.
  ASSERT_TRUE(m_p->RedoStep());
  ASSERT_TRUE(m_p->RedoStep());
  EXPECT_EQ(Chain(s, {p1, p2}), "ab");
  EXPECT_EQ(L().points.GetAt(1), p2);

  // Inserted points keep their list of layer indexes in step.
  auto* q = new CZELSketchPoint(5, 5);
  // p1 and p2 are back at 0 and 1, so this point gets index 2, and the list of inserted points has
  // to hold that number.
  const int nIndex = L().points.Add(q);
  m_a->m_aInsertedPoints.Add(nIndex);
  H().AddAction(new CZELSketchActionInsertPoint(q, 1, 0));
  ASSERT_TRUE(m_p->UndoStep());
  EXPECT_EQ(m_a->m_aInsertedPoints.GetSize(), 0);
  EXPECT_FALSE(L().points.Holds(q));
  ASSERT_TRUE(m_p->RedoStep());
  ASSERT_EQ(m_a->m_aInsertedPoints.GetSize(), 1);
  // Compared with the point's index as it is now, since redo adds the point to the layer again and
  // the list must follow.
  EXPECT_EQ(m_a->m_aInsertedPoints[0], q->GetLayerIndex());
}

// One row of the table below. The strings use Chain's letters, and the closed flags are checked
// separately because closing a shape does not change its points.
struct ShapeCase {
  const char* name;
  // Makes the change on the shape of points a..d and returns its record.
  std::function<CZELSketchAction*(CZELSketchShape*, std::vector<CZELSketchPoint*>&)> change;
  std::string before, after;
  bool bClosedBefore, bClosedAfter;
};

// Each row is undone and redone on a fresh shape. The 0 in the records is the shape's layer index,
// and p[4], letter 'e', is a point in the layer that the shape does not hold. Two rows record
// something that cannot be found, index -1 and shape 5: their steps still count as undone, but the
// shape stays as it was.
TEST_F(SketchUndo, ShapeChangesByTheTable) {
  const ShapeCase cases[] = {
      {"insert a point",
       [](CZELSketchShape* s, auto& p) {
         s->InsertPointAt(1, p[4]);
         return new CZELSketchActionInsertShapePoint(0, p[4], 1);
       },
       "abcd", "aebcd", false, false},
      {"remove a point",
       [](CZELSketchShape* s, auto& p) {
         s->RemovePointAt(2);
         return new CZELSketchActionRemoveShapePoint(0, p[2], 2);
       },
       "abcd", "abd", false, false},
      {"a point that was not found",
       [](CZELSketchShape*, auto& p) { return new CZELSketchActionRemoveShapePoint(0, p[4], -1); },
       "abcd", "abcd", false, false},
      {"remove the last point",
       [](CZELSketchShape* s, auto& p) {
         s->RemoveLastPoint();
         return new CZELSketchActionRemoveLastShapePoint(0, p[3]);
       },
       "abcd", "abc", false, false},
      {"close",
       [](CZELSketchShape* s, auto&) {
         s->m_bClosed = true;
         return new CZELSketchActionChangeShapeClosed(0, true, SKETCH_LINE_CURVE, SKETCH_ARROW_END);
       },
       "abcd", "abcd", false, true},
      {"open",
       [](CZELSketchShape* s, auto&) {
         s->m_bClosed = false;
         return new CZELSketchActionChangeShapeClosed(0, false, SKETCH_LINE_CURVE,
                                                      SKETCH_ARROW_END);
       },
       "abcd", "abcd", true, false},
      {"a new first point",
       [](CZELSketchShape* s, auto&) {
         // SetStartPoint turns "abcd" into "bcda" and returns what is needed to turn it back, so
         // its result must be kept for the record. In "bcda" the old first point stands at index
         // 3.
         const int nUndo = s->SetStartPoint(1);
         return new CZELSketchActionChangeShapeOrder(0, 1, nUndo);
       },
       "abcd", "bcda", false, false},
      {"reversed",
       [](CZELSketchShape* s, auto&) {
         // Reversing twice gives the first order again, so this record needs nothing but the
         // shape's index.
         s->Reverse();
         return new CZELSketchActionReverseShapeOrder(0);
       },
       "abcd", "dcba", false, false},
      {"a shape index that names no shape",
       [](CZELSketchShape*, auto&) { return new CZELSketchActionReverseShapeOrder(5); }, "abcd",
       "abcd", false, false},
  };
  for (const ShapeCase& k : cases) {
    SCOPED_TRACE(k.name);
    auto* s = new CZELSketchShape;
    std::vector<CZELSketchPoint*> p;
    for (int i = 0; i < 5; ++i) {
      p.push_back(new CZELSketchPoint(static_cast<float>(i), 0));
      L().points.Add(p.back());
      // The fifth point joins the layer but not the shape, which leaves it free for the rows that
      // need an extra one.
      if (i < 4) s->AddPoint(p.back());
    }
    s->m_bClosed = k.bClosedBefore;
    L().shapes.Add(s);
    // The change runs while the argument is evaluated, so it is complete before the action reaches
    // the history.
    H().AddAction(k.change(s, p));
    EXPECT_EQ(Chain(s, p), k.after);
    // The second round shows that a redo leaves the action able to undo again, not just that it
    // worked once.
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(m_p->UndoStep());
      EXPECT_EQ(Chain(s, p), k.before);
      EXPECT_EQ(s->m_bClosed, k.bClosedBefore);
      ASSERT_TRUE(m_p->RedoStep());
      EXPECT_EQ(Chain(s, p), k.after);
      EXPECT_EQ(s->m_bClosed, k.bClosedAfter);
    }
    // The records refer to points and shapes by pointer, so the history is cleared before the
    // layers delete them.
    H().Clear();
    L().DeleteAll();
  }
}

TEST_F(SketchUndo, ClosingAndOpeningSetTheLastSegmentOnlyTowardsClosed) {
  auto* s = new CZELSketchShape;
  for (int i = 0; i < 3; ++i) {
    auto* p = new CZELSketchPoint(static_cast<float>(i), 0);
    L().points.Add(p);
    s->AddPoint(p);
  }
  L().shapes.Add(s);
  // Only the flag is set by hand, and the last segment keeps its initial straight type. The curve
  // and the arrow exist only in the record, so whatever shows up later on the segment came from
  // the action.
  s->m_bClosed = true;
  H().AddAction(
      new CZELSketchActionChangeShapeClosed(0, true, SKETCH_LINE_CURVE, SKETCH_ARROW_END));
  ASSERT_TRUE(m_p->UndoStep());
  EXPECT_FALSE(s->m_bClosed);
  EXPECT_EQ(s->GetLastLineType(), SKETCH_LINE_STRAIGHT) << "undoing a close only reopens";
  ASSERT_TRUE(m_p->RedoStep());
  EXPECT_TRUE(s->m_bClosed);
  // Redo closes the shape and applies the recorded type and arrow, which the undo above left
  // untouched.
  EXPECT_EQ(s->GetLastLineType(), SKETCH_LINE_CURVE);
  EXPECT_EQ(s->GetLastLineArrow(), SKETCH_ARROW_END);
}

// --- One-point shapes ---

TEST_F(SketchUndo, AStartedShapeAbandonedWithOnePointLeavesNoStep) {
  auto* label = new CountedLabel;
  L().labels.Add(label);
  H().AddAction(new CZELSketchActionAddObject(label));
  const int nCount = H().GetCount();
  H().BeginGroup();
  m_p->StartShape();
  m_p->AddPointToCurrentShape(CZELSketchPoint(3, 3), FALSE);
  H().EndGroup();
  m_p->FinishShape();
  EXPECT_EQ(L().shapes.GetCount(), 0);
  EXPECT_EQ(L().points.GetCount(), 0);
  EXPECT_EQ(H().GetCount(), nCount) << "the shape's step went, nothing else";
  EXPECT_EQ(m_a->m_nCurrentShape, -1);
  ASSERT_TRUE(m_p->UndoStep());
  EXPECT_EQ(L().labels.GetCount(), 0) << "the step below is the label's";
  // A shape with two points stays.
  H().BeginGroup();
  CZELSketchShape* s = m_p->StartShape();
  m_p->AddPointToCurrentShape(CZELSketchPoint(3, 3), FALSE);
  m_p->AddPointToCurrentShape(CZELSketchPoint(4, 4), TRUE);
  H().EndGroup();
  m_p->FinishShape();
  EXPECT_EQ(L().shapes.GetAt(0), s);
  EXPECT_EQ(s->GetPointCount(), 2);
}

// Here the abandoned shape has no step of its own to drop, so the abandonment must be recorded as
// a new step, and that step has to keep the shape and its point alive.
TEST_F(SketchUndo, AContinuedOneHoldsItsStepsWhenAbandoned) {
  // A drawing as loaded: a one-point shape, no history of its own.
  auto* point = new CountedPoint(40, 40);
  auto* shape = new CountedShape;
  shape->AddPoint(point);
  L().points.Add(point);
  L().shapes.Add(shape);
  auto* label = new CountedLabel;
  L().labels.Add(label);
  H().AddAction(new CZELSketchActionAddObject(label));
  // Continued (from its last point, so nothing is recorded), then a shape
  // started and finished elsewhere to leave a stale start behind.
  H().BeginGroup();
  m_p->StartShape();
  m_p->AddPointToCurrentShape(CZELSketchPoint(1, 1), FALSE);
  m_p->AddPointToCurrentShape(CZELSketchPoint(2, 2), TRUE);
  H().EndGroup();
  m_p->FinishShape();
  // Makes the loaded shape the current one by its layer index, as continuing it would. The steps
  // on top of the history belong to another shape at this point.
  m_a->m_nCurrentShape = shape->GetLayerIndex();
  m_p->FinishShape();  // abandoned with its one point
  EXPECT_FALSE(L().Holds(shape));
  EXPECT_FALSE(L().Holds(point));
  EXPECT_EQ(g_nDeleted, 0) << "kept by the history";
  EXPECT_EQ(L().labels.GetCount(), 1) << "the label's step was not dropped";
  EXPECT_EQ(L().shapes.GetCount(), 1);
  // The history holds three steps: label, other shape, abandonment. Each round undoes and redoes
  // all three, and many rounds would bring out a stale index or an object deleted too early.
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(m_p->UndoStep());
    ASSERT_TRUE(L().Holds(shape));
    ASSERT_TRUE(L().Holds(point));
    ASSERT_EQ(shape->GetPointAt(0), point);
    EXPECT_EQ(point->m_pOwnerShape, shape);
    ASSERT_TRUE(m_p->UndoStep());  // the other shape
    EXPECT_EQ(L().shapes.GetCount(), 1);
    ASSERT_TRUE(m_p->UndoStep());  // the label
    EXPECT_EQ(L().labels.GetCount(), 0);
    EXPECT_FALSE(m_p->UndoStep());
    ASSERT_TRUE(m_p->RedoStep());
    ASSERT_TRUE(m_p->RedoStep());
    ASSERT_TRUE(m_p->RedoStep());
    ASSERT_FALSE(L().Holds(shape));
    EXPECT_EQ(L().labels.GetAt(0), label);
    EXPECT_EQ(L().shapes.GetCount(), 1);
    EXPECT_EQ(g_nDeleted, 0);
  }
  // Undone once more, then a new recording: shape and point are back in the
  // drawing and stay alive; clearing deletes nothing the layers hold.
  ASSERT_TRUE(m_p->UndoStep());
  H().AddAction(new CZELSketchActionMoveObject(label, 1, 1));
  H().Clear();
  EXPECT_EQ(g_nDeleted, 0);
  EXPECT_TRUE(L().Holds(shape));
  L().DeleteAll();
  // The layers delete the counted point, shape and label. The other shape and its points are plain
  // objects and do not count.
  EXPECT_EQ(g_nDeleted, 3);
}

TEST_F(SketchUndo, LeavingADrawingToolFinishesTheShape) {
  m_p->SetTool(TOOL_DRAW_LINE);
  H().BeginGroup();
  m_p->StartShape();
  m_p->AddPointToCurrentShape(CZELSketchPoint(3, 3), FALSE);
  // The tool change finishes the one-point shape while the group is still open. Closing the group
  // afterwards must not leave an empty step to undo.
  m_p->SetTool(TOOL_SELECT);
  H().EndGroup();
  EXPECT_EQ(L().shapes.GetCount(), 0);
  EXPECT_EQ(L().points.GetCount(), 0);
  EXPECT_FALSE(H().CanUndo());
}

// --- Predrawn objects and text boxes ---

TEST_F(SketchUndo, ConvertingAPredrawnObjectIsOneStep) {
  auto* group = new CZELSketchPredrawnObject;
  auto* child = new CZELSketchLabel;
  child->SetText(L"x");
  group->m_arrObjects.Add(child);
  CZELSketchShape* pShape = new CZELSketchShape;
  for (int i = 0; i < 2; ++i) {
    auto* p = new CZELSketchPoint(static_cast<float>(i), 0);
    group->m_points.Add(p);
    pShape->AddPoint(p);
  }
  group->m_arrObjects.Add(pShape);
  L().predrawn.Add(group);
  H().BeginGroup();
  group->ConvertToObjects(L(), H());
  // Read before the removal, because an object outside its layer reports -1 and the record needs
  // the place to return it to.
  const int nIndex = group->GetLayerIndex();
  L().predrawn.RemoveAt(nIndex, FALSE);
  H().AddAction(new CZELSketchActionRemoveObject(group, nIndex));
  H().EndGroup();
  EXPECT_EQ(L().labels.GetCount(), 1);
  EXPECT_EQ(L().shapes.GetCount(), 1);
  EXPECT_EQ(L().points.GetCount(), 2);
  ASSERT_TRUE(m_p->UndoStep());
  EXPECT_EQ(L().predrawn.GetAt(0), group);
  EXPECT_EQ(L().labels.GetCount(), 0);
  EXPECT_EQ(L().shapes.GetCount(), 0);
  EXPECT_EQ(L().points.GetCount(), 0);
  EXPECT_FALSE(m_p->UndoStep());
  ASSERT_TRUE(m_p->RedoStep());
  EXPECT_EQ(L().predrawn.GetCount(), 0);
  ASSERT_EQ(L().shapes.GetCount(), 1);
  EXPECT_EQ(L().shapes.GetAt(0)->GetPointCount(), 2);
  // The shape must refer to the very point object in the layer after the redo, not to a copy of
  // it.
  EXPECT_EQ(L().shapes.GetAt(0)->GetPointAt(1), L().points.GetAt(1));
}

TEST_F(SketchUndo, ATextBoxEditGoesBackAndForth) {
  auto* box = new CZELSketchTextBox;
  L().textBoxes.Add(box);
  box->SetText(L"old");
  box->m_rcBox = CZELSketchRect(1, 2, 30, 40);
  HDC hdc = ::GetDC(nullptr);
  LOGFONTW lfOld = {};
  lfOld.lfHeight = -12;
  lstrcpyW(lfOld.lfFaceName, L"Arial");
  box->SetFont(hdc, &lfOld);
  // Reads the font back, so the record compares and restores what the font itself reports and not
  // what was asked for.
  box->GetLogFont(hdc, &lfOld);
  // The edit, then its record made from the old values.
  WCHAR* pOldText = box->GetTextCopy();
  const CZELSketchRect rcOld = box->m_rcBox;
  box->SetText(L"new text");
  box->m_nAlignment = 2;
  LOGFONTW lfNew = lfOld;
  lfNew.lfHeight = -20;
  box->SetFont(hdc, &lfNew);
  box->GetLogFont(hdc, &lfNew);  // as the font reports it
  box->m_rcBox = CZELSketchRect(5, 5, 50, 50);
  // The record receives only the old text, alignment 0, font and rectangle. The box already shows
  // the new values, and redo has to bring those back.
  H().AddAction(new CZELSketchActionChangeTextBox(m_p, box, pOldText, 0, lfOld, rcOld));
  // The copy belongs to the caller. Freed before the undo, it also shows that the action holds its
  // own text.
  delete[] pOldText;
  ASSERT_TRUE(m_p->UndoStep());
  LOGFONTW lf = {};
  box->GetLogFont(hdc, &lf);
  EXPECT_STREQ(box->m_pszText, L"old");
  EXPECT_EQ(box->m_nAlignment, 0);
  EXPECT_EQ(lf.lfHeight, -12);
  EXPECT_EQ(box->m_rcBox.Width, 30.0f);
  ASSERT_TRUE(m_p->RedoStep());
  box->GetLogFont(hdc, &lf);
  EXPECT_STREQ(box->m_pszText, L"new text");
  EXPECT_EQ(box->m_nAlignment, 2);
  EXPECT_EQ(lf.lfHeight, lfNew.lfHeight);
  EXPECT_NE(lf.lfHeight, lfOld.lfHeight);
  EXPECT_EQ(box->m_rcBox.X, 5.0f);
  ::ReleaseDC(nullptr, hdc);
}

// Names sort by character code, not by language rules: 'B' (0x42) comes before 'a' (0x61), "a"
// before "a2", then 'b', and 0xE9 last. They are added out of order, so every insertion has to
// find its place.
TEST_F(SketchUndo, TheLibraryKeepsOrdinalNameOrder) {
  const wchar_t* names[] = {L"b", L"a", L"B", L"a2", L"\x00e9"};
  std::vector<CZELSketchPredrawnObject*> made;
  for (const wchar_t* n : names) {
    auto* p = new CZELSketchPredrawnObject;
    p->m_strName = n;
    made.push_back(p);
    EXPECT_GE(m_p->AddPredrawnDefinition(p), 0);
  }
  // The same object a second time is refused with -1, as is null, so neither adds an entry to the
  // order checked below.
  EXPECT_EQ(m_p->AddPredrawnDefinition(made[0]), -1) << "held already";
  EXPECT_EQ(m_p->AddPredrawnDefinition(nullptr), -1);
  std::wstring order;
  for (int i = 0; i < m_a->m_predrawnLibrary.GetCount(); ++i)
    order += std::wstring(m_a->m_predrawnLibrary.GetAt(i)->m_strName) + L" ";
  EXPECT_EQ(order, L"B a a2 b \x00e9 ");
  EXPECT_EQ(H().GetCount(), 2) << "not recorded";
}

}  // namespace

namespace {

// The registered pictures are shared by all controls in the process, so this test creates its own
// two controls instead of using the fixture, whose control would keep them alive.
TEST(SketchIconRegistry, TheLastSketchControlTakesThePicturesWithIt) {
  // A picture registered while two controls live stays with the second.
  wchar_t dir[MAX_PATH];
  ::GetTempPathW(MAX_PATH, dir);
  const std::wstring path = std::wstring(dir) + L"zel-sketch-last-control.bmp";
  {
    // The inner block ends the bitmap's life before the file is registered, so the picture is
    // loaded from a finished file.
    Gdiplus::Bitmap bitmap(2, 2, PixelFormat24bppRGB);
    const CLSID bmp = sketch_test::EncoderClsid(L"image/bmp");
    ASSERT_EQ(bitmap.Save(path.c_str(), &bmp, nullptr), Gdiplus::Ok);
  }
  auto* first = new CZELSketchCtrl;
  auto* second = new CZELSketchCtrl;
  CZELSketchIcon::RegisterIcon(L"Dot", path.c_str(), L"");
  ASSERT_NE(CZELSketchIcon::GetIconImage(L"Dot"), nullptr);
  first->ExternalRelease();
  EXPECT_NE(CZELSketchIcon::GetIconImage(L"Dot"), nullptr);
  // The last control empties the registry. The file is deleted only afterwards, since GDI+ keeps
  // an image's file locked while the image exists.
  second->ExternalRelease();
  EXPECT_EQ(CZELSketchIcon::GetIconImage(L"Dot"), nullptr);
  EXPECT_EQ(g_iconRegistry.GetCount(), 0);
  ::DeleteFileW(path.c_str());
}

}  // namespace
