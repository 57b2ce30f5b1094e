#include <algorithm>

#include "xtp/common/XTPToolTipStyles.h"

void CXTPToolTipContext::COffice2013ToolTip::DrawBackground(CDC* pDC, TOOLITEM* /*pToolItem*/,
                                                            CRect rc) {
  pDC->FillSolidRect(rc, RGB(255, 255, 255));
  pDC->Draw3dRect(rc, RGB(190, 190, 190), RGB(190, 190, 190));
}

CSize CXTPToolTipContext::COffice2013ToolTip::CalcToolSize(TOOLITEM* pToolItem) {
  CClientDC dc(this);
  CFont* pOldFont = dc.SelectObject(m_pContext->GetFont());
  const CString strText = GetToolText(pToolItem);
  if (strText.IsEmpty()) {
    dc.SelectObject(pOldFont);
    return CSize(0, 0);
  }
  const int nMaxWidth = m_pContext->m_nMaxTipWidth == -1 ? ::GetSystemMetrics(SM_CXSCREEN)
                                                          : m_pContext->m_nMaxTipWidth;
  const CRect& rcMargin = m_pContext->m_rcMargin;
  const int nExtraX = rcMargin.left + rcMargin.right + 6;
  const int nExtraY = rcMargin.top + rcMargin.bottom + 6;

  const BOOL bTitle = !m_strTitle.IsEmpty();
  int nTitleWidth = 0, nTitleHeight = 0;
  if (bTitle) {
    CFont* pTextFont = dc.SelectObject(m_pContext->GetTitleFont());
    CRect rcTitle(0, 0, 0, 0);
    dc.DrawText(m_strTitle, &rcTitle, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT | DT_NOPREFIX);
    dc.SelectObject(pTextFont);
    nTitleWidth = rcTitle.Width() + 4;
    nTitleHeight = rcTitle.Height() + 20;
  }
  int nTextWidth = nMaxWidth - nExtraX;
  if (bTitle) nTextWidth = std::max(nTextWidth, nTitleWidth) - 25;
  CRect rcText(0, 0, nTextWidth, 0);
  dc.DrawText(strText, &rcText, DT_WORDBREAK | DT_EXPANDTABS | DT_CALCRECT | DT_NOPREFIX);
  dc.SelectObject(pOldFont);

  int nWidth = rcText.Width();
  int nHeight = rcText.Height();
  if (bTitle) {
    nWidth = std::max(nTitleWidth, nWidth + 25);
    nHeight += nTitleHeight;
  }
  return CSize(nWidth + nExtraX, nHeight + nExtraY);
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
    rc.top += szTitle.cy + 12;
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
