// The Panel made in the test process: creation on a form with and without
// a site, and the placement and style rules as tables.
#include <gtest/gtest.h>
#include <windows.h>

#include "controls/panel/ZELPanelCtrl.h"
#include "server/formsite/ZELParentWnd.h"
#include "zel/testing/WindowClass.h"

namespace {

using zel::testing::RegisterClassOnce;

// A negative left or top is measured back from the right or bottom edge, and a negative width or
// height places the far side instead of giving a size. In the second row left -100 gives 300 - 100
// = 200 and width -10 gives a right side at 300 - 10 = 290. A zero size stays an empty rectangle.
TEST(PanelPlacement, NegativeValuesCountFromTheFarEdges) {
  struct Case {
    int l, t, w, h;
    RECT expected;
  };
  // Content 300 x 200.
  const Case cases[] = {
      {10, 20, 50, 30, {10, 20, 60, 50}},
      {-100, 20, -10, 24, {200, 20, 290, 44}},
      {-10, -10, 10, 10, {290, 190, 300, 200}},
      {0, 0, -1, -1, {0, 0, 299, 199}},
      {5, 5, 0, 0, {5, 5, 5, 5}},
      {-300, -200, -300, -200, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const RECT rc = ZELPanelChildRect(c.l, c.t, c.w, c.h, 300, 200);
    EXPECT_EQ(rc.left, c.expected.left) << c.l << "," << c.t << "," << c.w << "," << c.h;
    EXPECT_EQ(rc.top, c.expected.top);
    EXPECT_EQ(rc.right, c.expected.right);
    EXPECT_EQ(rc.bottom, c.expected.bottom);
  }
}

// With asIs FALSE the caption, border and visible bits go, while scroll bar, disabled and minimize
// or maximize state bits stay. With asIs TRUE the style loses only WS_VISIBLE, and the extended
// style comes back unchanged, without WS_EX_CONTROLPARENT.
TEST(PanelFormStyles, FramesGoUnlessTheFormIsTakenAsItIs) {
  struct Case {
    DWORD style, exStyle;
    BOOL asIs;
    DWORD expectedStyle, expectedExStyle;
  };
  const DWORD overlapped = WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPSIBLINGS | 0x0044;
  const Case cases[] = {
      {overlapped, WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | 0x10000, FALSE,
       WS_CLIPSIBLINGS | 0x0044 | WS_CHILD | WS_CLIPCHILDREN, 0x10000 | WS_EX_CONTROLPARENT},
      {WS_POPUP | WS_BORDER | WS_DISABLED | WS_VSCROLL | WS_HSCROLL, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, FALSE,
       WS_DISABLED | WS_VSCROLL | WS_HSCROLL | WS_CHILD | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT},
      {WS_MINIMIZE | WS_MAXIMIZE | WS_DLGFRAME, WS_EX_DLGMODALFRAME, FALSE,
       WS_MINIMIZE | WS_MAXIMIZE | WS_CHILD | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT},
      {overlapped, WS_EX_WINDOWEDGE, TRUE, (overlapped & ~WS_VISIBLE) | WS_CHILD | WS_CLIPCHILDREN,
       WS_EX_WINDOWEDGE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZELPanelFormStyle(c.style, c.asIs), c.expectedStyle) << std::hex << c.style;
    EXPECT_EQ(ZELPanelFormExStyle(c.exStyle, c.asIs), c.expectedExStyle) << std::hex << c.exStyle;
  }
}

class PanelOnForm : public ::testing::Test {
 protected:
  // Runs once before the first test, since SetUp cannot create either window until its class is
  // registered.
  static void SetUpTestSuite() {
    RegisterClassOnce(L"RTI_PrCl");
    RegisterClassOnce(L"RTIOLECONTROL");
  }
  void SetUp() override {
    m_hForm = ::CreateWindowExW(0, L"RTI_PrCl", L"Form", WS_OVERLAPPEDWINDOW, 50, 50, 400, 300, nullptr, nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_hForm, nullptr);
    m_hHost = ::CreateWindowExW(0, L"RTIOLECONTROL", L"", WS_CHILD | WS_VISIBLE, 10, 10, 200, 150, m_hForm,
                                nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_hHost, nullptr);
  }
  // The panel's window goes before the reference is released, and the form last, which takes the
  // host child with it. The null check covers a test that ends before Create.
  void TearDown() override {
    if (m_pPanel) {
      if (m_pPanel->GetSafeHwnd()) m_pPanel->DestroyWindow();
      m_pPanel->ExternalRelease();
    }
    ::DestroyWindow(m_hForm);
  }
  bool Create() {
    // Stored before the window is made, so a test can inspect a panel whose creation failed and
    // TearDown still releases it.
    m_pPanel = new CZELPanelCtrl;
    return m_pPanel->CreateControlWindow(m_hHost, CRect(0, 0, 200, 150)) != FALSE;
  }
  HWND m_hForm = nullptr;
  HWND m_hHost = nullptr;
  CZELPanelCtrl* m_pPanel = nullptr;
};

TEST_F(PanelOnForm, JoinsTheCloseQueryOfItsFormsSite) {
  ASSERT_TRUE(Create());
  CZELParentWnd* pSite = CZELParentWnd::Find(m_hForm);
  ASSERT_NE(pSite, nullptr);
  EXPECT_EQ(m_pPanel->m_pParentWnd, pSite);
  bool bListed = false;
  // The close query list holds window handles, so the panel is looked up by its handle and not by
  // its object pointer.
  for (INT_PTR i = 0; i < pSite->m_arrCloseQuery.GetSize(); ++i)
    bListed = bListed || pSite->m_arrCloseQuery[i] == m_pPanel->GetSafeHwnd();
  EXPECT_TRUE(bListed);
  EXPECT_EQ(g_nPanelHookRef, 1);
  EXPECT_NE(g_hPanelHook, nullptr);
  m_pPanel->DestroyWindow();
  // The hook is shared and counted: the last panel window to go must also remove it.
  EXPECT_EQ(g_nPanelHookRef, 0);
  EXPECT_EQ(g_hPanelHook, nullptr);
}

TEST_F(PanelOnForm, CreationFailsOnAFormThatCanGetNoSite) {
  // A form already held by another window object cannot be subclassed for
  // a site.
  CWnd holder;
  ASSERT_TRUE(holder.SubclassWindow(m_hForm));
  EXPECT_FALSE(Create());
  EXPECT_EQ(m_pPanel->GetSafeHwnd(), nullptr);
  EXPECT_EQ(CZELParentWnd::Find(m_hForm), nullptr);
  EXPECT_EQ(g_nPanelHookRef, 0);
  // Detached here because holder is destroyed before TearDown runs, and the form must still exist
  // for TearDown to destroy.
  holder.UnsubclassWindow();
}

}  // namespace
