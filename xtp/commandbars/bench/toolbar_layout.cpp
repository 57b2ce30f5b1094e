// CalcToolbarLayout of a bar of captioned buttons against the physical
// floor of measuring each caption once with GetTextExtentPoint32: within
// 4x at a fixed length (one wrap), within 20x when fitting to a length
// (it bisects), and linear in the number of controls. Run by hand under
// Wine; exits 1 when a bound is missed.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/tests/XTPTestCommandBar.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestOpsPerSecond;

struct LayoutTimes {
  double floor;  // seconds per control
  double fixed;
  double fit;
};

LayoutTimes Measure(int nControls) {
  CXTPPaintManager* pPaint = CXTPPaintManager::CreateTheme(xtpThemeOffice2000);
  pPaint->RefreshMetrics();
  CXTPTestCommandBar bar;
  bar.m_pPaintManager = pPaint;  // the bar releases it
  std::vector<std::wstring> captions;
  for (int i = 0; i < nControls; i++) {
    captions.push_back(L"Command " + std::to_wstring(i));
    CXTPControl* pControl = bar.GetControls()->Add(xtpControlButton, 0);
    pControl->SetCaption(captions.back().c_str());
    pControl->SetStyle(xtpButtonCaption);
    pControl->m_bBeginGroup = i % 7 == 0;
  }
  HDC hScreen = ::GetDC(nullptr);
  CDC dc;
  dc.Attach(::CreateCompatibleDC(hScreen));
  ::ReleaseDC(nullptr, hScreen);
  CFont* pOld = dc.SelectObject(pPaint->GetRegularFont());
  const int kPasses = 20;
  double floorOps = BestOpsPerSecond(7, double(kPasses) * nControls, [&] {
    for (int p = 0; p < kPasses; p++)
      for (const std::wstring& s : captions) {
        SIZE sz;
        ::GetTextExtentPoint32W(dc.GetSafeHdc(), s.c_str(), static_cast<int>(s.size()), &sz);
      }
  });
  dc.SelectObject(pOld);
  CRect rcBorders(2, 2, 2, 2);
  double fixedOps = BestOpsPerSecond(7, double(kPasses) * nControls, [&] {
    for (int p = 0; p < kPasses; p++)
      bar.GetControls()->CalcToolbarLayout(&dc, 1000, LM_HORZDOCK | LM_COMMIT, rcBorders);
  });
  double fitOps = BestOpsPerSecond(7, double(kPasses) * nControls, [&] {
    for (int p = 0; p < kPasses; p++)
      bar.GetControls()->CalcToolbarLayout(&dc, 1000, LM_COMMIT, rcBorders);
  });
  ::DeleteDC(dc.Detach());
  return {1.0 / floorOps, 1.0 / fixedOps, 1.0 / fitOps};
}

}  // namespace

int wmain() {
  int nFailures = 0;
  LayoutTimes half = Measure(250), full = Measure(500);
  std::printf("500 controls, per control: GetTextExtentPoint32 %.3f us, fixed length %.3f us "
              "(%.2fx), fit to length %.3f us (%.2fx)\n",
              full.floor * 1e6, full.fixed * 1e6, full.fixed / full.floor, full.fit * 1e6,
              full.fit / full.floor);
  if (full.fixed > 4 * full.floor) {
    std::printf("FAIL: the fixed-length layout costs %.2fx the floor (bound 4x)\n",
                full.fixed / full.floor);
    nFailures++;
  }
  if (full.fit > 20 * full.floor) {
    std::printf("FAIL: the fit-to-length layout costs %.2fx the floor (bound 20x)\n",
                full.fit / full.floor);
    nFailures++;
  }
  std::printf("per control at 250 and 500: fixed %.3f / %.3f us, fit %.3f / %.3f us\n",
              half.fixed * 1e6, full.fixed * 1e6, half.fit * 1e6, full.fit * 1e6);
  // Linear: the cost per control does not grow with the number of controls.
  if (full.fixed > 1.5 * half.fixed || full.fit > 1.5 * half.fit) {
    std::printf("FAIL: the layout grows faster than the number of controls\n");
    nFailures++;
  }
  return nFailures ? 1 : 0;
}
