/*
 * Keeps a moment and a duration as 64-bit millisecond counts, which are divided by kMsPerDay to
 * get whole days and the time within a day. Calendar parts, host day counts and ISO text are all
 * converted to or from that one number. Addition and subtraction go through AddMs and SubMs, while
 * input in host days is clamped and rounded to the second. The null flag is held by the base class
 * apart from the number, so methods such as GetParts that do not test it work on whatever count is
 * stored.
 */
#include "core/values/ZELDataDateTime.h"

#include <time.h>
#include <wchar.h>

#include "core/helpers/ZELBuffer.h"
#include "core/helpers/ZELReader.h"
#include "mfc/core/Archive.h"
#include "core/values/ZELDataInternal.h"

IMPLEMENT_SERIAL(CZELDataDateTime, CZELData, 1)
IMPLEMENT_SERIAL(CZELDataDateTimeSpan, CZELData, 1)

using zel::data::Clamp;

namespace {

// To the nearest whole second, a remainder of 500 ms or more rounding up;
// negative values are cut toward zero.
__int64 RoundToSecond(__int64 ms) {
  // The remainder has the sign of ms: 1499 gives 1000 and 1500 gives 2000, while -1700 has
  // remainder -700 and gives -1000.
  const __int64 r = ms % 1000;
  ms -= r;
  if (r >= 500) ms += 1000;
  return ms;
}

// Whole days and the time of day of a millisecond count (C division).
int DayPart(__int64 ms) { return Clamp(ms / CZELData::kMsPerDay, -0x7FFFFFFF - 1, 0x7FFFFFFF); }
// Division and remainder both cut toward zero, so 86400001 is day 1 and 1 ms, but -1 is day 0 and
// -1 ms. Callers must therefore expect a negative time part when the count is negative.
int TimePart(__int64 ms) { return static_cast<int>(ms % CZELData::kMsPerDay); }

}  // namespace

// CZELDataDateTime

CZELDataDateTime::CZELDataDateTime() : CZELData(true), m_nMs(0) {}

CZELDataDateTime::CZELDataDateTime(const CZELDataDateTime& other)
    : CZELData(other), m_nMs(other.m_nMs) {
  OnChanged();
}

CZELDataDateTime::CZELDataDateTime(const CZELDataDate& date, const CZELDataTime& time)
    : CZELData(false),
      m_nMs(static_cast<__int64>(date.m_nDays) * kMsPerDay + time.m_nMs) {}

CZELDataDateTime::CZELDataDateTime(const COleDateTime& dateTime) : CZELData(true), m_nMs(0) {
  SYSTEMTIME st;
  // GetAsSystemTime rounds to the second and refuses dates out of range.
  if (dateTime.GetStatus() == COleDateTime::valid && dateTime.GetAsSystemTime(st)) {
    m_nMs = DateTimeToMs(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, 0);
    SetNullFlag(false);
  }
}

CZELDataDateTime& CZELDataDateTime::operator=(const CZELDataDateTime& other) {
  CZELData::operator=(other);
  m_nMs = other.m_nMs;
  OnChanged();
  return *this;
}

CZELDataDateTime CZELDataDateTime::Now() {
  const time_t now = time(nullptr);
  CZELDataDateTime result;
  if (const tm* local = localtime(&now)) {
    result.Set(local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_hour,
               local->tm_min, local->tm_sec > 59 ? 59 : local->tm_sec, 0);
  }
  return result;
}

bool CZELDataDateTime::Set(int year, int month, int day, int hour, int minute, int second,
                           int ms) {
  const __int64 value = DateTimeToMs(year, month, day, hour, minute, second, ms);
  // DateTimeToMs gives 0 for a refused input, but 0 is also the true count of 1 January 1 at
  // midnight. The parts are compared so that this one moment is still accepted. On refusal the
  // function returns before touching the number or the flag.
  if (value == 0 && !(year == 1 && month == 1 && day == 1 && hour == 0 && minute == 0 &&
                      second == 0 && ms == 0)) {
    return false;
  }
  m_nMs = value;
  SetNullFlag(false);
  OnChanged();
  return true;
}

void CZELDataDateTime::GetParts(int& year, int& month, int& day, int& hour, int& minute,
                                int& second, int& ms) const {
  // The null flag is not consulted; a null value yields the parts of the number it still holds.
  DaysToDate(DayPart(m_nMs), year, month, day);
  MsToTime(TimePart(m_nMs), hour, minute, second, ms);
}

void CZELDataDateTime::Split(CZELDataDate& date, CZELDataTime& time) const {
  if (IsNull()) return;
  const int days = DayPart(m_nMs);
  const int ms = TimePart(m_nMs);
  // A count before 1 January 1 can have a negative day or time part. Such a part leaves its
  // argument unchanged, so the two arguments are tested separately.
  if (days >= 0) date.SetDays(days);
  if (ms >= 0) time.SetMs(ms);
}

CZELDataDate CZELDataDateTime::GetDate() const {
  CZELDataDate date;
  if (IsNull()) {
    // A new CZELDataDate is day 0 and not null, so the null state has to be set here explicitly.
    date.SetNullFlag(true);
    return date;
  }
  date.m_nDays = Clamp(DayPart(m_nMs), 0, kMaxDays);
  return date;
}

CZELDataTime CZELDataDateTime::GetTime() const {
  CZELDataTime time;
  if (!IsNull()) time.SetMs(Clamp(TimePart(m_nMs), 0, kMaxTimeMs));
  return time;
}

void CZELDataDateTime::SetDate(const CZELDataDate& date) {
  // The time part comes from the stored number even if this value is null. A newly made value
  // holds 0, so it gets midnight of the given date.
  m_nMs = static_cast<__int64>(date.m_nDays) * kMsPerDay + TimePart(m_nMs);
  SetNullFlag(false);
  OnChanged();
}

void CZELDataDateTime::SetTime(const CZELDataTime& time) {
  m_nMs = static_cast<__int64>(DayPart(m_nMs)) * kMsPerDay + time.m_nMs;
  SetNullFlag(false);
  OnChanged();
}

// Adds the offset to kHostMs0, the count of 31 December 1967 at midnight. For d = 1.5 the offset
// is 129600000 ms and the result is 1 January 1968 at noon.
void CZELDataDateTime::SetFromHostDays(double d) {
  const __int64 offset = zel::data::TruncClamped(d * kMsPerDay, kMaxMs);
  __int64 value = kHostMs0 + offset;
  // The offset was limited before kHostMs0 was added, so the sum needs its own clamp at both ends.
  if (value < 0) value = 0;
  if (value > kMaxMs) value = kMaxMs;
  m_nMs = RoundToSecond(value);
  // Rounding up can carry a value near the upper limit past kMaxMs; taking back one second keeps
  // it a whole second within the range.
  if (m_nMs > kMaxMs) m_nMs -= 1000;
  SetNullFlag(false);
  OnChanged();
}

void CZELDataDateTime::SetInternalNumber(double d) {
  // The test d != d is true just for NaN. NaN and negative numbers both become 0, which is 31
  // December 1967 at midnight.
  SetFromHostDays(d < 0 || d != d ? 0.0 : d);
}

void CZELDataDateTime::GetOleDateTime(COleDateTime& dateTime) const {
  if (IsNull()) {
    dateTime.m_dt = 0;
    dateTime.SetStatus(COleDateTime::invalid);
    return;
  }
  int year, month, day, hour, minute, second, ms;
  GetParts(year, month, day, hour, minute, second, ms);
  // Invalid (0) outside the years 100 to 9999.
  dateTime.SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime CZELDataDateTime::GetOleDateTime() const {
  COleDateTime dateTime;
  GetOleDateTime(dateTime);
  return dateTime;
}

CZELDataDateTime CZELDataDateTime::operator+(const CZELDataDateTimeSpan& span) const {
  CZELDataDateTime result(*this);
  if (IsNull() || span.IsNull()) {
    result.SetNullFlag(true);
    return result;
  }
  result.m_nMs = zel::data::AddMs(m_nMs, span.m_nMs);
  return result;
}

CZELDataDateTime CZELDataDateTime::operator-(const CZELDataDateTimeSpan& span) const {
  CZELDataDateTime result(*this);
  if (IsNull() || span.IsNull()) {
    result.SetNullFlag(true);
    return result;
  }
  result.m_nMs = zel::data::SubMs(m_nMs, span.m_nMs);
  return result;
}

CZELDataDateTime& CZELDataDateTime::operator+=(const CZELDataDateTimeSpan& span) {
  if (IsNull() || span.IsNull()) return *this;
  m_nMs = zel::data::AddMs(m_nMs, span.m_nMs);
  OnChanged();
  return *this;
}

CZELDataDateTimeSpan CZELDataDateTime::operator-(const CZELDataDateTime& other) const {
  CZELDataDateTimeSpan span;
  if (IsNull() || other.IsNull()) return span;
  const __int64 diff = zel::data::SubMs(m_nMs, other.m_nMs);
  // INT64_MIN has no positive counterpart in 64 bits and negating it would overflow, so it is
  // replaced by INT64_MAX.
  span.m_nMs = diff < 0 ? (diff == INT64_MIN ? INT64_MAX : -diff) : diff;
  return span;
}

void CZELDataDateTime::Serialize(CArchive& ar) {
  CZELData::Serialize(ar);
  if (zel::data::SerializeValue<LONGLONG>(ar, m_nMs)) OnChanged();
}

int CZELDataDateTime::Compare(const CZELData* other) const {
  return zel::data::CompareByMember(*this, other, &CZELDataDateTime::m_nMs);
}

CString CZELDataDateTime::GetInternal() const {
  // Noon on 1 January 1968 gives 1.500000. Six decimals resolve about 86 ms, so milliseconds are
  // not kept exactly; SetInternal rounds to the second, which absorbs that error for whole-second
  // values.
  return zel::data::InternalText(*this, L"%f", static_cast<double>(m_nMs - kHostMs0) / kMsPerDay);
}

void CZELDataDateTime::SetInternal(LPCWSTR text) {
  // Unreadable input leaves the value as it is, the null flag included.
  if (zel::data::IsEmptyText(text)) return;
  // Negative counts are accepted here, unlike in SetInternalNumber: "-1" is 30 December 1967.
  SetFromHostDays(zel::data::LeadingDouble(text));
}

CString CZELDataDateTime::GetISO() const {
  CString text;
  if (IsNull()) return text;
  int year, month, day, hour, minute, second, ms;
  GetParts(year, month, day, hour, minute, second, ms);
  text.Format(L"%04d-%02d-%02d %02d:%02d:%02d.%03d", year, month, day, hour, minute, second, ms);
  return text;
}

void CZELDataDateTime::SetISO(LPCWSTR text) {
  // The full form YYYY-MM-DD HH:MM:SS.mmm has 23 characters. Shorter text, like parts that Set
  // refuses, leaves the old value and its null flag in place.
  if (!text || wcslen(text) < 23) return;
  using zel::data::LeadingInt;
  // Each part is read at its fixed position in that form, so leading zeros are required and the
  // separators are not checked.
  Set(LeadingInt(text, 0), LeadingInt(text, 5), LeadingInt(text, 8), LeadingInt(text, 11),
      LeadingInt(text, 14), LeadingInt(text, 17), LeadingInt(text, 20));
}

void CZELDataDateTime::Write(CZELBuffer& buffer) const {
  CZELData::Write(buffer);
  buffer.WriteInt64(m_nMs);
}

void CZELDataDateTime::Read(CZELReader& reader) {
  CZELData::Read(reader);
  m_nMs = reader.ReadInt64(0);
  OnChanged();
}

// CZELDataDateTimeSpan

CZELDataDateTimeSpan::CZELDataDateTimeSpan() : CZELData(false), m_nMs(0) {}

CZELDataDateTimeSpan::CZELDataDateTimeSpan(const CZELDataDateTimeSpan& other)
    : CZELData(other), m_nMs(other.m_nMs) {}

CZELDataDateTimeSpan::CZELDataDateTimeSpan(const CZELDataTimeSpan& span)
    : CZELData(false), m_nMs(span.IsNull() ? 0 : span.m_nMs) {}

CZELDataDateTimeSpan::CZELDataDateTimeSpan(const CZELDataDateSpan& days,
                                           const CZELDataTimeSpan& time)
    : CZELData(false),
      m_nMs((days.IsNull() ? 0 : static_cast<__int64>(days.m_nDays) * kMsPerDay) +
            (time.IsNull() ? 0 : time.m_nMs)) {}

CZELDataDateTimeSpan& CZELDataDateTimeSpan::operator=(const CZELDataDateTimeSpan& other) {
  CZELData::operator=(other);
  m_nMs = other.m_nMs;
  OnChanged();
  return *this;
}

CZELDataDateTimeSpan CZELDataDateTimeSpan::FromMinutes(double minutes) {
  CZELDataDateTimeSpan span;
  // Fractions of a millisecond are dropped after scaling: 1.5 minutes gives 90000 ms.
  span.m_nMs = zel::data::TruncClamped(minutes * 60000.0, kMaxMs);
  return span;
}

CZELDataDateSpan CZELDataDateTimeSpan::GetDateSpan() const {
  // A negative duration is clamped to 0 days. The null case passes 0 and is flagged afterwards,
  // because the constructor makes a span that is not null.
  CZELDataDateSpan span(IsNull() ? 0 : Clamp(m_nMs / kMsPerDay, 0, kMaxDays));
  if (IsNull()) span.SetNullFlag(true);
  return span;
}

CZELDataTimeSpan CZELDataDateTimeSpan::GetTimeSpan() const {
  if (IsNull()) return CZELDataTimeSpan();
  // The remainder of a negative duration is negative or 0 and is clamped to 0, so the sign does
  // not survive in the parts.
  return CZELDataTimeSpan(Clamp(m_nMs % kMsPerDay, 0, kMaxTimeMs));
}

CZELDataDateTimeSpan CZELDataDateTimeSpan::operator+(const CZELDataDateTimeSpan& other) const {
  CZELDataDateTimeSpan sum;
  if (!IsNull() && !other.IsNull()) sum.m_nMs = zel::data::AddMs(m_nMs, other.m_nMs);
  return sum;
}

CZELDataDateTimeSpan CZELDataDateTimeSpan::operator-(const CZELDataDateTimeSpan& other) const {
  CZELDataDateTimeSpan diff;
  if (!IsNull() && !other.IsNull()) diff.m_nMs = zel::data::SubMs(m_nMs, other.m_nMs);
  return diff;
}

void CZELDataDateTimeSpan::Serialize(CArchive& ar) {
  CZELData::Serialize(ar);
  if (zel::data::SerializeValue<LONGLONG>(ar, m_nMs)) OnChanged();
}

int CZELDataDateTimeSpan::Compare(const CZELData* other) const {
  return zel::data::CompareByMember(*this, other, &CZELDataDateTimeSpan::m_nMs);
}

CString CZELDataDateTimeSpan::GetInternal() const {
  return zel::data::InternalText(*this, L"%f", static_cast<double>(m_nMs) / kMsPerDay);
}

void CZELDataDateTimeSpan::SetInternal(LPCWSTR text) {
  // Unlike the date-time's SetInternal, empty text makes the span null instead of leaving it
  // unchanged.
  SetNullFlag(true);
  OnChanged();
  if (zel::data::IsEmptyText(text)) return;
  const double d = zel::data::LeadingDouble(text);
  m_nMs = RoundToSecond(zel::data::TruncClamped(d * kMsPerDay, kMaxMs));
  if (m_nMs > kMaxMs) m_nMs -= 1000;
  SetNullFlag(false);
  OnChanged();
}

CString CZELDataDateTimeSpan::GetISO() const {
  CString text;
  if (IsNull()) return text;
  int hours, minutes, seconds, ms;
  SplitTimeSpan(GetTimeSpan().m_nMs, hours, minutes, seconds, ms);
  // Days and time of day are taken separately: 90061001 ms is 1 day and 3661001 ms, written as "1
  // 1:01:01.001".
  text.Format(L"%d %d:%02d:%02d.%03d", GetDateSpan().m_nDays, hours, minutes, seconds, ms);
  return text;
}

void CZELDataDateTimeSpan::SetISO(LPCWSTR text) {
  SetNullFlag(true);
  OnChanged();
  if (zel::data::IsEmptyText(text)) return;
  using zel::data::LeadingInt;
  // "days hours:minutes:seconds.fraction"; missing parts count 0.
  const wchar_t* blank = wcschr(text, L' ');
  // With no blank the whole text is a day count, so "5" is 5 days. With a leading blank the days
  // are 0, which keeps LeadingInt from taking the hours for days.
  const int days = blank == text ? 0 : LeadingInt(text);
  int hours = 0, minutes = 0, seconds = 0, ms = 0;
  if (const wchar_t* p = blank) {
    ++p;
    hours = LeadingInt(p);
    // Each later part is read if its separator is found, so "2 3:15" stops after the minutes and
    // leaves seconds and ms at 0.
    if ((p = wcschr(p, L':'))) {
      ++p;
      minutes = LeadingInt(p);
      if ((p = wcschr(p, L':'))) {
        ++p;
        seconds = LeadingInt(p);
        // The first three digits after the point, as a fraction of a second:
        // ".5" is half a second, not 5 ms (read as a whole number it would be).
        if (const wchar_t* dot = wcschr(p, L'.')) {
          int scale = 100;
          // The scale runs 100, 10, 1 and then 0, which ends the loop after three digits: ".25"
          // gives 200 + 50 = 250 ms, and further digits are cut, not rounded.
          for (const wchar_t* q = dot + 1; *q >= L'0' && *q <= L'9' && scale; ++q, scale /= 10)
            ms += (*q - L'0') * scale;
        }
      }
    }
  }
  m_nMs = SpanToMs(days, hours, minutes, seconds, ms);
  SetNullFlag(false);
  OnChanged();
}

void CZELDataDateTimeSpan::Write(CZELBuffer& buffer) const {
  CZELData::Write(buffer);
  buffer.WriteInt64(m_nMs);
}

void CZELDataDateTimeSpan::Read(CZELReader& reader) {
  CZELData::Read(reader);
  m_nMs = reader.ReadInt64(0);
  OnChanged();
}
