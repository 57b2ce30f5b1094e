// The appointment record of the Calendar control's lists: the fields the
// host gives for a new appointment (calendar id, appointment id, times,
// texts, label name, busy status, importance, meeting, private and all-day
// flags) and the fields it reads back, which carry the reminder in place
// of the all-day flag.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/core/OleDateTime.h"

class CXTPCalendarEvent;
class CZELStringBuffer;

namespace zel::calendar {

inline COleDateTime InvalidDateTime() {
  COleDateTime dt;
  dt.SetStatus(COleDateTime::invalid);
  return dt;
}

// Fields of a record as AddAppts reads them; missing fields read as empty
// texts, surplus fields are ignored.
struct ApptRecord {
  // Splits the record at chVM and converts the fields.
  void Parse(const CString& strRecord, WCHAR chVM) {
    Parse(strRecord.GetString(), strRecord.GetString() + strRecord.GetLength(), chVM);
  }
  // The record from pBegin up to pEnd (not included).
  void Parse(LPCWSTR pBegin, LPCWSTR pEnd, WCHAR chVM);

  // A field that starts at pBegin and ends at pEnd (its delimiter or the
  // end of the record).
  void SetField(int nField, LPCWSTR pBegin, LPCWSTR pEnd);

  CString strCalendarId;
  CString strApptId;
  COleDateTime dtStart = InvalidDateTime();
  COleDateTime dtEnd = InvalidDateTime();
  CString strSubject;
  CString strBody;
  CString strLocation;
  CString strLabel;
  int nBusyStatus = -1;
  int nImportance = -1;
  BOOL bMeeting = FALSE;
  BOOL bPrivate = FALSE;
  BOOL bAllDay = FALSE;
};

// Writes the event's record as ApptList gives it, fields separated by chVM:
// calendar id, appointment id, start, end, subject, body, location, label
// name, busy status, importance, meeting, private, reminder, reminder
// minutes, reminder sound.
void WriteApptRecord(CZELStringBuffer& out, const CXTPCalendarEvent& event,
                     const CString& strCalendarId, const CString& strApptId,
                     const CString& strLabel, WCHAR chVM);

}  // namespace zel::calendar
