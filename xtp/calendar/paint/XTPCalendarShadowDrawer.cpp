#include "xtp/calendar/paint/XTPCalendarShadowDrawer.h"

#include <algorithm>
#include <cmath>

#include "xtp/common/XTPImageManager.h"

namespace {

int Trunc(double d) { return static_cast<int>(d); }

// The tables are matched from the bottom row of the rectangle upwards.
template <int W, int H>
int FromTable(const int (&table)[H][W], int x, int y, int h) {
  const int nRow = H - h + y;
  if (x < 0 || x >= W || nRow < 0 || nRow >= H) return 0;
  return table[nRow][x];
}

const int kTopRightEnd[6][5] = {{22, 17, 7, 0, 0},    {31, 33, 35, 15, 0},  {32, 30, 28, 34, 10},
                                {35, 32, 29, 30, 21}, {37, 33, 30, 27, 25}, {38, 34, 30, 27, 25}};
const int kCorner[8][8] = {{0, 0, 55, 0, 0, 0, 0, 0},     {0, 0, 55, 0, 0, 0, 0, 0},
                           {55, 55, 50, 0, 0, 0, 0, 0},   {0, 0, 0, 42, 40, 36, 31, 25},
                           {0, 0, 0, 38, 36, 32, 31, 22}, {0, 0, 0, 36, 34, 30, 34, 14},
                           {0, 0, 0, 29, 29, 34, 19, 1},  {0, 0, 0, 25, 24, 14, 1, 0}};
const int kBottomLeftEnd[5][5] = {{33, 30, 34, 44, 50},
                                  {19, 33, 33, 40, 50},
                                  {10, 35, 30, 35, 43},
                                  {0, 18, 35, 30, 33},
                                  {0, 0, 11, 24, 25}};

// The smallest of the three corner terms; the radial one counts only when
// it is not negative.
int Corner(int nRadial, int nA, int nB) {
  const int n = std::min(nA, nB);
  return nRadial >= 0 ? std::min(nRadial, n) : n;
}

}  // namespace

int CXTPCalendarShadowDrawer::GetDarkening(int nMode, double A, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return 0;
  const double k = A / std::min(w, h);
  switch (nMode) {
    case 0: {
      // d(0) = A, each column A / w less, summed as the columns go.
      double d = A;
      for (int i = 0; i < x; ++i) d -= A / w;
      return Trunc(d);
    }
    case 1: {
      double e = 0;
      for (int i = 0; i < h - 1 - y; ++i) e += A / h;
      return Trunc(e);
    }
    case 2:
      return Corner(Trunc(A - std::sqrt(double(x) * (y + 1)) * k), Trunc((w - x) * k),
                    Trunc((h - y) * k));
    case 3:
      return Corner(Trunc(A - std::sqrt(double(x) * (h - 1 - y)) * k), Trunc((w - x) * k),
                    Trunc((y + 1) * k));
    case 4:
      return Corner(Trunc(A - std::sqrt(double(w - x) * (y + 1)) * k), Trunc(x * k),
                    Trunc((h - 1 - y) * k));
    case 5: {
      static const int kRight[5] = {38, 34, 30, 27, 25};
      return x >= 0 && x < 5 ? kRight[x] : 0;
    }
    case 6:
      return y == h - 1 ? 25 : y == h - 2 ? 40 : 50;
    case 7:
      return FromTable(kTopRightEnd, x, y, h);
    case 8:
      return FromTable(kCorner, x, y, h);
    case 9:
      return FromTable(kBottomLeftEnd, x, y, h);
    default:
      return 0;
  }
}

void CXTPCalendarShadowDrawer::DrawShadowRect(const CRect& rc, int nMode) {
  if (!m_pDC || !m_pDC->GetSafeHdc()) return;
  const HDC hDC = m_pDC->GetSafeHdc();
  const int w = std::max(static_cast<int>(rc.right - rc.left), 0);
  const int h = std::max(static_cast<int>(rc.bottom - rc.top), 0);
  if (w == 0 || h == 0) return;
  const HDC hMemDC = ::CreateCompatibleDC(hDC);
  if (!hMemDC) return;
  LPBYTE pBits = nullptr;
  const HBITMAP hDib = CXTPImageManager::Create32BppDIBSection(hDC, w, h, &pBits);
  if (hDib && pBits) {
    const HGDIOBJ hOld = ::SelectObject(hMemDC, hDib);
    if (::BitBlt(hMemDC, 0, 0, w, h, hDC, rc.left, rc.top, SRCCOPY)) {
      ::GdiFlush();
      for (int y = 0; y < h; ++y) {
        // Bottom-up: memory row 0 is the rectangle's bottom row.
        LPBYTE pRow = pBits + static_cast<size_t>(h - 1 - y) * w * 4;
        for (int x = 0; x < w; ++x) {
          const int v = GetDarkening(nMode, m_dShadow, x, y, w, h);
          if (v <= 0) continue;
          LPBYTE p = pRow + x * 4;
          for (int c = 0; c < 3; ++c) p[c] = static_cast<BYTE>(std::max(p[c] - v, 0));
          p[3] = 0;
        }
      }
      ::BitBlt(hDC, rc.left, rc.top, w, h, hMemDC, 0, 0, SRCCOPY);
    }
    ::SelectObject(hMemDC, hOld);
  }
  if (hDib) ::DeleteObject(hDib);
  ::DeleteDC(hMemDC);
}
