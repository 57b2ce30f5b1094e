/*
 * Lays out, draws and hit-tests one cell of the month view and creates the group that holds its
 * events. AdjustLayout first resets the rectangles, then sets the header strip and gives the space
 * below it to group 0; Draw, the mouse handler and GetEventsRect work from the rectangles left by
 * that pass, so layout has to come first. Drawing and clicks go through the view's painter or
 * theme, and the control is asked before a header text is shown or the expand glyph opens a day.
 */
#include "xtp/calendar/views/XTPCalendarMonthViewDay.h"

#include <algorithm>

#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarNotifications.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"

IMPLEMENT_DYNAMIC(CXTPCalendarMonthViewGroup, CXTPCalendarViewGroup)
IMPLEMENT_DYNAMIC(CXTPCalendarMonthViewDay, CXTPCalendarViewDay)

namespace {

// The margin under a cell's events; a theme's month-view day part keeps
// no more than the classic painter.
constexpr int kEventsBottomMargin = 2;

}  // namespace

CXTPCalendarMonthViewGroup::CXTPCalendarMonthViewGroup(CXTPCalendarMonthViewDay* pViewDay)
    : CXTPCalendarViewGroupT<CXTPCalendarMonthViewDay, CXTPCalendarMonthViewEvent,
                             CXTPCalendarMonthViewGroup>(pViewDay) {}

CRect CXTPCalendarMonthViewGroup::GetTooltipRect(const CPoint& /*pt*/,
                                                 const XTP_CALENDAR_HITTESTINFO& /*hit*/) {
  CRect rc = m_rcGroup;
  rc.left += 1;
  rc.top += 1;
  CXTPCalendarMonthViewDay* pDay = GetTypedViewDay();
  CXTPCalendarView* pView = pDay ? pDay->GetView() : nullptr;
  // Without a view there is no row height and the strip collapses to nothing; a group ending at y
  // 100 with rows of 18 gives 82 to 100.
  rc.top = pView ? rc.bottom - pView->GetRowHeight() : rc.bottom;
  return rc;
}

CXTPCalendarViewEvent* CXTPCalendarMonthViewGroup::CreateViewEvent(CXTPCalendarEvent* pEvent) {
  return new CXTPCalendarMonthViewEvent(pEvent, this);
}

CXTPCalendarMonthViewDay::CXTPCalendarMonthViewDay(CXTPCalendarMonthView* pView, int nWeekIndex,
                                                   int nWeekDayIndex)
    : CXTPCalendarViewDayT<CXTPCalendarMonthView, CXTPCalendarMonthViewGroup,
                           XTP_CALENDAR_HITTESTINFO, CXTPCalendarMonthViewDay>(pView),
      m_nWeekIndex(nWeekIndex),
      m_nWeekDayIndex(nWeekDayIndex) {}

CXTPCalendarViewGroup* CXTPCalendarMonthViewDay::CreateGroup() {
  return new CXTPCalendarMonthViewGroup(this);
}

void CXTPCalendarMonthViewDay::AdjustDayRects(CDC* pDC, const CRect& rcDay) {
  AdjustDayRects(pDC, rcDay, 0);
}

void CXTPCalendarMonthViewDay::AdjustDayRects(CDC* pDC, const CRect& rcDay, int nFirstGroup) {
  m_rcDay = rcDay;
  m_rcHeader.SetRectEmpty();
  // The glyph starts with no width or height at the corner. Such a rectangle contains no point, so
  // a click cannot hit it until it is given a size.
  m_rcExpandSign = CRect(rcDay.right, rcDay.bottom, rcDay.right, rcDay.bottom);
  m_nLayoutCounter = 0;
  for (int i = nFirstGroup; i < GetViewGroupsCount(); ++i)
    if (CXTPCalendarViewGroup* pGroup = GetViewGroup_(i)) pGroup->AdjustLayout(pDC, rcDay);
}

void CXTPCalendarMonthViewDay::AdjustLayout(CDC* pDC, const CRect& rcDay) {
  // The first group is laid out once, in the events area below: a layout
  // over the whole cell first would measure every box twice for nothing.
  AdjustDayRects(pDC, rcDay, 1);
  // The header starts one pixel below the cell's top, so its height is held to the cell height
  // less one and never passes the bottom. A cell 12 high with rows of 18 gets a header of 11; a
  // cell of height 0 gives -1 here, which the max below turns into 0.
  const int nRow = m_pView ? std::min(m_pView->GetRowHeight(), rcDay.Height() - 1) : 0;
  m_rcHeader = CRect(rcDay.left + 1, rcDay.top + 1, rcDay.right, rcDay.top + 1 + std::max(nRow, 0));
  // This has to follow the header assignment, because GetEventsRect subtracts the header's height.
  if (GetViewGroupsCount() > 0)
    if (CXTPCalendarViewGroup* pGroup = GetViewGroup_(0))
      pGroup->AdjustLayout(pDC, GetEventsRect());
}

// Both cuts are limited to the height that is left, so a small cell gives an empty rectangle, not
// an inverted one. A cell from y 0 to 80 with a header of 18 gives 18 to 78.
CRect CXTPCalendarMonthViewDay::GetEventsRect() const {
  CRect rc = m_rcDay;
  rc.top += std::min(m_rcHeader.Height(), static_cast<int>(m_rcDay.Height()));
  rc.bottom -= std::min(kEventsBottomMargin, static_cast<int>(rc.Height()));
  return rc;
}

void CXTPCalendarMonthViewDay::Draw(CDC* pDC) {
  CXTPCalendarMonthView* pView = GetTypedView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  if (!pDC || !pPainter) return;
  CString strText = pView->FormatDayDate(m_dtDate, m_nWeekIndex == 0 && m_nWeekDayIndex == 0);
  CXTPCalendarControl* pControl = GetCalendarControl();
  const BOOL bToday = pControl && pControl->IsToday(m_dtDate);
  // The control is asked only when its mask has this item's bit. The request points at strText, so
  // the listener's change has to be in place before the caption is drawn below.
  if (pControl && (pControl->GetItemTextQueryMask() & xtpCalendarItemText_MonthViewDayHeader)) {
    XTP_CALENDAR_ITEMTEXT_REQUEST request;
    request.nItem = xtpCalendarItemText_MonthViewDayHeader;
    request.pstrText = &strText;
    request.pViewDay = this;
    pControl->SendNotificationAlways(XTP_NC_CALENDAR_GETITEMTEXT,
                                     reinterpret_cast<WPARAM>(&request), 0);
  }
  if (pPainter->HasMonthViewEventPart())
    pPainter->DrawMonthViewDateCaption(pDC, m_rcHeader, bToday, IsSelected(),
                                       m_dtDate.GetDay() == 1, strText);
  if (GetViewGroupsCount() > 0)
    if (CXTPCalendarViewGroup* pGroup = GetViewGroup_(0)) pGroup->Draw(pDC);
  // The glyph is painted after the events, so it lies on top of any box it overlaps.
  if (UpdateExpandButton())
    pPainter->DrawBitmap(XTP_IDB_CALENDAR_EXPANDSIGNDOWN, pDC, m_rcExpandSign);
}

BOOL CXTPCalendarMonthViewDay::OnLButtonDown(UINT nFlags, CPoint point) {
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!GetView() || !pControl) return FALSE;
  // With a theme, m_rcExpandSign is not tested here: the theme decides, and a click it declines
  // goes on to the base class. Without one, a click on the glyph is consumed even when a nonzero
  // NotifyExpandButton stops the switch to the day view.
  if (CXTPCalendarPainter* pTheme = GetView()->GetTheme()) {
    if (pTheme->OnThemeMonthViewDayLButtonDown(this, nFlags, point)) return TRUE;
  } else if (m_rcExpandSign.PtInRect(point)) {
    if (!NotifyExpandButton(1)) pControl->QueueDayViewSwitch(m_dtDate);
    return TRUE;
  }
  return CXTPCalendarViewDay::OnLButtonDown(nFlags, point);
}

void CXTPCalendarMonthViewDay::FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* pInfo) {
  if (!pInfo) return;
  pInfo->dt = m_dtDate;
  pInfo->nParam1 = m_nWeekIndex;
  pInfo->nParam2 = m_nWeekDayIndex;
  // The same flat index that the view uses for its cells: week 2, day 3 is 17. The group fields,
  // bTimePartValid and ptHit are not written and keep the caller's values.
  pInfo->nDay = m_nWeekIndex * 7 + m_nWeekDayIndex;
  pInfo->nEvent = -1;
  pInfo->pViewDay = this;
  pInfo->pViewEvent = nullptr;
  pInfo->uHitCode = 0;
}

void CXTPCalendarMonthViewDay::SetSelected() {
  CXTPCalendarMonthView* pView = GetTypedView();
  if (!pView) return;
  // The day's block as every view day selects it: with group 0, so that
  // the view's selection can be read back.
  CXTPCalendarViewDay::SetSelected();
  CXTPCalendarControl* pControl = GetCalendarControl();
  // The active month follows the selected day under this paint theme version only; under others
  // the selection leaves it unchanged.
  if (pControl && pControl->GetPaintThemeVersion() == 4 && pControl->GetMonthView())
    pControl->GetMonthView()->SetActiveMonthDate(m_dtDate);
}
