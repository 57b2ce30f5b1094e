// The multi-day view's time bars: per day a dated header in the bar's
// outer half (faded and right aligned when its day is cut at the axis) and
// a strip of hour cells next to the rows, labelled every Nth hour; the
// selected appointment's stretch highlighted on its days; the current time.
#include <algorithm>

#include "controls/schedule/views/ZELScheduleMultiHorz.h"

namespace {

// The text colour faded toward the face colour by the hidden fraction.
COLORREF Faded(COLORREF face, COLORREF text, double f) {
  // Mixes each channel on its own: f = 1 gives the text colour, f = 0 the face colour, and face
  // 240 with text 0 at f = 0.25 gives 180.
  auto ch = [f](int a, int b) { return static_cast<int>(a * (1.0 - f) + b * f); };
  return RGB(ch(GetRValue(face), GetRValue(text)), ch(GetGValue(face), GetGValue(text)),
             ch(GetBValue(face), GetBValue(text)));
}

}  // namespace

// Steps one header and one strip rectangle to the right by a day's width for each day of the
// range, and paints a day only where its header meets the DC's clipping.
void CZELScheduleMultiHorz::DrawTimeBar(CDC* pDC, BOOL bBottom, CRect rcClient) {
  if (!pDC) return;
  const CRect rcBar = BeginTimeBar(pDC, bBottom, rcClient);
  const COLORREF clrFace = ::GetSysColor(COLOR_BTNFACE);
  CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
  CPen* pOldPen = pDC->SelectObject(&pen);

  const int nAxisLeft = rcBar.left + m_nEntityColumnWidth;
  // The interval is a divisor below; without a positive one no days are drawn, but BeginTimeBar
  // and EndTimeBar still run as a pair.
  if (m_nInterval > 0) {
    // For 8:00 to 18:00 in 30-minute slots of 20 pixels, a day is 20 * (600 / 30) = 400 pixels
    // wide and holds 10 hours of 40 pixels each.
    const int nDayWidth = m_nIntervalSize * ((m_nEndMinute - m_nStartMinute) / m_nInterval);
    const int nHours = (m_nEndMinute - m_nStartMinute) / 60;
    const int nHourWidth = (60 / m_nInterval) * m_nIntervalSize;
    const int nScroll = GetSafeHwnd() ? GetScrollPos(SB_HORZ) : 0;
    // An odd pixel goes to the header: a bar 31 pixels high has a strip of 15 and a header of 16.
    const int half = rcBar.Height() / 2;
    CRect rcHeader, rcStrip;
    if (bBottom) {
      rcStrip.SetRect(0, rcBar.top, 0, rcBar.top + half);
      rcHeader.SetRect(0, rcBar.top + half, 0, rcBar.bottom);
    } else {
      rcHeader.SetRect(0, rcBar.top, 0, rcBar.bottom - half);
      rcStrip.SetRect(0, rcBar.bottom - half, 0, rcBar.bottom);
    }
    // The left edge of the range's first day, often left of the axis: an axis at 120, position 25
    // and 20-pixel slots give 120 - 500 = -380, and the second 400-pixel day then begins at 20.
    const int x0 = nAxisLeft - nScroll * m_nIntervalSize;
    rcHeader.left = rcStrip.left = x0;
    rcHeader.right = rcStrip.right = x0 + nDayWidth;

    pDC->SelectObject(&m_fontDateHeader);
    pDC->SetBkMode(TRANSPARENT);
    const CZELDataDate first = m_dtRangeStart.GetDate();
    auto cells = [&](const CRect& strip, BOOL bHighlighted) {
      for (int i = 0; i < nHours; ++i) {
        const CRect cell(strip.left + i * nHourWidth, strip.top, strip.left + (i + 1) * nHourWidth,
                         strip.bottom);
        // Besides each day's first hour, this marks the first cell that begins at or right of the
        // axis edge, so the flag moves to another hour as the view scrolls.
        const BOOL bFirst =
            i == 0 || (nAxisLeft <= cell.left && cell.left < nAxisLeft + nHourWidth);
        DrawHourCell(pDC, m_nStartMinute / 60 + i, bFirst, bHighlighted, FALSE, !bBottom, i, cell);
      }
    };
    for (int k = 0; k < 2 * m_nDaysAround + 1; ++k) {
      const CZELDataDate date = first + CZELDataDateSpan(k);
      if (pDC->RectVisible(&rcHeader)) {
        // Holds the header's line and text at the axis edge once the day's own left edge has
        // scrolled behind the entity column.
        const int nLeft = std::max<int>(rcHeader.left, nAxisLeft);
        if (bBottom) {
          pDC->MoveTo(nLeft, rcHeader.top);
          pDC->LineTo(rcHeader.right - 1, rcHeader.top);
          pDC->LineTo(rcHeader.right - 1, rcHeader.bottom + 1);
        } else {
          pDC->MoveTo(nLeft, rcHeader.bottom);
          pDC->LineTo(rcHeader.right - 1, rcHeader.bottom);
          pDC->LineTo(rcHeader.right - 1, rcHeader.top - 1);
        }
        CRect rcText(nLeft + 3, rcHeader.top, rcHeader.right - 3, rcHeader.bottom);
        const CString strText = date.Format(m_strDateHeaderFormat);
        // DT_CALCRECT overwrites the rectangle it is given, so the measuring is done on a copy and
        // rcText keeps the room there really is.
        CRect rcMeasure(rcText);
        pDC->DrawText(strText, &rcMeasure, DT_CALCRECT | DT_SINGLELINE);
        if (rcMeasure.Width() <= rcText.Width()) {
          pDC->DrawText(strText, &rcText, DT_SINGLELINE | DT_VCENTER);
        } else {
          // A day cut at the axis keeps its label there, fading as the day
          // scrolls away.
          const double f = rcMeasure.Width() > 0 ? std::max(0, rcText.Width()) /
                                                       static_cast<double>(rcMeasure.Width())
                                                 : 0.0;
          // With 20 pixels left for an 80-pixel label, f is 0.25 and the label keeps a quarter of
          // its own colour. The room can turn negative when the day is almost gone, and the max
          // above then holds f at 0.
          const COLORREF clrOld = pDC->GetTextColor();
          pDC->SetTextColor(Faded(clrFace, clrOld, f));
          pDC->DrawText(strText, &rcText, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
          pDC->SetTextColor(clrOld);
        }
        cells(rcStrip, FALSE);
        if (SelectionOnBar(date)) {
          // The plain cells are already there; the selected stretch is painted over them, clipped
          // to the appointment's left and right, so a label at its edge can change colour partway.
          // RestoreDC lifts that clip before the next day is drawn.
          const int nSaved = pDC->SaveDC();
          CRect rcSel;
          GetApptRect(&rcSel, m_pSelAppt, nullptr, FALSE);
          pDC->IntersectClipRect(rcSel.left, rcBar.top, rcSel.right, rcBar.bottom);
          // Wider than the day by one hour; the clip set above trims the fill to the appointment.
          pDC->FillSolidRect(CRect(rcStrip.left, rcStrip.top, rcStrip.left + nHourWidth + nDayWidth,
                                   rcStrip.bottom),
                             ::GetSysColor(COLOR_HIGHLIGHT));
          cells(rcStrip, TRUE);
          pDC->RestoreDC(nSaved);
        }
      }
      rcHeader.OffsetRect(nDayWidth, 0);
      rcStrip.OffsetRect(nDayWidth, 0);
    }
  }
  // The local pen must leave the DC before it is destroyed at the end of the method.
  pDC->SelectObject(pOldPen);
  EndTimeBar(pDC, rcBar);
}

void CZELScheduleMultiHorz::DrawHourCell(CDC* pDC, int nHour, BOOL bFirst, BOOL bHighlighted,
                                         BOOL bLast, BOOL bTopBar, int nIndex, CRect rcCell) {
  if (!pDC || !pDC->RectVisible(&rcCell)) return;
  CPen* pOldPen = pDC->GetCurrentPen();
  CFont* pOldFont = pDC->GetCurrentFont();
  const COLORREF clrOldText = pDC->GetTextColor();
  COLORREF clrText = ::GetSysColor(bHighlighted ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
  if (bLast) clrText = ::GetSysColor(COLOR_BTNSHADOW);
  // Used as a divisor below, so it must not be zero.
  const int N = GetIntervalGroup();
  CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
  pDC->SelectObject(&pen);
  if (!bLast) {
    const int x = rcCell.right - 1;
    // With N = 3 the labels stand in cells 0, 3 and 6 and the full separators close cells 2, 5 and
    // 8, so each label has its group of three cells to itself.
    if ((nIndex + 1) % N == 0) {
      pDC->MoveTo(x, rcCell.top);
      pDC->LineTo(x, rcCell.bottom);
    } else if (bTopBar) {
      pDC->MoveTo(x, rcCell.bottom);
      pDC->LineTo(x, rcCell.bottom - 3);
    } else {
      pDC->MoveTo(x, rcCell.top);
      pDC->LineTo(x, rcCell.top + 3);
    }
  }
  if (nIndex % N == 0) {
    CString strNumber, strSuffix;
    HourLabel(nHour, bFirst, &strNumber, &strSuffix);
    pDC->SelectObject(&m_fontTimeBarMinute);
    CRect rcSuffix(rcCell.left, rcCell.top, rcCell.left, rcCell.top);
    // Measured with a fixed text and not with strSuffix, so the width passed to FitTimeScaleFont
    // does not depend on this cell's own suffix.
    pDC->DrawText(L"pm", &rcSuffix, DT_CALCRECT | DT_SINGLELINE);
    // The label may spread over its whole group, as the other N - 1 cells carry none.
    FitTimeScaleFont(pDC, rcCell, rcSuffix.Width(), N * rcCell.Width());
    // While no time scale font has been created, the ordinary hour font is used.
    pDC->SelectObject(m_fontTimeScale.m_hObject ? &m_fontTimeScale : &m_fontTimeBarHour);
    CRect rcNumber(rcCell.left, rcCell.top, rcCell.left, rcCell.top);
    pDC->DrawText(strNumber, &rcNumber, DT_CALCRECT | DT_SINGLELINE);
    // In the top bar the number sits at the bottom of the cell, close to the rows; in the bottom
    // bar it stays at the top.
    const int nDown = bTopBar ? rcCell.Height() - rcNumber.Height() : 0;
    rcNumber.OffsetRect(0, nDown);
    pDC->SetTextColor(clrText);
    pDC->DrawText(strNumber, &rcNumber, DT_SINGLELINE | DT_NOCLIP);
    // Places the suffix directly after the number and one pixel lower.
    rcSuffix.OffsetRect(rcNumber.Width(), nDown + 1);
    pDC->SelectObject(&m_fontTimeBarMinute);
    pDC->DrawText(strSuffix, &rcSuffix, DT_SINGLELINE | DT_NOCLIP);
  }
  pDC->SelectObject(pOldPen);
  if (pOldFont) pDC->SelectObject(pOldFont);
  pDC->SetTextColor(clrOldText);
}
