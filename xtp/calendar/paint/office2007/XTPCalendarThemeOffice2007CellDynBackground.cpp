// Which long event decides a cell's or an all-day area's tint, and the
// four colours of that tint.
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007CellDynBackground.h"

#include <cmath>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPDrawHelpers.h"

using CTOCellDynBackground = CXTPCalendarThemeOffice2007::CTOCellDynBackground;

namespace {

// Indexed by the kColor values: base, work, non-work, border. Base and border are the same colour
// and neither is 0, which SetBusyColors relies on when it tells a tint from no tint.
constexpr COLORREF kOutOfOfficeColors[CTOCellDynBackground::kColorCount] = {
    RGB(183, 141, 206), RGB(229, 214, 237), RGB(214, 190, 227), RGB(183, 141, 206)};

// A null date fails here just as an invalid one does, so callers that treat null as a value of its
// own must test for it first.
BOOL IsValidCellTime(const COleDateTime& dt) { return dt.GetStatus() == COleDateTime::valid; }

// a before b, or the two equal (less than half a second apart, or both
// null); an invalid date compares false.
BOOL CellTimeNotAfter(const COleDateTime& a, const COleDateTime& b) {
  const BOOL bNullA = a.GetStatus() == COleDateTime::null;
  const BOOL bNullB = b.GetStatus() == COleDateTime::null;
  // Null is settled before validity: two nulls count as equal, while a single null makes the
  // comparison false whichever side it is on.
  if (bNullA || bNullB) return bNullA && bNullB;
  if (!IsValidCellTime(a) || !IsValidCellTime(b)) return FALSE;
  // The tolerance absorbs rounding in the day fractions. A start that lies a few microseconds
  // after a cell's nominally equal time still counts as not after it.
  if (std::fabs(a.m_dt - b.m_dt) < CXTPCalendarUtils::kHalfSecond) return TRUE;
  return a < b;
}

// Whole days of a start time, moved half a second away from zero first.
double StartDayNumber(const COleDateTime& dt) {
  // A midnight that arithmetic left at 44999.9999999 becomes 45000 and not 44999. Before the OLE
  // epoch the fraction still counts the time forward from the whole day, so -2.25 is 6:00 of day
  // -2; cutting toward zero gives the right day there too.
  const double d = dt.m_dt;
  return std::trunc(d +
                    (d >= 0 ? CXTPCalendarUtils::kHalfSecond : -CXTPCalendarUtils::kHalfSecond));
}

}  // namespace

// Only the id at index 0 is looked up. If the table does not hold it the result is null, even when
// a later id would be found.
CXTPCalendarEventCategory* CTOCellDynBackground::GetFirstCategory(CXTPCalendarEvent* pEvent) {
  CXTPCalendarEventCategoryIDs* pIDs = pEvent ? pEvent->GetCategories() : nullptr;
  if (!pIDs || pIDs->GetSize() == 0) return nullptr;
  CXTPCalendarData* pData = pEvent->GetDataProvider();
  CXTPCalendarEventCategories* pCategories = pData ? pData->GetCategories() : nullptr;
  return pCategories ? pCategories->Find(pIDs->GetAt(0)) : nullptr;
}

int CTOCellDynBackground::GetBusyStatusRank(CXTPCalendarEvent* pEvent) {
  if (!pEvent) return -1;
  // Indexed by busy status, so the order of the entries matters: busy (2) gets 4 and out of office
  // (3) gets 3, which lets a busy event win over an out-of-office one.
  static constexpr int kRanks[] = {1, 2, 4, 3};
  int nStatus = pEvent->GetBusyStatus();
  // Clamping keeps the index inside the four entries: a status of 7 ranks as out of office, -5 as
  // free.
  if (nStatus < CTOCellDynBackground::kStatusFree) nStatus = CTOCellDynBackground::kStatusFree;
  if (nStatus > CTOCellDynBackground::kStatusOutOfOffice)
    nStatus = CTOCellDynBackground::kStatusOutOfOffice;
  return kRanks[nStatus];
}

// Each key is consulted only when those before it tie. A busy event of one day beats an
// out-of-office event of five days, because rank 4 against 3 decides before the lengths are read.
int CTOCellDynBackground::CompareEvents(CXTPCalendarEvent* p1, CXTPCalendarEvent* p2) {
  if (!p1 || !p2) return p1 > p2 ? 1 : (p1 < p2 ? -1 : 0);
  const int nRank1 = GetBusyStatusRank(p1);
  const int nRank2 = GetBusyStatusRank(p2);
  if (nRank1 != nRank2) return nRank1 > nRank2 ? 1 : -1;
  const int nMinutes1 = p1->GetDurationMinutes();
  const int nMinutes2 = p2->GetDurationMinutes();
  if (nMinutes1 != nMinutes2) return nMinutes1 > nMinutes2 ? 1 : -1;
  const COleDateTime dtStart1 = p1->GetStartTime();
  const COleDateTime dtStart2 = p2->GetStartTime();
  // Starts less than half a second apart, or a start that is not valid, leave the decision to the
  // ids, which keeps the winner independent of the list order as long as ids differ.
  if (IsValidCellTime(dtStart1) && IsValidCellTime(dtStart2) &&
      std::fabs(dtStart1.m_dt - dtStart2.m_dt) > CXTPCalendarUtils::kHalfSecond)
    return dtStart1 > dtStart2 ? 1 : -1;
  const DWORD dwID1 = p1->GetEventID();
  const DWORD dwID2 = p2->GetEventID();
  if (dwID1 != dwID2) return dwID1 > dwID2 ? 1 : -1;
  return 0;
}

void CTOCellDynBackground::CollectLongEvents(CXTPCalendarViewGroup* pViewGroup,
                                             std::vector<CLongEvent>& arList) {
  arList.clear();
  if (!pViewGroup) return;
  // Few of the boxes are long: no room is kept for all of them.
  const int nCount = pViewGroup->GetViewEventsCount();
  for (int i = 0; i < nCount; ++i) {
    CXTPCalendarViewEvent* pViewEvent = pViewGroup->GetViewEvent_(i);
    CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
    // The layout marks the single-day boxes, so that the many hidden ones
    // cost a flag read; the dates decide only for the others.
    if (!pEvent || (pViewEvent->GetMultiDayFlags() & xtpCalendarMultiDayNoMultiDay) ||
        !pViewEvent->IsMultiDay())
      continue;
    // The times are copied so that the scan for each cell compares stored values. The two pointers
    // are plain ones without a reference, so an entry must not outlive the group's events.
    CLongEvent item{pViewEvent, pEvent, pEvent->GetStartTime(), pEvent->GetEndTime()};
    // An all-day event is widened to whole days, up to the last second of its end day. Stored as 3
    // May 00:00 to 4 May 00:00, it covers 3 May 00:00:00 to 4 May 23:59:59.
    if (pEvent->IsAllDayEvent()) {
      item.dtStart = CXTPCalendarUtils::ResetTime(item.dtStart);
      item.dtEnd = CXTPCalendarUtils::ResetTime(item.dtEnd) + COleDateTimeSpan(1, 0, 0, 0) -
                   COleDateTimeSpan(0, 0, 0, 1);
    }
    arList.push_back(item);
  }
}

// The list is a snapshot: events added, moved or removed before EndGroupCells are not seen by
// FindDominantEvent for this group.
void CTOCellDynBackground::BeginGroupCells(CXTPCalendarViewGroup* pViewGroup) {
  CollectLongEvents(pViewGroup, m_arCollected);
  m_pCollectedGroup = pViewGroup;
}

// Forgetting the group makes the next query for it collect afresh; otherwise it would find the
// emptied list and report no event.
void CTOCellDynBackground::EndGroupCells() {
  m_pCollectedGroup = nullptr;
  m_arCollected.clear();
}

CXTPCalendarViewEvent* CTOCellDynBackground::FindDominantEvent(CXTPCalendarViewGroup* pViewGroup,
                                                               const COleDateTime& dtCell,
                                                               int nRow) {
  if (!pViewGroup) return nullptr;
  std::vector<CLongEvent> arOwn;
  const std::vector<CLongEvent>* pList = &m_arCollected;
  // A query for another group fills a local list, so the collection of the group being drawn stays
  // intact.
  if (pViewGroup != m_pCollectedGroup) {
    CollectLongEvents(pViewGroup, arOwn);
    pList = &arOwn;
  }
  const CLongEvent* pWinner = nullptr;
  for (const CLongEvent& item : *pList) {
    // A cell's start must lie within the span, both ends included. A negative row skips the test,
    // and dtCell then plays no part.
    if (nRow >= 0 &&
        !(CellTimeNotAfter(item.dtStart, dtCell) && CellTimeNotAfter(dtCell, item.dtEnd)))
      continue;
    // Only a strictly higher rank replaces the winner, so on a full tie the earlier event in the
    // group stays.
    if (!pWinner || CompareEvents(pWinner->pEvent, item.pEvent) < 0) pWinner = &item;
    // Noted for each matching tentative event, whether it wins or not. The member is not cleared
    // here; GetDynColors does that before the call.
    if (item.pEvent->GetBusyStatus() == CTOCellDynBackground::kStatusTentative)
      m_pLastTentativeEvent = item.pEvent;
  }
  m_pDominantEvent = pWinner ? pWinner->pViewEvent : nullptr;
  return m_pDominantEvent;
}

int CTOCellDynBackground::GetDynColors(CXTPCalendarViewGroup* pViewGroup,
                                       const COleDateTime& dtCell, int nRow, COLORREF* pColors) {
  if (pColors)
    for (int i = 0; i < kColorCount; ++i) pColors[i] = 0;
  // The results of the previous query are dropped before the first return, so a cell without an
  // event cannot show an earlier cell's winner or flag.
  m_bFlatOutOfOfficeLater = FALSE;
  m_pDominantEvent = nullptr;
  m_pLastTentativeEvent = nullptr;
  if (!pViewGroup) return -1;

  CXTPCalendarViewEvent* pDominant = FindDominantEvent(pViewGroup, dtCell, nRow);
  CXTPCalendarEvent* pEvent = pDominant ? pDominant->GetEvent() : nullptr;

  // Only days are compared, not times. A tentative event on 3 May at 22:00 and an out-of-office
  // winner on 4 May at 08:00 set the flag; with both on 3 May it stays FALSE.
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (pTheme && pTheme->IsFlatStyle() && pEvent && m_pLastTentativeEvent &&
      pEvent->GetBusyStatus() == CTOCellDynBackground::kStatusOutOfOffice &&
      StartDayNumber(pEvent->GetStartTime()) >
          StartDayNumber(m_pLastTentativeEvent->GetStartTime()))
    m_bFlatOutOfOfficeLater = TRUE;

  if (!pEvent) return -1;
  CXTPCalendarEventCategoryIDs* pIDs = pEvent->GetCategories();
  // A winner without a category list is reported as -1, like no winner. An empty list goes on,
  // with a null category.
  if (!pIDs) return -1;
  CXTPCalendarEventCategory* pCategory = GetFirstCategory(pEvent);

  const int nStatus = pEvent->GetBusyStatus();
  if (!pColors) return nStatus;
  // A busy or tentative winner without a category leaves all four colours 0, and SetBusyColors
  // then turns to the theme's colour set. A free winner also leaves them 0.
  if ((nStatus == CTOCellDynBackground::kStatusBusy ||
       nStatus == CTOCellDynBackground::kStatusTentative) &&
      pCategory) {
    pColors[kColorBase] = pCategory->GetColor();
    pColors[kColorWork] = pCategory->GetPaleTint();
    pColors[kColorNonWork] = pCategory->GetMediumTint();
    pColors[kColorBorder] = pCategory->GetSlightTint();
  } else if (nStatus == CTOCellDynBackground::kStatusOutOfOffice) {
    for (int i = 0; i < kColorCount; ++i) pColors[i] = kOutOfOfficeColors[i];
  }
  return nStatus;
}
