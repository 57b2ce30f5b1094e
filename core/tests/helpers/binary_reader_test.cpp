// CZELBinaryReader: round trips with CZELBinaryBuffer through Base64 and in
// place, defaults on short or damaged data, the archive string form, Base64
// input of every shape, and fonts.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "core/helpers/Payload.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"
#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"
#include "mfc/core/File.h"
#include "zel/testing/ArchiveBytes.h"

namespace {

using Bytes = std::vector<BYTE>;
using zel::testing::ArchiveBytes;

// Copying is skipped for an empty buffer because data() of an empty vector may be null.
Bytes Content(const CZELBuffer& buffer) {
  Bytes out(buffer.m_nByteCount);
  if (!out.empty()) buffer.CopyTo(out.data(), buffer.m_nByteCount);
  return out;
}

// Writes boundary values of every width. The stream carries no type marks, so ReadEverything must
// read the same types in the same order; a change here needs the matching change there.
void WriteEverything(CZELBinaryBuffer& b) {
  b.WriteUInt64(0xFEDCBA9876543210ull);
  b.WriteInt64(-(1ll << 40));
  b.WriteWord(0xFFFF);
  b.WriteShort(-32768);
  b.WriteByte(0x80);
  b.WriteBool(true);
  b.WriteBool(false);
  b.WriteDouble(-1.25e-300);
  b.WriteFloat(3.5f);
  b.WriteDWord(0xFFFFFFFF);
  b.WriteLong(-2147483647L - 1);
  b.WriteUInt(4000000000u);
  b.WriteInt(-5);
  // Half of a surrogate pair: it has to travel as a plain 16-bit unit, because any text conversion
  // would spoil it.
  b.WriteWChar(L'\xD83D');
  b.WriteChar('\x7F');
  b.WriteString(L"Größe \x20AC", TRUE);
  b.WriteString(L"", TRUE);
  // Builds an archive string by hand: the length 3, then three 2-byte characters without a
  // terminator, which ReadArchiveString takes back as one string.
  b.WriteArchiveStringLength(3);
  b.Write(L"xyz", 6);
  // A marker at the end: if a string before it consumed too many or too few bytes, this value no
  // longer matches.
  b.WriteByte(0x42);
}

// Each default differs from the stored value, so a read that fell back to it cannot pass
// unnoticed.
void ReadEverything(CZELReader& r) {
  EXPECT_EQ(r.ReadUInt64(1), 0xFEDCBA9876543210ull);
  EXPECT_EQ(r.ReadInt64(1), -(1ll << 40));
  EXPECT_EQ(r.ReadWord(1), 0xFFFF);
  EXPECT_EQ(r.ReadShort(1), -32768);
  EXPECT_EQ(r.ReadByte(1), 0x80);
  EXPECT_TRUE(r.ReadBool(false));
  EXPECT_FALSE(r.ReadBool(true));
  EXPECT_EQ(r.ReadDouble(1), -1.25e-300);
  EXPECT_EQ(r.ReadFloat(1), 3.5f);
  EXPECT_EQ(r.ReadDWord(1), 0xFFFFFFFFu);
  EXPECT_EQ(r.ReadLong(1), -2147483647L - 1);
  EXPECT_EQ(r.ReadUInt(1), 4000000000u);
  EXPECT_EQ(r.ReadInt(1), -5);
  EXPECT_EQ(r.ReadWChar(1), L'\xD83D');
  EXPECT_EQ(r.ReadChar(1), '\x7F');
  EXPECT_TRUE(r.ReadString(L"default") == L"Größe \x20AC");
  EXPECT_TRUE(r.ReadString(L"default").IsEmpty());
  EXPECT_TRUE(r.ReadArchiveString() == L"xyz");
  EXPECT_EQ(r.ReadByte(1), 0x42);
  EXPECT_EQ(r.GetBytesLeft(), 0u);
}

TEST(ZELBinaryReader, ReadsBackEveryWidthThroughBase64) {
  // Blocks of 3 bytes are smaller than most of the values, so writes have to cross block borders;
  // 4096 keeps everything in one block.
  for (UINT blockSize : {3u, 4096u}) {
    CZELBinaryBuffer buffer(blockSize);
    WriteEverything(buffer);
    CZELBinaryReader reader(buffer.GetBase64().GetString());
    EXPECT_EQ(reader.GetSize(), buffer.m_nByteCount);
    ReadEverything(reader);
  }
}

TEST(ZELBinaryReader, ReadsACallersBlockInPlace) {
  CZELBinaryBuffer buffer(4096);
  WriteEverything(buffer);
  Bytes block = Content(buffer);
  // An odd start, so no value is aligned.
  Bytes shifted(block.size() + 1);
  memcpy(shifted.data() + 1, block.data(), block.size());
  {
    CZELBinaryReader reader(shifted.data() + 1, static_cast<UINT>(block.size()));
    ReadEverything(reader);
  }  // must not free the caller's block
  EXPECT_EQ(memcmp(shifted.data() + 1, block.data(), block.size()), 0);

  // A null block counts as empty whatever length is given with it.
  CZELBinaryReader none(nullptr, 100);
  EXPECT_EQ(none.GetSize(), 0u);
  EXPECT_EQ(none.ReadInt(7), 7);
}

TEST(ZELBinaryReader, ShortDataGiveTheDefaultAndEndTheReader) {
  struct Case {
    const char* name;
    // Bytes the read needs at least; every shorter length from 0 upwards is tried. For String it
    // is the size of the count in front of the text.
    UINT width;
    std::function<bool(CZELReader&)> readsDefault;
  };
  const std::vector<Case> cases = {
      {"UInt64", 8, [](CZELReader& r) { return r.ReadUInt64(0x1122334455667788ull) == 0x1122334455667788ull; }},
      {"Int64", 8, [](CZELReader& r) { return r.ReadInt64(-9) == -9; }},
      {"Double", 8, [](CZELReader& r) { return r.ReadDouble(2.5) == 2.5; }},
      {"Float", 4, [](CZELReader& r) { return r.ReadFloat(-0.5f) == -0.5f; }},
      {"Int", 4, [](CZELReader& r) { return r.ReadInt(5) == 5; }},
      {"Long", 4, [](CZELReader& r) { return r.ReadLong(-6) == -6; }},
      {"UInt", 4, [](CZELReader& r) { return r.ReadUInt(7) == 7; }},
      {"DWord", 4, [](CZELReader& r) { return r.ReadDWord(8) == 8; }},
      {"Word", 2, [](CZELReader& r) { return r.ReadWord(9) == 9; }},
      {"Short", 2, [](CZELReader& r) { return r.ReadShort(-10) == -10; }},
      {"WChar", 2, [](CZELReader& r) { return r.ReadWChar(L'q') == L'q'; }},
      {"Byte", 1, [](CZELReader& r) { return r.ReadByte(11) == 11; }},
      {"Char", 1, [](CZELReader& r) { return r.ReadChar('c') == 'c'; }},
      {"Bool", 1, [](CZELReader& r) { return r.ReadBool(true); }},
      {"String", 4, [](CZELReader& r) { return r.ReadString(L"dflt") == L"dflt"; }},
  };
  const BYTE data[8] = {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8};
  for (const Case& c : cases) {
    for (UINT have = 0; have < c.width; ++have) {
      CZELBinaryReader reader(data, have);
      EXPECT_TRUE(c.readsDefault(reader)) << c.name << " with " << have << " bytes";
      EXPECT_EQ(reader.GetBytesLeft(), 0u) << c.name;
      // A short read uses up what is left, so a smaller read that would have fitted fails too:
      // with 3 bytes ReadInt gives its default, and ReadByte then gives 9, not 0xA1.
      EXPECT_EQ(reader.ReadByte(9), 9) << c.name;
    }
  }
}

TEST(ZELBinaryReader, EmptyOrMissingTextHasNoData) {
  // The lone "Q" carries 6 bits, too few for a byte. The cast gives the list one element type, as
  // nullptr has no character type of its own.
  for (const char* text : {static_cast<const char*>(nullptr), "", "====", "\r\n", "!!!!", "Q"}) {
    CZELBinaryReader reader(text);
    EXPECT_EQ(reader.GetSize(), 0u) << (text ? text : "(null)");
    EXPECT_EQ(reader.ReadInt(7), 7);
    EXPECT_TRUE(reader.ReadString(L"d") == L"d");
  }
}

TEST(ZELBinaryReader, ReadIsAllOrNothing) {
  const BYTE data[5] = {1, 2, 3, 4, 5};
  CZELBinaryReader reader(data, 5);
  BYTE out[8] = {};
  EXPECT_EQ(reader.Read(out, 2), 2u);
  EXPECT_EQ(out[1], 2);
  EXPECT_EQ(reader.Read(out, 4), 0u);  // 3 left: nothing copied, all skipped
  // Still the 1 from the first read; a partial copy would have put 3 here.
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(reader.GetBytesLeft(), 0u);
  EXPECT_EQ(reader.Read(out, 1), 0u);
}

TEST(ZELBinaryReader, StringWithTooFewCharactersGivesTheDefaultCutToTheCount) {
  // Count 3, but only the two characters "ab" follow.
  const BYTE data[] = {3, 0, 0, 0, 'a', 0, 'b', 0};
  {
    CZELBinaryReader reader(data, sizeof(data));
    // Three characters need 6 bytes and only 4 follow, so the default is used, cut to the stored
    // count: "defaults" becomes "def". A default shorter than the count, like "de" below, comes
    // back whole, and a null one gives an empty string.
    EXPECT_TRUE(reader.ReadString(L"defaults") == L"def");
    EXPECT_EQ(reader.GetBytesLeft(), 0u);
  }
  {
    CZELBinaryReader reader(data, sizeof(data));
    EXPECT_TRUE(reader.ReadString(L"de") == L"de");
  }
  {
    CZELBinaryReader reader(data, sizeof(data));
    EXPECT_TRUE(reader.ReadString(nullptr).IsEmpty());
  }
}

TEST(ZELBinaryReader, DamagedCountsGiveTheDefaultWithoutAllocating) {
  struct Case {
    const char* name;
    Bytes data;
  };
  // The counts are chosen to upset size arithmetic. Doubled to bytes in 32 bits, 0x40000000 turns
  // negative if signed and 0x80000000 wraps to 0, so a length check made after the multiplication
  // could let them through.
  const std::vector<Case> cases = {
      {"largest count", {0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}},
      {"count over the memory", {0x00, 0x00, 0x00, 0x40, 'a', 0, 'b', 0}},
      {"negative count", {0xFF, 0xFF, 0xFF, 0xFF, 'a', 0}},
      {"most negative count", {0x00, 0x00, 0x00, 0x80}},
  };
  for (const Case& c : cases) {
    CZELBinaryReader reader(c.data.data(), static_cast<UINT>(c.data.size()));
    CString text;
    try {
      text = reader.ReadString(L"fallback");
    } catch (CException* e) {
      // Framework exceptions are thrown as pointers and have to be released with Delete. Catching
      // them here lets the remaining cases still run.
      e->Delete();
      ADD_FAILURE() << c.name << ": raised";
      continue;
    }
    EXPECT_TRUE(text == L"fallback") << c.name;
    EXPECT_EQ(reader.GetBytesLeft(), 0u) << c.name;
    EXPECT_EQ(reader.ReadInt(4), 4) << c.name;
  }

  const BYTE two[] = {'a', 0, 'b', 0};
  CZELBinaryReader reader(two, 4);
  // The default has 3 characters, far below the requested count, so it is returned uncut.
  EXPECT_TRUE(reader.ReadChars(0x7FFFFFFF, L"xyz") == L"xyz");
}

TEST(ZELBinaryReader, ReadCharsRefusesANegativeCount) {
  const BYTE data[] = {'a', 0};
  CZELBinaryReader reader(data, 2);
  bool raised = false;
  try {
    // A negative count passed by the caller raises, unlike a damaged count found in the data,
    // which gives the default. The refusal consumes nothing: the "a" can still be read below.
    reader.ReadChars(-1, L"d");
  } catch (CInvalidArgException* e) {
    e->Delete();
    raised = true;
  }
  EXPECT_TRUE(raised);
  // Zero characters is a valid request, so the result is empty and not the default.
  EXPECT_TRUE(reader.ReadChars(0, L"d").IsEmpty());
  EXPECT_TRUE(reader.ReadChars(1, L"d") == L"a");
}

TEST(ZELBinaryReader, ArchiveStringHandMadeForms) {
  struct Case {
    const char* name;
    Bytes data;
    const wchar_t* text;
    int charSize;
  };
  // The bytes FF FE FF mark a wide string. The length follows as one byte; FF there means a 2-byte
  // length comes next, FFFF there a 4-byte one, and FFFFFFFF there an 8-byte one. In the case
  // beyond 31 bits the length is 2^32, whose low half is 0: cutting it to 32 bits would also give
  // an empty string but leave the last two bytes unread, which the check of the bytes left
  // catches.
  const std::vector<Case> cases = {
      {"wide", {0xFF, 0xFE, 0xFF, 0x02, 0x41, 0x00, 0x42, 0x00}, L"AB", 2},
      {"8-bit", {0x02, 0x41, 0x42}, L"AB", 1},
      {"8-bit, word length", {0xFF, 0x02, 0x00, 0x41, 0x42}, L"AB", 1},
      {"wide, 8-byte length",
       {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x43, 0},
       L"C", 2},
      {"empty wide", {0xFF, 0xFE, 0xFF, 0x00}, L"", 2},
      {"characters missing", {0xFF, 0xFE, 0xFF, 0x03, 0x41, 0x00, 0x42, 0x00}, L"", 2},
      {"length beyond 31 bits",
       {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0, 0, 0, 0x43, 0},
       L"", 2},
      {"length beyond the data", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x41}, L"", 1},
      {"nothing", {}, L"", 1},
  };
  for (const Case& c : cases) {
    CZELBinaryReader reader(c.data.data(), static_cast<UINT>(c.data.size()));
    EXPECT_TRUE(reader.ReadArchiveString() == c.text) << c.name;
    EXPECT_EQ(reader.GetBytesLeft(), 0u) << c.name;
    CZELBinaryReader again(c.data.data(), static_cast<UINT>(c.data.size()));
    // Neither 1 nor 2, so the call has to set it, even when there is no data to read.
    int charSize = 0;
    again.ReadArchiveStringLength(charSize);
    EXPECT_EQ(charSize, c.charSize) << c.name;
  }
}

TEST(ZELBinaryReader, ReadsStringsTheFrameworkArchiveWrote) {
  // Lengths on both sides of each change in the archive's length form: 254 is the last to fit in a
  // byte and 0xFFFD the last in a word, because the word 0xFFFE serves as the wide mark. 70000 is
  // well inside the 4-byte form.
  for (int length : {0, 1, 254, 255, 0xFFFD, 0xFFFE, 0xFFFF, 70000}) {
    CStringW wide;
    CStringA narrow;
    for (int i = 0; i < length; ++i) {
      // Every third character is Greek, so the high bytes are not all zero and a reader that
      // dropped them would fail.
      wide += static_cast<wchar_t>(i % 3 ? 0x41 + i % 26 : 0x3B1 + i % 20);
      narrow += static_cast<char>(0x61 + i % 26);
    }
    // The closing "end" shows that the two strings before it were consumed exactly.
    const Bytes data = ArchiveBytes([&](CArchive& ar) { ar << wide << narrow << L"end"; });
    CZELBinaryReader reader(data.data(), static_cast<UINT>(data.size()));
    EXPECT_TRUE(reader.ReadArchiveString() == wide) << length;
    EXPECT_TRUE(reader.ReadArchiveString() == CString(narrow)) << length;
    EXPECT_TRUE(reader.ReadArchiveString() == L"end") << length;
    EXPECT_EQ(reader.GetBytesLeft(), 0u);
  }
}

TEST(ZELBinaryReader, EightBitArchiveStringsUseTheThreadCodePage) {
  const Bytes data = {0x03, 'a', 0xE9, 0xFC};
  CZELBinaryReader reader(data.data(), static_cast<UINT>(data.size()));
  wchar_t expected[4] = {};
  // The expected text is converted with the same code page and not spelled out, since the thread's
  // locale decides what E9 and FC mean. The fourth element stays 0 and ends the string.
  ASSERT_EQ(MultiByteToWideChar(CP_THREAD_ACP, 0, "a\xE9\xFC", 3, expected, 3), 3);
  EXPECT_TRUE(reader.ReadArchiveString() == expected);
}

TEST(ZELBinaryReader, Base64LayoutsDecodeToTheSameBytes) {
  Bytes payload(301);
  // 89 is odd, so 256 consecutive indexes give every byte value once; 301 bytes cover them all.
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<BYTE>(i * 89 + 17);
  // The three sizes leave 1, 0 and 2 bytes in the last group, so the Base64 ends in "==", in no
  // padding and in "=".
  for (size_t cut : {size_t(301), size_t(300), size_t(299)}) {
    CZELBinaryBuffer b(4096);
    b.Append(payload.data(), static_cast<UINT>(cut));
    const std::string flat = b.GetBase64().GetString();
    std::string lines, crlf, unpadded = flat, spaced;
    for (size_t i = 0; i < flat.size(); i += 76) lines += flat.substr(i, 76) + "\n";
    for (size_t i = 0; i < flat.size(); i += 64) crlf += flat.substr(i, 64) + "\r\n";
    while (!unpadded.empty() && unpadded.back() == '=') unpadded.pop_back();
    // Puts a blank before indexes 3, 8, 13 and so on, which splits the four-character groups at
    // changing places.
    for (size_t i = 0; i < flat.size(); ++i) spaced += (i % 5 == 3 ? " " : "") + flat.substr(i, 1);
    const Bytes want(payload.begin(), payload.begin() + cut);
    for (const std::string& text : {flat, lines, crlf, unpadded, spaced}) {
      CZELBinaryReader reader(text.c_str());
      Bytes got(reader.GetSize());
      if (!got.empty()) reader.Read(got.data(), reader.GetSize());
      EXPECT_EQ(got, want) << text.substr(0, 20);
      // The same bytes as Crypto++ gives for the same text.
      auto viaCrypto = zel::Base64Decode(text);
      EXPECT_EQ(Bytes(viaCrypto->data(), viaCrypto->data() + viaCrypto->size()), want);
    }
  }
}

TEST(ZELBinaryReader, OddTextsDecodeAsCryptoPPDecodesThem) {
  // No expected bytes are listed; Crypto++ gives the answer. Literals such as "\x01" "Fy" are
  // written in two pieces because the F would otherwise be read as part of the hex escape.
  const std::vector<std::string> texts = {
      "Zg", "Zg=", "Zm9", "Z", "Zg==Zm8=", "=Zm9v", "Zm 9v\tYm\x01" "Fy", "Zm9v-_Ym\xC3\xA9" "Fy",
      "\x80\xFF+/+/", "////", "Zm9vYmFy\r\n\r\n",
  };
  for (const std::string& text : texts) {
    auto viaCrypto = zel::Base64Decode(text);
    CZELBinaryReader reader(text.c_str());
    Bytes got(reader.GetSize());
    if (!got.empty()) reader.Read(got.data(), reader.GetSize());
    EXPECT_EQ(got, Bytes(viaCrypto->data(), viaCrypto->data() + viaCrypto->size())) << text;
  }
}

TEST(ZELBinaryReader, WideTextDecodesAsItsAsciiAndSkipsTheRest) {
  // Units whose low byte is a letter of the alphabet or "=" must not count.
  const std::wstring foreign = {L'\x0141', L'\xFF2B', L'\x013D', L'\x2B2F', L'\x0100'};
  const std::vector<std::string> texts = {
      "Zm9vYmFy", "Zg", "Zm9", "Zg==Zm8=", "=Zm9v", "Zm 9v\tYm\x01" "Fy", "////", "Q", "",
  };
  for (const std::string& text : texts) {
    // The narrow reader's result for the same text serves as the expected value.
    CZELBinaryReader narrow(text.c_str());
    Bytes expected(narrow.GetSize());
    if (!expected.empty()) narrow.Read(expected.data(), narrow.GetSize());
    std::wstring wide(text.begin(), text.end());
    // The same text with the foreign units spread through it.
    std::wstring mixed;
    // Puts one foreign unit before each character, taking the five in turn, and all five at the
    // end. A reader that kept only the low byte would take U+0141 for "A" and U+013D for "=".
    for (size_t i = 0; i < wide.size(); ++i) mixed += foreign.substr(i % foreign.size(), 1) + wide[i];
    mixed += foreign;
    for (const std::wstring& w : {wide, mixed}) {
      CZELBinaryReader reader(w.c_str());
      Bytes got(reader.GetSize());
      if (!got.empty()) reader.Read(got.data(), reader.GetSize());
      EXPECT_EQ(got, expected) << text;
    }
  }
  // The cast selects the wide-text constructor, as a bare nullptr would fit the narrow one too.
  CZELBinaryReader none(static_cast<const wchar_t*>(nullptr));
  EXPECT_EQ(none.GetSize(), 0u);
  EXPECT_EQ(none.ReadInt(7), 7);
}

// What the reader asks of the framework's CFont, with CGdiObject's rules:
// Attach fails while a handle is held, the destructor deletes it.
class CTestFont {
 public:
  ~CTestFont() { DeleteObject(); }
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  BOOL Attach(HGDIOBJ h) {
    // Because of this refusal ReadFont has to delete the old font before it attaches the new one;
    // otherwise the new handle would have no owner.
    if (!h || m_hObject) return FALSE;
    m_hObject = h;
    return TRUE;
  }
  BOOL DeleteObject() {
    if (!m_hObject) return FALSE;
    ::DeleteObject(m_hObject);
    // Cleared so that a later call, or the destructor, does not delete the same handle twice.
    m_hObject = nullptr;
    return TRUE;
  }
  HGDIOBJ m_hObject = nullptr;
};

// Asks GDI for the description behind the handle, so the tests compare the font really created and
// not the bytes that were read.
LOGFONTW Describe(const CTestFont& font) {
  LOGFONTW lf = {};
  ::GetObjectW(font.m_hObject, sizeof(lf), &lf);
  return lf;
}

LOGFONTW SampleFont() {
  LOGFONTW lf = {};
  lf.lfHeight = -17;
  lf.lfWeight = FW_BOLD;
  lf.lfItalic = TRUE;
  lf.lfCharSet = DEFAULT_CHARSET;
  wcscpy(lf.lfFaceName, L"Tahoma");
  return lf;
}

TEST(ZELBinaryReader, ReadFontMakesTheStoredFont) {
  const LOGFONTW lf = SampleFont();
  CZELBinaryBuffer buffer(4096);
  // The stored form of a font is the raw LOGFONTW, 92 bytes.
  buffer.Append(&lf, sizeof(lf));
  // Follows the font directly; reading 99 back shows that ReadFont took exactly the structure and
  // no more.
  buffer.WriteInt(99);
  CZELBinaryReader reader(buffer.GetBase64().GetString());

  CTestFont font;
  // Differs from the stored font in height, weight, slant and face, so each check below fails if
  // the old font stays.
  font.Attach(::CreateFontW(-30, 0, 0, 0, FW_THIN, 0, 0, 0, 0, 0, 0, 0, 0, L"Courier New"));
  reader.ReadFont(font);
  ASSERT_NE(font.GetSafeHandle(), nullptr);
  const LOGFONTW got = Describe(font);
  EXPECT_EQ(got.lfHeight, -17);
  EXPECT_EQ(got.lfWeight, FW_BOLD);
  EXPECT_EQ(got.lfItalic, TRUE);
  EXPECT_STREQ(got.lfFaceName, L"Tahoma");
  EXPECT_EQ(reader.ReadInt(0), 99);
}

TEST(ZELBinaryReader, ReadFontOnShortDataKeepsTheDescription) {
  const BYTE few[10] = {1, 2, 3};
  {
    CTestFont font;
    const LOGFONTW lf = SampleFont();
    font.Attach(::CreateFontIndirectW(&lf));
    CZELBinaryReader reader(few, sizeof(few));
    // Ten bytes cannot fill the structure, so the font's present description acts as the default,
    // and the reader ends as after any other short read.
    reader.ReadFont(font);
    const LOGFONTW got = Describe(font);
    EXPECT_EQ(got.lfHeight, -17);
    EXPECT_STREQ(got.lfFaceName, L"Tahoma");
    EXPECT_EQ(reader.GetBytesLeft(), 0u);
  }
  {
    // No font yet: the stock GUI font's description.
    CTestFont font;
    CZELBinaryReader reader(few, sizeof(few));
    reader.ReadFont(font);
    ASSERT_NE(font.GetSafeHandle(), nullptr);
    // Queried at run time because the stock font's height and face depend on the system.
    LOGFONTW gui = {};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(gui), &gui);
    const LOGFONTW got = Describe(font);
    EXPECT_EQ(got.lfHeight, gui.lfHeight);
    EXPECT_STREQ(got.lfFaceName, gui.lfFaceName);
  }
}

TEST(ZELBinaryReader, ReadFontEndsAnUnterminatedFaceName) {
  LOGFONTW lf = SampleFont();
  // Fills all 32 characters, leaving no terminator. ReadFont must end the name itself, which costs
  // the last character: 31 remain.
  for (wchar_t& ch : lf.lfFaceName) ch = L'A';
  CZELBinaryReader reader(reinterpret_cast<const BYTE*>(&lf), sizeof(lf));
  CTestFont font;
  reader.ReadFont(font);
  ASSERT_NE(font.GetSafeHandle(), nullptr);
  EXPECT_EQ(wcslen(Describe(font).lfFaceName), static_cast<size_t>(LF_FACESIZE - 1));
}

}  // namespace
