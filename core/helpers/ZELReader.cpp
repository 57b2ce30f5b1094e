#include "core/helpers/ZELReader.h"

#include <stdlib.h>
#include <string.h>

IMPLEMENT_DYNAMIC(CZELReader, CObject)

CZELReader::~CZELReader() {
  if (m_bOwner) free(const_cast<BYTE*>(m_pStart));
}

UINT CZELReader::Read(void* dest, UINT bytes) {
  if (m_nLeft == 0 || bytes == 0) return 0;
  if (bytes > m_nLeft) {
    m_pRead += m_nLeft;
    m_nLeft = 0;
    m_bCut = true;
    return 0;
  }
  if (!dest) return 0;
  memcpy(dest, m_pRead, bytes);
  m_pRead += bytes;
  m_nLeft -= bytes;
  return bytes;
}

UINT CZELReader::ReadShortWithDefault(void* dest, UINT bytes, const void* defaultValue,
                                      UINT defaultBytes) {
  if (!dest) return 0;
  m_pRead += m_nLeft;
  m_nLeft = 0;
  m_bCut = true;
  if (!defaultValue || defaultBytes == 0) return 0;
  const UINT n = bytes < defaultBytes ? bytes : defaultBytes;
  memmove(dest, defaultValue, n);
  return n;
}

UINT CZELReader::ReadArchiveStringLength(int& charSize) {
  charSize = 1;
  const BYTE b = ReadByte(0);
  if (b < 0xFF) return b;
  WORD w = ReadWord(0);
  if (w == 0xFFFE) {
    charSize = 2;
    const BYTE wb = ReadByte(0);
    if (wb < 0xFF) return wb;
    w = ReadWord(0);
  }
  if (w < 0xFFFF) return w;
  const DWORD dw = ReadDWord(0);
  if (dw < 0xFFFFFFFF) return dw;
  const ULONGLONG qw = ReadUInt64(0);
  return qw <= 0x7FFFFFFF ? static_cast<UINT>(qw) : 0x7FFFFFFEu;
}

CString CZELReader::ReadArchiveString() {
  int charSize = 1;
  const UINT length = ReadArchiveStringLength(charSize);
  if (length == 0) return CString();
  const ULONGLONG bytes = static_cast<ULONGLONG>(length) * static_cast<UINT>(charSize);
  if (bytes > m_nLeft) {
    m_pRead += m_nLeft;
    m_nLeft = 0;
    m_bCut = true;
    return CString();
  }
  // Not over int: the characters are all in the block.
  const BYTE* chars = m_pRead;
  m_pRead += bytes;
  m_nLeft -= static_cast<UINT>(bytes);
  if (charSize == 2) {
    CString result;
    wchar_t* out = result.GetBufferSetLength(static_cast<int>(length));
    memcpy(out, chars, static_cast<size_t>(bytes));  // the block may be unaligned
    result.ReleaseBufferSetLength(static_cast<int>(length));
    return result;
  }
  return CString(reinterpret_cast<const char*>(chars), static_cast<int>(length));
}

HFONT CZELReader::ReadFontHandle(HFONT hFont) {
  LOGFONTW lf = {};
  if (!hFont || ::GetObjectW(hFont, sizeof(lf), &lf) != sizeof(lf)) {
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  }
  static_assert(sizeof(LOGFONTW) == 92);
  const LOGFONTW current = lf;
  ReadWithDefault(&lf, sizeof(lf), &current, sizeof(current));
  // Data may carry a face name without its terminator.
  lf.lfFaceName[LF_FACESIZE - 1] = 0;
  return ::CreateFontIndirectW(&lf);
}
