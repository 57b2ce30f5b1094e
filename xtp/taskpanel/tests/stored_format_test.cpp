// The bytes a task panel's groups and items save in every store, compared
// with the kept files of the format, and the kept files loading the items
// they hold.
#include <gtest/gtest.h>

#include <string>

#include "xtp/common/tests/StoreBytes.h"
#include "xtp/taskpanel/tests/TaskPanelTesting.h"

using namespace taskpanel_testing;
using xtp_testing::Store;

namespace {

// A group of two captioned links and an item of nothing but defaults, and
// a group whose only item has nothing but defaults.
void Fill(PanelFixture& f) {
  CXTPTaskPanelGroup* pTasks = f.AddGroup(2, L"Tasks");
  pTasks->GetAt(1)->SetCaption(L"Second");
  pTasks->GetItems()->Add(new CXTPTaskPanelGroupItem(), 0);
  CXTPTaskPanelGroup* pOther = f.AddGroup(0, L"");
  pOther->GetItems()->Add(new CXTPTaskPanelGroupItem(), 0);
}

xtp_testing::Exchange ExchangeOf(PanelFixture& f) {
  return [&f](CXTPPropExchange* pPX) {
    pPX->ExchangeSchema();
    f.m_panel.GetGroups()->DoPropExchange(pPX);
  };
}

constexpr const char* kWhat = "task_panel_with_items";

TEST(TaskPanelStoredFormat, SavesAreTheKeptBytes) {
  PanelFixture f;
  Fill(f);
  for (Store store : xtp_testing::kStores) {
    const std::string name = xtp_testing::KeptName(kWhat, store);
    SCOPED_TRACE(name);
    EXPECT_EQ(xtp_testing::KeptFile(name), xtp_testing::SaveBytes(store, L"TaskPanel", ExchangeOf(f)));
  }
}

// Texts left out as defaults load as empty texts.
TEST(TaskPanelStoredFormat, KeptFilesLoadTheItemsSaved) {
  std::string stream;
  {
    PanelFixture f;
    Fill(f);
    stream = xtp_testing::SaveBytes(Store::Archive, L"TaskPanel", ExchangeOf(f));
  }
  for (Store store : xtp_testing::kStores) {
    const std::string name = xtp_testing::KeptName(kWhat, store);
    SCOPED_TRACE(name);
    PanelFixture f;
    xtp_testing::LoadBytes(store, L"TaskPanel", xtp_testing::KeptFile(name), ExchangeOf(f));
    EXPECT_EQ(2, f.m_panel.GetGroupCount());
    if (f.m_panel.GetGroupCount() == 2) {
      CXTPTaskPanelGroup* pTasks = f.m_panel.GetAt(0);
      CXTPTaskPanelGroup* pOther = f.m_panel.GetAt(1);
      EXPECT_EQ(3, pTasks->GetItems()->GetCount());
      EXPECT_EQ(1, pOther->GetItems()->GetCount());
      EXPECT_STREQ(L"", pOther->GetCaption());
      if (pOther->GetItems()->GetCount() == 1) {
        auto* pItem = static_cast<CXTPTaskPanelGroupItem*>(pOther->GetItems()->GetAt(0));
        EXPECT_STREQ(L"", pItem->GetCaption());
        EXPECT_STREQ(L"", pItem->GetTooltip());
        EXPECT_STREQ(L"", pItem->GetDragText());
      }
    }
    EXPECT_EQ(stream, xtp_testing::SaveBytes(Store::Archive, L"TaskPanel", ExchangeOf(f)));
  }
}

}  // namespace
