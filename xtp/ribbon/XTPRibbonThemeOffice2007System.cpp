/*
 * Gives the ribbon its system-colour look: the constructor loads the archive's parts into the
 * markup context and sets the font, and RefreshMetrics sets three icon flags again after each base
 * refresh. The caption height and the band behind the quick access controls both depend on that
 * toolbar being shown above the ribbon.
 */
#include "xtp/ribbon/XTPRibbonThemeOffice2007System.h"

#include "mfc/win/Module.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/themes/XTPStyleArchive.h"

CXTPRibbonThemeOffice2007System::CXTPRibbonThemeOffice2007System(CXTPPaintManager* pPaintManager)
    : CXTPRibbonMarkupTheme(pPaintManager) {
  CXTPStyleArchive archive;
  if (archive.Open(AfxGetResourceHandle(), L"XTP_IDR_OFFICE2007SYSTEM_STYLE"))
    LoadParts(archive.GetHandle(), m_pMarkupContext);
  const OSVERSIONINFOW& os = XTPOsVersionRecord();
  if (pPaintManager && os.dwPlatformId == VER_PLATFORM_WIN32_NT && os.dwMajorVersion >= 6) {
    pPaintManager->m_bUseOfficeFont = TRUE;
    pPaintManager->m_strOfficeFont = L"Segoe UI";
    pPaintManager->m_nFontHeight = 12;
    // The font fields were just changed, so the metrics are computed again from them.
    pPaintManager->RefreshMetrics();
  }
}

void CXTPRibbonThemeOffice2007System::RefreshMetrics() {
  CXTPRibbonMarkupTheme::RefreshMetrics();
  if (!m_pPaintManager) return;
  m_pPaintManager->m_bEnableFadedIcons = FALSE;
  m_pPaintManager->m_bUseDisabledIcons = TRUE;
  m_pPaintManager->m_bEnableIconsShadow = FALSE;
}

int CXTPRibbonThemeOffice2007System::GetCaptionHeight(const CXTPRibbonBar* pRibbonBar) {
  const int nCaption = m_pSystemMetrics[1];
  const BOOL bAbove =
      pRibbonBar && pRibbonBar->m_bShowQuickAccess && !pRibbonBar->IsQuickAccessBelow();
  return bAbove ? nCaption : nCaption - 4;
}

void CXTPRibbonThemeOffice2007System::DrawCaptionDecoration(CDC* pDC, CXTPRibbonBar* pRibbonBar) {
  if (!pRibbonBar || !pRibbonBar->m_bShowQuickAccess || pRibbonBar->IsQuickAccessBelow()) return;
  CXTPRibbonQuickAccessControls* pQuickAccess = pRibbonBar->GetQuickAccessControls();
  if (!pQuickAccess || pQuickAccess->GetVisibleCount() < 1) return;
  const CRect q = pRibbonBar->m_rcQuickAccess;
  int o = -m_pSystemMetrics[0];
  if (pRibbonBar->IsFrameDwmComposited())
    if (CXTPCommandBarsFrameHook* pHook = pRibbonBar->GetFrameHook()) o += pHook->CalcFrameBorder().top;
  // Half of o moves the top edge alone, so the band's height changes with it.
  const CRect r(q.left - 15, q.top + o / 2, q.right, q.bottom);
  const int w = r.Width(), h = r.Height();
  CString strMarkup;
  // With w = 100 and h = 22 the left curve ends at (15, 22), the bottom line runs to (89, 22), and
  // the right end goes through (100, 11) back to (89, 0), where Z closes the top. The zero-length
  // line between the two right-hand curves keeps the second from mirroring the first one's control
  // point.
  strMarkup.Format(L"<Path Data='M0 0 S %i %i %i %i L %i %i S %i %i %i %i l 0 0 S  %i %i %i %i Z' "
                   L"Stroke='#22FFFFFF' StrokeThickness='2' Fill='#44FFFFFF' ></Path>",
                   h / 2, 0, 3 * (h / 4), h, w - h / 2, h, w, h, w, h / 2, w, 0, w - h / 2, 0);
  RenderMarkupText(pDC, strMarkup, r);
}
