// The Tree's control, root, default and item properties through IDispatch by
// name: on the control hosted by ProgID on the host form, events recorded,
// and on an object made by ProgID without a window (as a script makes it).
#include <gtest/gtest.h>
#include <olectl.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/openinsight/hostform/HostForm.h"
#include "platform/openinsight/hostform/PropertySet.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/DispatchDriver.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/Regsvr32.h"
#include "zel/testing/TempDir.h"

namespace {

// The registered name under which the fixture puts the control on the form and the windowless test
// looks up its class id, so both run the same control.
constexpr wchar_t kProgId[] = L"ZEL.Tree.1";

using zel::testing::DispResult;
using zel::testing::VariantArg;

// "|" stands for @VM, "^" for @FM and "~" for @SVM in the texts of the tests.
std::wstring Marks(std::wstring text, wchar_t fm) {
  // The two lower marks lie directly below the field mark, so one character fixes all three. With
  // fm 0xFE, "A|B^C~D" becomes A, 0xFD, B, 0xFE, C, 0xFC, D.
  for (wchar_t& c : text) {
    if (c == L'^') c = fm;
    if (c == L'|') c = static_cast<wchar_t>(fm - 1);
    if (c == L'~') c = static_cast<wchar_t>(fm - 2);
  }
  return text;
}

// The field mark of the library in this process, from a record it formats.
template <class Driver>
wchar_t LearnFieldMark(const Driver& d) {
  // Tries the value mark in both ranges. A record split by the wrong one does not come back as a
  // list of more than one character, so the loop goes on to the next.
  for (wchar_t vm : {L'\xFD', L'\xF0FD'}) {
    // The empty first argument adds below the root. The record means level 1 and key PROBE.
    d.Call(L"AddItems", {L"", std::wstring(L"1") + vm + L"PROBE"});
    const std::wstring list = d.GetProperty(L"ItemList").Text();
    // Clears the probe item before the next try and before the test fills the tree, so that it
    // never shows up in a test's own readings.
    d.Call(L"RemoveAllItems", {});
    // The character after the level digit is the value mark the library itself wrote. One more is
    // the field mark: 0xFD gives 0xFE, and 0xF0FD gives 0xF0FE.
    if (list.size() > 1) return static_cast<wchar_t>(list[1] + 1);
  }
  // Zero tells the caller that neither mark worked. Callers must stop there, since Marks would
  // build useless texts from it.
  return 0;
}

// Resolves the name first, so that a member missing from the type information fails under its own
// name and is not taken for an empty reading.
template <class Driver>
std::wstring GetIndexed(const Driver& d, const wchar_t* name, const std::wstring& index) {
  DISPID id = 0;
  EXPECT_EQ(d.IdOfName(name, &id), S_OK) << ::testing::PrintToString(name);
  return d.GetIndexed(name, VariantArg(index)).Text();
}

// Hands the result back unchecked, because some tests want success and others want a certain error
// code. The value must already hold real marks.
template <class Driver>
DispResult PutIndexed(const Driver& d, const wchar_t* name, const std::wstring& index,
                      const VariantArg& value) {
  DISPID id = 0;
  EXPECT_EQ(d.IdOfName(name, &id), S_OK) << ::testing::PrintToString(name);
  return d.SetIndexed(name, VariantArg(index), value);
}

// Each test gets a fresh control on the host form and the field mark learned from it. Text, Set,
// Long and m_control come from the base class.
class TreeProps : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    // A failed ASSERT in the base only leaves the base's own SetUp, so the failure has to be asked
    // for here before the form is used.
    if (HasFatalFailure()) return;
    m_control = AddControl(kProgId, {10, 10, 310, 210});
    ASSERT_NE(m_control, nullptr);
    // M, and with it List and Put, depends on this mark, so it is learned before any test body
    // runs.
    m_fm = LearnFieldMark(*m_control);
    ASSERT_NE(m_fm, 0);
  }
  std::wstring M(const std::wstring& text) const { return Marks(text, m_fm); }
  // The ASSERT ends only this helper. The test marks itself failed but carries on with its next
  // line; the same holds for Put.
  void Call(const wchar_t* name, std::initializer_list<zel::host::VariantArg> args) {
    ASSERT_TRUE(m_control->Call(name, args).ok()) << ::testing::PrintToString(name);
  }
  // Records "level|key|text" joined by "^".
  void List(const std::wstring& records) { Set(L"ItemList", M(records)); }
  std::wstring Get(const wchar_t* name, const std::wstring& index) {
    return GetIndexed(*m_control, name, index);
  }
  void Put(const wchar_t* name, const std::wstring& index, const std::wstring& value) {
    ASSERT_TRUE(PutIndexed(*m_control, name, index, VariantArg(M(value))).ok())
        << ::testing::PrintToString(name);
  }
  // The top of the item's row, -1 when it has none.
  int RowTop(const wchar_t* key) {
    const std::wstring rect = m_control->Call(L"GetItemRect", {key}).Text();
    int left = 0, top = -1;
    // "%*c" skips whichever mark separates the numbers. An item without a row gives no two
    // numbers, and so -1; a rectangle starting with 0 and 20 gives 20.
    if (swscanf(rect.c_str(), L"%d%*c%d", &left, &top) != 2) return -1;
    return top;
  }
  wchar_t m_fm = 0;
};

// --- Control properties ---------------------------------------------------------

TEST_F(TreeProps, ColorsReadEndsWithAFieldMarkAndEmptyPartsKeepTheirValues) {
  // Unset fills read "Auto": they stand for their default fill.
  EXPECT_EQ(Text(L"Colors"), M(L"Auto|Auto^None|None^None|None^Auto|Auto^Auto^Auto^"
                               L"Auto|Auto|Auto^Auto|Auto|Auto^"));
  // Leaves gaps on purpose. The first field "|Red" sets only its second value, the empty second
  // field stays None|None, and "Black" alone sets the first of the last field's three values.
  Set(L"Colors", M(L"|Red^^Green^^^Blue^||None^Black"));
  EXPECT_EQ(Text(L"Colors"), M(L"Auto|Red^None|None^Green|None^Auto|Auto^Auto^Blue^"
                               L"Auto|Auto|None^Black|Auto|Auto^"));
  // Too many fields and values are ignored; an empty text changes nothing.
  const std::wstring before = Text(L"Colors");
  // Eight marks put Yellow in a ninth field, one more than the property has, so nothing may
  // change.
  Set(L"Colors", M(L"^^^^^^^^Yellow|Yellow"));
  Set(L"Colors", L"");
  EXPECT_EQ(Text(L"Colors"), before);
}

TEST_F(TreeProps, BackgroundAndCloseButtonColors) {
  EXPECT_EQ(Text(L"Background"), L"Window");
  Set(L"Background", L"Red");
  EXPECT_EQ(Text(L"Background"), L"Red");
  const std::wstring colors = Text(L"CloseButtonColors");
  // Stops here if the defaults differ, because the text expected after the write still contains
  // them.
  ASSERT_EQ(colors.substr(0, 10), M(L"Auto|Auto^"));
  // Sets the first value of the first pair and the second value of the second pair. The expected
  // 20 characters are exactly these two pairs with their marks.
  Set(L"CloseButtonColors", M(L"Blue^|None"));
  const std::wstring after = Text(L"CloseButtonColors");
  EXPECT_EQ(after.substr(0, 20), M(L"Blue|Auto^Auto|None^"));
  // The pressed pair is untouched.
  EXPECT_EQ(after.substr(after.rfind(m_fm)), colors.substr(colors.rfind(m_fm)));
}

TEST_F(TreeProps, GlyphAndImageListsKeepWhatLoaded) {
  zel::testing::TempDir dir;
  // One bitmap with two frames of 8 by 8, red and green, so that a count of 2 fits the strip.
  dir.Write(L"strip.bmp", zel::testing::StripBmp(8, 8, {RGB(255, 0, 0), RGB(0, 255, 0)}));
  const std::wstring file = dir / L"strip.bmp";
  // Three entries: one complete, one whose file does not exist, and one with the file name alone,
  // which takes the defaults for the rest.
  Set(L"GlyphImages", M(file + L"|2|None^nofile.png|2^" + file));
  std::vector<std::wstring> entries;
  // Splits at the field mark. The last piece has no mark after it, so find returns npos, substr
  // takes the rest and the loop ends.
  for (size_t start = 0, end = 0; end != std::wstring::npos; start = end + 1) {
    end = Text(L"GlyphImages").find(m_fm, start);
    entries.push_back(Text(L"GlyphImages").substr(start, end - start));
  }
  // The entries are indexed below, so the number must be right first. Places that were not written
  // still count, as empty ones.
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0], M(file + L"|2|None"));
  EXPECT_EQ(entries[1], L"");
  // Three more characters than the file name cover "|1|": the count defaults to 1. The value after
  // it is left open.
  EXPECT_EQ(entries[2].substr(0, file.size() + 3), M(file + L"|1|"));
  // For the glyphs an empty text clears all five places, which leaves the four marks between them.
  Set(L"GlyphImages", L"");
  EXPECT_EQ(Text(L"GlyphImages"), M(L"^^^^"));

  // Names in any case; a later load replaces, a failed one is left out.
  Set(L"Images", M(L"open|" + file + L"|None^OPEN|nofile.png^|" + file + L"^x|" + file + L"|255"));
  // The second record fails to load and leaves the first OPEN in place, the third has no name and
  // is dropped, and "x" comes back as "X".
  EXPECT_EQ(Text(L"Images"), M(L"OPEN|" + file + L"|None^X|" + file + L"|255"));
  // Here an empty text removes nothing, unlike the same write to GlyphImages.
  Set(L"Images", L"");
  EXPECT_EQ(Text(L"Images"), M(L"OPEN|" + file + L"|None^X|" + file + L"|255"));
  // The middle condition does not compile, so its whole record goes. The names keep the case they
  // were written in, unlike those of Images.
  Set(L"ImageConditions", M(L"open|Level = 0^bad|= 'x'^closed|Level > 0"));
  EXPECT_EQ(Text(L"ImageConditions"), M(L"open|Level = 0^closed|Level > 0"));
  // "fade" is enough to be read as Faded. An unknown effect becomes Default but keeps its
  // condition.
  Set(L"ImageEffects", M(L"fade|Level = 0^Blur|Hot = 1"));
  EXPECT_EQ(Text(L"ImageEffects"), M(L"Faded|Level = 0^Default|Hot = 1"));
  List(L"1|A|a");
  // The item keeps the image name as written and does not take over the upper-cased "X" of the
  // image list.
  Put(L"ItemImage", L"A", L"x");
  EXPECT_EQ(Get(L"ItemImage", L"A"), L"x");
}

TEST_F(TreeProps, ConditionsCompileOrBecomeEmpty) {
  Set(L"CheckBoxConditions", M(L"Level = 0^Class = 'x'"));
  EXPECT_EQ(Text(L"CheckBoxConditions"), M(L"Level = 0^Class = 'x'"));
  // An empty field keeps its condition; one that does not compile is none.
  Set(L"CheckBoxConditions", M(L"^= 'x'"));
  EXPECT_EQ(Text(L"CheckBoxConditions"), M(L"Level = 0^"));
  for (const wchar_t* name : {L"DragCondition", L"DropCondition", L"CloseButtonConditions"}) {
    SCOPED_TRACE(name);
    // A good condition comes first, so that the empty reading after the bad one shows that the old
    // condition was replaced.
    Set(name, L"Key = 'A'");
    EXPECT_EQ(Text(name), L"Key = 'A'");
    Set(name, L"= 'x'");
    EXPECT_EQ(Text(name), L"");
  }
}

TEST_F(TreeProps, FilterHidesItemsUnlessADescendantPasses) {
  List(L"1|A^2|A1^3|A11^1|B");
  Put(L"ItemClass", L"A11", L"x");
  // Must come before AddItems, since a default reaches only items added later. C is then open from
  // the start.
  Set(L"DefExpanded", 1L);
  Call(L"AddItems", {L"", M(L"1|C^2|C1")});
  // Opens every item, so that a row missing below is due to the filter and not to a collapsed
  // parent.
  Put(L"ItemExpanded", L"All", L"1");
  Set(L"SelectedItems", M(L"B"));
  Set(L"Filter", L"Class = 'x'");
  EXPECT_EQ(Text(L"Filter"), L"Class = 'x'");
  // A and A1 stay for A11; B and C go, and B leaves the selection.
  const struct {
    const wchar_t* key;
    const wchar_t* visible;
  } cases[] = {{L"A", L"1"}, {L"A1", L"1"}, {L"A11", L"1"}, {L"B", L"0"}, {L"C1", L"0"}};
  for (const auto& c : cases) EXPECT_EQ(Get(L"ItemVisible", c.key), c.visible) << c.key;
  // A11 can only have a row if A and A1 are both shown and expanded, so this checks the whole
  // chain above it.
  EXPECT_GE(RowTop(L"A11"), 0);
  EXPECT_EQ(RowTop(L"B"), -1);
  Set(L"Filter", L"");
  EXPECT_GE(RowTop(L"B"), 0);
  // The item's own setting removes it from the selection.
  Put(L"ItemVisible", L"B", L"0");
  EXPECT_EQ(Text(L"SelectedItems"), L"");
  EXPECT_EQ(RowTop(L"B"), -1);
}

TEST_F(TreeProps, NamesAreUpperCasedAndEmptySourcesSkipped) {
  Set(L"CtrlEntId", L"myTree");
  EXPECT_EQ(Text(L"CtrlEntId"), L"MYTREE");
  // The empty entry in the middle and the one after the last mark both vanish, which leaves two
  // names and one mark.
  Set(L"DropSources", M(L"a^^Tree2^"));
  EXPECT_EQ(Text(L"DropSources"), M(L"A^TREE2"));
  Set(L"DropSources", L"");
  EXPECT_EQ(Text(L"DropSources"), L"");
}

TEST_F(TreeProps, TopItemScrollsWithoutAnEvent) {
  std::wstring records;
  // Forty items leave 29 below K10, so it can be scrolled right up to the top of the control. The
  // first record has no mark before it.
  for (int i = 0; i < 40; ++i) records += (i ? L"^1|K" : L"1|K") + std::to_wstring(i);
  List(records);
  EXPECT_EQ(Text(L"TopItem"), L"K0");
  // Recording starts after the list is filled, so only the scrolling writes below can put anything
  // in the record.
  ASSERT_EQ(m_control->RecordEvents(), S_OK);
  Set(L"TopItem", L"k10");
  // Written through TopItem and read through TopPos: both names must reach the same position. The
  // key is found in any case and read back as stored.
  EXPECT_EQ(Text(L"TopPos"), L"K10");
  EXPECT_EQ(RowTop(L"K10"), 0);
  // Unknown keys and the root change nothing.
  Set(L"TopPos", L"NONE");
  Set(L"TopItem", L"");
  EXPECT_EQ(Text(L"TopItem"), L"K10");
  EXPECT_TRUE(m_control->events().empty());
}

TEST_F(TreeProps, RedrawOffDefersTheLayoutUntilItIsOnAgain) {
  List(L"1|A");
  Set(L"Redraw", 0L);
  EXPECT_EQ(Long(L"Redraw"), 0);
  Call(L"AddItems", {L"", M(L"1|B")});
  // B is in the tree by now, but no row is laid out for it while drawing is off.
  EXPECT_EQ(RowTop(L"B"), -1);
  // Any value other than zero turns drawing on and reads back as 1. The row must be there at once,
  // without a further write.
  Set(L"Redraw", 5L);
  EXPECT_EQ(Long(L"Redraw"), 1);
  EXPECT_GT(RowTop(L"B"), 0);
}

TEST_F(TreeProps, FocusIsGivenByAnyWrite) {
  EXPECT_EQ(Long(L"Focus"), 0);
  // Writes 0 on purpose: the value does not matter, the write itself asks for the focus.
  Set(L"Focus", 0L);
  // The focus may arrive only with later window messages, so they are pumped until it does or the
  // limit runs out.
  EXPECT_TRUE(zel::testing::PumpUntil([&] { return Long(L"Focus") == 1; }, 2000));
}

TEST_F(TreeProps, RootSortOrdersTheTopLevel) {
  List(L"1|B|b^1|A|a^1|C|c");
  EXPECT_EQ(Text(L"RootSort"), L"N");
  const struct {
    const wchar_t* written;
    const wchar_t* read;
    const wchar_t* order;
  } cases[] = {{L"a", L"A", L"A^B^C"}, {L"Desc", L"D", L"C^B^A"}, {L"x", L"N", L"C^B^A"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    Set(L"RootSort", c.written);
    EXPECT_EQ(Text(L"RootSort"), c.read);
    EXPECT_EQ(Text(L"RootChildren"), M(c.order));
  }
  // A sorting root places new items.
  Set(L"RootSort", L"A");
  // Appending would put AB last. Sorted by its text "ab" it lands between "a" and "b".
  Call(L"AddItems", {L"", M(L"1|AB|ab")});
  EXPECT_EQ(Text(L"RootChildren"), M(L"A^AB^B^C"));
}

// --- Defaults for new items -----------------------------------------------------

TEST_F(TreeProps, DefaultsReadBackAndGoToNewItemsOnly) {
  List(L"1|OLD");
  // The order of the rows matters, as an empty part keeps what an earlier row wrote: "Right^" and
  // then "^Bottom" give Right^Bottom. An unknown type becomes Text while the format MD2 of the row
  // before stays. DefSort differs: its empty text means N.
  const struct {
    const wchar_t* def;
    const wchar_t* item;
    const wchar_t* written;
    const wchar_t* read;
  } cases[] = {
      {L"DefAlignment", L"ItemAlignment", L"Right^", L"Right^Center"},
      {L"DefAlignment", L"ItemAlignment", L"^Bottom", L"Right^Bottom"},
      {L"DefCheckBox", L"ItemCheckBox", L"l", L"Left"},
      {L"DefCheckBox", L"ItemCheckBox", L"-3", L"Left"},
      {L"DefCheckBox", L"ItemCheckBox", L"right", L"Right"},
      {L"DefCheckBox", L"ItemCheckBox", L"0", L"None"},
      {L"DefColors", L"ItemColors", L"Red^", L"Red^None"},
      {L"DefColors", L"ItemColors", L"^Blue", L"Red^Blue"},
      {L"DefDraggable", L"ItemDraggable", L"a", L"Always"},
      {L"DefDraggable", L"ItemDraggable", L"2", L"Always"},
      {L"DefDraggable", L"ItemDraggable", L"No", L"Never"},
      {L"DefDroppable", L"ItemDroppable", L"never", L"Never"},
      {L"DefDroppable", L"ItemDroppable", L"x", L"Default"},
      {L"DefSort", L"ItemSort", L"d", L"D"},
      {L"DefSort", L"ItemSort", L"Ascending", L"A"},
      {L"DefSort", L"ItemSort", L"x", L"N"},
      {L"DefSort", L"ItemSort", L"", L"N"},
      {L"DefSwatchPosition", L"ItemSwatchPosition", L"r", L"Right"},
      {L"DefSwatchPosition", L"ItemSwatchPosition", L"", L"Right"},
      {L"DefSwatchPosition", L"ItemSwatchPosition", L"x", L"Left"},
      {L"DefSwatchSize", L"ItemSwatchSize", L"20^", L"20^13"},
      {L"DefType", L"ItemType", L"Number^MD2", L"Number^MD2"},
      {L"DefType", L"ItemType", L"NoSuchType", L"Text^MD2"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::wstring(c.def) + L"=" + c.written);
    // Read before the default is written, so that the last check of the loop can show that an
    // existing item keeps its own value.
    const std::wstring old = Get(c.item, L"OLD");
    Set(c.def, M(c.written));
    EXPECT_EQ(Text(c.def), M(c.read));
    // The counter runs on through the second table, so no key is used twice and each reading comes
    // from an item added after its default was set.
    const std::wstring key = L"N" + std::to_wstring(n++);
    Call(L"AddItems", {L"", M(L"1|" + key)});
    EXPECT_EQ(Get(c.item, key), M(c.read));
    EXPECT_EQ(Get(c.item, L"OLD"), old);
  }
  const struct {
    const wchar_t* def;
    const wchar_t* item;
    long written;
    // Flags fold any value other than zero to 1, as 9 and -1 show, while the height keeps its
    // number.
    const wchar_t* read;
  } flags[] = {
      {L"DefEnabled", L"ItemEnabled", 0, L"0"},
      {L"DefExpandable", L"ItemExpandable", 0, L"0"},
      {L"DefHeight", L"ItemHeight", 24, L"24"},
      {L"DefHyperlink", L"ItemHyperlink", 9, L"1"},
      {L"DefSelectable", L"ItemSelectable", 0, L"0"},
      {L"DefVisible", L"ItemVisible", 0, L"0"},
      {L"DefCloseButton", L"ItemCloseButton", -1, L"1"},
  };
  for (const auto& c : flags) {
    SCOPED_TRACE(c.def);
    const std::wstring old = Get(c.item, L"OLD");
    Set(c.def, c.written);
    // The default reads as a number and the item property as text, so the number is turned into
    // text to share one expected value.
    EXPECT_EQ(std::to_wstring(Long(c.def)), c.read);
    const std::wstring key = L"N" + std::to_wstring(n++);
    Call(L"AddItems", {L"", M(L"1|" + key)});
    EXPECT_EQ(Get(c.item, key), c.read);
    EXPECT_EQ(Get(c.item, L"OLD"), old);
  }
  // The font's fields are at @SVM.
  Set(L"DefFont", M(L"Arial~-15"));
  // Nine characters cover the face name, the mark and the height. The font's further fields are
  // not compared.
  EXPECT_EQ(Text(L"DefFont").substr(0, 9), M(L"Arial~-15"));
}

// --- Item properties by key -----------------------------------------------------

TEST_F(TreeProps, ItemPropertiesReadWhatWasWritten) {
  List(L"1|A|a^2|A1|a1^1|B|b");
  // Rows run in order on the same three items. They cover keys in another case, values outside the
  // range (a check state of 5 becomes 1, "x" becomes 0) and parts left empty, which read as their
  // defaults.
  const struct {
    const wchar_t* property;
    const wchar_t* index;
    const wchar_t* written;
    const wchar_t* read;
  } cases[] = {
      {L"ItemText", L"a", L"New", L"New"},
      {L"ItemData", L"A", L"Data", L"Data"},
      {L"ItemClass", L"A1", L"cls", L"cls"},
      {L"ItemColors", L"A", L"Red^", L"Red^None"},
      {L"ItemAlignment", L"A", L"Center^", L"Center^Center"},
      {L"ItemCheckBox", L"A", L"r", L"Right"},
      {L"ItemChecked", L"A", L"2", L"2"},
      {L"ItemChecked", L"A", L"5", L"1"},
      {L"ItemChecked", L"A", L"x", L"0"},
      {L"ItemDraggable", L"A", L"Always", L"Always"},
      {L"ItemDroppable", L"A", L"n", L"Never"},
      {L"ItemEnabled", L"B", L"0", L"0"},
      {L"ItemExpandable", L"B", L"0", L"0"},
      {L"ItemExpanded", L"A", L"1", L"1"},
      {L"ItemHeight", L"B", L"30", L"30"},
      {L"ItemHyperlink", L"B", L"7", L"1"},
      {L"ItemImage", L"B", L"NoSuchPicture", L"NoSuchPicture"},
      {L"ItemSelectable", L"B", L"0", L"0"},
      {L"ItemSort", L"A", L"d", L"D"},
      {L"ItemSwatchColor", L"A1", L"Red", L"Red"},
      {L"ItemSwatchPosition", L"A1", L"right", L"Right"},
      {L"ItemSwatchSize", L"A1", L"^9", L"13^9"},
      {L"ItemType", L"A1", L"Number", L"Number^"},
      {L"ItemField", L"A;Colour", L"blue", L"blue"},
      {L"ItemField", L"a;COLOUR", L"green", L"green"},
      {L"ItemField", L"A;Other", L"", L""},
      {L"ItemCloseButton", L"A1", L"1", L"1"},
      {L"Item", L"B", L"Rec^^bcls", L"Rec"},
      // An unknown key reads empty and takes nothing.
      {L"ItemText", L"NONE", L"x", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::wstring(c.property) + L"(" + c.index + L")=" + c.written);
    Put(c.property, c.index, c.written);
    const std::wstring read = Get(c.property, c.index);
    // Item returns the whole record, so only its first field is compared here.
    if (std::wstring(c.property) == L"Item")
      EXPECT_EQ(read.substr(0, 3), M(c.read));
    else
      EXPECT_EQ(read, M(c.read));
  }
  // The class came in through the third field of the record written to Item.
  EXPECT_EQ(Get(L"ItemClass", L"B"), L"bcls");
  // The table wrote ItemText first and ItemData after it. The later data replaced the text "New".
  EXPECT_EQ(Get(L"ItemText", L"A"), L"Data");
  // Fields: names trimmed and upper-cased, in the map's order.
  Put(L"ItemFields", L"B", L"b|2^ a |1");
  const std::wstring fields = Get(L"ItemFields", L"B");
  // The order of the fields follows the map's order, so both arrangements are right.
  EXPECT_TRUE(fields == M(L"A|1^B|2") || fields == M(L"B|2^A|1"))
      << ::testing::PrintToString(fields);
  EXPECT_EQ(Get(L"ItemField", L"B;a"), L"1");
  // For the field list an empty text removes everything; it does not mean "keep".
  Put(L"ItemFields", L"B", L"");
  EXPECT_EQ(Get(L"ItemFields", L"B"), L"");
  // A font with its fields at @SVM.
  Put(L"ItemFont", L"A", L"Arial~-15");
  EXPECT_EQ(Get(L"ItemFont", L"A").substr(0, 9), M(L"Arial~-15"));
}

TEST_F(TreeProps, WritesLayTheRowsOutAgain) {
  List(L"1|A^1|B^2|B1^1|C");
  // A is the first row and starts at 0, so the top of B is the height of one row.
  const int rowHeight = RowTop(L"B");
  ASSERT_GT(rowHeight, 0);
  EXPECT_EQ(RowTop(L"B1"), -1);
  Put(L"ItemExpanded", L"B", L"1");
  // A and B lie above B1, hence two rows. The reading follows the write directly, so the layout
  // must already be up to date.
  EXPECT_EQ(RowTop(L"B1"), 2 * rowHeight);
  Put(L"ItemHeight", L"A", L"40");
  EXPECT_EQ(RowTop(L"B"), 40);
  Put(L"ItemVisible", L"B", L"0");
  // Hiding B takes its expanded child along, and C moves up to B's old place at 40.
  EXPECT_EQ(RowTop(L"B1"), -1);
  EXPECT_EQ(RowTop(L"C"), 40);
  // Sorting the root's children shows them in the new order.
  Put(L"ItemText", L"A", L"z");
  Set(L"RootSort", L"A");
  EXPECT_EQ(RowTop(L"C"), 0);
}

TEST_F(TreeProps, ParentsChildrenAndSelectedByKey) {
  List(L"1|A^2|A1^2|A2^1|B");
  EXPECT_EQ(Get(L"ItemChildren", L"a"), M(L"A1^A2"));
  // The empty key names the root, so this gives the top level.
  EXPECT_EQ(Get(L"ItemChildren", L""), M(L"A^B"));
  EXPECT_EQ(Get(L"ItemParent", L"a1"), L"A");
  // A top-level item and an unknown key both read an empty parent. ItemParentIsRoot below is what
  // tells them apart.
  EXPECT_EQ(Get(L"ItemParent", L"A"), L"");
  EXPECT_EQ(Get(L"ItemParent", L"NONE"), L"");
  const struct {
    const wchar_t* key;
    long isRoot;
  } roots[] = {{L"A", 1}, {L"b", 1}, {L"A2", 0}, {L"NONE", 0}, {L"", 0}};
  DISPID id = 0;
  ASSERT_EQ(m_control->IdOfName(L"ItemParentIsRoot", &id), S_OK);
  for (const auto& r : roots) {
    VariantArg arg(r.key);
    // Invoked directly to see the type of the result too: it must be a number, also for an unknown
    // key and for the root itself.
    const DispResult result = m_control->Invoke(id, DISPATCH_PROPERTYGET, {arg.get()});
    EXPECT_EQ(result.value.vt(), VT_I4);
    EXPECT_EQ(result.Long(), r.isRoot) << r.key;
  }
  Set(L"SelectedItems", L"A2");
  EXPECT_EQ(Get(L"ItemSelected", L"A2"), L"1");
  EXPECT_EQ(Get(L"ItemSelected", L"A1"), L"0");
  // An unknown key reads empty and not "0", so a caller can tell it from an item that is not
  // selected.
  EXPECT_EQ(Get(L"ItemSelected", L"NONE"), L"");
}

TEST_F(TreeProps, ReadOnlyMembersRaiseSetNotSupported) {
  List(L"1|A^2|A1");
  for (const wchar_t* name : {L"ItemChildren", L"ItemDragging", L"ItemHot", L"ItemParent",
                              L"ItemParentIsRoot", L"ItemSelected"}) {
    for (const wchar_t* index : {L"A1", L"All"}) {
      SCOPED_TRACE(std::wstring(name) + L"(" + index + L")");
      // The error must come for one item and for "All" alike, so writing to every item is no way
      // around it.
      EXPECT_EQ(PutIndexed(*m_control, name, index, VariantArg(L"1")).scode, CTL_E_SETNOTSUPPORTED);
    }
  }
  // The refused writes carried "1", so these readings show that nothing was stored.
  EXPECT_EQ(Get(L"ItemParent", L"A1"), L"A");
  EXPECT_EQ(Get(L"ItemSelected", L"A1"), L"0");
}

TEST_F(TreeProps, AllReadsTheSharedTextAndWritesEveryItemWithoutEvents) {
  List(L"1|A^2|A1^3|A11^1|B");
  EXPECT_EQ(Get(L"ItemText", L"ALL"), L"");
  Put(L"ItemText", L"All", L"Same");
  EXPECT_EQ(Get(L"ItemText", L"all"), L"Same");
  // The comparison ignores case; one nested difference empties the result.
  Put(L"ItemText", L"A11", L"SAME");
  EXPECT_EQ(Get(L"ItemText", L"All"), L"Same");
  Put(L"ItemText", L"A11", L"Other");
  EXPECT_EQ(Get(L"ItemText", L"All"), L"");
  // "All" also works as the key part before the semicolon. The field name is found in any case.
  Put(L"ItemField", L"All;Colour", L"red");
  EXPECT_EQ(Get(L"ItemField", L"All;colour"), L"red");
  EXPECT_EQ(Get(L"ItemField", L"A11;colour"), L"red");

  Set(L"CheckBehavior", L"Both");
  ASSERT_EQ(m_control->RecordEvents(), S_OK);
  // Checks all four items on every level in one write. The empty event record below shows that a
  // write by property stays silent.
  Put(L"ItemChecked", L"All", L"1");
  for (const wchar_t* key : {L"A", L"A1", L"A11", L"B"}) EXPECT_EQ(Get(L"ItemChecked", key), L"1");
  EXPECT_EQ(Get(L"ItemChecked", L"All"), L"1");
  EXPECT_TRUE(m_control->events().empty());
}

TEST_F(TreeProps, CollapsingInSingleModeSelectsTheNearestShownAncestor) {
  List(L"1|P^2|P1^3|P11^1|Q");
  Put(L"ItemExpanded", L"All", L"1");
  Set(L"SelectedItems", L"P11");
  Set(L"FocusItem", L"P11");
  ASSERT_EQ(m_control->RecordEvents(), S_OK);
  // Collapsing P hides P1 as well as P11, so the nearest ancestor still shown is P and not the
  // direct parent.
  Put(L"ItemExpanded", L"P", L"0");
  EXPECT_EQ(Text(L"SelectedItems"), L"P");
  EXPECT_EQ(Text(L"FocusItem"), L"P");
  EXPECT_EQ(RowTop(L"P1"), -1);
  EXPECT_TRUE(m_control->events().empty());

  // Multi mode keeps the selection; the focus still leaves the hidden item.
  Put(L"ItemExpanded", L"All", L"1");
  Set(L"SelectBehavior", L"Multi");
  Set(L"SelectedItems", L"P11");
  Set(L"FocusItem", L"P11");
  // Only P1 is collapsed this time. P stays open, so P1 itself is shown and takes the focus.
  Put(L"ItemExpanded", L"P1", L"0");
  EXPECT_EQ(Text(L"SelectedItems"), L"P11");
  EXPECT_EQ(Text(L"FocusItem"), L"P1");
}

TEST_F(TreeProps, DisablingAndUnselectableItemsLeaveSelectionAndFocus) {
  List(L"1|A^1|B^1|C");
  Set(L"SelectBehavior", L"Multi");
  Set(L"SelectedItems", M(L"A^B^C"));
  Set(L"FocusItem", L"B");
  ASSERT_EQ(m_control->RecordEvents(), S_OK);
  // B is both selected and focused. It leaves both, and the focus becomes empty instead of moving
  // to a neighbour.
  Put(L"ItemEnabled", L"B", L"0");
  EXPECT_EQ(Text(L"SelectedItems"), M(L"A^C"));
  EXPECT_EQ(Text(L"FocusItem"), L"");
  // C stays enabled; losing only its selectable flag is enough to drop it from the selection.
  Put(L"ItemSelectable", L"C", L"0");
  EXPECT_EQ(Text(L"SelectedItems"), L"A");
  EXPECT_TRUE(m_control->events().empty());
}

// ZelHostForm's --set texts, as tools/show-controls passes the lines of the
// folder's show.properties: the delimiter names become the marks this
// process's library reads, also inside an index's value.
TEST_F(TreeProps, HostFormSetTextsArriveWithTheLibrarysDelimiters) {
  // ItemList comes first because the later lines address its items by key. The runs of @VM skip
  // values, so that "Left" and "Red" land in the places read back below as check box and swatch
  // colour.
  const wchar_t* lines[] = {
      L"Prompts=No items@FMDrop items here",
      L"ItemList=1@VMPARENT@VMParent@FM2@VMCHECK@VMWith a check box@VM@VM@VM@VM@VM@VM@VM@VMLeft"
      L"@FM2@VMSWATCH@VMWith a swatch@VM@VM@VM@VM@VM@VM@VM@VM@VM@VM@VM@VM@VMRed",
      L"ItemChecked(CHECK)=1", L"ItemFields(SWATCH)=a@VM1@FMb@VM2"};
  // The host form decides the range of the marks by itself. The comparisons use the mark learned
  // from the control, so the two must agree for the test to pass.
  const bool high = zel::host::UsesHighDelimiters();
  for (const wchar_t* line : lines) {
    SCOPED_TRACE(line);
    zel::host::PropertySet set;
    ASSERT_TRUE(zel::host::ParsePropertySet(line, &set));
    // Only the value is expanded; the name and the index are used as parsed.
    const std::wstring value = zel::host::ExpandDelimiterNames(set.value, high);
    if (set.indexed)
      ASSERT_TRUE(PutIndexed(*m_control, set.name.c_str(), set.index, VariantArg(value)).ok());
    else
      Set(set.name.c_str(), value);
  }
  EXPECT_EQ(Text(L"Prompts"), M(L"No items^Drop items here"));
  EXPECT_EQ(Text(L"RootChildren"), M(L"PARENT"));
  EXPECT_EQ(Get(L"ItemChildren", L"PARENT"), M(L"CHECK^SWATCH"));
  EXPECT_EQ(Get(L"ItemCheckBox", L"CHECK"), L"Left");
  EXPECT_EQ(Get(L"ItemChecked", L"CHECK"), L"1");
  EXPECT_EQ(Get(L"ItemSwatchColor", L"SWATCH"), L"Red");
  EXPECT_EQ(Get(L"ItemField", L"SWATCH;b"), L"2");
}

// A script's tree: no window, the same results.
TEST(TreePropsWithoutWindow, PropertiesWorkOnTheModel) {
  // This test does not use the fixture, so it registers the library itself before the class can be
  // found by name.
  ASSERT_EQ(zel::testing::Regsvr32(L"ZelControls.dll"), 0);
  CLSID clsid;
  ASSERT_EQ(::CLSIDFromProgID(kProgId, &clsid), S_OK);
  IDispatch* pDisp = nullptr;
  ASSERT_EQ(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                               reinterpret_cast<void**>(&pDisp)),
            S_OK);
  {
    // Lives in its own block, so that the driver is gone before this function gives up its
    // reference to the object.
    zel::testing::DispatchDriver d(pDisp);
    const wchar_t fm = LearnFieldMark(d);
    ASSERT_NE(fm, 0);
    const auto m = [fm](const std::wstring& t) { return Marks(t, fm); };
    ASSERT_TRUE(d.SetProperty(L"ItemList", m(L"1|P|p^2|P1|p1^1|Q|q")).ok());
    ASSERT_TRUE(PutIndexed(d, L"ItemExpanded", L"P", VariantArg(L"1")).ok());
    ASSERT_TRUE(d.SetProperty(L"SelectedItems", L"P1").ok());
    ASSERT_TRUE(d.SetProperty(L"FocusItem", L"P1").ok());
    // Collapsing moves the selection and the focus from P1 to P just as on the form, although
    // there are no rows here.
    ASSERT_TRUE(PutIndexed(d, L"ItemExpanded", L"P", VariantArg(L"0")).ok());
    EXPECT_EQ(d.GetProperty(L"SelectedItems").Text(), L"P");
    EXPECT_EQ(d.GetProperty(L"FocusItem").Text(), L"P");
    ASSERT_TRUE(PutIndexed(d, L"ItemText", L"All", VariantArg(L"t")).ok());
    EXPECT_EQ(GetIndexed(d, L"ItemText", L"All"), L"t");
    EXPECT_EQ(GetIndexed(d, L"ItemParent", L"P1"), L"P");
    ASSERT_TRUE(d.SetProperty(L"Filter", L"Key = 'Q'").ok());
    EXPECT_EQ(GetIndexed(d, L"ItemVisible", L"P"), L"0");
    ASSERT_TRUE(d.SetProperty(L"Colors", m(L"Red")).ok());
    EXPECT_EQ(d.GetProperty(L"Colors").Text().substr(0, 9), m(L"Red|Auto^"));
    // Without a window nothing is at the top, even though the tree has items. Writing TopItem is
    // still accepted.
    EXPECT_EQ(d.GetProperty(L"TopItem").Text(), L"");
    ASSERT_TRUE(d.SetProperty(L"TopItem", L"Q").ok());
    ASSERT_TRUE(d.SetProperty(L"Focus", 1L).ok());
    // The write before succeeded, but an object without a window cannot hold the focus.
    EXPECT_EQ(d.GetProperty(L"Focus").Long(), 0);
    EXPECT_EQ(PutIndexed(d, L"ItemHot", L"P", VariantArg(L"1")).scode, CTL_E_SETNOTSUPPORTED);
  }
  pDisp->Release();
}

}  // namespace
