// The item animation's cost against the unpaced glide, measured in the same
// run. Not a test: run by hand (tools/wine-run --arch i686 --prefix
// build/i686/wineprefix build/i686/bin/tree_animation_bench.exe).
//
// One glide of a 200 x 40 layered image over 300 pixels: the process's CPU
// time while the worker glides (the starting thread only waits), against a
// loop that moves the same window as fast as it can for the same 250 ms.
// Also the glide's wall time against its 250 ms.
#include <windows.h>

#include <stdio.h>

#include "controls/tree/ZELTreeAnimation.h"
#include "controls/tree/ZELTreeItem.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::Now;

double ProcessCpu() {
  FILETIME created, exited, kernel, user;
  ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto seconds = [](const FILETIME& f) {
    return (static_cast<ULONGLONG>(f.dwHighDateTime) << 32 | f.dwLowDateTime) * 1e-7;
  };
  return seconds(kernel) + seconds(user);
}

HWND MakeImage(CWnd& window, int x, int y) {
  window.CreateEx(WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_TOPMOST,
                  AfxRegisterWndClass(0, nullptr, ::GetSysColorBrush(COLOR_HIGHLIGHT)),
                  L"ZEL Tree Drag Window", WS_POPUP, CRect(x, y, x + 200, y + 40), nullptr, 0);
  ::SetLayeredWindowAttributes(window.GetSafeHwnd(), 0, 128, LWA_ALPHA);
  return window.GetSafeHwnd();
}

// Only the drag image is asked of the source tree.
class ImageOnlyTree : public IZELTreeAccessor {
 public:
  CWnd* GetTreeWnd() override { return nullptr; }
  const CZELCondition* GetFilter() override { return nullptr; }
  int GetHorzScrollPos() override { return 0; }
  void PaintRow(CDC*, CZELTreeItem*, CZELTreeLocale*, BOOL, BOOL, BOOL, const CRect&) override {}
  void TrackHot(int, int) override {}
  void OnTooltipMouse(CZELTreeItem*) override {}
  void CreateDragWindow(CRect& rect, CWnd& window, CZELTreeItemList&, int x, int y) override {
    MakeImage(window, x, y);
    window.GetWindowRect(&rect);
  }
  void EndDragFeedback(BOOL) override {}
  DROPEFFECT DragEnter(COleDataObject*, DWORD, CPoint) override { return 0; }
  DROPEFFECT DragOver(COleDataObject*, DWORD, CPoint) override { return 0; }
  DROPEFFECT DragScroll(DWORD, CPoint) override { return 0; }
  void DragLeave() override {}
  BOOL Drop(COleDataObject*, DROPEFFECT, CPoint) override { return FALSE; }
  BOOL IsDropAllowed() override { return FALSE; }
};

struct WatchedJob : TREE_ANIMATION_JOB {
  explicit WatchedJob(HANDLE deleted) : hDeleted(deleted) {}
  ~WatchedJob() override { ::SetEvent(hDeleted); }
  HANDLE hDeleted;
};

}  // namespace

int main() {
  ImageOnlyTree tree;
  CZELTreeItem item;
  // Means over the runs: the process times tick coarsely.
  constexpr int kRuns = 8;
  double glideCpu = 0, glideWall = 0, busyCpu = 0;
  for (int run = 0; run < kRuns; ++run) {
    HANDLE deleted = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    auto* job = new WatchedJob(deleted);
    job->pSourceTree = &tree;
    job->items.Add(&item);
    job->ptStart = CPoint(100, 100);
    job->ptEnd = CPoint(400, 100);
    job->ptCursor = job->ptStart;
    const double cpu0 = ProcessCpu(), t0 = Now();
    if (HANDLE hWorker = StartAnimation(job)) ::CloseHandle(hWorker);
    ::WaitForSingleObject(deleted, INFINITE);
    glideWall += (Now() - t0) / kRuns;
    glideCpu += (ProcessCpu() - cpu0) / kRuns;
    ::CloseHandle(deleted);

    // The unpaced loop on this thread, over the same time and distance.
    CWnd window;
    MakeImage(window, 100, 100);
    const double busy0 = ProcessCpu();
    const DWORD start = ::GetTickCount();
    for (DWORD t = 0; t < 250; t = ::GetTickCount() - start)
      window.SetWindowPos(nullptr, 100 + static_cast<int>(300 * t / 250), 100, 0, 0,
                          SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    busyCpu += (ProcessCpu() - busy0) / kRuns;
    window.DestroyWindow();
  }
  printf("%-44s %9.2f ms %9.2f ms %7.2f  (at most 0.5)\n", "glide CPU / unpaced loop CPU",
         glideCpu * 1e3, busyCpu * 1e3, busyCpu > 0 ? glideCpu / busyCpu : 0.0);
  printf("%-44s %9.2f ms %9.2f ms %7.2f  (about 1)\n", "glide wall time / 250 ms", glideWall * 1e3,
         250.0, glideWall * 1e3 / 250.0);
  return 0;
}
