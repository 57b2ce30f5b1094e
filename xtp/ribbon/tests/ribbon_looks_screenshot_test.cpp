// The acceptance picture of the ribbon looks: the same ribbon (tabs, a red
// context tab selected, reduced groups, quick access controls) in the
// Office 2007 system and the Office 2013 look, each inside its markup
// frame, and drawn from the pictures of Office 2007 Blue, Office 2010 Blue
// and Windows 7 Blue in the ribbon look and its picture frame, active and
// inactive (build/<target>/screenshots/ribbon-looks.png).
#include <gtest/gtest.h>

#include <iterator>

#include "FormImage.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerImageHandle.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonOffice2013Theme.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "xtp/ribbon/XTPRibbonThemeOffice2007System.h"
#include "xtp/ribbon/XTPRibbonThemeResource.h"
#include "xtp/ribbon/tests/RibbonTesting.h"
#include "xtp/themes/XTPFrameThemeOffice2007System.h"
#include "xtp/themes/XTPFrameThemeOffice2013.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::DibTarget;

// The gap stands around and between all windows: with two columns and five rows the picture is 2 *
// 560 + 3 * 12 = 1156 wide and 5 * 230 + 6 * 12 = 1222 high.
constexpr int kGap = 12;
constexpr int kWindowWidth = 560;
constexpr int kWindowHeight = 230;

// One row of the picture. A non-null lpszIni decides the branch in DrawWindow before bOffice2013
// is looked at, so the flag matters only for rows drawn from markup.
struct Look {
  const char* name;
  int nTheme;
  bool bOffice2013;
  LPCWSTR lpszIni;  // the picture looks' theme, else null
};

// Draws the window of one look and state at (x, y) of the picture; answers
// the selected tab's rectangle in picture coordinates.
CRect DrawWindow(const Look& look, BOOL bActive, DibTarget& picture, int x, int y) {
  RibbonTestBed bed;
  CXTPPaintManager* pTheme = look.lpszIni ? CXTPPaintManager::CreateTheme(xtpThemeRibbon)
                                          : XTPFindThemeCreator(xtpThemeOfficeXP)(xtpThemeOfficeXP);
  // The markup rows both start from the theme created for xtpThemeOfficeXP, so the number is
  // overwritten here and the Office 2013 row carries its own.
  pTheme->m_nTheme = look.nTheme;
  if (look.lpszIni) {
    // The ribbon look's own frame; the picture-drawn ribbon the library
    // registers for it.
    pTheme->RefreshMetrics();
    pTheme->m_pRibbonPaintManager = new CXTPRibbonThemeResource(pTheme);
  } else if (look.bOffice2013) {
    pTheme->m_pRibbonPaintManager = new CXTPRibbonOffice2013Theme(pTheme);
    pTheme->m_pFramePaintManager = new CXTPFrameThemeOffice2013(pTheme);
  } else {
    pTheme->m_pRibbonPaintManager = new CXTPRibbonThemeOffice2007System(pTheme);
    pTheme->m_pFramePaintManager = new CXTPFrameThemeOffice2007System(pTheme);
  }
  // Both painters are refreshed after they are installed. The frame painter is fetched through the
  // getter because the picture looks have none assigned here.
  pTheme->m_pRibbonPaintManager->RefreshMetrics();
  pTheme->GetFramePaintManager()->RefreshMetrics();
  bed.pCommandBars->m_pPaintManager = pTheme;  // the command bars' reference

  // The new style reaches the window's frame only through SWP_FRAMECHANGED in the SetWindowPos
  // call below. The size given there is the outer one, frame included.
  HWND hWnd = bed.site.GetSafeHwnd();
  ::SetWindowTextW(hWnd, L"Document1 - Ribbon");
  ::SetWindowLongW(hWnd, GWL_STYLE,
                   WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                       WS_MAXIMIZEBOX | WS_CLIPCHILDREN | WS_VISIBLE);
  ::SetWindowPos(hWnd, nullptr, 100, 100, kWindowWidth, kWindowHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);

  CXTPRibbonBar* pRibbon = bed.pRibbon;
  pRibbon->m_barPosition = xtpBarTop;
  CXTPRibbonTab* pHome = pRibbon->AddTab(L"Home");
  pRibbon->AddTab(L"Insert");
  CXTPRibbonTab* pDesign = pRibbon->AddTab(L"Design");
  // Design and Layout are neighbours with the same context colour and caption. Counting from Home
  // at 0, Design is tab 2, the one SetCurSel picks below.
  pDesign->SetContextColor(xtpRibbonTabContextColorRed);
  pDesign->SetContextCaption(L"Table Tools");
  CXTPRibbonTab* pLayout = pRibbon->AddTab(L"Layout");
  pLayout->SetContextColor(xtpRibbonTabContextColorRed);
  pLayout->SetContextCaption(L"Table Tools");
  const wchar_t* captions[] = {L"Clipboard", L"Styles", L"Borders", L"Table", L"Arrange"};
  // Each group gets a base of its own, 100 apart: Home's five groups take 100 to 500 and Design's
  // 600 to 1000, clear of the quick access ids 50 to 52.
  int nId = 100;
  // LoadIcon with a null module answers a shared system icon, which must not be destroyed. Every
  // command is therefore given its own copy.
  HICON hIcon = ::LoadIconW(nullptr, MAKEINTRESOURCEW(32516));
  for (CXTPRibbonTab* pTab : {pHome, pDesign}) {
    for (const wchar_t* pszCaption : captions) {
      CXTPRibbonGroup* pGroup = bed.AddGroup(pTab, pszCaption, nId, 4);
      for (int i = 0; i < pGroup->GetCount(); ++i) {
        CXTPImageManagerImageHandle handle(::CopyIcon(hIcon), FALSE);
        pRibbon->GetImageManager()->SetIcon(handle, static_cast<UINT>(pGroup->GetAt(i)->GetID()), 0,
                                            CSize(16, 16));
        CString strCaption;
        strCaption.Format(L"Command %d", i + 1);
        pGroup->GetAt(i)->SetCaption(strCaption);
      }
      nId += 100;
    }
  }
  for (int i = 0; i < 3; ++i) {
    CXTPControl* pQuick = pRibbon->GetQuickAccessControls()->Add(xtpControlButton, 50 + i);
    CXTPImageManagerImageHandle handle(::CopyIcon(hIcon), FALSE);
    pRibbon->GetImageManager()->SetIcon(handle, static_cast<UINT>(50 + i), 0, CSize(16, 16));
    (void)pQuick;
  }
  pRibbon->SetCurSel(2);
  pRibbon->EnableFrameTheme(TRUE);
  CXTPCommandBarsFrameHook* pHook = bed.pCommandBars->GetFrameHook();
  EXPECT_NE(pHook, nullptr);
  // A gtest ASSERT cannot be used here because it returns no value, and this function answers a
  // rectangle. The expectation records the failure and the empty rectangle ends the drawing.
  if (!pHook) return CRect();
  ::SendMessageW(hWnd, WM_NCACTIVATE, bActive, 0);
  pHook->RecalcFrameLayout();

  CRect rcWindow, rcClient;
  ::GetWindowRect(hWnd, &rcWindow);
  ::GetClientRect(hWnd, &rcClient);
  ::MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&rcClient), 2);
  // The client rectangle is in screen coordinates after the mapping. Subtracting the window's
  // corner makes it relative to the window bitmap: a client corner at (108, 131) in a window at
  // (100, 100) becomes (8, 31).
  rcClient.OffsetRect(-rcWindow.left, -rcWindow.top);
  const int nWidth = rcClient.Width();
  // The first layout yields the height the bar needs at this width. The bar is then sized to it
  // and laid out again, so the rectangles read later belong to the final size.
  const int nHeight = pRibbon->CalcDockingLayout(nWidth, LM_COMMIT | LM_HORZDOCK).cy;
  pRibbon->SetWindowPos(nullptr, 0, 0, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  pRibbon->CalcDockingLayout(nWidth, LM_COMMIT | LM_HORZDOCK);

  DibTarget window(rcWindow.Width(), rcWindow.Height());
  window.Fill(0xFFFFFFFF);
  pTheme->GetFramePaintManager()->DrawFrame(CDC::FromHandle(window.dc()), pHook);
  // The ribbon is drawn into a bitmap of its own with its origin at (0, 0), then copied over the
  // client area of the frame picture.
  DibTarget ribbon(nWidth, nHeight);
  pRibbon->DrawCommandBar(CDC::FromHandle(ribbon.dc()), CRect(0, 0, nWidth, nHeight));
  ::BitBlt(window.dc(), rcClient.left, rcClient.top, nWidth, nHeight, ribbon.dc(), 0, 0, SRCCOPY);
  ::BitBlt(picture.dc(), x, y, rcWindow.Width(), rcWindow.Height(), window.dc(), 0, 0, SRCCOPY);
  // The ribbon reduced groups to fit.
  int nReduced = 0;
  // A group counts as reduced when it is collapsed to a button or when its first control has
  // shrunk to the icon style. At least one must, or the window is too wide to show reduction.
  for (int i = 0; i < pDesign->GetGroups()->GetCount(); ++i)
    if (pDesign->GetGroups()->GetAt(i)->IsReduced() ||
        pDesign->GetGroups()->GetAt(i)->GetAt(0)->m_nGroupStyle == xtpButtonIcon)
      ++nReduced;
  EXPECT_GT(nReduced, 0) << look.name;
  CRect rcTab = pDesign->GetRect();
  // Tab rectangles are relative to the bar. Adding the client offset and the window's place turns
  // this one into picture coordinates for the caller's pixel test.
  rcTab.OffsetRect(x + rcClient.left, y + rcClient.top);
  pRibbon->EnableFrameTheme(FALSE);
  return rcTab;
}

}  // namespace

TEST(RibbonLooksScreenshot, BothLooksInTheirFramesActiveAndInactive) {
  const Look looks[] = {{"Office 2007 system", xtpThemeOfficeXP, false, nullptr},
                        {"Office 2013", xtpThemeOffice2013, true, nullptr},
                        {"Office 2007 Blue", xtpThemeRibbon, false, L"OFFICE2007BLUE_INI"},
                        {"Office 2010 Blue", xtpThemeRibbon, false, L"OFFICE2010BLUE_INI"},
                        {"Windows 7 Blue", xtpThemeRibbon, false, L"WINDOWS7BLUE_INI"}};
  constexpr int kRows = static_cast<int>(std::size(looks));
  DibTarget picture(2 * kWindowWidth + 3 * kGap, kRows * kWindowHeight + (kRows + 1) * kGap);
  picture.Fill(0xFFB0B0B0);
  for (int row = 0; row < kRows; ++row) {
    if (looks[row].bOffice2013) {
      ASSERT_TRUE(XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"OFFICE2013WHITE.INI"));
    }
    if (looks[row].lpszIni) {
      // The three picture looks share one theme number and differ only by this resource, so it has
      // to be set before DrawWindow creates their painters.
      ASSERT_TRUE(XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), looks[row].lpszIni));
    }
    for (int col = 0; col < 2; ++col) {
      // Row 1, column 1 starts at x = 12 + 572 = 584 and y = 12 + 242 = 254. Column 0 holds the
      // active window and column 1 the inactive one.
      const int x = kGap + col * (kWindowWidth + kGap), y = kGap + row * (kWindowHeight + kGap);
      const CRect rcTab = DrawWindow(looks[row], col == 0, picture, x, y);
      // The selected red tab is drawn, not left in the background.
      EXPECT_FALSE(picture.IsUniform(rcTab, picture.Pixel(rcTab.left, rcTab.top - 2))) << looks[row].name;
    }
    XTPResourceImages()->LoadIni(nullptr);
  }
  // The frames differ, and so do the picture looks' tab rows.
  EXPECT_NE(picture.Pixel(kGap, kGap + kWindowHeight / 2),
            picture.Pixel(kGap, 2 * kGap + kWindowHeight + kWindowHeight / 2));
  // Rows 3 and 4 are compared with row 2, the first picture look, at the same point of each
  // window: x = 292, 60 pixels below its top, so y = 556 against 798 for row 3.
  for (int row = 3; row < kRows; ++row)
    EXPECT_NE(picture.Pixel(kGap + kWindowWidth / 2, kGap + 2 * (kWindowHeight + kGap) + 60),
              picture.Pixel(kGap + kWindowWidth / 2, kGap + row * (kWindowHeight + kGap) + 60))
        << looks[row].name;
  // The pixel expectations above do not stop the test, so the picture is still written when one of
  // them fails and can be looked at.
  const std::wstring path = zel::testing::ScreenshotPath(L"ribbon-looks");
  ASSERT_TRUE(zel::host::SaveDibPng(picture.bitmap(), path.c_str()));
  EXPECT_NE(::GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}
