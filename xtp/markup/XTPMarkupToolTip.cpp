#include "xtp/markup/XTPMarkupToolTip.h"

#include <climits>

#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/markup/XTPMarkupUIElement.h"

namespace {

CWnd* MarkupToolTipCreate(CXTPToolTipContext* pContext) {
  return new CXTPToolTipContext::CMarkupToolTip(pContext);
}

}  // namespace

void XTPMarkupInstallToolTipCreator() {
  CXTPToolTipContext::SetMarkupToolTipCreator(MarkupToolTipCreate);
}

CXTPToolTipContext::CMarkupToolTip::CMarkupToolTip(CXTPToolTipContext* pContext)
    : COfficeToolTip(pContext), m_pMarkupContext(new CXTPMarkupContext()) {}

CXTPToolTipContext::CMarkupToolTip::~CMarkupToolTip() {
  // The tree holds references to the context: it goes first.
  XTPMarkupRelease(m_pUIElement);
  m_pMarkupContext->Release();
}

CSize CXTPToolTipContext::CMarkupToolTip::CalcToolSize(TOOLITEM* pToolItem) {
  XTPMarkupRelease(m_pUIElement);
  const CString strText = GetToolText(pToolItem);
  if (strText.IsEmpty()) return CSize(0, 0);

  XTPMarkupSetContextFont(m_pMarkupContext,
                          static_cast<HFONT>(m_pContext->GetFont()->GetSafeHandle()),
                          m_pContext->GetTipTextColor());
  m_pUIElement = XTPMarkupParse(m_pMarkupContext, strText);
  if (!m_pUIElement) return COfficeToolTip::CalcToolSize(pToolItem);

  const int nMaxWidth = GetMaxTipWidth();
  const CRect& rcMargin = m_pContext->m_rcMargin;
  const int nExtraX = rcMargin.left + rcMargin.right + 6;
  const int nExtraY = rcMargin.top + rcMargin.bottom + 6;
  const CSize sz = XTPMarkupMeasure(m_pUIElement, nMaxWidth - nExtraX, INT_MAX);
  return CSize(sz.cx + nExtraX, sz.cy + nExtraY);
}

void CXTPToolTipContext::CMarkupToolTip::DrawEntry(CDC* pDC, TOOLITEM* pToolItem, CRect rc) {
  if (!m_pUIElement) {
    COfficeToolTip::DrawEntry(pDC, pToolItem, rc);
    return;
  }
  const CRect& rcMargin = m_pContext->m_rcMargin;
  rc.DeflateRect(rcMargin.left + 3, rcMargin.top + 3, rcMargin.right + 3, rcMargin.bottom + 3);
  XTPMarkupRender(m_pUIElement, pDC->GetSafeHdc(), &rc);
}
