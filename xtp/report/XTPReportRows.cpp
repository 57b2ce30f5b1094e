#include "xtp/report/XTPReportRows.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/helpers/Prefetch.h"
#include "mfc/core/Exceptions.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportControlLocale.h"
#include "xtp/report/XTPReportGroupRow.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemNumber.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRow.h"

// --- Screen rows

CXTPReportScreenRows::~CXTPReportScreenRows() { Clear(); }

void CXTPReportScreenRows::Clear() {
  for (INT_PTR i = 0; i < GetSize(); i++)
    if (GetAt(i)) GetAt(i)->InternalRelease();
  RemoveAll();
}

CXTPReportRow* CXTPReportScreenRows::HitTest(CPoint pt) const {
  for (INT_PTR i = 0; i < GetSize(); i++) {
    CXTPReportRow* pRow = GetAt(i);
    if (pRow && pRow->GetRect().PtInRect(pt)) return pRow;
  }
  return nullptr;
}

// --- Row order

namespace {

const CXTPReportRow* FirstChildRow(const CXTPReportRow* pRow) {
  return pRow->m_pChilds && pRow->m_pChilds->GetCount() > 0 ? pRow->m_pChilds->GetAt(0) : nullptr;
}

int CompareRowsBy(const CXTPReportRow* pRow1, const CXTPReportRow* pRow2, bool bForInsert) {
  CXTPReportRecord* pRecord1 = pRow1->GetRecord();
  CXTPReportRecord* pRecord2 = pRow2->GetRecord();
  if (pRecord1 == nullptr && pRecord2 == nullptr) {
    // Group rows: their first children decide.
    const CXTPReportRow* pChild1 = FirstChildRow(pRow1);
    const CXTPReportRow* pChild2 = FirstChildRow(pRow2);
    return pChild1 && pChild2 ? CompareRows(pChild1, pChild2) : 0;
  }
  if (pRecord1 == pRecord2 || pRecord1 == nullptr || pRecord2 == nullptr) return 0;

  CXTPReportControl* pControl = pRow1->GetControl();
  CXTPReportColumns* pColumns = pControl ? pControl->GetColumns() : nullptr;
  if (pColumns) {
    CXTPReportColumnOrder* pGroups = pColumns->GetGroupsOrder();
    for (int i = 0; i < pGroups->GetCount(); i++) {
      CXTPReportColumn* pColumn = pGroups->GetAt(i);
      if (pColumn == nullptr || !pColumn->m_bAutoSortWhenGrouped) continue;
      CXTPReportRecordItem* pItem1 = pRecord1->GetItem(pColumn->GetItemIndex());
      CXTPReportRecordItem* pItem2 = pRecord2->GetItem(pColumn->GetItemIndex());
      if (pItem1 == nullptr || pItem2 == nullptr) continue;
      const int nResult = pItem1->CompareGroupCaption(pColumn, pItem2);
      if (nResult == 0) continue;
      if (bForInsert && i > 0) return -1;
      return pColumn->IsSortedIncreasing() ? nResult : -nResult;
    }
    CXTPReportColumnOrder* pSort = pColumns->GetSortOrder();
    for (int i = 0; i < pSort->GetCount(); i++) {
      CXTPReportColumn* pColumn = pSort->GetAt(i);
      if (pColumn == nullptr) continue;
      CXTPReportRecordItem* pItem1 = pRecord1->GetItem(pColumn->GetItemIndex());
      CXTPReportRecordItem* pItem2 = pRecord2->GetItem(pColumn->GetItemIndex());
      if (pItem1 == nullptr || pItem2 == nullptr) continue;
      const int nResult = pItem1->Compare(pColumn, pItem2);
      if (nResult != 0) return pColumn->IsSortedIncreasing() ? nResult : -nResult;
    }
  }
  const int nIndex1 = pRecord1->GetIndex(), nIndex2 = pRecord2->GetIndex();
  if (nIndex1 > nIndex2) return 1;
  if (bForInsert && nIndex1 == nIndex2) return 0;
  return -1;
}

int CALLBACK CompareRowPointers(const CXTPReportRow** ppRow1, const CXTPReportRow** ppRow2) {
  return CompareRows(*ppRow1, *ppRow2);
}

// A bottom-up merge sort: every step moves exactly one element, so the
// array stays a permutation and the sort ends whatever the comparison
// answers; elements that compare equal keep their order. after(a, b) is
// true when a must come after b.
template <class T, class After>
void StableMergeSort(T* pData, INT_PTR nCount, const After& after, T* pBuffer = nullptr) {
  if (nCount < 2) return;
  constexpr INT_PTR kRun = 16;
  for (INT_PTR nStart = 0; nStart < nCount; nStart += kRun) {
    const INT_PTR nEnd = std::min(nStart + kRun, nCount);
    for (INT_PTR i = nStart + 1; i < nEnd; i++) {
      T value = pData[i];
      INT_PTR j = i;
      while (j > nStart && after(pData[j - 1], value)) {
        pData[j] = pData[j - 1];
        j--;
      }
      pData[j] = value;
    }
  }
  if (nCount <= kRun) return;
  std::unique_ptr<T[]> buffer;
  if (pBuffer == nullptr) {
    buffer.reset(new (std::nothrow) T[nCount]);
    if (!buffer) AfxThrowMemoryException();
    pBuffer = buffer.get();
  }
  T* pFrom = pData;
  T* pTo = pBuffer;
  for (INT_PTR nWidth = kRun; nWidth < nCount; nWidth *= 2) {
    for (INT_PTR nLeft = 0; nLeft < nCount; nLeft += 2 * nWidth) {
      const INT_PTR nMid = std::min(nLeft + nWidth, nCount);
      const INT_PTR nEnd = std::min(nLeft + 2 * nWidth, nCount);
      INT_PTR i = nLeft, j = nMid, k = nLeft;
      while (i < nMid && j < nEnd) pTo[k++] = after(pFrom[i], pFrom[j]) ? pFrom[j++] : pFrom[i++];
      while (i < nMid) pTo[k++] = pFrom[i++];
      while (j < nEnd) pTo[k++] = pFrom[j++];
    }
    std::swap(pFrom, pTo);
  }
  if (pFrom != pData) std::copy(pFrom, pFrom + nCount, pData);
}

// One key column of the report's order: its column and direction.
struct RowSortColumn {
  CXTPReportColumn* pColumn;
  bool bGroup;
  bool bIncreasing;
};

// One row's key in one column, fetched once. For the item classes whose
// comparison is known (a number's value, a text's caption in its
// collection's string order) and for items that give a key of their own
// the value itself is kept, so that comparing needs no call and no visit
// to the item; any other item is asked.
struct RowSortField {
  enum Kind : int { kAsk, kNumber, kNearNumber, kText };
  CXTPReportRecordItem* pItem;
  int nKind;
  double dValue;
  // Keys order each other only within one family and kind: the report's
  // numbers, a collection's captions, or what an item's own key names.
  const void* pFamily;
  const CString* pText;
  CXTPReportRecords* pRecords;  // a caption's collection, null for an item's own key
  int nStrings;  // how the texts compare
  // The text in the sort's own text pool (while building: its offset),
  // close to the others: comparing then touches little memory.
  const wchar_t* pszPooled;
  size_t nPooled;
  // A group column's text item whose group caption is the column's
  // caption followed by this text.
  bool bPlainGroupCaption;
};

// The family of the report's own number items.
const char kReportNumbers = 0;

// The base collection's string order (its CompareStrings) without the
// call: characters equal as they stand are equal in either case, so only
// the rest from the first difference goes to the case-blind comparison.
enum : int { kStringsAsk, kStringsExact, kStringsNoCase };

int CompareRowSortStrings(int nStrings, const wchar_t* p1, const wchar_t* p2) {
  while (*p1 && *p1 == *p2) {
    p1++;
    p2++;
  }
  if (nStrings == kStringsExact) return *p1 == *p2 ? 0 : (static_cast<unsigned>(*p1) < static_cast<unsigned>(*p2) ? -1 : 1);
  return ::_wcsicmp(p1, p2);
}

int CompareRowSortNumbers(double d1, double d2) { return d1 == d2 ? 0 : (d1 > d2 ? 1 : -1); }

// Near numbers stand for values that rounding may have made equal or
// swapped: their items decide. Keys are within a few units in the last
// place of their values, far inside this margin.
// Asked once for every comparison of a sort by such keys: the test of an
// infinite value comes last (its scale is infinite), where only numbers
// already near reach it.
inline bool NearRowSortNumbers(double d1, double d2) {
  if (d1 == d2) return true;
  const double dScale = std::max(std::fabs(d1), std::fabs(d2));
  return std::fabs(d1 - d2) <= 1e-12 * dScale && std::isfinite(dScale);
}

int AskRowSortItems(CXTPReportRecordItem* pItem1, CXTPReportRecordItem* pItem2,
                    CXTPReportColumn* pColumn, bool bGroup) {
  return bGroup ? pItem1->CompareGroupCaption(pColumn, pItem2) : pItem1->Compare(pColumn, pItem2);
}

// What the sort moves: the first key column's value when it can be
// compared in place, the record index for ties, and the row's position in
// the side tables (its row, record and the fields of every column).
union RowSortValue {
  double dValue;
  const wchar_t* pszText;
};
constexpr size_t kRowSortInline = 2;  // key columns kept in the element
struct RowSortKey {
  RowSortValue values[kRowSortInline];
  CXTPReportRecord* pRecord;
  int nKinds[kRowSortInline];
  int nRecordIndex;
  int nRow;
};

// The first columns' kinds in the key: a number, a near number, a pooled
// text of the common string order, an item without that (asked through
// the side field), or no item at all.
enum : int { kKeyNumber, kKeyNearNumber, kKeyText, kKeyAsk, kKeyMissing };

void PoolRowSortText(RowSortField& field, const CString& strText, std::vector<wchar_t>& pool) {
  field.nPooled = pool.size();
  pool.insert(pool.end(), static_cast<const wchar_t*>(strText),
              static_cast<const wchar_t*>(strText) + strText.GetLength() + 1);
}

RowSortField MakeRowSortField(CXTPReportRecordItem* pItem, const RowSortColumn& column,
                              std::vector<CString>& texts, std::vector<wchar_t>& pool) {
  RowSortField field = {pItem, RowSortField::kAsk, 0.0, nullptr, nullptr, nullptr, kStringsAsk, nullptr, 0, false};
  if (pItem == nullptr) return field;
  // A group column compares group captions: plain items fall back to the
  // item comparison, which is what is kept here.
  if (column.bGroup && (pItem->m_nGroupPriority != -1 || !pItem->m_strGroupCaption.IsEmpty()))
    return field;
  const std::type_info& type = typeid(*pItem);
  if (type == typeid(CXTPReportRecordItemNumber)) {
    field.nKind = RowSortField::kNumber;
    field.pFamily = &kReportNumbers;
    field.dValue = static_cast<CXTPReportRecordItemNumber*>(pItem)->GetValue();
  } else if (type == typeid(CXTPReportRecordItemText) && pItem->m_nSortPriority == -1 &&
             pItem->GetRecord() && pItem->GetRecord()->m_pRecords) {
    field.nKind = RowSortField::kText;
    // A plain caption is read where it is, without a copy.
    const CString* pCaption = CXTPReportRecordItemText::PeekPlainCaption(pItem);
    if (pCaption == nullptr) {
      texts.push_back(pItem->GetCaption(column.pColumn));
      pCaption = &texts.back();
    }
    field.pText = pCaption;
    // Its group caption is then the column's caption before this one.
    field.bPlainGroupCaption = column.bGroup && pItem->GetMarkupUIElement() == nullptr;
    field.pRecords = pItem->GetRecord()->m_pRecords;
    field.pFamily = field.pRecords;
    const std::type_info& records = typeid(*field.pRecords);
    if (records == typeid(CXTPReportRecords) ||
        records == typeid(CXTPHeapObjectT<CXTPReportRecords, CXTPReportAllocatorDefault>))
      field.nStrings = field.pRecords->IsCaseSensitive() ? kStringsExact : kStringsNoCase;
    if (field.nStrings != kStringsAsk) PoolRowSortText(field, *pCaption, pool);
  } else {
    XTP_REPORTRECORDITEM_SORTKEY key = {};
    if (!pItem->GetSortKey(column.pColumn, &key)) return field;
    if (key.nKind == xtpReportSortKeyText) {
      if (key.pText == nullptr) return field;
      field.nKind = RowSortField::kText;
      field.pText = key.pText;
      field.nStrings = kStringsExact;
      PoolRowSortText(field, *key.pText, pool);
    } else if (key.nKind == xtpReportSortKeyNumber || key.nKind == xtpReportSortKeyNearNumber) {
      if (std::isnan(key.dNumber)) return field;
      field.nKind = key.nKind == xtpReportSortKeyNumber ? RowSortField::kNumber : RowSortField::kNearNumber;
      field.dValue = key.dNumber;
    } else {
      return field;
    }
    field.pFamily = key.pFamily;
  }
  return field;
}

int CompareRowSortFields(const RowSortField& a, const RowSortField& b, const RowSortColumn& column) {
  if (a.nKind == b.nKind && a.pFamily == b.pFamily) {
    switch (a.nKind) {
      case RowSortField::kNumber:
        return CompareRowSortNumbers(a.dValue, b.dValue);
      case RowSortField::kNearNumber:
        if (!NearRowSortNumbers(a.dValue, b.dValue)) return CompareRowSortNumbers(a.dValue, b.dValue);
        break;
      case RowSortField::kText:
        return a.nStrings != kStringsAsk ? CompareRowSortStrings(a.nStrings, a.pszPooled, b.pszPooled)
                                         : a.pRecords->CompareStrings(*a.pText, *b.pText);
      default:
        break;
    }
  }
  return AskRowSortItems(a.pItem, b.pItem, column.pColumn, column.bGroup);
}

// A scan by key (the insert position, a sort's keys) reads, for each row,
// the row, its record, the record's item array, the key item and its
// text; in a sorted list they lie at random in memory. Following those
// links a few rows ahead, one link further for each nearer row, lets the
// misses of several rows overlap instead of coming one after the other.
void PrefetchKeyItems(CXTPReportRow* const* pData, INT_PTR nCount, INT_PTR i, int nKeyItem) {
  constexpr int kStep = 12;
  if (i + 5 * kStep < nCount) zel::Prefetch(pData[i + 5 * kStep]);
  if (i + 4 * kStep < nCount && pData[i + 4 * kStep]) zel::Prefetch(pData[i + 4 * kStep]->m_pRecord);
  if (nKeyItem < 0) return;
  auto keyItem = [&](INT_PTR n) -> CXTPReportRecordItem* {
    const CXTPReportRecord* pRecord = n < nCount && pData[n] ? pData[n]->m_pRecord : nullptr;
    return pRecord && nKeyItem < pRecord->m_arrItems.GetSize() ? pRecord->m_arrItems.GetData()[nKeyItem] : nullptr;
  };
  if (i + 3 * kStep < nCount && pData[i + 3 * kStep]) {
    const CXTPReportRecord* pRecord = pData[i + 3 * kStep]->m_pRecord;
    if (pRecord && nKeyItem < pRecord->m_arrItems.GetSize())
      zel::Prefetch(pRecord->m_arrItems.GetData() + nKeyItem);
  }
  // The item spans a few cache lines; a comparison reads its first two
  // (the class, format, priorities and caption) and the derived class's
  // own value that follows the base item (a text item's text).
  if (const char* pItem = reinterpret_cast<const char*>(keyItem(i + 2 * kStep))) {
    zel::Prefetch(pItem);
    zel::Prefetch(pItem + 64);
    zel::Prefetch(pItem + sizeof(CXTPReportRecordItem));
  }
  // Items come from the data allocator's blocks and their texts from the
  // heap: a plain text item's caption, once the item is near, is a link
  // further.
  if (i + kStep < nCount)
    if (const CString* pCaption = CXTPReportRecordItemText::PeekPlainCaption(keyItem(i + kStep)))
      zel::Prefetch(pCaption->GetString());
}

// A sort by one or two columns in which every row has a record whose
// items hold, column by column, keys of one family and kind (numbers never
// NaN, texts of a known string order): the sort moves elements of the
// values, the record index and the row alone, in the order the general
// path gives. FALSE, with nothing changed, for any other rows.
CXTPReportRecord* SortedRecordOf(CXTPReportRow* pRow) { return pRow->GetRecord(); }
CXTPReportRecord* SortedRecordOf(CXTPReportRecord* pRecord) { return pRecord; }

void PrefetchSortKeyItems(CXTPReportRow* const* pData, INT_PTR nCount, INT_PTR i, int nKeyItem) {
  PrefetchKeyItems(pData, nCount, i, nKeyItem);
}
// The same walk over records: the record, its item array, the key item
// and its text.
void PrefetchSortKeyItems(CXTPReportRecord* const* pData, INT_PTR nCount, INT_PTR i, int nKeyItem) {
  constexpr int kStep = 12;
  if (i + 4 * kStep < nCount) zel::Prefetch(pData[i + 4 * kStep]);
  if (nKeyItem < 0) return;
  auto keyItem = [&](INT_PTR n) -> CXTPReportRecordItem* {
    const CXTPReportRecord* pRecord = n < nCount ? pData[n] : nullptr;
    return pRecord && nKeyItem < pRecord->m_arrItems.GetSize() ? pRecord->m_arrItems.GetData()[nKeyItem] : nullptr;
  };
  if (i + 3 * kStep < nCount && pData[i + 3 * kStep] && nKeyItem < pData[i + 3 * kStep]->m_arrItems.GetSize())
    zel::Prefetch(pData[i + 3 * kStep]->m_arrItems.GetData() + nKeyItem);
  if (const char* pItem = reinterpret_cast<const char*>(keyItem(i + 2 * kStep))) {
    zel::Prefetch(pItem);
    zel::Prefetch(pItem + 64);
    zel::Prefetch(pItem + sizeof(CXTPReportRecordItem));
  }
  if (i + kStep < nCount)
    if (const CString* pCaption = CXTPReportRecordItemText::PeekPlainCaption(keyItem(i + kStep)))
      zel::Prefetch(pCaption->GetString());
}

template <size_t N, class T>
bool SortBySmallKeys(T** pRows, INT_PTR nCount, const RowSortColumn* pColumns,
                     CXTPReportSortMemory* pMemory = nullptr) {
  struct Key {
    RowSortValue values[N];
    int nRecordIndex;
    int nRow;
  };
  static_assert(std::is_trivially_copyable_v<Key> && alignof(Key) <= alignof(std::max_align_t));
  std::vector<CString> texts;
  CXTPReportSortMemory local;
  if (pMemory == nullptr) pMemory = &local;
  std::vector<wchar_t>& pool = pMemory->texts;
  pool.clear();
  // The keys, then the merge's second array.
  const size_t nKeyBytes = 2 * sizeof(Key) * static_cast<size_t>(nCount);
  if (pMemory->keys.size() < nKeyBytes) pMemory->keys.resize(nKeyBytes);
  Key* const keys = reinterpret_cast<Key*>(pMemory->keys.data());
  int nKinds[N] = {};
  const void* pFamilies[N] = {};
  int nStrings[N] = {};
  bool bPlainGroups[N];
  for (size_t c = 0; c < N; c++) bPlainGroups[c] = true;
  for (INT_PTR i = 0; i < nCount; i++) {
    PrefetchSortKeyItems(pRows, nCount, i, pColumns[0].pColumn->GetItemIndex());
    CXTPReportRecord* pRecord = SortedRecordOf(pRows[i]);
    if (pRecord == nullptr) return false;
    Key& key = keys[i];
    key.nRecordIndex = pRecord->GetIndex();
    key.nRow = static_cast<int>(i);
    for (size_t c = 0; c < N; c++) {
      CXTPReportRecordItem* pItem = pRecord->GetItem(pColumns[c].pColumn->GetItemIndex());
      if (pItem == nullptr) return false;
      const RowSortField field = MakeRowSortField(pItem, pColumns[c], texts, pool);
      if (i == 0) {
        nKinds[c] = field.nKind;
        pFamilies[c] = field.pFamily;
        nStrings[c] = field.nStrings;
      }
      if (field.nKind != nKinds[c] || field.pFamily != pFamilies[c]) return false;
      bPlainGroups[c] = bPlainGroups[c] && field.bPlainGroupCaption;
      if (field.nKind == RowSortField::kNumber || field.nKind == RowSortField::kNearNumber) {
        if (std::isnan(field.dValue)) return false;
        key.values[c].dValue = field.dValue;
      } else if (field.nKind == RowSortField::kText && field.nStrings != kStringsAsk) {
        // The offset into the pool until the pool has stopped growing.
        key.values[c].pszText = reinterpret_cast<const wchar_t*>(field.nPooled);
      } else {
        return false;
      }
    }
  }
  for (INT_PTR i = 0; i < nCount; i++)
    for (size_t c = 0; c < N; c++)
      if (nKinds[c] == RowSortField::kText)
        keys[i].values[c].pszText = pool.data() + reinterpret_cast<size_t>(keys[i].values[c].pszText);
  bool bIncreasing[N];
  for (size_t c = 0; c < N; c++) bIncreasing[c] = pColumns[c].bIncreasing;
  StableMergeSort(keys, nCount, [&](const Key& a, const Key& b) {
    for (size_t c = 0; c < N; c++) {
      int nResult;
      if (nKinds[c] == RowSortField::kText) {
        nResult = CompareRowSortStrings(nStrings[c], a.values[c].pszText, b.values[c].pszText);
      } else {
        const double d1 = a.values[c].dValue, d2 = b.values[c].dValue;
        if (nKinds[c] == RowSortField::kNearNumber && NearRowSortNumbers(d1, d2)) {
          // The rows are still where the keys were taken from.
          const int nItem = pColumns[c].pColumn->GetItemIndex();
          nResult = AskRowSortItems(SortedRecordOf(pRows[a.nRow])->GetItem(nItem),
                                    SortedRecordOf(pRows[b.nRow])->GetItem(nItem), pColumns[c].pColumn,
                                    pColumns[c].bGroup);
        } else {
          nResult = CompareRowSortNumbers(d1, d2);
        }
      }
      if (nResult != 0) return bIncreasing[c] ? nResult > 0 : nResult < 0;
    }
    return a.nRecordIndex > b.nRecordIndex;
  }, keys + nCount);
  std::vector<T*> rows(pRows, pRows + nCount);
  for (INT_PTR i = 0; i < nCount; i++) pRows[i] = rows[static_cast<size_t>(keys[static_cast<size_t>(i)].nRow)];
  // The leading group columns' texts, in the new order, for the grouping
  // that follows.
  size_t nGroupTexts = 0;
  while (pMemory != &local && nGroupTexts < N && pColumns[nGroupTexts].bGroup && nKinds[nGroupTexts] == RowSortField::kText &&
         nStrings[nGroupTexts] != kStringsAsk && bPlainGroups[nGroupTexts])
    nGroupTexts++;
  pMemory->nGroupTexts = nGroupTexts;
  pMemory->bCaseSensitive = nGroupTexts > 0 && nStrings[0] == kStringsExact;
  pMemory->groupTexts.resize(nGroupTexts * static_cast<size_t>(nCount));
  for (INT_PTR i = 0; i < nCount; i++)
    for (size_t c = 0; c < nGroupTexts; c++)
      pMemory->groupTexts[static_cast<size_t>(i) * nGroupTexts + c] = keys[i].values[c].pszText;
  return true;
}

// The key columns of the report's order: the group-order columns that
// sort when grouped, then the sort-order columns.
std::vector<RowSortColumn> RowSortColumns(CXTPReportColumns* pColumns) {
  std::vector<RowSortColumn> columns;
  CXTPReportColumnOrder* pGroups = pColumns->GetGroupsOrder();
  for (int i = 0; i < pGroups->GetCount(); i++) {
    CXTPReportColumn* pColumn = pGroups->GetAt(i);
    if (pColumn && pColumn->m_bAutoSortWhenGrouped)
      columns.push_back({pColumn, true, pColumn->IsSortedIncreasing() != FALSE});
  }
  CXTPReportColumnOrder* pSort = pColumns->GetSortOrder();
  for (int i = 0; i < pSort->GetCount(); i++) {
    CXTPReportColumn* pColumn = pSort->GetAt(i);
    if (pColumn) columns.push_back({pColumn, false, pColumn->IsSortedIncreasing() != FALSE});
  }
  return columns;
}

bool CaptionMatches(const CString& strCaption, const CString& strText, BOOL bAtStart, UINT nMode) {
  if (strCaption.IsEmpty()) return false;
  const int nPos = strText.IsEmpty() ? 0 : strCaption.Find(strText);
  if (bAtStart ? nPos != 0 : nPos < 0) {
    if (bAtStart) return false;
    CString strCaptionUpper(strCaption), strTextUpper(strText);
    strCaptionUpper.MakeUpper();
    strTextUpper.MakeUpper();
    if (strCaptionUpper.Find(strTextUpper) < 0) return false;
    if (nMode == 0) return true;
    return nMode == 1 && strCaptionUpper == strTextUpper;
  }
  switch (nMode) {
    case 0:
      return true;
    case 1: {
      CString strCaptionUpper(strCaption), strTextUpper(strText);
      strCaptionUpper.MakeUpper();
      strTextUpper.MakeUpper();
      return strCaptionUpper == strTextUpper;
    }
    case 2:
      return strCaption.Mid(nPos) == strText;
    case 3:
      return strCaption == strText;
    default:
      return false;
  }
}

}  // namespace

int CompareRows(const CXTPReportRow* pRow1, const CXTPReportRow* pRow2) {
  return CompareRowsBy(pRow1, pRow2, false);
}

int CompareRowsForInsert(const CXTPReportRow* pRow1, const CXTPReportRow* pRow2) {
  return CompareRowsBy(pRow1, pRow2, true);
}

// --- Rows

CXTPReportRows::CXTPReportRows() = default;

CXTPReportRows::~CXTPReportRows() {
  Clear(TRUE);
  delete m_pScreenRows;
}

int CXTPReportRows::GetCount() const {
  return m_pVirtualRow ? m_nVirtualRowsCount : static_cast<int>(m_arrRows.GetSize());
}

BOOL CXTPReportRows::Contains(const CXTPReportRow* pRow) const {
  for (INT_PTR i = 0; i < m_arrRows.GetSize(); i++)
    if (m_arrRows[i] == pRow) return TRUE;
  return FALSE;
}

namespace {
constexpr INT_PTR kReleaseAhead = 8;
}  // namespace

// Released in the order of their storage: the rows of a sorted list lie
// at random in memory, and releasing them in list order cost five times
// as much (every row a cache miss, the heap freeing at random). Rows made
// in the order they are shown lie in order already, but for the few steps
// where their storage went on in another block. Each row gives up nRefs
// references, one for each collection that held it.
void CXTPReportRows::ReleaseInStorageOrder(BOOL bResetRows, int nRefs) {
  CXTPReportRow** pFirst = m_arrRows.GetData();
  const INT_PTR nCount = m_arrRows.GetSize();
  INT_PTR nDescents = 0;
  for (INT_PTR i = 1; i < nCount; i++) nDescents += pFirst[i] < pFirst[i - 1];
  if (nDescents > nCount / 64 && nDescents < nCount - 1 - nCount / 64)
    std::sort(pFirst, pFirst + nCount, std::greater<>());
  for (INT_PTR i = nCount - 1; i >= 0; i--) {
    // Each row releases its record, which lies elsewhere.
    if (i >= kReleaseAhead && pFirst[i - kReleaseAhead]) zel::Prefetch(pFirst[i - kReleaseAhead]->m_pRecord);
    CXTPReportRow* pRow = pFirst[i];
    if (pRow == nullptr) continue;
    for (int n = 0; n < nRefs; n++) {
      if (bResetRows) {
        pRow->SetVisible(FALSE);
        pRow->SetIndex(-1);
      }
      pRow->InternalRelease();
    }
  }
}

void CXTPReportRows::ClearRest() {
  m_arrRows.RemoveAll();
  if (m_pVirtualRow) m_pVirtualRow->InternalRelease();
  m_pVirtualRow = nullptr;
  m_nVirtualRowsCount = 0;
  GetScreenRows()->Clear();
  m_nFocusedRow = -1;
}

void CXTPReportRows::Clear(BOOL bResetRows) {
  // The list is emptied anyway, so its order is not needed any more.
  ReleaseInStorageOrder(bResetRows, 1);
  ClearRest();
}

void CXTPReportRows::ClearTogether(CXTPReportRows* pShown, CXTPReportRows* pTree) {
  // A flat list is shown as its tree holds it: one walk releases both
  // collections' references.
  auto plain = [](const CXTPReportRows* p) {
    const std::type_info& type = typeid(*p);
    return type == typeid(CXTPReportRows) ||
           type == typeid(CXTPHeapObjectT<CXTPReportRows, CXTPReportAllocatorDefault>);
  };
  const INT_PTR nCount = pShown->m_arrRows.GetSize();
  bool bSame = pShown != pTree && plain(pShown) && plain(pTree) && !pShown->IsVirtualMode() &&
               !pTree->IsVirtualMode() && pTree->m_arrRows.GetSize() == nCount;
  if (bSame)
    bSame = std::equal(pShown->m_arrRows.GetData(), pShown->m_arrRows.GetData() + nCount, pTree->m_arrRows.GetData());
  if (!bSame) {
    pShown->Clear(TRUE);
    pTree->Clear(TRUE);
    return;
  }
  pShown->ReleaseInStorageOrder(TRUE, 2);
  pShown->ClearRest();
  pTree->ClearRest();
}

CXTPReportRow* CXTPReportRows::GetAt(int nIndex) const {
  if (m_pVirtualRow) {
    m_pVirtualRow->SetIndex(nIndex);
    return m_pVirtualRow;
  }
  return nIndex >= 0 && nIndex < m_arrRows.GetSize() ? m_arrRows[nIndex] : nullptr;
}

CXTPReportScreenRows* CXTPReportRows::GetScreenRows() {
  if (m_pScreenRows == nullptr) m_pScreenRows = new CXTPReportScreenRows();
  return m_pScreenRows;
}

CXTPReportRow* CXTPReportRows::GetFocusedRow() const {
  return m_nFocusedRow == -1 ? nullptr : GetAt(m_nFocusedRow);
}

int CXTPReportRows::Add(CXTPReportRow* pRow) {
  const int nIndex = static_cast<int>(m_arrRows.Add(pRow));
  pRow->m_nChildIndex = nIndex;
  pRow->m_pParentRows = this;
  return nIndex;
}

void CXTPReportRows::RemoveAt(int nIndex) {
  if (nIndex < 0 || nIndex >= m_arrRows.GetSize()) AfxThrowInvalidArgException();
  CXTPReportRow* pRow = m_arrRows[nIndex];
  m_arrRows.RemoveAt(nIndex);
  if (pRow) pRow->InternalRelease();
}

int CXTPReportRows::Remove(CXTPReportRow* pRow) {
  for (INT_PTR i = 0; i < m_arrRows.GetSize(); i++) {
    if (m_arrRows[i] != pRow) continue;
    RemoveAt(static_cast<int>(i));
    return static_cast<int>(i);
  }
  return -1;
}

void CXTPReportRows::InsertAt(int nIndex, CXTPReportRow* pRow) {
  if (nIndex < 0) AfxThrowInvalidArgException();
  if (nIndex < m_arrRows.GetSize())
    m_arrRows.InsertAt(nIndex, pRow);
  else
    m_arrRows.SetAtGrow(nIndex, pRow);
}

void CXTPReportRows::SetAt(int nIndex, CXTPReportRow* pRow) {
  if (pRow == nullptr || nIndex < 0 || nIndex >= GetCount()) return;
  if (nIndex >= m_arrRows.GetSize()) AfxThrowInvalidArgException();
  if (m_arrRows[nIndex]) m_arrRows[nIndex]->InternalRelease();
  pRow->m_nChildIndex = nIndex;
  pRow->m_pParentRows = this;
  m_arrRows[nIndex] = pRow;
}

void CXTPReportRows::SetSize(int nNewSize, int nGrowBy) {
  if (nNewSize < 0) AfxThrowInvalidArgException();
  for (INT_PTR i = nNewSize; i < m_arrRows.GetSize(); i++)
    if (m_arrRows[i]) m_arrRows[i]->InternalRelease();
  m_arrRows.SetSize(nNewSize, nGrowBy);
}

void CXTPReportRows::ReserveSize(int nSize, int nGrowBy) {
  if (m_arrRows.GetSize() != 0) return;
  const int nStep = std::max(nGrowBy, 0);
  if (nSize <= 0) {
    m_arrRows.SetSize(0, nStep);
    return;
  }
  // Allocated at once, then emptied: the storage stays.
  m_arrRows.SetSize(nSize, nStep);
  m_arrRows.RemoveAt(0, nSize);
}

CXTPReportRow* CXTPReportRows::GetNext(CXTPReportRow* pRow, BOOL bSkipGroupFocus) const {
  const int nCount = GetCount();
  if (pRow == nullptr) return nCount > 0 ? GetAt(0) : nullptr;
  CXTPReportRow* pAnswer = pRow;
  for (int i = std::max(pRow->GetIndex() + 1, 0); i < nCount; i++) {
    pAnswer = GetAt(i);
    if (!bSkipGroupFocus || pAnswer == nullptr) break;
    if (!(pAnswer->IsGroupRow() && pAnswer->IsExpanded())) break;
  }
  return pAnswer;
}

CXTPReportRow* CXTPReportRows::GetPrev(CXTPReportRow* pRow, BOOL bSkipGroupFocus) const {
  const int nCount = GetCount();
  if (pRow == nullptr) return nCount > 0 ? GetAt(0) : nullptr;
  CXTPReportRow* pAnswer = pRow;
  for (int i = std::min(pRow->GetIndex(), nCount) - 1; i >= 0; i--) {
    pAnswer = GetAt(i);
    if (!bSkipGroupFocus || pAnswer == nullptr) break;
    if (!(pAnswer->IsGroupRow() && pAnswer->IsExpanded())) break;
  }
  return pAnswer;
}

void CXTPReportRows::SetVirtualMode(CXTPReportRow* pVirtualRow, int nCount) {
  m_pVirtualRow = pVirtualRow;
  m_nVirtualRowsCount = nCount;
}

CXTPReportRow* CXTPReportRows::FindRecord(const CXTPReportRecord* pRecord, BOOL bRecursive) const {
  for (INT_PTR i = 0; i < m_arrRows.GetSize(); i++) {
    CXTPReportRow* pRow = m_arrRows[i];
    if (pRow == nullptr) continue;
    if (pRow->GetRecord() == pRecord) return pRow;
    if (bRecursive && pRow->HasChildren())
      if (CXTPReportRow* pFound = pRow->m_pChilds->FindRecord(pRecord, TRUE)) return pFound;
  }
  return nullptr;
}

CXTPReportRow* CXTPReportRows::Find(const CXTPReportRecord* pRecord) const {
  return FindRecord(pRecord, FALSE);
}

CXTPReportRow* CXTPReportRows::FindInTree(const CXTPReportRecord* pRecord) const {
  return FindRecord(pRecord, TRUE);
}

CXTPReportRow* CXTPReportRows::FindInsertPosition(CXTPReportRow* pRow, BOOL* pbInsertAfter) {
  BOOL bAfter = FALSE;
  if (pbInsertAfter == nullptr) pbInsertAfter = &bAfter;
  *pbInsertAfter = FALSE;
  if (pRow == nullptr) return nullptr;
  CXTPReportRecord* pRecord = pRow->GetRecord();
  CXTPReportControl* pControl = pRow->GetControl();
  CXTPReportColumns* pColumns = pControl ? pControl->GetColumns() : nullptr;
  int nKeyItem = -1;  // the item the first key column compares
  if (pColumns) {
    CXTPReportColumnOrder* pOrder =
        pColumns->GetGroupsOrder()->GetCount() > 0 ? pColumns->GetGroupsOrder() : pColumns->GetSortOrder();
    if (pOrder->GetCount() > 0 && pOrder->GetAt(0)) nKeyItem = pOrder->GetAt(0)->GetItemIndex();
  }
  for (int i = 0; i < GetCount(); i++) {
    if (m_pVirtualRow == nullptr) PrefetchKeyItems(m_arrRows.GetData(), m_arrRows.GetSize(), i, nKeyItem);
    CXTPReportRow* pStored = GetAt(i);
    if (pStored == nullptr) continue;
    if (!pStored->IsGroupRow()) {
      if (CompareRowsForInsert(pRow, pStored) <= 0) return pStored;
      continue;
    }
    if (pRecord == nullptr || pColumns == nullptr) continue;
    CXTPReportColumn* pColumn = pColumns->GetGroupsOrder()->GetAt(pStored->GetGroupLevel());
    CXTPReportGroupRow* pGroup = dynamic_cast<CXTPReportGroupRow*>(pStored);
    if (pColumn == nullptr || pGroup == nullptr) continue;
    CXTPReportRecordItem* pItem = pRecord->GetItem(pColumn->GetItemIndex());
    const CString strCaption = pItem ? pItem->GetGroupCaption(pColumn) : CString();
    const CString strGroup = pGroup->GetCaption();
    const BOOL bCaseSensitive = pRecord->GetRecords() && pRecord->GetRecords()->IsCaseSensitive();
    VARIANT v1, v2;
    v1.vt = v2.vt = VT_BSTR;
    v1.bstrVal = ::SysAllocString(strCaption);
    v2.bstrVal = ::SysAllocString(strGroup);
    const HRESULT hr = ::VarCmp(&v1, &v2, CXTPReportControlLocale::GetActiveLCID(),
                                bCaseSensitive ? 0 : NORM_IGNORECASE);
    ::SysFreeString(v1.bstrVal);
    ::SysFreeString(v2.bstrVal);
    const int d = hr == VARCMP_LT ? -1 : hr == VARCMP_GT ? 1 : 0;
    if (pColumn->IsSortedIncreasing() ? d > 0 : d < 0) continue;
    CXTPReportRows* pChilds = pGroup->GetChilds(TRUE);
    if (d != 0) return pGroup;
    if (CXTPReportRow* pFound = pChilds->FindInsertPosition(pRow, pbInsertAfter)) return pFound;
    *pbInsertAfter = TRUE;
    return pChilds->GetCount() > 0 ? pChilds->GetAt(pChilds->GetCount() - 1) : nullptr;
  }
  return nullptr;
}

void CXTPReportRows::RefreshChildIndices(BOOL bRunInChildren) {
  for (int i = 0; i < GetCount(); i++) {
    CXTPReportRow* pRow = GetAt(i);
    if (pRow == nullptr) continue;
    pRow->m_nChildIndex = i;
    if (bRunInChildren && pRow->HasChildren()) pRow->m_pChilds->RefreshChildIndices(TRUE);
  }
}

void CXTPReportRows::SortBy(XTPReportRowsCompareFunc pCompareFunc) {
  if (pCompareFunc == nullptr) return;
  StableMergeSort(m_arrRows.GetData(), m_arrRows.GetSize(),
                  [pCompareFunc](CXTPReportRow* pRow1, CXTPReportRow* pRow2) {
                    const CXTPReportRow* p1 = pRow1;
                    const CXTPReportRow* p2 = pRow2;
                    return pCompareFunc(&p1, &p2) > 0;
                  });
}

BOOL CXTPReportRows::SortRecordsAsRows(CXTPReportControl* pControl, CXTPReportRecord** pRecords,
                                       INT_PTR nCount, CXTPReportSortMemory* pMemory) {
  if (pMemory) pMemory->nGroupTexts = 0;
  if (nCount < 2) return TRUE;
  CXTPReportColumns* pColumns = pControl ? pControl->GetColumns() : nullptr;
  if (pColumns == nullptr) return FALSE;
  const std::vector<RowSortColumn> columns = RowSortColumns(pColumns);
  if (columns.size() == 1) return SortBySmallKeys<1>(pRecords, nCount, columns.data(), pMemory);
  if (columns.size() == 2) return SortBySmallKeys<2>(pRecords, nCount, columns.data(), pMemory);
  return FALSE;
}

void CXTPReportRows::Sort() {
  // The order of CompareRows, with each row's key items fetched once.
  const INT_PTR nCount = m_arrRows.GetSize();
  CXTPReportRow** pRows = m_arrRows.GetData();
  CXTPReportControl* pControl = nullptr;
  for (INT_PTR i = 0; i < nCount && pControl == nullptr; i++)
    if (pRows[i]) pControl = pRows[i]->GetControl();
  CXTPReportColumns* pColumns = pControl ? pControl->GetColumns() : nullptr;
  bool bOneControl = true;
  for (INT_PTR i = 0; i < nCount && bOneControl; i++)
    bOneControl = pRows[i] && pRows[i]->GetControl() == pControl;
  if (nCount < 2 || pColumns == nullptr || !bOneControl) {
    SortBy(CompareRowPointers);
    return;
  }
  const std::vector<RowSortColumn> columns = RowSortColumns(pColumns);
  const size_t nColumns = columns.size();
  if (nColumns == 0) {
    SortBy(CompareRowPointers);
    return;
  }
  if (nColumns == 1 && SortBySmallKeys<1>(pRows, nCount, columns.data())) return;
  if (nColumns == 2 && SortBySmallKeys<2>(pRows, nCount, columns.data())) return;
  std::vector<CString> texts;
  texts.reserve(static_cast<size_t>(nCount) * nColumns);  // the fields point into it
  std::vector<wchar_t> pool;
  std::vector<RowSortField> fields(static_cast<size_t>(nCount) * nColumns);
  std::vector<CXTPReportRow*> rows(pRows, pRows + nCount);
  std::vector<CXTPReportRecord*> records(static_cast<size_t>(nCount));
  std::vector<RowSortKey> keys(static_cast<size_t>(nCount));
  for (INT_PTR i = 0; i < nCount; i++) {
    PrefetchKeyItems(pRows, nCount, i, columns[0].pColumn->GetItemIndex());
    CXTPReportRecord* pRecord = rows[i]->GetRecord();
    records[i] = pRecord;
    if (pRecord == nullptr) continue;
    for (size_t c = 0; c < nColumns; c++) {
      CXTPReportRecordItem* pItem = pRecord->GetItem(columns[c].pColumn->GetItemIndex());
      fields[i * nColumns + c] = MakeRowSortField(pItem, columns[c], texts, pool);
    }
  }
  // Keys compared in place share the first keyed row's family and kind.
  const size_t nInline = std::min(nColumns, kRowSortInline);
  const RowSortField* pCommon[kRowSortInline] = {};
  for (size_t c = 0; c < nInline; c++)
    for (INT_PTR i = 0; i < nCount && pCommon[c] == nullptr; i++)
      if (fields[i * nColumns + c].nKind != RowSortField::kAsk &&
          (fields[i * nColumns + c].nKind != RowSortField::kText ||
           fields[i * nColumns + c].nStrings != kStringsAsk))
        pCommon[c] = &fields[i * nColumns + c];
  for (INT_PTR i = 0; i < nCount; i++) {
    for (size_t c = 0; c < nColumns; c++) {
      RowSortField& field = fields[i * nColumns + c];
      if (field.nKind == RowSortField::kText && field.nStrings != kStringsAsk)
        field.pszPooled = pool.data() + field.nPooled;
    }
    RowSortKey& key = keys[i];
    key.pRecord = records[i];
    key.nRow = static_cast<int>(i);
    key.nRecordIndex = records[i] ? records[i]->GetIndex() : 0;
    for (size_t c = 0; c < nInline; c++) {
      const RowSortField& field = fields[i * nColumns + c];
      key.nKinds[c] = field.pItem == nullptr ? kKeyMissing : kKeyAsk;
      if (pCommon[c] == nullptr || field.nKind != pCommon[c]->nKind || field.pFamily != pCommon[c]->pFamily)
        continue;
      if (field.nKind == RowSortField::kNumber || field.nKind == RowSortField::kNearNumber) {
        key.nKinds[c] = field.nKind == RowSortField::kNumber ? kKeyNumber : kKeyNearNumber;
        key.values[c].dValue = field.dValue;
      } else if (field.nKind == RowSortField::kText) {
        key.nKinds[c] = kKeyText;
        key.values[c].pszText = field.pszPooled;
      }
    }
  }
  StableMergeSort(keys.data(), nCount, [&](const RowSortKey& a, const RowSortKey& b) {
    if (a.pRecord == nullptr || b.pRecord == nullptr)
      return CompareRows(rows[static_cast<size_t>(a.nRow)], rows[static_cast<size_t>(b.nRow)]) > 0;
    if (a.pRecord == b.pRecord) return false;
    size_t c = 0;
    for (; c < nInline; c++) {
      const int nKindA = a.nKinds[c], nKindB = b.nKinds[c];
      if (nKindA == kKeyMissing || nKindB == kKeyMissing) continue;
      int nResult;
      if (nKindA != nKindB || nKindA == kKeyAsk) break;  // asked through the side fields from here on
      if (nKindA == kKeyText) {
        nResult = CompareRowSortStrings(pCommon[c]->nStrings, a.values[c].pszText, b.values[c].pszText);
      } else {
        const double d1 = a.values[c].dValue, d2 = b.values[c].dValue;
        if (nKindA == kKeyNearNumber && NearRowSortNumbers(d1, d2)) break;
        nResult = CompareRowSortNumbers(d1, d2);
      }
      if (nResult != 0) return columns[c].bIncreasing ? nResult > 0 : nResult < 0;
    }
    const RowSortField* pFieldsA = fields.data() + static_cast<size_t>(a.nRow) * nColumns;
    const RowSortField* pFieldsB = fields.data() + static_cast<size_t>(b.nRow) * nColumns;
    for (; c < nColumns; c++) {
      const RowSortField& fieldA = pFieldsA[c];
      const RowSortField& fieldB = pFieldsB[c];
      if (fieldA.pItem == nullptr || fieldB.pItem == nullptr) continue;
      const RowSortColumn& column = columns[c];
      const int nResult = CompareRowSortFields(fieldA, fieldB, column);
      if (nResult != 0) return column.bIncreasing ? nResult > 0 : nResult < 0;
    }
    return a.nRecordIndex > b.nRecordIndex;
  });
  for (INT_PTR i = 0; i < nCount; i++) pRows[i] = rows[static_cast<size_t>(keys[i].nRow)];
}

CXTPReportRecordItem* CXTPReportRows::FindText(int nRowFrom, int nRowTo, int nItemFrom,
                                               int nItemTo, int nStartRow, int nStartItem,
                                               LPCTSTR pszText, UINT nFlags) const {
  const BOOL bAtStart = (nFlags & 8) != 0;
  const UINT nMode = nFlags & ~static_cast<UINT>(8 | 4);
  const int nCount = GetCount();
  if (nCount <= 0) return nullptr;
  const CString strText(pszText ? pszText : L"");
  const int nFrom = std::clamp(nRowFrom, 0, nCount - 1);
  const int nTo = std::min(std::max(nRowTo, nFrom), nCount - 1);
  const int nItemFirst = std::max(nItemFrom, 0);
  const int nItemLast = std::max({nItemTo, 0, nItemFirst});
  const int nRowStart = std::clamp(nStartRow, 0, nCount - 1);
  const int nItemStart = std::clamp(nStartItem, nItemFirst, nItemLast);
  for (int nRow = std::max(nFrom, nRowStart); nRow <= nTo; nRow++) {
    CXTPReportRow* pRow = GetAt(nRow);
    CXTPReportRecord* pRecord = pRow ? pRow->GetRecord() : nullptr;
    if (pRecord == nullptr) continue;
    const int nLast = std::min(nItemLast, pRecord->GetItemCount() - 1);
    for (int nItem = nRow == nRowStart ? nItemStart : nItemFirst; nItem <= nLast; nItem++) {
      CXTPReportRecordItem* pItem = pRecord->GetItem(nItem);
      if (pItem && CaptionMatches(pItem->GetCaption(nullptr), strText, bAtStart, nMode)) return pItem;
    }
  }
  return nullptr;
}
