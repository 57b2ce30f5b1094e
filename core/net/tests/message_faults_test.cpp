// Every fault of the stand-ins against each reader (the sync message, the
// engine message and the string itself): a clear failure within its
// time-out plus a second, nothing half-read delivered, the connection
// abandoned, no allocation over a few megabytes; or, for the faults a
// reader must survive, the whole answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/net/ZELEngineServerMsg.h"
#include "core/net/ZELSyncServerMsg.h"
#include "platform/zelservers/EngineStandIn.h"
#include "platform/zelservers/SyncStandIn.h"
#include "support/NetTestSupport.h"

using namespace zel::nettest;
using zel::servers::Fault;
using zel::servers::StandInEngineServer;
using zel::servers::StandInOptions;
using zel::servers::StandInServer;
using zel::servers::StandInSyncServer;

namespace {

enum class Reader { kSync, kEngine, kString };

const char* Name(Reader reader) {
  switch (reader) {
    case Reader::kSync: return "sync";
    case Reader::kEngine: return "engine";
    default: return "string";
  }
}

struct Outcome {
  BOOL ok = FALSE;
  std::string text;  // what the reader delivered
  bool residue = false;  // a data block or number left behind
};

// Asks for the server's identity and reads the answer with the reader.
Outcome AskAndRead(Reader reader, CZELSocket& socket) {
  Outcome outcome;
  if (reader == Reader::kEngine) {
    CZELEngineServerMsg ask;
    ask.m_nType = ENGINE_MSG_VALIDATE;
    ask.Send(&socket);
    CZELEngineServerMsg answer;
    outcome.ok = answer.Receive(&socket);
    outcome.text = answer.GetText();
    outcome.residue = answer.m_nId != 0;
    return outcome;
  }
  CZELSyncServerMsg ask;
  ask.m_nType = SYNC_VALIDATE;
  ask.Send(&socket);
  if (reader == Reader::kSync) {
    CZELSyncServerMsg answer;
    outcome.ok = answer.Receive(&socket);
    outcome.text = answer.GetText();
    outcome.residue = answer.m_pData != nullptr || answer.m_nDataLength != 0;
    return outcome;
  }
  char kind = 0;
  if (socket.Receive(&kind, 1, 0) != 1) return outcome;
  CString text;
  outcome.ok = CZELSocketMsg::ReadString(&socket, text);
  outcome.text = CStringA(text);
  return outcome;
}

std::unique_ptr<StandInServer> ServerFor(Reader reader) {
  if (reader == Reader::kEngine) return std::make_unique<StandInEngineServer>();
  return std::make_unique<StandInSyncServer>();
}

class MessageFaultsTest : public ::testing::Test {
 protected:
  WinsockUser m_user;
  ScopedTimeouts m_timeouts;
};

enum class Timing { kAtOnce, kRestTimeout };

struct FailureCase {
  const char* name;
  Fault fault;
  unsigned n;
  // Injected before the fault acts: the engine and the sync form.
  const char* engineInject;
  const char* syncInject;
  Timing timing;
};

}  // namespace

TEST_F(MessageFaultsTest, FailuresAreClearAndPrompt) {
  const FailureCase cases[] = {
      {"accept-close", Fault::kAcceptClose, 0, "", "", Timing::kAtOnce},
      {"close-mid:1", Fault::kCloseMid, 1, "", "", Timing::kAtOnce},
      {"close-mid:2", Fault::kCloseMid, 2, "", "", Timing::kAtOnce},
      {"close-mid:5", Fault::kCloseMid, 5, "", "", Timing::kAtOnce},
      {"close-mid:8", Fault::kCloseMid, 8, "", "", Timing::kAtOnce},
      {"close-mid, last byte missing (sync)", Fault::kCloseMid, 16, "", "", Timing::kAtOnce},
      {"close-mid, last byte missing (engine)", Fault::kCloseMid, 21, "", "", Timing::kAtOnce},
      {"short-length", Fault::kShortLength, 0, "", "", Timing::kAtOnce},
      {"oversized", Fault::kOversized, 0, "", "", Timing::kAtOnce},
      // A 64-bit length whose high half is set, then silence.
      {"QWORD prefix", Fault::kStall, 0, "05 00 00 00 ff ff ff ff ff ff ff 00 00 00 00 01 00 00 00 61",
       "04 ff ff ff ff ff ff ff 00 00 00 00 01 00 00 00 61", Timing::kAtOnce},
      // One character past the limit, announced in UTF-16, then silence.
      {"over the limit", Fault::kStall, 0, "05 00 00 00 ff fe ff ff ff ff 01 00 00 01 61 00",
       "04 ff fe ff ff ff ff 01 00 00 01 61 00", Timing::kAtOnce},
      // The first bytes of an answer, then silence.
      {"stall mid-message", Fault::kStall, 0, "05 00 00 00 05 61 62", "04 05 61 62", Timing::kRestTimeout},
  };
  for (Reader reader : {Reader::kSync, Reader::kEngine, Reader::kString}) {
    for (const FailureCase& c : cases) {
      // The cuts are placed in the answer of each server.
      if (std::string(c.name).find("(sync)") != std::string::npos && reader == Reader::kEngine) continue;
      if (std::string(c.name).find("(engine)") != std::string::npos && reader != Reader::kEngine) continue;
      SCOPED_TRACE(std::string(Name(reader)) + ": " + c.name);
      auto server = ServerFor(reader);
      StandInOptions options;
      options.fault.fault = c.fault;
      options.fault.n = c.n;
      options.inject = Hex(reader == Reader::kEngine ? c.engineInject : c.syncInject);
      ASSERT_TRUE(server->Start(options));
      CZELSocket socket;
      ASSERT_TRUE(ConnectTo(socket, server->Port()));
      const AllocationWatch allocations;
      const Stopwatch watch;
      const Outcome outcome = AskAndRead(reader, socket);
      const DWORD ms = watch.Ms();
      EXPECT_FALSE(outcome.ok);
      EXPECT_EQ(outcome.text, "");
      EXPECT_FALSE(outcome.residue);
      EXPECT_FALSE(socket.IsConnected());
      EXPECT_LT(allocations.Largest(), 4u << 20);
      if (c.timing == Timing::kAtOnce) {
        EXPECT_LT(ms, kRestMs);
      } else {
        EXPECT_GE(ms, kRestMs * 3 / 4);
        EXPECT_LE(ms, kRestMs + kGraceMs);
      }
    }
  }
}

TEST_F(MessageFaultsTest, ReadersTakeWhatTheyMustSurvive) {
  struct Case {
    const char* name;
    Fault fault;
    const char* sync;
    const char* engine;
  } cases[] = {
      {"fragment", Fault::kFragment, "ZEL Sync Server", "ZEL Engine Server"},
      {"wrong-case", Fault::kWrongCase, "zel sync server", "zel engine server"},
      {"never-close", Fault::kNeverClose, "ZEL Sync Server", "ZEL Engine Server"},
  };
  // Bytes 10 ms apart on a busy machine: time enough for the answer.
  ZELNetTimeouts timeouts = ScopedTimeouts::Short();
  timeouts.dwMessageRestMs = 5000;
  ScopedTimeouts slow(timeouts);
  for (Reader reader : {Reader::kSync, Reader::kEngine, Reader::kString}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(Name(reader)) + ": " + c.name);
      auto server = ServerFor(reader);
      StandInOptions options;
      options.fault.fault = c.fault;
      ASSERT_TRUE(server->Start(options));
      CZELSocket socket;
      ASSERT_TRUE(ConnectTo(socket, server->Port()));
      const Outcome outcome = AskAndRead(reader, socket);
      EXPECT_TRUE(outcome.ok);
      EXPECT_EQ(outcome.text, reader == Reader::kEngine ? c.engine : c.sync);
      EXPECT_TRUE(socket.IsConnected());
    }
  }
}

TEST_F(MessageFaultsTest, SilentServerDeliversNothing) {
  // Readers wait for a first byte as long as their caller does; callers
  // poll first, and a stalled server never becomes readable.
  for (Reader reader : {Reader::kSync, Reader::kEngine}) {
    SCOPED_TRACE(Name(reader));
    auto server = ServerFor(reader);
    StandInOptions options;
    options.fault.fault = Fault::kStall;
    ASSERT_TRUE(server->Start(options));
    CZELSocket socket;
    ASSERT_TRUE(ConnectTo(socket, server->Port()));
    if (reader == Reader::kEngine) {
      CZELEngineServerMsg ask;
      ask.m_nType = ENGINE_MSG_VALIDATE;
      ASSERT_TRUE(ask.Send(&socket));
    } else {
      CZELSyncServerMsg ask;
      ask.m_nType = SYNC_VALIDATE;
      ASSERT_TRUE(ask.Send(&socket));
    }
    const Stopwatch watch;
    EXPECT_FALSE(WaitReadable(socket, kRestMs));
    EXPECT_LE(watch.Ms(), kRestMs + kGraceMs);
    EXPECT_TRUE(socket.IsConnected());
  }
}

TEST_F(MessageFaultsTest, SyncCloseToAServerThatKeepsTheLine) {
  for (Fault fault : {Fault::kNeverClose, Fault::kStall}) {
    SCOPED_TRACE(zel::servers::FaultName(fault));
    StandInSyncServer server;
    StandInOptions options;
    options.fault.fault = fault;
    ASSERT_TRUE(server.Start(options));
    CZELSocket socket;
    ASSERT_TRUE(ConnectTo(socket, server.Port()));
    CZELSyncServerMsg close;
    close.m_nType = SYNC_CLOSE;
    const Stopwatch watch;
    // No answer and no drop within the wait: the line is closed here.
    EXPECT_TRUE(close.Send(&socket));
    EXPECT_GE(watch.Ms(), kCloseReplyMs * 3 / 4);
    EXPECT_LE(watch.Ms(), kCloseReplyMs + kGraceMs);
    EXPECT_FALSE(socket.IsConnected());
    // The server sees the line go (a stalled one reads nothing, so only
    // the one that keeps reading is asked).
    if (fault == Fault::kNeverClose) {
      EXPECT_TRUE(server.WaitForOpenConnections(0, 2000));
    }
  }
}

TEST_F(MessageFaultsTest, RefusedConnectionFailsWithinItsTimeout) {
  for (Reader reader : {Reader::kSync, Reader::kEngine}) {
    SCOPED_TRACE(Name(reader));
    auto server = ServerFor(reader);
    StandInOptions options;
    options.fault.fault = Fault::kRefuse;
    ASSERT_TRUE(server->Start(options));
    CZELSocket socket;
    ASSERT_TRUE(socket.Create(AF_INET));
    const Stopwatch watch;
    EXPECT_FALSE(socket.Connect("127.0.0.1", server->Port()));
    EXPECT_LE(watch.Ms(), kConnectMs + kGraceMs);
    EXPECT_EQ(AskAndRead(reader, socket).ok, FALSE);
  }
}

TEST_F(MessageFaultsTest, LongStringsAreReadWithinTheirChunk) {
  // A UTF-16 text of 200000 characters: memory follows the bytes that
  // arrived, and the text is whole.
  auto server = std::make_unique<StandInSyncServer>();
  const size_t count = 200000;
  Bytes inject = Hex("04 ff fe ff ff ff ff 40 0d 03 00");
  for (size_t i = 0; i < count; ++i) {
    inject.push_back(static_cast<BYTE>('a' + i % 26));
    inject.push_back(0);
  }
  StandInOptions options;
  options.fault.fault = Fault::kStall;
  options.inject = inject;
  ASSERT_TRUE(server->Start(options));
  CZELSocket socket;
  ASSERT_TRUE(ConnectTo(socket, server->Port()));
  ASSERT_TRUE(WaitReadable(socket, 2000));
  CZELSyncServerMsg message;
  ASSERT_TRUE(message.Receive(&socket));
  ASSERT_EQ(message.m_strText.GetLength(), static_cast<int>(count));
  EXPECT_EQ(message.m_strText.Left(3), "abc");
  // Cut short: the chunks held never run ahead of the bytes by more than one.
  inject.resize(11 + 2 * 70000);
  server->Stop();
  options.fault.fault = Fault::kAcceptClose;
  options.inject = inject;
  ASSERT_TRUE(server->Start(options));
  CZELSocket cut;
  ASSERT_TRUE(ConnectTo(cut, server->Port()));
  const AllocationWatch allocations;
  CZELSyncServerMsg partial;
  EXPECT_FALSE(partial.Receive(&cut));
  EXPECT_EQ(partial.m_strText, "");
  EXPECT_LE(allocations.Largest(), 2u * 70000 + ZEL_WIRE_READ_CHUNK);
}
