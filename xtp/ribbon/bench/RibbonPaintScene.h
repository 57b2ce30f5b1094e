// What the ribbon painting benchmarks share: a 1000 x 150 ribbon (three
// tabs, a red context tab, eight groups of three buttons, half of them
// joined, three quick access controls) on a test site, a DIB to paint it
// into, and a way to put a painter in place of the bar's.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "zel/testing/Bench.h"
#include "zel/testing/DibTarget.h"

class CRibbonPaintScene {
 public:
  CRibbonPaintScene() : target(1000, 150) {
    site.CreateSite(CRect(0, 0, 1020, 300));
    pCommandBars = new CXTPCommandBars;
    pCommandBars->SetSite(&site);
    pRibbon = new CXTPRibbonBar;
    pRibbon->SetCommandBars(pCommandBars);
    pCommandBars->m_arrBars.Add(pRibbon);
    CreateTestBarWindow(pRibbon, &site, CRect(0, 0, 1000, 150));
    CXTPRibbonTab* pHome = pRibbon->AddTab(L"Home");
    pRibbon->AddTab(L"Insert");
    pRibbon->AddTab(L"Format")->SetContextColor(4);
    for (int g = 0; g < 8; ++g) {
      CXTPRibbonGroup* pGroup = pHome->GetGroups()->Add(L"Group", -1);
      pGroup->SetControlsGrouping(g % 2);
      for (int i = 0; i < 3; ++i) pGroup->Add(xtpControlButton, 1000 + g * 10 + i)->SetCaption(L"Paste");
    }
    for (int i = 0; i < 3; ++i) pRibbon->GetQuickAccessControls()->Add(xtpControlButton, 2000 + i);
    pRibbon->SetCurSel(0);
    pPaintManager = pRibbon->GetPaintManager();
    pPrevious = pPaintManager->m_pRibbonPaintManager;
  }
  ~CRibbonPaintScene() {
    pPaintManager->m_pRibbonPaintManager = pPrevious;
    pCommandBars->InternalRelease();
    site.DestroyWindow();
  }
  CRibbonPaintScene(const CRibbonPaintScene&) = delete;
  CRibbonPaintScene& operator=(const CRibbonPaintScene&) = delete;

  // The bar paints with pLook (not owned) from here on.
  void Use(CXTPRibbonPaintManager* pLook) {
    pPaintManager->m_pRibbonPaintManager = pLook;
    pRibbon->CalcDockingLayout(1000, LM_COMMIT | LM_HORZDOCK);
  }
  void Paint() { pRibbon->DrawCommandBar(CDC::FromHandle(target.dc()), CRect(0, 0, 1000, 150)); }

  // Seconds a paint with each painter, the best of seven alternating
  // rounds, so that a load that comes and goes weighs on both alike.
  void MeasureAlternating(CXTPRibbonPaintManager* pFirst, CXTPRibbonPaintManager* pSecond,
                          double& dFirst, double& dSecond) {
    dFirst = dSecond = 1e9;
    for (int round = 0; round < 7; ++round) {
      Use(pFirst);
      const double a = zel::testing::BestSeconds(3, [&] { for (int i = 0; i < 10; ++i) Paint(); }) / 10;
      Use(pSecond);
      const double b = zel::testing::BestSeconds(3, [&] { for (int i = 0; i < 10; ++i) Paint(); }) / 10;
      if (a < dFirst) dFirst = a;
      if (b < dSecond) dSecond = b;
    }
  }

  CCommandBarsTestSite site;
  CXTPCommandBars* pCommandBars = nullptr;  // one reference
  CXTPRibbonBar* pRibbon = nullptr;         // held by the command bars
  CXTPPaintManager* pPaintManager = nullptr;
  zel::testing::DibTarget target;

 private:
  CXTPRibbonPaintManager* pPrevious = nullptr;
};
