// Painting a 1000 x 150 ribbon (three tabs, a context tab, eight groups of
// three buttons, quick access controls) from the Office 2010 Blue pictures
// against the plain painter, in alternating rounds; the pictures must be
// decoded once per theme, not per paint. Run by hand under Wine; exits 1
// when the ratio passes 4x or a paint decodes a picture again.
#include <windows.h>

#include <cstdio>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonCreators.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonPlainPaintManager.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "xtp/ribbon/XTPRibbonThemeResource.h"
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
  XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"OFFICE2010BLUE_INI");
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
  auto* pPictures = new CXTPRibbonThemeResource(pPaintManager);
  pPictures->RefreshMetrics();
  CXTPRibbonPaintManager* pPrevious = pPaintManager->m_pRibbonPaintManager;
  zel::testing::DibTarget target(1000, 150);
  CDC* pDC = CDC::FromHandle(target.dc());
  auto Use = [&](CXTPRibbonPaintManager* pLook) {
    pPaintManager->m_pRibbonPaintManager = pLook;
    pRibbon->CalcDockingLayout(1000, kCommit);
  };
  auto Paint = [&] { pRibbon->DrawCommandBar(pDC, CRect(0, 0, 1000, 150)); };

  // Warm both, then check that painting decodes no picture again: the
  // theme's cache keeps the same picture objects.
  Use(pPictures);
  Paint();
  const LPCWSTR names[] = {L"RIBBONTAB", L"RIBBONGROUPS", L"RIBBONGROUPCLIENT", L"FRAMETOPCENTER"};
  const void* before[4] = {};
  for (int i = 0; i < 4; ++i) before[i] = XTPResourceImages()->GetImage(names[i]);
  for (int i = 0; i < 20; ++i) Paint();
  int nReloaded = 0, nMissing = 0;
  for (int i = 0; i < 4; ++i) {
    if (!before[i]) ++nMissing;
    if (XTPResourceImages()->GetImage(names[i]) != before[i]) ++nReloaded;
  }
  Use(pPlain);
  Paint();

  double plain = 1e9, pictures = 1e9;
  for (int round = 0; round < 7; ++round) {
    Use(pPlain);
    const double p = BestSeconds(3, [&] { for (int i = 0; i < 10; ++i) Paint(); }) / 10;
    Use(pPictures);
    const double m = BestSeconds(3, [&] { for (int i = 0; i < 10; ++i) Paint(); }) / 10;
    if (p < plain) plain = p;
    if (m < pictures) pictures = m;
  }
  const double ratio = pictures / plain;
  std::printf("1000 x 150 ribbon: plain painter %.1f us a paint, Office 2010 Blue pictures %.1f us "
              "(%.2fx, bound 4x); pictures decoded again by 20 paints: %d of 4\n",
              plain * 1e6, pictures * 1e6, ratio, nReloaded);
  int nFailures = 0;
  if (nMissing) {
    std::printf("FAIL: %d pictures missing (no Office 2010 Blue theme in the resources)\n", nMissing);
    ++nFailures;
  }
  if (ratio > 4) {
    std::printf("FAIL: the picture look is above 4x the plain painter\n");
    ++nFailures;
  }
  if (nReloaded) {
    std::printf("FAIL: painting decodes pictures again\n");
    ++nFailures;
  }
  pPaintManager->m_pRibbonPaintManager = pPrevious;
  pPlain->InternalRelease();
  pPictures->InternalRelease();
  pCommandBars->InternalRelease();
  site.DestroyWindow();
  return nFailures ? 1 : 0;
}
