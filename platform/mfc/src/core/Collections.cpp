// Non-template parts of the collections: block chains, element storage,
// archive forms of string elements and of the object collections.
#include "mfc/core/Collections.h"

#include <stdint.h>
#include <stdlib.h>

#include <new>

namespace zel::mfc::detail {

// Returns raw memory, with no constructors run. Dividing first catches a product that would wrap:
// with 32-bit sizes, 0x20000000 elements of 8 bytes would come out as 0.
void* AllocElements(size_t nCount, size_t nSize) {
  if (nSize != 0 && nCount > SIZE_MAX / nSize) AfxThrowMemoryException();
  return ::operator new(nCount * nSize);
}

// The contents move as plain bytes, so this suits only elements that may be relocated without a
// copy constructor.
void* ReallocElements(void* p, size_t nCount, size_t nSize) {
  if (nSize != 0 && nCount > SIZE_MAX / nSize) AfxThrowMemoryException();
  // A size of zero may make realloc free the block and return null, which the loop would take for
  // a shortage.
  const size_t nBytes = nCount * nSize ? nCount * nSize : 1;
  // As operator new: the new handler may free memory, else the framework's
  // exception; the old block stays valid until realloc succeeds.
  for (;;) {
    if (void* pNew = ::realloc(p, nBytes)) return pNew;
    std::new_handler handler = std::get_new_handler();
    if (!handler) AfxThrowMemoryException();
    handler();
  }
}

CPlex* CPlex::Create(CPlex*& pHead, UINT_PTR nMax, UINT_PTR cbElement) {
  // The zero test must come first, since nMax is the divisor in the overflow check.
  if (nMax == 0 || cbElement > (SIZE_MAX - sizeof(CPlex)) / nMax) AfxThrowMemoryException();
  // malloc's 8-byte alignment is what the header's alignas promises its data.
  CPlex* p = static_cast<CPlex*>(::operator new(sizeof(CPlex) + nMax * cbElement));
  // The new block becomes the head of the chain, and the caller's pHead is updated with it.
  p->pNext = pHead;
  pHead = p;
  return p;
}

// Frees this block and those after it, reading each link before its block is gone. No element
// destructors run, and the owner's head pointer is stale afterwards.
void CPlex::FreeDataChain() noexcept {
  CPlex* p = this;
  while (p) {
    CPlex* pNext = p->pNext;
    ::operator delete(p);
    p = pNext;
  }
}

// Archive counts are UINT, so large data go out in pieces: 3000000000 bytes become 2147483647 and
// 852516353. The pieces add no framing, so the stream is the same as for one write.
void WriteElementBytes(CArchive& ar, const void* pData, size_t nBytes) {
  const BYTE* p = static_cast<const BYTE*>(pData);
  while (nBytes > 0) {
    UINT nChunk = nBytes > INT_MAX ? INT_MAX : static_cast<UINT>(nBytes);
    ar.Write(p, nChunk);
    p += nChunk;
    nBytes -= nChunk;
  }
}

void ReadElementBytes(CArchive& ar, void* pData, size_t nBytes) {
  BYTE* p = static_cast<BYTE*>(pData);
  while (nBytes > 0) {
    UINT nChunk = nBytes > INT_MAX ? INT_MAX : static_cast<UINT>(nBytes);
    // Data that end early throw here, leaving the earlier pieces already filled in.
    ar.EnsureRead(p, nChunk);
    p += nChunk;
    nBytes -= nChunk;
  }
}

namespace {

template <class STRING>
void SerializeStrings(CArchive& ar, STRING* pElements, INT_PTR nCount) {
  if (ar.IsStoring()) {
    for (INT_PTR i = 0; i < nCount; ++i) ar << pElements[i];
  } else {
    // Loading assigns to strings that must already be constructed.
    for (INT_PTR i = 0; i < nCount; ++i) ar >> pElements[i];
  }
}

}  // namespace
}  // namespace zel::mfc::detail

template <>
void SerializeElements<CString>(CArchive& ar, CString* pElements, INT_PTR nCount) {
  zel::mfc::detail::SerializeStrings(ar, pElements, nCount);
}

template <>
void SerializeElements<CStringA>(CArchive& ar, CStringA* pElements, INT_PTR nCount) {
  zel::mfc::detail::SerializeStrings(ar, pElements, nCount);
}

void CObArray::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(GetSize()));
    for (INT_PTR i = 0; i < GetSize(); ++i) ar.WriteObject(GetData()[i]);
  } else {
    DWORD_PTR nCount = ar.ReadCount();
    // The count comes from the data, so it is bounded before SetSize allocates for it; with 8-byte
    // pointers the limit is 268435455.
    if (nCount > static_cast<DWORD_PTR>(INT_MAX) / sizeof(CObject*)) AfxThrowMemoryException();
    SetSize(static_cast<INT_PTR>(nCount), -1);
    for (INT_PTR i = 0; i < GetSize(); ++i) GetData()[i] = ar.ReadObject(nullptr);
  }
}

void CObList::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(GetCount()));
    for (POSITION pos = GetHeadPosition(); pos;) ar.WriteObject(GetNext(pos));
  } else {
    // Loaded objects are added behind those already in the list. Nothing is allocated from the
    // count itself, so an excessive one runs into endOfFile.
    for (DWORD_PTR n = ar.ReadCount(); n > 0; --n) AddTail(ar.ReadObject(nullptr));
  }
}

void CMapStringToOb::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(GetCount()));
    for (const CPair* p = PGetFirstAssoc(); p; p = PGetNextAssoc(p)) {
      ar << p->key;
      ar.WriteObject(p->value);
    }
  } else {
    for (DWORD_PTR n = ar.ReadCount(); n > 0; --n) {
      CString key;
      ar >> key;
      // The value is read before SetAt, so a failed read leaves no entry for its key. Entries
      // already in the map are not cleared first.
      CObject* pValue = ar.ReadObject(nullptr);
      SetAt(key, pValue);
    }
  }
}

void CMapWordToOb::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(GetCount()));
    for (const CPair* p = PGetFirstAssoc(); p; p = PGetNextAssoc(p)) {
      ar << p->key;
      ar.WriteObject(p->value);
    }
  } else {
    // Key and value must be read in the order the storing branch writes them, since nothing in the
    // data marks which is which.
    for (DWORD_PTR n = ar.ReadCount(); n > 0; --n) {
      WORD key;
      ar >> key;
      CObject* pValue = ar.ReadObject(nullptr);
      SetAt(key, pValue);
    }
  }
}
