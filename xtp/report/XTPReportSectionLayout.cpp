// The sections' bands, their heights and their vertical scrolling.
#include <algorithm>

#include "xtp/report/XTPReportBorder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"

namespace {

// Bit 4 is masked off before the choice, so style 6 measures like 2, two pixels, and 4 alone takes
// none. A mixed value such as 3 matches no case and also takes none.
int SectionDividerHeight(int nStyle) {
  // The shadow draws over the neighbour and takes no room.
  switch (nStyle & ~4) {
    case 1: return 1;
    case 2: return 2;
    case 8: return 8;
    default: return 0;
  }
}

// A border side that was not set comes as null and counts as nothing, so GetTotalHeight can add
// all three without checks.
int SectionThicknessVertical(const CXTPReportThickness* p) {
  return p ? p->GetTop() + p->GetBottom() : 0;
}

}  // namespace

CRect CXTPReportSection::GetContentRect() const {
  return m_pBorder ? m_pBorder->GetInnerRect(m_rcSection) : m_rcSection;
}

int CXTPReportSection::GetRowsHeight(CDC* pDC) {
  int nHeight = 0;
  const int nWidth = m_rcSection.Width();
  for (int i = 0; i < m_pRows->GetCount(); i++) nHeight += m_pRows->GetAt(i)->GetHeight(pDC, nWidth);
  return nHeight;
}

int CXTPReportSection::GetTotalHeight(CDC* pDC) {
  int nHeight = GetRowsHeight(pDC);
  if (m_pBorder) {
    nHeight += SectionThicknessVertical(m_pBorder->GetMargin()) +
               SectionThicknessVertical(m_pBorder->GetBorderThickness()) +
               SectionThicknessVertical(m_pBorder->GetPadding());
  }
  return nHeight;
}

// Counts whole rows only: with 50 pixels and rows of 20 the answer is 2. A first row taller than
// the section gives 0, so a caller that pages by this count must allow for no movement.
int CXTPReportSection::GetPageRowCount(CDC* pDC) {
  // While the top row is still to be worked out the page starts at the top.
  const int nTop = std::max(0, m_nTopRow);
  const int nWidth = m_rcSection.Width();
  int nLeft = m_rcSection.Height();
  int nCount = 0;
  for (int i = nTop; i < m_pRows->GetCount(); i++) {
    const int nHeight = m_pRows->GetAt(i)->GetHeight(pDC, nWidth);
    if (nHeight > nLeft) break;
    nLeft -= nHeight;
    nCount++;
  }
  return nCount;
}

// Both ends of a row's span count and the first match wins: with rows of 20, position 20 still
// gives row 0 with top 0, and 21 gives row 1 with top 20. On a miss the outputs are still written,
// as the row count and the summed height. Either output pointer may be null.
BOOL CXTPReportSection::GetRowAtScrollPos(CDC* pDC, int nWidth, int nPos, int* pnRow, int* pnRowTop) {
  int nTop = 0;
  const int nCount = m_pRows->GetCount();
  for (int i = 0; i < nCount; i++) {
    const int nHeight = m_pRows->GetAt(i)->GetHeight(pDC, nWidth);
    if (nPos >= nTop && nPos <= nTop + nHeight) {
      if (pnRow) *pnRow = i;
      if (pnRowTop) *pnRowTop = nTop;
      return TRUE;
    }
    nTop += nHeight;
  }
  if (pnRow) *pnRow = nCount;
  if (pnRowTop) *pnRowTop = nTop;
  return FALSE;
}

int CXTPReportSection::GetRowOffset(CDC* pDC, int nWidth, int nRow) {
  if (pDC == nullptr) return -1;
  int nOffset = 0;
  // A row number past the end is cut to the count, so it yields the height of all rows instead of
  // reading beyond them.
  const int nEnd = std::min(nRow, m_pRows->GetCount());
  for (int i = 0; i < nEnd; i++) nOffset += m_pRows->GetAt(i)->GetHeight(pDC, nWidth);
  return nOffset;
}

// Resolves the -1 that SetScrollOffset leaves behind and keeps the answer until the next offset.
// In mode 2 an offset that no row covers leaves m_nTopRow at -1 and returns it, which is why
// GetPageRowCount and GetTopRowIndexFor start from at least 0.
int CXTPReportSection::GetTopRowIndex() {
  if (m_nTopRow == -1) {
    if (m_pControl && m_pControl->m_scrollModeV == 2) {
      CClientDC dc(m_pControl);
      int nRow = -1;
      if (GetRowAtScrollPos(&dc, GetContentRect().Width(), m_nScrollOffset, &nRow, nullptr))
        m_nTopRow = nRow;
    } else {
      m_nTopRow = 0;
    }
  }
  return m_nTopRow;
}

// In mode 2 the pixel offset is derived again from the row, so that the two agree before the
// control is told. Only the section the control scrolls reports the change.
void CXTPReportSection::SetTopRowIndex(int nIndex) {
  m_nTopRow = nIndex;
  if (m_pControl && m_pControl->m_scrollModeV == 2) {
    CClientDC dc(m_pControl);
    m_nScrollOffset = GetRowOffset(&dc, m_rcSection.Width(), nIndex);
  }
  if (m_pControl && m_pControl->m_pSectionScroll == this) m_pControl->OnTopRowChanged();
}

void CXTPReportSection::SetScrollOffset(int nOffset) {
  m_nScrollOffset = nOffset;
  // The old top row no longer fits the new offset; GetTopRowIndex derives it when next asked. In
  // the modes other than 2 that gives row 0.
  m_nTopRow = -1;
}

int CXTPReportSection::GetTopRowIndexFor(CDC* pDC, CXTPReportRow* pRow) {
  if (pDC == nullptr || pRow == nullptr) return -1;
  const int nRow = pRow->GetIndex();
  const int nTop = GetTopRowIndex();
  // A row above the top simply becomes the top.
  if (nRow <= nTop) return nRow;
  const int nWidth = m_rcSection.Width();
  const int nCount = m_pRows->GetCount();
  int y = m_rcSection.top;
  // Past the bottom the answer is known: a jump to a far row costs a page,
  // not every row between.
  for (int i = std::max(0, nTop); i <= nRow && i < nCount && y <= m_rcSection.bottom; i++)
    y += m_pRows->GetAt(i)->GetHeight(pDC, nWidth);
  if (y < m_rcSection.bottom) return -1;
  // The row ends exactly on the bottom edge and so already shows whole; the current top is kept.
  if (y == m_rcSection.bottom && nTop >= 0) return nTop;
  // Fills the section upward from the row. With a height of 100 and rows of 30, row 4 leaves 70,
  // row 3 leaves 40, row 2 leaves 10 and row 1 no longer fits, so the top is 2. The min handles a
  // row taller than the section: it fails at once, and without the limit the answer would be the
  // row after it.
  int nLeft = m_rcSection.Height();
  for (int i = std::min(nRow, nCount - 1); i >= 0; i--) {
    nLeft -= m_pRows->GetAt(i)->GetHeight(pDC, nWidth);
    if (nLeft < 0) return std::min(i + 1, nRow);
  }
  return 0;
}

// Modes 1 and 3 move by whole rows and return FALSE when no move is needed. Mode 2 moves by pixels
// and returns TRUE even when the row already showed.
BOOL CXTPReportSection::EnsureVisible(CDC* pDC, CXTPReportRow* pRow) {
  if (pDC == nullptr || pRow == nullptr || !pRow->IsVisible() || m_pControl == nullptr) return FALSE;
  switch (m_pControl->m_scrollModeV) {
    case 1:
    case 3: {
      const int nTop = GetTopRowIndexFor(pDC, pRow);
      if (nTop == -1) return FALSE;
      SetTopRowIndex(nTop);
      return TRUE;
    }
    case 2: {
      const int nHeightSection = m_rcSection.Height();
      const int y = GetRowOffset(pDC, m_rcSection.Width(), pRow->GetIndex());
      // The scrolling section goes through the control: its bar and its
      // owner follow the offset.
      const auto scroll = [this](int nOffset) {
        if (m_pControl->m_pSectionScroll == this)
          m_pControl->SetScrollOffsetV(nOffset);
        else
          SetScrollOffset(nOffset);
      };
      if (y < m_nScrollOffset) scroll(y);
      const int h = pRow->GetHeight(pDC, m_rcSection.Width());
      // Tested after the upper edge, against the offset that step may have changed. A row at 120
      // of height 20 in a section of 100 scrolls to 40, just enough to show its bottom.
      if (y + h > m_nScrollOffset + nHeightSection) scroll(y + h - nHeightSection);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// --- The collection

BOOL CXTPReportSections::EnsureVisible(CDC* pDC, CXTPReportRow* pRow) {
  if (pRow == nullptr || pRow->GetSection() == nullptr) return FALSE;
  return pRow->GetSection()->EnsureVisible(pDC, pRow);
}

// Works in two passes: heights first, since a section that takes the rest needs to know what the
// others use, then rectangles from the top down. With an area of 300, a header of 50 and a divider
// of 2, a body in mode 3 gets 248. Hidden sections measure 0 and receive an empty rectangle at the
// current position.
void CXTPReportSections::AdjustLayout(CDC* pDC, CRect rcSections) {
  m_rcSections = rcSections;
  const int nArea = rcSections.Height();
  const int nCount = GetSize();
  CArray<int, int> arrHeight, arrDivider;
  arrHeight.SetSize(nCount);
  arrDivider.SetSize(nCount);
  int nLeft = nArea;
  for (int i = 0; i < nCount; i++) {
    CXTPReportSection* p = m_arrSections[i];
    int nHeight = 0, nDivider = 0;
    if (p->IsVisible()) {
      nDivider = SectionDividerHeight(p->m_nDividerStyle);
      switch (p->m_nHeightMode) {
        case 0: nHeight = p->m_nHeight; break;
        // A percentage of the whole area, dividers included, cut to whole pixels: 33 of 250 gives
        // 82.
        case 1: nHeight = static_cast<int>(p->m_nHeight * nArea / 100.0); break;
        case 2:
        case 4:
        case 5: nHeight = p->GetTotalHeight(pDC); break;
        default: nHeight = 0; break;
      }
    }
    arrHeight[i] = nHeight;
    arrDivider[i] = nDivider;
    nLeft -= nHeight + nDivider;
  }
  if (nLeft < 0) {
    // A shrinking section gives up the whole shortfall at once.
    for (int i = 0; i < nCount; i++)
      if (m_arrSections[i]->IsVisible() && m_arrSections[i]->m_nHeightMode == 5)
        arrHeight[i] = std::max(0, arrHeight[i] + nLeft);
  }
  // The shortfall was needed as a negative number above; from here it would turn into a negative
  // height for the sections in mode 3.
  nLeft = std::max(0, nLeft);
  for (int i = 0; i < nCount; i++)
    if (m_arrSections[i]->IsVisible() && m_arrSections[i]->m_nHeightMode == 3) arrHeight[i] = nLeft;

  int y = rcSections.top;
  for (int i = 0; i < nCount; i++) {
    CXTPReportSection* p = m_arrSections[i];
    const BOOL bDivider = p->m_nDividerStyle != 0;
    // Starts as an empty rectangle, so a section without a divider does not keep the one from an
    // earlier layout.
    p->m_rcDivider = CRect(rcSections.left, y, rcSections.right, y);
    if (bDivider && p->m_nDividerPosition == 0) {
      p->m_rcDivider.bottom = y + arrDivider[i];
      y = p->m_rcDivider.bottom;
    }
    p->m_rcSection = CRect(rcSections.left, y, rcSections.right, y + arrHeight[i]);
    y = p->m_rcSection.bottom;
    if (bDivider && p->m_nDividerPosition == 1) {
      p->m_rcDivider = CRect(rcSections.left, y, rcSections.right, y + arrDivider[i]);
      y = p->m_rcDivider.bottom;
    }
  }
}

// --- Drawing

void CXTPReportSection::Draw(CDC* pDC) {
  if (pDC == nullptr || m_pControl == nullptr) return;
  CXTPReportPaintManager* pPaint = m_pControl->GetPaintManager();
  CRect rcContent = m_rcSection;
  if (m_pBorder) {
    m_pBorder->SetBorderColor(pPaint->GetGridColor());
    m_pBorder->Draw(pDC, m_rcSection);
    rcContent = m_pBorder->GetInnerRect(m_rcSection);
  }
  int nTopRow = GetTopRowIndex();
  int nPixelOffset = 0;
  if (m_pControl->m_scrollModeV == 2 && m_pControl->m_pSectionScroll == this) {
    int nRow = 0, nRowTop = 0;
    if (GetRowAtScrollPos(pDC, rcContent.Width(), m_nScrollOffset, &nRow, &nRowTop)) {
      m_nTopRow = nTopRow = nRow;
      // The part of the first row that is scrolled out. At offset 45 with rows of 20, row 2 begins
      // at 40, so drawing starts 5 pixels above the content and the row appears cut.
      nPixelOffset = m_nScrollOffset - nRowTop;
    }
  }
  m_pControl->DrawRows(pDC, rcContent, rcContent.top - nPixelOffset, m_pRows, nTopRow, 0,
                       m_pControl->GetColumns()->GetCount());
  if (m_nDividerStyle != 0)
    pPaint->DrawSectionDivider(pDC, m_rcDivider, m_nDividerPosition, m_nDividerStyle, m_clrDivider);
}

void CXTPReportSections::Draw(CDC* pDC) {
  for (int i = 0; i < GetSize(); i++)
    if (m_arrSections[i]->IsVisible()) m_arrSections[i]->Draw(pDC);
}
