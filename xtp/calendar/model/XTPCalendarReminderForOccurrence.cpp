/*
 * Finds the reminder entry that belongs to one occurrence of a series, applies it to the
 * occurrence event, and converts the entries to and from numbered custom properties. Entries carry
 * no ID, so start and end time together act as the key. In storage a count property tells how many
 * indexed groups of start, end, flag and snooze time exist, and loading, saving and removing
 * depend on that count. The special flag and snooze values are stored as plain numbers, except
 * that "no snooze" is expressed by leaving the property out.
 */
#include "xtp/calendar/model/XTPCalendarReminderForOccurrence.h"

#include <math.h>

#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"

namespace {

// Dates count in days, so half a second is 0.5 / 86400 of one.
constexpr double kReminderHalfSecond = 0.5 / 86400.0;

const wchar_t kCount[] = L"*xtp*OccRMD_Count";
const wchar_t kStart[] = L"*xtp*OccRMD_Start";
const wchar_t kEnd[] = L"*xtp*OccRMD_End";
const wchar_t kIsReminder[] = L"*xtp*OccRMD_IsReminder";
const wchar_t kSnoozed[] = L"*xtp*OccRMD_NextReminderTime_Snoozed";

CString Indexed(const wchar_t* pszPrefix, int nIndex) {
  CString strName;
  strName.Format(L"%s[%d]", pszPrefix, nIndex);
  return strName;
}

// The property as a double (dates and numbers); FALSE when absent or not
// convertible.
BOOL GetDouble(CXTPCalendarCustomProperties* pProps, LPCTSTR pszName, double& rdValue) {
  // rdValue is written only on success, so a default set by the caller survives a missing or
  // unconvertible property.
  COleVariant var;
  if (!pProps->GetProperty(pszName, var)) return FALSE;
  COleVariant varR8;
  if (FAILED(::VariantChangeType(&varR8, &var, 0, VT_R8))) return FALSE;
  rdValue = V_R8(&varR8);
  return TRUE;
}

// Keeps the same contract as GetDouble: rnValue is untouched on failure.
BOOL GetInt(CXTPCalendarCustomProperties* pProps, LPCTSTR pszName, int& rnValue) {
  COleVariant var;
  if (!pProps->GetProperty(pszName, var)) return FALSE;
  COleVariant varI4;
  if (FAILED(::VariantChangeType(&varI4, &var, 0, VT_I4))) return FALSE;
  rnValue = V_I4(&varI4);
  return TRUE;
}

COleVariant DateVariant(double d) {
  COleVariant var;
  V_VT(&var) = VT_DATE;
  V_DATE(&var) = d;
  return var;
}

}  // namespace

// Compares with a tolerance because times held as doubles can differ in their last digits. An
// entry for 10:00:00 to 11:00:00 does not match 10:00:01 to 11:00:00: both ends must agree.
int CXTPCalendarReminderForOccurrenceArray::Find(DATE dtOccStart, DATE dtOccEnd) const {
  const int nCount = static_cast<int>(GetSize());
  for (int i = 0; i < nCount; ++i) {
    const CXTPCalendarReminderForOccurrence& entry = GetData()[i];
    if (fabs(entry.m_dtOccurrenceStartTime - dtOccStart) <= kReminderHalfSecond &&
        fabs(entry.m_dtOccurrenceEndTime - dtOccEnd) <= kReminderHalfSecond)
      return i;
  }
  return -1;
}

BOOL CXTPCalendarReminderForOccurrenceArray::ApplyToOccurrence(
    CXTPCalendarEvent* pOccEvent, CXTPCalendarRecurrencePattern* pPattern) const {
  if (!pOccEvent || !pPattern) return FALSE;
  const int nIndex = Find(pOccEvent->GetStartTime(), pOccEvent->GetEndTime());
  if (nIndex < 0) return FALSE;
  const CXTPCalendarReminderForOccurrence& entry = GetData()[nIndex];

  // The master's flag is looked up at this moment, not stored in the entry. When the pattern finds
  // no master, the occurrence keeps the flag it has.
  if (entry.m_nbIsReminder == CXTPCalendarReminderForOccurrence::kReminderFromMaster) {
    CXTPCalendarEventPtr ptrMaster = pPattern->GetMasterEvent();
    if (ptrMaster) pOccEvent->SetReminder(ptrMaster->IsReminder());
  } else if (entry.m_nbIsReminder != CXTPCalendarReminderForOccurrence::kReminderKeep) {
    pOccEvent->SetReminder(entry.m_nbIsReminder != 0);
  }

  CXTPCalendarCustomProperties* pProps = pOccEvent->GetCustomProperties();
  if (pProps) {
    // No snooze must remove the property, since the occurrence may carry one already; the keep
    // value touches nothing.
    if (entry.m_dbNextReminderTime_Snoozed == CXTPCalendarReminderForOccurrence::kSnoozeNone)
      pProps->RemoveProperty(XTPCALENDAR_PROP_NEXT_REMINDER_SNOOZED);
    else if (entry.m_dbNextReminderTime_Snoozed != CXTPCalendarReminderForOccurrence::kSnoozeKeep)
      pProps->SetProperty(XTPCALENDAR_PROP_NEXT_REMINDER_SNOOZED,
                          COleVariant(entry.m_dbNextReminderTime_Snoozed));
  }
  return TRUE;
}

BOOL CXTPCalendarReminderForOccurrenceArray::LoadFromProperties(
    CXTPCalendarCustomProperties* pProps) {
  if (!pProps) return FALSE;
  RemoveAll();
  int nCount = 0;
  // A bag without a count is a valid empty state: the array ends up empty and the result is still
  // TRUE.
  if (!GetInt(pProps, kCount, nCount)) return TRUE;
  // Each stored entry holds at least its start: a damaged count cannot
  // make more entries than the bag holds properties.
  nCount = nCount < 0 ? 0 : (nCount > pProps->GetCount() ? pProps->GetCount() : nCount);
  for (int i = 0; i < nCount; ++i) {
    // A fresh entry starts from the defaults, so a group without a snooze property loads as
    // kSnoozeNone, which is how SaveToProperties leaves it out.
    CXTPCalendarReminderForOccurrence entry;
    GetDouble(pProps, Indexed(kStart, i), entry.m_dtOccurrenceStartTime);
    GetDouble(pProps, Indexed(kEnd, i), entry.m_dtOccurrenceEndTime);
    GetInt(pProps, Indexed(kIsReminder, i), entry.m_nbIsReminder);
    GetDouble(pProps, Indexed(kSnoozed, i), entry.m_dbNextReminderTime_Snoozed);
    Add(entry);
  }
  return TRUE;
}

BOOL CXTPCalendarReminderForOccurrenceArray::SaveToProperties(
    CXTPCalendarCustomProperties* pProps, CXTPCalendarRecurrencePattern* pPattern) {
  if (!pProps) return FALSE;
  // The old groups go first, while the old count is still there to find them. Going from five
  // entries to two would otherwise leave groups 2 to 4 behind.
  RemoveFromProperties(pProps);
  if (pPattern) {
    // Runs backwards because RemoveAt shifts the later entries down. The entries are dropped from
    // this array itself, not just from the stored form.
    for (int i = static_cast<int>(GetSize()) - 1; i >= 0; --i) {
      const CXTPCalendarReminderForOccurrence& entry = GetData()[i];
      if (pPattern->FindExceptionIndex(COleDateTime(entry.m_dtOccurrenceStartTime),
                                       COleDateTime(entry.m_dtOccurrenceEndTime)) >= 0)
        RemoveAt(i);
    }
  }
  const int nCount = static_cast<int>(GetSize());
  for (int i = 0; i < nCount; ++i) {
    const CXTPCalendarReminderForOccurrence& entry = GetData()[i];
    pProps->SetProperty(Indexed(kStart, i), DateVariant(entry.m_dtOccurrenceStartTime));
    pProps->SetProperty(Indexed(kEnd, i), DateVariant(entry.m_dtOccurrenceEndTime));
    pProps->SetProperty(Indexed(kIsReminder, i), COleVariant(static_cast<long>(entry.m_nbIsReminder)));
    if (entry.m_dbNextReminderTime_Snoozed != CXTPCalendarReminderForOccurrence::kSnoozeNone)
      pProps->SetProperty(Indexed(kSnoozed, i), DateVariant(entry.m_dbNextReminderTime_Snoozed));
  }
  // The result reports only whether the count was stored; the results of the entry writes are not
  // looked at.
  return pProps->SetProperty(kCount, COleVariant(static_cast<long>(nCount)));
}

void CXTPCalendarReminderForOccurrenceArray::RemoveFromProperties(
    CXTPCalendarCustomProperties* pProps) {
  if (!pProps) return;
  int nCount = 0;
  if (!GetInt(pProps, kCount, nCount)) return;
  // Only indices that can exist are looked for.
  const int nPresent = pProps->GetCount();
  // The limit was read before the loop because the bag shrinks with every removal.
  if (nCount > nPresent) nCount = nPresent;
  for (int i = 0; i < nCount; ++i) {
    pProps->RemoveProperty(Indexed(kStart, i));
    pProps->RemoveProperty(Indexed(kEnd, i));
    pProps->RemoveProperty(Indexed(kIsReminder, i));
    pProps->RemoveProperty(Indexed(kSnoozed, i));
  }
  pProps->RemoveProperty(kCount);
}
