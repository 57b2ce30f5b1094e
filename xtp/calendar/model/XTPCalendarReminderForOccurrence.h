// The reminder state of single occurrences of a series, kept in the
// pattern by occurrence start and end and stored among the pattern's
// custom properties under reserved names.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CXTPCalendarCustomProperties;
class CXTPCalendarEvent;
class CXTPCalendarRecurrencePattern;

class CXTPCalendarReminderForOccurrence {
 public:
  // The reminder state: take the master's flag, or keep the occurrence's.
  static constexpr int kReminderFromMaster = 2147483647;
  static constexpr int kReminderKeep = -2147483647 - 1;
  // The snoozed time: none, or keep the occurrence's.
  static constexpr double kSnoozeNone = 2147483647.0;
  static constexpr double kSnoozeKeep = -2147483648.0;

  CXTPCalendarReminderForOccurrence() = default;
  virtual ~CXTPCalendarReminderForOccurrence() = default;
  CXTPCalendarReminderForOccurrence(const CXTPCalendarReminderForOccurrence&) = default;
  CXTPCalendarReminderForOccurrence& operator=(const CXTPCalendarReminderForOccurrence&) = default;

  DATE m_dtOccurrenceStartTime = 0.0;
  DATE m_dtOccurrenceEndTime = 0.0;
  int m_nbIsReminder = kReminderFromMaster;
  double m_dbNextReminderTime_Snoozed = kSnoozeNone;
};

class CXTPCalendarReminderForOccurrenceArray
    : public CArray<CXTPCalendarReminderForOccurrence, const CXTPCalendarReminderForOccurrence&> {
 public:
  // The first entry whose start and end are within half a second of these;
  // -1 when none.
  int Find(DATE dtOccStart, DATE dtOccEnd) const;
  // The matching entry's state applied to the occurrence; FALSE without
  // one.
  BOOL ApplyToOccurrence(CXTPCalendarEvent* pOccEvent, CXTPCalendarRecurrencePattern* pPattern) const;
  // Replaces the entries by those stored in pProps; FALSE for no
  // properties. A stored count is cut to what the properties can hold.
  BOOL LoadFromProperties(CXTPCalendarCustomProperties* pProps);
  // Writes the entries into pProps (after dropping those whose occurrence
  // became an exception of pPattern, when given).
  BOOL SaveToProperties(CXTPCalendarCustomProperties* pProps,
                        CXTPCalendarRecurrencePattern* pPattern = nullptr);
  static void RemoveFromProperties(CXTPCalendarCustomProperties* pProps);
};
