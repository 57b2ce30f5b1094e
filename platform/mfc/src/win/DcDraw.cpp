// CDC: lines, shapes, fills, pixels and bit blocks (on the output DC).
#include "mfc/win/Dc.h"

namespace {

// Draws on the output DC, mostly by passing m_hDC and the unwrapped handles to the GDI or USER
// function of the same name. The attribute DC matters here for the pen position alone:
// GetCurrentPosition reads it there, so the drawing calls that move the pen copy the end point
// across when the two DCs differ. Overloads taking a rectangle or point unpack it and call the
// coordinate form. Paths and the shared halftone brush come last.
HBRUSH BrushOf(CBrush* pBrush) { return static_cast<HBRUSH>(pBrush->GetSafeHandle()); }
HRGN RgnOf(CRgn* pRgn) { return static_cast<HRGN>(pRgn->GetSafeHandle()); }

}  // namespace

CPoint CDC::GetCurrentPosition() const {
  CPoint point;
  ::GetCurrentPositionEx(m_hAttribDC, &point);
  return point;
}

// Drawing that moves the pen moves it in the attribute DC as well, so that
// GetCurrentPosition stays right.
BOOL CDC::LineTo(int x, int y) {
  // The end point is known beforehand, so the attribute DC just moves there and draws nothing.
  if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC) ::MoveToEx(m_hAttribDC, x, y, nullptr);
  return ::LineTo(m_hDC, x, y);
}

BOOL CDC::LineTo(POINT point) { return LineTo(point.x, point.y); }

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd) {
  return Arc(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y,
             ptEnd.x, ptEnd.y);
}

// Draws a line from the current position to the start of the arc, then the arc, and leaves the pen
// at its end.
BOOL CDC::ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  BOOL bOk = ::ArcTo(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
  // The arc ends where the ray through (x4, y4) meets the ellipse, seldom at that point itself, so
  // the position is read back from the output DC.
  if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC) {
    CPoint pt;
    ::GetCurrentPositionEx(m_hDC, &pt);
    ::MoveToEx(m_hAttribDC, pt.x, pt.y, nullptr);
  }
  return bOk;
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount) {
  // Neither uses nor moves the current position, so the attribute DC needs no update; PolylineTo
  // does.
  return ::Polyline(m_hDC, lpPoints, nCount);
}

BOOL CDC::PolylineTo(const POINT* lpPoints, int nCount) {
  BOOL bOk = ::PolylineTo(m_hDC, lpPoints, static_cast<DWORD>(nCount));
  // The pen ends at the last point: for nCount 3 that is lpPoints[2]. The count test keeps an
  // empty array from being read at index -1.
  if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC && nCount > 0)
    ::MoveToEx(m_hAttribDC, lpPoints[nCount - 1].x, lpPoints[nCount - 1].y, nullptr);
  return bOk;
}

BOOL CDC::PolyPolyline(const POINT* lpPoints, const DWORD* lpPolyPoints, int nCount) {
  // lpPoints holds the points of the lines end to end, and lpPolyPoints says how many belong to
  // each: counts 2 and 3 need five points. nCount is the number of lines, not of points.
  return ::PolyPolyline(m_hDC, lpPoints, lpPolyPoints, static_cast<DWORD>(nCount));
}

BOOL CDC::PolyBezier(const POINT* lpPoints, int nCount) {
  // The first point is the start and each curve takes three more, so two curves need seven points.
  return ::PolyBezier(m_hDC, lpPoints, static_cast<DWORD>(nCount));
}

BOOL CDC::PolyBezierTo(const POINT* lpPoints, int nCount) {
  // The curves start at the current position, so two of them need six points here; the last is an
  // end point and not a control point, which is why the pen can be moved to it below.
  BOOL bOk = ::PolyBezierTo(m_hDC, lpPoints, static_cast<DWORD>(nCount));
  if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC && nCount > 0)
    ::MoveToEx(m_hAttribDC, lpPoints[nCount - 1].x, lpPoints[nCount - 1].y, nullptr);
  return bOk;
}

// The figure is closed from last point to first and filled by the DC's polygon fill mode.
BOOL CDC::Polygon(const POINT* lpPoints, int nCount) { return ::Polygon(m_hDC, lpPoints, nCount); }

BOOL CDC::PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount) {
  return ::PolyPolygon(m_hDC, lpPoints, lpPolyCounts, nCount);
}

// Outlined with the current pen and filled with the current brush; the right and bottom edges lie
// outside the figure.
BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }

BOOL CDC::Rectangle(LPCRECT lpRect) {
  return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
  // x3 and y3 are the width and height of the ellipse that rounds the corners, not a position.
  return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3);
}

BOOL CDC::RoundRect(LPCRECT lpRect, POINT point) {
  return RoundRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y);
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }

BOOL CDC::Ellipse(LPCRECT lpRect) {
  return Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  // The first four values bound the ellipse; the last two points only give the directions of the
  // two radials and need not lie on the curve.
  return ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Pie(LPCRECT lpRect, POINT ptStart, POINT ptEnd) {
  return Pie(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y,
             ptEnd.x, ptEnd.y);
}

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  // Takes its values as Pie does, but joins the arc's ends by a straight line instead of through
  // the centre.
  return ::Chord(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Chord(LPCRECT lpRect, POINT ptStart, POINT ptEnd) {
  return Chord(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y,
               ptEnd.x, ptEnd.y);
}

// --- Rectangles and regions ------------------------------------------------

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) { ::FillRect(m_hDC, lpRect, BrushOf(pBrush)); }

// The border is painted with the brush and is one logical unit wide; the current pen plays no
// part.
void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush) { ::FrameRect(m_hDC, lpRect, BrushOf(pBrush)); }

// Inverting the same rectangle a second time brings the old pixels back.
void CDC::InvertRect(LPCRECT lpRect) { ::InvertRect(m_hDC, lpRect); }

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush) {
  return ::FillRgn(m_hDC, RgnOf(pRgn), BrushOf(pBrush));
}

BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight) {
  // nWidth is the thickness of the vertical strokes and nHeight that of the horizontal ones.
  return ::FrameRgn(m_hDC, RgnOf(pRgn), BrushOf(pBrush), nWidth, nHeight);
}

BOOL CDC::InvertRgn(CRgn* pRgn) { return ::InvertRgn(m_hDC, RgnOf(pRgn)); }

BOOL CDC::PaintRgn(CRgn* pRgn) { return ::PaintRgn(m_hDC, RgnOf(pRgn)); }

// An opaque ExtTextOut of no text: the fastest solid fill GDI has, and it
// needs no brush. Extents may be negative (a rectangle given from its far
// corner), so the rectangle is ordered first.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
  CRect rect(lpRect);
  // Works on a copy, so the caller's rectangle is not changed: left 30 and right 10 become 10 and
  // 30.
  rect.NormalizeRect();
  // The global call changes the output DC alone; the member SetBkColor would also alter a separate
  // attribute DC. The old colour is put back after the fill.
  const COLORREF clrOld = ::SetBkColor(m_hDC, clr);
  // Without the new colour the fill would come out wrong, and there is no old one to restore.
  if (clrOld == CLR_INVALID) return;
  ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
  ::SetBkColor(m_hDC, clrOld);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
  // A negative extent is allowed: x 10 with cx -4 gives 10 to 6, which the other overload orders
  // to 6 to 10.
  const CRect rect(x, y, x + cx, y + cy);
  FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
             clrTopLeft, clrBottomRight);
}

// The top-right and bottom-left corner pixels belong to the bottom-right colour.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  // For a 10 by 5 box at the origin, this covers columns 0 to 8 of the top row and the next line
  // rows 0 to 3 of the left column. The last two fills take the whole of column 9 and row 4, so
  // the edges meet without gaps.
  FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
  FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
  FillSolidRect(x + cx - 1, y, 1, cy, clrBottomRight);
  FillSolidRect(x, y + cy - 1, cx, 1, clrBottomRight);
}

BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) {
  // lpRect is not const because BF_ADJUST in nFlags shrinks it to the area inside the edge.
  return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags);
}

// Drawn by XOR, so a second call with the same rectangle erases it.
void CDC::DrawFocusRect(LPCRECT lpRect) { ::DrawFocusRect(m_hDC, lpRect); }

BOOL CDC::DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState) {
  return ::DrawFrameControl(m_hDC, lpRect, nType, nState);
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }

BOOL CDC::DrawIcon(POINT point, HICON hIcon) { return DrawIcon(point.x, point.y, hIcon); }

BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush) {
  // The DST_ type is added here to match the kind of handle passed, so nFlags should carry only
  // the DSS_ state. The brush counts only with DSS_MONO.
  return ::DrawStateW(m_hDC, hBrush, nullptr, reinterpret_cast<LPARAM>(hBitmap), 0, pt.x, pt.y,
                      size.cx, size.cy, nFlags | DST_BITMAP);
}

BOOL CDC::DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, CBrush* pBrush) {
  return DrawState(pt, size, static_cast<HBITMAP>(pBitmap->GetSafeHandle()), nFlags,
                   BrushOf(pBrush));
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush) {
  return ::DrawStateW(m_hDC, hBrush, nullptr, reinterpret_cast<LPARAM>(hIcon), 0, pt.x, pt.y,
                      size.cx, size.cy, nFlags | DST_ICON);
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText,
                    int nTextLen, HBRUSH hBrush) {
  // A text length of 0 makes the system measure the string, which must then end in a null.
  // bPrefixText decides whether an ampersand underlines the next character or is drawn as it is.
  return ::DrawStateW(m_hDC, hBrush, nullptr, reinterpret_cast<LPARAM>(lpszText),
                      static_cast<WPARAM>(nTextLen), pt.x, pt.y, size.cx, size.cy,
                      nFlags | (bPrefixText ? DST_PREFIXTEXT : DST_TEXT));
}

// --- Pixels and bit blocks -------------------------------------------------

COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
COLORREF CDC::GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
// Returns the colour actually set, which may be an approximation; SetPixelV reports just success
// and skips reading it back.
COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }
COLORREF CDC::SetPixel(POINT point, COLORREF crColor) {
  return SetPixel(point.x, point.y, crColor);
}
BOOL CDC::SetPixelV(int x, int y, COLORREF crColor) { return ::SetPixelV(m_hDC, x, y, crColor); }
// crColor is the border at which the fill stops.
BOOL CDC::FloodFill(int x, int y, COLORREF crColor) { return ::FloodFill(m_hDC, x, y, crColor); }

BOOL CDC::ExtFloodFill(int x, int y, COLORREF crColor, UINT nFillType) {
  // nFillType gives crColor its meaning: the border to stop at, or the surface colour to replace.
  return ::ExtFloodFill(m_hDC, x, y, crColor, nFillType);
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
  // Uses no source DC, so dwRop must be an operation on the brush and destination alone, such as
  // PATCOPY.
  return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop) {
  // GetSafeHdc turns a null pSrcDC into a null handle, which suits raster operations that need no
  // source. The handle is the source's output DC.
  return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, DWORD dwRop) {
  return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, nSrcWidth,
                      nSrcHeight, dwRop);
}

BOOL CDC::MaskBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                  CBitmap& maskBitmap, int xMask, int yMask, DWORD dwRop) {
  // The mask must be monochrome; its set bits apply the foreground operation of dwRop and its
  // clear bits the background one.
  return ::MaskBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc,
                   static_cast<HBITMAP>(maskBitmap.m_hObject), xMask, yMask, dwRop);
}

BOOL CDC::TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC,
                         int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, UINT clrTransparent) {
  // Source pixels of clrTransparent are left out, so the destination shows through there.
  return ::TransparentBlt(m_hDC, xDest, yDest, nDestWidth, nDestHeight, pSrcDC->GetSafeHdc(), xSrc,
                          ySrc, nSrcWidth, nSrcHeight, clrTransparent);
}

BOOL CDC::AlphaBlend(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc,
                     int ySrc, int nSrcWidth, int nSrcHeight, BLENDFUNCTION blend) {
  return ::AlphaBlend(m_hDC, xDest, yDest, nDestWidth, nDestHeight, pSrcDC->GetSafeHdc(), xSrc,
                      ySrc, nSrcWidth, nSrcHeight, blend);
}

BOOL CDC::GradientFill(TRIVERTEX* pVertices, ULONG nVertices, void* pMesh, ULONG nMeshElements,
                       DWORD dwMode) {
  // dwMode decides what pMesh points to, GRADIENT_RECT or GRADIENT_TRIANGLE entries, hence the
  // void pointer. Each entry holds indexes into pVertices.
  return ::GradientFill(m_hDC, pVertices, nVertices, pMesh, nMeshElements, dwMode);
}

// --- Paths -----------------------------------------------------------------

BOOL CDC::BeginPath() { return ::BeginPath(m_hDC); }
// Drawing between BeginPath and here is recorded, not shown. The path becomes usable only once it
// has been ended.
BOOL CDC::EndPath() { return ::EndPath(m_hDC); }
BOOL CDC::AbortPath() { return ::AbortPath(m_hDC); }
BOOL CDC::CloseFigure() { return ::CloseFigure(m_hDC); }
// Closes open figures and then discards the path, so a later StrokePath would find none;
// StrokeAndFillPath does both in one step.
BOOL CDC::FillPath() { return ::FillPath(m_hDC); }
BOOL CDC::StrokePath() { return ::StrokePath(m_hDC); }
BOOL CDC::StrokeAndFillPath() { return ::StrokeAndFillPath(m_hDC); }
// Uses up the path as well, combining it with the output DC's clip region by an RGN_ mode.
BOOL CDC::SelectClipPath(int nMode) { return ::SelectClipPath(m_hDC, nMode); }

// --- Shared objects --------------------------------------------------------

// Alternate pixels of an 8x8 monochrome pattern; drawn in the DC's text and
// background colours. Made once and kept for the life of the process.
CBrush* PASCAL CDC::GetHalftoneBrush() {
  // The static's initialiser runs once even if several threads arrive together, and later calls
  // return the same brush. Callers share it and must not delete it.
  static CBrush* const pBrush = [] {
    WORD pattern[8];
    // Even rows keep 0x5555 and odd rows shift it left by one to 0xAAAA, so neighbouring rows are
    // offset by a pixel. A row is a WORD because CreateBitmap wants word-aligned rows, though only
    // 8 bits of it are used.
    for (int i = 0; i < 8; ++i) pattern[i] = static_cast<WORD>(0x5555 << (i & 1));
    auto* brush = new CBrush;
    HBITMAP hBitmap = ::CreateBitmap(8, 8, 1, 1, pattern);
    if (hBitmap != nullptr) {
      // The pattern brush keeps its own copy of the bits, so the bitmap can be deleted straight
      // after. If no bitmap could be made, the CBrush is returned without a handle attached.
      brush->Attach(::CreatePatternBrush(hBitmap));
      ::DeleteObject(hBitmap);
    }
    return brush;
  }();
  return pBrush;
}
