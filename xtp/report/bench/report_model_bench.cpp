// Cost of the report's data model. Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/xtp_report_report_model_bench.exe).
//  - building N records of four items (Text, Number, DateTime, Text) into a
//    collection, against the same values in a std::vector of structs built
//    from the same strings; targets: at most 4 times the baseline, the
//    storage taken from the data allocator under half of the build, and the
//    time for 100 000 records at most 12 times the time for 10 000;
//  - Compare of two Number items against comparing two doubles: at most
//    10 times;
//  - RemoveAll of the collection: linear (the same cost per record at both
//    sizes).
#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemDateTime.h"
#include "xtp/report/XTPReportRecordItemNumber.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRecords.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestSeconds;
using zel::testing::g_sink;

struct PlainRow {
  CString strName;
  double dValue;
  COleDateTime dtWhen;
  CString strNote;
};

struct Sources {
  std::vector<CString> names, notes;
};

Sources MakeSources(int n) {
  Sources s;
  s.names.reserve(n);
  s.notes.reserve(n);
  for (int i = 0; i < n; ++i) {
    CString name, note;
    name.Format(L"Customer %d", i);
    note.Format(L"Note for row %d", i);
    s.names.push_back(name);
    s.notes.push_back(note);
  }
  return s;
}

CXTPReportRecords* BuildModel(const Sources& s) {
  CXTPReportRecords* pRecords = new CXTPReportRecords();
  const int n = static_cast<int>(s.names.size());
  for (int i = 0; i < n; ++i) {
    CXTPReportRecord* pRecord = new CXTPReportRecord();
    pRecord->AddItem(new CXTPReportRecordItemText(s.names[i]));
    pRecord->AddItem(new CXTPReportRecordItemNumber(i * 0.5));
    pRecord->AddItem(new CXTPReportRecordItemDateTime(COleDateTime(45000.0 + i)));
    pRecord->AddItem(new CXTPReportRecordItemText(s.notes[i]));
    pRecords->Add(pRecord);
  }
  return pRecords;
}

// Creating and adding only; the release is not timed.
double BuildSeconds(const Sources& s) {
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    const double t0 = zel::testing::Now();
    CXTPReportRecords* pRecords = BuildModel(s);
    const double t = zel::testing::Now() - t0;
    if (t < best) best = t;
    g_sink = pRecords->GetCount();
    pRecords->InternalRelease();
  }
  return best;
}

double BaselineSeconds(const Sources& s) {
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    const double t0 = zel::testing::Now();
    std::vector<PlainRow> rows;
    const int n = static_cast<int>(s.names.size());
    for (int i = 0; i < n; ++i)
      rows.push_back({s.names[i], i * 0.5, COleDateTime(45000.0 + i), s.notes[i]});
    const double t = zel::testing::Now() - t0;
    if (t < best) best = t;
    g_sink = rows.size();
  }
  return best;
}

// The allocation share of the build: the storage alone that the model
// takes from its data allocator (one slot per record and per item, each of
// its object's size, and the item array), taken and not
// constructed, in the order the build takes it; the release is not timed.
// Beside it the same blocks from the general heap, one each, as the model
// took them before its allocator kept blocks.
struct Blocks {
  double tAllocator, tHeap;
};

Blocks BlocksSeconds(int n) {
  const size_t sizes[] = {sizeof(CXTPReportRecord), sizeof(CXTPReportRecordItemText),
                          sizeof(CXTPReportRecordItemNumber), sizeof(CXTPReportRecordItemDateTime),
                          sizeof(CXTPReportRecordItemText)};
  constexpr size_t kArray = 8 * sizeof(void*);  // AddItem's first step
  std::vector<void*> blocks(static_cast<size_t>(n) * 6);
  Blocks b = {1e9, 1e9};
  for (int run = 0; run < 3; ++run) {
    double t0 = zel::testing::Now();
    size_t k = 0;
    for (int i = 0; i < n; ++i) {
      blocks[k++] = CXTPReportDataAllocator::Alloc(sizes[0]);
      blocks[k++] = CXTPReportDataAllocator::AllocStorage(kArray);
      for (size_t j = 1; j < 5; ++j) blocks[k++] = CXTPReportDataAllocator::Alloc(sizes[j]);
    }
    b.tAllocator = std::min(b.tAllocator, zel::testing::Now() - t0);
    k = 0;
    for (int i = 0; i < n; ++i) {
      CXTPReportDataAllocator::Free(blocks[k++], sizes[0]);
      CXTPReportDataAllocator::FreeStorage(blocks[k++], kArray);
      for (size_t j = 1; j < 5; ++j) CXTPReportDataAllocator::Free(blocks[k++], sizes[j]);
    }
    t0 = zel::testing::Now();
    k = 0;
    for (int i = 0; i < n; ++i) {
      blocks[k++] = ::operator new(sizes[0]);
      blocks[k++] = ::operator new(kArray);
      for (size_t j = 1; j < 5; ++j) blocks[k++] = ::operator new(sizes[j]);
    }
    b.tHeap = std::min(b.tHeap, zel::testing::Now() - t0);
    for (void* p : blocks) ::operator delete(p);
  }
  return b;
}

double RemoveAllSeconds(const Sources& s) {
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    CXTPReportRecords* pRecords = BuildModel(s);
    const double t0 = zel::testing::Now();
    pRecords->RemoveAll();
    const double t = zel::testing::Now() - t0;
    if (t < best) best = t;
    pRecords->InternalRelease();
  }
  return best;
}

}  // namespace

int main() {
  const Sources small = MakeSources(10000), large = MakeSources(100000);
  // In turns, so that a change of the machine's load falls on every one.
  double tSmall = 1e9, tLarge = 1e9, tBase = 1e9;
  Blocks blocks = {1e9, 1e9};
  for (int round = 0; round < 3; ++round) {
    tSmall = std::min(tSmall, BuildSeconds(small));
    tLarge = std::min(tLarge, BuildSeconds(large));
    tBase = std::min(tBase, BaselineSeconds(large));
    const Blocks b = BlocksSeconds(100000);
    blocks.tAllocator = std::min(blocks.tAllocator, b.tAllocator);
    blocks.tHeap = std::min(blocks.tHeap, b.tHeap);
  }
  printf("build 10 000 records: %.1f ms\n", tSmall * 1e3);
  printf("build 100 000 records: %.1f ms (baseline %.1f ms): %.2f x the baseline (target <= 4)\n",
         tLarge * 1e3, tBase * 1e3, tLarge / tBase);
  printf("  its storage alone (600 000 slots: records, items, item arrays): %.1f ms: "
         "%.0f %% of the build (target < 50 %%); the same from the heap, one block each: %.1f ms\n",
         blocks.tAllocator * 1e3, 100.0 * blocks.tAllocator / tLarge, blocks.tHeap * 1e3);
  printf("100 000 / 10 000: %.2f (target <= 12)\n", tLarge / tSmall);

  constexpr int kCompares = 2000000;
  CXTPReportRecordItemNumber a(1.5), b(2.5);
  const double tCompare = BestSeconds(3, [&] {
    size_t n = 0;
    for (int i = 0; i < kCompares; ++i) n += static_cast<size_t>(a.Compare(nullptr, &b) + 1);
    g_sink = n;
  });
  volatile double x = 1.5, y = 2.5;
  const double tDouble = BestSeconds(3, [&] {
    size_t n = 0;
    for (int i = 0; i < kCompares; ++i) {
      const double dx = x, dy = y;
      n += static_cast<size_t>((dx == dy ? 0 : (dx > dy ? 1 : -1)) + 1);
    }
    g_sink = n;
  });
  printf("Compare of two Number items: %.1f ns, two doubles %.1f ns: %.2f x (target <= 10)\n",
         tCompare / kCompares * 1e9, tDouble / kCompares * 1e9, tCompare / tDouble);

  const double rSmall = RemoveAllSeconds(small), rLarge = RemoveAllSeconds(large);
  printf("RemoveAll: %.1f ns per record at 10 000, %.1f ns at 100 000 (linear: about equal)\n",
         rSmall / 1e4 * 1e9, rLarge / 1e5 * 1e9);
  return 0;
}
