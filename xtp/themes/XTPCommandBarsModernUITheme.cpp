/*
 * Gives the flat themes one markup context of their own and lays their icon flags and INI
 * status-bar colours over the Office XP metrics, which RefreshMetrics therefore has to load first.
 */
#include "xtp/themes/XTPCommandBarsModernUITheme.h"

#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPShadowManager.h"
#include "xtp/markup/XTPMarkupContext.h"

IMPLEMENT_DYNAMIC(CXTPCommandBarsModernUITheme, CXTPCommandBarsOfficeXPTheme)

CXTPCommandBarsModernUITheme::CXTPCommandBarsModernUITheme()
    : m_pImages(XTPResourceImages()), m_pMarkupContext(new CXTPMarkupContext()) {
  // The themes' parts draw with GDI.
  m_pMarkupContext->m_bEnableGdiPlus = FALSE;
}

CXTPCommandBarsModernUITheme::~CXTPCommandBarsModernUITheme() {
  // Gives back only the reference made in the constructor, so a holder with its own reference can
  // outlive the theme.
  if (m_pMarkupContext) m_pMarkupContext->Release();
}

void CXTPCommandBarsModernUITheme::RefreshMetrics() {
  CXTPCommandBarsOfficeXPTheme::RefreshMetrics();
  // Popup shadows follow the system's drop-shadow setting.
  if (m_pShadowManager) m_pShadowManager->SetShadowOptions(0);
  m_bEnableFadedIcons = FALSE;
  m_bUseDisabledIcons = TRUE;
  m_bEnableIconsShadow = FALSE;
  m_bGenerateDisabledIcons = FALSE;

  const COLORREF clrBack = m_pImages->GetIniColor(L"StatusBar", L"BackgroundColor", XTP_COLOR_UNSET);
  const COLORREF clrText = m_pImages->GetIniColor(L"StatusBar", L"TextColor", XTP_COLOR_UNSET);
  m_clrStatusBackground = clrBack;
  m_clrStatusPaneText = clrText;
  m_clrStatusText = clrText;
  // Grey status text gets the background colour, so it does not show against the bar.
  m_clrStatusGrayText = clrBack;
  m_rcMargin.SetRectEmpty();
}
