// The stand-in ZEL Sync Server: VALIDATE is answered with RESPONSE and the
// identity text (8-bit string form, "ZEL Sync Server" unless the options
// name another); DATA is sent on to every other client (and back to its
// sender with the echo option); CLOSE drops the client's line; QUIT ends
// the server; KEEPALIVE and every other kind are taken without answer.
#pragma once

#include "platform/zelservers/StandInServer.h"

namespace zel::servers {

inline constexpr char kSyncIdentity[] = "ZEL Sync Server";

class StandInSyncServer : public StandInServer {
 public:
  StandInSyncServer() : StandInServer(kSyncIdentity) {}
  ~StandInSyncServer() override { Stop(); }

 protected:
  ParseStatus Parse(const BYTE* p, size_t n, WireMessage& message) const override {
    return ParseSyncMessage(p, n, message);
  }
  void OnMessage(Connection& from, const WireMessage& message) override;
  Bytes ResponseKind() const override { return {kSyncResponse}; }
};

// Two servers that keep a caller waiting until its own time-out: one
// accepts and never reads or answers, the other ignores CLOSE and keeps
// the line.
struct SilentSyncServers {
  StandInSyncServer stalled;
  StandInSyncServer keeping;
  bool Start() {
    return stalled.Start(FaultyOptions(Fault::kStall)) &&
           keeping.Start(FaultyOptions(Fault::kNeverClose));
  }
};

// A port where nothing listens: a stand-in's port after it stopped (1 when
// no stand-in could start).
unsigned short ClosedPort();

}  // namespace zel::servers
