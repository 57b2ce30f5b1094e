// The Visual Studio 2012 look in a module with the library's STYLE
// resources: the frame gets its parts and the theme INI's caption colours.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/common/XTPResourceImages.h"
#include "xtp/themes/XTPCommandBarsVisualStudio2012Theme.h"
#include "xtp/themes/XTPFrameThemeVisualStudio2012.h"
#include "xtp/themes/tests/ThemesTesting.h"

namespace {

TEST(VisualStudio2012Style, TheFrameLoadsItsPartsAndTheIniColours) {
  const struct {
    int nTheme;
    LPCWSTR lpszIni;
  } cases[] = {{xtpThemeVisualStudio2012Light, L"VISUALSTUDIO2012LIGHT_INI"},
               {xtpThemeVisualStudio2012Dark, L"VISUALSTUDIO2012DARK_INI"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nTheme);
    CXTPResourceImages* pImages = XTPResourceImages();
    ASSERT_TRUE(pImages->SetResourceModule(::GetModuleHandleW(nullptr), c.lpszIni));
    const COLORREF clrCaption = pImages->GetIniColor(L"Frame.Active", L"CaptionColor", XTP_COLOR_UNSET);
    ASSERT_NE(clrCaption, XTP_COLOR_UNSET);
    CXTPCommandBarsVisualStudio2012Theme theme(c.nTheme);
    EXPECT_TRUE(theme.HasStyleArchive());
    auto* pFrame = dynamic_cast<CXTPFrameThemeVisualStudio2012*>(theme.GetFramePaintManager());
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->m_bPartsLoaded);
    EXPECT_TRUE(pFrame->GetBorderPart(CXTPFrameThemeModernUI::kBorderTop, TRUE)->HasElement());
    EXPECT_EQ(pFrame->m_clrFrameCaptionActive, clrCaption);
  }
  // Without caption colours in the INI the theme's own fills stay.
  ASSERT_TRUE(XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"OFFICE2007BLUE_INI"));
  CXTPCommandBarsVisualStudio2012Theme dark(xtpThemeVisualStudio2012Dark);
  EXPECT_EQ(dark.GetFramePaintManager()->m_clrFrameCaptionActive, RGB(45, 45, 48));
  XTPResourceImages()->LoadIni(nullptr);
}

}  // namespace
