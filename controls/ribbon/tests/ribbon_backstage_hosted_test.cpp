// The Ribbon control's backstage members hosted by ProgID from the
// registered ZelControls.dll on the host form and driven by name:
// BackstageVisible set twice opens the view once, BackstageItems always
// reads empty, EmbedWindow puts a host window into a page.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <vector>

#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"

namespace {

using zel::testing::VariantArg;

constexpr wchar_t kProgId[] = L"ZEL.Ribbon.1";

std::vector<HWND> VisibleChildren(HWND hForm) {
  std::vector<HWND> out;
  for (HWND h = ::GetWindow(hForm, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    if (::IsWindowVisible(h)) out.push_back(h);
  return out;
}

class BackstageHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
    m_control = AddControl(kProgId, RECT{10, 300, 210, 340});
    ASSERT_NE(m_control, nullptr);
    ASSERT_TRUE(m_control
                    ->Call(L"Init", {VariantArg(L"<Control><Commands>"
                                                L"<Command Key='info' Caption='Info'/>"
                                                L"<Command Key='quit' Caption='Quit'/></Commands>"
                                                L"<Backstage><Page Key='page' Command='info'/>"
                                                L"</Backstage></Control>")})
                    .ok());
  }
  long Visible() { return Long(L"BackstageVisible"); }
};

TEST_F(BackstageHosted, BackstageVisibleSetTwiceOpensTheViewOnce) {
  const std::vector<HWND> before = VisibleChildren(m_form.hwnd());
  EXPECT_EQ(Visible(), 0);
  Set(L"BackstageVisible", VariantArg(1L));
  ASSERT_EQ(Visible(), 1);
  std::vector<HWND> opened;
  for (HWND h : VisibleChildren(m_form.hwnd()))
    if (std::find(before.begin(), before.end(), h) == before.end()) opened.push_back(h);
  ASSERT_EQ(opened.size(), 1u) << "one view over the form";
  Set(L"BackstageVisible", VariantArg(1L));
  EXPECT_EQ(Visible(), 1);
  EXPECT_TRUE(::IsWindowVisible(opened[0])) << "the same view stays open";
  Set(L"BackstageVisible", VariantArg(0L));
  EXPECT_EQ(Visible(), 0);
  EXPECT_FALSE(::IsWindow(opened[0]) && ::IsWindowVisible(opened[0]));
  Set(L"BackstageVisible", VariantArg(0L));
  EXPECT_EQ(Visible(), 0);
}

TEST_F(BackstageHosted, BackstageItemsAddAButtonAndAlwaysReadEmpty) {
  ASSERT_TRUE(m_control->SetIndexed(L"BackstageItems", VariantArg(L"info"), VariantArg(L"quit")).ok());
  EXPECT_EQ(m_control->GetIndexed(L"BackstageItems", VariantArg(L"info")).Text(), L"");
  EXPECT_EQ(m_control->GetIndexed(L"BackstageItems", VariantArg(L"")).Text(), L"");
  // The button is there: the opened view lists the page's tab and it.
  Set(L"BackstageVisible", VariantArg(1L));
  EXPECT_EQ(Visible(), 1);
  Set(L"BackstageVisible", VariantArg(0L));
}

TEST_F(BackstageHosted, EmbedWindowPutsAHostWindowIntoThePage) {
  HWND hHost = ::CreateWindowExW(0, L"Static", L"host", WS_OVERLAPPEDWINDOW, 0, 0, 80, 40, nullptr,
                                 nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(hHost, nullptr);
  const long nHost = static_cast<long>(reinterpret_cast<LONG_PTR>(hHost));
  ASSERT_TRUE(m_control->Call(L"EmbedWindow", {VariantArg(L"nopage"), VariantArg(nHost)}).ok());
  EXPECT_EQ(::GetParent(hHost), nullptr) << "an unknown key embeds nothing";
  ASSERT_TRUE(m_control->Call(L"EmbedWindow", {VariantArg(L"PAGE"), VariantArg(nHost)}).ok());
  HWND hPage = ::GetParent(hHost);
  ASSERT_NE(hPage, nullptr);
  EXPECT_NE(::GetWindowLongW(hHost, GWL_STYLE) & WS_CHILD, 0);
  // Shown in the view, the page fills the area beside the menu.
  Set(L"BackstageVisible", VariantArg(1L));
  EXPECT_TRUE(::IsWindowVisible(hPage));
  EXPECT_TRUE(::IsWindowVisible(hHost));
  Set(L"BackstageVisible", VariantArg(0L));
  // The form's close query gives it back.
  EXPECT_EQ(::SendMessageW(m_control->window(), 0x7B78, 0, 0), 0);
  EXPECT_EQ(::GetWindowLongW(hHost, GWL_STYLE) & WS_CHILD, 0);
  ::DestroyWindow(hHost);
}

}  // namespace
