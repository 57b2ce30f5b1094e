/*
 * Builds one day of the day view, splits its width among its group columns, paints it and words
 * its caption. Populate replaces the groups with one for each resource, and a layout pass then
 * gives them and the header their rectangles. Layout has to follow Populate and come before Draw,
 * because it works on the current groups and sets the header rectangle that Draw uses.
 */
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"

#include <algorithm>

#include "mfc/core/Rounding.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/common/XTPCalendarUtils.h"

IMPLEMENT_DYNAMIC(CXTPCalendarDayViewDay, CXTPCalendarViewDay)

CXTPCalendarDayViewDay::CXTPCalendarDayViewDay(CXTPCalendarDayView* pView)
    : CXTPCalendarViewDayT<CXTPCalendarDayView, CXTPCalendarDayViewGroup, XTP_CALENDAR_HITTESTINFO,
                           CXTPCalendarDayViewDay>(pView) {}

CXTPCalendarDayViewDay::CXTPCalendarDayViewDay(CXTPCalendarDayView* pView,
                                               const COleDateTime& dtDate)
    : CXTPCalendarDayViewDay(pView) {
  SetDayDate(dtDate);
}

void CXTPCalendarDayViewDay::Populate(COleDateTime dtDay) {
  SetDayDate(dtDay);
  // The old groups go before the checks below, so a day with no view or no resources ends up empty
  // instead of keeping another date's groups.
  m_arViewGroups.RemoveAll();
  if (!m_pView) return;
  NotifyPrePopulate();
  CXTPCalendarResources* pResources = GetResources();
  if (!pResources) return;
  for (int i = 0; i < pResources->GetCount(); ++i) {
    CXTPCalendarResource* pResource = pResources->GetAt(i);
    // Null resources are skipped, so a group's index can be lower than its resource's: with a null
    // at 1, resource 2 gets group 1.
    if (!pResource) continue;
    CXTPCalendarViewGroup* pGroup = CreateGroup();
    if (!pGroup) return;
    m_arViewGroups.Add(pGroup);
    pGroup->AddResource(pResource, TRUE);
    pGroup->Populate(m_dtDate);
  }
}

void CXTPCalendarDayViewDay::AdjustLayout(CDC* pDC, const CRect& rcDay) {
  CXTPCalendarDayView* pView = GetDayView();
  if (!pView || !pDC) return;
  CXTPCalendarViewDay::AdjustLayout(pDC, rcDay);
  const CRect rcBand = pView->GetDayHeaderRectangle();
  m_rcHeader = CRect(rcDay.left, rcBand.top, rcDay.right, rcBand.bottom);
  const int nGroups = GetViewGroupsCount();
  const int w = rcDay.Width() / std::max(nGroups, 1);
  for (int i = 0; i < nGroups; ++i) {
    CXTPCalendarViewGroup* pGroup = GetViewGroup_(i);
    if (!pGroup) continue;
    CRect rcGroup(rcDay.left + i * w, m_rcHeader.bottom, rcDay.left + (i + 1) * w, rcDay.bottom);
    // The last column takes the pixels the division drops: a width of 100 with 3 groups gives w =
    // 33 and columns of 33, 33 and 34.
    if (i == nGroups - 1) rcGroup.right = rcDay.right;
    pGroup->AdjustLayout(pDC, rcGroup);
  }
}

void CXTPCalendarDayViewDay::AdjustLayout2(CDC* pDC, const CRect& rcDay) {
  CXTPCalendarDayView* pView = GetDayView();
  CXTPCalendarPainter* pTheme = pView ? pView->GetTheme() : nullptr;
  if (!pDC || !pTheme) return;
  // The call names the base class, so the header band and equal columns of AdjustLayout are not
  // worked out here; placing the day's parts is left to the theme.
  CXTPCalendarViewDay::AdjustLayout(pDC, rcDay);
  pTheme->AdjustDayViewDayLayout(this, pDC, rcDay);
}

void CXTPCalendarDayViewDay::Draw(CDC* pDC) {
  for (int i = 0; i < GetViewGroupsCount(); ++i)
    if (CXTPCalendarViewGroup* pGroup = GetViewGroup_(i)) pGroup->Draw(pDC);
  CXTPCalendarView* pView = GetView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  if (pPainter && pPainter->HasDayViewHeaderPart())
    pPainter->DrawDayViewHeader(pDC, this, m_rcHeader, GetCaption());
}

void CXTPCalendarDayViewDay::OnMouseMove(UINT nFlags, CPoint point) {
  CXTPCalendarDayView* pView = GetDayView();
  if (CXTPCalendarPainter* pTheme = pView ? pView->GetTheme() : nullptr)
    pTheme->OnDayViewDayMouseMove(this, nFlags, point);
  CXTPCalendarViewDay::OnMouseMove(nFlags, point);
}

void CXTPCalendarDayViewDay::GetCaption(CString& strCaption) {
  CXTPCalendarView* pView = GetView();
  const CString strFormat = pView ? pView->GetDayHeaderFormat() : CString();
  SYSTEMTIME st = {};
  m_dtDate.GetAsSystemTime(st);
  strCaption = CXTPCalendarUtils::GetDateFormat(st, strFormat);
  // A format with a percent sign is a COleDateTime::Format pattern, and its result replaces the
  // one above: %d goes through Format, while dddd stays with GetDateFormat.
  if (strFormat.Find(L'%') >= 0) strCaption = m_dtDate.Format(strFormat);

  CXTPCalendarControl* pControl = pView ? pView->GetCalendarControl() : nullptr;
  if (pControl && (pControl->GetItemTextRequestFlags() & xtpCalendarItemText_DayViewDayHeader)) {
    XTP_CALENDAR_ITEMTEXT_REQUEST request;
    request.nItem = xtpCalendarItemText_DayViewDayHeader;
    // The receiver can rewrite the caption in place through this pointer. The request is a local,
    // so its address must not be kept after the call.
    request.pstrText = &strCaption;
    request.pViewDay = this;
    pControl->SendNotificationAlways(XTP_NC_CALENDAR_GETITEMTEXT,
                                     reinterpret_cast<WPARAM>(&request), 0);
  }
}

void CXTPCalendarDayViewDay::FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* pInfo) {
  if (!pInfo) return;
  pInfo->dt = m_dtDate;
  pInfo->pViewDay = this;
  // Only the day is known at this level; clearing the rest stops a reused structure from carrying
  // an old group, event or hit code.
  pInfo->pViewGroup = nullptr;
  pInfo->pViewEvent = nullptr;
  pInfo->uHitCode = 0;
}

CXTPCalendarViewGroup* CXTPCalendarDayViewDay::CreateGroup() {
  return new CXTPCalendarDayViewGroup(this);
}

// Draw does not call this, so the buttons need a call of their own.
void CXTPCalendarDayViewDay::DrawAllDayScrollButtons(CDC* pDC) {
  CXTPCalendarDayView* pView = GetDayView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  for (int i = 0; i < GetViewGroupsCount(); ++i) {
    CXTPCalendarDayViewGroup* pGroup = GetViewGroup(i);
    if (!pGroup || !pGroup->IsAllDayScrollNeeded()) continue;
    if (!pPainter || !pPainter->HasDayViewAllDayScrollIconsPart()) continue;
    pPainter->DrawDayViewAllDayScrollIcons(
        pDC, pGroup, pGroup->m_bShowAllDayScrollUp, pGroup->m_bShowAllDayScrollDown,
        pGroup->GetAllDayScrollButtonRect(0x30000), pGroup->GetAllDayScrollButtonRect(0x40000),
        pGroup->IsAllDayScrollUpEnabled(), pGroup->IsAllDayScrollDownEnabled());
  }
}
