/*
 * Keeps the schedules as a list searched by ID and stores it through a property exchange. Lookups
 * by ID go through FindIndex, so among duplicate IDs the first one answers to naming, renaming and
 * removal. DoPropExchange picks loading or saving by the direction of the exchange. Both put a
 * version ahead of the list and give a schedule's custom properties the same item section as its
 * ID and name.
 */
#include "xtp/calendar/model/XTPCalendarSchedules.h"

#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarSectionList.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

IMPLEMENT_DYNAMIC(CXTPCalendarSchedule, CCmdTarget)
IMPLEMENT_DYNAMIC(CXTPCalendarSchedules, CCmdTarget)

namespace {

constexpr long kSchedulesVersion = 2;

}  // namespace

CXTPCalendarSchedule::CXTPCalendarSchedule(UINT uScheduleID, LPCTSTR pcszName)
    : m_strName(pcszName ? pcszName : L""),
      m_uScheduleID(uScheduleID),
      m_pCustomProperties(new CXTPCalendarCustomProperties()) {}

CXTPCalendarSchedule::~CXTPCalendarSchedule() {
  // GetCustomProperties adds no reference, so a caller that keeps the pointer beyond the
  // schedule's life needs one of its own.
  if (m_pCustomProperties) m_pCustomProperties->InternalRelease();
}

BOOL CXTPCalendarSchedules::AddNewSchedule(LPCTSTR pcszName) {
  // Only null is refused; an empty name makes a schedule.
  if (!pcszName) return FALSE;
  Add(new CXTPCalendarSchedule(GetNextFreeID(), pcszName));
  return TRUE;
}

int CXTPCalendarSchedules::FindIndex(UINT uScheduleID) const {
  for (int i = 0; i < GetCount(); ++i) {
    const CXTPCalendarSchedule* pSchedule = GetAt(i);
    // Null entries are skipped, which lets the callers dereference GetAt of a found index without
    // a check.
    if (pSchedule && pSchedule->GetID() == uScheduleID) return i;
  }
  return -1;
}

BOOL CXTPCalendarSchedules::RemoveSchedule(UINT uScheduleID) {
  const int nIndex = FindIndex(uScheduleID);
  if (nIndex < 0) return FALSE;
  RemoveAt(nIndex);
  return TRUE;
}

LPCTSTR CXTPCalendarSchedules::GetScheduleName(UINT uScheduleID) const {
  const int nIndex = FindIndex(uScheduleID);
  if (nIndex < 0) return nullptr;
  // Points into the schedule's own string.
  return static_cast<LPCTSTR>(GetAt(nIndex)->m_strName);
}

void CXTPCalendarSchedules::SetScheduleName(UINT uScheduleID, LPCTSTR pcszName) {
  const int nIndex = FindIndex(uScheduleID);
  if (nIndex >= 0) GetAt(nIndex)->SetName(pcszName);
}

UINT CXTPCalendarSchedules::GetNextFreeID() const {
  // Gaps are not filled: IDs 1, 2 and 7 give 8. Starting from 0 is what makes the empty list give
  // 1.
  UINT uLargest = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const CXTPCalendarSchedule* pSchedule = GetAt(i);
    if (pSchedule && pSchedule->GetID() > uLargest) uLargest = pSchedule->GetID();
  }
  return uLargest + 1;
}

void CXTPCalendarSchedules::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  if (pPX->IsLoading())
    LoadSchedules(pPX);
  else
    SaveSchedules(pPX);
}

void CXTPCalendarSchedules::LoadSchedules(CXTPPropExchange* pPX) {
  if (!pPX || !pPX->IsLoading()) return;
  // Emptied before the version is checked, so a refused load does not leave the former schedules
  // behind.
  RemoveAll();
  long nVersion = kSchedulesVersion;
  const long nVersionDefault = kSchedulesVersion;
  // A store without a version reads as the current one, because the default is the same constant.
  pPX->ExchangeProp(L"Version", VT_I4, &nVersion, &nVersionDefault);
  if (nVersion != kSchedulesVersion) return;
  XTPCalendarLoadList(pPX, L"Schedule", [&](CXTPPropExchange* pItem) {
    // Returning true moves on to the next item, so a missing section costs that one schedule only.
    if (!pItem) return true;
    long nID = 0;
    const long nIDDefault = 0;
    CString strName;
    pItem->ExchangeProp(L"ID", VT_I4, &nID, &nIDDefault);
    pItem->ExchangeProp(L"Name", VT_LPSTR, &strName, L"");
    // The ID is taken as stored, 0 when absent, with no check for duplicates. The cast undoes the
    // one made on saving, so an ID above the range of long survives the round trip.
    CXTPCalendarSchedule* pSchedule = new CXTPCalendarSchedule(static_cast<UINT>(nID), strName);
    pSchedule->GetCustomProperties()->DoPropExchange(pItem);
    Add(pSchedule);
    return true;
  });
}

void CXTPCalendarSchedules::SaveSchedules(CXTPPropExchange* pPX) {
  if (!pPX || pPX->IsLoading()) return;
  pPX->EmptySection();
  long nVersion = kSchedulesVersion;
  const long nVersionDefault = kSchedulesVersion;
  pPX->ExchangeProp(L"Version", VT_I4, &nVersion, &nVersionDefault);
  XTPCalendarSaveList(pPX, L"Schedule", static_cast<DWORD>(GetCount()),
                      [&](DWORD i, CXTPPropExchange* pItem) {
                        CXTPCalendarSchedule* pSchedule = GetAt(static_cast<int>(i));
                        // A null entry still counts as an item but writes nothing into its
                        // section.
                        if (!pItem || !pSchedule) return;
                        long nID = static_cast<long>(pSchedule->GetID());
                        CString strName = pSchedule->GetName();
                        pItem->ExchangeProp(L"ID", VT_I4, &nID);
                        pItem->ExchangeProp(L"Name", VT_LPSTR, &strName);
                        pSchedule->GetCustomProperties()->DoPropExchange(pItem);
                      });
}
