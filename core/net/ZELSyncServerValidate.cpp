#include "core/net/ZELSyncServerValidate.h"

#include "core/helpers/ZELLog.h"
#include "core/net/NetTimeouts.h"
#include "core/net/ZELSyncServerLine.h"
#include "core/net/ZELSyncServerMsg.h"

BOOL ZELValidateSyncServer(LPCWSTR lpszServer, UINT nPort, UINT nCodePage, LPCWSTR lpszName,
                           BOOL bIgnoreCase) {
  const CString strName(lpszName ? lpszName : L"");
  CZELLog log;
  log.OpenQuiet(strName + L".log");
  log.Write(L"%s Log\t1.0.0\n", strName.GetString());
  log.Write(L"<-- START -->");
  log.Write(L"Creating and Connecting to Server");
  BOOL bValid = FALSE;
  {
    CZELSyncServerLine line(lpszServer, nPort, nCodePage);
    if (!line.m_bConnected) {
      log.Write(L"Failed to connect to server");
    } else {
      log.Write(L"Connection Successful");
      log.Write(L"Sending Validate Message");
      line.Send(SYNC_VALIDATE);
      log.Write(L"Message Sent");
      log.Write(L"Checking for Server Response");
      CZELSyncServerMsg reply;
      BOOL bReceived = FALSE;
      {
        // The answer comes within the message time-out or not at all.
        CZELSocket::CMessageRead read(&line.m_sock, ZELGetNetTimeouts().dwMessageRestMs);
        bReceived = reply.Receive(&line.m_sock);
      }
      bValid = bReceived && reply.m_nType == SYNC_RESPONSE &&
               (bIgnoreCase ? ZELIsSyncServerIdentityNoCase(reply.GetText())
                            : reply.GetText() == ZEL_SYNC_SERVER_IDENTITY);
      log.Write(bValid ? L"Server Response: Valid" : L"Server Response: Invalid");
      log.Write(L"Sending Close Message");
      line.Send(SYNC_CLOSE);
      log.Write(L"Message Sent");
      log.Write(L"Shutting Down Connection");
      line.m_sock.Close();
    }
  }
  log.Write(L"<-- END -->");
  return bValid;
}
