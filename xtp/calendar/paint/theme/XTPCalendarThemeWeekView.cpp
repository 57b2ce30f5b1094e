#include "xtp/calendar/paint/theme/XTPCalendarThemeWeekView.h"

#include <algorithm>

#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/XTPCalendarWeekViewDay.h"

CXTPCalendarWeekView* CXTPCalendarTheme::CTOWeekView::GetWeekView() const {
  CXTPCalendarControl* pControl = GetCalendarControl();
  return pControl ? pControl->GetWeekView() : nullptr;
}

void CXTPCalendarTheme::CTOWeekView::AdjustLayout(CDC* pDC, const CRect& rc,
                                                  BOOL /*bCallPostAdjustLayout*/) {
  CXTPCalendarWeekView* pView = GetWeekView();
  if (!pDC || !pView) return;
  // More than six columns would give none of them a cell, and no columns
  // no width: at least one cell in at least one column.
  const int nCols = std::max(pView->GetColumnsCount(), 1);
  const int nRowsPerCol = std::max(6 / nCols, 1);
  const int nColWidth = rc.Width() / nCols;
  pView->SetColumnWidth(nColWidth);
  pView->SetCellHeight(rc.Height() / nRowsPerCol);

  CTOWeekViewDay* pDayPart = GetDayPart();
  if (CTOWeekViewDayHeader* pHeader = pDayPart ? pDayPart->GetHeaderPart() : nullptr)
    pView->SetDayHeaderHeight(pHeader->CalcHeight(pDC, nColWidth));
  int nEventRowHeight = 0;
  if (pDayPart && CalcThemeEventRowHeight(pDC, pDayPart->GetSingleDayEventPart(),
                                          pDayPart->GetMultiDayEventPart(), &nEventRowHeight))
    pView->SetRowHeight(nEventRowHeight);

  // Counted from the view's first day of the week, 1 = Sunday.
  const int nSixthDay = (pView->GetFirstDayOfWeek() + 4) % 7 + 1;
  int i = 0;
  for (int c = 0; c < nCols; ++c) {
    int y = rc.top;
    for (int r = nRowsPerCol; r >= 1; --r) {
      const int nCellHeight = (rc.bottom - y) / r;
      CXTPCalendarWeekViewDay* pDay = pView->GetViewDay(i);
      if (!pDay) {
        y += nCellHeight;
        continue;
      }
      CRect rcCell(rc.left + c * nColWidth, y, rc.left + (c + 1) * nColWidth, y + nCellHeight);
      if (c == nCols - 1) rcCell.right = rc.right;
      y = rcCell.bottom;
      if (pDay->GetDayDate().GetDayOfWeek() == nSixthDay) {
        const int nMiddle = rcCell.top + rcCell.Height() / 2;
        pDay->AdjustLayout2(pDC, CRect(rcCell.left, rcCell.top, rcCell.right, nMiddle));
        rcCell.top = nMiddle;
        pDay = pView->GetViewDay(++i);
      }
      if (pDay) pDay->AdjustLayout2(pDC, rcCell);
      ++i;
    }
  }
}

void CXTPCalendarTheme::CTOWeekView::Draw(CDC* pDC) {
  CXTPCalendarWeekView* pView = GetWeekView();
  if (!pDC || !pView) return;
  pDC->SetBkMode(TRANSPARENT);
  CTOWeekViewDay* pDayPart = GetDayPart();
  if (!pDayPart) return;
  pDayPart->DrawViewDays(pView, pDC, kBeforeDrawDay, FALSE, [pDayPart](CXTPCalendarViewDay* pDay) {
    pDayPart->SetDynColors(static_cast<CXTPCalendarWeekViewDay*>(pDay));
  });
}

void CXTPCalendarTheme::CTOWeekViewDay::AdjustLayout(CCmdTarget* pObject, CDC* pDC,
                                                     const CRect& rc) {
  auto* pDay = dynamic_cast<CXTPCalendarWeekViewDay*>(pObject);
  if (!pDC || !pDay) return;
  CTOWeekViewDayHeader* pHeader = GetHeaderPart();
  const int nHeight = pHeader ? pHeader->CalcHeight(pDC, rc.Width()) : 0;
  CRect rcHeader = rc;
  rcHeader.bottom = std::min(rc.top + nHeight, rc.bottom);
  pDay->m_rcHeader = rcHeader;
  pDay->m_LayoutTheme.m_rcDayHeader = rcHeader;
  if (pHeader) pHeader->AdjustLayout(pDay, pDC, rcHeader);
  if (pDay->GetViewGroupsCount() > 0)
    if (CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(0))
      pGroup->AdjustLayout2(pDC, CRect(rc.left, rcHeader.bottom, rc.right, rc.bottom - 2));
}

BOOL CXTPCalendarTheme::CTOWeekViewDay::IsInRightColumn(CXTPCalendarWeekViewDay* pViewDay) {
  CXTPCalendarView* pView = pViewDay ? pViewDay->GetView() : nullptr;
  if (!pView) return FALSE;
  const CRect rcDay = pViewDay->GetDayRect();
  const CRect rcView = pView->GetViewRect();
  return (rcDay.left + rcDay.right) / 2 > (rcView.left + rcView.right) / 2;
}
