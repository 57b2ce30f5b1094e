// Entities: ordered insertion and indexes, removal, the collection of a
// range, lanes, the unassigned chain, conflicts and the Entity text.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "ScheduleTesting.h"
#include "core/helpers/ZELStringBuffer.h"

using namespace zel::schedule_testing;

namespace {

// Appointments owned by the test, added to one entity.
struct Booked {
  CZELScheduleEntity entity;
  std::vector<std::unique_ptr<CZELScheduleAppt>> appts;

  CZELScheduleAppt* Add(const CZELDataDateTime& start, const CZELDataDateTime& end, LPCWSTR id = L"") {
    appts.push_back(Appt(start, end, id));
    entity.AddAppt(appts.back().get());
    return appts.back().get();
  }
  std::vector<std::wstring> Ids(const CZELScheduleEntity::ApptArray& list) const {
    std::vector<std::wstring> ids;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) ids.push_back(list[i]->GetID().GetString());
    return ids;
  }
  std::vector<std::wstring> Order() const {
    for (INT_PTR i = 0; i < entity.m_arrAppts.GetSize(); ++i) {
      EXPECT_EQ(entity.m_arrAppts[i]->m_nEntityIndex, i);
      EXPECT_EQ(entity.m_arrAppts[i]->m_pParent, &entity);
    }
    return Ids(entity.m_arrAppts);
  }
  std::vector<std::wstring> Visible() const { return Ids(entity.m_arrVisibleAppts); }
};

using Ids = std::vector<std::wstring>;

}  // namespace

TEST(ScheduleEntity, NewEntityHasTheDefaults) {
  CZELScheduleEntity entity;
  EXPECT_FALSE(entity.m_bUnassigned);
  EXPECT_TRUE(entity.m_bChecked);
  EXPECT_EQ(entity.m_nPosition, 0);
  EXPECT_EQ(entity.m_nSize, 0);
  EXPECT_EQ(entity.GetTextColor().GetText(), L"Auto");
  EXPECT_EQ(entity.GetTextColor().GetColor(), GetSysColor(COLOR_BTNTEXT));
  EXPECT_TRUE(entity.m_fillBack.IsNone());
  entity.m_fillBack.SetNone(FALSE);  // leaving None restores the face colour
  EXPECT_EQ(entity.m_fillBack.GetFirstColor(), GetSysColor(COLOR_3DFACE));
}

TEST(ScheduleEntity, InsertsByStartAndNumbers) {
  Booked b;
  b.Add(At(10, 0), At(11, 0), L"10");
  EXPECT_EQ(b.entity.AddAppt(b.appts.emplace_back(Appt(At(9, 0), At(10, 0), L"9")).get()), 0);
  b.Add(At(11, 0), At(12, 0), L"11");
  EXPECT_EQ(b.Order(), (Ids{L"9", L"10", L"11"}));
  // A null start sorts first.
  b.Add(Null(), At(8, 0), L"null");
  EXPECT_EQ(b.Order(), (Ids{L"null", L"9", L"10", L"11"}));
}

TEST(ScheduleEntity, EqualStartsFollowTheSearch) {
  struct Case {
    std::vector<int> hours;  // starts in adding order; the ids are their positions
    Ids order;
  } cases[] = {
      {{9, 9}, {L"0", L"1"}},                    // after the only one
      {{9, 9, 9}, {L"2", L"0", L"1"}},           // before the one the search meets
      {{8, 9, 10, 9}, {L"0", L"3", L"1", L"2"}},
      {{8, 9, 9, 10, 9}, {L"0", L"4", L"2", L"1", L"3"}},
  };
  for (const Case& c : cases) {
    Booked b;
    for (size_t i = 0; i < c.hours.size(); ++i)
      b.Add(At(c.hours[i], 0), At(c.hours[i] + 1, 0), std::to_wstring(i).c_str());
    EXPECT_EQ(b.Order(), c.order);
  }
}

// A loaded list merges in one pass: the result is in start order with
// every index right, equal starts after those listed and in their given
// order, and the layout finds them as it finds appointments added singly.
TEST(ScheduleEntity, ManyAddedAtOnceMergeInStartOrder) {
  Booked b;
  b.Add(At(9, 0), At(10, 0), L"9");
  b.Add(At(12, 0), At(13, 0), L"12");
  b.entity.Layout(At(0, 0), At(23, 0));
  std::vector<CZELScheduleAppt*> more;
  for (auto [hour, id] : {std::pair{11, L"11"}, {9, L"9b"}, {8, L"8"}, {9, L"9c"}, {13, L"13"}}) {
    b.appts.push_back(Appt(At(hour, 0), At(hour, 30), id));
    more.push_back(b.appts.back().get());
  }
  b.entity.AddAppts(more);
  EXPECT_EQ(b.Order(), (Ids{L"8", L"9", L"9b", L"9c", L"11", L"12", L"13"}));
  b.entity.Layout(At(10, 0), At(12, 0));
  EXPECT_EQ(b.Visible(), (Ids{L"9", L"11", L"12"}));
  b.entity.AddAppts({});
  EXPECT_EQ(b.Order().size(), 7u);
  // Removal after the merge finds each at its index.
  b.entity.RemoveAppt(more[1]);
  EXPECT_EQ(b.Order(), (Ids{L"8", L"9", L"9c", L"11", L"12", L"13"}));
}

TEST(ScheduleEntity, RemovalRenumbersAndDetaches) {
  Booked b;
  CZELScheduleAppt* first = b.Add(At(9, 0), At(10, 0), L"a");
  b.Add(At(10, 0), At(11, 0), L"b");
  b.Add(At(11, 0), At(12, 0), L"c");
  b.entity.Layout(At(0, 0), At(23, 59));
  b.entity.RemoveAppt(first);
  EXPECT_EQ(b.Order(), (Ids{L"b", L"c"}));
  EXPECT_EQ(b.Visible(), (Ids{L"b", L"c"}));
  EXPECT_EQ(first->m_nEntityIndex, -1);
  EXPECT_EQ(first->m_pParent, nullptr);
  b.entity.RemoveAppt(first);
  b.entity.RemoveAppt(nullptr);
  EXPECT_EQ(b.Order(), (Ids{L"b", L"c"}));

  // Listed elsewhere, or with an index outside the list: nothing happens.
  CZELScheduleEntity other;
  CZELScheduleAppt* c = b.appts[2].get();
  other.RemoveAppt(c);
  EXPECT_EQ(c->m_pParent, &b.entity);
  c->m_nEntityIndex = 5;
  b.entity.RemoveAppt(c);
  EXPECT_EQ(c->m_pParent, &b.entity);
  EXPECT_EQ(b.entity.m_arrAppts.GetSize(), 2);
}

TEST(ScheduleEntity, CollectsTheClosedRange) {
  Booked b;
  b.Add(At(5, 0), At(7, 59), L"before");
  b.Add(At(6, 0), At(8, 0), L"ends at from");
  b.Add(At(7, 0), At(13, 0), L"around");
  b.Add(At(9, 0), At(10, 0), L"inside");
  b.Add(At(12, 0), At(13, 0), L"starts at to");
  b.Add(At(12, 1), At(13, 0), L"after");
  CZELScheduleAppt* late = b.Add(At(14, 0), At(15, 0), L"late");
  b.entity.Layout(At(8, 0), At(12, 0));
  const Ids inRange{L"ends at from", L"around", L"inside", L"starts at to"};
  EXPECT_EQ(b.Visible(), inRange);
  // The walk stops at the first start after the range: an appointment moved
  // in place behind it is not met, as in a walk from the first.
  late->m_dtStart = At(9, 0);
  b.entity.Layout(At(8, 0), At(12, 0));
  EXPECT_EQ(b.Visible(), inRange);
  // Added again, it is in its place and found.
  b.entity.RemoveAppt(late);
  b.entity.AddAppt(late);
  b.entity.Layout(At(8, 0), At(12, 0));
  EXPECT_EQ(b.Visible(), (Ids{L"ends at from", L"around", L"late", L"inside", L"starts at to"}));
}

TEST(ScheduleEntity, LongBookingsStayVisibleAfterTheyGrow) {
  Booked b;
  CZELScheduleAppt* longOne = b.Add(At(9, 0), At(10, 0), L"long");
  for (int day = 1; day < 30; ++day) b.Add(At(9, 0, day), At(10, 0, day), std::to_wstring(day).c_str());
  b.entity.Layout(At(8, 0, 20), At(12, 0, 20));
  EXPECT_EQ(b.Visible(), (Ids{L"20"}));
  longOne->m_dtEnd = At(9, 30, 20);  // resized in place, far longer than any other
  b.entity.Layout(At(8, 0, 20), At(12, 0, 20));
  EXPECT_EQ(b.Visible(), (Ids{L"long", L"20"}));
  b.entity.RemoveAppt(longOne);
  b.entity.Layout(At(8, 0, 20), At(12, 0, 20));
  EXPECT_EQ(b.Visible(), (Ids{L"20"}));
}

TEST(ScheduleEntity, ListsChangedDirectlyAreCheckedAgain) {
  Booked b;
  b.Add(Null(), At(9, 0), L"no start");
  b.Add(At(9, 0), At(10, 0), L"a");
  b.entity.Layout(At(8, 0), At(12, 0));
  EXPECT_EQ(b.Visible(), (Ids{L"no start", L"a"}));
  // The control may empty the list itself, then add again.
  b.entity.m_arrAppts.RemoveAll();
  b.entity.m_arrVisibleAppts.RemoveAll();
  b.Add(At(12, 30), At(9, 30), L"ends before it starts");
  b.entity.Layout(At(8, 0), At(12, 0));
  EXPECT_EQ(b.Visible(), Ids{});  // its start is after the range: the walk ends there
}

TEST(ScheduleEntity, ArrangesLanes) {
  struct Booking {
    int start, end;  // minutes
  };
  struct Case {
    std::vector<Booking> bookings;  // in adding order
    std::vector<int> lanes, counts, spans;  // in list order
  } cases[] = {
      {{{540, 600}, {570, 630}, {600, 660}}, {0, 1, 0}, {2, 2, 2}, {1, 1, 1}},
      {{{540, 600}, {600, 660}}, {0, 0}, {1, 1}, {1, 1}},
      {{{540, 720}, {540, 600}, {660, 720}}, {0, 1, 1}, {2, 2, 2}, {1, 1, 1}},
      {{{540, 600}}, {0}, {1}, {1}},
      // Three at once, then one that widens over the lanes freed for it.
      {{{540, 660}, {550, 600}, {560, 620}, {620, 650}}, {0, 1, 2, 1}, {3, 3, 3, 3}, {1, 1, 1, 2}},
      // Two groups apart: each has lanes of its own.
      {{{540, 600}, {550, 610}, {700, 720}}, {0, 1, 0}, {2, 2, 1}, {1, 1, 1}},
      // No length: identical ones overlap, but the first holds no lane while
      // the second starts, as it has ended by then.
      {{{540, 540}, {540, 540}}, {0, 0}, {2, 2}, {2, 2}},
  };
  for (const Case& c : cases) {
    Booked b;
    for (const Booking& booking : c.bookings)
      b.Add(At(0, booking.start), At(0, booking.end));
    b.entity.Layout(At(0, 0), At(23, 59));
    ASSERT_EQ(b.entity.m_arrVisibleAppts.GetSize(), static_cast<INT_PTR>(c.lanes.size()));
    for (size_t i = 0; i < c.lanes.size(); ++i) {
      const CZELScheduleAppt* a = b.entity.m_arrVisibleAppts[static_cast<INT_PTR>(i)];
      EXPECT_EQ(a->m_nLane, c.lanes[i]) << c.bookings.size() << " at " << i;
      EXPECT_EQ(a->m_nLaneCount, c.counts[i]) << c.bookings.size() << " at " << i;
      EXPECT_EQ(a->m_nLaneSpan, c.spans[i]) << c.bookings.size() << " at " << i;
    }
  }
}

TEST(ScheduleEntity, OverlapClusterOfAnIndex) {
  Booked b;
  b.Add(At(9, 0), At(10, 0), L"a");
  b.Add(At(9, 30), At(10, 30), L"b");
  b.Add(At(10, 0), At(11, 0), L"c");
  b.Add(At(12, 0), At(13, 0), L"d");
  b.entity.Layout(At(0, 0), At(23, 59));
  CZELScheduleEntity::ApptArray cluster;
  EXPECT_EQ(b.entity.GetOverlapCluster(2, cluster), 2);
  EXPECT_EQ(b.Ids(cluster), (Ids{L"a", L"b", L"c"}));
  EXPECT_EQ(b.entity.GetOverlapCluster(3, cluster), 1);
  EXPECT_EQ(b.Ids(cluster), (Ids{L"d"}));
  EXPECT_EQ(b.entity.GetOverlapCluster(4, cluster), 1);
  EXPECT_TRUE(cluster.IsEmpty());
  EXPECT_EQ(b.entity.GetOverlapCluster(-1, cluster), 1);
}

TEST(ScheduleEntity, UnassignedChainsFromTheRangeStart) {
  Booked b;
  b.Add(At(13, 0), At(13, 30), L"30");
  b.Add(At(14, 0, 3), At(15, 0, 3), L"60");
  b.Add(At(23, 0, 9), At(23, 15, 9), L"15");
  b.entity.m_bUnassigned = true;
  b.entity.Layout(At(8, 0), At(9, 0));
  EXPECT_EQ(b.Visible(), (Ids{L"30", L"60", L"15"}));
  const std::wstring expected[][2] = {{L"08:00", L"08:30"}, {L"08:30", L"09:30"}, {L"09:30", L"09:45"}};
  for (int i = 0; i < 3; ++i) {
    const CZELScheduleAppt* a = b.entity.m_arrVisibleAppts[i];
    EXPECT_EQ(Text(a->m_dtStart), expected[i][0]);
    EXPECT_EQ(Text(a->m_dtEnd), expected[i][1]);
    EXPECT_EQ(a->m_nLane, 0);
    EXPECT_EQ(a->m_nLaneCount, 1);
    EXPECT_EQ(a->m_nLaneSpan, 1);
  }
  // Back to assigned, the rewritten times are the stored ones.
  b.entity.m_bUnassigned = false;
  b.entity.Layout(At(9, 0), At(9, 10));
  EXPECT_EQ(b.Visible(), (Ids{L"60"}));
}

TEST(ScheduleEntity, ConflictNeedsOverlapAndASharedLane) {
  Booked b;
  CZELScheduleAppt* fixed = b.Add(At(10, 0), At(11, 0), L"fixed");
  b.entity.Layout(At(0, 0), At(23, 59));
  struct Case {
    CZELDataDateTime start, end;
    double conflictLead;
    bool conflict;
  } cases[] = {
      {At(10, 15), At(11, 15), 0, true},
      {At(11, 0), At(12, 0), 0, true},     // starts at its end: the test is closed there
      {At(9, 0), At(10, 0), 0, false},     // ends at its start
      {At(10, 30), At(12, 0), 30, true},   // starts at the other's end: empty common part
      {At(10, 30), At(12, 0), 31, false},
  };
  for (const Case& c : cases) {
    auto dragged = Appt(c.start, c.end);
    dragged->m_spanConflictLead = Minutes(c.conflictLead);
    EXPECT_EQ(b.entity.HasConflict(dragged.get()), c.conflict) << Text(c.start) << " " << c.conflictLead;
  }
  EXPECT_FALSE(b.entity.HasConflict(fixed));  // with itself
  EXPECT_FALSE(b.entity.HasConflict(nullptr));
  // In lanes that do not meet, both of this entity: no conflict.
  CZELScheduleAppt* beside = b.Add(At(10, 15), At(11, 15), L"beside");
  b.entity.Layout(At(0, 0), At(23, 59));
  EXPECT_EQ(beside->m_nLane, 1);
  EXPECT_FALSE(b.entity.HasConflict(beside));
}

TEST(ScheduleEntity, MovesOutOfConflictsToTheSideOfTheSavedStart) {
  struct Case {
    CZELDataDateTime saved;
    std::wstring start, end;
  } cases[] = {
      {At(10, 15), L"11:00", L"12:00"},
      {At(10, 1), L"11:00", L"12:00"},
      {At(10, 0), L"09:00", L"10:00"},
      {At(9, 0), L"09:00", L"10:00"},
  };
  for (const Case& c : cases) {
    for (bool byDateTime : {false, true}) {
      Booked b;
      b.Add(At(10, 0), At(11, 0));
      b.entity.Layout(At(0, 0), At(23, 59));
      auto dragged = Appt(At(10, 15), At(11, 15));
      if (byDateTime)
        b.entity.MoveOutOfConflictsDateTime(dragged.get(), c.saved);
      else
        b.entity.MoveOutOfConflicts(dragged.get(), c.saved);
      EXPECT_EQ(Text(dragged->m_dtStart), c.start) << Text(c.saved) << byDateTime;
      EXPECT_EQ(Text(dragged->m_dtEnd), c.end) << Text(c.saved) << byDateTime;
    }
  }
}

TEST(ScheduleEntity, MovesOutOfConflictsWithinTheDayOrAcrossIt) {
  Booked b;
  b.Add(At(23, 0), At(23, 50));
  b.entity.Layout(At(0, 0), At(0, 0, 1));
  // By times of day the end stops at the day's last millisecond.
  auto dragged = Appt(At(23, 20), At(23, 40));
  b.entity.MoveOutOfConflicts(dragged.get(), At(23, 30));
  EXPECT_EQ(Text(dragged->m_dtStart), L"23:50");
  EXPECT_EQ(dragged->m_dtEnd.GetISO(), L"2026-03-02 23:59:59.999");
  // By date-times it moves into the next day.
  dragged = Appt(At(23, 20), At(23, 40));
  b.entity.MoveOutOfConflictsDateTime(dragged.get(), At(23, 30));
  EXPECT_EQ(Text(dragged->m_dtStart), L"23:50");
  EXPECT_EQ(Text(dragged->m_dtEnd), L"+1 00:10");
}

TEST(ScheduleEntity, ClampsEdgesToConflicts) {
  Booked b;
  b.Add(At(9, 0), At(10, 0));
  b.Add(At(12, 0), At(13, 0));
  b.entity.Layout(At(0, 0), At(23, 59));
  struct Case {
    bool start;  // the start edge is dragged, else the end
    CZELDataDateTime from, to;
    std::wstring newFrom, newTo;
  } cases[] = {
      {true, At(9, 30), At(11, 0), L"10:00", L"11:00"},
      // Both collide; each sees the change of the one before: the last decides.
      {true, At(9, 30), At(12, 30), L"13:00", L"12:30"},
      {false, At(10, 30), At(12, 30), L"10:30", L"12:00"},
      {false, At(10, 0), At(12, 0), L"10:00", L"12:00"},  // touching both
      {true, At(9, 30, 1), At(12, 30, 1), L"+1 09:30", L"+1 12:30"},  // another day
  };
  for (const Case& c : cases) {
    auto dragged = Appt(c.from, c.to);
    if (c.start)
      b.entity.ClampStartToConflicts(dragged.get());
    else
      b.entity.ClampEndToConflicts(dragged.get());
    EXPECT_EQ(Text(dragged->m_dtStart), c.newFrom);
    EXPECT_EQ(Text(dragged->m_dtEnd), c.newTo);
  }
}

TEST(ScheduleEntity, DefinitionKeepsOrClearsAsEachFieldSays) {
  const WCHAR d = L'|';
  CZELScheduleEntity entity;
  entity.m_strId = L"E1";
  entity.SetDefinition(L"Room\r\n1|Second|Red|Vertical(Gradient(White, Black))", d);
  CZELStringBuffer out;
  entity.GetDefinition(out, d);
  const CString red = entity.m_clrText.GetText();
  const CString fill = entity.m_fillBack.GetText();
  EXPECT_EQ(out.GetString(), L"Room\r\n1|Second|" + red + L"|" + fill);
  EXPECT_FALSE(entity.m_fillBack.IsNone());

  entity.SetDefinition(L"|", d);  // empty text kept, second text cleared
  EXPECT_EQ(entity.m_strText, L"Room\r\n1");
  EXPECT_EQ(entity.m_strText2, L"");
  entity.SetDefinition(L"New|Two", d);  // colour and fill kept
  EXPECT_EQ(entity.m_strText, L"New");
  EXPECT_EQ(entity.m_clrText.GetText(), red);
  EXPECT_EQ(entity.m_fillBack.GetText(), fill);
  EXPECT_EQ(entity.m_strId, L"E1");

  CZELScheduleEntity fresh;
  CZELStringBuffer empty;
  fresh.GetDefinition(empty, d);
  EXPECT_EQ(empty.GetString(), L"||Auto|None");
}

namespace {

struct CountedBlock : CZELScheduleTimeBlock {
  explicit CountedBlock(int& deleted) : m_deleted(deleted) {}
  ~CountedBlock() override { ++m_deleted; }
  int& m_deleted;
};

}  // namespace

TEST(ScheduleEntity, OwnsItsTimeBlocks) {
  int deleted = 0;
  {
    CZELScheduleEntity entity;
    entity.m_arrTimeBlocks.Add(new CountedBlock(deleted));
    entity.m_arrTimeBlocks.Add(new CountedBlock(deleted));
    entity.DeleteTimeBlocks();
    EXPECT_EQ(deleted, 2);
    EXPECT_TRUE(entity.m_arrTimeBlocks.IsEmpty());
    entity.m_arrTimeBlocks.Add(new CountedBlock(deleted));
  }
  EXPECT_EQ(deleted, 3);
}

TEST(ScheduleEntity, KeepsNewTimeBlocksLikeAppointments) {
  CZELScheduleEntity entity;
  CZELScheduleNewTimeBlock late, early, touching;
  late.m_dtStart = At(12, 0);
  late.m_dtEnd = At(13, 0);
  early.m_dtStart = At(7, 0);
  early.m_dtEnd = At(8, 0);
  touching.m_dtStart = At(6, 0);
  touching.m_dtEnd = At(7, 0);
  EXPECT_EQ(entity.AddNewTimeBlock(&late), 0);
  EXPECT_EQ(entity.AddNewTimeBlock(&early), 0);
  EXPECT_EQ(entity.AddNewTimeBlock(&touching), 0);
  EXPECT_EQ(late.m_nEntityIndex, 2);
  EXPECT_EQ(early.m_pParent, &entity);
  entity.Layout(At(8, 0), At(12, 0));
  ASSERT_EQ(entity.m_arrVisibleNewTimeBlocks.GetSize(), 2);
  EXPECT_EQ(entity.m_arrVisibleNewTimeBlocks[0], &early);
  EXPECT_EQ(entity.m_arrVisibleNewTimeBlocks[1], &late);
  // Lengthened in place, the earliest block reaches into the range.
  touching.m_dtEnd = At(9, 0);
  entity.Layout(At(8, 0), At(12, 0));
  EXPECT_EQ(entity.m_arrVisibleNewTimeBlocks.GetSize(), 3);
  touching.m_dtEnd = At(7, 0);
  entity.Layout(At(8, 0), At(12, 0));
  entity.RemoveNewTimeBlock(&early);
  EXPECT_EQ(early.m_nEntityIndex, -1);
  EXPECT_EQ(early.m_pParent, nullptr);
  EXPECT_EQ(late.m_nEntityIndex, 1);
  EXPECT_EQ(entity.m_arrVisibleNewTimeBlocks.GetSize(), 1);
  entity.RemoveAllNewTimeBlocks();
  EXPECT_EQ(entity.m_arrNewTimeBlocks.GetData(), nullptr);
  EXPECT_TRUE(entity.m_arrVisibleNewTimeBlocks.IsEmpty());
  EXPECT_EQ(late.m_pParent, &entity);  // the blocks are not touched
}

namespace {

// The collection and the lanes as the steps of the model describe them,
// walked from the first appointment, to compare the entity with.
std::vector<CZELScheduleAppt*> ReferenceVisible(const CZELScheduleEntity& entity, const CZELDataDateTime& from,
                                                const CZELDataDateTime& to) {
  std::vector<CZELScheduleAppt*> visible;
  for (INT_PTR i = 0; i < entity.m_arrAppts.GetSize(); ++i) {
    CZELScheduleAppt* a = entity.m_arrAppts[i];
    if (a->m_dtStart > to) break;
    if (a->OverlapsInclusive(from, to)) visible.push_back(a);
  }
  return visible;
}

struct Lanes {
  int lane, count, span;
  bool operator==(const Lanes& o) const { return lane == o.lane && count == o.count && span == o.span; }
};

std::vector<Lanes> ReferenceLanes(const std::vector<CZELScheduleAppt*>& v) {
  const int n = static_cast<int>(v.size());
  auto cluster = [&](int i, std::vector<int>& members) {
    int cur = i, first = i;
    for (int j = i - 1; j >= 0; --j)
      if (v[cur]->OverlapsAppt(v[j])) cur = first = j;
    members = {first};
    int best = 1;
    for (int k = first + 1; k < n; ++k) {
      int count = 1;
      for (int m = first; m < k; ++m) count += v[k]->OverlapsAppt(v[m]);
      if (count == 1) break;
      members.push_back(k);
      best = std::max(best, count);
    }
    return best;
  };
  std::vector<Lanes> out(n);
  std::vector<int> members;
  for (int i = 0; i < n; ++i) {
    out[i].count = cluster(i, members);
    std::vector<int> candidates(i + 1);
    std::iota(candidates.begin(), candidates.end(), 0);
    for (int j = 0; j < i; ++j) {
      if (!(v[j]->m_dtEnd > v[i]->m_dtStart)) continue;
      auto found = std::find(candidates.begin(), candidates.end(), out[j].lane);
      if (found != candidates.end()) candidates.erase(found);
    }
    out[i].lane = candidates.front();
  }
  for (int i = 0; i < n; ++i) {
    int span = cluster(i, members) - out[i].lane;
    for (int c : members) {
      if (span <= 1) break;
      if (out[c].lane > out[i].lane && v[c]->OverlapsAppt(v[i])) span = std::min(span, out[c].lane - out[i].lane);
    }
    out[i].span = std::max(span, 1);
  }
  return out;
}

}  // namespace

TEST(ScheduleEntity, LayoutMatchesAWalkFromTheFirstAppointment) {
  std::mt19937 random(20261228);
  for (int round = 0; round < 300; ++round) {
    Booked b;
    const int count = 1 + static_cast<int>(random() % 60);
    const bool odd = round % 3 == 0;  // nulls, bookings without length, ends before starts
    auto time = [&](int spread) {
      if (odd && random() % 12 == 0) return Null();
      return At(0, static_cast<int>(random() % spread));
    };
    for (int i = 0; i < count; ++i) {
      const CZELDataDateTime start = time(3 * 1440);
      CZELDataDateTime end = start;
      if (!start.IsNull())
        end += Minutes(odd ? static_cast<int>(random() % 300) - 40 : 1 + static_cast<int>(random() % 300));
      if (odd && random() % 12 == 0) end = Null();
      b.Add(start, end, std::to_wstring(i).c_str());
    }
    for (int step = 0; step < 6; ++step) {
      // Change some in place (the list may fall out of order), remove and
      // re-add others.
      for (int k = 0; k < 3; ++k) {
        CZELScheduleAppt* a = b.appts[random() % b.appts.size()].get();
        if (a->m_pParent != &b.entity) continue;
        switch (random() % 4) {
          case 0: a->m_dtEnd = a->m_dtEnd + Minutes(random() % 2000); break;
          case 1: a->Shift(Minutes(random() % 600), random() % 2); break;
          case 2: b.entity.RemoveAppt(a); break;
          default: b.entity.RemoveAppt(a); b.entity.AddAppt(a); break;
        }
      }
      const CZELDataDateTime from = At(0, static_cast<int>(random() % (3 * 1440)));
      const CZELDataDateTime to = from + Minutes(random() % 1500);
      const auto expected = ReferenceVisible(b.entity, from, to);
      b.entity.Layout(from, to);
      const std::vector<CZELScheduleAppt*> visible(
          b.entity.m_arrVisibleAppts.GetData(),
          b.entity.m_arrVisibleAppts.GetData() + b.entity.m_arrVisibleAppts.GetSize());
      ASSERT_EQ(visible, expected) << "round " << round << " step " << step;
      const auto lanes = ReferenceLanes(visible);
      for (size_t i = 0; i < visible.size(); ++i) {
        const Lanes got{visible[i]->m_nLane, visible[i]->m_nLaneCount, visible[i]->m_nLaneSpan};
        ASSERT_TRUE(got == lanes[i]) << "round " << round << " step " << step << " at " << i << ": " << got.lane
                                     << "/" << got.count << "/" << got.span << " want " << lanes[i].lane << "/"
                                     << lanes[i].count << "/" << lanes[i].span;
      }
    }
  }
}
