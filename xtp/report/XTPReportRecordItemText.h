// A cell holding text; "[url...]text[/url]" tags in the value become the
// item's hyperlinks.
#pragma once

#include <typeinfo>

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

  // The caption GetCaption gives, where it lies, for an item of this very
  // class (a derived class may show another) whose caption is a stored
  // text; null for any other item. A comparison reads it without the
  // copy's two locked reference counts on a line not yet in the cache.
  static const CString* PeekPlainCaption(const CXTPReportRecordItem* pItem);

  CString GetValue() const { return m_strText; }
  void SetValue(LPCTSTR szText);
  void SetValue(const CString& strText);

 protected:
  CString m_strText;
};

inline const CString* CXTPReportRecordItemText::PeekPlainCaption(const CXTPReportRecordItem* pItem) {
  if (pItem == nullptr || typeid(*pItem) != typeid(CXTPReportRecordItemText)) return nullptr;
  const CXTPReportRecordItemText* pText = static_cast<const CXTPReportRecordItemText*>(pItem);
  if (!pText->m_strCaption.IsEmpty()) return &pText->m_strCaption;
  // The shared default format first: most items keep it.
  if (pText->m_strFormatString.GetString() == GetDefaultFormatString().GetString() ||
      pText->m_strFormatString == L"%s")
    return &pText->m_strText;
  return nullptr;
}
