// A ribbon added to the command bars of a site the way the host-form site
// adds it: docked at the top of a frame-like window, laid out, painted and
// driven through a tab change and minimising with its window shown.
#include <gtest/gtest.h>

#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/tests/RibbonTesting.h"

// Runs the bar's life in order with a real window. There are few checks on the way, because much
// of the test is that layout and painting get through in each state.
TEST(RibbonDocked, LivesThroughLayoutPaintingAndRemoval) {
  CRibbonTestSite site;
  site.m_bLayoutBars = TRUE;
  ASSERT_TRUE(site.CreateSite(CRect(100, 100, 700, 450)));
  auto* pCommandBars = new CXTPCommandBars;
  pCommandBars->SetSite(&site);
  pCommandBars->CreateDockBars();
  auto* pRibbon = static_cast<CXTPRibbonBar*>(
      pCommandBars->Add(new CXTPRibbonBar, L"The Ribbon", xtpBarTop));
  ASSERT_NE(pRibbon, nullptr);
  EXPECT_EQ(pRibbon->GetDockBar(), pCommandBars->GetDockBar(xtpBarTop));
  EXPECT_EQ(pRibbon->GetTitle(), CString(L"The Ribbon"));

  pRibbon->AddSystemButton()->SetCaption(L"File");
  CXTPRibbonTab* pHome = pRibbon->AddTab(L"&Home");
  CXTPRibbonTab* pView = pRibbon->AddTab(L"&View");
  CXTPRibbonGroup* pFont = pHome->GetGroups()->Add(L"Font", 77777);
  pFont->Add(xtpControlButton, 100)->SetCaption(L"Bold");
  pFont->Add(xtpControlPopup, 101)->SetCaption(L"Colour");
  pView->GetGroups()->Add(L"Zoom", 77778)->Add(xtpControlButton, 200);
  pRibbon->GetQuickAccessControls()->Add(xtpControlButton, 300);

  // The layout is put off, so messages are pumped to let it run before the window is redrawn.
  pRibbon->DelayLayout();
  PumpTestMessages();
  ::RedrawWindow(site.GetSafeHwnd(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  pRibbon->SetCurSel(1);
  EXPECT_EQ(pRibbon->GetSelectedTab(), pView);
  pRibbon->SetRibbonMinimized(TRUE);
  // Checked before the bar is restored below, so the one notice belongs to minimising.
  EXPECT_EQ(site.m_nMinimizeChanges, 1);
  pRibbon->SetRibbonMinimized(FALSE);
  // Turning on the frame theme is what brings in the frame hook checked below; removing the ribbon
  // must take it away again.
  pRibbon->EnableFrameTheme(TRUE);
  ::RedrawWindow(site.GetSafeHwnd(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
  PumpTestMessages();
  EXPECT_NE(pCommandBars->GetFrameHook(), nullptr);

  // Taken down from the inside out: the ribbon, then the command bars, and last the window of the
  // site they point to.
  pCommandBars->Remove(pRibbon);
  EXPECT_EQ(pCommandBars->GetFrameHook(), nullptr);
  EXPECT_EQ(pCommandBars->GetCount(), 0);
  pCommandBars->InternalRelease();
  site.DestroyWindow();
}
