/*
 * Converts between time and pixels for the timeline's axis and keeps the strip that shows it. The
 * parameters object turns its kind, count and width into a span per interval and per pixel, and
 * aligns a date to its interval's start. The strip holds one such object and swaps it when the
 * scale changes. That object reaches back through the strip to the view, for the control's first
 * day of the week and the painter's part. AdjustLayout must run before Draw, since both rectangles
 * are empty until then.
 */
#include "xtp/calendar/views/XTPCalendarTimeLineViewTimeScale.h"

#include <cmath>

#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/common/XTPCalendarUtils.h"

IMPLEMENT_DYNAMIC(CXTPCalendarTLV_TimeScaleParams, CCmdTarget)
IMPLEMENT_DYNAMIC(CXTPCalendarTimeLineViewTimeScale, CCmdTarget)

namespace {

// The largest span a date-time can be moved by and stay a date.
constexpr double kScaleMaxSpanDays = 3615897.0;

// The local time of the system clock, as the strip starts.
COleDateTime ScaleStartNow() {
  SYSTEMTIME st;
  ::GetLocalTime(&st);
  return COleDateTime(st);
}

// Rounds towards minus infinity for a positive b, where plain division rounds towards zero: -1 by
// 7 gives -((1 + 6) / 7) = -1, not 0. Days before the week anchor need this to land in the week
// that holds them.
int ScaleFloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

// --- Scale parameters ---

CXTPCalendarTLV_TimeScaleParams::CXTPCalendarTLV_TimeScaleParams(
    CXTPCalendarTimeLineViewTimeScale* pTimeScale, int nKind, int nCount, int nWidth, int nScaleID)
    : m_nKind(nKind), m_nCount(nCount), m_nWidth(nWidth), m_pTimeScale(pTimeScale),
      m_nScaleID(nScaleID) {}

// Spans are in days, so 30 minutes give 30 / 1440 = 0.0208. Months and years have no fixed length
// and count with their longest, 31 and 366 days.
COleDateTimeSpan CXTPCalendarTLV_TimeScaleParams::GetScaleIntervalSpan() const {
  const double n = m_nCount;
  switch (m_nKind) {
    case xtpDTScale_Sec: return COleDateTimeSpan(n / 86400.0);
    case xtpDTScale_Min: return COleDateTimeSpan(n / 1440.0);
    case xtpDTScale_Hour: return COleDateTimeSpan(n / 24.0);
    case xtpDTScale_Day: return COleDateTimeSpan(n);
    case xtpDTScale_WorkWeek: return COleDateTimeSpan(n * 5.0);
    case xtpDTScale_Week: return COleDateTimeSpan(n * 7.0);
    case xtpDTScale_Month: return COleDateTimeSpan(n * 31.0);
    case xtpDTScale_Year: return COleDateTimeSpan(n * 366.0);
    default: return COleDateTimeSpan(0.0);
  }
}

// On the day scale 30 minutes over 31 pixels make about 58 seconds per pixel. A width below 1
// counts as 1, which also avoids a division by zero.
COleDateTimeSpan CXTPCalendarTLV_TimeScaleParams::GetTimePerPixel() const {
  const int nWidth = m_nWidth < 1 ? 1 : m_nWidth;
  COleDateTimeSpan sp(static_cast<double>(GetScaleIntervalSpan()) / nWidth);
  if (std::fabs(static_cast<double>(sp)) > kScaleMaxSpanDays) sp.SetStatus(COleDateTimeSpan::invalid);
  return sp;
}

COleDateTime CXTPCalendarTLV_TimeScaleParams::CalcScaleIntervalBegin(const COleDateTime& dt) const {
  // A count of 0 would divide by zero below, and an invalid date has no usable fields; both give
  // the date back unchanged.
  if (m_nCount == 0 || dt.GetStatus() != COleDateTime::valid) return dt;
  const int n = m_nCount < 0 ? -m_nCount : m_nCount;
  COleDateTime dtBegin = dt;
  switch (m_nKind) {
    case xtpDTScale_Sec:
      // Integer division drops the remainder: with n = 15, second 47 becomes 47 / 15 * 15 = 45.
      // Counting restarts with each minute, so an n that does not divide 60 leaves a shorter last
      // interval; minutes within the hour and hours within the day behave alike.
      dtBegin.SetDateTime(dt.GetYear(), dt.GetMonth(), dt.GetDay(), dt.GetHour(), dt.GetMinute(),
                          dt.GetSecond() / n * n);
      break;
    case xtpDTScale_Min:
      dtBegin.SetDateTime(dt.GetYear(), dt.GetMonth(), dt.GetDay(), dt.GetHour(),
                          dt.GetMinute() / n * n, 0);
      break;
    case xtpDTScale_Hour:
      dtBegin.SetDateTime(dt.GetYear(), dt.GetMonth(), dt.GetDay(), dt.GetHour() / n * n, 0, 0);
      break;
    case xtpDTScale_Day: {
      // Intervals of n days counted from the first of the month; with one
      // day, the date's own day. The multiples of n themselves would put
      // the first days of a month on a day 0.
      const int nDay = (dt.GetDay() - 1) / n * n + 1;
      // With n = 7 the 20th gives 19 / 7 * 7 + 1 = 15.
      CXTPCalendarUtils::SetMonthDay(dtBegin, nDay);
      break;
    }
    // A work week aligns on the same seven-day grid as a full week, although its span is five
    // days.
    case xtpDTScale_WorkWeek:
    case xtpDTScale_Week: {
      // Weeks begin on the window's first day of the week; n of them are
      // counted from the first such day after the calendar's day 0.
      int nFirstDay = 1;
      CXTPCalendarTimeLineView* pView = m_pTimeScale ? m_pTimeScale->GetView() : nullptr;
      CXTPCalendarControl* pControl = pView ? pView->GetCalendarControl() : nullptr;
      if (pControl) nFirstDay = pControl->GetFirstDayOfWeek();
      const COleDateTime dtDay = CXTPCalendarUtils::ResetTime(dt);
      // Day 0 (30 December 1899) is a Saturday, day of the week 7.
      const int nAnchor = ((nFirstDay - 7) % 7 + 7) % 7;
      // Midnight is a whole day number; adding a half before the floor keeps a value slightly
      // below it from falling to the previous day.
      const int nDayNumber = static_cast<int>(std::floor(dtDay.m_dt + 0.5));
      const int nLength = 7 * n;
      // With Sunday (1) as first day the anchor is 1; for n = 1, day number 45000 gives 1 + 6428 *
      // 7 = 44997, the Sunday before it.
      const int nStart = nAnchor + ScaleFloorDiv(nDayNumber - nAnchor, nLength) * nLength;
      dtBegin = dtDay + COleDateTimeSpan(static_cast<double>(nStart - nDayNumber));
      dtBegin = CXTPCalendarUtils::ResetTime(dtBegin);
      break;
    }
    case xtpDTScale_Month:
      // Months are counted from January: with n = 3, August gives 7 / 3 * 3 + 1 = 7, so July
      // starts the interval.
      dtBegin.SetDateTime(dt.GetYear(), (dt.GetMonth() - 1) / n * n + 1, 1, 0, 0, 0);
      break;
    case xtpDTScale_Year: {
      const int nYear = dt.GetYear() / n * n;
      // COleDateTime accepts years from 100 on. With n = 10 the year 2024 gives 2020, but a result
      // below 100 falls back to the date's own year.
      dtBegin.SetDateTime(nYear < 100 ? dt.GetYear() : nYear, 1, 1, 0, 0, 0);
      break;
    }
    default:
      break;
  }
  return dtBegin;
}

CXTPCalendarViewPart* CXTPCalendarTLV_TimeScaleParams::GetPainterPart() const {
  CXTPCalendarTimeLineView* pView = m_pTimeScale ? m_pTimeScale->GetView() : nullptr;
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  return pPainter ? pPainter->GetTimeLineTimeScalePart(m_nScaleID) : nullptr;
}

// --- The scale strip ---

CXTPCalendarTimeLineViewTimeScale::CXTPCalendarTimeLineViewTimeScale(CXTPCalendarTimeLineView* pView)
    : m_rcDrawn(0, 0, 0, 0), m_pView(pView), m_dtStartViewDate(ScaleStartNow()), m_rcLayout(0, 0, 0, 0),
      m_pTimeScaleParams(new CXTPCalendarTLV_TimeScaleParams_Day(this)) {}

CXTPCalendarTimeLineViewTimeScale::~CXTPCalendarTimeLineViewTimeScale() {
  // Releases the strip's one reference instead of deleting, so an object that others still hold
  // lives on.
  if (m_pTimeScaleParams) m_pTimeScaleParams->InternalRelease();
  m_pTimeScaleParams = nullptr;
}

void CXTPCalendarTimeLineViewTimeScale::SetTimeScaleID(int nScaleID) {
  CXTPCalendarTLV_TimeScaleParams* pNew = nullptr;
  switch (nScaleID) {
    case xtpTSPID_Week:
    // Both identifiers get the same class, so GetScaleID answers xtpTSPID_Week for either.
    case xtpTSPID_WorkWeek: pNew = new CXTPCalendarTLV_TimeScaleParams_Week(this); break;
    case xtpTSPID_Month: pNew = new CXTPCalendarTLV_TimeScaleParams_Month(this); break;
    default: pNew = new CXTPCalendarTLV_TimeScaleParams_Day(this); break;
  }
  // A new CCmdTarget starts with one reference, which passes to the strip here; nothing is
  // released in this method.
  SetTimeScaleParams(pNew);
}

void CXTPCalendarTimeLineViewTimeScale::SetTimeScaleParams(CXTPCalendarTLV_TimeScaleParams* pParams) {
  // Treating the current object as the old one would release the reference the strip still relies
  // on.
  if (!pParams || pParams == m_pTimeScaleParams) return;
  CXTPCalendarTLV_TimeScaleParams* pOld = m_pTimeScaleParams;
  // The new object is in place before the old one is released, so the member never points to a
  // destroyed object.
  m_pTimeScaleParams = pParams;
  if (pOld) pOld->InternalRelease();
}

void CXTPCalendarTimeLineViewTimeScale::AdjustLayout(const CRect& rcParent) {
  if (!m_pTimeScaleParams) return;
  m_rcDrawn = rcParent;
  m_rcLayout = rcParent;
  int nHeight = kDefaultHeight;
  CXTPCalendarViewPart* pPart = m_pTimeScaleParams->GetPart();
  CXTPCalendarPainter* pPainter = m_pView ? m_pView->GetPaintManager() : nullptr;
  CXTPCalendarControl* pControl = m_pView ? m_pView->GetCalendarControl() : nullptr;
  if (pPart && pPainter) {
    HWND hWnd = pControl ? pControl->GetSafeHwnd() : nullptr;
    // Without a window the handle is null and GetDC gives the screen's DC, so the height can still
    // be measured. If no DC is to be had, the default height stays.
    HDC hDC = ::GetDC(hWnd);
    if (hDC) {
      CDC dc;
      dc.Attach(hDC);
      nHeight = pPainter->CalcTimeLineTimeScaleHeight(&dc, pPart);
      // Detached first, because the CDC destructor would delete a handle that came from GetDC and
      // has to go back through ReleaseDC.
      dc.Detach();
      ::ReleaseDC(hWnd, hDC);
    }
  }
  m_rcDrawn.bottom = m_rcDrawn.top + nHeight;
  m_rcLayout.bottom = m_rcLayout.top + nHeight;
}

CRect CXTPCalendarTimeLineViewTimeScale::GetScaleRect(int nOffsetY) const {
  CRect rc(m_rcLayout);
  rc.OffsetRect(0, nOffsetY);
  return rc;
}

void CXTPCalendarTimeLineViewTimeScale::Draw(CDC* pDC) {
  if (!m_pTimeScaleParams || !pDC) return;
  CXTPCalendarViewPart* pPart = m_pTimeScaleParams->GetPart();
  CXTPCalendarPainter* pPainter = m_pView ? m_pView->GetPaintManager() : nullptr;
  if (pPart && pPainter) pPainter->DrawTimeLineTimeScale(pDC, pPart, m_rcDrawn, m_pView);
}
