// The server messages byte for byte over a real loopback connection: what
// the classes write is what the stand-ins record, and what the stand-ins
// send (their answers, or bytes injected into the connection) is what the
// classes read back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The sockets' headers first: Winsock's header goes before the system's.
#include "core/net/ZELDirectConnectMsg.h"
#include "core/net/ZELEngineServerMsg.h"
#include "core/net/ZELSyncServerMsg.h"
#include "core/helpers/ZELLog.h"
#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "platform/zelservers/EngineStandIn.h"
#include "platform/zelservers/SyncStandIn.h"
#include "support/NetTestSupport.h"

using namespace zel::nettest;
using zel::servers::Fault;
using zel::servers::RecordLine;
using zel::servers::StandInEngineServer;
using zel::servers::StandInOptions;
using zel::servers::StandInServer;
using zel::servers::StandInSyncServer;

namespace {

class MessageBytesTest : public ::testing::Test {
 protected:
  // The record line of the one message `send` puts on a fresh connection.
  std::string RecordOf(StandInServer& server, const std::function<BOOL(CZELSocket*)>& send) {
    const size_t before = server.Records().size();
    CZELSocket socket;
    if (!ConnectTo(socket, server.Port())) return "(no connection)";
    if (!send(&socket)) return "(send failed)";
    if (!server.WaitForRecords(before + 1, 2000)) return "(nothing recorded)";
    return RecordLine(server.Records()[before]);
  }

  WinsockUser m_user;
  ScopedTimeouts m_timeouts;
};

void Fill(CZELEngineServerMsg& message, int type, const CStringA& body = "", WORD id = 0) {
  message.m_nType = type;
  message.m_strBody = body;
  message.m_nId = id;
}

std::string HexOf(const std::string& text) {
  return ToHex(Bytes(text.begin(), text.end()));
}

}  // namespace

TEST_F(MessageBytesTest, EngineMessagesAsWritten) {
  StandInEngineServer server;
  ASSERT_TRUE(server.Start({}));
  const std::string text300(300, 'x');
  const std::string text255(255, 'y');
  struct Case {
    const char* name;
    int type;
    std::string body;
    WORD id;
    std::string record;
  } cases[] = {
      {"request abc 5", ENGINE_MSG_REQUEST_WITH_RESP, "abc", 5, "6 036162630500"},
      {"300 characters", ENGINE_MSG_REQUEST_WITH_RESP, text300, 1, "6 ff2c01" + HexOf(text300) + "0100"},
      {"255 characters", ENGINE_MSG_REQUEST_WITH_RESP, text255, 2, "6 ffff00" + HexOf(text255) + "0200"},
      {"validate", ENGINE_MSG_VALIDATE, "ignored", 7, "0 "},
      {"keep-alive", ENGINE_MSG_KEEPALIVE, "", 0, "1 "},
      {"request without number", ENGINE_MSG_REQUEST, "q", 9, "4 0171"},
      {"empty body", ENGINE_MSG_ENGINE_STATUS, "", 0xFFFF, "9 00ffff"},
      {"close", ENGINE_MSG_CLOSE, "", 0, "2 "},
  };
  unsigned connection = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++connection;
    CZELEngineServerMsg message;
    Fill(message, c.type, c.body.c_str(), c.id);
    EXPECT_EQ(RecordOf(server, [&](CZELSocket* s) { return message.Send(s); }),
              std::to_string(connection) + " " + c.record);
  }
}

TEST_F(MessageBytesTest, SyncMessagesAsWritten) {
  StandInSyncServer server;
  ASSERT_TRUE(server.Start({}));
  CZELDirectConnectMsg record;
  record.SetText(L"abc");
  struct Case {
    const char* name;
    std::function<void(CZELSyncServerMsg&)> build;
    std::string record;
  } cases[] = {
      {"validate", [](CZELSyncServerMsg& m) { m.m_nType = SYNC_VALIDATE; }, "0 "},
      {"keep-alive", [](CZELSyncServerMsg& m) { m.m_nType = SYNC_KEEPALIVE; }, "5 "},
      {"DirectConnect abc", [&](CZELSyncServerMsg& m) { record.WriteTo(&m); },
       "3 0e0003000000fffeff03610062006300"},
      {"empty data", [](CZELSyncServerMsg& m) { m.SetData(nullptr, 0); }, "3 0000"},
      {"response", [](CZELSyncServerMsg& m) { m.m_nType = SYNC_RESPONSE; m.m_strText = "abc"; }, "4 03616263"},
      {"unknown kind 200", [](CZELSyncServerMsg& m) { m.m_nType = 200; }, "-56 "},
      {"close", [](CZELSyncServerMsg& m) { m.m_nType = SYNC_CLOSE; }, "1 "},
  };
  unsigned connection = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++connection;
    CZELSyncServerMsg message;
    c.build(message);
    EXPECT_EQ(RecordOf(server, [&](CZELSocket* s) { return message.Send(s); }),
              std::to_string(connection) + " " + c.record);
  }
}

TEST_F(MessageBytesTest, SyncCloseWaitsForTheServerToDropTheLine) {
  StandInSyncServer server;
  ASSERT_TRUE(server.Start({}));
  CZELSocket socket;
  ASSERT_TRUE(ConnectTo(socket, server.Port()));
  CZELSyncServerMsg close;
  close.m_nType = SYNC_CLOSE;
  const Stopwatch watch;
  EXPECT_TRUE(close.Send(&socket));
  EXPECT_LT(watch.Ms(), kCloseReplyMs);
  EXPECT_FALSE(socket.IsConnected());
  EXPECT_TRUE(server.WaitForOpenConnections(0, 2000));
}

TEST_F(MessageBytesTest, SyncCloseAnsweredInsteadReportsFailure) {
  // A reply where the server should have dropped the line.
  StandInOptions options;
  options.fault.fault = Fault::kNeverClose;
  options.inject = Hex("04 02 6f 6b");
  StandInSyncServer server;
  ASSERT_TRUE(server.Start(options));
  CZELSocket socket;
  ASSERT_TRUE(ConnectTo(socket, server.Port()));
  ASSERT_TRUE(WaitReadable(socket, 2000));
  CZELSyncServerMsg close;
  close.m_nType = SYNC_CLOSE;
  EXPECT_FALSE(close.Send(&socket));
  // The answer took the message's place.
  EXPECT_EQ(close.m_nType, SYNC_RESPONSE);
  EXPECT_EQ(close.GetText(), "ok");
  EXPECT_TRUE(socket.IsConnected());
}

TEST_F(MessageBytesTest, SyncMessagesAsRead) {
  struct Case {
    const char* name;
    const char* bytes;
    int type;
    std::string text;
    std::string data;  // hex
  } cases[] = {
      {"response", "04 03 5a 45 4c", 4, "ZEL", ""},
      {"UTF-16 response", "04 ff fe ff 02 41 00 42 00", 4, "AB", ""},
      {"empty response", "04 00", 4, "", ""},
      {"data", "03 03 00 01 02 03", 3, "", "010203"},
      {"empty data", "03 00 00", 3, "", ""},
      {"validate", "00", 0, "", ""},
      {"kind 0x80", "80", -128, "", ""},
      {"kind 0xff", "ff", -1, "", ""},
  };
  StandInOptions options;
  options.fault.fault = Fault::kAcceptClose;
  StandInSyncServer server;
  ASSERT_TRUE(server.Start(options));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.SetInject(Hex(c.bytes));
    CZELSocket socket;
    ASSERT_TRUE(ConnectTo(socket, server.Port()));
    CZELSyncServerMsg message;
    ASSERT_TRUE(message.Receive(&socket));
    EXPECT_EQ(message.m_nType, c.type);
    EXPECT_EQ(std::string(message.GetText()), c.text);
    EXPECT_EQ(ToHex(Bytes(message.m_pData, message.m_pData + message.m_nDataLength)), c.data);
    if (c.data.empty()) {
      EXPECT_EQ(message.m_pData, nullptr);
      EXPECT_EQ(message.m_nDataLength, 0);
    }
  }
}

TEST_F(MessageBytesTest, ACutDataBlockIsNotKept) {
  StandInOptions options;
  options.fault.fault = Fault::kAcceptClose;
  options.inject = Hex("03 05 00 01 02");
  StandInSyncServer server;
  ASSERT_TRUE(server.Start(options));
  CZELSocket socket;
  ASSERT_TRUE(ConnectTo(socket, server.Port()));
  CZELSyncServerMsg message;
  message.SetData(reinterpret_cast<const BYTE*>("old"), 3);
  EXPECT_FALSE(message.Receive(&socket));
  // Two bytes of five are no record.
  EXPECT_EQ(message.m_pData, nullptr);
  EXPECT_EQ(message.m_nDataLength, 0);
  EXPECT_FALSE(socket.IsConnected());
}

TEST_F(MessageBytesTest, EngineMessagesAsRead) {
  struct Case {
    const char* name;
    const char* bytes;
    BOOL ok;
    int type;
    std::string body;
    WORD id;
  } cases[] = {
      {"response abc 5", "07 00 00 00 03 61 62 63 05 00", TRUE, 7, "abc", 5},
      {"UTF-16 status", "09 00 00 00 ff fe ff 02 68 00 69 00 34 12", TRUE, 9, "hi", 0x1234},
      {"validate response", "05 00 00 00 02 6f 6b", TRUE, 5, "ok", 0},
      {"error kind -1", "ff ff ff ff", TRUE, -1, "", 0},
      {"kind 12", "0c 00 00 00", TRUE, 12, "", 0},
      {"kind alone 3 bytes", "06 00 00", FALSE, 0, "", 0},
      {"body cut", "07 00 00 00 05 61 62", FALSE, 7, "", 0},
      {"number cut", "07 00 00 00 01 61 05", FALSE, 7, "a", 0},
  };
  StandInOptions options;
  options.fault.fault = Fault::kAcceptClose;
  StandInEngineServer server;
  ASSERT_TRUE(server.Start(options));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.SetInject(Hex(c.bytes));
    CZELSocket socket;
    ASSERT_TRUE(ConnectTo(socket, server.Port()));
    CZELEngineServerMsg message;
    EXPECT_EQ(message.Receive(&socket), c.ok);
    EXPECT_EQ(message.m_nType, c.type);
    EXPECT_EQ(std::string(message.GetText()), c.body);
    EXPECT_EQ(message.m_nId, c.id);
  }
}

TEST_F(MessageBytesTest, StandInsAnswerTheClasses) {
  StandInSyncServer sync;
  StandInEngineServer engine;
  ASSERT_TRUE(sync.Start({}));
  ASSERT_TRUE(engine.Start({}));

  CZELSocket syncSocket;
  ASSERT_TRUE(ConnectTo(syncSocket, sync.Port()));
  CZELSyncServerMsg validate;
  validate.m_nType = SYNC_VALIDATE;
  ASSERT_TRUE(validate.Send(&syncSocket));
  CZELSyncServerMsg answer;
  ASSERT_TRUE(answer.Receive(&syncSocket));
  EXPECT_EQ(answer.m_nType, SYNC_RESPONSE);
  EXPECT_EQ(answer.GetText(), "ZEL Sync Server");

  CZELSocket engineSocket;
  ASSERT_TRUE(ConnectTo(engineSocket, engine.Port()));
  CZELEngineServerMsg request;
  Fill(request, ENGINE_MSG_VALIDATE);
  ASSERT_TRUE(request.Send(&engineSocket));
  CZELEngineServerMsg reply;
  ASSERT_TRUE(reply.Receive(&engineSocket));
  EXPECT_EQ(reply.m_nType, ENGINE_MSG_VALIDATE_RESPONSE);
  EXPECT_EQ(reply.GetText(), "ZEL Engine Server");
  for (WORD id : {WORD(1), WORD(0xBEEF)}) {
    CZELEngineServerMsg ask;
    Fill(ask, ENGINE_MSG_REQUEST_WITH_RESP, "RUN X", id);
    ASSERT_TRUE(ask.Send(&engineSocket));
    ASSERT_TRUE(reply.Receive(&engineSocket));
    EXPECT_EQ(reply.m_nType, ENGINE_MSG_ENGINE_RESPONSE);
    EXPECT_EQ(reply.GetText(), "echo:RUN X");
    EXPECT_EQ(reply.m_nId, id);
  }
}

TEST_F(MessageBytesTest, DirectConnectRecordsReadBack) {
  struct Case {
    const char* name;
    const char* block;
    BOOL ok;
    int type;
    const wchar_t* text;
  } cases[] = {
      {"message abc", "03000000 fffeff03 610062006300", TRUE, DC_MESSAGE, L"abc"},
      {"8-bit text", "03000000 03 616263", TRUE, DC_MESSAGE, L"abc"},
      {"disconnect", "01000000", TRUE, DC_DISCONNECT, L""},
      {"disconnect with bytes", "01000000 fffeff03", TRUE, DC_DISCONNECT, L""},
      {"other kind", "07000000 03 616263", TRUE, 7, L""},
      {"text longer than the block", "03000000 fffeff05 61006200", TRUE, DC_MESSAGE, L""},
      {"short block", "030000", FALSE, 0, L""},
  };
  StandInOptions options;
  options.fault.fault = Fault::kAcceptClose;
  StandInSyncServer server;
  ASSERT_TRUE(server.Start(options));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record as a data message over the wire.
    const Bytes block = Hex(c.block);
    Bytes bytes = {3, static_cast<BYTE>(block.size()), 0};
    bytes.insert(bytes.end(), block.begin(), block.end());
    server.SetInject(bytes);
    CZELSocket socket;
    ASSERT_TRUE(ConnectTo(socket, server.Port()));
    CZELSyncServerMsg message;
    ASSERT_TRUE(message.Receive(&socket));
    CZELDirectConnectMsg record;
    record.m_nType = 99;
    record.m_strText = L"stale";
    EXPECT_EQ(record.ReadFrom(&message), c.ok);
    EXPECT_EQ(record.m_nType, c.type);
    EXPECT_STREQ(record.m_strText.GetString(), c.text);
  }
}

TEST_F(MessageBytesTest, DirectConnectRecordStaysWithinADataBlock) {
  struct Case {
    const char* name;
    int length;
    bool surrogateAtCut;
    int kept;
  } cases[] = {
      {"fits", 32762, false, 32762},
      {"one too many", 32763, false, 32762},
      {"far too long", 40000, false, 32762},
      {"pair across the cut", 40000, true, 32761},
  };
  StandInSyncServer server;
  StandInOptions options;
  options.echo = true;
  ASSERT_TRUE(server.Start(options));
  CZELSocket socket;
  ASSERT_TRUE(ConnectTo(socket, server.Port()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CString text;
    for (int i = 0; i < c.length; ++i) text += static_cast<wchar_t>(L'a' + i % 26);
    if (c.surrogateAtCut) {
      text.SetAt(32761, 0xD83D);
      text.SetAt(32762, 0xDE00);
    }
    CZELDirectConnectMsg record;
    record.SetText(text);
    CZELSyncServerMsg message;
    record.WriteTo(&message);
    EXPECT_LE(message.m_nDataLength, 65535);
    // Sent and echoed by the stand-in, then read back.
    ASSERT_TRUE(message.Send(&socket));
    CZELSyncServerMsg echoed;
    ASSERT_TRUE(echoed.Receive(&socket));
    CZELDirectConnectMsg back;
    ASSERT_TRUE(back.ReadFrom(&echoed));
    EXPECT_EQ(back.m_nType, DC_MESSAGE);
    EXPECT_EQ(back.m_strText.GetLength(), c.kept);
    EXPECT_TRUE(back.m_strText == text.Left(c.kept));
  }
}

TEST_F(MessageBytesTest, EngineReceiveWritesItsTraceLines) {
  StandInOptions options;
  options.fault.fault = Fault::kAcceptClose;
  options.inject = Hex("07 00 00 00 03 61 62 63 05 00");
  StandInEngineServer server;
  ASSERT_TRUE(server.Start(options));
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  const CString path = CString(folder) + L"zel_engine_trace.log";
  {
    CZELLog log;
    log.Open(path);
    CZELSocket socket;
    ASSERT_TRUE(ConnectTo(socket, server.Port()));
    CZELEngineServerMsg message;
    message.m_pLog = &log;
    ASSERT_TRUE(message.Receive(&socket));
  }
  FILE* file = _wfopen(path, L"rt");
  ASSERT_NE(file, nullptr);
  std::vector<std::string> lines;
  char line[512];
  while (fgets(line, sizeof(line), file)) {
    std::string text = line;
    // "%08u: " stamps each line.
    lines.push_back(text.size() > 10 ? text.substr(10, text.find('\n') - 10) : text);
  }
  fclose(file);
  DeleteFileW(path);
  const std::vector<std::string> expected = {
      " - Receiving message type",       " - Received 4 bytes", " - Message Type = ENGINE_RESPONSE",
      " - Receiving message body",       " - Message body received: abc",
      " - Receiving response",           " - Received 2 bytes",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(MessageBytesTest, SerializeRoundTrips) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    CZELEngineServerMsg engine;
    Fill(engine, ENGINE_MSG_ENGINE_ERROR, "bad", 42);
    engine.Serialize(ar);
    CZELEngineServerMsg bare;
    Fill(bare, ENGINE_MSG_KEEPALIVE, "dropped", 9);
    bare.Serialize(ar);
    CZELDirectConnectMsg record;
    record.SetText(L"h\u00e9llo");
    record.Serialize(ar);
  }
  const UINT size = static_cast<UINT>(file.GetLength());
  // Kind, 8-bit string, number; kind alone; kind, Unicode string.
  EXPECT_EQ(size, (4u + 1 + 3 + 2) + 4u + (4u + 4 + 10));
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  CZELEngineServerMsg engine;
  engine.Serialize(ar);
  EXPECT_EQ(engine.m_nType, ENGINE_MSG_ENGINE_ERROR);
  EXPECT_EQ(engine.GetText(), "bad");
  EXPECT_EQ(engine.m_nId, 42);
  CZELEngineServerMsg bare;
  bare.Serialize(ar);
  EXPECT_EQ(bare.m_nType, ENGINE_MSG_KEEPALIVE);
  EXPECT_EQ(bare.GetText(), "");
  CZELDirectConnectMsg record;
  record.Serialize(ar);
  EXPECT_EQ(record.m_nType, DC_MESSAGE);
  EXPECT_STREQ(record.m_strText.GetString(), L"h\u00e9llo");
}
