// A connection to the ZEL Sync Server for one request: connected as it is
// made, closed with it. The caller is a Windows Sockets user for its life
// (CZELSocket::AddWinsockUser).
#pragma once

#include "core/net/ZELSocket.h"
#include "core/net/ZELSyncServerMsg.h"
#include "mfc/core/String.h"

class CZELSyncServerLine {
 public:
  // The host name goes to the resolver in the code page nCodePage.
  CZELSyncServerLine(LPCWSTR lpszServer, UINT nPort, UINT nCodePage) {
    const CStringA host = zel::mfc::ToCodePage(CString(lpszServer ? lpszServer : L""), nCodePage);
    m_bConnected = m_sock.Create(AF_INET) && m_sock.Connect(host, nPort);
  }
  ~CZELSyncServerLine() { m_sock.Close(); }
  CZELSyncServerLine(const CZELSyncServerLine&) = delete;
  CZELSyncServerLine& operator=(const CZELSyncServerLine&) = delete;

  // A message of one kind byte. A close message then waits, within the
  // close time-out, until the server drops the line.
  BOOL Send(int nType) {
    CZELSyncServerMsg msg;
    msg.m_nType = nType;
    return msg.Send(&m_sock);
  }

  CZELSocket m_sock;
  BOOL m_bConnected = FALSE;
};
