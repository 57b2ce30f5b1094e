// The stand-in ZEL Engine Server: VALIDATE is answered with
// VALIDATE_RESPONSE and the identity text ("ZEL Engine Server" unless the
// options name another); REQUEST_WITH_RESP with number n and text s gets
// ENGINE_RESPONSE n "echo:" + s, unless the script names s (EngineScript.h);
// CLOSE drops the line; every other kind is taken without answer.
#pragma once

#include <vector>

#include "platform/zelservers/EngineScript.h"
#include "platform/zelservers/StandInServer.h"

namespace zel::servers {

inline constexpr char kEngineIdentity[] = "ZEL Engine Server";

class StandInEngineServer : public StandInServer {
 public:
  StandInEngineServer() : StandInServer(kEngineIdentity) {}
  ~StandInEngineServer() override { Stop(); }

  // Before Start.
  void SetScript(std::vector<ScriptLine> lines) { m_script = std::move(lines); }

 protected:
  ParseStatus Parse(const BYTE* p, size_t n, WireMessage& message) const override {
    return ParseEngineMessage(p, n, message);
  }
  void OnMessage(Connection& from, const WireMessage& message) override;
  Bytes ResponseKind() const override;

 private:
  std::vector<ScriptLine> m_script;
};

}  // namespace zel::servers
