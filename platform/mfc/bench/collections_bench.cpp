// Operations per second of CMap next to std::unordered_map with the same keys.
// Not a test: run by hand (tools/wine-run --prefix P build/bin/mfc_collections_bench.exe).
// The ratio column is CMap's time over unordered_map's (below 1 is faster).
//
// Both maps are sized for the key count up front (InitHashTable with a prime
// of about 1.2 times the count, reserve), as code of this framework sizes a
// map it knows to be large. An insert run builds and destroys a whole map.
#include <windows.h>

#include <stdio.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "mfc/core/Collections.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestOpsPerSecond;
using zel::testing::g_sink;

constexpr int kRuns = 5;

void Report(const char* what, double cmap, double stdmap) {
  printf("%-40s %14.0f %14.0f %8.2f\n", what, cmap, stdmap, stdmap / cmap);
}

UINT PrimeAtLeast(UINT n) {
  for (;; ++n) {
    bool prime = n > 1;
    for (UINT d = 2; prime && d * d <= n; ++d) prime = n % d != 0;
    if (prime) return n;
  }
}

void CompareIntMaps(const char* name, const std::vector<int>& keys) {
  const long n = static_cast<long>(keys.size());
  const UINT buckets = PrimeAtLeast(static_cast<UINT>(n + n / 5));
  char label[80];

  snprintf(label, sizeof label, "int insert, %s", name);
  Report(label,
         BestOpsPerSecond(kRuns, n, [&] {
           CMap<int, int, int, int> map;
           map.InitHashTable(buckets);
           for (int k : keys) map[k] = k;
           g_sink = map.GetCount();
         }),
         BestOpsPerSecond(kRuns, n, [&] {
           std::unordered_map<int, int> map;
           map.reserve(keys.size());
           for (int k : keys) map[k] = k;
           g_sink = map.size();
         }));

  CMap<int, int, int, int> cmap;
  cmap.InitHashTable(buckets);
  std::unordered_map<int, int> stdmap;
  stdmap.reserve(keys.size());
  for (int k : keys) {
    cmap[k] = k;
    stdmap[k] = k;
  }
  snprintf(label, sizeof label, "int lookup, %s", name);
  Report(label,
         BestOpsPerSecond(kRuns, n, [&] {
           size_t sum = 0;
           int v;
           for (int k : keys) sum += cmap.Lookup(k, v) ? static_cast<size_t>(v) : 0;
           g_sink = sum;
         }),
         BestOpsPerSecond(kRuns, n, [&] {
           size_t sum = 0;
           for (int k : keys) {
             auto it = stdmap.find(k);
             sum += it != stdmap.end() ? static_cast<size_t>(it->second) : 0;
           }
           g_sink = sum;
         }));
}

void CompareStringMaps(const std::vector<std::wstring>& keys) {
  const long n = static_cast<long>(keys.size());
  const UINT buckets = PrimeAtLeast(static_cast<UINT>(n + n / 5));

  Report("string insert (LPCWSTR key)",
         BestOpsPerSecond(kRuns, n, [&] {
           CMap<CString, LPCWSTR, int, int> map;
           map.InitHashTable(buckets);
           int i = 0;
           for (const std::wstring& k : keys) map[k.c_str()] = i++;
           g_sink = map.GetCount();
         }),
         BestOpsPerSecond(kRuns, n, [&] {
           std::unordered_map<std::wstring, int> map;
           map.reserve(keys.size());
           int i = 0;
           for (const std::wstring& k : keys) map[k] = i++;
           g_sink = map.size();
         }));

  CMap<CString, LPCWSTR, int, int> cmap;
  cmap.InitHashTable(buckets);
  std::unordered_map<std::wstring, int> stdmap;
  stdmap.reserve(keys.size());
  int i = 0;
  for (const std::wstring& k : keys) {
    cmap[k.c_str()] = i;
    stdmap[k] = i++;
  }
  Report("string lookup (LPCWSTR key)",
         BestOpsPerSecond(kRuns, n, [&] {
           size_t sum = 0;
           int v;
           for (const std::wstring& k : keys) sum += cmap.Lookup(k.c_str(), v) ? v : 0;
           g_sink = sum;
         }),
         BestOpsPerSecond(kRuns, n, [&] {
           size_t sum = 0;
           for (const std::wstring& k : keys) {
             auto it = stdmap.find(k);
             sum += it != stdmap.end() ? static_cast<size_t>(it->second) : 0;
           }
           g_sink = sum;
         }));
}

}  // namespace

int main() {
  const int kCount = 200000;
  printf("%-40s %14s %14s %8s\n", "operation (200000 keys)", "CMap/s", "unordered/s", "ratio");

  std::vector<int> random;
  unsigned x = 2463534242u;
  for (int i = 0; i < kCount; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    random.push_back(static_cast<int>(x));
  }
  CompareIntMaps("random keys", random);

  // Pointer-like keys (multiples of 16), what the key >> 4 hash is made for.
  std::vector<int> handles;
  for (int i = 0; i < kCount; ++i) handles.push_back(0x10000 + ((i * 7919) % kCount) * 16);
  CompareIntMaps("keys 16 apart", handles);

  // Dense small integers: key >> 4 gives 16 keys one hash value.
  std::vector<int> dense;
  for (int i = 0; i < kCount; ++i) dense.push_back((i * 7919) % kCount);
  CompareIntMaps("dense keys 0..n-1", dense);

  std::vector<std::wstring> strings;
  for (int i = 0; i < kCount; ++i) {
    wchar_t buffer[64];
    swprintf(buffer, 64, L"Item_%u_%X", static_cast<unsigned>(random[i]) % 100000u, i);
    strings.push_back(buffer);
  }
  CompareStringMaps(strings);
  return 0;
}
