// The ReportTable control: a grid of typed records in rows and columns,
// owning one report window that fills it and turning that window's
// notifications into its events.
#pragma once

#include <windows.h>

#include "controls/reporttable/XTPReportControlEx.h"
#include "controls/reporttable/ZELReportSelectedRowsInOrder.h"
#include "controls/reporttable/ZELReportTableIds.h"
#include "controls/reporttable/ZELReportTypes.h"
#include "core/helpers/OCArray.h"
#include "server/ZELControl.h"

class CXTPReportRecordItem;
class CXTPReportRow;
class CZELReportRecord;

class CZELReportTableCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELReportTableCtrl)
 protected:
#include "mfc/ole/MembersFire.h"
#include "controls/reporttable/ZELReportTableMembers.h"

 public:
  CZELReportTableCtrl();
  ~CZELReportTableCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_REPORTTABLE; }
  // The version and the stock properties only.
  void DoPropExchange(CPropExchange* pPX) override;
  // The report window paints the whole client area.
  void DrawControl(CDC*, const CRect&, const CRect&) override {}

  // The 0-based column index events report for a column; -1 for none.
  int GetEventColumnIndex(CXTPReportColumn* pColumn);
  // The item of "C;R" (1-based column and record numbers); null out of
  // range. ppColumn receives the column with that item index, if any.
  CXTPReportRecordItem* ParseItemIndex(LPCTSTR lpszIndex, CXTPReportColumnEx** ppColumn = nullptr);

  // --- Table properties and methods ---
  long GetAlwaysShowSelection();
  void SetAlwaysShowSelection(long nValue);
  long GetAllowSubItemFocus();
  void SetAllowSubItemFocus(long nValue);
  long GetAutoPopulate();
  void SetAutoPopulate(long nValue);
  BSTR GetBackColorText();
  void SetBackColorText(LPCTSTR lpszValue);
  BSTR GetEmptyTablePrompt();
  void SetEmptyTablePrompt(LPCTSTR lpszValue);
  long GetEnterKeyClickAmt();
  void SetEnterKeyClickAmt(long nValue);
  long GetFocusFlag();
  void SetFocusFlag(long nValue);
  long GetFooterVisible();
  void SetFooterVisible(long nValue);
  BSTR GetGroupOrder();
  void SetGroupOrder(LPCTSTR lpszValue);
  long GetGroupPanelVisible();
  void SetGroupPanelVisible(long nValue);
  long GetGroupRowsBold();
  void SetGroupRowsBold(long nValue);
  long GetGroupRowsShaded();
  void SetGroupRowsShaded(long nValue);
  long GetHeaderVisible();
  void SetHeaderVisible(long nValue);
  long GetHorizontalScroll();
  void SetHorizontalScroll(long nValue);
  BSTR GetImageList();
  void SetImageList(LPCTSTR lpszValue);
  BSTR GetLIST();
  void SetLIST(LPCTSTR lpszValue);
  BSTR GetListEx();
  BSTR GetListExFormatted();
  BSTR GetListFormatted();
  long GetMultiSelect();
  void SetMultiSelect(long nValue);
  long GetPreviewMode();
  void SetPreviewMode(long nValue);
  BSTR GetSelList();
  BSTR GetSelPos();
  void SetSelPos(LPCTSTR lpszValue);
  BSTR GetSelPosOrdered();
  BSTR GetSortOrder();
  void SetSortOrder(LPCTSTR lpszValue);
  BSTR GetTheme();
  void SetTheme(LPCTSTR lpszValue);
  long GetTopRow();
  void SetTopRow(long nValue);
  long GetGroupRowContextMenuEnabled();
  void SetGroupRowContextMenuEnabled(long nValue);
  BSTR GetVerticalGridStyle();
  void SetVerticalGridStyle(LPCTSTR lpszValue);
  BSTR GetHorizontalGridStyle();
  void SetHorizontalGridStyle(LPCTSTR lpszValue);

  void CheckAll(long nColumn);
  void CollapseAll();
  void Delete(long iRow);
  void ExpandAll();
  long FindString(LPCTSTR lpszString, long nColumn);
  long INSERT(long iStart, LPCTSTR lpszNewValue);
  void MoveColumn(long iCol, long iInsertAt);
  void MoveTo(LPCTSTR lpszLocation, long nSelectBlock, long nIgnoreSelection, long nIndex);
  long RecordToRow(long nIndex);
  long RowToRecord(long nIndex);
  void SelectAll();
  void UncheckAll(long nColumn);
  void UnselectAll();

  // --- Column properties ---
  BSTR GetColumnAlignment(long iCol);
  void SetColumnAlignment(long iCol, LPCTSTR lpszValue);
  long GetColumnAllowDrag(long iCol);
  void SetColumnAllowDrag(long iCol, long nValue);
  long GetColumnAutoSize(long iCol);
  void SetColumnAutoSize(long iCol, long nValue);
  long GetColumnAutoSortWhenGrouped(long iCol);
  void SetColumnAutoSortWhenGrouped(long iCol, long nValue);
  long GetColumnCheckBox(long iCol);
  void SetColumnCheckBox(long iCol, long nValue);
  BSTR GetColumnCheckBoxAlignment(long iCol);
  void SetColumnCheckBoxAlignment(long iCol, LPCTSTR lpszValue);
  long GetColumnCount();
  BSTR GetColumnDataSource(long iCol);
  void SetColumnDataSource(long iCol, LPCTSTR lpszValue);
  BSTR GetColumnFooterAlignment(long iCol);
  void SetColumnFooterAlignment(long iCol, LPCTSTR lpszValue);
  long GetColumnFooterDivider(long iCol);
  void SetColumnFooterDivider(long iCol, long nValue);
  BSTR GetColumnFooterFont(long iCol);
  void SetColumnFooterFont(long iCol, LPCTSTR lpszValue);
  BSTR GetColumnFooterFormat(long iCol);
  void SetColumnFooterFormat(long iCol, LPCTSTR lpszValue);
  BSTR GetColumnFooterList();
  BSTR GetColumnFooterListFormatted();
  BSTR GetColumnFooterText(long iCol);
  void SetColumnFooterText(long iCol, LPCTSTR lpszValue);
  BSTR GetColumnFooterTextFormatted(long iCol);
  BSTR GetColumnFont(long iCol);
  void SetColumnFont(long iCol, LPCTSTR lpszValue);
  BSTR GetColumnFormat(long iCol);
  void SetColumnFormat(long iCol, LPCTSTR lpszValue);
  BSTR GetColumnFormula(long iCol);
  void SetColumnFormula(long iCol, LPCTSTR lpszValue);
  BSTR GetColumnFormulaFormat(long iCol);
  void SetColumnFormulaFormat(long iCol, LPCTSTR lpszValue);
  long GetColumnGroupable(long iCol);
  void SetColumnGroupable(long iCol, long nValue);
  BSTR GetColumnHeaderAlignment(long iCol);
  void SetColumnHeaderAlignment(long iCol, LPCTSTR lpszValue);
  BSTR GetColumnHeaderFont(long iCol);
  void SetColumnHeaderFont(long iCol, LPCTSTR lpszValue);
  BSTR GetColumnHeaderText(long iCol);
  void SetColumnHeaderText(long iCol, LPCTSTR lpszValue);
  long GetColumnHyperlink(long iCol);
  void SetColumnHyperlink(long iCol, long nValue);
  long GetColumnImage(long iCol);
  void SetColumnImage(long iCol, long nValue);
  BSTR GetColumnList();
  void SetColumnList(LPCTSTR lpszValue);
  long GetColumnMinWidth(long iCol);
  void SetColumnMinWidth(long iCol, long nValue);
  BSTR GetColumnOrder();
  long GetColumnPosition(long iCol);
  long GetColumnResizable(long iCol);
  void SetColumnResizable(long iCol, long nValue);
  BSTR GetColumnSort(long iCol);
  long GetColumnSortable(long iCol);
  void SetColumnSortable(long iCol, long nValue);
  BSTR GetColumnTooltip(long iCol);
  void SetColumnTooltip(long iCol, LPCTSTR lpszValue);
  long GetColumnTreeEnabled(long iCol);
  void SetColumnTreeEnabled(long iCol, long nValue);
  long GetColumnVisible(long iCol);
  void SetColumnVisible(long iCol, long nValue);
  long GetColumnVisibleCount();
  long GetColumnWidth(long iCol);
  void SetColumnWidth(long iCol, long nValue);
  // The writers of the read-only indexed properties.
  void SetReadOnlyColumnText(long iCol, LPCTSTR lpszValue);
  void SetReadOnlyColumnFlag(long iCol, long nValue);

  // --- Row, record and item properties ---
  long GetRowCount();
  BSTR GetRowData(long iRow);
  void SetRowData(long iRow, LPCTSTR lpszValue);
  long GetRowExpanded(long iRow);
  void SetRowExpanded(long iRow, long nValue);
  long GetFixedRowHeight();
  void SetFixedRowHeight(long nValue);
  BSTR GetRecordColors();
  void SetRecordColors(LPCTSTR lpszValue);
  BSTR GetRecordList();
  void SetRecordList(LPCTSTR lpszValue);
  BSTR GetRecordListFormatted();
  long GetItemCheckBox(LPCTSTR lpszIndex);
  void SetItemCheckBox(LPCTSTR lpszIndex, long nValue);
  long GetItemChecked(LPCTSTR lpszIndex);
  void SetItemChecked(LPCTSTR lpszIndex, long nValue);
  long GetItemHyperlink(LPCTSTR lpszIndex);
  void SetItemHyperlink(LPCTSTR lpszIndex, long nValue);
  long GetItemImage(LPCTSTR lpszIndex);
  void SetItemImage(LPCTSTR lpszIndex, long nValue);
  BSTR GetItemText(LPCTSTR lpszIndex);
  void SetItemText(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  BSTR GetItemValue(LPCTSTR lpszIndex);
  void SetItemValue(LPCTSTR lpszIndex, LPCTSTR lpszValue);

  // --- Shared steps ---
  // The column numbered iCol (item index iCol - 1) when 1 <= iCol <=
  // number of columns; else null.
  CXTPReportColumnEx* GetColumnEx(long iCol) const;
  // The row numbered iRow (1-based); null out of range.
  CXTPReportRow* GetRowAt(long iRow) const;
  // Rebuilds the rows while AutoPopulate is set.
  void PopulateIfAuto();
  // The report's changed flag and, outside an update bracket, a repaint.
  void RedrawReport();
  void Relayout();
  // The rows as data lists (LIST, ListEx, SelList and their formatted
  // forms).
  BSTR WriteRows(BOOL bGroupRows, BOOL bFormatted, BOOL bSelectedOnly);
  // Records from the rows of a text, built by the columns; appended
  // (iStart < 0) or inserted at record index iStart - 1.
  long InsertRecords(long iStart, LPCTSTR lpszText);
  // The item of the record for field p of a row text, as the column with
  // item index p builds it.
  void AddColumnItem(CZELReportRecord* pRecord, int p, LPCTSTR lpszField, WCHAR chSubDelim);
  // Removes every record and row and forgets the selection order.
  void ClearData();
  // Checks or unchecks column nColumn of every data row.
  void CheckColumn(long nColumn, BOOL bCheck);

  CXTPReportControlEx& GetReport() { return m_wndReport; }
  const CZELReportSelectedRowsInOrder& GetSelectedRowsInOrder() const { return m_selectedRowsInOrder; }

  BYTE m_bGroupRowContextMenu = TRUE;
  BYTE m_bAutoPopulate = TRUE;
  BYTE m_bHorizontalScroll = FALSE;
  int m_nEnterKeyClickAmt = 2;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
  afx_msg void OnReportClick(NMHDR* pNotifyStruct, LRESULT* pResult);
  afx_msg void OnReportDblClick(NMHDR* pNotifyStruct, LRESULT* pResult);
  afx_msg void OnReportRClick(NMHDR* pNotifyStruct, LRESULT* pResult);
  afx_msg void OnReportKeyDown(NMHDR* pNotifyStruct, LRESULT* pResult);
  afx_msg void OnReportHeaderRClick(NMHDR* pNotifyStruct, LRESULT* pResult);
  afx_msg void OnReportSelChanged(NMHDR* pNotifyStruct, LRESULT* pResult);
  afx_msg void OnReportItemChecked(NMHDR* pNotifyStruct, LRESULT* pResult);
  afx_msg void OnReportHyperlink(NMHDR* pNotifyStruct, LRESULT* pResult);
  afx_msg void OnReportSelChanging(NMHDR* pNotifyStruct, LRESULT* pResult);
  afx_msg void OnReportBlockSelected(NMHDR* pNotifyStruct, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

  void OnControlGotFocus(CWnd* pOldWnd) override;
  void OnControlLostFocus(CWnd* pNewWnd) override;

  // The column number a row notification reports: its column, else the
  // item at its point (client coordinates); 0 for none.
  int GetNotifyColumn(CXTPReportRow* pRow, CXTPReportColumn* pColumn, CPoint ptClient);
  // A click or double click ("Left" or "Enter" or "Right").
  void FireClick(BOOL bDouble, int nRow, LPCTSTR lpszButton, int nCol, const CString& strPoint);
  // Multiple selection with plain clicks toggling rows.
  BOOL IsMultiSelectByClicks() const;

  CZELReportSelectedRowsInOrder m_selectedRowsInOrder;
  CXTPReportControlEx m_wndReport;
  CString m_strTheme;
  CString m_strImageList;
  OCArray<ROW_ITEM_TYPE> m_arrItemTypes;

 private:
  friend struct CZELReportTableCtrlTestAccess;  // defined by the tests
};
