/*
 * Serialises strings and archive length prefixes through the fixed-size writes, which all end in
 * CZELBuffer::Append.
 */
#include "core/helpers/ZELBinaryBuffer.h"

#include <wchar.h>

IMPLEMENT_DYNAMIC(CZELBinaryBuffer, CZELBuffer)

bool CZELBinaryBuffer::WriteString(LPCWSTR text, BOOL withCount) {
  if (!text) {
    if (withCount) WriteInt(0);
    return false;
  }
  const size_t n = wcslen(text);
  // The count is an int and the byte count a UINT.
  if (n > 0x7FFFFFFF) return false;
  if (withCount) WriteInt(static_cast<int>(n));
  return Append(text, static_cast<UINT>(n * 2));
}

bool CZELBinaryBuffer::WriteArchiveStringLength(UINT length) {
  // The marker bytes are FF FE FF. Each wider field follows an all-ones escape of the narrower
  // one: length 300 gives FF, then 2C 01.
  bool ok = WriteByte(0xFF) && WriteWord(0xFFFE);
  if (!ok) return false;
  if (length < 0xFF) return WriteByte(static_cast<BYTE>(length));
  if (!WriteByte(0xFF)) return false;
  if (length < 0xFFFE) return WriteWord(static_cast<WORD>(length));
  if (!WriteWord(0xFFFF)) return false;
  if (length < 0xFFFFFFFF) return WriteDWord(length);
  return WriteDWord(0xFFFFFFFF) && WriteUInt64(length);
}
