/*
 * Checks the task panel's paint manager by drawing into an off-screen bitmap and reading single
 * pixels back, or by asking it directly for metrics, colours and icons. Tests that need a live
 * panel build one through PanelFixture, add groups, reposition and then either render the whole
 * panel or call one drawing method on its own. Sample points are derived from the rectangles that
 * layout or drawing leaves in the groups and items, so layout has to run before a panel is
 * rendered. Where a style field is changed by hand, RefreshMetrics has to follow before the
 * colours derived from it are read.
 */
#include <gtest/gtest.h>

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/taskpanel/XTPTaskPanelIds.h"
#include "xtp/taskpanel/tests/TaskPanelTesting.h"
#include "zel/testing/DibTarget.h"

using namespace taskpanel_testing;
using zel::testing::DibTarget;

namespace {

// CDC::FromHandle gives a temporary MFC wrapper that does not own the handle. Use the result
// within the call it is passed to and do not store it.
CDC* Dc(DibTarget& t) { return CDC::FromHandle(t.dc()); }

}  // namespace

TEST(TaskPanelPaintManager, BaseLookDrawsInTheSystemColours) {
  PanelFixture f(200, 300);
  f.AddGroup(1);
  CXTPTaskPanelGroup* pSpecial = f.AddGroup(1, L"Special");
  pSpecial->SetSpecialGroup(TRUE);
  // Layout fills in m_rcGroupCurrent and the client rectangles that the sample points below are
  // taken from, so it must come after the last change to the groups.
  f.m_panel.Reposition(FALSE);
  DibTarget t(200, 300);
  f.Render(t);
  const COLORREF clrWindow = GetXtremeColor(COLOR_WINDOW);
  // The panel margin is 12, so (5, 5) lies outside the groups and shows the bare background. The
  // first caption starts at y = 12, which makes (150, 14) a point two pixels inside it, matching
  // the y + 2 used for the special group.
  EXPECT_EQ(t.Pixel(5, 5), clrWindow);
  EXPECT_EQ(t.Pixel(150, 14), GetXtremeColor(COLOR_BTNFACE));
  const int y = pSpecial->m_rcGroupCurrent.top;
  EXPECT_EQ(t.Pixel(150, y + 2), GetXtremeColor(COLOR_ACTIVECAPTION));
  // Client: framed on the left, right and bottom, the window colour inside.
  const CRect rcClient = f.m_panel.GetAt(0)->GetClientRect();
  // Right and bottom are exclusive in a CRect, so the last framed column is right - 1 and the last
  // framed row is bottom - 1, while the left frame sits on left itself.
  EXPECT_EQ(t.Pixel(rcClient.left, rcClient.top + 3), GetXtremeColor(COLOR_BTNFACE));
  EXPECT_EQ(t.Pixel(rcClient.right - 1, rcClient.top + 3), GetXtremeColor(COLOR_BTNFACE));
  EXPECT_EQ(t.Pixel(rcClient.left + 5, rcClient.bottom - 1), GetXtremeColor(COLOR_BTNFACE));
  EXPECT_EQ(t.Pixel(rcClient.right - 5, rcClient.top + 2), clrWindow);
  EXPECT_EQ(t.Pixel(rcClient.right - 5, pSpecial->GetClientRect().top + 2), clrWindow);
}

TEST(TaskPanelPaintManager, TheHighlightStylesTakeTheirStateColours) {
  ForcedScheme scheme(L"Homestead");
  struct {
    int style;
    COLORREF hot, selected, pressed, frameLight, frameDark;
  } cases[] = {
      {0, GetXtremeColor(COLOR_BTNFACE), XTP_COLOR_UNSET, XTP_COLOR_UNSET, 0x808080, 0xC6C6C6},
      {1, 0, 0, 0, 0, 0},  // the colour manager's, below
      {2, 0xC2EEFF, 0x6FC0FF, 0x3E80FE, 0x385D3F, 0x385D3F},
  };
  // The row is taken by reference because the entry for style 1 is filled in during the loop.
  for (auto& c : cases) {
    SCOPED_TRACE(c.style);
    CXTPTaskPanelPaintManager pm;
    pm.m_nHighlightStyle = c.style;
    pm.RefreshMetrics();
    // The forced scheme must have reached the colour manager before its colours are read as
    // expected values. Stopping here keeps a wrong theme from showing up as a series of colour
    // mismatches.
    ASSERT_EQ(XTPColorManager()->GetCurrentTheme(), xtpSystemThemeOlive);
    if (c.style == 1) {
      c.hot = GetXtremeColor(XPCOLOR_HIGHLIGHT);
      c.selected = GetXtremeColor(XPCOLOR_HIGHLIGHT_CHECKED);
      c.pressed = GetXtremeColor(XPCOLOR_HIGHLIGHT_PUSHED);
      c.frameLight = c.frameDark = GetXtremeColor(XPCOLOR_HIGHLIGHT_BORDER);
    }
    EXPECT_EQ(pm.m_clrHighlightHot.GetColor(), c.hot);
    EXPECT_EQ(pm.m_clrHighlightSelected.GetColor(), c.selected);
    EXPECT_EQ(pm.m_clrHighlightPressed.GetColor(), c.pressed);
    EXPECT_EQ(pm.m_clrHighlightBorder.clrLight_.GetColor(), c.frameLight);
    EXPECT_EQ(pm.m_clrHighlightBorder.clrDark_.GetColor(), c.frameDark);
  }
}

TEST(TaskPanelPaintManager, SelectionDrawsFillsOrFramesByStyle) {
  ForcedScheme scheme(L"NormalColor");
  PanelFixture f(200, 300);
  CXTPTaskPanelGroup* pGroup = f.AddGroup(1);
  CXTPTaskPanelGroupItem* pItem = pGroup->GetAt(0);
  // The item is made hot but neither selected nor pressed, so the hot colour is the one expected
  // wherever a style fills.
  f.m_panel.SetHotItem(pItem);
  const CRect rc(10, 10, 50, 40);
  for (int nStyle : {0, 1, 2}) {
    SCOPED_TRACE(nStyle);
    auto* pm = static_cast<CXTPTaskPanelPaintManager*>(f.m_panel.GetPaintManager());
    pm->m_nHighlightStyle = nStyle;
    pm->RefreshMetrics();
    DibTarget t(60, 60);
    // White is the marker for untouched pixels: the centre staying white is what proves that style
    // 0 does not fill.
    t.Fill(0xFFFFFFFF);
    pm->DrawItemSelection(Dc(t), pItem, rc);
    if (nStyle == 0) {
      // Hot alone: a raised frame and no fill.
      EXPECT_EQ(t.Pixel(10, 10), 0xC6C6C6u);
      // With rc ending at (50, 40) exclusive, (49, 39) is its last pixel. The style table above
      // expects 0x808080 in clrLight_ and 0xC6C6C6 in clrDark_, so this frame carries the clrDark_
      // value at the top left and the clrLight_ value at the bottom right.
      EXPECT_EQ(t.Pixel(49, 39), 0x808080u);
      EXPECT_EQ(t.Pixel(30, 25), RGB(255, 255, 255));
    } else {
      EXPECT_EQ(t.Pixel(30, 25), pm->m_clrHighlightHot.GetColor());
      EXPECT_EQ(t.Pixel(10, 10), pm->m_clrHighlightBorder.clrLight_.GetColor());
    }
    // The check above compares the pixel with the manager's own field and would pass for whatever
    // colour that held. This one pins the actual value.
    if (nStyle == 2) {
      EXPECT_EQ(t.Pixel(30, 25), 0xC2EEFFu);
    }
  }
}

TEST(TaskPanelPaintManager, CaptionsAreAtLeastTwentyFiveHigh) {
  struct {
    LONG height;
    bool atMinimum;
  } cases[] = {{-8, true}, {-12, true}, {-40, false}};
  for (const auto& c : cases) {
    CXTPTaskPanelPaintManager pm;
    LOGFONT lf = {};
    // A negative lfHeight asks for a character height in pixels. Fonts of 8 and 12 both end at the
    // floor of 25, while 40 has to push the caption beyond it.
    lf.lfHeight = c.height;
    lstrcpyW(lf.lfFaceName, L"Tahoma");
    pm.SetCaptionFont(&lf, FALSE);
    EXPECT_FALSE(pm.m_bUseStandardCaptionFont);
    if (c.atMinimum)
      EXPECT_EQ(pm.GetCaptionHeight(), 25) << c.height;
    else
      EXPECT_GT(pm.GetCaptionHeight(), 25) << c.height;
  }
}

// A caption 25 wide gets no button and one 26 wide does: 23 for styles 1 and 2, 19 for style 3.
// Style 0 has no button even at 100.
TEST(TaskPanelPaintManager, NarrowCaptionsHaveNoExpandButton) {
  PanelFixture f;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(1);
  auto* pm = f.m_panel.GetPaintManager();
  struct {
    int style, width, button;
  } cases[] = {{2, 25, 0}, {2, 26, 23}, {1, 26, 23}, {3, 25, 0}, {3, 26, 19}, {0, 100, 0}};
  for (const auto& c : cases) {
    pm->m_eExpandButtonStyle = c.style;
    const CRect rc(0, 0, c.width, 25);
    EXPECT_EQ(pm->GetCaptionButtonWidth(pGroup, rc), c.button) << c.style << " " << c.width;
    DibTarget t(120, 30);
    const CRect rcText = pm->DrawCaptionButton(Dc(t), pGroup, rc);
    // DrawCaptionButton returns what is left for the text. Since rc starts at 0, the right edge is
    // simply the difference: 26 - 23 = 3 with a button, and the full 25 without one.
    EXPECT_EQ(rcText.right, c.width - c.button);
  }
  // A group that cannot expand reserves no room, even with a style and a width that would
  // otherwise give 23.
  pGroup->SetExpandable(FALSE);
  pm->m_eExpandButtonStyle = 2;
  EXPECT_EQ(pm->GetCaptionButtonWidth(pGroup, CRect(0, 0, 100, 25)), 0);
}

TEST(TaskPanelPaintManager, TriangleButtonPointsDownWhenExpanded) {
  PanelFixture f;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(1);
  auto* pm = f.m_panel.GetPaintManager();
  pm->m_eExpandButtonStyle = 3;
  const COLORREF clr = pm->m_groupNormal.clrClientText.GetColor();
  for (BOOL bExpanded : {TRUE, FALSE}) {
    f.m_panel.ExpandGroup(pGroup, bExpanded);
    DibTarget t(100, 30);
    t.Fill(0xFFFFFFFF);
    pm->DrawCaptionButton(Dc(t), pGroup, CRect(0, 0, 100, 30));
    // x0 = 81, cy = 15: only the expanded one reaches (82, 15), only the
    // collapsed one (84, 21).
    EXPECT_EQ(t.Pixel(82, 15) == clr, bExpanded != FALSE);
    EXPECT_EQ(t.Pixel(84, 21) == clr, !bExpanded);
    // Left of the button nothing may be painted; DrawCaptionButton leaves the rest of the caption
    // alone.
    EXPECT_EQ(t.Pixel(60, 15), RGB(255, 255, 255));
  }
}

TEST(TaskPanelPaintManager, ATransparentClientShowsThePanelBackground) {
  PanelFixture f(200, 300);
  CXTPTaskPanelGroup* pGroup = f.AddGroup(1);
  auto* pm = f.m_panel.GetPaintManager();
  // Both ends of the gradient get the same colour, so the expected value does not depend on where
  // in the panel the sample lies.
  pm->m_clrBackground.SetCustomValue(RGB(200, 10, 10), RGB(200, 10, 10));
  f.m_panel.Reposition(FALSE);
  DibTarget t(200, 300);
  f.Render(t);
  const CRect rc = pGroup->GetClientRect();
  EXPECT_EQ(t.Pixel(rc.right - 5, rc.top + 2), GetXtremeColor(COLOR_WINDOW));
  // The transparency marker goes into the second colour of the pair. The blue in the first must
  // then be ignored, and the panel's red shows through. Only colours change here, so no new layout
  // is needed before rendering.
  pm->m_groupNormal.clrClientBack.SetCustomValue(RGB(0, 0, 255), XTP_TASKPANEL_TRANSPARENT_CLIENT);
  f.Render(t);
  EXPECT_EQ(t.Pixel(rc.right - 5, rc.top + 2), RGB(200, 10, 10));
}

TEST(TaskPanelPaintManager, OnlyTheThreeDStyleMovesASelectedItemsText) {
  PanelFixture f(200, 300);
  f.m_panel.m_nHotTrackStyle = xtpTaskPanelHighlightItem;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(1);
  CXTPTaskPanelGroupItem* pItem = pGroup->GetAt(0);
  auto* pm = f.m_panel.GetPaintManager();
  for (int nStyle : {0, 1}) {
    pm->m_nHighlightStyle = nStyle;
    pm->RefreshMetrics();
    DibTarget t(200, 60);
    const CRect rc(10, 10, 190, 40);
    pItem->SetItemSelected(FALSE);
    pm->DrawGroupItem(Dc(t), pItem, rc, TRUE);
    // This has to be a copy: DrawGroupItem rewrites m_rcText, and a reference would compare the
    // second result with itself.
    const CRect rcPlain = pItem->m_rcText;
    pItem->SetItemSelected(TRUE);
    pm->DrawGroupItem(Dc(t), pItem, rc, TRUE);
    // Style 0 shifts a selected item's text one pixel right and down; style 1 leaves it in place.
    // GetItemTextOffset must report the same shift that the drawing applied.
    const int d = nStyle == 0 ? 1 : 0;
    EXPECT_EQ(pItem->m_rcText.left, rcPlain.left + d) << nStyle;
    EXPECT_EQ(pItem->m_rcText.top, rcPlain.top + d) << nStyle;
    EXPECT_EQ(pm->GetItemTextOffset(pItem), CSize(d, d));
  }
}

TEST(TaskPanelPaintManager, ExpandIconsAreRecolouredTowardsTheTarget) {
  CXTPTaskPanelPaintManager pm;
  // The handle must start out null, because CreateExpandIcon destroys the icon it finds there, as
  // the second call below shows.
  HICON hIcon = nullptr;
  pm.CreateExpandIcon(&hIcon, XTP_IDB_TASKPANEL_EXPAND_NORMAL, RGB(0, 0, 160));
  ASSERT_NE(hIcon, nullptr);
  DibTarget t(19, 19);
  // Magenta stands behind the icon so that masked-out pixels can be told from the white face.
  t.Fill(0xFFFF00FF);
  ::DrawIconEx(t.dc(), 0, 0, hIcon, 19, 19, 0, nullptr, DI_NORMAL);
  // The ground is masked out, the white face keeps its lightness and the
  // rim takes the target's hue.
  EXPECT_EQ(t.Pixel(0, 0), RGB(255, 0, 255));
  EXPECT_EQ(t.Pixel(9, 12), RGB(255, 255, 255));
  const COLORREF rim = t.Pixel(9, 1);
  // For a pure blue target the rim must be clearly bluer than it is red, with red and green equal.
  // The exact shade is left open, as it depends on the lightness of the source pixel.
  EXPECT_GT(GetBValue(rim), GetRValue(rim) + 40);
  EXPECT_EQ(GetRValue(rim), GetGValue(rim));
  HICON hOld = hIcon;
  // No bitmap is expected under this id. The call must still release the old icon and reset the
  // handle, not leave it pointing at a destroyed one.
  pm.CreateExpandIcon(&hIcon, 12345, RGB(0, 0, 160));
  EXPECT_EQ(hIcon, nullptr);
  EXPECT_FALSE(::DestroyIcon(hOld));  // the previous icon was destroyed
}

TEST(TaskPanelPaintManager, WithoutAStyleLibraryTheExpandIconsAreBuilt) {
  CXTPTaskPanelPaintManager pm;
  pm.RefreshMetrics();
  pm.LoadShellStyleBitmaps();
  // The flag reports whether bitmaps came from a style library. Both icons have to exist even when
  // it is FALSE.
  EXPECT_FALSE(pm.m_bShellStyleBitmaps);
  EXPECT_NE(pm.m_hExpandIcon, nullptr);
  EXPECT_NE(pm.m_hExpandIconSpecial, nullptr);
}

TEST(TaskPanelPaintManager, DisabledScrollButtonsShowOnlyInTheClassicLook) {
  PanelFixture f(200, 300);
  // Without animation ExpandGroup takes full effect at once, so the button states can be checked
  // straight afterwards.
  f.m_panel.m_bAnimation = FALSE;
  f.m_panel.m_nBehaviour = xtpTaskPanelBehaviourList;
  // Thirty items overflow a panel 300 high. Scrolled to the top, it has nothing above and more
  // below, hence a disabled up button and an enabled down button.
  CXTPTaskPanelGroup* pGroup = f.AddGroup(30);
  f.m_panel.ExpandGroup(pGroup, TRUE);
  auto* pm = f.m_panel.GetPaintManager();
  XTP_TASKPANEL_SCROLLBUTTON* pUp = f.m_panel.GetScrollButton(TRUE);
  XTP_TASKPANEL_SCROLLBUTTON* pDown = f.m_panel.GetScrollButton(FALSE);
  ASSERT_FALSE(pUp->bEnabled);
  ASSERT_TRUE(pDown->bEnabled);
  struct {
    BOOL classic;
    XTP_TASKPANEL_SCROLLBUTTON* pButton;
    bool drawn;
  } cases[] = {{FALSE, pUp, false}, {TRUE, pUp, true}, {FALSE, pDown, true}, {TRUE, pDown, true}};
  for (const auto& c : cases) {
    pm->m_bOfficeCaption = c.classic;
    // The button rectangles are laid out again after the look changes and before rcButton is read;
    // otherwise the sample points could belong to the previous look.
    f.m_panel.RepositionScrollButtons();
    const CRect rc = c.pButton->rcButton;
    // The rectangle exists even for a button that is not drawn, so an empty one cannot be the
    // reason why the pixel stays green.
    ASSERT_FALSE(rc.IsRectEmpty());
    DibTarget t(220, 320);
    t.Fill(0xFF00FF00);
    pm->DrawScrollButton(Dc(t), c.pButton);
    EXPECT_EQ(t.Pixel(rc.left + 1, rc.top + 1) != RGB(0, 255, 0), c.drawn)
        << c.classic << " " << c.pButton->bScrollUp;
    if (c.drawn && c.pButton->bEnabled) {
      const CPoint pt = rc.CenterPoint();
      EXPECT_EQ(t.Pixel(pt.x - 1, pt.y), RGB(0, 0, 0));
    }
  }
}

// The weight counts for the first colour on a scale of 255, the rest for the second. With 51, a
// fifth of 255, red is 10 * 0.2 + 250 * 0.8 = 202. With 128 against black, 200 becomes 100.39 and
// is cut to 100.
TEST(TaskPanelPaintManager, BlendColorsWeighsPerChannel) {
  struct {
    COLORREF a, b;
    int weight;
    COLORREF result;
  } cases[] = {{RGB(255, 0, 0), RGB(0, 0, 255), 255, RGB(255, 0, 0)},
               {RGB(255, 0, 0), RGB(0, 0, 255), 0, RGB(0, 0, 255)},
               {RGB(200, 100, 50), RGB(0, 0, 0), 128, RGB(100, 50, 25)},
               {RGB(10, 20, 30), RGB(250, 240, 230), 51, RGB(202, 196, 190)}};
  for (const auto& c : cases)
    EXPECT_EQ(CXTPTaskPanelPaintManager::BlendColors(c.a, c.b, c.weight), c.result) << c.weight;
}

TEST(TaskPanelPaintManager, MarginGettersTakeOwnValuesFieldByField) {
  PanelFixture f;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(1);
  auto* pm = f.m_panel.GetPaintManager();
  EXPECT_EQ(pm->GetGroupInnerMargins(pGroup), CRect(11, 8, 11, 8));
  pGroup->m_rcMarginsInner = CRect(1, 2, 3, 4);
  EXPECT_EQ(pm->GetGroupInnerMargins(pGroup), CRect(1, 2, 3, 4));
  // XTP_TASKPANEL_DEFAULT in one field falls back to the manager's value for that field alone, so
  // only the top changes and the result is (12, 5, 12, 12).
  f.m_panel.m_rcMargins = CRect(XTP_TASKPANEL_DEFAULT, 5, XTP_TASKPANEL_DEFAULT, XTP_TASKPANEL_DEFAULT);
  EXPECT_EQ(pm->GetPanelMargins(&f.m_panel), CRect(12, 5, 12, 12));
  EXPECT_EQ(pm->GetGroupSpacing(&f.m_panel), 15);
  f.m_panel.m_nGroupSpacing = 3;
  EXPECT_EQ(pm->GetGroupSpacing(&f.m_panel), 3);
  EXPECT_EQ(pm->GetItemIconMargins(pGroup->GetAt(0)), CRect(0, 0, 0, 0));
  EXPECT_EQ(pm->GetItemOuterMargins(pGroup->GetAt(0)), CRect(2, 2, 2, 2));
}

TEST(TaskPanelPaintManager, AMovingClientSlidesAndFades) {
  PanelFixture f(200, 300);
  // Animation stays off until the open state has been laid out and measured; it is switched on
  // below for the collapse only.
  f.m_panel.m_bAnimation = FALSE;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(5);
  auto* pm = f.m_panel.GetPaintManager();
  pm->m_clrBackground.SetCustomValue(RGB(255, 0, 0), RGB(255, 0, 0));
  pm->m_groupNormal.clrClientBack.SetCustomValue(RGB(0, 0, 255), RGB(0, 0, 255));
  f.m_panel.Reposition(FALSE);
  DibTarget t(200, 300);
  f.Render(t);
  const CRect rcOpen = pGroup->GetClientRect();
  EXPECT_EQ(t.Pixel(rcOpen.right - 5, rcOpen.top + 2), RGB(0, 0, 255));

  f.m_panel.m_bAnimation = TRUE;
  f.m_panel.ExpandGroup(pGroup, FALSE);
  // Sending the timer message directly performs one animation step without waiting for the clock.
  // The group must then be dirty, with a height strictly between nothing and fully open.
  f.m_panel.SendMessage(WM_TIMER, XTP_TASKPANEL_TIMER_ANIMATE, 0);
  ASSERT_TRUE(pGroup->IsDirty());
  const CRect rc = pGroup->GetClientRect();
  ASSERT_LT(rc.Height(), rcOpen.Height());
  ASSERT_GT(rc.Height(), 0);
  f.Render(t);
  // Blended with alpha = shown height / full height over the background.
  const int a = rc.Height() * 255 / pGroup->GetClientHeight();
  const COLORREF clr = t.Pixel(rc.right - 5, rc.top + 2);
  EXPECT_NEAR(GetBValue(clr), a, 3);
  EXPECT_NEAR(GetRValue(clr), 255 - a, 3);
  // Below the shrinking client the panel shows.
  EXPECT_EQ(t.Pixel(rc.right - 5, rc.bottom + 1), RGB(255, 0, 0));
  // The collapse is still under way, so its timers are drained before the fixture goes.
  f.DrainTimers();
}

TEST(TaskPanelPaintManager, TheDropMarkerSpansTheGroupAboveOrBelowItsItem) {
  PanelFixture f(200, 300);
  f.m_panel.m_bAnimation = FALSE;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(3);
  f.m_panel.Reposition(FALSE);
  const COLORREF black = RGB(0, 0, 0);
  // Panel margins 12 and group outer margins 0: from 14 to 186.
  struct {
    CXTPTaskPanelItem* over;
    CXTPTaskPanelGroupItem* item;
    BOOL after;
  } cases[] = {{pGroup->GetAt(1), pGroup->GetAt(1), FALSE}, {pGroup, pGroup->GetAt(2), TRUE}};
  // Dragging over an item puts the marker at that item's top edge. Dragging over the group itself
  // puts it below the last item, here index 2 of three.
  for (const auto& c : cases) {
    f.m_panel.m_pItemDragOver = c.over;
    DibTarget t(200, 300);
    f.Render(t);
    const CRect rc = c.item->GetHitTestRect();
    const int y = (c.after ? rc.bottom : rc.top) - 1;
    EXPECT_EQ(t.Pixel(100, y), black) << c.after;
    // Each end of the marker is a wedge that narrows inwards. At x = 14 it reaches 3 pixels above
    // and below the line, and two columns further in only 3 - 2 = 1. The right end mirrors this
    // from its last column, 185, and between the wedges the line is one pixel thick.
    EXPECT_EQ(t.Pixel(14, y - 3), black);
    EXPECT_EQ(t.Pixel(14, y + 3), black);
    EXPECT_EQ(t.Pixel(16, y + 1), black);
    EXPECT_NE(t.Pixel(16, y + 2), black);
    EXPECT_NE(t.Pixel(13, y), black);
    EXPECT_EQ(t.Pixel(185, y - 3), black);
    EXPECT_EQ(t.Pixel(183, y - 1), black);
    EXPECT_NE(t.Pixel(186, y), black);
    EXPECT_NE(t.Pixel(100, y + 1), black);
  }
  // Inverting instead: the item's rectangle turns over.
  f.m_panel.m_pItemDragOver = pGroup->GetAt(1);
  f.m_panel.GetPaintManager()->m_bInvertDragRect = TRUE;
  DibTarget t(200, 300);
  f.Render(t);
  const CRect rc = pGroup->GetAt(1)->GetHitTestRect();
  // Inversion flips every colour bit, so a white window colour turns black. The sample lies near
  // the bottom right corner, inside the item's rectangle.
  EXPECT_EQ(t.Pixel(rc.right - 2, rc.bottom - 2), 0xFFFFFFu ^ GetXtremeColor(COLOR_WINDOW));
  f.m_panel.m_pItemDragOver = nullptr;
}

TEST(TaskPanelPaintManager, ItemTextSitsByLayoutAndType) {
  // Without item icons: a link keeps the icon's room (16 + 7 beside it, or
  // 16 + 3 above it), other items start at the outer margin of 2.
  PanelFixture f(200, 300);
  CXTPTaskPanelGroup* pGroup = f.AddGroup(1);
  CXTPTaskPanelGroupItem* pItem = pGroup->GetAt(0);
  auto* pm = f.m_panel.GetPaintManager();
  struct {
    int layout, type, dx, dy;
    bool centred;
  } cases[] = {{xtpTaskItemLayoutImagesWithText, xtpTaskItemTypeLink, 25, 2, false},
               {xtpTaskItemLayoutImagesWithText, xtpTaskItemTypeText, 2, 2, false},
               {xtpTaskItemLayoutImagesWithTextBelow, xtpTaskItemTypeLink, 0, 21, true},
               {xtpTaskItemLayoutImagesWithTextBelow, xtpTaskItemTypeText, 0, 2, true}};
  // The offsets include the outer margin of 2: a link's text starts 2 + 16 + 7 = 25 from the left
  // beside the icon, or 2 + 16 + 3 = 21 from the top below it.
  for (const auto& c : cases) {
    pGroup->SetItemLayout(c.layout);
    pItem->SetType(c.type);
    DibTarget t(200, 80);
    const CRect rc(10, 10, 190, 60);
    pm->DrawGroupItem(Dc(t), pItem, rc, TRUE);
    const CRect& rcText = pItem->m_rcText;
    EXPECT_EQ(rcText.top, rc.top + c.dy) << c.layout << " " << c.type;
    // Left plus right is twice the centre, which allows for an odd remainder: in 10 to 190 the sum
    // is 200, and text 51 wide placed at 74 to 125 gives 199.
    if (c.centred)
      EXPECT_NEAR(rcText.left + rcText.right, rc.left + rc.right, 1) << c.layout << " " << c.type;
    else
      EXPECT_EQ(rcText.left, rc.left + c.dx) << c.layout << " " << c.type;
  }
  pItem->SetType(xtpTaskItemTypeLink);
}
