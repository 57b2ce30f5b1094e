/*
 * Checks that objects derived from CNoTrackObject come zeroed from the heap, and that
 * CProcessLocal makes its object on first access, gives racing threads the same one and destroys
 * it with itself. The made and destroyed counters show this from outside, and a constructor that
 * throws shows up as a null answer.
 */
#include "mfc/Core.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

struct Counted : CNoTrackObject {
  static inline std::atomic<int> made{0};
  static inline std::atomic<int> destroyed{0};
  Counted() { ++made; }
  ~Counted() override { ++destroyed; }
  int value = 7;
};

struct Refused : CNoTrackObject {
  Refused() { AfxThrowMemoryException(); }
};

TEST(NoTrackObject, ComesZeroedFromTheProcessHeap) {
  struct Plain : CNoTrackObject {
    int fields[4];
  };
  // A block dirtied and freed is likely handed out again: it still comes zeroed.
  Plain* dirty = new Plain;
  memset(dirty->fields, 0xFF, sizeof dirty->fields);
  delete dirty;
  // Without parentheses the language leaves the fields unset, so the zeros have to come from the
  // class's allocation.
  Plain* p = new Plain;
  for (int field : p->fields) EXPECT_EQ(0, field);
  EXPECT_GE(LocalSize(p), sizeof(Plain));
  delete p;
}

TEST(ProcessLocal, OneObjectMadeOnFirstUseAndFreedWithTheHolder) {
  Counted::made = 0;
  Counted::destroyed = 0;
  {
    CProcessLocal<Counted> holder;
    EXPECT_EQ(0, Counted::made);
    std::vector<Counted*> seen(8);
    std::vector<std::thread> threads;
    // i is captured by value because the loop goes on changing it; each thread writes its own
    // slot, so the vector needs no lock.
    for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = holder.GetData(); });
    for (auto& t : threads) t.join();
    for (Counted* p : seen) EXPECT_EQ(seen[0], p);
    EXPECT_EQ(7, holder->value);
    // Racing first callers may each make one; all but the kept one are gone.
    EXPECT_EQ(Counted::made - 1, Counted::destroyed);
  }
  EXPECT_EQ(Counted::made, Counted::destroyed);
}

TEST(ProcessLocal, AnObjectThatCannotBeMadeAnswersNull) {
  CProcessLocal<Refused> holder;
  EXPECT_EQ(nullptr, holder.GetData());
  EXPECT_EQ(nullptr, holder.GetData());
}

}  // namespace
