/*
 * Holds the day view's four child parts in fixed slots, header 0, event 1, time scale 2 and day 3,
 * and wraps the base day view's layout and drawing. The CreateChild methods and the setters keep a
 * typed pointer beside each slot, and the getters answer from these pointers. The previous and
 * next event buttons are fetched from the theme instead, so refresh, layout and drawing are passed
 * on to them by hand. In each of the three the base work comes first and the buttons follow. Under
 * a theme of another kind all three do nothing.
 */
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayView.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewEvents.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewHeader.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007PrevNextEventButtons.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007TimeScale.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"

namespace {

// The theme's previous and next event buttons, as the week and month
// views reach them.
CTOPrevNextEventButtons* PrevNextButtonsOf(CXTPCalendarTheme* pTheme) {
  // The cast gives null for a null theme as well as for another kind of theme; callers take null
  // as having no buttons.
  auto* pOffice2007 = dynamic_cast<CXTPCalendarThemeOffice2007*>(pTheme);
  return pOffice2007 ? pOffice2007->GetPrevNextEventButtonsPartX() : nullptr;
}

}  // namespace

void CXTPCalendarThemeOffice2007::CTODayView::SetPartAt(int nIndex, CXTPCalendarThemePart* pPart,
                                                        LPCTSTR pcszName) {
  // Before the part is attached its child list does not exist yet.
  if (GetChildCount() == 0) {
    // The caller's reference is given up here, so a part with no other owner is deleted and must
    // not be used after the call.
    if (pPart) pPart->InternalRelease();
    return;
  }
  // Only a part without a theme is attached below this one; a part that already has a theme keeps
  // it.
  if (pPart && !pPart->HasTheme()) pPart->SetTheme(GetTheme(), this);
  if (pPart) pPart->SetInstanceName(pcszName);
  SetChildAt(nIndex, pPart);
}

void CXTPCalendarThemeOffice2007::CTODayView::SetHeaderPart(CTODayViewHeader* pPart) {
  // The pointer follows the same test as SetPartAt. Without a child list that call releases the
  // part, and a pointer kept here would dangle. The other three setters do the same.
  m_pHeaderPart = GetChildCount() ? pPart : nullptr;
  SetPartAt(0, pPart, L"Header");
}

void CXTPCalendarThemeOffice2007::CTODayView::SetTimeScalePart(CTODayViewTimeScale* pPart) {
  m_pTimeScalePart = GetChildCount() ? pPart : nullptr;
  SetPartAt(2, pPart, L"TimeScale");
}

void CXTPCalendarThemeOffice2007::CTODayView::SetDayPart(CTODayViewDay* pPart) {
  m_pDayPart = GetChildCount() ? pPart : nullptr;
  SetPartAt(3, pPart, L"Day");
}

CXTPCalendarThemePart* CXTPCalendarThemeOffice2007::CTODayView::CreateChild3() {
  // The new part is remembered under its own type, because the return type shows only the general
  // part. The slot and the name must agree with those in SetDayPart.
  m_pDayPart = new CTODayViewDay();
  m_pDayPart->SetInstanceName(L"Day");
  return m_pDayPart;
}

CXTPCalendarTheme::CTODayViewDay* CXTPCalendarThemeOffice2007::CTODayView::GetDayPart() {
  return m_pDayPart;
}

CXTPCalendarThemePart* CXTPCalendarThemeOffice2007::CTODayView::CreateChild0() {
  m_pHeaderPart = new CTODayViewHeader();
  m_pHeaderPart->SetInstanceName(L"Header");
  return m_pHeaderPart;
}

CXTPCalendarThemePart* CXTPCalendarThemeOffice2007::CTODayView::CreateChild2() {
  m_pTimeScalePart = new CTODayViewTimeScale();
  m_pTimeScalePart->SetInstanceName(L"TimeScale");
  return m_pTimeScalePart;
}

void CXTPCalendarThemeOffice2007::CTODayView::SetEventPart(CTODayViewEvent* pPart) {
  m_pEventPart = GetChildCount() ? pPart : nullptr;
  SetPartAt(1, pPart, L"Event");
}

CXTPCalendarThemePart* CXTPCalendarThemeOffice2007::CTODayView::CreateChild1() {
  m_pEventPart = new CTODayViewEvent();
  m_pEventPart->SetInstanceName(L"Event");
  return m_pEventPart;
}

CXTPCalendarTheme::CTOEvent* CXTPCalendarThemeOffice2007::CTODayView::GetEventPart() {
  return m_pEventPart;
}

CXTPCalendarTheme::CTOHeader* CXTPCalendarThemeOffice2007::CTODayView::GetHeaderPart() {
  return m_pHeaderPart;
}

CXTPCalendarTheme::CTODayViewTimeScale*
CXTPCalendarThemeOffice2007::CTODayView::GetTimeScalePart() {
  return m_pTimeScalePart;
}

void CXTPCalendarThemeOffice2007::CTODayView::RefreshMetrics(BOOL bRefreshChildren) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  // Leaving before the base call means that the children are not refreshed either.
  if (!pTheme) return;
  CXTPCalendarThemePart::RefreshMetrics(bRefreshChildren);
  if (CTOPrevNextEventButtons* pButtons = PrevNextButtonsOf(pTheme))
    pButtons->RefreshMetrics(bRefreshChildren);
}

CRect CXTPCalendarThemeOffice2007::CTODayView::GetPrevNextButtonsArea(const CRect& rc) const {
  CRect rcArea = rc;
  CXTPCalendarTheme* pTheme = GetTheme();
  CXTPCalendarControl* pControl = pTheme ? pTheme->GetCalendarControl() : nullptr;
  CXTPCalendarView* pView = pControl ? pControl->GetActiveView() : nullptr;
  // A view with no days must not be asked for day 0, so the count is tested first and the whole
  // rectangle stays in use.
  CXTPCalendarViewDay* pFirstDay =
      pView && pView->GetViewDayCount() > 0 ? pView->GetViewDay_(0) : nullptr;
  // Only the left edge moves. With rc (0, 0, 800, 600) and a first day starting at 50, the area is
  // (50, 0, 800, 600).
  if (pFirstDay) rcArea.left = pFirstDay->GetDayRect().left;
  return rcArea;
}

void CXTPCalendarThemeOffice2007::CTODayView::AdjustLayout(CDC* pDC, const CRect& rc) {
  if (!dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme())) return;
  CXTPCalendarTheme::CTODayView::AdjustLayout(pDC, rc);
  // The area is worked out after the base layout has returned, so it uses the first day's
  // rectangle as it stands then.
  if (CTOPrevNextEventButtons* pButtons = PrevNextButtonsOf(GetTheme()))
    pButtons->AdjustLayout(nullptr, pDC, GetPrevNextButtonsArea(rc));
}

void CXTPCalendarThemeOffice2007::CTODayView::Draw(CDC* pDC) {
  CXTPCalendarTheme* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  // The scope needs a name: an unnamed temporary would end with this statement, while this one
  // lasts until the function returns and so covers the buttons too.
  if (!pTheme) return;
  // Every box and cell fills gradients into this one DC.
  const CXTPColorManager::CLowResolutionScope depth(pDC ? pDC->GetSafeHdc() : nullptr);
  CXTPCalendarTheme::CTODayView::Draw(pDC);
  // Over the finished view.
  if (CTOPrevNextEventButtons* pButtons = PrevNextButtonsOf(pTheme)) pButtons->Draw(nullptr, pDC);
}
