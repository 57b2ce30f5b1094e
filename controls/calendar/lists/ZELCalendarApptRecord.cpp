// Reading and writing the Calendar control's appointment records.
#include "controls/calendar/lists/ZELCalendarApptRecord.h"

#include "controls/calendar/lists/ZELCalendarTextForms.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"

namespace zel::calendar {

namespace {

enum ReadField {
  kCalendar = 0,
  kId,
  kStart,
  kEnd,
  kSubject,
  kBody,
  kLocation,
  kLabel,
  kBusy,
  kImportance,
  kMeeting,
  kPrivate,
  kAllDay,
};

}  // namespace

void ApptRecord::Parse(const CString& strRecord, WCHAR chVM) {
  const CStringArgs fields(strRecord, chVM);
  strCalendarId = fields.GetAt(kCalendar);
  strApptId = fields.GetAt(kId);
  dtStart = DateTimeFromText(fields.GetAt(kStart));
  dtEnd = DateTimeFromText(fields.GetAt(kEnd));
  strSubject = fields.GetAt(kSubject);
  strBody = fields.GetAt(kBody);
  strLocation = fields.GetAt(kLocation);
  strLabel = fields.GetAt(kLabel);
  nBusyStatus = BusyStatusFromText(fields.GetAt(kBusy));
  nImportance = ImportanceFromText(fields.GetAt(kImportance));
  bMeeting = FlagFromText(fields.GetAt(kMeeting));
  bPrivate = FlagFromText(fields.GetAt(kPrivate));
  bAllDay = FlagFromText(fields.GetAt(kAllDay));
}

void WriteApptRecord(CZELStringBuffer& out, const CXTPCalendarEvent& event,
                     const CString& strCalendarId, const CString& strApptId,
                     const CString& strLabel, WCHAR chVM) {
  out.WriteString(strCalendarId);
  out.WriteWChar(chVM);
  out.WriteString(strApptId);
  out.WriteWChar(chVM);
  out.WriteString(DateTimeToText(event.GetStartTime()));
  out.WriteWChar(chVM);
  out.WriteString(DateTimeToText(event.GetEndTime()));
  out.WriteWChar(chVM);
  out.WriteString(event.GetSubject());
  out.WriteWChar(chVM);
  out.WriteString(event.GetBody());
  out.WriteWChar(chVM);
  out.WriteString(event.GetLocation());
  out.WriteWChar(chVM);
  out.WriteString(strLabel);
  out.WriteWChar(chVM);
  out.WriteString(BusyStatusToText(event.GetBusyStatus()));
  out.WriteWChar(chVM);
  out.WriteString(ImportanceToText(event.GetImportance()));
  out.WriteWChar(chVM);
  out.WriteBool(event.IsMeeting() != FALSE);
  out.WriteWChar(chVM);
  out.WriteBool(event.IsPrivate() != FALSE);
  out.WriteWChar(chVM);
  out.WriteBool(event.IsReminder() != FALSE);
  out.WriteWChar(chVM);
  out.WriteInt(event.GetReminderMinutesBeforeStart());
  out.WriteWChar(chVM);
  out.WriteString(event.GetReminderSoundFile());
}

}  // namespace zel::calendar
