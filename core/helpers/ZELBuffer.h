// CZELBuffer: a growable byte store kept as a chain of fixed-size blocks, so
// that content is never moved while it grows. Its typed writes are abstract:
// CZELBinaryBuffer stores raw little-endian values, CZELStringBuffer their
// text. The content is taken out as a copy, a CString, a BSTR, Base64 text or
// into a file, and stays in place afterwards.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string.h>

#include "mfc/core/File.h"
#include "mfc/core/List.h"
#include "mfc/core/Object.h"
#include "mfc/core/String.h"

class CZELBuffer : public CObject {
  DECLARE_DYNAMIC(CZELBuffer)

 public:
  // Fixed so that a byte count always fits a UINT with room to spare.
  static constexpr UINT kCapacity = 0xFFFFFFFDu;
  static constexpr UINT kDefaultBlockSize = 4096;

  // A block size of 0 is taken as kDefaultBlockSize. The first block is
  // allocated here; when that fails every write returns false.
  explicit CZELBuffer(UINT blockSize);
  ~CZELBuffer() override;

  // Typed writes; each returns false when the bytes could not all be stored.
  virtual bool Write(const void* data, UINT bytes) = 0;
  virtual bool WriteUInt64(ULONGLONG value) = 0;
  virtual bool WriteInt64(__int64 value) = 0;
  virtual bool WriteWord(WORD value) = 0;
  virtual bool WriteShort(short value) = 0;
  virtual bool WriteByte(BYTE value) = 0;
  virtual bool WriteBool(bool value) = 0;
  virtual bool WriteDouble(double value) = 0;
  virtual bool WriteFloat(float value) = 0;
  virtual bool WriteDWord(DWORD value) = 0;
  virtual bool WriteLong(long value) = 0;
  virtual bool WriteUInt(UINT value) = 0;
  virtual bool WriteInt(int value) = 0;
  virtual bool WriteWChar(WCHAR value) = 0;
  virtual bool WriteChar(char value) = 0;
  virtual bool WriteString(LPCWSTR text, BOOL withCount) = 0;

  // Stores the bytes at the end. False when the capacity or memory ran out
  // (the bytes stored before that point stay and are counted) or when data is
  // null with a non-zero count.
  bool Append(const void* data, UINT bytes) {
    // Inline while the bytes fit the current block without filling it.
    if (bytes < m_nFree && data) {
      memcpy(m_pWrite, data, bytes);
      m_pWrite += bytes;
      m_nFree -= bytes;
      m_nByteCount += bytes;
      return true;
    }
    return AppendAcrossBlocks(data, bytes);
  }
  // Chains the next block (the last one may be shorter, see the layout
  // fields); false when no block is left or memory ran out.
  bool AllocBlock();

  // Copies the first `bytes` bytes of the content. False, with nothing
  // copied, for a null destination or a count of 0; false, with the whole
  // content copied, when the count exceeds the content.
  bool CopyTo(BYTE* dest, UINT bytes) const;
  // The content as UTF-16: byte count / 2 characters (an odd last byte is
  // dropped); NUL characters stay in the string. Raises CMemoryException*.
  CString GetString() const;
  // The same characters as a new BSTR owned by the caller. Raises
  // CMemoryException*.
  BSTR AllocSysString() const;
  // Standard Base64 ("A-Za-z0-9+/", "=" padding, no line breaks); empty for
  // an empty buffer or when memory ran out.
  CStringA GetBase64() const;
  // The same text as a new BSTR owned by the caller, written there directly;
  // null for an empty buffer or when memory ran out.
  BSTR AllocBase64SysString() const;
  // The whole content in one CFile::Write call (nothing for an empty
  // buffer). Exceptions of the file and CMemoryException* pass through.
  void WriteTo(CFile& file) const;

  // Bytes written so far; callers read it directly.
  UINT m_nByteCount;

 protected:
  bool AppendAcrossBlocks(const void* data, UINT bytes);
  // Size of the n-th block, counted from 1 (0 when no such block may exist).
  UINT BlockSizeAt(UINT index) const;
  // Calls fn(const BYTE* p, UINT n) for each stored run of the first `bytes`
  // bytes, in order; returns the number of bytes visited.
  template <typename Fn>
  UINT ForEachRun(UINT bytes, Fn&& fn) const;
  // The Base64 text of the content written at out, which holds
  // Base64Length() units; returns the end of what was written.
  template <typename Char>
  Char* EncodeBase64(Char* out) const;
  ULONGLONG Base64Length() const { return (static_cast<ULONGLONG>(m_nByteCount) + 2) / 3 * 4; }

  CList<BYTE*, BYTE*> m_blocks;  // in write order
  UINT m_nCapacity;
  UINT m_nBlockSize;
  UINT m_nFullBlocks;     // blocks of m_nBlockSize that the capacity allows
  UINT m_nRemainderSize;  // size of the one shorter block after them
  UINT m_nFree;           // room left in the current block
  BYTE* m_pCurBlock;
  BYTE* m_pWrite;
};

template <typename Fn>
UINT CZELBuffer::ForEachRun(UINT bytes, Fn&& fn) const {
  if (bytes > m_nByteCount) bytes = m_nByteCount;
  UINT done = 0;
  UINT index = 1;
  POSITION pos = m_blocks.GetHeadPosition();
  while (pos && done < bytes) {
    const BYTE* block = m_blocks.GetNext(pos);
    UINT run = BlockSizeAt(index++);
    if (run > bytes - done) run = bytes - done;
    fn(block, run);
    done += run;
  }
  return done;
}
