/*
 * Ties data providers to sets of schedule IDs, collects a day's events through them, and relays
 * provider notifications to listeners. An empty set of IDs normally stands for all schedules of
 * the provider. The relaying collection merges its resources into one group per provider,
 * subscribes to each provider for the codes its own listeners asked for, and passes on event
 * notifications only when the event's schedule belongs to the group. The groups and subscriptions
 * are a snapshot taken by ReBuildInternalData, so it has to run again after the resources or their
 * schedules change.
 */
#include "xtp/calendar/model/XTPCalendarResources.h"

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/common/XTPCalendarUtils.h"

IMPLEMENT_DYNCREATE(CXTPCalendarResource, CCmdTarget)
IMPLEMENT_DYNCREATE(CXTPCalendarResources, CCmdTarget)

// --- One resource ---

CXTPCalendarResource::CXTPCalendarResource(CXTPCalendarControl* pCalendarCtrl)
    : m_pCalendarCtrl(pCalendarCtrl),
      m_pDataProvider(nullptr),
      m_nData(-1),
      m_bCloseDataProviderWhenDestroy(TRUE) {}

// Closing comes before the release, while the reference still guarantees that the provider exists.
CXTPCalendarResource::~CXTPCalendarResource() {
  if (!m_pDataProvider) return;
  if (m_bCloseDataProviderWhenDestroy && m_pDataProvider->IsOpen()) m_pDataProvider->Close();
  m_pDataProvider->InternalRelease();
}

void CXTPCalendarResource::SetDataProvider(CXTPCalendarData* pDataProvider,
                                           BOOL bCloseDataProviderWhenDestroy) {
  // The new provider is referenced before the old one is released, so passing the provider already
  // held cannot destroy it in between.
  if (pDataProvider) pDataProvider->InternalAddRef();
  if (m_pDataProvider) m_pDataProvider->InternalRelease();
  m_pDataProvider = pDataProvider;
  m_bCloseDataProviderWhenDestroy = bCloseDataProviderWhenDestroy;
}

// The caller decides what an empty set means: TRUE when matching events, where empty accepts every
// schedule, FALSE when asking whether an ID is really listed.
BOOL CXTPCalendarResource::ExistsScheduleID(UINT uScheduleID, BOOL bReturnTrueIfSetEmpty) {
  if (m_arScheduleIDs.GetSize() == 0) return bReturnTrueIfSetEmpty;
  return m_arScheduleIDs.Find(uScheduleID) >= 0;
}

CXTPCalendarEventsPtr CXTPCalendarResource::RetrieveDayEvents(COleDateTime dtDay) {
  // Without a provider the result is an empty collection rather than null; a null from the
  // provider itself is passed on.
  if (!m_pDataProvider) return CXTPCalendarEventsPtr(new CXTPCalendarEvents());
  CXTPCalendarEventsPtr ptrEvents =
      m_pDataProvider->RetrieveDayEvents(CXTPCalendarUtils::ResetTime(dtDay));
  if (!ptrEvents || IsSchedulesSetEmpty()) return ptrEvents;
  // Walks backwards so that RemoveAt does not shift an entry that is still to be checked.
  for (int i = ptrEvents->GetCount() - 1; i >= 0; --i) {
    CXTPCalendarEvent* pEvent = ptrEvents->GetAt(i);
    if (!pEvent || m_arScheduleIDs.Find(pEvent->GetScheduleID()) < 0) ptrEvents->RemoveAt(i);
  }
  return ptrEvents;
}

// --- Collections ---

CXTPCalendarResource* CXTPCalendarResources::Find(CXTPCalendarEvent* pEvent) const {
  // The first matching resource in collection order wins, so the order matters when several share
  // a provider and schedule.
  if (!pEvent || !pEvent->GetDataProvider()) return nullptr;
  for (int i = 0; i < GetCount(); ++i) {
    CXTPCalendarResource* pResource = GetAt(i);
    if (pResource && pResource->GetDataProvider() == pEvent->GetDataProvider() &&
        pResource->ExistsScheduleID(pEvent->GetScheduleID(), TRUE))
      return pResource;
  }
  return nullptr;
}

CXTPCalendarEventsPtr CXTPCalendarResources::RetrieveDayEvents(COleDateTime dtDay) {
  CXTPCalendarEventsPtr ptrResult;
  for (int i = 0; i < GetCount(); ++i) {
    CXTPCalendarResource* pResource = GetAt(i);
    if (!pResource) continue;
    CXTPCalendarEventsPtr ptrEvents = pResource->RetrieveDayEvents(dtDay);
    // The first collection obtained becomes the result and later ones are appended to it. The
    // result stays null if no resource delivers one.
    if (!ptrResult)
      ptrResult = ptrEvents;
    else if (ptrEvents)
      ptrResult->Append(ptrEvents);
  }
  return ptrResult;
}

CXTPCalendarResource* CXTPCalendarResources::FindByDataProvider(
    const CXTPCalendarResources* pResources, const CXTPCalendarData* pDataProvider) {
  if (!pResources || !pDataProvider) return nullptr;
  for (int i = 0; i < pResources->GetCount(); ++i) {
    CXTPCalendarResource* pResource = pResources->GetAt(i);
    if (pResource && pResource->GetDataProvider() == pDataProvider) return pResource;
  }
  return nullptr;
}

// --- The relaying collection ---

void CXTPCalendarResourcesNf::CXTPNotifyConnection_internal::GetAdvisedCodes(
    CArray<DWORD, DWORD>& rarCodes) const {
  // Gives each code once however many listeners advised it: advises for codes A, B and A yield A
  // and B.
  rarCodes.RemoveAll();
  for (INT_PTR i = 0; i < m_arrAdvises.GetSize(); ++i) {
    const CONNECTION_DESCRIPTOR* pAdvise = m_arrAdvises[i];
    if (!pAdvise) continue;
    BOOL bKnown = FALSE;
    for (INT_PTR j = 0; j < rarCodes.GetSize() && !bKnown; ++j)
      bKnown = rarCodes[j] == pAdvise->dwNotifyCode;
    if (!bKnown) rarCodes.Add(pAdvise->dwNotifyCode);
  }
}

CXTPCalendarResourcesNf::CXTPCalendarResourcesNf()
    : m_pResourcesGroupedByDP(new CXTPCalendarResources()),
      m_pConnection(new CXTPNotifyConnection_internal()) {}

CXTPCalendarResourcesNf::~CXTPCalendarResourcesNf() {
  UnadviseAll();
  m_pConnection->InternalRelease();
  m_pResourcesGroupedByDP->InternalRelease();
}

void CXTPCalendarResourcesNf::ReBuildInternalData() {
  // Old subscriptions are dropped before the groups, whose references may be what keeps a provider
  // alive. Keeping them would also deliver notifications twice after the new Advise calls.
  UnadviseAll();
  m_pResourcesGroupedByDP->RemoveAll();
  for (int i = 0; i < GetCount(); ++i) {
    CXTPCalendarResource* pResource = GetAt(i);
    if (!pResource || !pResource->GetDataProvider()) continue;
    CXTPCalendarResource* pGroup =
        FindByDataProvider(m_pResourcesGroupedByDP, pResource->GetDataProvider());
    if (!pGroup) {
      pGroup = new CXTPCalendarResource(nullptr);
      // FALSE keeps a discarded group from closing a provider that the real resources still use.
      pGroup->SetDataProvider(pResource->GetDataProvider(), FALSE);
      m_pResourcesGroupedByDP->Add(pGroup);
    }
    CXTPCalendarUIntArray* pIDs = pResource->GetScheduleIDs();
    // Builds the union of the IDs: sets {1, 2} and {2, 3} on one provider give {1, 2, 3}. The
    // FALSE argument matters for a new group, whose empty set would otherwise claim to contain
    // every ID and never receive one.
    for (int j = 0; j < pIDs->GetSize(); ++j)
      if (!pGroup->ExistsScheduleID(pIDs->GetAt(j), FALSE))
        pGroup->GetScheduleIDs()->Add(pIDs->GetAt(j));
  }
  CArray<DWORD, DWORD> arCodes;
  m_pConnection->GetAdvisedCodes(arCodes);
  // Subscribes every group's provider to every code, so two codes and three providers make six
  // subscriptions.
  for (INT_PTR c = 0; c < arCodes.GetSize(); ++c) {
    for (int i = 0; i < m_pResourcesGroupedByDP->GetCount(); ++i) {
      CXTPCalendarData* pData = m_pResourcesGroupedByDP->GetAt(i)->GetDataProvider();
      if (pData && pData->GetConnection()) Advise(pData->GetConnection(), arCodes[c]);
    }
  }
}

void CXTPCalendarResourcesNf::OnNotify(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam,
                                       DWORD dwFlags) {
  // For these three codes lParam is read as the event pointer. Any other code skips the block and
  // is relayed unfiltered.
  if (dwNotifyCode == XTP_NC_CALENDAREVENTWASADDED ||
      dwNotifyCode == XTP_NC_CALENDAREVENTWASDELETED ||
      dwNotifyCode == XTP_NC_CALENDAREVENTWASCHANGED) {
    CXTPCalendarEvent* pEvent = reinterpret_cast<CXTPCalendarEvent*>(lParam);
    if (!pEvent) return;
    CXTPCalendarResource* pGroup =
        FindByDataProvider(m_pResourcesGroupedByDP, pEvent->GetDataProvider());
    // With group IDs 3 and 5, an event of schedule 7 stops here; a group without IDs lets every
    // event of its provider through.
    if (!pGroup || !pGroup->ExistsScheduleID(pEvent->GetScheduleID(), TRUE)) return;
  }
  m_pConnection->SendEvent(dwNotifyCode, wParam, lParam, dwFlags);
}
