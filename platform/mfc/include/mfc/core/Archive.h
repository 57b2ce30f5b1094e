// CArchive: a buffered binary stream over a CFile, in the framework's byte
// formats, which stored data, the clipboard and peer programs read:
//
// - scalars little-endian; BOOL 4 bytes (it is int), bool 1 byte, float and
//   double as their raw bytes;
// - counts (WriteCount): WORD when < 0xFFFF, else WORD 0xFFFF and a DWORD;
// - wide strings: BYTE 0xFF, WORD 0xFFFE, then the length in UTF-16 units
//   (BYTE when < 0xFF; else BYTE 0xFF and a WORD when < 0xFFFE; else also
//   WORD 0xFFFF and a DWORD when < 0xFFFFFFFF; else also DWORD 0xFFFFFFFF and
//   a QWORD), then the units without a terminator. 8-bit strings: the same
//   length steps without the 0xFF 0xFFFE marker, then the bytes (thread ANSI
//   code page). Either form reads into either string type, converted with
//   the thread's ANSI code page;
// - objects: WORD 0 for null; a class the first time: WORD 0xFFFF, WORD
//   schema, WORD name length and the 8-bit name; a class seen before: WORD
//   0x8000 | index (index >= 0x7FFF: WORD 0x7FFF, DWORD 0x80000000 | index);
//   an object written before: WORD index (or WORD 0x7FFF, DWORD index).
//   Classes and objects share one index sequence from 1; each new object
//   takes the next index after its class.
//
// Errors raise CArchiveException*: endOfFile when data run out in the middle
// of a value, readOnly/writeOnly for the wrong direction, badClass, badIndex,
// badSchema for object records; genericException for a string length that no
// string can hold (over 0x7FFFFFFF characters). CFileException* and
// CMemoryException* pass through from the file.
#pragma once

#include <windows.h>

#include <string.h>

#include <memory>
#include <type_traits>

#include "mfc/core/Exceptions.h"
#include "mfc/core/Object.h"
#include "mfc/core/String.h"

class CFile;

class CArchive {
 public:
  enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

  // The archive's own buffer has at least 128 bytes. lpBuf, when given, is
  // the caller's and must hold nBufSize (> 0) bytes for the archive's lifetime.
  CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
  // Closes (a storing archive writes its buffer out unless bNoFlushOnDelete);
  // errors are swallowed: call Close() to see them.
  ~CArchive();

  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return m_bLoading; }
  BOOL IsStoring() const { return !m_bLoading; }
  BOOL IsBufferEmpty() const { return m_lpBufCur == m_lpBufMax; }
  CFile* GetFile() const { return m_pFile; }

  // Storing: writes the buffer to the file. Loading: moves the file back over
  // the bytes read ahead, so the file stands where the archive does.
  void Flush();
  void Close();  // Flush, then detach from the file
  void Abort();  // detach without writing; never throws

  // Raw bytes. Read returns the count read, short only at the end of the file.
  UINT Read(void* lpBuf, UINT nMax);
  void Write(const void* lpBuf, UINT nMax);
  // Read of exactly nCount bytes, else CArchiveException* endOfFile.
  void EnsureRead(void* lpBuf, UINT nCount);
  // The next bytes (at most nCount, no more than the buffer holds) copied
  // without consuming them: the next Read starts at the same byte. Returns
  // the count copied, short only at the end of the file.
  UINT Peek(void* lpBuf, UINT nCount);

  void WriteCount(DWORD_PTR dwCount);
  DWORD_PTR ReadCount();

  // Objects and classes.
  void WriteObject(const CObject* pOb);
  // Creates the object by class name and calls its Serialize; the object
  // must be a kind of pClassRefRequested (when given). A back-reference gives
  // the object read before; WORD 0 gives null.
  CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
  void WriteClass(const CRuntimeClass* pClassRef);
  // A class record. *pSchema receives the stored schema. When the record is
  // an object reference (or null) and pObTag is given, *pObTag receives its
  // index and the result is null; without pObTag that is badIndex.
  CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr,
                           UINT* pSchema = nullptr, DWORD* pObTag = nullptr);
  // WriteClass when storing, ReadClass (setting the object schema) when loading.
  void SerializeClass(const CRuntimeClass* pClassRef);
  // Gives pOb the next index, as if it had been written or read here, so
  // later writes of it are back-references (and reads of the index yield it).
  void MapObject(const CObject* pOb);
  // Capacity hints for the object maps.
  void SetStoreParams(UINT nHashSize = 2053, UINT nBlockSize = 128);
  void SetLoadParams(UINT nGrowBy = 1024);

  // The schema of the object being read (set by ReadObject/SerializeClass);
  // it reads once, then (UINT)-1.
  UINT GetObjectSchema();
  void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

  // Scalars.
  CArchive& operator<<(BYTE by) { return StoreRaw(by); }
  CArchive& operator<<(WORD w) { return StoreRaw(w); }
  CArchive& operator<<(LONG l) { return StoreRaw(l); }
  CArchive& operator<<(DWORD dw) { return StoreRaw(dw); }
  CArchive& operator<<(int i) { return StoreRaw(i); }
  CArchive& operator<<(unsigned u) { return StoreRaw(u); }
  CArchive& operator<<(short w) { return StoreRaw(w); }
  CArchive& operator<<(char ch) { return StoreRaw(ch); }
  CArchive& operator<<(wchar_t ch) { return StoreRaw(ch); }
  CArchive& operator<<(float f) { return StoreRaw(f); }
  CArchive& operator<<(double d) { return StoreRaw(d); }
  CArchive& operator<<(LONGLONG n) { return StoreRaw(n); }
  CArchive& operator<<(ULONGLONG n) { return StoreRaw(n); }
  // bool only: pointers must not turn into bool here.
  template <typename T, std::enable_if_t<std::is_same_v<T, bool>, int> = 0>
  CArchive& operator<<(T b) {
    return StoreRaw(static_cast<BYTE>(b ? 1 : 0));
  }

  CArchive& operator>>(BYTE& by) { return LoadRaw(by); }
  CArchive& operator>>(WORD& w) { return LoadRaw(w); }
  CArchive& operator>>(LONG& l) { return LoadRaw(l); }
  CArchive& operator>>(DWORD& dw) { return LoadRaw(dw); }
  CArchive& operator>>(int& i) { return LoadRaw(i); }
  CArchive& operator>>(unsigned& u) { return LoadRaw(u); }
  CArchive& operator>>(short& w) { return LoadRaw(w); }
  CArchive& operator>>(char& ch) { return LoadRaw(ch); }
  CArchive& operator>>(wchar_t& ch) { return LoadRaw(ch); }
  CArchive& operator>>(float& f) { return LoadRaw(f); }
  CArchive& operator>>(double& d) { return LoadRaw(d); }
  CArchive& operator>>(LONGLONG& n) { return LoadRaw(n); }
  CArchive& operator>>(ULONGLONG& n) { return LoadRaw(n); }
  CArchive& operator>>(bool& b) {
    BYTE by = 0;
    LoadRaw(by);
    b = by != 0;
    return *this;
  }

  // Strings. A null pointer stores the empty string.
  CArchive& operator<<(const CStringW& str);
  CArchive& operator<<(const CStringA& str);
  CArchive& operator<<(LPCWSTR psz);
  CArchive& operator<<(LPCSTR psz);
  CArchive& operator>>(CStringW& str);
  CArchive& operator>>(CStringA& str);

  // Objects (WriteObject/ReadObject; loading requires no particular class).
  friend CArchive& operator<<(CArchive& ar, const CObject* pOb) {
    ar.WriteObject(pOb);
    return ar;
  }
  friend CArchive& operator>>(CArchive& ar, CObject*& pOb) {
    pOb = ar.ReadObject(nullptr);
    return ar;
  }
  friend CArchive& operator>>(CArchive& ar, const CObject*& pOb) {
    pOb = ar.ReadObject(nullptr);
    return ar;
  }

  // Caller data carried with the archive (the framework leaves it alone).
  void* m_pDocument;

 private:
  template <typename T>
  CArchive& StoreRaw(T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (!m_bLoading && static_cast<size_t>(m_lpBufMax - m_lpBufCur) >= sizeof(T)) {
      memcpy(m_lpBufCur, &value, sizeof(T));  // x86: already little-endian
      m_lpBufCur += sizeof(T);
    } else {
      Write(&value, sizeof(T));
    }
    return *this;
  }
  template <typename T>
  CArchive& LoadRaw(T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (m_bLoading && static_cast<size_t>(m_lpBufMax - m_lpBufCur) >= sizeof(T)) {
      memcpy(&value, m_lpBufCur, sizeof(T));
      m_lpBufCur += sizeof(T);
    } else {
      EnsureRead(&value, sizeof(T));
    }
    return *this;
  }

  void FillBuffer(UINT nAtLeast);
  [[noreturn]] void ThrowArchive(int cause) const;
  void CheckOpen() const;
  void WriteObjectTag(DWORD nIndex, DWORD dwFlag);
  DWORD NextMapIndex();

  void WriteStringRecord(const void* pch, UINT nLength, bool bUnicode);
  // A whole string record into exactly one of the two (the other is null).
  void ReadStringRecord(CStringW* pWide, CStringA* pNarrow);
  template <typename T>
  void ReadChars(CStringT<T>& str, UINT nLength);

  struct ObjectMaps;  // src/core/ArchiveMaps.h
  ObjectMaps& Maps();

  CFile* m_pFile;
  bool m_bLoading;
  bool m_bUserBuf;
  bool m_bNoFlushOnDelete;
  UINT m_nBufSize;
  BYTE* m_lpBufStart;
  BYTE* m_lpBufCur;
  BYTE* m_lpBufMax;
  UINT m_nObjectSchema;
  CString m_strFileName;  // for exception messages
  std::unique_ptr<ObjectMaps> m_pMaps;  // made on first object or class
};

// The length prefix of a string record (bUnicode: with the wide marker).
void AfxWriteStringLength(CArchive& ar, ULONGLONG nLength, BOOL bUnicode);
// Reads a length prefix; nCharSize receives 1 (8-bit) or 2 (wide).
ULONGLONG AfxReadStringLength(CArchive& ar, int& nCharSize);
