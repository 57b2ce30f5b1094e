// Property exchange: reset, our stream layout and property bags, through the
// PX_ functions a control's DoPropExchange calls.
#include <windows.h>

#include <ocidl.h>

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "PropExchangeTesting.h"
#include "mfc/ole/PropExchange.h"

namespace {

using zel::testing::ChunkStream;
using zel::testing::RecordingErrorLog;
using zel::testing::RecordingPropertyBag;

// One field for each type that the PX_ functions under test exchange. A new field also needs a
// line in both Exchange functions, Diff and kNames, a new kPropCount, and a value in every list of
// Props.
struct Props {
  BOOL b;
  short s;
  USHORT us;
  long l;
  ULONG ul;
  float f;
  double d;
  CString str;
  OLE_COLOR clr;
};

constexpr int kPropCount = 9;
using Results = std::array<BOOL, kPropCount>;

const Props kDefaults = {TRUE, -7, 7, -70000, 70000, 1.5f, -2.25, L"Default", 0x80000005};
// Differs from kDefaults in every field. A load that is given these defaults and still yields
// kDefaults must have taken its values from the store.
const Props kOtherDefaults = {FALSE, 3, 4, 5, 6, 7.0f, 8.0, L"Other", 0x00FF00FF};
// Far from every default, to see what a PX call leaves alone.
const Props kSentinel = {FALSE, 11, 12, 13, 14, 15.0f, 16.0, L"Sentinel", 0x00010203};

// A braced list is evaluated from left to right, so the calls run in this order. The order is
// visible in the saved bytes and in a bag's recorded reads and writes, and the index of each
// result is the one kNames uses.
Results Exchange(CPropExchange* pPX, Props& p, const Props& def = kDefaults) {
  return {PX_Bool(pPX, L"Bool", p.b, def.b),
          PX_Short(pPX, L"Short", p.s, def.s),
          PX_UShort(pPX, L"UShort", p.us, def.us),
          PX_Long(pPX, L"Long", p.l, def.l),
          PX_ULong(pPX, L"ULong", p.ul, def.ul),
          PX_Float(pPX, L"Float", p.f, def.f),
          PX_Double(pPX, L"Double", p.d, def.d),
          PX_String(pPX, L"String", p.str, def.str),
          PX_Color(pPX, L"Color", p.clr, def.clr)};
}

// Without a default, an entry that is missing or unusable cannot set the field. Callers start from
// kSentinel to see which fields were left alone.
Results ExchangeNoDefaults(CPropExchange* pPX, Props& p) {
  return {PX_Bool(pPX, L"Bool", p.b),     PX_Short(pPX, L"Short", p.s),
          PX_UShort(pPX, L"UShort", p.us), PX_Long(pPX, L"Long", p.l),
          PX_ULong(pPX, L"ULong", p.ul),   PX_Float(pPX, L"Float", p.f),
          PX_Double(pPX, L"Double", p.d),  PX_String(pPX, L"String", p.str),
          PX_Color(pPX, L"Color", p.clr)};
}

// Field by field, floating point by bits (so -0.0 and 0.0 differ); an empty
// text when all agree.
std::string Diff(const Props& a, const Props& b) {
  std::string out;
  auto bits = [](const void* x, const void* y, size_t n) { return std::memcmp(x, y, n) == 0; };
  // BOOLs are compared by truth, since any value other than zero means true.
  if ((a.b != FALSE) != (b.b != FALSE)) out += " Bool";
  if (a.s != b.s) out += " Short";
  if (a.us != b.us) out += " UShort";
  if (a.l != b.l) out += " Long";
  if (a.ul != b.ul) out += " ULong";
  if (!bits(&a.f, &b.f, sizeof(float))) out += " Float";
  if (!bits(&a.d, &b.d, sizeof(double))) out += " Double";
  // The length is compared first and then the characters as raw memory, so a text with an embedded
  // nul is compared to its full length and not just up to the nul.
  if (a.str.GetLength() != b.str.GetLength() ||
      std::memcmp(a.str.GetString(), b.str.GetString(), a.str.GetLength() * sizeof(wchar_t)))
    out += " String";
  if (a.clr != b.clr) out += " Color";
  return out;
}

// Lists the failed properties by name with a space before each, for example " Short". An empty
// text means that all calls returned TRUE, and a failed check shows names in place of nine
// numbers.
std::string Failed(const Results& r) {
  static const char* const kNames[kPropCount] = {"Bool",  "Short", "UShort", "Long", "ULong",
                                                 "Float", "Double", "String", "Color"};
  std::string out;
  for (int i = 0; i < kPropCount; ++i)
    if (!r[i]) out += std::string(" ") + kNames[i];
  return out;
}

const Results kAllTrue = {TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE};
const Results kAllFalse = {};

// ---- the layout, written by hand -------------------------------------------------------

struct Bytes {
  std::vector<BYTE> v;
  // Each helper appends and returns the object itself, so a test can write a set as one chain in
  // the order of its bytes.
  Bytes& Raw(const void* p, size_t n) {
    const auto* b = static_cast<const BYTE*>(p);
    v.insert(v.end(), b, b + n);
    return *this;
  }
  Bytes& Word(WORD w) { return Raw(&w, 2); }
  Bytes& Dword(DWORD d) { return Raw(&d, 4); }
  Bytes& Header(DWORD magic = CStreamPropExchange::kMagic,
                DWORD format = CStreamPropExchange::kFormatVersion) {
    return Dword(magic).Dword(format);
  }
  Bytes& Name(const std::wstring& name) {
    // A name's length is counted in characters, while a value's size is counted in bytes. "Txt" is
    // written as 3 and then six bytes of text.
    Word(static_cast<WORD>(name.size()));
    return Raw(name.data(), name.size() * 2);
  }
  // An entry with an explicit value size and value bytes.
  Bytes& Entry(const std::wstring& name, VARTYPE vt, DWORD cb, const void* p, size_t n) {
    // The stated size cb and the real length n are separate, so a test can write an entry whose
    // size does not fit its data.
    Name(name).Word(vt).Dword(cb);
    return Raw(p, n);
  }
  template <class T>
  Bytes& Scalar(const std::wstring& name, VARTYPE vt, T value) {
    // The stored size follows from T, so callers spell the type out: LONG{1} gives four bytes and
    // SHORT{5} two. A plain literal of another type would write another layout under the same
    // VARTYPE.
    return Entry(name, vt, sizeof(T), &value, sizeof(T));
  }
  Bytes& Text(const std::wstring& name, const std::wstring& text) {
    // The text is stored without a terminator, so its byte size alone tells where it ends; a text
    // of two characters takes four bytes.
    return Entry(name, VT_BSTR, static_cast<DWORD>(text.size() * 2), text.data(), text.size() * 2);
  }
  // An entry starts with the length of its name, so a zero in that place ends the set.
  Bytes& End() { return Word(0); }
};

// The caller releases the stream, and its memory goes with it. The position is put back to the
// start after writing, because a reader begins where the stream stands.
IStream* MemoryStream(const std::vector<BYTE>& bytes) {
  IStream* pStm = nullptr;
  EXPECT_EQ(::CreateStreamOnHGlobal(nullptr, TRUE, &pStm), S_OK);
  ULONG cb = 0;
  if (!bytes.empty()) pStm->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &cb);
  LARGE_INTEGER zero{};
  pStm->Seek(zero, STREAM_SEEK_SET, nullptr);
  return pStm;
}

std::vector<BYTE> StreamBytes(IStream* pStm) {
  HGLOBAL h = nullptr;
  ::GetHGlobalFromStream(pStm, &h);
  // The memory block can be larger than what was written, so the length comes from the stream's
  // own size. The block still belongs to the stream and is only locked here, not freed.
  STATSTG st{};
  pStm->Stat(&st, STATFLAG_NONAME);
  const BYTE* p = static_cast<const BYTE*>(::GlobalLock(h));
  std::vector<BYTE> out(p, p + st.cbSize.LowPart);
  ::GlobalUnlock(h);
  return out;
}

std::vector<BYTE> SavedSet(const Props& p) {
  ChunkStream stm;
  {
    CStreamPropExchange px(&stm, FALSE);
    // The PX_ functions take the value by reference because the same call also loads, so a const
    // set has to be copied before it can be saved.
    Props copy = p;
    Exchange(&px, copy);
    EXPECT_EQ(px.Commit(), S_OK);
  }
  return stm.m_bytes;
}

// ---- both media -------------------------------------------------------------------------

// A place to save a set and load it again.
class Medium {
 public:
  virtual ~Medium() = default;
  virtual std::unique_ptr<CPropExchange> Saver() = 0;  // over an empty store
  // Call this before Loader. A stream set reaches the stream only on Commit, while a bag has
  // received each value at its PX call and has just a result to report.
  virtual HRESULT Finish(CPropExchange* pSaver) = 0;    // the saver's final result
  virtual std::unique_ptr<CPropExchange> Loader() = 0;
};

class StreamMedium : public Medium {
 public:
  ~StreamMedium() override {
    if (m_pStm) m_pStm->Release();
  }
  std::unique_ptr<CPropExchange> Saver() override {
    // Every save starts with a new, empty stream, so a test can save several sets in turn without
    // bytes left over from the one before.
    if (m_pStm) m_pStm->Release();
    m_pStm = MemoryStream({});
    return std::make_unique<CStreamPropExchange>(m_pStm, FALSE);
  }
  HRESULT Finish(CPropExchange* pSaver) override {
    // The cast relies on the caller passing back an object that this medium's own Saver made.
    return static_cast<CStreamPropExchange*>(pSaver)->Commit();
  }
  std::unique_ptr<CPropExchange> Loader() override {
    LARGE_INTEGER zero{};
    // Saving leaves the position behind the set. Going back to the start each time also lets one
    // saved set be loaded more than once.
    m_pStm->Seek(zero, STREAM_SEEK_SET, nullptr);
    return std::make_unique<CStreamPropExchange>(m_pStm, TRUE);
  }

 private:
  IStream* m_pStm = nullptr;
};

class BagMedium : public Medium {
 public:
  std::unique_ptr<CPropExchange> Saver() override {
    m_bag.m_values.clear();
    return std::make_unique<CPropbagPropExchange>(&m_bag, nullptr, FALSE);
  }
  HRESULT Finish(CPropExchange* pSaver) override { return pSaver->GetResult(); }
  std::unique_ptr<CPropExchange> Loader() override {
    return std::make_unique<CPropbagPropExchange>(&m_bag, &m_log, TRUE);
  }

 private:
  RecordingPropertyBag m_bag;
  RecordingErrorLog m_log;
};

class PropExchangeMediumTest : public ::testing::TestWithParam<const char*> {
 protected:
  // The parameter picks the medium, so each test below runs once over a stream and once over a bag
  // and must hold for both.
  void SetUp() override {
    if (std::string(GetParam()) == "stream")
      m_medium = std::make_unique<StreamMedium>();
    else
      m_medium = std::make_unique<BagMedium>();
  }

  // Saves p through PX calls with kDefaults.
  void Save(const Props& p) {
    auto saver = m_medium->Saver();
    EXPECT_FALSE(saver->IsLoading());
    Props copy = p;
    EXPECT_EQ(Exchange(saver.get(), copy), kAllTrue);
    EXPECT_EQ(m_medium->Finish(saver.get()), S_OK);
    EXPECT_EQ(Diff(copy, p), "") << "saving changed the values";
  }

  std::unique_ptr<Medium> m_medium;
};

// The cases take each type to its limits. The bit comparison in Diff tells -0.0 from 0.0, the text
// with a nul is given its length of 10 because it would otherwise end after "nul", and 70000
// characters are more than a 16-bit length can count.
TEST_P(PropExchangeMediumTest, EveryTypeRoundTrips) {
  const Props cases[] = {
      kDefaults,
      {FALSE, 0, 0, 0, 0, 0.0f, 0.0, L"", 0},
      {TRUE, SHRT_MIN, USHRT_MAX, LONG_MIN, ULONG_MAX, -FLT_MAX, -DBL_MAX, L"x", 0xFFFFFFFF},
      {FALSE, SHRT_MAX, 1, LONG_MAX, 0x80000000, FLT_MAX, DBL_MAX, L" leading and trailing ",
       0x00123456},
      {TRUE, -1, 0x8000, -1, 1, FLT_MIN, DBL_MIN, L"Gr\u00FC\u00DFe \u2013 \u65E5\u672C \U0001F600",
       0x8000000F},
      {FALSE, 1, 2, 3, 4, -0.0f, -0.0, CString(L"nul\0inside", 10), 5},
      {TRUE, 2, 3, 4, 5, FLT_TRUE_MIN, DBL_TRUE_MIN, CString(L'\xFFFF', 3), 6},
      {TRUE, 3, 4, 5, 6, 1e-30f, -1e300, CString(L'w', 70000), 7},
  };
  int n = 0;
  for (const Props& c : cases) {
    SCOPED_TRACE("case " + std::to_string(n++));
    Save(c);
    auto loader = m_medium->Loader();
    EXPECT_TRUE(loader->IsLoading());
    // Neither the sentinel nor the other defaults match the saved set as a whole, so a value that
    // was not read shows up in Diff.
    Props loaded = kSentinel;
    EXPECT_EQ(Failed(Exchange(loader.get(), loaded, kOtherDefaults)), "");
    EXPECT_EQ(Diff(loaded, c), "");
    EXPECT_EQ(loader->GetResult(), S_OK);
  }
}

TEST_P(PropExchangeMediumTest, MissingEntriesGiveTheirDefaults) {
  {
    auto saver = m_medium->Saver();
    long l = 42;
    CString str = L"kept";
    EXPECT_TRUE(PX_Long(saver.get(), L"Long", l, 0));
    EXPECT_TRUE(PX_String(saver.get(), L"String", str, L""));
    EXPECT_EQ(m_medium->Finish(saver.get()), S_OK);
  }
  Props expected = kDefaults;
  expected.l = 42;
  expected.str = L"kept";
  {
    auto loader = m_medium->Loader();
    Props loaded = kSentinel;
    // A missing entry is no failure when the call has a default: it returns TRUE and sets the
    // default. An entry that exists but cannot be converted gives FALSE instead, as
    // StoredTypesAreConverted shows.
    EXPECT_EQ(Failed(Exchange(loader.get(), loaded)), "");
    EXPECT_EQ(Diff(loaded, expected), "");
    EXPECT_EQ(loader->GetResult(), S_OK);
  }
  {
    // Without a default a missing entry leaves the value and says so.
    auto loader = m_medium->Loader();
    Props loaded = kSentinel;
    // Only Long and String were saved, so the other seven calls return FALSE and leave the
    // sentinel values. The result of the exchange stays S_OK all the same.
    Results r = ExchangeNoDefaults(loader.get(), loaded);
    EXPECT_EQ(Failed(r), " Bool Short UShort ULong Float Double Color");
    expected = kSentinel;
    expected.l = 42;
    expected.str = L"kept";
    EXPECT_EQ(Diff(loaded, expected), "");
    EXPECT_EQ(loader->GetResult(), S_OK);
  }
}

TEST_P(PropExchangeMediumTest, ValuesEqualToTheirDefaultsAreSaved) {
  Save(kDefaults);
  auto loader = m_medium->Loader();
  Props loaded = kSentinel;
  // The other defaults matter here. Had the save left out values equal to their defaults, this
  // load would fill in kOtherDefaults and the comparison would fail.
  EXPECT_EQ(Exchange(loader.get(), loaded, kOtherDefaults), kAllTrue);
  EXPECT_EQ(Diff(loaded, kDefaults), "");
}

TEST_P(PropExchangeMediumTest, VersionIsExchanged) {
  struct Case {
    DWORD dwPassedIn;
    DWORD dwDefault;
    BOOL bConvert;
    DWORD dwWritten;
  } cases[] = {
      {5, 0x00010002, TRUE, 0x00010002},
      {5, 0x00010002, FALSE, 5},
      {0xFFFFFFFF, 0, FALSE, 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dwWritten);
    {
      auto saver = m_medium->Saver();
      DWORD dw = c.dwPassedIn;
      EXPECT_TRUE(saver->ExchangeVersion(dw, c.dwDefault, c.bConvert));
      EXPECT_EQ(dw, c.dwWritten);
      EXPECT_EQ(saver->GetVersion(), c.dwWritten);
      EXPECT_EQ(m_medium->Finish(saver.get()), S_OK);
    }
    auto loader = m_medium->Loader();
    // The version is 0 until ExchangeVersion has run, even if the store holds one. The stored
    // version then wins over the default 9, although bConvert is TRUE.
    EXPECT_EQ(loader->GetVersion(), 0u);
    DWORD dwLoaded = 123;
    EXPECT_TRUE(loader->ExchangeVersion(dwLoaded, 9, TRUE));
    EXPECT_EQ(dwLoaded, c.dwWritten);
    EXPECT_EQ(loader->GetVersion(), c.dwWritten);
  }
  // A set without a version: the default.
  {
    auto saver = m_medium->Saver();
    long l = 1;
    PX_Long(saver.get(), L"Long", l);
    EXPECT_EQ(m_medium->Finish(saver.get()), S_OK);
  }
  auto loader = m_medium->Loader();
  DWORD dwLoaded = 123;
  EXPECT_TRUE(loader->ExchangeVersion(dwLoaded, 9, FALSE));
  EXPECT_EQ(dwLoaded, 9u);
  EXPECT_EQ(loader->GetVersion(), 9u);
}

TEST_P(PropExchangeMediumTest, UnknownTypeIsRefused) {
  DATE date = 1.0;
  auto saver = m_medium->Saver();
  EXPECT_FALSE(saver->ExchangeProp(L"Date", VT_DATE, &date));
  // The type is a known one here, so it is the null name that is refused. Either refusal is kept
  // as the result of the whole exchange.
  EXPECT_FALSE(saver->ExchangeProp(nullptr, VT_I4, &date));
  EXPECT_EQ(saver->GetResult(), E_INVALIDARG);
}

INSTANTIATE_TEST_SUITE_P(Media, PropExchangeMediumTest, ::testing::Values("stream", "bag"),
                         [](const auto& info) { return std::string(info.param); });

// ---- reset ------------------------------------------------------------------------------

TEST(ResetPropExchangeTest, EveryDefaultIsTakenOthersAreLeft) {
  // A reset takes part as a loader that finds no stored values: each property gets its default. A
  // call without a default leaves its value but still returns TRUE, where the stream and bag
  // loaders return FALSE.
  CResetPropExchange px;
  EXPECT_TRUE(px.IsLoading());
  Props p = kSentinel;
  EXPECT_EQ(Exchange(&px, p), kAllTrue);
  EXPECT_EQ(Diff(p, kDefaults), "");
  p = kSentinel;
  EXPECT_EQ(ExchangeNoDefaults(&px, p), kAllTrue);
  EXPECT_EQ(Diff(p, kSentinel), "");
  DWORD dw = 77;
  EXPECT_TRUE(px.ExchangeVersion(dw, 0x00020001, FALSE));
  EXPECT_EQ(dw, 0x00020001u);
  EXPECT_EQ(px.GetVersion(), 0x00020001u);
  EXPECT_EQ(px.GetResult(), S_OK);
  CString str = L"x";
  // A null default text gives an empty string; it does not count as having no default, which would
  // have left "x".
  EXPECT_TRUE(PX_String(&px, L"String", str, static_cast<LPCTSTR>(nullptr)));
  EXPECT_EQ(str, L"");
}

// ---- our stream layout ------------------------------------------------------------------

TEST(StreamPropExchangeTest, WritesTheDocumentedLayout) {
  ChunkStream stm;
  {
    CStreamPropExchange px(&stm, FALSE);
    long l = 0x01020304;
    CString str = L"h\u00E9";
    BOOL b = TRUE;
    short s = -2;
    double d = 0.5;
    PX_Long(&px, L"W", l);
    PX_String(&px, L"Txt", str, L"");
    PX_Bool(&px, L"B", b);
    PX_Short(&px, L"S", s);
    PX_Double(&px, L"D", d);
    // PX calls only collect entries and Commit writes them all, which is what allows a repeated
    // name or a failed call to be dealt with before any byte is stored.
    EXPECT_EQ(stm.m_bytes.size(), 0u) << "written before Commit";
    EXPECT_EQ(px.Commit(), S_OK);
  }
  Bytes expected;
  expected.Header()
      .Scalar(L"W", VT_I4, LONG{0x01020304})
      .Text(L"Txt", L"h\u00E9")
      .Scalar(L"B", VT_BOOL, VARIANT_TRUE)
      .Scalar(L"S", VT_I2, SHORT{-2})
      .Scalar(L"D", VT_R8, 0.5)
      .End();
  EXPECT_EQ(stm.m_bytes, expected.v);
  // One reference is left, the test's own, so the exchange holds none after its destruction.
  EXPECT_EQ(stm.m_cRef, 1u);
}

// A stream as the 32-bit product writes it, byte for byte: every build (the
// 64-bit test build too) reads it and writes the same bytes back, so forms
// saved by one build open in the other.
TEST(StreamPropExchangeTest, TheStoredBytesAreTheSameInEveryBuild) {
  const std::vector<BYTE> stored = {
      0x5A, 0x50, 0x58, 0x53, 0x01, 0x00, 0x00, 0x00,              // magic, format 1
      0x01, 0x00, 'W', 0x00, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00,   // "W": VT_I4, 4 bytes
      0x04, 0x03, 0x02, 0x01,                                      //   0x01020304
      0x01, 0x00, 'B', 0x00, 0x0B, 0x00, 0x02, 0x00, 0x00, 0x00,   // "B": VT_BOOL, 2 bytes
      0xFF, 0xFF,                                                  //   VARIANT_TRUE
      0x01, 0x00, 'S', 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x00,   // "S": VT_I2, 2 bytes
      0xFE, 0xFF,                                                  //   -2
      0x01, 0x00, 'T', 0x00, 0x08, 0x00, 0x04, 0x00, 0x00, 0x00,   // "T": VT_BSTR, 4 bytes
      'h', 0x00, 0xE9, 0x00,                                       //   L"h\u00E9"
      0x00, 0x00};                                                 // end
  ChunkStream in(stored);
  long l = 0;
  BOOL b = FALSE;
  short sh = 0;
  CString str;
  {
    CStreamPropExchange px(&in, TRUE);
    // The constructor reads the whole set, so its result is known before the first PX call, and
    // the calls look their entries up in what was read.
    ASSERT_EQ(px.GetResult(), S_OK);
    EXPECT_TRUE(PX_Long(&px, L"W", l));
    EXPECT_TRUE(PX_Bool(&px, L"B", b));
    EXPECT_TRUE(PX_Short(&px, L"S", sh));
    EXPECT_TRUE(PX_String(&px, L"T", str));
  }
  EXPECT_EQ(l, 0x01020304);
  EXPECT_TRUE(b);
  EXPECT_EQ(sh, -2);
  EXPECT_EQ(str, L"h\u00E9");

  ChunkStream out;
  {
    // Names, types and order must repeat those of the stored bytes, since the two streams are
    // compared as a whole.
    CStreamPropExchange px(&out, FALSE);
    PX_Long(&px, L"W", l);
    PX_Bool(&px, L"B", b);
    PX_Short(&px, L"S", sh);
    PX_String(&px, L"T", str, L"");
    EXPECT_EQ(px.Commit(), S_OK);
  }
  EXPECT_EQ(out.m_bytes, stored);
}

TEST(StreamPropExchangeTest, DestructionCommitsAndCommitIsFinal) {
  ChunkStream stm;
  long l = 1;
  {
    CStreamPropExchange px(&stm, FALSE);
    // There is no Commit here: the destructor writes the set when the scope ends, so the bytes may
    // only be checked after it.
    PX_Long(&px, L"A", l);
  }
  EXPECT_EQ(stm.m_bytes, Bytes().Header().Scalar(L"A", VT_I4, LONG{1}).End().v);

  ChunkStream stm2;
  {
    CStreamPropExchange px(&stm2, FALSE);
    PX_Long(&px, L"A", l);
    EXPECT_EQ(px.Commit(), S_OK);
    // After Commit the set is closed. A further property is refused, a second Commit gives
    // E_UNEXPECTED, and the destructor adds nothing, so the stream still holds only A.
    EXPECT_FALSE(PX_Long(&px, L"B", l));
    EXPECT_EQ(px.Commit(), E_UNEXPECTED);
    EXPECT_EQ(px.GetResult(), E_UNEXPECTED);
  }
  EXPECT_EQ(stm2.m_bytes, Bytes().Header().Scalar(L"A", VT_I4, LONG{1}).End().v);
}

TEST(StreamPropExchangeTest, ANameSavedTwiceKeepsItsPlaceAndLastValue) {
  ChunkStream stm;
  {
    CStreamPropExchange px(&stm, FALSE);
    long a = 1, b = 2, a2 = 3;
    PX_Long(&px, L"A", a);
    PX_Long(&px, L"B", b);
    // Replaces the 1 stored under A without moving the entry. The set is then A = 3, B = 2, with A
    // still first and present once.
    PX_Long(&px, L"A", a2);
  }
  EXPECT_EQ(stm.m_bytes, Bytes()
                             .Header()
                             .Scalar(L"A", VT_I4, LONG{3})
                             .Scalar(L"B", VT_I4, LONG{2})
                             .End()
                             .v);
}

TEST(StreamPropExchangeTest, WriteFailureIsTheResult) {
  ChunkStream stm;
  stm.m_hrWrite = STG_E_MEDIUMFULL;
  CStreamPropExchange px(&stm, FALSE);
  long l = 1;
  // The call succeeds although the stream will refuse the data, because nothing is written yet. A
  // caller learns of a write error from Commit or GetResult.
  EXPECT_TRUE(PX_Long(&px, L"A", l));
  EXPECT_EQ(px.Commit(), STG_E_MEDIUMFULL);
  EXPECT_EQ(px.GetResult(), STG_E_MEDIUMFULL);
}

TEST(StreamPropExchangeTest, AFailedCallWritesNothing) {
  ChunkStream stm;
  {
    CStreamPropExchange px(&stm, FALSE);
    long l = 1;
    DATE date = 2.0;
    EXPECT_TRUE(PX_Long(&px, L"A", l));
    EXPECT_FALSE(px.ExchangeProp(L"D", VT_DATE, &date));
    // A later call can still return TRUE after another one failed, so its result says nothing
    // about the set. Commit reports the earlier error and leaves the stream empty; a partial set
    // is not stored.
    EXPECT_TRUE(PX_Long(&px, L"B", l));
    EXPECT_EQ(px.Commit(), E_INVALIDARG);
  }
  EXPECT_TRUE(stm.m_bytes.empty());
}

TEST(StreamPropExchangeTest, NoStream) {
  for (BOOL bLoading : {TRUE, FALSE}) {
    CStreamPropExchange px(nullptr, bLoading);
    EXPECT_EQ(px.GetResult(), E_POINTER);
    long l = 3;
    EXPECT_FALSE(PX_Long(&px, L"A", l, 4));
    // Even with no stream a loading call sets its default, so the value changes from 3 to 4
    // although the call returns FALSE. A saving call leaves the 3 alone.
    EXPECT_EQ(l, bLoading ? 4 : 3);
    EXPECT_EQ(px.Commit(), E_POINTER);
  }
}

TEST(StreamPropExchangeTest, LoadsInAnyOrderSkipsUnknownsAndStopsAtTheEnd) {
  DATE date = 45000.5;
  Bytes set;
  set.Header()
      .Scalar(L"Later", VT_DATE, date)  // a type this version does not know
      .Scalar(L"Long", VT_I4, LONG{-9})
      .Text(L"Unasked", L"ignored")
      .Entry(L"Blob", 0x2011 /* VT_ARRAY | VT_UI1 */, 3, "abc", 3)
      .Text(L"String", L"s")
      .Scalar(L"Short", VT_I2, SHORT{5})
      .End();
  // Measured before the tail is added. The bytes of the tail belong to whoever wrote the stream,
  // and reading into them would spoil what the owner loads next.
  const size_t cbSet = set.v.size();
  set.Raw("TAIL", 4);
  // One byte per Read: the loader must gather what it needs.
  ChunkStream stm(set.v, 1);
  CStreamPropExchange px(&stm, TRUE);
  EXPECT_EQ(px.GetResult(), S_OK);
  // All entries have been read by now, before a property is asked for. That is why the calls below
  // may come in any order and entries nobody asks for do no harm.
  EXPECT_EQ(stm.m_pos, cbSet) << "the loader must stop behind the end marker";
  short s = 0;
  CString str;
  long l = 0;
  EXPECT_TRUE(PX_Short(&px, L"Short", s));
  EXPECT_TRUE(PX_String(&px, L"String", str));
  EXPECT_TRUE(PX_Long(&px, L"Long", l));
  // The failed call has no default and so leaves l as it was; the later check for -9 depends on
  // that.
  EXPECT_FALSE(PX_Long(&px, L"long", l)) << "names match exactly";
  EXPECT_EQ(s, 5);
  EXPECT_EQ(str, L"s");
  EXPECT_EQ(l, -9);
  EXPECT_EQ(px.GetResult(), S_OK);
}

TEST(StreamPropExchangeTest, StoredTypesAreConverted) {
  struct Case {
    const char* what;
    Bytes entry;  // one entry named "P"
    VARTYPE vtProp;
    BOOL bOk;
    double expected;  // the property's value afterwards (the default 99 on failure)
  };
  // The value is converted to the type the property asks for. 70000 does not fit a short, whose
  // limit is 32767, so that call returns FALSE and gives the default 99. VARIANT_TRUE is -1, and
  // so is the long made from it.
  const Case cases[] = {
      {"short into long", Bytes().Scalar(L"P", VT_I2, SHORT{-5}), VT_I4, TRUE, -5},
      {"long into short", Bytes().Scalar(L"P", VT_I4, LONG{1234}), VT_I2, TRUE, 1234},
      {"long too big for short", Bytes().Scalar(L"P", VT_I4, LONG{70000}), VT_I2, FALSE, 99},
      {"long into ulong", Bytes().Scalar(L"P", VT_I4, LONG{70000}), VT_UI4, TRUE, 70000},
      {"empty text into ulong", Bytes().Text(L"P", L""), VT_UI4, FALSE, 99},
      {"text into long", Bytes().Text(L"P", L"42"), VT_I4, TRUE, 42},
      {"letters into long", Bytes().Text(L"P", L"abc"), VT_I4, FALSE, 99},
      {"double into float", Bytes().Scalar(L"P", VT_R8, 2.5), VT_R4, TRUE, 2.5},
      {"bool into long", Bytes().Scalar(L"P", VT_BOOL, VARIANT_TRUE), VT_I4, TRUE, -1},
      {"ushort into double", Bytes().Scalar(L"P", VT_UI2, USHORT{65535}), VT_R8, TRUE, 65535},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes set;
    // A case holds only its entry, so the header and the end marker are put around it here.
    set.Header().Raw(c.entry.v.data(), c.entry.v.size()).End();
    ChunkStream stm(set.v);
    CStreamPropExchange px(&stm, TRUE);
    double got = 0;
    switch (c.vtProp) {
      case VT_I2: {
        short v = 0;
        EXPECT_EQ(PX_Short(&px, L"P", v, 99), c.bOk);
        got = v;
        break;
      }
      case VT_I4: {
        long v = 0;
        EXPECT_EQ(PX_Long(&px, L"P", v, 99), c.bOk);
        got = v;
        break;
      }
      case VT_UI4: {
        ULONG v = 0;
        EXPECT_EQ(PX_ULong(&px, L"P", v, 99), c.bOk);
        got = v;
        break;
      }
      case VT_R4: {
        float v = 0;
        EXPECT_EQ(PX_Float(&px, L"P", v, 99), c.bOk);
        got = v;
        break;
      }
      case VT_R8: {
        double v = 0;
        EXPECT_EQ(PX_Double(&px, L"P", v, 99), c.bOk);
        got = v;
        break;
      }
    }
    // A double holds every number in the table exactly, so one comparison serves all five property
    // types.
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(px.GetResult(), S_OK) << "one unusable entry does not fail the set";
  }
  // Into a text, and a bool from a number.
  Bytes set;
  set.Header().Scalar(L"T", VT_I4, LONG{5}).Scalar(L"B", VT_I2, SHORT{0}).End();
  ChunkStream stm(set.v);
  CStreamPropExchange px(&stm, TRUE);
  CString str;
  // Starts as TRUE so that the stored 0 has to change it.
  BOOL b = TRUE;
  EXPECT_TRUE(PX_String(&px, L"T", str));
  EXPECT_TRUE(PX_Bool(&px, L"B", b));
  EXPECT_EQ(str, L"5");
  EXPECT_FALSE(b);
}

// After a failed load every PX call gives its default and FALSE.
void ExpectFailedLoadGivesDefaults(CStreamPropExchange& px) {
  EXPECT_TRUE(FAILED(px.GetResult()));
  Props p = kSentinel;
  // The calls return FALSE and yet set the defaults, so a control ends up with usable values even
  // when nobody looks at the results. Entries that were read before the error do not show through.
  EXPECT_EQ(Exchange(&px, p), kAllFalse);
  EXPECT_EQ(Diff(p, kDefaults), "");
  DWORD dw = 0;
  EXPECT_FALSE(px.ExchangeVersion(dw, 4, TRUE));
  EXPECT_EQ(dw, 4u);
}

TEST(StreamPropExchangeTest, BadStreamsFailCleanly) {
  struct Case {
    const char* what;
    Bytes bytes;
    HRESULT expected;
  };
  // Three kinds of failure are told apart: data that ends too soon, a header that is not accepted,
  // and a size that does not fit its type. One text size is exactly the limit and fails only for
  // want of data; the other is the limit plus 2, which is even, so it is the limit that refuses it
  // and not the check for odd sizes. In the last case a good Long comes first and must be dropped
  // too.
  const Case cases[] = {
      {"empty", Bytes(), STG_E_READFAULT},
      {"other magic", Bytes().Header(0x12345678).End(), STG_E_INVALIDHEADER},
      {"later format", Bytes().Header(CStreamPropExchange::kMagic, 2).End(), STG_E_INVALIDHEADER},
      {"no end marker", Bytes().Header().Scalar(L"Long", VT_I4, LONG{1}), STG_E_READFAULT},
      {"long of 2 bytes", Bytes().Header().Entry(L"Long", VT_I4, 2, "\1\0", 2).End(),
       STG_E_DOCFILECORRUPT},
      {"odd text size", Bytes().Header().Entry(L"String", VT_BSTR, 3, "a\0b", 3).End(),
       STG_E_DOCFILECORRUPT},
      {"size over the limit",
       Bytes().Header().Entry(L"String", VT_BSTR, CStreamPropExchange::kMaxValueBytes + 2, "a\0", 2),
       STG_E_DOCFILECORRUPT},
      {"size beyond the data",
       Bytes().Header().Entry(L"String", VT_BSTR, CStreamPropExchange::kMaxValueBytes, "a\0", 2),
       STG_E_READFAULT},
      {"unknown type beyond the data",
       Bytes().Header().Entry(L"X", 0x4000, 0x00FFFFFF, "abcd", 4), STG_E_READFAULT},
      {"good entries then a bad one",
       Bytes().Header().Scalar(L"Long", VT_I4, LONG{1}).Entry(L"Short", VT_I2, 4, "\1\0\0\0", 4),
       STG_E_DOCFILECORRUPT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChunkStream stm(c.bytes.v);
    CStreamPropExchange px(&stm, TRUE);
    EXPECT_EQ(px.GetResult(), c.expected);
    ExpectFailedLoadGivesDefaults(px);
  }
}

TEST(StreamPropExchangeTest, EveryPrefixOfASetFailsCleanly) {
  Props full = {FALSE, 1, 2, 3, 4, 5.0f, 6.0, L"text", 7};
  const std::vector<BYTE> set = SavedSet(full);
  ASSERT_GT(set.size(), 8u);
  // Each length short of the full set is tried, from no bytes at all to a set that lacks only the
  // last byte of its end marker. The complete set is loaded after the loop to show that the cuts
  // alone caused the failures.
  for (size_t cb = 0; cb < set.size(); ++cb) {
    SCOPED_TRACE("prefix of " + std::to_string(cb) + " bytes");
    ChunkStream stm(std::vector<BYTE>(set.begin(), set.begin() + cb));
    CStreamPropExchange px(&stm, TRUE);
    // Reading follows the layout, so it never asks for more than the whole set.
    EXPECT_LE(stm.m_cbFurthest, set.size());
    ExpectFailedLoadGivesDefaults(px);
  }
  ChunkStream stm(set);
  CStreamPropExchange px(&stm, TRUE);
  Props p = kSentinel;
  EXPECT_EQ(Exchange(&px, p), kAllTrue);
  EXPECT_EQ(Diff(p, full), "");
}

TEST(StreamPropExchangeTest, GarbageNeverBreaksTheLoader) {
  // A fixed seed gives the same bytes on every run, so a failure can be repeated from the number
  // in its trace.
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    // The byte is taken from the higher bits because the low bits of such a generator repeat after
    // a few steps.
    return static_cast<BYTE>(seed >> 16);
  };
  const std::vector<BYTE> valid = SavedSet(kOtherDefaults);
  int nLoaded = 0;
  for (int i = 0; i < 600; ++i) {
    std::vector<BYTE> bytes;
    switch (i % 3) {
      case 0:  // noise
        bytes.resize(i % 97);
        for (BYTE& b : bytes) b = next();
        break;
      case 1:  // a good header, then noise
        bytes = Bytes().Header().v;
        for (int k = 0; k < i % 61; ++k) bytes.push_back(next());
        break;
      case 2:  // a good set with a few bytes changed
        bytes = valid;
        // Between one and four bytes change. The first eight, the header, are left out, so these
        // sets get past the header check and test the reading of entries.
        for (int k = 0; k < 1 + i % 4; ++k) bytes[8 + next() % (bytes.size() - 8)] = next();
        break;
    }
    SCOPED_TRACE(i);
    // The stream hands out at most 1 to 5 bytes per read, in turn, so values are also split across
    // reads.
    ChunkStream stm(bytes, 1 + i % 5);
    CStreamPropExchange px(&stm, TRUE);
    // Either outcome is allowed, but each has its rule: a failed load must give every default, and
    // a successful one must still have S_OK after all the calls, whatever its entries hold.
    if (FAILED(px.GetResult())) {
      ExpectFailedLoadGivesDefaults(px);
    } else {
      ++nLoaded;
      Props p = kSentinel;
      Exchange(&px, p);  // whatever the entries say, the calls must be safe
      EXPECT_EQ(px.GetResult(), S_OK);
    }
    // Stops at the first bad input, so that one fault does not fill the log with hundreds of
    // reports.
    if (::testing::Test::HasFailure()) break;
  }
  // Changed bytes inside values leave a valid set: both outcomes were reached.
  EXPECT_GT(nLoaded, 0);
  EXPECT_LT(nLoaded, 600);
}

TEST(StreamPropExchangeTest, RoundTripsThroughAMemoryStreamAtAnOffset) {
  // The set is read from where the stream stands, as a control's persistence
  // does behind data of its own.
  IStream* pStm = MemoryStream({});
  ULONG cb = 0;
  pStm->Write("HEAD", 4, &cb);
  {
    CStreamPropExchange px(pStm, FALSE);
    Props p = kDefaults;
    Exchange(&px, p);
  }
  // The bytes are read after the scope above has ended, because the destructor is what writes the
  // set. Behind the four bytes of "HEAD" they must equal a set saved at the start of a stream, so
  // nothing in the layout depends on the position.
  std::vector<BYTE> bytes = StreamBytes(pStm);
  EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 4, bytes.end()), SavedSet(kDefaults));
  LARGE_INTEGER at{};
  // Skips "HEAD"; a loader started at 0 would take those four bytes for the magic.
  at.QuadPart = 4;
  pStm->Seek(at, STREAM_SEEK_SET, nullptr);
  CStreamPropExchange px(pStm, TRUE);
  Props p = kSentinel;
  EXPECT_EQ(Exchange(&px, p, kOtherDefaults), kAllTrue);
  EXPECT_EQ(Diff(p, kDefaults), "");
  pStm->Release();
}

// ---- property bags ----------------------------------------------------------------------

TEST(PropbagPropExchangeTest, WritesVariantsOfEachPropertyType) {
  RecordingPropertyBag bag;
  {
    CPropbagPropExchange px(&bag, nullptr, FALSE);
    // The second reference is held by the exchange for as long as it lives and is given back when
    // the scope ends.
    EXPECT_EQ(bag.m_cRef, 2u);
    EXPECT_FALSE(px.GetSaveAllProperties());
    Props p = kDefaults;
    Exchange(&px, p);
  }
  EXPECT_EQ(bag.m_cRef, 1u);
  const std::pair<const wchar_t*, VARTYPE> expected[] = {
      {L"Bool", VT_BOOL}, {L"Short", VT_I2},  {L"UShort", VT_UI2},
      {L"Long", VT_I4},   {L"ULong", VT_UI4}, {L"Float", VT_R4},
      {L"Double", VT_R8}, {L"String", VT_BSTR}, {L"Color", VT_I4}};
  // All nine are written although each equals its default and GetSaveAllProperties is FALSE. The
  // expected list is in the order of the calls in Exchange.
  ASSERT_EQ(bag.m_writes.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(bag.m_writes[i].name, expected[i].first);
    EXPECT_EQ(bag.m_writes[i].vt, expected[i].second) << bag.m_writes[i].name.c_str();
  }
  EXPECT_EQ(V_BOOL(&bag.m_values[L"Bool"]), VARIANT_TRUE);
  // A color travels as VT_I4, which is signed, so 0x80000005 comes out as a negative long with the
  // same bits.
  EXPECT_EQ(V_I4(&bag.m_values[L"Color"]), static_cast<LONG>(0x80000005));
  EXPECT_STREQ(V_BSTR(&bag.m_values[L"String"]), L"Default");
}

TEST(PropbagPropExchangeTest, ReadsAskForThePropertyTypeAndPassTheLog) {
  RecordingPropertyBag bag;
  RecordingErrorLog log;
  {
    CPropbagPropExchange px(&bag, &log, TRUE);
    EXPECT_EQ(log.m_cRef, 2u);
    Props p = kSentinel;
    Exchange(&px, p);
  }
  EXPECT_EQ(log.m_cRef, 1u);
  EXPECT_EQ(bag.m_cRef, 1u);
  const VARTYPE expected[] = {VT_BOOL, VT_I2, VT_UI2, VT_I4, VT_UI4,
                              VT_R4,   VT_R8, VT_BSTR, VT_I4};
  ASSERT_EQ(bag.m_reads.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    // The type wanted is passed to the bag with each read, so a bag that holds texts has the
    // chance to convert them itself.
    EXPECT_EQ(bag.m_reads[i].vtRequested, expected[i]) << bag.m_reads[i].name.c_str();
    EXPECT_EQ(bag.m_reads[i].pLog, &log);
  }
  EXPECT_TRUE(log.m_errors.empty()) << "missing entries are no errors";
}

TEST(PropbagPropExchangeTest, AnswersOfAnotherTypeAreConvertedOrRefused) {
  RecordingPropertyBag bag;
  RecordingErrorLog log;
  // The bag answers with types other than those asked for. "abc" cannot become a long, while
  // "123", 4.0 and 17 can be turned into what their properties need.
  bag.m_values[L"Long"] = L"abc";
  bag.m_values[L"ULong"] = L"123";
  bag.m_values[L"Short"] = 4.0;
  bag.m_values[L"String"] = 17L;
  CPropbagPropExchange px(&bag, &log, TRUE);
  long l = 5;
  EXPECT_FALSE(PX_Long(&px, L"Long", l, 99));
  EXPECT_EQ(l, 99) << "the default is kept";
  l = 5;
  // With no default the failed call leaves the 5 in place; with one it set 99. Both calls are
  // logged, which makes the two errors counted below.
  EXPECT_FALSE(PX_Long(&px, L"Long", l));
  EXPECT_EQ(l, 5);
  ULONG ul = 0;
  EXPECT_TRUE(PX_ULong(&px, L"ULong", ul, 7));
  EXPECT_EQ(ul, 123u);
  short s = 0;
  EXPECT_TRUE(PX_Short(&px, L"Short", s, 7));
  EXPECT_EQ(s, 4);
  CString str;
  EXPECT_TRUE(PX_String(&px, L"String", str, L"d"));
  EXPECT_EQ(str, L"17");
  ASSERT_EQ(log.m_errors.size(), 2u);
  EXPECT_EQ(log.m_errors[0].name, L"Long");
  EXPECT_EQ(log.m_errors[0].source, L"Long");
  EXPECT_TRUE(FAILED(log.m_errors[0].scode));
  // An unusable entry is reported by its own call and in the log, but it does not fail the load as
  // a whole.
  EXPECT_EQ(px.GetResult(), S_OK);
}

TEST(PropbagPropExchangeTest, AFailedWriteIsTheResult) {
  RecordingPropertyBag bag;
  bag.m_writeNamedFails = L"Short";
  CPropbagPropExchange px(&bag, nullptr, FALSE);
  Props p = kDefaults;
  Results r = Exchange(&px, p);
  EXPECT_EQ(Failed(r), " Short");
  EXPECT_EQ(px.GetResult(), STG_E_MEDIUMFULL);
  // The count includes the failed attempt. A bag takes each value at once, so the others are
  // stored in spite of the error, unlike a stream set, where one failed call keeps all of it from
  // being written.
  EXPECT_EQ(bag.m_writes.size(), static_cast<size_t>(kPropCount)) << "the others are still written";
}

}  // namespace
