// CZELBinaryReader: CZELReader over a block decoded from Base64 text (owned)
// or over a caller's block read in place (not owned, which must outlive the
// reader). Values are little-endian and unaligned, as CZELBinaryBuffer
// writes them.
#pragma once

#include "core/helpers/ZELReader.h"

class CZELBinaryReader : public CZELReader {
  DECLARE_DYNAMIC(CZELBinaryReader)

 public:
  // Decodes standard Base64; every character outside "A-Za-z0-9+/" (the "="
  // padding and line breaks included) is skipped, and the bits of an
  // incomplete last group are dropped. A null text, or memory running out,
  // leaves the reader without data.
  explicit CZELBinaryReader(const char* base64Text);
  // The same from UTF-16 text, decoded where it stands: a unit outside
  // ASCII is skipped like any other outside the alphabet.
  explicit CZELBinaryReader(const wchar_t* base64Text);
  // Reads data[0..size) in place; a null block has no data.
  CZELBinaryReader(const BYTE* data, UINT size);

  CString ReadString(LPCWSTR defaultText = nullptr) override;
  CString ReadChars(int count, LPCWSTR defaultText = nullptr) override;
  bool ReadBool(bool defaultValue = false) override {
    return ReadValue<BYTE>(defaultValue ? 1 : 0) != 0;
  }
  WCHAR ReadWChar(WCHAR defaultValue = 0) override { return ReadValue(defaultValue); }
  int ReadInt(int defaultValue = 0) override { return ReadValue(defaultValue); }
  long ReadLong(long defaultValue = 0) override { return ReadValue(defaultValue); }
  UINT ReadUInt(UINT defaultValue = 0) override { return ReadValue(defaultValue); }
  DWORD ReadDWord(DWORD defaultValue = 0) override { return ReadValue(defaultValue); }
  float ReadFloat(float defaultValue = 0) override { return ReadValue(defaultValue); }
  double ReadDouble(double defaultValue = 0) override { return ReadValue(defaultValue); }
  char ReadChar(char defaultValue = 0) override { return ReadValue(defaultValue); }
  BYTE ReadByte(BYTE defaultValue = 0) override { return ReadValue(defaultValue); }
  short ReadShort(short defaultValue = 0) override { return ReadValue(defaultValue); }
  WORD ReadWord(WORD defaultValue = 0) override { return ReadValue(defaultValue); }
  __int64 ReadInt64(__int64 defaultValue = 0) override { return ReadValue(defaultValue); }
  ULONGLONG ReadUInt64(ULONGLONG defaultValue = 0) override { return ReadValue(defaultValue); }


 private:
  // Decodes as the constructor says into out, which holds at least
  // length / 4 * 3 + 3 bytes; returns the bytes written.
  template <typename Char>
  static UINT DecodeBase64(const Char* text, size_t length, BYTE* out);
  template <typename Char>
  void TakeBase64(const Char* text, size_t length);

  template <typename T>
  T ReadValue(T defaultValue) {
    T value;
    ReadWithDefault(&value, sizeof(T), &defaultValue, sizeof(T));
    return value;
  }
};
