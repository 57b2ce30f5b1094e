// The two Base64 decoders, CZELBinaryReader's own and zel::Base64Decode (on
// Crypto++), promise the same rules: characters outside the alphabet are
// skipped, the bits of an incomplete last group dropped.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/helpers/Payload.h"
#include "core/helpers/ZELBinaryReader.h"

namespace {

std::string ByReader(const std::string& text) {
  CZELBinaryReader reader(text.c_str());
  std::string bytes(reader.GetSize(), '\0');
  if (!bytes.empty()) {
    EXPECT_EQ(reader.Read(bytes.data(), reader.GetSize()), reader.GetSize());
  }
  return bytes;
}

std::string ByPayload(const std::string& text) {
  const auto payload = zel::Base64Decode(text);
  return std::string(reinterpret_cast<const char*>(payload->data()), payload->size());
}

TEST(Base64Decoders, AgreeOnEveryRule) {
  struct Case {
    const char* name;
    std::string text;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"empty", "", ""},
      {"whole groups", "Zm9vYmFy", "foobar"},
      {"padded", "Zm9vYg==", "foob"},
      {"padding left out", "Zm9vYg", "foob"},
      {"one character: no whole byte", "Q", ""},
      {"three characters: two bytes", "Zm9", "fo"},
      {"padding inside", "Zm=9v", "foo"},
      {"line breaks and blanks", "Zm9v\r\nYm Fy\t", "foobar"},
      {"other punctuation", "Zm9v-Ym_Fy!", "foobar"},
      {"bytes above 127 are skipped", "Zm9v\xC3\xA9YmFy", "foobar"},
      {"only skipped characters", "== \r\n*", ""},
      {"every bit pattern", "AP8Afw==", std::string("\x00\xFF\x00\x7F", 4)},
      {"the last two values", "+/+/", "\xFB\xFF\xBF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ByReader(c.text), c.bytes);
    EXPECT_EQ(ByPayload(c.text), c.bytes);
  }
}

TEST(Base64Decoders, AgreeOnRandomTexts) {
  // Alphabet characters most of the time, then padding, blanks, other ASCII
  // and bytes above 127; no NUL, which ends the reader's C text.
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::string others = "= \r\n\t-_.,:;!*\x7F\x80\xC3\xA9\xFF";
  std::mt19937 random(20261217);
  for (int round = 0; round < 3000; ++round) {
    std::string text(random() % 48, ' ');
    for (char& ch : text) {
      const unsigned pick = random() % 10;
      ch = pick < 7 ? alphabet[random() % alphabet.size()] : others[random() % others.size()];
    }
    ASSERT_EQ(ByReader(text), ByPayload(text)) << "text: " << ::testing::PrintToString(text);
  }
}

}  // namespace
