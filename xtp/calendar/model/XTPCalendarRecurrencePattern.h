// The rule of a recurring series: the time of day and length of every
// occurrence, the repeat rule, where the series starts and how it ends, and
// the series' exceptions (changed and deleted occurrences). Bound to the
// data provider that created it.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/calendar/model/XTPCalendarDataLink.h"
#include "xtp/calendar/model/XTPCalendarPtrs.h"
#include "xtp/calendar/model/XTPCalendarReminderForOccurrence.h"

class CXTPCalendarCustomProperties;
class CXTPCalendarData;
class CXTPCalendarEvent;
class CXTPCalendarEvents;
class CXTPPropExchange;

// Repeat rules (the type word of the options).
enum XTPCalendarRecurrenceType {
  xtpCalendarRecurrenceUnknown = 0,
  xtpCalendarRecurrenceDaily = 1,        // data 1 every weekday, data 2 interval
  xtpCalendarRecurrenceWeekly = 2,       // data 1 interval, data 2 day mask
  xtpCalendarRecurrenceMonthly = 3,      // data 1 interval, data 2 day
  xtpCalendarRecurrenceMonthNth = 4,     // data 1 interval, data 2 which, data 3 mask
  xtpCalendarRecurrenceYearly = 5,       // data 1 month, data 2 day
  xtpCalendarRecurrenceYearNth = 6,      // data 1 which, data 2 mask, data 3 month
};

// How a series ends (the use-end method).
enum XTPCalendarPatternEnd {
  xtpCalendarPatternEndDate = 0,
  xtpCalendarPatternEndAfterOccurrences = 1,
  xtpCalendarPatternEndNoDate = 2,
};

// The repeat rule: a type and three data words whose meaning depends on it.
struct XTP_CALENDAR_RECURRENCE_OPTIONS {
  int m_nRecurrenceType = 0;
  int m_nData1 = 0;
  int m_nData2 = 0;
  int m_nData3 = 0;
};

class XTP_CALENDAR_PATTERN_END {
 public:
  virtual ~XTP_CALENDAR_PATTERN_END() = default;

  int m_nUseEnd = xtpCalendarPatternEndNoDate;
  COleDateTime m_dtPatternEndDate = COleDateTime(0.0);
  int m_nEndAfterOccurrences = 1;
};

// Occurrence dates, each a midnight.
using CXTPCalendarDatesArray = CArray<COleDateTime, const COleDateTime&>;

class CXTPCalendarRecurrencePattern : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPCalendarRecurrencePattern)
 public:
  // Takes a reference on the provider (may be null).
  explicit CXTPCalendarRecurrencePattern(CXTPCalendarData* pDataProvider);
  ~CXTPCalendarRecurrencePattern() override;

  virtual DWORD GetPatternID() const { return m_dwPatternID; }
  // Only the time of day is used.
  virtual COleDateTime GetStartTime() const { return m_dtStartTime; }
  virtual void SetStartTime(COleDateTime dtStart) { m_dtStartTime = dtStart; }
  virtual int GetDurationMinutes() const { return m_nDurationMinutes; }
  virtual void SetDurationMinutes(int nMinutes) { m_nDurationMinutes = nMinutes; }
  virtual COleDateTimeSpan GetDuration() const;
  // The date of dtDate at the start time's time of day; the end adds the
  // duration.
  virtual COleDateTime GetOccurrenceStart(COleDateTime dtDate) const;
  virtual COleDateTime GetOccurrenceEnd(COleDateTime dtDate) const;
  virtual int GetRecurrenceType() const { return m_Options.m_nRecurrenceType; }
  virtual const XTP_CALENDAR_RECURRENCE_OPTIONS& GetRecurrenceOptions() const { return m_Options; }
  // Intervals and days are clamped into their ranges.
  virtual void SetRecurrenceOptions(const XTP_CALENDAR_RECURRENCE_OPTIONS& options);
  virtual COleDateTime GetPatternStartDate() const { return m_dtPatternStartDate; }
  // The date part; an end date before it moves to it.
  virtual void SetPatternStartDate(COleDateTime dtStart);
  virtual COleDateTime GetPatternEndDate() const { return m_PatternEnd.m_dtPatternEndDate; }
  // The date part, ending the series by date; a start after it moves to it.
  virtual void SetPatternEndDate(COleDateTime dtEnd);
  virtual int GetEndAfterOccurrences() const { return m_PatternEnd.m_nEndAfterOccurrences; }
  virtual void SetEndAfterOccurrences(int nOccurrences);
  virtual BOOL IsNoEndDate() const { return m_PatternEnd.m_nUseEnd == xtpCalendarPatternEndNoDate; }
  virtual void SetNoEndDate() { m_PatternEnd.m_nUseEnd = xtpCalendarPatternEndNoDate; }
  virtual int GetUseEndMethod() const { return m_PatternEnd.m_nUseEnd; }
  virtual const XTP_CALENDAR_PATTERN_END& GetPatternEnd() const { return m_PatternEnd; }
  virtual void SetPatternEnd(const XTP_CALENDAR_PATTERN_END& patternEnd);
  // Appends the occurrence dates (midnights) of the days dtStart to dtEnd.
  // A series limited to a number of occurrences counts them from its start
  // whatever the range.
  virtual void GetOccurrenceDates(CXTPCalendarDatesArray& rArDates, COleDateTime dtStart,
                                  COleDateTime dtEnd) const;

  // Appends the occurrence events of the range, then its exceptions; FALSE
  // only without a collection or master.
  virtual BOOL GetOccurrences(CXTPCalendarEvents* pEventsArray, COleDateTime dtStart,
                              COleDateTime dtEnd, CXTPCalendarEvent* pMasterEvent);
  // A new pattern of the provider with this ID and content; null without a
  // provider.
  virtual CXTPCalendarRecurrencePatternPtr ClonePattern();
  virtual BOOL Update(CXTPCalendarRecurrencePattern* pNewData);
  virtual DWORD GetMasterEventID() const { return m_dwMasterEventID; }
  virtual void SetMasterEventID(DWORD dwEventID) { m_dwMasterEventID = dwEventID; }
  // The provider's stored master; null without a provider or master.
  virtual CXTPCalendarEventPtr GetMasterEvent() const;
  // Adds or replaces the exception of pException's occurrence; a given
  // master widens its period to cover the exceptions.
  virtual BOOL SetException(CXTPCalendarEvent* pException, CXTPCalendarEvent* pMasterEvent = nullptr);
  virtual BOOL RemoveException(CXTPCalendarEvent* pException,
                               CXTPCalendarEvent* pMasterEvent = nullptr);
  virtual void RemoveAllExceptions();
  // Copies of the exceptions; the pattern's own are not shared.
  virtual CXTPCalendarEventsPtr GetExceptions();
  // The pattern's own exceptions, for a holder of a private copy of the
  // pattern (a file's writer) that needs no second copy.
  const CXTPCalendarEvents* GetOwnExceptions() const { return m_pExceptions; }
  virtual void DoPropExchange(CXTPPropExchange* pPX);
  // The exception replacing the occurrence with these times, -1 when none.
  virtual int FindExceptionIndex(COleDateTime dtStartOrig, COleDateTime dtEndOrig) const;
  // No reference is added.
  virtual CXTPCalendarEvent* FindException(COleDateTime dtStartOrig, COleDateTime dtEndOrig) const;
  // Appends the exceptions that are not deleted and touch the days of the
  // range; TRUE.
  virtual BOOL GetExceptionsInRange(CXTPCalendarEvents* pEventsArray, COleDateTime dtStart,
                                    COleDateTime dtEnd);

  // Also the pattern ID of every exception.
  void SetPatternID(DWORD dwPatternID);
  void GetOccurrenceStartEnd(COleDateTime dtDate, COleDateTime& rdtStart,
                             COleDateTime& rdtEnd) const;

  // Null once a store's own pattern has outlived its store.
  CXTPCalendarData* GetDataProvider() const {
    return m_pProviderLink ? m_pProviderLink->Get() : m_pDataProvider;
  }
  // For a pattern the store files as its own: neither it nor its
  // exceptions, those it holds now and those it takes later, keep the
  // provider alive.
  void LetGoOfProvider();
  CXTPCalendarCustomProperties* GetCustomProperties() const { return m_pCustomProperties; }
  CXTPCalendarReminderForOccurrenceArray& GetOccReminders() { return m_arOccReminders; }

 protected:
  DWORD m_dwPatternID;
  DWORD m_dwMasterEventID;
  CXTPCalendarReminderForOccurrenceArray m_arOccReminders;
  CXTPCalendarEvents* m_pExceptions;
  // Counted, unless the link is set (a store's own pattern).
  CXTPCalendarData* m_pDataProvider;
  CXTPCalendarDataLink* m_pProviderLink = nullptr;
  COleDateTime m_dtStartTime;
  int m_nDurationMinutes;
  XTP_CALENDAR_RECURRENCE_OPTIONS m_Options;
  COleDateTime m_dtPatternStartDate;
  XTP_CALENDAR_PATTERN_END m_PatternEnd;
  CXTPCalendarCustomProperties* m_pCustomProperties;
};
