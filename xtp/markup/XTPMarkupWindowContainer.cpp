/*
 * Keeps a host window in step with an element: measuring reports the size given with the window,
 * rendering moves and shows it, and a skipped render hides it.
 */
#include "xtp/markup/XTPMarkupWindowContainer.h"

#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS(L"WindowContainer", CXTPMarkupWindowContainer, CXTPMarkupFrameworkElement)

void CXTPMarkupWindowContainer::RegisterMarkupClass() {}

void CXTPMarkupWindowContainer::SetChildWindow(HWND hWnd, CSize szWindow) {
  m_hWndChild = hWnd;
  m_szWindow = szWindow;
  InvalidateMeasure();
}

CSize CXTPMarkupWindowContainer::MeasureOverride(CXTPMarkupDrawingContext*, CSize) { return m_szWindow; }

void CXTPMarkupWindowContainer::OnRender(CXTPMarkupDrawingContext* pDC) {
  CXTPMarkupContext* pContext = GetMarkupContext();
  if (!m_hWndChild || !pContext) return;
  CRect rc = pContext->GetClientBoundingRect(this);
  // SWP_NOZORDER makes the null insert-after handle ignored; SWP_SHOWWINDOW brings back a window
  // hidden by an earlier skipped render.
  const UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER;
  // DeferWindowPos may return a different handle, so the result replaces the context's and later
  // windows join the updated batch.
  if (pDC->m_hDWP)
    pDC->m_hDWP = ::DeferWindowPos(pDC->m_hDWP, m_hWndChild, nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                                   nFlags);
  else
    ::SetWindowPos(m_hWndChild, nullptr, rc.left, rc.top, rc.Width(), rc.Height(), nFlags);
}

void CXTPMarkupWindowContainer::OnRenderSkipped(CXTPMarkupDrawingContext*) {
  if (!m_hWndChild) return;
  ::SetWindowPos(m_hWndChild, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW | SWP_NOOWNERZORDER);
}
