/*
 * Builds a record's items from typed text and turns the record back into delimited text. AddItem
 * appends one item per call, so the order of calls fixes the item indexes that columns refer to.
 * Reading goes through the CZELData value inside each CZELReportRecordItem, with a preview item
 * handled apart, and writing follows item order, not the order of the columns. PeekItemValue and
 * PrefetchItemValue serve callers that read many records and want to save copies and memory waits.
 */
#include "controls/reporttable/ZELReportRecord.h"

#include <memory>

#include "controls/reporttable/XTPReportColumnEx.h"
#include "controls/reporttable/ZELReportRecordItem.h"
#include "controls/reporttable/ZELReportTypes.h"
#include "core/helpers/Prefetch.h"
#include "core/values/ZELDataBool.h"
#include "core/values/ZELDataDate.h"
#include "core/values/ZELDataDateTime.h"
#include "core/values/ZELDataNumber.h"
#include "core/values/ZELDataText.h"
#include "core/values/ZELDataTime.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportHyperlink.h"
#include "xtp/report/XTPReportRecordItemPreview.h"
#include "xtp/report/XTPReportRecordItemText.h"

IMPLEMENT_DYNAMIC(CZELReportRecord, CXTPReportRecord)

CZELReportRecord::CZELReportRecord() : m_clrFore(L"None"), m_clrBack(L"None") {}

// The caller owns the result. A type without a case of its own gets a Text value, so there is
// always a value to put in an item.
CZELData* ZELCreateItemValue(int nType) {
  switch (nType) {
    case ROW_ITEM_TYPE_NUMBER: return new CZELDataNumber;
    case ROW_ITEM_TYPE_DATE: return new CZELDataDate;
    case ROW_ITEM_TYPE_TIME: return new CZELDataTime;
    case ROW_ITEM_TYPE_DATETIME: return new CZELDataDateTime;
    case ROW_ITEM_TYPE_BOOL: return new CZELDataBool;
    default: return new CZELDataText;
  }
}

namespace {
// XTP items are reference-counted: a failed build releases its item.
struct ItemRelease {
  void operator()(CXTPReportRecordItem* p) const { p->InternalRelease(); }
};
}  // namespace

void CZELReportRecord::AddItem(int nType, LPCWSTR lpszText, WCHAR chSubDelim, int nDataSource,
                               LPCWSTR lpszFormat, BOOL bCheckBox, CFont* pFont,
                               BOOL bHyperlink) {
  if (nType == ROW_ITEM_TYPE_PREVIEW) {
    std::unique_ptr<CXTPReportRecordItem, ItemRelease> pPreview(
        new CXTPReportRecordItemPreview(lpszText));
    // The first preview is held outside the item array, and an empty text item takes its place
    // there so that later items keep their indexes. Further previews are added as ordinary items.
    if (m_pPreviewItem == nullptr) {
      std::unique_ptr<CXTPReportRecordItem, ItemRelease> pStandIn(new CXTPReportRecordItemText());
      CXTPReportRecord::AddItem(pStandIn.release());
      auto* p = static_cast<CXTPReportRecordItemPreview*>(pPreview.release());
      SetPreviewItem(p);
      // The preview does not pass through the base AddItem, so its link to the record is set by
      // hand.
      p->m_pRecord = this;
    } else {
      CXTPReportRecord::AddItem(pPreview.release());
    }
    return;
  }
  std::unique_ptr<CZELData> pValue(ZELCreateItemValue(nType));
  std::unique_ptr<CZELReportRecordItem, ItemRelease> pItem(new CZELReportRecordItem(pValue.get()));
  // The value is given up only once the item exists: if creating the item throws, pValue still
  // frees it, and afterwards the item is the owner.
  pValue.release();
  pItem->SetFormatString(lpszFormat ? lpszFormat : L"");
  if (bCheckBox) pItem->HasCheckbox(TRUE, FALSE);
  if (pFont) pItem->SetFont(pFont);
  if (bHyperlink) pItem->AddHyperlink(new CXTPReportHyperlink(0, 0));
  pItem->SetText(lpszText, chSubDelim, nDataSource);
  CXTPReportRecord::AddItem(pItem.release());
}

CString CZELReportRecord::GetItemValue(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetItemCount()) return CString();
  if (m_pPreviewItem) return m_pPreviewItem->GetPreviewText();
  CXTPReportRecordItem* pItem = GetItem(nIndex);
  if (pItem == nullptr || pItem->GetRuntimeClass() != RUNTIME_CLASS(CZELReportRecordItem))
    return CString();
  return static_cast<CZELReportRecordItem*>(pItem)->GetValue();
}

// Returns a pointer into the value's own text where there is one, and otherwise copies into
// strScratch. The pointer is good only while that string is unchanged, so strScratch must outlive
// its use and a second call with the same scratch can invalidate the first result.
LPCWSTR CZELReportRecord::PeekItemValue(int nIndex, CString& strScratch) const {
  if (nIndex >= 0 && nIndex < GetItemCount() && m_pPreviewItem == nullptr) {
    CXTPReportRecordItem* pItem = GetItem(nIndex);
    CZELData* pValue = pItem && pItem->GetRuntimeClass() == RUNTIME_CLASS(CZELReportRecordItem)
                           ? static_cast<CZELReportRecordItem*>(pItem)->GetData()
                           : nullptr;
    if (pValue && pValue->GetRuntimeClass() == RUNTIME_CLASS(CZELDataText))
      return static_cast<CZELDataText*>(pValue)->GetTextRef();
    // A number is lent out only if it is not null and holds the text it was set with; one without
    // such text goes through GetItemValue below.
    if (pValue && pValue->GetRuntimeClass() == RUNTIME_CLASS(CZELDataNumber) && !pValue->IsNull() &&
        !static_cast<CZELDataNumber*>(pValue)->GetSetText().IsEmpty())
      return static_cast<CZELDataNumber*>(pValue)->GetSetText();
  }
  strScratch = GetItemValue(nIndex);
  return strScratch;
}

// Follows one pointer further with each step: 0 fetches the array slot, 1 the item, 2 its value
// and 3 the value's characters. A step reads what the one before it fetched, so a caller should
// run them in rising order with other work between them, or the read itself waits for memory.
void CZELReportRecord::PrefetchItemValue(int nIndex, int nStep) const {
  if (nIndex < 0 || nIndex >= GetItemCount() || m_pPreviewItem) return;
  if (nStep <= 0) {
    zel::Prefetch(m_arrItems.GetData() + nIndex);
    return;
  }
  CXTPReportRecordItem* pItem = m_arrItems[nIndex];
  if (pItem == nullptr) return;
  if (nStep == 1) {
    // The value pointer is the last member, lines away from the start.
    zel::Prefetch(pItem);
    // This is the address of the item's last byte. The item's class is not checked before step 2,
    // because asking for it would read the very memory being fetched here.
    zel::Prefetch(reinterpret_cast<const void*>(reinterpret_cast<UINT_PTR>(pItem) +
                                                sizeof(CZELReportRecordItem) - 1));
    return;
  }
  if (pItem->GetRuntimeClass() != RUNTIME_CLASS(CZELReportRecordItem)) return;
  const CZELData* pValue = static_cast<CZELReportRecordItem*>(pItem)->GetData();
  if (nStep == 2 || pValue == nullptr) {
    zel::Prefetch(pValue);
    return;
  }
  if (pValue->GetRuntimeClass() == RUNTIME_CLASS(CZELDataText))
    zel::Prefetch(static_cast<LPCWSTR>(static_cast<const CZELDataText*>(pValue)->GetTextRef()));
  else if (pValue->GetRuntimeClass() == RUNTIME_CLASS(CZELDataNumber))
    zel::Prefetch(static_cast<LPCWSTR>(static_cast<const CZELDataNumber*>(pValue)->GetSetText()));
}

CString CZELReportRecord::GetText(WCHAR chDelim, CXTPReportColumns* pColumns,
                                  int nPreviewIndex) const {
  CZELStringBuffer buffer;
  Write(buffer, chDelim, pColumns, FALSE, nPreviewIndex);
  return buffer.GetString();
}

void CZELReportRecord::Write(CZELStringBuffer& buffer, WCHAR chDelim, CXTPReportColumns* pColumns,
                             BOOL bFormatted, int nPreviewIndex) const {
  Write(buffer, chDelim, GetDataSources(pColumns), bFormatted, nPreviewIndex);
}

std::vector<int> CZELReportRecord::GetDataSources(CXTPReportColumns* pColumns) {
  std::vector<int> sources;
  for (int c = 0; pColumns && c < pColumns->GetCount(); c++) {
    auto* pColumn = dynamic_cast<CXTPReportColumnEx*>(pColumns->GetAt(c));
    if (pColumn == nullptr || pColumn->GetItemIndex() < 0) continue;
    const size_t i = static_cast<size_t>(pColumn->GetItemIndex());
    // Gaps are filled with 0: columns with item indexes 0 and 3 give four entries, of which 1 and
    // 2 stay 0. If two columns share an item index, the later one decides.
    if (sources.size() <= i) sources.resize(i + 1, 0);
    sources[i] = pColumn->m_nDataSource;
  }
  return sources;
}

// Taking the sources as a vector lets a caller work them out once with GetDataSources and reuse
// them for many records.
void CZELReportRecord::Write(CZELStringBuffer& buffer, WCHAR chDelim,
                             const std::vector<int>& dataSources, BOOL bFormatted,
                             int nPreviewIndex) const {
  // The sub-delimiter is the character just below the delimiter: with ';' (59) it is ':' (58).
  const WCHAR chSubDelim = static_cast<WCHAR>(chDelim - 1);
  const int nCount = GetItemCount();
  for (int i = 0; i < nCount; i++) {
    // The delimiter is written before the item is examined, so an item that is skipped still
    // leaves an empty field, as in "a;;c", and the later fields keep their positions.
    if (i > 0) buffer.WriteWChar(chDelim);
    if (i == nPreviewIndex && m_pPreviewItem) {
      buffer.WriteString(m_pPreviewItem->GetPreviewText());
      continue;
    }
    CXTPReportRecordItem* pItem = GetItem(i);
    if (pItem == nullptr || pItem->GetRuntimeClass() != RUNTIME_CLASS(CZELReportRecordItem)) continue;
    const int nSource = static_cast<size_t>(i) < dataSources.size() ? dataSources[i] : 0;
    static_cast<CZELReportRecordItem*>(pItem)->WriteText(buffer, chSubDelim, nSource, bFormatted);
  }
}
