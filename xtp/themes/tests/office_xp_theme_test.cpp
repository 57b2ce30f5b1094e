// The Office XP look drawn through real bars into 32-bit DIBs: bar faces,
// borders and grippers, the state rectangles of toolbar buttons, an open
// popup joined to its button, menu rows, icons by state, the check mark's
// colour and the tear-off strip.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPImageManagerImageHandle.h"
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// Every table entry its own colour, so that a pixel names the entry.
COLORREF Entry(int n) { return RGB(n * 3, 90 + n, 250 - n * 3); }

// Returns a theme whose colours are all known, with the reference from CreateTheme still to be
// handed on; SetUp gives it to the command bars and checks the class.
CXTPCommandBarsOfficeXPTheme* MakeTheme() {
  auto* pTheme =
      static_cast<CXTPCommandBarsOfficeXPTheme*>(CXTPPaintManager::CreateTheme(xtpThemeOfficeXP));
  pTheme->RefreshMetrics();
  // Written after RefreshMetrics so that these values stay. Entry 61, for example, becomes
  // RGB(183, 151, 67).
  for (int n = 1; n <= XTP_COLOR_MAX_INDEX; ++n) pTheme->m_arrColor[n].SetCustomValue(Entry(n));
  return pTheme;
}

// The theme is shared by the fixture and the command bars, each with a counted reference. Tests
// set control, bar and theme fields by hand, paint with Draw and compare pixels with Entry. Every
// test has a new fixture, so changed colours and flags do not reach the next one.
class OfficeXPTheme : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_theme->IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOfficeXPTheme)));
    // The old theme's reference is released before its pointer is overwritten, and the one from
    // MakeTheme passes to the command bars.
    if (bed.pCommandBars->m_pPaintManager) bed.pCommandBars->m_pPaintManager->InternalRelease();
    bed.pCommandBars->m_pPaintManager = m_theme;
    // A second reference for the fixture itself: m_theme stays valid until TearDown even if the
    // command bars let go of theirs earlier.
    m_theme->InternalAddRef();
  }
  void TearDown() override {
    // Several tests end with a menu still open. TearDown also runs after a failed assertion, so
    // menu tracking is ended here and not at the end of each test.
    bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
    m_theme->InternalRelease();
  }

  // The bar's client area as its window paints it.
  void Draw(CXTPCommandBar* pBar, DibTarget& target) {
    target.Fill(0xFFFFFFFF);
    pBar->DrawCommandBar(CDC::FromHandle(target.dc()),
                         CRect(0, 0, target.width(), target.height()));
  }

  CXTPCommandBarsOfficeXPTheme* m_theme = MakeTheme();
  CCommandBarsTestBed bed;
};

TEST_F(OfficeXPTheme, BarFacesBordersAndGrippers) {
  // nFrame is expected at the outer corners and nCorner one pixel further in. The face is expected
  // from (2, 2), so a docked bar's border is two pixels wide. It shows against the face only on
  // the plain toolbar, where the two colours differ.
  const struct {
    const char* name;
    XTPBarType type;
    XTPBarPosition position;
    BOOL bFlatToolBar;
    int nFace, nFrame, nCorner;
  } cases[] = {
      {"docked toolbar", xtpBarTypeNormal, xtpBarTop, FALSE, XPCOLOR_TOOLBAR_FACE, COLOR_3DFACE,
       COLOR_3DFACE},
      {"flat toolbar", xtpBarTypeNormal, xtpBarTop, TRUE, COLOR_3DFACE, COLOR_3DFACE, COLOR_3DFACE},
      {"menu bar", xtpBarTypeMenuBar, xtpBarTop, FALSE, COLOR_3DFACE, COLOR_3DFACE, COLOR_3DFACE},
  };
  DibTarget target(300, 30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bed.pBar->m_barType = c.type;
    bed.pBar->m_barPosition = c.position;
    m_theme->m_bFlatToolBar = c.bFlatToolBar;
    Draw(bed.pBar, target);
    EXPECT_EQ(target.Pixel(150, 15), Entry(c.nFace));
    EXPECT_EQ(target.Pixel(0, 0), Entry(c.nFrame));
    EXPECT_EQ(target.Pixel(299, 29), Entry(c.nFrame));
    EXPECT_EQ(target.Pixel(1, 1), Entry(c.nCorner));
    EXPECT_EQ(target.Pixel(298, 1), Entry(c.nCorner));
    EXPECT_EQ(target.Pixel(2, 2), Entry(c.nFace));
    // The gripper: short lines every other row from y 5.
    EXPECT_EQ(target.Pixel(3, 5), Entry(XPCOLOR_TOOLBAR_GRIPPER));
    // The lines cover columns 3 to 5 and the odd rows 5 to 23, ten in all on a bar 30 high; row 25
    // is already bare.
    EXPECT_EQ(target.Pixel(5, 23), Entry(XPCOLOR_TOOLBAR_GRIPPER));
    EXPECT_EQ(target.Pixel(3, 6), Entry(c.nFace));
    EXPECT_EQ(target.Pixel(6, 5), Entry(c.nFace));
    EXPECT_EQ(target.Pixel(3, 25), Entry(c.nFace));
  }

  // Floating: a double frame in entry 61 with its inner corners rounded.
  bed.pBar->m_barType = xtpBarTypeNormal;
  bed.pBar->m_barPosition = xtpBarFloating;
  m_theme->m_bFlatToolBar = FALSE;
  Draw(bed.pBar, target);
  // The frame takes rings 0 and 1. (2, 27) and (297, 27) lie inside it but have its colour too,
  // while their neighbours (3, 27) and (2, 26) are face: that single pixel rounds a corner.
  for (POINT pt : {POINT{0, 0}, POINT{1, 1}, POINT{2, 27}, POINT{297, 27}, POINT{298, 28}})
    EXPECT_EQ(target.Pixel(pt.x, pt.y), Entry(61)) << pt.x << "," << pt.y;
  EXPECT_EQ(target.Pixel(3, 27), Entry(XPCOLOR_TOOLBAR_FACE));
  EXPECT_EQ(target.Pixel(2, 26), Entry(XPCOLOR_TOOLBAR_FACE));
}

TEST_F(OfficeXPTheme, ButtonStatesFillAndFrame) {
  constexpr int kNone = -1;
  // The values are more than on and off. A selection of 1 is ignored on a disabled button, but 2
  // and 3 still highlight it. A press of 1 looks pushed only while the button is selected too; a
  // press of 2 does so by itself. Checked and hot together look pushed, and a disabled checked
  // button has a frame colour of its own, entry 58.
  const struct {
    const char* name;
    int nSelected, nPressed, nChecked;
    BOOL bEnabled;
    int nFill, nBorder;
  } cases[] = {
      {"normal", 0, 0, 0, TRUE, kNone, kNone},
      {"hot", 1, 0, 0, TRUE, XPCOLOR_HIGHLIGHT, XPCOLOR_HIGHLIGHT_BORDER},
      {"pressed under the pointer", 1, 1, 0, TRUE, XPCOLOR_HIGHLIGHT_PUSHED,
       XPCOLOR_HIGHLIGHT_PUSHED_BORDER},
      {"pressed, pointer outside", 0, 1, 0, TRUE, XPCOLOR_HIGHLIGHT, XPCOLOR_HIGHLIGHT_BORDER},
      {"pressed from the keyboard", 0, 2, 0, TRUE, XPCOLOR_HIGHLIGHT_PUSHED,
       XPCOLOR_HIGHLIGHT_PUSHED_BORDER},
      {"checked", 0, 0, 1, TRUE, XPCOLOR_HIGHLIGHT_CHECKED, XPCOLOR_HIGHLIGHT_CHECKED_BORDER},
      {"checked and hot", 1, 0, 1, TRUE, XPCOLOR_HIGHLIGHT_PUSHED, XPCOLOR_HIGHLIGHT_PUSHED_BORDER},
      {"indeterminate", 0, 0, 2, TRUE, XPCOLOR_3DFACE, XPCOLOR_HIGHLIGHT_CHECKED_BORDER},
      {"indeterminate and hot", 1, 0, 2, TRUE, XPCOLOR_HIGHLIGHT_PUSHED,
       XPCOLOR_HIGHLIGHT_PUSHED_BORDER},
      {"disabled", 1, 0, 0, FALSE, kNone, kNone},
      {"disabled and checked", 0, 0, 1, FALSE, XPCOLOR_HIGHLIGHT_CHECKED, 58},
      {"disabled, keyboard selection", 2, 0, 0, FALSE, XPCOLOR_HIGHLIGHT, XPCOLOR_HIGHLIGHT_BORDER},
      {"disabled and checked, keyboard selection", 3, 0, 1, FALSE, XPCOLOR_HIGHLIGHT_PUSHED,
       XPCOLOR_HIGHLIGHT_BORDER},
  };
  CXTPControl* pButton = bed.Add(1, CRect(40, 4, 64, 26));
  DibTarget target(300, 30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pButton->m_bSelected = c.nSelected;
    pButton->m_bPressed = c.nPressed;
    pButton->m_bChecked = c.nChecked;
    pButton->m_bEnabled = c.bEnabled;
    Draw(bed.pBar, target);
    // A button without a fill or frame leaves the bar's face visible, so kNone becomes that entry
    // for the comparison.
    const int nFill = c.nFill == kNone ? XPCOLOR_TOOLBAR_FACE : c.nFill;
    const int nBorder = c.nBorder == kNone ? XPCOLOR_TOOLBAR_FACE : c.nBorder;
    // Two points inside, the second right behind the frame's corner, then the first and last
    // pixels of the frame and one pixel outside. Together they show a frame one pixel wide that
    // stays within the button.
    EXPECT_EQ(target.Pixel(52, 15), Entry(nFill));
    EXPECT_EQ(target.Pixel(41, 5), Entry(nFill));
    EXPECT_EQ(target.Pixel(40, 4), Entry(nBorder));
    EXPECT_EQ(target.Pixel(63, 25), Entry(nBorder));
    EXPECT_EQ(target.Pixel(39, 15), Entry(XPCOLOR_TOOLBAR_FACE));
  }
}

TEST_F(OfficeXPTheme, TextColoursByState) {
  // Disabled outranks the other states, with a different grey in menus and on toolbars. In a menu
  // a check alone leaves the text colour as it is; on a toolbar it gives the highlight text. An
  // open popup keeps the toolbar's text though selected and pressed. bPressed may be 2, which
  // counts as pushed without a selection. A normal bar in popup position takes the menu's text
  // colour.
  const struct {
    BOOL bSelected, bPressed, bEnabled, bChecked, bPopuped;
    int barType, barPosition, nEntry;
  } cases[] = {
      {FALSE, FALSE, FALSE, FALSE, FALSE, xtpBarTypePopup, xtpBarPopup, XPCOLOR_GRAYTEXT},
      {TRUE, FALSE, TRUE, TRUE, FALSE, xtpBarTypePopup, xtpBarPopup, XPCOLOR_HIGHLIGHT_TEXT},
      {FALSE, FALSE, TRUE, TRUE, FALSE, xtpBarTypePopup, xtpBarPopup, XPCOLOR_MENUBAR_TEXT},
      {TRUE, FALSE, FALSE, FALSE, FALSE, xtpBarTypeNormal, xtpBarTop, 60},
      {TRUE, TRUE, TRUE, FALSE, TRUE, xtpBarTypeNormal, xtpBarTop, XPCOLOR_TOOLBAR_TEXT},
      {FALSE, FALSE, TRUE, TRUE, FALSE, xtpBarTypeNormal, xtpBarTop, XPCOLOR_HIGHLIGHT_TEXT},
      {FALSE, 2, TRUE, FALSE, FALSE, xtpBarTypeNormal, xtpBarTop, XPCOLOR_PUSHED_TEXT},
      {TRUE, FALSE, TRUE, TRUE, FALSE, xtpBarTypeNormal, xtpBarTop, XPCOLOR_PUSHED_TEXT},
      {TRUE, TRUE, TRUE, FALSE, FALSE, xtpBarTypeNormal, xtpBarTop, XPCOLOR_PUSHED_TEXT},
      {TRUE, FALSE, TRUE, FALSE, FALSE, xtpBarTypeNormal, xtpBarTop, XPCOLOR_HIGHLIGHT_TEXT},
      {FALSE, TRUE, TRUE, FALSE, FALSE, xtpBarTypeNormal, xtpBarTop, XPCOLOR_HIGHLIGHT_TEXT},
      {FALSE, FALSE, TRUE, FALSE, FALSE, xtpBarTypeNormal, xtpBarTop, XPCOLOR_TOOLBAR_TEXT},
      {FALSE, FALSE, TRUE, FALSE, FALSE, xtpBarTypeNormal, xtpBarPopup, XPCOLOR_MENUBAR_TEXT},
  };
  int i = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(m_theme->GetStateTextColor(c.bSelected, c.bPressed, c.bEnabled, c.bChecked,
                                         c.bPopuped, c.barType, c.barPosition),
              Entry(c.nEntry))
        << "case " << i;
    ++i;
  }
}

TEST_F(OfficeXPTheme, AnOpenPopupSharesABorderRowWithItsButton) {
  auto* pPopup = static_cast<CXTPControlPopup*>(bed.pBar->GetControls()->Add(xtpControlPopup, 0));
  pPopup->SetRect(CRect(10, 0, 60, 22));
  auto* pPopupBar = static_cast<CXTPPopupBar*>(pPopup->GetCommandBar());
  // The captions make the menu wider than the 50 pixel button, so that its top row has a stretch
  // beyond the button to probe.
  for (int nId = 501; nId <= 503; ++nId)
    pPopupBar->GetControls()->Add(xtpControlButton, nId)->SetCaption(L"A rather long item");
  pPopup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(pPopup->IsPopupOpen());

  // The popup starts one row up: the exclude rectangle lost a pixel.
  CRect rcWindow;
  ::GetWindowRect(pPopupBar->GetSafeHwnd(), &rcWindow);
  // The point just below the button's left end. A top edge one less puts the menu's first row over
  // the button's last row, 21. AdjustExcludeRect makes that room by shrinking the button's
  // rectangle.
  const POINT ptBelow = bed.ScreenPoint(10, 22);
  EXPECT_EQ(rcWindow.left, ptBelow.x);
  EXPECT_EQ(rcWindow.top, ptBelow.y - 1);
  ASSERT_GT(rcWindow.Width(), 60);

  CRect rcClient;
  pPopupBar->GetClientRect(&rcClient);
  DibTarget popup(rcClient.Width(), rcClient.Height());
  Draw(pPopupBar, popup);
  // The shared row opens one pixel in from the button's ends.
  EXPECT_EQ(popup.Pixel(0, 0), Entry(XPCOLOR_MENUBAR_BORDER));
  // Menu columns 0 to 49 lie under the button. Columns 1 to 48 take the face and join the two; 0
  // and 49 stay border, as does column 55, which is past the button.
  EXPECT_EQ(popup.Pixel(1, 0), Entry(XPCOLOR_TOOLBAR_FACE));
  EXPECT_EQ(popup.Pixel(48, 0), Entry(XPCOLOR_TOOLBAR_FACE));
  EXPECT_EQ(popup.Pixel(49, 0), Entry(XPCOLOR_MENUBAR_BORDER));
  EXPECT_EQ(popup.Pixel(55, 0), Entry(XPCOLOR_MENUBAR_BORDER));
  EXPECT_EQ(popup.Pixel(1, 1), Entry(XPCOLOR_MENUBAR_FACE));
  EXPECT_EQ(popup.Pixel(popup.width() - 1, 5), Entry(XPCOLOR_MENUBAR_BORDER));
  EXPECT_EQ(popup.Pixel(popup.width() - 2, 5), Entry(XPCOLOR_MENUBAR_FACE));
  // The icon column, from the left border.
  EXPECT_EQ(popup.Pixel(1, popup.height() / 2), Entry(XPCOLOR_TOOLBAR_FACE));

  // The open button: the popup's face framed in the popup's border.
  DibTarget toolbar(300, 30);
  // Painted while the menu is still open, since the button has this look only in that state.
  Draw(bed.pBar, toolbar);
  EXPECT_EQ(toolbar.Pixel(10, 0), Entry(XPCOLOR_MENUBAR_BORDER));
  EXPECT_EQ(toolbar.Pixel(59, 21), Entry(XPCOLOR_MENUBAR_BORDER));
  EXPECT_EQ(toolbar.Pixel(30, 1), Entry(XPCOLOR_TOOLBAR_FACE));
}

// The rows of an open menu, new and restored from an old state.
TEST_F(OfficeXPTheme, MenuRows) {
  auto* pPopup = static_cast<CXTPControlPopup*>(bed.pBar->GetControls()->Add(xtpControlPopup, 0));
  pPopup->SetRect(CRect(10, 0, 60, 22));
  auto* pMenu = static_cast<CXTPPopupBar*>(pPopup->GetCommandBar());
  CXTPControls* pItems = pMenu->GetControls();
  CXTPControl* pHot = pItems->Add(xtpControlButton, 501);
  pHot->SetCaption(L"Cut");
  CXTPControl* pChecked = pItems->Add(xtpControlButton, 502);
  pChecked->SetCaption(L"Word wrap");
  pChecked->m_bChecked = TRUE;
  CXTPControl* pLocked = pItems->Add(xtpControlButton, 503);
  pLocked->SetCaption(L"Locked");
  pLocked->m_bChecked = TRUE;
  pLocked->m_bEnabled = FALSE;
  CXTPControl* pLabel = pItems->Add(xtpControlLabel, 504);
  pLabel->SetCaption(L"Recent");
  CXTPControl* pExit = pItems->Add(xtpControlButton, 505);
  pExit->SetCaption(L"Exit");
  pExit->SetBeginGroup(TRUE);
  // Commands without a handler are disabled when the menu opens.
  for (int nId : {501, 502, 505}) bed.site.AddCommandHandler(nId);
  // 503 has no command handler. Its update handler reports the same checked and disabled state as
  // the fields above, so an update on opening cannot change what the row should show.
  bed.site.m_updateHandlers[503] = [](CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(1);
    pCmdUI->Enable(FALSE);
  };

  // The new popup has to come first: the style bit set for the old one is not cleared again in
  // this test.
  const struct {
    BOOL bOldState;
    int nShift;  // of the icon cell: half the text gap, none in old popups
  } cases[] = {{FALSE, 4}, {TRUE, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bOldState ? "old state" : "new");
    pPopup->OnClick(FALSE, CPoint(20, 10));
    ASSERT_TRUE(pPopup->IsPopupOpen());
    if (c.bOldState) pMenu->m_dwStyle |= 0x400000;
    // Selected by hand, so the test does not depend on where the pointer is.
    pHot->m_bSelected = 1;
    CRect rcClient;
    pMenu->GetClientRect(&rcClient);
    DibTarget menu(rcClient.Width(), rcClient.Height());
    Draw(pMenu, menu);
    const int nGutter = m_theme->GetPopupGutterWidth(pMenu);
    // The width of an icon cell: a text height of 13 gives the minimum of 20, one of 18 gives 22.
    const int nCell = std::max(m_theme->GetTextHeight() + 4, 20);

    CRect rc = pHot->GetRect();
    EXPECT_EQ(menu.Pixel(rc.right - 3, rc.CenterPoint().y), Entry(XPCOLOR_HIGHLIGHT));
    EXPECT_EQ(menu.Pixel(rc.left, rc.top), Entry(XPCOLOR_HIGHLIGHT_BORDER));

    // The check square, 20 pixels for 16-pixel icons, centred in the cell.
    rc = pChecked->GetRect();
    // With a cell of 20 the square starts at the row's left edge plus 4 + 10 - 10 = 4, or at the
    // edge itself in an old popup. Ten pixels above the row's centre is its top.
    int x = rc.left + c.nShift + nCell / 2 - 10, y = rc.CenterPoint().y - 10;
    EXPECT_EQ(menu.Pixel(x, y), Entry(XPCOLOR_HIGHLIGHT_CHECKED_BORDER));
    EXPECT_EQ(menu.Pixel(x + 1, y + 1), Entry(XPCOLOR_HIGHLIGHT_CHECKED));
    EXPECT_EQ(menu.Pixel(x - 1, y + 1), Entry(XPCOLOR_TOOLBAR_FACE));
    // Disabled: only the frame, over the icon column.
    rc = pLocked->GetRect();
    x = rc.left + c.nShift + nCell / 2 - 10, y = rc.CenterPoint().y - 10;
    EXPECT_EQ(menu.Pixel(x, y), Entry(58));
    // The column's face inside the frame shows that a disabled check has no fill.
    EXPECT_EQ(menu.Pixel(x + 1, y + 1), Entry(XPCOLOR_TOOLBAR_FACE));

    // Label bands start after the icon column only in old popups.
    rc = pLabel->GetRect();
    EXPECT_EQ(menu.Pixel(rc.right - 2, rc.CenterPoint().y), Entry(XPCOLOR_LABEL));
    EXPECT_EQ(menu.Pixel(rc.left + 1, rc.CenterPoint().y),
              Entry(c.bOldState ? XPCOLOR_TOOLBAR_FACE : XPCOLOR_LABEL));

    // The separator two rows above the group's first item, after the column.
    rc = pExit->GetRect();
    // The line runs to the row's last column. If the gutter were 28 wide it would begin at the
    // row's left edge plus 35; the pixel before that is still menu face, and at the left edge the
    // icon column is unbroken.
    EXPECT_EQ(menu.Pixel(rc.right - 1, rc.top - 2), Entry(XPCOLOR_SEPARATOR));
    EXPECT_EQ(menu.Pixel(rc.left - 1 + nGutter + 8, rc.top - 2), Entry(XPCOLOR_SEPARATOR));
    EXPECT_EQ(menu.Pixel(rc.left - 2 + nGutter + 8, rc.top - 2), Entry(XPCOLOR_MENUBAR_FACE));
    EXPECT_EQ(menu.Pixel(rc.left, rc.top - 2), Entry(XPCOLOR_TOOLBAR_FACE));
    // With a null DC the call only measures: a separator takes 3 pixels in a menu and 6 on a
    // toolbar, for the same control.
    EXPECT_EQ(m_theme->DrawBarSeparator(nullptr, pMenu, pExit, FALSE), CSize(3, 3));
    EXPECT_EQ(m_theme->DrawBarSeparator(nullptr, bed.pBar, pExit, FALSE), CSize(6, 6));
    // Closes the menu, so that the next pass opens it afresh with OnClick.
    bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
  }
}

TEST_F(OfficeXPTheme, SubmenuArrowsAndTheSplitDivider) {
  auto* pPopup = static_cast<CXTPControlPopup*>(bed.pBar->GetControls()->Add(xtpControlPopup, 0));
  pPopup->SetRect(CRect(10, 0, 60, 22));
  auto* pMenu = static_cast<CXTPPopupBar*>(pPopup->GetCommandBar());
  CXTPControl* pRecent = pMenu->GetControls()->Add(xtpControlPopup, 601);
  pRecent->SetCaption(L"Recent files");
  auto* pPaste =
      static_cast<CXTPControlPopup*>(pMenu->GetControls()->Add(xtpControlSplitButtonPopup, 602));
  pPaste->SetCaption(L"Paste");
  for (int nId : {601, 602}) bed.site.AddCommandHandler(nId);
  pPopup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(pPopup->IsPopupOpen());
  CRect rcClient;
  pMenu->GetClientRect(&rcClient);
  DibTarget menu(rcClient.Width(), rcClient.Height());

  // With its menu open the split row's drop part looks pushed, in fill and in arrow, while the
  // divider keeps the hot border colour.
  const struct {
    const char* name;
    int nSelected;
    BOOL bOpen;
    int nDivider, nArrow, nDropFill;
  } cases[] = {
      {"unselected", 0, FALSE, COLOR_3DSHADOW, XPCOLOR_MENUBAR_TEXT, XPCOLOR_MENUBAR_FACE},
      {"selected", 1, FALSE, XPCOLOR_HIGHLIGHT_BORDER, XPCOLOR_HIGHLIGHT_TEXT, XPCOLOR_HIGHLIGHT},
      {"selected, its menu open", 1, TRUE, XPCOLOR_HIGHLIGHT_BORDER, XPCOLOR_PUSHED_TEXT,
       XPCOLOR_HIGHLIGHT_PUSHED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both rows are selected at once, so one drawing serves both sets of checks. m_bPopup changes
    // the look only; no submenu window is opened.
    pRecent->m_bSelected = pPaste->m_bSelected = c.nSelected;
    pPaste->m_bPopup = c.bOpen;
    Draw(pMenu, menu);
    CRect rc = pPaste->GetRect();
    const int cy = rc.CenterPoint().y;
    // For a row ending at 120 the divider is column 100, the arrow is probed at 110 and the drop
    // part's fill at 105. The divider is checked from the second row to the last but one, inside
    // the highlight's frame.
    EXPECT_EQ(menu.Pixel(rc.right - 20, rc.top + 1), Entry(c.nDivider));
    EXPECT_EQ(menu.Pixel(rc.right - 20, rc.bottom - 2), Entry(c.nDivider));
    EXPECT_EQ(menu.Pixel(rc.right - 10, cy), Entry(c.nArrow));
    EXPECT_EQ(menu.Pixel(rc.right - 15, rc.top + 2), Entry(c.nDropFill));
    // A plain submenu's arrow is in the row's text colour.
    rc = pRecent->GetRect();
    EXPECT_EQ(menu.Pixel(rc.right - 10, rc.CenterPoint().y),
              Entry(c.nSelected ? XPCOLOR_HIGHLIGHT_TEXT : XPCOLOR_MENUBAR_TEXT));
    // Two columns left of the arrow's probe is background again, so the probe above did hit the
    // arrow and not a filled area.
    EXPECT_EQ(menu.Pixel(rc.right - 12, rc.CenterPoint().y),
              Entry(c.nSelected ? XPCOLOR_HIGHLIGHT : XPCOLOR_MENUBAR_FACE));
  }
  // No submenu belongs to this flag, so it is cleared before TearDown ends the tracking.
  pPaste->m_bPopup = FALSE;
}

// Rows a collapsed menu hid until it was expanded keep a darker icon column.
TEST_F(OfficeXPTheme, RowsShownByExpandingTheMenu) {
  // A command counts as rarely used when it is in the hidden map and full menus are switched off.
  // Both settings are needed for row 702 to be held back.
  bed.pCommandBars->GetOptions()->bAlwaysShowFullMenus = FALSE;
  bed.pCommandBars->GetOptions()->m_mapHiddenCommands[702] = TRUE;
  auto* pPopup = static_cast<CXTPControlPopup*>(bed.pBar->GetControls()->Add(xtpControlPopup, 0));
  pPopup->SetRect(CRect(10, 0, 60, 22));
  auto* pMenu = static_cast<CXTPPopupBar*>(pPopup->GetCommandBar());
  CXTPControl* pCommon = pMenu->GetControls()->Add(xtpControlButton, 701);
  pCommon->SetCaption(L"Open");
  CXTPControl* pRare = pMenu->GetControls()->Add(xtpControlButton, 702);
  pRare->SetCaption(L"Properties");
  for (int nId : {701, 702}) bed.site.AddCommandHandler(nId);
  pPopup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(pPopup->IsPopupOpen());
  // The colour checks mean something only if the row really was hidden first and came back through
  // ExpandBar, so each step is asserted.
  ASSERT_TRUE(pMenu->HasHiddenItems());
  ASSERT_FALSE(pRare->IsVisible());
  pMenu->ExpandBar();
  ASSERT_TRUE(pMenu->IsExpanded());
  ASSERT_TRUE(pRare->IsVisible());

  CRect rcClient;
  // Read after the expansion, so the DIB has the size of the menu with both rows.
  pMenu->GetClientRect(&rcClient);
  DibTarget menu(rcClient.Width(), rcClient.Height());
  Draw(pMenu, menu);
  CRect rc = pRare->GetRect();
  EXPECT_EQ(menu.Pixel(rc.left + 1, rc.CenterPoint().y), Entry(XPCOLOR_MENUBAR_EXPANDED));
  // Near the column's right end and on the row's first line: the darker colour fills the whole
  // cell, not just the part around the icon.
  EXPECT_EQ(menu.Pixel(rc.left + m_theme->GetPopupGutterWidth(pMenu) - 2, rc.top),
            Entry(XPCOLOR_MENUBAR_EXPANDED));
  rc = pCommon->GetRect();
  EXPECT_EQ(menu.Pixel(rc.left + 1, rc.CenterPoint().y), Entry(XPCOLOR_TOOLBAR_FACE));
}

TEST_F(OfficeXPTheme, ADoubleGutterMovesTheIconBesideTheCheck) {
  // No index makes Entry return this red, so counting its pixels finds the icon and nothing else.
  constexpr COLORREF kTile = RGB(220, 0, 0);
  auto* pImages = new CXTPImageManager;
  HICON hIcon = MakeTileIcon(kTile);
  pImages->SetIcon(CXTPImageManagerImageHandle(hIcon, FALSE), 501);
  // The previous manager's reference is released before the pointer is replaced. The new manager
  // came from new, so its first reference goes to the command bars and the test does not release
  // it.
  if (bed.pCommandBars->m_pImageManager) bed.pCommandBars->m_pImageManager->InternalRelease();
  bed.pCommandBars->m_pImageManager = pImages;  // the manager's reference
  auto* pPopup = static_cast<CXTPControlPopup*>(bed.pBar->GetControls()->Add(xtpControlPopup, 0));
  pPopup->SetRect(CRect(10, 0, 60, 22));
  auto* pMenu = static_cast<CXTPPopupBar*>(pPopup->GetCommandBar());
  CXTPControl* pRow = pMenu->GetControls()->Add(xtpControlButton, 501);
  pRow->SetCaption(L"Ruler");
  bed.site.AddCommandHandler(501);
  const int nCell = std::max(m_theme->GetTextHeight() + 4, 20);

  for (BOOL bDouble : {FALSE, TRUE}) {
    SCOPED_TRACE(bDouble ? "double gutter" : "single gutter");
    // Set while the menu is closed, so the gutter is already single or double when OnClick opens
    // it.
    pMenu->SetDoubleGripper(bDouble);
    pPopup->OnClick(FALSE, CPoint(20, 10));
    ASSERT_TRUE(pPopup->IsPopupOpen());
    pRow->m_bChecked = TRUE;
    CRect rcClient;
    pMenu->GetClientRect(&rcClient);
    DibTarget menu(rcClient.Width(), rcClient.Height());
    Draw(pMenu, menu);
    // The check square stays centred in the first cell, half the text gap in.
    const CRect rc = pRow->GetRect();
    // With a cell of 20 the centre is 14 pixels from the row's left edge. The check square then
    // covers 4 to 23 and its neighbour, one cell further, 24 to 43.
    const CPoint ptFirst(rc.left + 4 + nCell / 2, rc.CenterPoint().y);
    const CRect rcCheck(ptFirst.x - 10, ptFirst.y - 10, ptFirst.x + 10, ptFirst.y + 10);
    EXPECT_EQ(menu.Pixel(rcCheck.left, rcCheck.top), Entry(XPCOLOR_HIGHLIGHT_CHECKED_BORDER));
    const CRect rcSecond(rcCheck.left + nCell, rcCheck.top, rcCheck.right + nCell, rcCheck.bottom);
    // In a single gutter icon and check share a cell, and the icon takes the place of the mark;
    // the checked square behind it remains. In a double gutter the first cell is free for the
    // mark, here black, and the icon moves to the second.
    if (!bDouble) {
      EXPECT_GT(menu.CountColor(rcCheck, kTile), 0) << "the icon over the check";
      EXPECT_EQ(menu.CountColor(rcCheck, RGB(0, 0, 0)), 0) << "no mark under an icon";
    } else {
      EXPECT_EQ(menu.CountColor(rcCheck, kTile), 0);
      EXPECT_GT(menu.CountColor(rcCheck, RGB(0, 0, 0)), 0) << "the check mark";
      EXPECT_GT(menu.CountColor(rcSecond, kTile), 0) << "the icon one cell further";
    }
    bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE);
  }
  ::DestroyIcon(hIcon);
}

TEST_F(OfficeXPTheme, IconsByState) {
  constexpr COLORREF kTile = RGB(220, 0, 0);
  constexpr COLORREF kPaper = RGB(255, 255, 255);
  // kHotOverShadow is the icon raised by a pixel above its shadow; kHotOnce and kFull are the
  // unchanged icon in its normal place; kDimmed is any paler or greyed version there.
  enum Look { kHotOverShadow, kHotOnce, kFull, kDimmed };
  const struct {
    const char* name;
    BOOL bShadowImage;
    int nSelected, nPressed, nChecked;
    BOOL bEnabled;
    Look look;
  } cases[] = {
      {"hot, with a shadow", TRUE, 1, 0, 0, TRUE, kHotOverShadow},
      {"hot, empty shadow image", FALSE, 1, 0, 0, TRUE, kHotOnce},
      {"pressed", TRUE, 1, 1, 0, TRUE, kFull},
      {"checked", TRUE, 0, 0, 1, TRUE, kFull},
      {"not hot: faded", TRUE, 0, 0, 0, TRUE, kDimmed},
      {"indeterminate", TRUE, 0, 0, 2, TRUE, kDimmed},
      {"disabled", TRUE, 0, 0, 0, FALSE, kDimmed},
  };
  DibTarget target(40, 40);
  CDC* pDC = CDC::FromHandle(target.dc());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new icon for every row, so an image derived for one state cannot turn up in the next.
    CXTPImageManagerIcon icon(1, 16, 16);
    icon.GetIcon().SetIcon(MakeTileIcon(kTile));
    // This flag decides here whether a hot icon gets a shadow: with FALSE the same hot state draws
    // the icon once and does not move it.
    icon.GetIcon().m_bShareable = c.bShadowImage;
    target.Fill(0xFFFFFFFF);
    // The tile covers (12, 12) to (23, 23) when drawn at (10, 10).
    m_theme->DrawControlImage(pDC, CPoint(10, 10), CSize(16, 16), &icon, c.nSelected, c.nPressed,
                              c.bEnabled, c.nChecked, FALSE, TRUE);
    switch (c.look) {
      case kHotOverShadow:
        // The tile has moved up and left, from 12 to 23 to 11 to 22. (24, 24) is neither paper nor
        // tile: it lies beyond the icon's normal place and shows the shadow.
        EXPECT_EQ(target.Pixel(11, 11), kTile);
        EXPECT_EQ(target.Pixel(22, 22), kTile);
        EXPECT_NE(target.Pixel(24, 24), kPaper);
        EXPECT_NE(target.Pixel(24, 24), kTile);
        break;
      case kHotOnce:
      case kFull:
        // Both corners of the tile and the pixel outside each: neither moved nor shadowed.
        EXPECT_EQ(target.Pixel(11, 11), kPaper);
        EXPECT_EQ(target.Pixel(12, 12), kTile);
        EXPECT_EQ(target.Pixel(23, 23), kTile);
        EXPECT_EQ(target.Pixel(24, 24), kPaper);
        break;
      case kDimmed:
        // The exact shade is left open; the middle of the tile must differ from both the original
        // and the paper.
        EXPECT_NE(target.Pixel(17, 17), kTile);
        EXPECT_NE(target.Pixel(17, 17), kPaper);
        EXPECT_EQ(target.Pixel(11, 11), kPaper);
        break;
    }
  }
}

// White on a checked highlight that black would not stand out against.
TEST_F(OfficeXPTheme, CheckMarkColourAtTheContrastBoundary) {
  // Finds the darkest grey that ColorsContrast accepts against black at 50, so the test holds no
  // fixed threshold. It must be above 0, because the grey one step darker is used below; -1 means
  // that none was found.
  int nFirstContrasting = -1;
  for (int g = 0; g < 256 && nFirstContrasting < 0; ++g)
    if (CXTPColorManager::ColorsContrast(RGB(0, 0, 0), RGB(g, g, g), 50.0f)) nFirstContrasting = g;
  ASSERT_GT(nFirstContrasting, 0);

  // The first two rows differ by a single grey step and must change the mark from white to black.
  // A disabled mark takes its entry without regard to the contrast.
  const struct {
    int nGrey;
    BOOL bEnabled;
    COLORREF clrMark;
  } cases[] = {
      {nFirstContrasting - 1, TRUE, RGB(255, 255, 255)},
      {nFirstContrasting, TRUE, RGB(0, 0, 0)},
      {255, TRUE, RGB(0, 0, 0)},
      {0, TRUE, RGB(255, 255, 255)},
      {0, FALSE, Entry(XPCOLOR_DISABLED)},
  };
  DibTarget target(20, 20);
  const CRect rc(0, 0, 20, 20);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nGrey);
    m_theme->m_arrColor[XPCOLOR_HIGHLIGHT_CHECKED].SetCustomValue(RGB(c.nGrey, c.nGrey, c.nGrey));
    // Green is neither a mark colour nor the highlight's grey, so pixels that were not painted can
    // be counted.
    target.Fill(0xFF00FF00);
    m_theme->DrawPopupCheckMark(CDC::FromHandle(target.dc()), rc, FALSE, c.bEnabled, FALSE);
    EXPECT_GT(target.CountColor(rc, c.clrMark), 3);
    // 400 is all of the 20 by 20 target: every pixel is either the mark's colour or the untouched
    // green, so the call paints no background and no blended edges.
    EXPECT_EQ(target.CountColor(rc, RGB(0, 255, 0)) + target.CountColor(rc, c.clrMark), 400);
  }
}

TEST_F(OfficeXPTheme, TearOffStripShowsItsHandleFrom22Pixels) {
  // The expected halves fit (width - 20) / 2 with a limit of 16: 21 gives 0, 22 gives 1, 40 gives
  // 10, and 80 would give 30 but stops at 16.
  const struct {
    int nWidth;
    BOOL bHot;
    int nHalf;  // of the handle lines, 0 for none
  } cases[] = {{21, FALSE, 0}, {22, FALSE, 1}, {40, FALSE, 10}, {80, TRUE, 16}};
  DibTarget target(90, 12);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nWidth);
    target.Fill(0xFFFFFFFF);
    const CRect rc(0, 0, c.nWidth, 9);
    EXPECT_EQ(m_theme->DrawTearOffHandle(CDC::FromHandle(target.dc()), rc, c.bHot, TRUE),
              CSize(0, 9));
    // The strip starts at x = 2, so the centre is taken between 2 and the right end. For a width
    // of 40 it is 21, and the lines run from 11 to 30 with the face at 10 and 31.
    const int nCentre = (2 + c.nWidth) / 2;
    const int nFace = c.bHot ? XPCOLOR_HIGHLIGHT : XPCOLOR_TOOLBAR_FACE;
    EXPECT_EQ(target.Pixel(1, 1), Entry(XPCOLOR_MENUBAR_FACE));
    EXPECT_EQ(target.Pixel(2, 2), Entry(c.bHot ? XPCOLOR_HIGHLIGHT_BORDER : nFace));
    // A hot strip has a frame around it, and its first line lies one row lower.
    const int y = c.bHot ? 4 : 3;
    const int nLine = c.bHot ? XPCOLOR_HIGHLIGHT_TEXT : XPCOLOR_TOOLBAR_GRIPPER;
    // The two pixels checked are the ones that a half length of 1, the shortest handle, would
    // cover.
    if (c.nHalf == 0) {
      EXPECT_EQ(target.Pixel(nCentre, y), Entry(nFace));
      EXPECT_EQ(target.Pixel(nCentre - 1, y), Entry(nFace));
      continue;
    }
    EXPECT_EQ(target.Pixel(nCentre - c.nHalf, y), Entry(nLine));
    EXPECT_EQ(target.Pixel(nCentre + c.nHalf - 1, y), Entry(nLine));
    EXPECT_EQ(target.Pixel(nCentre - c.nHalf - 1, y), Entry(nFace));
    EXPECT_EQ(target.Pixel(nCentre + c.nHalf, y), Entry(nFace));
    EXPECT_EQ(target.Pixel(nCentre, y + 1), Entry(nFace));
  }
}

TEST_F(OfficeXPTheme, ExcludeRectangleOverlapsTheControlByOnePixel) {
  CXTPControl* pButton = bed.Add(1, CRect(10, 0, 60, 22));
  CXTPControl* pCombo = bed.Add(2, CRect(70, 0, 120, 22));
  // Only the type field makes this a combo box; AdjustExcludeRect is given the same kind of object
  // for both.
  pCombo->m_controlType = xtpControlComboBox;
  const CRect rc(10, 10, 50, 30);
  // On a toolbar a button's rectangle loses a pixel at both ends across the bar: top and bottom on
  // a horizontal one (11 to 29), left and right on a vertical one (11 to 49). The third row's flag
  // gives the horizontal result despite bVertical. In a menu the rectangle grows sideways, 9 to
  // 51. A combo box on a toolbar keeps its rectangle.
  const struct {
    CXTPControl* pControl;
    XTPBarType type;
    XTPBarPosition position;
    DWORD dwFlags;
    BOOL bVertical;
    CRect expected;
  } cases[] = {
      {pButton, xtpBarTypeNormal, xtpBarTop, 0, FALSE, CRect(10, 11, 50, 29)},
      {pButton, xtpBarTypeNormal, xtpBarLeft, 0, TRUE, CRect(11, 10, 49, 30)},
      {pButton, xtpBarTypeNormal, xtpBarPopup, 0x200000, TRUE, CRect(10, 11, 50, 29)},
      {pButton, xtpBarTypePopup, xtpBarPopup, 0, TRUE, CRect(9, 10, 51, 30)},
      {pCombo, xtpBarTypeNormal, xtpBarTop, 0, FALSE, rc},
      {pCombo, xtpBarTypePopup, xtpBarPopup, 0, TRUE, CRect(9, 10, 51, 30)},
  };
  for (const auto& c : cases) {
    bed.pBar->m_barType = c.type;
    bed.pBar->m_barPosition = c.position;
    bed.pBar->m_dwFlags = c.dwFlags;
    // AdjustExcludeRect changes its argument in place, so each row works on a copy.
    CRect rcExclude = rc;
    m_theme->AdjustExcludeRect(rcExclude, c.pControl, c.bVertical);
    EXPECT_EQ(rcExclude, c.expected) << c.type << "/" << c.position;
  }
  bed.pBar->m_barType = xtpBarTypeNormal;
  bed.pBar->m_barPosition = xtpBarTop;
}

// With the disabled-icon-images switch off, an icon as a manager stores it
// (in its strip, without an icon handle) is drawn disabled as a silhouette
// in entry 40; an alpha picture, which has none, and every icon while the
// switch is on take the disabled image.
TEST_F(OfficeXPTheme, DisabledIconsAreSilhouettesUnlessDisabledImagesAreUsed) {
  constexpr COLORREF kTile = RGB(220, 0, 0);
  constexpr COLORREF kPaper = RGB(255, 255, 255);
  CXTPImageManager manager;
  HICON hTile = MakeTileIcon(kTile);
  // The icon handle is destroyed right after this call, so the drawings below depend on what the
  // manager has stored.
  ASSERT_TRUE(manager.SetIcon(CXTPImageManagerImageHandle(hTile, TRUE), 1, 0, CSize(16, 16)));
  ::DestroyIcon(hTile);
  zel::testing::Dib32 alpha(16, 16);
  // The same 12 by 12 tile as an alpha bitmap: opaque from 2 to 13 both ways, in blue, green, red,
  // alpha order, and fully transparent around it. Both pictures can therefore share the pixel
  // checks below.
  alpha.Fill([](int x, int y) {
    return x >= 2 && x < 14 && y >= 2 && y < 14 ? zel::testing::Bgra{0, 0, 220, 255}
                                                : zel::testing::Bgra{0, 0, 0, 0};
  });
  ASSERT_TRUE(manager.SetIcon(CXTPImageManagerImageHandle(alpha.bitmap()), 2, 0, CSize(16, 16)));
  const struct {
    const char* name;
    UINT nId;
    BOOL bUseDisabledIcons, bEnabled;
    int nChecked;
    bool bSilhouette;
  } cases[] = {
      {"disabled stored icon", 1, FALSE, FALSE, 0, true},
      {"indeterminate stored icon", 1, FALSE, TRUE, 2, true},
      {"disabled alpha picture", 2, FALSE, FALSE, 0, false},
      {"disabled stored icon, disabled images used", 1, TRUE, FALSE, 0, false},
  };
  DibTarget target(40, 40);
  CDC* pDC = CDC::FromHandle(target.dc());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CXTPImageManagerIcon* pIcon = manager.GetImage(c.nId, 16);
    ASSERT_NE(pIcon, nullptr);
    // Confirms that the icon comes from the manager's strip. An icon with a handle would not test
    // the case meant here.
    ASSERT_EQ(pIcon->GetIcon().GetIcon(), nullptr);
    m_theme->m_bUseDisabledIcons = c.bUseDisabledIcons;
    target.Fill(0xFFFFFFFF);
    // The tile covers (12, 12) to (23, 23) when drawn at (10, 10).
    m_theme->DrawControlImage(pDC, CPoint(10, 10), CSize(16, 16), pIcon, FALSE, FALSE, c.bEnabled,
                              c.nChecked, FALSE, TRUE);
    EXPECT_EQ(target.Pixel(11, 11), kPaper);
    EXPECT_NE(target.Pixel(17, 17), kTile);
    EXPECT_NE(target.Pixel(17, 17), kPaper);
    // Compared with the flag, so the check works both ways: a silhouette has exactly this entry,
    // and a disabled image must not have it. (12, 23) repeats this at the tile's lower left
    // corner, which shows that the silhouette reaches the tile's edge.
    EXPECT_EQ(target.Pixel(17, 17) == Entry(XPCOLOR_DISABLED), c.bSilhouette);
    EXPECT_EQ(target.Pixel(12, 23) == Entry(XPCOLOR_DISABLED), c.bSilhouette);
  }
}

}  // namespace
