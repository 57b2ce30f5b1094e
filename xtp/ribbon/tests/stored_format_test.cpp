// The bytes a ribbon with groups saves in every store, compared with the
// kept files of the format, and the kept files loading the ribbon they
// hold.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

// Every kept file gives the ribbon back with its tabs and groups: those of
// the format, and the INI file and the registry as they were saved while the
// bar record's "Customizable" (default TRUE) removed the ribbon's (default
// FALSE), which hold the tabs but not the key.
TEST(RibbonStoredFormat, KeptFilesLoadTheRibbonSaved) {
  std::string stream;
  {
    RibbonTestBed bed;
    Fill(bed);
    stream = xtp_testing::SaveBytes(Store::Archive, L"Ribbon", ExchangeOf(bed));
  }
  std::vector<std::pair<Store, std::string>> files;
  for (Store store : xtp_testing::kStores) files.emplace_back(store, xtp_testing::KeptName(kWhat, store));
  for (Store store : {Store::Ini, Store::Registry})
    files.emplace_back(store, xtp_testing::KeptName("ribbon_saved_without_its_customizable_key", store));
  for (const auto& [store, name] : files) {
    SCOPED_TRACE(name);
    RibbonTestBed bed;
    xtp_testing::LoadBytes(store, L"Ribbon", xtp_testing::KeptFile(name), ExchangeOf(bed));
    EXPECT_EQ(2, bed.pRibbon->GetTabCount());
    if (bed.pRibbon->GetTabCount() == 2) {
      EXPECT_EQ(3, bed.pRibbon->GetTab(0)->GetGroups()->GetCount());
      EXPECT_EQ(1, bed.pRibbon->GetTab(1)->GetGroups()->GetCount());
    }
    EXPECT_EQ(stream, xtp_testing::SaveBytes(Store::Archive, L"Ribbon", ExchangeOf(bed)));
  }
}

// A ribbon saved and loaded through each store comes back as it was:
// customizable with its tabs, or not customizable without them, whatever
// the ribbon loaded into was.
TEST(RibbonStoredFormat, EveryStoreGivesTheTabsBack) {
  for (BOOL bCustomizable : {TRUE, FALSE}) {
    std::string stream;
    std::vector<std::string> saves;
    {
      RibbonTestBed bed;
      Fill(bed);
      bed.pRibbon->m_bCustomizable = bCustomizable;
      stream = xtp_testing::SaveBytes(Store::Archive, L"Ribbon", ExchangeOf(bed));
      for (Store store : xtp_testing::kStores)
        saves.push_back(xtp_testing::SaveBytes(store, L"Ribbon", ExchangeOf(bed)));
    }
    for (size_t i = 0; i < saves.size(); ++i) {
      for (BOOL bLoadedInto : {TRUE, FALSE}) {
        const Store store = xtp_testing::kStores[i];
        SCOPED_TRACE(testing::Message() << xtp_testing::StoreSuffix(store) << ", saved "
                                        << (bCustomizable ? "customizable" : "fixed")
                                        << ", loaded into " << (bLoadedInto ? "customizable" : "fixed"));
        RibbonTestBed bed;
        bed.pRibbon->m_bCustomizable = bLoadedInto;
        xtp_testing::LoadBytes(store, L"Ribbon", saves[i], ExchangeOf(bed));
        EXPECT_EQ(bCustomizable, bed.pRibbon->IsCustomizable());
        if (bCustomizable) {
          ASSERT_EQ(2, bed.pRibbon->GetTabCount());
          EXPECT_EQ(L"&Home", bed.pRibbon->GetTab(0)->GetCaption());
          EXPECT_EQ(3, bed.pRibbon->GetTab(0)->GetGroups()->GetCount());
          EXPECT_EQ(1, bed.pRibbon->GetTab(1)->GetGroups()->GetCount());
          EXPECT_EQ(stream, xtp_testing::SaveBytes(Store::Archive, L"Ribbon", ExchangeOf(bed)));
        } else {
          EXPECT_EQ(0, bed.pRibbon->GetTabCount());
        }
      }
    }
  }
}

}  // namespace
