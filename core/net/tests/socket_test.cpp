// CZELSocket against the stand-in servers on 127.0.0.1: connecting, the
// send and receive loops, Poll's results and the time-outs.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/net/ZELSocket.h"
#include "platform/zelservers/FullBacklog.h"
#include "platform/zelservers/SyncStandIn.h"
#include "support/NetTestSupport.h"

using namespace zel::nettest;
using zel::servers::Fault;
using zel::servers::FaultMode;
using zel::servers::StandInOptions;
using zel::servers::StandInSyncServer;

namespace {

class SocketTest : public ::testing::Test {
 protected:
  bool StartServer(const StandInOptions& options = {}) { return m_server.Start(options); }
  StandInOptions WithFault(Fault fault, unsigned n = 0) {
    StandInOptions options;
    options.fault.fault = fault;
    options.fault.n = n;
    return options;
  }

  WinsockUser m_user;
  ScopedTimeouts m_timeouts;
  StandInSyncServer m_server;
};

// Fills the socket's send buffer (the peer reads nothing) without a
// blocking call: afterwards the socket is not writable.
bool FillSendBuffer(CZELSocket& socket) {
  // In non-blocking mode a send into a full buffer fails with WSAEWOULDBLOCK instead of hanging
  // the test.
  u_long nonBlocking = 1;
  ioctlsocket(socket.m_hSocket, FIONBIO, &nonBlocking);
  std::vector<char> chunk(65536, 'x');
  bool full = false;
  // Partial sends count as progress, and only WSAEWOULDBLOCK counts as full. The cap of 4096
  // chunks of 64 KiB (256 MiB) ends the loop if the buffer never fills, and the result is then
  // false.
  for (int i = 0; i < 4096 && !full; ++i)
    full = send(socket.m_hSocket, chunk.data(), static_cast<int>(chunk.size()), 0) < 0 &&
           WSAGetLastError() == WSAEWOULDBLOCK;
  // Blocking mode comes back before the caller uses the socket again, so Poll is tested on a
  // socket in its usual mode.
  nonBlocking = 0;
  ioctlsocket(socket.m_hSocket, FIONBIO, &nonBlocking);
  return full;
}

}  // namespace

TEST_F(SocketTest, ConnectsByDottedAddressAndByName) {
  ASSERT_TRUE(StartServer());
  for (const char* host : {"127.0.0.1", "localhost"}) {
    SCOPED_TRACE(host);
    // Both hosts use the same server and its count runs on: 0 before the first round, 1 before the
    // second.
    const unsigned before = m_server.Accepted();
    CZELSocket socket;
    ASSERT_TRUE(socket.Create(AF_INET));
    EXPECT_TRUE(socket.IsValid());
    EXPECT_FALSE(socket.IsConnected());
    ASSERT_TRUE(socket.Connect(host, m_server.Port()));
    EXPECT_TRUE(socket.IsConnected());
    EXPECT_TRUE(m_server.WaitForAccepted(before + 1, 2000));
    // Once connected, Connect does nothing more.
    EXPECT_TRUE(socket.Connect(host, m_server.Port()));
    // A second connection made by mistake would need a moment to be counted; without the pause the
    // equality below could pass too early.
    Sleep(50);
    EXPECT_EQ(m_server.Accepted(), before + 1);
    EXPECT_TRUE(socket.Close());
    EXPECT_FALSE(socket.IsValid());
    EXPECT_FALSE(socket.IsConnected());
  }
}

TEST_F(SocketTest, ConnectFailsWithoutTrafficForBadHostsAndPorts) {
  ASSERT_TRUE(StartServer());
  // A name longer than any host name fails in the resolver itself, before
  // any lookup leaves the machine.
  const std::string tooLong(300, 'a');
  struct Case {
    std::string host;
    // Wider than a real port on purpose. With the server on 50000 the second case asks for 115536,
    // whose low 16 bits are 50000 again, so Connect has to reject the value before it is cut to 16
    // bits.
    UINT port;
  } cases[] = {
      {tooLong, m_server.Port()},
      {"127.0.0.1", m_server.Port() + 0x10000u},  // would connect to the server's port
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host.substr(0, 12) + ":" + std::to_string(c.port));
    CZELSocket socket;
    ASSERT_TRUE(socket.Create(AF_INET));
    const Stopwatch watch;
    EXPECT_FALSE(socket.Connect(c.host.c_str(), c.port));
    // Staying under the connect time-out shows that the call was rejected, not that it waited and
    // gave up.
    EXPECT_LT(watch.Ms(), kConnectMs);
    EXPECT_FALSE(socket.IsConnected());
  }
  Sleep(50);
  EXPECT_EQ(m_server.Accepted(), 0u);
}

TEST_F(SocketTest, UnconnectedSocketSendsAndReceivesNothing) {
  // Checked first with no handle at all, then with a created but unconnected one. Both give 0 from
  // Send and Receive, unlike the -1 of a time-out.
  CZELSocket socket;
  char buffer[4] = {};
  EXPECT_EQ(socket.Send("abc", 3, 0), 0);
  EXPECT_EQ(socket.Receive(buffer, 3, 0), 0);
  ASSERT_TRUE(socket.Create(AF_INET));
  EXPECT_EQ(socket.Send("abc", 3, 0), 0);
  EXPECT_EQ(socket.Receive(buffer, 3, 0), 0);
  EXPECT_EQ(socket.Poll(), SOCKET_POLL_ERROR);
  EXPECT_FALSE(socket.Listen(1));
  CZELSocket client;
  EXPECT_FALSE(socket.Accept(client));
}

TEST_F(SocketTest, ReceiveOfLengthZeroReturnsAtOnce) {
  // This server never sends, so a Receive that waited for a first byte before looking at the
  // length would hang here.
  ASSERT_TRUE(StartServer(WithFault(Fault::kStall)));
  CZELSocket socket;
  ASSERT_TRUE(ConnectTo(socket, m_server.Port()));
  char buffer[1];
  const Stopwatch watch;
  EXPECT_EQ(socket.Receive(buffer, 0, 0), 0);
  EXPECT_EQ(socket.Send(buffer, 0, 0), 0);
  EXPECT_LT(watch.Ms(), 200u);
  // An unconnected socket also returns 0, so this check proves that the zero came from the length.
  EXPECT_TRUE(socket.IsConnected());
}

TEST_F(SocketTest, ReceiveReadsABytewiseMessageWhole) {
  StandInOptions options = WithFault(Fault::kFragment);
  options.inject = Hex("00 01 02 03 04 05 06 07 08 09");
  ASSERT_TRUE(StartServer(options));
  ZELNetTimeouts timeouts = ScopedTimeouts::Short();
  timeouts.dwMessageRestMs = 3000;  // ten bytes 10 ms apart, on a busy machine
  ScopedTimeouts slow(timeouts);
  CZELSocket socket;
  ASSERT_TRUE(ConnectTo(socket, m_server.Port()));
  BYTE buffer[10] = {};
  ASSERT_EQ(socket.Receive(buffer, 10, 0), 10);
  EXPECT_EQ(ToHex(Bytes(buffer, buffer + 10)), "00010203040506070809");
  EXPECT_TRUE(socket.IsConnected());
}

TEST_F(SocketTest, PeerClosingMidReadGivesTheShortCountAndEndsTheConnection) {
  StandInOptions options = WithFault(Fault::kAcceptClose);
  options.inject = Hex("61 62 63 64");
  ASSERT_TRUE(StartServer(options));
  CZELSocket socket;
  ASSERT_TRUE(ConnectTo(socket, m_server.Port()));
  char buffer[10] = {};
  const Stopwatch watch;
  // A close by the peer gives the count that did arrive, here 4 of 10; silence past the time-out
  // gives -1 instead, as RestOfAMessageMustFollowItsFirstBytes shows.
  EXPECT_EQ(socket.Receive(buffer, 10, 0), 4);
  EXPECT_EQ(std::string(buffer, 4), "abcd");
  EXPECT_LT(watch.Ms(), kRestMs);
  // Whatever the line carries next is never the start of a message.
  EXPECT_FALSE(socket.IsConnected());
  EXPECT_EQ(socket.Poll(), SOCKET_POLL_ERROR);
  // Only the connected state is dropped; the handle stays until Close.
  EXPECT_TRUE(socket.IsValid());
}

TEST_F(SocketTest, PollResults) {
  ASSERT_TRUE(StartServer(WithFault(Fault::kStall)));
  struct Case {
    const char* name;
    bool connect;
    bool data;
    bool fill;
    // The rows fix the precedence: waiting data wins over a writable socket (READ), waiting data
    // on a full buffer gives NOWRITE, and only a socket with nothing to report makes Poll wait,
    // hence its minimum of 400 ms.
    int expected;
    DWORD minMs;
    DWORD maxMs;
  } cases[] = {
      {"unconnected", false, false, false, SOCKET_POLL_ERROR, 0, 100},
      {"idle", true, false, false, SOCKET_POLL_WRITE, 0, 200},
      {"data waiting", true, true, false, SOCKET_POLL_READ, 0, 200},
      {"silent peer, full buffer", true, false, true, SOCKET_POLL_TIMEOUT, 400, 1500},
      {"data waiting, full buffer", true, true, true, SOCKET_POLL_NOWRITE, 0, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_server.SetInject(c.data ? Hex("05") : Bytes());
    CZELSocket socket;
    ASSERT_TRUE(socket.Create(AF_INET));
    if (c.connect) {
      ASSERT_TRUE(socket.Connect("127.0.0.1", m_server.Port()));
      // The stalled stand-in sends nothing but its injected byte.
      if (c.data) {
        // Without this wait Poll could run before the byte arrives and report WRITE.
        ASSERT_TRUE(WaitReadable(socket, 2000));
      }
      if (c.fill) {
        ASSERT_TRUE(FillSendBuffer(socket));
      }
    }
    const Stopwatch watch;
    EXPECT_EQ(socket.Poll(), c.expected);
    EXPECT_GE(watch.Ms(), c.minMs);
    EXPECT_LE(watch.Ms(), c.maxMs);
  }
}

TEST_F(SocketTest, ConnectGivesUpOnAServerThatNeverAccepts) {
  zel::servers::FullBacklogListener listener;
  ASSERT_TRUE(listener.Start());
  CZELSocket socket;
  ASSERT_TRUE(socket.Create(AF_INET));
  const Stopwatch watch;
  EXPECT_FALSE(socket.Connect("127.0.0.1", listener.Port()));
  // The lower bound shows that the time-out ended the attempt and not an early refusal; the
  // quarter taken off allows for timer slack.
  EXPECT_GE(watch.Ms(), kConnectMs * 3 / 4);
  EXPECT_LE(watch.Ms(), kConnectMs + kGraceMs);
  EXPECT_FALSE(socket.IsConnected());
  // The socket is blocking again, and reusable after Close.
  EXPECT_TRUE(socket.Close());
  ASSERT_TRUE(StartServer());
  EXPECT_TRUE(ConnectTo(socket, m_server.Port()));
}

TEST_F(SocketTest, ConnectToARefusingServerFails) {
  ASSERT_TRUE(StartServer(WithFault(Fault::kRefuse)));
  CZELSocket socket;
  ASSERT_TRUE(socket.Create(AF_INET));
  const Stopwatch watch;
  EXPECT_FALSE(socket.Connect("127.0.0.1", m_server.Port()));
  // There is no lower bound here, since a refusal may end the attempt well before the time-out.
  EXPECT_LE(watch.Ms(), kConnectMs + kGraceMs);
}

TEST_F(SocketTest, SendGivesUpOnAPeerThatReadsNothing) {
  ASSERT_TRUE(StartServer(WithFault(Fault::kStall)));
  CZELSocket socket;
  ASSERT_TRUE(ConnectTo(socket, m_server.Port()));
  std::vector<char> chunk(65536, 'x');
  // The system's buffers take some megabytes first; each send up to then
  // returns at once.
  int result = 0;
  DWORD lastMs = 0;
  for (int i = 0; i < 4096; ++i) {
    const Stopwatch watch;
    result = socket.Send(chunk.data(), static_cast<int>(chunk.size()), 0);
    // Timed per call, so the quick sends that fill the buffers do not count; after the loop this
    // holds the duration of the failing send alone.
    lastMs = watch.Ms();
    if (result != static_cast<int>(chunk.size())) break;
  }
  EXPECT_EQ(result, -1);
  EXPECT_GE(lastMs, kSendMs * 3 / 4);
  EXPECT_LE(lastMs, kSendMs + kGraceMs);
  EXPECT_FALSE(socket.IsConnected());
}

TEST_F(SocketTest, RestOfAMessageMustFollowItsFirstBytes) {
  // Two bytes of ten, then silence.
  StandInOptions options = WithFault(Fault::kStall);
  options.inject = Hex("03 0a");
  ASSERT_TRUE(StartServer(options));
  CZELSocket socket;
  ASSERT_TRUE(ConnectTo(socket, m_server.Port()));
  char buffer[10];
  const Stopwatch watch;
  // The two bytes that came are not reported: a time-out inside a message gives -1, not a short
  // count.
  EXPECT_EQ(socket.Receive(buffer, 10, 0), -1);
  EXPECT_GE(watch.Ms(), kRestMs * 3 / 4);
  EXPECT_LE(watch.Ms(), kRestMs + kGraceMs);
  EXPECT_FALSE(socket.IsConnected());
}

TEST_F(SocketTest, FirstByteOfAMessageMayTakeLongerThanItsRest) {
  ASSERT_TRUE(StartServer());
  CZELSocket waiting;
  ASSERT_TRUE(ConnectTo(waiting, m_server.Port()));
  // The waiting client has to be known to the server before the other one sends, or there is
  // nobody to relay to.
  ASSERT_TRUE(m_server.WaitForAccepted(1, 2000));
  // Another client's data reaches the waiting one, relayed, after twice the
  // message time-out; a watchdog ends the wait should it never come.
  const HANDLE received = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // The thread uses this test's locals by reference, so it must be joined before they go. A fatal
  // assertion before the join would return with the thread still joinable, which ends the process.
  std::thread sender([&] {
    Sleep(2 * kRestMs);
    CZELSocket other;
    if (ConnectTo(other, m_server.Port())) {
      // A data block: kind 3, length 2 with the low byte first, then the two bytes "hi".
      const BYTE data[] = {3, 2, 0, 'h', 'i'};
      other.Send(data, sizeof(data), 0);
    }
    if (WaitForSingleObject(received, 3000) != WAIT_OBJECT_0) shutdown(waiting.m_hSocket, SD_BOTH);
  });
  BYTE buffer[5] = {};
  const Stopwatch watch;
  const int got = waiting.Receive(buffer, 5, 0);
  const DWORD ms = watch.Ms();
  // Signalled before the join, or the sender would sit out its 3 seconds; the handle is closed
  // only after the join because the sender waits on it.
  SetEvent(received);
  sender.join();
  CloseHandle(received);
  EXPECT_EQ(got, 5);
  // The sender's sleep may begin slightly before the stopwatch, hence the 50 ms of slack.
  EXPECT_GE(ms, 2 * kRestMs - 50);
  EXPECT_LT(ms, 3000u);
  EXPECT_EQ(ToHex(Bytes(buffer, buffer + 5)), "0302006869");
}

TEST_F(SocketTest, StringLengthPrefixesAsWritten) {
  ASSERT_TRUE(StartServer());
  // Each prefix inside a data block of its size, which the stand-in records.
  struct Case {
    UINT length;
    // Hex of the shortest form that fits. 300 is 0x012C, so ff, then 2c 01. 0xFFFE moves on to the
    // 32-bit step because ff fe ff is the UTF-16 marker. 0xFFFFFFFF needs the 64-bit step: seven
    // bytes of escapes, then ff ff ff ff 00 00 00 00.
    std::string bytes;
  } cases[] = {
      {0, "00"},
      {3, "03"},
      {0xFE, "fe"},
      {0xFF, "ffff00"},
      {300, "ff2c01"},
      {0xFFFD, "fffdff"},
      {0xFFFE, "fffffffeff0000"},
      {0xFFFFFFFE, "fffffffeffffff"},
      {0xFFFFFFFF, std::string(22, 'f') + "00000000"},
  };
  CZELSocket socket;
  ASSERT_TRUE(ConnectTo(socket, m_server.Port()));
  size_t count = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string& expected = c.bytes;
    // Two hex digits make a byte: "ff2c01" is 3 bytes, so the header is 03 03 00 and the prefix is
    // the whole block.
    const BYTE header[] = {3, static_cast<BYTE>(expected.size() / 2), 0};
    ASSERT_EQ(socket.Send(header, 3, 0), 3);
    ASSERT_TRUE(socket.WriteStringLength(c.length));
    ASSERT_TRUE(m_server.WaitForRecords(++count, 2000));
    const auto record = m_server.Records().back();
    EXPECT_EQ(record.kind, 3);
    // The recorded body starts with the two length bytes, four hex digits, which are skipped:
    // "0300ff2c01" leaves "ff2c01".
    EXPECT_EQ(ToHex(record.body).substr(4), expected);
  }
}

TEST_F(SocketTest, StringLengthPrefixesAsRead) {
  struct Case {
    const char* bytes;
    BOOL ok;
    int charSize;
    // A 64-bit length up to 0x7FFFFFFF is kept and anything above becomes 0x7FFFFFFE: 0x80000000
    // and 0x100000000 both give that value.
    UINT length;
  } cases[] = {
      {"00", TRUE, 1, 0},
      {"03", TRUE, 1, 3},
      {"ff ff 00", TRUE, 1, 255},
      {"ff 2c 01", TRUE, 1, 300},
      {"ff fd ff", TRUE, 1, 0xFFFD},
      {"ff ff ff fe ff 00 00", TRUE, 1, 0xFFFE},
      {"ff ff ff 00 00 00 40", TRUE, 1, 0x40000000},
      {"ff ff ff ff ff ff ff 05 00 00 00 00 00 00 00", TRUE, 1, 5},
      // A 64-bit length above 31 bits.
      {"ff ff ff ff ff ff ff 00 00 00 00 01 00 00 00", TRUE, 1, 0x7FFFFFFE},
      {"ff ff ff ff ff ff ff 00 00 00 80 00 00 00 00", TRUE, 1, 0x7FFFFFFE},
      {"ff ff ff ff ff ff ff ff ff ff 7f 00 00 00 00", TRUE, 1, 0x7FFFFFFF},
      // The UTF-16 form restarts the steps after its marker.
      {"ff fe ff 02", TRUE, 2, 2},
      {"ff fe ff ff 2c 01", TRUE, 2, 300},
      {"ff fe ff ff ff ff 00 00 01 00", TRUE, 2, 0x10000},
      // Pieces that do not arrive whole.
      {"", FALSE, 1, 0},
      {"ff 2c", FALSE, 1, 0},
      {"ff fe ff", FALSE, 2, 0},
      {"ff ff ff 00 00 00", FALSE, 1, 0},
      {"ff ff ff ff ff ff ff 00 00 00 00 00 00 00", FALSE, 1, 0},
  };
  ASSERT_TRUE(StartServer(WithFault(Fault::kAcceptClose)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    m_server.SetInject(Hex(c.bytes));
    CZELSocket socket;
    ASSERT_TRUE(ConnectTo(socket, m_server.Port()));
    int charSize = 0;
    // No row expects 99, or the character size 0 above, so an output left unset shows up.
    UINT length = 99;
    EXPECT_EQ(socket.ReadStringLength(charSize, length), c.ok);
    if (c.ok) {
      EXPECT_EQ(charSize, c.charSize);
      EXPECT_EQ(length, c.length);
    } else {
      // After half a prefix the position in the stream is unknown, so the connection must not be
      // used again.
      EXPECT_FALSE(socket.IsConnected());
    }
  }
}

// The server side of the socket on a real port of this machine: bound,
// listening, accepting a client on the loopback and talking both ways; a
// second bind of the same port fails. Out-of-band data then makes Poll
// report the exceptional condition.
TEST_F(SocketTest, BindListenAcceptAndOutOfBandData) {
  CZELSocket listener;
  ASSERT_TRUE(listener.Create(AF_INET));
  // Port 0 lets the system choose a free port, which getsockname reads back below; no fixed number
  // can clash with another program.
  ASSERT_TRUE(listener.Bind(0));
  EXPECT_TRUE(listener.Bind(0));  // already bound: nothing more happens
  ASSERT_TRUE(listener.Listen(1));
  sockaddr_in address = {};
  int nSize = sizeof(address);
  ASSERT_EQ(getsockname(listener.m_hSocket, reinterpret_cast<sockaddr*>(&address), &nSize), 0);
  EXPECT_EQ(address.sin_addr.s_addr, htonl(INADDR_ANY));
  const unsigned short port = ntohs(address.sin_port);
  ASSERT_NE(port, 0);

  CZELSocket taken;
  ASSERT_TRUE(taken.Create(AF_INET));
  EXPECT_FALSE(taken.Bind(port));
  EXPECT_FALSE(taken.IsConnected());
  EXPECT_FALSE(taken.Listen(1));

  CZELSocket client;
  // The system completes this connection from the listen backlog, so one thread can connect first
  // and accept afterwards.
  ASSERT_TRUE(ConnectTo(client, port));
  CZELSocket accepted;
  ASSERT_TRUE(listener.Accept(accepted));
  EXPECT_TRUE(accepted.IsConnected());
  EXPECT_EQ(accepted.Send("ab", 2, 0), 2);
  char in[2] = {};
  EXPECT_EQ(client.Receive(in, 2, 0), 2);
  EXPECT_EQ(std::string(in, 2), "ab");
  EXPECT_EQ(client.Send("cd", 2, 0), 2);
  EXPECT_EQ(accepted.Receive(in, 2, 0), 2);
  EXPECT_EQ(std::string(in, 2), "cd");
  // With all data read both ways the client is merely writable, so a later EXCEPT can only come
  // from the urgent byte.
  EXPECT_EQ(client.Poll(), SOCKET_POLL_WRITE);

  ASSERT_EQ(send(accepted.m_hSocket, "!", 1, MSG_OOB), 1);
  int result = SOCKET_POLL_WRITE;
  const Stopwatch watch;
  // Poll keeps reporting WRITE until the urgent byte arrives. Any other result ends the loop, so a
  // byte taken for ordinary data would stop it with READ and fail the check.
  while (result == SOCKET_POLL_WRITE && watch.Ms() < 2000) {
    result = client.Poll();
    if (result == SOCKET_POLL_WRITE) ::Sleep(10);
  }
  EXPECT_EQ(result, SOCKET_POLL_EXCEPT);
  EXPECT_TRUE(client.IsConnected());
}
