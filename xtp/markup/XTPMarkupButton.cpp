#include "xtp/markup/XTPMarkupButton.h"

#include <algorithm>

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupDeviceContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupPanel.h"
#include "xtp/markup/XTPMarkupThickness.h"
#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS(L"Button", CXTPMarkupButton, CXTPMarkupButtonBase)

void CXTPMarkupButton::RegisterMarkupClass() {}

namespace {

// The room the edges and the focus cue take on every side.
const int kButtonChrome = 4;

void ButtonFillSolid(HDC hDC, const RECT& rc, COLORREF clr) {
  HBRUSH hBrush = ::CreateSolidBrush(clr);
  ::FillRect(hDC, &rc, hBrush);
  ::DeleteObject(hBrush);
}

void ButtonFrameSolid(HDC hDC, const RECT& rc, COLORREF clr) {
  HBRUSH hBrush = ::CreateSolidBrush(clr);
  ::FrameRect(hDC, &rc, hBrush);
  ::DeleteObject(hBrush);
}

}  // namespace

CSize CXTPMarkupButton::MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) {
  m_themeButton.OpenThemeData(nullptr, L"BUTTON");
  CXTPMarkupThickness* p = GetPadding();
  // In 64 bits and pinned: padding texts can be as large as any integer.
  auto pin = [](long long n) { return static_cast<int>(std::min<long long>(std::max<long long>(n, 0), LayoutInfinity)); };
  long long ex = 0LL + p->GetLeft() + p->GetRight() + 2 * kButtonChrome;
  long long ey = 0LL + p->GetTop() + p->GetBottom() + 2 * kButtonChrome;
  CXTPMarkupUIElement* pContent = GetContent();
  if (!pContent) return CSize(pin(ex), pin(ey));
  pContent->Measure(pDC, CSize(pin(szAvailable.cx - ex), pin(szAvailable.cy - ey)));
  CSize sz = pContent->GetDesiredSize();
  return CSize(pin(sz.cx + ex), pin(sz.cy + ey));
}

CSize CXTPMarkupButton::ArrangeOverride(CSize szFinal) {
  CXTPMarkupUIElement* pContent = GetContent();
  if (!pContent) return szFinal;
  CRect rc(0, 0, szFinal.cx, szFinal.cy);
  BOOL bThemed = m_themeButton.IsAppThemed();
  if (IsPressed() && (!bThemed || GetValue(CXTPMarkupPanel::m_pBackgroundProperty))) rc.OffsetRect(1, 1);
  rc = CXTPMarkupThickness::HelperDeflateRect(rc, GetPadding());
  rc.DeflateRect(kButtonChrome, kButtonChrome);
  pContent->Arrange(rc);
  return szFinal;
}

void CXTPMarkupButton::OnRender(CXTPMarkupDrawingContext* pDC) {
  int cx = m_szRenderSize.cx, cy = m_szRenderSize.cy;
  CRect rc(0, 0, cx, cy);
  CXTPMarkupBrush* pBackground = MarkupDynamicCast<CXTPMarkupBrush>(GetValue(CXTPMarkupPanel::m_pBackgroundProperty));
  CXTPMarkupDeviceContext* pDevice = pDC->GetDeviceContext();
  int nState = GetVisualState();
  if (!pBackground && m_themeButton.IsAppThemed()) {
    HDC hDC = pDevice->GetHDC();
    m_themeButton.DrawThemeBackground(hDC, 1, nState, &rc, nullptr);
    pDevice->ReleaseHDC(hDC);
    return;
  }
  COLORREF clrLight, clrShadow, clrDark;
  if (!pBackground) {
    pDC->FillSolidRect(rc, ::GetSysColor(COLOR_BTNFACE));
    clrLight = ::GetSysColor(COLOR_WINDOW);
    clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
    clrDark = ::GetSysColor(COLOR_3DDKSHADOW);
  } else {
    pDC->FillRectangle(rc, pBackground);
    COLORREF hsl = CXTPDrawHelpers::RGBtoHSL(pBackground->GetColor() & 0xFFFFFF);
    int nHue = GetRValue(hsl), nSaturation = GetGValue(hsl), nLightness = GetBValue(hsl);
    clrLight = CXTPDrawHelpers::HSLtoRGB(RGB(nHue, nSaturation, (nLightness + 240) / 2));
    clrShadow = CXTPDrawHelpers::HSLtoRGB(RGB(nHue, nSaturation, ::MulDiv(nLightness, 2, 3)));
    clrDark = RGB(GetRValue(clrShadow) / 2, GetGValue(clrShadow) / 2, GetBValue(clrShadow) / 2);
  }
  HDC hDC = pDevice->GetHDC();
  if (nState == statePressed) {
    ButtonFrameSolid(hDC, rc, ::GetSysColor(COLOR_WINDOWFRAME));
    rc.DeflateRect(1, 1);
    ButtonFrameSolid(hDC, rc, clrShadow);
  } else {
    ButtonFillSolid(hDC, CRect(0, 0, cx, 1), clrLight);
    ButtonFillSolid(hDC, CRect(0, 0, 1, cy), clrLight);
    ButtonFillSolid(hDC, CRect(1, cy - 2, cx - 1, cy - 1), clrShadow);
    ButtonFillSolid(hDC, CRect(cx - 2, 1, cx - 1, cy - 1), clrShadow);
    ButtonFillSolid(hDC, CRect(0, cy - 1, cx - 1, cy), clrDark);
    ButtonFillSolid(hDC, CRect(cx - 1, 0, cx, cy), clrDark);
  }
  pDevice->ReleaseHDC(hDC);
}

void CXTPMarkupButton::OnRenderFocusVisual(CXTPMarkupDrawingContext* pDC) {
  CRect rc(0, 0, m_szRenderSize.cx, m_szRenderSize.cy);
  rc.DeflateRect(3, 3);
  CXTPMarkupDeviceContext* pDevice = pDC->GetDeviceContext();
  HDC hDC = pDevice->GetHDC();
  ::SetTextColor(hDC, RGB(255, 255, 255));
  ::SetBkColor(hDC, RGB(0, 0, 0));
  ::DrawFocusRect(hDC, &rc);
  pDevice->ReleaseHDC(hDC);
}
