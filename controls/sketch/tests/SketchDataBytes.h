// Byte strings of the Sketch's Data stream spelled out field by field, and
// the way between them and the objects' records.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "controls/sketch/ZELSketchSerialize.h"

namespace sketch_test {

using Bytes = std::vector<BYTE>;

// Little-endian fields appended in order.
struct Stream {
  Bytes b;
  Stream& u8(BYTE v) {
    b.push_back(v);
    return *this;
  }
  Stream& u16(WORD v) { return u8(static_cast<BYTE>(v)).u8(static_cast<BYTE>(v >> 8)); }
  Stream& i32(int v) {
    const auto u = static_cast<UINT>(v);
    return u16(static_cast<WORD>(u)).u16(static_cast<WORD>(u >> 16));
  }
  Stream& f32(float v) {
    UINT u;
    memcpy(&u, &v, 4);
    return i32(static_cast<int>(u));
  }
  // The archive's Unicode form with a one-byte count (fewer than 255 units).
  Stream& str(const std::wstring& s) {
    u8(0xFF).u16(0xFFFE).u8(static_cast<BYTE>(s.size()));
    for (wchar_t c : s) u16(c);
    return *this;
  }
  Stream& raw(const void* p, size_t n) {
    const auto* q = static_cast<const BYTE*>(p);
    b.insert(b.end(), q, q + n);
    return *this;
  }
  Stream& add(const Bytes& more) { return raw(more.data(), more.size()); }
};

inline Bytes Contents(const CZELBinaryBuffer& buffer) {
  Bytes bytes(buffer.m_nByteCount);
  if (!bytes.empty()) buffer.CopyTo(bytes.data(), buffer.m_nByteCount);
  return bytes;
}

// The object's record.
inline Bytes Record(CZELSketchObject& object) {
  CZELBinaryBuffer buffer;
  EXPECT_TRUE(object.WriteBinary(buffer));
  return Contents(buffer);
}

// Reads the object from bytes in place; the bytes left afterwards.
inline UINT ReadRecord(CZELSketchObject& object, const Bytes& bytes,
                       CZELSketchLayer<CZELSketchPoint>& points) {
  const BYTE none = 0;
  CZELBinaryReader reader(bytes.empty() ? &none : bytes.data(), static_cast<UINT>(bytes.size()));
  object.ReadBinary(reader, points);
  return reader.GetBytesLeft();
}

inline std::string Hex(const Bytes& bytes) {
  std::string s;
  char sz[4];
  for (BYTE c : bytes) {
    snprintf(sz, sizeof(sz), "%02X ", c);
    s += sz;
  }
  return s;
}

// A control's Data (any class with GetData answering a BSTR).
template <class C>
std::wstring DataText(C& control) {
  BSTR b = control.GetData();
  std::wstring s(b, ::SysStringLen(b));
  ::SysFreeString(b);
  return s;
}

// Standard Base64 of the bytes, one line.
inline std::wstring Base64(const Bytes& bytes) {
  CZELBinaryBuffer buffer;
  if (!bytes.empty()) buffer.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  const CStringA text = buffer.GetBase64();
  return std::wstring(text.GetString(), text.GetString() + text.GetLength());
}

inline Bytes Unbase64(const std::wstring& text) {
  const std::string narrow(text.begin(), text.end());
  CZELBinaryReader reader(narrow.c_str());
  Bytes bytes(reader.GetBytesLeft());
  if (!bytes.empty()) reader.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

}  // namespace sketch_test
