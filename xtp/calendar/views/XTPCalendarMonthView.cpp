/*
 * Keeps the month view's grid of weeks and hands out its day cells by a flat index, where index /
 * 7 is the week row and index % 7 the day in it: index 9 is row 1, day 2. The view creates and
 * deletes the grid, which supplies the dates, while the cells sit in m_arDays and are made when
 * GetViewDay_ first meets an empty slot. Populate refreshes the first day of the week before the
 * base class runs, because the dates of the rows depend on it.
 */
#include "xtp/calendar/views/XTPCalendarMonthView.h"

#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarNotifications.h"
#include "xtp/common/XTPCalendarUtils.h"

IMPLEMENT_DYNAMIC(CXTPCalendarMonthView, CXTPCalendarView)

CXTPCalendarMonthView::CXTPCalendarMonthView(CXTPCalendarControl* pCalendarControl)
    : CXTPCalendarViewT<CXTPCalendarMonthViewDay>(pCalendarControl, xtpCalendarMonthView),
      m_nEventTimeMode(1),
      m_nEventTimeWidth(0),
      m_nMaxTimeTextWidth(0),
      m_strLongDayHeaderFormat(L"d MMMM"),
      m_strSmallDayHeaderFormat(L"d"),
      m_pGrid(nullptr) {
  m_dtActiveMonth.SetStatus(COleDateTime::invalid);
  m_pGrid = new CMonthViewGrid(this);
  m_pGrid->SetWeeksCount(5);
  const COleDateTime dtNow = CXTPCalendarUtils::GetCurrentTime();
  const COleDateTime dtFirst(dtNow.GetYear(), dtNow.GetMonth(), 1, 0, 0, 0);
  m_pGrid->SetBeginDate(dtFirst);
  // Once more after the first day of the week is known.
  m_pGrid->UpdateFirstDayOfWeek();
  m_pGrid->SetBeginDate(dtFirst);
}

CXTPCalendarMonthView::~CXTPCalendarMonthView() {
  delete m_pGrid;
  m_pGrid = nullptr;
}

void CXTPCalendarMonthView::Populate() {
  if (m_pGrid) m_pGrid->UpdateFirstDayOfWeek();
  CXTPCalendarView::Populate();
}

COleDateTime CXTPCalendarMonthView::GetViewDayDate(int nIndex) const {
  if (!m_pGrid) return COleDateTime(0.0);
  return m_pGrid->GetDayDate(nIndex / 7, nIndex % 7);
}

CXTPCalendarViewDay* CXTPCalendarMonthView::GetViewDay_(int nIndex) const {
  // The index is checked against the grid and the collection, so a collection shorter than the
  // weeks count gives null instead of a read past its end.
  if (!m_pGrid || nIndex < 0 || nIndex >= m_pGrid->GetWeeksCount() * 7 ||
      nIndex >= m_arDays.GetCount())
    return nullptr;
  if (CXTPCalendarViewDay* pDay = m_arDays.GetAt(nIndex)) return pDay;
  // The cells are made on first access, also through the const readers.
  auto* pThis = const_cast<CXTPCalendarMonthView*>(this);
  auto* pDay = new CXTPCalendarMonthViewDay(pThis, nIndex / 7, nIndex % 7);
  pThis->m_arDays.SetAt(nIndex, pDay);
  return pDay;
}

void CXTPCalendarMonthView::UpdateWeekDayHeaderText(CString& rstrText, int nWeekDay) {
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!pControl || !(pControl->GetItemTextQueryMask() & xtpCalendarItemText_MonthViewWeekDayHeader))
    return;
  // The record lives on the stack and points at the caller's string, so a listener may use it only
  // during the call and changes the text in place.
  XTP_CALENDAR_ITEMTEXT_REQUEST request;
  request.nItem = xtpCalendarItemText_MonthViewWeekDayHeader;
  request.pstrText = &rstrText;
  request.nWeekDay = nWeekDay;
  pControl->SendNotificationAlways(XTP_NC_CALENDAR_GETITEMTEXT, reinterpret_cast<WPARAM>(&request),
                                   0);
}
