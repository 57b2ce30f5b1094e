// The GDI device context, probed in 32-bit DIBs: gradient rows and stop
// order, first-colour fills of other shapes, opaque translucency, strips,
// rounded outlines, clip save and restore, spaced text.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupColor.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupDeviceContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupPoint.h"
#include "xtp/markup/XTPMarkupThickness.h"
#include "xtp/markup/tests/MarkupTestElements.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/PrintedPages.h"

namespace {

using zel::testing::DibTarget;

// Draws through the markup device context into white in-memory bitmaps and reads single pixels or
// counts colours to see what was painted. The device context takes two DCs, one that receives
// output and one that text is measured on; most tests pass the same DC twice, and the text tests
// separate them. Gradient brushes come from a helper and are released by the test, while solid
// brushes live on the stack. The last test sends a page to the default printer and compares the
// ink of two text lines.
const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
const COLORREF kWhite = RGB(255, 255, 255);

struct StopSpec {
  double offset;
  COLORREF color;
};

// Returns a brush with one reference, which the caller releases. Stops are added in the order
// given, not sorted, because several tests depend on document order. The default line runs from
// left to right at half height.
CXTPMarkupLinearGradientBrush* Gradient(std::initializer_list<StopSpec> stops, double sx = 0,
                                        double sy = 0.5, double ex = 1, double ey = 0.5) {
  CXTPMarkupLinearGradientBrush* p = new CXTPMarkupLinearGradientBrush();
  for (const StopSpec& s : stops) p->GetGradientStops()->Add(new CXTPMarkupGradientStop(s.color, s.offset));
  p->SetValue(CXTPMarkupLinearGradientBrush::m_pStartPointProperty, new CXTPMarkupPoint(sx, sy));
  p->SetValue(CXTPMarkupLinearGradientBrush::m_pEndPointProperty, new CXTPMarkupPoint(ex, ey));
  return p;
}

TEST(MarkupDeviceContext, GradientColumnsFollowTheSortedStops) {
  struct Probe {
    int x;
    COLORREF color;
  };
  // Colours are interpolated at t = x / 100 and cut to whole numbers: x = 99 gives red 255 * 0.01
  // = 2 and blue 255 * 0.99 = 252. With both stops at 0.5, column 50 still has the first colour
  // and column 51 the second.
  struct Case {
    const char* name;
    std::initializer_list<StopSpec> stops;
    std::initializer_list<Probe> probes;
  };
  const Case cases[] = {
      {"two stops", {{0, kRed}, {1, kBlue}}, {{0, kRed}, {50, RGB(127, 0, 127)}, {99, RGB(2, 0, 252)}}},
      {"given out of order", {{1, kBlue}, {0, kRed}}, {{0, kRed}, {99, RGB(2, 0, 252)}}},
      {"equal offsets", {{0.5, kRed}, {0.5, kBlue}}, {{0, kRed}, {50, kRed}, {51, kBlue}, {99, kBlue}}},
      // Equal offsets keep document order: red is first, green interpolates.
      {"ties in document order", {{1, kBlue}, {0, kRed}, {0, kGreen}},
       {{0, kRed}, {50, RGB(0, 127, 127)}}},
  };
  for (const Case& c : cases) {
    // A fresh white bitmap for each case, so a probe cannot pass on colour left by the case
    // before.
    DibTarget target(100, 20);
    target.Fill(0xFFFFFFFF);
    CXTPMarkupLinearGradientBrush* pBrush = Gradient(c.stops);
    CXTPMarkupDeviceContext dc(target.dc(), target.dc());
    dc.FillRectangle(CRect(0, 0, 100, 20), pBrush);
    for (const Probe& probe : c.probes) {
      // The line is horizontal, so the first and the last row must show the same colour in a
      // column.
      for (int y : {0, 19})
        EXPECT_EQ(target.Pixel(probe.x, y), probe.color) << c.name << " x=" << probe.x << " y=" << y;
    }
    pBrush->Release();
  }
}

TEST(MarkupDeviceContext, GradientPaintsOnlyInsideTheClipAndAtItsPlace) {
  DibTarget target(60, 60);
  target.Fill(0xFFFFFFFF);
  // Vertical: the colour changes by row only.
  CXTPMarkupLinearGradientBrush* pBrush = Gradient({{0, kRed}, {1, kBlue}}, 0, 0, 0, 1);
  ::IntersectClipRect(target.dc(), 0, 0, 30, 60);
  CXTPMarkupDeviceContext dc(target.dc(), target.dc());
  // The clip set above ends at x = 30, so only columns 20 to 29 of this rectangle can be painted.
  // It is set on the raw DC, and the gradient has to respect it.
  dc.FillRectangle(CRect(20, 10, 40, 20), pBrush);
  // Row 0 is evaluated one row down: t = 0.1.
  EXPECT_EQ(target.Pixel(20, 10), RGB(229, 0, 25));
  EXPECT_EQ(target.Pixel(29, 10), RGB(229, 0, 25));
  // Rows are evaluated one further on, so the tenth and last row has t = 1.0 and is pure blue.
  // Columns differ: there the first one has t = 0 and is pure red.
  EXPECT_EQ(target.Pixel(20, 19), kBlue);
  EXPECT_TRUE(target.IsUniform(CRect(30, 10, 40, 20), kWhite));
  // Inside the clip but below the rectangle: the gradient must stay within the rectangle it was
  // given.
  EXPECT_TRUE(target.IsUniform(CRect(20, 20, 30, 60), kWhite));
  // Start equal to end paints nothing; one stop paints its colour.
  CXTPMarkupLinearGradientBrush* pPoint = Gradient({{0, kRed}, {1, kBlue}}, 0.5, 0.5, 0.5, 0.5);
  // This rectangle lies inside the clip, so its staying white is due to the brush and not to
  // clipping.
  dc.FillRectangle(CRect(0, 30, 10, 40), pPoint);
  EXPECT_TRUE(target.IsUniform(CRect(0, 30, 10, 40), kWhite));
  CXTPMarkupLinearGradientBrush* pOne = Gradient({{0.3, kGreen}});
  dc.FillRectangle(CRect(0, 40, 10, 50), pOne);
  EXPECT_TRUE(target.IsUniform(CRect(0, 40, 10, 50), kGreen));
  pBrush->Release();
  pPoint->Release();
  pOne->Release();
}

TEST(MarkupDeviceContext, ShapesFillWithTheGradientsFirstColourAndAlphaIsIgnored) {
  DibTarget target(60, 40);
  target.Fill(0xFFFFFFFF);
  CXTPMarkupLinearGradientBrush* pGradient = Gradient({{1, kBlue}, {0, kGreen}});
  // The first colour in document order, not the first by offset.
  CXTPMarkupDeviceContext dc(target.dc(), target.dc());
  dc.DrawEllipse(CRect(0, 0, 30, 30), nullptr, pGradient);
  EXPECT_EQ(target.Pixel(15, 15), kBlue);
  // Inside the bounding box but about 20 pixels from the centre, beyond the radius of 15, so it
  // shows that an ellipse and not a rectangle was filled.
  EXPECT_EQ(target.Pixel(1, 1), kWhite);
  // All eight values are equal, so the test does not depend on which corner each one belongs to.
  double radii[8] = {4, 4, 4, 4, 4, 4, 4, 4};
  dc.FillRoundedRectangle(CRect(32, 0, 60, 30), pGradient, radii);
  EXPECT_EQ(target.Pixel(46, 15), kBlue);
  EXPECT_EQ(target.Pixel(32, 0), kWhite);

  // The alpha of 0x40 has no effect. Blended over white, the red part would come out near 193
  // instead of the exact 10 expected below.
  CXTPMarkupSolidColorBrush translucent(0x40, RGB(10, 200, 30));
  dc.FillRectangle(CRect(0, 32, 60, 40), &translucent);
  EXPECT_TRUE(target.IsUniform(CRect(0, 32, 60, 40), RGB(10, 200, 30)));
  // A brush without a colour paints nothing, so the centre of the earlier ellipse stays blue.
  CXTPMarkupSolidColorBrush unset;
  dc.FillRectangle(CRect(0, 0, 60, 40), &unset);
  EXPECT_EQ(target.Pixel(15, 15), kBlue);
  pGradient->Release();
}

TEST(MarkupDeviceContext, DrawRectanglePaintsOneStripPerSide) {
  // The pixel total catches paint in places the probes miss. Thickness runs left, top, right,
  // bottom: for (1, 3, 0, 0) the left strip covers 20 pixels and the top one 60, and they share 3
  // in the corner, which leaves 77.
  struct Case {
    CXTPMarkupThickness thickness;
    int painted;
    std::initializer_list<POINT> red;
    std::initializer_list<POINT> white;
  };
  const Case cases[] = {
      {CXTPMarkupThickness(2, 0, 2, 0), 2 * 2 * 20, {{0, 5}, {1, 5}, {18, 5}, {19, 5}}, {{2, 0}, {10, 19}}},
      {CXTPMarkupThickness(0, 0, 0, 0), 0, {}, {{0, 0}, {10, 10}}},
      {CXTPMarkupThickness(1, 3, 0, 0), 20 + 3 * 20 - 3, {{0, 19}, {19, 2}}, {{19, 3}, {10, 19}}},
  };
  for (const Case& c : cases) {
    DibTarget target(20, 20);
    target.Fill(0xFFFFFFFF);
    CXTPMarkupSolidColorBrush brush(kRed);
    CXTPMarkupDeviceContext dc(target.dc(), target.dc());
    // DrawRectangle takes a non-const pointer, while the table is const; the cast bridges the two.
    dc.DrawRectangle(CRect(0, 0, 20, 20), &brush, const_cast<CXTPMarkupThickness*>(&c.thickness));
    EXPECT_EQ(target.CountColor(CRect(0, 0, 20, 20), kRed), c.painted) << c.thickness.GetLeft();
    for (POINT pt : c.red) EXPECT_EQ(target.Pixel(pt.x, pt.y), kRed) << pt.x << "," << pt.y;
    for (POINT pt : c.white) EXPECT_EQ(target.Pixel(pt.x, pt.y), kWhite) << pt.x << "," << pt.y;
  }
}

TEST(MarkupDeviceContext, RoundedOutlineTakesItsWidthFromTheLeftThickness) {
  DibTarget target(60, 60);
  target.Fill(0xFFFFFFFF);
  CXTPMarkupSolidColorBrush brush(kRed);
  // Left and top differ on purpose. The outline is 1 pixel wide on every side, so (30, 12) stays
  // white although a top thickness of 5 would cover it.
  CXTPMarkupThickness thickness(1, 5, 1, 5);
  double radii[8] = {6, 6, 6, 6, 6, 6, 6, 6};
  CXTPMarkupDrawingContext dc(nullptr, target.dc());
  dc.DrawRectangle(CRect(10, 10, 50, 50), &brush, &thickness, radii);
  EXPECT_EQ(target.Pixel(30, 10), kRed);
  EXPECT_EQ(target.Pixel(30, 12), kWhite);
  EXPECT_EQ(target.Pixel(10, 30), kRed);
  EXPECT_EQ(target.Pixel(11, 30), kWhite);
  EXPECT_EQ(target.Pixel(30, 30), kWhite);
  // The corner is rounded off.
  EXPECT_EQ(target.Pixel(10, 10), kWhite);
  // Without a brush or a thickness nothing is drawn.
  dc.DrawRectangle(CRect(0, 0, 60, 60), nullptr, &thickness, radii);
  dc.DrawRectangle(CRect(0, 0, 60, 60), &brush, nullptr);
  EXPECT_EQ(target.Pixel(0, 0), kWhite);
}

TEST(MarkupDeviceContext, ClipRegionSaveAndRestore) {
  DibTarget target(40, 40);
  target.Fill(0xFFFFFFFF);
  CXTPMarkupDeviceContext dc(target.dc(), target.dc());
  // With no clip set the result is -1 and not null, so the caller can save "no clip" and restore
  // it later like a real region.
  HRGN hNone = dc.GetClipRegion();
  EXPECT_EQ(hNone, reinterpret_cast<HRGN>(-1));
  RECT rcOuter = {0, 0, 20, 20};
  dc.IntersectClipRect(&rcOuter);
  HRGN hOuter = dc.GetClipRegion();
  ASSERT_NE(hOuter, nullptr);
  ASSERT_NE(hOuter, reinterpret_cast<HRGN>(-1));
  RECT rcInner = {0, 0, 5, 5};
  // Intersecting can only narrow: 20 x 20 cut by 5 x 5 leaves the 25 pixels counted below.
  dc.IntersectClipRect(&rcInner);
  CXTPMarkupSolidColorBrush red(kRed), blue(kBlue);
  dc.FillRectangle(CRect(0, 0, 40, 40), &red);
  EXPECT_EQ(target.CountColor(CRect(0, 0, 40, 40), kRed), 25);
  // Selecting the saved region replaces the clip, so the area widens again to 20 x 20 = 400
  // pixels.
  dc.SelectClipRegion(hOuter);
  dc.FillRectangle(CRect(0, 0, 40, 40), &blue);
  EXPECT_EQ(target.CountColor(CRect(0, 0, 40, 40), kBlue), 400);
  // Passing -1 back removes the clip, and the fill reaches all 40 x 40 = 1600 pixels.
  dc.SelectClipRegion(hNone);
  dc.FillRectangle(CRect(0, 0, 40, 40), &red);
  EXPECT_EQ(target.CountColor(CRect(0, 0, 40, 40), kRed), 1600);
  dc.SelectClipRegion(nullptr);
}

TEST(MarkupDeviceContext, TextOnASeparateAttributeDcLandsWhereTheAttributeDcPutsIt) {
  const WCHAR kText[] = L"Ab cd  ef";
  const int nCount = static_cast<int>(wcslen(kText));
  // The attribute bitmap receives no text and serves only for measuring, so 8 x 8 is enough. All
  // three DCs get the same font, as otherwise the measured widths would not fit the drawn glyphs.
  DibTarget expected(120, 20), actual(120, 20), attribute(8, 8);
  HGDIOBJ hFont = ::GetStockObject(DEFAULT_GUI_FONT);
  for (DibTarget* t : {&expected, &actual, &attribute}) {
    t->Fill(0xFFFFFFFF);
    ::SelectObject(t->dc(), hFont);
    ::SetBkMode(t->dc(), TRANSPARENT);
    ::SetTextColor(t->dc(), 0);
  }
  ::ExtTextOutW(expected.dc(), 3, 2, 0, nullptr, kText, nCount, nullptr);
  CXTPMarkupDeviceContext dc(actual.dc(), attribute.dc());
  POINT pt = {3, 2};
  dc.DrawString(kText, nCount, &pt);
  // Despite its name this counts the white pixels. Fewer than 2400 means that some text was drawn,
  // so the comparison below cannot pass on two blank bitmaps.
  int nInk = expected.CountColor(CRect(0, 0, 120, 20), kWhite);
  EXPECT_LT(nInk, 120 * 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 120; ++x) ASSERT_EQ(actual.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
  SIZE sz = {};
  // The call fills the caller's SIZE and returns that same pointer.
  EXPECT_EQ(dc.GetTextExtent(&sz, kText, nCount), &sz);
  EXPECT_GT(sz.cx, 0);
}

// A 4 x 4 icon whose pixels are one opaque colour, as the image manager keeps them.
void FillIcon(CXTPImageManagerIcon& icon, COLORREF clr) {
  LPBYTE pBits = nullptr;
  HBITMAP hBitmap = CXTPImageManager::Create32BppDIBSection(nullptr, 4, 4, &pBits);
  ASSERT_TRUE(hBitmap && pBits);
  // Each pixel takes four bytes in the order blue, green, red, alpha. With alpha at 255 the colour
  // bytes are the same whether or not they are premultiplied.
  for (int i = 0; i < 16; ++i) {
    pBits[4 * i] = GetBValue(clr);
    pBits[4 * i + 1] = GetGValue(clr);
    pBits[4 * i + 2] = GetRValue(clr);
    pBits[4 * i + 3] = 255;
  }
  // pBits points into the bitmap's own memory, so the two are handed over together and the bitmap
  // is not deleted here.
  icon.m_hNormal.SetAlphaBitmap(hBitmap, pBits);
}

TEST(MarkupDeviceContext, DrawImageStretchesTheNormalImageToTheRectangle) {
  CXTPImageManagerIcon icon(7, 4, 4);
  FillIcon(icon, kRed);
  DibTarget target(24, 24);
  target.Fill(0xFFFFFFFF);
  CXTPMarkupDeviceContext dc(target.dc(), target.dc());
  dc.DrawImage(&icon, CRect(2, 3, 18, 21));
  EXPECT_TRUE(target.IsUniform(CRect(2, 3, 18, 21), kRed));
  // The same number of red pixels in the whole target as in the 16 x 18 rectangle means that
  // nothing spilled over its edges.
  EXPECT_EQ(target.CountColor(CRect(0, 0, 24, 24), kRed), 16 * 18);
  // Nothing to draw: no icon, or an empty rectangle.
  dc.DrawImage(nullptr, CRect(0, 0, 24, 24));
  // Left equals right, so the width is zero and the red count must not change.
  dc.DrawImage(&icon, CRect(20, 20, 20, 24));
  EXPECT_EQ(target.CountColor(CRect(0, 0, 24, 24), kRed), 16 * 18);
}

TEST(MarkupDeviceContext, ContextHoldsItsImageManagerUntilItEnds) {
  CXTPImageManager* pManager = new CXTPImageManager();
  CXTPMarkupContext* pContext = new CXTPMarkupContext();
  EXPECT_EQ(pContext->GetImageManager(), nullptr);
  // SetImageManager takes over a reference instead of adding its own: the count is 2 after this
  // line and still 2 once the manager is set. Without this extra one, releasing the context would
  // drop the test's only reference.
  pManager->InternalAddRef();
  pContext->SetImageManager(pManager);
  EXPECT_EQ(pContext->GetImageManager(), pManager);
  EXPECT_EQ(pManager->m_dwRef, 2);
  pContext->Release();
  EXPECT_EQ(pManager->m_dwRef, 1);
  pManager->InternalRelease();
}

}  // namespace

namespace {

// The ink's left and right edge in the page rows [top, bottom).
std::pair<int, int> InkColumns(const zel::testing::PrintedPage& page, int top, int bottom) {
  // If the band holds no ink these start values come back with left greater than right, which the
  // caller's assertion detects. Values below 160 count as ink, so faint edge pixels are ignored.
  int left = page.width, right = -1;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < page.width; ++x)
      if (page.At(x, y) < 160) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return {left, right};
}

// On a printer whose attribute DC is an information context of its own, the
// text is spaced as the attribute DC measures it: printed, it covers what
// the printer's own text output covers.
TEST(MarkupDeviceContext, TextForAPrintersAttributeDcPrintsWhereThePrinterPutsIt) {
  const std::wstring name = zel::testing::DefaultPrinterName();
  ASSERT_FALSE(name.empty()) << "no default printer: the run's queue is missing";
  HDC hIC = ::CreateICW(L"WINSPOOL", name.c_str(), nullptr, nullptr);
  ASSERT_NE(hIC, nullptr);
  const int nDpi = ::GetDeviceCaps(hIC, LOGPIXELSY);
  const int nOffY = ::GetDeviceCaps(hIC, PHYSICALOFFSETY);
  // The negative height asks for a quarter inch character height, 150 dots at 600 dpi. The font
  // stays selected in the information context, which is therefore deleted before the font.
  HFONT hFont = ::CreateFontW(-nDpi / 4, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                              L"DejaVu Sans");
  const WCHAR kText[] = L"Wide and narrow  il WM";
  const int nCount = static_cast<int>(wcslen(kText));
  const std::wstring doc = zel::testing::PrintDocName(L"markup");
  ASSERT_TRUE(zel::testing::PrintOnePage(doc, [&](HDC hdc) {
    ::SelectObject(hIC, hFont);
    ::SelectObject(hdc, hFont);
    ::SetBkMode(hdc, TRANSPARENT);
    ::SetTextColor(hdc, 0);
    ::ExtTextOutW(hdc, nDpi, nDpi, 0, nullptr, kText, nCount, nullptr);
    // Output goes to the printer DC and measuring to the information context. The reference line
    // was printed one inch down with plain ExtTextOutW, and this one follows an inch below at the
    // same x.
    CXTPMarkupDeviceContext dc(hdc, hIC);
    POINT pt = {nDpi, 2 * nDpi};
    dc.DrawString(kText, nCount, &pt);
  }));
  ::DeleteDC(hIC);
  ::DeleteObject(hFont);
  const zel::testing::PrintedJob job = zel::testing::ReadPrintedJob(doc);
  ASSERT_TRUE(job.ok()) << job.error;
  ASSERT_EQ(job.pages.size(), 1u);
  // Turns a printer y into a row of the page read back at 96 dpi. Printer coordinates start at the
  // printable area, so the top margin is added: at 600 dpi with an offset of 100, y = 600 gives
  // 700 * 96 / 600 = 112.
  auto row = [&](int nDots) { return (nDots + nOffY) * 96 / nDpi; };
  // Each line within its own half inch band.
  const auto plain = InkColumns(job.pages[0], row(nDpi), row(nDpi + nDpi / 2));
  const auto placed = InkColumns(job.pages[0], row(2 * nDpi), row(2 * nDpi + nDpi / 2));
  ASSERT_LT(plain.first, plain.second) << "the printer's own line is missing";
  // One pixel of tolerance, since going from printer dots to 96 dpi rounds the edges.
  EXPECT_NEAR(placed.first, plain.first, 1);
  EXPECT_NEAR(placed.second, plain.second, 1);
}

}  // namespace
