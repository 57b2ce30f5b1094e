// Where markup objects and their values live: the object pool (blocks kept
// by size and handed out again, from any thread) and the property store
// (only filled slots kept, in index order).
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <random>
#include <vector>

#include "xtp/markup/XTPMarkupObjectPool.h"
#include "xtp/markup/XTPMarkupProperties.h"
#include "xtp/markup/XTPMarkupUIElement.h"
#include "xtp/markup/tests/MarkupBuildTesting.h"

namespace {

// Fills a block with a pattern of its own, so that blocks that overlap or
// are too small for their size show.
void FillBlock(void* p, size_t nSize, unsigned nSeed) {
  BYTE* pBytes = static_cast<BYTE*>(p);
  for (size_t i = 0; i < nSize; ++i) pBytes[i] = static_cast<BYTE>(nSeed * 31 + i);
}

bool BlockIntact(const void* p, size_t nSize, unsigned nSeed) {
  const BYTE* pBytes = static_cast<const BYTE*>(p);
  for (size_t i = 0; i < nSize; ++i)
    if (pBytes[i] != static_cast<BYTE>(nSeed * 31 + i)) return false;
  return true;
}

TEST(MarkupObjectPool, BlocksOfEverySizeHoldTheirBytesWhenHandedOutAgain) {
  struct Block {
    void* p;
    size_t nSize;
  };
  std::mt19937 random(7);
  std::vector<Block> blocks;
  // Every size of the pooled range and some beyond it, three of each.
  for (int nRound = 0; nRound < 3; ++nRound)
    for (size_t nSize = 1; nSize <= CXTPMarkupObjectPool::kMaxPooledSize + 40; ++nSize)
      blocks.push_back({CXTPMarkupObjectPool::Allocate(nSize), nSize});
  std::shuffle(blocks.begin(), blocks.end(), random);
  for (Block& block : blocks) CXTPMarkupObjectPool::Free(block.p, block.nSize);

  // Freed in a mixed order, asked for again in another.
  std::shuffle(blocks.begin(), blocks.end(), random);
  for (Block& block : blocks) block.p = CXTPMarkupObjectPool::Allocate(block.nSize);
  for (size_t i = 0; i < blocks.size(); ++i) FillBlock(blocks[i].p, blocks[i].nSize, static_cast<unsigned>(i));
  for (size_t i = 0; i < blocks.size(); ++i)
    EXPECT_TRUE(BlockIntact(blocks[i].p, blocks[i].nSize, static_cast<unsigned>(i)))
        << "block " << i << " of " << blocks[i].nSize << " bytes";
  for (Block& block : blocks) CXTPMarkupObjectPool::Free(block.p, block.nSize);
}

TEST(MarkupObjectPool, ReleasingMoreThanThePoolKeepsLeavesBlocksSound) {
  // Past what the pool keeps, what it kept goes back to the heap.
  const size_t nSize = 200;
  const size_t nCount = CXTPMarkupObjectPool::kMaxKeptBytes / nSize * 5 / 4;
  std::vector<void*> blocks;
  for (int nRound = 0; nRound < 2; ++nRound) {
    for (size_t i = 0; i < nCount; ++i) blocks.push_back(CXTPMarkupObjectPool::Allocate(nSize));
    for (size_t i = 0; i < nCount; ++i) FillBlock(blocks[i], nSize, static_cast<unsigned>(i));
    for (size_t i = 0; i < nCount; ++i)
      ASSERT_TRUE(BlockIntact(blocks[i], nSize, static_cast<unsigned>(i))) << "block " << i;
    for (void* p : blocks) CXTPMarkupObjectPool::Free(p, nSize);
    blocks.clear();
  }
}

TEST(MarkupObjectPool, AFreedBlockServesTheNextRequestOfItsSize) {
  void* p = CXTPMarkupObjectPool::Allocate(44);
  CXTPMarkupObjectPool::Free(p, 44);
  // 41 to 48 bytes share a size class.
  void* q = CXTPMarkupObjectPool::Allocate(47);
  EXPECT_EQ(p, q);
  CXTPMarkupObjectPool::Free(q, 47);
}

const wchar_t kThreadDocument[] =
    L"<StackPanel><TextBlock TextWrapping='Wrap'>a <Bold>b</Bold> <Italic>c</Italic></TextBlock>"
    L"<Border Width='3' Background='Red'/><TextBlock Text='a longer text than fits inline'/></StackPanel>";

DWORD WINAPI BuildDocumentsOnThread(LPVOID pCount) {
  // No exception may leave a thread: a failure is a count short.
  try {
    CXTPMarkupBuilder builder(nullptr);
    for (int i = 0; i < 300; ++i) {
      CXTPMarkupUIElement* pRoot = MarkupBuildText(builder, kThreadDocument);
      if (!pRoot) continue;
      pRoot->Release();
      InterlockedIncrement(static_cast<volatile LONG*>(pCount));
    }
  } catch (...) {
  }
  return 0;
}

TEST(MarkupObjectPool, TreesBuiltAndReleasedOnSeveralThreadsAtOnceLeaveNothing) {
  volatile LONG nBuilt = 0;
  // This thread uses the pool first (the lists without a lock), the
  // others share theirs; blocks freed on one thread serve another. The
  // first round also makes the shared values the document uses, which
  // stay.
  BuildDocumentsOnThread(const_cast<LONG*>(&nBuilt));
  const LONG nLiveBefore = CXTPMarkupObject::GetLiveObjectCount();
  HANDLE arrThreads[4];
  for (HANDLE& hThread : arrThreads) {
    hThread = CreateThread(nullptr, 0, BuildDocumentsOnThread, const_cast<LONG*>(&nBuilt), 0, nullptr);
    ASSERT_NE(hThread, nullptr);
  }
  BuildDocumentsOnThread(const_cast<LONG*>(&nBuilt));
  EXPECT_EQ(WaitForMultipleObjects(4, arrThreads, TRUE, 60000), WAIT_OBJECT_0);
  for (HANDLE hThread : arrThreads) CloseHandle(hThread);
  EXPECT_EQ(nBuilt, 6 * 300);
  EXPECT_EQ(CXTPMarkupObject::GetLiveObjectCount(), nLiveBefore);
}

// Tells when it is destroyed.
class CDestroyRecorder : public CXTPMarkupObject {
 public:
  CDestroyRecorder(int nId, std::vector<int>* pDestroyed) : m_nId(nId), m_pDestroyed(pDestroyed) {}
  ~CDestroyRecorder() override { m_pDestroyed->push_back(m_nId); }

 private:
  int m_nId;
  std::vector<int>* m_pDestroyed;
};

TEST(MarkupPropertyStore, AnswersLikeASlotForEveryProperty) {
  CXTPMarkupObject* pOwner = new CXTPMarkupObject();
  CXTPMarkupProperties* pStore = new CXTPMarkupProperties(pOwner);
  const int nCount = pStore->GetCount();
  ASSERT_GT(nCount, 20);
  std::map<int, CXTPMarkupObject*> expected;
  std::map<CXTPMarkupObject*, int> ids;
  std::mt19937 random(11);
  std::vector<int> destroyed;
  for (int nStep = 0; nStep < 400; ++nStep) {
    // Mostly a few indexes, as objects have; sometimes the ends and beyond.
    int nIndex = static_cast<int>(random() % 12) * 5;
    if (nStep % 17 == 0) nIndex = nCount - 1;
    if (nStep % 41 == 0) nIndex = nCount;
    if (nStep % 43 == 0) nIndex = -1;
    CXTPMarkupObject* pOld = pStore->Get(nIndex);
    if (pOld) pOld->AddRef();
    CXTPMarkupObject* pValue = nullptr;
    if (nStep % 29 == 0 && pOld) {
      // The value it holds, once more.
      pValue = pOld;
      pValue->AddRef();
    } else if (random() % 4 != 0) {
      pValue = new CDestroyRecorder(nStep, &destroyed);
      ids[pValue] = nStep;
    }
    pStore->Set(nIndex, pValue);
    if (nIndex >= 0 && nIndex < nCount) {
      if (pValue)
        expected[nIndex] = pValue;
      else
        expected.erase(nIndex);
      if (pOld && pOld != pValue) {
        EXPECT_EQ(pOld->GetLogicalParent(), nullptr) << "replaced at " << nIndex;
      }
    }
    if (pOld) pOld->Release();
    for (int i = -1; i <= nCount; ++i) {
      auto it = expected.find(i);
      CXTPMarkupObject* pWant = it == expected.end() ? nullptr : it->second;
      ASSERT_EQ(pStore->Get(i), pWant) << "index " << i << " after step " << nStep;
      if (pWant) {
        ASSERT_EQ(pWant->GetLogicalParent(), pOwner);
      }
    }
  }

  // The values go by index, as a slot for every property would give them up.
  std::vector<int> wantOrder;
  for (const auto& entry : expected) wantOrder.push_back(ids[entry.second]);
  destroyed.clear();
  pStore->Release();
  EXPECT_EQ(destroyed, wantOrder);
  pOwner->Release();
}

}  // namespace
