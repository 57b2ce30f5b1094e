// The appointment record: the fields AddAppts reads and those ApptList
// writes, which differ from field 12 on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/calendar/lists/ZELCalendarApptRecord.h"
#include "core/helpers/ZELStringBuffer.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "zel/testing/SplitText.h"

namespace {

using zel::calendar::ApptRecord;

// Parse and WriteApptRecord take the delimiter as an argument, so a readable one serves the tests.
constexpr WCHAR kVM = L'|';

CString Join(const std::vector<std::wstring>& fields) {
  return CString(zel::testing::Join(fields, kVM).c_str());
}

TEST(CalendarApptRecord, ReadsTheThirteenFields) {
  ApptRecord r;
  // The fourteenth field checks that reading stops after the all-day flag.
  r.Parse(Join({L"c1", L"a1", L"18000.5", L"18000.75", L"Review", L"Notes", L"Room 2", L"Work",
                L"busy", L"high", L"1", L"0", L"1", L"surplus"}),
          kVM);
  EXPECT_STREQ(r.strCalendarId, L"c1");
  EXPECT_STREQ(r.strApptId, L"a1") << "the map upper-cases, not the record";
  // Day 18000 plus 24837 is COleDateTime day 42837, 12 April 2017, and the half day is noon.
  EXPECT_EQ(r.dtStart, COleDateTime(2017, 4, 12, 12, 0, 0));
  EXPECT_EQ(r.dtEnd, COleDateTime(2017, 4, 12, 18, 0, 0));
  EXPECT_STREQ(r.strSubject, L"Review");
  EXPECT_STREQ(r.strBody, L"Notes");
  EXPECT_STREQ(r.strLocation, L"Room 2");
  EXPECT_STREQ(r.strLabel, L"Work");
  // The word is in lower case here; only its first letter counts, in either case.
  EXPECT_EQ(r.nBusyStatus, 2);
  EXPECT_EQ(r.nImportance, 2);
  EXPECT_TRUE(r.bMeeting);
  EXPECT_FALSE(r.bPrivate);
  EXPECT_TRUE(r.bAllDay);
}

TEST(CalendarApptRecord, MissingFieldsReadEmpty) {
  ApptRecord r;
  // Values left from an earlier use, which Parse has to clear although the record never reaches
  // these fields.
  r.nBusyStatus = 5;
  r.bMeeting = TRUE;
  r.Parse(L"c1|a1", kVM);
  // The record ends after field 1, so the times are never converted and stay invalid from the
  // reset.
  EXPECT_EQ(r.dtStart.GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(r.dtEnd.GetStatus(), COleDateTime::invalid);
  EXPECT_TRUE(r.strSubject.IsEmpty());
  EXPECT_TRUE(r.strLabel.IsEmpty());
  EXPECT_EQ(r.nBusyStatus, -1) << "each record starts afresh";
  EXPECT_EQ(r.nImportance, -1);
  EXPECT_FALSE(r.bMeeting);
  EXPECT_FALSE(r.bAllDay);
}

// Gives each test its own opened memory provider, which creates the events to be written.
class CalendarApptRecordWrite : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_pData->Open()); }
  // The provider is reference counted, so it is released rather than deleted. GoogleTest calls
  // TearDown even when the assertion in SetUp fails, so the release still takes place.
  void TearDown() override { m_pData->InternalRelease(); }
  CXTPCalendarMemoryDataProvider* m_pData = new CXTPCalendarMemoryDataProvider;
};

TEST_F(CalendarApptRecordWrite, WritesFifteenFieldsWithTheReminder) {
  CXTPCalendarEventPtr ptrEvent = m_pData->CreateNewEvent(7);
  ptrEvent->SetStartTime(COleDateTime(2017, 4, 12, 12, 0, 0));
  // 12:30:01 is 45 001 of 86 400 seconds, or 0.520845 of a day in six decimals, which is the
  // fraction expected in the end field.
  ptrEvent->SetEndTime(COleDateTime(2017, 4, 12, 12, 30, 1));
  ptrEvent->SetSubject(L"Review");
  ptrEvent->SetBody(L"Notes");
  ptrEvent->SetLocation(L"Room 2");
  ptrEvent->SetBusyStatus(3);
  // Outside 0 to 2, so the field must read Unknown rather than be left empty.
  ptrEvent->SetImportance(-1);
  ptrEvent->SetMeeting(TRUE);
  ptrEvent->SetPrivate(FALSE);
  ptrEvent->SetReminder(TRUE);
  // A negative number of minutes has to keep its sign in the text.
  ptrEvent->SetReminderMinutesBeforeStart(-15);
  ptrEvent->SetReminderSoundFile(L"ding.wav");
  // Set so that the comparison would show an extra field if the flag were written.
  ptrEvent->SetAllDayEvent(TRUE);
  CZELStringBuffer out;
  // The calendar id, appointment id and label name come from the caller; the event supplies the
  // other twelve fields.
  zel::calendar::WriteApptRecord(out, *ptrEvent, L"C1", L"A1", L"WORK", kVM);
  const std::vector<std::wstring> fields = zel::testing::Split(out.GetString().GetString(), kVM);
  const std::vector<std::wstring> expected = {
      L"C1",   L"A1",   L"18000.500000", L"18000.520845", L"Review", L"Notes",
      L"Room 2", L"WORK", L"Out of Office", L"Unknown", L"1",  L"0",
      L"1",    L"-15",  L"ding.wav"};
  EXPECT_EQ(fields, expected) << "no all-day flag in the written record";
}

TEST_F(CalendarApptRecordWrite, InvalidTimesWriteEmptyFields) {
  CXTPCalendarEventPtr ptrEvent = m_pData->CreateNewEvent(8);
  COleDateTime invalid;
  invalid.SetStatus(COleDateTime::invalid);
  ptrEvent->SetStartTime(invalid);
  ptrEvent->SetEndTime(invalid);
  CZELStringBuffer out;
  zel::calendar::WriteApptRecord(out, *ptrEvent, L"", L"", L"", kVM);
  const std::vector<std::wstring> fields = zel::testing::Split(out.GetString().GetString(), kVM);
  // An assertion that ends the test, since the lines below index into the fields. The count holds
  // although the ids and the label are empty too, as each delimiter is still written.
  ASSERT_EQ(fields.size(), 15u);
  EXPECT_EQ(fields[2], L"");
  EXPECT_EQ(fields[3], L"");
}

}  // namespace
