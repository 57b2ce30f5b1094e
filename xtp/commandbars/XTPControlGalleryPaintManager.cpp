#include "xtp/commandbars/XTPControlGalleryPaintManager.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPPaintManager.h"

CXTPControlGalleryPaintManager::CXTPControlGalleryPaintManager(CXTPPaintManager* pPaintManager)
    : m_pPaintManager(pPaintManager) {}

void CXTPControlGalleryPaintManager::DrawLabel(CDC*, CXTPControlGalleryItem*, CRect) {}

void CXTPControlGalleryPaintManager::FillControl(CDC*, CRect, CXTPControlGallery*) {}

void CXTPControlGalleryPaintManager::DrawScrollButtons(CDC*, CXTPControlGallery*) {}

void CXTPControlGalleryPaintManager::RefreshMetrics() {
  m_cyPopupUp = 19;
  m_cyPopupDown = 19;
  m_cxPopup = 16;
  m_clrBorder = m_pPaintManager ? m_pPaintManager->GetColor(XPCOLOR_3DSHADOW)
                                : GetXtremeColor(XPCOLOR_3DSHADOW);
}
