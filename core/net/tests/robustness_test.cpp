// The readers of what a server sends, over mutated valid messages: each
// input is what a stand-in sends on a fresh loopback connection before it
// closes the line, and the reader reads messages until one fails. No crash,
// no read that does not end, nothing read larger than what was sent, and
// memory bounded by the input. The DirectConnect record reader also runs
// directly on a block that ends at a no-access page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/net/ZELDirectConnectMsg.h"
#include "core/net/ZELEngineServerMsg.h"
#include "core/net/ZELSyncServerMsg.h"
#include "platform/zelservers/SyncStandIn.h"
#include "support/NetTestSupport.h"
#include "zel/testing/Fuzz.h"

using namespace zel::nettest;
using zel::servers::Fault;
using zel::servers::StandInOptions;
using zel::servers::StandInSyncServer;
using zel::testing::FuzzBytes;
using zel::testing::FuzzOptions;
using zel::testing::GuardedBuffer;

namespace {

// One connection per input: a few hundred inputs per reader by default
// (ZEL_FUZZ_COUNT for longer runs).
constexpr size_t kInputsPerReader = 200;

// Reads one message; returns "" while it worked, "stop" when it failed as
// it may, or what went wrong.
using ReadStep = std::function<std::string(CZELSocket&, size_t inputSize)>;

class NetRobustnessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StandInOptions options;
    options.fault.fault = Fault::kAcceptClose;
    ASSERT_TRUE(m_server.Start(options));
  }

  void Run(const std::vector<Bytes>& samples, const ReadStep& step) {
    FuzzOptions options;
    options.count = kInputsPerReader;
    FuzzBytes(samples, [&](const Bytes& input) -> std::string {
      m_server.SetInject(input);
      CZELSocket socket;
      if (!ConnectTo(socket, m_server.Port())) return "no connection to the stand-in";
      const AllocationWatch allocations;
      // Every message takes at least one byte.
      for (size_t i = 0; i <= input.size(); ++i) {
        const std::string result = step(socket, input.size());
        if (result == "stop") {
          if (socket.IsConnected()) return "a failed read left the connection in use";
          break;
        }
        if (!result.empty()) return result;
        if (i == input.size()) return "more messages than bytes";
      }
      if (allocations.Largest() > 3 * input.size() + 2 * ZEL_WIRE_READ_CHUNK)
        return "allocated " + std::to_string(allocations.Largest()) + " bytes for " +
               std::to_string(input.size());
      return "";
    }, options);
  }

  WinsockUser m_user;
  ScopedTimeouts m_timeouts;
  StandInSyncServer m_server;
};

Bytes Join(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::string CheckSync(const CZELSyncServerMsg& message, size_t inputSize) {
  if (message.m_nDataLength > inputSize) return "a data block longer than the input";
  if ((message.m_pData != nullptr) != (message.m_nDataLength > 0)) return "block and length disagree";
  if (static_cast<size_t>(message.m_strText.GetLength()) > inputSize) return "a text longer than the input";
  return "";
}

}  // namespace

TEST_F(NetRobustnessTest, SyncReader) {
  Run({Hex("00"), Join(Hex("04 0f"), Text("ZEL Sync Server")),
       Hex("04 ff fe ff 02 41 00 42 00"), Hex("03 0e 00 03 00 00 00 ff fe ff 03 61 00 62 00 63 00"),
       Hex("03 00 00 05 04 02 6f 6b 03 02 00 01 02 01")},
      [](CZELSocket& socket, size_t size) -> std::string {
        CZELSyncServerMsg message;
        const BOOL ok = message.Receive(&socket);
        const std::string check = CheckSync(message, size);
        if (!check.empty()) return check;
        return ok ? "" : "stop";
      });
}

TEST_F(NetRobustnessTest, EngineReader) {
  Run({Hex("07 00 00 00 03 61 62 63 05 00"), Hex("05 00 00 00 02 6f 6b"),
       Hex("09 00 00 00 ff fe ff 02 68 00 69 00 34 12"),
       Join(Join(Hex("01 00 00 00 08 00 00 00 ff 2c 01"), Bytes(300, 'x')), Hex("02 00 ff ff ff ff"))},
      [](CZELSocket& socket, size_t size) -> std::string {
        CZELEngineServerMsg message;
        const BOOL ok = message.Receive(&socket);
        if (static_cast<size_t>(message.m_strBody.GetLength()) > size) return "a body longer than the input";
        return ok ? "" : "stop";
      });
}

TEST_F(NetRobustnessTest, DirectConnectReaderOverTheWire) {
  Run({Hex("03 0e 00 03 00 00 00 ff fe ff 03 61 00 62 00 63 00"), Hex("03 04 00 01 00 00 00"),
       Hex("03 07 00 03 00 00 00 02 68 69"), Hex("03 0a 00 03 00 00 00 ff fe ff ff 00 01")},
      [](CZELSocket& socket, size_t size) -> std::string {
        CZELSyncServerMsg message;
        const BOOL ok = message.Receive(&socket);
        const std::string check = CheckSync(message, size);
        if (!check.empty()) return check;
        if (!ok) return "stop";
        CZELDirectConnectMsg record;
        record.ReadFrom(&message);
        if (static_cast<size_t>(record.m_strText.GetLength()) > message.m_nDataLength)
          return "a text longer than its block";
        return "";
      });
}

TEST_F(NetRobustnessTest, StringLengthReader) {
  Run({Hex("03"), Hex("ff 2c 01"), Hex("ff fe ff 02"), Hex("ff ff ff fe ff 00 00"),
       Hex("ff ff ff ff ff ff ff 00 00 00 00 01 00 00 00"), Hex("ff fe ff ff ff ff 00 00 01 00 05")},
      [](CZELSocket& socket, size_t) -> std::string {
        int charSize = 0;
        UINT length = 0;
        if (!socket.ReadStringLength(charSize, length)) return "stop";
        if (charSize != 1 && charSize != 2) return "a character size of " + std::to_string(charSize);
        if (length == 0xFFFFFFFF) return "a length no prefix can give";
        return "";
      });
}

TEST(NetRobustness, DirectConnectReaderOnAGuardedBlock) {
  GuardedBuffer guarded;
  FuzzOptions options;
  options.count = 20000;
  FuzzBytes({Hex("03 00 00 00 ff fe ff 03 61 00 62 00 63 00"), Hex("01 00 00 00"), Hex("03 00 00 00 02 68 69"),
             Hex("03 00 00 00 ff fe ff ff ff ff 04 00 00 00 61 00 62 00")},
            [&](const Bytes& input) -> std::string {
              if (input.size() > 0xFFFF) return "";
              CZELSyncServerMsg message;
              message.m_nType = SYNC_DATA;
              message.m_pData = const_cast<BYTE*>(guarded.Place(input));
              message.m_nDataLength = static_cast<WORD>(input.size());
              CZELDirectConnectMsg record;
              const BOOL ok = record.ReadFrom(&message);
              // The block is the guard's, not the message's.
              message.m_pData = nullptr;
              message.m_nDataLength = 0;
              if (ok != (input.size() >= 4)) return "a kind read from a short block, or none from a long one";
              if (static_cast<size_t>(record.m_strText.GetLength()) > input.size()) return "a text longer than the block";
              return "";
            },
            options);
}
