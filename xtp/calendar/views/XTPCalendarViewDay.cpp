/*
 * Holds the state of one day in a calendar view and answers for it. Populate sets the date, drops
 * the old groups, tells the listeners and then builds one group that fills itself from the day's
 * resources. AdjustLayout stores the day rectangle and empties the header and expand button;
 * UpdateExpandButton has to run after it, once the event boxes know whether they are visible,
 * because it sizes the button and copies the rectangles to the layout record. Hit testing reads
 * those same rectangles. Selection, timers and the control are reached through the view, and a day
 * without a view gives neutral answers such as FALSE, 0 or null.
 */
#include "xtp/calendar/views/XTPCalendarViewDay.h"

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/common/XTPCalendarUtils.h"

IMPLEMENT_DYNAMIC(CXTPCalendarViewDay, CXTPCalendarWMHandler)

namespace {

constexpr UINT kExpandDayAction = 0x80000000;

// A rectangle of no size at the corner: its width of 0 makes IsExpandButtonVisible answer FALSE,
// and PtInRect finds no point in it.
CRect BottomRightPoint(const CRect& rc) { return CRect(rc.right, rc.bottom, rc.right, rc.bottom); }

}  // namespace

CXTPCalendarViewDay::CXTPCalendarViewDay(CXTPCalendarView* pView)
    : m_nLayoutCounter(0), m_pResources(nullptr), m_pView(pView) {
  m_rcDay.SetRectEmpty();
  m_rcHeader.SetRectEmpty();
  m_rcExpandSign.SetRectEmpty();
  m_dtDate = COleDateTime(0.0);
  // The date stays null until SetDayDate marks it valid.
  m_dtDate.SetStatus(COleDateTime::null);
}

CXTPCalendarViewDay::~CXTPCalendarViewDay() {
  // Only the day's own list is released here; the view's list, which GetResources may return
  // instead, is never stored in this member.
  if (m_pResources) m_pResources->InternalRelease();
  m_pResources = nullptr;
  m_arViewGroups.RemoveAll();
}

int CXTPCalendarViewDay::GetChildHandlersCount() { return GetViewGroupsCount(); }

CXTPCalendarWMHandler* CXTPCalendarViewDay::GetChildHandlerAt(int nIndex) {
  return GetViewGroup_(nIndex);
}

void CXTPCalendarViewDay::Populate(COleDateTime dtDay) {
  // The date is set and the old groups are dropped before the notification, so a listener sees the
  // new date and no groups of the previous one.
  SetDayDate(dtDay);
  m_arViewGroups.RemoveAll();
  if (!m_pView) return;
  NotifyPrePopulate();
  CXTPCalendarResources* pResources = GetResources();
  if (!pResources) return;
  // The base CreateGroup returns null, so a day has groups after this only when its class
  // overrides it.
  CXTPCalendarViewGroup* pGroup = CreateGroup();
  if (!pGroup) return;
  m_arViewGroups.Add(pGroup);
  pGroup->SetResources(pResources);
  pGroup->Populate(m_dtDate);
}

void CXTPCalendarViewDay::AdjustLayout(CDC* /*pDC*/, const CRect& rcDay) {
  m_rcDay = rcDay;
  m_rcHeader.SetRectEmpty();
  m_rcExpandSign = BottomRightPoint(rcDay);
  m_nLayoutCounter = 0;
}

BOOL CXTPCalendarViewDay::HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) {
  if (!pInfo || !m_rcDay.PtInRect(pt)) return FALSE;
  // The order decides who answers: header, then expand button, then groups, and the day area for
  // what is left. A group asked first could claim a point that lies on the header or the button.
  if (m_rcHeader.PtInRect(pt)) {
    FillHitTestInfo(pInfo);
    pInfo->uHitCode = xtpCalendarHitTestDayHeader;
    return TRUE;
  }
  // With a theme set, this test is skipped and the point goes on to the groups.
  if (m_rcExpandSign.PtInRect(pt) && (!m_pView || !m_pView->GetTheme())) {
    FillHitTestInfo(pInfo);
    pInfo->uHitCode = xtpCalendarHitTestDayExpandButton;
    return TRUE;
  }
  for (int i = 0; i < GetViewGroupsCount(); ++i) {
    CXTPCalendarViewGroup* pGroup = GetViewGroup_(i);
    // The group fills in its own part of the record; the day adds only which group it was.
    if (pGroup && pGroup->HitTestEx(pt, pInfo)) {
      pInfo->nGroup = i;
      pInfo->pViewGroup = pGroup;
      return TRUE;
    }
  }
  FillHitTestInfo(pInfo);
  pInfo->uHitCode = xtpCalendarHitTestDayArea;
  return TRUE;
}

CXTPCalendarControl* CXTPCalendarViewDay::GetCalendarControl() const {
  return m_pView ? m_pView->GetCalendarControl() : nullptr;
}

CXTPCalendarResources* CXTPCalendarViewDay::GetResources() const {
  if (m_pResources) return m_pResources;
  return m_pView ? m_pView->GetResources() : nullptr;
}

void CXTPCalendarViewDay::SetResources(CXTPCalendarResources* pResources) {
  if (!pResources) {
    // Without an own list nothing changes, so no notification is sent.
    if (!m_pResources) return;
    m_pResources->InternalRelease();
    m_pResources = nullptr;
  } else {
    if (!m_pResources) m_pResources = new CXTPCalendarResources();
    // The day's own list given back to it keeps its elements.
    CXTPCalendarResources* pCopy = new CXTPCalendarResources();
    pCopy->Append(pResources);
    m_pResources->RemoveAll();
    m_pResources->Append(pCopy);
    pCopy->InternalRelease();
  }
  if (m_pView)
    m_pView->SendNotification(XTP_NC_CALENDAR_RESOURCES_WHERE_CHANGED, 2,
                              reinterpret_cast<LPARAM>(this));
}

int CXTPCalendarViewDay::GetViewEventsCount() const {
  if (GetViewGroupsCount() != 1) return 0;
  CXTPCalendarViewGroup* pGroup = GetViewGroup_(0);
  return pGroup ? pGroup->GetViewEventsCount() : 0;
}

CXTPCalendarViewEvent* CXTPCalendarViewDay::GetViewEvent(int nIndex) const {
  if (GetViewGroupsCount() != 1) return nullptr;
  CXTPCalendarViewGroup* pGroup = GetViewGroup_(0);
  return pGroup ? pGroup->GetViewEvent_(nIndex) : nullptr;
}

COleDateTime CXTPCalendarViewDay::SetDayDate(COleDateTime dt) {
  const COleDateTime dtPrev = m_dtDate;
  // Dropping the time keeps the date at midnight, which IsSelected relies on when it takes the day
  // as the 24 hours from m_dtDate.
  m_dtDate = CXTPCalendarUtils::ResetTime(dt);
  m_dtDate.SetStatus(COleDateTime::valid);
  return dtPrev;
}

BOOL CXTPCalendarViewDay::HasHiddenEvents() const {
  for (int g = 0; g < GetViewGroupsCount(); ++g) {
    CXTPCalendarViewGroup* pGroup = GetViewGroup_(g);
    if (!pGroup) continue;
    for (int i = 0; i < pGroup->GetViewEventsCount(); ++i) {
      CXTPCalendarViewEvent* pViewEvent = pGroup->GetViewEvent_(i);
      if (pViewEvent && !pViewEvent->IsVisible()) return TRUE;
    }
  }
  return FALSE;
}

// Tells whether events are hidden, which is not the same as whether the button has a size: with a
// theme or without a view, hidden events leave m_rcExpandSign as it was.
BOOL CXTPCalendarViewDay::UpdateExpandButton() {
  BOOL bHidden = HasHiddenEvents();
  if (!bHidden) {
    m_rcExpandSign = BottomRightPoint(m_rcDay);
  } else if (m_pView && !m_pView->GetTheme()) {
    CXTPCalendarPainter* pPainter = m_pView->GetPaintManager();
    const CSize sz = pPainter ? pPainter->GetExpandSignSize() : CSize(0, 0);
    // The button sits inside the bottom-right corner: a day ending at (200, 100) and a sign of 16
    // by 10 give (184, 90, 200, 100). Without a painter the size is 0 and the button stays
    // invisible.
    m_rcExpandSign = CRect(m_rcDay.right - sz.cx, m_rcDay.bottom - sz.cy, m_rcDay.right,
                           m_rcDay.bottom);
  }
  // The record is a copy, so a rectangle changed after this call reaches the themes only with the
  // next one.
  m_LayoutTheme.m_rcDay = m_rcDay;
  m_LayoutTheme.m_rcDayHeader = m_rcHeader;
  m_LayoutTheme.m_rcExpandSign = m_rcExpandSign;
  return bHidden;
}

BOOL CXTPCalendarViewDay::IsSelected() const {
  if (!m_pView) return FALSE;
  COleDateTime dtBegin, dtEnd;
  if (!m_pView->GetSelection(&dtBegin, &dtEnd)) return FALSE;
  // Any overlap, not only the day's midnight: a block that starts later
  // in the day would leave its own day unmarked and mark the next one.
  const COleDateTime dtNext = m_dtDate + COleDateTimeSpan(1.0);
  // Both comparisons are strict: a selection from 14:00 on the 5th to 00:00 on the 6th marks the
  // 5th but not the 6th.
  return dtBegin < dtNext && dtEnd > m_dtDate;
}

void CXTPCalendarViewDay::SetSelected() {
  if (m_pView) m_pView->SetSelection(m_dtDate, m_dtDate, FALSE, 0);
}

UINT CXTPCalendarViewDay::SetTimer(UINT uTimeOut_ms) {
  return m_pView ? m_pView->SetTimer(uTimeOut_ms) : 0;
}

void CXTPCalendarViewDay::KillTimer(UINT uTimerID) {
  if (m_pView) m_pView->KillTimer(uTimerID);
}

int CXTPCalendarViewDay::GetDayIndex() const {
  if (!m_pView) return -1;
  for (int i = 0; i < m_pView->GetViewDayCount(); ++i)
    if (m_pView->GetViewDay_(i) == this) return i;
  return -1;
}

int CXTPCalendarViewDay::NotifyExpandButton(int nButtonKind) {
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!pControl) return 0;
  XTP_CALENDAR_USERACTION_PARAMS params;
  params.m_eAction = kExpandDayAction;
  params.m_nButtonKind = nButtonKind;
  params.m_pViewDay = this;
  // The listener writes its answer through this pointer during the call; it stays 0 when nobody
  // answers.
  int nResult = 0;
  pControl->SendNotification(XTP_NC_CALENDAR_USERACTION, reinterpret_cast<WPARAM>(&params),
                             reinterpret_cast<LPARAM>(&nResult));
  return nResult;
}

void CXTPCalendarViewDay::NotifyPrePopulate() {
  if (CXTPCalendarControl* pControl = GetCalendarControl())
    pControl->SendNotification(XTP_NC_CALENDAR_PREPOPULATE_DAY, reinterpret_cast<WPARAM>(this), 0);
}

int CXTPCalendarViewDay::GetViewGroupsCount() const { return m_arViewGroups.GetCount(); }

CXTPCalendarViewGroup* CXTPCalendarViewDay::GetViewGroup_(int nIndex) const {
  // Callers pass indexes on unchecked and test for null instead.
  if (nIndex < 0 || nIndex >= GetViewGroupsCount()) return nullptr;
  return m_arViewGroups.GetAt(nIndex);
}

void CXTPCalendarViewDay::AddViewGroup(CXTPCalendarViewGroup* pGroup) { m_arViewGroups.Add(pGroup); }
