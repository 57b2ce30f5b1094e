#include "core/helpers/ZELBinaryReader.h"

#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include <array>

#include "mfc/core/Exceptions.h"

IMPLEMENT_DYNAMIC(CZELBinaryReader, CZELReader)

namespace {

constexpr BYTE kSkip = 0x80;

// Six-bit value of each character of the standard alphabet, kSkip elsewhere.
constexpr std::array<BYTE, 256> MakeDecodeTable() {
  std::array<BYTE, 256> table{};
  for (auto& v : table) v = kSkip;
  const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (BYTE i = 0; i < 64; ++i) table[static_cast<BYTE>(alphabet[i])] = i;
  return table;
}
constexpr std::array<BYTE, 256> kDecode = MakeDecodeTable();

// The six-bit value of a character, kSkip outside the alphabet.
inline UINT Base64Value(char ch) { return kDecode[static_cast<BYTE>(ch)]; }
inline UINT Base64Value(wchar_t ch) { return ch < 0x80 ? kDecode[ch] : kSkip; }

}  // namespace

template <typename Char>
UINT CZELBinaryReader::DecodeBase64(const Char* text, size_t length, BYTE* out) {
  const Char* s = text;
  const Char* const end = s + length;
  BYTE* o = out;
  UINT quad = 0;
  int have = 0;
  while (s < end) {
    if (have == 0) {
      // Whole groups of four alphabet characters, the usual case.
      while (end - s >= 4) {
        const UINT a = Base64Value(s[0]), b = Base64Value(s[1]), c = Base64Value(s[2]),
                   d = Base64Value(s[3]);
        if ((a | b | c | d) & kSkip) break;
        const UINT v = (a << 18) | (b << 12) | (c << 6) | d;
        o[0] = static_cast<BYTE>(v >> 16);
        o[1] = static_cast<BYTE>(v >> 8);
        o[2] = static_cast<BYTE>(v);
        o += 3;
        s += 4;
      }
      if (s == end) break;
    }
    const UINT v = Base64Value(*s++);
    if (v & kSkip) continue;
    quad = (quad << 6) | v;
    if (++have == 4) {
      o[0] = static_cast<BYTE>(quad >> 16);
      o[1] = static_cast<BYTE>(quad >> 8);
      o[2] = static_cast<BYTE>(quad);
      o += 3;
      quad = 0;
      have = 0;
    }
  }
  // Two characters carry one byte, three carry two; one carries none.
  if (have == 2) {
    *o++ = static_cast<BYTE>(quad >> 4);
  } else if (have == 3) {
    *o++ = static_cast<BYTE>(quad >> 10);
    *o++ = static_cast<BYTE>(quad >> 2);
  }
  return static_cast<UINT>(o - out);
}

CZELBinaryReader::CZELBinaryReader(const char* base64Text) {
  if (base64Text) TakeBase64(base64Text, strlen(base64Text));
}

CZELBinaryReader::CZELBinaryReader(const wchar_t* base64Text) {
  if (base64Text) TakeBase64(base64Text, wcslen(base64Text));
}

template <typename Char>
void CZELBinaryReader::TakeBase64(const Char* text, size_t length) {
  if (length == 0) return;
  BYTE* block = static_cast<BYTE*>(malloc(length / 4 * 3 + 3));
  if (!block) return;
  const UINT size = DecodeBase64(text, length, block);
  if (size == 0) {
    free(block);
    return;
  }
  m_bOwner = 1;
  m_nSize = m_nLeft = size;
  m_pStart = m_pRead = block;
}

CZELBinaryReader::CZELBinaryReader(const BYTE* data, UINT size) {
  if (!data) return;
  m_nSize = m_nLeft = size;
  m_pStart = m_pRead = data;
}

CString CZELBinaryReader::ReadString(LPCWSTR defaultText) {
  // With the count missing the data have run out: the default, as for every
  // other read (a count of 0 would give the empty string instead).
  const int count = m_nLeft >= sizeof(int) ? ReadInt(0) : -1;
  if (count < 0) {
    // Run out, or not a count any writer makes: damaged from here on.
    m_pRead += m_nLeft;
    m_nLeft = 0;
    m_bCut = true;
    return CString(defaultText);
  }
  return ReadChars(count, defaultText);
}

CString CZELBinaryReader::ReadChars(int count, LPCWSTR defaultText) {
  if (count < 0) AfxThrowInvalidArgException();
  const ULONGLONG bytes = static_cast<ULONGLONG>(count) * 2;
  if (bytes > m_nLeft) {
    // Checked before any allocation: a damaged count must not make the
    // reader ask for gigabytes. The result is what ReadWithDefault gives.
    m_pRead += m_nLeft;
    m_nLeft = 0;
    m_bCut = true;
    if (!defaultText) return CString();
    const size_t length = wcslen(defaultText);
    return CString(defaultText, static_cast<int>(length < static_cast<size_t>(count) ? length : count));
  }
  CString result;
  if (count == 0) return result;
  wchar_t* out = result.GetBufferSetLength(count);
  ReadWithDefault(out, static_cast<UINT>(bytes), nullptr, 0);
  result.ReleaseBufferSetLength(count);
  return result;
}
