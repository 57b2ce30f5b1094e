/*
 * Renders small task panels in the different looks off screen and compares single pixels, metrics
 * and theme objects with fixed values. Most tests build a ThemeFixture, change its state (hot,
 * pressed, focused or collapsed), call Reposition where sizes change, render into a DibTarget and
 * probe points derived from the caption, client or item rectangles. That order matters, since the
 * rectangles are read after the layout and must match what was drawn. Hex colours are COLORREFs
 * with red in the low byte: 0xFEECDD is RGB(221, 236, 254). Rectangle right and bottom edges are
 * exclusive, so the last drawn column is right - 1.
 */
#include <gtest/gtest.h>

#include "xtp/common/XTPResourceImages.h"
#include "xtp/taskpanel/XTPTaskPanelExplorerTheme.h"
#include "xtp/taskpanel/XTPTaskPanelListViewTheme.h"
#include "xtp/taskpanel/XTPTaskPanelOffice2003Theme.h"
#include "xtp/taskpanel/XTPTaskPanelPaintManagerPlain.h"
#include "xtp/taskpanel/XTPTaskPanelShortcutBarTheme.h"
#include "xtp/taskpanel/XTPTaskPanelToolboxTheme.h"
#include "xtp/taskpanel/XTPTaskPanelVisualStudioTheme.h"
#include "xtp/taskpanel/tests/TaskPanelTesting.h"
#include "zel/testing/DibTarget.h"

using namespace taskpanel_testing;
using zel::testing::DibTarget;

namespace {

// A normal and a special group of two links each, in the given theme.
class ThemeFixture : public PanelFixture {
 public:
  // The theme is set once both groups exist, and Reposition then lays them out with that theme's
  // margins and heights, so the rectangles are ready when a test body starts. Tests that later
  // change a caption or collapse a group must call Reposition again.
  explicit ThemeFixture(int nTheme) : PanelFixture(200, 300) {
    m_panel.m_bAnimation = FALSE;
    m_normal = AddGroup(2, L"Normal");
    m_special = AddGroup(2, L"Special");
    m_special->SetSpecialGroup(TRUE);
    m_panel.SetTheme(nTheme);
    m_panel.Reposition(FALSE);
  }
  // Inside the client, away from frames and items.
  static CPoint ClientPoint(CXTPTaskPanelGroup* pGroup) {
    // The point lies in the fourth column from the right and three rows below the top: a client
    // area with right 188 and top 40 gives (184, 43).
    const CRect rc = pGroup->GetClientRect();
    return CPoint(rc.right - 4, rc.top + 3);
  }
  // Added first, so it is the upper group; the shortcut bar test relies on this when it expects
  // this caption at row 0.
  CXTPTaskPanelGroup* m_normal;
  CXTPTaskPanelGroup* m_special;
};

}  // namespace

// Compares the exact dynamic type through typeid on the dereferenced pointer. A dynamic_cast would
// not do, because it also accepts derived classes, and theme 0 is the base class that every look
// passes as.
TEST(TaskPanelThemes, EachNumberInstallsItsLookAndScrollBarStyle) {
  struct {
    int theme;
    // The lambdas capture nothing, so each converts to this plain function pointer and every row
    // can carry its own type check.
    bool (*is)(CXTPTaskPanelPaintManager*);
    int scrollBar;
  } cases[] = {
      {0, [](CXTPTaskPanelPaintManager* p) { return typeid(*p) == typeid(CXTPTaskPanelPaintManager); }, 11},
      {1, [](CXTPTaskPanelPaintManager* p) { return typeid(*p) == typeid(CXTPTaskPanelOffice2003Theme); }, 13},
      {2, [](CXTPTaskPanelPaintManager* p) { return typeid(*p) == typeid(CXTPTaskPanelExplorerTheme); }, 1},
      {3, [](CXTPTaskPanelPaintManager* p) { return typeid(*p) == typeid(CXTPTaskPanelPaintManagerPlain); }, 11},
      {4, [](CXTPTaskPanelPaintManager* p) { return typeid(*p) == typeid(CXTPTaskPanelOfficeXPThemePlain); }, 12},
      {5, [](CXTPTaskPanelPaintManager* p) { return typeid(*p) == typeid(CXTPTaskPanelOffice2003ThemePlain); }, 13},
      {6, [](CXTPTaskPanelPaintManager* p) { return typeid(*p) == typeid(CXTPTaskPanelExplorerThemePlain); }, 1},
      {7, [](CXTPTaskPanelPaintManager* p) { return typeid(*p) == typeid(CXTPTaskPanelToolboxTheme); }, 1},
      {8, [](CXTPTaskPanelPaintManager* p) { return typeid(*p) == typeid(CXTPTaskPanelToolboxWhidbeyTheme); }, 1},
      {9, [](CXTPTaskPanelPaintManager* p) { return typeid(*p) == typeid(CXTPTaskPanelListViewTheme); }, 1},
      {10, [](CXTPTaskPanelPaintManager* p) { return typeid(*p) == typeid(CXTPTaskPanelListViewOfficeXPTheme); }, 12},
      {11, [](CXTPTaskPanelPaintManager* p) { return typeid(*p) == typeid(CXTPTaskPanelListViewOffice2003Theme); }, 13},
      {12, [](CXTPTaskPanelPaintManager* p) { return typeid(*p) == typeid(CXTPTaskPanelShortcutBarOffice2003Theme); }, 13},
      {13, [](CXTPTaskPanelPaintManager* p) { return typeid(*p) == typeid(CXTPTaskPanelShortcutBarOffice2007Theme); }, 5},
      {14, [](CXTPTaskPanelPaintManager* p) { return typeid(*p) == typeid(CXTPTaskPanelVisualStudio2010Theme); }, 1},
      {15,
       [](CXTPTaskPanelPaintManager* p) {
         // Themes 15 and 16 install the same class and differ in m_bLight. The type is compared
         // first, so the cast runs only on an object of that class.
         return typeid(*p) == typeid(CXTPTaskPanelVisualStudio2012Theme) &&
                static_cast<CXTPTaskPanelVisualStudio2012Theme*>(p)->m_bLight;
       },
       9},
      {16,
       [](CXTPTaskPanelPaintManager* p) {
         return typeid(*p) == typeid(CXTPTaskPanelVisualStudio2012Theme) &&
                !static_cast<CXTPTaskPanelVisualStudio2012Theme*>(p)->m_bLight;
       },
       10},
      {17, [](CXTPTaskPanelPaintManager* p) { return typeid(*p) == typeid(CXTPTaskPanelOffice2013Theme); }, 8},
  };
  // Each row gets a panel of its own, so no state of one look carries over into the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.theme);
    ThemeFixture f(c.theme);
    EXPECT_TRUE(c.is(f.m_panel.GetPaintManager()));
    EXPECT_EQ(f.m_panel.GetCurrentTheme(), c.theme);
    EXPECT_EQ(f.m_panel.GetScrollBarStyle(), c.scrollBar);
  }
  // A panel that never had SetTheme called starts with the look of theme 2.
  CXTPTaskPanel fresh;
  EXPECT_EQ(typeid(*fresh.GetPaintManager()), typeid(CXTPTaskPanelExplorerTheme));
}

// The scheme is forced before any fixture is built and outlives them all, because the expected hex
// values hold for the blue scheme alone. Entries taken from GetXtremeColor follow the system
// colours of the machine instead.
TEST(TaskPanelThemes, BlueSchemeColoursAtPixels) {
  ForcedScheme scheme(L"NormalColor");
  const COLORREF clrWindow = GetXtremeColor(COLOR_WINDOW);
  struct {
    int theme;
    COLORREF background;  // at the panel's top-left, or its bottom-left without margins
    COLORREF normalClient, specialClient;
    // Rows that leave this out probe row 0. The two list view rows set it and probe row 299, the
    // last of the 300 rows, since their captions start at the top edge.
    bool bottom = false;
  } cases[] = {
      {0, clrWindow, clrWindow, clrWindow},
      {1, 0xFEECDD, 0xFEECDD, 0xFEECDD},
      {2, 0xE7A27B, 0xF7DFD6, 0xFFF3EF},
      {3, 0x935326, clrWindow, clrWindow},
      {5, 0xFEECDD, 0xFEECDD, 0xFEECDD},
      {6, 0xE7A27B, 0xF7DFD6, 0xF7DFD6},
      {7, GetXtremeColor(COLOR_BTNFACE), GetXtremeColor(COLOR_BTNFACE), GetXtremeColor(COLOR_BTNFACE)},
      {9, GetXtremeColor(COLOR_BTNSHADOW), GetXtremeColor(COLOR_BTNSHADOW), GetXtremeColor(COLOR_BTNSHADOW), true},
      {11, 0xFCE7D8, 0xFCE7D8, 0xFCE7D8, true},
      {14, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
      {15, 0xF6F6F6, 0xF6F6F6, 0xF6F6F6},
      {16, 0x262525, 0x262525, 0x262525},
      {17, 0xF8F8F8, 0xF8F8F8, 0xF8F8F8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.theme);
    ThemeFixture f(c.theme);
    // Stops here if the forced scheme did not take effect; otherwise every colour below would be
    // compared with those of another scheme.
    ASSERT_EQ(XTPColorManager()->GetCurrentTheme(), xtpSystemThemeBlue);
    DibTarget t(200, 300);
    f.Render(t);
    EXPECT_EQ(t.Pixel(1, c.bottom ? 299 : 0), c.background);
    const CPoint ptNormal = ThemeFixture::ClientPoint(f.m_normal);
    const CPoint ptSpecial = ThemeFixture::ClientPoint(f.m_special);
    EXPECT_EQ(t.Pixel(ptNormal.x, ptNormal.y), c.normalClient);
    EXPECT_EQ(t.Pixel(ptSpecial.x, ptSpecial.y), c.specialClient);
  }
}

// The probes depend on the blue scheme: the normal caption is checked at its left, near its middle
// and at both upper corners, the special one at a single point inside its fill.
TEST(TaskPanelThemes, ExplorerCaptionsAndButtons) {
  ForcedScheme scheme(L"NormalColor");
  ThemeFixture f(2);
  // Theme 2 installs exactly this class, as the first test checks, so the static_cast is valid.
  auto* pm = static_cast<CXTPTaskPanelExplorerTheme*>(f.m_panel.GetPaintManager());
  EXPECT_TRUE(pm->m_bExplorerTheme);
  // No style library under test: the recoloured icons stand in.
  EXPECT_FALSE(pm->m_bShellStyleBitmaps);
  EXPECT_NE(pm->m_hExpandIcon, nullptr);
  EXPECT_NE(pm->m_hExpandIconSpecial, nullptr);
  DibTarget t(200, 300);
  f.Render(t);
  const CRect rcCaption = f.m_normal->GetCaptionRect();
  // The left half of a blue caption is plain white.
  EXPECT_EQ(t.Pixel(rcCaption.left + 4, rcCaption.top + 3), 0xFFFFFFu);
  // Two columns left of the middle: a caption 176 wide is probed at left + 86, still inside the
  // white half.
  EXPECT_EQ(t.Pixel(rcCaption.left + rcCaption.Width() / 2 - 2, rcCaption.top + 3), 0xFFFFFFu);
  // Rounded corners on both sides show the panel.
  EXPECT_NE(t.Pixel(rcCaption.left, rcCaption.top), 0xFFFFFFu);
  // The right corner is compared with a pixel three rows lower in the same column, not with white,
  // because only the left half is known to be white.
  EXPECT_NE(t.Pixel(rcCaption.right - 1, rcCaption.top), t.Pixel(rcCaption.right - 1, rcCaption.top + 3));
  const CRect rcSpecial = f.m_special->GetCaptionRect();
  // As a COLORREF this is RGB(0, 73, 181), a dark blue against the white of the normal caption.
  EXPECT_EQ(t.Pixel(rcSpecial.left + 3, rcSpecial.top + 3), 0xB54900u);
}

// Themes are created here without a panel and RefreshMetrics is called by hand. The binding is
// overridden first and the colour manager refreshed after it, so that the manager reports the
// unknown theme before any look reads its colours.
TEST(TaskPanelThemes, ExplorerWithoutStyleKeepsItsBaseAndChevrons) {
  CXTPWinThemeWrapper::OverrideBinding(nullptr);
  XTPColorManager()->RefreshColors(TRUE);
  ASSERT_EQ(XTPColorManager()->GetCurrentTheme(), xtpSystemThemeUnknown);
  CXTPTaskPanelExplorerTheme explorer;
  // Must be set before RefreshMetrics, which depends on it: the same class ends with
  // m_bExplorerTheme FALSE here and TRUE in the themed case below, where the flag keeps its
  // default.
  explorer.m_bUseThemedLook = FALSE;
  explorer.RefreshMetrics();
  EXPECT_FALSE(explorer.m_bExplorerTheme);
  EXPECT_EQ(explorer.m_eExpandButtonStyle, xtpTaskPanelExpandButtonChevrons);
  EXPECT_EQ(explorer.m_clrBackground.clrLight_.GetColor(), GetXtremeColor(COLOR_WINDOW));
  CXTPTaskPanelExplorerThemePlain plain;
  plain.m_bUseThemedLook = FALSE;
  plain.RefreshMetrics();
  EXPECT_EQ(plain.m_eExpandButtonStyle, xtpTaskPanelExpandButtonChevrons);
  EXPECT_EQ(plain.m_clrBackground.clrLight_.GetColor(), 0x935326u);
  // Themed without a style: the blended system colours.
  CXTPTaskPanelExplorerTheme themed;
  themed.RefreshMetrics();
  EXPECT_TRUE(themed.m_bExplorerTheme);
  EXPECT_EQ(themed.m_groupSpecial.clrHeadBack.clrLight_.GetColor(), GetXtremeColor(COLOR_ACTIVECAPTION));
  // The expected value comes from the same blend function, so the check holds for whatever system
  // colours the machine has.
  EXPECT_EQ(themed.m_clrBackground.clrLight_.GetColor(),
            CXTPTaskPanelPaintManager::BlendColors(GetXtremeColor(COLOR_INACTIVECAPTION),
                                                   GetXtremeColor(COLOR_WINDOW), 128));
}

TEST(TaskPanelThemes, PlainCaptionsWrapAndUnderline) {
  ThemeFixture f(3);
  // Taken while the caption is still one short word, as the base for the comparison after the text
  // has changed.
  const int nShort = f.m_normal->GetCaptionHeight();
  f.m_normal->SetCaption(L"A caption long enough to need several lines in a narrow panel");
  f.m_panel.Reposition(FALSE);
  // Growth of more than five pixels is required, so that a small change in padding cannot pass for
  // an extra line of text.
  EXPECT_GT(f.m_normal->GetCaptionHeight(), nShort + 5);

  ThemeFixture xp(4);
  DibTarget t(200, 300);
  xp.Render(t);
  EXPECT_EQ(t.Pixel(1, 0), GetXtremeColor(41));
  const CRect rc = xp.m_normal->GetCaptionRect();
  // The underline is one pixel thick: the last caption row has the shadow colour and the row above
  // it already has the background colour again.
  EXPECT_EQ(t.Pixel(rc.left + 5, rc.bottom - 1), GetXtremeColor(COLOR_BTNSHADOW));
  EXPECT_EQ(t.Pixel(rc.left + 5, rc.bottom - 2), GetXtremeColor(41));
}

// The right margin of 0 is what lets the groups touch the edge: in a panel 200 wide the group's
// right side is 200 - 0 = 200, while the left side stays 8 pixels in.
TEST(TaskPanelThemes, Office2003ShowsNoExpandButtonAndReachesTheRightEdge) {
  ThemeFixture f(1);
  CXTPTaskPanelPaintManager* pm = f.m_panel.GetPaintManager();
  EXPECT_EQ(pm->m_eExpandButtonStyle, xtpTaskPanelExpandButtonNone);
  EXPECT_EQ(pm->GetPanelMargins(&f.m_panel), CRect(8, 8, 0, 8));
  EXPECT_EQ(f.m_normal->m_rcGroupCurrent.right, 200);
  EXPECT_GE(pm->GetCaptionHeight(), 20);
  LOGFONT lf = {};
  pm->GetCaptionFont()->GetLogFont(&lf);
  // A positive lfHeight asks GDI for a cell height; a negative one would mean character height, so
  // the sign matters as much as the number.
  EXPECT_EQ(lf.lfHeight, 18);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
}

// Renders the same hot caption twice, first raised and then pressed, and compares the edges and
// the text position of the two pictures.
TEST(TaskPanelThemes, ToolboxPressedCaptionIsSunkenAndItsTextMoves) {
  ThemeFixture f(7);
  f.m_panel.SetHotItem(f.m_normal);
  const CRect rc = f.m_normal->GetCaptionRect();
  DibTarget raised(200, 300);
  f.Render(raised);
  EXPECT_EQ(raised.Pixel(rc.left, rc.top), GetXtremeColor(COLOR_3DHIGHLIGHT));
  EXPECT_EQ(raised.Pixel(rc.right - 1, rc.bottom - 1), GetXtremeColor(COLOR_BTNSHADOW));
  // The field is written directly and the caption stays hot, so the pressed state is the single
  // difference between the two pictures.
  f.m_panel.m_pItemPressed = f.m_normal;
  DibTarget sunken(200, 300);
  f.Render(sunken);
  // Reset right after the render, ahead of the checks, because the ASSERT further down can leave
  // the test early.
  f.m_panel.m_pItemPressed = nullptr;
  EXPECT_EQ(sunken.Pixel(rc.left, rc.top), GetXtremeColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(sunken.Pixel(rc.left + 1, rc.top + 1), GetXtremeColor(COLOR_BTNSHADOW));
  EXPECT_EQ(sunken.Pixel(rc.right - 1, rc.bottom - 1), GetXtremeColor(COLOR_3DHIGHLIGHT));
  // The text: the first text column of the raised caption moves one right and down.
  int x0 = -1, y0 = -1;
  const COLORREF clrText = GetXtremeColor(COLOR_BTNTEXT);
  // Scans column by column from the left, starting two pixels in to skip the frame, and both loops
  // end at the first pixel in the text colour. x0 stays -1 if none is found. A hit at (12, 9) in
  // the raised picture must appear at (13, 10) in the sunken one.
  for (int x = rc.left + 2; x < rc.right - 2 && x0 < 0; ++x)
    for (int y = rc.top + 2; y < rc.bottom - 2 && x0 < 0; ++y)
      if (raised.Pixel(x, y) == clrText) x0 = x, y0 = y;
  ASSERT_GE(x0, 0);
  EXPECT_EQ(sunken.Pixel(x0 + 1, y0 + 1), clrText);
}

TEST(TaskPanelThemes, WhidbeyDrawsThePlusMinusBox) {
  ThemeFixture f(8);
  // Collapses one group so that a single render holds both states of the box, the minus and the
  // plus.
  f.m_panel.ExpandGroup(f.m_special, FALSE);
  f.m_panel.Reposition(FALSE);
  DibTarget t(200, 300);
  f.Render(t);
  for (CXTPTaskPanelGroup* pGroup : {f.m_normal, f.m_special}) {
    SCOPED_TRACE(pGroup->GetCaption().GetString());
    const CRect rc = pGroup->GetCaptionRect();
    // The box is placed from the caption's vertical middle: top 20 and bottom 40 give T = 24, so
    // the minus is probed in row 28 and the plus bar in row 26, where an expanded group shows
    // white.
    const int L = rc.left + 6, T = (rc.top + rc.bottom) / 2 - 6;
    EXPECT_EQ(t.Pixel(L + 1, T), GetXtremeColor(COLOR_BTNSHADOW));
    EXPECT_EQ(t.Pixel(L + 3, T + 4), 0u);  // the minus
    EXPECT_EQ(t.Pixel(L + 4, T + 2), pGroup->IsExpanded() ? 0xFFFFFFu : 0u);  // the bar of the plus
  }
}

TEST(TaskPanelThemes, VisualStudio2010WithoutStylesDrawsThePlusMinusBox) {
  ThemeFixture f(14);
  auto* pm = static_cast<CXTPTaskPanelVisualStudio2010Theme*>(f.m_panel.GetPaintManager());
  // Closed after the theme is installed and before the render, so that drawing finds no tree style
  // and falls back to the same box as in the Whidbey test.
  pm->m_themeTree->CloseThemeData();
  DibTarget t(200, 300);
  f.Render(t);
  const CRect rc = f.m_normal->GetCaptionRect();
  const int L = rc.left + 6, T = (rc.top + rc.bottom) / 2 - 6;
  EXPECT_EQ(t.Pixel(L + 1, T), GetXtremeColor(COLOR_BTNSHADOW));
  EXPECT_EQ(t.Pixel(L + 3, T + 4), 0u);
  EXPECT_EQ(t.Pixel(rc.left + 2, rc.top), 0xDFD4CEu);  // the caption frame
}

// One selected item is rendered with and without the keyboard focus. Theme 17 uses the same colour
// for both, so its row checks that nothing changes.
TEST(TaskPanelThemes, SelectionTurnsInactiveWithoutTheFocus) {
  struct {
    int theme;
    COLORREF focused, unfocused;
  } cases[] = {{15, 0xFF9933, 0xDBCECC}, {16, 0xFF9933, 0x463F3F}, {17, 0xE1E1E1, 0xE1E1E1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.theme);
    ThemeFixture f(c.theme);
    f.m_panel.m_nHotTrackStyle = xtpTaskPanelHighlightItem;
    f.m_panel.Reposition(FALSE);
    CXTPTaskPanelGroupItem* pItem = f.m_normal->GetAt(1);
    pItem->SetItemSelected(TRUE);
    const CRect rc = pItem->GetHitTestRect();
    f.m_panel.SetFocus();
    // Without the focus the first colour would be compared with an unfocused picture, so the row
    // cannot go on if the window did not get it.
    ASSERT_EQ(::GetFocus(), f.m_panel.GetSafeHwnd());
    DibTarget focused(200, 300);
    f.Render(focused);
    EXPECT_EQ(focused.Pixel(rc.right - 2, rc.top + 1), c.focused);
    ::SetFocus(nullptr);
    // SetFocus with null takes the keyboard focus from every window of the thread while the item
    // stays selected, so focus is all that differs from the first picture.
    DibTarget inactive(200, 300);
    f.Render(inactive);
    EXPECT_EQ(inactive.Pixel(rc.right - 2, rc.top + 1), c.unfocused);
  }
}

// The states build on each other, so the order of the steps matters: expanded, collapsed,
// collapsed and hot, then focused as well. The call returns the colour and reports through its
// second argument whether the triangle is filled.
TEST(TaskPanelThemes, VisualStudio2012GlyphFollowsTheGroupState) {
  ThemeFixture f(15);
  f.m_panel.ExpandGroup(f.m_special, FALSE);
  f.m_panel.Reposition(FALSE);
  auto* pm = static_cast<CXTPTaskPanelVisualStudio2012Theme*>(f.m_panel.GetPaintManager());
  BOOL bFilled = FALSE;
  EXPECT_EQ(pm->GetCaptionGlyphColor(f.m_normal, &bFilled).GetColor(), 0x1E1E1Eu);
  EXPECT_TRUE(bFilled);
  EXPECT_EQ(pm->GetCaptionGlyphColor(f.m_special, &bFilled).GetColor(), 0x1E1E1Eu);
  EXPECT_FALSE(bFilled);
  f.m_panel.SetHotItem(f.m_special);
  EXPECT_EQ(pm->GetCaptionGlyphColor(f.m_special, &bFilled).GetColor(), 0xCC7A00u);
  f.m_panel.SetFocusedItem(f.m_special, FALSE, FALSE);
  // The group is still hot here, so this also shows that focus wins over hover: white and filled
  // instead of 0xCC7A00.
  EXPECT_EQ(pm->GetCaptionGlyphColor(f.m_special, &bFilled).GetColor(), 0xFFFFFFu);
  EXPECT_TRUE(bFilled);
  // Drawn: the collapsed triangle's tip in the glyph colour.
  DibTarget t(200, 300);
  // Hover and focus are cleared before the render, since either would change the colour the drawn
  // glyph is compared with.
  f.m_panel.SetHotItem(nullptr);
  f.m_panel.SetFocusedItem(nullptr, FALSE, FALSE);
  f.Render(t);
  const CRect rc = f.m_special->GetCaptionRect();
  // For a caption from 100 to 120 this gives y0 = 100, and y0 + 10 is the middle row, where the
  // tip of the triangle lies.
  const int y0 = (rc.top + rc.bottom) / 2 - 10;
  EXPECT_EQ(t.Pixel(rc.left + 9, y0 + 10), 0x1E1E1Eu);
}

TEST(TaskPanelThemes, Office2013GlyphAndHotCaption) {
  ThemeFixture f(17);
  f.m_panel.ExpandGroup(f.m_special, FALSE);
  f.m_panel.Reposition(FALSE);
  auto* pm = static_cast<CXTPTaskPanelOffice2013Theme*>(f.m_panel.GetPaintManager());
  // Expanded groups take the text colour, collapsed the glyph colour, hot
  // ones the hot glyph colour; filled unless collapsed and not hot.
  struct {
    CXTPTaskPanelGroup* hot;
    CXTPTaskPanelGroup* group;
    COLORREF clr;
    BOOL filled;
  } cases[] = {{nullptr, f.m_normal, 0x444444, TRUE},
               {nullptr, f.m_special, 0x888683, FALSE},
               {f.m_special, f.m_special, 0xD48D2A, TRUE},
               {f.m_normal, f.m_normal, 0xD48D2A, TRUE}};
  for (const auto& c : cases) {
    f.m_panel.SetHotItem(c.hot);
    // Starts as the opposite of the expected value, so a call that never writes the flag fails the
    // check.
    BOOL bFilled = !c.filled;
    EXPECT_EQ(pm->GetCaptionGlyphColor(c.group, &bFilled).GetColor(), c.clr);
    EXPECT_EQ(bFilled, c.filled);
  }
  // Only a hot caption is filled, in the hot fill.
  f.m_panel.SetHotItem(f.m_normal);
  DibTarget t(200, 300);
  f.Render(t);
  const CRect rcHot = f.m_normal->GetCaptionRect(), rcCold = f.m_special->GetCaptionRect();
  // Probed near the upper right corner, away from glyph and text; the hot fill is RGB(205, 230,
  // 247).
  EXPECT_EQ(t.Pixel(rcHot.right - 3, rcHot.top + 2), 0xF7E6CDu);
  EXPECT_EQ(t.Pixel(rcCold.right - 3, rcCold.top + 2), 0xF8F8F8u);
  f.m_panel.SetHotItem(nullptr);
}

// Calls DrawCaptionBackground directly on a small bitmap for each combination of pressed, hot and
// enabled, without rendering the panel.
TEST(TaskPanelThemes, ListViewOffice2003CaptionFollowsPressAndHover) {
  ThemeFixture f(11);
  auto* pm = static_cast<CXTPTaskPanelListViewOffice2003Theme*>(f.m_panel.GetPaintManager());
  // Each of the three fills gets equal start and end colours, so a pixel anywhere inside shows
  // which fill was chosen, whatever the gradient's direction.
  pm->m_grcPushed.SetCustomValue(RGB(10, 20, 30), RGB(10, 20, 30));
  pm->m_grcHot.SetCustomValue(RGB(40, 50, 60), RGB(40, 50, 60));
  pm->m_groupNormal.clrHeadBack.SetCustomValue(RGB(70, 80, 90), RGB(70, 80, 90));
  // Pressed wins over hot and counts even for a disabled group, while hot counts only for an
  // enabled one: the last row is hot but disabled and keeps the normal fill.
  struct {
    BOOL pressed, hot, enabled;
    COLORREF fill;
  } cases[] = {{FALSE, FALSE, TRUE, RGB(70, 80, 90)},
               {FALSE, TRUE, TRUE, RGB(40, 50, 60)},
               {TRUE, TRUE, TRUE, RGB(10, 20, 30)},
               {TRUE, FALSE, FALSE, RGB(10, 20, 30)},
               {FALSE, TRUE, FALSE, RGB(70, 80, 90)}};
  for (const auto& c : cases) {
    f.m_normal->SetEnabled(c.enabled);
    // Both fields are written directly so that each combination, such as pressed without hot, is
    // set exactly as listed.
    f.m_panel.m_pItemPressed = c.pressed ? f.m_normal : nullptr;
    f.m_panel.m_pItemHot = c.hot ? f.m_normal : nullptr;
    DibTarget t(100, 20);
    // A green that no row expects, so a pixel the call left undrawn cannot pass.
    t.Fill(0xFF00FF00);
    const CRect rc(0, 0, 100, 20);
    // The rectangle must come back unchanged in every state, pressed included.
    EXPECT_EQ(pm->DrawCaptionBackground(CDC::FromHandle(t.dc()), f.m_normal, rc), rc);
    // A failure prints the three flags as digits, for example 110 for pressed, hot and disabled.
    EXPECT_EQ(t.Pixel(50, 10), c.fill) << c.pressed << c.hot << c.enabled;
    EXPECT_EQ(t.Pixel(0, 10), GetXtremeColor(COLOR_3DHIGHLIGHT));
    EXPECT_EQ(t.Pixel(99, 10), GetXtremeColor(54));
  }
  f.m_panel.m_pItemPressed = nullptr;
  f.m_panel.m_pItemHot = nullptr;
  f.m_normal->SetEnabled(TRUE);
}

TEST(TaskPanelThemes, ShortcutBar2003SeparatesAllButTheFirstCaption) {
  ThemeFixture f(12);
  DibTarget t(200, 300);
  f.Render(t);
  const COLORREF clrLine = GetXtremeColor(54);
  const CRect rcFirst = f.m_normal->GetCaptionRect();
  const CRect rcSecond = f.m_special->GetCaptionRect();
  EXPECT_EQ(rcFirst.top, 0);
  // The first caption touches the panel's top edge and has nothing above it to be separated from,
  // so its first row must not show the line.
  EXPECT_NE(t.Pixel(rcFirst.left + 3, rcFirst.top), clrLine);
  EXPECT_EQ(t.Pixel(rcSecond.left + 3, rcSecond.top), clrLine);
  // Every client area starts with the line.
  const CRect rcClient = f.m_normal->GetClientRect();
  EXPECT_EQ(t.Pixel(rcClient.left + 3, rcClient.top), clrLine);
  EXPECT_GE(f.m_panel.GetPaintManager()->GetCaptionHeight(), 22);
  // The format holds several DT_ flags, so the centring bit is masked out before it is compared.
  EXPECT_EQ(f.m_panel.GetPaintManager()->m_nCaptionTextFormat & DT_CENTER, static_cast<UINT>(DT_CENTER));
}

namespace {

// The 2007 shortcut-bar look reading a resource-image set of the test's.
class ShortcutBar2007WithImages : public CXTPTaskPanelShortcutBarOffice2007Theme {
 public:
  explicit ShortcutBar2007WithImages(CXTPResourceImages* pImages) : m_pImages(pImages) {}
  CXTPResourceImages* GetResourceImages() const override { return m_pImages; }
  // Not owned. The image sets are locals declared before any panel of the test, so they outlive
  // the looks that read them.
  CXTPResourceImages* m_pImages;
};

}  // namespace

TEST(TaskPanelThemes, ShortcutBar2007FromThePictureThemesAndWithout) {
  CXTPResourceImages none, blue, flat;
  // A set without pictures (an empty one would load the default theme).
  const char kNoPictures[] =
      "[ShortcutBar]\r\nFrameBorder=1 2 3\r\n[Images]\r\nSHORTCUTBARITEMS=Missing\\A.bmp\r\n"
      "SHORTCUTBARSMALLITEMS=Missing\\B.bmp\r\nTOOLBARBUTTONS22=Missing\\C.bmp\r\nTOOLBARBUTTONS50=Missing\\D.bmp\r\n";
  // The size is given without the terminating null that sizeof counts.
  none.ParseIniText(reinterpret_cast<const BYTE*>(kNoPictures), static_cast<DWORD>(sizeof(kNoPictures) - 1));
  // Both themes are read from resources of the running executable, which is the module a null name
  // stands for.
  ASSERT_TRUE(blue.SetResourceModule(::GetModuleHandleW(nullptr), L"OFFICE2007BLUE_INI"));
  ASSERT_TRUE(flat.SetResourceModule(::GetModuleHandleW(nullptr), L"OFFICE2010BLUE_INI"));
  // The first row expects built-in colours: 0xCF9365 is RGB(101, 147, 207), not the 1 2 3 its text
  // gives for FrameBorder, so a set whose pictures are missing does not supply the frame colour
  // either.
  struct {
    CXTPResourceImages* images;
    COLORREF frame, text;
    BOOL flatStyle;
    bool captionLine;  // the frame colour under an idle caption
  } cases[] = {
      {&none, 0xCF9365, 0x894D20, FALSE, false},
      {&blue, RGB(101, 147, 207), RGB(21, 66, 139), FALSE, true},
      {&flat, RGB(132, 157, 189), RGB(30, 57, 91), TRUE, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.frame);
    PanelFixture f(200, 300);
    f.m_panel.m_bAnimation = FALSE;
    CXTPTaskPanelGroup* pFirst = f.AddGroup(2, L"First");
    CXTPTaskPanelGroup* pLast = f.AddGroup(2, L"Last");
    // The pointer is kept to read the colours and the flat flag once the look has been installed
    // and laid out.
    auto* pm = new ShortcutBar2007WithImages(c.images);
    f.m_panel.SetCustomTheme(pm);
    f.m_panel.Reposition(FALSE);
    EXPECT_EQ(pm->m_clrFrameBorder, c.frame);
    EXPECT_EQ(pm->m_groupNormal.clrHead.GetColor(), c.text);
    EXPECT_EQ(pm->m_groupNormal.clrClientLink.GetColor(), c.text);
    EXPECT_EQ(pm->m_bFlatStyle, c.flatStyle);
    DibTarget t(200, 300);
    f.Render(t);
    const CRect rcCaption = pLast->GetCaptionRect();
    // Comparing the result with the flag checks both ways: the line must be there for the blue set
    // and absent for the other two.
    EXPECT_EQ(t.Pixel(rcCaption.left + 20, rcCaption.bottom - 1) == c.frame, c.captionLine);
    if (c.flatStyle) {
      // An idle flat caption shows the flat background.
      EXPECT_EQ(t.Pixel(rcCaption.left + 20, rcCaption.top + 3), RGB(240, 245, 251));
    }
    // The separator under every group's client area but the last one's.
    const CRect rcFirst = pFirst->GetClientRect();
    const CRect rcLast = pLast->GetClientRect();
    EXPECT_EQ(t.Pixel(rcFirst.left + 20, rcFirst.bottom - 1), c.frame);
    EXPECT_NE(t.Pixel(rcLast.left + 20, rcLast.bottom - 1), c.frame);
  }
}
