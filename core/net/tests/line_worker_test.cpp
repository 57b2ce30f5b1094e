// CZELLineWorker against the stand-in sync server on 127.0.0.1: what the
// connections on it rely on and their own tests cannot reach, a worker that
// does not let go within the stop bound, a reply wait on a broken line, and
// posts to a window that is gone.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "core/net/ZELLineWorker.h"
#include "core/net/ZELSyncServerMsg.h"
#include "platform/zelservers/SyncStandIn.h"
#include "support/NetTestSupport.h"

using namespace zel::nettest;
using zel::servers::Fault;
using zel::servers::StandInOptions;
using zel::servers::StandInSyncServer;

namespace {

constexpr UINT kDataMsg = WM_APP + 1;
constexpr UINT kLineMsg = WM_APP + 2;

// A line that posts each data block as a heap string and each broken line
// as a notice with the line's generation, as the controls' lines do; its
// first read can be held until the test lets it go.
class TestLine : public CZELLineWorker {
 public:
  TestLine() : CZELLineWorker(200, false) {}
  ~TestLine() override {
    for (HANDLE h : {m_evHeld, m_evRelease}) ::CloseHandle(h);
  }

  // The next read waits (holding the line) until Release.
  void HoldNextRead() { m_bHold = true; }
  bool WaitUntilHeld(DWORD dwMs) { return ::WaitForSingleObject(m_evHeld, dwMs) == WAIT_OBJECT_0; }
  void Release() { ::SetEvent(m_evRelease); }

  std::atomic<int> m_nBlocks{0};
  std::atomic<int> m_nBreaks{0};
  std::atomic<LONG> m_nBrokenGeneration{0};

 private:
  BOOL OnReadable() override {
    if (m_bHold.exchange(false)) {
      ::SetEvent(m_evHeld);
      // Bounded, so that a failing test still ends.
      ::WaitForSingleObject(m_evRelease, 20000);
    }
    CZELSyncServerMsg msg;
    if (!ReadMessage(msg)) return FALSE;
    if (msg.m_nType == SYNC_DATA) {
      ++m_nBlocks;
      PostObject(kDataMsg, 0,
                 std::make_unique<std::string>(reinterpret_cast<const char*>(msg.m_pData),
                                               msg.m_nDataLength));
    } else if (msg.m_nType == SYNC_RESPONSE) {
      SetReply(msg.GetText());
    }
    return TRUE;
  }
  void OnLineBroken(Break, LONG nGeneration) override {
    m_nBrokenGeneration = nGeneration;
    ++m_nBreaks;
    Post(kLineMsg, 0, nGeneration);
  }

  std::atomic<bool> m_bHold{false};
  HANDLE m_evHeld = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE m_evRelease = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

using Posted = CZELPosted<std::string>;

Bytes Data(const std::string& block) {
  Bytes bytes = {SYNC_DATA, static_cast<BYTE>(block.size()), 0};
  bytes.insert(bytes.end(), block.begin(), block.end());
  return bytes;
}

Bytes Response(const std::string& text) {
  Bytes bytes = {SYNC_RESPONSE, static_cast<BYTE>(text.size())};
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

// Waits, without dispatching anything, until done() or the bound passes.
template <class Done>
bool WaitFor(Done done, DWORD dwMs) {
  const Stopwatch watch;
  while (!done()) {
    if (watch.Ms() > dwMs) return false;
    ::Sleep(10);
  }
  return true;
}

class LineWorkerTest : public ::testing::Test {
 protected:
  // A line to a server that sends these bytes, its worker held in its
  // first read.
  std::shared_ptr<TestLine> HeldLine(StandInSyncServer& server, const Bytes& inject) {
    StandInOptions options;
    options.inject = inject;
    if (!server.Start(options)) return nullptr;
    auto line = std::make_shared<TestLine>();
    line->HoldNextRead();
    if (!line->OpenLine("127.0.0.1", server.Port()) || !line->StartWorker()) return nullptr;
    if (!line->WaitUntilHeld(3000)) return nullptr;
    return line;
  }

  WinsockUser m_user;
  ScopedTimeouts m_timeouts;
};

TEST_F(LineWorkerTest, AStopIsBoundedAndALateWorkerKeepsTheObjectUntilItEnds) {
  StandInSyncServer server;
  std::shared_ptr<TestLine> line = HeldLine(server, Response("late"));
  ASSERT_NE(line, nullptr);
  const Stopwatch watch;
  line->StopWorker(300);
  EXPECT_LT(watch.Ms(), 300 + kGraceMs);
  EXPECT_FALSE(line->HasWorker());
  EXPECT_TRUE(line->IsWorkerAlive());

  // The owner goes first: the worker still uses the object.
  const std::weak_ptr<TestLine> weak = line;
  line.reset();
  ::Sleep(100);
  EXPECT_FALSE(weak.expired());
  weak.lock()->Release();
  // Freed by the worker's end, not before.
  EXPECT_TRUE(WaitFor([&] { return weak.expired(); }, 3000));
}

TEST_F(LineWorkerTest, AWorkerLeftBehindByARestartEndsOnceItLetsGo) {
  StandInSyncServer server;
  std::shared_ptr<TestLine> line = HeldLine(server, Response("late"));
  ASSERT_NE(line, nullptr);
  line->StopWorker(300);
  ASSERT_TRUE(line->IsWorkerAlive());
  ASSERT_TRUE(line->StartWorker());
  // The test, the worker left behind and the new one.
  EXPECT_EQ(line.use_count(), 3);
  line->Release();
  EXPECT_TRUE(WaitFor([&] { return line.use_count() == 2; }, 3000));
  EXPECT_TRUE(line->IsWorkerAlive());
  line->StopWorker(2000);
  EXPECT_FALSE(line->IsWorkerAlive());
  EXPECT_TRUE(WaitFor([&] { return line.use_count() == 1; }, 1000));
}

TEST_F(LineWorkerTest, AReplyWaitEndsAtOnceOnABrokenLineUntilANewLineIsOpen) {
  StandInSyncServer dropping;
  StandInOptions options;
  options.fault.fault = Fault::kAcceptClose;
  ASSERT_TRUE(dropping.Start(options));
  auto line = std::make_shared<TestLine>();
  ASSERT_TRUE(line->OpenLine("127.0.0.1", dropping.Port()));
  ASSERT_TRUE(line->StartWorker());
  line->ClearReply();
  CStringA reply;
  Stopwatch watch;
  EXPECT_FALSE(line->WaitForReply(5000, reply));
  EXPECT_LT(watch.Ms(), kGraceMs);
  EXPECT_TRUE(WaitFor([&] { return line->m_nBreaks == 1; }, 1000));
  EXPECT_EQ(line->m_nBrokenGeneration, line->m_nGeneration);
  EXPECT_FALSE(line->IsConnected());

  // A check made after the break ends at once too.
  line->ClearReply();
  watch = Stopwatch();
  EXPECT_FALSE(line->WaitForReply(5000, reply));
  EXPECT_LT(watch.Ms(), 100u);

  // A new line that stays silent: the wait runs to its bound.
  StandInSyncServer silent;
  options.fault.fault = Fault::kStall;
  ASSERT_TRUE(silent.Start(options));
  ASSERT_TRUE(line->OpenLine("127.0.0.1", silent.Port()));
  line->ClearReply();
  watch = Stopwatch();
  EXPECT_FALSE(line->WaitForReply(300, reply));
  EXPECT_GE(watch.Ms(), 250u);
  line->StopWorker(2000);
  EXPECT_EQ(line->m_nBreaks, 1);
}

// Three blocks, then the server drops the line: with a window they wait in
// its queue, counted, ahead of the notice; without one they are freed, and
// the notice (carrying the generation, not an object) frees nothing.
TEST_F(LineWorkerTest, APostWithoutItsWindowFreesItsObjectAndANoticeFreesNothing) {
  StandInSyncServer server;
  StandInOptions options;
  options.inject = Data("one");
  for (const char* block : {"two", "three"}) {
    const Bytes more = Data(block);
    options.inject.insert(options.inject.end(), more.begin(), more.end());
  }
  options.fault.fault = Fault::kAcceptClose;
  ASSERT_TRUE(server.Start(options));
  const HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      nullptr, nullptr);
  ASSERT_NE(hWnd, nullptr);
  for (const bool bWindow : {true, false}) {
    SCOPED_TRACE(bWindow ? "window" : "window gone");
    auto line = std::make_shared<TestLine>();
    line->SetWindow(hWnd);
    if (!bWindow) line->SetWindow(nullptr);
    ASSERT_TRUE(line->OpenLine("127.0.0.1", server.Port()));
    ASSERT_TRUE(line->StartWorker());
    ASSERT_TRUE(WaitFor([&] { return line->m_nBreaks == 1; }, 3000));
    EXPECT_EQ(line->m_nBlocks, 3);
    EXPECT_EQ(Posted::Pending(), bWindow ? 3 : 0);
    std::string blocks;
    MSG msg;
    while (::PeekMessageW(&msg, hWnd, kDataMsg, kLineMsg, PM_REMOVE)) {
      if (msg.message == kDataMsg) {
        blocks += *reinterpret_cast<const std::string*>(msg.lParam) + ";";
        Posted::Free(msg.lParam);
      } else {
        blocks += "line " + std::to_string(msg.lParam) + ";";
      }
    }
    EXPECT_EQ(blocks, bWindow ? "one;two;three;line 1;" : "");
    EXPECT_EQ(Posted::Pending(), 0);
    line->StopWorker(2000);
  }
  ::DestroyWindow(hWnd);
}

}  // namespace
