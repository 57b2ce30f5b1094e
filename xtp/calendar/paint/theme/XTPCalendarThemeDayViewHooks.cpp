// The day view's hand-off to the theme's day-view part tree.
#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayView.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewDay.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewEvent.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewGroup.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"

namespace {

// GetDayViewPart is called through a const_cast so that const queries such as HasDayViewPart can
// share this lookup. A null result means the theme has no day view part.
CXTPCalendarTheme::CTODayView* DayViewPartOf(const CXTPCalendarTheme* pTheme) {
  return const_cast<CXTPCalendarTheme*>(pTheme)->GetDayViewPart();
}

// A missing view part and a missing day part both come back as null, so callers test a single
// pointer.
CXTPCalendarTheme::CTODayViewDay* DayPartOf(const CXTPCalendarTheme* pTheme) {
  CXTPCalendarTheme::CTODayView* pViewPart = DayViewPartOf(pTheme);
  return pViewPart ? pViewPart->GetDayPart() : nullptr;
}

}  // namespace

// Last step of the chain from view part to day part to group part. The group and event hooks below
// start here, and a gap at any level gives null.
CXTPCalendarTheme::CTODayViewDayGroup* CXTPCalendarTheme::GetDayViewGroupPart() const {
  CTODayViewDay* pDayPart = DayPartOf(this);
  return pDayPart ? pDayPart->GetGroupPart() : nullptr;
}

BOOL CXTPCalendarTheme::HasDayViewPart() const { return DayViewPartOf(this) != nullptr; }

// Only the window's own day view is the part's to lay out.
BOOL CXTPCalendarTheme::AdjustDayViewLayout(CXTPCalendarDayView* pView, CDC* pDC,
                                            const CRect& rcView) {
  CTODayView* pViewPart = DayViewPartOf(this);
  // The part's AdjustLayout is not told which view it works for, so a view other than the
  // control's has to be turned away here. FALSE tells the caller that the part laid out nothing.
  if (!pViewPart || !pView || !m_pControl || m_pControl->GetDayView() != pView) return FALSE;
  pViewPart->AdjustLayout(pDC, rcView);
  return TRUE;
}

void CXTPCalendarTheme::AfterDayViewLayout(CXTPCalendarDayView* pView) {
  CTODayView* pViewPart = DayViewPartOf(this);
  if (pViewPart && pView && m_pControl && m_pControl->GetDayView() == pView)
    pViewPart->AfterViewLayout();
}

// The day itself is handed to the part, so unlike the whole-view hooks this one needs no
// comparison with the control's day view.
BOOL CXTPCalendarTheme::AdjustDayViewDayLayout(CXTPCalendarDayViewDay* pDay, CDC* pDC,
                                               const CRect& rcDay) {
  CTODayViewDay* pDayPart = DayPartOf(this);
  if (!pDayPart || !pDay) return FALSE;
  pDayPart->AdjustLayout(pDay, pDC, rcDay);
  return TRUE;
}

BOOL CXTPCalendarTheme::DrawDayView(CXTPCalendarDayView* pView, CDC* pDC) {
  CTODayView* pViewPart = DayViewPartOf(this);
  if (!pViewPart || !pView || !m_pControl || m_pControl->GetDayView() != pView) return FALSE;
  pViewPart->Draw(pDC);
  return TRUE;
}

BOOL CXTPCalendarTheme::HasDayViewGroupPart() const { return GetDayViewGroupPart() != nullptr; }

void CXTPCalendarTheme::AdjustDayViewGroupLayout(CXTPCalendarDayViewGroup* pGroup, CDC* pDC,
                                                 const CRect& rcGroup) {
  if (CTODayViewDayGroup* pGroupPart = GetDayViewGroupPart())
    pGroupPart->AdjustLayout(pGroup, pDC, rcGroup);
}

BOOL CXTPCalendarTheme::OnDayViewGroupLButtonDown(CXTPCalendarDayViewGroup* pGroup, UINT nFlags,
                                                  CPoint point) {
  CTODayViewDayGroup* pGroupPart = GetDayViewGroupPart();
  // The && chain reduces the part's answer to TRUE or FALSE; without a part or a group the click
  // counts as not handled.
  return pGroupPart && pGroup && pGroupPart->OnLButtonDown(pGroup, nFlags, point);
}

void CXTPCalendarTheme::OnDayViewGroupMouseMove(CXTPCalendarDayViewGroup* pGroup, UINT nFlags,
                                                CPoint point) {
  CTODayViewDayGroup* pGroupPart = GetDayViewGroupPart();
  if (pGroupPart && pGroup) pGroupPart->OnMouseMove(pGroup, nFlags, point);
}

// Returns kExpandUp (0x10000), kExpandDown (0x20000) or 0, where 0 also stands for a missing part
// or group. The address of point is passed because a null point would make the hit test use the
// cursor's position.
int CXTPCalendarTheme::HitTestDayViewGroup(CXTPCalendarDayViewGroup* pGroup, CPoint point) {
  CTODayViewDayGroup* pGroupPart = GetDayViewGroupPart();
  return pGroupPart && pGroup ? static_cast<int>(pGroupPart->HitTestExpandButton(pGroup, &point))
                              : 0;
}

void CXTPCalendarTheme::OnDayViewDayMouseMove(CXTPCalendarDayViewDay* pDay, UINT nFlags,
                                              CPoint point) {
  CTODayViewDay* pDayPart = DayPartOf(this);
  if (pDayPart && pDay) pDayPart->OnMouseMove(pDay, nFlags, point);
}

// One of the two event parts is enough for TRUE, so AdjustDayViewEventLayout still has to test the
// part it picks.
BOOL CXTPCalendarTheme::HasDayViewEventParts() const {
  CTODayViewDayGroup* pGroupPart = GetDayViewGroupPart();
  return pGroupPart && (pGroupPart->GetMultiDayEventPart() || pGroupPart->GetSingleDayEventPart());
}

// bMultiDay picks the part, and both kinds are then driven through their common base pointer. If
// the picked part is missing, the event's layout stays as it was.
void CXTPCalendarTheme::AdjustDayViewEventLayout(CXTPCalendarDayViewEvent* pViewEvent, CDC* pDC,
                                                 const CRect& rcEventMax, int nPlace,
                                                 BOOL bMultiDay) {
  CTODayViewDayGroup* pGroupPart = GetDayViewGroupPart();
  if (!pGroupPart) return;
  CTODayViewEvent* pPart = nullptr;
  if (bMultiDay)
    pPart = pGroupPart->GetMultiDayEventPart();
  else
    pPart = pGroupPart->GetSingleDayEventPart();
  if (pPart) pPart->AdjustLayout(pViewEvent, pDC, rcEventMax, nPlace);
}

// rc is both input and result: the multi-day part changes it for row nPlace, and without that part
// it keeps the caller's values.
void CXTPCalendarTheme::CalcDayViewEventPlaceRect(CRect& rc, int nPlace) {
  CTODayViewDayGroup* pGroupPart = GetDayViewGroupPart();
  if (CTODayViewEvent_MultiDay* pPart = pGroupPart ? pGroupPart->GetMultiDayEventPart() : nullptr)
    pPart->CalcEventVerticalRect(rc, nPlace);
}
