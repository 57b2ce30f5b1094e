// Patterns as a damaged file may hold them: the rule's words, the end and
// the dates taken raw, past the setters' clamps. A table of such values
// with the days they give, then random ones: the expansion must end soon
// and give ordered midnights of the range, never more than the limit, and
// the same days as the whole series cut to the range.
#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "zel/testing/Fuzz.h"

namespace {

// The fields of one input, in the order the bytes hold them.
struct RawInput {
  int type, data1, data2, data3, useEnd, count;
  double patternStart, endDate, rangeStart, rangeEnd;
};

class RawPattern : public CXTPCalendarRecurrencePattern {
 public:
  RawPattern() : CXTPCalendarRecurrencePattern(nullptr) {}
  // As loading would store the fields, without the setters' rules.
  void Load(const RawInput& in) {
    m_Options = {in.type, in.data1, in.data2, in.data3};
    m_PatternEnd.m_nUseEnd = in.useEnd;
    m_PatternEnd.m_nEndAfterOccurrences = in.count;
    m_dtPatternStartDate = COleDateTime(in.patternStart);
    m_PatternEnd.m_dtPatternEndDate = COleDateTime(in.endDate);
  }
};

zel::testing::Bytes BytesOf(const RawInput& in) {
  zel::testing::Bytes bytes(sizeof(in));
  memcpy(bytes.data(), &in, sizeof(in));
  return bytes;
}

// Days before 1 January 100 or after 31 December 9999 are no dates.
bool IsCalendarMidnight(double d) {
  return d == static_cast<double>(static_cast<long>(d)) && d >= -657434 && d <= 2958465;
}

std::string CheckInput(const zel::testing::Bytes& bytes) {
  RawInput in = {};
  memcpy(&in, bytes.data(), std::min(bytes.size(), sizeof(in)));
  // A daily rule holds millions of days over the whole calendar: the range
  // is cut to about five years.
  if (in.rangeEnd - in.rangeStart > 2000) in.rangeEnd = in.rangeStart + 2000;
  const COleDateTime dtFrom(in.rangeStart), dtTo(in.rangeEnd);
  CXTPSmartPtrInternalT<RawPattern> p(new RawPattern());
  p->Load(in);
  CXTPCalendarDatesArray ranged;
  p->GetOccurrenceDates(ranged, dtFrom, dtTo);
  const COleDateTime dtFirstDay = CXTPCalendarUtils::ResetTime(dtFrom);
  const COleDateTime dtLastDay = CXTPCalendarUtils::ResetTime(dtTo);
  std::string failure;
  for (INT_PTR i = 0; i < ranged.GetSize() && failure.empty(); ++i) {
    if (!IsCalendarMidnight(ranged[i].m_dt) || ranged[i].GetStatus() != COleDateTime::valid)
      failure = "a date that is no midnight of the calendar";
    else if (i > 0 && !(ranged[i - 1] < ranged[i]))
      failure = "dates out of order";
    else if (!(ranged[i] >= dtFirstDay && ranged[i] <= dtLastDay))
      failure = "a date outside the range";
  }
  if (failure.empty() && in.useEnd == 1 && ranged.GetSize() > std::max(in.count, 0))
    failure = "more dates than the limit";
  // The whole series up to the range end, cut to the range, when it is
  // short enough to ask for.
  if (failure.empty() && in.rangeEnd - in.patternStart < 6000) {
    CXTPCalendarDatesArray whole;
    p->GetOccurrenceDates(whole, COleDateTime(in.patternStart), dtTo);
    std::vector<double> cut, got;
    for (INT_PTR i = 0; i < whole.GetSize(); ++i)
      if (whole[i] >= dtFirstDay) cut.push_back(whole[i].m_dt);
    for (INT_PTR i = 0; i < ranged.GetSize(); ++i) got.push_back(ranged[i].m_dt);
    if (cut != got) failure = "the range differs from the whole series cut to it";
  }
  return failure;
}

std::string Text(const COleDateTime& dt) {
  SYSTEMTIME st = {};
  if (!dt.GetAsSystemTime(st)) return "(no date)";
  char sz[32];
  snprintf(sz, sizeof(sz), "%04d-%02d-%02d", st.wYear, st.wMonth, st.wDay);
  return sz;
}

std::vector<std::string> Dates(const RawInput& in) {
  CXTPSmartPtrInternalT<RawPattern> p(new RawPattern());
  p->Load(in);
  CXTPCalendarDatesArray ar;
  p->GetOccurrenceDates(ar, COleDateTime(in.rangeStart), COleDateTime(in.rangeEnd));
  std::vector<std::string> v;
  for (INT_PTR i = 0; i < ar.GetSize(); ++i) v.push_back(Text(ar[i]));
  return v;
}

struct LoadedRow {
  const char* name;
  RawInput in;
  std::vector<std::string> expected;
};

// Values the setters never store. An interval below 1 counts as 1; a day
// of the month below 1 or a month outside 1 to 12 forms no candidate, so the
// series has none; days before year 100 or after 9999 are no dates.
TEST(RecurrenceRobustness, LoadedValuesOutsideTheSettersRules) {
  const double d = COleDateTime(2021, 3, 1, 0, 0, 0).m_dt;  // a Monday
  const double d9997 = COleDateTime(9997, 1, 1, 0, 0, 0).m_dt;
  const std::vector<std::string> kFirstThree = {"2021-03-01", "2021-03-02", "2021-03-03"};
  const LoadedRow kRows[] = {
      {"daily interval 0", {1, 0, 0, 0, 2, 1, d, d, d, d + 2}, kFirstThree},
      {"daily interval below 0", {1, 0, -5, 0, 2, 1, d, d, d, d + 2}, kFirstThree},
      {"daily interval 0 counted", {1, 0, 0, 0, 1, 3, d, d, d + 1, d + 9}, {"2021-03-02", "2021-03-03"}},
      {"weekly interval 0", {2, 0, 2, 0, 2, 1, d, d, d, d + 14},
       {"2021-03-01", "2021-03-08", "2021-03-15"}},
      // 613566757 weeks are 2^32 + 3 days: the next week must not wrap
      // round to three days on.
      {"weekly interval past the calendar", {2, 613566757, 127, 0, 2, 1, d, d, d, d + 30},
       {"2021-03-01", "2021-03-02", "2021-03-03", "2021-03-04", "2021-03-05", "2021-03-06",
        "2021-03-07"}},
      {"daily interval past the calendar", {1, 0, 2147483647, 0, 2, 1, d, d, d - 9, d + 30},
       {"2021-03-01"}},
      {"weekly mask beyond Saturday", {2, 1, 0x80 | 2, 0, 2, 1, d, d, d, d + 7},
       {"2021-03-01", "2021-03-08"}},
      {"monthly interval below 0", {3, -2, 15, 0, 2, 1, d, d, d, d + 60},
       {"2021-03-15", "2021-04-15"}},
      {"monthly day 40", {3, 1, 40, 0, 2, 1, d, d, d, d + 60}, {"2021-03-31", "2021-04-30"}},
      {"monthly day 0", {3, 1, 0, 0, 2, 1, d, d, d, d + 400}, {}},
      {"monthly day below 0 counted", {3, 1, -3, 0, 1, 5, d, d, d + 40, d + 400}, {}},
      {"yearly day 0", {5, 3, 0, 0, 2, 1, d, d, d, d + 800}, {}},
      {"yearly day 32", {5, 4, 32, 0, 2, 1, d, d, d, d + 400}, {"2021-04-30"}},
      {"yearly month 13", {5, 13, 1, 0, 2, 1, d, d, d, d + 800}, {}},
      {"yearly month 0", {5, 0, 1, 0, 2, 1, d, d, d, d + 800}, {}},
      {"yearly Nth month 0", {6, 1, 2, 0, 2, 1, d, d, d, d + 800}, {}},
      {"yearly Nth month 13", {6, 1, 2, 13, 2, 1, d, d, d, d + 800}, {}},
      {"Nth day 0", {4, 1, 0, 2, 2, 1, d, d, d, d + 400}, {}},
      {"Nth day below 0", {4, 1, -1, 2, 2, 1, d, d, d, d + 400}, {}},
      {"Nth day of no kind", {4, 1, 1, 0, 2, 1, d, d, d, d + 400}, {}},
      {"end date before the start", {1, 0, 1, 0, 0, 1, d, d - 30, d - 60, d + 30}, {}},
      {"end date past 9999", {1, 0, 1, 0, 0, 1, d, 1e12, d, d + 1}, {"2021-03-01", "2021-03-02"}},
      {"end date not a number", {1, 0, 1, 0, 0, 1, d, NAN, d, d + 1}, {}},
      {"count below 0", {1, 0, 1, 0, 1, -1, d, d, d, d + 9}, {}},
      {"end method below 0", {1, 0, 1, 0, -1, 1, d, d, d, d + 9}, {}},
      {"range end past 9999", {5, 12, 31, 0, 2, 1, d9997, d9997, d9997, 1e12},
       {"9997-12-31", "9998-12-31", "9999-12-31"}},
      {"range start before year 100", {1, 0, 1, 0, 1, 2, d, d, -1e12, d + 9},
       {"2021-03-01", "2021-03-02"}},
      {"range not a number", {1, 0, 1, 0, 2, 1, d, d, NAN, d + 9}, {}},
      {"pattern start before year 100", {1, 0, 1, 0, 2, 1, -700000, d, -700000, -650000}, {}},
      {"pattern start past 9999", {1, 0, 1, 0, 2, 1, 3e6, d, 2.9e6, 3.1e6}, {}},
      {"pattern start not a number", {1, 0, 1, 0, 2, 1, NAN, d, d, d + 9}, {}},
  };
  for (const LoadedRow& row : kRows) EXPECT_EQ(row.expected, Dates(row.in)) << row.name;

  // Ends on a date that is not valid: no last day is known.
  for (const COleDateTime::DateTimeStatus status : {COleDateTime::invalid, COleDateTime::null}) {
    CXTPSmartPtrInternalT<RawPattern> p(new RawPattern());
    p->Load({1, 0, 1, 0, 0, 1, d, d + 5, d, d + 9});
    XTP_CALENDAR_PATTERN_END end = p->GetPatternEnd();
    end.m_dtPatternEndDate.SetStatus(status);
    p->SetPatternEnd(end);
    CXTPCalendarDatesArray ar;
    p->GetOccurrenceDates(ar, COleDateTime(d), COleDateTime(d + 9));
    EXPECT_EQ(0, ar.GetSize()) << status;
  }
}

TEST(RecurrenceRobustness, RawPatternsGiveOrderedDaysOfTheRange) {
  const double d2021 = COleDateTime(2021, 3, 1, 0, 0, 0).m_dt;
  const double d1850 = COleDateTime(1850, 6, 15, 0, 0, 0).m_dt;
  const std::vector<zel::testing::Bytes> samples = {
      BytesOf({1, 0, 3, 0, 2, 1, d2021, d2021, d2021 + 4, d2021 + 40}),
      BytesOf({1, 1, 1, 0, 1, 20, d2021, d2021, d2021 + 10, d2021 + 90}),
      BytesOf({2, 2, 34, 0, 0, 1, d2021, d2021 + 400, d2021 + 30, d2021 + 600}),
      BytesOf({3, 1, 31, 0, 1, 40, d1850, d1850, d1850 + 700, d1850 + 1900}),
      BytesOf({4, 2, 5, 32, 2, 1, d2021, d2021, d2021 - 40, d2021 + 1500}),
      BytesOf({4, 1, 30, 127, 2, 1, d2021, d2021, d2021 + 60, d2021 + 400}),
      BytesOf({5, 2, 29, 0, 1, 10, d1850, d1850, d1850 + 3000, d1850 + 4000}),
      BytesOf({6, 5, 65, 12, 0, 1, d2021, d2021 + 3000, d2021, d2021 + 2000}),
  };
  zel::testing::FuzzOptions options;
  options.count = 50000;
  zel::testing::FuzzBytes(samples, CheckInput, zel::testing::FromEnvironment(options));
}

}  // namespace
