/*
 * Paints the page and its items as solid fills with white captions. FillBackground has to run
 * before DrawControl, which writes captions without setting the transparent mode itself.
 */
#include "xtp/backstage/XTPRibbonBackstageViewThemeOffice2013.h"

#include "mfc/win/Dc.h"
#include "xtp/backstage/XTPRibbonBackstageView.h"

void CXTPRibbonBackstageViewThemeOffice2013::FillBackground(CDC* pDC,
                                                            CXTPRibbonBackstageView* pView) {
  CRect rc;
  pView->GetClientRect(&rc);
  pDC->FillSolidRect(rc, kBackground);
  // Opaque, the white captions would sit in boxes of the DC's white
  // background colour and not show.
  pDC->SetBkMode(TRANSPARENT);
}

void CXTPRibbonBackstageViewThemeOffice2013::DrawControl(CDC* pDC, CXTPRibbonBackstageView* pView,
                                                         CXTPControl* pControl) {
  if (!pControl || !pControl->IsVisible(0)) return;
  const CRect rc = pControl->GetRect();
  COLORREF clrFill = kBackground;
  // The highlight is tested first, so an item that is both hot and active gets kHot. Focus and the
  // enabled state do not affect the fill.
  if (pControl == pView->GetHighlightedControl())
    clrFill = kHot;
  else if (pControl == pView->GetActiveControl())
    clrFill = kActive;
  pDC->FillSolidRect(rc, clrFill);

  // With the default indent of 15 and inset of 0, an item whose left edge is 6 starts its caption
  // at 21.
  CRect rcText(rc.left + m_nTextIndent + m_nCommandInset, rc.top + 2, rc.right - 2, rc.bottom - 2);
  CFont* pOld = pDC->SelectObject(pView->GetCommandFont());
  pDC->SetTextColor(RGB(255, 255, 255));
  pDC->DrawText(pControl->GetCaption(), rcText, DT_VCENTER | DT_SINGLELINE | DT_HIDEPREFIX);
  pDC->SelectObject(pOld);
}
