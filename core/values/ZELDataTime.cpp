/*
 * Keeps a time of day and a time span, each as a count of milliseconds beside the base class's
 * null flag, and converts them to and from text, archive and buffer. The text setters first make
 * the value null and clear the flag only once a value is accepted, so refused text leaves null.
 * Differences of times give spans, and spans shift times, with results held between 0 and
 * kMaxTimeMs. Null operands give null results.
 */
#include "core/values/ZELDataTime.h"

#include "core/helpers/ZELBuffer.h"
#include "core/helpers/ZELReader.h"
#include "mfc/core/Archive.h"
#include "core/values/ZELDataInternal.h"

IMPLEMENT_SERIAL(CZELDataTime, CZELData, 1)
IMPLEMENT_SERIAL(CZELDataTimeSpan, CZELData, 1)

using zel::data::Clamp;

namespace {

// "HH:MM:SS.mmm" at positions 0, 3, 6 and 9 as milliseconds; -1 when the
// text is too short.
int ReadIsoTime(LPCWSTR text) {
  // The length test guarantees that position 9 exists. Each number ends at the first character
  // that is not a digit, so "01:02:03.004" yields 1, 2, 3 and 4.
  if (!text || wcslen(text) < 12) return -1;
  using zel::data::LeadingInt;
  return CZELData::TimeToMs(LeadingInt(text, 0), LeadingInt(text, 3), LeadingInt(text, 6),
                            LeadingInt(text, 9));
}

CString FormatIsoTime(int hour, int minute, int second, int ms) {
  CString text;
  text.Format(L"%02d:%02d:%02d.%03d", hour, minute, second, ms);
  return text;
}

}  // namespace

// CZELDataTime

CZELDataTime::CZELDataTime() : CZELData(true), m_nMs(0) {}

CZELDataTime::CZELDataTime(const CZELDataTime& other) : CZELData(other), m_nMs(other.m_nMs) {}

CZELDataTime::CZELDataTime(int hour, int minute) : CZELData(true), m_nMs(0) {
  // An hour or minute out of range leaves the value null with a count of 0.
  if (hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59) {
    m_nMs = (hour * 60 + minute) * 60000;
    SetNullFlag(false);
  }
}

CZELDataTime& CZELDataTime::operator=(const CZELDataTime& other) {
  CZELData::operator=(other);
  m_nMs = other.m_nMs;
  OnChanged();
  return *this;
}

CZELDataTime CZELDataTime::operator+(const CZELDataTimeSpan& span) const {
  CZELDataTime result(*this);
  if (IsNull() || span.IsNull()) {
    result.SetNullFlag(true);
    return result;
  }
  // The sum is taken in 64 bits so that it cannot overflow before the clamp. A result past the end
  // stays at kMaxTimeMs and does not wrap round to the next day.
  result.m_nMs = Clamp(static_cast<__int64>(m_nMs) + span.m_nMs, 0, kMaxTimeMs);
  return result;
}

CZELDataTime CZELDataTime::operator-(const CZELDataTimeSpan& span) const {
  CZELDataTime result(*this);
  if (IsNull() || span.IsNull()) {
    result.SetNullFlag(true);
    return result;
  }
  result.m_nMs = Clamp(static_cast<__int64>(m_nMs) - span.m_nMs, 0, kMaxTimeMs);
  return result;
}

CZELDataTimeSpan CZELDataTime::operator-(const CZELDataTime& other) const {
  if (IsNull() || other.IsNull()) return CZELDataTimeSpan();
  // The distance has no sign: 08:00 and 09:30 give 5400000 ms in either order.
  const __int64 diff = static_cast<__int64>(m_nMs) - other.m_nMs;
  return CZELDataTimeSpan(Clamp(diff < 0 ? -diff : diff, 0, kMaxTimeMs));
}

// Stores the count as given, without the clamp that the arithmetic applies.
void CZELDataTime::SetMs(int ms) {
  m_nMs = ms;
  SetNullFlag(false);
  OnChanged();
}

void CZELDataTime::Serialize(CArchive& ar) {
  CZELData::Serialize(ar);
  // SerializeValue returns true only after loading, so storing does not call OnChanged.
  if (zel::data::SerializeValue<int>(ar, m_nMs)) OnChanged();
}

int CZELDataTime::Compare(const CZELData* other) const {
  return zel::data::CompareByMember(*this, other, &CZELDataTime::m_nMs);
}

CString CZELDataTime::GetInternal() const {
  // The internal form counts whole seconds and drops the rest: 3723004 ms gives "3723". A span's
  // internal form counts milliseconds instead.
  return zel::data::InternalInt(*this, m_nMs / 1000);
}

void CZELDataTime::SetInternal(LPCWSTR text) {
  SetNullFlag(true);
  // Called here as well as in SetMs, because empty text returns early with the value now null.
  OnChanged();
  if (zel::data::IsEmptyText(text)) return;
  // Text without digits reads as 0 and so gives midnight, not null.
  const int seconds = zel::data::LeadingInt(text);
  // A negative count keeps the previous value; a count past the int range
  // of milliseconds is held at its end.
  int ms = m_nMs;
  // The upper limit is 2147483000, the last whole second that fits an int. The product needs 64
  // bits: 3000000 seconds already make 3000000000 ms.
  if (seconds >= 0) ms = Clamp(static_cast<__int64>(seconds) * 1000, 0, 0x7FFFFFFF / 1000 * 1000);
  SetMs(ms);
}

CString CZELDataTime::GetISO() const {
  if (IsNull()) return CString();
  int hour, minute, second, ms;
  MsToTime(m_nMs, hour, minute, second, ms);
  return FormatIsoTime(hour, minute, second, ms);
}

void CZELDataTime::SetISO(LPCWSTR text) {
  SetNullFlag(true);
  OnChanged();
  const int ms = ReadIsoTime(text);
  if (ms >= 0) SetMs(ms);
}

void CZELDataTime::Write(CZELBuffer& buffer) const {
  CZELData::Write(buffer);
  buffer.WriteInt(m_nMs);
}

void CZELDataTime::Read(CZELReader& reader) {
  CZELData::Read(reader);
  m_nMs = reader.ReadInt(0);
  OnChanged();
}

// CZELDataTimeSpan

CZELDataTimeSpan::CZELDataTimeSpan() : CZELData(true), m_nMs(0) {}

CZELDataTimeSpan::CZELDataTimeSpan(const CZELDataTimeSpan& other)
    : CZELData(other), m_nMs(other.m_nMs) {}

// A negative count becomes a span of 0 that is not null.
CZELDataTimeSpan::CZELDataTimeSpan(int ms) : CZELData(false), m_nMs(Clamp(ms, 0, kMaxTimeMs)) {}

CZELDataTimeSpan& CZELDataTimeSpan::operator=(const CZELDataTimeSpan& other) {
  CZELData::operator=(other);
  m_nMs = other.m_nMs;
  OnChanged();
  return *this;
}

CZELDataTimeSpan CZELDataTimeSpan::FromMinutes(int minutes) {
  // Widened before multiplying, since 40000 minutes make 2400000000 ms, more than an int holds.
  return CZELDataTimeSpan(Clamp(static_cast<__int64>(minutes) * 60000, 0, kMaxTimeMs));
}

// Rounds down to full minutes, so 119999 ms gives 1; a null span counts as 0.
int CZELDataTimeSpan::GetMinutes() const { return IsNull() ? 0 : m_nMs / 60000; }

int CZELDataTimeSpan::GetSeconds() const { return IsNull() ? 0 : m_nMs / 1000; }

CZELDataTimeSpan CZELDataTimeSpan::operator-(const CZELDataTimeSpan& other) const {
  if (IsNull() || other.IsNull()) return CZELDataTimeSpan();
  // Unlike the difference of two times, a negative result becomes 0: 5 minutes less 8 minutes is
  // an empty span.
  return CZELDataTimeSpan(Clamp(static_cast<__int64>(m_nMs) - other.m_nMs, 0, kMaxTimeMs));
}

void CZELDataTimeSpan::Serialize(CArchive& ar) {
  CZELData::Serialize(ar);
  // Damaged data is held within range.
  if (zel::data::SerializeValue<int>(ar, m_nMs, [](int ms) { return Clamp(ms, 0, kMaxTimeMs); }))
    OnChanged();
}

int CZELDataTimeSpan::Compare(const CZELData* other) const {
  return zel::data::CompareByMember(*this, other, &CZELDataTimeSpan::m_nMs);
}

CString CZELDataTimeSpan::GetInternal() const {
  return zel::data::InternalInt(*this, m_nMs);
}

void CZELDataTimeSpan::SetInternal(LPCWSTR text) {
  SetNullFlag(true);
  OnChanged();
  if (zel::data::IsEmptyText(text)) return;
  m_nMs = Clamp(zel::data::LeadingInt(text), 0, kMaxTimeMs);
  SetNullFlag(false);
  OnChanged();
}

CString CZELDataTimeSpan::GetISO() const {
  if (IsNull()) return CString();
  int hour, minute, second, ms;
  SplitTimeSpan(m_nMs, hour, minute, second, ms);
  return FormatIsoTime(hour, minute, second, ms);
}

void CZELDataTimeSpan::SetISO(LPCWSTR text) {
  SetNullFlag(true);
  OnChanged();
  const int ms = ReadIsoTime(text);
  if (ms < 0) return;
  m_nMs = ms;
  SetNullFlag(false);
  OnChanged();
}

void CZELDataTimeSpan::Write(CZELBuffer& buffer) const {
  CZELData::Write(buffer);
  buffer.WriteInt(m_nMs);
}

void CZELDataTimeSpan::Read(CZELReader& reader) {
  CZELData::Read(reader);
  // Kept within range by every setter, damaged data included.
  m_nMs = Clamp(reader.ReadInt(0), 0, kMaxTimeMs);
  OnChanged();
}
