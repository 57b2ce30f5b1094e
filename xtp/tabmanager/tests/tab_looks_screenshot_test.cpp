// The demonstration picture of the tab looks: every colour style in each
// of the three appearances (Office 2000, flat, property page 2003), top
// strips with a selected, a hot and a plain tab and one markup caption.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "FormImage.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabThemeFlat.h"
#include "xtp/tabmanager/XTPTabThemeOffice2000.h"
#include "xtp/tabmanager/XTPTabThemePropertyPage2003.h"
#include "xtp/tabmanager/tests/XTPTestTabManager.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

// One row of the sheet: nStyle goes to SetColorStyle, while pszName is only the label printed at
// the left of the row.
struct LookStyle {
  int nStyle;
  const wchar_t* pszName;
};
// The array order is the row order of the picture. Its element count also sets the sheet's height,
// so a further style needs only another entry here.
const LookStyle kStyles[] = {
    {xtpTabColorDefault, L"Default"},
    {xtpTabColorVisualStudio2003, L"Visual Studio 2003"},
    {xtpTabColorOffice2003, L"Office 2003"},
    {xtpTabColorWinNative, L"Windows native"},
    {xtpTabColorVisualStudio2005, L"Visual Studio 2005"},
    {xtpTabColorOffice2007, L"Office 2007"},
    {xtpTabColorVisualStudio2008, L"Visual Studio 2008"},
    {xtpTabColorOffice2007Access, L"Office 2007 Access"},
    {xtpTabColorVisualStudio2010, L"Visual Studio 2010"},
    {xtpTabColorVisualStudio2012, L"Visual Studio 2012"},
    {xtpTabColorVisualStudio2012Dark, L"VS 2012 dark"},
    {xtpTabColorOffice2013, L"Office 2013"},
};

// An index other than 1 or 2, so also 0, falls to the Office 2000 look. The new object goes
// straight to SetAppearanceSet and the test keeps no pointer to delete.
CXTPTabPaintManagerTheme* MakeLook(int nLook) {
  switch (nLook) {
    case 1:
      return new CXTPTabThemeFlat();
    case 2:
      return new CAppearanceSetPropertyPage2003();
    default:
      return new CXTPTabThemeOffice2000();
  }
}

TEST(TabLooksScreenshotTest, EveryColourStyleInEachAppearance) {
  const int kLabel = 170, kCellW = 290, kCellH = 64, kGap = 8;
  const int nWidth = kLabel + 3 * (kCellW + kGap) + kGap;
  // With twelve styles the sheet is 8 + 12 * 72 = 872 pixels high, and 170 + 3 * 298 + 8 = 1072
  // wide.
  const int nHeight = kGap + static_cast<int>(std::size(kStyles)) * (kCellH + kGap);
  zel::testing::DibTarget sheet(nWidth, nHeight);
  sheet.Fill(0xFFFFFFFF);
  CDC dc;
  // The CDC only borrows the sheet's handle. It must be detached before it goes out of scope,
  // because the destructor of a CDC deletes the DC it still holds.
  dc.Attach(sheet.dc());
  std::vector<CRect> headers;
  for (size_t row = 0; row < std::size(kStyles); ++row) {
    int y = kGap + static_cast<int>(row) * (kCellH + kGap);
    CRect rcLabel(kGap, y, kLabel, y + kCellH);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(kStyles[row].pszName, -1, rcLabel, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    for (int nLook = 0; nLook < 3; ++nLook) {
      CXTPTestTabManager m;
      // The context has to be there before the captions are set, since SetCaption is what parses
      // the markup.
      m.m_pMarkupContext = new CXTPMarkupContext();
      CXTPTabPaintManager* pm = m.GetPaintManager();
      pm->SetAppearanceSet(MakeLook(nLook), nLook);
      pm->SetColorStyle(kStyles[row].nStyle);
      pm->m_bHotTracking = TRUE;
      const wchar_t* captions[] = {L"Selected", L"Hot", L"Plain",
                                   L"<TextBlock><Bold>Mark</Bold>up</TextBlock>"};
      for (int i = 0; i < 4; ++i) m.AddItem(i)->SetCaption(captions[i]);
      // The fields are written directly, so the states appear in the picture without any mouse or
      // keyboard handling.
      m.m_pSelected = m.GetItem(0);
      m.m_pHighlighted = m.GetItem(1);
      int x = kLabel + kGap + nLook * (kCellW + kGap);
      CRect rc(x, y, x + kCellW, y + kCellH);
      // Layout gives the tabs and the header their rectangles, which both the drawing and
      // GetHeaderRect below rely on.
      m.Layout(rc);
      pm->DrawTabControl(&m, &dc, rc);
      headers.push_back(m.GetHeaderRect());
    }
  }
  dc.Detach();
  for (const CRect& rc : headers) {
    EXPECT_FALSE(rc.IsRectEmpty());
    // The reference is a pixel just inside the header's corner: a header of that one colour
    // throughout would mean that no tab shows.
    EXPECT_FALSE(sheet.IsUniform(rc, sheet.Pixel(rc.left + 1, rc.top + 1))) << "drawn";
  }
  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-tab-looks");
  EXPECT_TRUE(zel::host::SaveDibPng(sheet.bitmap(), path.c_str()));
}

}  // namespace
