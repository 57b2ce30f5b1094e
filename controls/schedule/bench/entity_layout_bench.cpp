// Entity layouts against a baseline measured in the same run: a binary
// search over the same sorted starts plus a copy of the appointments that
// start in the range, on the same appointment objects (so that both pay the
// same cache misses). 20 entities with 1 000 and then 100 000 appointments
// spread over a year; layouts of one day and of 11 days, over 64 different
// days. Then one entity with a cluster of 200 appointments that all
// overlap, whose lane arrangement is quadratic by its nature.
//
// Prints, per case, nanoseconds per entity layout of both and their ratio,
// and the growth from 1 000 to 100 000 appointments of both.
#include <stdio.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "zel/testing/Bench.h"

namespace {

constexpr int kEntities = 20;
constexpr int kDays = 64;
constexpr int kRuns = 15;

CZELDataDateTime Day(int day, int minute = 0) {
  CZELDataDateTime value;
  value.Set(2026, 1, 1, 0, 0, 0, 0);
  value += CZELDataDateTimeSpan::FromMinutes(day * 1440.0 + minute);
  return value;
}

struct Schedule {
  std::vector<std::unique_ptr<CZELScheduleAppt>> appts;
  std::vector<std::unique_ptr<CZELScheduleEntity>> entities;
  std::vector<std::vector<CZELScheduleAppt*>> sorted;  // the baseline's view of the same objects

  explicit Schedule(int count) {
    std::mt19937 random(1234567);
    for (int e = 0; e < kEntities; ++e) entities.push_back(std::make_unique<CZELScheduleEntity>());
    for (int i = 0; i < count; ++i) {
      auto appt = std::make_unique<CZELScheduleAppt>();
      const int minute = static_cast<int>(random() % (365 * 288)) * 5;
      appt->m_dtStart = Day(0, minute);
      appt->m_dtEnd = Day(0, minute + 15 + static_cast<int>(random() % 8) * 15);
      entities[random() % kEntities]->AddAppt(appt.get());
      appts.push_back(std::move(appt));
    }
    for (const auto& entity : entities)
      sorted.emplace_back(entity->m_arrAppts.GetData(), entity->m_arrAppts.GetData() + entity->m_arrAppts.GetSize());
  }
};

struct Timing {
  double layout = 0, baseline = 0, visible = 0;  // ns per entity layout; visible per entity
};

std::vector<int> Days() {
  std::vector<int> days;
  for (int i = 0; i < kDays; ++i) days.push_back((i * 149) % 350);
  return days;
}

Timing Measure(Schedule& schedule, int length) {
  const std::vector<int> days = Days();
  const double layouts = static_cast<double>(days.size()) * kEntities;
  Timing timing;
  size_t visible = 0;
  for (int day : days)
    for (auto& entity : schedule.entities) {
      entity->Layout(Day(day), Day(day + length - 1, 1439));
      visible += static_cast<size_t>(entity->m_arrVisibleAppts.GetSize());
    }
  timing.visible = visible / layouts;

  std::vector<CZELScheduleAppt*> out;
  auto layout = [&] {
    for (int day : days) {
      const CZELDataDateTime from = Day(day), to = Day(day + length - 1, 1439);
      for (auto& entity : schedule.entities) entity->Layout(from, to);
    }
    zel::testing::g_sink = static_cast<size_t>(schedule.entities[0]->m_arrVisibleAppts.GetSize());
  };
  auto baseline = [&] {
    size_t total = 0;
    for (int day : days) {
      const CZELDataDateTime from = Day(day), to = Day(day + length - 1, 1439);
      for (const auto& list : schedule.sorted) {
        auto it = std::lower_bound(list.begin(), list.end(), from,
                                   [](const CZELScheduleAppt* a, const CZELDataDateTime& t) {
                                     return a->m_dtStart.Compare(&t) < 0;
                                   });
        out.clear();
        for (; it != list.end() && (*it)->m_dtStart.Compare(&to) <= 0; ++it) out.push_back(*it);
        total += out.size();
      }
    }
    zel::testing::g_sink = total;
  };
  // Taken in turns, so that both meet the same conditions of the machine.
  timing.layout = timing.baseline = 1e300;
  for (int run = 0; run < kRuns; ++run) {
    timing.layout = std::min(timing.layout, zel::testing::BestSeconds(1, layout) * 1e9 / layouts);
    timing.baseline = std::min(timing.baseline, zel::testing::BestSeconds(1, baseline) * 1e9 / layouts);
  }
  return timing;
}

void Cluster() {
  constexpr int kCount = 200;
  std::vector<std::unique_ptr<CZELScheduleAppt>> appts;
  CZELScheduleEntity entity;
  for (int i = 0; i < kCount; ++i) {
    auto appt = std::make_unique<CZELScheduleAppt>();
    appt->m_dtStart = Day(10, 480 + i);
    appt->m_dtEnd = Day(10, 480 + kCount + 60 + (i * 7) % 90);
    entity.AddAppt(appt.get());
    appts.push_back(std::move(appt));
  }
  const std::vector<CZELScheduleAppt*> list(entity.m_arrAppts.GetData(),
                                            entity.m_arrAppts.GetData() + entity.m_arrAppts.GetSize());
  const CZELDataDateTime from = Day(10), to = Day(10, 1439);
  const double layout = 1e9 / zel::testing::BestOpsPerSecond(kRuns, 20, [&] {
    for (int i = 0; i < 20; ++i) entity.Layout(from, to);
  });
  std::vector<CZELScheduleAppt*> out;
  const double baseline = 1e9 / zel::testing::BestOpsPerSecond(kRuns, 2000, [&] {
    for (int i = 0; i < 2000; ++i) {
      auto it = std::lower_bound(list.begin(), list.end(), from, [](const CZELScheduleAppt* a, const CZELDataDateTime& t) {
        return a->m_dtStart.Compare(&t) < 0;
      });
      out.clear();
      for (; it != list.end() && (*it)->m_dtStart.Compare(&to) <= 0; ++it) out.push_back(*it);
    }
    zel::testing::g_sink = out.size();
  });
  printf("cluster of %d overlapping: layout %.0f ns, baseline %.0f ns, ratio %.1f (lanes %d)\n", kCount, layout,
         baseline, layout / baseline, entity.m_arrVisibleAppts[0]->m_nLaneCount);
}

}  // namespace

int main() {
  Timing timings[2][2];
  const int sizes[] = {1000, 100000};
  const int lengths[] = {1, 11};
  for (int s = 0; s < 2; ++s) {
    Schedule schedule(sizes[s]);
    for (int l = 0; l < 2; ++l) {
      const Timing& t = timings[s][l] = Measure(schedule, lengths[l]);
      printf("%6d appointments, %2d day(s): %5.1f visible per entity; layout %7.0f ns, baseline %6.0f ns, ratio %.2f\n",
             sizes[s], lengths[l], t.visible, t.layout, t.baseline, t.layout / t.baseline);
    }
  }
  for (int l = 0; l < 2; ++l) {
    const double growth = timings[1][l].layout / timings[0][l].layout;
    const double baseGrowth = timings[1][l].baseline / timings[0][l].baseline;
    printf("%2d day(s), 1000 -> 100000: layout grows %.2fx, baseline %.2fx, ratio %.2f\n", lengths[l], growth,
           baseGrowth, growth / baseGrowth);
  }
  Cluster();
  return 0;
}
