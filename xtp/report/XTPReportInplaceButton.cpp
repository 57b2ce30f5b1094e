#include "xtp/report/XTPReportInplaceButton.h"

#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportPaintManager.h"

BEGIN_MESSAGE_MAP(CXTPReportInplaceButton, CWnd)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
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
