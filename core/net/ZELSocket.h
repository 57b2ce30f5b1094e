// CZELSocket: the blocking TCP socket under every connection to the ZEL Sync
// Server and the ZEL Engine Server, and the process-wide count of Windows
// Sockets users.
//
// Calling order: Create (AF_INET), Connect, any mix of Poll, Send and
// Receive, then Shutdown (optional) and Close; Create again to reuse the
// object. Every user calls AddWinsockUser before its first socket and
// ReleaseWinsockUser after its last.
//
// Waits are bounded by the time-outs of NetTimeouts.h: a connection attempt,
// one Send, and the rest of a message once its first byte is in (a plain
// Receive is a message of its own; CMessageRead makes one of several). A
// read or send that fails, comes short or runs out of time abandons the
// connection: it reads as not connected from then on, so that the peer's
// next bytes are never taken for the start of a message; the handle stays
// until Close.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include "core/net/NetTimeouts.h"

// Results of CZELSocket::Poll.
enum {
  SOCKET_POLL_ERROR = 0,    // not connected (no select made), or select failed
  SOCKET_POLL_READ = 1,     // writable and readable (data or a closed line waits)
  SOCKET_POLL_EXCEPT = 2,   // writable, not readable, an exceptional condition
  SOCKET_POLL_TIMEOUT = 3,  // nothing became ready within half a second
  SOCKET_POLL_NOWRITE = 4,  // something is ready but the socket is not writable
  SOCKET_POLL_WRITE = 5,    // only writable
};

// Test hook: the next nSends calls of CZELSocket::Send, on any socket of
// the process, fail as a send that runs out of time does (the connection
// is abandoned); 0 ends what is left. Not for the product's own code.
void ZELFailSendsForTesting(LONG nSends);

class CZELSocket {
 public:
  CZELSocket();
  // Closes the handle (also when it is 0).
  virtual ~CZELSocket();

  CZELSocket(const CZELSocket&) = delete;
  CZELSocket& operator=(const CZELSocket&) = delete;

  // A stream socket of the family into m_hSocket; FALSE (and no handle)
  // when the system gives none. An earlier handle is not closed.
  virtual BOOL Create(int nAddressFamily);
  // Resolves the host (gethostbyname, else a dotted address) and connects
  // within the connect time-out. TRUE at once when already connected; FALSE
  // without any traffic for a name that neither resolves nor reads as an
  // address, or for a port above 65535.
  virtual BOOL Connect(LPCSTR lpszHost, UINT nPort);
  // Only while not connected: binds to INADDR_ANY and the port; the result
  // becomes m_bConnected. Nothing of the system calls it.
  virtual BOOL Bind(UINT nPort);
  // FALSE unless bound; the client gets the accepted handle and counts as
  // connected.
  virtual BOOL Accept(CZELSocket& client);
  virtual BOOL Listen(int nBacklog);
  // All the bytes, within the send time-out: the length, 0 when not
  // connected (or for a length of 0), -1 when a send fails or times out.
  virtual int Send(const void* lpBuf, int nLength, int nFlags);
  // Reads until the length is in: the length; fewer when the peer closed
  // the line; 0 when not connected (or for a length of 0); -1 when a recv
  // fails or the rest of the message is not in within its time-out. Every
  // result but the length abandons the connection.
  virtual int Receive(void* lpBuf, int nLength, int nFlags);
  virtual BOOL Shutdown(int nHow);
  // Not connected, handle closed and 0; TRUE unless closesocket failed.
  virtual BOOL Close();
  virtual BOOL IsValid();
  virtual BOOL IsConnected();

  // One select of half a second: SOCKET_POLL_*.
  int Poll();

  // The 8-bit length prefix of a string (1, 3, 7 or 15 bytes), sent whole.
  BOOL WriteStringLength(UINT nLength);
  // A length prefix in the 8-bit or the UTF-16 form: the character size (1
  // or 2) and the length; a 64-bit length above 31 bits reads as
  // 0x7FFFFFFE. FALSE when a piece does not arrive whole.
  BOOL ReadStringLength(int& nCharSize, UINT& nLength);

  // The first user starts Windows Sockets 1.1, the last one ends it; a
  // release without a user changes nothing. Callable from any thread.
  static void AddWinsockUser();
  static void ReleaseWinsockUser();
  static UINT GetWinsockUsers();

  // A Windows Sockets user for the life of the object.
  class CWinsockUser {
   public:
    CWinsockUser() { AddWinsockUser(); }
    ~CWinsockUser() { ReleaseWinsockUser(); }
    CWinsockUser(const CWinsockUser&) = delete;
    CWinsockUser& operator=(const CWinsockUser&) = delete;
  };

  // The reads of one message, from its construction to its destruction:
  // the first byte may take up to dwFirstByteMs (INFINITE: as long as it
  // takes), everything after it the message time-out. Scopes nest; the
  // outermost one counts.
  class CMessageRead {
   public:
    explicit CMessageRead(CZELSocket* pSocket, DWORD dwFirstByteMs = INFINITE);
    ~CMessageRead();
    CMessageRead(const CMessageRead&) = delete;
    CMessageRead& operator=(const CMessageRead&) = delete;

   private:
    CZELSocket* m_pSocket;
  };

  // Ends the use of the connection after a failure: not connected from now
  // on, the line shut down both ways; Close frees the handle.
  void Abandon();

  BYTE m_bConnected;  // connected (client) or bound (server)
  SOCKET m_hSocket;   // 0: none

 private:
  // The socket's own settings once connected: no delay for the small
  // pieces of a message, and the send time-out.
  void Configure();
  BOOL ConnectWithin(const sockaddr_in& address, DWORD dwTimeoutMs);
  // Before a recv of the current message: FALSE when its time is up. The
  // first byte waits in the blocking recv itself (or in a select when its
  // wait is bounded); after it, a recv is made only once bytes are known to
  // wait, within the rest of the message's time.
  bool WaitForBytes();
  bool SelectReadable(DWORD dwTimeoutMs);
  bool ReadExact(void* p, int n) { return Receive(p, n, 0) == n; }

  DWORD m_dwRestMs = 5000;
  DWORD m_dwSendMs = 5000;
  // The message being read.
  int m_nReadDepth = 0;
  DWORD m_dwFirstByteMs = INFINITE;
  bool m_bFirstByteIn = false;
  ULONGLONG m_ullFirstByteTick = 0;
  // Bytes known to wait in the system's buffer (a recv of them cannot block).
  u_long m_ulKnownWaiting = 0;
};
