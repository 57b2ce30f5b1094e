// The counted holder and the counted-pointer collection: who holds which
// reference after every operation, and that each object dies exactly once.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarPtrCollectionT.h"
#include "xtp/common/XTPSmartPtrInternalT.h"

namespace {

// Counts its destructions; a second destruction of one object shows as a
// count above the number of objects made.
class CCounted : public CCmdTarget {
 public:
  explicit CCounted(int* pnDestroyed) : m_pnDestroyed(pnDestroyed) {}
  ~CCounted() override { ++*m_pnDestroyed; }
  int* m_pnDestroyed;
};

using CCountedPtr = CXTPSmartPtrInternalT<CCounted>;
using CCountedCollection = CXTPCalendarPtrCollectionT<CCounted>;

bool ThrowsInvalidArg(const std::function<void()>& f) {
  try {
    f();
  } catch (CInvalidArgException* e) {
    e->Delete();
    return true;
  }
  return false;
}

TEST(SmartPtr, TakesOverOrSharesAndReleasesOnce) {
  int nDestroyed = 0;
  auto* pObject = new CCounted(&nDestroyed);
  {
    CCountedPtr ptrTaken(pObject);  // takes the creation reference
    EXPECT_EQ(pObject->m_dwRef, 1);
    {
      CCountedPtr ptrShared(pObject, TRUE);
      EXPECT_EQ(pObject->m_dwRef, 2);
      CCountedPtr ptrCopy(ptrShared);
      EXPECT_EQ(pObject->m_dwRef, 3);
      CCountedPtr ptrAssigned;
      ptrAssigned = pObject;  // assigning a pointer adds a reference
      EXPECT_EQ(pObject->m_dwRef, 4);
      ptrAssigned = ptrAssigned;  // itself: kept alive, no change
      EXPECT_EQ(pObject->m_dwRef, 4);
      EXPECT_EQ(ptrAssigned.GetInterfacePtr(), pObject);
      EXPECT_EQ(pObject->m_dwRef, 4);  // reading adds none
    }
    EXPECT_EQ(pObject->m_dwRef, 1);
    EXPECT_EQ(nDestroyed, 0);
  }
  EXPECT_EQ(nDestroyed, 1);

  auto* pFirst = new CCounted(&nDestroyed);
  auto* pSecond = new CCounted(&nDestroyed);
  CCountedPtr ptr(pFirst);
  ptr = pSecond;  // the first loses its last reference
  EXPECT_EQ(nDestroyed, 2);
  EXPECT_EQ(pSecond->m_dwRef, 2);
  pSecond->InternalRelease();
}

// One row per operation: what the collection and the caller hold after it.
struct RefCase {
  const char* name;
  // Runs the operation on a collection already holding one other object in
  // slot 0; pObject is new (count 1, the caller's).
  std::function<void(CCountedCollection&, CCounted*)> op;
  int nRefAfter;     // the object's count after the operation
  int nCount;        // the collection's count after it
  int nSlot;         // where the object sits, -1 nowhere
  bool bCallerKeeps; // the caller still owns its reference
  bool bThrows;
};

const RefCase kRefCases[] = {
    {"AddTakesOver", [](CCountedCollection& c, CCounted* p) { c.Add(p); }, 1, 2, 1, false, false},
    {"AddFlagFalseTakesOver", [](CCountedCollection& c, CCounted* p) { c.Add(p, FALSE); }, 1, 2, 1,
     false, false},
    {"AddFlagTrueShares", [](CCountedCollection& c, CCounted* p) { c.Add(p, TRUE); }, 2, 2, 1, true,
     false},
    {"SetAtTakesOver", [](CCountedCollection& c, CCounted* p) { c.SetAt(0, p); }, 1, 1, 0, false,
     false},
    {"SetAtBadIndexReleases", [](CCountedCollection& c, CCounted* p) { c.SetAt(1, p); }, 0, 1, -1,
     false, true},
    {"InsertAtFrontTakesOver", [](CCountedCollection& c, CCounted* p) { c.InsertAt(0, p); }, 1, 2,
     0, false, false},
    {"InsertAtPastEndPadsWithNulls", [](CCountedCollection& c, CCounted* p) { c.InsertAt(5, p); },
     1, 6, 5, false, false},
    {"InsertAtNegativeReleases", [](CCountedCollection& c, CCounted* p) { c.InsertAt(-1, p); }, 0,
     1, -1, false, true},
};

class CollectionRefs : public ::testing::TestWithParam<RefCase> {};

TEST_P(CollectionRefs, ReferenceAfterOperation) {
  const RefCase& rc = GetParam();
  int nDestroyed = 0;
  auto* pOther = new CCounted(&nDestroyed);
  auto* pObject = new CCounted(&nDestroyed);
  auto* pCollection = new CCountedCollection();
  pCollection->Add(pOther);

  const bool bThrew = ThrowsInvalidArg([&] { rc.op(*pCollection, pObject); });
  EXPECT_EQ(bThrew, rc.bThrows);
  EXPECT_EQ(pCollection->GetCount(), rc.nCount);
  if (rc.nRefAfter == 0) {
    EXPECT_EQ(nDestroyed, 1) << "the passed reference is released";
  } else {
    EXPECT_EQ(pObject->m_dwRef, rc.nRefAfter);
    EXPECT_EQ(pCollection->Find(pObject), rc.nSlot);
  }
  for (int i = 0; i < pCollection->GetCount(); ++i) {
    if (i != rc.nSlot && i != pCollection->Find(pOther)) {
      EXPECT_EQ(pCollection->GetAt(i), nullptr) << "slot " << i;
    }
  }
  const int nMade = 2;
  const int nAlive = nMade - nDestroyed;
  if (rc.bCallerKeeps) pObject->InternalRelease();
  pCollection->InternalRelease();
  EXPECT_EQ(nDestroyed, nMade) << "every object freed once (" << nAlive << " were alive)";
}

INSTANTIATE_TEST_SUITE_P(Operations, CollectionRefs, ::testing::ValuesIn(kRefCases),
                         [](const ::testing::TestParamInfo<RefCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(Collection, GetAtRemoveAndFindWithDuplicates) {
  int nDestroyed = 0;
  auto* pObject = new CCounted(&nDestroyed);
  CCountedCollection* pCollection = new CCountedCollection();
  pCollection->Add(nullptr);
  pCollection->Add(pObject);
  pCollection->Add(pObject, TRUE);  // the same object in a second slot
  EXPECT_EQ(pObject->m_dwRef, 2);
  EXPECT_EQ(pCollection->Find(pObject), 1) << "the lower index";

  CCounted* pGot = pCollection->GetAt(2, TRUE);
  EXPECT_EQ(pGot, pObject);
  EXPECT_EQ(pObject->m_dwRef, 3);
  pGot->InternalRelease();
  EXPECT_EQ(pCollection->GetAt(2), pObject);
  EXPECT_EQ(pObject->m_dwRef, 2);

  for (int nBad : {-1, 3}) {
    EXPECT_TRUE(ThrowsInvalidArg([&] { pCollection->GetAt(nBad); })) << nBad;
    EXPECT_TRUE(ThrowsInvalidArg([&] { pCollection->GetAt(nBad, TRUE); })) << nBad;
    EXPECT_TRUE(ThrowsInvalidArg([&] { pCollection->RemoveAt(nBad); })) << nBad;
  }
  EXPECT_EQ(pObject->m_dwRef, 2);

  pCollection->Remove(pObject);  // only the first slot holding it
  EXPECT_EQ(pCollection->GetCount(), 2);
  EXPECT_EQ(pCollection->Find(pObject), 1);
  EXPECT_EQ(pObject->m_dwRef, 1);

  int nOtherDestroyed = 0;
  auto* pAbsent = new CCounted(&nOtherDestroyed);
  pCollection->Remove(pAbsent);
  EXPECT_EQ(pCollection->GetCount(), 2);
  pAbsent->InternalRelease();

  CCountedCollection empty;
  EXPECT_EQ(empty.Find(pObject), -1);

  pCollection->RemoveAt(0);  // the null slot
  EXPECT_EQ(pCollection->GetAt(0), pObject);
  pCollection->RemoveAll();
  EXPECT_EQ(pCollection->GetCount(), 0);
  EXPECT_EQ(nDestroyed, 1);
  pCollection->InternalRelease();
}

TEST(Collection, SetSizeGrowsWithNullsAndShrinkReleases) {
  int nDestroyed = 0;
  CCountedCollection collection;
  collection.Add(new CCounted(&nDestroyed));
  collection.Add(new CCounted(&nDestroyed));
  collection.SetSize(4);
  EXPECT_EQ(collection.GetCount(), 4);
  EXPECT_EQ(collection.GetAt(3), nullptr);
  collection.SetSize(1);
  EXPECT_EQ(nDestroyed, 1);
  collection.SetSize(0);
  EXPECT_EQ(nDestroyed, 2);
  EXPECT_EQ(collection.GetCount(), 0);
}

TEST(Collection, AppendSharesAndSelfAppendDoublesOnce) {
  int nDestroyed = 0;
  auto* pFirst = new CCountedCollection();
  auto* pSecond = new CCountedCollection();
  pFirst->Add(new CCounted(&nDestroyed));
  pFirst->Add(nullptr);
  pFirst->Add(new CCounted(&nDestroyed));

  pSecond->Append(pFirst);
  pSecond->Append(nullptr);
  ASSERT_EQ(pSecond->GetCount(), 3);
  EXPECT_EQ(pSecond->GetAt(1), nullptr);
  EXPECT_EQ(pFirst->GetAt(0)->m_dwRef, 2);

  pFirst->Append(pFirst);  // the count is read once
  ASSERT_EQ(pFirst->GetCount(), 6);
  EXPECT_EQ(pFirst->GetAt(3), pFirst->GetAt(0));
  EXPECT_EQ(pFirst->GetAt(0)->m_dwRef, 3);

  pFirst->InternalRelease();
  EXPECT_EQ(nDestroyed, 0) << "alive in the other collection";
  EXPECT_EQ(pSecond->GetAt(2)->m_dwRef, 1);
  pSecond->InternalRelease();
  EXPECT_EQ(nDestroyed, 2);
}

// A collection of many objects that is destroyed frees each exactly once,
// whatever shifting and growing it went through.
TEST(Collection, ManyOperationsFreeEachObjectOnce) {
  int nDestroyed = 0;
  int nMade = 0;
  auto* pCollection = new CCountedCollection();
  for (int i = 0; i < 200; ++i) {
    ++nMade;
    auto* p = new CCounted(&nDestroyed);
    switch (i % 4) {
      case 0: pCollection->Add(p); break;
      case 1: pCollection->InsertAt(i / 3, p); break;
      case 2: pCollection->Add(p, TRUE); p->InternalRelease(); break;
      default: pCollection->InsertAt(pCollection->GetCount() + 2, p); break;
    }
    if (i % 7 == 6) pCollection->RemoveAt(0);
  }
  const int nRemoved = nDestroyed;
  EXPECT_GT(nRemoved, 0);
  pCollection->InternalRelease();
  EXPECT_EQ(nDestroyed, nMade);
}

}  // namespace
