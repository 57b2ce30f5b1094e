// The bar's model: what it resolves through its parent bars, its icon and
// button sizes, its controls-changed reset, copying and cloning.
#include <gtest/gtest.h>

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/tests/XTPTestCommandBar.h"
#include "xtp/commandbars/tests/XTPTestPaintManager.h"
#include "xtp/common/XTPImageManager.h"

namespace {

// Each row sets up one bar and states its small and large icon sizes. With icon scaling on, a text
// height of 30 gives 24 pixel small icons and 48 pixel large ones, while a height of 12 stays at
// 16 and 32. An own size replaces the small size; a bar without a manager doubles it for the large
// one, 20 x 18 becoming 40 x 36.
TEST(CommandBarTest, IconSizesFollowOptionsAndTextHeight) {
  struct Case {
    const char* name;
    BOOL manager;
    XTPBarType type;
    // CSize(0, 0) means that no size is set, here and in optionIcons, and the next rule decides.
    CSize own;
    BOOL scaled;
    int textHeight;
    BOOL largeIcons;
    // Replaces the small size only: with 20 x 20 and a text height of 30 the large size is still
    // 48. A popup bar does not use it and stays at 16.
    CSize optionIcons;
    CSize expectedSmall;
    CSize expectedLarge;
  } cases[] = {
      {"no manager", FALSE, xtpBarTypeNormal, CSize(0, 0), TRUE, 30, FALSE, CSize(0, 0),
       CSize(16, 16), CSize(32, 32)},
      {"own size wins", TRUE, xtpBarTypeNormal, CSize(20, 18), TRUE, 30, TRUE, CSize(24, 24),
       CSize(20, 18), CSize(48, 48)},
      {"own size alone", FALSE, xtpBarTypeNormal, CSize(20, 18), TRUE, 30, FALSE, CSize(0, 0),
       CSize(20, 18), CSize(40, 36)},
      {"scaled 30", TRUE, xtpBarTypeNormal, CSize(0, 0), TRUE, 30, FALSE, CSize(0, 0),
       CSize(24, 24), CSize(48, 48)},
      {"scaled below 22", TRUE, xtpBarTypeNormal, CSize(0, 0), TRUE, 12, FALSE, CSize(0, 0),
       CSize(16, 16), CSize(32, 32)},
      {"not scaled", TRUE, xtpBarTypeNormal, CSize(0, 0), FALSE, 30, FALSE, CSize(0, 0),
       CSize(16, 16), CSize(32, 32)},
      {"option size", TRUE, xtpBarTypeNormal, CSize(0, 0), TRUE, 30, FALSE, CSize(20, 20),
       CSize(20, 20), CSize(48, 48)},
      {"large icons", TRUE, xtpBarTypeNormal, CSize(0, 0), TRUE, 30, TRUE, CSize(0, 0),
       CSize(48, 48), CSize(48, 48)},
      {"popup ignores large", TRUE, xtpBarTypePopup, CSize(0, 0), FALSE, 30, TRUE, CSize(20, 20),
       CSize(16, 16), CSize(32, 32)},
  };
  for (const Case& c : cases) {
    // Declared before the bar, so it is destroyed after the bar that points to it.
    CXTPCommandBars commandBars;
    auto* pPaintManager = new CXTPTestPaintManager;
    pPaintManager->m_bAutoResizeIcons = c.scaled;
    pPaintManager->m_nTextHeight = c.textHeight;
    commandBars.m_pPaintManager = pPaintManager;
    commandBars.GetOptions()->bLargeIcons = c.largeIcons;
    commandBars.GetOptions()->szIcons = c.optionIcons;

    CXTPTestCommandBar bar;
    // In the rows without a manager the options and the paint manager above stay out of the bar's
    // reach, which is why a text height of 30 still gives 16 and 32 there.
    if (c.manager) bar.SetCommandBars(&commandBars);
    bar.m_barType = c.type;
    bar.SetIconSize(c.own);
    EXPECT_EQ(bar.GetControlIconSize(), c.expectedSmall) << c.name;
    EXPECT_EQ(bar.GetIconSize(TRUE), c.expectedLarge) << c.name;
    // A button without a size of its own is its small icon plus 6 in each direction: 24 x 24 icons
    // give 30 x 30 buttons, 20 x 18 give 26 x 24.
    EXPECT_EQ(bar.GetButtonSize(),
              CSize(c.expectedSmall.cx + 6, c.expectedSmall.cy + 6))
        << c.name;
  }
}

// Without command bars the small icons are 16 x 16; the large ones still
// follow the paint manager's font when it sizes icons from it.
TEST(CommandBarTest, LargeIconsOfABarWithoutCommandBarsFollowTheFont) {
  const struct {
    BOOL scaled;
    int textHeight;
    CSize expectedLarge;
  } cases[] = {{TRUE, 30, CSize(48, 48)}, {TRUE, 12, CSize(32, 32)}, {FALSE, 30, CSize(32, 32)}};
  for (const auto& c : cases) {
    CXTPTestCommandBar bar;
    auto* pPaintManager = new CXTPTestPaintManager;
    pPaintManager->m_bAutoResizeIcons = c.scaled;
    pPaintManager->m_nTextHeight = c.textHeight;
    // Set on the bar itself, since there are no command bars to supply one. Only the large size
    // asks it: at height 30 that is 48 while the small size stays 16.
    bar.m_pPaintManager = pPaintManager;
    ASSERT_EQ(bar.GetCommandBars(), nullptr);
    EXPECT_EQ(bar.GetControlIconSize(), CSize(16, 16));
    EXPECT_EQ(bar.GetIconSize(TRUE), c.expectedLarge) << c.scaled << " " << c.textHeight;
    EXPECT_EQ(bar.GetIconSize(FALSE), CSize(32, 32)) << "the small size doubled";
  }
}

// The popup and large icon size options; an own button size keeps the
// large option away.
TEST(CommandBarTest, PopupAndLargeIconSizeOptions) {
  const struct {
    const char* name;
    XTPBarType type;
    BOOL largeIcons;
    CSize ownButtons;
    CSize expectedSmall;
    CSize expectedLarge;
  } cases[] = {
      {"popup option", xtpBarTypePopup, FALSE, CSize(0, 0), CSize(20, 20), CSize(40, 40)},
      {"large option", xtpBarTypeNormal, TRUE, CSize(0, 0), CSize(40, 40), CSize(40, 40)},
      {"large option, small icons", xtpBarTypeNormal, FALSE, CSize(0, 0), CSize(24, 24),
       CSize(40, 40)},
      {"own buttons", xtpBarTypeNormal, TRUE, CSize(50, 50), CSize(24, 24), CSize(48, 48)},
  };
  for (const auto& c : cases) {
    CXTPCommandBars commandBars;
    auto* pPaintManager = new CXTPTestPaintManager;
    pPaintManager->m_bAutoResizeIcons = TRUE;
    pPaintManager->m_nTextHeight = 30;
    commandBars.m_pPaintManager = pPaintManager;
    commandBars.GetOptions()->bLargeIcons = c.largeIcons;
    commandBars.GetOptions()->szPopupIcons = CSize(20, 20);
    commandBars.GetOptions()->szLargeIcons = CSize(40, 40);
    CXTPTestCommandBar bar;
    bar.SetCommandBars(&commandBars);
    bar.m_barType = c.type;
    // With 50 x 50 buttons the bar ignores both the flag and the large size option: its icons are
    // 24 and 48, as the text height gives them.
    bar.SetButtonSize(c.ownButtons);
    EXPECT_EQ(bar.GetControlIconSize(), c.expectedSmall) << c.name;
    EXPECT_EQ(bar.GetIconSize(TRUE), c.expectedLarge) << c.name;
  }
}

TEST(CommandBarTest, OwnButtonSizeAndTextBelowIcons) {
  CXTPCommandBars commandBars;
  CXTPTestCommandBar bar;
  bar.SetCommandBars(&commandBars);
  commandBars.GetOptions()->bLargeIcons = TRUE;
  bar.SetButtonSize(CSize(40, 30));
  // The size is returned as set, without the 6 pixels added around an icon.
  EXPECT_EQ(bar.GetButtonSize(), CSize(40, 30));
  EXPECT_EQ(bar.GetControlIconSize(), CSize(16, 16)) << "an own button size keeps small icons";

  // Until the bar is given a value it follows the option. An explicit 0 then wins over an option
  // that is on, so "not set" and "off" are different states.
  EXPECT_FALSE(bar.IsTextBelowIcons());
  commandBars.GetOptions()->bShowTextBelowIcons = TRUE;
  EXPECT_TRUE(bar.IsTextBelowIcons());
  bar.SetTextBelowIcons(0);
  EXPECT_FALSE(bar.IsTextBelowIcons());

  // Without command bars there is no option to ask, and the bar's own value decides alone.
  CXTPTestCommandBar loose;
  loose.SetTextBelowIcons(1);
  EXPECT_TRUE(loose.IsTextBelowIcons());
}

TEST(CommandBarTest, SiteFallsBackOnTheThreadsMainWindow) {
  // Constructing the application object makes it the current one for this thread, which is how the
  // bar finds a main window without being handed one.
  CWinApp app(L"CommandBarSiteApp");
  CWnd mainWnd;
  app.m_pMainWnd = &mainWnd;
  CXTPTestCommandBar root;
  CXTPTestCommandBar leaf;
  // The leaf has no site of its own, so both lookups below go through the root.
  leaf.m_pParentBar = &root;
  EXPECT_EQ(leaf.GetSite(), &mainWnd) << "no manager, site or window: the main window";
  CWnd site;
  root.m_pSite = &site;
  EXPECT_EQ(leaf.GetSite(), &site) << "the root's own site comes first";
  // mainWnd was declared after app and is destroyed first; clearing the pointer keeps app from
  // holding a window that is gone.
  app.m_pMainWnd = nullptr;
}

TEST(CommandBarTest, ResolvesThroughTheParentChain) {
  CXTPCommandBars commandBars;
  auto* pOwnImages = new CXTPImageManager;
  CXTPTestCommandBar root;
  CXTPTestCommandBar middle;
  CXTPTestCommandBar leaf;
  // A chain of three, so that a lookup has to climb more than one level.
  middle.m_pParentBar = &root;
  leaf.m_pParentBar = &middle;

  EXPECT_EQ(leaf.GetCommandBars(), nullptr);
  EXPECT_EQ(leaf.GetRootParent(), &root);
  EXPECT_EQ(root.GetRootParent(), &root);
  // With no manager in the chain the lookups end at the global paint and image managers.
  EXPECT_EQ(leaf.GetPaintManager(), XTPPaintManager());
  EXPECT_EQ(leaf.GetImageManager(), XTPImageManager());
  EXPECT_EQ(leaf.GetSite(), nullptr) << "no main window to fall back on";
  root.m_pImageManager = pOwnImages;
  EXPECT_EQ(leaf.GetImageManager(), pOwnImages) << "the root's own manager without a manager";

  // Set on the middle bar to show the direction of the search: the leaf finds it one level up,
  // while the root, above it, does not see it and so is not in customize mode.
  middle.SetCommandBars(&commandBars);
  commandBars.SetCustomizeMode(TRUE);
  EXPECT_EQ(leaf.GetCommandBars(), &commandBars);
  EXPECT_TRUE(leaf.IsCustomizeMode());
  EXPECT_FALSE(root.IsCustomizeMode());
  // Once command bars are found, their answer replaces the root's own image manager, although that
  // one is still set.
  EXPECT_EQ(leaf.GetImageManager(), XTPImageManager()) << "the manager's, which has none";
  commandBars.SetCustomizeMode(FALSE);
  EXPECT_FALSE(leaf.IsLayoutRTL());
  EXPECT_TRUE(leaf.IsKeyboardCuesVisible() == commandBars.IsKeyboardCuesVisible());
}

TEST(CommandBarTest, ControlsChangedResetsSelectionAndAsksForLayout) {
  CXTPTestCommandBar bar;
  bar.GetControls()->Add(xtpControlButton, 1);
  bar.m_nSelected = 0;
  bar.m_nPopuped = 0;
  bar.ClearPending();
  bar.GetControls()->Add(xtpControlButton, 2);
  // Both are indexes into the control list and could point at another control once the list has
  // changed, so they go back to -1, meaning none.
  EXPECT_EQ(bar.m_nSelected, -1);
  EXPECT_EQ(bar.m_nPopuped, -1);
  EXPECT_TRUE(bar.IsLayoutPending());
  EXPECT_EQ(bar.GetControl(1)->GetID(), 2);
  // An index past the end gives null: the two controls have indexes 0 and 1.
  EXPECT_EQ(bar.GetControl(2), nullptr);
  EXPECT_FALSE(bar.SetSelected(0)) << "a bar without a window selects nothing";
}

// Gives nearly every copied member a value of its own, so that one the copy leaves out shows up.
// Selection is the exception: the clone starts with none.
TEST(CommandBarTest, CloneCopiesTheBarAndItsControls) {
  CXTPCommandBars commandBars;
  CXTPTestCommandBar bar;
  bar.SetCommandBars(&commandBars);
  bar.m_barType = xtpBarTypePopup;
  bar.m_nBarID = 9;
  bar.m_strTitle = L"Standard";
  bar.m_buttonStyle = xtpButtonCaption;
  bar.SetIconSize(CSize(24, 24));
  bar.SetButtonSize(CSize(30, 28));
  bar.m_barPosition = xtpBarFloating;
  bar.m_dwFlags = 0x5F;
  bar.m_dwStyle = 0x400040;
  bar.m_bCustomizable = FALSE;
  bar.m_nMRUWidth = 140;
  bar.m_nSelected = 0;
  bar.GetControls()->Add(xtpControlButton, 5)->SetCaption(L"&Five");
  // This control, added with a final TRUE, is not carried over: the clone has one control, not
  // two, and IsEqual still takes the two collections as equal.
  bar.GetControls()->Add(xtpControlButton, 6, nullptr, -1, TRUE);

  CXTPCommandBar* pClone = bar.Clone(TRUE);
  EXPECT_EQ(pClone->GetType(), xtpBarTypePopup);
  EXPECT_EQ(pClone->GetBarID(), 9u);
  EXPECT_EQ(pClone->GetTitle(), CString(L"Standard"));
  EXPECT_EQ(pClone->GetDefaultButtonStyle(), xtpButtonCaption);
  EXPECT_EQ(pClone->GetCommandBars(), &commandBars);
  EXPECT_EQ(pClone->GetControlIconSize(), CSize(24, 24));
  EXPECT_EQ(pClone->m_szButtons, CSize(30, 28));
  EXPECT_EQ(pClone->GetPosition(), xtpBarFloating);
  EXPECT_EQ(pClone->m_dwFlags, DWORD(0x5F));
  EXPECT_EQ(pClone->m_dwStyle, DWORD(0x400040));
  EXPECT_FALSE(pClone->IsCustomizable());
  EXPECT_EQ(pClone->m_nMRUWidth, 140);
  EXPECT_EQ(pClone->m_nSelected, -1);
  ASSERT_EQ(pClone->GetControlCount(), 1);
  // The clone has a control of its own, whose parent is the clone, and does not share the
  // original's.
  EXPECT_EQ(pClone->GetControl(0)->GetParent(), pClone);
  EXPECT_TRUE(pClone->GetControls()->IsEqual(bar.GetControls()));
  // Clone returns a new object that belongs to the caller. It goes before commandBars, which it
  // points to.
  delete pClone;
}

TEST(CommandBarTest, PaintManagerAsksTheBarAndTheControl) {
  CXTPTestPaintManager pm;
  pm.m_bFlatToolBar = TRUE;
  pm.m_bFlatMenuBar = FALSE;
  CXTPTestCommandBar bar;
  // The bar type picks the flag: a menu bar goes by m_bFlatMenuBar, this normal bar by
  // m_bFlatToolBar. The two flags differ at first, so the answer changes with the type alone.
  EXPECT_TRUE(pm.IsBarFlat(&bar));
  bar.m_barType = xtpBarTypeMenuBar;
  EXPECT_FALSE(pm.IsBarFlat(&bar));
  pm.m_bFlatMenuBar = TRUE;
  EXPECT_TRUE(pm.IsBarFlat(&bar));

  CXTPControl* pControl = bar.GetControls()->Add(xtpControlButton, 1);
  // Any nonzero value counts as enabled here, -1 as well as TRUE, and gives the window colour;
  // FALSE gives the face colour.
  pControl->m_bEnabled = -1;
  EXPECT_EQ(pm.GetEditBackColor(pControl), pm.GetColor(COLOR_WINDOW));
  pControl->m_bEnabled = FALSE;
  EXPECT_EQ(pm.GetEditBackColor(pControl), pm.GetColor(COLOR_3DFACE));
  // The bar's setting overrides the control's own FALSE. A null control is accepted too and is
  // coloured like a disabled one.
  bar.m_nForceEnabled = TRUE;
  EXPECT_EQ(pm.GetEditBackColor(pControl), pm.GetColor(COLOR_WINDOW));
  EXPECT_EQ(pm.GetEditBackColor(nullptr), pm.GetColor(COLOR_3DFACE));
}

}  // namespace
