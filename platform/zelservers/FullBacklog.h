// A listening socket on 127.0.0.1 that never accepts, with the smallest
// backlog, whose queue it fills itself: a connection attempt to it is then
// neither accepted nor refused, so the client's connect time-out is what
// ends it. The stand-in for a server that does not answer, on loopback.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <vector>

namespace zel::servers {

class FullBacklogListener {
 public:
  FullBacklogListener() = default;
  ~FullBacklogListener();
  FullBacklogListener(const FullBacklogListener&) = delete;
  FullBacklogListener& operator=(const FullBacklogListener&) = delete;

  // False when the queue was not full after 16 connections of its own (a
  // system that answers every attempt).
  bool Start();
  unsigned short Port() const { return m_port; }

 private:
  void Close();

  bool m_winsock = false;
  SOCKET m_listen = INVALID_SOCKET;
  unsigned short m_port = 0;
  std::vector<SOCKET> m_fillers;
};

}  // namespace zel::servers
