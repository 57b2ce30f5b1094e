// The storage of markup objects. Markup builds a heap object for nearly
// every element, value and run, and releases them all together with the
// tree; blocks freed are kept by size and handed out again, so building
// and releasing trees costs the heap little. What is kept is bounded
// (kMaxKeptBytes for the thread that first allocates, as much again for
// all others) and given back to the heap when the library unloads.
#pragma once

#include <windows.h>

#include <cstddef>

class CXTPMarkupObjectPool {
 public:
  // Raises std::bad_alloc like operator new.
  static void* Allocate(size_t nSize);
  // nSize as given to Allocate.
  static void Free(void* p, size_t nSize);
  // TRUE on the thread that owns the first lists (the first to ask, as a
  // rule the one markup lives on): what only it changes needs no lock.
  static bool IsOwnedByCaller();

  // Blocks of up to this size are kept; larger ones go straight to the heap.
  static const size_t kMaxPooledSize = 256;
  static const size_t kMaxKeptBytes = 8 * 1024 * 1024;
};

// For the containers markup objects keep (the items of a collection): small
// buffers from the same pool.
template <class T>
class CXTPMarkupPoolAllocator {
 public:
  typedef T value_type;
  CXTPMarkupPoolAllocator() noexcept = default;
  template <class U>
  CXTPMarkupPoolAllocator(const CXTPMarkupPoolAllocator<U>&) noexcept {}
  T* allocate(size_t nCount) {
    return static_cast<T*>(CXTPMarkupObjectPool::Allocate(nCount * sizeof(T)));
  }
  void deallocate(T* p, size_t nCount) { CXTPMarkupObjectPool::Free(p, nCount * sizeof(T)); }
  template <class U>
  bool operator==(const CXTPMarkupPoolAllocator<U>&) const noexcept {
    return true;
  }
  template <class U>
  bool operator!=(const CXTPMarkupPoolAllocator<U>&) const noexcept {
    return false;
  }
};
