#include "xtp/report/XTPReportInplaceButton.h"

#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItem.h"

BEGIN_MESSAGE_MAP(CXTPReportInplaceButton, CWnd)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

void CXTPReportInplaceButton::OnPaint() {
  CPaintDC dc(this);
  if (pControl && pControl->GetPaintManager()) pControl->GetPaintManager()->DrawInplaceButton(&dc, this);
}

BOOL CXTPReportInplaceButton::OnEraseBkgnd(CDC*) { return TRUE; }

void CXTPReportInplaceButton::Create(XTP_REPORTRECORDITEM_ARGS* pArgs, int& x) {
  if (pArgs == nullptr || pArgs->pControl == nullptr) return;
  SetItemArgs(pArgs);
  const CRect rect(x - m_nWidth, pArgs->rcItem.top, x, pArgs->rcItem.bottom);
  if (GetSafeHwnd() == nullptr)
    CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW)), L"", WS_CHILD | WS_VISIBLE,
             rect, pArgs->pControl, m_nID);
  else
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_SHOWWINDOW);
  x -= m_nWidth;
}

void CXTPReportInplaceButton::OnLButtonDown(UINT, CPoint point) {
  CRect rc;
  GetClientRect(&rc);
  m_bPressed = m_bOver = TRUE;
  m_nSpinPressed = m_nID == XTP_ID_REPORT_SPINBUTTON ? (point.y < rc.top + rc.Height() / 2 ? 1 : 2) : 0;
  SetCapture();
  Invalidate(FALSE);
  // The item may end the edit, which destroys this window; it is held.
  CXTPReportRecordItem* pCellItem = pItem;
  if (pCellItem == nullptr) return;
  pCellItem->InternalAddRef();
  pCellItem->OnInplaceButtonDown(this);
  pCellItem->InternalRelease();
}

void CXTPReportInplaceButton::OnLButtonUp(UINT, CPoint) {
  if (::GetCapture() == GetSafeHwnd()) ReleaseCapture();
  OnCaptureChanged(nullptr);
}

void CXTPReportInplaceButton::OnMouseMove(UINT, CPoint point) {
  if (!m_bPressed) return;
  CRect rc;
  GetClientRect(&rc);
  const BOOL bOver = rc.PtInRect(point);
  if (bOver == m_bOver) return;
  m_bOver = bOver;
  Invalidate(FALSE);
}

void CXTPReportInplaceButton::OnCaptureChanged(CWnd*) {
  if (!m_bPressed) return;
  m_bPressed = FALSE;
  m_nSpinPressed = 0;
  if (GetSafeHwnd()) Invalidate(FALSE);
}
