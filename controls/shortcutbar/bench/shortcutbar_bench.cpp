// Cost of filling a ShortcutBar of 100 groups of 50 items through its
// properties. Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/shortcutbar_bench.exe).
// The bar, in its window on a form, gets GroupCount 100 and then
// GroupItemCount "All" = 50, as a host would; the same groups and items
// with the same captions are then added to the bar's own panel directly
// under one redraw lock, followed by the one Reposition, as the task
// panel's own benchmark fills it (xtp/taskpanel/bench/). The bound: the
// properties within 2 times the direct fill, or the program exits with 1.
// Filling group by group (GroupItemCount "1" to "100") under AutoReposition
// 0, and a plain task panel filled as in the panel's benchmark, are shown
// beside it.
#include <windows.h>

#include <ole2.h>
#include <stdio.h>

#include "controls/shortcutbar/ZELShortcutBarCtrl.h"
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestSeconds;
using zel::testing::g_sink;

constexpr int kGroups = 100;
constexpr int kItemsPerGroup = 50;
constexpr int kRuns = 3;
constexpr double kLimit = 2.0;

LRESULT CALLBACK BenchFormProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcW(h, m, w, l); }

// The captions the bar's properties give.
void FillDirectly(CXTPTaskPanel& panel) {
  panel.LockRedraw();
  wchar_t sz[64];
  for (int g = 0; g < kGroups; ++g) {
    swprintf(sz, 64, L"Group %d", g + 1);
    CXTPTaskPanelGroup* pGroup = panel.AddGroup(0);
    pGroup->SetCaption(sz);
    for (int i = 0; i < kItemsPerGroup; ++i) {
      swprintf(sz, 64, L"Item %d", i + 1);
      pGroup->AddLinkItem(0)->SetCaption(sz);
    }
  }
  panel.UnlockRedraw();
}

enum class Fill { kAll, kByGroup, kDirect };

// Each run a new bar in its window; only the fill is timed.
double BarSeconds(HWND hForm, Fill fill) {
  double best = 0;
  for (int run = 0; run < kRuns; ++run) {
    auto* p = new CZELShortcutBarCtrl;
    if (!p->CreateControlWindow(hForm, CRect(0, 0, 300, 600))) {
      printf("no window\n");
      p->ExternalRelease();
      return 0;
    }
    CXTPTaskPanelEx& panel = p->GetPanel();
    const double t0 = zel::testing::Now();
    switch (fill) {
      case Fill::kAll:
        p->SetGroupCount(kGroups);
        p->SetGroupItemCount(L"All", L"50");
        break;
      case Fill::kByGroup: {
        p->SetAutoReposition(0);
        p->SetGroupCount(kGroups);
        wchar_t sz[16];
        for (int g = 1; g <= kGroups; ++g) {
          swprintf(sz, 16, L"%d", g);
          p->SetGroupItemCount(sz, L"50");
        }
        p->SetAutoReposition(1);
        break;
      }
      case Fill::kDirect:
        FillDirectly(panel);
        break;
    }
    const double t = zel::testing::Now() - t0;
    best = (run == 0 || t < best) ? t : best;
    g_sink = static_cast<size_t>(panel.GetClientHeight() + panel.GetGroups()->GetCount());
    p->DestroyWindow();
    p->ExternalRelease();
  }
  return best;
}

double PlainPanelSeconds(HWND hForm) {
  CWnd* pHost = CWnd::FromHandle(hForm);
  return BestSeconds(kRuns, [&] {
    CXTPTaskPanel panel;
    panel.m_bAnimation = FALSE;
    panel.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 600), pHost, 1);
    FillDirectly(panel);
    g_sink = static_cast<size_t>(panel.GetClientHeight());
    panel.GetGroups()->Clear(FALSE);
  });
}

}  // namespace

int wmain() {
  if (FAILED(::OleInitialize(nullptr))) return 1;
  WNDCLASSW wc = {};
  wc.lpfnWndProc = &BenchFormProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZelShortcutBarBenchForm";
  ::RegisterClassW(&wc);
  HWND hForm = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 700, nullptr,
                                 nullptr, wc.hInstance, nullptr);
  if (hForm == nullptr) return 1;

  // Each figure is printed as it is measured.
  setvbuf(stdout, nullptr, _IONBF, 0);
  printf("ShortcutBar fill: %d groups x %d items, ms, best of %d\n", kGroups, kItemsPerGroup, kRuns);
  const double direct = BarSeconds(hForm, Fill::kDirect);
  printf("the bar's panel filled directly             %8.1f\n", direct * 1000);
  const double plain = PlainPanelSeconds(hForm);
  printf("a plain task panel filled directly          %8.1f\n", plain * 1000);
  const double all = BarSeconds(hForm, Fill::kAll);
  printf("GroupCount, GroupItemCount \"All\"            %8.1f\n", all * 1000);
  const double byGroup = BarSeconds(hForm, Fill::kByGroup);
  printf("GroupItemCount per group, AutoReposition 0  %8.1f\n", byGroup * 1000);
  ::DestroyWindow(hForm);
  ::OleUninitialize();
  if (all <= 0 || direct <= 0) return 1;

  const double ratio = all / direct;
  const bool bMissed = ratio > kLimit;
  printf("properties / direct: %.2f (limit %.1f)%s; per group / direct %.2f; direct / plain panel %.2f\n",
         ratio, kLimit, bMissed ? "  OVER" : "", byGroup / direct, direct / plain);
  if (bMissed) printf("\nthe bound was missed\n");
  return bMissed ? 1 : 0;
}
