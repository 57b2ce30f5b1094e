// The Office 2007 week view's bar of an event of several days: a gradient
// shape, square open ends where the event goes on before or after the
// day (with an arrow at the view's first and last day), grippers at the
// real ends of a selected event, the start and end times, and the subject
// and location centred with the icons.
#include <algorithm>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007EventRow.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekViewEvents.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/XTPCalendarWeekViewDay.h"
#include "xtp/calendar/views/XTPCalendarWeekViewEvent.h"

using CTOWeekViewEvent_MultiDay = CXTPCalendarThemeOffice2007::CTOWeekViewEvent_MultiDay;
using WeekBarRow = CXTPCalendarThemeOffice2007EventRow;

namespace {

constexpr int kFirstViewDay = 0;
constexpr int kLastViewDay = 6;
// How far a square open end reaches into the rounded shape.
constexpr int kOpenEndReach = 7;

}  // namespace

void CTOWeekViewEvent_MultiDay::RefreshMetrics(BOOL /*bRefreshChildren*/) {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  if (!pTheme) return;
  SetStandardFrom(GetWeekViewEventPart());
  auto color = [pTheme](int nID) { return pTheme->GetColor(nID, COLORREF(-1)); };
  m_fcsetNormal.clrBorder.SetStandardValue(color(10));
  m_fcsetNormal.grclrBackground.SetStandardValue(color(12), color(13), 0.5f);
  m_fcsetSelected.clrBorder.SetStandardValue(color(5011));
  const CXTPPaintManagerColorGradient& grNormal = m_fcsetNormal.grclrBackground;
  m_fcsetSelected.grclrBackground.SetStandardValue(
      grNormal.clrLight_.GetColor(), grNormal.clrDark_.GetColor(), grNormal.fGradientFactor_);
}

void CTOWeekViewEvent_MultiDay::GetTimeFontColor(CFont*& pFont, COLORREF& clr, BOOL bSelected) {
  CThemeFontColorSetValue& set =
      bSelected ? m_fcsetSelected.fcsetSubject : m_fcsetNormal.fcsetSubject;
  pFont = set.GetFont();
  clr = set.GetColor();
}

void CTOWeekViewEvent_MultiDay::Draw(CCmdTarget* pObject, CDC* pDC) {
  auto* pViewEvent = dynamic_cast<CXTPCalendarWeekViewEvent*>(pObject);
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  CXTPCalendarWeekViewDay* pDay = pViewEvent ? pViewEvent->GetWeekViewDay() : nullptr;
  if (!pDC || !pTheme || !pViewEvent || !pViewEvent->GetEvent() || !pDay ||
      !pViewEvent->GetWeekView())
    return;
  if (pViewEvent->IsMultiDay() && !pViewEvent->IsVisible()) return;

  const UINT uFlags = pViewEvent->GetMultiDayFlags();
  const CRect rcFull = pViewEvent->GetEventRowRect();
  const CRect rc = pViewEvent->GetEventRect();
  if (rc.IsRectEmpty()) return;
  const BOOL bSelected = pViewEvent->IsSelected();

  COLORREF clrBorder = 0, clrBorderNotSel = 0;
  CXTPPaintManagerColorGradient grclrBackground;
  GetEventColors(pDC, pViewEvent, clrBorder, clrBorderNotSel, grclrBackground);
  pTheme->DrawEventShape(pDC, rc, clrBorder, bSelected, &grclrBackground);

  CRect rcText = pViewEvent->GetTextRect();
  const BOOL bFirstDay = pDay->GetDayIndex() == kFirstViewDay;
  const BOOL bLastDay = pDay->GetDayIndex() == kLastViewDay;
  const int nMid = rc.top + (rc.bottom - rc.top) / 2;
  // The arrows take their place from the whole row.
  pViewEvent->m_rcSelection = rcFull;

  if (!(uFlags & xtpCalendarMultiDayFirst)) {
    CRect rcOpenEnd = rcFull;
    rcOpenEnd.left += std::min(rcFull.Width(), 1);
    rcOpenEnd.right = std::min(rc.left + kOpenEndReach, rcFull.right);
    FillGradientWithBorders(pDC, rcOpenEnd, clrBorder, bSelected, &grclrBackground, FALSE, TRUE,
                            FALSE, TRUE);
    CRect rcArrow(0, 0, 0, 0);
    if (bFirstDay && DrawArrowLeft(pViewEvent, pDC, rcArrow, 0)) rcText.left = rcArrow.right;
  } else if (bSelected) {
    WeekBarRow::DrawGripper(this, pDC, CRect(rc.left - 1, nMid - 2, rc.left + 4, nMid + 3));
  }

  if (!(uFlags & xtpCalendarMultiDayLast)) {
    CRect rcOpenEnd = rcFull;
    rcOpenEnd.left = std::max(rc.right - kOpenEndReach, rcFull.left);
    rcOpenEnd.right = rcFull.right - std::min(rcOpenEnd.Width(), 2);
    FillGradientWithBorders(pDC, rcOpenEnd, clrBorder, bSelected, &grclrBackground, FALSE, TRUE,
                            FALSE, TRUE);
    CRect rcArrow(0, 0, 0, 0);
    if (bLastDay && DrawArrowRight(pViewEvent, pDC, rcArrow)) rcText.right = rcArrow.left;
  } else if (bSelected) {
    WeekBarRow::DrawGripper(this, pDC, CRect(rc.right - 4, nMid - 2, rc.right + 1, nMid + 3));
  }

  WeekBarRow::DrawBarTexts(this, pDC, pViewEvent, uFlags, rc, rcText,
                           pViewEvent->IsShowTimeAsClocks(), bSelected);
}
