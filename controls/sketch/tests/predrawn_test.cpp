// Predrawn objects: flattening deep copies, bounds with margins, blocking
// and non-blocking hit tests and backgrounds, and the copy back into the
// drawing's layers with its undo records.
#include <gtest/gtest.h>

#include <memory>

#include "controls/sketch/ZELSketchLayers.h"
#include "controls/sketch/ZELSketchUndo.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// The box comes from new and no test deletes it, so each caller adds it to a collection: a group's
// m_arrObjects or a layer's textBoxes.
CZELSketchTextBox* TextBox(float x, float y, float w, float h) {
  auto* p = new CZELSketchTextBox;
  p->m_rcBox = CZELSketchRect(x, y, w, h);
  return p;
}

// An open shape through the points, owned by the layers.
CZELSketchShape* Shape(CZELSketchLayers& layers,
                       std::initializer_list<std::pair<float, float>> pts) {
  // Each point goes into two lists: the points layer, and the shape's chain, which refers to the
  // same object. New points and shapes land at the end of their layers, so indexes depend on what
  // the layers held before.
  auto* s = new CZELSketchShape;
  for (auto [x, y] : pts) {
    auto* p = new CZELSketchPoint(x, y);
    layers.points.Add(p);
    s->AddPoint(p);
  }
  layers.shapes.Add(s);
  return s;
}

// Compares floats exactly, which works because the tests use small whole numbers that a float
// holds without rounding. The last two values are width and height, not right and bottom.
bool Same(const CZELSketchRect& r, float x, float y, float w, float h) {
  return r.X == x && r.Y == y && r.Width == w && r.Height == h;
}

// Three objects are selected, but the group also ends up with three children for another reason:
// the point gives none, the shape one and the inner group two.
TEST(SketchPredrawn, GroupingFlattensAndCopiesDeeply) {
  CZELSketchLayers layers;
  auto* pFree = new CZELSketchPoint(1, 1);
  layers.points.Add(pFree);
  CZELSketchShape* pShape = Shape(layers, {{10, 10}, {30, 10}, {30, 40}});
  pShape->m_bClosed = true;
  auto* pInner = new CZELSketchPredrawnObject;
  auto* pLabel = new CZELSketchLabel;
  pLabel->SetText(L"inner");
  pInner->m_arrObjects.Add(pLabel);
  pInner->m_arrObjects.Add(TextBox(0, 0, 5, 5));
  layers.predrawn.Add(pInner);

  CZELSketchSelectedObjects selection;
  selection.Add(pFree);
  selection.Add(pShape);
  selection.Add(pInner);
  const RECT margins = {1, 2, 3, 4};
  // The five flags are, in order, blocking, resize width, resize height, delete and modify. They
  // alternate between true and false, so swapping two neighbours would fail the checks below.
  CZELSketchPredrawnObject group(selection, L"Valve", true, false, true, false, true, margins, 7,
                                 8);
  // Emptying the selection clears the originals' selected flags. The group has already made its
  // copies, so its contents do not depend on the selection any more.
  selection.RemoveAll(TRUE);

  EXPECT_EQ(group.GetName(), L"Valve");
  EXPECT_TRUE(group.m_bBlocksBehind);
  EXPECT_FALSE(group.m_bAllowResizeWidth);
  EXPECT_TRUE(group.m_bAllowResizeHeight);
  EXPECT_FALSE(group.m_bAllowDelete);
  EXPECT_TRUE(group.m_bAllowModify);
  EXPECT_EQ(group.m_ptHotSpot.x, 7);
  EXPECT_EQ(group.m_ptHotSpot.y, 8);
  EXPECT_EQ(group.m_rcInflate.bottom, 4);
  // The free point is dropped; the inner group's children come flat.
  ASSERT_EQ(group.GetObjectCount(), 3);
  // Children keep the order of selection, and the inner group's children keep their own order in
  // the place where that group stood.
  EXPECT_EQ(group.GetObjectAt(0)->GetKind(), SKETCH_KIND_SHAPE);
  EXPECT_EQ(group.GetObjectAt(1)->GetKind(), SKETCH_KIND_LABEL);
  EXPECT_EQ(group.GetObjectAt(2)->GetKind(), SKETCH_KIND_TEXTBOX);
  auto* pCopy = static_cast<CZELSketchShape*>(group.GetObjectAt(0));
  EXPECT_NE(pCopy, pShape);
  EXPECT_TRUE(pCopy->m_bClosed);
  ASSERT_EQ(pCopy->GetPointCount(), 3);
  // The group holds the copied points in m_points, while the copied shape refers to those same
  // objects. The loop checks both sides, and that each owner pointer leads to the copy and not to
  // the source shape.
  ASSERT_EQ(group.m_points.GetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(pCopy->GetPointAt(i), pShape->GetPointAt(i)) << "new points";
    EXPECT_EQ(pCopy->GetPointAt(i), group.m_points.GetAt(i));
    EXPECT_EQ(pCopy->GetPointAt(i)->m_pOwnerShape, pCopy);
    EXPECT_EQ(pCopy->GetPointAt(i)->m_fX, pShape->GetPointAt(i)->m_fX);
  }
  EXPECT_NE(group.GetObjectAt(1), pLabel);
  EXPECT_STREQ(static_cast<CZELSketchLabel*>(group.GetObjectAt(1))->GetText(), L"inner");

  // A copy of the group shares nothing with it either.
  std::unique_ptr<CZELSketchPredrawnObject> clone(group.Clone());
  EXPECT_EQ(clone->GetName(), L"Valve");
  EXPECT_EQ(clone->m_rcInflate.right, 3);
  ASSERT_EQ(clone->GetObjectCount(), 3);
  auto* pCloneShape = static_cast<CZELSketchShape*>(clone->GetObjectAt(0));
  EXPECT_NE(pCloneShape->GetPointAt(0), pCopy->GetPointAt(0));
  // Offset moves the points themselves. If clone and group shared points, the group's first point
  // would now be at 110 and not at 10.
  pCloneShape->Offset(100, 0);
  EXPECT_EQ(pCopy->GetPointAt(0)->m_fX, 10.0f);
  EXPECT_EQ(clone->m_points.GetCount(), 3);
  // Flags are passed to the children only.
  clone->SetSelected(TRUE);
  clone->SetHot(TRUE);
  EXPECT_TRUE(clone->GetObjectAt(1)->IsSelected());
  EXPECT_TRUE(clone->GetObjectAt(2)->IsHot());
  EXPECT_FALSE(clone->IsSelected());
  EXPECT_FALSE(clone->IsHot());
  EXPECT_TRUE(clone->SnapsToGrid()) << "its shape snaps";
  // A null object is ignored and leaves no empty slot.
  group.AddObject(nullptr);
  EXPECT_EQ(group.GetObjectCount(), 3);
}

TEST(SketchPredrawn, BoundsAreTheChildrensUnionWithTheMargins) {
  CZELSketchPredrawnObject group;
  CZELSketchRect b;
  // Without children the result is an all-zero rectangle, not a value left over from the caller.
  EXPECT_TRUE(Same(group.GetBounds(b), 0, 0, 0, 0));
  group.m_arrObjects.Add(TextBox(10, 20, 30, 40));
  group.m_rcInflate = {2, 3, 4, 5};
  // The box spans 10 to 40 across and 20 to 60 down. Margins are left 2, top 3, right 4, bottom 5,
  // so X = 10 - 2, Y = 20 - 3, width = 30 + 2 + 4 and height = 40 + 3 + 5.
  EXPECT_TRUE(Same(group.GetBounds(b), 8, 17, 36, 48));
  group.m_arrObjects.Add(TextBox(50, 5, 10, 10));
  // The union now spans 10 to 60 and 5 to 60. The margins are added once around the union, not per
  // child: width 50 + 6 = 56, height 55 + 8 = 63.
  EXPECT_TRUE(Same(group.GetBounds(b), 8, 2, 56, 63));
  float x = -1, y = -1;
  // The position leaves the margins out and takes each coordinate's minimum on its own: 10 comes
  // from the first box and 5 from the second.
  group.GetPosition(x, y);
  EXPECT_EQ(x, 10.0f);
  EXPECT_EQ(y, 5.0f);
  EXPECT_FALSE(group.SnapsToGrid()) << "text boxes do not snap";
  group.Offset(1, 1);
  // Scaling by 2 about the origin follows the offset by 1, so 10 becomes 11 and then 22, and 5
  // becomes 6 and then 12.
  group.Scale(2, 2, 0, 0);
  group.GetPosition(x, y);
  EXPECT_EQ(x, 22.0f);
  EXPECT_EQ(y, 12.0f);
  EXPECT_EQ(group.m_rcInflate.left, 2) << "margins stay";
  CZELSketchPredrawnObject empty;
  x = 3;
  empty.GetPosition(x, y);
  EXPECT_EQ(x, 3.0f) << "unchanged without children";
}

TEST(SketchPredrawn, ABlockingGroupIsHitAndFilledAsOneBlock) {
  for (bool bBlocks : {true, false}) {
    SCOPED_TRACE(bBlocks ? "blocking" : "not blocking");
    CZELSketchPredrawnObject group;
    group.m_bBlocksBehind = bBlocks;
    group.m_arrObjects.Add(TextBox(10, 10, 20, 20));
    // The boxes cover 10 to 30 and 60 to 80 in both directions. The point (45, 45) lies in neither
    // but inside their union, so it tells the two modes apart.
    group.m_arrObjects.Add(TextBox(60, 60, 20, 20));
    EXPECT_TRUE(group.HitTest(15, 15));
    EXPECT_TRUE(group.HitTest(79, 79));
    EXPECT_EQ(group.HitTest(45, 45) != FALSE, bBlocks) << "between the children";
    EXPECT_FALSE(group.HitTest(80, 80)) << "right and bottom exclusive";

    DibTarget target(100, 100);
    target.Fill(0xFFFFFFFF);
    {
      // The inner scope destroys the Graphics before the pixels are read, so that its drawing has
      // reached the bitmap. Fill colours are ARGB values, while Pixel is compared with an RGB
      // value.
      Gdiplus::Graphics g(target.dc());
      EXPECT_EQ(group.FillBackground(&g, 0xFF00FF00), Gdiplus::Ok);
    }
    EXPECT_EQ(target.Pixel(20, 20), RGB(0, 255, 0));
    EXPECT_EQ(target.Pixel(70, 70), RGB(0, 255, 0));
    EXPECT_EQ(target.Pixel(45, 45), bBlocks ? RGB(0, 255, 0) : RGB(255, 255, 255));
    EXPECT_EQ(target.Pixel(90, 90), RGB(255, 255, 255));

    // What the group excludes from the clip stays untouched by a fill.
    target.Fill(0xFFFFFFFF);
    {
      // A new Graphics starts with an unrestricted clip. The red fill covers the whole bitmap, so
      // a pixel that is still white must have been excluded.
      Gdiplus::Graphics g(target.dc());
      EXPECT_EQ(group.ExcludeBackgroundClip(&g), Gdiplus::Ok);
      Gdiplus::SolidBrush red(Gdiplus::Color(255, 255, 0, 0));
      g.FillRectangle(&red, 0, 0, 100, 100);
    }
    EXPECT_EQ(target.Pixel(20, 20), RGB(255, 255, 255));
    EXPECT_EQ(target.Pixel(45, 45), bBlocks ? RGB(255, 255, 255) : RGB(255, 0, 0));
    EXPECT_EQ(target.Pixel(90, 90), RGB(255, 0, 0));
  }
}

TEST(SketchPredrawn, ShapesAndLabelsBesideNoBlockingLeaveTheirLinesVisible) {
  // Only labels and text boxes take part when the group does not block.
  CZELSketchLayers layers;
  // A horizontal line across the middle of the bitmap. As the group's sole child it would leave
  // green pixels if shapes contributed to the background.
  CZELSketchShape* pShape = Shape(layers, {{0, 50}, {100, 50}});
  CZELSketchSelectedObjects selection;
  selection.Add(pShape);
  CZELSketchPredrawnObject group(selection, L"Line", false, true, true, true, true, RECT{}, 0, 0);
  selection.RemoveAll(TRUE);
  DibTarget target(100, 100);
  target.Fill(0xFFFFFFFF);
  {
    Gdiplus::Graphics g(target.dc());
    // Having nothing to fill still counts as success.
    EXPECT_EQ(group.FillBackground(&g, 0xFF00FF00), Gdiplus::Ok);
  }
  EXPECT_EQ(target.CountColor(RECT{0, 0, 100, 100}, RGB(0, 255, 0)), 0);
}

TEST(SketchPredrawn, ConvertingCopiesTheChildrenOutAndRecordsEach) {
  CZELSketchLayers source;
  CZELSketchShape* pShape = Shape(source, {{1, 2}, {3, 4}});
  // The arrow is set on the source point to follow it through two copies, into the group and out
  // again, and finally into the undo record.
  pShape->GetPointAt(0)->m_nLineArrow = SKETCH_ARROW_END;
  auto* pLabel = new CZELSketchLabel;
  source.labels.Add(pLabel);
  auto* pIcon = new CZELSketchIcon;
  source.icons.Add(pIcon);
  CZELSketchSelectedObjects selection;
  selection.Add(pShape);
  selection.Add(pLabel);
  selection.Add(pIcon);
  auto* pBox = TextBox(0, 0, 1, 1);
  source.textBoxes.Add(pBox);
  selection.Add(pBox);
  CZELSketchPredrawnObject group(selection, L"G", false, true, true, true, true, RECT{}, 0, 0);
  selection.RemoveAll(TRUE);

  CZELSketchLayers layers;
  // With one shape and one point already present, the converted shape and its first point both get
  // index 1. Starting from empty layers, an index wrongly fixed at 0 would go unnoticed.
  Shape(layers, {{0, 0}});  // what the drawing held before
  CZELSketchUndoHistory history;
  // BeginGroup and EndGroup enclose the records of the conversion. Each adds an empty record,
  // which gives the first and last entries in the list of kinds below.
  history.BeginGroup();
  group.ConvertToObjects(layers, history);
  history.EndGroup();
  EXPECT_EQ(layers.shapes.GetCount(), 2);
  // One point from before plus the two copied ones.
  EXPECT_EQ(layers.points.GetCount(), 3);
  EXPECT_EQ(layers.labels.GetCount(), 1);
  EXPECT_EQ(layers.icons.GetCount(), 1);
  EXPECT_EQ(layers.textBoxes.GetCount(), 1);
  CZELSketchShape* pNew = layers.shapes.GetAt(1);
  ASSERT_EQ(pNew->GetPointCount(), 2);
  EXPECT_EQ(pNew->GetPointAt(0), layers.points.GetAt(1));
  EXPECT_NE(pNew->GetPointAt(0), group.m_points.GetAt(0)) << "copies, the group keeps its own";
  EXPECT_EQ(group.GetObjectCount(), 4);
  // One step: AddObject shape, AddPoint twice, AddObject for the others.
  const int kinds[] = {SKETCH_ACTION_EMPTY,      SKETCH_ACTION_ADD_OBJECT, SKETCH_ACTION_ADD_POINT,
                       SKETCH_ACTION_ADD_POINT,  SKETCH_ACTION_ADD_OBJECT, SKETCH_ACTION_ADD_OBJECT,
                       SKETCH_ACTION_ADD_OBJECT, SKETCH_ACTION_EMPTY};
  // Two markers, one record for the shape, two for its points and three for label, icon and text
  // box make eight. The shape is recorded before its points, whose records refer to it by index.
  ASSERT_EQ(history.GetCount(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(history.GetAt(i)->GetType(), kinds[i]) << i;
  // The casts here rely on the kinds just compared: entry 2 is the first AddPoint and entry 1 the
  // AddObject of the shape. Both refer to the very objects now in the layers, not to further
  // copies.
  auto* pAdd = static_cast<CZELSketchActionAddPoint*>(history.GetAt(2));
  EXPECT_EQ(pAdd->m_nShapeIndex, 1);
  EXPECT_EQ(pAdd->m_pPoint, pNew->GetPointAt(0));
  EXPECT_EQ(pAdd->m_nLineArrow, SKETCH_ARROW_END);
  EXPECT_EQ(static_cast<CZELSketchActionAddObject*>(history.GetAt(1))->m_pObject, pNew);
}

}  // namespace
