#include "xtp/tabmanager/XTPTabColorSetOffice2007.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/tabmanager/XTPTabManagerNavigateButton.h"

namespace {

COLORREF Office2007IniColor(LPCTSTR lpszSection, LPCTSTR lpszKey) {
  return XTPResourceImages()->GetIniColor(lpszSection, lpszKey, XTP_COLOR_UNSET);
}

}  // namespace

void CXTPTabColorSetOffice2007::RefreshMetrics() {
  CXTPTabColorSetOffice2003::RefreshMetrics();
  if (!XTPResourceImages()->IsLoaded()) {
    // Without the theme: the Luna blue, with the kit's pushed colour.
    ApplyLunaPalette(xtpSystemThemeBlue);
    m_clrButtonPressed.SetStandardValue(GetXtremeColor(XPCOLOR_HIGHLIGHT_PUSHED));
  } else {
    m_clrFrameBorder.SetStandardValue(Office2007IniColor(L"TabManager", L"FrameBorder"));
    m_csPropertyPage3DDarkShadow.SetStandardValue(Office2007IniColor(L"TabManager", L"DarkShadow"));
    m_csPropertyPage3DShadow.SetStandardValue(Office2007IniColor(L"TabManager", L"LightShadow"));
    COLORREF clrRibbon = Office2007IniColor(L"Ribbon", L"RibbonFace");
    m_clrHeaderFace.SetStandardValue(clrRibbon, clrRibbon);
    m_clrButtonNormal.SetStandardValue(Office2007IniColor(L"Window", L"ButtonFace"));
    m_clrButtonSelected.SetStandardValue(Office2007IniColor(L"Window", L"HighlightChecked"));
    m_clrButtonHighlighted.SetStandardValue(Office2007IniColor(L"Window", L"HighlightSelected"));
    m_clrNavigateButtonBorder.SetStandardValue(Office2007IniColor(L"Window", L"WindowFrame"));
    COLORREF clrText = Office2007IniColor(L"Ribbon", L"TabNormalText");
    m_clrButtonText.SetStandardValue(clrText);
    m_clrHighlightText.SetStandardValue(clrText);
    m_clrSelectedText.SetStandardValue(Office2007IniColor(L"Ribbon", L"TabSelectedText"));
    m_csPropertyPage2003BorderSelected.SetStandardValue(m_clrFrameBorder.GetColor());
    m_csPropertyPage2003Border.SetStandardValue(m_csPropertyPage3DDarkShadow.GetColor());
    m_csPropertyPage2003BorderLeftLight.SetStandardValue(m_csPropertyPage3DShadow.GetColor());
    m_csPropertyPage2003BorderTopLight.SetStandardValue(RGB(255, 255, 255));
  }
  m_bLunaTheme = TRUE;
  m_clrNavigateButtonText.SetStandardValue(m_clrButtonText.GetColor());
}

void CXTPTabColorSetOffice2007::FillNavigateButton(CDC* pDC, CXTPTabManagerNavigateButton* pButton,
                                                   CRect& rc) {
  CXTPResourceImages* pImages = XTPResourceImages();
  if (!pImages->IsLoaded()) {
    CXTPTabColorSetDefault::FillNavigateButton(pDC, pButton, rc);
    return;
  }
  // A close button inside a tab keeps the tab's text colour.
  if (!pButton->GetItem()) pDC->SetTextColor(m_clrNavigateButtonText);
  if (!pButton->IsEnabled() || !(pButton->IsHighlighted() || pButton->IsPressed())) return;
  CXTPResourceImage* pImage = pImages->GetImage(L"TOOLBARBUTTONS22");
  if (!pImage || !pImage->IsLoaded()) return;
  CRect rcSrc = pImage->GetStateSourceRect(pButton->IsPressed() ? 1 : 0, 4);
  if (rcSrc.Height() < 16) return;
  pImage->DrawImage(pDC, rc, rcSrc, CRect(8, 8, 8, 8));
  pDC->SetTextColor(RGB(0, 0, 0));
}

void CXTPTabColorSetOffice2007Access::RefreshMetrics() {
  CXTPTabColorSetOffice2007::RefreshMetrics();
  if (!XTPResourceImages()->IsLoaded()) return;
  m_clrSelectedText.SetStandardValue(RGB(0, 0, 0));
  m_clrButtonText.SetStandardValue(RGB(0, 0, 0));
  m_clrHighlightText.SetStandardValue(RGB(0, 0, 0));
  m_clrFrameBorder.SetStandardValue(Office2007IniColor(L"TabManager", L"AccessBorder"));
  m_csPropertyPage2003BorderSelected.SetStandardValue(m_clrFrameBorder.GetColor());
  COLORREF clrHeader = Office2007IniColor(L"TabManager", L"AccessHeader");
  m_clrHeaderFace.SetStandardValue(clrHeader, clrHeader);
  m_clrNavigateButtonText.SetStandardValue(Office2007IniColor(L"Ribbon", L"TabNormalText"));
}
