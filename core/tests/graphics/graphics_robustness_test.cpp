// The graphics' readers of outside input over mutated input: colour, fill and
// font specifications.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ZELFont.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"

using zel::testing::Bytes;
using zel::testing::FuzzBytes;
using zel::testing::FuzzOptions;
using zel::testing::FuzzText;
using zel::testing::GuardedBuffer;

namespace {

// Gives the message the std::string type the callbacks return. They declare no return type, so
// their return statements must agree; a bare literal next to std::string() would not compile. An
// empty string means the text passed.
std::string Fail(const char* what) { return what; }

// Shared by the colour and fill tests. " C" and " G" carry a leading space, so an inserted one
// stands apart from the text before it, as in "S-=10 C G".
FuzzOptions ColourGrammar() {
  FuzzOptions options;
  options.grammar.brackets = L"(){}";
  options.grammar.delimiters = L", =%+-";
  options.grammar.words = {L"RGB",         L"HSL",    L"L+=",      L"S-=",
                           L" C",          L" G",     L"Auto",     L"None",
                           L"Transparent", L"3DFace", L"Vertical", L"Horizontal",
                           L"Gradient",    L"Border", L"Margin",   L"Rounded"};
  return options;
}

// Compares the parsed parts and not the resolved colour, so two colours that look alike through
// different modifiers or amounts still count as different.
bool SameColour(const CColorString& a, const CColorString& b) {
  return a.GetText() == b.GetText() && a.GetStoredColor() == b.GetStoredColor() &&
         a.GetFlags() == b.GetFlags() && a.GetModifiers() == b.GetModifiers() &&
         a.GetLightnessAmount() == b.GetLightnessAmount() &&
         a.GetSaturationAmount() == b.GetSaturationAmount();
}

}  // namespace

TEST(GraphicsRobustness, ColourSpecifications) {
  GuardedBuffer buffer;
  FuzzText(
      {L"Red L+=20", L"RGB{255, 128, 0}", L"HSL(120, 50, 25) S-=10 C G", L"3DFace", L"16711680",
       L"Transparent", L"None"},
      [&](const std::wstring& text) {
        // The two colours made below start from the same RGB(1, 2, 3), so a text that keeps the
        // old colour still compares equal. The unusual value also tells a kept colour from a
        // zeroed one.
        CColorString colour(RGB(1, 2, 3), FALSE, TRUE);
        colour.Parse(buffer.PlaceText(text));
        // The result is dropped; the call only makes the resolving code run on whatever was
        // parsed.
        colour.GetColor();
        // Only one or two arguments leave no text, and they keep the colour
        // it had; any other normalised text reads back as the same colour.
        if (colour.GetText().IsEmpty()) {
          if (colour.GetStoredColor() != RGB(1, 2, 3) || colour.IsColorIndex() ||
              colour.GetModifiers() != 0)
            return Fail("an empty text that changed the colour");
          return std::string();
        }
        CColorString again(RGB(1, 2, 3), FALSE, TRUE);
        again.Parse(colour.GetText());
        if (!SameColour(colour, again)) return Fail("the normalised text reads differently");
        CColorString loaded(RGB(1, 2, 3), FALSE, TRUE);
        zel::testing::LoadArchive(
            zel::testing::ArchiveBytes([&](CArchive& ar) { colour.Serialize(ar); }),
            [&](CArchive& ar) { loaded.Serialize(ar); });
        if (loaded != colour) return Fail("the stored colour loads differently");
        return std::string();
      },
      ColourGrammar());
}

TEST(GraphicsRobustness, FillSpecifications) {
  GuardedBuffer buffer;
  FuzzText(
      {L"Vertical(Gradient(3DFace, White, 30%), Border(3DShadow, 3DHilight))",
       L"Horizontal(Gradient(White, Black, 30%), Margin(2), Rounded(4))",
       L"Gradient(Red L+=10, RGB{1,2,3}, 5), Gradient(Blue), Border(N, , Red, )", L"Auto"},
      [&](const std::wstring& text) {
        CColorFill fill(L"Red");
        fill.ParseText(buffer.PlaceText(text));
        fill.GetDarkestColor();
        // "Auto" of an unreadable single colour paints black until it is
        // stored; loaded, it is the default.
        if (fill.GetText() == L"Auto") return std::string();
        // Starts as red and not as a copy of fill, so a part that loading leaves untouched shows
        // up as a difference.
        CColorFill loaded(L"Red");
        zel::testing::LoadArchive(
            zel::testing::ArchiveBytes([&](CArchive& ar) { fill.Serialize(ar); }),
            [&](CArchive& ar) { loaded.Serialize(ar); });
        if (loaded != fill) return Fail("the stored fill loads differently");
        return std::string();
      },
      ColourGrammar());
}

TEST(GraphicsRobustness, FontSpecifications) {
  const WCHAR svm = 0xFC;
  const std::wstring d(1, svm);
  // Both fonts start from this one. The second seed names only a face and a height, so whatever a
  // short text leaves as it was is equal in both.
  LOGFONT base = {};
  base.lfHeight = -11;
  base.lfWeight = FW_NORMAL;
  wcscpy(base.lfFaceName, L"Tahoma");
  FuzzOptions options;
  options.grammar.delimiters = d + L" ";
  // The seeds are a full specification of twelve fields, one cut short after the height, and one
  // whose first two fields are empty.
  FuzzText(
      {L"Arial" + d + L"10" + d + L"700" + d + L"1" + d + L"0" + d + L"0" + d + L"1" + d + L"34" +
           d + L"0" + d + L"4" + d + L"16" + d + L"5",
       L"Tahoma" + d + L"-13", d + d + L"400"},
      [&](const std::wstring& text) {
        CZELFont font;
        font.CreateFontIndirect(&base);
        font.FromString(text.c_str(), svm);
        // The font's specification reads back as the same font.
        const CString spec = font.ToString(svm);
        CZELFont again;
        again.CreateFontIndirect(&base);
        again.FromString(spec, svm);
        // Compares the written texts and not the LOGFONT fields: the first text may be malformed,
        // but what ToString made of it must survive another reading and writing.
        if (again.ToString(svm) != spec) return Fail("the written specification reads differently");
        return std::string();
      },
      options);
}
