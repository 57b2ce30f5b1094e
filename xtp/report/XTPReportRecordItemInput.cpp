// What a cell does with a click and a character: its check box changes
// (by click or Space) with the owner's consent, and the owner hears of
// clicks and hyperlinks. Editing a cell comes with the in-place editors.
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRow.h"

BOOL CXTPReportRecordItem::OnRequestEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) {
  if (pItemArgs == nullptr || pItemArgs->pControl == nullptr) return TRUE;
  XTP_NM_REPORTREQUESTEDIT nm = {};
  nm.pRow = pItemArgs->pRow;
  nm.pItem = this;
  nm.pColumn = pItemArgs->pColumn;
  nm.nHyperlink = -1;
  pItemArgs->pControl->SendNotifyMessage(XTP_REPORT_NOTIFY_REQUEST_EDIT, &nm.hdr);
  return !nm.bCancel;
}

BOOL CXTPReportRecordItem::CanChangeCheckbox(XTP_REPORTRECORDITEM_ARGS* pArgs) {
  if (!IsEditable() || !GetHasCheckbox()) return FALSE;
  if (pArgs->pColumn && !pArgs->pColumn->m_bEditable) return FALSE;
  return OnRequestEdit(pArgs);
}

void CXTPReportRecordItem::ChangeCheckbox(XTP_REPORTRECORDITEM_ARGS* pArgs, POINT* pPoint) {
  CXTPReportControl* pControl = pArgs->pControl;
  if (pControl->m_bCheckBoxClick) {
    if (IsTristateCheckbox())
      SetCheckedState((GetCheckedState() + 1) % 3);
    else
      SetChecked(!IsChecked());
  }
  pControl->RedrawControl();
  pControl->SendMessageToParent(pArgs->pRow, this, pArgs->pColumn, XTP_REPORT_NOTIFY_CHECK_CHANGED,
                                pPoint, -1);
}

void CXTPReportRecordItem::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) {
  if (pClickArgs == nullptr || pClickArgs->pControl == nullptr) return;
  if (OnLButtonUp(pClickArgs)) return;
  CXTPReportControl* pControl = pClickArgs->pControl;
  // Held while the owner is told; it may change the report meanwhile.
  InternalAddRef();
  CXTPReportRowHold keepRow(pClickArgs->pRow);
  CPoint pt = pClickArgs->ptClient;
  if (CanChangeCheckbox(pClickArgs)) {
    CRect rcCheck = m_rcGlyph;
    if (pControl->IsVirtualMode()) {
      rcCheck.top = pClickArgs->rcItem.top;
      rcCheck.bottom = pClickArgs->rcItem.bottom;
    }
    if (rcCheck.PtInRect(pt) && rcCheck.PtInRect(pControl->m_mouseDownState.ptMouse))
      ChangeCheckbox(pClickArgs, &pt);
  }
  pControl->SendMessageToParent(pClickArgs->pRow, this, pClickArgs->pColumn, NM_CLICK, &pt, -1);
  const int nHyperlink = HitTestHyperlink(pt);
  if (nHyperlink >= 0 && HitTestHyperlink(pControl->m_mouseDownState.ptMouse) >= 0)
    pControl->SendMessageToParent(pClickArgs->pRow, this, pClickArgs->pColumn,
                                  XTP_REPORT_NOTIFY_HYPERLINK, &pt, nHyperlink);
  InternalRelease();
}

BOOL CXTPReportRecordItem::OnChar(XTP_REPORTRECORDITEM_ARGS* pItemArgs, UINT nChar) {
  if (pItemArgs == nullptr || pItemArgs->pControl == nullptr) return FALSE;
  if (nChar == VK_SPACE && CanChangeCheckbox(pItemArgs)) {
    ChangeCheckbox(pItemArgs, nullptr);
    return TRUE;
  }
  return FALSE;
}
