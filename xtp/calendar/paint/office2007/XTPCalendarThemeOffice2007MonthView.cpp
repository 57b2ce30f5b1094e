/*
 * Owns the month view's place in the theme: it creates and exchanges five child parts and directs
 * their layout and painting. Each child has a fixed index and name, used alike by its setter and
 * its CreateChild method, and a typed pointer that the getters and the drawing code share.
 * AdjustLayout splits the area into a week header column and the days, and has to run before Draw,
 * which paints the parts where layout put them. Both do nothing without an Office 2007 theme, a DC
 * and a month view.
 */
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthView.h"

#include <algorithm>

#include "xtp/base/XTPColorManager.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007ChildPart.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewEvents.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewHeaders.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007PrevNextEventButtons.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeCursor.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"

using CTOO7MonthView = CXTPCalendarThemeOffice2007::CTOMonthView;

namespace {

// Before-draw kind of a month view day.
constexpr DWORD kBeforeDrawDay = 0x1000;

}  // namespace

// Index and name must agree with CreateChild0, which fills the same slot and the same pointer. The
// four setters below pair with CreateChild1 to CreateChild4 in the same way.
void CTOO7MonthView::SetHeaderPart(CTOHeader* pPart) {
  SetOffice2007ChildPart(this, 0, L"Header", pPart, m_pHeaderPart);
}

void CTOO7MonthView::SetEventPart(CTOMonthViewEvent* pPart) {
  SetOffice2007ChildPart(this, 1, L"Event", pPart, m_pEventPart);
}

void CTOO7MonthView::SetWeekDayHeaderPart(CTOMonthViewWeekDayHeader* pPart) {
  SetOffice2007ChildPart(this, 2, L"WeekDayHeader", pPart, m_pWeekDayHeaderPart);
}

void CTOO7MonthView::SetWeekHeaderPart(CTOMonthViewWeekHeader* pPart) {
  SetOffice2007ChildPart(this, 3, L"WeekHeader", pPart, m_pWeekHeaderPart);
}

void CTOO7MonthView::SetDayPart(CTOMonthViewDay* pPart) {
  SetOffice2007ChildPart(this, 4, L"Day", pPart, m_pDayPart);
}

CXTPCalendarThemeOffice2007::CTOHeader* CTOO7MonthView::GetWeekHeaderPart() {
  return m_pWeekHeaderPart;
}

CXTPCalendarTheme::CTOHeader* CTOO7MonthView::GetHeaderPart() { return m_pHeaderPart; }

CXTPCalendarTheme::CTOMonthViewEvent* CTOO7MonthView::GetEventPart() { return m_pEventPart; }

CXTPCalendarTheme::CTOMonthViewWeekDayHeader* CTOO7MonthView::GetWeekDayHeaderPart() {
  return m_pWeekDayHeaderPart;
}

CXTPCalendarTheme::CTOMonthViewDay* CTOO7MonthView::GetDayPart() { return m_pDayPart; }

// The new part is kept in the typed member as well as returned, so both refer to one object. The
// member spares the getters and Draw a cast from the general part type.
CXTPCalendarThemePart* CTOO7MonthView::CreateChild0() {
  m_pHeaderPart = new CTOHeader();
  m_pHeaderPart->SetInstanceName(L"Header");
  return m_pHeaderPart;
}

CXTPCalendarThemePart* CTOO7MonthView::CreateChild1() {
  m_pEventPart = new CTOMonthViewEvent();
  m_pEventPart->SetInstanceName(L"Event");
  return m_pEventPart;
}

CXTPCalendarThemePart* CTOO7MonthView::CreateChild2() {
  m_pWeekDayHeaderPart = new CTOMonthViewWeekDayHeader();
  m_pWeekDayHeaderPart->SetInstanceName(L"WeekDayHeader");
  return m_pWeekDayHeaderPart;
}

CXTPCalendarThemePart* CTOO7MonthView::CreateChild3() {
  m_pWeekHeaderPart = new CTOMonthViewWeekHeader();
  m_pWeekHeaderPart->SetInstanceName(L"WeekHeader");
  return m_pWeekHeaderPart;
}

CXTPCalendarThemePart* CTOO7MonthView::CreateChild4() {
  m_pDayPart = new CTOMonthViewDay();
  m_pDayPart->SetInstanceName(L"Day");
  return m_pDayPart;
}

void CTOO7MonthView::RefreshMetrics(BOOL bRefreshChildren) {
  CXTPCalendarThemePart::RefreshMetrics(bRefreshChildren);
}

// Presses are passed to the week header alone; without one the answer is FALSE.
BOOL CTOO7MonthView::OnLButtonDown(CCmdTarget* pObject, UINT nFlags, CPoint point) {
  return m_pWeekHeaderPart && m_pWeekHeaderPart->OnLButtonDown(pObject, nFlags, point);
}

void CTOO7MonthView::AdjustLayout(CDC* pDC, const CRect& rc, BOOL bCallPostAdjustLayout) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  CXTPCalendarMonthView* pView = GetMonthView();
  if (!pTheme || !pDC || !pView) return;

  CRect rcWeeks = rc;
  // Starts with an empty column, so that without a week header the days get the full width.
  rcWeeks.right = rc.left;
  if (m_pWeekHeaderPart)
    rcWeeks.right = std::min(rc.left + m_pWeekHeaderPart->CalcWidth(pDC), rc.right);
  CRect rcRest = rc;
  // The days start exactly where the column ends: for an area from 0 to 700 and a column 20 wide,
  // the weeks take 0 to 20 and the days 20 to 700. A column wider than the area is cut at its
  // right edge.
  rcRest.left = rcWeeks.right;
  CXTPCalendarTheme::CTOMonthView::AdjustLayout(pDC, rcRest, bCallPostAdjustLayout);
  // After the days: the week header chooses its texts from their new places.
  if (m_pWeekHeaderPart) m_pWeekHeaderPart->AdjustLayout(pView, pDC, rcWeeks);

  // Placed within the days' area and not the whole of rc, which keeps the buttons clear of the
  // week header column.
  if (CTOPrevNextEventButtons* pButtons = pTheme->GetPrevNextEventButtonsPartX())
    pButtons->AdjustLayout(nullptr, pDC, rcRest);
}

void CTOO7MonthView::Draw(CDC* pDC) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  CXTPCalendarMonthView* pView = GetMonthView();
  if (!pTheme || !pDC || !pView) return;
  // Every day and event fills gradients into this one DC.
  const CXTPColorManager::CLowResolutionScope depth(pDC->GetSafeHdc());
  // And every day and day header reads the cursor for its hot state.
  CXTPCalendarControl* pControl = pTheme->GetCalendarControl();
  // Both scope objects are named locals, so they last until Draw returns and cover the headers,
  // the days and the buttons alike. An unnamed temporary would end with its own statement.
  const CXTPCalendarThemeCursor::CPaintScope cursor(pControl ? pControl->GetSafeHwnd() : nullptr);

  // Set before any part paints, so that text does not fill a box of background colour over the
  // gradients beneath it.
  pDC->SetBkMode(TRANSPARENT);
  if (m_pWeekHeaderPart) m_pWeekHeaderPart->Draw(pView, pDC);
  if (m_pWeekDayHeaderPart) m_pWeekDayHeaderPart->Draw(pView, pDC);

  // An earlier day covers a later one where they overlap.
  if (CTOMonthViewDay* pDayPart = m_pDayPart)
    pDayPart->DrawViewDays(pView, pDC, kBeforeDrawDay, TRUE,
                           [pDayPart](CXTPCalendarViewDay* pDay) { pDayPart->SetDynColors(pDay); });

  // Painted last, since days drawn afterwards would cover the buttons that share their area.
  if (CTOPrevNextEventButtons* pButtons = pTheme->GetPrevNextEventButtonsPartX())
    pButtons->Draw(nullptr, pDC);
}
