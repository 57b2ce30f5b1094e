/*
 * Keeps each section of a report as two row collections: the tree holds the rows with their
 * children or groups, and the shown list holds the rows on display in order. Populate builds the
 * tree from the records, sorts and groups it, then feeds the shown list through InsertRow, which
 * opens expanded rows through ExpandRow. Later edits change the tree first and the shown list
 * second, moving the selection and the focus along. Row indexes are not rewritten at each change:
 * RenumberFrom marks where they became stale and FlushIndexes writes them. The sections object at
 * the end owns header, body and footer and passes calls on to them.
 */
#include "xtp/report/XTPReportSection.h"

#include <algorithm>
#include <cwchar>
#include <typeinfo>
#include <vector>

#include "core/helpers/Prefetch.h"
#include "xtp/report/XTPReportBorder.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportGroupRow.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSelectedRows.h"

namespace {

using CXTPReportRecordsHeap = CXTPHeapObjectT<CXTPReportRecords, CXTPReportAllocatorDefault>;
using CXTPReportRowsHeap = CXTPHeapObjectT<CXTPReportRows, CXTPReportAllocatorDefault>;

// Null when the control or its columns are missing; callers then count zero group columns.
CXTPReportColumnOrder* SectionGroupsOrder(CXTPReportControl* pControl) {
  return pControl && pControl->GetColumns() ? pControl->GetColumns()->GetGroupsOrder() : nullptr;
}

// A record without an item in this column gives an empty caption, so neighbouring records of that
// kind share one group.
CString GroupCaptionOf(CXTPReportRecord* pRecord, CXTPReportColumn* pColumn) {
  CXTPReportRecordItem* pItem =
      pRecord && pColumn ? pRecord->GetItem(pColumn->GetItemIndex()) : nullptr;
  return pItem ? pItem->GetGroupCaption(pColumn) : CString();
}

// The collection's string comparison finds the captions equal. Equal
// texts are equal in either case rule of the base collection, so only a
// difference asks it.
bool SameGroupCaption(CXTPReportRecords* pRecords, const CString& str1, const CString& str2) {
  // The shortcut needs the exact type: the heap variant is the one the section itself creates,
  // while another derived class may bring its own CompareStrings, which could tell equal texts
  // apart and so has to be asked.
  const std::type_info& type = typeid(*pRecords);
  const bool bBase = type == typeid(CXTPReportRecords) || type == typeid(CXTPReportRecordsHeap);
  if (bBase && str1 == str2) return true;
  return pRecords->CompareStrings(str1, str2) == 0;
}

// The group captions of rows sorted by their groups' texts: the sort
// kept, for each row in its order, the texts of the group columns, and
// each record's group caption there is the column's prefix followed by
// that text (Known). Same tells, as SameGroupCaption would of the
// record's group caption, whether a caption is the row's, without the
// record, its item or a caption made for it.
class SortedGroupTexts {
 public:
  // Stays unknown unless every check passes, and Populate then compares captions made from the
  // records. The count of texts must match the rows exactly, since Same finds a text by row
  // number. Holds a reference to the memory, so no other sort may use it while this object lives.
  SortedGroupTexts(const CXTPReportSortMemory& memory, int nRows, CXTPReportColumnOrder* pGroups)
      : m_memory(memory) {
    const int nLevels = pGroups ? pGroups->GetCount() : 0;
    if (nRows < 2 || nLevels == 0 || memory.nGroupTexts < static_cast<size_t>(nLevels) ||
        memory.groupTexts.size() != memory.nGroupTexts * static_cast<size_t>(nRows))
      return;
    for (int nLevel = 0; nLevel < nLevels; nLevel++) {
      CXTPReportColumn* pColumn = pGroups->GetAt(nLevel);
      // The sort's key columns are the group columns only while each of
      // them sorts when grouped.
      if (pColumn == nullptr || !pColumn->m_bAutoSortWhenGrouped) return;
      // The prefix has to equal what the item puts before its text: a column captioned City gives
      // "City: ", and a column with a markup element gives none.
      CString strPrefix;
      if (pColumn->GetMarkupUIElement() == nullptr) strPrefix = pColumn->GetCaption() + L": ";
      // Same compares up to the first null character, so a prefix with a null inside would end the
      // comparison early; such a column leaves the texts unknown.
      if (static_cast<int>(std::wcslen(strPrefix)) != strPrefix.GetLength()) return;
      m_prefixes.push_back(strPrefix);
    }
    m_bKnown = true;
  }
  bool IsKnown() const { return m_bKnown; }
  bool Same(const CString& strCaption, int nRow, int nLevel) const {
    const CString& strPrefix = m_prefixes[static_cast<size_t>(nLevel)];
    const int nPrefix = strPrefix.GetLength();
    // Texts lie row by row: with two text columns kept, row 3 at level 1 reads entry 3 * 2 + 1 =
    // 7. The kept number of columns is the stride, even when fewer levels are asked for.
    const wchar_t* pszText = m_memory.groupTexts[static_cast<size_t>(nRow) * m_memory.nGroupTexts +
                                                 static_cast<size_t>(nLevel)];
    const wchar_t* pszCaption = strCaption;
    // The prefix is compared first for a reason: a caption shorter than the prefix already differs
    // at its terminator, so the second comparison never starts behind the end of the caption. With
    // "City: Paris" the prefix covers 6 characters and "Paris" is compared from there.
    if (m_memory.bCaseSensitive)
      return std::wcsncmp(pszCaption, strPrefix, static_cast<size_t>(nPrefix)) == 0 &&
             std::wcscmp(pszCaption + nPrefix, pszText) == 0;
    return ::_wcsnicmp(pszCaption, strPrefix, static_cast<size_t>(nPrefix)) == 0 &&
           ::_wcsicmp(pszCaption + nPrefix, pszText) == 0;
  }

 private:
  const CXTPReportSortMemory& m_memory;
  std::vector<CString> m_prefixes;
  bool m_bKnown = false;
};

// Rows of a sorted list lie at random in memory: asking for the rows (and
// their records) a few places ahead lets the walks over the list overlap
// their cache misses instead of waiting for each.
constexpr int kPrefetchAhead = 8;

// Works in two stages, because reading a row's record pointer needs the row itself in the cache.
// At index 10 it asks for row 26 and for the record of row 18, and row 18 was asked for at index
// 2. The bounds come from the stored array, so an empty one asks for nothing.
void PrefetchRows(const CXTPReportRows* pRows, int nIndex, bool bRecord) {
  const int nCount = static_cast<int>(pRows->m_arrRows.GetSize());
  CXTPReportRow* const* pData = pRows->m_arrRows.GetData();
  if (nIndex + 2 * kPrefetchAhead < nCount) zel::Prefetch(pData[nIndex + 2 * kPrefetchAhead]);
  if (bRecord && nIndex + kPrefetchAhead < nCount && pData[nIndex + kPrefetchAhead])
    zel::Prefetch(pData[nIndex + kPrefetchAhead]->m_pRecord);
}

// Renumbering a sorted list writes to rows that lie at random in memory:
// asking for the rows ahead lets those misses overlap.
constexpr int kRenumberAhead = 16;

// Each row from nFrom on gets its position as child index.
void RenumberChildIndexesFrom(CXTPReportRows* pRows, int nFrom) {
  // A negative start renumbers the whole collection. Rows before nFrom must already be right, as
  // they are not looked at.
  CXTPReportRow* const* pData = pRows->m_arrRows.GetData();
  const int nCount = static_cast<int>(pRows->m_arrRows.GetSize());
  for (int i = std::max(nFrom, 0); i < nCount; i++) {
    if (i + kRenumberAhead < nCount) zel::Prefetch(&pData[i + kRenumberAhead]->m_nChildIndex);
    if (pData[i]) pData[i]->m_nChildIndex = i;
  }
}

// The header learns how many columns group the rows.
void StoreGroupCount(CXTPReportControl* pControl) {
  CXTPReportColumnOrder* pGroups = SectionGroupsOrder(pControl);
  if (pControl->GetReportHeader() && pGroups) pControl->GetReportHeader()->SetGroupCount(pGroups->GetCount());
}

// Looks at the ancestors alone, not at pRow's own state; a top-level row has none and gives TRUE.
BOOL AncestorsExpanded(const CXTPReportRow* pRow) {
  for (const CXTPReportRow* p = pRow->GetParentRow(); p; p = p->GetParentRow())
    if (!p->IsExpanded()) return FALSE;
  return TRUE;
}

// The index of the row behind pRow and everything shown below it: the
// next sibling of pRow or of its nearest ancestor that has one.
int DisplayIndexBehind(const CXTPReportRow* pRow, int nDefault) {
  // With A at 0, its children a1 and a2 at 1 and 2, and B at 3, the index behind a2 is 3: a2 has
  // no next sibling, so the walk goes up to A, whose next sibling is B. When no ancestor has one,
  // nDefault is returned, for which InsertRecord passes the end of the list.
  for (const CXTPReportRow* p = pRow; p; p = p->GetParentRow())
    if (CXTPReportRow* pNext = p->GetNextSiblingRow()) return pNext->GetIndex();
  return nDefault;
}

// The shown descendants of pRow in display order, with their levels set.
void CollectShownRows(CXTPReportRow* pRow, std::vector<CXTPReportRow*>& rows) {
  // Asking with FALSE takes the child collection only if there is one. The result leaves out pRow
  // itself, and a collapsed child is listed without its descendants.
  CXTPReportRows* pChilds = pRow->GetChilds(FALSE);
  if (pChilds == nullptr) return;
  for (int i = 0; i < pChilds->GetCount(); i++) {
    CXTPReportRow* pChild = pChilds->GetAt(i);
    if (pChild == nullptr) continue;
    pChild->m_nRowLevel = pRow->GetTreeDepth() + 1;
    // The group level grows only below a group row: children of a group at level 1 get 2, while
    // child records of a record row keep their parent's group level.
    pChild->m_nGroupLevel = pRow->GetGroupLevel() + (pRow->IsGroupRow() ? 1 : 0);
    rows.push_back(pChild);
    if (pChild->IsExpanded() && pChild->HasChildren()) CollectShownRows(pChild, rows);
  }
}

}  // namespace

// --- Construction

CXTPReportSection::CXTPReportSection(CXTPReportControl* pControl, int nSectionType)
    : m_pControl(pControl), m_clrDivider(15), m_nSectionType(nSectionType) {
  m_pBorder = new CXTPReportBorder();
  CXTPReportRecords* pRecords = new CXTPReportRecordsHeap();
  pRecords->SetControl(pControl);
  m_pRecords = pRecords;
  m_pRows = new CXTPReportRowsHeap();
  m_pTree = new CXTPReportRowsHeap();
}

// The collections are released, not deleted, so another holder can keep them alive. The records
// therefore lose their markup context first, or they could keep a pointer to it after the section
// has gone.
CXTPReportSection::~CXTPReportSection() {
  if (m_pRecords) m_pRecords->SetMarkupContext(nullptr);
  delete m_pBorder;
  if (m_pRecords) m_pRecords->InternalRelease();
  if (m_pRows) m_pRows->InternalRelease();
  if (m_pTree) m_pTree->InternalRelease();
  m_arrSortedIndexes.RemoveAll();
}

int CXTPReportSection::GetIndex() const {
  CXTPReportSections* pSections = m_pControl ? m_pControl->GetSections() : nullptr;
  if (pSections == nullptr) return -1;
  for (int i = pSections->GetSize() - 1; i >= 0; i--)
    if (pSections->GetAt(i) == this) return i;
  return -1;
}

void CXTPReportSection::SetMarkupContext(CXTPMarkupContext* pContext) {
  m_pMarkupContext = pContext;
  if (m_pRecords) m_pRecords->SetMarkupContext(pContext);
}

BOOL CXTPReportSection::IsVirtualMode() const { return m_pRecords && m_pRecords->IsVirtualMode(); }

CXTPReportRecord* CXTPReportSection::GetFocusedRecord() const {
  CXTPReportRow* pRow = m_pRows->GetFocusedRow();
  return pRow ? pRow->GetRecord() : nullptr;
}

// --- Building the rows

void CXTPReportSection::BuildTree(CXTPReportRows* pTree, CXTPReportRow* pParentRow,
                                  CXTPReportRecords* pRecords) {
  // Makes one row per record to show and calls itself for child records, each child collection
  // filling its parent row's own children. The order is that of the records; sorting the top level
  // is left to the caller.
  if (pTree == nullptr || pRecords == nullptr || m_pControl == nullptr) return;
  const int nCount = pRecords->GetCount();
  pTree->ReserveSize(nCount);
  const BOOL bFilter = m_bAllowFilter;
  const CString strFilter = bFilter ? m_pControl->GetFilterText() : CString();
  const BOOL bPreview = bFilter && m_pControl->IsPreviewMode();
  for (int i = 0; i < nCount; i++) {
    CXTPReportRecord* pRecord = pRecords->GetAt(i);
    if (pRecord == nullptr) continue;
    if (pRecords->IsVirtualMode()) pRecord->m_nIndex = i;
    const BOOL bFiltered = bFilter && m_pControl->IsRecordFiltered(pRecord, strFilter, bPreview);
    // A locked record gets a row even when it is hidden or filtered out. Skipping a record here
    // also skips its whole branch, as the children are built further down.
    if (!pRecord->IsLocked() && !(pRecord->IsVisible() && !bFiltered)) continue;
    CXTPReportRow* pRow = m_pControl->CreateRow();
    pRow->InitRow(m_pControl, this, pRecord);
    pRow->m_pParentRow = pParentRow;
    // The tree takes over the reference that came with the new row, so none is released here.
    pTree->Add(pRow);
    if (pRecord->HasChildren()) {
      CXTPReportRecords* pChildren = pRecord->GetChilds();
      // Child records lead back to their parent through this link, which UpdateRecord asks for
      // when it puts a record back in place.
      pChildren->m_pOwnerRecord = pRecord;
      CXTPReportRows* pChildRows = pRow->GetChilds(TRUE);
      BuildTree(pChildRows, pRow, pChildren);
      if (m_pControl->m_bSortRecordChilds) {
        // Sorting moves the rows, so their child indexes are stale until the refresh. This sort
        // also rewrites m_arrSortedIndexes, and Populate sorts the top level only after the tree
        // is built.
        SortRows(pChildRows);
        pChildRows->RefreshChildIndices(FALSE);
      }
    }
  }
}

// The faster way to a sorted flat tree: it sorts the records and then makes the rows in the final
// order. FALSE means that the tree was not touched and the caller has to build it with BuildTree.
// That happens with a custom row comparison, without sort or group columns, or as soon as one
// record has children. *pbSortedTexts is written only when TRUE is returned.
BOOL CXTPReportSection::BuildSortedTree(bool* pbSortedTexts) {
  CXTPReportColumns* pColumns = m_pControl->GetColumns();
  if (m_pRecords == nullptr || m_pControl->m_pRowsCompareFunc ||
      (pColumns->GetSortOrder()->GetCount() == 0 && pColumns->GetGroupsOrder()->GetCount() == 0))
    return FALSE;
  const int nCount = m_pRecords->GetCount();
  for (int i = 0; i < nCount; i++) {
    CXTPReportRecord* pRecord = m_pRecords->GetAt(i);
    if (pRecord && pRecord->HasChildren()) return FALSE;
  }
  const BOOL bFilter = m_bAllowFilter;
  const CString strFilter = bFilter ? m_pControl->GetFilterText() : CString();
  const BOOL bPreview = bFilter && m_pControl->IsPreviewMode();
  std::vector<CXTPReportRecord*> shown;
  shown.reserve(static_cast<size_t>(nCount));
  for (int i = 0; i < nCount; i++) {
    CXTPReportRecord* pRecord = m_pRecords->GetAt(i);
    if (pRecord == nullptr) continue;
    const BOOL bFiltered = bFilter && m_pControl->IsRecordFiltered(pRecord, strFilter, bPreview);
    // The same rule as in BuildTree; both ways have to show the same records, so a change to one
    // belongs in the other.
    if (pRecord->IsLocked() || (pRecord->IsVisible() && !bFiltered)) shown.push_back(pRecord);
  }
  m_pTree->ReserveSize(nCount);
  const INT_PTR nShown = static_cast<INT_PTR>(shown.size());
  // On FALSE the records are still in collection order. The rows are then made in that order and
  // sorted afterwards by SortRows, which fills m_arrSortedIndexes too.
  const BOOL bSorted = CXTPReportRows::SortRecordsAsRows(m_pControl, shown.data(), nShown, &m_sortMemory);
  if (bSorted && nShown > 0) {
    m_arrSortedIndexes.RemoveAll();
    // Size zero with a growth step of nShown: the first Add takes storage for all the indexes at
    // once.
    m_arrSortedIndexes.SetSize(0, nShown);
  }
  for (INT_PTR i = 0; i < nShown; i++) {
    // The records come in the rows' order now, at random in memory.
    if (i + kPrefetchAhead < nShown) zel::Prefetch(shown[static_cast<size_t>(i + kPrefetchAhead)]);
    CXTPReportRecord* pRecord = shown[static_cast<size_t>(i)];
    CXTPReportRow* pRow = m_pControl->CreateRow();
    pRow->InitRow(m_pControl, this, pRecord);
    pRow->m_pParentRow = nullptr;
    m_pTree->Add(pRow);
    if (bSorted) m_arrSortedIndexes.Add(static_cast<UINT>(pRecord->GetIndex()));
  }
  if (!bSorted) SortRows(m_pTree);
  *pbSortedTexts = bSorted && nShown >= 2;
  return TRUE;
}

// Without sort and group columns the rows keep their order, even when a custom comparison is set.
// Each call that sorts replaces m_arrSortedIndexes, so the list describes the collection sorted
// last; rows without a record, such as group rows, add nothing to it.
void CXTPReportSection::SortRows(CXTPReportRows* pRows) {
  if (pRows == nullptr || pRows->GetCount() == 0 || m_pControl == nullptr) return;
  CXTPReportColumns* pColumns = m_pControl->GetColumns();
  if (pColumns->GetSortOrder()->GetCount() == 0 && pColumns->GetGroupsOrder()->GetCount() == 0)
    return;
  if (m_pControl->m_pRowsCompareFunc)
    pRows->SortBy(m_pControl->m_pRowsCompareFunc);
  else
    pRows->Sort();
  m_arrSortedIndexes.RemoveAll();
  m_arrSortedIndexes.SetSize(0, pRows->GetCount());
  for (int i = 0; i < pRows->GetCount(); i++) {
    PrefetchRows(pRows, i, true);
    CXTPReportRow* pRow = pRows->GetAt(i);
    if (pRow && pRow->GetRecord()) m_arrSortedIndexes.Add(static_cast<UINT>(pRow->GetRecord()->GetIndex()));
  }
}

// Sorts one level, then the levels below. A group row has no record and its children are always
// sorted; children made from child records are left in their order, with everything below them,
// unless m_bSortRecordChilds is set.
void CXTPReportSection::SortTree(CXTPReportRows* pTree) {
  if (pTree == nullptr) return;
  SortRows(pTree);
  for (int i = 0; i < pTree->GetCount(); i++) {
    CXTPReportRow* pRow = pTree->GetAt(i);
    if (pRow == nullptr || !pRow->HasChildren()) continue;
    CXTPReportRecord* pRecord = pRow->GetRecord();
    if (pRecord == nullptr || !pRecord->HasChildren() || m_pControl->m_bSortRecordChilds)
      SortTree(pRow->GetChilds(FALSE));
  }
  pTree->RefreshChildIndices(FALSE);
}

// The focus is found again by the record's address, since row numbers do not survive a rebuild or
// a sort. The row must already have its new index. When several rows show the record, the last one
// passed in keeps the focus.
void CXTPReportSection::SelectRowIfFocused(CXTPReportRow* pRow, CXTPReportRecord* pFocused,
                                           BOOL bSelect) {
  if (pFocused == nullptr || pRow->GetRecord() != pFocused) return;
  m_pRows->SetFocusedRowIndex(pRow->GetIndex());
  if (m_bAllowSelection && bSelect && m_pControl->GetSelectedRows())
    m_pControl->GetSelectedRows()->Select(pRow);
}

// Throws away both row collections and makes them anew from the records, keeping the focus on its
// record. With bUpdate set, the BeginUpdate here is matched by the EndUpdate at the end, so an
// early return in between would leave the control in its update state.
void CXTPReportSection::Populate(BOOL bUpdate) {
  if (m_pControl == nullptr) return;
  if (bUpdate) {
    m_pControl->EditItem(nullptr);
    m_pControl->BeginUpdate();
  }
  CXTPReportRecord* pFocused = GetFocusedRecord();
  // The focused record must outlive the rows that hold it.
  if (pFocused) pFocused->InternalAddRef();
  CXTPReportRows::ClearTogether(m_pRows, m_pTree);
  // The shown list is empty now, and INT_MAX stands for no stale index; a mark left from the old
  // rows would mean nothing for the new ones.
  m_nStaleIndexFrom = INT_MAX;

  if (IsVirtualMode()) {
    // One row stands for all positions. The shown list takes over its reference, and the tree
    // stays empty.
    CXTPReportRow* pRow = m_pControl->CreateRow();
    pRow->InitRow(m_pControl, this, m_pRecords->m_pVirtualRecord);
    pRow->SetVisible(TRUE);
    m_pRows->SetVirtualMode(pRow, m_pRecords->GetCount());
  } else {
    bool bSortedTexts = false;
    if (!BuildSortedTree(&bSortedTexts)) {
      BuildTree(m_pTree, nullptr, m_pRecords);
      SortRows(m_pTree);
    }

    int nGroupRows = 0;
    CXTPReportColumnOrder* pGroups = SectionGroupsOrder(m_pControl);
    const int nGroupColumns = pGroups ? pGroups->GetCount() : 0;
    if (m_bAllowGroup && nGroupColumns > 0) {
      CXTPReportRows* pGroupTree = new CXTPReportRowsHeap();
      // A starting size only: 10000 records with one group column give 5000, while 600 records
      // with two give 200 and so use 300.
      pGroupTree->ReserveSize(std::max(300, m_pRecords->GetCount() / (nGroupColumns + 1)));
      CXTPReportRow* pCurrent = nullptr;
      // The sort memory outlives a populate and may hold texts of an earlier sort. Passing -1 rows
      // makes the object refuse them when this populate did not sort by records. When it did, tree
      // row i belongs to the texts of row i, because the rows were made in the sorted order.
      const SortedGroupTexts sorted(m_sortMemory, bSortedTexts ? m_pTree->GetCount() : -1, pGroups);
      for (int i = 0; i < m_pTree->GetCount(); i++) {
        CXTPReportRow* pRow = m_pTree->GetAt(i);
        CXTPReportRecord* pRecord = pRow->GetRecord();
        CXTPReportRow* pLastGroup = nullptr;
        // Walks down the last branch built so far and compares only with that, so equal captions
        // share a group only when sorting has put their rows together. With columns Country and
        // City, France/Lyon makes two groups. For France/Paris, level 0 matches and pCurrent moves
        // to the last child, Lyon; level 1 differs, so a Paris group is added below France.
        for (int nLevel = 0; nLevel < nGroupColumns; nLevel++) {
          CXTPReportGroupRow* pCurrentGroup =
              pCurrent && pCurrent->IsGroupRow() ? static_cast<CXTPReportGroupRow*>(pCurrent) : nullptr;
          // A row of the group before needs no caption of its own.
          CString strCaption;
          bool bSame;
          if (sorted.IsKnown()) {
            bSame = pCurrentGroup && sorted.Same(pCurrentGroup->GetCaption(), i, nLevel);
          } else {
            strCaption = GroupCaptionOf(pRecord, pGroups->GetAt(nLevel));
            bSame = pCurrentGroup && SameGroupCaption(m_pRecords, pCurrentGroup->GetCaption(), strCaption);
          }
          if (bSame) {
            pLastGroup = pCurrent;
            if (pCurrent->HasChildren()) {
              CXTPReportRows* pChilds = pCurrent->GetChilds(FALSE);
              pCurrent = pChilds->GetAt(pChilds->GetCount() - 1);
            }
            continue;
          }
          // Made only now, when a new group needs it; the comparison above worked on the sorted
          // texts.
          if (sorted.IsKnown()) strCaption = GroupCaptionOf(pRecord, pGroups->GetAt(nLevel));
          CXTPReportGroupRow* pGroup = m_pControl->CreateGroupRow();
          pGroup->InitRow(m_pControl, this, nullptr);
          pGroup->SetCaption(strCaption);
          if (pLastGroup)
            pLastGroup->AddChild(pGroup);
          else
            pGroupTree->Add(pGroup);
          nGroupRows++;
          pLastGroup = pGroup;
          // Below a new group nothing can match, so every deeper level makes a group of its own,
          // even if its caption equals the one in the branch before.
          pCurrent = nullptr;
        }
        pLastGroup->AddChild(pRow);
        // The old flat tree still owns one reference to the row and gives it up when it is
        // released after the loop. The group needs its own, or the row would go with the old tree.
        pRow->InternalAddRef();
        // The next row starts its comparison at the last top-level group again.
        pCurrent = pGroupTree->GetAt(pGroupTree->GetCount() - 1);
      }
      m_pTree->InternalRelease();
      m_pTree = pGroupTree;
    }

    m_pRows->ReserveSize(m_pRecords->GetCount() + 10 + nGroupRows);
    // While every row shows alone (no children shown below it), each is
    // shown at its place in the tree and numbered once, here; the rows of
    // the focused record are selected afterwards, in their order.
    bool bFlat = true;
    std::vector<CXTPReportRow*> focusedRows;
    for (int i = 0; i < m_pTree->GetCount(); i++) {
      PrefetchRows(m_pTree, i, false);
      CXTPReportRow* pRow = m_pTree->GetAt(i);
      const int nAt = m_pRows->GetCount();
      // InsertRow stands first so that it runs for every row. It returns how many rows came into
      // view: the first result above 1 means children are shown, tree positions and shown
      // positions part, and the numbering is left to the loop further down.
      bFlat = InsertRow(nAt, pRow) == 1 && bFlat;
      pRow->m_nChildIndex = i;
      if (!bFlat) continue;
      pRow->SetIndex(nAt);
      pRow->m_pSection = this;
      pRow->SetVisible(TRUE);
      if (pFocused && pRow->GetRecord() == pFocused) focusedRows.push_back(pRow);
    }
    const BOOL bSelect = m_pControl->m_bInitialSelectionEnable;
    if (bFlat) {
      for (CXTPReportRow* pRow : focusedRows) SelectRowIfFocused(pRow, pFocused, bSelect);
    } else {
      for (int i = 0; i < m_pRows->GetCount(); i++) {
        // Only the row is read: the focused record is found by its address.
        PrefetchRows(m_pRows, i, false);
        CXTPReportRow* pRow = m_pRows->GetAt(i);
        pRow->SetIndex(i);
        pRow->m_pSection = this;
        pRow->SetVisible(TRUE);
        SelectRowIfFocused(pRow, pFocused, bSelect);
      }
    }
  }
  if (pFocused) pFocused->InternalRelease();

  if (bUpdate) {
    StoreGroupCount(m_pControl);
    m_pControl->AdjustLayout();
    m_pControl->AdjustScrollBars();
    m_pControl->EndUpdate();
  }
}

// Sorts the existing rows instead of making new ones: the tree keeps its references while the
// shown list is emptied and filled again. Virtual mode has no stored rows to sort, so there it
// populates.
void CXTPReportSection::ReSortRows() {
  if (m_pControl == nullptr) return;
  if (IsVirtualMode()) {
    Populate(TRUE);
    return;
  }
  CXTPReportSelectedRows* pSelected = m_pControl->GetSelectedRows();
  // Read before the shown list is cleared and refilled, so that the choice rests on the selection
  // as it was before the sort.
  const BOOL bSelectFocused =
      m_pControl->m_bInitialSelectionEnable || (pSelected && pSelected->GetCount() > 0);
  CXTPReportRecord* pFocused = GetFocusedRecord();
  if (pFocused) pFocused->InternalAddRef();
  SortTree(m_pTree);
  m_pRows->Clear(TRUE);
  m_nStaleIndexFrom = INT_MAX;
  for (int i = 0; i < m_pTree->GetCount(); i++) {
    CXTPReportRow* pRow = m_pTree->GetAt(i);
    InsertRow(m_pRows->GetCount(), pRow);
    pRow->m_nChildIndex = i;
  }
  m_pRows->SetFocusedRowIndex(-1);
  for (int i = 0; i < m_pRows->GetCount(); i++) {
    CXTPReportRow* pRow = m_pRows->GetAt(i);
    // Group rows are numbered too: a row without its index is shown
    // nowhere for selection and hit testing.
    pRow->SetIndex(i);
    pRow->SetVisible(TRUE);
    if (pRow->GetRecord()) SelectRowIfFocused(pRow, pFocused, bSelectFocused);
  }
  for (int i = 0; i < m_pRows->GetCount(); i++) {
    CXTPReportRow* pRow = m_pRows->GetAt(i);
    CXTPReportRecord* pRecord = pRow->GetRecord();
    // Both values are turned into plain truth values first, since two BOOLs can both be true and
    // yet differ as numbers. The record decides, and its row follows.
    if (pRecord && !pRow->IsSelected() != !pRecord->IsSelected()) pRow->SetSelected(pRecord->IsSelected());
  }
  if (pFocused) pFocused->InternalRelease();
}

// --- Shown rows

void CXTPReportSection::RenumberFrom(int nStart) {
  // One number is enough, because FlushIndexes renumbers from it to the end: a mark at 12 followed
  // by one at 5 leaves 5, and a later one at 9 changes nothing. In virtual mode no mark is set, as
  // no rows are stored.
  if (m_pRows->IsVirtualMode()) {
    const int nCount = m_pRows->GetCount();
    if (nCount > 0) m_pRows->GetAt(nCount - 1);
    return;
  }
  // Renumbered when an index is next asked for: expanding or collapsing
  // every row then renumbers once, not once per row.
  m_nStaleIndexFrom = std::min(m_nStaleIndexFrom, std::max(nStart, 0));
}

void CXTPReportSection::FlushIndexes() {
  // With nothing stale the start is INT_MAX and the loop does not run. The mark is taken back
  // before the rows are written.
  const int nFrom = m_nStaleIndexFrom;
  m_nStaleIndexFrom = INT_MAX;
  CXTPReportRow** pRows = m_pRows->m_arrRows.GetData();
  const int nCount = static_cast<int>(m_pRows->m_arrRows.GetSize());
  for (int i = nFrom; i < nCount; i++) {
    if (i + kRenumberAhead < nCount) zel::Prefetch(&pRows[i + kRenumberAhead]->m_nIndex);
    pRows[i]->m_nIndex = i;
  }
}

// The control has one selection, which belongs to one section type at a time. Null for the other
// sections keeps their insertions and removals from shifting row numbers that are not theirs.
CXTPReportSelectedRows* CXTPReportSection::GetOwnSelection() const {
  CXTPReportSelectedRows* pSelected = m_pControl ? m_pControl->GetSelectedRows() : nullptr;
  return pSelected && pSelected->GetSectionType() == m_nSectionType ? pSelected : nullptr;
}

// Shows a row and, if it is expanded, the rows below it, and returns how many came into view. The
// index is clamped, so -1 inserts at the front and a number too large appends. The tree is not
// changed.
int CXTPReportSection::InsertRow(int nIndex, CXTPReportRow* pRow) {
  if (pRow == nullptr) return 0;
  nIndex = std::clamp(nIndex, 0, m_pRows->GetCount());
  const bool bAppend = nIndex == m_pRows->GetCount();
  m_pRows->InsertAt(nIndex, pRow);
  // InsertAt takes over a reference, and the one the row came with stays with its holder in the
  // tree; the shown list needs this one of its own.
  pRow->InternalAddRef();
  pRow->m_pSection = this;
  pRow->SetVisible(TRUE);
  pRow->SetIndex(nIndex);
  // Appending moves no other row, so selection, focus and the later indexes can stay as they are.
  if (!bAppend) {
    if (CXTPReportSelectedRows* pSelected = GetOwnSelection()) pSelected->OnRowsInsertedAt(nIndex, 1);
    // The focus stays on its row, as when a row expands; kept by number
    // it would jump to the row above.
    if (m_pRows->GetFocusedRowIndex() >= nIndex) m_pRows->SetFocusedRowIndex(m_pRows->GetFocusedRowIndex() + 1);
    RenumberFrom(nIndex + 1);
  }
  // The row has to be in the list already, as ExpandRow checks that it stands at nIndex.
  if (pRow->IsExpanded() && pRow->HasChildren()) return 1 + ExpandRow(nIndex, pRow);
  return 1;
}

// Shows the rows below pRow without looking at its expanded state, which is the caller's concern.
// With pRow at 4 and two rows to show, they take 5 and 6 and the former row 5 moves to 7. Returns
// 0 when nothing was added.
int CXTPReportSection::ExpandRow(int nIndex, CXTPReportRow* pRow) {
  if (pRow == nullptr || !pRow->HasChildren()) return 0;
  // A row that is not shown at nIndex has nowhere to show its children.
  if (m_pRows->IsVirtualMode() || m_pRows->GetAt(nIndex) != pRow) return 0;
  std::vector<CXTPReportRow*> rows;
  CollectShownRows(pRow, rows);
  const int nCount = static_cast<int>(rows.size());
  if (nCount == 0) return 0;
  // One move of the rows behind, however many come in.
  m_pRows->m_arrRows.InsertAt(nIndex + 1, nullptr, nCount);
  // The gap was opened in the raw array with null pointers, so each place is filled here and given
  // the reference that the list owns.
  for (int i = 0; i < nCount; i++) {
    CXTPReportRow* pChild = rows[static_cast<size_t>(i)];
    m_pRows->m_arrRows[nIndex + 1 + i] = pChild;
    pChild->m_nIndex = nIndex + 1 + i;
    pChild->InternalAddRef();
    pChild->m_pSection = this;
    pChild->SetVisible(TRUE);
  }
  // The index passed is that of the expanded row, with the new rows behind it; InsertRow's
  // OnRowsInsertedAt instead gets the position of the new row itself.
  if (CXTPReportSelectedRows* pSelected = GetOwnSelection()) pSelected->OnRowsInserted(nIndex, nCount);
  // Strictly greater, unlike in InsertRow: the new rows come behind nIndex, so a focus on the
  // expanded row itself must not move.
  if (m_pRows->GetFocusedRowIndex() > nIndex) m_pRows->SetFocusedRowIndex(m_pRows->GetFocusedRowIndex() + nCount);
  RenumberFrom(nIndex + 1);
  return nCount;
}

// Takes the rows below pRow out of the shown list; they remain in the tree. A row that is not
// shown has index -1, which makes nFirst 0 and ends the call.
int CXTPReportSection::CollapseRow(CXTPReportRow* pRow) {
  if (pRow == nullptr || m_pRows->IsVirtualMode()) return 0;
  const int nFirst = pRow->GetIndex() + 1;
  if (nFirst <= 0 || m_pRows->GetAt(nFirst - 1) != pRow) return 0;
  // Descendants are shown in one block right behind their ancestor, so the first row that does not
  // have pRow as a parent ends it.
  int nEnd = nFirst;
  const int nRows = m_pRows->GetCount();
  while (nEnd < nRows && m_pRows->m_arrRows[nEnd]->HasParent(pRow)) nEnd++;
  const int nCount = nEnd - nFirst;
  if (nCount == 0) return 0;
  // Removing from the raw array drops the pointers but not their references. The copy keeps the
  // rows at hand, so they are released only once the list no longer contains them.
  std::vector<CXTPReportRow*> removed(m_pRows->m_arrRows.GetData() + nFirst,
                                      m_pRows->m_arrRows.GetData() + nEnd);
  m_pRows->m_arrRows.RemoveAt(nFirst, nCount);
  for (CXTPReportRow* pRemoved : removed) {
    pRemoved->SetVisible(FALSE);
    pRemoved->SetIndex(-1);
    pRemoved->InternalRelease();
  }
  if (CXTPReportSelectedRows* pSelected = GetOwnSelection()) pSelected->OnRowsRemoved(pRow->GetIndex(), nCount);
  const int nFocused = m_pRows->GetFocusedRowIndex();
  // A focus inside the removed block goes to the collapsed row, and one behind it stays on its
  // row. With pRow at 4 and rows 5 to 7 removed, focus 6 gives max(3, 4) = 4 and focus 9 gives 6.
  if (nFocused >= nFirst) m_pRows->SetFocusedRowIndex(std::max(nFocused - nCount, nFirst - 1));
  RenumberFrom(nFirst);
  return nCount;
}

void CXTPReportSection::RefreshIndexesFrom(int nStart) {
  // The selection moved with every insertion and removal already, so the
  // rows keep it under their new indexes.
  RenumberFrom(nStart);
}

void CXTPReportSection::RefreshIndexes() { RefreshIndexesFrom(0); }

void CXTPReportSection::CollapseAll() {
  const BOOL bNotify = m_pControl ? m_pControl->IsRowExpandNotify() : FALSE;
  // From the end to the front: closing a row changes only what lies behind it, so the positions
  // still to visit keep their rows.
  for (int i = m_pRows->GetCount() - 1; i >= 0; i--)
    if (CXTPReportRow* pRow = m_pRows->GetAt(i)) pRow->SetExpandedInternal(FALSE, FALSE, bNotify);
  if (!bNotify) RefreshIndexesFrom(0);
  FlushIndexes();
}

void CXTPReportSection::ExpandAll(BOOL) {
  const BOOL bNotify = m_pControl ? m_pControl->IsRowExpandNotify() : FALSE;
  // Rows that come into view land behind position i, so the positions still to visit do not shift.
  for (int i = m_pRows->GetCount() - 1; i >= 0; i--)
    if (CXTPReportRow* pRow = m_pRows->GetAt(i)) pRow->SetExpandedInternal(TRUE, FALSE, bNotify);
  if (!bNotify) RefreshIndexesFrom(0);
  // The indexes are written once for the whole walk, whatever number of rows marked them stale.
  FlushIndexes();
}

// --- Records

CXTPReportRecord* CXTPReportSection::AddRecord(CXTPReportRecord* pRecord) {
  return m_pRecords ? m_pRecords->Add(pRecord) : pRecord;
}

void CXTPReportSection::ResetContent() {
  if (m_pRecords) m_pRecords->RemoveAll();
  m_pRows->Clear(TRUE);
  m_nStaleIndexFrom = INT_MAX;
  m_pTree->Clear(TRUE);
  // Assigning an empty object gives the storage back, which clearing the vectors would not, and
  // drops the kept text pointers along with it.
  m_sortMemory = CXTPReportSortMemory();
}

// Puts a record into its collection, unless it is there already, and makes its row in the tree
// and, where it can be seen, in the shown list. nRowChildIndex counts only below a parent row; a
// top-level row goes where FindInsertPosition puts it. An index out of range, such as -1, means
// the end.
void CXTPReportSection::InsertRecord(CXTPReportRecord* pRecord, CXTPReportRecord* pParentRecord,
                                     int nRowChildIndex, int nRecordChildIndex) {
  if (pRecord == nullptr || m_pControl == nullptr) return;
  CXTPReportRecords* pRecords = pParentRecord ? pParentRecord->GetChilds() : m_pRecords;
  BOOL bFound = FALSE;
  // The search matters for the call at the end of this method, which passes children that are in
  // their collection already: they need a row but must not be added twice.
  if (!(pParentRecord && pRecords->GetCount() == 0))
    for (int i = 0; i < pRecords->GetCount() && !bFound; i++) bFound = pRecords->GetAt(i) == pRecord;
  if (!bFound) {
    if (nRecordChildIndex >= 0 && nRecordChildIndex < pRecords->GetCount())
      pRecords->InsertAt(nRecordChildIndex, pRecord);
    else
      pRecords->Add(pRecord);
  }
  // A hidden record stays in the collection without a row, and its children get none either.
  if (!pRecord->IsVisible()) return;

  CXTPReportRows* pParentRows = m_pTree;
  CXTPReportRow* pParentRow = pParentRecord ? m_pTree->FindInTree(pParentRecord) : nullptr;
  if (pParentRow) pParentRows = pParentRow->GetChilds(TRUE);
  const BOOL bTopLevel = pParentRows == m_pTree;

  CXTPReportRow* pNewRow = m_pControl->CreateRow();
  pNewRow->InitRow(m_pControl, this, pRecord);
  int nDisplay = m_pRows->GetCount();
  BOOL bInsertAfter = FALSE;
  CXTPReportRow* pFirstGroup = nullptr;
  CXTPReportRow* pPos = nullptr;
  BOOL bInTree = TRUE;

  if (bTopLevel) {
    pPos = m_pTree->FindInsertPosition(pNewRow, &bInsertAfter);
    // Taken before anything is inserted, as it marks the first place whose child index can change.
    const int nPosChildIndex = pPos ? pPos->GetChildIndex() : -1;
    if (pPos) nDisplay = DisplayIndexBehind(pPos, nDisplay);
    CXTPReportColumnOrder* pGroups = SectionGroupsOrder(m_pControl);
    const int nGroupColumns = pGroups ? pGroups->GetCount() : 0;
    if (nGroupColumns > 0) {
      // The columns ask for groups, but the tree has record rows at its top, as after a populate
      // with m_bAllowGroup off. The new row then goes to the shown list only.
      if (pPos && !pPos->IsGroupRow() && pPos->GetParentRow() == nullptr) {
        bInTree = FALSE;
      } else if (pPos && !pPos->IsGroupRow()) {
        // The position is a record row inside a group, so the new record belongs to that same
        // group and goes next to it; no group row is needed.
        CXTPReportRow* pGroup = pPos->GetParentRow();
        CXTPReportRows* pChilds = pGroup->GetChilds(TRUE);
        pChilds->InsertAt(pPos->GetChildIndex() + (bInsertAfter ? 1 : 0), pNewRow);
        pNewRow->m_pParentRow = pGroup;
        pNewRow->m_pParentRows = pChilds;
        pNewRow->m_nRowLevel = pGroup->GetTreeDepth() + 1;
        pNewRow->m_nGroupLevel = pGroup->GetGroupLevel() + 1;
        pNewRow->SetVisible(pGroup->IsExpanded());
      } else {
        CXTPReportRow* pParent = pPos ? pPos->GetParentRow() : nullptr;
        // The position is a group row, or there is none, so the record needs new groups from that
        // level down; the levels above are shared through pPos's parent. With three group columns
        // and pPos at level 1, groups for levels 1 and 2 are made, each below the one before, and
        // the new row goes into the last. Without a position all three are made, at the end of the
        // tree.
        for (int nLevel = pPos ? pPos->GetGroupLevel() : 0; nLevel < nGroupColumns; nLevel++) {
          CXTPReportGroupRow* pGroup = m_pControl->CreateGroupRow();
          pGroup->InitRow(m_pControl, this, nullptr);
          pGroup->SetCaption(GroupCaptionOf(pRecord, pGroups->GetAt(nLevel)));
          pGroup->m_nGroupLevel = pParent ? pParent->GetTreeDepth() + 1 : 0;
          pGroup->m_nRowLevel = nLevel;
          if (pParent == nullptr) {
            m_pTree->InsertAt(pPos ? pPos->GetChildIndex() : m_pTree->GetCount(), pGroup);
            pGroup->m_pParentRows = m_pTree;
            pGroup->SetVisible(TRUE);
          } else if (pFirstGroup == nullptr) {
            CXTPReportRows* pChilds = pParent->GetChilds(TRUE);
            pChilds->InsertAt(pPos ? pPos->GetChildIndex() + (bInsertAfter ? 1 : 0) : 0, pGroup);
            pGroup->m_pParentRow = pParent;
            pGroup->m_pParentRows = pChilds;
            pGroup->SetVisible(pParent->IsExpanded());
          } else {
            pParent->AddChild(pGroup);
            pGroup->SetVisible(pParent->IsExpanded());
          }
          if (pFirstGroup == nullptr) pFirstGroup = pGroup;
          pParent = pGroup;
        }
        pParent->AddChild(pNewRow);
        pNewRow->m_nRowLevel = pParent->GetTreeDepth() + 1;
        pNewRow->m_nGroupLevel = pParent->GetGroupLevel() + 1;
        pNewRow->SetVisible(pParent->IsExpanded());
      }
    } else {
      m_pTree->InsertAt(pPos ? pPos->GetChildIndex() : m_pTree->GetCount(), pNewRow);
      pNewRow->m_pParentRows = m_pTree;
      pNewRow->SetVisible(TRUE);
    }
    // The new row (or its first new group row) went into pPos's holding
    // collection at pPos's place or the one after it, else to the end of
    // the tree: only the rows from there on changed their place, and no
    // row's own children moved.
    if (pPos && pPos->GetParentRows())
      RenumberChildIndexesFrom(pPos->GetParentRows(), nPosChildIndex);
    else
      RenumberChildIndexesFrom(m_pTree, pPos ? nPosChildIndex : m_pTree->GetCount() - 1);
  } else {
    if (nRowChildIndex >= 0 && nRowChildIndex < pParentRows->GetCount())
      pParentRows->InsertAt(nRowChildIndex, pNewRow);
    else
      pParentRows->InsertAt(pParentRows->GetCount(), pNewRow);
    pNewRow->m_pParentRow = pParentRow;
    pNewRow->m_pParentRows = pParentRows;
    pNewRow->SetVisible(TRUE);
    pNewRow->m_nRowLevel = pParentRow->GetTreeDepth() + 1;
    pNewRow->m_nGroupLevel = pParentRow->GetGroupLevel();
    // Numbered first: the position behind the row is found through its
    // siblings.
    pParentRows->RefreshChildIndices(TRUE);
    nDisplay = DisplayIndexBehind(pNewRow, nDisplay);
  }

  if (bTopLevel) {
    // Only the topmost new row is handed to InsertRow, which brings in the rows below it if it is
    // expanded. Under a collapsed ancestor nothing is shown now; the row waits in the tree until
    // that ancestor is expanded.
    CXTPReportRow* pShow = pFirstGroup ? pFirstGroup : pNewRow;
    if (pPos == nullptr)
      InsertRow(m_pRows->GetCount(), pShow);
    else if (AncestorsExpanded(pPos) && (bInTree || pShow == pNewRow))
      InsertRow(bInsertAfter ? nDisplay : pPos->GetIndex(), pShow);
  } else if (AncestorsExpanded(pNewRow)) {
    InsertRow(nDisplay, pNewRow);
  }
  // Out of the tree the made reference is nobody's: the shown rows hold
  // their own.
  if (!bInTree) pNewRow->InternalRelease();
  RefreshIndexes();

  // Comes last because each child looks up the row of its parent record in the tree. The children
  // have no given position, so their rows are appended in collection order.
  if (pRecord->HasChildren()) {
    CXTPReportRecords* pChildren = pRecord->GetChilds();
    for (int i = 0; i < pChildren->GetCount(); i++) InsertRecord(pChildren->GetAt(i), pRecord, -1, -1);
  }
}

// Replaces the record's row by removing the record and inserting it again, which also moves it to
// where its changed values sort. A child record without bUpdateChildren is just redrawn in its
// place.
void CXTPReportSection::UpdateRecord(CXTPReportRecord* pRecord, BOOL bUpdateChildren) {
  if (pRecord == nullptr || m_pControl == nullptr) return;
  CXTPReportRecord* pParent = pRecord->GetRecords() ? pRecord->GetRecords()->GetOwnerRecord() : nullptr;
  if (pParent == nullptr || bUpdateChildren) {
    if (CXTPReportRow* pRow = m_pTree->FindInTree(pRecord)) {
      pRecord->TreeAddRef();
      // Both positions must be read before the removal, which takes the row and the record out of
      // their collections.
      const int nChildIndex = pRow->GetChildIndex();
      const int nRecordIndex = pRecord->GetIndex();
      RemoveRecord(pRecord, FALSE, TRUE);
      // The removal took the record out of its collection, and this reference is for the
      // collection that InsertRecord puts it back into. TreeAddRef and TreeRelease hold the record
      // during the time between.
      pRecord->InternalAddRef();
      InsertRecord(pRecord, pParent, nChildIndex, nRecordIndex);
      pRecord->TreeRelease();
    }
  }
  m_pControl->RedrawControl();
}

// Takes a record's row out of the tree and the shown list, its children's rows before it. Children
// are passed FALSE, so they remain in the record's own collection, where InsertRecord finds them
// when the record is put back. TRUE means that a row or a record was removed.
BOOL CXTPReportSection::RemoveRecord(CXTPReportRecord* pRecord, BOOL bAdjustLayout,
                                     BOOL bRemoveFromParent) {
  if (pRecord == nullptr || m_pRecords == nullptr) return FALSE;
  if (pRecord->HasChildren()) {
    CXTPReportRecords* pChildren = pRecord->GetChilds();
    for (int i = pChildren->GetCount() - 1; i >= 0; i--)
      RemoveRecord(pChildren->GetAt(i), bAdjustLayout, FALSE);
  }
  BOOL bResult = FALSE;
  if (CXTPReportRow* pRow = m_pTree->FindInTree(pRecord)) {
    CXTPReportSelectedRows* pSelected = m_pControl ? m_pControl->GetSelectedRows() : nullptr;
    CXTPReportSelectedRows* pOwnSelection = GetOwnSelection();
    CXTPReportRow* pParent = nullptr;
    // Goes on upwards while a removal leaves a group row empty. If a row was the only one in its
    // City group, and that the only one in its Country group, all three go; the walk stops at the
    // first parent that has other children or is no group.
    for (CXTPReportRow* pGoing = pRow; pGoing;) {
      // The tree and the shown list each give up their reference below, while the row is still
      // used after that; this one keeps it alive to the end of the turn.
      pGoing->InternalAddRef();
      if (pSelected && pSelected->Contains(pGoing)) pSelected->Remove(pGoing);
      if (CXTPReportRows* pHolder = pGoing->GetParentRows()) {
        const int nAt = pGoing->GetChildIndex();
        // The stored child index gives the place without a search, but it is checked first; a
        // stale one falls back to the search by pointer.
        if (pHolder->GetAt(nAt) == pGoing)
          pHolder->RemoveAt(nAt);
        else
          pHolder->Remove(pGoing);
        pHolder->RefreshChildIndices(FALSE);
      }
      const int nShown = pGoing->GetIndex();
      // The shown index is trusted only if the row really stands there; otherwise Contains and
      // Remove look for it.
      const int nAt = m_pRows->GetAt(nShown) == pGoing ? nShown : -1;
      if (nAt >= 0 || m_pRows->Contains(pGoing)) {
        const int nRemoved = nAt >= 0 ? nAt : m_pRows->Remove(pGoing);
        if (nAt >= 0) m_pRows->RemoveAt(nAt);
        if (pOwnSelection) pOwnSelection->OnRowsRemovedAt(nRemoved, 1);
        // The focus stays on its row; kept by number it would jump to
        // the row below.
        const int nFocused = m_pRows->GetFocusedRowIndex();
        // With the focus at 6 and row 4 removed, it becomes 5. A focus on the removed row keeps
        // its number and so falls on the row that moved up.
        if (nFocused > nRemoved) m_pRows->SetFocusedRowIndex(nFocused - 1);
        RenumberFrom(nRemoved);
      }
      pParent = pGoing->GetParentRow();
      pGoing->SetVisible(FALSE);
      pGoing->SetIndex(-1);
      pGoing->m_pParentRows = nullptr;
      pGoing->InternalRelease();
      pGoing = pParent && pParent->IsGroupRow() && !pParent->HasChildren() ? pParent : nullptr;
      if (pGoing) pParent = nullptr;
    }
    if (pParent && pParent->HasChildren())
      pParent->GetChilds(FALSE)->RefreshChildIndices(TRUE);
    else
      m_pTree->RefreshChildIndices(TRUE);
    bResult = TRUE;
  }
  if (bRemoveFromParent && pRecord->GetRecords()) {
    if (pRecord->GetRecords()->Remove(pRecord) >= 0) bResult = TRUE;
  }
  const int nFocused = m_pRows->GetFocusedRowIndex();
  // If the focused row was the last one, its number now lies behind the end: the focus goes to the
  // new last row, or to -1 when the list is empty.
  if (nFocused >= 0 && nFocused >= m_pRows->GetCount()) m_pRows->SetFocusedRowIndex(m_pRows->GetCount() - 1);
  if (bResult) {
    RefreshIndexes();
    if (bAdjustLayout && m_pControl) m_pControl->AdjustScrollBars();
  }
  return bResult;
}

// A row with a record takes that record out of its collection as well. A group row has none, so it
// is removed by removing its children.
BOOL CXTPReportSection::RemoveRow(CXTPReportRow* pRow, BOOL bAdjustLayout) {
  if (pRow == nullptr) return FALSE;
  if (pRow->GetRecord()) return RemoveRecord(pRow->GetRecord(), bAdjustLayout, TRUE);
  // Removing its last child removes the group row too.
  pRow->InternalAddRef();
  // Takes the last child each time and reads the count anew, since the removal changes the
  // collection. The reference held on pRow matters here: the group leaves the tree with its last
  // child, and its child collection is still read after that. A count that did not drop ends the
  // loop.
  for (;;) {
    CXTPReportRows* pChilds = pRow->GetChilds(FALSE);
    const int nCount = pChilds ? pChilds->GetCount() : 0;
    if (nCount == 0) break;
    CXTPReportRow* pChild = pChilds->GetAt(nCount - 1);
    if (!RemoveRow(pChild, bAdjustLayout)) break;
    if (pChilds->GetCount() == nCount) break;  // nothing left to take
  }
  pRow->InternalRelease();
  return TRUE;
}

// --- The collection

CXTPReportSections::CXTPReportSections(CXTPReportControl* pControl) : m_pControl(pControl) {
  // The order of these calls fixes the positions that GetIndex returns and in which the loops
  // below visit the sections. The array holds plain pointers, so the destructor deletes each
  // section.
  m_arrSections.Add(new CXTPReportSection(pControl, xtpReportSectionHeader));
  m_arrSections.Add(new CXTPReportSection(pControl, xtpReportSectionBody));
  m_arrSections.Add(new CXTPReportSection(pControl, xtpReportSectionFooter));
}

CXTPReportSections::~CXTPReportSections() {
  for (INT_PTR i = 0; i < m_arrSections.GetSize(); i++) delete m_arrSections[i];
  m_arrSections.RemoveAll();
}

// Layout and redraw follow once, after the last section has been sorted, and not per section.
void CXTPReportSections::ReSortRows() {
  for (int i = 0; i < GetSize(); i++)
    if (m_arrSections[i]->IsAllowSort()) m_arrSections[i]->ReSortRows();
  if (m_pControl) {
    StoreGroupCount(m_pControl);
    m_pControl->AdjustLayout();
    m_pControl->RedrawControl();
  }
}

void CXTPReportSections::RefreshIndexes(BOOL bAdjustLayout) {
  for (int i = 0; i < GetSize(); i++) m_arrSections[i]->RefreshIndexes();
  if (bAdjustLayout && m_pControl) m_pControl->AdjustScrollBars();
}

void CXTPReportSections::ResetContent() {
  for (int i = 0; i < GetSize(); i++) m_arrSections[i]->ResetContent();
}

// At most one row is returned: the sections are asked in their order and the first with a focused
// row wins.
CXTPReportRow* CXTPReportSections::GetFocusedRow() const {
  for (int i = 0; i < GetSize(); i++)
    if (CXTPReportRow* pRow = m_arrSections[i]->GetRows()->GetFocusedRow()) return pRow;
  return nullptr;
}

// The loop does not stop at a hit, so where section rectangles overlap the later section wins.
// Null means that the point lies in none.
CXTPReportSection* CXTPReportSections::HitTest(CPoint pt) const {
  CXTPReportSection* pHit = nullptr;
  for (int i = 0; i < GetSize(); i++)
    if (m_arrSections[i]->m_rcSection.PtInRect(pt)) pHit = m_arrSections[i];
  return pHit;
}

void CXTPReportSections::SetMarkupContext(CXTPMarkupContext* pContext) {
  for (int i = 0; i < GetSize(); i++) m_arrSections[i]->SetMarkupContext(pContext);
}
