// CZELOleBase: border types and states, the frame painting and the
// double-buffered client paint over the form's background.
#include "server/ZELOleBase.h"

#include <uxtheme.h>

#include <algorithm>
#include <vector>

#include "server/shared/ZELFormSite.h"
#include "core/graphics/ZELScrollBarPrint.h"
#include "core/graphics/ZELTheme.h"
#include "core/helpers/StringArgs.h"
#include "markup/Markup.h"

namespace {

// Names and codes in the order ApplyBorder compares them.
const ZEL_ENUM_ENTRY kBorderTable[] = {
    {kBorderNone, L"None", L"N"},
    {kBorderBevelSunken, L"Bevel Sunken", L"BS"},
    {kBorderBevelRaised, L"Bevel Raised", L"BR"},
    {kBorderThinRaised, L"Thin Raised", L"TR"},
    {kBorderThinSunken, L"Thin Sunken", L"TS"},
    {kBorderEtched, L"Etched", L"ET"},
    {kBorderBump, L"Bump", L"B"},
    {kBorderFlat, L"Flat", L"F"},
    {kBorderXP, L"XP", L"X"},
    {kBorderXPFlat, L"XP Flat", L"XF"},
    {kBorderCustomThin, L"Custom Thin", L"CTN"},
    {kBorderCustomThick, L"Custom Thick", L"CTK"},
};

constexpr int kEditBorderPart = 6;  // the themed edit border

bool IsThinType(int nType) {
  return nType == kBorderThinRaised || nType == kBorderThinSunken || nType == kBorderFlat ||
         nType == kBorderXPFlat || nType == kBorderCustomThin;
}

bool IsEdgeType(int nType) {
  return nType == kBorderBevelSunken || nType == kBorderBevelRaised || nType == kBorderEtched ||
         nType == kBorderBump || nType == kBorderXP || nType == kBorderCustomThick;
}

}  // namespace

// --- Colour sets ---

CZELBorderColorSet::CZELBorderColorSet() : m_outer(L"3DS", TRUE), m_inner(L"Window", TRUE) {}

CZELBorderColorSet::~CZELBorderColorSet() = default;

void CZELBorderColorSet::Set(LPCWSTR lpszText, WCHAR chDelimiter) {
  CStringArgs args(CString(lpszText), chDelimiter);
  args.Trim();
  const CString strOuter = args.GetAt(0);
  const CString strInner = args.GetAt(1);
  if (!strOuter.IsEmpty()) m_outer.ParseText(strOuter);
  if (!strInner.IsEmpty()) m_inner.ParseText(strInner);
}

void CZELBorderColorSet::ReadXml(CMarkup& xml) {
  m_outer.ParseText(xml.GetAttrib(L"Outer"));
  m_inner.ParseText(xml.GetAttrib(L"Inner"));
}

CZELBorderColorSet& CZELOleBase::GetColorSetForState(int nState) {
  if (nState == kBorderStateDisabled && !m_colorsDisabled.m_outer.IsNone()) return m_colorsDisabled;
  if (nState == kBorderStateFocused && !m_colorsFocus.m_outer.IsNone()) return m_colorsFocus;
  if (nState == kBorderStateHot && !m_colorsHot.m_outer.IsNone()) return m_colorsHot;
  return m_colorsNormal;
}

// --- Border type ---

int CZELOleBase::GetBorderRingWidth(int nType) {
  if (nType == kBorderNone) return 0;
  if (nType == kBorderThinRaised || nType == kBorderThinSunken || nType == kBorderFlat ||
      nType == kBorderXPFlat)
    return 1;
  return 2;
}

CString CZELOleBase::GetBorderName() {
  for (const auto& row : kBorderTable)
    if (row.nValue == m_nBorderType) return row.pszName;
  return kBorderTable[0].pszName;
}

void CZELOleBase::RecalcFrame() {
  if (GetSafeHwnd() == nullptr) return;
  ::SetWindowPos(GetSafeHwnd(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZELOleBase::ApplyBorderStyles(int, int nNewType, BOOL bRemoveBoth) {
  HWND hWnd = GetSafeHwnd();
  if (hWnd == nullptr) return;
  if (bRemoveBoth) {
    ::SetWindowLongW(hWnd, GWL_STYLE, ::GetWindowLongW(hWnd, GWL_STYLE) & ~WS_BORDER);
    ::SetWindowLongW(hWnd, GWL_EXSTYLE, ::GetWindowLongW(hWnd, GWL_EXSTYLE) & ~WS_EX_CLIENTEDGE);
  }
  if (IsEdgeType(nNewType))
    ::SetWindowLongW(hWnd, GWL_EXSTYLE, ::GetWindowLongW(hWnd, GWL_EXSTYLE) | WS_EX_CLIENTEDGE);
  else if (IsThinType(nNewType))
    ::SetWindowLongW(hWnd, GWL_STYLE, ::GetWindowLongW(hWnd, GWL_STYLE) | WS_BORDER);
}

void CZELOleBase::ApplyBorder(LPCWSTR lpszText) {
  // The type stays for an empty text or with borders off; the frame is
  // recalculated in every case.
  if (lpszText != nullptr && *lpszText != 0 && m_bBordersEnabled) {
    for (const auto& row : kBorderTable) {
      if (_wcsicmp(lpszText, row.pszName) == 0 || _wcsicmp(lpszText, row.pszCode) == 0) {
        const int nOld = m_nBorderType;
        m_nBorderType = row.nValue;
        ApplyBorderStyles(nOld, m_nBorderType, TRUE);
        break;
      }
    }
  }
  RecalcFrame();
}

void CZELOleBase::SetBorderType(int nType) {
  const int nOld = m_nBorderType;
  m_nBorderType = nType;
  ApplyBorderStyles(nOld, nType, TRUE);
  RecalcFrame();
}

BOOL CZELOleBase::PreCreateWindow(CREATESTRUCT& cs) {
  COleControl::PreCreateWindow(cs);
  if (m_nBorderType == kBorderNone) {
    cs.style &= ~WS_BORDER;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
  } else if (m_nBorderType == kBorderThinRaised || m_nBorderType == kBorderThinSunken ||
             m_nBorderType == kBorderFlat || m_nBorderType == kBorderXPFlat) {
    cs.style |= WS_BORDER;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
  } else {
    cs.style &= ~WS_BORDER;
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
  }
  return TRUE;
}

// --- Border state and frame ---

void CZELOleBase::UpdateBorderState() {
  if (!m_bBordersEnabled) return;
  int nState = kBorderStateNormal;
  if (!IsControlEnabled())
    nState = kBorderStateDisabled;
  else if (m_bHasFocus)
    nState = kBorderStateFocused;
  else if (g_pHotControl == this)
    nState = kBorderStateHot;
  // Compared with the last painted state; a change back before that paint
  // must still replace the pending one.
  if (nState == m_animState.m_nPrevState && nState == m_animState.m_nState) return;
  m_animState.m_nState = nState;
  m_animBuffer.FreezeCurrentFrame();
  if (GetSafeHwnd() != nullptr)
    ::RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

void CZELOleBase::DrawBorder(CDC* pDC, CZELTheme* pTheme, CRect rect, int nPart, int nState) {
  const COLORREF clrHighlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
  CRect rc = rect;
  switch (m_nBorderType) {
    case kBorderBevelSunken:
      pDC->DrawEdge(&rc, EDGE_SUNKEN, BF_RECT);
      return;
    case kBorderBevelRaised:
      pDC->DrawEdge(&rc, EDGE_RAISED, BF_RECT);
      return;
    case kBorderThinRaised:
      pDC->Draw3dRect(&rc, clrHighlight, clrShadow);
      return;
    case kBorderThinSunken:
      pDC->Draw3dRect(&rc, clrShadow, clrHighlight);
      return;
    case kBorderEtched:
      pDC->DrawEdge(&rc, EDGE_ETCHED, BF_RECT);
      return;
    case kBorderBump:
      pDC->DrawEdge(&rc, EDGE_BUMP, BF_RECT);
      return;
    case kBorderFlat:
      pDC->Draw3dRect(&rc, clrShadow, clrShadow);
      return;
    case kBorderXP:
    case kBorderXPFlat:
    case kBorderCustomThick:
    case kBorderCustomThin:
      break;
    default:
      return;
  }
  if (pTheme != nullptr && pTheme->GetHandle() != nullptr) {
    pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_3DFACE));
    pTheme->DrawBackground(pDC, nPart, nState, rc, nullptr);
  } else if (m_nBorderType == kBorderXPFlat) {
    pDC->Draw3dRect(&rc, clrShadow, clrShadow);
  } else {
    pDC->DrawEdge(&rc, EDGE_SUNKEN, BF_RECT);
  }
  if (m_nBorderType != kBorderCustomThick && m_nBorderType != kBorderCustomThin) return;
  CZELBorderColorSet& set = GetColorSetForState(nState);
  if (set.m_outer.IsNone()) return;
  set.m_outer.Draw(pDC, rc);
  if (m_nBorderType == kBorderCustomThick && !set.m_inner.IsNone()) {
    CRect rcInner = rc;
    rcInner.DeflateRect(1, 1);
    set.m_inner.Draw(pDC, rcInner);
  }
}

namespace {

// How thick the thin drawings of a themed ring are: room for the image's
// unstretched edges on both sides.
constexpr int kThinRing = 24;

// Whether a theme's ring (by theme handle and state) is the same drawn from
// thin rectangles as drawn whole: checked once each, on a sample size.
struct ThinRingVerdict {
  HTHEME hTheme;
  int nType;
  int nState;
  bool bSame;
};
std::vector<ThinRingVerdict>& ThinRingVerdicts() {
  static std::vector<ThinRingVerdict> verdicts;
  return verdicts;
}

// A memory picture of one size that the ring is drawn into.
class RingPicture {
 public:
  RingPicture(CDC* pDC, int cx, int cy) : m_cx(cx), m_cy(cy) {
    if (m_dc.CreateCompatibleDC(pDC) && m_bitmap.CreateCompatibleBitmap(pDC, cx, cy))
      m_hOld = m_dc.SelectObject(static_cast<HGDIOBJ>(m_bitmap.GetSafeHandle()));
  }
  ~RingPicture() {
    if (m_hOld) m_dc.SelectObject(m_hOld);
  }
  bool ok() const { return m_hOld != nullptr; }
  CDC* dc() { return &m_dc; }

 private:
  int m_cx, m_cy;
  CDC m_dc;
  CBitmap m_bitmap;
  HGDIOBJ m_hOld = nullptr;
};

// The ring of a drawing over `rc` (origin at 0, 0) made from two thin ones:
// the top and bottom sides from one as wide as rc, the left and right sides
// from one as high. False when the pictures could not be made.
template <class Draw>
bool DrawRingFromThin(CDC* pDC, const CRect& rc, int w, Draw draw) {
  const int cx = rc.Width(), cy = rc.Height(), t = 2 * kThinRing;
  RingPicture rows(pDC, cx, t), columns(pDC, t, cy);
  if (!rows.ok() || !columns.ok()) return false;
  draw(rows.dc(), CRect(0, 0, cx, t));
  draw(columns.dc(), CRect(0, 0, t, cy));
  pDC->BitBlt(0, 0, cx, w, rows.dc(), 0, 0, SRCCOPY);
  pDC->BitBlt(0, cy - w, cx, w, rows.dc(), 0, t - w, SRCCOPY);
  pDC->BitBlt(0, w, w, cy - 2 * w, columns.dc(), 0, w, SRCCOPY);
  pDC->BitBlt(cx - w, w, w, cy - 2 * w, columns.dc(), t - w, w, SRCCOPY);
  return true;
}

// The 32-bit pixels of a picture, row by row from the top.
std::vector<DWORD> PixelsOf(CDC* pDC, CBitmap& bitmap, int cx, int cy) {
  std::vector<DWORD> pixels(static_cast<size_t>(cx) * cy);
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
  bmi.bmiHeader.biWidth = cx;
  bmi.bmiHeader.biHeight = -cy;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  if (::GetDIBits(pDC->GetSafeHdc(), static_cast<HBITMAP>(bitmap.GetSafeHandle()), 0, cy,
                  pixels.data(), &bmi, DIB_RGB_COLORS) != cy)
    pixels.clear();
  return pixels;
}

// A ring made from one drawing of the whole: each side's corners copied,
// the middle stretched from one line of it. That holds where the theme
// stretches a side whose middle is the same all along, which is checked
// once per theme, border type, state and face colour: the ring drawn whole
// at a small and a large size must match the ring made so on every pixel.
// The theme then costs nothing per paint, however large the window.
class ComposedRing {
 public:
  // The sample drawn whole, and the smallest size the ring is made for.
  static constexpr int kSampleCx = 133, kSampleCy = 125;
  static constexpr int kMinCx = 61, kMinCy = 53;

  struct Key {
    HTHEME hTheme;
    unsigned nGeneration;
    CRuntimeClass* pClass;  // whose DrawBorder drew it
    int nType, nState;
    COLORREF clrFace;
    bool operator==(const Key&) const = default;
  };

  // The ring for the key, made and checked on first use; null when it
  // cannot be made so.
  template <class Fn>
  static const ComposedRing* Find(CDC* pDC, const Key& key, int w, Fn draw) {
    auto& rings = Rings();
    for (const auto& p : rings)
      if (p->m_key == key) return p->m_bUsable ? p.get() : nullptr;
    // Old entries go: their handles are stale or their states rare.
    if (rings.size() >= 16) rings.erase(rings.begin());
    rings.push_back(std::unique_ptr<ComposedRing>(new ComposedRing(pDC, key, w, draw)));
    return rings.back()->m_bUsable ? rings.back().get() : nullptr;
  }

  ~ComposedRing() {
    if (m_hOld) m_dc.SelectObject(m_hOld);
  }

  bool Fits(int cx, int cy) const {
    return cx >= kMinCx && cy >= kMinCy && cx >= 2 * m_kx && cy >= 2 * m_ky;
  }

  // The ring of a drawing over (0, 0, cx, cy).
  void Draw(CDC* pDC, int cx, int cy) const {
    HDC hdc = pDC->GetSafeHdc();
    HDC hSample = m_dc.GetSafeHdc();
    const int w = m_w, kx = m_kx, ky = m_ky, sx = kSampleCx, sy = kSampleCy;
    const int nOldMode = ::SetStretchBltMode(hdc, COLORONCOLOR);
    for (const int y : {0, cy - w}) {
      const int ys = y == 0 ? 0 : sy - w;
      ::BitBlt(hdc, 0, y, kx, w, hSample, 0, ys, SRCCOPY);
      ::BitBlt(hdc, cx - kx, y, kx, w, hSample, sx - kx, ys, SRCCOPY);
      if (cx > 2 * kx) ::StretchBlt(hdc, kx, y, cx - 2 * kx, w, hSample, kx, ys, 1, w, SRCCOPY);
    }
    for (const int x : {0, cx - w}) {
      const int xs = x == 0 ? 0 : sx - w;
      ::BitBlt(hdc, x, w, w, ky - w, hSample, xs, w, SRCCOPY);
      ::BitBlt(hdc, x, cy - ky, w, ky - w, hSample, xs, sy - ky, SRCCOPY);
      if (cy > 2 * ky) ::StretchBlt(hdc, x, ky, w, cy - 2 * ky, hSample, xs, ky, w, 1, SRCCOPY);
    }
    ::SetStretchBltMode(hdc, nOldMode);
  }

 private:
  template <class Fn>
  ComposedRing(CDC* pDC, const Key& key, int w, Fn draw) : m_key(key), m_w(w) {
    if (!m_dc.CreateCompatibleDC(pDC) || !m_bitmap.CreateCompatibleBitmap(pDC, kSampleCx, kSampleCy))
      return;
    m_hOld = m_dc.SelectObject(static_cast<HGDIOBJ>(m_bitmap.GetSafeHandle()));
    draw(&m_dc, CRect(0, 0, kSampleCx, kSampleCy));
    if (!FindCorners(pDC)) return;
    m_bUsable = Fits(kMinCx, kMinCy) && SameAsWhole(pDC, kMinCx, kMinCy, draw) &&
                SameAsWhole(pDC, 311, 233, draw);
  }
  // The corner extents: outside them each side of the sample is one line
  // repeated.
  bool FindCorners(CDC* pDC) {
    m_dc.SelectObject(m_hOld);
    const std::vector<DWORD> px = PixelsOf(pDC, m_bitmap, kSampleCx, kSampleCy);
    m_hOld = m_dc.SelectObject(static_cast<HGDIOBJ>(m_bitmap.GetSafeHandle()));
    if (px.empty()) return false;
    const int cx = kSampleCx, cy = kSampleCy, w = m_w;
    auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * cx + x]; };
    auto sameColumn = [&](int a, int b) {
      for (int r = 0; r < w; ++r)
        if (at(a, r) != at(b, r) || at(a, cy - 1 - r) != at(b, cy - 1 - r)) return false;
      return true;
    };
    auto sameRow = [&](int a, int b) {
      for (int c = 0; c < w; ++c)
        if (at(c, a) != at(c, b) || at(cx - 1 - c, a) != at(cx - 1 - c, b)) return false;
      return true;
    };
    int left = cx / 2, right = cx / 2, top = cy / 2, bottom = cy / 2;
    while (left > 0 && sameColumn(left - 1, cx / 2)) --left;
    while (right < cx - 1 && sameColumn(right + 1, cx / 2)) ++right;
    while (top > 0 && sameRow(top - 1, cy / 2)) --top;
    while (bottom < cy - 1 && sameRow(bottom + 1, cy / 2)) ++bottom;
    m_kx = (std::max)({w, left, cx - 1 - right});
    m_ky = (std::max)({w, top, cy - 1 - bottom});
    return 2 * m_kx < cx && 2 * m_ky < cy;
  }

  template <class Fn>
  bool SameAsWhole(CDC* pDC, int cx, int cy, Fn draw) const {
    CDC dcWhole, dcMade;
    CBitmap whole, made;
    if (!dcWhole.CreateCompatibleDC(pDC) || !dcMade.CreateCompatibleDC(pDC) ||
        !whole.CreateCompatibleBitmap(pDC, cx, cy) || !made.CreateCompatibleBitmap(pDC, cx, cy))
      return false;
    HGDIOBJ hOldWhole = dcWhole.SelectObject(static_cast<HGDIOBJ>(whole.GetSafeHandle()));
    HGDIOBJ hOldMade = dcMade.SelectObject(static_cast<HGDIOBJ>(made.GetSafeHandle()));
    draw(&dcWhole, CRect(0, 0, cx, cy));
    Draw(&dcMade, cx, cy);
    dcWhole.SelectObject(hOldWhole);
    dcMade.SelectObject(hOldMade);
    const std::vector<DWORD> a = PixelsOf(pDC, whole, cx, cy), b = PixelsOf(pDC, made, cx, cy);
    if (a.empty() || a.size() != b.size()) return false;
    for (int y = 0; y < cy; ++y)
      for (int x = 0; x < cx; ++x) {
        const bool bRing = x < m_w || y < m_w || x >= cx - m_w || y >= cy - m_w;
        const size_t i = static_cast<size_t>(y) * cx + x;
        if (bRing && a[i] != b[i]) return false;
      }
    return true;
  }

  static std::vector<std::unique_ptr<ComposedRing>>& Rings() {
    static std::vector<std::unique_ptr<ComposedRing>> rings;
    return rings;
  }

  Key m_key;
  int m_w;
  int m_kx = 0, m_ky = 0;
  bool m_bUsable = false;
  CDC m_dc;
  CBitmap m_bitmap;
  HGDIOBJ m_hOld = nullptr;
};

}  // namespace

void CZELOleBase::DrawThemedRing(CDC* pDC, CZELTheme* pTheme, const CRect& rc, int w, int nState) {
  // The theme's cost grows with the area it draws, though only the ring
  // shows: drawn from two thin rectangles it costs their area.
  auto draw = [&](CDC* pTarget, const CRect& rcDraw) {
    DrawBorder(pTarget, pTheme, rcDraw, kEditBorderPart, nState);
  };
  const int t = 2 * kThinRing;
  const bool bThemeOnly = m_nBorderType == kBorderXP || m_nBorderType == kBorderXPFlat;
  // A mirrored DC would mirror each piece on its own.
  if (bThemeOnly && IsBorderRingBySides() && w > 0 && rc.left == 0 && rc.top == 0 &&
      ::GetLayout(pDC->GetSafeHdc()) == 0) {
    const ComposedRing::Key key = {pTheme->GetHandle(), CZELTheme::GetGeneration(),
                                   GetRuntimeClass(),   m_nBorderType,
                                   nState,              ::GetSysColor(COLOR_3DFACE)};
    const ComposedRing* pRing = ComposedRing::Find(pDC, key, w, draw);
    if (pRing && pRing->Fits(rc.Width(), rc.Height())) {
      pRing->Draw(pDC, rc.Width(), rc.Height());
      return;
    }
  }
  // Two thin drawings and their pictures pay off on large windows only.
  const bool bLarge = rc.Width() > 2 * t && rc.Height() > 2 * t &&
                      rc.Width() * rc.Height() > 3 * t * (rc.Width() + rc.Height());
  if (!bThemeOnly || !IsBorderRingBySides() || w <= 0 || !bLarge || rc.left != 0 || rc.top != 0) {
    draw(pDC, rc);
    return;
  }
  std::vector<ThinRingVerdict>& verdicts = ThinRingVerdicts();
  auto it = std::find_if(verdicts.begin(), verdicts.end(), [&](const ThinRingVerdict& v) {
    return v.hTheme == pTheme->GetHandle() && v.nType == m_nBorderType && v.nState == nState;
  });
  if (it == verdicts.end()) {
    // Both ways on a sample, compared on every pixel of its ring.
    const CRect rcSample(0, 0, 2 * t + 37, 2 * t + 29);
    RingPicture whole(pDC, rcSample.Width(), rcSample.Height());
    RingPicture thin(pDC, rcSample.Width(), rcSample.Height());
    bool bSame = whole.ok() && thin.ok();
    if (bSame) {
      draw(whole.dc(), rcSample);
      bSame = DrawRingFromThin(thin.dc(), rcSample, w, draw);
      for (int y = 0; bSame && y < rcSample.Height(); ++y)
        for (int x = 0; bSame && x < rcSample.Width(); ++x) {
          const bool bRing = x < w || y < w || x >= rcSample.Width() - w || y >= rcSample.Height() - w;
          if (bRing && whole.dc()->GetPixel(x, y) != thin.dc()->GetPixel(x, y)) bSame = false;
        }
    }
    verdicts.push_back({pTheme->GetHandle(), m_nBorderType, nState, bSame});
    it = verdicts.end() - 1;
  }
  if (!it->bSame || !DrawRingFromThin(pDC, rc, w, draw)) draw(pDC, rc);
}

void CZELOleBase::OnNcPaint() {
  HWND hWnd = GetSafeHwnd();
  const int w = GetBorderRingWidth(m_nBorderType);
  CRect rcWindow;
  ::GetWindowRect(hWnd, &rcWindow);
  HRGN hRgn =
      ::CreateRectRgn(rcWindow.left + w, rcWindow.top + w, rcWindow.right - w, rcWindow.bottom - w);
  ::DefWindowProcW(hWnd, WM_NCPAINT, reinterpret_cast<WPARAM>(hRgn), 0);
  ::DeleteObject(hRgn);
  if (w == 0) return;

  CWindowDC dc(this);
  CRect rc(0, 0, rcWindow.Width(), rcWindow.Height());
  CRect rcInside = rc;
  rcInside.DeflateRect(w, w);
  if (!rcInside.IsRectEmpty()) dc.ExcludeClipRect(&rcInside);

  if (CZELTheme::IsThemed() && m_nBorderType >= kBorderXP && m_bBordersEnabled) {
    CZELTheme theme(this, L"EDIT");
    if (CZELTheme::IsVistaOrGreater()) {
      if (m_animBuffer.Draw(&dc)) {
        m_animState.m_nPrevState = m_animState.m_nState;
        return;
      }
      // A fade needs a change of state: the same state again is drawn at
      // once, without two frames of the whole window and a running timer.
      const DWORD dwDuration =
          m_colorsNormal.m_outer.IsNone() && m_animState.m_nPrevState != m_animState.m_nState ? 500 : 0;
      if (dwDuration != 0 && m_animBuffer.Setup(this, &dc, dwDuration, rc)) {
        CDC dcFrom;
        if (m_animBuffer.BeginFromFrame(dcFrom)) {
          DrawBorder(&dcFrom, &theme, rc, kEditBorderPart, m_animState.m_nPrevState);
          m_animBuffer.EndFromFrame(dcFrom);
        }
        CDC dcTo;
        if (m_animBuffer.BeginToFrame(dcTo)) {
          DrawBorder(&dcTo, &theme, rc, kEditBorderPart, m_animState.m_nState);
          m_animBuffer.EndToFrame(dcTo);
        }
        m_animBuffer.Start();
        m_animState.m_nPrevState = m_animState.m_nState;
        return;
      }
    }
    DrawThemedRing(&dc, &theme, rc, w, m_animState.m_nState);
    m_animState.m_nPrevState = m_animState.m_nState;
    return;
  }
  DrawBorder(&dc, nullptr, rc, 0, 0);
}

void CZELOleBase::DrawFrameRing(CDC* pDC, const CRect& rc) {
  const int w = GetBorderRingWidth(m_nBorderType);
  if (w == 0) return;
  const int nSaved = pDC->SaveDC();
  CRect rcInside = rc;
  rcInside.DeflateRect(w, w);
  if (!rcInside.IsRectEmpty()) pDC->ExcludeClipRect(&rcInside);
  if (CZELTheme::IsThemed() && m_nBorderType >= kBorderXP && m_bBordersEnabled) {
    CZELTheme theme(this, L"EDIT");
    DrawBorder(pDC, &theme, rc, kEditBorderPart, m_animState.m_nState);
  } else {
    DrawBorder(pDC, nullptr, rc, 0, 0);
  }
  pDC->RestoreDC(nSaved);
}

LRESULT CZELOleBase::OnPrint(WPARAM wParam, LPARAM lParam) {
  ZELPrintWindow(GetSafeHwnd(), reinterpret_cast<HDC>(wParam), lParam,
                 [](void* pThis, HDC hdc, const RECT& rc) {
                   static_cast<CZELOleBase*>(pThis)->DrawFrameRing(CDC::FromHandle(hdc), CRect(rc));
                 },
                 this);
  return 0;
}

// --- Client paint ---

void CZELOleBase::PaintBackground(CDC* pDC, const CRect& rcBounds) {
  if (m_bDesignForm) {
    pDC->FillSolidRect(&rcBounds, ::GetSysColor(COLOR_3DFACE));
    return;
  }
  HWND hWnd = GetSafeHwnd();
  if (hWnd == nullptr || m_hWndForm == nullptr) return;
  IZELFormSite* pSite = ZELGetFormSite();
  const BOOL bSite = pSite != nullptr && pSite->HasSite(m_hWndForm);
  HWND hSite = bSite ? pSite->GetSiteWindow(m_hWndForm) : nullptr;
  HWND hPaint = hSite != nullptr ? hSite : m_hWndForm;
  POINT pt = {0, 0};
  ::MapWindowPoints(hWnd, hPaint, &pt, 1);
  const CPoint ptOld = pDC->OffsetWindowOrg(pt.x, pt.y);
  if (bSite) {
    pSite->PaintFormBackground(m_hWndForm, pDC);
  } else if (::GetParent(m_hWndForm) != nullptr) {
    ::SendMessageW(m_hWndForm, WM_ERASEBKGND, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()), 0);
  } else {
    // The procedure of this control's own form, whatever form came first.
    auto pfn = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWndForm, GWLP_WNDPROC));
    if (pfn != nullptr)
      ::CallWindowProcW(pfn, m_hWndForm, WM_ERASEBKGND, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()),
                        0);
  }
  pDC->SetWindowOrg(ptOld);

  if (HasParentWnd()) return;
  for (CWnd* pTabWnd : g_listTabControls) {
    CZELOleBase* pTab = static_cast<CZELOleBase*>(pTabWnd);
    HWND hTab = pTab->GetSafeHwnd();
    if (pTab == this || hTab == nullptr || !::IsWindowVisible(hTab) ||
        pTab->m_hWndForm != m_hWndForm)
      continue;
    RECT rc = rcBounds;
    ::SendMessageW(hTab, ZEL_WM_TABPAGERECT, reinterpret_cast<WPARAM>(static_cast<CWnd*>(this)),
                   reinterpret_cast<LPARAM>(&rc));
    ::SendMessageW(hTab, ZEL_WM_TABPAGEPAINT, reinterpret_cast<WPARAM>(pDC),
                   reinterpret_cast<LPARAM>(&rc));
  }
}

void CZELOleBase::OnDraw(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) {
  if (!m_bDoubleBuffered) {
    if (m_bPaintBackground) PaintBackground(pDC, rcBounds);
    DrawControl(pDC, rcBounds, rcInvalid);
    return;
  }
  CRect rcInvalidDev = rcInvalid;
  if (pDC->m_hAttribDC != nullptr)
    ::LPtoDP(pDC->m_hAttribDC, reinterpret_cast<POINT*>(&rcInvalidDev), 2);
  CDC dcMem;
  if (!dcMem.CreateCompatibleDC(pDC)) return;
  if (m_bmpBuffer.GetSafeHandle() == nullptr || !::EqualRect(&m_rcBuffer, &rcBounds)) {
    if (m_bmpBuffer.GetSafeHandle() != nullptr) m_bmpBuffer.DeleteObject();
    if (!m_bmpBuffer.CreateCompatibleBitmap(pDC, rcBounds.Width(), rcBounds.Height())) return;
    m_rcBuffer = rcBounds;
  }
  CBitmap* pOld = dcMem.SelectObject(&m_bmpBuffer);
  if (m_bPaintBackground) PaintBackground(&dcMem, rcBounds);
  DrawControl(&dcMem, rcBounds, rcInvalidDev);
  pDC->BitBlt(0, 0, rcBounds.Width(), rcBounds.Height(), &dcMem, 0, 0, SRCCOPY);
  dcMem.SelectObject(pOld);
  dcMem.DeleteDC();
}
