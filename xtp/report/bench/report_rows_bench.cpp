// Cost of sorting rows and growing a row array. Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/xtp_report_report_rows_bench.exe).
//  - Sort of 10 000 and 100 000 rows by one Text column and by one Number
//    column, against std::sort of a std::vector of the same keys
//    (std::wstring, double); targets: Text at most 4 times, Number at most
//    10 times the bare sort; growth 100 000 / 10 000 at most 1.3 times the
//    bare sort's own;
//  - 100 000 Add to a row collection against std::vector<void*>::push_back:
//    at most 2 times.
#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemNumber.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestSeconds;
using zel::testing::g_sink;

struct Keys {
  std::vector<std::wstring> texts;
  std::vector<double> numbers;
};

Keys MakeKeys(int nCount) {
  Keys keys;
  unsigned nSeed = 12345;
  for (int i = 0; i < nCount; i++) {
    nSeed = nSeed * 1103515245u + 12345u;
    wchar_t sz[16];
    swprintf(sz, 16, L"Name %08u", nSeed % 100000000u);
    keys.texts.push_back(sz);
    keys.numbers.push_back(static_cast<double>(nSeed % 1000003u) / 7.0);
  }
  return keys;
}

struct Report {
  explicit Report(const Keys& keys) : pRecords(new CXTPReportRecords()) {
    report.GetColumns()->Add(new CXTPReportColumn(0, L"Text", 50));
    report.GetColumns()->Add(new CXTPReportColumn(1, L"Number", 50));
    for (size_t i = 0; i < keys.texts.size(); i++) {
      CXTPReportRecord* pRecord = pRecords->Add(new CXTPReportRecord());
      pRecord->AddItem(new CXTPReportRecordItemText(keys.texts[i].c_str()));
      pRecord->AddItem(new CXTPReportRecordItemNumber(keys.numbers[i]));
      CXTPReportRow* pRow = report.CreateRow();
      pRow->InitRow(&report, nullptr, pRecord);
      unsorted.push_back(pRow);
    }
  }
  ~Report() {
    for (CXTPReportRow* pRow : unsorted) pRow->InternalRelease();
    pRecords->InternalRelease();
  }
  // Sorts a fresh copy of the unsorted rows by the column.
  double TimeSort(int nColumn) {
    CXTPReportColumnOrder* pSort = report.GetColumns()->GetSortOrder();
    pSort->Clear();
    pSort->Add(report.GetColumns()->GetAt(nColumn));
    return BestSeconds(3, [&] {
      CXTPReportRows rows;
      rows.m_arrRows.SetSize(static_cast<INT_PTR>(unsorted.size()));
      std::copy(unsorted.begin(), unsorted.end(), rows.m_arrRows.GetData());
      rows.Sort();
      g_sink = g_sink + reinterpret_cast<UINT_PTR>(rows.m_arrRows[0]);
      rows.m_arrRows.RemoveAll();  // the rows stay with `unsorted`
    });
  }
  CXTPReportControl report;
  CXTPReportRecords* pRecords;
  std::vector<CXTPReportRow*> unsorted;
};

template <class T>
double TimeBareSort(const std::vector<T>& keys) {
  return BestSeconds(3, [&] {
    std::vector<T> copy = keys;
    std::sort(copy.begin(), copy.end());
    g_sink = g_sink + copy.size();
  });
}

}  // namespace

int main() {
  // Both sizes side by side, measured in turns (five rounds, the best of
  // each kept): a change of the machine's load falls on both sizes and on
  // the bare sorts alike.
  const int sizes[2] = {10000, 100000};
  const Keys keys[2] = {MakeKeys(sizes[0]), MakeKeys(sizes[1])};
  Report small(keys[0]), large(keys[1]);
  Report* reports[2] = {&small, &large};
  double tText[2] = {1e9, 1e9}, tNumber[2] = {1e9, 1e9}, tBareText[2] = {1e9, 1e9},
         tBareNumber[2] = {1e9, 1e9};
  for (int round = 0; round < 5; round++) {
    for (int s = 0; s < 2; s++) {
      tText[s] = std::min(tText[s], reports[s]->TimeSort(0));
      tNumber[s] = std::min(tNumber[s], reports[s]->TimeSort(1));
      tBareText[s] = std::min(tBareText[s], TimeBareSort(keys[s].texts));
      tBareNumber[s] = std::min(tBareNumber[s], TimeBareSort(keys[s].numbers));
    }
  }
  for (int s = 0; s < 2; s++) {
    printf("%d rows: Text %.1f ms (bare %.1f ms): %.2f x (target <= 4)\n", sizes[s],
           tText[s] * 1e3, tBareText[s] * 1e3, tText[s] / tBareText[s]);
    printf("%d rows: Number %.1f ms (bare %.1f ms): %.2f x (target <= 10)\n", sizes[s],
           tNumber[s] * 1e3, tBareNumber[s] * 1e3, tNumber[s] / tBareNumber[s]);
  }
  // Growing as the bare sort of the same keys grows is linear in the work.
  const double gText = tText[1] / tText[0], gNumber = tNumber[1] / tNumber[0];
  const double gBareText = tBareText[1] / tBareText[0], gBareNumber = tBareNumber[1] / tBareNumber[0];
  printf("100 000 / 10 000: Text %.2f, Number %.2f; the bare sorts' own: %.2f, %.2f\n", gText, gNumber,
         gBareText, gBareNumber);
  printf("growth against the bare sort's: Text %.2f (target <= 1.3), Number %.2f (target <= 1.3)\n",
         gText / gBareText, gNumber / gBareNumber);

  CXTPReportControl report;
  std::vector<CXTPReportRow*> rows;
  for (int i = 0; i < 100000; i++) rows.push_back(report.CreateRow());
  auto addAll = [&] {
    CXTPReportRows collection;
    for (CXTPReportRow* pRow : rows) collection.Add(pRow);
    g_sink = g_sink + collection.GetCount();
    collection.m_arrRows.RemoveAll();
  };
  auto pushAll = [&] {
    std::vector<void*> v;
    for (CXTPReportRow* pRow : rows) v.push_back(pRow);
    g_sink = g_sink + v.size();
  };
  auto addReserved = [&] {
    CXTPReportRows collection;
    collection.ReserveSize(static_cast<int>(rows.size()));
    for (CXTPReportRow* pRow : rows) collection.Add(pRow);
    g_sink = g_sink + collection.GetCount();
    collection.m_arrRows.RemoveAll();
  };
  // What Add must do besides storing: give each row its child index and
  // holding collection, which touches every row object.
  CXTPReportRows holder;
  auto touchAll = [&] {
    int i = 0;
    for (CXTPReportRow* pRow : rows) {
      pRow->m_nChildIndex = i++;
      pRow->m_pParentRows = &holder;
    }
    g_sink = g_sink + static_cast<size_t>(i);
  };
  // Fifteen samples of each in turns: a change of the machine's load falls
  // on all of them, and the best of each is kept.
  double tAdd = 1e9, tPush = 1e9, tReserved = 1e9, tTouch = 1e9;
  for (int round = 0; round < 15; round++) {
    tAdd = std::min(tAdd, BestSeconds(1, addAll));
    tPush = std::min(tPush, BestSeconds(1, pushAll));
    tReserved = std::min(tReserved, BestSeconds(1, addReserved));
    tTouch = std::min(tTouch, BestSeconds(1, touchAll));
  }
  printf("100 000 Add: %.2f ms, push_back %.2f ms: %.2f x (target <= 2)\n", tAdd * 1e3,
         tPush * 1e3, tAdd / tPush);
  printf("100 000 rows given their place alone: %.2f ms: %.2f x push_back\n", tTouch * 1e3,
         tTouch / tPush);
  // What the growth step costs: the same after ReserveSize.
  printf("100 000 Add after ReserveSize: %.2f ms: %.2f x push_back\n", tReserved * 1e3,
         tReserved / tPush);
  for (CXTPReportRow* pRow : rows) pRow->InternalRelease();
  return 0;
}
