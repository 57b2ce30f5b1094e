// Theme pictures drawn: state rectangles, the nine parts with their margin
// and parity rules, right-to-left mirroring, magenta keying, and a sheet of
// every picture of the library's picture themes.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/openinsight/hostform/FormImage.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::DibTarget;

// Loads the theme library from the folder of the test program. The static makes this happen once,
// and the module stays loaded for the later tests. If the library can't be loaded the result is
// null, which the fixture's SetUp checks.
HMODULE TestTheme() {
  static HMODULE hModule = [] {
    wchar_t path[MAX_PATH];
    DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring dir(path, n);
    // The + 1 keeps the separator, so the file name can be appended directly: C:\t\a.exe becomes
    // C:\t\.
    dir.resize(dir.find_last_of(L"\\/") + 1);
    return ::LoadLibraryW((dir + L"xtp_theme_standin.dll").c_str());
  }();
  return hModule;
}

// The test theme's nine-part pictures: one colour per region and state.
COLORREF Region(int state, int row, int col) { return RGB(30 + 80 * col, 30 + 80 * row, 40 + 90 * state); }

// A picture of pixels colour(x, y), handed over as a bitmap: opaque with
// alpha, else with the zero top byte of a 24-bit picture's copy.
void SetPixels(CXTPResourceImage& image, int cx, int cy, BOOL bAlpha, const std::function<COLORREF(int, int)>& colour) {
  BITMAPINFO bmi = {};
  // The negative height makes the bitmap top-down, so y counts from the top row. At 32 bits a
  // pixel the rows need no padding, and y * cx + x finds the pixel.
  bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), cx, -cy, 1, 32, BI_RGB};
  void* pv = nullptr;
  HBITMAP hbm = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pv, nullptr, 0);
  auto* p = static_cast<DWORD*>(pv);
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) {
      COLORREF c = colour(x, y);
      // A COLORREF has red in its lowest byte, a 32-bit DIB pixel has blue there, so red and blue
      // change places. Opaque RGB(255, 0, 0) becomes 0xFFFF0000.
      p[y * cx + x] = (bAlpha ? 0xFF000000u : 0u) | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
  image.SetBitmap(hbm, bAlpha);
}

// Every test starts with a fresh image collection over the test theme, so a flag set on a picture
// does not reach the next test. Pictures built by hand are given this collection as their owner,
// which they need in order to draw. A failed assertion in SetUp keeps the test body from running.
class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(TestTheme(), nullptr);
    ASSERT_TRUE(images.SetResourceModule(TestTheme(), L"TESTTHEME_INI"));
  }
  CXTPResourceImages images;
};

TEST_F(PictureTest, StateRectangles) {
  CXTPResourceImage* pNine = images.GetImage(L"NINE3");
  ASSERT_NE(pNine, nullptr);
  // The states are stacked from top to bottom, and the height is divided by their number: 90 / 3 =
  // 30, so state 1 starts at row 30. With two states the same picture gives 90 / 2 = 45 rows each.
  EXPECT_EQ(pNine->GetStateSourceRect(1, 3), CRect(0, 30, 30, 60));
  EXPECT_EQ(pNine->GetStateSourceRect(0, 2), CRect(0, 0, 30, 45));
  // A count of zero states gives an empty rectangle and must not end in a division by zero. A
  // picture with nothing loaded gives the same.
  EXPECT_EQ(pNine->GetStateSourceRect(1, 0), CRect(0, 0, 0, 0));
  CXTPResourceImage empty(&images);
  EXPECT_EQ(empty.GetStateSourceRect(1, 3), CRect(0, 0, 0, 0));
}

TEST_F(PictureTest, NinePartsKeepTheirMargins) {
  struct Probe {
    int x, y, row, col;
  };
  // The margin is used on all four sides. In the first case the destination spans x 10 to 110 with
  // margin 3, so column 0 ends at x = 12 and column 2 begins at 110 - 3 = 107. The rows are copied
  // one to one: y = 7 is source row 2, still the top region, and y = 8 is source row 3, the middle
  // one.
  struct Case {
    LPCWSTR picture;
    int state, margin;
    CRect dest;
    std::vector<Probe> probes;  // destination point -> source region
  } cases[] = {
      // Same height: no vertical margins; 3-pixel columns at each side.
      {L"NINE3", 1, 3, CRect(10, 5, 110, 35),
       {{10, 5, 0, 0}, {12, 20, 1, 0}, {13, 20, 1, 1}, {106, 33, 2, 1}, {107, 33, 2, 2}, {109, 34, 2, 2},
        {60, 6, 0, 1}, {60, 7, 0, 1}, {60, 8, 1, 1}, {60, 31, 1, 1}, {60, 32, 2, 1}}},
      // Too small for the margins: shared out 6 and 6 both ways.
      {L"NINE10", 0, 10, CRect(0, 0, 12, 12),
       {{0, 0, 0, 0}, {5, 5, 0, 0}, {6, 5, 0, 2}, {5, 6, 2, 0}, {6, 6, 2, 2}, {11, 11, 2, 2}}},
      // Both ways larger: corners 10, the middle stretched.
      {L"NINE10", 0, 10, CRect(0, 0, 50, 40),
       {{9, 9, 0, 0}, {10, 10, 1, 1}, {39, 29, 1, 1}, {40, 30, 2, 2}, {25, 2, 0, 1}, {2, 20, 1, 0}}},
  };
  for (const Case& c : cases) {
    CXTPResourceImage* pImage = images.GetImage(c.picture);
    ASSERT_NE(pImage, nullptr);
    DibTarget dib(120, 40);
    dib.Fill(0xFF000000);
    CDC* pDC = CDC::FromHandle(dib.dc());
    CRect m(c.margin, c.margin, c.margin, c.margin);
    // State 1 is used with NINE3, which has three states; NINE10 is taken whole, as a single
    // state.
    pImage->DrawImage(pDC, c.dest, pImage->GetStateSourceRect(c.state, c.state == 1 ? 3 : 1), m);
    for (const Probe& p : c.probes)
      EXPECT_EQ(dib.Pixel(p.x, p.y), Region(c.state, p.row, p.col))
          << c.picture << " into " << c.dest.Width() << "x" << c.dest.Height() << " at " << p.x << "," << p.y;
    // The right edge of a CRect is exclusive, so this is the first pixel past the picture and has
    // to keep the black fill.
    EXPECT_EQ(dib.Pixel(c.dest.right, c.dest.top), RGB(0, 0, 0)) << "outside the destination";
  }
}

TEST_F(PictureTest, ScaledBottomMarginKeepsItsParity) {
  // In each case top and bottom add up to the source height, so there is no middle part. Both have
  // to be squeezed into ten rows: the top is scaled first, the bottom takes the rest and grows by
  // one row if it would otherwise be odd where its margin is even, or the reverse.
  struct Case {
    int srcHeight, top, bottom;
    int firstBottomRow;  // first destination row drawn from the bottom part
  } cases[] = {
      {11, 7, 4, 6},  // MulDiv(10, 7, 11) = 6, bottom 4: both even
      {12, 7, 5, 5},  // MulDiv(10, 7, 12) = 6, bottom 4 grows to 5, like 5
      {12, 5, 7, 3},  // MulDiv(10, 5, 12) = 4, bottom 6 grows to 7, like 7
  };
  for (const Case& c : cases) {
    CXTPResourceImage image(&images);
    // Red is ten times the source row, so a drawn pixel tells which row it came from.
    SetPixels(image, 4, c.srcHeight, FALSE, [](int, int y) { return RGB(10 * y, 100, 200); });
    DibTarget dib(4, 10);
    dib.Fill(0xFF000000);
    image.DrawImage(CDC::FromHandle(dib.dc()), CRect(0, 0, 4, 10), CRect(0, 0, 4, c.srcHeight),
                    CRect(0, c.top, 0, c.bottom));
    // The bottom part is expected unscaled, row for row. In the second case first is 12 - 5 = 7:
    // destination row 5 shows source row 7 with red 70, and row 9 shows row 11 with red 110.
    int first = c.srcHeight - c.bottom;  // the bottom part's first source row
    for (int y = c.firstBottomRow; y < 10; ++y)
      EXPECT_EQ(dib.Pixel(1, y), RGB(10 * (first + y - c.firstBottomRow), 100, 200))
          << c.srcHeight << " " << c.top << "/" << c.bottom << " row " << y;
    EXPECT_EQ(dib.Pixel(1, 0), RGB(0, 100, 200));
  }
}

TEST_F(PictureTest, NothingDrawnOutsideTheLimits) {
  DibTarget dib(40, 40);
  dib.Fill(0xFF000000);
  CDC* pDC = CDC::FromHandle(dib.dc());
  CXTPResourceImage* pNine = images.GetImage(L"NINE10");
  ASSERT_NE(pNine, nullptr);
  // The source is 15 rows high but the margins need 10 + 10 = 20.
  pNine->DrawImage(pDC, CRect(0, 0, 40, 40), CRect(0, 0, 30, 15), CRect(10, 10, 10, 10));  // margins > source
  CXTPResourceImage wide(&images);
  SetPixels(wide, 513, 2, FALSE, [](int, int) { return RGB(255, 255, 255); });
  wide.DrawImage(pDC, CRect(0, 0, 40, 40), CRect(0, 0, 513, 2));
  CXTPResourceImage orphan;  // no owner: no work surface
  SetPixels(orphan, 2, 2, FALSE, [](int, int) { return RGB(255, 255, 255); });
  orphan.DrawImage(pDC, CRect(0, 0, 40, 40), CRect(0, 0, 2, 2));
  // All three draws aim at the same black surface with colours other than black, so one check at
  // the end covers them together.
  EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 40, 40), RGB(0, 0, 0)));
}

TEST_F(PictureTest, MirrorsForRightToLeftDCs) {
  CXTPResourceImage* pNine = images.GetImage(L"NINE3");
  ASSERT_NE(pNine, nullptr);
  // Set before the first draw; the pixels below depend on this picture being mirrored with the DC.
  pNine->m_bMirrorRTL = TRUE;
  DibTarget dib(100, 30);
  CDC* pDC = CDC::FromHandle(dib.dc());
  ::SetLayout(dib.dc(), LAYOUT_RTL);
  // The layout is read back because a system may not take it for a memory DC; the expectations
  // below would then mean nothing.
  if (::GetLayout(dib.dc()) != LAYOUT_RTL) GTEST_SKIP() << "no right-to-left layout for memory DCs here";
  pNine->DrawImage(pDC, CRect(0, 0, 100, 30), pNine->GetStateSourceRect(0, 3), CRect(3, 3, 3, 3));
  EXPECT_TRUE(pNine->IsMirrored());
  // The picture's right side shows on the left of the surface.
  EXPECT_EQ(dib.Pixel(1, 15), Region(0, 1, 2));
  EXPECT_EQ(dib.Pixel(50, 15), Region(0, 1, 1));
  EXPECT_EQ(dib.Pixel(98, 15), Region(0, 1, 0));
  ::SetLayout(dib.dc(), 0);
  // The same picture is drawn again after the layout is put back. The mirroring has to be undone,
  // not just applied once, so the left and right colours change ends.
  pNine->DrawImage(pDC, CRect(0, 0, 100, 30), pNine->GetStateSourceRect(0, 3), CRect(3, 3, 3, 3));
  EXPECT_FALSE(pNine->IsMirrored());
  EXPECT_EQ(dib.Pixel(1, 15), Region(0, 1, 0));
  EXPECT_EQ(dib.Pixel(98, 15), Region(0, 1, 2));
}

TEST_F(PictureTest, MagentaIsKeyedOut) {
  const COLORREF border = RGB(20, 40, 160);
  CXTPResourceImage keyed(&images);
  // A border three pixels wide around a 3 by 3 magenta centre. The draws use margins of 3, so the
  // magenta is exactly the part that gets stretched.
  SetPixels(keyed, 9, 9, FALSE, [&](int x, int y) {
    return (x >= 3 && x < 6 && y >= 3 && y < 6) ? RGB(255, 0, 255) : border;
  });
  CXTPResourceImage opaque(&images);
  SetPixels(opaque, 9, 9, TRUE, [&](int x, int y) {
    return (x >= 3 && x < 6 && y >= 3 && y < 6) ? RGB(255, 0, 255) : border;
  });
  // The expected centre is either the green background showing through, when magenta is keyed out,
  // or magenta itself.
  struct Case {
    const char* name;
    std::function<void(CDC*, const CRect&)> draw;
    COLORREF centre;
  } cases[] = {
      {"transparent blit", [&](CDC* pDC, const CRect& rc) {
         keyed.DrawImageTransparent(pDC, rc, CRect(3, 3, 3, 3), RGB(255, 0, 255), CRect(0, 0, 9, 9));
       }, RGB(0, 200, 0)},
      {"keyed into alpha", [&](CDC* pDC, const CRect& rc) {
         // The number before the source rectangle selects the way of keying, 1 here and 0 in the
         // next case. For a picture without alpha both must look the same.
         keyed.DrawImageKeyed(pDC, rc, CRect(3, 3, 3, 3), 1, CRect(0, 0, 9, 9));
       }, RGB(0, 200, 0)},
      {"keyed by blit", [&](CDC* pDC, const CRect& rc) {
         keyed.DrawImageKeyed(pDC, rc, CRect(3, 3, 3, 3), 0, CRect(0, 0, 9, 9));
       }, RGB(0, 200, 0)},
      {"no transparent colour", [&](CDC* pDC, const CRect& rc) {
         // No RGB value equals -1, because its top byte is set, so it can stand for "no key" and
         // the magenta is drawn like any other colour.
         keyed.DrawImageTransparent(pDC, rc, CRect(3, 3, 3, 3), static_cast<COLORREF>(-1), CRect(0, 0, 9, 9));
       }, RGB(255, 0, 255)},
      // A picture with its own alpha is drawn by it, magenta or not.
      {"own alpha, keyed into alpha", [&](CDC* pDC, const CRect& rc) {
         opaque.DrawImageKeyed(pDC, rc, CRect(3, 3, 3, 3), 1, CRect(0, 0, 9, 9));
       }, RGB(255, 0, 255)},
      {"own alpha, keyed by blit", [&](CDC* pDC, const CRect& rc) {
         opaque.DrawImageKeyed(pDC, rc, CRect(3, 3, 3, 3), 0, CRect(0, 0, 9, 9));
       }, RGB(255, 0, 255)},
  };
  for (const Case& c : cases) {
    DibTarget dib(40, 30);
    // This fill is RGB(0, 200, 0), the colour the keyed cases expect at the centre.
    dib.Fill(0xFF00C800);
    // The destination is 30 by 20, so with margins of 3 the centre spans x 8 to 31 and y 8 to 21.
    // The probe at 20, 15 lies well inside it, the two corners are border, and 2, 2 is outside the
    // picture.
    CRect rc(5, 5, 35, 25);
    c.draw(CDC::FromHandle(dib.dc()), rc);
    EXPECT_EQ(dib.Pixel(20, 15), c.centre) << c.name;
    EXPECT_EQ(dib.Pixel(5, 5), border) << c.name;
    EXPECT_EQ(dib.Pixel(34, 24), border) << c.name;
    EXPECT_EQ(dib.Pixel(2, 2), RGB(0, 200, 0)) << c.name;
  }
}

TEST(ThemePictures, TooltipFrameLeavesItsInside) {
  CXTPResourceImages images;
  // The pictures come from the test program's own resources here, not from the test theme library,
  // so the fixture is not used.
  ASSERT_TRUE(images.SetResourceModule(::GetModuleHandleW(nullptr), L"OFFICE2007BLUE_INI"));
  CXTPResourceImage* pFrame = images.GetImage(L"TOOLTIPFRAME");
  ASSERT_NE(pFrame, nullptr);
  DibTarget dib(60, 30);
  dib.Fill(0xFFFFFFFF);
  pFrame->DrawImageTransparent(CDC::FromHandle(dib.dc()), CRect(0, 0, 60, 30), CRect(3, 3, 3, 3), RGB(255, 0, 255),
                               pFrame->GetStateSourceRect(0, 1));
  // The white surface has to survive in the middle, while the left edge shows the frame's colour.
  EXPECT_EQ(dib.Pixel(30, 15), RGB(255, 255, 255));
  EXPECT_EQ(dib.Pixel(0, 15), RGB(101, 147, 207));
}

// One row per picture theme: every picture's states side by side.
TEST(ThemePictures, SheetOfEveryPicture) {
  const LPCWSTR themes[] = {L"OFFICE2007BLUE", L"OFFICE2007BLACK", L"OFFICE2007SILVER", L"OFFICE2007AQUA",
                            L"OFFICE2010BLUE", L"OFFICE2010SILVER", L"OFFICE2010BLACK", L"WINDOWS7BLUE"};
  struct Picture {
    LPCWSTR name;
    // Has to match the states stacked in the picture, since GetStateSourceRect divides the height
    // by it; another number would cut through the states.
    int states;
  } pictures[] = {
      {L"CONTROLGALLERYSCROLLARROWGLYPHS", 16}, {L"CONTROLGALLERYSCROLLARROWGLYPHSDARK", 16},
      {L"CONTROLGALLERYSCROLLARROWSVERTICALLIGHT", 4}, {L"CONTROLGALLERYSCROLLARROWSVERTICALDARK", 4},
      {L"CONTROLGALLERYSCROLLARROWSHORIZONTALLIGHT", 4}, {L"CONTROLGALLERYSCROLLARROWSHORIZONTALDARK", 4},
      {L"CONTROLGALLERYSCROLLVERTICALLIGHT", 2}, {L"CONTROLGALLERYSCROLLVERTICALDARK", 2},
      {L"CONTROLGALLERYSCROLLHORIZONTALLIGHT", 2}, {L"CONTROLGALLERYSCROLLHORIZONTALDARK", 2},
      {L"CONTROLGALLERYSCROLLTHUMBVERTICAL", 3}, {L"CONTROLGALLERYSCROLLTHUMBVERTICALDARK", 3},
      {L"CONTROLGALLERYSCROLLTHUMBHORIZONTAL", 3}, {L"CONTROLGALLERYSCROLLTHUMBHORIZONTALDARK", 3},
      {L"CONTROLGALLERYSCROLLTHUMBGRIPPERVERTICAL", 3}, {L"CONTROLGALLERYSCROLLTHUMBGRIPPERHORIZONTAL", 3},
      {L"CONTROLGALLERYSCROLLSIZEBOXLIGHT", 1}, {L"CONTROLGALLERYSCROLLSIZEBOXDARK", 1},
      {L"STATUSBARGRIPPER", 1}, {L"TOOLTIPFRAME", 1}, {L"TOOLBARBUTTONS22", 4},
  };
  const int kScale = 2, kRow = 24 * kScale;
  // The 8 is the number of themes above and has to change with that list, or the last rows would
  // fall outside the sheet.
  DibTarget sheet(2600, kRow * 8);
  sheet.Fill(0xFFFFFFFF);
  CDC* pDC = CDC::FromHandle(sheet.dc());
  int row = 0;
  for (LPCWSTR theme : themes) {
    CXTPResourceImages images;
    ASSERT_TRUE(images.SetResourceModule(::GetModuleHandleW(nullptr), CString(theme) + L"_INI"));
    int x = 2;
    for (const Picture& p : pictures) {
      CXTPResourceImage* pImage = images.GetImage(p.name);
      ASSERT_NE(pImage, nullptr) << p.name;
      for (int s = 0; s < p.states; ++s) {
        CRect src = pImage->GetStateSourceRect(s, p.states);
        // Drawn at double size, two pixels below the top of the row. A row is 48 pixels high, so a
        // state of up to 23 source pixels stays clear of the next theme's row.
        CRect dest(x, row * kRow + 2, x + src.Width() * kScale, row * kRow + 2 + src.Height() * kScale);
        pImage->DrawImage(pDC, dest, src);
        x += dest.Width() + 1;
      }
      x += 4;
    }
    // Asks just that something was drawn in this theme's row. The saved sheet shows the rest to
    // the eye.
    EXPECT_FALSE(sheet.IsUniform(CRect(0, row * kRow, 2600, (row + 1) * kRow), RGB(255, 255, 255))) << theme;
    ++row;
  }
  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-theme-images");
  ASSERT_TRUE(zel::host::SaveDibPng(sheet.bitmap(), path.c_str()));
}

}  // namespace
