#include "xtp/calendar/model/XTPCalendarSchedules.h"

#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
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
  if (m_pCustomProperties) m_pCustomProperties->InternalRelease();
}

BOOL CXTPCalendarSchedules::AddNewSchedule(LPCTSTR pcszName) {
  if (!pcszName) return FALSE;
  Add(new CXTPCalendarSchedule(GetNextFreeID(), pcszName));
  return TRUE;
}

int CXTPCalendarSchedules::FindIndex(UINT uScheduleID) const {
  for (int i = 0; i < GetCount(); ++i) {
    const CXTPCalendarSchedule* pSchedule = GetAt(i);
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
  RemoveAll();
  long nVersion = kSchedulesVersion;
  const long nVersionDefault = kSchedulesVersion;
  pPX->ExchangeProp(L"Version", VT_I4, &nVersion, &nVersionDefault);
  if (nVersion != kSchedulesVersion) return;
  CXTPPropExchangeEnumeratorPtr pEnum(pPX->GetEnumerator(L"Schedule"));
  POSITION posEnum = pEnum->GetPosition(0);
  while (posEnum) {
    CXTPPropExchangeSection secItem(pEnum->GetNext(posEnum));
    if (!secItem) continue;
    long nID = 0;
    const long nIDDefault = 0;
    CString strName;
    secItem->ExchangeProp(L"ID", VT_I4, &nID, &nIDDefault);
    secItem->ExchangeProp(L"Name", VT_LPSTR, &strName, L"");
    CXTPCalendarSchedule* pSchedule = new CXTPCalendarSchedule(static_cast<UINT>(nID), strName);
    pSchedule->GetCustomProperties()->DoPropExchange(secItem);
    Add(pSchedule);
  }
}

void CXTPCalendarSchedules::SaveSchedules(CXTPPropExchange* pPX) {
  if (!pPX || pPX->IsLoading()) return;
  pPX->EmptySection();
  long nVersion = kSchedulesVersion;
  const long nVersionDefault = kSchedulesVersion;
  pPX->ExchangeProp(L"Version", VT_I4, &nVersion, &nVersionDefault);
  CXTPPropExchangeEnumeratorPtr pEnum(pPX->GetEnumerator(L"Schedule"));
  POSITION posEnum = pEnum->GetPosition(static_cast<DWORD>(GetCount()));
  for (int i = 0; i < GetCount() && posEnum; ++i) {
    CXTPCalendarSchedule* pSchedule = GetAt(i);
    CXTPPropExchangeSection secItem(pEnum->GetNext(posEnum));
    if (!secItem || !pSchedule) continue;
    long nID = static_cast<long>(pSchedule->GetID());
    CString strName = pSchedule->GetName();
    secItem->ExchangeProp(L"ID", VT_I4, &nID);
    secItem->ExchangeProp(L"Name", VT_LPSTR, &strName);
    pSchedule->GetCustomProperties()->DoPropExchange(secItem);
  }
}
