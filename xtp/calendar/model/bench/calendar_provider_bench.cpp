// Cost of reading a day from the memory provider.
// Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/xtp_calendar_model_calendar_provider_bench.exe).
// 100000 events over three years (about 100 a day, a tenth of them over
// several days, some daily series), the cache off. Each figure is a ratio
// to a baseline measured in the same run: the same events as plain
// structs in a vector sorted by start, found with lower_bound from the day
// start minus the longest duration, a scan and a copy of each hit.
//   - a random day through GetDayEvents against the baseline (target: at
//     most 12);
//   - the growth of the per-day cost from a store of the events touching
//     ten days (about 1000) to the whole store, both read on those ten
//     days, against the baseline's own growth over the same two sets
//     (bound: 1.3; the program fails when it is missed);
//   - a cached second read of a day against its first read (bound: 1);
//   - AddEvent per event while loading, in microseconds.
#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <random>
#include <vector>

#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestSeconds;
using zel::testing::g_sink;

constexpr int kRuns = 5;
constexpr int kEvents = 100000;
constexpr int kSeries = 100;
constexpr int kSeriesLength = 60;
constexpr int kDays = 1096;
constexpr int kQueries = 1000;
constexpr int kWindowDays = 10;

struct Planned {
  double dStart;
  double dEnd;
  int nSeriesCount;  // 0: a plain event
  CString strSubject;
};

struct Plain {
  double dStart;
  double dEnd;
  CString strSubject;
};

const double kFirstDay = COleDateTime(2024, 1, 1, 0, 0, 0);

std::vector<Planned> MakePlans() {
  std::mt19937 random(135);
  std::uniform_int_distribution<int> dayOf(0, kDays - 1), quarterOf(28, 76), minutesOf(15, 120),
      kindOf(0, 9), daysOf(1, 4);
  std::vector<Planned> plans;
  plans.reserve(kEvents);
  for (int i = 0; i < kEvents; ++i) {
    Planned s;
    s.dStart = kFirstDay + dayOf(random) + quarterOf(random) / 96.0;
    s.dEnd = s.dStart + (kindOf(random) == 0 ? daysOf(random) : minutesOf(random) / 1440.0);
    s.nSeriesCount = i < kSeries ? kSeriesLength : 0;
    s.strSubject.Format(L"Event %d", i);
    plans.push_back(s);
  }
  return plans;
}

void AddPlanned(CXTPCalendarData& dp, const Planned& s, DWORD dwID) {
  CXTPCalendarEventPtr ptrEvent = dp.NewEvent(dwID);
  ptrEvent->SetSubject(s.strSubject);
  if (!s.nSeriesCount) {
    ptrEvent->SetStartTime(COleDateTime(s.dStart));
    ptrEvent->SetEndTime(COleDateTime(s.dEnd));
  } else {
    CXTPCalendarRecurrencePatternPtr ptrPattern = dp.NewRecurrencePattern(dwID);
    const double dDay = static_cast<double>(static_cast<long>(s.dStart));
    ptrPattern->SetStartTime(COleDateTime(s.dStart - dDay));
    ptrPattern->SetDurationMinutes(45);
    XTP_CALENDAR_RECURRENCE_OPTIONS options;
    options.m_nRecurrenceType = xtpCalendarRecurrenceDaily;
    options.m_nData2 = 1;
    ptrPattern->SetRecurrenceOptions(options);
    ptrPattern->SetPatternStartDate(COleDateTime(dDay));
    ptrPattern->SetEndAfterOccurrences(s.nSeriesCount);
    ptrEvent->SetRecurrencePattern(ptrPattern);
  }
  dp.AddEvent(ptrEvent);
}

// The plain form of a planned event: a series gives its occurrences.
void AppendPlain(std::vector<Plain>& v, const Planned& s) {
  if (!s.nSeriesCount) {
    v.push_back({s.dStart, s.dEnd, s.strSubject});
    return;
  }
  for (int i = 0; i < s.nSeriesCount; ++i)
    v.push_back({s.dStart + i, s.dStart + i + 45 / 1440.0, s.strSubject});
}

bool TouchesDays(const Planned& s, int nFirst, int nLast) {
  const double dLastEnd = s.nSeriesCount ? s.dStart + s.nSeriesCount : s.dEnd;
  return s.dStart < kFirstDay + nLast + 1 && dLastEnd >= kFirstDay + nFirst;
}

class Baseline {
 public:
  explicit Baseline(std::vector<Plain> v) : m_v(std::move(v)) {
    std::sort(m_v.begin(), m_v.end(),
              [](const Plain& a, const Plain& b) { return a.dStart < b.dStart; });
    for (const Plain& p : m_v) m_dLongest = std::max(m_dLongest, p.dEnd - p.dStart);
  }
  size_t Day(double dDay, std::vector<Plain>& hits) const {
    hits.clear();
    const double dFrom = dDay - m_dLongest;
    auto it = std::lower_bound(m_v.begin(), m_v.end(), dFrom,
                               [](const Plain& p, double d) { return p.dStart < d; });
    for (; it != m_v.end() && it->dStart < dDay + 1; ++it)
      if (it->dEnd > dDay || it->dStart >= dDay) hits.push_back(*it);
    return hits.size();
  }

 private:
  std::vector<Plain> m_v;
  double m_dLongest = 0;
};

double ProviderPerDay(CXTPCalendarData& dp, const std::vector<int>& days) {
  return BestSeconds(kRuns,
                     [&] {
                       size_t n = 0;
                       for (int nDay : days)
                         n += dp.GetDayEvents(COleDateTime(kFirstDay + nDay))->GetCount();
                       g_sink = n;
                     }) /
         days.size();
}

double BaselinePerDay(const Baseline& b, const std::vector<int>& days) {
  std::vector<Plain> hits;
  return BestSeconds(kRuns,
                     [&] {
                       size_t n = 0;
                       for (int nDay : days) n += b.Day(kFirstDay + nDay, hits);
                       g_sink = n;
                     }) /
         days.size();
}

}  // namespace

int wmain() {
  const std::vector<Planned> plans = MakePlans();
  std::mt19937 random(7);
  std::uniform_int_distribution<int> anyDay(0, kDays - 1), windowDay(500, 500 + kWindowDays - 1);
  std::vector<int> randomDays, windowDays;
  for (int i = 0; i < kQueries; ++i) {
    randomDays.push_back(anyDay(random));
    windowDays.push_back(windowDay(random));
  }

  CXTPCalendarMemoryDataProvider big;
  big.Open();
  const double t0 = zel::testing::Now();
  for (int i = 0; i < kEvents; ++i) AddPlanned(big, plans[i], static_cast<DWORD>(i + 1));
  const double dAddPerEvent = (zel::testing::Now() - t0) / kEvents;

  std::vector<Plain> allPlain;
  CXTPCalendarMemoryDataProvider small;
  small.Open();
  std::vector<Plain> smallPlain;
  int nSmall = 0;
  for (int i = 0; i < kEvents; ++i) {
    AppendPlain(allPlain, plans[i]);
    if (TouchesDays(plans[i], 500, 500 + kWindowDays - 1)) {
      AddPlanned(small, plans[i], static_cast<DWORD>(i + 1));
      AppendPlain(smallPlain, plans[i]);
      ++nSmall;
    }
  }
  const Baseline bigBaseline(std::move(allPlain)), smallBaseline(std::move(smallPlain));

  const double dProvider = ProviderPerDay(big, randomDays);
  const double dBaseline = BaselinePerDay(bigBaseline, randomDays);
  const double dProviderSmall = ProviderPerDay(small, windowDays);
  const double dProviderBig = ProviderPerDay(big, windowDays);
  const double dBaselineSmall = BaselinePerDay(smallBaseline, windowDays);
  const double dBaselineBig = BaselinePerDay(bigBaseline, windowDays);
  const double dGrowth = (dProviderBig / dProviderSmall) / (dBaselineBig / dBaselineSmall);

  // First and second reads of the same days with the cache on.
  big.SetCacheMode(1);
  std::vector<int> cachedDays(randomDays.begin(), randomDays.begin() + 200);
  std::sort(cachedDays.begin(), cachedDays.end());
  cachedDays.erase(std::unique(cachedDays.begin(), cachedDays.end()), cachedDays.end());
  double dFirst = 0, dSecond = 0;
  for (int nDay : cachedDays) {
    const COleDateTime dtDay(kFirstDay + nDay);
    double t = zel::testing::Now();
    g_sink = big.GetDayEvents(dtDay)->GetCount();
    dFirst += zel::testing::Now() - t;
    t = zel::testing::Now();
    g_sink = big.GetDayEvents(dtDay)->GetCount();
    dSecond += zel::testing::Now() - t;
  }
  big.SetCacheMode(0);

  printf("stored events %d (%d on the ten days), about %.0f per day read\n", kEvents, nSmall,
         static_cast<double>(big.GetDayEvents(COleDateTime(kFirstDay + 500))->GetCount()));
  printf("%-44s %8.2f  (target <= 12)\n", "GetDayEvents vs baseline per day",
         dProvider / dBaseline);
  printf("%-44s %8.2f  (bound <= 1.3; provider %.2f, baseline %.2f)\n",
         "growth 1e3 -> 1e5 vs baseline growth", dGrowth, dProviderBig / dProviderSmall,
         dBaselineBig / dBaselineSmall);
  printf("%-44s %8.2f  (bound <= 1)\n", "cached second read vs first read", dSecond / dFirst);
  printf("%-44s %8.1f us\n", "AddEvent per event while loading", dAddPerEvent * 1e6);
  printf("%-44s %8.1f us\n", "GetDayEvents per day", dProvider * 1e6);
  return dGrowth <= 1.3 ? 0 : 1;
}
