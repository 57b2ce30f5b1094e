#include <algorithm>

#include "controls/tab/ZELTabManager.h"

namespace {
void Inflate(CTab* pTab) {
  pTab->m_rect.InflateRect(CTabRow::kSelectedMargin, CTabRow::kSelectedMargin);
}
void Deflate(CTab* pTab) {
  pTab->m_rect.DeflateRect(CTabRow::kSelectedMargin, CTabRow::kSelectedMargin);
}

// The union, its right edge 2 further (the row's own margin).
void Grow(CRect& rcRow, const CRect& rcTab) {
  rcRow.UnionRect(&rcRow, &rcTab);
  rcRow.right += 2;
}
}  // namespace

CTabRow::CTabRow(BOOL bJustify) : m_bJustify(bJustify ? 1 : 0) {}

CTab* CTabRow::GetSelected() const {
  return m_nSelected >= 0 && m_nSelected < GetCount() ? m_arrTabs[m_nSelected] : nullptr;
}

void CTabRow::Layout(int nWidth) {
  m_nWidth = 4;
  m_nHeight = 0;
  const int n = GetCount();
  if (n == 0) return;
  m_rect.SetRectEmpty();
  for (int i = 0; i < n; ++i) {
    m_nWidth += m_arrTabs[i]->m_nWidth;
    m_nHeight = std::max(m_nHeight, m_arrTabs[i]->m_nHeight);
  }
  int per = 0, rem = 0;
  if (m_bJustify) {
    const int extra = nWidth - m_nWidth;
    per = std::max(0, extra / n - 1);
    rem = std::max(0, extra % n);
  }
  int x = 2;
  for (int i = 0; i < n; ++i) {
    CTab* pTab = m_arrTabs[i];
    const int right = x + pTab->m_nWidth + per + (rem > 0 ? 1 : 0);
    pTab->m_rect.SetRect(x, 2, right, m_nHeight + 2);
    --rem;
    x = right + 1;
    Grow(m_rect, pTab->m_rect);
    if (i == m_nSelected) Inflate(pTab);
  }
}

int CTabRow::AddTab(CTab* pTab, int nWidth, BOOL bIncremental, BOOL bSelected) {
  const int nPos = static_cast<int>(m_arrTabs.Add(pTab));
  if (!bIncremental) {
    if (bSelected) m_nSelected = nPos;
    Layout(nWidth);
  } else {
    int left = 2;
    if (nPos > 0) {
      const CRect& prev = m_arrTabs[nPos - 1]->m_rect;
      left = nPos - 1 == m_nSelected ? prev.right - 1 : prev.right + 1;
    }
    pTab->m_rect.SetRect(left, 2, left + pTab->m_nWidth, m_nHeight + 2);
    if (pTab->m_nHeight > m_nHeight) {
      m_nHeight = pTab->m_nHeight;
      for (int i = 0; i <= nPos; ++i) {
        CRect& rc = m_arrTabs[i]->m_rect;
        rc.bottom = rc.top + m_nHeight + (i == m_nSelected ? 4 : 0);
      }
    }
    m_nWidth += pTab->m_nWidth;
    if (bSelected) {
      if (CTab* pOld = GetSelected()) Deflate(pOld);
      Inflate(pTab);
      m_nSelected = nPos;
    }
    Grow(m_rect, pTab->m_rect);
  }
  pTab->m_nRow = m_nRow;
  pTab->m_nRowPos = nPos;
  return nPos;
}

void CTabRow::RemoveTab(int nPos, int nWidth) {
  if (nPos < 0 || nPos >= GetCount()) return;
  CTab* pTab = m_arrTabs[nPos];
  pTab->m_nRow = -1;
  pTab->m_nRowPos = -1;
  if (nPos == m_nSelected) {
    Deflate(pTab);
    m_nSelected = -1;
  } else if (nPos < m_nSelected) {
    --m_nSelected;  // the selected tab keeps its selection
  }
  m_arrTabs.RemoveAt(nPos);
  for (int i = nPos; i < GetCount(); ++i) m_arrTabs[i]->m_nRowPos = i;
  Layout(nWidth);
}

void CTabRow::Reset() {
  for (int i = 0; i < GetCount(); ++i) {
    m_arrTabs[i]->m_nRow = -1;
    m_arrTabs[i]->m_nRowPos = -1;
  }
  m_arrTabs.RemoveAll();
  m_rect.SetRectEmpty();
  m_nHeight = 0;
  m_nWidth = 4;
  m_nSelected = -1;
  m_bFull = 0;
}

void CTabRow::Unselect() {
  if (m_nSelected < 0) return;
  if (CTab* pTab = GetSelected()) Deflate(pTab);
  m_nSelected = -1;
}

void CTabRow::SelectByIndex(int nIndex) {
  m_nSelected = -1;
  for (int i = 0; i < GetCount(); ++i) {
    if (m_arrTabs[i]->m_nIndex == nIndex) {
      m_nSelected = i;
      return;
    }
  }
}

CTab* CTabRow::HitTest(BOOL bSelect, BOOL bIncludeSelected, BOOL bCloseButtons, CTab** ppCloseHit,
                       int x, int y) {
  const CPoint pt(x, y);
  int lo = 0, hi = GetCount() - 1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo + 1) / 2;
    CTab* pTab = m_arrTabs[mid];
    const bool bTested = mid != m_nSelected || bIncludeSelected;
    if (bTested && pTab->m_rect.PtInRect(pt) && pTab->m_bEnabled) {
      if (bSelect && mid != m_nSelected) {
        if (CTab* pOld = GetSelected()) Deflate(pOld);
        Inflate(pTab);
        m_nSelected = mid;
      }
      if (bCloseButtons && ppCloseHit != nullptr) {
        const int right = pTab->m_rect.right - (mid == m_nSelected ? 6 : 4);
        const CRect rcClose(right - 16, pTab->m_rect.top, right, pTab->m_rect.bottom);
        if (rcClose.PtInRect(pt)) *ppCloseHit = pTab;
      }
      return pTab;
    }
    if (x >= pTab->m_rect.left)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return nullptr;
}
