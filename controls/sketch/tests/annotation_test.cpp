// Labels, icons with the process-wide icon registry, and text boxes: layout
// and hit tests from the last drawing, the highlight looks, copies, and the
// text box's font and measuring helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SketchTestObjects.h"
#include "controls/sketch/ZELSketchIcon.h"
#include "controls/sketch/ZELSketchTextBox.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::DibTarget;

// Every text measures w x h, wherever it starts; the origin is recorded.
float g_fMeasureW = 20, g_fMeasureH = 14;
// Lives for the whole program, so it holds the origin of the latest pinned measurement from
// whichever test ran last. Read it only after a draw made under a PinnedMeasurement.
Gdiplus::PointF g_measuredFrom;
// Stands in for the real text measurement, so label rectangles come out as exact numbers that do
// not depend on the fonts of the machine.
Gdiplus::Status PinnedMeasure(Gdiplus::Graphics*, LPCWSTR, const Gdiplus::Font*,
                              const Gdiplus::PointF& origin, Gdiplus::RectF* pBounds) {
  g_measuredFrom = origin;
  *pBounds = Gdiplus::RectF(origin.X, origin.Y, g_fMeasureW, g_fMeasureH);
  return Gdiplus::Ok;
}

// Swaps the process-wide measuring function for the life of the object. Since the destructor puts
// the old one back, a test that returns early through an ASSERT still leaves real measuring in
// place for the tests after it.
class PinnedMeasurement {
 public:
  // SetMeasureFunction hands back the function it replaces, and that is what the destructor needs.
  PinnedMeasurement() : m_old(CZELSketchLabel::SetMeasureFunction(&PinnedMeasure)) {}
  ~PinnedMeasurement() { CZELSketchLabel::SetMeasureFunction(m_old); }

 private:
  CZELSketchLabel::PFNMEASURE m_old;
};

// Compares exactly, with no tolerance. That holds because the expected values are small whole
// numbers, which float represents without error; a rectangle from real text measuring needs
// EXPECT_NEAR instead.
bool Near(const CZELSketchRect& r, float x, float y, float w, float h) {
  return r.X == x && r.Y == y && r.Width == w && r.Height == h;
}

// Pixels whose colour lies within 60 of the colour on every channel.
int Ink(const DibTarget& target, COLORREF clr) {
  // The tolerance lets pixels slightly off the pure colour count as ink too, as smoothed glyph
  // edges give. The rectangle spans the whole bitmap, so a label drawn anywhere on the target is
  // counted.
  return target.CountColor(RECT{0, 0, target.width(), target.height()}, clr, 60);
}

TEST(SketchLabel, CentredOnTheAnchorShiftedOneUnit) {
  PinnedMeasurement pin;
  DibTarget target(200, 100);
  Gdiplus::Graphics g(target.dc());
  CZELSketchLabel label;
  label.m_fAnchorX = 100;
  label.m_fAnchorY = 50;
  label.SetText(L"Pump");
  EXPECT_EQ(label.Draw(&g), Gdiplus::Ok);
  // Half the measured size is taken from the anchor and one unit added on each axis: 100 - 20/2 +
  // 1 = 91 and 50 - 14/2 + 1 = 44.
  EXPECT_TRUE(Near(label.m_rcText, 91, 44, 20, 14));
  EXPECT_EQ(g_measuredFrom.X, 100.0f) << "measured from the anchor";
  EXPECT_EQ(g_measuredFrom.Y, 50.0f);
  float x = 0, y = 0;
  label.GetPosition(x, y);
  EXPECT_EQ(x, 91.0f) << "the drawn text's corner, not the anchor";
  EXPECT_EQ(y, 44.0f);
  CZELSketchRect b;
  EXPECT_TRUE(Near(label.GetBounds(b), 91, 44, 20, 14));
  // Left and top inclusive, right and bottom exclusive.
  const struct {
    // The rectangle runs from 91 to 111 across and from 44 to 58 down, so 110.9 still hits while
    // 111 misses, and y = 58 misses although x is well inside.
    float x, y;
    bool bHit;
  } hits[] = {{91, 44, true},   {110.9f, 57.9f, true}, {111, 50, false},
              {100, 58, false}, {90.9f, 50, false},    {100, 43.9f, false}};
  for (const auto& h : hits)
    EXPECT_EQ(label.HitTest(h.x, h.y) != FALSE, h.bHit) << h.x << "," << h.y;
}

TEST(SketchLabel, NeverDrawnIsNeverHitAndMovesKeepItHittable) {
  PinnedMeasurement pin;
  CZELSketchLabel label;
  label.m_fAnchorX = 10;
  label.m_fAnchorY = 10;
  label.SetText(L"x");
  CZELSketchRect b;
  EXPECT_TRUE(Near(label.GetBounds(b), 0, 0, 0, 0));
  // An empty rectangle contains no point, not even its own corner at (0, 0), which is what keeps
  // an undrawn label from being picked at the origin.
  EXPECT_FALSE(label.HitTest(0, 0));
  label.Offset(5, 5);
  EXPECT_TRUE(Near(label.m_rcText, 0, 0, 0, 0)) << "an empty rectangle does not move";
  // The anchor moves even though the rectangle did not, 10 + 5 = 15, so the first draw below lands
  // in the moved place.
  EXPECT_EQ(label.m_fAnchorX, 15.0f);

  DibTarget target(100, 100);
  Gdiplus::Graphics g(target.dc());
  label.Draw(&g);
  // From the anchor (15, 15): 15 - 10 + 1 = 6 and 15 - 7 + 1 = 9.
  EXPECT_TRUE(Near(label.m_rcText, 6, 9, 20, 14));
  label.Offset(5, 0);
  // Once drawn, the rectangle moves together with the anchor, so the label can be hit at its new
  // place before any redraw.
  EXPECT_TRUE(Near(label.m_rcText, 11, 9, 20, 14));
  EXPECT_TRUE(label.HitTest(12, 10));
  // Scaling about the origin doubles the anchor from (20, 15) to (40, 30) but leaves the rectangle
  // alone, because text keeps its size and its new place is worked out from the anchor by the next
  // draw, giving 40 - 10 + 1 = 31 and 30 - 7 + 1 = 24.
  label.Scale(2, 2, 0, 0);
  EXPECT_TRUE(Near(label.m_rcText, 11, 9, 20, 14)) << "follows at the next draw";
  EXPECT_EQ(label.m_fAnchorX, 40.0f);
  EXPECT_EQ(label.m_fAnchorY, 30.0f);
  label.Draw(&g);
  EXPECT_TRUE(Near(label.m_rcText, 31, 24, 20, 14));
  // No text, or no graphics: nothing drawn, nothing to hit.
  label.SetText(L"");
  EXPECT_EQ(label.Draw(&g), Gdiplus::Ok);
  // Drawing an empty text has to clear the rectangle of the previous draw, or the label would
  // still be hit where its old text stood.
  EXPECT_TRUE(Near(label.m_rcText, 0, 0, 0, 0));
  label.SetText(L"y");
  EXPECT_EQ(label.Draw(nullptr), Gdiplus::Ok);
  EXPECT_TRUE(Near(label.m_rcText, 0, 0, 0, 0));
}

// Runs without a PinnedMeasurement, so sizes depend on the machine's font. The checks therefore
// use the centre of the rectangle and counts of coloured pixels rather than exact edges.
TEST(SketchLabel, DrawnInBlackOrInTheHighlightWithTheRealMeasure) {
  const struct {
    bool bHot, bSelected;
    COLORREF ink, other;
  } cases[] = {{false, false, RGB(0, 0, 0), SKETCH_HIGHLIGHT_RGB},
               {true, false, SKETCH_HIGHLIGHT_RGB, RGB(0, 0, 0)},
               {false, true, SKETCH_HIGHLIGHT_RGB, RGB(0, 0, 0)}};
  for (const auto& k : cases) {
    DibTarget target(200, 60);
    target.Fill(0xFFFFFFFF);
    Gdiplus::Graphics g(target.dc());
    CZELSketchLabel label;
    label.m_fAnchorX = 100;
    label.m_fAnchorY = 30;
    label.SetText(L"MMMM WWWW");
    label.SetHot(k.bHot);
    label.SetSelected(k.bSelected);
    ASSERT_EQ(label.Draw(&g), Gdiplus::Ok);
    // GDI+ may hold drawing back in a batch, and the pixels are read straight from the bitmap, so
    // the batch has to be flushed before they are counted.
    g.Flush();
    EXPECT_GT(label.m_rcText.Width, 10.0f);
    // The centre sits one unit past the anchor whatever the width is: 100 + 1 = 101 here and 30 +
    // 1 = 31 below.
    EXPECT_NEAR(label.m_rcText.X + label.m_rcText.Width / 2, 101.0f, 0.01f);
    EXPECT_NEAR(label.m_rcText.Y + label.m_rcText.Height / 2, 31.0f, 0.01f);
    EXPECT_GT(Ink(target, k.ink), 10) << k.bHot << k.bSelected;
    EXPECT_LT(Ink(target, k.other), Ink(target, k.ink));
  }
}

TEST(SketchLabel, TextAndFontAreCopied) {
  CZELSketchLabel label;
  LOGFONT lf = {};
  label.m_font.GetLogFont(&lf);
  EXPECT_EQ(lf.lfHeight, -11) << "the icon-title font at 11 pixels";
  label.SetText(L"Tank");
  label.m_fAnchorX = 3;
  // A height other than the default -11 is what shows that the clone copies the font instead of
  // keeping the one its constructor made.
  lf.lfHeight = -20;
  // An MFC font object must give up its handle before another is created in it, since attaching a
  // second handle to an occupied object asserts.
  label.m_font.DeleteObject();
  label.m_font.CreateFontIndirect(&lf);
  std::unique_ptr<CZELSketchLabel> copy(label.Clone());
  // Each label needs a text buffer of its own, so that changing or destroying one leaves the
  // other's text intact. The font handles are compared below for the same reason.
  EXPECT_NE(copy->m_pszText, label.m_pszText);
  EXPECT_STREQ(copy->GetText(), L"Tank");
  EXPECT_EQ(copy->m_fAnchorX, 3.0f);
  LOGFONT lfCopy = {};
  copy->m_font.GetLogFont(&lfCopy);
  EXPECT_EQ(lfCopy.lfHeight, -20);
  EXPECT_NE(copy->m_font.GetSafeHandle(), label.m_font.GetSafeHandle());
  // The text can be set from itself, and cleared.
  label.SetText(label.GetText());
  // The argument here is the label's own buffer, so SetText has to take its copy before it lets go
  // of the old text.
  EXPECT_STREQ(label.GetText(), L"Tank");
  label.SetText(nullptr);
  EXPECT_EQ(label.GetText(), nullptr);
  // A source without a font gives the default one.
  label.m_font.DeleteObject();
  std::unique_ptr<CZELSketchLabel> second(label.Clone());
  second->m_font.GetLogFont(&lfCopy);
  EXPECT_EQ(lfCopy.lfHeight, -11);
  EXPECT_EQ(second->GetText(), nullptr);
}

// --- Icons and the registry ---

// A PNG of w x h pixels, each from the function.
template <class F>
std::wstring WritePng(const zel::testing::TempDir& dir, const wchar_t* name, int w, int h,
                      Gdiplus::PixelFormat format, F pixel) {
  // The function's result is read as 0xAARRGGBB, so it decides the alpha of each pixel as well as
  // its colour, as far as the format stores alpha.
  Gdiplus::Bitmap bitmap(w, h, format);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bitmap.SetPixel(x, y, Gdiplus::Color(pixel(x, y)));
  const CLSID png = sketch_test::EncoderClsid(L"image/png");
  const std::wstring path = dir / name;
  // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used in a
  // function that returns the path.
  EXPECT_EQ(bitmap.Save(path.c_str(), &png, nullptr), Gdiplus::Ok);
  return path;
}

class SketchIcons : public ::testing::Test {
 protected:
  void SetUp() override {
    // 10 x 6: the left half transparent, the right half opaque red.
    m_alpha = WritePng(m_dir, L"alpha.png", 10, 6, PixelFormat32bppARGB,
                       [](int x, int) { return x < 5 ? 0x00FF0000u : 0xFFFF0000u; });
    // The 24-bit format stores no alpha, so the whole 4 x 4 picture is opaque. Its width of 4
    // against 10 also tells the two pictures apart in the tests.
    m_opaque = WritePng(m_dir, L"opaque.png", 4, 4, PixelFormat24bppRGB,
                        [](int, int) { return 0xFFFF0000u; });
  }
  // The registry outlives a test, so it is emptied here; otherwise the entry counts checked below
  // would depend on which tests ran before. TearDown runs before the fixture's members are
  // destroyed, so the pictures go before their directory does.
  void TearDown() override { CZELSketchIcon::DeleteAllIcons(); }
  zel::testing::TempDir m_dir;
  std::wstring m_alpha, m_opaque;
};

TEST_F(SketchIcons, TheRegistryIgnoresLetterCaseAndKeepsWhatFailsToReplaceIt) {
  CZELSketchIcon::RegisterIcon(L"Valve", m_alpha.c_str(), L"A valve");
  Gdiplus::Bitmap* pFirst = CZELSketchIcon::GetIconImage(L"VALVE");
  ASSERT_NE(pFirst, nullptr);
  EXPECT_EQ(pFirst->GetWidth(), 10u);
  EXPECT_EQ(CZELSketchIcon::GetIconFile(L"valve"), CString(m_alpha.c_str()));
  EXPECT_EQ(CZELSketchIcon::GetIconDescription(L"vAlVe"), L"A valve");
  // An empty file name, or one that does not load, changes nothing.
  CZELSketchIcon::RegisterIcon(L"VALVE", L"", L"other");
  CZELSketchIcon::RegisterIcon(L"VALVE", nullptr, L"other");
  CZELSketchIcon::RegisterIcon(L"valve", (m_dir / L"missing.png").c_str(), L"other");
  const std::wstring junk = m_dir / L"junk.png";
  m_dir.Write(L"junk.png", "not a picture");
  CZELSketchIcon::RegisterIcon(L"valve", junk.c_str(), L"other");
  // The same pointer as before means that the failed registrations kept the very bitmap in place,
  // rather than loading the old file again. Callers holding that pointer are not disturbed.
  EXPECT_EQ(CZELSketchIcon::GetIconImage(L"Valve"), pFirst);
  EXPECT_EQ(CZELSketchIcon::GetIconDescription(L"Valve"), L"A valve");
  // Still one entry, so the spellings share a key and do not pile up as separate icons.
  EXPECT_EQ(g_iconRegistry.GetCount(), 1);
  // A picture that loads replaces the entry; a NULL description is empty.
  CZELSketchIcon::RegisterIcon(L"VALVE", m_opaque.c_str(), nullptr);
  ASSERT_NE(CZELSketchIcon::GetIconImage(L"Valve"), nullptr);
  EXPECT_EQ(CZELSketchIcon::GetIconImage(L"Valve")->GetWidth(), 4u);
  EXPECT_EQ(CZELSketchIcon::GetIconFile(L"Valve"), CString(m_opaque.c_str()));
  EXPECT_EQ(CZELSketchIcon::GetIconDescription(L"Valve"), L"");
  EXPECT_EQ(g_iconRegistry.GetCount(), 1);
  // Unregistered names.
  EXPECT_EQ(CZELSketchIcon::GetIconImage(L"Pump"), nullptr);
  // For an unknown name the picture is null but the file and the description are empty strings, so
  // the two kinds of result need different checks.
  EXPECT_EQ(CZELSketchIcon::GetIconFile(L"Pump"), L"");
  EXPECT_EQ(CZELSketchIcon::GetIconDescription(L"Pump"), L"");
}

TEST_F(SketchIcons, DrawnAtNaturalSizeAndHitOnlyWhereThePictureIsOpaque) {
  CZELSketchIcon::RegisterIcon(L"Valve", m_alpha.c_str(), L"");
  DibTarget target(100, 100);
  target.Fill(0xFFFFFFFF);
  Gdiplus::Graphics g(target.dc());
  CZELSketchIcon icon;
  icon.m_fX = 50;
  icon.m_fY = 40;
  icon.m_strIconName = L"valve";
  EXPECT_FALSE(icon.HitTest(52, 40)) << "never drawn";
  ASSERT_EQ(icon.Draw(&g), Gdiplus::Ok);
  g.Flush();
  // The picture is centred on the icon's position without the label's extra unit: 50 - 10/2 = 45
  // and 40 - 6/2 = 37.
  EXPECT_TRUE(Near(icon.m_rcImage, 45, 37, 10, 6));
  // Target x = 52 is picture column 52 - 45 = 7, in the red half. Column 46 - 45 = 1 on the next
  // line is transparent and lets the white fill show.
  EXPECT_EQ(target.Pixel(52, 39), RGB(255, 0, 0));
  EXPECT_EQ(target.Pixel(46, 39), RGB(255, 255, 255));
  const struct {
    // A point is turned into a picture pixel by dropping the fraction: 49.9 - 45 = 4.9 falls in
    // column 4, still transparent, and 50 - 45 = 5 is the first opaque one. The right edge 55 and
    // the bottom edge 43 are already outside.
    float x, y;
    bool bHit;
  } hits[] = {{46, 39, false}, {49.9f, 42.9f, false}, {50, 37, true},    {54.9f, 42.9f, true},
              {55, 40, false}, {52, 43, false},       {52, 36.9f, false}};
  for (const auto& h : hits)
    EXPECT_EQ(icon.HitTest(h.x, h.y) != FALSE, h.bHit) << h.x << "," << h.y;
  float x = 0, y = 0;
  icon.GetPosition(x, y);
  EXPECT_EQ(x, 50.0f) << "the centre";
  // Moving keeps the picture hittable; the registry emptied draws nothing.
  icon.Offset(10, 0);
  // The rectangle now starts at 55, so x = 62 is column 7 again and opaque.
  EXPECT_TRUE(icon.HitTest(62, 40));
  CZELSketchIcon::DeleteAllIcons();
  // The rectangle from the last draw is still there, but the hit test looks the picture up by name
  // each time and finds none.
  EXPECT_FALSE(icon.HitTest(62, 40));
  EXPECT_EQ(icon.Draw(&g), Gdiplus::Ok);
  EXPECT_TRUE(Near(icon.m_rcImage, 0, 0, 0, 0));
}

TEST_F(SketchIcons, TheHighlightTurnsOpaqueRedIntoTheBlueTint) {
  CZELSketchIcon::RegisterIcon(L"Block", m_opaque.c_str(), L"");
  const struct {
    bool bHot, bSelected;
    std::uint32_t argb;
  } cases[] = {{false, false, 0xFFFF0000}, {true, false, 0xFF002A4C}, {false, true, 0xFF002A4C}};
  for (const auto& k : cases) {
    DibTarget target(20, 20);
    target.Fill(0xFFFFFFFF);
    Gdiplus::Graphics g(target.dc());
    CZELSketchIcon icon;
    icon.m_fX = 10;
    icon.m_fY = 10;
    icon.m_strIconName = L"BLOCK";
    icon.SetHot(k.bHot);
    icon.SetSelected(k.bSelected);
    ASSERT_EQ(icon.Draw(&g), Gdiplus::Ok);
    g.Flush();
    // The 4 x 4 picture covers 8 to 12 on both axes, so (9, 9) lies inside it, clear of its outer
    // pixels. Hot and selected give the same tint.
    EXPECT_EQ(target.Argb(9, 9), k.argb) << k.bHot << k.bSelected;
    std::unique_ptr<CZELSketchIcon> copy(icon.Clone());
    EXPECT_EQ(copy->m_strIconName, L"BLOCK");
    EXPECT_TRUE(Near(copy->m_rcImage, 8, 8, 4, 4));
    // The clone starts unselected even in the case where its source is selected, while the name
    // and the drawn rectangle are carried over.
    EXPECT_FALSE(copy->IsSelected());
  }
}

// --- Text boxes ---

TEST(SketchTextBox, ScalesBothCorners) {
  const struct {
    CZELSketchRect box;
    float sx, sy, cx, cy;
    CZELSketchRect expected;
  } cases[] = {
      {{10, 10, 100, 20}, 2, 1, 0, 0, {20, 10, 200, 20}},
      {{10, 10, 100, 20}, 0.5f, 2, 10, 10, {10, 10, 50, 40}},
      {{10, 10, 100, 20}, -1, 1, 0, 0, {-10, 10, -100, 20}},
  };
  // Each corner is scaled about the centre and the size follows from the two. With 0.5 about x =
  // 10 the left edge stays at 10 and the right goes from 110 to 60, so the width is 50. A factor
  // of -1 gives a negative width, which is kept as it is and not turned round.
  for (const auto& k : cases) {
    CZELSketchTextBox box;
    box.m_rcBox = k.box;
    box.Scale(k.sx, k.sy, k.cx, k.cy);
    EXPECT_TRUE(Near(box.m_rcBox, k.expected.X, k.expected.Y, k.expected.Width, k.expected.Height))
        << box.m_rcBox.X << " " << box.m_rcBox.Y << " " << box.m_rcBox.Width << " "
        << box.m_rcBox.Height;
  }
  CZELSketchTextBox box;
  box.m_rcBox = CZELSketchRect(10, 10, 100, 20);
  box.Offset(-5, 5);
  float x = 0, y = 0;
  box.GetPosition(x, y);
  EXPECT_EQ(x, 5.0f);
  EXPECT_EQ(y, 15.0f);
  // A text box has its rectangle from the start, so unlike labels and icons it can be hit without
  // having been drawn. After the move it spans 5 to 105 and 15 to 35, right and bottom exclusive.
  EXPECT_TRUE(box.HitTest(5, 15));
  EXPECT_FALSE(box.HitTest(105, 20));
  EXPECT_FALSE(box.HitTest(50, 35));
}

TEST(SketchTextBox, TheFontIsMadeByTheFirstDrawOfAText) {
  DibTarget target(200, 100);
  Gdiplus::Graphics g(target.dc());
  CZELSketchTextBox box;
  box.m_rcBox = CZELSketchRect(0, 0, 200, 100);
  EXPECT_EQ(box.Draw(&g), Gdiplus::Ok);
  EXPECT_EQ(box.m_pFont, nullptr) << "no text, no font";
  box.SetText(L"");
  EXPECT_EQ(box.Draw(&g), Gdiplus::Ok);
  EXPECT_EQ(box.m_pFont, nullptr);
  box.SetText(L"Hello");
  EXPECT_EQ(box.Draw(&g), Gdiplus::Ok);
  ASSERT_NE(box.m_pFont, nullptr);
  EXPECT_EQ(box.m_pFont->GetSize(), 7.0f);
  EXPECT_EQ(box.m_pFont->GetUnit(), Gdiplus::UnitPoint);
  EXPECT_EQ(box.m_pFont->GetStyle(), Gdiplus::FontStyleRegular);
  // Copies inherit it as a font of their own.
  std::unique_ptr<CZELSketchTextBox> copy(box.Clone());
  ASSERT_NE(copy->m_pFont, nullptr);
  EXPECT_NE(copy->m_pFont, box.m_pFont);
  EXPECT_EQ(copy->m_pFont->GetSize(), 7.0f);
  EXPECT_STREQ(copy->m_pszText, L"Hello");
  EXPECT_NE(copy->m_pszText, box.m_pszText);
  Gdiplus::FontFamily a, b;
  // The two fonts are separate objects, so their families are compared by name.
  copy->m_pFont->GetFamily(&a);
  box.m_pFont->GetFamily(&b);
  WCHAR nameA[LF_FACESIZE] = {}, nameB[LF_FACESIZE] = {};
  a.GetFamilyName(nameA);
  b.GetFamilyName(nameB);
  EXPECT_STREQ(nameA, nameB);
  CZELSketchTextBox empty;
  std::unique_ptr<CZELSketchTextBox> emptyCopy(empty.Clone());
  EXPECT_EQ(emptyCopy->m_pFont, nullptr);
  EXPECT_EQ(emptyCopy->GetTextCopy(), nullptr);
}

TEST(SketchTextBox, AnAmpersandIsDrawnAsText) {
  // With hot-key prefixes a lone ampersand would draw nothing.
  for (bool bSelected : {false, true}) {
    DibTarget target(100, 40);
    target.Fill(0xFFFFFFFF);
    Gdiplus::Graphics g(target.dc());
    CZELSketchTextBox box;
    box.m_rcBox = CZELSketchRect(0, 0, 100, 40);
    box.SetText(L"&");
    box.SetSelected(bSelected);
    ASSERT_EQ(box.Draw(&g), Gdiplus::Ok);
    g.Flush();
    // One glyph in the small default font covers few pixels, hence the low threshold.
    EXPECT_GT(Ink(target, bSelected ? SKETCH_HIGHLIGHT_RGB : RGB(0, 0, 0)), 3);
  }
}

TEST(SketchTextBox, MeasuringFontsAndTextCopies) {
  CZELSketchTextBox box;
  const CZELSketchRect layout(5, 5, 60, 200);
  // Without a device context, a text or a font, the layout rectangle comes back unchanged. The
  // steps below supply these one at a time, so their order matters to what each check shows.
  EXPECT_TRUE(Near(box.MeasureText(nullptr, layout), 5, 5, 60, 200));
  HDC hdc = ::CreateCompatibleDC(nullptr);
  EXPECT_TRUE(Near(box.MeasureText(hdc, layout), 5, 5, 60, 200)) << "no text";
  box.SetText(L"one two three four five six seven eight");
  EXPECT_TRUE(Near(box.MeasureText(hdc, layout), 5, 5, 60, 200)) << "no font";
  LOGFONTW lf = {};
  lf.lfHeight = -12;
  lstrcpyW(lf.lfFaceName, L"Arial");
  box.SetFont(hdc, &lf);
  ASSERT_NE(box.m_pFont, nullptr);
  const CZELSketchRect measured = box.MeasureText(hdc, layout);
  // At a character height of 12, anything above 24 takes more than two lines, which shows that the
  // text was wrapped at the width of 60.
  EXPECT_GT(measured.Height, 12.0f * 2) << "wrapped to several lines";
  EXPECT_LE(measured.Width, 60.0f);
  EXPECT_GE(measured.X, 5.0f);
  LOGFONTW lfBack = {};
  box.GetLogFont(hdc, &lfBack);
  EXPECT_EQ(lfBack.lfHeight, -12);
  // From the device context's font when no LOGFONT is given.
  LOGFONTW lfDc = {};
  lfDc.lfHeight = -30;
  lstrcpyW(lfDc.lfFaceName, L"Arial");
  HFONT hFont = ::CreateFontIndirectW(&lfDc);
  HGDIOBJ hOld = ::SelectObject(hdc, hFont);
  // With a null LOGFONT the font is taken from whatever is selected into the device context, so
  // hFont has to be selected first. Its height of -30 cannot be mistaken for the -12 set before.
  box.SetFont(hdc, nullptr);
  box.GetLogFont(hdc, &lfBack);
  EXPECT_EQ(lfBack.lfHeight, -30);
  ::SelectObject(hdc, hOld);
  ::DeleteObject(hFont);
  ::DeleteDC(hdc);
  WCHAR* pCopy = box.GetTextCopy();
  ASSERT_NE(pCopy, nullptr);
  EXPECT_NE(pCopy, box.m_pszText);
  EXPECT_STREQ(pCopy, box.m_pszText);
  // The caller owns the copy and has to release it with the array form of delete.
  delete[] pCopy;
}

}  // namespace
