/*
 * Draws a flat white tip with a grey border and an optional title above the text. Measuring and
 * drawing are separate steps, so the offsets in DrawEntry have to agree with the size that
 * CalcTitledToolSize returns.
 */
#include "xtp/common/XTPToolTipStyles.h"

void CXTPToolTipContext::COffice2013ToolTip::DrawBackground(CDC* pDC, TOOLITEM* /*pToolItem*/,
                                                            CRect rc) {
  pDC->FillSolidRect(rc, RGB(255, 255, 255));
  pDC->Draw3dRect(rc, RGB(190, 190, 190), RGB(190, 190, 190));
}

CSize CXTPToolTipContext::COffice2013ToolTip::CalcToolSize(TOOLITEM* pToolItem) {
  // This style draws no icon.
  return CalcTitledToolSize(pToolItem, nullptr);
}

void CXTPToolTipContext::COffice2013ToolTip::DrawEntry(CDC* pDC, TOOLITEM* pToolItem, CRect rc) {
  const CRect& rcMargin = m_pContext->m_rcMargin;
  rc.DeflateRect(rcMargin.left + 3, rcMargin.top + 3, rcMargin.right + 3, rcMargin.bottom + 3);
  const BOOL bRTL = IsToolRTL(pToolItem);
  const UINT nFormat = bRTL ? DT_RTLREADING | DT_RIGHT | DT_NOPREFIX | DT_EXPANDTABS
                            : DT_NOPREFIX | DT_EXPANDTABS;
  const COLORREF clrOld = pDC->SetTextColor(RGB(93, 93, 93));
  if (!m_strTitle.IsEmpty()) {
    CFont* pOldFont = pDC->SelectObject(m_pContext->GetTitleFont());
    const CSize szTitle = pDC->GetTextExtent(m_strTitle);
    const int nOldTop = rc.top;
    // A title 16 pixels high moves the text down by 28, while the title itself starts 2 below the
    // old top.
    rc.top += szTitle.cy + 12;
    // Title and text are both indented by 10 on the side where reading starts and 15 on the other.
    if (bRTL) {
      rc.right -= 10;
      rc.left += 15;
    } else {
      rc.left += 10;
      rc.right -= 15;
    }
    CRect rcTitle(rc.left, nOldTop + 2, rc.right, rc.bottom);
    pDC->DrawText(m_strTitle, &rcTitle, nFormat | DT_SINGLELINE);
    pDC->SelectObject(pOldFont);
  }
  pDC->DrawText(GetToolText(pToolItem), &rc, nFormat | DT_WORDBREAK);
  pDC->SetTextColor(clrOld);
}
