// The Sketch's benchmarks, run by hand under Wine (not tests):
//   tools/wine-run --prefix P build/x86_64/bin/sketch_bench.exe
//
// Undo depth: 10 000 and 100 000 one-action steps (a label added each),
// all undone, all redone, then the history cleared; making the labels is
// timed apart (each makes a GDI font). No operation may walk
// the whole history per step: the time per step at 100 000 should stay
// within 1.5 times that at 10 000, and clearing linear. The baseline of the
// same run pushes and pops as many pointers on a CArray.
#include <windows.h>

#include <ole2.h>
#include <stdio.h>

#include <vector>

#include "controls/sketch/ZELSketchCtrl.h"
#include "zel/testing/Bench.h"

struct CZELSketchCtrlTestAccess {
  static CZELSketchUndoHistory& Undo(CZELSketchCtrl* p) { return p->m_undo; }
  static CZELSketchLayers& Layers(CZELSketchCtrl* p) { return p->m_layers; }
};

namespace {

using Access = CZELSketchCtrlTestAccess;

struct Times {
  double make = 0, record = 0, undo = 0, redo = 0, clear = 0, baseline = 0;
};

void KeepBest(double& best, double t) { best = (best == 0 || t < best) ? t : best; }

Times Measure(int nSteps) {
  Times best;
  for (int run = 0; run < 3; ++run) {
    auto* p = new CZELSketchCtrl;
    CZELSketchUndoHistory& undo = Access::Undo(p);
    CZELSketchLayers& layers = Access::Layers(p);
    Times t;
    // The labels are made apart: each makes a GDI font, which is not the
    // history's cost.
    double t0 = zel::testing::Now();
    std::vector<CZELSketchLabel*> labels(static_cast<size_t>(nSteps));
    for (auto*& pLabel : labels) pLabel = new CZELSketchLabel;
    t.make = zel::testing::Now() - t0;
    t0 = zel::testing::Now();
    for (CZELSketchLabel* pLabel : labels) {
      layers.labels.Add(pLabel);
      undo.AddAction(new CZELSketchActionAddObject(pLabel));
    }
    t.record = zel::testing::Now() - t0;
    t0 = zel::testing::Now();
    int n = 0;
    while (p->UndoStep()) ++n;
    t.undo = zel::testing::Now() - t0;
    t0 = zel::testing::Now();
    while (p->RedoStep()) --n;
    t.redo = zel::testing::Now() - t0;
    t0 = zel::testing::Now();
    undo.Clear();
    t.clear = zel::testing::Now() - t0;
    zel::testing::g_sink = static_cast<size_t>(n + layers.labels.GetCount());

    // The baseline: the same number of pointers pushed and popped.
    t0 = zel::testing::Now();
    CArray<void*, void*> stack;
    for (int i = 0; i < nSteps; ++i) stack.Add(&stack);
    while (stack.GetSize() > 0) stack.RemoveAt(stack.GetSize() - 1);
    t.baseline = zel::testing::Now() - t0;

    p->ExternalRelease();
    KeepBest(best.make, t.make);
    KeepBest(best.record, t.record);
    KeepBest(best.undo, t.undo);
    KeepBest(best.redo, t.redo);
    KeepBest(best.clear, t.clear);
    KeepBest(best.baseline, t.baseline);
  }
  return best;
}

void Row(const char* what, double small, int nSmall, double large, int nLarge, double baseSmall,
         double baseLarge) {
  const double perSmall = small / nSmall * 1e9, perLarge = large / nLarge * 1e9;
  printf("%-10s %10.1f %10.1f %8.2f %12.2f %12.2f\n", what, perSmall, perLarge, perLarge / perSmall,
         small / baseSmall, large / baseLarge);
}

}  // namespace

int main() {
  if (FAILED(::OleInitialize(nullptr))) return 1;
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartup(&token, &input, nullptr);
  const int nSmall = 10000, nLarge = 100000;
  const Times s = Measure(nSmall);
  const Times l = Measure(nLarge);
  printf("Sketch undo depth: ns per step at %d and %d steps, best of 3\n", nSmall, nLarge);
  printf("%-10s %10s %10s %8s %12s %12s\n", "", "10k", "100k", "100k/10k", "10k/baseline",
         "100k/base");
  Row("labels", s.make, nSmall, l.make, nLarge, s.baseline, l.baseline);
  Row("record", s.record, nSmall, l.record, nLarge, s.baseline, l.baseline);
  Row("undo", s.undo, nSmall, l.undo, nLarge, s.baseline, l.baseline);
  Row("redo", s.redo, nSmall, l.redo, nLarge, s.baseline, l.baseline);
  Row("clear", s.clear, nSmall, l.clear, nLarge, s.baseline, l.baseline);
  Row("baseline", s.baseline, nSmall, l.baseline, nLarge, s.baseline, l.baseline);
  Gdiplus::GdiplusShutdown(token);
  ::OleUninitialize();
  return 0;
}
