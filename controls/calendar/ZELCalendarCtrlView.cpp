// The frame's properties: Cancel, the visibility of the caption bar and the
// date picker, the first day of the week and of the year, and the view.
#include <algorithm>

#include "controls/calendar/ZELCalendarCtrl.h"
#include "xtp/calendar/views/XTPCalendarView.h"

namespace {

constexpr LPCWSTR kDayNames[] = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                 L"Thursday", L"Friday", L"Saturday"};

// The two-letter codes in the order they are searched, with their days.
struct DayCode {
  LPCWSTR code;
  int day;
};
constexpr DayCode kDayCodes[] = {{L"SU", 1}, {L"MO", 2}, {L"SA", 7}, {L"TU", 3},
                                 {L"WE", 4}, {L"TH", 5}, {L"FR", 6}};

// The view types in their order, 0 to 5. The day view has no code: no
// text chooses it by name, every text that names no other view does.
struct ViewName {
  LPCWSTR name;
  LPCWSTR code;
  int weekMode;  // 1 set, 0 cleared
};
constexpr ViewName kViewNames[] = {{L"Day", nullptr, 0},    {L"WorkWeek", L"WW", 1},
                                   {L"Week", L"W", 0},      {L"Month", L"M", 0},
                                   {L"FullWeek", L"FW", 1}, {L"TimeLine", L"TL", 0}};
constexpr int kViewTypes = static_cast<int>(sizeof(kViewNames) / sizeof(kViewNames[0]));

}  // namespace

long CZELCalendarCtrl::GetCancel() { return m_bCancel; }
void CZELCalendarCtrl::SetCancel(long nValue) { m_bCancel = nValue != 0; }

long CZELCalendarCtrl::GetCaptionVisible() { return m_bCaptionVisible; }
void CZELCalendarCtrl::SetCaptionVisible(long nValue) {
  m_bCaptionVisible = nValue != 0;
  RecalcLayout();
}

long CZELCalendarCtrl::GetDatePickerVisible() { return m_bDatePickerVisible; }
void CZELCalendarCtrl::SetDatePickerVisible(long nValue) {
  m_bDatePickerVisible = nValue != 0;
  RecalcLayout();
}

BSTR CZELCalendarCtrl::GetFirstDayOfWeek() {
  const int nDay = std::clamp(m_wndCalendar.GetFirstDayOfWeek(), 1, 7);
  return CString(kDayNames[nDay - 1]).AllocSysString();
}

void CZELCalendarCtrl::SetFirstDayOfWeek(LPCTSTR lpszValue) {
  CString strUpper = lpszValue;
  strUpper.MakeUpper();
  {
    CXTPCalendarControl::CUpdateContext update(&m_wndCalendar);
    // The type before the change: a full week that no longer starts on the
    // first day of the week would read as a day view after it.
    CXTPCalendarView* pView = m_wndCalendar.GetActiveView();
    const int nViewType = pView ? pView->GetViewType() : -1;
    for (const DayCode& c : kDayCodes) {
      if (strUpper.Find(c.code) >= 0) {
        m_wndCalendar.SetFirstDayOfWeek(c.day);
        break;
      }
    }
    if (nViewType >= 0) m_wndCalendar.SwitchActiveView(nViewType);
  }
  SetModifiedFlag(TRUE);
}

long CZELCalendarCtrl::GetFirstWeekOfYearDays() { return m_wndCalendar.m_nFirstWeekOfYear; }

void CZELCalendarCtrl::SetFirstWeekOfYearDays(long nValue) {
  m_wndCalendar.m_nFirstWeekOfYear = static_cast<int>(std::clamp(nValue, 1L, 7L));
  m_wndCalendar.RedrawControl(FALSE);
  SetModifiedFlag(TRUE);
}

int CZELCalendarCtrl::GetViewTypeFromName(LPCTSTR lpszName) {
  const LPCWSTR pszName = lpszName ? lpszName : L"";
  for (int nType = 0; nType < kViewTypes; ++nType) {
    const ViewName& v = kViewNames[nType];
    if (v.code && (_wcsicmp(pszName, v.name) == 0 || _wcsicmp(pszName, v.code) == 0)) {
      m_wndCalendar.m_bMultiColumnWeek = v.weekMode;
      return nType;
    }
  }
  return 0;
}

CString CZELCalendarCtrl::GetViewName(int nViewType) {
  return nViewType >= 0 && nViewType < kViewTypes ? CString(kViewNames[nViewType].name) : CString();
}

BSTR CZELCalendarCtrl::GetView() {
  CXTPCalendarView* pView = m_wndCalendar.GetActiveView();
  return (pView ? GetViewName(pView->GetViewType()) : CString()).AllocSysString();
}

void CZELCalendarCtrl::SetView(LPCTSTR lpszValue) {
  const int nType = GetViewTypeFromName(lpszValue);
  // The switch below is the host's: no OnViewChange for it.
  m_nLastViewType = nType;
  m_wndCalendar.SwitchActiveView(nType);
  SetModifiedFlag(TRUE);
}
