// The date picker a click on the upper part of the timeline's scale opens
// to move the visible time to another day.
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/datepicker/XTPDatePickerControl.h"
#include "xtp/datepicker/XTPDatePickerDaysCollection.h"
#include "xtp/datepicker/XTPDatePickerPaintManager.h"

void CXTPCalendarTimeLineView::ShowStartDatePicker(COleDateTime dt, CPoint point) {
  if (!m_pControl || !m_pControl->GetSafeHwnd() || !m_pTimeScale) return;
  // Both the release and the scale's bottom in screen coordinates.
  CPoint ptScreen(point);
  m_pControl->ClientToScreen(&ptScreen);
  CPoint ptScaleBottom(0, m_pTimeScale->GetRect().bottom);
  m_pControl->ClientToScreen(&ptScaleBottom);
  const int nBandTop = ptScaleBottom.y - kPickerBand;
  if (ptScreen.y > nBandTop) {
    s_bDatePickerReopenGuard = FALSE;
    return;
  }
  if (s_bDatePickerReopenGuard) {
    s_bDatePickerReopenGuard = FALSE;
    return;
  }
  s_bDatePickerReopenGuard = TRUE;

  CXTPDatePickerControl picker;
  CRect rcNeeded(0, 0, 0, 0);
  picker.GetMinReqRect(&rcNeeded);
  CRect rcPicker(CPoint(ptScreen.x, nBandTop), CSize(rcNeeded.Width(), rcNeeded.Height()));
  CRect rcDesktop(0, 0, 0, 0);
  ::GetWindowRect(::GetDesktopWindow(), &rcDesktop);
  if (rcPicker.right > rcDesktop.right) rcPicker.OffsetRect(-rcPicker.Width(), 0);

  picker.SetButtonsVisible(TRUE, FALSE);
  picker.SetPaintTheme(m_pControl->GetPaintTheme());
  if (CXTPDatePickerPaintManager* pPainter = picker.GetPaintManager()) pPainter->EnableTheme(TRUE);
  picker.SelectDay(dt);
  picker.SetToday(GetStartViewDate());
  picker.EnsureVisibleSelection();
  if (picker.GoModal(rcPicker, m_pControl)) {
    COleDateTime dtPicked = dt;
    CXTPDatePickerDaysCollection* pDays = picker.GetSelectedDays();
    const int nBlocks = pDays ? pDays->GetSelectedBlocksCount() : 0;
    if (nBlocks > 0)
      dtPicked = COleDateTime(static_cast<double>(pDays->GetSelectedBlock(nBlocks - 1).nDateEnd - 1));
    SetStartViewDate(dtPicked);
    OnScrollEnd(0);
  }

  // Only a cursor below the scale keeps the guard for the release that
  // follows the closing click.
  CPoint ptCursor;
  ::GetCursorPos(&ptCursor);
  CRect rcClient;
  m_pControl->GetClientRect(&rcClient);
  m_pControl->ClientToScreen(&rcClient);
  if (!rcClient.PtInRect(ptCursor) || ptCursor.y <= ptScaleBottom.y) s_bDatePickerReopenGuard = FALSE;
}
