// Committed memory below 2 GB, released with the object: where a host's
// 32-bit address numbers reach, for controls that take addresses as longs.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace zel::testing {

class LowBlock {
 public:
  explicit LowBlock(size_t n) : m_size(n) {
    for (uintptr_t at = 0x10000000; at < 0x7F000000 && m_p == nullptr; at += 0x01000000)
      m_p =
          ::VirtualAlloc(reinterpret_cast<void*>(at), n, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  }
  ~LowBlock() {
    if (m_p != nullptr) ::VirtualFree(m_p, 0, MEM_RELEASE);
  }
  LowBlock(const LowBlock&) = delete;
  LowBlock& operator=(const LowBlock&) = delete;
  template <class T>
  T* as() const {
    return static_cast<T*>(m_p);
  }
  long address(size_t offset = 0) const {
    return static_cast<long>(reinterpret_cast<uintptr_t>(m_p) + offset);
  }
  size_t size() const { return m_size; }

 private:
  void* m_p = nullptr;
  size_t m_size;
};

}  // namespace zel::testing
