// Every colour of the colour sets after RefreshMetrics, as it is painted:
// by the set (the header's two ends, each tab face and text by state) and
// by the looks that draw the set's lines (the flat frame, the classic 3-D
// edges, the 2003 outlines, the static frame): the Luna palettes of the Office 2003 family per Windows theme
// and with Luna colours switched off, the Visual Studio looks per theme,
// Office 2007 from the library's theme INI and without one, the Access
// variant, Visual Studio 2010 before and after Windows 6, and the fixed
// custom colours of the flat sets. Expected values are the looks' own.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/tabmanager/XTPTabColorSetOffice2003.h"
#include "xtp/tabmanager/XTPTabColorSetOffice2007.h"
#include "xtp/tabmanager/XTPTabColorSetVisualStudio2005.h"
#include "xtp/tabmanager/XTPTabColorSetVisualStudio2008.h"
#include "xtp/tabmanager/XTPTabColorSetVisualStudio2010.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/base/tests/TabColorTesting.h"
#include "xtp/tabmanager/XTPTabThemeFlat.h"
#include "xtp/tabmanager/XTPTabThemeOffice2000.h"
#include "xtp/tabmanager/XTPTabThemePropertyPage2003.h"
#include "xtp/tabmanager/tests/XTPTestTabManager.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibDC;
using zel::testing::DibTarget;
using Colours = std::map<std::string, COLORREF>;

// A pixel a look drew, or no colour where it drew nothing.
COLORREF Drawn(const DibTarget& dib, int x, int y) {
  COLORREF clr = dib.Pixel(x, y);
  return clr == kUntouchedColour ? XTP_COLOR_UNSET : clr;
}

// One top tab drawn by a look that is lent the strip's paint manager, and
// so its colour set, without being installed (installing a look chooses
// its own colour set).
void DrawTab(CXTPTabPaintManagerTheme& look, CXTPTestTabManager& tabs, CXTPTabManagerItem* pItem,
             BOOL bSelected, const CRect& rc, DibTarget& dib) {
  look.m_pPaintManager = tabs.GetPaintManager();
  tabs.m_pSelected = bSelected ? pItem : tabs.GetItem(1);
  pItem->SetRect(rc);
  dib.Fill(kUntouched);
  DibDC dc(dib);
  look.DrawSingleButton(&dc, pItem);
  tabs.m_pSelected = nullptr;
}

// The lines the looks draw from the set: the flat tab's frame, the 3-D
// edges of the classic property page, the outlines and inner lines of the
// 2003 property page, and the static frame's inner ring.
Colours LinesOf(CXTPTestTabManager& tabs) {
  CXTPTabPaintManager* pManager = tabs.GetPaintManager();
  CXTPTabManagerItem* pItem = tabs.GetItem(0);
  DibTarget dib(80, 50);
  Colours colours;
  CXTPTabThemeFlat flat;
  DrawTab(flat, tabs, pItem, FALSE, CRect(10, 10, 50, 30), dib);
  colours["border"] = Drawn(dib, 10, 20);
  // A selected tab of the classic look, enlarged to (18, 18, 62, 40).
  CXTPTabThemeOffice2000 classic;
  DrawTab(classic, tabs, pItem, TRUE, CRect(20, 20, 60, 40), dib);
  colours["light"] = Drawn(dib, 18, 30);
  colours["darkShadow"] = Drawn(dib, 61, 30);
  colours["shadow"] = Drawn(dib, 60, 30);
  CAppearanceSetPropertyPage2003 page;
  DrawTab(page, tabs, pItem, FALSE, CRect(20, 10, 60, 30), dib);
  colours["outline"] = Drawn(dib, 40, 10);
  colours["farLine"] = Drawn(dib, 59, 20);
  colours["topLine"] = Drawn(dib, 40, 11);
  DrawTab(page, tabs, pItem, TRUE, CRect(20, 10, 60, 30), dib);
  colours["outlineSelected"] = Drawn(dib, 40, 10);
  // The static frame: an outer ring in the border, an inner one in the
  // background.
  const BOOL bStaticFrame = pManager->m_bStaticFrame;
  pManager->m_bStaticFrame = TRUE;
  dib.Fill(kUntouched);
  {
    DibDC dc(dib);
    pManager->DrawTabControlEx(&tabs, &dc, CRect(0, 0, 80, 50));
  }
  pManager->m_bStaticFrame = bStaticFrame;
  colours["background"] = Drawn(dib, 1, 40);
  return colours;
}

// Every colour of the set by a short name: the lines, and what the set
// paints. A gradient starts exactly on its first colour, so the first row
// of a top header is its "from" colour and of a bottom one its "to"
// colour; a bottom tab's face runs into the client side, its first row,
// in the face colour itself.
Colours PaintedColours(CXTPTabPaintManagerColorSet* p, CXTPTestTabManager& tabs) {
  Colours colours = LinesOf(tabs);
  CXTPTabPaintManager* pManager = tabs.GetPaintManager();
  const int nPosition = pManager->GetPosition();
  DibTarget dib(4, 4);
  DibDC dc(dib);
  const CRect rc(0, 0, 4, 4);
  for (auto [nSide, name] : {std::pair{xtpTabPositionTop, "headerFrom"},
                             std::pair{xtpTabPositionBottom, "headerTo"}}) {
    pManager->SetPosition(nSide);
    dib.Fill(kUntouched);
    p->FillHeader(&dc, rc, &tabs);
    colours[name] = dib.Pixel(1, 0);
  }
  pManager->SetPosition(xtpTabPositionBottom);
  CXTPTabManagerItem* pItem = tabs.GetItem(0);
  CXTPTabManagerItem* pOther = tabs.GetItem(1);
  const struct {
    const char *face, *text;
    CXTPTabManagerItem *pSelected, *pHighlighted, *pPressed;
  } states[] = {{"normal", "text", pOther, nullptr, nullptr},
                {"selected", "selectedText", pItem, nullptr, nullptr},
                {"highlighted", "highlightText", pOther, pItem, nullptr},
                {"pressed", nullptr, pOther, nullptr, pItem}};
  for (const auto& s : states) {
    tabs.m_pSelected = s.pSelected;
    tabs.m_pHighlighted = s.pHighlighted;
    tabs.m_pPressed = s.pPressed;
    dib.Fill(kUntouched);
    p->FillTabFace(&dc, rc, pItem);
    colours[s.face] = dib.Pixel(1, 0);
    if (!s.text) continue;
    dc.SetTextColor(kUntouchedColour);
    p->SetItemTextColor(&dc, pItem);
    colours[s.text] = dc.GetTextColor();
  }
  tabs.m_pSelected = tabs.m_pHighlighted = tabs.m_pPressed = nullptr;
  tabs.SetActive(FALSE);
  dc.SetTextColor(kUntouchedColour);
  p->SetItemTextColor(&dc, pItem);
  colours["inactiveText"] = dc.GetTextColor();
  tabs.SetActive(TRUE);
  pItem->SetEnabled(FALSE);
  dc.SetTextColor(kUntouchedColour);
  p->SetItemTextColor(&dc, pItem);
  colours["disabledText"] = dc.GetTextColor();
  pItem->SetEnabled(TRUE);
  pManager->SetPosition(nPosition);
  return colours;
}

COLORREF X(UINT n) { return GetXtremeColor(n); }

// The base colours every set starts from, read after the set's refresh.
Colours BaseColours() {
  return {{"headerFrom", X(COLOR_3DFACE)},    {"headerTo", X(COLOR_3DFACE)},
          {"border", X(COLOR_3DSHADOW)},      {"background", X(COLOR_3DFACE)},
          {"normal", X(COLOR_3DFACE)},        {"selected", X(COLOR_3DFACE)},
          {"highlighted", X(COLOR_3DFACE)},   {"pressed", X(COLOR_3DFACE)},
          {"text", X(COLOR_BTNTEXT)},         {"inactiveText", X(COLOR_BTNTEXT)},
          {"selectedText", X(COLOR_BTNTEXT)}, {"highlightText", RGB(0, 0, 128)},
          {"disabledText", X(COLOR_GRAYTEXT)}, {"light", X(COLOR_3DHILIGHT)},
          {"shadow", X(COLOR_3DSHADOW)},      {"darkShadow", X(COLOR_3DDKSHADOW)},
          {"outline", X(COLOR_3DSHADOW)},     {"outlineSelected", X(COLOR_3DSHADOW)},
          {"farLine", X(COLOR_3DFACE)},       {"topLine", X(COLOR_3DFACE)}};
}

Colours With(Colours base, const Colours& changes) {
  for (const auto& [name, clr] : changes) base[name] = clr;
  return base;
}

// The Luna palettes of the Office 2003 look, a row per colour (the colours
// it goes to) with its blue, olive and silver value.
enum Luna { kBlue, kOlive, kSilver };
struct LunaRow {
  std::vector<std::string> names;
  COLORREF clr[3];
};
const LunaRow kLunaRows[] = {
    {{"border", "outlineSelected"}, {RGB(59, 97, 156), RGB(96, 128, 88), RGB(124, 124, 148)}},
    {{"shadow", "farLine"}, {RGB(117, 166, 241), RGB(176, 194, 140), RGB(186, 185, 206)}},
    {{"darkShadow", "outline"}, {RGB(0, 53, 154), RGB(96, 119, 107), RGB(118, 116, 146)}},
    {{"topLine"}, {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)}},
    {{"headerFrom"}, {RGB(196, 218, 250), RGB(242, 241, 228), RGB(243, 243, 247)}},
    {{"headerTo"}, {RGB(252, 253, 254), RGB(252, 254, 254), RGB(252, 254, 254)}},
    {{"normal"}, {RGB(162, 192, 246), RGB(208, 222, 170), RGB(217, 217, 230)}},
    {{"selected"}, {RGB(255, 194, 115), RGB(255, 194, 115), RGB(255, 194, 115)}},
    {{"highlighted"}, {RGB(255, 240, 201), RGB(255, 240, 199), RGB(255, 238, 194)}},
};
// The navigate buttons' frame of each palette.
const COLORREF kLunaNavigateBorder[3] = {RGB(0, 0, 128), RGB(63, 93, 56), RGB(75, 75, 111)};

Colours LunaColours(Luna luna) {
  Colours colours = {{"pressed", RGB(254, 142, 75)}, {"highlightText", X(COLOR_BTNTEXT)}};
  for (const LunaRow& row : kLunaRows)
    for (const std::string& name : row.names) colours[name] = row.clr[luna];
  return colours;
}

class TabColorTables : public ::testing::Test {
 protected:
  void TearDown() override {
    XTPColorManager()->m_bDisableLunaColors = FALSE;
    XTPResourceImages()->LoadIni(nullptr);
  }
  void SetUp() override {
    m_tabs.AddTabs(2);
    for (int i = 0; i < 2; ++i) m_tabs.GetItem(i)->m_strCaption.Empty();
  }
  // A fresh set of the style under the theme.
  CXTPTabPaintManagerColorSet* Make(int nStyle) {
    return m_tabs.GetPaintManager()->SetColorStyle(nStyle);
  }
  Colours Painted(CXTPTabPaintManagerColorSet* p) { return PaintedColours(p, m_tabs); }
  void ExpectColours(CXTPTabPaintManagerColorSet* p, const Colours& expected,
                     const std::string& what) {
    Colours actual = Painted(p);
    for (const auto& [name, clr] : expected) {
      ASSERT_TRUE(actual.count(name)) << name;
      EXPECT_EQ(actual[name], clr) << what << ": " << name;
    }
  }
  // The frame a hot navigate button of the strip gets.
  COLORREF NavigateFrame(CXTPTabPaintManagerColorSet* p) {
    CXTPTabManagerNavigateButton* pButton = m_tabs.GetNavigateButtons()->GetAt(0);
    m_tabs.m_pHighlightedNavigateButton = pButton;
    DibTarget dib(30, 30);
    dib.Fill(kUntouched);
    DibDC dc(dib);
    CRect rc(5, 5, 25, 25);
    p->FillNavigateButton(&dc, pButton, rc);
    m_tabs.m_pHighlightedNavigateButton = nullptr;
    return Drawn(dib, 5, 15);
  }
  CXTPTestTabManager m_tabs;
};

TEST_F(TabColorTables, Office2003PerWindowsTheme) {
  struct Case {
    int nTheme;
    int nLuna;  // -1: the classic look
  };
  const Case cases[] = {{1, kBlue}, {4, kBlue},   {5, kBlue},
                        {2, kOlive}, {3, kSilver}, {0, -1}};
  for (const Case& c : cases) {
    CXTPTestWindowsTheme theme(c.nTheme);
    auto* p = static_cast<CXTPTabColorSetOffice2003*>(Make(xtpTabColorOffice2003));
    COLORREF clrFace = X(COLOR_3DFACE);
    Colours office = With(BaseColours(),
                          {{"headerTo", CXTPColorManager::MixColors(clrFace, X(COLOR_WINDOW), 205)},
                           {"highlighted", X(XPCOLOR_HIGHLIGHT_CHECKED)},
                           {"pressed", X(XPCOLOR_HIGHLIGHT_PUSHED)},
                           {"highlightText", X(COLOR_BTNTEXT)}});
    std::string what = "theme " + std::to_string(c.nTheme);
    if (c.nLuna >= 0) {
      ExpectColours(p, With(office, LunaColours(Luna(c.nLuna))), what);
      EXPECT_EQ(NavigateFrame(p), kLunaNavigateBorder[c.nLuna]) << what;
      EXPECT_TRUE(p->m_bLunaTheme) << what;
    } else {
      ExpectColours(p, With(office, {{"selected", X(XPCOLOR_HIGHLIGHT_CHECKED)}}), what);
      EXPECT_FALSE(p->m_bLunaTheme);
    }
  }
}

TEST_F(TabColorTables, Office2003WithLunaColoursSwitchedOff) {
  CXTPTestWindowsTheme theme(1);
  for (int nWho = 0; nWho < 2; ++nWho) {
    // The colour manager's switch, then the owner's flag.
    XTPColorManager()->m_bDisableLunaColors = nWho == 0;
    m_tabs.GetPaintManager()->m_bDisableLunaColors = nWho == 1;
    auto* p = static_cast<CXTPTabColorSetOffice2003*>(Make(xtpTabColorOffice2003));
    EXPECT_EQ(p->m_clrButtonSelected.GetColor(), X(COLOR_3DFACE)) << nWho;
    EXPECT_EQ(p->m_clrButtonNormal.GetColor(), X(COLOR_3DFACE)) << nWho;
    EXPECT_EQ(p->m_clrFrameBorder.GetColor(), X(COLOR_3DSHADOW)) << nWho;
    EXPECT_FALSE(p->m_bLunaTheme) << nWho;
  }
}

TEST_F(TabColorTables, VisualStudio2003HeaderAndDefaultSet) {
  CXTPTestWindowsTheme theme(1);
  ExpectColours(Make(xtpTabColorDefault), BaseColours(), "default");
  ExpectColours(Make(xtpTabColorVisualStudio2003),
                With(BaseColours(), {{"headerFrom", X(XPCOLOR_TAB_INACTIVE_BACK)},
                                     {"headerTo", X(XPCOLOR_TAB_INACTIVE_BACK)}}),
                "2003");
}

TEST_F(TabColorTables, VisualStudio2005) {
  {
    // Luna colours allowed: exactly the Office 2003 colours, flat tabs.
    CXTPTestWindowsTheme theme(2);
    Colours office = Painted(Make(xtpTabColorOffice2003));
    auto* p = static_cast<CColorSetVisualStudio2005*>(Make(xtpTabColorVisualStudio2005));
    ExpectColours(p, office, "luna");
    EXPECT_FALSE(p->m_bGradientButton);
    EXPECT_TRUE(p->m_bLunaTheme);
  }
  m_tabs.GetPaintManager()->m_bDisableLunaColors = TRUE;
  struct Case {
    int nTheme;
    Colours changes;
    BOOL bGradient;
  };
  const Case cases[] = {
      {1, {{"headerFrom", RGB(228, 226, 213)}, {"headerTo", RGB(228, 226, 213)}}, TRUE},
      {2, {{"headerFrom", RGB(228, 226, 213)}, {"headerTo", RGB(228, 226, 213)}}, TRUE},
      {3,
       {{"normal", RGB(245, 245, 248)},
        {"headerFrom", RGB(238, 238, 238)},
        {"headerTo", RGB(238, 238, 238)}},
       TRUE},
      {0, {}, FALSE},
      {5, {}, FALSE},
  };
  for (const Case& c : cases) {
    CXTPTestWindowsTheme theme(c.nTheme);
    auto* p = static_cast<CColorSetVisualStudio2005*>(Make(xtpTabColorVisualStudio2005));
    Colours expected = With(BaseColours(), {{"selected", X(COLOR_WINDOW)},
                                            {"selectedText", X(COLOR_WINDOWTEXT)},
                                            {"highlighted", X(XPCOLOR_HIGHLIGHT_CHECKED)},
                                            {"pressed", X(XPCOLOR_HIGHLIGHT_PUSHED)},
                                            {"highlightText", X(COLOR_BTNTEXT)},
                                            {"border", X(XPCOLOR_STATICFRAME)},
                                            {"outlineSelected", X(XPCOLOR_STATICFRAME)}});
    ExpectColours(p, With(expected, c.changes), "theme " + std::to_string(c.nTheme));
    EXPECT_EQ(p->m_bGradientButton, c.bGradient) << c.nTheme;
    EXPECT_FALSE(p->m_bLunaTheme);
  }
}

TEST_F(TabColorTables, VisualStudio2008PerWindowsTheme) {
  m_tabs.GetPaintManager()->m_bDisableLunaColors = TRUE;
  // A row per colour, a column per Windows theme (1 and 4 share one);
  // unset: the normal face stays the 3-D face.
  const int kThemes[] = {1, 4, 5, 2, 3};
  const int kColumn[] = {0, 0, 1, 2, 3};
  const struct {
    std::vector<std::string> names;
    COLORREF clr[4];
  } rows[] = {
      {{"selected"},
       {RGB(193, 210, 238), RGB(210, 230, 250), RGB(182, 198, 141), RGB(225, 226, 236)}},
      {{"highlighted"},
       {RGB(167, 191, 227), RGB(129, 208, 241), RGB(175, 175, 142), RGB(255, 201, 128)}},
      {{"border", "outlineSelected"},
       {RGB(152, 181, 226), RGB(105, 161, 191), RGB(147, 160, 112), RGB(147, 145, 176)}},
      {{"normal"}, {XTP_COLOR_UNSET, RGB(152, 180, 210), XTP_COLOR_UNSET, XTP_COLOR_UNSET}},
  };
  for (int i = 0; i < 5; ++i) {
    CXTPTestWindowsTheme theme(kThemes[i]);
    auto* p = static_cast<CXTPTabColorSetVisualStudio2008*>(Make(xtpTabColorVisualStudio2008));
    Colours expected = With(BaseColours(), {{"selectedText", X(COLOR_WINDOWTEXT)},
                                            {"pressed", X(XPCOLOR_HIGHLIGHT_PUSHED)},
                                            {"highlightText", X(COLOR_BTNTEXT)}});
    for (const auto& row : rows)
      for (const std::string& name : row.names)
        if (row.clr[kColumn[i]] != XTP_COLOR_UNSET) expected[name] = row.clr[kColumn[i]];
    ExpectColours(p, expected, "theme " + std::to_string(kThemes[i]));
    EXPECT_TRUE(p->m_bGradientButton) << kThemes[i];
  }
  CXTPTestWindowsTheme classic(0);
  auto* p = static_cast<CXTPTabColorSetVisualStudio2008*>(Make(xtpTabColorVisualStudio2008));
  ExpectColours(p,
                With(BaseColours(), {{"selectedText", X(COLOR_WINDOWTEXT)},
                                     {"pressed", X(XPCOLOR_HIGHLIGHT_PUSHED)},
                                     {"highlightText", X(COLOR_BTNTEXT)},
                                     {"highlighted", X(COLOR_WINDOW)},
                                     {"border", X(XPCOLOR_STATICFRAME)},
                                     {"outlineSelected", X(XPCOLOR_STATICFRAME)}}),
                "classic");
  EXPECT_FALSE(p->m_bGradientButton);
}

TEST_F(TabColorTables, Office2007FromTheLibraryIniAndWithoutOne) {
  CXTPTestWindowsTheme theme(3);  // the silver column must not show through
  ASSERT_TRUE(XTPResourceImages()->IsLoaded()) << "the library's OFFICE2007BLUE_INI";
  auto* p = static_cast<CXTPTabColorSetOffice2007*>(Make(xtpTabColorOffice2007));
  const COLORREF text = RGB(21, 66, 139);
  Colours fromIni = {{"border", RGB(59, 97, 156)},        {"darkShadow", RGB(0, 53, 154)},
                     {"shadow", RGB(117, 166, 241)},      {"headerFrom", RGB(191, 219, 255)},
                     {"headerTo", RGB(191, 219, 255)},    {"normal", RGB(191, 219, 255)},
                     {"selected", RGB(255, 189, 105)},    {"highlighted", RGB(255, 231, 162)},
                     {"text", text},                      {"highlightText", text},
                     {"selectedText", text},              {"outlineSelected", RGB(59, 97, 156)},
                     {"outline", RGB(0, 53, 154)},        {"farLine", RGB(117, 166, 241)},
                     {"topLine", RGB(255, 255, 255)}};
  ExpectColours(p, fromIni, "ini");
  EXPECT_EQ(p->m_clrNavigateButtonBorder.GetColor(), RGB(101, 147, 207));
  EXPECT_EQ(p->m_clrNavigateButtonText.GetColor(), text);
  EXPECT_TRUE(p->m_bLunaTheme);

  auto* pAccess = static_cast<CXTPTabColorSetOffice2007*>(Make(xtpTabColorOffice2007Access));
  ExpectColours(pAccess,
                With(fromIni, {{"text", 0}, {"highlightText", 0}, {"selectedText", 0},
                               {"border", RGB(101, 147, 207)},
                               {"outlineSelected", RGB(101, 147, 207)},
                               {"headerFrom", RGB(136, 170, 214)},
                               {"headerTo", RGB(136, 170, 214)}}),
                "access");
  EXPECT_EQ(pAccess->m_clrNavigateButtonText.GetColor(), text);

  // No INI at all: the blue column and the kit's pushed colour.
  XTPResourceImages()->LoadIni(L"NO_SUCH_THEME_INI");
  ASSERT_FALSE(XTPResourceImages()->IsLoaded());
  for (int nStyle : {xtpTabColorOffice2007, xtpTabColorOffice2007Access}) {
    p = static_cast<CXTPTabColorSetOffice2007*>(Make(nStyle));
    ExpectColours(p,
                  With(LunaColours(kBlue), {{"pressed", X(XPCOLOR_HIGHLIGHT_PUSHED)},
                                            {"text", X(COLOR_BTNTEXT)}}),
                  "no ini " + std::to_string(nStyle));
    EXPECT_EQ(p->m_clrNavigateButtonBorder.GetColor(), RGB(0, 0, 128));
    EXPECT_EQ(p->m_clrNavigateButtonText.GetColor(), X(COLOR_BTNTEXT));
    EXPECT_TRUE(p->m_bLunaTheme);
  }
}

TEST_F(TabColorTables, Office2007MissingIniKeysGiveNoColour) {
  CXTPResourceImages* pImages = XTPResourceImages();
  pImages->LoadIni(L"NO_SUCH_THEME_INI");
  const char ini[] = "[TabManager]\r\nFrameBorder=1 2 3\r\n";
  pImages->ParseIniText(reinterpret_cast<const BYTE*>(ini), sizeof(ini) - 1);
  ASSERT_TRUE(pImages->IsLoaded());
  CXTPTabPaintManagerColorSet* p = Make(xtpTabColorOffice2007);
  ExpectColours(p, {{"border", RGB(1, 2, 3)}, {"outlineSelected", RGB(1, 2, 3)},
                    {"outline", XTP_COLOR_UNSET}},
                "partial ini");
  // No colour at all, rather than one painted from -1.
  EXPECT_EQ(p->m_clrButtonNormal.GetColor(), XTP_COLOR_UNSET);
  EXPECT_EQ(p->m_clrSelectedText.GetColor(), XTP_COLOR_UNSET);
}

TEST_F(TabColorTables, VisualStudio2010BeforeAndAfterWindows6) {
  struct Case {
    DWORD dwMajor;
    BOOL bWin6;
    COLORREF normal, selected, highlighted;
  };
  const Case cases[] = {
      {5, FALSE, RGB(57, 81, 115), RGB(255, 243, 206), RGB(74, 93, 115)},
      {6, TRUE, RGB(74, 93, 128), RGB(255, 232, 166), RGB(95, 107, 117)},
  };
  for (const Case& c : cases) {
    OSVERSIONINFOW os = {};
    os.dwOSVersionInfoSize = sizeof(os);
    os.dwPlatformId = VER_PLATFORM_WIN32_NT;
    os.dwMajorVersion = c.dwMajor;
    os.dwMinorVersion = 1;
    XTPSetOsVersionRecordForTesting(&os);
    auto* p = static_cast<CXTPTabColorSetVisualStudio2010*>(Make(xtpTabColorVisualStudio2010));
    XTPSetOsVersionRecordForTesting(nullptr);
    EXPECT_EQ(p->m_bWin6, c.bWin6);
    ExpectColours(p,
                  {{"selectedText", RGB(0, 0, 0)},        {"text", RGB(255, 255, 255)},
                   {"highlightText", RGB(255, 255, 255)}, {"inactiveText", RGB(255, 255, 255)},
                   {"disabledText", RGB(206, 212, 221)},  {"normal", c.normal},
                   {"selected", c.selected},              {"highlighted", c.highlighted},
                   {"pressed", RGB(255, 232, 166)},       {"headerFrom", RGB(45, 63, 92)},
                   {"headerTo", RGB(45, 63, 92)},         {"border", RGB(47, 65, 95)},
                   {"outlineSelected", RGB(47, 65, 95)},  {"outline", RGB(155, 167, 183)},
                   {"farLine", RGB(41, 58, 86)},          {"topLine", RGB(41, 58, 86)}},
                  "major " + std::to_string(c.dwMajor));
    EXPECT_EQ(NavigateFrame(p), RGB(229, 195, 101));
    EXPECT_EQ(p->m_clrNavigateButtonBorder.GetCustomColor(), RGB(229, 195, 101));
    // An inactive strip paints its normal text; the inactive colour is kept.
    EXPECT_EQ(p->m_clrButtonTextInactive.GetColor(), RGB(206, 212, 221));
  }
}

TEST_F(TabColorTables, FlatSetsCustomValues) {
  struct Case {
    int nStyle;
    Colours custom;
  };
  const Case cases[] = {
      {xtpTabColorVisualStudio2012,
       {{"normal", RGB(239, 239, 242)},        {"selected", RGB(0, 122, 204)},
        {"highlighted", RGB(28, 151, 234)},    {"pressed", RGB(0, 122, 204)},
        {"text", RGB(30, 30, 30)},             {"selectedText", RGB(255, 255, 255)},
        {"highlightText", RGB(255, 255, 255)}, {"border", RGB(239, 239, 242)},
        {"headerFrom", RGB(239, 239, 242)},    {"headerTo", RGB(239, 239, 242)}}},
      {xtpTabColorVisualStudio2012Dark,
       {{"normal", RGB(45, 45, 48)},           {"selected", RGB(0, 122, 204)},
        {"highlighted", RGB(28, 151, 234)},    {"pressed", RGB(0, 122, 204)},
        {"text", RGB(211, 239, 239)},          {"selectedText", RGB(255, 255, 255)},
        {"highlightText", RGB(255, 255, 255)}, {"border", RGB(0, 122, 204)},
        {"headerFrom", RGB(45, 45, 48)},       {"headerTo", RGB(45, 45, 48)}}},
      {xtpTabColorOffice2013,
       {{"normal", RGB(255, 255, 255)},  {"selected", RGB(43, 87, 154)},
        {"highlighted", RGB(213, 225, 242)}, {"pressed", RGB(213, 225, 242)},
        {"text", RGB(0, 0, 0)},          {"highlightText", RGB(0, 0, 0)},
        {"selectedText", RGB(255, 255, 255)}, {"border", RGB(255, 255, 255)}}},
  };
  for (const Case& c : cases) {
    CXTPTabPaintManagerColorSet* p = Make(c.nStyle);
    ExpectColours(p, c.custom, "style " + std::to_string(c.nStyle));
    // Custom values: a system-colour refresh cannot move them.
    EXPECT_EQ(p->m_clrButtonSelected.GetCustomColor(), c.custom.at("selected"));
    EXPECT_EQ(p->m_clrFrameBorder.GetCustomColor(), c.custom.at("border"));
  }
  // Office 2013's header is a standard white with no custom value.
  CXTPTabPaintManagerColorSet* p = Make(xtpTabColorOffice2013);
  EXPECT_EQ(p->m_clrHeaderFace.clrLight_.GetStandardColor(), RGB(255, 255, 255));
  EXPECT_EQ(p->m_clrHeaderFace.clrDark_.GetStandardColor(), RGB(255, 255, 255));
  EXPECT_TRUE(p->m_clrHeaderFace.clrLight_.IsDefaultValue());
  EXPECT_TRUE(p->m_clrHeaderFace.clrDark_.IsDefaultValue());
}

}  // namespace
