/*
 * Takes the focused row from the control, asks the section's rows for a neighbour or a row one
 * page away, and hands the result back through SetFocusedRow; no position is kept here. When
 * GetNext or GetPrev answers the focused row itself, the section has ended, and the vertical moves
 * may then cross between header, body and footer. Crossing drops the Shift and Control state. The
 * icon version works on the same body rows but reads a row's index as a place in a grid, so that
 * the index modulo the icons per line is its column.
 */
#include "xtp/report/XTPReportNavigator.h"

#include <algorithm>

#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"

// The control is kept as a plain pointer and not owned. The moves return at once when it is null;
// the helpers use it untested, so they may be called only after that test.
CXTPReportNavigator::CXTPReportNavigator(CXTPReportControl* pReportControl)
    : m_pReportControl(pReportControl) {}

void CXTPReportNavigator::FocusRow(CXTPReportRow* pRow, BOOL bShiftKey, BOOL bControlKey) {
  // A null row means there is nowhere to go and leaves the focus alone, so callers can pass on
  // what a lookup gave them.
  if (pRow) m_pReportControl->SetFocusedRow(TRUE, pRow, bShiftKey, bControlKey);
}

void CXTPReportNavigator::FocusRowQuietly(CXTPReportRow* pRow) {
  if (pRow) m_pReportControl->SetFocusedRow(FALSE, pRow, FALSE, FALSE);
}

BOOL CXTPReportNavigator::IsSkipGroupsFocus() const { return m_pReportControl->m_bSkipGroupsFocus; }

void CXTPReportNavigator::DeselectGroupRows() {
  // Acts only when group rows are skipped and the report is not virtual, which lets the moves call
  // it at their end without a test of their own.
  if (IsSkipGroupsFocus() && !m_pReportControl->IsVirtualMode()) m_pReportControl->DeselectGroupRows();
}

CXTPReportSection* CXTPReportNavigator::GetFocusedSection() const {
  // The control's numbers are 0 for the body, 1 for the header and 2 for the footer; with any
  // other number there is no section, and MoveDown and MoveUp do nothing.
  switch (m_pReportControl->GetFocusedSectionIndex()) {
    case 0: return m_pReportControl->GetSectionBody();
    case 1: return m_pReportControl->GetSectionHeader();
    case 2: return m_pReportControl->GetSectionFooter();
    default: return nullptr;
  }
}

BOOL CXTPReportNavigator::FocusFooterFirstRow() {
  CXTPReportSection* pFooter = m_pReportControl->GetSectionFooter();
  // TRUE means that the footer can take the focus, not that the focus moved: a footer that is
  // empty or already focused gives TRUE too. On FALSE the caller goes on with its own section.
  if (!pFooter->IsAllowAccess() || !pFooter->IsVisible()) return FALSE;
  CXTPReportRows* pRows = pFooter->GetRows();
  if (pRows->GetCount() > 0 && !pRows->GetAt(0)->IsFocused()) FocusRowQuietly(pRows->GetAt(0));
  return TRUE;
}

BOOL CXTPReportNavigator::FocusHeaderLastRow() {
  CXTPReportSection* pHeader = m_pReportControl->GetSectionHeader();
  // The same contract as FocusFooterFirstRow, except that the row is focused with the control's
  // first argument TRUE, so it is scrolled into view.
  if (!pHeader->IsAllowAccess() || !pHeader->IsVisible()) return FALSE;
  CXTPReportRows* pRows = pHeader->GetRows();
  const int nCount = pRows->GetCount();
  if (nCount > 0 && !pRows->GetAt(nCount - 1)->IsFocused())
    m_pReportControl->SetFocusedRow(TRUE, pRows->GetAt(nCount - 1), FALSE, FALSE);
  return TRUE;
}

void CXTPReportNavigator::BeginEdit() {
  if (m_pReportControl == nullptr) return;
  CXTPReportRow* pRow = m_pReportControl->GetFocusedRow();
  if (pRow == nullptr) return;
  const BOOL bVirtual = m_pReportControl->IsVirtualMode();
  // Outside virtual mode the scroll bars and the pending paint are brought up to date before a
  // cell is edited. UpdateWindow needs a real window, hence the handle test.
  if (!bVirtual) {
    m_pReportControl->AdjustScrollBars();
    m_pReportControl->RedrawControl();
    if (m_pReportControl->GetSafeHwnd()) m_pReportControl->UpdateWindow();
  }
  CXTPReportColumn* pColumn = m_pReportControl->GetFocusedColumn();
  // A row without a record has no item to edit, whatever column is focused.
  if (pColumn == nullptr || pRow->GetRecord() == nullptr) return;
  XTP_REPORTRECORDITEM_ARGS args(m_pReportControl, pRow, pColumn);
  if (args.pItem == nullptr || !args.pItem->IsAllowEdit(&args)) return;
  if (!bVirtual) m_pReportControl->EnsureVisible(pRow);
  // EditItem receives args by address and could change it, so the item needed for the caret is
  // saved first.
  CXTPReportRecordItem* pItem = args.pItem;
  m_pReportControl->EditItem(&args);
  m_pReportControl->PlaceEditCaret(pItem, pColumn);
}

void CXTPReportNavigator::MoveDown(BOOL bShiftKey, BOOL bControlKey) {
  if (m_pReportControl == nullptr) return;
  CXTPReportRow* pFocused = m_pReportControl->GetFocusedRow();
  CXTPReportSection* pSection = GetFocusedSection();
  if (pFocused == nullptr || pSection == nullptr) return;
  CXTPReportRows* pRows = pSection->GetRows();
  // With group skipping on, GetNext passes over group rows. At the end of the section the result
  // is the focused row again, which the cases below test for.
  CXTPReportRow* pNext = pRows->GetNext(pFocused, IsSkipGroupsFocus());
  switch (pSection->GetSectionType()) {
    case xtpReportSectionHeader:
      // From the header's last row the focus goes to the first body row on screen, which need not
      // be row 0 when the body is scrolled.
      if (pNext == pFocused)
        MoveFirstVisibleRow(xtpReportSectionBody);
      else
        FocusRow(pNext, bShiftKey, bControlKey);
      break;
    case xtpReportSectionFooter:
      // Nothing lies below the footer, so its last row keeps the focus and the selection.
      if (pNext != pFocused) FocusRow(pNext, bShiftKey, bControlKey);
      break;
    default:
      if (pNext == nullptr) break;
      // An unchanged index means the body's last row. If the footer cannot take the focus, control
      // falls through to FocusRow, which applies the Shift and Control state to the same row.
      if (pNext->GetIndex() == pRows->GetFocusedRowIndex() && FocusFooterFirstRow()) break;
      FocusRow(pNext, bShiftKey, bControlKey);
      break;
  }
  DeselectGroupRows();
}

void CXTPReportNavigator::MoveUp(BOOL bShiftKey, BOOL bControlKey) {
  if (m_pReportControl == nullptr) return;
  CXTPReportRow* pFocused = m_pReportControl->GetFocusedRow();
  CXTPReportSection* pSection = GetFocusedSection();
  if (pFocused == nullptr || pSection == nullptr) return;
  CXTPReportRows* pRows = pSection->GetRows();
  CXTPReportRow* pPrev = pRows->GetPrev(pFocused, IsSkipGroupsFocus());
  switch (pSection->GetSectionType()) {
    case xtpReportSectionFooter:
      // The mirror of MoveDown: from the footer's first row the focus goes to the last body row of
      // the current page, not to the body's last row.
      if (pPrev == pFocused)
        MoveLastVisibleRow(xtpReportSectionBody);
      else
        FocusRow(pPrev, bShiftKey, bControlKey);
      break;
    case xtpReportSectionHeader:
      if (pPrev != pFocused) FocusRow(pPrev, bShiftKey, bControlKey);
      break;
    default: {
      if (pPrev == nullptr) break;
      CXTPReportSection* pHeader = m_pReportControl->GetSectionHeader();
      // The header is tested here, before the parents are scrolled into view; otherwise the body
      // could scroll although the focus stays in it. FocusHeaderLastRow repeats the test, so its
      // answer is not needed.
      if (pPrev->GetIndex() == pRows->GetFocusedRowIndex() && pHeader->IsAllowAccess() &&
          pHeader->IsVisible()) {
        // Leaving the body: its tree stays open where the focus was.
        for (CXTPReportRow* p = pFocused->GetParentRow(); p; p = p->GetParentRow())
          m_pReportControl->EnsureVisible(p);
        FocusHeaderLastRow();
        break;
      }
      FocusRow(pPrev, bShiftKey, bControlKey);
      break;
    }
  }
  DeselectGroupRows();
}

// Stepping by item has a meaning only in the icon grid; the icon navigator overrides both.
void CXTPReportNavigator::MoveNextItem(BOOL, BOOL) {}
void CXTPReportNavigator::MovePrevItem(BOOL, BOOL) {}

int CXTPReportNavigator::GetNextPageRowIndex(BOOL bForward) {
  CXTPReportRows* pRows = m_pReportControl->GetSectionBody()->GetRows();
  // Without a focused body row the index is negative, and paging starts from row 0.
  const int nStart = std::max(0, pRows->GetFocusedRowIndex());
  const int n = m_pReportControl->GetPageRowCount(nStart, bForward);
  if (n == 0) {
    DeselectGroupRows();
    return -1;
  }
  // The target is held inside the body. With 25 rows and the focus on 10, a page of 20 gives
  // min(30, 24) = 24 forward and max(0, -10) = 0 back.
  return bForward ? std::min(nStart + n, pRows->GetCount() - 1) : std::max(0, nStart - n);
}

void CXTPReportNavigator::MovePageDown(BOOL bShiftKey, BOOL bControlKey) {
  if (m_pReportControl == nullptr) return;
  CXTPReportRows* pRows = m_pReportControl->GetSectionBody()->GetRows();
  const int nIndex = GetNextPageRowIndex(TRUE);
  if (nIndex != -1) {
    CXTPReportRow* pRow = pRows->GetAt(nIndex);
    // A group row that may not take the focus is left backwards, towards the start, so the move
    // does not go further than a page. MovePageUp turns the other way for the same reason.
    if (pRow && pRow->IsGroupRow() && IsSkipGroupsFocus()) pRow = pRows->GetPrev(pRow, TRUE);
    FocusRow(pRow, bShiftKey, bControlKey);
  }
  DeselectGroupRows();
}

void CXTPReportNavigator::MovePageUp(BOOL bShiftKey, BOOL bControlKey) {
  if (m_pReportControl == nullptr) return;
  CXTPReportRows* pRows = m_pReportControl->GetSectionBody()->GetRows();
  const int nStart = std::max(0, pRows->GetFocusedRowIndex());
  // The same sum as GetNextPageRowIndex(FALSE); a page of 0 rows leaves the focus where it is.
  const int n = m_pReportControl->GetPageRowCount(nStart, FALSE);
  if (n != 0) {
    CXTPReportRow* pRow = pRows->GetAt(std::max(0, nStart - n));
    if (pRow && pRow->IsGroupRow() && IsSkipGroupsFocus()) pRow = pRows->GetNext(pRow, TRUE);
    FocusRow(pRow, bShiftKey, bControlKey);
  }
  DeselectGroupRows();
}

void CXTPReportNavigator::MoveFirstRow(BOOL bShiftKey, BOOL bControlKey) {
  if (m_pReportControl == nullptr) return;
  CXTPReportRows* pRows = m_pReportControl->GetSectionBody()->GetRows();
  if (pRows->GetCount() > 0) {
    CXTPReportRow* pRow = pRows->GetAt(0);
    // Outside virtual mode a row that already has the focus is not focused again, so repeating the
    // call leaves the selection alone. In virtual mode the call is made regardless.
    if (m_pReportControl->IsVirtualMode() || !pRow->IsFocused()) FocusRow(pRow, bShiftKey, bControlKey);
  }
  DeselectGroupRows();
}

void CXTPReportNavigator::MoveLastRow(BOOL bShiftKey, BOOL bControlKey) {
  if (m_pReportControl == nullptr) return;
  CXTPReportRows* pRows = m_pReportControl->GetSectionBody()->GetRows();
  if (pRows->GetCount() > 0) {
    CXTPReportRow* pRow = pRows->GetAt(pRows->GetCount() - 1);
    if (m_pReportControl->IsVirtualMode() || !pRow->IsFocused()) FocusRow(pRow, bShiftKey, bControlKey);
  }
  DeselectGroupRows();
}

void CXTPReportNavigator::MoveToRow(int nRowIndex, BOOL bShiftKey, BOOL bControlKey) {
  if (m_pReportControl == nullptr) return;
  CXTPReportRows* pRows = m_pReportControl->GetSectionBody()->GetRows();
  // The lower bound is applied first, so that an empty body ends at -1 and nothing is focused.
  // With 10 rows, 100 becomes 9 and -5 becomes 0. Unlike MoveFirstRow and MoveLastRow, this does
  // not deselect group rows afterwards.
  const int nIndex = std::min(std::max(nRowIndex, 0), pRows->GetCount() - 1);
  if (nIndex >= 0) FocusRow(pRows->GetAt(nIndex), bShiftKey, bControlKey);
}

void CXTPReportNavigator::MoveFirstVisibleRow(int nSection) {
  if (m_pReportControl == nullptr) return;
  if (nSection == xtpReportSectionHeader || nSection == xtpReportSectionFooter) {
    CXTPReportSection* pSection = nSection == xtpReportSectionHeader ? m_pReportControl->GetSectionHeader()
                                                                     : m_pReportControl->GetSectionFooter();
    CXTPReportRows* pRows = pSection->GetRows();
    // Header and footer take their very first row, without regard to scrolling; only the body uses
    // its top row index.
    if (pRows->GetCount() > 0 && !pRows->GetAt(0)->IsFocused()) FocusRowQuietly(pRows->GetAt(0));
    DeselectGroupRows();
    return;
  }
  if (nSection != xtpReportSectionBody) return;
  CXTPReportSection* pBody = m_pReportControl->GetSectionBody();
  CXTPReportRows* pRows = pBody->GetRows();
  const int nTop = pBody->GetTopRowIndex();
  // The top index can lie outside the rows, for example in an empty body, and then no row is
  // focused.
  CXTPReportRow* pRow = nTop >= 0 && nTop < pRows->GetCount() ? pRows->GetAt(nTop) : nullptr;
  // Only an expanded group is passed over, since its contents follow it; a collapsed one keeps the
  // focus. GetNext giving the same row means that nothing follows.
  if (pRow && pRow->IsGroupRow() && pRow->IsExpanded() && IsSkipGroupsFocus()) {
    CXTPReportRow* pNext = pRows->GetNext(pRow, TRUE);
    if (pNext && pNext != pRow) pRow = pNext;
  }
  if (pRow) m_pReportControl->SetFocusedRow(TRUE, pRow, FALSE, FALSE);
  DeselectGroupRows();
}

void CXTPReportNavigator::MoveLastVisibleRow(int nSection) {
  if (m_pReportControl == nullptr) return;
  if (nSection == xtpReportSectionHeader || nSection == xtpReportSectionFooter) {
    CXTPReportSection* pSection = nSection == xtpReportSectionHeader ? m_pReportControl->GetSectionHeader()
                                                                     : m_pReportControl->GetSectionFooter();
    CXTPReportRows* pRows = pSection->GetRows();
    const int nCount = pRows->GetCount();
    if (nCount > 0 && !pRows->GetAt(nCount - 1)->IsFocused())
      m_pReportControl->SetFocusedRow(TRUE, pRows->GetAt(nCount - 1), FALSE, FALSE);
    DeselectGroupRows();
    return;
  }
  if (nSection != xtpReportSectionBody) return;
  CXTPReportSection* pBody = m_pReportControl->GetSectionBody();
  CXTPReportRows* pRows = pBody->GetRows();
  const int nTop = pBody->GetTopRowIndex();
  const int n = m_pReportControl->GetPageRowCount(nTop, TRUE);
  const int nCount = pRows->GetCount();
  if (n >= 0 && nCount > 0) {
    // The page is added to the top row and cut at the last row: top 5 and a page of 10 in 12 rows
    // give 11.
    const int nIndex = nTop + n < nCount - 1 ? nTop + n : nCount - 1;
    m_pReportControl->SetFocusedRow(TRUE, pRows->GetAt(nIndex), FALSE, FALSE);
  }
  DeselectGroupRows();
}

void CXTPReportNavigator::MoveLeftRight(BOOL bBack, BOOL bShiftKey, BOOL bControlKey) {
  if (m_pReportControl == nullptr) return;
  CXTPReportControl* pControl = m_pReportControl;
  CXTPReportRow* pFocused = pControl->GetFocusedRow();
  if (pFocused == nullptr) return;
  const int nDirection = bBack ? -1 : 1;
  // Row and column may both change below, so the updates are bracketed. Each path from here must
  // reach EndUpdate; a return in between would leave the control in its update state.
  pControl->BeginUpdate();
  CXTPReportColumn* pFocusedColumn = pControl->GetFocusedColumn();
  const int nStart = pFocusedColumn ? pFocusedColumn->GetIndex() : -1;
  // First another column in the same row; only when there is none that way does the focus go to
  // the neighbouring row.
  if (CXTPReportColumn* pColumn = pControl->GetNextFocusableColumn(pFocused, nStart, nDirection)) {
    pControl->SetFocusedColumn(pColumn);
  } else if (CXTPReportSection* pSection = pFocused->GetSection()) {
    CXTPReportRows* pRows = pSection->GetRows();
    // Group rows are not skipped here, even when the control skips them; such a row is deselected
    // again below.
    CXTPReportRow* pRow = bBack ? pRows->GetPrev(pFocused, FALSE) : pRows->GetNext(pFocused, FALSE);
    if (pRow && pRow != pFocused) {
      pControl->SetFocusedRow(TRUE, pRow, bShiftKey, bControlKey);
      // The focus is read back rather than taken from pRow, because the control has the last word
      // on which row got it.
      if (CXTPReportRow* pNewFocused = pControl->GetFocusedRow()) {
        // The search begins just outside the row's columns: with 5 columns it goes back from 5 and
        // forward from -1, so the new row is entered at its far or near end. A row without a
        // focusable column leaves no column focused.
        const int nFrom = bBack ? pControl->GetColumns()->GetCount() : -1;
        pControl->SetFocusedColumn(pControl->GetNextFocusableColumn(pNewFocused, nFrom, nDirection));
        if (pNewFocused->IsGroupRow() && IsSkipGroupsFocus()) pNewFocused->SetSelected(FALSE);
      }
    }
  }
  DeselectGroupRows();
  pControl->EndUpdate();
}

// --- Icon view

CXTPReportIconNavigator::CXTPReportIconNavigator(CXTPReportControl* pReportControl)
    : CXTPReportNavigator(pReportControl) {}

namespace {
// The result is used as a divisor, and the control's count can be 0.
int IconsPerLine(const CXTPReportControl* pControl) { return std::max(1, pControl->m_iIconPerRow); }
}  // namespace

void CXTPReportIconNavigator::BeginEdit() {
  if (m_pReportControl == nullptr) return;
  CXTPReportRow* pRow = m_pReportControl->GetFocusedRow();
  // In the icon view the edited column is the one set for the icons, not the focused one.
  CXTPReportColumn* pColumn = m_pReportControl->GetColumns()->Find(m_pReportControl->m_iIconViewColumn);
  if (pRow == nullptr || pRow->GetRecord() == nullptr || pColumn == nullptr) return;
  XTP_REPORTRECORDITEM_ARGS args(m_pReportControl, pRow, pColumn);
  if (args.pItem && args.pItem->IsAllowEdit(&args)) m_pReportControl->EditItem(&args);
}

void CXTPReportIconNavigator::MoveNextItem(BOOL bShiftKey, BOOL bControlKey) {
  if (m_pReportControl == nullptr || !m_pReportControl->IsIconView()) return;
  CXTPReportRow* pFocused = m_pReportControl->GetFocusedRow();
  if (pFocused == nullptr) return;
  CXTPReportRows* pRows = m_pReportControl->GetSectionBody()->GetRows();
  CXTPReportRow* pNext = pRows->GetNext(pFocused, IsSkipGroupsFocus());
  const int nIndex = pNext ? pNext->GetIndex() : -1;
  // The next row counts only if its index is larger. At the last icon GetNext stays in place, and
  // the focus goes to the footer if that can take it.
  if (nIndex >= 0 && nIndex < pRows->GetCount() && nIndex > pFocused->GetIndex()) {
    FocusRow(pNext, bShiftKey, bControlKey);
  } else if (FocusFooterFirstRow()) {
    DeselectGroupRows();
  }
}

void CXTPReportIconNavigator::MovePrevItem(BOOL bShiftKey, BOOL bControlKey) {
  if (m_pReportControl == nullptr || !m_pReportControl->IsIconView()) return;
  CXTPReportRow* pFocused = m_pReportControl->GetFocusedRow();
  if (pFocused == nullptr) return;
  CXTPReportRows* pRows = m_pReportControl->GetSectionBody()->GetRows();
  CXTPReportRow* pPrev = pRows->GetPrev(pFocused, IsSkipGroupsFocus());
  const int nIndex = pPrev ? pPrev->GetIndex() : -1;
  // As in MoveNextItem, but a row counts only if its index is smaller; otherwise the header is
  // tried.
  if (nIndex >= 0 && nIndex < pFocused->GetIndex()) {
    FocusRow(pPrev, bShiftKey, bControlKey);
  } else if (FocusHeaderLastRow()) {
    DeselectGroupRows();
  }
}

void CXTPReportIconNavigator::MoveLine(BOOL bDown, BOOL bShiftKey, BOOL bControlKey) {
  if (m_pReportControl == nullptr) return;
  CXTPReportRow* pFocused = m_pReportControl->GetFocusedRow();
  if (pFocused == nullptr) return;
  CXTPReportRows* pRows = m_pReportControl->GetSectionBody()->GetRows();
  // Steps row by row until the index falls in the same grid column, instead of adding c, so that
  // skipped group rows are taken into account. With c = 4 and i = 5 it passes 6, 7 and 8 and stops
  // at 9, as 9 % 4 = 5 % 4.
  const int c = IconsPerLine(m_pReportControl);
  const int i = pFocused->GetIndex();
  CXTPReportRow* pRow = pFocused;
  for (;;) {
    CXTPReportRow* pNext = bDown ? pRows->GetNext(pRow, IsSkipGroupsFocus())
                                 : pRows->GetPrev(pRow, IsSkipGroupsFocus());
    if (pNext == nullptr) return;
    // A step that keeps the index marks the end of the rows; without this test the loop would not
    // finish when no row ahead fits the column. The column is compared first, so that a focused
    // row at the very end still leaves through the break.
    const BOOL bStuck = pNext->GetIndex() == pRow->GetIndex();
    pRow = pNext;
    if (pRow->GetIndex() % c == i % c) break;
    if (bStuck) return;
  }
  // The neighbouring section is tried only when the very first step stayed on the focused row,
  // that is from the last icon going down or the first going up. Other icons with nothing ahead in
  // their column keep the focus.
  if (bDown ? pRow->GetIndex() > i : pRow->GetIndex() < i) {
    FocusRow(pRow, bShiftKey, bControlKey);
  } else if (pRow == pFocused && (bDown ? FocusFooterFirstRow() : FocusHeaderLastRow())) {
    DeselectGroupRows();
  }
}

void CXTPReportIconNavigator::MoveDown(BOOL bShiftKey, BOOL bControlKey) {
  MoveLine(TRUE, bShiftKey, bControlKey);
}

void CXTPReportIconNavigator::MoveUp(BOOL bShiftKey, BOOL bControlKey) {
  MoveLine(FALSE, bShiftKey, bControlKey);
}

void CXTPReportIconNavigator::MovePageDown(BOOL bShiftKey, BOOL bControlKey) {
  if (m_pReportControl == nullptr) return;
  CXTPReportRows* pRows = m_pReportControl->GetSectionBody()->GetRows();
  if (pRows->GetCount() == 0) return;
  const int c = IconsPerLine(m_pReportControl);
  const int i = std::max(0, pRows->GetFocusedRowIndex());
  // The page is counted from the first icon of the focused line, i - i % c, because a line of
  // icons scrolls as a whole.
  const int n = m_pReportControl->GetPageRowCount(i - i % c, TRUE);
  // The target is cut at the last row and then moved back to the focused column. With c = 4, i =
  // 5, a page of 12 and 16 rows, 15 goes back to 13. If no such row lies below, the last row is
  // taken.
  int t = std::min(i + n, pRows->GetCount() - 1);
  while (t > i && t % c != i % c) t--;
  if (t == i)
    MoveLastRow(bShiftKey, bControlKey);
  else
    FocusRow(pRows->GetAt(t), bShiftKey, bControlKey);
}

void CXTPReportIconNavigator::MovePageUp(BOOL bShiftKey, BOOL bControlKey) {
  if (m_pReportControl == nullptr) return;
  CXTPReportRows* pRows = m_pReportControl->GetSectionBody()->GetRows();
  if (pRows->GetCount() == 0) return;
  const int c = IconsPerLine(m_pReportControl);
  const int i = std::max(0, pRows->GetFocusedRowIndex());
  // The mirror of MovePageDown: from i = 13 with c = 4 and a page of 16 the target is cut to 0 and
  // moves forward to 1. If the search comes back to i, the first row is taken.
  int t = std::max(0, i - m_pReportControl->GetPageRowCount(i - i % c, FALSE));
  while (t < i && t % c != i % c) t++;
  if (t == i)
    MoveFirstRow(bShiftKey, bControlKey);
  else
    FocusRow(pRows->GetAt(t), bShiftKey, bControlKey);
}

void CXTPReportIconNavigator::MoveLeftRight(BOOL bBack, BOOL bShiftKey, BOOL bControlKey) {
  // Left and right step through the icons in row order, so they run on from one line to the next;
  // the focused column plays no part.
  if (bBack)
    MovePrevItem(bShiftKey, bControlKey);
  else
    MoveNextItem(bShiftKey, bControlKey);
}
