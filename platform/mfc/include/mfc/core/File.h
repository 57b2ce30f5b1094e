// Files: CFile over a Win32 handle, CStdioFile over a C run-time stream,
// CMemFile over a growable heap block and CSharedFile over moveable global
// memory (clipboard and drag-and-drop data).
//
// Failures raise CFileException* with the cause mapped from the OS error
// (CFileException::OsErrorToException) or from errno for the stdio file.
#pragma once

#include <windows.h>

#include <stdio.h>

#include "mfc/core/Exceptions.h"
#include "mfc/core/Object.h"
#include "mfc/core/String.h"

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,  // treated as shareExclusive
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,  // with modeCreate: open an existing file as it is
    typeText = 0x4000,        // CStdioFile only
    typeBinary = 0x8000,      // CStdioFile only
    osNoBuffer = 0x10000,
    osWriteThrough = 0x20000,
    osRandomAccess = 0x40000,
    osSequentialScan = 0x80000,
  };

  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

  // GetBufferPtr: files that hand out their memory directly (CMemFile).
  enum BufferCommand : UINT { bufferRead, bufferWrite, bufferCommit, bufferCheck };
  enum BufferFlags : UINT { bufferDirect = 0x01, bufferBlocking = 0x02 };

  static const HANDLE hFileNull;  // INVALID_HANDLE_VALUE

  CFile();
  // Wraps an open handle; the destructor leaves it open, Close() closes it.
  explicit CFile(HANDLE hFile);
  // Opens or raises CFileException*.
  CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
  ~CFile() override;  // closes a file this object opened (errors ignored)

  operator HANDLE() const { return m_hFile; }

  // FALSE on failure; *pError (when given) receives cause, OS error and name.
  virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);

  virtual UINT Read(void* lpBuf, UINT nCount);  // bytes read, 0 at the end
  virtual void Write(const void* lpBuf, UINT nCount);
  virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);  // the new position
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  // The position ends at the new length, as after Seek(dwNewLen, begin).
  virtual void SetLength(ULONGLONG dwNewLen);
  virtual void Flush();
  virtual void Close();
  virtual void Abort();  // Close without exceptions
  virtual void LockRange(ULONGLONG dwPos, ULONGLONG dwCount);
  virtual void UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount);

  // Direct buffer access (bufferCheck reports bufferDirect where supported).
  // Plain files support none and return 0.
  virtual UINT GetBufferPtr(UINT nCommand, UINT nCount = 0, void** ppBufStart = nullptr,
                            void** ppBufMax = nullptr);

  // Path as opened (full path), its last component, and that without the
  // extension. SetFilePath stores the text as given; null raises
  // CInvalidArgException*.
  virtual CString GetFileName() const;
  virtual CString GetFileTitle() const;
  virtual CString GetFilePath() const;
  virtual void SetFilePath(LPCTSTR lpszNewName);

  static void Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);
  static void Remove(LPCTSTR lpszFileName);

  HANDLE m_hFile;

 protected:
  BOOL m_bCloseOnDelete;
  CString m_strFileName;  // the path
};

// Text or binary file through the C run time. In text mode the run time turns
// each LF written into CR LF and CR LF read back into LF. Wide text is
// converted to and from the thread's ANSI code page (CP_THREAD_ACP): msvcrt's
// own wide conversion in the "C" locale handles only characters up to 0xFF.
class CStdioFile : public CFile {
  DECLARE_DYNAMIC(CStdioFile)
 public:
  CStdioFile();
  // Wraps an open stream; the destructor leaves it open, Close() closes it.
  explicit CStdioFile(FILE* pOpenStream);
  CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);  // raises CFileException*
  ~CStdioFile() override;

  // typeText (the default) or typeBinary; the file is opened as CFile::Open
  // opens it (sharing, creation), the position starts at 0.
  BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;

  // Writes the text; null raises CInvalidArgException*.
  virtual void WriteString(LPCTSTR lpsz);
  // Up to nMax - 1 characters, stopping after a line feed (which is kept);
  // null at the end of the file.
  virtual LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
  // The next line without its line feed; FALSE (and an empty string) at the end.
  virtual BOOL ReadString(CString& rString);

  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
  ULONGLONG GetPosition() const override;
  ULONGLONG GetLength() const override;
  void SetLength(ULONGLONG dwNewLen) override;
  void Flush() override;
  void Close() override;
  void Abort() override;

  FILE* m_pStream;
};

// A file in a heap block. It grows as it is written, in steps of nGrowBytes,
// at least doubling each time (so long writes stay linear).
// A fixed buffer (nGrowBytes 0) cannot grow: writing or SetLength past its
// end raises CFileException* diskFull. Seeking past the end is allowed; a
// later write fills the gap with zeros.
class CMemFile : public CFile {
  DECLARE_DYNAMIC(CMemFile)
 public:
  explicit CMemFile(UINT nGrowBytes = 1024);
  CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  ~CMemFile() override;

  // With nGrowBytes 0 the buffer is fixed and its nBufferSize bytes are the
  // file's content. Otherwise it is empty space the file may reallocate
  // (through Realloc, so it must come from Alloc, i.e. malloc); the file then
  // owns the new block. A buffer the file did not allocate is never freed by
  // it. The file is closed first.
  void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  // Hands the block to the caller (who frees it, with free() unless a
  // subclass allocates otherwise) and leaves the file empty. Read
  // GetLength() before: the block may be larger than the content.
  BYTE* Detach();

  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
  ULONGLONG GetPosition() const override;
  ULONGLONG GetLength() const override;  // bytes written (the content)
  void SetLength(ULONGLONG dwNewLen) override;  // new bytes read as zeros
  void Flush() override;
  void Close() override;  // frees an owned block and empties the file
  void Abort() override;
  void LockRange(ULONGLONG dwPos, ULONGLONG dwCount) override;    // not supported
  void UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount) override;  // not supported
  UINT GetBufferPtr(UINT nCommand, UINT nCount = 0, void** ppBufStart = nullptr,
                    void** ppBufMax = nullptr) override;

 protected:
  // Memory management, replaced by CSharedFile. Alloc and Realloc return
  // null when memory ran out.
  virtual BYTE* Alloc(SIZE_T nBytes);
  virtual BYTE* Realloc(BYTE* lpMem, SIZE_T nBytes);
  virtual BYTE* Memcpy(BYTE* lpMemTarget, const BYTE* lpMemSource, SIZE_T nBytes);
  virtual void Free(BYTE* lpMem);
  // Makes the block at least dwNewLen bytes long (CFileException* diskFull
  // when fixed, CMemoryException* when memory ran out).
  virtual void GrowFile(SIZE_T dwNewLen);

  UINT m_nGrowBytes;
  SIZE_T m_nPosition;
  SIZE_T m_nBufferSize;
  SIZE_T m_nFileSize;
  BYTE* m_lpBuffer;
  BOOL m_bAutoDelete;  // the block is the file's to free
};

// A memory file in moveable global memory, kept locked while the file uses
// it. Detach hands the HGLOBAL over (for the clipboard or a data object);
// its size may exceed GetLength(), so callers reallocate it to that length.
class CSharedFile : public CMemFile {
  DECLARE_DYNAMIC(CSharedFile)
 public:
  explicit CSharedFile(UINT nAllocFlags = GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT,
                       UINT nGrowBytes = 4096);
  ~CSharedFile() override;

  // Unlocks and returns the block (null when nothing was written); the file
  // is left empty. Read GetLength() before.
  HGLOBAL Detach();
  // Takes over a block: its whole size is the content, the position 0. With
  // bAllowGrow the file may reallocate it. The file owns it from now on and
  // frees it on Close unless it is detached again.
  void SetHandle(HGLOBAL hGlobalMemory, BOOL bAllowGrow = TRUE);

 protected:
  BYTE* Alloc(SIZE_T nBytes) override;
  BYTE* Realloc(BYTE* lpMem, SIZE_T nBytes) override;
  void Free(BYTE* lpMem) override;

  UINT m_nAllocFlags;
  HGLOBAL m_hGlobalMemory;
  UINT m_nDefaultGrowBytes;  // growth step restored after SetHandle/Detach
};
