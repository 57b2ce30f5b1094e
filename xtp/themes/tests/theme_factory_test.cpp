// The theme numbers once this library's creators are registered, and what
// installing a theme does to its id.
#include <gtest/gtest.h>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/common/XTPShadowManager.h"
#include "xtp/themes/XTPCommandBarsOfficeXPTheme.h"
#include "xtp/themes/tests/ThemesTesting.h"

namespace {

TEST(ThemeFactory, NumbersGiveTheirThemes) {
  const struct {
    int nTheme;
    const char* pszClass;
  } cases[] = {
      {xtpThemeOffice2000, "CXTPCommandBarsOffice2000Theme"},
      {xtpThemeOfficeXP, "CXTPCommandBarsOfficeXPTheme"},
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
  CXTPPaintManager::SetGlobalTheme(pTheme);
  EXPECT_EQ(XTPPaintManager(), pTheme);
  EXPECT_EQ(pTheme->m_nTheme, xtpThemeCustom);
  pTheme->m_nTheme = xtpThemeOfficeXP;
  EXPECT_TRUE(XTPPaintManager()->IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOfficeXPTheme)));
  EXPECT_EQ(XTPPaintManager()->m_nTheme, xtpThemeOfficeXP);
  CXTPPaintManager::SetGlobalTheme(CXTPPaintManager::CreateTheme(xtpThemeOffice2000));
}

TEST(ThemeFactory, OfficeXPSettings) {
  CXTPCommandBarsOfficeXPTheme theme;
  CXTPCommandBarsOffice2000Theme base;
  EXPECT_TRUE(theme.IsKindOf(RUNTIME_CLASS(CXTPPaintManager)));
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

}  // namespace
