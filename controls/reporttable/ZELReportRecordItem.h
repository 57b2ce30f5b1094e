// A ReportTable cell: an XTP record item that owns a typed value and takes
// its caption, sort order, check, image and hyperlink state from it.
#pragma once

#include "core/helpers/ZELStringBuffer.h"
#include "core/values/ZELData.h"
#include "xtp/report/XTPReportRecordItem.h"

class CZELReportRecordItem : public CXTPReportRecordItem {
  DECLARE_DYNAMIC(CZELReportRecordItem)

 public:
  // Takes ownership of the value (null: no value).
  explicit CZELReportRecordItem(CZELData* pValue = nullptr) : m_pValue(pValue) {}
  ~CZELReportRecordItem() override;

  CZELData* GetData() const { return m_pValue; }
  // The value's internal form; empty without value.
  CString GetValue() const;
  // By the data source mode: the check state ("1"/"0"), the image number
  // (icon + 1), the sub-delimiter between them and the value, then the
  // value's formatted or internal text.
  CString GetText(WCHAR chSubDelim, int nDataSource, BOOL bFormatted) const;
  void WriteText(CZELStringBuffer& buffer, WCHAR chSubDelim, int nDataSource,
                 BOOL bFormatted) const;
  // Splits the text by the data source mode into check state, image and
  // value text.
  void SetText(LPCWSTR lpszText, WCHAR chSubDelim, int nDataSource);
  // The first hyperlink spans the whole caption.
  void UpdateHyperlink();

  using CXTPReportRecordItem::GetCaption;
  CString GetCaption(CXTPReportColumn* pColumn) override;
  // By value when both items are of this class and this one has a value.
  int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
  // Texts, numbers and dates by value, nulls first, so that sorting needs
  // no call for most pairs.
  BOOL GetSortKey(CXTPReportColumn* pColumn, XTP_REPORTRECORDITEM_SORTKEY* pKey) override;
  // The item's colours, the column's item font (bold font when bold), then
  // the record's colours unless "None".
  void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                      XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;

 protected:
  CZELData* m_pValue;

 private:
  static void WriteText(CZELStringBuffer& buffer, const CString& strText);
};
