// New records at the end of the grid: copies of the last record's rows with
// their types, appearances and merged blocks, asked for and told to the host.
#include <vector>

#include "controls/edittable/ZELEditTableCtrl.h"

namespace {

constexpr DWORD kEnterableCells =
    kWalkShownOnly | kWalkExcludeHeaders | kWalkExcludeLocked | kWalkSkipMergeCovered;

}  // namespace

int CZELEditTableCtrl::AppendNewRecords(int nFlags, LPCTSTR lpszButton) {
  const CString strButton(lpszButton ? lpszButton : L"");
  int k = m_nNewRowCount > 1 ? static_cast<int>(m_nNewRowCount) : 1;
  if (k > GetRowCount() - 1) k = GetRowCount() - 1;
  const int nLast = FindLastRow(kWalkExcludeHeaders);
  if (k < 1 || nLast < 1) return 0;
  const int nFirstSource = nLast - k + 1 < 1 ? 1 : nLast - k + 1;
  k = nLast - nFirstSource + 1;

  if (!(nFlags & kAppendEvenBlank)) {
    bool bBlank = !m_editMgr.IsEditVisible() || m_editMgr.IsEmpty();
    for (int r = nFirstSource; r <= nLast && bBlank; ++r)
      for (int c = 1; c < GetColCount() && bBlank; ++c) {
        const CCell* pCell = GetCell(c, r);
        bBlank = !pCell->m_pType || IsCellBlank(pCell);
      }
    if (bBlank) return 0;
  }

  const int nRecord = GetRecordCount() + 1;
  if (!(nFlags & kAppendNoEvents)) {
    FireBeforeNewRecords(nRecord, 1, strButton);
    if (m_nCancel != 0) return 0;
  }

  // Blocks reaching into the source rows from above grow over the new
  // record; blocks within the source rows repeat in it.
  std::vector<CCellPosition> above, aboveSpans, within, withinSpans;
  for (int c = 0; c < GetColCount(); ++c) {
    const CCell* pCell = GetCell(c, nFirstSource);
    if (pCell->m_nMergeRows >= 0) continue;
    const CCellPosition o = GetMergeOrigin(c, nFirstSource);
    const CCell* pOrigin = GetCell(o.m_nCol, o.m_nRow);
    if (o.m_nRow >= nFirstSource || pOrigin->m_nMergeRows <= 0) continue;
    above.push_back(o);
    aboveSpans.emplace_back(pOrigin->m_nMergeCols, pOrigin->m_nMergeRows);
    UnmergeCells(o.m_nCol, o.m_nRow);
  }
  for (int r = nFirstSource; r <= nLast; ++r)
    for (int c = 0; c < GetColCount(); ++c) {
      const CCell* pCell = GetCell(c, r);
      if (pCell->m_nMergeRows <= 0) continue;
      within.emplace_back(c, r);
      withinSpans.emplace_back(pCell->m_nMergeCols, pCell->m_nMergeRows);
      UnmergeCells(c, r);
    }
  const int nAt = InsertRows(nLast + 1, k, k, FALSE, FALSE, FALSE);
  for (size_t i = 0; i < above.size(); ++i)
    MergeCells(above[i].m_nCol, above[i].m_nRow, aboveSpans[i].m_nCol,
               aboveSpans[i].m_nRow + (nAt < 0 ? 0 : k));
  for (size_t i = 0; i < within.size(); ++i) {
    MergeCells(within[i].m_nCol, within[i].m_nRow, withinSpans[i].m_nCol, withinSpans[i].m_nRow);
    if (nAt >= 0)
      MergeCells(within[i].m_nCol, within[i].m_nRow + k, withinSpans[i].m_nCol,
                 withinSpans[i].m_nRow);
  }
  if (nAt < 0) return 0;
  CRect rc;
  if (m_hWnd) {
    GetClientRect(&rc);
    RecalcScrollBars(rc.Width(), rc.Height());
    UpdateScrollRanges();
    UpdateScrollPages(rc.Width(), rc.Height());
  }

  if (!(nFlags & kAppendNoLayout)) {
    if (!(nFlags & kAppendNoMove) && m_bHScrollNeeded) ScrollCommand(false, SB_TOP);
    RecalcLayout();
    if (!(nFlags & kAppendNoMove)) {
      int nCol = FindFirstColumn(kEnterableCells, nAt, 0);
      if (strButton == L"Down" && !m_bQuickTabOut) {
        const int c = FindFirstColumn(kEnterableCells, nAt, m_selPos.m_nCol);
        if (c >= 0) nCol = c;
      }
      if (nCol >= 0)
        SetCurrentCell(CCellPosition(nCol, nAt), TRUE, TRUE, TRUE, FALSE, L"New Record", 0);
      RecalcFrame();
    } else if (m_bRedraw && m_hWnd) {
      InvalidateControl(nullptr, TRUE);
    }
  }
  if (!(nFlags & kAppendNoEvents)) FireAfterNewRecords(nRecord, 1, strButton);
  return 1;
}
