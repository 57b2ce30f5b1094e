// The classic month view parts: the week-day headers, the grid with its
// month colours, the date captions and the events of the cells.
#include <algorithm>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewEvent.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPGdiObjectDC.h"

namespace {

// One-pixel lines are drawn as thin filled rectangles, so no pen has to be selected. FillSolidRect
// leaves the DC's background colour at clr, so text drawn later needs the TRANSPARENT mode.
void MonthFill(CDC* pDC, int x, int y, int cx, int cy, COLORREF clr) {
  pDC->FillSolidRect(x, y, cx, cy, clr);
}

COLORREF MonthOwnColor(const CXTPPaintManagerColor& clr) { return clr.GetColor(); }

}  // namespace

void CXTPCalendarPaintManager::CMonthViewHeaderPart::RefreshMetrics() {
  if (!m_pPaintManager) return;
  m_clrLine.SetStandardValue(RGB(255, 255, 255));
  // Kept after a later change of paint theme, as the day parts do.
  if (m_pPaintManager->GetPaintTheme() == 3) m_clrBackground.SetCustomValue(RGB(225, 242, 250));
}

// Theme 3 writes the text in capitals at the left and draws no edge lines. rc and strText are
// copies, so the caller's values stay as they were.
void CXTPCalendarPaintManager::CMonthViewHeaderPart::DrawHeader(CDC* pDC,
                                                                CXTPCalendarMonthView* pView,
                                                                CRect rc, int nColumn,
                                                                CString strText) {
  CXTPCalendarMonthView::CMonthViewGrid* pGrid = pView ? pView->GetGrid() : nullptr;
  if (!pDC || !pGrid || !m_pPaintManager) return;
  pDC->FillSolidRect(&rc, GetBackgroundColor());
  pDC->SetBkMode(TRANSPARENT);
  if (m_pPaintManager->GetPaintTheme() == 3) {
    strText.MakeUpper();
    rc.left += 10;
    DrawText(pDC, strText, &rc, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    return;
  }
  const COLORREF clrLine = m_clrLine.GetColor();
  const COLORREF clrShadow = m_pPaintManager->m_clr3DShadow.GetColor();
  const BOOL bFirst = nColumn == 0;
  const BOOL bLast = nColumn == pGrid->GetColsCount() - 1;
  const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
  MonthFill(pDC, l, t, r - l, 1, clrLine);
  // The left side of the first column and the right side of the last start at the top, the sides
  // between columns two pixels lower. With t = 0 and b = 20 the first column's left line covers
  // rows 0 to 18, the left lines of the others rows 2 to 18.
  const int f = bFirst ? 0 : 2, g = bFirst ? 1 : 3;
  MonthFill(pDC, l, t + f, 1, b - g - t, clrLine);
  const int fr = bLast ? 0 : 2, gr = bLast ? 1 : 3;
  MonthFill(pDC, r - 1, t + fr, 1, b - gr - t, clrShadow);
  MonthFill(pDC, l, b, r - l, 1, clrShadow);
  rc.DeflateRect(2, 0);
  DrawTextFitCenter(pDC, strText, &rc);
}

void CXTPCalendarPaintManager::CMonthViewGridPart::RefreshMetrics() {
  if (!m_pPaintManager) return;
  switch (m_pPaintManager->GetPaintTheme()) {
    case 2:
      m_clrBackground.SetStandardValue(RGB(255, 255, 213));
      m_clrAlternateMonth.SetStandardValue(RGB(255, 244, 188));
      break;
    case 3:
      m_clrBackground.SetStandardValue(RGB(255, 255, 255));
      m_clrAlternateMonth.SetStandardValue(RGB(153, 200, 233));
      break;
    default:
      m_clrBackground.SetStandardValue(RGB(255, 255, 255));
      m_clrAlternateMonth.SetStandardValue(RGB(215, 211, 203));
      break;
  }
}

// Each cell gets its lines first, from R, and then its fill, from rcCell. The order matters,
// because the fill covers whatever part of the lines lies inside rcCell.
void CXTPCalendarPaintManager::CMonthViewGridPart::DrawGrid(CDC* pDC,
                                                            CXTPCalendarMonthView* pView) {
  CXTPCalendarMonthView::CMonthViewGrid* pGrid = pView ? pView->GetGrid() : nullptr;
  CXTPCalendarControl* pControl = pView ? pView->GetCalendarControl() : nullptr;
  if (!pDC || !pGrid || !pControl || !m_pPaintManager) return;
  const BOOL bTheme3 = pControl->GetPaintTheme() == 3;
  const COLORREF clrLine = bTheme3 ? RGB(225, 225, 225) : RGB(0, 0, 0);
  const BOOL bCompress = pControl->MonthView_IsCompressWeekendDays();
  // The parity of today's month picks the colours, not the month on show. With today in March (3 %
  // 2 = 1), March and May get the own colour and April the alternate one. December and January
  // differ too (0 and 1), so outside theme 3 neighbouring months differ.
  const int nParity = CXTPCalendarUtils::GetCurrentTime().GetMonth() % 2;
  const COLORREF clrOwn = MonthOwnColor(m_clrBackground);
  const COLORREF clrAlternate = m_clrAlternateMonth.GetColor();
  COleDateTime dtSelBegin, dtSelEnd;
  const BOOL bSelection = pView->GetSelection(&dtSelBegin, &dtSelEnd);
  const int nWeeks = pGrid->GetWeeksCount();
  for (int w = 0; w < nWeeks; ++w) {
    for (int d = 0; d < 7; ++d) {
      const COleDateTime dt = pGrid->GetDayDate(w, d);
      const CRect R = pGrid->GetDayRect(w, d, TRUE);
      if (w > 0) MonthFill(pDC, R.left, R.top, R.Width(), 1, clrLine);
      if (w < nWeeks - 1) MonthFill(pDC, R.left, R.bottom, R.Width(), 1, clrLine);
      // Day 1 is a Sunday only when the week starts on Saturday. With a compressed weekend that
      // cell gets no left line, like the cells of column 0.
      const BOOL bSunday = dt.GetStatus() == COleDateTime::valid && dt.GetDayOfWeek() == 1;
      if (d != 0 && !(bCompress && d == 1 && bSunday))
        MonthFill(pDC, R.left, R.top, 1, R.Height(), clrLine);
      const BOOL bValid = dt.GetStatus() == COleDateTime::valid;
      // An invalid date takes the alternate colour. Theme 3 then gives every cell the own colour,
      // so there the alternate one marks only the selection.
      COLORREF clr = bValid && dt.GetMonth() % 2 == nParity ? clrOwn : clrAlternate;
      if (bTheme3) clr = clrOwn;
      // A day is selected if its whole day number is in the view's list or its date lies in the
      // selection range. The range leaves out its end: from midnight of the 10th to midnight of
      // the 12th it marks the 10th and the 11th.
      const BOOL bSelected =
          (bValid && pView->IsDayInList(static_cast<int>(static_cast<DATE>(dt)))) ||
          (bSelection && bValid && dtSelBegin <= dt && dt < dtSelEnd);
      if (bSelected) clr = clr == clrOwn ? clrAlternate : clrOwn;
      CRect rcCell = pGrid->GetDayRect(w, d, FALSE);
      if (d == 0) rcCell.left -= 1;
      pDC->FillSolidRect(&rcCell, clr);
    }
  }
}

void CXTPCalendarPaintManager::CMonthViewEventPart::RefreshMetrics() {
  if (!m_pPaintManager) return;
  m_clrSelectedText = RGB(255, 255, 255);
  m_clrTextNormalColor = RGB(0, 0, 0);
  m_clrBackground.SetStandardValue(RGB(255, 255, 213));
  // The gradient starts from the background colour, so that has to be set first. A custom
  // background reaches the gradient as well.
  m_grclrClassicSelDay.SetStandardValue(MonthOwnColor(m_clrBackground), RGB(217, 214, 202), 0.5f);
  m_clrClassicUnderline = RGB(10, 36, 106);
}

// Draws the band behind the date, then the date. Today's band exists only in theme 2; theme 3
// shows today by bold type and a text colour. The two flags are compared with each other, so both
// have to be exactly TRUE or FALSE.
void CXTPCalendarPaintManager::CMonthViewEventPart::DrawDateCaption(CDC* pDC, CRect rc, BOOL bToday,
                                                                    BOOL bSelected, BOOL bBold,
                                                                    CString strDate) {
  if (!pDC || !m_pPaintManager) return;
  CXTPCalendarPaintManager* pm = m_pPaintManager;
  const int nTheme = pm->GetPaintTheme();
  const BOOL bTodayArg = bToday;
  rc.DeflateRect(1, 1);
  BOOL bSysTheme = pm->GetCurrentSystemTheme() != 0;
  if (nTheme != 2) bToday = bSysTheme = FALSE;
  auto header = [&](CRect rcPart, BOOL bSel, BOOL bTod) {
    if (bSysTheme)
      pm->DrawHeader(pDC, rcPart, bSel, bTod);
    else
      pm->DrawHeader(pDC, rcPart, bSel, bTod, m_grclrClassicSelDay, m_clrClassicUnderline);
  };
  // One flag alone colours the full width. For a selected day in theme 3 DrawHeader paints no
  // band; the cell colour from DrawGrid shows the selection.
  if (bSelected != bToday) {
    header(rc, bSelected, bToday);
  } else if (bSelected && bToday) {
    // Today and selected at once, which only theme 2 reaches: the date gets the selection and the
    // rest keeps today's look. With rc from 0 to 100 and a text 20 wide the split falls at 73, and
    // the text, with its margin of 5, starts at 75.
    const int w = GetTextExtent(pDC, strDate).cx;
    header(CRect(rc.left, rc.top, rc.right - w - 7, rc.bottom), FALSE, TRUE);
    CRect rcSel(rc.right - w - 7, rc.top, rc.right, rc.bottom);
    pm->DrawHeader(pDC, rcSel, TRUE, FALSE);
  }
  UINT uFormat = DT_SINGLELINE | DT_VCENTER;
  if (nTheme == 3) {
    rc.left += 5;
  } else {
    rc.right -= 5;
    uFormat |= DT_RIGHT;
  }
  // The part's own text colour, not whatever the DC last held; and the
  // part's custom colour is left alone, where clearing it would lose a
  // program's own colour.
  const COLORREF clrOldText = pDC->SetTextColor(GetTextColor());
  if (bSelected) pDC->SetTextColor(m_clrSelectedText);
  LOGFONT lf = {};
  CFont* pPartFont = GetTextFont();
  if (pPartFont && pPartFont->GetSafeHandle()) pPartFont->GetLogFont(&lf);
  if (nTheme == 3) {
    if (bBold || bTodayArg) lf.lfWeight = FW_BOLD;
    if (bTodayArg && !bSelected) pDC->SetTextColor(RGB(153, 200, 233));
    const int nLogY = pDC->GetDeviceCaps(LOGPIXELSY);
    // One point larger than the part's font: at 96 dpi a height of -11 gives 8 points, then 9,
    // then a height of -12.
    const int nPoints = ::MulDiv(-lf.lfHeight, 72, nLogY);
    lf.lfHeight = -::MulDiv(nPoints + 1, nLogY, 72);
  }
  CFont font;
  font.CreateFontIndirect(&lf);
  const int nOldBk = pDC->SetBkMode(TRANSPARENT);
  {
    CXTPFontDC fnt(pDC, &font);
    pDC->DrawText(strDate, &rc, uFormat);
  }
  pDC->SetBkMode(nOldBk);
  pDC->SetTextColor(clrOldText);
}

// Works in layers: fill, bar outline, times, text, icons. The rectangles are copies that change on
// the way, so later steps depend on earlier ones. Once the custom text colour has changed there is
// no return before the end; a new one would have to put clrCustomText back.
void CXTPCalendarPaintManager::CMonthViewEventPart::DrawEvent(
    CDC* pDC, CXTPCalendarMonthViewEvent* pViewEvent) {
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  CXTPCalendarPaintManager* pm = m_pPaintManager;
  if (!pDC || !pEvent || !pm) return;
  // The text colour goes to the text operations through the part's custom
  // value; the application's own value comes back at the end, where
  // clearing it would lose it.
  const COLORREF clrCustomText = m_clrTextColor.GetCustomColor();
  CXTPCalendarControl* pControl = pViewEvent->GetCalendarControl();
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  const int nOptions = pOptions ? pOptions->nAdditionalOptions : 0;
  const BOOL bShowStart = (nOptions & xtpCalendarOptMonthViewShowStartTime) != 0;
  const BOOL bShowEnd = (nOptions & xtpCalendarOptMonthViewShowEndTime) != 0;
  const BOOL bShowEndDate = pControl ? pControl->MonthView_IsShowEndDate() : TRUE;
  const BOOL bClocks = pOptions && pOptions->bMonthView_ShowTimeAsClocks;
  const UINT uFlags = pViewEvent->GetMultiDayFlags();
  const BOOL bBar = (uFlags & (xtpCalendarMultiDayFirst | xtpCalendarMultiDayMiddle |
                               xtpCalendarMultiDayLast)) != 0;
  const BOOL bSelected = pViewEvent->IsSelected();
  CRect E = pViewEvent->GetEventRect();
  CRect T = pViewEvent->GetTextRect();
  // A bar's clock places are its time rectangles in the layout.
  const CRect rcStartClock =
      (uFlags & xtpCalendarMultiDayFirst) ? pViewEvent->GetStartTimeRect() : CRect(0, 0, 0, 0);
  const CRect rcEndClock =
      (uFlags & xtpCalendarMultiDayLast) ? pViewEvent->GetEndTimeRect() : CRect(0, 0, 0, 0);

  CXTPCalendarEventLabel* pLabel = pEvent->GetLabel();
  COLORREF k;
  if (bSelected) {
    if (bBar) {
      // The bar grows by a pixel at top and bottom, and its outline below is then two pixels
      // thick, so the inside keeps its height.
      E.top -= 1;
      E.bottom += 1;
    } else {
      const CRect rcSel = pViewEvent->GetEventRowRect();
      E.left = rcSel.left + 2;
      E.right = rcSel.right - 2;
    }
    m_clrTextColor.SetCustomValue(m_clrSelectedText);
    k = pm->m_clrHighlight.GetColor();
    pDC->FillSolidRect(&E, k);
  } else {
    k = pLabel ? pLabel->m_clrColor : RGB(255, 255, 255);
    // A bar is filled even without a label. An event without a bar is filled only if its label's
    // ID is not 0; otherwise the cell's colour stays visible.
    if (bBar || (pLabel && pLabel->m_nLabelID != 0)) pDC->FillSolidRect(&E, k);
  }

  CString strText = pViewEvent->GetItemTextSubject();
  const CString strLocation = pViewEvent->GetItemTextLocation();
  if (!strLocation.IsEmpty()) strText += L";" + strLocation;

  BOOL bCentre = FALSE;
  if (bBar) {
    const int n = bSelected ? 2 : 1;
    const COLORREF clr = m_clrTextNormalColor;
    MonthFill(pDC, E.left, E.top, E.Width(), n, clr);
    MonthFill(pDC, E.left, E.bottom - n, E.Width(), n, clr);
    // Only the first and last pieces are closed, so a piece that goes on stays open on that side.
    // The right line lies at E.right, just outside the fill.
    if (uFlags & xtpCalendarMultiDayFirst) MonthFill(pDC, E.left, E.top, 1, E.Height(), clr);
    if (uFlags & xtpCalendarMultiDayLast) MonthFill(pDC, E.right, E.top, 1, E.Height(), clr);
    T.DeflateRect(1, 0);
    // Centred only if the whole text fits; a longer one starts at the left and loses its end to
    // the ellipsis.
    bCentre = !pViewEvent->IsTextLeftAligned() && GetTextExtent(pDC, strText).cx <= T.Width();
    if (rcStartClock.Width() > 0) pm->DrawClock(pDC, pEvent->GetStartTime(), rcStartClock, k, 1);
    if (rcEndClock.Width() > 0) pm->DrawClock(pDC, pEvent->GetEndTime(), rcEndClock, k, 1);
  }

  pDC->SetBkMode(TRANSPARENT);
  if (uFlags & xtpCalendarMultiDayNoMultiDay) {
    // The month layout keeps a line's time places in its clock rectangles.
    CRect S = pViewEvent->GetFirstClockRect();
    CRect N = pViewEvent->GetLastClockRect();
    if (bShowStart) {
      if (bClocks)
        pm->DrawClock(pDC, pEvent->GetStartTime(), S, k, 2);
      else
        DrawTextFitRight(pDC, pViewEvent->GetItemTextStartTime(), &S);
    } else {
      // A hidden start time leaves its width to the end time, and if that is hidden too, both go
      // to the text. With S and N each 40 wide, N becomes 80 wide and T starts 80 further left, so
      // the start has to be handled first.
      N.left -= S.Width();
    }
    if (bShowEnd && bShowEndDate) {
      if (bClocks)
        pm->DrawClock(pDC, pEvent->GetEndTime(), N, k, 2);
      else
        DrawTextFitRight(pDC, pViewEvent->GetItemTextEndTime(), &N);
    } else {
      T.left -= N.Width();
    }
  }
  // T has to be final here, since the glyphs are laid out with it. The returned value moves the
  // text's left edge.
  T.left += pViewEvent->LayoutGlyphs(T);
  DrawText(pDC, strText, &T,
           DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | (bCentre ? DT_CENTER : 0));
  pm->DrawEventIcons(pDC, pViewEvent);
  m_clrTextColor.SetCustomValue(clrCustomText);
}
