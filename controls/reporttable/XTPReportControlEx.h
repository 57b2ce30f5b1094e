// The ReportTable's report window: the XTP report control with a
// background colour specification, column formulas shown in the footer and
// in group captions, a preview column and column-header tooltips.
#pragma once

#include <vector>

#include "controls/reporttable/ZELReportFormulas.h"
#include "core/graphics/ColorString.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportGroupRow.h"

class CXTPReportRecord;

class CXTPReportControlEx : public CXTPReportControl {
 public:
  CXTPReportControlEx();
  ~CXTPReportControlEx() override;

  // The column's index plus 1 when the point is on a header column with a
  // tooltip (pTI filled, its text newly allocated); else -1.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
  // Relays every message to the framework's tool-tip filter first.
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // The XTP populate, then the formulas, under one update lock.
  void Populate() override;
  CXTPReportGroupRow* CreateGroupRow() override;
  // Sent only when a window may take it (OwnerTakesItemMetrics): each
  // message, through the hooks of the thread, costs as much as measuring
  // the cell, and the ReportTable control, the usual owner, handles none.
  LRESULT SendValuesNotification(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                 XTP_REPORTRECORDITEM_METRICS* pMetrics) override;

  // The footer formulas over all data rows, and each group's over the data
  // rows beneath it.
  void CalculateFormulas();

  // Every group row at every level collapsed or expanded, in one update
  // bracket with one scroll-bar adjustment; the report's own collapse-all
  // and expand-all reach only the rows shown, so nested groups under a
  // closed one stayed closed.
  void CollapseAllGroups() { SetAllGroupsExpanded(FALSE); }
  void ExpandAllGroups() { SetAllGroupsExpanded(TRUE); }

  CColorString m_clrBack;
  CZELReportFormulas m_footerFormulas;
  int m_nPreviewIndex = -1;
  // Every row measured at m_nFixedRowHeight while on.
  BOOL m_bFixedRowHeightOn = FALSE;
  int m_nFixedRowHeight = 0;
  // The ReportTable control that owns the window, once it is created.
  CWnd* m_pTableCtrl = nullptr;

 private:
  void SetAllGroupsExpanded(BOOL bExpanded);
  // Whether the owner may handle the cell metrics code: a window of
  // another procedure may; one of the framework's only through its message
  // table or this window's reflection table. Asked again only when the
  // owner, its window procedure or this window's id changes.
  BOOL OwnerTakesItemMetrics();

  HWND m_hMetricsOwner = nullptr;
  WNDPROC m_pfnMetricsOwnerProc = nullptr;
  int m_nMetricsId = 0;
  BOOL m_bOwnerTakesMetrics = FALSE;
};

class CXTPReportGroupRowEx : public CXTPReportGroupRow {
 public:
  // The XTP caption, then " [item index] result" for each formula.
  CString GetCaption() const override;
  // "x": the XTP group formula stays off; this class shows its own.
  CString GetFormula() const override { return L"x"; }

  // Takes the parent's formulas from the end of the list, adds every data
  // row beneath to all maps of the list, then leaves the list as it was.
  void CalculateFormulas(std::vector<CZELReportFormulas*>& list, int nPreviewIndex);

  CZELReportFormulas m_formulas;
};

// Group rows use the row allocator: the batch switch is off.
class CXTPReportGroupRowEx_Batch
    : public CXTPBatchAllocObjT<CXTPReportGroupRowEx, CXTPReportGroupRow_BatchData,
                                CXTPReportRowAllocator> {};
