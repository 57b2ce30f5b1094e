// CZELData: the type table, creation, copying, comparison, the Bool, Number
// and Text types, and the binary and archive forms of all ten types.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"
#include "core/helpers/ZELStringBuffer.h"
#include "mfc/core/Archive.h"
#include "zel/testing/ArchiveBytes.h"
#include "mfc/core/Exceptions.h"
#include "mfc/core/File.h"
#include "core/values/ZELData.h"
#include "core/values/ZELDataBool.h"
#include "core/values/ZELDataDate.h"
#include "core/values/ZELDataDateTime.h"
#include "core/values/ZELDataNumber.h"
#include "core/values/ZELDataText.h"
#include "core/values/ZELDataTime.h"

namespace {

using Bytes = std::vector<BYTE>;
using DataPtr = std::unique_ptr<CZELData>;

// Builds the string from pointer and length, so a null character inside the CString would stay in
// the compared text instead of ending it.
std::wstring W(const CString& s) { return std::wstring(s.GetString(), s.GetLength()); }

// A null iso and an empty one differ here: null keeps the state CreateByType chose, while L"" is
// passed to SetISO. For a Bool that means not null and 0 against null.
DataPtr Make(int type, LPCWSTR iso) {
  DataPtr value(CZELData::CreateByType(type));
  if (iso) value->SetISO(iso);
  return value;
}

Bytes BinaryForm(const CZELData& value) {
  CZELBinaryBuffer buffer;
  value.Write(buffer);
  Bytes out(buffer.m_nByteCount);
  // The guard is for an empty buffer, where data() of an empty vector may be a null pointer.
  if (!out.empty()) buffer.CopyTo(out.data(), buffer.m_nByteCount);
  return out;
}

using zel::testing::ArchiveBytes;
using zel::testing::LoadArchive;

// Copies the int as the machine holds it, which is little-endian on Windows. Le32(5) gives 05 00
// 00 00.
Bytes Le32(int v) {
  Bytes b(4);
  memcpy(b.data(), &v, 4);
  return b;
}
Bytes Le64(__int64 v) {
  Bytes b(8);
  memcpy(b.data(), &v, 8);
  return b;
}
// Joins the parts in the order given, so expected bytes can be written field by field:
// Cat({{0x00}, Le32(5)}) is 00 05 00 00 00, a null flag and then a 32-bit value.
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A set of values of every type: each type's initial state, null values and
// values away from zero.
struct Sample {
  int type;
  LPCWSTR iso;  // null: the initial state
};
const std::vector<Sample>& Samples() {
  // The literal with the sharp s is split before "e" because a \x escape takes in the hex digits
  // that follow, and "e" is one. The \xD83D\xDE00 pair puts one character outside 16 bits into the
  // round trips as two units.
  static const std::vector<Sample> samples = {
      {CZELData::typeDate, nullptr},
      {CZELData::typeDate, L""},
      {CZELData::typeDate, L"2024-02-29"},
      {CZELData::typeDate, L"9999-12-31"},
      {CZELData::typeNumber, nullptr},
      {CZELData::typeNumber, L""},
      {CZELData::typeNumber, L"-12345678901234567890.000000000000000000012"},
      {CZELData::typeNumber, L"1e-30"},
      {CZELData::typeText, nullptr},
      {CZELData::typeText, L"Gr\x00F6\x00DF" L"e \x20AC \xD83D\xDE00"},
      {CZELData::typeTime, nullptr},
      {CZELData::typeTime, L"23:59:59.999"},
      {CZELData::typeDateTime, nullptr},
      {CZELData::typeDateTime, L"1899-12-30 06:30:15.250"},
      {CZELData::typeDateTime, L"9999-12-31 23:59:59.999"},
      {CZELData::typeBool, nullptr},
      {CZELData::typeBool, L""},
      {CZELData::typeBool, L"1"},
      {CZELData::typeTimeSpan, nullptr},
      {CZELData::typeTimeSpan, L"12:34:56.789"},
      {CZELData::typeDateSpan, nullptr},
      {CZELData::typeDateSpan, L"2147483647"},
      {CZELData::typeDateSpan, L""},
      {CZELData::typeDateTimeSpan, nullptr},
      {CZELData::typeDateTimeSpan, L"1 1:01:01.001"},
      {CZELData::typeDateTimeSpan, L"-3 0:00:00.000"},
      {CZELData::typeTextNoCase, nullptr},
      {CZELData::typeTextNoCase, L"MiXeD"},
  };
  return samples;
}

// Gives SCOPED_TRACE a narrow label. A unit of 128 or above becomes '?', so a surrogate pair shows
// as two. An empty iso leaves just the type number and a space, which keeps it apart from
// "(initial)".
std::string Describe(const Sample& s) {
  std::string out = std::to_string(s.type) + " ";
  if (!s.iso) return out + "(initial)";
  for (const wchar_t* p = s.iso; *p; ++p) out += *p < 128 ? static_cast<char>(*p) : '?';
  return out;
}

// The same type, null flag, ISO form and order as the original.
void ExpectSame(const CZELData& expected, const CZELData& actual) {
  EXPECT_EQ(actual.GetType(), expected.GetType());
  EXPECT_EQ(actual.IsNull(), expected.IsNull());
  EXPECT_EQ(W(actual.GetISO()), W(expected.GetISO()));
  EXPECT_EQ(W(actual.GetInternal()), W(expected.GetInternal()));
  // Compare gives 0 for two nulls and for a date against a date span, so a 0 here proves little
  // without the type, null flag and text checks above it.
  EXPECT_EQ(actual.Compare(&expected), 0);
}

// Names match in either case, short or long, but in full: "Date " with its trailing space and
// "Boolean" both fall back to Text (2), as the empty name does.
TEST(ZELData, TypeTable) {
  const struct {
    const wchar_t* name;
    int id;
  } names[] = {
      {L"dts", 8},   {L"DateTimeSpan", 8}, {L"Text", 2},  {L"", 2},     {L"d", 0},
      {L"DATE", 0},  {L"n", 1},            {L"Number", 1}, {L"TI", 3},  {L"time", 3},
      {L"dt", 4},    {L"B", 5},            {L"bool", 5},  {L"ts", 6},   {L"DS", 7},
      {L"tnc", 9},   {L"TextNoCase", 9},   {L"T", 2},     {L"Date ", 2}, {L"Boolean", 2},
  };
  for (const auto& c : names) {
    // The message gives the name's length, since a wide string does not print as text on a narrow
    // stream.
    EXPECT_EQ(CZELData::TypeFromName(c.name), c.id) << std::wstring(c.name).size();
  }
  const struct {
    int id;
    const wchar_t* name;
  } ids[] = {{0, L"Date"},      {1, L"Number"},   {2, L"Text"},     {3, L"Time"},
             {4, L"DateTime"},  {5, L"Bool"},     {6, L"TimeSpan"}, {7, L"DateSpan"},
             {8, L"DateTimeSpan"}, {9, L"TextNoCase"}, {42, L"Text"}, {-1, L"Text"}};
  for (const auto& c : ids) {
    EXPECT_EQ(W(CZELData::TypeName(c.id)), c.name) << c.id;
    // Ids outside 0 to 9 are left out of the way back: 42 is named "Text", which leads to 2 and
    // not to 42.
    if (c.id >= 0 && c.id < 10) {
      EXPECT_EQ(CZELData::TypeFromName(CZELData::TypeName(c.id)), c.id);
    }
  }
}

// Pins down which types start null and which start with a usable value. Code that creates a value
// and reads it without setting it depends on this: a new Date is 0001-01-01, a new Time is null.
TEST(ZELData, CreateByTypeInitialStates) {
  const struct {
    int id;
    CRuntimeClass* cls;
    bool null;
    const wchar_t* iso;  // of the stored value, read through a not-null copy
  } cases[] = {
      {0, RUNTIME_CLASS(CZELDataDate), false, L"0001-01-01"},
      {1, RUNTIME_CLASS(CZELDataNumber), false, L"0"},
      {2, RUNTIME_CLASS(CZELDataText), true, L""},
      {3, RUNTIME_CLASS(CZELDataTime), true, L""},
      {4, RUNTIME_CLASS(CZELDataDateTime), true, L""},
      {5, RUNTIME_CLASS(CZELDataBool), false, L"0"},
      {6, RUNTIME_CLASS(CZELDataTimeSpan), true, L""},
      {7, RUNTIME_CLASS(CZELDataDateSpan), false, L"0"},
      {8, RUNTIME_CLASS(CZELDataDateTimeSpan), false, L"0 0:00:00.000"},
      {9, RUNTIME_CLASS(CZELDataTextNoCase), true, L""},
      {42, RUNTIME_CLASS(CZELDataText), true, L""},
      {-7, RUNTIME_CLASS(CZELDataText), true, L""},
  };
  for (const auto& c : cases) {
    DataPtr value(CZELData::CreateByType(c.id));
    ASSERT_TRUE(value);
    // Compares the class pointers themselves, so a base or derived class in place of the expected
    // one fails.
    EXPECT_TRUE(value->GetRuntimeClass() == c.cls) << c.id;
    // The unknown ids 42 and -7 must report 2, the id of the Text that was really created, and not
    // the id asked for.
    EXPECT_EQ(value->GetType(), c.id >= 0 && c.id < 10 ? c.id : 2);
    EXPECT_EQ(value->IsNull(), c.null) << c.id;
    // A null value gives an empty ISO text here, which hides what is stored beneath it. That is
    // why the three null time types are looked at again through their bytes below.
    EXPECT_EQ(W(value->GetISO()), c.iso) << c.id;
  }
  // The null Time, DateTime and TimeSpan hold 0: the binary form shows it.
  for (int id : {3, 4, 6}) {
    DataPtr value(CZELData::CreateByType(id));
    const Bytes bytes = BinaryForm(*value);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 1);
    // Starts at 1 to skip the null flag. What follows is the stored count, four bytes for Time and
    // TimeSpan and eight for DateTime.
    for (size_t i = 1; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 0) << id;
  }
}

// The null flags are looked at before the types: a null sorts before a value even across types
// (date against null time is 1), and two nulls are equal. Two values of different types then give
// 0, so a 0 does not mean equal content, and a list of mixed types has no useful order.
TEST(ZELData, CompareRules) {
  DataPtr nullBool = Make(5, L"");
  DataPtr falseBool = Make(5, L"0");
  // A nonzero number reads as true, so "7" is stored as 1.
  DataPtr trueBool = Make(5, L"7");
  DataPtr nullTime = Make(3, nullptr);
  DataPtr nullDateTime = Make(4, nullptr);
  DataPtr date = Make(0, L"2021-03-05");
  DataPtr span = Make(7, L"3");
  // As text "10" would sort before "2"; the expected -1 shows that the numbers themselves are
  // compared.
  DataPtr two = Make(1, L"2");
  DataPtr ten = Make(1, L"10");
  DataPtr tenToo = Make(1, L"10.000");
  const struct {
    const char* name;
    const CZELData* a;
    const CZELData* b;
    int expected;
  } cases[] = {
      {"null bool vs false", nullBool.get(), falseBool.get(), -1},
      {"false vs null bool", falseBool.get(), nullBool.get(), 1},
      {"two nulls of different types", nullTime.get(), nullDateTime.get(), 0},
      {"date vs date span", date.get(), span.get(), 0},
      {"date vs null time", date.get(), nullTime.get(), 1},
      {"false vs true", falseBool.get(), trueBool.get(), -1},
      {"true vs false", trueBool.get(), falseBool.get(), 1},
      {"2 vs 10 in decimal order", two.get(), ten.get(), -1},
      {"10 vs 10.000", ten.get(), tenToo.get(), 0},
      {"against no value", date.get(), nullptr, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.a->Compare(c.b), c.expected) << c.name;
}

// Equality and order of dates, a null date first.
TEST(ZELData, DateEqualityAndOrder) {
  const CZELDataDate null(2014, 2, 30);  // no such day
  // The rows with a null date rest on the constructor turning 30 February into null instead of
  // moving it to 2 March, so the test stops here if it does not.
  ASSERT_TRUE(null.IsNull());
  const CZELDataDate d1(2014, 11, 30), d2(2014, 12, 1), d2too(2014, 12, 1);
  const struct {
    const char* name;
    // The rows hold references to the dates above, which therefore have to be named locals that
    // outlive the table.
    const CZELDataDate& a;
    const CZELDataDate& b;
    bool equal, less;
  } cases[] = {
      {"same day", d2, d2too, true, false},
      {"a day before", d1, d2, false, true},
      {"a day after", d2, d1, false, false},
      {"null before a date", null, d1, false, true},
      {"a date after null", d1, null, false, false},
      {"two nulls", null, null, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.name;
    EXPECT_EQ(c.a < c.b, c.less) << c.name;
  }
}

// The text cases fix just the sign of Compare, so its result is reduced to -1, 0 or 1 first.
int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

// The folding rows depend on code units: '_' is 0x5F, between 'A' (0x41) and 'a' (0x61). Folded to
// lower case it sorts before 'a', hence -1; folding to upper case would give 1. The accented pair
// stays 0xC9 against 0xE9, because letters outside A to Z are not folded.
TEST(ZELData, TextCompare) {
  auto text = [](int type, LPCWSTR s) { return Make(type, s); };
  const int T = CZELData::typeText, N = CZELData::typeTextNoCase;
  const struct {
    int typeA;
    LPCWSTR a;
    int typeB;
    LPCWSTR b;
    int sign;
  } cases[] = {
      {T, L"a", T, L"B", 1},   // code-unit order: 'a' after 'B'
      {T, L"abc", T, L"abc", 0},
      {T, L"ab", T, L"abc", -1},
      {N, L"a", N, L"B", -1},  // folded
      {N, L"ABC", N, L"abc", 0},
      {N, L"_", N, L"A", -1},  // folded to lower case, '_' before 'a'
      {N, L"\x00C9", N, L"\x00E9", -1},  // only A to Z fold
      {N, L"a", T, L"B", 1},   // against a Text: case-sensitive
      {T, L"a", N, L"a", 0},   // a Text against another type
  };
  for (const auto& c : cases) {
    DataPtr a = text(c.typeA, c.a);
    DataPtr b = text(c.typeB, c.b);
    EXPECT_EQ(Sign(a->Compare(b.get())), c.sign) << c.typeA << " " << c.typeB;
  }
  DataPtr number = Make(1, L"1");
  // The text carries a null flag and the number does not, yet the result is 0 and not -1: the
  // null-first order of CompareRules is not applied when a text is on the left.
  EXPECT_EQ(text(T, L"1")->Compare(number.get()), 0);
  EXPECT_EQ(text(N, L"1")->Compare(number.get()), 0);
  EXPECT_EQ(text(T, L"x")->Compare(nullptr), 0);

  // Null flags do not count: a text read back as not null equals a new one.
  CZELDataText loaded;
  // Flag 00 for not null, FF FE FF for 16-bit units, a count of 1, then 'q' as two bytes. Reading
  // is used because SetISO leaves a text's null flag set.
  const Bytes q = {0x00, 0xFF, 0xFE, 0xFF, 0x01, 'q', 0};
  CZELBinaryReader reader(q.data(), static_cast<UINT>(q.size()));
  loaded.Read(reader);
  ASSERT_FALSE(loaded.IsNull());
  DataPtr fresh = text(T, L"q");
  EXPECT_EQ(loaded.Compare(fresh.get()), 0);
  EXPECT_EQ(fresh->Compare(&loaded), 0);
}

// The text is read as a leading integer, and nonzero is true. " -1" skips the space, "0x1" stops
// at the x and leaves 0, "abc" has no digits and gives 0, and a number too big for 32 bits still
// counts as true. Empty and null texts give null, not false.
TEST(ZELData, BoolTexts) {
  const struct {
    LPCWSTR text;
    bool null;
    const wchar_t* iso;
  } cases[] = {
      {L"2", false, L"1"},    {L"abc", false, L"0"}, {L"", true, L""},
      {nullptr, true, L""},   {L"0", false, L"0"},   {L" -1", false, L"1"},
      {L"0x1", false, L"0"},  {L"+0", false, L"0"},  {L"99999999999", false, L"1"},
  };
  for (const auto& c : cases) {
    CZELDataBool value;
    // Setting true first makes sure that a null or false result comes from the text under test and
    // not from the initial state.
    value.SetISO(L"1");
    value.SetISO(c.text);
    // Prints the first code unit as a number, with 0 standing for both the null and the empty
    // text.
    EXPECT_EQ(value.IsNull(), c.null) << (c.text ? c.text[0] : 0);
    EXPECT_EQ(W(value.GetISO()), c.iso);
    value.SetInternal(c.text);
    EXPECT_EQ(W(value.GetInternal()), c.iso);
  }
}

// Every change ends with OnChanged, which sees the new state.
class RecordingBool : public CZELDataBool {
 public:
  // Takes the ISO text at the moment of the call, so the list shows what an override of OnChanged
  // could see, intermediate states included.
  void OnChanged() override { seen.push_back(W(GetISO())); }
  std::vector<std::wstring> seen;
};

TEST(ZELData, OnChangedEndsEveryChange) {
  RecordingBool value;
  value.SetISO(L"1");
  // Setting a value notifies twice: first with the value null, then with "1". An override must
  // therefore cope with a null that is about to be replaced. Setting an empty text, below,
  // notifies once.
  EXPECT_EQ(value.seen, (std::vector<std::wstring>{L"", L"1"}));
  value.seen.clear();
  value.SetISO(L"");
  EXPECT_EQ(value.seen, (std::vector<std::wstring>{L""}));
  value.seen.clear();
  const Bytes one = {0x00, 0x01};
  CZELBinaryReader reader(one.data(), static_cast<UINT>(one.size()));
  value.Read(reader);
  // back() on an empty vector is undefined, so the test stops here if Read made no call. Just the
  // last state is checked after that; how many calls Read makes is left open.
  ASSERT_FALSE(value.seen.empty());
  EXPECT_EQ(value.seen.back(), L"1");
}

// SetISO keeps the text it was given beside the parsed value, and both getters return that text.
// Code that needs a uniform spelling has to go through GetValue, since "1.50" and "1.5" are the
// same number with different ISO texts.
TEST(ZELData, NumberKeepsItsText) {
  CZELDataNumber number;
  number.SetISO(L"1.50");
  EXPECT_EQ(W(number.GetISO()), L"1.50");
  EXPECT_EQ(W(number.GetInternal()), L"1.50");

  // Every other change drops the kept text.
  CZELDataNumber copy(number);
  EXPECT_EQ(W(copy.GetISO()), L"1.5");
  CZELDataNumber assigned;
  assigned = number;
  EXPECT_EQ(W(assigned.GetISO()), L"1.5");
  CZELDataNumber fromDecimal(zel::Number(zel::StringBase<char>("002.500")));
  EXPECT_EQ(W(fromDecimal.GetISO()), L"2.5");
  CZELDataNumber read;
  // Gives the target a kept text of its own. If Read replaced the value but left that text, the
  // result would still show "7.00".
  read.SetISO(L"7.00");
  const Bytes bytes = BinaryForm(number);
  CZELBinaryReader reader2(bytes.data(), static_cast<UINT>(bytes.size()));
  read.Read(reader2);
  EXPECT_EQ(W(read.GetISO()), L"1.5");

  // Empty: null, the value kept; text without a number reads 0 but shows as set.
  number.SetISO(L"");
  EXPECT_TRUE(number.IsNull());
  EXPECT_EQ(W(number.GetISO()), L"");
  // Setting an empty text raises the null flag but leaves the number in place, so GetValue returns
  // 1.5 while GetISO is empty. Callers have to ask IsNull before they use GetValue.
  EXPECT_EQ(W(number.GetValue().ToString(-1).c_str()), L"1.5");
  number.SetISO(L" 12abc");
  EXPECT_FALSE(number.IsNull());
  EXPECT_EQ(W(number.GetISO()), L" 12abc");
  CZELDataNumber twelve;
  twelve.SetISO(L"12");
  // The value behind " 12abc" is 12: leading space is skipped and parsing ends at the first
  // letter, though the kept text is shown whole.
  EXPECT_EQ(number.Compare(&twelve), 0);
}

TEST(ZELData, NumberTooLongToWriteOutIsNull) {
  // zel::Number cannot write out 10^999999: such a text is unreadable.
  CZELDataNumber number;
  number.SetISO(L"1e999999");
  EXPECT_TRUE(number.IsNull());
  EXPECT_EQ(W(number.GetISO()), L"");
  // Writing such a number must yield bytes that can be read again; they carry the null flag, and
  // the second value ends up null as well.
  const Bytes bytes = BinaryForm(number);
  CZELDataNumber back;
  CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
  back.Read(reader);
  EXPECT_TRUE(back.IsNull());
  // The same text arriving in the binary form.
  const Bytes big = Cat({{0x00, 0x08}, {'1', 'e', '9', '9', '9', '9', '9', '9'}});
  // The flag byte is 0, which claims a value, and an 8-bit string of 8 characters follows. The
  // unreadable text outweighs the flag, so the result is null.
  CZELBinaryReader bigReader(big.data(), static_cast<UINT>(big.size()));
  back.Read(bigReader);
  EXPECT_TRUE(back.IsNull());
  // A mask asking for more digits than a number may write gives no text.
  CZELDataNumber one;
  one.SetISO(L"1");
  // The limit applies to the digits the mask asks for, not to the size of the value: the number is
  // 1 in both lines. 300000 decimals give an empty text, while 1000 integer zeros are written out
  // in full.
  EXPECT_TRUE(one.Format(L"." + CString(L'0', 300000)).IsEmpty());
  EXPECT_EQ(one.Format(CString(L'0', 1000)).GetLength(), 1000);
}

// For a Text the null flag says nothing about the content: it stays set after SetISO, and the
// getters return the text all the same. Testing IsNull to find out whether there is text would
// miss "abc".
TEST(ZELData, TextStaysNull) {
  CZELDataText text;
  EXPECT_TRUE(text.IsNull());
  text.SetISO(L"abc");
  EXPECT_TRUE(text.IsNull());
  EXPECT_EQ(W(text.GetISO()), L"abc");
  EXPECT_EQ(W(text.GetInternal()), L"abc");
  text.SetInternal(nullptr);
  EXPECT_EQ(W(text.GetISO()), L"");
  EXPECT_TRUE(text.IsNull());
}

TEST(ZELData, CloneKeepsTypeValueAndNullFlag) {
  EXPECT_EQ(CZELData::Clone(nullptr), nullptr);
  for (const Sample& s : Samples()) {
    SCOPED_TRACE(Describe(s));
    DataPtr original = Make(s.type, s.iso);
    // Clone hands back a new object that the caller has to delete, hence the DataPtr.
    DataPtr copy(CZELData::Clone(original.get()));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), original.get());
    EXPECT_TRUE(copy->GetRuntimeClass() == original->GetRuntimeClass());
    // A number set from text needs its own check, because the kept text is not copied: an original
    // set from "1e-30" shows just that, while its copy shows the digits written out. Null and
    // initial numbers have no such difference and go through ExpectSame.
    if (s.type == CZELData::typeNumber && s.iso && *s.iso) {
      // The copy shows the value's own text, not the text it was set from.
      EXPECT_EQ(W(copy->GetISO()),
                W(CString(static_cast<CZELDataNumber&>(*original).GetValue().ToString(-1).c_str())));
      EXPECT_EQ(copy->Compare(original.get()), 0);
    } else {
      ExpectSame(*original, *copy);
    }
  }
  // A text read back as not null comes back null: the flag of a new text.
  CZELDataTextNoCase loaded;
  const Bytes bytes = {0x00, 0xFF, 0xFE, 0xFF, 0x01, 'z', 0};
  CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
  loaded.Read(reader);
  ASSERT_FALSE(loaded.IsNull());
  DataPtr copy(CZELData::Clone(&loaded));
  // Cloning a text copies its type and content but not its flag, so not null turns into null here.
  // Code that relies on the flag of a loaded text loses it by cloning.
  EXPECT_TRUE(copy->IsNull());
  EXPECT_EQ(copy->GetType(), CZELData::typeTextNoCase);
  EXPECT_EQ(W(copy->GetISO()), L"z");
}

TEST(ZELData, BinaryRoundTripOfEveryType) {
  for (const Sample& s : Samples()) {
    SCOPED_TRACE(Describe(s));
    DataPtr original = Make(s.type, s.iso);
    const Bytes bytes = BinaryForm(*original);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], original->IsNull() ? 1 : 0);
    // Read into a value of the same type that starts elsewhere.
    DataPtr back = Make(s.type, s.type == CZELData::typeText || s.type == 9 ? L"old" : L"");
    CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
    back->Read(reader);
    // Read must use up exactly the bytes that Write made; otherwise values stored one after
    // another would be read from the wrong place.
    EXPECT_EQ(reader.GetBytesLeft(), 0u);
    if (s.type == CZELData::typeNumber && s.iso && *s.iso) {
      EXPECT_EQ(back->Compare(original.get()), 0);
      EXPECT_EQ(back->IsNull(), original->IsNull());
    } else {
      ExpectSame(*original, *back);
    }
    // Through Base64, as the binary data cross the COM boundary.
    CZELBinaryBuffer buffer;
    original->Write(buffer);
    CZELBinaryReader fromText(buffer.GetBase64().GetString());
    DataPtr again(CZELData::CreateByType(s.type));
    again->Read(fromText);
    // Compared with the value read from raw bytes and not with the original, whose internal text
    // may be the kept spelling of a number.
    EXPECT_EQ(W(again->GetInternal()), W(back->GetInternal()));
  }
}

// These bytes are the stored format, so a change here makes older data unreadable. Dates count
// days from 0001-01-01 as day 0, which puts 1967-12-31 at 718430. Times count milliseconds:
// 01:00:00.250 is 3600000 + 250. The two date-time types join both in 64 bits: one day and 1 ms is
// 86400000 + 1, and minus one day is -86400000.
TEST(ZELData, BinaryFormHandMadeBytes) {
  const struct {
    const char* name;
    int type;
    LPCWSTR iso;
    // A null flag comes first, then the value. Strings have the prefix FF FE FF, a count of units
    // and the units, low byte first. "1.50" is written as the three units of "1.5", since the
    // value is stored and not the kept text. Texts start with 01 even when they have content.
    Bytes bytes;
  } cases[] = {
      {"bool true", 5, L"1", {0x00, 0x01}},
      {"bool null", 5, L"", {0x01, 0x00}},
      {"date 1967-12-31", 0, L"1967-12-31", Cat({{0x00}, Le32(718430)})},
      {"date span", 7, L"5", Cat({{0x00}, Le32(5)})},
      {"time", 3, L"01:00:00.250", Cat({{0x00}, Le32(3600250)})},
      {"time span", 6, L"00:00:01.000", Cat({{0x00}, Le32(1000)})},
      {"date-time", 4, L"0001-01-02 00:00:00.001", Cat({{0x00}, Le64(86400001)})},
      {"date-time span", 8, L"-1 0:00:00.000", Cat({{0x00}, Le64(-86400000)})},
      {"number", 1, L"1.50", {0x00, 0xFF, 0xFE, 0xFF, 0x03, '1', 0, '.', 0, '5', 0}},
      {"number 0", 1, L"abc", {0x00, 0xFF, 0xFE, 0xFF, 0x01, '0', 0}},
      {"text", 2, L"ab", {0x01, 0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 'b', 0}},
      {"empty text", 9, L"", {0x01, 0xFF, 0xFE, 0xFF, 0x00}},
  };
  for (const auto& c : cases) {
    DataPtr value = Make(c.type, c.iso);
    EXPECT_EQ(BinaryForm(*value), c.bytes) << c.name;
  }

  // An 8-bit string is accepted for Number and Text.
  CZELDataNumber number;
  // Without the FF FE FF prefix the byte after the flag is the length itself, and 8-bit characters
  // follow: 03, then "2.5".
  const Bytes narrow = {0x00, 0x03, '2', '.', '5'};
  CZELBinaryReader r1(narrow.data(), static_cast<UINT>(narrow.size()));
  number.Read(r1);
  EXPECT_EQ(W(number.GetISO()), L"2.5");
  CZELDataText text;
  // The first reader has moved to the end of the data, so the same bytes need a new one.
  CZELBinaryReader r2(narrow.data(), static_cast<UINT>(narrow.size()));
  text.Read(r2);
  EXPECT_EQ(W(text.GetISO()), L"2.5");
  EXPECT_FALSE(text.IsNull());

  // Any nonzero first byte is null.
  CZELDataDate date;
  // Holds a usable day count, 1, behind the flag 07, so the null can come from nothing but the
  // flag.
  const Bytes nullDate = Cat({{0x07}, Le32(1)});
  CZELBinaryReader r3(nullDate.data(), static_cast<UINT>(nullDate.size()));
  date.Read(r3);
  EXPECT_TRUE(date.IsNull());
}

TEST(ZELData, BinaryFormShortDataGivesDefaults) {
  // Data that run out give not null and 0 (or the empty text).
  const struct {
    int type;
    Bytes bytes;
    const wchar_t* iso;
  } cases[] = {
      {0, {}, L"0001-01-01"},
      {0, {0x00, 0x10}, L"0001-01-01"},
      {4, {0x00, 0x01, 0x02, 0x03}, L"0001-01-01 00:00:00.000"},
      {8, {}, L"0 0:00:00.000"},
      {5, {0x00}, L"0"},
      {1, {0x00, 0xFF, 0xFE, 0xFF, 0x05, '1', 0}, L"0"},
      {2, {0x00, 0xFF, 0xFE, 0xFF, 0x05, 'a', 0}, L""},
      {6, {0x00, 0xFF, 0xFF, 0xFF, 0x7F}, L"23:59:59.999"},  // held within a day
  };
  // A field that is cut short counts as absent, not as partly read: a date with the single byte 10
  // gives day 0 and not day 16, and a string that announces five units but holds one gives no
  // text. The last row is complete but too large: 2147483647 ms is over 24 days and is held at
  // 23:59:59.999.
  for (const auto& c : cases) {
    // Starts from an empty text, which makes a Bool or Number null, so that not null afterwards is
    // the work of Read.
    DataPtr value = Make(c.type, L"");
    CZELBinaryReader reader(c.bytes.data(), static_cast<UINT>(c.bytes.size()));
    value->Read(reader);
    EXPECT_FALSE(value->IsNull()) << c.type;
    EXPECT_EQ(W(value->GetISO()), c.iso) << c.type;
  }
}

TEST(ZELData, BinaryFormIntoATextBuffer) {
  // The archive string prefix is the same whatever the buffer.
  CZELDataText text;
  text.SetISO(L"hi");
  CZELStringBuffer buffer;
  text.Write(buffer);
  // "1" (the null flag as text) then the prefix bytes FF FE FF 02 and the units.
  Bytes bytes(buffer.m_nByteCount);
  buffer.CopyTo(bytes.data(), buffer.m_nByteCount);
  // The last 8 bytes are three of prefix, one of count and two units of two bytes. The flag before
  // them is left out, because this buffer writes it in its own way.
  const Bytes tail(bytes.end() - 8, bytes.end());
  EXPECT_EQ(tail, (Bytes{0xFF, 0xFE, 0xFF, 0x02, 'h', 0, 'i', 0}));
}

TEST(ZELData, ArchiveRoundTripOfEveryType) {
  for (const Sample& s : Samples()) {
    SCOPED_TRACE(Describe(s));
    DataPtr original = Make(s.type, s.iso);
    const Bytes bytes = ArchiveBytes([&](CArchive& ar) { original->Serialize(ar); });
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], original->IsNull() ? 1 : 0);
    // The target is created from the type id alone, so the archive form has to bring back the null
    // flag and the value by itself.
    DataPtr back(CZELData::CreateByType(s.type));
    LoadArchive(bytes, [&](CArchive& ar) { back->Serialize(ar); });
    if (s.type == CZELData::typeNumber && s.iso && *s.iso) {
      EXPECT_EQ(back->Compare(original.get()), 0);
      EXPECT_EQ(back->IsNull(), original->IsNull());
    } else {
      ExpectSame(*original, *back);
    }
  }
}

// The archive form matches the binary form except for numbers, which are stored here as 8-bit
// strings: "1.5" takes 03 and three characters. The two forms of a number are therefore not
// interchangeable byte for byte, though loading accepts both.
TEST(ZELData, ArchiveFormHandMadeBytes) {
  const struct {
    const char* name;
    int type;
    LPCWSTR iso;
    Bytes bytes;
  } cases[] = {
      {"bool", 5, L"1", {0x00, 0x01}},
      {"date", 0, L"1967-12-31", Cat({{0x00}, Le32(718430)})},
      {"time span", 6, L"00:00:02.000", Cat({{0x00}, Le32(2000)})},
      {"date-time", 4, L"0001-01-01 00:00:01.000", Cat({{0x00}, Le64(1000)})},
      {"date-time span", 8, L"0 0:00:00.005", Cat({{0x00}, Le64(5)})},
      {"number, 8-bit", 1, L"1.50", {0x00, 0x03, '1', '.', '5'}},
      {"text, wide", 2, L"ab", {0x01, 0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 'b', 0}},
  };
  for (const auto& c : cases) {
    DataPtr value = Make(c.type, c.iso);
    EXPECT_EQ(ArchiveBytes([&](CArchive& ar) { value->Serialize(ar); }), c.bytes) << c.name;
  }
  // Loading takes either string form.
  CZELDataNumber number;
  LoadArchive({0x00, 0xFF, 0xFE, 0xFF, 0x02, '-', 0, '4', 0},
              [&](CArchive& ar) { number.Serialize(ar); });
  EXPECT_EQ(W(number.GetISO()), L"-4");
  CZELDataText text;
  LoadArchive({0x00, 0x02, 'o', 'k'}, [&](CArchive& ar) { text.Serialize(ar); });
  EXPECT_EQ(W(text.GetISO()), L"ok");
  EXPECT_FALSE(text.IsNull());
}

TEST(ZELData, SerializePtr) {
  // None: a 32-bit 0, loading back as null.
  CZELData* none = nullptr;
  const Bytes empty = ArchiveBytes([&](CArchive& ar) { CZELData::SerializePtr(ar, none); });
  EXPECT_EQ(empty, (Bytes{0, 0, 0, 0}));
  // A non-null start value shows that loading really stores null. The address is not a real
  // object, so SerializePtr must overwrite the pointer without using or deleting what it held.
  CZELData* loaded = reinterpret_cast<CZELData*>(1);
  LoadArchive(empty, [&](CArchive& ar) { CZELData::SerializePtr(ar, loaded); });
  EXPECT_EQ(loaded, nullptr);

  // A value: 1, the type id, then its own form.
  CZELDataDate date(2021, 3, 5);
  CZELData* p = &date;
  const Bytes bytes = ArchiveBytes([&](CArchive& ar) { CZELData::SerializePtr(ar, p); });
  // 13 bytes: 4 for the presence flag, 4 for the type id (0 for Date), then the null flag and 4
  // for the day count.
  EXPECT_EQ(bytes, Cat({Le32(1), Le32(0), {0x00}, Le32(CZELData::DateToDays(2021, 3, 5))}));
  LoadArchive(bytes, [&](CArchive& ar) { CZELData::SerializePtr(ar, loaded); });
  ASSERT_NE(loaded, nullptr);
  // Loading creates the object and the caller owns it. The raw pointer is used again for the next
  // load, which must not free the old object, since this DataPtr will.
  DataPtr owned(loaded);
  EXPECT_EQ(loaded->GetType(), CZELData::typeDate);
  EXPECT_EQ(W(loaded->GetISO()), L"2021-03-05");

  // Only the flag's low byte counts; an unknown type id loads a Text.
  LoadArchive(Cat({Le32(0x100)}), [&](CArchive& ar) { CZELData::SerializePtr(ar, loaded); });
  // 0x100 is nonzero as a whole, but its low byte is 0, so nothing more is read. The flag 0x201
  // below has the low byte 1 and does announce a value.
  EXPECT_EQ(loaded, nullptr);
  LoadArchive(Cat({Le32(0x201), Le32(42), {0x00, 0x01, 'x'}}),
              [&](CArchive& ar) { CZELData::SerializePtr(ar, loaded); });
  ASSERT_NE(loaded, nullptr);
  DataPtr text(loaded);
  EXPECT_EQ(loaded->GetType(), CZELData::typeText);
  EXPECT_EQ(W(loaded->GetISO()), L"x");

  // Data that stop inside the value raise the archive's exception; the
  // caller's pointer is not touched.
  CZELData* untouched = nullptr;
  // Type 4 is a DateTime, which needs a flag and 8 bytes, but one byte follows the flag. Unlike
  // CZELBinaryReader, which turns short data into defaults, an archive reports them with an
  // exception.
  EXPECT_EQ(zel::testing::ArchiveCause([&] {
              LoadArchive(Cat({Le32(1), Le32(4), {0x00, 0x01}}),
                          [&](CArchive& ar) { CZELData::SerializePtr(ar, untouched); });
            }),
            CArchiveException::endOfFile);
  EXPECT_EQ(untouched, nullptr);
}

TEST(ZELData, TextFormsAreFixedPoints) {
  // Whatever a setter is given, no crash, and the ISO form read back is
  // read the same way again.
  const LPCWSTR inputs[] = {
      L"",       L" ",          L"-",        L"abc",          L"1",
      L"-1",     L"2147483647", L"-2147483648", L"99999999999999999999", L"1e308",
      L"-1e308", L"nan",        L"inf",      L"0.5",          L"2021-02-29",
      L"0000-00-00", L"9999-12-31 23:59:59.999", L"24:60:60.1000", L"-5 -1:-1:-1.-1",
      L"1 2:3:4.5", L"::::", L"\x00FF\xFFFF", L"12:34:56.789xyz"};
  for (int type = 0; type < CZELData::kTypeCount; ++type) {
    for (LPCWSTR input : inputs) {
      // The same inputs go through both setters, 0 for SetISO and 1 for SetInternal, so each type
      // also meets texts meant for the other form or for another type.
      for (int internal = 0; internal < 2; ++internal) {
        DataPtr value(CZELData::CreateByType(type));
        if (internal) {
          value->SetInternal(input);
        } else {
          value->SetISO(input);
        }
        const CString iso = value->GetISO();
        DataPtr again(CZELData::CreateByType(type));
        again->SetISO(iso);
        // Dates past 9999 have no fixed-width ISO form to come back from.
        const bool wideYear = (type == CZELData::typeDate || type == CZELData::typeDateTime) &&
                              iso.GetLength() > 4 && iso[4] != L'-';
        // Null values have no text to compare. For the wide years, index 4 of the ISO form tells
        // them apart: it is '-' in 2021-03-05 but a digit in 12021-03-05.
        if (!value->IsNull() && !wideYear) {
          EXPECT_EQ(W(again->GetISO()), W(iso)) << type << " " << internal;
        }
        (void)value->GetInternal();
        (void)value->Format(L"YYYY MMMM DDDD hh mm ss 00000 A [x|y] #,##0.00 %S%");
      }
    }
  }
}

}  // namespace
