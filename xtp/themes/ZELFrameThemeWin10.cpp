/*
 * Sets the metrics and colours of the Windows 10 frame and paints its caption buttons.
 * DrawCaptionButton fills the button, then draws the glyph from the icon font, or as lines when
 * that font is missing or cannot be created. Two process-wide function pointers tell it whether
 * high contrast is on and whether the font exists; they are asked at each draw, so a replaced
 * source counts from the next one.
 */
#include "xtp/themes/ZELFrameThemeWin10.h"

#include "xtp/common/XTPDrawHelpers.h"

namespace {

const LPCWSTR kWin10GlyphFace = L"Segoe MDL2 Assets";

BOOL SystemHighContrast() {
  // The call needs the structure's size filled in; if it fails, high contrast counts as off.
  HIGHCONTRASTW hc = {sizeof(hc)};
  return ::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(hc), &hc, 0) &&
         (hc.dwFlags & HCF_HIGHCONTRASTON);
}
BOOL SystemGlyphFont() { return CXTPDrawHelpers::FontExists(kWin10GlyphFace); }

CZELFrameThemeWin10::PFNQUERY g_pfnHighContrast = SystemHighContrast;
CZELFrameThemeWin10::PFNQUERY g_pfnGlyphFont = SystemGlyphFont;

void Win10Line(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF clr) {
  CPen pen(PS_SOLID, 1, clr);
  CPen* pOld = pDC->SelectObject(&pen);
  // LineTo leaves out its end pixel, so x2, y2 lie one step past the line.
  pDC->MoveTo(x1, y1);
  pDC->LineTo(x2, y2);
  // The pen must leave the DC before its destructor deletes it.
  pDC->SelectObject(pOld);
}

void Win10Outline(CDC* pDC, const CRect& rc, COLORREF clr) { pDC->Draw3dRect(rc, clr, clr); }

// The glyph of a button as lines in a square of side g centred in rc.
void DrawLineGlyph(CDC* pDC, const CRect& rc, int nId, int g, BOOL bDouble, COLORREF clr) {
  const CPoint c = rc.CenterPoint();
  // A 46 x 28 button at the origin with g = 10 has its centre at (23, 14) and the square from (18,
  // 9) to (28, 19).
  const CRect sq(c.x - g / 2, c.y - g / 2, c.x - g / 2 + g, c.y - g / 2 + g);
  const int q = g / 4;
  // The second pass thickens the glyph: lines move down one pixel, outlines shrink by one on each
  // side.
  for (int d = 0; d < (bDouble ? 2 : 1); ++d) {
    switch (nId) {
      case SC_MINIMIZE:
        Win10Line(pDC, sq.left, c.y + d, sq.right, c.y + d, clr);
        break;
      case SC_MAXIMIZE: {
        CRect r = sq;
        r.DeflateRect(d, d);
        Win10Outline(pDC, r, clr);
        break;
      }
      case SC_RESTORE: {
        // With g = 10, q is 2 and both squares are 8 x 8, the back one at the upper right.
        CRect back(sq.left + q, sq.top, sq.right, sq.bottom - q);
        CRect front(sq.left, sq.top + q, sq.right - q, sq.bottom);
        back.DeflateRect(d, d);
        front.DeflateRect(d, d);
        Win10Outline(pDC, back, clr);
        Win10Outline(pDC, front, clr);
        break;
      }
      // The close cross, also drawn for an id not listed above.
      default:
        Win10Line(pDC, sq.left, sq.top + d, sq.right, sq.bottom + d, clr);
        // It starts at right - 1, the last column inside the square, and aims at left - 1 so that
        // column left is still drawn.
        Win10Line(pDC, sq.right - 1, sq.top + d, sq.left - 1, sq.bottom + d, clr);
        break;
    }
  }
}

}  // namespace

void CZELFrameThemeWin10::SetHighContrastSource(PFNQUERY pfn) {
  g_pfnHighContrast = pfn ? pfn : SystemHighContrast;
}
void CZELFrameThemeWin10::SetGlyphFontSource(PFNQUERY pfn) {
  g_pfnGlyphFont = pfn ? pfn : SystemGlyphFont;
}

CZELFrameThemeWin10::CZELFrameThemeWin10(CXTPPaintManager* pPaintManager)
    : CXTPFrameThemeOffice2013(pPaintManager) {
  m_bCaptionCenterAligned = FALSE;
  m_rcIconMargin = CRect(8, 0, 4, 0);
}

void CZELFrameThemeWin10::RefreshMetrics() {
  // Names the ModernUI version directly, which passes over an Office 2013 override; the values
  // below come after it so that they win.
  CXTPFrameThemeModernUI::RefreshMetrics();
  m_nFrameCaptionHeight = 30;
  m_clrFrameBorderActive.SetCustomValue(RGB(112, 112, 112));
  m_clrFrameBorderInactive.SetCustomValue(RGB(170, 170, 170));
  m_clrFrameCaptionTextInactive = RGB(170, 170, 170);
  m_clrFrameCaptionTextActive = RGB(0, 0, 0);
  m_clrFrameCaptionTextActiveTitle = RGB(0, 0, 0);
}

CSize CZELFrameThemeWin10::GetCaptionButtonSize(UINT) { return CSize(46, GetCaptionHeight() - 2); }

void CZELFrameThemeWin10::DrawCaptionButton(CDC* pDC, CRect rc, int nId, BOOL bSelected,
                                           BOOL bPressed, BOOL bActive) {
  const BOOL bHighContrast = g_pfnHighContrast();
  // The 2 added makes up for the 2 GetCaptionButtonSize takes off, so the glyph is a third of the
  // caption: (28 + 2) / 3 = 10, or 12 in high contrast.
  const int g = (rc.Height() + 2) / 3 + (bHighContrast ? 2 : 0);
  const BOOL bClose = nId == SC_CLOSE;
  COLORREF clrBack = RGB(255, 255, 255);
  COLORREF clrGlyph = bActive ? m_clrFrameCaptionTextActive : m_clrFrameCaptionTextInactive;
  // Pressed wins over selected, and either one ignores bActive for the glyph's colour.
  if (bPressed) {
    clrBack = bClose ? RGB(241, 112, 142) : RGB(204, 204, 204);
    clrGlyph = bClose ? RGB(255, 255, 255) : m_clrFrameCaptionTextActive;
  } else if (bSelected) {
    clrBack = bClose ? RGB(232, 17, 35) : RGB(229, 229, 229);
    clrGlyph = bClose ? RGB(255, 255, 255) : m_clrFrameCaptionTextActive;
  }
  pDC->FillSolidRect(rc, clrBack);

  // GDI makes a substitute for any face: only an installed font is used.
  if (!g_pfnGlyphFont()) {
    DrawLineGlyph(pDC, rc, nId, g, bHighContrast, clrGlyph);
    return;
  }
  LOGFONTW lf = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
  lstrcpynW(lf.lfFaceName, kWin10GlyphFace, LF_FACESIZE);
  // A negative height asks for the character height rather than the cell height.
  lf.lfHeight = -g;
  CFont font;
  if (!font.CreateFontIndirect(&lf)) {
    DrawLineGlyph(pDC, rc, nId, g, bHighContrast, clrGlyph);
    return;
  }
  WCHAR ch;
  switch (nId) {
    case SC_MINIMIZE: ch = bHighContrast ? 0xEF2D : 0xE921; break;
    case SC_MAXIMIZE: ch = bHighContrast ? 0xEF2E : 0xE922; break;
    case SC_RESTORE: ch = bHighContrast ? 0xEF2F : 0xE923; break;
    default: ch = bHighContrast ? 0xEF2C : 0xE8BB; break;
  }
  CFont* pOld = pDC->SelectObject(&font);
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF clrOld = pDC->SetTextColor(clrGlyph);
  pDC->DrawText(CString(ch), rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  pDC->SetTextColor(clrOld);
  pDC->SetBkMode(nOldMode);
  pDC->SelectObject(pOld);
}
