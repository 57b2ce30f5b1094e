#include "zel/testing/MessageRecorder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "zel/testing/MessagePump.h"

using zel::testing::MessageName;
using zel::testing::MessageRecorder;

namespace {

using Rows = std::vector<std::string>;

// Plain windows of this thread, destroyed with the fixture.
class MessageRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZelMessageRecorderTest";
    ::RegisterClassW(&wc);
    for (HWND* p : {&m_hFirst, &m_hSecond, &m_hOther}) {
      *p = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr,
                             nullptr, wc.hInstance, nullptr);
      ASSERT_NE(*p, nullptr);
    }
  }
  void TearDown() override {
    ::ReleaseCapture();
    for (HWND h : {m_hFirst, m_hSecond, m_hOther})
      if (h) ::DestroyWindow(h);
  }

  HWND m_hFirst = nullptr;
  HWND m_hSecond = nullptr;
  HWND m_hOther = nullptr;
};

TEST_F(MessageRecorderTest, RowsFollowTheOrderTheWindowsReceiveThem) {
  MessageRecorder recorder;
  recorder.Watch(m_hFirst, "first");
  recorder.Watch(m_hSecond, "second");
  // Posted first, but received only when the queue is pumped.
  ::PostMessageW(m_hFirst, WM_USER + 1, 7, 8);
  ::SendMessageW(m_hSecond, WM_APP, 0, 0);
  ::SendMessageW(m_hOther, WM_APP, 0, 0);  // not watched
  zel::testing::PumpFor(20);
  EXPECT_EQ(recorder.Table({WM_USER + 1, WM_APP}), (Rows{"second WM_APP", "first 0x0401"}));
  ASSERT_EQ(recorder.messages().size(), 2u);
  EXPECT_FALSE(recorder.messages()[0].bPosted);
  EXPECT_TRUE(recorder.messages()[1].bPosted);
  EXPECT_EQ(recorder.messages()[1].wParam, 7u);
  EXPECT_EQ(recorder.messages()[1].lParam, 8);
}

TEST_F(MessageRecorderTest, RecordsWhatTheSystemSendsOnACaptureChange) {
  MessageRecorder recorder;
  recorder.Watch(m_hFirst, "first");
  recorder.Watch(m_hSecond, "second");
  ::SetCapture(m_hFirst);
  ::SetCapture(m_hSecond);
  ::ReleaseCapture();
  const Rows expected = {"first WM_CAPTURECHANGED", "second WM_CAPTURECHANGED"};
  EXPECT_EQ(recorder.Table({WM_CAPTURECHANGED}), expected);
  // The window that took the capture is named in the loser's message.
  EXPECT_EQ(reinterpret_cast<HWND>(recorder.messages().front().lParam), m_hSecond);
}

TEST_F(MessageRecorderTest, ClearStartsAnewAndTheHooksGoWithTheRecorder) {
  {
    MessageRecorder recorder;
    recorder.Watch(m_hFirst, "first");
    ::SendMessageW(m_hFirst, WM_APP, 0, 0);
    EXPECT_EQ(recorder.Table({WM_APP}), (Rows{"first WM_APP"}));
    recorder.Clear();
    EXPECT_TRUE(recorder.messages().empty());
  }
  // A second recorder on the thread once the first has gone.
  MessageRecorder again;
  again.Watch(m_hFirst, "first");
  ::SendMessageW(m_hFirst, WM_APP + 2, 0, 0);
  EXPECT_EQ(again.Table({WM_APP, WM_APP + 2}), (Rows{"first 0x8002"}));
  EXPECT_THROW(MessageRecorder(), std::logic_error);
}

TEST(MessageName, NamesKnownMessagesAndShowsOthersInHex) {
  EXPECT_EQ(MessageName(WM_SETFOCUS), "WM_SETFOCUS");
  EXPECT_EQ(MessageName(WM_LBUTTONDOWN), "WM_LBUTTONDOWN");
  EXPECT_EQ(MessageName(0xC123), "0xC123");
}

}  // namespace
