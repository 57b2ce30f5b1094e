// The month view, its days and its event boxes while a theme paints: the
// theme's month part lays out and draws them and sees the mouse first. A
// theme without the month part leaves the view to its classic layout and
// drawing.
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewDay.h"
#include "xtp/calendar/views/XTPCalendarMonthViewEvent.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"

namespace {

CXTPCalendarPainter* MonthTheme(const CXTPCalendarView* pView) {
  CXTPCalendarPainter* pTheme = pView ? pView->GetTheme() : nullptr;
  return pTheme && pTheme->HasThemeMonthViewPart() ? pTheme : nullptr;
}

}  // namespace

void CXTPCalendarMonthView::AdjustLayout2(CDC* pDC, const CRect& rcView,
                                          BOOL bCallPostAdjustLayout) {
  CXTPCalendarPainter* pTheme = MonthTheme(this);
  if (!pTheme) {
    AdjustLayout(pDC, rcView, bCallPostAdjustLayout);
    return;
  }
  if (!pDC) return;
  m_rcView = rcView;
  ResetTimeFormat();
  pTheme->AdjustThemeMonthViewLayout(pDC, rcView, bCallPostAdjustLayout);
  // The flag means here what it means to the classic layout.
  if (bCallPostAdjustLayout) OnPostAdjustLayout();
}

void CXTPCalendarMonthView::Draw2(CDC* pDC) {
  CXTPCalendarPainter* pTheme = MonthTheme(this);
  if (!pTheme) {
    Draw(pDC);
    return;
  }
  if (pDC) pTheme->DrawThemeMonthView(pDC);
}

BOOL CXTPCalendarMonthView::OnLButtonDown(UINT nFlags, CPoint point) {
  CXTPCalendarPainter* pTheme = GetTheme();
  if (pTheme && pTheme->OnThemeMonthViewLButtonDown(this, nFlags, point)) return TRUE;
  return CXTPCalendarView::OnLButtonDown(nFlags, point);
}

void CXTPCalendarMonthView::OnMouseMove(UINT nFlags, CPoint point) {
  if (CXTPCalendarPainter* pTheme = GetTheme())
    pTheme->OnThemeMonthViewMouseMove(this, nFlags, point);
  CXTPCalendarView::OnMouseMove(nFlags, point);
}

void CXTPCalendarMonthViewDay::AdjustLayout2(CDC* pDC, const CRect& rcDay) {
  CXTPCalendarPainter* pTheme = m_pView ? m_pView->GetTheme() : nullptr;
  const BOOL bDayPart = pDC && pTheme && pTheme->HasThemeMonthViewDayPart();
  // The day part lays the first group out in the events area itself.
  AdjustDayRects(pDC, rcDay, bDayPart ? 1 : 0);
  m_LayoutTheme.m_rcDay = m_rcDay;
  m_LayoutTheme.m_rcDayHeader = m_rcHeader;
  m_LayoutTheme.m_rcExpandSign = m_rcExpandSign;
  if (bDayPart) pTheme->AdjustThemeMonthViewDayLayout(this, pDC, rcDay);
}

void CXTPCalendarMonthViewDay::OnMouseMove(UINT nFlags, CPoint point) {
  CXTPCalendarPainter* pTheme = m_pView ? m_pView->GetTheme() : nullptr;
  if (pTheme) pTheme->OnThemeMonthViewDayMouseMove(this, nFlags, point);
  CXTPCalendarViewDay::OnMouseMove(nFlags, point);
}

BOOL CXTPCalendarMonthViewDay::HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) {
  if (!pInfo) return FALSE;
  CXTPCalendarPainter* pTheme = m_pView ? m_pView->GetTheme() : nullptr;
  // The theme's button is its arrow inside the day, not the classic glyph.
  if (pTheme && m_rcDay.PtInRect(pt) && pTheme->HitTestThemeMonthViewDayExpandButton(this, pt)) {
    FillHitTestInfo(pInfo);
    pInfo->uHitCode = xtpCalendarHitTestDayExpandButton;
    return TRUE;
  }
  return CXTPCalendarViewDay::HitTestEx(pt, pInfo);
}

void CXTPCalendarMonthViewEvent::AdjustLayout2(CDC* pDC, const CRect& rcEventMax, int nPlace) {
  CXTPCalendarViewEvent::AdjustLayout(pDC, rcEventMax, nPlace);
  m_nMultiDayEventFlags = 0;
  CXTPCalendarPainter* pTheme = GetMonthView() ? GetMonthView()->GetTheme() : nullptr;
  if (!GetEvent() || !pDC || !pTheme) return;
  const BOOL bMultiDay = IsMultiDay();
  if (bMultiDay)
    AdjustMultiDayBar(rcEventMax, nPlace);
  else
    m_nMultiDayEventFlags = xtpCalendarMultiDayNoMultiDay;
  pTheme->AdjustThemeMonthViewEventLayout(this, pDC, rcEventMax, nPlace, bMultiDay);
}
