// The Calendar's appointment, label and calendar lists and the properties
// of one appointment, driven by name on a hosted control.
#include <string>
#include <vector>

#include "controls/calendar/tests/CalendarHosted.h"

namespace {

using namespace calendar_testing;
using Fields = std::vector<std::wstring>;

class CalendarLists : public CalendarHosted {
 protected:
  // A fatal failure inside the base SetUp returns only from that function, so this override has to
  // ask for it. Without the check the two lists would be written to a control that may not have
  // been made.
  void SetUp() override {
    CalendarHosted::SetUp();
    if (HasFatalFailure()) return;
    // The second calendar's id is in mixed case and the label colours come both as a name and as a
    // number, so the tests can tell what is kept as written from what is converted.
    Set(L"CalendarList", List({Record({L"c1", L"Mine"}), Record({L"Team", L"Ours"})}));
    Set(L"Labels", List({Record({L"Work", L"Red"}), Record({L"Home", L"255"})}));
  }
  // A read record of 13 fields.
  std::wstring Appt(const Fields& fields) { return Record(fields); }
};

TEST_F(CalendarLists, ThreeAppointmentsGiveThreeRecordsOfFifteenFields) {
  // The third record stops after ten fields, and its missing flags read back as 0. It also names a
  // calendar and a label that are not in the lists, and both read back empty.
  Set(L"ApptList",
      List({Appt({L"c1", L"a1", L"18000.5", L"18000.5625", L"Review", L"Notes", L"Room 2", L"home",
                  L"busy", L"high", L"1", L"0", L"1"}),
            Appt({L"team", L"Bb2", L"18001", L"18001.25", L"Lunch", L"", L"", L"Work", L" tentative",
                  L"low", L"0", L"7", L"0"}),
            Appt({L"nowhere", L"c3", L"", L"", L"Open", L"", L"", L"Gone", L"x", L"?"})}));
  // The rows stand in the order of their first field (empty, C1, TEAM), not in the order written.
  // A flag written as 7 reads as 1. The thirteenth value written for a1 is 1 but the thirteenth
  // one read is 0, so written and read records cannot be compared place by place.
  const std::vector<Fields> expected = {
      {L"", L"C3", L"", L"", L"Open", L"", L"", L"", L"Unknown", L"Unknown", L"0", L"0", L"0", L"15", L""},
      {L"C1", L"A1", L"18000.500000", L"18000.562500", L"Review", L"Notes", L"Room 2", L"HOME",
       L"Busy", L"High", L"1", L"0", L"0", L"15", L""},
      {L"TEAM", L"BB2", L"18001.000000", L"18001.250000", L"Lunch", L"", L"", L"WORK", L"Tentative",
       L"Low", L"0", L"1", L"0", L"15", L""},
  };
  std::vector<Fields> got = Records(Text(L"ApptList"), true);
  // The reminder minutes are the model's default for a new event: read, not assumed.
  ASSERT_EQ(got.size(), 3u);
  for (Fields& r : got) {
    // The size must be fatal here, because r[13] below would otherwise index past a short record.
    ASSERT_EQ(r.size(), 15u);
    EXPECT_EQ(r[13], Indexed(L"ApptReminderMinutes", r[1].c_str()));
    // Once the minutes agree with the indexed property, they are set to the 15 of the table, so
    // the whole rows can be compared whatever the default is.
    r[13] = L"15";
  }
  EXPECT_EQ(got, expected);
}

TEST_F(CalendarLists, PropertiesOfOneAppointment) {
  Set(L"ApptList", Appt({L"c1", L"a1", L"18000.5", L"18000.75", L"Review"}));
  // Times come back in whole seconds: 0.99999 of a day is 86399.136 seconds, and 86399 / 86400
  // gives the .999988 expected. An unknown status or importance reads as Unknown, while an unknown
  // label or calendar leaves the old one in place.
  struct Case {
    const wchar_t* name;
    std::wstring written;
    std::wstring read;
  } const cases[] = {
      {L"ApptStart", L"18000.25", L"18000.250000"},
      {L"ApptEnd", L"18000.99999", L"18000.999988"},
      {L"ApptSubject", L"Plan", L"Plan"},
      {L"ApptBody", L"Long text", L"Long text"},
      {L"ApptLocation", L"Hall", L"Hall"},
      {L"ApptReminderSound", L"ding.wav", L"ding.wav"},
      {L"ApptBusyStatus", L" tentative", L"Tentative"},
      {L"ApptBusyStatus", L"Out", L"Out of Office"},
      {L"ApptBusyStatus", L"zzz", L"Unknown"},
      {L"ApptImportance", L"normal", L"Normal"},
      {L"ApptImportance", L"", L"Unknown"},
      {L"ApptLabel", L"work", L"WORK"},
      {L"ApptLabel", L"nothing", L"WORK"},  // an unknown label changes nothing
      {L"ApptParentCalendar", L"team", L"TEAM"},
      {L"ApptParentCalendar", L"nothing", L"TEAM"},
      {L"ApptHasReminder", L"1", L"1"},
      {L"ApptIsMeeting", L"5", L"1"},
      {L"ApptIsPrivate", L"1", L"1"},
      {L"ApptIsPrivate", L"0", L"0"},
      {L"ApptReminderMinutes", L"-30", L"-30"},
      {L"ApptIsAllDay", L"1", L"1"},
  };
  // The cases share one appointment and build on each other: the label "nothing" reads WORK only
  // because the case before it set that label. Keep such pairs together and in order.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.name) + L"=" + c.written));
    SetIndexed(c.name, L"A1", c.written.c_str());
    EXPECT_EQ(Indexed(c.name, L"a1"), c.read) << "ids in any case";
  }
  // An empty start gives the event no time.
  SetIndexed(L"ApptStart", L"a1", L"");
  EXPECT_EQ(Indexed(L"ApptStart", L"a1"), L"");
}

TEST_F(CalendarLists, LabelsKeepTheirNamesAndReadColoursAsNumbers) {
  const std::vector<Fields> labels = Records(Text(L"Labels"));
  ASSERT_EQ(labels.size(), 2u);
  // A COLORREF keeps red in its low byte, so RGB(255, 0, 0) is 255 and both labels read the same
  // number.
  EXPECT_EQ(labels[0], (Fields{L"Work", std::to_wstring(RGB(255, 0, 0))}));
  EXPECT_EQ(labels[1], (Fields{L"Home", L"255"}));
  // The temporary string lives until the end of the full expression, so its c_str() holds for the
  // whole call.
  m_control->Call(L"AddLabels", {List({Record({L"Away", L"65280"})}).c_str()});
  const std::vector<Fields> added = Records(Text(L"Labels"));
  ASSERT_EQ(added.size(), 3u);
  EXPECT_EQ(added[2], (Fields{L"Away", L"65280"}));

  // An appointment names its label by the name in any case.
  Set(L"ApptList", List({Appt({L"c1", L"a1", L"18000.5", L"18000.75", L"S", L"", L"", L"AWAY"}),
                         Appt({L"c1", L"a2", L"18000.5", L"18000.75", L"S", L"", L"", L"work"})}));
  // The appointment reports the label in capitals, although the label list keeps the spelling
  // "Away".
  EXPECT_EQ(Indexed(L"ApptLabel", L"a1"), L"AWAY");
  EXPECT_EQ(Indexed(L"ApptLabel", L"a2"), L"WORK");

  // A new list without Work: a later record naming Work gets no label.
  Set(L"Labels", List({Record({L"Home", L"255"})}));
  ASSERT_EQ(Records(Text(L"Labels")).size(), 1u);
  m_control->Call(L"AddAppts", {Appt({L"c1", L"a3", L"18000.5", L"18000.75", L"S", L"", L"", L"Work"}).c_str()});
  EXPECT_EQ(Indexed(L"ApptLabel", L"a3"), L"");
  SetIndexed(L"ApptLabel", L"a3", L"home");
  EXPECT_EQ(Indexed(L"ApptLabel", L"a3"), L"HOME") << "Home is the first label again";
}

TEST_F(CalendarLists, CalendarsAreNamedByTheHostsIds) {
  EXPECT_EQ(Records(Text(L"CalendarList")),
            (std::vector<Fields>{{L"C1", L"Mine"}, {L"TEAM", L"Ours"}}));
  EXPECT_EQ(Indexed(L"CalendarName", L"c1"), L"Mine");
  ASSERT_TRUE(m_control->SetIndexed(L"CalendarName", L"C1", L"Private").ok());
  EXPECT_EQ(Indexed(L"CalendarName", L"c1"), L"Private");
  // Writing to an unknown id succeeds but makes no calendar: the list read below still has two
  // records.
  ASSERT_TRUE(m_control->SetIndexed(L"CalendarName", L"never", L"X").ok());
  EXPECT_EQ(Indexed(L"CalendarName", L"never"), L"");
  EXPECT_EQ(Records(Text(L"CalendarList")),
            (std::vector<Fields>{{L"C1", L"Private"}, {L"TEAM", L"Ours"}}));
  m_control->Call(L"AddCalendars", {Record({L"c1", L"Again"}).c_str()});
  EXPECT_EQ(Records(Text(L"CalendarList")).size(), 3u) << "the older calendar stays";
  EXPECT_EQ(Indexed(L"CalendarName", L"c1"), L"Again") << "the id names the newer one";
  Set(L"CalendarList", L"");
  EXPECT_EQ(Text(L"CalendarList"), L"");
  EXPECT_EQ(Indexed(L"CalendarName", L"c1"), L"");
}

TEST_F(CalendarLists, UnknownIdsDoNothing) {
  Set(L"ApptList", Appt({L"c1", L"a1", L"18000.5", L"18000.75", L"Review"}));
  // Recording starts after the appointment is set, so the empty event list at the end speaks only
  // for the calls with the unknown id.
  m_control->RecordEvents();
  const std::wstring before = Text(L"ApptList");
  for (const wchar_t* name : {L"ApptSubject", L"ApptStart", L"ApptLabel", L"ApptBusyStatus"}) {
    // The text 18000 also serves as a date, so the start is not refused merely for a value that
    // cannot be read.
    ASSERT_TRUE(m_control->SetIndexed(name, L"nope", L"18000").ok());
    EXPECT_EQ(Indexed(name, L"nope"), L"") << ::testing::PrintToString(std::wstring(name));
  }
  // A flag is read as a number, so an unknown id gives 0 here and not an empty text.
  EXPECT_EQ(m_control->GetIndexed(L"ApptIsMeeting", L"nope").Long(), 0);
  ASSERT_TRUE(m_control->Call(L"EnsureVisible", {L"nope"}).ok());
  ASSERT_TRUE(m_control->Call(L"SelectAppt", {L"nope"}).ok());
  EXPECT_EQ(Text(L"ApptList"), before);
  EXPECT_EQ(Text(L"SelAppts"), L"");
  EXPECT_EQ(Events(), std::vector<std::wstring>{});
}

TEST_F(CalendarLists, AnIdGivenTwiceNamesTheNewerAppointment) {
  Set(L"ApptList", List({Appt({L"c1", L"dup", L"18000.5", L"18000.75", L"First"}),
                         Appt({L"c1", L"DUP", L"18000.5", L"18000.75", L"Second"})}));
  const std::vector<Fields> got = Records(Text(L"ApptList"));
  // Unlike a calendar whose id is added again, the older appointment does not stay in the list.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0][4], L"Second");
  EXPECT_EQ(Indexed(L"ApptSubject", L"Dup"), L"Second");
}

TEST_F(CalendarLists, SettingAListReplacesItAddingAppends) {
  Set(L"ApptList", Appt({L"c1", L"a1", L"18000.5", L"18000.75", L"One"}));
  m_control->Call(L"AddAppts", {List({Appt({L"c1", L"a2", L"18000.5", L"18000.75", L"Two"}),
                                      Appt({L"c1", L"a3", L"18000.5", L"18000.75", L"Three"})}).c_str()});
  EXPECT_EQ(Records(Text(L"ApptList")).size(), 3u);
  Set(L"ApptList", Appt({L"c1", L"a4", L"18000.5", L"18000.75", L"Four"}));
  const std::vector<Fields> got = Records(Text(L"ApptList"));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0][1], L"A4");
  // Replacing the list also drops the old ids, so a1 no longer finds its subject.
  EXPECT_EQ(Indexed(L"ApptSubject", L"a1"), L"");
  Set(L"ApptList", L"");
  EXPECT_EQ(Text(L"ApptList"), L"");
}

}  // namespace
