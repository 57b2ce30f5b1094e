/*
 * Opens a loopback listener and connects to it repeatedly until one attempt stays pending, which
 * shows that its queue is full. The connecting sockets are kept in m_fillers, since closing them
 * could free places in the queue. Close releases them with the listener and also undoes a failed
 * or repeated Start.
 */
#include "platform/zelservers/FullBacklog.h"

namespace zel::servers {

namespace {

// How long one of the listener's own connections may take before the queue
// counts as full.
constexpr long kPendingUs = 200000;

}  // namespace

FullBacklogListener::~FullBacklogListener() { Close(); }

bool FullBacklogListener::Start() {
  Close();
  WSADATA data;
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return false;
  m_winsock = true;
  m_listen = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int length = sizeof(address);
  if (m_listen == INVALID_SOCKET || bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      listen(m_listen, 0) != 0 || getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    Close();
    return false;
  }
  // The bind left the port at 0, so the system chose one; getsockname has put it into address,
  // which the fillers then connect to.
  m_port = ntohs(address.sin_port);
  for (int i = 0; i < 16; ++i) {
    const SOCKET filler = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (filler == INVALID_SOCKET) break;
    m_fillers.push_back(filler);
    u_long nonBlocking = 1;
    // Non-blocking, so that connect returns at once and select limits the wait to 0.2 seconds.
    ioctlsocket(filler, FIONBIO, &nonBlocking);
    connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    fd_set writable;
    fd_set failed;
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    FD_SET(filler, &writable);
    // Winsock reports a failed connect in this set, so a refused attempt is not mistaken for a
    // pending one.
    FD_SET(filler, &failed);
    timeval timeout = {0, kPendingUs};
    // Still pending: the queue is full, and this attempt holds its place.
    if (select(0, nullptr, &writable, &failed, &timeout) == 0) return true;
  }
  Close();
  return false;
}

void FullBacklogListener::Close() {
  for (SOCKET filler : m_fillers) closesocket(filler);
  m_fillers.clear();
  if (m_listen != INVALID_SOCKET) closesocket(m_listen);
  m_listen = INVALID_SOCKET;
  // Runs after the sockets are closed, once for each successful WSAStartup.
  if (m_winsock) WSACleanup();
  m_winsock = false;
}

}  // namespace zel::servers
