// Messages per second through the message classes against an echo stand-in
// on 127.0.0.1, each beside bare Winsock calls in the same run that send and
// receive the same bytes with the same calls: one send per piece as the
// classes send them (kind, length, block; kind, body prefix, body, number)
// and one recv loop per piece, to the same peer. Under Wine every socket
// call is a server round trip, so the ratios show what the classes add.
//
// Bounds: at least 0.8 of the bare rate for 16-byte data and for engine
// round trips, 0.9 for 60 KB data; the growth of time per message from 16 B
// to 60 KB at most 1.2 times the bare calls' growth.
#include <winsock2.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/net/ZELEngineServerMsg.h"
#include "core/net/ZELSyncServerMsg.h"
#include "platform/zelservers/EngineStandIn.h"
#include "platform/zelservers/SyncStandIn.h"
#include "zel/testing/Bench.h"

using zel::testing::BestOpsPerSecond;
using zel::testing::g_sink;

namespace {

SOCKET BareConnect(unsigned short port) {
  const SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) return INVALID_SOCKET;
  // The same socket settings as the class: no delay for small pieces.
  BOOL noDelay = TRUE;
  setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof(noDelay));
  return s;
}

bool BareSend(SOCKET s, const void* p, int n) {
  int done = 0;
  while (done < n) {
    const int sent = send(s, static_cast<const char*>(p) + done, n - done, 0);
    if (sent <= 0) return false;
    done += sent;
  }
  return true;
}

bool BareReceive(SOCKET s, void* p, int n) {
  int done = 0;
  while (done < n) {
    const int got = recv(s, static_cast<char*>(p) + done, n - done, 0);
    if (got <= 0) return false;
    done += got;
  }
  return true;
}

// The machine is shared: the two sides run in short batches side by side,
// each pair in turn starting with the other side, and the figures are
// medians over the pairs, so that a burst of load elsewhere moves both.
constexpr int kPairs = 61;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Pair {
  double classRate;  // messages per second, median batch
  double bareRate;
  double ratio;      // median of the pairs' class / bare rates
  double Ratio() const { return ratio; }
};

// `classBatch` and `bareBatch` each do `count` messages.
template <class ClassBatch, class BareBatch>
Pair Measure(int count, ClassBatch&& classBatch, BareBatch&& bareBatch) {
  std::vector<double> classRates;
  std::vector<double> bareRates;
  std::vector<double> ratios;
  for (int pair = 0; pair < kPairs; ++pair) {
    double classRate = 0;
    double bareRate = 0;
    auto runClass = [&] { classRate = BestOpsPerSecond(1, count, classBatch); };
    auto runBare = [&] { bareRate = BestOpsPerSecond(1, count, bareBatch); };
    if (pair % 2) {
      runBare();
      runClass();
    } else {
      runClass();
      runBare();
    }
    classRates.push_back(classRate);
    bareRates.push_back(bareRate);
    ratios.push_back(classRate / bareRate);
  }
  return {Median(classRates), Median(bareRates), Median(ratios)};
}

// Sync data of `size` bytes sent and echoed, `count` per batch.
Pair SyncData(CZELSocket& socket, SOCKET bare, int size, int count) {
  std::vector<BYTE> payload(static_cast<size_t>(size));
  for (int i = 0; i < size; ++i) payload[static_cast<size_t>(i)] = static_cast<BYTE>(i * 7);
  CZELSyncServerMsg message;
  message.SetData(payload.data(), static_cast<WORD>(size));
  std::vector<BYTE> block(static_cast<size_t>(size));
  bool ok = true;
  const Pair pair = Measure(
      count,
      [&] {
        for (int i = 0; i < count; ++i) {
          CZELSyncServerMsg reply;
          ok = ok && message.Send(&socket) && reply.Receive(&socket) && reply.m_nDataLength == size;
          g_sink = reply.m_nDataLength;
        }
      },
      [&] {
        for (int i = 0; i < count; ++i) {
          const BYTE kind = SYNC_DATA;
          const WORD length = static_cast<WORD>(size);
          ok = ok && BareSend(bare, &kind, 1) && BareSend(bare, &length, 2) && BareSend(bare, payload.data(), size);
          BYTE gotKind = 0;
          WORD gotLength = 0;
          ok = ok && BareReceive(bare, &gotKind, 1) && BareReceive(bare, &gotLength, 2) &&
               BareReceive(bare, block.data(), gotLength);
          g_sink = gotLength;
        }
      });
  if (!ok) std::printf("  (a message failed)\n");
  return pair;
}

// Engine requests answered with "echo:" and the text, `count` per batch.
Pair EngineRoundTrips(CZELSocket& socket, SOCKET bare, int count) {
  const char body[] = "RUN BENCH_REQUEST";
  const int bodyLength = static_cast<int>(std::strlen(body));
  bool ok = true;
  const Pair pair = Measure(
      count,
      [&] {
        for (int i = 0; i < count; ++i) {
          CZELEngineServerMsg request;
          request.m_nType = ENGINE_MSG_REQUEST_WITH_RESP;
          request.m_strBody = body;
          request.m_nId = static_cast<WORD>(i);
          CZELEngineServerMsg reply;
          ok = ok && request.Send(&socket) && reply.Receive(&socket) && reply.m_nId == static_cast<WORD>(i);
          g_sink = static_cast<size_t>(reply.m_strBody.GetLength());
        }
      },
      [&] {
        for (int i = 0; i < count; ++i) {
          const int kind = ENGINE_MSG_REQUEST_WITH_RESP;
          const BYTE prefix = static_cast<BYTE>(bodyLength);
          const WORD id = static_cast<WORD>(i);
          ok = ok && BareSend(bare, &kind, 4) && BareSend(bare, &prefix, 1) && BareSend(bare, body, bodyLength) &&
               BareSend(bare, &id, 2);
          int gotKind = 0;
          BYTE gotPrefix = 0;
          char text[256];
          WORD gotId = 0;
          ok = ok && BareReceive(bare, &gotKind, 4) && BareReceive(bare, &gotPrefix, 1) &&
               BareReceive(bare, text, gotPrefix) && BareReceive(bare, &gotId, 2) && gotId == id;
          g_sink = gotPrefix;
        }
      });
  if (!ok) std::printf("  (a round trip failed)\n");
  return pair;
}

const char* Verdict(bool held) { return held ? "ok" : "BELOW BOUND"; }

}  // namespace

int main() {
  CZELSocket::AddWinsockUser();
  zel::servers::StandInOptions echo;
  echo.echo = true;
  // A sync server sends data on to every other client as well: the classes
  // and the bare calls each get a server of their own, alike.
  zel::servers::StandInSyncServer sync;
  zel::servers::StandInSyncServer bareSyncServer;
  zel::servers::StandInEngineServer engine;
  if (!sync.Start(echo) || !bareSyncServer.Start(echo) || !engine.Start({})) {
    std::printf("the stand-ins did not start\n");
    return 1;
  }
  CZELSocket syncSocket;
  CZELSocket engineSocket;
  const SOCKET bareSync = BareConnect(bareSyncServer.Port());
  const SOCKET bareEngine = BareConnect(engine.Port());
  if (!syncSocket.Create(AF_INET) || !syncSocket.Connect("127.0.0.1", sync.Port()) ||
      !engineSocket.Create(AF_INET) || !engineSocket.Connect("127.0.0.1", engine.Port()) ||
      bareSync == INVALID_SOCKET || bareEngine == INVALID_SOCKET) {
    std::printf("no connection to the stand-ins\n");
    return 1;
  }

  std::printf("socket_bench: messages per second, medians of %d paired batches, echo stand-ins on 127.0.0.1\n",
              kPairs);
  const Pair small = SyncData(syncSocket, bareSync, 16, 25);
  const Pair medium = SyncData(syncSocket, bareSync, 1024, 25);
  const Pair large = SyncData(syncSocket, bareSync, 61440, 10);
  const Pair trips = EngineRoundTrips(engineSocket, bareEngine, 25);
  auto line = [](const char* name, const Pair& pair) {
    std::printf("  %-24s classes %8.0f/s  bare %8.0f/s  ratio %.3f\n", name, pair.classRate, pair.bareRate,
                pair.Ratio());
  };
  line("sync data 16 B", small);
  line("sync data 1 KB", medium);
  line("sync data 60 KB", large);
  line("engine round trip", trips);
  // Time per message grows from 16 B to 60 KB by the rate's fall.
  const double classGrowth = small.classRate / large.classRate;
  const double bareGrowth = small.bareRate / large.bareRate;
  const double growth = classGrowth / bareGrowth;
  std::printf("  growth 16 B -> 60 KB: classes %.2fx, bare %.2fx, ratio %.3f\n", classGrowth, bareGrowth, growth);
  std::printf("bounds: 16 B %.3f >= 0.8 %s; round trip %.3f >= 0.8 %s; 60 KB %.3f >= 0.9 %s; growth %.3f <= 1.2 %s\n",
              small.Ratio(), Verdict(small.Ratio() >= 0.8), trips.Ratio(), Verdict(trips.Ratio() >= 0.8),
              large.Ratio(), Verdict(large.Ratio() >= 0.9), growth, Verdict(growth <= 1.2));

  closesocket(bareSync);
  closesocket(bareEngine);
  syncSocket.Close();
  engineSocket.Close();
  sync.Stop();
  bareSyncServer.Stop();
  engine.Stop();
  CZELSocket::ReleaseWinsockUser();
  return 0;
}
