// The menu-sound player: what the worker plays and with which flags, the
// overwriting of a request not yet played, stopping an idle, a waiting and a
// stuck worker, and starting again after a stop.
#include <gtest/gtest.h>

#include <windows.h>

#include <mmsystem.h>

#include <mutex>
#include <string>
#include <vector>

#include "xtp/common/XTPMenuSoundPlayer.h"

namespace {

struct Played {
  std::wstring alias;  // L"<purge>" for the purge call
  DWORD dwFlags;
  int nPriority;
};

// What the recording play function saw, shared with the worker.
std::mutex g_lock;
std::vector<Played> g_played;
HANDLE g_hPlayed = nullptr;      // set after each call is recorded
HANDLE g_hGate = nullptr;        // a play waits on it when g_bHold is set
bool g_bHold = false;
volatile LONG g_nReturned = 0;  // plays that came back from the gate

BOOL WINAPI RecordingPlay(LPCWSTR pszSound, HMODULE, DWORD fdwSound) {
  {
    std::lock_guard<std::mutex> guard(g_lock);
    g_played.push_back({pszSound != nullptr ? pszSound : L"<purge>", fdwSound,
                        ::GetThreadPriority(::GetCurrentThread())});
  }
  ::SetEvent(g_hPlayed);
  if (pszSound != nullptr && g_bHold) {
    ::WaitForSingleObject(g_hGate, INFINITE);
    ::InterlockedIncrement(&g_nReturned);
  }
  return TRUE;
}

std::vector<Played> PlayedSoFar() {
  std::lock_guard<std::mutex> guard(g_lock);
  return g_played;
}

std::vector<std::wstring> Aliases() {
  std::vector<std::wstring> aliases;
  for (const Played& played : PlayedSoFar()) aliases.push_back(played.alias);
  return aliases;
}

// Waits (bounded) until the recording holds n calls.
bool WaitForPlays(size_t n) {
  const ULONGLONG deadline = ::GetTickCount64() + 5000;
  while (PlayedSoFar().size() < n) {
    const ULONGLONG now = ::GetTickCount64();
    if (now >= deadline) return false;
    ::WaitForSingleObject(g_hPlayed, DWORD(deadline - now));
  }
  return true;
}

class MenuSoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_played.clear();
    g_hPlayed = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    g_hGate = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    g_bHold = false;
    g_nReturned = 0;
    m_player.SetPlayFunction(&RecordingPlay);
  }
  void TearDown() override {
    ::SetEvent(g_hGate);
    m_player.StopThread();
    ::CloseHandle(g_hPlayed);
    ::CloseHandle(g_hGate);
  }

  // Waits until the worker has cleared the request it played.
  bool WaitUntilCleared() {
    const ULONGLONG deadline = ::GetTickCount64() + 5000;
    while (m_player.GetPendingSound() != 0) {
      if (::GetTickCount64() >= deadline) return false;
      ::Sleep(1);
    }
    return true;
  }

  CXTPMenuSoundPlayer m_player;
};

TEST_F(MenuSoundPlayerTest, WorkerPlaysTheAliasOfEachSoundAtLowPriority) {
  struct Case {
    int nSound;
    const wchar_t* alias;  // null: nothing is played
  };
  const Case cases[] = {{1, L"MenuCommand"}, {2, L"MenuPopup"}, {3, nullptr}, {0, nullptr}};
  std::vector<std::wstring> expected;
  for (const Case& c : cases) {
    m_player.Play(c.nSound);
    if (c.alias == nullptr) continue;
    expected.push_back(c.alias);
    ASSERT_TRUE(WaitForPlays(expected.size())) << c.nSound;
    ASSERT_TRUE(WaitUntilCleared());
  }
  m_player.StopThread();
  expected.push_back(L"<purge>");
  EXPECT_EQ(Aliases(), expected);

  const std::vector<Played> played = PlayedSoFar();
  for (size_t i = 0; i + 1 < played.size(); ++i) {
    EXPECT_EQ(played[i].dwFlags, 0x12002u);
    EXPECT_EQ(played[i].nPriority, THREAD_PRIORITY_BELOW_NORMAL);
  }
  EXPECT_EQ(played.back().dwFlags, DWORD(SND_PURGE));
  EXPECT_FALSE(m_player.IsThreadRunning());
}

TEST_F(MenuSoundPlayerTest, SecondRequestBeforeTheWakeReplacesTheFirst) {
  m_player.Play(2);
  ASSERT_TRUE(WaitForPlays(1));
  ASSERT_TRUE(WaitUntilCleared());
  // Held on its way to the wait: both requests land before it wakes.
  ASSERT_NE(::SuspendThread(m_player.GetThreadHandle()), DWORD(-1));
  m_player.Play(2);
  m_player.Play(1);
  ::ResumeThread(m_player.GetThreadHandle());
  ASSERT_TRUE(WaitForPlays(2));
  m_player.StopThread();
  EXPECT_EQ(Aliases(), (std::vector<std::wstring>{L"MenuPopup", L"MenuCommand", L"<purge>"}));
}

TEST_F(MenuSoundPlayerTest, RequestDuringASoundIsDroppedWithIt) {
  g_bHold = true;
  m_player.Play(1);
  ASSERT_TRUE(WaitForPlays(1));
  m_player.Play(2);
  ::SetEvent(g_hGate);
  ASSERT_TRUE(WaitUntilCleared());
  // The wake-up of the dropped request finds nothing to play.
  m_player.StopThread();
  EXPECT_EQ(Aliases(), (std::vector<std::wstring>{L"MenuCommand", L"<purge>"}));
}

TEST_F(MenuSoundPlayerTest, PlaysOnlyWhileBothSwitchesAreOn) {
  EXPECT_TRUE(m_player.m_bEnabled);
  EXPECT_TRUE(m_player.m_bSystemEnabled);
  struct Case {
    BOOL bEnabled, bSystemEnabled;
  } cases[] = {{FALSE, TRUE}, {TRUE, FALSE}, {FALSE, FALSE}};
  for (const Case& c : cases) {
    m_player.m_bEnabled = c.bEnabled;
    m_player.m_bSystemEnabled = c.bSystemEnabled;
    m_player.Play(1);
    EXPECT_FALSE(m_player.IsThreadRunning()) << c.bEnabled << c.bSystemEnabled;
    EXPECT_EQ(m_player.GetPendingSound(), 0) << c.bEnabled << c.bSystemEnabled;
  }
  m_player.m_bEnabled = m_player.m_bSystemEnabled = TRUE;
  m_player.Play(2);
  EXPECT_TRUE(m_player.IsThreadRunning());
  ASSERT_TRUE(WaitForPlays(1));
  EXPECT_EQ(Aliases(), (std::vector<std::wstring>{L"MenuPopup"}));
}

TEST_F(MenuSoundPlayerTest, StoppingAnIdlePlayerDoesNothing) {
  m_player.StopThread();
  EXPECT_FALSE(m_player.IsThreadRunning());
  EXPECT_TRUE(PlayedSoFar().empty());
}

TEST_F(MenuSoundPlayerTest, StoppingAWaitingWorkerEndsItAtOnce) {
  m_player.Play(1);
  ASSERT_TRUE(WaitForPlays(1));
  ASSERT_TRUE(WaitUntilCleared());
  const ULONGLONG start = ::GetTickCount64();
  m_player.StopThread();
  EXPECT_LT(::GetTickCount64() - start, 500u);
  EXPECT_FALSE(m_player.IsThreadRunning());
  // It left its loop: the purge is its last call.
  EXPECT_EQ(Aliases(), (std::vector<std::wstring>{L"MenuCommand", L"<purge>"}));
}

TEST_F(MenuSoundPlayerTest, StuckSoundIsTerminatedAfterTenWaits) {
  g_bHold = true;
  m_player.Play(2);
  ASSERT_TRUE(WaitForPlays(1));
  const ULONGLONG start = ::GetTickCount64();
  m_player.StopThread();
  const ULONGLONG elapsed = ::GetTickCount64() - start;
  EXPECT_GE(elapsed, 900u);
  EXPECT_LT(elapsed, 3000u);
  EXPECT_FALSE(m_player.IsThreadRunning());
  // Terminated inside the sound: opening the gate brings nothing back.
  ::SetEvent(g_hGate);
  ::Sleep(20);
  EXPECT_EQ(g_nReturned, 0);
  EXPECT_EQ(Aliases(), (std::vector<std::wstring>{L"MenuPopup"}));
}

TEST_F(MenuSoundPlayerTest, NextRequestAfterAStopStartsANewWorker) {
  std::vector<std::wstring> expected;
  for (int round = 0; round < 3; ++round) {
    m_player.Play(round % 2 ? 2 : 1);
    EXPECT_TRUE(m_player.IsThreadRunning());
    expected.push_back(round % 2 ? L"MenuPopup" : L"MenuCommand");
    ASSERT_TRUE(WaitForPlays(expected.size())) << round;
    m_player.StopThread();
    EXPECT_FALSE(m_player.IsThreadRunning());
    expected.push_back(L"<purge>");
    EXPECT_EQ(Aliases(), expected) << round;
  }
}

TEST(MenuSoundPlayer, SystemSoundsAreBoundWithTheFirstWorker) {
  // Wine defines no menu sound aliases: nothing is heard, but the worker
  // runs the system's function and stops.
  CXTPMenuSoundPlayer player;
  player.Play(2);
  EXPECT_NE(::GetModuleHandleW(L"winmm.dll"), nullptr);
  player.StopThread();
  EXPECT_FALSE(player.IsThreadRunning());
}

TEST(MenuSoundPlayer, AccessorGivesOneInstance) {
  EXPECT_NE(XTPMenuSoundPlayer(), nullptr);
  EXPECT_EQ(XTPMenuSoundPlayer(), XTPMenuSoundPlayer());
}

}  // namespace
