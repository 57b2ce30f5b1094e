#include "xtp/tabmanager/XTPTabColorSetOffice2003.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"

namespace {

// One column of the Luna palettes.
struct Office2003Palette {
  COLORREF clrBorder, clrShadow, clrDarkShadow, clrHeaderFrom, clrHeaderTo, clrNormal, clrHighlighted,
      clrNavigateBorder;
};

const Office2003Palette kOffice2003Blue = {RGB(59, 97, 156),   RGB(117, 166, 241), RGB(0, 53, 154),
                                           RGB(196, 218, 250), RGB(252, 253, 254), RGB(162, 192, 246),
                                           RGB(255, 240, 201), RGB(0, 0, 128)};
const Office2003Palette kOffice2003Olive = {RGB(96, 128, 88),   RGB(176, 194, 140), RGB(96, 119, 107),
                                            RGB(242, 241, 228), RGB(252, 254, 254), RGB(208, 222, 170),
                                            RGB(255, 240, 199), RGB(63, 93, 56)};
const Office2003Palette kOffice2003Silver = {RGB(124, 124, 148), RGB(186, 185, 206), RGB(118, 116, 146),
                                             RGB(243, 243, 247), RGB(252, 254, 254), RGB(217, 217, 230),
                                             RGB(255, 238, 194), RGB(75, 75, 111)};

}  // namespace

BOOL CXTPTabColorSetOffice2003::IsLunaColorsAllowed() const {
  return !m_pPaintManager->m_bDisableLunaColors && !XTPColorManager()->m_bDisableLunaColors;
}

void CXTPTabColorSetOffice2003::RefreshMetrics() {
  CXTPTabColorSetDefault::RefreshMetrics();
  COLORREF clrFace = GetXtremeColor(COLOR_3DFACE);
  m_clrHeaderFace.SetStandardValue(
      clrFace, CXTPColorManager::MixColors(clrFace, GetXtremeColor(COLOR_WINDOW), 205));
  m_clrButtonHighlighted.SetStandardValue(GetXtremeColor(XPCOLOR_HIGHLIGHT_CHECKED));
  m_clrButtonPressed.SetStandardValue(GetXtremeColor(XPCOLOR_HIGHLIGHT_PUSHED));
  m_clrHighlightText.SetStandardValue(GetXtremeColor(COLOR_BTNTEXT));
  m_bLunaTheme = FALSE;
  if (!IsLunaColorsAllowed()) return;

  if (!ApplyLunaPalette(XTPColorManager()->GetCurrentTheme()))
    m_clrButtonSelected.SetStandardValue(GetXtremeColor(XPCOLOR_HIGHLIGHT_CHECKED));
}

BOOL CXTPTabColorSetOffice2003::ApplyLunaPalette(int nTheme) {
  const Office2003Palette* pPalette = nullptr;
  switch (nTheme) {
    case xtpSystemThemeBlue:
    case xtpSystemThemeRoyale:
    case xtpSystemThemeAero:
      pPalette = &kOffice2003Blue;
      break;
    case xtpSystemThemeOlive:
      pPalette = &kOffice2003Olive;
      break;
    case xtpSystemThemeSilver:
      pPalette = &kOffice2003Silver;
      break;
    default:
      return FALSE;
  }
  const Office2003Palette& p = *pPalette;
  m_clrFrameBorder.SetStandardValue(p.clrBorder);
  m_csPropertyPage2003BorderSelected.SetStandardValue(p.clrBorder);
  m_csPropertyPage3DShadow.SetStandardValue(p.clrShadow);
  m_csPropertyPage2003BorderLeftLight.SetStandardValue(p.clrShadow);
  m_csPropertyPage3DDarkShadow.SetStandardValue(p.clrDarkShadow);
  m_csPropertyPage2003Border.SetStandardValue(p.clrDarkShadow);
  m_csPropertyPage2003BorderTopLight.SetStandardValue(RGB(255, 255, 255));
  m_clrHeaderFace.SetStandardValue(p.clrHeaderFrom, p.clrHeaderTo);
  m_clrButtonNormal.SetStandardValue(p.clrNormal);
  m_clrButtonSelected.SetStandardValue(RGB(255, 194, 115));
  m_clrButtonHighlighted.SetStandardValue(p.clrHighlighted);
  m_clrNavigateButtonBorder.SetStandardValue(p.clrNavigateBorder);
  m_clrButtonPressed.SetStandardValue(RGB(254, 142, 75));
  m_bLunaTheme = TRUE;
  return TRUE;
}

COLORREF CXTPTabColorSetOffice2003::FillTabFace(CDC* pDC, CRect rc, CXTPTabManagerItem* pItem) {
  COLORREF clr = GetTabFaceColor(pItem);
  // A hot tab shows hot even when it is the selected one.
  if (pItem->IsPressed())
    clr = m_clrButtonPressed;
  else if (pItem->IsHighlighted())
    clr = m_clrButtonHighlighted;
  FillTabGradient(pDC, rc, CXTPColorManager::MixColors(clr, RGB(255, 255, 255), 300), clr,
                  pItem->GetTabManager()->GetPosition());
  return clr;
}

void CXTPTabColorSetOffice2003::FillNavigateButton(CDC* pDC, CXTPTabManagerNavigateButton* pButton,
                                                   CRect& rc) {
  COLORREF clrText = GetXtremeColor(COLOR_BTNTEXT);
  BOOL bHot = pButton->IsHighlighted(), bPressed = pButton->IsPressed();
  if (pButton->IsEnabled() && (bHot || bPressed)) {
    COLORREF clrFrame;
    if (m_bLunaTheme) {
      if (bHot && bPressed)
        XTPDrawHelpers()->GradientFill(pDC, rc, RGB(254, 142, 75), RGB(255, 207, 139), FALSE);
      else
        XTPDrawHelpers()->GradientFill(pDC, rc, RGB(255, 242, 200), RGB(255, 212, 151), FALSE);
      clrFrame = m_clrNavigateButtonBorder;
    } else if (bHot && bPressed) {
      pDC->FillSolidRect(rc, GetXtremeColor(XPCOLOR_HIGHLIGHT_PUSHED));
      clrFrame = GetXtremeColor(XPCOLOR_HIGHLIGHT_PUSHED_BORDER);
      clrText = GetXtremeColor(XPCOLOR_PUSHED_TEXT);
    } else {
      pDC->FillSolidRect(rc, GetXtremeColor(XPCOLOR_HIGHLIGHT));
      clrFrame = GetXtremeColor(XPCOLOR_HIGHLIGHT_BORDER);
      clrText = GetXtremeColor(XPCOLOR_HIGHLIGHT_TEXT);
    }
    pDC->Draw3dRect(rc, clrFrame, clrFrame);
  }
  pDC->SetTextColor(clrText);
}
