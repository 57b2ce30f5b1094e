/*
 * Turns each parsed sync message into queued replies, a marked connection or a request to end the
 * server, all on the base class's thread.
 */
#include "platform/zelservers/SyncStandIn.h"

namespace zel::servers {

void StandInSyncServer::OnMessage(Connection& from, const WireMessage& message) {
  switch (message.kind) {
    case kSyncValidate: {
      Reply reply;
      reply.kind = {kSyncResponse};
      reply.form = LengthForm::kString;
      const std::string identity = IdentityFor(from);
      reply.payload.assign(identity.begin(), identity.end());
      Send(from, reply);
      break;
    }
    case kSyncClose:
      if (from.fault.fault != Fault::kNeverClose) Drop(from);
      break;
    case kSyncQuit:
      Quit();
      break;
    case kSyncData: {
      Reply reply;
      reply.kind = {kSyncData};
      reply.form = LengthForm::kWord;
      reply.payload = message.data;
      for (auto& other : Connections())
        if (other.get() != &from || Options().echo) Send(*other, reply);
      break;
    }
    default:
      break;
  }
}

unsigned short ClosedPort() {
  StandInSyncServer server;
  // Under kRefuse the port is already closed when Start returns, and it is read before the server
  // is destroyed.
  return server.Start(FaultyOptions(Fault::kRefuse)) ? server.Port() : 1;
}

}  // namespace zel::servers
