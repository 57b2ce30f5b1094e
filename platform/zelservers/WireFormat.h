// The bytes the ZEL Sync Server and the ZEL Engine Server exchange with their
// clients, as the stand-in servers read and write them. Written apart from
// the library's own message classes, so that a test of those classes against
// a stand-in checks them against a second reading of the format.
//
// Integers are little-endian. A string is a length prefix (1 byte below 0xFF;
// 0xFF + WORD; 0xFF, 0xFFFF + DWORD; 0xFF, 0xFFFF, 0xFFFFFFFF + QWORD) and
// that many 8-bit characters; a prefix that starts 0xFF, 0xFFFE repeats the
// steps and is followed by UTF-16 characters.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zel::servers {

using Bytes = std::vector<BYTE>;

// Sync kinds (one byte on the wire) and engine kinds (32 bits).
enum SyncKind : int {
  kSyncValidate = 0,
  kSyncClose = 1,
  kSyncQuit = 2,
  kSyncData = 3,
  kSyncResponse = 4,
  kSyncKeepAlive = 5,
};
enum EngineKind : int {
  kEngineError = -1,
  kEngineValidate = 0,
  kEngineKeepAlive = 1,
  kEngineClose = 2,
  kEngineQuit = 3,
  kEngineRequest = 4,
  kEngineValidateResponse = 5,
  kEngineRequestWithResp = 6,
  kEngineResponse = 7,
  kEngineErrorReply = 8,
  kEngineStatus = 9,
};

// A string longer than this (in bytes) is not buffered by a stand-in: the
// connection that sends it is dropped.
constexpr uint64_t kMaxStandInStringBytes = 16u << 20;

enum class ParseStatus { kNeedMore, kComplete, kInvalid };

// One message read from the start of a byte run.
struct WireMessage {
  int kind = 0;
  size_t size = 0;       // bytes of the whole message
  size_t kindBytes = 0;  // 1 (sync) or 4 (engine)
  bool hasText = false;
  std::string text;      // 8-bit (UTF-16 text converted with the ANSI code page)
  Bytes data;            // sync data block
  WORD id = 0;           // engine request number
};

// The length prefix at p: its size in bytes, the character size (1 or 2)
// and the length in characters.
ParseStatus ParseStringPrefix(const BYTE* p, size_t n, size_t& prefixBytes, int& charSize,
                              uint64_t& length);
// A string (prefix and characters) at p.
ParseStatus ParseString(const BYTE* p, size_t n, size_t& used, std::string& text);

ParseStatus ParseSyncMessage(const BYTE* p, size_t n, WireMessage& message);
ParseStatus ParseEngineMessage(const BYTE* p, size_t n, WireMessage& message);

// The 8-bit prefix of a string of `length` characters.
void AppendStringPrefix(Bytes& out, uint64_t length);
void AppendLittleEndian(Bytes& out, uint64_t value, size_t bytes);

// Hex digits, pairs make bytes; blanks between pairs are skipped. False for
// anything else or an odd count of digits.
bool ParseHex(const std::string& text, Bytes& bytes);
std::string ToHex(const BYTE* p, size_t n);

}  // namespace zel::servers
