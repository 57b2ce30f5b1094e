/*
 * Lays out and paints a popup toolbar with the ribbon bar's icon and button sizes and the ribbon
 * painter's background. Painting enters at DrawCommandBar, which fills first and then draws the
 * controls over the fill. Sizes fall back to the plain popup toolbar when no ribbon bar was given,
 * and painting does so when there is no ribbon painter.
 */
#include "xtp/ribbon/XTPRibbonBarMorePopupToolBar.h"

#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"

CXTPRibbonBarMorePopupToolBar::CXTPRibbonBarMorePopupToolBar(CXTPRibbonBar* pRibbonBar)
    : m_pRibbonBar(pRibbonBar) {
  m_rcBorders = CRect(3, 3, 3, 3);
  if (pRibbonBar) SetCommandBars(pRibbonBar->GetCommandBars());
}

CSize CXTPRibbonBarMorePopupToolBar::GetIconSize(BOOL bLarge) const {
  return m_pRibbonBar ? m_pRibbonBar->GetIconSize(bLarge) : CXTPPopupToolBar::GetIconSize(bLarge);
}

CSize CXTPRibbonBarMorePopupToolBar::GetButtonSize() const {
  return m_pRibbonBar ? m_pRibbonBar->GetButtonSize() : CXTPPopupToolBar::GetButtonSize();
}

void CXTPRibbonBarMorePopupToolBar::DrawCommandBar(CDC* pDC, CRect rcClipBox) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CXTPRibbonPaintManager* pRibbon = pPaintManager ? pPaintManager->GetRibbonPaintManager() : nullptr;
  if (!pRibbon) {
    CXTPPopupToolBar::DrawCommandBar(pDC, rcClipBox);
    return;
  }
  FillCommandBar(pDC);
  pDC->SetBkMode(TRANSPARENT);
  CFont* pOld = pDC->SelectObject(pPaintManager->GetCommandBarFont(this));
  for (int i = 0; i < m_pControls->GetCount(); ++i) {
    CXTPControl* pControl = m_pControls->GetAt(i);
    CRect rcIntersect;
    // IntersectRect returns FALSE for an empty overlap, so a control that merely touches the edge
    // of the clip box is not drawn.
    if (pControl->IsVisible() && rcIntersect.IntersectRect(pControl->GetRect(), rcClipBox))
      pControl->Draw(pDC);
  }
  // The old font goes back so that the caller's DC does not keep the bar's font selected.
  if (pOld) pDC->SelectObject(pOld);
}

void CXTPRibbonBarMorePopupToolBar::FillCommandBar(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CXTPRibbonPaintManager* pRibbon = pPaintManager ? pPaintManager->GetRibbonPaintManager() : nullptr;
  if (pRibbon)
    pRibbon->FillMorePopupToolBar(pDC, this);
  else
    CXTPPopupToolBar::FillCommandBar(pDC);
}
