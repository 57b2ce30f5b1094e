// CZELSketchFixedAlloc: memory for many small objects of one size, taken
// from the heap in blocks. A drawing holds thousands of points, and a
// loaded drawing makes all of them at once; one heap block each is what
// loading a drawing spent most of its time on. Controls on several
// threads of one process share it, so it takes a lock (uncontended, far
// cheaper than the heap).
#pragma once

#include <windows.h>

#include <cstddef>
#include <new>

class CZELSketchFixedAlloc {
 public:
  // nSize: the bytes of one object; nPerBlock: objects per heap block.
  // Constant-initialised and trivially destroyed, so that an object freed
  // while statics are torn down still finds its allocator.
  constexpr CZELSketchFixedAlloc(size_t nSize, size_t nPerBlock)
      : m_nObject(nSize),
        m_nSize(RoundUp(nSize < sizeof(Node) ? sizeof(Node) : nSize)),
        m_nPerBlock(nPerBlock < 1 ? 1 : nPerBlock) {}
  CZELSketchFixedAlloc(const CZELSketchFixedAlloc&) = delete;
  CZELSketchFixedAlloc& operator=(const CZELSketchFixedAlloc&) = delete;

  // Room for one object; raises the framework's memory exception.
  void* Alloc();
  // Takes back what Alloc gave. The blocks go back to the heap once every
  // object is freed, so a closed drawing keeps no memory.
  void Free(void* p) noexcept;

  // A class's operator new and delete: objects of the size this serves
  // come from the blocks, any other size (a derived class) from the heap.
  // Built for the heap checks (ZEL_NO_BLOCK_REUSE), every object is a
  // heap block of its own.
  void* New(size_t nSize) { return nSize == m_nObject && kReuse ? Alloc() : ::operator new(nSize); }
  void Delete(void* p, size_t nSize) noexcept {
    if (nSize == m_nObject && kReuse)
      Free(p);
    else
      ::operator delete(p);
  }

 private:
#ifdef ZEL_NO_BLOCK_REUSE
  static constexpr bool kReuse = false;
#else
  static constexpr bool kReuse = true;
#endif
  struct Node {
    Node* pNext;
  };
  static constexpr size_t RoundUp(size_t n) {
    return (n + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
           alignof(std::max_align_t);
  }
  size_t m_nObject;  // as asked, before rounding
  size_t m_nSize;
  size_t m_nPerBlock;
  Node* m_pFree = nullptr;
  // Each block starts with the link to the one made before it.
  Node* m_pBlocks = nullptr;
  size_t m_nLive = 0;
  SRWLOCK m_lock = SRWLOCK_INIT;
};
