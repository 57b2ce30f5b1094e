// Time arithmetic of the day view's files: the time of day of a date-time
// (in milliseconds or minutes) and the milliseconds of a span.
#pragma once

#include "controls/schedule/model/ZELScheduleTime.h"

namespace zel::schedule_day {

inline constexpr __int64 kMsPerDay = 86400000;
inline constexpr __int64 kMsPerMinute = 60000;

// A null span counts 0.
inline __int64 SpanMs(const CZELDataDateTimeSpan& span) {
  if (span.IsNull()) return 0;
  CZELDataDateTime base;
  base.Set(2000, 1, 1, 0, 0, 0, 0);
  return CZELScheduleTime::MsOf(base + span) - CZELScheduleTime::MsOf(base);
}

// The time of day of a date-time in milliseconds.
inline __int64 TimeOfDayMs(const CZELDataDateTime& value) {
  __int64 ms = CZELScheduleTime::MsOf(value) % kMsPerDay;
  if (ms < 0) ms += kMsPerDay;
  return ms;
}

inline int MinuteOfDay(const CZELDataDateTime& value) {
  return static_cast<int>(TimeOfDayMs(value) / kMsPerMinute);
}

// Sets the time of day, kept within 00:00:00.000 .. 23:59:59.999; the
// date stays.
inline void SetTimeOfDayMs(CZELDataDateTime& value, __int64 ms) {
  if (ms < 0) ms = 0;
  if (ms > kMsPerDay - 1) ms = kMsPerDay - 1;
  value.SetTime(CZELDataTime(0, 0) + CZELDataTimeSpan(static_cast<int>(ms)));
}

// A span of ms milliseconds, also a negative one.
inline CZELDataDateTimeSpan MsSpan(__int64 ms) {
  const __int64 n = ms < 0 ? -ms : ms;
  const CZELDataDateTimeSpan span(CZELDataDateSpan(static_cast<int>(n / kMsPerDay)),
                                  CZELDataTimeSpan(static_cast<int>(n % kMsPerDay)));
  return ms < 0 ? CZELDataDateTimeSpan() - span : span;
}

inline int MinuteOfTime(const CZELDataTime& time) {
  return (time - CZELDataTime(0, 0)).GetMinutes();
}

}  // namespace zel::schedule_day
