// The Ribbon's list properties as the host platform uses them: ZelControls.dll
// registered with regsvr32, the control created by ProgID on a run form and
// driven by name through IDispatch, its events recorded: a ribbon defined
// from lists and read back, the keyed values of its controls, and every
// list property before the control's window exists.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/openinsight/hostform/HostForm.h"
#include "platform/openinsight/hostform/PropertySet.h"
#include "controls/ribbon/tests/RibbonHostedTest.h"
#include "zel/testing/RegisteredControlTest.h"

namespace {

using zel::testing::VariantArg;

using zel::ribbontest::kOnComboSelChange;

using zel::ribbontest::FieldMark;
using zel::ribbontest::ValueMark;

// "|" stands for the field mark and "^" for the value mark, both ways.
std::wstring L(const std::wstring& s) {
  // Both marks are fetched on each call through the shared ribbon test helpers, so the test texts
  // hold no mark value of their own.
  const wchar_t fm = FieldMark(), vm = ValueMark();
  std::wstring out = s;
  // Each character is tested once and replaced at most once, so a mark put in by the first choice
  // cannot be changed again by the second.
  for (auto& c : out) c = c == L'|' ? fm : c == L'^' ? vm : c;
  return out;
}
std::wstring Shown(const std::wstring& s) {
  const wchar_t fm = FieldMark(), vm = ValueMark();
  std::wstring out = s;
  for (auto& c : out) c = c == fm ? L'|' : c == vm ? L'^' : c;
  return out;
}

// Sends list texts through L on the way in and Shown on the way out, so the tests below compare
// plain "|" and "^" texts while the control sees the real marks.
class RibbonListsHosted : public zel::ribbontest::RibbonHostedTest {
 protected:
  void SetList(const wchar_t* name, const std::wstring& list) {
    Set(name, VariantArg(L(list).c_str()));
  }
  std::wstring List(const wchar_t* name) { return Shown(Text(name)); }
  void SetKeyed(const wchar_t* name, const wchar_t* key, const std::wstring& value) {
    // A fatal assertion leaves just this helper, so after a failed call the calling test still
    // runs on to its next line.
    ASSERT_TRUE(m_control->SetIndexed(name, VariantArg(key), VariantArg(L(value).c_str())).ok())
        << ::testing::PrintToString(name);
  }
  std::wstring Keyed(const wchar_t* name, const wchar_t* key) {
    return Shown(m_control->GetIndexed(name, VariantArg(key)).Text());
  }
};

TEST_F(RibbonListsHosted, ARibbonDefinedFromListsReadsBack) {
  // The order of the four lists matters: groups look up tabs and commands by key, and controls
  // look up groups and commands, so each list must find its keys already registered.
  SetList(L"Commands", L"new^New|open^Open|bold^Bold|font^Font");
  SetList(L"Tabs", L"home^Home|insert^Insert");
  // A record is tab, group key, command, option flag, grouping flag. INSERT's group comes first
  // here but reads back last, since reading goes by the order of the tabs.
  SetList(L"Groups", L"insert^pages^new^1|home^clip^open|home^text^bold^0^1");
  // A record is group, key, type, command, begin-group flag, width. The width 90 of the combo box
  // has no place in the text read back.
  SetList(L"Controls", L"clip^paste^Button^open^0^|text^b^CheckBox^bold^1|text^font^ComboBox^font^0^90");
  SetList(L"QuickAccessControls", L"qnew^Button^new|qopen^Button^open^1");
  EXPECT_EQ(List(L"Tabs"), L"HOME^Home|INSERT^Insert");
  EXPECT_EQ(List(L"Groups"), L"HOME^CLIP^Open|HOME^TEXT^Bold|INSERT^PAGES^New");
  EXPECT_EQ(List(L"Controls"),
            L"CLIP^PASTE^Button^OPEN^0|TEXT^B^CheckBox^BOLD^1|TEXT^FONT^ComboBox^FONT^0");
  // A flag left out reads back as 0: "qnew^Button^new" becomes "QNEW^Button^NEW^0".
  EXPECT_EQ(List(L"QuickAccessControls"), L"QNEW^Button^NEW^0|QOPEN^Button^OPEN^1");
  EXPECT_EQ(Keyed(L"TabGroups", L"home"), L"CLIP^Open|TEXT^Bold");
  // No tab has been chosen yet, so this is the first tab, selected without being asked for.
  EXPECT_EQ(Text(L"SelectedTab"), L"HOME");
  Set(L"SelectedTab", VariantArg(L"Insert"));
  EXPECT_EQ(Text(L"SelectedTab"), L"INSERT");
  // Four commands, keys left out, in no particular order.
  EXPECT_EQ(List(L"Commands").size(), std::wstring(L"New^^|Open^^|Bold^^|Font^^").size());

  // The combo box's list and text; choosing an item is a selection change.
  SetKeyed(L"ComboList", L"font", L"Arial|Courier|Times");
  // For a combo box, GalleryItems and ComboList give the same items, and the key is found in any
  // case.
  EXPECT_EQ(Keyed(L"GalleryItems", L"FONT"), L"Arial|Courier|Times");
  // Clears what the definition calls may have recorded, so that the count of 1 below belongs to
  // the choice of text alone.
  m_control->ClearEvents();
  SetKeyed(L"ComboText", L"font", L"courier");
  // The text read back is the item's own spelling, not the "courier" that was set.
  EXPECT_EQ(Keyed(L"ComboText", L"font"), L"Courier");
  // Fatal, because the next line reads element 0.
  ASSERT_EQ(m_control->events().size(), 1u);
  EXPECT_EQ(m_control->events()[0].dispid, kOnComboSelChange);
  EXPECT_EQ(Keyed(L"ComboList", L"b"), L"") << "a check box has no list";
}

TEST_F(RibbonListsHosted, EditsLabelsAndPopupsByKey) {
  SetList(L"Commands", L"find^Find|more^More|a^A");
  SetList(L"Tabs", L"home^Home");
  SetList(L"Groups", L"home^g^find");
  SetList(L"Controls", L"g^search^Edit^find|g^note^Label^find|g^menu^SplitButtonPopup^more");
  SetKeyed(L"EditFieldHint", L"search", L"Type here");
  EXPECT_EQ(Keyed(L"EditFieldHint", L"SEARCH"), L"Type here");
  // The hint set above is not reported as the field's text.
  EXPECT_EQ(Keyed(L"EditFieldText", L"search"), L"");
  SetKeyed(L"EditFieldText", L"search", L"needle");
  EXPECT_EQ(Keyed(L"EditFieldText", L"search"), L"needle");
  SetKeyed(L"LabelText", L"note", L"Results: 3");
  EXPECT_EQ(Keyed(L"LabelText", L"note"), L"Results: 3");
  SetKeyed(L"PopupControls", L"menu", L"m1^Button^a|m2^CheckBox^find^1");
  // The two popup records differ in their last place: m1 leaves the begin-group flag out and reads
  // 0, m2 gives 1.
  EXPECT_EQ(Keyed(L"PopupControls", L"menu"), L"M1^Button^A^0|M2^CheckBox^FIND^1");
  // Unknown keys and other types read empty.
  for (const wchar_t* name : {L"EditFieldText", L"EditFieldHint", L"LabelText", L"PopupControls",
                              L"ComboText", L"TabGroups"})
    EXPECT_EQ(Keyed(name, L"nosuch"), L"") << name;
  // The keys "search" and "note" both exist, but name an edit and a label, so the empty text here
  // comes from the type check and not from a failed lookup.
  EXPECT_EQ(Keyed(L"LabelText", L"search"), L"");
  EXPECT_EQ(Keyed(L"PopupControls", L"note"), L"");
}

TEST(RibbonListsHostedBeforeWindow, EveryListReadsEmptyAndTakesNothing) {
  // Registration has to come first, as CLSIDFromProgID finds the class through the registry
  // entries it makes.
  ASSERT_EQ(zel::testing::Regsvr32(L"ZelControls.dll"), 0);
  // COM must be initialized on this thread before CoCreateInstance. SUCCEEDED also accepts
  // S_FALSE, the answer when it already was, and that too is paired with OleUninitialize.
  ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
  CLSID clsid;
  ASSERT_EQ(::CLSIDFromProgID(zel::ribbontest::kProgId, &clsid), S_OK);
  IDispatch* p = nullptr;
  ASSERT_EQ(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                               reinterpret_cast<void**>(&p)),
            S_OK);
  zel::testing::DispatchDriver d(p);
  // One text serves for all the properties. Its first record has six places, as many as the
  // longest record, that of a control.
  const std::wstring list = L(L"a^b^Button^c^1^2|d^e");
  for (const wchar_t* name : {L"Commands", L"Controls", L"Groups", L"QuickAccessControls", L"Tabs",
                              L"SelectedTab"}) {
    // Setting a property without a window is not an error for the caller: the call succeeds and
    // the value is dropped, as the next line shows.
    EXPECT_TRUE(d.SetProperty(name, VariantArg(list.c_str())).ok()) << name;
    EXPECT_EQ(d.GetProperty(name).Text(), L"") << name;
  }
  for (const wchar_t* name : {L"TabGroups", L"ComboList", L"ComboText", L"EditFieldHint",
                              L"EditFieldText", L"GalleryItems", L"PopupControls", L"LabelText"}) {
    EXPECT_TRUE(d.SetIndexed(name, VariantArg(L"a"), VariantArg(list.c_str())).ok()) << name;
    EXPECT_EQ(d.GetIndexed(name, VariantArg(L"a")).Text(), L"") << name;
  }
  p->Release();
  ::OleUninitialize();
}

}  // namespace
