// The Office 2007 month view's "Event" part: its children, its values
// and the row layout that the day's two drawing parts share.
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007ChildPart.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007EventRow.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewEvents.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeEventIcons.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewEvent.h"

using CTOO7MonthViewEvent = CXTPCalendarThemeOffice2007::CTOMonthViewEvent;

// Slot 0 and this name must agree with CreateChild0, as slot 1 and "HeightFormula" must with
// CreateChild1.
void CTOO7MonthViewEvent::SetEventIconsToDraw(CTOEventIconsToDraw* pPart) {
  SetOffice2007ChildPart(this, 0, L"EventIconsToDraw", pPart, m_pEventIconsToDraw);
}

void CTOO7MonthViewEvent::SetHeightFormula(CTOFormula_MulDivC* pPart) {
  SetOffice2007ChildPart(this, 1, L"HeightFormula", pPart, m_pHeightFormula);
}

CXTPCalendarThemePart* CTOO7MonthViewEvent::CreateChild0() {
  m_pEventIconsToDraw = new CTOEventIconsToDraw();
  m_pEventIconsToDraw->SetInstanceName(L"EventIconsToDraw");
  return m_pEventIconsToDraw;
}

CXTPCalendarThemePart* CTOO7MonthViewEvent::CreateChild1() {
  m_pHeightFormula = new CTOFormula_MulDivC();
  m_pHeightFormula->SetInstanceName(L"HeightFormula");
  return m_pHeightFormula;
}

// Three layers in a fixed order: the event base's own refresh, the values of the theme's general
// event part, then the settings special to month rows. Moving the last step up would let the copy
// overwrite it.
void CTOO7MonthViewEvent::RefreshMetrics(BOOL bRefreshChildren) {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  if (!pTheme) return;
  CXTPCalendarThemeOffice2007::CTOEvent::RefreshMetrics(bRefreshChildren);
  SetStandardFrom(pTheme->GetEventPartX());
  CXTPCalendarThemeOffice2007EventRow::SetViewEventStandards(this);
}

// Asks through the base theme's getters and then casts, so the result is null without a theme or a
// month view part, and also when the event part is not of the Office 2007 kind.
CXTPCalendarThemeOffice2007::CTOEvent* CTOO7MonthViewEvent::GetMonthViewEventPart() const {
  CXTPCalendarTheme* pTheme = GetTheme();
  CXTPCalendarTheme::CTOMonthView* pView = pTheme ? pTheme->GetMonthViewPart() : nullptr;
  return pView ? dynamic_cast<CXTPCalendarThemeOffice2007::CTOEvent*>(pView->GetEventPart())
               : nullptr;
}

// Does nothing for an object that is not a month view event. The device context is only checked,
// not handed on, so the row's place follows from the event, the area and the row number alone.
void CTOO7MonthViewEvent::AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rcEventsArea,
                                       int nEventPlaceNumber) {
  auto* pViewEvent = dynamic_cast<CXTPCalendarMonthViewEvent*>(pObject);
  if (!pDC || !GetThemeX() || !pViewEvent) return;
  CXTPCalendarThemeOffice2007EventRow::AdjustLayout(pViewEvent, rcEventsArea, nEventPlaceNumber);
}
