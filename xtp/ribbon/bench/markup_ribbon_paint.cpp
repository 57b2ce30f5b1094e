// Painting a 1000 x 150 ribbon (three tabs, a context tab, eight groups of
// three buttons, quick access controls) in the Office 2007 system markup
// look against the plain painter, in alternating rounds; the markup look's
// parts must be parsed once, not per paint. Run by hand under Wine; exits 1
// when the ratio passes 5x or a paint keeps new markup objects.
#include <windows.h>

#include <cstdio>

#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/markup/XTPMarkupObject.h"
#include "xtp/ribbon/XTPRibbonCreators.h"
#include "xtp/ribbon/bench/RibbonPaintScene.h"
#include "xtp/ribbon/XTPRibbonPlainPaintManager.h"
#include "xtp/ribbon/XTPRibbonThemeOffice2007System.h"
#include "xtp/themes/XTPThemeCreators.h"

int wmain() {
  XTPRegisterThemeCreators();
  XTPRegisterRibbonCreators();
  CRibbonPaintScene scene;
  CXTPPaintManager* pPaintManager = scene.pPaintManager;
  auto* pPlain = new CXTPRibbonPlainPaintManager(pPaintManager);
  pPlain->RefreshMetrics();
  auto* pMarkup = new CXTPRibbonThemeOffice2007System(pPaintManager);
  pMarkup->RefreshMetrics();
  auto Use = [&](CXTPRibbonPaintManager* pLook) { scene.Use(pLook); };
  auto Paint = [&] { scene.Paint(); };

  // Warm both, then check that painting keeps no new markup objects.
  Use(pMarkup);
  Paint();
  const LONG nLive = CXTPMarkupObject::GetLiveObjectCount();
  for (int i = 0; i < 20; ++i) Paint();
  const LONG nLiveAfter = CXTPMarkupObject::GetLiveObjectCount();
  Use(pPlain);
  Paint();

  double plain = 0, markup = 0;
  scene.MeasureAlternating(pPlain, pMarkup, plain, markup);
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
  pPlain->InternalRelease();
  pMarkup->InternalRelease();
  return nFailures ? 1 : 0;
}
