/*
 * Exercises the linked list by editing small lists and then reading them back from both ends, so
 * that a broken forward or backward link shows up. Fill sets a known content, and Forward and
 * Backward turn a list into vectors that compare directly with an expected one. Later tests cover
 * searching, refused calls, element lifetimes and the archive byte layout, using helpers shared
 * with the other collection tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CollectionTesting.h"
#include "mfc/core/Collections.h"

namespace {

using IntList = CList<int, int>;

std::vector<int> Forward(const IntList& l) {
  std::vector<int> v;
  // GetNext returns the element at pos and then advances pos, which becomes null after the tail
  // and ends the loop.
  for (POSITION pos = l.GetHeadPosition(); pos;) v.push_back(l.GetNext(pos));
  return v;
}

std::vector<int> Backward(const IntList& l) {
  std::vector<int> v;
  // Inserting at the front undoes the reversed walk, so the result is in head-to-tail order and
  // can be compared with the same vector as Forward.
  for (POSITION pos = l.GetTailPosition(); pos;) v.insert(v.begin(), l.GetPrev(pos));
  return v;
}

// Replaces the content: earlier elements are dropped first.
void Fill(IntList& l, const std::vector<int>& values) {
  l.RemoveAll();
  for (int v : values) l.AddTail(v);
}

// Each edit starts from {1,2,3}. A null position is valid for the inserts: InsertBefore then adds
// at the head and InsertAfter at the tail. Adding a list to itself must stop after the original
// elements, giving {1,2,3,1,2,3}, although the list grows while it is being read.
TEST(List, EditsKeepBothDirectionsInStep) {
  struct Case {
    const char* what;
    std::function<void(IntList&)> edit;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"AddHead", [](IntList& l) { l.AddHead(0); }, {0, 1, 2, 3}},
      {"AddTail", [](IntList& l) { l.AddTail(4); }, {1, 2, 3, 4}},
      {"InsertBefore head", [](IntList& l) { l.InsertBefore(l.GetHeadPosition(), 0); }, {0, 1, 2, 3}},
      {"InsertBefore middle", [](IntList& l) { l.InsertBefore(l.FindIndex(2), 9); }, {1, 2, 9, 3}},
      {"InsertBefore null", [](IntList& l) { l.InsertBefore(nullptr, 9); }, {9, 1, 2, 3}},
      {"InsertAfter tail", [](IntList& l) { l.InsertAfter(l.GetTailPosition(), 4); }, {1, 2, 3, 4}},
      {"InsertAfter middle", [](IntList& l) { l.InsertAfter(l.FindIndex(0), 9); }, {1, 9, 2, 3}},
      {"InsertAfter null", [](IntList& l) { l.InsertAfter(nullptr, 9); }, {1, 2, 3, 9}},
      {"RemoveAt head", [](IntList& l) { l.RemoveAt(l.GetHeadPosition()); }, {2, 3}},
      {"RemoveAt middle", [](IntList& l) { l.RemoveAt(l.FindIndex(1)); }, {1, 3}},
      {"RemoveAt tail", [](IntList& l) { l.RemoveAt(l.GetTailPosition()); }, {1, 2}},
      {"RemoveHead", [](IntList& l) { EXPECT_EQ(l.RemoveHead(), 1); }, {2, 3}},
      {"RemoveTail", [](IntList& l) { EXPECT_EQ(l.RemoveTail(), 3); }, {1, 2}},
      {"SetAt", [](IntList& l) { l.SetAt(l.FindIndex(1), 7); }, {1, 7, 3}},
      {"GetAt writes", [](IntList& l) { l.GetAt(l.GetTailPosition()) = 8; }, {1, 2, 8}},
      {"AddTail list", [](IntList& l) {
         IntList other;
         Fill(other, {4, 5});
         l.AddTail(&other);
         // Elements are copied, not moved over: the source still has its two.
         EXPECT_EQ(other.GetCount(), 2);
       }, {1, 2, 3, 4, 5}},
      {"AddHead list", [](IntList& l) {
         IntList other;
         Fill(other, {4, 5});
         // The added block keeps its own order, so 4 comes before 5; adding the elements singly at
         // the head would reverse them.
         l.AddHead(&other);
       }, {4, 5, 1, 2, 3}},
      {"AddTail itself", [](IntList& l) { l.AddTail(&l); }, {1, 2, 3, 1, 2, 3}},
      {"AddHead itself", [](IntList& l) { l.AddHead(&l); }, {1, 2, 3, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IntList l;
    Fill(l, {1, 2, 3});
    c.edit(l);
    EXPECT_EQ(Forward(l), c.expected);
    EXPECT_EQ(Backward(l), c.expected);
    EXPECT_EQ(l.GetCount(), static_cast<INT_PTR>(c.expected.size()));
    // front() and back() need a non-empty vector, so a row whose edit empties the list does not
    // fit this table.
    EXPECT_EQ(l.GetHead(), c.expected.front());
    EXPECT_EQ(l.GetTail(), c.expected.back());
  }
}

TEST(List, RemovingEverythingLeavesAnEmptyReusableList) {
  IntList l(3);  // blocks of three: freed and taken again
  // Seven elements exceed two blocks of three. Each pass removes index count / 2: index 3 of
  // seven, later the tail of two, finally index 0 of one, where head and tail are the same
  // element. Repeating it shows that an emptied list can be filled again.
  for (int round = 0; round < 3; ++round) {
    Fill(l, {1, 2, 3, 4, 5, 6, 7});
    while (!l.IsEmpty()) l.RemoveAt(l.FindIndex(l.GetCount() / 2));
    EXPECT_EQ(l.GetHeadPosition(), nullptr);
    EXPECT_EQ(l.GetTailPosition(), nullptr);
    EXPECT_EQ(l.GetSize(), 0);
  }
  l.AddTail(5);
  EXPECT_EQ(Forward(l), (std::vector<int>{5}));
}

TEST(List, FindAndFindIndex) {
  IntList l;
  Fill(l, {4, 7, 4, 9});
  POSITION first = l.Find(4);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, l.GetHeadPosition());
  // The search begins after the given position, not at it: from index 0 the next 4 is at index 2.
  // For the same reason searching for 9 from the tail finds nothing, though the tail holds 9.
  POSITION second = l.Find(4, first);
  EXPECT_EQ(second, l.FindIndex(2));
  EXPECT_EQ(l.Find(4, second), nullptr);
  EXPECT_EQ(l.Find(9, l.GetTailPosition()), nullptr);
  EXPECT_EQ(l.Find(5), nullptr);

  struct Case {
    int index;
    int expected;  // -1: no position
  };
  // An index equal to the count, or a negative one, yields a null position rather than an
  // exception.
  const Case cases[] = {{0, 4}, {1, 7}, {3, 9}, {4, -1}, {-1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    POSITION pos = l.FindIndex(c.index);
    if (c.expected < 0) {
      EXPECT_EQ(pos, nullptr);
    } else {
      ASSERT_NE(pos, nullptr);
      EXPECT_EQ(l.GetAt(pos), c.expected);
    }
  }
}

// Strings match by content and case, not by address.
TEST(List, StringListFindsByText) {
  CStringList l;
  l.AddTail(L"alpha");
  CString beta(L"beta");
  l.AddTail(beta);
  l.AddHead(L"omega");
  wchar_t text[] = L"beta";  // other storage, same characters
  POSITION pos = l.Find(text);
  ASSERT_NE(pos, nullptr);
  EXPECT_EQ(l.GetAt(pos), L"beta");
  EXPECT_EQ(l.Find(L"Beta"), nullptr);
  EXPECT_EQ(l.GetHead(), L"omega");
  beta.SetAt(0, L'B');  // the list's copy is its own
  EXPECT_EQ(l.GetTail(), L"beta");
}

TEST(List, EmptyListAndNullPositionsRaiseInvalidArgument) {
  IntList l;
  const std::function<void()> ops[] = {
      [&] { l.GetHead(); },
      [&] { l.GetTail(); },
      [&] { l.RemoveHead(); },
      [&] { l.RemoveTail(); },
      [&] { l.GetAt(nullptr); },
      [&] { l.SetAt(nullptr, 1); },
      [&] { l.RemoveAt(nullptr); },
      [&] {
        // GetNext and GetPrev update the position through a reference, so the null has to be in a
        // variable.
        POSITION pos = nullptr;
        l.GetNext(pos);
      },
      [&] {
        POSITION pos = nullptr;
        l.GetPrev(pos);
      },
      [&] { l.AddTail(static_cast<IntList*>(nullptr)); },
  };
  for (size_t i = 0; i < std::size(ops); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(ThrowsInvalidArg(ops[i]));
    // A refused call must leave the list as it was, here still empty.
    EXPECT_TRUE(l.IsEmpty());
  }
}

// Compares the number of live Probe objects with the number of elements after each step.
// Temporaries passed to the list are gone by the end of their statement, so at each check only the
// list's elements count.
TEST(List, ElementsAreConstructedAndDestroyedOnce) {
  Probe::reset();
  {
    CList<Probe> l(4);
    for (int i = 0; i < 30; ++i) l.AddTail(Probe(i));
    EXPECT_EQ(Probe::live(), 30);
    // Each removal shifts the rest down, so index i hits the value 2i: 0, 2, 4 up to 18 go. That
    // is why the head is 1 afterwards.
    for (int i = 0; i < 10; ++i) l.RemoveAt(l.FindIndex(i));
    EXPECT_EQ(Probe::live(), 20);
    EXPECT_EQ(l.RemoveHead().value, 1);
    EXPECT_EQ(Probe::live(), 19);
    l.InsertAfter(l.FindIndex(5), Probe(-1));
    // 19 elements plus the inserted one make 20, and adding the list to itself doubles them to 40.
    l.AddHead(&l);
    EXPECT_EQ(Probe::live(), 40);
    l.RemoveAll();
    EXPECT_EQ(Probe::live(), 0);
    for (int i = 0; i < 7; ++i) l.AddHead(Probe(i));
    EXPECT_EQ(Probe::live(), 7);
  }
  // The seven elements still present at the end of the scope are destroyed with the list.
  EXPECT_EQ(Probe::live(), 0);
}

TEST(ListSerialize, BytesAndRoundTrip) {
  IntList l;
  Fill(l, {1, -2, 0x01020304});
  Bytes stored = Store(l);
  // The count is a 16-bit word, low byte first, followed by the elements from head to tail as four
  // bytes each; -2 becomes FE FF FF FF.
  EXPECT_EQ(Hex(stored), "03 00 01 00 00 00 FE FF FF FF 04 03 02 01 ");
  IntList back;
  back.AddTail(99);  // loading appends
  Load(back, stored);
  EXPECT_EQ(Forward(back), (std::vector<int>{99, 1, -2, 0x01020304}));

  CStringList strings;
  strings.AddTail(L"x");
  strings.AddTail(L"");
  // Each string has the prefix FF FE FF, a length in characters and two bytes per character. An
  // empty string is still written, as the prefix and a zero length.
  EXPECT_EQ(Hex(Store(strings)), "02 00 FF FE FF 01 78 00 FF FE FF 00 ");
  CStringList strings2;
  Load(strings2, Store(strings));
  ASSERT_EQ(strings2.GetCount(), 2);
  EXPECT_EQ(strings2.GetHead(), L"x");
  EXPECT_EQ(strings2.GetTail(), L"");
}

TEST(ListSerialize, TruncatedDataRaisesEndOfFile) {
  CStringList strings;
  strings.AddTail(L"one");
  strings.AddTail(L"two");
  Bytes full = Store(strings);
  // Tries each proper prefix, from no bytes at all to one byte short, so the cut falls in the
  // count, the string prefix, the length and the text. The full length is left out because it
  // loads normally.
  for (size_t n = 0; n < full.size(); ++n) {
    SCOPED_TRACE(n);
    CStringList target;
    EXPECT_EQ(ArchiveCause([&] { Load(target, Bytes(full.begin(), full.begin() + n)); }),
              CArchiveException::endOfFile);
  }
}

}  // namespace
