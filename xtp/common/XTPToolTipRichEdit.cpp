/*
 * Measures and draws tip text through a windowless rich-text engine. CalcToolSize loads the text
 * and its format into the renderer that DrawEntry paints, so it must run for a tool before that
 * tool is drawn.
 */
#include "xtp/common/XTPToolTipStyles.h"

CSize CXTPToolTipContext::CRichEditToolTip::CalcToolSize(TOOLITEM* pToolItem) {
  ITextServices* pServices = m_richRender.GetTextService();
  const CString strText = GetToolText(pToolItem);
  if (!pServices || strText.IsEmpty()) return CSize(0, 0);

  CClientDC dc(this);
  CFont* pOldFont = dc.SelectObject(m_pContext->GetFont());
  CHARFORMATW cf;
  ZeroMemory(&cf, sizeof(cf));
  cf.cbSize = sizeof(CHARFORMATW);
  // The effects stay zero, so the masked ones are switched off, automatic colour included, and
  // crTextColor applies.
  cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_COLOR;
  cf.crTextColor = m_pContext->GetTipTextColor();
  LOGFONTW lf;
  if (m_pContext->GetFont()->GetLogFont(&lf)) {
    // Twips, 1440 to the inch: an lfHeight of -12 at 96 dpi gives 180, or 9 points.
    cf.yHeight = ::MulDiv(-lf.lfHeight, 1440, dc.GetDeviceCaps(LOGPIXELSY));
    lstrcpynW(cf.szFaceName, lf.lfFaceName, LF_FACESIZE);
    cf.dwMask |= CFM_SIZE | CFM_FACE;
  }
  m_richRender.SetText(L"");
  m_richRender.GetDefaultCharFormat() = cf;
  LRESULT lResult = 0;
  pServices->TxSendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf), &lResult);
  m_richRender.SetText(strText);

  const int nMaxWidth = GetMaxTipWidth();
  const CRect& rcMargin = m_pContext->m_rcMargin;
  const int nExtraX = rcMargin.left + rcMargin.right + 6;
  const int nExtraY = rcMargin.top + rcMargin.bottom + 6;
  // Text wraps in the width left inside the margins and 3-pixel padding, the same inset DrawEntry
  // takes off.
  CSize sz = m_richRender.GetTextExtent(&dc, nMaxWidth - nExtraX);
  dc.SelectObject(pOldFont);
  return CSize(sz.cx + nExtraX, sz.cy + nExtraY);
}

void CXTPToolTipContext::CRichEditToolTip::DrawEntry(CDC* pDC, TOOLITEM* /*pToolItem*/, CRect rc) {
  const CRect& rcMargin = m_pContext->m_rcMargin;
  rc.DeflateRect(rcMargin.left + 3, rcMargin.top + 3, rcMargin.right + 3, rcMargin.bottom + 3);
  m_richRender.DrawText(pDC, rc);
}
