// Timed events of a day-view group side by side: clusters of rows linked
// by events, the lowest free column, one column count per cluster.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "xtp/calendar/views/tests/DayViewGroupTesting.h"

using namespace calendar_testing;

namespace {

// uColumn counts from 0, uColumns is the number of columns of the event's whole cluster, so
// uColumn is below uColumns.
struct Timed {
  const wchar_t* subject;
  int nStart, nEnd;  // minutes from Monday 00:00
  UINT uColumn, uColumns;
};

struct ArrangeCase {
  const char* name;
  std::vector<Timed> events;
  double dScaleMax = 1.0;  // the scale's last time, past midnight when over 1
};

// Minutes may run past the day: 540 is Monday 09:00 and 1530 is Tuesday 01:30.
COleDateTime Minutes(int n) { return kGroupMonday + COleDateTimeSpan(n / 1440.0); }

// Each case gets a fixture of its own. In the widest-row case L, M and N share the 09:00 row, so
// that cluster has three columns; O meets only L, in the 11:30 row, yet also gets a count of 3
// because L links it to the others.
TEST(DayViewArrangement, EventSetsGiveColumnsAndCounts) {
  // In the worked example, in rows of 30 minutes, A covers rows 18 and 19, B 19 to 21, C row 20
  // and D row 22. A takes column 0, B meets it in row 19 and takes 1, and C finds 0 free again in
  // row 20. No event links row 22 to the rows above, so D stands alone in one column.
  const ArrangeCase cases[] = {
      {"worked example",
       {{L"A", 540, 600, 0, 2},
        {L"B", 570, 660, 1, 2},
        {L"C", 600, 630, 0, 2},
        {L"D", 660, 690, 0, 1}}},
      {"touching events are two clusters", {{L"E", 600, 660, 0, 1}, {L"F", 660, 720, 0, 1}}},
      {"three overlapping",
       {{L"G", 600, 630, 0, 3}, {L"H", 600, 630, 1, 3}, {L"I", 600, 630, 2, 3}}},
      {"a zero-length event beside its row's event",
       {{L"J", 600, 630, 0, 2}, {L"K", 600, 600, 1, 2}}},
      {"the widest row counts for the whole cluster",
       {{L"L", 480, 720, 0, 3},
        {L"M", 540, 570, 1, 3},
        {L"N", 540, 570, 2, 3},
        {L"O", 690, 750, 1, 3}}},
      {"rows past midnight compare with the next date",
       {{L"P", 1380, 1440 + 90, 0, 2}, {L"Q", 1410, 1440 + 30, 1, 2}, {L"R", 1200, 1230, 0, 1}},
       1.0 + 3.0 / 24.0},
  };
  for (const ArrangeCase& k : cases) {
    SCOPED_TRACE(k.name);
    DayViewGroupFixture t;
    // The longer scale is set before the view is shown; 1.125 puts its end at 03:00 of the next
    // day, after P's end at 01:30.
    if (k.dScaleMax > 1.0) t.view()->SetScaleMaxTime(COleDateTime(k.dScaleMax));
    t.Show();
    for (const Timed& e : k.events)
      StoreEvent(t.data(), Minutes(e.nStart), Minutes(e.nEnd), e.subject);
    t.Layout();
    for (const Timed& e : k.events) {
      CXTPCalendarDayViewEvent* pBox = t.Box(e.subject);
      ASSERT_NE(pBox, nullptr) << "no box for " << static_cast<char>(e.subject[0]);
      EXPECT_EQ(pBox->GetPlaceColumn(), e.uColumn) << static_cast<char>(e.subject[0]);
      EXPECT_EQ(pBox->GetPlaceColumns(), e.uColumns) << static_cast<char>(e.subject[0]);
    }
  }
}

// Rows of 30 minutes an event of positive length covers.
std::pair<int, int> Rows(int nStart, int nEnd) { return {nStart / 30, (nEnd + 29) / 30 - 1}; }

// Works out the clusters a second way, with a union-find over rows, and compares. The expected
// values come from the generated spans, so the test doesn't depend on which numbers the library's
// distributions draw from the fixed seed.
TEST(DayViewArrangement, RandomSetsNeverShareAColumnAndCountTheirWidestRow) {
  std::mt19937 rng(1425);
  for (int nRound = 0; nRound < 12; ++nRound) {
    SCOPED_TRACE(nRound);
    DayViewGroupFixture t;
    t.Show();
    // The latest possible end is 1080 + 180 = 1260, or 21:00, so all spans stay within Monday's 48
    // rows.
    std::uniform_int_distribution<int> start(6 * 60, 18 * 60), length(5, 180);
    const int n = 5 + nRound * 3;
    std::vector<std::pair<int, int>> spans;
    for (int i = 0; i < n; ++i) {
      const int s = start(rng);
      spans.push_back({s, std::min(s + length(rng), 1439)});
      StoreEvent(t.data(), Minutes(spans[i].first), Minutes(spans[i].second),
                 std::to_wstring(i).c_str());
    }
    t.Layout();
    std::vector<CXTPCalendarDayViewEvent*> boxes;
    for (int i = 0; i < n; ++i) {
      boxes.push_back(t.Box(std::to_wstring(i).c_str()));
      ASSERT_NE(boxes.back(), nullptr);
    }
    // Clusters: events sharing a row belong together.
    std::vector<int> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    // Follows the parents to the cluster's root and shortens the path on the way.
    auto find = [&](int i) {
      while (parent[i] != i) i = parent[i] = parent[parent[i]];
      return i;
    };
    // For each row, the number of events in it and the first event seen there, or -1 for an empty
    // row. Later events of the row are joined to that first one.
    std::vector<int> rowCount(48, 0);
    std::vector<int> rowFirst(48, -1);
    for (int i = 0; i < n; ++i) {
      // An end on a row's edge doesn't touch the next row: 540 to 600 gives rows 18 and 19, and so
      // does 540 to 571.
      const auto rows = Rows(spans[i].first, spans[i].second);
      for (int r = rows.first; r <= rows.second; ++r) {
        ++rowCount[r];
        if (rowFirst[r] < 0)
          rowFirst[r] = i;
        else
          parent[find(i)] = find(rowFirst[r]);
      }
    }
    // Needs a pass of its own after all joins, because a root found earlier could still have
    // become the child of another.
    std::map<int, int> widest;
    for (int r = 0; r < 48; ++r)
      if (rowFirst[r] >= 0)
        widest[find(rowFirst[r])] = std::max(widest[find(rowFirst[r])], rowCount[r]);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(static_cast<int>(boxes[i]->GetPlaceColumns()), widest[find(i)]) << "event " << i;
      EXPECT_LT(boxes[i]->GetPlaceColumn(), boxes[i]->GetPlaceColumns()) << "event " << i;
      for (int j = i + 1; j < n; ++j) {
        // Compares minutes, not rows. 09:00 to 09:10 and 09:15 to 09:25 share a row and count
        // towards its width, but nothing is asked of their columns here.
        const bool bOverlap = spans[i].first < spans[j].second && spans[j].first < spans[i].second;
        if (bOverlap) {
          EXPECT_NE(boxes[i]->GetPlaceColumn(), boxes[j]->GetPlaceColumn()) << i << " and " << j;
        }
      }
    }
  }
}

}  // namespace
