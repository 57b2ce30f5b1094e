// The Calendar control's appointment, label and calendar lists and its
// properties of one appointment or calendar. The host's ids are bound to
// the model's ids by three two-way maps whose keys are upper-cased; all
// data lives in the calendar window's data provider.
#include "controls/calendar/ZELCalendarCtrl.h"

#include "controls/calendar/lists/ZELCalendarApptRecord.h"
#include "controls/calendar/lists/ZELCalendarSplit.h"
#include "controls/calendar/lists/ZELCalendarTextForms.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/model/XTPCalendarSchedules.h"

// Shared by all Calendar controls in the process and raised before use, so the first id asked for
// is 1. Clearing a list does not reset it.
DWORD CZELCalendarCtrl::s_nNextEventId = 0;

// --- Model access ---

CXTPCalendarData* CZELCalendarCtrl::FindDataProvider() const {
  // A provider that exists but is not open counts as none, so callers need only one null test.
  CXTPCalendarData* pData = m_wndCalendar.GetDataProvider();
  return pData && pData->IsOpen() ? pData : nullptr;
}

// Returns an empty pointer for an unknown id or without an open provider. Exists is asked first,
// so that the lookup result for an absent key is never taken for an event id.
CXTPCalendarEventPtr CZELCalendarCtrl::FindAppt(LPCTSTR lpszApptID) const {
  CXTPCalendarData* pData = FindDataProvider();
  if (!pData || !m_mapAppts.Exists(lpszApptID)) return CXTPCalendarEventPtr();
  return pData->GetEvent(m_mapAppts.GetValue(lpszApptID));
}

// Second half of every property change: ChangeAppt alters the event, then passes it here to be
// handed to the provider.
void CZELCalendarCtrl::UpdateAppt(CXTPCalendarEvent* pEvent) {
  CXTPCalendarData* pData = FindDataProvider();
  if (pData && pEvent) pData->ChangeEvent(pEvent);
}

CXTPCalendarSchedule* CZELCalendarCtrl::FindCalendar(LPCTSTR lpszCalendarID) const {
  CXTPCalendarData* pData = FindDataProvider();
  CXTPCalendarSchedules* pSchedules = pData ? pData->GetSchedules() : nullptr;
  // A schedule may have any ID, 0 included: an id the map lacks finds none.
  if (!pSchedules || !m_mapCalendars.Exists(lpszCalendarID)) return nullptr;
  // A schedule's ID is not its position in the list, so the ID is first turned into an index. A
  // negative index means that the map still knows the calendar but the list does not.
  const int nIndex = pSchedules->FindIndex(m_mapCalendars.GetValue(lpszCalendarID));
  return nIndex < 0 ? nullptr : pSchedules->GetAt(nIndex);
}

int CZELCalendarCtrl::BusyStatusFromText(LPCTSTR lpszText) {
  return zel::calendar::BusyStatusFromText(lpszText);
}
CString CZELCalendarCtrl::BusyStatusToText(int nBusyStatus) {
  return zel::calendar::BusyStatusToText(nBusyStatus);
}
int CZELCalendarCtrl::ImportanceFromText(LPCTSTR lpszText) {
  return zel::calendar::ImportanceFromText(lpszText);
}
CString CZELCalendarCtrl::ImportanceToText(int nImportance) {
  return zel::calendar::ImportanceToText(nImportance);
}

// --- Appointments ---

void CZELCalendarCtrl::AddAppts(LPCTSTR lpszApptList) {
  // Adds to what is there and leaves the modified flag alone; SetApptList clears first and raises
  // the flag afterwards. A null or empty list adds nothing.
  CXTPCalendarData* pData = FindDataProvider();
  if (!pData || !lpszApptList || !*lpszApptList) return;
  // An empty map takes a table for the whole list, so that a long list
  // costs each record the same.
  if (m_mapAppts.IsEmpty()) {
    // Records are separated, not terminated, so the count starts at 1: two separators make three
    // records.
    UINT nRecords = 1;
    for (LPCWSTR p = lpszApptList; *p; ++p) nRecords += *p == g_chFM ? 1 : 0;
    m_mapAppts.InitHashTable(nRecords);
  }
  zel::calendar::ApptRecord record;
  // Records in a row mostly name one calendar and one label: each name is
  // looked up when it changes (the maps do not change meanwhile).
  CString strCalendar, strLabel;
  // uScheduleID and pLabel must always belong to the names held in strCalendar and strLabel.
  // Whenever one of a pair changes, the other has to change with it.
  UINT uScheduleID = m_mapCalendars.GetValue(L"");
  // PLookup is given a key already in the map's normal form. The result points into the map, so it
  // is good only while m_mapLabels is left unchanged, as it is during this loop.
  const CZELDblMap<int>::CPair* pLabel = m_mapLabels.PLookup(m_mapLabels.NormalizeKey(L""));
  zel::calendar::ForEachItem(lpszApptList, g_chFM, [&](LPCWSTR pBegin, LPCWSTR pEnd) {
    record.Parse(pBegin, pEnd, g_chVM);
    // The number is used up even if the event is then not created or not accepted, so the ids may
    // have gaps.
    const DWORD dwEventID = ++s_nNextEventId;
    CXTPCalendarEventPtr ptrEvent = pData->CreateNewEvent(dwEventID);
    // This leaves the lambda for one record only; the records after it are still added.
    if (!ptrEvent) return;
    // The comparison is case-sensitive while the map's keys are not, so the same name in another
    // case costs one more lookup but finds the same calendar.
    if (record.strCalendarId != strCalendar) {
      strCalendar = record.strCalendarId;
      uScheduleID = m_mapCalendars.GetValue(strCalendar);
    }
    ptrEvent->SetScheduleID(uScheduleID);
    ptrEvent->SetStartTime(record.dtStart);
    ptrEvent->SetEndTime(record.dtEnd);
    ptrEvent->SetSubject(record.strSubject);
    ptrEvent->SetBody(record.strBody);
    ptrEvent->SetLocation(record.strLocation);
    ptrEvent->SetBusyStatus(record.nBusyStatus);
    ptrEvent->SetImportance(record.nImportance);
    ptrEvent->SetMeeting(record.bMeeting);
    ptrEvent->SetPrivate(record.bPrivate);
    ptrEvent->SetAllDayEvent(record.bAllDay);
    if (record.strLabel != strLabel) {
      strLabel = record.strLabel;
      pLabel = m_mapLabels.PLookup(m_mapLabels.NormalizeKey(strLabel));
    }
    // A label name the map does not know leaves the event with the label it was created with.
    if (pLabel) ptrEvent->SetLabelID(pLabel->value);
    // The host's id is bound only after the provider has accepted the event, so a refused event
    // leaves no entry in the map.
    if (!pData->AddEvent(ptrEvent)) return;
    // The provider may have given the event another id than asked for.
    m_mapAppts.SetValue(record.strApptId, ptrEvent->GetEventID());
  });
}

void CZELCalendarCtrl::ClearAppts() {
  if (CXTPCalendarData* pData = FindDataProvider()) {
    pData->RemoveAllEvents();
    pData->Save();
  }
  // Done even without an open provider, so that no host id stays bound to an event of the old
  // list.
  m_mapAppts.RemoveAll();
}

BSTR CZELCalendarCtrl::GetApptList() {
  CZELStringBuffer out;
  CXTPCalendarData* pData = FindDataProvider();
  if (!pData) return out.AllocSysString();
  bool bFirst = true;
  // The records come in the map's own order, which need not be the order of the dates or of the
  // list the host set.
  for (const auto* pair = m_mapAppts.PGetFirstAssoc(); pair; pair = m_mapAppts.PGetNextAssoc(pair)) {
    CXTPCalendarEventPtr ptrEvent = pData->GetEvent(pair->value);
    // An id whose event the provider no longer has is left out of the list, but its map entry
    // stays.
    if (!ptrEvent) continue;
    // A flag rather than an index decides on the separator, because entries may be skipped: with
    // the first of three events gone, the list must still start with a record and not with a
    // separator.
    if (!bFirst) out.WriteWChar(g_chFM);
    bFirst = false;
    // Calendar and label are stored in the event as numbers and are turned back into the host's
    // names here. Names and ids taken from the maps are upper-cased.
    zel::calendar::WriteApptRecord(out, *ptrEvent, m_mapCalendars.GetKey(ptrEvent->GetScheduleID()),
                                   pair->key, m_mapLabels.GetKey(ptrEvent->GetLabelID()), g_chVM);
  }
  return out.AllocSysString();
}

// Clearing comes first, since AddAppts only adds. A null or empty value therefore just empties the
// list.
void CZELCalendarCtrl::SetApptList(LPCTSTR lpszValue) {
  ClearAppts();
  AddAppts(lpszValue);
  SetModifiedFlag();
}

// An unknown id is ignored. SelectAppt makes the same call with TRUE as its last argument.
void CZELCalendarCtrl::EnsureVisible(LPCTSTR lpszApptID) {
  if (FindDataProvider() && m_mapAppts.Exists(lpszApptID))
    m_wndCalendar.EnsureVisibleEvent(m_mapAppts.GetValue(lpszApptID), FALSE);
}

void CZELCalendarCtrl::SelectAppt(LPCTSTR lpszApptID) {
  if (FindDataProvider() && m_mapAppts.Exists(lpszApptID))
    m_wndCalendar.EnsureVisibleEvent(m_mapAppts.GetValue(lpszApptID), TRUE);
}

// --- Labels ---

BSTR CZELCalendarCtrl::GetLabels() {
  CZELStringBuffer out;
  CXTPCalendarData* pData = FindDataProvider();
  CXTPCalendarEventLabels* pLabels = pData ? pData->GetLabelList() : nullptr;
  if (!pLabels) return out.AllocSysString();
  // One record per position: a null label still writes its field separator, so the number of
  // records matches the number of labels.
  for (int i = 0; i < pLabels->GetCount(); ++i) {
    if (i) out.WriteWChar(g_chFM);
    if (const CXTPCalendarEventLabel* pLabel = pLabels->GetAt(i)) {
      out.WriteString(pLabel->m_strName);
      out.WriteWChar(g_chVM);
      // The colour is written as one number with red in the low byte: pure red is 255, pure blue
      // 16711680.
      out.WriteUInt(pLabel->m_clrColor);
    } else {
      out.WriteWChar(g_chVM);
    }
  }
  return out.AllocSysString();
}

void CZELCalendarCtrl::SetLabels(LPCTSTR lpszValue) {
  ReplaceLabels(lpszValue, FALSE);
  SetModifiedFlag();
}

// Unlike SetLabels, this keeps the present labels and does not raise the modified flag.
void CZELCalendarCtrl::AddLabels(LPCTSTR lpszLabelList) { ReplaceLabels(lpszLabelList, TRUE); }

// Builds a complete new label list and hands it to the provider in one step, rather than editing
// the list in use. bKeep decides whether the old labels are carried over.
void CZELCalendarCtrl::ReplaceLabels(LPCTSTR lpszList, BOOL bKeep) {
  const CStringArgs records(lpszList, g_chFM);
  CXTPCalendarData* pData = FindDataProvider();
  // Returns before the label map is touched, so without a provider the names already bound stay as
  // they were.
  if (!pData) return;
  auto* pLabels = new CXTPCalendarEventLabels;
  pLabels->m_bDefaultValues = FALSE;
  if (bKeep) {
    if (const CXTPCalendarEventLabels* pOld = pData->GetLabelList()) {
      for (int i = 0; i < pOld->GetCount(); ++i) {
        // Kept labels are copied with their old IDs, so the entries in m_mapLabels and the label
        // IDs stored in appointments go on meaning the same labels.
        const CXTPCalendarEventLabel* pLabel = pOld->GetAt(i);
        if (pLabel)
          pLabels->Add(new CXTPCalendarEventLabel(pLabel->m_nLabelID, pLabel->m_clrColor,
                                                  pLabel->m_strName));
      }
    }
  } else {
    // The old names go, but the appointments keep their label numbers. One that carries number 2
    // is reported afterwards under the name of the new list's second label.
    m_mapLabels.RemoveAll();
  }
  for (int i = 0; i < records.GetCount(); ++i) {
    const CStringArgs fields(records.GetAt(i), g_chVM);
    // Numbering follows the position, starting at 1: a replaced list gets 1, 2, 3, while after ten
    // kept labels the first new one gets 11.
    const int nLabelID = pLabels->GetCount() + 1;
    pLabels->Add(new CXTPCalendarEventLabel(nLabelID, zel::calendar::ColorFromText(fields.GetAt(1)),
                                            fields.GetAt(0)));
    // The map has to follow the list: AddAppts and SetApptLabel find a label's number only through
    // this entry.
    m_mapLabels.SetValue(fields.GetAt(0), nLabelID);
  }
  // The provider must take the list before the reference from new is released below; the other way
  // round the list would be destroyed before it was handed over.
  pData->SetLabels(pLabels);
  // The provider holds its own reference.
  pLabels->InternalRelease();
}

// --- Calendars ---

BSTR CZELCalendarCtrl::GetCalendarList() {
  CZELStringBuffer out;
  CXTPCalendarData* pData = FindDataProvider();
  CXTPCalendarSchedules* pSchedules = pData ? pData->GetSchedules() : nullptr;
  if (!pSchedules) return out.AllocSysString();
  // Goes by the provider's schedules, not by the map, so the calendars come in the schedules'
  // order. A null entry still writes one field separator and keeps its place.
  for (int i = 0; i < pSchedules->GetCount(); ++i) {
    if (i) out.WriteWChar(g_chFM);
    if (const CXTPCalendarSchedule* pSchedule = pSchedules->GetAt(i)) {
      out.WriteString(m_mapCalendars.GetKey(pSchedule->GetID()));
      out.WriteWChar(g_chVM);
      out.WriteString(pSchedule->GetName());
    } else {
      out.WriteWChar(g_chVM);
    }
  }
  return out.AllocSysString();
}

// Replaces the whole list: the old calendars and their ids go before the new ones are added. The
// appointments are not touched.
void CZELCalendarCtrl::SetCalendarList(LPCTSTR lpszValue) {
  ClearCalendars();
  AddCalendars(lpszValue);
  SetModifiedFlag();
}

void CZELCalendarCtrl::AddCalendars(LPCTSTR lpszCalendarList) {
  const CStringArgs records(lpszCalendarList, g_chFM);
  CXTPCalendarData* pData = FindDataProvider();
  CXTPCalendarSchedules* pSchedules = pData ? pData->GetSchedules() : nullptr;
  if (!pSchedules) return;
  for (int i = 0; i < records.GetCount(); ++i) {
    const CStringArgs fields(records.GetAt(i), g_chVM);
    // The new schedule is found by its place at the end of the list, so the count must be seen to
    // grow first: from 2 to 3 means that entry 2 is the new one. If it did not grow, the last
    // entry would be an older calendar and would be bound to the wrong id.
    const int nBefore = pSchedules->GetCount();
    if (!pSchedules->AddNewSchedule(fields.GetAt(1)) || pSchedules->GetCount() <= nBefore) continue;
    if (const CXTPCalendarSchedule* pNew = pSchedules->GetAt(pSchedules->GetCount() - 1))
      m_mapCalendars.SetValue(fields.GetAt(0), pNew->GetID());
  }
}

// The ids are dropped even when there is no provider. Appointments keep their schedule ID, so the
// list has to be set again before their calendar can be named.
void CZELCalendarCtrl::ClearCalendars() {
  CXTPCalendarData* pData = FindDataProvider();
  if (CXTPCalendarSchedules* pSchedules = pData ? pData->GetSchedules() : nullptr)
    pSchedules->RemoveAll();
  m_mapCalendars.RemoveAll();
}

// An unknown id gives an empty string, the same answer as for a calendar without a name.
BSTR CZELCalendarCtrl::GetCalendarName(LPCTSTR lpszCalendarID) {
  const CXTPCalendarSchedule* pSchedule = FindCalendar(lpszCalendarID);
  return (pSchedule ? pSchedule->GetName() : CString()).AllocSysString();
}

void CZELCalendarCtrl::SetCalendarName(LPCTSTR lpszCalendarID, LPCTSTR lpszValue) {
  if (CXTPCalendarSchedule* pSchedule = FindCalendar(lpszCalendarID))
    pSchedule->SetName(lpszValue);
  SetModifiedFlag();
}

// --- One appointment ---

template <class Change>
void CZELCalendarCtrl::ChangeAppt(LPCTSTR lpszApptID, Change change) {
  // Common path of the appointment setters: find, change, hand to the provider, repaint, mark as
  // modified. An unknown id ends it here, with no repaint and no modified flag.
  CXTPCalendarEventPtr ptrEvent = FindAppt(lpszApptID);
  if (!ptrEvent) return;
  change(*ptrEvent);
  // Must come after the change, so that the provider is given the event with its new value.
  UpdateAppt(ptrEvent);
  m_wndCalendar.RedrawControl(FALSE);
  SetModifiedFlag();
}

// Common path of the text getters. The result of read is wrapped in a CString so that both
// branches have one type, and the caller receives a new BSTR to free. An unknown id gives an empty
// string.
template <class Read>
BSTR CZELCalendarCtrl::ApptText(LPCTSTR lpszApptID, Read read) const {
  CXTPCalendarEventPtr ptrEvent = FindAppt(lpszApptID);
  return (ptrEvent ? CString(read(*ptrEvent)) : CString()).AllocSysString();
}

// Common path of the number getters. An unknown id gives 0, which the host cannot tell from a
// property that is off or zero.
template <class Read>
long CZELCalendarCtrl::ApptNumber(LPCTSTR lpszApptID, Read read) const {
  CXTPCalendarEventPtr ptrEvent = FindAppt(lpszApptID);
  return ptrEvent ? static_cast<long>(read(*ptrEvent)) : 0;
}

BSTR CZELCalendarCtrl::GetApptBody(LPCTSTR id) {
  return ApptText(id, [](const CXTPCalendarEvent& e) { return e.GetBody(); });
}
void CZELCalendarCtrl::SetApptBody(LPCTSTR id, LPCTSTR v) {
  ChangeAppt(id, [&](CXTPCalendarEvent& e) { e.SetBody(v); });
}

BSTR CZELCalendarCtrl::GetApptBusyStatus(LPCTSTR id) {
  return ApptText(id, [](const CXTPCalendarEvent& e) { return BusyStatusToText(e.GetBusyStatus()); });
}
void CZELCalendarCtrl::SetApptBusyStatus(LPCTSTR id, LPCTSTR v) {
  // The host's word is turned into the model's number here, and GetApptBusyStatus turns it back.
  // Importance works in the same way.
  ChangeAppt(id, [&](CXTPCalendarEvent& e) { e.SetBusyStatus(BusyStatusFromText(v)); });
}

BSTR CZELCalendarCtrl::GetApptEnd(LPCTSTR id) {
  return ApptText(id, [](const CXTPCalendarEvent& e) {
    return zel::calendar::DateTimeToText(e.GetEndTime());
  });
}
void CZELCalendarCtrl::SetApptEnd(LPCTSTR id, LPCTSTR v) {
  // Sets the end alone; the start is left to SetApptStart, so moving an appointment takes both
  // calls.
  ChangeAppt(id, [&](CXTPCalendarEvent& e) { e.SetEndTime(zel::calendar::DateTimeFromText(v)); });
}

long CZELCalendarCtrl::GetApptHasReminder(LPCTSTR id) {
  // Reduced to 0 or 1, so that the host gets the same number for every true value.
  return ApptNumber(id, [](const CXTPCalendarEvent& e) { return e.IsReminder() ? 1 : 0; });
}
void CZELCalendarCtrl::SetApptHasReminder(LPCTSTR id, long v) {
  ChangeAppt(id, [&](CXTPCalendarEvent& e) { e.SetReminder(v); });
}

BSTR CZELCalendarCtrl::GetApptImportance(LPCTSTR id) {
  return ApptText(id, [](const CXTPCalendarEvent& e) { return ImportanceToText(e.GetImportance()); });
}
void CZELCalendarCtrl::SetApptImportance(LPCTSTR id, LPCTSTR v) {
  ChangeAppt(id, [&](CXTPCalendarEvent& e) { e.SetImportance(ImportanceFromText(v)); });
}

long CZELCalendarCtrl::GetApptIsMeeting(LPCTSTR id) {
  return ApptNumber(id, [](const CXTPCalendarEvent& e) { return e.IsMeeting() ? 1 : 0; });
}
void CZELCalendarCtrl::SetApptIsMeeting(LPCTSTR id, long v) {
  ChangeAppt(id, [&](CXTPCalendarEvent& e) { e.SetMeeting(v); });
}

long CZELCalendarCtrl::GetApptIsPrivate(LPCTSTR id) {
  return ApptNumber(id, [](const CXTPCalendarEvent& e) { return e.IsPrivate() ? 1 : 0; });
}
void CZELCalendarCtrl::SetApptIsPrivate(LPCTSTR id, long v) {
  ChangeAppt(id, [&](CXTPCalendarEvent& e) { e.SetPrivate(v); });
}

BSTR CZELCalendarCtrl::GetApptLabel(LPCTSTR id) {
  // Gives the map's upper-cased key, so a label set as "Work" reads "WORK" here, while GetLabels
  // writes the name as the label holds it.
  return ApptText(id, [this](const CXTPCalendarEvent& e) { return m_mapLabels.GetKey(e.GetLabelID()); });
}
void CZELCalendarCtrl::SetApptLabel(LPCTSTR id, LPCTSTR v) {
  // An unknown label name is ignored: the appointment keeps its label and is not marked as
  // modified. Without this test the lookup result for an absent name would be stored as a label
  // number.
  if (!m_mapLabels.Exists(v)) return;
  const int nLabelID = m_mapLabels.GetValue(v);
  ChangeAppt(id, [&](CXTPCalendarEvent& e) { e.SetLabelID(nLabelID); });
}

BSTR CZELCalendarCtrl::GetApptLocation(LPCTSTR id) {
  return ApptText(id, [](const CXTPCalendarEvent& e) { return e.GetLocation(); });
}
void CZELCalendarCtrl::SetApptLocation(LPCTSTR id, LPCTSTR v) {
  ChangeAppt(id, [&](CXTPCalendarEvent& e) { e.SetLocation(v); });
}

BSTR CZELCalendarCtrl::GetApptParentCalendar(LPCTSTR id) {
  return ApptText(id, [this](const CXTPCalendarEvent& e) {
    // The appointment holds only the schedule's number; the map gives the host's id for it, not
    // the calendar's display name.
    return m_mapCalendars.GetKey(e.GetScheduleID());
  });
}
void CZELCalendarCtrl::SetApptParentCalendar(LPCTSTR id, LPCTSTR v) {
  // The calendar must be in the list already: an id that is not known leaves the appointment where
  // it is.
  if (!m_mapCalendars.Exists(v)) return;
  const UINT uScheduleID = m_mapCalendars.GetValue(v);
  ChangeAppt(id, [&](CXTPCalendarEvent& e) { e.SetScheduleID(uScheduleID); });
}

long CZELCalendarCtrl::GetApptReminderMinutes(LPCTSTR id) {
  return ApptNumber(id, [](const CXTPCalendarEvent& e) { return e.GetReminderMinutesBeforeStart(); });
}
void CZELCalendarCtrl::SetApptReminderMinutes(LPCTSTR id, long v) {
  ChangeAppt(id, [&](CXTPCalendarEvent& e) { e.SetReminderMinutesBeforeStart(static_cast<int>(v)); });
}

BSTR CZELCalendarCtrl::GetApptReminderSound(LPCTSTR id) {
  return ApptText(id, [](const CXTPCalendarEvent& e) { return e.GetReminderSoundFile(); });
}
void CZELCalendarCtrl::SetApptReminderSound(LPCTSTR id, LPCTSTR v) {
  ChangeAppt(id, [&](CXTPCalendarEvent& e) { e.SetReminderSoundFile(v); });
}

BSTR CZELCalendarCtrl::GetApptStart(LPCTSTR id) {
  return ApptText(id, [](const CXTPCalendarEvent& e) {
    // Written by the helper that pairs with the DateTimeFromText used in SetApptStart, so both
    // directions share one set of text forms.
    return zel::calendar::DateTimeToText(e.GetStartTime());
  });
}
void CZELCalendarCtrl::SetApptStart(LPCTSTR id, LPCTSTR v) {
  ChangeAppt(id, [&](CXTPCalendarEvent& e) { e.SetStartTime(zel::calendar::DateTimeFromText(v)); });
}

BSTR CZELCalendarCtrl::GetApptSubject(LPCTSTR id) {
  return ApptText(id, [](const CXTPCalendarEvent& e) { return e.GetSubject(); });
}
void CZELCalendarCtrl::SetApptSubject(LPCTSTR id, LPCTSTR v) {
  // In-place subject edits are refused in OnBeforeEditOperation, so a subject is changed through
  // this property or by setting the list anew.
  ChangeAppt(id, [&](CXTPCalendarEvent& e) { e.SetSubject(v); });
}

long CZELCalendarCtrl::GetApptIsAllDay(LPCTSTR id) {
  return ApptNumber(id, [](const CXTPCalendarEvent& e) { return e.IsAllDayEvent(); });
}
void CZELCalendarCtrl::SetApptIsAllDay(LPCTSTR id, long v) {
  ChangeAppt(id, [&](CXTPCalendarEvent& e) { e.SetAllDayEvent(v); });
}
