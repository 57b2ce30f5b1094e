// Image handles, shared strips and the alpha blitting under them:
// premultiplying and alpha detection, blending, strip slots, and pictures
// drawn into DIBs (alpha, masked, mirrored, clipped, the fallbacks).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPOSVersion.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/TestImages.h"

namespace {

using zel::testing::Bgra;
using zel::testing::Dib32;
using zel::testing::DibTarget;

// Compares channel by channel, so with the default tolerance an expected 127 accepts 125 to 129.
// The slack absorbs the rounding of blending formulas. The top byte of the COLORREF is ignored.
bool Near(COLORREF a, COLORREF b, int tolerance = 2) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// Prints the raw COLORREF, which keeps red in its lowest byte, so pure red shows up in a failure
// message as 0000FF.
std::string Hex(COLORREF c) {
  char s[16];
  wsprintfA(s, "%06X", static_cast<unsigned>(c));
  return s;
}

// Restores the common-controls version and the msimg32 pointers a test changed.
class ImageHandleTest : public ::testing::Test {
 protected:
  // gtest runs this even after a failed ASSERT has left the test body early, so a forced version
  // or a nulled pointer can't leak into the next test. Passing 0 ends the version override.
  void TearDown() override {
    XTPSetComCtlVersionForTesting(0);
    XTPDrawHelpers()->m_pfnAlphaBlend = m_pfnAlphaBlend;
    XTPDrawHelpers()->m_pfnTransparentBlt = m_pfnTransparentBlt;
  }
  // Both pointers are saved while the fixture is constructed, before the test body can change
  // them. The fallback tests also read these members to switch back to the saved function between
  // passes.
  CXTPDrawHelpers::PFNALPHABLEND m_pfnAlphaBlend = XTPDrawHelpers()->m_pfnAlphaBlend;
  CXTPDrawHelpers::PFNTRANSPARENTBLT m_pfnTransparentBlt = XTPDrawHelpers()->m_pfnTransparentBlt;
};

// Bgra lists blue first, so {0, 0, 255, 255} is opaque red. The caller owns the icon and destroys
// it.
HICON HalvesIcon(int size) {
  return zel::testing::MakeIcon(size, size, [size](int x, int) {
    return x < size / 2 ? Bgra{0, 0, 255, 255} : Bgra{255, 0, 0, 255};
  });
}

// The order of pixels matters when counting starts at 0: transparent then opaque reports alpha
// use, opaque then transparent does not. Started from -1, the same opaque row reports 1, and a row
// of zeros leaves the -1 in place.
TEST_F(ImageHandleTest, PremultipliesAndDetectsAlphaUse) {
  struct Case {
    const char* name;
    std::vector<BYTE> alphas;
    int start;
    int expected;
  } cases[] = {
      {"all opaque", {255, 255, 255}, 0, 0},
      {"all transparent", {0, 0, 0}, 0, 0},
      {"transparent then opaque", {0, 255, 255}, 0, 1},
      {"opaque then transparent", {255, 255, 0}, 0, 0},
      {"one partial", {255, 128, 255}, 0, 1},
      {"opaque, counted from -1", {255, 255, 255}, -1, 1},
      {"nothing but zero from -1", {0, 0, 0}, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.alphas.size());
    Dib32 dib(n, 1);
    dib.Fill([&](int x, int) { return Bgra{200, 100, 50, c.alphas[x]}; });
    // Goes in as the starting state of the detection and comes back as its verdict, so it has to
    // be set again for each case.
    int nAlpha = c.start;
    LPBYTE pBits = nullptr;
    HBITMAP hCopy = CXTPImageManager::MakePremultipliedCopy(dib.bitmap(), &nAlpha, &pBits);
    ASSERT_NE(hCopy, nullptr);
    ASSERT_NE(pBits, nullptr);
    EXPECT_EQ(nAlpha, c.expected);
    for (int x = 0; x < n; ++x) {
      // A verdict of 0 means the colours must come back unscaled, even under a pixel whose alpha
      // is 0. Otherwise they are scaled with truncating division: for alpha 128, blue 200 becomes
      // 200 * 128 / 255 = 100, green 100 becomes 50 and red 50 becomes 25. The alpha byte itself
      // is expected unchanged in both situations.
      const int a = c.expected == 0 ? 255 : c.alphas[x];
      EXPECT_EQ(pBits[x * 4 + 0], 200 * a / 255) << x;
      EXPECT_EQ(pBits[x * 4 + 1], 100 * a / 255) << x;
      EXPECT_EQ(pBits[x * 4 + 2], 50 * a / 255) << x;
      EXPECT_EQ(pBits[x * 4 + 3], c.alphas[x]) << x;
    }
    DeleteObject(hCopy);
  }
}

TEST_F(ImageHandleTest, OnlyThirtyTwoBitBitmapsArePremultiplied) {
  HDC screen = GetDC(nullptr);
  BITMAPINFO bmi = {};
  // Positional fields: header size, width 4, height 4, one plane, 24 bits per pixel, uncompressed.
  bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, 4, 1, 24, BI_RGB};
  void* pv = nullptr;
  HBITMAP h24 = CreateDIBSection(screen, &bmi, DIB_RGB_COLORS, &pv, nullptr, 0);
  ReleaseDC(nullptr, screen);
  ASSERT_NE(h24, nullptr);
  EXPECT_EQ(CXTPImageManager::MakePremultipliedCopy(h24), nullptr);
  EXPECT_EQ(CXTPImageManager::Copy32BitBitmap(h24), nullptr);

  CXTPImageManagerImageHandle handle(h24);
  // Refusal must not cost the handle its bitmap: PreMultiply returns null and GetBitmap still
  // answers with the 24-bit original.
  EXPECT_EQ(handle.PreMultiply(), nullptr);
  EXPECT_EQ(handle.GetBitmap(), h24);  // left as it was
  DibTarget target(8, 8);
  // White is the reference here: Draw has to leave every target pixel alone when the handle holds
  // a bitmap of this depth.
  target.Fill(0xFFFFFFFF);
  handle.Draw(CDC::FromHandle(target.dc()), FALSE, CPoint(0, 0), CSize(4, 4));
  EXPECT_TRUE(target.IsUniform({0, 0, 8, 8}, RGB(255, 255, 255)));
  DeleteObject(h24);
}

// The destination shows through by 255 minus the source alpha. For the first source pixel that is
// 100 + 200 * 127 / 255 = 100 + 99 = 199, while the fully transparent one leaves the destination's
// 200.
TEST_F(ImageHandleTest, BlendsDibsWithOptionalMirroring) {
  // Source premultiplied: (B 100, A 128) then (B 0, A 0); destination 200 blue.
  Dib32 src(2, 1), dest(2, 1), out(2, 1);
  src.Fill([](int x, int) { return x == 0 ? Bgra{100, 50, 10, 128} : Bgra{0, 0, 0, 0}; });
  dest.Fill([](int, int) { return Bgra{200, 200, 200, 255}; });
  struct Case {
    BOOL srcMirrored;
    BYTE b0, b1;
  } cases[] = {
      {FALSE, static_cast<BYTE>(100 + 200 * 127 / 255), 200},
      {TRUE, 200, static_cast<BYTE>(100 + 200 * 127 / 255)},
  };
  // Mirroring the source swaps which output pixel gets the 199 and which the 200. The two differ
  // by one, so the comparison has to be exact; a check through Near would pass without any
  // mirroring.
  for (const Case& c : cases) {
    ASSERT_TRUE(CXTPImageManager::BlendDIBs(src.bitmap(), c.srcMirrored, dest.bitmap(), FALSE,
                                            out.bitmap()));
    EXPECT_EQ(out.At(0, 0).b, c.b0);
    EXPECT_EQ(out.At(1, 0).b, c.b1);
  }
  // A 3-pixel output against 2-pixel inputs: mismatched sizes are refused with FALSE.
  Dib32 other(3, 1);
  EXPECT_FALSE(
      CXTPImageManager::BlendDIBs(src.bitmap(), FALSE, dest.bitmap(), FALSE, other.bitmap()));
}

TEST_F(ImageHandleTest, StripSlotsGrowAreReusedAndReleased) {
  CXTPImageManager manager;
  // Asking twice for one size must give the same strip, since slots from separate calls are meant
  // to share its bitmaps.
  CXTPImageManagerResource* strip = manager.GetStrip(16, 16);
  EXPECT_EQ(strip, manager.GetStrip(16, 16));
  XTP_IMAGERESOURCE_INFO* a = strip->AllocSlot();
  XTP_IMAGERESOURCE_INFO* b = strip->AllocSlot();
  XTP_IMAGERESOURCE_INFO* c = strip->AllocSlot();
  ASSERT_TRUE(a && b && c);
  // The allocated figure is a width in pixels, not a count of slots: three slots of 16 make 48,
  // covering x 0 to 16, 16 to 32 and 32 to 48.
  EXPECT_EQ(strip->GetAllocated(), 48);
  EXPECT_EQ(b->rcSlot.left, 16);
  EXPECT_EQ(c->rcSlot.right, 48);
  // A freed slot keeps its record, so the next AllocSlot hands back the very same pointer and the
  // strip stays 48 wide.
  strip->FreeSlot(b);
  EXPECT_EQ(strip->AllocSlot(), b);  // reused without growing
  EXPECT_EQ(strip->GetAllocated(), 48);
  strip->FreeSlot(a);
  strip->FreeSlot(b);
  strip->FreeSlot(b);  // not in use: ignored
  // Slot c is still in use at this point, so the bitmaps must exist in spite of the repeated
  // release of b.
  EXPECT_NE(strip->GetImageBitmap(), nullptr);
  strip->FreeSlot(c);  // the last one releases both bitmaps
  EXPECT_EQ(strip->GetImageBitmap(), nullptr);
  EXPECT_EQ(strip->GetMaskBitmap(), nullptr);
  EXPECT_EQ(strip->GetAllocated(), 0);
  // After the full release the strip starts over: the first slot is at x 0 again and the width is
  // 16, not 64.
  XTP_IMAGERESOURCE_INFO* fresh = strip->AllocSlot();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(strip->GetAllocated(), 16);
  EXPECT_EQ(fresh->rcSlot.left, 0);
  strip->FreeSlot(fresh);
}

TEST_F(ImageHandleTest, StripRefusesAnotherSizeAndKeepsPicturesWhenGrowing) {
  CXTPImageManager manager;
  Dib32 small(16, 16);
  small.Fill([](int, int) { return Bgra{0, 0, 255, 255}; });
  CXTPImageManagerImageHandle sixteen(small.bitmap());
  // A strip takes pictures of its own size: the 16 x 16 one is turned away with null, and no slot
  // is left allocated behind it.
  EXPECT_EQ(manager.GetStrip(24, 24)->AddImage(sixteen), nullptr);
  EXPECT_EQ(manager.GetStrip(24, 24)->GetAllocated(), 0);

  // Two pictures packed one after the other; the first survives the growth.
  Dib32 second(16, 16);
  second.Fill([](int, int) { return Bgra{255, 0, 0, 128}; });
  CXTPImageManagerImageHandle red, blue, blueSource(second.bitmap());
  // The manager has to be set before CopyFrom, because it supplies the strip in which the copy
  // gets its slot.
  red.SetManager(&manager);
  blue.SetManager(&manager);
  red.CopyFrom(sixteen);
  blue.CopyFrom(blueSource);
  ASSERT_NE(red.GetSlot(), nullptr);
  ASSERT_NE(blue.GetSlot(), nullptr);
  // The picture is opaque throughout, yet its slot counts as an alpha slot.
  EXPECT_TRUE(red.GetSlot()->bAlphaPixels);
  EXPECT_EQ(blue.GetSlot()->rcSlot.left, 16);
  CXTPImageManagerImageHandle extracted;
  // Red is read back after blue has been packed, so this also proves that growing the strip
  // carried the older pixels over. Bits are in B, G, R, A order, which puts red at index 2 and
  // alpha at index 3.
  manager.GetStrip(16, 16)->ExtractImage(extracted, red.GetSlot());
  ASSERT_NE(extracted.GetBits(), nullptr);
  EXPECT_EQ(extracted.GetBits()[2], 255);  // red, premultiplied by 255
  manager.GetStrip(16, 16)->ExtractImage(extracted, blue.GetSlot());
  ASSERT_NE(extracted.GetBits(), nullptr);
  // Blue comes back premultiplied: 255 * 128 / 255 = 128, equal to its alpha.
  EXPECT_EQ(extracted.GetBits()[0], 255 * 128 / 255);
  EXPECT_EQ(extracted.GetBits()[3], 128);
}

TEST_F(ImageHandleTest, DrawsAlphaBitmapsBlendedAndClipsRowsAboveTheOrigin) {
  Dib32 dib(16, 16);
  // Straight red at half alpha, with a blue top band of four opaque rows.
  dib.Fill([](int, int y) { return y < 4 ? Bgra{255, 0, 0, 255} : Bgra{0, 0, 255, 128}; });
  CXTPImageManagerImageHandle handle(dib.bitmap());
  DibTarget target(24, 24);
  target.Fill(0xFFFFFFFF);
  // With the origin at (2, 2), target row 3 shows picture row 1, inside the blue band, and target
  // row 10 shows row 8, half-transparent red. Over white the latter keeps red at 255 and gives 255
  // * 127 / 255 = 127 for green and blue.
  handle.Draw(CDC::FromHandle(target.dc()), FALSE, CPoint(2, 2), CSize(16, 16));
  EXPECT_EQ(target.Pixel(1, 1), RGB(255, 255, 255));
  EXPECT_TRUE(Near(target.Pixel(5, 3), RGB(0, 0, 255))) << Hex(target.Pixel(5, 3));
  EXPECT_TRUE(Near(target.Pixel(5, 10), RGB(255, 127, 127))) << Hex(target.Pixel(5, 10));

  target.Fill(0xFFFFFFFF);
  handle.Draw(CDC::FromHandle(target.dc()), FALSE, CPoint(0, -4), CSize(16, 16));
  // The lower twelve rows land at y 0 to 11; the blue band is cut off.
  EXPECT_TRUE(Near(target.Pixel(3, 0), RGB(255, 127, 127))) << Hex(target.Pixel(3, 0));
  EXPECT_TRUE(Near(target.Pixel(3, 11), RGB(255, 127, 127)));
  EXPECT_EQ(target.Pixel(3, 12), RGB(255, 255, 255));
  EXPECT_EQ(target.CountColor({0, 0, 24, 24}, RGB(0, 0, 255), 2), 0);

  target.Fill(0xFFFFFFFF);
  // An offset equal to the full height leaves no visible row, which must end in an untouched
  // target.
  handle.Draw(CDC::FromHandle(target.dc()), FALSE, CPoint(0, -16), CSize(16, 16));
  EXPECT_TRUE(target.IsUniform({0, 0, 24, 24}, RGB(255, 255, 255)));
}

TEST_F(ImageHandleTest, ZeroAlphaDrawsNothing) {
  Dib32 dib(8, 8);
  // The colour under the zero alpha is deliberately bright. A premultiplied blend adds the source
  // colour to the background, so cyan that had not been scaled down to 0 would show on the grey.
  dib.Fill([](int, int) { return Bgra{255, 255, 0, 0}; });
  CXTPImageManagerImageHandle handle(dib.bitmap());
  DibTarget target(8, 8);
  target.Fill(0xFF808080);
  handle.Draw(CDC::FromHandle(target.dc()), FALSE, CPoint(0, 0), CSize(8, 8));
  EXPECT_TRUE(target.IsUniform({0, 0, 8, 8}, RGB(128, 128, 128)));
}

// The green square covers 8 x 8 = 64 pixels of the icon. Counting exactly 64 on the target shows
// that the mask neither loses an edge nor lets the transparent border through, on both the plain
// and the composited path.
TEST_F(ImageHandleTest, MaskedIconsDrawFromTheStripPlainAndComposited) {
  CXTPImageManager manager;
  HICON icon = zel::testing::MakeIcon(16, 16, [](int x, int y) {
    return x >= 4 && x < 12 && y >= 4 && y < 12 ? Bgra{0, 160, 0, 255} : Bgra{0, 0, 0, 0};
  });
  CXTPImageManagerImageHandle source(icon, TRUE), packed;
  packed.SetManager(&manager);
  packed.CopyFrom(source);
  ASSERT_NE(packed.GetSlot(), nullptr);
  EXPECT_FALSE(packed.GetSlot()->bAlphaPixels);  // comctl 5 under Wine
  for (BOOL composited : {FALSE, TRUE}) {
    SCOPED_TRACE(composited ? "composited" : "plain");
    DibTarget target(20, 20);
    target.Fill(0xFFFFFFFF);
    packed.Draw(CDC::FromHandle(target.dc()), composited, CPoint(2, 2), CSize(16, 16));
    // Target (9, 9) is icon pixel (7, 7), inside the square; (3, 3) is icon pixel (1, 1), outside
    // it.
    EXPECT_EQ(target.Pixel(9, 9), RGB(0, 160, 0)) << Hex(target.Pixel(9, 9));
    EXPECT_EQ(target.Pixel(3, 3), RGB(255, 255, 255)) << Hex(target.Pixel(3, 3));
    EXPECT_EQ(target.CountColor({0, 0, 20, 20}, RGB(0, 160, 0)), 64);
  }
  DestroyIcon(icon);
}

TEST_F(ImageHandleTest, AlphaIconsEnterTheStripAsAlphaOnlyWithVersionSixLists) {
  HICON icon = zel::testing::MakeIcon(
      16, 16, [](int x, int) { return Bgra{0, 0, 255, static_cast<BYTE>(x < 8 ? 255 : 100)}; },
      true);
  struct Case {
    DWORD version;
    BOOL alpha;
  } cases[] = {{0x50051, FALSE}, {0x60000, TRUE}};
  for (const Case& c : cases) {
    XTPSetComCtlVersionForTesting(c.version);
    EXPECT_EQ(CXTPImageManager::HasAlphaImageLists(), c.version >= 0x60000);
    // A new manager is made after the version is set, so the strip can't be one that was built
    // under the previous version.
    CXTPImageManager manager;
    CXTPImageManagerImageHandle source(icon, TRUE), packed;
    packed.SetManager(&manager);
    packed.CopyFrom(source);
    ASSERT_NE(packed.GetSlot(), nullptr);
    EXPECT_EQ(packed.GetSlot()->bAlphaPixels, c.alpha) << std::hex << c.version;
  }
  DestroyIcon(icon);
}

TEST_F(ImageHandleTest, MirrorModeOneFlipsIconsAndStripSlots) {
  HICON icon = HalvesIcon(16);  // red left half, blue right half
  struct Case {
    const char* name;
    bool packed;
    BOOL composited;
  } cases[] = {
      {"icon", false, FALSE}, {"icon through buffer", false, TRUE}, {"strip slot", true, FALSE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CXTPImageManager manager;
    // The handles pick the mode up through their manager, which is why the plain icon handle gets
    // one too, although it isn't packed.
    manager.m_nMirrorMode = 1;
    CXTPImageManagerImageHandle source(icon, TRUE), packed;
    source.SetManager(&manager);
    packed.SetManager(&manager);
    CXTPImageManagerImageHandle* handle = &source;
    if (c.packed) {
      packed.CopyFrom(source);
      handle = &packed;
    }
    DibTarget target(40, 16);
    target.Fill(0xFFFFFFFF);
    handle->Draw(CDC::FromHandle(target.dc()), c.composited, CPoint(10, 0), CSize(16, 16));
    // The picture covers x 10 to 25. Columns 9 and 26 catch a mirrored copy that lands one pixel
    // off, and the two edge columns must show the halves swapped: blue on the left, red on the
    // right.
    EXPECT_EQ(target.Pixel(9, 8), RGB(255, 255, 255));
    EXPECT_EQ(target.Pixel(26, 8), RGB(255, 255, 255));
    EXPECT_EQ(target.Pixel(10, 8), RGB(0, 0, 255)) << Hex(target.Pixel(10, 8));
    EXPECT_EQ(target.Pixel(25, 8), RGB(255, 0, 0)) << Hex(target.Pixel(25, 8));
  }
  DestroyIcon(icon);
}

TEST_F(ImageHandleTest, TransparentBltFallbackMatchesTheSystem) {
  for (COLORREF key : {RGB(255, 0, 255), RGB(0, 0, 0)}) {
    SCOPED_TRACE(Hex(key));
    DibTarget source(8, 8);
    // Fill takes 0xAARRGGBB while a COLORREF is 0x00BBGGRR, so red and blue are exchanged here.
    // Magenta and black read the same either way, but another key would depend on it.
    source.Fill((GetRValue(key) << 16) | (GetGValue(key) << 8) | GetBValue(key));
    RECT centre = {2, 2, 6, 6};
    HBRUSH green = CreateSolidBrush(RGB(0, 200, 0));
    FillRect(source.dc(), &centre, green);
    DeleteObject(green);
    std::vector<COLORREF> pictures[2];
    for (int fallback = 0; fallback < 2; ++fallback) {
      // A null pointer selects the built-in replacement, so pass 0 uses the saved system function
      // and pass 1 the fallback. Both draw the same scene, and the two pictures are then compared
      // pixel by pixel.
      XTPDrawHelpers()->m_pfnTransparentBlt = fallback ? nullptr : m_pfnTransparentBlt;
      DibTarget dest(12, 12);
      dest.Fill(0xFF3060A0);
      ASSERT_TRUE(CXTPImageManager::TransparentBlt(dest.dc(), CRect(2, 2, 10, 10), source.dc(),
                                                   CRect(0, 0, 8, 8), key));
      for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) pictures[fallback].push_back(dest.Pixel(x, y));
      // Target (5, 5) is source (3, 3), in the green centre; (2, 2) is source (0, 0), which has
      // the key colour and so leaves the background visible.
      EXPECT_EQ(dest.Pixel(5, 5), RGB(0, 200, 0));
      EXPECT_EQ(dest.Pixel(2, 2), RGB(0x30, 0x60, 0xA0));
    }
    EXPECT_EQ(pictures[0], pictures[1]);
  }
  DibTarget dest(4, 4);
  // Without a source DC the masked fallback reports FALSE.
  EXPECT_FALSE(CXTPImageManager::MaskTransparentBlt(dest.dc(), 0, 0, 4, 4, nullptr, 0, 0, 4, 4, 0));
}

TEST_F(ImageHandleTest, AlphaBlendFallsBackToItsOwnBlending) {
  Dib32 dib(4, 4);
  dib.Fill([](int, int) { return Bgra{0, 0, 128, 128}; });  // premultiplied red, half alpha
  HDC mem = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mem, dib.bitmap());
  COLORREF results[2];
  // Pass 0 uses the saved function and pass 1 the manual blending. Over white both should give red
  // 128 + 127 = 255 and green and blue 127, and they may differ from each other by at most 1.
  for (int manual = 0; manual < 2; ++manual) {
    XTPDrawHelpers()->m_pfnAlphaBlend = manual ? nullptr : m_pfnAlphaBlend;
    DibTarget dest(8, 8);
    dest.Fill(0xFFFFFFFF);
    ASSERT_TRUE(CXTPImageManager::AlphaBlend(dest.dc(), CRect(2, 2, 6, 6), mem, CRect(0, 0, 4, 4)));
    results[manual] = dest.Pixel(3, 3);
    EXPECT_EQ(dest.Pixel(1, 1), RGB(255, 255, 255));
    // The constant form blends by per-pixel alpha on the manual path.
    dest.Fill(0xFFFFFFFF);
    ASSERT_TRUE(CXTPImageManager::AlphaBlendConstant(dest.dc(), CRect(2, 2, 6, 6), mem,
                                                     CRect(0, 0, 4, 4), 255));
    // The colour is checked on the manual path alone; for the other path the test asks just for
    // success.
    if (manual) {
      EXPECT_TRUE(Near(dest.Pixel(3, 3), RGB(255, 127, 127))) << Hex(dest.Pixel(3, 3));
    }
  }
  EXPECT_TRUE(Near(results[0], RGB(255, 127, 127))) << Hex(results[0]);
  EXPECT_TRUE(Near(results[1], results[0], 1)) << Hex(results[1]);
  // The bitmap must leave the DC before the DC is deleted and before dib goes out of scope, since
  // GDI doesn't delete a bitmap that is still selected.
  SelectObject(mem, old);
  DeleteDC(mem);
}

TEST_F(ImageHandleTest, SectionsAreBottomUpAndVersionsAnswer) {
  LPBYTE bits = nullptr;
  HBITMAP h = CXTPImageManager::Create32BppDIBSection(nullptr, 5, 3, &bits);
  ASSERT_NE(h, nullptr);
  EXPECT_NE(bits, nullptr);
  DIBSECTION ds = {};
  // GetObject fills a whole DIBSECTION just for real sections; an ordinary bitmap would return the
  // smaller BITMAP size.
  ASSERT_EQ(GetObject(h, sizeof(ds), &ds), static_cast<int>(sizeof(ds)));
  // A positive height marks a bottom-up section: the first row in memory is the lowest row of the
  // picture.
  EXPECT_EQ(ds.dsBmih.biHeight, 3);
  EXPECT_EQ(ds.dsBm.bmBitsPixel, 32);
  DeleteObject(h);
  // A zero width yields null rather than an empty bitmap.
  EXPECT_EQ(CXTPImageManager::Create32BppDIBSection(nullptr, 0, 3), nullptr);
  EXPECT_TRUE(CXTPImageManager::IsWin2KOrGreater());
  XTPSetComCtlVersionForTesting(0x60000);
  EXPECT_TRUE(CXTPImageManager::HasAlphaImageLists());
  XTPSetComCtlVersionForTesting(0x50051);
  EXPECT_FALSE(CXTPImageManager::HasAlphaImageLists());
}

// The buffer uses magenta as its transparent key, so even opaque magenta icon pixels vanish and
// the green target shows in their place. Icons drawn this way can't contain that colour.
TEST_F(ImageHandleTest, IconThroughBufferKeysOutMagentaOnly) {
  HICON icon = zel::testing::MakeIcon(8, 8, [](int x, int) {
    return x < 4 ? Bgra{255, 0, 255, 255} : Bgra{0, 0, 200, 255};
  });
  DibTarget target(8, 8);
  target.Fill(0xFF00FF00);
  CXTPImageManager::DrawIconThroughBuffer(CDC::FromHandle(target.dc()), icon, 0, 0, 8, 8);
  EXPECT_EQ(target.Pixel(1, 1), RGB(0, 255, 0));  // magenta pixels come out transparent
  EXPECT_EQ(target.Pixel(6, 1), RGB(200, 0, 0));
  target.Fill(0xFF00FF00);
  CXTPImageManager::DrawIconOpaque(target.dc(), icon, CPoint(0, 0), CSize(8, 8));
  EXPECT_EQ(target.Pixel(6, 6), RGB(200, 0, 0));
  // GDI drawing often clears the top byte of 32-bit pixels, so the alpha is checked separately
  // from the colour.
  EXPECT_EQ(target.Argb(6, 6) >> 24, 0xFFu);
  DestroyIcon(icon);
}

}  // namespace
