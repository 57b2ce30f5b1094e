// Docked and floating toolbars as the screen shows them, drawn with the
// Office 2000 theme: two toolbars sharing the top row, the right one
// hiding what does not fit, a toolbar docked at the left and a floating
// one. Written as commandbars-docking.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FormImage.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/tests/DockingTestBed.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::DibTarget;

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

int CountWrapped(CXTPToolBar* pBar) {
  int nHidden = 0;
  for (int i = 0; i < pBar->GetControlCount(); ++i)
    if (pBar->GetControl(i)->GetHideFlags() == xtpHideWrap) ++nHidden;
  return nHidden;
}

TEST(CommandBarsDockingScreenshot, SharedRowLeftDockedAndFloating) {
  CDockingTestBed bed(CRect(60, 60, 540, 380), TRUE);
  CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(xtpThemeOffice2000);
  ASSERT_NE(pTheme, nullptr);
  pTheme->RefreshMetrics();
  bed.pCommandBars->m_pPaintManager = pTheme;

  CXTPToolBar* pStandard = AddCaptionBar(bed.pCommandBars, L"Standard", xtpBarTop,
                                         {L"New", L"Open", L"Save", L"Print", L"Cut", L"Copy"}, 100);
  CXTPToolBar* pFormat = AddCaptionBar(bed.pCommandBars, L"Format", xtpBarFloating,
                                       {L"Bold", L"Italic", L"Underline", L"Left", L"Centre",
                                        L"Right", L"Justify"},
                                       200);
  CXTPToolBar* pTools = AddCaptionBar(bed.pCommandBars, L"Tools", xtpBarLeft,
                                      {L"Pen", L"Fill", L"Text"}, 300);
  CXTPToolBar* pFloating = AddCaptionBar(bed.pCommandBars, L"Floating", xtpBarFloating,
                                         {L"Zoom", L"Fit", L"Grid"}, 400);
  ASSERT_TRUE(pStandard && pFormat && pTools && pFloating);

  // Format dropped beside Standard: the row is too short for both.
  CRect rcStandard;
  pStandard->GetWindowRect(&rcStandard);
  CRect rcDrop(CPoint(rcStandard.right + 4, rcStandard.top), CSize(300, rcStandard.Height()));
  ASSERT_TRUE(bed.pCommandBars->DockCommandBar(pFormat, rcDrop, bed.Dock(xtpBarTop)));
  CSize szFloat = pFloating->CalcDynamicLayout(0, LM_HORZ | LM_MRUWIDTH | LM_COMMIT);
  pFloating->SetWindowPos(nullptr, 300, 260, szFloat.cx, szFloat.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  bed.pCommandBars->RecalcFrameLayout();
  PumpTestMessages(200);

  CXTPDockBar* pTop = bed.Dock(xtpBarTop);
  EXPECT_EQ(pTop->GetCount(), 4);  // one row: null, Format, Standard, null
  EXPECT_EQ(pFormat->m_pDockBar, pTop);
  EXPECT_EQ(bed.BarRect(pFormat).top, bed.BarRect(pStandard).top);
  EXPECT_GT(CountWrapped(pFormat) + CountWrapped(pStandard), 0);
  EXPECT_EQ(pTools->GetPosition(), xtpBarLeft);
  EXPECT_EQ(pFloating->GetPosition(), xtpBarFloating);

  CRect rcSite;
  bed.site.GetWindowRect(&rcSite);
  DibTarget target(rcSite.Width(), rcSite.Height());
  HDC hScreen = ::GetDC(nullptr);
  ::BitBlt(target.dc(), 0, 0, rcSite.Width(), rcSite.Height(), hScreen, rcSite.left, rcSite.top,
           SRCCOPY);
  ::ReleaseDC(nullptr, hScreen);
  const std::wstring path = zel::testing::ScreenshotPath(L"commandbars-docking");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));
}

}  // namespace
