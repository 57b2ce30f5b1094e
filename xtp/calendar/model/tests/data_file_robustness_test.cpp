// Calendar data files come from anywhere: mutated and cut files of both
// forms either open or leave the provider closed and empty, and a binary
// file that opens is saved and read back to the same content; a list whose
// stored count is damaged loads the items held, in bounded time.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "CalendarFileDump.h"
#include "CalendarTestStore.h"
#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::Bytes;
using zel::testing::Day;
using zel::testing::TempDir;

std::wstring Connection(const std::wstring& path, bool bXml) {
  return (bXml ? L"Provider=XML;Data Source='" : L"Data Source='") + path + L"'";
}

void AttachOptions(CXTPCalendarMemoryDataProvider& dp) {
  CXTPCalendarOptions* pOptions = new CXTPCalendarOptions();
  pOptions->SetDataProvider(&dp);
  pOptions->InternalRelease();
}

// Saved calendars: every kind of record, and a smaller one with a daily
// series ended by a date and an exception of its own.
std::vector<Bytes> SavedCalendars(const TempDir& dir, bool bXml) {
  zel::testing::FixedClock clock(Day(2025, 2, 1, 12, 30));
  std::vector<Bytes> samples;
  for (int nSample = 0; nSample < 2; ++nSample) {
    const std::wstring name = L"sample" + std::to_wstring(nSample);
    CXTPCalendarMemoryDataProvider dp;
    if (bXml) AttachOptions(dp);
    dp.SetConnectionString(Connection(dir / name, bXml).c_str());
    EXPECT_TRUE(dp.Create());
    if (nSample == 0) {
      zel::testing::FillEveryRecord(dp);
    } else {
      CXTPCalendarEventPtr ptrMaster =
          zel::testing::MakeDailyMaster(dp, 7, 8, Day(2025, 6, 2), 9, 60, 0, L"daily");
      CXTPCalendarRecurrencePatternPtr ptrPattern = ptrMaster->GetRecurrencePattern();
      ptrPattern->SetPatternEndDate(Day(2025, 6, 9));
      ptrMaster->UpdateRecurrence(ptrPattern);
      dp.AddEvent(ptrMaster);
      CXTPCalendarEventsPtr ptrDay = dp.RetrieveDayEvents(Day(2025, 6, 4));
      if (ptrDay && ptrDay->GetCount() == 1) {
        CXTPCalendarEventPtr ptrChanged = ptrDay->GetAt(0)->CloneEvent();
        ptrChanged->MakeAsRException();
        ptrChanged->SetSubject(L"later");
        ptrChanged->GetCustomProperties()->SetProperty(L"owner", COleVariant(L"Bo"));
        dp.ChangeEvent(ptrChanged);
      }
      dp.GetSchedules()->AddNewSchedule(L"Bo");
    }
    EXPECT_TRUE(dp.Save());
    const std::string text = dir.Read(name);
    samples.emplace_back(text.begin(), text.end());
  }
  return samples;
}

std::string CheckOpen(const TempDir& dir, const Bytes& bytes, bool bXml, size_t& rnOpened) {
  dir.Write(L"input", std::string(bytes.begin(), bytes.end()));
  CXTPCalendarMemoryDataProvider dp;
  if (bXml) AttachOptions(dp);
  dp.SetConnectionString(Connection(dir / L"input", bXml).c_str());
  if (!dp.Open()) {
    if (dp.IsOpen()) return "a failed open leaves the provider closed";
    CXTPCalendarEventsPtr ptrLeft = dp.StoreReadAllEvents();
    if (ptrLeft && ptrLeft->GetCount()) return "a failed open leaves the store empty";
    return std::string();
  }
  if (!dp.IsOpen()) return "an open provider says so";
  ++rnOpened;
  if (bXml) return std::string();

  const std::vector<std::string> dump = zel::testing::StoreDump(dp);
  dp.SetConnectionString(Connection(dir / L"again", false).c_str());
  if (!dp.Save()) return "what opened saves";
  CXTPCalendarMemoryDataProvider again;
  again.SetConnectionString(Connection(dir / L"again", false).c_str());
  if (!again.Open()) return "a saved file opens";
  const std::vector<std::string> dumpAgain = zel::testing::StoreDump(again);
  if (dumpAgain != dump) {
    std::string reason = "saved and read back, the content is the same:";
    for (size_t i = 0; i < dump.size() || i < dumpAgain.size(); ++i) {
      const std::string a = i < dump.size() ? dump[i] : "(none)";
      const std::string b = i < dumpAgain.size() ? dumpAgain[i] : "(none)";
      if (a != b) return reason + "\n" + a + "\nread back as\n" + b;
    }
  }
  return std::string();
}

TEST(CalendarFileRobustness, BinaryFilesOpenOrLeaveTheProviderClosedAndEmpty) {
  TempDir dir;
  const std::vector<Bytes> samples = SavedCalendars(dir, false);
  zel::testing::FuzzOptions options;
  options.count = 1500;
  size_t nOpened = 0;
  zel::testing::FuzzBytes(
      samples, [&](const Bytes& bytes) { return CheckOpen(dir, bytes, false, nOpened); }, options);
  zel::testing::ResetCalendarTempIDs();
  // The checks after a successful open ran often enough to count.
  const zel::testing::FuzzOptions run = zel::testing::FromEnvironment(options);
  if (run.only == 0) {
    EXPECT_GT(nOpened * 20, run.count) << nOpened << " of " << run.count;
  }
}

TEST(CalendarFileRobustness, XmlFilesOpenOrLeaveTheProviderClosedAndEmpty) {
  TempDir dir;
  const std::vector<Bytes> samples = SavedCalendars(dir, true);
  zel::testing::FuzzOptions options;
  options.count = 500;  // each input is a file the DOM parses
  size_t nOpened = 0;
  zel::testing::FuzzBytes(
      samples, [&](const Bytes& bytes) { return CheckOpen(dir, bytes, true, nOpened); }, options);
  zel::testing::ResetCalendarTempIDs();
  // The checks after a successful open ran often enough to count.
  const zel::testing::FuzzOptions run = zel::testing::FromEnvironment(options);
  if (run.only == 0) {
    EXPECT_GT(nOpened * 20, run.count) << nOpened << " of " << run.count;
  }
}

// What a loaded calendar holds of each list of FillEveryRecord's: the
// events, the series' exceptions, the plain event's category IDs and custom
// properties, the schedules and the second schedule's custom properties.
std::string ListsOf(CXTPCalendarMemoryDataProvider& dp) {
  CXTPCalendarEventsPtr ptrEvents = dp.StoreReadAllEvents();
  std::string strSeries, strPlain;
  for (int i = 0; ptrEvents && i < ptrEvents->GetCount(); ++i) {
    CXTPCalendarEvent* p = ptrEvents->GetAt(i);
    if (p->GetEventID() == 41) {
      CXTPCalendarRecurrencePatternPtr ptrPattern = p->GetRecurrencePattern();
      CXTPCalendarEventsPtr ptrExceptions = ptrPattern ? ptrPattern->GetExceptions() : nullptr;
      strSeries = ", exceptions " + std::to_string(ptrExceptions ? ptrExceptions->GetCount() : -1);
    } else if (p->GetEventID() == 40) {
      strPlain = ", categories " + zel::testing::Narrow(p->GetCategories()->SaveToString()) +
                 ", properties " + std::to_string(p->GetCustomProperties()->GetCount());
    }
  }
  std::string s =
      "events " + std::to_string(ptrEvents ? ptrEvents->GetCount() : 0) + strSeries + strPlain;
  CXTPCalendarSchedules* pSchedules = dp.GetSchedules();
  s += ", schedules " + std::to_string(pSchedules->GetCount());
  if (pSchedules->GetCount() > 1)
    s += ", floor " + std::to_string(pSchedules->GetAt(1)->GetCustomProperties()->GetCount());
  return s;
}

// The list of items <pcszItem> in the first element <pcszList ...> after
// pcszAfter, turned into the numbered form ("<item>0", "<item>1", ...)
// with the count as given.
std::string Numbered(std::string xml, const char* pcszAfter, const char* pcszList,
                     const char* pcszItem, const char* pcszCount) {
  size_t nList = xml.find(std::string("<") + pcszList, xml.find(pcszAfter));
  size_t nOpenEnd = xml.find('>', nList);
  if (xml[nOpenEnd - 1] == '/') --nOpenEnd;
  xml.insert(nOpenEnd, std::string(" Count=\"") + pcszCount + "\"");
  const size_t nListEnd = xml.find(std::string("</") + pcszList + ">", nOpenEnd);
  const std::string open = std::string("<") + pcszItem;
  const std::string close = std::string("</") + pcszItem + ">";
  int nItem = 0;
  size_t nEnd = nListEnd;
  for (size_t n = xml.find(open, nOpenEnd); n < nEnd; n = xml.find(open, n + 1)) {
    const char c = xml[n + open.size()];
    if (c != ' ' && c != '>' && c != '/') continue;
    const std::string number = std::to_string(nItem++);
    xml.insert(n + open.size(), number);
    nEnd += number.size();
    // Items of a list hold no item of their own kind.
    const size_t nTagEnd = xml.find('>', n);
    if (xml[nTagEnd - 1] == '/') continue;
    xml.insert(xml.find(close, n) + close.size() - 1, number);
    nEnd += number.size();
  }
  return xml;
}

// In the XML form with a count (the numbered form), a count more than
// 4096 past the last item held ends the list there; one within that loads
// items of defaults for the missing numbers, as a text store leaves out an
// item equal to its defaults.
TEST(CalendarFileRobustness, ADamagedCountInXmlLoadsTheItemsHeld) {
  zel::testing::FixedClock clock(Day(2025, 2, 1, 12, 30));
  TempDir dir;
  const Bytes saved = SavedCalendars(dir, true)[0];
  const std::string xml(saved.begin(), saved.end());
  const std::string whole =
      "events 2, exceptions 2, categories 1,4, properties 1, schedules 2, floor 1";
  struct Row {
    const char* pcszAfter;
    const char* pcszList;
    const char* pcszItem;
    const char* pcszCount;
    std::string expected;
  };
  const Row rows[] = {
      {"<Calendar", "Events", "Event", "2", whole},
      {"<Calendar", "Events", "Event", "-1", whole},
      {"<Calendar", "Events", "Event", "2147483647", whole},
      {"<Calendar", "Events", "Event", "4099", whole},
      {"<Calendar", "Events", "Event", "4", "events 4" + whole.substr(8)},
      {"<Calendar", "Pattern", "Exception", "-1", whole},
      {"<Calendar", "Pattern", "Exception", "2147483647", whole},
      {"EventID=\"40\"", "EventCategories", "CategoryID", "-1", whole},
      {"EventID=\"40\"", "EventCategories", "CategoryID", "4",
       "events 2, exceptions 2, categories 1,4,0,0, properties 1, schedules 2, floor 1"},
      {"EventID=\"40\"", "EventCategories", "CategoryID", "1",
       "events 2, exceptions 2, categories 1, properties 1, schedules 2, floor 1"},
      {"EventID=\"40\"", "CustomProperties", "CustomProperty", "-1", whole},
      // The missing properties load as one without a name.
      {"EventID=\"40\"", "CustomProperties", "CustomProperty", "3",
       "events 2, exceptions 2, categories 1,4, properties 2, schedules 2, floor 1"},
      {"<Calendar", "EventsSchedules", "Schedule", "-1", whole},
      {"<Calendar", "EventsSchedules", "Schedule", "2147483647", whole},
      {"<Calendar", "EventsSchedules", "Schedule", "3", whole.substr(0, whole.size() - 20) +
                                                             "schedules 3, floor 1"},
      {"Name=\"Room 4\"", "CustomProperties", "CustomProperty", "-1", whole},
      {"Name=\"Room 4\"", "CustomProperties", "CustomProperty", "0",
       whole.substr(0, whole.size() - 1) + "0"},
  };
  for (const Row& row : rows) {
    const std::string name = std::string(row.pcszList) + " " + row.pcszCount;
    dir.Write(L"numbered", Numbered(xml, row.pcszAfter, row.pcszList, row.pcszItem, row.pcszCount));
    CXTPCalendarMemoryDataProvider dp;
    AttachOptions(dp);
    dp.SetConnectionString(Connection(dir / L"numbered", true).c_str());
    const DWORD dwStart = ::GetTickCount();
    ASSERT_TRUE(dp.Open()) << name;
    EXPECT_LT(::GetTickCount() - dwStart, 5000u) << name;
    EXPECT_EQ(ListsOf(dp), row.expected) << name;
  }
  zel::testing::ResetCalendarTempIDs();
}

// In the binary form a count the bytes do not back fails the open, in
// bounded time, whichever list it heads; the schedules read before the
// error stay.
TEST(CalendarFileRobustness, ADamagedCountInTheBinaryFormFailsTheOpen) {
  zel::testing::FixedClock clock(Day(2025, 2, 1, 12, 30));
  TempDir dir;
  const Bytes saved = SavedCalendars(dir, false)[0];
  // Version and locale, then the events' count; a calendar of schedules
  // alone has the schedules' version and count right after it, then the
  // first schedule's ID and name ("Ann") and its custom properties' version
  // and count.
  Bytes schedulesOnly;
  {
    CXTPCalendarMemoryDataProvider dp;
    dp.SetConnectionString(Connection(dir / L"schedules", false).c_str());
    ASSERT_TRUE(dp.Create());
    dp.GetSchedules()->AddNewSchedule(L"Ann");
    dp.GetSchedules()->GetAt(0)->GetCustomProperties()->SetProperty(L"desk", COleVariant(1L));
    ASSERT_TRUE(dp.Save());
    const std::string text = dir.Read(L"schedules");
    schedulesOnly.assign(text.begin(), text.end());
  }
  struct Row {
    const char* pcszName;
    const Bytes* pFile;
    size_t nOffset;
    WORD wStored;
    Bytes count;
    int nSchedules;  // read before the error
  };
  const Bytes huge = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  const Bytes negative = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  const Row rows[] = {
      {"events, huge", &saved, 8, 2, huge, 0},
      {"events, negative", &saved, 8, 2, negative, 0},
      {"events, past the end", &saved, 8, 2, {3, 0}, 0},
      {"schedules, huge", &schedulesOnly, 14, 1, huge, 1},
      {"schedules, negative", &schedulesOnly, 14, 1, negative, 1},
      {"schedules, past the end", &schedulesOnly, 14, 1, {2, 0}, 1},
      {"properties, huge", &schedulesOnly, 34, 1, huge, 0},
      {"properties, negative", &schedulesOnly, 34, 1, negative, 0},
      {"properties, past the end", &schedulesOnly, 34, 1, {2, 0}, 0},
  };
  for (const Row& row : rows) {
    const Bytes& file = *row.pFile;
    ASSERT_GT(file.size(), row.nOffset + 2) << row.pcszName;
    ASSERT_EQ(file[row.nOffset] | file[row.nOffset + 1] << 8, row.wStored) << row.pcszName;
    Bytes damaged(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(row.nOffset));
    damaged.insert(damaged.end(), row.count.begin(), row.count.end());
    damaged.insert(damaged.end(), file.begin() + static_cast<std::ptrdiff_t>(row.nOffset) + 2,
                   file.end());
    dir.Write(L"damaged", std::string(damaged.begin(), damaged.end()));
    CXTPCalendarMemoryDataProvider dp;
    dp.SetConnectionString(Connection(dir / L"damaged", false).c_str());
    const DWORD dwStart = ::GetTickCount();
    EXPECT_FALSE(dp.Open()) << row.pcszName;
    EXPECT_LT(::GetTickCount() - dwStart, 5000u) << row.pcszName;
    EXPECT_FALSE(dp.IsOpen()) << row.pcszName;
    CXTPCalendarEventsPtr ptrLeft = dp.StoreReadAllEvents();
    EXPECT_TRUE(!ptrLeft || ptrLeft->GetCount() == 0) << row.pcszName;
    EXPECT_EQ(dp.GetSchedules()->GetCount(), row.nSchedules) << row.pcszName;
  }
  zel::testing::ResetCalendarTempIDs();
}

}  // namespace
