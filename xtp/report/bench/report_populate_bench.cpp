// Cost of populating a report. Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/xtp_report_report_populate_bench.exe).
// Records of four columns (Text, Number, DateTime, Text) at 10 000 and
// 100 000 rows; baselines in the same run:
//  - populate sorted by Text, by Number: at most 4 and 10 times std::sort
//    of the same keys; grouped by Text and sorted by Number: at most 6
//    times the sort of the (text, number) pairs; each growth 100 000 / 10 000
//    at most 1.3 times the growth of its bare sort;
//  - adding and populating 10 000 rows: at most 0.05 times filling the
//    system list view (report mode, every item and sub-item, then
//    LVM_SORTITEMSEX by the same key);
//  - a two-word filter over 100 000 records: at most 3 times a loop that
//    lower-cases and searches the same captions;
//  - CollapseAll and ExpandAll over 1 000 groups of 100 rows: at most 2
//    times their populate; Contains in 1 000 blocks against a binary
//    search over the blocks;
//  - InsertRecord into sorted rows: linear, one search and one move (its
//    time's growth 100 000 / 10 000 at most 1.3 times a sorted vector's
//    insert of the same texts), beside its comparisons' growth and a plain
//    loop doing the scan's own work over the same rows;
//  - RecalculateFormulas(TRUE) with a sum in every 100th record: one pass
//    over the items (100 000 / 10 000 about 10), against a loop that reads
//    every item's formula;
//  - Copy of every row (both forms) and Paste of them into an empty
//    report: linear, 100 000 / 10 000 <= 12; the text form at most 3
//    times building the same tab-separated text from the captions with
//    std::wstring appends.
#include <windows.h>
#include <commctrl.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemDateTime.h"
#include "xtp/report/XTPReportRecordItemNumber.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"
#include "xtp/report/XTPReportSelectedRows.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestSeconds;
using zel::testing::g_sink;

struct Data {
  std::vector<std::wstring> texts, groups;
  std::vector<double> numbers;
};

Data MakeData(int nCount, int nGroups) {
  Data data;
  unsigned nSeed = 4711;
  for (int i = 0; i < nCount; i++) {
    nSeed = nSeed * 1103515245u + 12345u;
    wchar_t sz[32];
    swprintf(sz, 32, L"Name %08u", nSeed % 100000000u);
    data.texts.push_back(sz);
    data.numbers.push_back(static_cast<double>(nSeed % 1000003u) / 7.0);
    swprintf(sz, 32, L"Group %04u", (nSeed >> 8) % static_cast<unsigned>(nGroups));
    data.groups.push_back(sz);
  }
  return data;
}

struct Report {
  Report() {
    report.GetColumns()->Add(new CXTPReportColumn(0, L"Text", 50));
    report.GetColumns()->Add(new CXTPReportColumn(1, L"Number", 50));
    report.GetColumns()->Add(new CXTPReportColumn(2, L"Date", 50));
    report.GetColumns()->Add(new CXTPReportColumn(3, L"Group", 50));
  }
  static CXTPReportRecord* Make(const Data& data, size_t i) {
    CXTPReportRecord* pRecord = new CXTPReportRecord();
    pRecord->AddItem(new CXTPReportRecordItemText(data.texts[i].c_str()));
    pRecord->AddItem(new CXTPReportRecordItemNumber(data.numbers[i]));
    pRecord->AddItem(new CXTPReportRecordItemDateTime(COleDateTime(40000.0 + static_cast<double>(i % 5000))));
    pRecord->AddItem(new CXTPReportRecordItemText(data.groups[i].c_str()));
    return pRecord;
  }
  void Fill(const Data& data) {
    for (size_t i = 0; i < data.texts.size(); i++) report.AddRecord(Make(data, i));
  }
  void Order(int nSort, int nGroup) {
    CXTPReportColumns* pColumns = report.GetColumns();
    pColumns->GetSortOrder()->Clear();
    pColumns->GetGroupsOrder()->Clear();
    if (nSort >= 0) pColumns->GetSortOrder()->Add(pColumns->GetAt(nSort));
    if (nGroup >= 0) pColumns->GetGroupsOrder()->Add(pColumns->GetAt(nGroup));
  }
  double TimePopulate(int nRuns = 3) {
    return BestSeconds(nRuns, [&] {
      report.Populate();
      g_sink = g_sink + static_cast<size_t>(report.GetRows()->GetCount());
    });
  }
  CXTPReportControl report;
};

template <class T>
double TimeBareSort(const std::vector<T>& keys) {
  return BestSeconds(3, [&] {
    std::vector<T> copy = keys;
    std::sort(copy.begin(), copy.end());
    g_sink = g_sink + copy.size();
  });
}

// A text item that counts how often it is compared with another.
class CountingTextItem : public CXTPReportRecordItemText {
 public:
  explicit CountingTextItem(LPCTSTR szText) : CXTPReportRecordItemText(szText) {}
  int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override {
    s_nCompares++;
    return CXTPReportRecordItemText::Compare(pColumn, pItem);
  }
  static inline long long s_nCompares = 0;
};

const std::vector<std::wstring>* g_pListTexts = nullptr;

int CALLBACK CompareListTexts(LPARAM a, LPARAM b, LPARAM) {
  return (*g_pListTexts)[static_cast<size_t>(a)].compare((*g_pListTexts)[static_cast<size_t>(b)]);
}

// Fills the system list view with the rows (every sub-item) and sorts it
// by the text; seconds of the fill and of the sort.
std::pair<double, double> TimeListView(const Data& data) {
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_LISTVIEW_CLASSES};
  ::InitCommonControlsEx(&icc);
  HWND hList = ::CreateWindowExW(0, WC_LISTVIEWW, L"", WS_POPUP | LVS_REPORT, 0, 0, 400, 300,
                                 nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  for (int c = 0; c < 4; c++) {
    LVCOLUMNW col = {};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.cx = 50;
    col.pszText = const_cast<LPWSTR>(L"c");
    ::SendMessageW(hList, LVM_INSERTCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&col));
  }
  g_pListTexts = &data.texts;
  const double t0 = zel::testing::Now();
  for (size_t i = 0; i < data.texts.size(); i++) {
    LVITEMW item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = static_cast<int>(i);
    item.lParam = static_cast<LPARAM>(i);
    item.pszText = const_cast<LPWSTR>(data.texts[i].c_str());
    const int n = static_cast<int>(::SendMessageW(hList, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    wchar_t sz[32];
    const wchar_t* subs[3] = {sz, L"1/1/2010", data.groups[i].c_str()};
    swprintf(sz, 32, L"%g", data.numbers[i]);
    for (int s = 0; s < 3; s++) {
      LVITEMW sub = {};
      sub.iSubItem = s + 1;
      sub.pszText = const_cast<LPWSTR>(subs[s]);
      ::SendMessageW(hList, LVM_SETITEMTEXTW, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(&sub));
    }
  }
  const double t1 = zel::testing::Now();
  ::SendMessageW(hList, LVM_SORTITEMSEX, 0, reinterpret_cast<LPARAM>(&CompareListTexts));
  const double t2 = zel::testing::Now();
  ::DestroyWindow(hList);
  return {t1 - t0, t2 - t1};
}

}  // namespace

namespace {

// Copy and Paste of every row, and the text form against plain appends.
void BenchClipboard(const int sizes[2]) {
  double tCopy[2] = {}, tPaste[2] = {};
  for (int s = 0; s < 2; s++) {
    const Data data = MakeData(sizes[s], 1000);
    Report r;
    r.Fill(data);
    r.report.Populate();
    r.report.GetSelectedRows()->AddBlock(0, sizes[s] - 1);
    tCopy[s] = BestSeconds(3, [&] { r.report.Copy(); });
    const double tText = BestSeconds(3, [&] { g_sink = g_sink + r.report.GetSelectedRowsText().GetLength(); });
    CXTPReportColumns* pColumns = r.report.GetColumns();
    const double tAppend = BestSeconds(3, [&] {
      std::wstring text;
      CXTPReportRecords* pRecords = r.report.GetRecords();
      for (int i = 0; i < pRecords->GetCount(); i++) {
        CXTPReportRecord* pRecord = pRecords->GetAt(i);
        for (int c = 0; c < pColumns->GetCount(); c++) {
          if (c) text += L'\t';
          text += pRecord->GetItem(c)->GetCaption(pColumns->GetAt(c)).GetString();
        }
        text += L"\r\n";
      }
      g_sink = g_sink + text.size();
    });
    tPaste[s] = 1e9;
    for (int run = 0; run < 3; run++) {
      Report target;
      const double t0 = zel::testing::Now();
      target.report.Paste();
      tPaste[s] = std::min(tPaste[s], zel::testing::Now() - t0);
      g_sink = g_sink + static_cast<size_t>(target.report.GetRecords()->GetCount());
    }
    printf("%d rows: Copy %.1f ms, Paste %.1f ms; the text form %.1f ms, std::wstring appends %.1f ms: "
           "%.2f x (target <= 3)\n",
           sizes[s], tCopy[s] * 1e3, tPaste[s] * 1e3, tText * 1e3, tAppend * 1e3, tText / tAppend);
  }
  printf("Copy 100 000 / 10 000: %.2f, Paste 100 000 / 10 000: %.2f (target <= 12)\n",
         tCopy[1] / tCopy[0], tPaste[1] / tPaste[0]);
}

// The inserted records' first items count the comparisons of the
// insert-position scan: the work is linear when they grow as the rows.
// The five go in at different places; their times are summed as their
// comparisons are. Beside it, in the same run, a plain loop does the
// scan's own work over the same rows (row, record, item, text, and the
// collection's string comparison) for the same five texts: the rows of
// 10 000 records lie in the processor's cache and those of 100 000 do not,
// and the loop's growth shows what that alone costs.
// The goal is against a sorted vector's own insert of the same texts: the
// captions as strings made in the records' order and sorted as the rows
// are, the same scan for the first one not below the new text with the
// collection's comparison, and the vector's insert there.
void BenchInsert(const int sizes[2]) {
  double tInsert[2] = {}, tPlain[2] = {}, tVector[2] = {};
  long long nCompares[2] = {};
  for (int s = 0; s < 2; s++) {
    const Data data = MakeData(sizes[s] + 5, 1000);
    Report r;
    for (int i = 0; i < sizes[s]; i++) r.report.AddRecord(Report::Make(data, static_cast<size_t>(i)));
    r.Order(0, -1);
    r.report.Populate();
    for (int k = 0; k < 5; k++) {
      CXTPReportRecord* pRecord = Report::Make(data, static_cast<size_t>(sizes[s] + k));
      pRecord->m_arrItems[0]->InternalRelease();
      pRecord->m_arrItems[0] = new CountingTextItem(data.texts[static_cast<size_t>(sizes[s] + k)].c_str());
      pRecord->m_arrItems[0]->m_pRecord = pRecord;
      CountingTextItem::s_nCompares = 0;
      const double t0 = zel::testing::Now();
      r.report.InsertRecord(pRecord);
      tInsert[s] += zel::testing::Now() - t0;
      nCompares[s] += CountingTextItem::s_nCompares;
    }
    // After the inserts, whose times are then as without it.
    CXTPReportRows* pRows = r.report.GetRows();
    tPlain[s] = BestSeconds(3, [&] {
      for (int k = 0; k < 5; k++) {
        const CString strNew(data.texts[static_cast<size_t>(sizes[s] + k)].c_str());
        CXTPReportRecords* pRecords = r.report.GetRecords();
        int i = 0;
        for (; i < pRows->GetCount(); i++) {
          const CString* pText = CXTPReportRecordItemText::PeekPlainCaption(pRows->GetAt(i)->GetRecord()->GetItem(0));
          if (pText && pRecords->CompareStrings(strNew, *pText) <= 0) break;
        }
        g_sink = g_sink + static_cast<size_t>(i);
      }
    });
    // The collection's comparison on the strings as they are.
    const bool bCaseSensitive = r.report.GetRecords()->IsCaseSensitive() != FALSE;
    auto compare = [bCaseSensitive](const wchar_t* a, const wchar_t* b) {
      return bCaseSensitive ? wcscmp(a, b) : _wcsicmp(a, b);
    };
    std::vector<std::wstring> sorted(data.texts.begin(), data.texts.begin() + sizes[s]);
    std::stable_sort(sorted.begin(), sorted.end(), [&](const std::wstring& a, const std::wstring& b) {
      return compare(a.c_str(), b.c_str()) < 0;
    });
    tVector[s] = 1e9;
    for (int run = 0; run < 3; run++) {
      std::vector<std::wstring> v = sorted;
      v.reserve(v.size() + 5);
      double t = 0;
      for (int k = 0; k < 5; k++) {
        const std::wstring& strNew = data.texts[static_cast<size_t>(sizes[s] + k)];
        const double t0 = zel::testing::Now();
        size_t i = 0;
        for (; i < v.size(); i++)
          if (compare(strNew.c_str(), v[i].c_str()) <= 0) break;
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(i), strNew);
        t += zel::testing::Now() - t0;
      }
      tVector[s] = std::min(tVector[s], t);
    }
    printf("%d sorted rows: five InsertRecord %.3f ms, %lld comparisons; the plain scan %.3f ms; the "
           "vector's five inserts %.3f ms\n",
           sizes[s], tInsert[s] * 1e3, nCompares[s], tPlain[s] * 1e3, tVector[s] * 1e3);
  }
  const double compareGrowth = static_cast<double>(nCompares[1]) / static_cast<double>(nCompares[0]);
  const double plainGrowth = tPlain[1] / tPlain[0];
  const double insertGrowth = tInsert[1] / tInsert[0], vectorGrowth = tVector[1] / tVector[0];
  printf("InsertRecord 100 000 / 10 000: %.2f, comparisons %.2f: %.2f x their growth; the plain scan's "
         "growth %.2f (%.2f x the comparisons'), InsertRecord's %.2f x it\n",
         insertGrowth, compareGrowth, insertGrowth / compareGrowth, plainGrowth, plainGrowth / compareGrowth,
         insertGrowth / plainGrowth);
  printf("InsertRecord 100 000 / 10 000 against the sorted vector's insert %.2f: %.2f x its growth "
         "(target <= 1.3)\n",
         vectorGrowth, insertGrowth / vectorGrowth);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && strcmp(argv[1], "insert") == 0) {
    const int sizes[2] = {10000, 100000};
    BenchInsert(sizes);
    return 0;
  }
  if (argc > 1 && strcmp(argv[1], "clipboard") == 0) {
    const int sizes[2] = {10000, 100000};
    BenchClipboard(sizes);
    return 0;
  }
  const int sizes[2] = {10000, 100000};
  // Both sizes side by side, measured in turns (three rounds, the best of
  // each kept): a change of the machine's load falls on both sizes and on
  // the bare sorts alike.
  const Data datas[2] = {MakeData(sizes[0], 1000), MakeData(sizes[1], 1000)};
  Report reports[2];
  std::vector<std::pair<std::wstring, double>> pairs[2];
  for (int s = 0; s < 2; s++) {
    reports[s].Fill(datas[s]);
    for (size_t i = 0; i < datas[s].texts.size(); i++) pairs[s].emplace_back(datas[s].groups[i], datas[s].numbers[i]);
  }
  double tUnsorted[2] = {1e9, 1e9}, tText[2] = {1e9, 1e9}, tNumber[2] = {1e9, 1e9}, tGrouped[2] = {1e9, 1e9};
  double tBareText[2] = {1e9, 1e9}, tBareNumber[2] = {1e9, 1e9}, tBarePairs[2] = {1e9, 1e9};
  for (int round = 0; round < 3; round++) {
    for (int s = 0; s < 2; s++) {
      Report& r = reports[s];
      r.Order(-1, -1);
      tUnsorted[s] = std::min(tUnsorted[s], r.TimePopulate(1));
      r.Order(0, -1);
      tText[s] = std::min(tText[s], r.TimePopulate(1));
      r.Order(1, -1);
      tNumber[s] = std::min(tNumber[s], r.TimePopulate(1));
      r.Order(1, 3);
      tGrouped[s] = std::min(tGrouped[s], r.TimePopulate(1));
      tBareText[s] = std::min(tBareText[s], TimeBareSort(datas[s].texts));
      tBareNumber[s] = std::min(tBareNumber[s], TimeBareSort(datas[s].numbers));
      tBarePairs[s] = std::min(tBarePairs[s], TimeBareSort(pairs[s]));
    }
  }
  for (int s = 0; s < 2; s++) {
    // The floor under every bound: making and releasing the rows alone.
    printf("%d rows: unsorted %.1f ms: %.2f x the bare Number sort\n", sizes[s], tUnsorted[s] * 1e3,
           tUnsorted[s] / tBareNumber[s]);
    printf("%d rows: by Text %.1f ms (bare %.1f ms): %.2f x (target <= 4)\n", sizes[s], tText[s] * 1e3,
           tBareText[s] * 1e3, tText[s] / tBareText[s]);
    printf("%d rows: by Number %.1f ms (bare %.1f ms): %.2f x (target <= 10)\n", sizes[s],
           tNumber[s] * 1e3, tBareNumber[s] * 1e3, tNumber[s] / tBareNumber[s]);
    printf("%d rows: grouped by Text, by Number %.1f ms (bare pairs %.1f ms): %.2f x (target <= 6)\n",
           sizes[s], tGrouped[s] * 1e3, tBarePairs[s] * 1e3, tGrouped[s] / tBarePairs[s]);
  }
  // Linear means growing as the sort of the same keys grows: n log n is the
  // least any sorted populate can do, and on this machine's caches a bare
  // sort alone grows 13-15 times from 10 000 to 100 000 keys.
  const double gText = tText[1] / tText[0], gNumber = tNumber[1] / tNumber[0];
  const double gGrouped = tGrouped[1] / tGrouped[0];
  const double gBareText = tBareText[1] / tBareText[0], gBareNumber = tBareNumber[1] / tBareNumber[0];
  const double gBarePairs = tBarePairs[1] / tBarePairs[0];
  printf("100 000 / 10 000: by Text %.2f, by Number %.2f, grouped %.2f; the bare sorts' own: %.2f, %.2f, %.2f\n",
         gText, gNumber, gGrouped, gBareText, gBareNumber, gBarePairs);
  // One goal each: a table of the goals reads each ratio with its own.
  printf("growth against the bare sort's: by Text %.2f (target <= 1.3), by Number %.2f (target <= 1.3), "
         "grouped %.2f (target <= 1.3)\n",
         gText / gBareText, gNumber / gBareNumber, gGrouped / gBarePairs);

  {
    const Data data = MakeData(10000, 1000);
    const double tReport = BestSeconds(3, [&] {
      Report r;
      r.Order(0, -1);
      r.Fill(data);
      r.report.Populate();
      g_sink = g_sink + static_cast<size_t>(r.report.GetRows()->GetCount());
    });
    const std::pair<double, double> list = TimeListView(data);
    printf("10 000 rows added and populated %.1f ms; list view fill %.1f ms, sort %.1f ms: %.3f x the fill "
           "(target <= 0.05)\n",
           tReport * 1e3, list.first * 1e3, list.second * 1e3, tReport / list.first);
  }

  {
    const Data data = MakeData(100000, 1000);
    Report r;
    r.Fill(data);
    r.Order(-1, -1);
    const double tNone = r.TimePopulate();
    r.report.SetFilterText(L"name 1");
    const double tFilter = r.TimePopulate();
    const wchar_t* words[2] = {L"name", L"1"};
    const double tLoop = BestSeconds(3, [&] {
      size_t nShown = 0;
      for (size_t i = 0; i < data.texts.size(); i++) {
        wchar_t sz[32];
        swprintf(sz, 32, L"%g", data.numbers[i]);
        const std::wstring captions[4] = {data.texts[i], sz, L"1/1/2010", data.groups[i]};
        std::wstring lowered[4];
        for (int c = 0; c < 4; c++) {
          lowered[c] = captions[c];
          ::CharLowerBuffW(lowered[c].data(), static_cast<DWORD>(lowered[c].size()));
        }
        bool bAll = true;
        for (const wchar_t* word : words) {
          bool bFound = false;
          for (int c = 0; c < 4 && !bFound; c++) bFound = lowered[c].find(word) != std::wstring::npos;
          bAll = bAll && bFound;
        }
        nShown += bAll;
      }
      g_sink = g_sink + nShown;
    });
    printf("100 000 records, two-word filter: populate %.1f ms (%.1f ms unfiltered), the filter %.1f ms; "
           "loop %.1f ms: %.2f x (target <= 3)\n",
           tFilter * 1e3, tNone * 1e3, (tFilter - tNone) * 1e3, tLoop * 1e3, (tFilter - tNone) / tLoop);
  }

  {
    Data data = MakeData(100000, 1000);
    for (size_t i = 0; i < data.groups.size(); i++) {
      wchar_t sz[32];
      swprintf(sz, 32, L"Group %04u", static_cast<unsigned>(i % 1000));
      data.groups[i] = sz;
    }
    Report r;
    r.Fill(data);
    r.Order(0, 3);
    const double tPopulate = r.TimePopulate();
    double tCollapse = 0, tExpand = 0;
    for (int run = 0; run < 3; run++) {
      const double t0 = zel::testing::Now();
      r.report.CollapseAll();
      const double t1 = zel::testing::Now();
      r.report.ExpandAll();
      const double t2 = zel::testing::Now();
      tCollapse = run ? std::min(tCollapse, t1 - t0) : t1 - t0;
      tExpand = run ? std::min(tExpand, t2 - t1) : t2 - t1;
    }
    printf("1 000 groups x 100 rows: populate %.1f ms, CollapseAll %.1f ms (%.2f x), ExpandAll %.1f ms "
           "(%.2f x) (target <= 2)\n",
           tPopulate * 1e3, tCollapse * 1e3, tCollapse / tPopulate, tExpand * 1e3, tExpand / tPopulate);

    // 1 000 blocks: every other row of the first 2 000.
    CXTPReportSelectedRows* pSelected = r.report.GetSelectedRows();
    pSelected->Clear();
    std::vector<std::pair<int, int>> blocks;
    for (int i = 0; i < 2000; i += 2) {
      pSelected->AddBlock(i, i);
      blocks.emplace_back(i, i + 1);
    }
    CXTPReportRows* pRows = r.report.GetRows();
    const int nLookups = 1000000;
    const double tContains = BestSeconds(3, [&] {
      size_t n = 0;
      for (int i = 0; i < nLookups; i++) n += pSelected->Contains(pRows->GetAt(i % 2100)) != FALSE;
      g_sink = g_sink + n;
    });
    const double tBinary = BestSeconds(3, [&] {
      size_t n = 0;
      for (int i = 0; i < nLookups; i++) {
        const int nIndex = pRows->GetAt(i % 2100)->GetIndex();
        auto it = std::upper_bound(blocks.begin(), blocks.end(), nIndex,
                                   [](int v, const std::pair<int, int>& b) { return v < b.first; });
        n += it != blocks.begin() && nIndex < (it - 1)->second;
      }
      g_sink = g_sink + n;
    });
    printf("Contains in 1 000 blocks: %.1f ns, binary search %.1f ns: %.2f x\n", tContains / nLookups * 1e9,
           tBinary / nLookups * 1e9, tContains / tBinary);
  }

  BenchInsert(sizes);

  double tRecalc[2] = {};
  for (int s = 0; s < 2; s++) {
    const Data data = MakeData(sizes[s], 1000);
    Report r;
    r.Fill(data);
    CXTPReportRecords* pRecords = r.report.GetRecords();
    for (int i = 0; i < pRecords->GetCount(); i += 100)
      pRecords->GetAt(i)->GetItem(1)->SetFormula(L"SUMSUB(R0C1:R1C1)");
    r.report.Populate();
    tRecalc[s] = BestSeconds(3, [&] { r.report.RecalculateFormulas(TRUE); });
    const double tLoop = BestSeconds(3, [&] {
      int n = 0;
      for (int i = 0; i < pRecords->GetCount(); i++) {
        CXTPReportRecord* pRecord = pRecords->GetAt(i);
        for (int k = 0; k < pRecord->GetItemCount(); k++) n += pRecord->GetItem(k)->GetFormula().IsEmpty();
      }
      g_sink = g_sink + n;
    });
    printf("%d records: RecalculateFormulas(TRUE) %.1f ms, reading every formula %.1f ms: %.2f x\n",
           sizes[s], tRecalc[s] * 1e3, tLoop * 1e3, tRecalc[s] / tLoop);
  }
  printf("RecalculateFormulas 100 000 / 10 000: %.2f (one pass: about 10)\n", tRecalc[1] / tRecalc[0]);

  BenchClipboard(sizes);
  return 0;
}
