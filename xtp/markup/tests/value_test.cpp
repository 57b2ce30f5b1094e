// Markup values from text: the classes' own conversions and the property
// converters, the shared instances, and comparison.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "core/graphics/ColorNames.h"
#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupColor.h"
#include "xtp/markup/XTPMarkupConverters.h"
#include "xtp/markup/XTPMarkupDoubleCollection.h"
#include "xtp/markup/XTPMarkupThickness.h"
#include "xtp/markup/tests/MarkupTestTypes.h"

namespace {

// Cuts each character down to a char for failure messages. That suits the ASCII texts of these
// tables; a null pointer is not allowed.
std::string Narrow(LPCWSTR text) { return std::string(text, text + wcslen(text)); }

// ConvertFrom of a fresh object of the class over the text (a new reference or null).
template <class T>
T* Convert(LPCWSTR text) {
  CXTPMarkupString* pText = CXTPMarkupString::CreateValue(text);
  // ConvertFrom is called on an object, so a temporary one is made just to reach the class's
  // conversion. The result is separate from it and stays valid after the temporary is released.
  CXTPMarkupObject* pTemporary = MARKUP_TYPE(T)->CreateObject();
  CXTPMarkupObject* pResult = pTemporary->ConvertFrom(nullptr, pText);
  pTemporary->Release();
  pText->Release();
  // The cast is unchecked and relies on ConvertFrom returning null or an object of its own class.
  return static_cast<T*>(pResult);
}

// The counterpart for property converters, which are plain functions and need no temporary object.
// The result keeps its base type, so callers check the class themselves. The caller owns the
// reference.
CXTPMarkupObject* Convert(PropertyConverter pConverter, LPCWSTR text) {
  CXTPMarkupString* pText = CXTPMarkupString::CreateValue(text);
  CXTPMarkupObject* pResult = pConverter(nullptr, pText);
  pText->Release();
  return pResult;
}

TEST(MarkupValues, Colors) {
  // Marks the rows that must not convert; no row expects this value as a real colour.
  const DWORD kFails = 0x12345678;
  struct Row {
    LPCWSTR text;
    // Alpha is on top, followed by blue, green and red as in a COLORREF, while the text has red
    // first. So #80FF0000 becomes 0x800000FF, and six digits such as #FF0000 get the alpha FF.
    DWORD argb;  // kFails: null
  } rows[] = {
      {L"#FF0000", 0xFF0000FF},       {L"#80FF0000", 0x800000FF},    {L"#00ff00", 0xFF00FF00},
      {L"#0000fF", 0xFFFF0000},       {L"#F00", kFails},             {L"#FFFF0000FF", kFails},
      {L"#GG0000", kFails},           {L"#", kFails},                {L"Transparent", 0x00FFFFFF},
      {L"transparent", 0x00FFFFFF},   {L"TRANSPARENT", 0x00FFFFFF},  {L"Red", 0xFF0000FF},
      {L"aliceblue", 0xFFFFF8F0},     {L"YellowGreen", 0xFF32CD9A},  {L"Aqua", 0xFFFFFF00},
      {L"Cyan", 0xFFFFFF00},          {L"Fuchsia", 0xFFFF00FF},      {L"magenta", 0xFFFF00FF},
      {L"MediumPurple", 0xFFDB7093},  {L"PaleVioletRed", 0xFF9370DB}, {L"Gray", 0xFF808080},
      {L"Grey", kFails},              {L"LightSlateGrey", kFails},   {L"LightGoldenRodYellow", 0xFFD2FAFA},
      {L"Tan", 0xFF8CB4D2},           {L"Re", kFails},               {L"1Red", kFails},
      {L" Red", kFails},              {L"Redd", kFails},             {L"", kFails},
      {L"SystemColors.Window", kFails},
  };
  for (const Row& row : rows) {
    CXTPMarkupColor* pColor = Convert<CXTPMarkupColor>(row.text);
    if (row.argb == kFails) {
      EXPECT_EQ(pColor, nullptr) << Narrow(row.text);
      // Reached with an object only when the check above has failed; the release keeps such a
      // failure from leaking as well.
      if (pColor) pColor->Release();
      continue;
    }
    ASSERT_NE(pColor, nullptr) << Narrow(row.text);
    EXPECT_EQ(pColor->GetARGB(), row.argb) << Narrow(row.text);
    // The lower 24 bits are the COLORREF and the top byte is the alpha, so the two accessors
    // together cover the whole value.
    EXPECT_EQ(static_cast<COLORREF>(*pColor), row.argb & 0xFFFFFF);
    EXPECT_EQ(pColor->GetAlpha(), row.argb >> 24);
    pColor->Release();
  }
  // Of the HTML table, every name but the seven "grey" spellings.
  int nAccepted = 0;
  // An output the loop has to supply but does not look at. The count adds up the returned BOOLs,
  // so it relies on success being 1.
  DWORD dwARGB = 0;
  for (int i = 0; i < zel::colors::kHtmlColorCount; ++i)
    nAccepted += CXTPMarkupColor::ConvertFromString(zel::colors::kHtmlColors[i].pszName, dwARGB);
  EXPECT_EQ(nAccepted, 140);
  EXPECT_EQ(CXTPMarkupColor().GetARGB(), 0xFF000000u) << "made without a value: opaque black";
}

TEST(MarkupValues, ColorElementTakesItsTextContent) {
  CXTPMarkupColor* pColor = new CXTPMarkupColor();
  // The reference goes along with the call and is not released here. After the refused call
  // further down, the test still holds pBad and releases it itself.
  pColor->AddContent(nullptr, CXTPMarkupString::CreateValue(L"#40102030"));
  // The text is alpha 40, red 10, green 20, blue 30, and is stored with red and blue exchanged.
  EXPECT_EQ(pColor->GetARGB(), 0x40302010u);
  CXTPMarkupString* pBad = CXTPMarkupString::CreateValue(L"nocolour");
  // Stays empty if nothing is thrown, so the comparison below also catches a missing exception.
  std::wstring message;
  try {
    pColor->AddContent(nullptr, pBad);
  } catch (CXTPMarkupBuilderException* e) {
    // Copied before Delete, because the exception object is gone after that.
    message = e->GetMessage();
    e->Delete();
  }
  EXPECT_EQ(message, L"Cannot convert the string 'nocolour' into a 'CXTPMarkupColor' object");
  pBad->Release();
  pColor->Release();
}

TEST(MarkupValues, Numbers) {
  // Integers do not fail on these texts. Reading stops at the first character that does not fit,
  // so " -12x" gives -12 and "1.5" gives 1, and text without a leading number gives 0.
  struct IntRow {
    LPCWSTR text;
    int value;
  } ints[] = {{L"1.5", 1}, {L"abc", 0}, {L" -12x", -12}, {L"+7", 7}, {L"", 0}};
  for (const IntRow& row : ints) {
    CXTPMarkupInt* p = Convert<CXTPMarkupInt>(row.text);
    ASSERT_NE(p, nullptr) << Narrow(row.text);
    EXPECT_EQ(static_cast<int>(*p), row.value) << Narrow(row.text);
    p->Release();
  }

  // Doubles are strict: the whole text must be a number. Spaces around it are accepted but a tab
  // is not, exponents and commas are refused, and at least one digit is needed, so "5." and ".5"
  // pass while "." fails.
  struct DoubleRow {
    LPCWSTR text;
    bool ok;
    double value;
  } doubles[] = {
      {L" 2.5 ", true, 2.5}, {L"2.5e3", false, 0}, {L"1,5", false, 0}, {L"1 2", false, 0},
      {L"+3", true, 3},      {L".5", true, 0.5},   {L"5.", true, 5},   {L".", false, 0},
      {L"", false, 0},       {L"1..2", false, 0},  {L"1.2.3", false, 0}, {L"-", false, 0},
      {L"\t1", false, 0},    {L"0.125", true, 0.125}, {L"-10.75", true, -10.75},
  };
  for (const DoubleRow& row : doubles) {
    CXTPMarkupDouble* p = Convert<CXTPMarkupDouble>(row.text);
    EXPECT_EQ(p != nullptr, row.ok) << Narrow(row.text);
    if (!p) continue;
    // Exact comparison works because the expected values, such as 0.125 and -10.75, have exact
    // binary forms.
    EXPECT_EQ(static_cast<double>(*p), row.value) << Narrow(row.text);
    p->Release();
  }
  CXTPMarkupDouble* pZero = Convert<CXTPMarkupDouble>(L"-0");
  ASSERT_NE(pZero, nullptr);
  // Negative zero compares equal to zero, so the sign has to be read from its bit.
  EXPECT_TRUE(std::signbit(static_cast<double>(*pZero))) << "negative zero";
  pZero->Release();

  struct BoolRow {
    LPCWSTR text;
    // Case does not matter, but numbers, other words and a leading space are refused.
    int value;  // -1: null
  } bools[] = {{L"True", 1}, {L"true", 1}, {L"FALSE", 0}, {L"yes", -1}, {L"1", -1}, {L" True", -1}};
  for (const BoolRow& row : bools) {
    CXTPMarkupBool* p = Convert<CXTPMarkupBool>(row.text);
    if (row.value < 0) {
      EXPECT_EQ(p, nullptr) << Narrow(row.text);
      continue;
    }
    CXTPMarkupBool* pShared = CXTPMarkupBool::CreateValue(row.value);
    // The pointers are compared, not the values. Both calls gave a reference to the same object,
    // hence the two releases.
    EXPECT_EQ(p, pShared) << "the shared instance";
    pShared->Release();
    p->Release();
  }
}

// At 96 pixels to the inch, points are rounded but centimetres and millimetres are cut: 2pt is
// 2.67 and gives 3, while 2cm is 75.59 and gives 75. Four-part texts are read more strictly than
// single ones: one unit for all parts, in lower case, with no space before a comma. They also
// accept hexadecimal and octal, so 0x10 is 16 there but 0 when alone.
TEST(MarkupValues, Thickness) {
  struct Row {
    LPCWSTR text;
    bool ok;
    // Refused rows leave the sides out. They are zero then and are not compared.
    int l, t, r, b;
  } rows[] = {
      {L"10", true, 10, 10, 10, 10},
      {L"1in", true, 96, 96, 96, 96},
      {L"2cm", true, 75, 75, 75, 75},
      {L"12pt", true, 16, 16, 16, 16},
      {L"3MM", true, 11, 11, 11, 11},
      {L"1,2,3,4", true, 1, 2, 3, 4},
      {L"1,  2,3,\t4", true, 1, 2, 3, 4},
      {L"1 ,2,3,4", false},
      {L"1pt, 2pt, 3pt, 4pt", true, 1, 3, 4, 5},
      {L"1in,2in,3in,4in", true, 96, 192, 288, 384},
      {L"1cm, 1cm, 1cm, 1cm", true, 37, 37, 37, 37},
      {L"1mm,2mm,3mm,4mm", true, 3, 7, 11, 15},
      {L"0x10, 010, 1, 2", true, 16, 8, 1, 2},
      {L"1PT, 2PT, 3PT, 4PT", false},
      {L"1pt, 2, 3, 4pt", false},
      {L"1,2", false},
      {L"1,2,3", false},
      {L"0x10", true, 0, 0, 0, 0},
      {L"-5", true, -5, -5, -5, -5},
      {L"pt", true, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    CXTPMarkupThickness* p = Convert<CXTPMarkupThickness>(row.text);
    EXPECT_EQ(p != nullptr, row.ok) << Narrow(row.text);
    if (!p) continue;
    EXPECT_EQ(p->GetLeft(), row.l) << Narrow(row.text);
    EXPECT_EQ(p->GetTop(), row.t) << Narrow(row.text);
    EXPECT_EQ(p->GetRight(), row.r) << Narrow(row.text);
    EXPECT_EQ(p->GetBottom(), row.b) << Narrow(row.text);
    p->Release();
  }
  CXTPMarkupThickness t(2, 3, 40, 50);
  EXPECT_EQ(CXTPMarkupThickness::HelperDeflateRect(CRect(10, 10, 110, 110), &t), CRect(12, 13, 70, 60));
  // The right edge would become 50 - 40 = 10, left of the new left edge 12, so it is held at 12.
  // The bottom would be 0 and is held at 13.
  EXPECT_EQ(CXTPMarkupThickness::HelperDeflateRect(CRect(10, 10, 50, 50), &t), CRect(12, 13, 12, 13))
      << "never below 0 wide or high";
  EXPECT_EQ(CXTPMarkupThickness::HelperDeflateRect(CRect(1, 2, 3, 4), nullptr), CRect(1, 2, 3, 4));
}

TEST(MarkupValues, SizeAndCursorConverters) {
  struct Row {
    PropertyConverter pConverter;
    LPCWSTR text;
    // INT_MIN and not 0 marks a refused text, because 0 is a real result for the cursor None and
    // for sizes such as "Autos", which is read as a number without digits.
    int value;  // INT_MIN: null
  } rows[] = {
      {CXTPMarkupConverters::ConvertSize, L"auto", 2147483647},
      {CXTPMarkupConverters::ConvertSize, L"Auto", 2147483647},
      {CXTPMarkupConverters::ConvertSize, L"Autos", 0},
      {CXTPMarkupConverters::ConvertSize, L"0pt", 0},
      {CXTPMarkupConverters::ConvertSize, L"3in", 288},
      {CXTPMarkupConverters::ConvertSize, L"12pt", 16},
      {CXTPMarkupConverters::ConvertSize, L"1cm", 37},
      {CXTPMarkupConverters::ConvertSize, L"25", 25},
      {CXTPMarkupConverters::ConvertCursor, L"Hand", 32649},
      {CXTPMarkupConverters::ConvertCursor, L"ibeam", 32513},
      {CXTPMarkupConverters::ConvertCursor, L"None", 0},
      {CXTPMarkupConverters::ConvertCursor, L"AppStarting", 32650},
      {CXTPMarkupConverters::ConvertCursor, L"Pointer", INT_MIN},
  };
  for (const Row& row : rows) {
    // The cast also gives null for an object of another class, so a row with a value checks the
    // class along with the number.
    CXTPMarkupInt* p = MarkupDynamicCast<CXTPMarkupInt>(Convert(row.pConverter, row.text));
    if (row.value == INT_MIN) {
      EXPECT_EQ(p, nullptr) << Narrow(row.text);
      continue;
    }
    ASSERT_NE(p, nullptr) << Narrow(row.text);
    EXPECT_EQ(static_cast<int>(*p), row.value) << Narrow(row.text);
    p->Release();
  }
}

TEST(MarkupValues, EnumerationConverters) {
  using C = CXTPMarkupConverters;
  // Names match without regard to case but as a whole: "Uniform " with its trailing space is
  // refused, and so is the number "700" for a weight. For text decorations the empty text gives 0,
  // while "None" is no known name.
  struct Row {
    PropertyConverter pConverter;
    LPCWSTR text;
    int value;  // -1: null
  } rows[] = {
      {C::ConvertFontWeight, L"bold", 700},        {C::ConvertFontWeight, L"700", -1},
      {C::ConvertFontWeight, L"ExtraBlack", 950},  {C::ConvertFontWeight, L"regular", 400},
      {C::ConvertFontWeight, L"DEMIBOLD", 600},    {C::ConvertFontStyle, L"Italic", 1},
      {C::ConvertFontStyle, L"Oblique", -1},       {C::ConvertTextDecorations, L"", 0},
      {C::ConvertTextDecorations, L"None", -1},    {C::ConvertTextDecorations, L"strikethrough", 2},
      {C::ConvertFontQuality, L"ClearType", 5},    {C::ConvertFontQuality, L"Normal", -1},
      {C::ConvertHorizontalAlignment, L"Stretch", 3}, {C::ConvertHorizontalAlignment, L"Top", -1},
      {C::ConvertVerticalAlignment, L"bottom", 2}, {C::ConvertTextWrapping, L"WrapWithOverflow", 2},
      {C::ConvertTextTrimming, L"WordEllipsis", 2}, {C::ConvertTextAlignment, L"Center", 2},
      {C::ConvertTextAlignment, L"Justify", 3},    {C::ConvertOrientation, L"vertical", 1},
      {C::ConvertBaselineAlignment, L"Superscript", 7}, {C::ConvertBaselineAlignment, L"TextTop", 4},
      {C::ConvertVisibility, L"Collapsed", 2},     {C::ConvertScrollBarVisibility, L"Auto", 1},
      {C::ConvertStretch, L"UniformToFill", 3},    {C::ConvertStretch, L"Uniform ", -1},
  };
  for (const Row& row : rows) {
    CXTPMarkupObject* pResult = Convert(row.pConverter, row.text);
    if (row.value < 0) {
      EXPECT_EQ(pResult, nullptr) << Narrow(row.text);
      if (pResult) pResult->Release();
      continue;
    }
    // Enumeration converters must give a CXTPMarkupEnum; another class would become null here and
    // fail the next line.
    CXTPMarkupEnum* p = MarkupDynamicCast<CXTPMarkupEnum>(pResult);
    ASSERT_NE(p, nullptr) << Narrow(row.text);
    EXPECT_EQ(static_cast<int>(*p), row.value) << Narrow(row.text);
    p->Release();
  }
  // Only strings convert.
  CXTPMarkupInt number(1);
  // The number lives on the stack and is not a string, so the converters must return null instead
  // of reading it as text.
  EXPECT_EQ(C::ConvertFontWeight(nullptr, &number), nullptr);
  EXPECT_EQ(C::ConvertSize(nullptr, &number), nullptr);
}

TEST(MarkupValues, DoubleCollections) {
  // A comma must follow its number directly, with spaces allowed after it, so "1 ,2" fails while
  // "1," passes as one value. An empty text is a valid empty collection, not a failure. Unlike the
  // doubles above, "+1" is refused.
  struct Row {
    LPCWSTR text;
    bool ok;
    std::vector<float> values;
  } rows[] = {
      {L"1, 2 3,4", true, {1, 2, 3, 4}},
      {L"", true, {}},
      {L",1", false, {}},
      {L"-1.5 0.25", true, {-1.5f, 0.25f}},
      {L"  7  ", true, {7}},
      {L"1,", true, {1}},
      {L"+1", false, {}},
      {L"1 ,2", false, {}},
      {L"1;2", false, {}},
      {L"1..2", false, {}},
  };
  for (const Row& row : rows) {
    CXTPMarkupDoubleCollection* p = Convert<CXTPMarkupDoubleCollection>(row.text);
    EXPECT_EQ(p != nullptr, row.ok) << Narrow(row.text);
    if (!p) continue;
    std::vector<float> values;
    for (int i = 0; i < p->GetCount(); ++i) values.push_back(p->GetAt(i));
    // Comparing the vectors checks the count as well as the values, which floats hold exactly.
    EXPECT_EQ(values, row.values) << Narrow(row.text);
    p->Release();
  }
  // The type is found under its markup name, without the prefix of the C++ class.
  EXPECT_EQ(CXTPMarkupType::FindType(L"DoubleCollection"), MARKUP_TYPE(CXTPMarkupDoubleCollection));
}

TEST(MarkupValues, SharedInstances) {
  CXTPMarkupString* a = CXTPMarkupString::CreateValue(L" ");
  // Without a length the text is read up to its terminator, so both calls ask for the same single
  // space.
  CXTPMarkupString* b = CXTPMarkupString::CreateValue(L" ", 1);
  EXPECT_EQ(a, b) << "one space is shared";
  CXTPMarkupString* c = CXTPMarkupString::CreateValue(L"  ");
  CXTPMarkupString* d = CXTPMarkupString::CreateValue(L"  ");
  // Both objects are alive at this point, so different addresses really mean two instances.
  EXPECT_NE(c, d) << "two spaces are new every time";
  EXPECT_TRUE(c->IsEqualTo(d));
  CXTPMarkupString* e = CXTPMarkupString::CreateValue(nullptr);
  CXTPMarkupString* f = CXTPMarkupString::CreateValue(L"abc", 0);
  // A null pointer and a length of zero both lead to the one shared empty string.
  EXPECT_EQ(e, f);
  EXPECT_EQ(e->GetLength(), 0);
  CXTPMarkupString* g = CXTPMarkupString::CreateValue(L"\n");
  // The length cuts the text to the same content as g, but the next character is x and not the
  // terminator, so a new object is made.
  CXTPMarkupString* h = CXTPMarkupString::CreateValue(L"\nx", 1);
  EXPECT_NE(g, h) << "shared only when the second character ends the text";
  EXPECT_STREQ(*h, L"\n");
  CXTPMarkupString* i = CXTPMarkupString::CreateValue(L"abcdef", 3);
  EXPECT_STREQ(*i, L"abc");
  // Each creation gave one reference, even where two names hold the same object, so a shared
  // string is rightly released twice.
  for (CXTPMarkupString* p : {a, b, c, d, e, f, g, h, i}) p->Release();

  // The value 7 is still shared, while 8 and -1 give a new object on each call. Code must
  // therefore compare enumerations with IsEqualTo and not by pointer.
  CXTPMarkupEnum* e7 = CXTPMarkupEnum::CreateValue(7);
  CXTPMarkupEnum* e7b = CXTPMarkupEnum::CreateValue(7);
  CXTPMarkupEnum* e8 = CXTPMarkupEnum::CreateValue(8);
  CXTPMarkupEnum* e8b = CXTPMarkupEnum::CreateValue(8);
  CXTPMarkupEnum* eNeg = CXTPMarkupEnum::CreateValue(-1);
  CXTPMarkupEnum* eNegB = CXTPMarkupEnum::CreateValue(-1);
  EXPECT_EQ(e7, e7b);
  EXPECT_NE(e8, e8b);
  EXPECT_NE(eNeg, eNegB);
  EXPECT_TRUE(e8->IsEqualTo(e8b));
  for (CXTPMarkupEnum* p : {e7, e7b, e8, e8b, eNeg, eNegB}) p->Release();

  CXTPMarkupThickness* t1 = CXTPMarkupThickness::CreateValue();
  CXTPMarkupThickness* t2 = CXTPMarkupThickness::CreateValue();
  EXPECT_EQ(t1, t2);
  // The combined bits are zero only if all four sides are zero.
  EXPECT_EQ(t1->GetLeft() | t1->GetTop() | t1->GetRight() | t1->GetBottom(), 0);
  t1->Release();
  t2->Release();
}

TEST(MarkupValues, EqualityAndHashes) {
  CXTPMarkupString* s = CXTPMarkupString::CreateValue(L"ab");
  // The hash multiplies by 33 and adds the next character: 97 * 33 + 98 = 3299.
  EXPECT_EQ(s->GetHash(), static_cast<UINT>('a' * 33 + 'b'));
  CXTPMarkupString* sUpper = CXTPMarkupString::CreateValue(L"AB");
  EXPECT_FALSE(s->IsEqualTo(sUpper));
  // These values live on the stack and end with the test. Only the two strings made by CreateValue
  // need a Release.
  CXTPMarkupInt i1(1), i1b(1), i2(2);
  CXTPMarkupEnum e1(1);
  CXTPMarkupBool bTrue(TRUE), bTrue2(TRUE);
  CXTPMarkupDouble d1(1.0), d1b(1.0);
  CXTPMarkupColor c1(0x80, RGB(1, 2, 3)), c1b(0x80, RGB(1, 2, 3)), c1Opaque(0xFF, RGB(1, 2, 3));
  CXTPMarkupThickness t1(1, 2, 3, 4), t1b(1, 2, 3, 4), t2(1, 2, 3, 5);
  CXTPMarkupColorKey k1(5), k1b(5);
  struct Row {
    const CXTPMarkupObject* a;
    const CXTPMarkupObject* b;
    // Equality needs the same class as well as the same content, so an integer 1 differs from an
    // enumeration 1 and from a double 1.0. Colours compare their alpha too. Colour keys compare by
    // identity: two keys made from 5 differ, and a key equals just itself.
    bool equal;
  } rows[] = {
      {&i1, &i1b, true},   {&i1, &i2, false},   {&i1, &e1, false},  {&bTrue, &bTrue2, true},
      {&d1, &d1b, true},   {&d1, &i1, false},   {&c1, &c1b, true},  {&c1, &c1Opaque, false},
      {&t1, &t1b, true},   {&t1, &t2, false},   {&k1, &k1b, false}, {&k1, &k1, true},
      {&i1, nullptr, false}, {s, s, true},
  };
  for (const Row& row : rows)
    EXPECT_EQ(row.a->IsEqualTo(row.b) != FALSE, row.equal)
        << Narrow(row.a->GetType()->GetClassName());
  EXPECT_EQ(bTrue.GetHash(), 1u);
  // The two integers are equal by IsEqualTo and still hash differently, so equal hashes must not
  // be expected from equal integers.
  EXPECT_NE(i1.GetHash(), i1b.GetHash()) << "integers hash by identity";
  s->Release();
  sUpper->Release();
}

}  // namespace
