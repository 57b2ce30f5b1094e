// Test support for the collection tests: exception checks, an element type
// that counts its lives, and archive round trips through a memory file.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <functional>
#include <string>
#include <vector>

#include "StringTesting.h"  // readable CString values in failures
#include "mfc/core/Archive.h"
#include "zel/testing/ArchiveBytes.h"
#include "mfc/core/Collections.h"
#include "mfc/core/File.h"

using zel::testing::ArchiveCause;
using zel::testing::Bytes;

// True when f() raises CInvalidArgException* (deleted here).
inline bool ThrowsInvalidArg(const std::function<void()>& f) {
  try {
    f();
  } catch (CInvalidArgException* e) {
    e->Delete();
    return true;
  } catch (CException* e) {
    e->Delete();
  }
  return false;
}

// Counts constructions and destructions; live() must match what a
// container holds.
struct Probe {
  static inline int s_created = 0;
  static inline int s_destroyed = 0;
  static int live() { return s_created - s_destroyed; }
  static void reset() { s_created = s_destroyed = 0; }

  int value = 0;
  Probe() { ++s_created; }
  Probe(int v) : value(v) { ++s_created; }
  Probe(const Probe& other) : value(other.value) { ++s_created; }
  Probe& operator=(const Probe&) = default;
  ~Probe() { ++s_destroyed; }
  bool operator==(const Probe& other) const { return value == other.value; }
};

// A serializable object for the object collections (each test program
// includes this header from one file only).
class CTestPoint : public CObject {
  DECLARE_SERIAL(CTestPoint)
 public:
  CTestPoint() = default;
  explicit CTestPoint(int v) : m_v(v) {}
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring())
      ar << m_v;
    else
      ar >> m_v;
  }
  int m_v = 0;
};
IMPLEMENT_SERIAL(CTestPoint, CObject, 1)

// The object record of a first CTestPoint(7): new class, schema 1, name.
inline Bytes FirstTestPointRecord() {
  Bytes b = {0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00};
  for (char c : std::string("CTestPoint")) b.push_back(static_cast<BYTE>(c));
  Bytes value = {0x07, 0x00, 0x00, 0x00};
  b.insert(b.end(), value.begin(), value.end());
  return b;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// What ob.Serialize writes.
inline Bytes Store(CObject& ob) {
  return zel::testing::ArchiveBytes([&](CArchive& ar) { ob.Serialize(ar); });
}

// ob.Serialize reading bytes.
inline void Load(CObject& ob, const Bytes& bytes) {
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) { ob.Serialize(ar); });
}

inline std::string Hex(const Bytes& bytes) {
  std::string s;
  char two[4];
  for (BYTE b : bytes) {
    wsprintfA(two, "%02X ", b);
    s += two;
  }
  return s;
}
