/*
 * Draws small pictures built in memory onto a 16 x 16 target and checks the pixels that come out,
 * for plain drawing, the effects, strips, metafiles and direct access to the bits. A test hands a
 * bitmap to the fixture's image, fills the target with a known colour, draws through the shared
 * device context and reads pixels back. The fill has to come before the draw, because blending
 * depends on what is already there. Some tests also look into the frame to see which cached copies
 * a draw left behind.
 */
#include "core/graphics/ZELImage.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cstdlib>

#include "core/graphics/ZELDraw.h"
#include "core/graphics/ZELImageFrame.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using zel::testing::DibTarget;

namespace {

using zel::testing::DibDC;

// An image that takes a bitmap made by the test instead of loading one.
class TestImage : public CZELImage {
 public:
  // The image takes over the bitmap, so a test must not unload it afterwards. Clear drops the
  // former picture first, which lets one test adopt several in turn. The count splits the width: 8
  // pixels with 4 frames give frames 2 wide.
  void Adopt(FIBITMAP* bitmap, int frames = 1) {
    Clear();
    m_pBitmap = bitmap;
    RecalcFrameWidth();
    SetFrameCount(frames);
  }
  // Takes over the handle in the same way; the caller does not delete it.
  void AdoptMetaFile(HENHMETAFILE hemf) {
    Clear();
    m_hMetaFile = hemf;
    RecalcFrameWidth();
  }
};

// 0xAARRGGBB into a top-down pixel of a 32-bit (or 24-bit) FreeImage bitmap.
void Put(FIBITMAP* bmp, int x, int y, DWORD argb) {
  const int bytes = static_cast<int>(FreeImage_GetBPP(bmp)) / 8;
  BYTE* p = FreeImage_GetScanLine(bmp, FreeImage_GetHeight(bmp) - 1 - y) + bytes * x;
  p[0] = argb & 0xFF;
  p[1] = (argb >> 8) & 0xFF;
  p[2] = (argb >> 16) & 0xFF;
  if (bytes == 4) p[3] = argb >> 24;
}

FIBITMAP* Solid(int w, int h, int bpp, DWORD argb) {
  FIBITMAP* bmp = FreeImage_Allocate(w, h, bpp);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) Put(bmp, x, y, argb);
  return bmp;
}

// Compares channel by channel, alpha included, so that a rounding step in one byte cannot carry
// into the next: 0xFF808080 and 0xFF7F8180 are near at tolerance 1, though the numbers are far
// apart.
bool Near(DWORD expected, DWORD actual, int tolerance = 1) {
  for (int shift = 0; shift < 32; shift += 8)
    if (std::abs(int((expected >> shift) & 0xFF) - int((actual >> shift) & 0xFF)) > tolerance) return false;
  return true;
}

// The predicate form prints both values on failure. The third argument only fills the place
// EXPECT_PRED3 needs; the tolerance is Near's default of 1.
#define EXPECT_ARGB(expected, target, x, y)                                                          \
  EXPECT_PRED3([](DWORD e, DWORD a, int) { return Near(e, a); }, DWORD(expected), (target).Argb(x, y), 0) \
      << "at " << (x) << "," << (y) << " got " << std::hex << (target).Argb(x, y)

class ImageDrawTest : public ::testing::Test {
 protected:
  // The image starts FreeImage; bitmaps are made after it.
  TestImage image;
  // Must stay before dc, which is built from it: members are constructed in the order of
  // declaration and destroyed in reverse.
  DibTarget target{16, 16};
  DibDC dc{target};

  // 2 x 2: opaque red, half white, transparent, opaque blue.
  void MakeQuad() {
    FIBITMAP* bmp = Solid(2, 2, 32, 0);
    Put(bmp, 0, 0, 0xFFFF0000);
    Put(bmp, 1, 0, 0x80FFFFFF);
    Put(bmp, 0, 1, 0x00000000);
    Put(bmp, 1, 1, 0xFF0000FF);
    image.Adopt(bmp);
  }
  CZELImageFrame* Frame(int i) { return image.GetFrames().GetAt(i); }
};

// White at alpha 128 over black gives 255 * 128 / 255 = 128, or 0x80, in each colour, and the
// target stays opaque. Over a target of zeros the same pixel leaves 0x80808080: colours already
// multiplied by the alpha.
TEST_F(ImageDrawTest, PlainDrawBlendsPerPixelAlpha) {
  MakeQuad();
  target.Fill(0xFF000000);
  const CRect rc(3, 4, 5, 6);
  image.Draw(0, &dc, rc);
  EXPECT_ARGB(0xFFFF0000, target, 3, 4);
  EXPECT_ARGB(0xFF808080, target, 4, 4);
  EXPECT_ARGB(0xFF000000, target, 3, 5);
  EXPECT_ARGB(0xFF0000FF, target, 4, 5);
  // Just left of the rectangle, so it must keep the fill.
  EXPECT_ARGB(0xFF000000, target, 2, 4);
  ASSERT_NE(nullptr, Frame(0));
  EXPECT_NE(nullptr, Frame(0)->GetPremultiplied());

  // Onto a transparent target the alpha comes from the picture.
  target.Fill(0x00000000);
  image.Draw(0, &dc, rc);
  EXPECT_ARGB(0xFFFF0000, target, 3, 4);
  EXPECT_ARGB(0x80808080, target, 4, 4);
  EXPECT_ARGB(0x00000000, target, 3, 5);
}

// Has the signature of AlphaBlend and reports failure without touching the target, so any pixel
// that changes was drawn by the fallback.
BOOL WINAPI FailingAlphaBlend(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION) { return FALSE; }

TEST_F(ImageDrawTest, PlainDrawFallsBackToCompositionWhenAlphaBlendFails) {
  MakeQuad();
  CZELDraw::Initialize();
  const PFN_ZEL_ALPHABLEND saved = CZELDraw::m_pfnAlphaBlend;
  CZELDraw::m_pfnAlphaBlend = FailingAlphaBlend;
  target.Fill(0xFF000000);
  image.Draw(0, &dc, CRect(3, 4, 5, 6));
  // The pointer is static and shared with the other tests, so it goes back right after the draw;
  // left in place, it would make their blends fail too.
  CZELDraw::m_pfnAlphaBlend = saved;
  EXPECT_ARGB(0xFFFF0000, target, 3, 4);
  EXPECT_ARGB(0xFF808080, target, 4, 4);
  EXPECT_ARGB(0xFF000000, target, 3, 5);
  EXPECT_ARGB(0xFF0000FF, target, 4, 5);
}

TEST_F(ImageDrawTest, PlainDrawStretchesWithoutRescaledCopy) {
  image.Adopt(Solid(2, 2, 32, 0xFF00FF00));
  target.Fill(0xFF000000);
  image.Draw(0, &dc, CRect(0, 0, 4, 4));
  EXPECT_TRUE(target.IsUniform(CRect(0, 0, 4, 4), RGB(0, 255, 0), 1));
  EXPECT_EQ(0xFF000000u, target.Argb(4, 4));
  // Plain drawing stretches while it paints, so no copy at 4 x 4 may be left in the frame.
  EXPECT_EQ(nullptr, Frame(0)->GetRescaled());
}

// An effect works on pixels of the final size, so the frame caches a rescaled copy. A draw at the
// same size elsewhere reuses it, a draw at the frame's own size leaves it alone, and a new size
// replaces it. Grey of pure green is about 149.
TEST_F(ImageDrawTest, EffectRescalesOnceAndReusesTheCopy) {
  image.Adopt(Solid(2, 2, 32, 0xFF00FF00));
  target.Fill(0xFF000000);
  image.DrawGrayscale(0, &dc, CRect(0, 0, 4, 4));
  CZELImageFrame* frame = Frame(0);
  ASSERT_NE(nullptr, frame);
  FIBITMAP* rescaled = frame->GetRescaled();
  ASSERT_NE(nullptr, rescaled);
  EXPECT_EQ(4u, FreeImage_GetWidth(rescaled));
  EXPECT_TRUE(target.IsUniform(CRect(0, 0, 4, 4), RGB(149, 149, 149), 2));
  image.DrawGrayscale(0, &dc, CRect(8, 8, 12, 12));
  EXPECT_EQ(rescaled, frame->GetRescaled());
  image.DrawGrayscale(0, &dc, CRect(0, 0, 2, 2));  // own size: the frame itself
  EXPECT_EQ(rescaled, frame->GetRescaled());
  image.DrawGrayscale(0, &dc, CRect(0, 0, 6, 6));
  ASSERT_NE(nullptr, frame->GetRescaled());
  // Checks the width and not the address, since a new bitmap may be allocated where the old one
  // was.
  EXPECT_EQ(6u, FreeImage_GetWidth(frame->GetRescaled()));
}

TEST_F(ImageDrawTest, StripFrameTwoDrawsTheThirdFrameInGrey) {
  // Four 2 x 2 frames: red, green, blue, yellow.
  FIBITMAP* strip = FreeImage_Allocate(8, 2, 24);
  const DWORD colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
  // Frames lie side by side: frame 2 fills columns 4 and 5 of the strip.
  for (int f = 0; f < 4; ++f)
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) Put(strip, 2 * f + x, y, colours[f]);
  image.Adopt(strip, 4);
  ASSERT_EQ(4, image.GetFrameCount());
  target.Fill(0xFFFFFFFF);
  image.DrawGrayscale(2, &dc, CRect(0, 0, 2, 2));
  // Index 2 is the blue frame, whose grey is 29; red would give 76 and green 149, so a wrong frame
  // shows at once.
  EXPECT_TRUE(target.IsUniform(CRect(0, 0, 2, 2), RGB(29, 29, 29)));
  image.Draw(3, &dc, CRect(2, 0, 4, 2));
  EXPECT_TRUE(target.IsUniform(CRect(2, 0, 4, 2), RGB(255, 255, 0), 1));
}

// The lambdas in the table capture nothing and so convert to plain function pointers, which gives
// DrawTextcolor, with its extra colour, the same shape as the others.
struct EffectCase {
  const char* name;
  void (*draw)(CZELImage&, CDC*, const CRect&);
  DWORD expected;  // the 4 x 4 area where opaque red was drawn on white
};

// Red is 76 (0x4C) in grey. Saturate lifts the two zero channels to 77 (0x4D). Watermark leaves an
// alpha of 64, so white shows through with 255 - 64 = 191 (0xBF) in green and blue. Textcolor
// replaces the colour outright.
const EffectCase kEffects[] = {
    {"grayscale", [](CZELImage& i, CDC* d, const CRect& r) { i.DrawGrayscale(0, d, r); }, 0xFF4C4C4C},
    {"saturate", [](CZELImage& i, CDC* d, const CRect& r) { i.DrawSaturate(0, d, r); }, 0xFFFF4D4D},
    {"watermark", [](CZELImage& i, CDC* d, const CRect& r) { i.DrawWatermark(0, d, r); }, 0xFFFFBFBF},
    {"textcolor", [](CZELImage& i, CDC* d, const CRect& r) { i.DrawTextcolor(0, d, RGB(1, 2, 3), r); }, 0xFF010203},
};

TEST_F(ImageDrawTest, EffectsTable) {
  for (const EffectCase& c : kEffects) {
    // A new bitmap for each effect, so that no cached copy from the case before can be drawn.
    image.Adopt(Solid(4, 4, 32, 0xFFFF0000));
    target.Fill(0xFFFFFFFF);
    c.draw(image, &dc, CRect(2, 2, 6, 6));
    EXPECT_TRUE(Near(c.expected, target.Argb(3, 3), 2)) << c.name << " got " << std::hex << target.Argb(3, 3);
    // Right and bottom are exclusive: 5 is the last pixel drawn and 6, checked below, lies
    // outside.
    EXPECT_TRUE(Near(c.expected, target.Argb(5, 5), 2)) << c.name;
    EXPECT_EQ(0xFFFFFFFFu, target.Argb(1, 1)) << c.name;
    EXPECT_EQ(0xFFFFFFFFu, target.Argb(6, 6)) << c.name;
  }
}

TEST_F(ImageDrawTest, EffectKeepsTheTargetAlphaOutsideAndSetsItInside) {
  MakeQuad();
  target.Fill(0x00112233);
  image.DrawTextcolor(0, &dc, RGB(0, 0, 0), CRect(0, 0, 2, 2));
  EXPECT_EQ(0xFF000000u, target.Argb(0, 0));
  // Black at alpha 128 leaves 127/255 of the background: 0x11 becomes 8, 0x22 becomes 0x11 and
  // 0x33 becomes 0x19. The target's alpha of 0 rises to 0x80.
  EXPECT_ARGB(0x80081119, target, 1, 0);
  EXPECT_EQ(0x00112233u, target.Argb(0, 1));  // transparent pixel
  EXPECT_EQ(0x00112233u, target.Argb(8, 8));
}

// The shadow is the same square moved by 2 and 3, covering x 6 to 7 and y 7 to 8. Pixel (6, 6)
// lies between the two and stays white.
TEST_F(ImageDrawTest, LevitateDrawsShadowThenFrame) {
  image.Adopt(Solid(2, 2, 32, 0xFFFF0000));
  target.Fill(0xFFFFFFFF);
  image.DrawLevitate(0, &dc, RGB(0, 0, 0), CRect(4, 4, 6, 6), 2, 3);
  EXPECT_EQ(RGB(255, 0, 0), target.Pixel(4, 4));
  EXPECT_EQ(RGB(255, 0, 0), target.Pixel(5, 5));
  EXPECT_EQ(RGB(0, 0, 0), target.Pixel(6, 7));
  EXPECT_EQ(RGB(0, 0, 0), target.Pixel(7, 8));
  EXPECT_EQ(RGB(255, 255, 255), target.Pixel(6, 6));
}

TEST_F(ImageDrawTest, DisabledModes) {
  // Read from the system, so the test holds under any colour scheme.
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  // 24-bit black square: mode 0 is white at +1,+1 under the shadow colour.
  image.Adopt(Solid(2, 2, 24, 0x000000));
  target.Fill(0xFF00FF00);
  image.DrawDisabled(0, &dc, 0, RGB(255, 0, 0), CRect(0, 0, 2, 2));
  EXPECT_EQ(shadow, target.Pixel(0, 0));
  // The white copy and the shadow copy overlap here; the shadow colour shows that the white one
  // was painted first.
  EXPECT_EQ(shadow, target.Pixel(1, 1));
  EXPECT_EQ(RGB(255, 255, 255), target.Pixel(2, 2));
  EXPECT_EQ(RGB(0, 255, 0), target.Pixel(3, 3));

  target.Fill(0xFF00FF00);
  image.DrawDisabled(0, &dc, 2, RGB(255, 0, 0), CRect(0, 0, 2, 2));
  EXPECT_EQ(RGB(255, 0, 0), target.Pixel(0, 0));
  // Mode 2 uses the given colour and paints no white copy, so this pixel keeps the fill.
  EXPECT_EQ(RGB(0, 255, 0), target.Pixel(2, 2));

  // Red has lightness 128: blue at alpha 127 over white.
  image.Adopt(Solid(2, 2, 24, 0xFF0000));
  target.Fill(0xFFFFFFFF);
  image.DrawDisabled(0, &dc, 2, RGB(0, 0, 255), CRect(0, 0, 2, 2));
  // White keeps 255 - 127 = 128 (0x80) of its red and green; blue is full in both.
  EXPECT_ARGB(0xFF8080FF, target, 0, 0);

  image.Adopt(Solid(2, 2, 24, 0x000000));
  target.Fill(0xFF00FF00);
  image.DrawDisabled(0, &dc, 1, RGB(255, 0, 0), CRect(0, 0, 2, 2));
  EXPECT_EQ(shadow, target.Pixel(0, 0));

  // A 32-bit bitmap uses the shadow colour whatever the mode.
  image.Adopt(Solid(2, 2, 32, 0xFF000000));
  for (int mode : {0, 2}) {
    target.Fill(0xFF00FF00);
    image.DrawDisabled(0, &dc, mode, RGB(255, 0, 0), CRect(0, 0, 2, 2));
    EXPECT_EQ(shadow, target.Pixel(0, 0)) << mode;
    // Mode 0 paints no white copy for a 32-bit bitmap, unlike the 24-bit case above.
    EXPECT_EQ(RGB(0, 255, 0), target.Pixel(2, 2)) << mode;
  }
}

TEST_F(ImageDrawTest, WindowOriginMovesPlainAndEffectDrawingAlike) {
  image.Adopt(Solid(2, 2, 32, 0xFFFF0000));
  target.Fill(0xFFFFFFFF);
  POINT old = {};
  // With the origin at (-5, -6), logical (0, 0) lands on device pixel (5, 6) and the plain draw at
  // (4, 0) on (9, 6). An effect that ignored the origin would paint at the top left instead.
  SetWindowOrgEx(target.dc(), -5, -6, &old);
  image.DrawGrayscale(0, &dc, CRect(0, 0, 2, 2));
  image.Draw(0, &dc, CRect(4, 0, 6, 2));
  POINT now = {};
  // Read before the old origin is restored, to show that neither draw changed it.
  GetWindowOrgEx(target.dc(), &now);
  SetWindowOrgEx(target.dc(), old.x, old.y, nullptr);
  EXPECT_EQ(-5, now.x);
  EXPECT_EQ(-6, now.y);
  EXPECT_EQ(RGB(76, 76, 76), target.Pixel(5, 6));
  EXPECT_EQ(RGB(255, 0, 0), target.Pixel(9, 7));
  EXPECT_EQ(RGB(255, 255, 255), target.Pixel(0, 0));
}

TEST_F(ImageDrawTest, MetafileIsPlayedPlainWithAnyEffect) {
  const HDC ref = target.dc();
  HDC mf = CreateEnhMetaFileW(ref, nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, mf);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT all = {0, 0, 10, 10};
  FillRect(mf, &all, red);
  // The metafile has recorded the brush by now, so deleting it does not harm the later playback.
  DeleteObject(red);
  image.AdoptMetaFile(CloseEnhMetaFile(mf));
  ASSERT_FALSE(image.IsEmpty());
  target.Fill(0xFFFFFFFF);
  image.DrawGrayscale(0, &dc, CRect(0, 0, 8, 8));
  EXPECT_EQ(RGB(255, 0, 0), target.Pixel(4, 4));
  target.Fill(0xFFFFFFFF);
  // Index 5 would be out of range for a bitmap with one frame, but a metafile is played whatever
  // the index, and in its own red.
  image.DrawTextcolor(5, &dc, RGB(0, 0, 255), CRect(0, 0, 8, 8));
  EXPECT_EQ(RGB(255, 0, 0), target.Pixel(4, 4));
}

TEST_F(ImageDrawTest, NothingDrawnWithoutAFrame) {
  target.Fill(0xFF123456);
  image.Draw(0, &dc, CRect(0, 0, 4, 4));  // empty image
  image.Adopt(Solid(2, 2, 32, 0xFFFF0000));
  // One below the range, the first past the only frame, and one far beyond.
  for (int index : {-1, 1, 100}) {
    image.Draw(index, &dc, CRect(0, 0, 4, 4));
    image.DrawGrayscale(index, &dc, CRect(0, 0, 4, 4));
    image.DrawDisabled(index, &dc, 0, 0, CRect(0, 0, 4, 4));
  }
  image.Draw(0, nullptr, CRect(0, 0, 4, 4));
  image.Draw(0, &dc, nullptr);
  image.DrawSaturate(0, &dc, CRect(3, 3, 3, 8));  // empty rectangle
  EXPECT_TRUE(target.IsUniform(CRect(0, 0, 16, 16), RGB(0x12, 0x34, 0x56)));
}

TEST_F(ImageDrawTest, LockFirstFrameBitsHandsOutTopDownRows) {
  FIBITMAP* bmp = Solid(3, 2, 32, 0xFF000000);
  Put(bmp, 0, 0, 0xFFABCDEF);  // top-left
  image.Adopt(bmp);
  int w = 0, h = 0, pitch = 0;
  BYTE* bits = nullptr;
  ASSERT_TRUE(image.LockFirstFrameBits(&w, &h, &pitch, &bits));
  EXPECT_EQ(3, w);
  EXPECT_EQ(2, h);
  // Three pixels of 4 bytes. The pitch is positive and the first row is the top one, although
  // FreeImage stores rows the other way up.
  EXPECT_EQ(12, pitch);
  ASSERT_NE(nullptr, bits);
  EXPECT_EQ(0xEF, bits[0]);
  EXPECT_EQ(0xAB, bits[2]);
  bits[pitch] = 0x11;  // bottom-left blue, written through the lock
  // Unlocking takes the address of the pointer to set it to null, which is what lets the second
  // call do nothing. The draw below shows that the edit reached the picture.
  image.UnlockFirstFrameBits(&bits);
  EXPECT_EQ(nullptr, bits);
  image.UnlockFirstFrameBits(&bits);  // a second unlock does nothing
  target.Fill(0xFFFFFFFF);
  image.Draw(0, &dc, CRect(0, 0, 3, 2));
  EXPECT_EQ(RGB(0xAB, 0xCD, 0xEF), target.Pixel(0, 0));
  EXPECT_EQ(RGB(0, 0, 0x11), target.Pixel(0, 1));

  TestImage empty;
  EXPECT_FALSE(empty.LockFirstFrameBits(&w, &h, &pitch, &bits));
}

TEST_F(ImageDrawTest, FrameCutsRegionsOfAnyDepthAndTransparentColour) {
  FIBITMAP* src = Solid(4, 2, 24, 0x00FF00);
  Put(src, 2, 0, 0x0000FF);
  // The numbers are left, top, right and bottom, so the frame takes columns 2 and 3 and source
  // pixel (2, 0) becomes its top left.
  CZELImageFrame frame(src, 2, 0, 4, 2);
  ASSERT_NE(nullptr, frame.GetPixels());
  EXPECT_EQ(2, frame.GetWidth());
  EXPECT_EQ(32u, FreeImage_GetBPP(frame.GetPixels()));
  frame.ApplyTransparentColor(RGB(0, 0, 255));
  HBITMAP hbm = frame.CreateBitmap();
  ASSERT_NE(nullptr, hbm);
  DWORD row[2] = {};
  GetBitmapBits(hbm, sizeof(row), row);  // first row is the top one
  // Only the alpha is cleared; the blue stays, so these colours are not multiplied by the alpha.
  EXPECT_EQ(0x000000FFu, row[0]);
  EXPECT_EQ(0xFF00FF00u, row[1]);
  DeleteObject(hbm);
  // A region that runs past the source, 9 against a width of 4, gives no pixels at all and is not
  // clipped.
  CZELImageFrame outside(src, 3, 0, 9, 2);
  EXPECT_EQ(nullptr, outside.GetPixels());
  CZELImageFrame none(nullptr, 0, 0, 1, 1);
  EXPECT_EQ(nullptr, none.GetPixels());
  EXPECT_EQ(nullptr, none.CreateBitmap());
  // The source stays with the test, unlike a bitmap handed to Adopt.
  FreeImage_Unload(src);
}

}  // namespace
