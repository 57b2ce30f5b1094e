// Points, sizes and rectangles over the Win32 structures. The rectangle set
// operations follow the Win32 functions of the same names (an empty result is
// 0,0,0,0); they are written out here so the class needs no user32 calls.
#pragma once

#include <windows.h>

class CSize;
class CRect;

// may_alias: CRect::TopLeft/BottomRight hand out CPoint references into a RECT.
class __attribute__((__may_alias__)) CPoint : public tagPOINT {
 public:
  CPoint() noexcept { x = 0; y = 0; }
  CPoint(int initX, int initY) noexcept { x = initX; y = initY; }
  CPoint(POINT initPt) noexcept { x = initPt.x; y = initPt.y; }
  CPoint(SIZE initSize) noexcept { x = initSize.cx; y = initSize.cy; }
  // Packed coordinates as in mouse-message LPARAMs: signed low and high words.
  CPoint(LPARAM dwPoint) noexcept {
    x = static_cast<short>(LOWORD(static_cast<DWORD>(dwPoint)));
    y = static_cast<short>(HIWORD(static_cast<DWORD>(dwPoint)));
  }

  void Offset(int xOffset, int yOffset) noexcept { x += xOffset; y += yOffset; }
  void Offset(POINT point) noexcept { Offset(point.x, point.y); }
  void Offset(SIZE size) noexcept { Offset(size.cx, size.cy); }
  void SetPoint(int X, int Y) noexcept { x = X; y = Y; }

  bool operator==(POINT point) const noexcept { return x == point.x && y == point.y; }
  bool operator!=(POINT point) const noexcept { return !(*this == point); }
  void operator+=(SIZE size) noexcept { Offset(size); }
  void operator-=(SIZE size) noexcept { Offset(-size.cx, -size.cy); }
  void operator+=(POINT point) noexcept { Offset(point); }
  void operator-=(POINT point) noexcept { Offset(-point.x, -point.y); }

  CPoint operator+(SIZE size) const noexcept { return CPoint(x + size.cx, y + size.cy); }
  CPoint operator-(SIZE size) const noexcept { return CPoint(x - size.cx, y - size.cy); }
  CPoint operator-() const noexcept { return CPoint(-x, -y); }
  CPoint operator+(POINT point) const noexcept { return CPoint(x + point.x, y + point.y); }
  inline CSize operator-(POINT point) const noexcept;
  inline CRect operator+(const RECT* lpRect) const noexcept;
  inline CRect operator-(const RECT* lpRect) const noexcept;
};

class CSize : public tagSIZE {
 public:
  CSize() noexcept { cx = 0; cy = 0; }
  CSize(int initCX, int initCY) noexcept { cx = initCX; cy = initCY; }
  CSize(SIZE initSize) noexcept { cx = initSize.cx; cy = initSize.cy; }
  CSize(POINT initPt) noexcept { cx = initPt.x; cy = initPt.y; }
  CSize(DWORD dwSize) noexcept {
    cx = static_cast<short>(LOWORD(dwSize));
    cy = static_cast<short>(HIWORD(dwSize));
  }

  bool operator==(SIZE size) const noexcept { return cx == size.cx && cy == size.cy; }
  bool operator!=(SIZE size) const noexcept { return !(*this == size); }
  void operator+=(SIZE size) noexcept { cx += size.cx; cy += size.cy; }
  void operator-=(SIZE size) noexcept { cx -= size.cx; cy -= size.cy; }
  void SetSize(int CX, int CY) noexcept { cx = CX; cy = CY; }

  CSize operator+(SIZE size) const noexcept { return CSize(cx + size.cx, cy + size.cy); }
  CSize operator-(SIZE size) const noexcept { return CSize(cx - size.cx, cy - size.cy); }
  CSize operator-() const noexcept { return CSize(-cx, -cy); }
  CPoint operator+(POINT point) const noexcept { return CPoint(cx + point.x, cy + point.y); }
  CPoint operator-(POINT point) const noexcept { return CPoint(cx - point.x, cy - point.y); }
  inline CRect operator+(const RECT* lpRect) const noexcept;
  inline CRect operator-(const RECT* lpRect) const noexcept;
};

class CRect : public tagRECT {
 public:
  CRect() noexcept { left = top = right = bottom = 0; }
  CRect(int l, int t, int r, int b) noexcept { left = l; top = t; right = r; bottom = b; }
  CRect(const RECT& srcRect) noexcept { CopyRect(&srcRect); }
  CRect(LPCRECT lpSrcRect) noexcept { CopyRect(lpSrcRect); }
  CRect(POINT point, SIZE size) noexcept {
    left = point.x; top = point.y; right = point.x + size.cx; bottom = point.y + size.cy;
  }
  CRect(POINT topLeft, POINT bottomRight) noexcept {
    left = topLeft.x; top = topLeft.y; right = bottomRight.x; bottom = bottomRight.y;
  }

  int Width() const noexcept { return right - left; }
  int Height() const noexcept { return bottom - top; }
  CSize Size() const noexcept { return CSize(Width(), Height()); }
  CPoint& TopLeft() noexcept { return *reinterpret_cast<CPoint*>(this); }
  CPoint& BottomRight() noexcept { return *(reinterpret_cast<CPoint*>(this) + 1); }
  const CPoint& TopLeft() const noexcept { return *reinterpret_cast<const CPoint*>(this); }
  const CPoint& BottomRight() const noexcept {
    return *(reinterpret_cast<const CPoint*>(this) + 1);
  }
  CPoint CenterPoint() const noexcept { return CPoint((left + right) / 2, (top + bottom) / 2); }
  void SwapLeftRight() noexcept { SwapLeftRight(this); }
  static void SwapLeftRight(LPRECT lpRect) noexcept {
    const LONG temp = lpRect->left; lpRect->left = lpRect->right; lpRect->right = temp;
  }

  operator LPRECT() noexcept { return this; }
  operator LPCRECT() const noexcept { return this; }

  BOOL IsRectEmpty() const noexcept { return left >= right || top >= bottom; }
  BOOL IsRectNull() const noexcept { return left == 0 && right == 0 && top == 0 && bottom == 0; }
  // Right and bottom edges are outside.
  BOOL PtInRect(POINT point) const noexcept {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }

  void SetRect(int x1, int y1, int x2, int y2) noexcept {
    left = x1; top = y1; right = x2; bottom = y2;
  }
  void SetRect(POINT topLeft, POINT bottomRight) noexcept {
    SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
  }
  void SetRect(POINT topLeft, SIZE size) noexcept {
    SetRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy);
  }
  void SetRectEmpty() noexcept { left = top = right = bottom = 0; }
  void CopyRect(LPCRECT lpSrcRect) noexcept {
    left = lpSrcRect->left; top = lpSrcRect->top;
    right = lpSrcRect->right; bottom = lpSrcRect->bottom;
  }
  BOOL EqualRect(LPCRECT lpRect) const noexcept {
    return left == lpRect->left && top == lpRect->top && right == lpRect->right &&
           bottom == lpRect->bottom;
  }

  void InflateRect(int x, int y) noexcept { left -= x; top -= y; right += x; bottom += y; }
  void InflateRect(SIZE size) noexcept { InflateRect(size.cx, size.cy); }
  void InflateRect(LPCRECT lpRect) noexcept {
    InflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
  }
  void InflateRect(int l, int t, int r, int b) noexcept {
    left -= l; top -= t; right += r; bottom += b;
  }
  void DeflateRect(int x, int y) noexcept { InflateRect(-x, -y); }
  void DeflateRect(SIZE size) noexcept { InflateRect(-size.cx, -size.cy); }
  void DeflateRect(LPCRECT lpRect) noexcept {
    DeflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
  }
  void DeflateRect(int l, int t, int r, int b) noexcept {
    left += l; top += t; right -= r; bottom -= b;
  }

  void OffsetRect(int x, int y) noexcept { left += x; top += y; right += x; bottom += y; }
  void OffsetRect(SIZE size) noexcept { OffsetRect(size.cx, size.cy); }
  void OffsetRect(POINT point) noexcept { OffsetRect(point.x, point.y); }
  void NormalizeRect() noexcept {
    if (left > right) SwapLeftRight();
    if (top > bottom) { const LONG t = top; top = bottom; bottom = t; }
  }

  void MoveToY(int y) noexcept { bottom = Height() + y; top = y; }
  void MoveToX(int x) noexcept { right = Width() + x; left = x; }
  void MoveToXY(int x, int y) noexcept { MoveToX(x); MoveToY(y); }
  void MoveToXY(POINT point) noexcept { MoveToXY(point.x, point.y); }

  // Sets this to the overlap (TRUE) or to 0,0,0,0 when there is none (FALSE).
  BOOL IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2) noexcept {
    if (IsEmpty(lpRect1) || IsEmpty(lpRect2) || lpRect1->left >= lpRect2->right ||
        lpRect2->left >= lpRect1->right || lpRect1->top >= lpRect2->bottom ||
        lpRect2->top >= lpRect1->bottom) {
      SetRectEmpty();
      return FALSE;
    }
    SetRect(Max(lpRect1->left, lpRect2->left), Max(lpRect1->top, lpRect2->top),
            Min(lpRect1->right, lpRect2->right), Min(lpRect1->bottom, lpRect2->bottom));
    return TRUE;
  }
  // Empty rectangles take no part; FALSE and 0,0,0,0 when both are empty.
  BOOL UnionRect(LPCRECT lpRect1, LPCRECT lpRect2) noexcept {
    const bool empty1 = IsEmpty(lpRect1), empty2 = IsEmpty(lpRect2);
    if (empty1 && empty2) {
      SetRectEmpty();
      return FALSE;
    }
    if (empty1) {
      CopyRect(lpRect2);
    } else if (empty2) {
      CopyRect(lpRect1);
    } else {
      SetRect(Min(lpRect1->left, lpRect2->left), Min(lpRect1->top, lpRect2->top),
              Max(lpRect1->right, lpRect2->right), Max(lpRect1->bottom, lpRect2->bottom));
    }
    return TRUE;
  }
  // lpRectSrc1 less lpRectSrc2 where that leaves a rectangle (the second covers
  // a whole side); otherwise lpRectSrc1 unchanged. FALSE when nothing is left.
  BOOL SubtractRect(LPCRECT lpRectSrc1, LPCRECT lpRectSrc2) noexcept {
    if (IsEmpty(lpRectSrc1)) {
      SetRectEmpty();
      return FALSE;
    }
    const RECT src1 = *lpRectSrc1;  // this may be one of the sources
    CRect overlap;
    if (overlap.IntersectRect(&src1, lpRectSrc2)) {
      if (overlap.EqualRect(&src1)) {
        SetRectEmpty();
        return FALSE;
      }
      CopyRect(&src1);
      if (overlap.top == top && overlap.bottom == bottom) {
        if (overlap.left == left)
          left = overlap.right;
        else if (overlap.right == right)
          right = overlap.left;
      } else if (overlap.left == left && overlap.right == right) {
        if (overlap.top == top)
          top = overlap.bottom;
        else if (overlap.bottom == bottom)
          bottom = overlap.top;
      }
      return TRUE;
    }
    CopyRect(&src1);
    return TRUE;
  }

  CRect& operator=(const RECT& srcRect) noexcept { CopyRect(&srcRect); return *this; }
  bool operator==(const RECT& rect) const noexcept { return EqualRect(&rect) != FALSE; }
  bool operator!=(const RECT& rect) const noexcept { return !(*this == rect); }
  void operator+=(POINT point) noexcept { OffsetRect(point); }
  void operator+=(SIZE size) noexcept { OffsetRect(size); }
  void operator+=(LPCRECT lpRect) noexcept { InflateRect(lpRect); }
  void operator-=(POINT point) noexcept { OffsetRect(-point.x, -point.y); }
  void operator-=(SIZE size) noexcept { OffsetRect(-size.cx, -size.cy); }
  void operator-=(LPCRECT lpRect) noexcept { DeflateRect(lpRect); }
  void operator&=(const RECT& rect) noexcept { IntersectRect(this, &rect); }
  void operator|=(const RECT& rect) noexcept { UnionRect(this, &rect); }

  CRect operator+(POINT pt) const noexcept { CRect r(*this); r.OffsetRect(pt); return r; }
  CRect operator-(POINT pt) const noexcept { CRect r(*this); r.OffsetRect(-pt.x, -pt.y); return r; }
  CRect operator+(SIZE size) const noexcept { CRect r(*this); r.OffsetRect(size); return r; }
  CRect operator-(SIZE size) const noexcept {
    CRect r(*this); r.OffsetRect(-size.cx, -size.cy); return r;
  }
  CRect operator+(LPCRECT lpRect) const noexcept { CRect r(this); r.InflateRect(lpRect); return r; }
  CRect operator-(LPCRECT lpRect) const noexcept { CRect r(this); r.DeflateRect(lpRect); return r; }
  CRect operator&(const RECT& rect2) const noexcept { CRect r; r.IntersectRect(this, &rect2); return r; }
  CRect operator|(const RECT& rect2) const noexcept { CRect r; r.UnionRect(this, &rect2); return r; }

 private:
  static bool IsEmpty(LPCRECT r) noexcept { return r->left >= r->right || r->top >= r->bottom; }
  static LONG Min(LONG a, LONG b) noexcept { return a < b ? a : b; }
  static LONG Max(LONG a, LONG b) noexcept { return a > b ? a : b; }
};

inline CSize CPoint::operator-(POINT point) const noexcept { return CSize(x - point.x, y - point.y); }
inline CRect CPoint::operator+(const RECT* lpRect) const noexcept { return CRect(lpRect) + *this; }
inline CRect CPoint::operator-(const RECT* lpRect) const noexcept { return CRect(lpRect) - *this; }
inline CRect CSize::operator+(const RECT* lpRect) const noexcept { return CRect(lpRect) + *this; }
inline CRect CSize::operator-(const RECT* lpRect) const noexcept { return CRect(lpRect) - *this; }
