// CColorString: every text form to its normalised text and colour, the
// modifiers, Darken, assignment, equality and the archive form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/graphics/ColorIndexLookup.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ColorUtils.h"
#include "zel/testing/ArchiveBytes.h"

namespace {

// Makes blanks and empty texts readable in failure messages, and turns null into a word before a
// std::wstring is built from it.
std::string Show(LPCWSTR text) { return testing::PrintToString(std::wstring(text ? text : L"(null)")); }

bool Near(COLORREF a, COLORREF b, int tol) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tol && std::abs(GetGValue(a) - GetGValue(b)) <= tol &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tol;
}

// kUnchanged stands for texts that empty the stored text but leave the previous colour in place.
enum Kind { kRgb, kSys, kAuto, kNone, kTransp, kUnchanged };

struct ParseCase {
  LPCWSTR input;
  // The normalised text takes its spelling from the name tables, while modifier letters become
  // capitals.
  LPCWSTR text;      // normalised text
  Kind kind;
  DWORD stored;      // COLORREF or index
};

// Plain numbers keep their low 24 bits: 16777216 is 2 to the 24th and ends as black, and the
// twenty nines end in 0x0FFFFF, which is 255, 255, 15. Such long input must wrap and not stop at a
// maximum, or those bits would be lost.
TEST(ColorString, ParsesEveryFormToItsNormalisedText) {
  // RGB arguments are limited to 0 to 255 and text counts as 0, so (300, -4, x) is red, whereas
  // modifier amounts keep their low 8 bits, so 300 becomes 44. A modifier is known by its first
  // letter: "Lx=10" and "Light=7" both act as L, and "L=-5" is dropped.
  const ParseCase cases[] = {
      // HTML names
      {L"red", L"Red", kRgb, RGB(255, 0, 0)},
      {L"  NAVY  ", L"Navy", kRgb, RGB(0, 0, 128)},
      {L"darkorange", L"Darkorange", kRgb, RGB(255, 140, 0)},
      // system names and codes
      {L"3dface", L"3DFace", kSys, COLOR_BTNFACE},
      {L"3d", L"3DFace", kSys, COLOR_BTNFACE},
      {L"WindowText", L"WindowText", kSys, COLOR_WINDOWTEXT},
      {L"tt", L"ToolTip", kSys, COLOR_INFOBK},
      // Office names
      {L"officeselect", L"OfficeSelect", kSys, 31},
      {L"OTB", L"OfficeToolbar", kSys, 30},
      {L"O3D", L"Office3DFace", kSys, 51},
      // plain numbers
      {L"255", L"RGB{255, 0, 0}", kRgb, 255},
      {L"16777216", L"RGB{0, 0, 0}", kRgb, 0},
      {L"65280", L"RGB{0, 255, 0}", kRgb, RGB(0, 255, 0)},
      {L"99999999999999999999", L"RGB{255, 255, 15}", kRgb, 0x0FFFFF},  // low 24 bits of the value
      // function forms
      {L"RGB{255, 128, 0}", L"RGB{255, 128, 0}", kRgb, RGB(255, 128, 0)},
      {L"255, 128, 0", L"RGB{255, 128, 0}", kRgb, RGB(255, 128, 0)},
      {L"rgb(300, -4, x)", L"RGB{255, 0, 0}", kRgb, RGB(255, 0, 0)},
      {L"Foo{1, 2, 3}", L"RGB{1, 2, 3}", kRgb, RGB(1, 2, 3)},
      {L"RGB{1; 2; 3; 4}", L"RGB{1, 2, 3}", kRgb, RGB(1, 2, 3)},
      {L"hsl[0, 0, 255]", L"HSL{0, 0, 255}", kRgb, RGB(255, 255, 255)},
      {L"HSL{0, 0, 200}", L"HSL{0, 0, 200}", kRgb, RGB(200, 200, 200)},
      // keywords
      {L"Auto", L"Auto", kAuto, 0},
      {L"", L"Auto", kAuto, 0},
      {L"NoSuchColour", L"Auto", kAuto, 0},
      {L"#FF0000", L"Auto", kAuto, 0},  // not a colour form of ours
      {L"Red  ", L"Red", kRgb, RGB(255, 0, 0)},
      {L"Transparent", L"Transparent", kTransp, 0},
      {L"t", L"Transparent", kTransp, 0},
      {L"Transparent L+=10", L"Transparent", kTransp, 0},
      {L"None", L"None", kNone, 0},
      {L"n", L"None", kNone, 0},
      // modifiers, normalised
      {L"Red L+=20 C", L"Red L+=20 C", kRgb, RGB(255, 0, 0)},
      {L"Red  l-=300", L"Red L-=44", kRgb, RGB(255, 0, 0)},
      {L"Red L=", L"Red L=0", kRgb, RGB(255, 0, 0)},
      {L"Red X=5 S", L"Red", kRgb, RGB(255, 0, 0)},
      {L"Red L=-5 Lx=10 Light=7", L"Red L=10 L=7", kRgb, RGB(255, 0, 0)},
      {L"Red s+=5 S-=6 s=7 g c", L"Red S+=5 S-=6 S=7 G C", kRgb, RGB(255, 0, 0)},
      {L"RGB{1, 2, 3} L-=10", L"RGB{1, 2, 3} L-=10", kRgb, RGB(1, 2, 3)},
      {L"Auto L+=10", L"Auto L+=10", kAuto, 0},
      // one or two arguments, unclosed brackets of one included: the colour
      // stays, the text is empty, no modifier is read
      {L"RGB{1, 2}", L"", kUnchanged, 0},
      {L"HSL{7}", L"", kUnchanged, 0},
      {L"1, 2", L"", kUnchanged, 0},
      {L"RGB{1, 2} L+=10", L"", kUnchanged, 0},
      {L"RGB{1", L"", kUnchanged, 0},
      {L"HSL[200, 40", L"", kUnchanged, 0},
  };
  for (const auto& c : cases) {
    // Three different colours tell the outcomes apart: 9, 9, 9 is the default, Lime the previous
    // value, and the table gives the new one.
    CColorString clr(RGB(9, 9, 9), FALSE, TRUE);
    clr.Parse(L"Lime");  // a previous colour, to see what is kept
    clr.Parse(c.input);
    EXPECT_STREQ(clr.GetText(), c.text) << Show(c.input);
    // The three flags are checked for each case, so a kind that sets a flag belonging to another
    // one fails too.
    EXPECT_EQ(!!clr.IsNone(), c.kind == kNone) << Show(c.input);
    EXPECT_EQ(!!clr.IsTransparent(), c.kind == kTransp) << Show(c.input);
    EXPECT_EQ(!!clr.IsColorIndex(), c.kind == kSys) << Show(c.input);
    switch (c.kind) {
      case kRgb:
      case kSys:
        EXPECT_EQ(clr.GetStoredColor(), c.stored) << Show(c.input);
        break;
      case kUnchanged:
        EXPECT_EQ(clr.GetStoredColor(), RGB(0, 255, 0)) << Show(c.input);
        EXPECT_EQ(clr.GetColor(), RGB(0, 255, 0)) << Show(c.input);
        break;
      default:
        // Auto, None and Transparent put the default colour back into the stored value, so nothing
        // of the earlier Lime remains.
        EXPECT_EQ(clr.GetStoredColor(), RGB(9, 9, 9)) << Show(c.input);
    }
  }
}

// A text of one or two arguments keeps a previous system index and its
// index flag but drops the previous modifiers; so does an unclosed one.
TEST(ColorString, OneOrTwoArgumentsKeepAPreviousIndexWithoutItsModifiers) {
  for (LPCWSTR text : {L"RGB{1, 2} L-=50", L"Foo[7"}) {
    CColorString clr(RGB(9, 9, 9), FALSE, TRUE);
    clr.Parse(L"3DFace L+=20 G");
    clr.Parse(text);
    EXPECT_STREQ(clr.GetText(), L"") << Show(text);
    EXPECT_TRUE(clr.IsColorIndex()) << Show(text);
    EXPECT_EQ(clr.GetStoredColor(), DWORD(COLOR_BTNFACE)) << Show(text);
    // The plain system colour shows that the earlier L+=20 and G are gone and that the L-=50 after
    // the bracket was not read.
    EXPECT_EQ(clr.GetColor(), ::GetSysColor(COLOR_BTNFACE)) << Show(text);
  }
}

TEST(ColorString, NoneNeedsTheNoneAllowedFlag) {
  // The last argument forbids None, so a None text ends as "Auto" and resolves to the default.
  // That default is an index, so the index flag must be set as well.
  CColorString strict(COLOR_BTNTEXT, TRUE, FALSE);
  for (LPCWSTR text : {L"None", L"n", L"NONE"}) {
    strict.Parse(text);
    EXPECT_STREQ(strict.GetText(), L"Auto") << Show(text);
    EXPECT_FALSE(strict.IsNone());
    EXPECT_TRUE(strict.IsColorIndex());
    EXPECT_EQ(strict.GetColor(), ::GetSysColor(COLOR_BTNTEXT));
  }
  CColorString loose(COLOR_BTNTEXT, TRUE, TRUE);
  loose.Parse(L"N");
  EXPECT_TRUE(loose.IsNone());
  EXPECT_STREQ(loose.GetText(), L"None");
}

// Which state an object starts in depends on the constructor: without arguments it is None, with a
// default colour it is Auto, and with a text it is whatever the text says.
TEST(ColorString, ConstructorsStartAsNoneOrAuto) {
  const CColorString none;
  EXPECT_TRUE(none.IsNone());
  EXPECT_TRUE(none.IsNoneAllowed());
  EXPECT_STREQ(none.GetText(), L"None");

  const CColorString text(L"N");  // the text form allows None
  EXPECT_TRUE(text.IsNone());

  const CColorString button(COLOR_BTNTEXT, TRUE);
  EXPECT_STREQ(button.GetText(), L"Auto");
  EXPECT_FALSE(button.IsNone());
  EXPECT_EQ(button.GetColor(), ::GetSysColor(COLOR_BTNTEXT));
}

// A colour-manager stand-in: each index its own colour.
COLORREF ManagerColor(UINT nIndex) { return RGB(nIndex, 7, 9); }

// The border between the two sources lies after index 30: OfficeToolbar has 30, which is
// COLOR_MENUBAR, and is answered by Windows even while a lookup is installed. OfficeSelect with 31
// goes to the lookup.
TEST(ColorString, ResolvesSystemAndManagerIndexes) {
  struct Case {
    LPCWSTR text;
    COLORREF expected;
  } const cases[] = {
      {L"3DFace", ::GetSysColor(COLOR_BTNFACE)},
      {L"ScrollBar", ::GetSysColor(COLOR_SCROLLBAR)},
      {L"OfficeToolbar", ::GetSysColor(COLOR_MENUBAR)},
      {L"OfficeSelect", ManagerColor(31)},
      {L"OfficeStaticFrame", ManagerColor(57)},
      {L"Red", RGB(255, 0, 0)},
  };
  zel::colors::SetColorIndexLookup(&ManagerColor);
  for (const auto& c : cases) EXPECT_EQ(CColorString(c.text).GetColor(), c.expected) << Show(c.text);
  // The lookup is global, and one left in place would change what later tests resolve.
  zel::colors::SetColorIndexLookup(nullptr);
}

TEST(ColorString, ManagerIndexesAnswerSystemColoursWithoutALookup) {
  // Installing a lookup and removing it again shows that nothing of it is remembered.
  zel::colors::SetColorIndexLookup(&ManagerColor);
  zel::colors::SetColorIndexLookup(nullptr);
  EXPECT_EQ(CColorString(L"OfficeSelect").GetColor(), ::GetSysColor(31));
  EXPECT_EQ(CColorString(L"OfficeToolbar").GetColor(), ::GetSysColor(COLOR_MENUBAR));
}

BOOL CaptionsOff() { return FALSE; }
BOOL CaptionsOn() { return TRUE; }

// The query is asked while the text is parsed, not when the colour is resolved. The first two
// objects therefore keep the plain caption index, although the answer has changed by the time they
// are checked. Their text still names the gradient colour, so text and stored index differ on
// purpose.
TEST(ColorString, GradientCaptionColoursFallBackWhenCaptionsArePlain) {
  CColorString::SetGradientCaptionsQuery(&CaptionsOff);
  const CColorString active(L"ActiveTitle2"), inactive(L"IT2");
  CColorString::SetGradientCaptionsQuery(&CaptionsOn);
  const CColorString activeOn(L"ActiveTitle2");
  CColorString::SetGradientCaptionsQuery(nullptr);

  EXPECT_STREQ(active.GetText(), L"ActiveTitle2");
  EXPECT_EQ(active.GetStoredColor(), static_cast<DWORD>(COLOR_ACTIVECAPTION));
  EXPECT_EQ(active.GetColor(), ::GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_STREQ(inactive.GetText(), L"InactiveTitle2");
  EXPECT_EQ(inactive.GetStoredColor(), static_cast<DWORD>(COLOR_INACTIVECAPTION));
  EXPECT_EQ(activeOn.GetStoredColor(), static_cast<DWORD>(COLOR_GRADIENTACTIVECAPTION));
}

// Amounts are percentages cut to whole steps: 50% of 255 is 127, so White L=50 gives 127 while
// White L-=50 gives 255 - 127 = 128. Any modifier sends the colour through hue, lightness and
// saturation and back, which can cost a step or more: full red returns as 254, and its complement
// as 0, 254, 250. Grey of that is 0.587 x 254 + 0.114 x 250, about 177.
TEST(ColorString, ModifiersChangeTheResolvedColour) {
  struct Case {
    LPCWSTR text;
    COLORREF expected;
    int tolerance;
  } const cases[] = {
      {L"Red", RGB(255, 0, 0), 0},          // no modifier: untouched
      {L"Red L=", RGB(0, 0, 0), 0},         // lightness 0
      {L"White L=50", RGB(127, 127, 127), 0},
      {L"White L=250", RGB(255, 255, 255), 0},  // "=" stops at 100 percent
      {L"Black L+=50", RGB(127, 127, 127), 0},
      {L"White L+=10", RGB(255, 255, 255), 0},  // never beyond white
      {L"White L-=50", RGB(128, 128, 128), 0},
      {L"Black L-=10", RGB(0, 0, 0), 0},        // never below black
      {L"Red S=0", RGB(127, 127, 127), 0},
      {L"Red S-=100", RGB(127, 127, 127), 0},
      {L"Gray S+=100", RGB(255, 1, 1), 1},
      {L"Red G", RGB(75, 75, 75), 0},           // 0.299 x 254 after the round trip
      {L"Red C", RGB(0, 254, 250), 1},          // half a circle on: cyan
      {L"Red C G", RGB(177, 177, 177), 2},
  };
  for (const auto& c : cases) {
    const COLORREF got = CColorString(c.text).GetColor();
    EXPECT_TRUE(Near(got, c.expected, c.tolerance))
        << Show(c.text) << " gave " << std::hex << got << " expected " << c.expected;
  }
  // "Auto" keeps its modifiers and applies them to the default colour.
  CColorString autoLit(RGB(0, 0, 0), FALSE);
  autoLit.Parse(L"Auto L+=10");
  // 10% of 255 is 25.5, cut to 25, added to black.
  EXPECT_EQ(autoLit.GetColor(), RGB(25, 25, 25));
  // The modifiers apply to resolved system colours too.
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  // Fixed lightness and no saturation give the same grey whatever the system colour is, so this
  // value can be written out.
  EXPECT_EQ(CColorString(L"3DFace L=50 S=0").GetColor(), RGB(127, 127, 127));
  EXPECT_EQ(CColorString(L"3DFace G").GetColor(), CColorString(L"3DFace G").ApplyModifiers(face));
}

// One step is 10 percent and may cross zero: L+=4 becomes L-=6, and L+=10 becomes L-=0, which
// counts as a downward modifier. The ends hold, so L=5 stops at 0 and L-=95 at 100. Without a
// lightness modifier L-=10 is added, and other flags such as the complement stay.
TEST(ColorString, DarkenStepsTheLightnessModifier) {
  struct Case {
    LPCWSTR text;
    BYTE modifier;
    BYTE amount;
  } const cases[] = {
      {L"Red L=5", CColorString::kLightSet, 0},
      {L"Red L=50", CColorString::kLightSet, 40},
      {L"Red L+=25", CColorString::kLightUp, 15},
      {L"Red L+=4", CColorString::kLightDown, 6},
      {L"Red L+=10", CColorString::kLightDown, 0},
      {L"Red L-=95", CColorString::kLightDown, 100},
      {L"Red L-=20", CColorString::kLightDown, 30},
      {L"Red", CColorString::kLightDown, 10},
      {L"Red C", CColorString::kLightDown | CColorString::kComplement, 10},
  };
  for (const auto& c : cases) {
    CColorString clr(c.text);
    // Copied into a CString so that the comparison does not depend on the object's own buffer
    // after Darken. As the text does not follow the value, an archive, which holds the text, does
    // not carry the darkening.
    const CString before = clr.GetText();
    clr.Darken();
    EXPECT_EQ(clr.GetModifiers(), c.modifier) << Show(c.text);
    EXPECT_EQ(clr.GetLightnessAmount(), c.amount) << Show(c.text);
    EXPECT_STREQ(clr.GetText(), before) << "Darken leaves the text";
  }
  CColorString white(L"White");
  white.Darken();
  EXPECT_EQ(white.GetColor(), RGB(230, 230, 230));
}

TEST(ColorString, EqualityComparesValueNotText) {
  struct Case {
    LPCWSTR a;
    LPCWSTR b;
    bool equal;
  } const cases[] = {
      {L"Red", L"255", true},  // same COLORREF, other text
      {L"red", L"RGB{255, 0, 0}", true},
      {L"Red", L"Red L+=0", false},  // a modifier, even of 0
      {L"Red L+=10", L"Red L+=10", true},
      {L"Red L+=10", L"Red L+=11", false},
      {L"Red L+=10", L"Red L-=10", false},
      {L"3DFace", L"3d", true},
      {L"None", L"N", true},
      {L"None", L"Auto", false},
      // Transparent is not the colour it stands on.
      {L"Transparent", L"Auto", false},
      {L"Transparent", L"Black", false},
      {L"Transparent", L"T", true},
  };
  for (const auto& c : cases) {
    const CColorString a(c.a), b(c.b);
    EXPECT_EQ(a == b, c.equal) << Show(c.a) << " vs " << Show(c.b);
    // Checks both operators on the same pair, so they cannot drift apart.
    EXPECT_EQ(a != b, !c.equal);
  }
  // A system index is not the COLORREF it resolves to.
  CColorString face(L"3DFace");
  CString number;
  // A decimal number parses as a COLORREF, which gives the same colour as 3DFace at this moment.
  // They must stay unequal because the index follows a change of the system colours and the number
  // does not.
  number.Format(L"%u", static_cast<unsigned>(::GetSysColor(COLOR_BTNFACE)));
  EXPECT_FALSE(face == CColorString(number));
}

// Assignment moves the value but leaves the target's default colour and its permission for None
// alone. The same None source therefore ends as "Auto" in one target and as None in another.
TEST(ColorString, AssignmentCarriesTheValueAndKeepsTheOwnersDefault) {
  // A None source: the target's own default, None only when it allows None.
  CColorString strict(COLOR_BTNTEXT, TRUE, FALSE);
  // Gives the target a colour and a modifier first, so that the checks show both being dropped.
  strict.Parse(L"Red L+=10");
  strict = CColorString();
  EXPECT_FALSE(strict.IsNone());
  EXPECT_STREQ(strict.GetText(), L"Auto");
  EXPECT_EQ(strict.GetColor(), ::GetSysColor(COLOR_BTNTEXT));
  EXPECT_EQ(strict.GetModifiers(), 0);

  CColorString loose(RGB(1, 2, 3), FALSE, TRUE);
  loose = CColorString();
  EXPECT_TRUE(loose.IsNone());
  EXPECT_STREQ(loose.GetText(), L"None");

  // A value source: colour, index flag, modifiers and text; default kept.
  CColorString target(RGB(1, 2, 3), FALSE, FALSE);
  target = CColorString(L"3DFace L-=10");
  EXPECT_TRUE(target.IsColorIndex());
  EXPECT_STREQ(target.GetText(), L"3DFace L-=10");
  // The index now stored came from the source, while the default is still the one given at
  // construction.
  EXPECT_EQ(target.GetDefaultColor(), RGB(1, 2, 3));
  EXPECT_TRUE(target == CColorString(L"3DFace L-=10"));

  // Transparent travels with the value, both ways.
  CColorString border(L"Red");
  border = CColorString(L"Transparent");
  EXPECT_TRUE(border.IsTransparent());
  // An ordinary colour must clear the transparent flag, or the border would stay invisible after
  // the change.
  border = CColorString(L"Blue");
  EXPECT_FALSE(border.IsTransparent());
  EXPECT_EQ(border.GetColor(), RGB(0, 0, 255));
}

TEST(ColorString, ArchiveStoresTheTextAndReparsesIt) {
  const zel::testing::Bytes bytes = zel::testing::ArchiveBytes([](CArchive& ar) {
    CColorString(L"red l-=20").Serialize(ar);
    CColorString(L"HSL{0, 0, 200}").Serialize(ar);
  });
  // Framework string form: a byte length 0xFF, 0xFFFE marker, then the count.
  ASSERT_GE(bytes.size(), 4u);
  // The three marker bytes say that wide characters follow, and the fourth is their count, not a
  // byte length. "Red L-=20" has 9, and it is the normalised text that gets stored, not the "red
  // l-=20" passed in.
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xFE);
  EXPECT_EQ(bytes[2], 0xFF);
  EXPECT_EQ(bytes[3], 9);  // "Red L-=20"
  CColorString a(RGB(1, 1, 1), FALSE), b(RGB(1, 1, 1), FALSE);
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
    // The archive holds bare texts without names, so they have to be read in the order they were
    // written.
    a.Serialize(ar);
    b.Serialize(ar);
  });
  EXPECT_STREQ(a.GetText(), L"Red L-=20");
  EXPECT_TRUE(a == CColorString(L"Red L-=20"));
  // With hue and saturation 0 the lightness of 200 becomes the value of all three channels.
  EXPECT_EQ(b.GetColor(), RGB(200, 200, 200));
}

// Every character is tested, so one letter at the end is enough to refuse. An empty text passes
// because it has no character that fails; a caller that needs a value must check for it
// separately.
TEST(ColorString, IsNumberAcceptsDigitsOnly) {
  EXPECT_TRUE(CColorString::IsNumber(L""));
  EXPECT_TRUE(CColorString::IsNumber(L"0123"));
  EXPECT_FALSE(CColorString::IsNumber(L"-1"));
  EXPECT_FALSE(CColorString::IsNumber(L" 1"));
  EXPECT_FALSE(CColorString::IsNumber(L"1a"));
}

}  // namespace
