/*
 * Lets minizip read a zip archive straight from memory. Open finds and locks a "STYLE" resource
 * and passes its bytes to OpenMemory, which fills m_stream and gives minizip a table of callbacks.
 * Those callbacks share the one Stream: reads and seeks move nPos and keep it within cbData, and a
 * write sets nError. Both ways of opening close the previous archive first.
 */
#include "xtp/themes/XTPStyleArchive.h"

#include <minizip/unzip.h>

#include <cstring>

namespace {

// minizip's file functions over a block of memory: the "file name" it hands
// to open is the stream itself.
typedef CXTPStyleArchive::Stream MemoryStream;

voidpf ZCALLBACK OpenMemoryStream(voidpf, const void* pFileName, int nMode) {
  // Refuses any mode other than plain reading, since the bytes may be a module's resource.
  if ((nMode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return nullptr;
  return const_cast<void*>(pFileName);
}

uLong ZCALLBACK ReadMemory(voidpf, voidpf pStream, void* pBuffer, uLong cb) {
  auto* p = static_cast<MemoryStream*>(pStream);
  // A read past the end is cut short, not refused: with 100 bytes and nPos at 90, a request for 20
  // returns 10 and leaves nPos at 100.
  const ZPOS64_T nLeft = p->nPos < p->cbData ? p->cbData - p->nPos : 0;
  const uLong n = cb < nLeft ? cb : static_cast<uLong>(nLeft);
  if (n) std::memcpy(pBuffer, p->pData + p->nPos, n);
  p->nPos += n;
  return n;
}

// Reports zero bytes written and leaves a lasting error that ErrorMemory returns.
uLong ZCALLBACK WriteMemory(voidpf, voidpf pStream, const void*, uLong) {
  static_cast<MemoryStream*>(pStream)->nError = 1;
  return 0;
}

ZPOS64_T ZCALLBACK TellMemory(voidpf, voidpf pStream) {
  return static_cast<MemoryStream*>(pStream)->nPos;
}

long ZCALLBACK SeekMemory(voidpf, voidpf pStream, ZPOS64_T nOffset, int nOrigin) {
  auto* p = static_cast<MemoryStream*>(pStream);
  ZPOS64_T nBase = 0;
  switch (nOrigin) {
    case ZLIB_FILEFUNC_SEEK_SET:
      nBase = 0;
      break;
    case ZLIB_FILEFUNC_SEEK_CUR:
      nBase = p->nPos;
      break;
    case ZLIB_FILEFUNC_SEEK_END:
      nBase = p->cbData;
      break;
    default:
      return -1;
  }
  // Subtracting first avoids overflow in nBase + nOffset. With 100 bytes and nPos at 40, an offset
  // of 60 reaches the end and 61 is refused, leaving nPos alone.
  if (nOffset > p->cbData - nBase) return -1;
  p->nPos = nBase + nOffset;
  return 0;
}

// Nothing to release: the bytes are not owned and the stream is a member of the archive.
int ZCALLBACK CloseMemory(voidpf, voidpf) { return 0; }

int ZCALLBACK ErrorMemory(voidpf, voidpf pStream) {
  return static_cast<MemoryStream*>(pStream)->nError;
}

}  // namespace

BOOL CXTPStyleArchive::Open(HMODULE hModule, LPCWSTR lpszResourceName) {
  Close();
  if (!lpszResourceName) return FALSE;
  HRSRC hRes = ::FindResourceW(hModule, lpszResourceName, L"STYLE");
  if (!hRes) return FALSE;
  const DWORD cb = ::SizeofResource(hModule, hRes);
  HGLOBAL hData = ::LoadResource(hModule, hRes);
  const void* pData = hData ? ::LockResource(hData) : nullptr;
  return pData && OpenMemory(pData, cb);
}

BOOL CXTPStyleArchive::OpenMemory(const void* pData, DWORD cbData) {
  Close();
  if (!pData || !cbData) return FALSE;
  m_stream.pData = static_cast<const BYTE*>(pData);
  m_stream.cbData = cbData;
  m_stream.nPos = 0;
  m_stream.nError = 0;
  zlib_filefunc64_def functions = {};
  functions.zopen64_file = OpenMemoryStream;
  functions.zread_file = ReadMemory;
  functions.zwrite_file = WriteMemory;
  functions.ztell64_file = TellMemory;
  functions.zseek64_file = SeekMemory;
  functions.zclose_file = CloseMemory;
  functions.zerror_file = ErrorMemory;
  // minizip copies the function table, so a local one will do, but it keeps the address of
  // m_stream, which must stay in place while the handle is open.
  m_hZip = unzOpen2_64(&m_stream, &functions);
  return m_hZip != nullptr;
}

// Clearing the handle makes a second call harmless, such as the destructor's after an explicit
// Close.
int CXTPStyleArchive::Close() {
  const int nResult = m_hZip ? unzClose(m_hZip) : 0;
  m_hZip = nullptr;
  return nResult;
}
