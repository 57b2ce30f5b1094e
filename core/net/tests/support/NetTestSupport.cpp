#include "support/NetTestSupport.h"

#include <atomic>
#include <cstdint>

namespace {

std::atomic<int> g_watches{0};
std::atomic<size_t> g_largest{0};

void Note(size_t size) {
  if (g_watches.load(std::memory_order_relaxed) == 0) return;
  size_t seen = g_largest.load(std::memory_order_relaxed);
  while (size > seen && !g_largest.compare_exchange_weak(seen, size)) {
  }
}

}  // namespace

// The test programs are linked with malloc, realloc and calloc wrapped, so
// that the watch sees every request (operator new and the framework's
// strings come here too), also one that fails.
extern "C" {
void* __real_malloc(size_t size);
void* __real_realloc(void* p, size_t size);
void* __real_calloc(size_t count, size_t size);

void* __wrap_malloc(size_t size) {
  Note(size);
  return __real_malloc(size);
}
void* __wrap_realloc(void* p, size_t size) {
  Note(size);
  return __real_realloc(p, size);
}
void* __wrap_calloc(size_t count, size_t size) {
  Note(size && count > SIZE_MAX / size ? SIZE_MAX : count * size);
  return __real_calloc(count, size);
}
}

namespace zel::nettest {

bool ConnectTo(CZELSocket& socket, unsigned short port) {
  return socket.Create(AF_INET) && socket.Connect("127.0.0.1", port);
}

bool WaitReadable(CZELSocket& socket, DWORD boundMs) {
  const Stopwatch watch;
  while (watch.Ms() < boundMs) {
    const int result = socket.Poll();
    if (result == SOCKET_POLL_READ) return true;
    if (result == SOCKET_POLL_ERROR) return false;
    if (result != SOCKET_POLL_TIMEOUT) Sleep(5);
  }
  return false;
}

Bytes Hex(const std::string& text) {
  Bytes bytes;
  int high = -1;
  for (char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) continue;
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<BYTE>(high * 16 + digit));
      high = -1;
    }
  }
  return bytes;
}

std::string ToHex(const Bytes& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (BYTE b : bytes) {
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 15]);
  }
  return text;
}

AllocationWatch::AllocationWatch() {
  g_largest = 0;
  ++g_watches;
}

AllocationWatch::~AllocationWatch() { --g_watches; }

size_t AllocationWatch::Largest() const { return g_largest.load(); }

}  // namespace zel::nettest
