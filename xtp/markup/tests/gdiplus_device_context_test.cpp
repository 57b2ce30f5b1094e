// The GDI+ back end probed in 32-bit DIBs: line offsets by pen parity, the
// ellipse inset, frames painted once at their corners, opaque frames on
// GDI, single dash values, gradient stops, icon masks, premultiplied
// pictures, unmirrored right-to-left drawing, and the GDI fallback when
// GDI+ is refused. Wine anti-aliases its own way: edges get a tolerance,
// interiors are probed exactly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupDoubleCollection.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupGdiPlusApi.h"
#include "xtp/markup/XTPMarkupGdiPlusDeviceContext.h"
#include "xtp/markup/XTPMarkupPathData.h"
#include "xtp/markup/XTPMarkupPoint.h"
#include "xtp/markup/XTPMarkupThickness.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// COLORREF keeps red in its low byte, while Fill and Argb work with alpha, red, green, blue from
// the top. So kRed is 0x0000FF, but a target is filled with red by 0xFFFF0000.
const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);

// Each channel is compared by itself and the limit is inclusive. With a tolerance of 2, 127
// against 129 passes and 127 against 130 fails, however well the other channels match.
bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// Prints the COLORREF as it is stored, blue first, so kRed shows as 0000FF in a failure message.
std::string Hex(COLORREF clr) {
  char buf[16];
  snprintf(buf, sizeof(buf), "%06lX", static_cast<unsigned long>(clr));
  return buf;
}

// A markup context keeps GDI+ started; Refuse() makes it look absent.
class GdiPlusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pContext = new CXTPMarkupContext();
    // A zero token is how the tests recognise GDI+ that has not started. A fatal failure here
    // skips the test body, while TearDown still runs and releases the context.
    ASSERT_NE(XTPGdiPlusApi()->m_nToken, 0u);
  }
  void TearDown() override {
    // The API object outlives the test, so a token left at zero would refuse GDI+ to the tests
    // that follow. It is put back before the context is released, so the release finds the API as
    // SetUp left it.
    if (m_nSavedToken) XTPGdiPlusApi()->m_nToken = m_nSavedToken;
    m_pContext->Release();
  }
  // Works on device contexts built after the call and lasts until TearDown. Call it at most once
  // in a test: a second call would save the zero and lose the real token.
  void Refuse() {
    m_nSavedToken = XTPGdiPlusApi()->m_nToken;
    XTPGdiPlusApi()->m_nToken = 0;
  }

  CXTPMarkupContext* m_pContext = nullptr;
  // Zero means that Refuse was not called and there is nothing to restore.
  ULONG_PTR m_nSavedToken = 0;
};

// The stroke holds plain pointers, so the brush and the dash collection must live until the last
// draw call that uses it. A null brush with thickness 0 serves the tests below as no outline.
MARKUP_STROKESTYLE Stroke(CXTPMarkupBrush* pBrush, int nThickness,
                          CXTPMarkupDoubleCollection* pDashes = nullptr) {
  MARKUP_STROKESTYLE stroke = {nThickness, pBrush, pDashes, 0, 0, 0};
  return stroke;
}

TEST_F(GdiPlusTest, EveryFunctionIsBoundByNameAndAMissingModuleGivesNone) {
  CXTPGdiPlusApi* pApi = XTPGdiPlusApi();
  for (int i = 0; i < CXTPGdiPlusApi::fnCount; ++i) {
    CXTPGdiPlusApi::Function f = static_cast<CXTPGdiPlusApi::Function>(i);
    EXPECT_NE(pApi->GetEntry(f), nullptr) << CXTPGdiPlusApi::GetFunctionName(f);
    // Looking the name up again shows that the enumeration and the table of names run in the same
    // order. A name out of place would bind some other function, which the check for null alone
    // would let through.
    EXPECT_EQ(pApi->GetEntry(f), pApi->GetProcAddress(CXTPGdiPlusApi::GetFunctionName(f)));
  }
  // fnCount is one past the last function, so it must give null and not read beyond the table.
  EXPECT_EQ(pApi->GetEntry(CXTPGdiPlusApi::fnCount), nullptr);
  HMODULE hModule = pApi->m_hModule;
  // Entries that were found a moment ago must now come back as null, so the module is consulted
  // even for functions already looked up. The handle has to be put back because later tests share
  // this object.
  pApi->m_hModule = nullptr;
  EXPECT_EQ(pApi->GetEntry(CXTPGdiPlusApi::fnGdipCreateFromHDC), nullptr);
  pApi->m_hModule = hModule;
}

// An odd pen is centred half a pixel down, an even one on the grid line. At y = 5 a pen of 1
// covers 5 to 6 and paints row 5, a pen of 2 covers 4 to 6 and paints rows 4 and 5, and a pen of 3
// covers 4 to 7 and paints rows 4, 5 and 6.
TEST_F(GdiPlusTest, LinesSitOnPixelCentresByPenParity) {
  CXTPMarkupSolidColorBrush brush(0xFF, kBlue);
  struct Case {
    int thickness;
    std::initializer_list<int> rows;       // fully painted
    std::initializer_list<int> cleanRows;  // untouched
  };
  const Case cases[] = {
      {1, {5}, {3, 4, 6, 7}}, {2, {4, 5}, {2, 3, 6, 7}}, {3, {4, 5, 6}, {2, 3, 7, 8}}};
  for (const Case& c : cases) {
    DibTarget target(20, 12);
    target.Fill(0xFFFFFFFF);
    CXTPMarkupGdiPlusDeviceContext dc(target.dc(), target.dc());
    // With anti-aliasing on, a line half a pixel off would tint a neighbouring row, which the
    // exact check of the clean rows then finds.
    dc.SetSmoothingMode(4);
    MARKUP_STROKESTYLE stroke = Stroke(&brush, c.thickness);
    dc.DrawLine(2, 5, 18, 5, &stroke);
    // Columns 4 to 15 only, which keeps away from the line's ends at 2 and 18. The clean rows are
    // checked over the full width.
    for (int y : c.rows)
      EXPECT_TRUE(target.IsUniform(CRect(4, y, 16, y + 1), kBlue, 8))
          << c.thickness << " row " << y;
    for (int y : c.cleanRows)
      EXPECT_TRUE(target.IsUniform(CRect(0, y, 20, y + 1), kWhite)) << c.thickness << " row " << y;
  }
}

TEST_F(GdiPlusTest, EllipseOutlineStaysInsideItsRectangle) {
  CXTPMarkupSolidColorBrush red(0xFF, kRed);
  DibTarget target(60, 60);
  target.Fill(0xFFFFFFFF);
  CXTPMarkupGdiPlusDeviceContext dc(target.dc(), target.dc());
  // A pen of 4 has to be drawn on an ellipse pulled in by 2 on each side. At mid height the
  // outline then covers columns 10 to 13 and 46 to 49. Without the inset it would reach out to
  // column 8.
  MARKUP_STROKESTYLE stroke = Stroke(&red, 4);
  dc.DrawEllipse(CRect(10, 10, 50, 50), &stroke, nullptr);
  // Outside the rectangle nothing; the outline's outer edge at its sides.
  for (int x : {0, 8, 51, 59}) EXPECT_EQ(target.Pixel(x, 30), kWhite) << x;
  for (int y : {8, 51}) EXPECT_EQ(target.Pixel(30, y), kWhite) << y;
  // Columns 11, 12, 47 and 48 are in the middle of the band. The columns at its rims are left out
  // because anti-aliasing blends them. The centre must stay white, as no fill brush is given.
  for (int x : {11, 12, 47, 48})
    EXPECT_TRUE(Near(target.Pixel(x, 30), kRed, 24)) << x << " " << Hex(target.Pixel(x, 30));
  EXPECT_EQ(target.Pixel(30, 30), kWhite);
}

TEST_F(GdiPlusTest, TranslucentFramePaintsItsCornersOnce) {
  CXTPMarkupSolidColorBrush brush(0x80, kRed);
  DibTarget target(20, 20);
  target.Fill(0xFFFFFFFF);
  CXTPMarkupGdiPlusDeviceContext dc(target.dc(), target.dc());
  CXTPMarkupThickness thickness(1);
  dc.DrawRectangle(CRect(2, 2, 18, 18), &brush, &thickness);
  COLORREF side = target.Pixel(2, 10);
  // Alpha 128 of 255 leaves 127 of the white in green and blue. A corner painted by two sides
  // would be blended twice and fall to about 63.
  EXPECT_TRUE(Near(side, RGB(255, 127, 127), 2)) << Hex(side);
  // The rectangle ends before 18, so 17 is the last painted row and column. Corners and sides must
  // equal the first probe exactly, with no tolerance, since one and the same blend should have
  // made them.
  for (CPoint pt : {CPoint(2, 2), CPoint(17, 2), CPoint(2, 17), CPoint(17, 17), CPoint(10, 2),
                    CPoint(10, 17), CPoint(17, 10)})
    EXPECT_EQ(target.Pixel(pt.x, pt.y), side) << pt.x << "," << pt.y;
  EXPECT_TRUE(target.IsUniform(CRect(3, 3, 17, 17), kWhite));
}

TEST_F(GdiPlusTest, OpaqueSolidRectanglesStayOnGdi) {
  // GDI leaves the DIB's alpha byte at 0; GDI+ would write 0xFF.
  CXTPMarkupSolidColorBrush opaque(0xFF, kRed);
  CXTPMarkupSolidColorBrush translucent(0x80, kRed);
  DibTarget target(40, 20);
  // White with a zero alpha byte. The colour alone cannot tell the two painters apart, so the
  // alpha byte is what shows which one wrote the pixel.
  target.Fill(0x00FFFFFF);
  CXTPMarkupGdiPlusDeviceContext dc(target.dc(), target.dc());
  CXTPMarkupThickness thickness(2);
  dc.DrawRectangle(CRect(0, 0, 20, 20), &opaque, &thickness);
  dc.FillRectangle(CRect(20, 0, 40, 10), &opaque);
  // The translucent brush needs real blending, so this half is checked by its colour, 127 in green
  // and blue, and not by its alpha byte.
  dc.FillRectangle(CRect(20, 10, 40, 20), &translucent);
  EXPECT_EQ(target.Pixel(0, 10), kRed);
  EXPECT_EQ(target.Argb(0, 10) >> 24, 0u);
  EXPECT_EQ(target.Argb(10, 0) >> 24, 0u);
  EXPECT_EQ(target.Argb(30, 5) >> 24, 0u);
  EXPECT_EQ(target.Pixel(30, 5), kRed);
  EXPECT_TRUE(Near(target.Pixel(30, 15), RGB(255, 127, 127), 2)) << Hex(target.Pixel(30, 15));
  EXPECT_TRUE(CXTPMarkupGdiPlusDeviceContext::IsOpaqueSolidBrush(&opaque));
  EXPECT_FALSE(CXTPMarkupGdiPlusDeviceContext::IsOpaqueSolidBrush(&translucent));
  CXTPMarkupSolidColorBrush unset;
  // A brush whose colour was never set counts as opaque too.
  EXPECT_TRUE(CXTPMarkupGdiPlusDeviceContext::IsOpaqueSolidBrush(&unset));
}

TEST_F(GdiPlusTest, ASingleDashValueAlternates) {
  CXTPMarkupSolidColorBrush brush(0xFF, kBlue);
  CXTPMarkupDoubleCollection dashes;
  // Dash values are multiples of the pen width, and a single one serves for both the dash and the
  // gap. With a pen of 2 the value 2 gives 4 pixels on (0 to 3) and 4 off (4 to 7), and so on
  // every 8 pixels. The probes stay off the first and last pixel of each stretch.
  dashes.Add(2);
  DibTarget target(40, 10);
  target.Fill(0xFFFFFFFF);
  CXTPMarkupGdiPlusDeviceContext dc(target.dc(), target.dc());
  dc.SetSmoothingMode(1);  // none: crisp dash ends
  MARKUP_STROKESTYLE stroke = Stroke(&brush, 2, &dashes);
  dc.DrawLine(0, 5, 40, 5, &stroke);
  // Two pen widths on, two off: 4 pixels each.
  for (int x : {1, 2, 9, 10, 17, 18}) EXPECT_EQ(target.Pixel(x, 5), kBlue) << x;
  for (int x : {5, 6, 13, 14, 21, 22}) EXPECT_EQ(target.Pixel(x, 5), kWhite) << x;
}

TEST_F(GdiPlusTest, GradientStopsHoldTheirColoursBeyondTheEnds) {
  CXTPMarkupLinearGradientBrush* pBrush = new CXTPMarkupLinearGradientBrush();
  pBrush->GetGradientStops()->Add(new CXTPMarkupGradientStop(kRed, 0.2));
  pBrush->GetGradientStops()->Add(new CXTPMarkupGradientStop(kBlue, 0.8));
  // The points are fractions of the filled area. Equal y values make the gradient run straight
  // across, so the row that is probed makes no difference.
  pBrush->SetValue(CXTPMarkupLinearGradientBrush::m_pStartPointProperty,
                   new CXTPMarkupPoint(0, 0.5));
  pBrush->SetValue(CXTPMarkupLinearGradientBrush::m_pEndPointProperty, new CXTPMarkupPoint(1, 0.5));
  DibTarget target(100, 10);
  target.Fill(0xFFFFFFFF);
  CXTPMarkupGdiPlusDeviceContext dc(target.dc(), target.dc());
  dc.FillRectangle(CRect(0, 0, 100, 10), pBrush);
  // On a width of 100 the stops fall at columns 20 and 80. Columns up to 18 must be plain red and
  // those from 82 on plain blue, with no blend and no repeat of the pattern.
  for (int x : {0, 5, 18})
    EXPECT_TRUE(Near(target.Pixel(x, 5), kRed, 3)) << x << " " << Hex(target.Pixel(x, 5));
  for (int x : {82, 95, 99})
    EXPECT_TRUE(Near(target.Pixel(x, 5), kBlue, 3)) << x << " " << Hex(target.Pixel(x, 5));
  // Column 50 is halfway between the stops, (0.5 - 0.2) / 0.6 = 0.5, so red and blue each come to
  // about 127.
  EXPECT_TRUE(Near(target.Pixel(50, 5), RGB(127, 0, 127), 6)) << Hex(target.Pixel(50, 5));
  // The same brush on a path fill follows the path's bounds.
  MARKUP_POINTF pts[] = {{0, 0}, {100, 0}, {100, 10}, {0, 10}};
  BYTE types[] = {0, 1, 1, 0x81};
  CXTPMarkupPathData* pPath = new CXTPMarkupPathData(pts, types, 4);
  // Wiped first, or the colours left by the rectangle fill would satisfy the path checks.
  target.Fill(0xFFFFFFFF);
  dc.DrawPath(pPath, nullptr, pBrush);
  EXPECT_TRUE(Near(target.Pixel(5, 5), kRed, 3)) << Hex(target.Pixel(5, 5));
  EXPECT_TRUE(Near(target.Pixel(95, 5), kBlue, 3)) << Hex(target.Pixel(95, 5));
  pPath->Release();
  pBrush->Release();
}

TEST_F(GdiPlusTest, MonochromeIconIsDrawnThroughItsMask) {
  // 16 x 16: the left half transparent (mask set), the right half black.
  BYTE andBits[32], xorBits[32];
  for (int y = 0; y < 16; ++y) {
    // Each row is two bytes, the first for columns 0 to 7. A set mask bit with a clear colour bit
    // leaves the background as it is; with both clear the pixel turns black.
    andBits[2 * y] = 0xFF;
    andBits[2 * y + 1] = 0x00;
    xorBits[2 * y] = xorBits[2 * y + 1] = 0x00;
  }
  HICON hIcon = ::CreateIcon(nullptr, 16, 16, 1, 1, andBits, xorBits);
  ASSERT_NE(hIcon, nullptr);
  CXTPImageManagerIcon icon(1, 16, 16);
  icon.GetIcon().SetIcon(hIcon);
  DibTarget target(16, 16);
  // A red background shows the difference between a transparent half, which stays red, and one
  // painted white or black.
  target.Fill(0xFFFF0000);
  CXTPMarkupGdiPlusDeviceContext dc(target.dc(), target.dc());
  void* pBitmap = CXTPMarkupGdiPlusDeviceContext::CreateGdipBitmap(&icon);
  ASSERT_NE(pBitmap, nullptr);
  typedef int(WINAPI * PFNDISPOSE)(void*);
  // The bitmap belongs to the caller and is freed by GDI+'s own function, fetched through the
  // entry table. DrawImage below is given the icon, not this bitmap.
  XTPGdiPlusEntry<PFNDISPOSE>(CXTPGdiPlusApi::fnGdipDisposeImage)(pBitmap);
  dc.DrawImage(&icon, CRect(0, 0, 16, 16));
  EXPECT_TRUE(target.IsUniform(CRect(1, 1, 7, 15), kRed));
  EXPECT_TRUE(target.IsUniform(CRect(9, 1, 15, 15), RGB(0, 0, 0)));
}

TEST_F(GdiPlusTest, PremultipliedPixelsAreDrawnAtTheirTrueColour) {
  // Half-transparent pure red, premultiplied: 128 red at alpha 128.
  LPBYTE pBits = nullptr;
  HBITMAP hBitmap = CXTPImageManager::Create32BppDIBSection(nullptr, 8, 8, &pBits);
  ASSERT_TRUE(hBitmap && pBits);
  for (int i = 0; i < 64; ++i) {
    pBits[4 * i] = 0;
    pBits[4 * i + 1] = 0;
    // The bytes run blue, green, red, alpha, so offset 2 is red and offset 3 is alpha.
    pBits[4 * i + 2] = 128;
    pBits[4 * i + 3] = 128;
  }
  CXTPImageManagerIcon icon(1, 8, 8);
  icon.GetIcon().SetAlphaBitmap(hBitmap, pBits);
  DibTarget target(8, 8);
  target.Fill(0xFFFFFFFF);
  CXTPMarkupGdiPlusDeviceContext dc(target.dc(), target.dc());
  dc.DrawImage(&icon, CRect(0, 0, 8, 8));
  COLORREF clr = target.Pixel(4, 4);
  // Premultiplied red is added as it stands: 128 + 127 from the white gives 255, and green and
  // blue get 127. Pixels taken as not premultiplied would have red scaled by alpha again, giving
  // about 64 + 127 = 191.
  EXPECT_TRUE(Near(clr, RGB(255, 127, 127), 3)) << Hex(clr);
}

TEST_F(GdiPlusTest, PicturesKeepTheirUpperRowsOnTop) {
  // A bottom-up section: the first row in memory is the bottom one.
  LPBYTE pBits = nullptr;
  HBITMAP hBitmap = CXTPImageManager::Create32BppDIBSection(nullptr, 2, 2, &pBits);
  ASSERT_TRUE(hBitmap && pBits);
  DWORD* pPixels = reinterpret_cast<DWORD*>(pBits);
  pPixels[0] = pPixels[1] = 0xFF0000FF;  // bottom: blue
  pPixels[2] = pPixels[3] = 0xFFFF0000;  // top: red
  // Runs once for each way of giving the icon a picture: with its pixel pointer, and as a plain
  // bitmap. The pixels are fully opaque, so premultiplied and plain values are the same and both
  // runs expect the same colours.
  for (BOOL bPremultiplied : {TRUE, FALSE}) {
    CXTPImageManagerIcon icon(1, 2, 2);
    HBITMAP hCopy = CXTPImageManager::Copy32BitBitmap(hBitmap);
    if (bPremultiplied) {
      LPBYTE pCopyBits = nullptr;
      ::DeleteObject(hCopy);
      // The copy is made again because SetAlphaBitmap also needs the address of the copy's own
      // pixels, which the first call did not ask for.
      hCopy = CXTPImageManager::Copy32BitBitmap(hBitmap, &pCopyBits);
      icon.GetIcon().SetAlphaBitmap(hCopy, pCopyBits);
    } else {
      icon.GetIcon().SetBitmap(hCopy);
    }
    DibTarget target(8, 8);
    target.Fill(0xFFFFFFFF);
    CXTPMarkupGdiPlusDeviceContext dc(target.dc(), target.dc());
    // At its own size, so that no scaling blends the rows.
    dc.DrawImage(&icon, CRect(3, 3, 5, 5));
    for (int x : {3, 4}) {
      EXPECT_EQ(target.Pixel(x, 3), kRed) << bPremultiplied << " " << Hex(target.Pixel(x, 3));
      EXPECT_EQ(target.Pixel(x, 4), kBlue) << bPremultiplied << " " << Hex(target.Pixel(x, 4));
    }
  }
  ::DeleteObject(hBitmap);
}

TEST_F(GdiPlusTest, RightToLeftDcDrawsLinesAndImagesUnmirrored) {
  CXTPMarkupSolidColorBrush brush(0xFF, kBlue);
  DibTarget target(40, 20);
  target.Fill(0xFFFFFFFF);
  ::SetLayout(target.dc(), LAYOUT_RTL);
  CXTPMarkupGdiPlusDeviceContext dc(target.dc(), target.dc());
  MARKUP_STROKESTYLE stroke = Stroke(&brush, 1);
  // Mirrored on a 40 wide target, this line would land in columns 30 to 39. The checks below want
  // it at the left and want the right quarter white.
  dc.DrawLine(0, 5, 10, 5, &stroke);
  LPBYTE pBits = nullptr;
  HBITMAP hBitmap = CXTPImageManager::Create32BppDIBSection(nullptr, 4, 4, &pBits);
  for (int i = 0; i < 16; ++i) reinterpret_cast<DWORD*>(pBits)[i] = 0xFFFF0000;
  CXTPImageManagerIcon icon(1, 4, 4);
  icon.GetIcon().SetAlphaBitmap(hBitmap, pBits);
  dc.DrawImage(&icon, CRect(0, 10, 4, 14));
  // Drawing may switch the layout off for itself, but the caller's DC has to come back still
  // right-to-left.
  EXPECT_EQ(::GetLayout(target.dc()) & LAYOUT_RTL, static_cast<DWORD>(LAYOUT_RTL));
  ::SetLayout(target.dc(), 0);
  EXPECT_TRUE(target.IsUniform(CRect(2, 5, 8, 6), kBlue, 8));
  EXPECT_TRUE(target.IsUniform(CRect(30, 0, 40, 20), kWhite));
  EXPECT_TRUE(target.IsUniform(CRect(0, 10, 4, 14), kRed, 2));
}

TEST_F(GdiPlusTest, EveryOperationFallsBackToGdiWhenGdiPlusIsMissing) {
  // Each operation with a half-transparent red: GDI+ blends it, GDI drops
  // the alpha and paints it solid.
  CXTPMarkupSolidColorBrush brush(0x80, kRed);
  CXTPMarkupThickness thickness(3);
  MARKUP_POINTF pts[] = {{2, 2}, {18, 2}, {18, 18}, {2, 18}};
  BYTE types[] = {0, 1, 1, 0x81};
  CXTPMarkupPathData* pPath = new CXTPMarkupPathData(pts, types, 4);
  const POINT polygon[] = {{2, 2}, {18, 2}, {18, 18}, {2, 18}};
  struct Case {
    const char* name;
    // Plain function pointers take only lambdas without captures, so each one gets all it may need
    // as arguments and ignores the rest.
    void (*draw)(CXTPMarkupGdiPlusDeviceContext&, CXTPMarkupBrush*, CXTPMarkupThickness*,
                 CXTPMarkupPathData*, const POINT*);
    // A pixel the operation is sure to cover: the centre for fills, a point on the stroke for the
    // others. The frame is 3 thick, so column 1 lies in its left side, and the polyline's top edge
    // at y = 2 covers rows 1 to 3.
    CPoint probe;
  };
  const Case cases[] = {
      {"ellipse",
       [](CXTPMarkupGdiPlusDeviceContext& dc, CXTPMarkupBrush* b, CXTPMarkupThickness*,
          CXTPMarkupPathData*, const POINT*) {
         MARKUP_STROKESTYLE s = Stroke(nullptr, 0);
         dc.DrawEllipse(CRect(0, 0, 20, 20), &s, b);
       },
       {10, 10}},
      {"fill",
       [](CXTPMarkupGdiPlusDeviceContext& dc, CXTPMarkupBrush* b, CXTPMarkupThickness*,
          CXTPMarkupPathData*, const POINT*) { dc.FillRectangle(CRect(0, 0, 20, 20), b); },
       {10, 10}},
      {"frame",
       [](CXTPMarkupGdiPlusDeviceContext& dc, CXTPMarkupBrush* b, CXTPMarkupThickness* t,
          CXTPMarkupPathData*, const POINT*) { dc.DrawRectangle(CRect(0, 0, 20, 20), b, t); },
       {1, 10}},
      {"line",
       [](CXTPMarkupGdiPlusDeviceContext& dc, CXTPMarkupBrush* b, CXTPMarkupThickness*,
          CXTPMarkupPathData*, const POINT*) {
         MARKUP_STROKESTYLE s = Stroke(b, 3);
         dc.DrawLine(0, 10, 20, 10, &s);
       },
       {10, 10}},
      {"polyline",
       [](CXTPMarkupGdiPlusDeviceContext& dc, CXTPMarkupBrush* b, CXTPMarkupThickness*,
          CXTPMarkupPathData*, const POINT* p) {
         MARKUP_STROKESTYLE s = Stroke(b, 3);
         dc.DrawPolyline(p, 4, &s);
       },
       {10, 2}},
      {"polygon",
       [](CXTPMarkupGdiPlusDeviceContext& dc, CXTPMarkupBrush* b, CXTPMarkupThickness*,
          CXTPMarkupPathData*, const POINT* p) {
         MARKUP_STROKESTYLE s = Stroke(nullptr, 0);
         dc.DrawPolygon(p, 4, &s, b);
       },
       {10, 10}},
      {"path",
       [](CXTPMarkupGdiPlusDeviceContext& dc, CXTPMarkupBrush* b, CXTPMarkupThickness*,
          CXTPMarkupPathData* path, const POINT*) {
         MARKUP_STROKESTYLE s = Stroke(nullptr, 0);
         dc.DrawPath(path, &s, b);
       },
       {10, 10}},
  };
  // The GDI+ round has to come first, since a refusal holds until TearDown.
  for (bool bRefused : {false, true}) {
    if (bRefused) Refuse();
    for (const Case& c : cases) {
      DibTarget target(20, 20);
      target.Fill(0xFFFFFFFF);
      // Built inside the loop, after any refusal, so that it sees the current token. Having no
      // graphics object is the sign that it fell back.
      CXTPMarkupGdiPlusDeviceContext dc(target.dc(), target.dc());
      EXPECT_EQ(dc.GetGraphics() == nullptr, bRefused);
      c.draw(dc, &brush, &thickness, pPath, polygon);
      COLORREF clr = target.Pixel(c.probe.x, c.probe.y);
      EXPECT_TRUE(Near(clr, bRefused ? kRed : RGB(255, 127, 127), 3))
          << c.name << (bRefused ? " on GDI " : " on GDI+ ") << Hex(clr);
    }
  }
  pPath->Release();

  // Pictures too: GDI blends the premultiplied pixels itself.
  LPBYTE pBits = nullptr;
  HBITMAP hBitmap = CXTPImageManager::Create32BppDIBSection(nullptr, 4, 4, &pBits);
  // Alpha 128 with red already scaled to 128. GDI+ is still refused here, and the result must be
  // blended all the same, unlike the solid red of the brushes above.
  for (int i = 0; i < 16; ++i) reinterpret_cast<DWORD*>(pBits)[i] = 0x80800000;
  CXTPImageManagerIcon icon(1, 4, 4);
  icon.GetIcon().SetAlphaBitmap(hBitmap, pBits);
  DibTarget target(8, 8);
  target.Fill(0xFFFFFFFF);
  CXTPMarkupGdiPlusDeviceContext dc(target.dc(), target.dc());
  dc.DrawImage(&icon, CRect(0, 0, 8, 8));
  EXPECT_TRUE(Near(target.Pixel(4, 4), RGB(255, 127, 127), 3)) << Hex(target.Pixel(4, 4));
}

TEST_F(GdiPlusTest, TheDrawingContextPicksByTheContextsFlag) {
  DibTarget target(4, 4);
  {
    CXTPMarkupDrawingContext dc(m_pContext, target.dc());
    EXPECT_NE(dynamic_cast<CXTPMarkupGdiPlusDeviceContext*>(dc.GetDeviceContext()), nullptr);
  }
  {
    // No markup context means no flag to read, and GDI+ is chosen.
    CXTPMarkupDrawingContext dc(nullptr, target.dc());
    EXPECT_NE(dynamic_cast<CXTPMarkupGdiPlusDeviceContext*>(dc.GetDeviceContext()), nullptr);
  }
  m_pContext->m_bEnableGdiPlus = FALSE;
  {
    CXTPMarkupDrawingContext dc(m_pContext, target.dc());
    EXPECT_EQ(dynamic_cast<CXTPMarkupGdiPlusDeviceContext*>(dc.GetDeviceContext()), nullptr);
  }
  // Markup smoothing values to GDI+ ones; others leave the mode.
  CXTPMarkupGdiPlusDeviceContext gdip(target.dc(), target.dc());
  // The mode before any call to the setter.
  EXPECT_EQ(gdip.GetSmoothingMode(), 2);
  const int kMarkup[] = {0, 1, 2, 3, 4, 5, -1};
  const int kGdiPlus[] = {0, 3, 1, 2, 4, 4, 4};
  // The order matters: the setter ignores 5 and -1, so they are expected to show the 4 that the
  // step before them set.
  for (int i = 0; i < 7; ++i) {
    gdip.SetSmoothingMode(kMarkup[i]);
    EXPECT_EQ(gdip.GetSmoothingMode(), kGdiPlus[i]) << kMarkup[i];
  }
}

}  // namespace
