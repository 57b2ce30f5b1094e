// The single-day view's time bars: a corner cell over the entity column,
// then one cell per hour from the first visible one to the range's end
// (the last one grey), the selected appointment's stretch highlighted and
// the current-time marker.
#include "controls/schedule/views/ZELScheduleDayHorz.h"

void CZELScheduleDayHorz::DrawTimeBar(CDC* pDC, BOOL bBottom, CRect rcClient) {
  if (!pDC) return;
  const CRect rcBar = BeginTimeBar(pDC, bBottom, rcClient);
  const int nAxisLeft = rcBar.left + m_nEntityColumnWidth;
  if (m_nInterval > 0) {
    const int nHourWidth = (60 / m_nInterval) * m_nIntervalSize;
    const int nFirstHour = m_nFirstVisibleMinute / 60;
    const int nFirstLeft =
        nAxisLeft - ((m_nFirstVisibleMinute % 60) / m_nInterval) * m_nIntervalSize;
    const int nLastHour = m_nEndMinute / 60;
    auto cells = [&](int nThrough, BOOL bHighlighted) {
      int x = nFirstLeft;
      for (int nHour = nFirstHour; nHour <= nThrough; ++nHour, x += nHourWidth) {
        const BOOL bFirst = nAxisLeft <= x && x < nAxisLeft + nHourWidth;
        const BOOL bLast = !bHighlighted && nHour == nLastHour;
        DrawHourCell(pDC, nHour, bFirst, bHighlighted, bLast, !bBottom,
                     CRect(x, rcBar.top, x + nHourWidth, rcBar.bottom));
      }
    };
    cells(nLastHour, FALSE);
    if (SelectionOnBar(m_date)) {
      const int nSaved = pDC->SaveDC();
      CRect rcSel;
      GetApptRect(&rcSel, m_pSelAppt, nullptr, FALSE);
      pDC->IntersectClipRect(rcSel.left, rcBar.top, rcSel.right, rcBar.bottom);
      cells(23, TRUE);
      pDC->RestoreDC(nSaved);
    }
  }
  EndTimeBar(pDC, rcBar);
}

void CZELScheduleDayHorz::DrawHourCell(CDC* pDC, int nHour, BOOL bFirst, BOOL bHighlighted,
                                       BOOL bLast, BOOL bTopBar, CRect rcCell) {
  if (!pDC) return;
  const int nSaved = pDC->SaveDC();
  const COLORREF clrBack = ::GetSysColor(bHighlighted ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
  COLORREF clrText = ::GetSysColor(bHighlighted ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
  if (bLast) clrText = ::GetSysColor(COLOR_BTNSHADOW);
  if (bHighlighted) pDC->FillSolidRect(&rcCell, clrBack);
  // The labels are drawn opaque in the cell's own colour.
  pDC->SetBkColor(clrBack);
  if (!bLast) {
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(rcCell.right - 1, rcCell.top);
    pDC->LineTo(rcCell.right - 1, rcCell.bottom);
    pDC->SelectObject(pOldPen);
  }
  CString strNumber, strSuffix;
  HourLabel(nHour, bFirst, &strNumber, &strSuffix);

  pDC->SelectObject(&m_fontTimeBarMinute);
  CRect rcSuffix(rcCell.left, rcCell.top, rcCell.left, rcCell.top);
  pDC->DrawText(L"pm", &rcSuffix, DT_CALCRECT | DT_SINGLELINE);
  FitTimeScaleFont(pDC, rcCell, rcSuffix.Width(), rcCell.Width());

  pDC->SelectObject(m_fontTimeScale.m_hObject ? &m_fontTimeScale : &m_fontTimeBarHour);
  CRect rcNumber(rcCell.left, rcCell.top, rcCell.left, rcCell.top);
  pDC->DrawText(strNumber, &rcNumber, DT_CALCRECT | DT_SINGLELINE);
  // Top bar: the number stands on the edge next to the rows.
  const int nDown = bTopBar ? rcCell.Height() - rcNumber.Height() : 0;
  rcNumber.OffsetRect(0, nDown);
  pDC->SetTextColor(clrText);
  pDC->DrawText(strNumber, &rcNumber, DT_SINGLELINE);

  rcSuffix.OffsetRect(rcNumber.Width(), nDown);
  pDC->SelectObject(&m_fontTimeBarMinute);
  pDC->DrawText(strSuffix, &rcSuffix, DT_SINGLELINE);
  pDC->RestoreDC(nSaved);
}
