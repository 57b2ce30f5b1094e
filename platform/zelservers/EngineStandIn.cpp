/*
 * Answers engine messages by their kind: the matching branch fills a Reply and sends it back on
 * the connection the message came from. A kind goes out as four little-endian bytes made by
 * KindBytes. Scripted answers come first, and the echo is sent when no script line matched.
 */
#include "platform/zelservers/EngineStandIn.h"

namespace zel::servers {

namespace {

Bytes KindBytes(int kind) {
  Bytes bytes;
  AppendLittleEndian(bytes, static_cast<uint32_t>(kind), 4);
  return bytes;
}

}  // namespace

Bytes StandInEngineServer::ResponseKind() const { return KindBytes(kEngineResponse); }

void StandInEngineServer::OnMessage(Connection& from, const WireMessage& message) {
  Reply reply;
  reply.form = LengthForm::kString;
  switch (message.kind) {
    case kEngineValidate: {
      reply.kind = KindBytes(kEngineValidateResponse);
      const std::string identity = IdentityFor(from);
      reply.payload.assign(identity.begin(), identity.end());
      Send(from, reply);
      break;
    }
    case kEngineRequestWithResp: {
      // The tail carries the request number in two bytes. It is set once, because the loop below
      // reuses this reply and replaces only its kind and payload.
      AppendLittleEndian(reply.tail, message.id, 2);
      bool scripted = false;
      for (const ScriptLine& line : m_script) {
        if (line.request != message.text) continue;
        scripted = true;
        reply.kind = KindBytes(line.kind);
        reply.payload.assign(line.text.begin(), line.text.end());
        Send(from, reply);
      }
      if (!scripted) {
        const std::string echo = "echo:" + message.text;
        reply.kind = KindBytes(kEngineResponse);
        reply.payload.assign(echo.begin(), echo.end());
        Send(from, reply);
      }
      break;
    }
    case kEngineClose:
      if (from.fault.fault != Fault::kNeverClose) Drop(from);
      break;
    default:
      break;
  }
}

}  // namespace zel::servers
