/*
 * Paints one day cell of the month view and answers the mouse over it. One part serves the days in
 * turn, so SetDynColors has to load a day's busy kind, hatch and backgrounds into the members
 * before Draw reads them. Draw then works from back to front: fill, hatch, borders, header,
 * events, expand button. Mouse moves and clicks pass the same day lookup as drawing and end in the
 * helpers for hot tracking and the expand button.
 */
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewDay.h"

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007CellDynBackground.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007ChildPart.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewEvents.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeColorsSet.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewDay.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPPropExchange.h"

using CTOO7MonthViewDay = CXTPCalendarThemeOffice2007::CTOMonthViewDay;

namespace {

// The theme's colours of the month view's days.
constexpr int kDayBorderColorID = 3;
constexpr int kDayBkLightColorID = 501;
constexpr int kDayBkDarkColorID = 502;
constexpr int kDayBkSelectedColorID = 503;
// The colours set's colour of a busy day without its own colours.
constexpr int kHeaderBorderSetColor = 2;

// The day with its view and the view's grid, else null.
CXTPCalendarMonthViewDay* MonthDayOf(CCmdTarget* pObject) {
  // Callers rely on a non-null result to static_cast the day's view to the month view and to use
  // its grid without further checks. A null object simply falls through the casts and gives null.
  auto* pDay = dynamic_cast<CXTPCalendarMonthViewDay*>(pObject);
  auto* pView = pDay ? dynamic_cast<CXTPCalendarMonthView*>(pDay->GetView()) : nullptr;
  return pView && pView->GetGrid() ? pDay : nullptr;
}

}  // namespace

// The index and name given by each of the three setters must match the CreateChild method of the
// same number, so that a replaced part takes the slot of the one created by default.
void CTOO7MonthViewDay::SetHeaderPart(CTOMonthViewDayHeader* pPart) {
  SetOffice2007ChildPart(this, 0, L"Header", pPart, m_pHeaderPart);
}

void CTOO7MonthViewDay::SetMultiDayEventPart(CTOMonthViewEvent_MultiDay* pPart) {
  SetOffice2007ChildPart(this, 1, L"MultiDayEvent", pPart, m_pMultiDayEventPart);
}

void CTOO7MonthViewDay::SetSingleDayEventPart(CTOMonthViewEvent_SingleDay* pPart) {
  SetOffice2007ChildPart(this, 2, L"SingleDayEvent", pPart, m_pSingleDayEventPart);
}

// The member is a plain second pointer to the part that is returned. The defaulted destructor of
// this class does not delete it.
CXTPCalendarThemePart* CTOO7MonthViewDay::CreateChild0() {
  m_pHeaderPart = new CTOMonthViewDayHeader();
  m_pHeaderPart->SetInstanceName(L"Header");
  return m_pHeaderPart;
}

CXTPCalendarThemePart* CTOO7MonthViewDay::CreateChild1() {
  m_pMultiDayEventPart = new CTOMonthViewEvent_MultiDay();
  m_pMultiDayEventPart->SetInstanceName(L"MultiDayEvent");
  return m_pMultiDayEventPart;
}

CXTPCalendarThemePart* CTOO7MonthViewDay::CreateChild2() {
  m_pSingleDayEventPart = new CTOMonthViewEvent_SingleDay();
  m_pSingleDayEventPart->SetInstanceName(L"SingleDayEvent");
  return m_pSingleDayEventPart;
}

// Gives the same object as GetHeaderPartX, but as the base theme's type, for code that knows only
// the base theme. The two getters below do likewise.
CXTPCalendarTheme::CTOMonthViewDayHeader* CTOO7MonthViewDay::GetHeaderPart() {
  return m_pHeaderPart;
}

CXTPCalendarTheme::CTOMonthViewEvent_MultiDay* CTOO7MonthViewDay::GetMultiDayEventPart() {
  return m_pMultiDayEventPart;
}

CXTPCalendarTheme::CTOMonthViewEvent_SingleDay* CTOO7MonthViewDay::GetSingleDayEventPart() {
  return m_pSingleDayEventPart;
}

void CTOO7MonthViewDay::Serialize(CArchive& ar) { SerializeDayColors(ar); }

void CTOO7MonthViewDay::RefreshMetrics(BOOL bRefreshChildren) {
  RefreshDayColors(
      {kDayBorderColorID, kDayBkLightColorID, kDayBkDarkColorID, kDayBkSelectedColorID},
      m_pHeaderPart, bRefreshChildren);
}

void CTOO7MonthViewDay::DoPropExchange(CXTPPropExchange* pPX) {
  ExchangeDayColors(pPX, L"MonthViewDay");
}

// Without a day, the Office 2007 theme, its dynamic background part or its colours set, this
// returns early and the members keep the values of the call before.
void CTOO7MonthViewDay::SetDynColors(CXTPCalendarViewDay* pViewDay) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  CTOCellDynBackground* pDyn = pTheme ? pTheme->GetCellDynBackgroundPart() : nullptr;
  CTOColorsSet* pColorsSet = pTheme ? pTheme->GetColorsSetPart() : nullptr;
  if (!pViewDay || !pDyn || !pColorsSet) return;
  if (!SetBusyColors(pViewDay, m_clrBackgroundLight, m_clrBackgroundDark, m_clrBackgroundSelected,
                     m_nBusyKind, m_clrHatch))
    return;
  m_bHatch = pDyn->m_bFlatOutOfOfficeLater;
  // Only a hatched day that is not tentative goes on to look for a colour below. A tentative day
  // keeps m_clrHatch as it stands after SetBusyColors, and Draw hatches it whatever m_bHatch says.
  if (m_nBusyKind == CTOCellDynBackground::kStatusTentative || !m_bHatch) return;
  // A category that cannot be resolved counts as none.
  CXTPCalendarViewEvent* pFound = pDyn->m_pDominantEvent;
  CXTPCalendarEventCategory* pCategory =
      CTOCellDynBackground::GetFirstCategory(pFound ? pFound->GetEvent() : nullptr);
  // The hatch takes the colour of the dominant event's first category. With no dominant event or
  // no category it falls back to the colours set.
  m_clrHatch = pCategory ? pCategory->GetColor() : pColorsSet->GetColor(kHeaderBorderSetColor);
}

// Leaves the cell wholly unpainted, background included, when the day has no view group, since the
// events further down are drawn from group 0.
void CTOO7MonthViewDay::Draw(CCmdTarget* pObject, CDC* pDC) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  CXTPCalendarMonthViewDay* pDay = MonthDayOf(pObject);
  if (!pDC || !pTheme || !pDay || !pTheme->GetCellDynBackgroundPart() ||
      !pTheme->GetCalendarControl())
    return;
  auto* pView = static_cast<CXTPCalendarMonthView*>(pDay->GetView());
  CXTPCalendarMonthViewGroup* pGroup =
      pDay->GetViewGroupsCount() > 0 ? pDay->GetViewGroup(0) : nullptr;
  if (!pGroup) return;

  const XTP_CALENDAR_THEME_VIEWDAY_LAYOUT& rLayout = pDay->m_LayoutTheme;
  const CRect rcDay = rLayout.m_rcDay;
  // The borders go around the body only, below the header strip, while the fill and the hatch
  // cover the whole cell.
  CRect rcBody = rcDay;
  rcBody.top = rLayout.m_rcDayHeader.bottom;

  const COleDateTime dtDay = pDay->GetDayDate();
  const BOOL bToday = m_pHeaderPart && m_pHeaderPart->IsToday(pDay);
  // A day counts as selected through the header part or through the view's own list of days. That
  // list is asked by whole day number: a date value of 2.75 (1 January 1900, 18:00) is cut to 2,
  // so the time of day plays no part.
  const BOOL bSelected = (m_pHeaderPart && m_pHeaderPart->IsSelected(pDay)) ||
                         pView->IsDayInList(static_cast<int>(static_cast<double>(dtDay)));

  // Month parity picks the background. With March active (3 % 2 = 1), March and May days are
  // light, February and April days dark. December and January differ too (0 and 1), so
  // neighbouring months contrast across the year's end. An invalid active date is replaced by the
  // current time.
  COleDateTime dtRef = pView->GetActiveMonthDate();
  if (dtRef.GetStatus() != COleDateTime::valid) dtRef = CXTPCalendarUtils::GetCurrentTime();
  COLORREF clrBack = dtRef.GetMonth() % 2 == dtDay.GetMonth() % 2 ? m_clrBackgroundLight.GetColor()
                                                                  : m_clrBackgroundDark.GetColor();
  // Selection overrides the month's shade, and this must come before the fill because the hatch
  // below is also given clrBack.
  if (bSelected) clrBack = m_clrBackgroundSelected.GetColor();
  pDC->FillSolidRect(rcDay, clrBack);
  if (m_nBusyKind == CTOCellDynBackground::kStatusTentative || m_bHatch)
    FillHatch(pDC, rcDay, clrBack, m_clrHatch);

  const COLORREF clrBorder = m_clrBorderColor.GetColor();
  // Today's frame goes down first and the grid colour second, so the grid line lies over the frame
  // on the side that both calls name. Swapping the two calls would change that side.
  if (bToday) {
    DrawBorderLines(pDC, rcBody, m_clrTodayBorderColor.GetColor(), 2, TRUE, FALSE, TRUE, TRUE);
    DrawBorderLines(pDC, rcBody, clrBorder, 1, FALSE, FALSE, TRUE, FALSE);
  } else {
    // The column comes from the grid rather than from the day's index. Only the first column asks
    // for the extra side line; the other cells leave it to their neighbour.
    const BOOL bFirstColumn = pView->GetGrid()->GetDayCol(dtDay.GetDayOfWeek()) == 0;
    DrawBorderLines(pDC, rcBody, clrBorder, 1, bFirstColumn, FALSE, TRUE, FALSE);
    DrawBorderLines(pDC, rcBody, clrBorder, 2, FALSE, FALSE, FALSE, TRUE);
  }

  if (m_pHeaderPart) m_pHeaderPart->Draw(pDay, pDC);

  // Events come after the background and header so that they are not painted over, and the expand
  // button comes last so that it stays on top of them.
  DrawDayEvents(pGroup, pDay->GetEventsRect(), pDC, m_pMultiDayEventPart, m_pSingleDayEventPart,
                kBeforeDrawEvent);
  DrawExpandButton(pDay, pDC);
}

void CTOO7MonthViewDay::OnMouseMove(CCmdTarget* pObject, UINT /*nFlags*/, CPoint point) {
  CXTPCalendarMonthViewDay* pDay = MonthDayOf(pObject);
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  CXTPCalendarControl* pControl = pTheme ? pTheme->GetCalendarControl() : nullptr;
  if (!pDay || !pControl) return;
  // A redraw would end the editing of a subject in place.
  CXTPCalendarView* pActive = pControl->GetActiveView();
  // The last argument tells the helper that a subject is being edited in the active view, which
  // may be another view than this day's.
  RedrawOnHotChange(pDay, point, pActive && pActive->IsEditingSubject());
}

BOOL CTOO7MonthViewDay::OnLButtonDown(CCmdTarget* pObject, UINT /*nFlags*/, CPoint point) {
  CXTPCalendarMonthViewDay* pDay = MonthDayOf(pObject);
  // The click is reported as handled only if PostExpandAction says so. An object that is not a
  // month day, or a theme of another kind, gives FALSE.
  return pDay && dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme()) &&
         PostExpandAction(pDay, point, kUserActionExpandDay);
}
