/*
 * Owns the tabs and the rows they stand in, and decides which row a tab gets, which tab is
 * selected and which one a point hits. The tabs are kept in index order and also by handle; the
 * rows only point to them and are rebuilt from the array by RecalcLayout. In multi-line mode
 * PlaceInRows fills the rows in order and Balance then evens them out. The selection is kept here
 * as tab index, selected row and front row, and in the row as its own mark, so these have to
 * change together.
 */
#include "controls/tab/ZELTabManager.h"

#include <algorithm>

// Row 0 exists from the start, because other methods use m_arrRows[0] without a test.
CTabManager::CTabManager() {
  CTabRow* pRow = new CTabRow(!m_bSingleLine);
  pRow->m_nRow = 0;
  m_arrRows.Add(pRow);
}

CTabManager::~CTabManager() { RemoveAll(); }

CTab* CTabManager::GetTab(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_arrTabs[nIndex] : nullptr;
}

CTabRow* CTabManager::GetRow(int nRow) const {
  return nRow >= 0 && nRow < GetRowCount() ? m_arrRows[nRow] : nullptr;
}

CTab* CTabManager::FromHandle(DWORD dwHandle) const {
  CTab* pTab = nullptr;
  return dwHandle != 0 && m_mapHandles.Lookup(dwHandle, pTab) ? pTab : nullptr;
}

int CTabManager::HandleToIndex(DWORD dwHandle) const {
  CTab* pTab = FromHandle(dwHandle);
  if (pTab == nullptr) return -1;
  // m_nIndex can be out of date between a removal and the renumbering in RecalcLayout, so it is
  // trusted only when the array agrees.
  if (pTab->m_nIndex >= 0 && pTab->m_nIndex < GetCount() && m_arrTabs[pTab->m_nIndex] == pTab)
    return pTab->m_nIndex;
  for (int i = 0; i < GetCount(); ++i)
    if (m_arrTabs[i] == pTab) return i;
  return -1;
}

CTab* CTabManager::GetSelectedTab(int* pIndex) const {
  CTab* pTab = GetTab(m_nSelected);
  if (pIndex != nullptr) *pIndex = pTab != nullptr ? m_nSelected : -1;
  return pTab;
}

int CTabManager::VisibleCount() const {
  int n = 0;
  for (int i = 0; i < GetCount(); ++i) n += m_arrTabs[i]->m_bVisible ? 1 : 0;
  return n;
}

void CTabManager::SumRowHeights() {
  m_nTotalHeight = 0;
  for (int r = 0; r < GetRowCount(); ++r) m_nTotalHeight += m_arrRows[r]->m_nHeight;
}

// Needed once a row is taken out: without row 1, the old row 2 is row 1, and its tabs must say so,
// since DetachFromRow finds the row by the tab's m_nRow.
void CTabManager::RenumberRows() {
  for (int r = 0; r < GetRowCount(); ++r) {
    CTabRow* pRow = m_arrRows[r];
    pRow->m_nRow = r;
    for (int i = 0; i < pRow->GetCount(); ++i) pRow->GetAt(i)->m_nRow = r;
  }
}

void CTabManager::ClampSelection() {
  if (m_nSelected >= GetCount()) m_nSelected = GetCount() - 1;
  if (m_nSelected < 0) {
    m_nSelected = -1;
    m_nSelectedRow = -1;
  }
}

// A tab that stands in no row has m_nRow -1, for which GetRow gives null, so detaching it again
// does nothing.
void CTabManager::DetachFromRow(CTab* pTab) {
  if (CTabRow* pRow = GetRow(pTab->m_nRow)) pRow->RemoveTab(pTab->m_nRowPos, m_nWidth);
  pTab->m_nRow = -1;
  pTab->m_nRowPos = -1;
}

void CTabManager::PlaceInRows(CTab* pTab, BOOL bSelected) {
  const int nIndex = pTab->m_nIndex;
  for (int r = 0; r < GetRowCount(); ++r) {
    CTabRow* pRow = m_arrRows[r];
    if (pRow->m_bFull) continue;
    // Set before the tab is known to fit; a later row or the new one overwrites it, so it ends at
    // the row that takes the tab.
    if (bSelected) m_nSelectedRow = r;
    // An empty row takes any tab: refused, it would stay an empty row in the
    // strip while the tab opens another.
    if (pRow->GetCount() > 0 && !pRow->Fits(pTab->m_nWidth, m_nWidth)) {
      // A row that has refused one tab takes no later one, even if it is narrower. This keeps the
      // tabs in index order across the rows.
      pRow->m_bFull = 1;
      continue;
    }
    const int nOld = pRow->m_nHeight;
    pRow->AddTab(pTab, m_nWidth, FALSE, bSelected && nIndex == m_nSelected);
    // The row's height may grow with the tab, so only the difference is added to the total.
    m_nTotalHeight += pRow->m_nHeight - nOld;
    return;
  }
  CTabRow* pRow = new CTabRow(TRUE);
  pRow->m_nRow = static_cast<int>(m_arrRows.Add(pRow));
  if (bSelected) m_nSelectedRow = pRow->m_nRow;
  pRow->AddTab(pTab, m_nWidth, FALSE, bSelected && nIndex == m_nSelected);
  m_nTotalHeight += pRow->m_nHeight;
}

// Rebuilds the rows from the tab array and needs row 0 to exist. Rows beyond the first are
// deleted, so no CTabRow pointer to them may be kept across a call.
void CTabManager::RecalcLayout() {
  // Rows beyond the first are the multi-line mode's; none survives a layout
  // (switching to single-line would otherwise leave them with stale tabs).
  m_arrRows[0]->Reset();
  while (GetRowCount() > 1) {
    CTabRow* pRow = m_arrRows[GetRowCount() - 1];
    pRow->Reset();
    delete pRow;
    m_arrRows.RemoveAt(GetRowCount() - 1);
  }
  m_nSelectedRow = -1;
  m_nFrontRow = 0;
  m_nTotalHeight = 0;

  for (int i = 0; i < GetCount(); ++i) {
    CTab* pTab = m_arrTabs[i];
    pTab->m_nIndex = i;
    if (!pTab->m_bVisible) continue;
    if (m_bSingleLine) {
      m_arrRows[0]->AddTab(pTab, m_nWidth, TRUE, i == m_nSelected);
      m_nSelectedRow = 0;
      m_nTotalHeight = std::max(m_nTotalHeight, pTab->m_nHeight);
    } else {
      PlaceInRows(pTab, i == m_nSelected);
    }
  }
  if (!m_bSingleLine && GetRowCount() > 1) Balance();
  if (CTab* pTab = GetTab(m_nSelected)) {
    m_nSelectedRow = pTab->m_nRow;
    // A hidden selected tab stands in no row: a front row of -1 would
    // index before the first row when the rows are drawn and hit-tested.
    if (pTab->m_nRow >= 0) m_nFrontRow = pTab->m_nRow;
  }
}

// Spreads the visible tabs evenly: 10 tabs over 3 rows give a share of 3 and an extra of 1, hence
// 4, 3 and 3. There must be at least one row, as the count is a divisor.
void CTabManager::Balance() {
  const int nVisible = VisibleCount();
  const int nRows = GetRowCount();
  const int nShare = nVisible / nRows;
  const int nExtra = nVisible % nRows;
  bool bBalanced = true;
  for (int r = 0; r < nRows && bBalanced; ++r)
    bBalanced = m_arrRows[r]->GetCount() == nShare + (r < nExtra ? 1 : 0);
  if (bBalanced) return;

  m_nTotalHeight = 0;
  int t = 0;
  int nCarry = 0;
  const int n = GetCount();
  for (int r = 0; r < nRows; ++r) {
    CTabRow* pRow = m_arrRows[r];
    pRow->Reset();
    // Slots a row could not fill pass to the next one: if row 0 was to take 4 but holds 3, row 1
    // is offered one more than its share.
    int q = nShare + (r < nExtra ? 1 : 0) + nCarry;
    nCarry = 0;
    for (int slot = 0; slot < q; ++slot) {
      while (t < n && !m_arrTabs[t]->m_bVisible) ++t;
      if (t >= n) break;
      CTab* pTab = m_arrTabs[t];
      // An empty row takes any tab: no row stays empty.
      if (pRow->GetCount() > 0 && (pRow->m_bFull || !pRow->Fits(pTab->m_nWidth, m_nWidth))) {
        // The refused tab is not stepped over, so it is the first one offered to the next row.
        pRow->m_bFull = 1;
        ++nCarry;
        continue;
      }
      const int nOld = pRow->m_nHeight;
      pRow->AddTab(pTab, m_nWidth, FALSE, pTab->m_nIndex == m_nSelected);
      m_nTotalHeight += pRow->m_nHeight - nOld;
      ++t;
    }
  }
  // What the last row refused still needs a row.
  for (; t < n; ++t) {
    CTab* pTab = m_arrTabs[t];
    if (!pTab->m_bVisible) continue;
    // Fetched anew for each tab, as the step before may have added a row; the row count can thus
    // end higher than it began.
    CTabRow* pRow = m_arrRows[GetRowCount() - 1];
    if (pRow->Fits(pTab->m_nWidth, m_nWidth) && !pRow->m_bFull) {
      const int nOld = pRow->m_nHeight;
      pRow->AddTab(pTab, m_nWidth, FALSE, pTab->m_nIndex == m_nSelected);
      m_nTotalHeight += pRow->m_nHeight - nOld;
    } else {
      pRow->m_bFull = 1;
      pRow = new CTabRow(TRUE);
      pRow->m_nRow = static_cast<int>(m_arrRows.Add(pRow));
      pRow->AddTab(pTab, m_nWidth, FALSE, pTab->m_nIndex == m_nSelected);
      m_nTotalHeight += pRow->m_nHeight;
    }
  }
}

int CTabManager::AddTab() {
  CTabRow* pRow0 = m_arrRows[0];  // the framework's invalid-argument error without rows
  CTab* pTab = new CTab;
  const int nIndex = static_cast<int>(m_arrTabs.Add(pTab));
  pTab->m_nIndex = nIndex;
  pTab->m_dwHandle = m_dwNextHandle++;
  m_mapHandles.SetAt(pTab->m_dwHandle, pTab);
  // The new tab takes the selection when there is none, or when the selected index is not below
  // its own.
  const BOOL bSelected = m_nSelected < 0 || m_nSelected >= nIndex;
  if (bSelected) m_nSelected = nIndex;
  if (m_bSingleLine) {
    pRow0->AddTab(pTab, m_nWidth, TRUE, bSelected);
    m_nSelectedRow = 0;
    m_nTotalHeight = std::max(m_nTotalHeight, pTab->m_nHeight);
  } else {
    PlaceInRows(pTab, bSelected);
    if (GetRowCount() > 1) Balance();
  }
  return nIndex;
}

BOOL CTabManager::RemoveTab(int nIndex) {
  CTab* pTab = GetTab(nIndex);
  // A tab that stands in no row, such as a hidden one, is refused like a bad index, and nothing
  // changes.
  if (pTab == nullptr || pTab->m_nRow < 0) return FALSE;
  if (GetCount() == 1) {
    if (CTabRow* pRow = GetRow(m_nSelectedRow)) pRow->Unselect();
    m_nSelected = -1;
    m_nSelectedRow = -1;
  } else if (nIndex == m_nSelected) {
    m_nSelected = 0;
    m_nSelectedRow = m_arrTabs[0]->m_nRow;
    if (CTabRow* pRow = GetRow(m_nSelectedRow)) pRow->SelectByIndex(0);
  }
  DetachFromRow(pTab);
  m_arrTabs.RemoveAt(nIndex);
  m_mapHandles.RemoveKey(pTab->m_dwHandle);
  delete pTab;
  // The selection is not renumbered: it passes to the tab that followed.
  ClampSelection();
  RecalcLayout();
  return TRUE;
}

// The other tabs keep their indexes, so no full layout is made; a row left empty is taken out by
// hand instead.
void CTabManager::RemoveLast() {
  const int nLast = GetCount() - 1;
  if (nLast < 0) return;
  CTab* pTab = m_arrTabs[nLast];
  if (nLast == 0) {
    if (CTabRow* pRow = GetRow(m_nSelectedRow)) pRow->Unselect();
    m_nSelected = -1;
    m_nSelectedRow = -1;
  } else if (nLast == m_nSelected) {
    m_nSelected = 0;
    if (CTabRow* pRow = GetRow(m_arrTabs[0]->m_nRow)) {
      m_nSelectedRow = pRow->m_nRow;
      pRow->SelectByIndex(0);
    }
  }
  // Saved first, because DetachFromRow sets the tab's m_nRow to -1.
  const int nRow = pTab->m_nRow;
  DetachFromRow(pTab);
  m_arrTabs.RemoveAt(nLast);
  m_mapHandles.RemoveKey(pTab->m_dwHandle);
  delete pTab;
  if (!m_bSingleLine && nRow > 0 && nRow < GetRowCount() && m_arrRows[nRow]->GetCount() == 0) {
    delete m_arrRows[nRow];
    m_arrRows.RemoveAt(nRow);
    RenumberRows();
    if (m_nSelectedRow == nRow) m_nSelectedRow = -1;
    if (m_nSelectedRow > nRow) --m_nSelectedRow;
    if (m_nFrontRow >= GetRowCount()) m_nFrontRow = GetRowCount() - 1;
    SumRowHeights();
  }
  ClampSelection();
}

// Row 0 goes too, so RecalcLayout and the other methods that index it cannot follow.
void CTabManager::RemoveAll() {
  for (int r = 0; r < GetRowCount(); ++r) delete m_arrRows[r];
  m_arrRows.RemoveAll();
  for (int i = 0; i < GetCount(); ++i) delete m_arrTabs[i];
  m_arrTabs.RemoveAll();
  m_mapHandles.RemoveAll();
  m_nSelected = -1;
  m_nSelectedRow = -1;
  m_nFrontRow = 0;
  m_nTotalHeight = 0;
}

void CTabManager::SelectTab(int nIndex) {
  if (nIndex < 0) {
    if (CTabRow* pRow = GetRow(m_nSelectedRow)) pRow->Unselect();
    m_nSelected = -1;
    m_nSelectedRow = -1;
    m_nFrontRow = 0;
    return;
  }
  if (nIndex >= GetCount() || nIndex == m_nSelected) return;
  if (CTabRow* pRow = GetRow(m_nSelectedRow)) pRow->Unselect();
  m_nSelected = nIndex;
  CTab* pTab = m_arrTabs[nIndex];
  // The selected tab's rectangle is larger by this margin on each side; the scroll code in
  // CountTabsWithin and ApplyScrollPos reckons with it.
  pTab->m_rect.InflateRect(CTabRow::kSelectedMargin, CTabRow::kSelectedMargin);
  if (CTabRow* pRow = GetRow(pTab->m_nRow)) {
    m_nSelectedRow = pTab->m_nRow;
    m_nFrontRow = pTab->m_nRow;
    pRow->SelectByIndex(nIndex);
  }
}

void CTabManager::ShowTab(int nIndex, BOOL bShow) {
  CTab* pTab = GetTab(nIndex);
  if (pTab == nullptr || (pTab->m_bVisible != 0) == (bShow != 0)) return;
  pTab->m_bVisible = bShow ? 1 : 0;
  if (!bShow) {
    if (nIndex == m_nSelected) {
      // The tab being hidden is already marked invisible, so this search cannot find it again.
      int nFirst = -1;
      for (int i = 0; i < GetCount() && nFirst < 0; ++i)
        if (m_arrTabs[i]->m_bVisible) nFirst = i;
      if (nFirst >= 0) {
        SelectTab(nFirst);
      } else {
        if (CTabRow* pRow = GetRow(m_nSelectedRow)) pRow->Unselect();
        m_nSelected = -1;
        m_nSelectedRow = -1;
      }
    }
    DetachFromRow(pTab);
  }
  SumRowHeights();
  RecalcLayout();
  // Hiding the last visible tab leaves the index at -1; it is set to 0 here, so the selection can
  // be a hidden tab that stands in no row.
  if (GetTab(m_nSelected) == nullptr && GetCount() > 0)
    SelectTab(std::clamp(m_nSelected, 0, GetCount() - 1));
}

void CTabManager::ShowAll(BOOL bShow) {
  // Hiding all tabs drops the selection, except that a selected tab 0 keeps its index.
  if (!bShow && m_nSelected != 0) {
    if (CTabRow* pRow = GetRow(m_nSelectedRow)) pRow->Unselect();
    m_nSelected = -1;
    m_nSelectedRow = -1;
  }
  for (int i = 0; i < GetCount(); ++i) {
    CTab* pTab = m_arrTabs[i];
    if ((pTab->m_bVisible != 0) != (bShow != 0)) pTab->m_bVisible = bShow ? 1 : 0;
    if (!bShow) DetachFromRow(pTab);
  }
  SumRowHeights();
  if (!bShow) return;
  RecalcLayout();
  if (GetTab(m_nSelected) == nullptr && GetCount() > 0) SelectTab(0);
}

void CTabManager::SetSingleLine(BOOL bSingleLine) {
  if ((m_bSingleLine != 0) == (bSingleLine != 0)) return;
  m_bSingleLine = bSingleLine ? 1 : 0;
  for (int r = 0; r < GetRowCount(); ++r) {
    // RecalcLayout keeps the row 0 object, so its flag has to be brought in line with the mode
    // here, as the constructor did.
    m_arrRows[r]->m_bJustify = m_bSingleLine ? 0 : 1;
    m_arrRows[r]->Layout(m_nWidth);
  }
  RecalcLayout();
}

// The caller selects the measuring font into pDC first. New widths can move tabs between rows in
// multi-line mode, which takes a full layout; a single line keeps its tabs and only places them
// anew.
void CTabManager::MeasureAll(CDC* pDC) {
  for (int i = 0; i < GetCount(); ++i) {
    m_arrTabs[i]->CalcWidth(pDC, m_bCloseButtons);
    m_arrTabs[i]->CalcHeight(pDC, m_bCloseButtons);
  }
  if (!m_bSingleLine) {
    RecalcLayout();
  } else {
    m_arrRows[0]->Layout(m_nWidth);
    SumRowHeights();
  }
}

// Takes strip coordinates. With bSelect a hit also moves the selection; otherwise the manager's
// own selection stays. On a miss *pIndex is left as it was.
CTab* CTabManager::HitTest(int* pIndex, BOOL bSelect, BOOL bIncludeSelected, CTab** ppCloseHit,
                           int x, int y) {
  if (ppCloseHit != nullptr) *ppCloseHit = nullptr;
  CTab* pHit = nullptr;
  int nHitRow = -1;
  if (m_bSingleLine) {
    CTabRow* pRow = m_arrRows[0];
    if (!pRow->m_rect.IsRectEmpty() && pRow->m_rect.PtInRect(CPoint(x, y))) {
      pHit = pRow->HitTest(bSelect, bIncludeSelected, m_bCloseButtons, ppCloseHit, x, y);
      nHitRow = 0;
    }
  } else {
    const int nRows = GetRowCount();
    // The front row lies at the bottom and the following rows stack above it. With two rows of 20,
    // y 25 becomes -15, then 5 in the front row; y 10 becomes -30, -10, then 10 in the other row.
    y -= m_nTotalHeight;
    for (int k = 0; k < nRows && pHit == nullptr; ++k) {
      // Goes round from the front row: with three rows and front row 1 the order is 1, 2, 0.
      const int r = (m_nFrontRow + k) % nRows;
      CTabRow* pRow = m_arrRows[r];
      y += pRow->m_nHeight;
      if (y < 0 || pRow->m_rect.IsRectEmpty() || !pRow->m_rect.PtInRect(CPoint(x, y))) continue;
      pHit = pRow->HitTest(bSelect, bIncludeSelected, m_bCloseButtons, ppCloseHit, x, y);
      nHitRow = r;
    }
    if (pHit != nullptr && bSelect && nHitRow != m_nSelectedRow) {
      // Each row has its own selected mark, so the old row's must be cleared when the selection
      // moves to another row.
      if (CTabRow* pOld = GetRow(m_nSelectedRow)) pOld->Unselect();
      m_nSelectedRow = nHitRow;
      m_nFrontRow = nHitRow;
    }
  }
  if (pHit == nullptr) return nullptr;
  if (bSelect) m_nSelected = pHit->m_nIndex;
  if (pIndex != nullptr) *pIndex = pHit->m_nIndex;
  return pHit;
}
