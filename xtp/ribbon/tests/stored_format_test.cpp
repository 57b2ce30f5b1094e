// The bytes a ribbon with groups saves in every store, compared with the
// kept files of the format, and the kept files loading the ribbon they
// hold.
#include <gtest/gtest.h>

#include <string>

#include "xtp/common/tests/StoreBytes.h"
#include "xtp/ribbon/tests/RibbonTesting.h"

using xtp_testing::Store;

namespace {

// Two tabs: groups with buttons, an empty group of nothing but defaults
// and a tab whose only group is such a one.
void Fill(RibbonTestBed& bed) {
  bed.pRibbon->m_bCustomizable = TRUE;
  CXTPRibbonTab* pHome = bed.AddTab(L"&Home");
  bed.AddGroup(pHome, L"Font", 100, 2);
  pHome->GetGroups()->Add(L"", 0);
  bed.AddGroup(pHome, L"Paragraph", 200, 1);
  CXTPRibbonTab* pView = bed.AddTab(L"&View");
  pView->GetGroups()->Add(L"", 0);
}

xtp_testing::Exchange ExchangeOf(RibbonTestBed& bed) {
  return [&bed](CXTPPropExchange* pPX) {
    pPX->ExchangeSchema();
    bed.pRibbon->DoPropExchange(pPX);
  };
}

constexpr const char* kWhat = "ribbon_with_groups";

TEST(RibbonStoredFormat, SavesAreTheKeptBytes) {
  RibbonTestBed bed;
  Fill(bed);
  for (Store store : xtp_testing::kStores) {
    const std::string name = xtp_testing::KeptName(kWhat, store);
    SCOPED_TRACE(name);
    EXPECT_EQ(xtp_testing::KeptFile(name), xtp_testing::SaveBytes(store, L"Ribbon", ExchangeOf(bed)));
  }
}

// The INI file and the registry lose the ribbon's own "Customizable" (default
// FALSE) to the bar's key of that name (default TRUE), which removes it, so
// the tabs come back from the archive and the XML file only.
TEST(RibbonStoredFormat, KeptFilesLoadTheRibbonSaved) {
  std::string stream;
  {
    RibbonTestBed bed;
    Fill(bed);
    stream = xtp_testing::SaveBytes(Store::Archive, L"Ribbon", ExchangeOf(bed));
  }
  for (Store store : {Store::Archive, Store::Xml}) {
    const std::string name = xtp_testing::KeptName(kWhat, store);
    SCOPED_TRACE(name);
    RibbonTestBed bed;
    bed.pRibbon->m_bCustomizable = TRUE;
    xtp_testing::LoadBytes(store, L"Ribbon", xtp_testing::KeptFile(name), ExchangeOf(bed));
    EXPECT_EQ(2, bed.pRibbon->GetTabCount());
    if (bed.pRibbon->GetTabCount() == 2) {
      EXPECT_EQ(3, bed.pRibbon->GetTab(0)->GetGroups()->GetCount());
      EXPECT_EQ(1, bed.pRibbon->GetTab(1)->GetGroups()->GetCount());
    }
    EXPECT_EQ(stream, xtp_testing::SaveBytes(Store::Archive, L"Ribbon", ExchangeOf(bed)));
  }
}

}  // namespace
