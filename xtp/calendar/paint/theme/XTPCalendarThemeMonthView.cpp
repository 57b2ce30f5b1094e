#include "xtp/calendar/paint/theme/XTPCalendarThemeMonthView.h"

#include <algorithm>

#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewDay.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"

CXTPCalendarMonthView* CXTPCalendarTheme::CTOMonthView::GetMonthView() const {
  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPCalendarMonthView* pView = pControl ? pControl->GetMonthView() : nullptr;
  return pView && pView->GetGrid() ? pView : nullptr;
}

void CXTPCalendarTheme::CTOMonthView::AdjustLayout(CDC* pDC, const CRect& rc,
                                                   BOOL /*bCallPostAdjustLayout*/) {
  CXTPCalendarMonthView* pView = GetMonthView();
  if (!pDC || !pView) return;
  CXTPCalendarMonthView::CMonthViewGrid* pGrid = pView->GetGrid();

  CRect r = rc;
  if (CTOMonthViewWeekDayHeader* pWeekDayHeader = GetWeekDayHeaderPart())
    pWeekDayHeader->AdjustLayout(pView, pDC, r);
  r.top = std::min(r.top + pGrid->GetRowHeight(), r.bottom);
  pGrid->AdjustGridCoordinates(r);

  CTOMonthViewDay* pDayPart = GetDayPart();
  int nEventRowHeight = 0;
  if (pDayPart && CalcThemeEventRowHeight(pDC, pDayPart->GetSingleDayEventPart(),
                                          pDayPart->GetMultiDayEventPart(), &nEventRowHeight))
    pView->SetRowHeight(nEventRowHeight);

  for (int w = 0; w < pGrid->GetWeeksCount(); ++w)
    for (int d = 0; d < 7; ++d)
      if (CXTPCalendarMonthViewDay* pDay = pView->GetViewDay(w * 7 + d))
        pDay->AdjustLayout2(pDC, pGrid->GetDayRect(w, d, TRUE));
  pGrid->AdjustMultiDayEvents();
}

void CXTPCalendarTheme::CTOMonthView::Draw(CDC* pDC) {
  CXTPCalendarMonthView* pView = GetMonthView();
  if (!pDC || !pView) return;
  pDC->SetBkMode(TRANSPARENT);
  if (CTOMonthViewWeekDayHeader* pWeekDayHeader = GetWeekDayHeaderPart())
    pWeekDayHeader->Draw(pView, pDC);
  CTOMonthViewDay* pDayPart = GetDayPart();
  if (!pDayPart) return;
  // An earlier day covers a later one where they overlap.
  for (int i = pView->GetViewDayCount() - 1; i >= 0; --i)
    if (CXTPCalendarViewDay* pDay = pView->GetViewDay_(i)) pDayPart->Draw(pDay, pDC);
}

void CXTPCalendarTheme::CTOMonthViewDay::AdjustLayout(CCmdTarget* pObject, CDC* pDC,
                                                      const CRect& rc) {
  auto* pDay = dynamic_cast<CXTPCalendarMonthViewDay*>(pObject);
  if (!pDC || !pDay) return;
  CTOMonthViewDayHeader* pHeader = GetHeaderPart();
  const int nHeight = pHeader ? pHeader->CalcHeight(pDC, rc.Width()) : 0;
  CRect rcHeader = rc;
  rcHeader.bottom = std::min(rc.top + nHeight, rc.bottom);
  pDay->m_rcHeader = rcHeader;
  pDay->m_LayoutTheme.m_rcDayHeader = rcHeader;
  if (pDay->GetViewGroupsCount() > 0)
    if (CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(0))
      pGroup->AdjustLayout2(pDC, CRect(rc.left, rcHeader.bottom, rc.right, rc.bottom - 2));
}
