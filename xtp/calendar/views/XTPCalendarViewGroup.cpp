/*
 * Fills one column of a day with event boxes and passes layout, drawing, hit tests and timers
 * between the day and those boxes. Populate comes first: it collects the resources' events,
 * removes doubles, lets the program edit the list and asks for a box for each event that passes
 * its time tests. Layout, drawing and hit testing then walk the same box list by index. That list
 * and the set of shown events are cleared together and grow together, so a box must be added
 * through AddViewEvent.
 */
#include "xtp/calendar/views/XTPCalendarViewGroup.h"

#include <cstdlib>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPGdiObjectDC.h"

IMPLEMENT_DYNAMIC(CXTPCalendarViewGroup, CXTPCalendarWMHandler)

namespace {

BOOL IsValid(const COleDateTime& dt) { return dt.GetStatus() == COleDateTime::valid; }

}  // namespace

CXTPCalendarViewGroup::CXTPCalendarViewGroup(CXTPCalendarViewDay* pViewDay)
    : m_pViewEvents(new CXTPCalendarViewEvents()),
      m_pResources(new CXTPCalendarResources()),
      m_pViewDay(pViewDay) {
  m_rcGroup.SetRectEmpty();
  m_rcGroupHeader.SetRectEmpty();
}

CXTPCalendarViewGroup::~CXTPCalendarViewGroup() {
  m_pResources->InternalRelease();
  m_pViewEvents->InternalRelease();
}

int CXTPCalendarViewGroup::GetChildHandlersCount() { return GetViewEventsCount(); }

CXTPCalendarWMHandler* CXTPCalendarViewGroup::GetChildHandlerAt(int nIndex) {
  return GetViewEvent_(nIndex);
}

int CXTPCalendarViewGroup::GetViewEventsCount() const { return m_pViewEvents->GetCount(); }

CXTPCalendarViewEvent* CXTPCalendarViewGroup::GetViewEvent_(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetViewEventsCount()) return nullptr;
  return m_pViewEvents->GetAt(nIndex);
}

void CXTPCalendarViewGroup::AddViewEvent(CXTPCalendarViewEvent* pViewEvent) {
  m_pViewEvents->Add(pViewEvent);
  // The set must name the event of each box in the list, or the other AddViewEvent would make a
  // second box for it.
  if (pViewEvent && pViewEvent->GetEvent()) m_setShownEvents.insert(pViewEvent->GetEvent());
}

CXTPCalendarData* CXTPCalendarViewGroup::GetDataProvider() const {
  if (!m_pResources || m_pResources->GetCount() == 0) return nullptr;
  CXTPCalendarResource* pResource = m_pResources->GetAt(0);
  return pResource ? pResource->GetDataProvider() : nullptr;
}

void CXTPCalendarViewGroup::AddResource(CXTPCalendarResource* pResource, BOOL bWithAddRef) {
  if (pResource && m_pResources) m_pResources->Add(pResource, bWithAddRef);
}

void CXTPCalendarViewGroup::SetResources(CXTPCalendarResources* pResources) {
  if (!m_pResources) return;
  // Without this test, passing the group's own list would empty it before it is copied.
  if (pResources == m_pResources) return;
  m_pResources->RemoveAll();
  if (pResources) m_pResources->Append(pResources);
}

UINT CXTPCalendarViewGroup::GetScheduleID() const {
  if (!m_pResources || m_pResources->GetCount() == 0) return 0;
  CXTPCalendarResource* pResource = m_pResources->GetAt(0);
  CXTPCalendarUIntArray* pIDs = pResource ? pResource->GetScheduleIDs() : nullptr;
  return pIDs && pIDs->GetSize() > 0 ? pIDs->GetAt(0) : 0;
}

void CXTPCalendarViewGroup::Populate(COleDateTime dtDay) {
  dtDay = CXTPCalendarUtils::ResetTime(dtDay);
  // Both are cleared before the early return below, so a group without a view ends up empty and
  // does not keep the boxes of another day.
  m_pViewEvents->RemoveAll();
  m_setShownEvents.clear();
  CXTPCalendarEventsPtr ptrCandidates(new CXTPCalendarEvents());
  CXTPCalendarView* pView = m_pViewDay ? m_pViewDay->GetView() : nullptr;
  if (!m_pResources || !pView) return;

  CXTPCalendarControl* pControl = pView->GetCalendarControl();
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  // Scale times are in days, so 1.25 is 06:00 on the next day. The column then also needs the next
  // day's events.
  const BOOL bNextDayMode = pOptions && pOptions->dtScaleMaxTime.m_dt > 1.0;
  const COleDateTime dtNextDay = dtDay + COleDateTimeSpan(1.0);
  for (int i = 0; i < m_pResources->GetCount(); ++i) {
    CXTPCalendarResource* pResource = m_pResources->GetAt(i);
    if (!pResource) continue;
    CXTPCalendarEventsPtr ptrDay = pView->RetrieveDayEvents(pResource, dtDay);
    if (ptrDay) ptrCandidates->Append(ptrDay);
    if (bNextDayMode) {
      CXTPCalendarEventsPtr ptrNext = pView->RetrieveDayEvents(pResource, dtNextDay);
      if (ptrNext) ptrCandidates->Append(ptrNext);
    }
  }
  CArray<CXTPCalendarEvent*, CXTPCalendarEvent*>& arEvents = ptrCandidates->GetArray();
  ptrCandidates->SortForDays();

  CXTPCalendarEvent* pDragNew = pView->GetDraggingEventNew();
  // Doubles can come from a second resource or from an event that touches both days. They are
  // looked for only between neighbours, hence after the sort. Going backwards, removing i + 1
  // moves no entry still to be visited: A, A, A loses the third, then the second. The dragged new
  // event is exempt, so it stays beside one with the same ids.
  for (int i = ptrCandidates->GetCount() - 2; i >= 0; --i) {
    CXTPCalendarEvent* p1 = ptrCandidates->GetAt(i);
    CXTPCalendarEvent* p2 = ptrCandidates->GetAt(i + 1);
    if (p1 && p2 && p1 != pDragNew && p2 != pDragNew &&
        p1->GetDataProvider() == p2->GetDataProvider() && p1->IsEqualIDs(p2))
      ptrCandidates->RemoveAt(i + 1);
  }
  // A dragged new event with no original goes to the front of the sorted list; at index 0 it is
  // already there.
  if (pDragNew && !pView->GetDraggingEventOrig()) {
    int nIndex = -1;
    for (int i = 0; i < ptrCandidates->GetCount(); ++i)
      if (ptrCandidates->GetAt(i) == pDragNew) {
        nIndex = i;
        break;
      }
    if (nIndex > 0) {
      // The extra reference keeps the event alive between its removal and its return. The plain
      // array counts nothing, so the list's own reference is added by hand after InsertAt.
      CXTPCalendarEventPtr ptrKeep(pDragNew, TRUE);
      ptrCandidates->RemoveAt(nIndex);
      arEvents.InsertAt(0, pDragNew);
      pDragNew->InternalAddRef();
    }
  }

  NotifyPrePopulate(ptrCandidates);

  const COleDateTime dtScaleStart =
      pOptions ? dtDay + COleDateTimeSpan(pOptions->dtScaleMinTime.m_dt) : dtDay;
  const COleDateTime dtScaleEnd =
      pOptions ? dtDay + COleDateTimeSpan(pOptions->dtScaleMaxTime.m_dt) : dtDay;
  // Counted after the notification, since the program may have added or removed candidates.
  const int nCount = ptrCandidates->GetCount();
  // Sized once: growing by rehash would touch every shown event again.
  m_setShownEvents.reserve(static_cast<size_t>(nCount));
  for (int i = 0; i < nCount; ++i) {
    CXTPCalendarEvent* pEvent = ptrCandidates->GetAt(i);
    if (!pEvent) continue;
    const COleDateTime dtStart = pEvent->GetStartTime(), dtEnd = pEvent->GetEndTime();
    if (bNextDayMode) {
      // Ends that only touch the scale do not count: with a scale up to 06:00 on the next day, an
      // event starting at that 06:00 is left out. An all-day event of the next day is left out
      // too, though the scale reaches into it.
      if (dtScaleStart >= dtEnd) continue;
      if (dtStart >= dtScaleEnd) continue;
      if (pEvent->IsAllDayEvent() && dtStart > dtDay) continue;
    }
    // An event ending at midnight is not shown on the following day.
    if (IsValid(dtStart) && IsValid(dtDay) && dtStart < dtDay &&
        dtEnd.GetStatus() != COleDateTime::null &&
        std::abs(static_cast<double>(dtEnd - dtDay)) <= CXTPCalendarUtils::kHalfSecond)
      continue;
    // Outside next-day mode, an event that starts and ends at this day's midnight gets here,
    // because the midnight test asks for a start before the day. One from 22:00 the evening before
    // to 00:00 does not.
    AddViewEvent(pEvent);
  }
}

void CXTPCalendarViewGroup::AdjustLayout(CDC* pDC, const CRect& rcGroup) {
  m_rcGroup = rcGroup;
  // The week and month boxes measure their texts in the day-view event
  // part's font: selected here once, each measure finds it in the DC
  // instead of selecting it and the DC's own font back (a third of what
  // measuring thousands of boxes costs).
  CXTPCalendarView* pView = m_pViewDay ? m_pViewDay->GetView() : nullptr;
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  CXTPCalendarViewPart* pTextPart = pPainter ? pPainter->GetDayViewEventPart() : nullptr;
  CXTPFontDC fnt(pDC, pTextPart ? pTextPart->GetTextFont() : nullptr);
  for (int i = 0; i < GetViewEventsCount(); ++i)
    if (CXTPCalendarViewEvent* pViewEvent = GetViewEvent_(i))
      pViewEvent->AdjustLayout(pDC, rcGroup, i);
}

void CXTPCalendarViewGroup::AdjustLayout2(CDC* pDC, const CRect& rcGroup) {
  m_rcGroup = rcGroup;
  for (int i = 0; i < GetViewEventsCount(); ++i)
    if (CXTPCalendarViewEvent* pViewEvent = GetViewEvent_(i))
      pViewEvent->AdjustLayout2(pDC, rcGroup, i);
}

void CXTPCalendarViewGroup::Draw(CDC* pDC) {
  for (int i = 0; i < GetViewEventsCount(); ++i) {
    CXTPCalendarViewEvent* pViewEvent = GetViewEvent_(i);
    if (pViewEvent && pViewEvent->IsVisible()) pViewEvent->Draw(pDC);
  }
}

BOOL CXTPCalendarViewGroup::HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) {
  // Outside the group pInfo is left untouched and the answer is FALSE. Inside it the answer is
  // TRUE in every case: the header first, then the first box that is hit, then the bare area.
  if (!pInfo || !m_rcGroup.PtInRect(pt)) return FALSE;
  if (m_rcGroupHeader.PtInRect(pt)) {
    FillHitTestInfo(pInfo);
    pInfo->uHitCode = xtpCalendarHitTestGroupHeader;
    return TRUE;
  }
  for (int i = 0; i < GetViewEventsCount(); ++i) {
    CXTPCalendarViewEvent* pViewEvent = GetViewEvent_(i);
    if (pViewEvent && pViewEvent->HitTestEx(pt, pInfo)) {
      pInfo->nEvent = i;
      pInfo->pViewEvent = pViewEvent;
      return TRUE;
    }
  }
  FillHitTestInfo(pInfo);
  pInfo->uHitCode = xtpCalendarHitTestGroupArea;
  return TRUE;
}

int CXTPCalendarViewGroup::GetGroupIndex() const {
  if (!m_pViewDay) return -1;
  for (int i = 0; i < m_pViewDay->GetViewGroupsCount(); ++i)
    if (m_pViewDay->GetViewGroup_(i) == this) return i;
  return -1;
}

CString CXTPCalendarViewGroup::GetCaption() {
  if (!m_pResources) return CString();
  CString strCaption;
  for (int i = 0; i < m_pResources->GetCount(); ++i) {
    CXTPCalendarResource* pResource = m_pResources->GetAt(i);
    if (!pResource) continue;
    // Testing the caption, not the index, keeps a separator from coming first when the first
    // resource is null or has no name.
    if (!strCaption.IsEmpty()) strCaption += L", ";
    strCaption += pResource->GetName();
  }
  // The program gets the address of the local string and can change it, so the caption is returned
  // only after the call.
  if (CXTPCalendarControl* pControl = GetCalendarControl())
    pControl->SendNotification(XTP_NC_CALENDAR_GETGROUPCAPTION, reinterpret_cast<WPARAM>(this),
                               reinterpret_cast<LPARAM>(&strCaption));
  return strCaption;
}

CXTPCalendarViewEvent* CXTPCalendarViewGroup::FindViewEvent(CXTPCalendarEvent* pEvent) const {
  if (!pEvent) return nullptr;
  const int nIndex = m_pViewEvents->Find(pEvent);
  return nIndex >= 0 ? m_pViewEvents->GetAt(nIndex) : nullptr;
}

CXTPCalendarViewEvent* CXTPCalendarViewGroup::FindViewEventByPlace(int nPlace) const {
  for (int i = 0; i < GetViewEventsCount(); ++i) {
    CXTPCalendarViewEvent* pViewEvent = GetViewEvent_(i);
    if (pViewEvent && pViewEvent->GetEventPlace() == nPlace) return pViewEvent;
  }
  return nullptr;
}

CXTPCalendarControl* CXTPCalendarViewGroup::GetCalendarControl() const {
  return m_pViewDay ? m_pViewDay->GetCalendarControl() : nullptr;
}

void CXTPCalendarViewGroup::ExchangeEventPlace(CXTPCalendarViewEvent* pViewEvent, int nNewPlace) {
  if (!pViewEvent) return;
  const int nOldPlace = pViewEvent->GetEventPlace();
  if (nOldPlace == nNewPlace) return;
  // The holder is looked up while the box still has its old place; afterwards the search could
  // find the box itself. Moving a box from place 0 to 2 sends the holder of 2 to 0, and a free
  // place is simply taken.
  if (CXTPCalendarViewEvent* pHolder = FindViewEventByPlace(nNewPlace))
    pHolder->SetEventPlace(nOldPlace);
  pViewEvent->SetEventPlace(nNewPlace);
}

UINT CXTPCalendarViewGroup::SetTimer(UINT uTimeOut_ms) {
  return m_pViewDay ? m_pViewDay->SetTimer(uTimeOut_ms) : 0;
}

void CXTPCalendarViewGroup::KillTimer(UINT uTimerID) {
  if (m_pViewDay) m_pViewDay->KillTimer(uTimerID);
}

void CXTPCalendarViewGroup::NotifyPrePopulate(CXTPCalendarEvents* pEvents) {
  if (CXTPCalendarControl* pControl = GetCalendarControl())
    pControl->SendNotification(XTP_NC_CALENDAR_PREPOPULATE, reinterpret_cast<WPARAM>(this),
                               reinterpret_cast<LPARAM>(pEvents));
}

void CXTPCalendarViewGroup::AddViewEvent(CXTPCalendarEvent* pEvent) {
  // Compares the pointer, not the ids, so two objects with equal ids can both have a box. The base
  // CreateViewEvent returns null, and then nothing is added.
  if (!pEvent || m_setShownEvents.count(pEvent)) return;
  if (CXTPCalendarViewEvent* pViewEvent = CreateViewEvent(pEvent)) AddViewEvent(pViewEvent);
}
