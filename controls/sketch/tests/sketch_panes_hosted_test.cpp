// The side panes of the Sketch hosted from the registered library: the
// Panes, Labels, Icons and PredrawnObjects properties by name, and the
// window painting the open tool pane with the headers of the panes set
// below it.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "SketchPanesChecks.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RegisteredControlTest.h"

using zel::host::HostedControl;

namespace {

class SketchPanesHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
    m_a = AddControl(L"ZEL.Sketch.1", {10, 10, 610, 410});
    ASSERT_NE(m_a, nullptr);
  }
  sketch_panes::PaneProps Props() { return sketch_panes::PaneProps(m_a->dispatch()); }
  HostedControl* m_a = nullptr;
};

TEST_F(SketchPanesHosted, PanesText) {
  auto p = Props();
  sketch_panes::CheckPanesText(p);
}

TEST_F(SketchPanesHosted, LabelsText) {
  auto p = Props();
  sketch_panes::CheckLabelsText(p);
}

TEST_F(SketchPanesHosted, IconsText) {
  auto p = Props();
  sketch_panes::CheckIconsText(p);
}

TEST_F(SketchPanesHosted, PredrawnObjectsText) {
  auto p = Props();
  sketch_panes::CheckPredrawnObjectsText(p);
}

TEST_F(SketchPanesHosted, NullIndexFails) {
  auto p = Props();
  sketch_panes::CheckNullIndex(p);
}

// The tool pane stays open with its entries; the new panes' headers are
// laid out at once, ending at the column's bottom.
TEST_F(SketchPanesHosted, TheWindowShowsTheToolPaneAndTheHeadersBelowIt) {
  auto p = Props();
  ASSERT_TRUE(
      p.SetPanes(L"Labels" + p.vm + L"Notes" + p.vm + L"1" + p.fm + L"Icons" + p.vm + L"Things"));
  HWND hwnd = m_a->window();
  ASSERT_NE(hwnd, nullptr);
  ::UpdateWindow(m_form.hwnd());
  std::unique_ptr<zel::testing::DibTarget> dib = m_form.Capture();
  ASSERT_NE(dib, nullptr);
  RECT rc;
  ::GetClientRect(hwnd, &rc);
  POINT o = {0, 0};
  ::MapWindowPoints(hwnd, m_form.hwnd(), &o, 1);
  const COLORREF light = ::GetSysColor(COLOR_3DLIGHT);
  // Gradients start a pixel above their header: its first row is near the
  // start colour.
  auto isStart = [&](int x, int y) {
    return dib->CountColor({o.x + x, o.y + y, o.x + x + 1, o.y + y + 1}, light, 12) == 1;
  };
  // Two collapsed headers of 32 pixels end at the bottom - 2.
  const int bottom = rc.bottom - 2;
  EXPECT_TRUE(isStart(10, bottom - 64));
  EXPECT_TRUE(isStart(10, bottom - 32));
  EXPECT_FALSE(isStart(10, bottom - 65));
  // The open tool pane: its header lit, its "Select Objects" row below.
  EXPECT_FALSE(isStart(10, 28));
  EXPECT_NE(dib->Pixel(o.x + 9, o.y + 75), ::GetSysColor(COLOR_WINDOW));
}

}  // namespace
