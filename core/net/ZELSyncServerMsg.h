// CZELSyncServerMsg: a message to or from the ZEL Sync Server: one kind
// byte, then for SYNC_DATA a 16-bit length and that many bytes (a
// DirectConnect record or a schedule record), for SYNC_RESPONSE a string.
#pragma once

#include "core/net/ZELSocketMsg.h"

enum {
  SYNC_VALIDATE = 0,   // asks for the server's identity (answered by SYNC_RESPONSE)
  SYNC_CLOSE = 1,      // the client leaves; the server closes the line
  SYNC_QUIT = 2,       // asks the server process to end
  SYNC_DATA = 3,       // a record, both ways
  SYNC_RESPONSE = 4,   // a text from the server
  SYNC_KEEPALIVE = 5,  // no answer
};

class CZELSyncServerMsg : public CZELSocketMsg {
  DECLARE_DYNAMIC(CZELSyncServerMsg)

 public:
  CZELSyncServerMsg();
  ~CZELSyncServerMsg() override;  // frees the block

  // The kind byte and what the kind carries, each piece in a send of its
  // own. SYNC_CLOSE then reads one message into this object and is TRUE
  // exactly when that read fails: the server dropped the line (or did not
  // answer within the close time-out, and the line was closed here).
  BOOL Send(CZELSocket* pSocket) override;
  // One message; the kind byte is sign-extended. FALSE when a piece does not
  // arrive whole: a data block that was not filled is freed.
  BOOL Receive(CZELSocket* pSocket) override;

  // Frees the block, makes this a SYNC_DATA message and copies the bytes
  // into a block of its own (none for null bytes or a length of 0).
  void SetData(const BYTE* pData, WORD nLength);
  void FreeData();
  CStringA GetText() const { return m_strText; }

  int m_nType;  // the low byte goes on the wire
  WORD m_nDataLength;
  BYTE* m_pData;        // owned
  CStringA m_strText;   // 8-bit, the thread's ANSI code page
};
