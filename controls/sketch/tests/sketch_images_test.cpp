// The library's PNG images as the control loads them, and the two owner-drawn
// line pickers painted into a DIB through the owner-draw messages.
#include <gtest/gtest.h>

#include "controls/sketch/ZELGdiPlusBitmap.h"
#include "controls/sketch/ZELSketchIds.h"
#include "controls/sketch/ZELSketchPickers.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

HMODULE Self() { return ::GetModuleHandleW(nullptr); }

TEST(SketchImages, EveryImageLoadsAtItsSizeWithAlpha) {
  struct Image {
    UINT id;
    UINT width, height;
  } images[] = {{15301, 590, 350}, {15302, 590, 750}, {15303, 15, 15}, {15304, 16, 16},
                {15305, 16, 16},   {15306, 15, 15},   {15307, 15, 15}, {15308, 16, 16},
                {15309, 14, 14},   {15310, 15, 15},   {15311, 16, 16}, {15312, 16, 16},
                {15313, 16, 16},   {15314, 16, 16},   {15315, 8, 8},   {15316, 8, 8},
                {15317, 8, 8},     {15318, 8, 8}};
  for (const Image& k : images) {
    EXPECT_NE(::FindResourceExW(Self(), L"PNG", MAKEINTRESOURCEW(k.id),
                                MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)),
              nullptr)
        << k.id;
    CGdiPlusBitmapResource image;
    ASSERT_TRUE(image.Load(k.id, L"PNG", Self())) << k.id;
    ASSERT_NE(image.m_pBitmap, nullptr);
    EXPECT_NE(image.m_hBuffer, nullptr);
    EXPECT_EQ(image.m_pBitmap->GetWidth(), k.width) << k.id;
    EXPECT_EQ(image.m_pBitmap->GetHeight(), k.height) << k.id;
    EXPECT_TRUE(Gdiplus::IsAlphaPixelFormat(image.m_pBitmap->GetPixelFormat())) << k.id;
    // Every picture lies on a transparent ground and shows something.
    int nClear = 0, nOpaque = 0;
    for (UINT y = 0; y < k.height; ++y)
      for (UINT x = 0; x < k.width; ++x) {
        Gdiplus::Color c;
        image.m_pBitmap->GetPixel(x, y, &c);
        nClear += c.GetA() == 0;
        nOpaque += c.GetA() != 0;
      }
    EXPECT_GT(nClear, 0) << k.id;
    EXPECT_GT(nOpaque, 0) << k.id;
  }
}

TEST(SketchImages, PaperShadowLiesBeyondThePaper) {
  CGdiPlusBitmapResource image;
  ASSERT_TRUE(image.Load(IDR_SKETCH_HALF_PAGE, nullptr, Self()));
  Gdiplus::Color c;
  image.m_pBitmap->GetPixel(300, 200, &c);  // under the white paper
  EXPECT_EQ(c.GetA(), 0);
  image.m_pBitmap->GetPixel(585, 200, &c);  // right of it
  EXPECT_GT(c.GetA(), 0);
  EXPECT_LT(c.GetR(), 128);
  image.m_pBitmap->GetPixel(300, 345, &c);  // below it
  EXPECT_GT(c.GetA(), 0);
}

TEST(SketchImages, FailedLoadLeavesTheObjectEmpty) {
  CGdiPlusBitmapResource image;
  ASSERT_TRUE(image.Load(IDR_SKETCH_SELECT, nullptr, Self()));
  // A second load first lets the first picture go, also when it fails.
  EXPECT_FALSE(image.Load(15399, L"PNG", Self()));
  EXPECT_EQ(image.m_pBitmap, nullptr);
  EXPECT_EQ(image.m_hBuffer, nullptr);
  // The dialog template is a resource, but not a "PNG" one.
  EXPECT_FALSE(image.Load(IDD_SKETCH_PREDRAWN_PROPS, nullptr, Self()));
  EXPECT_EQ(image.m_pBitmap, nullptr);
  ASSERT_TRUE(image.Load(IDR_SKETCH_FONT, nullptr, Self()));
  ASSERT_TRUE(image.Load(IDR_SKETCH_FULL_PAGE, nullptr, Self()));
  EXPECT_EQ(image.m_pBitmap->GetHeight(), 750u);
  image.Empty();
  EXPECT_EQ(image.m_pBitmap, nullptr);
  EXPECT_EQ(image.m_hBuffer, nullptr);
  image.Empty();
}

TEST(SketchImages, BytesThatAreNoPictureFailTheLoad) {
  CGdiPlusBitmapResource image;
  ASSERT_NE(::FindResourceW(Self(), MAKEINTRESOURCEW(15398), L"PNG"), nullptr);
  ASSERT_TRUE(image.Load(IDR_SKETCH_SELECT, nullptr, Self()));
  EXPECT_FALSE(image.Load(15398, L"PNG", Self()));
  EXPECT_EQ(image.m_pBitmap, nullptr);
  EXPECT_EQ(image.m_hBuffer, nullptr);
  EXPECT_FALSE(image.Load(15397, L"PNG", Self()));  // empty, if the compiler keeps it
  EXPECT_EQ(image.m_pBitmap, nullptr);
  EXPECT_EQ(image.m_hBuffer, nullptr);
}

TEST(SketchImages, AModuleWithoutTheImageFailsTheLookup) {
  CGdiPlusBitmapResource image;
  EXPECT_FALSE(image.Load(IDR_SKETCH_SELECT, nullptr, ::GetModuleHandleW(L"kernel32.dll")));
  EXPECT_EQ(image.m_pBitmap, nullptr);
  EXPECT_EQ(image.m_hBuffer, nullptr);
}

// One item painted through the owner-draw reflection of the combo box.
template <class Picker>
void PaintItem(Picker& picker, DibTarget& dib, int nItem, UINT nState, LPCWSTR pszData) {
  DRAWITEMSTRUCT dis = {};
  dis.CtlType = ODT_COMBOBOX;
  dis.itemID = static_cast<UINT>(nItem);
  dis.itemAction = ODA_DRAWENTIRE;
  dis.itemState = nState;
  dis.hDC = dib.dc();
  dis.rcItem = {0, 0, dib.width(), dib.height()};
  dis.itemData = reinterpret_cast<ULONG_PTR>(pszData);
  LRESULT result = 0;
  ASSERT_TRUE(picker.OnChildNotify(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis), &result));
}

// The first and last x of the middle row where the line colour shows.
std::pair<int, int> LineExtent(const DibTarget& dib, COLORREF colour, int y) {
  int first = -1, last = -1;
  for (int x = 0; x < dib.width(); ++x)
    if (dib.Pixel(x, y) == colour) {
      if (first < 0) first = x;
      last = x;
    }
  return {first, last};
}

TEST(SketchPickers, ItemsAre15PixelsHigh) {
  CZELSketchWidthComboBox width;
  CZELSketchStyleComboBox style;
  MEASUREITEMSTRUCT mis = {};
  LRESULT result = 0;
  mis.itemHeight = 3;
  width.OnChildNotify(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis), &result);
  EXPECT_EQ(mis.itemHeight, 15u);
  mis.itemHeight = 3;
  style.OnChildNotify(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis), &result);
  EXPECT_EQ(mis.itemHeight, 15u);
}

TEST(SketchPickers, WidthSamplesStartAfterTheirText) {
  CZELSketchWidthComboBox picker;
  const COLORREF text = ::GetSysColor(COLOR_WINDOWTEXT);
  // The text is drawn left of the line; the middle row right of x 60 holds
  // only the line. "Hairline" from +38, "1 pt" from +22; 0 and 1 end one
  // pixel before the right inset, the wider ones at it (GDI+ lights a thin
  // line's end pixel, so all end on the inset's last pixel).
  struct Case {
    int item;
    LPCWSTR text;
    int start, end;  // of the line, x inclusive
  } cases[] = {{0, L"", 40, 117}, {1, L"", 24, 117}, {2, L"", 24, 117}, {5, L"", 24, 117}};
  for (const Case& k : cases) {
    DibTarget dib(120, 15);
    dib.Fill(0xFF000000);
    PaintItem(picker, dib, k.item, 0, k.text);
    const std::pair<int, int> e = LineExtent(dib, text, 7);
    EXPECT_EQ(e.first, k.start) << k.item;
    EXPECT_EQ(e.second, k.end) << k.item;
    EXPECT_EQ(dib.Pixel(1, 1), ::GetSysColor(COLOR_WINDOW)) << k.item;
  }
  // With its text, "Hairline" shows text pixels left of the line.
  DibTarget dib(120, 15);
  PaintItem(picker, dib, 0, 0, L"Hairline");
  EXPECT_GT(dib.CountColor({2, 0, 38, 15}, text, 60), 0);
  EXPECT_EQ(dib.Pixel(38, 1), ::GetSysColor(COLOR_WINDOW));
}

TEST(SketchPickers, BackgroundsBySelectionAndState) {
  CZELSketchWidthComboBox width;
  CZELSketchStyleComboBox style;
  struct Case {
    UINT state;
    int background, line;
  } cases[] = {{0, COLOR_WINDOW, COLOR_WINDOWTEXT},
               {ODS_SELECTED, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT},
               {ODS_DISABLED, COLOR_BTNFACE, COLOR_WINDOWTEXT}};
  for (const Case& k : cases) {
    DibTarget a(120, 15), b(120, 15);
    PaintItem(width, a, 3, k.state, L"3 pt");
    PaintItem(style, b, 0, k.state, L"0");
    EXPECT_EQ(a.Pixel(110, 1), ::GetSysColor(k.background)) << k.state;
    EXPECT_EQ(b.Pixel(110, 1), ::GetSysColor(k.background)) << k.state;
    EXPECT_EQ(a.Pixel(100, 7), ::GetSysColor(k.line)) << k.state;
    EXPECT_EQ(b.Pixel(100, 7), ::GetSysColor(k.line)) << k.state;
  }
  // No selection: the background alone.
  DibTarget dib(120, 15);
  dib.Fill(0xFF000000);
  PaintItem(style, dib, -1, 0, nullptr);
  EXPECT_TRUE(dib.IsUniform({0, 0, 120, 15}, ::GetSysColor(COLOR_WINDOW)));
  PaintItem(width, dib, -1, ODS_SELECTED, nullptr);
  EXPECT_TRUE(dib.IsUniform({0, 0, 120, 15}, ::GetSysColor(COLOR_HIGHLIGHT)));
}

TEST(SketchPickers, StylesDifferOnlyInTheirDashes) {
  CZELSketchStyleComboBox picker;
  const COLORREF line = ::GetSysColor(COLOR_WINDOWTEXT);
  int lit[5];
  for (int k = 0; k < 5; ++k) {
    DibTarget dib(120, 15);
    PaintItem(picker, dib, k, 0, L"0");
    // Two rows thick, from the left inset to the right one, nothing else.
    const RECT band = {2, 6, 118, 8};
    lit[k] = dib.CountColor(band, line, 40);
    EXPECT_EQ(dib.CountColor({0, 0, 120, 5}, line, 40), 0) << k;
    EXPECT_EQ(dib.CountColor({0, 10, 120, 15}, line, 40), 0) << k;
  }
  EXPECT_GE(lit[0], 2 * 112);  // solid
  for (int k = 1; k < 5; ++k) EXPECT_LT(lit[k], lit[0] * 4 / 5) << k;
  EXPECT_GT(lit[1], lit[3]);  // dashes cover more than dots
  EXPECT_GT(lit[2], lit[4]);  // 3-3 more than 1-3
  EXPECT_LT(lit[4], lit[0] / 2);
  // A focused item gets the focus rectangle over the whole item.
  DibTarget dib(120, 15);
  PaintItem(picker, dib, 0, ODS_FOCUS, L"0");
  EXPECT_GT(120 - dib.CountColor({0, 0, 120, 1}, ::GetSysColor(COLOR_WINDOW)), 20);
  EXPECT_GT(15 - dib.CountColor({0, 0, 1, 15}, ::GetSysColor(COLOR_WINDOW)), 3);
}

}  // namespace
