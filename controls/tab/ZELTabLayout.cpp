/*
 * Measures the tabs, lays out the strip and keeps the scroll state of a single-line strip. The
 * scroll state is held twice: m_nScrollPos is the place in row 0 of the first tab shown,
 * m_nScrollX the matching distance in pixels. ApplyScrollPos derives the distance from the
 * position, so code that changes the position calls it afterwards. RecalcScrollState decides from
 * the row's and the client's width whether the strip scrolls at all.
 */
#include <algorithm>

#include "controls/tab/ZELTabCtrl.h"
#include "core/graphics/ZELTheme.h"

namespace {
// How many of row 0's tabs, from the first, fit into nExtent (the selected
// one counted 4 narrower: its rectangle carries the inflation).
int CountTabsWithin(const CTabRow* pRow, int nExtent) {
  int nSum = 0, n = 0;
  for (int i = 0; i < pRow->GetCount(); ++i) {
    // Widths 60, 84 (selected, counted as 80) and 50 with nExtent 150 sum to 60, 140 and 190, so
    // two tabs fit.
    nSum += pRow->GetAt(i)->m_rect.Width() - (i == pRow->m_nSelected ? 4 : 0);
    if (nSum > nExtent) break;
    ++n;
  }
  return n;
}
}  // namespace

// Measuring with the font of the larger average character width keeps a tab's width the same
// whether or not it is selected. The caller must select the result into the context itself.
CFont* CZELTabCtrl::GetMeasureFont(CDC* pDC) {
  auto average = [pDC](CFont& font) {
    CFont* pOld = pDC->SelectObject(&font);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    pDC->SelectObject(pOld);
    return tm.tmAveCharWidth;
  };
  if (pDC == nullptr || m_fontSelected.m_hObject == nullptr) return &m_font;
  if (m_font.m_hObject == nullptr) return &m_fontSelected;
  return average(m_fontSelected) > average(m_font) ? &m_fontSelected : &m_font;
}

void CZELTabCtrl::RemeasureAll() {
  if (GetSafeHwnd() == nullptr) return;
  CDC* pDC = CWnd::GetDC();
  if (pDC == nullptr) return;
  CFont* pOld = pDC->SelectObject(GetMeasureFont(pDC));
  m_tabs.MeasureAll(pDC);
  // The old font goes back before the context is released, as GDI expects.
  pDC->SelectObject(pOld);
  ReleaseDC(pDC);
}

void CZELTabCtrl::LayoutStrip() {
  if (m_tabs.m_bSingleLine) {
    m_tabs.GetRow(0)->Layout(m_tabs.m_nWidth);
    m_tabs.SumRowHeights();
  } else {
    m_tabs.RecalcLayout();
  }
}

void CZELTabCtrl::RecalcScrollState() {
  CRect rcClient(0, 0, 0, 0);
  if (GetSafeHwnd() != nullptr) GetClientRect(&rcClient);
  CTabRow* pRow = m_tabs.GetRow(0);
  if (m_tabs.m_bSingleLine && pRow != nullptr &&
      pRow->m_rect.Width() >= rcClient.Width() - 4) {
    m_bScrolling = 1;
    const int nOverflow = pRow->m_rect.Width() - rcClient.Width() + 37;
    // With a row of 400 and a client of 300 the overflow is 137; if two tabs fit into that, the
    // last position is 3, but never beyond the last tab.
    m_nScrollMax = std::min(CountTabsWithin(pRow, nOverflow) + 1, m_tabs.GetCount() - 1);
    UpdateScrollButtons();
  } else {
    m_bScrolling = 0;
    m_nScrollX = 0;
    // With the offset gone the position goes too: a stale one would make
    // the next scroll start from a tab that is not shown first.
    m_nScrollPos = 0;
  }
}

void CZELTabCtrl::ApplyScrollPos() {
  CTabRow* pRow = m_tabs.GetRow(0);
  if (pRow == nullptr || m_nScrollPos < 0 || m_nScrollPos >= pRow->GetCount()) return;
  const CRect& rc = pRow->GetAt(m_nScrollPos)->m_rect;
  // The selected tab's rectangle already starts 2 further left by its inflation, so either way the
  // tab's own edge stands 2 pixels inside the client.
  m_nScrollX = m_nScrollPos == pRow->m_nSelected ? rc.left : rc.left - 2;
  UpdateScrollButtons();
  InvalidateControl(nullptr, TRUE);
}

// Two squares side by side, in client coordinates. With w 17, client right 300 and row height 21
// the unthemed result is left 266, top 6, right 300, bottom 23.
void CZELTabCtrl::GetScrollButtonsRect(CRect* pRect) {
  pRect->SetRectEmpty();
  CTabRow* pRow = m_tabs.GetRow(0);
  if (pRow == nullptr) return;
  const int w = ::GetSystemMetrics(SM_CYHSCROLL);
  CRect rcClient(0, 0, 0, 0);
  if (GetSafeHwnd() != nullptr) GetClientRect(&rcClient);
  const int left = rcClient.right - 2 * w;
  const int top = pRow->m_nHeight - w + rcClient.top + 2;
  pRect->SetRect(left, top, left + 2 * w, top + w);
  if (IsThemedLook()) pRect->OffsetRect(-2, 0);
}

void CZELTabCtrl::ScrollIntoView(CTab* pTab, BOOL bBySelection) {
  CTabRow* pRow = m_tabs.GetRow(0);
  if (pTab == nullptr || pRow == nullptr || GetSafeHwnd() == nullptr) return;
  CRect rc = pTab->m_rect;
  rc.OffsetRect(-m_nScrollX, -m_nScrollY);
  CRect rcClient, rcArrows;
  GetClientRect(&rcClient);
  GetScrollButtonsRect(&rcArrows);
  if (rc.right > rcClient.right || (m_bScrolling && rc.right >= rcArrows.left)) {
    const int nNeeded = rc.right - rcClient.right + 37;
    // At most the last tab: a position past the row is ignored when
    // applied, and the tab would stay out of view.
    m_nScrollPos = std::min(m_nScrollPos + 1 + CountTabsWithin(pRow, nNeeded),
                            std::max(0, pRow->GetCount() - 1));
    ApplyScrollPos();
  }
  // Its place in the row: hidden tabs stand in none.
  if (bBySelection && rc.left < rcClient.left && pTab->m_nRowPos >= 0) {
    m_nScrollPos = pTab->m_nRowPos;
    ApplyScrollPos();
  }
}

void CZELTabCtrl::OnSize(UINT nType, int cx, int cy) {
  CZELOleBase::OnSize(nType, cx, cy);
  m_tabs.m_nWidth = cx;
  if (!m_tabs.m_bSingleLine) {
    m_tabs.RecalcLayout();
  } else if (CTabRow* pRow = m_tabs.GetRow(0)) {
    // The space right of the row's end. With cx 300, row width 400 and m_nScrollX 150 the row ends
    // at 250 and 50 are free; tabs scrolled out on the left come back while they fit, so a 40 wide
    // one returns and leaves 10.
    int nFree = cx - pRow->m_rect.Width() + m_nScrollX;
    if (nFree >= 1 && m_nScrollX >= 1) {
      int nPos = m_nScrollPos - 1;
      while (nPos >= 0 && nPos < pRow->GetCount() && pRow->GetAt(nPos)->m_nWidth <= nFree) {
        m_nScrollX -= pRow->GetAt(nPos)->m_nWidth;
        nFree -= pRow->GetAt(nPos)->m_nWidth;
        --nPos;
      }
      m_nScrollPos = nPos + 1;
      ApplyScrollPos();
    }
  }
  if (m_nHeight >= 0) m_nHeight = std::max(m_nHeight, cy);
  // Comes after the layout, since it compares the row's width with the client's.
  RecalcScrollState();
  m_animScroll.Stop();
}
