// Time arithmetic of the day view's files: the minute of the day of a
// date-time and the milliseconds of a span.
#pragma once

#include "controls/schedule/model/ZELScheduleTime.h"

namespace zel::schedule_day {

inline constexpr __int64 kMsPerDay = 86400000;

inline int MinuteOfDay(const CZELDataDateTime& value) {
  __int64 ms = CZELScheduleTime::MsOf(value) % kMsPerDay;
  if (ms < 0) ms += kMsPerDay;
  return static_cast<int>(ms / 60000);
}

// A null span counts 0.
inline __int64 SpanMs(const CZELDataDateTimeSpan& span) {
  if (span.IsNull()) return 0;
  CZELDataDateTime base;
  base.Set(2000, 1, 1, 0, 0, 0, 0);
  return CZELScheduleTime::MsOf(base + span) - CZELScheduleTime::MsOf(base);
}

}  // namespace zel::schedule_day
