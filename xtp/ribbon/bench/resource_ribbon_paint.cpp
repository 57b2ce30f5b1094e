// Painting a 1000 x 150 ribbon (three tabs, a context tab, eight groups of
// three buttons, quick access controls) from the Office 2010 Blue pictures
// against the plain painter, in alternating rounds; the pictures must be
// decoded once per theme, not per paint. Run by hand under Wine; exits 1
// when the ratio passes 4x or a paint decodes a picture again.
#include <windows.h>

#include <cstdio>

#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/ribbon/XTPRibbonCreators.h"
#include "xtp/ribbon/bench/RibbonPaintScene.h"
#include "xtp/ribbon/XTPRibbonPlainPaintManager.h"
#include "xtp/ribbon/XTPRibbonThemeResource.h"
#include "xtp/themes/XTPThemeCreators.h"

int wmain() {
  XTPRegisterThemeCreators();
  XTPRegisterRibbonCreators();
  XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"OFFICE2010BLUE_INI");
  CRibbonPaintScene scene;
  CXTPPaintManager* pPaintManager = scene.pPaintManager;
  auto* pPlain = new CXTPRibbonPlainPaintManager(pPaintManager);
  pPlain->RefreshMetrics();
  auto* pPictures = new CXTPRibbonThemeResource(pPaintManager);
  pPictures->RefreshMetrics();
  auto Use = [&](CXTPRibbonPaintManager* pLook) { scene.Use(pLook); };
  auto Paint = [&] { scene.Paint(); };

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

  double plain = 0, pictures = 0;
  scene.MeasureAlternating(pPlain, pPictures, plain, pictures);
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
  pPlain->InternalRelease();
  pPictures->InternalRelease();
  return nFailures ? 1 : 0;
}
