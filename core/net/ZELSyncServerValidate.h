// The check that a ZEL Sync Server answers at a host and port, shared by
// the synchronous automation objects. Each step is written to
// "<name>.log" in the current folder under the title "<name> Log\t1.0.0"
// (opened quietly: without a log the check works the same). The server is
// valid when it answers with a RESPONSE whose text is its identity, byte
// for byte. The caller is a Windows Sockets user.
#pragma once

#include <windows.h>

BOOL ZELValidateSyncServer(LPCWSTR lpszServer, UINT nPort, UINT nCodePage, LPCWSTR lpszName);
