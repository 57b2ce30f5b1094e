/*
 * Drives the calendar message notifier through its real window: a test finds that window by title,
 * sends it the system messages or timer ticks, and reads what the advised client windows recorded.
 * The fixture replaces both outside inputs, so a test moves time by assigning m_clock.m_now and
 * changes the zone by editing g_zone. Each test sets the starting values before its first Advise
 * and changes them afterwards, since what counts is the difference. The tests call the same
 * XTPCalendarMsgNotifier(), so clients leave it in their destructors, and the notifier window goes
 * with the last of them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "xtp/common/XTPCalendarMsgNotifier.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/tests/FixedClock.h"

namespace {

// A window that records the messages the notifier forwards.
class RecordingClient : public CWnd {
 public:
  RecordingClient() {
    CreateEx(0, AfxRegisterWndClass(0), L"client", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
  }
  ~RecordingClient() override {
    // Leaves the notifier while this window still exists. An entry left behind would point to a
    // dead object and keep the notifier window alive into the next test.
    XTPCalendarMsgNotifier()->Unadvise(this, 0);
    DestroyWindow();
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The three recorded messages stop here, while the rest, window creation included, need the
    // default handling. Recording comes before the callback, so a client that unadvises itself in
    // the callback still shows the message.
    if (message == WM_TIMECHANGE || message == WM_SYSCOLORCHANGE ||
        message == XTP_WM_TIMEZONECHANGED) {
      m_received.push_back(message);
      if (m_onMessage) m_onMessage(message);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  std::vector<UINT> m_received;
  // Runs inside the notifier's broadcast, which lets a test change the client list while it is
  // being walked. Empty unless a test sets it.
  std::function<void(UINT)> m_onMessage;
};

TIME_ZONE_INFORMATION g_zone;
// The reader is a plain function that can carry no state, so the zone it reports sits in a global.
DWORD WINAPI ReadTestZone(LPTIME_ZONE_INFORMATION pTZI) {
  *pTZI = g_zone;
  return TIME_ZONE_ID_STANDARD;
}

DWORD WINAPI ReadNoZone(LPTIME_ZONE_INFORMATION) { return TIME_ZONE_ID_INVALID; }

HWND NotifierWindow() { return ::FindWindowW(nullptr, L"XTPCalendarMsgNotifier"); }

class MsgNotifierTest : public ::testing::Test {
 protected:
  // Starts five seconds before midnight, so that moving the clock to 00:00:03 crosses into a new
  // day. Bias counts minutes from local time to UTC: 300 is UTC-5.
  void SetUp() override {
    m_clock.m_now = COleDateTime(2021, 5, 6, 23, 59, 55);
    g_zone = {};
    g_zone.Bias = 300;
    wcscpy(g_zone.StandardName, L"Eastern");
    CXTPCalendarMsgNotifier::SetTimeZoneReader(ReadTestZone);
  }
  void TearDown() override {
    CXTPCalendarMsgNotifier::SetTimeZoneReader(nullptr);
  }
  zel::testing::FixedClock m_clock;
};

TEST_F(MsgNotifierTest, WindowLivesFromTheFirstToTheLastClient) {
  ASSERT_EQ(NotifierWindow(), nullptr);
  {
    RecordingClient a, b;
    XTPCalendarMsgNotifier()->Advise(&a, WM_TIMECHANGE);
    const HWND hWnd = NotifierWindow();
    ASSERT_NE(hWnd, nullptr);
    EXPECT_EQ(::GetWindowLongW(hWnd, GWL_STYLE) & WS_POPUP, static_cast<LONG>(WS_POPUP));
    EXPECT_FALSE(::IsWindowVisible(hWnd));
    XTPCalendarMsgNotifier()->Advise(&b, WM_TIMECHANGE);
    XTPCalendarMsgNotifier()->Unadvise(&a, 0);
    EXPECT_EQ(NotifierWindow(), hWnd);
    // The midnight timer runs while the window lives.
    EXPECT_TRUE(::KillTimer(hWnd, 1));
  }
  EXPECT_EQ(NotifierWindow(), nullptr);
  RecordingClient c;
  XTPCalendarMsgNotifier()->Advise(&c, WM_TIMECHANGE);
  EXPECT_NE(NotifierWindow(), nullptr);
  // Entries are kept under 0, so only 0 removes them.
  XTPCalendarMsgNotifier()->Unadvise(&c, WM_TIMECHANGE);
  EXPECT_NE(NotifierWindow(), nullptr);
  XTPCalendarMsgNotifier()->Unadvise(&c, 0);
  EXPECT_EQ(NotifierWindow(), nullptr);
}

TEST_F(MsgNotifierTest, MidnightAndColourChangesReachEveryClient) {
  RecordingClient a, b;
  XTPCalendarMsgNotifier()->Advise(&a, WM_TIMECHANGE);
  XTPCalendarMsgNotifier()->Advise(&b, WM_TIMECHANGE);
  const HWND hWnd = NotifierWindow();
  ASSERT_NE(hWnd, nullptr);

  ::SendMessageW(hWnd, WM_TIMER, 1, 0);  // still the same day
  EXPECT_TRUE(a.m_received.empty());
  // The day has changed before the tick with the foreign ID 7 is sent, so silence there shows that
  // the ID is checked and not merely the date.
  m_clock.m_now = COleDateTime(2021, 5, 7, 0, 0, 3);
  ::SendMessageW(hWnd, WM_TIMER, 7, 0);  // not the notifier's timer
  EXPECT_TRUE(a.m_received.empty());
  ::SendMessageW(hWnd, WM_TIMER, 1, 0);
  ::SendMessageW(hWnd, WM_TIMER, 1, 0);  // the new day is seen once
  EXPECT_EQ(a.m_received, std::vector<UINT>{WM_TIMECHANGE});
  EXPECT_EQ(b.m_received, std::vector<UINT>{WM_TIMECHANGE});

  // An invalid clock is no new day.
  m_clock.m_now.SetStatus(COleDateTime::invalid);
  ::SendMessageW(hWnd, WM_TIMER, 1, 0);
  EXPECT_EQ(a.m_received.size(), 1u);

  ::SendMessageW(hWnd, WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(a.m_received.back(), static_cast<UINT>(WM_SYSCOLORCHANGE));
  EXPECT_EQ(b.m_received.back(), static_cast<UINT>(WM_SYSCOLORCHANGE));
}

TEST_F(MsgNotifierTest, ZoneChangeGoesOncePerEntryBeforeTheTimeChange) {
  RecordingClient calendar, picker;
  // The calendar registers twice and so has two entries.
  XTPCalendarMsgNotifier()->Advise(&calendar, WM_TIMECHANGE);
  XTPCalendarMsgNotifier()->Advise(&calendar, XTP_WM_TIMEZONECHANGED);
  XTPCalendarMsgNotifier()->Advise(&picker, WM_TIMECHANGE);
  const HWND hWnd = NotifierWindow();

  g_zone.Bias = 0;
  ::SendMessageW(hWnd, WM_TIMECHANGE, 0, 0);
  // All zone messages come before the first time change. Telling each entry both messages in turn
  // would give zone, time, zone, time instead.
  const std::vector<UINT> twice = {XTP_WM_TIMEZONECHANGED, XTP_WM_TIMEZONECHANGED, WM_TIMECHANGE,
                                   WM_TIMECHANGE};
  EXPECT_EQ(calendar.m_received, twice);
  EXPECT_EQ(picker.m_received, (std::vector<UINT>{XTP_WM_TIMEZONECHANGED, WM_TIMECHANGE}));

  // A new name alone is no new zone.
  picker.m_received.clear();
  wcscpy(g_zone.StandardName, L"Greenwich");
  ::SendMessageW(hWnd, WM_TIMECHANGE, 0, 0);
  EXPECT_EQ(picker.m_received, std::vector<UINT>{WM_TIMECHANGE});

  // Nor is an unreadable zone.
  picker.m_received.clear();
  CXTPCalendarMsgNotifier::SetTimeZoneReader(ReadNoZone);
  ::SendMessageW(hWnd, WM_TIMECHANGE, 0, 0);
  EXPECT_EQ(picker.m_received, std::vector<UINT>{WM_TIMECHANGE});
}

TEST_F(MsgNotifierTest, ClientsChangingTheListDuringABroadcast) {
  RecordingClient first, second;
  XTPCalendarMsgNotifier()->Advise(&first, WM_TIMECHANGE);
  XTPCalendarMsgNotifier()->Advise(&second, WM_TIMECHANGE);
  // The first client removes the second before its turn, so the broadcast must notice entries that
  // vanish after it began.
  first.m_onMessage = [&](UINT) { XTPCalendarMsgNotifier()->Unadvise(&second, 0); };
  const HWND hWnd = NotifierWindow();
  ::SendMessageW(hWnd, WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(first.m_received.size(), 1u);
  EXPECT_TRUE(second.m_received.empty());

  // The last client leaving while it is told: the window goes after the broadcast.
  first.m_onMessage = [&](UINT) { XTPCalendarMsgNotifier()->Unadvise(&first, 0); };
  ::SendMessageW(hWnd, WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(first.m_received.size(), 2u);
  EXPECT_EQ(NotifierWindow(), nullptr);
}

TEST_F(MsgNotifierTest, AClientWhoseWindowIsGoneIsSkipped) {
  RecordingClient alive;
  CWnd gone;
  gone.CreateEx(0, AfxRegisterWndClass(0), L"gone", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0);
  XTPCalendarMsgNotifier()->Advise(&gone, WM_TIMECHANGE);
  XTPCalendarMsgNotifier()->Advise(&alive, WM_TIMECHANGE);
  gone.DestroyWindow();
  ::SendMessageW(NotifierWindow(), WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(alive.m_received.size(), 1u);
  // The entry outlives the window it was made for and is removed by the object's address. This
  // must happen before gone leaves scope.
  XTPCalendarMsgNotifier()->Unadvise(&gone, 0);
}

}  // namespace
