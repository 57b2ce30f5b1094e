// CZELStringBuffer: builds a long wide string piece by piece. Every typed
// write appends the value's text as UTF-16 units without terminator; the
// result is read with GetString or AllocSysString. Numbers use the
// framework's printf formatting ("%d", "%u", "%I64d", "%I64u", "%f").
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "core/helpers/ZELBuffer.h"

class CZELStringBuffer final : public CZELBuffer {
  DECLARE_DYNAMIC(CZELStringBuffer)

 public:
  explicit CZELStringBuffer(UINT blockSize = kDefaultBlockSize) : CZELBuffer(blockSize) {}

  bool Write(const void* data, UINT bytes) override { return Append(data, bytes); }
  bool WriteUInt64(ULONGLONG value) override;
  bool WriteInt64(__int64 value) override;
  bool WriteWord(WORD value) override { return WriteUInt(value); }
  bool WriteShort(short value) override { return WriteInt(value); }
  bool WriteByte(BYTE value) override { return WriteInt(value); }
  bool WriteBool(bool value) override { return WriteWChar(value ? L'1' : L'0'); }
  bool WriteDouble(double value) override;
  bool WriteFloat(float value) override { return WriteDouble(value); }
  bool WriteDWord(DWORD value) override { return WriteUInt(value); }
  bool WriteLong(long value) override { return WriteInt(value); }
  bool WriteUInt(UINT value) override;
  bool WriteInt(int value) override;
  bool WriteWChar(WCHAR value) override { return Append(&value, 2); }
  // The 8-bit character as one UTF-16 unit (thread ANSI code page), so the
  // text stays aligned on characters.
  bool WriteChar(char value) override;
  // The characters up to the terminator; a null text appends nothing and
  // returns false. The flag is not used here.
  bool WriteString(LPCWSTR text, BOOL withCount = FALSE) override;

  // The raw bytes of every element, last dimension varying fastest. Elements
  // that are strings, variants or interfaces are written as WriteVariant
  // writes a value of their type (never their pointers), and their copies
  // are freed. Arrays of records are not supported. False for a null or
  // unsupported array or at the first write that fails; an array without
  // elements appends nothing and returns true.
  bool WriteSafeArray(SAFEARRAY* array);
  // The value's text by its type; VT_BYREF values through their pointer (a
  // null pointer reads as zero, false or the empty string), VT_ARRAY through
  // WriteSafeArray. Empty and null write nothing and return true; IDispatch,
  // VARIANT, DECIMAL, VT_RECORD and the types above VT_UI8 write nothing and
  // return false, as does a null pointer.
  bool WriteVariant(const VARIANT* value);

 private:
  bool WriteElement(VARTYPE vt, const void* element);
};
