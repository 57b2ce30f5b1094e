// The Crypto++ subset decodes Base64 through StringSource/Base64Decoder/StringSink.
#include <gtest/gtest.h>

#include <cryptopp/base64.h>
#include <cryptopp/filters.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Passing true makes the source push the whole text and the end-of-message signal through the
// chain inside its constructor, so out is complete by the return. Each filter owns the one
// attached to it, so destroying source frees both new objects; the sink only refers to out, which
// therefore has to outlive it.
std::string Decode(const std::string &text) {
  std::string out;
  CryptoPP::StringSource source(text, true,
                                new CryptoPP::Base64Decoder(new CryptoPP::StringSink(out)));
  return out;
}

// Independent encoder for the round trips; wraps lines after `lineLength` characters.
std::string Encode(const std::string &bytes, bool pad, size_t lineLength, const char *newline) {
  static const char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string flat;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    unsigned v = 0;
    for (size_t k = 0; k < 3; ++k) {
      // Missing bytes of a short last group count as zero. For "f", v is 0x660000 and n is 1, so
      // two characters follow: index 25 (Z) and index 32 (g), giving "Zg".
      v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    }
    for (size_t k = 0; k < n + 1; ++k) flat += kAlphabet[(v >> (18 - 6 * k)) & 63];
    if (pad) flat.append(3 - n, '=');
  }
  std::string out;
  // The line break goes between lines only, never after the last one.
  for (size_t i = 0; i < flat.size(); i += lineLength) {
    if (i > 0) out += newline;
    out += flat.substr(i, lineLength);
  }
  return out;
}

struct Case {
  const char *name;
  std::string base64;
  std::string bytes;
};

TEST(CryptoPPSmoke, DecodesKnownTexts) {
  const std::vector<Case> cases = {
      {"empty", "", ""},
      {"one byte, padded", "Zg==", "f"},
      {"two bytes, padded", "Zm8=", "fo"},
      {"three bytes", "Zm9v", "foo"},
      {"six bytes", "Zm9vYmFy", "foobar"},
      {"one byte, no padding", "Zg", "f"},
      {"two bytes, no padding", "Zm9vYg", "foob"},
      {"five bytes, no padding", "Zm9vYmE", "fooba"},
      {"line feed inside", "Zm9v\nYmFy", "foobar"},
      {"CR LF inside and at the end", "Zm9vYmFy\r\nZm9v\r\n", "foobarfoo"},
      {"line break inside a group", "Zm\n9v", "foo"},
      {"every alphabet character", "+/+/", std::string("\xfb\xff\xbf", 3)},
      {"NUL bytes", "AAEA/w==", std::string("\x00\x01\x00\xff", 4)},
      {"only NUL bytes", "AAAAAA==", std::string(4, '\0')},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Decode(c.base64), c.bytes) << c.name;
  }
}

TEST(CryptoPPSmoke, DecodesABinaryPayloadWithLineBreaks) {
  std::string payload;
  // 37 is odd, so 256 steps in a row visit each byte value once; i / 256 shifts the sequence on
  // the next round.
  for (int i = 0; i < 600; ++i) payload += static_cast<char>((i * 37 + i / 256) & 0xff);
  ASSERT_NE(payload.find('\0'), std::string::npos);

  struct Layout {
    bool pad;
    size_t lineLength;
    const char *newline;
  };
  const std::vector<Layout> layouts = {
      {true, 76, "\n"}, {true, 64, "\r\n"}, {false, 72, "\n"}, {true, 100000, ""}};
  // 600, 599 and 598 bytes leave 0, 2 and 1 bytes in the last group, which covers the three
  // possible endings.
  for (size_t cut : {payload.size(), payload.size() - 1, payload.size() - 2}) {
    const std::string bytes = payload.substr(0, cut);
    for (const Layout &l : layouts) {
      const std::string text = Encode(bytes, l.pad, l.lineLength, l.newline);
      const std::string decoded = Decode(text);
      ASSERT_EQ(decoded.size(), bytes.size()) << "cut " << cut << ", line " << l.lineLength;
      EXPECT_EQ(decoded, bytes) << "cut " << cut << ", line " << l.lineLength;
    }
  }
}

TEST(CryptoPPSmoke, DecodesByteByByteAsDataArrives) {
  // The explicit length of 21 keeps the NUL at index 9 from ending the string early.
  const std::string bytes("streamed \x00\x7f\x80 decoding", 21);
  const std::string text = Encode(bytes, true, 8, "\n");
  std::string out;
  CryptoPP::Base64Decoder decoder(new CryptoPP::StringSink(out));
  // Groups and line breaks are split over calls here, so the decoder has to carry its state from
  // one Put to the next; MessageEnd then flushes what it still holds.
  for (char ch : text) decoder.Put(static_cast<CryptoPP::byte>(ch));
  decoder.MessageEnd();
  EXPECT_EQ(out, bytes);
}

}  // namespace
