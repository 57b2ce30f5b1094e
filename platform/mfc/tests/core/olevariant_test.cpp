/*
 * Checks the variant class through its public operators, comparing the raw type tag and value
 * rather than trusting one conversion to verify another. Most tests walk a table of cases, each
 * copied into a fresh variant where it is changed, with a trace naming the case that fails. The
 * first half covers construction, copying, assignment, equality, type conversion and ownership
 * transfer. The archive half stores a variant to bytes, compares them with a fixed layout and
 * loads them back, so it relies on the equality operator tested earlier. The last test covers
 * currency formatting.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "StringTesting.h"
#include "mfc/core/Archive.h"
#include "zel/testing/ArchiveBytes.h"
#include "mfc/core/File.h"
#include "mfc/core/OleVariant.h"

namespace {

using zel::testing::ArchiveCause;
using zel::testing::Bytes;

// Passed explicitly where a test expects fixed text, so the decimal separator does not depend on
// the settings of the machine running it.
constexpr LCID kEnglishUS = 0x0409;

Bytes Stored(const std::function<void(CArchive&)>& write) { return zel::testing::ArchiveBytes(write); }

void Loaded(const Bytes& bytes, const std::function<void(CArchive&)>& read) {
  zel::testing::LoadArchive(bytes, read);
}

// The SCODE of the COleException f() raised, S_OK when none was raised.
SCODE OleError(const std::function<void()>& f) {
  // Only COleException is handled here. Any other exception leaves this function and fails the
  // calling test instead of being mistaken for S_OK.
  try {
    f();
  } catch (COleException* e) {
    // The code is copied out first because the exception object must not be touched after
    // Delete().
    const SCODE sc = e->m_sc;
    e->Delete();
    return sc;
  }
  return S_OK;
}

// Reads the string member without looking at the type tag, so the argument must hold VT_BSTR.
CString BstrText(const VARIANT& v) { return zel::mfc::FromBSTR(V_BSTR(&v)); }

// n counts ten-thousandths, the scale of CY: 12345 stands for 1.2345.
CY Currency(LONGLONG n) {
  CY cy;
  cy.int64 = n;
  return cy;
}

// The caller owns the returned array. The tests put it in a plain VARIANT and release it with
// VariantClear. Indexes start at 0, matching the lower bound given to SafeArrayCreateVector.
SAFEARRAY* LongArray(std::initializer_list<LONG> values) {
  SAFEARRAY* sa = ::SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(values.size()));
  LONG i = 0;
  for (LONG v : values) {
    ::SafeArrayPutElement(sa, &i, &v);
    ++i;
  }
  return sa;
}

// Values that must not slip into a variant unnoticed: pointers as VT_BOOL,
// currency written to an archive as a variant record.
static_assert(!std::is_convertible_v<IUnknown*, COleVariant>);
static_assert(!std::is_convertible_v<const int*, COleVariant>);
// is_convertible_v looks at implicit conversion only. The tests below still build currency
// variants by naming COleVariant explicitly, which this assertion does not forbid.
static_assert(!std::is_convertible_v<CY, COleVariant>);
static_assert(std::is_convertible_v<bool, COleVariant>);

TEST(OleVariant, ConstructorsSetTypeAndValue) {
  struct Case {
    const char* name;
    COleVariant v;
    VARTYPE vt;
    std::function<bool(const VARIANT&)> check;
  };
  // The less obvious expectations: a short of 5 tagged VT_BOOL is normalised to VARIANT_TRUE
  // instead of keeping 5, null text becomes an allocated empty string instead of a null BSTR, and
  // a CString keeps the characters after an embedded NUL because its length is used.
  const Case cases[] = {
      {"wide", COleVariant(L"abc"), VT_BSTR, [](auto& v) { return BstrText(v) == L"abc"; }},
      {"8-bit", COleVariant("abc"), VT_BSTR, [](auto& v) { return BstrText(v) == L"abc"; }},
      {"null text", COleVariant(static_cast<LPCWSTR>(nullptr)), VT_BSTR,
       [](auto& v) { return V_BSTR(&v) != nullptr && ::SysStringLen(V_BSTR(&v)) == 0; }},
      {"CString with NUL", COleVariant(CString(L"a\0b", 3)), VT_BSTR,
       [](auto& v) { return BstrText(v) == CString(L"a\0b", 3); }},
      {"BYTE", COleVariant(static_cast<BYTE>(200)), VT_UI1, [](auto& v) { return V_UI1(&v) == 200; }},
      {"short", COleVariant(static_cast<short>(-2)), VT_I2, [](auto& v) { return V_I2(&v) == -2; }},
      {"short bool", COleVariant(static_cast<short>(5), VT_BOOL), VT_BOOL,
       [](auto& v) { return V_BOOL(&v) == VARIANT_TRUE; }},
      {"int", COleVariant(-7), VT_I4, [](auto& v) { return V_I4(&v) == -7; }},
      {"long", COleVariant(70000L), VT_I4, [](auto& v) { return V_I4(&v) == 70000; }},
      {"error", COleVariant(static_cast<long>(DISP_E_PARAMNOTFOUND), VT_ERROR), VT_ERROR,
       [](auto& v) { return V_ERROR(&v) == DISP_E_PARAMNOTFOUND; }},
      {"long bool false", COleVariant(0L, VT_BOOL), VT_BOOL,
       [](auto& v) { return V_BOOL(&v) == VARIANT_FALSE; }},
      {"LONGLONG", COleVariant(static_cast<LONGLONG>(-5000000000LL)), VT_I8,
       [](auto& v) { return V_I8(&v) == -5000000000LL; }},
      {"ULONGLONG", COleVariant(static_cast<ULONGLONG>(1ULL << 63)), VT_UI8,
       [](auto& v) { return V_UI8(&v) == (1ULL << 63); }},
      {"float", COleVariant(1.5f), VT_R4, [](auto& v) { return V_R4(&v) == 1.5f; }},
      {"double", COleVariant(2.25), VT_R8, [](auto& v) { return V_R8(&v) == 2.25; }},
      {"bool", COleVariant(true), VT_BOOL, [](auto& v) { return V_BOOL(&v) == VARIANT_TRUE; }},
      {"date", COleVariant(COleDateTime(-1.25)), VT_DATE, [](auto& v) { return V_DATE(&v) == -1.25; }},
      {"currency", COleVariant(Currency(123456)), VT_CY,
       [](auto& v) { return V_CY(&v).int64 == 123456; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(V_VT(&c.v), c.vt);
    EXPECT_TRUE(c.check(c.v));
  }
  EXPECT_EQ(V_VT(static_cast<const VARIANT*>(COleVariant())), VT_EMPTY);
}

TEST(OleVariant, CopiesAreIndependent) {
  COleVariant a(L"text");
  {
    // The inner scope destroys b and c before a is read again. Had either shared a's string, that
    // last read would touch freed memory.
    COleVariant b(a);
    ASSERT_EQ(V_VT(&b), VT_BSTR);
    EXPECT_NE(V_BSTR(&b), V_BSTR(&a));
    // Changes b's buffer from "text" to "next" in place; a must still read "text".
    V_BSTR(&b)[0] = L'n';
    EXPECT_EQ(BstrText(a), L"text");
    COleVariant c;
    c = a;
    EXPECT_NE(V_BSTR(&c), V_BSTR(&a));
    EXPECT_TRUE(c == a);
  }
  EXPECT_EQ(BstrText(a), L"text");  // still alive after the copies went

  // A plain VARIANT has no destructor, so raw has to be cleared by hand, while the COleVariant
  // copy frees its own array.
  VARIANT raw;
  ::VariantInit(&raw);
  V_VT(&raw) = VT_ARRAY | VT_I4;
  V_ARRAY(&raw) = LongArray({1, 2, 3});
  COleVariant array(raw);
  EXPECT_NE(V_ARRAY(&array), V_ARRAY(&raw));
  EXPECT_TRUE(array == raw);
  // Turns raw into {1, 9, 3} while the copy keeps {1, 2, 3}. Equality before this step and
  // inequality after it show that arrays are compared by element and that the copy is deep.
  LONG i = 1, nine = 9;
  ::SafeArrayPutElement(V_ARRAY(&raw), &i, &nine);
  EXPECT_FALSE(array == raw);
  ::VariantClear(&raw);

  COleVariant self(L"same");
  // Assignment must cope with source and destination being one object; clearing the destination
  // first would destroy the text about to be copied.
  self = self;
  EXPECT_EQ(BstrText(self), L"same");
  // Here the source pointer belongs to the variant being assigned, so the new string has to be
  // made before the old one is freed.
  self = V_BSTR(&self);  // from its own text
  EXPECT_EQ(BstrText(self), L"same");
}

TEST(OleVariant, IntegerAssignmentKeepsBoolAndErrorTypes) {
  struct Case {
    const char* name;
    COleVariant start;
    std::function<void(COleVariant&)> assign;
    VARTYPE vt;
    LONG value;  // as read for the resulting type
  };
  // Widens whichever member the type tag selects to LONG, so one column can hold all expected
  // values. VARIANT_TRUE comes out as -1. The default value matches no expected entry, so an
  // unforeseen type fails.
  auto read = [](const VARIANT& v) -> LONG {
    switch (V_VT(&v)) {
      case VT_BOOL: return V_BOOL(&v);
      case VT_ERROR: return V_ERROR(&v);
      case VT_I2: return V_I2(&v);
      case VT_I4: return V_I4(&v);
      case VT_UI1: return V_UI1(&v);
      default: return -12345;
    }
  };
  // A target already typed VT_BOOL or VT_ERROR keeps its type in these cases: long 9 assigned to a
  // bool gives VARIANT_TRUE, not VT_I4 with 9. The other targets take the type of the assigned
  // value, so 100000 assigned to a short variant becomes VT_I4 and is not truncated.
  const Case cases[] = {
      {"bool = short 0", COleVariant(true), [](auto& v) { v = static_cast<short>(0); }, VT_BOOL,
       VARIANT_FALSE},
      {"bool = long 9", COleVariant(false), [](auto& v) { v = 9L; }, VT_BOOL, VARIANT_TRUE},
      {"error = long", COleVariant(0L, VT_ERROR), [](auto& v) { v = static_cast<long>(E_FAIL); },
       VT_ERROR, static_cast<LONG>(E_FAIL)},
      {"text = long", COleVariant(L"x"), [](auto& v) { v = 5L; }, VT_I4, 5},
      {"double = short", COleVariant(1.5), [](auto& v) { v = static_cast<short>(-3); }, VT_I2, -3},
      {"short = int", COleVariant(static_cast<short>(1)), [](auto& v) { v = 100000; }, VT_I4, 100000},
      {"text = BYTE", COleVariant(L"x"), [](auto& v) { v = static_cast<BYTE>(9); }, VT_UI1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    COleVariant v(c.start);
    c.assign(v);
    EXPECT_EQ(V_VT(&v), c.vt);
    EXPECT_EQ(read(v), c.value);
  }
  // One variable passes through number, bool, text and date, so each assignment must replace both
  // the tag and the value left by the previous one.
  COleVariant v(3L);
  v = true;
  EXPECT_EQ(V_VT(&v), VT_BOOL);
  v = L"now text";
  EXPECT_EQ(BstrText(v), L"now text");
  v = CString(L"cs");
  EXPECT_EQ(BstrText(v), L"cs");
  v = COleDateTime(2.0);
  EXPECT_EQ(V_VT(&v), VT_DATE);
}

TEST(OleVariant, Equality) {
  struct Case {
    const char* name;
    COleVariant a, b;
    bool equal;
  };
  // In an OLE date the fraction is the time of day and is counted forward even when the day is
  // negative. So -0.5 and 0.5 both mean noon on day zero and compare equal, whereas the same
  // values as doubles differ. -1.25 and -1.75 share a day but mean 06:00 and 18:00. Differing
  // types are unequal even when the numbers match, as with long 5 and short 5.
  const Case cases[] = {
      {"same long", COleVariant(5L), COleVariant(5L), true},
      {"other long", COleVariant(5L), COleVariant(6L), false},
      {"long and short", COleVariant(5L), COleVariant(static_cast<short>(5)), false},
      {"text by content", COleVariant(L"abc"), COleVariant(CString(L"abc")), true},
      {"text differs", COleVariant(L"abc"), COleVariant(L"abd"), false},
      {"text after NUL", COleVariant(CString(L"a\0b", 3)), COleVariant(CString(L"a\0c", 3)), false},
      {"text prefix", COleVariant(L"ab"), COleVariant(L"abc"), false},
      {"dates as calendar times", COleVariant(COleDateTime(-0.5)), COleVariant(COleDateTime(0.5)),
       true},
      {"doubles as numbers", COleVariant(-0.5), COleVariant(0.5), false},
      {"dates differ", COleVariant(COleDateTime(-1.25)), COleVariant(COleDateTime(-1.75)), false},
      {"empty", COleVariant(), COleVariant(), true},
      {"currency", COleVariant(Currency(10)), COleVariant(Currency(10)), true},
      {"bool", COleVariant(true), COleVariant(static_cast<short>(1), VT_BOOL), true},
      {"error", COleVariant(1L, VT_ERROR), COleVariant(2L, VT_ERROR), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.a != c.b, !c.equal);
    // Swaps the operands and goes through the pointer overload, so the result must be symmetric
    // and the same for both forms.
    EXPECT_EQ(c.b == static_cast<LPCVARIANT>(c.a), c.equal);
  }
  VARIANT null;
  ::VariantInit(&null);
  V_VT(&null) = VT_NULL;
  // VT_EMPTY and VT_NULL are distinct types, and a null pointer equals nothing, not even an empty
  // variant.
  EXPECT_FALSE(COleVariant() == null);
  EXPECT_TRUE(COleVariant(null) == null);
  EXPECT_FALSE(COleVariant() == static_cast<LPCVARIANT>(nullptr));
}

TEST(OleVariant, ChangeType) {
  struct Case {
    const char* name;
    COleVariant from;
    VARTYPE vt;
    COleVariant expected;
  };
  // Halves round to the even neighbour, so 2.5 gives 2 and not 3. True converts to -1 because
  // VARIANT_TRUE has all bits set.
  const Case cases[] = {
      {"text to long", COleVariant(L"42"), VT_I4, COleVariant(42L)},
      {"long to text", COleVariant(-42L), VT_BSTR, COleVariant(L"-42")},
      {"double to long rounds to even", COleVariant(2.5), VT_I4, COleVariant(2L)},
      {"bool to short", COleVariant(true), VT_I2, COleVariant(static_cast<short>(-1))},
      {"same type", COleVariant(L"x"), VT_BSTR, COleVariant(L"x")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    COleVariant v(c.from);
    v.ChangeType(c.vt);
    EXPECT_TRUE(v == c.expected);
  }
  COleVariant source(L"7");
  COleVariant target(1.5);
  // With a source argument the result goes into target, whose old 1.5 plays no part, and the
  // source keeps its text.
  target.ChangeType(VT_UI1, &source);
  EXPECT_TRUE(target == COleVariant(static_cast<BYTE>(7)));
  EXPECT_EQ(BstrText(source), L"7");
}

TEST(OleVariant, ChangeTypeFailureRaisesTheOleExceptionAndKeepsTheValue) {
  struct Case {
    const char* name;
    COleVariant from;
    VARTYPE vt;
    SCODE sc;
  };
  // The text "x1d99999999999" is no more a number than "abc", yet it must report overflow and not
  // a type mismatch, so the exponent check has to come before parsing. 2147483648 is one more than
  // the largest signed 32-bit value.
  const Case cases[] = {
      {"text to long", COleVariant(L"abc"), VT_I4, DISP_E_TYPEMISMATCH},
      {"overflow", COleVariant(100000L), VT_I2, DISP_E_OVERFLOW},
      // Exponents past the 32-bit range are refused before the system parses them.
      {"huge exponent to bool", COleVariant(L"1e2147483648"), VT_BOOL, DISP_E_OVERFLOW},
      {"huge negative exponent", COleVariant(L"1E-002147483648"), VT_R8, DISP_E_OVERFLOW},
      {"huge exponent in other text", COleVariant(L"x1d99999999999"), VT_I4, DISP_E_OVERFLOW},
      {"huge exponent after two signs", COleVariant(L"1e--2147483648"), VT_I4, DISP_E_OVERFLOW},
      {"huge exponent with a separator", COleVariant(L"1e,2147483648"), VT_I4, DISP_E_OVERFLOW},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    COleVariant v(c.from);
    // Converts in place first, then from v into another variant. Both must leave the destination
    // untouched on failure: v keeps its original value and target keeps 3.
    EXPECT_EQ(OleError([&] { v.ChangeType(c.vt); }), c.sc);
    EXPECT_TRUE(v == c.from);
    COleVariant target(3L);
    EXPECT_EQ(OleError([&] { target.ChangeType(c.vt, &v); }), c.sc);
    EXPECT_TRUE(target == COleVariant(3L));
  }
  // Catchable as any framework exception, too.
  COleVariant v(L"abc");
  bool caught = false;
  try {
    v.ChangeType(VT_DATE);
  } catch (CException* e) {
    caught = e->IsKindOf(RUNTIME_CLASS(COleException));
    e->Delete();
  }
  EXPECT_TRUE(caught);
}

TEST(OleVariant, AttachDetachClear) {
  VARIANT raw;
  ::VariantInit(&raw);
  V_VT(&raw) = VT_BSTR;
  V_BSTR(&raw) = ::SysAllocString(L"owned");
  // Kept so that pointer identity can prove the string is handed over, not copied.
  const BSTR pointer = V_BSTR(&raw);

  COleVariant v(5L);
  // Attach takes ownership and leaves raw empty, so the string has one owner and is freed once.
  // The 5 held before is dropped.
  v.Attach(raw);
  EXPECT_EQ(V_VT(&raw), VT_EMPTY);
  EXPECT_EQ(V_BSTR(&v), pointer);

  // Ownership moves to out, which must then be cleared by hand because v no longer refers to the
  // string.
  VARIANT out = v.Detach();
  EXPECT_EQ(V_VT(&v), VT_EMPTY);
  EXPECT_EQ(V_VT(&out), VT_BSTR);
  EXPECT_EQ(V_BSTR(&out), pointer);
  ::VariantClear(&out);

  COleVariant text(L"x");
  text.Clear();
  EXPECT_EQ(V_VT(&text), VT_EMPTY);

  COleVariant n(L"12");
  // The conversion yields the variant's own storage, so a system call can modify it in place: n
  // changes from the text "12" to the long 12.
  LPVARIANT p = n;
  ASSERT_EQ(::VariantChangeType(p, p, 0, VT_I4), S_OK);
  EXPECT_TRUE(n == COleVariant(12L));
}

// ---------------------------------------------------------------------------
// Archives

TEST(OleVariantArchive, RecordBytesPerType) {
  struct Case {
    const char* name;
    COleVariant v;
    Bytes bytes;
  };
  // A record is the 16-bit type, low byte first, followed by the value, also low byte first: short
  // -2 is 0xFFFE and is stored as FE FF. Text follows the CArchive string format, with the FF FE
  // FF mark for wide characters, a character count and then two bytes per character. An empty
  // variant is the type word alone.
  const Case cases[] = {
      {"empty", COleVariant(), {0x00, 0x00}},
      {"short", COleVariant(static_cast<short>(-2)), {0x02, 0x00, 0xFE, 0xFF}},
      {"long", COleVariant(0x01020304L), {0x03, 0x00, 0x04, 0x03, 0x02, 0x01}},
      {"float", COleVariant(1.5f), {0x04, 0x00, 0x00, 0x00, 0xC0, 0x3F}},
      {"double", COleVariant(2.5), {0x05, 0x00, 0, 0, 0, 0, 0, 0, 0x04, 0x40}},
      {"currency low then high", COleVariant(Currency(0x0000000100000002LL)),
       {0x06, 0x00, 0x02, 0, 0, 0, 0x01, 0, 0, 0}},
      {"date", COleVariant(COleDateTime(-1.25)), {0x07, 0x00, 0, 0, 0, 0, 0, 0, 0xF4, 0xBF}},
      {"text", COleVariant(L"Hi"), {0x08, 0x00, 0xFF, 0xFE, 0xFF, 0x02, 'H', 0, 'i', 0}},
      {"empty text", COleVariant(L""), {0x08, 0x00, 0xFF, 0xFE, 0xFF, 0x00}},
      {"error", COleVariant(static_cast<long>(DISP_E_PARAMNOTFOUND), VT_ERROR),
       {0x0A, 0x00, 0x04, 0x00, 0x02, 0x80}},
      {"true", COleVariant(true), {0x0B, 0x00, 0xFF, 0xFF}},
      {"false", COleVariant(false), {0x0B, 0x00, 0x00, 0x00}},
      {"BYTE", COleVariant(static_cast<BYTE>(7)), {0x11, 0x00, 0x07}},
      {"LONGLONG", COleVariant(static_cast<LONGLONG>(-2)),
       {0x14, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Stored([&](CArchive& ar) { ar << c.v; }), c.bytes);
    // Starts with text so that loading has to replace an existing value, not just fill an empty
    // variant.
    COleVariant back(L"previous value");
    Loaded(c.bytes, [&](CArchive& ar) { ar >> back; });
    EXPECT_TRUE(back == c.v);
  }
}

TEST(OleVariantArchive, NullAndOtherIntegerTypesRoundTrip) {
  const VARTYPE types[] = {VT_NULL, VT_I1, VT_UI2, VT_UI4, VT_INT, VT_UINT, VT_UI8};
  for (VARTYPE vt : types) {
    SCOPED_TRACE(vt);
    VARIANT raw;
    ::VariantInit(&raw);
    V_VT(&raw) = vt;
    // Every byte of the value differs, so a wrong width or byte order shows up. VT_UI2, for
    // example, must store 11 22 after the type word.
    V_UI8(&raw) = 0x8877665544332211ULL;
    const COleVariant v(raw);
    const Bytes bytes = Stored([&](CArchive& ar) { ar << v; });
    const size_t size = vt == VT_NULL ? 0 : vt == VT_I1 ? 1 : vt == VT_UI2 ? 2 : vt == VT_UI8 ? 8 : 4;
    // Fatal on mismatch, because the comparison below reads size bytes past the type word.
    ASSERT_EQ(bytes.size(), 2 + size);
    EXPECT_EQ(bytes[0], vt);
    if (size) {
      EXPECT_EQ(memcmp(bytes.data() + 2, &V_UI8(&raw), size), 0);
    }
    COleVariant back;
    Loaded(bytes, [&](CArchive& ar) { ar >> back; });
    EXPECT_TRUE(back == v);
  }
}

TEST(OleVariantArchive, UnsupportedTypesRaiseTheArchiveException) {
  VARIANT array;
  ::VariantInit(&array);
  V_VT(&array) = VT_ARRAY | VT_I4;
  V_ARRAY(&array) = LongArray({1});
  LONG referenced = 5;
  VARIANT byRef;
  ::VariantInit(&byRef);
  V_VT(&byRef) = VT_I4 | VT_BYREF;
  V_I4REF(&byRef) = &referenced;
  VARIANT unknown;
  ::VariantInit(&unknown);
  V_VT(&unknown) = VT_UNKNOWN;
  V_UNKNOWN(&unknown) = nullptr;

  // An array, a reference and an interface pointer have no record form here. The interface pointer
  // is null, so no object has to be released.
  for (const VARIANT* raw : {&array, &byRef, &unknown}) {
    SCOPED_TRACE(V_VT(raw));
    const COleVariant v(raw);
    CMemFile file;
    {
      // The archive is closed before the length is read, so buffered bytes would already be in the
      // file. A length of 0 shows that the type is refused before even its type word is written.
      CArchive ar(&file, CArchive::store);
      EXPECT_EQ(ArchiveCause([&] { ar << v; }), CArchiveException::genericException);
      ar.Close();
    }
    EXPECT_EQ(file.GetLength(), 0u);  // nothing written
  }
  ::VariantClear(&array);

  for (WORD vt : {WORD{VT_DISPATCH}, WORD{VT_ARRAY | VT_I4}, WORD{VT_DECIMAL}, WORD{0x7777}}) {
    SCOPED_TRACE(vt);
    COleVariant back(L"previous");
    // Four spare bytes follow the type word, so the error comes from the type itself and not from
    // running out of data. The earlier text must be gone afterwards, leaving the variant empty.
    const Bytes bytes = {static_cast<BYTE>(vt), static_cast<BYTE>(vt >> 8), 1, 2, 3, 4};
    EXPECT_EQ(ArchiveCause([&] { Loaded(bytes, [&](CArchive& ar) { ar >> back; }); }),
              CArchiveException::genericException);
    EXPECT_EQ(V_VT(&back), VT_EMPTY);
  }

  COleVariant back;
  // The count promises five characters, ten bytes, but only one character follows, so the load
  // must report the end of the file.
  const Bytes cut = {0x08, 0x00, 0xFF, 0xFE, 0xFF, 0x05, 'a', 0};
  EXPECT_EQ(ArchiveCause([&] { Loaded(cut, [&](CArchive& ar) { ar >> back; }); }),
            CArchiveException::endOfFile);
}

TEST(OleVariantArchive, SeveralRecordsInARow) {
  const COleVariant values[] = {COleVariant(L"first"), COleVariant(3L), COleVariant(),
                                COleVariant(COleDateTime(45000.5)), COleVariant(L"")};
  const Bytes bytes = Stored([&](CArchive& ar) {
    for (const COleVariant& v : values) ar << v;
  });
  // Records have no separator, so each load must consume exactly its own bytes. One byte too many
  // or too few, including after the empty variant or the empty text, would corrupt the records
  // that follow.
  Loaded(bytes, [&](CArchive& ar) {
    for (const COleVariant& v : values) {
      COleVariant back;
      ar >> back;
      EXPECT_TRUE(back == v);
    }
  });
}

// ---------------------------------------------------------------------------

TEST(OleCurrencyText, OleConversionWithTheLocale) {
  struct Case {
    LONGLONG units;  // ten-thousandths
    const wchar_t* expected;
  };
  // Dividing by 10000 gives the amount: 12345 is 1.2345 and -50000 is -5, without trailing zeros.
  // Large amounts get no thousands separators.
  const Case cases[] = {
      {12345, L"1.2345"},
      {-50000, L"-5"},
      {0, L"0"},
      {1234567890000LL, L"123456789"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    EXPECT_EQ(zel::mfc::CurrencyText(Currency(c.units), 0, kEnglishUS), c.expected);
  }
  // With default arguments the text depends on the user's locale, where 2.5 may be written with a
  // comma. The expected string is therefore taken from the system's own conversion instead of
  // being spelled out.
  BSTR expected = nullptr;
  ASSERT_EQ(::VarBstrFromCy(Currency(25000), LOCALE_USER_DEFAULT, 0, &expected), S_OK);
  EXPECT_EQ(zel::mfc::CurrencyText(Currency(25000)), zel::mfc::FromBSTR(expected));
  ::SysFreeString(expected);
}

}  // namespace
