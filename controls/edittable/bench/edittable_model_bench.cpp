// Growth of the EditTable's grid model: records appended to 10 columns and
// deleted again, and CellColors over "All;All", at 10,000 and 100,000
// records. Each step should be linear: the 100k time over the 10k time near
// 10 (at most 12), never near 100. Not a test: run by hand
// (tools/wine-run --prefix P build/bin/edittable_model_bench.exe).
#include <windows.h>

#include <ole2.h>
#include <stdio.h>

#include "controls/edittable/ZELEditTableCtrl.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Bench.h"

// Times five steps on a new control in each of five runs, keeps the shortest time per step, and
// prints both grid sizes side by side with their ratio. main makes a hidden popup as the parent,
// calls Measure for 10,000 and then 100,000 records, and hands each pair of times to Row. The
// steps build on each other: colouring needs the appended records, and the second append must
// follow the deletion. The access struct reads two list counts, which are printed and not timed.
struct CZELEditTableCtrlTestAccess {
  static int FreeRows(CZELEditTableCtrl* p) { return static_cast<int>(p->m_freeRows.GetCount()); }
  static int Appearances(CZELEditTableCtrl* p) {
    return static_cast<int>(p->m_appearances.GetCount());
  }
};

namespace {

struct Times {
  double append = 0, colours = 0, recolour = 0, remove = 0, reappend = 0;
  int freeRows = 0, appearances = 0;
};

// Seconds of the best of five runs of each step on a fresh control.
Times Measure(HWND hForm, int nRecords) {
  Times best;
  for (int run = 0; run < 5; ++run) {
    auto* p = new CZELEditTableCtrl;
    p->CreateControlWindow(hForm, CRect(0, 0, 400, 300));
    CString dim;
    // The text is columns, field mark, records, so the grid starts with ten columns and one
    // record. The first append therefore adds the rest, 9,999 of 10,000, while the append after
    // the deletion starts from none.
    dim.Format(L"10%c1", g_chFM);
    p->SetDimension(dim);
    Times t;
    double t0 = zel::testing::Now();
    p->SetRecordCount(nRecords);
    t.append = zel::testing::Now() - t0;
    t0 = zel::testing::Now();
    p->SetCellColors(L"All;All", L"Red");
    t.colours = zel::testing::Now() - t0;
    t0 = zel::testing::Now();
    p->SetCellColors(L"All;All", L"Blue");
    t.recolour = zel::testing::Now() - t0;
    // Read while the records still exist, since the next step deletes the cells that use the
    // appearances.
    t.appearances = CZELEditTableCtrlTestAccess::Appearances(p);
    t0 = zel::testing::Now();
    p->SetRecordCount(0);
    t.remove = zel::testing::Now() - t0;
    t0 = zel::testing::Now();
    p->SetRecordCount(nRecords);
    t.reappend = zel::testing::Now() - t0;
    t.freeRows = CZELEditTableCtrlTestAccess::FreeRows(p);
    p->DestroyWindow();
    p->ExternalRelease();
    // 0 stands for no time yet, as Times starts at 0: runs of 5, 4 and 6 ms leave 4.
    auto keep = [](double& b, double v) { b = (b == 0 || v < b) ? v : b; };
    keep(best.append, t.append);
    keep(best.colours, t.colours);
    keep(best.recolour, t.recolour);
    keep(best.remove, t.remove);
    keep(best.reappend, t.reappend);
    // The counts are those of the last run, not of the fastest.
    best.freeRows = t.freeRows;
    best.appearances = t.appearances;
  }
  return best;
}

// Takes seconds and prints milliseconds: 0.002 and 0.021 give 2.000, 21.000 and a ratio of 10.50.
void Row(const char* what, double small, double large) {
  printf("%-36s %10.3f %10.3f %8.2f\n", what, small * 1000, large * 1000, large / small);
}

}  // namespace

int main() {
  if (FAILED(::OleInitialize(nullptr))) return 1;
  WNDCLASSW wc = {};
  wc.lpfnWndProc = &::DefWindowProcW;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZelEditTableBenchForm";
  ::RegisterClassW(&wc);
  HWND hForm = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 600, 400, nullptr,
                                 nullptr, wc.hInstance, nullptr);
  const Times small = Measure(hForm, 10000);
  const Times large = Measure(hForm, 100000);
  printf("%-36s %10s %10s %8s\n", "10 columns, ms", "10k", "100k", "100k/10k");
  Row("SetRecordCount: append", small.append, large.append);
  Row("CellColors All;All (new appearance)", small.colours, large.colours);
  Row("CellColors All;All (again)", small.recolour, large.recolour);
  Row("SetRecordCount(0): delete", small.remove, large.remove);
  Row("SetRecordCount: append again", small.reappend, large.reappend);
  printf("free row arrays left after appending again: %d (10k), %d (100k); appearances %d\n",
         small.freeRows, large.freeRows, large.appearances);
  ::DestroyWindow(hForm);
  ::OleUninitialize();
  // The ratios do not affect the exit code; they are left to the reader of the table.
  return 0;
}
