/*
 * Reads and writes the length-prefixed messages of both protocols. The parsers keep no state:
 * given too few bytes they return kNeedMore, and the caller tries again from the same start once
 * more have arrived. Just kComplete makes the reported sizes usable. Both message parsers leave
 * strings to ParseString, which gets the length and character size from ParseStringPrefix;
 * AppendStringPrefix is the writing counterpart for 8-bit strings.
 */
#include "platform/zelservers/WireFormat.h"

#include <cstring>

namespace zel::servers {

namespace {

uint64_t ReadLittleEndian(const BYTE* p, size_t bytes) {
  uint64_t value = 0;
  // Goes from the last byte down, so 34 12 gives 0x12, then 0x1234.
  for (size_t i = bytes; i-- > 0;) value = (value << 8) | p[i];
  return value;
}

// The 1, 2, 4 or 8-byte steps of a length after the first 0xFF (and, for
// UTF-16, after the marker): at p, n bytes there.
ParseStatus ParseLengthSteps(const BYTE* p, size_t n, size_t& used, uint64_t& length) {
  used = 0;
  if (n < 1) return ParseStatus::kNeedMore;
  // A step filled with ones means that the next, wider one follows. FF 2C 01 stops at the WORD:
  // length 300, 3 bytes used.
  if (p[0] < 0xFF) {
    used = 1;
    length = p[0];
    return ParseStatus::kComplete;
  }
  if (n < 3) return ParseStatus::kNeedMore;
  const uint64_t w = ReadLittleEndian(p + 1, 2);
  if (w < 0xFFFF) {
    used = 3;
    length = w;
    return ParseStatus::kComplete;
  }
  if (n < 7) return ParseStatus::kNeedMore;
  const uint64_t d = ReadLittleEndian(p + 3, 4);
  if (d < 0xFFFFFFFF) {
    used = 7;
    length = d;
    return ParseStatus::kComplete;
  }
  if (n < 15) return ParseStatus::kNeedMore;
  used = 15;
  length = ReadLittleEndian(p + 7, 8);
  return ParseStatus::kComplete;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void AppendLittleEndian(Bytes& out, uint64_t value, size_t bytes) {
  for (size_t i = 0; i < bytes; ++i) out.push_back(static_cast<BYTE>(value >> (8 * i)));
}

ParseStatus ParseStringPrefix(const BYTE* p, size_t n, size_t& prefixBytes, int& charSize,
                              uint64_t& length) {
  charSize = 1;
  prefixBytes = 0;
  if (n < 1) return ParseStatus::kNeedMore;
  if (p[0] < 0xFF) {
    prefixBytes = 1;
    length = p[0];
    return ParseStatus::kComplete;
  }
  // The marker takes three bytes, so until they are there the character size is unknown.
  if (n < 3) return ParseStatus::kNeedMore;
  size_t used = 0;
  if (ReadLittleEndian(p + 1, 2) == 0xFFFE) {
    // The UTF-16 marker; the steps start again after it.
    charSize = 2;
    const ParseStatus status = ParseLengthSteps(p + 3, n - 3, used, length);
    // The three marker bytes count as part of the prefix: FF FE FF 05 is 4 bytes long and
    // announces 5 UTF-16 characters.
    prefixBytes = 3 + used;
    return status;
  }
  const ParseStatus status = ParseLengthSteps(p, n, used, length);
  prefixBytes = used;
  return status;
}

ParseStatus ParseString(const BYTE* p, size_t n, size_t& used, std::string& text) {
  size_t prefix = 0;
  int charSize = 1;
  uint64_t length = 0;
  const ParseStatus status = ParseStringPrefix(p, n, prefix, charSize, length);
  if (status != ParseStatus::kComplete) return status;
  // Dividing the limit avoids overflow when a QWORD length is multiplied. For UTF-16 it allows
  // 8388608 characters. The test comes before the wait for the characters, so an excessive length
  // is refused on its prefix alone.
  if (length > kMaxStandInStringBytes / static_cast<uint64_t>(charSize))
    return ParseStatus::kInvalid;
  const size_t bytes = static_cast<size_t>(length) * static_cast<size_t>(charSize);
  // A complete prefix lies within n, so the subtraction cannot wrap.
  if (n - prefix < bytes) return ParseStatus::kNeedMore;
  used = prefix + bytes;
  if (charSize == 1) {
    text.assign(reinterpret_cast<const char*>(p + prefix), bytes);
    return ParseStatus::kComplete;
  }
  std::wstring wide(static_cast<size_t>(length), L'\0');
  // Copied because the characters may start at an odd address.
  if (bytes) std::memcpy(wide.data(), p + prefix, bytes);
  text.clear();
  if (!wide.empty()) {
    // The first call measures, the second converts. The explicit length keeps embedded nulls and
    // adds no terminator. A failed conversion leaves the text empty, but the message still counts
    // as complete.
    const int need = WideCharToMultiByte(CP_THREAD_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    text.resize(need > 0 ? static_cast<size_t>(need) : 0);
    if (need > 0)
      WideCharToMultiByte(CP_THREAD_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(),
                          need, nullptr, nullptr);
  }
  return ParseStatus::kComplete;
}

ParseStatus ParseSyncMessage(const BYTE* p, size_t n, WireMessage& message) {
  message = WireMessage();
  message.kindBytes = 1;
  if (n < 1) return ParseStatus::kNeedMore;
  // The kind byte is signed on the wire.
  message.kind = static_cast<signed char>(p[0]);
  if (message.kind == kSyncData) {
    if (n < 3) return ParseStatus::kNeedMore;
    const size_t length = static_cast<size_t>(ReadLittleEndian(p + 1, 2));
    // 03 02 00 41 42 has length 2 and size 5; with the last byte missing, 1 is less than 2 and
    // more is needed.
    if (n - 3 < length) return ParseStatus::kNeedMore;
    message.data.assign(p + 3, p + 3 + length);
    message.size = 3 + length;
    return ParseStatus::kComplete;
  }
  if (message.kind == kSyncResponse) {
    size_t used = 0;
    const ParseStatus status = ParseString(p + 1, n - 1, used, message.text);
    if (status != ParseStatus::kComplete) return status;
    message.hasText = true;
    message.size = 1 + used;
    return status;
  }
  // Other kinds, unknown ones included, are taken as a single byte, so parsing goes on at the
  // next.
  message.size = 1;
  return ParseStatus::kComplete;
}

ParseStatus ParseEngineMessage(const BYTE* p, size_t n, WireMessage& message) {
  message = WireMessage();
  message.kindBytes = 4;
  if (n < 4) return ParseStatus::kNeedMore;
  // All four bytes FF give -1, which is kEngineError.
  message.kind = static_cast<int>(static_cast<uint32_t>(ReadLittleEndian(p, 4)));
  size_t at = 4;
  // Relies on the order of EngineKind: 4 to 9 carry a string, and 6 to 9 a WORD after it. A new
  // kind inside these ranges would be parsed the same way.
  if (message.kind >= kEngineRequest && message.kind <= kEngineStatus) {
    size_t used = 0;
    const ParseStatus status = ParseString(p + at, n - at, used, message.text);
    if (status != ParseStatus::kComplete) return status;
    message.hasText = true;
    at += used;
    if (message.kind >= kEngineRequestWithResp) {
      if (n - at < 2) return ParseStatus::kNeedMore;
      message.id = static_cast<WORD>(ReadLittleEndian(p + at, 2));
      at += 2;
    }
  }
  message.size = at;
  return ParseStatus::kComplete;
}

void AppendStringPrefix(Bytes& out, uint64_t length) {
  if (length < 0xFF) {
    out.push_back(static_cast<BYTE>(length));
    return;
  }
  out.push_back(0xFF);
  // 0xFFFE is excluded because as a WORD it would read as the UTF-16 marker. Length 65534
  // therefore becomes FF FF FF FE FF 00 00.
  if (length < 0xFFFE) {
    AppendLittleEndian(out, length, 2);
    return;
  }
  AppendLittleEndian(out, 0xFFFF, 2);
  if (length < 0xFFFFFFFF) {
    AppendLittleEndian(out, length, 4);
    return;
  }
  AppendLittleEndian(out, 0xFFFFFFFF, 4);
  AppendLittleEndian(out, length, 8);
}

bool ParseHex(const std::string& text, Bytes& bytes) {
  bytes.clear();
  int high = -1;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      // "41 42" gives two bytes, while "4 1" is refused. After a false result, bytes may hold the
      // pairs read so far.
      if (high >= 0) return false;  // a blank inside a pair
      continue;
    }
    const int digit = HexDigit(c);
    if (digit < 0) return false;
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<BYTE>(high * 16 + digit));
      high = -1;
    }
  }
  // A digit still waiting for its partner means an odd count. Empty text succeeds with no bytes.
  return high < 0;
}

std::string ToHex(const BYTE* p, size_t n) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    // High half first, so 0x4B becomes "4b", the order ParseHex reads.
    text.push_back(kDigits[p[i] >> 4]);
    text.push_back(kDigits[p[i] & 15]);
  }
  return text;
}

}  // namespace zel::servers
