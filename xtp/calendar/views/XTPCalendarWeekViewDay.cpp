/*
 * Places, draws and hit-tests one day of the week view and creates its group and that group's
 * event boxes. A layout call comes first: it stores the day, header and expand sign rectangles and
 * hands an area to the groups; drawing, mouse handling and hit tests then read those rectangles.
 * Where the view has a week theme, the second layout, presses, moves and expand button hits
 * consult it before the base class. In a hit record the day fills its fields first and the group
 * then adds itself.
 */
#include "xtp/calendar/views/XTPCalendarWeekViewDay.h"

#include <algorithm>

#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/XTPCalendarNotifications.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/common/XTPCalendarUtils.h"

IMPLEMENT_DYNAMIC(CXTPCalendarWeekViewGroup, CXTPCalendarViewGroup)
IMPLEMENT_DYNAMIC(CXTPCalendarWeekViewDay, CXTPCalendarViewDay)

namespace {

// The margin left under a day's event rows.
constexpr int kWeekEventsBottomMargin = 2;
// The hit code of a day filled in for the view base.
constexpr UINT kWeekDayHitCode = 0xFF0;

}  // namespace

CXTPCalendarWeekViewGroup::CXTPCalendarWeekViewGroup(CXTPCalendarWeekViewDay* pViewDay)
    : CXTPCalendarViewGroupT<CXTPCalendarWeekViewDay, CXTPCalendarWeekViewEvent,
                             CXTPCalendarWeekViewGroup>(pViewDay) {}

CXTPCalendarViewEvent* CXTPCalendarWeekViewGroup::CreateViewEvent(CXTPCalendarEvent* pEvent) {
  return new CXTPCalendarWeekViewEvent(pEvent, this);
}

void CXTPCalendarWeekViewGroup::FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* pInfo) {
  if (!pInfo || !m_pTypedViewDay) return;
  m_pTypedViewDay->FillHitTestInfo(pInfo);
  pInfo->pViewGroup = this;
}

CXTPCalendarWeekViewDay::CXTPCalendarWeekViewDay(CXTPCalendarWeekView* pView)
    : CXTPCalendarViewDayT<CXTPCalendarWeekView, CXTPCalendarWeekViewGroup,
                           XTP_CALENDAR_HITTESTINFO, CXTPCalendarWeekViewDay>(pView) {}

CXTPCalendarViewGroup* CXTPCalendarWeekViewDay::CreateGroup() {
  return new CXTPCalendarWeekViewGroup(this);
}

BOOL CXTPCalendarWeekViewDay::OnLButtonDown(UINT nFlags, CPoint point) {
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!GetTypedView() || !pControl) return FALSE;
  // With a theme the classic sign is not tested at all: a press the theme declines goes straight
  // to the base class.
  if (CXTPCalendarPainter* pTheme = GetTypedView()->GetWeekTheme()) {
    if (pTheme->OnWeekViewDayLButtonDown(this, nFlags, point)) return TRUE;
  } else if (m_rcExpandSign.PtInRect(point)) {
    if (!NotifyExpandButton(2)) pControl->QueueSwitchToDay(m_dtDate);
    return TRUE;
  }
  return CXTPCalendarViewDay::OnLButtonDown(nFlags, point);
}

void CXTPCalendarWeekViewDay::OnMouseMove(UINT nFlags, CPoint point) {
  CXTPCalendarPainter* pTheme = GetTypedView() ? GetTypedView()->GetWeekTheme() : nullptr;
  if (pTheme) pTheme->OnWeekViewDayMouseMove(this, nFlags, point);
  CXTPCalendarViewDay::OnMouseMove(nFlags, point);
}

void CXTPCalendarWeekViewDay::AdjustLayout(CDC* pDC, const CRect& rcDay) {
  CXTPCalendarWeekView* pView = GetTypedView();
  const int nHeader = pView ? pView->GetDayHeaderHeight() : 0;
  m_rcDay = rcDay;
  // An empty rectangle in the bottom right corner. PtInRect fails on it, so the sign takes no
  // press until it is given a size.
  m_rcExpandSign = CRect(rcDay.right, rcDay.bottom, rcDay.right, rcDay.bottom);
  m_rcHeader = CRect(rcDay.left + 1, rcDay.top + 1, rcDay.right - 1, rcDay.top + nHeader);
  m_nLayoutCounter = 0;
  // The group starts where the header ends. A day of (0, 0, 100, 80) with a 20 pixel header gives
  // the header (1, 1, 99, 20) and the group (1, 20, 99, 79).
  const CRect rcGroup(rcDay.left + 1, rcDay.top + nHeader, rcDay.right - 1, rcDay.bottom - 1);
  for (int i = 0; i < GetViewGroupsCount(); ++i)
    if (CXTPCalendarViewGroup* pGroup = GetViewGroup_(i)) pGroup->AdjustLayout(pDC, rcGroup);
}

void CXTPCalendarWeekViewDay::AdjustLayout2(CDC* pDC, const CRect& rcDay) {
  m_rcDay = rcDay;
  // No header strip is set aside here: the groups get the whole cell.
  m_rcHeader.SetRectEmpty();
  m_rcExpandSign = CRect(rcDay.right, rcDay.bottom, rcDay.right, rcDay.bottom);
  m_nLayoutCounter = 0;
  for (int i = 0; i < GetViewGroupsCount(); ++i)
    if (CXTPCalendarViewGroup* pGroup = GetViewGroup_(i)) pGroup->AdjustLayout(pDC, rcDay);
  // Refreshed before the theme is called, so that the theme starts from this pass's rectangles and
  // not from those of the last one.
  m_LayoutTheme.m_rcDay = m_rcDay;
  m_LayoutTheme.m_rcDayHeader = m_rcHeader;
  m_LayoutTheme.m_rcExpandSign = m_rcExpandSign;
  CXTPCalendarPainter* pTheme = GetTypedView() ? GetTypedView()->GetWeekTheme() : nullptr;
  if (pTheme) pTheme->AdjustWeekViewDayLayout(this, pDC, rcDay);
}

void CXTPCalendarWeekViewDay::Draw(CDC* pDC) {
  if (GetViewGroupsCount() > 0)
    if (CXTPCalendarViewGroup* pGroup = GetViewGroup_(0)) pGroup->Draw(pDC);
  CXTPCalendarPainter* pPainter = GetView() ? GetView()->GetPaintManager() : nullptr;
  // UpdateExpandButton stands first so that it runs even without a painter. The sign is drawn
  // after the group and so lies over the event rows.
  if (UpdateExpandButton() && pPainter)
    pPainter->DrawBitmap(XTP_IDB_CALENDAR_EXPANDSIGNDOWN, pDC, m_rcExpandSign);
}

BOOL CXTPCalendarWeekViewDay::HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) {
  if (!pInfo) return FALSE;
  CXTPCalendarPainter* pTheme = GetTypedView() ? GetTypedView()->GetWeekTheme() : nullptr;
  // The theme's button is its arrow inside the day, not the classic glyph.
  if (pTheme && m_rcDay.PtInRect(pt) && pTheme->HitTestWeekViewDayExpandButton(this, pt)) {
    FillHitTestInfo(pInfo);
    // Set after FillHitTestInfo, which would overwrite it with the day's own code.
    pInfo->uHitCode = xtpCalendarHitTestDayExpandButton;
    return TRUE;
  }
  return CXTPCalendarViewDay::HitTestEx(pt, pInfo);
}

void CXTPCalendarWeekViewDay::FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* pInfo) {
  if (!pInfo) return;
  pInfo->dt = m_dtDate;
  pInfo->pViewDay = this;
  pInfo->uHitCode = kWeekDayHitCode;
}

CString CXTPCalendarWeekViewDay::GetCaption() {
  CString strText;
  CXTPCalendarView* pView = GetView();
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!pView || !pControl) return strText;
  CString strPicture = pView->GetDayHeaderFormat();
  // The day-and-month pictures get the day's name in front.
  if (strPicture == L"MMMM d")
    strPicture = L"dddd MMMM dd";
  else if (strPicture == L"d MMMM")
    strPicture = L"dddd dd MMMM";
  SYSTEMTIME st = {};
  // A date that cannot be converted leaves the text empty, and the program is still asked below.
  if (m_dtDate.GetAsSystemTime(st)) strText = CXTPCalendarUtils::GetDateFormat(st, strPicture);
  if (pControl->GetItemTextQueryMask() & xtpCalendarItemText_WeekViewDayHeader) {
    XTP_CALENDAR_ITEMTEXT_REQUEST request;
    request.nItem = xtpCalendarItemText_WeekViewDayHeader;
    // The handler works on the local string itself, so the pointer is good only during the
    // notification.
    request.pstrText = &strText;
    request.pViewDay = this;
    pControl->SendNotificationAlways(XTP_NC_CALENDAR_GETITEMTEXT,
                                     reinterpret_cast<WPARAM>(&request), 0);
  }
  return strText;
}

CRect CXTPCalendarWeekViewDay::GetEventsRect() const {
  CRect rc = m_rcDay;
  CXTPCalendarView* pView = GetView();
  // The clamps keep the rectangle from turning inside out. A day from 0 to 100 with 20 pixel rows
  // gives 20 to 98 without a theme; a day only 10 high gives 10 to 10, an empty area.
  if (pView) rc.top = std::min(rc.top + pView->GetRowHeight(), rc.bottom);
  int nBottom = kWeekEventsBottomMargin;
  CXTPCalendarPainter* pTheme = GetTypedView() ? GetTypedView()->GetWeekTheme() : nullptr;
  if (pTheme) nBottom += pTheme->GetWeekViewDayExpandButtonHeight();
  rc.bottom = std::max(rc.bottom - nBottom, rc.top);
  return rc;
}
