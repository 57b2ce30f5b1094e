// The owner window that records what its children tell it, in order, and
// answers as the test says.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "zel/testing/NotificationRecorder.h"

namespace {

using zel::testing::Notification;
using zel::testing::NotificationRecorder;

LRESULT SendNotify(HWND hWnd, UINT id, int code) {
  NMHDR hdr = {nullptr, id, static_cast<UINT>(code)};
  return ::SendMessageW(hWnd, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&hdr));
}

TEST(NotificationRecorder, RecordsWhatChildrenSendInOrder) {
  NotificationRecorder owner;
  const UINT registered = ::RegisterWindowMessageW(L"ZelNotificationRecorderTest");
  owner.Record(registered, "Registered", true);
  HWND hEdit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 80, 20, owner.hWnd(),
                                 reinterpret_cast<HMENU>(500), nullptr, nullptr);
  ASSERT_NE(nullptr, hEdit);
  owner.Clear();
  ::SetWindowTextW(hEdit, L"typed");
  SendNotify(owner.hWnd(), 3001, -1);
  ::SendMessageW(owner.hWnd(), registered, 7, reinterpret_cast<LPARAM>(L"with text"));
  ::SendMessageW(owner.hWnd(), WM_USER + 5, 0, 0);  // not asked for
  EXPECT_EQ(owner.Table(), (std::vector<std::string>{"WM_COMMAND 500 " + std::to_string(EN_UPDATE),
                                                     "WM_COMMAND 500 " + std::to_string(EN_CHANGE),
                                                     "WM_NOTIFY 3001 -1", "Registered 7"}));
  ASSERT_EQ(2, owner.Count(WM_COMMAND));
  EXPECT_EQ(hEdit, owner.Messages(WM_COMMAND)[0].hWndFrom);
  EXPECT_EQ(L"with text", owner.Messages(registered)[0].text);
  EXPECT_EQ(owner.NotifyCodes(), std::vector<int>{-1});
  EXPECT_EQ(owner.NotifyIds(), std::vector<int>{3001});
  ::DestroyWindow(hEdit);
}

TEST(NotificationRecorder, AnswersAsTold) {
  NotificationRecorder owner;
  owner.answers[WM_NOTIFY] = 5;
  owner.notifyAnswers[-80] = 1;
  std::vector<int> seen;
  owner.onMessage = [&](const Notification& n) { seen.push_back(n.code); };
  owner.answer = [](const Notification& n, LRESULT* pResult) {
    if (n.code != -2) return false;
    *pResult = 9;
    return true;
  };
  EXPECT_EQ(5, SendNotify(owner.hWnd(), 1, -52));
  EXPECT_EQ(1, SendNotify(owner.hWnd(), 1, -80));
  EXPECT_EQ(9, SendNotify(owner.hWnd(), 1, -2));
  EXPECT_EQ(seen, (std::vector<int>{-52, -80, -2}));
  EXPECT_EQ(2, owner.CountNotify(-80) + owner.CountNotify(-2));
}

TEST(NotificationRecorder, KeepsTheWParamsOfWhatItRecordsInOrder) {
  NotificationRecorder owner;
  owner.Record(WM_USER + 1, "First");
  owner.Record(WM_USER + 2);
  ::SendMessageW(owner.hWnd(), WM_USER + 1, 7, 0);
  ::SendMessageW(owner.hWnd(), WM_USER + 3, 8, 0);  // not asked for
  ::SendMessageW(owner.hWnd(), WM_USER + 2, 9, 0);
  SendNotify(owner.hWnd(), 3001, -5);
  ::SendMessageW(owner.hWnd(), WM_USER + 1, 6, 0);
  EXPECT_EQ(owner.WParams(), (std::vector<WPARAM>{7, 9, 3001, 6}));
  owner.Clear();
  EXPECT_TRUE(owner.WParams().empty());
}

}  // namespace
