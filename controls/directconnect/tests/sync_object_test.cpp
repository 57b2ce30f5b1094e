// "ZEL.DirectConnectSync" as host code uses it: created by ProgID from the
// registered library and called by name, against the stand-in sync server.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/zelservers/SyncStandIn.h"
#include "zel/testing/DispatchDriver.h"
#include "zel/testing/RegisteredObjectTest.h"
#include "zel/testing/LogLines.h"

using zel::servers::Fault;
using zel::servers::StandInOptions;
using zel::servers::StandInSyncServer;
using zel::testing::DispatchDriver;

using zel::testing::LogLines;

using zel::servers::ClosedPort;

namespace {

constexpr wchar_t kLog[] = L"ZELDirectConnectValidate.log";

// Closes any dialog box of this process that shows up while it lives, and
// counts them: a call under test must show none.
class BoxWatch {
 public:
  BoxWatch() : m_thread([this] { Run(); }) {}
  ~BoxWatch() {
    m_stop = true;
    m_thread.join();
  }
  int Boxes() const { return m_boxes; }

 private:
  void Run() {
    while (!m_stop) {
      HWND box = nullptr;
      while ((box = ::FindWindowExW(nullptr, box, L"#32770", nullptr)) != nullptr) {
        DWORD pid = 0;
        ::GetWindowThreadProcessId(box, &pid);
        if (pid == ::GetCurrentProcessId()) {
          ++m_boxes;
          ::PostMessageW(box, WM_CLOSE, 0, 0);
        }
      }
      ::Sleep(20);
    }
  }
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_boxes{0};
  std::thread m_thread;
};

class SyncObjectTest : public zel::testing::RegisteredObjectTest {
 protected:
  SyncObjectTest() : RegisteredObjectTest(L"ZEL.DirectConnectSync") {}

  long Validate(unsigned short port) {
    return DispatchDriver(m_dispatch).Call(L"Validate", {L"127.0.0.1", static_cast<long>(port)}).Long();
  }

};

TEST_F(SyncObjectTest, ValidateLogsEachStep) {
  const std::vector<std::string> talked = {
      "ZELDirectConnectValidate Log\t1.0.0", "", "<-- START -->", "Creating and Connecting to Server",
      "Connection Successful", "Sending Validate Message", "Message Sent",
      "Checking for Server Response"};
  const std::vector<std::string> closed = {"Sending Close Message", "Message Sent",
                                           "Shutting Down Connection", "<-- END -->"};
  auto with = [&](const char* answer) {
    std::vector<std::string> lines = talked;
    lines.push_back(answer);
    lines.insert(lines.end(), closed.begin(), closed.end());
    return lines;
  };
  struct Case {
    Fault fault;
    const char* identity;
    long valid;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {Fault::kNone, "", 1, with("Server Response: Valid")},
      {Fault::kWrongCase, "", 0, with("Server Response: Invalid")},
      {Fault::kNone, "ZEL Sync Server!", 0, with("Server Response: Invalid")},
      {Fault::kCloseMid, "", 0, with("Server Response: Invalid")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(zel::servers::FaultName(c.fault)) + " " + c.identity);
    StandInSyncServer server;
    StandInOptions options = zel::servers::FaultyOptions(c.fault, 3);
    options.identity = c.identity;
    ASSERT_TRUE(server.Start(options));
    EXPECT_EQ(Validate(server.Port()), c.valid);
    EXPECT_EQ(LogLines(m_dir.Read(kLog)), c.lines);
  }

  // Nothing listens: the log is made afresh.
  EXPECT_EQ(Validate(ClosedPort()), 0);
  EXPECT_EQ(LogLines(m_dir.Read(kLog)),
            (std::vector<std::string>{"ZELDirectConnectValidate Log\t1.0.0", "", "<-- START -->",
                                      "Creating and Connecting to Server",
                                      "Failed to connect to server", "<-- END -->"}));
}

TEST_F(SyncObjectTest, ValidateAnswersWithoutItsLog) {
  // A folder in the log's place: the file cannot be created.
  ASSERT_TRUE(::CreateDirectoryW((m_dir / kLog).c_str(), nullptr));
  StandInSyncServer server;
  ASSERT_TRUE(server.Start({}));
  BoxWatch watch;
  EXPECT_EQ(Validate(server.Port()), 1);
  EXPECT_EQ(Validate(ClosedPort()), 0);
  ::Sleep(60);
  EXPECT_EQ(watch.Boxes(), 0);
}

TEST_F(SyncObjectTest, BroadcastSendsTheRecordThenCloses) {
  StandInSyncServer server;
  ASSERT_TRUE(server.Start({}));
  DispatchDriver d(m_dispatch);
  ASSERT_TRUE(d.Call(L"Broadcast", {L"127.0.0.1", static_cast<long>(server.Port()), L"ab"}).ok());
  ASSERT_TRUE(d.Call(L"Broadcast", {L"127.0.0.1", static_cast<long>(server.Port()), L""}).ok());
  ASSERT_TRUE(server.WaitForRecords(4, 2000));
  std::vector<std::string> lines;
  for (const auto& r : server.Records()) lines.push_back(zel::servers::RecordLine(r));
  EXPECT_EQ(lines, (std::vector<std::string>{"1 3 0c0003000000fffeff0261006200", "1 1 ",
                                             "2 3 080003000000fffeff00", "2 1 "}));
}

TEST_F(SyncObjectTest, QuitEndsTheServer) {
  StandInSyncServer server;
  ASSERT_TRUE(server.Start({}));
  ASSERT_TRUE(DispatchDriver(m_dispatch).Call(L"Quit", {L"127.0.0.1", static_cast<long>(server.Port())}).ok());
  EXPECT_TRUE(server.WaitForQuit(2000));
}

// At the library's own time-outs: a server that never answers costs a
// Validate about five seconds, one that never drops the line costs a
// Broadcast as long after its record went out; then each call returns.
// The two calls run side by side, each with an object of its own thread.
TEST_F(SyncObjectTest, ASilentServerCostsACallFiveSecondsAtMost) {
  zel::servers::SilentSyncServers silent;
  ASSERT_TRUE(silent.Start());
  zel::testing::TimedHostCall validate(L"ZEL.DirectConnectSync", L"Validate", L"127.0.0.1",
                                       silent.stalled.Port());
  BoxWatch watch;
  const ULONGLONG start = ::GetTickCount64();
  const long keepingPort = silent.keeping.Port();
  EXPECT_TRUE(
      DispatchDriver(m_dispatch).Call(L"Broadcast", {L"127.0.0.1", keepingPort, L"ab"}).ok());
  const ULONGLONG broadcastMs = ::GetTickCount64() - start;
  validate.Join();
  EXPECT_EQ(validate.answer, 0);
  EXPECT_GE(validate.ms, 4000u);
  EXPECT_LT(validate.ms, 6500u);
  EXPECT_GE(broadcastMs, 4000u);
  EXPECT_LT(broadcastMs, 6500u);
  // The record went out before the wait, the close after it.
  ASSERT_TRUE(silent.keeping.WaitForRecords(2, 1000));
  EXPECT_EQ(silent.keeping.Records()[0].kind, zel::servers::kSyncData);
  EXPECT_EQ(silent.keeping.Records()[1].kind, zel::servers::kSyncClose);
  const auto lines = LogLines(m_dir.Read(kLog));
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[8], "Server Response: Invalid");
  EXPECT_EQ(watch.Boxes(), 0);
}

TEST_F(SyncObjectTest, RefusedCallsReturnAtOnce) {
  const unsigned short port = ClosedPort();
  DispatchDriver d(m_dispatch);
  const ULONGLONG start = ::GetTickCount64();
  EXPECT_TRUE(d.Call(L"Broadcast", {L"127.0.0.1", static_cast<long>(port), L"x"}).ok());
  EXPECT_TRUE(d.Call(L"Quit", {L"127.0.0.1", static_cast<long>(port)}).ok());
  EXPECT_LT(::GetTickCount64() - start, 1500u);
}

}  // namespace
