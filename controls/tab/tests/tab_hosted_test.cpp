// The Tab control as the host platform hosts it: ZelControls.dll registered
// with regsvr32, the control created by ProgID on a run form: its identity,
// its row of the control table, and its member list against the library's
// type library.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "controls/tab/ZELTabCtrl.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/RegisteredControlTest.h"

namespace {

constexpr wchar_t kProgId[] = L"ZEL.Tab.1";

class TabHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    m_control = AddControl(kProgId, RECT{10, 10, 310, 160});
    ASSERT_NE(m_control, nullptr);
    ASSERT_NE(m_control->window(), nullptr);
  }
};

TEST_F(TabHosted, IsCreatedByProgIdAndNamesItsRowOfTheControlTable) {
  zel::testing::ExpectControlIdentity(m_control->unknown(), CLSID_ZELTab, L"ZEL Tab Control");
  // ProgID reads the control table at the control's id (6).
  EXPECT_EQ(Text(L"ProgID"), kProgId);
  EXPECT_EQ(Text(L"Border"), L"None");
  EXPECT_TRUE(m_control->Invoke(-550, DISPATCH_METHOD, {}).ok());  // Refresh
}

TEST(TabTypeLib, MemberListMatchesTheLibrarysTypeLibrary) {
  zel::testing::ExpectClassMatchesTypeLibrary(
      CZELTabCtrl::GetThisDispatchMap(), DIID__DZELTab, DIID__DZELTabEvents,
      {{1, L"OnClick", 5}, {2, L"SelChanged", 2}, {3, L"OnCloseClick", 1}}, CZELTabCtrl::guid,
      L"ZELTab", L"ZEL Tab Control");
}

}  // namespace
