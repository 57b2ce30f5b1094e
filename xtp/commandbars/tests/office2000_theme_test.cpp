// The default theme's settings and the drawing it does without bars and
// controls: state text colours, state backgrounds with the checked dither,
// grippers, tear-off and resize handles, control images, combo-box parts
// and command-list rows; the process-wide default; and the deterministic
// paint manager the later layout tests measure with.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <vector>

#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPImageManagerImageHandle.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/TestImages.h"

namespace {

using zel::testing::DibTarget;

constexpr COLORREF kHighlight = RGB(255, 0, 0);  // COLOR_BTNHIGHLIGHT
constexpr COLORREF kShadow = RGB(0, 0, 255);     // COLOR_BTNSHADOW
constexpr COLORREF kSelection = RGB(0, 255, 0);  // COLOR_HIGHLIGHT
constexpr COLORREF kFace = RGB(128, 128, 0);     // COLOR_BTNFACE
// The target is filled with this before a drawing, so a pixel that still equals it was not
// painted. The four colours above differ from it and from each other, so one pixel tells which
// part drew it.
constexpr COLORREF kPaper = RGB(255, 255, 255);

// A theme whose colours tell the parts apart.
class Office2000Theme : public ::testing::Test {
 protected:
  void SetUp() override {
    m_theme.RefreshMetrics();
    m_theme.m_arrColor[COLOR_BTNHIGHLIGHT].SetCustomValue(kHighlight);
    m_theme.m_arrColor[COLOR_BTNSHADOW].SetCustomValue(kShadow);
    m_theme.m_arrColor[COLOR_HIGHLIGHT].SetCustomValue(kSelection);
    m_theme.m_arrColor[COLOR_BTNFACE].SetCustomValue(kFace);
    // The near-black values 1 to 5 stand for text and caption colours. They differ by a single
    // step, which exact comparisons can tell apart, and none equals pure black or one of the
    // constants above.
    m_theme.m_arrColor[COLOR_GRAYTEXT].SetCustomValue(RGB(1, 1, 1));
    m_theme.m_arrColor[COLOR_HIGHLIGHTTEXT].SetCustomValue(RGB(2, 2, 2));
    m_theme.m_arrColor[COLOR_BTNTEXT].SetCustomValue(RGB(3, 3, 3));
    m_theme.m_arrColor[COLOR_ACTIVECAPTION].SetCustomValue(RGB(4, 4, 4));
    m_theme.m_arrColor[COLOR_INACTIVECAPTION].SetCustomValue(RGB(5, 5, 5));
    m_target.Fill(0xFFFFFFFF);
  }

  CXTPCommandBarsOffice2000Theme m_theme;
  DibTarget m_target{40, 40};
  // Declared after m_target because it is built on it: members are constructed in this order and
  // destroyed in reverse, so the DC goes before its bitmap.
  zel::testing::DibDC m_dc{m_target};
};

TEST_F(Office2000Theme, Settings) {
  // A new theme instead of the fixture's, so these are the constructor's own values, before
  // RefreshMetrics or a custom colour has touched them.
  CXTPCommandBarsOffice2000Theme theme;
  EXPECT_STREQ(theme.GetRuntimeClass()->m_lpszClassName, "CXTPCommandBarsOffice2000Theme");
  // Here the field holds a system colour index; StateTextColours below stores a colour in the same
  // field.
  EXPECT_EQ(theme.m_nMenuTextColor, COLOR_BTNTEXT);
  EXPECT_FALSE(theme.m_bEnableFadedIcons);
  EXPECT_FALSE(theme.m_bEnableIconsShadow);
  EXPECT_EQ(theme.GetMdiTabColorStyle(), 0);
  EXPECT_EQ(theme.GetBarBorders(nullptr), CRect(2, 2, 2, 2));
}

TEST_F(Office2000Theme, StateTextColours) {
  // RGB(9, 8, 7) is 0x070809, and the extra bit makes it 0x1070809, above 62 whatever the three
  // channels are. The bit stays in the expected results because the value comes back as it was
  // stored.
  m_theme.m_nMenuTextColor = RGB(9, 8, 7) | 0x1000000;  // above 62: a colour itself
  // Bar type 2 at position 5 is a menu row. A selected one takes the highlight text colour only
  // while unchecked, since a checked row gets no highlight fill behind it (see StateBackgrounds).
  // Type 1 gives the menu colour at position 5 but the button text colour at position 0. Disabled
  // wins over selected.
  const struct {
    BOOL bSelected, bEnabled, bChecked;
    int barType, barPosition;
    COLORREF clr;
  } cases[] = {
      {FALSE, FALSE, FALSE, 2, 5, RGB(1, 1, 1)},
      {TRUE, TRUE, FALSE, 2, 5, RGB(2, 2, 2)},
      {TRUE, TRUE, TRUE, 2, 5, RGB(9, 8, 7) | 0x1000000},
      {FALSE, TRUE, FALSE, 2, 5, RGB(9, 8, 7) | 0x1000000},
      {TRUE, FALSE, FALSE, 1, 0, RGB(1, 1, 1)},
      {FALSE, TRUE, FALSE, 1, 5, RGB(9, 8, 7) | 0x1000000},
      {TRUE, TRUE, FALSE, 1, 0, RGB(3, 3, 3)},
      {FALSE, TRUE, TRUE, 0, 0, RGB(3, 3, 3)},
  };
  for (const auto& c : cases) {
    // The second and fifth arguments stay FALSE in every row, so only selection, enabling, the
    // check and the bar decide the colour.
    EXPECT_EQ(m_theme.GetStateTextColor(c.bSelected, FALSE, c.bEnabled, c.bChecked, FALSE, c.barType,
                                        c.barPosition),
              c.clr)
        << c.bSelected << c.bEnabled << c.bChecked << " bar " << c.barType << "/" << c.barPosition;
  }
}

// Raised and Sunken are the same one-pixel edge with highlight and shadow swapped, and both leave
// the inside unpainted. Dithered puts a chequer inside a sunken edge, and Filled has no edge at
// all.
enum class Look { Nothing, Raised, Sunken, Dithered, Filled };

TEST_F(Office2000Theme, StateBackgrounds) {
  // The BOOL columns also carry 2, which means the keyboard. A press of 1 sinks the control only
  // together with the selection, while a press of 2 sinks it alone. An enabled checked control is
  // dithered at rest and loses the dither when selected, except in a menu with the native look.
  const struct {
    BOOL bSelected, bPressed, bEnabled, bChecked, bPopuped;
    int barType, barPosition;
    BOOL bNative;
    Look look;
  } cases[] = {
      {0, 0, 1, 0, 0, 1, 0, 0, Look::Nothing},
      {1, 0, 1, 0, 0, 1, 0, 0, Look::Raised},
      {0, 1, 1, 0, 0, 1, 0, 0, Look::Raised},
      {1, 1, 1, 0, 0, 1, 0, 0, Look::Sunken},
      {0, 2, 1, 0, 0, 1, 0, 0, Look::Sunken},  // pressed from the keyboard
      {0, 0, 1, 0, 1, 1, 0, 0, Look::Sunken},
      {0, 0, 1, 1, 0, 1, 0, 0, Look::Dithered},
      {1, 0, 1, 1, 0, 1, 0, 0, Look::Sunken},
      {0, 0, 0, 1, 0, 1, 0, 0, Look::Sunken},
      {2, 0, 0, 0, 0, 1, 0, 0, Look::Sunken},  // a disabled control reached by keyboard
      {1, 0, 0, 0, 0, 1, 0, 0, Look::Nothing},
      {1, 0, 1, 0, 0, 2, 5, 0, Look::Filled},  // a menu row
      {0, 0, 1, 0, 0, 2, 5, 0, Look::Nothing},
      {1, 0, 1, 1, 0, 2, 5, 0, Look::Sunken},
      {1, 0, 1, 1, 0, 2, 5, 1, Look::Dithered},  // the native menu look
  };
  // The right and bottom edges are exclusive, so the last painted pixel is (29, 29), the one read
  // as the lower right corner.
  const CRect rc(10, 10, 30, 30);
  for (const auto& c : cases) {
    m_target.Fill(0xFFFFFFFF);
    // Set for each row because the rows share one theme; otherwise the value of the row before
    // would carry over.
    m_theme.m_bNativeMenuLook = c.bNative;
    m_theme.DrawStateBackground(&m_dc, rc, c.bSelected, c.bPressed, c.bEnabled, c.bChecked,
                                c.bPopuped, c.barType, c.barPosition);
    const COLORREF clrTopLeft = m_target.Pixel(10, 10);
    const COLORREF clrBottomRight = m_target.Pixel(29, 29);
    const COLORREF clrInside = m_target.Pixel(20, 20);
    // The right-hand neighbour of the inside pixel. In a dither the two must differ, while a plain
    // fill would make them equal.
    const COLORREF clrNext = m_target.Pixel(21, 20);
    // The loop variable is a reference into the array, so the pointer difference is the row
    // number. Looping by value would make it meaningless.
    const int nCase = static_cast<int>(&c - cases);
    switch (c.look) {
      case Look::Nothing:
        EXPECT_TRUE(m_target.IsUniform(CRect(0, 0, 40, 40), kPaper)) << nCase;
        break;
      case Look::Raised:
        EXPECT_EQ(clrTopLeft, kHighlight) << nCase;
        EXPECT_EQ(clrBottomRight, kShadow) << nCase;
        EXPECT_EQ(clrInside, kPaper) << nCase;
        break;
      case Look::Sunken:
        EXPECT_EQ(clrTopLeft, kShadow) << nCase;
        EXPECT_EQ(clrBottomRight, kHighlight) << nCase;
        EXPECT_EQ(clrInside, kPaper) << nCase;
        break;
      case Look::Dithered:
        EXPECT_EQ(clrTopLeft, kShadow) << nCase;
        EXPECT_NE(clrInside, clrNext) << nCase;
        EXPECT_TRUE(clrInside == kFace || clrInside == kHighlight) << nCase;
        EXPECT_TRUE(clrNext == kFace || clrNext == kHighlight) << nCase;
        // One step right and one step down have the same parity, so in a chequer they match.
        // Vertical stripes would also pass the neighbour test above but fail here.
        EXPECT_EQ(m_target.Pixel(20, 21), clrNext) << nCase << ": a chequer";
        break;
      case Look::Filled:
        EXPECT_TRUE(m_target.IsUniform(rc, kSelection)) << nCase;
        break;
    }
  }
}

TEST_F(Office2000Theme, GripperFollowsTheTextHeight) {
  // The three heights cover both sides of the 22-pixel minimum: 10 gives 14 and is raised to 22,
  // 18 gives exactly 22, and 30 gives 34.
  for (int nTextHeight : {10, 18, 30}) {
    m_theme.m_nTextHeight = nTextHeight;
    const int nHeight = nTextHeight + 4 > 22 ? nTextHeight + 4 : 22;
    // With the draw flag FALSE the method only measures, so it needs neither a DC nor a bar.
    EXPECT_EQ(m_theme.DrawBarGripper(nullptr, nullptr, FALSE), CSize(6, nHeight));
  }
  // The smallest text height gives the minimum size of 6 by 22, so the grip ends at column 5 and
  // row 21. Column 6 and row 22 are the first ones outside and must stay paper.
  m_theme.m_nTextHeight = 10;
  m_target.Fill(0xFFFFFFFF);
  m_theme.DrawBarGripper(&m_dc, nullptr, TRUE);
  EXPECT_EQ(m_target.Pixel(3, 3), kHighlight);
  EXPECT_EQ(m_target.Pixel(5, 21), kShadow);
  EXPECT_EQ(m_target.Pixel(6, 10), kPaper);
  EXPECT_EQ(m_target.Pixel(4, 22), kPaper);
}

TEST_F(Office2000Theme, TearOffHandleIsACaptionStripEightHigh) {
  const CRect rc(0, 0, 30, 8);
  // Measuring reports a width of 0 although the rectangle is 30 wide: the handle asks only for
  // height and is stretched to the bar when drawn.
  EXPECT_EQ(m_theme.DrawTearOffHandle(nullptr, rc, FALSE, FALSE), CSize(0, 8));
  m_theme.DrawTearOffHandle(&m_dc, rc, TRUE, TRUE);
  EXPECT_TRUE(m_target.IsUniform(CRect(0, 0, 30, 7), RGB(4, 4, 4)));
  EXPECT_TRUE(m_target.IsUniform(CRect(0, 7, 30, 8), kPaper)) << "the last row stays";
  // Drawn over the first strip without refilling the paper, so the pixel shows the inactive colour
  // only if the strip is painted again in full.
  m_theme.DrawTearOffHandle(&m_dc, rc, FALSE, TRUE);
  EXPECT_EQ(m_target.Pixel(15, 3), RGB(5, 5, 5));
}

TEST_F(Office2000Theme, ResizeHandleDots) {
  // SetUp leaves these two colours alone. They get distinct values here because a dot consists of
  // a light part and a grip-coloured part.
  m_theme.m_arrColor[COLOR_WINDOW].SetCustomValue(RGB(6, 6, 6));
  m_theme.m_arrColor[XPCOLOR_TOOLBAR_GRIPPER].SetCustomValue(RGB(7, 7, 7));
  m_theme.DrawResizeHandle(&m_dc, CRect(0, 0, 40, 40), 0);
  // The dots stand 4 pixels apart in the lower right corner. Around (37, 37) the light part shows
  // at (38, 38) and the grip colour at (36, 36), so the light part lies to the lower right.
  for (POINT pt : {POINT{37, 37}, POINT{33, 37}, POINT{37, 33}}) {
    EXPECT_EQ(m_target.Pixel(pt.x + 1, pt.y + 1), RGB(6, 6, 6));
    EXPECT_EQ(m_target.Pixel(pt.x - 1, pt.y - 1), RGB(7, 7, 7));
  }
  m_target.Fill(0xFFFFFFFF);
  m_theme.DrawResizeHandle(&m_dc, CRect(0, 0, 40, 10), 2);
  // Each dot has four pixels in the grip colour, 16 in all. The full count holds only if the grip
  // part is painted after its light one; in the other order the light part would cover some of
  // them.
  EXPECT_EQ(m_target.CountColor(CRect(0, 0, 40, 10), RGB(7, 7, 7)), 4 * 4) << "four whole dots over their light ones";
  EXPECT_EQ(m_target.Pixel(12, 3), RGB(7, 7, 7));
  EXPECT_EQ(m_target.Pixel(14, 5), RGB(6, 6, 6));
}

// A 16 x 16 icon of black pixels.
HICON BlackIcon() {
  // One bit per pixel makes 2 bytes a row, 32 for 16 rows. A zero AND mask makes every pixel
  // opaque, and zero XOR bits then make it black.
  std::vector<BYTE> andMask(32, 0x00), xorMask(32, 0x00);
  return ::CreateIcon(nullptr, 16, 16, 1, 1, andMask.data(), xorMask.data());
}

// A 16 x 16 colour icon of black pixels (its variants map its colours).
HICON BlackColourIcon() {
  HDC hScreen = ::GetDC(nullptr);
  // Made from the screen DC on purpose: a new memory DC holds a monochrome bitmap, and a bitmap
  // compatible with it would have no colours to map.
  HBITMAP hColor = ::CreateCompatibleBitmap(hScreen, 16, 16);
  ::ReleaseDC(nullptr, hScreen);
  HDC hdc = ::CreateCompatibleDC(nullptr);
  // The old bitmap goes back before the DC is deleted, because the colour bitmap must not be
  // selected into a DC when the icon is created from it.
  HGDIOBJ hOld = ::SelectObject(hdc, hColor);
  ::PatBlt(hdc, 0, 0, 16, 16, BLACKNESS);
  ::SelectObject(hdc, hOld);
  ::DeleteDC(hdc);
  // The zero mask again means opaque everywhere, at 2 bytes for each of the 16 rows.
  HBITMAP hMask = ::CreateBitmap(16, 16, 1, 1, std::vector<BYTE>(32, 0x00).data());
  ICONINFO ii = {TRUE, 0, 0, hMask, hColor};
  // CreateIconIndirect copies both bitmaps, so they are deleted right after it and only the icon
  // is handed to the caller.
  HICON hIcon = ::CreateIconIndirect(&ii);
  ::DeleteObject(hMask);
  ::DeleteObject(hColor);
  return hIcon;
}

TEST_F(Office2000Theme, DisabledIconsAreEmbossedUnlessDisabledImagesAreUsed) {
  HICON hIcon = BlackIcon();
  ASSERT_NE(hIcon, nullptr);
  CXTPImageManagerIcon icon(1, 16, 16);
  icon.m_hNormal.SetIcon(hIcon);
  // The five state flags are selected, pressed, enabled, checked and popped up. All of them are
  // FALSE here, which is a disabled icon at rest.
  m_theme.DrawControlImage(&m_dc, CPoint(4, 4), CSize(16, 16), &icon, FALSE, FALSE, FALSE, FALSE,
                           FALSE, TRUE);
  // The icon covers 4 to 19 in both directions, so (20, 20) can only come from a copy moved by
  // one. At (10, 10) both copies overlap, and the shadow must lie on top.
  EXPECT_EQ(m_target.Pixel(4 + 16, 4 + 16), kHighlight) << "the copy one pixel lower right";
  EXPECT_EQ(m_target.Pixel(10, 10), kShadow);

  // Disabled images alone take the icon's own variant; the generating
  // switch makes it from the caption gradient's colours.
  m_theme.m_grcCaption.clrLight_.SetCustomValue(RGB(255, 0, 0));
  m_theme.m_grcCaption.clrDark_.SetCustomValue(RGB(0, 0, 255));
  m_theme.m_bUseDisabledIcons = TRUE;
  COLORREF clrOwn = 0, clrGenerated = 0;
  for (BOOL bGenerate : {FALSE, TRUE}) {
    // A new image for each round, so that a disabled variant made with the switch off cannot serve
    // the round with it on.
    CXTPImageManagerIcon fresh(1, 16, 16);
    fresh.m_hNormal.SetIcon(BlackColourIcon());
    m_theme.m_bGenerateDisabledIcons = bGenerate;
    m_target.Fill(0xFFFFFFFF);
    m_theme.DrawControlImage(&m_dc, CPoint(4, 4), CSize(16, 16), &fresh, FALSE, FALSE, FALSE,
                             FALSE, FALSE, TRUE);
    (bGenerate ? clrGenerated : clrOwn) = m_target.Pixel(10, 10);
  }
  EXPECT_EQ(clrOwn, RGB(0, 0, 0)) << "the icon's own grey variant";
  EXPECT_EQ(clrGenerated, RGB(0, 0, 255)) << "black takes the dark colour";

  m_target.Fill(0xFFFFFFFF);
  // The same image and flags as in the first drawing of this test; only the theme's settings have
  // changed. Neither emboss colour may appear any more.
  m_theme.DrawControlImage(&m_dc, CPoint(4, 4), CSize(16, 16), &icon, FALSE, FALSE, FALSE, FALSE,
                           FALSE, TRUE);
  EXPECT_EQ(m_target.CountColor(CRect(0, 0, 40, 40), kHighlight), 0);
  EXPECT_EQ(m_target.CountColor(CRect(0, 0, 40, 40), kShadow), 0);
  EXPECT_NE(m_target.Pixel(10, 10), kPaper) << "the generated disabled image";
  EXPECT_TRUE(icon.HasDisabledIcon());

  m_target.Fill(0xFFFFFFFF);
  // Selected, pressed and enabled: the icon now covers 5 to 20, which leaves (4, 4) as paper and
  // starts at (5, 5).
  m_theme.DrawControlImage(&m_dc, CPoint(4, 4), CSize(16, 16), &icon, TRUE, TRUE, TRUE, FALSE,
                           FALSE, TRUE);
  EXPECT_EQ(m_target.Pixel(4, 4), kPaper) << "pressed icons move one pixel";
  EXPECT_EQ(m_target.Pixel(5, 5), RGB(0, 0, 0));
  ::DestroyIcon(hIcon);
}

// Enabled icons: the state picks the variant and where it stands
// (pressed ones one pixel lower right, hot ones over their shadow one
// pixel upper left); an indeterminate one is a shadow silhouette.
TEST_F(Office2000Theme, EnabledIconsTakeTheirStatesVariantAndPlace) {
  constexpr COLORREF kNormal = RGB(200, 0, 0), kHot = RGB(0, 200, 0),
                     kChecked = RGB(0, 0, 200), kPressed = RGB(200, 200, 0);
  auto solid = [](COLORREF clr) {
    // MakeIcon takes its pixels in blue, green, red, alpha order, so the channels of the COLORREF
    // are taken apart one by one. Alpha 255 makes the icon a solid square up to its corners, which
    // the placement checks need.
    return zel::testing::MakeIcon(16, 16, [clr](int, int) {
      return zel::testing::Bgra{GetBValue(clr), GetGValue(clr), GetRValue(clr), 255};
    });
  };
  const HICON icons[] = {solid(kNormal), solid(kHot), solid(kChecked), solid(kPressed)};
  CXTPImageManagerIcon icon(1, 16, 16);
  // Each state gets an icon of its own colour, so the centre pixel names the variant that was
  // chosen.
  icon.m_hNormal.SetIcon(icons[0]);
  icon.m_hHot.SetIcon(icons[1]);
  icon.m_hChecked.SetIcon(icons[2]);
  icon.m_hPressed.SetIcon(icons[3]);
  // At the point the icon covers 4 to 19, moved it covers 5 to 20, and up left 3 to 18 with its
  // shadow reaching 20.
  enum Place { kAtPoint, kMoved, kUpLeft };
  // Fading changes only the idle icon, and the shadow shows only under a hot one that is not
  // pressed, checked or popped up. A checked icon keeps its variant when hot or open. An open
  // popup otherwise shows the normal icon even when selected. A press of 1 without the selection
  // looks hot, not pressed.
  const struct {
    const char* name;
    BOOL bSelected, bPressed, bChecked, bPopuped, bFaded, bShadow;
    COLORREF clr;  // kPaper: the faded variant
    Place place;
  } cases[] = {
      {"idle", 0, 0, 0, 0, FALSE, FALSE, kNormal, kAtPoint},
      {"idle, faded icons", 0, 0, 0, 0, TRUE, FALSE, kPaper, kAtPoint},
      {"hot", 1, 0, 0, 0, TRUE, FALSE, kHot, kAtPoint},
      {"hot over its shadow", 1, 0, 0, 0, FALSE, TRUE, kHot, kUpLeft},
      {"pressed", 1, 1, 0, 0, FALSE, TRUE, kPressed, kMoved},
      {"pressed from the keyboard", 0, 2, 0, 0, FALSE, FALSE, kPressed, kMoved},
      {"pressed, pointer outside", 0, 1, 0, 0, FALSE, FALSE, kHot, kAtPoint},
      {"checked", 0, 0, 1, 0, TRUE, FALSE, kChecked, kAtPoint},
      {"checked and hot", 1, 0, 1, 0, FALSE, TRUE, kChecked, kAtPoint},
      {"checked with its popup open", 0, 0, 1, 1, FALSE, FALSE, kChecked, kAtPoint},
      {"popup open", 1, 0, 0, 1, TRUE, TRUE, kNormal, kAtPoint},
      {"indeterminate", 0, 0, 2, 0, FALSE, FALSE, kShadow, kAtPoint},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_theme.m_bEnableFadedIcons = c.bFaded;
    m_theme.m_bEnableIconsShadow = c.bShadow;
    m_target.Fill(0xFFFFFFFF);
    m_theme.DrawControlImage(&m_dc, CPoint(4, 4), CSize(16, 16), &icon, c.bSelected, c.bPressed,
                             TRUE, c.bChecked, c.bPopuped, TRUE);
    // Pixel 12 lies well inside the icon in all three places, so its colour does not depend on the
    // shift.
    const COLORREF clrCentre = m_target.Pixel(12, 12);
    // The faded colour is not fixed here; it only has to differ from both the normal icon and the
    // bare paper.
    if (c.clr == kPaper) {
      EXPECT_NE(clrCentre, kNormal);
      EXPECT_NE(clrCentre, kPaper);
    } else {
      EXPECT_EQ(clrCentre, c.clr);
    }
    // Three corner pixels tell the places apart. (3, 3) is painted only up left, (4, 4) is bare
    // only when moved, and (20, 20) is painted by a moved icon or by the shadow of one that went
    // up left.
    EXPECT_EQ(m_target.Pixel(3, 3) != kPaper, c.place == kUpLeft);
    EXPECT_EQ(m_target.Pixel(4, 4) != kPaper, c.place != kMoved);
    EXPECT_EQ(m_target.Pixel(20, 20) != kPaper, c.place != kAtPoint) << "moved, or the shadow";
  }
  for (HICON hIcon : icons) ::DestroyIcon(hIcon);
}

// Icons as a manager stores them (in its strip, without icon handles):
// masked ones are embossed or drawn as a silhouette; alpha pictures, which
// have no silhouette, take the disabled image instead.
TEST_F(Office2000Theme, StoredIconsAreEmbossedWhenTheyHaveASilhouette) {
  CXTPImageManager manager;
  HICON hMasked = zel::testing::MakeIcon(16, 16, [](int, int) { return zel::testing::Bgra{0, 0, 0, 255}; });
  ASSERT_TRUE(manager.SetIcon(CXTPImageManagerImageHandle(hMasked, TRUE), 1, 0, CSize(16, 16)));
  ::DestroyIcon(hMasked);
  // The same black square as the masked icon, this time as a 32-bit bitmap with alpha, so the two
  // images differ only in how they are stored.
  zel::testing::Dib32 alpha(16, 16);
  alpha.Fill([](int, int) { return zel::testing::Bgra{0, 0, 0, 255}; });
  ASSERT_TRUE(manager.SetIcon(CXTPImageManagerImageHandle(alpha.bitmap()), 2, 0, CSize(16, 16)));
  struct Case {
    const char* name;
    UINT id;
    BOOL bEnabled, bChecked;
    bool embossed;     // a highlight copy moved, the shadow at the point
    bool silhouette;   // the shadow at the point alone
  } cases[] = {
      {"disabled masked icon", 1, FALSE, FALSE, true, false},
      {"disabled alpha picture", 2, FALSE, FALSE, false, false},
      {"indeterminate masked icon", 1, TRUE, 2, false, true},
      {"indeterminate alpha picture", 2, TRUE, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CXTPImageManagerIcon* pIcon = manager.GetImage(c.id, 16);
    ASSERT_NE(pIcon, nullptr);
    // Makes sure the image really comes from the strip. With an icon handle the drawing would be
    // the case the tests above already cover.
    ASSERT_EQ(pIcon->GetIcon().GetIcon(), nullptr);
    m_target.Fill(0xFFFFFFFF);
    m_theme.DrawControlImage(&m_dc, CPoint(4, 4), CSize(16, 16), pIcon, FALSE, FALSE, c.bEnabled,
                             c.bChecked, FALSE, TRUE);
    // As with the icon handle above, (20, 20) lies outside the image, so a highlight there proves
    // the moved copy.
    EXPECT_EQ(m_target.Pixel(4 + 16, 4 + 16) == kHighlight, c.embossed);
    if (c.embossed || c.silhouette) {
      EXPECT_EQ(m_target.Pixel(10, 10), kShadow);
    } else {
      EXPECT_EQ(m_target.CountColor(CRect(0, 0, 40, 40), kShadow), 0);
      EXPECT_NE(m_target.Pixel(10, 10), kPaper) << "the disabled image";
    }
  }
}

TEST(Office2000Default, TheProcessWidePaintManagerIsOffice2000AsTheme0) {
  // Drops whatever theme was set before, so the next call has to build the default itself.
  CXTPPaintManager::SetGlobalTheme(nullptr);
  CXTPPaintManager* pDefault = XTPPaintManager();
  ASSERT_NE(pDefault, nullptr);
  // The global accessor returns the base type. The cast checks the concrete class and gives access
  // to its settings.
  auto* pTheme = dynamic_cast<CXTPCommandBarsOffice2000Theme*>(pDefault);
  ASSERT_NE(pTheme, nullptr);
  EXPECT_EQ(pTheme->m_nTheme, xtpThemeOffice2000) << "stored after SetGlobalTheme's 10";
  EXPECT_EQ(pTheme->m_nMenuTextColor, COLOR_BTNTEXT);
  EXPECT_FALSE(pTheme->m_bEnableFadedIcons);
  EXPECT_FALSE(pTheme->m_bEnableIconsShadow);
  EXPECT_GT(pTheme->GetTextHeight(), 6) << "refreshed when installed";
  EXPECT_EQ(XTPPaintManager(), pDefault) << "built once";
  // Clears the process-wide state again, so later tests do not start with this instance.
  CXTPPaintManager::SetGlobalTheme(nullptr);
}

TEST_F(Office2000Theme, ComboBoxFrameByStateAndSelection) {
  const CRect rc(5, 5, 35, 25);
  // The outer line is painted only for an enabled, hot frame. A disabled frame shows just the
  // inner line, which is highlight for 0 and 1 and shadow for 2 and 3.
  const struct {
    BOOL bEnabled;
    int nSelected;
    COLORREF outer, inner;
  } cases[] = {
      {TRUE, 0, kPaper, kFace},
      {TRUE, 1, kShadow, kFace},    // hot: sunken around the face-coloured line
      {FALSE, 0, kPaper, kHighlight},
      {FALSE, 1, kPaper, kHighlight},
      {FALSE, 2, kPaper, kShadow},  // reached by keyboard
      {FALSE, 3, kPaper, kShadow},
  };
  for (const auto& c : cases) {
    const int nCase = static_cast<int>(&c - cases);
    m_target.Fill(0xFFFFFFFF);
    m_theme.DrawComboBoxFrame(&m_dc, rc, c.bEnabled, c.nSelected);
    // The frame is two lines deep: the outer one runs through 5 and the inner one through 6. At
    // the far corner of (35, 25) the inner line is at (33, 23), and the inside spans 7 to 32 by 7
    // to 22.
    EXPECT_EQ(m_target.Pixel(5, 5), c.outer) << nCase;
    EXPECT_EQ(m_target.Pixel(6, 6), c.inner) << nCase;
    EXPECT_EQ(m_target.Pixel(33, 23), c.inner) << nCase;
    EXPECT_TRUE(m_target.IsUniform(CRect(7, 7, 33, 23), kPaper)) << nCase << ": the inside stays";
  }
}

TEST_F(Office2000Theme, ComboBoxDropButtonByState) {
  // The button lies 1 in from the left, 2 in from the other sides.
  const CRect rc(10, 10, 26, 30);
  const CRect rcButton(11, 12, 24, 28);
  // Idle shows one colour on both corners, hot is raised and dropped is sunken. Disabled draws no
  // edge, only the arrow. The column is the strip at x 10 between the rectangle and the button,
  // filled with the face colour only when hot or dropped.
  const struct {
    BOOL bEnabled;
    int nSelected;
    BOOL bDropped;
    COLORREF topLeft, bottomRight, column;
  } cases[] = {
      {TRUE, 0, FALSE, kHighlight, kHighlight, kPaper},
      {TRUE, 1, FALSE, kHighlight, kShadow, kFace},
      {TRUE, 0, TRUE, kShadow, kHighlight, kFace},
      {FALSE, 1, FALSE, kPaper, kPaper, kPaper},
  };
  for (const auto& c : cases) {
    const int nCase = static_cast<int>(&c - cases);
    m_target.Fill(0xFFFFFFFF);
    m_theme.DrawComboBoxDropButton(&m_dc, rc, c.bEnabled, c.nSelected, c.bDropped);
    EXPECT_EQ(m_target.Pixel(rcButton.left, rcButton.top), c.topLeft) << nCase;
    EXPECT_EQ(m_target.Pixel(rcButton.right - 1, rcButton.bottom - 1), c.bottomRight) << nCase;
    EXPECT_EQ(m_target.Pixel(rcButton.left - 1, rcButton.top + 5), c.column) << nCase;
    EXPECT_GT(m_target.CountColor(rcButton, RGB(3, 3, 3)), 0) << nCase << ": the arrow";
    // Equal counts over the whole target and over the button mean that no arrow pixel falls
    // outside the button.
    EXPECT_EQ(m_target.CountColor(CRect(0, 0, 40, 40), RGB(3, 3, 3)),
              m_target.CountColor(rcButton, RGB(3, 3, 3)))
        << nCase;
  }
}

TEST_F(Office2000Theme, CommandListRowSizeAndHighlight) {
  CXTPCommandBars* pCommandBars = new CXTPCommandBars;
  m_theme.m_nTextHeight = 18;
  // Each side is the larger of icon plus 4 and the text height: 16 + 4 = 20 beats 18.
  EXPECT_EQ(m_theme.DrawCommandListItem(nullptr, nullptr, CRect(), FALSE, FALSE, pCommandBars),
            CSize(20, 20));
  // The width follows the icon, 24 + 4 = 28. A height of 0 adds up to only 4, so the text height
  // of 18 takes over there.
  pCommandBars->GetOptions()->szIcons = CSize(24, 0);
  EXPECT_EQ(m_theme.DrawCommandListItem(nullptr, nullptr, CRect(), FALSE, FALSE, pCommandBars),
            CSize(28, 18)) << "a configured size wins";
  // A zero size means nothing is configured, which lets the automatic choice below take effect.
  // With 32-pixel icons the sum is 36, still under the text height of 40.
  pCommandBars->GetOptions()->szIcons = CSize(0, 0);
  m_theme.m_bAutoResizeIcons = TRUE;
  m_theme.m_nTextHeight = 40;
  EXPECT_EQ(m_theme.DrawCommandListItem(nullptr, nullptr, CRect(), FALSE, FALSE, pCommandBars),
            CSize(40, 40)) << "32-pixel icons from the text height";
  // Both settings go back, so the row drawn below measures 20 by 20 as at the start.
  m_theme.m_bAutoResizeIcons = FALSE;
  m_theme.m_nTextHeight = 18;

  // Drawing without a control only fills the face.
  const CRect rc(0, 10, 40, 30);
  // Without a control there is nothing to measure, so the size is zero even though the row is
  // painted.
  EXPECT_EQ(m_theme.DrawCommandListItem(&m_dc, nullptr, rc, TRUE, TRUE, pCommandBars),
            CSize(0, 0));
  EXPECT_TRUE(m_target.IsUniform(rc, kFace));

  // A selected popup row: highlighted inside a 1-pixel face margin, with
  // the right-pointing arrow in the highlight text colour.
  CXTPControlButton row;
  row.m_controlType = xtpControlPopup;
  m_target.Fill(0xFFFFFFFF);
  EXPECT_EQ(m_theme.DrawCommandListItem(&m_dc, &row, rc, TRUE, TRUE, pCommandBars), CSize(20, 20));
  EXPECT_EQ(m_target.Pixel(0, 15), kFace);
  EXPECT_EQ(m_target.Pixel(1, 15), kSelection);
  EXPECT_EQ(m_target.Pixel(39, 15), kFace);
  EXPECT_EQ(m_target.Pixel(31, 20), RGB(2, 2, 2)) << "the arrow";
  // Released, not deleted, because the object is reference counted and this drops the reference
  // that new gave.
  pCommandBars->InternalRelease();
}

// --- The deterministic paint manager --------------------------------------------

// Combo boxes and edits in a command list: a field from 9 pixels past the
// caption to the right end, framed in the highlight when selected; combo
// boxes add a face-coloured button as wide as a line of the font plus 2.
TEST_F(Office2000Theme, CommandListFieldsOfCombosAndEdits) {
  constexpr COLORREF kWindow = RGB(250, 250, 240);
  m_theme.m_arrColor[COLOR_WINDOW].SetCustomValue(kWindow);
  CXTPCommandBars* pCommandBars = new CXTPCommandBars;
  // The fixture's 40 pixels cannot hold a caption, a field and a button side by side, so this test
  // has a wider target.
  DibTarget target(240, 40);
  zel::testing::DibDC dc(target);
  const CRect rc(0, 8, 240, 32);
  CXTPControlButton row;
  row.SetCaption(L"&Font");
  CFont* pOld = dc.SelectObject(m_theme.GetRegularFont());
  // Measured without the ampersand, which marks the mnemonic and adds no width to the drawn
  // caption.
  const int nCaption = dc.GetTextExtent(CString(L"Font")).cx;
  const int nButton = dc.GetTextExtent(CString(L" ")).cy + 2;
  dc.SelectObject(pOld);
  // The width of the icon cell before the caption: 16 + 4, or the text height if that is larger.
  const int W = std::max(m_theme.GetTextHeight(), 20);
  // With a cell of 20 and a caption of 30, the field starts at 0 + 20 + 9 + 30 = 59. A button 15
  // wide would start at 240 - 15 = 225.
  const int xField = rc.left + W + 9 + nCaption, xButton = rc.right - nButton;
  // Two rows down, past the top line of the frame, so the pixels read along this row are side
  // lines, field or button.
  const int y = rc.top + 2;
  for (XTPControlType type : {xtpControlComboBox, xtpControlEdit}) {
    for (BOOL bSelected : {FALSE, TRUE}) {
      SCOPED_TRACE(type * 10 + bSelected);
      row.m_controlType = type;
      target.Fill(0xFFFFFFFF);
      m_theme.DrawCommandListItem(&dc, &row, rc, bSelected, TRUE, pCommandBars);
      const COLORREF clrFrame = bSelected ? kSelection : kFace;
      EXPECT_EQ(target.Pixel(xField, y), clrFrame);
      EXPECT_EQ(target.Pixel(xField, rc.bottom - 1), clrFrame);
      EXPECT_EQ(target.Pixel(xField + 1, y), kWindow);
      EXPECT_EQ(target.Pixel(rc.right - 1, y), clrFrame);
      if (type == xtpControlEdit) {
        EXPECT_EQ(target.Pixel(rc.right - 3, y), kWindow) << "no button";
      } else if (bSelected) {
        // When selected, a highlight line at xButton separates the field from the button, whose
        // face starts one pixel further right.
        EXPECT_EQ(target.Pixel(xButton, y), kSelection);
        EXPECT_EQ(target.Pixel(xButton + 1, y), kFace);
        EXPECT_EQ(target.Pixel(xButton - 1, y), kWindow);
      } else {
        // Unselected there is no dividing line. The button is inset instead: window colour shows
        // at xButton + 1 and again just before the right frame line.
        EXPECT_EQ(target.Pixel(xButton + 1, y), kWindow);
        EXPECT_EQ(target.Pixel(xButton + 2, y), kFace);
        EXPECT_EQ(target.Pixel(rc.right - 3, y), kFace);
        EXPECT_EQ(target.Pixel(rc.right - 2, y), kWindow);
      }
    }
  }
  pCommandBars->InternalRelease();
}

TEST(TestPaintManager, FixedMetricsAndRecordedCalls) {
  CXTPTestPaintManager pm;
  pm.SetFontHeight(40);
  EXPECT_EQ(pm.GetTextHeight(), CXTPTestPaintManager::kTextHeight) << "whatever the font";
  EXPECT_NE(pm.GetRegularFont()->GetSafeHandle(), nullptr) << "the fonts are real";

  // Made-up addresses that serve only as keys. This works as long as the paint manager compares
  // and records the pointers and never reads through them.
  auto* pFirst = reinterpret_cast<CXTPControl*>(0x1000);
  auto* pSecond = reinterpret_cast<CXTPControl*>(0x2000);
  pm.SetControlSize(pFirst, CSize(40, 22));
  EXPECT_EQ(pm.DrawToolBarControl(nullptr, pFirst, FALSE), CSize(40, 22));
  // No size was set for this control, so it gets the default one.
  EXPECT_EQ(pm.DrawPopupBarControl(nullptr, pSecond, FALSE), pm.m_szDefaultControl);
  EXPECT_TRUE(pm.m_calls.empty()) << "measuring is not recorded by default";

  pm.DrawToolBarControl(nullptr, pFirst, TRUE);
  pm.DrawStateBackground(nullptr, CRect(1, 2, 3, 4), TRUE, FALSE, TRUE, FALSE, FALSE, 1, 0);
  // From here on measuring calls are recorded too. The two measurements made earlier stay out of
  // the list, which therefore has three entries, not five.
  pm.m_bRecordMeasuring = TRUE;
  EXPECT_EQ(pm.DrawBarSeparator(nullptr, nullptr, pSecond, FALSE), CSize(6, 6));
  EXPECT_EQ(pm.Operations(), (std::vector<std::wstring>{L"DrawToolBarControl",
                                                         L"DrawStateBackground",
                                                         L"DrawBarSeparator"}));
  EXPECT_EQ(pm.m_calls[0].pObject, pFirst);
  EXPECT_TRUE(pm.m_calls[0].bDraw);
  EXPECT_EQ(pm.m_calls[1].rc, CRect(1, 2, 3, 4));
  EXPECT_FALSE(pm.m_calls[2].bDraw);
  pm.ClearCalls();
  EXPECT_TRUE(pm.m_calls.empty());
}

}  // namespace
