#include "xtp/tabmanager/XTPTabColorSetVisualStudio2005.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/tabmanager/XTPTabManager.h"

void CColorSetVisualStudio2005::RefreshMetrics() {
  m_bGradientButton = FALSE;
  // With Luna colours the Office 2003 colours replace all of its own.
  if (IsLunaColorsAllowed()) {
    CXTPTabColorSetOffice2003::RefreshMetrics();
    return;
  }
  CXTPTabPaintManagerColorSet::RefreshMetrics();
  m_clrButtonSelected.SetStandardValue(GetXtremeColor(COLOR_WINDOW));
  m_clrSelectedText.SetStandardValue(GetXtremeColor(COLOR_WINDOWTEXT));
  m_clrButtonHighlighted.SetStandardValue(GetXtremeColor(XPCOLOR_HIGHLIGHT_CHECKED));
  m_clrButtonPressed.SetStandardValue(GetXtremeColor(XPCOLOR_HIGHLIGHT_PUSHED));
  m_clrHighlightText.SetStandardValue(GetXtremeColor(COLOR_BTNTEXT));
  m_bLunaTheme = FALSE;
  switch (XTPColorManager()->GetCurrentTheme()) {
    case xtpSystemThemeBlue:
    case xtpSystemThemeOlive:
      m_clrHeaderFace.SetStandardValue(RGB(228, 226, 213), RGB(228, 226, 213));
      m_bGradientButton = TRUE;
      break;
    case xtpSystemThemeSilver:
      m_clrButtonNormal.SetStandardValue(RGB(245, 245, 248));
      m_clrHeaderFace.SetStandardValue(RGB(238, 238, 238), RGB(238, 238, 238));
      m_bGradientButton = TRUE;
      break;
    default:
      break;
  }
  m_clrFrameBorder.SetStandardValue(GetXtremeColor(XPCOLOR_STATICFRAME));
  m_csPropertyPage2003BorderSelected.SetStandardValue(GetXtremeColor(XPCOLOR_STATICFRAME));
}

COLORREF CColorSetVisualStudio2005::FillTabFace(CDC* pDC, CRect rc, CXTPTabManagerItem* pItem) {
  COLORREF clr = GetTabFaceColor(pItem);
  if (pItem->IsHighlighted()) clr = m_clrButtonHighlighted;
  if (!m_bGradientButton)
    pDC->FillSolidRect(rc, clr);
  else
    FillTabGradient(pDC, rc, CXTPColorManager::MixColors(clr, RGB(255, 255, 255), 300), clr,
                    pItem->GetTabManager()->GetPosition());
  return clr;
}
