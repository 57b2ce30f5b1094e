// The storage under the drawing objects: arrays that take a known run of
// additions in one block.
#include <gtest/gtest.h>

#include "controls/sketch/ZELSketchLayer.h"

namespace {

// Reserved room takes the run of additions without moving the storage, in
// an empty array and in one that holds elements already.
TEST(SketchReserve, KnownRunsTakeOneBlock) {
  for (int nHeld : {0, 3, 1500}) {
    CArray<int, int> arr;
    for (int i = 0; i < nHeld; ++i) arr.Add(i);
    SketchReserve(arr, 5000);
    ASSERT_EQ(arr.GetSize(), nHeld);
    arr.Add(-1);
    const int* pData = arr.GetData();
    for (int i = 1; i < 5000; ++i) arr.Add(i);
    EXPECT_EQ(arr.GetData(), pData) << nHeld << " held";
    ASSERT_EQ(arr.GetSize(), nHeld + 5000);
    for (int i = 0; i < nHeld; ++i) ASSERT_EQ(arr[i], i);
    EXPECT_EQ(arr[nHeld], -1);
  }
  CArray<int, int> none;
  SketchReserve(none, 0);
  SketchReserve(none, -4);
  EXPECT_EQ(none.GetSize(), 0);
  EXPECT_EQ(none.GetData(), nullptr);
}

}  // namespace
