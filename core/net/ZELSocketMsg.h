// CZELSocketMsg: the base of the messages exchanged with the ZEL Sync Server
// and the ZEL Engine Server, and the string both protocols share: a length
// prefix in the framework archive's form, then the characters (8-bit text in
// the thread's ANSI code page as written; 8-bit or UTF-16 text as read).
//
// A peer's length is outside input: a reader takes no string over
// ZEL_MAX_WIRE_STRING characters, and holds no more memory than what has
// arrived plus ZEL_WIRE_READ_CHUNK bytes. A message whose read fails was not
// received: its reader returns FALSE and the connection is abandoned (see
// CZELSocket), never read on from the middle of a message.
#pragma once

#include "core/net/ZELSocket.h"
#include "mfc/core/Object.h"
#include "mfc/core/String.h"

// The servers' ports unless the host names others.
constexpr UINT ZEL_SYNC_SERVER_PORT = 25000;
constexpr UINT ZEL_ENGINE_SERVER_PORT = 7777;

// The longest string a reader takes, in characters.
constexpr UINT ZEL_MAX_WIRE_STRING = 16777216;
// How far a reader's memory may run ahead of the bytes that have arrived.
constexpr UINT ZEL_WIRE_READ_CHUNK = 65536;

class CZELSocketMsg : public CObject {
  DECLARE_DYNAMIC(CZELSocketMsg)

 public:
  ~CZELSocketMsg() override = default;

  virtual BOOL Send(CZELSocket* pSocket) = 0;
  virtual BOOL Receive(CZELSocket* pSocket) = 0;

  // The prefix and the characters; FALSE for a null socket or text, a
  // failed prefix, or text not sent whole.
  static BOOL WriteString(CZELSocket* pSocket, LPCSTR lpszText);
  // A string as a wide text (8-bit text through the thread's ANSI code
  // page). FALSE, with an empty text, when it does not arrive whole or is
  // longer than ZEL_MAX_WIRE_STRING.
  static BOOL ReadString(CZELSocket* pSocket, CString& strText);
  // ReadString into 8-bit text (the thread's ANSI code page), with memory
  // running out taken for a failed read: no exception leaves a reader.
  static BOOL ReadString(CZELSocket* pSocket, CStringA& strText);

 protected:
  CZELSocketMsg() = default;
};
