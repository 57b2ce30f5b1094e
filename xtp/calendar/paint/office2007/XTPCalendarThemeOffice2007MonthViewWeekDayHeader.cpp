#include <algorithm>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewHeaders.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPGdiObjectDC.h"

using CTOO7WeekDayHeader = CXTPCalendarThemeOffice2007::CTOMonthViewWeekDayHeader;

namespace {

constexpr int kMaxDayNameLength = 100;

CXTPCalendarMonthView* MonthViewOf(CCmdTarget* pObject) {
  auto* pView = dynamic_cast<CXTPCalendarMonthView*>(pObject);
  return pView && pView->GetGrid() ? pView : nullptr;
}

BOOL FitsColumn(int nTextWidth, int nColWidth) {
  return nTextWidth + nTextWidth / 4 + nColWidth / 5 < nColWidth;
}

}  // namespace

void CTOO7WeekDayHeader::RefreshMetrics(BOOL /*bRefreshChildren*/) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (!pTheme) return;
  SetStandardFrom(pTheme->GetHeaderPartX());
  m_clrBaseColor.SetStandardValue(
      pTheme->GetColorByName(L"MonthViewWeekDayHeaderBk", RGB(227, 239, 255)));
  // No picture: a plain fill of the base colour.
  for (CHeaderBackground* pBack : {&m_bkNormal, &m_bkSelected, &m_bkToday, &m_bkTodaySelected})
    pBack->nBitmapID.SetStandardValue(0);
  m_TextCenter.fcsetNormal.m_clrColor.SetStandardValue(
      pTheme->GetColorByName(L"MonthViewWeekDayHeaderText", RGB(101, 147, 201)));

  m_arLongDayNames.RemoveAll();
  m_arShortDayNames.RemoveAll();
  m_arLongDayNames.SetSize(8);
  m_arShortDayNames.SetSize(8);
  // The locale's names start on Monday; index 0 is Sunday.
  for (int d = 1; d <= 7; ++d) {
    const int i = d % 7;
    m_arLongDayNames[i] = CXTPCalendarUtils::GetLocaleString(
        static_cast<LCTYPE>(LOCALE_SDAYNAME1 + d - 1), kMaxDayNameLength);
    m_arShortDayNames[i] = CXTPCalendarUtils::GetLocaleString(
        static_cast<LCTYPE>(LOCALE_SABBREVDAYNAME1 + d - 1), kMaxDayNameLength);
  }
  m_arLongDayNames[kWeekendName] = m_arLongDayNames[6] + L"/" + m_arLongDayNames[0];
  m_arShortDayNames[kWeekendName] = m_arShortDayNames[6] + L"/" + m_arShortDayNames[0];
}

void CTOO7WeekDayHeader::AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc) {
  CXTPCalendarMonthView* pView = MonthViewOf(pObject);
  if (!pDC || !pView || !dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme())) return;
  CXTPCalendarMonthView::CMonthViewGrid* pGrid = pView->GetGrid();
  const int nCols = pGrid->GetColsCount();
  const int nColWidth = rc.Width() / std::max(1, nCols);
  pGrid->SetRowHeight(CalcHeight(pDC, nColWidth));

  if (nCols < 1 || m_arLongDayNames.GetSize() <= kWeekendName ||
      m_arShortDayNames.GetSize() <= kWeekendName)
    return;
  int nLongest = 0;
  for (int i = 1; i < 7; ++i)
    if (m_arLongDayNames[i].GetLength() > m_arLongDayNames[nLongest].GetLength()) nLongest = i;
  CXTPFontDC font(pDC, m_TextCenter.fcsetNormal.GetFont());
  const int w = pDC->GetTextExtent(m_arLongDayNames[nLongest]).cx;
  const int wWeekend = pDC->GetTextExtent(m_arLongDayNames[kWeekendName]).cx;
  m_bLongNamesFit = FitsColumn(w, nColWidth);
  m_bLongWeekendNameFits = FitsColumn(wWeekend, nColWidth);
}

void CTOO7WeekDayHeader::GetColumnNames(CXTPCalendarMonthView* pView, CString arNames[7],
                                        int arDayOfWeek[7]) const {
  for (int c = 0; c < 7; ++c) {
    arNames[c].Empty();
    arDayOfWeek[c] = 0;
  }
  CXTPCalendarMonthView::CMonthViewGrid* pGrid = pView ? pView->GetGrid() : nullptr;
  if (!pGrid || m_arLongDayNames.GetSize() <= kWeekendName ||
      m_arShortDayNames.GetSize() <= kWeekendName)
    return;
  const CStringArray& arDays = m_bLongNamesFit ? m_arLongDayNames : m_arShortDayNames;
  const CStringArray& arWeekend = m_bLongWeekendNameFits ? m_arLongDayNames : m_arShortDayNames;
  for (int d = 1; d <= 7; ++d) {
    const int c = pGrid->GetDayCol(d);
    if (c < 0 || c >= 7) continue;
    if (arNames[c].IsEmpty()) {
      arNames[c] = arDays[d - 1];
      arDayOfWeek[c] = d;
    } else {
      // The second day of a shared weekend column.
      arNames[c] = arWeekend[kWeekendName];
      arDayOfWeek[c] = 7;
    }
  }
}

void CTOO7WeekDayHeader::Draw(CCmdTarget* pObject, CDC* pDC) {
  CXTPCalendarMonthView* pView = MonthViewOf(pObject);
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (!pDC || !pView || !pTheme) return;
  CXTPCalendarMonthView::CMonthViewGrid* pGrid = pView->GetGrid();
  const int nTop = pView->GetViewRect().top;
  const int nBottom = nTop + pGrid->GetRowHeight();

  CXTPPropsStateContext context(this, kBeforeDraw);
  context.SendBeforeDrawThemeObject(LPARAM(-1));
  CString arNames[7];
  int arDayOfWeek[7];
  GetColumnNames(pView, arNames, arDayOfWeek);

  // The row's values as the row's handler left them, for every column.
  if (context.IsActive()) SaveState();
  CTOMonthView* pMonthPart = pTheme->GetMonthViewPartX();
  CTOMonthViewDay* pDayPart = pMonthPart ? pMonthPart->GetDayPartX() : nullptr;
  const COLORREF clrLine = pDayPart ? pDayPart->m_clrBorderColor.GetColor() : COLORREF(-1);
  const CUIntArray& arColsX = pGrid->GetColsCoordinates();
  const int nCols = std::min(pGrid->GetColsCount(), 7);
  for (int c = 0; c < nCols && c + 1 < arColsX.GetSize(); ++c) {
    const CRect rc(static_cast<int>(arColsX[c]), nTop, static_cast<int>(arColsX[c + 1]), nBottom);
    context.SendBeforeDrawThemeObject(LPARAM(arDayOfWeek[c]));
    CString strText = arNames[c];
    pView->UpdateWeekDayHeaderText(strText, arDayOfWeek[c]);
    Draw(pDC, rc, 0, L"", strText, L"", FALSE);
    if (c < nCols - 1 && clrLine != COLORREF(-1))
      pDC->FillSolidRect(CRect(rc.right - 1, rc.top, rc.right, rc.bottom), clrLine);
    if (context.IsActive()) RestoreState(FALSE);
  }
  if (context.IsActive()) RestoreState(TRUE);
}
