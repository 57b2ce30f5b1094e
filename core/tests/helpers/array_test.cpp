// The array templates: search and removal by value, ownership of the pointer
// array (counted with a probe type), and the sorted array's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/helpers/OCArray.h"
#include "core/helpers/ZELArray.h"

namespace {

// Counts constructions and destructions so that ownership can be checked without touching freed
// memory. Copies made by the implicit copy constructor are not counted as constructed, so the two
// totals match only where pointers are stored, as in PtrArrayTest.
struct Probe {
  static inline int constructed = 0;
  static inline int destroyed = 0;
  explicit Probe(int id = 0) : id(id) { ++constructed; }
  ~Probe() { ++destroyed; }
  int id;
};

class PtrArrayTest : public testing::Test {
 protected:
  // The counters are static and would otherwise carry over from one test to the next.
  void SetUp() override { Probe::constructed = Probe::destroyed = 0; }
};

template <class A>
std::vector<int> Values(const A& array) {
  std::vector<int> out;
  for (INT_PTR i = 0; i < array.GetSize(); ++i) out.push_back(static_cast<int>(array[i]));
  return out;
}

TEST(ZELArray, FindAndRemoveTheFirstOccurrence) {
  CZELArray<int> array;
  EXPECT_EQ(array.Find(1), -1);
  for (int v : {5, 7, 5, -1, 7}) array.Add(v);
  EXPECT_EQ(array.Find(5), 0);
  EXPECT_EQ(array.Find(7), 1);
  EXPECT_EQ(array.Find(-1), 3);
  EXPECT_EQ(array.Find(6), -1);
  // Takes out only the 7 at index 1; the one at the end stays and moves from index 4 to 3.
  array.Remove(7);
  EXPECT_EQ(Values(array), (std::vector<int>{5, 5, -1, 7}));
  array.Remove(42);  // absent: nothing
  EXPECT_EQ(array.GetSize(), 4);
  array.RemoveAll();
  EXPECT_EQ(array.GetSize(), 0);
  EXPECT_EQ(array.GetData(), nullptr);  // storage freed
}

TEST(ZELArray, HandlesCompareAsTheirValues) {
  CZELArray<HWND> windows;
  // The handles are made-up values; the array only compares them and never uses them as windows.
  windows.Add(reinterpret_cast<HWND>(0x10));
  windows.Add(reinterpret_cast<HWND>(0x20));
  EXPECT_EQ(windows.Find(reinterpret_cast<HWND>(0x20)), 1);
  EXPECT_EQ(windows.Find(nullptr), -1);
}

TEST_F(PtrArrayTest, OwnsItsElementsWhileAutoDeleteIsSet) {
  {
    CZELPtrArray<Probe*> array;
    auto* shared = new Probe(1);
    array.Add(shared);
    array.Add(new Probe(2));
    array.Add(nullptr);
    array.Add(shared);  // held twice, deleted once
    auto* taken = new Probe(3);
    array.Add(taken);
    // Removing an element ends the array's ownership without deleting it, so the caller has to.
    array.Remove(taken);  // handed back
    EXPECT_EQ(Probe::destroyed, 0);
    delete taken;
    array.RemoveAll();
    // Three are gone: the one deleted by hand, the shared one once despite its two slots, and
    // Probe 2. The null entry is passed over.
    EXPECT_EQ(Probe::destroyed, 3);
    EXPECT_EQ(array.GetSize(), 0);
    // These two are left for the array's destructor, which brings the total to 5.
    array.Add(new Probe(4));
    array.Add(new Probe(5));
  }
  EXPECT_EQ(Probe::constructed, 5);
  EXPECT_EQ(Probe::destroyed, 5);

  auto* kept = new Probe(6);
  {
    CZELPtrArray<Probe*> array;
    // Neither RemoveAll nor the destructor may delete now, so the count stays at 5 and the test
    // frees the object itself.
    array.m_bAutoDelete = false;
    array.Add(kept);
    array.RemoveAll();
    array.Add(kept);
  }
  EXPECT_EQ(Probe::destroyed, 5);
  delete kept;
}

int CompareNoCase(const CString* a, const CString* b) { return a->CompareNoCase(*b); }
// Subtraction gives the right order only while the difference fits in an int, as it does for these
// small ids.
int CompareById(const Probe* a, const Probe* b) { return a->id - b->id; }

TEST(OCArrayWithFind, ComparisonFunctionOrBits) {
  OCArrayWithFind<CString> names(CompareNoCase);
  names.Add(L"Alpha");
  names.Add(L"Beta");
  const CString key = L"BETA";
  EXPECT_EQ(names.Find(&key), 1);
  const CString missing = L"gamma";
  EXPECT_EQ(names.Find(&missing), -1);
  EXPECT_EQ(names.Find(nullptr), -1);

  // Without a comparison function elements match by their bits.
  OCArrayWithFind<int> numbers;
  numbers.Add(3);
  numbers.Add(-3);
  const int minus3 = -3;
  EXPECT_EQ(numbers.Find(&minus3), 1);

  // Assignment takes the elements and the comparison function.
  OCArrayWithFind<CString> copy;
  copy = names;
  EXPECT_EQ(copy.m_pfnCompare, &CompareNoCase);
  EXPECT_EQ(copy.Find(&key), 1);
  // Emptying the source must not reach the copy, which holds its own elements.
  names.RemoveAll();
  EXPECT_EQ(copy.GetSize(), 2);
}

TEST(OCSortedArray, EmptySearchGivesInsertionIndexZero) {
  OCSortedArray<int> array;
  // A value no search returns, so the 0 afterwards must have been written by Find.
  int insertAt = -7;
  const int key = 5;
  EXPECT_EQ(array.Find(&key, &insertAt), -1);
  EXPECT_EQ(insertAt, 0);
  EXPECT_EQ(array.Find(&key, nullptr), -1);
  insertAt = -7;
  EXPECT_EQ(array.Find(nullptr, &insertAt), -1);
  EXPECT_EQ(insertAt, 0);
}

TEST(OCSortedArray, AddKeepsTheOrderAndDuplicates) {
  OCSortedArray<int> array;
  for (int v : {5, 1, 9, 5, 3, 9, 0}) array.Add(v);
  EXPECT_EQ(Values(array), (std::vector<int>{0, 1, 3, 5, 5, 9, 9}));
  int insertAt = -1;
  const int four = 4;
  EXPECT_EQ(array.Find(&four, &insertAt), -1);
  // 4 belongs between the 3 at index 2 and the first 5 at index 3.
  EXPECT_EQ(insertAt, 3);
  const int nine = 9;
  const int found = array.Find(&nine, &insertAt);
  // Either 9, at index 5 or 6, is a correct hit; which duplicate is found is not promised.
  ASSERT_GE(found, 5);
  EXPECT_EQ(array[found], 9);
  const int ten = 10;
  EXPECT_EQ(array.Find(&ten, &insertAt), -1);
  EXPECT_EQ(insertAt, 7);
}

TEST(OCSortedArray, WithoutComparisonValuesSortAsUnsignedNumbers) {
  OCSortedArray<int> numbers;
  // As unsigned numbers -1 is 0xFFFFFFFF, the largest, so it sorts behind 0x80000000.
  for (int v : {-1, 2, static_cast<int>(0x80000000u), 0}) numbers.Add(v);
  EXPECT_EQ(Values(numbers), (std::vector<int>{0, 2, static_cast<int>(0x80000000u), -1}));

  OCSortedArray<HANDLE> handles;
  handles.Add(reinterpret_cast<HANDLE>(0xFFFFFF00u));
  handles.Add(reinterpret_cast<HANDLE>(0x100u));
  EXPECT_EQ(handles[0], reinterpret_cast<HANDLE>(0x100u));
}

TEST(OCSortedArray, ComparisonFunctionDecidesTheOrder) {
  OCSortedArray<CString> names(CompareNoCase);
  for (const wchar_t* n : {L"delta", L"Alpha", L"charlie", L"BRAVO", L"alpha"}) names.Add(n);
  std::vector<std::wstring> order;
  for (INT_PTR i = 0; i < names.GetSize(); ++i) order.emplace_back(names[i].GetString());
  ASSERT_EQ(order.size(), 5u);
  // The two spellings of alpha compare equal, so their order is left open and only the other three
  // names are checked exactly.
  EXPECT_EQ(CString(order[0].c_str()).CompareNoCase(L"alpha"), 0);
  EXPECT_EQ(CString(order[1].c_str()).CompareNoCase(L"alpha"), 0);
  EXPECT_EQ(std::vector<std::wstring>(order.begin() + 2, order.end()),
            (std::vector<std::wstring>{L"BRAVO", L"charlie", L"delta"}));
  const CString key = L"CHARLIE";
  int insertAt = -1;
  EXPECT_EQ(names.Find(&key, &insertAt), 3);

  OCSortedArray<Probe> probes(CompareById);
  for (int id : {3, 1, 2}) probes.Add(Probe(id));
  EXPECT_EQ(probes[0].id, 1);
  EXPECT_EQ(probes[2].id, 3);
  OCSortedArray<Probe> copy;
  copy = probes;
  copy.Add(Probe(0));
  EXPECT_EQ(copy[0].id, 0);
}

}  // namespace
