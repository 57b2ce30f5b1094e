/*
 * Builds the fonts for command bars, small captions, icon titles and the status bar from the
 * system's non-client metrics. RefreshFonts reads those metrics through a function pointer that
 * all paint managers share, prepares a LOGFONT and passes it to SetCommandBarsFont, which
 * recreates the horizontal and vertical pairs and derives the text height. That step has to run
 * before the icon fonts are set, because it deletes the bold icon font.
 */
#include <algorithm>

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPOSVersion.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPPaintManager.h"

namespace {

BOOL SystemNonClientMetrics(NONCLIENTMETRICSW* pMetrics) {
  return ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, pMetrics->cbSize, pMetrics, 0);
}

CXTPPaintManager::PFNGETNONCLIENTMETRICS g_pfnNonClientMetrics = SystemNonClientMetrics;

// A font not made yet measures as the default GUI font.
int SpaceHeight(CFont& font) {
  if (font.GetSafeHandle()) return CXTPDrawHelpers::GetBlankHeight(&font);
  return CXTPDrawHelpers::GetBlankHeight(
      CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
}

}  // namespace

// Null puts the system source back, so the pointer can be called without a check.
void CXTPPaintManager::SetNonClientMetricsSource(PFNGETNONCLIENTMETRICS pfn) {
  g_pfnNonClientMetrics = pfn ? pfn : SystemNonClientMetrics;
}

BOOL CXTPPaintManager::ReadNonClientMetrics(NONCLIENTMETRICSW* pMetrics) {
  return g_pfnNonClientMetrics(pMetrics);
}

void CXTPPaintManager::ApplyFontQuality(LOGFONT* pLogFont) const {
  if (m_bClearTypeTextQuality && XTPOSVersion().IsWinXPOrLater()) pLogFont->lfQuality = CLEARTYPE_QUALITY;
}

void CXTPPaintManager::SetFontHeight(int nFontHeight) {
  m_nFontHeight = nFontHeight;
  RefreshMetrics();
}

void CXTPPaintManager::RefreshFonts() {
  NONCLIENTMETRICSW ncm = {};
  // SystemNonClientMetrics forwards cbSize as the size argument, so it must be set before the
  // call.
  ncm.cbSize = 504;  // the whole structure, padded border width included
  static_assert(sizeof(NONCLIENTMETRICSW) >= 504, "the full non-client metrics");
  g_pfnNonClientMetrics(&ncm);
  const BYTE nCharSet = XTPResourceManager()->GetFontCharSet();

  if (m_bUseStandardFont) {
    LOGFONT lf = {};
    // A negative height is a character height: -9 becomes -11, while -12 stays. A positive one is
    // a cell height and passes unchanged.
    lf.lfHeight = ncm.lfMenuFont.lfHeight < 0 ? std::min<LONG>(ncm.lfMenuFont.lfHeight, -11)
                                              : ncm.lfMenuFont.lfHeight;
    lf.lfWeight = ncm.lfMenuFont.lfWeight;
    lf.lfItalic = ncm.lfMenuFont.lfItalic;
    lf.lfQuality = ncm.lfMenuFont.lfQuality;
    lstrcpynW(lf.lfFaceName, ncm.lfMenuFont.lfFaceName, LF_FACESIZE);
    lf.lfCharSet = nCharSet;
    if (m_nFontHeight > 0) {
      // A requested height of 11 or 12 gives a 13-pixel cell.
      const int nHeight = m_nFontHeight >= 13 ? m_nFontHeight : 11;
      // Requests from 1 to 12 count as 11, and 11 * 120 / 96 truncates to 13; a request of 16
      // gives 20.
      lf.lfHeight = nHeight * 120 / 96;
    }
    ApplyFontQuality(&lf);
    SetCommandBarsFont(&lf);
  }

  LOGFONT lfIcon = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lfIcon), &lfIcon, 0);
  lfIcon.lfCharSet = nCharSet;
  ApplyFontQuality(&lfIcon);
  LOGFONT lfSmCaption = ncm.lfSmCaptionFont;
  lfSmCaption.lfCharSet = nCharSet;
  ApplyFontQuality(&lfSmCaption);
  LOGFONT lfStatus = ncm.lfStatusFont;
  lfStatus.lfCharSet = nCharSet;
  ApplyFontQuality(&lfStatus);

  m_fontSmCaption.SetStandardFont(&lfSmCaption);
  m_fontIcon.SetStandardFont(&lfIcon);
  LOGFONT lfIconBold = lfIcon;
  lfIconBold.lfWeight = FW_BOLD;
  m_fontIconBold.SetStandardFont(&lfIconBold);
  m_fontStatus.SetStandardFont(&lfStatus);
}

// The caller's LOGFONT is used as working storage: on return it holds the bold vertical variant,
// not what was passed in. A null pointer only sets the flag and leaves the fonts alone.
void CXTPPaintManager::SetCommandBarsFont(LOGFONT* pLogFont, BOOL) {
  m_bUseStandardFont = TRUE;
  if (!pLogFont) return;

  ApplyFontQuality(pLogFont);
  m_fontRegular.DeleteObject();
  m_fontRegularBold.DeleteObject();
  m_fontVert.DeleteObject();
  m_fontVertBold.DeleteObject();
  m_fontIconBold.DeleteObject();  // rebuilt by the next RefreshFonts

  const BOOL bInstalled = CXTPDrawHelpers::FontExists(m_strOfficeFont);
  // Asking for the office face by name switches the office flag on; with the flag on and the face
  // installed, it replaces whatever face was requested.
  if (lstrcmpiW(pLogFont->lfFaceName, m_strOfficeFont) == 0) m_bUseOfficeFont = TRUE;
  if (m_bUseOfficeFont && bInstalled) lstrcpynW(pLogFont->lfFaceName, m_strOfficeFont, LF_FACESIZE);

  const LONG nWeight = pLogFont->lfWeight;
  m_fontRegular.CreateFontIndirect(pLogFont);
  pLogFont->lfWeight = FW_BOLD;
  m_fontRegularBold.CreateFontIndirect(pLogFont);

  // Escapement is in tenths of a degree, so 2700 makes the text run from top to bottom.
  pLogFont->lfEscapement = 2700;
  pLogFont->lfOrientation = 900;
  pLogFont->lfWeight = nWeight;
  CString strVertFace = XTPDrawHelpers()->GetDefaultFontFaceName(m_bUseOfficeFont);
  lstrcpynW(pLogFont->lfFaceName, strVertFace, LF_FACESIZE);
  m_fontVert.CreateFontIndirect(pLogFont);
  pLogFont->lfWeight = FW_BOLD;
  m_fontVertBold.CreateFontIndirect(pLogFont);

  m_nTextHeight = SpaceHeight(m_fontRegular) + 6;
}

// A null bar counts as docked at the top; popup and floating bars get the horizontal font too.
CFont* CXTPPaintManager::GetCommandBarFont(CXTPCommandBar* pBar) {
  const XTPBarPosition position = pBar ? pBar->GetPosition() : xtpBarTop;
  const BOOL bVertical = position == xtpBarLeft || position == xtpBarRight;
  return bVertical ? &m_fontVert : &m_fontRegular;
}
