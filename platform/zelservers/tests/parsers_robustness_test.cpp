// The stand-ins' readers of outside input over mutated input: the message
// parsers on blocks that end at a no-access page, the engine script, the
// fault names and the hex of the command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/zelservers/EngineScript.h"
#include "platform/zelservers/Faults.h"
#include "platform/zelservers/WireFormat.h"
#include "zel/testing/Fuzz.h"

using namespace zel::servers;
using zel::testing::FuzzBytes;
using zel::testing::FuzzOptions;
using zel::testing::FuzzText;
using zel::testing::GuardedBuffer;

namespace {

Bytes Hex(const std::string& text) {
  Bytes bytes;
  ParseHex(text, bytes);
  return bytes;
}

// Each wide character gives one byte, its low eight bits, so the length stays the same: a mutated
// 0x0161 becomes 0x61.
std::string Narrow(const std::wstring& text) {
  std::string narrow;
  for (wchar_t c : text) narrow.push_back(static_cast<char>(c));
  return narrow;
}

// What holds for a parse of any input: a complete message lies within the
// bytes, and parsing one byte fewer never gives a complete message of the
// same size.
std::string CheckParse(ParseStatus (*parse)(const BYTE*, size_t, WireMessage&), const BYTE* p, size_t n) {
  WireMessage message;
  const ParseStatus status = parse(p, n, message);
  // Only a complete parse has a size to hold against the bytes; any other status passes for any
  // input.
  if (status != ParseStatus::kComplete) return "";
  // This check must come before the second parse: with a size of 0, message.size - 1 would wrap to
  // a huge length.
  if (message.size == 0 || message.size > n) return "a message outside the bytes";
  if (message.data.size() > n || message.text.size() > n) return "contents larger than the bytes";
  WireMessage shorter;
  // For 03 02 00 68 69 the size is 5, so the second parse sees four bytes. It may still complete a
  // shorter message, but not one of size 5.
  if (parse(p, message.size - 1, shorter) == ParseStatus::kComplete && shorter.size == message.size)
    return "complete without its last byte";
  return "";
}

}  // namespace

TEST(StandInRobustness, SyncParser) {
  // One buffer serves the whole run; the lambda places each input in it just before parsing.
  GuardedBuffer guarded;
  FuzzOptions options;
  options.count = 20000;
  FuzzBytes({Hex("00"), Hex("03 02 00 68 69"), Hex("04 03 61 62 63"), Hex("04 ff fe ff 02 41 00 42 00"),
             Hex("04 ff ff ff 00 00 00 40 61")},
            [&](const Bytes& input) { return CheckParse(ParseSyncMessage, guarded.Place(input), input.size()); },
            options);
}

TEST(StandInRobustness, EngineParser) {
  GuardedBuffer guarded;
  FuzzOptions options;
  options.count = 20000;
  FuzzBytes({Hex("00 00 00 00"), Hex("06 00 00 00 03 61 62 63 05 00"), Hex("04 00 00 00 ff 2c 01"),
             Hex("06 00 00 00 ff fe ff 01 78 00 0b 00"),
             Hex("07 00 00 00 ff ff ff ff ff ff ff 01 00 00 00 00 00 00 00 61 00 00")},
            [&](const Bytes& input) { return CheckParse(ParseEngineMessage, guarded.Place(input), input.size()); },
            options);
}

TEST(StandInRobustness, ScriptFaultsAndHex) {
  FuzzOptions options;
  options.count = 5000;
  options.grammar.delimiters = L" =>:\r\n";
  options.grammar.words = {L"ERROR", L"STATUS", L" => ", L"close-mid", L"stall"};
  FuzzText({L"boom => ERROR it broke\nslow => STATUS working\r\n", L"close-mid:3", L"never-close",
            L"0a ff 03 61"},
           [](const std::wstring& text) -> std::string {
             // The same narrowed text goes to all three readers in turn, so a mutated script is
             // also tried as a fault name and as hex.
             const std::string narrow = Narrow(text);
             std::vector<ScriptLine> lines;
             size_t bad = 0;
             if (ParseEngineScript(narrow, lines, bad)) {
               // Refusing a text is a valid outcome. An accepted one may give only the two reply
               // kinds, and a refused one must set bad, which starts at 0, to a line number
               // counted from 1.
               for (const ScriptLine& line : lines)
                 if (line.kind != kEngineErrorReply && line.kind != kEngineStatus) return "a kind not in the script";
             } else if (bad == 0) {
               return "a failed script without its line";
             }
             FaultMode mode;
             // Only close-mid carries a number, as in close-mid:3; the other faults must leave n
             // at 0.
             if (ParseFault(narrow, mode) && mode.fault != Fault::kCloseMid && mode.n != 0)
               return "a count for a fault without one";
             Bytes bytes;
             // A byte takes two digits, and blanks only lengthen the text: "0a ff 03 61" has 11
             // characters and 4 bytes, and 8 is within 11.
             if (ParseHex(narrow, bytes) && bytes.size() * 2 > narrow.size()) return "more bytes than digits";
             return "";
           },
           options);
}
