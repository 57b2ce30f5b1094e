// The data allocator's blocks: slots of each size apart and reused, blocks
// given back when a size's last slot goes, objects freed to the size of
// their own class; and a report's records under it, after insert, remove,
// sort and group, against a plain model of the same rows, with nothing
// left behind when the records go. The rows, from the row allocator's
// blocks, likewise through populate, sort, group, expand and RemoveAll.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "xtp/report/XTPReportAllocators.h"
#include "xtp/report/XTPReportBlockPool.h"
#include "xtp/report/tests/ReportTesting.h"

namespace {

CXTPReportBlockPool& DataPool() { return CXTPReportDataAllocatorData::m_pool; }
CXTPReportBlockPool& RowPool() { return CXTPReportRowAllocatorData::m_pool; }

TEST(ReportBlockPool, SlotsOfEverySizeLieApartAndKeepWhatIsWritten) {
  auto pool = std::make_unique<CXTPReportBlockPool>();
  // Sizes on and off the steps, the largest slot and beyond it (the heap).
  const size_t sizes[] = {1, 7, 8, 9, 24, 148, 511, 512, 513, 4096};
  struct Taken {
    unsigned char* p;
    size_t nSize;
  };
  std::vector<Taken> taken;
  for (int round = 0; round < 300; round++)
    for (size_t nSize : sizes) {
      auto* p = static_cast<unsigned char*>(pool->Alloc(nSize));
      ASSERT_NE(nullptr, p);
      EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % 8) << nSize;
      std::fill_n(p, nSize, static_cast<unsigned char>(taken.size()));
      taken.push_back({p, nSize});
    }
  EXPECT_EQ(300u * 8, pool->GetSlotCount());  // the two beyond the slots are the heap's
  for (size_t i = 0; i < taken.size(); i++)
    for (size_t k = 0; k < taken[i].nSize; k++)
      ASSERT_EQ(static_cast<unsigned char>(i), taken[i].p[k]) << "slot " << i << " overwritten";
  for (const Taken& t : taken) pool->Free(t.p, t.nSize);
  EXPECT_EQ(0u, pool->GetSlotCount());
}

TEST(ReportBlockPool, AFreedSlotServesItsOwnSizeNext) {
  auto pool = std::make_unique<CXTPReportBlockPool>();
  void* keep = pool->Alloc(100);  // holds the size's block
  void* p = pool->Alloc(100);
  void* other = pool->Alloc(60);
  pool->Free(p, 100);
  EXPECT_NE(p, pool->Alloc(60));       // another size's slot
  void* again = pool->Alloc(97);       // the same step of 8
  EXPECT_EQ(p, again);
  pool->Free(again, 97);
  pool->Free(keep, 100);
  pool->Free(other, 60);
}

TEST(ReportBlockPool, ASizesBlocksGoBackWithItsLastSlot) {
  auto pool = std::make_unique<CXTPReportBlockPool>();
  // Enough slots of one size for twice as many blocks as are kept spare.
  const size_t nSlots = 2 * CXTPReportBlockPool::kMaxSpares * CXTPReportBlockPool::kBlockSize / 512;
  std::vector<void*> slots;
  for (size_t i = 0; i < nSlots; i++) slots.push_back(pool->Alloc(512));
  const size_t nBlocks = pool->GetBlockCount();
  EXPECT_GE(nBlocks, 2 * CXTPReportBlockPool::kMaxSpares);
  void* other = pool->Alloc(16);
  EXPECT_EQ(nBlocks + 1, pool->GetBlockCount());
  // All but one slot freed: the size keeps its blocks.
  for (size_t i = 1; i < slots.size(); i++) pool->Free(slots[i], 512);
  EXPECT_EQ(nBlocks + 1, pool->GetBlockCount());
  pool->Free(slots[0], 512);
  EXPECT_EQ(CXTPReportBlockPool::kMaxSpares + 1, pool->GetBlockCount());
  // A new size takes a spare before the heap.
  void* spare = pool->Alloc(40);
  EXPECT_EQ(CXTPReportBlockPool::kMaxSpares + 1, pool->GetBlockCount());
  pool->Free(spare, 40);
  pool->Free(other, 16);
  pool->ReleaseIdle();
  EXPECT_EQ(0u, pool->GetBlockCount());
}

// Threads that share one pool never get the same slot twice: each keeps a
// window of live slots of a few sizes stamped with its own mark, frees them
// in a random order and checks each still holds its mark when it goes.
struct PoolWork {
  static constexpr int kRounds = 20000, kWindow = 64;
  CXTPReportBlockPool* pPool;
  unsigned char mark;
  int nOverwritten;
};

DWORD WINAPI SharePool(LPVOID pv) {
  PoolWork& w = *static_cast<PoolWork*>(pv);
  const size_t sizes[] = {24, 40, 148, 160};
  struct Live {
    unsigned char* p;
    size_t nSize;
  } live[PoolWork::kWindow] = {};
  unsigned nSeed = w.mark;
  for (int i = 0; i < PoolWork::kRounds; i++) {
    nSeed = nSeed * 1103515245u + 12345u;
    Live& slot = live[(nSeed >> 8) % PoolWork::kWindow];
    if (slot.p) {
      if (std::find_if(slot.p, slot.p + slot.nSize, [&](unsigned char c) { return c != w.mark; }) !=
          slot.p + slot.nSize)
        w.nOverwritten++;
      w.pPool->Free(slot.p, slot.nSize);
    }
    slot.nSize = sizes[(nSeed >> 16) % 4];
    slot.p = static_cast<unsigned char*>(w.pPool->Alloc(slot.nSize));
    if (slot.p == nullptr) return 1;
    std::fill_n(slot.p, slot.nSize, w.mark);
  }
  for (Live& slot : live)
    if (slot.p) w.pPool->Free(slot.p, slot.nSize);
  return 0;
}

TEST(ReportBlockPool, ThreadsSharingAPoolNeverShareASlot) {
  auto pool = std::make_unique<CXTPReportBlockPool>();
  constexpr int kThreads = 4;
  PoolWork work[kThreads];
  HANDLE threads[kThreads];
  for (int t = 0; t < kThreads; t++) {
    work[t] = {pool.get(), static_cast<unsigned char>(0x41 + t), 0};
    threads[t] = ::CreateThread(nullptr, 0, SharePool, &work[t], 0, nullptr);
    ASSERT_NE(nullptr, threads[t]);
  }
  ASSERT_EQ(WAIT_OBJECT_0, ::WaitForMultipleObjects(kThreads, threads, TRUE, 60000));
  for (int t = 0; t < kThreads; t++) {
    DWORD dwCode = 1;
    ::GetExitCodeThread(threads[t], &dwCode);
    ::CloseHandle(threads[t]);
    EXPECT_EQ(0u, dwCode) << "thread " << t << " got no slot";
    EXPECT_EQ(0, work[t].nOverwritten) << "thread " << t;
  }
  EXPECT_EQ(0u, pool->GetSlotCount());
  pool->ReleaseIdle();
  EXPECT_EQ(0u, pool->GetBlockCount());
}

class SmallItem : public CXTPReportRecordItemText {
 public:
  SmallItem() : CXTPReportRecordItemText(L"") {}
};
class LargeItem : public SmallItem {
 public:
  char m_extra[64] = {};
};
class FailingItem : public CXTPReportRecordItemText {
 public:
  FailingItem() : CXTPReportRecordItemText(L"") { throw std::runtime_error("constructor failed"); }
};

TEST(ReportDataAllocator, AnObjectGoesBackToTheSizeOfItsOwnClass) {
  static_assert(sizeof(LargeItem) / 8 != sizeof(SmallItem) / 8);
  SmallItem* pHold = new SmallItem();  // keep both sizes' blocks
  CXTPReportRecordItem* pLarge = new LargeItem();
  LargeItem* pHoldLarge = new LargeItem();
  void* pWhere = pLarge;
  pLarge->InternalRelease();  // through the base's virtual destructor
  SmallItem* pSmall = new SmallItem();
  EXPECT_NE(pWhere, static_cast<void*>(pSmall));
  LargeItem* pAgain = new LargeItem();
  EXPECT_EQ(pWhere, static_cast<void*>(pAgain));
  for (CXTPReportRecordItem* p : {static_cast<CXTPReportRecordItem*>(pHold), static_cast<CXTPReportRecordItem*>(pHoldLarge),
                                  static_cast<CXTPReportRecordItem*>(pSmall), static_cast<CXTPReportRecordItem*>(pAgain)})
    p->InternalRelease();
}

TEST(ReportDataAllocator, AFailingConstructorLeavesNoSlotAndNoCount) {
  const LONG nLive = CXTPReportDataAllocator::GetLiveCount();
  const size_t nSlots = DataPool().GetSlotCount();
  EXPECT_THROW(new FailingItem(), std::runtime_error);
  EXPECT_EQ(nLive, CXTPReportDataAllocator::GetLiveCount());
  EXPECT_EQ(nSlots, DataPool().GetSlotCount());
}

// The plain model: the rows as values, in the order the report must show.
struct PlainRow {
  std::wstring name, region;
  double amount;
};

std::vector<std::wstring> ModelOrder(std::vector<PlainRow> rows, bool bGrouped) {
  std::stable_sort(rows.begin(), rows.end(), [&](const PlainRow& a, const PlainRow& b) {
    if (bGrouped && a.region != b.region) return a.region < b.region;
    return a.amount < b.amount;
  });
  std::vector<std::wstring> names;
  for (const PlainRow& r : rows) names.push_back(r.name + L"/" + r.region);
  return names;
}

// The data rows shown, each as name/region, with each row's group (when
// grouped) checked against its record.
std::vector<std::wstring> ShownOrder(ReportFixture& f) {
  std::vector<std::wstring> names;
  for (int i = 0; i < f.Rows()->GetCount(); i++) {
    CXTPReportRow* pRow = f.Rows()->GetAt(i);
    if (pRow->IsGroupRow()) continue;
    CXTPReportRecord* pRecord = pRow->GetRecord();
    const std::wstring region = static_cast<LPCWSTR>(pRecord->GetItem(2)->GetCaption(nullptr));
    if (CXTPReportRow* pGroup = pRow->GetParentRow()) {
      EXPECT_EQ(L"Region: " + region,
                std::wstring(static_cast<LPCWSTR>(static_cast<CXTPReportGroupRow*>(pGroup)->GetCaption())));
    }
    names.push_back(std::wstring(static_cast<LPCWSTR>(pRecord->GetItem(0)->GetCaption(nullptr))) + L"/" + region);
  }
  return names;
}

TEST(ReportDataAllocator, RecordsMatchAPlainModelThroughEveryOperation) {
  const LONG nLive = CXTPReportDataAllocator::GetLiveCount();
  const size_t nSlots = DataPool().GetSlotCount();
  {
    ReportFixture f;
    // The control's own collections stay while it lives.
    const LONG nLiveEmpty = CXTPReportDataAllocator::GetLiveCount();
    const size_t nSlotsEmpty = DataPool().GetSlotCount();
    const wchar_t* regions[] = {L"North", L"East", L"West", L"South"};
    std::vector<PlainRow> model;
    unsigned nSeed = 17;
    // Distinct amounts, so that the order is the model's whatever the ties.
    auto add = [&](bool bInsert) {
      nSeed = nSeed * 1103515245u + 12345u;
      const int n = static_cast<int>(model.size());
      PlainRow row{L"r" + std::to_wstring(n), regions[(nSeed >> 8) % 4],
                   static_cast<double>((nSeed >> 4) % 100000) + n / 1000.0};
      CXTPReportRecord* pRecord = ReportFixture::Make(row.name.c_str(), row.amount, row.region.c_str());
      if (bInsert)
        f.report.InsertRecord(pRecord, nullptr, -1, -1);
      else
        f.report.AddRecord(pRecord);
      model.push_back(row);
    };
    for (int i = 0; i < 300; i++) add(false);
    f.report.GetColumns()->GetSortOrder()->Add(f.pAmount);
    f.report.Populate();
    EXPECT_EQ(ModelOrder(model, false), ShownOrder(f)) << "sorted";

    for (int i = 0; i < 120; i++) add(true);
    EXPECT_EQ(ModelOrder(model, false), ShownOrder(f)) << "inserted into sorted rows";

    // Every third record goes, from the last.
    for (int i = static_cast<int>(model.size()) - 1; i >= 0; i -= 3) {
      ASSERT_TRUE(f.report.RemoveRecord(f.report.GetRecords()->GetAt(i), FALSE, TRUE));
      model.erase(model.begin() + i);
    }
    EXPECT_EQ(ModelOrder(model, false), ShownOrder(f)) << "removed";

    f.report.GetColumns()->GetGroupsOrder()->Add(f.pRegion);
    f.report.Populate();
    EXPECT_EQ(ModelOrder(model, true), ShownOrder(f)) << "grouped";
    for (int i = 0; i < 60; i++) add(true);
    EXPECT_EQ(ModelOrder(model, true), ShownOrder(f)) << "inserted into groups";

    // Each record holds the values it was made with.
    CXTPReportRecords* pRecords = f.report.GetRecords();
    ASSERT_EQ(static_cast<int>(model.size()), pRecords->GetCount());
    for (int i = 0; i < pRecords->GetCount(); i++) {
      CXTPReportRecord* pRecord = pRecords->GetAt(i);
      ASSERT_EQ(3, pRecord->GetItemCount());
      EXPECT_EQ(model[i].name, static_cast<LPCWSTR>(pRecord->GetItem(0)->GetCaption(nullptr)));
      EXPECT_EQ(model[i].amount, static_cast<CXTPReportRecordItemNumber*>(pRecord->GetItem(1))->GetValue());
    }

    // All of them go at once: records, items, rows and links.
    f.Body()->ResetContent();
    EXPECT_EQ(nLiveEmpty, CXTPReportDataAllocator::GetLiveCount());
    EXPECT_EQ(nSlotsEmpty, DataPool().GetSlotCount());
    for (int i = 0; i < 50; i++) add(false);
    f.report.Populate();
  }
  EXPECT_EQ(nLive, CXTPReportDataAllocator::GetLiveCount());
  EXPECT_EQ(nSlots, DataPool().GetSlotCount());
}

// The rows shown, each as "group caption" or name/region, with the group
// rows' expanded state.
std::vector<std::wstring> ShownRows(ReportFixture& f) {
  std::vector<std::wstring> shown;
  for (int i = 0; i < f.Rows()->GetCount(); i++) {
    CXTPReportRow* pRow = f.Rows()->GetAt(i);
    EXPECT_EQ(i, pRow->GetIndex());
    EXPECT_TRUE(pRow->IsVisible());
    if (pRow->IsGroupRow()) {
      shown.push_back(std::wstring(pRow->IsExpanded() ? L"+" : L"-") +
                      static_cast<LPCWSTR>(static_cast<CXTPReportGroupRow*>(pRow)->GetCaption()));
      continue;
    }
    CXTPReportRecord* pRecord = pRow->GetRecord();
    shown.push_back(std::wstring(static_cast<LPCWSTR>(pRecord->GetItem(0)->GetCaption(nullptr))) + L"/" +
                    static_cast<LPCWSTR>(pRecord->GetItem(2)->GetCaption(nullptr)));
  }
  return shown;
}

// The model's rows as the report must show them grouped by region, with
// the regions in `collapsed` closed.
std::vector<std::wstring> ModelGrouped(const std::vector<PlainRow>& rows, const std::set<std::wstring>& collapsed) {
  std::vector<std::wstring> shown;
  std::wstring region;
  bool bFirst = true;
  for (const std::wstring& entry : ModelOrder(rows, true)) {
    const std::wstring rowRegion = entry.substr(entry.find(L'/') + 1);
    if (bFirst || rowRegion != region) {
      region = rowRegion;
      bFirst = false;
      shown.push_back((collapsed.count(region) ? L"-" : L"+") + (L"Region: " + region));
    }
    if (!collapsed.count(region)) shown.push_back(entry);
  }
  return shown;
}

TEST(ReportRowAllocator, RowsMatchAPlainModelThroughEveryOperation) {
  const LONG nLive = CXTPReportRowAllocator::GetLiveCount();
  const size_t nSlots = RowPool().GetSlotCount();
  {
    ReportFixture f;
    const wchar_t* regions[] = {L"North", L"East", L"West", L"South"};
    std::vector<PlainRow> model;
    unsigned nSeed = 29;
    for (int n = 0; n < 2500; n++) {
      nSeed = nSeed * 1103515245u + 12345u;
      PlainRow row{L"r" + std::to_wstring(n), regions[(nSeed >> 8) % 4],
                   static_cast<double>((nSeed >> 4) % 100000) + n / 10000.0};
      f.Add(row.name.c_str(), row.amount, row.region.c_str());
      model.push_back(row);
    }
    auto plain = [&] {
      std::vector<std::wstring> names;
      for (const PlainRow& r : model) names.push_back(r.name + L"/" + r.region);
      return names;
    };
    // One row per record and per group, nothing more; each populate
    // replaces them all.
    auto expectRows = [&](int nRows, const char* step) {
      EXPECT_EQ(nLive + nRows, CXTPReportRowAllocator::GetLiveCount()) << step;
      EXPECT_EQ(nSlots + nRows, RowPool().GetSlotCount()) << step;
    };
    f.report.Populate();
    EXPECT_EQ(plain(), ShownRows(f)) << "unsorted";
    expectRows(2500, "unsorted");
    for (int round = 0; round < 3; round++) {
      f.report.GetColumns()->GetSortOrder()->Clear();
      f.report.Populate();
      f.report.GetColumns()->GetSortOrder()->Add(f.pAmount);
      f.report.Populate();
      EXPECT_EQ(ModelOrder(model, false), ShownOrder(f)) << "sorted, round " << round;
      expectRows(2500, "sorted");
    }

    f.report.GetColumns()->GetGroupsOrder()->Add(f.pRegion);
    f.report.Populate();
    EXPECT_EQ(ModelGrouped(model, {}), ShownRows(f)) << "grouped";
    expectRows(2504, "grouped");

    // Closing and opening groups moves rows in and out of the shown list,
    // and makes and frees none.
    std::set<std::wstring> collapsed;
    for (const wchar_t* region : {L"East", L"South", L"East", L"North"}) {
      for (int i = 0; i < f.Rows()->GetCount(); i++) {
        CXTPReportRow* pRow = f.Rows()->GetAt(i);
        if (!pRow->IsGroupRow() ||
            static_cast<LPCWSTR>(static_cast<CXTPReportGroupRow*>(pRow)->GetCaption()) != L"Region: " + std::wstring(region))
          continue;
        pRow->SetExpanded(!pRow->IsExpanded());
        break;
      }
      if (!collapsed.erase(region)) collapsed.insert(region);
      EXPECT_EQ(ModelGrouped(model, collapsed), ShownRows(f));
      expectRows(2504, "collapsed");
    }
    f.report.CollapseAll();
    f.report.ExpandAll();
    EXPECT_EQ(ModelGrouped(model, {}), ShownRows(f)) << "expanded all";
    expectRows(2504, "expanded all");

    f.report.GetColumns()->GetGroupsOrder()->Clear();
    f.report.Populate();
    EXPECT_EQ(ModelOrder(model, false), ShownOrder(f)) << "ungrouped";
    expectRows(2500, "ungrouped");

    // All records go: their rows with them, and the next ones take their
    // places.
    f.report.GetRecords()->RemoveAll();
    f.report.Populate();
    EXPECT_EQ(0, f.Rows()->GetCount());
    expectRows(0, "removed all");
    model.resize(40);
    for (const PlainRow& row : model) f.Add(row.name.c_str(), row.amount, row.region.c_str());
    f.report.Populate();
    EXPECT_EQ(ModelOrder(model, false), ShownOrder(f)) << "refilled";
    expectRows(40, "refilled");
  }
  EXPECT_EQ(nLive, CXTPReportRowAllocator::GetLiveCount());
  EXPECT_EQ(nSlots, RowPool().GetSlotCount());
}

}  // namespace
