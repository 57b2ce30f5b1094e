// Colour conversions against worked values and round trips, the window image
// read back from the written file, and clipboard text.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "core/graphics/ColorUtils.h"
#include "mfc/Win.h"

namespace {

struct Hsl {
  BYTE h, s, l;
};

// Channels run 0 to 255, hue included, and fractions are cut off. Pure red has lightness (255 + 0)
// / 2 = 127.5, stored as 127. Green sits at a third of the circle, 255 / 3 = 85, blue at two
// thirds, 170, and cyan halfway, 127.5, stored as 127. White, with no saturation, gets hue 0.
TEST(ColorUtils, RgbToHslTable) {
  struct Case {
    COLORREF clr;
    Hsl hsl;
  } cases[] = {
      {RGB(255, 0, 0), {255, 255, 127}},   // pure red wraps to hue 255
      {RGB(255, 255, 255), {0, 0, 255}},
      {RGB(0, 0, 0), {0, 0, 0}},
      {RGB(0, 128, 0), {85, 255, 64}},
      {RGB(0, 0, 255), {170, 255, 127}},
      {RGB(0, 255, 255), {127, 255, 127}},  // green and blue equal: blue's rule wins
  };
  for (const Case& c : cases) {
    // The outputs start at 1 so that an expected 0 passes only when the function really stores it.
    BYTE h = 1, s = 1, l = 1;
    RGBToHSL(c.clr | 0xAB000000, h, s, l);  // the top byte is ignored
    EXPECT_EQ(h, c.hsl.h) << std::hex << c.clr;
    EXPECT_EQ(s, c.hsl.s) << std::hex << c.clr;
    EXPECT_EQ(l, c.hsl.l) << std::hex << c.clr;
  }
}

TEST(ColorUtils, HslToRgbTable) {
  // Lightness 127 doubles to 254, so pure red does not come back as 255 after a trip through HSL.
  EXPECT_EQ(HSLToRGB(0, 255, 127), RGB(254, 0, 0));
  EXPECT_EQ(HSLToRGB(0, 0, 200), RGB(200, 200, 200));
  // Hue is a circle: 255 and 0 name the same red.
  EXPECT_EQ(HSLToRGB(255, 255, 127), HSLToRGB(0, 255, 127));
  EXPECT_EQ(HSLToRGB(85, 255, 64), RGB(0, 128, 0));
}

// The steps 17, 51 and 85 divide 255 evenly, so both ends of each channel are among the 16 * 6 * 4
// = 384 colours. Truncation in both directions loses a little, hence the tolerance of 6 per
// channel.
TEST(ColorUtils, RoundTripStaysWithinTruncationError) {
  for (int r = 0; r < 256; r += 17)
    for (int g = 0; g < 256; g += 51)
      for (int b = 0; b < 256; b += 85) {
        BYTE h, s, l;
        RGBToHSL(RGB(r, g, b), h, s, l);
        const COLORREF back = HSLToRGB(h, s, l);
        EXPECT_NEAR(GetRValue(back), r, 6) << r << "," << g << "," << b;
        EXPECT_NEAR(GetGValue(back), g, 6) << r << "," << g << "," << b;
        EXPECT_NEAR(GetBValue(back), b, 6) << r << "," << g << "," << b;
        // The top byte of the result must be zero, or comparisons with RGB() values would fail.
        EXPECT_EQ(back >> 24, 0u);
      }
}

TEST(ColorUtils, LightnessBlendDarken) {
  BYTE h, s, l;
  // Lightness is a percentage held to 0..100: 150 acts as 100 and gives 255, -5 acts as 0. At
  // those ends the colour is white or black, so hue and saturation are not compared.
  RGBToHSL(SetColorLightness(RGB(10, 100, 200), 150), h, s, l);
  EXPECT_EQ(l, 255);
  RGBToHSL(SetColorLightness(RGB(10, 100, 200), -5), h, s, l);
  EXPECT_EQ(l, 0);
  // 50 percent keeps hue and saturation of a saturated colour.
  EXPECT_EQ(SetColorLightness(RGB(255, 0, 0), 50), HSLToRGB(255, 255, 127));

  // The factor is the weight of the first colour: 1.0 returns the first, 0.0 the second. Halfway
  // between 255 and 0 is 127.5, cut to 127.
  EXPECT_EQ(BlendColors(RGB(255, 255, 255), RGB(0, 0, 0), 0.5f), RGB(127, 127, 127));
  EXPECT_EQ(BlendColors(RGB(1, 2, 3), RGB(9, 8, 7), 1.0f), RGB(1, 2, 3));
  EXPECT_EQ(BlendColors(RGB(1, 2, 3), RGB(9, 8, 7), 0.0f), RGB(9, 8, 7));

  // The amount is subtracted from each channel and stops at 0: 10 - 20 gives 0, while 200 and 30
  // become 180 and 10.
  EXPECT_EQ(DarkenColor(RGB(10, 200, 30), 20), RGB(0, 180, 10));
  EXPECT_EQ(DarkenColor(RGB(10, 200, 30), 0), RGB(10, 200, 30));

  // Only blue overflows here: 250 + 25 = 275 is held at 255, and the other two channels still move
  // by the full 25.
  EXPECT_EQ(ShiftColor(RGB(10, 200, 250), 25), RGB(35, 225, 255));
  EXPECT_EQ(ShiftColor(RGB(10, 200, 250), -20), RGB(0, 180, 230));
  // A shift past either end holds every channel there.
  EXPECT_EQ(ShiftColor(RGB(10, 200, 250), 1000), RGB(255, 255, 255));
  EXPECT_EQ(ShiftColor(RGB(10, 200, 250), -1000), RGB(0, 0, 0));
}

// ---- window image ---------------------------------------------------------

class WindowImage : public ::testing::Test {
 protected:
  // The popup has no border, so its client area is the whole 40 x 30. A file left by an earlier
  // run is deleted first; otherwise the failure test could find an old image and misread it as
  // newly written.
  void SetUp() override {
    hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30, nullptr,
                             nullptr, nullptr, nullptr);
    ASSERT_TRUE(hWnd);
    WCHAR szDir[MAX_PATH];
    ::GetTempPathW(MAX_PATH, szDir);
    // One file per process: the tests of this suite run side by side.
    path.Format(L"%szel_window_image_test_%lu.bmp", szDir, ::GetCurrentProcessId());
    ::DeleteFileW(path);
  }
  void TearDown() override {
    ::DestroyWindow(hWnd);
    ::DeleteFileW(path);
  }
  HWND hWnd = nullptr;
  CString path;
};

TEST_F(WindowImage, WritesTheClientAreaAsBmpAndReportsSuccess) {
  HDC hDC = ::GetDC(hWnd);
  RECT rc{0, 0, 40, 30};
  HBRUSH hRed = ::CreateSolidBrush(RGB(200, 10, 20));
  ::FillRect(hDC, &rc, hRed);
  ::DeleteObject(hRed);

  EXPECT_NE(SaveWindowImage(CDC::FromHandle(hDC), TRUE, path), 0);
  ::ReleaseDC(hWnd, hDC);

  // LR_CREATEDIBSECTION keeps the bitmap in the file's own colour format instead of converting it
  // to the display's, so the pixel read below is the stored one.
  HBITMAP hBmp = static_cast<HBITMAP>(
      ::LoadImageW(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  ASSERT_TRUE(hBmp) << "no readable BMP written";
  BITMAP bm{};
  ::GetObjectW(hBmp, sizeof(bm), &bm);
  EXPECT_EQ(bm.bmWidth, 40);
  EXPECT_EQ(bm.bmHeight, 30);
  HDC hMem = ::CreateCompatibleDC(nullptr);
  // GetPixel works on a DC, so the bitmap is selected into a memory DC. The old object goes back
  // before the deletes, because a bitmap still selected in a DC cannot be deleted.
  HGDIOBJ hOld = ::SelectObject(hMem, hBmp);
  EXPECT_EQ(::GetPixel(hMem, 20, 15), RGB(200, 10, 20));
  ::SelectObject(hMem, hOld);
  ::DeleteDC(hMem);
  ::DeleteObject(hBmp);
}

TEST_F(WindowImage, ReportsFailureWhenNothingIsWritten) {
  HDC hDC = ::GetDC(hWnd);
  EXPECT_EQ(SaveWindowImage(CDC::FromHandle(hDC), TRUE, CString()), 0);
  // A folder that does not exist: the save fails and says so.
  EXPECT_EQ(SaveWindowImage(CDC::FromHandle(hDC), FALSE, L"Z:\\no\\such\\folder\\x.bmp"), 0);
  ::ReleaseDC(hWnd, hDC);
  // A DC that belongs to no window.
  HDC hMem = ::CreateCompatibleDC(nullptr);
  EXPECT_EQ(SaveWindowImage(CDC::FromHandle(hMem), TRUE, path), 0);
  ::DeleteDC(hMem);
  EXPECT_EQ(SaveWindowImage(nullptr, TRUE, path), 0);
  // Covers the two calls above that were given a usable path: a refused save must not leave a file
  // behind.
  EXPECT_EQ(::GetFileAttributesW(path), INVALID_FILE_ATTRIBUTES);
}

// ---- clipboard ------------------------------------------------------------

class ClipboardText : public ::testing::Test {
 protected:
  void SetUp() override {
    hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                             nullptr);
    ASSERT_TRUE(hWnd);
  }
  void TearDown() override { ::DestroyWindow(hWnd); }
  // Callers open the clipboard before SetClipboardText or GetClipboardText, and those functions
  // close it. That is why an Open() comes before each call in the tests.
  bool Open() { return ::OpenClipboard(hWnd) != FALSE; }
  HWND hWnd = nullptr;
};

TEST_F(ClipboardText, RoundTripAndEmptyText) {
  if (!Open()) GTEST_SKIP() << "OpenClipboard fails in this session";
  // The line break and the two non-ASCII characters would show a loss if the text passed through a
  // narrow code page or had its line ends changed.
  const CString text(L"Zeile 1\r\nligne 2 \x00E9\x20AC");
  ASSERT_TRUE(SetClipboardText(text));
  // The function closed the clipboard: another open succeeds.
  ASSERT_TRUE(Open());
  CString back;
  ASSERT_TRUE(GetClipboardText(back));
  EXPECT_EQ(back, text);

  ASSERT_TRUE(Open());
  ASSERT_TRUE(SetClipboardText(CString()));
  ASSERT_TRUE(Open());
  // The old content makes it visible that reading empty text overwrites the string. Empty text
  // still counts as text, so the result is true.
  back = L"old";
  EXPECT_TRUE(GetClipboardText(back));
  EXPECT_TRUE(back.IsEmpty());
}

TEST_F(ClipboardText, NoTextGivesFalseAndClosesTheClipboard) {
  if (!Open()) GTEST_SKIP() << "OpenClipboard fails in this session";
  ::EmptyClipboard();
  ::CloseClipboard();
  ASSERT_TRUE(Open());
  // On failure the caller's string must keep its value, unlike the empty text case above, which
  // clears it.
  CString back(L"kept");
  EXPECT_FALSE(GetClipboardText(back));
  EXPECT_EQ(back, CString(L"kept"));
  EXPECT_TRUE(Open());  // closed by GetClipboardText
  ::CloseClipboard();
}

}  // namespace
