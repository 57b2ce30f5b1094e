// The day view's time-scale settings and the dates of its days: the
// interval, the first and last time of day, the second scale's zone, and
// the view date of a time on a scale that runs past midnight.
#include <algorithm>

#include "mfc/core/Rounding.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/common/XTPCalendarUtils.h"

namespace {

constexpr double kScaleHalfSecond = 5.787037037037037e-06;

// Half a second is added away from zero before the fraction is cut, so a midnight that falls just
// short through rounding keeps its day: 45000.9999999 gives 45001, while 45000.5 gives 45000.
COleDateTime RoundedDays(double d) {
  COleDateTime dt(zel::mfc::TruncDouble(d >= 0 ? d + kScaleHalfSecond : d - kScaleHalfSecond));
  dt.SetStatus(COleDateTime::valid);
  return dt;
}

}  // namespace

// The interval lives in the options as minutes, and a view without options uses 30. A span beyond
// the bounds is marked invalid rather than cut to them.
COleDateTimeSpan CXTPCalendarDayView::GetScaleInterval() const {
  CXTPCalendarOptions* pOptions = m_pControl ? m_pControl->GetCalendarOptions() : nullptr;
  COleDateTimeSpan sp(pOptions ? pOptions->nDayView_ScaleInterval / 1440.0 : 30.0 / 1440.0);
  if (sp.m_span < -3615897.0 || sp.m_span > 3615897.0) sp.SetStatus(COleDateTimeSpan::invalid);
  return sp;
}

void CXTPCalendarDayView::SetScaleInterval(const COleDateTimeSpan& spInterval) {
  const int nMinutes = CXTPCalendarUtils::GetTotalMinutes(spInterval);
  // Less than a whole minute is refused, since the rows could not be built from it.
  if (!m_pTimeScaleHeader || nMinutes < 1) return;
  // An unchanged interval returns before the notifications, so setting the same value twice tells
  // the listeners nothing new.
  if (nMinutes == CXTPCalendarUtils::GetTotalMinutes(GetScaleInterval())) return;
  if (CXTPCalendarOptions* pOptions = m_pControl ? m_pControl->GetCalendarOptions() : nullptr)
    pOptions->nDayView_ScaleInterval = nMinutes;
  // Opened before the two notifications and held until both are sent, so their handlers run inside
  // the same update.
  CXTPCalendarControl::CUpdateContext uc(m_pControl, xtpCalendarUpdateAll);
  SendNotification(XTP_NC_CALENDAROPTIONSWASCHANGED, 0, 0);
  SendNotification(10639, 0, 0);
}

void CXTPCalendarDayView::SetScaleMinTime(const COleDateTime& dt) {
  if (dt.GetStatus() != COleDateTime::valid) return;
  // The date part is dropped; the scale keeps a plain fraction of a day, such as 0.25 for 06:00.
  m_dtScaleMinTime = COleDateTime(CXTPCalendarUtils::GetTimeOfDay(dt).m_span);
  CXTPCalendarControl::CUpdateContext uc(m_pControl, xtpCalendarUpdateRedraw);
}

void CXTPCalendarDayView::SetScaleMaxTime(const COleDateTime& dt) {
  if (dt.GetStatus() != COleDateTime::valid) return;
  // A value of 1.25 becomes 0.25 and then 1.25 again, that is 06:00 on the following day. A full
  // date such as 45000.25 is outside the tested range and stays at 0.25.
  double d = CXTPCalendarUtils::GetTimeOfDay(dt).m_span;
  // A time on the day after the base date runs the scale past midnight.
  if (dt.m_dt > 1.0 && dt.m_dt < 2.0) d += 1.0;
  m_dtScaleMaxTime = COleDateTime(d);
  CXTPCalendarControl::CUpdateContext uc(m_pControl, xtpCalendarUpdateRedraw);
}

CString CXTPCalendarDayView::GetScaleLabel() const {
  CXTPCalendarOptions* pOptions = m_pControl ? m_pControl->GetCalendarOptions() : nullptr;
  return pOptions ? pOptions->strDayView_ScaleLabel : CString();
}

CString CXTPCalendarDayView::GetScale2Label() const {
  CXTPCalendarOptions* pOptions = m_pControl ? m_pControl->GetCalendarOptions() : nullptr;
  return pOptions ? pOptions->strDayView_Scale2Label : CString();
}

BOOL CXTPCalendarDayView::IsScale2Visible() const {
  CXTPCalendarOptions* pOptions = m_pControl ? m_pControl->GetCalendarOptions() : nullptr;
  return pOptions ? pOptions->bDayView_Scale2Visible : FALSE;
}

// Converts one and the same moment to both zones and takes the difference as the second scale's
// shift. With the current zone at UTC+1 and the other at UTC+3 the shift is 120 minutes. If
// reading or converting fails, the old shift stays.
void CXTPCalendarDayView::AdjustScale2TimeZone() {
  TIME_ZONE_INFORMATION tziCurrent = {};
  // A reader set in s_pfnTimeZoneReader takes the place of the system call.
  TimeZoneReader pfnRead = s_pfnTimeZoneReader ? s_pfnTimeZoneReader : ::GetTimeZoneInformation;
  if (pfnRead(&tziCurrent) == TIME_ZONE_ID_INVALID) return;
  CXTPCalendarOptions* pOptions = m_pControl ? m_pControl->GetCalendarOptions() : nullptr;
  TIME_ZONE_INFORMATION tzi2 = {};
  if (pOptions) tzi2 = pOptions->tziDayView_Scale2TimeZone;

  // The calendar's clock gives the day, so a fixed clock fixes the offset.
  SYSTEMTIME st = {};
  // If the calendar's date cannot be converted, the system's local date is used.
  if (!CXTPCalendarUtils::ResetTime(CXTPCalendarUtils::GetCurrentTime()).GetAsSystemTime(st))
    ::GetLocalTime(&st);
  st.wHour = st.wMinute = st.wSecond = st.wMilliseconds = 0;
  SYSTEMTIME st1 = {}, st2 = {};
  if (!CXTPCalendarUtils::SystemTimeToTzSpecificLocalTime(&tziCurrent, &st, &st1) ||
      !CXTPCalendarUtils::SystemTimeToTzSpecificLocalTime(&tzi2, &st, &st2))
    return;
  const int nMinutes =
      CXTPCalendarUtils::GetTotalMinutes(COleDateTime(st2) - COleDateTime(st1));
  if (m_pTimeScaleHeader2) m_pTimeScaleHeader2->SetTimeshift(nMinutes);
}

// Any index up to 1 gives the first scale, zero and negative values included.
CXTPCalendarDayViewTimeScale* CXTPCalendarDayView::GetTimeScale(int nIndex) const {
  return nIndex > 1 ? m_pTimeScaleHeader2 : m_pTimeScaleHeader;
}

COleDateTime CXTPCalendarDayView::GetLogicalDay(const COleDateTime& dt) const {
  return GetViewDate(dt);
}

// On a scale past midnight the small hours belong to the day before. With a scale starting at
// 08:00, 6 March 01:30 is moved back to 5 March 17:30 and yields 5 March.
COleDateTime CXTPCalendarDayView::GetViewDate(const COleDateTime& dt) const {
  double d = dt.m_dt;
  if (IsScaleMaxPastMidnight()) d = (dt - COleDateTimeSpan(m_dtScaleMinTime.m_dt)).m_dt;
  return RoundedDays(d);
}

// The counterpart of GetViewDate: on such a scale the result may exceed one day. For a start of
// 08:00, 01:30 comes back as 25:30, so times after midnight sort behind the evening.
COleDateTime CXTPCalendarDayView::GetViewTimeOfDay(const COleDateTime& dt) const {
  if (!IsScaleMaxPastMidnight()) return COleDateTime(CXTPCalendarUtils::GetTimeOfDay(dt).m_span);
  const COleDateTime dtShifted = dt - COleDateTimeSpan(m_dtScaleMinTime.m_dt);
  return COleDateTime(m_dtScaleMinTime.m_dt + CXTPCalendarUtils::GetTimeOfDay(dtShifted).m_span);
}

// An index without a day yields the view date of the current time instead of an invalid date.
COleDateTime CXTPCalendarDayView::GetViewDayDate(int nIndex) const {
  if (CXTPCalendarDayViewDay* pDay = GetViewDay(nIndex)) return pDay->GetDayDate();
  return GetViewDate(CXTPCalendarUtils::GetCurrentTime());
}

// The time is first reduced to its view date, then compared within half a second because dates are
// doubles. Days with a null date are passed over, and no match gives nullptr.
CXTPCalendarDayViewDay* CXTPCalendarDayView::FindDayByDate(COleDateTime dt) const {
  const COleDateTime dtDay = GetViewDate(dt);
  for (int i = 0; i < GetViewDayCount(); ++i) {
    CXTPCalendarDayViewDay* pDay = GetViewDay(i);
    if (!pDay || pDay->GetDayDate().GetStatus() == COleDateTime::null) continue;
    const double dDiff = pDay->GetDayDate().m_dt - dtDay.m_dt;
    if (dDiff <= kScaleHalfSecond && dDiff >= -kScaleHalfSecond) return pDay;
  }
  return nullptr;
}

// Slides the range without changing the number of days: a step drops the day at one end and adds a
// new one at the other. Days 3 to 7 March moved forward by 2 become 5 to 9 March. Counts are held
// between 1 and 14.
void CXTPCalendarDayView::ScrollDays(int nCount, BOOL bBackward) {
  nCount = std::clamp(nCount, 1, 14);
  if (GetViewDayCount() == 0) return;
  CXTPCalendarControl::CUpdateContext uc(m_pControl, xtpCalendarUpdateLayout | xtpCalendarUpdateRedraw);
  CXTPCalendarControl::CViewChangedContext vc(m_pControl, 1);
  const COleDateTimeSpan spStep(bBackward ? -1.0 : 1.0);
  COleDateTime dt = GetViewDayDate(bBackward ? 0 : GetViewDayCount() - 1);
  for (int i = 0; i < nCount; ++i) {
    dt += spStep;
    CXTPCalendarDayViewDay* pDay = new CXTPCalendarDayViewDay(this, dt);
    if (m_pControl) m_pControl->HideToolTip();
    const int nCountNow = GetViewDayCount();
    m_arDays.RemoveAt(bBackward ? nCountNow - 1 : 0);
    // nCountNow was read before the removal, so nCountNow - 1 is now the position just past the
    // last day.
    m_arDays.InsertAt(bBackward ? 0 : nCountNow - 1, pDay);
    // The day is filled only once it has its place in the array.
    pDay->Populate(dt);
  }
}

// The second scale adds its width only while it is visible; its rectangle may hold a width even
// when it is hidden.
int CXTPCalendarDayView::GetTimeScaleWidth() const {
  int nWidth = m_pTimeScaleHeader ? m_pTimeScaleHeader->GetRect().Width() : 0;
  if (IsScale2Visible() && m_pTimeScaleHeader2) nWidth += m_pTimeScaleHeader2->GetRect().Width();
  return nWidth;
}

CRect CXTPCalendarDayView::GetDaysAreaRect() const {
  CRect rc(0, 0, 0, 0);
  if (!m_pControl || !m_pControl->GetSafeHwnd()) return rc;
  m_pControl->GetClientRect(&rc);
  // The left edge stops at the right one, so a narrow window gives an empty width and not a
  // negative one.
  rc.left = std::min(rc.right, rc.left + GetTimeScaleWidth());
  return rc;
}

// One flagged group in one day is enough, and the search stops there.
BOOL CXTPCalendarDayView::IsEventHiddenAbove() const {
  for (int d = 0; d < GetViewDayCount(); ++d) {
    CXTPCalendarDayViewDay* pDay = GetViewDay(d);
    for (int g = 0; pDay && g < pDay->GetViewGroupsCount(); ++g)
      if (pDay->GetViewGroup(g) && pDay->GetViewGroup(g)->m_bTimedEventsHiddenAbove) return TRUE;
  }
  return FALSE;
}

BOOL CXTPCalendarDayView::IsEventHiddenBelow() const {
  for (int d = 0; d < GetViewDayCount(); ++d) {
    CXTPCalendarDayViewDay* pDay = GetViewDay(d);
    for (int g = 0; pDay && g < pDay->GetViewGroupsCount(); ++g)
      if (pDay->GetViewGroup(g) && pDay->GetViewGroup(g)->m_bTimedEventsHiddenBelow) return TRUE;
  }
  return FALSE;
}
