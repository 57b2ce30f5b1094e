// The order in which the day index hands out events, which callers see:
// its node sets against the framework's map of pointers with 17 buckets,
// and whole day queries against the index as it stood on such maps, over
// the benchmark's store and a random one with deletes and re-adds.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <random>
#include <vector>

#include "ProviderTestSupport.h"
#include "xtp/calendar/model/XTPCalendarDayEventSet.h"

namespace {

using CPointerMap = CMap<CXTPCalendarEvent*, CXTPCalendarEvent*, int, int>;
using CDayIndex = CXTPCalendarMemoryDataProvider::CDayIndex;

std::vector<CXTPCalendarEvent*> Order(const CPointerMap& map) {
  std::vector<CXTPCalendarEvent*> v;
  for (const CPointerMap::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
    v.push_back(p->key);
  return v;
}

std::vector<CXTPCalendarEvent*> Order(const CXTPCalendarDayEventSet& set) {
  std::vector<CXTPCalendarEvent*> v;
  set.ForEach([&](CXTPCalendarEvent* p) { v.push_back(p); });
  return v;
}

// Keys as the heap gives them (16-byte steps), some sharing a bucket hash
// with another key 8 bytes off. The set never reads through them.
CXTPCalendarEvent* Key(UINT_PTR n) {
  return reinterpret_cast<CXTPCalendarEvent*>(0x01230000 + (n / 2) * 16 + (n % 2) * 8);
}

TEST(DayEventSet, KeepsTheOrderOfTheMapThroughAddsRemovesAndReAdds) {
  struct Row {
    unsigned nSeed;
    int nKeys;  // keys drawn from 0..nKeys-1
    int nSteps;
  };
  const Row rows[] = {{1, 8, 300}, {2, 60, 2000}, {3, 400, 6000}, {4, 3000, 6000}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.nSeed);
    std::mt19937 random(row.nSeed);
    std::uniform_int_distribution<int> keyOf(0, row.nKeys - 1), opOf(0, 99);
    CPointerMap map(10);
    map.InitHashTable(17, FALSE);
    CXTPCalendarDayEventSet set;
    for (int nStep = 0; nStep < row.nSteps; ++nStep) {
      const int nOp = opOf(random);
      CXTPCalendarEvent* pKey = Key(keyOf(random));
      if (nOp < 60) {
        map.SetAt(pKey, 1);
        ASSERT_TRUE(set.Add(pKey));
      } else if (nOp < 98) {
        EXPECT_EQ(set.Remove(pKey), map.RemoveKey(pKey)) << nStep;
      } else {
        // Emptied one by one, then refilled: the map starts its table anew.
        for (CXTPCalendarEvent* p : Order(map)) {
          ASSERT_TRUE(set.Remove(p));
          map.RemoveKey(p);
        }
      }
      ASSERT_EQ(set.GetCount(), map.GetCount()) << nStep;
      CXTPCalendarEvent* pOther = Key(keyOf(random));
      int nValue;
      EXPECT_EQ(set.Contains(pOther), map.Lookup(pOther, nValue)) << nStep;
      ASSERT_EQ(Order(set), Order(map)) << "step " << nStep;
    }
  }
}

// The index as it stood when its nodes held the framework's maps: the
// order day queries have handed out so far.
class CMapDayIndex {
 public:
  void Add(CXTPCalendarEvent* p) {
    Visit(p, [](CPointerMap& m, CXTPCalendarEvent* e) { m.SetAt(e, 1); });
  }
  void Remove(CXTPCalendarEvent* p) {
    Visit(p, [](CPointerMap& m, CXTPCalendarEvent* e) { m.RemoveKey(e); });
  }
  std::vector<CXTPCalendarEvent*> Query(DWORD dwFirst, DWORD dwLast) {
    struct Found {
      DWORD dwID;
      CXTPCalendarEvent* p;
    };
    std::vector<std::vector<Found>> buckets(67);  // each oldest first
    auto collect = [&](const CPointerMap* pMap) {
      if (!pMap) return;
      for (CXTPCalendarEvent* p : Order(*pMap)) {
        std::vector<Found>& b = buckets[HashKey<DWORD>(p->GetEventID()) % 67];
        bool bSeen = false;
        for (Found& f : b)
          if (f.dwID == p->GetEventID()) f.p = p, bSeen = true;
        if (!bSeen) b.push_back({p->GetEventID(), p});
      }
    };
    if (dwFirst <= kLastDay) collect(m_root.get());
    if (dwFirst <= kUpperFirst) Collect(m_lower.get(), 0, 29, dwFirst, dwLast, collect);
    if (dwLast >= kUpperFirst) Collect(m_upper.get(), kUpperFirst, 29, dwFirst, dwLast, collect);
    std::vector<CXTPCalendarEvent*> v;
    for (const std::vector<Found>& b : buckets)
      for (auto it = b.rbegin(); it != b.rend(); ++it) v.push_back(it->p);
    return v;
  }

 private:
  static constexpr ULONGLONG kUpperFirst = 0x40000000;
  static constexpr DWORD kLastDay = 0x7FFFFFFF;
  struct Node {
    std::unique_ptr<Node> lower, upper;
    std::unique_ptr<CPointerMap> map;
  };
  template <class Fn>
  void Visit(CXTPCalendarEvent* p, Fn fn) {
    const DWORD s = CDayIndex::DayNumber(p->GetStartTime()),
                e = CDayIndex::DayNumber(p->GetEndTime());
    if (s == 0 && e >= kLastDay) {
      if (!m_root) m_root = std::make_unique<CPointerMap>();
      return fn(*m_root, p);
    }
    if (s <= kUpperFirst) Walk(m_lower, 0, 29, s, e, p, fn);
    if (e >= kUpperFirst) Walk(m_upper, kUpperFirst, 29, s, e, p, fn);
  }
  template <class Fn>
  static void Walk(std::unique_ptr<Node>& node, ULONGLONG lo, int level, DWORD s, DWORD e,
                   CXTPCalendarEvent* p, Fn fn) {
    if (!node) node = std::make_unique<Node>();
    if (s <= lo && e >= lo + (1ull << (level + 1)) - 1) {
      if (!node->map)
        node->map = std::make_unique<CPointerMap>(), node->map->InitHashTable(17, FALSE);
      return fn(*node->map, p);
    }
    if (level < 0) return;
    const ULONGLONG mid = lo + (1ull << level);
    if (s < mid) Walk(node->lower, lo, level - 1, s, e, p, fn);
    if (e >= mid) Walk(node->upper, mid, level - 1, s, e, p, fn);
  }
  template <class Fn>
  static void Collect(const Node* node, ULONGLONG lo, int level, DWORD s, DWORD e, Fn& fn) {
    if (!node) return;
    if (lo <= e && s < lo + (1ull << (level + 1))) fn(node->map.get());
    if (level < 0) return;
    const ULONGLONG mid = lo + (1ull << level);
    if (s < mid) Collect(node->lower.get(), lo, level - 1, s, e, fn);
    if (e >= mid) Collect(node->upper.get(), mid, level - 1, s, e, fn);
  }
  std::unique_ptr<CPointerMap> m_root;
  std::unique_ptr<Node> m_lower, m_upper;
};

class DayIndexOrder : public ::testing::Test {
 protected:
  CXTPCalendarEvent* Make(DWORD dwID, double dStart, double dEnd) {
    m_events.push_back(
        zel::testing::MakeEvent(m_dp, dwID, COleDateTime(dStart), COleDateTime(dEnd)));
    return m_events.back();
  }
  void Add(CXTPCalendarEvent* p) {
    m_index.AddEvent(p);
    m_reference.Add(p);
  }
  void Remove(CXTPCalendarEvent* p) {
    m_index.RemoveEvent(p);
    m_reference.Remove(p);
  }
  // Every query of one day and of a week from each day: the same events in
  // the same order.
  void ExpectSameOrder(double dFirstDay, int nDays) {
    for (int nDay = 0; nDay < nDays; ++nDay) {
      const DWORD dwDay = CDayIndex::DayNumber(COleDateTime(dFirstDay + nDay));
      for (DWORD dwLast : {dwDay, dwDay + 6}) {
        CXTPCalendarEvents events;
        m_index.QueryDays(dwDay, dwLast, &events);
        std::vector<CXTPCalendarEvent*> got;
        for (int i = 0; i < events.GetCount(); ++i) got.push_back(events.GetAt(i));
        ASSERT_EQ(got, m_reference.Query(dwDay, dwLast)) << "day " << nDay << " to " << dwLast;
      }
    }
  }

  CXTPCalendarMemoryDataProvider m_dp;
  std::vector<CXTPCalendarEventPtr> m_events;
  CDayIndex m_index;
  CMapDayIndex m_reference;
};

const double kFirstDay = COleDateTime(2024, 1, 1, 0, 0, 0);

// The benchmark's store: the events over 1000 days at 9:00 for an hour, a
// tenth of them masters of ten weekly occurrences.
TEST_F(DayIndexOrder, TheBenchmarkStoreQueriesInTheMapOrder) {
  constexpr int kEvents = 20000;
  for (int i = 0; i < kEvents; ++i) {
    const double dStart = kFirstDay + (i % 1000) + 0.375;
    Add(Make(static_cast<DWORD>(i + 1), dStart,
             i % 10 ? dStart + 1.0 / 24 : dStart + 63 + 1.0 / 24));
  }
  ExpectSameOrder(kFirstDay - 2, 1080);
}

TEST_F(DayIndexOrder, ARandomStoreWithDeletesAndReAddsQueriesInTheMapOrder) {
  std::mt19937 random(136);
  std::uniform_int_distribution<int> dayOf(0, 59), quarterOf(0, 95), kindOf(0, 19), opOf(0, 9);
  auto times = [&](double& dStart, double& dEnd) {
    dStart = kFirstDay + dayOf(random) + quarterOf(random) / 96.0;
    const int nKind = kindOf(random);
    dEnd = dStart + (nKind == 0 ? dayOf(random) : nKind == 1 ? 0 : quarterOf(random) / 96.0);
    if (nKind == 2) dEnd = static_cast<double>(static_cast<long>(dStart)) + 1 + dayOf(random) % 4;
  };
  std::vector<bool> indexed;
  for (DWORD dwID = 1; dwID <= 3000; ++dwID) {
    double dStart, dEnd;
    times(dStart, dEnd);
    // Some IDs twice: the index keeps both events, a query the later one.
    Add(Make(dwID % 97 == 0 ? dwID - 1 : dwID, dStart, dEnd));
    indexed.push_back(true);
  }
  // Events taken out, some put back with new times, some added again while
  // indexed (no change), then the whole of it once more.
  std::uniform_int_distribution<size_t> eventOf(0, m_events.size() - 1);
  for (int nRound = 0; nRound < 2; ++nRound) {
    for (int nStep = 0; nStep < 4000; ++nStep) {
      const size_t i = eventOf(random);
      CXTPCalendarEvent* p = m_events[i];
      const int nOp = opOf(random);
      if (indexed[i] && nOp < 6) {
        Remove(p);
        indexed[i] = false;
      } else if (!indexed[i] || nOp == 9) {
        if (!indexed[i] && nOp < 3) {
          double dStart, dEnd;
          times(dStart, dEnd);
          p->SetStartTime(COleDateTime(dStart));
          p->SetEndTime(COleDateTime(dEnd));
        }
        Add(p);
        indexed[i] = true;
      }
    }
    ExpectSameOrder(kFirstDay - 1, 70);
  }
  for (size_t i = 0; i < m_events.size(); ++i)
    if (indexed[i]) Remove(m_events[i]);
  for (size_t i = 0; i < m_events.size(); i += 3) Add(m_events[i]);
  ExpectSameOrder(kFirstDay - 1, 70);
}

}  // namespace
