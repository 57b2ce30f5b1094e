/*
 * Holds the report's columns in display order, with one reference for each, and finds them by
 * position, item index, name or x coordinate. Columns point back to this collection, which passes
 * their change notices on to the control's header. The groups and sort orders hold plain pointers
 * to the same columns, so Clear empties them too. Loading a state creates no columns: it updates
 * and reorders those already added, then rebuilds both orders.
 */
#include "xtp/report/XTPReportColumns.h"

#include <algorithm>

#include "mfc/core/Exceptions.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportLimits.h"

CXTPReportColumns::CXTPReportColumns(CXTPReportControl* pControl)
    : m_pGroupsOrder(new CXTPReportColumnOrder(this)),
      m_pSortOrder(new CXTPReportColumnOrder(this)),
      m_pControl(pControl) {}

CXTPReportColumns::~CXTPReportColumns() {
  // Has to come before the deletes, because Clear empties both orders.
  Clear();
  delete m_pGroupsOrder;
  delete m_pSortOrder;
}

// The collection takes over the caller's reference: nothing is added here, yet Clear releases one.
// The back pointer is set before the notice goes out, so a handler can already ask the column for
// its index or control.
void CXTPReportColumns::Add(CXTPReportColumn* pColumn) {
  pColumn->m_pColumns = this;
  m_arrColumns.Add(pColumn);
  OnColumnsChanged(xtpReportColumnAdded | xtpReportColumnsChanged, pColumn);
}

void CXTPReportColumns::Clear() {
  for (int i = GetCount() - 1; i >= 0; i--) {
    if (m_arrColumns[i]) m_arrColumns[i]->InternalRelease();
  }
  m_arrColumns.RemoveAll();
  m_pGroupsOrder->Clear();
  m_pSortOrder->Clear();
  m_pTreeColumn = nullptr;
  OnColumnsCleared();
}

CXTPReportColumn* CXTPReportColumns::GetAt(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_arrColumns[nIndex] : nullptr;
}

int CXTPReportColumns::IndexOf(const CXTPReportColumn* pColumn) const {
  for (int i = GetCount() - 1; i >= 0; i--)
    if (m_arrColumns[i] == pColumn) return i;
  return -1;
}

// With duplicate item indexes the first column in display order wins.
CXTPReportColumn* CXTPReportColumns::Find(int nItemIndex) const {
  for (int i = 0; i < GetCount(); i++) {
    CXTPReportColumn* pColumn = m_arrColumns[i];
    if (pColumn && pColumn->GetItemIndex() == nItemIndex) return pColumn;
  }
  return nullptr;
}

// An empty name would match the first column that has none, which is why both loading routines
// test for an empty name before calling this.
CXTPReportColumn* CXTPReportColumns::Find(const CString& strInternalName) const {
  for (int i = 0; i < GetCount(); i++) {
    CXTPReportColumn* pColumn = m_arrColumns[i];
    if (pColumn && pColumn->m_strInternalName == strInternalName) return pColumn;
  }
  return nullptr;
}

int CXTPReportColumns::GetVisibleColumnsCount() const {
  int nCount = 0;
  for (int i = 0; i < GetCount(); i++)
    if (m_arrColumns[i] && m_arrColumns[i]->IsVisible()) nCount++;
  return nCount;
}

CXTPReportColumn* CXTPReportColumns::GetVisibleAt(int nIndex) const {
  if (nIndex < 0) return nullptr;
  for (int i = 0; i < GetCount(); i++) {
    CXTPReportColumn* pColumn = m_arrColumns[i];
    // The countdown runs only for visible columns, since && stops earlier for the others. For
    // index 1 in hidden, A, B, it passes A while dropping to 0 and returns B.
    if (pColumn && pColumn->IsVisible() && nIndex-- == 0) return pColumn;
  }
  return nullptr;
}

CXTPReportColumn* CXTPReportColumns::GetFirstVisibleColumn() const { return GetVisibleAt(0); }

CXTPReportColumn* CXTPReportColumns::GetLastVisibleColumn() const {
  for (int i = GetCount() - 1; i >= 0; i--)
    if (m_arrColumns[i] && m_arrColumns[i]->IsVisible()) return m_arrColumns[i];
  return nullptr;
}

void CXTPReportColumns::GetVisibleColumns(CXTPReportColumns* pResult) const {
  for (int i = 0; i < GetCount(); i++) {
    CXTPReportColumn* pColumn = m_arrColumns[i];
    if (pColumn == nullptr || !pColumn->IsVisible()) continue;
    // The result releases its columns when it is cleared or destroyed, so each needs a reference
    // of its own. Going past Add keeps the column's back pointer on its real collection and sends
    // no notice.
    pColumn->InternalAddRef();
    pResult->m_arrColumns.Add(pColumn);
  }
}

// x is measured from the left edge of the first visible column, and the result is an index into
// the whole collection, hidden columns included. With widths 50 and 70, x = 50 gives the second
// column, x = 120 still gives it, and 121 gives -1.
int CXTPReportColumns::HitTest(int x) const {
  int nStart = 0;
  int nHit = -1;
  for (int i = 0; i < GetCount(); i++) {
    const CXTPReportColumn* pColumn = m_arrColumns[i];
    if (pColumn == nullptr || !pColumn->IsVisible()) continue;
    const int nEnd = nStart + pColumn->GetWidth();
    // On a shared border the right-hand column wins: keep looking.
    if (x >= nStart && x <= nEnd) nHit = i;
    else if (x < nStart) break;
    nStart = nEnd;
  }
  return nHit;
}

// Adds up the first nCount visible columns that are not frozen; a frozen one is passed over
// without using up the count.
int CXTPReportColumns::GetVisibleColumnsWidth(int nCount) const {
  int nWidth = 0;
  for (int i = 0; i < GetCount() && nCount > 0; i++) {
    const CXTPReportColumn* pColumn = m_arrColumns[i];
    if (pColumn == nullptr || !pColumn->IsVisible() || pColumn->m_bFrozen) continue;
    nWidth += pColumn->GetWidth();
    nCount--;
  }
  return nWidth;
}

// nNewIndex counts positions before the move, so in A, B, C a move from 0 to 3 gives B, C, A and
// returns 2. No reference changes hands and no notice is sent.
int CXTPReportColumns::ChangeColumnOrder(int nNewIndex, int nOldIndex) {
  if (nNewIndex < 0 || nOldIndex < 0) return -1;
  if (nOldIndex >= GetCount() || m_arrColumns[nOldIndex] == nullptr || nNewIndex == nOldIndex)
    return nNewIndex;
  CXTPReportColumn* pColumn = m_arrColumns[nOldIndex];
  // The column leaves its place before it is inserted.
  if (nNewIndex > nOldIndex) nNewIndex--;
  m_arrColumns.RemoveAt(nOldIndex);
  if (nNewIndex > GetCount()) nNewIndex = GetCount();
  m_arrColumns.InsertAt(nNewIndex, pColumn);
  return nNewIndex;
}

void CXTPReportColumns::OnColumnsChanged(DWORD dwReason, CXTPReportColumn* pColumn) {
  CXTPReportHeader* pHeader = m_pControl ? m_pControl->GetReportHeader() : nullptr;
  if (pHeader) pHeader->OnColumnsChanged(static_cast<int>(dwReason), pColumn);
}

void CXTPReportColumns::OnColumnsCleared() {
  // The test keeps a temporary collection, such as one filled by GetVisibleColumns, from clearing
  // the control's focus when it is destroyed.
  if (m_pControl && m_pControl->GetColumns() == this) m_pControl->SetFocusedColumn(nullptr);
}

CXTPMarkupContext* CXTPReportColumns::GetMarkupContext() const {
  return m_pControl ? m_pControl->GetMarkupContext() : nullptr;
}

int CXTPReportColumns::GetFirstColumnIndent() const {
  CXTPReportHeader* pHeader = m_pControl ? m_pControl->GetReportHeader() : nullptr;
  CXTPReportPaintManager* pPaint = m_pControl ? m_pControl->GetPaintManager() : nullptr;
  if (pHeader == nullptr || pPaint == nullptr) return 0;
  // Level 1 needs no indent; level 3 with a tree indent of 18 gives 36. At level 0 the product
  // would be negative, hence the floor of 0.
  return std::max(0, pPaint->m_nTreeIndent * (pHeader->GetIndentLevel() - 1));
}

void CXTPReportColumns::DoPropExchange(CXTPPropExchange* pPX) {
  {
    CXTPPropExchangeEnumeratorPtr pEnumerator(pPX->GetEnumerator(L"Column"));
    if (pEnumerator == nullptr) return;
    const int nMinusOne = -1;
    if (pPX->IsStoring()) {
      const int nCount = GetCount();
      POSITION pos = pEnumerator->GetPosition(static_cast<DWORD>(nCount));
      for (int i = 0; i < nCount && pos; i++) {
        CXTPPropExchangeSection secColumn(pEnumerator->GetNext(pos));
        CXTPReportColumn* pColumn = m_arrColumns[i];
        if (!secColumn || pColumn == nullptr) continue;
        int nItemIndex = pColumn->GetItemIndex();
        secColumn->ExchangeProp(L"ItemIndex", VT_I4, &nItemIndex, &nMinusOne);
        // Symmetric with loading, so a stream of any schema reads back.
        CString strName = pColumn->GetInternalName();
        if (pPX->GetSchema() > 23)
          secColumn->ExchangeProp(L"InternalName", VT_LPSTR, &strName, L"");
        pColumn->DoPropExchange(secColumn);
      }
    } else {
      POSITION pos = pEnumerator->GetPosition(0);
      // Tested before any column is touched, so a state with too many entries throws and leaves
      // the columns as they were.
      if (pEnumerator->ItemCount() > XTP_REPORT_MAX_LOADED_COLUMNS)
        AfxThrowArchiveException(CArchiveException::genericException);
      const int nSchema = pPX->GetSchema();
      // Takes the values of stored columns that no longer exist here. Reading them anyway moves a
      // sequential stream on to the next column, and the scratch column belongs to no collection.
      CXTPReportColumn scratch(0, L"", 0, TRUE, -1, TRUE, TRUE);
      int p = 0;
      while (pos) {
        CXTPPropExchangeSection secColumn(pEnumerator->GetNext(pos));
        if (!secColumn) break;
        int nItemIndex = -1;
        secColumn->ExchangeProp(L"ItemIndex", VT_I4, &nItemIndex, &nMinusOne);
        CString strName;
        if (nSchema > 23) secColumn->ExchangeProp(L"InternalName", VT_LPSTR, &strName, L"");
        CXTPReportColumn* pColumn = nullptr;
        if (strName.IsEmpty()) {
          pColumn = Find(nItemIndex);
          // A nameless entry has only its item index to go by, so a miss ends the load with an
          // exception, whereas an unknown name is merely skipped. Entries handled earlier stay
          // applied.
          if (pColumn == nullptr) AfxThrowArchiveException(CArchiveException::badIndex);
        } else {
          pColumn = Find(strName);
          // States of these schemas stored the caption as the name.
          for (int i = 0; pColumn == nullptr && nSchema < 38 && i < GetCount(); i++)
            if (m_arrColumns[i] && m_arrColumns[i]->m_strCaption == strName)
              pColumn = m_arrColumns[i];
        }
        if (pColumn == nullptr) {
          scratch.DoPropExchange(secColumn);
          continue;
        }
        pColumn->DoPropExchange(secColumn);
        // p counts the matched entries, so each found column lands behind the ones before it. With
        // A, B, C here and C, A stored, the result is C, A, B: columns the state does not mention
        // end up last.
        ChangeColumnOrder(p, IndexOf(pColumn));
        p++;
      }
    }
  }
  CXTPPropExchangeSection secGroups(pPX->GetSection(L"GroupsOrder"));
  // When the section is absent the present order is kept; when it is there, loading replaces the
  // order completely.
  if (secGroups) m_pGroupsOrder->DoPropExchange(secGroups);
  CXTPPropExchangeSection secSort(pPX->GetSection(L"SortOrder"));
  if (secSort) m_pSortOrder->DoPropExchange(secSort);
}
