// The Tree's item methods and its item list, through IDispatch by name: on
// the control hosted by ProgID on the host form, and on an object made by
// ProgID without a window (as a script makes it).
#include <gtest/gtest.h>
#include <olectl.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/DispatchDriver.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/Regsvr32.h"
#include "zel/testing/SplitText.h"

namespace {

constexpr wchar_t kProgId[] = L"ZEL.Tree.1";

// The keys and levels of an item list text, "key:level" joined by blanks.
std::wstring Outline(const std::wstring& list, wchar_t fm, wchar_t vm) {
  std::wstring out;
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find(fm, start);
    if (end == std::wstring::npos) end = list.size();
    const std::wstring record = list.substr(start, end - start);
    const size_t a = record.find(vm);
    const size_t b = record.find(vm, a + 1);
    if (!out.empty()) out += L' ';
    out += record.substr(a + 1, b - a - 1) + L':' + record.substr(0, a);
    start = end + 1;
  }
  return out;
}

class TreeMethods : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    m_control = AddControl(kProgId, {10, 10, 310, 210});
    ASSERT_NE(m_control, nullptr);
    // The library's delimiters depend on the host's engine: learn them from
    // the list a one-record text gives back.
    for (wchar_t vm : {L'\xFD', L'\xF0FD'}) {
      Call(L"AddItems", {L"", std::wstring(L"1") + vm + L"PROBE"});
      const std::wstring list = Text(L"ItemList");
      if (list.size() > 1) {
        m_vm = list[1];
        break;
      }
    }
    ASSERT_NE(m_vm, 0);
    m_fm = static_cast<wchar_t>(m_vm + 1);
    Call(L"RemoveAllItems", {});
    ASSERT_EQ(Text(L"ItemList"), L"");
  }
  void Call(const wchar_t* name, std::initializer_list<zel::host::VariantArg> args) {
    ASSERT_TRUE(m_control->Call(name, args).ok()) << ::testing::PrintToString(name);
  }
  // Records "level key [text]" joined by @FM.
  std::wstring List(const std::vector<std::wstring>& records) const {
    std::wstring out;
    for (const std::wstring& r : records) {
      if (!out.empty()) out += m_fm;
      std::wstring rec = r;
      for (wchar_t& c : rec)
        if (c == L'|') c = m_vm;
      out += rec;
    }
    return out;
  }
  std::wstring Outline() { return ::Outline(Text(L"ItemList"), m_fm, m_vm); }
  std::wstring Keys(const std::vector<std::wstring>& keys) const {
    return zel::testing::Join(keys, m_fm);
  }
  wchar_t m_fm = 0, m_vm = 0;
};

TEST_F(TreeMethods, ListLevelsPlaceRecordsAndReadBackAsDepth) {
  // A jump of two levels counts as one; a level 0 record stays at the top.
  Call(L"AddItems", {L"", List({L"1|A|Alpha", L"2|B", L"2|C", L"1|D", L"3|E", L"0|F"})});
  EXPECT_EQ(Outline(), L"A:1 B:2 C:2 D:1 E:2 F:1");
  EXPECT_EQ(m_control->Call(L"GetItemRect", {L"nothing"}).Text(), L"");
  // The text field comes back in the record.
  const std::wstring list = Text(L"ItemList");
  EXPECT_EQ(list.substr(0, 10), std::wstring(L"1") + m_vm + L"A" + m_vm + L"Alpha" + m_vm);
  // Written back, the list gives the same tree.
  Set(L"ItemList", list);
  EXPECT_EQ(Text(L"ItemList"), list);
}

TEST_F(TreeMethods, ListRecordsWithoutKeysOrBetweenEmptyRecords) {
  struct Case {
    std::vector<std::wstring> records;
    const wchar_t* expected;
  } cases[] = {
      // Empty records anywhere are skipped.
      {{L"", L"1|A", L"", L"", L"1|B", L""}, L"A:1 B:1"},
      // No key field, an empty key: skipped; no level: the top.
      {{L"1A", L"1|", L"1||text", L"|K"}, L"K:1"},
      // The same key in another case makes the item again.
      {{L"1|a|x", L"1|A|y", L"2|Ab"}, L"A:1 Ab:2"},
      // Records with more fields than an item has, and a deep jump.
      {{L"1|A|Alpha|||||||||||||||||more|fields", L"2|B|Beta", L"9|C", L"1|D"}, L"A:1 B:2 C:3 D:1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.expected));
    Set(L"ItemList", List(c.records));
    EXPECT_EQ(Outline(), c.expected);
  }
}

TEST_F(TreeMethods, AddItemsUnderAnItemAndRecreatingExistingKeys) {
  Call(L"AddItems", {L"", List({L"1|P", L"1|Q", L"2|Q1"})});
  Call(L"AddItems", {L"p", List({L"1|X", L"2|Y"})});
  EXPECT_EQ(Outline(), L"P:1 X:2 Y:3 Q:1 Q1:2");
  // An existing key is removed with its children before it is made again.
  Call(L"AddItems", {L"P", List({L"1|q|again"})});
  EXPECT_EQ(Outline(), L"P:1 X:2 Y:3 q:2");
  // An unknown destination does nothing.
  Call(L"AddItems", {L"NONE", List({L"1|Z"})});
  EXPECT_EQ(Outline(), L"P:1 X:2 Y:3 q:2");
}

TEST_F(TreeMethods, ARecordNamingTheDestinationOrItsAncestorIsSkipped) {
  Call(L"AddItems", {L"", List({L"1|P", L"2|D"})});
  Call(L"AddItems", {L"D", List({L"1|N1", L"1|D", L"1|P", L"1|N2"})});
  EXPECT_EQ(Outline(), L"P:1 D:2 N1:3 N2:3");
  // Nor may a record remove the parent it is being placed under.
  Call(L"AddItems", {L"", List({L"1|R", L"2|S", L"3|R", L"3|T"})});
  EXPECT_EQ(Outline(), L"P:1 D:2 N1:3 N2:3 R:1 S:2 T:3");
}

TEST_F(TreeMethods, InsertItemsBeforeAndAfter) {
  struct Case {
    const wchar_t* action;
    const wchar_t* expected;
  } cases[] = {{L"After", L"C:1 D:1 Y:1 X:1 E:1"},
               {L"a", L"C:1 D:1 Y:1 X:1 E:1"},
               {L"Before", L"C:1 X:1 Y:1 D:1 E:1"},
               {L"", L"C:1 X:1 Y:1 D:1 E:1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Set(L"ItemList", List({L"1|C", L"1|D", L"1|E"}));
    Call(L"InsertItems", {L"D", List({L"1|X", L"1|Y"}), c.action});
    EXPECT_EQ(Outline(), c.expected);
  }
  // The root and unknown items are no destination.
  Set(L"ItemList", List({L"1|C"}));
  Call(L"InsertItems", {L"", List({L"1|X"}), L"Before"});
  Call(L"InsertItems", {L"Z", List({L"1|X"}), L"Before"});
  EXPECT_EQ(Outline(), L"C:1");
}

TEST_F(TreeMethods, MoveItemsByAction) {
  struct Case {
    const wchar_t* items;
    const wchar_t* dest;
    const wchar_t* action;
    const wchar_t* expected;
  } cases[] = {
      {L"A", L"C", L"Add", L"B:1 C:1 C1:2 A:2"},  // appended to the children
      {L"A", L"C1", L"Before", L"B:1 C:1 A:2 C1:2"},
      {L"A,B", L"C1", L"After", L"C:1 C1:2 B:2 A:2"},  // reverse order
      {L"C", L"C1", L"Add", L"A:1 B:1 C:1 C1:2"},      // onto its descendant: unchanged
      {L",NONE,A", L"", L"Add", L"B:1 C:1 C1:2 A:1"},  // root destination; unknown keys dropped
      {L"A", L"", L"After", L"A:1 B:1 C:1 C1:2"},      // no place beside the root
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.items) + L" " + c.action + L" " + c.dest);
    Set(L"ItemList", List({L"1|A", L"1|B", L"1|C", L"2|C1"}));
    std::wstring keys = c.items;
    for (wchar_t& ch : keys)
      if (ch == L',') ch = m_fm;
    Call(L"MoveItems", {keys, c.dest, c.action});
    EXPECT_EQ(Outline(), c.expected);
  }
}

TEST_F(TreeMethods, RemoveItemsSortAndChangeKeys) {
  Set(L"ItemList", List({L"1|A|b", L"2|A1|z", L"2|A2|y", L"1|B|a", L"1|C|c", L"2|C1"}));
  Call(L"RemoveItems", {Keys({L"c", L"", L"NONE"})});
  EXPECT_EQ(Outline(), L"A:1 A1:2 A2:2 B:1");
  // The removed keys are free again.
  Call(L"AddItems", {L"", List({L"1|C1"})});
  EXPECT_EQ(Outline(), L"A:1 A1:2 A2:2 B:1 C1:1");
  Call(L"Sort", {L"", L"asc", 1L});
  EXPECT_EQ(Outline(), L"C1:1 B:1 A:1 A2:2 A1:2");
  Call(L"Sort", {L"", L"Desc", 0L});
  EXPECT_EQ(Outline(), L"A:1 A2:2 A1:2 B:1 C1:1");
  // A taken new key, an empty text or an unknown old key change nothing.
  Call(L"ChangeKeys", {L"A", L"b"});
  Call(L"ChangeKeys", {L"A", L""});
  Call(L"ChangeKeys", {L"NONE", L"N"});
  EXPECT_EQ(Outline(), L"A:1 A2:2 A1:2 B:1 C1:1");
  Call(L"ChangeKeys", {L"a", L"New"});
  EXPECT_EQ(Outline(), L"New:1 A2:2 A1:2 B:1 C1:1");
  Call(L"AddItems", {L"NEW", List({L"1|A"})});
  EXPECT_EQ(Outline(), L"New:1 A2:2 A1:2 A:2 B:1 C1:1");
}

TEST_F(TreeMethods, ItemRectangleOfARowOnScreen) {
  Set(L"ItemList", List({L"1|A", L"1|B"}));
  const std::wstring a = m_control->Call(L"GetItemRect", {L"A"}).Text();
  const std::wstring b = m_control->Call(L"GetItemRect", {L"b"}).Text();
  ASSERT_FALSE(a.empty());
  int l = 0, t = 0, w = 0, h = 0, t2 = 0;
  ASSERT_EQ(swscanf(a.c_str(), L"%d%*c%d%*c%d%*c%d", &l, &t, &w, &h), 4) << a;
  ASSERT_EQ(swscanf(b.c_str(), L"%*d%*c%d", &t2), 1) << b;
  EXPECT_EQ(a[a.find_first_not_of(L"-0123456789")], m_fm);
  EXPECT_EQ(t, 0);
  EXPECT_GT(w, 0);
  EXPECT_GT(h, 0);
  EXPECT_EQ(t2, h);
  EXPECT_EQ(m_control->Call(L"GetItemRect", {L""}).Text(), L"");
}

// --- Control properties ---

TEST_F(TreeMethods, EnumerationsTakeFullOrShortNamesInAnyCase) {
  struct Case {
    const wchar_t* property;
    const wchar_t* written;
    const wchar_t* read;
  } cases[] = {
      {L"SelectBehavior", L"m", L"Multi"},      {L"SelectBehavior", L"TOGGLE", L"Toggle"},
      {L"SelectBehavior", L"xyz", L"None"},     {L"ExpandBehavior", L"s", L"Single"},
      {L"ExpandBehavior", L"Doubled", L"None"}, {L"EnterBehavior", L"d", L"Double"},
      {L"DropBehavior", L"insert", L"Insert"},  {L"DropBehavior", L"C", L"Control"},
      {L"DropBehavior", L"", L"None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.property) + L"=" + c.written);
    Set(c.property, c.written);
    EXPECT_EQ(Text(c.property), c.read);
  }
  // An empty SelectBehavior is ignored.
  Set(L"SelectBehavior", L"Single");
  Set(L"SelectBehavior", L"");
  EXPECT_EQ(Text(L"SelectBehavior"), L"Single");
}

TEST_F(TreeMethods, SelectionAndFocusByKeyFireNoEvent) {
  // D's record makes it not selectable (field 13).
  Set(L"ItemList", List({L"1|A", L"1|B", L"1|C", L"1|D|||||||||||||0"}));
  Set(L"SelectBehavior", L"Multi");
  ASSERT_EQ(m_control->RecordEvents(), S_OK);
  // Unknown keys, repeats and D are skipped.
  Set(L"SelectedItems", Keys({L"c", L"NONE", L"D", L"A", L"C", L""}));
  EXPECT_EQ(Text(L"SelectedItems"), Keys({L"C", L"A"}));
  EXPECT_EQ(Text(L"SelPos"), Keys({L"C", L"A"}));
  // Single keeps the most recently selected; None empties the selection.
  Set(L"SelectBehavior", L"Single");
  EXPECT_EQ(Text(L"SelectedItems"), L"A");
  Set(L"SelectBehavior", L"xyz");
  EXPECT_EQ(Text(L"SelectedItems"), L"");
  // Focus: an unknown key clears it, the empty key keeps it.
  Set(L"FocusItem", L"b");
  EXPECT_EQ(Text(L"FocusPos"), L"B");
  Set(L"FocusItem", L"");
  EXPECT_EQ(Text(L"FocusItem"), L"B");
  Set(L"FocusPos", L"NONE");
  EXPECT_EQ(Text(L"FocusItem"), L"");
  EXPECT_TRUE(m_control->events().empty());
}

TEST_F(TreeMethods, FieldsNumbersAndFlags) {
  EXPECT_EQ(Text(L"CheckBehavior"), L"None" + std::wstring(1, m_fm) + L"0" + m_fm + L"1");
  Set(L"CheckBehavior", L"b");
  EXPECT_EQ(Text(L"CheckBehavior"), L"Both" + std::wstring(1, m_fm) + L"0" + m_fm + L"1");
  Set(L"CheckBehavior", std::wstring(1, m_fm) + L"1" + m_fm + L"0");
  EXPECT_EQ(Text(L"CheckBehavior"), L"Both" + std::wstring(1, m_fm) + L"1" + m_fm + L"0");
  Set(L"KeystrokeFindTime", 3L);
  EXPECT_EQ(Long(L"KeystrokeFindTime"), 10);
  Set(L"KeystrokeFindTime", 250L);
  EXPECT_EQ(Long(L"KeystrokeFindTime"), 250);
  Set(L"ImageSize", L"16x24");
  EXPECT_EQ(Text(L"ImageSize"), L"16" + std::wstring(1, m_fm) + L"24");
  Set(L"ImageSize", L"16");
  EXPECT_EQ(Text(L"ImageSize"), L"16" + std::wstring(1, m_fm) + L"0");
  Set(L"ImageSize", L"8X9");
  EXPECT_EQ(Text(L"ImageSize"), L"8" + std::wstring(1, m_fm) + L"9");
  // AutoDrop reads 1 for any non-zero number.
  Set(L"AutoDrop", L"7");
  EXPECT_EQ(Text(L"AutoDrop"), L"1");
  Set(L"AutoDrop", L"0");
  EXPECT_EQ(Text(L"AutoDrop"), L"0");
  Set(L"LinesEnabled", 5L);
  EXPECT_EQ(Long(L"LinesEnabled"), 1);
  EXPECT_EQ(Text(L"Prompts"), std::wstring(1, m_fm) + L"Drop items here");
  Set(L"Prompts", L"Empty");
  EXPECT_EQ(Text(L"Prompts"), L"Empty" + std::wstring(1, m_fm));
  Set(L"DefCancel", 9L);
  EXPECT_EQ(Long(L"DefCancel"), 2);
  // Cancel outside an event is ignored.
  Set(L"Cancel", 1L);
  EXPECT_EQ(Long(L"Cancel"), 0);
}

TEST_F(TreeMethods, RootChildrenAreReadOnly) {
  Set(L"ItemList", List({L"1|A", L"2|A1", L"1|b"}));
  EXPECT_EQ(Text(L"RootChildren"), Keys({L"A", L"b"}));
  EXPECT_EQ(Text(L"RootItems"), Keys({L"A", L"b"}));
  for (const wchar_t* name : {L"RootChildren", L"RootItems"}) {
    const auto r = m_control->SetProperty(name, L"X");
    EXPECT_EQ(r.scode, CTL_E_SETNOTSUPPORTED) << name;
    EXPECT_EQ(Text(name), Keys({L"A", L"b"}));
  }
}

// A script's tree: no window, the same results.
TEST(TreeMethodsWithoutWindow, ListAndMethodsWorkOnTheModel) {
  ASSERT_EQ(zel::testing::Regsvr32(L"ZelControls.dll"), 0);
  CLSID clsid;
  ASSERT_EQ(::CLSIDFromProgID(kProgId, &clsid), S_OK);
  IDispatch* pDisp = nullptr;
  ASSERT_EQ(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                               reinterpret_cast<void**>(&pDisp)),
            S_OK);
  zel::testing::DispatchDriver d(pDisp);
  wchar_t vm = 0;
  for (wchar_t c : {L'\xFD', L'\xF0FD'}) {
    ASSERT_TRUE(d.Call(L"AddItems", {L"", std::wstring(L"1") + c + L"A"}).ok());
    const std::wstring list = d.GetProperty(L"ItemList").Text();
    if (list.size() > 1) {
      vm = list[1];
      break;
    }
  }
  ASSERT_NE(vm, 0);
  const wchar_t fm = static_cast<wchar_t>(vm + 1);
  const std::wstring more = std::wstring(L"1") + vm + L"B" + fm + L"2" + vm + L"C";
  ASSERT_TRUE(d.Call(L"AddItems", {L"", more}).ok());
  ASSERT_TRUE(d.Call(L"MoveItems", {L"A", L"C", L"Add"}).ok());
  EXPECT_EQ(Outline(d.GetProperty(L"ItemList").Text(), fm, vm), L"B:1 C:2 A:3");
  EXPECT_EQ(d.Call(L"GetItemRect", {L"A"}).Text(), L"");
  ASSERT_TRUE(d.Call(L"RemoveItems", {L"C"}).ok());
  EXPECT_EQ(Outline(d.GetProperty(L"ItemList").Text(), fm, vm), L"B:1");
  pDisp->Release();
}

}  // namespace
