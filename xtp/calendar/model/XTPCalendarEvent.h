// The calendar's appointment record: one object per stored event, per
// occurrence of a series and per changed occurrence (exception). Stored
// events are never edited in place: callers edit a clone and hand it back
// to the data provider.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/calendar/model/XTPCalendarDataLink.h"
#include "xtp/calendar/model/XTPCalendarPtrs.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"

class CXTPCalendarCustomProperties;
class CXTPCalendarData;
class CXTPCalendarEventCategoryIDs;
class CXTPCalendarEventLabel;
class CXTPCalendarIconIDs;
class CXTPPropExchange;

// Recurrence states of an event.
enum XTPCalendarEventRecurrenceState {
  xtpCalendarRecurrenceNotRecurring = 0,
  xtpCalendarRecurrenceMaster = 1,
  xtpCalendarRecurrenceOccurrence = 2,
  xtpCalendarRecurrenceException = 3,
};

// The snoozed reminder time kept among an event's custom properties.
#define XTPCALENDAR_PROP_NEXT_REMINDER_SNOOZED L"*xtp*NextReminderTime_Snoozed"

class CXTPCalendarEvent : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPCalendarEvent)
 public:
  // Takes a reference on the provider (may be null); creation and
  // modification time are "now" of the calendar's time provider.
  explicit CXTPCalendarEvent(CXTPCalendarData* pDataProvider);
  ~CXTPCalendarEvent() override;

  // Events of this class reuse the memory of freed ones (a day read makes
  // and frees a copy of every event it lists); subclasses use the heap.
  static void* operator new(size_t nSize);
  static void operator delete(void* p, size_t nSize) noexcept;

  virtual DWORD GetEventID() const { return m_dwEventID; }
  // A master also gives its pattern the ID as master event ID.
  virtual void SetEventID(DWORD dwEventID);
  virtual UINT GetScheduleID() const { return m_uScheduleID; }
  virtual void SetScheduleID(UINT uScheduleID) { m_uScheduleID = uScheduleID; }
  virtual CString GetMultipleSchedules() const { return m_strMultipleSchedules; }
  virtual void SetMultipleSchedules(const CString& strSchedules) {
    m_strMultipleSchedules = strSchedules;
  }
  // The text setters take a null pointer as the empty text.
  virtual CString GetSubject() const { return m_strSubject; }
  virtual void SetSubject(LPCTSTR pcszSubject) { m_strSubject = pcszSubject ? pcszSubject : L""; }
  virtual CString GetLocation() const { return m_strLocation; }
  virtual void SetLocation(LPCTSTR pcszLocation) {
    m_strLocation = pcszLocation ? pcszLocation : L"";
  }
  // The provider's label of this label ID, no reference added; null without
  // a provider, a label list or such a label.
  virtual CXTPCalendarEventLabel* GetLabel() const;
  virtual int GetLabelID() const { return m_nLabelID; }
  virtual void SetLabelID(int nLabelID) { m_nLabelID = nLabelID; }
  // Setting the flag leaves the times alone.
  virtual BOOL IsAllDayEvent() const { return m_bAllDayEvent; }
  virtual void SetAllDayEvent(BOOL bAllDay) { m_bAllDayEvent = bAllDay; }

  // Masters and occurrences ignore the time setters (the series owns their
  // times). A start after the end moves the end to it, an end before the
  // start the start; times within half a second snap together exactly.
  virtual COleDateTime GetStartTime() const { return m_dtStartTime; }
  virtual void SetStartTime(COleDateTime dtStart);
  virtual COleDateTime GetEndTime() const { return m_dtEndTime; }
  virtual void SetEndTime(COleDateTime dtEnd);
  virtual int GetDurationMinutes() const;
  // All-day: whole days from the start day to the end day.
  virtual COleDateTimeSpan GetDuration() const;
  // bKeepStart: the end becomes start + span, else the start end - span.
  virtual void SetDuration(COleDateTimeSpan spDuration, BOOL bKeepStart = TRUE);
  // Keeps the duration.
  virtual void MoveEvent(COleDateTime dtNewStartTime);
  // The calendar days the event covers.
  virtual int GetEventPeriodDays() const;

  virtual BOOL IsReminder() const { return m_bReminder; }
  virtual void SetReminder(BOOL bReminder) { m_bReminder = bReminder; }
  virtual BOOL HasReminderSoundFile() const { return !m_strReminderSoundFile.IsEmpty(); }
  virtual int GetReminderMinutesBeforeStart() const { return m_nReminderMinutesBeforeStart; }
  virtual void SetReminderMinutesBeforeStart(int nMinutes) {
    m_nReminderMinutesBeforeStart = nMinutes;
  }
  virtual CString GetReminderSoundFile() const { return m_strReminderSoundFile; }
  virtual void SetReminderSoundFile(LPCTSTR pcszFile) {
    m_strReminderSoundFile = pcszFile ? pcszFile : L"";
  }
  virtual CString GetBody() const { return m_strBody; }
  virtual void SetBody(LPCTSTR pcszBody) { m_strBody = pcszBody ? pcszBody : L""; }
  // 0 free, 1 tentative, 2 busy, 3 out of office; not checked.
  virtual int GetBusyStatus() const { return m_nBusyStatus; }
  virtual void SetBusyStatus(int nStatus) { m_nBusyStatus = nStatus; }
  // 0 low, 1 normal, 2 high; not checked.
  virtual int GetImportance() const { return m_nImportance; }
  virtual void SetImportance(int nImportance) { m_nImportance = nImportance; }
  virtual COleDateTime GetCreationTime() const { return m_dtCreationTime; }
  virtual void SetCreationTime(COleDateTime dt) { m_dtCreationTime = dt; }
  virtual COleDateTime GetLastModificationTime() const { return m_dtLastModificationTime; }
  virtual void SetLastModificationTime(COleDateTime dt) { m_dtLastModificationTime = dt; }

  // --- Recurrence roles (states of XTPCalendarEventRecurrenceState) ---
  virtual int GetRecurrenceState() const { return m_nRecurrenceState; }
  // A master with a new pattern of the provider (the remembered pattern ID
  // reused); only from state 0 with a provider.
  virtual BOOL MakeEventAsRecurrence();
  // A master's own pattern takes the rule of pRPattern; the period is
  // recomputed.
  virtual BOOL UpdateRecurrence(CXTPCalendarRecurrencePattern* pRPattern);
  // Back to a plain event (a master at its first occurrence); TRUE.
  virtual BOOL RemoveRecurrence();
  virtual DWORD GetRecurrencePatternID() const { return m_dwRecurrencePatternID; }
  // A copy of a master's own pattern, else the provider's pattern of the
  // pattern ID; null without either.
  virtual CXTPCalendarRecurrencePatternPtr GetRecurrencePattern() const;
  // SetRecurrenceState(exception, dwPatternID).
  virtual BOOL MakeAsRException(DWORD dwPatternID = 0);
  virtual BOOL IsRExceptionDeleted() const { return m_bRExceptionDeleted; }
  virtual void SetRExceptionDeleted(BOOL bDeleted) { m_bRExceptionDeleted = bDeleted; }

  // --- Copies ---
  // The data fields of pSrc (not the IDs, provider or recurrence); TRUE.
  virtual BOOL Update(CXTPCalendarEvent* pSrc);
  // A new event of the provider with this ID and content; null without a
  // provider or when the copy fails.
  virtual CXTPCalendarEventPtr CloneEvent();
  // Makes pDest a full copy; FALSE without a provider or destination.
  virtual BOOL CopyTo(CXTPCalendarEvent* pDest);
  // A master's copy in state 2 at these times; null for other states.
  virtual CXTPCalendarEventPtr CloneForOccurrence(COleDateTime dtStart, COleDateTime dtEnd,
                                                  DWORD dwNewEventID = 0);

  virtual void SetMeeting(BOOL bMeeting) { m_bMeeting = bMeeting; }
  virtual BOOL IsMeeting() const { return m_bMeeting; }
  virtual void SetPrivate(BOOL bPrivate) { m_bPrivate = bPrivate; }
  virtual BOOL IsPrivate() const { return m_bPrivate; }

  // Saves or loads the event's record (version 4) into the exchange itself,
  // its lists as sections of it. A loaded master gets a new pattern of its
  // provider; the data file's loader hands it the saved one.
  virtual void DoPropExchange(CXTPPropExchange* pPX);

  virtual COleDateTime GetRException_StartTimeOrig() const { return m_dtRException_StartTimeOrig; }
  virtual void SetRException_StartTimeOrig(COleDateTime dt) { m_dtRException_StartTimeOrig = dt; }
  virtual COleDateTime GetRException_EndTimeOrig() const { return m_dtRException_EndTimeOrig; }
  virtual void SetRException_EndTimeOrig(COleDateTime dt) { m_dtRException_EndTimeOrig = dt; }
  // With a pattern, the pattern takes the ID too.
  virtual void SetRecurrencePatternID(DWORD dwPatternID);
  // Every data field back to those of a new event (the times "now").
  virtual void ResetData();
  // A master's start and end become the period its series covers (to 1
  // January 9999 without end, or from 4000 occurrences on).
  virtual BOOL UpdateMasterPeriod();
  // Widens the period to cover the exceptions; TRUE when it moved.
  virtual BOOL UpdateMasterPeriodByExceptions();
  // Makes a plain event the master of pPattern (a reference is taken).
  virtual BOOL SetRecurrencePattern(CXTPCalendarRecurrencePattern* pPattern);
  // Occurrence or exception of pattern dwPatternID (0 keeps the current
  // ID); FALSE for a master or an event holding a pattern.
  virtual BOOL SetRecurrenceState(int nState, DWORD dwPatternID);
  // Not recurring any more; the pattern ID is remembered. TRUE.
  virtual BOOL ClearRecurrence();
  // Before the provider stores the event: forgets the remembered pattern ID
  // and, without a reminder, the snoozed reminder time.
  virtual void ClearIntermediateData();

  // The same event: equal IDs for plain events, else the same series and
  // occurrence times within a second.
  BOOL IsEqualIDs(const CXTPCalendarEvent* pEvent) const;
  // Starts and ends within one second of each other.
  BOOL IsEqualStartEnd(const CXTPCalendarEvent* pEvent) const;

  // Null once a store's own copy has outlived its store.
  CXTPCalendarData* GetDataProvider() const {
    return m_pProviderLink ? m_pProviderLink->Get() : m_pDataProvider;
  }
  // For a copy the store files as its own, with its pattern and the
  // pattern's exceptions: the provider is no longer kept alive by it.
  void LetGoOfProvider();
  // A copy makes its lists when they are first asked for (empty).
  CXTPCalendarCustomProperties* GetCustomProperties() const {
    return m_pCustomProperties || !(m_nUnmade & kUnmadeProperties) ? m_pCustomProperties
                                                                   : MakeCustomProperties();
  }
  CXTPCalendarIconIDs* GetCustomIcons() const {
    return m_pCustomIcons || !(m_nUnmade & kUnmadeIcons) ? m_pCustomIcons : MakeCustomIcons();
  }
  CXTPCalendarEventCategoryIDs* GetCategories() const {
    return m_pEventCategoryIDs || !(m_nUnmade & kUnmadeCategories) ? m_pEventCategoryIDs
                                                                   : MakeCategories();
  }
  // Views hide an event whose flag is 0; the calendar itself never
  // clears it, an application may.
  int IsVisible() const { return m_bVisible; }
  void SetVisible(BOOL bVisible) { m_bVisible = bVisible ? 1 : 0; }

  // The names other parts of the calendar use.
  BOOL CopyEventTo(CXTPCalendarEvent* pDest) { return CopyTo(pDest); }

  // Reads the memory a copy of this event reads (the object and its
  // subject) and nothing else. A caller about to copy many events that lie
  // all over the heap touches a batch of them first: those loads overlap,
  // where the copies' own loads would wait one after the other.
  void TouchForCopy() const;

 protected:
  // CopyTo without the reset of pDest, for an event just created.
  BOOL CopyIntoFresh(CXTPCalendarEvent* pDest);

  // The providers file a master's own pattern object.
  friend class CXTPCalendarData;

  // An event that is filled from another at once (CloneEvent,
  // CloneForOccurrence) needs neither the clock read of the constructor nor
  // its own empty lists: the copy brings the times, and a list is made only
  // when the source has entries or a caller asks for it. Such an event has
  // all times 0 until it is filled.
  struct CFilledFromCopy {};
  CXTPCalendarEvent(CXTPCalendarData* pDataProvider, CFilledFromCopy);
  // A new event of pDataProvider that the caller fills from another at once
  // (CloneEvent, CloneForOccurrence): the provider's own NewEvent makes it
  // as above, an overriding NewEvent makes what it makes.
  static CXTPCalendarEventPtr NewEventToFill(CXTPCalendarData* pDataProvider, DWORD dwEventID);
  // TRUE once, on the thread of a running NewEventToFill: the provider's
  // NewEvent asks.
  static BOOL TakeNewEventIsCopy();

  // The lists as they are: null when not made yet (or taken away).
  CXTPCalendarCustomProperties* PeekCustomProperties() const { return m_pCustomProperties; }
  // An event without the list at all (a subclass may drop it) is neither
  // copied into nor from; a list not made yet counts as an empty one.
  BOOL HasCustomProperties() const {
    return m_pCustomProperties || (m_nUnmade & kUnmadeProperties);
  }
  BOOL HasCustomIcons() const { return m_pCustomIcons || (m_nUnmade & kUnmadeIcons); }
  BOOL HasCategories() const { return m_pEventCategoryIDs || (m_nUnmade & kUnmadeCategories); }
  CXTPCalendarCustomProperties* MakeCustomProperties() const;
  CXTPCalendarIconIDs* MakeCustomIcons() const;
  CXTPCalendarEventCategoryIDs* MakeCategories() const;

  // Counted, unless the link is set (a store's own copy).
  CXTPCalendarData* m_pDataProvider;
  CXTPCalendarDataLink* m_pProviderLink = nullptr;
  BOOL m_bMeeting;
  BOOL m_bPrivate;
  DWORD m_dwEventID;
  int m_nLabelID;
  CString m_strSubject;
  CString m_strLocation;
  UINT m_uScheduleID;
  int m_bVisible;
  BOOL m_bAllDayEvent;
  COleDateTime m_dtStartTime;
  COleDateTime m_dtEndTime;
  BOOL m_bReminder;
  int m_nReminderMinutesBeforeStart;
  CString m_strReminderSoundFile;
  CString m_strBody;
  int m_nBusyStatus;
  int m_nImportance;
  int m_nRecurrenceState;
  COleDateTime m_dtCreationTime;
  COleDateTime m_dtLastModificationTime;
  CXTPCalendarRecurrencePatternPtr m_ptrRPattern;
  DWORD m_dwRecurrencePatternID;
  BOOL m_bRExceptionDeleted;
  COleDateTime m_dtRException_StartTimeOrig;
  COleDateTime m_dtRException_EndTimeOrig;
  DWORD m_dwRecurrencePatternID_ToUse;
  mutable CXTPCalendarCustomProperties* m_pCustomProperties;
  mutable CXTPCalendarIconIDs* m_pCustomIcons;
  mutable CXTPCalendarEventCategoryIDs* m_pEventCategoryIDs;
  CString m_strMultipleSchedules;

  // The lists still to be made on first use (bits below).
  enum { kUnmadeProperties = 1, kUnmadeIcons = 2, kUnmadeCategories = 4 };
  mutable BYTE m_nUnmade;
};
