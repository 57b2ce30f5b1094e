// Control containment: one control made by its class id in a child window,
// activated in place over the window's client area and sized with it.
#include <windows.h>

#include <gtest/gtest.h>

#include "TestControlAndSite.h"
#include "mfc/ole/ContainerWnd.h"

namespace {

using zel::testing::CreateHostWindow;
using zel::testing::FindControlWindow;

// Gives each test a registered control class and a 400 by 300 host window. A failed assertion in
// SetUp skips the test body, but TearDown still runs.
class ContainerWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g_testControlFactory.Register());
    m_hHost = CreateHostWindow(400, 300);
    ASSERT_NE(m_hHost, nullptr);
  }
  void TearDown() override {
    ::DestroyWindow(m_hHost);
    // Revoked again because SetUp registers the class anew for the next test and asserts that this
    // succeeds.
    g_testControlFactory.Revoke();
  }
  HWND m_hHost = nullptr;
};

TEST_F(ContainerWndTest, FailsUntilContainmentIsEnabled) {
  // The first test of the program: nothing has enabled it yet.
  ASSERT_FALSE(AfxIsControlContainerEnabled());
  COleContainerWnd wnd;
  EXPECT_FALSE(wnd.CreateControl(zel::testing::kClsid, WS_VISIBLE, CRect(0, 0, 50, 50),
                                 CWnd::FromHandle(m_hHost), 7));
  EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
  // This switches on state for the whole process, and no test here switches it back. The assertion
  // at the top therefore holds only while this test runs before the others.
  AfxEnableControlContainer();
  EXPECT_TRUE(AfxIsControlContainerEnabled());
}

TEST_F(ContainerWndTest, HoldsTheControlActiveOverItsClientArea) {
  AfxEnableControlContainer();
  COleContainerWnd wnd;
  ASSERT_TRUE(wnd.CreateControl(zel::testing::kClsid, WS_VISIBLE, CRect(10, 20, 210, 120),
                                CWnd::FromHandle(m_hHost), 0xE900));
  EXPECT_EQ(::GetParent(wnd.GetSafeHwnd()), m_hHost);
  EXPECT_EQ(::GetDlgCtrlID(wnd.GetSafeHwnd()), 0xE900);
  EXPECT_TRUE(::GetWindowLongW(wnd.GetSafeHwnd(), GWL_STYLE) & WS_CHILD);
  ASSERT_NE(wnd.GetControlUnknown(), nullptr);
  IOleObject* pObject = zel::testing::Query<IOleObject>(wnd.GetControlUnknown(), IID_IOleObject);
  ASSERT_NE(pObject, nullptr);
  pObject->Release();

  HWND hControl = FindControlWindow(wnd.GetSafeHwnd());
  ASSERT_NE(hControl, nullptr) << "the control is not active in the window";
  RECT rc;
  ::GetClientRect(hControl, &rc);
  // 210 - 10 = 200 and 120 - 20 = 100, so the control covers the whole rectangle given to
  // CreateControl, with nothing lost to a border.
  EXPECT_EQ(rc.right, 200);
  EXPECT_EQ(rc.bottom, 100);

  // SWP_NOMOVE makes the two zeros count for nothing, so only the size changes. The control must
  // follow without a further call.
  wnd.SetWindowPos(nullptr, 0, 0, 300, 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::GetClientRect(hControl, &rc);
  EXPECT_EQ(rc.right, 300);
  EXPECT_EQ(rc.bottom, 150);

  // DestroyControl removes just the control. The container window stays, unlike after
  // DestroyWindow in the last test.
  wnd.DestroyControl();
  EXPECT_EQ(wnd.GetControlUnknown(), nullptr);
  EXPECT_FALSE(::IsWindow(hControl));
  EXPECT_TRUE(::IsWindow(wnd.GetSafeHwnd()));
}

TEST_F(ContainerWndTest, AClassNobodyServesLeavesNoWindow) {
  AfxEnableControlContainer();
  const CLSID clsidNone = {0x1f2e3d4c, 0x5b6a, 0x4789, {0x9a, 0x8b, 0x7c, 0x6d, 0x5e, 0x4f, 0x30, 0x21}};
  COleContainerWnd wnd;
  EXPECT_FALSE(wnd.CreateControl(clsidNone, WS_VISIBLE, CRect(0, 0, 50, 50),
                                 CWnd::FromHandle(m_hHost), 1));
  EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
  // The host must have no child left either: a null handle in wnd alone would not show that a
  // window made before the failure was destroyed.
  EXPECT_EQ(::GetWindow(m_hHost, GW_CHILD), nullptr);
}

TEST_F(ContainerWndTest, DestroyingTheWindowReleasesTheControl) {
  AfxEnableControlContainer();
  CTestControl* pControl = nullptr;
  {
    COleContainerWnd wnd;
    ASSERT_TRUE(wnd.CreateControl(zel::testing::kClsid, WS_VISIBLE, CRect(0, 0, 80, 40),
                                  CWnd::FromHandle(m_hHost), 3));
    HWND hControl = FindControlWindow(wnd.GetSafeHwnd());
    ASSERT_NE(hControl, nullptr);
    // The permanent map yields the control's own C++ object and never a temporary wrapper. The
    // cast is unchecked and relies on kClsid making a CTestControl.
    pControl = static_cast<CTestControl*>(CWnd::FromHandlePermanent(hControl));
    ASSERT_NE(pControl, nullptr);
    wnd.DestroyWindow();
    EXPECT_EQ(wnd.GetControlUnknown(), nullptr);
  }
  EXPECT_EQ(::GetWindow(m_hHost, GW_CHILD), nullptr);
}

}  // namespace
