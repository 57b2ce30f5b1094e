/*
 * Ties a row to its record, children and section, and works out its index, tree place, selection
 * and height from them. InitRow takes the reference on the record that the destructor gives back.
 * Display indexes may be stale after a change in the section, so other methods read them through
 * GetIndex, which has the section renumber first. Expanding starts in SetExpanded, which lays out
 * and redraws once at the end, while SetExpandedInternal changes the flag, the section's rows and,
 * when asked, the descendants.
 */
#include "xtp/report/XTPReportRow.h"

#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemPreview.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"
#include "xtp/report/XTPReportSelectedRows.h"

CXTPReportRow::CXTPReportRow() = default;

CXTPReportRow::~CXTPReportRow() {
  if (m_pChilds) m_pChilds->InternalRelease();
  if (m_pRecord) m_pRecord->InternalRelease();
}

void CXTPReportRow::TakeFreeHeight() {
  if (m_pControl && m_pControl->m_bFreeHeightMode) m_nFreeHeight = m_pControl->m_nDefaultRowFreeHeight;
}

void CXTPReportRow::InitRow(CXTPReportControl* pControl, CXTPReportSection* pSection,
                            CXTPReportRecord* pRecord) {
  m_pControl = pControl;
  m_pSection = pSection;
  // Reads m_pControl, so the control has to be set before this call.
  TakeFreeHeight();
  if (pRecord) {
    // The new reference is taken before the old one goes: setting the same record again could
    // otherwise destroy it between the two steps.
    pRecord->InternalAddRef();
    if (m_pRecord) m_pRecord->InternalRelease();
    m_pRecord = pRecord;
    m_bExpanded = pRecord->IsExpanded();
  }
}

void CXTPReportRow::InitRow(CXTPReportRow* pRow) {
  m_pControl = pRow->m_pControl;
  if (pRow->m_pRecord) pRow->m_pRecord->InternalAddRef();
  if (m_pRecord) m_pRecord->InternalRelease();
  m_pRecord = pRow->m_pRecord;
  m_pSection = pRow->m_pSection;
  m_rcRow = pRow->m_rcRow;
  m_rcCollapse = pRow->m_rcCollapse;
  // Asked through GetIndex, not the field, so a renumbering still pending in the source's section
  // is done before the number is copied.
  m_nIndex = pRow->GetIndex();
  m_nGroupLevel = pRow->m_nGroupLevel;
  m_nRowLevel = pRow->m_nRowLevel;
  m_bVisible = pRow->m_bVisible;
  m_bExpanded = pRow->m_bExpanded;
  m_nPreviewHeight = pRow->m_nPreviewHeight;
  TakeFreeHeight();
}

int CXTPReportRow::GetIndex() const {
  // The section renumbers the rows behind a change when one is asked.
  if (m_pSection && m_nIndex >= m_pSection->m_nStaleIndexFrom) m_pSection->FlushIndexes();
  return m_nIndex;
}

BOOL CXTPReportRow::IsLockExpand() const {
  return (m_pControl && m_pControl->IsLockExpand()) || m_bLockExpand;
}

BOOL CXTPReportRow::HasParent(CXTPReportRow* pRow) const {
  for (const CXTPReportRow* pParent = m_pParentRow; pParent; pParent = pParent->m_pParentRow)
    if (pParent == pRow) return TRUE;
  return FALSE;
}

CXTPReportRows* CXTPReportRow::GetChilds(BOOL bCreate) {
  if (m_pChilds == nullptr && bCreate) m_pChilds = new CXTPReportRows();
  return m_pChilds;
}

CXTPReportRow* CXTPReportRow::AddChild(CXTPReportRow* pRow) {
  GetChilds(TRUE)->Add(pRow);
  pRow->m_pParentRow = this;
  return pRow;
}

BOOL CXTPReportRow::HasChildren() const { return m_pChilds && m_pChilds->GetCount() > 0; }

CXTPReportRow* CXTPReportRow::GetNextSiblingRow() const {
  // -1 marks a row without a place in a holding collection.
  if (m_pParentRows == nullptr || m_nChildIndex == -1) return nullptr;
  if (m_nChildIndex + 1 >= m_pParentRows->GetCount()) return nullptr;
  return m_pParentRows->GetAt(m_nChildIndex + 1);
}

BOOL CXTPReportRow::IsLastTreeRow() const {
  if (m_pParentRow == nullptr || m_pParentRow->m_pChilds == nullptr) return FALSE;
  CXTPReportRows* pSiblings = m_pParentRow->m_pChilds;
  return pSiblings->GetCount() > 0 && pSiblings->GetAt(pSiblings->GetCount() - 1) == this;
}

BOOL CXTPReportRow::IsFocused() const {
  const int nIndex = GetIndex();
  return m_pSection && m_pSection->GetRows() && nIndex != -1 &&
         m_pSection->GetRows()->GetFocusedRowIndex() == nIndex;
}

BOOL CXTPReportRow::IsSelected() const {
  return m_pControl && m_pControl->GetSelectedRows() && m_pControl->GetSelectedRows()->Contains(this);
}

void CXTPReportRow::SetSelected(BOOL bSelected) {
  if (m_pControl == nullptr || m_pControl->GetSelectedRows() == nullptr) return;
  // The negations make any two nonzero BOOL values count as equal, so a repeated request neither
  // changes the selection nor redraws.
  if (!bSelected == !IsSelected()) return;
  CXTPReportSelectedRows* pSelected = m_pControl->GetSelectedRows();
  if (bSelected) {
    if (!m_pControl->IsMultipleSelection()) pSelected->Clear();
    pSelected->Add(this);
  } else {
    pSelected->Remove(this);
  }
  m_pControl->RedrawControl();
}

void CXTPReportRow::SelectChilds() {
  if (m_pControl == nullptr || !m_pControl->IsMultipleSelection() || !HasChildren() ||
      !m_bExpanded || GetIndex() == -1)
    return;
  const int nIndex = GetIndex();
  CXTPReportRows* pRows = m_pChilds;
  // Follows the last child downwards while it is expanded, to find the last shown descendant. With
  // this row at 4, children at 5 and 6, and 6 expanded over 7 and 8, nLast becomes 6, then 8, and
  // the block is 5 to 8.
  int nLast = -1;
  while (pRows && pRows->GetCount() > 0) {
    CXTPReportRow* pLast = pRows->GetAt(pRows->GetCount() - 1);
    if (pLast == nullptr) break;
    nLast = pLast->GetIndex();
    pRows = pLast->HasChildren() && pLast->IsExpanded() ? pLast->m_pChilds : nullptr;
  }
  // A last child without a display index gives -1, and then there is no block to select.
  if (nLast < nIndex + 1) return;
  m_pControl->BeginUpdate();
  m_pControl->GetSelectedRows()->AddBlock(nIndex + 1, nLast);
  m_pControl->EndUpdate();
}

void CXTPReportRow::SetExpanded(BOOL bExpanded, BOOL bRecursive) {
  const BOOL bNotify = m_pControl ? m_pControl->IsRowExpandNotify() : FALSE;
  if (!bExpanded == !m_bExpanded || !HasChildren()) return;
  SetExpandedInternal(bExpanded, bRecursive, bNotify);
  // With notifications on, the indexes were already refreshed before each message; without them it
  // is done here, ahead of the layout.
  if (!bNotify && m_pSection) m_pSection->RefreshIndexesFrom(0);
  if (m_pControl) {
    m_pControl->AdjustLayout();
    m_pControl->AdjustScrollBars();
    m_pControl->RedrawControl();
  }
}

void CXTPReportRow::SetExpandedInternal(BOOL bExpanded, BOOL bRecursive, BOOL bNotify) {
  if (!bExpanded == !m_bExpanded || !HasChildren()) return;
  m_bExpanded = bExpanded;
  // The record keeps the state too, because InitRow reads it back when a row is bound to the
  // record.
  if (m_pRecord) m_pRecord->SetExpanded(bExpanded);
  if (m_pSection) {
    if (bExpanded)
      m_pSection->ExpandRow(GetIndex(), this);
    else
      m_pSection->CollapseRow(this);
  }
  // Renumbers first, so the owner's handler finds current indexes. A row that is not displayed has
  // index -1, and renumbering then starts at 0.
  auto notify = [this](CXTPReportRow* pRow) {
    if (m_pSection) m_pSection->RefreshIndexesFrom(pRow->GetIndex() < 0 ? 0 : pRow->GetIndex());
    if (m_pControl && m_pControl->GetSafeHwnd())
      m_pControl->SendMessageToParent(pRow, nullptr, nullptr, XTP_REPORT_NOTIFY_ROW_EXPAND, nullptr, -1);
  };
  if (bNotify) notify(this);
  if (!bRecursive) return;
  CXTPReportRows* pChilds = GetChilds(TRUE);
  // Each child hands its own index to ExpandRow, so the rows from this one on are renumbered
  // before the children are visited.
  if (!bNotify && pChilds->GetCount() > 0 && m_pSection)
    m_pSection->RefreshIndexesFrom(GetIndex() < 0 ? 0 : GetIndex());
  for (int i = 0; i < pChilds->GetCount(); i++) {
    CXTPReportRow* pChild = pChilds->GetAt(i);
    if (pChild == nullptr) continue;
    pChild->SetExpandedInternal(bExpanded, bRecursive, bNotify);
    if (bNotify) notify(pChild);
  }
}

// --- Height

BOOL CXTPReportRow::IsPreviewVisible() const {
  if (IsGroupRow() || m_pRecord == nullptr || m_pControl == nullptr) return FALSE;
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  return pPaint && pPaint->IsPreviewMode() && !m_pControl->IsIconView() &&
         m_pRecord->GetItemPreview() != nullptr;
}

int CXTPReportRow::GetHeight(CDC* pDC, int nWidth) {
  if (m_pControl == nullptr) return 0;
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  if (pPaint == nullptr) return 0;
  int nHeight = pPaint->GetRowHeight(pDC, this, nWidth);
  // Hides only the cells: a row with 18 pixels of cells and a 30 pixel preview still takes 30.
  if (!IsGroupRow() && !IsItemsVisible()) nHeight = 0;
  // Cleared first, since drawing and hit tests subtract this value from the row and must not use
  // the height of a preview that is no longer shown.
  m_nPreviewHeight = 0;
  if (IsPreviewVisible()) {
    const int nPreview = m_pRecord->GetItemPreview()->GetPreviewHeight(pDC, this, nWidth);
    m_nPreviewHeight = pPaint->GetPreviewItemHeight(pDC, this, nWidth, nPreview);
  }
  return nHeight + m_nPreviewHeight;
}
