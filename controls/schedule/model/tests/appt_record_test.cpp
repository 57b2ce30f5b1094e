// The appointment's delimited record: the positions a default appointment
// formats to, the host's date-time and span texts, what parsing leaves
// alone, the conflict positions that read ISO date-times, and the flags and
// fields lists nested in a record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ScheduleTesting.h"
#include "core/helpers/ZELStringBuffer.h"
#include "zel/testing/SplitText.h"

using namespace zel::schedule_testing;

namespace {

// The host's delimiters of a new engine.
constexpr WCHAR kFM = 0xF0FE;
// The four delimiters fall by one each, from kFM to kTM. The tests lean on that, because a record
// split at D nests its lists at D - 1 and D - 2: one at kVM holds lists split at kSVM with pairs
// cut at kTM.
constexpr WCHAR kVM = 0xF0FD;
constexpr WCHAR kSVM = 0xF0FC;
constexpr WCHAR kTM = 0xF0FB;

using zel::testing::Join;
using zel::testing::Split;

std::wstring Record(const CZELScheduleAppt& appt, WCHAR delimiter, BOOL bWithID) {
  // The text is copied into a std::wstring because the buffer ends with this call.
  CZELStringBuffer out;
  appt.FormatRecord(out, delimiter, bWithID);
  return out.GetString().GetString();
}

std::wstring Flags(const CZELScheduleAppt& appt, WCHAR delimiter) {
  CZELStringBuffer out;
  appt.WriteFlags(out, delimiter);
  return out.GetString().GetString();
}

// The fields as sorted (name, value) pairs: their written order is the map's.
std::vector<std::pair<std::wstring, std::wstring>> Fields(const CZELScheduleAppt& appt, WCHAR items, WCHAR pair) {
  CZELStringBuffer out;
  appt.WriteFields(out, items, pair);
  std::vector<std::pair<std::wstring, std::wstring>> fields;
  const std::wstring text = out.GetString().GetString();
  // An empty map writes no text at all. Returning here keeps that apart from a field with an empty
  // name, which does come back as a pair.
  if (text.empty()) return fields;
  for (const std::wstring& item : Split(text, items)) {
    // The cut is at the first pair delimiter, so a value holding another one stays whole. An item
    // without a delimiter becomes the name with "?" as its value, which tells "X" apart from "X=",
    // whose value is empty.
    const size_t cut = item.find(pair);
    fields.emplace_back(item.substr(0, cut), cut == std::wstring::npos ? L"?" : item.substr(cut + 1));
  }
  std::sort(fields.begin(), fields.end());
  return fields;
}

// Writes the value of a single field. A name that is not in the map is expected to write nothing,
// so it reads the same as a field with an empty value.
std::wstring Field(const CZELScheduleAppt& appt, LPCWSTR name) {
  CZELStringBuffer out;
  appt.WriteField(name, out);
  return out.GetString().GetString();
}

CZELDataDateTime On(int year, int month, int day, int hour, int minute) {
  CZELDataDateTime value;
  value.Set(year, month, day, hour, minute, 0, 0);
  return value;
}

}  // namespace

TEST(ScheduleApptRecord, DefaultAppointmentHasEveryPosition) {
  CZELScheduleAppt appt;
  // The ID is set so that position 0 can be told from the other positions that are empty by
  // default.
  appt.SetID(L"X");
  const std::wstring zeros = Join(std::vector<std::wstring>(32, L"0"), kSVM);
  // Counted from 0 with the ID: 1 and 2 are start and end, 7 and 11 the lead and trail spans, 15
  // and 16 the conflict positions, 18 the 32 flags and 19 the fields. Any position added or moved
  // shifts the indexes used in the other tests.
  const std::vector<std::wstring> expected = {
      L"X",    L"",     L"",          L"Auto", L"Auto", L"",           L"",
      L"0.000000", L"Auto", L"Auto",  L"Lead Time", L"0.000000", L"Auto", L"Auto",
      L"Trail Time", L"0.000000", L"0.000000", L"", zeros, L""};
  const std::wstring text = Record(appt, kVM, TRUE);
  // Twenty positions need 19 delimiters, the last one standing before the empty fields list. The
  // flags inside position 18 are split at kSVM and so do not count.
  EXPECT_EQ(std::count(text.begin(), text.end(), kVM), 19);
  EXPECT_EQ(Split(text, kVM), expected);
  // Without the ID every position is one lower.
  EXPECT_EQ(Split(Record(appt, kVM, FALSE), kVM), std::vector<std::wstring>(expected.begin() + 1, expected.end()));
}

TEST(ScheduleApptRecord, TimesAreTheHostsInternalNumbers) {
  struct Case {
    const char* name;
    CZELDataDateTime start;
    double leadMinutes;
    const wchar_t* startText;
    const wchar_t* leadText;
  };
  // A date-time is the number of days since 31 December 1967, with the time as a fraction: noon
  // adds 0.5 to day 11689. Spans are fractions of a day too, 30 / 1440 = 0.020833 and 90 / 1440 =
  // 0.0625. A null start writes empty text, which keeps it apart from day 0.
  const Case cases[] = {
      {"noon of 1 January 2000", On(2000, 1, 1, 12, 0), 0, L"11689.500000", L"0.000000"},
      {"the host's day 0", On(1967, 12, 31, 0, 0), 30, L"0.000000", L"0.020833"},
      {"null start", Null(), 90, L"", L"0.062500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CZELScheduleAppt appt;
    appt.m_dtStart = c.start;
    appt.m_spanLead = Minutes(c.leadMinutes);
    appt.m_spanTrail = NullSpan();
    // Without the ID each index is one lower, so the lead span of position 7 is items[6] and the
    // trail span of position 11 is items[10].
    const auto items = Split(Record(appt, kFM, FALSE), kFM);
    ASSERT_EQ(items.size(), 19u);
    EXPECT_EQ(items[0], c.startText);
    EXPECT_EQ(items[6], c.leadText);
    EXPECT_EQ(items[10], L"");  // a null span writes nothing
  }
}

TEST(ScheduleApptRecord, ParsingSetsOnlyWhatIsNotEmpty) {
  // Parsing changes the appointment in place, so each case needs a fresh one. Every one formats to
  // the same text, which is what makes the single text in before a valid baseline.
  auto filled = [] {
    auto appt = Appt(At(9, 0), At(10, 0), L"OLD");
    appt->m_strText = L"Name";
    appt->m_strClass = L"C";
    appt->m_dwFlags = 0x5;
    appt->m_mapFields.SetValue(L"K", L"v");
    return appt;
  };
  const std::wstring before = Record(*filled(), kFM, TRUE);
  struct Case {
    std::wstring text;
    BOOL withID;
    std::vector<std::pair<int, std::wstring>> changed;  // position with the ID, new text
  };
  const std::wstring e(1, kFM);
  // Delimiters place the text: three before "Red" put it at 3, and two more put "Desc" at 5. In
  // the last case K2 follows 17 delimiters and is at 17, and three more put the ignored text at
  // 20, one past the last position.
  const Case cases[] = {
      {L"A1", TRUE, {{0, L"A1"}}},
      // Without the ID the same text is the start: not a number, day 0.
      {L"A1", FALSE, {{1, L"0.000000"}}},
      {L"", TRUE, {}},
      {e + e + e + e + e + e + e + e, TRUE, {}},
      {e + e + e + L"Red" + e + e + L"Desc", TRUE, {{3, L"Red"}, {5, L"Desc"}}},
      {L"11689.5" + e + L"11689.75", FALSE, {{1, L"11689.500000"}, {2, L"11689.750000"}}},
      // Fields after the last position are ignored.
      {std::wstring(17, kFM) + L"K2" + e + e + e + L"ignored", TRUE, {{17, L"K2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text) + (c.withID ? " with the ID" : " without"));
    auto appt = filled();
    appt->ParseRecord(c.text.c_str(), kFM, c.withID);
    auto expected = Split(before, kFM);
    // Positions not listed must still hold their old text, so a parse that cleared a field for an
    // empty or absent position fails here. The record is formatted with the ID even when the case
    // was parsed without it.
    for (const auto& [position, text] : c.changed) expected[position] = text;
    EXPECT_EQ(Split(Record(*appt, kFM, TRUE), kFM), expected);
  }
}

TEST(ScheduleApptRecord, ConflictPositionsReadIsoDateTimes) {
  const std::wstring noon = L"11689.5";  // 1 January 2000 12:00
  // This is 13 / 24 rounded to six decimals, the precision a record is written with.
  const std::wstring one = L"11689.541667";  // 13:00
  struct Case {
    const char* name;
    std::wstring start, end, lead, trail;
    long leadMinutes, trailMinutes;  // 5 stands for unchanged
  };
  // The lead is the conflict start less the start, 12:30 - 12:00 = 30 minutes, and the trail is
  // the end less the conflict end, 13:00 - 12:30 = 30. A result that would be negative leaves the
  // span alone. Text that is no ISO date-time differs by position: 0.000000 leaves the span in 15,
  // but gives zero in 16 once an end is set.
  const Case cases[] = {
      {"conflict starts 30 minutes in", noon, L"", L"2000-01-01 12:30:00.000", L"", 30, 5},
      {"conflict start before the start", one, L"", L"2000-01-01 12:30:00.000", L"", 5, 5},
      {"too short a text in 15", noon, L"", L"12:30", L"", 5, 5},
      {"the control's own span text in 15", noon, L"", L"0.000000", L"", 5, 5},
      {"conflict ends 30 minutes early", L"", one, L"", L"2000-01-01 12:30:00.000", 5, 30},
      {"conflict end after the end", L"", noon, L"", L"2000-01-01 12:30:00.000", 5, 5},
      {"the control's own span text in 16", L"", one, L"", L"0.000000", 5, 0},
      {"no end: nothing to measure from", L"", L"", L"", L"0.000000", 5, 5},
      {"start not set: the difference is zero", L"", L"", L"2000-01-01 12:30:00.000", L"", 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CZELScheduleAppt appt;
    // Five minutes is a result that no case computes, so finding it afterwards means that the span
    // was not written.
    appt.m_spanConflictLead = Minutes(5);
    appt.m_spanConflictTrail = Minutes(5);
    std::vector<std::wstring> items(20);
    items[0] = L"A1";
    items[1] = c.start;
    items[2] = c.end;
    items[15] = c.lead;
    items[16] = c.trail;
    appt.ParseRecord(Join(items, kFM).c_str(), kFM, TRUE);
    EXPECT_EQ(MinutesOf(appt.m_spanConflictLead), c.leadMinutes);
    EXPECT_EQ(MinutesOf(appt.m_spanConflictTrail), c.trailMinutes);
  }
}

TEST(ScheduleApptRecord, FormattedRecordReadsBack) {
  // The nested delimiters move with the outer one, so both levels are tried: kFM nests at kVM and
  // kSVM, kVM at kSVM and kTM.
  for (WCHAR delimiter : {kFM, kVM}) {
    SCOPED_TRACE(delimiter == kFM ? "@FM" : "@VM");
    auto appt = Appt(At(9, 0), At(17, 30), L"A-7");
    appt->m_strText = L"Check-up";
    appt->m_strText2 = L"Room 4";
    appt->m_clrBack.Parse(L"Red");
    appt->m_clrTrailText.Parse(L"None");
    appt->m_strLeadText = L"Prep";
    appt->m_spanLead = Minutes(15);
    appt->m_spanTrail = Minutes(45);
    appt->m_strClass = L"Surgery";
    // Bits 0, 4 and 31. The top bit shows that the flags survive as an unsigned value through
    // their list of ones and zeros.
    appt->m_dwFlags = 0x80000011;
    appt->m_mapFields.SetValue(L"Ward", L"West");
    // An empty value must still come back as a field, not vanish from the list.
    appt->m_mapFields.SetValue(L"Bed", L"");
    // Conflict offsets of zero: they are read back as date-times, which a
    // span text is not.
    const std::wstring text = Record(*appt, delimiter, TRUE);
    CZELScheduleAppt copy;
    copy.ParseRecord(text.c_str(), delimiter, TRUE);
    EXPECT_EQ(Record(copy, delimiter, TRUE), text);
    EXPECT_EQ(copy.m_dwFlags, 0x80000011u);
    EXPECT_EQ(Fields(copy, delimiter - 1, delimiter - 2), Fields(*appt, delimiter - 1, delimiter - 2));
  }
}

TEST(ScheduleApptRecord, FlagsList) {
  struct Case {
    std::wstring text;
    DWORD before, after;
  };
  // Item n acts on bit n, counted from 0. A number other than zero sets the bit, zero or text that
  // is no number clears it, and an empty item keeps it; blanks and tabs around it do not matter.
  // In "abc;-2;+1;0x4" the -2 and +1 set bits 1 and 2, while 0x4 reads as 0, which gives 0x6.
  // After 31 delimiters the 1 belongs to bit 31.
  const Case cases[] = {
      // Bit 0 set, bit 1 cleared, bit 2 kept, bit 3 set; the rest stay.
      {L" 1 ;0;;7", 0x80000006, 0x8000000D},
      {L" 1 ;0;;7", 0x00000002, 0x00000009},
      {L"", 0x12345678, 0x12345678},
      {L"abc;-2;+1;0x4", 0, 0x6},
      {std::wstring(31, L';') + L"1;1", 0, 0x80000000},  // the 33rd item is ignored
      {L"\t0\t", 0xFFFFFFFF, 0xFFFFFFFE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    CZELScheduleAppt appt;
    appt.m_dwFlags = c.before;
    appt.SetFlags(c.text.c_str(), L';');
    EXPECT_EQ(appt.m_dwFlags, c.after);
  }
  CZELScheduleAppt appt;
  appt.m_dwFlags = 0x80000005;
  // Writing gives all 32 items, bit 0 first, with a 0 for each clear bit. Read back, such a list
  // therefore sets or clears every flag and keeps none.
  std::vector<std::wstring> items(32, L"0");
  items[0] = items[2] = items[31] = L"1";
  EXPECT_EQ(Flags(appt, kVM), Join(items, kVM));
}

TEST(ScheduleApptRecord, FieldsList) {
  CZELScheduleAppt appt;
  appt.m_mapFields.SetValue(L"OLD", L"gone");
  // The new list replaces the old map, so OLD is gone. Names are trimmed and put in upper case
  // while values keep their blanks, and of two equal names the later wins: a=1 gives way to a=3.
  appt.SetFields(L"a=1;B = 2;a=3", L';', L'=');
  using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;
  EXPECT_EQ(Fields(appt, L';', L'='), (Pairs{{L"A", L"3"}, {L"B", L" 2"}}));
  EXPECT_EQ(Field(appt, L"b"), L" 2");
  EXPECT_EQ(Field(appt, L"missing"), L"");

  struct Case {
    std::wstring text;
    Pairs fields;
  };
  // A value ends at the second pair delimiter, so "c=1=2" gives 1. The two empty items at the end
  // of the last text share one empty name and leave a single field.
  const Case cases[] = {
      {L"", {}},
      {L"x", {{L"X", L""}}},
      {L"c=1=2", {{L"C", L"1"}}},
      {L" d e =v ;;", {{L"", L""}, {L"D E", L"v "}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    // The same appointment is used for all cases, so a field left over from the case before would
    // show up in the comparison.
    appt.SetFields(c.text.c_str(), L';', L'=');
    EXPECT_EQ(Fields(appt, L';', L'='), c.fields);
  }

  // Nested in a record at D - 1 and D - 2.
  CZELScheduleAppt fromRecord;
  std::vector<std::wstring> items(20);
  // Position 19 of a record split at kVM: kSVM stands between the fields and kTM between name and
  // value.
  items[19] = std::wstring(L"k") + kTM + L"v" + kSVM + L"j" + kTM + L"w";
  fromRecord.ParseRecord(Join(items, kVM).c_str(), kVM, TRUE);
  EXPECT_EQ(Fields(fromRecord, kSVM, kTM), (Pairs{{L"J", L"w"}, {L"K", L"v"}}));
}
