/*
 * Creates the report child window that fills the control, keeps it sized and focused, and turns
 * its notifications into the control's events. The click, key and check handlers find a row and a
 * column, convert the 0-based indexes to 1-based numbers and fire, with column 0 meaning none. The
 * selection-changing and block handlers fire nothing; they maintain m_selectedRowsInOrder, the
 * list of selected rows in the order they were chosen. ParseItemIndex works the other way, from a
 * "C;R" text to an item. OnCreate has to succeed before there is a report for the rest to work on.
 */
#include "controls/reporttable/ZELReportTableCtrl.h"

#include "controls/reporttable/XTPReportColumnEx.h"
#include "controls/reporttable/ZELReportPaintManager.h"
#include "core/oledll/ZELVersionExchange.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/PropExchange.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportThemes.h"

IMPLEMENT_ZEL_CONTROL(CZELReportTableCtrl, "ZEL.ReportTable.1", CLSID_ZELReportTable,
                      IDS_ZELREPORTTABLE, IDB_ZELREPORTTABLE)

#define ZEL_CONTROL_CLASS CZELReportTableCtrl
#define ZEL_CONTROL_MEMBERS "controls/reporttable/ZELReportTableMembers.h"
#include "core/oledll/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELReportTableCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_INITMENUPOPUP()
ON_NOTIFY(NM_CLICK, ZEL_REPORTTABLE_REPORT_ID, OnReportClick)
ON_NOTIFY(NM_DBLCLK, ZEL_REPORTTABLE_REPORT_ID, OnReportDblClick)
ON_NOTIFY(NM_RCLICK, ZEL_REPORTTABLE_REPORT_ID, OnReportRClick)
ON_NOTIFY(NM_KEYDOWN, ZEL_REPORTTABLE_REPORT_ID, OnReportKeyDown)
ON_NOTIFY(XTP_REPORT_NOTIFY_HEADER_RCLICK, ZEL_REPORTTABLE_REPORT_ID, OnReportHeaderRClick)
ON_NOTIFY(XTP_REPORT_NOTIFY_SELECTION_CHANGED, ZEL_REPORTTABLE_REPORT_ID, OnReportSelChanged)
ON_NOTIFY(XTP_REPORT_NOTIFY_CHECK_CHANGED, ZEL_REPORTTABLE_REPORT_ID, OnReportItemChecked)
ON_NOTIFY(XTP_REPORT_NOTIFY_HYPERLINK, ZEL_REPORTTABLE_REPORT_ID, OnReportHyperlink)
ON_NOTIFY(XTP_REPORT_NOTIFY_SELECTION_CHANGING, ZEL_REPORTTABLE_REPORT_ID, OnReportSelChanging)
ON_NOTIFY(XTP_REPORT_NOTIFY_SELECTION_BLOCK, ZEL_REPORTTABLE_REPORT_ID, OnReportBlockSelected)
ON_OLEVERB(AFX_IDS_VERB_PROPERTIES, OnProperties)
END_MESSAGE_MAP()

CZELReportTableCtrl::CZELReportTableCtrl() {
  InitializeIIDs(&DIID__DZELReportTable, &DIID__DZELReportTableEvents);
}

CZELReportTableCtrl::~CZELReportTableCtrl() = default;

// One function serves both loading and saving, so the version is exchanged first in both
// directions and the stock properties follow. Columns, records and the other table settings are
// not stored here.
void CZELReportTableCtrl::DoPropExchange(CPropExchange* pPX) {
  ZELExchangeVersionOnly(pPX);
  COleControl::DoPropExchange(pPX);
}

// --- Window ---

int CZELReportTableCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  m_wndReport.m_bCreated = TRUE;
  // The report starts with an empty rectangle and gets its real size from OnSize. Returning -1
  // from WM_CREATE makes the creation of the control's window fail.
  if (!m_wndReport.Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
                          ZEL_REPORTTABLE_REPORT_ID))
    return -1;
  m_bPaintBackground = 0;
  ModifyStyle(WS_BORDER, 0);
  ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
  SetBorderType(8);  // "XP"
  ModifyStyleEx(0, WS_EX_CLIENTEDGE);
  // Windows caches the frame, so the style changes above show only after SWP_FRAMECHANGED makes it
  // recalculate; the other flags keep size, position, z-order and activation as they are.
  SetWindowPos(nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  RegisterChildWindow(&m_wndReport);
  m_wndReport.SetOwner(this);
  m_wndReport.EnableToolTips(TRUE);
  m_wndReport.SetPaintManager(new CZELReportPaintManager<CXTPReportThemeOffice2003>());
  m_wndReport.SetMultipleSelection(FALSE);
  m_wndReport.m_pTableCtrl = this;
  m_strTheme = L"Shaded";
  // Preview mode is a setting of the paint manager, not of the report, so this must come after
  // SetPaintManager or it would land on the manager being replaced.
  m_wndReport.GetPaintManager()->EnablePreviewMode(TRUE);
  return 0;
}

void CZELReportTableCtrl::OnDestroy() { CZELOleBase::OnDestroy(); }

void CZELReportTableCtrl::OnSize(UINT nType, int cx, int cy) {
  CZELOleBase::OnSize(nType, cx, cy);
  m_animBuffer.Stop();
  // A size message can arrive before OnCreate has made the report, when there is no child window
  // to move yet.
  if (m_wndReport.GetSafeHwnd()) {
    CRect rc;
    GetClientRect(&rc);
    m_wndReport.MoveWindow(&rc, TRUE);
  }
}

void CZELReportTableCtrl::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
  CZELOleBase::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
  if (pPopupMenu == nullptr) return;
  const int nCount = pPopupMenu->GetMenuItemCount();
  // Runs after the base class, so whatever it disabled is enabled again. The group-row menu
  // depends on this: it is tracked with this window as owner, and its two commands have no handler
  // in the message map.
  for (int i = 0; i < nCount; i++) pPopupMenu->EnableMenuItem(i, MF_BYPOSITION | MF_ENABLED);
}

void CZELReportTableCtrl::OnControlGotFocus(CWnd* pOldWnd) {
  CZELOleBase::OnControlGotFocus(pOldWnd);
  // Passes the focus on to the report, so that keys reach it and come back as NM_KEYDOWN
  // notifications.
  if (m_wndReport.GetSafeHwnd()) m_wndReport.SetFocus();
}

void CZELReportTableCtrl::OnControlLostFocus(CWnd* pNewWnd) { CZELOleBase::OnControlLostFocus(pNewWnd); }

// --- Columns and items ---

int CZELReportTableCtrl::GetEventColumnIndex(CXTPReportColumn* pColumn) {
  if (pColumn == nullptr) return -1;
  CXTPReportRecords* pRecords = m_wndReport.GetRecords();
  if (pRecords == nullptr || pRecords->GetCount() == 0) return pColumn->GetItemIndex();
  // The first record stands for all of them: its item for the column supplies the index. With no
  // records, the column's own item index has been returned already.
  CXTPReportRecord* pRecord = pRecords->GetAt(0);
  CXTPReportRecordItem* pItem = pRecord ? pRecord->GetItem(pColumn) : nullptr;
  if (pItem == nullptr) return -1;
  if (pItem->IsPreviewItem()) return m_wndReport.m_nPreviewIndex;
  return pItem->GetIndex();
}

CXTPReportRecordItem* CZELReportTableCtrl::ParseItemIndex(LPCTSTR lpszIndex,
                                                          CXTPReportColumnEx** ppColumn) {
  // "3;5" gives item index 2 and record index 4. R counts records, not displayed rows. "3" alone
  // leaves nRecord at -1, so the result is null, yet ppColumn still receives column 3 because it
  // is filled before the range checks. Text that is not a number becomes 0 and then -1, which is
  // rejected as an item or record index.
  const CString strText(lpszIndex ? lpszIndex : L"");
  const int nAt = strText.Find(L';');
  const int nItem = _wtoi(nAt < 0 ? strText : strText.Left(nAt)) - 1;
  const int nRecord = nAt < 0 ? -1 : _wtoi(strText.Mid(nAt + 1)) - 1;
  if (ppColumn)
    *ppColumn = dynamic_cast<CXTPReportColumnEx*>(m_wndReport.GetColumns()->Find(nItem));
  CXTPReportRecords* pRecords = m_wndReport.GetRecords();
  if (pRecords == nullptr || nRecord < 0 || nRecord >= pRecords->GetCount() || nItem < 0)
    return nullptr;
  CXTPReportRecord* pRecord = pRecords->GetAt(nRecord);
  return pRecord ? pRecord->GetItem(nItem) : nullptr;
}

int CZELReportTableCtrl::GetNotifyColumn(CXTPReportRow* pRow, CXTPReportColumn* pColumn,
                                         CPoint ptClient) {
  // An unknown column is -1 and so becomes 0, the number events use for no column.
  if (pColumn) return GetEventColumnIndex(pColumn) + 1;
  CXTPReportRecordItem* pItem = pRow ? pRow->HitTest(ptClient, nullptr, nullptr) : nullptr;
  if (pItem == nullptr) return 0;
  if (pItem->IsPreviewItem()) return m_wndReport.m_nPreviewIndex + 1;
  return pItem->GetIndex() + 1;
}

BOOL CZELReportTableCtrl::IsMultiSelectByClicks() const {
  return m_wndReport.IsMultipleSelection() && m_wndReport.m_bMultiSelectionMode;
}

// --- Notifications ---

void CZELReportTableCtrl::FireClick(BOOL bDouble, int nRow, LPCTSTR lpszButton, int nCol,
                                    const CString& strPoint) {
  if (bDouble)
    FireOnItemDblClick(nRow, lpszButton, nCol, strPoint);
  else
    FireOnItemClick(nRow, lpszButton, nCol, strPoint);
}

void CZELReportTableCtrl::OnReportClick(NMHDR* pNotifyStruct, LRESULT*) {
  auto* p = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotifyStruct);
  if (p->pRow == nullptr) return;
  FireClick(FALSE, p->pRow->GetIndex() + 1, L"Left", GetNotifyColumn(p->pRow, p->pColumn, p->pt),
            GetMousePosText());
}

void CZELReportTableCtrl::OnReportDblClick(NMHDR* pNotifyStruct, LRESULT*) {
  auto* p = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotifyStruct);
  if (p->pRow == nullptr) return;
  FireClick(TRUE, p->pRow->GetIndex() + 1, L"Left", GetNotifyColumn(p->pRow, p->pColumn, p->pt),
            GetMousePosText());
}

void CZELReportTableCtrl::OnReportRClick(NMHDR* pNotifyStruct, LRESULT*) {
  auto* p = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotifyStruct);
  if (p->pRow == nullptr) return;
  // With the menu enabled, a right click on a group row ends here and fires no event; with it
  // disabled, the group row is reported like any other row.
  if (p->pRow->IsGroupRow() && m_bGroupRowContextMenu) {
    CMenu menu;
    if (!menu.LoadMenu(IDR_ZELREPORTTABLE_GROUPMENU)) return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == nullptr) return;
    // TPM_RETURNCMD hands the chosen id back instead of posting WM_COMMAND. Cancelling returns 0,
    // which matches neither command.
    const UINT nCommand = static_cast<UINT>(
        pPopup->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, p->pt.x, p->pt.y, this));
    if (nCommand == ID_ZELREPORTTABLE_COLLAPSEALL)
      m_wndReport.CollapseAllGroups();
    else if (nCommand == ID_ZELREPORTTABLE_EXPANDALL)
      m_wndReport.ExpandAllGroups();
    return;
  }
  // In this notification the point is in screen coordinates, as TrackPopupMenu above needs, while
  // GetNotifyColumn hit-tests in client coordinates. A null column is passed so that the point
  // alone decides.
  CPoint pt(p->pt);
  m_wndReport.ScreenToClient(&pt);
  FireClick(FALSE, p->pRow->GetIndex() + 1, L"Right", GetNotifyColumn(p->pRow, nullptr, pt),
            GetMousePosText());
}

void CZELReportTableCtrl::OnReportKeyDown(NMHDR* pNotifyStruct, LRESULT*) {
  auto* p = reinterpret_cast<NMKEY*>(pNotifyStruct);
  CXTPReportRow* pRow = m_wndReport.GetFocusedRow();
  // m_nEnterKeyClickAmt chooses what Enter does: 0 or less fires nothing, 1 fires a click, and 2
  // or more, the default being 2, a double click. The event takes the focused row and column, and
  // "0,0" as its point because no mouse is involved.
  if (pRow == nullptr || p->nVKey != VK_RETURN || m_nEnterKeyClickAmt <= 0) return;
  CXTPReportColumn* pColumn = m_wndReport.GetFocusedColumn();
  const int nCol = pColumn ? GetEventColumnIndex(pColumn) + 1 : 0;
  FireClick(m_nEnterKeyClickAmt >= 2, pRow->GetIndex() + 1, L"Enter", nCol, L"0,0");
}

void CZELReportTableCtrl::OnReportHeaderRClick(NMHDR* pNotifyStruct, LRESULT*) {
  auto* p = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotifyStruct);
  FireOnHeaderRightClick(p->pColumn ? GetEventColumnIndex(p->pColumn) + 1 : 0, GetMousePosText());
}

void CZELReportTableCtrl::OnReportSelChanged(NMHDR*, LRESULT*) { FireOnSelChange(); }

void CZELReportTableCtrl::OnReportItemChecked(NMHDR* pNotifyStruct, LRESULT*) {
  auto* p = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotifyStruct);
  if (p->pRow == nullptr || p->pItem == nullptr) return;
  FireOnItemCheck(p->pRow->GetIndex() + 1, GetNotifyColumn(p->pRow, p->pColumn, p->pt),
                  p->pItem->IsChecked() ? 1 : 0);
}

void CZELReportTableCtrl::OnReportHyperlink(NMHDR* pNotifyStruct, LRESULT*) {
  auto* p = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotifyStruct);
  if (p->pRow == nullptr || p->pItem == nullptr) return;
  CXTPReportRecordItem* pHit = p->pRow->HitTest(p->pt, nullptr, nullptr);
  const CString strText = pHit ? pHit->GetCaption(p->pColumn) : CString();
  FireOnItemHyperlink(p->pRow->GetIndex() + 1, GetNotifyColumn(p->pRow, p->pColumn, p->pt), strText);
}

void CZELReportTableCtrl::OnReportSelChanging(NMHDR* pNotifyStruct, LRESULT* pResult) {
  auto* p = reinterpret_cast<XTP_NM_SELECTION_CHANGING*>(pNotifyStruct);
  // Type 0 adds a row to the ordered list, type 1 removes one and type 2 empties it. When plain
  // clicks toggle rows the list survives type 2, since earlier choices must keep their place.
  switch (p->nType) {
    case 0: m_selectedRowsInOrder.Add(p->pRow); break;
    case 1: m_selectedRowsInOrder.Remove(p->pRow); break;
    case 2:
      if (!IsMultiSelectByClicks()) m_selectedRowsInOrder.RemoveAll();
      break;
    default: break;
  }
  if (pResult) *pResult = 0;  // never vetoes
}

void CZELReportTableCtrl::OnReportBlockSelected(NMHDR* pNotifyStruct, LRESULT*) {
  if (!IsMultiSelectByClicks()) return;
  auto* p = reinterpret_cast<XTP_NM_REPORTSELECTIONBLOCK*>(pNotifyStruct);
  const int nFirst = p->nBlockBegin < 0 ? 0 : p->nBlockBegin;
  const int nLast = p->nBlockEnd;
  // Rows of the block that were chosen earlier are taken out first, so none is listed twice and
  // the block follows in row order. With rows 5, 2, 8 listed and a block from 1 to 3, the list
  // becomes 5, 8, 1, 2, 3.
  m_selectedRowsInOrder.RemoveRange(nFirst, nLast);
  CXTPReportRows* pRows = m_wndReport.GetRows();
  for (int i = nFirst; pRows && i <= nLast && i < pRows->GetCount(); i++)
    m_selectedRowsInOrder.Add(pRows->GetAt(i));
}
