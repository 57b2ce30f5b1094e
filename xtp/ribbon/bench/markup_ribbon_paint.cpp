// Painting a 1000 x 150 ribbon (three tabs, a context tab, eight groups of
// three buttons, quick access controls) in the Office 2007 system markup
// look against the plain painter, in alternating rounds; the markup look's
// parts must be parsed once, not per paint. Run by hand under Wine; exits 1
// when the ratio passes 5x or a paint keeps new markup objects.
#include <windows.h>

#include <cstdio>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/markup/XTPMarkupObject.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonCreators.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonPlainPaintManager.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "xtp/ribbon/XTPRibbonThemeOffice2007System.h"
#include "xtp/themes/XTPThemeCreators.h"
#include "zel/testing/Bench.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::BestSeconds;

constexpr DWORD kCommit = LM_COMMIT | LM_HORZDOCK;

}  // namespace

int wmain() {
  XTPRegisterThemeCreators();
  XTPRegisterRibbonCreators();
  CCommandBarsTestSite site;
  site.CreateSite(CRect(0, 0, 1020, 300));
  auto* pCommandBars = new CXTPCommandBars;
  pCommandBars->SetSite(&site);
  auto* pRibbon = new CXTPRibbonBar;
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

  CXTPPaintManager* pPaintManager = pRibbon->GetPaintManager();
  auto* pPlain = new CXTPRibbonPlainPaintManager(pPaintManager);
  pPlain->RefreshMetrics();
  auto* pMarkup = new CXTPRibbonThemeOffice2007System(pPaintManager);
  pMarkup->RefreshMetrics();
  CXTPRibbonPaintManager* pPrevious = pPaintManager->m_pRibbonPaintManager;
  zel::testing::DibTarget target(1000, 150);
  CDC* pDC = CDC::FromHandle(target.dc());
  auto Use = [&](CXTPRibbonPaintManager* pLook) {
    pPaintManager->m_pRibbonPaintManager = pLook;
    pRibbon->CalcDockingLayout(1000, kCommit);
  };
  auto Paint = [&] { pRibbon->DrawCommandBar(pDC, CRect(0, 0, 1000, 150)); };

  // Warm both, then check that painting keeps no new markup objects.
  Use(pMarkup);
  Paint();
  const LONG nLive = CXTPMarkupObject::GetLiveObjectCount();
  for (int i = 0; i < 20; ++i) Paint();
  const LONG nLiveAfter = CXTPMarkupObject::GetLiveObjectCount();
  Use(pPlain);
  Paint();

  double plain = 1e9, markup = 1e9;
  for (int round = 0; round < 7; ++round) {
    Use(pPlain);
    const double p = BestSeconds(3, [&] { for (int i = 0; i < 10; ++i) Paint(); }) / 10;
    Use(pMarkup);
    const double m = BestSeconds(3, [&] { for (int i = 0; i < 10; ++i) Paint(); }) / 10;
    if (p < plain) plain = p;
    if (m < markup) markup = m;
  }
  const double ratio = markup / plain;
  std::printf("1000 x 150 ribbon: plain painter %.1f us a paint, Office 2007 system markup %.1f us "
              "(%.2fx, bound 5x); markup objects kept by 20 paints: %ld\n",
              plain * 1e6, markup * 1e6, ratio, static_cast<long>(nLiveAfter - nLive));
  int nFailures = 0;
  if (!pMarkup->IsPartsLoaded()) {
    std::printf("FAIL: the markup look has no parts (no style archive in the resources)\n");
    ++nFailures;
  }
  if (ratio > 5) {
    std::printf("FAIL: the markup look is above 5x the plain painter\n");
    ++nFailures;
  }
  if (nLiveAfter != nLive) {
    std::printf("FAIL: painting keeps markup objects\n");
    ++nFailures;
  }
  pPaintManager->m_pRibbonPaintManager = pPrevious;
  pPlain->InternalRelease();
  pMarkup->InternalRelease();
  pCommandBars->InternalRelease();
  site.DestroyWindow();
  return nFailures ? 1 : 0;
}
