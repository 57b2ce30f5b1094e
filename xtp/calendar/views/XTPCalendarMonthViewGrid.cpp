#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"

#include <algorithm>

#include "mfc/core/Exceptions.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPGdiObjectDC.h"

namespace {

// Half a second in days: the date part and equality of calendar dates.
constexpr double kHalfSecond = 0.5 / 86400.0;

int DayOfWeekOf(const COleDateTime& dt) {
  const int nDay = dt.GetDayOfWeek();
  return nDay >= 1 && nDay <= 7 ? nDay : -1;
}

COleDateTime AddDays(const COleDateTime& dt, int nDays) {
  COleDateTime r = dt + COleDateTimeSpan(static_cast<double>(nDays));
  r.SetStatus(COleDateTime::valid);
  return r;
}

}  // namespace

CXTPCalendarMonthView::CMonthViewGrid::CMonthViewGrid(CXTPCalendarMonthView* pView)
    : m_nWeeksCount(0), m_nRowHeight(0), m_nFirstDayOfWeek(0), m_pView(pView) {
  m_dtBeginDate.SetStatus(COleDateTime::null);
  SetWeeksCount(5);
  m_nRowHeight = 18;
  m_nFirstDayOfWeek = 2;
}

CXTPCalendarMonthView::CMonthViewGrid::~CMonthViewGrid() {
  m_arWeekDayHeaderText.RemoveAll();
  m_arColsLeftX.RemoveAll();
  m_arRowsTopY.RemoveAll();
}

BOOL CXTPCalendarMonthView::CMonthViewGrid::IsCompressWeekendDays() const {
  CXTPCalendarControl* pControl = m_pView ? m_pView->GetCalendarControl() : nullptr;
  return pControl && pControl->MonthView_IsCompressWeekendDays();
}

COleDateTime CXTPCalendarMonthView::CMonthViewGrid::AlignToWeekStart(COleDateTime dt) const {
  COleDateTime dtDay = CXTPCalendarUtils::ResetTime(dt);
  const int nDayOfWeek = DayOfWeekOf(dtDay);
  const int k = ((nDayOfWeek - m_nFirstDayOfWeek + 7) % 7 + 7) % 7;
  return AddDays(dtDay, -k);
}

void CXTPCalendarMonthView::CMonthViewGrid::SetBeginDate(COleDateTime dt) {
  const COleDateTime dtAligned = AlignToWeekStart(dt);
  const BOOL bSame = dt.GetStatus() == m_dtBeginDate.GetStatus() &&
                     ((dt.GetStatus() == COleDateTime::valid &&
                       std::abs(dt.m_dt - m_dtBeginDate.m_dt) < kHalfSecond) ||
                      dt.GetStatus() == COleDateTime::null);
  if (bSame) {
    m_dtBeginDate = dtAligned;
    return;
  }
  // Stored inside the scope, so that a listener reads the new begin date.
  CXTPCalendarControl::CViewChangedContext viewChanged(m_pView ? m_pView->GetCalendarControl()
                                                               : nullptr);
  m_dtBeginDate = dtAligned;
}

COleDateTime CXTPCalendarMonthView::CMonthViewGrid::GetDayDate(int nWeekIndex,
                                                               int nWeekDayIndex) const {
  return AddDays(m_dtBeginDate, nWeekIndex * 7 + nWeekDayIndex);
}

void CXTPCalendarMonthView::CMonthViewGrid::UpdateFirstDayOfWeek() {
  CXTPCalendarControl* pControl = m_pView ? m_pView->GetCalendarControl() : nullptr;
  int nNew = 2;
  if (pControl) {
    CXTPCalendarOptions* pOptions = pControl->GetCalendarOptions();
    nNew = pOptions ? std::clamp(pOptions->nFirstDayOfTheWeek, 1, 7) : 1;
  }
  const int nOld = m_nFirstDayOfWeek;
  const COleDateTime dtMoved = AddDays(GetDayDate(0, 0), nNew - nOld);
  m_nFirstDayOfWeek = nNew;
  SetBeginDate(dtMoved);
}

COleDateTime CXTPCalendarMonthView::CMonthViewGrid::GetCurrentMonthWeekStart() const {
  const COleDateTime dtNow = CXTPCalendarUtils::GetCurrentTime();
  COleDateTime dtFirst(dtNow.GetYear(), dtNow.GetMonth(), 1, 0, 0, 0);
  return AlignToWeekStart(dtFirst);
}

int CXTPCalendarMonthView::CMonthViewGrid::GetScrollPos() const {
  const double dDays = CXTPCalendarUtils::ResetTime(m_dtBeginDate).m_dt -
                       CXTPCalendarUtils::ResetTime(GetCurrentMonthWeekStart()).m_dt;
  const int nDays = static_cast<int>(dDays + (dDays < 0 ? -kHalfSecond : kHalfSecond));
  return 49 + nDays / 7;
}

void CXTPCalendarMonthView::CMonthViewGrid::SetScrollPos(int nPos) {
  SetBeginDate(AddDays(GetCurrentMonthWeekStart(), (nPos - 49) * 7));
}

void CXTPCalendarMonthView::CMonthViewGrid::SetWeeksCount(int nWeeks) {
  if (!m_pView) return;
  if (nWeeks != m_nWeeksCount && m_pView->IsEditingSubject()) m_pView->EndEditSubject(1, FALSE);
  m_nWeeksCount = std::clamp(nWeeks, 1, 64);
  auto& arDays = m_pView->GetDaysCollection();
  if (arDays.GetCount() != m_nWeeksCount * 7) {
    arDays.SetSize(m_nWeeksCount * 7);
    CXTPCalendarControl::CViewChangedContext viewChanged(m_pView->GetCalendarControl());
  }
}

int CXTPCalendarMonthView::CMonthViewGrid::GetColsCount() const {
  return IsCompressWeekendDays() ? 6 : 7;
}

int CXTPCalendarMonthView::CMonthViewGrid::GetDayCol(int nWeekDay) const {
  int c = ((nWeekDay - m_nFirstDayOfWeek + 7) % 7 + 7) % 7;
  if (IsCompressWeekendDays() && c > 7 - m_nFirstDayOfWeek) --c;
  return c;
}

int CXTPCalendarMonthView::CMonthViewGrid::GetWeekDayOfCol(int nCol) const {
  int c = nCol;
  if (IsCompressWeekendDays()) {
    if (c == 7 - m_nFirstDayOfWeek) return 7;
    if (c > 7 - m_nFirstDayOfWeek) ++c;
  }
  return (c + m_nFirstDayOfWeek - 1) % 7 + 1;
}

UINT CXTPCalendarMonthView::CMonthViewGrid::RowY(int nIndex) const {
  if (nIndex < 0 || nIndex >= m_arRowsTopY.GetSize()) AfxThrowInvalidArgException();
  return m_arRowsTopY[nIndex];
}

UINT CXTPCalendarMonthView::CMonthViewGrid::ColX(int nIndex) const {
  if (nIndex < 0 || nIndex >= m_arColsLeftX.GetSize()) AfxThrowInvalidArgException();
  return m_arColsLeftX[nIndex];
}

CRect CXTPCalendarMonthView::CMonthViewGrid::GetDayRect(int nWeekIndex, int nWeekDayIndex,
                                                        BOOL bIncludeBorders) const {
  const BOOL bCompressed = IsCompressWeekendDays();
  const int nDayOfWeek = DayOfWeekOf(GetDayDate(nWeekIndex, nWeekDayIndex));
  int nCol = nWeekDayIndex;
  if (bCompressed && nWeekDayIndex > 7 - m_nFirstDayOfWeek) --nCol;
  CRect rc(static_cast<int>(ColX(nCol)), 0, static_cast<int>(ColX(nCol + 1)), 0);
  const int nTop = static_cast<int>(RowY(nWeekIndex));
  const int nBottom = static_cast<int>(RowY(nWeekIndex + 1));
  const int nHalf = (nBottom - nTop) / 2;
  rc.top = nTop;
  rc.bottom = nBottom;
  if (bCompressed && nDayOfWeek == 7) {
    rc.bottom = nTop + nHalf;
  } else if (bCompressed && nDayOfWeek == 1) {
    rc.top = nTop + nHalf;
  }
  if (!bIncludeBorders) {
    ++rc.left;
    ++rc.top;
  }
  return rc;
}

CRect CXTPCalendarMonthView::CMonthViewGrid::GetFirstWeekColumnRect(int nCol) const {
  return CRect(static_cast<int>(ColX(nCol)), static_cast<int>(RowY(0)),
               static_cast<int>(ColX(nCol + 1)), static_cast<int>(RowY(1)));
}

CString CXTPCalendarMonthView::CMonthViewGrid::GetWeekDayHeaderText(int nCol) const {
  if (nCol < 0 || nCol >= m_arWeekDayHeaderText.GetSize()) AfxThrowInvalidArgException();
  return m_arWeekDayHeaderText[nCol];
}

void CXTPCalendarMonthView::CMonthViewGrid::AdjustGridCoordinates(const CRect& rcCells) {
  const int nCols = GetColsCount();
  m_arRowsTopY.SetSize(m_nWeeksCount + 1);
  m_arColsLeftX.SetSize(nCols + 1);
  // Heights and widths differ by at most one pixel, the larger ones last.
  int y = rcCells.top;
  int nRemaining = rcCells.Height();
  for (int i = 0; i < m_nWeeksCount; ++i) {
    m_arRowsTopY[i] = static_cast<UINT>(y);
    const int h = nRemaining / (m_nWeeksCount - i);
    y += h;
    nRemaining -= h;
  }
  m_arRowsTopY[m_nWeeksCount] = static_cast<UINT>(y);
  int x = rcCells.left;
  nRemaining = rcCells.Width();
  for (int c = 0; c < nCols; ++c) {
    m_arColsLeftX[c] = static_cast<UINT>(x);
    const int w = nRemaining / (nCols - c);
    x += w;
    nRemaining -= w;
  }
  m_arColsLeftX[nCols] = static_cast<UINT>(x);
}

void CXTPCalendarMonthView::CMonthViewGrid::AdjustWeekDayHeaders(CDC* pDC) {
  CXTPCalendarControl* pControl = m_pView ? m_pView->GetCalendarControl() : nullptr;
  CXTPCalendarPainter* pPainter = m_pView ? m_pView->GetPaintManager() : nullptr;
  if (!pControl || !pPainter || !pPainter->HasMonthViewHeaderPart() || !pDC) return;
  CXTPFontDC fontDC(pDC, pPainter->GetMonthViewHeaderFont());
  const int nColWidth = m_pView->GetViewRect().Width() / std::max(1, GetColsCount());
  int nWidest = 0;
  for (int i = 0; i < 7; ++i) {
    const CString strName = CXTPCalendarUtils::GetLocaleString(LOCALE_SDAYNAME1 + i, 100);
    nWidest = std::max(nWidest, static_cast<int>(pDC->GetTextExtent(strName).cx));
  }
  const int nWw = pDC->GetTextExtent(CString(L"Ww")).cx;
  const LCTYPE lcFirst = nWidest + 2 * nWw > nColWidth ? LOCALE_SABBREVDAYNAME1 : LOCALE_SDAYNAME1;
  m_arWeekDayHeaderText.RemoveAll();
  m_arWeekDayHeaderText.SetSize(7);
  // The locale's names run from Monday (1) to Sunday (7).
  for (int i = 0; i < 7; ++i) {
    const int nWeekDay = (i + 1) % 7 + 1;
    const int nCol = GetDayCol(nWeekDay);
    if (nCol < 0 || nCol >= m_arWeekDayHeaderText.GetSize()) AfxThrowInvalidArgException();
    if (m_arWeekDayHeaderText[nCol].IsEmpty()) {
      m_arWeekDayHeaderText[nCol] = CXTPCalendarUtils::GetLocaleString(lcFirst + i, 100);
    } else {
      m_arWeekDayHeaderText[nCol] =
          CXTPCalendarUtils::GetLocaleString(LOCALE_SABBREVDAYNAME6, 100) + L"/" +
          CXTPCalendarUtils::GetLocaleString(LOCALE_SABBREVDAYNAME7, 100);
    }
  }
  TEXTMETRICW tm = {};
  pDC->GetTextMetrics(&tm);
  m_nRowHeight = std::max(18, static_cast<int>(tm.tmHeight) + 6);
  m_pView->SetRowHeight(m_nRowHeight);
}

void CXTPCalendarMonthView::CMonthViewGrid::AdjustDays(CDC* pDC) {
  if (!m_pView) return;
  for (int w = 0; w < m_nWeeksCount; ++w) {
    for (int i = 0; i < 7; ++i) {
      CXTPCalendarMonthViewDay* pDay = m_pView->GetViewDay(w * 7 + i);
      if (pDay) pDay->AdjustLayout(pDC, GetDayRect(w, i, TRUE));
    }
  }
}

void CXTPCalendarMonthView::CMonthViewGrid::AdjustMultiDayEvents() {
  if (!m_pView) return;
  const int nSunday = (8 - m_nFirstDayOfWeek) % 7;
  const BOOL bCompressed = IsCompressWeekendDays();
  auto firstGroup = [this](int nIndex) -> CXTPCalendarViewGroup* {
    CXTPCalendarMonthViewDay* pDay = m_pView->GetViewDay(nIndex);
    return pDay && pDay->GetViewGroupsCount() > 0 ? pDay->GetViewGroup_(0) : nullptr;
  };
  for (int w = 0; w < m_nWeeksCount; ++w) {
    for (int i = 0; i < 7; ++i) {
      CXTPCalendarViewGroup* pGroup = firstGroup(w * 7 + i);
      if (!pGroup) continue;
      for (int e = 0; e < pGroup->GetViewEventsCount(); ++e) {
        CXTPCalendarViewEvent* pMaster = pGroup->GetViewEvent_(e);
        const UINT uFlags = pMaster ? pMaster->GetMultiDayFlags() : 0;
        if ((uFlags & 0x30) || !(uFlags & 0x0e)) continue;
        pMaster->SetMultiDayMasterSlave(TRUE, nullptr);
        const int nPlace = pMaster->GetEventPlace();
        if ((uFlags & 0x08) || (bCompressed && i == nSunday)) continue;
        for (int j = i + 1; j < 7; ++j) {
          if (bCompressed && j == nSunday) break;
          CXTPCalendarViewGroup* pNext = firstGroup(w * 7 + j);
          CXTPCalendarViewEvent* pSlave =
              pNext ? pNext->FindViewEvent(pMaster->GetEvent()) : nullptr;
          if (!pSlave) break;
          pMaster->AddMultiDaySlave(pSlave, nPlace);
          if (!pSlave->IsVisible()) break;
        }
      }
    }
  }
}

void CXTPCalendarMonthView::CMonthViewGrid::AdjustLayout(CDC* pDC) {
  if (!m_pView) return;
  AdjustWeekDayHeaders(pDC);
  CRect rcCells = m_pView->GetViewRect();
  rcCells.top = std::min<LONG>(rcCells.top + m_nRowHeight, rcCells.bottom);
  AdjustGridCoordinates(rcCells);
  AdjustDays(pDC);
  AdjustMultiDayEvents();
}

void CXTPCalendarMonthView::CMonthViewGrid::Draw(CDC* pDC) {
  if (!m_pView || !pDC) return;
  CXTPCalendarPainter* pPainter = m_pView->GetPaintManager();
  const CRect rcView = m_pView->GetViewRect();
  const int nCols = GetColsCount();
  for (int c = 0; c < nCols; ++c) {
    const CRect rc(static_cast<int>(ColX(c)), rcView.top, static_cast<int>(ColX(c + 1)),
                   rcView.top + m_nRowHeight);
    CString strText = GetWeekDayHeaderText(c);
    m_pView->UpdateWeekDayHeaderText(strText, GetWeekDayOfCol(c));
    if (pPainter && pPainter->HasMonthViewHeaderPart())
      pPainter->DrawMonthViewHeader(pDC, m_pView, rc, c, strText);
  }
  if (pPainter && pPainter->HasMonthViewGridPart()) pPainter->DrawMonthViewGrid(pDC, m_pView);
}
