// CArray, and the element helpers that every collection template shares
// (List.h and Map.h include this header for them).
//
// Errors: a bad index or count raises CInvalidArgException*, allocation
// failure CMemoryException*; in both cases before the array has changed.
#pragma once

#include <windows.h>

#include <string.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"
#include "mfc/core/Object.h"
#include "mfc/core/String.h"

#ifndef ZEL_MFC_POSITION_DEFINED
#define ZEL_MFC_POSITION_DEFINED
// An opaque place in a list or map.
struct __POSITION {};
typedef __POSITION* POSITION;
#endif

// GetStartPosition's answer before the first GetNextAssoc.
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(-1))

// Equality used by maps and by CList::Find. Specialise it for key types whose
// operator== does not mean "same key".
template <class TYPE, class ARG_TYPE>
inline BOOL CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2) {
  return *pElement1 == *pElement2;
}

// Stores or loads nCount elements. The default handles trivially copyable
// types by their bytes; CString and CStringA are archive strings. Any other
// type needs a specialisation: without one the archive raises
// CNotSupportedException* rather than copying bytes over live objects.
template <class TYPE>
void SerializeElements(CArchive& ar, TYPE* pElements, INT_PTR nCount);

template <>
void SerializeElements<CString>(CArchive& ar, CString* pElements, INT_PTR nCount);
template <>
void SerializeElements<CStringA>(CArchive& ar, CStringA* pElements, INT_PTR nCount);

namespace zel::mfc::detail {

// Raw bytes of elements, in chunks that fit CArchive's UINT sizes; reading
// fewer than asked raises the archive's end-of-file exception.
void WriteElementBytes(CArchive& ar, const void* pData, size_t nBytes);
void ReadElementBytes(CArchive& ar, void* pData, size_t nBytes);

// Memory for nCount elements of nSize bytes (CMemoryException* on overflow).
// Element storage comes from the C heap (the framework's operator new is
// malloc), so that trivially copyable elements can grow in place.
void* AllocElements(size_t nCount, size_t nSize);
// p (which may be null) resized to nCount elements, moved by the heap when
// it cannot grow in place; on failure p is unchanged and the framework's
// memory exception is raised.
void* ReallocElements(void* p, size_t nCount, size_t nSize);
inline void FreeElements(void* p) noexcept { ::operator delete(p); }

// Where a CArray keeps its elements: the C heap, as above.
struct CHeapElementStorage {
  static void* Alloc(size_t nCount, size_t nSize) { return AllocElements(nCount, nSize); }
  // As ReallocElements; nOldCount is the capacity p was made with.
  static void* Realloc(void* p, size_t /*nOldCount*/, size_t nCount, size_t nSize) {
    return ReallocElements(p, nCount, nSize);
  }
  static void Free(void* p, size_t /*nCount*/, size_t /*nSize*/) noexcept { FreeElements(p); }
};

// A chain of fixed-size blocks from which lists and maps take their nodes;
// blocks are freed all at once, when the container becomes empty.
struct alignas(8) CPlex {
  CPlex* pNext;

  void* data() noexcept { return this + 1; }
  // A new block of nMax elements of cbElement bytes, linked in front of pHead.
  static CPlex* Create(CPlex*& pHead, UINT_PTR nMax, UINT_PTR cbElement);
  // Frees this block and all that follow it.
  void FreeDataChain() noexcept;
};

}  // namespace zel::mfc::detail

template <class TYPE>
void SerializeElements(CArchive& ar, TYPE* pElements, INT_PTR nCount) {
  if (nCount <= 0) return;
  if constexpr (std::is_trivially_copyable_v<TYPE>) {
    const size_t nBytes = static_cast<size_t>(nCount) * sizeof(TYPE);
    if (ar.IsStoring())
      zel::mfc::detail::WriteElementBytes(ar, pElements, nBytes);
    else
      zel::mfc::detail::ReadElementBytes(ar, pElements, nBytes);
  } else {
    (void)ar;
    (void)pElements;
    AfxThrowNotSupportedException();
  }
}

// A growable array of TYPE, passed in and out as ARG_TYPE.
//
// Growth: SetSize(n, nGrowBy) with nGrowBy >= 0 fixes the step by which
// storage grows; -1 keeps the current setting. With the default step 0 the
// array grows by an eighth of its size, at least 4 and at most 1024 elements
// (and always at least to the size asked for).
//
// New elements are value-initialised (0 for numbers and pointers, empty
// strings); removed ones are destroyed at once.
//
// STORAGE gives the element memory (CHeapElementStorage's interface); an
// owner of very many small arrays can give them a pool of its own.
template <class TYPE, class ARG_TYPE = const TYPE&,
          class STORAGE = zel::mfc::detail::CHeapElementStorage>
class CArray : public CObject {
  static_assert(alignof(TYPE) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                "over-aligned element types are not supported");

 public:
  CArray() noexcept = default;
  ~CArray() override { SetNull(); }

  INT_PTR GetSize() const noexcept { return m_nSize; }
  INT_PTR GetCount() const noexcept { return m_nSize; }
  BOOL IsEmpty() const noexcept { return m_nSize == 0; }
  INT_PTR GetUpperBound() const noexcept { return m_nSize - 1; }

  void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1);
  void FreeExtra();
  void RemoveAll() { SetSize(0, -1); }

  const TYPE& GetAt(INT_PTR nIndex) const { return m_pData[CheckIndex(nIndex)]; }
  TYPE& GetAt(INT_PTR nIndex) { return m_pData[CheckIndex(nIndex)]; }
  void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_pData[CheckIndex(nIndex)] = newElement; }
  const TYPE& ElementAt(INT_PTR nIndex) const { return m_pData[CheckIndex(nIndex)]; }
  TYPE& ElementAt(INT_PTR nIndex) { return m_pData[CheckIndex(nIndex)]; }
  const TYPE& operator[](INT_PTR nIndex) const { return m_pData[CheckIndex(nIndex)]; }
  TYPE& operator[](INT_PTR nIndex) { return m_pData[CheckIndex(nIndex)]; }

  // Null for an empty array; valid until the array's storage changes.
  const TYPE* GetData() const noexcept { return m_pData; }
  TYPE* GetData() noexcept { return m_pData; }

  // Grows the array when nIndex is at or past the end; negative is invalid.
  void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement);
  // Index of the new element.
  INT_PTR Add(ARG_TYPE newElement);
  // Appends all of src (which may be this array); returns the first new index.
  INT_PTR Append(const CArray& src);
  // Makes this array an independent copy of src.
  void Copy(const CArray& src);

  // nCount copies of newElement before nIndex. At or past the end the array
  // first grows to nIndex (value-initialised elements in between). A negative
  // index or a count below 1 is invalid.
  void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1);
  // All elements of pNewArray (which may be this array) before nStartIndex.
  void InsertAt(INT_PTR nStartIndex, CArray* pNewArray);
  // The range must lie inside the array; nCount 0 removes nothing.
  void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1);

  // The element count (archive count encoding), then the elements
  // (SerializeElements). Loading replaces the contents.
  void Serialize(CArchive& ar) override;

 private:
  INT_PTR CheckIndex(INT_PTR nIndex) const {
    if (nIndex < 0 || nIndex >= m_nSize) AfxThrowInvalidArgException();
    return nIndex;
  }
  // Storage for exactly nNewMax elements; the first m_nSize are moved over.
  // Growing storage of trivially copyable elements is resized by the heap,
  // which extends the block in place where it can: a long array growing by
  // its steps then copies rarely instead of at every step.
  void Reallocate(INT_PTR nNewMax);
  void SetNull() noexcept {
    std::destroy_n(m_pData, m_nSize);
    if (m_pData) STORAGE::Free(m_pData, static_cast<size_t>(m_nMaxSize), sizeof(TYPE));
    m_pData = nullptr;
    m_nSize = m_nMaxSize = 0;
  }

  TYPE* m_pData = nullptr;
  INT_PTR m_nSize = 0;
  INT_PTR m_nMaxSize = 0;
  INT_PTR m_nGrowBy = 0;
};

template <class TYPE, class ARG_TYPE, class STORAGE>
void CArray<TYPE, ARG_TYPE, STORAGE>::Reallocate(INT_PTR nNewMax) {
  if constexpr (std::is_trivially_copyable_v<TYPE>) {
    if (nNewMax > m_nMaxSize) {
      m_pData = static_cast<TYPE*>(STORAGE::Realloc(m_pData, static_cast<size_t>(m_nMaxSize),
                                                    static_cast<size_t>(nNewMax), sizeof(TYPE)));
      m_nMaxSize = nNewMax;
      return;
    }
  }
  TYPE* pNewData = static_cast<TYPE*>(STORAGE::Alloc(static_cast<size_t>(nNewMax), sizeof(TYPE)));
  if constexpr (std::is_trivially_copyable_v<TYPE> || !std::is_move_constructible_v<TYPE>) {
    // Types that cannot be moved (framework objects) are moved by their bytes.
    if (m_nSize) memcpy(static_cast<void*>(pNewData), static_cast<void*>(m_pData), m_nSize * sizeof(TYPE));
  } else {
    try {
      std::uninitialized_move_n(m_pData, m_nSize, pNewData);
    } catch (...) {
      STORAGE::Free(pNewData, static_cast<size_t>(nNewMax), sizeof(TYPE));
      throw;
    }
    std::destroy_n(m_pData, m_nSize);
  }
  if (m_pData) STORAGE::Free(m_pData, static_cast<size_t>(m_nMaxSize), sizeof(TYPE));
  m_pData = pNewData;
  m_nMaxSize = nNewMax;
}

template <class TYPE, class ARG_TYPE, class STORAGE>
void CArray<TYPE, ARG_TYPE, STORAGE>::SetSize(INT_PTR nNewSize, INT_PTR nGrowBy) {
  if (nNewSize < 0) AfxThrowInvalidArgException();
  if (nGrowBy >= 0) m_nGrowBy = nGrowBy;

  if (nNewSize == 0) {
    SetNull();
    return;
  }
  if (nNewSize > m_nMaxSize) {
    INT_PTR nNewMax;
    if (!m_pData) {
      nNewMax = std::max(nNewSize, m_nGrowBy);
    } else {
      INT_PTR nStep = m_nGrowBy;
      if (nStep == 0) nStep = std::min<INT_PTR>(1024, std::max<INT_PTR>(4, m_nSize / 8));
      nNewMax = nNewSize - m_nMaxSize < nStep ? m_nMaxSize + nStep : nNewSize;
    }
    Reallocate(nNewMax);
  }
  if (nNewSize > m_nSize) {
    std::uninitialized_value_construct_n(m_pData + m_nSize, nNewSize - m_nSize);
  } else {
    std::destroy_n(m_pData + nNewSize, m_nSize - nNewSize);
  }
  m_nSize = nNewSize;
}

template <class TYPE, class ARG_TYPE, class STORAGE>
void CArray<TYPE, ARG_TYPE, STORAGE>::FreeExtra() {
  if (m_nSize == m_nMaxSize) return;
  if (m_nSize == 0) {
    SetNull();
    return;
  }
  Reallocate(m_nSize);
}

template <class TYPE, class ARG_TYPE, class STORAGE>
void CArray<TYPE, ARG_TYPE, STORAGE>::SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement) {
  if (nIndex < 0) AfxThrowInvalidArgException();
  if (nIndex >= m_nMaxSize) {
    // newElement may live in the storage that growing frees.
    TYPE copy;
    copy = newElement;
    SetSize(nIndex + 1, -1);
    m_pData[nIndex] = std::move(copy);
    return;
  }
  if (nIndex >= m_nSize) SetSize(nIndex + 1, -1);
  m_pData[nIndex] = newElement;
}

template <class TYPE, class ARG_TYPE, class STORAGE>
INT_PTR CArray<TYPE, ARG_TYPE, STORAGE>::Add(ARG_TYPE newElement) {
  INT_PTR nIndex = m_nSize;
  if (nIndex < m_nMaxSize) {
    // Room left: nothing moves, so newElement stays valid even when it is
    // one of the elements.
    ::new (static_cast<void*>(m_pData + nIndex)) TYPE(newElement);
    m_nSize = nIndex + 1;
    return nIndex;
  }
  SetAtGrow(nIndex, newElement);
  return nIndex;
}

template <class TYPE, class ARG_TYPE, class STORAGE>
INT_PTR CArray<TYPE, ARG_TYPE, STORAGE>::Append(const CArray& src) {
  INT_PTR nOldSize = m_nSize;
  INT_PTR nCount = src.m_nSize;
  SetSize(m_nSize + nCount, -1);
  // src may be *this, whose storage SetSize may have moved: index afresh.
  for (INT_PTR i = 0; i < nCount; ++i) m_pData[nOldSize + i] = src.m_pData[i];
  return nOldSize;
}

template <class TYPE, class ARG_TYPE, class STORAGE>
void CArray<TYPE, ARG_TYPE, STORAGE>::Copy(const CArray& src) {
  if (this == &src) return;
  SetSize(src.m_nSize, -1);
  std::copy_n(src.m_pData, src.m_nSize, m_pData);
}

template <class TYPE, class ARG_TYPE, class STORAGE>
void CArray<TYPE, ARG_TYPE, STORAGE>::InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount) {
  if (nIndex < 0 || nCount <= 0) AfxThrowInvalidArgException();
  // newElement may be an element that growing or shifting moves.
  TYPE copy;
  copy = newElement;
  if (nIndex >= m_nSize) {
    SetSize(nIndex + nCount, -1);
  } else {
    INT_PTR nOldSize = m_nSize;
    SetSize(m_nSize + nCount, -1);
    std::move_backward(m_pData + nIndex, m_pData + nOldSize, m_pData + nOldSize + nCount);
  }
  std::fill_n(m_pData + nIndex, nCount, copy);
}

template <class TYPE, class ARG_TYPE, class STORAGE>
void CArray<TYPE, ARG_TYPE, STORAGE>::InsertAt(INT_PTR nStartIndex, CArray* pNewArray) {
  if (!pNewArray || nStartIndex < 0) AfxThrowInvalidArgException();
  if (pNewArray->m_nSize == 0) return;
  if (pNewArray == this) {
    CArray copy;
    copy.Copy(*this);
    InsertAt(nStartIndex, &copy);
    return;
  }
  InsertAt(nStartIndex, pNewArray->m_pData[0], pNewArray->m_nSize);
  std::copy_n(pNewArray->m_pData, pNewArray->m_nSize, m_pData + nStartIndex);
}

template <class TYPE, class ARG_TYPE, class STORAGE>
void CArray<TYPE, ARG_TYPE, STORAGE>::RemoveAt(INT_PTR nIndex, INT_PTR nCount) {
  if (nIndex < 0 || nCount < 0 || nIndex > m_nSize || nCount > m_nSize - nIndex)
    AfxThrowInvalidArgException();
  if (nCount == 0) return;
  std::move(m_pData + nIndex + nCount, m_pData + m_nSize, m_pData + nIndex);
  std::destroy_n(m_pData + m_nSize - nCount, nCount);
  m_nSize -= nCount;
}

template <class TYPE, class ARG_TYPE, class STORAGE>
void CArray<TYPE, ARG_TYPE, STORAGE>::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(m_nSize));
  } else {
    DWORD_PTR nCount = ar.ReadCount();
    // More elements than memory can hold is corrupt data, not a size request.
    if (nCount > static_cast<DWORD_PTR>(INT_MAX) / sizeof(TYPE)) AfxThrowMemoryException();
    SetSize(static_cast<INT_PTR>(nCount), -1);
  }
  SerializeElements<TYPE>(ar, m_pData, m_nSize);
}
