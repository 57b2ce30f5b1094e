// The month view's layout, drawing and week scrolling.
#include <algorithm>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPGdiObjectDC.h"

void CXTPCalendarMonthView::AdjustLayout(CDC* pDC, const CRect& rcView,
                                         BOOL bCallPostAdjustLayout) {
  if (!m_pGrid || !pDC) return;
  m_rcView = rcView;
  ResetTimeFormat();
  AdjustDayHeaderFormats(pDC);
  AdjustEventTimeMode(pDC);
  {
    // Every box measures its text with the day-view event part: its font
    // held for the whole grid spares two selections per box.
    CXTPCalendarPainter* pPainter = GetPaintManager();
    CXTPCalendarViewPart* pPart = pPainter ? pPainter->GetDayViewEventPart() : nullptr;
    CXTPFontDC fontDC(pDC, pPart ? pPart->GetTextFont() : nullptr);
    m_pGrid->AdjustLayout(pDC);
  }
  if (bCallPostAdjustLayout) OnPostAdjustLayout();
}

void CXTPCalendarMonthView::AdjustEventTimeMode(CDC* pDC) {
  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPCalendarPainter* pPainter = GetPaintManager();
  if (!m_pGrid || !pControl || !pPainter || !pDC || !pPainter->HasMonthViewEventPart()) return;
  CXTPCalendarOptions* pOptions = pControl->GetCalendarOptions();
  const BOOL bShowEnd = pOptions && pOptions->bMonthView_ShowEndDate;
  const BOOL bClocks = pOptions && pOptions->bMonthView_ShowTimeAsClocks;
  CXTPFontDC fontDC(pDC, pPainter->GetMonthViewEventFont());
  const int s = pDC->GetTextExtent(CString(L" ")).cx;
  const int nColWidth = m_rcView.Width() / std::max(1, m_pGrid->GetColsCount());
  const int nHalf = (nColWidth - 2 * s) / 2;
  int nMode = bShowEnd ? 3 : 2;
  m_nMaxTimeTextWidth = pDC->GetTextExtent(GetMaxTimeText()).cx;
  int nWidth = pPainter->GetGlyphSize().cx + s;
  if (!bClocks) nWidth = std::min(s + m_nMaxTimeTextWidth, std::max(nColWidth - 5, 0));
  if (bShowEnd) nWidth *= 2;
  if (nWidth > nHalf) {
    if (nMode == 3) {
      nMode = 2;
      nWidth /= 2;
    }
    if (nWidth > nHalf) {
      nMode = 1;
      nWidth = 0;
    }
  }
  const int nAdditional = pOptions ? pOptions->nAdditionalOptions : 0;
  if (nAdditional & xtpCalendarOptMonthViewShowStartTime) nMode = 2;
  if ((nAdditional & xtpCalendarOptMonthViewShowEndTime) && bShowEnd) nMode = 3;
  m_nEventTimeMode = nMode;
  m_nEventTimeWidth = nWidth;
}

void CXTPCalendarMonthView::ShowDay(const COleDateTime& dt, BOOL bSelect) {
  if (!m_pGrid) return;
  CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateAll);
  // The week start of a first day changed while another view was shown:
  // aligned to the old one and only moved on by the change in Populate,
  // the grid would start up to six days after the date.
  m_pGrid->UpdateFirstDayOfWeek();
  m_pGrid->SetBeginDate(dt);
  Populate();
  UnselectAllEvents();
  if (bSelect) SelectDay(CXTPCalendarUtils::ResetTime(dt), 0);
}

void CXTPCalendarMonthView::ScrollV(int /*nPos*/, int nTargetPos) {
  if (!m_pGrid || !IsScrollVEnabled()) return;
  if (IsEditingSubject()) EndEditSubject(1, FALSE);
  const COleDateTime dtOld = m_pGrid->GetBeginDate();
  m_pGrid->SetScrollPos(nTargetPos);
  if (GetSelection()) {
    const COleDateTimeSpan spMove = m_pGrid->GetBeginDate() - dtOld;
    m_dtSelectionBegin += spMove;
    m_dtSelectionEnd += spMove;
    if (m_pControl && m_pControl->GetPaintThemeVersion() == 4) m_dtActiveMonth = m_dtSelectionBegin;
    CSelectionChangedContext sel(this, 1);
  }
  UnselectAllEvents();
  Populate();
}

BOOL CXTPCalendarMonthView::GetScrollBarInfoV(SCROLLINFO* pSI) {
  if (!pSI || !m_pGrid || !IsScrollVEnabled()) return FALSE;
  pSI->nPos = m_pGrid->GetScrollPos();
  pSI->nMax = 105;
  pSI->nPage = static_cast<UINT>(m_pGrid->GetWeeksCount());
  return TRUE;
}

void CXTPCalendarMonthView::Draw(CDC* pDC) {
  if (!pDC) return;
  pDC->SetBkMode(TRANSPARENT);
  pDC->FillSolidRect(m_rcView, ::GetSysColor(COLOR_BTNFACE));
  if (m_pGrid) m_pGrid->Draw(pDC);
  for (int i = 0; i < GetViewDayCount(); ++i)
    if (CXTPCalendarViewDay* pDay = GetViewDay_(i)) pDay->Draw(pDC);
}
