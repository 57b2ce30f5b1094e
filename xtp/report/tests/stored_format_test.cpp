// The bytes a report's records save in every store, compared with the kept
// files of the format, and the kept files loading the records they hold.
#include <gtest/gtest.h>

#include <string>

#include "xtp/common/tests/StoreBytes.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemNumber.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRecords.h"

using xtp_testing::Store;

namespace {

// Items of the base class with nothing but defaults between and after
// items of their own classes, and a record without items at the end.
CXTPReportRecords* MakeRecords() {
  auto* pRecords = new CXTPReportRecords();
  CXTPReportRecord* pFirst = pRecords->Add(new CXTPReportRecord());
  pFirst->AddItem(new CXTPReportRecordItemText(L"first"));
  pFirst->AddItem(new CXTPReportRecordItem());
  pFirst->AddItem(new CXTPReportRecordItemNumber(5));
  CXTPReportRecord* pSecond = pRecords->Add(new CXTPReportRecord());
  pSecond->AddItem(new CXTPReportRecordItemText(L"second"))->SetBold(TRUE);
  pSecond->AddItem(new CXTPReportRecordItem());
  pSecond->AddItem(new CXTPReportRecordItem());
  pRecords->Add(new CXTPReportRecord());
  return pRecords;
}

xtp_testing::Exchange ExchangeOf(CXTPReportRecords* pRecords) {
  return [pRecords](CXTPPropExchange* pPX) {
    pPX->ExchangeSchema();
    pRecords->DoPropExchange(pPX);
  };
}

constexpr const char* kWhat = "report_with_records";

TEST(ReportStoredFormat, SavesAreTheKeptBytes) {
  CXTPReportRecords* pRecords = MakeRecords();
  for (Store store : xtp_testing::kStores) {
    const std::string name = xtp_testing::KeptName(kWhat, store);
    SCOPED_TRACE(name);
    EXPECT_EQ(xtp_testing::KeptFile(name), xtp_testing::SaveBytes(store, L"Records", ExchangeOf(pRecords)));
  }
  pRecords->InternalRelease();
}

TEST(ReportStoredFormat, KeptFilesLoadTheRecordsSaved) {
  CXTPReportRecords* pRecords = MakeRecords();
  const std::string stream = xtp_testing::SaveBytes(Store::Archive, L"Records", ExchangeOf(pRecords));
  pRecords->InternalRelease();
  for (Store store : xtp_testing::kStores) {
    const std::string name = xtp_testing::KeptName(kWhat, store);
    SCOPED_TRACE(name);
    auto* pLoaded = new CXTPReportRecords();
    xtp_testing::LoadBytes(store, L"Records", xtp_testing::KeptFile(name), ExchangeOf(pLoaded));
    EXPECT_EQ(3, pLoaded->GetCount());
    if (pLoaded->GetCount() == 3) {
      EXPECT_EQ(3, pLoaded->GetAt(0)->GetItemCount());
      EXPECT_EQ(3, pLoaded->GetAt(1)->GetItemCount());
      EXPECT_EQ(0, pLoaded->GetAt(2)->GetItemCount());
    }
    // The records as the binary stream holds every field of them.
    EXPECT_EQ(stream, xtp_testing::SaveBytes(Store::Archive, L"Records", ExchangeOf(pLoaded)));
    pLoaded->InternalRelease();
  }
}

}  // namespace
