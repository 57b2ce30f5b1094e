// The set of items by address that the removal of many items uses.
#include <gtest/gtest.h>

#include <cstdint>

#include "controls/tree/ZELTreeItemSet.h"

namespace {

// Fake items 8 bytes apart, as the heap places small blocks: the set never
// looks at them.
const CZELTreeItem* ItemAt(uintptr_t n) {
  return reinterpret_cast<const CZELTreeItem*>(0x100000 + 8 * n);
}

TEST(TreeItemSet, InsertsEachItemOnceAndNeverNull) {
  CZELTreeItemSet set;
  EXPECT_FALSE(set.Contains(ItemAt(1)));
  EXPECT_FALSE(set.Contains(nullptr));
  EXPECT_TRUE(set.Insert(ItemAt(1)));
  EXPECT_FALSE(set.Insert(ItemAt(1)));
  EXPECT_FALSE(set.Insert(nullptr));
  EXPECT_FALSE(set.Contains(nullptr));
  EXPECT_TRUE(set.Contains(ItemAt(1)));
  EXPECT_FALSE(set.Contains(ItemAt(2)));
  EXPECT_EQ(set.GetCount(), 1u);
}

TEST(TreeItemSet, HoldsManyItemsThroughGrowth) {
  // Every second address of a long run, reserved for none, for a few and
  // for all of them.
  for (const size_t reserved : {size_t{0}, size_t{100}, size_t{30000}}) {
    SCOPED_TRACE(reserved);
    CZELTreeItemSet set(reserved);
    for (uintptr_t n = 0; n < 60000; n += 2) ASSERT_TRUE(set.Insert(ItemAt(n))) << n;
    for (uintptr_t n = 0; n < 60000; n += 2) ASSERT_FALSE(set.Insert(ItemAt(n))) << n;
    EXPECT_EQ(set.GetCount(), 30000u);
    for (uintptr_t n = 0; n < 60002; ++n)
      ASSERT_EQ(set.Contains(ItemAt(n)), n % 2 == 0 && n < 60000) << n;
  }
}

}  // namespace
