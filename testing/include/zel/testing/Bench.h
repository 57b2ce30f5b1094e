#pragma once

// Timing for the benchmarks run by hand; header-only so that they need not
// link the test support (and gtest with it).

#include <windows.h>

#include <stddef.h>
#include <stdio.h>

#include <algorithm>
#include <vector>

namespace zel::testing {

// Results are written here so that the optimizer keeps the measured work.
inline volatile size_t g_sink;

// Seconds from an arbitrary origin, at the performance counter's resolution.
inline double Now() {
  static const LARGE_INTEGER freq = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / static_cast<double>(freq.QuadPart);
}

// Best of `runs` calls of `body`, each doing `ops` operations, in operations
// per second. The best run is the one least disturbed by the rest of the
// system; a run too short for the counter tells nothing and is skipped.
template <class F>
double BestOpsPerSecond(int runs, double ops, F&& body) {
  double best = 0;
  for (int run = 0; run < runs; ++run) {
    const double t0 = Now();
    body();
    const double t = Now() - t0;
    if (t > 0 && ops / t > best) best = ops / t;
  }
  return best;
}

// Seconds of the best of `runs` calls of `body`.
template <class F>
double BestSeconds(int runs, F&& body) {
  return 1.0 / BestOpsPerSecond(runs, 1.0, body);
}

// Seconds of the median of `runs` calls of `body` (at least one): a figure
// that a single lucky or disturbed run does not move.
template <class F>
double MedianSeconds(int runs, F&& body) {
  std::vector<double> times;
  for (int run = 0; run < std::max(runs, 1); ++run) {
    const double t0 = Now();
    body();
    times.push_back(Now() - t0);
  }
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  return times[times.size() / 2];
}

// One row of a benchmark's table: our time and the baseline's (seconds),
// shown in milliseconds, and how many times slower ours is.
inline void PrintTimes(const char* name, double ours, double baseline) {
  printf("%-34s %9.2f ms  baseline %9.2f ms  %5.2fx\n", name, ours * 1e3, baseline * 1e3,
         ours / baseline);
}

}  // namespace zel::testing
