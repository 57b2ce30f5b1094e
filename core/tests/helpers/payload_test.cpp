// zel::Base64Decode and zel::Payload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/helpers/Payload.h"

namespace {

std::string Bytes(const std::shared_ptr<zel::Payload>& p) {
  EXPECT_NE(p, nullptr);
  if (!p) return "(null)";
  return std::string(reinterpret_cast<const char*>(p->data()), p->size());
}

TEST(Base64Decode, TextsOfEveryShape) {
  struct Case {
    const char* name;
    std::string text;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"empty", "", ""},
      {"only padding", "====", ""},
      {"one padding character", "=", ""},
      {"no alphabet character", "!?*\r\n\t ", ""},
      {"one character: no whole byte", "Q", ""},
      {"padded", "Zm9vYg==", "foob"},
      {"padding left out", "Zm9vYg", "foob"},
      {"two bytes, padded", "Zm9vYmE=", "fooba"},
      {"two bytes, unpadded", "Zm9vYmE", "fooba"},
      {"LF breaks", "Zm9v\nYmFy\n", "foobar"},
      {"CR LF breaks", "Zm9v\r\nYmFy\r\n", "foobar"},
      {"break inside a group", "Zm\r\n9v", "foo"},
      {"blanks", " Zm9v YmFy ", "foobar"},
      {"NUL bytes", "AAEA/w==", std::string("\x00\x01\x00\xff", 4)},
      {"URL-safe characters are not in the alphabet", "-_-_+/+/", "\xfb\xff\xbf"},
  };
  for (const Case& c : cases) EXPECT_EQ(Bytes(zel::Base64Decode(c.text)), c.bytes) << c.name;
}

TEST(Base64Decode, LineBrokenTextDecodesAsTheFlatOne) {
  std::string flat;
  const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 400; ++i) flat += alphabet[(i * 29 + 3) % 64];
  std::string broken;
  for (size_t i = 0; i < flat.size(); i += 76) broken += flat.substr(i, 76) + "\r\n";
  const std::string expected = Bytes(zel::Base64Decode(flat));
  EXPECT_EQ(expected.size(), 300u);
  EXPECT_EQ(Bytes(zel::Base64Decode(broken)), expected);
}

TEST(Base64Decode, AnotherAlphabet) {
  const std::string url = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  EXPECT_EQ(Bytes(zel::Base64Decode("-_-_", url)), "\xfb\xff\xbf");
  // "+" and "/" are not in it.
  EXPECT_EQ(Bytes(zel::Base64Decode("+/+/Zm9v", url)), "foo");
  // Only the first 64 characters count.
  EXPECT_EQ(Bytes(zel::Base64Decode("-_-_", url + "+/")), "\xfb\xff\xbf");
  // The empty alphabet is the standard one.
  EXPECT_EQ(Bytes(zel::Base64Decode("+/+/", "")), "\xfb\xff\xbf");
  // Too short to stand for 64 values: nothing can be decoded.
  EXPECT_EQ(Bytes(zel::Base64Decode("Zm9v", url.substr(0, 63))), "");
  EXPECT_EQ(Bytes(zel::Base64Decode("", url)), "");
}

TEST(Base64Decode, TakesTheUtilityLibrarysStrings) {
  const zel::StringBase<char> text("Zm9v\r\nYmFy");
  EXPECT_EQ(Bytes(zel::Base64Decode(text)), "foobar");
  const zel::StringBase<char> url("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_");
  EXPECT_EQ(Bytes(zel::Base64Decode(zel::StringBase<char>("-_-_"), url)), "\xfb\xff\xbf");
  EXPECT_EQ(Bytes(zel::Base64Decode(zel::StringBase<char>("+/+/"), "")), "\xfb\xff\xbf");
  // An alphabet of one repeated character decodes without harm.
  EXPECT_EQ(zel::Base64Decode("AAAA", std::string(64, 'A'))->size(), 3u);
}

TEST(Payload, SizeZeroFillAndWideText) {
  zel::Payload payload(6);
  EXPECT_EQ(payload.size(), 6u);
  for (size_t i = 0; i < payload.size(); ++i) EXPECT_EQ(payload[i], 0);
  payload[0] = 'h';
  payload[2] = 0xAC;
  payload[3] = 0x20;
  payload[4] = 'i';
  EXPECT_EQ(payload.AsWString(), std::wstring(L"h\x20ACi"));
  payload.resize(9);
  EXPECT_EQ(payload[8], 0);
  EXPECT_EQ(payload.AsWString().size(), 4u);  // the odd byte is dropped

  auto decoded = zel::Base64Decode("aABpAA==");  // "hi" in UTF-16LE
  EXPECT_EQ(decoded->AsWString(), std::wstring(L"hi"));
  EXPECT_TRUE(zel::Payload().AsWString().empty());
}

}  // namespace
