// The classic month view parts: plain fills, lines and texts.
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewEvent.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"

void CXTPCalendarPaintManager::CMonthViewHeaderPart::RefreshMetrics() {
  if (!m_pPaintManager) return;
  m_clrBackground.SetStandardValue(m_pPaintManager->m_clr3DFace.GetColor());
  m_clrTextColor.SetStandardValue(m_pPaintManager->m_clrButtonFaceText.GetColor());
  m_clrLine.SetStandardValue(m_pPaintManager->m_clrWindow.GetColor());
}

void CXTPCalendarPaintManager::CMonthViewHeaderPart::DrawHeader(CDC* pDC,
                                                                CXTPCalendarMonthView* pView,
                                                                CRect rc, int /*nColumn*/,
                                                                CString strText) {
  if (!pDC || !pView || !pView->GetGrid() || !m_pPaintManager) return;
  pDC->FillSolidRect(&rc, GetBackgroundColor());
  // The strip's separators: a light left edge and a shadowed bottom.
  pDC->FillSolidRect(rc.left, rc.top, 1, rc.Height(), m_clrLine.GetColor());
  pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1,
                     m_pPaintManager->m_clr3DShadow.GetColor());
  pDC->SetBkMode(TRANSPARENT);
  CRect rcText(rc);
  rcText.DeflateRect(2, 0);
  DrawTextFitCenter(pDC, strText, &rcText);
}

void CXTPCalendarPaintManager::CMonthViewGridPart::RefreshMetrics() {
  if (!m_pPaintManager) return;
  m_clrLine.SetStandardValue(m_pPaintManager->m_clr3DShadow.GetColor());
}

void CXTPCalendarPaintManager::CMonthViewGridPart::DrawGrid(CDC* pDC,
                                                            CXTPCalendarMonthView* pView) {
  CXTPCalendarMonthView::CMonthViewGrid* pGrid = pView ? pView->GetGrid() : nullptr;
  if (!pDC || !pGrid || !pView->GetCalendarControl()) return;
  const CUIntArray& arCols = pGrid->GetColsCoordinates();
  const CUIntArray& arRows = pGrid->GetRowsCoordinates();
  if (arCols.GetSize() < 2 || arRows.GetSize() < 2) return;
  const COLORREF clr = m_clrLine.GetColor();
  const int nLeft = static_cast<int>(arCols[0]);
  const int nRight = static_cast<int>(arCols[arCols.GetSize() - 1]);
  const int nTop = static_cast<int>(arRows[0]);
  const int nBottom = static_cast<int>(arRows[arRows.GetSize() - 1]);
  for (INT_PTR r = 0; r < arRows.GetSize(); ++r)
    pDC->FillSolidRect(nLeft, static_cast<int>(arRows[r]), nRight - nLeft, 1, clr);
  for (INT_PTR c = 0; c < arCols.GetSize(); ++c)
    pDC->FillSolidRect(static_cast<int>(arCols[c]), nTop, 1, nBottom - nTop, clr);
  // A compressed weekend splits its column between Saturday and Sunday.
  for (int w = 0; w < pGrid->GetWeeksCount(); ++w) {
    for (int i = 0; i < 7; ++i) {
      if (pGrid->GetDayDate(w, i).GetDayOfWeek() != 1) continue;
      const CRect rcSunday = pGrid->GetDayRect(w, i, TRUE);
      if (rcSunday.top != static_cast<int>(arRows[w]))
        pDC->FillSolidRect(rcSunday.left, rcSunday.top, rcSunday.Width(), 1, clr);
    }
  }
}

void CXTPCalendarPaintManager::CMonthViewEventPart::RefreshMetrics() {
  if (!m_pPaintManager) return;
  m_clrBackground.SetStandardValue(m_pPaintManager->m_clrWindow.GetColor());
  m_clrTextColor.SetStandardValue(m_pPaintManager->m_clrWindowText.GetColor());
  m_clrHeaderBackground.SetStandardValue(m_pPaintManager->m_clr3DFace.GetColor());
  m_clrTodayBackground.SetStandardValue(RGB(255, 239, 156));
}

void CXTPCalendarPaintManager::CMonthViewEventPart::DrawDateCaption(CDC* pDC, CRect rc, BOOL bToday,
                                                                    BOOL bSelected, BOOL bBold,
                                                                    CString strDate) {
  if (!pDC || !m_pPaintManager) return;
  COLORREF clrBack = bToday ? m_clrTodayBackground.GetColor() : m_clrHeaderBackground.GetColor();
  COLORREF clrText = GetTextColor();
  if (bSelected) {
    clrBack = ::GetSysColor(COLOR_HIGHLIGHT);
    clrText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
  }
  pDC->FillSolidRect(&rc, clrBack);
  pDC->SetBkMode(TRANSPARENT);
  const COLORREF clrOld = pDC->SetTextColor(clrText);
  CFont fntBold;
  CFont* pFont = GetTextFont();
  if (bBold && pFont && pFont->GetSafeHandle()) {
    LOGFONT lf = {};
    pFont->GetLogFont(&lf);
    lf.lfWeight = FW_BOLD;
    fntBold.CreateFontIndirect(&lf);
  }
  CFont* pOld = pDC->SelectObject(fntBold.GetSafeHandle() ? &fntBold : pFont);
  CRect rcText(rc);
  rcText.DeflateRect(2, 0);
  pDC->DrawText(strDate, &rcText, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
  if (pOld) pDC->SelectObject(pOld);
  pDC->SetTextColor(clrOld);
}

void CXTPCalendarPaintManager::CMonthViewEventPart::DrawEvent(
    CDC* pDC, CXTPCalendarMonthViewEvent* pViewEvent) {
  if (!pDC || !pViewEvent || !m_pPaintManager || !pViewEvent->GetEvent()) return;
  CXTPCalendarMonthView* pView = pViewEvent->GetMonthView();
  const UINT uFlags = pViewEvent->GetMultiDayFlags();
  const BOOL bSelected = pViewEvent->IsSelected();
  CRect rcEvent = pViewEvent->GetEventRect();
  if (rcEvent.IsRectEmpty()) return;
  const COLORREF clrText = bSelected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : GetTextColor();
  if (uFlags & 0x1) {
    // A single-day line: the times, then the text, on the cell's colour.
    if (bSelected) pDC->FillSolidRect(&rcEvent, ::GetSysColor(COLOR_HIGHLIGHT));
  } else {
    pDC->FillSolidRect(&rcEvent, bSelected ? ::GetSysColor(COLOR_HIGHLIGHT) : GetBackgroundColor());
    const COLORREF clrFrame = m_pPaintManager->m_clrWindowText.GetColor();
    pDC->FillSolidRect(rcEvent.left, rcEvent.top, rcEvent.Width(), 1, clrFrame);
    pDC->FillSolidRect(rcEvent.left, rcEvent.bottom - 1, rcEvent.Width(), 1, clrFrame);
    if (uFlags & 0x2) pDC->FillSolidRect(rcEvent.left, rcEvent.top, 1, rcEvent.Height(), clrFrame);
    if (uFlags & 0x8)
      pDC->FillSolidRect(rcEvent.right - 1, rcEvent.top, 1, rcEvent.Height(), clrFrame);
  }
  pDC->SetBkMode(TRANSPARENT);
  const COLORREF clrOld = pDC->SetTextColor(clrText);
  CFont* pOld = pDC->SelectObject(GetTextFont());
  const int nMode = pView ? pView->GetEventTimeMode() : 1;
  if ((uFlags & 0x1) && (nMode == 2 || nMode == 3)) {
    CRect rcStart = pViewEvent->GetFirstClockRect();
    pDC->DrawText(pViewEvent->GetItemTextStartTime(), &rcStart,
                  DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    if (nMode == 3) {
      CRect rcEnd = pViewEvent->GetLastClockRect();
      pDC->DrawText(pViewEvent->GetItemTextEndTime(), &rcEnd,
                    DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    }
  }
  CRect rcText = pViewEvent->GetTextRect();
  if (!(uFlags & 0x1)) rcText.DeflateRect(3, 0);
  pDC->DrawText(pViewEvent->GetText(), &rcText,
                DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (pOld) pDC->SelectObject(pOld);
  pDC->SetTextColor(clrOld);
}
