// The idle update of a bar against a plain loop of CCmdUI::DoUpdate over the
// same ids and handlers (within 2x per control, linear in the number of
// controls), and WM_PAINT from the bar's cache against one BitBlt of the
// client area (within 1.5x). Run by hand under Wine; exits 1 when a bound
// is missed.
//
// Each pass also asks the system once for the bar's child windows (their
// dialog-control update); under Wine that is a server round trip of some
// microseconds, a fixed cost per pass that the per-control figures leave
// out and the totals show.
#include <windows.h>

#include <cstdio>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBarAnimation.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestOpsPerSecond;

constexpr int kFirstId = 20000;

// Every other id has an update handler that enables and checks.
void AddHandlers(CCommandBarsTestSite& site, int nControls) {
  for (int i = 0; i < nControls; i += 2)
    site.m_updateHandlers[kFirstId + i] = [](CCmdUI* pCmdUI) {
      pCmdUI->Enable(TRUE);
      pCmdUI->SetCheck(0);
    };
}

struct IdleResult {
  double barPerControl;   // seconds per control
  double plainPerControl;
};

IdleResult MeasureIdle(int nControls) {
  CCommandBarsTestBed bed;
  AddHandlers(bed.site, nControls);
  for (int i = 0; i < nControls; ++i) {
    CXTPControl* pControl = bed.pBar->GetControls()->Add(xtpControlButton, kFirstId + i);
    pControl->SetRect(CRect(0, 0, 0, 0));  // nothing to redraw
  }
  const int kPasses = 50;
  double barOps = BestOpsPerSecond(7, double(kPasses) * nControls, [&] {
    for (int p = 0; p < kPasses; ++p) bed.pBar->OnIdleUpdateCmdUI(0, 0);
  });
  CCmdUI state;
  double plainOps = BestOpsPerSecond(7, double(kPasses) * nControls, [&] {
    for (int p = 0; p < kPasses; ++p)
      for (int i = 0; i < nControls; ++i) {
        state.m_nID = static_cast<UINT>(kFirstId + i);
        state.m_nIndex = static_cast<UINT>(i);
        state.DoUpdate(&bed.site, TRUE);
      }
  });
  return {1.0 / barOps, 1.0 / plainOps};
}

// A window whose WM_PAINT is one BitBlt of its client area from memory.
class CBlitWindow : public CWnd {
 public:
  HDC m_hMemDC = nullptr;
  HBITMAP m_hBitmap = nullptr;
  HGDIOBJ m_hOld = nullptr;
  void Prepare() {
    HDC hDC = ::GetDC(m_hWnd);
    m_hMemDC = ::CreateCompatibleDC(hDC);
    m_hBitmap = ::CreateCompatibleBitmap(hDC, 300, 30);
    m_hOld = ::SelectObject(m_hMemDC, m_hBitmap);
    ::ReleaseDC(m_hWnd, hDC);
  }
  ~CBlitWindow() override {
    if (m_hMemDC) {
      ::SelectObject(m_hMemDC, m_hOld);
      ::DeleteDC(m_hMemDC);
      ::DeleteObject(m_hBitmap);
    }
  }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_PAINT) return CWnd::WindowProc(message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC hDC = ::BeginPaint(m_hWnd, &ps);
    ::BitBlt(hDC, 0, 0, 300, 30, m_hMemDC, 0, 0, SRCCOPY);
    ::EndPaint(m_hWnd, &ps);
    return 0;
  }
};

double PaintsPerSecond(HWND hWnd) {
  const int kPaints = 500;
  return BestOpsPerSecond(7, kPaints, [&] {
    for (int i = 0; i < kPaints; ++i) {
      ::InvalidateRect(hWnd, nullptr, FALSE);
      ::UpdateWindow(hWnd);
    }
  });
}

}  // namespace

int wmain() {
  int nFailures = 0;
  const int sizes[] = {100, 200, 400};
  IdleResult results[3];
  for (int i = 0; i < 3; ++i) {
    results[i] = MeasureIdle(sizes[i]);
    std::printf("idle update, %d controls: bar %.3f us, plain DoUpdate %.3f us per control (%.2fx)\n",
                sizes[i], results[i].barPerControl * 1e6, results[i].plainPerControl * 1e6,
                results[i].barPerControl / results[i].plainPerControl);
  }
  // Pass time = fixed + per control x controls, from 100 and 400 controls.
  const double pass100 = results[0].barPerControl * 100, pass400 = results[2].barPerControl * 400;
  const double perControl = (pass400 - pass100) / 300;
  const double fixed = pass100 - perControl * 100;
  const double plainPerControl = results[1].plainPerControl;
  const double ratio = perControl / plainPerControl;
  std::printf("bar pass: %.2f us fixed + %.3f us per control; plain %.3f us per control (%.2fx)\n",
              fixed * 1e6, perControl * 1e6, plainPerControl * 1e6, ratio);
  if (ratio > 2.0) {
    std::printf("FAIL: the idle update costs %.2fx the plain loop per control (bound 2x)\n", ratio);
    ++nFailures;
  }
  // Linear: the 200-control pass lies on the line through 100 and 400.
  const double pass200 = results[1].barPerControl * 200;
  const double predicted = fixed + perControl * 200;
  std::printf("200-control pass %.2f us, the line predicts %.2f us\n", pass200 * 1e6, predicted * 1e6);
  if (pass200 > 1.5 * predicted) {
    std::printf("FAIL: the idle update grows faster than the number of controls\n");
    ++nFailures;
  }

  CCommandBarsTestBed bed;
  bed.pBar->GetAnimation()->m_bDoubleBuffer = TRUE;
  for (int i = 0; i < 10; ++i) {
    CXTPControl* pControl = bed.pBar->GetControls()->Add(xtpControlButton, kFirstId + i);
    pControl->SetRect(CRect(i * 28, 2, i * 28 + 26, 28));
  }
  ::UpdateWindow(bed.pBar->GetSafeHwnd());
  CBlitWindow blit;
  blit.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 40, 300, 70),
                &bed.site, 1);
  blit.Prepare();
  const double barPaints = PaintsPerSecond(bed.pBar->GetSafeHwnd());
  const double blitPaints = PaintsPerSecond(blit.GetSafeHwnd());
  const double paintRatio = blitPaints / barPaints;
  std::printf("WM_PAINT: bar from its cache %.1f us, one BitBlt %.1f us (%.2fx)\n", 1e6 / barPaints,
              1e6 / blitPaints, paintRatio);
  if (paintRatio > 1.5) {
    std::printf("FAIL: painting from the cache is %.2fx one BitBlt (bound 1.5x)\n", paintRatio);
    ++nFailures;
  }
  std::printf(nFailures ? "%d bound(s) missed\n" : "all bounds kept\n", nFailures);
  return nFailures ? 1 : 0;
}
