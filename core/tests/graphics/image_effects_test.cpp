/*
 * Checks the per-pixel effect functions, the routines that blend and premultiply whole bitmaps,
 * and the list that picks an effect by condition. The pixel part runs tables of input and expected
 * bytes. The bitmap part needs FreeImage started for its suite. The list part parses entries of a
 * name and a condition with an engine, then asks for the effect while a fake provider supplies the
 * truth values, so Parse has to succeed before GetEffect can give anything but the default 0.
 */
#include "core/graphics/ZELImageEffects.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cstring>
#include <map>
#include <string>

#include "core/graphics/ZELImagePixels.h"

namespace fx = zel::imagefx;

namespace {

// Separates the entries of an effects text. Name and condition are split by the character one
// below the one passed to Parse: 0xFD under 0xFE, and '+' (0x2B) under ',' (0x2C) in the second
// text of WriteGivesCanonicalNames.
constexpr WCHAR FM = 0xFE;
constexpr WCHAR VM = 0xFD;

// The order of the fields is the byte order of a bitmap pixel. The tests pass the address of b as
// a pointer to the whole pixel and copy the struct into scan lines, so the fields must not be
// reordered or widened.
struct Pixel {
  BYTE b, g, r, a;
  bool operator==(const Pixel& o) const { return b == o.b && g == o.g && r == o.r && a == o.a; }
};

// Lets a failed comparison print numbers; without the casts the bytes would come out as
// characters.
std::ostream& operator<<(std::ostream& os, const Pixel& p) {
  return os << "BGRA(" << int(p.b) << "," << int(p.g) << "," << int(p.r) << "," << int(p.a) << ")";
}

struct EffectCase {
  const char* name;
  fx::EffectFunction effect;
  DWORD parameter;
  Pixel source;
  Pixel expected;
};

// The greys of the pure colours add up to 76 + 149 + 29 = 254, so white has its own row to prove
// it stays 255. Lighten moves a channel towards 255: 100 + 155 * 77 / 255 = 146. Fade subtracts
// 191 from the alpha and stops at 0: 255 gives 64, 100 gives 0. RGB() keeps red in the low byte
// while a pixel starts with blue, so RGB(1, 2, 3) is expected as {3, 2, 1}.
const EffectCase kEffectCases[] = {
    {"copy", fx::Copy, 0, {10, 20, 30, 40}, {10, 20, 30, 40}},
    {"grey of red", fx::Grey, 0, {0, 0, 255, 200}, {76, 76, 76, 200}},
    {"grey of green", fx::Grey, 0, {0, 255, 0, 255}, {149, 149, 149, 255}},
    {"grey of blue", fx::Grey, 0, {255, 0, 0, 255}, {29, 29, 29, 255}},
    {"grey of white stays white", fx::Grey, 0, {255, 255, 255, 255}, {255, 255, 255, 255}},
    {"grey lowers alpha, not below 0", fx::Grey, 50, {0, 0, 0, 30}, {0, 0, 0, 0}},
    {"silhouette takes the colour in its own order", fx::Silhouette, RGB(1, 2, 3), {90, 90, 90, 123}, {3, 2, 1, 123}},
    {"lighten 0 by 77", fx::Lighten, 77, {0, 100, 200, 9}, {77, 146, 216, 9}},
    {"lighten keeps white", fx::Lighten, 77, {255, 255, 255, 255}, {255, 255, 255, 255}},
    {"fade opaque", fx::Fade, 0, {1, 2, 3, 255}, {1, 2, 3, 64}},
    {"fade weak alpha to 0", fx::Fade, 0, {1, 2, 3, 100}, {1, 2, 3, 0}},
    {"disabled white becomes transparent", fx::Disabled, RGB(1, 2, 3), {255, 255, 255, 255}, {3, 2, 1, 0}},
    {"disabled black keeps its alpha", fx::Disabled, RGB(1, 2, 3), {0, 0, 0, 200}, {3, 2, 1, 200}},
    {"disabled transparent stays so", fx::Disabled, RGB(9, 9, 9), {0, 0, 0, 0}, {9, 9, 9, 0}},
};

class EffectFunctionTest : public ::testing::TestWithParam<EffectCase> {};

TEST_P(EffectFunctionTest, GivesTheTargetPixel) {
  const EffectCase& c = GetParam();
  // Filled with a value no row expects, so a byte the effect does not write makes the comparison
  // fail.
  Pixel out = {0xEE, 0xEE, 0xEE, 0xEE};
  c.effect(&c.source.b, &out.b, c.parameter);
  EXPECT_EQ(c.expected, out) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, EffectFunctionTest, ::testing::ValuesIn(kEffectCases));

TEST(ImageEffectPixels, DisabledLowersAlphaByLightness) {
  // A mid grey has lightness about half: the alpha drops by that much.
  Pixel out = {};
  const Pixel grey = {128, 128, 128, 255};
  fx::Disabled(&grey.b, &out.b, 0);
  // 255 less a lightness of 128 is 127; the tolerance leaves room for rounding.
  EXPECT_NEAR(127, out.a, 1);
}

struct BlendCase {
  const char* name;
  Pixel target;
  Pixel background;
  int bytes;
  Pixel expected;
};

// With 3 bytes the background has no alpha, and its fourth byte must stay as it was. With 4 the
// alphas combine: 128 over 255 gives 128 + 127 = 255, and 128 over 0 gives 128. White at 254 over
// white guards against a sum that rounds down to 254 or wraps past 255.
const BlendCase kBlendCases[] = {
    {"alpha 0 leaves the background", {255, 255, 255, 0}, {1, 2, 3, 4}, 4, {1, 2, 3, 4}},
    {"alpha 255 replaces", {10, 20, 30, 255}, {1, 2, 3, 0}, 4, {10, 20, 30, 255}},
    {"half white over black", {255, 255, 255, 128}, {0, 0, 0, 0}, 3, {128, 128, 128, 0}},
    {"nearly opaque white over white stays white", {255, 255, 255, 254}, {255, 255, 255, 255}, 4,
     {255, 255, 255, 255}},
    {"background alpha combined", {0, 0, 0, 128}, {0, 0, 0, 255}, 4, {0, 0, 0, 255}},
    {"transparent background gets the source alpha", {0, 0, 0, 128}, {0, 0, 0, 0}, 4, {0, 0, 0, 128}},
};

TEST(ImageEffectPixels, BlendTable) {
  for (const BlendCase& c : kBlendCases) {
    // Blend writes its result over the background, so it works on a copy of the constant row.
    Pixel bg = c.background;
    fx::Blend(&c.target.b, &bg.b, c.bytes);
    EXPECT_EQ(c.expected, bg) << c.name;
  }
}

// These tests make bitmaps without a CZELImage, so the suite starts and stops FreeImage itself.
class FreeImageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FreeImage_Initialise(FALSE); }
  static void TearDownTestSuite() { FreeImage_DeInitialise(); }

  // Device (top-down) pixel of a FreeImage bitmap.
  static Pixel At(FIBITMAP* bmp, int x, int y) {
    const int bytes = static_cast<int>(FreeImage_GetBPP(bmp)) / 8;
    const BYTE* p = FreeImage_GetScanLine(bmp, FreeImage_GetHeight(bmp) - 1 - y) + bytes * x;
    // A 24-bit pixel reads back with alpha 0, which is why the expected values for such a
    // background have 0 there.
    return {p[0], p[1], p[2], bytes == 4 ? p[3] : BYTE(0)};
  }
  static void Set(FIBITMAP* bmp, int x, int y, Pixel px) {
    const int bytes = static_cast<int>(FreeImage_GetBPP(bmp)) / 8;
    BYTE* p = FreeImage_GetScanLine(bmp, FreeImage_GetHeight(bmp) - 1 - y) + bytes * x;
    // Copies 3 or 4 bytes; for 24 bits the alpha, being last in the struct, falls away.
    memcpy(p, &px, bytes);
  }
  static FIBITMAP* Filled(int w, int h, int bpp, Pixel px) {
    FIBITMAP* bmp = FreeImage_Allocate(w, h, bpp);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) Set(bmp, x, y, px);
    return bmp;
  }
};

TEST_F(FreeImageTest, ComposeOntoPlacesTopDownAndClips) {
  const Pixel blue = {255, 0, 0, 0};
  FIBITMAP* bg = Filled(4, 3, 24, blue);
  FIBITMAP* src = Filled(2, 2, 32, {0, 0, 0, 0});
  Set(src, 0, 0, {0, 0, 255, 255});   // top-left red
  Set(src, 1, 1, {0, 255, 0, 255});   // bottom-right green
  Set(src, 1, 0, {0, 0, 0, 0});       // transparent

  // Source (0, 0) lands on (1, 0) and (1, 1) on (2, 1). The transparent source pixel (1, 0) leaves
  // the blue at (2, 0).
  fx::ComposeOnto(bg, src, 1, 0, fx::Copy, 0);
  EXPECT_EQ((Pixel{0, 0, 255, 0}), At(bg, 1, 0));
  EXPECT_EQ(blue, At(bg, 2, 0));
  EXPECT_EQ((Pixel{0, 255, 0, 0}), At(bg, 2, 1));
  EXPECT_EQ(blue, At(bg, 0, 0));

  // Partly outside on every side: only the part inside is drawn, nothing overruns.
  fx::ComposeOnto(bg, src, 3, 2, fx::Silhouette, RGB(0, 0, 0));
  EXPECT_EQ((Pixel{0, 0, 0, 0}), At(bg, 3, 2));
  fx::ComposeOnto(bg, src, -1, -1, fx::Silhouette, RGB(255, 255, 255));
  EXPECT_EQ((Pixel{255, 255, 255, 0}), At(bg, 0, 0));
  fx::ComposeOnto(bg, src, 100, 100, fx::Copy, 0);
  fx::ComposeOnto(bg, nullptr, 0, 0, fx::Copy, 0);
  FreeImage_Unload(src);
  FreeImage_Unload(bg);
}

TEST_F(FreeImageTest, PremultiplyKeepsFullWhiteAndTurnsRowsTopDown) {
  FIBITMAP* src = Filled(1, 2, 32, {255, 255, 255, 255});
  Set(src, 0, 1, {200, 100, 50, 128});
  BYTE out[8] = {};
  fx::Premultiply(src, out);
  // 200, 100 and 50 times 128 / 255 give 100, 50 and 25. White at alpha 255 must stay 255;
  // dividing by 256 would give 254. The rows are packed, 4 bytes each, with the top one first.
  const BYTE expected[8] = {255, 255, 255, 255, 100, 50, 25, 128};
  EXPECT_EQ(0, memcmp(expected, out, 8));
  FreeImage_Unload(src);
}

// --- Effects text --------------------------------------------------------------

class FakeProvider : public IZELConditionValueProvider {
 public:
  std::map<int, bool> values;
  // An id that was not set counts as false.
  CZELConditionValue GetConditionValue(int id, int) override {
    auto it = values.find(id);
    return CZELConditionValue(it != values.end() && it->second);
  }
};

class ImageEffectsTest : public ::testing::Test {
 protected:
  // A condition's name becomes its position in this list: ENABLED is id 0 and FOCUSED id 1, the
  // keys State fills in.
  CZELConditionEngine engine{L"ENABLED,FOCUSED"};
  FakeProvider provider;
  CZELImageEffects effects;

  void State(bool enabled, bool focused) {
    provider.values[0] = enabled;
    provider.values[1] = focused;
  }
  static CString Text(std::initializer_list<const wchar_t*> parts) {
    CString s;
    for (const wchar_t* p : parts) s += p;
    return s;
  }
};

TEST_F(ImageEffectsTest, GrayscaleWhileDisabled) {
  ASSERT_TRUE(effects.Parse(&engine, Text({L"Grayscale", L"\xFD", L"NOT Enabled"}), FM));
  State(false, false);
  EXPECT_EQ(2, effects.GetEffect(&engine, &provider, 0));
  State(true, false);
  EXPECT_EQ(0, effects.GetEffect(&engine, &provider, 0));
}

TEST_F(ImageEffectsTest, FirstTrueEntryWins) {
  // The literals are split after \xFD because a hex escape takes in as many hex digits as follow:
  // the F of Focused or the E of Enabled would become part of the character. One letter is enough
  // to name an effect: w is 4, s is 1.
  ASSERT_TRUE(effects.Parse(&engine, Text({L"w\xFD" L"Focused", L"\xFE", L"s\xFD" L"Enabled"}), FM));
  State(true, true);
  EXPECT_EQ(4, effects.GetEffect(&engine, &provider, 0));
  State(true, false);
  EXPECT_EQ(1, effects.GetEffect(&engine, &provider, 0));
  State(false, false);
  EXPECT_EQ(0, effects.GetEffect(&engine, &provider, 0));
  EXPECT_EQ(0, effects.GetEffect(nullptr, &provider, 0));
  EXPECT_EQ(0, effects.GetEffect(&engine, nullptr, 0));
}

TEST_F(ImageEffectsTest, UnknownNameGivesDefault) {
  ASSERT_TRUE(effects.Parse(&engine, Text({L"xyz\xFD" L"Enabled"}), FM));
  // An entry with an unknown name is kept, and when its condition holds it yields 0.
  ASSERT_EQ(1, effects.GetCount());
  State(true, false);
  EXPECT_EQ(0, effects.GetEffect(&engine, &provider, 0));
}

TEST_F(ImageEffectsTest, WriteGivesCanonicalNames) {
  ASSERT_TRUE(effects.Parse(&engine,
                            Text({L"grayscale\xFDNOT Enabled\xFE", L"LEV\xFD" L"Focused\xFEtext\xFD" L"Enabled"}), FM));
  // Names are written in full whatever their case or shortening in the input, while the conditions
  // come back as they were.
  EXPECT_STREQ(L"Grayscale\xFDNOT Enabled\xFELevitate\xFD" L"Focused\xFETextcolor\xFD" L"Enabled",
               effects.GetText(FM));
  // Another delimiter pair.
  ASSERT_TRUE(effects.Parse(&engine, L"s+Enabled,w+Focused", L','));
  EXPECT_STREQ(L"Saturate+Enabled,Watermark+Focused", effects.GetText(L','));
}

TEST_F(ImageEffectsTest, MalformedTexts) {
  ASSERT_TRUE(effects.Parse(&engine, L"g\xFD" L"Enabled", FM));
  // Empty text or no engine: false and the list kept.
  EXPECT_FALSE(effects.Parse(&engine, L"", FM));
  EXPECT_FALSE(effects.Parse(&engine, nullptr, FM));
  EXPECT_FALSE(effects.Parse(nullptr, L"s\xFD" L"Enabled", FM));
  // The one entry from the first Parse survived the three refused calls.
  EXPECT_EQ(1, effects.GetCount());

  struct Case {
    const wchar_t* text;
    int count;
  };
  // Parse returns true for these even when no entry is left, and replaces the former list, so the
  // counts do not add up from row to row.
  const Case cases[] = {
      {L"g\xFD((Enabled", 0},                             // condition does not compile
      {L"\xFE\xFE\xFE", 0},                               // only delimiters
      {L"\xFEg\xFD" L"Enabled\xFE", 1},                   // empty entries around one
      {L"\xFD\xFD\xFD", 0},                               // empty name, condition of delimiters
      {L"w\xFD" L"Enabled\xFEs\xFD)\xFEt\xFD" L"Focused", 2},  // the bad entry alone dropped
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(effects.Parse(&engine, c.text, FM)) << CStringA(c.text).GetString();
    const int count = effects.GetCount();
    EXPECT_EQ(c.count, count) << CStringA(c.text).GetString();
    State(true, true);
    // The result is ignored; the call only evaluates whatever entries the malformed text left
    // behind.
    effects.GetEffect(&engine, &provider, 0);
  }
  effects.RemoveAll();
  EXPECT_EQ(0, effects.GetCount());
  EXPECT_EQ(L"", effects.GetText(FM));
}

// Names match in any case and may be shortened to one letter. Unknown, empty and null names give
// 0, the same number as Default, so a caller cannot tell them apart. In the other direction,
// numbers outside 0 to 5 give "Default".
TEST(ImageEffectNames, Table) {
  const struct {
    const wchar_t* name;
    int effect;
  } cases[] = {{L"Default", 0}, {L"saturate", 1}, {L"G", 2}, {L"levitate", 3}, {L"WATERMARK", 4},
               {L"textcolor", 5}, {L"xyz", 0},    {L"", 0},  {nullptr, 0},     {L" grey", 0}};
  for (const auto& c : cases) EXPECT_EQ(c.effect, CZELImageEffects::GetEffectFromName(c.name));
  const wchar_t* names[] = {L"Default", L"Saturate", L"Grayscale", L"Levitate", L"Watermark", L"Textcolor"};
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(names[i], CZELImageEffects::GetEffectName(i));
  EXPECT_STREQ(L"Default", CZELImageEffects::GetEffectName(6));
  EXPECT_STREQ(L"Default", CZELImageEffects::GetEffectName(-1));
}

}  // namespace
