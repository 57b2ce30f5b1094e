/*
 * Keeps a string as the cell's value and parses its link tags whenever SetValue stores a new one.
 * Constructors and edits go through SetValue, so text and hyperlinks change together. The caption
 * is the stored caption if there is one, else the value put through the format string.
 */
#include "xtp/report/XTPReportRecordItemText.h"

#include "mfc/core/Archive.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/report/XTPReportFormat.h"

IMPLEMENT_SERIAL(CXTPReportRecordItemText, CXTPReportRecordItem,
                 VERSIONABLE_SCHEMA | XTP_REPORT_SCHEMA)

CXTPReportRecordItemText::CXTPReportRecordItemText(LPCTSTR szText) { SetValue(szText); }

CXTPReportRecordItemText::CXTPReportRecordItemText(const CString& strText) { SetValue(strText); }

CXTPReportRecordItemText::~CXTPReportRecordItemText() = default;

void CXTPReportRecordItemText::SetValue(LPCTSTR szText) {
  m_strText = szText ? szText : L"";
  ParseHyperlinks(m_strText);
}

void CXTPReportRecordItemText::SetValue(const CString& strText) {
  m_strText = strText;
  ParseHyperlinks(m_strText);
}

CString CXTPReportRecordItemText::GetCaption(CXTPReportColumn*) {
  if (!m_strCaption.IsEmpty()) return m_strCaption;
  // A bare "%s" would give the text back unchanged, so the formatter is skipped.
  if (m_strFormatString == L"%s") return m_strText;
  return XTPReportFormatText(m_strFormatString, m_strText, L"%s");
}

void CXTPReportRecordItemText::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPReportRecordItem::DoPropExchange(pPX);
  pPX->ExchangeProp(L"Text", VT_LPSTR, &m_strText, L"");
}

void CXTPReportRecordItemText::OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs,
                                             LPCTSTR szText) {
  // The value is stored first, so the base handler runs with the new text and links in place.
  SetValue(szText);
  CXTPReportRecordItem::OnEditChanged(pItemArgs, szText);
}
