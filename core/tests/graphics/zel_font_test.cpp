// CZELFont: font specification texts to LOGFONT and back, at 96 DPI.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/graphics/ZELFont.h"
#include "core/helpers/ZELStringBuffer.h"
#include "zel/testing/SplitText.h"

namespace {

constexpr WCHAR kSvm = 0xFC;  // @SVM, as the controls pass it

// The starting font for most tests. Its -11, normal weight and Tahoma are what a specification
// with empty or absent fields has to leave in place.
LOGFONT Base() {
  LOGFONT lf = {};
  lf.lfHeight = -11;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = DEFAULT_QUALITY;
  wcscpy(lf.lfFaceName, L"Tahoma");
  return lf;
}

// Asks GDI for the attributes behind the current handle, so the tests see the font that really
// exists after a change.
LOGFONT Read(const CFont& font) {
  LOGFONT lf = {};
  EXPECT_NE(font.GetObject(sizeof(lf), &lf), 0);
  return lf;
}

// Empty fields keep their separators, because a field is known by its position alone: {"", "12"}
// becomes the separator followed by 12, which sets the size and leaves the face.
CString Spec(std::initializer_list<LPCWSTR> fields) {
  const std::vector<std::wstring> parts(fields.begin(), fields.end());
  return zel::testing::Join(parts, kSvm).c_str();
}

TEST(ZELFont, ReadsEachFieldAndKeepsEmptyOnes) {
  struct Case {
    CString spec;
    void (*check)(const LOGFONT&);
  };
  // A positive size is in points: 10 * 96 / 72 = 13.3 gives height -13. A negative one is taken as
  // the height itself, so -20 stays -20. 1610612736 points would be 2147483648 pixels, one more
  // than a LONG holds, and is held at the limit. The twelve-field case fixes the order after
  // weight: italic, underline, width, character set, pitch and family, strike-out, then the
  // output, clipping and quality settings.
  const Case cases[] = {
      {Spec({L"Tahoma", L"10"}), [](const LOGFONT& lf) { EXPECT_EQ(lf.lfHeight, -13); }},
      {Spec({L"", L"12"}),
       [](const LOGFONT& lf) {
         EXPECT_EQ(lf.lfHeight, -16);
         EXPECT_STREQ(lf.lfFaceName, L"Tahoma");
       }},
      {Spec({L"Arial"}),
       [](const LOGFONT& lf) {
         EXPECT_STREQ(lf.lfFaceName, L"Arial");
         EXPECT_EQ(lf.lfHeight, -11);
       }},
      {Spec({L"", L"-20", L"700"}),
       [](const LOGFONT& lf) {
         EXPECT_EQ(lf.lfHeight, -20);
         EXPECT_EQ(lf.lfWeight, 700);
       }},
      {Spec({L"", L"0"}), [](const LOGFONT& lf) { EXPECT_EQ(lf.lfHeight, 0); }},
      {Spec({L"", L"abc"}), [](const LOGFONT& lf) { EXPECT_EQ(lf.lfHeight, 0); }},
      // A size past the largest height is that height, not 1 pixel.
      {Spec({L"", L"9999999999"}), [](const LOGFONT& lf) { EXPECT_EQ(lf.lfHeight, -2147483647); }},
      {Spec({L"", L"1610612736"}), [](const LOGFONT& lf) { EXPECT_EQ(lf.lfHeight, -2147483647); }},
      {Spec({L"", L"", L"", L"1", L"257", L"6", L"2", L"49", L"1", L"3", L"2", L"5"}),
       [](const LOGFONT& lf) {
         EXPECT_EQ(lf.lfItalic, 1);
         EXPECT_EQ(lf.lfUnderline, 1);  // low byte of 257
         EXPECT_EQ(lf.lfWidth, 6);
         EXPECT_EQ(lf.lfCharSet, 2);
         EXPECT_EQ(lf.lfPitchAndFamily, 49);
         EXPECT_EQ(lf.lfStrikeOut, 1);
         EXPECT_EQ(lf.lfOutPrecision, 3);
         EXPECT_EQ(lf.lfClipPrecision, 2);
         EXPECT_EQ(lf.lfQuality, 5);
         EXPECT_EQ(lf.lfWeight, FW_NORMAL);
       }},
      {CString(L""),
       [](const LOGFONT& lf) {
         EXPECT_STREQ(lf.lfFaceName, L"Tahoma");
         EXPECT_EQ(lf.lfHeight, -11);
       }},
  };
  for (const auto& c : cases) {
    CZELFont font;
    const LOGFONT base = Base();
    // FromString changes an existing font and does nothing without a handle, so the base font has
    // to be created first.
    ASSERT_TRUE(font.CreateFontIndirect(&base));
    font.FromString(c.spec, kSvm);
    ASSERT_NE(font.m_hObject, nullptr);
    // The checks run inside lambdas shared by no case name, so the trace tells which specification
    // failed.
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.spec.GetString())));
    c.check(Read(font));
  }
}

TEST(ZELFont, LongFaceNamesAreCutToFitWithTheirTerminator) {
  CZELFont font;
  const LOGFONT base = Base();
  ASSERT_TRUE(font.CreateFontIndirect(&base));
  // Forty characters are cut to 31, because the face field has 32 elements including the
  // terminator.
  const std::wstring face(40, L'F');
  font.FromString(face.c_str(), kSvm);
  EXPECT_EQ(font.GetFaceName(), CString(std::wstring(31, L'F').c_str()));
}

TEST(ZELFont, WrittenSpecificationReadsBackToTheSameFont) {
  LOGFONT lf = Base();
  lf.lfHeight = -13;
  lf.lfWeight = 600;
  lf.lfItalic = 1;
  lf.lfStrikeOut = 1;
  lf.lfWidth = 7;
  lf.lfPitchAndFamily = FF_SWISS | VARIABLE_PITCH;
  lf.lfOutPrecision = OUT_TT_PRECIS;
  lf.lfClipPrecision = CLIP_LH_ANGLES;
  lf.lfQuality = CLEARTYPE_QUALITY;
  // The specification has no field for the escapement, so a nonzero value shows that it is left
  // out.
  lf.lfEscapement = 450;
  CZELFont font;
  ASSERT_TRUE(font.CreateFontIndirect(&lf));
  const CString spec = font.ToString(kSvm);
  // The height is written as the negative pixel value, not as points, so reading it back involves
  // no rounding. 34 is FF_SWISS (32) combined with VARIABLE_PITCH (2).
  EXPECT_STREQ(spec, Spec({L"Tahoma", L"-13", L"600", L"1", L"0", L"7", L"1", L"34", L"1", L"4", L"16", L"5"}));

  CZELFont other;
  // This font starts with another height, weight, width and style, so a match afterwards must come
  // from the specification.
  const LOGFONT base = Base();
  ASSERT_TRUE(other.CreateFontIndirect(&base));
  other.FromString(spec, kSvm);
  LOGFONT back = Read(other);
  back.lfEscapement = lf.lfEscapement;  // neither written nor read
  back.lfOrientation = lf.lfOrientation;
  const LOGFONT original = Read(font);
  // Compares every byte, and so also width, character set and precision, which IsEqual does not
  // look at.
  EXPECT_EQ(memcmp(&back, &original, sizeof(LOGFONT)), 0);
  EXPECT_TRUE(CZELFont::IsEqual(&font, &other));

  // The writer form appends to what the buffer holds.
  CZELStringBuffer writer;
  writer.WriteString(L">", FALSE);
  CZELFont::WriteString(writer, &font, L',');
  EXPECT_STREQ(writer.GetString(), L">Tahoma,-13,600,1,0,7,1,34,1,4,16,5");
}

TEST(ZELFont, PointSizesUseNinetySixDotsPerInch) {
  CZELFont font;
  const LOGFONT base = Base();
  ASSERT_TRUE(font.CreateFontIndirect(&base));
  // Reading back rounds to the nearest point: 13 * 72 / 96 = 9.75 gives 10. The negative -15 is
  // stored as a height, and 15 * 72 / 96 = 11.25 reads as 11.
  struct Case {
    int points;
    LONG height;
    int readBack;
  } const cases[] = {{10, -13, 10}, {12, -16, 12}, {9, -12, 9}, {0, 0, 0}, {-15, -15, 11}};
  for (const auto& c : cases) {
    font.SetPointSize(c.points);
    EXPECT_EQ(Read(font).lfHeight, c.height) << c.points;
    EXPECT_EQ(font.GetPointSize(), c.readBack) << c.points;
  }
}

TEST(ZELFont, SettersRecreateTheFont) {
  CZELFont font;
  const LOGFONT base = Base();
  ASSERT_TRUE(font.CreateFontIndirect(&base));
  font.SetBold(TRUE);
  EXPECT_EQ(Read(font).lfWeight, FW_BOLD);
  font.SetBold(FALSE);
  EXPECT_EQ(Read(font).lfWeight, FW_NORMAL);
  font.SetUnderline(1);
  EXPECT_EQ(Read(font).lfUnderline, 1);
  EXPECT_EQ(font.GetFaceName(), CString(L"Tahoma"));

  CZELFont copy;
  LOGFONT lf = Base();
  wcscpy(lf.lfFaceName, L"Arial");
  ASSERT_TRUE(copy.CreateFontIndirect(&lf));
  copy.CopyFrom(font);
  EXPECT_TRUE(CZELFont::IsEqual(&copy, &font));
  // Equal attributes but separate GDI objects, so destroying one font leaves the other usable.
  EXPECT_NE(copy.m_hObject, font.m_hObject);

  CFont empty;
  copy.CopyFrom(empty);  // no handle: unchanged
  EXPECT_TRUE(CZELFont::IsEqual(&copy, &font));
}

TEST(ZELFont, EqualityComparesFaceWithCaseAndFiveFields) {
  // Digits are written as escapes because a hex escape takes in every hex digit that follows: \xFC
  // and a plain 7 would merge into one character. \x31\x32 is 12, which gives height -16 against
  // the base's -11.
  struct Case {
    LPCWSTR spec;
    bool equal;
  } const cases[] = {
      {L"Tahoma", true},
      {L"tahoma", false},
      {L"\xFC\xFC\xFC\xFC\xFC\x37", true},          // width does not count
      {L"\xFC\xFC\xFC\xFC\xFC\xFC\x32", true},      // nor the character set
      {L"\xFC\x31\x32", false},                     // height
      {L"\xFC\xFC\x37\x30\x30", false},             // weight
      {L"\xFC\xFC\xFC\x31", false},                 // italic
      {L"\xFC\xFC\xFC\xFC\x31", false},             // underline
      {L"\xFC\xFC\xFC\xFC\xFC\xFC\xFC\xFC\x31", false},  // strike-out
  };
  for (const auto& c : cases) {
    CZELFont a, b;
    const LOGFONT base = Base();
    ASSERT_TRUE(a.CreateFontIndirect(&base));
    ASSERT_TRUE(b.CreateFontIndirect(&base));
    b.FromString(c.spec, kSvm);
    EXPECT_EQ(!!CZELFont::IsEqual(&a, &b), c.equal) << testing::PrintToString(std::wstring(c.spec));
  }
}

TEST(ZELFont, FontsWithoutHandleAreLeftAlone) {
  CZELFont font;
  // Neither the parser nor the setters create a font where there is none, so the handle is still
  // null after all three calls.
  font.FromString(L"Arial\xFC\x31\x30", kSvm);
  font.SetBold(TRUE);
  font.SetPointSize(10);
  EXPECT_EQ(font.m_hObject, nullptr);
  EXPECT_TRUE(font.ToString(kSvm).IsEmpty());
  EXPECT_TRUE(font.GetFaceName().IsEmpty());
  EXPECT_EQ(font.GetPointSize(), 0);
  // The static forms accept a null font: reading into it does nothing, and writing it gives an
  // empty text.
  CZELFont::FromString(nullptr, L"Arial", kSvm);
  EXPECT_TRUE(CZELFont::GetString(nullptr, kSvm).IsEmpty());
  // Without a handle there is nothing to compare, so such a font is not even equal to itself.
  EXPECT_FALSE(CZELFont::IsEqual(&font, &font));

  const LOGFONT base = Base();
  // Wraps a handle made directly by GDI, and the face name can be read through a const object.
  const CZELFont attached(::CreateFontIndirectW(&base));
  EXPECT_EQ(attached.GetFaceName(), CString(L"Tahoma"));
}

}  // namespace
