// The appointment, label and calendar lists and the per-appointment
// properties. Not built yet: every member answers as without an open data
// provider (empty texts, 0, no change).
#include "controls/calendar/ZELCalendarCtrl.h"

DWORD CZELCalendarCtrl::s_nNextEventId = 0;

BSTR CZELCalendarCtrl::GetLabels() { return CString().AllocSysString(); }
void CZELCalendarCtrl::SetLabels(LPCTSTR) {}
BSTR CZELCalendarCtrl::GetApptList() { return CString().AllocSysString(); }
void CZELCalendarCtrl::SetApptList(LPCTSTR) {}
BSTR CZELCalendarCtrl::GetCalendarList() { return CString().AllocSysString(); }
void CZELCalendarCtrl::SetCalendarList(LPCTSTR) {}
BSTR CZELCalendarCtrl::GetApptBody(LPCTSTR) { return CString().AllocSysString(); }
void CZELCalendarCtrl::SetApptBody(LPCTSTR, LPCTSTR) {}
BSTR CZELCalendarCtrl::GetApptBusyStatus(LPCTSTR) { return CString().AllocSysString(); }
void CZELCalendarCtrl::SetApptBusyStatus(LPCTSTR, LPCTSTR) {}
BSTR CZELCalendarCtrl::GetApptEnd(LPCTSTR) { return CString().AllocSysString(); }
void CZELCalendarCtrl::SetApptEnd(LPCTSTR, LPCTSTR) {}
long CZELCalendarCtrl::GetApptHasReminder(LPCTSTR) { return 0; }
void CZELCalendarCtrl::SetApptHasReminder(LPCTSTR, long) {}
BSTR CZELCalendarCtrl::GetApptImportance(LPCTSTR) { return CString().AllocSysString(); }
void CZELCalendarCtrl::SetApptImportance(LPCTSTR, LPCTSTR) {}
long CZELCalendarCtrl::GetApptIsMeeting(LPCTSTR) { return 0; }
void CZELCalendarCtrl::SetApptIsMeeting(LPCTSTR, long) {}
long CZELCalendarCtrl::GetApptIsPrivate(LPCTSTR) { return 0; }
void CZELCalendarCtrl::SetApptIsPrivate(LPCTSTR, long) {}
BSTR CZELCalendarCtrl::GetApptLabel(LPCTSTR) { return CString().AllocSysString(); }
void CZELCalendarCtrl::SetApptLabel(LPCTSTR, LPCTSTR) {}
BSTR CZELCalendarCtrl::GetApptLocation(LPCTSTR) { return CString().AllocSysString(); }
void CZELCalendarCtrl::SetApptLocation(LPCTSTR, LPCTSTR) {}
BSTR CZELCalendarCtrl::GetApptParentCalendar(LPCTSTR) { return CString().AllocSysString(); }
void CZELCalendarCtrl::SetApptParentCalendar(LPCTSTR, LPCTSTR) {}
long CZELCalendarCtrl::GetApptReminderMinutes(LPCTSTR) { return 0; }
void CZELCalendarCtrl::SetApptReminderMinutes(LPCTSTR, long) {}
BSTR CZELCalendarCtrl::GetApptReminderSound(LPCTSTR) { return CString().AllocSysString(); }
void CZELCalendarCtrl::SetApptReminderSound(LPCTSTR, LPCTSTR) {}
BSTR CZELCalendarCtrl::GetApptStart(LPCTSTR) { return CString().AllocSysString(); }
void CZELCalendarCtrl::SetApptStart(LPCTSTR, LPCTSTR) {}
BSTR CZELCalendarCtrl::GetApptSubject(LPCTSTR) { return CString().AllocSysString(); }
void CZELCalendarCtrl::SetApptSubject(LPCTSTR, LPCTSTR) {}
long CZELCalendarCtrl::GetApptIsAllDay(LPCTSTR) { return 0; }
void CZELCalendarCtrl::SetApptIsAllDay(LPCTSTR, long) {}
BSTR CZELCalendarCtrl::GetCalendarName(LPCTSTR) { return CString().AllocSysString(); }
void CZELCalendarCtrl::SetCalendarName(LPCTSTR, LPCTSTR) {}
void CZELCalendarCtrl::AddAppts(LPCTSTR) {}
void CZELCalendarCtrl::AddLabels(LPCTSTR) {}
void CZELCalendarCtrl::AddCalendars(LPCTSTR) {}
void CZELCalendarCtrl::EnsureVisible(LPCTSTR) {}
void CZELCalendarCtrl::SelectAppt(LPCTSTR) {}
void CZELCalendarCtrl::ClearAppts() {}
void CZELCalendarCtrl::ClearCalendars() {}
CXTPCalendarData* CZELCalendarCtrl::FindDataProvider() const { return nullptr; }
CXTPCalendarEvent* CZELCalendarCtrl::FindAppt(LPCTSTR) const { return nullptr; }
void CZELCalendarCtrl::UpdateAppt(CXTPCalendarEvent*) {}
CXTPCalendarSchedule* CZELCalendarCtrl::FindCalendar(LPCTSTR) const { return nullptr; }
int CZELCalendarCtrl::BusyStatusFromText(LPCTSTR) { return -1; }
CString CZELCalendarCtrl::BusyStatusToText(int) { return L"Unknown"; }
int CZELCalendarCtrl::ImportanceFromText(LPCTSTR) { return -1; }
CString CZELCalendarCtrl::ImportanceToText(int) { return L"Unknown"; }
