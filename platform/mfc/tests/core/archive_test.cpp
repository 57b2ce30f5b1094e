/*
 * Checks the archive's byte format and its errors by comparing stored bytes with hand-written ones
 * and loading those back. ArchiveBytes runs a storing function and returns what reached the file,
 * Loader opens a loading archive over given bytes, and ArchiveCause turns a raised exception into
 * a number, -1 when nothing was raised. The tests go from scalars, counts and strings through
 * buffering to objects, whose expected records are put together from NewClass, Dword and B.
 * Because the expected bytes are literals, a change in the stored format fails here even if
 * storing and loading still agree with each other.
 */
#include <gtest/gtest.h>

#include <string.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "zel/testing/ArchiveBytes.h"

namespace {

using zel::testing::ArchiveBytes;
using zel::testing::ArchiveCause;
using zel::testing::Bytes;
using zel::testing::FileBytes;

// Takes int so that tables can mix numbers and characters without casts; each value keeps its low
// eight bits.
Bytes B(std::initializer_list<int> values) {
  Bytes out;
  for (int v : values) out.push_back(static_cast<BYTE>(v));
  return out;
}

// The terminator is left out, as names in class records carry a length instead.
Bytes Text(const char* s) { return Bytes(s, s + strlen(s)); }

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}


// A loading archive over a copy of data.
struct Loader {
  // The file must be rewound after the write, or the archive would start at its end and find no
  // data.
  explicit Loader(const Bytes& data) {
    file.Write(data.data(), static_cast<UINT>(data.size()));
    file.SeekToBegin();
    ar = std::make_unique<CArchive>(&file, CArchive::load);
  }
  // Declared before ar, so it is destroyed after it: the archive still uses the file while
  // closing.
  CMemFile file;
  std::unique_ptr<CArchive> ar;
};


// Keeps failure messages short: 10000 bytes show as the first 48 followed by "... (10000 bytes)".
std::string Hex(const Bytes& b, size_t max = 48) {
  std::string s;
  char h[4];
  for (size_t i = 0; i < b.size() && i < max; ++i) {
    wsprintfA(h, "%02X ", b[i]);
    s += h;
  }
  if (b.size() > max) s += "... (" + std::to_string(b.size()) + " bytes)";
  return s;
}

// The streamed part is evaluated only on failure, and then evaluates both arguments again; they
// should give the same bytes each time.
#define EXPECT_BYTES(expected, actual) \
  EXPECT_TRUE((expected) == (actual)) << "expected " << Hex(expected) << "\n  actual " << Hex(actual)

// ---------------------------------------------------------------------------
// Scalars

TEST(ArchiveScalars, AreLittleEndianWithFixedSizes) {
  // The casts choose the overload, and with it the stored width.
  Bytes bytes = ArchiveBytes([](CArchive& ar) {
    ar << static_cast<BYTE>(0x12) << static_cast<WORD>(0x3456) << static_cast<LONG>(-2)
       << static_cast<DWORD>(0x89ABCDEF) << static_cast<int>(-3) << static_cast<unsigned>(7)
       << static_cast<short>(-4) << 'A' << L'\x20AC' << true << static_cast<BOOL>(TRUE) << 1.0f
       << 1.0 << static_cast<LONGLONG>(-5) << static_cast<ULONGLONG>(0x0102030405060708ull);
  });
  // 57 bytes in storing order, low byte first: 0x3456 is 56 34 and -4 as a short is FC FF. After
  // the euro sign's AC 20, the bool takes one byte (01) but the BOOL four (01 00 00 00).
  Bytes expected = B({0x12, 0x56, 0x34, 0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xCD, 0xAB, 0x89,
                      0xFD, 0xFF, 0xFF, 0xFF, 0x07, 0x00, 0x00, 0x00, 0xFC, 0xFF, 0x41,
                      0xAC, 0x20, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F,
                      0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                      0xFF, 0xFF, 8, 7, 6, 5, 4, 3, 2, 1});
  EXPECT_BYTES(expected, bytes);

  Loader in(bytes);
  BYTE by;
  WORD w;
  LONG l;
  DWORD dw;
  int i;
  unsigned u;
  short s;
  char ch;
  wchar_t wch;
  bool b = false;
  BOOL bb = FALSE;
  float f;
  double d;
  LONGLONG ll;
  ULONGLONG ull;
  *in.ar >> by >> w >> l >> dw >> i >> u >> s >> ch >> wch >> b >> bb >> f >> d >> ll >> ull;
  EXPECT_EQ(by, 0x12);
  EXPECT_EQ(w, 0x3456);
  EXPECT_EQ(l, -2);
  EXPECT_EQ(dw, 0x89ABCDEFu);
  EXPECT_EQ(i, -3);
  EXPECT_EQ(u, 7u);
  EXPECT_EQ(s, -4);
  EXPECT_EQ(ch, 'A');
  EXPECT_EQ(wch, L'\x20AC');
  EXPECT_TRUE(b);
  EXPECT_EQ(bb, TRUE);
  EXPECT_EQ(f, 1.0f);
  EXPECT_EQ(d, 1.0);
  EXPECT_EQ(ll, -5);
  EXPECT_EQ(ull, 0x0102030405060708ull);
  // One more byte must fail, which shows that the reads above used up exactly what was stored.
  EXPECT_EQ(ArchiveCause([&] { *in.ar >> by; }), CArchiveException::endOfFile);
}

TEST(ArchiveScalars, ShortValueAtTheEndRaisesEndOfFile) {
  // Three bytes are there but a DWORD needs four: a partial value is an error, not a short result.
  Loader in(B({1, 2, 3}));
  DWORD dw = 0;
  EXPECT_EQ(ArchiveCause([&] { *in.ar >> dw; }), CArchiveException::endOfFile);
}

// ---------------------------------------------------------------------------
// Peek

// A peek consumes nothing, also where it has to read past the buffer's end
// (a 128-byte buffer here, peeked at every offset); at the end of the data it
// is short, and a Flush afterwards puts the file where the archive stands.
TEST(ArchivePeek, ConsumesNothingAtEveryOffsetAcrossTheBuffer) {
  Bytes data;
  // Times 7 modulo 256 repeats only after 256 bytes, so a read that is off by a few positions
  // compares unequal.
  for (int i = 0; i < 300; ++i) data.push_back(static_cast<BYTE>(i * 7));
  // Includes the offset just past the last byte, where a peek must return 0.
  for (UINT at = 0; at <= data.size(); ++at) {
    CMemFile file;
    file.Write(data.data(), static_cast<UINT>(data.size()));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, 128);
    Bytes skip(at);
    // EnsureRead raises on a short read, so the archive really stands at the offset when the peek
    // starts.
    if (at) ar.EnsureRead(skip.data(), at);
    BYTE peeked[8] = {};
    const UINT left = static_cast<UINT>(data.size()) - at;
    const UINT n = ar.Peek(peeked, 8);
    // At 292 there are 8 bytes left and all come; at 296 the answer is 4, at 300 it is 0.
    ASSERT_EQ(n, left < 8 ? left : 8u) << "at " << at;
    EXPECT_EQ(memcmp(peeked, data.data() + at, n), 0) << "at " << at;
    BYTE again[8] = {};
    // Peeking again and then reading must both give the same bytes; either would differ if the
    // first peek had moved the position.
    EXPECT_EQ(ar.Peek(again, 8), n);
    EXPECT_EQ(ar.Read(again, 8), n) << "at " << at;
    EXPECT_EQ(memcmp(again, data.data() + at, n), 0) << "at " << at;
    ar.Flush();
    // The archive has read ahead, so Flush has to move the file back to just behind the bytes
    // consumed. At 0 that is position 8.
    EXPECT_EQ(file.GetPosition(), at + n) << "at " << at;
  }
}

TEST(ArchivePeek, RefusesAStoringArchiveAndMoreThanTheBuffer) {
  CMemFile file;
  CArchive store(&file, CArchive::store);
  BYTE b[4];
  EXPECT_EQ(ArchiveCause([&] { store.Peek(b, 4); }), CArchiveException::writeOnly);
  CMemFile in;
  CArchive load(&in, CArchive::load, 128);
  std::vector<BYTE> big(129);
  // One byte more than the 128-byte buffer: a peek has to hold its bytes there, so the request is
  // refused whatever the file contains.
  EXPECT_EQ(ArchiveCause([&] { load.Peek(big.data(), 129); }), -2);  // invalid argument
  // The refused call leaves the archive usable; the empty file then gives a count of 0, not an
  // exception.
  EXPECT_EQ(load.Peek(b, 4), 0u);
}

// ---------------------------------------------------------------------------
// Counts

struct CountCase {
  DWORD_PTR count;
  Bytes bytes;
};

TEST(ArchiveCount, WordThenEscapeToDword) {
  // 0xFFFE is the largest count stored as a plain WORD. 0xFFFF is the escape mark itself, so that
  // count already needs the long form: FF FF, then the DWORD FF FF 00 00.
  const CountCase cases[] = {
      {0, B({0x00, 0x00})},
      {0xFFFE, B({0xFE, 0xFF})},
      {0xFFFF, B({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
      {0x10000, B({0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.count);
    Bytes bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteCount(c.count); });
    EXPECT_BYTES(c.bytes, bytes);
    Loader in(c.bytes);
    EXPECT_EQ(in.ar->ReadCount(), c.count);
    // Nothing is left over: the reader took the whole record, escape included.
    EXPECT_TRUE(in.ar->IsBufferEmpty());
  }
}

// ---------------------------------------------------------------------------
// Strings

struct LengthCase {
  UINT length;
  Bytes prefix;  // the length steps, without the wide marker
};

// The length takes one byte up to 0xFE, then FF and a WORD, then FF FF FF and a DWORD. The WORD
// step ends at 0xFFFD because 0xFFFE there would read FF FE FF, the wide marker, and 0xFFFF is the
// escape to the next step. So 0xFF is FF, FF 00, and 0xFFFE is FF, FF FF, FE FF 00 00.
const LengthCase kLengthCases[] = {
    {0, B({0x00})},
    {1, B({0x01})},
    {0xFE, B({0xFE})},
    {0xFF, B({0xFF, 0xFF, 0x00})},
    {0x100, B({0xFF, 0x00, 0x01})},
    {0xFFFD, B({0xFF, 0xFD, 0xFF})},
    {0xFFFE, B({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
    {0xFFFF, B({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
    {0x10000, B({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})},
};

// Stands before the length of a wide string; a narrow string starts with its length directly.
const Bytes kWideMarker = B({0xFF, 0xFE, 0xFF});

CStringW WideText(UINT length) {
  CStringW s;
  // Stays within 0x4E00 to 0x50FF: no zero characters, no surrogates and a high byte that is not
  // zero, so a lost or swapped byte is noticed.
  for (UINT i = 0; i < length; ++i) s.AppendChar(static_cast<wchar_t>(0x4E00 + i % 0x300));
  return s;
}

CStringA NarrowText(UINT length) {
  CStringA s;
  for (UINT i = 0; i < length; ++i) s.AppendChar(static_cast<char>('a' + i % 26));
  return s;
}

// Two bytes per unit, low byte first: 0x4E01 becomes 01 4E.
Bytes UnitsOf(const CStringW& s) {
  Bytes out;
  for (int i = 0; i < s.GetLength(); ++i) {
    out.push_back(static_cast<BYTE>(s[i] & 0xFF));
    out.push_back(static_cast<BYTE>(s[i] >> 8));
  }
  return out;
}

Bytes BytesOf(const CStringA& s) { return Bytes(s.GetString(), s.GetString() + s.GetLength()); }

// The WORD 0xBEEF as stored. It follows each string, so a reader that stops too early or too late
// gets a wrong value.
const Bytes kSentinel = B({0xEF, 0xBE});

TEST(ArchiveString, WideLengthStepsWriteAndReadBack) {
  for (const LengthCase& c : kLengthCases) {
    SCOPED_TRACE(c.length);
    CStringW text = WideText(c.length);
    Bytes expected = kWideMarker + c.prefix + UnitsOf(text) + kSentinel;
    EXPECT_BYTES(expected, ArchiveBytes([&](CArchive& ar) { ar << text << static_cast<WORD>(0xBEEF); }));
    // The pointer form must write the same bytes as the string object; it can, as the text has no
    // zero inside.
    EXPECT_BYTES(expected, ArchiveBytes([&](CArchive& ar) {
      ar << text.GetString() << static_cast<WORD>(0xBEEF);
    }));

    Loader in(expected);
    // Not empty at first, so the case of length 0 shows that loading replaces the old content.
    CStringW back(L"old");
    WORD sentinel = 0;
    *in.ar >> back >> sentinel;
    EXPECT_TRUE(back == text);
    EXPECT_EQ(back.GetLength(), static_cast<int>(c.length));
    EXPECT_EQ(sentinel, 0xBEEF);
  }
}

TEST(ArchiveString, NarrowLengthStepsWriteAndReadBack) {
  for (const LengthCase& c : kLengthCases) {
    SCOPED_TRACE(c.length);
    CStringA text = NarrowText(c.length);
    Bytes expected = c.prefix + BytesOf(text) + kSentinel;
    EXPECT_BYTES(expected, ArchiveBytes([&](CArchive& ar) { ar << text << static_cast<WORD>(0xBEEF); }));
    EXPECT_BYTES(expected, ArchiveBytes([&](CArchive& ar) {
      ar << text.GetString() << static_cast<WORD>(0xBEEF);
    }));

    Loader in(expected);
    CStringA back("old");
    WORD sentinel = 0;
    *in.ar >> back >> sentinel;
    EXPECT_TRUE(back == text);
    EXPECT_EQ(sentinel, 0xBEEF);
  }
}

TEST(ArchiveString, SixtyFourBitLengthStep) {
  // No string that long exists; the prefix function writes the last step.
  Bytes bytes = ArchiveBytes([](CArchive& ar) { AfxWriteStringLength(ar, 0x100000000ull, TRUE); });
  // Each step is filled with its escape: FF, FF FF and FF FF FF FF, then 0x100000000 in eight
  // bytes, low byte first.
  EXPECT_BYTES(kWideMarker + B({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0, 0, 0}),
               bytes);
  Loader in(bytes);
  int charSize = 0;
  EXPECT_EQ(AfxReadStringLength(*in.ar, charSize), 0x100000000ull);
  // The width comes from the marker and tells the caller to read two bytes per character.
  EXPECT_EQ(charSize, 2);
}

TEST(ArchiveString, NullPointersStoreTheEmptyString) {
  // The casts pick the wide and the narrow overload. A null pointer has no form of its own in the
  // stream, so it loads back as an empty string.
  EXPECT_BYTES(kWideMarker + B({0}), ArchiveBytes([](CArchive& ar) { ar << static_cast<LPCWSTR>(nullptr); }));
  EXPECT_BYTES(B({0}), ArchiveBytes([](CArchive& ar) { ar << static_cast<LPCSTR>(nullptr); }));
}

TEST(ArchiveString, EmbeddedNulsAreKept) {
  // The explicit length keeps all three characters; without it the text would end at the zero
  // after "a".
  CStringW text(L"a\0b", 3);
  Bytes bytes = ArchiveBytes([&](CArchive& ar) { ar << text; });
  EXPECT_BYTES(kWideMarker + B({3, 'a', 0, 0, 0, 'b', 0}), bytes);
  Loader in(bytes);
  CStringW back;
  *in.ar >> back;
  EXPECT_EQ(back.GetLength(), 3);
  EXPECT_TRUE(back == text);
}

// Records of the other width convert with the ANSI code page (Wine's default
// prefix uses 1252).
TEST(ArchiveString, EachFormReadsIntoTheOtherStringType) {
  // The expected results hold for this code page only, so under another one the test stops here
  // instead of failing case by case.
  ASSERT_EQ(GetACP(), 1252u);
  struct Case {
    Bytes record;
    const wchar_t* wide;
    const char* narrow;
  };
  // Each record is loaded into both string types. U+4E00 has no place in 1252 and becomes "?" in
  // the narrow result. The last two use a longer length step than needed, FF 02 00 for 2, which
  // the reader must accept.
  const Case cases[] = {
      {B({4, 'c', 'a', 'f', 0xE9}), L"caf\x00E9", "caf\xE9"},
      {B({0}), L"", ""},
      {kWideMarker + B({3, 'a', 0, 0xE9, 0, 0x00, 0x4E}), L"a\x00E9\x4E00", "a\xE9?"},
      // A wide record whose length sits in the DWORD step.
      {kWideMarker + B({0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 'o', 0, 'k', 0}), L"ok", "ok"},
      {B({0xFF, 2, 0, 'h', 'i'}), L"hi", "hi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Hex(c.record));
    {
      Loader in(c.record);
      CStringW wide;
      *in.ar >> wide;
      EXPECT_TRUE(wide == c.wide);
      EXPECT_TRUE(in.ar->IsBufferEmpty());
    }
    {
      Loader in(c.record);
      CStringA narrow;
      *in.ar >> narrow;
      EXPECT_TRUE(narrow == c.narrow);
      EXPECT_TRUE(in.ar->IsBufferEmpty());
    }
  }
}

TEST(ArchiveString, HugeDeclaredLengthInAShortStreamIsNotAllocated) {
  // Allocating any of these would fail in a 32-bit process and raise the
  // memory exception instead.
  struct Case {
    Bytes record;
    int cause;
  };
  // The declared lengths are 0x7FFFFFFF, 0x7FFFFFF0, 0xFFFFFFFE and 2^40. The first two fit an
  // int, so the failure is the missing data; the other two are beyond what a string can hold and
  // are refused as such.
  const Case cases[] = {
      {kWideMarker + B({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}),
       CArchiveException::endOfFile},
      {B({0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F, 'a', 'b'}), CArchiveException::endOfFile},
      {B({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 'a'}), CArchiveException::genericException},
      {kWideMarker + B({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 1, 0, 0}),
       CArchiveException::genericException},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Hex(c.record));
    Loader wideIn(c.record);
    CStringW wide(L"kept");
    EXPECT_EQ(ArchiveCause([&] { *wideIn.ar >> wide; }), c.cause);
    // A failed load must leave the target as it was.
    EXPECT_TRUE(wide == L"kept");
    Loader narrowIn(c.record);
    CStringA narrow;
    EXPECT_EQ(ArchiveCause([&] { *narrowIn.ar >> narrow; }), c.cause);
  }
}

// ---------------------------------------------------------------------------
// Buffering and modes

TEST(ArchiveBuffer, RawReadReturnsAShortCount) {
  Loader in(B({1, 2, 3, 4}));
  BYTE buf[10] = {};
  // Read reports a short count, 4 of 10 and then 0, where EnsureRead raises for the same lack of
  // data.
  EXPECT_EQ(in.ar->Read(buf, sizeof(buf)), 4u);
  EXPECT_EQ(buf[3], 4);
  EXPECT_EQ(in.ar->Read(buf, sizeof(buf)), 0u);
  EXPECT_EQ(ArchiveCause([&] { in.ar->EnsureRead(buf, 1); }), CArchiveException::endOfFile);
}

TEST(ArchiveBuffer, WrongDirectionRaises) {
  CMemFile file;
  CArchive storing(&file, CArchive::store);
  BYTE b = 0;
  EXPECT_EQ(ArchiveCause([&] { storing >> b; }), CArchiveException::writeOnly);
  EXPECT_EQ(ArchiveCause([&] { storing.ReadObject(nullptr); }), CArchiveException::writeOnly);
  Loader in(B({1}));
  EXPECT_EQ(ArchiveCause([&] { *in.ar << b; }), CArchiveException::readOnly);
  EXPECT_EQ(ArchiveCause([&] { in.ar->WriteCount(1); }), CArchiveException::readOnly);
}

TEST(ArchiveBuffer, WritesReachTheFileOnFlushAndOnDestruction) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << static_cast<DWORD>(1);
    EXPECT_EQ(file.GetLength(), 0u);  // still buffered
    ar.Flush();
    EXPECT_EQ(file.GetLength(), 4u);
    // Left in the buffer on purpose: the destructor has to write it, which takes the file from 4
    // to 8 bytes.
    ar << static_cast<DWORD>(2);
  }
  EXPECT_EQ(file.GetLength(), 8u);
  {
    // With this flag the destructor drops what is buffered, so the 3 does not arrive and the
    // length stays 8.
    CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
    ar << static_cast<DWORD>(3);
  }
  EXPECT_EQ(file.GetLength(), 8u);
}

TEST(ArchiveBuffer, LoadingFlushLeavesTheFileAtTheArchivePosition) {
  Loader in(B({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  WORD w = 0;
  *in.ar >> w;
  EXPECT_EQ(in.file.GetPosition(), 10u);  // read ahead
  in.ar->Flush();
  // Ten bytes were read ahead and eight are unread, so the file goes back to 2.
  EXPECT_EQ(in.file.GetPosition(), 2u);
  *in.ar >> w;
  EXPECT_EQ(w, 0x0403);
  // Close settles the position as Flush does and also lets go of the file, so GetFile gives null
  // afterwards.
  in.ar->Close();
  EXPECT_EQ(in.file.GetPosition(), 4u);
  EXPECT_EQ(in.ar->GetFile(), nullptr);
}

TEST(ArchiveBuffer, SmallBuffersAndLargeBlocksGiveTheSameBytes) {
  // Far larger than the 200-byte and 128-byte buffers used below, so the block has to get past
  // them in both directions.
  Bytes block(10000);
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<BYTE>(i * 31);
  CStringW text = WideText(3000);
  auto write = [&](CArchive& ar) {
    ar << static_cast<BYTE>(9);
    ar.Write(block.data(), static_cast<UINT>(block.size()));
    ar << text << static_cast<WORD>(7);
  };
  Bytes normal = ArchiveBytes(write);
  // The archive writes through this memory without owning it, so it is declared outside the
  // archive's scope and outlives it.
  BYTE userBuffer[200];
  CMemFile file;
  {
    // The scope ends before the comparison because the destructor flushes the last bytes.
    CArchive ar(&file, CArchive::store, sizeof(userBuffer), userBuffer);
    write(ar);
  }
  EXPECT_BYTES(normal, FileBytes(file));

  file.SeekToBegin();
  CArchive ar(&file, CArchive::load, 128);
  BYTE b = 0;
  Bytes blockBack(block.size());
  CStringW textBack;
  WORD w = 0;
  ar >> b;
  EXPECT_EQ(ar.Read(blockBack.data(), static_cast<UINT>(blockBack.size())), block.size());
  ar >> textBack >> w;
  EXPECT_EQ(b, 9);
  EXPECT_TRUE(blockBack == block);
  EXPECT_TRUE(textBack == text);
  EXPECT_EQ(w, 7);
}

// ---------------------------------------------------------------------------
// Objects

}  // namespace

// Serial classes live outside the unnamed namespace: the framework finds them
// by name, and unused members there would be warned about.
class CArPoint : public CObject {
  DECLARE_SERIAL(CArPoint)
 public:
  CArPoint() = default;
  CArPoint(LONG x, LONG y) : m_x(x), m_y(y) {}
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << m_x << m_y;
    } else {
      ar >> m_x >> m_y;
    }
  }
  LONG m_x = 0;
  LONG m_y = 0;
};
// A plain schema number: a record with a different one is refused with badSchema, as the
// bad-record cases check.
IMPLEMENT_SERIAL(CArPoint, CObject, 1)

// Reads older schemas itself.
class CArVersioned : public CObject {
  DECLARE_SERIAL(CArVersioned)
 public:
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << m_value;
    } else {
      m_schemaSeen = ar.GetObjectSchema();
      // Asked twice on purpose: the first call consumes the schema and the second must give -1.
      m_schemaAgain = ar.GetObjectSchema();
      // Schema 1 had no value in the stream, so nothing may be read for it and m_value stays 0.
      if (m_schemaSeen >= 2) ar >> m_value;
    }
  }
  DWORD m_value = 0;
  UINT m_schemaSeen = 0;
  UINT m_schemaAgain = 0;
};
// VERSIONABLE_SCHEMA lets records with another schema number through to Serialize, which then has
// to ask for it.
IMPLEMENT_SERIAL(CArVersioned, CObject, VERSIONABLE_SCHEMA | 3)

// A node that owns its child and points back to its parent.
class CArNode : public CObject {
  DECLARE_SERIAL(CArNode)
 public:
  // Frees the child but not the parent. A node whose child is on the stack must have m_pChild
  // cleared before it is destroyed.
  ~CArNode() override { delete m_pChild; }
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      // The child goes before the parent pointer; the parent already has its index by then, so the
      // child's link back is stored as a reference and the cycle ends.
      ar << m_name << m_pChild << m_pParent;
    } else {
      ar >> m_name >> m_pChild >> m_pParent;
    }
  }
  CString m_name;
  CArNode* m_pChild = nullptr;
  CArNode* m_pParent = nullptr;
};
IMPLEMENT_SERIAL(CArNode, CObject, 1)

// Known by name but not creatable.
class CArNotCreatable : public CObject {
  DECLARE_DYNAMIC(CArNotCreatable)
};
// No serial support, so the class can be found by name but no object of it can be made from a
// stream.
IMPLEMENT_DYNAMIC(CArNotCreatable, CObject)

namespace {

// A new class is the tag FF FF, the schema, the name's length and the name. NewClass(1,
// "CArPoint") gives FF FF 01 00 08 00 and the eight letters. The length's high byte is fixed at 0,
// so names must stay under 256 characters.
Bytes NewClass(int schema, const char* name) {
  return B({0xFF, 0xFF, schema & 0xFF, schema >> 8, static_cast<int>(strlen(name)), 0}) + Text(name);
}

Bytes Dword(DWORD v) {
  return B({static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
            static_cast<int>((v >> 16) & 0xFF), static_cast<int>(v >> 24)});
}

TEST(ArchiveObjects, ClassRecordsObjectTagsAndBackReferences) {
  CArPoint a(1, 2), b(3, 4);
  CArVersioned v;
  v.m_value = 0x55;
  // Classes and objects share one numbering from 1, in order of first appearance. The high bit
  // marks a class: 80 01, stored as 01 80, means a new object of class 1, while 02 00 refers to
  // object 2 itself.
  Bytes bytes = ArchiveBytes([&](CArchive& ar) {
    ar << &a << &b << &a << static_cast<CObject*>(nullptr) << &v;
  });
  Bytes expected = NewClass(1, "CArPoint") + Dword(1) + Dword(2)  // class 1, object 2
                   + B({0x01, 0x80}) + Dword(3) + Dword(4)        // object 3
                   + B({0x02, 0x00})                              // a again
                   + B({0x00, 0x00})                              // null
                   + NewClass(3, "CArVersioned") + Dword(0x55);   // class 4, object 5
  EXPECT_BYTES(expected, bytes);

  Loader in(bytes);
  CArPoint *a2 = nullptr, *b2 = nullptr, *a3 = nullptr;
  // Starts non-null, so that reading the null record has a visible effect.
  CObject* null = &a;
  CArVersioned* v2 = nullptr;
  *in.ar >> a2 >> b2 >> a3 >> null >> v2;
  ASSERT_TRUE(a2 && b2 && v2);
  // The second record of a gives the same object back, not a copy; hence a3 is not deleted below.
  EXPECT_EQ(a2, a3);
  EXPECT_EQ(a2->m_x, 1);
  EXPECT_EQ(a2->m_y, 2);
  EXPECT_EQ(b2->m_x, 3);
  EXPECT_EQ(null, nullptr);
  EXPECT_EQ(v2->m_schemaSeen, 3u);  // the stored schema, once
  EXPECT_EQ(v2->m_schemaAgain, static_cast<UINT>(-1));
  EXPECT_EQ(v2->m_value, 0x55u);
  delete a2;
  delete b2;
  delete v2;
}

TEST(ArchiveObjects, NestedObjectsAndReferencesToAnObjectBeingRead) {
  CArNode root, child;
  root.m_name = L"root";
  child.m_name = L"leaf";
  root.m_pChild = &child;
  child.m_pParent = &root;
  Bytes bytes = ArchiveBytes([&](CArchive& ar) { ar << &root; });
  // The child is on the stack, and the root's destructor would otherwise delete it.
  root.m_pChild = nullptr;  // not owned here
  Bytes expected = NewClass(1, "CArNode") + kWideMarker + B({4, 'r', 0, 'o', 0, 'o', 0, 't', 0}) +
                   B({0x01, 0x80}) + kWideMarker + B({4, 'l', 0, 'e', 0, 'a', 0, 'f', 0}) +
                   B({0, 0})          // leaf's child
                   + B({2, 0})        // leaf's parent: root, index 2
                   + B({0, 0});       // root's parent
  EXPECT_BYTES(expected, bytes);

  Loader in(bytes);
  CArNode* back = nullptr;
  *in.ar >> back;
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->m_pChild, nullptr);
  EXPECT_TRUE(back->m_pChild->m_name == L"leaf");
  // Holds only if an object gets its index before its own Serialize runs: the child refers to
  // index 2 while the root is still being read.
  EXPECT_EQ(back->m_pChild->m_pParent, back);
  delete back;
}

TEST(ArchiveObjects, StoredSchemaOtherThanTheClassesIsReadWhenVersionable) {
  // The two records carry no data, as schema 1 has none. The second names class 1 by its index,
  // and the schema must still come from the first record.
  Bytes bytes = NewClass(1, "CArVersioned") + B({0x01, 0x80});  // two objects of schema 1
  Loader in(bytes);
  CArVersioned *first = nullptr, *second = nullptr;
  *in.ar >> first >> second;
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->m_schemaSeen, 1u);
  EXPECT_EQ(second->m_schemaSeen, 1u);  // the class record's schema
  EXPECT_EQ(first->m_value, 0u);
  delete first;
  delete second;
}

TEST(ArchiveObjects, IndexesFrom0x7FFFUseTheDwordForm) {
  CArPoint a(1, 1), b(2, 2);
  CArVersioned v1, v2;
  // a uses up 1 for its class and 2 for itself; 0x7FFC mapped fillers bring the next index to
  // 0x7FFF without writing a byte.
  std::vector<CArPoint> filler(0x7FFC);  // indexes 3 .. 0x7FFE
  auto write = [&](CArchive& ar) {
    ar << &a;
    for (CArPoint& p : filler) ar.MapObject(&p);
    ar << &b << &b << &v1 << &v2;
  };
  Bytes bytes = ArchiveBytes(write);
  // 0x7FFF is the escape for a long tag, so an object with that index is referred to by FF 7F and
  // a DWORD. In that form the class bit is the DWORD's highest: class 0x8000 becomes 0x80008000.
  // The first b still uses the short form, since its tag names class 1.
  Bytes tail = B({0x01, 0x80}) + Dword(2) + Dword(2)             // b: object 0x7FFF
               + B({0xFF, 0x7F}) + Dword(0x7FFF)                 // b again
               + NewClass(3, "CArVersioned") + Dword(0)          // class 0x8000, object 0x8001
               + B({0xFF, 0x7F}) + Dword(0x80008000) + Dword(0);  // known class 0x8000
  Bytes expected = NewClass(1, "CArPoint") + Dword(1) + Dword(1) + tail;
  EXPECT_BYTES(expected, bytes);

  Loader in(bytes);
  CArPoint *a2 = nullptr, *b2 = nullptr, *b3 = nullptr;
  CArVersioned *v3 = nullptr, *v4 = nullptr;
  *in.ar >> a2;
  // The loading side has to map as many objects at the same place, or the later indexes would
  // point elsewhere.
  for (CArPoint& p : filler) in.ar->MapObject(&p);
  *in.ar >> b2 >> b3 >> v3 >> v4;
  ASSERT_TRUE(a2 && b2 && v3 && v4);
  EXPECT_EQ(b2, b3);
  EXPECT_EQ(b2->m_x, 2);
  EXPECT_NE(v3, v4);
  delete a2;
  delete b2;
  delete v3;
  delete v4;
}

TEST(ArchiveObjects, MappedObjectsAreWrittenAndReadAsReferences) {
  CArPoint a(5, 6);
  Bytes bytes = ArchiveBytes([&](CArchive& ar) {
    // Gives a index 1 without writing anything, so storing it produces just a reference.
    ar.MapObject(&a);
    ar << &a;
  });
  EXPECT_BYTES(B({0x01, 0x00}), bytes);
  CArPoint other;
  Loader in(bytes);
  in.ar->MapObject(&other);
  CArPoint* back = nullptr;
  *in.ar >> back;
  // The reference resolves to whatever the loading side mapped under that index; no new object is
  // made.
  EXPECT_EQ(back, &other);
}

TEST(ArchiveObjects, WriteClassReadClassAndSerializeClass) {
  Bytes bytes = ArchiveBytes([](CArchive& ar) {
    ar.WriteClass(RUNTIME_CLASS(CArVersioned));
    ar.SerializeClass(RUNTIME_CLASS(CArVersioned));
    ar.WriteClass(RUNTIME_CLASS(CArPoint));
  });
  EXPECT_BYTES(NewClass(3, "CArVersioned") + B({0x01, 0x80}) + NewClass(1, "CArPoint"), bytes);

  Loader in(bytes);
  UINT schema = 0;
  // Asking for CObject accepts the derived class, and the class found is the one returned.
  EXPECT_EQ(in.ar->ReadClass(RUNTIME_CLASS(CObject), &schema), RUNTIME_CLASS(CArVersioned));
  EXPECT_EQ(schema, 3u);
  in.ar->SerializeClass(RUNTIME_CLASS(CArVersioned));
  // SerializeClass leaves the schema for one GetObjectSchema call, as reading an object does; here
  // it comes through a class index.
  EXPECT_EQ(in.ar->GetObjectSchema(), 3u);
  EXPECT_EQ(in.ar->GetObjectSchema(), static_cast<UINT>(-1));
  EXPECT_EQ(in.ar->ReadClass(), RUNTIME_CLASS(CArPoint));
}

TEST(ArchiveObjects, ReadClassOfAnObjectTag) {
  Loader in(B({0x05, 0x00, 0x05, 0x00}));
  DWORD tag = 0;
  // Without the class bit, 5 is an object's index. A caller that passes a tag pointer gets it
  // there with a null class; one that does not gets badIndex.
  EXPECT_EQ(in.ar->ReadClass(nullptr, nullptr, &tag), nullptr);
  EXPECT_EQ(tag, 5u);
  EXPECT_EQ(ArchiveCause([&] { in.ar->ReadClass(); }), CArchiveException::badIndex);
}

TEST(ArchiveObjects, BadRecordsRaiseTheirCause) {
  const Bytes point = NewClass(1, "CArPoint") + Dword(1) + Dword(2);  // class 1, object 2
  struct Case {
    const char* what;
    Bytes bytes;
    const CRuntimeClass* requested;
    int cause;
  };
  // Indexes count classes and objects together, so after the point record 1 is a class and 2 an
  // object, and 3 does not exist. Using 1 as an object or 2 as a class is as wrong as an index
  // never given. The name with a zero inside has length 9 and must not match on its first eight
  // letters.
  const Case cases[] = {
      {"unknown class", NewClass(1, "CArNoSuch") + Dword(1), nullptr,
       CArchiveException::badClass},
      {"class name with a NUL", B({0xFF, 0xFF, 1, 0, 9, 0}) + Text("CArPoint") + B({0}), nullptr,
       CArchiveException::badClass},
      {"not the requested class", NewClass(3, "CArVersioned"), RUNTIME_CLASS(CArPoint),
       CArchiveException::badClass},
      {"not creatable", NewClass(0xFFFF, "CArNotCreatable"), nullptr,
       CArchiveException::badClass},
      {"other schema", NewClass(2, "CArPoint") + Dword(1) + Dword(2), nullptr,
       CArchiveException::badSchema},
      {"class index never read", B({0x05, 0x80}), nullptr, CArchiveException::badIndex},
      {"class index 0", B({0x00, 0x80}), nullptr, CArchiveException::badIndex},
      {"object index never read", point + B({0x03, 0x00}), nullptr, CArchiveException::badIndex},
      {"object index names a class", point + B({0x01, 0x00}), nullptr,
       CArchiveException::badIndex},
      {"class index names an object", point + B({0x02, 0x80}), nullptr,
       CArchiveException::badIndex},
      {"big class index never read", point + B({0xFF, 0x7F}) + Dword(0x80009000), nullptr,
       CArchiveException::badIndex},
      {"reference of another class", point + B({0x02, 0x00}), RUNTIME_CLASS(CArVersioned),
       CArchiveException::badClass},
      {"cut inside the name", B({0xFF, 0xFF, 1, 0, 8, 0, 'C', 'A', 'r'}), nullptr,
       CArchiveException::endOfFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Loader in(c.bytes);
    // Owns the objects that load before the bad record, so they are freed when the case ends.
    std::vector<std::unique_ptr<CObject>> read;
    int cause = ArchiveCause([&] {
      // Ends by the exception alone: the good point record is read in the first round and the bad
      // tag behind it raises in the second.
      for (;;) read.emplace_back(in.ar->ReadObject(c.requested));
    });
    EXPECT_EQ(cause, c.cause);
  }
}

// A stream with every kind of record; Load reads it the way Store wrote it.
struct RichStream {
  static void Store(CArchive& ar) {
    CArNode root, child;
    root.m_name = L"root";
    // 300 characters push the length into its WORD step, so cuts also fall inside the prefix.
    child.m_name = WideText(300);
    root.m_pChild = &child;
    child.m_pParent = &root;
    CArPoint p(7, 8);
    ar << static_cast<BYTE>(1) << static_cast<WORD>(2) << static_cast<DWORD>(3) << 4.5 << true;
    // Above 0xFFFE, so the count takes its long form of six bytes.
    ar.WriteCount(0x12345);
    ar << CString(L"wide") << CStringA("narrow") << NarrowText(0x1000);
    ar << &root << &p << &p << static_cast<CObject*>(nullptr);
    ar.WriteClass(RUNTIME_CLASS(CArPoint));
    ar << static_cast<ULONGLONG>(9);
    // Cleared for the destructor's sake: the child is a local and must not be deleted.
    root.m_pChild = nullptr;
  }
  static void Load(CArchive& ar) {
    BYTE b;
    WORD w;
    DWORD dw;
    double d;
    bool f;
    ar >> b >> w >> dw >> d >> f;
    // FAIL returns from the function, which is why Load is void.
    if (ar.ReadCount() != 0x12345) FAIL();
    CString s1;
    CStringA s2, s3;
    ar >> s1 >> s2 >> s3;
    CArNode* root = nullptr;
    CArPoint *p1 = nullptr, *p2 = nullptr;
    CObject* null = nullptr;
    std::unique_ptr<CArNode> ownRoot;
    std::unique_ptr<CArPoint> ownPoint;
    ar >> root;
    // Owned at once, because in a truncated stream the next read may raise.
    ownRoot.reset(root);
    ar >> p1;
    ownPoint.reset(p1);
    // The stored repeat of p: it must be the object ownPoint already holds, so it gets no owner.
    ar >> p2 >> null;
    if (ar.ReadClass() != RUNTIME_CLASS(CArPoint)) FAIL();
    ULONGLONG q;
    ar >> q;
    EXPECT_EQ(q, 9u);
    EXPECT_EQ(p1, p2);
    EXPECT_TRUE(root->m_pChild->m_name == WideText(300));
  }
};

TEST(ArchiveTruncation, EveryCutOfARichStreamRaisesEndOfFile) {
  Bytes full = ArchiveBytes([](CArchive& ar) { RichStream::Store(ar); });
  {
    Loader in(full);
    // The uncut stream has to load first; otherwise an endOfFile below would prove nothing.
    EXPECT_EQ(ArchiveCause([&] { RichStream::Load(*in.ar); }), -1);
  }
  // Runs from the empty stream to one byte short. Even the longest cut must fail, as the stream
  // ends in a ULONGLONG that needs all eight bytes.
  for (size_t cut = 0; cut < full.size(); ++cut) {
    Loader in(Bytes(full.begin(), full.begin() + cut));
    int cause = ArchiveCause([&] { RichStream::Load(*in.ar); });
    if (cause != CArchiveException::endOfFile) {
      ADD_FAILURE() << "cut at " << cut << " of " << full.size() << ": cause " << cause;
      // Stops at the first wrong cause, as the following cuts would mostly repeat the message.
      break;
    }
  }
}

}  // namespace
