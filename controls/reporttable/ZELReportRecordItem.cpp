#include "controls/reporttable/ZELReportRecordItem.h"

#include <cmath>

#include "controls/reporttable/XTPReportColumnEx.h"
#include "controls/reporttable/ZELReportRecord.h"
#include "controls/reporttable/ZELReportTypes.h"
#include "core/values/ZELDataDate.h"
#include "core/values/ZELDataNumber.h"
#include "core/values/ZELDataText.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHyperlink.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItemArgs.h"

IMPLEMENT_DYNAMIC(CZELReportRecordItem, CXTPReportRecordItem)

CZELReportRecordItem::~CZELReportRecordItem() { delete m_pValue; }

CString CZELReportRecordItem::GetValue() const {
  return m_pValue ? m_pValue->GetInternal() : CString();
}

CString CZELReportRecordItem::GetText(WCHAR chSubDelim, int nDataSource, BOOL bFormatted) const {
  CString strText;
  if (nDataSource == ZEL_DATA_SOURCE_CHECKBOX || nDataSource == ZEL_DATA_SOURCE_BOTH)
    strText = IsChecked() ? L"1" : L"0";
  if (nDataSource == ZEL_DATA_SOURCE_IMAGE || nDataSource == ZEL_DATA_SOURCE_TEXTIMAGE)
    strText.Format(L"%d", GetIconIndex() + 1);
  if (nDataSource == ZEL_DATA_SOURCE_BOTH || nDataSource == ZEL_DATA_SOURCE_TEXTIMAGE)
    strText += chSubDelim;
  if (m_pValue) strText += bFormatted ? m_pValue->Format(m_strFormatString) : m_pValue->GetInternal();
  return strText;
}

void CZELReportRecordItem::WriteText(CZELStringBuffer& buffer, WCHAR chSubDelim, int nDataSource,
                                     BOOL bFormatted) const {
  // Straight into the buffer: lists write many items.
  if (nDataSource == ZEL_DATA_SOURCE_CHECKBOX || nDataSource == ZEL_DATA_SOURCE_BOTH)
    buffer.WriteWChar(IsChecked() ? L'1' : L'0');
  if (nDataSource == ZEL_DATA_SOURCE_IMAGE || nDataSource == ZEL_DATA_SOURCE_TEXTIMAGE)
    buffer.WriteInt(GetIconIndex() + 1);
  if (nDataSource == ZEL_DATA_SOURCE_BOTH || nDataSource == ZEL_DATA_SOURCE_TEXTIMAGE)
    buffer.WriteWChar(chSubDelim);
  if (m_pValue == nullptr) return;
  if (bFormatted) {
    WriteText(buffer, m_pValue->Format(m_strFormatString));
    return;
  }
  // The common types without a string of their own for every cell: a
  // text and a number's kept text as they are, a date's day number as
  // digits.
  const CRuntimeClass* pClass = m_pValue->GetRuntimeClass();
  if (pClass == RUNTIME_CLASS(CZELDataText)) {
    WriteText(buffer, static_cast<CZELDataText*>(m_pValue)->GetTextRef());
  } else if (pClass == RUNTIME_CLASS(CZELDataNumber) &&
             !static_cast<CZELDataNumber*>(m_pValue)->GetSetText().IsEmpty()) {
    if (!m_pValue->IsNull()) WriteText(buffer, static_cast<CZELDataNumber*>(m_pValue)->GetSetText());
  } else if (pClass == RUNTIME_CLASS(CZELDataDate)) {
    if (!m_pValue->IsNull()) buffer.WriteInt(static_cast<CZELDataDate*>(m_pValue)->GetInternalDays());
  } else {
    WriteText(buffer, m_pValue->GetInternal());
  }
}

void CZELReportRecordItem::WriteText(CZELStringBuffer& buffer, const CString& strText) {
  // The length is known: no scan for the terminator.
  buffer.Append(static_cast<LPCWSTR>(strText), static_cast<UINT>(strText.GetLength()) * 2);
}

namespace {
// The text before the first delimiter and the text after it.
void SplitTwo(const CString& strText, WCHAR chDelim, CString& str1, CString& str2) {
  const int nAt = strText.Find(chDelim);
  if (nAt < 0) {
    str1 = strText;
    str2.Empty();
  } else {
    str1 = strText.Left(nAt);
    // Only field 2: what follows a second delimiter is not part of it.
    str2 = strText.Mid(nAt + 1);
    const int nNext = str2.Find(chDelim);
    if (nNext >= 0) str2 = str2.Left(nNext);
  }
}
}  // namespace

void CZELReportRecordItem::SetText(LPCWSTR lpszText, WCHAR chSubDelim, int nDataSource) {
  const CString strText(lpszText ? lpszText : L"");
  CString strCheck, strValue, strIcon;
  bool bIcon = false;
  switch (nDataSource) {
    case ZEL_DATA_SOURCE_CHECKBOX: strCheck = strText; break;
    case ZEL_DATA_SOURCE_BOTH: SplitTwo(strText, chSubDelim, strCheck, strValue); break;
    case ZEL_DATA_SOURCE_IMAGE:
      strIcon = strText;
      bIcon = true;
      break;
    case ZEL_DATA_SOURCE_TEXTIMAGE:
      SplitTwo(strText, chSubDelim, strIcon, strValue);
      bIcon = true;
      break;
    default: strValue = strText; break;
  }
  if (!strCheck.IsEmpty()) SetChecked(_wtoi(strCheck) != 0);
  if (bIcon) {
    const int nIcon = _wtoi(strIcon) - 1;
    if (nIcon >= 0) SetIconIndex(nIcon);
  }
  if (m_pValue) m_pValue->SetInternal(strValue);
  UpdateHyperlink();
}

void CZELReportRecordItem::UpdateHyperlink() {
  if (GetHyperlinksCount() < 1) return;
  CXTPReportHyperlink* pLink = GetHyperlinkAt(0);
  if (pLink == nullptr) return;
  pLink->m_nHyperTextBegin = 0;
  pLink->m_nHyperTextLen = GetCaption(nullptr).GetLength();
}

CString CZELReportRecordItem::GetCaption(CXTPReportColumn*) {
  if (!m_strCaption.IsEmpty()) return m_strCaption;
  return m_pValue ? m_pValue->Format(m_strFormatString) : CString();
}

int CZELReportRecordItem::Compare(CXTPReportColumn*, CXTPReportRecordItem* pItem) {
  // Class pointers, not names: the same answer, and sorting calls it often.
  if (pItem == nullptr || m_pValue == nullptr ||
      pItem->GetRuntimeClass() != RUNTIME_CLASS(CZELReportRecordItem))
    return 0;
  const int n = m_pValue->Compare(static_cast<CZELReportRecordItem*>(pItem)->m_pValue);
  return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

BOOL CZELReportRecordItem::GetSortKey(CXTPReportColumn*, XTP_REPORTRECORDITEM_SORTKEY* pKey) {
  // Only where Compare is this class's own and has a value to go by; the
  // value's class is the family, as Compare orders only values of one type.
  if (pKey == nullptr || m_pValue == nullptr || GetRuntimeClass() != RUNTIME_CLASS(CZELReportRecordItem))
    return FALSE;
  const CRuntimeClass* pClass = m_pValue->GetRuntimeClass();
  pKey->pFamily = pClass;
  if (pClass == RUNTIME_CLASS(CZELDataText)) {
    pKey->nKind = xtpReportSortKeyText;
    pKey->pText = &static_cast<CZELDataText*>(m_pValue)->GetTextRef();
    return TRUE;
  }
  if (pClass == RUNTIME_CLASS(CZELDataDate)) {
    pKey->nKind = xtpReportSortKeyNumber;
    pKey->dNumber = m_pValue->IsNull() ? -HUGE_VAL : static_cast<CZELDataDate*>(m_pValue)->GetDays();
    return TRUE;
  }
  if (pClass == RUNTIME_CLASS(CZELDataNumber)) {
    // Exact decimals: numbers that rounding may have brought together are
    // left to Compare.
    pKey->nKind = xtpReportSortKeyNearNumber;
    if (m_pValue->IsNull()) {
      pKey->dNumber = -HUGE_VAL;
      return TRUE;
    }
    const double d = static_cast<CZELDataNumber*>(m_pValue)->GetValue().ToDouble();
    // Beyond the doubles' range, or where they lose precision, there is no
    // key (values that come out as 0 are near it and asked).
    if (!std::isfinite(d) || (d != 0 && std::fabs(d) < 1e-290)) return FALSE;
    pKey->dNumber = d;
    return TRUE;
  }
  return FALSE;
}

void CZELReportRecordItem::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                          XTP_REPORTRECORDITEM_METRICS* pItemMetrics) {
  if (pItemMetrics == nullptr) return;
  if (m_clrText != static_cast<COLORREF>(-1)) pItemMetrics->clrForeground = m_clrText;
  if (m_clrBackground != static_cast<COLORREF>(-1)) pItemMetrics->clrBackground = m_clrBackground;
  CXTPReportControl* pControl = pDrawArgs ? pDrawArgs->pControl : nullptr;
  if (IsBold()) {
    if (pControl && pControl->GetPaintManager())
      pItemMetrics->pFont = pControl->GetPaintManager()->GetBoldTextFont();
  } else if (auto* pColumn = dynamic_cast<CXTPReportColumnEx*>(pDrawArgs ? pDrawArgs->pColumn
                                                                          : nullptr)) {
    pItemMetrics->pFont = &pColumn->m_fontItem;
  }
  auto* pRecord = dynamic_cast<CZELReportRecord*>(m_pRecord);
  if (pRecord == nullptr) return;
  if (!pRecord->m_clrFore.IsNone()) pItemMetrics->clrForeground = pRecord->m_clrFore.GetColor();
  if (!pRecord->m_clrBack.IsNone()) pItemMetrics->clrBackground = pRecord->m_clrBack.GetColor();
}
