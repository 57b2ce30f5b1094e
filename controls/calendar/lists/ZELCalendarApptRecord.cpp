// Reading and writing the Calendar control's appointment records.
#include "controls/calendar/lists/ZELCalendarApptRecord.h"

#include "controls/calendar/lists/ZELCalendarTextForms.h"
#include "core/helpers/ZELStringBuffer.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"

namespace zel::calendar {

namespace {

// The values are the positions of the fields in the host's record, so their order is part of the
// format. kAllDay must stay the last one, since Parse stops after it.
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

// A record "c1|a1" split at the bar sets fields 0 and 1; the others keep the defaults from the
// reset, so nothing of an earlier record remains.
void ApptRecord::Parse(LPCWSTR pBegin, LPCWSTR pEnd, WCHAR chVM) {
  *this = ApptRecord();
  // Each field is read in place: the number and word readers stop at the
  // delimiter that ends it, which is neither a digit nor white space.
  int nField = 0;
  for (LPCWSTR p = pBegin, pField = pBegin;; ++p) {
    // The end is tested before the character is read, so pEnd itself is never dereferenced here.
    if (p != pEnd && *p != chVM) continue;
    SetField(nField++, pField, p);
    // After field 12 the counter is 13 and the loop ends, leaving surplus text unscanned.
    if (p == pEnd || nField > kAllDay) break;
    pField = p + 1;
  }
}

void ApptRecord::SetField(int nField, LPCWSTR pBegin, LPCWSTR pEnd) {
  const int nLength = static_cast<int>(pEnd - pBegin);
  // The value readers get no length, so an empty field has to be caught here. An empty start would
  // otherwise read as number 0, which is 31 December 1967, instead of an invalid date-time.
  const bool bEmpty = nLength == 0;
  switch (nField) {
    case kCalendar: strCalendarId.SetString(pBegin, nLength); break;
    case kId: strApptId.SetString(pBegin, nLength); break;
    case kStart: dtStart = DateTimeFromText(bEmpty ? nullptr : pBegin); break;
    case kEnd: dtEnd = DateTimeFromText(bEmpty ? nullptr : pBegin); break;
    case kSubject: strSubject.SetString(pBegin, nLength); break;
    case kBody: strBody.SetString(pBegin, nLength); break;
    case kLocation: strLocation.SetString(pBegin, nLength); break;
    case kLabel: strLabel.SetString(pBegin, nLength); break;
    // An empty field and an unknown word both give -1.
    case kBusy: nBusyStatus = bEmpty ? -1 : BusyStatusFromText(pBegin); break;
    case kImportance: nImportance = bEmpty ? -1 : ImportanceFromText(pBegin); break;
    case kMeeting: bMeeting = !bEmpty && FlagFromText(pBegin); break;
    case kPrivate: bPrivate = !bEmpty && FlagFromText(pBegin); break;
    case kAllDay: bAllDay = !bEmpty && FlagFromText(pBegin); break;
    default: break;
  }
}

void WriteApptRecord(CZELStringBuffer& out, const CXTPCalendarEvent& event,
                     const CString& strCalendarId, const CString& strApptId,
                     const CString& strLabel, WCHAR chVM) {
  out.WriteString(strCalendarId);
  out.WriteWChar(chVM);
  out.WriteString(strApptId);
  out.WriteWChar(chVM);
  // An invalid time writes an empty text, but its delimiter still follows, so later fields keep
  // their positions.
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
  // From here the layout leaves the one Parse reads: Parse would take this reminder flag for the
  // all-day flag and ignore the two fields after it.
  out.WriteBool(event.IsReminder() != FALSE);
  out.WriteWChar(chVM);
  out.WriteInt(event.GetReminderMinutesBeforeStart());
  out.WriteWChar(chVM);
  out.WriteString(event.GetReminderSoundFile());
}

}  // namespace zel::calendar
