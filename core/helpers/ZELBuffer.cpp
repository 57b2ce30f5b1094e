/*
 * Stores appended bytes in a chain of malloc blocks and copies them out as flat bytes, UTF-16 text
 * or Base64. Append hands over to AppendAcrossBlocks once data would fill the current block, and
 * AllocBlock chains the next one. Readers walk the chain through ForEachRun, which takes block
 * sizes from their position alone, so the blocks before the last must be full. m_pWrite and
 * m_nFree describe the last block, while m_nByteCount bounds what is read.
 */
#include "core/helpers/ZELBuffer.h"

#include <stdlib.h>
#include <string.h>

#include <memory>

#include "mfc/core/Exceptions.h"

IMPLEMENT_DYNAMIC(CZELBuffer, CObject)

namespace {

const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Encodes whole groups of three bytes; returns the characters written.
template <typename Char>
size_t EncodeGroups(const BYTE* src, size_t groups, Char* out) {
  Char* p = out;
  for (size_t i = 0; i < groups; ++i, src += 3) {
    const UINT v = (UINT(src[0]) << 16) | (UINT(src[1]) << 8) | src[2];
    p[0] = kBase64Alphabet[v >> 18];
    p[1] = kBase64Alphabet[(v >> 12) & 63];
    p[2] = kBase64Alphabet[(v >> 6) & 63];
    p[3] = kBase64Alphabet[v & 63];
    p += 4;
  }
  return static_cast<size_t>(p - out);
}

}  // namespace

// Members are initialised in declaration order, so m_nCapacity and m_nBlockSize must stay declared
// before the two fields computed from them.
CZELBuffer::CZELBuffer(UINT blockSize)
    : m_nByteCount(0),
      m_blocks(10),
      m_nCapacity(kCapacity),
      m_nBlockSize(blockSize ? blockSize : kDefaultBlockSize),
      m_nFullBlocks(m_nCapacity / m_nBlockSize),
      m_nRemainderSize(m_nCapacity % m_nBlockSize),
      m_nFree(0),
      m_pCurBlock(nullptr),
      m_pWrite(nullptr) {
  AllocBlock();
}

CZELBuffer::~CZELBuffer() {
  POSITION pos = m_blocks.GetHeadPosition();
  while (pos) free(m_blocks.GetNext(pos));
  m_blocks.RemoveAll();
}

// The shorter last block makes the sizes add up to the capacity: with 4096-byte blocks, 0xFFFFFFFD
// bytes make 1048575 full blocks and one of 4093.
UINT CZELBuffer::BlockSizeAt(UINT index) const {
  if (index <= m_nFullBlocks) return m_nBlockSize;
  return index == m_nFullBlocks + 1 ? m_nRemainderSize : 0;
}

bool CZELBuffer::AllocBlock() {
  const INT_PTR count = m_blocks.GetCount();
  // A count equal to m_nFullBlocks still passes, because the shorter block may follow; if the
  // remainder is 0, the size test below ends the chain instead.
  if (count < 0 || static_cast<ULONGLONG>(count) > m_nFullBlocks) return false;
  const UINT size = BlockSizeAt(static_cast<UINT>(count) + 1);
  if (size == 0) return false;
  BYTE* block = static_cast<BYTE*>(malloc(size));
  if (!block) return false;
  try {
    // The cursor fields change only after the list has taken the block, so a failure leaves the
    // previous state intact.
    m_blocks.AddTail(block);
  } catch (CException* e) {  // no list node: as a failed block
    e->Delete();
    free(block);
    return false;
  }
  m_pCurBlock = block;
  m_pWrite = block;
  m_nFree = size;
  return true;
}

bool CZELBuffer::AppendAcrossBlocks(const void* data, UINT bytes) {
  if (bytes == 0) return true;
  if (!data) return false;
  const BYTE* src = static_cast<const BYTE*>(data);
  while (bytes > 0) {
    if (m_nFree == 0 && !AllocBlock()) return false;
    const UINT run = bytes < m_nFree ? bytes : m_nFree;
    memcpy(m_pWrite, src, run);
    m_pWrite += run;
    m_nFree -= run;
    m_nByteCount += run;
    src += run;
    bytes -= run;
  }
  // A full block is followed at once by the next one. When that fails the
  // free count is already 0, so the next write tries again instead of
  // landing on the stored bytes.
  if (m_nFree == 0) AllocBlock();
  return true;
}

bool CZELBuffer::CopyTo(BYTE* dest, UINT bytes) const {
  if (!dest || bytes == 0) return false;
  BYTE* out = dest;
  // ForEachRun stops at m_nByteCount, so a larger request copies what exists and the comparison
  // below reports the shortfall.
  const UINT done = ForEachRun(bytes, [&](const BYTE* p, UINT n) {
    memcpy(out, p, n);
    out += n;
  });
  return done == bytes;
}

CString CZELBuffer::GetString() const {
  const int chars = static_cast<int>(m_nByteCount / 2);
  CString result;
  if (chars == 0) return result;
  wchar_t* buffer = result.GetBufferSetLength(chars);
  CopyTo(reinterpret_cast<BYTE*>(buffer), static_cast<UINT>(chars) * 2);
  result.ReleaseBufferSetLength(chars);
  return result;
}

BSTR CZELBuffer::AllocSysString() const {
  const UINT chars = m_nByteCount / 2;
  BSTR result = ::SysAllocStringLen(nullptr, chars);
  if (!result) AfxThrowMemoryException();
  if (chars) CopyTo(reinterpret_cast<BYTE*>(result), chars * 2);
  return result;
}

template <typename Char>
Char* CZELBuffer::EncodeBase64(Char* out) const {
  Char* p = out;
  // Groups of three may straddle blocks, so up to two bytes wait here between runs. A 4096-byte
  // block holds 1365 groups and one spare byte, which the first two bytes of the next block
  // complete.
  BYTE carry[3];
  UINT carried = 0;
  ForEachRun(m_nByteCount, [&](const BYTE* src, UINT n) {
    // Complete a group started in the previous block first.
    while (carried > 0 && carried < 3 && n > 0) {
      carry[carried++] = *src++;
      --n;
    }
    if (carried == 3) {
      p += EncodeGroups(carry, 1, p);
      carried = 0;
    }
    const UINT groups = n / 3;
    p += EncodeGroups(src, groups, p);
    src += groups * 3;
    n -= groups * 3;
    while (n > 0) {
      carry[carried++] = *src++;
      --n;
    }
  });
  if (carried > 0) {
    // The absent bytes count as zero bits: a single last byte 0x4D becomes "TQ==".
    const UINT v = (UINT(carry[0]) << 16) | (carried > 1 ? UINT(carry[1]) << 8 : 0);
    p[0] = kBase64Alphabet[v >> 18];
    p[1] = kBase64Alphabet[(v >> 12) & 63];
    p[2] = carried > 1 ? kBase64Alphabet[(v >> 6) & 63] : '=';
    p[3] = '=';
    p += 4;
  }
  return p;
}

CStringA CZELBuffer::GetBase64() const {
  CStringA result;
  const ULONGLONG length = Base64Length();
  // The length is computed in 64 bits because Base64 grows the content by a third, which can
  // exceed the int that CString takes.
  if (length == 0 || length > 0x7FFFFFFF) return result;
  char* out;
  try {
    out = result.GetBufferSetLength(static_cast<int>(length));
  } catch (CMemoryException* e) {
    e->Delete();
    return CStringA();
  }
  char* p = EncodeBase64(out);
  result.ReleaseBufferSetLength(static_cast<int>(p - out));
  return result;
}

BSTR CZELBuffer::AllocBase64SysString() const {
  const ULONGLONG length = Base64Length();
  if (length == 0 || length > 0x7FFFFFFF) return nullptr;
  BSTR result = ::SysAllocStringLen(nullptr, static_cast<UINT>(length));
  if (result) EncodeBase64<OLECHAR>(result);
  return result;
}

void CZELBuffer::WriteTo(CFile& file) const {
  if (m_nByteCount == 0) return;
  // The unique_ptr frees the flat copy even when file.Write raises.
  std::unique_ptr<BYTE[]> block(new BYTE[m_nByteCount]);
  CopyTo(block.get(), m_nByteCount);
  file.Write(block.get(), m_nByteCount);
}
