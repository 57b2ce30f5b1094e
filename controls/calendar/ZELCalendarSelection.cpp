// The stored event selection. Not built yet: it holds nothing and never
// matches a collection.
#include "controls/calendar/ZELCalendarSelection.h"

CZELCalendarSelection::CZELCalendarSelection(CXTPCalendarEvent*) {}
CString CZELCalendarSelection::GetKey() const { return CString(); }

CZELCalendarSelectedEvents::CZELCalendarSelectedEvents() {}
void CZELCalendarSelectedEvents::Set(CXTPCalendarViewEvents*) {}
void CZELCalendarSelectedEvents::Add(CXTPCalendarEvent*) {}
BOOL CZELCalendarSelectedEvents::IsSame(CXTPCalendarViewEvents*) const { return FALSE; }
void CZELCalendarSelectedEvents::RemoveAll() {}
