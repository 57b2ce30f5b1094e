// Data through the registered control on a host form, by name as the host
// platform calls it: the text comes back as given, and the drawing it
// holds is painted on the paper.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "SketchDataBytes.h"
#include "controls/sketch/ZELSketchShape.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RegisteredControlTest.h"

namespace {

using sketch_test::Stream;

class SketchDataHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
    m_control = AddControl(L"ZEL.Sketch.1", {10, 10, 610, 410});
    ASSERT_NE(m_control, nullptr);
  }
};

// One open shape from page (20, 20) to (300, 20) and on to (300, 100),
// black and 2 units wide, off the grid lines (15 + 8k).
std::wstring OneShape(int nPageSize) {
  Stream s;
  s.u16(1).i32(nPageSize).i32(0).i32(0).i32(3);
  const float xy[3][2] = {{20, 20}, {300, 20}, {300, 100}};
  for (int i = 0; i < 3; ++i) s.i32(i).u8(0).u8(1).f32(2.0f).f32(xy[i][0]).f32(xy[i][1]).u8(0);
  // The bounds as the shape computes them, so the text comes back as given.
  s.i32(1).i32(0).u8(0).f32(20).f32(20).f32(280).f32(80).i32(3).i32(0).i32(1).i32(2);
  s.i32(0).i32(0);
  return sketch_test::Base64(s.b);
}

TEST_F(SketchDataHosted, TheTextComesBackAndTheShapeIsOnThePaper) {
  for (int nPageSize : {0, 1}) {
    SCOPED_TRACE(nPageSize);
    const std::wstring text = OneShape(nPageSize);
    Set(L"Data", text);
    EXPECT_EQ(Text(L"Data"), text);
    ::RedrawWindow(m_control->window(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    std::unique_ptr<zel::testing::DibTarget> dib = m_form.Capture();
    ASSERT_NE(dib, nullptr);
    POINT o = {0, 0};
    ::MapWindowPoints(m_control->window(), m_form.hwnd(), &o, 1);
    // Client = page + (155, 29) at zoom 1 with the divider at 150.
    auto dark = [&](int x, int y) {
      const COLORREF c = dib->Pixel(o.x + 155 + x, o.y + 29 + y);
      return GetRValue(c) < 96 && GetGValue(c) < 96 && GetBValue(c) < 96;
    };
    EXPECT_TRUE(dark(160, 20));
    EXPECT_TRUE(dark(300, 60));
    EXPECT_FALSE(dark(160, 60)) << "paper inside the bend";
  }
  Set(L"Data", L"");
  EXPECT_EQ(Text(L"Data"), L"AQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
}

}  // namespace
