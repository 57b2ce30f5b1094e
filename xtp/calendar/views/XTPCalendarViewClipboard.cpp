// Cut, copy and paste of the selected events through the clipboard format
// "XTPCalendar_CF_Event": a global block holding an archive of the events
// with their providers' connection strings. While a subject is edited the
// commands act on the editor's text instead.
#include <windows.h>

#include <new>

#include "mfc/ole/DataObject.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarSchedules.h"
#include "xtp/calendar/model/XTPCalendarSectionList.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarEditOperation.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/common/XTPAutoResetValue.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeSection.h"

namespace {

// Written first into the block and compared on reading; a block with any other number yields no
// events. Change it whenever the order or type of the archived properties changes.
constexpr long kClipboardVersion = 2;
constexpr UINT kClipArchiveBufferSize = 4096;
// The clipboard takes only moveable global memory, so the same flags serve the growing file and
// the final resize.
constexpr UINT kSharedAllocFlags = GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT;  // 0x2042
// The sum of the three flags below, 1 + 2 + 4. A plain copy stores 0, so none of the special paste
// rules apply to it.
constexpr DWORD kCopyFlagsCut = 7;
constexpr DWORD kFlagOccurrenceAsException = 1;
constexpr DWORD kFlagOnlyWhileSeriesExists = 2;
// Makes a cut good for one paste: Paste empties the clipboard afterwards, while copied events stay
// there for more pastes.
constexpr DWORD kFlagEmptyAfterPaste = 4;
// Half a second, as a fraction of a day (0.5 / 86400).
constexpr double kClipHalfSecond = 5.787037037037037e-06;
constexpr double kClipTenSeconds = 0.00011574074074074073;
constexpr double kClipSpanLimitDays = 3615897.0;

// The day the selection begins on, else the first day.
CXTPCalendarViewDay* SelectedOrFirstDay(const CXTPCalendarView* pView) {
  // The first day also serves when the selection begins on a date the view has no day for. Callers
  // still test the result for null.
  COleDateTime dtBegin;
  if (pView->GetSelection(&dtBegin)) {
    if (CXTPCalendarViewDay* pDay = pView->GetViewDayByDate(dtBegin)) return pDay;
  }
  return pView->GetViewDay_(0);
}

// The offset that moves the first event onto the first cell boundary, from
// its own start, not before the paste start; a remainder of up to ten
// seconds counts as none.
COleDateTimeSpan PasteOffset(const COleDateTime& dtPasteStart, const COleDateTime& dtFirstStart,
                             const COleDateTimeSpan& spCell) {
  // On the real time line (the dates' own arithmetic, right before 1899).
  double dDistance = static_cast<double>(dtPasteStart - dtFirstStart);
  // Pushes the distance away from zero, so that rounding noise in the date arithmetic can't leave
  // a whole number of cells just short and lose one in the truncation below.
  dDistance += dDistance < 0 ? -kClipHalfSecond : kClipHalfSecond;
  const double dCell = static_cast<double>(spCell);
  // Without a positive cell length there is no grid to step on. The negated test also catches a
  // value that is not a number, before the division.
  if (!(dCell > 0.0)) return COleDateTimeSpan(dDistance);
  const double q = dDistance / dCell;
  // The cast cuts toward zero. For a move back in time that already rounds to the later boundary:
  // an event at 14:00 pasted at 10:10 with 30-minute cells gives q of about -7.67, n = -7, and
  // lands at 10:30.
  double n = static_cast<double>(static_cast<long long>(q));
  // Only forward moves need rounding up. From 9:10 to a paste start of 10:00 with 30-minute cells,
  // q is about 1.67, so n goes from 1 to 2 and the event lands at 10:10. The ten-second tolerance
  // keeps the added half second from costing a whole extra cell.
  if (q >= 0 && (q - n) * dCell > kClipTenSeconds) n += 1;
  COleDateTimeSpan spOffset(n * dCell);
  if (spOffset.m_span > kClipSpanLimitDays || spOffset.m_span < -kClipSpanLimitDays)
    spOffset.SetStatus(COleDateTimeSpan::invalid);
  return spOffset;
}

}  // namespace

CLIPFORMAT CXTPCalendarView::GetClipboardFormat() {
  // Registered once per process. Windows returns the same number for the same name in every
  // process of the session, so separate programs can exchange the events.
  static const CLIPFORMAT s_cf =
      static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"XTPCalendar_CF_Event"));
  return s_cf;
}

// --- Enabling ---

BOOL CXTPCalendarView::CanCut() const {
  if (!IsEditingSubject()) return HasSelectedViewEvent();
  return IsEditorCommandEnabled(ID_EDIT_CUT);
}

BOOL CXTPCalendarView::CanCopy() const {
  if (!IsEditingSubject()) return HasSelectedViewEvent();
  return IsEditorCommandEnabled(ID_EDIT_COPY);
}

BOOL CXTPCalendarView::CanPaste() const {
  // A selection is required even while a subject is being edited, and Paste asks this method
  // before it sends WM_PASTE to the editor.
  if (!GetSelection()) return FALSE;
  if (!IsEditingSubject()) return ::IsClipboardFormatAvailable(GetClipboardFormat());
  return IsEditorCommandEnabled(ID_EDIT_PASTE);
}

// --- Copy and cut ---

BOOL CXTPCalendarView::Copy() { return CopySelection(FALSE); }

BOOL CXTPCalendarView::Cut() { return CopySelection(TRUE); }

// Shared path of Copy and Cut. The events are put on the clipboard first and deleted only once
// that has succeeded, so a failure on the way leaves the calendar as it was.
BOOL CXTPCalendarView::CopySelection(BOOL bCut) {
  if (IsEditingSubject()) {
    CWnd* pEditor = GetSubjectEditor();
    if (!pEditor || !pEditor->GetSafeHwnd()) return FALSE;
    if (!(bCut ? CanCut() : CanCopy())) return FALSE;
    pEditor->SendMessage(bCut ? WM_CUT : WM_COPY, 0, 0);
    return TRUE;
  }
  // This list is held for the whole command: the notification receives it and the deletion loop
  // walks it. CopyToClipboardData fetches the selection again by itself.
  CXTPCalendarViewEventsPtr ptrSelected = GetSelectedEvents();
  if (!ptrSelected || ptrSelected->GetCount() == 0) return FALSE;
  // A nonzero answer from the notification ends the command here, before the clipboard or any
  // event is touched.
  if (NotifyEditOperation(bCut ? xtpCalendarEO_Cut : xtpCalendarEO_Copy, ptrSelected)) return FALSE;
  COleDataSource* pSource = CopyToClipboardData(bCut ? kCopyFlagsCut : 0);
  if (!pSource) return FALSE;
  try {
    pSource->SetClipboard();
  } catch (COleException* e) {
    // The clipboard could not be set: nothing is deleted.
    e->Delete();
    // On success SetClipboard passes the reference on to the clipboard. When it throws, the
    // reference is still held here and must be released, which also frees the cached block.
    pSource->InternalRelease();
    return FALSE;
  }
  if (!bCut || !m_pControl) return TRUE;

  // Holds the control's update flag off during the deletions and restores it when the function
  // ends, so that many deletions lead to the single Populate below.
  CXTPAutoResetValue<BOOL> noReaction(m_pControl->m_bUpdateOnEventChange,
                                      m_pControl->m_bUpdateOnEventChange);
  noReaction = FALSE;
  for (int i = 0; i < ptrSelected->GetCount(); ++i) {
    CXTPCalendarViewEvent* pViewEvent = ptrSelected->GetAt(i);
    CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
    CXTPCalendarData* pData = pEvent ? pEvent->GetDataProvider() : nullptr;
    if (pData) pData->DeleteEvent(pEvent);
  }
  if (m_pControl) m_pControl->Populate();
  return TRUE;
}

// Returns a new data source that the caller owns, or null when nothing is selected or writing
// fails.
COleDataSource* CXTPCalendarView::CopyToClipboardData(DWORD dwCopyFlags) {
  CXTPCalendarViewEventsPtr ptrSelected = GetSelectedEvents();
  if (!ptrSelected || ptrSelected->GetCount() == 0) return nullptr;
  HGLOBAL hData = nullptr;
  SIZE_T nLength = 0;
  try {
    CSharedFile file(kSharedAllocFlags, kClipArchiveBufferSize);
    {
      // The nested scopes set the order: the exchange object ends first, then the archive is
      // closed, and only then is the block detached. Close flushes the archive's buffer; without
      // it the last part of the data would be missing.
      CArchive ar(&file, CArchive::store, kClipArchiveBufferSize);
      {
        CXTPPropExchangeArchive px(ar);
        // The archive is sequential, so version, locale, flags and events must be written in the
        // order in which ReadFromClipboardData reads them.
        long nVersion = kClipboardVersion;
        px.ExchangeProp(L"Version", VT_I4, &nVersion);
        px.ExchangeLocaleProp();
        long nFlags = static_cast<long>(dwCopyFlags);
        px.ExchangeProp(L"CopyFlags", VT_I4, &nFlags);
        CXTPPropExchangeSection pxEvents(px.GetSection(L"Events"));
        XTPCalendarSaveList(pxEvents, L"Event", static_cast<DWORD>(ptrSelected->GetCount()),
                            [&](DWORD i, CXTPPropExchange* pxEvent) {
                              CXTPCalendarEvent* pEvent =
                                  ptrSelected->GetAt(static_cast<int>(i))->GetEvent();
                              CXTPCalendarData* pData = pEvent->GetDataProvider();
                              // Stored with each event because one selection can mix providers. On
                              // reading, the string picks the provider again.
                              CString strConnection =
                                  pData ? pData->GetConnectionString() : CString();
                              pxEvent->ExchangeProp(L"DataProvider_ConnectionString", VT_LPSTR,
                                                    &strConnection);
                              pEvent->DoPropExchange(pxEvent);
                            });
      }
      ar.Close();
    }
    // Taken before Detach, after which the file no longer holds the block.
    nLength = static_cast<SIZE_T>(file.GetLength());
    hData = file.Detach();
  } catch (CException* e) {
    e->Delete();
    return nullptr;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  if (!hData) return nullptr;
  // The file grows in steps of 4096 bytes, so 5000 bytes of data sit in a block of 8192, which is
  // cut back to 5000 here. A size of zero would not be an ordinary resize, hence the minimum of 1.
  // If the call fails the old block remains valid and has to be freed.
  HGLOBAL hExact = ::GlobalReAlloc(hData, nLength ? nLength : 1, kSharedAllocFlags);
  if (!hExact) {
    ::GlobalFree(hData);
    return nullptr;
  }
  auto* pSource = new COleDataSource();
  // From here on the data source owns the block, so it must not be freed separately.
  pSource->CacheGlobalData(GetClipboardFormat(), hExact);
  return pSource;
}

// --- Reading ---

CXTPCalendarEventsPtr CXTPCalendarView::ReadFromClipboardData(COleDataObject* pData,
                                                              DWORD* pdwCopyFlags) {
  if (!pData || !pData->IsDataAvailable(GetClipboardFormat())) return CXTPCalendarEventsPtr();
  // GetGlobalData hands over a block that the caller must free. The file takes on that duty below;
  // hData stays set only if an exception comes before the handover.
  HGLOBAL hData = pData->GetGlobalData(GetClipboardFormat());
  if (!hData) return CXTPCalendarEventsPtr();

  // A block from elsewhere never changes how this process reads later.
  const LCID lcidSaved = CXTPPropExchange::m_lcidDateTime;
  CXTPCalendarEventsPtr ptrEvents;
  long nFlags = 0;
  try {
    CSharedFile file(kSharedAllocFlags, kClipArchiveBufferSize);
    file.SetHandle(hData, FALSE);
    hData = nullptr;  // the file's now
    CArchive ar(&file, CArchive::load, kClipArchiveBufferSize);
    CXTPPropExchangeArchive px(ar);
    const long nZero = 0;
    long nVersion = 0;
    px.ExchangeProp(L"Version", VT_I4, &nVersion, &nZero);
    px.ExchangeLocaleProp();
    px.ExchangeProp(L"CopyFlags", VT_I4, &nFlags, &nZero);
    if (nVersion == kClipboardVersion) {
      UINT uDefaultSchedule = 0;
      // Fallback for events whose own provider isn't shown. The schedule stays 0 if the selection
      // leads to no group.
      CXTPCalendarData* pDefaultData = GetSelectionDataProvider(&uDefaultSchedule);
      CXTPCalendarEventsPtr ptrRead(new CXTPCalendarEvents());
      CXTPPropExchangeSection pxEvents(px.GetSection(L"Events"));
      const BOOL bRead = XTPCalendarLoadList(pxEvents, L"Event", [&](CXTPPropExchange* pxEvent) {
        CString strConnection;
        const LPCTSTR pcszEmpty = L"";
        pxEvent->ExchangeProp(L"DataProvider_ConnectionString", VT_LPSTR, &strConnection, pcszEmpty);
        CXTPCalendarData* pFound =
            strConnection.IsEmpty() ? nullptr : FindDataProvider(strConnection, TRUE);
        CXTPCalendarData* pTarget = pFound ? pFound : pDefaultData;
        CXTPCalendarEventPtr ptrEvent = pTarget ? pTarget->CreateNewEvent(0) : CXTPCalendarEventPtr();
        // With neither the original nor a default provider the load is reported as failed. The
        // result is then empty rather than a partial list, as ptrEvents is set only after a
        // complete read.
        if (!ptrEvent) return false;
        ptrEvent->DoPropExchange(pxEvent);
        // A schedule number means something only within its own provider. It is kept if that
        // provider was found and has the schedule; otherwise the event goes to the selection's
        // schedule.
        if (!(pFound && IsScheduleInDataProvider(pFound, ptrEvent->GetScheduleID())))
          ptrEvent->SetScheduleID(uDefaultSchedule);
        ptrRead->Add(ptrEvent);
        return true;
      });
      if (bRead) ptrEvents = ptrRead;
    }
    ar.Close();
  } catch (CException* e) {
    // Unusable data: what was read so far is dropped.
    e->Delete();
    ptrEvents = nullptr;
  } catch (const std::bad_alloc&) {
    ptrEvents = nullptr;
  }
  if (hData) ::GlobalFree(hData);
  CXTPPropExchange::m_lcidDateTime = lcidSaved;
  // Flags are passed out only together with events, so on failure the caller's value is unchanged.
  if (ptrEvents && pdwCopyFlags) *pdwCopyFlags = static_cast<DWORD>(nFlags);
  return ptrEvents;
}

// --- Paste ---

BOOL CXTPCalendarView::Paste() {
  if (IsEditingSubject()) {
    CWnd* pEditor = GetSubjectEditor();
    if (!pEditor || !pEditor->GetSafeHwnd() || !CanPaste()) return FALSE;
    pEditor->SendMessage(WM_PASTE, 0, 0);
    return TRUE;
  }
  COleDateTime dtBegin, dtEnd;
  COleDateTimeSpan spCell;
  if (!GetSelection(&dtBegin, &dtEnd, nullptr, nullptr, &spCell)) return FALSE;
  // The selection may run backwards, so the earlier end is the paste start.
  const COleDateTime dtPasteStart = dtBegin < dtEnd ? dtBegin : dtEnd;

  DWORD dwFlags = 0;
  CXTPCalendarEventsPtr ptrEvents;
  {
    // The scope releases the clipboard data before events are added and before the clipboard is
    // opened again to empty it.
    COleDataObject data;
    if (data.AttachClipboard()) ptrEvents = ReadFromClipboardData(&data, &dwFlags);
  }
  if (!ptrEvents || ptrEvents->GetCount() == 0 || !m_pControl) return FALSE;

  {
    CXTPAutoResetValue<BOOL> noReaction(m_pControl->m_bUpdateOnEventChange,
                                        m_pControl->m_bUpdateOnEventChange);
    noReaction = FALSE;
    // Worked out from the first event and applied to all, which keeps their spacing: events at
    // 9:00 and 11:00 whose first moves to 14:00 end at 14:00 and 16:00.
    COleDateTimeSpan spOffset;
    for (int i = 0; i < ptrEvents->GetCount(); ++i) {
      CXTPCalendarEvent* pEvent = ptrEvents->GetAt(i);
      BOOL bChangesSeries = FALSE;
      const int nState = pEvent->GetRecurrenceState();
      // A cut occurrence returns to its series as an exception. Everything else, including a
      // copied occurrence (flags 0), goes through RemoveRecurrence and is added as an event of its
      // own.
      if (nState == xtpCalendarRecurrenceOccurrence && (dwFlags & kFlagOccurrenceAsException)) {
        pEvent->MakeAsRException(0);
        bChangesSeries = TRUE;
      } else {
        pEvent->RemoveRecurrence();
      }
      // The series may have gone between cut and paste. If its pattern can no longer be obtained,
      // the exception is turned into a standalone event and added instead of changed.
      if (pEvent->GetRecurrenceState() == xtpCalendarRecurrenceException &&
          (dwFlags & kFlagOnlyWhileSeriesExists))
        bChangesSeries = pEvent->GetRecurrencePattern().GetInterfacePtr() != nullptr;
      if (pEvent->GetRecurrenceState() == xtpCalendarRecurrenceException && !bChangesSeries)
        pEvent->RemoveRecurrence();

      if (i == 0) spOffset = PasteOffset(dtPasteStart, pEvent->GetStartTime(), spCell);
      pEvent->MoveEvent(pEvent->GetStartTime() + spOffset);

      // A nonzero answer skips just this event; the rest are still pasted.
      if (NotifyPasteOperation(pEvent, bChangesSeries)) continue;
      CXTPCalendarData* pData = pEvent->GetDataProvider();
      if (!pData) continue;
      // An exception amends a series the provider already has, so it is sent as a change; adding
      // is for standalone events.
      if (bChangesSeries)
        pData->ChangeEvent(pEvent);
      else
        pData->AddEvent(pEvent);
    }
  }
  if ((dwFlags & kFlagEmptyAfterPaste) && ::OpenClipboard(m_pControl->GetSafeHwnd())) {
    ::EmptyClipboard();
    ::CloseClipboard();
  }
  // Runs after the block above has restored the update flag, and refreshes the view once for all
  // pasted events.
  m_pControl->Populate();
  return TRUE;
}

// --- Target providers ---

CXTPCalendarData* CXTPCalendarView::GetSelectionDataProvider(UINT* puScheduleID) {
  // Goes from the selection's day to its group, which supplies both provider and schedule. If any
  // step fails the result is null and *puScheduleID is not written.
  COleDateTime dtBegin;
  int nGroup = -1;
  if (!GetSelection(&dtBegin, nullptr, nullptr, &nGroup)) return nullptr;
  CXTPCalendarViewDay* pDay = GetViewDayByDate(dtBegin);
  CXTPCalendarViewGroup* pGroup = pDay ? pDay->GetViewGroup_(nGroup) : nullptr;
  if (!pGroup) return nullptr;
  if (puScheduleID) *puScheduleID = pGroup->GetScheduleID();
  return pGroup->GetDataProvider();
}

CXTPCalendarData* CXTPCalendarView::FindDataProvider(LPCTSTR pcszConnectionString, BOOL bNoCase) {
  // Only providers shown in the groups of this one day are searched, and the first match in group
  // order wins.
  CXTPCalendarViewDay* pDay = SelectedOrFirstDay(this);
  if (!pDay || !pcszConnectionString) return nullptr;
  for (int g = 0; g < pDay->GetViewGroupsCount(); ++g) {
    CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(g);
    CXTPCalendarData* pData = pGroup ? pGroup->GetDataProvider() : nullptr;
    if (!pData) continue;
    const CString strConnection = pData->GetConnectionString();
    if (bNoCase ? strConnection.CompareNoCase(pcszConnectionString) == 0
                : strConnection.Compare(pcszConnectionString) == 0)
      return pData;
  }
  return nullptr;
}

BOOL CXTPCalendarView::IsScheduleInDataProvider(CXTPCalendarData* pData, UINT uScheduleID) {
  CXTPCalendarViewDay* pDay = SelectedOrFirstDay(this);
  if (!pDay || !pData) return FALSE;
  for (int g = 0; g < pDay->GetViewGroupsCount(); ++g) {
    CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(g);
    // Groups are matched by provider pointer. A provider with no group on this day gives FALSE,
    // even if it has the schedule.
    if (!pGroup || pGroup->GetDataProvider() != pData) continue;
    CXTPCalendarSchedules* pSchedules = pData->GetSchedules();
    if (pSchedules && pSchedules->FindIndex(uScheduleID) >= 0) return TRUE;
  }
  return FALSE;
}
