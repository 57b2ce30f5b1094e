// The bytes a toolbar with controls saves in every store, compared with the
// kept files of the format, and the kept files loading the controls they
// hold.
#include <gtest/gtest.h>

#include <string>

#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/common/tests/StoreBytes.h"

using xtp_testing::Store;

namespace {

// A button, a control of the base class of nothing but defaults, an edit
// without a hint, a combo box with an empty item, and at the end another
// control of defaults.
void Fill(CXTPToolBar* pBar) {
  CXTPControls* pControls = pBar->GetControls();
  pControls->Add(xtpControlButton, 10)->SetCaption(L"Open");
  pControls->AddControl(new CXTPControl, 0);
  pControls->AddControl(new CXTPControlEdit, 20);
  auto* pCombo = static_cast<CXTPControlComboBox*>(pControls->Add(xtpControlComboBox, 30));
  pCombo->AddString(L"One");
  pCombo->AddString(L"");
  pCombo->AddString(L"Three");
  pControls->AddControl(new CXTPControl, 0);
}

xtp_testing::Exchange ExchangeOf(CXTPToolBar* pBar) {
  return [pBar](CXTPPropExchange* pPX) {
    pPX->ExchangeSchema();
    pBar->DoPropExchange(pPX);
  };
}

constexpr const char* kWhat = "command_bar_with_controls";

TEST(CommandBarStoredFormat, SavesAreTheKeptBytes) {
  CCommandBarsTestBed bed;
  Fill(bed.pBar);
  for (Store store : xtp_testing::kStores) {
    const std::string name = xtp_testing::KeptName(kWhat, store);
    SCOPED_TRACE(name);
    EXPECT_EQ(xtp_testing::KeptFile(name), xtp_testing::SaveBytes(store, L"Bar", ExchangeOf(bed.pBar)));
  }
}

TEST(CommandBarStoredFormat, KeptFilesLoadTheControlsSaved) {
  std::string stream;
  {
    CCommandBarsTestBed bed;
    Fill(bed.pBar);
    stream = xtp_testing::SaveBytes(Store::Archive, L"Bar", ExchangeOf(bed.pBar));
  }
  for (Store store : xtp_testing::kStores) {
    const std::string name = xtp_testing::KeptName(kWhat, store);
    SCOPED_TRACE(name);
    CCommandBarsTestBed bed;
    xtp_testing::LoadBytes(store, L"Bar", xtp_testing::KeptFile(name), ExchangeOf(bed.pBar));
    CXTPControls* pControls = bed.pBar->GetControls();
    EXPECT_EQ(5, pControls->GetCount());
    if (pControls->GetCount() == 5) {
      EXPECT_STREQ(L"CXTPControl", CString(pControls->GetAt(4)->GetRuntimeClass()->m_lpszClassName));
      ASSERT_TRUE(pControls->GetAt(2)->IsKindOf(RUNTIME_CLASS(CXTPControlEdit)));
      EXPECT_STREQ(L"", static_cast<CXTPControlEdit*>(pControls->GetAt(2))->m_strEditHint);
    }
    EXPECT_EQ(stream, xtp_testing::SaveBytes(Store::Archive, L"Bar", ExchangeOf(bed.pBar)));
  }
}

}  // namespace
