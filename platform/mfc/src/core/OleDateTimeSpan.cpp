// COleDateTimeSpan: a signed count of days with a status.
#include <math.h>
#include <stdio.h>

#include "mfc/core/Archive.h"
#include "mfc/core/OleDateTime.h"
#include "mfc/core/Rounding.h"

namespace {

// Applies on both sides of zero, and the limits themselves still count as valid (see CheckRange).
constexpr double kMaxDaysInSpan = 3615897.0;

// The span in whole seconds, rounded half away from zero. Differences of
// dates carry a few ulps of error, so a span meant as n.5 s counts as such.
long long RoundedSeconds(double days) {
  // Works on the absolute value so that the floor treats both signs alike: 2.5 s gives
  // floor(3.000001) = 3, and -2.5 s gives -3. The 1e-6 lifts a value such as 2.4999999999 over the
  // edge.
  const double seconds = fabs(days) * 86400.0;
  const long long whole = zel::mfc::TruncToLongLong(zel::mfc::FloorDouble(seconds + 0.5 + 1e-6));
  return days < 0 ? -whole : whole;
}

COleDateTimeSpan::DateTimeSpanStatus Combined(const COleDateTimeSpan& a,
                                              const COleDateTimeSpan& b) {
  // Null is tested first, so null combined with invalid gives null.
  if (a.m_status == COleDateTimeSpan::null || b.m_status == COleDateTimeSpan::null)
    return COleDateTimeSpan::null;
  if (a.m_status == COleDateTimeSpan::invalid || b.m_status == COleDateTimeSpan::invalid)
    return COleDateTimeSpan::invalid;
  return COleDateTimeSpan::valid;
}

}  // namespace

COleDateTimeSpan::COleDateTimeSpan(double dblSpanSrc) noexcept : m_span(dblSpanSrc), m_status(valid) {
  CheckRange();
}

COleDateTimeSpan::COleDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept {
  SetDateTimeSpan(lDays, nHours, nMins, nSecs);
}

COleDateTimeSpan& COleDateTimeSpan::operator=(double dblSpanSrc) noexcept {
  m_span = dblSpanSrc;
  m_status = valid;
  CheckRange();
  return *this;
}

void COleDateTimeSpan::SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept {
  // One division of the exact second count: spans built from minutes or
  // seconds then equal the same span built any other exact way.
  const double seconds = ((static_cast<double>(lDays) * 24.0 + nHours) * 60.0 + nMins) * 60.0 + nSecs;
  // Parts may exceed their usual range or differ in sign: 1 day and -1 hour give 82800 s, which
  // reads back as 23 hours.
  m_span = seconds / 86400.0;
  m_status = valid;
  CheckRange();
}

void COleDateTimeSpan::CheckRange() noexcept {
  // Written as a negated "in range" test so that a NaN, which fails both comparisons, also becomes
  // invalid. This can set invalid but never valid, so callers set the status to valid first.
  if (!(m_span >= -kMaxDaysInSpan && m_span <= kMaxDaysInSpan)) m_status = invalid;
}

// Whole days, cut toward zero from the rounded seconds: 36 hours give 1.0, not 1.5. The hour and
// minute totals are cut the same way.
double COleDateTimeSpan::GetTotalDays() const noexcept {
  return static_cast<double>(RoundedSeconds(m_span) / 86400);
}
double COleDateTimeSpan::GetTotalHours() const noexcept {
  return static_cast<double>(RoundedSeconds(m_span) / 3600);
}
double COleDateTimeSpan::GetTotalMinutes() const noexcept {
  return static_cast<double>(RoundedSeconds(m_span) / 60);
}
double COleDateTimeSpan::GetTotalSeconds() const noexcept {
  return static_cast<double>(RoundedSeconds(m_span));
}

LONG COleDateTimeSpan::GetDays() const noexcept {
  return static_cast<LONG>(RoundedSeconds(m_span) / 86400);
}
LONG COleDateTimeSpan::GetHours() const noexcept {
  return static_cast<LONG>(RoundedSeconds(m_span) / 3600 % 24);
}
LONG COleDateTimeSpan::GetMinutes() const noexcept {
  return static_cast<LONG>(RoundedSeconds(m_span) / 60 % 60);
}
LONG COleDateTimeSpan::GetSeconds() const noexcept {
  return static_cast<LONG>(RoundedSeconds(m_span) % 60);
}

bool COleDateTimeSpan::operator==(const COleDateTimeSpan& span) const noexcept {
  // Two valid spans compare by the stored day count, not by rounded seconds. Two null spans are
  // equal; an invalid span equals nothing, itself included.
  if (m_status == valid && span.m_status == valid) return m_span == span.m_span;
  return m_status == null && span.m_status == null;
}
bool COleDateTimeSpan::operator<(const COleDateTimeSpan& span) const noexcept {
  return m_status == valid && span.m_status == valid && m_span < span.m_span;
}
bool COleDateTimeSpan::operator>(const COleDateTimeSpan& span) const noexcept {
  return span < *this;
}
bool COleDateTimeSpan::operator<=(const COleDateTimeSpan& span) const noexcept {
  // Ordering needs both spans valid, so null <= null is false although null == null is true.
  return m_status == valid && span.m_status == valid && m_span <= span.m_span;
}
bool COleDateTimeSpan::operator>=(const COleDateTimeSpan& span) const noexcept {
  return span <= *this;
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& span) const noexcept {
  COleDateTimeSpan result;
  result.m_status = Combined(*this, span);
  // Going through the double constructor checks the range again: 3000000 + 3000000 days comes out
  // invalid.
  if (result.m_status == valid) result = COleDateTimeSpan(m_span + span.m_span);
  return result;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& span) const noexcept {
  COleDateTimeSpan result;
  result.m_status = Combined(*this, span);
  if (result.m_status == valid) result = COleDateTimeSpan(m_span - span.m_span);
  return result;
}

COleDateTimeSpan& COleDateTimeSpan::operator+=(const COleDateTimeSpan& span) noexcept {
  return *this = *this + span;
}

COleDateTimeSpan& COleDateTimeSpan::operator-=(const COleDateTimeSpan& span) noexcept {
  return *this = *this - span;
}

COleDateTimeSpan COleDateTimeSpan::operator-() const noexcept {
  COleDateTimeSpan result(*this);
  // The permitted range is symmetric, so a negated valid span stays in range and the copied status
  // still holds.
  result.m_span = -m_span;
  return result;
}

CString COleDateTimeSpan::Format(LPCTSTR pFormat) const {
  if (m_status == null) return CString();
  if (m_status != valid) return CString(L"Invalid DateTimeSpan");
  CString result;
  for (LPCTSTR p = pFormat ? pFormat : L""; *p; ++p) {
    // A lone % at the end of the picture has no letter after it and is copied as text.
    if (*p != L'%' || !p[1]) {
      result += *p;
      continue;
    }
    wchar_t number[16];
    switch (*++p) {
      case L'D':
        swprintf(number, 16, L"%ld", static_cast<long>(GetDays()));
        break;
      case L'H':
        // The width of 2 includes a minus sign: 5 prints as 05, -5 as -5.
        swprintf(number, 16, L"%02ld", static_cast<long>(GetHours()));
        break;
      case L'M':
        swprintf(number, 16, L"%02ld", static_cast<long>(GetMinutes()));
        break;
      case L'S':
        swprintf(number, 16, L"%02ld", static_cast<long>(GetSeconds()));
        break;
      case L'%':
        result += L'%';
        // Skips the append after the switch, since number has not been filled on this path.
        continue;
      default:
        result += L'%';
        result += *p;
        continue;
    }
    result += number;
  }
  return result;
}

CString COleDateTimeSpan::Format(UINT nFormatID) const {
  CString picture;
  picture.LoadString(nFormatID);
  return Format(picture);
}

CArchive& operator<<(CArchive& ar, const COleDateTimeSpan& dateSpanSrc) {
  // The record is the status as a LONG, then the day count; operator>> reads them in the same
  // order.
  return ar << static_cast<LONG>(dateSpanSrc.m_status) << dateSpanSrc.m_span;
}

CArchive& operator>>(CArchive& ar, COleDateTimeSpan& dateSpanSrc) {
  LONG status = 0;
  ar >> status >> dateSpanSrc.m_span;
  dateSpanSrc.m_status = static_cast<COleDateTimeSpan::DateTimeSpanStatus>(status);
  return ar;
}
