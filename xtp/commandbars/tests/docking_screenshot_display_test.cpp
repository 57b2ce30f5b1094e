// Docked and floating toolbars as the screen shows them, drawn with the
// Office 2000 theme on an MDI frame: the menu bar with a maximised child's
// system menu and caption buttons, two toolbars sharing the next row, the
// right one hiding what does not fit behind its expand button, a toolbar
// docked at the left and a floating one with its caption and close
// button. Written as commandbars-docking.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FormImage.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/commandbars/XTPMenuBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::DibTarget;

constexpr UINT kDockingMenu = 300;  // menu_bar_test.rc

// Builds a bar of text-only buttons with ids counting up from nFirstId, so six captions from 100
// use 100 to 105. The result is whatever Add returned, which the test checks against null.
CXTPToolBar* AddCaptionBar(CXTPCommandBars* pCommandBars, LPCTSTR lpszTitle, int nPosition,
                           std::initializer_list<LPCTSTR> captions, int nFirstId) {
  auto* pBar = new CXTPToolBar;
  pBar->SetCommandBars(pCommandBars);
  int nId = nFirstId;
  for (LPCTSTR lpszCaption : captions) {
    CXTPControl* pControl = pBar->GetControls()->Add(xtpControlButton, nId++);
    pControl->SetCaption(lpszCaption);
    pControl->SetStyle(xtpButtonCaption);
  }
  return pCommandBars->Add(pBar, lpszTitle, nPosition);
}

// Compares the whole flag value, so a button hidden for another reason as well as wrapping is not
// counted.
int CountWrapped(CXTPToolBar* pBar) {
  int nHidden = 0;
  for (int i = 0; i < pBar->GetControlCount(); ++i)
    if (pBar->GetControl(i)->GetHideFlags() == xtpHideWrap) ++nHidden;
  return nHidden;
}

TEST(CommandBarsDockingScreenshot, MenuBarSharedRowLeftDockedAndFloating) {
  // A null name gives the module of the running executable. The setting outlives the test's
  // objects, so the last line puts it back to null.
  XTPSetResourceModule(::GetModuleHandleW(nullptr));
  auto* pFrame = new CMDIFrameWnd;  // deletes itself with its window
  ASSERT_TRUE(pFrame->Create(nullptr, L"Docking", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                             CRect(60, 60, 540, 400)));
  ::ShowWindow(pFrame->GetSafeHwnd(), SW_SHOW);
  auto* pCommandBars = new CXTPCommandBars;
  // The site comes first, then the dock bars, and only then are bars added, since the positions
  // given to Add name those dock bars.
  pCommandBars->SetSite(pFrame);
  pCommandBars->CreateDockBars();
  CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(xtpThemeOffice2000);
  ASSERT_NE(pTheme, nullptr);
  // The metrics are refreshed before the theme is put in use, so that the bars added below are
  // measured with them.
  pTheme->RefreshMetrics();
  pCommandBars->m_pPaintManager = pTheme;
  CXTPToolBar* pMenu = pCommandBars->Add(new CXTPMenuBar, L"Menu Bar", xtpBarTop);
  ASSERT_NE(pMenu, nullptr);
  // The cast holds because the object was created as a CXTPMenuBar just above and Add returned the
  // same bar as its base type.
  ASSERT_TRUE(static_cast<CXTPMenuBar*>(pMenu)->LoadMenuBar(kDockingMenu));
  pMenu->m_dwFlags |= xtpFlagAddMDISysPopup;

  auto* pChild = new CMDIChildWnd;
  // Windows takes a system colour as a class brush when 1 is added to it. The addition keeps
  // colour number 0 apart from a null brush.
  LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                          reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr);
  ASSERT_TRUE(pChild->Create(lpszClass, L"Document",
                             WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 150),
                             pFrame));
  ::SendMessageW(pFrame->m_hWndMDIClient, WM_MDIMAXIMIZE,
                 reinterpret_cast<WPARAM>(pChild->GetSafeHwnd()), 0);
  // Lets the messages caused by maximising the child be handled before the other bars join the
  // layout.
  PumpTestMessages(50);

  CXTPToolBar* pStandard = AddCaptionBar(pCommandBars, L"Standard", xtpBarTop,
                                         {L"New", L"Open", L"Save", L"Print", L"Cut", L"Copy"}, 100);
  // Format starts out floating and is docked further down by a rectangle, which is what places it
  // in Standard's row.
  CXTPToolBar* pFormat = AddCaptionBar(pCommandBars, L"Format", xtpBarFloating,
                                       {L"Bold", L"Italic", L"Underline", L"Left", L"Centre",
                                        L"Right", L"Justify"},
                                       200);
  CXTPToolBar* pTools = AddCaptionBar(pCommandBars, L"Tools", xtpBarLeft,
                                      {L"Pen", L"Fill", L"Text"}, 300);
  CXTPToolBar* pFloating = AddCaptionBar(pCommandBars, L"Floating", xtpBarFloating,
                                         {L"Zoom", L"Fit", L"Grid"}, 400);
  ASSERT_TRUE(pStandard && pFormat && pTools && pFloating);

  // Format dropped beside Standard: the row is too short for both.
  pCommandBars->RecalcFrameLayout();
  PumpTestMessages(50);
  CRect rcStandard;
  pStandard->GetWindowRect(&rcStandard);
  // The rectangle starts 4 pixels right of Standard at the same top. If Standard ended at 300, it
  // would run from 304 to 604. The frame is only 480 pixels wide, so one row cannot show both bars
  // in full.
  CRect rcDrop(CPoint(rcStandard.right + 4, rcStandard.top), CSize(300, rcStandard.Height()));
  ASSERT_TRUE(pCommandBars->DockCommandBar(pFormat, rcDrop, pCommandBars->GetDockBar(xtpBarTop)));
  CSize szFloat = pFloating->CalcDynamicLayout(0, LM_HORZ | LM_MRUWIDTH | LM_COMMIT);
  // The point 300, 260 lies inside the frame's rectangle of 60, 60, 540, 400, so the floating bar
  // appears in the picture.
  pFloating->SetWindowPos(nullptr, 300, 260, szFloat.cx, szFloat.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  pCommandBars->RecalcFrameLayout();
  // Layout and painting must be finished before the screen is copied, or the picture would show a
  // half-drawn state.
  PumpTestMessages(200);

  // The count takes in the row marks as well as the bars: mark, menu bar, mark, Standard, Format,
  // mark make six.
  CXTPDockBar* pTop = pCommandBars->GetDockBar(xtpBarTop);
  // Two rows: the menu bar, then Format beside Standard.
  EXPECT_EQ(pTop->GetCount(), 6);
  EXPECT_EQ(pFormat->m_pDockBar, pTop);
  CRect rcFormat, rcStandardNow, rcMenu;
  pFormat->GetWindowRect(&rcFormat);
  pStandard->GetWindowRect(&rcStandardNow);
  pMenu->GetWindowRect(&rcMenu);
  EXPECT_EQ(rcFormat.top, rcStandardNow.top);
  EXPECT_GE(rcStandardNow.top, rcMenu.bottom);
  // The system menu button shows that the menu bar noticed the maximised child.
  EXPECT_NE(pMenu->GetControls()->FindControl(XTP_ID_MENUBAR_SYSMENU), nullptr);
  CXTPControl* pExpand = pFormat->GetExpandButton();
  ASSERT_NE(pExpand, nullptr);
  EXPECT_TRUE(pExpand->IsVisible());
  // Either bar may have given up buttons, depending on how the row was shared out, so the sum is
  // checked and not one bar alone.
  EXPECT_GT(CountWrapped(pFormat) + CountWrapped(pStandard), 0);
  EXPECT_EQ(pTools->GetPosition(), xtpBarLeft);
  EXPECT_EQ(pFloating->GetPosition(), xtpBarFloating);

  CRect rcSite;
  pFrame->GetWindowRect(&rcSite);
  DibTarget target(rcSite.Width(), rcSite.Height());
  // Copying from the screen and not from the frame's own device context also catches the floating
  // bar, which is a window of its own.
  HDC hScreen = ::GetDC(nullptr);
  ::BitBlt(target.dc(), 0, 0, rcSite.Width(), rcSite.Height(), hScreen, rcSite.left, rcSite.top,
           SRCCOPY);
  ::ReleaseDC(nullptr, hScreen);
  const std::wstring path = zel::testing::ScreenshotPath(L"commandbars-docking");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));
  // The command bars are released while their site still exists. The frame deletes itself with its
  // window, so pFrame is not to be used after DestroyWindow.
  pCommandBars->InternalRelease();
  pFrame->DestroyWindow();
  XTPSetResourceModule(nullptr);
}

}  // namespace
