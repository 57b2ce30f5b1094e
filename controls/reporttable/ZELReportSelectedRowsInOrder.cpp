/*
 * Keeps row indexes, not row pointers, in the order of the Add calls; a null row is ignored,
 * Remove drops the first match, and RemoveRange steps past an entry before deleting it.
 */
#include "controls/reporttable/ZELReportSelectedRowsInOrder.h"

#include "xtp/report/XTPReportRow.h"

void CZELReportSelectedRowsInOrder::Add(CXTPReportRow* pRow) {
  if (pRow) m_list.AddTail(pRow->GetIndex());
}

void CZELReportSelectedRowsInOrder::Remove(CXTPReportRow* pRow) {
  if (pRow == nullptr) return;
  if (POSITION pos = m_list.Find(pRow->GetIndex())) m_list.RemoveAt(pos);
}

void CZELReportSelectedRowsInOrder::RemoveRange(int nFirst, int nLast) {
  for (POSITION pos = m_list.GetHeadPosition(); pos;) {
    const POSITION at = pos;
    const int n = m_list.GetNext(pos);
    if (n >= nFirst && n <= nLast) m_list.RemoveAt(at);
  }
  if (m_list.IsEmpty()) m_list.RemoveAll();
}
