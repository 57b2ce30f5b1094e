// Measuring and painting a tip: title line, icon and word-wrapped text.
#include <algorithm>

#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/common/XTPToolTipContextToolTip.h"

int CXTPToolTipContextToolTip::GetMaxTipWidth() const {
  return m_pContext->m_nMaxTipWidth == -1 ? ::GetSystemMetrics(SM_CXSCREEN)
                                          : m_pContext->m_nMaxTipWidth;
}

CSize CXTPToolTipContextToolTip::CalcToolSize(TOOLITEM* pToolItem) {
  return CalcTitledToolSize(pToolItem, m_pIcon);
}

CSize CXTPToolTipContextToolTip::CalcTitledToolSize(TOOLITEM* pToolItem,
                                                    CXTPImageManagerIcon* pIcon) {
  CClientDC dc(this);
  CFont* pOldFont = dc.SelectObject(m_pContext->GetFont());
  const CString strText = GetToolText(pToolItem);
  if (strText.IsEmpty()) {
    dc.SelectObject(pOldFont);
    return CSize(0, 0);
  }
  const int nMaxWidth = GetMaxTipWidth();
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

  int nIconWidth = 0, nIconHeight = 0, nIndent = 0;
  if (pIcon) {
    nIconWidth = pIcon->GetWidth();
    nIconHeight = pIcon->GetHeight();
    if (nIconHeight <= 16) {
      if (bTitle)
        nTitleWidth += nIconWidth + 1;
      else
        nIndent = nIconWidth + 3;
    } else {
      nIndent = nIconWidth + 5;
    }
  }

  int nTextWidth = nMaxWidth - nExtraX;
  if (bTitle) nTextWidth = std::max(nTextWidth, nTitleWidth) - 25;
  CRect rcText(0, 0, nTextWidth, 0);
  dc.DrawText(strText, &rcText, DT_WORDBREAK | DT_EXPANDTABS | DT_CALCRECT | DT_NOPREFIX);
  dc.SelectObject(pOldFont);

  int nWidth = nIndent + rcText.Width();
  int nHeight = std::max(nIconHeight, rcText.Height());
  if (bTitle) {
    nWidth = std::max(nTitleWidth, nWidth + 25);
    nHeight += nTitleHeight;
  }
  return CSize(nWidth + nExtraX, nHeight + nExtraY);
}

void CXTPToolTipContextToolTip::DrawEntry(CDC* pDC, TOOLITEM* pToolItem, CRect rc) {
  const CRect& rcMargin = m_pContext->m_rcMargin;
  rc.DeflateRect(rcMargin.left + 3, rcMargin.top + 3, rcMargin.right + 3, rcMargin.bottom + 3);
  const BOOL bRTL = IsToolRTL(pToolItem);
  const UINT nFormat = bRTL ? DT_RTLREADING | DT_RIGHT | DT_NOPREFIX | DT_EXPANDTABS
                            : DT_NOPREFIX | DT_EXPANDTABS;
  // The near side: where the text starts.
  auto nearIn = [bRTL](CRect& r, int n) {
    if (bRTL)
      r.right -= n;
    else
      r.left += n;
  };
  auto nearCorner = [bRTL](const CRect& r, int nWidth) {
    return CPoint(bRTL ? r.right - nWidth : r.left, r.top);
  };

  CRect rcTitle(rc.left + 2, rc.top + 2, rc.right - 2, rc.bottom);
  const BOOL bTitle = !m_strTitle.IsEmpty();
  if (m_pIcon && m_pIcon->GetHeight() <= 16) {
    m_pIcon->Draw(pDC, nearCorner(rc, m_pIcon->GetWidth()));
    if (bTitle)
      nearIn(rcTitle, m_pIcon->GetWidth() + 1);
    else
      nearIn(rc, m_pIcon->GetWidth() + 3);
  }
  if (bTitle) {
    CFont* pOldFont = pDC->SelectObject(m_pContext->GetTitleFont());
    const int nTitleHeight =
        pDC->DrawText(m_strTitle, &rcTitle, nFormat | DT_SINGLELINE);
    pDC->SelectObject(pOldFont);
    rc.top += nTitleHeight + 12;
    if (bRTL) {
      rc.right -= 10;
      rc.left += 15;
    } else {
      rc.left += 10;
      rc.right -= 15;
    }
  }
  if (m_pIcon && m_pIcon->GetHeight() > 16) {
    m_pIcon->Draw(pDC, nearCorner(rc, m_pIcon->GetWidth()));
    nearIn(rc, m_pIcon->GetWidth() + 5);
  }
  pDC->DrawText(GetToolText(pToolItem), &rc, nFormat | DT_WORDBREAK);
}

void CXTPToolTipContextToolTip::DrawBackground(CDC* pDC, TOOLITEM* /*pToolItem*/, CRect rc) {
  m_pContext->DrawBackground(pDC, rc);
}

void CXTPToolTipContextToolTip::OnPaintMessage() {
  CPaintDC dc(this);
  CRect rc;
  GetClientRect(&rc);
  DrawBackground(&dc, &m_toolCurrent, rc);
  dc.SetTextColor(m_pContext->GetTipTextColor());
  dc.SetBkMode(TRANSPARENT);
  CFont* pOldFont = dc.SelectObject(m_pContext->GetFont());
  DrawEntry(&dc, &m_toolCurrent, rc);
  dc.SelectObject(pOldFont);
}
