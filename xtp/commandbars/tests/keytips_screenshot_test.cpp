// A demonstration picture for reviewers, written as commandbars-keytips.png:
// a menu-like bar and a toolbar with their keyboard tips shown (the tip of
// a disabled button translucent), and a mini toolbar above a context menu.
// The scenes are composed from the real windows' own drawing at their
// screen places, layered windows blended with their alpha as the desktop
// would show them.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FormImage.h"
#include "mfc/Core.h"
#include "xtp/commandbars/XTPCommandBarKeyboardTip.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPCommandBarsSystem.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMiniToolBar.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"
#include "zel/testing/TickScript.h"

namespace {

using zel::testing::DibTarget;

constexpr int kSceneWidth = 300;
constexpr int kSceneHeight = 240;

POINT g_ptKeytipsCursor = {0, 0};
BOOL WINAPI KeytipsFakeCursor(LPPOINT pt) {
  *pt = g_ptKeytipsCursor;
  return TRUE;
}

// Controls in a row from the left, each as wide as the theme measures it.
void LayOutRow(CXTPCommandBar* pBar) {
  CClientDC dc(pBar);
  int x = 2;
  for (int i = 0; i < pBar->GetControlCount(); ++i) {
    CXTPControl* pControl = pBar->GetControl(i);
    CSize sz = pControl->GetSize(&dc);
    pControl->SetRect(CRect(x, 2, x + sz.cx, 2 + sz.cy));
    x += sz.cx;
  }
  pBar->Invalidate();
}

// The window's client drawing at its place relative to the origin.
void PrintWindowAt(HDC hDC, HWND hWnd, POINT origin, BYTE nAlpha = 255) {
  if (!hWnd || !::IsWindowVisible(hWnd)) return;
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  rc.OffsetRect(-origin.x, -origin.y);
  DibTarget layer(rc.Width(), rc.Height());
  CWnd* pWnd = CWnd::FromHandle(hWnd);
  // The window's background, which the base theme leaves to the window;
  // popups get a frame, which it does not draw yet either.
  RECT rcLayer = {0, 0, rc.Width(), rc.Height()};
  ::FillRect(layer.dc(), &rcLayer, ::GetSysColorBrush(COLOR_3DFACE));
  if (::GetWindowLongW(hWnd, GWL_STYLE) & WS_POPUP)
    ::FrameRect(layer.dc(), &rcLayer, ::GetSysColorBrush(COLOR_3DSHADOW));
  if (auto* pTip = dynamic_cast<CXTPCommandBarKeyboardTip*>(pWnd)) {
    CXTPPaintManager* pPaintManager = pTip->m_pCommandBars->GetPaintManager();
    pPaintManager->DrawKeyboardTipWindow(CDC::FromHandle(layer.dc()), pTip, FALSE);
  } else {
    ::SendMessageW(hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(layer.dc()), PRF_CLIENT);
  }
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, nAlpha, 0};
  ::GdiAlphaBlend(hDC, rc.left, rc.top, rc.Width(), rc.Height(), layer.dc(), 0, 0, rc.Width(),
                  rc.Height(), blend);
}

BYTE WindowAlpha(HWND hWnd) {
  BYTE nAlpha = 255;
  DWORD dwFlags = 0;
  if ((::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYERED) &&
      ::GetLayeredWindowAttributes(hWnd, nullptr, &nAlpha, &dwFlags) && (dwFlags & LWA_ALPHA))
    return nAlpha;
  return 255;
}

void DrawTips(HDC hDC, CXTPCommandBars* pCommandBars, POINT origin) {
  for (INT_PTR i = 0; i < pCommandBars->m_keyboardTips.GetSize(); ++i) {
    HWND hTip = pCommandBars->m_keyboardTips[i]->GetSafeHwnd();
    PrintWindowAt(hDC, hTip, origin, WindowAlpha(hTip));
  }
}

TEST(CommandBarsKeytipsScreenshot, TipsOverTwoBarsAndAMiniToolBarAboveAMenu) {
  CCommandBarsTestBed bed;
  CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(xtpThemeOffice2000);
  ASSERT_NE(pTheme, nullptr);
  pTheme->RefreshMetrics();
  bed.pCommandBars->m_pPaintManager = pTheme;
  bed.pCommandBars->GetOptions()->bShowKeyboardTips = TRUE;
  bed.site.SetWindowPos(nullptr, 60, 60, kSceneWidth, kSceneHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  const POINT origin = {60, 60};

  // The menu bar of a later issue, played by a toolbar of the menu-bar type.
  CXTPToolBar* pMenuBar = bed.pBar;
  pMenuBar->m_barType = xtpBarTypeMenuBar;
  pMenuBar->m_strTitle = L"Menu Bar";
  pMenuBar->SetWindowPos(nullptr, 0, 0, kSceneWidth, 24, SWP_NOZORDER | SWP_NOACTIVATE);
  for (const wchar_t* caption : {L"&File", L"&Edit", L"&View", L"&Tools", L"&Help"}) {
    auto* pPopup = static_cast<CXTPControlPopup*>(pMenuBar->GetControls()->Add(xtpControlPopup, 0));
    pPopup->SetCaption(caption);
  }
  LayOutRow(pMenuBar);

  auto* pToolBar = new CXTPToolBar;
  pToolBar->SetCommandBars(bed.pCommandBars);
  pToolBar->m_strTitle = L"Standard";
  bed.pCommandBars->m_arrBars.Add(pToolBar);
  ASSERT_TRUE(CreateTestBarWindow(pToolBar, &bed.site, CRect(0, 26, kSceneWidth, 52)));
  int nId = 100;
  for (const wchar_t* caption : {L"New", L"Open", L"Save", L"Send", L"Print"})
    pToolBar->GetControls()->Add(xtpControlButton, nId++)->SetCaption(caption);
  pToolBar->GetControl(3)->SetEnabled(FALSE);
  LayOutRow(pToolBar);
  PumpTestMessages(50);

  DibTarget target(3 * kSceneWidth, kSceneHeight);
  target.Fill(0xFFFFFFFF);
  auto drawBars = [&](int nScene) {
    POINT sceneOrigin = {origin.x - nScene * kSceneWidth, origin.y};
    RECT rcScene = {nScene * kSceneWidth, 0, (nScene + 1) * kSceneWidth, kSceneHeight};
    ::FillRect(target.dc(), &rcScene, ::GetSysColorBrush(COLOR_APPWORKSPACE));
    PrintWindowAt(target.dc(), pMenuBar->GetSafeHwnd(), sceneOrigin);
    PrintWindowAt(target.dc(), pToolBar->GetSafeHwnd(), sceneOrigin);
    return sceneOrigin;
  };

  // The menu bar's tips, with the toolbar's own tip at its corner.
  bed.pCommandBars->ShowKeyboardTips(pMenuBar, 1);
  ASSERT_EQ(bed.pCommandBars->m_keyboardTips.GetSize(), 6);
  DrawTips(target.dc(), bed.pCommandBars, drawBars(0));

  // The toolbar's tips: Save and Send share their first letter; Send is
  // disabled and its tip translucent.
  bed.pCommandBars->ShowKeyboardTips(pToolBar, 1);
  ASSERT_EQ(bed.pCommandBars->m_keyboardTips.GetSize(), 6);
  EXPECT_EQ(bed.pCommandBars->m_keyboardTips[2]->m_strTip, L"SA");
  EXPECT_EQ(bed.pCommandBars->m_keyboardTips[3]->m_strTip, L"SE");
  EXPECT_EQ(WindowAlpha(bed.pCommandBars->m_keyboardTips[3]->GetSafeHwnd()), 150);
  DrawTips(target.dc(), bed.pCommandBars, drawBars(1));
  bed.pCommandBars->HideKeyboardTips();

  // A mini toolbar above a context menu, drawn from inside their loop.
  auto* pMini = new CXTPMiniToolBar;
  pMini->SetCommandBars(bed.pCommandBars);
  nId = 300;
  for (const wchar_t* caption : {L"B", L"I", L"U", L"A+", L"A-"}) {
    bed.site.AddCommandHandler(nId);
    pMini->GetControls()->Add(xtpControlButton, nId++)->SetCaption(caption);
  }
  CXTPPopupBar* pMenu = CXTPPopupBar::CreatePopupBar(bed.pCommandBars);
  nId = 400;
  for (const wchar_t* caption : {L"Cu&t", L"&Copy", L"&Paste", L"&Delete", L"Select &All"}) {
    bed.site.AddCommandHandler(nId);
    pMenu->GetControls()->Add(xtpControlButton, nId++)->SetCaption(caption);
  }
  pMenu->GetControl(4)->SetBeginGroup(TRUE);
  XTPCommandBarsSystemCalls().pfnGetCursorPos = KeytipsFakeCursor;
  g_ptKeytipsCursor = {origin.x + 150, origin.y + 10};
  BOOL bDrawn = FALSE;
  zel::testing::TickScript script({[&] {
    POINT sceneOrigin = drawBars(2);
    PrintWindowAt(target.dc(), pMenu->GetSafeHwnd(), sceneOrigin);
    PrintWindowAt(target.dc(), pMini->GetSafeHwnd(), sceneOrigin, WindowAlpha(pMini->GetSafeHwnd()));
    bDrawn = TRUE;
    ::PostMessageW(bed.site.GetSafeHwnd(), WM_LBUTTONDOWN, 0, 0);
  }});
  EXPECT_EQ(pMini->TrackPopupMenu(pMenu, TPM_RETURNCMD, origin.x + 40, origin.y + 95), 0);
  XTPCommandBarsSystemCalls().pfnGetCursorPos = ::GetCursorPos;
  EXPECT_TRUE(bDrawn);
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
  }
  pMenu->InternalRelease();
  pMini->InternalRelease();

  const std::wstring path = zel::testing::ScreenshotPath(L"commandbars-keytips");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));
}

}  // namespace
