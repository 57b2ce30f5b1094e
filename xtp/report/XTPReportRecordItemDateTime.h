// A cell holding a date and time, shown through the report locale.
#pragma once

#include "xtp/report/XTPReportRecordItem.h"

class CXTPReportRecordItemDateTime : public CXTPReportRecordItem {
  DECLARE_SERIAL(CXTPReportRecordItemDateTime)
 public:
  CXTPReportRecordItemDateTime(COleDateTime odtValue = COleDateTime(0.0));

  CString GetCaption(CXTPReportColumn* pColumn) override;
  using CXTPReportRecordItem::GetCaption;
  // Equal within half a second; 0 against an item that is no date.
  int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
  void DoPropExchange(CXTPPropExchange* pPX) override;
  // A text that is no date leaves an invalid date (day 0 for a type
  // mismatch, else -1).
  void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCTSTR szText) override;

  COleDateTime GetValue() const { return m_odtValue; }
  void SetValue(const COleDateTime& odtValue) { m_odtValue = odtValue; }

 protected:
  COleDateTime m_odtValue;
};
