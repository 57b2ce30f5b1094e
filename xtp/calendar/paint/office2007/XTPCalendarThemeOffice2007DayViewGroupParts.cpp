// The Office 2007 group column's children, its colours and the layout of
// its timed events.
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007AllDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Cell.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007ChildPart.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewEvents.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewGroup.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007GroupHeader.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeSingleDayEventPlaceBuilder.h"
#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"

using CTOO7DayViewDayGroup = CXTPCalendarThemeOffice2007::CTODayViewDayGroup;

namespace {

// The theme's colour of the line between groups ("DayBorder").
constexpr int kGroupBorderColorID = 3;

// The new part is stored in the typed member and also returned, so the member and the caller's
// base pointer name the same object. The old pointer is simply replaced, so the member must not
// hold a part that still needs releasing.
template <class TPart>
TPart* NewGroupChild(TPart*& rpMember, LPCTSTR pcszName) {
  rpMember = new TPart();
  rpMember->SetInstanceName(pcszName);
  return rpMember;
}

}  // namespace

// The index and name given here must agree with CreateChild0, which makes the default part for the
// same slot. The other setters pair with CreateChild1 to CreateChild4 in the same way.
void CTOO7DayViewDayGroup::SetHeaderPart(CTODayViewDayGroupHeader* pPart) {
  SetOffice2007ChildPart(this, 0, L"Header", pPart, m_pHeaderPart);
}

void CTOO7DayViewDayGroup::SetAllDayEventsPart(CTODayViewDayGroupAllDayEvents* pPart) {
  SetOffice2007ChildPart(this, 1, L"AllDayEvents", pPart, m_pAllDayEventsPart);
}

void CTOO7DayViewDayGroup::SetCellPart(CTODayViewDayGroupCell* pPart) {
  SetOffice2007ChildPart(this, 2, L"Cell", pPart, m_pCellPart);
}

void CTOO7DayViewDayGroup::SetMultiDayEventPart(CTODayViewEvent_MultiDay* pPart) {
  SetOffice2007ChildPart(this, 3, L"MultiDayEvent", pPart, m_pMultiDayEventPart);
}

void CTOO7DayViewDayGroup::SetSingleDayEventPart(CTODayViewEvent_SingleDay* pPart) {
  SetOffice2007ChildPart(this, 4, L"SingleDayEvent", pPart, m_pSingleDayEventPart);
}

// The digit in each creator's name is the index its setter uses. Renumbering one without the other
// would put a part in the wrong slot.
CXTPCalendarThemePart* CTOO7DayViewDayGroup::CreateChild0() {
  return NewGroupChild(m_pHeaderPart, L"Header");
}

CXTPCalendarThemePart* CTOO7DayViewDayGroup::CreateChild1() {
  return NewGroupChild(m_pAllDayEventsPart, L"AllDayEvents");
}

CXTPCalendarThemePart* CTOO7DayViewDayGroup::CreateChild2() {
  return NewGroupChild(m_pCellPart, L"Cell");
}

CXTPCalendarThemePart* CTOO7DayViewDayGroup::CreateChild3() {
  return NewGroupChild(m_pMultiDayEventPart, L"MultiDayEvent");
}

CXTPCalendarThemePart* CTOO7DayViewDayGroup::CreateChild4() {
  return NewGroupChild(m_pSingleDayEventPart, L"SingleDayEvent");
}

// This and the getters below only widen the typed member to the base theme's type. They create
// nothing, so they return just what the creators or setters have stored.
CXTPCalendarTheme::CTOHeader* CTOO7DayViewDayGroup::GetHeaderPart() { return m_pHeaderPart; }

CXTPCalendarTheme::CTODayViewDayGroupAllDayEvents* CTOO7DayViewDayGroup::GetAllDayEventsPart() {
  return m_pAllDayEventsPart;
}

CXTPCalendarTheme::CTODayViewDayGroupCell* CTOO7DayViewDayGroup::GetCellPart() {
  return m_pCellPart;
}

CXTPCalendarTheme::CTODayViewEvent_MultiDay* CTOO7DayViewDayGroup::GetMultiDayEventPart() {
  return m_pMultiDayEventPart;
}

CXTPCalendarTheme::CTODayViewEvent_SingleDay* CTOO7DayViewDayGroup::GetSingleDayEventPart() {
  return m_pSingleDayEventPart;
}

// Under a theme of another kind nothing is refreshed, the children included, because the base call
// that passes the flag on comes after the test.
void CTOO7DayViewDayGroup::RefreshMetrics(BOOL bRefreshChildren) {
  CXTPCalendarTheme* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (!pTheme) return;
  m_clrBorderLeft.SetStandardValue(pTheme->GetColor(kGroupBorderColorID, COLORREF(-1)));
  CXTPCalendarThemePart::RefreshMetrics(bRefreshChildren);
}

// The places have to be built before the loop, since each event's GetEventPlace is read there to
// lay it out. A null group or DC leaves the old layout as it was.
void CTOO7DayViewDayGroup::AdjustSingleDayEvents(CXTPCalendarDayViewGroup* pGroup, CDC* pDC) {
  if (!pGroup || !pDC) return;
  CXTPCalendarTheme_DayViewSingleDayEventPlaceBuilder builder;
  builder.BuildPlaces(pGroup);
  // The area is copied once, so every event is laid out against the same rectangle.
  const CRect rcEvents = pGroup->GetLayoutX().m_rcEvents;
  for (int i = 0; i < pGroup->GetViewEventsCount(); ++i) {
    // Multi-day events are skipped, as they lie in rows of the all-day area and not among the
    // timed cells.
    CXTPCalendarDayViewEvent* pViewEvent = pGroup->GetViewEvent(i);
    if (pViewEvent && !pViewEvent->IsMultiDayEvent())
      pViewEvent->AdjustLayout2(pDC, rcEvents, pViewEvent->GetEventPlace());
  }
}
