#include "xtp/tabmanager/XTPTabThemePropertyPage2003.h"

#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"

CAppearanceSetPropertyPage2003::CAppearanceSetPropertyPage2003() {
  m_rcHeaderMargin.SetRect(2, 3, 6, 0);
}

CRect CAppearanceSetPropertyPage2003::GetHeaderMargin() {
  // The first tab's slant reaches back by a row's height.
  CRect rc = m_rcHeaderMargin;
  rc.left += m_nRowHeight;
  return rc;
}

CRect CAppearanceSetPropertyPage2003::GetButtonDrawRect(const CXTPTabManagerItem* pItem) {
  CRect rc = pItem->m_rcItem;
  int nPosition = pItem->GetTabManager()->GetPosition();
  if (nPosition == xtpTabPositionTop || nPosition == xtpTabPositionBottom)
    return CRect(rc.left - rc.Height(), rc.top, rc.right + 2, rc.bottom);
  return CRect(rc.left, rc.top - rc.Width(), rc.right, rc.bottom + 2);
}

CRect CAppearanceSetPropertyPage2003::FillClient(CDC* pDC, CRect rcControl,
                                                 CXTPTabManager* pTabManager) {
  CXTPTabPaintManagerColorSet* pColorSet = GetColorSet();
  CRect rcHeader = GetHeaderRect(rcControl, pTabManager);
  pColorSet->FillHeader(pDC, rcHeader, pTabManager);
  CRect rc = GetClientRect(rcControl, pTabManager);
  COLORREF clrOutline = pColorSet->m_csPropertyPage2003BorderSelected;
  int nFrame = m_pPaintManager->m_nClientFrame;
  if (nFrame == 0) {
    pColorSet->FillClientFace(pDC, rc, pTabManager);
    if (clrOutline != XTP_COLOR_UNSET) pDC->Draw3dRect(rc, clrOutline, clrOutline);
  } else if (nFrame == 1) {
    DrawClientSideLine(pDC, rc, pTabManager->GetPosition(), clrOutline, clrOutline);
  }
  return rcHeader;
}

void CAppearanceSetPropertyPage2003::DrawSingleButton(CDC* pDC, CXTPTabManagerItem* pItem) {
  CXTPTabPaintManagerColorSet* pColorSet = GetColorSet();
  BOOL bSelected = pItem->IsSelected();
  COLORREF clrOutline = bSelected ? pColorSet->m_csPropertyPage2003BorderSelected
                                  : pColorSet->m_csPropertyPage2003Border;
  COLORREF clrFar = bSelected ? RGB(255, 255, 255) : pColorSet->m_csPropertyPage2003BorderLeftLight;
  COLORREF clrTop = bSelected ? RGB(255, 255, 255) : pColorSet->m_csPropertyPage2003BorderTopLight;

  // The tab's outline for its strip side: face, outline, far and near
  // light lines, and the seam a selected tab paints over the client edge.
  struct PropertyPage2003TabShape {
    POINT face[4], outline[7], farLine[3], topLine[4];
    struct {
      int x, y, cx, cy;
    } seam;
  } shape;
  const CRect rc = pItem->m_rcItem;
  const int L = rc.left, T = rc.top, R = rc.right, B = rc.bottom, W = rc.Width(), H = rc.Height();
  switch (pItem->GetTabManager()->GetPosition()) {
    case xtpTabPositionLeft:
      shape = {{{R - 1, B - 1}, {L + 2, B - 1}, {L + 2, T + 4}, {R - 1, T + 7 - W}},
               {{R - 2, B},
                {L + 2, B},
                {L, B - 2},
                {L, T + 7},
                {L + 2, T + 2},
                {R - 2, T + 6 - W},
                {R - 2, T + 4 - W}},
               {{R - 2, B - 1}, {L + 2, B - 1}, {L, B - 3}},
               {{L + 1, B - 3}, {L + 1, T + 6}, {L + 4, T + 1}, {R - 1, T + 6 - W}},
               {R - 1, T + 5 - W, 1, W + H - 4}};
      break;
    case xtpTabPositionBottom:
      shape = {{{R - 1, T}, {R - 1, B - 1}, {L + 4, B - 1}, {L + 7 - H, T + 1}},
               {{R, T + 1},
                {R, B - 2},
                {R - 2, B},
                {L + 7, B},
                {L + 2, B - 2},
                {L + 5 - H, T + 1},
                {L + 3 - H, T + 1}},
               {{R - 1, T + 1}, {R - 1, B - 2}, {R - 3, B}},
               {{R - 3, B - 1}, {L + 6, B - 1}, {L + 1, B - 4}, {L + 5 - H, T}},
               {L + 4 - H, T, W + H - 3, 1}};
      break;
    case xtpTabPositionRight:
      shape = {{{L + 1, B - 1}, {R - 1, B - 1}, {R - 1, T + 4}, {L + 1, T + 6 - W}},
               {{L + 1, B},
                {R - 2, B},
                {R, B - 2},
                {R, T + 7},
                {R - 2, T + 2},
                {L + 1, T + 5 - W},
                {L + 1, T + 3 - W}},
               {{L + 1, B - 1}, {R - 2, B - 1}, {R, B - 3}},
               {{R - 1, B - 3}, {R - 1, T + 6}, {R - 4, T + 1}, {L, T + 5 - W}},
               {L, T + 4 - W, 1, W + H - 3}};
      break;
    default:
      shape = {{{R - 1, B - 1}, {R - 1, T + 2}, {L + 4, T + 2}, {L + 8 - H, B - 2}},
               {{R, B - 2},
                {R, T + 2},
                {R - 2, T},
                {L + 7, T},
                {L + 2, T + 2},
                {L + 6 - H, B - 2},
                {L + 4 - H, B - 2}},
               {{R - 1, B - 2}, {R - 1, T + 2}, {R - 3, T}},
               {{R - 3, T + 1}, {L + 6, T + 1}, {L + 1, T + 4}, {L + 6 - H, B - 1}},
               {L + 5 - H, B - 1, W + H - 4, 1}};
      break;
  }
  COLORREF clrFace = FillTabPolygon(pDC, pItem, shape.face, 4);
  DrawOutline(pDC, clrOutline, shape.outline, 7);
  DrawOutline(pDC, clrFar, shape.farLine, 3);
  DrawOutline(pDC, clrTop, shape.topLine, 4);
  if (bSelected && clrFace != XTP_COLOR_UNSET)
    pDC->FillSolidRect(shape.seam.x, shape.seam.y, shape.seam.cx, shape.seam.cy, clrFace);
  m_pPaintManager->DrawSingleButtonIconAndText(pDC, pItem, pItem->m_rcItem, TRUE);
}
