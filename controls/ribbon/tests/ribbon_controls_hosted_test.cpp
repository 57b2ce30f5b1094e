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

#include "controls/ribbon/tests/RibbonHostedTest.h"

namespace {

using zel::testing::VariantArg;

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

using RibbonControlsHosted = zel::ribbontest::RibbonHostedTest;

TEST_F(RibbonControlsHosted, AddControlsByNameBuildsADateFieldWhoseValueAndPicksReachTheHost) {
  Init(L"<Control><Tabs><Tab Caption='Home' Key='home'><Group Caption='When' Key='when'/>"
       L"</Tab></Tabs></Control>");
  Call(L"AddControls", L"<Controls>" + FM() + L"<Group Key='when'>" + FM() +
                           L"<DateField Key='from' Format='DD/mm/YY'/><DateField Key='to'/>" +
                           FM() + L"</Group></Controls>");
  std::vector<HWND> pickers;
  ::EnumChildWindows(m_form.hwnd(), &CollectPickers, reinterpret_cast<LPARAM>(&pickers));
  ASSERT_EQ(pickers.size(), 2u);
  // In the order of their ids, which follow the document.
  if (::GetDlgCtrlID(pickers[0]) > ::GetDlgCtrlID(pickers[1])) std::swap(pickers[0], pickers[1]);

  EXPECT_EQ(IndexedText(L"DateFieldValue", L"from"), L"");
  SetIndexed(L"DateFieldValue", L"from", VariantArg(L" 1 "));
  EXPECT_EQ(IndexedText(L"DateFieldValue", L"FROM"), L"1");
  EXPECT_EQ(Shown(pickers[0]), L"01/01/68");
  EXPECT_EQ(Shown(pickers[1]), L" ");
  EXPECT_EQ(IndexedText(L"DateFieldValue", L"nothing"), L"");
  EXPECT_TRUE(m_control->events().empty());

  // The user raises the day.
  ::SetFocus(pickers[0]);
  ASSERT_EQ(::GetFocus(), pickers[0]);
  ::SendMessageW(pickers[0], WM_KEYDOWN, VK_RIGHT, 0);
  ::SendMessageW(pickers[0], WM_KEYDOWN, VK_UP, 0);
  ASSERT_EQ(m_control->events().size(), 1u);
  const std::wstring value = IndexedText(L"DateFieldValue", L"from");
  EXPECT_GT(_wtoi(value.c_str()), 1) << "a later day";
  const auto& e = m_control->events()[0];
  EXPECT_EQ(e.dispid, m_control->EventIdOfName(L"OnDateFieldChange"));
  ASSERT_EQ(e.args.size(), 2u);
  EXPECT_STREQ(V_BSTR(&e.args[0].get()), L"FROM");
  EXPECT_EQ(std::wstring(V_BSTR(&e.args[1].get())), value);
}

}  // namespace
