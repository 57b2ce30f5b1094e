// The multi-row layout: how many rows, which tabs go where (balanced or
// greedy), even rows and the selected row next to the client area.
#include <algorithm>
#include <vector>

#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerTheme.h"

namespace {

// The fewest tabs a row other than row 0 takes in the balanced fill.
int MultiRowMinimumPerRow(int nRows, int nItems) {
  if (nRows <= 1) return 0;
  for (int j = 1; j <= nRows - 1; ++j) {
    if (nItems <= j * nRows) return j;
  }
  return nRows - 1;
}

}  // namespace

void CXTPTabPaintManager::RepositionMultiRow(CXTPTabManager* pTabManager, CDC* pDC, CRect rc) {
  // Rows replace scrolling, so an offset left from another layout must not shift the tabs.
  pTabManager->m_nScrollDelta = 0;
  // Placed before the rows are made, because the buttons reduce the header length from which w is
  // taken.
  pTabManager->m_rcHeaderRect = RepositionNavigateButtons(pTabManager, rc);
  int nCount = pTabManager->GetItemCount();
  if (nCount == 0) return;

  BOOL bHorizontal = pTabManager->IsHorizontalPosition();
  int nPosition = pTabManager->GetPosition();
  CRect m = m_pAppearanceSet->GetHeaderMargin();
  int h = m_pAppearanceSet->GetButtonHeight(pTabManager);
  int s = m_pAppearanceSet->m_nRowMargin;
  const CRect& hdr = pTabManager->m_rcHeaderRect;
  int w = (bHorizontal ? hdr.Width() : hdr.Height()) - m.left - m.right;

  CreateRows(pTabManager, pDC, w);
  CXTPTabManagerRows* pRows = pTabManager->GetRows();
  int n = pRows->GetCount();

  // Row 0 lies next to the client area.
  int nAcross0 = 0, nStep = 0;
  // Finds the outer coordinate of row 0 and the step to the next row, which leads away from the
  // client area. A top strip with rc.top 0, m.top 2, h 20, s 1 and three rows puts them at 44, 23
  // and 2.
  switch (nPosition) {
    case xtpTabPositionLeft:
      nAcross0 = rc.left + m.top + (n - 1) * (s + h), nStep = -(h + s);
      break;
    case xtpTabPositionBottom:
      nAcross0 = rc.bottom - (n - 1) * s - n * h - m.top, nStep = h + s;
      break;
    case xtpTabPositionRight:
      nAcross0 = rc.right - (n - 1) * s - n * h - m.top, nStep = h + s;
      break;
    default:
      nAcross0 = rc.top + m.top + (n - 1) * (s + h), nStep = -(h + s);
      break;
  }

  for (int nRow = 0; nRow < n; ++nRow) {
    int nFirst = (*pRows)[nRow].nFirstItem, nLast = std::min((*pRows)[nRow].nLastItem, nCount - 1);
    // Stretches or shrinks the visible tabs so that the row fills w; a single row keeps its
    // natural lengths. Lengths 30 and 50 in 100: the first gets 30 + 20 / 2 = 40, the second 50 +
    // (60 - 50) / 1 = 60. Recomputing per tab leaves the rounding rest to the last one.
    if (m_bMultiRowJustified && n > 1) {
      int nVisible = 0, nRowTotal = 0;
      for (int i = nFirst; i <= nLast; ++i) {
        CXTPTabManagerItem* pItem = pTabManager->GetItem(i);
        if (pItem->IsVisible()) ++nVisible, nRowTotal += pItem->m_nLength;
      }
      // Hidden tabs get no share of the stretch.
      int nRemaining = w;
      for (int i = nFirst; i <= nLast && nVisible > 0; ++i) {
        CXTPTabManagerItem* pItem = pTabManager->GetItem(i);
        if (!pItem->IsVisible()) continue;
        int nOld = pItem->m_nLength;
        pItem->m_nLength = nOld + (nRemaining - nRowTotal) / nVisible;
        nRemaining -= pItem->m_nLength;
        nRowTotal -= nOld;
        --nVisible;
      }
    }
    int nAcross = nAcross0 + nRow * nStep;
    int nPos = (bHorizontal ? hdr.left : hdr.top) + m.left;
    for (int i = nFirst; i <= nLast; ++i) {
      CXTPTabManagerItem* pItem = pTabManager->GetItem(i);
      CRect rcItem = bHorizontal ? CRect(nPos, nAcross, nPos + pItem->m_nLength, nAcross + h)
                                 : CRect(nAcross, nPos, nAcross + h, nPos + pItem->m_nLength);
      pItem->m_rcItem = rcItem;
      CXTPTabManagerNavigateButtons* pButtons = pItem->GetNavigateButtons();
      for (int j = 0; j < pButtons->GetSize(); ++j) pButtons->GetAt(j)->m_rcButton.SetRectEmpty();
      // Written again here because CreateRows may have swapped two rows after the tabs got their
      // row numbers.
      pItem->m_nItemRow = nRow;
      nPos += pItem->m_nLength;
    }
  }
  // Repeated now that the rows are final, so the header and buttons match them; hdr refers to this
  // member, so it must not change before the loop ends.
  pTabManager->m_rcHeaderRect = RepositionNavigateButtons(pTabManager, rc);
}

// Measures the tabs, finds how many rows they need, then has one of the two fills assign them. Row
// entries hold item index ranges, and a last index below the first means an empty row.
void CXTPTabPaintManager::CreateRows(CXTPTabManager* pTabManager, CDC* pDC, int w) {
  int nCount = pTabManager->GetItemCount();
  int nRunning = 0, nRows = 1, nTotal = 0;
  for (int i = 0; i < nCount; ++i) {
    CXTPTabManagerItem* pItem = pTabManager->GetItem(i);
    int nLength = pItem->IsVisible() ? m_pAppearanceSet->GetButtonLength(pDC, pItem) : 0;
    pItem->m_nLength = pItem->m_nContentLength = nLength;
    // Counts rows by simple first fit: 60, 50 and 40 in 100 need two rows. A tab wider than w
    // stays alone at the start of a row instead of opening an empty one, and hidden tabs never
    // open a row.
    if (nRunning + nLength > w && nRunning != 0 && nLength > 0) ++nRows, nRunning = 0;
    nRunning += nLength;
    nTotal += nLength;
  }
  CXTPTabManagerItem* pSelected = pTabManager->GetSelectedItem();
  // The balanced fill may leave rows empty, so a trial run lowers the count before the rows are
  // allocated.
  if (!m_bMultiRowGreedy && nRows > 1) nRows = CalcRowCount(pTabManager, nRows, w, nTotal);

  CXTPTabManagerRows* pRows = pTabManager->GetRows();
  pRows->SetSize(nRows);
  pRows->SetRow(0, 0, nCount - 1);
  for (int i = 0; i < nCount; ++i) pTabManager->GetItem(i)->m_nItemRow = 0;
  if (nRows > 1) {
    pRows->SetRow(0, 0, 0);
    if (m_bMultiRowGreedy) {
      // One entry per row and first tab; it serves this one search only and is cleared after it.
      m_arrGreedyFailed.assign(nRows, std::vector<bool>(nCount + 1, false));
      FillRowsGreedy(pTabManager, w, 0, nTotal);
      m_arrGreedyFailed.clear();
    } else {
      FillRowsBalanced(pTabManager, w, nTotal);
    }
  }
  if (!m_bMultiRowFixedSelection && pSelected && pSelected->m_nItemRow > 0 &&
      pSelected->m_nItemRow < nRows) {
    // Exchanges only the index ranges, bringing the selected tab's row next to the client area.
    // Item row numbers are stale until RepositionMultiRow sets them.
    std::swap((*pRows)[0], (*pRows)[pSelected->m_nItemRow]);
  }
}

// Fills from the outermost row n - 1 inwards and returns how many rows received tabs. With bRecord
// false it changes nothing, which lets CalcRowCount use it as a trial. For 60, 50 and 40 in two
// justified rows with w 100, the limit is min(100, 150 / 2) = 75: row 1 takes 60, and row 0 gets
// 50 and 40.
int CXTPTabPaintManager::FillRowsBalancedInto(CXTPTabManager* pTabManager, int n, int w,
                                              int nTotal, bool bRecord) {
  int nCount = pTabManager->GetItemCount();
  int nLimit = m_bMultiRowJustified ? std::min(w, nTotal / n) : w;
  int nMinimum = MultiRowMinimumPerRow(n, nCount);
  CXTPTabManagerRows* pRows = pTabManager->GetRows();
  int nNext = 0, nFilled = 0;
  for (int nRow = n - 1; nRow >= 0; --nRow) {
    int nFirst = nNext, nSum = 0, nTaken = 0;
    if (nRow == 0) {
      // Row 0 takes all remaining tabs without testing the limit, so every tab ends up in a row.
      nNext = nCount;
    } else {
      while (nNext < nCount) {
        int nLength = pTabManager->GetItem(nNext)->m_nLength;
        // The limit ends a row only once it has its minimum number of tabs, so a row may run past
        // nLimit to reach it.
        if (nSum + nLength > nLimit && nTaken >= nMinimum) break;
        nSum += nLength;
        ++nTaken;
        ++nNext;
      }
    }
    if (nNext > nFirst) ++nFilled;
    if (bRecord) {
      pRows->SetRow(nRow, nFirst, nNext - 1);
      for (int i = nFirst; i < nNext; ++i) pTabManager->GetItem(i)->m_nItemRow = nRow;
    }
  }
  return nFilled;
}

void CXTPTabPaintManager::FillRowsBalanced(CXTPTabManager* pTabManager, int w, int nTotal) {
  FillRowsBalancedInto(pTabManager, pTabManager->GetRows()->GetCount(), w, nTotal, true);
}

int CXTPTabPaintManager::CalcRowCount(CXTPTabManager* pTabManager, int n, int w, int nTotal) {
  return std::min(n, FillRowsBalancedInto(pTabManager, n, w, nTotal, false));
}

// Fills row r from its first tab and calls itself for the next row, returning TRUE once all tabs
// are placed. nTotal is the length from that first tab to the end, so the justified limit is the
// average over the rows left. r stays below n, which keeps the divisor at least 1.
BOOL CXTPTabPaintManager::FillRowsGreedy(CXTPTabManager* pTabManager, int w, int r, int nTotal) {
  CXTPTabManagerRows* pRows = pTabManager->GetRows();
  int n = pRows->GetCount();
  int nCount = pTabManager->GetItemCount();
  int nLimit = m_bMultiRowJustified ? std::min(w, nTotal / (n - r)) : w;
  int nFirst = (*pRows)[r].nFirstItem;
  (*pRows)[r].nLastItem = nFirst - 1;
  int nSum = 0;
  for (int i = nFirst; i < nCount; ++i) {
    CXTPTabManagerItem* pItem = pTabManager->GetItem(i);
    int nLength = pItem->m_nLength;
    if (nLength > 0 && nSum > 0 && nSum + nLength > nLimit) {
      if (r == n - 1) return FALSE;
      // The outcome depends only on the row and its first tab, as the remaining total follows from
      // that tab. A start that failed once is therefore not tried again, which saves repeated
      // searches.
      bool bKnownFailure = r + 1 < static_cast<int>(m_arrGreedyFailed.size()) &&
                           m_arrGreedyFailed[r + 1][i];
      if (!bKnownFailure) {
        (*pRows)[r + 1].nFirstItem = i;
        if (FillRowsGreedy(pTabManager, w, r + 1, nTotal - nSum)) return TRUE;
        if (r + 1 < static_cast<int>(m_arrGreedyFailed.size())) m_arrGreedyFailed[r + 1][i] = true;
      }
      // When the next row cannot start here, the tab is squeezed into this row beyond the average
      // limit, but not beyond the full width w; otherwise the caller must try another break.
      if (nSum + nLength > w) return FALSE;
    }
    // Overwrites whatever a failed deeper attempt recorded for this tab.
    pItem->m_nItemRow = r;
    (*pRows)[r].nLastItem = i;
    nSum += nLength;
  }
  // Rows a failed attempt left behind receive nothing.
  for (int nRow = r + 1; nRow < n; ++nRow) pRows->SetRow(nRow, nCount, nCount - 1);
  return TRUE;
}
