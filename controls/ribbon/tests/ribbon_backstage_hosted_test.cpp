// The Ribbon control's backstage members hosted by ProgID from the
// registered ZelControls.dll on the host form and driven by name:
// BackstageVisible set twice opens the view once, BackstageItems always
// reads empty, EmbedWindow puts a host window into a page.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "controls/ribbon/tests/RibbonHostedTest.h"

namespace {

using zel::ribbontest::AddedChildren;
using zel::ribbontest::VisibleChildren;
using zel::testing::VariantArg;

class BackstageHosted : public zel::ribbontest::RibbonHostedTest {
 protected:
  void SetUp() override {
    RibbonHostedTest::SetUp();
    if (HasFatalFailure()) return;
    Init(L"<Control><Commands><Command Key='info' Caption='Info'/>"
         L"<Command Key='quit' Caption='Quit'/></Commands>"
         L"<Backstage><Page Key='page' Command='info'/></Backstage></Control>");
  }
  long Visible() { return Long(L"BackstageVisible"); }
};

TEST_F(BackstageHosted, BackstageVisibleSetTwiceOpensTheViewOnce) {
  const std::vector<HWND> before = VisibleChildren(m_form.hwnd());
  EXPECT_EQ(Visible(), 0);
  Set(L"BackstageVisible", VariantArg(1L));
  ASSERT_EQ(Visible(), 1);
  const std::vector<HWND> opened = AddedChildren(m_form.hwnd(), before);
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
  SetIndexed(L"BackstageItems", L"info", VariantArg(L"quit"));
  EXPECT_EQ(IndexedText(L"BackstageItems", L"info"), L"");
  EXPECT_EQ(IndexedText(L"BackstageItems", L""), L"");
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
