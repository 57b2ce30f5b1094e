// The freed-block list: blocks come back to the thread that owns the list,
// up to its bound, and only for the class's own size.
#include <gtest/gtest.h>

#include <windows.h>

#include <thread>
#include <vector>

#include "xtp/common/XTPRecycledBlocks.h"

namespace {

constexpr size_t kSize = 48;

TEST(RecycledBlocks, TheOwnerGetsFreedBlocksBackUpToTheBound) {
  CXTPRecycledBlocks blocks(3);
  std::vector<void*> made;
  for (int i = 0; i < 4; ++i) made.push_back(blocks.Allocate(kSize, kSize));
  // The first free makes this thread the owner; the fourth block is past
  // the bound and goes back to the heap.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(blocks.Keep(made[i])) << i;
  EXPECT_FALSE(blocks.Keep(made[3]));
  ::operator delete(made[3]);
  // Last kept, first given.
  EXPECT_EQ(blocks.Allocate(kSize, kSize), made[2]);
  EXPECT_EQ(blocks.Take(), made[1]);
  EXPECT_EQ(blocks.Take(), made[0]);
  EXPECT_EQ(blocks.Take(), nullptr);
  for (int i = 0; i < 3; ++i) blocks.Free(made[i], kSize, kSize);
}

TEST(RecycledBlocks, AnotherSizeNeverTakesOrKeepsABlock) {
  CXTPRecycledBlocks blocks(4);
  void* p = blocks.Allocate(kSize, kSize);
  blocks.Free(p, kSize, kSize);
  // A subclass's larger object is made and freed on the heap.
  void* pLarger = blocks.Allocate(kSize + 8, kSize);
  EXPECT_NE(pLarger, p);
  blocks.Free(pLarger, kSize + 8, kSize);
  EXPECT_EQ(blocks.Take(), p);
  EXPECT_EQ(blocks.Take(), nullptr);
  ::operator delete(p);
}

TEST(RecycledBlocks, OtherThreadsUseTheHeap) {
  CXTPRecycledBlocks blocks(4);
  void* pOwn = blocks.Allocate(kSize, kSize);
  ASSERT_TRUE(blocks.Keep(pOwn));
  void* pTaken = pOwn;
  bool bKept = true;
  std::thread other([&] {
    pTaken = blocks.Take();
    void* p = blocks.Allocate(kSize, kSize);
    bKept = blocks.Keep(p);
    if (!bKept) ::operator delete(p);
  });
  other.join();
  EXPECT_EQ(pTaken, nullptr);
  EXPECT_FALSE(bKept);
  // The owner's block is still there.
  EXPECT_EQ(blocks.Take(), pOwn);
  ::operator delete(pOwn);
}

}  // namespace
