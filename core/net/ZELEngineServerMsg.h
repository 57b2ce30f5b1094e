// CZELEngineServerMsg: a message to or from the ZEL Engine Server: a signed
// 32-bit kind, for kinds 4 to 9 a string (the body), for kinds 6 to 9 a
// 16-bit request number. A request (REQUEST_WITH_RESP) is answered with a
// response, an error or a status report carrying its number.
#pragma once

// The socket first: Winsock's header goes before the system's.
#include "core/net/ZELSocketMsg.h"
#include "core/helpers/ZELLog.h"

// Kinds, named as the trace lines spell them.
enum {
  ENGINE_MSG_ERROR = -1,
  ENGINE_MSG_VALIDATE = 0,
  ENGINE_MSG_KEEPALIVE = 1,
  ENGINE_MSG_CLOSE = 2,
  ENGINE_MSG_QUIT = 3,
  ENGINE_MSG_REQUEST = 4,
  ENGINE_MSG_VALIDATE_RESPONSE = 5,
  ENGINE_MSG_REQUEST_WITH_RESP = 6,
  ENGINE_MSG_ENGINE_RESPONSE = 7,
  ENGINE_MSG_ENGINE_ERROR = 8,
  ENGINE_MSG_ENGINE_STATUS = 9,
};

class CZELEngineServerMsg : public CZELSocketMsg {
  DECLARE_DYNAMIC(CZELEngineServerMsg)

 public:
  CZELEngineServerMsg();
  ~CZELEngineServerMsg() override;

  // The kind, for kinds 4 to 9 the body in the archive's 8-bit string form,
  // for kinds 6 to 9 the request number.
  void Serialize(CArchive& ar) override;
  // Kind, body and number as the kind has them, each piece in a send of its
  // own; FALSE at the first piece that does not go out whole.
  BOOL Send(CZELSocket* pSocket) override;
  // One message; with m_pLog set, the trace lines of each step. A kind
  // outside 4 to 9 carries nothing more. FALSE when a piece does not arrive
  // whole; the kind then stays as it was, and a body not read is empty.
  BOOL Receive(CZELSocket* pSocket) override;

  CStringA GetText() const { return m_strBody; }

  int m_nType;
  CStringA m_strBody;  // 8-bit, the thread's ANSI code page
  WORD m_nId;
  CZELLog* m_pLog;     // not owned; null: no trace
};
