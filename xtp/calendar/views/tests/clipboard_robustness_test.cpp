// Clipboard blocks from elsewhere: mutated and cut blocks handed to the
// view's reader through a data object over a global block give no events
// or events bound to the view's provider, never a crash, a hang or a
// changed exchange locale; a block that ends early, or whose count of
// events the bytes do not back, gives nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "SavedClipboardBlocks.h"
#include "mfc/ole/DataObject.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPPropExchange.h"
#include "zel/testing/Fuzz.h"

using namespace calendar_testing;
using zel::testing::Bytes;

namespace {

COleDateTime March(int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, 0);
}

Bytes BytesOf(HGLOBAL h) {
  Bytes bytes;
  if (!h) return bytes;
  const auto* p = static_cast<const BYTE*>(::GlobalLock(h));
  bytes.assign(p, p + ::GlobalSize(h));
  ::GlobalUnlock(h);
  ::GlobalFree(h);
  return bytes;
}

// The block a data source offers under the calendar's format.
Bytes BlockOf(COleDataSource* pSource) {
  COleDataObject data;
  data.Attach(pSource->GetDataObject(TRUE));
  return BytesOf(data.GetGlobalData(CXTPCalendarView::GetClipboardFormat()));
}

// What the view reads of the bytes as another process's data object.
CXTPCalendarEventsPtr Read(CXTPCalendarView* pView, const Bytes& bytes, DWORD* pdwFlags) {
  HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size());
  if (!bytes.empty()) {
    std::memcpy(::GlobalLock(h), bytes.data(), bytes.size());
    ::GlobalUnlock(h);
  }
  auto* pSource = new COleDataSource();
  pSource->CacheGlobalData(CXTPCalendarView::GetClipboardFormat(), h);
  CXTPCalendarEventsPtr ptrEvents;
  {
    COleDataObject data;
    data.Attach(pSource->GetDataObject(TRUE));
    ptrEvents = pView->ReadFromClipboardData(&data, pdwFlags);
  }
  pSource->InternalRelease();
  return ptrEvents;
}

// Events of several kinds, selected, as a copy's and a cut's blocks.
struct BlockFixture : InteractionFixture {
  BlockFixture() {
    CXTPCalendarEventPtr ptrFull = StoreEvent(data(), March(17, 9), March(17, 10), L"review");
    ptrFull->SetLocation(L"room 4");
    ptrFull->SetBody(L"notes\r\nmore notes");
    ptrFull->SetReminder(TRUE);
    data()->ChangeEvent(ptrFull);
    StoreEvent(data(), March(17), March(19), L"trip", TRUE);
    StoreEvent(data(), March(17, 13), March(17, 13, 30), L"");
    Refresh();
    for (LPCWSTR pcsz : {L"review", L"trip", L""}) view->SelectEvent(Box(pcsz)->GetEvent());
    view->SelectDay(March(18), 0);
    for (DWORD dwFlags : {0u, 7u}) {
      COleDataSource* pSource = view->CopyToClipboardData(dwFlags);
      samples.push_back(BlockOf(pSource));
      pSource->InternalRelease();
    }
  }
  std::vector<Bytes> samples;
};

TEST(CalendarClipboardRobustness, TheWrittenBlocksReadBack) {
  BlockFixture x;
  ASSERT_EQ(x.samples.size(), 2u);
  for (DWORD dwFlags : {0u, 7u}) {
    DWORD dwRead = 99;
    CXTPCalendarEventsPtr ptrEvents = Read(x.view, x.samples[dwFlags ? 1 : 0], &dwRead);
    ASSERT_NE(ptrEvents, nullptr);
    EXPECT_EQ(dwRead, dwFlags);
    ASSERT_EQ(ptrEvents->GetCount(), 3);
    EXPECT_EQ(ptrEvents->GetAt(0)->GetSubject(), CString(L"review"));
    EXPECT_EQ(ptrEvents->GetAt(0)->GetLocation(), CString(L"room 4"));
    EXPECT_EQ(ptrEvents->GetAt(0)->GetBody(), CString(L"notes\r\nmore notes"));
    EXPECT_TRUE(ptrEvents->GetAt(1)->IsAllDayEvent());
    EXPECT_EQ(ptrEvents->GetAt(2)->GetStartTime(), March(17, 13));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ptrEvents->GetAt(i)->GetDataProvider(), x.data());
  }
}

std::string Hex(const Bytes& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (BYTE c : bytes) {
    text += kDigits[c >> 4];
    text += kDigits[c & 15];
  }
  return text;
}

// A copy and a cut write their blocks byte for byte as they always have.
TEST(CalendarClipboardRobustness, TheWrittenBlocksKeepTheirBytes) {
  // The events take temporary IDs, which the blocks keep.
  CXTPCalendarData::SetNextFreeTempID(0xFFFFFFFF);
  {
    BlockFixture x;
    ASSERT_EQ(x.samples.size(), 2u);
    EXPECT_EQ(Hex(x.samples[0]), saved_clipboard::kCopyHex) << "copy";
    EXPECT_EQ(Hex(x.samples[1]), saved_clipboard::kCutHex) << "cut";
  }
  CXTPCalendarData::SetNextFreeTempID(0xFFFFFFFF);
}

TEST(CalendarClipboardRobustness, ABlockThatEndsEarlyGivesNothing) {
  BlockFixture x;
  const Bytes& block = x.samples[0];
  for (size_t nCut : {size_t{0}, size_t{3}, block.size() / 2, block.size() - 1}) {
    DWORD dwFlags = 99;
    const Bytes cut(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(nCut));
    CXTPCalendarEventsPtr ptrEvents = Read(x.view, cut, &dwFlags);
    EXPECT_TRUE(!ptrEvents || ptrEvents->GetCount() == 0) << nCut << " bytes";
    EXPECT_EQ(dwFlags, 99u) << nCut << " bytes: no flags for unusable data";
  }
}

// The count of events follows "Version", "Locale" and "CopyFlags": a count
// the bytes do not back gives nothing, in bounded time; a smaller one gives
// the events it counts.
TEST(CalendarClipboardRobustness, ADamagedCountOfEventsGivesWhatItCounts) {
  BlockFixture x;
  const Bytes& block = x.samples[0];
  constexpr size_t kCountAt = 12;
  ASSERT_EQ(block[kCountAt] | block[kCountAt + 1] << 8, 3);
  struct Row {
    const char* pcszName;
    Bytes count;
    int nEvents;  // -1: nothing
  };
  const Row rows[] = {
      {"exact", {3, 0}, 3},
      {"fewer", {1, 0}, 1},
      {"none", {0, 0}, 0},
      {"past the end", {4, 0}, -1},
      {"near the wide form", {0xFE, 0xFF}, -1},
      {"huge", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, -1},
      {"negative", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -1},
  };
  for (const Row& row : rows) {
    Bytes damaged(block.begin(), block.begin() + kCountAt);
    damaged.insert(damaged.end(), row.count.begin(), row.count.end());
    damaged.insert(damaged.end(), block.begin() + kCountAt + 2, block.end());
    DWORD dwFlags = 99;
    const DWORD dwStart = ::GetTickCount();
    CXTPCalendarEventsPtr ptrEvents = Read(x.view, damaged, &dwFlags);
    EXPECT_LT(::GetTickCount() - dwStart, 5000u) << row.pcszName;
    if (row.nEvents < 0) {
      EXPECT_EQ(ptrEvents, nullptr) << row.pcszName;
      EXPECT_EQ(dwFlags, 99u) << row.pcszName;
      continue;
    }
    ASSERT_NE(ptrEvents, nullptr) << row.pcszName;
    EXPECT_EQ(dwFlags, 0u) << row.pcszName;
    ASSERT_EQ(ptrEvents->GetCount(), row.nEvents) << row.pcszName;
    const LPCWSTR subjects[] = {L"review", L"trip", L""};
    for (int i = 0; i < row.nEvents; ++i)
      EXPECT_EQ(ptrEvents->GetAt(i)->GetSubject(), CString(subjects[i])) << row.pcszName;
  }
}

TEST(CalendarClipboardRobustness, MutatedBlocksGiveNothingOrEventsOfTheView) {
  BlockFixture x;
  const LCID lcidBefore = CXTPPropExchange::m_lcidDateTime;
  zel::testing::FuzzOptions options;
  options.count = 3000;
  zel::testing::FuzzBytes(
      x.samples,
      [&](const Bytes& bytes) -> std::string {
        DWORD dwFlags = 0;
        CXTPCalendarEventsPtr ptrEvents = Read(x.view, bytes, &dwFlags);
        if (CXTPPropExchange::m_lcidDateTime != lcidBefore) return "the exchange locale changed";
        for (int i = 0; ptrEvents && i < ptrEvents->GetCount(); ++i) {
          CXTPCalendarEvent* pEvent = ptrEvents->GetAt(i);
          if (!pEvent) return "a null event";
          if (pEvent->GetDataProvider() != x.data()) return "an event of another provider";
        }
        return std::string();
      },
      zel::testing::FromEnvironment(options));
}

}  // namespace
