// The kit's cursors of XTPCommon.rc, carried by this test program as by the
// library: the aux data and the resource manager find them, and each id holds
// the picture its users expect.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <vector>

#include "xtp/common/XTPAuxData.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

// The opaque and the black pixels of a monochrome cursor, and its hot spot.
struct Shape {
  int cx = 0, cy = 0;
  POINT hot{};
  std::set<std::pair<int, int>> opaque, black;
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // opaque bounds
};

Shape ShapeOf(HCURSOR hCursor) {
  Shape s;
  ICONINFO info{};
  if (!::GetIconInfo(hCursor, &info)) return s;
  BITMAP bm{};
  ::GetObjectW(info.hbmMask, sizeof(bm), &bm);
  s.cx = bm.bmWidth;
  s.cy = bm.bmHeight / 2;  // AND mask over XOR mask
  s.hot = {LONG(info.xHotspot), LONG(info.yHotspot)};
  struct {
    BITMAPINFOHEADER h;
    RGBQUAD colours[2];
  } bi{};
  bi.h.biSize = sizeof(bi.h);
  bi.h.biWidth = bm.bmWidth;
  bi.h.biHeight = -bm.bmHeight;
  bi.h.biPlanes = 1;
  bi.h.biBitCount = 1;
  const int stride = ((bm.bmWidth + 31) / 32) * 4;
  std::vector<BYTE> bits(size_t(stride) * bm.bmHeight);
  HDC hdc = ::GetDC(nullptr);
  ::GetDIBits(hdc, info.hbmMask, 0, bm.bmHeight, bits.data(), reinterpret_cast<BITMAPINFO*>(&bi),
              DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, hdc);
  auto bit = [&](int x, int y) { return bits[size_t(y) * stride + x / 8] & (0x80 >> (x % 8)); };
  for (int y = 0; y < s.cy; ++y)
    for (int x = 0; x < s.cx; ++x)
      if (!bit(x, y)) {
        s.opaque.insert({x, y});
        if (!bit(x, y + s.cy)) s.black.insert({x, y});
        s.left = std::min(s.left, x);
        s.top = std::min(s.top, y);
        s.right = std::max(s.right, x + 1);
        s.bottom = std::max(s.bottom, y + 1);
      }
  ::DeleteObject(info.hbmMask);
  if (info.hbmColor) ::DeleteObject(info.hbmColor);
  return s;
}

bool Includes(const Shape& outer, const Shape& inner) {
  for (const auto& p : inner.opaque)
    if (!outer.opaque.count(p)) return false;
  return true;
}

TEST(KitCursors, AuxDataLoadsEveryCursor) {
  CXTPAuxData& a = CXTPAuxData::Instance();
  a.hcurDragNone = a.hcurDragCopy = a.hcurDragMove = nullptr;
  a.hcurHSplitBar = a.hcurVSplitBar = a.hcurMove = nullptr;
  ASSERT_TRUE(a.LoadSysCursors());
  const std::set<HCURSOR> kit = {a.hcurDragNone, a.hcurDragCopy, a.hcurDragMove, a.hcurHSplitBar,
                                 a.hcurVSplitBar};
  EXPECT_EQ(kit.size(), 5u);
  EXPECT_EQ(kit.count(nullptr), 0u);
  EXPECT_NE(a.hcurHand, nullptr);
  EXPECT_NE(a.hcurMove, nullptr);
  // The hand of a system without one.
  EXPECT_NE(XTPResourceManager()->LoadCursor(XTP_IDC_HAND), nullptr);
}

TEST(KitCursors, FoundInTheFrameworksResourceModule) {
  HINSTANCE hOld = AfxGetResourceHandle();
  AfxSetResourceHandle(::GetModuleHandleW(nullptr));
  for (UINT id : {XTP_IDC_DRAGCOPY, XTP_IDC_DRAGMOVE, XTP_IDC_DRAGNONE, XTP_IDC_VSPLITBAR,
                  XTP_IDC_HSPLITBAR, XTP_IDC_HAND, XTP_IDC_RESIZE})
    EXPECT_NE(XTPLoadResourceCursor(id), nullptr) << id;
  AfxSetResourceHandle(hOld);
}

TEST(KitCursors, EachIdHoldsItsPicture) {
  CXTPResourceManager* m = XTPResourceManager();
  const Shape copy = ShapeOf(m->LoadCursor(XTP_IDC_DRAGCOPY));
  const Shape move = ShapeOf(m->LoadCursor(XTP_IDC_DRAGMOVE));
  const Shape none = ShapeOf(m->LoadCursor(XTP_IDC_DRAGNONE));
  const Shape leftRight = ShapeOf(m->LoadCursor(XTP_IDC_VSPLITBAR));
  const Shape upDown = ShapeOf(m->LoadCursor(XTP_IDC_HSPLITBAR));
  const Shape hand = ShapeOf(m->LoadCursor(XTP_IDC_HAND));
  const Shape resize = ShapeOf(m->LoadCursor(XTP_IDC_RESIZE));
  for (const Shape* s : {&copy, &move, &none, &leftRight, &upDown, &hand, &resize}) {
    EXPECT_EQ(s->cx, 32);
    EXPECT_EQ(s->cy, 32);
  }

  // The drags point with the arrow's tip; copy and no-drop add a box below
  // right of the move picture, and the two boxes differ.
  for (const Shape* s : {&copy, &move, &none}) {
    EXPECT_EQ(s->hot.x, 0);
    EXPECT_EQ(s->hot.y, 0);
  }
  EXPECT_TRUE(Includes(copy, move));
  EXPECT_TRUE(Includes(none, move));
  EXPECT_GT(copy.right, move.right);
  EXPECT_GT(copy.bottom, move.bottom);
  EXPECT_NE(copy.black, none.black);

  // The split bars: wide for left-right, tall for up-down, the same picture
  // turned; the hot spot in the middle, between the two bars.
  EXPECT_GT(leftRight.right - leftRight.left, leftRight.bottom - leftRight.top);
  EXPECT_GT(upDown.bottom - upDown.top, upDown.right - upDown.left);
  EXPECT_EQ(leftRight.hot.x, (leftRight.left + leftRight.right - 1) / 2);
  EXPECT_EQ(leftRight.hot.y, (leftRight.top + leftRight.bottom - 1) / 2);
  EXPECT_FALSE(leftRight.opaque.count({leftRight.hot.x, leftRight.hot.y}));
  EXPECT_TRUE(leftRight.opaque.count({leftRight.hot.x - 1, leftRight.hot.y}));
  EXPECT_TRUE(leftRight.opaque.count({leftRight.hot.x + 1, leftRight.hot.y}));
  std::set<std::pair<int, int>> turned;
  for (const auto& p : leftRight.opaque) turned.insert({p.second, p.first});
  EXPECT_EQ(turned, upDown.opaque);
  EXPECT_EQ(upDown.hot.x, leftRight.hot.y);
  EXPECT_EQ(upDown.hot.y, leftRight.hot.x);

  // The divider resize: one bar, as wide as the split bars' arrows reach,
  // its hot spot on the bar in the middle.
  EXPECT_GT(resize.right - resize.left, resize.bottom - resize.top);
  EXPECT_EQ(resize.hot.x, (resize.left + resize.right - 1) / 2);
  EXPECT_EQ(resize.hot.y, (resize.top + resize.bottom - 1) / 2);
  EXPECT_TRUE(resize.opaque.count({resize.hot.x, resize.hot.y}));
  EXPECT_TRUE(resize.opaque.count({resize.hot.x, resize.top}));
  EXPECT_FALSE(resize.opaque.count({resize.hot.x - 2, resize.top}));
  EXPECT_NE(resize.opaque, leftRight.opaque);

  // The hand points with a finger at the top of its picture.
  EXPECT_EQ(hand.hot.y, hand.top);
  EXPECT_TRUE(hand.opaque.count({hand.hot.x, hand.hot.y}));
  EXPECT_GT(hand.bottom - hand.top, 12);
}

}  // namespace
