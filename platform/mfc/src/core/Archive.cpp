/*
 * Moves bytes between a CFile and its callers through one buffer, and packs strings and counts
 * behind prefixes that widen with the value. Three pointers hold the shared state. When storing,
 * start to cur is data not yet written; when loading, cur to max is data read from the file but
 * not yet consumed. Read, Write and Peek work on that window and turn to the file when it cannot
 * serve them, and the string records are built on top of them. Call Close before destruction to
 * learn of a failed last write, because the destructor swallows a CException.
 */
#include "mfc/core/Archive.h"

#include <limits.h>
#include <wchar.h>

#include "ArchiveMaps.h"
#include "mfc/core/File.h"

namespace {

constexpr int kMinBufSize = 128;
// String records are read in chunks that start at this many characters and
// double, so a length that the data do not back is never allocated whole.
constexpr UINT kFirstStringChunk = 32768;

}  // namespace

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pDocument(nullptr),
      m_pFile(pFile),
      m_bLoading((nMode & load) != 0),
      m_bUserBuf(lpBuf != nullptr),
      m_bNoFlushOnDelete((nMode & bNoFlushOnDelete) != 0),
      m_nBufSize(0),
      m_lpBufStart(nullptr),
      m_lpBufCur(nullptr),
      m_lpBufMax(nullptr),
      m_nObjectSchema(static_cast<UINT>(-1)) {
  if (pFile == nullptr || (lpBuf != nullptr && nBufSize <= 0)) AfxThrowInvalidArgException();
  // The name is copied now because exceptions still need it after Abort has cleared m_pFile.
  m_strFileName = pFile->GetFilePath();
  if (lpBuf) {
    m_nBufSize = static_cast<UINT>(nBufSize);
    m_lpBufStart = static_cast<BYTE*>(lpBuf);
  } else {
    m_nBufSize = static_cast<UINT>(nBufSize < kMinBufSize ? kMinBufSize : nBufSize);
    m_lpBufStart = new BYTE[m_nBufSize];
  }
  m_lpBufCur = m_lpBufStart;
  // Loading starts with an empty window, so the first read goes to the file; storing starts with
  // the whole buffer free.
  m_lpBufMax = m_bLoading ? m_lpBufStart : m_lpBufStart + m_nBufSize;
}

// A CException must not leave the destructor, so a failed final flush goes unreported here. With
// m_bNoFlushOnDelete set, bytes still in the buffer are dropped.
CArchive::~CArchive() {
  if (m_pFile && !m_bNoFlushOnDelete) {
    try {
      Close();
    } catch (CException* e) {
      e->Delete();
    }
  }
  Abort();
  if (!m_bUserBuf) delete[] m_lpBufStart;
}

CArchive::ObjectMaps& CArchive::Maps() {
  if (!m_pMaps) m_pMaps = std::make_unique<ObjectMaps>();
  return *m_pMaps;
}

void CArchive::ThrowArchive(int cause) const { AfxThrowArchiveException(cause, m_strFileName); }

void CArchive::CheckOpen() const {
  if (m_pFile == nullptr) ThrowArchive(CArchiveException::genericException);
}

// When loading, this steps the file back over what was buffered but not consumed, so its position
// matches what callers have seen: with 4096 bytes buffered and 100 used, it seeks by -3996.
void CArchive::Flush() {
  if (m_pFile == nullptr) return;
  if (m_bLoading) {
    if (m_lpBufMax != m_lpBufCur)
      m_pFile->Seek(-static_cast<LONGLONG>(m_lpBufMax - m_lpBufCur), CFile::current);
    m_lpBufCur = m_lpBufMax = m_lpBufStart;
  } else {
    if (m_lpBufCur != m_lpBufStart) {
      UINT n = static_cast<UINT>(m_lpBufCur - m_lpBufStart);
      m_lpBufCur = m_lpBufStart;  // dropped even when the file fails
      m_pFile->Write(m_lpBufStart, n);
    }
  }
}

void CArchive::Close() {
  if (m_pFile == nullptr) return;
  Flush();
  Abort();
}

void CArchive::Abort() {
  m_pFile = nullptr;
  // Empty on both sides: every fast path falls through to a checked one.
  m_lpBufCur = m_lpBufMax = m_lpBufStart;
}

// Asks for as much as fits but stops once nAtLeast bytes are in, since one file read may return
// less than requested. At the end of the file the window holds fewer, so the caller must check its
// size. nAtLeast must not exceed m_nBufSize.
void CArchive::FillBuffer(UINT nAtLeast) {
  // Called with the buffer used up.
  m_lpBufCur = m_lpBufMax = m_lpBufStart;
  UINT filled = 0;
  while (filled < nAtLeast) {
    UINT n = m_pFile->Read(m_lpBufStart + filled, m_nBufSize - filled);
    if (n == 0) break;
    filled += n;
  }
  m_lpBufMax = m_lpBufStart + filled;
}

// Takes buffered bytes first, then reads straight from the file while the rest is at least a
// buffer long, then refills the buffer for the tail. With a 128-byte buffer holding 20 bytes, a
// request for 300 copies 20 and asks the file for 280; if that yields 200, the last 80 go through
// the buffer. A short result means the data ended.
UINT CArchive::Read(void* lpBuf, UINT nMax) {
  if (nMax == 0) return 0;
  if (lpBuf == nullptr) AfxThrowInvalidArgException();
  CheckOpen();
  if (!m_bLoading) ThrowArchive(CArchiveException::writeOnly);

  BYTE* out = static_cast<BYTE*>(lpBuf);
  UINT left = nMax;
  UINT n = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
  if (n > left) n = left;
  memcpy(out, m_lpBufCur, n);
  m_lpBufCur += n;
  out += n;
  left -= n;
  // Large reads bypass the buffer.
  while (left >= m_nBufSize) {
    // Anything still wanted here means the buffer is used up, so going around it keeps the bytes
    // in order.
    UINT got = m_pFile->Read(out, left);
    if (got == 0) return nMax - left;
    out += got;
    left -= got;
  }
  if (left > 0) {
    FillBuffer(left);
    n = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
    if (n > left) n = left;
    memcpy(out, m_lpBufCur, n);
    m_lpBufCur += n;
    left -= n;
  }
  return nMax - left;
}

void CArchive::EnsureRead(void* lpBuf, UINT nCount) {
  if (Read(lpBuf, nCount) != nCount) ThrowArchive(CArchiveException::endOfFile);
}

// Copies without moving m_lpBufCur, so the next Read returns the same bytes. They must all be in
// the buffer at once, hence the limit to m_nBufSize. Fewer are returned at the end of the file.
UINT CArchive::Peek(void* lpBuf, UINT nCount) {
  if (nCount == 0) return 0;
  if (lpBuf == nullptr || nCount > m_nBufSize) AfxThrowInvalidArgException();
  CheckOpen();
  if (!m_bLoading) ThrowArchive(CArchiveException::writeOnly);
  UINT have = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
  if (have < nCount) {
    // Keep the unread bytes, moved to the front, and read more behind them:
    // the file still stands at the buffer's end, as Flush expects.
    memmove(m_lpBufStart, m_lpBufCur, have);
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + have;
    while (have < nCount) {
      // The space asked for is never zero, because have < nCount <= m_nBufSize.
      UINT n = m_pFile->Read(m_lpBufMax, m_nBufSize - have);
      if (n == 0) break;
      have += n;
      m_lpBufMax += n;
    }
  }
  UINT n = have < nCount ? have : nCount;
  memcpy(lpBuf, m_lpBufCur, n);
  return n;
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
  if (nMax == 0) return;
  if (lpBuf == nullptr) AfxThrowInvalidArgException();
  CheckOpen();
  if (m_bLoading) ThrowArchive(CArchiveException::readOnly);

  if (nMax <= static_cast<UINT>(m_lpBufMax - m_lpBufCur)) {
    memcpy(m_lpBufCur, lpBuf, nMax);
    m_lpBufCur += nMax;
    return;
  }
  // Pending bytes must reach the file before the new ones. With a 128-byte buffer holding 100,
  // writing 50 flushes the 100 and then buffers the 50; a block of 128 or more skips the buffer.
  Flush();
  if (nMax >= m_nBufSize) {
    m_pFile->Write(lpBuf, nMax);
  } else {
    memcpy(m_lpBufCur, lpBuf, nMax);
    m_lpBufCur += nMax;
  }
}

// Works once per stored value: it resets the schema to -1, so a second call returns -1.
UINT CArchive::GetObjectSchema() {
  UINT nSchema = m_nObjectSchema;
  m_nObjectSchema = static_cast<UINT>(-1);
  return nSchema;
}

// 0xFFFF is the escape for the long form, so 65534 takes two bytes and 65535 takes six.
void CArchive::WriteCount(DWORD_PTR dwCount) {
  if (dwCount < 0xFFFF) {
    *this << static_cast<WORD>(dwCount);
  } else {
    *this << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(dwCount);
  }
}

DWORD_PTR CArchive::ReadCount() {
  WORD w = 0;
  *this >> w;
  if (w != 0xFFFF) return w;
  DWORD dw = 0;
  *this >> dw;
  return dw;
}

namespace {

// The length prefix of a string record into head (at most 18 bytes); returns
// its size.
UINT EncodeStringLength(BYTE* head, ULONGLONG nLength, bool bUnicode) {
  UINT h = 0;
  auto put = [&](ULONGLONG v, int bytes) {
    for (int i = 0; i < bytes; ++i) head[h++] = static_cast<BYTE>(v >> (8 * i));
  };
  // put writes the low byte first, so the marker appears as FF FE FF.
  if (bUnicode) put(0xFFFEFF, 3);  // BYTE 0xFF, WORD 0xFFFE
  // In each width the all-ones value means that a wider field follows. A length of 300 becomes FF
  // 2C 01.
  if (nLength < 0xFF) {
    put(nLength, 1);
  } else {
    put(0xFF, 1);
    // 0xFFFE cannot use the two-byte form, because the reader would take it for the wide marker.
    // It is written as FF FF FF FE FF 00 00.
    if (nLength < 0xFFFE) {
      put(nLength, 2);
    } else {
      put(0xFFFF, 2);
      if (nLength < 0xFFFFFFFF) {
        put(nLength, 4);
      } else {
        put(0xFFFFFFFF, 4);
        put(nLength, 8);
      }
    }
  }
  return h;
}

}  // namespace

void AfxWriteStringLength(CArchive& ar, ULONGLONG nLength, BOOL bUnicode) {
  BYTE head[18];
  ar.Write(head, EncodeStringLength(head, nLength, bUnicode != FALSE));
}

void CArchive::WriteStringRecord(const void* pch, UINT nLength, bool bUnicode) {
  BYTE head[18];
  UINT h = EncodeStringLength(head, nLength, bUnicode);
  UINT bytes = bUnicode ? nLength * 2 : nLength;
  // The mode test matters: when loading, the same pointer difference counts unread bytes, which
  // would be overwritten. The other branch lets Write raise the error.
  if (!m_bLoading && static_cast<UINT>(m_lpBufMax - m_lpBufCur) >= h + bytes) {
    memcpy(m_lpBufCur, head, h);
    memcpy(m_lpBufCur + h, pch, bytes);
    m_lpBufCur += h + bytes;
  } else {
    Write(head, h);
    Write(pch, bytes);
  }
}

// Undoes EncodeStringLength field by field. FF FE FF 05 gives b = 0xFF, w = 0xFFFE, so nCharSize
// becomes 2 and the next byte gives length 5.
ULONGLONG AfxReadStringLength(CArchive& ar, int& nCharSize) {
  nCharSize = 1;
  BYTE b = 0;
  ar >> b;
  if (b < 0xFF) return b;
  WORD w = 0;
  ar >> w;
  if (w == 0xFFFE) {
    // The wide marker; the length follows in the same steps (only once: a
    // second 0xFFFE is a length).
    nCharSize = 2;
    ar >> b;
    if (b < 0xFF) return b;
    ar >> w;
  }
  if (w < 0xFFFF) return w;
  DWORD dw = 0;
  ar >> dw;
  if (dw < 0xFFFFFFFF) return dw;
  ULONGLONG q = 0;
  ar >> q;
  return q;
}

template <typename T>
void CArchive::ReadChars(CStringT<T>& str, UINT nLength) {
  // Characters collect in a local string, so str keeps its old value if the data end early.
  CStringT<T> text;
  UINT done = 0;
  UINT inBuffer = static_cast<UINT>(m_lpBufMax - m_lpBufCur) / sizeof(T);
  // The full length is allocated at once only if it is small or the buffer already holds that many
  // characters. Otherwise 100000 characters are read with capacities of 32768, 65536 and 100000.
  UINT capacity = nLength <= kFirstStringChunk || nLength <= inBuffer ? nLength : kFirstStringChunk;
  while (done < nLength) {
    T* p = text.GetBuffer(static_cast<int>(capacity));
    UINT wanted = (capacity - done) * sizeof(T);
    UINT got = Read(p + done, wanted);
    done += got / sizeof(T);
    text.ReleaseBufferSetLength(static_cast<int>(done));
    if (got != wanted) ThrowArchive(CArchiveException::endOfFile);
    // Comparing with half the length caps the last step and keeps the doubling from overflowing.
    capacity = capacity > nLength / 2 ? nLength : capacity * 2;
  }
  str = static_cast<CStringT<T>&&>(text);
}

// Callers pass exactly one target. The width found in the data decides whether it is filled
// directly or through a temporary that is then converted.
void CArchive::ReadStringRecord(CStringW* pWide, CStringA* pNarrow) {
  int nCharSize = 1;
  ULONGLONG nLength = AfxReadStringLength(*this, nCharSize);
  // A string holds at most INT_MAX characters.
  if (nLength > static_cast<ULONGLONG>(INT_MAX)) ThrowArchive(CArchiveException::genericException);
  UINT n = static_cast<UINT>(nLength);
  if (nCharSize == 2) {
    if (pWide) {
      ReadChars(*pWide, n);
    } else {
      CStringW wide;
      ReadChars(wide, n);
      *pNarrow = wide;  // thread ANSI code page
    }
  } else {
    if (pNarrow) {
      ReadChars(*pNarrow, n);
    } else {
      CStringA narrow;
      ReadChars(narrow, n);
      *pWide = narrow;
    }
  }
}

CArchive& CArchive::operator<<(const CStringW& str) {
  WriteStringRecord(str.GetString(), static_cast<UINT>(str.GetLength()), true);
  return *this;
}

CArchive& CArchive::operator<<(const CStringA& str) {
  WriteStringRecord(str.GetString(), static_cast<UINT>(str.GetLength()), false);
  return *this;
}

CArchive& CArchive::operator<<(LPCWSTR psz) {
  // A null pointer is stored as a string of length 0, so it loads as an empty string.
  WriteStringRecord(psz, psz ? static_cast<UINT>(wcslen(psz)) : 0, true);
  return *this;
}

CArchive& CArchive::operator<<(LPCSTR psz) {
  WriteStringRecord(psz, psz ? static_cast<UINT>(strlen(psz)) : 0, false);
  return *this;
}

CArchive& CArchive::operator>>(CStringW& str) {
  ReadStringRecord(&str, nullptr);
  return *this;
}

CArchive& CArchive::operator>>(CStringA& str) {
  ReadStringRecord(nullptr, &str);
  return *this;
}
