// Cost of a column's best fit over all rows. Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/xtp_report_report_measure_bench.exe).
// GetColumnBestFitWidth over 100 000 and 50 000 text rows against a bare
// GetTextExtentPoint32 loop over the same captions, each measured once, in
// the same font. Targets: <= 2 x the loop, and twice the rows at most a
// little over twice the time (linear).
#include <windows.h>

#include <stdio.h>

#include <vector>

#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRecords.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestSeconds;
using zel::testing::g_sink;

struct MeasuredReport {
  explicit MeasuredReport(int nRows) {
    pColumn = new CXTPReportColumn(0, L"Name", 120);
    pColumn->SetBestFitMode(xtpColumnBestFitModeAllData);
    control.GetColumns()->Add(pColumn);
    for (int i = 0; i < nRows; i++) {
      CString str;
      str.Format(L"Customer %d of region %d", i * 7919 % 100000, i % 37);
      captions.push_back(str);
      CXTPReportRecord* pRecord = new CXTPReportRecord();
      pRecord->AddItem(new CXTPReportRecordItemText(str));
      control.AddRecord(pRecord);
    }
    control.Populate();
  }
  CXTPReportControl control;
  CXTPReportColumn* pColumn;
  std::vector<CString> captions;
};

}  // namespace

int main() {
  const int kRuns = 5;
  double tFit[2] = {}, tBare[2] = {};
  const int sizes[2] = {100000, 50000};
  for (int n = 0; n < 2; n++) {
    MeasuredReport report(sizes[n]);
    tFit[n] =
        BestSeconds(kRuns, [&] { g_sink = report.control.GetColumnBestFitWidth(report.pColumn); });
    HDC hDC = CreateCompatibleDC(nullptr);
    HGDIOBJ hOld =
        SelectObject(hDC, report.control.GetPaintManager()->GetTextFont()->GetSafeHandle());
    tBare[n] = BestSeconds(kRuns, [&] {
      int nWidest = 0;
      for (const CString& str : report.captions) {
        SIZE sz;
        GetTextExtentPoint32W(hDC, str, str.GetLength(), &sz);
        if (sz.cx > nWidest) nWidest = sz.cx;
      }
      g_sink = nWidest;
    });
    SelectObject(hDC, hOld);
    DeleteDC(hDC);
    printf("%d rows: best fit %.1f ms, bare extents %.1f ms: %.2f x (target <= 2)\n", sizes[n],
           tFit[n] * 1e3, tBare[n] * 1e3, tFit[n] / tBare[n]);
  }
  printf("100 000 rows against 50 000: %.2f x the time (linear: about 2)\n", tFit[0] / tFit[1]);
  return 0;
}
