// Cells holding a number: plain, and as a percentage with a bar.
#pragma once

#include "xtp/report/XTPReportRecordItem.h"

class CXTPReportRecordItemNumber : public CXTPReportRecordItem {
  DECLARE_SERIAL(CXTPReportRecordItemNumber)
 public:
  CXTPReportRecordItemNumber(double dValue = 0);

  CString GetCaption(CXTPReportColumn* pColumn) override;
  using CXTPReportRecordItem::GetCaption;
  // 0 against an item that is no number.
  int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
  void DoPropExchange(CXTPPropExchange* pPX) override;
  void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCTSTR szText) override;

  double GetValue() const { return m_dValue; }
  void SetValue(double dValue) { m_dValue = dValue; }

 protected:
  double m_dValue;
  // What an unusable format string falls back to.
  LPCTSTR m_pszDefaultFormat;
};

class CXTPReportRecordItemPercentNumber : public CXTPReportRecordItemNumber {
  DECLARE_SERIAL(CXTPReportRecordItemPercentNumber)
 public:
  CXTPReportRecordItemPercentNumber(double dValue = 0);

  COLORREF GetBarColor() const { return m_clrBar; }
  void SetBarColor(COLORREF clrBar) { m_clrBar = clrBar; }
  BOOL IsBarVisible() const { return m_bShowBar; }
  void ShowBar(BOOL bShow) { m_bShowBar = bShow; }
  // A text with "%" becomes the whole percentage, 0 to 100, over a bar.
  void DrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                   XTP_REPORTRECORDITEM_METRICS* pMetrics) override;

 protected:
  COLORREF m_clrBar;
  BOOL m_bShowBar;
};
