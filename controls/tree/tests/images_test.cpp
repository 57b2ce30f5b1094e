// The Tree's named images, image conditions and image effects: their
// property texts, look-ups by condition and the drawing of each effect.
#include <gtest/gtest.h>

#include <windows.h>
// After windows.h.
#include <FreeImage.h>

#include <string>

#include "controls/tree/ZELTreeImages.h"
#include "controls/tree/tests/TreeTesting.h"
#include "core/graphics/ZELImage.h"
#include "core/helpers/StringArgs.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

using namespace zel::tree_testing;
using Item = CZELTreeItem;

namespace {

// A w x h PNG of one opaque colour.
std::wstring WritePng(const zel::testing::TempDir& dir, LPCWSTR name, COLORREF color, int w = 8,
                      int h = 8) {
  // Declared first, so it outlives every FreeImage call made here.
  CZELImage keepsFreeImageReady;
  FIBITMAP* dib = FreeImage_Allocate(w, h, 32);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<BYTE*>(FreeImage_GetScanLine(dib, y));
    for (int x = 0; x < w; ++x) {
      // The offsets come from FreeImage's constants because the byte order of a 32-bit pixel
      // depends on the platform. Alpha is 255 throughout, so transparency seen in the effects test
      // comes from the effect, not the file.
      row[4 * x + FI_RGBA_RED] = GetRValue(color);
      row[4 * x + FI_RGBA_GREEN] = GetGValue(color);
      row[4 * x + FI_RGBA_BLUE] = GetBValue(color);
      row[4 * x + FI_RGBA_ALPHA] = 255;
    }
  }
  const std::wstring path = dir / name;
  const BOOL saved = FreeImage_SaveU(FIF_PNG, dib, path.c_str(), 0);
  FreeImage_Unload(dib);
  // An empty path marks a failed save; the bitmap has been released by then either way.
  return saved ? path : std::wstring();
}

// Serves all three lists, as each has a Write with the same arguments. The result is a CString of
// its own, so it does not depend on the local buffer.
template <class List>
CString Written(const List& list) {
  CZELStringBuffer out(4096);
  list.Write(out, g_chFM);
  return out.GetString();
}

// Joins whole entries; Sub builds the parts of one. The fuzz seeds below spell the same shape by
// hand, with g_chVM between the parts.
CString Entries(std::initializer_list<CString> entries) { return Join(entries, g_chFM); }

// red and blue are real files, or empty strings if the save failed; missing is a path in the same
// directory that is never written.
struct ImageFiles {
  ImageFiles() {
    red = WritePng(dir, L"red.png", RGB(255, 0, 0)).c_str();
    blue = WritePng(dir, L"blue.png", RGB(0, 0, 255)).c_str();
    missing = (dir / L"missing.png").c_str();
  }
  zel::testing::TempDir dir;
  CString red, blue, missing;
};

}  // namespace

// Names match in any case and are written in upper case. A repeated name swaps the image in place:
// LEAF is still written before FOLDER, although its last entry came after it.
TEST(TreeImages, ParseLoadsNamedImagesAndWritesThemBack) {
  ImageFiles files;
  ASSERT_FALSE(files.red.IsEmpty());
  CZELTreeImages images;
  ASSERT_TRUE(images.Parse(
      Entries({Sub({L"Leaf", files.red}), Sub({L"Gone", files.missing}), Sub({L"", files.blue}),
               Sub({L"Folder", files.blue, L"None"}), Sub({L"LEAF", files.blue})}),
      g_chFM));
  // The missing file and the nameless entry are left out; the later LEAF
  // replaced Leaf's image.
  EXPECT_EQ(images.GetCount(), 2);
  EXPECT_EQ(images.Lookup(L"gone"), nullptr);
  ASSERT_NE(images.Lookup(L"leaf"), nullptr);
  EXPECT_EQ(images.Lookup(L"leaf")->GetSource(), files.blue);
  EXPECT_EQ(images.Lookup(L"Leaf"), images.Lookup(L"LEAF"));
  ASSERT_NE(images.Lookup(L"FOLDER"), nullptr);
  EXPECT_EQ(images.Lookup(L"FOLDER")->GetTransparentColor(), CString(L"None"));
  // Neither Leaf entry gave a colour, yet the text written carries one, so the expected value is
  // asked from the image.
  const CString leafColor = images.Lookup(L"LEAF")->GetTransparentColor();
  EXPECT_EQ(Written(images), Entries({Sub({L"LEAF", files.blue, leafColor}),
                                      Sub({L"FOLDER", files.blue, L"None"})}));
  EXPECT_EQ(CZELTreeImages::NormalizeName(L"mIxEd"), CString(L"MIXED"));
}

// Parse answers whether there was a text to read, not whether its entries were usable. Null and an
// empty text give FALSE and leave the list alone, so a list cannot be cleared that way.
TEST(TreeImages, AnEmptyTextKeepsEveryList) {
  ImageFiles files;
  CZELTreeImages images;
  ASSERT_TRUE(images.Parse(Sub({L"Leaf", files.red}), g_chFM));
  CZELTreeImageBehaviors behaviors;
  ASSERT_TRUE(behaviors.Parse(Sub({L"Leaf", L"Class = 'x'"}), g_chFM));
  CZELTreeImageEffects effects;
  ASSERT_TRUE(effects.Parse(Sub({L"Grayscale", L"Class = 'x'"}), g_chFM));
  const CString before[] = {Written(images), Written(behaviors), Written(effects)};
  for (LPCWSTR empty : {static_cast<LPCWSTR>(nullptr), L""}) {
    EXPECT_FALSE(images.Parse(empty, g_chFM));
    EXPECT_FALSE(behaviors.Parse(empty, g_chFM));
    EXPECT_FALSE(effects.Parse(empty, g_chFM));
  }
  EXPECT_EQ(Written(images), before[0]);
  EXPECT_EQ(Written(behaviors), before[1]);
  EXPECT_EQ(Written(effects), before[2]);
  // Any other text replaces the list: here by one whose only entry failed.
  EXPECT_TRUE(images.Parse(Sub({L"Gone", files.missing}), g_chFM));
  EXPECT_EQ(images.GetCount(), 0);
  EXPECT_EQ(Written(images), CString());
}

// The table fits a match on the first letter in either case: F alone gives 4 and Grey gives 2. A
// leading space is not skipped, so it gives 0, as unknown, empty and null names do.
TEST(TreeImages, EffectKindsByName) {
  const struct {
    LPCWSTR name;
    int kind;
  } cases[] = {{L"fade", 4},     {L"F", 4},       {L"Faded", 4},    {L"Blur", 0},
               {L"", 0},         {nullptr, 0},    {L"saturate", 1}, {L"Grey", 2},
               {L"levitate", 3}, {L"Default", 0}, {L" Saturate", 0}};
  for (const auto& c : cases) {
    // One case has a null name, which must not reach the stream.
    EXPECT_EQ(CZELTreeImageEffect::KindFromName(c.name), c.kind)
        << (c.name ? CStringA(c.name).GetString() : "(null)");
  }
  const LPCWSTR names[] = {L"Default", L"Saturate", L"Grayscale", L"Levitate", L"Faded"};
  for (int kind = 0; kind < 5; ++kind)
    EXPECT_STREQ(CZELTreeImageEffect::KindName(kind), names[kind]);
  EXPECT_STREQ(CZELTreeImageEffect::KindName(9), L"Default");

  // An unknown effect name keeps its entry as Default, unlike a bad condition, which drops the
  // entry. Write gives the full kind name, not the spelling read.
  CZELTreeImageEffects effects;
  ASSERT_TRUE(effects.Parse(Entries({Sub({L"fade", L"Class = 'a'"}), Sub({L"Blur", L"Class = 'b'"}),
                                     Sub({L"F", L"Class = 'c'"})}),
                            g_chFM));
  EXPECT_EQ(Written(effects),
            Entries({Sub({L"Faded", L"Class = 'a'"}), Sub({L"Default", L"Class = 'b'"}),
                     Sub({L"Faded", L"Class = 'c'"})}));
}

// Folder is at level 1 and leaf at level 2. Leaf meets "first" through its level and "second"
// through its class, and the earlier entry wins; folder meets only "top". The unclosed parenthesis
// costs "broken" its entry but not the ones after it.
TEST(TreeImages, ConditionsPickTheFirstMatchAndBadOnesAreDropped) {
  CZELTreeItem root;
  Item* folder = NewItem(L"F");
  Item* leaf = NewItem(L"L");
  root.AddChild(folder);
  folder->AddChild(leaf);
  Set(*folder, Item::propClass, L"Folder");
  Set(*leaf, Item::propClass, L"Leaf");

  CZELTreeImageBehaviors behaviors;
  ASSERT_TRUE(
      behaviors.Parse(Entries({Sub({L"broken", L"(Class = 'Leaf'"}), Sub({L"first", L"Level > 1"}),
                               Sub({L"second", L"Class = 'Leaf'"}), Sub({L"top", L"Level = 1"})}),
                      g_chFM));
  EXPECT_EQ(behaviors.GetCount(), 3);
  EXPECT_EQ(behaviors.GetImage(leaf), CString(L"first"));  // both later ones hold as well
  EXPECT_EQ(behaviors.GetImage(folder), CString(L"top"));
  EXPECT_EQ(behaviors.GetImage(nullptr), CString());
  EXPECT_EQ(Written(behaviors),
            Entries({Sub({L"first", L"Level > 1"}), Sub({L"second", L"Class = 'Leaf'"}),
                     Sub({L"top", L"Level = 1"})}));

  CZELTreeImageEffects effects;
  ASSERT_TRUE(effects.Parse(
      Entries({Sub({L"Saturate", L"Class = 'Leaf'"}), Sub({L"Levitate", L"(Class = 'Leaf'"}),
               Sub({L"Grayscale", L"Level >= 1"})}),
      g_chFM));
  EXPECT_EQ(effects.GetCount(), 2);
  EXPECT_EQ(effects.GetEffect(leaf), CZELTreeImageEffect::kSaturate);
  EXPECT_EQ(effects.GetEffect(folder), CZELTreeImageEffect::kGrayscale);
  EXPECT_EQ(effects.GetEffect(nullptr), CZELTreeImageEffect::kDefault);
  CZELTreeImageEffects none;
  EXPECT_EQ(none.GetEffect(leaf), CZELTreeImageEffect::kDefault);
}

// The 8 x 8 image is drawn at its own size. A CRect leaves out its right and bottom edges, so 17,
// 13 is painted and 18, 14 stays white. Levitate puts the picture at 9..16 by 5..12 and its
// silhouette at 11..18 by 7..14, so 17, 13 shows the silhouette alone.
TEST(TreeImages, EachEffectDrawsThroughTheImageEffects) {
  ImageFiles files;
  CZELImage image;
  ASSERT_TRUE(image.Load(files.red));
  image.SetTransparentColor(L"None");
  const CRect at(10, 6, 18, 14);
  // The silhouette's alpha is lowered by the pixel's lightness (128 for
  // pure red): half the shadow colour over white.
  const COLORREF btnShadow = ::GetSysColor(COLOR_BTNSHADOW);
  // Blends one channel at alpha a over white, rounded to nearest. At 255 - 128 = 127 a channel of
  // 160 gives (20320 + 32640 + 127) / 255 = 208.
  const auto overWhite = [](int c, int a) { return (c * a + 255 * (255 - a) + 127) / 255; };
  const COLORREF shadow =
      RGB(overWhite(GetRValue(btnShadow), 127), overWhite(GetGValue(btnShadow), 127),
          overWhite(GetBValue(btnShadow), 127));
  // Asked at run time like the button shadow, as both depend on the system's colour settings.
  const COLORREF grayText = ::GetSysColor(COLOR_GRAYTEXT);
  struct Probe {
    int x, y;
    COLORREF color;
  };
  const struct {
    const char* name;
    int kind;
    BOOL enabled;
    std::vector<Probe> probes;
  } cases[] = {
      {"default",
       0,
       TRUE,
       {{10, 6, RGB(255, 0, 0)}, {17, 13, RGB(255, 0, 0)}, {18, 14, RGB(255, 255, 255)}}},
      {"disabled", 0, FALSE, {{10, 6, shadow}, {17, 13, shadow}, {9, 5, RGB(255, 255, 255)}}},
      {"saturate", 1, TRUE, {{12, 8, RGB(255, 77, 77)}}},
      {"grayscale", 2, TRUE, {{12, 8, RGB(76, 76, 76)}}},
      // Lifted one pixel up and left, its silhouette 2, 2 below that.
      {"levitate",
       3,
       TRUE,
       {{9, 5, RGB(255, 0, 0)},
        {16, 12, RGB(255, 0, 0)},
        {18, 14, grayText},
        {17, 13, grayText},
        {8, 5, RGB(255, 255, 255)},
        {19, 15, RGB(255, 255, 255)}}},
      // Alpha lowered by 191: a quarter of the red over white.
      {"faded", 4, TRUE, {{12, 8, RGB(255, 191, 191)}}},
      // Effects other than Default ignore the enabled state.
      {"saturate disabled", 1, FALSE, {{12, 8, RGB(255, 77, 77)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new white target for each case, so none blends over what an earlier one drew.
    zel::testing::DibTarget target(32, 24);
    target.Fill(0xFFFFFFFF);
    CZELTreeImageEffects::DrawImage(CDC::FromHandle(target.dc()), image, at, c.kind, c.enabled);
    for (const Probe& p : c.probes) {
      const COLORREF got = target.Pixel(p.x, p.y);
      // The BYTE channels widen to int before the subtraction, so the difference may be negative;
      // 3 either way leaves room for rounding in the blend.
      EXPECT_LE(std::abs(GetRValue(got) - GetRValue(p.color)), 3)
          << p.x << "," << p.y << " 0x" << std::hex << got;
      EXPECT_LE(std::abs(GetGValue(got) - GetGValue(p.color)), 3) << p.x << "," << p.y;
      EXPECT_LE(std::abs(GetBValue(got) - GetBValue(p.color)), 3) << p.x << "," << p.y;
    }
  }
}

// The three property texts come from the host.
TEST(TreeImagesRobustness, MutatedPropertyTexts) {
  using zel::testing::FuzzOptions;
  using zel::testing::FuzzText;
  ImageFiles files;
  const std::wstring fm(1, g_chFM), vm(1, g_chVM);
  FuzzOptions options;
  options.count = 20000;
  options.grammar.delimiters = {g_chFM, g_chVM, g_chSVM, L'\'', L'(', L')'};
  options.grammar.words = {L"Class", L"Level", L"Key",      L"AND",  L"OR",
                           L"NOT",   L"=",     L"Saturate", L"Faded"};
  // A mutated text may lose entries in Parse, but what Write gives must read back to the same text
  // and count. The string returned is the failure message, empty for a pass.
  const auto roundTrip = [](auto& list, auto& again, const std::wstring& text) -> std::string {
    list.Parse(text.c_str(), g_chFM);
    const CString written = Written(list);
    // An empty text has to be skipped: Parse would ignore it and again would still hold the
    // entries of an earlier input, so the comparison would fail.
    if (!written.IsEmpty()) {
      again.Parse(written, g_chFM);
      if (Written(again) != written) return "the text written does not read back as itself";
      if (again.GetCount() != list.GetCount()) return "entries lost on reading back";
    }
    return std::string();
  };
  CZELTreeItem root;
  Item* item = NewItem(L"K", L"text");
  root.AddChild(item);
  CZELTreeImageBehaviors behaviors, behaviorsAgain;
  FuzzText(
      {L"open" + vm + L"Class = 'x'" + fm + L"shut" + vm + L"Level > 0 AND NOT Key = 'K'"},
      [&](const std::wstring& text) {
        const std::string failed = roundTrip(behaviors, behaviorsAgain, text);
        // The result is not looked at; the call only has to get through whatever condition the
        // mutation left.
        behaviors.GetImage(item);
        return failed;
      },
      zel::testing::FromEnvironment(options));
  CZELTreeImageEffects effects, effectsAgain;
  FuzzText(
      {L"Saturate" + vm + L"Class = 'x'" + fm + L"F" + vm + L"(Level = 1) OR Key = 'K'"},
      [&](const std::wstring& text) {
        const std::string failed = roundTrip(effects, effectsAgain, text);
        effects.GetEffect(item);
        return failed;
      },
      zel::testing::FromEnvironment(options));
  // Each image reference costs file-system calls: fewer inputs.
  options.count = 2000;
  CZELTreeImages images;
  FuzzText(
      {L"Leaf" + vm + files.red.GetString() + vm + L"None" + fm + L"Node" + vm +
       files.blue.GetString()},
      [&](const std::wstring& text) -> std::string {
        images.Parse(text.c_str(), g_chFM);
        // Both names differ in case from the seed's Leaf and Node. Either may find nothing once
        // the text is mutated, so the result is not checked.
        for (int i = 0; i < 2; ++i) images.Lookup(i ? L"LEAF" : L"node");
        const CString written = Written(images);
        CStringArgs entries(written, g_chFM);
        // Images that failed to load must not leave an empty entry or a stray separator in the
        // text.
        if (!written.IsEmpty() && entries.GetCount() != images.GetCount())
          return "the text written has not one entry per image";
        return std::string();
      },
      zel::testing::FromEnvironment(options));
}
