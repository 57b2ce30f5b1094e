// The Office 2007 month view's bar of an event of several days: one piece
// per week row, drawn by the day where the piece begins.
#include <algorithm>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007EventRow.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewEvents.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewDay.h"
#include "xtp/calendar/views/XTPCalendarMonthViewEvent.h"

using CTOO7MonthViewEvent_MultiDay = CXTPCalendarThemeOffice2007::CTOMonthViewEvent_MultiDay;
using MonthBarRow = CXTPCalendarThemeOffice2007EventRow;

// Starts from the month view's "Event" part and then sets the bar's own colours over the copy, so
// that part needs its values before this runs. The flag for children is ignored.
void CTOO7MonthViewEvent_MultiDay::RefreshMetrics(BOOL /*bRefreshChildren*/) {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  if (!pTheme) return;
  SetStandardFrom(GetMonthViewEventPart());

  m_fcsetNormal.clrBorder.SetStandardValue(pTheme->GetColor(10, COLORREF(-1)));
  m_fcsetNormal.grclrBackground.SetStandardValue(pTheme->GetColor(12, COLORREF(-1)),
                                                 pTheme->GetColor(13, COLORREF(-1)), 0.5f);
  m_fcsetSelected.clrBorder.SetStandardValue(pTheme->GetColor(5011, COLORREF(-1)));
  // The selected background repeats the normal one, read back through GetColor after it was set
  // above. A selected bar therefore differs by its border and not by its fill, and this step
  // cannot move up.
  const CXTPPaintManagerColorGradient& grNormal = m_fcsetNormal.grclrBackground;
  m_fcsetSelected.grclrBackground.SetStandardValue(
      grNormal.clrLight_.GetColor(), grNormal.clrDark_.GetColor(), grNormal.fGradientFactor_);

  CFont* pBase = pTheme->m_fntBaseFont.GetValue();
  const COLORREF clrTimes = pTheme->GetColor(20, COLORREF(-1));
  // Selected and unselected bars show their start and end times in the same font and colour.
  for (CEventFontsColorsSet* pSet : {&m_fcsetNormal, &m_fcsetSelected}) {
    pSet->fcsetStartEnd.m_fntFont.SetStandardFont(pBase);
    pSet->fcsetStartEnd.m_clrColor.SetStandardValue(clrTimes);
  }
  RefreshBusyStatusBrushes();
}

// Draws the closed shape first, then covers the ends where the event goes on with square pieces,
// and writes the texts last. A bar holding both the event's first and last day keeps its shape at
// both ends.
void CTOO7MonthViewEvent_MultiDay::Draw(CCmdTarget* pObject, CDC* pDC) {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  auto* pViewEvent = dynamic_cast<CXTPCalendarMonthViewEvent*>(pObject);
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  CXTPCalendarMonthViewDay* pDay = pViewEvent ? pViewEvent->GetMonthViewDay() : nullptr;
  CXTPCalendarMonthView* pView = pViewEvent ? pViewEvent->GetMonthView() : nullptr;
  if (!pDC || !pTheme || !pEvent || !pDay || !pView) return;

  // The open editor stands where the bar would be.
  CWnd* pEditor = pViewEvent->GetSubjectEditor();
  // All conditions are needed: an editor whose window is not yet created or is hidden would
  // otherwise leave a gap with neither editor nor bar.
  if (pView->IsEditingSubject() && pEditor && pEditor->GetSafeHwnd() &&
      ::IsWindowVisible(pEditor->GetSafeHwnd()))
    return;
  const DWORD dwFlags = pViewEvent->GetMultiDayFlags();
  // Slave pieces are skipped because the day where the piece begins draws the whole row's bar.
  // Visibility is asked only of multi-day events.
  if ((pViewEvent->IsMultiDay() && !pViewEvent->IsVisible()) ||
      (dwFlags & xtpCalendarMultiDaySlave))
    return;

  // The row is whole only once the view joined the pieces of the week;
  // the arrows are placed from the selection rectangle.
  const CRect rcFull = pViewEvent->GetEventRowRect();
  pViewEvent->m_rcSelection = rcFull;
  CRect rc = pViewEvent->GetEventRect();
  if (rc.IsRectEmpty()) return;
  const BOOL bSelected = pViewEvent->IsSelected();

  COLORREF clrBorder = 0, clrBorderNotSel = 0;
  CXTPPaintManagerColorGradient grclrBackground;
  GetEventColors(pDC, pViewEvent, clrBorder, clrBorderNotSel, grclrBackground);
  pTheme->DrawEventShape(pDC, rc, clrBorder, bSelected, &grclrBackground);

  // Inset that keeps the highlights inside the border. For a bar whose left edge is 10, the
  // highlight starts at 12 when selected and at 11 when not.
  const int n = bSelected ? 2 : 1;
  if (dwFlags & xtpCalendarMultiDayFirst)
    pTheme->DrawEventHighlight(pDC, rc.left + n, rc.top + n, rc.right - n, &grclrBackground, 3,
                               rc.bottom, TRUE);

  const int nDayIndex = pDay->GetDayIndex();
  const int nDayCount = pView->GetViewDayCount();
  CXTPCalendarControl* pControl = pViewEvent->GetCalendarControl();
  const BOOL bCompressed = pControl && pControl->MonthView_IsCompressWeekendDays();
  const BOOL bFirstDay = nDayIndex == 0;
  const BOOL bLastDay = nDayIndex == (bCompressed ? nDayCount - 1 : nDayCount - 7);

  // Starts as the event's full text area. An arrow drawn below moves the side it stands on, so the
  // texts at the end do not run over it.
  CRect rcText = pViewEvent->GetTextRect();

  int nBarWidth = 0;
  BOOL bBar = FALSE;
  if (pTheme->IsFlatStyle()) bBar = DrawBusyStatusBar(pDC, pViewEvent, pTheme, rcFull, &nBarWidth);
  // From here rc begins to the right of the busy strip, while rcFull still has the row's outer
  // edges. Outside the flat style the width stays 0 and nothing moves.
  rc.left += nBarWidth;
  const int nMid = rc.top + (rc.bottom - rc.top) / 2;

  if (!(dwFlags & xtpCalendarMultiDayFirst)) {
    // Square, open to the days before.
    CRect rcPiece = rcFull;
    // Covers the first 7 pixels of the bar: with rc.left at 10 the piece ends at 17, or at 14 if
    // the row itself ends there. A busy strip already drawn takes its place.
    rcPiece.right = std::min(rc.left + 7, rcFull.right);
    if (!bBar)
      FillGradientWithBorders(pDC, rcPiece, clrBorder, bSelected, &grclrBackground, TRUE, TRUE,
                              FALSE, TRUE);
    pTheme->DrawEventHighlight(pDC, rc.left + n, rc.top + n, rc.right - n, &grclrBackground, 0,
                               rc.bottom - n, TRUE);
    // Only a piece at the first day shown gets the left arrow. On later rows the event comes from
    // the row above, which is still in view.
    if (bFirstDay) {
      CRect rcArrow(0, 0, 0, 0);
      if (DrawArrowLeft(pViewEvent, pDC, rcArrow, nBarWidth)) rcText.left = rcArrow.right;
    }
  } else if (bSelected) {
    // Grippers mark the event's real ends only. For a bar from top 20 to bottom 35, nMid is 27 and
    // the gripper covers 25 to 30, five pixels each way.
    MonthBarRow::DrawGripper(this, pDC, CRect(rc.left - 1, nMid - 2, rc.left + 4, nMid + 3));
  }

  if (!(dwFlags & xtpCalendarMultiDayLast)) {
    // Square, open to the days after; drawn over the busy strip too.
    CRect rcPiece = rcFull;
    // The mirror of the left end: with rc.right at 200 the piece starts at 193, but never before
    // the row's own left edge.
    rcPiece.left = std::max(rc.right - 7, rcFull.left);
    FillGradientWithBorders(pDC, rcPiece, clrBorder, bSelected, &grclrBackground, FALSE, TRUE, TRUE,
                            TRUE);
    pTheme->DrawEventHighlight(pDC, rcPiece.left, rc.top + n, rcFull.right - n, &grclrBackground, 0,
                               0x7FFFFFFF, FALSE);
    if (bLastDay) {
      CRect rcArrow(0, 0, 0, 0);
      // The text area gives way only if the arrow was really drawn; otherwise rcArrow is not used
      // and the text keeps its full width.
      if (DrawArrowRight(pViewEvent, pDC, rcArrow)) rcText.right = rcArrow.left;
    }
  } else if (bSelected) {
    MonthBarRow::DrawGripper(this, pDC, CRect(rc.right - 4, nMid - 2, rc.right + 1, nMid + 3));
  }

  // Comes last, once both ends are painted and rcText has lost the room of the arrows, so that no
  // square piece covers the texts.
  MonthBarRow::DrawBarTexts(this, pDC, pViewEvent, dwFlags, rc, rcText,
                            pViewEvent->IsShowTimeAsClocks(), bSelected);
}
