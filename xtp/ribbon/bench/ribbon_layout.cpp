// Laying out a tab of 40 groups of 6 captioned buttons at widths from wide
// to narrow (every reduction level reached) against the floor of measuring
// the same controls once each; then with the groups doubled, to show the
// growth per control. Run by hand under Wine; exits 1 when a bound is
// missed. RIBBON_BENCH_DETAIL=1 prints each width.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonCreators.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/themes/XTPThemeCreators.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestOpsPerSecond;

constexpr int kWidths[] = {12000, 6000, 4000, 3000, 2000, 1500, 1000, 700, 400};
constexpr int kSweep = sizeof(kWidths) / sizeof(kWidths[0]);

struct Result {
  double floor;   // seconds to measure every control once
  double sweep;   // seconds for one layout at every width of the sweep
  int nControls;
  int nCollapsed;
  int nIcons;
};

Result Measure(int nGroups) {
  CCommandBarsTestSite site;
  site.CreateSite(CRect(0, 0, 800, 300));
  auto* pCommandBars = new CXTPCommandBars;
  pCommandBars->SetSite(&site);
  auto* pRibbon = new CXTPRibbonBar;
  pRibbon->SetCommandBars(pCommandBars);
  pCommandBars->m_arrBars.Add(pRibbon);
  CreateTestBarWindow(pRibbon, &site, CRect(0, 0, 800, 150));
  CXTPRibbonTab* pTab = pRibbon->AddTab(L"Home");
  CXTPRibbonGroups* pGroups = pTab->GetGroups();
  for (int g = 0; g < nGroups; ++g) {
    CXTPRibbonGroup* pGroup = pGroups->Add(L"Group", -1);
    for (int i = 0; i < 6; ++i) {
      CXTPControl* pControl = pGroup->Add(xtpControlButton, 1000 + g * 10 + i);
      pControl->SetCaption(i % 2 ? L"Paste Special" : L"Copy");
      pControl->SetBeginGroup(i == 3);
    }
  }
  CClientDC dc(pRibbon);
  CFont* pOld = dc.SelectObject(pRibbon->GetPaintManager()->GetRegularFont());
  const int nControls = nGroups * 6;
  const CRect rcMargins(0, 3, 4, 3);
  // The controls measure in the styles the layout gives them (small
  // buttons with captions).
  pGroups->Layout(&dc, kWidths[0] * nGroups / 40, &rcMargins);
  const double floorOps = BestOpsPerSecond(5, nControls, [&] {
    for (int g = 0; g < nGroups; ++g) {
      CXTPRibbonGroup* pGroup = pGroups->GetAt(g);
      for (int i = 0; i < pGroup->GetCount(); ++i)
        zel::testing::g_sink = static_cast<size_t>(pGroup->GetAt(i)->GetSize(&dc).cx);
    }
  });
  // The widths scale with the group count so that each level is reached.
  const double sweepOps = BestOpsPerSecond(5, 1, [&] {
    for (int w : kWidths) pGroups->Layout(&dc, w * nGroups / 40, &rcMargins);
  });
  if (getenv("RIBBON_BENCH_DETAIL"))
    for (int w : kWidths) {
      const double ops = BestOpsPerSecond(
          3, 1, [&] { pGroups->Layout(&dc, w * nGroups / 40, &rcMargins); });
      std::printf("  width %d: %.1f us\n", w * nGroups / 40, 1e6 / ops);
    }
  Result r{nControls / floorOps, 1.0 / sweepOps, nControls, 0, 0};
  pGroups->Layout(&dc, kWidths[kSweep - 1] * nGroups / 40, &rcMargins);
  for (int g = 0; g < nGroups; ++g) {
    CXTPRibbonGroup* pGroup = pGroups->GetAt(g);
    if (pGroup->IsReduced()) ++r.nCollapsed;
  }
  pGroups->Layout(&dc, kWidths[kSweep - 3] * nGroups / 40, &rcMargins);
  for (int g = 0; g < nGroups; ++g)
    for (int i = 0; i < 6; ++i)
      if (pGroups->GetAt(g)->GetAt(i)->m_nGroupStyle == xtpButtonIcon) ++r.nIcons;
  dc.SelectObject(pOld);
  pCommandBars->InternalRelease();
  site.DestroyWindow();
  return r;
}

}  // namespace

int wmain() {
  XTPRegisterThemeCreators();
  XTPRegisterRibbonCreators();
  int nFailures = 0;
  const Result r = Measure(40), r2 = Measure(80);
  const double perPass = r.sweep / kSweep;
  std::printf("40 groups x 6 controls: measuring once %.1f us; sweep of %d widths %.1f us "
              "(%.2fx the floor, %.2fx per layout); at the narrowest %d groups collapsed, "
              "%d icon buttons two widths before\n",
              r.floor * 1e6, kSweep, r.sweep * 1e6, r.sweep / r.floor, perPass / r.floor,
              r.nCollapsed, r.nIcons);
  const double growth = (r2.sweep / r2.nControls) / (r.sweep / r.nControls);
  std::printf("80 groups: sweep %.1f us, per control %.2fx that of 40 groups (%s)\n",
              r2.sweep * 1e6, growth, growth < 1.6 ? "no quadratic growth" : "GROWS");
  if (r.sweep > 20 * r.floor) {
    std::printf("FAIL: the sweep is above 20x the floor\n");
    ++nFailures;
  }
  if (growth >= 1.6) {
    std::printf("FAIL: the cost per control grows with the group count\n");
    ++nFailures;
  }
  if (r.nCollapsed == 0 || r.nIcons == 0) {
    std::printf("FAIL: the sweep did not reach every reduction level\n");
    ++nFailures;
  }
  return nFailures ? 1 : 0;
}
