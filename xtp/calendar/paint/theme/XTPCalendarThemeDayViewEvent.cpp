#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewEvent.h"

#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"

void CXTPCalendarTheme::CTODayViewEvent::AdjustLayout(CCmdTarget* pObject, CDC* pDC,
                                                      const CRect& /*rc*/,
                                                      int /*nEventPlaceNumber*/) {
  auto* pViewEvent = dynamic_cast<CXTPCalendarDayViewEvent*>(pObject);
  CXTPCalendarDayViewGroup* pGroup = pViewEvent ? pViewEvent->GetTypedViewGroup() : nullptr;
  if (!pDC || !pGroup || !pGroup->GetViewDay()) return;
  // The derived themes place the event; the base has nothing to add.
}
