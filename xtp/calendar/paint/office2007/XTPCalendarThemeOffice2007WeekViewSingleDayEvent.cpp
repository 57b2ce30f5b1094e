// The Office 2007 week view's line of an event within one day: its
// shape, the start and end times as the window's options ask, and the
// subject and location left-aligned before the icons, or the markup.
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007EventRow.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekViewEvents.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarWeekViewEvent.h"

using CTOWeekViewEvent_SingleDay = CXTPCalendarThemeOffice2007::CTOWeekViewEvent_SingleDay;
using WeekLineRow = CXTPCalendarThemeOffice2007EventRow;

namespace {

// Without a control, or without its options, the result is 0. Every flag test on it then fails, so
// neither time is drawn.
DWORD AdditionalOptionsOf(CXTPCalendarControl* pControl) {
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  return pOptions ? static_cast<DWORD>(pOptions->nAdditionalOptions) : 0;
}

}  // namespace

void CTOWeekViewEvent_SingleDay::RefreshMetrics(BOOL /*bRefreshChildren*/) {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  if (!pTheme) return;
  // Comes before the setters below, so that the colours and fonts they give this part are the last
  // ones written.
  SetStandardFrom(GetWeekViewEventPart());
  auto color = [pTheme](int nID) { return pTheme->GetColor(nID, COLORREF(-1)); };
  m_fcsetNormal.clrBorder.SetStandardValue(color(1020));
  m_fcsetNormal.grclrBackground.SetStandardValue(color(1022), color(1023), 0.5f);
  m_fcsetSelected.clrBorder.SetStandardValue(color(6021));
  // Same background pair as the normal set, 1022 and 1023; of the colours set here only the border
  // tells a selected line from a normal one, 6021 against 1020.
  m_fcsetSelected.grclrBackground.SetStandardValue(color(1022), color(1023), 0.5f);
  for (CEventFontsColorsSet* pSet : {&m_fcsetNormal, &m_fcsetSelected}) {
    pTheme->NormalizeFontWeight(&pSet->fcsetSubject.m_fntFont);
    pSet->fcsetStartEnd.m_clrColor.SetStandardValue(color(6010));
    pSet->fcsetStartEnd.m_fntFont.SetStandardFont(pTheme->m_fntBaseFont.GetValue());
  }
}

void CTOWeekViewEvent_SingleDay::DrawBackground(CDC* pDC, const CRect& rc,
                                                CXTPCalendarWeekViewEvent* pViewEvent) {
  WeekLineRow::DrawBackground(this, pDC, rc, pViewEvent);
}

CSize CTOWeekViewEvent_SingleDay::DrawLineTimes(CDC* pDC, const CRect& rc,
                                                CXTPCalendarWeekViewEvent* pViewEvent) {
  if (!pDC || !pViewEvent || !pViewEvent->GetEvent()) return CSize(0, 0);
  const DWORD dwOptions = AdditionalOptionsOf(GetCalendarControl());
  CXTPCalendarControl* pEventControl = pViewEvent->GetCalendarControl();
  CXTPCalendarOptions* pEventOptions =
      pEventControl ? pEventControl->GetCalendarOptions() : nullptr;
  // An event without a control leaves the end time to the flag alone, while a control without
  // options turns it off.
  const BOOL bShowEnd = !pEventControl || (pEventOptions && pEventOptions->bWeekView_ShowEndDate);
  const BOOL bStart = (dwOptions & xtpCalendarOptWeekViewShowStartTime) != 0;
  // The end time needs both the flag and the window's option. With only the end flag set and
  // bWeekView_ShowEndDate off, the row code is still called, with both times FALSE.
  const BOOL bEnd = (dwOptions & xtpCalendarOptWeekViewShowEndTime) && bShowEnd;
  return WeekLineRow::DrawLineTimes(this, pDC, rc, pViewEvent, bStart, bEnd,
                                    pViewEvent->IsShowTimeAsClocks(), FALSE);
}

void CTOWeekViewEvent_SingleDay::DrawSubject(CDC* pDC, const CRect& rc,
                                             CXTPCalendarWeekViewEvent* pViewEvent) {
  WeekLineRow::DrawSubject(this, pDC, rc, pViewEvent, 0);
}

void CTOWeekViewEvent_SingleDay::Draw(CCmdTarget* pObject, CDC* pDC) {
  auto* pViewEvent = dynamic_cast<CXTPCalendarWeekViewEvent*>(pObject);
  // The cast gives null for a null object as well as for one of another type, so the one test on
  // pViewEvent covers both.
  if (!pDC || !GetThemeX() || !pViewEvent || !pViewEvent->IsVisible()) return;
  const CRect rc = pViewEvent->GetEventRect();
  if (rc.IsRectEmpty()) return;
  const DWORD dwOptions = AdditionalOptionsOf(pViewEvent->GetCalendarControl());

  // Painted first, because the markup or the texts go on top of it.
  DrawBackground(pDC, rc, pViewEvent);
  // For a line from (10, 20) to (110, 40) the markup gets (13, 22) to (107, 38).
  const CRect rcMarkup(rc.left + 3, rc.top + 2, rc.right - 3, rc.bottom - 2);
  // A nonzero result means the markup stands for the whole content, so the times and the subject
  // are skipped.
  if (WeekLineRow::DrawMarkup(this, pDC, pViewEvent, rcMarkup, rcMarkup, pViewEvent->IsSelected()))
    return;
  // Either flag is enough to enter; DrawLineTimes then decides on each time separately. Its
  // returned size goes unused here, as the subject's rectangle comes from the view event.
  if (dwOptions & (xtpCalendarOptWeekViewShowStartTime | xtpCalendarOptWeekViewShowEndTime))
    DrawLineTimes(pDC, rc, pViewEvent);
  DrawSubject(pDC, pViewEvent->GetTextRect(), pViewEvent);
}
