// CZELDirectConnectMsg: the record a DirectConnect control exchanges with
// the others through the sync server, as the block of a SYNC_DATA message:
// a signed 32-bit kind, for DC_MESSAGE the text behind a UTF-16 length
// prefix (0xFF, 0xFFFE, then the count) as UTF-16. Kinds other than these
// two carry nothing and readers ignore them.
#pragma once

#include "core/net/ZELSyncServerMsg.h"
#include "mfc/core/Object.h"
#include "mfc/core/String.h"

enum {
  DC_DISCONNECT = 1,  // the server asks the control to drop its sync connection
  DC_MESSAGE = 3,     // a broadcast text
};

class CZELDirectConnectMsg : public CObject {
  DECLARE_DYNAMIC(CZELDirectConnectMsg)

 public:
  CZELDirectConnectMsg();
  ~CZELDirectConnectMsg() override;

  // The kind, then for DC_MESSAGE the text as the archive's Unicode string.
  void Serialize(CArchive& ar) override;
  // A DC_MESSAGE with the text (empty for null).
  void SetText(LPCWSTR lpszText);
  // The record as the message's data block. A record is at most 65535
  // bytes: a longer text is cut to what fits (never inside a surrogate
  // pair), and its prefix counts what was kept.
  void WriteTo(CZELSyncServerMsg* pMsg) const;
  // The record from the message's data block: FALSE, with kind 0 and no
  // text, for a block shorter than a kind. A text whose prefix announces
  // more than the block holds reads as empty.
  BOOL ReadFrom(const CZELSyncServerMsg* pMsg);

  int m_nType;
  CString m_strText;
};
