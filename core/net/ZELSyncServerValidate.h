// The check that a ZEL Sync Server answers at a host and port, shared by
// the synchronous automation objects. Each step is written to
// "<name>.log" in the current folder under the title "<name> Log\t1.0.0"
// (opened quietly: without a log the check works the same). The server is
// valid when it answers with a RESPONSE whose text is its identity, byte
// for byte, or without regard to case when bIgnoreCase is set. The caller
// is a Windows Sockets user.
#pragma once

#include <windows.h>

#include "core/net/ZELSocketMsg.h"

// The sync server's identity in any letter case (8-bit comparison of the
// whole text: a longer text with the identity in front is not it).
inline bool ZELIsSyncServerIdentityNoCase(const CStringA& strText) {
  return strText.GetLength() == static_cast<int>(sizeof(ZEL_SYNC_SERVER_IDENTITY) - 1) &&
         strText.CompareNoCase(ZEL_SYNC_SERVER_IDENTITY) == 0;
}

BOOL ZELValidateSyncServer(LPCWSTR lpszServer, UINT nPort, UINT nCodePage, LPCWSTR lpszName,
                           BOOL bIgnoreCase = FALSE);
