/*
 * Keeps a file in one block of memory behind the CFile interface. m_nFileSize is the length a
 * reader sees, m_nBufferSize the room allocated, and m_nPosition may lie beyond either after a
 * Seek. Writing and lengthening go through GrowFile when room runs out, and they zero any gap
 * before it becomes part of the file. m_bAutoDelete tells whether the block is the object's to
 * free: Attach clears it, and growing sets it again.
 */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "mfc/core/File.h"

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes)
    : m_nGrowBytes(nGrowBytes),
      m_nPosition(0),
      m_nBufferSize(0),
      m_nFileSize(0),
      m_lpBuffer(nullptr),
      m_bAutoDelete(TRUE) {}

// The delegated constructor has finished before Attach runs, so Attach's call to Close finds valid
// members.
CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) : CMemFile(nGrowBytes) {
  Attach(lpBuffer, nBufferSize, nGrowBytes);
}

// During destruction a call to Free reaches CMemFile::Free, not a subclass's override. A block
// that is still only attached is left to its owner.
CMemFile::~CMemFile() {
  // A subclass with its own Free has released its block in its destructor.
  if (m_lpBuffer && m_bAutoDelete) Free(m_lpBuffer);
  m_lpBuffer = nullptr;
}

// Growth decides what the buffer means: with nGrowBytes 0, a 100-byte buffer is a file of length
// 100 that cannot grow; with 16, it is empty room for 100 bytes. A growable buffer may later be
// passed to Realloc, so it must come from the matching allocator, malloc by default.
void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) {
  if (lpBuffer == nullptr && nBufferSize != 0) AfxThrowInvalidArgException();
  Close();
  m_lpBuffer = lpBuffer;
  m_nBufferSize = nBufferSize;
  m_nFileSize = nGrowBytes == 0 ? nBufferSize : 0;
  m_nGrowBytes = nGrowBytes;
  m_nPosition = 0;
  m_bAutoDelete = FALSE;
}

// Hands the block to the caller, who must release it. The length is reset too, so GetLength has to
// be read beforehand.
BYTE* CMemFile::Detach() {
  BYTE* p = m_lpBuffer;
  m_lpBuffer = nullptr;
  m_nBufferSize = 0;
  m_nFileSize = 0;
  m_nPosition = 0;
  m_bAutoDelete = TRUE;
  return p;
}

// Enlarges the room only; length and position stay. With steps of 300 and a 1000-byte block, a
// need for 1001 doubles to 2000 and rounds up to 7 steps, 2100 bytes.
void CMemFile::GrowFile(SIZE_T dwNewLen) {
  if (dwNewLen <= m_nBufferSize) return;
  if (m_nGrowBytes == 0) AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
  // Steps of m_nGrowBytes, but at least doubling, so that a long stream of
  // small writes does not copy the block each time.
  SIZE_T wanted = m_nBufferSize * 2;
  // The first test catches a doubling that wrapped around.
  if (wanted < m_nBufferSize || wanted < dwNewLen) wanted = dwNewLen;
  SIZE_T steps = wanted / m_nGrowBytes + (wanted % m_nGrowBytes ? 1 : 0);
  if (steps > SIZE_MAX / m_nGrowBytes) AfxThrowMemoryException();
  SIZE_T newSize = steps * m_nGrowBytes;
  BYTE* p = m_lpBuffer ? Realloc(m_lpBuffer, newSize) : Alloc(newSize);
  // The members still describe the old block here, and realloc leaves that block intact when it
  // fails.
  if (p == nullptr) AfxThrowMemoryException();
  m_lpBuffer = p;
  m_nBufferSize = newSize;
  m_bAutoDelete = TRUE;  // a reallocated block is ours whoever gave the first
}

UINT CMemFile::Read(void* lpBuf, UINT nCount) {
  if (nCount == 0) return 0;
  if (lpBuf == nullptr) AfxThrowInvalidArgException();
  // A position past the end is legal after Seek and reads as end of file.
  if (m_nPosition >= m_nFileSize) return 0;
  SIZE_T n = m_nFileSize - m_nPosition;
  if (n > nCount) n = nCount;
  Memcpy(static_cast<BYTE*>(lpBuf), m_lpBuffer + m_nPosition, n);
  m_nPosition += n;
  return static_cast<UINT>(n);
}

void CMemFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return;
  if (lpBuf == nullptr) AfxThrowInvalidArgException();
  SIZE_T endPos = m_nPosition + nCount;
  if (endPos < m_nPosition) AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
  if (endPos > m_nBufferSize) GrowFile(endPos);
  // After a seek beyond the end, the skipped bytes may hold old data. With length 10 and position
  // 20, bytes 10 to 19 are cleared before the write.
  if (m_nPosition > m_nFileSize) memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
  Memcpy(m_lpBuffer + m_nPosition, static_cast<const BYTE*>(lpBuf), nCount);
  m_nPosition = endPos;
  if (m_nPosition > m_nFileSize) m_nFileSize = m_nPosition;
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom) {
  LONGLONG base;
  switch (nFrom) {
    case begin: base = 0; break;
    case current: base = static_cast<LONGLONG>(m_nPosition); break;
    case end: base = static_cast<LONGLONG>(m_nFileSize); break;
    default: AfxThrowInvalidArgException();
  }
  LONGLONG pos = base + lOff;
  // Going past the end is allowed and allocates nothing; only a later write does. A refused seek
  // leaves the position unchanged.
  if (pos < 0 || static_cast<ULONGLONG>(pos) > SIZE_MAX)
    AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
  m_nPosition = static_cast<SIZE_T>(pos);
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CMemFile::GetPosition() const { return m_nPosition; }

ULONGLONG CMemFile::GetLength() const { return m_nFileSize; }

// Shrinking keeps the block, and bytes uncovered by a later lengthening are zeroed. Unlike
// CFile::SetLength, the position moves only if it would lie past the new end.
void CMemFile::SetLength(ULONGLONG dwNewLen) {
  if (dwNewLen > SIZE_MAX) AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
  SIZE_T newLen = static_cast<SIZE_T>(dwNewLen);
  if (newLen > m_nBufferSize) GrowFile(newLen);
  if (newLen > m_nFileSize) memset(m_lpBuffer + m_nFileSize, 0, newLen - m_nFileSize);
  m_nFileSize = newLen;
  if (m_nPosition > newLen) m_nPosition = newLen;
}

void CMemFile::Flush() {}

void CMemFile::Close() {
  if (m_lpBuffer && m_bAutoDelete) Free(m_lpBuffer);
  m_lpBuffer = nullptr;
  m_nBufferSize = 0;
  m_nFileSize = 0;
  m_nPosition = 0;
  m_bAutoDelete = TRUE;
}

void CMemFile::Abort() { Close(); }

void CMemFile::LockRange(ULONGLONG, ULONGLONG) { AfxThrowNotSupportedException(); }

void CMemFile::UnlockRange(ULONGLONG, ULONGLONG) { AfxThrowNotSupportedException(); }

// Gives direct access to the block. Writing takes two calls: bufferWrite returns pointers without
// moving the position, then bufferCommit advances it by the bytes really stored. bufferRead
// advances at once. The pointers hold only until the block is next grown or released.
UINT CMemFile::GetBufferPtr(UINT nCommand, UINT nCount, void** ppBufStart, void** ppBufMax) {
  switch (nCommand) {
    case bufferCheck:
      return bufferDirect;
    case bufferCommit:
      // Bytes written through the pointers of bufferWrite.
      m_nPosition += nCount;
      if (m_nPosition > m_nFileSize) m_nFileSize = m_nPosition;
      return 0;
    case bufferWrite: {
      if (ppBufStart == nullptr || ppBufMax == nullptr) AfxThrowInvalidArgException();
      SIZE_T endPos = m_nPosition + nCount;
      if (endPos < m_nPosition) AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
      if (endPos > m_nBufferSize) GrowFile(endPos);
      if (m_nPosition > m_nFileSize) memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
      *ppBufStart = m_lpBuffer + m_nPosition;
      *ppBufMax = m_lpBuffer + m_nBufferSize;
      // This is all the room up to the end of the block, which can be more than nCount.
      return static_cast<UINT>(m_nBufferSize - m_nPosition);
    }
    case bufferRead: {
      if (ppBufStart == nullptr || ppBufMax == nullptr) AfxThrowInvalidArgException();
      SIZE_T n = m_nPosition < m_nFileSize ? m_nFileSize - m_nPosition : 0;
      if (n > nCount) n = nCount;
      *ppBufStart = m_lpBuffer ? m_lpBuffer + m_nPosition : nullptr;
      *ppBufMax = m_lpBuffer ? m_lpBuffer + m_nPosition + n : nullptr;
      m_nPosition += n;
      return static_cast<UINT>(n);
    }
    default:
      AfxThrowInvalidArgException();
  }
}

// Alloc, Realloc and Free must work on the same heap, since GrowFile and Close pass blocks from
// one to another. A null result becomes a memory exception in GrowFile.
BYTE* CMemFile::Alloc(SIZE_T nBytes) { return static_cast<BYTE*>(malloc(nBytes)); }

BYTE* CMemFile::Realloc(BYTE* lpMem, SIZE_T nBytes) {
  return static_cast<BYTE*>(realloc(lpMem, nBytes));
}

BYTE* CMemFile::Memcpy(BYTE* lpMemTarget, const BYTE* lpMemSource, SIZE_T nBytes) {
  return static_cast<BYTE*>(memcpy(lpMemTarget, lpMemSource, nBytes));
}

void CMemFile::Free(BYTE* lpMem) { free(lpMem); }
