// Damaged item list texts, as the host may set them through ItemList and
// AddItems, and damaged key lists given to RemoveItems: no crash, no hang,
// and the tree stays whole (every item under its parent at its index, found
// by its key, keys unique).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Fuzz.h"

namespace {

std::wstring Records(std::initializer_list<std::vector<std::wstring>> records) {
  std::wstring out;
  for (const auto& r : records) {
    if (!out.empty()) out += g_chFM;
    for (size_t i = 0; i < r.size(); ++i) out += (i > 0 ? std::wstring(1, g_chVM) : L"") + r[i];
  }
  return out;
}

// Empty when the tree is whole; else what is wrong.
std::string CheckTree(CZELTreeCtrl* p) {
  std::set<std::wstring> keys;
  std::vector<CZELTreeItem*> stack{p->FindItem(L"")};
  while (!stack.empty()) {
    CZELTreeItem* item = stack.back();
    stack.pop_back();
    for (int i = 0; i < item->GetChildCount(); ++i) {
      CZELTreeItem* child = item->GetChild(i);
      if (child->GetParent() != item || child->GetIndex() != i) return "a child is out of place";
      CString key = child->GetKey();
      if (p->FindItem(key) != child) return "an item is not found by its key";
      key.MakeUpper();
      if (!keys.insert(std::wstring(key)).second) return "two items share a key";
      stack.push_back(child);
    }
  }
  return {};
}

// The tree's shape: each item's level and key with its children. A sorting
// parent puts a child equal to others anywhere among them, so its children
// are compared as a set (their order is the sort's, tested apart).
std::wstring Shape(const CZELTreeItem* item) {
  std::vector<std::wstring> children;
  for (int i = 0; i < item->GetChildCount(); ++i) children.push_back(Shape(item->GetChild(i)));
  if (item->GetStyle().HasFlag(CZELTreeItemStyle::kSorted))
    std::sort(children.begin(), children.end());
  CString key = item->GetKey();
  key.MakeUpper();
  std::wstring out = std::to_wstring(item->GetLevel()) + L':' + key.GetString() + L'(';
  for (const std::wstring& child : children) out += child + L',';
  return out + L')';
}

TEST(TreeItemListRobustness, DamagedListsThroughItemListAndAddItems) {
  const std::vector<std::wstring> samples = {
      Records({{L"1", L"A", L"Alpha"}, {L"2", L"B"}, {L"2", L"C"}, {L"1", L"D"}, {L"3", L"E"}}),
      Records({{L"1", L"P", L"Text"}, {L"2", L"Q"}, {L"3", L"P"}, {L"0", L"Q"}, {L"5", L"R"}}),
      Records({{L"1", L"S", L"", L"Number", L"", L"", L"Red", L"", L"", L"A", L"Left", L"1"},
               {L"2", L"T", L"2", L"", L"", L"", L"", L"", L"", L"D"},
               {L"-3", L"S"}}),
  };
  zel::testing::FuzzOptions options;
  options.count = 5000;
  options.grammar.delimiters = {g_chFM, g_chVM, g_chSVM, L',', L' '};
  options.grammar.words = {L"1", L"2", L"A", L"B", L"P", L"Number", L"Left"};
  auto* p = new CZELTreeCtrl;
  zel::testing::FuzzText(
      samples,
      [&](const std::wstring& text) -> std::string {
        p->SetItemList(text.c_str());
        std::string fault = CheckTree(p);
        if (!fault.empty()) return "ItemList: " + fault;
        // Into items of the tree itself, under names the text may hold.
        for (LPCWSTR dest : {L"B", L"P"}) {
          p->AddItems(dest, text.c_str());
          if (!(fault = CheckTree(p)).empty()) return "AddItems: " + fault;
        }
        // The list read back makes a tree of the same shape.
        BSTR list = p->GetItemList();
        const std::wstring written(list, ::SysStringLen(list));
        ::SysFreeString(list);
        const std::wstring once = Shape(p->FindItem(L""));
        p->SetItemList(written.c_str());
        return Shape(p->FindItem(L"")) == once ? std::string()
                                               : "the list read back makes another tree";
      },
      zel::testing::FromEnvironment(options));
  p->ExternalRelease();
}

TEST(TreeItemListRobustness, DamagedKeyListsThroughRemoveItems) {
  // Each item's key and its parent's ("" at the top).
  const std::vector<std::pair<std::wstring, std::wstring>> items = {
      {L"A", L""},   {L"A1", L"A"}, {L"A2", L"A"}, {L"a21", L"A2"}, {L"B", L""},
      {L"B1", L"B"}, {L"C", L""},   {L"C1", L"C"}, {L"C11", L"C1"}, {L"D", L""}};
  const std::wstring list = Records({{L"1", L"A"},
                                     {L"2", L"A1"},
                                     {L"2", L"A2"},
                                     {L"3", L"a21"},
                                     {L"1", L"B"},
                                     {L"2", L"B1"},
                                     {L"1", L"C"},
                                     {L"2", L"C1"},
                                     {L"3", L"C11"},
                                     {L"1", L"D"}});
  const std::wstring fm(1, g_chFM);
  const std::vector<std::wstring> samples = {L"A" + fm + L"b1" + fm + L"NONE",
                                             L"c1" + fm + fm + L"A21" + fm + L"C",
                                             L"D" + fm + L"a" + fm + L"B" + fm + L"A1"};
  zel::testing::FuzzOptions options;
  options.count = 3000;
  options.grammar.delimiters = {g_chFM, g_chVM, L' '};
  options.grammar.words = {L"A", L"a2", L"B", L"C1", L"c11", L"D", L"A21"};
  auto* p = new CZELTreeCtrl;
  zel::testing::FuzzText(
      samples,
      [&](const std::wstring& text) -> std::string {
        p->SetItemList(list.c_str());
        p->RemoveItems(text.c_str());
        std::string fault = CheckTree(p);
        if (!fault.empty()) return "RemoveItems: " + fault;
        // The keys the text names (up to a zero, where the tree's text
        // ends), as the tree compares them.
        const std::wstring keys(text.c_str());
        std::set<std::wstring> named;
        for (size_t start = 0; start <= keys.size();) {
          size_t end = keys.find(g_chFM, start);
          if (end == std::wstring::npos) end = keys.size();
          CString key(keys.substr(start, end - start).c_str());
          key.MakeUpper();
          named.insert(std::wstring(key));
          start = end + 1;
        }
        // An item stays unless it or an ancestor is named.
        for (const auto& [key, parent] : items) {
          bool gone = false;
          for (std::wstring k = key; !k.empty() && !gone;) {
            CString upper(k.c_str());
            upper.MakeUpper();
            gone = named.count(std::wstring(upper)) != 0;
            auto it = std::find_if(items.begin(), items.end(),
                                   [&](const auto& entry) { return entry.first == k; });
            k = it->second;
          }
          const bool found = p->FindItem(key.c_str()) != nullptr;
          if (found == gone) return "an item the list names stays, or one it does not goes";
        }
        return std::string();
      },
      zel::testing::FromEnvironment(options));
  p->ExternalRelease();
}

}  // namespace
