// The editor's mini buttons on the stand-in control: their looks painted
// through WM_DRAWITEM into a DIB (face, hot frame, pressed shift and tint,
// latched), hot tracking, and a fast double click counted as two clicks.
#include <gtest/gtest.h>

#include "SketchEditBoxStandIn.h"
#include "SketchTestObjects.h"
#include "controls/sketch/ZELSketchMiniButton.h"
#include "core/graphics/ColorUtils.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"

static ::testing::Environment* const g_gdiplus =
    ::testing::AddGlobalTestEnvironment(new sketch_test::GdiplusEnvironment);

namespace {

using sketch_test::SketchStandInHost;

constexpr COLORREF kImage = RGB(0, 160, 0);
constexpr UINT kId = 15205;

// Counts the double clicks that reach the button.
class CountingMiniButton : public CZELSketchMiniButton {
 public:
  int nDoubleClicks = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Counts before forwarding, so the base class still handles the message as usual.
    if (message == WM_LBUTTONDBLCLK) ++nDoubleClicks;
    return CZELSketchMiniButton::WindowProc(message, wParam, lParam);
  }
};

class SketchMiniButton : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.sketch.GetSafeHwnd() != nullptr);
    sketch_test::MakeSolidImages(images, kImage);
    ASSERT_TRUE(button.Create(&host.sketch, {30, 30, 46, 45}, &images[0], kId));
  }
  // The button painted into a 16 x 15 DIB as its parent would ask for it.
  void Paint(zel::testing::DibTarget& dib, UINT state) {
    // Prefilled so that a pixel the button leaves unpainted keeps this grey and fails the
    // comparison, unless the system colour is the same grey.
    dib.Fill(0xFF808080);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = kId;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = state;
    dis.hwndItem = button.GetSafeHwnd();
    dis.hDC = dib.dc();
    dis.rcItem = {0, 0, 16, 15};
    // SendMessage returns only after the handling is done, so the local struct and the DIB's DC
    // stay valid throughout.
    host.sketch.SendMessage(WM_DRAWITEM, kId, reinterpret_cast<LPARAM>(&dis));
  }
  static COLORREF Tint() {
    BYTE h = 0, s = 0, l = 0;
    RGBToHSL(::GetSysColor(COLOR_HIGHLIGHT), h, s, l);
    return HSLToRGB(h, s, 204);
  }

  // Members are destroyed in reverse order: the button goes before the image it points to and
  // before its parent.
  SketchStandInHost host;
  CGdiPlusBitmapResource images[4];
  CountingMiniButton button;
};

TEST_F(SketchMiniButton, LooksOfHotPressedAndLatched) {
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
  // A press alone changes nothing; it tints only a hot button. A latch tints by itself, and only
  // hot with pressed shifts the image.
  struct Case {
    const char* what;
    bool hot, latched;
    UINT state;
    COLORREF back, frame;
    bool shifted;
  } cases[] = {
      {"plain", false, false, 0, face, face, false},
      {"pressed without the mouse over it", false, false, ODS_SELECTED, face, face, false},
      {"hot", true, false, 0, face, highlight, false},
      {"hot and pressed", true, false, ODS_SELECTED, Tint(), highlight, true},
      {"latched, the mouse gone", false, true, 0, Tint(), highlight, false},
      {"latched and pressed", false, true, ODS_SELECTED, Tint(), highlight, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    button.m_bHot = k.hot;
    button.m_bLatched = k.latched;
    zel::testing::DibTarget dib(16, 15);
    Paint(dib, k.state);
    EXPECT_EQ(dib.Pixel(1, 1), k.back);
    EXPECT_EQ(dib.Pixel(14, 13), k.back);
    EXPECT_EQ(dib.Pixel(0, 0), k.frame);
    EXPECT_EQ(dib.Pixel(15, 14), k.frame);
    EXPECT_EQ(dib.Pixel(8, 0), k.frame);
    // The 8 x 8 image at (4, 3), or one pixel right and down.
    const int x = k.shifted ? 5 : 4, y = k.shifted ? 4 : 3;
    // Centred in 16 x 15, the image starts at (16 - 8) / 2 = 4 and (15 - 8) / 2 = 3, rounded down.
    EXPECT_TRUE(dib.IsUniform({x, y, x + 8, y + 8}, kImage, 2));
    // When shifted this is (4, 3), the unshifted image's first pixel, so the image must have
    // moved, not grown.
    EXPECT_EQ(dib.Pixel(x - 1, y - 1), k.back);
    EXPECT_EQ(dib.Pixel(x + 8, y + 8), k.back);
  }
}

TEST_F(SketchMiniButton, WithoutAnImageOnlyTheFaceShows) {
  button.m_pImage = nullptr;
  zel::testing::DibTarget dib(16, 15);
  Paint(dib, 0);
  EXPECT_TRUE(dib.IsUniform({0, 0, 16, 15}, ::GetSysColor(COLOR_BTNFACE)));
}

TEST_F(SketchMiniButton, HotFollowsTheMouse) {
  EXPECT_FALSE(button.m_bHot);
  button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(button.m_bHot);
  button.SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(button.m_bHot);
  // Leaving does not release a latch.
  button.m_bLatched = true;
  button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  button.SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_TRUE(button.m_bLatched);
}

TEST_F(SketchMiniButton, AFastDoubleClickIsTwoClicks) {
  zel::testing::DispatchPending();
  POINT pt = {8, 7};
  button.ClientToScreen(&pt);
  ASSERT_TRUE(zel::testing::MovePointer(pt));
  zel::testing::PumpFor(100);
  INPUT in[4] = {};
  // Down, up, down, up in one batch, so both presses fall within the double click time.
  for (int i = 0; i < 4; ++i) {
    in[i].type = INPUT_MOUSE;
    in[i].mi.dwFlags = i % 2 == 0 ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  }
  ASSERT_EQ(::SendInput(4, in, sizeof(INPUT)), 4u);
  zel::testing::PumpUntil([&] { return host.sketch.clicked.size() >= 2; }, 3000);
  // Leaves time for an unwanted third click to show up.
  zel::testing::PumpFor(100);
  EXPECT_EQ(button.nDoubleClicks, 1);
  // Fatal on a mismatch, because the next lines index both entries.
  ASSERT_EQ(host.sketch.clicked.size(), 2u);
  EXPECT_EQ(host.sketch.clicked[0], kId);
  EXPECT_EQ(host.sketch.clicked[1], kId);
}

}  // namespace
