/*
 * Picks and paints the colours of a tab strip. RefreshMetrics loads the system colours into the
 * members, and the fill and text methods combine those members with the item's state in its tab
 * manager to paint on a device context. Tab faces and the client area both take their colour from
 * GetTabFaceColor, so the selected tab and its page match. The face and gradient methods read
 * flags through m_pPaintManager, which has to be set before they run.
 */
#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"

#include <utility>

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"

void CXTPTabPaintManagerColorSet::RefreshMetrics() {
  // Refreshed first so that the GetXtremeColor calls below read current values.
  XTPColorManager()->RefreshColors(FALSE);
  COLORREF clrFace = GetXtremeColor(COLOR_3DFACE);
  // Both ends of the gradient get one colour, which FillHeader treats as a flat header that the
  // parent's background may replace.
  m_clrHeaderFace.SetStandardValue(clrFace, clrFace);
  m_clrFrameBorder.SetStandardValue(GetXtremeColor(COLOR_3DSHADOW));
  m_clrControlFace.SetStandardValue(clrFace);
  m_clrButtonNormal.SetStandardValue(clrFace);
  m_clrButtonSelected.SetStandardValue(clrFace);
  m_clrButtonHighlighted.SetStandardValue(clrFace);
  m_clrButtonPressed.SetStandardValue(clrFace);
  m_clrButtonText.SetStandardValue(GetXtremeColor(COLOR_BTNTEXT));
  m_clrButtonTextInactive.SetStandardValue(GetXtremeColor(COLOR_BTNTEXT));
  m_clrSelectedText.SetStandardValue(GetXtremeColor(COLOR_BTNTEXT));
  // A fixed dark blue, so unlike its neighbours this colour does not follow the system scheme.
  m_clrHighlightText.SetStandardValue(RGB(0, 0, 128));
  m_clrDisabledText.SetStandardValue(GetXtremeColor(COLOR_GRAYTEXT));
  m_csPropertyPage3DLight.SetStandardValue(GetXtremeColor(COLOR_3DHILIGHT));
  m_csPropertyPage3DShadow.SetStandardValue(GetXtremeColor(COLOR_3DSHADOW));
  m_csPropertyPage3DDarkShadow.SetStandardValue(GetXtremeColor(COLOR_3DDKSHADOW));
  m_csPropertyPage2003Border.SetStandardValue(GetXtremeColor(COLOR_3DSHADOW));
  m_csPropertyPage2003BorderSelected.SetStandardValue(GetXtremeColor(COLOR_3DSHADOW));
  m_csPropertyPage2003BorderLeftLight.SetStandardValue(clrFace);
  m_csPropertyPage2003BorderTopLight.SetStandardValue(clrFace);
}

COLORREF CXTPTabPaintManagerColorSet::GetTabFaceColor(CXTPTabManagerItem* pItem) const {
  if (m_pPaintManager->m_bOneNoteColors) return pItem->GetTabManager()->GetItemColor(pItem);
  return GetStateFaceColor(pItem);
}

COLORREF CXTPTabPaintManagerColorSet::GetStateFaceColor(CXTPTabManagerItem* pItem) const {
  CXTPTabManager* pManager = pItem->GetTabManager();
  // The order sets the priority: a tab that is both selected and pressed gets the selected face,
  // and pressed wins over highlighted.
  if (pManager->GetSelectedItem() == pItem) return m_clrButtonSelected;
  if (pManager->GetPressedItem() == pItem) return m_clrButtonPressed;
  if (pManager->GetHighlightedItem() == pItem) return m_clrButtonHighlighted;
  return m_clrButtonNormal;
}

void CXTPTabPaintManagerColorSet::SetItemTextColor(CDC* pDC, CXTPTabManagerItem* pItem) {
  CXTPTabManager* pManager = pItem->GetTabManager();
  COLORREF clr;
  // Disabled wins over everything, then an inactive strip, so the selected tab of an inactive
  // strip also gets the inactive text colour.
  if (!pItem->IsEnabled())
    clr = m_clrDisabledText;
  else if (!pManager->IsActive())
    clr = m_clrButtonTextInactive;
  else if (pManager->GetSelectedItem() == pItem)
    clr = m_clrSelectedText;
  else if (pManager->GetHighlightedItem() == pItem)
    clr = m_clrHighlightText;
  else
    clr = m_clrButtonText;
  pDC->SetTextColor(clr);
}

void CXTPTabPaintManagerColorSet::FillTabGradient(CDC* pDC, CRect rc, COLORREF clrA,
                                                  COLORREF clrB, int nPosition) {
  // For bottom and right strips the outer edge is where the gradient ends, so the swap keeps clrA
  // on the outer side and clrB towards the client area. Inversion swaps once more: a bottom strip
  // with m_bInvertGradient is swapped twice and ends up with clrA first again.
  if (nPosition == xtpTabPositionBottom || nPosition == xtpTabPositionRight) std::swap(clrA, clrB);
  if (m_pPaintManager->m_bInvertGradient) std::swap(clrA, clrB);
  BOOL bHorizontal = nPosition == xtpTabPositionLeft || nPosition == xtpTabPositionRight;
  XTPDrawHelpers()->GradientFill(pDC, rc, clrA, clrB, bHorizontal);
}

void CXTPTabPaintManagerColorSet::FillHeader(CDC* pDC, CRect rc, CXTPTabManager* pTabManager) {
  COLORREF clrFrom = m_clrHeaderFace.clrLight_, clrTo = m_clrHeaderFace.clrDark_;
  // DrawParentBackground stands last because it paints: it runs only for a flat header in the
  // plain 3-D face colour, and the gradient is skipped only when it reports success.
  if (clrFrom == clrTo && clrFrom == GetXtremeColor(COLOR_3DFACE) &&
      pTabManager->DrawParentBackground(pDC, rc))
    return;
  FillTabGradient(pDC, rc, clrFrom, clrTo, pTabManager->GetPosition());
}

void CXTPTabPaintManagerColorSet::FillClientFace(CDC* pDC, CRect rc, CXTPTabManager* pTabManager) {
  CXTPTabManagerItem* pSelected = pTabManager->GetSelectedItem();
  pDC->FillSolidRect(rc, pSelected ? GetTabFaceColor(pSelected) : m_clrButtonSelected.GetColor());
}

COLORREF CXTPTabPaintManagerColorSet::FillTabFace(CDC* pDC, CRect rc, CXTPTabManagerItem* pItem) {
  COLORREF clr = GetTabFaceColor(pItem);
  pDC->FillSolidRect(rc, clr);
  return clr;
}

void CXTPTabPaintManagerColorSet::AdjustHeaderClip(CDC*, CRect, CXTPTabManager*) {}

void CXTPTabColorSetDefault::FillNavigateButton(CDC* pDC, CXTPTabManagerNavigateButton* pButton,
                                                CRect& rc) {
  if (pButton->IsEnabled()) {
    if (pButton->IsPressed()) {
      // Shadow at the top left and highlight at the bottom right look sunken; the highlighted case
      // reverses them to look raised.
      pDC->Draw3dRect(rc, GetXtremeColor(COLOR_3DSHADOW), GetXtremeColor(COLOR_3DHILIGHT));
      // Moves the caller's rectangle after the edge is drawn, so the edge stays put while content
      // drawn later in rc shifts by one pixel.
      rc.OffsetRect(1, 1);
    } else if (pButton->IsHighlighted()) {
      pDC->Draw3dRect(rc, GetXtremeColor(COLOR_3DHILIGHT), GetXtremeColor(COLOR_3DSHADOW));
    }
  }
  pDC->SetTextColor(GetXtremeColor(COLOR_BTNTEXT));
}
