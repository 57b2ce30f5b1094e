/*
 * Gives a cell a date value that it formats, orders, stores and reads back from edited text. A
 * caption that is not empty wins over the formatted value, so a changed date shows only while the
 * caption is empty. The date's status decides how Compare orders it and is set again by each edit.
 */
#include "xtp/report/XTPReportRecordItemDateTime.h"

#include <cmath>

#include "mfc/core/Archive.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/report/XTPReportControlLocale.h"

IMPLEMENT_SERIAL(CXTPReportRecordItemDateTime, CXTPReportRecordItem,
                 VERSIONABLE_SCHEMA | XTP_REPORT_SCHEMA)

namespace {

const CString& ReportDateTimeFormat() {
  // Allocated once and not freed, so the string stays usable while other static objects are
  // destroyed.
  static const CString* s_pFormat = new CString(L"%a %b/%d/%Y %I:%M %p");
  return *s_pFormat;
}

// Half a second in days.
constexpr double kReportHalfSecond = 1.0 / 172800.0;

}  // namespace

CXTPReportRecordItemDateTime::CXTPReportRecordItemDateTime(COleDateTime odtValue)
    : m_odtValue(odtValue) {
  m_strFormatString = ReportDateTimeFormat();
}

CString CXTPReportRecordItemDateTime::GetCaption(CXTPReportColumn*) {
  if (!m_strCaption.IsEmpty()) return m_strCaption;
  return CXTPReportControlLocale::FormatDateTime(m_odtValue, m_strFormatString);
}

int CXTPReportRecordItemDateTime::Compare(CXTPReportColumn*, CXTPReportRecordItem* pItem) {
  if (pItem == nullptr || !pItem->IsKindOf(RUNTIME_CLASS(CXTPReportRecordItemDateTime))) return 0;
  const COleDateTime& other = static_cast<CXTPReportRecordItemDateTime*>(pItem)->m_odtValue;
  const auto status = m_odtValue.GetStatus();
  const auto otherStatus = other.GetStatus();
  // Times 0.3 seconds apart count as equal, those 0.7 seconds apart do not.
  if (status == otherStatus && status == COleDateTime::valid &&
      std::fabs((m_odtValue - other).m_span) < kReportHalfSecond)
    return 0;
  if (status == COleDateTime::null && otherStatus == COleDateTime::null) return 0;
  if (status == COleDateTime::valid && otherStatus == COleDateTime::valid)
    return m_odtValue > other ? 1 : -1;
  // Reached when at least one date is not valid and they are not both null. The difference is cut
  // to whole days: day 0 against day -1 gives 1.
  return static_cast<int>(m_odtValue.m_dt - other.m_dt);
}

void CXTPReportRecordItemDateTime::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPReportRecordItem::DoPropExchange(pPX);
  pPX->ExchangeProp(L"Value", VT_DATE, &m_odtValue);
}

void CXTPReportRecordItemDateTime::OnEditChanged(XTP_REPORTRECORDITEM_ARGS*, LPCTSTR szText) {
  DATE dt = 0;
  BSTR bstrText = ::SysAllocString(szText ? szText : L"");
  const HRESULT hr = ::VarDateFromStr(bstrText, LOCALE_USER_DEFAULT, 0, &dt);
  ::SysFreeString(bstrText);
  if (SUCCEEDED(hr)) {
    m_odtValue.m_dt = dt;
    m_odtValue.SetStatus(COleDateTime::valid);
    return;
  }
  m_odtValue.m_dt = hr == DISP_E_TYPEMISMATCH ? 0.0 : -1.0;
  m_odtValue.SetStatus(COleDateTime::invalid);
}
