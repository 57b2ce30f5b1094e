// The counted holder: copies add a reference, moves hand the one held over.
#include <gtest/gtest.h>

#include <windows.h>

#include <utility>

#include "xtp/common/XTPSmartPtrInternalT.h"

namespace {

// Runs of Counted's destructor so far; it outlives a test, so SetUp has to zero it before each
// one.
int g_nDestroyed = 0;

class Counted : public CCmdTarget {
 public:
  ~Counted() override { ++g_nDestroyed; }
  // Reads CCmdTarget's own count without touching it. The count starts at 1 on construction, and a
  // holder built from a raw pointer takes that reference over, so one copy gives 2.
  long Refs() const { return m_dwRef; }
};

using CountedPtr = CXTPSmartPtrInternalT<Counted>;

class SmartPtr : public ::testing::Test {
 protected:
  void SetUp() override { g_nDestroyed = 0; }
};

TEST_F(SmartPtr, CopyAddsAReferenceAndMoveHandsItOver) {
  CountedPtr ptrA(new Counted());
  Counted* p = ptrA;
  {
    CountedPtr ptrCopy(ptrA);
    EXPECT_EQ(p->Refs(), 2);
  }
  EXPECT_EQ(p->Refs(), 1);

  CountedPtr ptrMoved(std::move(ptrA));
  EXPECT_EQ(ptrMoved.GetInterfacePtr(), p);
  EXPECT_EQ(ptrA.GetInterfacePtr(), nullptr);
  EXPECT_EQ(p->Refs(), 1);

  CountedPtr ptrTarget;
  ptrTarget = std::move(ptrMoved);
  EXPECT_EQ(ptrTarget.GetInterfacePtr(), p);
  EXPECT_EQ(ptrMoved.GetInterfacePtr(), nullptr);
  EXPECT_EQ(p->Refs(), 1);
  EXPECT_EQ(g_nDestroyed, 0);

  // Assigning an empty holder drops the last reference, so the object dies here and not at the end
  // of the scope.
  ptrTarget = CountedPtr();
  EXPECT_EQ(g_nDestroyed, 1) << "the moved reference was the only one";
}

TEST_F(SmartPtr, MoveAssignmentReleasesWhatItHeld) {
  CountedPtr ptrOld(new Counted());
  CountedPtr ptrNew(new Counted());
  Counted* pNew = ptrNew;
  // The first object's count falls from 1 to 0 and it is destroyed, while the second keeps its
  // single reference.
  ptrOld = std::move(ptrNew);
  EXPECT_EQ(g_nDestroyed, 1);
  EXPECT_EQ(ptrOld.GetInterfacePtr(), pNew);
  EXPECT_EQ(pNew->Refs(), 1);

  // Moving a holder into itself keeps its object.
  CountedPtr& rSelf = ptrOld;
  ptrOld = std::move(rSelf);
  EXPECT_EQ(ptrOld.GetInterfacePtr(), pNew);
  EXPECT_EQ(pNew->Refs(), 1);
  EXPECT_EQ(g_nDestroyed, 1);
}

}  // namespace
