// Damaged item records, property texts and archives: no crash, no hang, and
// what is read stays well-formed (the shared robustness harness; seed and
// count: ZEL_FUZZ_SEED and ZEL_FUZZ_COUNT).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TreeTesting.h"
#include "core/helpers/StringArgs.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"

using namespace zel::tree_testing;
using Item = CZELTreeItem;
using zel::testing::ArchiveBytes;
using zel::testing::Bytes;
using zel::testing::FuzzBytes;
using zel::testing::FuzzOptions;
using zel::testing::FuzzText;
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

// Inputs a run takes per kind. A record makes its style's font through GDI
// (about 1.5 ms an input under Wine), so records take fewer.
constexpr size_t kInputs = 20000;
constexpr size_t kRecordInputs = 1500;

// The delimiters a record of level d uses, for the mutator to swap.
FuzzOptions RecordOptions(WCHAR d) {
  FuzzOptions options;
  options.count = kRecordInputs;
  options.grammar.delimiters = {d, static_cast<WCHAR>(d - 1), static_cast<WCHAR>(d - 2), L',',
                                L' '};
  options.grammar.words = {L"Number", L"Date", L"Text", L"Left", L"Right", L"Gradient", L"RGB"};
  return options;
}

TEST(TreeItemRobustness, DamagedRecords) {
  for (const WCHAR d : {g_chFM, g_chVM}) {
    // A sorting parent with children takes every record too.
    CZELTreeItem root;
    Item* parent = NewItem(L"P");
    root.AddChild(parent);
    for (int i = 0; i < 5; ++i) parent->AddChild(NewItem(L"C", std::to_wstring(i % 3).c_str()));
    FuzzText(
        SeedRecords(d),
        [&](const std::wstring& record) -> std::string {
          parent->Parse(record.c_str(), d);
          for (int c = 0; c < parent->GetChildCount(); ++c)
            if (parent->GetChild(c)->GetIndex() != c) return "a child's index is not its position";

          // A fresh item's record is well-formed and reads back as itself.
          std::unique_ptr<Item> first(NewItem(L"A"));
          first->Parse(record.c_str(), d);
          const CString text = Format(*first, d);
          if (Count(text, d) != 16) return "the record written has not 17 fields";
          std::unique_ptr<Item> second(NewItem(L"B"));
          second->Parse(text, d);
          // Fill texts are the fill parser's (a damaged fill may read back as
          // a text that parses differently), so the two fields with fills are
          // left out of the comparison; the named fields come in the map's
          // order.
          CStringArgs again(Format(*second, d), d);
          CStringArgs once(text, d);
          for (int f = 0; f < 16; ++f) {
            if (f == 4 || f == 5 || f == 13) continue;
            if (again.GetAt(f) != once.GetAt(f))
              return "field " + std::to_string(f) + " does not read back as itself";
          }
          // Styles whose fonts differ only in what font equality leaves out
          // are one style.
          CStringArgs fontAgain(again.GetAt(5), g_chSVM), fontOnce(once.GetAt(5), g_chSVM);
          for (const int f : {0, 1, 2, 3, 4, 8})
            if (fontAgain.GetAt(f) != fontOnce.GetAt(f))
              return "font field " + std::to_string(f) + " does not read back as itself";
          if (FieldsOf(*second) != FieldsOf(*first)) return "the named fields do not read back";
          return {};
        },
        RecordOptions(d));
  }
}

TEST(TreeItemRobustness, DamagedPropertyTexts) {
  // Each sample names the property it is set to: "index|field|value".
  const std::vector<std::wstring> values = {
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
  std::vector<std::wstring> samples;
  for (int index = -1; index <= Item::kPropertyCount; ++index)
    samples.push_back(std::to_wstring(index) + L"|Owner|" + values[(index + 1) % values.size()]);
  CZELTreeItem root;
  Item* item = NewItem(L"I");
  root.AddChild(item);
  for (int i = 0; i < 4; ++i) item->AddChild(NewItem(L"C", std::to_wstring(3 - i).c_str()));
  CZELCondition filter;
  ASSERT_TRUE(Item::GetConditionEngine().Parse(L"Class = 'x' OR Key = 2", filter));
  FuzzOptions options;
  options.count = kInputs;
  options.grammar.delimiters = {g_chFM, g_chVM, g_chSVM, L'|', L','};
  FuzzText(
      samples,
      [&](const std::wstring& sample) -> std::string {
        // A damaged sample still names some property, field and value.
        const size_t bar = sample.find(L'|');
        const size_t bar2 = bar == std::wstring::npos ? bar : sample.find(L'|', bar + 1);
        const int index =
            static_cast<int>(wcstol(sample.c_str(), nullptr, 10) % (Item::kPropertyCount + 2)) - 1;
        const std::wstring field =
            bar2 == std::wstring::npos ? L"Owner" : sample.substr(bar + 1, bar2 - bar - 1);
        const std::wstring value = bar2 == std::wstring::npos ? sample : sample.substr(bar2 + 1);
        item->SetProperty(index, field.c_str(), value.c_str(), g_chFM);
        // Texts set by property are kept as given, delimiters included, so
        // only the reads are exercised here.
        for (int read = 0; read < Item::kPropertyCount; ++read)
          Get(*item, read, field.c_str(), &filter);
        for (int c = 0; c < item->GetChildCount(); ++c)
          if (item->GetChild(c)->GetIndex() != c) return "a child's index is not its position";
        return {};
      },
      options);
}

TEST(TreeItemRobustness, DamagedArchives) {
  std::unique_ptr<Item> source(NewItem(L"Key", L"Text"));
  source->Parse(SeedRecords(g_chFM)[1].c_str(), g_chFM);
  source->SetState(Item::kExpanded, TRUE);
  const Bytes stored = ArchiveBytes([&](CArchive& ar) { source->Serialize(ar); });
  int failures = 0;
  FuzzOptions options;
  options.count = kInputs;
  FuzzBytes(
      {stored},
      [&](const Bytes& bytes) -> std::string {
        Item loaded(L"X", nullptr, FALSE);
        try {
          LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        } catch (CException* e) {
          e->Delete();
          ++failures;
        }
        // Whatever was read, the item stays usable.
        if (Count(Format(loaded, g_chFM), g_chFM) != 16) return "the item read is not usable";
        return {};
      },
      options);
  // Truncations at least are refused with the archive exception.
  EXPECT_GT(failures, 0);
}

}  // namespace
