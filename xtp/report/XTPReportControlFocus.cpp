// The control's focus and selection primitives, hit testing, and the
// notifications through which the owner may follow or refuse them.
#include <cstring>

#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportInplaceControl.h"
#include "xtp/report/XTPReportInplaceEdit.h"
#include "xtp/report/XTPReportInplaceList.h"
#include "xtp/report/XTPReportNavigator.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRecordItemEditOptions.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"
#include "xtp/report/XTPReportSelectedRows.h"

// --- Hit testing

BOOL CXTPReportControl::HitTest(CPoint pt, XTP_REPORT_HITTESTINFO* pInfo) const {
  if (pInfo == nullptr) return FALSE;
  *pInfo = XTP_REPORT_HITTESTINFO();
  if (m_rcHeaderArea.PtInRect(pt)) {
    pInfo->htCode = xtpReportHitTestHeader;
    pInfo->pColumn = m_pReportHeader->HitTest(pt);
  } else if (m_rcGroupByArea.PtInRect(pt)) {
    pInfo->htCode = xtpReportHitTestGroupBox;
    const int nIndex = m_pReportHeader->FindGroupByColumn(pt, TRUE);
    CXTPReportColumnOrder* pGroups = m_pColumns->GetGroupsOrder();
    if (nIndex >= 0 && nIndex < pGroups->GetCount()) pInfo->pColumn = pGroups->GetAt(nIndex);
  } else if (CXTPReportSection* pSection = m_pSections->HitTest(pt)) {
    switch (pSection->GetSectionType()) {
      case xtpReportSectionHeader: pInfo->htCode = xtpReportHitTestHeaderRows; break;
      case xtpReportSectionFooter: pInfo->htCode = xtpReportHitTestFooterRows; break;
      default: pInfo->htCode = xtpReportHitTestBodyRows; break;
    }
    pInfo->pRow = HitTestRow(pt);
    if (pInfo->pRow) pInfo->pItem = pInfo->pRow->HitTest(pt, nullptr, &pInfo->pColumn);
  }
  return TRUE;
}

CXTPReportRow* CXTPReportControl::HitTestRow(CPoint pt) const {
  CXTPReportSection* pSection = m_pSections->HitTest(pt);
  if (pSection == nullptr) return nullptr;
  return pSection->GetRows()->GetScreenRows()->HitTest(pt);
}

// --- Focus

int CXTPReportControl::GetFocusedRowIndex() const {
  const int nFooter = m_pSectionFooter->GetRows()->GetFocusedRowIndex();
  if (nFooter != -1) return nFooter;
  const int nHeader = m_pSectionHeader->GetRows()->GetFocusedRowIndex();
  if (nHeader != -1) return nHeader;
  return m_pSectionBody->GetRows()->GetFocusedRowIndex();
}

int CXTPReportControl::GetFocusedSectionIndex() const {
  if (m_pSectionFooter->GetRows()->GetFocusedRowIndex() != -1) return xtpReportSectionFooter;
  if (m_pSectionHeader->GetRows()->GetFocusedRowIndex() != -1) return xtpReportSectionHeader;
  if (m_pSectionBody->GetRows()->GetFocusedRowIndex() != -1) return xtpReportSectionBody;
  return -1;
}

BOOL CXTPReportControl::SetFocusedRow(CXTPReportRow* pRow) {
  const int nSection = pRow && pRow->GetSection() ? pRow->GetSection()->GetSectionType() : -1;
  const int nIndex = pRow ? pRow->GetIndex() : -1;
  if (pRow && (nSection != GetFocusedSectionIndex() || nIndex != GetFocusedRowIndex())) {
    pRow->InternalAddRef();
    BOOL bAllowed = OnFocusChanging(pRow, nullptr);
    // A row the owner took away meanwhile cannot take the focus.
    if (!pRow->IsVisible() || pRow->GetSection() == nullptr) bAllowed = FALSE;
    if (pRow->InternalRelease() == 0) return FALSE;
    // A refusal keeps the old focus rather than leaving none.
    if (!bAllowed) return FALSE;
  }
  m_pSectionHeader->GetRows()->SetFocusedRowIndex(-1);
  m_pSectionBody->GetRows()->SetFocusedRowIndex(-1);
  m_pSectionFooter->GetRows()->SetFocusedRowIndex(-1);
  if (pRow && pRow->GetSection()) pRow->GetSection()->GetRows()->SetFocusedRowIndex(pRow->GetIndex());
  return TRUE;
}

BOOL CXTPReportControl::SetFocusedRow(BOOL bEnsureVisible, CXTPReportRow* pRow, BOOL bShift,
                                      BOOL bControl) {
  const int nAnchor = GetFocusedRowIndex();
  EditItem(nullptr);
  BeginUpdate();
  SetFocusedRow(pRow);
  SelectRowWithKeys(pRow, nAnchor, bShift, bControl);
  if (bEnsureVisible && pRow) EnsureVisible(pRow);
  EndUpdate();
  if (m_pSelectedRows->IsChanged()) OnSelectionChanged();
  return TRUE;
}

BOOL CXTPReportControl::SelectRowWithKeys(CXTPReportRow* pRow, int nAnchorIndex, BOOL bShift,
                                          BOOL bControl) {
  if (pRow == nullptr || pRow->GetSection() == nullptr || !pRow->GetSection()->IsAllowSelection())
    return TRUE;
  if (m_bMultipleSelection && bShift && nAnchorIndex != -1)
    m_pSelectedRows->SelectBlock(nAnchorIndex, pRow->GetIndex(), bControl);
  else if (!bControl)
    m_pSelectedRows->Select(pRow);
  return TRUE;
}

BOOL CXTPReportControl::SetFocusedColumn(CXTPReportColumn* pColumn) {
  if (pColumn == m_pFocusedColumn) return TRUE;
  if (m_bFocusSubItems && pColumn && !OnFocusChanging(nullptr, pColumn)) return FALSE;
  m_pFocusedColumn = pColumn;
  if (m_bFocusSubItems) {
    EnsureColumnVisible(pColumn);
    OnSelectionChanged();
  }
  return TRUE;
}

CXTPReportColumn* CXTPReportControl::GetNextFocusableColumn(CXTPReportRow* pRow, int nStartIndex,
                                                            int nDirection) {
  CXTPReportRecord* pRecord = pRow ? pRow->GetRecord() : nullptr;
  if (pRecord == nullptr) return nullptr;
  int nIndex = nStartIndex;
  while (CXTPReportColumn* pColumn = m_pReportHeader->GetNextVisibleColumn(nIndex, nDirection)) {
    CXTPReportRecordItem* pItem = pRecord->GetItem(pColumn);
    if (pItem && pItem->IsFocusable()) return pColumn;
    nIndex = pColumn->GetIndex();
  }
  return nullptr;
}

BOOL CXTPReportControl::HasFocus() const {
  HWND hFocus = ::GetFocus();
  HWND hWnd = GetSafeHwnd();
  if (hFocus == nullptr || hWnd == nullptr) return FALSE;
  if (hFocus == hWnd || ::GetParent(hFocus) == hWnd) return TRUE;
  HWND hOwner = ::GetWindow(hFocus, GW_OWNER);
  return (hOwner ? hOwner : ::GetParent(hFocus)) == hWnd;
}

BOOL CXTPReportControl::IsLayoutRTL() const {
  return GetSafeHwnd() && (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

void CXTPReportControl::SetCheckedStateOfSelectedRows(int nItemIndex, int nState) {
  POSITION pos = m_pSelectedRows->GetFirstSelectedRowPosition();
  while (pos) {
    CXTPReportRow* pRow = m_pSelectedRows->GetNextSelectedRow(pos);
    CXTPReportRecord* pRecord = pRow ? pRow->GetRecord() : nullptr;
    CXTPReportRecordItem* pItem = pRecord ? pRecord->GetItem(nItemIndex) : nullptr;
    if (pItem == nullptr) continue;
    pItem->SetChecked(nState == 1);
    pItem->m_checkState = pItem->IsTristateCheckbox() ? nState : nState != 0;
  }
  RedrawControl();
}

void CXTPReportControl::ShowIconView(BOOL bIconView) {
  if (m_iIconViewColumn == -1) {
    m_bIconView = FALSE;
    return;
  }
  if (!m_bIconView == !bIconView) return;
  m_bIconView = bIconView;
  m_pNavigator = bIconView ? m_pIconNavigator : m_pRowNavigator;
  AdjustLayout();
  AdjustScrollBars();
  if (GetFocusedRow()) m_pNavigator->MoveFirstVisibleRow(xtpReportSectionBody);
  RedrawControl();
}

BOOL CXTPReportControl::IsEditMode() const {
  const auto isOpen = [](const CWnd* pWnd) -> BOOL {
    return pWnd && pWnd->GetSafeHwnd() && (pWnd->GetStyle() & WS_VISIBLE);
  };
  return isOpen(m_pInplaceEdit) || isOpen(m_pInplaceList);
}

void CXTPReportControl::PlaceEditCaret(CXTPReportRecordItem* pItem, CXTPReportColumn* pColumn) {
  if (m_pInplaceEdit->GetSafeHwnd() == nullptr || pItem == nullptr || m_pInplaceEdit->pItem != pItem)
    return;
  CXTPReportRecordItemEditOptions* pOptions = pItem->GetEditOptions(pColumn);
  if (pOptions && pOptions->m_bSelectTextOnEdit) {
    m_pInplaceEdit->SetSel(0, -1, TRUE);
  } else {
    const int nLength = m_pInplaceEdit->GetWindowTextLength();
    m_pInplaceEdit->SetSel(nLength, nLength, TRUE);
  }
  m_pInplaceEdit->SendMessage(EM_SCROLLCARET, 0, 0);
}

void CXTPReportControl::EditItem(XTP_REPORTRECORDITEM_ARGS* pArgs) {
  CXTPReportRecordItem* pItem = pArgs ? pArgs->pItem : nullptr;
  if (m_pActiveItem) {
    CXTPReportRecordItem* pActive = m_pActiveItem;
    m_pActiveItem = nullptr;
    pActive->OnCancelEdit(this, TRUE);
    if (!m_bFocusSubItems) m_pFocusedColumn = nullptr;
  } else if (pItem == nullptr) {
    return;
  }
  if (m_pVirtualEditingRow) {
    m_pVirtualEditingRow->InternalRelease();
    m_pVirtualEditingRow = nullptr;
  }
  if (pItem && pArgs->pRow) {
    if (!HasFocus()) SetFocus();
    if (!IsVirtualMode()) {
      AdjustScrollBars();
      RedrawControl();
      UpdateWindow();
    } else {
      const int nIndex = pArgs->pRow->GetIndex();
      RedrawControl();
      UpdateWindow();
      CXTPReportRow* pScreenRow = nullptr;
      CXTPReportScreenRows* pScreen =
          m_pSectionBody->GetRows() ? m_pSectionBody->GetRows()->GetScreenRows() : nullptr;
      for (INT_PTR i = 0; pScreen && i < pScreen->GetSize(); i++)
        if (pScreen->GetAt(i)->GetIndex() == nIndex) pScreenRow = pScreen->GetAt(i);
      if (pScreenRow == nullptr) return;
      pArgs->pRow = pScreenRow;
      pScreenRow->InternalAddRef();
      m_pVirtualEditingRow = pScreenRow;
    }
    if (!IsVirtualMode() && GetFocusedRow() != pArgs->pRow) {
      SetFocusedRow(pArgs->pRow);
      UpdateWindow();
    }
    CXTPReportRow* pRow = pArgs->pRow;
    pArgs->rcItem = pRow->GetItemRect(pItem);
    if (pArgs->rcItem.left == 0) pArgs->rcItem.left += GetGroupIndent();
    if (m_bShowIconWhenEditing && pArgs->pColumn) {
      XTP_REPORTRECORDITEM_DRAWARGS drawArgs;
      drawArgs.pControl = this;
      drawArgs.pRow = pRow;
      drawArgs.pColumn = pArgs->pColumn;
      drawArgs.pItem = pItem;
      drawArgs.nTextAlign = pItem->GetAlignment() == -1 ? 0 : pItem->GetAlignment();
      XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
      pRow->GetItemMetrics(&drawArgs, pMetrics);
      const int nIcon = pMetrics->nItemIcon != -1 ? pMetrics->nItemIcon : pItem->GetIconIndex();
      pMetrics->InternalRelease();
      if (nIcon != -1) {
        const int nWidth = m_pPaintManager->DrawBitmap(nullptr, this, pArgs->rcItem, nIcon);
        if (drawArgs.nTextAlign & 0x00400000)
          pArgs->rcItem.right -= nWidth;
        else
          pArgs->rcItem.left += nWidth;
      }
    }
    if (pItem->GetHasCheckbox()) pArgs->rcItem.left += 15;
    if (SetFocusedColumn(pArgs->pColumn)) {
      m_pActiveItem = pItem;
      pItem->OnBeginEdit(pArgs);
      if (!IsEditMode()) EditItem(nullptr);
    }
    PlaceEditCaret(pItem, pArgs->pColumn);
  }
  RedrawControl();
}

// --- Notifications the owner may answer

void CXTPReportControl::OnSelectionChanged() {
  m_iLastRqstEditRow = -1;
  m_iLastRqstEditCol = -1;
  SendNotifyMessage(XTP_REPORT_NOTIFY_SELECTION_CHANGED);
  m_pSelectedRows->SetChanged(FALSE);
}

BOOL CXTPReportControl::OnFocusChanging(CXTPReportRow* pNewRow, CXTPReportColumn* pNewColumn) {
  XTP_NM_REPORTREQUESTEDIT nm = {};
  nm.pRow = pNewRow ? pNewRow : GetFocusedRow();
  nm.pColumn = pNewColumn ? pNewColumn : m_pFocusedColumn;
  nm.nHyperlink = -1;
  if (nm.pRow && nm.pColumn && nm.pRow->GetRecord()) nm.pItem = nm.pRow->GetRecord()->GetItem(nm.pColumn);
  SendNotifyMessage(XTP_REPORT_NOTIFY_FOCUS_CHANGING, &nm.hdr);
  return !nm.bCancel;
}

BOOL CXTPReportControl::OnPreviewKeyDown(UINT& rnChar, UINT nRepCnt, UINT nFlags) {
  XTP_NM_REPORTPREVIEWKEYDOWN nm = {};
  nm.nChar = rnChar;
  nm.nRepCnt = nRepCnt;
  nm.nFlags = nFlags;
  SendNotifyMessage(XTP_REPORT_NOTIFY_PREVIEW_KEYDOWN, &nm.hdr);
  rnChar = nm.nChar;
  return !nm.bCancel;
}

BOOL CXTPReportControl::NotifyInplaceEdit(CXTPReportRow* pRow, CXTPReportRecordItem* pItem,
                                          CXTPReportColumn* pColumn,
                                          CXTPReportRecordItemConstraint* pConstraint) {
  XTP_NM_REPORTCONSTRAINTSELECTING nm = {};
  nm.pRow = pRow;
  nm.pItem = pItem;
  nm.pColumn = pColumn;
  nm.pConstraint = pConstraint;
  return SendNotifyMessage(XTP_REPORT_NOTIFY_CONSTRAINT_CHANGED, &nm.hdr) != 0;
}

XTP_NM_REPORTTOOLTIPINFO* CXTPReportControl::OnGetToolTipInfo(CXTPReportRow* pRow,
                                                              CXTPReportRecordItem* pItem,
                                                              CString* pText) {
  auto* pInfo = reinterpret_cast<XTP_NM_REPORTTOOLTIPINFO*>(m_pCachedToolTipInfo);
  std::memset(pInfo, 0, sizeof(*pInfo));
  pInfo->pRow = pRow;
  pInfo->pItem = pItem;
  pInfo->pstrText = pText;
  SendNotifyMessage(XTP_REPORT_NOTIFY_TOOLTIP_INFO, &pInfo->hdr);
  return pInfo;
}

BOOL CXTPReportControl::PreTranslateMessage(MSG* pMsg) {
  if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->hwnd == GetSafeHwnd()) {
    UINT nChar = static_cast<UINT>(pMsg->wParam);
    if (!OnPreviewKeyDown(nChar, LOWORD(pMsg->lParam), HIWORD(pMsg->lParam))) return TRUE;
    pMsg->wParam = nChar;
  }
  return CWnd::PreTranslateMessage(pMsg);
}
