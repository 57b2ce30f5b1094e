// CZELBinaryBuffer: writes every value as its raw little-endian bytes, without
// alignment or padding, in the form CZELBinaryReader reads back. Strings are
// an int count of UTF-16 units followed by the units, or the framework
// archive's length-prefixed form (WriteArchiveStringLength).
#pragma once

#include "core/helpers/ZELBuffer.h"

class CZELBinaryBuffer : public CZELBuffer {
  DECLARE_DYNAMIC(CZELBinaryBuffer)

 public:
  explicit CZELBinaryBuffer(UINT blockSize = kDefaultBlockSize) : CZELBuffer(blockSize) {}

  bool Write(const void* data, UINT bytes) override { return Append(data, bytes); }
  bool WriteUInt64(ULONGLONG value) override { return Append(&value, 8); }
  bool WriteInt64(__int64 value) override { return Append(&value, 8); }
  bool WriteWord(WORD value) override { return Append(&value, 2); }
  bool WriteShort(short value) override { return Append(&value, 2); }
  bool WriteByte(BYTE value) override { return Append(&value, 1); }
  bool WriteBool(bool value) override {
    const BYTE b = value ? 1 : 0;
    return Append(&b, 1);
  }
  bool WriteDouble(double value) override { return Append(&value, 8); }
  bool WriteFloat(float value) override { return Append(&value, 4); }
  bool WriteDWord(DWORD value) override { return Append(&value, 4); }
  bool WriteLong(long value) override { return Append(&value, 4); }
  bool WriteUInt(UINT value) override { return Append(&value, 4); }
  bool WriteInt(int value) override { return Append(&value, 4); }
  bool WriteWChar(WCHAR value) override { return Append(&value, 2); }
  bool WriteChar(char value) override { return Append(&value, 1); }
  // With withCount: WriteInt(n), then the n UTF-16 units without terminator;
  // without: the units only. A null text writes the count 0 (with withCount)
  // and returns false.
  bool WriteString(LPCWSTR text, BOOL withCount) override;

  // The length prefix of a wide string in the framework archive's form
  // (0xFF, 0xFFFE, then 1, 2, 4 or 8 bytes of length); the caller appends
  // the characters. ReadArchiveString and CArchive read it back.
  bool WriteArchiveStringLength(UINT length);
};
