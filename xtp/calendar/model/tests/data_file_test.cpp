// The memory provider's data file: its bytes, what opening does with
// missing or damaged files, the IDs that follow a load, and round trips
// through both forms.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "CalendarFileDump.h"
#include "CalendarTestStore.h"
#include "ProviderTestSupport.h"
#include "SavedListsFixture.h"
#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/ConnectionRecorder.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::Day;
using zel::testing::TempDir;

// The binary form is what a connection string without a Provider part selects, so the two strings
// differ in that prefix alone. The quotes hold the path together as one value.
std::wstring Connection(const std::wstring& path, bool bXml) {
  return (bXml ? L"Provider=XML;Data Source='" : L"Data Source='") + path + L"'";
}

// Copies by iterator, not as a C string, so the zero bytes of a binary file survive and its length
// stays exact.
zel::testing::Bytes AsBytes(const std::string& s) { return zel::testing::Bytes(s.begin(), s.end()); }

// Opened without a file and holding one event, so that a failed open has
// something to remove.
void OpenWithOneEvent(CXTPCalendarMemoryDataProvider& dp) {
  // With no data source Open succeeds without touching a file. The ASSERT macros here leave this
  // helper, not the calling test, which runs on after a failure.
  dp.SetConnectionString(L"");
  ASSERT_TRUE(dp.Open());
  // Callers rely on exactly one event being stored: a count of 0 later proves that an open emptied
  // the store, a count of 1 that nothing was lost.
  ASSERT_TRUE(dp.AddEvent(zel::testing::MakeEvent(dp, 77, Day(2025, 1, 2, 8), Day(2025, 1, 2, 9))));
}

// Works on open and closed providers alike, which is what the tests of failed opens need.
int StoredCount(CXTPCalendarMemoryDataProvider& dp) {
  // The store itself: the base answers nothing while closed.
  CXTPCalendarEventsPtr ptrEvents = dp.StoreReadAllEvents();
  // A null collection counts as no events, so a 0 covers both an empty list and none at all.
  return ptrEvents ? ptrEvents->GetCount() : 0;
}

TEST(CalendarFile, EmptyStoreWithoutOptionsIsSixteenBytes) {
  TempDir dir;
  CXTPCalendarMemoryDataProvider dp;
  dp.SetConnectionString(Connection(dir / L"empty.cal", false).c_str());
  // Create by itself writes the file; no Save comes between it and the read below.
  ASSERT_TRUE(dp.Create());
  EXPECT_TRUE(dp.IsOpen());
  // Read in order, little-endian: version 1 as a LONG, locale -1 as a LONG, a WORD event count of
  // 0, the schedules version 2 as a LONG and a WORD schedule count of 0. That makes 4 + 4 + 2 + 4
  // + 2 = 16 bytes.
  const zel::testing::Bytes expected = {0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                        0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(AsBytes(dir.Read(L"empty.cal")), expected);
}

TEST(CalendarFile, OneEventIsWrittenFieldByField) {
  TempDir dir;
  // Adding an event stamps its modification time from the clock. Pinned to noon on 1 February,
  // that stamp can be compared exactly further down.
  zel::testing::FixedClock clock(Day(2025, 2, 1, 12));
  CXTPCalendarMemoryDataProvider dp;
  dp.SetConnectionString(Connection(dir / L"one.cal", false).c_str());
  ASSERT_TRUE(dp.Create());
  CXTPCalendarEventPtr ptrEvent =
      zel::testing::MakeEvent(dp, 9, Day(2025, 3, 4, 9), Day(2025, 3, 4, 10), L"Hi");
  // One schedule ID shows up twice in the file: as the number 3 in front of the event ID, and as
  // the text "|3|" after the location.
  ptrEvent->SetScheduleID(3);
  ptrEvent->SetLabelID(2);
  ptrEvent->SetBusyStatus(1);
  ptrEvent->SetReminder(TRUE);
  ptrEvent->SetReminderMinutesBeforeStart(20);
  // A creation time unlike the clock's lets the check tell the created and the modified field
  // apart, should they ever be swapped.
  ptrEvent->SetCreationTime(Day(2025, 1, 31, 8));
  ptrEvent->SetMeeting(TRUE);
  ASSERT_TRUE(dp.AddEvent(ptrEvent));
  ASSERT_TRUE(dp.Save());

  // The archive is a stream: each helper consumes its field and moves on. The order of the calls
  // below is therefore the file layout itself, and one field too many or too few shifts everything
  // after it.
  zel::testing::LoadArchive(AsBytes(dir.Read(L"one.cal")), [&](CArchive& ar) {
    auto i32 = [&] {
      LONG n = 0;
      ar >> n;
      return n;
    };
    auto u16 = [&] {
      WORD n = 0;
      ar >> n;
      return n;
    };
    // A date takes 12 bytes, a LONG status and then a double. The double is consumed even when the
    // status is not 0, to stay in step, and -1.0 then makes the comparison fail.
    auto date = [&] {
      LONG nStatus = i32();
      double d = 0;
      ar >> d;
      return nStatus == 0 ? d : -1.0;
    };
    auto text = [&] {
      CString s;
      ar >> s;
      return zel::testing::Narrow(s);
    };
    EXPECT_EQ(i32(), 1) << "version";
    EXPECT_EQ(i32(), -1) << "locale";
    EXPECT_EQ(u16(), 1) << "events";
    EXPECT_EQ(i32(), 4) << "event version";
    EXPECT_EQ(i32(), 3) << "schedule";
    EXPECT_EQ(i32(), 9) << "event ID";
    EXPECT_EQ(date(), static_cast<double>(Day(2025, 3, 4, 9)));
    EXPECT_EQ(date(), static_cast<double>(Day(2025, 3, 4, 10)));
    EXPECT_EQ(text(), "Hi");
    EXPECT_EQ(text(), "") << "location";
    EXPECT_EQ(text(), "|3|") << "schedules";
    EXPECT_EQ(text(), "") << "body";
    EXPECT_EQ(i32(), FALSE) << "all day";
    EXPECT_EQ(i32(), 2) << "label";
    EXPECT_EQ(i32(), 1) << "busy";
    EXPECT_EQ(i32(), 1) << "importance";
    EXPECT_EQ(i32(), TRUE) << "reminder";
    EXPECT_EQ(i32(), 20) << "minutes";
    EXPECT_EQ(text(), "") << "sound";
    EXPECT_EQ(date(), static_cast<double>(Day(2025, 1, 31, 8))) << "created";
    EXPECT_EQ(date(), static_cast<double>(Day(2025, 2, 1, 12))) << "modified";
    EXPECT_EQ(i32(), TRUE) << "meeting";
    EXPECT_EQ(i32(), FALSE) << "private";
    // For an event outside any series both numbers are 0, and no pattern data follows them.
    EXPECT_EQ(i32(), 0) << "recurrence state";
    EXPECT_EQ(i32(), 0) << "pattern";
    // Empty lists are not left out of the binary form: each one still takes a LONG version of 1
    // and a WORD count of 0, six bytes.
    for (const char* pcszList : {"custom properties", "icons", "categories"}) {
      EXPECT_EQ(i32(), 1) << pcszList;
      EXPECT_EQ(u16(), 0) << pcszList;
    }
    EXPECT_EQ(i32(), 2) << "schedules version";
    EXPECT_EQ(u16(), 0) << "schedules";
    BYTE extra = 0;
    // Read reports how many bytes it got, so 0 marks the end of the file. The >> operator would
    // throw there instead.
    EXPECT_EQ(ar.Read(&extra, 1), 0u) << "the file ends";
  });
}

// A row writes its file (or folder) at the path; the provider, holding an
// event, then opens it.
struct OpenCase {
  const char* pcszName;
  bool bXml;
  // May be empty: then nothing is written and the path stays missing, which is how the "missing"
  // rows work.
  std::function<void(const TempDir&)> write;
  // Stands for two results, what Open returns and what IsOpen says afterwards; they have to agree.
  BOOL bExpected;
};

// The string is built from a range because the bytes contain zeros. The name "cal" is the one
// ExpectOpen and the other callers open.
void WriteBytes(const TempDir& dir, const zel::testing::Bytes& bytes) {
  dir.Write(L"cal", std::string(bytes.begin(), bytes.end()));
}

void ExpectOpen(const OpenCase& row) {
  TempDir dir;
  if (row.write) row.write(dir);
  CXTPCalendarMemoryDataProvider dp;
  OpenWithOneEvent(dp);
  // The provider is still open with its event when the path changes, so Open has to deal with the
  // old contents as well as the new file.
  dp.SetConnectionString(Connection(dir / L"cal", row.bXml).c_str());
  EXPECT_EQ(dp.Open(), row.bExpected) << row.pcszName;
  EXPECT_EQ(dp.IsOpen(), row.bExpected) << row.pcszName;
  // Holds for the rows that open too, since none of their files contains an event. The one added
  // beforehand must be gone either way.
  EXPECT_EQ(StoredCount(dp), 0) << row.pcszName;
}

TEST(CalendarFile, OpeningMissingOrDamagedFilesLeavesTheProviderClosedAndEmpty) {
  auto folder = [](const TempDir& dir) { CreateDirectoryW((dir / L"cal").c_str(), nullptr); };
  auto text = [](const char* pcszText) {
    return [pcszText](const TempDir& dir) { dir.Write(L"cal", pcszText); };
  };
  // The bytes are captured by value, because the returned function runs after this lambda's
  // argument is gone.
  auto bytes = [](zel::testing::Bytes b) {
    return [b](const TempDir& dir) { WriteBytes(dir, b); };
  };
  // The binary rows turn on the first eight bytes, version and locale. A file shorter than that
  // opens as an empty calendar, so even seven bytes starting with version 2 succeed. With the
  // eighth byte present the version counts and 2 is refused; with version 1 the load goes on and
  // fails for want of the event count.
  const OpenCase rows[] = {
      {"xml: missing", true, nullptr, FALSE},
      {"xml: a folder", true, folder, FALSE},
      {"xml: not well-formed", true, text("<Calendar CompactMode=\"1\" Version=\"1\">"), FALSE},
      {"xml: no Calendar", true, text("<Agenda CompactMode=\"1\" Version=\"1\"/>"), FALSE},
      {"xml: no Version", true, text("<Calendar CompactMode=\"1\"/>"), FALSE},
      {"xml: Version 2", true, text("<Calendar CompactMode=\"1\" Version=\"2\"/>"), FALSE},
      // Without CompactMode the attributes are not where values are looked for.
      {"xml: not compact", true, text("<Calendar Version=\"1\"/>"), FALSE},
      {"xml: not compact, Version as text", true,
       text("<Calendar><Version>1</Version></Calendar>"), TRUE},
      {"xml: no events", true, text("<Calendar CompactMode=\"1\" Version=\"1\"/>"), TRUE},
      {"binary: missing", false, nullptr, FALSE},
      {"binary: a folder", false, folder, FALSE},
      {"binary: no bytes", false, bytes({}), TRUE},
      {"binary: 7 bytes", false, bytes({1, 0, 0, 0, 0xFF, 0xFF, 0xFF}), TRUE},
      {"binary: 7 bytes of another version", false, bytes({2, 0, 0, 0, 0xFF, 0xFF, 0xFF}), TRUE},
      {"binary: Version 2", false, bytes({2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}), FALSE},
      {"binary: ends before the events", false, bytes({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}),
       FALSE},
  };
  for (const OpenCase& row : rows) ExpectOpen(row);
}

TEST(CalendarFile, ALockedFileIsNeitherReadNorWritten) {
  TempDir dir;
  // These are the sixteen bytes of a valid empty calendar, so in the binary pass the lock is what
  // makes Open fail.
  WriteBytes(dir, {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 2, 0, 0, 0, 0, 0});
  // Share mode 0 refuses every other open of the file, for reading, writing or deleting, until the
  // handle is closed.
  HANDLE hLock = CreateFileW((dir / L"cal").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                             OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(hLock, INVALID_HANDLE_VALUE);
  for (bool bXml : {false, true}) {
    CXTPCalendarMemoryDataProvider dp;
    OpenWithOneEvent(dp);
    dp.SetConnectionString(Connection(dir / L"cal", bXml).c_str());
    EXPECT_FALSE(dp.Save()) << bXml;
    EXPECT_FALSE(dp.Open()) << bXml;
    EXPECT_FALSE(dp.IsOpen()) << bXml;
    // The failed Open, not the failed Save, empties the store; SavingWhereNoFileCanBeMadeFails
    // shows that a failed Save keeps it.
    EXPECT_EQ(StoredCount(dp), 0) << bXml;
  }
  // Has to come before the test ends and dir is destroyed, as the file cannot be deleted while
  // this handle is open.
  CloseHandle(hLock);
}

// Nothing is announced while a file loads, and announcing resumes after
// a load however it ended.
TEST(CalendarFile, LoadingIsNotAnnounced) {
  TempDir dir;
  {
    CXTPCalendarMemoryDataProvider source;
    source.SetConnectionString(Connection(dir / L"full", false).c_str());
    ASSERT_TRUE(source.Create());
    zel::testing::FillEveryRecord(source);
    ASSERT_TRUE(source.Save());
  }
  // Complete in length but of version 2, so this load begins and is then refused. It gives the
  // second row its failed open.
  WriteBytes(dir, {2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 2, 0, 0, 0, 0, 0});
  const struct {
    LPCWSTR pcszName;
    BOOL bOpens;
  } files[] = {{L"full", TRUE}, {L"cal", FALSE}};
  for (const auto& file : files) {
    CXTPCalendarMemoryDataProvider dp;
    // Attached before Open, so that a notice sent during the load would end up in the log.
    zel::testing::ConnectionRecorder log(dp.GetConnection(), zel::testing::ProviderNotices());
    dp.SetConnectionString(Connection(dir / file.pcszName, false).c_str());
    EXPECT_EQ(dp.Open(), file.bOpens);
    EXPECT_TRUE(log.Entries().empty()) << zel::testing::Narrow(file.pcszName);
    // A provider whose open failed is closed and cannot take the event added below. Opening it
    // without a data source makes it usable, and the exact log below requires that this open is
    // silent too.
    if (!file.bOpens) {
      dp.SetConnectionString(L"");
      ASSERT_TRUE(dp.Open());
    }
    ASSERT_TRUE(dp.AddEvent(zel::testing::MakeEvent(dp, 500, Day(2025, 8, 1, 9), Day(2025, 8, 1, 10))));
    // Comparing the whole log checks two things at once: the add of event 500 is announced, and
    // nothing from the load or the reopening stands in front of it.
    EXPECT_EQ(log.Entries(), (std::vector<zel::testing::ConnectionRecorder::Entry>{{10625, 500}}))
        << zel::testing::Narrow(file.pcszName);
  }
}

TEST(CalendarFile, AFileCutAnywhereFailsToOpen) {
  TempDir dir;
  CXTPCalendarMemoryDataProvider source;
  source.SetConnectionString(Connection(dir / L"whole.cal", false).c_str());
  ASSERT_TRUE(source.Create());
  zel::testing::FillEveryRecord(source);
  ASSERT_TRUE(source.Save());
  const zel::testing::Bytes whole = AsBytes(dir.Read(L"whole.cal"));
  // Guards the loop below: with an almost empty file it would try few lengths and prove little.
  ASSERT_GT(whole.size(), 200u);

  // Starts at 8 because shorter files open as empty calendars. From there each length up to one
  // byte short of the whole must fail, wherever in a record the cut falls.
  for (size_t n = 8; n < whole.size(); ++n) {
    WriteBytes(dir, zel::testing::Bytes(whole.begin(), whole.begin() + n));
    CXTPCalendarMemoryDataProvider dp;
    OpenWithOneEvent(dp);
    dp.SetConnectionString(Connection(dir / L"cal", false).c_str());
    // ASSERT stops at the first length that opens, so the message names the shortest such cut and
    // hundreds of repeats are avoided.
    ASSERT_FALSE(dp.Open()) << n << " bytes";
    ASSERT_FALSE(dp.IsOpen()) << n << " bytes";
    ASSERT_EQ(StoredCount(dp), 0) << n << " bytes";
  }
  // The control: the same bytes uncut do open and give the same store, so the failures above come
  // from the cutting.
  WriteBytes(dir, whole);
  CXTPCalendarMemoryDataProvider dp;
  dp.SetConnectionString(Connection(dir / L"cal", false).c_str());
  EXPECT_TRUE(dp.Open());
  EXPECT_EQ(zel::testing::StoreDump(dp), zel::testing::StoreDump(source));
}

// A file gives a series any start date, also one that is no valid date:
// it opens, and finding the series' ends does not run away.
TEST(CalendarFile, ASeriesWithADamagedStartDateOpens) {
  TempDir dir;
  {
    CXTPCalendarMemoryDataProvider source;
    source.SetConnectionString(Connection(dir / L"cal", false).c_str());
    ASSERT_TRUE(source.Create());
    CXTPCalendarEventPtr ptrMaster =
        zel::testing::MakeDailyMaster(source, 7, 8, Day(2025, 6, 2), 9, 60, 0, L"daily");
    CXTPCalendarRecurrencePatternPtr ptrPattern = ptrMaster->GetRecurrencePattern();
    // An end date gives the series a last day, so loading has to work out its ends from the start
    // date that is damaged below.
    ptrPattern->SetPatternEndDate(Day(2025, 6, 9));
    ASSERT_TRUE(ptrMaster->UpdateRecurrence(ptrPattern));
    ASSERT_TRUE(source.AddEvent(ptrMaster));
    ASSERT_TRUE(source.Save());
  }
  const zel::testing::Bytes saved = AsBytes(dir.Read(L"cal"));
  const double dStart = Day(2025, 6, 2);
  // The pattern searched for is a stored date: four zero bytes for a valid status, then the eight
  // bytes of the double, 12 in all.
  zel::testing::Bytes date(12, 0);
  memcpy(date.data() + 4, &dStart, sizeof dStart);
  // The master's own start comes first, then the pattern's.
  auto at = std::search(saved.begin(), saved.end(), date.begin(), date.end());
  ASSERT_NE(at, saved.end());
  // Searching from at + 1 steps past the master's date; starting at the same place would find it
  // again. This second match is the pattern's start.
  at = std::search(at + 1, saved.end(), date.begin(), date.end());
  ASSERT_NE(at, saved.end());
  // Any ordering comparison with a NaN is false, so a loop that steps dates until one passes the
  // end may never see its condition met.
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  const struct {
    DWORD dwStatus;
    double dValue;
  } damages[] = {{1, dStart}, {0x10000, kNaN}, {0, kNaN}, {2, 0}};
  // The rows cover an invalid status (1) with a sound value, a status COleDateTime does not define
  // with a NaN, a valid status (0) with a NaN, and a null status (2) with zero.
  for (const auto& damage : damages) {
    zel::testing::Bytes bytes = saved;
    // The iterator points into saved, so it is turned into an offset before being applied to the
    // copy.
    const size_t nAt = static_cast<size_t>(at - saved.begin());
    // Status and value are overwritten in place at their stored widths, 4 and 8 bytes. The file
    // keeps its length, and the fields after them stay where the loader expects them.
    memcpy(bytes.data() + nAt, &damage.dwStatus, 4);
    memcpy(bytes.data() + nAt + 4, &damage.dValue, 8);
    WriteBytes(dir, bytes);
    CXTPCalendarMemoryDataProvider dp;
    dp.SetConnectionString(Connection(dir / L"cal", false).c_str());
    const DWORD dwBefore = GetTickCount();
    EXPECT_TRUE(dp.Open()) << damage.dwStatus;
    // The limit is in milliseconds. The unsigned difference stays right even if the tick counter
    // wraps to zero between the two calls.
    EXPECT_LT(GetTickCount() - dwBefore, 5000u) << damage.dwStatus;
    EXPECT_EQ(StoredCount(dp), 1) << damage.dwStatus;
  }
}

TEST(CalendarFile, WithoutADataSourceNothingIsReadOrWritten) {
  CXTPCalendarMemoryDataProvider dp;
  OpenWithOneEvent(dp);
  // Success here means there was nothing to write. Save and Create leave the event alone, and Open
  // is the call that clears it, even with no file to load.
  EXPECT_TRUE(dp.Save());
  EXPECT_TRUE(dp.Create());
  EXPECT_EQ(StoredCount(dp), 1) << "Create keeps the store";
  EXPECT_TRUE(dp.Open());
  EXPECT_TRUE(dp.IsOpen());
  EXPECT_EQ(StoredCount(dp), 0) << "Open starts empty";
}

TEST(CalendarFile, SavingWhereNoFileCanBeMadeFails) {
  TempDir dir;
  for (bool bXml : {false, true}) {
    CXTPCalendarMemoryDataProvider dp;
    OpenWithOneEvent(dp);
    // The folder "missing" is never made, so the file cannot be created in it. Saving does not
    // make folders on the way.
    dp.SetConnectionString(Connection(dir / L"missing\\cal", bXml).c_str());
    EXPECT_FALSE(dp.Save()) << bXml;
    // Unlike a failed Open, a failed Save must not cost the user the calendar in memory.
    EXPECT_EQ(StoredCount(dp), 1) << "the store is kept";
    // The DOM takes a name with a scheme for a URL: refused.
    if (bXml) {
      dp.SetConnectionString(L"Provider=XML;Data Source='http://127.0.0.1:9/cal.xml'");
      EXPECT_FALSE(dp.Save());
      EXPECT_FALSE(dp.Open());
    }
  }
}

TEST(CalendarFile, BothFormsKeepEveryRecord) {
  // Whole seconds: the XML form keeps no fraction.
  zel::testing::FixedClock clock(Day(2025, 2, 1, 12, 30));
  for (bool bXml : {false, true}) {
    TempDir dir;
    const std::wstring connection = Connection(dir / L"every.cal", bXml);
    CXTPCalendarMemoryDataProvider source;
    CXTPCalendarOptions* pOptions = new CXTPCalendarOptions();
    pOptions->SetDataProvider(&source);
    pOptions->nWorkWeekMask = 0x3E;
    pOptions->strDayView_ScaleLabel = L"Here";
    // Gives up the reference that came with new. The order matters: the provider is attached first
    // and keeps the options alive, as GetCalendarOptions shows below. Releasing first would
    // destroy them.
    pOptions->InternalRelease();
    source.SetConnectionString(connection.c_str());
    ASSERT_TRUE(source.Create());
    zel::testing::FillEveryRecord(source);
    ASSERT_TRUE(source.Save());

    CXTPCalendarMemoryDataProvider read;
    CXTPCalendarOptions* pReadOptions = new CXTPCalendarOptions();
    // The reader's options are attached but not set, leaving it to the file to supply the mask and
    // label checked at the end.
    pReadOptions->SetDataProvider(&read);
    pReadOptions->InternalRelease();
    read.SetConnectionString(connection.c_str());
    ASSERT_TRUE(read.Open()) << bXml;
    const std::vector<std::string> dump = zel::testing::StoreDump(read);
    EXPECT_EQ(dump, zel::testing::StoreDump(source)) << bXml;
    // The dump holds one line per event and per schedule, events first, so index 1 is the second
    // event: the series with its moved and its deleted occurrence.
    ASSERT_EQ(dump.size(), 4u) << "two events, two schedules";
    EXPECT_NE(dump[1].find("Weekly, moved"), std::string::npos) << dump[1];
    EXPECT_NE(dump[1].find("|x1"), std::string::npos) << "the deleted occurrence";
    EXPECT_EQ(read.GetCalendarOptions()->nWorkWeekMask, 0x3E);
    EXPECT_EQ(read.GetCalendarOptions()->strDayView_ScaleLabel, L"Here");
  }
}

// Lets binary files be compared and printed as text, two digits a byte: 0xA7 gives index 10, "A",
// and index 7, "7".
std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  // The loop variable must be unsigned. As a signed char 0xFF would be -1, and shifting it would
  // give an index outside the digits.
  for (unsigned char c : bytes) {
    text += kDigits[c >> 4];
    text += kDigits[c & 15];
  }
  return text;
}

// The reverse of Hex: "FF" gives 15 * 16 + 15 = 255.
std::string FromHex(const char* pcszHex) {
  // Takes the upper-case digits that Hex writes. 'C' gives 12, but a lower-case 'c' would give 44
  // and spoil the byte.
  auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
  std::string bytes;
  // Looks at two characters before using them, so an odd digit at the end is dropped and the loop
  // never reads past the terminator.
  for (const char* p = pcszHex; p[0] && p[1]; p += 2)
    bytes += static_cast<char>(digit(p[0]) * 16 + digit(p[1]));
  return bytes;
}

// Every list the file holds with more than one item: events, a series'
// exceptions, schedules, category and icon IDs, custom properties.
void SavedListsCalendar(CXTPCalendarMemoryDataProvider& dp) {
  // Supplies two events and two schedules; the event added below is the third, which explains the
  // five lines the caller expects in the dump.
  zel::testing::FillEveryRecord(dp);
  CXTPCalendarEventPtr ptrMore = zel::testing::MakeEvent(dp, 43, Day(2025, 3, 6, 8),
                                                         Day(2025, 3, 6, 8, 15), L"lists");
  ptrMore->GetCategories()->LoadFromString(L"2,5,-9");
  ptrMore->GetCustomIcons()->LoadFromString(L"1,2");
  ptrMore->GetCustomProperties()->SetProperty(L"owner", COleVariant(L"Cy"));
  // The three properties have three variant types, a string, a double and a long, so each kind of
  // value goes through both forms.
  ptrMore->GetCustomProperties()->SetProperty(L"weight", COleVariant(2.5));
  ptrMore->GetCustomProperties()->SetProperty(L"seats", COleVariant(12L));
  dp.AddEvent(ptrMore);
  // Changes the first schedule in place, which relies on FillEveryRecord having created one.
  dp.GetSchedules()->GetAt(0)->GetCustomProperties()->SetProperty(L"desk", COleVariant(L"A1"));
}

// Both forms write the lists as they always have, and what they wrote
// opens to the calendar that was saved.
TEST(CalendarFile, TheListsKeepTheirStoredBytes) {
  // Modification times are part of the stored bytes, so without a fixed clock the files would
  // differ on each run.
  zel::testing::FixedClock clock(Day(2025, 2, 1, 12, 30));
  for (bool bXml : {false, true}) {
    // The exceptions take temporary IDs, which the file keeps.
    zel::testing::ResetCalendarTempIDs();
    TempDir dir;
    // The XML is kept as plain text and the binary form as hex digits, which are turned back into
    // bytes here.
    const std::string expected = bXml ? saved_lists::kXml : FromHex(saved_lists::kBinaryHex);
    CXTPCalendarMemoryDataProvider source;
    CXTPCalendarOptions* pOptions = new CXTPCalendarOptions();
    pOptions->SetDataProvider(&source);
    pOptions->InternalRelease();
    source.SetConnectionString(Connection(dir / L"lists.cal", bXml).c_str());
    ASSERT_TRUE(source.Create());
    SavedListsCalendar(source);
    ASSERT_TRUE(source.Save());
    // Both sides are compared as hex, so a failure prints readable text. A digit's position
    // divided by two is the byte's offset in the file.
    EXPECT_EQ(Hex(dir.Read(L"lists.cal")), Hex(expected)) << (bXml ? "XML" : "binary");

    // The reader gets the stored bytes, not the file just saved, so the fixture is proved readable
    // in its own right.
    dir.Write(L"fixture.cal", expected);
    CXTPCalendarMemoryDataProvider read;
    CXTPCalendarOptions* pReadOptions = new CXTPCalendarOptions();
    pReadOptions->SetDataProvider(&read);
    pReadOptions->InternalRelease();
    read.SetConnectionString(Connection(dir / L"fixture.cal", bXml).c_str());
    ASSERT_TRUE(read.Open()) << bXml;
    const std::vector<std::string> dump = zel::testing::StoreDump(read);
    EXPECT_EQ(dump, zel::testing::StoreDump(source)) << bXml;
    ASSERT_EQ(dump.size(), 5u) << "three events, two schedules";
    // In order these are the categories, the icons, and the count of 3 custom properties followed
    // by the value of the first.
    EXPECT_NE(dump[2].find("|2,5,-9|1,2|3=Cy"), std::string::npos) << dump[2];
    EXPECT_EQ(dump[3], "schedule 1 Ann 1");
  }
  // The temporary ID counter outlives the test, so it is put back for whatever runs next.
  zel::testing::ResetCalendarTempIDs();
}

// A load keeps the times the file holds; only later adds are stamped.
TEST(CalendarFile, OpeningKeepsTheStoredModificationTimes) {
  const COleDateTime dtSaved = Day(2024, 3, 5, 7, 15);
  const COleDateTime dtOpened = Day(2025, 9, 1, 18, 0);
  zel::testing::FixedClock clock(dtSaved);
  for (bool bXml : {false, true}) {
    TempDir dir;
    const std::wstring connection = Connection(dir / L"times.cal", bXml);
    // The pass before left the clock at dtOpened, so it has to be set back before the second file
    // is written.
    clock.m_now = dtSaved;
    {
      CXTPCalendarMemoryDataProvider source;
      source.SetConnectionString(connection.c_str());
      ASSERT_TRUE(source.Create());
      ASSERT_TRUE(source.AddEvent(
          zel::testing::MakeEvent(source, 3, Day(2025, 1, 2, 8), Day(2025, 1, 2, 9))));
      ASSERT_TRUE(source.Save());
    }
    // The clock moves on before the load: an Open that stamped events would show dtOpened in the
    // checks below.
    clock.m_now = dtOpened;
    CXTPCalendarMemoryDataProvider read;
    read.SetConnectionString(connection.c_str());
    ASSERT_TRUE(read.Open()) << bXml;
    CXTPCalendarEventPtr ptrRead = read.GetEvent(3);
    ASSERT_TRUE(ptrRead) << bXml;
    EXPECT_EQ(ptrRead->GetLastModificationTime(), dtSaved) << bXml;
    EXPECT_EQ(ptrRead->GetCreationTime(), dtSaved) << bXml;

    // The same provider that has just loaded now stamps a new event, so keeping stored times ends
    // with the load.
    ASSERT_TRUE(read.AddEvent(
        zel::testing::MakeEvent(read, 4, Day(2025, 1, 3, 8), Day(2025, 1, 3, 9))));
    CXTPCalendarEventPtr ptrAdded = read.GetEvent(4);
    ASSERT_TRUE(ptrAdded);
    EXPECT_EQ(ptrAdded->GetLastModificationTime(), dtOpened) << bXml;
  }
}

TEST(CalendarFile, OpeningASecondFileReplacesTheFirstsEvents) {
  TempDir dir;
  for (int n : {1, 2}) {
    CXTPCalendarMemoryDataProvider dp;
    dp.SetConnectionString(Connection(dir / (L"f" + std::to_wstring(n)), false).c_str());
    ASSERT_TRUE(dp.Create());
    // The two files share nothing: event 10, "a", on 1 May and event 20, "b", on 2 May. With
    // different IDs the second cannot simply overwrite the first, so a merge would leave two
    // events.
    ASSERT_TRUE(dp.AddEvent(zel::testing::MakeEvent(dp, 10 * n, Day(2025, 5, n, 9),
                                                    Day(2025, 5, n, 10), n == 1 ? L"a" : L"b")));
    ASSERT_TRUE(dp.Save());
  }
  CXTPCalendarMemoryDataProvider dp;
  dp.SetConnectionString(Connection(dir / L"f1", false).c_str());
  ASSERT_TRUE(dp.Open());
  // No close comes between the two opens; replacing the contents is up to Open.
  dp.SetConnectionString(Connection(dir / L"f2", false).c_str());
  ASSERT_TRUE(dp.Open());
  EXPECT_EQ(zel::testing::Contents(dp.GetStoredEvents()),
            std::vector<std::string>{"b 2025-05-02 09:00-2025-05-02 10:00/0"});
}

TEST(CalendarFile, SerializeAddsToTheStore) {
  CXTPCalendarMemoryDataProvider source;
  ASSERT_TRUE(source.Open());
  ASSERT_TRUE(source.AddEvent(zel::testing::MakeEvent(source, 5, Day(2025, 6, 1, 9),
                                                      Day(2025, 6, 1, 10), L"filed")));
  // Serialize writes to the archive it is given, here in memory, so no data source is needed.
  const zel::testing::Bytes bytes =
      zel::testing::ArchiveBytes([&](CArchive& ar) { source.Serialize(ar); });

  CXTPCalendarMemoryDataProvider dp;
  OpenWithOneEvent(dp);
  // Calling Serialize directly skips the clearing that Open does. Event 5 joins event 77, and both
  // are listed below.
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) { dp.Serialize(ar); });
  EXPECT_EQ(zel::testing::Contents(dp.GetStoredEvents()),
            (std::vector<std::string>{"event 2025-01-02 08:00-2025-01-02 09:00/0",
                                      "filed 2025-06-01 09:00-2025-06-01 10:00/0"}));
}

// IDs written into a file, then what the next temporary ID is.
TEST(CalendarFile, TemporaryIDsContinueBelowTheSmallestIDRead) {
  struct Row {
    std::vector<DWORD> eventIDs;
    DWORD dwPatternID;  // of a series with ID 50 and one exception; 0: none
    DWORD dwNext;
  };
  // The next ID is one below the smallest ID read: 5 gives 4. From 1 the result would be 0, so it
  // wraps to 0xFFFFFFFF. In the last row the pattern's ID 3 is below the events' 50 and 60, so
  // pattern IDs count as well and 2 comes next.
  const Row rows[] = {
      {{5, 10}, 0, 4},
      {{1, 2}, 0, 0xFFFFFFFF},  // never 0
      {{}, 0, 0xFFFFFFFE},
      {{60}, 3, 2},
  };
  for (const Row& row : rows) {
    TempDir dir;
    {
      CXTPCalendarMemoryDataProvider source;
      source.SetConnectionString(Connection(dir / L"ids", false).c_str());
      ASSERT_TRUE(source.Create());
      for (DWORD dwID : row.eventIDs)
        ASSERT_TRUE(source.AddEvent(
            zel::testing::MakeEvent(source, dwID, Day(2025, 7, 1, 9), Day(2025, 7, 1, 10))));
      if (row.dwPatternID) {
        ASSERT_TRUE(source.AddEvent(zel::testing::MakeDailyMaster(
            source, 50, row.dwPatternID, Day(2025, 7, 1), 9, 30, 5)));
        CXTPCalendarEventsPtr ptrDay = source.RetrieveDayEvents(Day(2025, 7, 2));
        // Event 60 falls on 1 July, so the series' occurrence is the one event of 2 July. Deleting
        // it stores the exception that the row asks for.
        ASSERT_TRUE(source.DeleteEvent(ptrDay->GetAt(0)));
      }
      ASSERT_TRUE(source.Save());
    }
    CXTPCalendarMemoryDataProvider dp;
    dp.SetConnectionString(Connection(dir / L"ids", false).c_str());
    // The counter is shared between providers and the source may have used it, so it is reset
    // right before the load. What NewEvent then returns depends on the file alone.
    zel::testing::ResetCalendarTempIDs();
    ASSERT_TRUE(dp.Open());
    EXPECT_EQ(dp.NewEvent(0)->GetEventID(), row.dwNext) << row.eventIDs.size();
  }
  zel::testing::ResetCalendarTempIDs();
}

}  // namespace
