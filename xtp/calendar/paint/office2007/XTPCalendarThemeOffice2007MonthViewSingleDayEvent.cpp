// The Office 2007 month view's line of an event within one day: its
// background, busy strip, times, subject and location.
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007EventRow.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewEvents.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarMonthViewEvent.h"

using CTOO7MonthViewEvent_SingleDay = CXTPCalendarThemeOffice2007::CTOMonthViewEvent_SingleDay;
using MonthLineRow = CXTPCalendarThemeOffice2007EventRow;

void CTOO7MonthViewEvent_SingleDay::RefreshMetrics(BOOL /*bRefreshChildren*/) {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  if (!pTheme) return;
  SetStandardFrom(GetMonthViewEventPart());

  const COLORREF clrLight = pTheme->GetColor(522, COLORREF(-1));
  const COLORREF clrDark = pTheme->GetColor(523, COLORREF(-1));
  m_fcsetNormal.clrBorder.SetStandardValue(pTheme->GetColor(520, COLORREF(-1)));
  m_fcsetNormal.grclrBackground.SetStandardValue(clrLight, clrDark, 0.5f);
  m_fcsetSelected.clrBorder.SetStandardValue(pTheme->GetColor(5521, COLORREF(-1)));
  m_fcsetSelected.grclrBackground.SetStandardValue(clrLight, clrDark, 0.5f);

  CFont* pBase = pTheme->m_fntBaseFont.GetValue();
  const COLORREF clrTimes = pTheme->GetColor(5510, COLORREF(-1));
  for (CEventFontsColorsSet* pSet : {&m_fcsetNormal, &m_fcsetSelected}) {
    pTheme->NormalizeFontWeight(&pSet->fcsetSubject.m_fntFont);
    pSet->fcsetStartEnd.m_clrColor.SetStandardValue(clrTimes);
    pSet->fcsetStartEnd.m_fntFont.SetStandardFont(pBase);
  }
  RefreshBusyStatusBrushes();
}

void CTOO7MonthViewEvent_SingleDay::GetEventColors(CDC* pDC, CXTPCalendarViewEvent* pViewEvent,
                                                   COLORREF& clrBorder, COLORREF& clrBorderNotSel,
                                                   CXTPPaintManagerColorGradient& grclrBackground) {
  const int nSelected = pViewEvent && pViewEvent->IsSelected() ? 1 : 0;
  int nSource = kColorsFromSet;
  CXTPCalendarThemeOffice2007::CTOEvent::GetEventColors(pDC, pViewEvent, clrBorder, clrBorderNotSel,
                                                        grclrBackground, nSelected, &nSource);
  if (!nSelected && nSource > 0) clrBorder = grclrBackground.clrLight_.GetColor();
}

void CTOO7MonthViewEvent_SingleDay::DrawBackground(CDC* pDC, const CRect& rc,
                                                   CXTPCalendarViewEvent* pViewEvent) {
  MonthLineRow::DrawBackground(this, pDC, rc, pViewEvent);
}

void CTOO7MonthViewEvent_SingleDay::Draw(CCmdTarget* pObject, CDC* pDC) {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  auto* pViewEvent = dynamic_cast<CXTPCalendarMonthViewEvent*>(pObject);
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  if (!pDC || !pTheme || !pEvent || !pViewEvent->IsVisible()) return;
  CRect rc = pViewEvent->GetEventRect();
  if (rc.IsRectEmpty()) return;

  DrawBackground(pDC, rc, pViewEvent);
  int nBarWidth = 0;
  if (pTheme->IsFlatStyle()) DrawBusyStatusBar(pDC, pViewEvent, pTheme, rc, &nBarWidth);

  CRect rcMarkup(rc.left + 3, rc.top + 2, rc.right - 3, rc.bottom - 2);
  if (MonthLineRow::DrawMarkup(this, pDC, pViewEvent, rcMarkup, rcMarkup, pViewEvent->IsSelected()))
    return;

  rc.left += nBarWidth;
  const CSize szTimes = pEvent->IsAllDayEvent() ? CSize(0, 0) : DrawLineTimes(pDC, rc, pViewEvent);
  CRect rcText = pViewEvent->GetTextRect();
  // Times drawn after the strip have put the text after it already.
  if (szTimes == CSize(0, 0)) rcText.left += nBarWidth;
  DrawSubject(pDC, rcText, pViewEvent);
}

CSize CTOO7MonthViewEvent_SingleDay::DrawLineTimes(CDC* pDC, const CRect& rc,
                                                   CXTPCalendarMonthViewEvent* pViewEvent) {
  if (!pDC || !pViewEvent || !pViewEvent->GetEvent()) return CSize(0, 0);
  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  const DWORD dwOptions = pOptions ? static_cast<DWORD>(pOptions->nAdditionalOptions) : 0;
  CXTPCalendarControl* pEventControl = pViewEvent->GetCalendarControl();
  const BOOL bShowEnd = pEventControl ? pEventControl->MonthView_IsShowEndDate() : TRUE;
  return MonthLineRow::DrawLineTimes(this, pDC, rc, pViewEvent,
                                     (dwOptions & xtpCalendarOptMonthViewShowStartTime) != 0,
                                     bShowEnd && (dwOptions & xtpCalendarOptMonthViewShowEndTime),
                                     pViewEvent->IsShowTimeAsClocks(), TRUE);
}

void CTOO7MonthViewEvent_SingleDay::DrawSubject(CDC* pDC, const CRect& rc,
                                                CXTPCalendarMonthViewEvent* pViewEvent) {
  MonthLineRow::DrawSubject(this, pDC, rc, pViewEvent, DT_END_ELLIPSIS);
}
