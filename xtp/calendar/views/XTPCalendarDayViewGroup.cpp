/*
 * Lays out one group column, paints it, answers hit tests for it and scrolls its all-day bars. A
 * layout pass sets the header, all-day and cell rectangles, places the events, then notes by index
 * which boxes and bars a paint needs. Painting, busy status and bar counts read those notes while
 * they match the event count, and scan all events otherwise. Row metrics and both scroll positions
 * belong to the day view, so scrolling here moves the view's position. Mouse input goes to the
 * theme first where it has a group part, then to the base class, with presses tried on the scroll
 * buttons in between.
 */
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarNotifications.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/common/XTPCalendarUtils.h"

IMPLEMENT_DYNAMIC(CXTPCalendarDayViewGroup, CXTPCalendarViewGroup)

namespace {

// Half a second as a fraction of a day, the unit of DATE values: 0.5 / 86400 is about 0.0000058.
// It absorbs rounding when times are compared as doubles.
constexpr double kGroupHalfSecond = 0.5 / 86400.0;
constexpr UINT kHitTimeCell = 0x2000;
constexpr UINT kHitDayArea = 0x4000;
// These are the hit codes put into a hit record. GetAllDayScrollButtonRect takes 0x30000 and
// 0x40000 for the same two buttons, so the two sets of numbers must not be mixed.
constexpr UINT kHitAllDayScrollUp = 0x10000;
constexpr UINT kHitAllDayScrollDown = 0x20000;
constexpr UINT kActionScrollAllDayUp = 0x30000000;
constexpr UINT kActionScrollAllDayDown = 0x20000000;
constexpr UINT kActionEventButton = 0x40000000;

// Within half a second, or both null.
BOOL IsEqualOrNull(const COleDateTime& a, const COleDateTime& b) {
  // Two null times count as equal here without reaching the numeric comparison; any other pair is
  // left to IsEqual.
  if (a.GetStatus() == COleDateTime::null && b.GetStatus() == COleDateTime::null) return TRUE;
  return CXTPCalendarUtils::IsEqual(a, b);
}

}  // namespace

CXTPCalendarDayViewGroup::CXTPCalendarDayViewGroup(CXTPCalendarDayViewDay* pViewDay)
    : CXTPCalendarViewGroupT<CXTPCalendarDayViewDay, CXTPCalendarDayViewEvent,
                             CXTPCalendarDayViewGroup>(pViewDay) {}

CXTPCalendarDayViewGroup::~CXTPCalendarDayViewGroup() { m_arClusterEvents.RemoveAll(); }

// Null when the group has no day. A non-null view therefore proves that m_pTypedViewDay is set,
// and GetCellDateTime and Draw rely on this when they use the day without testing it.
CXTPCalendarDayView* CXTPCalendarDayViewGroup::GetDayView() const {
  return m_pTypedViewDay ? m_pTypedViewDay->GetDayView() : nullptr;
}

// --- Time cells ---

int CXTPCalendarDayViewGroup::GetRowHeight() const {
  // Without a view the height falls back to 1 rather than 0, so it can still serve as a divisor.
  CXTPCalendarDayView* pView = GetDayView();
  return pView ? pView->GetRowHeight() : 1;
}

int CXTPCalendarDayViewGroup::GetRowCount() const {
  CXTPCalendarDayView* pView = GetDayView();
  return pView ? pView->GetTotalRowCount() : 1;
}

int CXTPCalendarDayViewGroup::GetVisibleRowCount() const {
  CXTPCalendarDayView* pView = GetDayView();
  return pView ? pView->GetVisibleRowCount() : 1;
}

int CXTPCalendarDayViewGroup::GetTopRow() const {
  CXTPCalendarDayView* pView = GetDayView();
  return pView ? pView->GetTopRow() : 0;
}

// Rows are absolute, counted from the start of the scale, and the result is not clipped to the
// cells. With top row 16 and height 20, row 18 starts 40 below the top of the cells and row 15
// starts 20 above it.
CRect CXTPCalendarDayViewGroup::GetCellRect(int nRow) const {
  const int h = GetDayView() ? GetRowHeight() : 1;
  const int nTop = m_rcTimedEvents.top + (nRow - GetTopRow()) * h;
  return CRect(m_rcGroup.left, nTop, m_rcGroup.right, nTop + h);
}

COleDateTime CXTPCalendarDayViewGroup::GetCellDateTime(int nRow) const {
  CXTPCalendarDayView* pView = GetDayView();
  if (!pView) return COleDateTime(0.0);
  const COleDateTime dtDay = m_pTypedViewDay->GetDayDate();
  const COleDateTime dtCell = pView->GetCellTime(nRow);
  // A scale past midnight puts its late cells on the next date.
  if (pView->GetScaleMaxTime().m_dt > 1.0) return dtDay + COleDateTimeSpan(dtCell.m_dt);
  // Within a single day the cell supplies the time and the day supplies the date. In the branch
  // above, a cell time of 1.25 on a longer scale becomes 06:00 on the following date.
  return CXTPCalendarUtils::MakeDateTime(dtDay, dtCell);
}

int CXTPCalendarDayViewGroup::GetDateTimeRow(const COleDateTime& dt, BOOL bEnd) const {
  CXTPCalendarDayView* pView = GetDayView();
  return pView ? pView->GetRowOfTime(dt, bEnd) : 0;
}

// Tells whether a time falls on a work day and within work hours. It is not a pure query: an
// invalid end time in the options is replaced and the control is notified, which can happen during
// a paint because GetCellPart calls this for each cell.
BOOL CXTPCalendarDayViewGroup::IsWorkDateTime(const COleDateTime& dt) {
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!m_pTypedViewDay || !pControl) return FALSE;
  CXTPCalendarOptions* pOptions = pControl->GetCalendarOptions();
  const COleDateTime dtStart = pOptions ? pOptions->dtWorkDayStartTime : COleDateTime(0.0);
  COleDateTime dtEnd = pOptions ? pOptions->dtWorkDayEndTime : COleDateTime(0.0);
  // Bit 0 stands for Sunday, since GetDayOfWeek returns 1 for it. The default 62 is binary 111110,
  // Monday to Friday.
  const int nMask = pOptions ? pOptions->nWorkWeekMask : 62;
  double dEndLimit;
  if (dtEnd.GetStatus() != COleDateTime::valid) {
    // Kept as the options' end of a work day that has no valid end.
    dtEnd.SetTime(23, 59, 59);
    // Storing the replacement makes the end valid, so later calls take the other branch and do not
    // notify again for the same options.
    if (pOptions) pOptions->dtWorkDayEndTime = dtEnd;
    pControl->OnOptionsChanged(0);
    dEndLimit = CXTPCalendarUtils::GetTimeOfDay(dtEnd).m_span;
  } else {
    // A valid end is exclusive: one second comes off here and half a second of tolerance is added
    // at the return. An end of 17:00 gives 16:59:59.5 as the last work time, so the 17:00 cell,
    // which Draw asks about at 17:00:01, is not work time.
    dEndLimit = CXTPCalendarUtils::GetTimeOfDay(dtEnd).m_span - 1.0 / 86400.0;
  }
  // Half a second comes off here and another half at the return, so a start of 09:00 accepts times
  // from 08:59:59.
  const double dStartLimit = CXTPCalendarUtils::GetTimeOfDay(dtStart).m_span - kGroupHalfSecond;
  const int nDayBit = 1 << (dt.GetDayOfWeek() - 1);
  if (!(nMask & nDayBit)) return FALSE;
  const double dTime = CXTPCalendarUtils::GetTimeOfDay(dt).m_span;
  return dTime >= dStartLimit - kGroupHalfSecond && dTime <= dEndLimit + kGroupHalfSecond;
}

CXTPCalendarViewPart* CXTPCalendarDayViewGroup::GetCellPart(const COleDateTime& dt) const {
  CXTPCalendarDayView* pView = GetDayView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  if (!pPainter) return nullptr;
  return pPainter->GetDayViewCellPart(
      const_cast<CXTPCalendarDayViewGroup*>(this)->IsWorkDateTime(dt));
}

// Takes the highest status among the bars that apply to the time. Timed boxes never contribute,
// and -1 remains when no bar applies.
int CXTPCalendarDayViewGroup::GetBusyStatus(COleDateTime dt) const {
  int nStatus = -1;
  // Only bars count: each cell of a paint asks, so the noted ones are read.
  const BOOL bNoted = IsDrawnEventsNoted();
  const int n = bNoted ? static_cast<int>(m_arBars.size()) : GetViewEventsCount();
  for (int k = 0; k < n; ++k) {
    // The noted list holds indexes into the view events, while the fallback loop counts those
    // events directly, hence the two meanings of k.
    CXTPCalendarDayViewEvent* pViewEvent = GetViewEvent(bNoted ? m_arBars[k] : k);
    CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
    if (!pEvent || !pViewEvent->IsMultiDayEvent()) continue;
    const COleDateTime dtStart = pEvent->GetStartTime();
    const COleDateTime dtEnd = pEvent->GetEndTime();
    // Both ends are inclusive within the tolerance: a bar from Monday 10:00 to Wednesday 10:00
    // still covers Wednesday 10:00 exactly.
    const BOOL bCovers =
        (dtStart < dt || IsEqualOrNull(dtStart, dt)) && (dt < dtEnd || IsEqualOrNull(dt, dtEnd));
    // An all-day event counts for the whole column whatever its stored times are; a long timed
    // event has to cover dt.
    if (pEvent->IsAllDayEvent() || bCovers) nStatus = std::max(nStatus, pEvent->GetBusyStatus());
  }
  return nStatus;
}

// --- Layout ---

void CXTPCalendarDayViewGroup::AdjustLayout(CDC* pDC, const CRect& rcGroup) {
  CXTPCalendarDayView* pView = GetDayView();
  if (!pDC || !pView) return;
  // Drops the notes before anything moves. Until CollectDrawnEvents runs again, callers scan the
  // events instead of using stale indexes.
  m_nDrawnEventsOf = -1;
  // Cleared before the boxes are arranged, because their layout can only raise these flags for
  // events outside the visible cells.
  m_bTimedEventsHiddenAbove = m_bTimedEventsHiddenBelow = FALSE;
  m_rcGroup = rcGroup;
  // The header starts with zero height and grows only when group headers are shown. With the group
  // top at 20, a header of 18 and an all-day height of 44, the all-day area spans 38 to 82 and the
  // cells start at 82; without a header it spans 20 to 64.
  m_rcGroupHeader = CRect(rcGroup.left, rcGroup.top, rcGroup.right, rcGroup.top);
  m_bShowHeader = pView->IsGroupHeaderVisible();
  if (m_bShowHeader) m_rcGroupHeader.bottom += pView->GetDayHeaderRectangle().Height();
  const int nAllDayTop = m_rcGroupHeader.bottom;
  m_rcAllDayEvents = CRect(rcGroup.left, nAllDayTop, rcGroup.right,
                           nAllDayTop + pView->GetAllDayEventsRectangle().Height());
  m_rcTimedEvents = CRect(rcGroup.left, m_rcAllDayEvents.bottom, rcGroup.right, rcGroup.bottom);

  // The k-th bar takes all-day row k less the view's all-day scroll.
  CRect rcBars = m_rcAllDayEvents;
  rcBars.top += 1;
  // Places may be negative. With the view scrolled by 2, the first bar gets place -2, the second
  // -1 and the third 0, the top visible row. Bars scrolled out are still laid out, so their
  // rectangles follow the scroll.
  int nPlace = -pView->GetTopAllDayRow();
  for (int i = 0; i < GetViewEventsCount(); ++i) {
    CXTPCalendarDayViewEvent* pViewEvent = GetViewEvent(i);
    if (!pViewEvent || !pViewEvent->IsMultiDayEvent()) continue;
    pViewEvent->AdjustLayout(pDC, rcBars, nPlace++);
  }
  ArrangeTimedEvents(pDC);
  // Has to come last, since it compares the finished box rectangles with the cell area.
  CollectDrawnEvents();
}

// Sorts the events into bars, all of which are kept, and boxes, kept when their rectangle is not
// empty and meets the enlarged cell area. The lists hold indexes, not pointers, so they are valid
// only while the event list keeps its order and size.
void CXTPCalendarDayViewGroup::CollectDrawnEvents() {
  m_arDrawnBoxes.clear();
  m_arBars.clear();
  // A box further than its handles, frame and shadow reach from the cells
  // is painted over by the headers and the all-day area, or lies outside
  // the view.
  CRect rcCells(m_rcTimedEvents);
  rcCells.InflateRect(8, 8);
  for (int i = 0; i < GetViewEventsCount(); ++i) {
    CXTPCalendarDayViewEvent* pViewEvent = GetViewEvent(i);
    if (!pViewEvent) continue;
    if (pViewEvent->IsMultiDayEvent()) {
      m_arBars.push_back(i);
      continue;
    }
    const CRect rcBox = pViewEvent->GetEventRect();
    if (!rcBox.IsRectEmpty() && CRect().IntersectRect(&rcBox, &rcCells))
      m_arDrawnBoxes.push_back(i);
  }
  // Written after both lists are complete, because this count is what declares them usable. Code
  // that replaces events without changing their number must reset it to -1, as Populate does.
  m_nDrawnEventsOf = GetViewEventsCount();
}

// The themed counterpart of AdjustLayout. It sets just the group rectangle and an empty header;
// the theme fills in the rest through the group.
void CXTPCalendarDayViewGroup::AdjustLayout2(CDC* pDC, const CRect& rcGroup) {
  CXTPCalendarDayView* pView = GetDayView();
  CXTPCalendarPainter* pTheme = pView ? pView->GetTheme() : nullptr;
  if (!pDC || !pTheme) return;
  m_nDrawnEventsOf = -1;
  m_bTimedEventsHiddenAbove = m_bTimedEventsHiddenBelow = FALSE;
  m_rcGroup = rcGroup;
  m_rcGroupHeader = CRect(rcGroup.left, rcGroup.top, rcGroup.right, rcGroup.top);
  // Leaving here keeps the notes invalid, so the getters go on scanning all events.
  if (!pTheme->HasDayViewGroupPart()) return;
  pTheme->AdjustDayViewGroupLayout(this, pDC, rcGroup);
  CollectDrawnEvents();
}

// The notes leave out boxes far from the cells, while the fallback returns every timed box
// wherever it lies. Callers may rely on the result holding no bars, but not on each box being
// visible.
std::vector<CXTPCalendarDayViewEvent*> CXTPCalendarDayViewGroup::GetDrawableBoxes() const {
  std::vector<CXTPCalendarDayViewEvent*> boxes;
  if (IsDrawnEventsNoted()) {
    for (int i : m_arDrawnBoxes) boxes.push_back(GetViewEvent(i));
    return boxes;
  }
  for (int i = 0; i < GetViewEventsCount(); ++i)
    if (CXTPCalendarDayViewEvent* p = GetViewEvent(i); p && !p->IsMultiDayEvent())
      boxes.push_back(p);
  return boxes;
}

std::vector<CXTPCalendarDayViewEvent*> CXTPCalendarDayViewGroup::GetBars() const {
  std::vector<CXTPCalendarDayViewEvent*> bars;
  if (IsDrawnEventsNoted()) {
    for (int i : m_arBars) bars.push_back(GetViewEvent(i));
    return bars;
  }
  for (int i = 0; i < GetViewEventsCount(); ++i)
    if (CXTPCalendarDayViewEvent* p = GetViewEvent(i); p && p->IsMultiDayEvent())
      bars.push_back(p);
  return bars;
}

// --- All-day area ---

int CXTPCalendarDayViewGroup::GetAllDayEventsCount() const {
  // An all-day event is a bar too.
  if (IsDrawnEventsNoted()) return static_cast<int>(m_arBars.size());
  int nCount = 0;
  for (int i = 0; i < GetViewEventsCount(); ++i) {
    CXTPCalendarDayViewEvent* pViewEvent = GetViewEvent(i);
    CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
    if (pViewEvent && ((pEvent && pEvent->IsAllDayEvent()) || pViewEvent->IsMultiDayEvent()))
      ++nCount;
  }
  return nCount;
}

// The view's scroll position limited to what its row count allows. With 10 rows, 4 visible and a
// position of 8, the result is 6; with 2 rows and 4 visible the difference is negative and the
// result is 0. Without a view it is -1.
int CXTPCalendarDayViewGroup::GetAllDayFirstVisible() const {
  CXTPCalendarDayView* pView = GetDayView();
  if (!pView) return -1;
  const int a = pView->GetAllDayRowCount();
  const int v = pView->GetVisibleAllDayCount();
  int s = pView->GetTopAllDayRow();
  if (s + v > a) s = a - v;
  return std::max(0, s);
}

// The index after the last visible bar, not the last bar itself. With the first at 2 and 4
// visible, 10 bars give 6 and 5 bars give 5. A result equal to the bar count means nothing lies
// below.
int CXTPCalendarDayViewGroup::GetAllDayLastVisible() const {
  CXTPCalendarDayView* pView = GetDayView();
  const int nFirst = GetAllDayFirstVisible();
  if (!pView || nFirst < 0) return -1;
  return std::min(nFirst + pView->GetVisibleAllDayCount(), GetAllDayEventsCount());
}

BOOL CXTPCalendarDayViewGroup::IsAllDayScrollNeeded() const {
  CXTPCalendarDayView* pView = GetDayView();
  const int nCount = GetAllDayEventsCount();
  if (!pView || nCount == 0) return FALSE;
  // The scroll position is shared through the view but the bars are this group's own. A group
  // whose bars would all fit still needs the buttons once the view is scrolled, or its upper bars
  // could not be reached from here.
  return nCount > pView->GetVisibleAllDayCount() || GetAllDayFirstVisible() > 0;
}

BOOL CXTPCalendarDayViewGroup::IsAllDayScrollUpEnabled() const {
  return m_bShowAllDayScrollUp && GetAllDayFirstVisible() > 0;
}

BOOL CXTPCalendarDayViewGroup::IsAllDayScrollDownEnabled() const {
  return m_bShowAllDayScrollDown && GetAllDayLastVisible() < GetAllDayEventsCount();
}

// Buttons are anchored to the right edge of the all-day area, the up button at its top and the
// down button near its bottom. For a right edge of 200 both span 177 to 197. An unknown number
// yields an empty rectangle, which contains no point.
CRect CXTPCalendarDayViewGroup::GetAllDayScrollButtonRect(int nButton) const {
  const CRect& r = m_rcAllDayEvents;
  if (nButton == 0x30000) return CRect(r.right - 23, r.top, r.right - 3, r.top + 13);
  if (nButton == 0x40000) return CRect(r.right - 23, r.bottom - 13, r.right - 3, r.bottom - 4);
  return CRect(0, 0, 0, 0);
}

BOOL CXTPCalendarDayViewGroup::HitTestAllDayScrollButtons(CPoint pt,
                                                          XTP_CALENDAR_HITTESTINFO* pInfo) {
  if (!pInfo) return FALSE;
  UINT uCode = 0;
  // The up button is tested first and wins where a low all-day area makes the two overlap.
  if (m_bShowAllDayScrollUp && GetAllDayScrollButtonRect(0x30000).PtInRect(pt))
    uCode = kHitAllDayScrollUp;
  else if (m_bShowAllDayScrollDown && GetAllDayScrollButtonRect(0x40000).PtInRect(pt))
    uCode = kHitAllDayScrollDown;
  if (!uCode) return FALSE;
  FillHitTestInfo(pInfo);
  // The code is set after the general fill so that the button's code is what the caller sees.
  pInfo->uHitCode = uCode;
  return TRUE;
}

// Returns TRUE for a press on a button even if the scroll was cancelled or already at its limit,
// so the press does not go on to the events beneath.
BOOL CXTPCalendarDayViewGroup::OnAllDayScrollButtonClick(CPoint pt) {
  XTP_CALENDAR_HITTESTINFO hit;
  if (!HitTestAllDayScrollButtons(pt, &hit)) return FALSE;
  if (hit.uHitCode == kHitAllDayScrollUp) {
    ScrollAllDayUp();
    return TRUE;
  }
  if (hit.uHitCode == kHitAllDayScrollDown) {
    ScrollAllDayDown();
    return TRUE;
  }
  return FALSE;
}

namespace {

// 10664 with the record; TRUE when a listener cancelled the action.
BOOL SendUserAction(CXTPCalendarControl* pControl, XTP_CALENDAR_USERACTION_PARAMS& params) {
  BOOL bCancel = FALSE;
  // The listener gets the addresses of the caller's record and of a local flag, so neither pointer
  // may be kept after the call.
  pControl->SendNotification(XTP_NC_CALENDAR_USERACTION, reinterpret_cast<WPARAM>(&params),
                             reinterpret_cast<LPARAM>(&bCancel));
  return bCancel;
}

}  // namespace

// FALSE means there is no control or view, or a listener refused. TRUE does not prove movement: at
// row 0 the position stays as it is.
BOOL CXTPCalendarDayViewGroup::ScrollAllDayUp() {
  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPCalendarDayView* pView = GetDayView();
  if (!pControl || !pView) return FALSE;
  XTP_CALENDAR_USERACTION_PARAMS params;
  params.m_eAction = kActionScrollAllDayUp;
  if (SendUserAction(pControl, params)) return FALSE;
  // Created after the listener has agreed and before the row changes, so the change happens within
  // the update's scope and a refused action opens none.
  CXTPCalendarControl::CUpdateContext update(pControl, xtpCalendarUpdateAll);
  if (pView->GetTopAllDayRow() > 0) pView->SetTopAllDayRow(pView->GetTopAllDayRow() - 1);
  return TRUE;
}

BOOL CXTPCalendarDayViewGroup::ScrollAllDayDown() {
  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPCalendarDayView* pView = GetDayView();
  if (!pControl || !pView) return FALSE;
  XTP_CALENDAR_USERACTION_PARAMS params;
  params.m_eAction = kActionScrollAllDayDown;
  if (SendUserAction(pControl, params)) return FALSE;
  CXTPCalendarControl::CUpdateContext update(pControl, xtpCalendarUpdateAll);
  // The limit is this group's own bar count: with 6 as the end of the visible bars and 10 bars the
  // view moves one row, with 10 of 10 it stays.
  if (GetAllDayLastVisible() < GetAllDayEventsCount())
    pView->SetTopAllDayRow(pView->GetTopAllDayRow() + 1);
  return TRUE;
}

// Either pointer may be null when the caller wants one answer, and both results are null when
// there are no timed events. The last event is the one that starts latest, not the one that ends
// latest.
void CXTPCalendarDayViewGroup::FindFirstLastEvents(CXTPCalendarDayViewEvent** ppFirst,
                                                   CXTPCalendarDayViewEvent** ppLast) {
  if (ppFirst) *ppFirst = nullptr;
  if (ppLast) *ppLast = nullptr;
  COleDateTime dtFirst(9999, 12, 31, 0, 0, 0);
  COleDateTime dtLast(100, 1, 1, 0, 0, 0);
  for (int i = 0; i < GetViewEventsCount(); ++i) {
    CXTPCalendarDayViewEvent* pViewEvent = GetViewEvent(i);
    CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
    if (!pEvent || pViewEvent->IsMultiDayEvent()) continue;
    const COleDateTime dtStart = pEvent->GetStartTime();
    // Strict comparisons here and below mean that among events with the same start the first in
    // the list wins.
    if (dtStart < dtFirst) {
      dtFirst = dtStart;
      if (ppFirst) *ppFirst = pViewEvent;
    }
    if (dtStart > dtLast) {
      dtLast = dtStart;
      if (ppLast) *ppLast = pViewEvent;
    }
  }
}

BOOL CXTPCalendarDayViewGroup::IsEventButtonActionCancelled(UINT uButton) {
  CXTPCalendarControl* pControl = GetCalendarControl();
  // Without a day or control nobody can object, so the action counts as not cancelled.
  if (!m_pTypedViewDay || !pControl) return FALSE;
  XTP_CALENDAR_USERACTION_PARAMS params;
  params.m_eAction = kActionEventButton;
  params.m_nButtonKind = static_cast<int>(uButton);
  params.m_pViewGroup = this;
  return SendUserAction(pControl, params);
}

// --- Mouse ---

BOOL CXTPCalendarDayViewGroup::OnLButtonDown(UINT nFlags, CPoint point) {
  if (!m_pTypedViewDay) return FALSE;
  CXTPCalendarDayView* pView = GetDayView();
  CXTPCalendarPainter* pTheme = pView ? pView->GetTheme() : nullptr;
  if (pTheme && pTheme->HasDayViewGroupPart() &&
      pTheme->OnDayViewGroupLButtonDown(this, nFlags, point))
    return TRUE;
  // The button areas are tested only while scrolling is needed; otherwise an event lying under
  // them would lose its clicks.
  if (IsAllDayScrollNeeded() && OnAllDayScrollButtonClick(point)) return TRUE;
  return CXTPCalendarViewGroup::OnLButtonDown(nFlags, point);
}

BOOL CXTPCalendarDayViewGroup::OnLButtonDblClk(UINT nFlags, CPoint point) {
  if (!m_pTypedViewDay) return FALSE;
  // Windows delivers the second press of a fast pair as a double click, so the buttons are handled
  // here too and quick clicking scrolls once per press.
  if (IsAllDayScrollNeeded() && OnAllDayScrollButtonClick(point)) return TRUE;
  return CXTPCalendarViewGroup::OnLButtonDblClk(nFlags, point);
}

void CXTPCalendarDayViewGroup::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_pTypedViewDay) return;
  CXTPCalendarDayView* pView = GetDayView();
  CXTPCalendarPainter* pTheme = pView ? pView->GetTheme() : nullptr;
  // Unlike a button press, a move is not consumed by the theme; the base class gets it as well.
  if (pTheme && pTheme->HasDayViewGroupPart()) pTheme->OnDayViewGroupMouseMove(this, nFlags, point);
  CXTPCalendarViewGroup::OnMouseMove(nFlags, point);
}

// --- Hit testing ---

void CXTPCalendarDayViewGroup::FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* pInfo) {
  if (!pInfo || !m_pViewDay) return;
  // The day fills its part first and the group then adds itself, so a record names the whole
  // chain.
  m_pViewDay->FillHitTestInfo(pInfo);
  pInfo->pViewGroup = this;
}

CRect CXTPCalendarDayViewGroup::GetTooltipRect(const CPoint& /*pt*/,
                                               const XTP_CALENDAR_HITTESTINFO& hit) {
  return GetCellRect(GetDateTimeRow(hit.dt, FALSE));
}

// Reads ptHit from the record and adds the time and a code. The code is combined with what is
// already there, so a hit on an event keeps its own code.
BOOL CXTPCalendarDayViewGroup::HitTestDateTime(XTP_CALENDAR_HITTESTINFO* pInfo) {
  if (!pInfo || !m_pTypedViewDay) return FALSE;
  const int v = GetDayView() ? GetVisibleRowCount() : 1;
  if (m_rcTimedEvents.PtInRect(pInfo->ptHit) && v > 0) {
    // Counts rows from the top of the cells: a point 45 below it with height 20 gives row 2, and
    // with top row 16 the hit is row 18. The range check drops points below the last visible row.
    const int r = (pInfo->ptHit.y - m_rcTimedEvents.top) / std::max(GetRowHeight(), 1);
    if (r >= 0 && r < v) {
      pInfo->dt = GetCellDateTime(GetTopRow() + r);
      pInfo->bTimePartValid = TRUE;
      pInfo->uHitCode |= kHitTimeCell;
      return TRUE;
    }
  }
  if (m_rcAllDayEvents.PtInRect(pInfo->ptHit) || m_rcGroupHeader.PtInRect(pInfo->ptHit) ||
      m_pTypedViewDay->m_rcHeader.PtInRect(pInfo->ptHit)) {
    // The all-day area and both headers stand for the whole day, so the date is given and its time
    // part is marked as not valid.
    pInfo->dt = m_pTypedViewDay->GetDayDate();
    pInfo->bTimePartValid = FALSE;
    pInfo->uHitCode |= kHitDayArea;
    return TRUE;
  }
  return FALSE;
}

// Tries the most specific targets first: the theme's parts, the scroll buttons, selected boxes,
// the base's event test, and finally the bare cell or day. The first match ends the search.
BOOL CXTPCalendarDayViewGroup::HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) {
  if (!pInfo || !m_pTypedViewDay) return FALSE;
  CXTPCalendarDayView* pView = GetDayView();
  CXTPCalendarPainter* pTheme = pView ? pView->GetTheme() : nullptr;
  if (pTheme && pTheme->HasDayViewGroupPart()) {
    if (const int nCode = pTheme->HitTestDayViewGroup(this, pt)) {
      FillHitTestInfo(pInfo);
      pInfo->uHitCode = static_cast<UINT>(nCode);
      return TRUE;
    }
  }
  if (IsAllDayScrollNeeded() && HitTestAllDayScrollButtons(pt, pInfo)) return TRUE;

  // Selected boxes are drawn last, so they are hit first.
  BOOL bResult = FALSE;
  for (int i = 0; i < GetViewEventsCount() && !bResult; ++i) {
    CXTPCalendarDayViewEvent* pViewEvent = GetViewEvent(i);
    if (!pViewEvent || !pViewEvent->IsSelected() || pViewEvent->IsMultiDayEvent()) continue;
    if (pViewEvent->HitTestEx(pt, pInfo)) {
      pInfo->nEvent = i;
      pInfo->pViewEvent = pViewEvent;
      bResult = TRUE;
    }
  }
  if (!bResult) bResult = CXTPCalendarViewGroup::HitTestEx(pt, pInfo);
  if (bResult) {
    // Must be set before HitTestDateTime, which reads the point from the record. Its result is
    // ignored because the event hit stands even if the point is over no cell or day area.
    pInfo->ptHit = pt;
    HitTestDateTime(pInfo);
    return TRUE;
  }
  // A separate record is used for the bare area, so the caller's record is not overwritten by this
  // step when nothing is found.
  XTP_CALENDAR_HITTESTINFO hit;
  hit.ptHit = pt;
  FillHitTestInfo(&hit);
  if (!HitTestDateTime(&hit)) return FALSE;
  *pInfo = hit;
  return TRUE;
}

// --- Drawing ---

void CXTPCalendarDayViewGroup::Draw(CDC* pDC) {
  CXTPCalendarDayView* pView = GetDayView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  const int h = pView ? pView->GetRowHeight() : 0;
  if (!pDC || !pPainter || h <= 0) return;

  BOOL bAllDaySelection = FALSE;
  COleDateTime dtSelBegin, dtSelEnd;
  const BOOL bHasSelection = pView->GetSelection(&dtSelBegin, &dtSelEnd, &bAllDaySelection);
  const BOOL bEventsSelected = pView->HasSelectedViewEvent();
  const int nGroupIndex = GetGroupIndex();

  const int v = pView->GetVisibleRowCount();
  const int f = pView->GetTopRow();
  for (int i = 0; i < v; ++i) {
    const CRect rcCell(m_rcGroup.left, m_rcTimedEvents.top + i * h, m_rcGroup.right,
                       m_rcTimedEvents.top + (i + 1) * h);
    // One second inside the cell, so a cell starting at 10:00 is tested as 10:00:01 and does not
    // match a range that merely ends at 10:00.
    const COleDateTime dt = GetCellDateTime(f + i) + COleDateTimeSpan(0, 0, 0, 1);
    const BOOL bSelected =
        !bAllDaySelection && !bEventsSelected && pView->IsInSelection(dt, nGroupIndex);
    CXTPCalendarViewPart* pPart = GetCellPart(dt);
    if (!pPart) continue;
    // The record carries the cell's own begin; dt, a second in, only
    // decides what the cell belongs to.
    const DATE dtBegin = GetCellDateTime(f + i).m_dt;
    XTP_CALENDAR_DAY_CELL_INFO info;
    info.nIndex = f + i;
    info.dtBeginTime = dtBegin;
    info.bSelected = bSelected;
    pPainter->GetDayViewCellParams(pDC, pPart, this, &info);
    pView->SendNotification(XTP_NC_CALENDAR_BEFORE_DRAW_DAYVIEWCELL, reinterpret_cast<WPARAM>(this),
                            reinterpret_cast<LPARAM>(&info));
    // Restored after the listener returns, so its changes to these three fields do not reach the
    // painter while the colour it chose does.
    info.nIndex = f + i;
    info.dtBeginTime = dtBegin;
    info.bSelected = bSelected;
    pPainter->DrawDayViewCell(pDC, pPart, this, rcCell, &info);
  }

  std::vector<CXTPCalendarDayViewEvent*> arSelected;
  for (CXTPCalendarDayViewEvent* pViewEvent : GetDrawableBoxes()) {
    if (!pViewEvent) continue;
    // Selected boxes are held back and drawn after the others, so a neighbour cannot paint over
    // their frame.
    if (bEventsSelected && pViewEvent->IsSelected())
      arSelected.push_back(pViewEvent);
    else
      pViewEvent->Draw(pDC);
  }
  for (CXTPCalendarDayViewEvent* pViewEvent : arSelected) pViewEvent->Draw(pDC);

  if (m_bShowHeader && pPainter->HasDayViewGroupHeaderPart())
    pPainter->DrawDayViewGroupHeader(pDC, this, m_rcGroupHeader, GetCaption());

  if (!m_rcAllDayEvents.IsRectEmpty()) {
    const COleDateTime dtDay = m_pTypedViewDay->GetDayDate();
    // The all-day area is shown selected only when the selection begins at or before the day's
    // midnight, ends at least half a second after it, and includes 23:59:59. A selection from
    // 09:00 to 10:00 fails the first test, and one ending exactly at this midnight fails the
    // second.
    const BOOL bSelected =
        !bEventsSelected && bHasSelection &&
        (dtSelBegin < dtDay || CXTPCalendarUtils::IsEqual(dtSelBegin, dtDay)) &&
        dtSelEnd.m_dt >= dtDay.m_dt + kGroupHalfSecond &&
        pView->IsInSelection(dtDay + COleDateTimeSpan(0, 23, 59, 59), nGroupIndex);
    if (pPainter->HasDayViewAllDayEventsPart())
      pPainter->DrawDayViewAllDayEvents(pDC, this, m_rcAllDayEvents, bSelected);
  }
  for (CXTPCalendarDayViewEvent* pViewEvent : GetBars())
    if (pViewEvent) pViewEvent->Draw(pDC);
}
