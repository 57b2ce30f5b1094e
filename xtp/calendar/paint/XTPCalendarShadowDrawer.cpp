#include "xtp/calendar/paint/XTPCalendarShadowDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

namespace {

// One 32-bit DIB and its memory DC, kept for the shadows of every paint and
// grown when a rectangle needs more: a new section per rectangle costs more
// than the darkening itself. Only the user-interface thread paints.
class ShadowScratch {
 public:
  ~ShadowScratch() { Release(); }
  // A DC holding a DIB of at least w x h, its bits and its row width; null
  // when none can be made.
  HDC Get(HDC hDC, int w, int h, LPBYTE* ppBits, int* pnStride) {
    if (!m_hMemDC || w > m_w || h > m_h) {
      Release();
      const int nW = std::max(w, m_w), nH = std::max(h, m_h);
      m_hMemDC = ::CreateCompatibleDC(hDC);
      if (!m_hMemDC) return nullptr;
      m_hDib = CXTPImageManager::Create32BppDIBSection(hDC, nW, nH, &m_pBits);
      if (!m_hDib || !m_pBits) {
        Release();
        return nullptr;
      }
      m_hOld = ::SelectObject(m_hMemDC, m_hDib);
      m_w = nW;
      m_h = nH;
    }
    *ppBits = m_pBits;
    *pnStride = m_w * 4;
    return m_hMemDC;
  }
  int Height() const { return m_h; }

 private:
  void Release() {
    if (m_hMemDC && m_hOld) ::SelectObject(m_hMemDC, m_hOld);
    if (m_hDib) ::DeleteObject(m_hDib);
    if (m_hMemDC) ::DeleteDC(m_hMemDC);
    m_hMemDC = nullptr;
    m_hDib = nullptr;
    m_hOld = nullptr;
    m_pBits = nullptr;
  }
  HDC m_hMemDC = nullptr;
  HBITMAP m_hDib = nullptr;
  HGDIOBJ m_hOld = nullptr;
  LPBYTE m_pBits = nullptr;
  int m_w = 0, m_h = 0;
};

ShadowScratch& Scratch() {
  static ShadowScratch s_scratch;
  return s_scratch;
}

// The darkenings of the rounded corners, one table per mode, size and
// strength, worked out once: every box has the same corners, and each of
// their pixels costs a square root. Only the user-interface thread paints.
class CornerTables {
 public:
  // The w x h darkenings row by row, or null for a mode or size not kept.
  const int* Get(int nMode, double dShadow, int w, int h) {
    if (nMode < 2 || nMode > 4 || w <= 0 || h <= 0 || w * h > kMaxCells) return nullptr;
    for (const Table& t : m_tables)
      if (t.nMode == nMode && t.dShadow == dShadow && t.w == w && t.h == h) return t.v;
    if (m_tables.size() >= kMaxTables) m_tables.clear();
    m_tables.push_back({nMode, dShadow, w, h, {}});
    Table& t = m_tables.back();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        t.v[y * w + x] = CXTPCalendarShadowDrawer::GetDarkening(nMode, dShadow, x, y, w, h);
    return t.v;
  }

 private:
  static constexpr int kMaxCells = 64;
  static constexpr size_t kMaxTables = 16;
  struct Table {
    int nMode;
    double dShadow;
    int w, h;
    int v[kMaxCells];
  };
  std::vector<Table> m_tables;
};

CornerTables& Corners() {
  static CornerTables s_corners;
  return s_corners;
}

}  // namespace

void CXTPCalendarShadowDrawer::DrawShadowRect(const CRect& rc, int nMode) {
  DrawShadowRects(&rc, &nMode, 1);
}

void CXTPCalendarShadowDrawer::DrawShadowRects(const CRect* prcs, const int* pnModes,
                                               int nCount) {
  if (!m_pDC || !m_pDC->GetSafeHdc() || !prcs || !pnModes) return;
  const HDC hDC = m_pDC->GetSafeHdc();
  CRect rcBounds(0, 0, 0, 0);
  for (int i = 0; i < nCount; ++i)
    if (prcs[i].right > prcs[i].left && prcs[i].bottom > prcs[i].top)
      rcBounds = rcBounds.IsRectEmpty() ? prcs[i] : rcBounds | prcs[i];
  if (rcBounds.IsRectEmpty()) return;
  const int W = rcBounds.Width(), H = rcBounds.Height();
  ShadowScratch& scratch = Scratch();
  LPBYTE pBits = nullptr;
  int nStride = 0;
  const HDC hMemDC = scratch.Get(hDC, W, H, &pBits, &nStride);
  if (!hMemDC) return;
  // Bottom-up: the section's last rows hold the bounds' top, so the
  // bounds sit in its bottom-left corner.
  const int y0 = scratch.Height() - H;
  if (!::BitBlt(hMemDC, 0, y0, W, H, hDC, rcBounds.left, rcBounds.top, SRCCOPY)) return;
  ::GdiFlush();
  for (int i = 0; i < nCount; ++i) {
    const CRect& rc = prcs[i];
    const int w = static_cast<int>(rc.right - rc.left), h = static_cast<int>(rc.bottom - rc.top);
    if (w <= 0 || h <= 0) continue;
    const int dx = rc.left - rcBounds.left, dy = rc.top - rcBounds.top;
    const int* pTable = Corners().Get(pnModes[i], m_dShadow, w, h);
    for (int y = 0; y < h; ++y) {
      // Memory row 0 is the section's bottom row, the bounds' last.
      LPBYTE pRow = pBits + static_cast<size_t>(H - 1 - (dy + y)) * nStride + dx * 4;
      for (int x = 0; x < w; ++x) {
        const int v = pTable ? pTable[y * w + x] : GetDarkening(pnModes[i], m_dShadow, x, y, w, h);
        if (v <= 0) continue;
        LPBYTE p = pRow + x * 4;
        for (int c = 0; c < 3; ++c) p[c] = static_cast<BYTE>(std::max(p[c] - v, 0));
        p[3] = 0;
      }
    }
  }
  ::BitBlt(hDC, rcBounds.left, rcBounds.top, W, H, hMemDC, 0, y0, SRCCOPY);
}
