/*
 * Checks the hash map with emphasis on iteration order, which is visible to callers and decides
 * the order of archived pairs. ExpectedOrder models that order from the insertion sequence and a
 * bucket function, without asking the map; tests compare it with the keys that IterationKeys
 * collects by walking the map. IntBucket and ReferenceHash restate the hashes for the model, so a
 * changed hash in the map shows as a changed order. The remaining tests cover lookup, removal,
 * lifetimes, caller-defined keys and archive bytes.
 */
#include <gtest/gtest.h>

#include <stdint.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CollectionTesting.h"
#include "mfc/core/Collections.h"

namespace {

using IntMap = CMap<int, int, int, int>;

// The documented order, computed independently of the map: buckets
// ascending; inside a bucket, the latest insertion first.
template <typename K, typename BucketOf>
std::vector<K> ExpectedOrder(const std::vector<K>& inserted, BucketOf bucketOf) {
  // Pairs each key's bucket with its insertion index. Keys must be distinct, because the map keeps
  // a repeated key in its first place while this model would list it twice.
  std::vector<std::pair<uint32_t, size_t>> order;
  for (size_t i = 0; i < inserted.size(); ++i) order.push_back({bucketOf(inserted[i]), i});
  // Indices differ, so no two entries compare equal and the result is fully determined although
  // std::sort is not stable.
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second > b.second;
  });
  std::vector<K> keys;
  for (const auto& o : order) keys.push_back(inserted[o.second]);
  return keys;
}

// The division is unsigned: -1 becomes 0xFFFFFFFF, then 0x0FFFFFFF, which is bucket 15 of 17.
// Signed division would put it in bucket 0.
uint32_t IntBucket(int key, uint32_t buckets) { return (static_cast<uint32_t>(key) / 16u) % buckets; }

uint32_t ReferenceHash(const std::wstring& s) {
  uint32_t h = 0;
  // Unsigned arithmetic wraps at 32 bits, which long keys rely on. "AB" gives 65 * 33 + 66 = 2211,
  // bucket 1 of 17.
  for (wchar_t c : s) h = h * 33u + static_cast<uint16_t>(c);
  return h;
}

// K and V are the stored types and cannot be deduced from the map argument, so callers name all
// three parameters. Both need a default constructor.
template <typename MAP, typename K, typename V>
std::vector<K> IterationKeys(const MAP& map) {
  std::vector<K> keys;
  POSITION pos = map.GetStartPosition();
  while (pos) {
    K key;
    V value;
    // Fills key and value and advances pos, which turns null after the last pair.
    map.GetNextAssoc(pos, key, value);
    keys.push_back(key);
  }
  return keys;
}

std::vector<int> Keys(const IntMap& map) { return IterationKeys<IntMap, int, int>(map); }

TEST(Map, IntegerKeysIterateByBucketThenNewestFirst) {
  struct Case {
    const char* what;
    UINT buckets;
    std::vector<int> inserted;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"16 and 24 share bucket 1: the later first", 17, {16, 24}, {24, 16}},
      {"the same, inserted the other way", 17, {24, 16}, {16, 24}},
      {"16 and 32 lie in buckets 1 and 2", 17, {32, 16}, {16, 32}},
      {"272 = 17 * 16 wraps to bucket 0", 17, {0, 272, 5}, {5, 272, 0}},
      {"-1 hashes as unsigned: bucket 15, with 240", 17, {-1, 240, 1}, {1, 240, -1}},
      {"seven buckets", 7, {16, 24, 112, 32}, {112, 24, 16, 32}},
      {"one bucket: newest first", 1, {3, 1000, 70000, 2}, {2, 70000, 1000, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IntMap map;
    // 17 is the default, so those rows leave the table alone and test the default size too.
    if (c.buckets != 17) map.InitHashTable(c.buckets);
    for (size_t i = 0; i < c.inserted.size(); ++i) map.SetAt(c.inserted[i], static_cast<int>(i));
    EXPECT_EQ(Keys(map), c.expected);
    // Also holds the model to the hand-written rows, so the later tests can rely on it for key
    // sets too large to write out.
    EXPECT_EQ(Keys(map),
              ExpectedOrder(c.inserted, [&](int k) { return IntBucket(k, c.buckets); }));
    EXPECT_EQ(map.GetHashTableSize(), c.buckets);
  }
}

TEST(Map, OrderOfAnArbitraryKeySetMatchesTheReferenceModel) {
  std::vector<int> keys;
  uint32_t x = 12345;
  for (int i = 0; i < 300; ++i) {
    // A fixed start value gives the same keys on each run. The shift leaves 24 bits, and the
    // subtraction makes some of the keys negative.
    x = x * 1103515245u + 12345u;
    keys.push_back(static_cast<int>(x >> 8) - 4000000);
  }
  std::sort(keys.begin(), keys.end());
  // Removes duplicates, which ExpectedOrder cannot represent; std::unique needs the sort before
  // it.
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  // Breaks the ascending order, so insertion order and numeric order differ.
  std::rotate(keys.begin(), keys.begin() + 77, keys.end());
  for (UINT buckets : {17u, 101u, 1009u}) {
    SCOPED_TRACE(buckets);
    IntMap map;
    map.InitHashTable(buckets);
    for (int k : keys) map[k] = k * 2;
    EXPECT_EQ(Keys(map), ExpectedOrder(keys, [&](int k) { return IntBucket(k, buckets); }));
  }
}

// Writing to an existing key replaces the value in place: the count stays 2 and the order stays
// {24, 16}. Re-insertion would give {16, 24}.
TEST(Map, SetAtOfAPresentKeyKeepsItsPlace) {
  IntMap map;
  map.SetAt(16, 1);
  map.SetAt(24, 2);
  map.SetAt(16, 3);  // not re-inserted: stays behind 24
  EXPECT_EQ(Keys(map), (std::vector<int>{24, 16}));
  EXPECT_EQ(map.GetCount(), 2);
  EXPECT_EQ(map[16], 3);
}

TEST(Map, StringKeysUseTheCharacterHash) {
  EXPECT_EQ(HashKey<LPCWSTR>(L"A"), 65u);
  EXPECT_EQ(HashKey<LPCWSTR>(L"AB"), 65u * 33u + 66u);
  EXPECT_EQ(HashKey<LPCSTR>("AB"), 65u * 33u + 66u);
  EXPECT_EQ(HashKey<const CString&>(CString(L"Hello")), ReferenceHash(L"Hello"));
  EXPECT_EQ(HashKey<int>(0x1234), 0x123u);
  // Integers hash 32 bits wide in every build, as the 32-bit product does.
  EXPECT_EQ(HashKey<int>(-1), 0x0FFFFFFFu);
  // Just the low 32 bits count: 0x10 remains of this key, and divided by 16 that is 1.
  EXPECT_EQ(HashKey<long long>(0x100000010LL), 0x1u);
  EXPECT_EQ(HashKey<void*>(reinterpret_cast<void*>(0x1000)), 0x100u);

  struct Case {
    const char* what;
    std::vector<std::wstring> inserted;
    std::vector<std::wstring> expected;
  };
  const Case cases[] = {
      {"A (bucket 14) before B (15)", {L"B", L"A"}, {L"A", L"B"}},
      {"R shares bucket 14 with A; AB is in bucket 1",
       {L"B", L"A", L"R", L"AB"},
       {L"AB", L"R", L"A", L"B"}},
      {"longer text",
       {L"ZelControls", L"Hello, world", L"\x00e9t\x00e9", L"FunctionsNeedingMetaData", L"",
        L"a somewhat longer key that overflows thirty-two bits many times"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::wstring> expected =
        ExpectedOrder(c.inserted, [](const std::wstring& s) { return ReferenceHash(s) % 17u; });
    // An empty expectation means that the row is checked against the model alone.
    if (!c.expected.empty()) {
      EXPECT_EQ(expected, c.expected);
    }

    // Same stored key type, different argument types, so each map hashes through its own form of
    // the key. All must agree, or the order would depend on how the map was declared.
    CMap<CString, LPCWSTR, int, int> byPointer;
    CMap<CString, const CString&, int, int> byString;
    CMapStringToString typed;
    for (const std::wstring& s : c.inserted) {
      byPointer[s.c_str()] = 1;
      byString[CString(s.c_str())] = 2;
      typed[s.c_str()] = L"v";
    }
    auto asStd = [](const std::vector<CString>& v) {
      std::vector<std::wstring> out;
      for (const CString& s : v) out.push_back(s.GetString());
      return out;
    };
    EXPECT_EQ(asStd(IterationKeys<decltype(byPointer), CString, int>(byPointer)), expected);
    EXPECT_EQ(asStd(IterationKeys<decltype(byString), CString, int>(byString)), expected);
    EXPECT_EQ(asStd(IterationKeys<CMapStringToString, CString, CString>(typed)), expected);
  }
}

TEST(Map, NarrowStringKeysHashLikeWideOnes) {
  CMap<CStringA, LPCSTR, int, int> narrow;
  const char* keys[] = {"B", "A", "R", "AB", "Hello"};
  for (const char* k : keys) narrow[k] = 0;
  std::vector<std::wstring> wide;
  // Widening character by character is enough because these keys are plain ASCII.
  for (const char* k : keys) wide.push_back(std::wstring(k, k + strlen(k)));
  std::vector<std::wstring> got;
  for (const CStringA& k : IterationKeys<decltype(narrow), CStringA, int>(narrow))
    got.push_back(std::wstring(k.GetString(), k.GetString() + k.GetLength()));
  EXPECT_EQ(got, ExpectedOrder(wide, [](const std::wstring& s) { return ReferenceHash(s) % 17u; }));
}

TEST(Map, RemoveKeyKeepsTheOrderOfTheOthers) {
  // Bucket 1 holds 16, 24, 31 and 300 (18 % 17), bucket 2 holds 32.
  const std::vector<int> inserted = {16, 24, 32, 31, 300};
  // Bucket 1 runs 300, 31, 24, 16, so the loop removes the first, inner and last entries of a
  // chain, and with 32 the sole entry of another.
  for (int removed : inserted) {
    SCOPED_TRACE(removed);
    IntMap map;
    for (int k : inserted) map[k] = k;
    EXPECT_TRUE(map.RemoveKey(removed));
    // Removing an absent key reports FALSE and does no more.
    EXPECT_FALSE(map.RemoveKey(removed));
    std::vector<int> expected = ExpectedOrder(inserted, [](int k) { return IntBucket(k, 17); });
    expected.erase(std::find(expected.begin(), expected.end(), removed));
    EXPECT_EQ(Keys(map), expected);
    int value = -1;
    EXPECT_FALSE(map.Lookup(removed, value));
    // A failed lookup leaves the caller's variable alone.
    EXPECT_EQ(value, -1);
    map.SetAt(removed, 0);  // back at the front of its bucket
    std::vector<int> again = inserted;
    again.erase(std::find(again.begin(), again.end(), removed));
    // For the model, removing and adding again is the same as having been inserted last.
    again.push_back(removed);
    EXPECT_EQ(Keys(map), ExpectedOrder(again, [](int k) { return IntBucket(k, 17); }));
  }
}

TEST(Map, InitHashTableActsOnlyOnAnEmptyMap) {
  IntMap map;
  EXPECT_EQ(map.GetHashTableSize(), 17u);
  map.InitHashTable(7, FALSE);  // the table comes with the first insertion
  // The new count is reported at once, before any table exists.
  EXPECT_EQ(map.GetHashTableSize(), 7u);
  map[16] = 1;
  map[112] = 2;
  map.InitHashTable(101);  // not empty: ignored
  EXPECT_EQ(map.GetHashTableSize(), 7u);
  // With 7 buckets 112 falls in bucket 0 (7 % 7), ahead of 16 in bucket 1. With 101 buckets it
  // falls in bucket 7, so the order below is the other way round. This shows that the second
  // resize really took effect.
  EXPECT_EQ(Keys(map), (std::vector<int>{112, 16}));
  EXPECT_EQ(map[112], 2);

  map.RemoveAll();  // the bucket count stays
  EXPECT_EQ(map.GetHashTableSize(), 7u);
  map.InitHashTable(101);
  map[16] = 1;
  map[112] = 2;
  EXPECT_EQ(Keys(map), (std::vector<int>{16, 112}));

  // Zero buckets is refused, since the bucket is found by a remainder.
  EXPECT_TRUE(ThrowsInvalidArg([&] { IntMap().InitHashTable(0); }));
}

TEST(Map, LookupOperatorAndPairs) {
  CMap<int, int, CString, LPCWSTR> map;
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_EQ(map.GetStartPosition(), nullptr);
  EXPECT_EQ(map.PGetFirstAssoc(), nullptr);
  EXPECT_EQ(map.PLookup(1), nullptr);
  EXPECT_FALSE(map.RemoveKey(1));

  CString value = L"untouched";
  EXPECT_FALSE(map.Lookup(5, value));
  EXPECT_EQ(value, L"untouched");
  // Reading through the operator inserts a missing key, unlike Lookup and PLookup above; hence the
  // count of 1 below.
  EXPECT_TRUE(map[5].IsEmpty());  // inserted with an empty value
  EXPECT_EQ(map.GetCount(), 1);
  map.SetAt(5, L"five");
  map.SetAt(15, L"fifteen");
  EXPECT_TRUE(map.Lookup(5, value));
  EXPECT_EQ(value, L"five");

  // Points at the map's own pair, so assigning to its value changes the map without another
  // lookup.
  CMap<int, int, CString, LPCWSTR>::CPair* pair = map.PLookup(15);
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->key, 15);
  pair->value = L"changed";
  EXPECT_EQ(map[15], L"changed");

  // 5 and 15 share bucket 0: the pair walk is the position walk.
  std::vector<int> walked;
  for (const auto* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p)) walked.push_back(p->key);
  EXPECT_EQ(walked, (std::vector<int>{15, 5}));
  EXPECT_EQ(walked, (IterationKeys<decltype(map), int, CString>(map)));

  POSITION pos = nullptr;
  int k;
  EXPECT_TRUE(ThrowsInvalidArg([&] { map.GetNextAssoc(pos, k, value); }));
}

TEST(Map, ManyStringKeys) {
  CMap<CString, LPCWSTR, int, int> map;
  map.InitHashTable(1009);
  const int n = 20000;
  std::vector<std::wstring> inserted;
  for (int i = 0; i < n; ++i) {
    // The number i in the text makes each key unique, whatever the multiplied part wraps to. With
    // 20000 keys in 1009 buckets a chain averages about 20 entries, so long chains are exercised.
    CString key;
    key.Format(L"key-%d-%x", i, i * 2654435761u);
    inserted.push_back(key.GetString());
    map[key] = i;
  }
  EXPECT_EQ(map.GetCount(), n);
  for (int i = 0; i < n; i += 7) {
    int v = -1;
    ASSERT_TRUE(map.Lookup(inserted[i].c_str(), v)) << i;
    EXPECT_EQ(v, i);
  }
  auto bucket = [](const std::wstring& s) { return ReferenceHash(s) % 1009u; };
  std::vector<std::wstring> got;
  for (const CString& k : IterationKeys<decltype(map), CString, int>(map)) got.push_back(k.GetString());
  EXPECT_EQ(got, ExpectedOrder(inserted, bucket));

  // Removes the even-numbered keys, half of the map, from chains that hold several entries. The
  // model then has to match for the odd ones alone, in their original relative order.
  for (int i = 0; i < n; i += 2) ASSERT_TRUE(map.RemoveKey(inserted[i].c_str()));
  EXPECT_EQ(map.GetCount(), n / 2);
  std::vector<std::wstring> odd;
  for (int i = 1; i < n; i += 2) odd.push_back(inserted[i]);
  got.clear();
  for (const CString& k : IterationKeys<decltype(map), CString, int>(map)) got.push_back(k.GetString());
  EXPECT_EQ(got, ExpectedOrder(odd, bucket));
  int v;
  EXPECT_FALSE(map.Lookup(inserted[0].c_str(), v));
}

// Counts live Probe values: 40 inserted, 10 removed (0, 4 up to 36), leaving 30. The local p makes
// 31, and RemoveAll leaves p alone.
TEST(Map, KeysAndValuesAreConstructedAndDestroyedOnce) {
  Probe::reset();
  {
    CMap<int, int, Probe, const Probe&> map(3);
    for (int i = 0; i < 40; ++i) map.SetAt(i, Probe(i));
    EXPECT_EQ(Probe::live(), 40);
    for (int i = 0; i < 40; i += 4) map.RemoveKey(i);
    EXPECT_EQ(Probe::live(), 30);
    Probe p;
    // Copies into p, so the number of objects does not change.
    EXPECT_TRUE(map.Lookup(5, p));
    EXPECT_EQ(p.value, 5);
    EXPECT_EQ(Probe::live(), 31);
    map.RemoveAll();
    EXPECT_EQ(Probe::live(), 1);
    // Creates a default value for the absent key and then sets its field, so a second Probe is
    // alive beside p.
    map[7].value = 7;
    EXPECT_EQ(Probe::live(), 2);
  }
  EXPECT_EQ(Probe::live(), 0);
}

// A key type of the caller's with its own hash and equality.
struct CaseFreeKey {
  CString text;
};

}  // namespace

// A specialisation belongs to the template's own namespace, hence the break in the unnamed one. It
// must also come before the first use of a map with this key. The argument is the map's argument
// type, a const reference, not the stored type.
template <>
UINT HashKey<const CaseFreeKey&>(const CaseFreeKey& key) {
  CString upper = key.text;
  // Keys that compare equal must hash equally. Without a common case "Name" and "NAME" could land
  // in different buckets and never be compared.
  upper.MakeUpper();
  return HashKey<LPCWSTR>(upper);
}
// Decides between keys that share a bucket, ignoring case to match the hash above.
template <>
BOOL CompareElements<CaseFreeKey, CaseFreeKey>(const CaseFreeKey* a, const CaseFreeKey* b) {
  return a->text.CompareNoCase(b->text) == 0;
}

namespace {

TEST(Map, CallerSpecialisationsOfHashAndEquality) {
  CMap<CaseFreeKey, const CaseFreeKey&, int, int> map;
  map[CaseFreeKey{L"Name"}] = 1;
  map[CaseFreeKey{L"NAME"}] = 2;
  map[CaseFreeKey{L"other"}] = 3;
  // "NAME" found the entry made by "Name" and overwrote its value, so two entries remain of three
  // assignments.
  EXPECT_EQ(map.GetCount(), 2);
  int v = 0;
  EXPECT_TRUE(map.Lookup(CaseFreeKey{L"name"}, v));
  EXPECT_EQ(v, 2);
  EXPECT_TRUE(map.RemoveKey(CaseFreeKey{L"OTHER"}));
}

TEST(Map, TypedMaps) {
  CMapPtrToPtr ptrs;
  int a, b;
  ptrs[&a] = &b;
  void* out = nullptr;
  EXPECT_TRUE(ptrs.Lookup(&a, out));
  EXPECT_EQ(out, &b);
  // This typed map reports the run-time class of CObject rather than one of its own.
  EXPECT_EQ(ptrs.GetRuntimeClass(), RUNTIME_CLASS(CObject));

  CMapWordToPtr words;
  words.SetAt(16, &a);
  words.SetAt(24, &b);
  std::vector<WORD> keys = IterationKeys<CMapWordToPtr, WORD, void*>(words);
  // Word keys hash as integers do: 16 and 24 share bucket 1, the later first.
  EXPECT_EQ(keys, (std::vector<WORD>{24, 16}));

  CMapStringToPtr names;
  names[L"x"] = &a;
  EXPECT_TRUE(names.Lookup(L"x", out));
  EXPECT_EQ(out, &a);

  CMapPtrToWord back;
  back[&a] = 3;
  WORD w = 0;
  EXPECT_TRUE(back.Lookup(&a, w));
  EXPECT_EQ(w, 3);
}

// --- Archive forms ---

TEST(MapSerialize, BytesAreCountThenPairsInIterationOrder) {
  IntMap map;
  map[16] = 1;
  map[24] = 2;
  map[32] = 3;
  // A 16-bit count, then key and value of each pair. 24 (0x18) comes before 16 (0x10) because the
  // bytes follow the iteration, not the insertion.
  EXPECT_EQ(Hex(Store(map)),
            "03 00 "
            "18 00 00 00 02 00 00 00 "
            "10 00 00 00 01 00 00 00 "
            "20 00 00 00 03 00 00 00 ");

  CMapStringToString strings;
  strings[L"B"] = L"b";
  strings[L"A"] = L"";
  // "A" was inserted second but lies in bucket 14, ahead of "B" in 15. Its empty value is written
  // as a prefix with length zero.
  EXPECT_EQ(Hex(Store(strings)),
            "02 00 FF FE FF 01 41 00 FF FE FF 00 FF FE FF 01 42 00 FF FE FF 01 62 00 ");

  IntMap empty;
  // An empty map is just its zero count.
  EXPECT_EQ(Hex(Store(empty)), "00 00 ");
}

TEST(MapSerialize, LoadingInsertsEachPairInStreamOrder) {
  // 24 then 16 in one bucket: inserted in that order, 16 ends up in front.
  IntMap map;
  Load(map, {0x03, 0x00, 0x18, 0, 0, 0, 0x02, 0, 0, 0, 0x10, 0, 0, 0, 0x01, 0, 0, 0,
             0x20, 0, 0, 0, 0x03, 0, 0, 0});
  // Keys sharing a bucket therefore swap places on each store and load, while keys alone in their
  // bucket, like 32, stay put.
  EXPECT_EQ(Keys(map), (std::vector<int>{16, 24, 32}));
  EXPECT_EQ(map[24], 2);
  EXPECT_EQ(map[16], 1);
  EXPECT_EQ(map[32], 3);

  CMapStringToString stored;
  stored[L"key"] = L"value";
  stored[L"other"] = L"x";
  // Another map type with the same stored types reads the same bytes.
  CMap<CString, LPCWSTR, CString, LPCWSTR> strings;
  Load(strings, Store(stored));
  CString v;
  EXPECT_TRUE(strings.Lookup(L"key", v));
  EXPECT_EQ(v, L"value");
  EXPECT_TRUE(strings.Lookup(L"other", v));
  EXPECT_EQ(v, L"x");
}

// The key is written as in other maps, a string or a two-byte word, and the value as an object
// record. The maps hold plain pointers: point lives on the stack, so byName and byWord must not
// delete it.
TEST(MapSerialize, ObjectMapsUseObjectRecords) {
  CTestPoint point(7);
  CMapStringToOb byName;
  byName[L"p"] = &point;
  const Bytes named = Concat({{0x01, 0x00, 0xFF, 0xFE, 0xFF, 0x01, 'p', 0x00}, FirstTestPointRecord()});
  EXPECT_EQ(Hex(Store(byName)), Hex(named));
  CMapWordToOb byWord;
  byWord[5] = &point;
  const Bytes numbered = Concat({{0x01, 0x00, 0x05, 0x00}, FirstTestPointRecord()});
  EXPECT_EQ(Hex(Store(byWord)), Hex(numbered));

  CMapStringToOb loaded;
  Load(loaded, named);
  CObject* p = nullptr;
  ASSERT_TRUE(loaded.Lookup(L"p", p));
  ASSERT_TRUE(p && p->IsKindOf(RUNTIME_CLASS(CTestPoint)));
  EXPECT_EQ(static_cast<CTestPoint*>(p)->m_v, 7);
  // Loading created this object and the map does not own it, so the test deletes it. p is then
  // refilled by the next lookup before it is used again.
  delete p;
  CMapWordToOb loadedWords;
  Load(loadedWords, numbered);
  ASSERT_TRUE(loadedWords.Lookup(5, p));
  ASSERT_TRUE(p && p->IsKindOf(RUNTIME_CLASS(CTestPoint)));
  delete p;
}

TEST(MapSerialize, TruncatedDataRaisesEndOfFile) {
  IntMap ints;
  ints[1] = 2;
  ints[3] = 4;
  CMapStringToString strings;
  strings[L"k"] = L"value";
  const Bytes full[] = {Store(ints), Store(strings)};
  for (int which = 0; which < 2; ++which) {
    // Cuts after each possible number of bytes short of the whole, so the end falls within counts,
    // keys and values alike.
    for (size_t n = 0; n < full[which].size(); ++n) {
      SCOPED_TRACE(testing::Message() << which << ", first " << n);
      Bytes cut(full[which].begin(), full[which].begin() + n);
      // New maps for each cut, since a failed load may already have inserted some pairs.
      IntMap i;
      CMapStringToString s;
      // The two maps are unrelated types, so one branch is cast to the shared base class to give
      // the conditional a common type.
      CObject& target = which ? static_cast<CObject&>(s) : i;
      EXPECT_EQ(ArchiveCause([&] { Load(target, cut); }), CArchiveException::endOfFile);
    }
  }
}

}  // namespace
