#include "xtp/tabmanager/XTPTabThemeFlat.h"

#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"

namespace {

void FlatFrameRect(CDC* pDC, const CRect& rc, COLORREF clr) {
  if (clr != XTP_COLOR_UNSET) pDC->Draw3dRect(rc, clr, clr);
}

}  // namespace

CXTPTabThemeFlat::CXTPTabThemeFlat() { m_rcHeaderMargin.SetRect(2, 2, 4, 0); }

CRect CXTPTabThemeFlat::FillClient(CDC* pDC, CRect rcControl, CXTPTabManager* pTabManager) {
  CXTPTabPaintManagerColorSet* pColorSet = GetColorSet();
  CRect rcHeader = GetHeaderRect(rcControl, pTabManager);
  pColorSet->FillHeader(pDC, rcHeader, pTabManager);
  CRect rc = GetClientRect(rcControl, pTabManager);
  COLORREF clrBorder = pColorSet->m_clrFrameBorder;
  int nFrame = m_pPaintManager->m_nClientFrame;
  if (nFrame == 0) {
    pColorSet->FillClientFace(pDC, rc, pTabManager);
    FlatFrameRect(pDC, rc, clrBorder);
  } else if (nFrame == 1) {
    pColorSet->FillClientFace(pDC, rc, pTabManager);
    DrawClientSideLine(pDC, rc, pTabManager->GetPosition(), clrBorder, clrBorder);
  }
  return rcHeader;
}

void CXTPTabThemeFlat::DrawSingleButton(CDC* pDC, CXTPTabManagerItem* pItem) {
  int nPosition = pItem->GetTabManager()->GetPosition();
  CRect rc = pItem->m_rcItem;
  CXTPTabPaintManager::InflateRectForPosition(rc, nPosition, CRect(0, 0, 1, 0));
  CXTPTabPaintManagerColorSet* pColorSet = GetColorSet();
  pColorSet->FillTabFace(pDC, rc, pItem);
  if (pItem->IsSelected()) CXTPTabPaintManager::InflateRectForPosition(rc, nPosition, CRect(0, 0, 0, 1));
  FlatFrameRect(pDC, rc, pColorSet->m_clrFrameBorder);
  m_pPaintManager->DrawSingleButtonIconAndText(pDC, pItem, pItem->m_rcItem, TRUE);
}
