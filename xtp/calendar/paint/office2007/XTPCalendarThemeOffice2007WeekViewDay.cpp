// The Office 2007 week view's day cell: its colours, busy tint and hatch,
// borders, header, events and expand button, and its mouse calls.
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007CellDynBackground.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007ChildPart.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekView.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/XTPCalendarWeekViewDay.h"
#include "xtp/calendar/views/XTPCalendarWeekViewEvent.h"
#include "xtp/common/XTPPropExchange.h"

using CTOO7WeekViewDay = CXTPCalendarThemeOffice2007::CTOWeekViewDay;

namespace {

// The theme's colours of a week view day.
constexpr int kWeekDayBorderColorID = 3;
constexpr int kWeekDayLightColorID = 1001;
constexpr int kWeekDayDarkColorID = 1002;
constexpr int kWeekDaySelectedColorID = 1003;

// A day of the week view that belongs to a view.
CXTPCalendarWeekViewDay* WeekViewDayOf(CCmdTarget* pObject) {
  auto* pDay = dynamic_cast<CXTPCalendarWeekViewDay*>(pObject);
  return pDay && pDay->GetView() ? pDay : nullptr;
}

// Whether the window's options count the day's weekday as a work day.
BOOL IsWeekWorkDay(CXTPCalendarViewDay* pViewDay) {
  CXTPCalendarControl* pControl = pViewDay->GetCalendarControl();
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  if (!pOptions) return FALSE;
  const int nWeekday = pViewDay->GetDayDate().GetDayOfWeek();  // 1 = Sunday
  return nWeekday >= 1 && (pOptions->nWorkWeekMask & (1 << (nWeekday - 1))) != 0;
}

}  // namespace

void CTOO7WeekViewDay::SetHeaderPart(CTOWeekViewDayHeader* pPart) {
  SetOffice2007ChildPart(this, 0, L"Header", pPart, m_pHeaderPart);
}

void CTOO7WeekViewDay::SetMultiDayEventPart(CTOWeekViewEvent_MultiDay* pPart) {
  SetOffice2007ChildPart(this, 1, L"MultiDayEvent", pPart, m_pMultiDayEventPart);
}

void CTOO7WeekViewDay::SetSingleDayEventPart(CTOWeekViewEvent_SingleDay* pPart) {
  SetOffice2007ChildPart(this, 2, L"SingleDayEvent", pPart, m_pSingleDayEventPart);
}

CXTPCalendarThemePart* CTOO7WeekViewDay::CreateChild0() {
  m_pHeaderPart = new CTOWeekViewDayHeader();
  m_pHeaderPart->SetInstanceName(L"Header");
  return m_pHeaderPart;
}

CXTPCalendarThemePart* CTOO7WeekViewDay::CreateChild1() {
  m_pMultiDayEventPart = new CTOWeekViewEvent_MultiDay();
  m_pMultiDayEventPart->SetInstanceName(L"MultiDayEvent");
  return m_pMultiDayEventPart;
}

CXTPCalendarThemePart* CTOO7WeekViewDay::CreateChild2() {
  m_pSingleDayEventPart = new CTOWeekViewEvent_SingleDay();
  m_pSingleDayEventPart->SetInstanceName(L"SingleDayEvent");
  return m_pSingleDayEventPart;
}

CXTPCalendarTheme::CTOWeekViewDayHeader* CTOO7WeekViewDay::GetHeaderPart() {
  return m_pHeaderPart;
}

CXTPCalendarTheme::CTOWeekViewEvent_MultiDay* CTOO7WeekViewDay::GetMultiDayEventPart() {
  return m_pMultiDayEventPart;
}

CXTPCalendarTheme::CTOWeekViewEvent_SingleDay* CTOO7WeekViewDay::GetSingleDayEventPart() {
  return m_pSingleDayEventPart;
}

void CTOO7WeekViewDay::Serialize(CArchive& ar) { SerializeDayColors(ar); }

void CTOO7WeekViewDay::RefreshMetrics(BOOL bRefreshChildren) {
  RefreshDayColors({kWeekDayBorderColorID, kWeekDayLightColorID, kWeekDayDarkColorID,
                    kWeekDaySelectedColorID},
                   m_pHeaderPart, bRefreshChildren);
}

void CTOO7WeekViewDay::DoPropExchange(CXTPPropExchange* pPX) {
  ExchangeDayColors(pPX, L"WeekViewDay");
}

void CTOO7WeekViewDay::SetDynColors(CXTPCalendarWeekViewDay* pViewDay) {
  CXTPCalendarTheme* pTheme = GetTheme();
  if (!pViewDay || !pTheme || !pTheme->GetCalendarControl()) return;
  SetBusyColors(pViewDay, m_clrBackgroundLight, m_clrBackgroundDark, m_clrBackgroundSelected,
                m_nBusyStatus, m_clrHatch);
}

void CTOO7WeekViewDay::Draw(CCmdTarget* pObject, CDC* pDC) {
  CXTPCalendarWeekViewDay* pDay = WeekViewDayOf(pObject);
  if (!pDC || !pDay || !dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme()) ||
      pDay->GetViewGroupsCount() < 1)
    return;
  CXTPCalendarWeekViewGroup* pGroup = pDay->GetViewGroup(0);
  if (!pGroup) return;
  const XTP_CALENDAR_THEME_VIEWDAY_LAYOUT& layout = pDay->m_LayoutTheme;
  const CRect rcDay = layout.m_rcDay;
  CRect rcBody = rcDay;
  rcBody.top = layout.m_rcDayHeader.bottom;

  const BOOL bRight = IsInRightColumn(pDay);
  const BOOL bToday = m_pHeaderPart && m_pHeaderPart->IsToday(pDay);
  const BOOL bSelected =
      m_pHeaderPart && m_pHeaderPart->IsSelected(static_cast<CXTPCalendarViewDay*>(pDay));

  COLORREF clrBack = IsWeekWorkDay(pDay) ? m_clrBackgroundLight.GetColor()
                                     : m_clrBackgroundDark.GetColor();
  if (bSelected) clrBack = m_clrBackgroundSelected.GetColor();
  pDC->FillSolidRect(rcDay, clrBack);
  if (m_nBusyStatus == CTOCellDynBackground::kStatusTentative)
    FillHatch(pDC, rcDay, clrBack, m_clrHatch);

  if (bToday) {
    const COLORREF clr = m_clrTodayBorderColor.GetColor();
    CXTPCalendarThemeOffice2007::DrawBorderLines(pDC, rcBody, clr, 2, TRUE, FALSE, FALSE, TRUE);
    CXTPCalendarThemeOffice2007::DrawBorderLines(pDC, rcBody, clr, 1, FALSE, FALSE, TRUE, FALSE);
  } else {
    const COLORREF clr = m_clrBorderColor.GetColor();
    if (bRight)
      CXTPCalendarThemeOffice2007::DrawBorderLines(pDC, rcBody, clr, 1, TRUE, FALSE, TRUE, FALSE);
    CXTPCalendarThemeOffice2007::DrawBorderLines(pDC, rcBody, clr, 2, FALSE, FALSE, FALSE, TRUE);
  }

  if (m_pHeaderPart) m_pHeaderPart->Draw(pDay, pDC);

  DrawDayEvents(pGroup, pDay->GetEventsRect(), pDC, m_pMultiDayEventPart, m_pSingleDayEventPart,
                kBeforeDrawEvent);
  DrawExpandButton(pDay, pDC);
}

void CTOO7WeekViewDay::OnMouseMove(CCmdTarget* pObject, UINT /*nFlags*/, CPoint point) {
  if (!dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme())) return;
  if (CXTPCalendarWeekViewDay* pDay = WeekViewDayOf(pObject))
    RedrawOnHotChange(pDay, point, FALSE);
}

BOOL CTOO7WeekViewDay::OnLButtonDown(CCmdTarget* pObject, UINT /*nFlags*/, CPoint point) {
  if (!dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme())) return FALSE;
  CXTPCalendarWeekViewDay* pDay = WeekViewDayOf(pObject);
  return pDay && PostExpandAction(pDay, point, kUserActionExpandWeekDay);
}
