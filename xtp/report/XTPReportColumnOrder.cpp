/*
 * Keeps a sequence of plain column pointers, used for grouping and for sorting, and saves and
 * restores it. It neither adds nor releases references, so the collection must clear it when it
 * lets its columns go. Loading creates no columns: it looks each one up in the collection, which
 * must already hold them.
 */
#include "xtp/report/XTPReportColumnOrder.h"

#include "mfc/core/Exceptions.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportLimits.h"

CXTPReportColumnOrder::CXTPReportColumnOrder(CXTPReportColumns* pColumns)
    : m_pColumns(pColumns) {}

CXTPReportColumn* CXTPReportColumnOrder::GetAt(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_arrColumns[nIndex] : nullptr;
}

int CXTPReportColumnOrder::IndexOf(const CXTPReportColumn* pColumn) const {
  for (int i = 0; i < GetCount(); i++)
    if (m_arrColumns[i] == pColumn) return i;
  return -1;
}

int CXTPReportColumnOrder::Add(CXTPReportColumn* pColumn) {
  return static_cast<int>(m_arrColumns.Add(pColumn));
}

// nIndex counts positions before the move. In A, B, C, inserting A at 3 becomes 2 once A is taken
// out, giving B, C, A; inserting A at 1 leaves the list as it is. An index past the end appends.
int CXTPReportColumnOrder::InsertAt(int nIndex, CXTPReportColumn* pColumn) {
  if (nIndex < 0) return -1;
  if (nIndex > GetCount()) nIndex = GetCount();
  const int nOld = IndexOf(pColumn);
  if (nOld != -1) {
    if (nOld == nIndex) return nIndex;
    // The column leaves its place before it is inserted.
    if (nOld < nIndex) {
      nIndex--;
      if (nIndex == nOld) return nIndex;
    }
    m_arrColumns.RemoveAt(nOld);
  }
  m_arrColumns.InsertAt(nIndex, pColumn);
  return nIndex;
}

void CXTPReportColumnOrder::Remove(CXTPReportColumn* pColumn) {
  const int nIndex = IndexOf(pColumn);
  if (nIndex != -1) m_arrColumns.RemoveAt(nIndex);
}

void CXTPReportColumnOrder::DoPropExchange(CXTPPropExchange* pPX) {
  const int nZero = 0;
  if (pPX->IsStoring()) {
    int nCount = GetCount();
    pPX->ExchangeProp(L"Count", VT_I4, &nCount, &nZero);
    for (int i = 0; i < nCount; i++) {
      CXTPReportColumn* pColumn = m_arrColumns[i];
      if (pColumn == nullptr) continue;
      CString strKey;
      strKey.Format(L"Column%i", i);
      int nItemIndex = pColumn->GetItemIndex();
      pPX->ExchangeProp(strKey, VT_I4, &nItemIndex, &nZero);
      if (pPX->GetSchema() <= 23) continue;  // as loading reads it
      strKey.Format(L"InternalName%i", i);
      CString strName = pColumn->GetInternalName();
      pPX->ExchangeProp(strKey, VT_LPSTR, &strName, L"");
    }
    return;
  }
  Clear();
  int nCount = 0;
  pPX->ExchangeProp(L"Count", VT_I4, &nCount, &nZero);
  // Checked before the loop, so a damaged count cannot drive it. The list is already cleared at
  // this point and stays empty after the throw.
  if (nCount < 0 || static_cast<unsigned>(nCount) > XTP_REPORT_MAX_LOADED_COLUMNS)
    AfxThrowArchiveException(CArchiveException::genericException);
  for (int i = 0; i < nCount; i++) {
    CString strKey;
    strKey.Format(L"Column%i", i);
    int nItemIndex = 0;
    pPX->ExchangeProp(strKey, VT_I4, &nItemIndex, &nZero);
    CString strName;
    if (pPX->GetSchema() > 23) {
      strKey.Format(L"InternalName%i", i);
      pPX->ExchangeProp(strKey, VT_LPSTR, &strName, L"");
    }
    // The values are read before this test, so the reading position advances even when there is no
    // collection to search.
    if (m_pColumns == nullptr) continue;
    CXTPReportColumn* pColumn = strName.IsEmpty() ? nullptr : m_pColumns->Find(strName);
    // The item index serves when the name is empty or unknown. A column found by neither is
    // dropped, so the list can end up shorter than the stored count.
    if (pColumn == nullptr) pColumn = m_pColumns->Find(nItemIndex);
    if (pColumn) Add(pColumn);
  }
}
