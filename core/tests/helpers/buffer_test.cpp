// CZELBuffer and CZELBinaryBuffer: byte layout of the typed writes, block
// chaining, capacity exhaustion, and the ways the content is taken out.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "core/helpers/Payload.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "zel/testing/ArchiveBytes.h"

namespace {

using Bytes = std::vector<BYTE>;
using zel::testing::ArchiveBytes;

// CopyTo returns false for a zero length, so an empty buffer must skip the call or the helper
// would report a failure of its own. The vector is sized from m_nByteCount, so a count that
// disagrees with the stored blocks shows up in the comparisons that follow.
Bytes Content(const CZELBuffer& buffer) {
  Bytes out(buffer.m_nByteCount);
  if (!out.empty()) {
    EXPECT_TRUE(buffer.CopyTo(out.data(), buffer.m_nByteCount));
  }
  return out;
}

// The i / 251 term keeps the pattern from repeating with a period of 256. Without it byte 256
// would equal byte 0; with it byte 0 is 3 and byte 256 is 1792 + 3 + 1, stored as 4. Blocks that
// are swapped or written twice therefore change the content even at a block size of 256.
Bytes Pattern(size_t n) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<BYTE>(i * 7 + 3 + i / 251);
  return b;
}

// Exposes the block list, and can shrink the capacity to something a test
// reaches: `fullBlocks` blocks of the block size, then one of `remainder`.
class CTestBuffer : public CZELBinaryBuffer {
 public:
  explicit CTestBuffer(UINT blockSize) : CZELBinaryBuffer(blockSize) {}
  // The limits are assigned after the base constructor has run, so they govern the chaining of
  // later blocks. They must be set before anything is appended.
  CTestBuffer(UINT blockSize, UINT fullBlocks, UINT remainder) : CZELBinaryBuffer(blockSize) {
    m_nFullBlocks = fullBlocks;
    m_nRemainderSize = remainder;
  }
  INT_PTR Blocks() const { return m_blocks.GetCount(); }
  // Room left in the last block: 8 right after a block of 8 is chained, 0 once the capacity is
  // used up.
  UINT Free() const { return m_nFree; }
};

TEST(ZELBinaryBuffer, TypedWritesStoreLittleEndianBytes) {
  struct Case {
    const char* name;
    std::function<bool(CZELBinaryBuffer&)> write;
    Bytes bytes;
  };
  // Multi-byte values have distinct bytes where possible, so a swapped order can't pass. 1.5 is
  // 0x3FF8000000000000 as a double and -2 is 0xC0000000 as a float, hence the trailing bytes. The
  // string count is four bytes and counts characters: "ab" gives 2, though four bytes of text
  // follow. The raw Write case has a zero in the middle to show that the length argument decides,
  // not a terminator.
  const std::vector<Case> cases = {
      {"UInt64", [](auto& b) { return b.WriteUInt64(0x0102030405060708ull); },
       {8, 7, 6, 5, 4, 3, 2, 1}},
      {"Int64 -2", [](auto& b) { return b.WriteInt64(-2); },
       {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"Word", [](auto& b) { return b.WriteWord(0xABCD); }, {0xCD, 0xAB}},
      {"Short -3", [](auto& b) { return b.WriteShort(-3); }, {0xFD, 0xFF}},
      {"Byte", [](auto& b) { return b.WriteByte(0x9C); }, {0x9C}},
      {"Bool true", [](auto& b) { return b.WriteBool(true); }, {1}},
      {"Bool false", [](auto& b) { return b.WriteBool(false); }, {0}},
      {"Double 1.5", [](auto& b) { return b.WriteDouble(1.5); }, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
      {"Float -2", [](auto& b) { return b.WriteFloat(-2.0f); }, {0, 0, 0, 0xC0}},
      {"DWord", [](auto& b) { return b.WriteDWord(0xDEADBEEF); }, {0xEF, 0xBE, 0xAD, 0xDE}},
      {"Long -1", [](auto& b) { return b.WriteLong(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"UInt", [](auto& b) { return b.WriteUInt(0x11223344); }, {0x44, 0x33, 0x22, 0x11}},
      {"Int -5", [](auto& b) { return b.WriteInt(-5); }, {0xFB, 0xFF, 0xFF, 0xFF}},
      {"WChar", [](auto& b) { return b.WriteWChar(L'\x20AC'); }, {0xAC, 0x20}},
      {"Char", [](auto& b) { return b.WriteChar('\xE9'); }, {0xE9}},
      {"Write", [](auto& b) { return b.Write("\x01\x00\x02", 3); }, {1, 0, 2}},
      {"String ab with count", [](auto& b) { return b.WriteString(L"ab", TRUE); },
       {2, 0, 0, 0, 0x61, 0, 0x62, 0}},
      {"String ab without count", [](auto& b) { return b.WriteString(L"ab", FALSE); },
       {0x61, 0, 0x62, 0}},
      {"empty string with count", [](auto& b) { return b.WriteString(L"", TRUE); }, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    CZELBinaryBuffer buffer(4096);
    EXPECT_TRUE(c.write(buffer)) << c.name;
    EXPECT_EQ(Content(buffer), c.bytes) << c.name;
  }
}

// A null and an empty string leave the same four zero bytes when a count is asked for; just the
// return value tells them apart, true for empty and false for null. A caller that ignores the
// result can't see the difference in the data.
TEST(ZELBinaryBuffer, NullStringWritesOnlyTheZeroCountAndFails) {
  CZELBinaryBuffer with(4096);
  EXPECT_FALSE(with.WriteString(nullptr, TRUE));
  EXPECT_EQ(Content(with), (Bytes{0, 0, 0, 0}));

  CZELBinaryBuffer without(4096);
  EXPECT_FALSE(without.WriteString(nullptr, FALSE));
  EXPECT_EQ(without.m_nByteCount, 0u);
}

TEST(ZELBinaryBuffer, ArchiveStringLengthMatchesTheFrameworkArchive) {
  struct Case {
    UINT length;
    Bytes bytes;  // empty: only compared with the archive
  };
  // After the FF FE FF prefix the length takes the shortest form that can hold it, and an all-ones
  // field announces the next wider one. 254 still fits the single byte; 255 would look like the
  // escape, so it becomes FF plus a word. 70000 is 0x11170 and needs a double word, stored 70 11
  // 01 00. 0xFFFE already moves to the double word although it would fit a word, and 0xFFFFFFFF
  // needs eight bytes.
  const std::vector<Case> cases = {
      {3, {0xFF, 0xFE, 0xFF, 0x03}},
      {300, {0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}},
      {70000, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
      {0, {0xFF, 0xFE, 0xFF, 0x00}},
      {254, {0xFF, 0xFE, 0xFF, 0xFE}},
      {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
      {0xFFFD, {}},
      {0xFFFE, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {0xFFFF, {}},
      {0xFFFFFFFE, {}},
      {0xFFFFFFFF, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                    0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    CZELBinaryBuffer buffer(4096);
    EXPECT_TRUE(buffer.WriteArchiveStringLength(c.length));
    const Bytes ours = Content(buffer);
    if (!c.bytes.empty()) {
      EXPECT_EQ(ours, c.bytes) << c.length;
    }
    // The framework's own writer is the reference, with TRUE choosing its Unicode form. This is
    // the only check for the rows whose expected bytes are left empty.
    EXPECT_EQ(ours, ArchiveBytes([&](CArchive& ar) { AfxWriteStringLength(ar, c.length, TRUE); }))
        << c.length;
  }
}

TEST(ZELBinaryBuffer, ArchiveStringRecordIsByteForByteTheArchivesAndReadsBack) {
  // The lengths sit on both sides of the switches between the length forms: 254 and 255 around the
  // single byte, 0xFFFE and 70000 in the double word form. Length 0 also covers an Append of no
  // bytes, which must succeed.
  for (int length : {0, 5, 254, 255, 300, 0xFFFE, 70000}) {
    CString text;
    wchar_t* p = text.GetBufferSetLength(length);
    // Every seventh character gets 0x100 added, so its high byte is not zero and a writer that
    // narrowed the text would be caught. The smallest value is 0x41, so no character is a
    // terminator.
    for (int i = 0; i < length; ++i) p[i] = static_cast<wchar_t>(0x41 + i % 26 + (i % 7 == 0 ? 0x100 : 0));
    text.ReleaseBufferSetLength(length);

    CZELBinaryBuffer buffer(4096);
    EXPECT_TRUE(buffer.WriteArchiveStringLength(static_cast<UINT>(length)));
    // Append counts bytes while the record's length counts characters, hence the factor of two.
    EXPECT_TRUE(buffer.Append(text.GetString(), static_cast<UINT>(length) * 2));
    const Bytes ours = Content(buffer);
    EXPECT_EQ(ours, ArchiveBytes([&](CArchive& ar) { ar << text; })) << length;

    // And the framework archive reads ours back.
    CMemFile file;
    file.Write(ours.data(), static_cast<UINT>(ours.size()));
    // Writing leaves the file position at the end; without the seek the archive would find nothing
    // to load.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CString back;
    ar >> back;
    EXPECT_TRUE(back == text) << length;
  }
}

// The next block is chained as soon as the current one is full, not when the next byte arrives.
// Eight bytes in a block of 8 thus give two blocks, the second empty with all 8 bytes free.
TEST(ZELBuffer, WriteThatFillsABlockChainsTheNextOne) {
  CTestBuffer buffer(8);
  EXPECT_EQ(buffer.Blocks(), 1);
  const Bytes first = Pattern(8);
  EXPECT_TRUE(buffer.Append(first.data(), 8));
  EXPECT_EQ(buffer.Blocks(), 2);
  EXPECT_EQ(buffer.Free(), 8u);
  EXPECT_TRUE(buffer.WriteByte(0x5A));
  Bytes expected = first;
  expected.push_back(0x5A);
  EXPECT_EQ(Content(buffer), expected);
}

TEST(ZELBuffer, LargeWritesSpanBlocksInOrder) {
  for (UINT blockSize : {1u, 2u, 7u, 256u, 4096u}) {
    CTestBuffer buffer(blockSize);
    const Bytes a = Pattern(1000), b = Pattern(37);
    // The first short write puts the 997-byte one in the middle of a block for the larger sizes,
    // so it has to finish that block before going on to others.
    EXPECT_TRUE(buffer.Append(a.data(), 3));
    EXPECT_TRUE(buffer.Append(a.data() + 3, 997));
    EXPECT_TRUE(buffer.Append(b.data(), 37));
    Bytes expected = a;
    expected.insert(expected.end(), b.begin(), b.end());
    EXPECT_EQ(buffer.m_nByteCount, 1037u);
    EXPECT_EQ(Content(buffer), expected) << blockSize;
    // The extra block is the one being filled, or an empty one after an exact fit. For 256, 1037 /
    // 256 is 4 full blocks plus one holding 13 bytes; for 1 it is 1037 full blocks plus an empty
    // one.
    EXPECT_EQ(buffer.Blocks(), static_cast<INT_PTR>(1037 / blockSize + 1)) << blockSize;
  }
}

TEST(ZELBuffer, FullCapacityRefusesFurtherBytesWithoutTouchingStoredOnes) {
  // Capacity 12: one block of 8, then the last block of 4.
  CTestBuffer buffer(8, 1, 4);
  const Bytes data = Pattern(12);
  EXPECT_TRUE(buffer.Append(data.data(), 8));
  EXPECT_EQ(buffer.Blocks(), 2);
  // Exactly fills the last block; chaining another one fails.
  EXPECT_TRUE(buffer.Append(data.data() + 8, 4));
  // The Append above reports success although no further block could be chained, because its own
  // bytes were all stored. The exhausted capacity is reported by the next write that has bytes to
  // place.
  EXPECT_EQ(buffer.Blocks(), 2);
  EXPECT_EQ(buffer.Free(), 0u);

  EXPECT_FALSE(buffer.WriteByte(0xEE));
  EXPECT_FALSE(buffer.WriteInt(-1));
  EXPECT_FALSE(buffer.WriteString(L"x", TRUE));
  EXPECT_EQ(buffer.m_nByteCount, 12u);
  EXPECT_EQ(Content(buffer), data);
}

// A refused write is not rolled back. After 10 bytes there is room for 2, so the write of 5 stores
// 2, counts them and returns false. A caller that sees false must take the content as cut off in
// the middle of the last write.
TEST(ZELBuffer, WriteCutByTheCapacityKeepsAndCountsWhatFitted) {
  CTestBuffer buffer(8, 1, 4);
  const Bytes data = Pattern(15);
  EXPECT_TRUE(buffer.Append(data.data(), 10));
  EXPECT_FALSE(buffer.Append(data.data() + 10, 5));
  EXPECT_EQ(buffer.m_nByteCount, 12u);
  EXPECT_EQ(Content(buffer), Bytes(data.begin(), data.begin() + 12));
}

// The length decides first: zero bytes succeed even from a null pointer, while a null pointer with
// a length fails and leaves the count untouched.
TEST(ZELBuffer, AppendOfNothingOrFromNowhere) {
  CZELBinaryBuffer buffer(16);
  EXPECT_TRUE(buffer.Append(nullptr, 0));
  EXPECT_TRUE(buffer.Append("x", 0));
  EXPECT_FALSE(buffer.Append(nullptr, 4));
  EXPECT_EQ(buffer.m_nByteCount, 0u);
}

TEST(ZELBuffer, BlockSizeZeroIsTakenAsTheDefault) {
  CTestBuffer buffer(0);
  const Bytes data = Pattern(5000);
  EXPECT_TRUE(buffer.Append(data.data(), 5000));
  // Two blocks for 5000 bytes mean that the default size lies between 2501 and 5000, given that a
  // full block chains the next at once.
  EXPECT_EQ(buffer.Blocks(), 2);
  EXPECT_EQ(Content(buffer), data);
}

TEST(ZELBuffer, CopyToChecksItsArguments) {
  CZELBinaryBuffer buffer(4);
  const Bytes data = Pattern(10);
  buffer.Append(data.data(), 10);

  BYTE out[16];
  // The 0xCC fill marks bytes that CopyTo has not touched; the ten pattern bytes run from 3 to 66,
  // so none of them can be mistaken for it.
  memset(out, 0xCC, sizeof(out));
  EXPECT_FALSE(buffer.CopyTo(nullptr, 4));
  EXPECT_FALSE(buffer.CopyTo(out, 0));
  EXPECT_EQ(out[0], 0xCC);

  // Six bytes cross from the first block of 4 into the second, and the copy must stop there, in
  // the middle of a block.
  EXPECT_TRUE(buffer.CopyTo(out, 6));
  EXPECT_EQ(Bytes(out, out + 6), Bytes(data.begin(), data.begin() + 6));
  EXPECT_EQ(out[6], 0xCC);

  // More than was written: the content, never the unwritten end of a block.
  memset(out, 0xCC, sizeof(out));
  // Asking for too much returns false but still delivers the 10 bytes there are, so false does not
  // mean that the target is unchanged.
  EXPECT_FALSE(buffer.CopyTo(out, 16));
  EXPECT_EQ(Bytes(out, out + 10), data);
  EXPECT_EQ(out[10], 0xCC);
}

TEST(ZELBuffer, GetStringAndAllocSysStringTakeWholeCharacters) {
  // A block of 3 splits the second two-byte character between two blocks, so characters can't be
  // read straight from a single block.
  for (UINT blockSize : {3u, 4096u}) {
    CZELBinaryBuffer buffer(blockSize);
    buffer.Write("A\0B\0C", 5);  // 'A', 'B' and a dangling byte
    CString text = buffer.GetString();
    EXPECT_EQ(text.GetLength(), 2);
    EXPECT_TRUE(text == L"AB");

    CZELBinaryBuffer nuls(blockSize);
    nuls.WriteString(L"x", FALSE);
    nuls.WriteWChar(0);
    nuls.WriteString(L"yz", FALSE);
    text = nuls.GetString();
    ASSERT_EQ(text.GetLength(), 4);
    // The comparison covers 8 bytes, four characters, because a comparison of terminated strings
    // would stop at the embedded NUL and miss "yz".
    EXPECT_EQ(memcmp(text.GetString(), L"x\0yz", 8), 0);

    BSTR bstr = nuls.AllocSysString();
    ASSERT_NE(bstr, nullptr);
    EXPECT_EQ(SysStringLen(bstr), 4u);
    EXPECT_EQ(memcmp(bstr, L"x\0yz", 8), 0);
    // The caller owns the returned string and has to free it.
    SysFreeString(bstr);
  }
  CZELBinaryBuffer empty(16);
  EXPECT_TRUE(empty.GetString().IsEmpty());
  // An empty buffer gives an allocated string of length zero here, whereas AllocBase64SysString
  // gives null.
  BSTR bstr = empty.AllocSysString();
  ASSERT_NE(bstr, nullptr);
  EXPECT_EQ(SysStringLen(bstr), 0u);
  SysFreeString(bstr);
}

TEST(ZELBuffer, GetBase64KnownTexts) {
  struct Case {
    std::string bytes;
    const char* base64;
  };
  // One byte left over gives two padding signs and two give one. The last row yields the sextets
  // 62, 63, 62, 63, which covers the two characters that are neither letters nor digits.
  const std::vector<Case> cases = {
      {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},
      {"foo", "Zm9v"},    {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\x00\x01\x02", 3), "AAEC"},
      {std::string("\xfb\xff\xbf", 3), "+/+/"},
  };
  for (const Case& c : cases) {
    CZELBinaryBuffer buffer(4096);
    buffer.Write(c.bytes.data(), static_cast<UINT>(c.bytes.size()));
    EXPECT_STREQ(buffer.GetBase64().GetString(), c.base64) << c.bytes;
  }
}

TEST(ZELBuffer, GetBase64AcrossBlockBoundariesDecodesToTheContent) {
  const Bytes data = Pattern(1001);
  // None of these sizes is a multiple of three, so groups of three bytes straddle blocks wherever
  // the content runs past one. The lengths 999, 1000 and 1001 leave 0, 1 and 2 bytes for the final
  // group.
  for (UINT blockSize : {1u, 2u, 4u, 5u, 7u, 4096u}) {
    for (size_t n : {size_t(1000), size_t(1001), size_t(999)}) {
      CZELBinaryBuffer buffer(blockSize);
      buffer.Append(data.data(), static_cast<UINT>(n));
      const CStringA text = buffer.GetBase64();
      // The length is rounded up to whole groups: 1000 bytes give 1002 / 3 = 334 groups and 1336
      // characters, padding included. Padding written at a block boundary would make the text
      // longer.
      EXPECT_EQ(static_cast<size_t>(text.GetLength()), (n + 2) / 3 * 4);
      EXPECT_EQ(text.Find('\n'), -1);
      // Crypto++ as the independent decoder.
      auto decoded = zel::Base64Decode(std::string_view(text.GetString(), text.GetLength()));
      EXPECT_EQ(Bytes(decoded->data(), decoded->data() + decoded->size()),
                Bytes(data.begin(), data.begin() + n))
          << blockSize << " " << n;
    }
  }
}

TEST(ZELBuffer, TheBase64SysStringIsTheBase64TextWidened) {
  CZELBinaryBuffer empty(4096);
  EXPECT_EQ(empty.AllocBase64SysString(), nullptr);
  const Bytes data = Pattern(1001);
  for (UINT blockSize : {1u, 2u, 5u, 4096u}) {
    for (size_t n : {size_t(1), size_t(2), size_t(3), size_t(999), size_t(1000), size_t(1001)}) {
      CZELBinaryBuffer buffer(blockSize);
      buffer.Append(data.data(), static_cast<UINT>(n));
      const CStringA text = buffer.GetBase64();
      BSTR b = buffer.AllocBase64SysString();
      ASSERT_NE(b, nullptr);
      // Base64 text is plain ASCII, so copying it character by character into a wide string keeps
      // its values. Taking the length from SysStringLen also exposes extra characters at the end.
      EXPECT_EQ(std::wstring(b, SysStringLen(b)),
                std::wstring(text.GetString(), text.GetString() + text.GetLength()))
          << blockSize << " " << n;
      SysFreeString(b);
    }
  }
}

TEST(ZELBuffer, WriteToPutsTheWholeContentInTheFile) {
  CZELBinaryBuffer buffer(7);
  const Bytes data = Pattern(100);
  buffer.Append(data.data(), 100);

  CSharedFile file;
  buffer.WriteTo(file);
  EXPECT_EQ(file.GetLength(), 100u);
  Bytes back(100);
  // WriteTo leaves the file positioned behind the bytes it wrote, so reading them back needs the
  // seek.
  file.SeekToBegin();
  EXPECT_EQ(file.Read(back.data(), 100), 100u);
  EXPECT_EQ(back, data);

  CMemFile none;
  CZELBinaryBuffer empty(7);
  empty.WriteTo(none);
  EXPECT_EQ(none.GetLength(), 0u);
}

TEST(ZELBuffer, TakingTheContentOutLeavesTheBufferWritable) {
  CZELBinaryBuffer buffer(4);
  buffer.WriteString(L"abc", FALSE);
  CMemFile file;
  buffer.WriteTo(file);
  const CStringA before = buffer.GetBase64();
  EXPECT_TRUE(buffer.GetString() == L"abc");
  EXPECT_STREQ(buffer.GetBase64().GetString(), before.GetString());
  // "abc" takes 6 bytes, which leaves the second block of 4 half full. The new 4 bytes must
  // continue there, giving 10, so none of the calls above may have closed, merged or emptied the
  // blocks.
  buffer.WriteString(L"de", FALSE);
  EXPECT_TRUE(buffer.GetString() == L"abcde");
  EXPECT_EQ(buffer.m_nByteCount, 10u);
}

}  // namespace
