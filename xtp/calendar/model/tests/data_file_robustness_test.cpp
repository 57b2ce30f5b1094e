// Calendar data files come from anywhere: mutated and cut files of both
// forms either open or leave the provider closed and empty, and a binary
// file that opens is saved and read back to the same content.
#include <gtest/gtest.h>

#include <windows.h>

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

}  // namespace
