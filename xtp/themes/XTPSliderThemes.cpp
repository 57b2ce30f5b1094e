#include "xtp/themes/XTPSliderThemes.h"

#include "mfc/win/Dc.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPScrollBase.h"
#include "xtp/themes/XTPResourceTheme.h"

namespace {

constexpr int kSliderStyleValue = 7;
constexpr COLORREF kSliderMagenta = RGB(255, 0, 255);

void SliderFillRect(HDC hDC, int l, int t, int r, int b, COLORREF clr) {
  const RECT rc = {l, t, r, b};
  if (rc.right <= rc.left || rc.bottom <= rc.top) return;
  HBRUSH hBrush = ::CreateSolidBrush(clr);
  ::FillRect(hDC, &rc, hBrush);
  ::DeleteObject(hBrush);
}

int SliderMid(int a, int b) { return a - 1 + (b - a) / 2; }

BOOL IsSliderPartActive(int nPart, int nPressed, int nHot) { return nPart == nPressed || nPart == nHot; }

}  // namespace

// --- Office 2013 -------------------------------------------------------------------------

void CXTPSliderThemeOffice2013::DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) {
  SCROLLBAR_PARTS parts;
  if (!hDC || !pScrollBar || !GetSliderParts(pScrollBar, &parts)) return;
  int nPressed, nHot;
  GetSliderPressedAndHot(pScrollBar, &nPressed, &nHot);
  const COLORREF clrNormal =
      pScrollBar->m_nScrollBarStyle == kSliderStyleValue ? RGB(171, 171, 171) : RGB(255, 255, 255);
  const COLORREF clrHighlight = RGB(152, 178, 217);
  auto colour = [&](BOOL bActive) { return bActive ? clrHighlight : clrNormal; };

  const RECT& rcMinus = parts.rcArrow1;
  const int yMinus = SliderMid(rcMinus.top, rcMinus.bottom);
  SliderFillRect(hDC, rcMinus.left + 5, yMinus, rcMinus.right - 5, yMinus + 2,
                colour(IsSliderPartActive(XTP_HTSCROLLUP, nPressed, nHot)));

  const RECT& rcPlus = parts.rcArrow2;
  const COLORREF clrPlus = colour(IsSliderPartActive(XTP_HTSCROLLDOWN, nPressed, nHot));
  const int yPlus = SliderMid(rcPlus.top, rcPlus.bottom);
  const int xPlus = SliderMid(rcPlus.left, rcPlus.right);
  SliderFillRect(hDC, rcPlus.left + 4, yPlus, rcPlus.right - 4, yPlus + 2, clrPlus);
  SliderFillRect(hDC, xPlus, rcPlus.top + 4, xPlus + 2, rcPlus.bottom - 4, clrPlus);

  const RECT& rcTrack = parts.rcTrack;
  const int yTrack = SliderMid(rcTrack.top, rcTrack.bottom);
  SliderFillRect(hDC, rcTrack.left, yTrack, rcTrack.right, yTrack + 1, clrNormal);

  // The thumb's rectangle is empty while it is not shown.
  const RECT& rcThumb = parts.rcThumb;
  const BOOL bThumb = IsSliderPartActive(XTP_HTSCROLLTHUMB, nPressed, nHot) ||
                      IsSliderPartActive(XTP_HTSCROLLUPPAGE, nPressed, nHot) ||
                      IsSliderPartActive(XTP_HTSCROLLDOWNPAGE, nPressed, nHot);
  SliderFillRect(hDC, rcThumb.left + 4, rcThumb.top + 2, rcThumb.right - 4, rcThumb.bottom - 4,
                colour(bThumb));
}

// --- Resource theme ---------------------------------------------------------------------

CXTPSliderResourceTheme::CXTPSliderResourceTheme(CXTPResourceTheme* pTheme) : m_pTheme(pTheme) {
  m_pPaintManager = pTheme;
}

void CXTPSliderResourceTheme::RefreshMetrics() {
  CXTPSliderThemeOffice2007System::RefreshMetrics();
  CXTPResourceImages* pImages = m_pTheme ? m_pTheme->m_pImages : nullptr;
  CXTPResourceImage* pUp = pImages && pImages->IsLoaded() ? pImages->GetImage(L"SLIDERUP") : nullptr;
  if (!pUp) return;
  const CRect rc = pUp->GetSource(0, 3);
  m_cxHScroll = rc.Width();
  m_cyHScroll = rc.Height();
}

void CXTPSliderResourceTheme::DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) {
  CXTPResourceImages* pImages = m_pTheme ? m_pTheme->m_pImages : nullptr;
  if (!hDC || !pScrollBar || !pImages || !pImages->IsLoaded()) return;
  CXTPResourceImage* pTrack = pImages->GetImage(L"SLIDERTRACK");
  SCROLLBAR_PARTS parts;
  if (!pTrack || !GetSliderParts(pScrollBar, &parts)) return;
  int nPressed, nHot;
  GetSliderPressedAndHot(pScrollBar, &nPressed, &nHot);
  CDC* pDC = CDC::FromHandle(hDC);
  const RECT& rcBar = parts.rcBar;
  const RECT& rcTrack = parts.rcTrack;

  const int cyTrack = pTrack->GetHeight();
  const int yTrack = (rcBar.top + rcBar.bottom - cyTrack) / 2;
  pTrack->DrawImage(pDC, CRect(rcTrack.left, yTrack, rcTrack.right, yTrack + cyTrack),
                    pTrack->GetSource(0, 1));

  if (CXTPResourceImage* pTick = pImages->GetImage(L"SLIDERTICK")) {
    const CSize sz = pTick->GetExtent();
    const int y = (rcBar.top + rcBar.bottom - sz.cy) / 2;
    auto draw = [&](int x) {
      pTick->DrawImageTransparent(pDC, CRect(x, y, x + sz.cx, y + sz.cy), CRect(0, 0, 0, 0),
                                  kSliderMagenta, pTick->GetSource(0, 1));
    };
    std::vector<double> offsets;
    if (GetTickOffsets(pScrollBar, rcTrack, &offsets)) {
      for (double p : offsets) draw(static_cast<int>(rcTrack.left + 6 + p) - sz.cx / 2);
    } else {
      draw((rcTrack.left + rcTrack.right - sz.cx) / 2);
    }
  }

  const LPCWSTR names[2] = {L"SLIDERUP", L"SLIDERDOWN"};
  const RECT* buttons[2] = {&parts.rcArrow1, &parts.rcArrow2};
  const int hits[2] = {XTP_HTSCROLLUP, XTP_HTSCROLLDOWN};
  for (int i = 0; i < 2; ++i) {
    CXTPResourceImage* pButton = pImages->GetImage(names[i]);
    if (!pButton) continue;
    const int nState = nPressed == hits[i] ? 2 : (nHot == hits[i] ? 1 : 0);
    pButton->DrawImage(pDC, CRect(*buttons[i]), pButton->GetSource(nState, 3));
  }

  // Shown by range and state, also when collapsed at the track's start.
  if (!parts.bEnabled) return;
  CXTPResourceImage* pThumb = pImages->GetImage(L"SLIDERTHUMB");
  if (!pThumb) return;
  const BOOL bPage = nPressed == XTP_HTSCROLLUPPAGE || nPressed == XTP_HTSCROLLDOWNPAGE ||
                     nHot == XTP_HTSCROLLUPPAGE || nHot == XTP_HTSCROLLDOWNPAGE;
  const int nState =
      nPressed == XTP_HTSCROLLTHUMB ? 2 : (bPage || nHot == XTP_HTSCROLLTHUMB ? 1 : 0);
  const CRect rcSrc = pThumb->GetSource(nState, 3);
  const int x = (parts.rcThumb.left + parts.rcThumb.right - rcSrc.Width()) / 2;
  const int y = (rcBar.top + rcBar.bottom - rcSrc.Height()) / 2;
  pThumb->DrawImage(pDC, CRect(x, y, x + rcSrc.Width(), y + rcSrc.Height()), rcSrc);
}
