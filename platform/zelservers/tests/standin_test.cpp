// The stand-in servers, driven by plain Winsock clients on 127.0.0.1: their
// answers, relays, records and faults byte for byte, and the program with
// its command line.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/zelservers/EngineStandIn.h"
#include "platform/zelservers/SyncStandIn.h"
#include "zel/testing/ProcessRunner.h"

using namespace zel::servers;

namespace {

// A plain client. Every wait has a bound.
class Client {
 public:
  Client() = default;
  // Closes the socket also when a failed ASSERT leaves the test early. Clients are locals of the
  // test body, so this runs before TearDown ends Winsock.
  ~Client() {
    if (m_socket != INVALID_SOCKET) closesocket(m_socket);
  }
  // The socket is kept even when connect fails, so that the destructor closes it. Call this once
  // per client, since a second call would overwrite the handle.
  bool Connect(unsigned short port) {
    m_socket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  // True only when send took all the bytes. An empty block puts nothing on the line, which the
  // accept-close case uses.
  bool Send(const Bytes& bytes) {
    return send(m_socket, reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()), 0) ==
           static_cast<int>(bytes.size());
  }
  // Up to n bytes, until the line closes or the bound passes; the count of
  // recv calls that brought them.
  Bytes Read(size_t n, DWORD boundMs, int* calls = nullptr) {
    Bytes bytes;
    // The end is fixed once and each select gets only the time left, so bytes trickling in cannot
    // stretch the wait beyond the bound.
    const ULONGLONG end = GetTickCount64() + boundMs;
    // Reset on each call, so the flag tells about the latest Read alone.
    m_closed = false;
    while (bytes.size() < n) {
      const ULONGLONG now = GetTickCount64();
      if (now >= end) break;
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(m_socket, &readable);
      // The whole wait goes into the microseconds field: 2000 ms left gives 2000000.
      timeval timeout = {0, static_cast<long>((end - now) * 1000)};
      // A timeout and a select error both end the read with m_closed still false. Winsock ignores
      // the first argument.
      if (select(0, &readable, nullptr, nullptr, &timeout) <= 0) break;
      char chunk[4096];
      // Never asks for more than the rest of n, so later bytes stay in the socket for the next
      // Read or for ClosedWithin to find.
      const int got = recv(m_socket, chunk, static_cast<int>(std::min<size_t>(sizeof(chunk), n - bytes.size())), 0);
      // Zero is an orderly close and a negative result an error such as a reset; both count as
      // closed.
      if (got <= 0) {
        m_closed = true;
        break;
      }
      if (calls) ++*calls;
      bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
  }
  // The server closed the line within the bound, sending nothing more.
  bool ClosedWithin(DWORD boundMs) {
    // When the server keeps the line open and silent, this lasts the full bound, so callers that
    // expect an open line pass a short one.
    const Bytes more = Read(1 << 20, boundMs);
    EXPECT_TRUE(more.empty()) << more.size() << " bytes more";
    return m_closed;
  }

 private:
  SOCKET m_socket = INVALID_SOCKET;
  bool m_closed = false;
};

class WinsockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WSADATA data;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
  }
  void TearDown() override { WSACleanup(); }
};

// A mistyped literal fails the test and is named in the message. EXPECT is used because ASSERT
// cannot stand in a function that returns a value. Blanks between groups are allowed.
Bytes Hex(const std::string& text) {
  Bytes bytes;
  EXPECT_TRUE(ParseHex(text, bytes)) << text;
  return bytes;
}

std::string HexOf(const Bytes& bytes) { return ToHex(bytes.data(), bytes.size()); }

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A record reads as connection number, message kind and the hex of the rest: "1 3 02006869" is
// connection 1, kind 3. A message that is only its kind leaves a trailing blank, as in "1 0 ".
std::vector<std::string> Lines(const std::vector<RecordedMessage>& records) {
  std::vector<std::string> lines;
  for (const auto& record : records) lines.push_back(RecordLine(record));
  return lines;
}

StandInOptions WithFault(Fault fault, unsigned n = 0) {
  StandInOptions options;
  options.fault.fault = fault;
  options.fault.n = n;
  return options;
}

// GetTempPathW ends the folder with a backslash, so the name is simply appended. The names are
// fixed, so a file left by an earlier run would be met again.
std::wstring TempPath(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + name;
}

// A file that cannot be opened reads as empty, which lets a caller poll for one that does not
// exist yet. Binary mode keeps line ends as they were written.
std::string ReadFile(const std::wstring& path) {
  std::string text;
  FILE* file = _wfopen(path.c_str(), L"rb");
  if (!file) return text;
  char chunk[4096];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) text.append(chunk, got);
  std::fclose(file);
  return text;
}

// Seventeen bytes: kind 04, length 0f for 15 characters, then the text. Tests that want the whole
// answer therefore read 17.
const char kSyncAnswer[] = "040f5a454c2053796e6320536572766572";  // RESPONSE "ZEL Sync Server"

}  // namespace

TEST_F(WinsockTest, ServersListenOnLoopbackAlone) {
  StandInSyncServer sync;
  StandInEngineServer engine;
  ASSERT_TRUE(sync.Start({}));
  ASSERT_TRUE(engine.Start({}));
  EXPECT_EQ(sync.ListenAddress(), htonl(INADDR_LOOPBACK));
  EXPECT_EQ(engine.ListenAddress(), htonl(INADDR_LOOPBACK));
  EXPECT_NE(sync.Port(), 0);
  EXPECT_NE(engine.Port(), 0);
  EXPECT_NE(sync.Port(), engine.Port());
}

TEST_F(WinsockTest, SyncServerAnswersRelaysAndQuits) {
  StandInSyncServer server;
  ASSERT_TRUE(server.Start({}));
  Client a, b, c;
  ASSERT_TRUE(a.Connect(server.Port()));
  ASSERT_TRUE(b.Connect(server.Port()));
  ASSERT_TRUE(c.Connect(server.Port()));
  // connect returns once the system has completed the handshake, which can be before the server
  // accepts. Without this wait the relay below could miss b or c.
  ASSERT_TRUE(server.WaitForAccepted(3, 2000));
  ASSERT_TRUE(a.Send(Hex("00")));
  EXPECT_EQ(HexOf(a.Read(17, 2000)), kSyncAnswer);
  // Data goes to every other client, not back; keep-alives get nothing.
  ASSERT_TRUE(a.Send(Hex("05 03 02 00 68 69")));
  // The send above held two messages, a lone 05 and a five-byte 03. Only the second arrives, so
  // the server must have split them.
  EXPECT_EQ(HexOf(b.Read(5, 2000)), "0302006869");
  EXPECT_EQ(HexOf(c.Read(5, 2000)), "0302006869");
  EXPECT_EQ(HexOf(a.Read(1, 200)), "");
  // CLOSE drops that line only.
  ASSERT_TRUE(a.Send(Hex("01")));
  EXPECT_TRUE(a.ClosedWithin(2000));
  EXPECT_TRUE(server.WaitForOpenConnections(2, 2000));
  ASSERT_TRUE(b.Send(Hex("02")));
  EXPECT_TRUE(server.WaitForQuit(2000));
  EXPECT_TRUE(c.ClosedWithin(2000));
  // Connections are numbered from 1 as accepted. Client c sent nothing and has no record. The
  // order is certain because b sends only after a's line was seen to close.
  const std::vector<std::string> expected = {"1 0 ", "1 5 ", "1 3 02006869", "1 1 ", "2 2 "};
  EXPECT_EQ(Lines(server.Records()), expected);
}

TEST_F(WinsockTest, SyncServerEchoesDataWhenAsked) {
  StandInOptions options;
  // By default the sender gets nothing back; with echo set, its own data returns to it unchanged,
  // even with no other client connected.
  options.echo = true;
  StandInSyncServer server;
  ASSERT_TRUE(server.Start(options));
  Client a;
  ASSERT_TRUE(a.Connect(server.Port()));
  ASSERT_TRUE(a.Send(Hex("03 01 00 7a")));
  EXPECT_EQ(HexOf(a.Read(4, 2000)), "0301007a");
}

TEST_F(WinsockTest, EngineServerAnswersByScriptOrEcho) {
  StandInEngineServer server;
  size_t bad = 0;
  std::vector<ScriptLine> script;
  // The text mixes both line ends with a blank line, and names "slow" twice so that one request
  // draws two answers, in script order.
  ASSERT_TRUE(ParseEngineScript("boom => ERROR it broke\r\n\nslow => STATUS working\nslow => STATUS done\n", script, bad));
  server.SetScript(script);
  ASSERT_TRUE(server.Start({}));
  Client client;
  ASSERT_TRUE(client.Connect(server.Port()));
  ASSERT_TRUE(client.Send(Hex("00000000")));
  // Four bytes of kind, low byte first, one of length (0x11 is 17) and 17 characters make the 22
  // bytes read.
  EXPECT_EQ(HexOf(client.Read(22, 2000)), "0500000011" + HexOf(Text("ZEL Engine Server")));
  // The request's last two bytes come back at the end of each answer. For "boom" with 0900 the
  // script gives kind 8, "it broke" and 0900; a text not in the script gives kind 7 with "echo:"
  // before it.
  struct Case {
    const char* request;  // kind 6, text, number
    std::string answer;
  } cases[] = {
      {"06000000 0178 0700", "07000000 06" + HexOf(Text("echo:x")) + "0700"},
      {"06000000 04626f6f6d 0900", "08000000 08" + HexOf(Text("it broke")) + "0900"},
      {"06000000 04736c6f77 0a00",
       "09000000 07" + HexOf(Text("working")) + "0a00 09000000 04" + HexOf(Text("done")) + "0a00"},
      // UTF-16 request text.
      {"06000000 fffeff01 7800 0b00", "07000000 06" + HexOf(Text("echo:x")) + "0b00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    // Parsed to bytes first, both to drop the blanks and to know exactly how much to read, so that
    // nothing of the next case's answer is taken.
    const Bytes answer = Hex(c.answer);
    ASSERT_TRUE(client.Send(Hex(c.request)));
    EXPECT_EQ(HexOf(client.Read(answer.size(), 2000)), HexOf(answer));
  }
  ASSERT_TRUE(client.Send(Hex("02000000")));
  EXPECT_TRUE(client.ClosedWithin(2000));
}

TEST_F(WinsockTest, FaultsAsSent) {
  // The expected bytes show each fault against the normal 040f answer. close-mid:3 stops after 04
  // 0f 5a. short-length claims 1f, 31 characters, before the same 15; kSyncAnswer + 4 skips four
  // hex digits, which are two bytes. never-close gets 01, which would normally end the line, and
  // still answers the 00 after it.
  struct Case {
    const char* name;
    Fault fault;
    unsigned n;
    const char* inject;
    Bytes send;
    std::string expected;  // hex of what arrives
    bool closes;
  } cases[] = {
      {"close-mid:3", Fault::kCloseMid, 3, "", Hex("00"), "040f5a", true},
      {"short-length", Fault::kShortLength, 0, "", Hex("00"), std::string("041f") + (kSyncAnswer + 4), true},
      {"short-length data", Fault::kShortLength, 0, "", Hex("03 01 00 41"), "", false},
      {"oversized", Fault::kOversized, 0, "", Hex("00"), "04ffffff00000040616263", false},
      {"wrong-case", Fault::kWrongCase, 0, "", Hex("00"), "040f" + HexOf(Text("zel sync server")), false},
      {"stall", Fault::kStall, 0, "", Hex("00"), "", false},
      // Nothing sent: bytes arriving after the close would reset the line.
      {"accept-close", Fault::kAcceptClose, 0, "0102", Bytes(), "0102", true},
      {"never-close", Fault::kNeverClose, 0, "", Hex("01 00"), kSyncAnswer, false},
      {"inject", Fault::kNone, 0, "aa bb", Hex("00"), std::string("aabb") + kSyncAnswer, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandInOptions options = WithFault(c.fault, c.n);
    options.inject = Hex(c.inject);
    StandInSyncServer server;
    ASSERT_TRUE(server.Start(options));
    Client client;
    ASSERT_TRUE(client.Connect(server.Port()));
    client.Send(c.send);
    const Bytes expected = Hex(c.expected);
    // The text is compared as it stands, so expected must be lower-case hex without blanks. Where
    // it is empty, Read returns at once and the next check does the waiting.
    EXPECT_EQ(HexOf(client.Read(expected.size(), 2000)), c.expected);
    // Nothing more; the line closed, or kept.
    EXPECT_EQ(client.ClosedWithin(c.closes ? 2000 : 150), c.closes);
  }
}

TEST_F(WinsockTest, FragmentSendsByteByByte) {
  StandInSyncServer server;
  ASSERT_TRUE(server.Start(WithFault(Fault::kFragment)));
  Client client;
  ASSERT_TRUE(client.Connect(server.Port()));
  ASSERT_TRUE(client.Send(Hex("00")));
  const ULONGLONG start = GetTickCount64();
  int calls = 0;
  EXPECT_EQ(HexOf(client.Read(17, 5000, &calls)), kSyncAnswer);
  // Most bytes come in a recv of their own (a busy machine may join a few),
  // and the whole answer takes its sixteen gaps.
  EXPECT_GE(calls, 9);
  // Seventeen bytes have sixteen gaps, so the least time is 16 * 10 - 20 = 140 ms. The slack
  // covers a clock that starts after Send and advances in coarse steps.
  EXPECT_GE(GetTickCount64() - start, 16u * 10 - 20);
}

TEST_F(WinsockTest, RefuseClosesThePortItChose) {
  StandInSyncServer server;
  // Start succeeds under this fault and a port is reported; only connecting to it fails.
  ASSERT_TRUE(server.Start(WithFault(Fault::kRefuse)));
  ASSERT_NE(server.Port(), 0);
  Client client;
  EXPECT_FALSE(client.Connect(server.Port()));
}

TEST_F(WinsockTest, FaultOfOneConnectionByNumber) {
  StandInSyncServer server;
  // The number counts accepted connections from 1. The server's general options stay without a
  // fault, so the first client is served normally.
  server.SetConnectionFault(2, {Fault::kCloseMid, 1});
  ASSERT_TRUE(server.Start({}));
  Client first, second;
  ASSERT_TRUE(first.Connect(server.Port()));
  // Waiting here before the second client connects fixes which of them is number 2.
  ASSERT_TRUE(server.WaitForAccepted(1, 2000));
  ASSERT_TRUE(second.Connect(server.Port()));
  ASSERT_TRUE(server.WaitForAccepted(2, 2000));
  ASSERT_TRUE(first.Send(Hex("00")));
  ASSERT_TRUE(second.Send(Hex("00")));
  EXPECT_EQ(HexOf(first.Read(17, 2000)), kSyncAnswer);
  // Read asks for 17 bytes but returns after one, because the line closes.
  EXPECT_EQ(HexOf(second.Read(17, 2000)), "04");
  EXPECT_TRUE(second.ClosedWithin(2000));
}

TEST_F(WinsockTest, RecordFileGrowsMessageByMessage) {
  const std::wstring path = TempPath(L"zel_standin_record.txt");
  StandInOptions options;
  options.recordPath = path;
  StandInEngineServer server;
  ASSERT_TRUE(server.Start(options));
  Client client;
  ASSERT_TRUE(client.Connect(server.Port()));
  ASSERT_TRUE(client.Send(Hex("ffffffff")));
  ASSERT_TRUE(server.WaitForRecords(1, 2000));
  // The kind is printed as a signed number, so ffffffff appears as -1.
  EXPECT_EQ(ReadFile(path), "1 -1 \n");
  // Half a message is not recorded until it completes.
  ASSERT_TRUE(client.Send(Hex("04000000 02 61")));
  // No event marks the absence of a record, so a short sleep gives the server time to write one
  // wrongly.
  Sleep(100);
  EXPECT_EQ(ReadFile(path), "1 -1 \n");
  ASSERT_TRUE(client.Send(Hex("62")));
  ASSERT_TRUE(server.WaitForRecords(2, 2000));
  // The two sends make one record: kind 4 with the body 02 61 62.
  EXPECT_EQ(ReadFile(path), "1 -1 \n1 4 026162\n");
  // Stopped first, so that the server is done with the file before it is deleted.
  server.Stop();
  DeleteFileW(path.c_str());
}

TEST_F(WinsockTest, RestartOnTheSamePort) {
  // Declared outside the block, since the first server must be destroyed before the second asks
  // for its port.
  unsigned short port = 0;
  {
    StandInSyncServer first;
    ASSERT_TRUE(first.Start({}));
    port = first.Port();
    // Lines the server closed itself linger in the system for a while.
    Client client;
    ASSERT_TRUE(client.Connect(port));
    ASSERT_TRUE(client.Send(Hex("01")));
    EXPECT_TRUE(client.ClosedWithin(2000));
  }
  StandInOptions options;
  options.port = port;
  StandInSyncServer second;
  ASSERT_TRUE(second.Start(options));
  EXPECT_EQ(second.Port(), port);
  Client client;
  ASSERT_TRUE(client.Connect(port));
  ASSERT_TRUE(client.Send(Hex("00")));
  EXPECT_EQ(HexOf(client.Read(17, 2000)), kSyncAnswer);
}

TEST_F(WinsockTest, ProgramPrintsItsPortAndServes) {
  const std::wstring portFile = TempPath(L"zel_standin_port.txt");
  const std::wstring recordFile = TempPath(L"zel_standin_program_record.txt");
  // A port file left by an earlier run would end the polling below at once with an old port.
  DeleteFileW(portFile.c_str());
  for (const wchar_t* which : {L"sync", L"engine"}) {
    SCOPED_TRACE(which);
    const bool sync = std::wstring(which) == L"sync";
    zel::testing::ProcessResult result;
    // Written on the runner's thread and read on this one while the program runs, hence atomic.
    // result needs no such care, as it is read only after the join.
    std::atomic<DWORD> pid{0};
    // RunProcess returns only when the program is over, so it gets a thread of its own while this
    // one acts as the client. Until the join no ASSERT may be used: leaving with a joinable
    // std::thread would end the whole test program.
    std::thread runner([&] {
      zel::testing::ProcessOptions options;
      options.captureOutput = true;
      options.timeoutMs = 20000;
      options.onTick = [&](DWORD id) { pid = id; };
      result = zel::testing::RunProcess(L"\"" + zel::testing::BesideTest(L"ZelServerStandIn.exe") + L"\" " + which +
                                            L" --identity \"Test Server\" --port-file \"" + portFile +
                                            L"\" --record \"" + recordFile + L"\"",
                                        options);
    });
    // The port file appears once the server listens.
    std::string portText;
    // Up to 200 waits of 50 ms, ten seconds in all. Waiting for the newline keeps a half-written
    // number from being taken as the port.
    for (int i = 0; i < 200 && portText.find('\n') == std::string::npos; ++i) {
      Sleep(50);
      portText = ReadFile(portFile);
    }
    // An empty text gives 0, which stands for a program that never listened.
    const unsigned short port = static_cast<unsigned short>(std::atoi(portText.c_str()));
    Client client;
    const bool connected = port != 0 && client.Connect(port);
    EXPECT_TRUE(connected);
    if (connected) {
      client.Send(sync ? Hex("00") : Hex("00000000"));
      // "Test Server" has 11 characters, 0b: 2 + 11 = 13 bytes from the sync server, 4 + 1 + 11 =
      // 16 from the engine server.
      EXPECT_EQ(HexOf(client.Read(sync ? 13 : 16, 5000)),
                (sync ? "040b" : "050000000b") + HexOf(Text("Test Server")));
      // The sync server ends on QUIT; the engine server is ended.
      if (sync) {
        // A second connection, which is why the QUIT is recorded below as "2 2 ".
        Client quitter;
        if (quitter.Connect(port)) quitter.Send(Hex("02"));
      }
    }
    // Also taken when a sync server could not be reached, as nothing else would end it before the
    // timeout. The process id may come late, so it is awaited for up to two seconds.
    if (!sync || !connected) {
      for (int i = 0; i < 100 && pid == 0; ++i) Sleep(20);
      if (HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, pid)) {
        // Exit code 3 tells this forced end from the program's own 0.
        TerminateProcess(process, 3);
        CloseHandle(process);
      }
    }
    runner.join();
    ASSERT_TRUE(result.bFinished);
    EXPECT_EQ(result.ExitCode(), sync ? 0 : 3);
    const std::string output = zel::testing::WithoutCarriageReturns(result.output);
    // Without a newline, find gives npos, npos + 1 wraps to 0 and the compared text is empty, so
    // the check fails.
    EXPECT_EQ(output.substr(0, output.find('\n') + 1), "PORT " + std::to_string(port) + "\n");
    EXPECT_EQ(portText, std::to_string(port) + "\n");
    EXPECT_EQ(ReadFile(recordFile), sync ? "1 0 \n2 2 \n" : "1 0 \n");
    DeleteFileW(portFile.c_str());
    DeleteFileW(recordFile.c_str());
  }
}

TEST_F(WinsockTest, ProgramRejectsABadCommandLine) {
  // In order: no server, an unknown server, an unknown fault, an odd number of hex digits, a port
  // above 65535, a script for the sync server, and an option without its value.
  for (const wchar_t* arguments : {L"", L"mail", L"sync --fault melt", L"sync --inject abc", L"sync --port 70000",
                                   L"sync --script x.txt", L"engine --port"}) {
    SCOPED_TRACE(arguments);
    zel::testing::ProcessOptions options;
    options.captureOutput = true;
    options.timeoutMs = 10000;
    const auto result = zel::testing::RunProcess(
        L"\"" + zel::testing::BesideTest(L"ZelServerStandIn.exe") + L"\" " + arguments, options);
    EXPECT_EQ(result.ExitCode(), 2);
    EXPECT_NE(result.output.find("usage:"), std::string::npos);
  }
}
