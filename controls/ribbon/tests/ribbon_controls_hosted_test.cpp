// The Ribbon control hosted by ProgID from the registered ZelControls.dll
// on the host form and driven by name: controls added with AddControls
// (lines at @FM), a date field's value through DateFieldValue, and a date
// picked in the field reported as OnDateFieldChange.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <utility>
#include <vector>

#include "zel/testing/RegisteredControlTest.h"

namespace {

using zel::testing::VariantArg;

constexpr wchar_t kProgId[] = L"ZEL.Ribbon.1";
constexpr wchar_t kFM = 0xFE;

// The form's date picker windows, in creation order.
BOOL CALLBACK CollectPickers(HWND h, LPARAM l) {
  WCHAR sz[40] = {};
  ::GetClassNameW(h, sz, 40);
  if (lstrcmpW(sz, DATETIMEPICK_CLASSW) == 0) reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
  return TRUE;
}

std::wstring Shown(HWND h) {
  WCHAR sz[64] = {};
  ::SendMessageW(h, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(sz));
  return sz;
}

class RibbonControlsHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
    m_control = AddControl(kProgId, RECT{10, 300, 210, 340});
    ASSERT_NE(m_control, nullptr);
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
  }
  std::wstring Indexed(const wchar_t* name, const wchar_t* index) {
    return m_control->GetIndexed(name, VariantArg(index)).Text();
  }
};

TEST_F(RibbonControlsHosted, AddControlsByNameBuildsADateFieldWhoseValueAndPicksReachTheHost) {
  ASSERT_TRUE(m_control
                  ->Call(L"Init", {VariantArg(L"<Control><Tabs><Tab Caption='Home' Key='home'>"
                                              L"<Group Caption='When' Key='when'/></Tab></Tabs>"
                                              L"</Control>")})
                  .ok());
  std::wstring xml = L"<Controls>";
  xml += kFM;
  xml += L"<Group Key='when'>";
  xml += kFM;
  xml += L"<DateField Key='from' Format='DD/mm/YY'/><DateField Key='to'/>";
  xml += kFM;
  xml += L"</Group></Controls>";
  ASSERT_TRUE(m_control->Call(L"AddControls", {VariantArg(xml)}).ok());
  std::vector<HWND> pickers;
  ::EnumChildWindows(m_form.hwnd(), &CollectPickers, reinterpret_cast<LPARAM>(&pickers));
  ASSERT_EQ(pickers.size(), 2u);
  // In the order of their ids, which follow the document.
  if (::GetDlgCtrlID(pickers[0]) > ::GetDlgCtrlID(pickers[1])) std::swap(pickers[0], pickers[1]);

  EXPECT_EQ(Indexed(L"DateFieldValue", L"from"), L"");
  ASSERT_TRUE(
      m_control->SetIndexed(L"DateFieldValue", VariantArg(L"from"), VariantArg(L" 1 ")).ok());
  EXPECT_EQ(Indexed(L"DateFieldValue", L"FROM"), L"1");
  EXPECT_EQ(Shown(pickers[0]), L"01/01/68");
  EXPECT_EQ(Shown(pickers[1]), L" ");
  EXPECT_EQ(Indexed(L"DateFieldValue", L"nothing"), L"");
  EXPECT_TRUE(m_control->events().empty());

  // The user raises the day.
  ::SetFocus(pickers[0]);
  ASSERT_EQ(::GetFocus(), pickers[0]);
  ::SendMessageW(pickers[0], WM_KEYDOWN, VK_RIGHT, 0);
  ::SendMessageW(pickers[0], WM_KEYDOWN, VK_UP, 0);
  ASSERT_EQ(m_control->events().size(), 1u);
  const std::wstring value = Indexed(L"DateFieldValue", L"from");
  EXPECT_GT(_wtoi(value.c_str()), 1) << "a later day";
  const auto& e = m_control->events()[0];
  EXPECT_EQ(e.dispid, m_control->EventIdOfName(L"OnDateFieldChange"));
  ASSERT_EQ(e.args.size(), 2u);
  EXPECT_STREQ(V_BSTR(&e.args[0].get()), L"FROM");
  EXPECT_EQ(std::wstring(V_BSTR(&e.args[1].get())), value);
}

}  // namespace
