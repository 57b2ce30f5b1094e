/*
 * Draws the strip at the top of a month day and works out its state and texts. RefreshMetrics
 * starts from the month view's header settings and puts the day header's own pictures over them.
 * Draw collects the state flags, adds the hot state, lets handlers change the three texts, and
 * passes the result to the header base's drawing.
 */
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewDay.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewDay.h"

using CTOO7MonthViewDayHeader = CXTPCalendarThemeOffice2007::CTOMonthViewDayHeader;

namespace {

// The theme binds them to the month view's day header pictures.
constexpr int kDayHeaderBitmapID = -120;
constexpr int kTodayHeaderBitmapID = -121;

CXTPCalendarMonthViewDay* MonthHeaderDayOf(CCmdTarget* pObject) {
  // A non-null result guarantees that the day's view is a month view with a grid, which the
  // static_cast in GetLeftText depends on.
  auto* pDay = dynamic_cast<CXTPCalendarMonthViewDay*>(pObject);
  auto* pView = pDay ? dynamic_cast<CXTPCalendarMonthView*>(pDay->GetView()) : nullptr;
  return pView && pView->GetGrid() ? pDay : nullptr;
}

}  // namespace

void CTOO7MonthViewDayHeader::RefreshMetrics(BOOL /*bRefreshChildren*/) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (!pTheme) return;
  CTOMonthView* pMonthView = pTheme->GetMonthViewPartX();
  // The copy must come first, as the picture settings below replace part of what it brings.
  // Without a month view part a null source is passed.
  SetStandardFrom(pMonthView ? pMonthView->GetHeaderPartX() : nullptr);
  m_bkNormal.nBitmapID.SetStandardValue(kDayHeaderBitmapID);
  m_bkSelected.nBitmapID.SetStandardValue(kDayHeaderBitmapID);
  m_bkToday.nBitmapID.SetStandardValue(kTodayHeaderBitmapID);
  m_bkTodaySelected.nBitmapID.SetStandardValue(kTodayHeaderBitmapID);
  m_bkToday.rcBitmapBorder.SetStandardValue(CRect(2, 2, 2, 2));
  m_bkTodaySelected.rcBitmapBorder.SetStandardValue(CRect(2, 2, 2, 2));
}

DWORD CTOO7MonthViewDayHeader::GetDayFlags(CXTPCalendarViewDay* pViewDay) {
  if (!pViewDay) return 0;
  CXTPCalendarControl* pControl = pViewDay->GetCalendarControl();
  const BOOL bCompressed = pControl && pControl->MonthView_IsCompressWeekendDays();
  // Place in the week row, counted in sevens from the first day shown: index 9 gives 9 % 7 = 2,
  // the third day of the second row.
  const int p = pViewDay->GetDayIndex() % 7;
  DWORD dwFlags = 0;
  if (IsSelected(pViewDay)) dwFlags |= kSelected;
  if (IsToday(pViewDay)) dwFlags |= kToday;
  // With compressed weekends Saturday and Sunday share the last column.
  if (p == 0 || (p == 6 && bCompressed)) dwFlags |= kBitmapState0;
  // With seven full columns only p = 6 gets this flag. With compressed weekends p = 5 gets it
  // alone, while p = 6 gets both this one and kBitmapState0.
  if (p >= 6 || (p >= 5 && bCompressed)) dwFlags |= kBitmapState2;
  return dwFlags;
}

CString CTOO7MonthViewDayHeader::GetLeftText(CXTPCalendarViewDay* pViewDay) {
  auto* pDay = MonthHeaderDayOf(pViewDay);
  if (!pDay) return CString();
  const COleDateTime dtDay = pDay->GetDayDate();
  // If the view starts on 29 March, the strips read: formatted date for the 29th, "30", "31", then
  // a formatted date again for 1 April. An object that is not a month day gives an empty text.
  if (dtDay.GetDay() == 1 || pDay->GetDayIndex() == 0)
    return static_cast<CXTPCalendarMonthView*>(pDay->GetView())->FormatDayDate(dtDay, FALSE);
  CString strText;
  strText.Format(L"%d", dtDay.GetDay());
  return strText;
}

void CTOO7MonthViewDayHeader::Draw(CCmdTarget* pObject, CDC* pDC) {
  CXTPCalendarMonthViewDay* pDay = MonthHeaderDayOf(pObject);
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  CXTPCalendarControl* pControl = pTheme ? pTheme->GetCalendarControl() : nullptr;
  if (!pDC || !pDay || !pControl) return;
  XTP_CALENDAR_THEME_VIEWDAY_LAYOUT& rLayout = pDay->m_LayoutTheme;
  // The strip takes its left, top and right from the whole cell and only its bottom from the
  // header's layout, so it spans the full cell width.
  CRect rcHeader = rLayout.m_rcDay;
  rcHeader.bottom = rLayout.m_rcDayHeader.bottom;

  DWORD dwFlags = GetDayFlags(pDay);
  // GetDayFlags never reports hot, so the flag is added here from the helper's answer.
  if (UpdateDayHeaderHot(pDay)) dwFlags |= kHot;

  CString strLeft = GetLeftText(pDay), strCenter, strRight;
  // A handler receives the left text already filled in, but the centre and right texts empty, so
  // those two show something only if a handler supplies it.
  pTheme->SendAskItemText(kItemLeftText, &strLeft, pDay);
  pTheme->SendAskItemText(kItemCenterText, &strCenter, pDay);
  pTheme->SendAskItemText(kItemRightText, &strRight, pDay);
  Draw(pDC, rcHeader, dwFlags, strLeft, strCenter, strRight, FALSE);
}
