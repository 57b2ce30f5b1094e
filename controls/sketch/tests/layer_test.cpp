// Sketch layers: numbering, duplicates, removal with and without deletion.
#include <gtest/gtest.h>

#include <vector>

#include "controls/sketch/ZELSketchLayer.h"
#include "controls/sketch/ZELSketchPoint.h"

namespace {

// A point that counts its destruction.
struct CountedPoint : CZELSketchPoint {
  explicit CountedPoint(int* pDeleted) : m_pDeleted(pDeleted) {}
  ~CountedPoint() override { ++*m_pDeleted; }
  int* m_pDeleted;
};

void ExpectNumbered(const CZELSketchLayer<CZELSketchPoint>& layer,
                    const std::vector<CZELSketchPoint*>& order) {
  ASSERT_EQ(layer.GetCount(), static_cast<int>(order.size()));
  for (int i = 0; i < layer.GetCount(); ++i) {
    EXPECT_EQ(layer.GetAt(i), order[i]) << i;
    EXPECT_EQ(order[i]->GetLayerIndex(), i) << i;
    EXPECT_EQ(layer.Find(order[i]), i) << i;
  }
}

TEST(SketchLayer, NumbersThroughEveryChange) {
  CZELSketchLayer<CZELSketchPoint> layer;
  auto* a = new CZELSketchPoint;
  auto* b = new CZELSketchPoint;
  auto* c = new CZELSketchPoint;
  auto* n = new CZELSketchPoint;
  EXPECT_EQ(layer.Add(a), 0);
  EXPECT_EQ(layer.Add(b), 1);
  ExpectNumbered(layer, {a, b});
  layer.InsertAt(0, n);
  ExpectNumbered(layer, {n, a, b});
  layer.InsertAt(3, c);
  ExpectNumbered(layer, {n, a, b, c});
  ASSERT_TRUE(layer.RemoveAt(0, FALSE));
  EXPECT_EQ(n->GetLayerIndex(), -1);
  ExpectNumbered(layer, {a, b, c});
  ASSERT_TRUE(layer.RemoveLast());
  EXPECT_EQ(c->GetLayerIndex(), -1);
  ExpectNumbered(layer, {a, b});
  // Removed without deletion: they belong to the test.
  delete n;
  delete c;
}

TEST(SketchLayer, RefusesWhatItHoldsAndBadPositions) {
  CZELSketchLayer<CZELSketchPoint> layer;
  auto* a = new CZELSketchPoint;
  auto* b = new CZELSketchPoint;
  EXPECT_EQ(layer.Add(a), 0);
  EXPECT_EQ(layer.Add(b), 1);
  EXPECT_EQ(layer.Add(a), -1);
  EXPECT_EQ(layer.Add(b), -1);
  EXPECT_EQ(layer.Add(nullptr), -1);
  layer.InsertAt(0, b);
  layer.InsertAt(1, nullptr);
  auto* c = new CZELSketchPoint;
  layer.InsertAt(3, c);  // past the end
  layer.InsertAt(-1, c);
  ExpectNumbered(layer, {a, b});
  EXPECT_EQ(layer.GetAt(-1), nullptr);
  EXPECT_EQ(layer.GetAt(2), nullptr);
  EXPECT_FALSE(layer.RemoveAt(2, TRUE));
  EXPECT_FALSE(layer.RemoveAt(-1, TRUE));
  ExpectNumbered(layer, {a, b});
  delete c;
}

// The duplicate test looks at the object's index, not a search: an object
// whose index names a position in another layer is still new here, and one
// removed and added back is accepted.
TEST(SketchLayer, DuplicateTestByIndexGivesTheSearchsAnswers) {
  CZELSketchLayer<CZELSketchPoint> first, second;
  auto* a = new CZELSketchPoint;
  auto* b = new CZELSketchPoint;
  auto* x = new CZELSketchPoint;
  second.Add(x);
  first.Add(a);
  first.Add(b);
  ASSERT_EQ(b->GetLayerIndex(), 1);
  // x holds index 0 of the second layer; the first layer holds a there.
  EXPECT_EQ(first.Add(x), 2);
  EXPECT_EQ(first.Find(x), 2);
  ASSERT_TRUE(first.RemoveAt(2, FALSE));
  EXPECT_EQ(first.Add(x), 2);
  ASSERT_TRUE(first.RemoveAt(2, FALSE));
  EXPECT_EQ(second.Find(x), 0);
  // Many objects: each is added once, a second round is refused.
  CZELSketchLayer<CZELSketchPoint> big;
  std::vector<CZELSketchPoint*> points;
  for (int i = 0; i < 2000; ++i) {
    points.push_back(new CZELSketchPoint(static_cast<float>(i), 0));
    ASSERT_EQ(big.Add(points.back()), i);
  }
  for (CZELSketchPoint* p : points) ASSERT_EQ(big.Add(p), -1);
  EXPECT_EQ(big.GetCount(), 2000);
}

TEST(SketchLayer, DeletesWhatItOwns) {
  int deleted = 0;
  {
    CZELSketchLayer<CZELSketchPoint> layer;
    for (int i = 0; i < 4; ++i) layer.Add(new CountedPoint(&deleted));
    ASSERT_TRUE(layer.RemoveAt(1, TRUE));
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(layer.GetCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(layer.GetAt(i)->GetLayerIndex(), i);
    CZELSketchPoint* last = layer.GetAt(2);
    ASSERT_TRUE(layer.RemoveLast());
    EXPECT_EQ(deleted, 1);
    delete last;
    EXPECT_EQ(deleted, 2);
    layer.DeleteAll();
    EXPECT_EQ(deleted, 4);
    EXPECT_EQ(layer.GetCount(), 0);
    EXPECT_FALSE(layer.RemoveLast());
    layer.Add(new CountedPoint(&deleted));
  }
  EXPECT_EQ(deleted, 5);
}

}  // namespace
