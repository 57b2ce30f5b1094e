#include "xtp/report/XTPReportHeaderDragWnd.h"

#include <algorithm>

#include "xtp/common/XTPBufferDC.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportPaintManager.h"

namespace {

constexpr UINT_PTR kDragScrollTimer = 1;

LPCTSTR ReportDragWndClass() {
  try {
    return AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW));
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

// --- The drag image

BEGIN_MESSAGE_MAP(CXTPReportHeaderDragWnd, CWnd)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CXTPReportHeaderDragWnd::Create(CRect rc, CXTPReportHeader* pHeader,
                                     CXTPReportPaintManager* pPaintManager,
                                     CXTPReportColumn* pColumn) {
  m_pHeader = pHeader;
  m_pPaintManager = pPaintManager;
  m_pColumn = pColumn;
  if (rc.Height() == 0 && pPaintManager) rc.bottom = rc.top + pPaintManager->GetHeaderHeight();
  LPCTSTR pszClass = ReportDragWndClass();
  if (pszClass == nullptr) return FALSE;
  if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, pszClass, nullptr, WS_POPUP | WS_DISABLED, rc.left,
                rc.top, rc.Width(), rc.Height(), nullptr, nullptr))
    return FALSE;
  CXTPReportControl* pControl = pHeader ? pHeader->GetControl() : nullptr;
  if (pControl && pControl->m_bHScrollBarVisible) SetTimer(kDragScrollTimer, 100, nullptr);
  return TRUE;
}

void CXTPReportHeaderDragWnd::PostNcDestroy() {
  CWnd::PostNcDestroy();
  delete this;
}

BOOL CXTPReportHeaderDragWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CXTPReportHeaderDragWnd::OnPaint() {
  CPaintDC dc(this);
  CRect rc;
  GetClientRect(&rc);
  CXTPBufferDC buffer(dc.GetSafeHdc(), rc);
  OnDraw(&buffer, rc);
}

void CXTPReportHeaderDragWnd::OnDraw(CDC* pDC, CRect rcClient) {
  if (m_pPaintManager == nullptr || m_pColumn == nullptr) return;
  m_pPaintManager->FillHeaderControl(pDC, rcClient);
  m_pPaintManager->DrawColumn(pDC, m_pColumn, m_pHeader, rcClient, TRUE, 0);
}

void CXTPReportHeaderDragWnd::GetScrollStep(int nDistance, BOOL bWholeColumns, int& nStep,
                                            int& nPeriod) {
  nStep = std::min(7, std::max(3, nDistance / 10));
  nPeriod = bWholeColumns ? std::max((80 - nDistance) * 10, 30) : std::max(100 - nDistance, 10);
}

void CXTPReportHeaderDragWnd::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kDragScrollTimer) OnEdgeScroll();
}

void CXTPReportHeaderDragWnd::OnEdgeScroll() {
  CXTPReportControl* pControl = m_pHeader ? m_pHeader->GetControl() : nullptr;
  if (pControl == nullptr || pControl->GetSafeHwnd() == nullptr) return;
  CRect rcHeader = m_pHeader->GetHeaderRect();
  pControl->ClientToScreen(&rcHeader);
  CRect rcControl, rcDrag;
  pControl->GetWindowRect(&rcControl);
  GetWindowRect(&rcDrag);
  CPoint ptCursor;
  ::GetCursorPos(&ptCursor);
  if (ptCursor.y < rcHeader.top || ptCursor.y > rcHeader.bottom) return;

  const BOOL bRtl = (pControl->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  const BOOL bColumns = pControl->m_scrollModeH == 1;
  int nFirstScrolled = 0, nScrollable = 0;
  if (bColumns) {
    CXTPReportColumn *pPrev, *pFirst, *pNext;
    m_pHeader->GetScrollColumns(pPrev, pFirst, pNext, nFirstScrolled, nScrollable);
  }
  SCROLLINFO si = {};
  si.cbSize = sizeof(si);
  si.fMask = SIF_ALL;
  int nStep = 0, nPeriod = 0;
  const int d = bRtl ? rcControl.left - rcDrag.left : rcDrag.right - rcControl.right;
  if (d > 0) {
    GetScrollStep(d, bColumns, nStep, nPeriod);
    if (!::GetScrollInfo(pControl->GetSafeHwnd(), SB_HORZ, &si)) return;
    if (bColumns) {
      if (nFirstScrolled >= nScrollable) return;
      pControl->SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    } else {
      if (si.nPos >= si.nMax) return;
      pControl->SetLeftOffset(si.nPos + nStep);
    }
    KillTimer(kDragScrollTimer);
  } else {
    int nEdge = bRtl ? rcControl.right : rcControl.left;
    const int nFrozen = pControl->GetFreezeColumnsCount();
    if (nFrozen > 0) {
      CXTPReportColumns* pColumns = pControl->GetColumns();
      CXTPReportColumn* pLastFrozen = pColumns->GetVisibleAt(nFrozen - 1);
      if (pLastFrozen) {
        CRect rcFrozen = pLastFrozen->m_rcColumn;
        pControl->ClientToScreen(&rcFrozen);
        if (rcDrag.left < rcFrozen.right && ptCursor.x > rcFrozen.CenterPoint().x)
          nEdge = rcFrozen.right;
      }
    }
    const int d2 = bRtl ? rcDrag.right - nEdge : nEdge - rcDrag.left;
    if (d2 <= 0) return;
    GetScrollStep(d2, bColumns, nStep, nPeriod);
    if (!::GetScrollInfo(pControl->GetSafeHwnd(), SB_HORZ, &si)) return;
    if (si.nPos <= si.nMin) return;
    if (bColumns)
      pControl->SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
    else
      pControl->SetLeftOffset(si.nPos - nStep);
  }
  SetTimer(kDragScrollTimer, static_cast<UINT>(nPeriod), nullptr);
  CPoint pt = ptCursor;
  pControl->ScreenToClient(&pt);
  pControl->RedrawControl();
  pControl->UpdateWindow();
  m_pHeader->OnMouseMove(0, pt);
}

// --- The drop marker

BEGIN_MESSAGE_MAP(CXTPReportHeaderDropWnd, CWnd)
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CXTPReportHeaderDropWnd::Create(CWnd*, int nHeaderHeight) {
  m_nHeight = nHeaderHeight + 20;
  LPCTSTR pszClass = ReportDragWndClass();
  if (pszClass == nullptr) return FALSE;
  if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, pszClass, nullptr, WS_POPUP | WS_DISABLED, 0, 0,
                12, m_nHeight, nullptr, nullptr))
    return FALSE;
  const int H = m_nHeight;
  const POINT ptDown[] = {{8, 0}, {8, 4}, {11, 4}, {6, 9}, {1, 4}, {4, 4}, {4, 0}};
  const POINT ptUp[] = {{4, H}, {4, H - 4}, {0, H - 4}, {6, H - 10}, {12, H - 4}, {8, H - 4}, {8, H}};
  CRgn rgnDown, rgnUp;
  rgnDown.CreatePolygonRgn(ptDown, 7, ALTERNATE);
  rgnUp.CreatePolygonRgn(ptUp, 7, ALTERNATE);
  m_rgn.CreateRectRgn(0, 0, 0, 0);
  m_rgn.CombineRgn(&rgnDown, &rgnUp, RGN_OR);
  // The window owns the region it is given: it gets a copy of ours.
  HRGN hWindowRgn = ::CreateRectRgn(0, 0, 0, 0);
  ::CombineRgn(hWindowRgn, static_cast<HRGN>(m_rgn.GetSafeHandle()), nullptr, RGN_COPY);
  if (SetWindowRgn(hWindowRgn, FALSE) == 0) ::DeleteObject(hWindowRgn);
  return TRUE;
}

void CXTPReportHeaderDropWnd::PostNcDestroy() {
  m_rgn.DeleteObject();
  CWnd::PostNcDestroy();
  delete this;
}

BOOL CXTPReportHeaderDropWnd::OnEraseBkgnd(CDC* pDC) {
  if (pDC) pDC->FillSolidRect(0, 0, 12, m_nHeight, m_clr);
  return TRUE;
}
