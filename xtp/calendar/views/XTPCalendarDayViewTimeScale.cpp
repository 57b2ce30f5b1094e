/*
 * Formats, measures, draws and hit-tests one time-scale column of a day view. AdjustLayout derives
 * the header rectangle from the column's full rectangle and settles whether the current-time line
 * shows; drawing and hit testing read both, so it has to run before them. Row times, row height
 * and the top row are asked of the day view at each use, and the painter does the actual drawing.
 * The minute shift changes only what is drawn, so a hit on a shifted column still reports the
 * calendar's own time.
 */
#include "xtp/calendar/views/XTPCalendarDayViewTimeScale.h"

#include <math.h>

#include <algorithm>

#include "mfc/core/Rounding.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarHitTestInfo.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/common/XTPCalendarUtils.h"

IMPLEMENT_DYNAMIC(CXTPCalendarDayViewTimeScale, CCmdTarget)

namespace {

int WholeMinutes(const COleDateTimeSpan& sp) { return CXTPCalendarUtils::GetTotalMinutes(sp); }

}  // namespace

void XTP_LC_TIMEFORMAT::Refresh() {
  // While locked, the fields keep what was put into them, whatever the locale says.
  if (bLocked) return;
  // LOCALE_ITIME is 0 for a 12-hour clock. On a 24-hour clock the markers are emptied below, so
  // that none is left over from an earlier locale.
  b12HFormat = CXTPCalendarUtils::GetLocaleLong(LOCALE_ITIME) == 0;
  bLeadingZeroTime = CXTPCalendarUtils::GetLocaleLong(LOCALE_ITLZERO) != 0;
  strSeparator = CXTPCalendarUtils::GetLocaleString(LOCALE_STIME, 5);
  if (b12HFormat) {
    strAM = CXTPCalendarUtils::GetLocaleString(LOCALE_S1159, 20);
    strPM = CXTPCalendarUtils::GetLocaleString(LOCALE_S2359, 20);
  } else {
    strAM.Empty();
    strPM.Empty();
  }
}

// The width of 48 serves until CalcWidth has measured. bDrawNowLine is kept as the wish; whether
// the line is really drawn is decided anew by AdjustLayout.
CXTPCalendarDayViewTimeScale::CXTPCalendarDayViewTimeScale(CXTPCalendarDayView* pView,
                                                           BOOL bVisible, BOOL bDrawNowLine)
    : m_bDrawNowLineDyn(bDrawNowLine),
      m_pDayView(pView),
      m_nTimeshift_min(0),
      m_bVisible(bVisible),
      m_nWidth(48),
      m_bDrawNowLine(FALSE) {}

void CXTPCalendarDayViewTimeScale::AdjustLayout(CDC* pDC) {
  if (!m_pDayView || !pDC) return;
  m_Layout.m_rcHeader = m_Layout.m_rcTimeZone;
  // The hour rows start where the all-day area ends; the strip above them is left for the caption.
  m_Layout.m_rcHeader.top = m_pDayView->GetAllDayEventsRectangle().bottom;
  m_Layout.m_nXPosition = m_Layout.m_rcTimeZone.left;

  m_bDrawNowLine = m_bDrawNowLineDyn;
  if (m_bDrawNowLine) {
    CXTPCalendarControl* pControl = m_pDayView->GetCalendarControl();
    CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
    // Bit 0x2 shows the line on any days, bit 0x1 only while today is visible, and printing needs
    // bit 0x4 as well. A value of 1 shows nothing when today is out of view. Without options there
    // is no line.
    const int nFlags = pOptions ? pOptions->nDayView_CurrentTimeMarkVisible : 0;
    if (m_pDayView->IsTodayVisible())
      m_bDrawNowLine = (nFlags & 0x3) != 0;
    else
      m_bDrawNowLine = (nFlags & 0x2) != 0;
    if (pDC->IsPrinting()) m_bDrawNowLine = m_bDrawNowLine && (nFlags & 0x4) != 0;
  }
}

// Returns the whole label and also hands out its two parts, for painters that set the hour and the
// minutes apart. Either pointer may be null.
CString CXTPCalendarDayViewTimeScale::Format(COleDateTime dtTime, BOOL bTopCell, CString* pHour,
                                             CString* pMin) {
  // Reloaded for every label, so a changed locale shows at the next drawing.
  m_TimeFormat.Refresh();
  CString strHour = dtTime.Format(m_TimeFormat.b12HFormat ? L"%I" : L"%H");
  if (strHour.GetLength() == 2 && strHour[0] == L'0' && !m_TimeFormat.bLeadingZeroTime)
    strHour = strHour.Mid(1);
  const CString strMin = dtTime.Format(L"%M");

  // On a 12-hour clock a full hour shows its half of the day in place of the minutes, but only in
  // the top cell or at 12. With a colon as separator and no leading zeros, 13:00 is "1 pm" in the
  // top cell and "1:00" below it.
  if (m_TimeFormat.b12HFormat && (bTopCell || strHour == L"12") && dtTime.GetMinute() == 0) {
    CString strAmPm = dtTime.GetHour() >= 12 ? m_TimeFormat.strPM : m_TimeFormat.strAM;
    strAmPm.MakeLower();
    // A locale may have no marker text; the label then falls through to hour and minutes.
    if (!strAmPm.IsEmpty()) {
      if (pHour) *pHour = strHour;
      if (pMin) *pMin = strAmPm;
      return strHour + L" " + strAmPm;
    }
  }
  if (pHour) *pHour = strHour;
  CXTPCalendarControl* pControl = m_pDayView ? m_pDayView->GetCalendarControl() : nullptr;
  // With no control, or with paint theme 3, pMin is not written and the caller's string keeps its
  // content.
  if (pMin && pControl && pControl->GetPaintTheme() != 3) *pMin = strMin;
  return strHour + m_TimeFormat.strSeparator + strMin;
}

// Measures midnight and noon as top cells, which carry the morning and the afternoon marker on a
// 12-hour clock, and keeps the wider. A negative answer or a missing painter falls back on the
// present width.
int CXTPCalendarDayViewTimeScale::CalcWidth(CDC* pDC) {
  CString strHour, strMin;
  const COleDateTime dt0(0.0);
  Format(dt0, TRUE, &strHour, &strMin);

  const int nRow = m_pDayView ? m_pDayView->GetRowHeight() : 1;
  const COleDateTimeSpan spInterval =
      m_pDayView ? m_pDayView->GetScaleInterval() : COleDateTimeSpan(0, 0, 1, 0);
  // With intervals under an hour, the height measured for an hour is two rows; otherwise it is
  // one.
  const int nHourHeight = (WholeMinutes(spInterval) < 60 ? 2 : 1) * nRow;

  CXTPCalendarPainter* pPainter = m_pDayView ? m_pDayView->GetPaintManager() : nullptr;
  auto measure = [&]() {
    const int w = pPainter ? pPainter->CalcTimeScaleCellWidth(pDC, strHour, strMin, nHourHeight)
                           : -1;
    return w < 0 ? m_nWidth : w;
  };
  const int w1 = measure();
  Format(COleDateTime(0.5), TRUE, &strHour, &strMin);
  const int w2 = measure();
  m_nWidth = std::max(w1, w2);
  return m_nWidth;
}

// Maps the time of day linearly onto the rows in view. With a top of 100, a height of 480 and rows
// from 08:00 to 16:00, 10:00 lies at 220. The result is not limited, so a time outside the rows
// gives a y outside the header.
int CXTPCalendarDayViewTimeScale::GetCurrentTimeY() const {
  if (!m_pDayView) return 0;
  const CRect& rcL = m_Layout.m_rcHeader;
  const int nTop = m_pDayView->GetTopRow();
  const COleDateTime dtTop = m_pDayView->GetCellTime(nTop);
  const COleDateTime dtBottom = m_pDayView->GetCellTime(nTop + m_pDayView->GetVisibleRowCount());
  const double dSeconds = (dtBottom.m_dt - dtTop.m_dt) * 86400.0;
  // An empty or reversed range has no scale to divide by.
  if (dSeconds <= 0) return rcL.top;
  const double dPixelsPerSecond = rcL.Height() / dSeconds;
  const double dNow = CXTPCalendarUtils::GetTimeOfDay(CXTPCalendarUtils::GetCurrentTime());
  return rcL.top + static_cast<int>((dNow - dtTop.m_dt) * 86400.0 * dPixelsPerSecond);
}

void CXTPCalendarDayViewTimeScale::Draw(CDC* pDC) {
  if (!pDC || !m_pDayView) return;
  CXTPCalendarPainter* pPainter = m_pDayView->GetPaintManager();
  const int nRow = m_pDayView->GetRowHeight();
  if (!pPainter || nRow <= 0) return;
  pDC->SetBkMode(TRANSPARENT);

  const CRect rcL = m_Layout.m_rcHeader;
  const int nRows = m_pDayView->GetVisibleRowCount();
  const int nTop = m_pDayView->GetTopRow();
  COleDateTimeSpan spInterval = m_pDayView->GetScaleInterval();
  // Keeps the divisions by the interval below from meeting zero.
  if (WholeMinutes(spInterval) < 1) spInterval = COleDateTimeSpan(0, 0, 5, 0);
  const int nMinutesPerRow = std::max(1, WholeMinutes(spInterval));

  int yNow = 0;
  if (m_bDrawNowLine) {
    yNow = GetCurrentTimeY();
    // Called twice with the same y: here with TRUE before the cells are painted, and at the end
    // with FALSE, on top of them.
    pPainter->DrawTimeScaleCurrentTime(pDC, m_pDayView, rcL, yNow, TRUE);
  }

  const COleDateTimeSpan spZone = CXTPCalendarUtils::MinutesToSpan(m_nTimeshift_min);
  // The labels carry the zone shift, so the current hour does too.
  const COleDateTime dtNowHere(
      CXTPCalendarUtils::GetTimeOfDay(CXTPCalendarUtils::GetCurrentTime()).m_span + spZone.m_span);
  const int nNowHour = dtNowHere.GetHour();
  // Intervals of an hour or more label every row by itself; shorter ones are drawn as hour blocks
  // that span several rows.
  if (CXTPCalendarUtils::GetTotalSeconds(spInterval) / 3600 >= 1) {
    for (int i = 0; i < nRows; ++i) {
      const CRect rcCell(rcL.left, rcL.top + i * nRow, rcL.right, rcL.top + (i + 1) * nRow);
      const COleDateTime dt = m_pDayView->GetCellTime(nTop + i) + spZone;
      const CString strLabel = Format(dt, FALSE, nullptr, nullptr);
      pPainter->DrawTimeScaleRowCell(pDC, rcCell, strLabel, TRUE, dt.GetHour() == nNowHour);
    }
  } else {
    const int s = m_nTimeshift_min;
    // q rounds the shift up to whole hours and m0 is what is missing to get there. A shift of 330
    // minutes gives q 6 and m0 30, so the first full hour in that zone comes 30 minutes below the
    // top row.
    const int q = s / 60 + (s % 60 != 0 ? 1 : 0);
    const int m0 = 60 * q - s;
    // The distance is raised to a whole number of rows, so that blocks start on row lines. With
    // 30-minute rows of 20 pixels, 30 minutes make an offset of 20.
    const int nRounded = (m0 + nMinutesPerRow - 1) / nMinutesPerRow * nMinutesPerRow;
    // Whole pixels of exact minutes: a double of 19/15 loses a pixel at 45.
    const int nOffset = nRounded * nRow / nMinutesPerRow;
    const COleDateTimeSpan spShift = CXTPCalendarUtils::MinutesToSpan(m0);

    // 15-minute rows give 4. The small addition keeps a quotient just under a whole number from
    // losing a row.
    const int nRowsPerHour = std::max(
        1, static_cast<int>(zel::mfc::TruncDouble(COleDateTimeSpan(0, 1, 0, 0).m_span /
                                                      spInterval.m_span +
                                                  CXTPCalendarUtils::kHalfSecond)));
    const int nHourHeight = nRowsPerHour * nRow;
    int y = rcL.top + nOffset;
    // A part of an hour left at the bottom gets a block of its own.
    int nBlocks = rcL.Height() / nHourHeight + (rcL.Height() % nHourHeight ? 1 : 0);

    COleDateTime dt = m_pDayView->GetCellTime(nTop) + spZone + spShift;
    // If the top row is not on a full hour, the first block begins above the header. At 08:30 with
    // 30-minute rows of 20 pixels, y goes up by 20 and the block is labelled from 08:00, with one
    // more block to fill the bottom.
    if (dt.GetMinute() != 0) {
      y -= dt.GetMinute() * nRow / nMinutesPerRow;
      dt = COleDateTime(zel::mfc::TruncDouble(dt.m_dt + CXTPCalendarUtils::kHalfSecond) +
                        dt.GetHour() / 24.0);
      ++nBlocks;
    }
    // A first block below the top would leave a gap, so whole hours are put in front until it is
    // closed. The count of 100 bounds the loop.
    for (int n = 0; y > rcL.top && n < 100; ++n) {
      dt -= COleDateTimeSpan(0, 1, 0, 0);
      y -= nHourHeight;
      ++nBlocks;
    }
    nBlocks = std::max(1, nBlocks);
    BOOL bTop = TRUE;
    for (int i = 0; i < nBlocks; ++i) {
      const COleDateTime dtBlock = dt + COleDateTimeSpan(0, i, 0, 0);
      const CRect rcBlock(rcL.left, y, rcL.right, y + nHourHeight);
      CString strHour, strMin;
      Format(dtBlock, bTop, &strHour, &strMin);
      // Blocks that start above the header keep the flag, so the first one that starts within it
      // still gets the top-cell label.
      if (y >= rcL.top) bTop = FALSE;
      pPainter->DrawTimeScaleHourCell(pDC, rcBlock, strHour, strMin, nRowsPerHour, TRUE,
                                      dtBlock.GetHour() == nNowHour);
      y += nHourHeight;
    }
  }

  if (m_bDrawNowLine) pPainter->DrawTimeScaleCurrentTime(pDC, m_pDayView, rcL, yNow, FALSE);
  pPainter->DrawTimeScaleExpandSigns(pDC, m_pDayView, rcL);
  const CRect rcCaption(m_Layout.m_rcTimeZone.left, m_Layout.m_rcTimeZone.top,
                        m_Layout.m_rcTimeZone.right, rcL.top);
  pPainter->DrawTimeScaleCaption(pDC, m_pDayView, rcCaption, m_strCaption);
}

// Draws the column unmirrored into a bitmap and copies that to the mirrored device, which keeps
// the text readable. If the bitmap cannot be made, nothing is drawn.
void CXTPCalendarDayViewTimeScale::DrawRTL(CDC* pDC) {
  if (!pDC) return;
  const CRect rc = m_Layout.m_rcTimeZone;
  if (rc.IsRectEmpty()) return;
  CDC dcMem;
  CBitmap bmp;
  if (!dcMem.CreateCompatibleDC(pDC) || !bmp.CreateCompatibleBitmap(pDC, rc.Width(), rc.Height()))
    return;
  CBitmap* pOld = dcMem.SelectObject(&bmp);
  // Layout 0 turns mirroring off in the memory device, which may have taken it over from pDC.
  dcMem.SetLayout(0);
  // Draw writes window coordinates: the bitmap's origin is the scale's corner.
  ::SetViewportOrgEx(dcMem.GetSafeHdc(), -rc.left, -rc.top, nullptr);
  dcMem.FillSolidRect(&rc, ::GetSysColor(COLOR_WINDOW));
  Draw(&dcMem);
  ::SetViewportOrgEx(dcMem.GetSafeHdc(), 0, 0, nullptr);
  // The mirrored DC and the negative source width cancel out.
  pDC->StretchBlt(rc.left - 1, rc.top, rc.Width(), rc.Height(), &dcMem, rc.Width() - 1, 0,
                  -rc.Width(), rc.Height(), SRCCOPY);
  // The bitmap has to leave the device before both are destroyed, because a selected bitmap cannot
  // be deleted.
  dcMem.SelectObject(pOld);
}

// Fills in the time and adds its bit to the hit code; a miss changes nothing, so the caller can go
// on with the same structure.
BOOL CXTPCalendarDayViewTimeScale::HitTest(XTP_CALENDAR_HITTESTINFO* pHitTest) const {
  if (!pHitTest || !m_pDayView) return FALSE;
  const CRect& rcL = m_Layout.m_rcHeader;
  if (!rcL.PtInRect(pHitTest->ptHit)) return FALSE;
  const int nRows = m_pDayView->GetVisibleRowCount();
  if (nRows <= 0) return FALSE;
  const int nRow = (pHitTest->ptHit.y - rcL.top) / std::max(1, m_pDayView->GetRowHeight());
  // The header may reach below the last row, and a point there is no hit.
  if (nRow < 0 || nRow >= nRows) return FALSE;
  // With a top of 100 and rows of 20 pixels, y 165 is visible row 3; if the view is scrolled to
  // row 16, the time is that of row 19.
  pHitTest->dt = m_pDayView->GetCellTime(nRow + m_pDayView->GetTopRow());
  pHitTest->uHitCode |= xtpCalendarHitTestDayViewTimeScale;
  return TRUE;
}
