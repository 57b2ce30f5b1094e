// The Office 2007 group header: the day header's settings on the group
// header picture, and the group's caption.
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007GroupHeader.h"

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayHeader.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayView.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"

using CTOGroupHeader = CXTPCalendarThemeOffice2007::CTODayViewDayGroupHeader;

void CTOGroupHeader::RefreshMetrics(BOOL bRefreshChildren) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (!pTheme) return;
  CXTPCalendarThemeOffice2007::CTOHeader::RefreshMetrics(bRefreshChildren);
  // Any link of this chain may be missing; the header then keeps the standard values from its own
  // refresh.
  CXTPCalendarTheme::CTODayView* pViewPart = pTheme->GetDayViewPart();
  CXTPCalendarTheme::CTODayViewDay* pDayPart = pViewPart ? pViewPart->GetDayPart() : nullptr;
  if (CXTPCalendarTheme::CTOHeader* pDayHeader = pDayPart ? pDayPart->GetHeaderPart() : nullptr)
    SetStandardFrom(pDayHeader);
  // Has to come after SetStandardFrom, so that the group header picture is what remains and not
  // the one used by the day header. All four states share the one picture.
  for (CHeaderBackground* pBack : {&m_bkNormal, &m_bkSelected, &m_bkToday, &m_bkTodaySelected})
    pBack->nBitmapID.SetStandardValue(kGroupHeaderBitmapID);
}

// Both virtual bases lead to a CreateChild0, so this override settles that the Office 2007
// header's version is used.
CXTPCalendarThemePart* CTOGroupHeader::CreateChild0() {
  return CXTPCalendarThemeOffice2007::CTOHeader::CreateChild0();
}

void CTOGroupHeader::Draw(CCmdTarget* pObject, CDC* pDC) {
  auto* pGroup = dynamic_cast<CXTPCalendarDayViewGroup*>(pObject);
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  CXTPCalendarDayViewDay* pDay = pGroup ? pGroup->GetDayViewDay() : nullptr;
  if (!pDC || !pDay || !pTheme) return;
  const CRect rcHeader = pGroup->GetHeaderRect();

  const CPoint pt = GetCursorClientPos();

  DWORD dwFlags = 0;
  const int nIndex = pGroup->GetGroupIndex();
  // The two tests are independent: a day with a single group has index 0 and count 1, and its
  // header is both first and last column.
  if (nIndex == pDay->GetViewGroupsCount() - 1) dwFlags |= CTODayViewDayHeader::kLastColumn;
  if (nIndex == 0) dwFlags |= CTODayViewDayHeader::kFirstColumn;
  if (IsSelected(static_cast<CXTPCalendarViewGroup*>(pGroup))) dwFlags |= kSelected;
  if (IsToday(pDay)) dwFlags |= kToday;
  // The hot state goes into the flags for this paint and also onto the group. The other branch
  // clears it there, or the group would stay marked after the cursor has left.
  if (rcHeader.PtInRect(pt)) {
    dwFlags |= kHot;
    pGroup->m_LayoutX.m_dwFlags |= kGroupHeaderHot;
  } else {
    pGroup->m_LayoutX.m_dwFlags &= ~kGroupHeaderHot;
  }
  Draw(pDC, rcHeader, dwFlags, L" ", pGroup->GetCaption(), L" ", FALSE);
}
