// The ribbon painter the ribbon library answers for each command-bar look
// once its creators are registered, as at module start-up.
#include <gtest/gtest.h>

#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/ribbon/XTPRibbonCreators.h"
#include "xtp/ribbon/XTPRibbonOffice2013Theme.h"
#include "xtp/ribbon/XTPRibbonThemeOffice2007System.h"
#include "xtp/themes/XTPThemeCreators.h"

namespace {

class Registration : public ::testing::Environment {
 public:
  void SetUp() override {
    XTPRegisterThemeCreators();
    XTPRegisterRibbonCreators();
  }
};
::testing::Environment* const g_registration = ::testing::AddGlobalTestEnvironment(new Registration);

TEST(RibbonCreators, OfficeTwentyThirteenGetsTheFlatRibbonOthersTheSystemOne) {
  const struct {
    int nTheme;
    bool bOffice2013, bSystem;
  } cases[] = {
      {xtpThemeOffice2013, true, false},
      {xtpThemeOfficeXP, false, true},
      {xtpThemeOffice2007System, false, true},
      {xtpThemeOffice2003, false, true},
      // The flat looks make none on request.
      {xtpThemeVisualStudio2012Dark, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nTheme);
    CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(c.nTheme);
    CXTPRibbonPaintManager* pRibbon = pTheme->GetRibbonPaintManager();
    EXPECT_EQ(dynamic_cast<CXTPRibbonOffice2013Theme*>(pRibbon) != nullptr, c.bOffice2013);
    EXPECT_EQ(dynamic_cast<CXTPRibbonThemeOffice2007System*>(pRibbon) != nullptr, c.bSystem);
    pTheme->InternalRelease();
  }
}

}  // namespace
