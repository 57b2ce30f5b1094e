/*
 * Holds a COleVariant and converts it to text for display and back to its own type after an edit.
 * Conversions and comparisons go through the report's locale, so captions, typed input and sort
 * order follow the same settings. Edits pass OnValueChanging before conversion, and the stored
 * value changes only if the conversion succeeds.
 */
#include "xtp/report/XTPReportRecordItemVariant.h"

#include "mfc/core/Archive.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/report/XTPReportControlLocale.h"
#include "xtp/report/XTPReportFormat.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecords.h"

IMPLEMENT_SERIAL(CXTPReportRecordItemVariant, CXTPReportRecordItem,
                 VERSIONABLE_SCHEMA | XTP_REPORT_SCHEMA)

CXTPReportRecordItemVariant::CXTPReportRecordItemVariant(const VARIANT& lpValue) {
  SetValue(lpValue);
}

CXTPReportRecordItemVariant::~CXTPReportRecordItemVariant() = default;

void CXTPReportRecordItemVariant::SetValue(const VARIANT& value) {
  m_oleValue.Clear();
  // VariantCopyInd follows a VT_BYREF value to its target, so nothing here depends on the caller's
  // variable afterwards. A failed copy leaves the item empty.
  if (FAILED(::VariantCopyInd(&m_oleValue, const_cast<VARIANT*>(&value)))) m_oleValue.Clear();
}

CString CXTPReportRecordItemVariant::GetCaption(CXTPReportColumn*) {
  if (!m_strCaption.IsEmpty()) return m_strCaption;
  // For a date the format string is a date pattern; with the default "%s" it takes the general
  // conversion below.
  if (V_VT(&m_oleValue) == VT_DATE && m_strFormatString != L"%s")
    return CXTPReportControlLocale::FormatDateTime(COleDateTime(V_DATE(&m_oleValue)),
                                                   m_strFormatString);
  if (V_VT(&m_oleValue) == VT_NULL) return CString();
  // The conversion works in place, so it is given a copy and the stored value keeps its type.
  COleVariant value(m_oleValue);
  if (!CXTPReportControlLocale::VariantChangeTypeEx(&value, VT_BSTR, FALSE)) return CString();
  const CString strText(V_BSTR(&value));
  if (m_strFormatString == L"%s") return strText;
  return XTPReportFormatText(m_strFormatString, strText, L"%s");
}

int CXTPReportRecordItemVariant::Compare(CXTPReportColumn*, CXTPReportRecordItem* pItem) {
  if (pItem == nullptr) return 0;
  // -1 means no priority. One priority on either side decides alone: 2 against 5 gives -3, and 2
  // against an item without one gives 2 - (-1) = 3.
  if (m_nSortPriority != -1 || pItem->GetSortPriority() != -1)
    return m_nSortPriority - pItem->GetSortPriority();
  if (!pItem->IsKindOf(RUNTIME_CLASS(CXTPReportRecordItemVariant))) return 0;
  // An item outside a record or collection compares case-sensitively.
  const BOOL bCaseSensitive =
      m_pRecord && m_pRecord->m_pRecords ? m_pRecord->m_pRecords->IsCaseSensitive() : TRUE;
  COleVariant& other = static_cast<CXTPReportRecordItemVariant*>(pItem)->m_oleValue;
  const HRESULT hr = ::VarCmp(&m_oleValue, &other, CXTPReportControlLocale::GetActiveLCID(),
                              bCaseSensitive ? 0 : NORM_IGNORECASE);
  switch (hr) {
    case VARCMP_LT: return -1;
    case VARCMP_EQ: return 0;
    case VARCMP_GT: return 1;
    case VARCMP_NULL: return 2;
    default: return 0;  // values that do not compare
  }
}

void CXTPReportRecordItemVariant::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPReportRecordItem::DoPropExchange(pPX);
  const COleVariant varDefault(L"");
  pPX->ExchangeProp(L"Value", VT_VARIANT, &m_oleValue, &varDefault);
}

BOOL CXTPReportRecordItemVariant::OnValueChanging(XTP_REPORTRECORDITEM_ARGS*, COleVariant*) {
  return TRUE;
}

void CXTPReportRecordItemVariant::OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs,
                                                LPCTSTR szText) {
  COleVariant newValue(szText ? szText : L"");
  // The hook gets the variant by pointer, so an override can also change the value before it is
  // converted.
  if (!OnValueChanging(pItemArgs, &newValue)) return;
  // Null has no type to convert text to, so a null cell takes the text as a string. A VT_I4 cell
  // given "12" stores the number 12.
  const VARTYPE vt =
      V_VT(&m_oleValue) == VT_NULL ? static_cast<VARTYPE>(VT_BSTR) : V_VT(&m_oleValue);
  try {
    if (CXTPReportControlLocale::VariantChangeTypeEx(&newValue, vt, FALSE)) m_oleValue = newValue;
  } catch (CException* e) {
    // MFC exceptions caught by pointer must be freed with Delete; the old value stays.
    e->Delete();
  }
}
