// Helpers of the provider tests: events and series in a memory provider,
// the provider's notification codes and day contents as comparable text.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"

namespace zel::testing {

inline COleDateTime Day(int nYear, int nMonth, int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(nYear, nMonth, nDay, nHour, nMinute, 0);
}

// A plain event, not stored.
inline CXTPCalendarEventPtr MakeEvent(CXTPCalendarData& dp, DWORD dwID, const COleDateTime& dtStart,
                                      const COleDateTime& dtEnd, LPCWSTR pcszSubject = L"event") {
  CXTPCalendarEventPtr ptrEvent = dp.NewEvent(dwID);
  ptrEvent->SetStartTime(dtStart);
  ptrEvent->SetEndTime(dtEnd);
  ptrEvent->SetSubject(pcszSubject);
  return ptrEvent;
}

// A master of a daily series at nHour for nMinutes from dtFirst (no end
// when nCount is 0), not stored.
inline CXTPCalendarEventPtr MakeDailyMaster(CXTPCalendarData& dp, DWORD dwID, DWORD dwPatternID,
                                            const COleDateTime& dtFirst, int nHour, int nMinutes,
                                            int nCount = 0, LPCWSTR pcszSubject = L"series") {
  CXTPCalendarEventPtr ptrMaster = dp.NewEvent(dwID);
  ptrMaster->SetSubject(pcszSubject);
  CXTPCalendarRecurrencePatternPtr ptrPattern = dp.NewRecurrencePattern(dwPatternID);
  ptrPattern->SetStartTime(COleDateTime(1899, 12, 30, nHour, 0, 0));
  ptrPattern->SetDurationMinutes(nMinutes);
  XTP_CALENDAR_RECURRENCE_OPTIONS options;
  options.m_nRecurrenceType = xtpCalendarRecurrenceDaily;
  options.m_nData2 = 1;
  ptrPattern->SetRecurrenceOptions(options);
  ptrPattern->SetPatternStartDate(dtFirst);
  if (nCount) ptrPattern->SetEndAfterOccurrences(nCount);
  ptrMaster->SetRecurrencePattern(ptrPattern);
  return ptrMaster;
}

inline std::string Narrow(const CString& s) { return std::string(CStringA(s).GetString()); }

inline std::string TimeText(const COleDateTime& dt) {
  CString s;
  s.Format(L"%04d-%02d-%02d %02d:%02d", dt.GetYear(), dt.GetMonth(), dt.GetDay(), dt.GetHour(),
           dt.GetMinute());
  return Narrow(s);
}

// "subject start-end/state" of each event, sorted: the providers' order
// is unspecified.
inline std::vector<std::string> Contents(CXTPCalendarEvents* pEvents) {
  std::vector<std::string> v;
  if (!pEvents) return v;
  for (int i = 0; i < pEvents->GetCount(); ++i) {
    CXTPCalendarEvent* p = pEvents->GetAt(i);
    v.push_back(Narrow(p->GetSubject()) + " " + TimeText(p->GetStartTime()) + "-" +
                TimeText(p->GetEndTime()) + "/" + std::to_string(p->GetRecurrenceState()));
  }
  std::sort(v.begin(), v.end());
  return v;
}

// The provider's change notifications, 10625 to 10630, for a
// ConnectionRecorder.
inline std::vector<DWORD> ProviderNotices() { return {10625, 10626, 10627, 10628, 10629, 10630}; }

}  // namespace zel::testing
