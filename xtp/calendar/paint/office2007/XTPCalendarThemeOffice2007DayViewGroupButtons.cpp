// The Office 2007 group column's expand buttons and all-day scroll
// arrows: where they lie, how they are drawn, hot tracking and clicks.
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewGroup.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007GroupHeader.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"

using CTOO7GroupButtons = CXTPCalendarThemeOffice2007::CTODayViewDayGroup;

namespace {

// The user actions of the upper and lower expand button.
constexpr WPARAM kUserActionExpandUp = 0x40010000;
constexpr WPARAM kUserActionExpandDown = 0x40020000;
// The expand buttons' distance from the events area's edges.
constexpr int kExpandButtonInset = 5;

// Null comes back unless the object is a group that has both its day and its view, so a caller
// needs to test only this one pointer.
CXTPCalendarDayViewGroup* GroupOfDayView(CCmdTarget* pObject) {
  auto* pGroup = dynamic_cast<CXTPCalendarDayViewGroup*>(pObject);
  return pGroup && pGroup->GetDayViewDay() && pGroup->GetDayView() ? pGroup : nullptr;
}

}  // namespace

// The rectangle is nearly the whole events area, not the size of an arrow: only the right edge and
// one of top or bottom move in. An events area of (100, 50, 300, 400) gives (100, 55, 295, 400)
// for the upper button and (100, 50, 295, 395) for the lower. Any other value gives an empty
// rectangle.
CRect CTOO7GroupButtons::GetExpandButtonRect(const XTP_CALENDAR_THEME_GROUPEX_LAYOUT& layout,
                                             DWORD dwButton) {
  CRect rc = layout.m_rcEvents;
  rc.right -= kExpandButtonInset;
  if (dwButton == kExpandUp) {
    rc.top += kExpandButtonInset;
    return rc;
  }
  if (dwButton == kExpandDown) {
    rc.bottom -= kExpandButtonInset;
    return rc;
  }
  return CRect(0, 0, 0, 0);
}

void CTOO7GroupButtons::Draw(CCmdTarget* pObject, CDC* pDC) {
  CXTPCalendarTheme::CTODayViewDayGroup::Draw(pObject, pDC);
  CXTPCalendarDayViewGroup* pGroup = GroupOfDayView(pObject);
  CXTPCalendarTheme* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  // The base class has drawn by now, so a printed page gets the column without the expand buttons.
  if (!pDC || !pGroup || !pTheme || pDC->IsPrinting()) return;
  XTP_CALENDAR_THEME_GROUPEX_LAYOUT& X = pGroup->m_LayoutX;
  // Both hot marks are cleared first and set again below only for a button that is shown and hit.
  // OnMouseMove compares against these bits, so a stale one would cause needless redraws or hide a
  // needed one.
  X.m_dwFlags &= ~(kExpandUp | kExpandDown);
  const DWORD dwHit = HitTestExpandButton(pGroup, nullptr);
  for (const DWORD dwButton : {kExpandUp, kExpandDown}) {
    const BOOL bHidden = dwButton == kExpandUp ? X.m_bExpandUp : X.m_bExpandDown;
    if (!bHidden) continue;
    const BOOL bHot = (dwHit & dwButton) != 0;
    pTheme->DrawExpandArrow(pDC, GetExpandButtonRect(X, dwButton), dwButton == kExpandUp, bHot);
    if (bHot) X.m_dwFlags |= dwButton;
  }
}

// Nothing is marked here: the hit state at the mouse is compared with the marks left by the last
// drawing, and a redraw is asked for only when they differ.
void CTOO7GroupButtons::OnMouseMove(CCmdTarget* pObject, UINT /*nFlags*/, CPoint point) {
  auto* pGroup = dynamic_cast<CXTPCalendarDayViewGroup*>(pObject);
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!pGroup || !pControl || !dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme())) return;
  const XTP_CALENDAR_THEME_GROUPEX_LAYOUT& X = pGroup->GetLayoutX();
  const DWORD dwHit = HitTestExpandButton(pGroup, &point);
  const BOOL bInHeader = X.m_bShowHeader && pGroup->GetHeaderRect().PtInRect(point);
  const BOOL bHeaderHot = (X.m_dwFlags & CTODayViewDayGroupHeader::kGroupHeaderHot) != 0;
  const DWORD dwButtons = kExpandUp | kExpandDown;
  // The drawing sets the hot marks again.
  if ((X.m_dwFlags & dwButtons) != (dwHit & dwButtons) || bInHeader != bHeaderHot)
    CXTPCalendarControl::CUpdateContext update(pControl, xtpCalendarUpdateRedraw);
}

BOOL CTOO7GroupButtons::OnLButtonDown(CCmdTarget* pObject, UINT /*nFlags*/, CPoint point) {
  auto* pGroup = dynamic_cast<CXTPCalendarDayViewGroup*>(pObject);
  CXTPCalendarDayViewDay* pDay = pGroup ? pGroup->GetDayViewDay() : nullptr;
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!pDay || !pControl || !dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme())) return FALSE;

  // The scroll arrows come before the expand buttons, so a click that hits both scrolls and posts
  // no action.
  const DWORD dwScroll = HitTestAllDayScrollButtons(pGroup, point);
  if (dwScroll & kHitAllDayScrollUp) {
    pGroup->ScrollAllDayUp();
    return TRUE;
  }
  if (dwScroll & kHitAllDayScrollDown) {
    pGroup->ScrollAllDayDown();
    return TRUE;
  }

  const DWORD dwHit = HitTestExpandButton(pGroup, &point);
  // This compares whole values, not bits: a result carrying both buttons or any further bit counts
  // as no hit, and the click is left unhandled.
  if (dwHit != kExpandUp && dwHit != kExpandDown) return FALSE;
  const WPARAM wAction = dwHit == kExpandUp ? kUserActionExpandUp : kUserActionExpandDown;
  // The group index goes in the low word and the day index in the high word, so group 1 of day 2
  // gives 0x00020001.
  const LPARAM lParam = MAKELPARAM(pGroup->GetGroupIndex(), pDay->GetDayIndex());
  return PostUserAction(pControl, wAction, lParam);
}
