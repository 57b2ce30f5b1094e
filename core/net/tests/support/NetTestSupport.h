// What the tests of the server connections share: short time-outs, a
// Winsock user for the test's life, connecting to a stand-in on 127.0.0.1,
// bounded waits, and a watch on the largest allocation a step makes.
#pragma once

#include "core/net/ZELSocket.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zel::nettest {

using Bytes = std::vector<BYTE>;

// The time-outs the tests run with: short enough that a test that waits for
// one costs well under a second.
constexpr DWORD kConnectMs = 300;
constexpr DWORD kRestMs = 400;
constexpr DWORD kSendMs = 300;
constexpr DWORD kCloseReplyMs = 300;
// A failure must show within its time-out plus this.
constexpr DWORD kGraceMs = 1000;

class ScopedTimeouts {
 public:
  explicit ScopedTimeouts(ZELNetTimeouts timeouts = Short()) : m_before(ZELSetNetTimeoutsForTesting(timeouts)) {}
  ~ScopedTimeouts() { ZELSetNetTimeoutsForTesting(m_before); }
  static ZELNetTimeouts Short() {
    ZELNetTimeouts timeouts;
    timeouts.dwConnectMs = kConnectMs;
    timeouts.dwMessageRestMs = kRestMs;
    timeouts.dwSendMs = kSendMs;
    timeouts.dwCloseReplyMs = kCloseReplyMs;
    return timeouts;
  }

 private:
  ZELNetTimeouts m_before;
};

class WinsockUser {
 public:
  WinsockUser() { CZELSocket::AddWinsockUser(); }
  ~WinsockUser() { CZELSocket::ReleaseWinsockUser(); }
};

// Create and Connect to 127.0.0.1.
bool ConnectTo(CZELSocket& socket, unsigned short port);

class Stopwatch {
 public:
  Stopwatch() : m_start(GetTickCount64()) {}
  DWORD Ms() const { return static_cast<DWORD>(GetTickCount64() - m_start); }

 private:
  ULONGLONG m_start;
};

// Polls until data waits (TRUE) or the bound passes (FALSE).
bool WaitReadable(CZELSocket& socket, DWORD boundMs);

// Bytes from "0a ff 03" text (blanks ignored).
Bytes Hex(const std::string& text);
std::string ToHex(const Bytes& bytes);

// The largest single allocation request (malloc, realloc, calloc, and so
// operator new and the framework's strings) on any thread while a watch is
// alive.
class AllocationWatch {
 public:
  AllocationWatch();
  ~AllocationWatch();
  size_t Largest() const;
};

}  // namespace zel::nettest
