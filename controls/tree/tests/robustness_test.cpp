// Damaged item records, property texts and archives: no crash, no hang, and
// what is read stays well-formed. Seed and count: ZEL_FUZZ_SEED and
// ZEL_FUZZ_ITERATIONS.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "TreeTesting.h"
#include "core/helpers/StringArgs.h"
#include "zel/testing/ArchiveBytes.h"

using namespace zel::tree_testing;
using Item = CZELTreeItem;
using zel::testing::ArchiveBytes;
using zel::testing::Bytes;
using zel::testing::LoadArchive;

namespace {

int Count(const CString& text, WCHAR ch) {
  int n = 0;
  for (int i = 0; i < text.GetLength(); ++i) n += text[i] == ch;
  return n;
}

std::map<std::wstring, std::wstring> FieldsOf(const Item& item) {
  std::map<std::wstring, std::wstring> fields;
  POSITION pos = item.GetFields().GetStartPosition();
  while (pos) {
    CString name, value;
    item.GetFields().GetNextAssoc(pos, name, value);
    fields[name.GetString()] = value.GetString();
  }
  return fields;
}

std::vector<std::wstring> SeedRecords(WCHAR d) {
  const WCHAR sub = static_cast<WCHAR>(d - 1);
  const WCHAR subsub = static_cast<WCHAR>(d - 2);
  std::unique_ptr<Item> item(NewItem(L"K"));
  std::vector<std::wstring> seeds{Format(*item, d).GetString()};
  const CString font = Join(
      {L"Tahoma", L"12", L"700", L"1", L"0", L"0", L"0", L"0", L"1", L"0", L"0", L"0"}, g_chSVM);
  seeds.push_back(Join({L"12.5", Join({L"Number", L"MD2"}, sub), L"Folder", L"folder",
                        Join({L"Red L+=20", L"Vertical(Gradient(White, Black, 30%))"}, sub), font,
                        Join({L"Right", L"Bottom"}, sub), L"D", L"Left", L"0", L"24", L"1", L"0",
                        L"RGB{1, 2, 3}", L"Right", Join({L"9", L"8"}, sub),
                        Join({Join({L"one", L"1"}, subsub), Join({L"two", L"2"}, subsub)}, sub)},
                       d)
                      .GetString());
  seeds.push_back(
      Join({L"2026-12-17", L"Date", L"", L"", L"", L"", L"", L"A", L"R"}, d).GetString());
  return seeds;
}

TEST(TreeItemRobustness, DamagedRecords) {
  std::mt19937 random(FuzzSeed());
  const int iterations = FuzzIterations(1500);
  for (const WCHAR d : {g_chFM, g_chVM}) {
    const std::vector<std::wstring> seeds = SeedRecords(d);
    // A sorting parent with children takes every record too.
    CZELTreeItem root;
    Item* parent = NewItem(L"P");
    root.AddChild(parent);
    for (int i = 0; i < 5; ++i) parent->AddChild(NewItem(L"C", std::to_wstring(i % 3).c_str()));
    for (int i = 0; i < iterations; ++i) {
      const std::wstring record = Mutate(random, seeds[random() % seeds.size()]);
      parent->Parse(record.c_str(), d);
      for (int c = 0; c < parent->GetChildCount(); ++c)
        ASSERT_EQ(parent->GetChild(c)->GetIndex(), c);

      // A fresh item's record is well-formed and reads back as itself.
      std::unique_ptr<Item> first(NewItem(L"A"));
      first->Parse(record.c_str(), d);
      const CString text = Format(*first, d);
      ASSERT_EQ(Count(text, d), 16) << "seed " << FuzzSeed() << " iteration " << i;
      std::unique_ptr<Item> second(NewItem(L"B"));
      second->Parse(text, d);
      // Fill texts are the fill parser's (a damaged fill may read back as a
      // text that parses differently), so the two fields with fills are left
      // out of the comparison; the named fields come in the map's order.
      CStringArgs again(Format(*second, d), d);
      CStringArgs once(text, d);
      for (int f = 0; f < 16; ++f) {
        if (f == 4 || f == 5 || f == 13) continue;
        ASSERT_EQ(again.GetAt(f), once.GetAt(f))
            << "seed " << FuzzSeed() << " iteration " << i << " field " << f;
      }
      // Styles whose fonts differ only in what font equality leaves out are
      // one style.
      CStringArgs fontAgain(again.GetAt(5), g_chSVM), fontOnce(once.GetAt(5), g_chSVM);
      for (const int f : {0, 1, 2, 3, 4, 8})
        ASSERT_EQ(fontAgain.GetAt(f), fontOnce.GetAt(f))
            << "seed " << FuzzSeed() << " iteration " << i << " font " << f;
      ASSERT_EQ(FieldsOf(*second), FieldsOf(*first)) << "seed " << FuzzSeed() << " iteration " << i;
    }
  }
}

TEST(TreeItemRobustness, DamagedPropertyTexts) {
  std::mt19937 random(FuzzSeed() + 1);
  const int iterations = FuzzIterations(1500);
  const std::wstring seeds[] = {
      Join({L"Number", L"MD2"}, g_chFM).GetString(),
      Join({L"Red", L"Horizontal(Gradient(Red, Blue), Margin(2))"}, g_chFM).GetString(),
      Join({L"Tahoma", L"9", L"700"}, g_chSVM).GetString(),
      Join({L"Center", L"Bottom"}, g_chFM).GetString(),
      Join({Sub({L"a", L"1"}), Sub({L"b", L"2"})}, g_chFM).GetString(),
      L"Always",
      L"12",
      L"D",
      L"folder",
  };
  CZELTreeItem root;
  Item* item = NewItem(L"I");
  root.AddChild(item);
  for (int i = 0; i < 4; ++i) item->AddChild(NewItem(L"C", std::to_wstring(3 - i).c_str()));
  CZELCondition filter;
  ASSERT_TRUE(Item::GetConditionEngine().Parse(L"Class = 'x' OR Key = 2", filter));
  for (int i = 0; i < iterations; ++i) {
    const int index = static_cast<int>(random() % (Item::kPropertyCount + 2)) - 1;
    const std::wstring value = Mutate(random, seeds[random() % std::size(seeds)]);
    const std::wstring field = Mutate(random, L"Owner");
    item->SetProperty(index, field.c_str(), value.c_str(), g_chFM);
    // Texts set by property are kept as given, delimiters included, so only
    // the reads are exercised here.
    for (int read = 0; read < Item::kPropertyCount; ++read)
      Get(*item, read, field.c_str(), &filter);
    for (int c = 0; c < item->GetChildCount(); ++c) ASSERT_EQ(item->GetChild(c)->GetIndex(), c);
  }
}

TEST(TreeItemRobustness, DamagedArchives) {
  std::mt19937 random(FuzzSeed() + 2);
  const int iterations = FuzzIterations(1500);
  std::unique_ptr<Item> source(NewItem(L"Key", L"Text"));
  source->Parse(SeedRecords(g_chFM)[1].c_str(), g_chFM);
  source->SetState(Item::kExpanded, TRUE);
  const Bytes stored = ArchiveBytes([&](CArchive& ar) { source->Serialize(ar); });
  int failures = 0;
  for (int i = 0; i < iterations; ++i) {
    Bytes bytes = stored;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
      const size_t at = random() % bytes.size();
      switch (random() % 3) {
        case 0:
          bytes[at] = static_cast<BYTE>(random());
          break;
        case 1:
          bytes.resize(at);
          break;
        default:
          bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<BYTE>(0xFF));
          break;
      }
    }
    Item loaded(L"X", nullptr, FALSE);
    try {
      LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    } catch (CException* e) {
      e->Delete();
      ++failures;
    }
    // Whatever was read, the item stays usable.
    ASSERT_EQ(Count(Format(loaded, g_chFM), g_chFM), 16)
        << "seed " << FuzzSeed() + 2 << " iteration " << i;
  }
  // Truncations at least are refused with the archive exception.
  EXPECT_GT(failures, 0);
}

}  // namespace
