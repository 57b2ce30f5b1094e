// The theme numbers once this library's creators are registered, and what
// installing a theme does to its id.
#include <gtest/gtest.h>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/common/XTPShadowManager.h"
#include "xtp/themes/XTPCommandBarsNativeXPTheme.h"
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"
#include "xtp/themes/XTPVisualStudio2008Theme.h"
#include "xtp/themes/XTPVisualStudio2010Theme.h"
#include "xtp/themes/XTPVisualStudio6Theme.h"
#include "xtp/themes/tests/ThemesTesting.h"

namespace {

// The theme number picks a registered creator. The custom number and numbers nobody registered,
// such as 99 and -1, fall back to the Office 2000 class. The number asked for is kept in m_nTheme
// even then, so a theme created with 99 reports 99 and its class has to be asked for separately.
TEST(ThemeFactory, NumbersGiveTheirThemes) {
  const struct {
    int nTheme;
    const char* pszClass;
  } cases[] = {
      {xtpThemeOffice2000, "CXTPCommandBarsOffice2000Theme"},
      {xtpThemeOfficeXP, "CXTPCommandBarsOfficeXPTheme"},
      {xtpThemeOffice2003, "CXTPCommandBarsOffice2003Theme"},
      {xtpThemeNativeWinXP, "CXTPCommandBarsNativeXPTheme"},
      {xtpThemeVisualStudio2005, "CXTPVisualStudio2005Theme"},
      {xtpThemeVisualStudio2008, "CXTPVisualStudio2008Theme"},
      {xtpThemeVisualStudio6, "CXTPVisualStudio6Theme"},
      // The 2010 look answers to its base's run-time class.
      {xtpThemeVisualStudio2010, "CXTPCommandBarsOffice2003Theme"},
      {xtpThemeCustom, "CXTPCommandBarsOffice2000Theme"},
      {99, "CXTPCommandBarsOffice2000Theme"},
      {-1, "CXTPCommandBarsOffice2000Theme"},
  };
  for (const auto& c : cases) {
    CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(c.nTheme);
    ASSERT_NE(pTheme, nullptr);
    EXPECT_STREQ(pTheme->GetRuntimeClass()->m_lpszClassName, c.pszClass) << c.nTheme;
    EXPECT_EQ(pTheme->m_nTheme, c.nTheme);
    pTheme->InternalRelease();
  }
}

TEST(ThemeFactory, AnInstalledThemeReadsTenUntilTheCallerStoresItsNumber) {
  CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(xtpThemeOfficeXP);
  // The test does not release the theme afterwards: its reference goes to the global slot with
  // this call.
  CXTPPaintManager::SetGlobalTheme(pTheme);
  EXPECT_EQ(XTPPaintManager(), pTheme);
  // Installing overwrites the number that CreateTheme stored, so a caller who wants the real one
  // must write it after SetGlobalTheme. Written before, it would be lost.
  EXPECT_EQ(pTheme->m_nTheme, xtpThemeCustom);
  pTheme->m_nTheme = xtpThemeOfficeXP;
  EXPECT_TRUE(XTPPaintManager()->IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOfficeXPTheme)));
  EXPECT_EQ(XTPPaintManager()->m_nTheme, xtpThemeOfficeXP);
  // Leaves an Office 2000 theme installed, so that tests running later in this process do not
  // inherit the Office XP one. pTheme is not used after this.
  CXTPPaintManager::SetGlobalTheme(CXTPPaintManager::CreateTheme(xtpThemeOffice2000));
}

TEST(ThemeFactory, OfficeXPSettings) {
  // Both themes are read straight after construction, without a RefreshMetrics, so these are the
  // settings the constructors make. The Office 2000 one serves as the contrast for the values that
  // differ.
  CXTPCommandBarsOfficeXPTheme theme;
  CXTPCommandBarsOffice2000Theme base;
  EXPECT_TRUE(theme.IsKindOf(RUNTIME_CLASS(CXTPPaintManager)));
  // The two looks are siblings below CXTPPaintManager. Code that tests for the Office 2000 class
  // will not catch this theme.
  EXPECT_FALSE(theme.IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOffice2000Theme)));
  EXPECT_TRUE(theme.m_bFlatMenuBar);
  EXPECT_FALSE(theme.m_bFlatToolBar);
  EXPECT_TRUE(theme.m_bEnableFadedIcons);
  EXPECT_TRUE(theme.m_bUseDisabledIcons);
  EXPECT_TRUE(theme.m_bEnableIconsShadow);
  EXPECT_TRUE(theme.m_bGenerateDisabledIcons);
  EXPECT_FALSE(theme.m_bEmbossedDisabledText);
  EXPECT_TRUE(base.m_bEmbossedDisabledText);
  EXPECT_EQ(theme.GetShadowManager()->GetShadowOptions(), 3);
  EXPECT_EQ(base.GetShadowManager()->GetShadowOptions(), 0);
  EXPECT_EQ(theme.m_nPopupBarTextPadding, 8);
  EXPECT_EQ(base.m_nPopupBarTextPadding, 4);
  EXPECT_EQ(theme.GetMdiTabColorStyle(), 1);
}

TEST(ThemeFactory, SettingsOfTheSecondLooks) {
  CXTPVisualStudio6Theme vs6;
  EXPECT_TRUE(vs6.IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOffice2000Theme)));
  EXPECT_EQ(vs6.m_nMenuTextColor, COLOR_BTNTEXT);
  EXPECT_FALSE(vs6.m_bEnableFadedIcons);
  EXPECT_FALSE(vs6.m_bEnableIconsShadow);
  EXPECT_EQ(vs6.GetMdiTabColorStyle(), 0);

  CXTPCommandBarsOffice2003Theme office2003;
  // The chain goes on from Office XP, yet faded icons and icon shadows, both on there, are
  // switched off again here.
  EXPECT_TRUE(office2003.IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOfficeXPTheme)));
  EXPECT_FALSE(office2003.m_bEnableFadedIcons);
  EXPECT_FALSE(office2003.m_bEnableIconsShadow);
  EXPECT_TRUE(office2003.m_bThemedStatusBar);
  EXPECT_EQ(office2003.m_nSeparatorInset, 4);
  EXPECT_EQ(office2003.GetMdiTabColorStyle(), 2);

  CXTPVisualStudio2008Theme vs2008;
  EXPECT_TRUE(vs2008.IsKindOf(RUNTIME_CLASS(CXTPVisualStudio2005Theme)));
  EXPECT_EQ(vs2008.m_nWindowsScheme, xtpSystemThemeUnknown);
  EXPECT_TRUE(vs2008.m_bNoSeparatorHighlight);
  EXPECT_FALSE(vs2008.m_bNoGripperHighlight);
  EXPECT_EQ(vs2008.m_nPopupBarTextPadding, 10);
  // Just the lowest bit is tested; the other options may have any value.
  EXPECT_EQ(vs2008.GetShadowManager()->GetShadowOptions() & 1, 1);
  EXPECT_EQ(vs2008.GetMdiTabColorStyle(), 7);
  EXPECT_EQ(CXTPVisualStudio2005Theme().GetMdiTabColorStyle(), 4);

  CXTPVisualStudio2010Theme vs2010;
  EXPECT_TRUE(vs2010.IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOffice2003Theme)));
  // The 2010 look branches off Office 2003 and not off the 2005 and 2008 line, so a check for the
  // 2005 class misses it. Settings the two lines have in common, such as the padding of 10, must
  // be changed in both.
  EXPECT_FALSE(vs2010.IsKindOf(RUNTIME_CLASS(CXTPVisualStudio2005Theme)));
  EXPECT_TRUE(vs2010.m_bNoSeparatorHighlight);
  EXPECT_TRUE(vs2010.m_bNoGripperHighlight);
  EXPECT_EQ(vs2010.m_nSeparatorInset, 2);
  EXPECT_EQ(vs2010.m_nPopupBarTextPadding, 10);
  EXPECT_EQ(vs2010.GetMdiTabColorStyle(), 9);

  CXTPCommandBarsNativeXPTheme nativeXP;
  EXPECT_TRUE(nativeXP.IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOffice2000Theme)));
  EXPECT_TRUE(nativeXP.m_bFlatMenus);
}

}  // namespace
