// The control's areas, its scroll bars and its scrolling.
#include <algorithm>

#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"

namespace {

// Sets the masked parts of a bar and shows it while there is more than a
// page to scroll.
BOOL ReportApplyScrollBar(CWnd* pWnd, int nBar, UINT nMask, int nMax, int nPage, int nPos) {
  SCROLLINFO si = {};
  si.cbSize = sizeof(si);
  // Callers may pass SIF_ALL, which also holds SIF_TRACKPOS; only the three parts that can be set
  // are kept.
  si.fMask = nMask & (SIF_RANGE | SIF_PAGE | SIF_POS);
  si.nMin = 0;
  si.nMax = nMax;
  // SCROLLINFO's page is unsigned, so a negative page would turn into a huge one without the
  // clamp.
  si.nPage = static_cast<UINT>(std::max(0, nPage));
  si.nPos = nPos;
  // Setting what the bar holds already would only draw it again (a
  // populate sets both bars, and a sort changes neither); the bar is
  // shown or hidden below either way.
  SCROLLINFO now = {};
  now.cbSize = sizeof(now);
  now.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  // Only the parts in the mask are compared. If GetScrollInfo fails, the bar counts as different
  // and is set.
  const BOOL bHeld = pWnd->GetScrollInfo(nBar, &now, now.fMask) &&
                     (!(si.fMask & SIF_RANGE) || (now.nMin == si.nMin && now.nMax == si.nMax)) &&
                     (!(si.fMask & SIF_PAGE) || now.nPage == si.nPage) &&
                     (!(si.fMask & SIF_POS) || now.nPos == si.nPos);
  if (!bHeld) pWnd->SetScrollInfo(nBar, &si, TRUE);
  // nMax is the last position, not a count: 100 rows give 99, so a page of 100 hides the bar and a
  // page of 99 shows it. Empty content gives -1 and hides it too.
  const BOOL bShow = nMax >= 0 && nMax >= nPage;
  // Showing or hiding a bar changes the client area, so Windows may send WM_SIZE and enter OnSize
  // from inside this call.
  pWnd->ShowScrollBar(nBar, bShow);
  if (bShow) pWnd->EnableScrollBar(nBar, pWnd->IsWindowEnabled() ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
  return bShow;
}

// The columns as the whole-column modes scroll them: V visible columns
// of W pixels in all; the leftmost K scrolling columns, L pixels wide,
// must leave the view to bring the right end into it.
struct ReportColumnScroll {
  int V = 0, W = 0, K = 0, L = 0;
};

// Four columns of 100 in a view of 250 give V = 4, W = 400 and an overhang R of 150. The second
// loop stops once L reaches R, here at K = 2 and L = 200. Frozen columns count in V and W but
// never in K or L. If everything fits, K and L stay 0.
ReportColumnScroll ReportMeasureColumnScroll(CXTPReportColumns* pColumns, int nViewWidth) {
  ReportColumnScroll m;
  for (int i = 0; i < pColumns->GetCount(); i++) {
    CXTPReportColumn* pColumn = pColumns->GetAt(i);
    if (pColumn == nullptr || !pColumn->IsVisible()) continue;
    m.V++;
    m.W += pColumn->GetWidth();
  }
  const int R = std::max(0, m.W - nViewWidth);
  for (int i = 0; i < pColumns->GetCount() && m.L < R; i++) {
    CXTPReportColumn* pColumn = pColumns->GetAt(i);
    if (pColumn == nullptr || !pColumn->IsVisible() || pColumn->m_bFrozen) continue;
    m.K++;
    m.L += pColumn->GetWidth();
  }
  return m;
}

void ReportSendScrollNotify(CXTPReportControl* pControl, UINT nCode, int nPosition) {
  XTP_NM_REPORTSCROLL nm = {};
  nm.nSection = pControl->m_pSectionScroll ? pControl->m_pSectionScroll->GetSectionType() : 0;
  nm.nPosition = nPosition;
  pControl->SendNotifyMessage(nCode, &nm.hdr);
}

}  // namespace

// Stacks the group box, header, sections and footer from top to bottom. With a client height of
// 500, a group box of 30, a header of 20 and a footer of 25, the header takes 30 to 50, the
// sections 50 to 475 and the footer 475 to 500.
void CXTPReportControl::AdjustLayout() {
  // The running flag turns a nested call into a no-op. An empty client area, as in a minimized
  // window, leaves the former areas in place.
  if (GetSafeHwnd() == nullptr || m_bAdjustLayoutRunning) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  if (rcClient.IsRectEmpty()) return;
  m_bAdjustLayoutRunning = TRUE;
  // Forces UpdateVScrollBar to measure the rows again, even on a call that only moves the
  // position.
  m_nKeptBarMeasure = -1;
  CClientDC dc(this);
  // Must be read before m_rcHeaderArea is overwritten below: the columns are refitted only when
  // the width has changed.
  const int nOldWidth = m_rcHeaderArea.Width();
  const int nGroupBy = (m_pReportHeader && m_bShowGroupBox) ? m_pReportHeader->GetGroupByHeight() : 0;
  const int nHeader = m_bHeaderVisible ? m_pPaintManager->GetHeaderHeight(this, &dc, rcClient.Width()) : 0;
  const int nFooter = m_bFooterVisible ? m_pPaintManager->GetFooterHeight(this, &dc, rcClient.Width()) : 0;
  const int cx = rcClient.Width();
  const int cy = rcClient.Height();
  m_rcGroupByArea = CRect(0, 0, cx, nGroupBy);
  m_rcHeaderArea = CRect(0, nGroupBy, cx, nGroupBy + nHeader);
  m_pSections->AdjustLayout(&dc, CRect(0, m_rcHeaderArea.bottom, cx,
                                       m_rcHeaderArea.bottom + cy - nFooter - nHeader - nGroupBy));
  m_rcFooterArea = CRect(0, cy - nFooter, cx, cy);
  if (m_pReportHeader && m_rcHeaderArea.Width() != nOldWidth)
    m_pReportHeader->AdjustColumnsWidth(m_rcHeaderArea.Width(), 0);
  m_bAdjustLayoutRunning = FALSE;
}

void CXTPReportControl::AdjustScrollBars() {
  if (GetSafeHwnd() == nullptr) return;
  // An open edit would stay over a cell that moves away.
  EditItem(nullptr);
  // Without body height there is nothing to measure a page against, so the bars keep their state.
  if (m_pSectionBody->m_rcSection.Height() > 0) {
    UpdateHScrollBar(FALSE, SIF_ALL);
    UpdateVScrollBar(FALSE, SIF_ALL);
  }
}

int CXTPReportControl::GetTotalColumnsWidth() const {
  int nWidth = 0;
  for (int i = 0; i < m_pColumns->GetCount(); i++) {
    CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
    if (pColumn && pColumn->IsVisible()) nWidth += pColumn->GetWidth();
  }
  return nWidth;
}

// The scrolling methods pass TRUE to close an open edit and bracket the change in an update.
// AdjustScrollBars passes FALSE, having closed the edit itself.
void CXTPReportControl::UpdateHScrollBar(BOOL bUpdate, UINT nMask) {
  if (GetSafeHwnd() == nullptr) return;
  if (bUpdate) {
    EditItem(nullptr);
    BeginUpdate();
  }
  int nMax, nPage, nPos;
  // Mode 1 counts the bar in columns, mode 3 in pixels with stops that suit whole columns, and the
  // other modes in plain pixels.
  if (m_scrollModeH == 1 || m_scrollModeH == 3) {
    const ReportColumnScroll m = ReportMeasureColumnScroll(m_pColumns, m_pSectionBody->m_rcSection.Width());
    if (m_scrollModeH == 1) {
      // Four columns of 100 in a view of 250 have K = 2, so nMax is 3 and nPage 2. The furthest
      // position is then 3 - 2 + 1 = 2, exactly K.
      nMax = m.V - 1;
      nPage = m.V - m.K;
      nPos = std::max(0, m_pColumns->HitTest(m_nLeftOffset));
    } else {
      nMax = m.W - 1;
      // The same columns give nMax 399 and nPage 200, so the furthest position is 200, which is L
      // and a column boundary.
      nPage = m.W - m.L;
      nPos = m_nLeftOffset;
    }
  } else {
    // Pixels: the content is as wide as its columns.
    nMax = GetTotalColumnsWidth() - 1;
    nPage = m_pSectionBody->m_rcSection.Width();
    nPos = m_nLeftOffset;
  }
  // Mode 1 is left out because nPos is a column there, while m_nLeftOffset is always in pixels.
  if (m_scrollModeH != 1) {
    nPage = std::min(nPage, nMax + 1);
    // Pulls the offset back when the content has shrunk or the view has grown: at width 400, view
    // 250 and offset 200, it becomes 399 - 250 + 1 = 150. The member is set directly, since
    // SetLeftOffset would call this method again.
    if (nPos > 0 && nPos - 1 + nPage > nMax) m_nLeftOffset = nPos = std::max(0, nMax - nPage + 1);
  }
  m_bHScrollBarVisible = ReportApplyScrollBar(this, SB_HORZ, nMask, nMax, nPage, nPos);
  if (bUpdate) EndUpdate();
}

void CXTPReportControl::UpdateVScrollBar(BOOL bUpdate, UINT nMask) {
  if (GetSafeHwnd() == nullptr) return;
  if (bUpdate) {
    EditItem(nullptr);
    BeginUpdate();
  }
  CXTPReportSection* pBody = m_pSectionBody;
  CXTPReportRows* pRows = pBody->GetRows();
  const int nRows = pRows->GetCount();
  const CSize szSection = pBody->m_rcSection.Size();
  // Without the range only the position moved: the rows are those
  // measured last, while nothing else changed.
  if ((nMask & SIF_RANGE) || m_nKeptBarMeasure < 0 || m_pKeptBarRows != pRows ||
      m_nKeptBarRowCount != nRows || m_szKeptBarSection != szSection) {
    CClientDC dc(this);
    // The kept number depends on the mode: the height of the rows in pixels for mode 2, otherwise
    // the highest useful top row.
    m_nKeptBarMeasure = m_scrollModeV == 2 ? pBody->GetRowsHeight(&dc) : GetMaxTopRow(&dc);
    m_pKeptBarRows = pRows;
    m_nKeptBarRowCount = nRows;
    m_szKeptBarSection = szSection;
  }
  int nMax = 0, nPage = 0, nPos = 0;
  if (m_scrollModeV == 2) {
    nMax = m_nKeptBarMeasure - 1;
    nPage = pBody->m_rcSection.Height();
    nPos = pBody->GetScrollOffset();
  } else {
    nMax = nRows - 1;
    // The page is chosen so that the bar ends at the highest top row: with 100 rows and a measure
    // of 90, nMax is 99, nPage 10 and the last position 99 - 10 + 1 = 90.
    nPage = std::min(nRows - m_nKeptBarMeasure, nMax + 1);
    nPos = pBody->GetTopRowIndex();
    if (nPos > 0 && nPos - 1 + nPage > nMax) {
      // Set directly: the bar is being worked out right now.
      nPos = std::max(0, nMax - nPage + 1);
      pBody->m_nTopRow = nPos;
    }
  }
  m_bVScrollBarVisible = ReportApplyScrollBar(this, SB_VERT, nMask, nMax, nPage, nPos);
  if (bUpdate) {
    // Its own end keeps the measure for the next scroll.
    const BOOL bOuter = m_bScrollUpdate;
    m_bScrollUpdate = !(nMask & SIF_RANGE);
    EndUpdate();
    // Restores the earlier value instead of clearing it, so a call nested in another scroll update
    // leaves the outer one's flag alone.
    m_bScrollUpdate = bOuter;
  }
}

// Walks up from the last row, taking heights off the section's height until one no longer fits;
// the row below that one is the answer. With a height of 100 and ten rows of 30, rows 9, 8 and 7
// leave 10, row 6 goes below zero, and the result is 7. If all rows fit it is 0.
int CXTPReportControl::GetMaxTopRow(CDC* pDC) {
  CXTPReportSection* pBody = m_pSectionBody;
  CXTPReportRows* pRows = pBody->GetRows();
  const int nWidth = pBody->m_rcSection.Width();
  int nLeft = pBody->m_rcSection.Height();
  for (int i = pRows->GetCount() - 1; i >= 0; i--) {
    nLeft -= pRows->GetAt(i)->GetHeight(pDC, nWidth);
    if (nLeft < 0) {
      const int nLast = pRows->GetCount() - 1;
      // A last row taller than the view is itself the top row, because i + 1 would lie past the
      // end.
      if (i == nLast) return nLast;
      return std::max(0, m_bIconView ? i + m_iIconPerRow : i + 1);
    }
  }
  return 0;
}

// Gives the distance of a page, one less than the rows that fit, so that one row stays in sight.
// In a section 100 high with rows of 30, going down from row 0 stops at row 3 and returns 3 - 0 -
// 1 = 2. A first row taller than the section gives -1, which OnVScroll raises to 1.
int CXTPReportControl::GetPageRowCount(int nFromRow, BOOL bDown) {
  CXTPReportSection* pBody = m_pSectionBody;
  CXTPReportRows* pRows = pBody->GetRows();
  const int nCount = pRows->GetCount();
  int nRow = nFromRow;
  // Starts at the first icon of the line: with 3 icons per row, index 7 becomes 6.
  if (m_bIconView && m_iIconPerRow > 0) nRow -= nRow % m_iIconPerRow;
  CClientDC dc(this);
  const int nWidth = GetTotalColumnsWidth();
  int y = pBody->m_rcSection.top;
  for (; nRow >= 0 && nRow < nCount; nRow += bDown ? 1 : -1) {
    y += pRows->GetAt(nRow)->GetHeight(&dc, nWidth);
    if (y > pBody->m_rcSection.bottom) return bDown ? nRow - nFromRow - 1 : nFromRow - nRow - 1;
  }
  // The rows ran out before the page was full, so the distance is that to the last row or to row
  // 0.
  return bDown ? nCount - nFromRow - 1 : nFromRow;
}

// Only the lower bound is applied here. UpdateHScrollBar may still pull the offset back outside
// mode 1, which is why the notification sends m_nLeftOffset and not nOffset. An unchanged offset
// sends nothing.
void CXTPReportControl::SetLeftOffset(int nOffset) {
  nOffset = std::max(0, nOffset);
  if (nOffset == m_nLeftOffset) return;
  m_nLeftOffset = nOffset;
  UpdateHScrollBar(TRUE, SIF_PAGE | SIF_POS);
  ReportSendScrollNotify(this, XTP_REPORT_NOTIFY_HSCROLL, m_nLeftOffset);
}

void CXTPReportControl::SetScrollOffsetV(int nOffset) {
  nOffset = std::max(0, nOffset);
  if (nOffset == m_pSectionBody->GetScrollOffset()) return;
  m_pSectionBody->SetScrollOffset(nOffset);
  UpdateVScrollBar(TRUE, SIF_PAGE | SIF_POS);
  ReportSendScrollNotify(this, XTP_REPORT_NOTIFY_VSCROLL, nOffset);
}

// Rounds down to the start of an icon line in icon view. The bar and the owner's notification are
// not handled here but in OnTopRowChanged.
void CXTPReportControl::SetTopRow(int nIndex) {
  nIndex = std::max(0, nIndex);
  if (nIndex == m_pSectionBody->GetTopRowIndex()) return;
  if (m_bIconView && m_iIconPerRow > 0) nIndex -= nIndex % m_iIconPerRow;
  m_pSectionBody->SetTopRowIndex(nIndex);
}

void CXTPReportControl::OnTopRowChanged() {
  UpdateVScrollBar(TRUE, SIF_PAGE | SIF_POS);
  // The position sent is in pixels in mode 2 and a row index otherwise, so the owner must read it
  // by the scroll mode.
  ReportSendScrollNotify(this, XTP_REPORT_NOTIFY_VSCROLL,
                         m_scrollModeV == 2 ? m_pSectionBody->GetScrollOffset()
                                            : m_pSectionBody->GetTopRowIndex());
}

void CXTPReportControl::EnsureColumnVisible(CXTPReportColumn* pColumn) {
  // Looking the column up by its own index makes sure it still belongs to this control; one that
  // was removed or belongs elsewhere is ignored.
  if (pColumn == nullptr || !pColumn->IsVisible() || pColumn->GetIndex() < 0 ||
      m_pColumns->GetAt(pColumn->GetIndex()) != pColumn)
    return;
  if (m_pReportHeader == nullptr || m_pReportHeader->GetWidth() <= 0 ||
      m_pSectionBody->m_rcSection.IsRectEmpty()) {
    // Not laid out yet: the next paint scrolls to it.
    m_nEnsureVisibleColumnIdx = pColumn->GetIndex();
    return;
  }
  if (pColumn->m_bFrozen) return;
  int x = 0, nLeft = 0, nFrozen = 0;
  for (int i = 0; i < m_pColumns->GetCount(); i++) {
    CXTPReportColumn* p = m_pColumns->GetAt(i);
    if (p == nullptr || !p->IsVisible()) continue;
    if (p == pColumn) nLeft = x;
    // Ends as the right edge of the last visible frozen column, the width that the frozen columns
    // cover at the left of the view.
    if (p->m_bFrozen) nFrozen = x + p->GetWidth();
    x += p->GetWidth();
  }
  const int nRight = nLeft + pColumn->GetWidth();
  const int nView = m_pSectionBody->m_rcSection.Width();
  int nOffset = m_nLeftOffset;
  // With 50 frozen, a column from 200 to 300 at offset 180 is partly covered, as 200 < 230, so the
  // offset becomes 150. On the other side, a column wider than the free space shows its left edge:
  // from 300 to 700 in a view of 250, the smaller of 450 and 250 is taken.
  if (nLeft < nOffset + nFrozen)
    nOffset = nLeft - nFrozen;
  else if (nRight > nOffset + nView)
    nOffset = std::min(nRight - nView, nLeft - nFrozen);
  SetLeftOffset(nOffset);
}

void CXTPReportControl::EnsureVisible(CXTPReportRow* pRow) {
  if (GetSafeHwnd() == nullptr || pRow == nullptr || pRow->GetSection() == nullptr) return;
  CXTPReportSection* pSection = pRow->GetSection();
  if (pSection->m_rcSection.IsRectEmpty()) {
    // Not laid out yet: the next paint scrolls to it.
    m_nEnsureVisibleRowIdx = pRow->GetIndex();
    return;
  }
  CClientDC dc(this);
  pSection->EnsureVisible(&dc, pRow);
}

void CXTPReportControl::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  // The layout must come before the bars, which are measured against the body rectangle it sets.
  // The update bracket joins both into one change.
  BeginUpdate();
  AdjustLayout();
  AdjustScrollBars();
  EndUpdate();
}

// ReportApplyScrollBar enables or greys the arrows by the window's enabled state, so the bars are
// set again when that changes. This also closes an open edit.
void CXTPReportControl::OnEnable(BOOL) { AdjustScrollBars(); }

void CXTPReportControl::OnVScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar) {
  // A non-null pointer means that a scroll bar control sent the message and not the window's own
  // bar.
  if (pScrollBar) return;
  SCROLLINFO si = {};
  si.cbSize = sizeof(si);
  // The thumb position is taken from nTrackPos because the message itself carries only 16 bits of
  // it.
  GetScrollInfo(SB_VERT, &si, SIF_ALL);
  // The last position that still fills a page: 90 for nMax 99 and a page of 10.
  const int nLimit = std::max(0, si.nMax - static_cast<int>(si.nPage) + 1);
  if (m_bIconView) {
    // Icon view scrolls through its icon column; without it nothing moves.
    if (m_iIconViewColumn < 0 || m_pColumns->Find(m_iIconViewColumn) == nullptr) return;
    const int nLine = std::max(1, m_iIconPerRow);
    int nTop = m_pSectionBody->GetTopRowIndex();
    switch (nSBCode) {
      case SB_LINEUP: nTop -= nLine; break;
      case SB_LINEDOWN: nTop += nLine; break;
      // The minimum of 1 keeps a page step moving when a single row fills the view or overflows
      // it.
      case SB_PAGEUP: nTop -= std::max(1, GetPageRowCount(nTop, FALSE)); break;
      case SB_PAGEDOWN: nTop += std::max(1, GetPageRowCount(nTop, TRUE)); break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION: nTop = si.nTrackPos; break;
      case SB_TOP: nTop = 0; break;
      case SB_BOTTOM: nTop = nLimit; break;
      default: return;
    }
    SetTopRow(std::clamp(nTop, 0, std::max(0, nLimit)));
    return;
  }
  if (m_scrollModeV == 2) {
    int nPos = m_pSectionBody->GetScrollOffset();
    switch (nSBCode) {
      case SB_LINEUP: nPos -= m_nVScrollStep; break;
      case SB_LINEDOWN: nPos += m_nVScrollStep; break;
      case SB_PAGEUP: nPos -= static_cast<int>(si.nPage); break;
      case SB_PAGEDOWN: nPos += static_cast<int>(si.nPage); break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION: nPos = si.nTrackPos; break;
      case SB_TOP: nPos = 0; break;
      case SB_BOTTOM: nPos = nLimit; break;
      default: return;
    }
    // One clamp covers every code above, the thumb position included.
    SetScrollOffsetV(std::clamp(nPos, 0, nLimit));
    return;
  }
  int nTop = si.nPos;
  switch (nSBCode) {
    case SB_LINEUP: nTop = std::max(0, nTop - 1); break;
    case SB_LINEDOWN: nTop = std::min(nLimit, nTop + 1); break;
    case SB_PAGEUP: nTop = std::max(0, nTop - std::max(1, GetPageRowCount(si.nPos, FALSE))); break;
    case SB_PAGEDOWN: nTop = std::min(nLimit, nTop + std::max(1, GetPageRowCount(si.nPos, TRUE))); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: nTop = si.nTrackPos; break;
    case SB_TOP: nTop = 0; break;
    case SB_BOTTOM: nTop = nLimit; break;
    default: return;
  }
  SetTopRow(nTop);
}

void CXTPReportControl::OnHScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar) {
  if (pScrollBar) return;
  SCROLLINFO si = {};
  si.cbSize = sizeof(si);
  GetScrollInfo(SB_HORZ, &si, SIF_ALL);
  const int nLimit = std::max(0, si.nMax - static_cast<int>(si.nPage) + 1);
  int nPos = m_nLeftOffset;
  const int nPage = m_pSectionBody->m_rcSection.Width();
  if ((m_scrollModeH == 1 || m_scrollModeH == 3) && m_pReportHeader) {
    // Whole columns: the offset moves by the width of the column that
    // leaves or enters the view.
    const int nColumnLimit =
        m_scrollModeH == 1 ? ReportMeasureColumnScroll(m_pColumns, nPage).L : nLimit;
    CXTPReportColumn *pPrev = nullptr, *pFirst = nullptr, *pNext = nullptr;
    int nFirstIndex = 0, nScrollable = 0;
    m_pReportHeader->GetScrollColumns(pPrev, pFirst, pNext, nFirstIndex, nScrollable);
    switch (nSBCode) {
      case SB_LINELEFT:
      case SB_PAGELEFT:
        if (pPrev) nPos = nPos - pPrev->GetWidth() > 0 ? nPos - pPrev->GetWidth() : 0;
        break;
      case SB_LINERIGHT:
      case SB_PAGERIGHT:
        // Moves by the width of the column leaving at the left. The limit stops it once the right
        // end is in view.
        if (pFirst) nPos = std::min(nColumnLimit, nPos + pFirst->GetWidth());
        break;
      case SB_LEFT: nPos = 0; break;
      case SB_RIGHT: nPos = nColumnLimit; break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION: {
        // In mode 1 the thumb position is a column number already. Mode 3 has to turn pixels into
        // a column count first.
        int n = si.nTrackPos;
        if (m_scrollModeH == 3) {
          // The scrolling columns before the one under the pixel position:
          // its collection index would count hidden and frozen columns
          // too and scroll past it.
          const int nHit = m_pColumns->HitTest(si.nTrackPos);
          n = 0;
          for (int i = 0; i < nHit && i < m_pColumns->GetCount(); i++) {
            CXTPReportColumn* p = m_pColumns->GetAt(i);
            if (p && p->IsVisible() && !p->m_bFrozen) n++;
          }
        }
        // Turns the count back into the pixel offset that SetLeftOffset expects, so that a dragged
        // thumb also lands on a whole column.
        nPos = m_pColumns->GetVisibleColumnsWidth(n);
        break;
      }
      default: return;
    }
    SetLeftOffset(std::max(0, nPos));
    return;
  }
  switch (nSBCode) {
    case SB_LINELEFT: nPos = std::max(0, nPos - m_nHScrollStep); break;
    case SB_LINERIGHT: nPos = std::min(nLimit, nPos + m_nHScrollStep); break;
    case SB_PAGELEFT: nPos = std::max(0, nPos - nPage); break;
    case SB_PAGERIGHT: nPos = std::min(nLimit, nPos + nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: nPos = si.nTrackPos; break;
    case SB_LEFT: nPos = 0; break;
    case SB_RIGHT: nPos = nLimit; break;
    default: return;
  }
  SetLeftOffset(nPos);
}

// Reports the bar areas as scroll bars even where the base class calls them client area. The point
// and the window rectangle are both in screen coordinates, so they compare directly.
LRESULT CXTPReportControl::OnNcHitTest(CPoint point) {
  const LRESULT nHit = CWnd::OnNcHitTest(point);
  if (nHit != HTCLIENT) return nHit;
  const DWORD dwStyle = GetStyle();
  const BOOL bVert = (dwStyle & WS_VSCROLL) != 0;
  const BOOL bHorz = (dwStyle & WS_HSCROLL) != 0;
  if (!bVert && !bHorz) return HTCLIENT;
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  // A missing bar counts as zero thickness, so the other bar's rectangle then runs the full length
  // of its side.
  const int cxVert = bVert ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
  const int cyHorz = bHorz ? ::GetSystemMetrics(SM_CYHSCROLL) : 0;
  const BOOL bLeft = (GetExStyle() & (WS_EX_LAYOUTRTL | WS_EX_LEFTSCROLLBAR)) != 0;
  if (bVert) {
    CRect rcBar(rcWindow.right - cxVert, rcWindow.top, rcWindow.right, rcWindow.bottom - cyHorz);
    if (bLeft) rcBar = CRect(rcWindow.left, rcWindow.top, rcWindow.left + cxVert, rcWindow.bottom - cyHorz);
    if (rcBar.PtInRect(point)) return HTVSCROLL;
  }
  if (bHorz) {
    const CRect rcBar(rcWindow.left, rcWindow.bottom - cyHorz, rcWindow.right - cxVert, rcWindow.bottom);
    if (rcBar.PtInRect(point)) return HTHSCROLL;
  }
  return HTCLIENT;
}
