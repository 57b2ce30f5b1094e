// The Visual Studio 2012 look, light and dark, in a test module without the
// library's STYLE resources: the variant by theme number, the colour table
// from the colour set, and the states, gripper and separators it draws.
// Without the area's resources: the program carries no STYLE resources.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPScrollBarThemeVisualStudio2012.h"
#include "xtp/themes/XTPCommandBarsColorSet.h"
#include "xtp/themes/XTPCommandBarsModernUITheme.h"
#include "xtp/themes/XTPCommandBarsVisualStudio2012Theme.h"
#include "xtp/themes/XTPFrameThemeVisualStudio2012.h"
#include "xtp/themes/XTPStatusBarThemes.h"
#include "xtp/themes/tests/ThemeSchemes.h"
#include "xtp/themes/tests/ThemesTesting.h"

namespace {

using zel::testing::DibTarget;
using Theme = CXTPCommandBarsVisualStudio2012Theme;

// The face colour of each variant. The tests expect it for the bars and for the frame's caption,
// active and inactive alike.
const COLORREF kLightFace = RGB(239, 239, 242);
const COLORREF kDarkFace = RGB(45, 45, 48);

TEST(VisualStudio2012Theme, TheNumberChoosesTheVariantAndItsPainters) {
  // Three numbers lead to two variants: the one without a suffix is light. Each number stays in
  // m_nTheme as given, so the light look can report either of two values.
  const struct {
    int nTheme;
    bool bDark;
  } cases[] = {{xtpThemeVisualStudio2012Light, false},
               {xtpThemeVisualStudio2012, false},
               {xtpThemeVisualStudio2012Dark, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nTheme);
    CXTPPaintManager* pManager = CXTPPaintManager::CreateTheme(c.nTheme);
    auto* pTheme = dynamic_cast<Theme*>(pManager);
    ASSERT_NE(pTheme, nullptr);
    EXPECT_STREQ(pTheme->GetRuntimeClass()->m_lpszClassName,
                 "CXTPCommandBarsVisualStudio2012Theme");
    EXPECT_TRUE(pTheme->IsKindOf(RUNTIME_CLASS(CXTPCommandBarsModernUITheme)));
    EXPECT_EQ(pTheme->m_nTheme, c.nTheme);
    CXTPFramePaintManager* pFrame = pTheme->GetFramePaintManager();
    // Both casts are checked against bDark, so a frame painter that belonged to neither variant,
    // or to the wrong one, would fail.
    EXPECT_EQ(dynamic_cast<CXTPFrameThemeVisualStudio2012Dark*>(pFrame) != nullptr, c.bDark);
    EXPECT_EQ(dynamic_cast<CXTPFrameThemeVisualStudio2012Light*>(pFrame) != nullptr, !c.bDark);
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->m_rcIconMargin.left, 12);
    EXPECT_EQ(pFrame->m_rcIconMargin.right, 12);
    EXPECT_EQ(pFrame->m_clrFrameCaptionActive, c.bDark ? kDarkFace : kLightFace);
    EXPECT_EQ(pFrame->m_clrFrameCaptionInactive, c.bDark ? kDarkFace : kLightFace);
    EXPECT_EQ(dynamic_cast<CXTPCommandBarsColorSetVisualStudio2012Dark*>(pTheme->GetColorSet()) !=
                  nullptr,
              c.bDark);
    EXPECT_NE(dynamic_cast<CXTPStatusBarThemeVisualStudio2012*>(pTheme->GetStatusBarPaintManager()),
              nullptr);
    EXPECT_NE(dynamic_cast<CXTPScrollBarThemeVisualStudio2012*>(pTheme->GetScrollBarPaintManager()),
              nullptr);
    EXPECT_TRUE(pTheme->m_bThickCheckMark);
    EXPECT_EQ(pTheme->GetMdiTabColorStyle(), 13);
    EXPECT_EQ(pTheme->GetMdiTabAppearance(), 1);
    // The painters and caption fills above are there from construction. The colour table is read
    // after this refresh, which fills it from the colour set.
    pTheme->RefreshMetrics();
    EXPECT_EQ(pTheme->GetColor(COLOR_BTNFACE), c.bDark ? kDarkFace : kLightFace);
    EXPECT_EQ(pTheme->GetColor(XPCOLOR_TOOLBAR_FACE), c.bDark ? kDarkFace : kLightFace);
    EXPECT_EQ(pTheme->GetColor(XPCOLOR_HIGHLIGHT_PUSHED),
              c.bDark ? RGB(1, 120, 208) : RGB(0, 122, 204));
    pManager->InternalRelease();
  }
}

// A colour set that gives every one of its colours a value of its own, so
// that a colour-table entry shows which colour of the set it took.
class CPlantedColorSet : public CXTPCommandBarsColorSet {
 public:
  // The set's colours in their order, each planted as Planted(its place).
  enum Colour { kWorkspace, kBarFace, kGripper, kToolbarText, kMenuText, kSelectedText,
                kMenuBorder, kMenuBackground, kHotBorder, kPressedBorder, kCheckedBorder,
                kOptionsBorder, kHotFill, kPressedFill, kCheckedFill, kOptionsFill,
                // These two jump ahead because the colours in between have no entry in
                // kTableEntries. The numbers are places in the array of RefreshColors: 35 is
                // m_csEditNormal.clrBackground and 40 is m_csEditHot.clrBackground. Adding a
                // colour before them there shifts both.
                kEditNormalField = 35, kEditHotField = 40 };
  // The place goes into the blue channel: kHotFill is 12 and becomes RGB(7, 11, 112). The last
  // place, 53, gives 153, well inside a byte, so no two colours of the set come out equal.
  static COLORREF Planted(int nColour) { return RGB(7, 11, 100 + nColour); }

  // Plants the same values on every refresh, whatever the argument, so a theme that refreshes
  // again still shows them.
  void RefreshColors(BOOL) override {
    // The order must follow the Colour enumeration, since the position here is the number planted.
    CXTPPaintManagerColor* const colours[] = {
        &m_clrWorkspace, &m_clrBarFace, &m_clrGripper, &m_clrToolbarText, &m_clrMenuText,
        &m_clrSelectedText, &m_clrMenuBorder, &m_clrMenuBackground, &m_clrHotBorder,
        &m_clrPressedBorder, &m_clrCheckedBorder, &m_clrOptionsBorder, &m_clrHotFill,
        &m_clrPressedFill, &m_clrCheckedFill, &m_clrOptionsFill, &m_clrThemeColor1,
        &m_clrThemeColor2, &m_clrThemeColor3, &m_clrToolbar, &m_clrEditBorder,
        &m_clrCheckFrameNormal, &m_clrCheckFrameHot, &m_clrCheckFrameHotPressed,
        &m_clrCheckFrameDisabled, &m_clrCheckFillNormal, &m_clrCheckFillHot,
        &m_clrCheckFillHotPressed, &m_clrCheckFillDisabled, &m_csEditDisabled.clrFrame,
        &m_csEditDisabled.clrBackground, &m_csEditDisabled.clrDivider,
        &m_csEditDisabled.clrButton, &m_csEditDisabled.clrArrow, &m_csEditNormal.clrFrame,
        &m_csEditNormal.clrBackground, &m_csEditNormal.clrDivider, &m_csEditNormal.clrButton,
        &m_csEditNormal.clrArrow, &m_csEditHot.clrFrame, &m_csEditHot.clrBackground,
        &m_csEditHot.clrDivider, &m_csEditHot.clrButton, &m_csEditHot.clrArrow,
        &m_csEditFocused.clrFrame, &m_csEditFocused.clrBackground, &m_csEditFocused.clrDivider,
        &m_csEditFocused.clrButton, &m_csEditFocused.clrArrow, &m_clrSeparator,
        &m_clrSeparatorHighlight, &m_clrGlyphNormal, &m_clrGlyphPressed, &m_clrGlyphHot};
    // Catches a colour added to or dropped from the list, but not two that changed places.
    static_assert(sizeof(colours) / sizeof(colours[0]) == 54, "every colour of the set");
    for (int i = 0; i < 54; ++i) colours[i]->SetCustomValue(Planted(i));
  }
};

// The light theme with the planted set in place of its own.
class CPlantedTheme : public Theme {
 public:
  CPlantedTheme() : Theme(xtpThemeVisualStudio2012Light) {
    // The base constructor has already made the light set, so it is deleted before the pointer is
    // replaced. The new set holds no planted values until a refresh calls RefreshColors; CThemeBed
    // does that refresh.
    delete m_pColorSet;
    m_pColorSet = new CPlantedColorSet;
  }
};

// The colour a theme shows for an entry of its colour table: drawn where
// the theme draws with the entry (on the bed's bar), else as the table
// answers it to the controls that ask.
COLORREF ShownColour(CCommandBarsTestBed& bed, Theme& theme, int nIndex) {
  CXTPToolBar* pBar = bed.pBar;
  // A new target for each call, so one entry's drawing cannot be read as the answer for another.
  DibTarget target(300, 30);
  target.Fill(0xFFFF00FF);
  CDC* pDC = CDC::FromHandle(target.dc());
  const CRect rc(2, 2, 26, 24);
  // An entry can be right in the table while the drawing uses a different colour. Where there is a
  // drawing method for an entry, the pixel it leaves is therefore taken as the answer, and
  // GetColor answers for the rest: COLOR_BTNFACE, COLOR_WINDOW and the edit border.
  switch (nIndex) {
    case XPCOLOR_TOOLBAR_FACE:
      pBar->m_barPosition = xtpBarTop;
      theme.FillBarBackground(pDC, pBar);
      return target.Pixel(100, 15);
    case XPCOLOR_MENUBAR_FACE:
    case XPCOLOR_MENUBAR_BORDER: {
      // A popup bar: framed in the border, filled with the face.
      pBar->m_barPosition = xtpBarPopup;
      theme.FillBarBackground(pDC, pBar);
      // Put back to the docked position, so that the bar does not stay a popup for the next entry.
      pBar->m_barPosition = xtpBarTop;
      return nIndex == XPCOLOR_MENUBAR_BORDER ? target.Pixel(0, 10) : target.Pixel(100, 10);
    }
    case XPCOLOR_TOOLBAR_GRIPPER:
      pBar->m_barPosition = xtpBarTop;
      theme.DrawFloatingCaption(pDC, pBar, TRUE);
      // The first dot of the gripper pattern, whose layout DottedGripperAndSeparators checks.
      return target.Pixel(10, 5);
    case XPCOLOR_HIGHLIGHT:
    case XPCOLOR_HIGHLIGHT_BORDER:
    case XPCOLOR_HIGHLIGHT_PUSHED:
    case XPCOLOR_HIGHLIGHT_PUSHED_BORDER: {
      // An unchecked menu item, hot or hot and pressed.
      const BOOL bPressed = nIndex == XPCOLOR_HIGHLIGHT_PUSHED ||
                            nIndex == XPCOLOR_HIGHLIGHT_PUSHED_BORDER;
      // The five flags are selected, pressed, enabled, checked and popuped. Checked stays FALSE
      // because a checked menu item is drawn as a check box, in other colours of the set.
      theme.DrawStateBackground(pDC, rc, TRUE, bPressed, TRUE, FALSE, FALSE, xtpBarTypePopup,
                                xtpBarPopup);
      const BOOL bFrame = nIndex == XPCOLOR_HIGHLIGHT_BORDER ||
                          nIndex == XPCOLOR_HIGHLIGHT_PUSHED_BORDER;
      // x = 2 is the left edge of rc and lies on the frame; (12, 12) is well inside and shows the
      // fill.
      return bFrame ? target.Pixel(2, 10) : target.Pixel(12, 12);
    }
    // The call below names the class, which bypasses the virtual override. That shows the base
    // drawing reading these two entries of the table, and not the newer look reading its colour
    // set directly.
    case XPCOLOR_HIGHLIGHT_CHECKED:
    case XPCOLOR_HIGHLIGHT_CHECKED_BORDER:
      // The checked state of the Office XP look the theme is built on.
      theme.CXTPCommandBarsOfficeXPTheme::DrawStateBackground(
          pDC, rc, FALSE, FALSE, TRUE, TRUE, FALSE, xtpBarTypeNormal, xtpBarTop);
      return nIndex == XPCOLOR_HIGHLIGHT_CHECKED_BORDER ? target.Pixel(2, 10)
                                                        : target.Pixel(12, 12);
    case COLOR_APPWORKSPACE:
      theme.FillMdiWorkspace(pDC, CRect(0, 0, 300, 30), CRect(0, 0, 0, 0));
      return target.Pixel(150, 15);
    case XPCOLOR_MENUBAR_TEXT:
      return theme.GetStateTextColor(FALSE, FALSE, TRUE, FALSE, FALSE, xtpBarTypePopup,
                                     xtpBarPopup);
    // Differs from the menu text above in the first flag: the item is selected, which brings in
    // the highlight text.
    case XPCOLOR_HIGHLIGHT_TEXT:
      return theme.GetStateTextColor(TRUE, FALSE, TRUE, FALSE, FALSE, xtpBarTypePopup,
                                     xtpBarPopup);
    case XPCOLOR_TOOLBAR_TEXT:
      return theme.GetStateTextColor(FALSE, FALSE, TRUE, FALSE, FALSE, xtpBarTypeNormal,
                                     xtpBarTop);
    default:
      return theme.GetColor(nIndex);
  }
}

// The colour-table entries the look fills from its colour set, with the
// light and dark values of the look and the planted colour each shows.
const struct {
  int nIndex;
  COLORREF clrLight, clrDark;
  // Place in CPlantedColorSet's enumeration. The real values alone cannot prove the mapping, as
  // some coincide: in the light look hot border and hot fill are both RGB(254, 254, 254), so an
  // entry wired to the wrong one would pass. With planted values they are 108 and 112 in blue and
  // cannot be confused.
  int nPlanted;
} kTableEntries[] = {
    {COLOR_BTNFACE, RGB(239, 239, 242), RGB(45, 45, 48), CPlantedColorSet::kBarFace},
    {XPCOLOR_TOOLBAR_FACE, RGB(239, 239, 242), RGB(45, 45, 48), CPlantedColorSet::kBarFace},
    {XPCOLOR_TOOLBAR_GRIPPER, RGB(153, 153, 153), RGB(70, 70, 74), CPlantedColorSet::kGripper},
    {XPCOLOR_TOOLBAR_TEXT, RGB(30, 30, 30), RGB(241, 241, 241), CPlantedColorSet::kToolbarText},
    {XPCOLOR_MENUBAR_TEXT, RGB(30, 30, 30), RGB(241, 241, 241), CPlantedColorSet::kMenuText},
    {XPCOLOR_HIGHLIGHT_TEXT, RGB(30, 30, 30), RGB(241, 241, 241),
     CPlantedColorSet::kSelectedText},
    {XPCOLOR_MENUBAR_BORDER, RGB(204, 206, 219), RGB(51, 51, 55), CPlantedColorSet::kMenuBorder},
    {XPCOLOR_MENUBAR_FACE, RGB(231, 232, 236), RGB(27, 27, 28),
     CPlantedColorSet::kMenuBackground},
    {XPCOLOR_HIGHLIGHT_BORDER, RGB(254, 254, 254), RGB(62, 62, 64), CPlantedColorSet::kHotBorder},
    {XPCOLOR_HIGHLIGHT, RGB(254, 254, 254), RGB(62, 62, 64), CPlantedColorSet::kHotFill},
    {XPCOLOR_HIGHLIGHT_PUSHED_BORDER, RGB(0, 122, 204), RGB(0, 122, 204),
     CPlantedColorSet::kPressedBorder},
    {XPCOLOR_HIGHLIGHT_PUSHED, RGB(0, 122, 204), RGB(1, 120, 208),
     CPlantedColorSet::kPressedFill},
    {XPCOLOR_HIGHLIGHT_CHECKED_BORDER, RGB(50, 153, 255), RGB(50, 153, 255),
     CPlantedColorSet::kCheckedBorder},
    {XPCOLOR_HIGHLIGHT_CHECKED, RGB(240, 239, 241), RGB(45, 45, 48),
     CPlantedColorSet::kCheckedFill},
    {XPCOLOR_EDITCTRLBORDER, RGB(252, 252, 252), RGB(51, 51, 55),
     CPlantedColorSet::kEditNormalField},
    {COLOR_WINDOW, RGB(255, 255, 255), RGB(63, 63, 70), CPlantedColorSet::kEditHotField},
    {COLOR_APPWORKSPACE, RGB(239, 239, 242), RGB(45, 45, 48), CPlantedColorSet::kWorkspace},
};

// A theme on a bed of its own, refreshed; the bed's manager holds it.
class CThemeBed {
 public:
  // The bed is built first, as a member declared ahead of m_pTheme. The theme is refreshed before
  // anything draws with it, the bed's previous manager is released, and the new theme's reference
  // passes to the command bars, so callers hand in a new theme and never release it.
  explicit CThemeBed(Theme* pTheme) : m_pTheme(pTheme) {
    pTheme->RefreshMetrics();
    if (bed.pCommandBars->m_pPaintManager) bed.pCommandBars->m_pPaintManager->InternalRelease();
    bed.pCommandBars->m_pPaintManager = pTheme;
    bed.pBar->m_barPosition = xtpBarTop;
  }
  // The bar leaves its tracking mode before the bed it belongs to is destroyed.
  ~CThemeBed() { bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE); }
  CThemeBed(const CThemeBed&) = delete;
  CThemeBed& operator=(const CThemeBed&) = delete;
  COLORREF Shown(int nIndex) { return ShownColour(bed, *m_pTheme, nIndex); }

  CCommandBarsTestBed bed;

 private:
  Theme* m_pTheme;
};

TEST(VisualStudio2012Theme, TheColourTableShowsTheLookInBothVariants) {
  CThemeBed light(new Theme(xtpThemeVisualStudio2012Light));
  CThemeBed dark(new Theme(xtpThemeVisualStudio2012Dark));
  for (const auto& e : kTableEntries) {
    SCOPED_TRACE(e.nIndex);
    EXPECT_EQ(light.Shown(e.nIndex), e.clrLight);
    EXPECT_EQ(dark.Shown(e.nIndex), e.clrDark);
  }
}

TEST(VisualStudio2012Theme, EachTableEntryTakesItsOwnColourOfTheSet) {
  CThemeBed planted(new CPlantedTheme);
  for (const auto& e : kTableEntries) {
    SCOPED_TRACE(e.nIndex);
    // An entry that took its neighbour's colour shows up by number: XPCOLOR_HIGHLIGHT must read
    // RGB(7, 11, 112), and 108 in the blue would mean it was given the hot border.
    EXPECT_EQ(planted.Shown(e.nIndex), CPlantedColorSet::Planted(e.nPlanted));
  }
}

TEST(VisualStudio2012Theme, RefreshLeavesUnsetEntriesAloneAndFixesTheStatusColours) {
  Theme light(xtpThemeVisualStudio2012Light);
  light.RefreshMetrics();
  // The light set names no theme colours: the Modern UI refresh's stay.
  CXTPCommandBarsModernUITheme plain;
  plain.RefreshMetrics();
  EXPECT_EQ(light.m_clrThemeColor1.GetColor(), plain.m_clrThemeColor1.GetColor());
  EXPECT_EQ(light.m_clrThemeColor2.GetColor(), plain.m_clrThemeColor2.GetColor());
  Theme dark(xtpThemeVisualStudio2012Dark);
  dark.RefreshMetrics();
  EXPECT_EQ(dark.m_clrThemeColor1.GetColor(), RGB(255, 255, 255));
  EXPECT_EQ(dark.m_clrThemeColor2.GetColor(), RGB(153, 153, 153));
  EXPECT_EQ(dark.m_clrThemeColor3.GetColor(), RGB(255, 255, 255));
  // The status bar's fixed blue.
  EXPECT_EQ(dark.m_clrStatusBackground, RGB(1, 120, 208));
  EXPECT_EQ(dark.m_clrStatusGrayText, RGB(1, 120, 208));
  EXPECT_EQ(dark.m_clrStatusLight, RGB(84, 191, 255));
  EXPECT_EQ(dark.m_clrStatusDark, RGB(0, 91, 158));
}

TEST(VisualStudio2012Theme, WithoutStyleResourceBarsDrawAndTheFrameHasNoParts) {
  // No STYLE resource can be found in this program, so HasStyleArchive is FALSE and the frame's
  // border part has no element. The bar drawing further down has to work all the same.
  CSchemeBed<Theme> f(xtpThemeVisualStudio2012Dark, xtpSystemThemeUnknown);
  Theme* pTheme = f.theme();
  ASSERT_NE(pTheme, nullptr);
  EXPECT_FALSE(pTheme->HasStyleArchive());
  auto* pFrame = dynamic_cast<CXTPFrameThemeVisualStudio2012*>(pTheme->GetFramePaintManager());
  ASSERT_NE(pFrame, nullptr);
  EXPECT_FALSE(pFrame->m_bPartsLoaded);
  EXPECT_EQ(pFrame->GetBorderPart(CXTPFrameThemeModernUI::kBorderTop, TRUE)->HasElement(), FALSE);
  f.bed.pBar->m_barPosition = xtpBarTop;
  CXTPControl* pButton = f.AddButton(100, CRect(30, 2, 54, 24));
  // m_bSelected is the hot state of a control; no mouse is involved in these tests.
  pButton->m_bSelected = TRUE;
  DibTarget target(300, 30);
  f.Draw(f.bed.pBar, target);
  // The button ends at x = 54, so (100, 15) is bare bar and (40, 12) lies inside the button.
  EXPECT_EQ(target.Pixel(100, 15), kDarkFace);
  // A hot button: frame in hot border, inside in hot fill.
  EXPECT_EQ(target.Pixel(40, 12), RGB(62, 62, 64));
}

TEST(VisualStudio2012Theme, MenuCheckBoxesByState) {
  Theme theme(xtpThemeVisualStudio2012Light);
  theme.RefreshMetrics();
  const CXTPCommandBarsColorSet& cs = *theme.GetColorSet();
  // Disabled outranks the other two: selected and pressed together still give the disabled
  // colours. Pressed without selected, as when the mouse is held down and moved off the item,
  // draws no box at all.
  const struct {
    BOOL bSelected, bPressed, bEnabled;
    COLORREF clrFrame, clrFill;  // unset: nothing drawn
  } cases[] = {
      {FALSE, FALSE, TRUE, cs.m_clrCheckFrameNormal, cs.m_clrCheckFillNormal},
      {TRUE, FALSE, TRUE, cs.m_clrCheckFrameHot, cs.m_clrCheckFillHot},
      {TRUE, TRUE, TRUE, cs.m_clrCheckFrameHotPressed, cs.m_clrCheckFillHotPressed},
      {FALSE, FALSE, FALSE, cs.m_clrCheckFrameDisabled, cs.m_clrCheckFillDisabled},
      {TRUE, TRUE, FALSE, cs.m_clrCheckFrameDisabled, cs.m_clrCheckFillDisabled},
      {FALSE, TRUE, TRUE, XTP_COLOR_UNSET, XTP_COLOR_UNSET},
  };
  DibTarget target(40, 30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bSelected * 100 + c.bPressed * 10 + c.bEnabled);
    target.Fill(0xFFFF00FF);
    theme.DrawStateBackground(CDC::FromHandle(target.dc()), CRect(0, 0, 24, 22), c.bSelected,
                              c.bPressed, c.bEnabled, TRUE, FALSE, xtpBarTypePopup, xtpBarPopup);
    if (c.clrFrame == XTP_COLOR_UNSET) {
      // All 1200 pixels must still be paper, compared with a tolerance of 0.
      EXPECT_EQ(target.CountColor(CRect(0, 0, 40, 30), RGB(255, 0, 255), 0), 40 * 30);
      continue;
    }
    // The box from (3, 1) to (24, 21), framed twice.
    EXPECT_EQ(target.Pixel(2, 10), RGB(255, 0, 255));
    // The item is (0, 0, 24, 22). The box is moved in by 3 on the left and by 1 at top and bottom,
    // and two nested one-pixel frames cover x = 3 and 4. The pixels just outside, at x = 2, y = 0
    // and y = 21, must stay paper.
    EXPECT_EQ(target.Pixel(3, 10), c.clrFrame);
    EXPECT_EQ(target.Pixel(4, 10), c.clrFrame);
    EXPECT_EQ(target.Pixel(12, 1), c.clrFrame);
    EXPECT_EQ(target.Pixel(12, 0), RGB(255, 0, 255));
    EXPECT_EQ(target.Pixel(12, 10), c.clrFill);
    EXPECT_EQ(target.Pixel(12, 21), RGB(255, 0, 255));
  }
}

TEST(VisualStudio2012Theme, ToolbarStatesAndTheOpenPopup) {
  Theme theme(xtpThemeVisualStudio2012Dark);
  theme.RefreshMetrics();
  const CXTPCommandBarsColorSet& cs = *theme.GetColorSet();
  // The order of precedence: pressed wins over checked, while hot and checked mix, with the
  // checked border round the hot fill. A button whose popup is open takes the menu's border and
  // background, so that it matches the menu hanging from it.
  const struct {
    BOOL bSelected, bPressed, bChecked, bPopuped;
    COLORREF clrFrame, clrFill;
  } cases[] = {
      {TRUE, FALSE, FALSE, FALSE, cs.m_clrHotBorder, cs.m_clrHotFill},
      {TRUE, TRUE, FALSE, FALSE, cs.m_clrPressedBorder, cs.m_clrPressedFill},
      {TRUE, TRUE, TRUE, FALSE, cs.m_clrPressedBorder, cs.m_clrPressedFill},
      {TRUE, FALSE, TRUE, FALSE, cs.m_clrCheckedBorder, cs.m_clrHotFill},
      {FALSE, FALSE, TRUE, FALSE, cs.m_clrCheckedBorder, cs.m_clrCheckedFill},
      {FALSE, FALSE, FALSE, TRUE, cs.m_clrMenuBorder, cs.m_clrMenuBackground},
  };
  DibTarget target(40, 30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bSelected * 1000 + c.bPressed * 100 + c.bChecked * 10 + c.bPopuped);
    target.Fill(0xFFFF00FF);
    theme.DrawStateBackground(CDC::FromHandle(target.dc()), CRect(2, 2, 26, 24), c.bSelected,
                              c.bPressed, TRUE, c.bChecked, c.bPopuped, xtpBarTypeNormal, xtpBarTop);
    EXPECT_EQ(target.Pixel(2, 10), c.clrFrame);
    // The right edge is exclusive, so the last column of (2, 2, 26, 24) is x = 25.
    EXPECT_EQ(target.Pixel(25, 10), c.clrFrame);
    EXPECT_EQ(target.Pixel(12, 12), c.clrFill);
    EXPECT_EQ(target.Pixel(1, 10), RGB(255, 0, 255));
  }
}

TEST(VisualStudio2012Theme, EditFieldBackgroundFollowsTheComboState) {
  CCommandBarsTestBed bed;
  Theme theme(xtpThemeVisualStudio2012Light);
  theme.RefreshMetrics();
  const CXTPCommandBarsColorSet& cs = *theme.GetColorSet();
  auto* pCombo = new CXTPControlComboBox;
  // The combo goes to the bed here and is not deleted by the test.
  bed.Add(500, CRect(10, 2, 160, 24), pCombo);
  EXPECT_EQ(theme.GetEditBackColor(pCombo), cs.m_csEditNormal.clrBackground.GetColor());
  pCombo->m_bSelected = TRUE;
  EXPECT_EQ(theme.GetEditBackColor(pCombo), RGB(255, 255, 255));
  EXPECT_EQ(theme.GetEditBackColor(pCombo), cs.m_csEditHot.clrBackground.GetColor());
  // Selected is still set at this point, so the check shows that focus outranks hot.
  pCombo->m_bFocused = TRUE;
  EXPECT_EQ(theme.GetEditBackColor(pCombo), cs.m_csEditFocused.clrBackground.GetColor());
  // Both flags are cleared first, which leaves disabled as the one state that can explain the next
  // colour.
  pCombo->m_bFocused = FALSE;
  pCombo->m_bSelected = FALSE;
  pCombo->m_bEnabled = FALSE;
  EXPECT_EQ(theme.GetEditBackColor(pCombo), cs.m_csEditDisabled.clrBackground.GetColor());
  // Other controls keep the base colour.
  CXTPControl* pButton = bed.Add(501, CRect(170, 2, 190, 24));
  CXTPCommandBarsModernUITheme plain;
  plain.RefreshMetrics();
  // The qualified call asks the base class on the same theme object, so both answers come from one
  // colour table and can differ only if the override treats a button specially.
  EXPECT_EQ(theme.GetEditBackColor(pButton), theme.CXTPCommandBarsModernUITheme::GetEditBackColor(pButton));
}

TEST(VisualStudio2012Theme, GlyphColourByControlState) {
  CCommandBarsTestBed bed;
  Theme theme(xtpThemeVisualStudio2012Dark);
  theme.RefreshMetrics();
  const CXTPCommandBarsColorSet& cs = *theme.GetColorSet();
  CXTPControl* pButton = bed.Add(100, CRect(10, 2, 30, 24));
  auto* pSplit = new CXTPControlPopup;
  pSplit->m_controlType = xtpControlSplitButtonPopup;
  bed.Add(101, CRect(40, 2, 70, 24), pSplit);
  // A pressed split button keeps the hot glyph, since its press belongs to the main part and the
  // arrow part stays hot; SplitButtonHotAndPressedParts shows the same for the fills. A disabled
  // control takes the disabled check frame's colour even while it is selected.
  const struct {
    CXTPControl* pControl;
    int bEnabled, bSelected, bPressed;
    COLORREF clr;
  } cases[] = {
      {pButton, TRUE, FALSE, FALSE, cs.m_clrGlyphNormal},
      {pButton, TRUE, TRUE, FALSE, cs.m_clrGlyphHot},
      {pButton, TRUE, TRUE, TRUE, cs.m_clrGlyphPressed},
      {pSplit, TRUE, TRUE, TRUE, cs.m_clrGlyphHot},
      {pButton, FALSE, TRUE, FALSE, cs.m_clrCheckFrameDisabled},
  };
  for (const auto& c : cases) {
    c.pControl->m_bEnabled = c.bEnabled;
    c.pControl->m_bSelected = c.bSelected;
    c.pControl->m_bPressed = c.bPressed;
    EXPECT_EQ(theme.GetControlGlyphColor(c.pControl), c.clr)
        << c.bEnabled << c.bSelected << c.bPressed;
  }
}

TEST(VisualStudio2012Theme, DottedGripperAndSeparators) {
  CSchemeBed<Theme> f(xtpThemeVisualStudio2012Light, xtpSystemThemeUnknown);
  Theme* pTheme = f.theme();
  ASSERT_NE(pTheme, nullptr);
  CXTPToolBar* pBar = f.bed.pBar;
  const COLORREF clrGripper = pTheme->GetColorSet()->m_clrGripper;
  DibTarget target(300, 30);
  CDC* pDC = CDC::FromHandle(target.dc());
  // With FALSE nothing needs to be drawn and the call reports the space the gripper takes, 20
  // pixels of width.
  EXPECT_EQ(pTheme->DrawFloatingCaption(pDC, pBar, FALSE), CSize(20, 0));
  target.Fill(0xFFFFFFFF);
  pTheme->DrawFloatingCaption(pDC, pBar, TRUE);
  // The dots are staggered: rows 5 and 9 have them at x = 10 and 14, and row 7 between them at x =
  // 12. The pattern repeats every 4 pixels both ways, and the other pixels read here must stay
  // white.
  EXPECT_EQ(target.Pixel(10, 5), clrGripper);
  EXPECT_EQ(target.Pixel(10, 9), clrGripper);
  EXPECT_EQ(target.Pixel(10, 6), RGB(255, 255, 255));
  EXPECT_EQ(target.Pixel(12, 7), clrGripper);
  EXPECT_EQ(target.Pixel(12, 5), RGB(255, 255, 255));
  EXPECT_EQ(target.Pixel(14, 5), clrGripper);
  EXPECT_EQ(target.Pixel(11, 5), RGB(255, 255, 255));

  CXTPControl* pButton = f.AddButton(100, CRect(40, 2, 60, 24));
  // Measuring returns the separator's size, 6 by 6. Drawing returns an empty size, so a caller
  // must take the space from the measuring call.
  EXPECT_EQ(pTheme->DrawBarSeparator(pDC, pBar, pButton, FALSE), CSize(6, 6));
  target.Fill(0xFFFFFFFF);
  EXPECT_EQ(pTheme->DrawBarSeparator(pDC, pBar, pButton, TRUE), CSize(0, 0));
  // The lines are placed from the control that follows: for a left edge of 40 the separator is at
  // 40 - 4 = 36 and its highlight at 37.
  EXPECT_EQ(target.Pixel(36, 10), pTheme->GetColorSet()->m_clrSeparator);
  EXPECT_EQ(target.Pixel(37, 10), pTheme->GetColorSet()->m_clrSeparatorHighlight);
  EXPECT_EQ(target.Pixel(36, 3), RGB(255, 255, 255));  // from 2 below the row top
  EXPECT_EQ(target.Pixel(36, 4), pTheme->GetColorSet()->m_clrSeparator);
  // A control shorter than its row: the lines span the row, not the control.
  CXTPControl* pShort = f.AddButton(101, CRect(80, 10, 100, 18));
  target.Fill(0xFFFFFFFF);
  pTheme->DrawBarSeparator(pDC, pBar, pShort, TRUE);
  EXPECT_EQ(target.Pixel(76, 3), RGB(255, 255, 255));
  EXPECT_EQ(target.Pixel(76, 4), pTheme->GetColorSet()->m_clrSeparator);
  EXPECT_EQ(target.Pixel(77, 25), pTheme->GetColorSet()->m_clrSeparatorHighlight);
  EXPECT_EQ(target.Pixel(76, 26), RGB(255, 255, 255));
}

TEST(VisualStudio2012Theme, ThemedBackgroundsOfTheToolbarButtons) {
  CSchemeBed<Theme> f(xtpThemeVisualStudio2012Light, xtpSystemThemeUnknown);
  Theme* pTheme = f.theme();
  ASSERT_NE(pTheme, nullptr);
  const CXTPCommandBarsColorSet& cs = *pTheme->GetColorSet();
  // The id decides here: the Add or Remove button gets a background from this method. For the
  // ordinary button FALSE comes back and its pixels stay white, which leaves the drawing to the
  // caller.
  CXTPControl* pAdd = f.AddButton(XTP_ID_TOOLBAR_ADDORREMOVE, CRect(10, 2, 30, 24));
  CXTPControl* pOther = f.AddButton(101, CRect(40, 2, 60, 24));
  DibTarget target(100, 30);
  target.Fill(0xFFFFFFFF);
  CDC* pDC = CDC::FromHandle(target.dc());
  EXPECT_TRUE(pTheme->DrawThemedControlBackground(pDC, pAdd));
  // The frame comes from the checked colours and the inside from the hot ones, the same mix a hot
  // and checked toolbar button has.
  EXPECT_EQ(target.Pixel(10, 10), cs.m_clrCheckedBorder.GetColor());
  EXPECT_EQ(target.Pixel(20, 10), cs.m_clrHotFill.GetColor());
  EXPECT_FALSE(pTheme->DrawThemedControlBackground(pDC, pOther));
  EXPECT_EQ(target.Pixel(50, 10), RGB(255, 255, 255));
}

TEST(VisualStudio2012Theme, ComboFieldButtonAndDividerInTheStateColours) {
  CSchemeBed<Theme> f(xtpThemeVisualStudio2012Light, xtpSystemThemeUnknown);
  Theme* pTheme = f.theme();
  ASSERT_NE(pTheme, nullptr);
  const CXTPCommandBarsColorSet& cs = *pTheme->GetColorSet();
  auto* pCombo = new CXTPControlComboBox;
  pCombo->SetDropDown(TRUE);
  f.bed.Add(500, CRect(10, 2, 160, 24), pCombo);
  DibTarget target(200, 30);
  CDC* pDC = CDC::FromHandle(target.dc());
  const struct {
    BOOL bSelected;
    const CXTPCommandBarsColorSet::EDITCOLORS* pColors;
  } cases[] = {{FALSE, &cs.m_csEditNormal}, {TRUE, &cs.m_csEditHot}};
  // Measuring sets the drop-down button's width.
  pTheme->DrawComboBoxControl(pDC, pCombo, FALSE);
  // The positions below are counted from the button's width, so a width of 0 would put xButton on
  // the combo's right edge and the pixels read there would prove nothing.
  ASSERT_GT(pCombo->GetThumbWidth(), 4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bSelected);
    pCombo->m_bSelected = c.bSelected;
    target.Fill(0xFFFF00FF);
    EXPECT_EQ(pTheme->DrawComboBoxControl(pDC, pCombo, TRUE), CSize(0, 0));
    const CRect rc = pCombo->GetRect();
    // The field begins after the label and ends at the combo's right edge; the button takes the
    // last GetThumbWidth() pixels of it.
    const int xField = rc.left + pCombo->GetLabelWidth();
    const int xButton = rc.right - pCombo->GetThumbWidth();
    EXPECT_EQ(target.Pixel(xField, 12), c.pColors->clrFrame.GetColor());
    EXPECT_EQ(target.Pixel(xField + 1, rc.bottom - 2), c.pColors->clrBackground.GetColor());
    // The divider is the single column just left of the button, so xButton - 1 must have its
    // colour and xButton + 1 already the button's.
    EXPECT_EQ(target.Pixel(xButton - 1, rc.top + 2), c.pColors->clrDivider.GetColor());
    EXPECT_EQ(target.Pixel(xButton + 1, rc.top + 2), c.pColors->clrButton.GetColor());
    CRect rcButton(xButton, rc.top + 1, rc.right - 1, rc.bottom - 1);
    // The arrow's exact place depends on the button's width, so its pixels are counted inside the
    // button's frame and not read one by one.
    EXPECT_GT(target.CountColor(rcButton, c.pColors->clrArrow.GetColor()), 3);
  }
}

TEST(VisualStudio2012Theme, SplitButtonHotAndPressedParts) {
  CSchemeBed<Theme> f(xtpThemeVisualStudio2012Dark, xtpSystemThemeUnknown);
  Theme* pTheme = f.theme();
  ASSERT_NE(pTheme, nullptr);
  const CXTPCommandBarsColorSet& cs = *pTheme->GetColorSet();
  auto* pSplit = new CXTPControlPopup;
  pSplit->m_controlType = xtpControlSplitButtonPopup;
  f.bed.Add(101, CRect(10, 2, 50, 24), pSplit);
  DibTarget target(60, 30);
  CDC* pDC = CDC::FromHandle(target.dc());
  const CRect rc(10, 2, 50, 24);
  // Where the drop-down part begins, counted back from the right edge. When the button is hot this
  // column holds the line between the two parts.
  const int xDrop = rc.right - pTheme->m_nSplitButtonDropDownWidth;
  pSplit->m_bSelected = TRUE;
  target.Fill(0xFFFF00FF);
  pTheme->DrawSplitButtonBackground(pDC, pSplit, rc);
  EXPECT_EQ(target.Pixel(15, 5), cs.m_clrHotFill.GetColor());
  EXPECT_EQ(target.Pixel(xDrop, 5), cs.m_clrSeparator.GetColor());
  // Selected stays set, so this is a press under the mouse. The main part turns to the pressed
  // fill while the drop-down part, read two pixels past the line, keeps the hot one.
  pSplit->m_bPressed = TRUE;
  target.Fill(0xFFFF00FF);
  pTheme->DrawSplitButtonBackground(pDC, pSplit, rc);
  EXPECT_EQ(target.Pixel(15, 5), cs.m_clrPressedFill.GetColor());
  EXPECT_EQ(target.Pixel(xDrop + 2, 5), cs.m_clrHotFill.GetColor());
  // Disabled: only the arrow.
  pSplit->m_bEnabled = FALSE;
  target.Fill(0xFFFF00FF);
  pTheme->DrawSplitButtonBackground(pDC, pSplit, rc);
  EXPECT_EQ(target.Pixel(15, 5), RGB(255, 0, 255));
  EXPECT_GT(target.CountColor(rc, cs.m_clrCheckFrameDisabled.GetColor()), 3);
}

}  // namespace

namespace {

// The toolbar's expand button: its arrow and chevrons in the glyph colour
// of its state, the arrow with a bar three pixels above it; other triangles
// (a combo's drop-down arrow) stay plain.
TEST(VisualStudio2012Theme, ExpandButtonGlyphsByState) {
  CSchemeBed<Theme> f(xtpThemeVisualStudio2012Dark, xtpSystemThemeUnknown);
  Theme* pTheme = f.theme();
  ASSERT_NE(pTheme, nullptr);
  const CXTPCommandBarsColorSet& cs = *pTheme->GetColorSet();
  auto* pExpand = new CXTPControlPopup;
  f.bed.Add(200, CRect(288, 1, 300, 30), pExpand);
  // An open popup takes the pressed colour with or without the mouse over the button, so it
  // outranks hot.
  const struct {
    BOOL bSelected, bPopup;
    COLORREF clr;
  } states[] = {{FALSE, FALSE, cs.m_clrGlyphNormal},
                {TRUE, FALSE, cs.m_clrGlyphHot},
                {TRUE, TRUE, cs.m_clrGlyphPressed},
                {FALSE, TRUE, cs.m_clrGlyphPressed}};
  // Docked on top the arrow is (292..296, 23..25): its bar is row 20 from
  // x 290 to 296; on a left bar (6..8, 5..9): row 2 from 4 to 8.
  const struct {
    XTPBarPosition position;
    CRect rc;
    // Points worked out from the two rectangles. The bar's row is three above the arrow's first
    // row: 23 - 3 = 20 on top and 5 - 3 = 2 on the left. The bar is longer on a top bar, 7 pixels
    // from 290 to 296, than on a left one, 5 pixels from 4 to 8.
    CPoint ptArrow, ptBarFirst, ptBarLast, ptChevron;
  } layouts[] = {
      {xtpBarTop, CRect(288, 1, 300, 30), {294, 23}, {290, 20}, {296, 20}, {293, 4}},
      {xtpBarLeft, CRect(2, 2, 28, 14), {7, 7}, {4, 2}, {8, 2}, {5, 7}},
  };
  DibTarget target(300, 30);
  for (const auto& l : layouts) {
    f.bed.pBar->m_barPosition = l.position;
    // The same control is used in both layouts, so it is moved along with the bar's position
    // before drawing.
    pExpand->SetRect(l.rc);
    for (const auto& s : states) {
      SCOPED_TRACE(testing::Message() << l.position << " " << s.bSelected << s.bPopup);
      pExpand->m_bSelected = s.bSelected;
      pExpand->m_bPopup = s.bPopup;
      target.Fill(0xFFFF00FF);
      BOOL bHidden = TRUE;
      pTheme->DrawSpecialButton(CDC::FromHandle(target.dc()), 0, pExpand, f.bed.pBar, TRUE,
                                &bHidden);
      EXPECT_EQ(target.Pixel(l.ptArrow.x, l.ptArrow.y), s.clr) << "the arrow";
      EXPECT_EQ(target.Pixel(l.ptBarFirst.x, l.ptBarFirst.y), s.clr) << "the bar's left end";
      EXPECT_EQ(target.Pixel(l.ptBarLast.x, l.ptBarLast.y), s.clr) << "the bar's right end";
      // The pixels next to both ends must not have the glyph colour. Together with the two end
      // points this pins the bar's length.
      EXPECT_NE(target.Pixel(l.ptBarFirst.x - 1, l.ptBarFirst.y), s.clr);
      EXPECT_NE(target.Pixel(l.ptBarLast.x + 1, l.ptBarLast.y), s.clr);
      // A coloured pixel here would join the bar to the arrow below it.
      EXPECT_NE(target.Pixel(l.ptBarFirst.x + 2, l.ptBarFirst.y + 1), s.clr) << "a gap below it";
      EXPECT_EQ(target.Pixel(l.ptChevron.x, l.ptChevron.y), s.clr) << "the chevron";
    }
  }
  pExpand->m_bPopup = FALSE;

  // Any other triangle is the plain one: its coloured rows have no gap.
  const COLORREF clrArrow = RGB(10, 20, 30);
  target.Fill(0xFFFF00FF);
  pTheme->DrawDropDownGlyph(CDC::FromHandle(target.dc()), CRect(100, 5, 115, 25), clrArrow);
  // Finds the first and last rows that contain the arrow's colour and counts the rows that have
  // it. For a solid triangle the count equals the distance between them plus one. A bar above
  // would break that: with row 20 and rows 23 to 25 the count is 4 but the span is 6.
  int nFirst = -1, nLast = -1, nRows = 0;
  for (int y = 0; y < 30; ++y) {
    // Blank rows are skipped without moving nLast, so a gap inside the glyph shows up as a count
    // smaller than the span.
    if (target.CountColor(CRect(0, y, 300, y + 1), clrArrow) == 0) continue;
    if (nFirst < 0) nFirst = y;
    nLast = y;
    ++nRows;
  }
  ASSERT_GE(nFirst, 0) << "an arrow was drawn";
  EXPECT_EQ(nRows, nLast - nFirst + 1) << "no bar above the drop-down arrow";
}

}  // namespace
