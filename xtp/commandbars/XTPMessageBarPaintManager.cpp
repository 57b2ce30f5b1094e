#include "xtp/commandbars/XTPMessageBarPaintManager.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPPaintManager.h"

namespace {

constexpr int kCloseButtonSpace = 18;

}  // namespace

CXTPMessageBar::CMessageBarButton* CXTPMessageBarPaintManager::FindCloseButton(
    const CXTPMessageBar* pBar) {
  if (!pBar) return nullptr;
  for (int i = 0; i < pBar->GetButtonCount(); ++i)
    if (pBar->GetButton(i)->nID == SC_CLOSE) return pBar->GetButton(i);
  return nullptr;
}

CRect CXTPMessageBarPaintManager::GetMessageRect(const CXTPMessageBar* pBar) const {
  const CRect& m = m_pPaintManager->m_rcMargin;
  CRect rc(pBar->m_rcClient.left + m.left, pBar->m_rcClient.top + m.top,
           pBar->m_rcClient.right - m.right, pBar->m_rcClient.bottom - m.bottom);
  if (FindCloseButton(pBar)) rc.right -= kCloseButtonSpace;
  return rc;
}

void CXTPMessageBarPaintManager::FillMessageBar(CDC* pDC, CXTPMessageBar* pBar) {
  pDC->FillSolidRect(pBar->m_rcClient, GetXtremeColor(COLOR_3DFACE));
  CRect rc = GetMessageRect(pBar);
  const COLORREF clrFrame = GetXtremeColor(COLOR_3DSHADOW);
  pDC->Draw3dRect(rc, clrFrame, clrFrame);
  rc.DeflateRect(1, 1);
  pDC->FillSolidRect(rc, GetXtremeColor(COLOR_INFOBK));
}

void CXTPMessageBarPaintManager::DrawMessageBarButton(CDC* pDC,
                                                      CXTPMessageBar::CMessageBarButton* pButton) {
  const BOOL bClose = pButton->nID == SC_CLOSE;
  const CRect& rc = pButton->rcButton;
  if (pButton->bPressed || pButton->bHot) {
    pDC->FillSolidRect(rc, GetXtremeColor(COLOR_3DFACE));
    m_pPaintManager->DrawStateBackground(pDC, rc, pButton->bHot, pButton->bPressed, TRUE, FALSE,
                                         FALSE, 1, 0);
  } else if (!bClose) {
    pDC->FillSolidRect(rc, GetXtremeColor(COLOR_3DFACE));
    const COLORREF clrFrame = GetXtremeColor(COLOR_3DSHADOW);
    pDC->Draw3dRect(rc, clrFrame, clrFrame);
  }
  if (!bClose) return;
  // The X in the pen the DC holds.
  const CPoint c = rc.CenterPoint();
  pDC->MoveTo(c.x - 4, c.y - 3);
  pDC->LineTo(c.x + 3, c.y + 4);
  pDC->MoveTo(c.x - 3, c.y - 3);
  pDC->LineTo(c.x + 4, c.y + 4);
  pDC->MoveTo(c.x - 4, c.y + 3);
  pDC->LineTo(c.x + 3, c.y - 4);
  pDC->MoveTo(c.x - 3, c.y + 3);
  pDC->LineTo(c.x + 4, c.y - 4);
}

CRect CXTPMessageBarPaintManager::GetCloseButtonRect(int nRight, int nTop, int /*nHeight*/) {
  return CRect(nRight - 19, nTop, nRight - 1, nTop + 18);
}
