/*
 * Paints a gallery's background, border and scroll strip from theme data. RefreshMetrics reads the
 * colours from the INI of the image set that GetImages picks, and DrawScrollButtons takes its
 * pictures from the same set, with GetScrollPartState choosing the state cell. The colours are
 * read only from a loaded set, so RefreshMetrics has to run again once the images are there.
 */
#include "xtp/themes/XTPControlGalleryResourceTheme.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControlGallery.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/themes/XTPResourceTheme.h"

namespace {

constexpr COLORREF kGalleryLightLine = RGB(197, 197, 197);
constexpr int kGalleryStripWidth = 15;
constexpr COLORREF kGalleryMagenta = RGB(255, 0, 255);

// Both the type and the position must be popup; a gallery without a parent bar counts as outside a
// popup.
BOOL GalleryInPopupBar(CXTPControlGallery* pGallery) {
  CXTPCommandBar* pBar = pGallery->GetParent();
  return pBar && pBar->GetType() == xtpBarTypePopup && pBar->GetPosition() == xtpBarPopup;
}

}  // namespace

// The cast also gives null for a null paint manager, so that case falls back to the process-wide
// set too.
CXTPResourceImages* CXTPControlGalleryResourceTheme::GetImages() const {
  auto* pTheme = dynamic_cast<CXTPResourceTheme*>(m_pPaintManager);
  return pTheme && pTheme->m_pImages ? pTheme->m_pImages : XTPResourceImages();
}

void CXTPControlGalleryResourceTheme::RefreshMetrics() {
  CXTPControlGalleryPaintManager::RefreshMetrics();
  CXTPResourceImages* pImages = GetImages();
  // Without images the values set by the base call stay in force.
  if (!pImages->IsLoaded()) return;
  m_cyPopupUp = 21;
  m_clrSelected = pImages->GetIniColor(L"Toolbar", L"ControlGallerySelected", COLORREF(-1));
  m_clrNormal = pImages->GetIniColor(L"Toolbar", L"ControlGalleryNormal", COLORREF(-1));
  m_clrBorder = pImages->GetIniColor(L"Toolbar", L"ControlGalleryBorder", COLORREF(-1));
}

void CXTPControlGalleryResourceTheme::DrawLabel(CDC* pDC, CXTPControlGalleryItem* pLabel, CRect rc) {
  CXTPControlGalleryPaintManager::DrawLabel(pDC, pLabel, rc);
  pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, kGalleryLightLine);
}

// A transparent gallery skips only the fill; border and separator are still drawn. In a popup the
// menu colour is used whatever the selection; elsewhere the selected colour needs the gallery both
// selected and enabled.
void CXTPControlGalleryResourceTheme::FillControl(CDC* pDC, CRect rc, CXTPControlGallery* pGallery) {
  if (!pGallery) return;
  const BOOL bPopup = GalleryInPopupBar(pGallery);
  if (!pGallery->IsTransparent()) {
    const COLORREF clr = bPopup ? (m_pPaintManager ? m_pPaintManager->GetColor(XPCOLOR_MENUBAR_FACE)
                                                   : GetXtremeColor(XPCOLOR_MENUBAR_FACE))
                         : pGallery->GetSelected() && pGallery->GetEnabled() ? m_clrSelected
                                                                             : m_clrNormal;
    pDC->FillSolidRect(rc, clr);
  }
  if (pGallery->m_bShowBorders) pDC->Draw3dRect(rc, m_clrBorder, m_clrBorder);
  if (bPopup && !pGallery->m_bShowBorders && pGallery->HasBottomSeparator())
    pDC->FillSolidRect(rc.left, rc.bottom - 2, rc.Width(), 1, kGalleryLightLine);
}

// GetHotPart serves hovering and pressing alike; m_pSBTrack tells them apart. While the down part
// is pressed, down gives 3 and an enabled up part 1, but a disabled up part still gives 4 because
// that test comes first.
int CXTPControlGalleryResourceTheme::GetScrollPartState(CXTPControlGallery* pGallery, int nPart) {
  if (!pGallery->GetEnabled() ||
      (nPart != XTP_HTSCROLLPOPUP && !pGallery->IsScrollButtonEnabled(nPart)))
    return 4;
  const int nActive = pGallery->GetHotPart();
  const BOOL bTracking = pGallery->m_pSBTrack != nullptr;
  if (nActive == nPart) return bTracking ? 3 : 2;
  if (nActive > 0) return 1;
  // A gallery selected from the keyboard with no item shows "more" hot.
  const int nSelected = pGallery->GetSelected();
  if (nPart == XTP_HTSCROLLPOPUP && (nSelected == 2 || nSelected == 3) &&
      pGallery->GetSelectedItem() == -1)
    return 2;
  return 0;
}

void CXTPControlGalleryResourceTheme::DrawScrollButtons(CDC* pDC, CXTPControlGallery* pGallery) {
  if (!pGallery) return;
  CXTPResourceImages* pImages = GetImages();
  if (!pImages->IsLoaded() || !pImages->GetImage(L"CONTROLGALLERYUP")) return;
  // The strip is the rightmost 15 pixels. With rc.top = 0 and m_cyPopupUp = 21, up covers rows 0
  // to 20, down the next m_cyPopupDown rows, and the popup part whatever is left.
  const CRect rc = pGallery->GetRect();
  const int x = rc.right - kGalleryStripWidth;
  const int yDown = rc.top + m_cyPopupUp, yMore = yDown + m_cyPopupDown;
  const struct {
    int nPart;
    LPCWSTR lpszImage;
    CRect rc;
  } parts[] = {
      {XTP_HTSCROLLUP, L"CONTROLGALLERYUP", CRect(x, rc.top, rc.right, yDown)},
      {XTP_HTSCROLLDOWN, L"CONTROLGALLERYDOWN", CRect(x, yDown, rc.right, yMore)},
      {XTP_HTSCROLLPOPUP, L"CONTROLGALLERYPOPUP", CRect(x, yMore, rc.right, rc.bottom)},
  };
  for (const auto& p : parts) {
    CXTPResourceImage* pImage = pImages->GetImage(p.lpszImage);
    // A missing down or popup picture drops just that part.
    if (!pImage) continue;
    pImage->DrawImageTransparent(pDC, p.rc, CRect(3, 3, 3, 3), kGalleryMagenta,
                                 pImage->GetSource(GetScrollPartState(pGallery, p.nPart), 5));
  }
}
