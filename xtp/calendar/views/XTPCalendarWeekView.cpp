// The week view's dates: the week-aligned begin date, the first day of the
// week, showing a day and scrolling by weeks.
#include "xtp/calendar/views/XTPCalendarWeekView.h"

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/common/XTPCalendarUtils.h"

IMPLEMENT_DYNAMIC(CXTPCalendarWeekView, CXTPCalendarView)

namespace {

// The scroll bar's middle; the range is twice it.
constexpr int kWeekScrollMiddle = 180;
constexpr int kWeekScrollMax = 360;
// COleDateTime's own bounds, as days.
constexpr double kWeekMaxDaysShift = 3615897.0;

}  // namespace

CXTPCalendarWeekView::CXTPCalendarWeekView(CXTPCalendarControl* pCalendarControl)
    : CXTPCalendarViewT<CXTPCalendarWeekViewDay>(pCalendarControl, xtpCalendarWeekView),
      m_nColumnsCount(2),
      m_nDayHeaderHeight(18),
      m_nWeekColumnWidth(1),
      m_nDayCellHeight(1),
      m_nCurrPos(kWeekScrollMiddle),
      m_dtBeginDate(0.0),
      m_nFirstDayOfWeek(0) {
  const COleDateTime dtToday = CXTPCalendarUtils::ResetTime(CXTPCalendarUtils::GetCurrentTime());
  m_dtBeginDate = ShiftDateToWeekBegin(dtToday);
  UpdateFirstDayOfWeek();
  // Once more, now with the real first day of the week.
  m_dtBeginDate = ShiftDateToWeekBegin(dtToday);
  for (int i = 0; i < 7; ++i) AddViewDay(new CXTPCalendarWeekViewDay(this));
}

CXTPCalendarWeekView::~CXTPCalendarWeekView() = default;

COleDateTime CXTPCalendarWeekView::ShiftDateToWeekBegin(COleDateTime dt) const {
  const int nDayOfWeek = dt.GetDayOfWeek();
  const int n = ((nDayOfWeek - m_nFirstDayOfWeek) % 7 + 7) % 7;
  if (n == 0) return dt;
  const COleDateTime::DateTimeStatus eStatus = dt.GetStatus();
  dt -= COleDateTimeSpan(static_cast<double>(n));
  dt.SetStatus(eStatus);
  return dt;
}

void CXTPCalendarWeekView::UpdateFirstDayOfWeek() {
  if (!m_pControl) return;
  CXTPCalendarOptions* pOptions = m_pControl->GetCalendarOptions();
  const int nNew = pOptions ? std::min(std::max(pOptions->nFirstDayOfTheWeek, 1), 7) : 1;
  const int nShift = nNew - m_nFirstDayOfWeek;
  m_nFirstDayOfWeek = nNew;
  m_dtBeginDate += COleDateTimeSpan(static_cast<double>(nShift));
  m_dtBeginDate = ShiftDateToWeekBegin(CXTPCalendarUtils::ResetTime(m_dtBeginDate));
}

void CXTPCalendarWeekView::SetBeginDate(COleDateTime dt) {
  m_dtBeginDate = ShiftDateToWeekBegin(CXTPCalendarUtils::ResetTime(dt));
}

COleDateTime CXTPCalendarWeekView::GetViewDayDate(int nIndex) const {
  COleDateTime dt = m_dtBeginDate + COleDateTimeSpan(static_cast<double>(nIndex));
  dt.SetStatus(COleDateTime::valid);
  return dt;
}

void CXTPCalendarWeekView::Populate() {
  UpdateFirstDayOfWeek();
  CXTPCalendarView::Populate();
}

void CXTPCalendarWeekView::ShowDay(const COleDateTime& dt, BOOL bSelect) {
  CXTPCalendarControl::CUpdateContext updIfNeed(m_pControl, xtpCalendarUpdateRedrawIfNeed);
  CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateAll);
  CXTPCalendarControl::CViewChangedContext changed(this);
  // Aligned to a first day changed while another view was shown, not to
  // the old one that Populate would only move on by the change.
  UpdateFirstDayOfWeek();
  m_dtBeginDate = ShiftDateToWeekBegin(CXTPCalendarUtils::ResetTime(dt));
  Populate();
  if (bSelect) SelectDay(CXTPCalendarUtils::ResetTime(dt), 0);
}

void CXTPCalendarWeekView::ScrollV(int /*nPos*/, int nTargetPos) {
  if (nTargetPos == m_nCurrPos || !IsScrollVEnabled()) return;
  CXTPCalendarControl::CViewChangedContext changed(this);
  if (IsEditingSubject()) EndEditSubject(1, FALSE);
  const double dDays = (static_cast<double>(nTargetPos) - m_nCurrPos) * 7.0;
  COleDateTimeSpan spShift(dDays);
  if (dDays > kWeekMaxDaysShift || dDays < -kWeekMaxDaysShift)
    spShift.SetStatus(COleDateTimeSpan::invalid);
  m_dtBeginDate += spShift;
  m_nCurrPos = nTargetPos;
  if (GetSelection()) {
    m_dtSelectionBegin += spShift;
    m_dtSelectionEnd += spShift;
    CSelectionChangedContext sel(this, 1);
  }
  UnselectAllEvents();
  Populate();
}

BOOL CXTPCalendarWeekView::GetScrollBarInfoV(SCROLLINFO* pSI) {
  if (!pSI || !IsScrollVEnabled()) return FALSE;
  pSI->nPos = m_nCurrPos;
  pSI->nMax = kWeekScrollMax;
  pSI->nPage = 1;
  return TRUE;
}

void CXTPCalendarWeekView::Draw(CDC* pDC) {
  if (!pDC) return;
  CXTPCalendarPainter* pPainter = GetPaintManager();
  if (pPainter && pPainter->HasWeekViewPart()) pPainter->DrawWeekView(pDC, this);
  for (int i = 0; i < GetViewDayCount(); ++i)
    if (CXTPCalendarWeekViewDay* pDay = GetViewDay(i)) pDay->Draw(pDC);
}

void CXTPCalendarWeekView::Draw2(CDC* pDC) {
  if (CXTPCalendarPainter* pTheme = GetWeekTheme())
    pTheme->DrawWeekView2(pDC, this);
  else
    Draw(pDC);
}

CXTPCalendarPainter* CXTPCalendarWeekView::GetWeekTheme() const {
  CXTPCalendarPainter* pTheme = GetTheme();
  return pTheme && pTheme->HasThemeWeekViewPart() ? pTheme : nullptr;
}
