// COleDateTime: construction, fields, comparison and arithmetic.
//
// Fields to dates: our own checks refuse invalid fields rather than carry
// them into the next month as the OLE conversions do, then the value is
// SystemTimeToVariantTime's, so that a date made from fields is the very
// double the system gives for them when it parses or converts a date (its
// last bit depends on the floating-point unit the system's sums round in).
// Dates to fields is VarUdateFromDate, whose rounding to the second the
// framework's users see.
#include <math.h>
#include <oledb.h>

#include "mfc/core/Archive.h"
#include "mfc/core/OleDateTime.h"
#include "mfc/core/Rounding.h"

namespace {

// Day numbers count from 30 December 1899, which is day 0.
constexpr long kMinDay = -657434;   // 1 January 100
constexpr long kMaxDay = 2958465;   // 31 December 9999

// Century years are leap years only when divisible by 400: 2000 is one, 1900 is not.
bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12, as it indexes the table; FieldsValid tests the month before calling.
int DaysInMonth(int y, int m) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

bool FieldsValid(int y, int mo, int d, int h, int mi, int s) {
  return y >= 100 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= DaysInMonth(y, mo) &&
         h >= 0 && h <= 23 && mi >= 0 && mi <= 59 && s >= 0 && s <= 59;
}

// Moments as a continuous count of days, and back.
double ToLinear(DATE dt) {
  // From 1899 on the count is the date itself (exactly: the day and its
  // fraction add back to it); calendars compare such dates by the million.
  if (dt >= 0) return dt;
  // In a negative DATE the fraction still counts forward from midnight: -1.25 is 06:00 on 29
  // December 1899. Its day -1 plus 0.25 gives -0.75 on the continuous scale, so order and
  // differences come out right.
  const double day = zel::mfc::TruncDouble(dt);
  return day + fabs(dt - day);
}

DATE FromLinear(double linear) {
  if (linear >= 0) return linear;
  // Reverses ToLinear: -0.75 has floor -1 and time of day 0.25, which gives back -1.25.
  const double day = zel::mfc::FloorDouble(linear);
  const double timeOfDay = linear - day;
  // For a tiny negative value such as -1e-20 the subtraction gives exactly 1.0. Without this line
  // the result would be -2, a midnight two days too early.
  if (timeOfDay >= 1.0) return day + 1.0;  // rounded up to the next midnight
  return day - timeOfDay;
}

bool InRange(DATE dt) {
  // The limits lie one day outside and are excluded, because the time of day moves a date away
  // from zero: -657434.75 is 18:00 on the first valid day.
  return dt > static_cast<double>(kMinDay - 1) && dt < static_cast<double>(kMaxDay + 1);
}

// Fields of a valid-range date, rounded to the nearest second as the OLE
// conversions round (the year checked, as rounding may reach 10000).
bool Breakdown(DATE dt, UDATE& ud) {
  if (!InRange(dt)) return false;  // also NaN
  // Callers read a date's fields one by one (year, month, day, ...): the
  // last date broken down on the thread answers them without converting
  // it again.
  struct Last {
    DATE dt;
    UDATE ud;
    // Needed because 0 is a real date, so dt alone cannot show that the entry is empty.
    bool bSet;
  };
  // One entry per thread, so no lock is needed. Failed conversions are not stored.
  static thread_local Last last = {0, {}, false};
  if (last.bSet && last.dt == dt) {
    ud = last.ud;
    return true;
  }
  UDATE out = {};
  if (FAILED(::VarUdateFromDate(dt, 0, &out))) return false;
  // The last half second of 9999 can round up into year 10000.
  if (out.st.wYear < 100 || out.st.wYear > 9999) return false;
  out.st.wMilliseconds = 0;
  // The caller's structure is written only on success, which GetAsUDATE relies on.
  ud = out;
  last = {dt, out, true};
  return true;
}

// Shared path of the field getters. A date whose status is valid can still fail here, because
// assigning a DATE does not check its range.
template <typename Getter>
int Field(const COleDateTime& date, Getter get) {
  UDATE ud;
  if (date.GetStatus() != COleDateTime::valid || !Breakdown(date.m_dt, ud))
    return AFX_OLE_DATETIME_ERROR;
  return get(ud);
}

}  // namespace

COleDateTime COleDateTime::GetCurrentTime() {
  SYSTEMTIME st;
  ::GetLocalTime(&st);
  // The milliseconds are dropped on the way, so the result is in whole seconds.
  return COleDateTime(st);
}

COleDateTime::COleDateTime(const VARIANT& varSrc) { *this = varSrc; }
COleDateTime::COleDateTime(__time32_t timeSrc) { SetFromTime64(timeSrc); }
COleDateTime::COleDateTime(__time64_t timeSrc) { SetFromTime64(timeSrc); }
COleDateTime::COleDateTime(const SYSTEMTIME& systimeSrc) { SetFromSystemTime(systimeSrc); }
COleDateTime::COleDateTime(const FILETIME& filetimeSrc) { *this = filetimeSrc; }

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
  SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
}

COleDateTime::COleDateTime(WORD wDosDate, WORD wDosTime) {
  m_status = ::DosDateTimeToVariantTime(wDosDate, wDosTime, &m_dt) ? valid : invalid;
  // A failed conversion leaves 0 in m_dt, as the other failing conversions here do.
  if (m_status != valid) m_dt = 0;
}

// Accepts any double as valid; a value out of range shows up only when its fields are asked for or
// arithmetic is done.
COleDateTime& COleDateTime::operator=(DATE dtSrc) noexcept {
  m_dt = dtSrc;
  m_status = valid;
  return *this;
}

COleDateTime& COleDateTime::operator=(const VARIANT& varSrc) {
  // Only a plain VT_DATE is taken directly; other types, a date by reference included, go through
  // the conversion below.
  if (V_VT(&varSrc) == VT_DATE) {
    m_dt = V_DATE(&varSrc);
    m_status = valid;
    return *this;
  }
  VARIANT varDate;
  ::VariantInit(&varDate);
  // The cast is needed because the function takes a non-const source; the result goes to a
  // separate variant, so varSrc is not changed.
  if (SUCCEEDED(::VariantChangeType(&varDate, const_cast<VARIANT*>(&varSrc), 0, VT_DATE))) {
    m_dt = V_DATE(&varDate);
    m_status = valid;
  } else {
    m_dt = 0;
    m_status = invalid;
  }
  ::VariantClear(&varDate);
  return *this;
}

COleDateTime& COleDateTime::operator=(__time32_t timeSrc) {
  SetFromTime64(timeSrc);
  return *this;
}

COleDateTime& COleDateTime::operator=(__time64_t timeSrc) {
  SetFromTime64(timeSrc);
  return *this;
}

COleDateTime& COleDateTime::operator=(const SYSTEMTIME& systimeSrc) {
  SetFromSystemTime(systimeSrc);
  return *this;
}

// A FILETIME is in UTC, so it is shifted to local time before it is split into fields.
COleDateTime& COleDateTime::operator=(const FILETIME& filetimeSrc) {
  FILETIME local;
  SYSTEMTIME st;
  if (::FileTimeToLocalFileTime(&filetimeSrc, &local) && ::FileTimeToSystemTime(&local, &st)) {
    SetFromSystemTime(st);
  } else {
    m_dt = 0;
    m_status = invalid;
  }
  return *this;
}

COleDateTime& COleDateTime::operator=(const UDATE& udate) {
  // Only the SYSTEMTIME part is used; wDayOfYear is ignored.
  SetFromSystemTime(udate.st);
  return *this;
}

void COleDateTime::SetFromTime64(__time64_t timeSrc) {
  const struct tm* local = _localtime64(&timeSrc);
  // _localtime64 returns null for a time it cannot represent, such as a negative one.
  if (!local) {
    m_dt = 0;
    m_status = invalid;
    return;
  }
  // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  SetDateTime(local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_hour,
              local->tm_min, local->tm_sec);
}

// Weekday and milliseconds are not passed on.
void COleDateTime::SetFromSystemTime(const SYSTEMTIME& st) {
  SetDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
}

// The field-based setters end here. 29 February 2024 at 12:00 gives 45351.5, while the same day in
// 2023 is refused and sets invalid with value 0. The returned status matches m_status.
int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
  if (!FieldsValid(nYear, nMonth, nDay, nHour, nMin, nSec)) {
    m_dt = 0;
    m_status = invalid;
    return invalid;
  }
  SYSTEMTIME st = {};
  // The casts to WORD lose nothing, since the check above has limited each field.
  st.wYear = static_cast<WORD>(nYear);
  st.wMonth = static_cast<WORD>(nMonth);
  st.wDay = static_cast<WORD>(nDay);
  st.wHour = static_cast<WORD>(nHour);
  st.wMinute = static_cast<WORD>(nMin);
  st.wSecond = static_cast<WORD>(nSec);
  DATE value = 0;
  if (!::SystemTimeToVariantTime(&st, &value)) {
    m_dt = 0;
    m_status = invalid;
    return invalid;
  }
  m_dt = value;
  m_status = valid;
  return valid;
}

int COleDateTime::SetDate(int nYear, int nMonth, int nDay) {
  return SetDateTime(nYear, nMonth, nDay, 0, 0, 0);
}

// Replaces the whole value, date included. 30 December 1899 is day 0, so only the fraction
// remains: 18:00 gives 0.75.
int COleDateTime::SetTime(int nHour, int nMin, int nSec) {
  return SetDateTime(1899, 12, 30, nHour, nMin, nSec);
}

// On failure sysTime is left untouched.
bool COleDateTime::GetAsSystemTime(SYSTEMTIME& sysTime) const {
  UDATE ud;
  if (m_status != valid || !Breakdown(m_dt, ud)) return false;
  sysTime = ud.st;
  return true;
}

bool COleDateTime::GetAsUDATE(UDATE& udate) const {
  return m_status == valid && Breakdown(m_dt, udate);
}

bool COleDateTime::GetAsDBTIMESTAMP(tagDBTIMESTAMP& timeStamp) const {
  SYSTEMTIME st;
  if (!GetAsSystemTime(st)) return false;
  timeStamp.year = static_cast<SHORT>(st.wYear);
  timeStamp.month = st.wMonth;
  timeStamp.day = st.wDay;
  timeStamp.hour = st.wHour;
  timeStamp.minute = st.wMinute;
  timeStamp.second = st.wSecond;
  // Breakdown has already rounded to whole seconds, so there is no fraction to report.
  timeStamp.fraction = 0;
  return true;
}

int COleDateTime::GetYear() const { return Field(*this, [](const UDATE& u) { return u.st.wYear; }); }
int COleDateTime::GetMonth() const { return Field(*this, [](const UDATE& u) { return u.st.wMonth; }); }
int COleDateTime::GetDay() const { return Field(*this, [](const UDATE& u) { return u.st.wDay; }); }
int COleDateTime::GetHour() const { return Field(*this, [](const UDATE& u) { return u.st.wHour; }); }
int COleDateTime::GetMinute() const {
  return Field(*this, [](const UDATE& u) { return u.st.wMinute; });
}
int COleDateTime::GetSecond() const {
  return Field(*this, [](const UDATE& u) { return u.st.wSecond; });
}
int COleDateTime::GetDayOfWeek() const {
  // The system counts Sunday as 0; callers get 1 for Sunday to 7 for Saturday.
  return Field(*this, [](const UDATE& u) { return u.st.wDayOfWeek + 1; });
}
int COleDateTime::GetDayOfYear() const {
  return Field(*this, [](const UDATE& u) { return u.wDayOfYear; });
}

// Compares on the continuous scale, where -0.25 and 0.25 are the same moment. Two null dates are
// equal, but two invalid ones are not.
bool COleDateTime::operator==(const COleDateTime& date) const noexcept {
  if (m_status == valid && date.m_status == valid) return ToLinear(m_dt) == ToLinear(date.m_dt);
  return m_status == null && date.m_status == null;
}

bool COleDateTime::operator<(const COleDateTime& date) const noexcept {
  return m_status == valid && date.m_status == valid && ToLinear(m_dt) < ToLinear(date.m_dt);
}

bool COleDateTime::operator>(const COleDateTime& date) const noexcept { return date < *this; }

// Written out rather than as the negation of operator>, which would be true for null or invalid
// dates. Two null dates are thus equal yet not less than or equal.
bool COleDateTime::operator<=(const COleDateTime& date) const noexcept {
  return m_status == valid && date.m_status == valid && ToLinear(m_dt) <= ToLinear(date.m_dt);
}

bool COleDateTime::operator>=(const COleDateTime& date) const noexcept { return date <= *this; }

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& dateSpan) const noexcept {
  COleDateTime result;
  // Null is tested first, so null combined with invalid gives null.
  if (m_status == null || dateSpan.m_status == COleDateTimeSpan::null) {
    result.m_status = null;
  } else if (m_status == invalid || dateSpan.m_status == COleDateTimeSpan::invalid) {
    result.m_status = invalid;
  } else {
    // Adding to the raw value would go wrong before day 0: -1.25 plus half a day must be -1.75,
    // 18:00 on the same day, but plain addition gives -0.75, a day later.
    result.m_dt = FromLinear(ToLinear(m_dt) + dateSpan.m_span);
    if (!InRange(result.m_dt)) result.m_status = invalid;
  }
  return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& dateSpan) const noexcept {
  // Copying the span keeps its status, so null and invalid carry through the addition.
  COleDateTimeSpan negated = dateSpan;
  negated.m_span = -dateSpan.m_span;
  return *this + negated;
}

COleDateTime& COleDateTime::operator+=(const COleDateTimeSpan& dateSpan) noexcept {
  return *this = *this + dateSpan;
}

COleDateTime& COleDateTime::operator-=(const COleDateTimeSpan& dateSpan) noexcept {
  return *this = *this - dateSpan;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& date) const noexcept {
  COleDateTimeSpan result;
  if (m_status == null || date.m_status == null) {
    result.m_status = COleDateTimeSpan::null;
  } else if (m_status == invalid || date.m_status == invalid) {
    result.m_status = COleDateTimeSpan::invalid;
  } else {
    // The span is a signed number of days, negative when this date is the earlier one.
    result = COleDateTimeSpan(ToLinear(m_dt) - ToLinear(date.m_dt));
  }
  return result;
}

// Status as a LONG, then the double: operator>> reads in this order and with these types, so the
// two must change together.
CArchive& operator<<(CArchive& ar, const COleDateTime& dateSrc) {
  return ar << static_cast<LONG>(dateSrc.m_status) << dateSrc.m_dt;
}

CArchive& operator>>(CArchive& ar, COleDateTime& dateSrc) {
  LONG status = 0;
  ar >> status >> dateSrc.m_dt;
  dateSrc.m_status = static_cast<COleDateTime::DateTimeStatus>(status);
  return ar;
}
