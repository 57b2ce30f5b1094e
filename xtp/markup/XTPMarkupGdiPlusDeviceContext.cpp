/*
 * Draws markup rectangles, ellipses, lines, polygons, paths and images through the GDI+ flat API,
 * and hands the call to the base class when no graphics object can be had. A drawing call that
 * uses GDI+ makes a graphics object on m_hDC, sets its modes, builds a temporary brush, pen or
 * bitmap, draws, and deletes them again. Between calls this code keeps just the smoothing mode, so
 * nothing of GDI+ outlives a call. Functions are fetched through the shared CXTPGdiPlusApi object,
 * which must have been started by a live context. Brushes are laid out against the bounds of the
 * shape being drawn, which is how gradients get their position.
 */
#include "xtp/markup/XTPMarkupGdiPlusDeviceContext.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPImageManagerImageHandle.h"
#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupColor.h"
#include "xtp/markup/XTPMarkupDoubleCollection.h"
#include "xtp/markup/XTPMarkupGdiPlusApi.h"
#include "xtp/markup/XTPMarkupPathData.h"
#include "xtp/markup/XTPMarkupThickness.h"
#include "xtp/markup/XTPMarkupType.h"

namespace {

typedef CXTPGdiPlusApi GdipDcApi;
typedef int GdipDcStatus;
typedef DWORD GdipDcArgb;

// Must stay two packed floats: DrawPath casts the path's point array straight to this type.
struct GdiPlusPointF {
  float X;
  float Y;
};
struct GdiPlusRectI {
  INT X, Y, Width, Height;
};
// Filled in by the lock call and handed back unchanged to the unlock call. Stride is signed and is
// the distance in bytes between rows.
struct GdiPlusBitmapData {
  UINT Width;
  UINT Height;
  INT Stride;
  INT PixelFormat;
  void* Scan0;
  UINT_PTR Reserved;
};

// Straight alpha here, premultiplied alpha in the next constant. Naming the wrong one for given
// pixels would make translucent parts too dark or too bright.
const INT kGdiPlusFormatArgb = 0x0026200A;
const INT kGdiPlusFormatPArgb = 0x000E200B;
const int kGdiPlusUnitPixel = 2;
const int kGdiPlusUnitWorld = 0;
const int kGdiPlusOffsetDefault = 0;
const int kGdiPlusOffsetHalf = 4;
const UINT kGdiPlusLockWrite = 2;
// The mirroring bit of a DC layout. The value below replaces the whole layout while GDI+ draws; it
// lacks this bit, which turns mirroring off.
const DWORD kGdiPlusLayoutRtl = 1;
const DWORD kGdiPlusLayoutPreserved = 8;

typedef GdipDcStatus(WINAPI* PFNGDIPDCCREATEFROMHDC)(HDC, void**);
typedef GdipDcStatus(WINAPI* PFNGDIPDCCREATEFROMHDC2)(HDC, HANDLE, void**);
// One signature serves graphics, brushes, pens, paths and images, since their delete functions
// take just the object.
typedef GdipDcStatus(WINAPI* PFNGDIPDCDELETEOBJECT)(void*);
// Shared by page unit, smoothing, pixel offset, line join and line caps: an object and an integer.
typedef GdipDcStatus(WINAPI* PFNGDIPDCSETMODE)(void*, int);
typedef GdipDcStatus(WINAPI* PFNGDIPDCCREATESOLIDFILL)(GdipDcArgb, void**);
typedef GdipDcStatus(WINAPI* PFNGDIPDCCREATELINEBRUSH)(const GdiPlusPointF*, const GdiPlusPointF*,
                                                       GdipDcArgb, GdipDcArgb, int, void**);
typedef GdipDcStatus(WINAPI* PFNGDIPDCSETLINEPRESETBLEND)(void*, const GdipDcArgb*, const float*,
                                                          INT);
typedef GdipDcStatus(WINAPI* PFNGDIPDCCREATEPEN1)(GdipDcArgb, float, int, void**);
typedef GdipDcStatus(WINAPI* PFNGDIPDCCREATEPEN2)(void*, float, int, void**);
typedef GdipDcStatus(WINAPI* PFNGDIPDCSETPENDASHARRAY)(void*, const float*, INT);
typedef GdipDcStatus(WINAPI* PFNGDIPDCCREATEPATH2)(const GdiPlusPointF*, const BYTE*, INT, int,
                                                   void**);
typedef GdipDcStatus(WINAPI* PFNGDIPDCDRAWFLOATRECT)(void*, void*, float, float, float, float);
typedef GdipDcStatus(WINAPI* PFNGDIPDCDRAWPOINTS)(void*, void*, const POINT*, INT);
typedef GdipDcStatus(WINAPI* PFNGDIPDCFILLPOLYGONI)(void*, void*, const POINT*, INT, int);
typedef GdipDcStatus(WINAPI* PFNGDIPDCDRAWWITHPATH)(void*, void*, void*);
// Serves both the rectangle fill, with x, y, width and height, and the line, where the four
// integers are two end points.
typedef GdipDcStatus(WINAPI* PFNGDIPDCINTRECT)(void*, void*, INT, INT, INT, INT);
typedef GdipDcStatus(WINAPI* PFNGDIPDCCREATEBITMAPFROMHBITMAP)(HBITMAP, HPALETTE, void**);
typedef GdipDcStatus(WINAPI* PFNGDIPDCCREATEBITMAPFROMSCAN0)(INT, INT, INT, INT, BYTE*, void**);
typedef GdipDcStatus(WINAPI* PFNGDIPDCLOCKBITS)(void*, const GdiPlusRectI*, UINT, INT,
                                                GdiPlusBitmapData*);
typedef GdipDcStatus(WINAPI* PFNGDIPDCUNLOCKBITS)(void*, GdiPlusBitmapData*);

// The result is null when the function or the library is missing, so callers test it before the
// call.
template <class T>
T GdiPlusFn(GdipDcApi::Function nFunction) {
  return XTPGdiPlusEntry<T>(nFunction);
}

// A null object is accepted, which lets the drawing methods clean up without checking whether
// creation worked.
void GdiPlusDelete(GdipDcApi::Function nFunction, void* pObject) {
  if (!pObject) return;
  if (PFNGDIPDCDELETEOBJECT pfn = GdiPlusFn<PFNGDIPDCDELETEOBJECT>(nFunction)) pfn(pObject);
}

// The status is dropped: if the call fails, the object keeps its former mode and drawing goes on.
void GdiPlusSetMode(GdipDcApi::Function nFunction, void* pObject, int nMode) {
  if (!pObject) return;
  if (PFNGDIPDCSETMODE pfn = GdiPlusFn<PFNGDIPDCSETMODE>(nFunction)) pfn(pObject, nMode);
}

// Markup colours keep alpha above a COLORREF; GDI+ wants red above blue.
GdipDcArgb GdiPlusArgb(DWORD dwColor) {
  // Alpha and green stay in place while the outer colour bytes swap. For 0x80112233, red is 0x33
  // and blue is 0x11, and the result is 0x80332211.
  return (dwColor & 0xFF00FF00) | ((dwColor & 0xFF) << 16) | ((dwColor >> 16) & 0xFF);
}

// Odd-width outlines sit on pixel centres, even ones on pixel edges.
int GdiPlusOutlineOffset(int nWidth) {
  // Widths 1 and 3 give the default offset, 0 and 2 the half offset.
  return (nWidth & 1) ? kGdiPlusOffsetDefault : kGdiPlusOffsetHalf;
}

CRect GdiPlusPointBounds(const POINT* pPoints, int nCount) {
  // Starts inside out, so the first point replaces all four sides. The points (2,5) and (8,1) give
  // 2,1,8,5. Callers pass at least one point; with none the rectangle would stay inverted.
  CRect rc(0x7FFFFFFF, 0x7FFFFFFF, -0x7FFFFFFF, -0x7FFFFFFF);
  for (int i = 0; i < nCount; ++i) {
    rc.left = std::min(rc.left, pPoints[i].x);
    rc.top = std::min(rc.top, pPoints[i].y);
    rc.right = std::max(rc.right, pPoints[i].x);
    rc.bottom = std::max(rc.bottom, pPoints[i].y);
  }
  return rc;
}

// A right-to-left DC would mirror what GDI+ draws: the layout is left
// plain while the graphics object is made.
class GdiPlusLayoutGuard {
 public:
  explicit GdiPlusLayoutGuard(HDC hDC) : m_hDC(hDC) {
    m_dwLayout = CXTPDrawHelpers::GetDCLayout(CDC::FromHandle(hDC));
    // A DC without the mirroring bit is left untouched, and Restore then has nothing to put back.
    if (m_dwLayout & kGdiPlusLayoutRtl) CXTPDrawHelpers::SetDCLayout(hDC, kGdiPlusLayoutPreserved);
  }
  ~GdiPlusLayoutGuard() { Restore(); }
  void Restore() {
    if (m_dwLayout & kGdiPlusLayoutRtl) CXTPDrawHelpers::SetDCLayout(m_hDC, m_dwLayout);
    // Clearing the saved layout makes a second Restore harmless, so an explicit call can be
    // followed by the destructor. IsRtl also answers FALSE from here on.
    m_dwLayout = 0;
  }
  BOOL IsRtl() const { return (m_dwLayout & kGdiPlusLayoutRtl) != 0; }

 private:
  HDC m_hDC;
  DWORD m_dwLayout;
};

// A GDI+ bitmap of cx x cy 32-bit pixels in nFormat, with pixels of its
// own: row y is copied from pTopRow + y * rowStep.
void* GdiPlusBitmapFromRows(int cx, int cy, INT nFormat, const BYTE* pTopRow, ptrdiff_t rowStep) {
  PFNGDIPDCCREATEBITMAPFROMSCAN0 pfnCreate =
      GdiPlusFn<PFNGDIPDCCREATEBITMAPFROMSCAN0>(GdipDcApi::fnGdipCreateBitmapFromScan0);
  PFNGDIPDCLOCKBITS pfnLock = GdiPlusFn<PFNGDIPDCLOCKBITS>(GdipDcApi::fnGdipBitmapLockBits);
  PFNGDIPDCUNLOCKBITS pfnUnlock = GdiPlusFn<PFNGDIPDCUNLOCKBITS>(GdipDcApi::fnGdipBitmapUnlockBits);
  // All three functions are checked before anything is created, so no bitmap is made that could
  // not be filled.
  if (!pfnCreate || !pfnLock || !pfnUnlock || cx <= 0 || cy <= 0) return nullptr;
  void* pBitmap = nullptr;
  // With a zero stride and no pixel pointer, GDI+ allocates the memory itself.
  if (pfnCreate(cx, cy, 0, nFormat, nullptr, &pBitmap) != 0 || !pBitmap) return nullptr;
  GdiPlusRectI rcLock = {0, 0, cx, cy};
  GdiPlusBitmapData data = {};
  if (pfnLock(pBitmap, &rcLock, kGdiPlusLockWrite, nFormat, &data) != 0) {
    GdiPlusDelete(GdipDcApi::fnGdipDisposeImage, pBitmap);
    return nullptr;
  }
  // Just the pixels of a row are copied. The two sides step separately, by data.Stride and by
  // rowStep, and rowStep may be negative to walk the source upwards.
  const size_t nRow = static_cast<size_t>(cx) * 4;
  for (int y = 0; y < cy; ++y)
    std::memcpy(static_cast<BYTE*>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride,
                pTopRow + static_cast<ptrdiff_t>(y) * rowStep, nRow);
  // The copied pixels belong to the bitmap once it is unlocked, so this has to happen before it is
  // drawn.
  pfnUnlock(pBitmap, &data);
  return pBitmap;
}

// A GDI+ bitmap of a 32-bit DIB section. It gets pixels of its own: one
// made on the section's memory would point into the temporary copy its
// caller frees. Bottom-up rows are turned over on the way.
void* GdiPlusBitmapFromDib(HBITMAP hBitmap, BOOL bPremultiplied) {
  DIBSECTION ds = {};
  // GetObject returns the full DIBSECTION size for DIB sections alone. Other bitmaps, and depths
  // other than 32 bits, give null, and CreateGdipBitmap then tries the HBITMAP route.
  if (::GetObject(hBitmap, sizeof(ds), &ds) != sizeof(ds) || !ds.dsBm.bmBits ||
      ds.dsBm.bmBitsPixel != 32)
    return nullptr;
  const int cx = ds.dsBm.bmWidth, cy = std::abs(ds.dsBm.bmHeight);
  if (cx <= 0 || cy <= 0) return nullptr;
  const BOOL bBottomUp = ds.dsBmih.biHeight > 0;
  ::GdiFlush();
  // The flush just above completes batched GDI drawing, so the memory read here is up to date.
  const BYTE* pSource = static_cast<const BYTE*>(ds.dsBm.bmBits);
  // Rows of 32-bit pixels need no padding. With cx 2 and cy 3 a row is 8 bytes, so a bottom-up
  // section is read from byte 16 in steps of -8.
  const ptrdiff_t nRow = static_cast<ptrdiff_t>(cx) * 4;
  return GdiPlusBitmapFromRows(cx, cy, bPremultiplied ? kGdiPlusFormatPArgb : kGdiPlusFormatArgb,
                               bBottomUp ? pSource + (cy - 1) * nRow : pSource,
                               bBottomUp ? -nRow : nRow);
}

// A GDI+ bitmap of an icon with its own alpha, or its mask where it has
// none. bMaskOnly: the icon came from a picture without alpha, whatever
// its colour bits hold in their alpha bytes.
void* GdiPlusBitmapFromIcon(HICON hIcon, BOOL bMaskOnly) {
  ICONINFO ii = {};
  // On success GetIconInfo hands over new bitmaps, which this function must delete at its end.
  if (!::GetIconInfo(hIcon, &ii)) return nullptr;
  void* pResult = nullptr;
  BITMAP bm = {};
  BOOL bMonochrome = ii.hbmColor == nullptr;
  BOOL bSize = ::GetObject(bMonochrome ? ii.hbmMask : ii.hbmColor, sizeof(bm), &bm) != 0;
  int cx = bm.bmWidth, cy = std::abs(bm.bmHeight);
  // Without a colour bitmap the mask is twice as tall as the icon: a 32 x 64 mask means a 32 x 32
  // icon.
  if (bMonochrome) cy /= 2;
  // Icons are small; anything past this is not a picture to draw.
  const int kMaxSide = 4096;
  // A size outside these limits leaves the result null but still reaches the clean-up of the
  // icon's bitmaps.
  if (bSize && cx > 0 && cy > 0 && cx <= kMaxSide && cy <= kMaxSide) {
    std::vector<DWORD> pixels(static_cast<size_t>(cx) * cy);
    HDC hScreen = ::GetDC(nullptr);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = cx;
    // The negative height asks for top-down rows, so the first pixel is the top left one and the
    // rows can be copied with a positive step.
    bi.bmiHeader.biHeight = -cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    // A monochrome icon's mask bitmap holds the AND mask above the image.
    std::vector<DWORD> mask;
    if (bMonochrome) {
      // Both halves are read at once and then split. For a 32 x 32 icon this holds 2048 pixels:
      // the first 1024 become the mask, the rest the picture.
      std::vector<DWORD> whole(static_cast<size_t>(cx) * cy * 2);
      BITMAPINFO biWhole = bi;
      biWhole.bmiHeader.biHeight = -2 * cy;
      ::GetDIBits(hScreen, ii.hbmMask, 0, 2 * cy, &whole[0], &biWhole, DIB_RGB_COLORS);
      mask.assign(whole.begin(), whole.begin() + pixels.size());
      std::copy(whole.begin() + pixels.size(), whole.end(), pixels.begin());
    } else {
      ::GetDIBits(hScreen, ii.hbmColor, 0, cy, &pixels[0], &bi, DIB_RGB_COLORS);
    }
    // One pixel with a non-zero alpha byte is enough to trust the alpha of the whole icon. A
    // 32-bit icon whose alpha bytes are all zero would be invisible if taken at its word, so it is
    // treated like one without alpha.
    BOOL bAlpha = FALSE;
    if (!bMonochrome && !bMaskOnly && bm.bmBitsPixel == 32)
      for (DWORD px : pixels)
        if (px & 0xFF000000) {
          bAlpha = TRUE;
          break;
        }
    if (!bAlpha) {
      if (!ii.hbmMask) {
        // With neither alpha nor a mask, the picture is made fully opaque.
        for (DWORD& px : pixels) px |= 0xFF000000;
      } else {
        // A monochrome icon already got its mask from the upper half; a colour icon's mask is read
        // here, when it is needed. The test below ignores the high byte, which carries no mask
        // information.
        if (!bMonochrome) {
          mask.resize(pixels.size());
          ::GetDIBits(hScreen, ii.hbmMask, 0, cy, &mask[0], &bi, DIB_RGB_COLORS);
        }
        // Opaque where the mask is clear, fully transparent elsewhere.
        for (size_t i = 0; i < pixels.size(); ++i)
          pixels[i] = (mask[i] & 0xFFFFFF) == 0 ? (pixels[i] | 0xFF000000) : 0;
      }
    }
    ::ReleaseDC(nullptr, hScreen);
    // The alpha is straight on both paths, hence this format. The bitmap copies the rows, so the
    // vector may go out of scope.
    pResult = GdiPlusBitmapFromRows(cx, cy, kGdiPlusFormatArgb,
                                    reinterpret_cast<const BYTE*>(&pixels[0]),
                                    static_cast<ptrdiff_t>(cx) * 4);
  }
  // Reached on success and on failure alike once GetIconInfo has worked; leaving it out would leak
  // GDI bitmaps with each icon drawn.
  if (ii.hbmColor) ::DeleteObject(ii.hbmColor);
  if (ii.hbmMask) ::DeleteObject(ii.hbmMask);
  return pResult;
}

}  // namespace

CXTPMarkupGdiPlusDeviceContext::CXTPMarkupGdiPlusDeviceContext(HDC hDC, HDC hAttribDC)
    : CXTPMarkupDeviceContext(hDC, hAttribDC) {}

void CXTPMarkupGdiPlusDeviceContext::SetSmoothingMode(int nMode) {
  // Translates the caller's index into the number handed to GDI+: 1 becomes 3, 2 becomes 1 and 3
  // becomes 2. An index outside 0 to 4 keeps the present mode.
  static const int kModes[] = {0, 3, 1, 2, 4};
  if (nMode >= 0 && nMode < 5) m_nSmoothingMode = kModes[nMode];
}

// The caller owns the result and gives it to ReleaseGraphics. Null tells the drawing methods to
// use the base class.
CXTPMarkupGdiPlusDeviceContext::GpGraphics* CXTPMarkupGdiPlusDeviceContext::GetGraphics() {
  CXTPGdiPlusApi* pApi = XTPGdiPlusApi();
  if (!pApi->m_nToken || !m_hDC) return nullptr;
  void* pGraphics = nullptr;
  // One DC is enough when the attribute DC is the same or absent; otherwise both are passed on.
  if (m_hDC == m_hAttribDC || !m_hAttribDC) {
    PFNGDIPDCCREATEFROMHDC pfn = GdiPlusFn<PFNGDIPDCCREATEFROMHDC>(GdipDcApi::fnGdipCreateFromHDC);
    if (!pfn || pfn(m_hDC, &pGraphics) != 0) return nullptr;
  } else {
    PFNGDIPDCCREATEFROMHDC2 pfn =
        GdiPlusFn<PFNGDIPDCCREATEFROMHDC2>(GdipDcApi::fnGdipCreateFromHDC2);
    if (!pfn || pfn(m_hDC, m_hAttribDC, &pGraphics) != 0) return nullptr;
  }
  if (!pGraphics) return nullptr;
  // Page units are set to pixels so that the coordinates passed in are not scaled by the device's
  // resolution.
  GdiPlusSetMode(GdipDcApi::fnGdipSetPageUnit, pGraphics, kGdiPlusUnitPixel);
  GdiPlusSetMode(GdipDcApi::fnGdipSetSmoothingMode, pGraphics, m_nSmoothingMode);
  // DrawRectangle and DrawImage rely on this offset, as they do not set one themselves. Other
  // methods override it according to what they draw.
  GdiPlusSetMode(GdipDcApi::fnGdipSetPixelOffsetMode, pGraphics, kGdiPlusOffsetHalf);
  return pGraphics;
}

void CXTPMarkupGdiPlusDeviceContext::ReleaseGraphics(GpGraphics* pGraphics) {
  GdiPlusDelete(GdipDcApi::fnGdipDeleteGraphics, pGraphics);
}

BOOL CXTPMarkupGdiPlusDeviceContext::IsOpaqueSolidBrush(CXTPMarkupBrush* pBrush) {
  CXTPMarkupSolidColorBrush* pSolid = MarkupDynamicCast<CXTPMarkupSolidColorBrush>(pBrush);
  if (!pSolid) return FALSE;
  CXTPMarkupColor* pColor = pSolid->GetColorValue();
  // A solid brush without a colour counts as opaque too, which sends rectangles using it to the
  // base class. CreateGdipBrush could make nothing of it.
  return !pColor || pColor->GetAlpha() == 0xFF;
}

// The caller deletes the result. Null means nothing can be painted: no brush, no colour, no stops,
// a gradient without bounds, or a failed call.
CXTPMarkupGdiPlusDeviceContext::GpBrush* CXTPMarkupGdiPlusDeviceContext::CreateGdipBrush(
    CXTPMarkupBrush* pBrush, const RECT* pBounds) {
  if (!pBrush) return nullptr;
  if (CXTPMarkupSolidColorBrush* pSolid = MarkupDynamicCast<CXTPMarkupSolidColorBrush>(pBrush)) {
    CXTPMarkupColor* pColor = pSolid->GetColorValue();
    PFNGDIPDCCREATESOLIDFILL pfn =
        GdiPlusFn<PFNGDIPDCCREATESOLIDFILL>(GdipDcApi::fnGdipCreateSolidFill);
    void* pResult = nullptr;
    if (!pColor || !pfn || pfn(GdiPlusArgb(pColor->GetARGB()), &pResult) != 0) return nullptr;
    return pResult;
  }
  CXTPMarkupLinearGradientBrush* pLinear = MarkupDynamicCast<CXTPMarkupLinearGradientBrush>(pBrush);
  if (!pLinear || !pBounds) return nullptr;
  std::vector<XTP_MARKUP_GRADIENTSTOP> stops = pLinear->GetSortedStops();
  if (stops.empty()) return nullptr;
  double sx, sy, ex, ey;
  pLinear->GetStartPoint(sx, sy);
  pLinear->GetEndPoint(ex, ey);
  const RECT& rc = *pBounds;
  double w = static_cast<double>(rc.right) - rc.left, h = static_cast<double>(rc.bottom) - rc.top;
  // Start and end points are fractions of the bounds. With left 10, right 110 and a start x of
  // 0.25, the gradient begins at 10 + 100 * 0.25 = 35.
  GdiPlusPointF p1 = {static_cast<float>(rc.left + w * sx), static_cast<float>(rc.top + h * sy)};
  GdiPlusPointF p2 = {static_cast<float>(rc.left + w * ex), static_cast<float>(rc.top + h * ey)};
  PFNGDIPDCCREATELINEBRUSH pfnCreate =
      GdiPlusFn<PFNGDIPDCCREATELINEBRUSH>(GdipDcApi::fnGdipCreateLineBrush);
  void* pResult = nullptr;
  GdipDcArgb clrFirst = GdiPlusArgb(stops.front().dwARGB),
             clrLast = GdiPlusArgb(stops.back().dwARGB);
  // Tile flipped in x and y: the pattern mirrors past its ends.
  if (!pfnCreate || pfnCreate(&p1, &p2, clrFirst, clrLast, 3, &pResult) != 0) return nullptr;
  std::vector<GdipDcArgb> colors;
  std::vector<float> positions;
  // A preset blend has to begin at 0 and end at 1, so the outer colours are repeated there. Stops
  // at 0.2 and 0.8 give positions 0, 0.2, 0.8 and 1, with plain colour before the first stop and
  // after the last.
  colors.push_back(clrFirst);
  positions.push_back(0);
  for (const XTP_MARKUP_GRADIENTSTOP& stop : stops) {
    colors.push_back(GdiPlusArgb(stop.dwARGB));
    // Offsets outside 0 to 1 are pulled to the nearest end, as the blend does not accept them.
    positions.push_back(static_cast<float>(std::min(1.0, std::max(0.0, stop.dOffset))));
  }
  colors.push_back(clrLast);
  positions.push_back(1);
  // If the blend cannot be set, the brush is still returned and runs directly from the first
  // colour to the last.
  if (PFNGDIPDCSETLINEPRESETBLEND pfnBlend =
          GdiPlusFn<PFNGDIPDCSETLINEPRESETBLEND>(GdipDcApi::fnGdipSetLinePresetBlend))
    pfnBlend(pResult, &colors[0], &positions[0], static_cast<INT>(colors.size()));
  return pResult;
}

// The caller deletes the pen. The bounds matter for gradient strokes; a solid colour makes its pen
// without a brush.
CXTPMarkupGdiPlusDeviceContext::GpPen* CXTPMarkupGdiPlusDeviceContext::CreateGdipPen(
    MARKUP_STROKESTYLE* pStroke, const RECT* pBounds) {
  if (!pStroke || !pStroke->pStrokeBrush) return nullptr;
  float fWidth = static_cast<float>(pStroke->nStrokeThickness);
  void* pPen = nullptr;
  if (CXTPMarkupSolidColorBrush* pSolid =
          MarkupDynamicCast<CXTPMarkupSolidColorBrush>(pStroke->pStrokeBrush)) {
    CXTPMarkupColor* pColor = pSolid->GetColorValue();
    PFNGDIPDCCREATEPEN1 pfn = GdiPlusFn<PFNGDIPDCCREATEPEN1>(GdipDcApi::fnGdipCreatePen1);
    if (!pColor || !pfn ||
        pfn(GdiPlusArgb(pColor->GetARGB()), fWidth, kGdiPlusUnitWorld, &pPen) != 0)
      return nullptr;
  } else {
    void* pBrush = CreateGdipBrush(pStroke->pStrokeBrush, pBounds);
    if (!pBrush) return nullptr;
    PFNGDIPDCCREATEPEN2 pfn = GdiPlusFn<PFNGDIPDCCREATEPEN2>(GdipDcApi::fnGdipCreatePen2);
    // A missing function is turned into a failure status, so the brush is deleted on one common
    // path. The pen holds its own copy of the brush, which is why the brush can go at once.
    GdipDcStatus status = pfn ? pfn(pBrush, fWidth, kGdiPlusUnitWorld, &pPen) : 1;
    GdiPlusDelete(GdipDcApi::fnGdipDeleteBrush, pBrush);
    if (status != 0) return nullptr;
  }
  if (!pPen) return nullptr;
  if (CXTPMarkupDoubleCollection* pDashes = pStroke->pStrokeDashArray) {
    // GDI+ measures dashes in pen widths: an entry of 3 on a pen 2 wide gives a dash of 6.
    std::vector<float> dashes;
    for (int i = 0; i < pDashes->GetCount(); ++i) dashes.push_back(pDashes->GetAt(i));
    // A pattern of one entry would not alternate.
    if (dashes.size() == 1) dashes.push_back(dashes[0]);
    PFNGDIPDCSETPENDASHARRAY pfn =
        GdiPlusFn<PFNGDIPDCSETPENDASHARRAY>(GdipDcApi::fnGdipSetPenDashArray);
    // An empty collection leaves the pen solid.
    if (pfn && !dashes.empty()) pfn(pPen, &dashes[0], static_cast<INT>(dashes.size()));
  }
  // Join and cap values go to GDI+ as they are, so they must use its numbering. Zero is skipped
  // because a new pen already has it.
  if (pStroke->nStrokeLineJoin)
    GdiPlusSetMode(GdipDcApi::fnGdipSetPenLineJoin, pPen, pStroke->nStrokeLineJoin);
  if (pStroke->nStrokeStartCap)
    GdiPlusSetMode(GdipDcApi::fnGdipSetPenStartCap, pPen, pStroke->nStrokeStartCap);
  if (pStroke->nStrokeEndCap)
    GdiPlusSetMode(GdipDcApi::fnGdipSetPenEndCap, pPen, pStroke->nStrokeEndCap);
  return pPen;
}

// The caller disposes of the bitmap. Null makes DrawImage fall back to the base class.
CXTPMarkupGdiPlusDeviceContext::GpBitmap* CXTPMarkupGdiPlusDeviceContext::CreateGdipBitmap(
    CXTPImageManagerIcon* pImage) {
  if (!pImage) return nullptr;
  // A standalone copy holds a plain icon or a plain bitmap.
  CXTPImageManagerImageHandle copy;
  copy.CopyFrom(pImage->GetIcon());
  void* pBitmap = nullptr;
  if (copy.GetBitmap()) {
    // The image manager keeps alpha pictures premultiplied; a bitmap
    // without such pixels is straight.
    pBitmap = GdiPlusBitmapFromDib(copy.GetBitmap(), copy.GetBits() != nullptr);
    // Reached for bitmaps that are not 32-bit DIB sections; GDI+ converts those itself.
    if (!pBitmap) {
      PFNGDIPDCCREATEBITMAPFROMHBITMAP pfn =
          GdiPlusFn<PFNGDIPDCCREATEBITMAPFROMHBITMAP>(GdipDcApi::fnGdipCreateBitmapFromHBITMAP);
      if (pfn && pfn(copy.GetBitmap(), nullptr, &pBitmap) != 0) pBitmap = nullptr;
    }
  } else if (copy.GetIcon()) {
    // A strip slot without alpha pixels carries its transparency in the
    // mask alone.
    XTP_IMAGERESOURCE_INFO* pSlot = pImage->GetIcon().GetSlot();
    // Passing TRUE stops stray alpha bytes in the icon from being taken for real transparency.
    // Without a slot the icon's own pixels decide.
    pBitmap = GdiPlusBitmapFromIcon(copy.GetIcon(), pSlot && !pSlot->bAlphaPixels);
  }
  // The temporary copy can be cleared here because the pixels were copied into the GDI+ bitmap.
  copy.Clear();
  return pBitmap;
}

void CXTPMarkupGdiPlusDeviceContext::DrawEllipse(CRect rc, MARKUP_STROKESTYLE* pStroke,
                                                 CXTPMarkupBrush* pFill) {
  void* g = GetGraphics();
  if (!g) {
    CXTPMarkupDeviceContext::DrawEllipse(rc, pStroke, pFill);
    return;
  }
  // A missing stroke or a negative thickness counts as no outline, which leaves the ellipse at its
  // full size.
  int w = pStroke ? std::max(0, pStroke->nStrokeThickness) : 0;
  GdiPlusSetMode(GdipDcApi::fnGdipSetSmoothingMode, g, 2);
  GdiPlusSetMode(GdipDcApi::fnGdipSetPixelOffsetMode, g, kGdiPlusOffsetHalf);
  // The outline stays inside the given rectangle.
  float x = rc.left + w / 2.0f, y = rc.top + w / 2.0f;
  // The pen is centred on the curve, so the ellipse shrinks by half a width on each side. A
  // rectangle 10 wide with a stroke of 2 gives an ellipse 8 wide starting at 1, whose outline
  // reaches from 0 to 10.
  float cx = static_cast<float>(rc.Width() - w), cy = static_cast<float>(rc.Height() - w);
  // The fill goes first, so that the outline covers its edge.
  if (pFill) {
    void* pBrush = CreateGdipBrush(pFill, &rc);
    PFNGDIPDCDRAWFLOATRECT pfn = GdiPlusFn<PFNGDIPDCDRAWFLOATRECT>(GdipDcApi::fnGdipFillEllipse);
    if (pBrush && pfn) pfn(g, pBrush, x, y, cx, cy);
    GdiPlusDelete(GdipDcApi::fnGdipDeleteBrush, pBrush);
  }
  if (w > 0) {
    void* pPen = CreateGdipPen(pStroke, &rc);
    PFNGDIPDCDRAWFLOATRECT pfn = GdiPlusFn<PFNGDIPDCDRAWFLOATRECT>(GdipDcApi::fnGdipDrawEllipse);
    if (pPen && pfn) pfn(g, pPen, x, y, cx, cy);
    GdiPlusDelete(GdipDcApi::fnGdipDeletePen, pPen);
  }
  ReleaseGraphics(g);
}

void CXTPMarkupGdiPlusDeviceContext::FillRectangle(CRect rc, CXTPMarkupBrush* pBrush) {
  // Plain GDI can paint an opaque colour, so GDI+ is kept for gradients and translucent colours.
  if (m_hDC && (!pBrush || IsOpaqueSolidBrush(pBrush))) {
    CXTPMarkupDeviceContext::FillRectangle(rc, pBrush);
    return;
  }
  void* g = GetGraphics();
  if (!g) {
    CXTPMarkupDeviceContext::FillRectangle(rc, pBrush);
    return;
  }
  void* pGdipBrush = CreateGdipBrush(pBrush, &rc);
  if (pGdipBrush) {
    GdiPlusSetMode(GdipDcApi::fnGdipSetSmoothingMode, g, 1);
    // With the half offset, whole coordinates fall on pixel edges, so the fill covers exactly the
    // rectangle's width and height.
    GdiPlusSetMode(GdipDcApi::fnGdipSetPixelOffsetMode, g, kGdiPlusOffsetHalf);
    if (PFNGDIPDCINTRECT pfn = GdiPlusFn<PFNGDIPDCINTRECT>(GdipDcApi::fnGdipFillRectangleI))
      pfn(g, pGdipBrush, rc.left, rc.top, rc.Width(), rc.Height());
    GdiPlusDelete(GdipDcApi::fnGdipDeleteBrush, pGdipBrush);
  }
  ReleaseGraphics(g);
}

void CXTPMarkupGdiPlusDeviceContext::DrawRectangle(CRect rc, CXTPMarkupBrush* pBrush,
                                                   CXTPMarkupThickness* pThickness) {
  // Without a thickness there is no frame to draw.
  if (!pThickness) return;
  if (m_hDC && (!pBrush || IsOpaqueSolidBrush(pBrush))) {
    CXTPMarkupDeviceContext::DrawRectangle(rc, pBrush, pThickness);
    return;
  }
  void* g = GetGraphics();
  if (!g) {
    CXTPMarkupDeviceContext::DrawRectangle(rc, pBrush, pThickness);
    return;
  }
  GdiPlusSetMode(GdipDcApi::fnGdipSetSmoothingMode, g, 1);
  // One brush over the whole frame, so a gradient runs across it.
  void* pGdipBrush = CreateGdipBrush(pBrush, &rc);
  PFNGDIPDCINTRECT pfn = GdiPlusFn<PFNGDIPDCINTRECT>(GdipDcApi::fnGdipFillRectangleI);
  if (pGdipBrush && pfn) {
    // For a frame 20 x 10 with thickness 2, the side strips are 2 x 10 and the top and bottom
    // strips 16 x 2, starting at x = 2. An overlap would show with a translucent brush, since the
    // corners would be painted twice.
    int L = pThickness->GetLeft(), T = pThickness->GetTop();
    int R = pThickness->GetRight(), B = pThickness->GetBottom();
    // The top and bottom strips stop at the sides: corners are painted once.
    if (L > 0) pfn(g, pGdipBrush, rc.left, rc.top, L, rc.Height());
    if (R > 0) pfn(g, pGdipBrush, rc.right - R, rc.top, R, rc.Height());
    if (T > 0) pfn(g, pGdipBrush, rc.left + L, rc.top, rc.Width() - L - R, T);
    if (B > 0) pfn(g, pGdipBrush, rc.left + L, rc.bottom - B, rc.Width() - L - R, B);
  }
  GdiPlusDelete(GdipDcApi::fnGdipDeleteBrush, pGdipBrush);
  ReleaseGraphics(g);
}

void CXTPMarkupGdiPlusDeviceContext::DrawLine(int x1, int y1, int x2, int y2,
                                              MARKUP_STROKESTYLE* pStroke) {
  // The layout stays plain until the line is drawn: Wine's GDI+ reads it
  // at drawing time, not when the graphics object is made.
  GdiPlusLayoutGuard layout(m_hDC);
  void* g = GetGraphics();
  if (!g) {
    // The base class must see the DC's real layout, so it is put back before the fallback and not
    // left to the destructor.
    layout.Restore();
    CXTPMarkupDeviceContext::DrawLine(x1, y1, x2, y2, pStroke);
    return;
  }
  // Lines use the mode chosen through SetSmoothingMode, while ellipses, polylines, polygons and
  // paths set a fixed one.
  GdiPlusSetMode(GdipDcApi::fnGdipSetSmoothingMode, g, m_nSmoothingMode);
  GdiPlusSetMode(GdipDcApi::fnGdipSetPixelOffsetMode, g,
                 GdiPlusOutlineOffset(pStroke ? pStroke->nStrokeThickness : 0));
  // The corners are not put in order on purpose of direction: a gradient runs from the first end
  // point to the second, even when x2 is less than x1.
  RECT rcBounds = {x1, y1, x2, y2};
  void* pPen = CreateGdipPen(pStroke, &rcBounds);
  if (PFNGDIPDCINTRECT pfn = GdiPlusFn<PFNGDIPDCINTRECT>(GdipDcApi::fnGdipDrawLineI))
    if (pPen) pfn(g, pPen, x1, y1, x2, y2);
  GdiPlusDelete(GdipDcApi::fnGdipDeletePen, pPen);
  // The graphics object goes before the guard's destructor restores the layout at the end of the
  // method.
  ReleaseGraphics(g);
}

void CXTPMarkupGdiPlusDeviceContext::DrawPolyline(const POINT* pPoints, int nCount,
                                                  MARKUP_STROKESTYLE* pStroke) {
  void* g = GetGraphics();
  if (!g) {
    CXTPMarkupDeviceContext::DrawPolyline(pPoints, nCount, pStroke);
    return;
  }
  // Without points nothing is drawn, but the graphics object is still released. The check also
  // keeps the bounds from being computed over no points.
  if (pPoints && nCount > 0) {
    GdiPlusSetMode(GdipDcApi::fnGdipSetSmoothingMode, g, 2);
    GdiPlusSetMode(GdipDcApi::fnGdipSetPixelOffsetMode, g,
                   GdiPlusOutlineOffset(pStroke ? pStroke->nStrokeThickness : 0));
    CRect rcBounds = GdiPlusPointBounds(pPoints, nCount);
    void* pPen = CreateGdipPen(pStroke, &rcBounds);
    PFNGDIPDCDRAWPOINTS pfn = GdiPlusFn<PFNGDIPDCDRAWPOINTS>(GdipDcApi::fnGdipDrawLinesI);
    if (pPen && pfn) pfn(g, pPen, pPoints, nCount);
    GdiPlusDelete(GdipDcApi::fnGdipDeletePen, pPen);
  }
  ReleaseGraphics(g);
}

void CXTPMarkupGdiPlusDeviceContext::DrawPolygon(const POINT* pPoints, int nCount,
                                                 MARKUP_STROKESTYLE* pStroke,
                                                 CXTPMarkupBrush* pFill) {
  void* g = GetGraphics();
  if (!g) {
    CXTPMarkupDeviceContext::DrawPolygon(pPoints, nCount, pStroke, pFill);
    return;
  }
  if (pPoints && nCount > 0) {
    int w = pStroke ? std::max(0, pStroke->nStrokeThickness) : 0;
    GdiPlusSetMode(GdipDcApi::fnGdipSetSmoothingMode, g, 2);
    CRect rcBounds = GdiPlusPointBounds(pPoints, nCount);
    if (pFill) {
      void* pBrush = CreateGdipBrush(pFill, &rcBounds);
      PFNGDIPDCFILLPOLYGONI pfn = GdiPlusFn<PFNGDIPDCFILLPOLYGONI>(GdipDcApi::fnGdipFillPolygonI);
      if (pBrush && pfn) {
        // Fill and outline share one graphics object but need different offsets, so each sets its
        // own just before drawing.
        GdiPlusSetMode(GdipDcApi::fnGdipSetPixelOffsetMode, g, kGdiPlusOffsetHalf);
        pfn(g, pBrush, pPoints, nCount, 0);
      }
      GdiPlusDelete(GdipDcApi::fnGdipDeleteBrush, pBrush);
    }
    if (w > 0) {
      void* pPen = CreateGdipPen(pStroke, &rcBounds);
      PFNGDIPDCDRAWPOINTS pfn = GdiPlusFn<PFNGDIPDCDRAWPOINTS>(GdipDcApi::fnGdipDrawPolygonI);
      if (pPen && pfn) {
        // A width of 1 puts the outline on pixel centres, a width of 2 on pixel edges, whatever
        // the fill used.
        GdiPlusSetMode(GdipDcApi::fnGdipSetPixelOffsetMode, g, GdiPlusOutlineOffset(w));
        pfn(g, pPen, pPoints, nCount);
      }
      GdiPlusDelete(GdipDcApi::fnGdipDeletePen, pPen);
    }
  }
  ReleaseGraphics(g);
}

void CXTPMarkupGdiPlusDeviceContext::DrawPath(CXTPMarkupPathData* pData,
                                              MARKUP_STROKESTYLE* pStroke, CXTPMarkupBrush* pFill) {
  void* g = GetGraphics();
  if (!g) {
    CXTPMarkupDeviceContext::DrawPath(pData, pStroke, pFill);
    return;
  }
  GdiPlusSetMode(GdipDcApi::fnGdipSetSmoothingMode, g, 2);
  void* pPath = nullptr;
  PFNGDIPDCCREATEPATH2 pfnCreate = GdiPlusFn<PFNGDIPDCCREATEPATH2>(GdipDcApi::fnGdipCreatePath2);
  // The path needs one type byte for each point. If it cannot be built, nothing is drawn and just
  // the graphics object is released; the base class is not tried.
  if (pData && pData->GetCount() > 0 && pfnCreate &&
      pfnCreate(reinterpret_cast<const GdiPlusPointF*>(pData->GetPoints()), pData->GetTypes(),
                pData->GetCount(), 0, &pPath) == 0 &&
      pPath) {
    CRect rcBounds = pData->GetBounds();
    if (pFill) {
      GdiPlusSetMode(GdipDcApi::fnGdipSetPixelOffsetMode, g, kGdiPlusOffsetHalf);
      void* pBrush = CreateGdipBrush(pFill, &rcBounds);
      PFNGDIPDCDRAWWITHPATH pfn = GdiPlusFn<PFNGDIPDCDRAWWITHPATH>(GdipDcApi::fnGdipFillPath);
      if (pBrush && pfn) pfn(g, pBrush, pPath);
      GdiPlusDelete(GdipDcApi::fnGdipDeleteBrush, pBrush);
    }
    if (pStroke && pStroke->nStrokeThickness > 0) {
      // A non-zero mode stored with the path data wins; otherwise the half offset is used. Unlike
      // polygons, the stroke width plays no part in this choice.
      int nOffset =
          pData->m_nStrokePixelOffsetMode ? pData->m_nStrokePixelOffsetMode : kGdiPlusOffsetHalf;
      GdiPlusSetMode(GdipDcApi::fnGdipSetPixelOffsetMode, g, nOffset);
      void* pPen = CreateGdipPen(pStroke, &rcBounds);
      PFNGDIPDCDRAWWITHPATH pfn = GdiPlusFn<PFNGDIPDCDRAWWITHPATH>(GdipDcApi::fnGdipDrawPath);
      if (pPen && pfn) pfn(g, pPen, pPath);
      GdiPlusDelete(GdipDcApi::fnGdipDeletePen, pPen);
    }
    GdiPlusDelete(GdipDcApi::fnGdipDeletePath, pPath);
  }
  ReleaseGraphics(g);
}

void CXTPMarkupGdiPlusDeviceContext::DrawImage(CXTPImageManagerIcon* pImage, CRect rc) {
  if (!pImage) return;
  void* g = GetGraphics();
  if (!g) {
    CXTPMarkupDeviceContext::DrawImage(pImage, rc);
    return;
  }
  // Made before the layout is touched, so the fallback below draws with the DC as the caller set
  // it up.
  void* pBitmap = CreateGdipBitmap(pImage);
  if (!pBitmap) {
    ReleaseGraphics(g);
    CXTPMarkupDeviceContext::DrawImage(pImage, rc);
    return;
  }
  GdiPlusLayoutGuard layout(m_hDC);
  // The first graphics object was made while the DC was mirrored, so it is replaced by one made
  // under the plain layout. The second attempt may fail, which is why g is tested again below.
  if (layout.IsRtl()) {
    ReleaseGraphics(g);
    g = GetGraphics();
  }
  PFNGDIPDCDRAWFLOATRECT pfn = GdiPlusFn<PFNGDIPDCDRAWFLOATRECT>(GdipDcApi::fnGdipDrawImageRect);
  if (g && pfn)
    pfn(g, pBitmap, static_cast<float>(rc.left), static_cast<float>(rc.top),
        static_cast<float>(rc.Width()), static_cast<float>(rc.Height()));
  GdiPlusDelete(GdipDcApi::fnGdipDisposeImage, pBitmap);
  ReleaseGraphics(g);
  // The layout returns after the graphics object is gone, so GDI+ never works on the mirrored DC
  // here.
  layout.Restore();
}
