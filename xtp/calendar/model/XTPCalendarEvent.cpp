/*
 * Builds, times, compares and copies calendar events. Most copies start in CloneEvent:
 * NewEventToFill marks the thread, the provider creates the event, and CopyIntoFresh fills it
 * through Update before setting its recurrence role. An event made for filling begins without its
 * three lists, and m_nUnmade records which are still to be made on first use. The provider is held
 * by a counted reference until LetGoOfProvider trades it for a link, so code here asks
 * GetDataProvider and must expect null.
 */
#include "xtp/calendar/model/XTPCalendarEvent.h"

#include <atomic>

#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPRecycledBlocks.h"

IMPLEMENT_DYNAMIC(CXTPCalendarEvent, CCmdTarget)

namespace {

// The thread whose next NewEvent makes an event to fill, 0 for none. Only
// a thread itself writes its ID, so it finds its own ID only between its
// raising and its taking or clearing; two threads at once can at worst wipe
// each other's mark, and a wiped mark only means the full construction.
// Plain loads and stores: every copy passes here, and a thread_local's
// run-time lookup on this target or a locked operation would be a good
// part of what a copy costs now.
std::atomic<DWORD> g_dwNewEventIsCopyThread{0};

// Compares before clearing, so that a thread leaves a mark it sees to be another's alone. The
// result tells whether the mark was still up.
BOOL ClearCopyMarkOf(DWORD dwThread) {
  if (g_dwNewEventIsCopyThread.load(std::memory_order_relaxed) != dwThread) return FALSE;
  g_dwNewEventIsCopyThread.store(0, std::memory_order_relaxed);
  return TRUE;
}

// Raises the mark for its lifetime.
class CCopyMark {
 public:
  CCopyMark() : m_dwThread(::GetCurrentThreadId()) {
    g_dwNewEventIsCopyThread.store(m_dwThread, std::memory_order_relaxed);
  }
  // Takes the mark down if nobody took it, as when an overriding NewEvent does not ask; otherwise
  // a later, unrelated event of this thread would be built without its times and lists. If it was
  // taken, this changes nothing.
  ~CCopyMark() { ClearCopyMarkOf(m_dwThread); }
  CCopyMark(const CCopyMark&) = delete;
  CCopyMark& operator=(const CCopyMark&) = delete;

 private:
  DWORD m_dwThread;
};

// Memory of freed events, for the next ones (a day read makes and frees a
// copy of every event it lists).
CXTPRecycledBlocks g_eventBlocks(4096);

// Where TouchForCopy leaves what it read, so that the reads stay.
volatile char g_chTouched;

}  // namespace

// Both sizes are passed so that a larger subclass object can be told from an event of exactly this
// class.
void* CXTPCalendarEvent::operator new(size_t nSize) {
  return g_eventBlocks.Allocate(nSize, sizeof(CXTPCalendarEvent));
}

// Because the destructor is virtual, nSize is the size of the object's real class, and so matches
// what operator new was given.
void CXTPCalendarEvent::operator delete(void* p, size_t nSize) noexcept {
  g_eventBlocks.Free(p, nSize, sizeof(CXTPCalendarEvent));
}

// Runs the light constructor first and then adds what it left out. Once that one has finished, the
// language runs the destructor if a later allocation throws, so the provider reference is given
// back.
CXTPCalendarEvent::CXTPCalendarEvent(CXTPCalendarData* pDataProvider)
    : CXTPCalendarEvent(pDataProvider, CFilledFromCopy()) {
  const COleDateTime dtNow = CXTPCalendarUtils::GetCurrentTime();
  m_dtCreationTime = dtNow;
  m_dtLastModificationTime = dtNow;
  // No list is due any more: should a subclass take one away later, its getter returns null
  // instead of making a new one.
  m_nUnmade = 0;
  m_pCustomProperties = new CXTPCalendarCustomProperties();
  m_pCustomIcons = new CXTPCalendarIconIDs();
  m_pEventCategoryIDs = new CXTPCalendarEventCategoryIDs();
}

CXTPCalendarEvent::CXTPCalendarEvent(CXTPCalendarData* pDataProvider, CFilledFromCopy)
    : m_pDataProvider(pDataProvider),
      m_bMeeting(FALSE),
      m_bPrivate(FALSE),
      m_dwEventID(0),
      m_nLabelID(0),
      m_uScheduleID(0),
      m_bVisible(1),
      m_bAllDayEvent(FALSE),
      m_dtStartTime(0.0),
      m_dtEndTime(0.0),
      m_bReminder(FALSE),
      m_nReminderMinutesBeforeStart(15),
      m_nBusyStatus(0),
      m_nImportance(1),
      m_nRecurrenceState(xtpCalendarRecurrenceNotRecurring),
      m_dtCreationTime(0.0),
      m_dtLastModificationTime(0.0),
      m_dwRecurrencePatternID(0),
      m_bRExceptionDeleted(FALSE),
      m_dtRException_StartTimeOrig(0.0),
      m_dtRException_EndTimeOrig(0.0),
      m_dwRecurrencePatternID_ToUse(0),
      m_pCustomProperties(nullptr),
      m_pCustomIcons(nullptr),
      m_pEventCategoryIDs(nullptr),
      m_nUnmade(kUnmadeProperties | kUnmadeIcons | kUnmadeCategories) {
  // This count is paid back once, either by the destructor or by LetGoOfProvider.
  if (m_pDataProvider) m_pDataProvider->InternalAddRef();
}

// The provider must not be null. The mark lasts just for this call, so that only the event created
// inside it can be the light kind.
CXTPCalendarEventPtr CXTPCalendarEvent::NewEventToFill(CXTPCalendarData* pDataProvider,
                                                       DWORD dwEventID) {
  CCopyMark mark;
  return pDataProvider->CreateNewEvent(dwEventID);
}

BOOL CXTPCalendarEvent::TakeNewEventIsCopy() {
  // Ordinary creation usually ends here, without asking for the thread ID.
  if (g_dwNewEventIsCopyThread.load(std::memory_order_relaxed) == 0) return FALSE;
  return ClearCopyMarkOf(::GetCurrentThreadId());
}

// The getter is const, yet the first call changes the object. The bit is cleared only after the
// allocation, so if that throws the list is still due.
CXTPCalendarCustomProperties* CXTPCalendarEvent::MakeCustomProperties() const {
  m_pCustomProperties = new CXTPCalendarCustomProperties();
  m_nUnmade &= ~kUnmadeProperties;
  return m_pCustomProperties;
}

CXTPCalendarIconIDs* CXTPCalendarEvent::MakeCustomIcons() const {
  m_pCustomIcons = new CXTPCalendarIconIDs();
  // Clears one bit and leaves the other lists due: with all three unmade, 7 becomes 5.
  m_nUnmade &= ~kUnmadeIcons;
  return m_pCustomIcons;
}

CXTPCalendarEventCategoryIDs* CXTPCalendarEvent::MakeCategories() const {
  m_pEventCategoryIDs = new CXTPCalendarEventCategoryIDs();
  m_nUnmade &= ~kUnmadeCategories;
  return m_pEventCategoryIDs;
}

CXTPCalendarEvent::~CXTPCalendarEvent() {
  // The link has to be tested first: LetGoOfProvider leaves m_pDataProvider set although its count
  // is already given back, and releasing it again would be one release too many.
  if (m_pProviderLink)
    m_pProviderLink->Release();
  else if (m_pDataProvider)
    m_pDataProvider->InternalRelease();
  // The lists are counted objects, so they are released and not deleted; one that was never made
  // is null and skipped.
  if (m_pCustomProperties) m_pCustomProperties->InternalRelease();
  if (m_pCustomIcons) m_pCustomIcons->InternalRelease();
  if (m_pEventCategoryIDs) m_pEventCategoryIDs->InternalRelease();
}

void CXTPCalendarEvent::LetGoOfProvider() {
  // A second call skips the exchange, so the provider's count is not given back twice, but it
  // still reaches the pattern below.
  if (!m_pProviderLink && m_pDataProvider) {
    m_pProviderLink = m_pDataProvider->GetLink();
    m_pProviderLink->AddRef();
    // Comes last because it may be the provider's final reference, while the link must be fetched
    // from a living provider.
    m_pDataProvider->InternalRelease();
  }
  if (m_ptrRPattern) m_ptrRPattern->LetGoOfProvider();
}

void CXTPCalendarEvent::TouchForCopy() const {
  // One byte of each cache line of the object, then the text's header.
  const volatile char* pcObject = reinterpret_cast<const volatile char*>(this);
  char ch = 0;
  for (size_t nOffset = 0; nOffset < sizeof(CXTPCalendarEvent); nOffset += 64)
    ch ^= pcObject[nOffset];
  // The object need not start on a cache line, so steps of 64 can miss its last one. If it began
  // 48 bytes into a line and were 100 bytes long, offsets 0 and 64 would touch the first two lines
  // and only offset 99 the third.
  ch ^= pcObject[sizeof(CXTPCalendarEvent) - 1];
  const volatile char* pcText = reinterpret_cast<const volatile char*>(m_strSubject.GetString());
  // The header sits directly before the characters. The cast to int makes the offset truly
  // negative, as sizeof is unsigned.
  ch ^= pcText[-static_cast<int>(sizeof(zel::mfc::detail::CStringData))];
  g_chTouched = ch;
}

void CXTPCalendarEvent::SetEventID(DWORD dwEventID) {
  m_dwEventID = dwEventID;
  if (m_nRecurrenceState == xtpCalendarRecurrenceMaster && m_ptrRPattern)
    m_ptrRPattern->SetMasterEventID(dwEventID);
}

// Looks the ID up anew on each call, so no label pointer is kept that could go stale when the
// provider's list changes.
CXTPCalendarEventLabel* CXTPCalendarEvent::GetLabel() const {
  CXTPCalendarData* pDataProvider = GetDataProvider();
  if (!pDataProvider) return nullptr;
  CXTPCalendarEventLabels* pLabels = pDataProvider->GetLabelList();
  if (!pLabels) return nullptr;
  const int nIndex = pLabels->FindIndex(m_nLabelID);
  return nIndex >= 0 ? pLabels->GetAt(nIndex) : nullptr;
}

// --- Times ---

namespace {

// Exceptions are left out on purpose: like plain events, they may be given times of their own.
BOOL IsSeriesOwned(int nState) {
  return nState == xtpCalendarRecurrenceMaster || nState == xtpCalendarRecurrenceOccurrence;
}

BOOL IsValid(const COleDateTime& dt) { return dt.GetStatus() == COleDateTime::valid; }

}  // namespace

void CXTPCalendarEvent::SetStartTime(COleDateTime dtStart) {
  if (IsSeriesOwned(m_nRecurrenceState)) return;
  m_dtStartTime = dtStart;
  // A time that is not valid is stored but not compared, so the other end stays as it is.
  if (!IsValid(m_dtStartTime) || !IsValid(m_dtEndTime)) return;
  // The end is pulled along, not shifted: an event from 10:00 to 11:00 given the start 12:00
  // becomes 12:00 to 12:00 and loses its length. MoveEvent is the way to keep it.
  if (m_dtStartTime > m_dtEndTime || CXTPCalendarUtils::IsEqual(m_dtStartTime, m_dtEndTime))
    m_dtEndTime = m_dtStartTime;
}

void CXTPCalendarEvent::SetEndTime(COleDateTime dtEnd) {
  if (IsSeriesOwned(m_nRecurrenceState)) return;
  m_dtEndTime = dtEnd;
  if (!IsValid(m_dtStartTime) || !IsValid(m_dtEndTime)) return;
  // The mirror of SetStartTime: 10:00 to 11:00 given the end 9:00 becomes 9:00 to 9:00.
  if (m_dtEndTime < m_dtStartTime || CXTPCalendarUtils::IsEqual(m_dtStartTime, m_dtEndTime))
    m_dtStartTime = m_dtEndTime;
}

int CXTPCalendarEvent::GetDurationMinutes() const {
  return CXTPCalendarUtils::GetDurationMinutes(m_dtStartTime, m_dtEndTime, m_bAllDayEvent);
}

COleDateTimeSpan CXTPCalendarEvent::GetDuration() const {
  // An all-day event from Monday 9:00 to Wednesday 17:00 lasts two days, without the eight hours
  // left over.
  if (!m_bAllDayEvent) return m_dtEndTime - m_dtStartTime;
  return CXTPCalendarUtils::ResetTime(m_dtEndTime) - CXTPCalendarUtils::ResetTime(m_dtStartTime);
}

void CXTPCalendarEvent::SetDuration(COleDateTimeSpan spDuration, BOOL bKeepStart) {
  if (bKeepStart) {
    COleDateTime dtEnd = m_dtStartTime + spDuration;
    // The sum takes over a null or invalid status from its operands, and SetEndTime would then
    // skip its ordering rule for it. With a negative span that rule moves the start too: 10:00 and
    // minus one hour give 9:00 to 9:00.
    dtEnd.SetStatus(COleDateTime::valid);
    SetEndTime(dtEnd);
  } else {
    COleDateTime dtStart = m_dtEndTime - spDuration;
    dtStart.SetStatus(COleDateTime::valid);
    SetStartTime(dtStart);
  }
}

void CXTPCalendarEvent::MoveEvent(COleDateTime dtNewStartTime) {
  // Must be taken before the start is set, which can overwrite the end. Moving 10:00 to 11:00 to
  // 14:00 passes through 14:00 to 14:00, and the saved hour then gives 15:00.
  const COleDateTimeSpan spDuration = m_dtEndTime - m_dtStartTime;
  SetStartTime(dtNewStartTime);
  SetEndTime(dtNewStartTime + spDuration);
}

int CXTPCalendarEvent::GetEventPeriodDays() const {
  return CXTPCalendarUtils::GetPeriodDays(m_dtStartTime, m_dtEndTime);
}

// --- Comparisons ---

namespace {

// Both set and at most one second apart.
BOOL WithinOneSecond(const COleDateTime& dt1, const COleDateTime& dt2) {
  // Two null times do not match, so an event without a start or end is not equal even to itself
  // here.
  if (dt1.GetStatus() == COleDateTime::null || dt2.GetStatus() == COleDateTime::null) return FALSE;
  const double dDiff = static_cast<double>(dt1 - dt2);
  return (dDiff < 0 ? -dDiff : dDiff) <= CXTPCalendarUtils::kOneSecond;
}

}  // namespace

BOOL CXTPCalendarEvent::IsEqualStartEnd(const CXTPCalendarEvent* pEvent) const {
  if (!pEvent) return FALSE;
  return WithinOneSecond(m_dtStartTime, pEvent->m_dtStartTime) &&
         WithinOneSecond(m_dtEndTime, pEvent->m_dtEndTime);
}

BOOL CXTPCalendarEvent::IsEqualIDs(const CXTPCalendarEvent* pEvent) const {
  if (!pEvent) return FALSE;
  // Event IDs decide only between two plain events. As soon as either has a recurrence role, the
  // pattern ID and the occurrence times are compared instead.
  if (m_nRecurrenceState == xtpCalendarRecurrenceNotRecurring &&
      pEvent->m_nRecurrenceState == xtpCalendarRecurrenceNotRecurring)
    return m_dwEventID == pEvent->m_dwEventID;
  if (m_dwRecurrencePatternID != pEvent->m_dwRecurrencePatternID) return FALSE;
  // An exception stands for the occurrence it replaced.
  auto occurrenceStart = [](const CXTPCalendarEvent* p) {
    // An exception moved from 10:00 to 15:00 therefore still matches the 10:00 occurrence of its
    // series.
    return p->m_nRecurrenceState == xtpCalendarRecurrenceException ? p->m_dtRException_StartTimeOrig
                                                                   : p->m_dtStartTime;
  };
  auto occurrenceEnd = [](const CXTPCalendarEvent* p) {
    return p->m_nRecurrenceState == xtpCalendarRecurrenceException ? p->m_dtRException_EndTimeOrig
                                                                   : p->m_dtEndTime;
  };
  return WithinOneSecond(occurrenceStart(this), occurrenceStart(pEvent)) &&
         WithinOneSecond(occurrenceEnd(this), occurrenceEnd(pEvent));
}

// --- Copies ---

BOOL CXTPCalendarEvent::Update(CXTPCalendarEvent* pSrc) {
  // A null source, or the event itself, changes nothing and still counts as success.
  if (!pSrc || pSrc == this) return TRUE;
  m_uScheduleID = pSrc->m_uScheduleID;
  m_strMultipleSchedules = pSrc->m_strMultipleSchedules;
  m_strSubject = pSrc->m_strSubject;
  m_strLocation = pSrc->m_strLocation;
  m_nLabelID = pSrc->m_nLabelID;
  m_bAllDayEvent = pSrc->m_bAllDayEvent;
  m_bVisible = pSrc->m_bVisible;
  // Stored as they are: the source's times already obey the rules.
  m_dtStartTime = pSrc->m_dtStartTime;
  // With the setters, a master or occurrence would ignore the new times, and a new start could be
  // compared with the old end.
  m_dtEndTime = pSrc->m_dtEndTime;
  m_bReminder = pSrc->m_bReminder;
  m_nReminderMinutesBeforeStart = pSrc->m_nReminderMinutesBeforeStart;
  m_strReminderSoundFile = pSrc->m_strReminderSoundFile;
  m_strBody = pSrc->m_strBody;
  m_nBusyStatus = pSrc->m_nBusyStatus;
  m_nImportance = pSrc->m_nImportance;
  m_dtCreationTime = pSrc->m_dtCreationTime;
  m_dtLastModificationTime = pSrc->m_dtLastModificationTime;
  m_bMeeting = pSrc->m_bMeeting;
  m_bPrivate = pSrc->m_bPrivate;
  m_bRExceptionDeleted = pSrc->m_bRExceptionDeleted;
  m_dtRException_StartTimeOrig = pSrc->m_dtRException_StartTimeOrig;
  m_dtRException_EndTimeOrig = pSrc->m_dtRException_EndTimeOrig;

  // An empty source list empties this one without making it.
  if (pSrc->HasCustomProperties() && HasCustomProperties()) {
    // Looks at the source's pointer and not at its getter, which would make a list merely to find
    // it empty. This event's getter is used only when there are entries to receive.
    if (pSrc->m_pCustomProperties && pSrc->m_pCustomProperties->GetCount() > 0)
      pSrc->m_pCustomProperties->CopyTo(GetCustomProperties());
    else if (m_pCustomProperties)
      m_pCustomProperties->RemoveAll();
  }
  if (HasCustomIcons()) {
    if (pSrc->m_pCustomIcons && pSrc->m_pCustomIcons->GetSize() > 0)
      GetCustomIcons()->Copy(*pSrc->m_pCustomIcons);
    else if (m_pCustomIcons)
      m_pCustomIcons->RemoveAll();
  }
  if (HasCategories()) {
    if (pSrc->m_pEventCategoryIDs && pSrc->m_pEventCategoryIDs->GetSize() > 0)
      GetCategories()->Copy(*pSrc->m_pEventCategoryIDs);
    else if (m_pEventCategoryIDs)
      m_pEventCategoryIDs->RemoveAll();
  }
  return TRUE;
}

void CXTPCalendarEvent::ResetData() {
  CXTPCalendarData* pDataProvider = GetDataProvider();
  if (!pDataProvider) return;
  // Created before anything is cleared, so that a provider that returns no event leaves this one
  // untouched. Passing the present ID keeps the event's identity.
  CXTPCalendarEventPtr ptrFresh = pDataProvider->CreateNewEvent(m_dwEventID);
  if (!ptrFresh) return;
  // Needed separately, because Update does not touch the recurrence role or the pattern.
  ClearRecurrence();
  Update(ptrFresh);
}

BOOL CXTPCalendarEvent::CopyTo(CXTPCalendarEvent* pDest) {
  if (!GetDataProvider() || !pDest) return FALSE;
  // The destination may still be a master or hold a pattern, and setting a recurrence role needs a
  // plain event. It keeps its own event ID.
  pDest->ResetData();
  return CopyIntoFresh(pDest);
}

BOOL CXTPCalendarEvent::CopyIntoFresh(CXTPCalendarEvent* pDest) {
  if (!pDest->Update(this)) return FALSE;
  BOOL bResult = TRUE;
  if (m_nRecurrenceState == xtpCalendarRecurrenceMaster) {
    // For a master this is a copy of its pattern, so the two events do not share one and can be
    // edited apart.
    CXTPCalendarRecurrencePatternPtr ptrPattern = GetRecurrencePattern();
    bResult = pDest->SetRecurrencePattern(ptrPattern);
  } else if (m_nRecurrenceState != xtpCalendarRecurrenceNotRecurring) {
    bResult = pDest->SetRecurrenceState(m_nRecurrenceState, m_dwRecurrencePatternID);
    if (m_nRecurrenceState == xtpCalendarRecurrenceException) {
      // Update has already brought these; they are written again after the state change, so that
      // the source's values are the ones that stay.
      pDest->m_dtRException_StartTimeOrig = m_dtRException_StartTimeOrig;
      pDest->m_dtRException_EndTimeOrig = m_dtRException_EndTimeOrig;
    }
  }
  // A copy of an event whose recurrence was removed can thus take up the same pattern ID if it is
  // made recurring again.
  pDest->m_dwRecurrencePatternID_ToUse = m_dwRecurrencePatternID_ToUse;
  // On FALSE the data fields have already been copied: CopyTo leaves them in its destination,
  // while CloneEvent drops the whole clone.
  return bResult;
}

CXTPCalendarEventPtr CXTPCalendarEvent::CloneEvent() {
  // One named result for every path, returned without a copy (a copy of
  // the holder costs two locked operations).
  CXTPCalendarData* pDataProvider = GetDataProvider();
  CXTPCalendarEventPtr ptrClone =
      pDataProvider ? NewEventToFill(pDataProvider, m_dwEventID) : CXTPCalendarEventPtr();
  // A new event needs no reset: the provider stores and reads by clones.
  if (ptrClone && !CopyIntoFresh(ptrClone)) ptrClone = nullptr;
  return ptrClone;
}

void CXTPCalendarEvent::ClearIntermediateData() {
  m_dwRecurrencePatternID_ToUse = 0;
  // With the reminder on, a snoozed time still matters and is kept.
  if (m_bReminder) return;
  // Uses the pointer itself, since a list not made yet has nothing to remove and need not be made
  // for this.
  if (m_pCustomProperties)
    m_pCustomProperties->RemoveProperty(XTPCALENDAR_PROP_NEXT_REMINDER_SNOOZED);
  // A series also keeps reminder data for its occurrences in the pattern, which is emptied along
  // with the event's own.
  if (m_ptrRPattern) m_ptrRPattern->GetOccReminders().RemoveAll();
}
