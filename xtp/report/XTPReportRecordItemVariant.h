// A cell holding any automation value, converted and compared in the
// report locale.
#pragma once

#include "xtp/report/XTPReportRecordItem.h"

class CXTPReportRecordItemVariant : public CXTPReportRecordItem {
  DECLARE_SERIAL(CXTPReportRecordItemVariant)
 public:
  // A value by reference is kept as the value it points to.
  CXTPReportRecordItemVariant(const VARIANT& lpValue = COleVariant());
  ~CXTPReportRecordItemVariant() override;

  CString GetCaption(CXTPReportColumn* pColumn) override;
  using CXTPReportRecordItem::GetCaption;
  int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
  void DoPropExchange(CXTPPropExchange* pPX) override;
  // The text converted to the current value's type; a failed conversion
  // keeps the old value.
  void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCTSTR szText) override;
  // Asked before an edited value is stored; FALSE keeps the old one.
  virtual BOOL OnValueChanging(XTP_REPORTRECORDITEM_ARGS* pItemArgs, COleVariant* pNewValue);

  const COleVariant& GetValue() const { return m_oleValue; }
  void SetValue(const VARIANT& value);

 protected:
  COleVariant m_oleValue;
};
