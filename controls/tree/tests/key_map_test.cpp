// The tree's key map: finding, replacing and removing keys through growth
// and through runs of keys that share a home slot, and the upper-casing of
// keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "controls/tree/ZELTreeKeyMap.h"

namespace {

// Distinct fake items: the map never looks at them.
CZELTreeItem* ItemAt(size_t n) { return reinterpret_cast<CZELTreeItem*>(0x1000 + 8 * n); }

CZELTreeItem* Find(const CZELTreeKeyMap& map, const CString& key) {
  CZELTreeItem* p = nullptr;
  return map.Lookup(key, p) ? p : nullptr;
}

// Keys "K0", "K1"... grouped by the slot they start from in a table of
// capacity slots.
std::map<UINT, std::vector<CString>> KeysByHome(UINT capacity, int count) {
  std::map<UINT, std::vector<CString>> homes;
  for (int i = 0; i < count; ++i) {
    CString key;
    key.Format(L"K%d", i);
    homes[CZELTreeKeyMap::Hash(std::wstring_view(key.GetString(), key.GetLength())) &
          (capacity - 1)]
        .push_back(key);
  }
  return homes;
}

TEST(TreeKeyMap, FindsReplacesAndRemovesKeys) {
  CZELTreeKeyMap map;
  EXPECT_EQ(Find(map, L"A"), nullptr);
  EXPECT_FALSE(map.RemoveKey(L"A"));
  map.SetAt(L"A", ItemAt(1));
  map.SetAt(L"AB", ItemAt(2));
  EXPECT_EQ(Find(map, L"A"), ItemAt(1));
  EXPECT_EQ(Find(map, L"AB"), ItemAt(2));
  // Keys that are prefixes of each other or differ in case are different.
  EXPECT_EQ(Find(map, L"ABC"), nullptr);
  EXPECT_EQ(Find(map, L"a"), nullptr);
  EXPECT_EQ(Find(map, L""), nullptr);
  // A key set again keeps one entry with the new item.
  map.SetAt(L"A", ItemAt(3));
  EXPECT_EQ(map.GetCount(), 2);
  EXPECT_EQ(Find(map, L"A"), ItemAt(3));
  // Removing a key for an item it does not name keeps it.
  EXPECT_FALSE(map.RemoveKey(L"A", ItemAt(1)));
  EXPECT_EQ(Find(map, L"A"), ItemAt(3));
  EXPECT_TRUE(map.RemoveKey(L"A", ItemAt(3)));
  EXPECT_FALSE(map.RemoveKey(L"A"));
  EXPECT_EQ(Find(map, L"A"), nullptr);
  EXPECT_EQ(Find(map, L"AB"), ItemAt(2));
  EXPECT_EQ(map.GetCount(), 1);
  map.RemoveAll();
  EXPECT_EQ(map.GetCount(), 0);
  EXPECT_EQ(Find(map, L"AB"), nullptr);
  // Usable again after being emptied.
  map.SetAt(L"AB", ItemAt(4));
  EXPECT_EQ(Find(map, L"AB"), ItemAt(4));
}

TEST(TreeKeyMap, RemovingFromARunKeepsTheOthersFound) {
  // A table of 16 slots holds up to 12 keys. Runs of keys with one home
  // slot, the last run at slot 15 spilling over into slot 0 and on.
  const auto homes = KeysByHome(16, 400);
  ASSERT_GE(homes.at(15).size(), 3u);
  ASSERT_GE(homes.at(0).size(), 2u);
  ASSERT_GE(homes.at(1).size(), 2u);
  std::vector<CString> keys = {homes.at(15)[0], homes.at(15)[1], homes.at(15)[2],
                               homes.at(0)[0],  homes.at(0)[1],  homes.at(1)[0],
                               homes.at(1)[1],  homes.at(7)[0],  homes.at(7)[1]};
  // Remove each key alone, then every second one, from a fresh map filled
  // in that order.
  std::vector<std::vector<size_t>> removals;
  for (size_t i = 0; i < keys.size(); ++i) removals.push_back({i});
  removals.push_back({0, 2, 4, 6, 8});
  removals.push_back({3, 1, 0, 2});
  for (const std::vector<size_t>& removal : removals) {
    CZELTreeKeyMap map;
    for (size_t i = 0; i < keys.size(); ++i) map.SetAt(keys[i], ItemAt(i));
    std::vector<bool> gone(keys.size());
    for (size_t r : removal) {
      EXPECT_TRUE(map.RemoveKey(keys[r]));
      gone[r] = true;
    }
    for (size_t i = 0; i < keys.size(); ++i)
      EXPECT_EQ(Find(map, keys[i]), gone[i] ? nullptr : ItemAt(i))
          << "key " << i << " after removing " << removal.size() << " from " << removal[0];
    EXPECT_EQ(map.GetCount(), static_cast<INT_PTR>(keys.size() - removal.size()));
  }
}

TEST(TreeKeyMap, ManyKeysThroughGrowthAndRemoval) {
  for (const INT_PTR reserved : {INT_PTR{0}, INT_PTR{20000}}) {
    SCOPED_TRACE(reserved);
    CZELTreeKeyMap map;
    map.Reserve(reserved);
    std::vector<CString> keys;
    for (int i = 0; i < 20000; ++i) {
      CString key;
      key.Format(L"P%dC%d", i / 100, i % 100);
      keys.push_back(key);
      map.SetAt(key, ItemAt(static_cast<size_t>(i)));
    }
    EXPECT_EQ(map.GetCount(), 20000);
    for (size_t i = 1; i < keys.size(); i += 2) ASSERT_TRUE(map.RemoveKey(keys[i])) << i;
    for (size_t i = 0; i < keys.size(); ++i)
      ASSERT_EQ(Find(map, keys[i]), i % 2 == 0 ? ItemAt(i) : nullptr) << i;
    // A reservation below the count changes nothing.
    map.Reserve(5);
    EXPECT_EQ(map.GetCount(), 10000);
    EXPECT_EQ(Find(map, keys[19998]), ItemAt(19998));
  }
}

TEST(TreeKeyMap, NormalizeUpperCasesAsTheString) {
  const wchar_t* cases[] = {L"",        L"P1C2",          L"p1c2",      L"Mixed_Case-9",
                            L"{}[]@`~", L"\x00E9t\x00E9", L"ABC\x00E4", L"\x0131i",
                            L"z"};
  for (const wchar_t* text : cases) {
    CString expected(text);
    expected.MakeUpper();
    const CString key(text);
    EXPECT_EQ(CZELTreeKeyMap::Normalize(key), expected) << static_cast<int>(text[0]);

    const size_t length = wcslen(text);
    std::wstring out(length, L'?');
    const bool ascii = std::all_of(text, text + length, [](wchar_t c) { return c < 0x80; });
    EXPECT_EQ(CZELTreeKeyMap::NormalizeAscii(text, length, out.data()), ascii);
    if (ascii) {
      EXPECT_EQ(CString(out.c_str()), expected);
    }
  }
}

}  // namespace
