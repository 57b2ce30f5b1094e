// The pattern's fields: the clamps of its repeat rule, the start and end
// of the series kept in order, and the times of one occurrence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xtp/calendar/model/XTPCalendarRecurrencePattern.h"

namespace {

COleDateTime At(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
  return COleDateTime(y, m, d, h, mi, s);
}

std::string Text(const COleDateTime& dt) {
  if (dt.GetStatus() != COleDateTime::valid)
    return dt.GetStatus() == COleDateTime::null ? "null" : "invalid";
  SYSTEMTIME st = {};
  if (!dt.GetAsSystemTime(st)) return "(out of range)";
  char sz[64];
  snprintf(sz, sizeof(sz), "%04d-%02d-%02d %02d:%02d:%02d", st.wYear, st.wMonth, st.wDay, st.wHour,
           st.wMinute, st.wSecond);
  return sz;
}

// A pattern of no data provider.
struct Pattern {
  Pattern() : p(new CXTPCalendarRecurrencePattern(nullptr)) {}
  CXTPCalendarRecurrencePattern* operator->() const { return p; }
  CXTPCalendarRecurrencePatternPtr p;
};

TEST(RecurrencePattern, NewPatternHasNoRuleAndNoEnd) {
  Pattern p;
  EXPECT_EQ(0u, p->GetPatternID());
  EXPECT_EQ(0u, p->GetMasterEventID());
  EXPECT_EQ(0, p->GetRecurrenceType());
  EXPECT_EQ(0, p->GetDurationMinutes());
  EXPECT_EQ(2, p->GetUseEndMethod());
  EXPECT_TRUE(p->IsNoEndDate());
  EXPECT_EQ(1, p->GetEndAfterOccurrences());
  EXPECT_EQ(COleDateTime(0.0), p->GetPatternStartDate());
  EXPECT_EQ(COleDateTime(0.0), p->GetPatternEndDate());
}

struct OptionsRow {
  XTP_CALENDAR_RECURRENCE_OPTIONS given, stored;
};

class RecurrenceOptions : public ::testing::TestWithParam<OptionsRow> {};

TEST_P(RecurrenceOptions, AreClampedByType) {
  Pattern p;
  p->SetRecurrenceOptions(GetParam().given);
  const XTP_CALENDAR_RECURRENCE_OPTIONS& got = p->GetRecurrenceOptions();
  const XTP_CALENDAR_RECURRENCE_OPTIONS& want = GetParam().stored;
  EXPECT_EQ((std::vector<int>{want.m_nRecurrenceType, want.m_nData1, want.m_nData2, want.m_nData3}),
            (std::vector<int>{got.m_nRecurrenceType, got.m_nData1, got.m_nData2, got.m_nData3}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RecurrenceOptions,
    ::testing::Values(
        // Every weekday is one day apart, whatever interval is given.
        OptionsRow{{1, 1, 5, 9}, {1, 1, 1, 9}}, OptionsRow{{1, 0, 0, 0}, {1, 0, 1, 0}},
        OptionsRow{{1, 0, 1000, 0}, {1, 0, 999, 0}}, OptionsRow{{1, 0, 17, 0}, {1, 0, 17, 0}},
        OptionsRow{{2, 0, 200, 0}, {2, 1, 200, 0}}, OptionsRow{{2, 5000, 3, 0}, {2, 999, 3, 0}},
        OptionsRow{{3, 0, 40, 0}, {3, 1, 31, 0}}, OptionsRow{{3, -3, 0, 0}, {3, 1, 1, 0}},
        OptionsRow{{3, 1200, 0, 0}, {3, 999, 1, 0}},
        // The which value and the month are not checked.
        OptionsRow{{4, 0, 9, 0}, {4, 0, 9, 0}}, OptionsRow{{5, 13, 0, 0}, {5, 13, 1, 0}},
        OptionsRow{{5, 2, 32, 0}, {5, 2, 31, 0}}, OptionsRow{{6, 7, 0, 14}, {6, 7, 0, 14}},
        OptionsRow{{0, 5000, -1, 7}, {0, 5000, -1, 7}}));

TEST(RecurrencePattern, StartAfterTheEndMovesTheEnd) {
  Pattern p;
  p->SetPatternEndDate(At(2021, 3, 10, 8));
  EXPECT_EQ(0, p->GetUseEndMethod());
  p->SetPatternStartDate(At(2021, 3, 20, 23, 59, 59));
  EXPECT_EQ("2021-03-20 00:00:00", Text(p->GetPatternStartDate()));
  EXPECT_EQ("2021-03-20 00:00:00", Text(p->GetPatternEndDate()));
  // Whatever the end method: the date is kept for a change back.
  p->SetNoEndDate();
  p->SetPatternStartDate(At(2021, 4, 1));
  EXPECT_EQ("2021-04-01 00:00:00", Text(p->GetPatternEndDate()));
  EXPECT_TRUE(p->IsNoEndDate());
}

TEST(RecurrencePattern, EndBeforeTheStartMovesTheStart) {
  Pattern p;
  p->SetPatternStartDate(At(2021, 3, 20));
  p->SetPatternEndDate(At(2021, 3, 10, 16, 30));
  EXPECT_EQ("2021-03-10 00:00:00", Text(p->GetPatternStartDate()));
  EXPECT_EQ("2021-03-10 00:00:00", Text(p->GetPatternEndDate()));
  // Half a second before midnight is the next day.
  p->SetPatternEndDate(At(2021, 3, 11) - COleDateTimeSpan(0.4 / 86400));
  EXPECT_EQ("2021-03-11 00:00:00", Text(p->GetPatternEndDate()));
  EXPECT_EQ("2021-03-10 00:00:00", Text(p->GetPatternStartDate()));
}

TEST(RecurrencePattern, DatePartsBefore1899KeepTheirDay) {
  Pattern p;
  // 29 December 1899 18:00 is -1.75, whose day is -1.
  p->SetPatternStartDate(At(1899, 12, 29, 18));
  EXPECT_EQ(-1.0, p->GetPatternStartDate().m_dt);
  p->SetPatternEndDate(At(1850, 6, 1, 12));
  EXPECT_EQ("1850-06-01 00:00:00", Text(p->GetPatternEndDate()));
  EXPECT_EQ("1850-06-01 00:00:00", Text(p->GetPatternStartDate()));
}

TEST(RecurrencePattern, EndMethodSetters) {
  Pattern p;
  p->SetPatternEndDate(At(2021, 5, 1));
  p->SetEndAfterOccurrences(-4);  // no check of the count
  EXPECT_EQ(1, p->GetUseEndMethod());
  EXPECT_EQ(-4, p->GetEndAfterOccurrences());
  EXPECT_EQ("2021-05-01 00:00:00", Text(p->GetPatternEndDate()));
  p->SetNoEndDate();
  EXPECT_EQ(2, p->GetUseEndMethod());
  EXPECT_EQ(-4, p->GetEndAfterOccurrences());
}

TEST(RecurrencePattern, SetPatternEnd) {
  Pattern p;
  p->SetPatternStartDate(At(2021, 3, 20));
  XTP_CALENDAR_PATTERN_END end;
  end.m_nUseEnd = 0;
  end.m_dtPatternEndDate = At(2021, 3, 5, 14);
  end.m_nEndAfterOccurrences = 7;
  p->SetPatternEnd(end);
  EXPECT_EQ(0, p->GetPatternEnd().m_nUseEnd);
  EXPECT_EQ(7, p->GetPatternEnd().m_nEndAfterOccurrences);
  EXPECT_EQ("2021-03-05 00:00:00", Text(p->GetPatternEndDate()));
  EXPECT_EQ("2021-03-05 00:00:00", Text(p->GetPatternStartDate()));

  // A date that is not valid keeps the day but takes the status.
  end.m_nUseEnd = 1;
  end.m_dtPatternEndDate = At(2030, 1, 1);
  end.m_dtPatternEndDate.SetStatus(COleDateTime::invalid);
  p->SetPatternEnd(end);
  EXPECT_EQ(COleDateTime::invalid, p->GetPatternEndDate().GetStatus());
  COleDateTime kept = p->GetPatternEndDate();
  kept.SetStatus(COleDateTime::valid);
  EXPECT_EQ("2021-03-05 00:00:00", Text(kept));

  // Another method leaves the date as given.
  end.m_nUseEnd = 2;
  end.m_dtPatternEndDate = At(2021, 1, 2, 9);
  p->SetPatternEnd(end);
  EXPECT_EQ("2021-01-02 09:00:00", Text(p->GetPatternEndDate()));
  EXPECT_EQ("2021-03-05 00:00:00", Text(p->GetPatternStartDate()));
}

TEST(RecurrencePattern, OccurrenceTimesJoinTheDayAndTheStartTime) {
  Pattern p;
  p->SetStartTime(At(2000, 7, 4, 9, 30));  // only its time of day counts
  p->SetDurationMinutes(90);
  COleDateTime dtStart, dtEnd;
  p->GetOccurrenceStartEnd(At(2021, 3, 5, 22, 15), dtStart, dtEnd);
  EXPECT_EQ("2021-03-05 09:30:00", Text(dtStart));
  EXPECT_EQ("2021-03-05 11:00:00", Text(dtEnd));
  EXPECT_EQ(Text(dtStart), Text(p->GetOccurrenceStart(At(2021, 3, 5))));
  EXPECT_EQ(Text(dtEnd), Text(p->GetOccurrenceEnd(At(2021, 3, 5))));
  EXPECT_DOUBLE_EQ(1.5 / 24, static_cast<double>(p->GetDuration()));

  // Before 1899 the time of day still runs forward from midnight, and a
  // start time from before 1899 gives its own time of day.
  p->SetStartTime(At(1850, 1, 1, 6));
  p->SetDurationMinutes(24 * 60 + 60);
  p->GetOccurrenceStartEnd(At(1899, 12, 29), dtStart, dtEnd);
  EXPECT_EQ("1899-12-29 06:00:00", Text(dtStart));
  EXPECT_EQ("1899-12-30 07:00:00", Text(dtEnd));
  p->SetStartTime(At(1899, 12, 30, 9, 30));
  p->SetDurationMinutes(150);
  p->GetOccurrenceStartEnd(At(1899, 12, 28), dtStart, dtEnd);
  EXPECT_EQ("1899-12-28 09:30:00", Text(dtStart));
  EXPECT_EQ("1899-12-28 12:00:00", Text(dtEnd));
}

}  // namespace
