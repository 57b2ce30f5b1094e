#include "xtp/markup/XTPMarkupTooltipContext.h"

CXTPMarkupContext::CTooltipContext::CTooltipContext(CXTPMarkupContext* pMarkupContext)
    : m_pMarkupContext(pMarkupContext) {
  SetStyle(xtpToolTipMarkup);
}

INT_PTR CXTPMarkupContext::CTooltipContext::OnToolHitTest(CWnd* pWnd, CPoint point,
                                                          TOOLINFO* pToolInfo) {
  return m_pMarkupContext->OnToolHitTest(pWnd, point, pToolInfo);
}
