/*
 * Exercises the array templates and their typed relatives with GoogleTest, first for editing in
 * memory and then for the bytes they write to and read from an archive. Many tests are tables:
 * each row starts from a freshly filled array, applies one operation and compares the full
 * contents, with SCOPED_TRACE naming the row that failed. Fill and Contents translate between
 * arrays and std::vector, while Store and Load do the same between collections and raw bytes.
 * Exceptions arrive as pointers, so the tests that catch them directly also call Delete.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "CollectionTesting.h"
#include "mfc/core/Collections.h"

namespace {

using IntArray = CArray<int, int>;

// Clears the array first, so earlier contents don't matter. The returned pointer is the caller's
// own array, not a new one.
IntArray* Fill(IntArray& a, const std::vector<int>& values) {
  a.RemoveAll();
  for (int v : values) a.Add(v);
  return &a;
}

// Copies the elements out through the raw pointer. An empty array may return null from GetData;
// null plus zero is still a valid empty range, so the result is an empty vector.
std::vector<int> Contents(const IntArray& a) {
  return std::vector<int>(a.GetData(), a.GetData() + a.GetSize());
}

TEST(Array, InsertAtShiftsOrGrowsWithZeros) {
  struct Case {
    int index, value, count;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {0, 9, 1, {9, 1, 2, 3}},
      {1, 9, 3, {1, 9, 9, 9, 2, 3}},
      {3, 9, 1, {1, 2, 3, 9}},           // at the end: appends
      {5, 9, 1, {1, 2, 3, 0, 0, 9}},     // past the end: the gap is zero
      {4, 9, 2, {1, 2, 3, 0, 9, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "InsertAt(" << c.index << ", " << c.count << ")");
    IntArray a;
    Fill(a, {1, 2, 3});
    // For {5, 9, 1} the array holds 3 elements, so it grows to 6: slots 3 and 4 become zero and
    // the 9 lands at index 5.
    a.InsertAt(c.index, c.value, c.count);
    EXPECT_EQ(Contents(a), c.expected);
    // The cast comes before the subtraction to keep the arithmetic signed, as GetUpperBound is.
    EXPECT_EQ(a.GetUpperBound(), static_cast<INT_PTR>(c.expected.size()) - 1);
  }
}

TEST(Array, RemoveAtTakesTheRange) {
  struct Case {
    int index, count;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {0, 1, {2, 3, 4}}, {1, 2, {1, 4}}, {3, 1, {1, 2, 3}},
      {0, 4, {}},        {4, 0, {1, 2, 3, 4}}, {2, 0, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "RemoveAt(" << c.index << ", " << c.count << ")");
    IntArray a;
    Fill(a, {1, 2, 3, 4});
    // A zero count removes nothing and is accepted even at index 4, equal to the size; the
    // bad-index test shows that one position further is refused.
    a.RemoveAt(c.index, c.count);
    EXPECT_EQ(Contents(a), c.expected);
  }
}

// With three elements the last readable index is 2. Ranges are judged by their end as well:
// RemoveAt(2, 2) starts on a real element but would end at 4. The INT_MAX row needs a bounds check
// that doesn't add index and count in 32 bits, since 1 + INT_MAX would overflow and could look in
// range.
TEST(Array, BadIndexesRaiseInvalidArgumentAndChangeNothing) {
  struct Case {
    const char* what;
    std::function<void(IntArray&)> op;
  };
  const Case cases[] = {
      {"GetAt(3)", [](IntArray& a) { a.GetAt(3); }},
      {"GetAt(-1)", [](IntArray& a) { a.GetAt(-1); }},
      {"const [3]", [](IntArray& a) { static_cast<const IntArray&>(a)[3]; }},
      {"[-1] = 5", [](IntArray& a) { a[-1] = 5; }},
      {"ElementAt(3)", [](IntArray& a) { a.ElementAt(3) = 5; }},
      {"SetAt(3)", [](IntArray& a) { a.SetAt(3, 5); }},
      {"SetAtGrow(-1)", [](IntArray& a) { a.SetAtGrow(-1, 5); }},
      {"SetSize(-1)", [](IntArray& a) { a.SetSize(-1); }},
      {"InsertAt(-1)", [](IntArray& a) { a.InsertAt(-1, 5); }},
      {"InsertAt(1, 5, 0)", [](IntArray& a) { a.InsertAt(1, 5, 0); }},
      {"InsertAt(-1, array)", [](IntArray& a) {
         IntArray other;
         other.Add(7);
         a.InsertAt(-1, &other);
       }},
      {"InsertAt(0, null)", [](IntArray& a) { a.InsertAt(0, static_cast<IntArray*>(nullptr)); }},
      {"RemoveAt(-1)", [](IntArray& a) { a.RemoveAt(-1); }},
      {"RemoveAt(3)", [](IntArray& a) { a.RemoveAt(3); }},
      {"RemoveAt(2, 2)", [](IntArray& a) { a.RemoveAt(2, 2); }},
      {"RemoveAt(0, 4)", [](IntArray& a) { a.RemoveAt(0, 4); }},
      {"RemoveAt(1, -1)", [](IntArray& a) { a.RemoveAt(1, -1); }},
      {"RemoveAt(4, 0)", [](IntArray& a) { a.RemoveAt(4, 0); }},
      {"RemoveAt(1, INT_MAX)", [](IntArray& a) { a.RemoveAt(1, INT_MAX); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IntArray a;
    Fill(a, {1, 2, 3});
    EXPECT_TRUE(ThrowsInvalidArg([&] { c.op(a); }));
    // The check must come before any change, so a refused call leaves size and values alone. The
    // extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(Contents(a), (std::vector<int>{1, 2, 3}));
  }
}

TEST(Array, InvalidArgumentCanBeCaughtAsItsOwnClass) {
  CArray<CString, LPCWSTR> a;
  a.Add(L"x");
  bool caught = false;
  try {
    a.GetAt(1);
  } catch (CInvalidArgException* e) {
    caught = true;
    // MFC throws this exception by pointer, so the handler that ends its journey must release it.
    e->Delete();
  }
  EXPECT_TRUE(caught);
}

TEST(Array, InsertArrayAtMiddleEndAndPastEnd) {
  struct Case {
    int index;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {0, {7, 8, 1, 2, 3}}, {2, {1, 2, 7, 8, 3}}, {3, {1, 2, 3, 7, 8}}, {4, {1, 2, 3, 0, 7, 8}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    IntArray a, other;
    Fill(a, {1, 2, 3});
    Fill(other, {7, 8});
    // Index 4 is one past the end of three elements, so a single zero fills slot 3 before 7 and 8
    // follow.
    a.InsertAt(c.index, &other);
    EXPECT_EQ(Contents(a), c.expected);
    EXPECT_EQ(Contents(other), (std::vector<int>{7, 8}));
  }
  IntArray self;
  Fill(self, {1, 2, 3});
  // Source and destination are the same array, so opening the gap moves elements that are still to
  // be copied. The result must use the values from before the call: 1, then 1 2 3, then the
  // shifted 2 3.
  self.InsertAt(1, &self);
  EXPECT_EQ(Contents(self), (std::vector<int>{1, 1, 2, 3, 2, 3}));
}

TEST(Array, CopyAndAppendMakeIndependentStrings) {
  CStringArray a;
  a.Add(L"one");
  a.Add(L"two");
  CStringArray b;
  b.Add(L"old");
  b.Copy(a);
  ASSERT_EQ(b.GetSize(), 2);
  b[0] = L"changed";
  b[1].MakeUpper();  // shared buffer: must copy before writing
  EXPECT_EQ(a[0], L"one");
  EXPECT_EQ(a[1], L"two");
  a.SetAt(0, L"first");
  EXPECT_EQ(b[0], L"changed");
  EXPECT_EQ(b[1], L"TWO");

  // The return value is the index of the first appended element, which is the old size, 2. The
  // source size has to be taken before growing, or the copy would chase its own tail.
  EXPECT_EQ(a.Append(a), 2);  // appending itself doubles it
  ASSERT_EQ(a.GetSize(), 4);
  EXPECT_EQ(a[2], L"first");
  EXPECT_EQ(a[3], L"two");
}

// The arguments can be references into the array being changed. When growth moves the storage, or
// InsertAt shifts the elements, such a reference no longer names the same value, so the value must
// be secured first. One initial string plus two per pass gives 401.
TEST(Array, AddingOwnElementSurvivesGrowth) {
  CArray<CString> strings;
  strings.Add(CString(L"seed text longer than a few characters"));
  CArray<int> ints;
  ints.Add(42);
  for (int i = 0; i < 200; ++i) {
    strings.Add(strings[0]);
    ints.Add(ints[i]);
    strings.InsertAt(0, strings[strings.GetUpperBound()]);
  }
  ASSERT_EQ(strings.GetSize(), 401);
  for (INT_PTR i = 0; i < strings.GetSize(); ++i)
    ASSERT_EQ(strings[i], L"seed text longer than a few characters") << i;
  for (INT_PTR i = 0; i < ints.GetSize(); ++i) ASSERT_EQ(ints[i], 42) << i;
}

// Storage moves when the element count passes the capacity that the growth
// rule gave; GetData tells when. (Elements that are not trivially copyable
// always move to new storage; trivially copyable ones may grow in place.)
TEST(Array, GrowthStepFollowsSetSize) {
  struct Case {
    const char* what;
    int startSize, growBy;
    int step;  // elements added per growth
  };
  const Case cases[] = {
      {"step 100 from empty", 0, 100, 100},
      {"step 3 after 10", 10, 3, 3},
      {"automatic after 100: an eighth", 100, 0, 12},
      {"automatic after 16: at least 4", 16, 0, 4},
      {"automatic after 20000: at most 1024", 20000, 0, 1024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CArray<Probe> a;
    a.SetSize(c.startSize, c.growBy);
    a.FreeExtra();  // full, so the next Add grows by one step
    a.Add(0);
    const Probe* grown = a.GetData();
    int movedAt = -1;
    // Starting at 100 with automatic growth, the step is 100 / 8 = 12, so the first Add raises
    // capacity to 112 and size to 101. Eleven more fit, and the twelfth moves the storage. The
    // limit of 2000 exceeds the largest step, 1024, so a missing move ends the loop with -1.
    for (int i = 1; i <= 2000 && movedAt < 0; ++i) {
      a.Add(i);
      if (a.GetData() != grown) movedAt = i;
    }
    EXPECT_EQ(movedAt, c.step);
  }
}

// Growth in place: the heap keeps or moves the block; either way every
// element survives, with other blocks allocated in between, and a failed
// growth leaves the array as it was.
TEST(Array, TriviallyCopyableElementsSurviveGrowth) {
  IntArray a;
  std::vector<std::unique_ptr<char[]>> others;
  for (int i = 0; i < 40000; ++i) {
    a.Add(i);
    // These blocks stay allocated until the test ends, so the array's block can't always count on
    // free space behind it.
    if (i % 500 == 0) others.emplace_back(new char[64 + i % 3000]);
  }
  a.InsertAt(1, -1, 3000);
  ASSERT_EQ(a.GetSize(), 43000);
  for (int i = 1; i <= 3000; ++i) ASSERT_EQ(a[i], -1) << i;
  // Element 0 sits before the insertion point and stays put; every later value i is found at i +
  // 3000.
  for (int i = 0; i < 40000; ++i) ASSERT_EQ(a[i < 1 ? i : i + 3000], i) << i;

  IntArray small;
  Fill(small, {1, 2, 3});
  bool raised = false;
  try {
    // In a 64-bit build this asks for 2^62 - 1 ints, about 2^64 bytes, which no heap can supply.
    small.SetSize(INTPTR_MAX / 2);
  } catch (CMemoryException* e) {
    raised = true;
    e->Delete();
  }
  EXPECT_TRUE(raised);
  EXPECT_EQ(Contents(small), (std::vector<int>{1, 2, 3}));
  // Adding after the failure shows that pointer, size and capacity still agree with each other.
  small.Add(4);
  EXPECT_EQ(Contents(small), (std::vector<int>{1, 2, 3, 4}));
}

TEST(Array, SetSizeAndFreeExtraKeepContents) {
  IntArray a;
  Fill(a, {1, 2, 3});
  a.SetSize(6);
  EXPECT_EQ(Contents(a), (std::vector<int>{1, 2, 3, 0, 0, 0}));
  a.SetSize(2);
  const int* before = a.GetData();
  a.FreeExtra();
  // The old pointer is only compared, never read, because FreeExtra has released that block.
  EXPECT_NE(a.GetData(), before);
  EXPECT_EQ(Contents(a), (std::vector<int>{1, 2}));
  // Size 2 grows to 5, and the skipped slots 2 and 3 must read as zero rather than leftovers from
  // the earlier contents.
  a.SetAtGrow(4, 5);
  EXPECT_EQ(Contents(a), (std::vector<int>{1, 2, 0, 0, 5}));
  a.RemoveAll();
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.GetData(), nullptr);
  EXPECT_EQ(a.GetUpperBound(), -1);
}

TEST(Array, ElementsAreConstructedAndDestroyedOnce) {
  Probe::reset();
  {
    CArray<Probe> a;
    // Probe counts its living instances. Temporaries passed to Add or InsertAt die at the end of
    // their statement, so by the time this runs the count must equal the array's size; more means
    // a leak, fewer a double destruction.
    auto check = [&](const char* step) {
      SCOPED_TRACE(step);
      EXPECT_EQ(Probe::live(), a.GetSize());
    };
    for (int i = 0; i < 50; ++i) a.Add(Probe(i));
    check("Add");
    a.InsertAt(10, Probe(-1), 5);
    check("InsertAt");
    a.InsertAt(80, Probe(-2));
    check("InsertAt past the end");
    // The 55 elements end at index 54, so index 60 lies in the gap before 80 and holds a
    // default-constructed Probe.
    EXPECT_EQ(a[60].value, 0);
    a.RemoveAt(3, 20);
    check("RemoveAt");
    a.SetSize(10);
    check("SetSize down");
    a.FreeExtra();
    check("FreeExtra");
    CArray<Probe> b;
    b.Copy(a);
    b.Append(a);
    EXPECT_EQ(Probe::live(), a.GetSize() + b.GetSize());
    b.InsertAt(0, &a);
    EXPECT_EQ(Probe::live(), a.GetSize() + b.GetSize());
    a.SetAtGrow(30, Probe(3));
    EXPECT_EQ(Probe::live(), a.GetSize() + b.GetSize());
  }
  // Both arrays have left the inner block, so their destructors have already run.
  EXPECT_EQ(Probe::live(), 0);
  EXPECT_GT(Probe::s_created, 100);
}

TEST(Array, RunTimeClassIsTheRootClass) {
  CStringArray s;
  CArray<int, int> t;
  CByteArray b;
  EXPECT_EQ(s.GetRuntimeClass(), RUNTIME_CLASS(CObject));
  EXPECT_EQ(t.GetRuntimeClass(), RUNTIME_CLASS(CObject));
  EXPECT_EQ(b.GetRuntimeClass(), RUNTIME_CLASS(CObject));
}

// --- Archive forms ---

TEST(ArraySerialize, BytesOfDWordAndStringArrays) {
  CArray<DWORD, DWORD> dwords;
  dwords.Add(1);
  dwords.Add(0x12345678);
  // The count is a little-endian WORD, followed by each DWORD with its low byte first.
  EXPECT_EQ(Hex(Store(dwords)), "02 00 01 00 00 00 78 56 34 12 ");

  CDWordArray typed;
  typed.Copy(dwords);
  EXPECT_EQ(Store(typed), Store(dwords));

  CStringArray strings;
  strings.Add(L"A");
  strings.Add(L"");
  strings.Add(CString(L"\x00e9"));
  EXPECT_EQ(Hex(Store(strings)),
            "03 00 FF FE FF 01 41 00 FF FE FF 00 FF FE FF 01 E9 00 ");

  CArray<WORD, WORD> empty;
  EXPECT_EQ(Hex(Store(empty)), "00 00 ");
}

TEST(ArraySerialize, LoadsHandMadeBytes) {
  CArray<DWORD, DWORD> dwords;
  dwords.Add(99);  // loading replaces the contents
  Load(dwords, {0x03, 0x00, 0x01, 0, 0, 0, 0x02, 0, 0, 0, 0xEF, 0xBE, 0xAD, 0xDE});
  ASSERT_EQ(dwords.GetSize(), 3);
  EXPECT_EQ(dwords[0], 1u);
  EXPECT_EQ(dwords[1], 2u);
  EXPECT_EQ(dwords[2], 0xDEADBEEFu);

  // An 8-bit record reads into a wide element as well.
  CStringArray strings;
  Load(strings, {0x02, 0x00, 0x02, 'h', 'i', 0xFF, 0xFE, 0xFF, 0x02, 'o', 0, 'k', 0});
  ASSERT_EQ(strings.GetSize(), 2);
  EXPECT_EQ(strings[0], L"hi");
  EXPECT_EQ(strings[1], L"ok");
}

TEST(ArraySerialize, LongCountUsesTheEscapedForm) {
  CArray<BYTE, BYTE> bytes;
  bytes.SetSize(70000);
  // Multiplying by 7 and keeping the low byte runs through all 256 values before repeating, so a
  // small shift in the data shows up in the comparison.
  for (INT_PTR i = 0; i < bytes.GetSize(); ++i) bytes[i] = static_cast<BYTE>(i * 7);
  Bytes stored = Store(bytes);
  ASSERT_EQ(stored.size(), 6u + 70000u);
  // 70000 is 0x11170, too large for a WORD, so FF FF announces a DWORD count: 70 11 01 00.
  EXPECT_EQ(Hex(Bytes(stored.begin(), stored.begin() + 6)), "FF FF 70 11 01 00 ");

  CByteArray back;
  Load(back, stored);
  ASSERT_EQ(back.GetSize(), 70000);
  EXPECT_EQ(memcmp(back.GetData(), bytes.GetData(), 70000), 0);
}

TEST(ArraySerialize, RoundTripsStringsWithNulsAndLongText) {
  CArray<CString, const CString&> a;
  // The explicit length keeps the text after the embedded NUL, and the check below uses memcmp
  // because a C string comparison would stop there.
  a.Add(CString(L"a\0b", 3));
  a.Add(CString(L'x', 300));
  a.Add(CString());
  CArray<CString, const CString&> b;
  Load(b, Store(a));
  ASSERT_EQ(b.GetSize(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b[i].GetLength(), a[i].GetLength()) << i;
    EXPECT_EQ(memcmp(b[i].GetString(), a[i].GetString(), a[i].GetLength() * 2), 0) << i;
  }
}

TEST(ArraySerialize, TruncatedDataRaisesEndOfFile) {
  CArray<DWORD, DWORD> dwords;
  dwords.Add(5);
  dwords.Add(6);
  CStringArray strings;
  strings.Add(L"abc");
  strings.Add(CString(L'y', 300));  // a length with the WORD step
  const Bytes full[] = {Store(dwords), Store(strings)};
  for (int which = 0; which < 2; ++which) {
    // Every proper prefix is tried, from no bytes at all to one byte short, so the data ends
    // inside the count, a string header and an element in turn.
    for (size_t n = 0; n < full[which].size(); ++n) {
      SCOPED_TRACE(testing::Message() << (which ? "strings" : "dwords") << ", first " << n);
      Bytes cut(full[which].begin(), full[which].begin() + n);
      CArray<DWORD, DWORD> d;
      CStringArray s;
      CObject& target = which ? static_cast<CObject&>(s) : d;
      EXPECT_EQ(ArchiveCause([&] { Load(target, cut); }), CArchiveException::endOfFile);
    }
  }
}

TEST(ArraySerialize, ObjectArraysAndListsUseObjectRecords) {
  // The same object twice (the second time a reference to index 2, after
  // its class's 1), then null.
  const Bytes expected = Concat({{0x03, 0x00}, FirstTestPointRecord(), {0x02, 0x00}, {0x00, 0x00}});
  CTestPoint point(7);
  CObArray array;
  array.Add(&point);
  array.Add(&point);
  array.Add(nullptr);
  EXPECT_EQ(Hex(Store(array)), Hex(expected));
  CObList list;
  list.AddTail(&point);
  list.AddTail(&point);
  // AddTail also has an overload taking a list, so a bare nullptr would be ambiguous.
  list.AddTail(static_cast<CObject*>(nullptr));
  EXPECT_EQ(Hex(Store(list)), Hex(expected));

  CObArray loaded;
  Load(loaded, expected);
  ASSERT_EQ(loaded.GetSize(), 3);
  ASSERT_NE(loaded[0], nullptr);
  ASSERT_TRUE(loaded[0]->IsKindOf(RUNTIME_CLASS(CTestPoint)));
  EXPECT_EQ(static_cast<CTestPoint*>(loaded[0])->m_v, 7);
  EXPECT_EQ(loaded[1], loaded[0]);
  EXPECT_EQ(loaded[2], nullptr);
  // Loading created the object on the heap, and the array doesn't own it. Slots 0 and 1 share one
  // object, so it is deleted once.
  delete loaded[0];

  CObList loadedList;
  Load(loadedList, expected);
  ASSERT_EQ(loadedList.GetCount(), 3);
  EXPECT_EQ(loadedList.GetHead(), loadedList.GetAt(loadedList.FindIndex(1)));
  EXPECT_EQ(loadedList.GetTail(), nullptr);
  delete loadedList.GetHead();
}

TEST(ArraySerialize, ElementsWithoutAnArchiveFormAreRefused) {
  CArray<Probe> a;
  a.Add(Probe(1));
  bool refused = false;
  try {
    // The refusal happens at run time, when elements are about to be stored; an array of such a
    // type still compiles and works in memory.
    Store(a);
  } catch (CNotSupportedException* e) {
    refused = true;
    e->Delete();
  }
  EXPECT_TRUE(refused);
}

}  // namespace
