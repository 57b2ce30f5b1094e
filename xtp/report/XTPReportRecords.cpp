/*
 * Keeps an ordered collection of records and serves either its own array or, in virtual mode, one
 * shared record that stands for every position. Adding a record hands over the caller's reference
 * and links the record to this collection and its control, while a collection built with bArray
 * TRUE is a loose list that borrows its records. Each record carries its own position, which
 * inserting, removing a single record and moving bring up to date. Searches walk the same GetCount
 * and GetAt, and loading feeds records back through Add.
 */
#include "xtp/report/XTPReportRecords.h"

#include <algorithm>
#include <cwchar>

#include "mfc/core/Exceptions.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeList.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/report/XTPReportLimits.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"

IMPLEMENT_DYNAMIC(CXTPReportRecords, CCmdTarget)

namespace {

BOOL IsReportNumericType(VARTYPE vt) {
  // Dates and booleans count as numbers here, so a bookmark of VARIANT_TRUE matches the integer
  // -1.
  switch (vt) {
    case VT_I1: case VT_I2: case VT_I4: case VT_I8: case VT_INT:
    case VT_UI1: case VT_UI2: case VT_UI4: case VT_UI8: case VT_UINT:
    case VT_R4: case VT_R8: case VT_CY: case VT_DATE: case VT_BOOL: case VT_DECIMAL:
      return TRUE;
    default:
      return FALSE;
  }
}

// Numbers match by value whatever their types; anything else only within
// one type. Read raw as doubles, the bookmarks of smaller types would
// compare bytes their variants leave unset and match at random.
BOOL ReportBookmarksEqual(const VARIANT& a, const VARIANT& b) {
  if (IsReportNumericType(V_VT(&a)) && IsReportNumericType(V_VT(&b))) {
    VARIANT da, db;
    ::VariantInit(&da);
    ::VariantInit(&db);
    // Both sides become doubles: a VT_I2 of 5 matches a VT_R8 of 5.0. If either conversion fails
    // there is no match.
    const BOOL bOk = SUCCEEDED(::VariantChangeType(&da, const_cast<VARIANT*>(&a), 0, VT_R8)) &&
                     SUCCEEDED(::VariantChangeType(&db, const_cast<VARIANT*>(&b), 0, VT_R8));
    const BOOL bEqual = bOk && V_R8(&da) == V_R8(&db);
    ::VariantClear(&da);
    ::VariantClear(&db);
    return bEqual;
  }
  // The text "5" therefore never matches the number 5.
  if (V_VT(&a) != V_VT(&b)) return FALSE;
  return ::VarCmp(const_cast<VARIANT*>(&a), const_cast<VARIANT*>(&b), LOCALE_USER_DEFAULT, 0) ==
         VARCMP_EQ;
}

CString ReportUpperAscii(CString str) {
  for (int i = 0; i < str.GetLength(); i++) {
    const WCHAR ch = str[i];
    // Only a to z change, for example q (113) to Q (81). Accented letters stay as they are, so
    // searches ignore case for ASCII letters alone.
    if (ch >= L'a' && ch <= L'z') str.SetAt(i, static_cast<WCHAR>(ch - 32));
  }
  return str;
}

// The match-mode test of FindText for the position p of the text.
BOOL ReportFindModeMatches(const CString& strCaption, const CString& strText, int p, int nMode) {
  // Mode 3 wants the whole caption, mode 1 the whole caption without regard to ASCII case, and
  // mode 2 a text that runs from p to the caption's end: "cd" fits "abcd" at p = 2 but not "cdx".
  // Mode 0 accepts any hit.
  switch (nMode) {
    case 3: return strCaption == strText;
    case 1: return ReportUpperAscii(strCaption) == ReportUpperAscii(strText);
    case 2: return strCaption.Mid(p) == strText;
    default: return TRUE;
  }
}

int ReportClamp(int n, int nLow, int nHigh) { return n < nLow ? nLow : (n > nHigh ? nHigh : n); }

// One count per thread, so loads running side by side do not add to each other's depth.
thread_local int t_nReportRecordsDepth = 0;

// Nesting of child collections while loading.
struct ReportRecordsDepthGuard {
  explicit ReportRecordsDepthGuard(BOOL bLoading) : m_bCounted(bLoading) {
    if (!m_bCounted) return;
    if (++t_nReportRecordsDepth > XTP_REPORT_MAX_LOADED_DEPTH) {
      // The destructor does not run for an object whose constructor throws, so the count is taken
      // back here.
      --t_nReportRecordsDepth;
      AfxThrowArchiveException(CArchiveException::genericException);
    }
  }
  ~ReportRecordsDepthGuard() {
    if (m_bCounted) --t_nReportRecordsDepth;
  }
  BOOL m_bCounted;
  // A copy would lower the count twice for one raise.
  ReportRecordsDepthGuard(const ReportRecordsDepthGuard&) = delete;
  ReportRecordsDepthGuard& operator=(const ReportRecordsDepthGuard&) = delete;
};

}  // namespace

// With bArray TRUE, Add leaves a record's index, control and owner alone, and RemoveAll and
// RemoveAt drop pointers without releasing them. Move relies on this: it takes its selection in
// such a list while the records still belong to another collection.
CXTPReportRecords::CXTPReportRecords(BOOL bArray)
    : m_pVirtualRecord(nullptr),
      m_nVirtualRecordsCount(0),
      m_pControl(nullptr),
      m_bArray(bArray),
      m_bCaseSensitive(TRUE),
      m_pOwnerRecord(nullptr),
      m_pMarkupContext(nullptr) {}

CXTPReportRecords::CXTPReportRecords(CXTPReportRecord* pOwnerRecord) : CXTPReportRecords(FALSE) {
  m_pOwnerRecord = pOwnerRecord;
  m_pControl = pOwnerRecord ? pOwnerRecord->m_pControl : nullptr;
}

CXTPReportRecords::~CXTPReportRecords() {
  RemoveAll();
  // The virtual record is not in the array, so RemoveAll does not reach it.
  if (m_pVirtualRecord) m_pVirtualRecord->InternalRelease();
}

int CXTPReportRecords::GetCount() const {
  return m_pVirtualRecord ? m_nVirtualRecordsCount : static_cast<int>(m_arrRecords.GetSize());
}

CXTPReportRecord* CXTPReportRecords::GetAt(int nIndex) const {
  if (m_pVirtualRecord) {
    // Every position yields the same object, stamped with the index asked for. A caller must
    // finish with one position before asking for the next, and no range check is made in this
    // mode.
    m_pVirtualRecord->m_nIndex = nIndex;
    return m_pVirtualRecord;
  }
  if (nIndex < 0 || nIndex >= m_arrRecords.GetSize()) return nullptr;
  return m_arrRecords[nIndex];
}

// Takes over the caller's reference to the record. A null record returns to the array, whose
// records were kept all along; a negative count becomes 0.
void CXTPReportRecords::SetVirtualMode(CXTPReportRecord* pVirtualRecord, int nCount) {
  if (m_pVirtualRecord) m_pVirtualRecord->InternalRelease();
  m_pVirtualRecord = pVirtualRecord;
  m_nVirtualRecordsCount = pVirtualRecord ? (nCount < 0 ? 0 : nCount) : 0;
  if (pVirtualRecord) {
    pVirtualRecord->m_pRecords = this;
    pVirtualRecord->m_pControl = m_pControl;
  }
}

CXTPReportRecord* CXTPReportRecords::Add(CXTPReportRecord* pRecord) {
  // The array's own step stops at 1024 elements, so a large collection
  // would move its whole array every 1024 records: past that it grows by
  // half its size. An empty one starts from the array's own step again.
  constexpr INT_PTR kHalfStepFrom = 4096;
  const INT_PTR nSize = m_arrRecords.GetSize();
  // SetSize with the present size moves no records and only sets the growth step: a full array of
  // 4096 gets a step of 2048 and next grows to 6144.
  if (nSize >= kHalfStepFrom)
    m_arrRecords.SetSize(nSize, nSize / 2);
  else if (nSize == 0)
    m_arrRecords.SetSize(0, 0);
  const int nIndex = static_cast<int>(m_arrRecords.Add(pRecord));
  if (!m_bArray && pRecord) {
    pRecord->m_nIndex = nIndex;
    pRecord->m_pControl = m_pControl;
    pRecord->m_pRecords = this;
  }
  return pRecord;
}

void CXTPReportRecords::InsertAt(int nIndex, CXTPReportRecord* pRecord) {
  if (nIndex < 0) AfxThrowInvalidArgException();
  // Past the end CArray fills the gap with nulls: inserting at 5 into 3 records leaves null slots
  // 3 and 4. Code that walks the array must allow for them.
  m_arrRecords.InsertAt(nIndex, pRecord);
  if (pRecord) {
    pRecord->m_pControl = m_pControl;
    pRecord->m_pRecords = this;
  }
  // Records before nIndex have not moved, so numbering starts there.
  UpdateIndexes(nIndex);
}

void CXTPReportRecords::InsertAt(int nIndex,
                                 CArray<CXTPReportRecord*, CXTPReportRecord*>& arrRecords) {
  if (nIndex < 0) AfxThrowInvalidArgException();
  // Unlike the single insert, a position past the end means append, with no null slots left
  // between.
  if (nIndex > m_arrRecords.GetSize()) nIndex = static_cast<int>(m_arrRecords.GetSize());
  m_arrRecords.InsertAt(nIndex, &arrRecords);
  for (INT_PTR i = 0; i < arrRecords.GetSize(); i++) {
    if (CXTPReportRecord* pRecord = arrRecords[i]) {
      pRecord->m_pControl = m_pControl;
      pRecord->m_pRecords = this;
    }
  }
  UpdateIndexes(nIndex);
}

int CXTPReportRecords::Remove(CXTPReportRecord* pRecord) {
  for (int i = 0; i < m_arrRecords.GetSize(); i++) {
    if (m_arrRecords[i] != pRecord) continue;
    // Gives up the collection's reference, so the record may be gone afterwards unless the caller
    // holds one of its own.
    if (pRecord) pRecord->InternalRelease();
    m_arrRecords.RemoveAt(i);
    UpdateIndexes(i);
    return i;
  }
  return -1;
}

void CXTPReportRecords::RemoveAll() {
  // A borrowed list only forgets its pointers; the records belong to someone else.
  if (!m_bArray) {
    for (int i = static_cast<int>(m_arrRecords.GetSize()) - 1; i >= 0; i--) {
      if (CXTPReportRecord* pRecord = m_arrRecords[i]) pRecord->InternalRelease();
    }
  }
  m_arrRecords.RemoveAll();
}

void CXTPReportRecords::RemoveAt(int nIndex, int nCount) {
  // The sum is widened so that a huge nCount cannot overflow int and slip past the check on 64-bit
  // builds.
  if (nIndex < 0 || nCount < 0 || nIndex + static_cast<INT_PTR>(nCount) > m_arrRecords.GetSize())
    AfxThrowInvalidArgException();
  // The array's own records: in virtual mode GetAt would hand out the
  // virtual record, whose one reference is not the positions' to release.
  if (!m_bArray && nIndex < GetCount()) {
    for (int i = nIndex; i < nIndex + nCount; i++) {
      if (CXTPReportRecord* pRecord = m_arrRecords[i]) pRecord->InternalRelease();
    }
  }
  m_arrRecords.RemoveAt(nIndex, nCount);
}

void CXTPReportRecords::SetAt(int nIndex, CXTPReportRecord* pRecord) {
  // A refused call changes nothing and does not take over pRecord's reference.
  if (pRecord == nullptr || nIndex < 0 || nIndex >= GetCount()) return;
  // In virtual mode the position may lie past the array.
  if (nIndex >= m_arrRecords.GetSize()) return;
  if (!m_bArray) {
    if (CXTPReportRecord* pOld = m_arrRecords[nIndex]) pOld->InternalRelease();
    pRecord->m_nIndex = nIndex;
    pRecord->m_pRecords = this;
  }
  m_arrRecords.SetAt(nIndex, pRecord);
}

int CXTPReportRecords::UpdateIndexes(int nStart) {
  const int nCount = GetCount();
  for (int i = nStart < 0 ? 0 : nStart; i < nCount; i++) {
    if (CXTPReportRecord* pRecord = GetAt(i)) pRecord->m_nIndex = i;
  }
  return nCount;
}

// Works in two passes: the chosen records are taken out, then put back side by side in the list's
// order. Moving A and C of A B C D to 3 lowers the target to 2 and then 1, leaves B D, and ends as
// B A C D. References are untouched, since the records never change owner.
void CXTPReportRecords::Move(int nIndex, CXTPReportRecords* pRecords) {
  if (pRecords == nullptr || !pRecords->m_bArray) return;
  nIndex = ReportClamp(nIndex, 0, GetCount());
  const int nMoved = pRecords->GetCount();
  for (int i = 0; i < nMoved; i++) {
    CXTPReportRecord* pRecord = pRecords->GetAt(i);
    if (pRecord == nullptr || pRecord->m_pRecords != this) continue;
    const int nOld = pRecord->m_nIndex;
    // The stored index is used only if that slot really holds the record.
    if (nOld >= 0 && nOld < m_arrRecords.GetSize() && m_arrRecords[nOld] == pRecord) {
      m_arrRecords.RemoveAt(nOld);
      // Taking out a record ahead of the target shifts the target one place down.
      if (nOld < nIndex) nIndex--;
      for (int j = i + 1; j < nMoved; j++) {
        CXTPReportRecord* pLater = pRecords->GetAt(j);
        // Keeps the indexes of records still to be taken out in line with the shrunken array, so
        // they too are found without a search.
        if (pLater && pLater->m_pRecords == this && pLater->m_nIndex > nOld) pLater->m_nIndex--;
      }
    } else {
      // Searches by pointer when the index does not fit, from the end so that a removal leaves the
      // slots still to be visited in place.
      for (int j = static_cast<int>(m_arrRecords.GetSize()) - 1; j >= 0; j--) {
        if (m_arrRecords[j] == pRecord) m_arrRecords.RemoveAt(j);
      }
    }
  }
  for (int i = 0; i < nMoved; i++) {
    CXTPReportRecord* pRecord = pRecords->GetAt(i);
    // The same test as in the first pass, so records of other collections are not inserted here.
    if (pRecord == nullptr || pRecord->m_pRecords != this) continue;
    m_arrRecords.InsertAt(nIndex, pRecord);
    nIndex++;
  }
  // Removals may have shifted records ahead of the insertion point too, so all are renumbered.
  UpdateIndexes(0);
}

int CXTPReportRecords::CompareStrings(const CString& str1, const CString& str2) const {
  if (!m_bCaseSensitive) return ::_wcsicmp(str1, str2);
  // Orders by character code, so "Z" (90) comes before "a" (97).
  const int n = std::wcscmp(str1, str2);
  return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

CXTPReportRecord* CXTPReportRecords::FindRecordByBookmark(VARIANT vtBookmark,
                                                          BOOL bSearchChildren) {
  const int nCount = GetCount();
  for (int i = 0; i < nCount; i++) {
    CXTPReportRecord* pRecord = GetAt(i);
    if (pRecord == nullptr) continue;
    // Depth first: a record is tested before its children, and its children before the next
    // record.
    if (ReportBookmarksEqual(pRecord->m_vtBookmark, vtBookmark)) return pRecord;
    if (pRecord->HasChildren()) {
      // Children take on this level's case setting even when they are not searched.
      if (pRecord->m_pRecords)
        pRecord->m_pChildren->m_bCaseSensitive = pRecord->m_pRecords->m_bCaseSensitive;
      if (bSearchChildren) {
        if (CXTPReportRecord* pFound =
                pRecord->m_pChildren->FindRecordByBookmark(vtBookmark, bSearchChildren))
          return pFound;
      }
    }
  }
  return nullptr;
}

CXTPReportRecordItem* CXTPReportRecords::FindText(int nRecordFrom, int nRecordTo, int nItemFrom,
                                                  int nItemTo, int nStartRecord, int nStartItem,
                                                  LPCTSTR szText, UINT nFlags) {
  if (GetCount() < 1) return nullptr;
  const CString strText(szText ? szText : L"");
  const int nLast = GetCount() - 1;
  const int rFrom = ReportClamp(nRecordFrom, 0, nLast);
  // An end before the start narrows the search to one record: from 3 to 1 searches record 3 alone.
  const int rTo = ReportClamp(nRecordTo, rFrom, nLast);
  const int iFrom = nItemFrom > 0 ? nItemFrom : 0;
  const int iTo = std::max(iFrom, std::max(0, nItemTo));
  const int rStart = ReportClamp(nStartRecord, 0, nLast);
  const int iStart = ReportClamp(nStartItem, iFrom, iTo);
  // Bit 8 anchors, bit 4 searches backwards and the low two bits are the mode. Flags of 13 are
  // anchored, then 5 remains: backwards, with mode 5 % 4 = 1.
  const BOOL bAnchored = (nFlags & 8) != 0;
  nFlags &= ~8u;
  const BOOL bBackwards = (nFlags & 4) != 0;
  const int nMode = static_cast<int>(nFlags % 4);

  auto test = [&](CXTPReportRecord* pRecord, int nItem) -> CXTPReportRecordItem* {
    CXTPReportRecordItem* pItem = pRecord->GetItem(nItem);
    if (pItem == nullptr) return nullptr;
    const CString strCaption = pItem->GetCaption(nullptr);
    if (strCaption.IsEmpty()) return nullptr;
    const int p = strCaption.Find(strText);
    // An anchored forward search wants the text at position 0 in its exact case, with no second
    // try that ignores case. Backwards the anchor has no effect.
    if (!bBackwards && bAnchored) {
      return p == 0 && ReportFindModeMatches(strCaption, strText, p, nMode) ? pItem : nullptr;
    }
    // A hit in exact case settles the answer through the mode test, whichever way it goes.
    if (p != -1) return ReportFindModeMatches(strCaption, strText, p, nMode) ? pItem : nullptr;
    const CString strUpperCaption = ReportUpperAscii(strCaption);
    const CString strUpperText = ReportUpperAscii(strText);
    if (strUpperCaption.Find(strUpperText) < 0) return nullptr;
    // The text was found only by ignoring case, which suits mode 0, or mode 1 if the whole caption
    // matches. Modes 2 and 3 need exact case and fail.
    if (nMode == 0) return pItem;
    if (nMode == 1 && strUpperCaption == strUpperText) return pItem;
    return nullptr;
  };

  // Records before rStart, and items before iStart in the record rStart, are
  // skipped in both directions.
  const int rStep = bBackwards ? -1 : 1;
  for (int r = bBackwards ? rTo : rFrom; bBackwards ? r >= rFrom : r <= rTo; r += rStep) {
    if (r < rStart) continue;
    CXTPReportRecord* pRecord = GetAt(r);
    if (pRecord == nullptr) continue;
    // Records may differ in length, so the item range is cut for each one. A record without items
    // gives -1 and the loop does not run.
    const int nItemLimit = std::min(iTo, pRecord->GetItemCount() - 1);
    for (int c = bBackwards ? nItemLimit : iFrom; bBackwards ? c >= iFrom : c <= nItemLimit;
         c += rStep) {
      if (r == rStart && c < iStart) continue;
      if (CXTPReportRecordItem* pFound = test(pRecord, c)) return pFound;
    }
  }
  return nullptr;
}

void CXTPReportRecords::DoPropExchange(CXTPPropExchange* pPX) {
  pPX->ExchangeSchema();
  ExchangeRecords(pPX);
}

void CXTPReportRecords::ExchangeRecords(CXTPPropExchange* pPX) {
  // Must stay alive until PX_List returns, so that child collections loaded inside it count as one
  // level deeper.
  ReportRecordsDepthGuard depth(pPX->IsLoading());
  // Loaded records enter through Add, which gives each its index, control and owner.
  PX_List<CXTPReportRecord>(pPX, {.pszSection = L"Record",
                                  .pBaseClass = RUNTIME_CLASS(CXTPReportRecord),
                                  .getCount = [this] { return GetCount(); },
                                  .getAt = [this](int i) { return GetAt(i); },
                                  .removeAll = [this] { RemoveAll(); },
                                  .append = [this](CXTPReportRecord* p) { Add(p); },
                                  .nMaxLoaded = XTP_REPORT_MAX_LOADED_RECORDS});
}
