// The calendar window's notifications turned into the control's events, and
// SelAppts. Not built yet: the handlers ignore every notification and the
// id texts are empty.
#include "controls/calendar/ZELCalendarCtrl.h"

void CZELCalendarCtrl::OnBeforeEditOperation(DWORD, WPARAM, LPARAM) {}
void CZELCalendarCtrl::OnSelectionChanged(DWORD, WPARAM, LPARAM) {}
void CZELCalendarCtrl::OnViewChanged(DWORD, WPARAM, LPARAM) {}
void CZELCalendarCtrl::OnCalendarLButtonUp(DWORD, WPARAM, LPARAM) {}
void CZELCalendarCtrl::CheckVisibleDates() {}
CString CZELCalendarCtrl::GetApptId(DWORD) const { return CString(); }
CString CZELCalendarCtrl::MakeIdList(CXTPCalendarViewEvents*) const { return CString(); }
CString CZELCalendarCtrl::MakeSelectionIdList() const { return CString(); }
BSTR CZELCalendarCtrl::GetSelAppts() { return CString().AllocSysString(); }
