// The window's layout, scroll bars and painting.
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "core/graphics/ZELScrollBarPrint.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarTip.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPResourceManager.h"

void CXTPCalendarControl::AdjustLayout() {
  if (!m_hWnd) return;
  const DWORD wLangID = XTPResourceManager() ? XTPResourceManager()->GetResourcesLangID() : 0x0400;
  // The metrics may depend on the resource language, so they are refreshed before the layout that
  // uses them.
  if (wLangID != m_wResourceLangID) {
    m_wResourceLangID = wLangID;
    if (m_pPaintManager) m_pPaintManager->RefreshMetrics();
    if (m_pTheme) m_pTheme->RefreshMetrics();
  }
  CClientDC dc(this);
  CRect rc;
  GetClientRect(&rc);
  if (m_pActiveView && m_pActiveView == m_pDayView) {
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 1, 1, 0, 0};
    // With a horizontal bar the day view is laid out wider than the window and shifted left. At
    // position 50, with a time scale of 60 and nMax 899, left is -50 and right is -50 + 60 + 900 =
    // 910.
    if (m_pDayView->GetScrollBarInfoH(&si)) {
      rc.left -= si.nPos;
      rc.right = rc.left + m_pDayView->GetTimeScaleWidth() + si.nMax + 1;
    }
  }
  AdjustLayout(&dc, rc);
}

void CXTPCalendarControl::AdjustLayout(CDC* pDC, const CRect& rcView) {
  if (!m_pActiveView || rcView.IsRectEmpty()) return;
  // The themed layout is a separate call and is not used in timeline mode.
  if (m_pTheme && !m_bTimelineMode)
    m_pActiveView->AdjustLayout2(pDC, rcView, TRUE);
  else
    m_pActiveView->AdjustLayout(pDC, rcView, TRUE);
}

void CXTPCalendarControl::UpdateScrollBar(int nBar) {
  if (!m_pActiveView || (nBar != SB_VERT && nBar != SB_HORZ)) return;
  SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 1, 1, 0, 0};
  const BOOL bNeeded = nBar == SB_VERT ? m_pActiveView->GetScrollBarInfoV(&si)
                                       : m_pActiveView->GetScrollBarInfoH(&si, nullptr);
  const int nLimit = si.nMax - static_cast<int>(si.nPage) + 1;
  // A window that has grown can leave the position past the end. With nMax 99 and nPage 40 the
  // limit is 60, so 75 becomes 60 and the view is scrolled there before the bar is set.
  if (si.nPos > nLimit) {
    const int nOld = si.nPos;
    si.nPos = nLimit;
    if (nBar == SB_VERT)
      m_pActiveView->ScrollV(si.nPos, nOld);
    else
      m_pActiveView->ScrollH(si.nPos, nOld);
  }
  if (!m_hWnd) return;
  if (bNeeded) SetScrollInfo(nBar, &si, TRUE);
  ShowScrollBar(nBar, bNeeded);
  EnableScrollBar(nBar, bNeeded && IsWindowEnabled() ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

// Updates one bar, or both for -1, then lays out the view.
void CXTPCalendarControl::AdjustScrollBar(int nSBType) {
  if (!m_hWnd || !m_pActiveView) return;
  // Holds back unforced redraws while bars and layout change, so the steps end in one redraw. In
  // nested calls only the outermost, which brings the count back to 0, redraws.
  ++m_nLockRedraw;
  if (nSBType == SB_VERT || nSBType == -1) UpdateScrollBar(SB_VERT);
  if (nSBType == SB_HORZ || nSBType == -1) UpdateScrollBar(SB_HORZ);
  // Must follow the bars: showing or hiding one changes the client area, and the day view's
  // rectangle depends on the horizontal position.
  AdjustLayout();
  --m_nLockRedraw;
  m_bChanged = TRUE;
  if (m_nLockRedraw == 0) RedrawControl(FALSE);
}

void CXTPCalendarControl::RedrawControl(BOOL bForce) {
  // Set even while redrawing is locked, so the next paint draws afresh instead of copying the old
  // picture. bForce passes the lock and paints at once.
  m_bChanged = TRUE;
  if (m_hWnd && (bForce || m_nLockRedraw == 0)) {
    InvalidateRect(nullptr, FALSE);
    if (bForce) UpdateWindow();
  }
}

void CXTPCalendarControl::OnDraw(CDC* pDC) {
  if (m_pActiveView && pDC) m_pActiveView->OnDraw(pDC);
}

void CXTPCalendarControl::OnPaint() {
  // Created before the early return, because it validates the window; otherwise WM_PAINT would
  // keep coming for an empty client area.
  CPaintDC dc(this);
  CRect rc;
  GetClientRect(&rc);
  if (rc.IsRectEmpty()) return;
  CDC memDC;
  memDC.CreateCompatibleDC(&dc);
  // Nothing changed since the last drawing, so uncovering the window costs one copy and the view
  // is not called.
  if (!m_bChanged && m_bmpCache.GetSafeHandle()) {
    CBitmap* pOld = memDC.SelectObject(&m_bmpCache);
    dc.BitBlt(0, 0, rc.Width(), rc.Height(), &memDC, 0, 0, SRCCOPY);
    // The bitmap must leave the DC: GDI cannot select it into a second DC, nor delete it while it
    // is selected.
    memDC.SelectObject(pOld);
    return;
  }
  // Created only when missing. Its size fits the client area because OnSize deletes the old one.
  if (!m_bmpCache.GetSafeHandle()) m_bmpCache.CreateCompatibleBitmap(&dc, rc.Width(), rc.Height());
  CBitmap* pOld = memDC.SelectObject(&m_bmpCache);
  // Red shows where a view leaves its area unpainted.
  memDC.FillSolidRect(&rc, RGB(255, 0, 0));
  OnDraw(&memDC);
  // The disabled look goes into the cached picture itself, so a change of the enabled state needs
  // a fresh drawing.
  if (!IsWindowEnabled()) CXTPImageManager::DisableBitmap(memDC.GetSafeHdc(), rc);
  dc.BitBlt(0, 0, rc.Width(), rc.Height(), &memDC, 0, 0, SRCCOPY);
  memDC.SelectObject(pOld);
  m_bChanged = FALSE;
}

LRESULT CXTPCalendarControl::OnPrintClient(WPARAM wParam, LPARAM /*lParam*/) {
  CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  if (!pDC) return 0;
  // Copies the cached picture if there is one; before the first paint, or after a resize, the view
  // draws straight into the target.
  if (m_bmpCache.GetSafeHandle()) {
    CRect rc;
    GetClientRect(&rc);
    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    CBitmap* pOld = memDC.SelectObject(&m_bmpCache);
    pDC->BitBlt(0, 0, rc.Width(), rc.Height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOld);
  } else {
    OnDraw(pDC);
  }
  return 1;
}

LRESULT CXTPCalendarControl::OnPrint(WPARAM wParam, LPARAM lParam) {
  ZELPrintWindow(GetSafeHwnd(), reinterpret_cast<HDC>(wParam), lParam);
  return 0;
}

// OnPaint covers the whole client area, so erasing first would just cause flicker.
BOOL CXTPCalendarControl::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CXTPCalendarControl::OnSize(UINT nType, int cx, int cy) {
  // Drops the picture of the old size; OnPaint makes one that fits.
  m_bmpCache.DeleteObject();
  CWnd::OnSize(nType, cx, cy);
  // A minimised window has no client area to lay out.
  if (cx > 0 && cy > 0) {
    AdjustLayout();
    AdjustScrollBar(-1);
  }
}

// UpdateScrollBar reads the enabled state for the bars' arrows, and the stale mark makes OnPaint
// apply or drop the disabled look.
void CXTPCalendarControl::OnEnable(BOOL /*bEnable*/) { AdjustScrollBar(-1); }

void CXTPCalendarControl::Populate() {
  if (m_pTip && m_pTip->GetSafeHwnd() && m_pTip->IsWindowVisible()) m_pTip->Activate(FALSE);
  if (!m_pActiveView) return;
  // Without a window there is nothing to redraw, so the view is filled outside the batching
  // scopes.
  if (!m_hWnd) {
    m_pActiveView->Populate();
    return;
  }
  // The scopes close in reverse order: the full update first, then the view change, and the redraw
  // last.
  CUpdateContext redraw(this, xtpCalendarUpdateRedrawIfNeed);
  CViewChangedContext deferred(this, 2);
  CUpdateContext all(this, xtpCalendarUpdateAll);
  m_pActiveView->Populate();
}
