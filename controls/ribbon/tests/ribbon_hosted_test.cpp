// The Ribbon control as the host platform hosts it: ZelControls.dll
// registered with regsvr32, the control created by ProgID on a run form and
// a design form: its identity and row of the control table, its member list
// against the library's type library, the ribbon bar the module's class
// record makes on the form, and Init and Theme driven by name.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/ribbon/ZELRibbonCtrl.h"
#include "controls/ribbon/tests/RibbonHostedTest.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/MessagePump.h"

namespace {

using zel::ribbontest::FindBar;
using zel::ribbontest::kProgId;
using zel::testing::VariantArg;

using RibbonHosted = zel::ribbontest::RibbonHostedTest;

TEST_F(RibbonHosted, IsCreatedByProgIdAndNamesItsRowOfTheControlTable) {
  zel::testing::ExpectControlIdentity(m_control->unknown(), CLSID_ZELRibbon, L"ZEL Ribbon Control");
  EXPECT_EQ(Text(L"ProgID"), kProgId);
  EXPECT_EQ(Text(L"Theme"), L"System");
}

TEST(RibbonTypeLib, MemberListMatchesTheLibrarysTypeLibrary) {
  zel::testing::ExpectClassMatchesTypeLibrary(
      CZELRibbonCtrl::GetThisDispatchMap(), DIID__DZELRibbon, DIID__DZELRibbonEvents,
      {{1, L"OnCommand", 2}, {2, L"OnCheckBoxCheck", 2}, {3, L"OnComboSelChange", 2},
       {4, L"OnDateFieldChange", 2}, {5, L"OnEditFieldLostFocus", 2},
       {6, L"OnGroupOptionClick", 1}, {7, L"OnMinimizeChange", 1}},
      CZELRibbonCtrl::guid, L"ZELRibbon", L"ZEL Ribbon Control");
}

TEST_F(RibbonHosted, TheRibbonBarStandsOnTheFormAndTheControlWindowIsHidden) {
  HWND hBar = FindBar(m_form.hwnd());
  ASSERT_NE(hBar, nullptr) << "the bar made from the module's class record";
  EXPECT_TRUE(::IsWindowVisible(hBar));
  // The control's own window is hidden (once the activation is over).
  zel::testing::DispatchPending();
  HWND hControl = m_control->window();
  ASSERT_NE(hControl, nullptr);
  EXPECT_FALSE(::IsWindowVisible(hControl));
  // The form's close query is asked of the control and never refused.
  EXPECT_EQ(::SendMessageW(hControl, 0x7B78, 0, 0), 0);
}

TEST_F(RibbonHosted, InitAndThemeDrivenByName) {
  Init(L"<Control Theme='office 2010 black'><Tabs><Tab Caption='Home' Key='home'/></Tabs>"
       L"</Control>");
  EXPECT_EQ(Text(L"Theme"), L"Office2010Black");
  Set(L"Theme", VariantArg(L"WIN10"));
  EXPECT_EQ(Text(L"Theme"), L"Windows10");
  Set(L"Theme", VariantArg(L""));
  EXPECT_EQ(Text(L"Theme"), L"System");
}

TEST(RibbonHostedDesign, TheDesignFormShowsThePlaceholderWindow) {
  ASSERT_EQ(zel::testing::Regsvr32(L"ZelControls.dll"), 0);
  zel::host::HostForm form;
  ASSERT_TRUE(form.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Design));
  ::ShowWindow(form.hwnd(), SW_SHOWNA);
  HRESULT hr = E_FAIL;
  zel::host::HostedControl* c =
      form.AddControl(kProgId, RECT{10, 300, 210, 340}, zel::host::Container::AtlAxWin, &hr);
  ASSERT_NE(c, nullptr) << std::hex << hr;
  HWND hControl = c->window();
  ASSERT_NE(hControl, nullptr);
  EXPECT_TRUE(::IsWindowVisible(hControl));
  EXPECT_NE(FindBar(form.hwnd()), nullptr);
  ::DestroyWindow(form.hwnd());
}

}  // namespace
