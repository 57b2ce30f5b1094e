// A "STYLE" resource of a module opened as a zip archive in memory, for the
// markup themes to load their parts from. The resource's bytes stay in the
// module; the archive is closed when the object goes.
#pragma once

#include <windows.h>

typedef void* unzFile;

class CXTPStyleArchive {
 public:
  CXTPStyleArchive() = default;
  ~CXTPStyleArchive() { Close(); }
  CXTPStyleArchive(const CXTPStyleArchive&) = delete;
  CXTPStyleArchive& operator=(const CXTPStyleArchive&) = delete;

  // FALSE when the module has no such resource or it is no zip archive.
  BOOL Open(HMODULE hModule, LPCWSTR lpszResourceName);
  // Bytes that outlive the object (a resource, a test's buffer).
  BOOL OpenMemory(const void* pData, DWORD cbData);
  // The zip reader's close result; 0 when nothing was open.
  int Close();

  unzFile GetHandle() const { return m_hZip; }

 // The read position in the bytes, for minizip's file functions.
  struct Stream {
    const BYTE* pData = nullptr;
    unsigned long long cbData = 0;
    unsigned long long nPos = 0;
    int nError = 0;
  };

 private:
  Stream m_stream;
  unzFile m_hZip = nullptr;
};
