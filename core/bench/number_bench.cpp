// Throughput of zel::Number next to the same arithmetic in long double (the
// hardware's widest float, inexact). Not a test: run by hand
// (tools/wine-run --prefix P build/bin/core_number_bench.exe).
// Rates are operations per second, best of seven runs; "x long double" is the
// Number rate over the long double rate (0.01 means a hundred times slower).
#include <windows.h>

#include <stdio.h>

#include <string>
#include <vector>

#include "core/values/Number.h"
#include "zel/testing/Bench.h"

namespace {

constexpr int kCount = 1000;
volatile long double g_sinkLd;
volatile size_t g_sinkSize;

// Best of seven runs of `repeat` passes over kCount operations.
template <typename F>
double OpsPerSecond(int repeat, F&& body) {
  return zel::testing::BestOpsPerSecond(7, static_cast<double>(repeat) * kCount, [&] {
    for (int i = 0; i < repeat; ++i) body();
  });
}

void Report(const char* what, double number, double ld) {
  printf("%-34s %14.0f %14.0f %12.4f\n", what, number, ld, ld > 0 ? number / ld : 0.0);
}

// Amounts with two decimals, as a report column holds them.
std::string Amount(int i) {
  char buf[32];
  snprintf(buf, sizeof buf, "%d.%02d", (i * 7919) % 100000 - 50000, (i * 37) % 100);
  return buf;
}

// A 100-digit value (for sums far beyond any float).
std::string Wide(int i) {
  std::string text = std::to_string(1 + i % 9);
  for (int k = 0; k < 99; ++k) text += static_cast<char>('0' + (i + k * 7) % 10);
  return text;
}

}  // namespace

int main() {
  std::vector<zel::Number> amounts, divisors, wide;
  std::vector<long double> amountsLd, divisorsLd, wideLd;
  for (int i = 0; i < kCount; ++i) {
    const std::string a = Amount(i), d = Amount(i + 500) + "1", w = Wide(i);
    amounts.emplace_back(zel::StringBase<char>(a));
    divisors.emplace_back(zel::StringBase<char>(d));
    wide.emplace_back(zel::StringBase<char>(w));
    amountsLd.push_back(strtold(a.c_str(), nullptr));
    divisorsLd.push_back(strtold(d.c_str(), nullptr));
    wideLd.push_back(strtold(w.c_str(), nullptr));
  }

  printf("%-34s %14s %14s %12s\n", "operation (per second)", "zel::Number", "long double", "x long double");

  const double addN = OpsPerSecond(200, [&] {
    zel::Number sum;
    for (const auto& a : amounts) sum = sum + a;
    g_sinkSize = sum.ToInt();
  });
  const double addLd = OpsPerSecond(20000, [&] {
    long double sum = 0;
    for (long double a : amountsLd) sum += a;
    g_sinkLd = sum;
  });
  Report("add (2-decimal amounts)", addN, addLd);

  const double wideN = OpsPerSecond(100, [&] {
    zel::Number sum;
    for (const auto& a : wide) sum = sum + a;
    g_sinkSize = sum.ToInt();
  });
  const double wideLdRate = OpsPerSecond(20000, [&] {
    long double sum = 0;
    for (long double a : wideLd) sum += a;
    g_sinkLd = sum;
  });
  Report("add (100-digit integers)", wideN, wideLdRate);

  const double divN = OpsPerSecond(10, [&] {
    for (int i = 0; i < kCount; ++i) {
      zel::Number q = amounts[i] / divisors[i];
      g_sinkSize = static_cast<size_t>(q.ToInt());
    }
  });
  const double divLd = OpsPerSecond(20000, [&] {
    long double acc = 0;
    for (int i = 0; i < kCount; ++i) acc += amountsLd[i] / divisorsLd[i];
    g_sinkLd = acc;
  });
  Report("divide (30 significant digits)", divN, divLd);

  const double fmtN = OpsPerSecond(10, [&] {
    for (const auto& a : amounts) g_sinkSize = a.Format("#,##0.00").length();
  });
  const double fmtLd = OpsPerSecond(10, [&] {
    char buf[64];
    for (long double a : amountsLd) g_sinkSize = static_cast<size_t>(snprintf(buf, sizeof buf, "%.2Lf", a));
  });
  Report("format \"#,##0.00\" vs \"%.2Lf\"", fmtN, fmtLd);

  const double strN = OpsPerSecond(10, [&] {
    for (const auto& a : amounts) g_sinkSize = a.ToString(-1).length();
  });
  const double strLd = OpsPerSecond(10, [&] {
    char buf[64];
    for (long double a : amountsLd) g_sinkSize = static_cast<size_t>(snprintf(buf, sizeof buf, "%Lg", a));
  });
  Report("ToString(-1) vs \"%Lg\"", strN, strLd);

  const double parseN = OpsPerSecond(10, [&] {
    zel::Number n;
    for (int i = 0; i < kCount; ++i) n.SetText(zel::StringBase<char>("-1234.5678e2"));
    g_sinkSize = n.ToInt();
  });
  const double parseLd = OpsPerSecond(10, [&] {
    long double v = 0;
    for (int i = 0; i < kCount; ++i) v += strtold("-1234.5678e2", nullptr);
    g_sinkLd = v;
  });
  Report("SetText vs strtold", parseN, parseLd);
  return 0;
}
