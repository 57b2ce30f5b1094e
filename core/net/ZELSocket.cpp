/*
 * Runs a TCP connection on a blocking socket and puts a bound on each wait that could hang.
 * Connect and Accept take the time-outs in force at that moment and clear the count of waiting
 * bytes. Send then spends one time budget over its send calls, while Receive asks WaitForBytes
 * before each recv, against a clock that CMessageRead scopes share over one message. Failures in
 * either direction end in Abandon, which clears m_bConnected but keeps the handle for Close. The
 * Winsock user count and the send fault count are shared by the whole process.
 */
#include "core/net/ZELSocket.h"

#include <ws2tcpip.h>

#include <string.h>

namespace {

// While a send has used no more than this of its time, a further call runs
// on the socket's own send time-out, so that a fast send costs no extra
// call; later calls wait only for the time that is left. A send can so end
// at most this much after its time-out.
DWORD SlackMs(DWORD dwTimeoutMs) { return dwTimeoutMs / 4 < 250 ? dwTimeoutMs / 4 : 250; }

// Splits milliseconds for select: 2500 becomes 2 s and 500000 us.
timeval ToTimeval(DWORD ms) {
  timeval tv;
  tv.tv_sec = static_cast<long>(ms / 1000);
  tv.tv_usec = static_cast<long>(ms % 1000) * 1000;
  return tv;
}

// Held over both the count change and the startup or cleanup that goes with it; the count alone
// would let a second user go on before the first one's WSAStartup is done.
SRWLOCK g_winsockLock = SRWLOCK_INIT;
volatile LONG g_nWinsockUsers = 0;

}  // namespace

CZELSocket::CZELSocket() : m_bConnected(FALSE), m_hSocket(0) {}

CZELSocket::~CZELSocket() {
  closesocket(m_hSocket);
  m_hSocket = 0;
  m_bConnected = FALSE;
}

BOOL CZELSocket::Create(int nAddressFamily) {
  const SOCKET hSocket = socket(nAddressFamily, SOCK_STREAM, IPPROTO_TCP);
  // 0 is "no handle" here, so IsValid holds only for a real one.
  m_hSocket = hSocket == INVALID_SOCKET ? 0 : hSocket;
  return hSocket != INVALID_SOCKET;
}

BOOL CZELSocket::Connect(LPCSTR lpszHost, UINT nPort) {
  if (m_bConnected) return TRUE;
  // The port check comes before the cast to u_short below, which would turn 65536 into port 0.
  if (!lpszHost || nPort > 0xFFFF) return FALSE;
  sockaddr_in address;
  memset(&address, 0, sizeof(address));
  const hostent* pHost = gethostbyname(lpszHost);
  // Only a 4-byte address fits sin_addr, so any other result falls through to the dotted form.
  if (pHost && pHost->h_addr_list && pHost->h_addr_list[0] && pHost->h_length == 4) {
    address.sin_family = static_cast<short>(pHost->h_addrtype);
    memcpy(&address.sin_addr, pHost->h_addr_list[0], 4);
  } else {
    const ULONG ulAddress = inet_addr(lpszHost);
    if (ulAddress == INADDR_NONE) return FALSE;
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = ulAddress;
  }
  address.sin_port = htons(static_cast<u_short>(nPort));
  const ZELNetTimeouts timeouts = ZELGetNetTimeouts();
  // On failure the handle stays open and the object not connected; Close still has to free it.
  if (!ConnectWithin(address, timeouts.dwConnectMs)) return FALSE;
  m_dwRestMs = timeouts.dwMessageRestMs;
  m_dwSendMs = timeouts.dwSendMs;
  Configure();
  // A count left from an earlier connection would make WaitForBytes skip its wait, and the recv
  // could then block without a bound.
  m_ulKnownWaiting = 0;
  m_bConnected = TRUE;
  return TRUE;
}

BOOL CZELSocket::ConnectWithin(const sockaddr_in& address, DWORD dwTimeoutMs) {
  // Non-blocking for the attempt alone, so that it can be given up.
  u_long ulNonBlocking = 1;
  if (ioctlsocket(m_hSocket, FIONBIO, &ulNonBlocking) != 0) return FALSE;
  BOOL bConnected = connect(m_hSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  // WSAEWOULDBLOCK means the attempt is under way; any other error is final. The error is read
  // before another socket call can replace it.
  if (!bConnected && WSAGetLastError() == WSAEWOULDBLOCK) {
    fd_set writable;
    fd_set failed;
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    FD_SET(m_hSocket, &writable);
    FD_SET(m_hSocket, &failed);
    timeval timeout = ToTimeval(dwTimeoutMs);
    // Winsock reports a finished attempt as writable and a failed one in the exception set, so
    // both are watched. A select result of 0 means the time ran out.
    if (select(0, nullptr, &writable, &failed, &timeout) > 0 && FD_ISSET(m_hSocket, &writable) &&
        !FD_ISSET(m_hSocket, &failed)) {
      int nError = 0;
      int nSize = sizeof(nError);
      bConnected = getsockopt(m_hSocket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&nError), &nSize) == 0 &&
                   nError == 0;
    }
  }
  // Restored after success and failure alike: Send and Receive count on a blocking handle.
  ulNonBlocking = 0;
  if (ioctlsocket(m_hSocket, FIONBIO, &ulNonBlocking) != 0) return FALSE;
  return bConnected;
}

void CZELSocket::Configure() {
  // Each field of a message goes out in a send of its own: without this the
  // second one waits for the peer's delayed acknowledgement of the first.
  BOOL bNoDelay = TRUE;
  setsockopt(m_hSocket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&bNoDelay), sizeof(bNoDelay));
  // Windows takes this option as a DWORD of milliseconds, not as a timeval.
  const DWORD dwSend = m_dwSendMs;
  setsockopt(m_hSocket, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&dwSend), sizeof(dwSend));
}

BOOL CZELSocket::Bind(UINT nPort) {
  if (!m_bConnected) {
    sockaddr_in address;
    memset(&address, 0, sizeof(address));
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(static_cast<u_short>(nPort));
    // For a server socket the flag means bound: Listen and Accept test it, and a second Bind
    // returns TRUE without binding again.
    m_bConnected = bind(m_hSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  }
  return m_bConnected;
}

BOOL CZELSocket::Accept(CZELSocket& client) {
  if (!m_bConnected) return FALSE;
  sockaddr_in address;
  int nSize = sizeof(address);
  const SOCKET hClient = accept(m_hSocket, reinterpret_cast<sockaddr*>(&address), &nSize);
  if (hClient == INVALID_SOCKET) return FALSE;
  // Pass a client that holds no open handle: the old value is overwritten, not closed.
  client.m_hSocket = hClient;
  const ZELNetTimeouts timeouts = ZELGetNetTimeouts();
  client.m_dwRestMs = timeouts.dwMessageRestMs;
  client.m_dwSendMs = timeouts.dwSendMs;
  client.Configure();
  client.m_ulKnownWaiting = 0;
  client.m_bConnected = TRUE;
  return TRUE;
}

BOOL CZELSocket::Listen(int nBacklog) {
  if (!m_bConnected) return FALSE;
  return listen(m_hSocket, nBacklog) != SOCKET_ERROR;
}

namespace {

volatile LONG g_nFailSends = 0;

bool TakeSendFault() {
  LONG n = g_nFailSends;
  while (n > 0) {
    // Takes one fault only if the count is still n. With one fault left and two threads here, one
    // swaps 1 for 0; the other gets 0 back, leaves the loop and sends normally.
    const LONG nBefore = InterlockedCompareExchange(&g_nFailSends, n - 1, n);
    if (nBefore == n) return true;
    n = nBefore;
  }
  return false;
}

}  // namespace

void ZELFailSendsForTesting(LONG nSends) { InterlockedExchange(&g_nFailSends, nSends > 0 ? nSends : 0); }

int CZELSocket::Send(const void* lpBuf, int nLength, int nFlags) {
  // Returns before the fault check, so a call with nothing to send uses up no test fault and
  // leaves the connection as it is.
  if (!m_bConnected || nLength <= 0 || !lpBuf) return 0;
  if (TakeSendFault()) {
    Abandon();
    return -1;
  }
  const char* p = static_cast<const char*>(lpBuf);
  const ULONGLONG ullStart = GetTickCount64();
  bool bShortened = false;
  int nSent = 0;
  while (nSent < nLength) {
    if (nSent > 0) {
      // A further call: only within what is left of the time.
      const ULONGLONG ullElapsed = GetTickCount64() - ullStart;
      // Also keeps dwLeft below at 1 or more; a time-out of 0 would mean no limit to Winsock.
      if (ullElapsed >= m_dwSendMs) break;
      if (ullElapsed > SlackMs(m_dwSendMs)) {
        // With 5000 ms in all the slack is 250: after 200 ms the option stays as it is, after 1200
        // ms the next call gets 3800.
        const DWORD dwLeft = m_dwSendMs - static_cast<DWORD>(ullElapsed);
        setsockopt(m_hSocket, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&dwLeft), sizeof(dwLeft));
        bShortened = true;
      }
    }
    const int nDone = send(m_hSocket, p + nSent, nLength - nSent, nFlags);
    if (nDone <= 0) break;
    nSent += nDone;
  }
  if (nSent < nLength) {
    // Part of the data may already be out, and the peer could not tell a retry from the rest of
    // it, so the connection is given up.
    Abandon();
    return -1;
  }
  // The shortened time-out would otherwise stay on the socket and cut the next Send short. The
  // failure path needs no reset, as its connection is finished.
  if (bShortened) {
    const DWORD dwSend = m_dwSendMs;
    setsockopt(m_hSocket, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&dwSend), sizeof(dwSend));
  }
  return nSent;
}

int CZELSocket::Receive(void* lpBuf, int nLength, int nFlags) {
  if (!m_bConnected || nLength <= 0 || !lpBuf) return 0;
  // Inside a caller's scope this only nests, and the message clock runs on; otherwise it starts a
  // message for this call alone.
  CMessageRead message(this);
  char* p = static_cast<char*>(lpBuf);
  int nReceived = 0;
  while (nReceived < nLength) {
    if (!WaitForBytes()) {
      Abandon();
      return -1;
    }
    const int nDone = recv(m_hSocket, p + nReceived, nLength - nReceived, nFlags);
    if (nDone == 0) break;  // the peer closed the line
    if (nDone < 0) {
      Abandon();
      return -1;
    }
    if (!m_bFirstByteIn) {
      m_bFirstByteIn = true;
      m_ullFirstByteTick = GetTickCount64();
    }
    // A recv can take more than was known, so the count stops at 0 instead of wrapping. If 100
    // bytes were known and 30 are taken, 70 remain that need no further wait.
    m_ulKnownWaiting = m_ulKnownWaiting > static_cast<u_long>(nDone) ? m_ulKnownWaiting - nDone : 0;
    nReceived += nDone;
  }
  if (nReceived < nLength) Abandon();
  return nReceived;
}

bool CZELSocket::WaitForBytes() {
  if (!m_bFirstByteIn) {
    // The first byte may take as long as the caller lets it: without a
    // bound the blocking recv itself waits.
    return m_dwFirstByteMs == INFINITE || SelectReadable(m_dwFirstByteMs);
  }
  // Bytes known to be waiting: the recv returns at once.
  if (m_ulKnownWaiting > 0) return true;
  const ULONGLONG ullElapsed = GetTickCount64() - m_ullFirstByteTick;
  // The limit runs from the first byte, not from the last one, so a peer that trickles bytes
  // cannot extend it. With 5000 ms allowed and 1200 gone, the select below gets 3800.
  if (ullElapsed >= m_dwRestMs) return false;
  // Asking what waits is far cheaper than a select, and once a message has
  // begun the rest is usually there.
  u_long ulWaiting = 0;
  if (ioctlsocket(m_hSocket, FIONREAD, &ulWaiting) == 0 && ulWaiting > 0) {
    m_ulKnownWaiting = ulWaiting;
    return true;
  }
  // A line closed by the peer also counts as readable: the recv then returns 0 and Receive ends
  // short.
  return SelectReadable(m_dwRestMs - static_cast<DWORD>(ullElapsed));
}

bool CZELSocket::SelectReadable(DWORD dwTimeoutMs) {
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(m_hSocket, &readable);
  timeval timeout = ToTimeval(dwTimeoutMs);
  return select(0, &readable, nullptr, nullptr, dwTimeoutMs == INFINITE ? nullptr : &timeout) > 0;
}

// Leaves m_bConnected set, unlike Abandon.
BOOL CZELSocket::Shutdown(int nHow) { return shutdown(m_hSocket, nHow) == 0; }

BOOL CZELSocket::Close() {
  m_bConnected = FALSE;
  const int nResult = closesocket(m_hSocket);
  m_hSocket = 0;
  return nResult == 0;
}

BOOL CZELSocket::IsValid() { return m_hSocket != 0; }

BOOL CZELSocket::IsConnected() { return m_bConnected; }

void CZELSocket::Abandon() {
  // Does nothing on a repeated call. The handle is not closed here, so its number cannot pass to a
  // new socket while another thread still uses it.
  if (!m_bConnected) return;
  m_bConnected = FALSE;
  shutdown(m_hSocket, SD_BOTH);
}

int CZELSocket::Poll() {
  if (!m_bConnected) return SOCKET_POLL_ERROR;
  fd_set readable;
  fd_set writable;
  fd_set failed;
  FD_ZERO(&readable);
  FD_ZERO(&writable);
  FD_ZERO(&failed);
  FD_SET(m_hSocket, &readable);
  FD_SET(m_hSocket, &writable);
  FD_SET(m_hSocket, &failed);
  timeval timeout = ToTimeval(500);
  // An idle line with room to send is writable, so this returns at once with SOCKET_POLL_WRITE;
  // the half second passes only when nothing is ready.
  const int nReady = select(0, &readable, &writable, &failed, &timeout);
  if (nReady == 0) return SOCKET_POLL_TIMEOUT;
  if (nReady < 0) return SOCKET_POLL_ERROR;
  // Tested first, so data waiting on a line that cannot take more output gives
  // SOCKET_POLL_NOWRITE, not SOCKET_POLL_READ.
  if (!FD_ISSET(m_hSocket, &writable)) return SOCKET_POLL_NOWRITE;
  if (FD_ISSET(m_hSocket, &readable)) return SOCKET_POLL_READ;
  if (FD_ISSET(m_hSocket, &failed)) return SOCKET_POLL_EXCEPT;
  return SOCKET_POLL_WRITE;
}

BOOL CZELSocket::WriteStringLength(UINT nLength) {
  BYTE prefix[15];
  int nSize = 0;
  auto put = [&](ULONGLONG value, int nBytes) {
    // Lowest byte first, whatever the size.
    for (int i = 0; i < nBytes; ++i) prefix[nSize++] = static_cast<BYTE>(value >> (8 * i));
  };
  // Each size keeps its top value as the sign that a longer form follows. So 300 goes out as FF 2C
  // 01. 0xFFFE is left out of the 2-byte form because the reader takes that word for the UTF-16
  // mark; 65534 goes out as FF FF FF FE FF 00 00.
  if (nLength < 0xFF) {
    put(nLength, 1);
  } else if (nLength < 0xFFFE) {
    put(0xFF, 1);
    put(nLength, 2);
  } else if (nLength < 0xFFFFFFFF) {
    put(0xFF, 1);
    put(0xFFFF, 2);
    put(nLength, 4);
  } else {
    put(0xFF, 1);
    put(0xFFFF, 2);
    put(0xFFFFFFFF, 4);
    put(nLength, 8);
  }
  // One send for the whole prefix: the same bytes, one call.
  return Send(prefix, nSize, 0) == nSize;
}

BOOL CZELSocket::ReadStringLength(int& nCharSize, UINT& nLength) {
  // Puts all pieces of the prefix under one clock, or under the caller's if it has a scope open.
  CMessageRead message(this);
  nCharSize = 1;
  nLength = 0;
  BYTE b = 0;
  if (!ReadExact(&b, 1)) return FALSE;
  if (b < 0xFF) {
    nLength = b;
    return TRUE;
  }
  WORD w = 0;
  if (!ReadExact(&w, 2)) return FALSE;
  // The mark for UTF-16 text; the length starts afresh after it. FF FE FF 05 means 5 characters of
  // 2 bytes.
  if (w == 0xFFFE) {
    nCharSize = 2;
    if (!ReadExact(&b, 1)) return FALSE;
    if (b < 0xFF) {
      nLength = b;
      return TRUE;
    }
    if (!ReadExact(&w, 2)) return FALSE;
  }
  if (w < 0xFFFF) {
    nLength = w;
    return TRUE;
  }
  DWORD dw = 0;
  if (!ReadExact(&dw, 4)) return FALSE;
  if (dw < 0xFFFFFFFF) {
    nLength = dw;
    return TRUE;
  }
  ULONGLONG qw = 0;
  if (!ReadExact(&qw, 8)) return FALSE;
  // Cutting to 32 bits would read 0x100000005 as 5. The cap is above ZEL_MAX_WIRE_STRING instead,
  // so ReadString refuses the string.
  nLength = (qw >> 32) != 0 || (qw & 0xFFFFFFFF) > 0x7FFFFFFF ? 0x7FFFFFFEu : static_cast<UINT>(qw);
  return TRUE;
}

void CZELSocket::AddWinsockUser() {
  AcquireSRWLockExclusive(&g_winsockLock);
  if (InterlockedIncrement(&g_nWinsockUsers) == 1) {
    WSADATA data;
    WSAStartup(MAKEWORD(1, 1), &data);
  }
  ReleaseSRWLockExclusive(&g_winsockLock);
}

void CZELSocket::ReleaseWinsockUser() {
  AcquireSRWLockExclusive(&g_winsockLock);
  // The test for more than 0 keeps a surplus release from taking the count below zero, where the
  // next first user would not reach 1 and start Winsock.
  if (g_nWinsockUsers > 0 && InterlockedDecrement(&g_nWinsockUsers) == 0) WSACleanup();
  ReleaseSRWLockExclusive(&g_winsockLock);
}

UINT CZELSocket::GetWinsockUsers() {
  // Exchanging 0 for 0 changes nothing; it is an atomic read that needs no lock.
  return static_cast<UINT>(InterlockedCompareExchange(&g_nWinsockUsers, 0, 0));
}

CZELSocket::CMessageRead::CMessageRead(CZELSocket* pSocket, DWORD dwFirstByteMs) : m_pSocket(pSocket) {
  // Only the outermost scope resets the clock. ReadString opens one and ReadStringLength nests in
  // it, so prefix and text share one limit, and a nested dwFirstByteMs is ignored. The known
  // waiting bytes are kept, since they may belong to this message. The depth has no lock: one
  // thread reads at a time.
  if (m_pSocket && m_pSocket->m_nReadDepth++ == 0) {
    m_pSocket->m_bFirstByteIn = false;
    m_pSocket->m_dwFirstByteMs = dwFirstByteMs;
  }
}

CZELSocket::CMessageRead::~CMessageRead() {
  if (m_pSocket) --m_pSocket->m_nReadDepth;
}
