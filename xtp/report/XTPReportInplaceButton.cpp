#include "xtp/report/XTPReportInplaceButton.h"

#include "xtp/report/XTPReportControl.h"

void CXTPReportInplaceButton::Create(XTP_REPORTRECORDITEM_ARGS* pArgs, int& x) {
  if (pArgs == nullptr || pArgs->pControl == nullptr) return;
  SetItemArgs(pArgs);
  const CRect rect(x, pArgs->rcItem.top, x + m_nWidth, pArgs->rcItem.bottom);
  if (GetSafeHwnd() == nullptr)
    CreateEx(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, rect, pArgs->pControl, m_nID);
  else
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_SHOWWINDOW);
  x += m_nWidth;
}
