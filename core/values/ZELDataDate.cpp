/*
 * Keeps a calendar date as one day number and a span as a count of days, so arithmetic and
 * ordering are plain integer work. Year, month and day are computed through DaysToDate and
 * DateToDays when a method needs them. The null flag lives in the base class and is separate from
 * the number, which may hold a leftover value while the flag is set. Adding and subtracting widen
 * to 64 bits and then clamp to 0 to kMaxDays.
 */
#include "core/values/ZELDataDate.h"

#include <time.h>

#include "core/helpers/ZELBuffer.h"
#include "core/helpers/ZELReader.h"
#include "mfc/core/Archive.h"
#include "core/values/ZELDataInternal.h"

IMPLEMENT_SERIAL(CZELDataDate, CZELData, 1)
IMPLEMENT_SERIAL(CZELDataDateSpan, CZELData, 1)

using zel::data::Clamp;

// CZELDataDate

CZELDataDate::CZELDataDate() : CZELData(false), m_nDays(0) {}

CZELDataDate::CZELDataDate(const CZELDataDate& other) : CZELData(other), m_nDays(other.m_nDays) {}

CZELDataDate::CZELDataDate(int year, int month, int day) : CZELData(true), m_nDays(0) {
  const int days = DateToDays(year, month, day);
  // A result of 0 is ambiguous: it is the number of 1 January 1 and also the sign of a refused
  // date. Comparing the parts tells the two apart, so 1 January 1 is stored and a refused date
  // stays null.
  if (days != 0 || (year == 1 && month == 1 && day == 1)) {
    m_nDays = days;
    SetNullFlag(false);
  }
}

CZELDataDate::CZELDataDate(const COleDateTime& date) : CZELData(true), m_nDays(0) {
  SetOleDateTime(date);
}

CZELDataDate& CZELDataDate::operator=(const CZELDataDate& other) {
  CZELData::operator=(other);
  m_nDays = other.m_nDays;
  OnChanged();
  return *this;
}

CZELDataDate CZELDataDate::Today() {
  const time_t now = time(nullptr);
  CZELDataDate today;
  // tm_year counts from 1900 and tm_mon from 0, hence the two corrections. If localtime fails, the
  // result stays at day 0 and is not null.
  if (const tm* local = localtime(&now)) {
    today.SetDays(DateToDays(local->tm_year + 1900, local->tm_mon + 1, local->tm_mday));
  }
  return today;
}

void CZELDataDate::SetOleDateTime(const COleDateTime& date) {
  SYSTEMTIME st;
  // GetAsSystemTime refuses dates that are not valid or out of range.
  if (date.GetStatus() == COleDateTime::valid && date.GetAsSystemTime(st)) {
    m_nDays = DateToDays(st.wYear, st.wMonth, st.wDay);
    SetNullFlag(false);
  } else {
    m_nDays = 0;
    SetNullFlag(true);
  }
  OnChanged();
}

void CZELDataDate::FirstOfMonth() {
  int year, month, day;
  DaysToDate(m_nDays, year, month, day);
  SetDays(DateToDays(year, month, 1));
}

int CZELDataDate::DayOfWeek() const {
  int year, month, day;
  DaysToDate(m_nDays, year, month, day);
  return DayOfWeek(year, month, day);
}

int CZELDataDate::WeekOfYear() const {
  int year, month, day;
  DaysToDate(m_nDays, year, month, day);
  // 1 January is day 1, so days 1 to 7 fall in week 1 and day 8 gives 7 / 7 + 1 = 2. Day 365 gives
  // 364 / 7 + 1 = 53. The weekday of 1 January plays no part.
  const int dayOfYear = m_nDays - DateToDays(year, 1, 1) + 1;
  return (dayOfYear - 1) / 7 + 1;
}

CZELDataDate CZELDataDate::operator+(const CZELDataDateSpan& span) const {
  CZELDataDate result(*this);
  if (IsNull() || span.IsNull()) {
    // The result is a copy of this date, so it still carries this day number beneath the null
    // flag.
    result.SetNullFlag(true);
    return result;
  }
  result.m_nDays = Clamp(static_cast<__int64>(m_nDays) + span.m_nDays, 0, kMaxDays);
  return result;
}

CZELDataDate CZELDataDate::operator-(const CZELDataDateSpan& span) const {
  CZELDataDate result(*this);
  if (IsNull() || span.IsNull()) {
    result.SetNullFlag(true);
    return result;
  }
  result.m_nDays = Clamp(static_cast<__int64>(m_nDays) - span.m_nDays, 0, kMaxDays);
  return result;
}

CZELDataDate& CZELDataDate::operator+=(const CZELDataDateSpan& span) {
  if (IsNull() || span.IsNull()) return *this;
  m_nDays = Clamp(static_cast<__int64>(m_nDays) + span.m_nDays, 0, kMaxDays);
  OnChanged();
  return *this;
}

CZELDataDateSpan CZELDataDate::operator-(const CZELDataDate& other) const {
  if (IsNull() || other.IsNull()) return CZELDataDateSpan();
  const __int64 diff = static_cast<__int64>(m_nDays) - other.m_nDays;
  return CZELDataDateSpan(Clamp(diff < 0 ? -diff : diff, 0, kMaxDays));
}

// Stores the number as given, without clamping, so a caller with an unchecked number must limit it
// first, as SetInternal does.
void CZELDataDate::SetDays(int days) {
  m_nDays = days;
  SetNullFlag(false);
  OnChanged();
}

void CZELDataDate::Serialize(CArchive& ar) {
  CZELData::Serialize(ar);
  if (zel::data::SerializeValue<int>(ar, m_nDays)) OnChanged();
}

int CZELDataDate::Compare(const CZELData* other) const {
  return zel::data::CompareByMember(*this, other, &CZELDataDate::m_nDays);
}

CString CZELDataDate::GetInternal() const {
  return zel::data::InternalInt(*this, m_nDays - kHostDay0);
}

void CZELDataDate::SetInternal(LPCWSTR text) {
  SetNullFlag(true);
  OnChanged();
  if (zel::data::IsEmptyText(text)) return;
  // The text counts from kHostDay0, so "1" becomes 1 January 1968. The sum is made in 64 bits so
  // that a large count is clamped and does not overflow.
  SetDays(Clamp(static_cast<__int64>(kHostDay0) + zel::data::LeadingInt(text), 0, kMaxDays));
}

CString CZELDataDate::GetISO() const {
  CString text;
  if (IsNull()) return text;
  int year, month, day;
  DaysToDate(m_nDays, year, month, day);
  text.Format(L"%04d-%02d-%02d", year, month, day);
  return text;
}

void CZELDataDate::SetISO(LPCWSTR text) {
  SetNullFlag(true);
  OnChanged();
  // Ten characters are the length of YYYY-MM-DD; anything shorter leaves the value null.
  if (!text || wcslen(text) < 10) return;
  using zel::data::LeadingInt;
  // The parts are read at fixed positions 0, 5 and 8, so month and day need their leading zeros.
  // The separators themselves are not compared with anything.
  SetDays(DateToDays(LeadingInt(text, 0), LeadingInt(text, 5), LeadingInt(text, 8)));
}

void CZELDataDate::Write(CZELBuffer& buffer) const {
  CZELData::Write(buffer);
  buffer.WriteInt(m_nDays);
}

void CZELDataDate::Read(CZELReader& reader) {
  CZELData::Read(reader);
  m_nDays = reader.ReadInt(0);
  OnChanged();
}

// CZELDataDateSpan

CZELDataDateSpan::CZELDataDateSpan() : CZELData(false), m_nDays(0) {}

CZELDataDateSpan::CZELDataDateSpan(const CZELDataDateSpan& other)
    : CZELData(other), m_nDays(other.m_nDays) {}

CZELDataDateSpan::CZELDataDateSpan(int days) : CZELData(false), m_nDays(Clamp(days, 0, kMaxDays)) {}

CZELDataDateSpan& CZELDataDateSpan::operator=(const CZELDataDateSpan& other) {
  CZELData::operator=(other);
  m_nDays = other.m_nDays;
  OnChanged();
  return *this;
}

void CZELDataDateSpan::Serialize(CArchive& ar) {
  CZELData::Serialize(ar);
  if (zel::data::SerializeValue<int>(ar, m_nDays)) OnChanged();
}

int CZELDataDateSpan::Compare(const CZELData* other) const {
  return zel::data::CompareByMember(*this, other, &CZELDataDateSpan::m_nDays);
}

CString CZELDataDateSpan::GetInternal() const {
  return zel::data::InternalInt(*this, m_nDays);
}

void CZELDataDateSpan::SetInternal(LPCWSTR text) {
  SetNullFlag(true);
  OnChanged();
  if (zel::data::IsEmptyText(text)) return;
  // A negative count becomes 0, as a span of days has no sign.
  m_nDays = Clamp(zel::data::LeadingInt(text), 0, kMaxDays);
  SetNullFlag(false);
  OnChanged();
}

void CZELDataDateSpan::Write(CZELBuffer& buffer) const {
  CZELData::Write(buffer);
  buffer.WriteInt(m_nDays);
}

void CZELDataDateSpan::Read(CZELReader& reader) {
  CZELData::Read(reader);
  m_nDays = reader.ReadInt(0);
  OnChanged();
}
