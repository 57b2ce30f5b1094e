#include "xtp/report/XTPReportRow.h"

#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRows.h"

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
  TakeFreeHeight();
  if (pRecord) {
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
  m_nIndex = pRow->m_nIndex;
  m_nGroupLevel = pRow->m_nGroupLevel;
  m_nRowLevel = pRow->m_nRowLevel;
  m_bVisible = pRow->m_bVisible;
  m_bExpanded = pRow->m_bExpanded;
  m_nPreviewHeight = pRow->m_nPreviewHeight;
  TakeFreeHeight();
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
  if (m_pParentRows == nullptr || m_nChildIndex == -1) return nullptr;
  if (m_nChildIndex + 1 >= m_pParentRows->GetCount()) return nullptr;
  return m_pParentRows->GetAt(m_nChildIndex + 1);
}

BOOL CXTPReportRow::IsLastTreeRow() const {
  if (m_pParentRow == nullptr || m_pParentRow->m_pChilds == nullptr) return FALSE;
  CXTPReportRows* pSiblings = m_pParentRow->m_pChilds;
  return pSiblings->GetCount() > 0 && pSiblings->GetAt(pSiblings->GetCount() - 1) == this;
}
