// A cell holding text; "[url...]text[/url]" tags in the value become the
// item's hyperlinks.
#pragma once

#include "xtp/report/XTPReportRecordItem.h"

class CXTPReportRecordItemText : public CXTPReportRecordItem {
  DECLARE_SERIAL(CXTPReportRecordItemText)
 public:
  CXTPReportRecordItemText(LPCTSTR szText = L"");
  // Shares the caller's text rather than copying it.
  explicit CXTPReportRecordItemText(const CString& strText);
  ~CXTPReportRecordItemText() override;

  CString GetCaption(CXTPReportColumn* pColumn) override;
  using CXTPReportRecordItem::GetCaption;
  void DoPropExchange(CXTPPropExchange* pPX) override;
  void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCTSTR szText) override;

  CString GetValue() const { return m_strText; }
  void SetValue(LPCTSTR szText);
  void SetValue(const CString& strText);

 protected:
  CString m_strText;
};
