#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewDay.h"

#include <algorithm>

#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewAllDayEvents.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewGroup.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeHeader.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"

using CTODayViewDay = CXTPCalendarTheme::CTODayViewDay;

namespace {

CXTPCalendarDayViewDay* ViewDayOf(CCmdTarget* pObject) {
  auto* pDay = dynamic_cast<CXTPCalendarDayViewDay*>(pObject);
  return pDay && pDay->GetDayView() ? pDay : nullptr;
}

}  // namespace

void CTODayViewDay::AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc) {
  CXTPCalendarDayViewDay* pDay = ViewDayOf(pObject);
  if (!pDC || !pDay || !GetTheme()) return;
  const CRect rcBand = pDay->GetDayView()->GetDayHeaderRectangle();
  const CRect rcHeader(rc.left, rcBand.top, rc.right, rcBand.bottom);
  pDay->m_rcHeader = rcHeader;
  pDay->m_LayoutTheme.m_rcDay = rc;
  pDay->m_LayoutTheme.m_rcDayHeader = rcHeader;
  if (CTOHeader* pHeader = GetHeaderPart()) pHeader->AdjustLayout(pDay, pDC, rcHeader);

  const CRect rcBody = GetDayBodyRect(pDay, CRect(rc.left, rcHeader.bottom, rc.right, rc.bottom));
  const int n = pDay->GetViewGroupsCount();
  const int w = rcBody.Width() / std::max(n, 1);
  for (int i = 0; i < n; ++i) {
    CXTPCalendarDayViewGroup* pGroup = pDay->GetViewGroup(i);
    if (!pGroup) continue;
    CRect rcGroup(rcBody.left + i * w, rcBody.top, rcBody.left + (i + 1) * w, rcBody.bottom);
    if (i == n - 1) rcGroup.right = rcBody.right;
    pGroup->AdjustLayout2(pDC, rcGroup);
  }
}

void CTODayViewDay::Draw(CCmdTarget* pObject, CDC* pDC) {
  CXTPCalendarDayViewDay* pDay = ViewDayOf(pObject);
  if (!pDC || !pDay) return;
  DrawDayBorders(pDay, pDC);
  if (CTODayViewDayGroup* pGroupPart = GetGroupPart()) {
    CTODayViewDayGroupAllDayEvents* pAllDayPart = pGroupPart->GetAllDayEventsPart();
    CXTPPropsStateContext context(pGroupPart, CTODayViewDayGroup::kDrawGroup);
    for (int i = 0; i < pDay->GetViewGroupsCount(); ++i) {
      CXTPCalendarDayViewGroup* pGroup = pDay->GetViewGroup(i);
      if (!pGroup) continue;
      // One group's dynamic colours must not outlive its drawing.
      CTODayViewDayGroupAllDayEvents::CColorsScope dynColors(pAllDayPart);
      if (pAllDayPart) pAllDayPart->SetDynColors(pGroup);
      context.SendBeforeDrawThemeObject(reinterpret_cast<LPARAM>(pGroup));
      pGroupPart->Draw(pGroup, pDC);
      context.RestoreState();
    }
    context.Clear();
  }
  // The header lies over the groups.
  if (CTOHeader* pHeader = GetHeaderPart()) pHeader->Draw(pDay, pDC);
}

void CTODayViewDay::DrawAllDayScrollArrows(CCmdTarget* pObject, CDC* pDC) {
  CXTPCalendarDayViewDay* pDay = ViewDayOf(pObject);
  CTODayViewDayGroup* pGroupPart = GetGroupPart();
  if (!pDC || !pDay || !pGroupPart) return;
  CXTPPropsStateContext context(pGroupPart, CTODayViewDayGroup::kDrawGroup);
  for (int i = 0; i < pDay->GetViewGroupsCount(); ++i) {
    if (CXTPCalendarDayViewGroup* pGroup = pDay->GetViewGroup(i)) {
      pGroupPart->DrawAllDayScrollArrows(pGroup, pDC);
      context.RestoreState();
    }
  }
}
