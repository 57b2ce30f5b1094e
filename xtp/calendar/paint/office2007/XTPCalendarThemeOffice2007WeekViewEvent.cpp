// The Office 2007 week view's "Event" part: its two children, its values
// and the row layout its day's drawing parts inherit.
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007ChildPart.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007EventRow.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekViewEvents.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeEventIcons.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/views/XTPCalendarWeekViewEvent.h"

using CTOWeekViewEvent = CXTPCalendarThemeOffice2007::CTOWeekViewEvent;

void CTOWeekViewEvent::SetEventIconsToDraw(CTOEventIconsToDraw* pPart) {
  SetOffice2007ChildPart(this, 0, L"EventIconsToDraw", pPart, m_pEventIconsToDraw);
}

void CTOWeekViewEvent::SetHeightFormula(CTOFormula_MulDivC* pPart) {
  SetOffice2007ChildPart(this, 1, L"HeightFormula", pPart, m_pHeightFormula);
}

CXTPCalendarThemePart* CTOWeekViewEvent::CreateChild0() {
  m_pEventIconsToDraw = new CTOEventIconsToDraw();
  m_pEventIconsToDraw->SetInstanceName(L"EventIconsToDraw");
  return m_pEventIconsToDraw;
}

CXTPCalendarThemePart* CTOWeekViewEvent::CreateChild1() {
  m_pHeightFormula = new CTOFormula_MulDivC();
  m_pHeightFormula->SetInstanceName(L"HeightFormula");
  return m_pHeightFormula;
}

void CTOWeekViewEvent::RefreshMetrics(BOOL bRefreshChildren) {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  if (!pTheme) return;
  CXTPCalendarThemeOffice2007::CTOEvent::RefreshMetrics(bRefreshChildren);
  SetStandardFrom(pTheme->GetEventPartX());
  CXTPCalendarThemeOffice2007EventRow::SetViewEventStandards(this);
}

void CTOWeekViewEvent::AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rcEventsArea,
                                    int nEventPlaceNumber) {
  auto* pViewEvent = dynamic_cast<CXTPCalendarWeekViewEvent*>(pObject);
  if (!pDC || !GetThemeX() || !pViewEvent) return;
  CXTPCalendarThemeOffice2007EventRow::AdjustLayout(pViewEvent, rcEventsArea, nEventPlaceNumber);
}

CTOWeekViewEvent* CTOWeekViewEvent::GetWeekViewEventPart() const {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  CXTPCalendarThemeOffice2007::CTOWeekView* pWeekView =
      pTheme ? pTheme->GetWeekViewPartX() : nullptr;
  return pWeekView ? pWeekView->GetEventPartX() : nullptr;
}
