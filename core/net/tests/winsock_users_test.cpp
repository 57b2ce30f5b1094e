// The process-wide count of Windows Sockets users. A program of its own:
// nothing else in it starts Windows Sockets, so whether sockets can be made
// tells whether the count started or ended it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "core/net/ZELSocket.h"

namespace {

// TRUE when Windows Sockets is started: a socket can be made.
bool WinsockRunning() {
  const SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) return WSAGetLastError() != WSANOTINITIALISED;
  closesocket(s);
  return true;
}

}  // namespace

TEST(WinsockUsers, TheFirstUserStartsAndTheLastEnds) {
  ASSERT_FALSE(WinsockRunning());
  ASSERT_EQ(CZELSocket::GetWinsockUsers(), 0u);
  CZELSocket::AddWinsockUser();
  EXPECT_TRUE(WinsockRunning());
  CZELSocket::AddWinsockUser();
  EXPECT_EQ(CZELSocket::GetWinsockUsers(), 2u);
  CZELSocket::ReleaseWinsockUser();
  // Still in use by the first: not ended.
  EXPECT_TRUE(WinsockRunning());
  CZELSocket::ReleaseWinsockUser();
  // Started once, so ended by one clean-up.
  EXPECT_FALSE(WinsockRunning());
  EXPECT_EQ(CZELSocket::GetWinsockUsers(), 0u);
}

TEST(WinsockUsers, WithoutAUserNoSocketIsMade) {
  ASSERT_FALSE(WinsockRunning());
  CZELSocket socket;
  EXPECT_FALSE(socket.Create(AF_INET));
  // A failed Create leaves no handle, not INVALID_SOCKET taken for one.
  EXPECT_FALSE(socket.IsValid());
  EXPECT_EQ(socket.m_hSocket, 0u);
}

TEST(WinsockUsers, AReleaseWithoutAUserChangesNothing) {
  ASSERT_FALSE(WinsockRunning());
  CZELSocket::ReleaseWinsockUser();
  EXPECT_EQ(CZELSocket::GetWinsockUsers(), 0u);
  // The count did not wrap: the next user starts Windows Sockets.
  CZELSocket::AddWinsockUser();
  EXPECT_TRUE(WinsockRunning());
  CZELSocket::ReleaseWinsockUser();
  EXPECT_FALSE(WinsockRunning());
}

TEST(WinsockUsers, UsersOnSeveralThreads) {
  ASSERT_FALSE(WinsockRunning());
  // One user for the whole run keeps the count above 0 while the threads
  // come and go; each thread checks that sockets work while it is a user.
  CZELSocket::AddWinsockUser();
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        CZELSocket::AddWinsockUser();
        if (!WinsockRunning()) ++failures;
        CZELSocket::ReleaseWinsockUser();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(CZELSocket::GetWinsockUsers(), 1u);
  CZELSocket::ReleaseWinsockUser();
  EXPECT_FALSE(WinsockRunning());

  // Without the long-lived user every thread's first add may start and its
  // release end Windows Sockets, racing the others.
  failures = 0;
  threads.clear();
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i) {
        CZELSocket::AddWinsockUser();
        if (!WinsockRunning()) ++failures;
        CZELSocket::ReleaseWinsockUser();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(CZELSocket::GetWinsockUsers(), 0u);
  EXPECT_FALSE(WinsockRunning());
}
