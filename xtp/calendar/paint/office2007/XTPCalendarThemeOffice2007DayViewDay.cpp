/*
 * Paints the border of a day column and keeps the column's two colours and its header and group
 * parts. The header part decides which day is today and supplies today's standard border colour,
 * so it is refreshed before that colour is read. GetDayBodyRect sets the border widths, and
 * DrawDayBorders fills what lies between that body and the day's rectangle. Mouse moves only
 * compare the pointer's place with the hot mark stored in the day's layout and ask for a redraw
 * when the two differ.
 */
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewDay.h"

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007ChildPart.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayHeader.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewGroup.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

using CTOO7DayViewDay = CXTPCalendarThemeOffice2007::CTODayViewDay;

namespace {

// The theme's colour of a day's border ("DayBorder").
constexpr int kDayBorderColorID = 3;
constexpr int kFlatPaintThemeVersion = 4;

// Gives null for an object of another class and also for a day without a day view; the callers
// then skip their own work.
CXTPCalendarDayViewDay* DayOfDayView(CCmdTarget* pObject) {
  auto* pDay = dynamic_cast<CXTPCalendarDayViewDay*>(pObject);
  return pDay && pDay->GetDayView() ? pDay : nullptr;
}

}  // namespace

void CTOO7DayViewDay::SetHeaderPart(CTODayViewDayHeader* pPart) {
  SetOffice2007ChildPart(this, 0, L"Header", pPart, m_pHeaderPart);
}

void CTOO7DayViewDay::SetGroupPart(CTODayViewDayGroup* pPart) {
  SetOffice2007ChildPart(this, 1, L"Group", pPart, m_pGroupPart);
}

CXTPCalendarThemePart* CTOO7DayViewDay::CreateChild0() {
  m_pHeaderPart = new CTODayViewDayHeader();
  m_pHeaderPart->SetInstanceName(L"Header");
  return m_pHeaderPart;
}

CXTPCalendarThemePart* CTOO7DayViewDay::CreateChild1() {
  m_pGroupPart = new CTODayViewDayGroup();
  m_pGroupPart->SetInstanceName(L"Group");
  return m_pGroupPart;
}

CXTPCalendarTheme::CTOHeader* CTOO7DayViewDay::GetHeaderPart() { return m_pHeaderPart; }

CXTPCalendarTheme::CTODayViewDayGroup* CTOO7DayViewDay::GetGroupPart() { return m_pGroupPart; }

void CTOO7DayViewDay::Serialize(CArchive& ar) {
  // Reading and writing share this order, so changing it would make existing archives load
  // wrongly.
  m_clrBorderColor.Serialize(ar);
  m_clrTodayBorderColor.Serialize(ar);
  CXTPCalendarThemePart::Serialize(ar);
}

void CTOO7DayViewDay::RefreshMetrics(BOOL bRefreshChildren) {
  CXTPCalendarTheme* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (!pTheme) return;
  m_clrBorderColor.SetStandardValue(pTheme->GetColor(kDayBorderColorID, COLORREF(-1)));
  // The children first, so that the header's today colour is current.
  CXTPCalendarThemePart::RefreshMetrics(bRefreshChildren);
  // Without a header part the today colour keeps the standard value it had.
  if (m_pHeaderPart)
    m_clrTodayBorderColor.SetStandardValue(m_pHeaderPart->m_clrTodayBaseColor.GetColor());
}

void CTOO7DayViewDay::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPPropExchangeSection px(pPX->GetSection(L"DayViewDay"));
  if (!px) return;
  // Emptying the section before storing keeps entries of an earlier save from surviving beside the
  // new ones.
  if (px->IsStoring()) px->EmptySection();
  CXTPCalendarViewPart::PX_Color(px, L"BorderColor", m_clrBorderColor);
  CXTPCalendarViewPart::PX_Color(px, L"TodayBorderColor", m_clrTodayBorderColor);
  // The base gets the section, not pPX, so what it exchanges lands inside "DayViewDay".
  CXTPCalendarThemePart::DoPropExchange(px);
}

COLORREF CTOO7DayViewDay::GetDayBorderColor(CXTPCalendarViewDay* pViewDay) {
  if (m_pHeaderPart && m_pHeaderPart->IsToday(pViewDay)) return m_clrTodayBorderColor.GetColor();
  return m_clrBorderColor.GetColor();
}

CRect CTOO7DayViewDay::GetDayBodyRect(CXTPCalendarViewDay* pViewDay, const CRect& rcDay) {
  CXTPCalendarControl* pControl = GetCalendarControl();
  // The header part's answer comes first; the control is asked only when there is no header part,
  // and with neither the day counts as not today.
  const BOOL bToday = m_pHeaderPart          ? m_pHeaderPart->IsToday(pViewDay)
                      : pControl && pViewDay ? pControl->IsToday(pViewDay->GetDayDate())
                                             : FALSE;
  int n = bToday ? 2 : 1;
  if (pControl && pControl->GetPaintThemeVersion() == kFlatPaintThemeVersion) n = 1;
  // For a day of (100, 40, 300, 500) the body is (102, 40, 298, 499) for today and (101, 40, 299,
  // 499) otherwise. The top is unchanged, as no border is drawn there.
  return CRect(rcDay.left + n, rcDay.top, rcDay.right - n, rcDay.bottom - 1);
}

void CTOO7DayViewDay::DrawDayBorders(CXTPCalendarViewDay* pViewDay, CDC* pDC) {
  CXTPCalendarDayViewDay* pDay = DayOfDayView(pViewDay);
  if (!pDay || !pDC) return;
  // The top moves down to the first group's top; a day without groups keeps its full height.
  CRect rc = pDay->GetDayRect();
  // Below the day's header.
  if (CXTPCalendarDayViewGroup* pFirst =
          pDay->GetViewGroupsCount() > 0 ? pDay->GetViewGroup(0) : nullptr)
    rc.top = pFirst->GetGroupRect().top;
  const CRect rcInner = GetDayBodyRect(pDay, rc);
  const COLORREF clr = GetDayBorderColor(pDay);
  // The min and max keep the strips inside the day when it is narrower than its borders. For today
  // with left 100 and right 101 the body would run from 102 to 99, yet both side strips are cut to
  // 100 to 101.
  pDC->FillSolidRect(CRect(rc.left, rc.top, std::min(rcInner.left, rc.right), rc.bottom), clr);
  pDC->FillSolidRect(CRect(std::max(rc.left, rcInner.right), rc.top, rc.right, rc.bottom), clr);
  pDC->FillSolidRect(CRect(rc.left, std::max(rc.top, rcInner.bottom), rc.right, rc.bottom), clr);
}

void CTOO7DayViewDay::Draw(CCmdTarget* pObject, CDC* pDC) {
  CXTPCalendarTheme::CTODayViewDay::Draw(pObject, pDC);
  CXTPCalendarDayViewDay* pDay = DayOfDayView(pObject);
  if (!pDC || !pDay) return;
  const CRect rc = pDay->GetDayRect();
  // This is the same bottom pixel row that DrawDayBorders fills. Painting it after the base
  // drawing covers whatever was drawn over it.
  pDC->FillSolidRect(CRect(rc.left, rc.bottom - 1, rc.right, rc.bottom), GetDayBorderColor(pDay));
}

void CTOO7DayViewDay::OnMouseMove(CCmdTarget* pObject, UINT /*nFlags*/, CPoint point) {
  CXTPCalendarDayViewDay* pDay = DayOfDayView(pObject);
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!pDay || !pControl || !dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme())) return;
  const XTP_CALENDAR_THEME_VIEWDAY_LAYOUT& L = pDay->m_LayoutTheme;
  const BOOL bInHeader = L.m_rcDayHeader.PtInRect(point);
  // The hot state is read as a bit mask, since other bits may be set beside the header's.
  const BOOL bHot = (L.m_nHotState & CTOHeader::kDayHeaderHot) != 0;
  // The header's drawing sets the hot mark again.
  if (bInHeader != bHot)
    CXTPCalendarControl::CUpdateContext update(pControl, xtpCalendarUpdateRedraw);
}
