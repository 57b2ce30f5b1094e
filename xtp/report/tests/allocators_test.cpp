// The allocators' live counts: one per object, unchanged by a constructor
// that fails, back where they were when the objects go.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdexcept>

#include "mfc/win/CmdTarget.h"
#include "xtp/report/XTPReportAllocators.h"
#include "xtp/report/XTPReportHyperlink.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRecords.h"

namespace {

// A row-like object whose constructor can fail.
class FailingObject : public CXTPHeapObjectT<CCmdTarget, CXTPReportRowAllocator> {
 public:
  // A throw here comes after operator new has already taken and counted the storage. The language
  // then calls the matching operator delete, which is the only step that can take the count back.
  explicit FailingObject(bool bFail) {
    if (bFail) throw std::runtime_error("constructor failed");
  }
  char m_payload[64] = {};
};

class BatchObject : public CXTPBatchAllocObjT<FailingObject, CXTPReportRow_BatchData,
                                              CXTPReportRowAllocator> {
 public:
  using CXTPBatchAllocObjT::CXTPBatchAllocObjT;
};

TEST(AllocatorTest, FailingConstructorLeavesTheCountUnchanged) {
  const LONG nBefore = CXTPReportRowAllocator::GetLiveCount();
  EXPECT_THROW(new FailingObject(true), std::runtime_error);
  EXPECT_EQ(nBefore, CXTPReportRowAllocator::GetLiveCount());
  EXPECT_THROW(new BatchObject(true), std::runtime_error);
  EXPECT_EQ(nBefore, CXTPReportRowAllocator::GetLiveCount());
  FailingObject* pObject = new FailingObject(false);
  BatchObject* pBatch = new BatchObject(false);
  // Each object counts once, although BatchObject is built on top of FailingObject and names the
  // same allocator again: two objects add 2, not 3.
  EXPECT_EQ(nBefore + 2, CXTPReportRowAllocator::GetLiveCount());
  pObject->InternalRelease();
  pBatch->InternalRelease();
  EXPECT_EQ(nBefore, CXTPReportRowAllocator::GetLiveCount());
  EXPECT_FALSE(BatchObject::Manager::IsBatchEnabled());
}

TEST(AllocatorTest, EachAllocatorCountsItsOwnObjects) {
  const LONG nData = CXTPReportDataAllocator::GetLiveCount();
  const LONG nDefault = CXTPReportAllocatorDefault::GetLiveCount();
  using SectionRecords = CXTPHeapObjectT<CXTPReportRecords, CXTPReportAllocatorDefault>;
  SectionRecords* pSection = new SectionRecords();
  EXPECT_EQ(nDefault + 1, CXTPReportAllocatorDefault::GetLiveCount());
  CXTPReportRecord* pRecord = pSection->Add(new CXTPReportRecord());
  pRecord->AddItem(new CXTPReportRecordItemText(L"[url]x[/url]"));  // item, links, one link
  // The record itself is the first of the four, and the three parts named above follow. The
  // section is missing from this sum because its type names the default allocator.
  EXPECT_EQ(nData + 4, CXTPReportDataAllocator::GetLiveCount());
  // Releasing the section takes the record, its item and the links with it, so pRecord is not
  // released separately and must not be used after this.
  pSection->InternalRelease();
  EXPECT_EQ(nData, CXTPReportDataAllocator::GetLiveCount());
  EXPECT_EQ(nDefault, CXTPReportAllocatorDefault::GetLiveCount());
}

// An allocator of the test's own, whose count starts at 0.
struct ZeroAllocatorData {
  static inline volatile LONG m_nLiveCount = 0;
};

TEST(AllocatorTest, FreeNeverTakesTheCountBelowZero) {
  using Allocator = CXTPHeapAllocatorT<ZeroAllocatorData>;
  // Taken past Alloc, so the count is still 0 and an unbounded decrement in Free would make it -1.
  void* p = ::operator new(16);
  Allocator::Free(p);  // storage the count never saw
  EXPECT_EQ(0, Allocator::GetLiveCount());
  void* q = Allocator::Alloc(8);
  // Exactly 1 shows that the stored count really stopped at 0. A hidden -1 would give 0 here.
  EXPECT_EQ(1, Allocator::GetLiveCount());
  Allocator::Free(q);
  EXPECT_EQ(0, Allocator::GetLiveCount());
}

}  // namespace
