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
#include "core/oledll/ZELControl.h"

class CXTPReportRecordItem;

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
