#include "mfc/core/File.h"

IMPLEMENT_DYNAMIC(CSharedFile, CMemFile)

CSharedFile::CSharedFile(UINT nAllocFlags, UINT nGrowBytes)
    : CMemFile(nGrowBytes),
      m_nAllocFlags(nAllocFlags),
      m_hGlobalMemory(nullptr),
      m_nDefaultGrowBytes(nGrowBytes) {}

CSharedFile::~CSharedFile() {
  // Here, not in ~CMemFile, where Free would no longer be ours.
  Close();
}

HGLOBAL CSharedFile::Detach() {
  HGLOBAL h = m_hGlobalMemory;
  if (h) ::GlobalUnlock(h);
  m_hGlobalMemory = nullptr;
  CMemFile::Detach();
  m_nGrowBytes = m_nDefaultGrowBytes;
  return h;
}

void CSharedFile::SetHandle(HGLOBAL hGlobalMemory, BOOL bAllowGrow) {
  if (hGlobalMemory == nullptr) AfxThrowInvalidArgException();
  Close();
  BYTE* p = static_cast<BYTE*>(::GlobalLock(hGlobalMemory));
  if (p == nullptr) AfxThrowInvalidArgException();  // freed or discarded block
  m_hGlobalMemory = hGlobalMemory;
  m_lpBuffer = p;
  m_nBufferSize = m_nFileSize = ::GlobalSize(hGlobalMemory);
  m_nPosition = 0;
  m_nGrowBytes = bAllowGrow ? m_nDefaultGrowBytes : 0;
  m_bAutoDelete = TRUE;
}

BYTE* CSharedFile::Alloc(SIZE_T nBytes) {
  HGLOBAL h = ::GlobalAlloc(m_nAllocFlags, nBytes);
  if (h == nullptr) return nullptr;
  BYTE* p = static_cast<BYTE*>(::GlobalLock(h));
  if (p == nullptr) {
    ::GlobalFree(h);
    return nullptr;
  }
  m_hGlobalMemory = h;
  return p;
}

BYTE* CSharedFile::Realloc(BYTE* lpMem, SIZE_T nBytes) {
  if (m_hGlobalMemory == nullptr) {
    // A buffer given to Attach: move its content into global memory.
    BYTE* p = Alloc(nBytes);
    if (p && lpMem) Memcpy(p, lpMem, m_nBufferSize < nBytes ? m_nBufferSize : nBytes);
    return p;
  }
  ::GlobalUnlock(m_hGlobalMemory);
  HGLOBAL h = ::GlobalReAlloc(m_hGlobalMemory, nBytes, m_nAllocFlags);
  if (h == nullptr) {
    // The old block is still valid; the caller raises the memory exception.
    ::GlobalLock(m_hGlobalMemory);
    return nullptr;
  }
  m_hGlobalMemory = h;
  return static_cast<BYTE*>(::GlobalLock(h));
}

void CSharedFile::Free(BYTE*) {
  if (m_hGlobalMemory == nullptr) return;
  ::GlobalUnlock(m_hGlobalMemory);
  ::GlobalFree(m_hGlobalMemory);
  m_hGlobalMemory = nullptr;
}
