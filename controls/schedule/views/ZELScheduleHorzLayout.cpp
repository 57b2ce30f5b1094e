// The horizontal views' geometry: row heights and scroll ranges, the row
// tops, the rectangles of rows, appointments and time blocks, the point
// queries, bringing a row into view and the invalidation helpers.
#include <algorithm>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleHorz.h"
#include "controls/schedule/views/ZELScheduleHitItems.h"

namespace {

// Whatever is not a group, an appointment or a new time block is cast to an entity without a
// further check. A new kind of item needs its own test here, or the cast would be wrong for it.
CZELScheduleEntity* EntityOf(CZELScheduleItem* pOwner) {
  if (!pOwner || pOwner->IsGroup() || pOwner->IsAppt() || pOwner->IsNewTimeBlock()) return nullptr;
  return static_cast<CZELScheduleEntity*>(pOwner);
}

}  // namespace

// --- Row heights and scroll ranges ---

void CZELScheduleHorz::RecalcLayout() {
  // Without rows, a window or a usable interval the bars and sizes stay as they were. The interval
  // size is also a divisor below.
  if (m_entities.GetSize() == 0 || !GetSafeHwnd() || m_nInterval <= 0 || m_nIntervalSize <= 0)
    return;
  CRect rcClient;
  GetClientRect(&rcClient);

  // The time axis.
  if (AxisPixels() > rcClient.Width()) {
    // Read before the style changes, so that OnAxisBarShown runs when the bar appears and not at
    // each later layout.
    const BOOL bHadBar = (GetStyle() & WS_HSCROLL) != 0;
    ModifyStyle(0, WS_HSCROLL);
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE};
    AxisRange(&si.nMin, &si.nMax);
    // The page counts intervals, not pixels: a client width of 860 less a column of 100, at 20 per
    // interval, makes 38.
    si.nPage =
        static_cast<UINT>(std::max(0, (rcClient.Width() - m_nEntityColumnWidth) / m_nIntervalSize));
    SetScrollInfo(SB_HORZ, &si, TRUE);
    if (!bHadBar) OnAxisBarShown();
  } else {
    ModifyStyle(WS_HSCROLL, 0);
    SetScrollPos(SB_HORZ, 0, TRUE);
  }

  // The rows.
  GetClientRect(&rcClient);
  // The client area is read again above because showing or hiding the horizontal bar changes the
  // height the rows can share.
  SCROLLINFO vsi = {sizeof(vsi), SIF_ALL};
  if (!GetScrollInfo(SB_VERT, &vsi)) vsi.nPos = 0;
  const int nBars = TopBarHeight() + BottomBarHeight();
  int nMax = 0;
  if (m_nAutosize > 0) {
    int n = 0;
    for (INT_PTR i = 0; i < m_entities.GetSize(); ++i)
      if (m_entities[i] && m_entities[i]->m_bChecked) ++n;
    // Keeps the division below from failing when no row is checked.
    if (n < 1) n = 1;
    // With a height of 500, bars of 20 and 7 shown rows, h is 480 / 7 = 68. That leaves 4 pixels,
    // so the first four rows get 69 and the others 68, which fills the 480 exactly. If the minimum
    // size wins instead, nothing is spare and the rows may run past the client area.
    int h = (rcClient.Height() - nBars) / n;
    if (h < m_nEntityMinSize) h = m_nEntityMinSize;
    m_nRowHeight = h;
    // The pixels the even share leaves go one each to the first rows.
    int nSpare = std::max(0, rcClient.Height() - h * n - nBars);
    int nTotal = 0;
    for (INT_PTR i = 0; i < m_entities.GetSize(); ++i) {
      CZELScheduleEntity* pEntity = m_entities[i];
      if (!pEntity || !pEntity->m_bChecked) continue;
      pEntity->m_nSize = h + (nSpare > 0 ? 1 : 0);
      if (nSpare > 0) --nSpare;
      nTotal += pEntity->m_nSize;
    }
    m_nRowsHeight = nTotal;
    nMax = nBars + nTotal - 1;
  } else {
    int nTotal = 0;
    for (INT_PTR i = 0; i < m_entities.GetSize(); ++i)
      if (m_entities[i] && m_entities[i]->m_bChecked) nTotal += m_entities[i]->m_nSize;
    m_nRowsHeight = nTotal;
    // Rows keep their own sizes here, and the second term keeps the present scroll position in
    // range when they shrink. With a height of 400 and position 50, nMax is at least 450, so
    // positions up to 51 remain reachable.
    nMax = std::max(nBars + nTotal - 1, rcClient.Height() + vsi.nPos);
  }
  if (nBars + m_nRowsHeight > rcClient.Height()) {
    ModifyStyle(0, WS_VSCROLL);
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE};
    si.nMin = 0;
    si.nMax = nMax;
    si.nPage = static_cast<UINT>(rcClient.Height());
    SetScrollInfo(SB_VERT, &si, TRUE);
  } else {
    ModifyStyle(WS_VSCROLL, 0);
    SetScrollPos(SB_VERT, 0, TRUE);
  }
  // A changed scroll bar style takes effect on the frame only after SWP_FRAMECHANGED. Size, place
  // and z-order stay as they are.
  SetWindowPos(nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Repeats the walk of Draw without painting, for callers that need row tops before the next paint.
// Hidden rows take no space and keep the m_nPosition they had.
void CZELScheduleHorz::PlaceRows() {
  int y = TopBarHeight();
  const int nScroll = GetSafeHwnd() ? GetScrollPos(SB_VERT) : 0;
  BOOL bShifted = FALSE;
  for (INT_PTR i = 0; i < m_entities.GetSize(); ++i) {
    // The test comes before the check for hidden rows, so the offset is taken off even when the
    // first scrolling row is hidden.
    if (!bShifted && i > m_nFrozenEntity) {
      y -= nScroll;
      bShifted = TRUE;
    }
    CZELScheduleEntity* pEntity = m_entities[i];
    if (!pEntity || !pEntity->m_bChecked) continue;
    pEntity->m_nPosition = y;
    y += pEntity->m_nSize;
  }
}

// --- Rectangles ---

CRect* CZELScheduleHorz::GetEntityRect(CRect* pOut, CZELScheduleEntity* pEntity) {
  if (!pOut) return pOut;
  pOut->SetRectEmpty();
  if (!pEntity || !pEntity->m_bChecked) return pOut;
  CRect rcClient(0, 0, 0, 0);
  if (GetSafeHwnd()) GetClientRect(&rcClient);
  // Rests on m_nPosition, so after a scroll or a change of size the rows must be placed or painted
  // before this is right.
  pOut->SetRect(0, pEntity->m_nPosition, rcClient.right, pEntity->m_nPosition + pEntity->m_nSize);
  return pOut;
}

// A given row rectangle saves the lookup of the owner and serves rows that are being painted.
// Without it the appointment's entity supplies the row, and an appointment with no entity starts
// from an empty rectangle.
CRect* CZELScheduleHorz::GetApptRect(CRect* pOut, CZELScheduleAppt* pAppt, const CRect* pRow,
                                     BOOL bInset) {
  if (!pOut) return pOut;
  if (pRow) *pOut = *pRow;
  if (!pAppt) return pOut;
  if (!pRow) {
    if (CZELScheduleEntity* pEntity = pAppt->GetEntity())
      GetEntityRect(pOut, pEntity);
    else
      pOut->SetRectEmpty();
  }
  SpanToX(pAppt->m_dtStart, pAppt->m_dtEnd, pOut);
  // Appointments that share a row divide its height into lanes. For a row at 100 with height 60,
  // three lanes, lane 1 and a span of 2, h is 20 and the result runs from 120 to 160.
  if (pAppt->m_nLaneCount > 1) {
    const int h = pOut->Height() / pAppt->m_nLaneCount;
    pOut->top += pAppt->m_nLane * h;
    pOut->bottom = pOut->top + pAppt->m_nLaneSpan * h;
  }
  if (bInset) {
    pOut->top += 2;
    pOut->bottom -= 2;
  }
  return pOut;
}

CRect* CZELScheduleHorz::GetTimeBlockRect(CRect* pOut, CZELScheduleNewTimeBlock* pBlock,
                                          const CRect* pRow) {
  if (!pOut) return pOut;
  if (pRow) *pOut = *pRow;
  if (!pBlock) return pOut;
  if (!pRow) {
    // The block knows its parent as a general item, and a parent that is not an entity leaves the
    // rectangle without a row.
    if (CZELScheduleEntity* pEntity = EntityOf(pBlock->m_pParent))
      GetEntityRect(pOut, pEntity);
    else
      pOut->SetRectEmpty();
  }
  SpanToX(pBlock->m_dtStart, pBlock->m_dtEnd, pOut);
  return pOut;
}

CRect* CZELScheduleHorz::GetWorkSpaceRect(CRect* pOut) {
  if (!pOut) return pOut;
  pOut->SetRectEmpty();
  if (GetSafeHwnd()) GetClientRect(pOut);
  pOut->left += m_nEntityColumnWidth;
  pOut->top += TopBarHeight();
  pOut->bottom -= BottomBarHeight();
  return pOut;
}

CRect* CZELScheduleHorz::GetScrollAreaRect(CRect* pOut) {
  // The result is null for a null pOut alone, so the loop can write through it.
  if (!GetWorkSpaceRect(pOut)) return pOut;
  for (INT_PTR i = 0; i <= m_nFrozenEntity && i < m_entities.GetSize(); ++i)
    if (m_entities[i]) pOut->top += m_entities[i]->m_nSize;
  return pOut;
}

// --- Point queries ---

CZELScheduleEntity* CZELScheduleHorz::EntityFromPoint(int x, int y) {
  if (!GetSafeHwnd()) return nullptr;
  CRect rcClient;
  GetClientRect(&rcClient);
  if (m_bLeftTimeBar && y < m_nTimeBarHeight) return nullptr;
  if (y > rcClient.bottom - BottomBarHeight()) return nullptr;
  if (x < rcClient.left || x > rcClient.right) return nullptr;
  for (INT_PTR i = 0; i < m_entities.GetSize(); ++i) {
    CZELScheduleEntity* pEntity = m_entities[i];
    if (!pEntity || !pEntity->m_bChecked) continue;
    // Both edges count, so on a shared edge the earlier row wins: with rows at 20 and 50, each 30
    // high, y = 50 finds the first. Frozen rows come first in the list and therefore win over rows
    // scrolled behind them.
    if (pEntity->m_nPosition <= y && y <= pEntity->m_nPosition + pEntity->m_nSize) return pEntity;
  }
  return nullptr;
}

CZELScheduleAppt* CZELScheduleHorz::ApptFromPoint(CZELScheduleEntity* pRow, CRect* pOut, int x,
                                                  int y) {
  return zel::schedule_hit::ApptAt(*this, pRow, pOut, x, y);
}

CZELScheduleNewTimeBlock* CZELScheduleHorz::TimeBlockFromPoint(CZELScheduleEntity* pRow, int x,
                                                               int y) {
  return zel::schedule_hit::TimeBlockAt(*this, pRow, x, y);
}

// Tests in the order of HitTest, bars before rows and appointments before time blocks, but answers
// with the region alone. It stores no hit and does not tell dividers or lead and trail parts from
// their surroundings.
int CZELScheduleHorz::HitRegion(int x, int y) {
  CRect rcClient(0, 0, 0, 0);
  if (GetSafeHwnd()) GetClientRect(&rcClient);
  const int x0 = m_nEntityColumnWidth;
  if (m_bLeftTimeBar && y <= m_nTimeBarHeight) return x <= x0 ? HitTimeBarHeader : HitTimeBar;
  if (m_bRightTimeBar && y >= rcClient.bottom - m_nTimeBarHeight)
    return x <= x0 ? HitSecondTimeBarHeader : HitSecondTimeBar;
  CZELScheduleEntity* pRow = EntityFromPoint(x, y);
  if (!pRow) return HitWorkSpace;
  if (x <= x0) return HitHeader;
  if (ApptFromPoint(pRow, nullptr, x, y)) return HitAppt;
  if (TimeBlockFromPoint(pRow, x, y)) return HitTimeBlock;
  return HitEntity;
}

// --- Bringing a row into view ---

void CZELScheduleHorz::EnsureEntityVisible(CZELScheduleEntity* pEntity) {
  if (!pEntity || !GetSafeHwnd()) return;
  CRect a;
  GetScrollAreaRect(&a);
  CRect row(0, 0, 0, 0);
  if (pEntity->m_bChecked)
    row.SetRect(0, pEntity->m_nPosition, 0, pEntity->m_nPosition + pEntity->m_nSize);
  // A shown time bar's height is a margin on its side of the area.
  const int nBottomLimit = a.bottom - BottomBarHeight();
  const int nTopLimit = a.top + TopBarHeight();
  int nDelta = 0;
  // The bottom edge is tested first, so a row that crosses both limits is aligned by its bottom.
  if (row.bottom > nBottomLimit)
    nDelta = row.bottom - a.bottom;
  else if (row.top < nTopLimit)
    nDelta = row.top - a.top;
  else
    return;
  // This moves the bar alone. The row tops follow in the repaint that Invalidate asks for, so
  // m_nPosition is out of date until then.
  SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + nDelta, TRUE);
  Invalidate(TRUE);
}

// --- Invalidation ---

void CZELScheduleHorz::InvalidateEntity(CZELScheduleEntity* pEntity) {
  if (!pEntity || !pEntity->m_bChecked || !GetSafeHwnd()) return;
  CRect rc;
  // Conflicts and guides reach across rows.
  if (m_bConflictAll || m_nGuides)
    GetWorkSpaceRect(&rc);
  else
    GetEntityRect(&rc, pEntity);
  InvalidateRect(&rc, TRUE);
}

void CZELScheduleHorz::InvalidateAppt(CZELScheduleAppt* pAppt) {
  // Null is accepted, which lets HitTest pass its old and new hits without looking at them.
  if (!pAppt || !GetSafeHwnd()) return;
  CRect rc;
  GetApptRect(&rc, pAppt, nullptr, FALSE);
  // InvalidateRect leaves out the column at the right edge, so the rectangle is widened by one to
  // repaint that column too.
  rc.right += 1;
  InvalidateRect(&rc, TRUE);
}

void CZELScheduleHorz::InvalidateTimeBlock(CZELScheduleNewTimeBlock* pBlock) {
  if (!pBlock || !GetSafeHwnd()) return;
  CRect rc;
  GetTimeBlockRect(&rc, pBlock, nullptr);
  rc.right += 1;
  InvalidateRect(&rc, TRUE);
}

void CZELScheduleHorz::InvalidateTimeBars() {
  if (!GetSafeHwnd()) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  if (m_bLeftTimeBar) {
    // Covers the full client width, so the corner above the entity column is repainted with the
    // bar.
    CRect rc(rcClient.left, rcClient.top, rcClient.right, rcClient.top + m_nTimeBarHeight);
    InvalidateRect(&rc, TRUE);
  }
  if (m_bRightTimeBar) {
    CRect rc(rcClient.left, rcClient.bottom - m_nTimeBarHeight, rcClient.right, rcClient.bottom);
    InvalidateRect(&rc, TRUE);
  }
}
