/*
 * Keeps a double and turns it into caption text, a sort result and a stored property, with edited
 * text parsed back into the same member. Captions are made on demand from the format string, with
 * m_pszDefaultFormat as the fallback. The percentage class changes just the formats and adds the
 * bar's settings, so comparing, storing and editing work alike for both.
 */
#include "xtp/report/XTPReportRecordItemNumber.h"

#include "mfc/core/Archive.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/report/XTPReportFormat.h"

IMPLEMENT_SERIAL(CXTPReportRecordItemNumber, CXTPReportRecordItem,
                 VERSIONABLE_SCHEMA | XTP_REPORT_SCHEMA)
IMPLEMENT_SERIAL(CXTPReportRecordItemPercentNumber, CXTPReportRecordItemNumber,
                 VERSIONABLE_SCHEMA | XTP_REPORT_SCHEMA)

namespace {

const CString& ReportNumberFormat() {
  // Built on first use and never freed, so it stays valid for items destroyed late in shutdown.
  static const CString* s_pFormat = new CString(L"%0.f");
  return *s_pFormat;
}

}  // namespace

CXTPReportRecordItemNumber::CXTPReportRecordItemNumber(double dValue)
    : m_dValue(dValue), m_pszDefaultFormat(L"%0.f") {
  m_strFormatString = ReportNumberFormat();
}

CString CXTPReportRecordItemNumber::GetCaption(CXTPReportColumn*) {
  // A stored caption hides the number, whatever m_dValue becomes later.
  if (!m_strCaption.IsEmpty()) return m_strCaption;
  return XTPReportFormatDouble(m_strFormatString, m_dValue, m_pszDefaultFormat);
}

int CXTPReportRecordItemNumber::Compare(CXTPReportColumn*, CXTPReportRecordItem* pItem) {
  // Percentage items pass this test too, so a plain 50 and a 50% compare equal.
  if (pItem == nullptr || !pItem->IsKindOf(RUNTIME_CLASS(CXTPReportRecordItemNumber))) return 0;
  const double dOther = static_cast<CXTPReportRecordItemNumber*>(pItem)->m_dValue;
  if (m_dValue == dOther) return 0;
  return m_dValue > dOther ? 1 : -1;
}

void CXTPReportRecordItemNumber::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPReportRecordItem::DoPropExchange(pPX);
  pPX->ExchangeProp(L"Value", VT_R8, &m_dValue);
}

void CXTPReportRecordItemNumber::OnEditChanged(XTP_REPORTRECORDITEM_ARGS*, LPCTSTR szText) {
  m_dValue = StringToDouble(szText ? szText : L"");
}

CXTPReportRecordItemPercentNumber::CXTPReportRecordItemPercentNumber(double dValue)
    : CXTPReportRecordItemNumber(dValue), m_clrBar(0xE0E0E0), m_bShowBar(TRUE) {
  // Replaces the plain formats set by the base constructor. The value is not scaled: 42.4 shows as
  // "42%", and 0.42 as " 0%".
  m_pszDefaultFormat = L"%2.0f%%";
  m_strFormatString = m_pszDefaultFormat;
}
