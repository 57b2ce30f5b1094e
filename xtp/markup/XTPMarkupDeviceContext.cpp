/*
 * Shapes with an outline or a fill go through DeviceGdiObjects, which turns the stroke and brush
 * into a GDI pen and brush for the length of one call. Rectangles take another way: FillRectangle
 * paints a solid colour directly or a gradient through a temporary bitmap, and DrawRectangle
 * builds its border from such fills. The rounded variants create a path, hand it to DrawPath and
 * release it. Text is measured on m_hAttribDC and drawn on m_hDC; when the two differ,
 * DrawStringSpaced reconciles their widths. SetTextFont and the GetClipRegion and SelectClipRegion
 * pair change DC state that the caller has to restore through the same methods.
 */
#include "xtp/markup/XTPMarkupDeviceContext.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupColor.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupFont.h"
#include "xtp/markup/XTPMarkupPathData.h"
#include "xtp/markup/XTPMarkupThickness.h"

namespace {

// One call's pen or brush, selected in and out around the drawing.
class DeviceGdiObjects {
 public:
  // Without a stroke brush, or with a thickness below 1, the stock NULL_PEN is selected, and
  // without a fill the stock NULL_BRUSH. The drawing call then skips that part instead of using
  // whatever the DC held before.
  DeviceGdiObjects(HDC hDC, MARKUP_STROKESTYLE* pStroke, CXTPMarkupBrush* pFill) : m_hDC(hDC) {
    if (pStroke && pStroke->nStrokeThickness >= 1 && pStroke->pStrokeBrush)
      m_hPen = ::CreatePen(PS_SOLID, pStroke->nStrokeThickness, pStroke->pStrokeBrush->GetColor());
    if (pFill) m_hBrush = ::CreateSolidBrush(pFill->GetColor());
    // The previous objects are kept because the destructor must select them back before it deletes
    // its own: GDI does not delete a pen or brush that is still selected into a DC.
    m_hOldPen = ::SelectObject(hDC, m_hPen ? static_cast<HGDIOBJ>(m_hPen) : ::GetStockObject(NULL_PEN));
    m_hOldBrush =
        ::SelectObject(hDC, m_hBrush ? static_cast<HGDIOBJ>(m_hBrush) : ::GetStockObject(NULL_BRUSH));
  }
  ~DeviceGdiObjects() {
    ::SelectObject(m_hDC, m_hOldPen);
    ::SelectObject(m_hDC, m_hOldBrush);
    if (m_hPen) ::DeleteObject(m_hPen);
    if (m_hBrush) ::DeleteObject(m_hBrush);
  }
  BOOL HasPen() const { return m_hPen != nullptr; }
  BOOL HasBrush() const { return m_hBrush != nullptr; }

 private:
  HDC m_hDC;
  // Stays null while the stock pen is in use, so HasPen reports a real outline and the destructor
  // deletes only what was created here. m_hBrush works the same way.
  HPEN m_hPen = nullptr;
  HBRUSH m_hBrush = nullptr;
  HGDIOBJ m_hOldPen;
  HGDIOBJ m_hOldBrush;
};

// Fills by drawing an empty string with an opaque background, which needs no brush object. The
// mask drops the top byte, since a COLORREF holds plain RGB only there when it is zero.
void DeviceFillSolid(HDC hDC, const RECT& rc, COLORREF clr) {
  COLORREF clrOld = ::SetBkColor(hDC, clr & 0xFFFFFF);
  ::ExtTextOutW(hDC, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
  ::SetBkColor(hDC, clrOld);
}

struct DeviceStop {
  DWORD dwPixel;  // blue, green, red, 0 from the low byte up
  // Position along the gradient axis, where 0 is the start point and 1 the end point.
  double dOffset;
  // Distance from the previous stop, 0 for the first one. DeviceGradientColor divides by it.
  double dDelta;
};

// Swaps the lowest and third bytes, because a COLORREF has red lowest and a DIB pixel has blue
// lowest. For example 0x112233 becomes 0x332211; the top byte is cleared.
DWORD DevicePixelFromColor(DWORD dwARGB) {
  return ((dwARGB & 0xFF) << 16) | (dwARGB & 0xFF00) | ((dwARGB >> 16) & 0xFF);
}

// Expects at least one stop, sorted by offset. Positions before the first stop or after the last
// take that stop's colour.
DWORD DeviceGradientColor(const std::vector<DeviceStop>& stops, double t) {
  if (t <= stops.front().dOffset) return stops.front().dwPixel;
  if (t >= stops.back().dOffset) return stops.back().dwPixel;
  for (size_t k = 1; k < stops.size(); ++k) {
    // The first stop beyond t ends the segment that contains t. Two stops with equal offsets give
    // a hard edge, and the zero test keeps such a pair out of the division.
    if (stops[k].dOffset > t && stops[k].dDelta != 0) {
      // s is the weight of the earlier stop. With offsets 0 and 1 and t = 0.25, s is 0.75, so a
      // channel running from 0 to 200 gives 0 * 0.75 + 200 * 0.25 = 50.
      double s = (stops[k].dOffset - t) / stops[k].dDelta;
      DWORD a = stops[k - 1].dwPixel, b = stops[k].dwPixel, dwResult = 0;
      for (int nShift = 0; nShift < 24; nShift += 8) {
        int c = static_cast<int>(((a >> nShift) & 0xFF) * s + ((b >> nShift) & 0xFF) * (1 - s));
        dwResult |= static_cast<DWORD>(c & 0xFF) << nShift;
      }
      return dwResult;
    }
  }
  return stops.back().dwPixel;
}

// A zeroed top-row-last 32-bit DIB section.
HBITMAP DeviceCreateDib(HDC hDC, int cx, int cy, DWORD** ppBits) {
  LPBYTE pBits = nullptr;
  HBITMAP hBitmap = CXTPImageManager::Create32BppDIBSection(hDC, cx, cy, &pBits);
  *ppBits = reinterpret_cast<DWORD*>(pBits);
  return hBitmap;
}

// Computes the visible pixels into a DIB as large as the rectangle, then copies just that part to
// the DC. Without stops, or with an empty rectangle, nothing is drawn.
void DeviceFillGradient(HDC hDC, const CRect& rc, CXTPMarkupLinearGradientBrush* pBrush) {
  int w = rc.Width(), h = rc.Height();
  CXTPMarkupGradientStops* pStopCollection = pBrush->GetGradientStops();
  if (!pStopCollection || pStopCollection->GetCount() == 0 || w <= 0 || h <= 0) return;
  std::vector<XTP_MARKUP_GRADIENTSTOP> sorted = pBrush->GetSortedStops();
  if (sorted.size() == 1) {
    DeviceFillSolid(hDC, rc, sorted[0].dwARGB & 0xFFFFFF);
    return;
  }
  double sx, sy, ex, ey;
  pBrush->GetStartPoint(sx, sy);
  pBrush->GetEndPoint(ex, ey);
  // The brush's points are fractions of the rectangle, so the same brush stretches with whatever
  // size it fills.
  double x1 = w * sx, y1 = h * sy, x2 = w * ex, y2 = h * ey;
  // Coinciding points leave no axis to project on, and len2 below would be a zero divisor.
  if (x1 == x2 && y1 == y2) return;

  CRect rcClip;
  ::GetClipBox(hDC, &rcClip);
  // From here on the clip box is relative to the rectangle's top left corner, the same coordinates
  // the bitmap uses.
  rcClip.OffsetRect(-rc.left, -rc.top);
  CRect rcBounds(0, 0, w, h);
  // Limits the work to pixels that can show. The bitmap outside this area is never computed, so
  // the BitBlt below must not copy more than rcClip.
  if (!rcClip.IntersectRect(&rcClip, &rcBounds)) return;

  DWORD* pBits = nullptr;
  HBITMAP hBitmap = DeviceCreateDib(hDC, w, h, &pBits);
  if (!hBitmap || !pBits) {
    if (hBitmap) ::DeleteObject(hBitmap);
    return;
  }

  // Sorted by offset, equal offsets in document order.
  std::vector<DeviceStop> stops;
  for (size_t i = 0; i < sorted.size(); ++i)
    stops.push_back({DevicePixelFromColor(sorted[i].dwARGB), sorted[i].dOffset,
                     i ? sorted[i].dOffset - sorted[i - 1].dOffset : 0});

  double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
  // Projects the pixel onto the line from start to end. With a height of 4 and an axis from top to
  // bottom, row 0 gives 1 * 4 / 16 = 0.25 and row 3 gives 1.
  auto param = [&](int x, int y) { return ((x - x1) * dx + (y + 1 - y1) * dy) / len2; };
  // The DIB stores its bottom row first, so row 0 of the picture lies at the end of the buffer.
  auto row = [&](int y) { return pBits + static_cast<size_t>(h - 1 - y) * w; };

  // On a vertical axis dx is 0 and x drops out of the projection, so one colour serves a whole
  // row.
  if (x1 == x2) {
    for (int y = rcClip.top; y < rcClip.bottom; ++y) {
      DWORD dw = DeviceGradientColor(stops, param(0, y));
      DWORD* p = row(y);
      for (int x = rcClip.left; x < rcClip.right; ++x) p[x] = dw;
    }
  } else if (y1 == y2) {
    // On a horizontal axis the rows are identical: the first visible one is computed and the
    // others are copied from it.
    DWORD* pFirst = row(rcClip.top);
    for (int x = rcClip.left; x < rcClip.right; ++x)
      pFirst[x] = DeviceGradientColor(stops, param(x, rcClip.top));
    for (int y = rcClip.top + 1; y < rcClip.bottom; ++y)
      memcpy(row(y) + rcClip.left, pFirst + rcClip.left, sizeof(DWORD) * rcClip.Width());
  } else {
    for (int y = rcClip.top; y < rcClip.bottom; ++y) {
      DWORD* p = row(y);
      for (int x = rcClip.left; x < rcClip.right; ++x) p[x] = DeviceGradientColor(stops, param(x, y));
    }
  }

  HDC hMemDC = ::CreateCompatibleDC(hDC);
  HGDIOBJ hOld = ::SelectObject(hMemDC, hBitmap);
  ::BitBlt(hDC, rc.left + rcClip.left, rc.top + rcClip.top, rcClip.Width(), rcClip.Height(), hMemDC,
           rcClip.left, rcClip.top, SRCCOPY);
  ::SelectObject(hMemDC, hOld);
  ::DeleteDC(hMemDC);
  ::DeleteObject(hBitmap);
}

// The closed rounded figure of the rectangle, corners as cubic Beziers whose
// first control point is the corner and whose second is the end point.
CXTPMarkupPathData* DeviceRoundedPath(float l, float t, float r, float b, const double* pRadii) {
  // The radii come in pairs, in the order the outline meets them, so the direction alternates: r0
  // runs down the left side and r1 along the top, then r2 along the top and r3 down the right
  // side.
  float r0 = static_cast<float>(pRadii[0]), r1 = static_cast<float>(pRadii[1]);
  float r2 = static_cast<float>(pRadii[2]), r3 = static_cast<float>(pRadii[3]);
  float r4 = static_cast<float>(pRadii[4]), r5 = static_cast<float>(pRadii[5]);
  float r6 = static_cast<float>(pRadii[6]), r7 = static_cast<float>(pRadii[7]);
  const MARKUP_POINTF points[] = {
      {l, t + r0},          {l, t}, {l + r1, t}, {l + r1, t}, {r - r2, t},
      {r, t},               {r, t + r3},         {r, t + r3}, {r, b - r4},
      {r, b},               {r - r5, b},         {r - r5, b}, {l + r6, b},
      {l, b},               {l, b - r7},         {l, b - r7}};
  // Type 0 starts the figure, 1 is a line and 3 a Bezier point, three to a curve. The 0x80 on the
  // last point closes the figure. Types and points must stay in step, 16 of each.
  const BYTE types[] = {0, 3, 3, 3, 1, 3, 3, 3, 1, 3, 3, 3, 1, 3, 3, 3 | 0x80};
  // The caller owns the returned object and must call Release on it.
  CXTPMarkupPathData* pData = new CXTPMarkupPathData(points, types, 16);
  pData->m_nStrokePixelOffsetMode = 4;
  return pData;
}

}  // namespace

// The extents are read once, so a mapping set on the DC later does not reach OffsetViewportOrg.
CXTPMarkupDeviceContext::CXTPMarkupDeviceContext(HDC hDC, HDC hAttribDC)
    : m_hDC(hDC), m_hAttribDC(hAttribDC) {
  m_szWindowExt = {1, 1};
  m_szViewportExt = {1, 1};
  if (m_hDC) {
    ::GetWindowExtEx(m_hDC, &m_szWindowExt);
    ::GetViewportExtEx(m_hDC, &m_szViewportExt);
    // OffsetViewportOrg divides by the window extents, so a zero falls back to a scale of 1 to 1.
    if (m_szWindowExt.cx == 0 || m_szWindowExt.cy == 0) {
      m_szWindowExt = {1, 1};
      m_szViewportExt = {1, 1};
    }
    m_szWindowExt = {std::abs(m_szWindowExt.cx), std::abs(m_szWindowExt.cy)};
    m_szViewportExt = {std::abs(m_szViewportExt.cx), std::abs(m_szViewportExt.cy)};
  }
}

CXTPMarkupDeviceContext::~CXTPMarkupDeviceContext() = default;

// Takes the offset in logical units and scales it to device units. With a window extent of 100 and
// a viewport extent of 200, an offset of 10 moves the origin by 20; fractions are cut off.
void CXTPMarkupDeviceContext::OffsetViewportOrg(POINT* pOffset) {
  ::OffsetViewportOrgEx(m_hDC, m_szViewportExt.cx * pOffset->x / m_szWindowExt.cx,
                        m_szViewportExt.cy * pOffset->y / m_szWindowExt.cy, nullptr);
}

void CXTPMarkupDeviceContext::SetSmoothingMode(int) {}

void CXTPMarkupDeviceContext::DrawEllipse(CRect rc, MARKUP_STROKESTYLE* pStroke,
                                          CXTPMarkupBrush* pFill) {
  DeviceGdiObjects objects(m_hDC, pStroke, pFill);
  ::Ellipse(m_hDC, rc.left, rc.top, rc.right, rc.bottom);
}

// Paints the border as up to four strips inside the rectangle, and does not touch the interior.
// The strips overlap in the corners, and a gradient brush spans each strip separately, because
// FillRectangle fits it to the rectangle it is given.
void CXTPMarkupDeviceContext::DrawRectangle(CRect rc, CXTPMarkupBrush* pBrush,
                                            CXTPMarkupThickness* pThickness) {
  if (!pThickness) return;
  int L = pThickness->GetLeft(), T = pThickness->GetTop();
  int R = pThickness->GetRight(), B = pThickness->GetBottom();
  if (L > 0) FillRectangle(CRect(rc.left, rc.top, rc.left + L, rc.bottom), pBrush);
  if (R > 0) FillRectangle(CRect(rc.right - R, rc.top, rc.right, rc.bottom), pBrush);
  if (T > 0) FillRectangle(CRect(rc.left, rc.top, rc.right, rc.top + T), pBrush);
  if (B > 0) FillRectangle(CRect(rc.left, rc.bottom - B, rc.right, rc.bottom), pBrush);
}

// Handles solid and linear gradient brushes; another kind, a null brush or a solid brush without a
// colour paints nothing.
void CXTPMarkupDeviceContext::FillRectangle(CRect rc, CXTPMarkupBrush* pBrush) {
  if (!pBrush) return;
  if (CXTPMarkupSolidColorBrush* pSolid = MarkupDynamicCast<CXTPMarkupSolidColorBrush>(pBrush)) {
    CXTPMarkupColor* pColor = pSolid->GetColorValue();
    if (pColor) DeviceFillSolid(m_hDC, rc, *pColor);
    return;
  }
  if (CXTPMarkupLinearGradientBrush* pGradient =
          MarkupDynamicCast<CXTPMarkupLinearGradientBrush>(pBrush))
    DeviceFillGradient(m_hDC, rc, pGradient);
}

// LineTo leaves out the end point itself, and the DC's current position is moved to it.
void CXTPMarkupDeviceContext::DrawLine(int x1, int y1, int x2, int y2, MARKUP_STROKESTYLE* pStroke) {
  DeviceGdiObjects objects(m_hDC, pStroke, nullptr);
  ::MoveToEx(m_hDC, x1, y1, nullptr);
  ::LineTo(m_hDC, x2, y2);
}

void CXTPMarkupDeviceContext::DrawPolyline(const POINT* pPoints, int nCount,
                                           MARKUP_STROKESTYLE* pStroke) {
  DeviceGdiObjects objects(m_hDC, pStroke, nullptr);
  ::Polyline(m_hDC, pPoints, nCount);
}

void CXTPMarkupDeviceContext::DrawPolygon(const POINT* pPoints, int nCount,
                                          MARKUP_STROKESTYLE* pStroke, CXTPMarkupBrush* pFill) {
  DeviceGdiObjects objects(m_hDC, pStroke, pFill);
  ::Polygon(m_hDC, pPoints, nCount);
}

// Replays the stored points as a GDI path and then paints it. Coordinates are cut to whole units,
// so 10.5 becomes 10.
void CXTPMarkupDeviceContext::DrawPath(CXTPMarkupPathData* pData, MARKUP_STROKESTYLE* pStroke,
                                       CXTPMarkupBrush* pFill) {
  if (!pData || pData->GetCount() == 0) return;
  const MARKUP_POINTF* pPoints = pData->GetPoints();
  const BYTE* pTypes = pData->GetTypes();
  int nCount = pData->GetCount();
  ::BeginPath(m_hDC);
  for (int i = 0; i < nCount; ++i) {
    int nLast = i;
    // The low three bits hold the kind of point; the 0x80 flag is tested separately below.
    switch (pTypes[i] & 7) {
      case 0:
        ::MoveToEx(m_hDC, static_cast<int>(pPoints[i].x), static_cast<int>(pPoints[i].y), nullptr);
        break;
      case 1:
        ::LineTo(m_hDC, static_cast<int>(pPoints[i].x), static_cast<int>(pPoints[i].y));
        break;
      case 3:
        // A curve needs its point and the next two. If the data ends earlier, the leftover points
        // add nothing to the path.
        if (i + 2 < nCount) {
          POINT bezier[3];
          for (int k = 0; k < 3; ++k)
            bezier[k] = {static_cast<int>(pPoints[i + k].x), static_cast<int>(pPoints[i + k].y)};
          ::PolyBezierTo(m_hDC, bezier, 3);
          // With the loop's own increment this passes all three points. The close flag of a curve
          // sits on its last point, hence nLast.
          i += 2;
          nLast = i;
        }
        break;
      default:
        break;
    }
    if (pTypes[nLast] & 0x80) ::CloseFigure(m_hDC);
  }
  ::EndPath(m_hDC);
  // The pen and brush matter when the path is painted, not while it is recorded, so selecting them
  // here is early enough. The stroke and fill calls use up the path; with neither, AbortPath
  // discards it so that it does not linger in the DC.
  DeviceGdiObjects objects(m_hDC, pStroke, pFill);
  if (objects.HasBrush() && objects.HasPen())
    ::StrokeAndFillPath(m_hDC);
  else if (objects.HasBrush())
    ::FillPath(m_hDC);
  else if (objects.HasPen())
    ::StrokePath(m_hDC);
  else
    ::AbortPath(m_hDC);
}

void CXTPMarkupDeviceContext::DrawImage(CXTPImageManagerIcon* pImage, CRect rc) {
  if (!pImage || !m_hDC || rc.Width() <= 0 || rc.Height() <= 0) return;
  // FromHandle yields a wrapper that MFC manages, so it is not deleted here.
  CDC* pDC = CDC::FromHandle(m_hDC);
  if (!pDC) return;
  pImage->Draw(pDC, rc.TopLeft(), pImage->GetIcon(), rc.Size());
}

void CXTPMarkupDeviceContext::FillRoundedRectangle(CRect rc, CXTPMarkupBrush* pBrush,
                                                   const double* pRadii) {
  if (!pRadii) {
    FillRectangle(rc, pBrush);
    return;
  }
  CXTPMarkupPathData* pData =
      DeviceRoundedPath(static_cast<float>(rc.left), static_cast<float>(rc.top),
                        static_cast<float>(rc.right), static_cast<float>(rc.bottom), pRadii);
  // A zeroed stroke has no brush and no thickness, so DrawPath fills without an outline.
  MARKUP_STROKESTYLE stroke = {};
  DrawPath(pData, &stroke, pBrush);
  pData->Release();
}

void CXTPMarkupDeviceContext::DrawRoundedRectangle(CRect rc, CXTPMarkupBrush* pBrush,
                                                   CXTPMarkupThickness* pThickness,
                                                   const double* pRadii) {
  if (!pRadii) {
    DrawRectangle(rc, pBrush, pThickness);
    return;
  }
  // Only the left width counts for a rounded border.
  int nLeft = pThickness ? pThickness->GetLeft() : 0;
  // GDI centres a pen on the path, so the path is moved inwards by half the width. With a left
  // edge at 0 and a width of 4 the path runs at 2 and the stroke covers 0 to 4.
  float h = nLeft / 2.0f;
  CXTPMarkupPathData* pData = DeviceRoundedPath(rc.left + h, rc.top + h, rc.right - h,
                                                rc.bottom - h, pRadii);
  MARKUP_STROKESTYLE stroke = {};
  stroke.nStrokeThickness = nLeft;
  stroke.pStrokeBrush = pBrush;
  DrawPath(pData, &stroke, nullptr);
  pData->Release();
}

// With a single DC the widths measured are the widths drawn, so GDI can place the characters
// itself.
void CXTPMarkupDeviceContext::DrawString(LPCWSTR lpszText, int nCount, POINT* pPosition) {
  if (m_hDC == m_hAttribDC) {
    ::ExtTextOutW(m_hDC, pPosition->x, pPosition->y, 0, nullptr, lpszText, nCount, nullptr);
    return;
  }
  DrawStringSpaced(lpszText, nCount, pPosition);
}

// Places the characters where the attribute DC would put them (printers
// and metafiles measure on one DC and draw on another).
void CXTPMarkupDeviceContext::DrawStringSpaced(LPCWSTR lpszText, int nCount, POINT* pPosition) {
  if (nCount <= 0) return;
  TEXTMETRICW tmAttrib = {}, tmOutput = {};
  ::GetTextMetricsW(m_hAttribDC, &tmAttrib);
  ::GetTextMetricsW(m_hDC, &tmOutput);
  UINT nAlign = ::GetTextAlign(m_hAttribDC);
  int x = pPosition->x;
  if (nAlign & TA_UPDATECP) {
    POINT pt;
    ::GetCurrentPositionEx(m_hDC, &pt);
    x = pt.x;
  }

  std::vector<WCHAR> text;
  std::vector<int> advances;
  text.reserve(nCount);
  advances.reserve(nCount);
  // Positions count from x: the leading offset plus the advances so far.
  int nLeading = 0, nPosition = 0, nRunStart = 0, nRunPosition = 0;
  for (int i = 0; i < nCount; ++i) {
    WCHAR ch = lpszText[i];
    // Break characters are not drawn; their width goes into the advance before them, or into
    // nLeading when no character precedes them. The run is measured again as a whole, which
    // replaces the summed character widths with its true extent.
    if (ch == tmAttrib.tmBreakChar) {
      SIZE sz = {};
      ::GetTextExtentPoint32W(m_hAttribDC, lpszText + nRunStart, i - nRunStart + 1, &sz);
      int nNew = nRunPosition + sz.cx - tmAttrib.tmOverhang;
      if (advances.empty())
        nLeading += nNew - nPosition;
      else
        advances.back() += nNew - nPosition;
      nPosition = nRunPosition = nNew;
      nRunStart = i + 1;
      continue;
    }
    INT nAttrib = 0, nOutput = 0;
    if (!::GetCharWidthW(m_hAttribDC, ch, ch, &nAttrib)) nAttrib = tmAttrib.tmAveCharWidth;
    if (!::GetCharWidthW(m_hDC, ch, ch, &nOutput)) nOutput = tmOutput.tmAveCharWidth;
    // The overhang is an extra that some synthesized fonts add to a width, so it is taken off
    // before widths are added up.
    int nAdvance = nAttrib - tmAttrib.tmOverhang;
    int nOutputWidth = nOutput - tmOutput.tmOverhang;
    nPosition += nAdvance;
    if (!advances.empty()) {
      // Centres the output glyph in its measured cell by moving half the difference to the
      // previous advance, which leaves the sum unchanged. Take "a b" with measured widths 10, 5,
      // 10 and output letters 8 wide: the advances become 16 and 9, so b starts at 16 within its
      // cell from 15 to 25.
      int nHalf = (nAdvance - nOutputWidth) / 2;
      nAdvance -= nHalf;
      advances.back() += nHalf;
    }
    text.push_back(ch);
    advances.push_back(nAdvance);
  }

  // Leading breaks were left out of the text, so x makes up for them: fully when left aligned, by
  // half when centred, and not at all when right aligned, where the right edge stays put.
  switch (nAlign & (TA_LEFT | TA_CENTER | TA_RIGHT)) {
    case TA_CENTER:
      x += nLeading / 2;
      break;
    case TA_RIGHT:
      break;
    default:
      x += nLeading;
      break;
  }
  if (!text.empty())
    ::ExtTextOutW(m_hDC, x, pPosition->y, 0, nullptr, text.data(), static_cast<UINT>(text.size()),
                  advances.data());
  // In this mode text continues from the current position, so it is moved past what was just
  // drawn.
  if (nAlign & TA_UPDATECP) {
    int nTotal = 0;
    for (int n : advances) nTotal += n;
    ::MoveToEx(m_hDC, x + nTotal, pPosition->y, nullptr);
  }
}

// Measures on the attribute DC, the one whose widths DrawStringSpaced reproduces. The result is
// the caller's own pSize.
SIZE* CXTPMarkupDeviceContext::GetTextExtent(SIZE* pSize, LPCWSTR lpszText, int nCount) {
  ::GetTextExtentPoint32W(m_hAttribDC, lpszText, nCount, pSize);
  return pSize;
}

BOOL CXTPMarkupDeviceContext::HasAdditiveTextExtents() {
  // One DC, so the metrics the runs read are those of the measuring DC; a
  // printer or a metafile may kern.
  HDC hDC = m_hAttribDC;
  if (!hDC || hDC != m_hDC || ::GetDeviceCaps(hDC, TECHNOLOGY) != DT_RASDISPLAY) return FALSE;
  if (::GetMapMode(hDC) != MM_TEXT || ::GetTextCharacterExtra(hDC) != 0) return FALSE;
  // A world transform can exist only outside GM_COMPATIBLE. Pure translation is accepted, as it
  // does not change widths.
  if (::GetGraphicsMode(hDC) != GM_COMPATIBLE) {
    XFORM xf;
    if (!::GetWorldTransform(hDC, &xf) || xf.eM11 != 1 || xf.eM12 != 0 || xf.eM21 != 0 || xf.eM22 != 1)
      return FALSE;
  }
  TEXTMETRICW tm;
  // An overhang is counted once per measured string: two letters of 5 with an overhang of 1
  // measure 11 together but 6 + 6 = 12 apart.
  if (!::GetTextMetricsW(hDC, &tm) || tm.tmOverhang != 0 || tm.tmBreakChar != L' ') return FALSE;
  // SetTextJustification has no getter: what it adds to break characters
  // (and its remainder, spread from each text's start) shows as two spaces
  // measuring other than twice a space's advance.
  SIZE sz;
  INT nSpace = 0;
  return ::GetTextExtentPoint32W(hDC, L"  ", 2, &sz) && ::GetCharWidth32W(hDC, L' ', L' ', &nSpace) &&
         sz.cx == 2 * nSpace;
}

void CXTPMarkupDeviceContext::SetTextColor(CXTPMarkupBrush* pBrush) {
  ::SetTextColor(m_hDC, pBrush ? pBrush->GetColor() : 0);
}

// Selects the font into both DCs, so that measuring and drawing agree. A null font puts the saved
// one back; the destructor does not, so callers must finish with that call.
void CXTPMarkupDeviceContext::SetTextFont(CXTPMarkupFont* pFont) {
  if (!m_hDC) return;
  if (pFont) {
    HFONT hFont = pFont->GetHandle();
    HGDIOBJ hOldOutput = nullptr;
    if (m_hDC != m_hAttribDC) hOldOutput = ::SelectObject(m_hDC, hFont);
    HGDIOBJ hOldAttrib = m_hAttribDC ? ::SelectObject(m_hAttribDC, hFont) : nullptr;
    // Saved only on the first change. Later fonts replace each other without overwriting the one
    // to restore.
    if (!m_hOldFont)
      m_hOldFont = static_cast<HFONT>(m_hAttribDC ? hOldAttrib : hOldOutput);
  } else if (m_hOldFont) {
    if (m_hDC != m_hAttribDC) ::SelectObject(m_hDC, m_hOldFont);
    if (m_hAttribDC) ::SelectObject(m_hAttribDC, m_hOldFont);
    m_hOldFont = nullptr;
  }
}

void CXTPMarkupDeviceContext::IntersectClipRect(const RECT* pRect) {
  ::IntersectClipRect(m_hDC, pRect->left, pRect->top, pRect->right, pRect->bottom);
}

void CXTPMarkupDeviceContext::GetClipBox(RECT* pRect) { ::GetClipBox(m_hDC, pRect); }

HRGN CXTPMarkupDeviceContext::GetClipRegion() {
  // GetClipRgn copies into an existing region, so one has to be created first.
  HRGN hrgn = ::CreateRectRgn(0, 0, 0, 0);
  if (!hrgn) return nullptr;
  // 1 means a clip region was copied. Any other result is reported as no clipping, with the marker
  // -1 that SelectClipRegion understands.
  if (::GetClipRgn(m_hDC, hrgn) != 1) {
    ::DeleteObject(hrgn);
    return reinterpret_cast<HRGN>(-1);
  }
  return hrgn;
}

// Takes over the handle from GetClipRegion, which must not be used again afterwards. The DC keeps
// a copy, so deleting the region leaves the clipping in place.
void CXTPMarkupDeviceContext::SelectClipRegion(HRGN hrgn) {
  if (!hrgn) return;
  // The marker is not a real handle: selecting a null region removes the clipping, and there is
  // nothing to delete.
  if (hrgn == reinterpret_cast<HRGN>(-1)) {
    ::ExtSelectClipRgn(m_hDC, nullptr, RGN_COPY);
    return;
  }
  ::ExtSelectClipRgn(m_hDC, hrgn, RGN_COPY);
  ::DeleteObject(hrgn);
}

HDC CXTPMarkupDeviceContext::GetHDC() { return m_hDC; }

// GetHDC hands out the member itself, so there is nothing to give back.
void CXTPMarkupDeviceContext::ReleaseHDC(HDC) {}
