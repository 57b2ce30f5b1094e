// Helpers of the Schedule model's tests: date-times on a few days, spans in
// minutes, appointments made from them and the bytes of a binary buffer.
#pragma once

#include <math.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/values/ZELDataDateTime.h"

namespace zel::schedule_testing {

// Every byte written to the buffer.
inline std::vector<BYTE> BytesOf(const CZELBinaryBuffer& buffer) {
  std::vector<BYTE> bytes(buffer.m_nByteCount);
  if (!bytes.empty()) buffer.CopyTo(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

// hh:mm on day 0 (2 March 2026) or a later day.
inline CZELDataDateTime At(int hour, int minute, int day = 0) {
  CZELDataDateTime value;
  value.Set(2026, 3, 2, 0, 0, 0, 0);
  value += CZELDataDateTimeSpan::FromMinutes(day * 1440.0 + hour * 60 + minute);
  return value;
}

inline CZELDataDateTime Null() { return CZELDataDateTime(); }

inline CZELDataDateTimeSpan Minutes(double minutes) { return CZELDataDateTimeSpan::FromMinutes(minutes); }

inline CZELDataDateTimeSpan NullSpan() {
  CZELDataDateTimeSpan span;
  span.SetInternal(L"");
  return span;
}

// "hh:mm", with "+d " in front on a later day; "null" for a null value.
inline std::wstring Text(const CZELDataDateTime& value) {
  if (value.IsNull()) return L"null";
  const CString iso = value.GetISO();  // YYYY-MM-DD HH:MM:SS.mmm
  const int day = _wtoi(iso.Mid(8, 2)) - 2;
  std::wstring text(iso.Mid(11, 5).GetString());
  return day ? L"+" + std::to_wstring(day) + L" " + text : text;
}

// Whole minutes of a span (-1e9 for a null one).
inline long MinutesOf(const CZELDataDateTimeSpan& span) {
  if (span.IsNull()) return -1000000000L;
  return lround(_wtof(span.GetInternal()) * 1440.0);
}

inline void SetTimes(CZELScheduleAppt& appt, const CZELDataDateTime& start, const CZELDataDateTime& end) {
  appt.m_dtStart = start;
  appt.m_dtEnd = end;
}

inline std::unique_ptr<CZELScheduleAppt> Appt(const CZELDataDateTime& start, const CZELDataDateTime& end,
                                              LPCWSTR id = L"") {
  auto appt = std::make_unique<CZELScheduleAppt>();
  SetTimes(*appt, start, end);
  appt->SetID(id);
  return appt;
}

}  // namespace zel::schedule_testing
