// Records and record collections: ownership and index upkeep, virtual mode,
// child trees with their references, bookmark and text search.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "mfc/core/Exceptions.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRecords.h"

namespace {

// A record that holds one text item per caption.
CXTPReportRecord* MakeRecord(std::vector<const wchar_t*> captions = {}) {
  auto* pRecord = new CXTPReportRecord();
  for (const wchar_t* caption : captions) pRecord->AddItem(new CXTPReportRecordItemText(caption));
  return pRecord;
}

// Five records in an owning collection, each with one extra reference held
// by the test so that released records can still be inspected.
class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_nLiveBefore = CXTPReportDataAllocator::GetLiveCount();
    m_pRecords = new CXTPReportRecords();
    for (int i = 0; i < 5; i++) {
      m_records[i] = m_pRecords->Add(MakeRecord());
      m_records[i]->InternalAddRef();
    }
  }
  void TearDown() override {
    m_pRecords->InternalRelease();
    for (CXTPReportRecord* pRecord : m_records) pRecord->InternalRelease();
    // Everything made here went back to the allocator.
    EXPECT_EQ(m_nLiveBefore, CXTPReportDataAllocator::GetLiveCount());
  }
  std::vector<int> Order() const {
    std::vector<int> order;
    for (int i = 0; i < m_pRecords->GetCount(); i++) {
      for (int j = 0; j < 5; j++)
        if (m_pRecords->GetAt(i) == m_records[j]) order.push_back(j);
      EXPECT_EQ(i, m_pRecords->GetAt(i)->GetIndex());
    }
    return order;
  }

  LONG m_nLiveBefore = 0;
  CXTPReportRecords* m_pRecords = nullptr;
  CXTPReportRecord* m_records[5] = {};
};

TEST(RecordTest, NewRecordHasTheDefaults) {
  CXTPReportRecord* pRecord = MakeRecord();
  EXPECT_EQ(0, pRecord->GetItemCount());
  EXPECT_EQ(nullptr, pRecord->GetItemPreview());
  EXPECT_FALSE(pRecord->HasChildren());
  EXPECT_TRUE(pRecord->IsEditable());
  EXPECT_TRUE(pRecord->IsVisible());
  EXPECT_FALSE(pRecord->IsLocked());
  EXPECT_FALSE(pRecord->IsExpanded());
  EXPECT_FALSE(pRecord->IsSelected());
  EXPECT_EQ(-1, pRecord->GetIndex());
  EXPECT_EQ(VT_EMPTY, V_VT(&pRecord->GetBookmark()));
  EXPECT_EQ(nullptr, pRecord->GetItem(0));
  EXPECT_EQ(nullptr, pRecord->GetItem(-1));
  pRecord->InternalRelease();
}

TEST_F(RecordsTest, AddSetsIndexControlAndCollection) {
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(i, m_records[i]->GetIndex());
    EXPECT_EQ(m_pRecords, m_records[i]->GetRecords());
    EXPECT_EQ(2, m_records[i]->m_dwRef);
  }
  EXPECT_EQ(nullptr, m_pRecords->GetAt(5));
  EXPECT_EQ(nullptr, m_pRecords->GetAt(-1));
}

TEST_F(RecordsTest, RemoveReleasesAndRenumbers) {
  EXPECT_EQ(2, m_pRecords->Remove(m_records[2]));
  EXPECT_EQ(1, m_records[2]->m_dwRef);
  EXPECT_EQ((std::vector<int>{0, 1, 3, 4}), Order());
  EXPECT_EQ(-1, m_pRecords->Remove(m_records[2]));
}

TEST_F(RecordsTest, RemoveAtReleasesTheRangeAndKeepsOldIndexes) {
  m_pRecords->RemoveAt(1, 2);
  EXPECT_EQ(3, m_pRecords->GetCount());
  EXPECT_EQ(1, m_records[1]->m_dwRef);
  EXPECT_EQ(1, m_records[2]->m_dwRef);
  EXPECT_EQ(2, m_records[3]->m_dwRef);
  EXPECT_EQ(3, m_records[3]->GetIndex());  // until UpdateIndexes runs
  EXPECT_EQ(3, m_pRecords->UpdateIndexes(0));
  EXPECT_EQ(1, m_records[3]->GetIndex());
}

TEST_F(RecordsTest, BadRangesRaiseBeforeAnythingIsReleased) {
  struct Case {
    int nIndex, nCount;
  };
  for (const Case& c : {Case{-1, 1}, Case{0, -1}, Case{4, 2}, Case{6, 0}}) {
    bool bRaised = false;
    try {
      m_pRecords->RemoveAt(c.nIndex, c.nCount);
    } catch (CInvalidArgException* e) {
      e->Delete();
      bRaised = true;
    }
    EXPECT_TRUE(bRaised) << c.nIndex << "," << c.nCount;
  }
  bool bRaised = false;
  try {
    m_pRecords->InsertAt(-1, m_records[0]);
  } catch (CInvalidArgException* e) {
    e->Delete();
    bRaised = true;
  }
  EXPECT_TRUE(bRaised);
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), Order());
  for (CXTPReportRecord* pRecord : m_records) EXPECT_EQ(2, pRecord->m_dwRef);
}

TEST_F(RecordsTest, InsertAtRenumbersAndPastTheEndLeavesNulls) {
  CXTPReportRecord* pNew = MakeRecord();
  m_pRecords->InsertAt(1, pNew);
  EXPECT_EQ(1, pNew->GetIndex());
  EXPECT_EQ(5, m_records[4]->GetIndex());
  CXTPReportRecord* pFar = MakeRecord();
  m_pRecords->InsertAt(9, pFar);
  EXPECT_EQ(10, m_pRecords->GetCount());
  EXPECT_EQ(nullptr, m_pRecords->GetAt(7));
  EXPECT_EQ(9, pFar->GetIndex());
}

TEST_F(RecordsTest, SetAtReleasesTheOldRecord) {
  CXTPReportRecord* pNew = MakeRecord();
  m_pRecords->SetAt(3, pNew);
  EXPECT_EQ(1, m_records[3]->m_dwRef);
  EXPECT_EQ(3, pNew->GetIndex());
  EXPECT_EQ(m_pRecords, pNew->GetRecords());
  m_pRecords->SetAt(5, m_records[3]);  // outside: nothing
  m_pRecords->SetAt(0, nullptr);
  EXPECT_EQ(m_records[0], m_pRecords->GetAt(0));
}

TEST_F(RecordsTest, MoveTakesTheListedRecordsToThePosition) {
  struct Case {
    int nIndex;
    std::vector<int> moved;
    std::vector<int> order;
  } cases[] = {
      {0, {3, 1}, {3, 1, 0, 2, 4}},
      {5, {0, 2}, {1, 3, 4, 0, 2}},
      {2, {4}, {0, 1, 4, 2, 3}},
      {-3, {2}, {2, 0, 1, 3, 4}},
  };
  for (const Case& c : cases) {
    // Back to the original order first.
    CXTPReportRecords reset(TRUE);
    for (int i = 0; i < 5; i++) reset.Add(m_records[i]);
    m_pRecords->Move(0, &reset);
    ASSERT_EQ((std::vector<int>{0, 1, 2, 3, 4}), Order());

    CXTPReportRecords list(TRUE);
    for (int j : c.moved) list.Add(m_records[j]);
    m_pRecords->Move(c.nIndex, &list);
    EXPECT_EQ(c.order, Order()) << "move to " << c.nIndex;
    for (CXTPReportRecord* pRecord : m_records) EXPECT_EQ(2, pRecord->m_dwRef);
  }
  // An owning collection as the list does nothing.
  CXTPReportRecords owning(FALSE);
  m_pRecords->Move(0, &owning);
}

TEST_F(RecordsTest, ArrayListsNeitherOwnNorRenumber) {
  CXTPReportRecords* pList = new CXTPReportRecords(TRUE);
  pList->Add(m_records[4]);
  pList->Add(m_records[0]);
  EXPECT_EQ(4, m_records[4]->GetIndex());
  EXPECT_EQ(m_pRecords, m_records[4]->GetRecords());
  pList->RemoveAll();
  EXPECT_EQ(2, m_records[4]->m_dwRef);
  pList->InternalRelease();
}

// Collections of thousands of records grow in larger steps than small ones:
// through adds, inserts and removals that cross between the two, and a
// refill after emptying, the collection holds what a plain array holds,
// each record once, and every record goes back at the end.
TEST(RecordsGrowthTest, LargeCollectionsHoldWhatAPlainArrayHolds) {
  const LONG nLiveBefore = CXTPReportDataAllocator::GetLiveCount();
  enum Op { kAdd, kInsert, kRemoveAt, kRemove, kRemoveAll };
  struct Step {
    Op op;
    int nIndex, nCount;
  } steps[] = {
      {kAdd, 0, 10000},      {kRemoveAt, 2000, 5000}, {kAdd, 0, 6000},   {kInsert, 100, 300},
      {kRemove, 4100, 50},   {kInsert, 11000, 20},    {kRemoveAt, 0, 7000}, {kAdd, 0, 3000},
      {kRemoveAll, 0, 0},    {kAdd, 0, 5000},         {kRemoveAt, 0, 5000}, {kAdd, 0, 4500},
  };
  auto* pRecords = new CXTPReportRecords();
  // The test holds a reference of its own to every record it made.
  std::vector<CXTPReportRecord*> made, model;
  auto make = [&] {
    CXTPReportRecord* pRecord = MakeRecord();
    pRecord->InternalAddRef();
    made.push_back(pRecord);
    return pRecord;
  };
  for (const Step& s : steps) {
    switch (s.op) {
      case kAdd:
        for (int i = 0; i < s.nCount; i++) model.push_back(pRecords->Add(make()));
        break;
      case kInsert:
        for (int i = 0; i < s.nCount; i++) {
          CXTPReportRecord* pRecord = make();
          pRecords->InsertAt(s.nIndex + i, pRecord);
          model.insert(model.begin() + (s.nIndex + i), pRecord);
        }
        break;
      case kRemoveAt:
        pRecords->RemoveAt(s.nIndex, s.nCount);
        model.erase(model.begin() + s.nIndex, model.begin() + (s.nIndex + s.nCount));
        break;
      case kRemove:
        for (int i = 0; i < s.nCount; i++) {
          ASSERT_EQ(s.nIndex, pRecords->Remove(model[s.nIndex]));
          model.erase(model.begin() + s.nIndex);
        }
        break;
      case kRemoveAll:
        pRecords->RemoveAll();
        model.clear();
        break;
    }
    pRecords->UpdateIndexes(0);
    ASSERT_EQ(static_cast<int>(model.size()), pRecords->GetCount()) << "step " << (&s - steps);
    for (int i = 0; i < pRecords->GetCount(); i++) {
      ASSERT_EQ(model[i], pRecords->GetAt(i)) << "step " << (&s - steps) << ", record " << i;
      ASSERT_EQ(i, model[i]->GetIndex());
      ASSERT_EQ(pRecords, model[i]->GetRecords());
    }
    // Held by the collection and the test, or by the test alone.
    size_t nHeld = 0;
    for (CXTPReportRecord* pRecord : made) nHeld += pRecord->m_dwRef == 2 ? 1 : 0;
    ASSERT_EQ(model.size(), nHeld) << "step " << (&s - steps);
  }
  pRecords->InternalRelease();
  for (CXTPReportRecord* pRecord : made) {
    ASSERT_EQ(1, pRecord->m_dwRef);
    pRecord->InternalRelease();
  }
  EXPECT_EQ(nLiveBefore, CXTPReportDataAllocator::GetLiveCount());
}

TEST(RecordsCompareTest, CaseSensitivity) {
  CXTPReportRecords records;
  EXPECT_NE(0, records.CompareStrings(L"abc", L"ABC"));
  EXPECT_EQ(-1, records.CompareStrings(L"a", L"b"));
  EXPECT_EQ(1, records.CompareStrings(L"b", L"a"));
  records.SetCaseSensitive(FALSE);
  EXPECT_EQ(0, records.CompareStrings(L"abc", L"ABC"));
  EXPECT_LT(records.CompareStrings(L"abc", L"ABD"), 0);
}

TEST(RecordsVirtualTest, EveryPositionIsTheVirtualRecord) {
  CXTPReportRecords records;
  CXTPReportRecord* pVirtual = MakeRecord({L"v"});
  records.SetVirtualMode(pVirtual, 1000);
  EXPECT_EQ(1000, records.GetCount());
  EXPECT_EQ(pVirtual, records.GetAt(999));
  EXPECT_EQ(999, pVirtual->GetIndex());
  EXPECT_EQ(pVirtual, records.GetAt(12345));  // any index
  // Only the array is searched by Remove, even in virtual mode.
  EXPECT_EQ(-1, records.Remove(pVirtual));
  // Removing or replacing an array position releases the array's record,
  // never the shared virtual one.
  CXTPReportRecord* pHeld = records.Add(MakeRecord());
  pHeld->InternalAddRef();
  CXTPReportRecord* pOther = MakeRecord();
  pOther->InternalAddRef();
  records.SetAt(0, pOther);
  EXPECT_EQ(1, pHeld->m_dwRef);
  records.RemoveAt(0, 1);
  EXPECT_EQ(1, pOther->m_dwRef);
  EXPECT_EQ(1, pVirtual->m_dwRef);
  pHeld->InternalRelease();
  pOther->InternalRelease();
  records.SetVirtualMode(nullptr, 0);
  EXPECT_EQ(0, records.GetCount());
}

TEST(RecordChildrenTest, TreeReferencesComeBackToZero) {
  const LONG nLive = CXTPReportDataAllocator::GetLiveCount();
  {
    CXTPReportRecords* pTop = new CXTPReportRecords();
    pTop->SetCaseSensitive(FALSE);
    CXTPReportRecord* pParent = pTop->Add(MakeRecord({L"parent"}));
    CXTPReportRecords* pChildren = pParent->GetChilds();
    EXPECT_FALSE(pParent->HasChildren());  // exists but empty
    EXPECT_EQ(pParent, pChildren->GetOwnerRecord());
    EXPECT_FALSE(pChildren->IsCaseSensitive());  // copied from the parent's collection
    CXTPReportRecord* pChild = pChildren->Add(MakeRecord({L"child"}));
    CXTPReportRecord* pGrandChild = pChild->GetChilds()->Add(MakeRecord());
    EXPECT_TRUE(pParent->HasChildren());

    pParent->TreeAddRef();
    EXPECT_EQ(2, pParent->m_dwRef);
    EXPECT_EQ(2, pChild->m_dwRef);
    EXPECT_EQ(2, pGrandChild->m_dwRef);
    pParent->TreeRelease();
    EXPECT_EQ(1, pGrandChild->m_dwRef);

    // A holder keeps the subtree alive while the collection lets go of it.
    pParent->TreeAddRef();
    EXPECT_EQ(0, pTop->Remove(pParent));
    EXPECT_EQ(1, pParent->m_dwRef);
    pParent->TreeRelease();
    pTop->InternalRelease();
  }
  EXPECT_EQ(nLive, CXTPReportDataAllocator::GetLiveCount());
}

// Bookmark search: depth first, parents before children, values compared
// as values.
TEST(RecordsBookmarkTest, FindsByValueDepthFirst) {
  CXTPReportRecords records;
  CXTPReportRecord* pFirst = records.Add(MakeRecord());
  CXTPReportRecord* pSecond = records.Add(MakeRecord());
  CXTPReportRecord* pChild = pFirst->GetChilds()->Add(MakeRecord());
  pFirst->SetBookmark(COleVariant(1L));
  pChild->SetBookmark(COleVariant(5L));
  pSecond->SetBookmark(COleVariant(5.0));
  COleVariant text(L"5");
  COleVariant name(L"abc");

  EXPECT_EQ(pSecond, records.FindRecordByBookmark(COleVariant(5L), FALSE));
  EXPECT_EQ(pChild, records.FindRecordByBookmark(COleVariant(5.0), TRUE));
  EXPECT_EQ(pChild, records.FindRecordByBookmark(COleVariant(short(5)), TRUE));
  // A text never matches a number, whatever it reads as.
  EXPECT_EQ(nullptr, records.FindRecordByBookmark(text, TRUE));

  // Parent and child carry the same value: the parent is found first.
  pChild->SetBookmark(COleVariant(1.0));
  EXPECT_EQ(pFirst, records.FindRecordByBookmark(COleVariant(1L), TRUE));

  // Texts match texts of the same value only.
  pSecond->SetBookmark(name);
  EXPECT_EQ(pSecond, records.FindRecordByBookmark(COleVariant(L"abc"), TRUE));
  EXPECT_EQ(nullptr, records.FindRecordByBookmark(COleVariant(L"abd"), TRUE));
  // The empty bookmark of a new record does not match a zero.
  records.Add(MakeRecord());
  EXPECT_EQ(nullptr, records.FindRecordByBookmark(COleVariant(0L), TRUE));
}

TEST(RecordsFindTextTest, ModesDirectionsAndRanges) {
  CXTPReportRecords records;
  records.Add(MakeRecord({L"alpha", L"bobby"}));
  records.Add(MakeRecord({L"Bob", L"", L"beta"}));
  records.Add(MakeRecord({L"bobby", L"bob"}));
  auto find = [&](int rFrom, int rTo, int iFrom, int iTo, int rStart, int iStart,
                  const wchar_t* text, UINT flags) -> std::wstring {
    CXTPReportRecordItem* pItem =
        records.FindText(rFrom, rTo, iFrom, iTo, rStart, iStart, text, flags);
    if (pItem == nullptr) return L"-";
    return std::to_wstring(pItem->GetRecord()->GetIndex()) + L"." +
           std::to_wstring(pItem->GetIndex());
  };
  struct Case {
    int rFrom, rTo, iFrom, iTo, rStart, iStart;
    const wchar_t* text;
    UINT flags;
    const wchar_t* expected;
  } cases[] = {
      {0, 9, 0, 9, 0, 0, L"Bob", 0, L"0.1"},      // containment ignoring case
      {0, 9, 0, 9, 0, 0, L"Bob", 3, L"1.0"},      // whole text, case sensitive
      {0, 9, 0, 9, 0, 0, L"bob", 1, L"1.0"},      // whole text ignoring case
      {0, 9, 0, 9, 0, 0, L"by", 2, L"0.1"},       // the caption ends with it
      {0, 9, 0, 9, 0, 0, L"by", 8, L"-"},         // anchored: only at the start
      {0, 9, 0, 9, 0, 0, L"bob", 8, L"0.1"},
      {0, 9, 0, 9, 0, 0, L"bob", 4, L"2.1"},      // backwards from the last
      {0, 9, 0, 9, 1, 1, L"b", 0, L"1.2"},        // start inside record 1
      {0, 0, 0, 0, 0, 0, L"bob", 0, L"-"},        // item range 0..0 of record 0
      {-5, 99, -2, 99, -1, -1, L"BETA", 0, L"1.2"},
      {0, 9, 0, 9, 0, 0, L"zzz", 0, L"-"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, find(c.rFrom, c.rTo, c.iFrom, c.iTo, c.rStart, c.iStart, c.text,
                               c.flags))
        << c.text << " flags " << c.flags;
  CXTPReportRecords empty;
  EXPECT_EQ(nullptr, empty.FindText(0, 1, 0, 1, 0, 0, L"a", 0));
}

}  // namespace
