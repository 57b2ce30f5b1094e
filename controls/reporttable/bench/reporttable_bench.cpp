// Column formulas over many records against a plain loop adding the same
// numbers into as many running totals, flat and grouped two levels deep;
// the growth from 10 000 to 100 000 records; and the comparison of two
// Number items against the comparison of their values; then the table's
// members (table_members_bench.cpp). Run by hand.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "controls/reporttable/XTPReportColumnEx.h"
#include "controls/reporttable/XTPReportControlEx.h"
#include "controls/reporttable/ZELReportRecord.h"
#include "controls/reporttable/ZELReportRecordItem.h"
#include "controls/reporttable/ZELReportTypes.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::Now;

constexpr WCHAR kVM = 0xF0FD;

struct Table {
  explicit Table(int nRecords, bool bGrouped) {
    parent = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                               nullptr, nullptr);
    report.Create(WS_CHILD, CRect(0, 0, 400, 300), CWnd::FromHandle(parent), 11001);
    CXTPReportColumnEx* pCols[4];
    for (int i = 0; i < 4; i++) {
      pCols[i] = new CXTPReportColumnEx(i, L"c", 60);
      report.GetColumns()->Add(pCols[i]);
    }
    pCols[2]->m_nFormulaType = 1;
    pCols[3]->m_nFormulaType = 2;
    wchar_t text[32];
    for (int r = 0; r < nRecords; r++) {
      auto* pRecord = new CZELReportRecord();
      wsprintfW(text, L"%d", r % 10);
      pRecord->AddItem(ROW_ITEM_TYPE_TEXT, text, kVM, 0, L"", FALSE, nullptr, FALSE);
      wsprintfW(text, L"%d", r % 7);
      pRecord->AddItem(ROW_ITEM_TYPE_TEXT, text, kVM, 0, L"", FALSE, nullptr, FALSE);
      wsprintfW(text, L"%d.%02d", r % 1000, r % 100);
      pRecord->AddItem(ROW_ITEM_TYPE_NUMBER, text, kVM, 0, L"", FALSE, nullptr, FALSE);
      wsprintfW(text, L"-%d.5", r % 313);
      pRecord->AddItem(ROW_ITEM_TYPE_NUMBER, text, kVM, 0, L"", FALSE, nullptr, FALSE);
      report.AddRecord(pRecord);
      for (int c = 2; c < 4; c++)
        values.push_back(&static_cast<CZELDataNumber*>(
            static_cast<CZELReportRecordItem*>(pRecord->GetItem(c))->GetData())->GetValue());
    }
    if (bGrouped) {
      report.GetColumns()->GetGroupsOrder()->Add(pCols[0]);
      report.GetColumns()->GetGroupsOrder()->Add(pCols[1]);
    }
    report.Populate();
    nTotals = bGrouped ? 3 : 1;
  }
  ~Table() {
    report.DestroyWindow();
    ::DestroyWindow(parent);
  }

  double TimeFormulas(int runs) {
    double best = 1e30;
    for (int i = 0; i < runs; i++) {
      const double t0 = Now();
      report.CalculateFormulas();
      best = std::min(best, Now() - t0);
    }
    return best;
  }
  // The same values into as many running totals: one per column for the
  // footer, plus one per group level.
  double TimeLoop(int runs) {
    double best = 1e30;
    for (int i = 0; i < runs; i++) {
      std::vector<zel::Number> totals(2 * nTotals);
      const double t0 = Now();
      for (size_t v = 0; v < values.size(); v++)
        for (int t = 0; t < nTotals; t++) {
          zel::Number& total = totals[(v % 2) * nTotals + t];
          total = total + *values[v];
        }
      best = std::min(best, Now() - t0);
      zel::testing::g_sink = totals[0].ToString(-1).length();
    }
    return best;
  }

  HWND parent;
  CXTPReportControlEx report;
  // The items' own values where they live, so both read the same memory.
  std::vector<const zel::Number*> values;
  int nTotals;
};

int Check(bool ok) { return ok ? 0 : 1; }

}  // namespace

int RunTableMembersBench();

int main() {
  int failures = 0;
  for (bool bGrouped : {false, true}) {
    double tLarge = 0, tSmall = 0, tSmallLoop = 0;
    {
      Table small(10000, bGrouped);
      tSmall = small.TimeFormulas(15);
      tSmallLoop = small.TimeLoop(15);
    }
    Table large(100000, bGrouped);
    tLarge = large.TimeFormulas(7);
    const double tLoop = large.TimeLoop(3);
    const double ratio = tLarge / tLoop, growth = tLarge / tSmall;
    // The loop's own growth shows what the memory of the larger table costs
    // any code that reads it.
    std::printf("%s: CalculateFormulas %.1f ms, loop %.1f ms, ratio %.2f (<= 3); "
                "100000/10000 %.2f (<= 12), the loop's %.2f\n",
                bGrouped ? "grouped" : "flat", tLarge * 1e3, tLoop * 1e3, ratio, growth,
                tLoop / tSmallLoop);
    failures += Check(ratio <= 3) + Check(growth <= 12);
  }

  CZELReportRecord record;
  record.AddItem(ROW_ITEM_TYPE_NUMBER, L"12345.678", kVM, 0, L"", FALSE, nullptr, FALSE);
  record.AddItem(ROW_ITEM_TYPE_NUMBER, L"12345.6789", kVM, 0, L"", FALSE, nullptr, FALSE);
  auto* p1 = static_cast<CZELReportRecordItem*>(record.GetItem(0));
  auto* p2 = static_cast<CZELReportRecordItem*>(record.GetItem(1));
  constexpr int kCompares = 2000000;
  const double itemOps = zel::testing::BestOpsPerSecond(5, kCompares, [&] {
    int sum = 0;
    for (int i = 0; i < kCompares; i++) sum += p1->Compare(nullptr, p2);
    zel::testing::g_sink = sum;
  });
  const double dataOps = zel::testing::BestOpsPerSecond(5, kCompares, [&] {
    int sum = 0;
    for (int i = 0; i < kCompares; i++) sum += p1->GetData()->Compare(p2->GetData());
    zel::testing::g_sink = sum;
  });
  const double cmpRatio = dataOps / itemOps;
  std::printf("Compare: items %.0f/s, values %.0f/s, ratio %.2f (<= 2)\n", itemOps, dataOps,
              cmpRatio);
  failures += Check(cmpRatio <= 2);
  failures += RunTableMembersBench();
  std::printf("%s\n", failures ? "FAILED" : "passed");
  return failures ? 1 : 0;
}
