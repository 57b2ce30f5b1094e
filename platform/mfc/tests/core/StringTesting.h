// Test support for the string tests: readable failure output and a check that
// a statement raises a framework exception of a given class.
#pragma once

#include <ostream>

#include "mfc/core/Exceptions.h"
#include "mfc/core/String.h"

inline void PrintTo(const CStringW& str, std::ostream* os) {
  *os << "L\"";
  for (int i = 0; i < str.GetLength(); ++i) {
    wchar_t c = str.GetString()[i];
    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
      *os << static_cast<char>(c);
    } else {
      char hex[12];
      wsprintfA(hex, "\\x%04X", static_cast<unsigned>(c));
      *os << hex;
    }
  }
  *os << "\" (length " << str.GetLength() << ")";
}

inline void PrintTo(const CStringA& str, std::ostream* os) {
  *os << '"';
  for (int i = 0; i < str.GetLength(); ++i) {
    unsigned char c = static_cast<unsigned char>(str.GetString()[i]);
    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
      *os << static_cast<char>(c);
    } else {
      char hex[8];
      wsprintfA(hex, "\\x%02X", c);
      *os << hex;
    }
  }
  *os << "\" (length " << str.GetLength() << ")";
}

// True when f() throws E* (the exception is deleted); false when it returns or
// throws another framework exception.
template <typename E, typename F>
bool ThrowsFrameworkException(F&& f) {
  try {
    f();
  } catch (E* e) {
    e->Delete();
    return true;
  } catch (CException* e) {
    e->Delete();
  }
  return false;
}

// String table of the test programs (string_test.rc).
enum : UINT {
  IDS_TEST_HELLO = 101,
  IDS_TEST_FORMAT = 102,
  IDS_TEST_MESSAGE = 103,
  IDS_TEST_CAFE = 104,
  IDS_TEST_OTHER_BLOCK = 117,
  IDS_TEST_LONG = 4000,
  IDS_TEST_MISSING = 105,
};
