// The week view's layout: six cells in columns of three rows, the sixth and
// seventh day of the week sharing the last one.
#include <algorithm>

#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPGdiObjectDC.h"

namespace {

// The font is selected only for the life of fontDC, so the DC has its former font back on return.
int WeekTextHeight(CDC* pDC, CFont* pFont, LPCWSTR pcszText) {
  CXTPFontDC fontDC(pDC, pFont);
  return pDC->GetTextExtent(CString(pcszText)).cy;
}

}  // namespace

void CXTPCalendarWeekView::AdjustLayout(CDC* pDC, const CRect& rcView, BOOL bCallPostAdjustLayout) {
  CXTPCalendarPainter* pPainter = GetPaintManager();
  // Leaves before any member changes, so a failed call keeps the previous layout.
  if (!pPainter || !pPainter->HasWeekViewPart() || !pPainter->HasWeekViewEventPart() || !pDC)
    return;
  m_rcView = rcView;
  ResetTimeFormat();
  UpdateFirstDayOfWeek();

  CFont* pFont = pPainter->GetWeekViewFont();
  // The header, row and time text sizes are measured before the cells, because the days and event
  // boxes laid out below depend on them.
  m_nDayHeaderHeight = WeekTextHeight(pDC, pFont, L"A") + 7;
  m_nRowHeight = WeekTextHeight(pDC, pPainter->GetWeekViewEventFont(), L"(") + 6;
  {
    CXTPFontDC fontDC(pDC, pPainter->GetWeekViewEventFont());
    m_nMaxTimeTextWidth = pDC->GetTextExtent(GetMaxTimeText()).cx;
  }

  // The cells overlap the view's border by a pixel on the left and top.
  const int L = rcView.left - 1;
  const int T = rcView.top - 1;
  const int nColumns = std::max(m_nColumnsCount, 1);
  const int nRows = std::max(6 / nColumns, 1);
  // A view 1000 x 700 at the origin with two columns gives (1001 + 1) / 2 = 501 wide and (701 + 1)
  // / 3 = 234 high cells.
  m_nWeekColumnWidth = (rcView.right + 1 - L) / nColumns;
  m_nDayCellHeight = (rcView.bottom + 1 - T) / nRows;
  ChooseHeaderFormatOnce(pDC, m_nWeekColumnWidth, pFont);

  // The boxes measure their texts in the day view's event font: selected
  // once here, not once per box.
  CXTPCalendarViewPart* pTextPart = pPainter->GetDayViewEventPart();
  CXTPFontDC textFontDC(pDC, pTextPart ? pTextPart->GetTextFont() : nullptr);
  // Weekdays run from 1 for Sunday to 7. A week starting on Monday (2) gives (2 + 4) % 7 + 1 = 7,
  // Saturday; one starting on Sunday gives 6, Friday.
  const int nSixthDay = (m_nFirstDayOfWeek + 4) % 7 + 1;
  int k = 0;
  for (int c = 0; c < nColumns; ++c) {
    for (int r = 0; r < nRows; ++r) {
      CRect rcCell(L + c * m_nWeekColumnWidth, T + r * m_nDayCellHeight,
                   L + (c + 1) * m_nWeekColumnWidth, T + (r + 1) * m_nDayCellHeight);
      CXTPCalendarWeekViewDay* pDay = GetViewDay(k);
      if (!pDay) {
        ++k;
        continue;
      }
      if (GetViewDayDate(k).GetDayOfWeek() == nSixthDay) {
        // The sixth day takes the upper half and the next day the rest, so an odd height loses no
        // pixel. Both days are used up, hence the step of two.
        const int m = rcCell.top + rcCell.Height() / 2;
        pDay->AdjustLayout(pDC, CRect(rcCell.left, rcCell.top, rcCell.right, m));
        if (CXTPCalendarWeekViewDay* pNext = GetViewDay(k + 1))
          pNext->AdjustLayout(pDC, CRect(rcCell.left, m, rcCell.right, rcCell.bottom));
        k += 2;
      } else {
        pDay->AdjustLayout(pDC, rcCell);
        ++k;
      }
    }
  }
  // Runs once all cells are placed.
  if (bCallPostAdjustLayout) OnPostAdjustLayout();
}

void CXTPCalendarWeekView::AdjustLayout2(CDC* pDC, const CRect& rcView,
                                         BOOL bCallPostAdjustLayout) {
  CXTPCalendarPainter* pTheme = GetWeekTheme();
  if (!pTheme) {
    AdjustLayout(pDC, rcView, bCallPostAdjustLayout);
    return;
  }
  m_rcView = rcView;
  ResetTimeFormat();
  UpdateFirstDayOfWeek();
  // The theme does the measuring and the placing of the days, and it is told whether the closing
  // pass is wanted.
  pTheme->AdjustWeekViewLayout(this, pDC, rcView, bCallPostAdjustLayout);
}
