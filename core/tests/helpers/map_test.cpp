// The map templates: key folding, zero values, hash-table sizing, the two-way
// maps' reverse entries, and who deletes the objects of the pointer maps
// (counted with a probe type).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/helpers/ZELMap.h"

namespace {

// Counts its constructions and destructions; a second destruction of one
// object shows in `destroyed` before it could do harm.
struct Probe {
  static inline int constructed = 0;
  static inline int destroyed = 0;
  static void Reset() { constructed = destroyed = 0; }
  static int Alive() { return constructed - destroyed; }

  explicit Probe(int id = 0) : id(id) { ++constructed; }
  ~Probe() {
    ++destroyed;
    id = -1;
  }
  int id;
};

class ProbeTest : public testing::Test {
 protected:
  void SetUp() override { Probe::Reset(); }
};

std::vector<std::wstring> Keys(const CStringArray& keys) {
  std::vector<std::wstring> out;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i) out.emplace_back(keys[i].GetString());
  return out;
}

TEST(ZELMap, KeysAreStoredUpperCasedAndMatchInAnyCase) {
  CZELMap<int> map;
  map.SetValue(L"Name", 1);
  EXPECT_EQ(map.GetValue(L"NAME"), 1);
  EXPECT_EQ(map.GetValue(L"name"), 1);
  EXPECT_TRUE(map.Exists(L"nAmE"));
  map.SetValue(L"NAME", 2);  // the same entry
  EXPECT_EQ(map.GetCount(), 1);
  EXPECT_EQ(map.GetValue(L"Name"), 2);
  CStringArray keys;
  map.GetKeys(keys);
  EXPECT_EQ(Keys(keys), std::vector<std::wstring>{L"NAME"});
  EXPECT_TRUE(map.Remove(L"name"));
  EXPECT_FALSE(map.Remove(L"name"));
  EXPECT_TRUE(map.IsEmpty());

  CZELMap<int> exact;
  exact.m_bCaseSensitive = true;
  exact.SetValue(L"Name", 1);
  EXPECT_FALSE(exact.Exists(L"NAME"));
  EXPECT_EQ(exact.GetValue(L"Name"), 1);
}

TEST(ZELMap, AbsentKeysGiveTheZeroValue) {
  struct Record {
    int a;
    double b;
    wchar_t name[8];
  };
  CZELMap<int> numbers;
  CZELMap<bool> flags;
  CZELMap<Record> records;
  CZELPtrMap<Probe*> pointers;
  CZELStringMap texts;
  numbers.SetValue(L"x", 5);
  flags.SetValue(L"x", true);
  records.SetValue(L"x", Record{1, 2.0, L"r"});
  texts.SetValue(L"x", L"text");
  EXPECT_EQ(numbers.GetValue(L"y"), 0);
  EXPECT_FALSE(flags.GetValue(L"y"));
  EXPECT_EQ(pointers.GetValue(L"y"), nullptr);
  EXPECT_EQ(pointers.Lookup(L"y"), nullptr);
  EXPECT_STREQ(texts.GetValue(L"y"), L"");
  const Record zero = records.GetValue(L"y");
  EXPECT_EQ(zero.a, 0);
  EXPECT_EQ(zero.b, 0.0);
  EXPECT_EQ(zero.name[0], 0);
  EXPECT_EQ(records.GetValue(L"X").a, 1);
  EXPECT_EQ(numbers.GetValue(nullptr), 0);  // a null key is the empty key
  numbers.SetValue(nullptr, 9);
  EXPECT_EQ(numbers.GetValue(L""), 9);
}

TEST(ZELMap, GetNextValueWalksInTheFrameworkOrder) {
  CZELMap<int> map;
  for (int i = 0; i < 40; ++i) map.SetValue((L"key" + std::to_wstring(i)).c_str(), i);
  std::vector<int> expected;
  for (POSITION pos = map.GetStartPosition(); pos;) {
    CString key;
    int value;
    map.GetNextAssoc(pos, key, value);
    expected.push_back(value);
  }
  std::vector<int> walked;
  for (POSITION pos = map.GetStartPosition(); pos;) walked.push_back(map.GetNextValue(pos));
  EXPECT_EQ(walked, expected);
  EXPECT_EQ(walked.size(), 40u);
  POSITION none = nullptr;
  EXPECT_EQ(map.GetNextValue(none), 0);

  CStringArray keys;
  keys.Add(L"kept");
  map.GetKeys(keys);  // appends
  EXPECT_EQ(keys.GetSize(), 41);
  EXPECT_STREQ(keys[0], L"kept");
}

TEST(PickHashTableSize, PrimeWithTwentyPercentHeadroom) {
  const struct {
    UINT count;
    UINT buckets;
  } cases[] = {
      {0, 1009},         {1, 1009},         {840, 1009},         {841, 1009},
      {1000, 2011},      {5000, 6011},      {100000, 120047},    {12903416, 15484099},
      {12903417, 15484099}, {0xFFFFFFFFu, 15484099},
  };
  for (const auto& c : cases) EXPECT_EQ(PickHashTableSize(c.count), c.buckets) << c.count;
}

TEST(PickHashTableSize, TableIsAscendingPrimesAboutAThousandApart) {
  const UINT* table = zel::detail::g_hashTablePrimes;
  const UINT n = zel::detail::g_hashTablePrimeCount;
  ASSERT_EQ(n, 15484u);
  EXPECT_EQ(table[0], 1009u);
  EXPECT_EQ(table[9], 10039u);
  EXPECT_EQ(table[n - 1], 15484099u);
  for (UINT i = 0; i < n; ++i) {
    const UINT p = table[i];
    bool prime = p > 1;
    for (UINT d = 2; prime && d * d <= p; ++d) prime = p % d != 0;
    ASSERT_TRUE(prime) << p;
    if (i > 0) {
      ASSERT_GT(p, table[i - 1]);
      ASSERT_LT(p - table[i - 1], 1500u);
    }
    ASSERT_GE(p, 1000u * (i + 1));
  }
}

TEST(ZELMap, InitHashTableSizesOnlyAnEmptyMap) {
  CZELMap<int> map;
  EXPECT_EQ(map.GetHashTableSize(), 17u);
  map.InitHashTable(5000);
  EXPECT_EQ(map.GetHashTableSize(), 6011u);
  map.SetValue(L"a", 1);
  map.InitHashTable(100000);
  EXPECT_EQ(map.GetHashTableSize(), 6011u);
  EXPECT_EQ(map.GetValue(L"a"), 1);

  CZELDblMap<int> twoWay;
  for (int i = 0; i < 30; ++i) twoWay.SetValue((L"k" + std::to_wstring(i)).c_str(), i);
  twoWay.InitHashTable(1000);
  EXPECT_EQ(twoWay.GetHashTableSize(), 17u);
  for (int i = 0; i < 30; ++i) {
    const std::wstring key = L"K" + std::to_wstring(i);
    EXPECT_EQ(twoWay.GetValue(key.c_str()), i);
    EXPECT_STREQ(twoWay.GetKey(i), key.c_str());
  }
  CZELDblMap<int> fresh;
  fresh.InitHashTable(1000);
  EXPECT_EQ(fresh.GetHashTableSize(), 2011u);
  EXPECT_EQ(fresh.m_mapReverse.GetHashTableSize(), 2011u);

  CZELStringMap texts;
  texts.InitHashTable(0);
  EXPECT_EQ(texts.GetHashTableSize(), 1009u);
}

TEST(ZELDblMap, ReverseEntriesFollowTheKeyStoredLast) {
  CZELDblMap<int> map;
  map.SetValue(L"Name", 1);
  EXPECT_STREQ(map.GetKey(1), L"NAME");
  map.SetValue(L"A", 1);
  map.SetValue(L"A", 2);
  EXPECT_STREQ(map.GetKey(1), L"A");  // the stale entry still names A
  EXPECT_STREQ(map.GetKey(2), L"A");
  EXPECT_TRUE(map.Remove(L"a"));
  EXPECT_STREQ(map.GetKey(1), L"A");
  EXPECT_STREQ(map.GetKey(2), L"");
  EXPECT_FALSE(map.Remove(L"absent"));
  EXPECT_STREQ(map.GetKey(1), L"A");
  EXPECT_EQ(map.m_mapReverse.GetCount(), 1);
  map.RemoveAll();
  EXPECT_STREQ(map.GetKey(1), L"");
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_STREQ(map.GetKey(99), L"");
}

TEST(ZELStringMap, TextsByName) {
  CZELStringMap map;
  map.SetValue(L"Color", L"Red");
  map.SetValue(L"empty", nullptr);
  EXPECT_STREQ(map.GetValue(L"COLOR"), L"Red");
  EXPECT_TRUE(map.Exists(L"EMPTY"));
  EXPECT_STREQ(map.GetValue(L"Empty"), L"");
  EXPECT_STREQ(map.NormalizeKey(L"MiXed"), L"MIXED");
  EXPECT_TRUE(map.Remove(L"color"));
  EXPECT_FALSE(map.Exists(L"Color"));
  map.DeleteAll();
  EXPECT_TRUE(map.IsEmpty());
}

using ZELPtrMapTest = ProbeTest;

TEST_F(ZELPtrMapTest, RemoveHandsTheObjectBack) {
  auto* kept = new Probe(1);
  {
    CZELPtrMap<Probe*> map;
    map.SetValue(L"a", kept);
    EXPECT_EQ(map.Lookup(L"A"), kept);
    EXPECT_TRUE(map.Remove(L"A"));
    EXPECT_FALSE(map.Remove(L"A"));
  }
  EXPECT_EQ(Probe::destroyed, 0);
  EXPECT_EQ(kept->id, 1);
  delete kept;
}

TEST_F(ZELPtrMapTest, DeleteDeletesEvenWithoutAutoDelete) {
  CZELPtrMap<Probe*> map;
  map.m_bAutoDelete = false;
  map.SetValue(L"a", new Probe(1));
  map.SetValue(L"null", nullptr);
  EXPECT_TRUE(map.Delete(L"A"));
  EXPECT_EQ(Probe::destroyed, 1);
  EXPECT_FALSE(map.Exists(L"a"));
  EXPECT_FALSE(map.Delete(L"a"));
  EXPECT_TRUE(map.Delete(L"null"));  // a null pointer is skipped
  EXPECT_TRUE(map.IsEmpty());
}

TEST_F(ZELPtrMapTest, DeleteAllWithoutAutoDeleteOnlyEmpties) {
  auto* a = new Probe(1);
  auto* b = new Probe(2);
  {
    CZELPtrMap<Probe*> map;
    map.m_bAutoDelete = false;
    map.SetValue(L"a", a);
    map.SetValue(L"b", b);
    map.SetValue(L"a", b);  // replaced, not deleted
    map.DeleteAll();
    EXPECT_TRUE(map.IsEmpty());
  }
  EXPECT_EQ(Probe::destroyed, 0);
  delete a;
  delete b;
}

TEST_F(ZELPtrMapTest, OwnedObjectsGoWithTheMap) {
  {
    CZELPtrMap<Probe*> map;
    for (int i = 0; i < 25; ++i) map.SetValue((L"p" + std::to_wstring(i)).c_str(), new Probe(i));
    map.SetValue(L"none", nullptr);
  }
  EXPECT_EQ(Probe::constructed, 25);
  EXPECT_EQ(Probe::destroyed, 25);
}

TEST_F(ZELPtrMapTest, AReplacedObjectStaysAliveAndIsDeletedOnce) {
  auto* first = new Probe(1);
  {
    CZELPtrMap<Probe*> map;
    map.SetValue(L"a", first);
    map.SetValue(L"A", new Probe(2));
    EXPECT_EQ(Probe::destroyed, 0);  // callers may still show the first
    EXPECT_EQ(first->id, 1);
    map.SetValue(L"a", map.GetValue(L"a"));  // the same object again changes nothing
    map.DeleteAll();
    EXPECT_EQ(Probe::destroyed, 2);
    EXPECT_TRUE(map.IsEmpty());
    map.SetValue(L"b", new Probe(3));
    map.SetValue(L"b", new Probe(4));
  }
  EXPECT_EQ(Probe::constructed, 4);
  EXPECT_EQ(Probe::destroyed, 4);
}

TEST_F(ZELPtrMapTest, AReplacedObjectStoredAgainIsNotDeletedTwice) {
  auto* p = new Probe(1);
  {
    CZELPtrMap<Probe*> map;
    map.SetValue(L"a", p);
    map.SetValue(L"a", new Probe(2));
    map.SetValue(L"b", p);  // owned again under b
    EXPECT_TRUE(map.Remove(L"b"));  // handed back to the caller
  }
  EXPECT_EQ(Probe::destroyed, 1);
  EXPECT_EQ(p->id, 1);
  delete p;
}

TEST_F(ZELPtrMapTest, OneObjectUnderTwoKeysIsDeletedOnce) {
  {
    CZELPtrMap<Probe*> map;
    auto* shared = new Probe(1);
    map.SetValue(L"a", shared);
    map.SetValue(L"b", shared);
    map.DeleteAll();
    EXPECT_EQ(Probe::destroyed, 1);

    auto* again = new Probe(2);
    map.SetValue(L"a", again);
    map.SetValue(L"b", again);
    map.SetValue(L"c", new Probe(3));
    EXPECT_TRUE(map.Delete(L"a"));  // no key is left pointing at it
    EXPECT_EQ(Probe::destroyed, 2);
    EXPECT_FALSE(map.Exists(L"b"));
    EXPECT_TRUE(map.Exists(L"c"));

    auto* third = new Probe(4);
    map.SetValue(L"x", third);
    map.SetValue(L"y", third);
    EXPECT_TRUE(map.Remove(L"x"));  // y still holds it
  }
  EXPECT_EQ(Probe::constructed, 4);
  EXPECT_EQ(Probe::destroyed, 4);
}

TEST_F(ZELPtrMapTest, RemoveAllHandsEverythingBack) {
  std::vector<Probe*> objects;
  {
    CZELPtrMap<Probe*> map;
    for (int i = 0; i < 5; ++i) {
      objects.push_back(new Probe(i));
      map.SetValue((L"k" + std::to_wstring(i)).c_str(), objects.back());
    }
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
  }
  EXPECT_EQ(Probe::destroyed, 0);
  for (Probe* p : objects) delete p;
}

// An object that takes itself out of its map when deleted.
struct SelfRemoving {
  CZELDblPtrMap<SelfRemoving*>* map;
  static inline int destroyed = 0;
  ~SelfRemoving() {
    ++destroyed;
    map->Remove(map->GetKey(this));
    (void)map->GetValue(L"other");
  }
};

TEST_F(ZELPtrMapTest, TwoWayPointerMapOwnsAndForgetsBothWays) {
  {
    CZELDblPtrMap<Probe*> map;
    auto* a = new Probe(1);
    auto* b = new Probe(2);
    map.SetValue(L"Tab", a);
    map.SetValue(L"Other", b);
    EXPECT_STREQ(map.GetKey(a), L"TAB");
    EXPECT_TRUE(map.Delete(L"tab"));
    EXPECT_STREQ(map.GetKey(a), L"");
    EXPECT_EQ(Probe::destroyed, 1);
    map.SetValue(L"Other", new Probe(3));  // b replaced, still maps back
    EXPECT_STREQ(map.GetKey(b), L"OTHER");
  }
  EXPECT_EQ(Probe::destroyed, 3);

  SelfRemoving::destroyed = 0;
  {
    CZELDblPtrMap<SelfRemoving*> map;
    for (int i = 0; i < 6; ++i) map.SetValue((L"s" + std::to_wstring(i)).c_str(), new SelfRemoving{&map});
    EXPECT_TRUE(map.Delete(L"s0"));
    map.DeleteAll();
    EXPECT_TRUE(map.IsEmpty());
    map.SetValue(L"last", new SelfRemoving{&map});
  }
  EXPECT_EQ(SelfRemoving::destroyed, 7);
}

TEST_F(ZELPtrMapTest, RefMapNeverDeletes) {
  std::vector<Probe*> objects;
  for (int i = 0; i < 4; ++i) objects.push_back(new Probe(i));
  {
    CZELDblPtrRefMap<Probe*> map;
    EXPECT_FALSE(map.m_bAutoDelete);
    map.SetValue(L"a", objects[0]);
    map.SetValue(L"b", objects[1]);
    map.SetValue(L"c", objects[2]);
    map.SetValue(L"d", objects[3]);
    EXPECT_TRUE(map.Delete(L"a"));
    EXPECT_FALSE(map.Exists(L"a"));
    EXPECT_TRUE(map.RemoveValue(objects[1]));
    EXPECT_FALSE(map.Exists(L"b"));
    EXPECT_STREQ(map.GetKey(objects[1]), L"");
    EXPECT_FALSE(map.RemoveValue(objects[1]));
    // A stale reverse entry: c now holds another object, which stays.
    map.SetValue(L"c", objects[0]);
    EXPECT_FALSE(map.RemoveValue(objects[2]));
    EXPECT_EQ(map.GetValue(L"c"), objects[0]);
    map.m_bAutoDelete = true;  // the flag does not make it delete
    map.DeleteAll();
    map.SetValue(L"d", objects[3]);
  }
  EXPECT_EQ(Probe::destroyed, 0);
  for (Probe* p : objects) delete p;
}

}  // namespace
