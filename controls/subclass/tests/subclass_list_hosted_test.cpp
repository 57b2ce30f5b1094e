// The subclassed edit box's drop-down list as the host drives it: the
// Subclass control by ProgID on the host form beside native edits, the list
// defined and filled by name, typed into with real keys, picked with the
// mouse, and its events recorded.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include <versionhelpers.h>

#include "controls/subclass/tests/SubclassHostedTest.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/SplitText.h"

namespace {

using zel::host::HostedControl;
using zel::subclass_testing::SubclassHosted;
using zel::subclass_testing::WindowText;
using zel::testing::VariantArg;

constexpr DISPID kOnComboClick = 2;
constexpr DISPID kOnOptionClick = 3;
constexpr DISPID kOnComboVirtualData = 5;

// The two pointers give the positions as full DWORDs, where the message's return value has just 16
// bits for each. The end lies one past the last selected character: "Apple" with its "A" typed and
// the rest selected gives {1, 5}.
std::pair<DWORD, DWORD> SelectionOf(HWND hWnd) {
  DWORD s = 0, e = 0;
  ::SendMessageW(hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  return {s, e};
}

// Called once per window of the enumeration. FALSE stops it at the first match, so a later window
// cannot overwrite the handle written through p; TRUE goes on to the next.
BOOL CALLBACK FindShownList(HWND hWnd, LPARAM p) {
  WCHAR sz[32] = {};
  ::GetWindowTextW(hWnd, sz, 32);
  // The title alone is not enough: a list window that exists but is hidden has to count as no
  // list, or the tests could not tell a closed list from an open one.
  if (lstrcmpW(sz, L"ComboPopup") == 0 && ::IsWindowVisible(hWnd)) {
    *reinterpret_cast<HWND*>(p) = hWnd;
    return FALSE;
  }
  return TRUE;
}

// The thread's drop-down list window that is shown, or null.
HWND ShownList() {
  // Stays null when no window matches. The enumeration covers the calling thread's windows, so the
  // list is found because the control runs on the test's own thread.
  HWND found = nullptr;
  ::EnumThreadWindows(::GetCurrentThreadId(), &FindShownList, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The last three arguments of one OnComboVirtualData event in their order, copied out of the
// event's variants so that a whole run of events can be compared with a literal list. The first
// argument is left out.
struct VirtualData {
  std::wstring newText, oldText;
  long deleting;
  // Used by EXPECT_EQ when it compares two vectors of these; a field added to the struct has to be
  // added here too or differences in it pass unnoticed.
  bool operator==(const VirtualData& o) const {
    return newText == o.newText && oldText == o.oldText && deleting == o.deleting;
  }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// VirtualData. Without it a failed comparison prints the struct's raw bytes.
void PrintTo(const VirtualData& v, std::ostream* os) {
  *os << ::testing::PrintToString(v.newText) << "/" << ::testing::PrintToString(v.oldText) << "/"
      << v.deleting;
}

class SubclassListHosted : public SubclassHosted {
 protected:
  // The base runs first because the other delimiters are worked out from its m_fm.
  void SetUp() override {
    SubclassHosted::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, not from this one.
    // Without the check the code would go on to read m_fm[0] although the set-up had failed.
    if (HasFatalFailure()) return;
    // The delimiters below the field mark, one character value apart.
    m_vm = std::wstring(1, static_cast<wchar_t>(m_fm[0] - 1));
    // The value two below the field mark is skipped. With a field mark of 254, say, the marks here
    // are 253 for m_vm, 251 for m_tm and 250 for m_stm.
    m_tm = std::wstring(1, static_cast<wchar_t>(m_fm[0] - 3));
    m_stm = std::wstring(1, static_cast<wchar_t>(m_fm[0] - 4));
  }
  // A list definition with the given fields set, the rest empty.
  std::wstring Definition(std::initializer_list<std::pair<int, const wchar_t*>> fields) const {
    // Fields are numbered from 0, so the numbers passed in must lie between 0 and 24; nothing
    // checks them. Field 4 is the text after the fourth value mark, and a field named twice keeps
    // its last value.
    std::vector<std::wstring> f(25);
    for (const auto& p : fields) f[p.first] = p.second;
    return zel::testing::Join(f, m_vm);
  }
  // Rows at @TM, their columns at @STM.
  std::wstring Rows(std::initializer_list<std::initializer_list<const wchar_t*>> rows) const {
    // Marks go in front of each row and column but the first, so none trails at the end. {{"1",
    // "one"}, {"2", "two"}} becomes 1 @STM one @TM 2 @STM two, the same form ComboData reads back.
    std::wstring s;
    bool firstRow = true;
    for (const auto& row : rows) {
      if (!firstRow) s += m_tm;
      firstRow = false;
      bool firstCol = true;
      for (const wchar_t* col : row) {
        if (!firstCol) s += m_stm;
        firstCol = false;
        s += col;
      }
    }
    return s;
  }
  // The rows are chosen for their beginnings: "A" and "Ap" fit the first two and stop at Apple,
  // "Apr" fits Apricot alone, and Banana stays out of the way. Many expected texts and row numbers
  // below depend on this order.
  std::wstring Fruits() const { return Rows({{L"Apple"}, {L"Apricot"}, {L"Banana"}}); }
  // Order matters: the properties are addressed by name, and the name exists once the box is
  // subclassed. The "1" before the definition turns the list on, as a "0" there removes it. Tests
  // with more than one box pass a different y for each.
  HWND ListEdit(const wchar_t* name, const std::wstring& definition, const std::wstring& rows,
                int y = 10) {
    HWND hEdit = Native(L"Edit", y);
    Subclass(hEdit, name);
    SetIndexed(L"Combo", name, VariantArg(L"1" + m_fm + definition));
    SetIndexed(L"ComboData", name, VariantArg(rows));
    return hEdit;
  }
  // Asks the control for its own view of the list; ShownList looks at the windows on the screen
  // instead.
  bool Dropped(const wchar_t* name) { return Number(L"ComboDropDown", name) == 1; }
  // Keeps the order in which the events fired and passes over other events. Call ClearEvents
  // first, or events from earlier keys are still among them.
  std::vector<VirtualData> VirtualEvents() const {
    std::vector<VirtualData> out;
    for (const auto& e : m_control->events())
      if (e.dispid == kOnComboVirtualData)
        out.push_back({V_BSTR(&e.args[1].get()), V_BSTR(&e.args[2].get()), V_I4(&e.args[3].get())});
    return out;
  }
  // Characters the record takes as Windows gives them; the host form's
  // dialog navigation would turn a real Escape or Enter into a command.
  static void Char(HWND hEdit, wchar_t ch) { ::SendMessageW(hEdit, WM_CHAR, ch, 1); }
  std::wstring m_vm, m_tm, m_stm;
};

// Field 4 is what differs between the two boxes, so it is the one that completes. The text goes
// from "A" to "Apple", and after "PR" to "Apricot".
TEST_F(SubclassListHosted, TypingCompletesFromTheFirstMatchingRow) {
  HWND hEdit = ListEdit(L"FRUIT", Definition({{4, L"1"}, {8, L"1"}}), Fruits());
  m_control->ClearEvents();
  Keys(hEdit, L"A");
  EXPECT_EQ(WindowText(hEdit), L"Apple");
  // The selection starts after what was typed and runs to the end, so the next key replaces the
  // completed part: "P" over "pple" makes "Ap", which completes to "Apple" again.
  EXPECT_EQ(SelectionOf(hEdit), std::make_pair(DWORD{1}, DWORD{5}));
  EXPECT_TRUE(Dropped(L"FRUIT"));
  Keys(hEdit, L"PR");
  EXPECT_EQ(WindowText(hEdit), L"Apricot");
  EXPECT_EQ(SelectionOf(hEdit), std::make_pair(DWORD{3}, DWORD{7}));
  EXPECT_EQ(Number(L"ComboSelPos", L"FRUIT"), 2);
  // Each key reports its text first; a key that replaced a longer
  // selection reports that shortening as well.
  const std::vector<VirtualData> expected = {{L"a", L"", 0},
                                             {L"Ap", L"Apple", 1},
                                             {L"Ap", L"Apple", 0},
                                             {L"Apr", L"Apple", 1},
                                             {L"Apr", L"Apple", 0}};
  // The first text is a lower-case "a" because the event fires before the row's own spelling is
  // put in the box. "P" then turns "Apple", five characters, into "Ap", two, which is reported as
  // a shortening with 1 and as typing with 0.
  EXPECT_EQ(VirtualEvents(), expected);

  // Without auto-complete the text stays as typed and no row is chosen.
  HWND hPlain = ListEdit(L"PLAIN", Definition({{8, L"1"}}), Fruits(), 40);
  Keys(hPlain, L"AP");
  // Lower case, as the keys gave it: no row's text has replaced it.
  EXPECT_EQ(WindowText(hPlain), L"ap");
  EXPECT_EQ(Number(L"ComboSelPos", L"PLAIN"), 0);
}

// Field 22 is the difference between the two boxes. "X" over the selected "pple" would make "Ax",
// which no row begins with, so the box falls back to the "A" typed before, without its completion,
// and row 1 stays chosen.
TEST_F(SubclassListHosted, LimitToListRefusesATextThatMatchesNoRow) {
  HWND hEdit = ListEdit(L"LIMIT", Definition({{4, L"1"}, {8, L"1"}, {22, L"1"}}), Fruits());
  Keys(hEdit, L"A");
  ASSERT_EQ(WindowText(hEdit), L"Apple");
  Keys(hEdit, L"X");
  EXPECT_EQ(WindowText(hEdit), L"A");
  EXPECT_EQ(Number(L"ComboSelPos", L"LIMIT"), 1);
  // Not limited: the text matching nothing stays.
  HWND hFree = ListEdit(L"FREE", Definition({{4, L"1"}, {8, L"1"}}), Fruits(), 40);
  Keys(hFree, L"AX");
  // The capital comes from the completion to "Apple", the small "x" from the key itself.
  EXPECT_EQ(WindowText(hFree), L"Ax");
}

TEST_F(SubclassListHosted, BackspaceAndDeleteReportDeletingAndAFullStopTyping) {
  HWND hEdit = ListEdit(L"DEL", Definition({{4, L"1"}, {8, L"1"}}), Fruits());
  m_control->ClearEvents();
  // The character code of a full stop, 0x2E, is also the virtual key code of Delete. Code that
  // mixes up the two would report this key as deleting, so the last value has to be 0.
  Keys(hEdit, std::wstring(1, VK_OEM_PERIOD));
  ASSERT_EQ(VirtualEvents(), (std::vector<VirtualData>{{L".", L"", 0}}));
  // Deleting it clears the filter the full stop left.
  Keys(hEdit, std::wstring(1, VK_BACK) + L"A");
  ASSERT_EQ(WindowText(hEdit), L"Apple");
  m_control->ClearEvents();
  Keys(hEdit, std::wstring(1, VK_BACK));
  // The completed part goes and nothing completes it again.
  EXPECT_EQ(WindowText(hEdit), L"A");
  EXPECT_EQ(VirtualEvents(), (std::vector<VirtualData>{{L"A", L"Apple", 1}}));
  m_control->ClearEvents();
  // Home is needed because the caret stands behind the "A", where Delete has nothing to remove.
  Keys(hEdit, std::wstring(1, VK_HOME) + std::wstring(1, VK_DELETE));
  EXPECT_EQ(WindowText(hEdit), L"");
  EXPECT_EQ(VirtualEvents(), (std::vector<VirtualData>{{L"", L"", 1}}));
}

// Each row is set against PLAIN: field 12 closes the list once the box is emptied, field 15 keeps
// typing from opening it, and field 16 drops the chosen row on Delete. Fields 13 and 14 have no
// row here; the tests of the arrow keys and of the focus cover them.
TEST_F(SubclassListHosted, Fields12To16ShapeTypingAndDeleting) {
  const struct {
    const wchar_t* name;
    std::initializer_list<std::pair<int, const wchar_t*>> fields;
    bool openAfterTyping, openWhenEmptied;
    long selAfterDelete;
  } rows[] = {{L"PLAIN", {}, true, true, 1},
              {L"F12", {{12, L"1"}}, true, false, 1},
              // Deleting is no typing: emptied, the list shows all rows.
              {L"F15", {{15, L"1"}}, false, true, 1},
              {L"F16", {{16, L"1"}}, true, true, 0}};
  int y = 10;
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(r.name)));
    // Fields 4 and 8 are common to all rows. Definition takes an initializer_list, which cannot be
    // put together at run time, so the definition is built from this vector by hand in the same
    // 25-field layout.
    std::vector<std::pair<int, const wchar_t*>> fields{{4, L"1"}, {8, L"1"}};
    fields.insert(fields.end(), r.fields.begin(), r.fields.end());
    HWND hEdit = Native(L"Edit", y);
    y += 30;
    Subclass(hEdit, r.name);
    std::vector<std::wstring> f(25);
    for (const auto& p : fields) f[p.first] = p.second;
    const std::wstring def = zel::testing::Join(f, m_vm);
    SetIndexed(L"Combo", r.name, VariantArg(L"1" + m_fm + def));
    SetIndexed(L"ComboData", r.name, VariantArg(Fruits()));
    Keys(hEdit, L"A");
    ASSERT_EQ(WindowText(hEdit), L"Apple");
    EXPECT_EQ(Dropped(r.name), r.openAfterTyping);
    // Delete takes the completed part: the row stays chosen unless field 16.
    Keys(hEdit, std::wstring(1, VK_DELETE));
    EXPECT_EQ(WindowText(hEdit), L"A");
    EXPECT_EQ(Number(L"ComboSelPos", r.name), r.selAfterDelete);
    // The caret stands behind the "A" that Delete left, so this empties the box and shows whether
    // the list is open over an empty text.
    Keys(hEdit, std::wstring(1, VK_BACK));
    EXPECT_EQ(WindowText(hEdit), L"");
    EXPECT_EQ(Dropped(r.name), r.openWhenEmptied);
  }
}

TEST_F(SubclassListHosted, EscapeClosesTheListAndEnterChoosesItsRow) {
  HWND hEdit = ListEdit(L"KEYS", Definition({{4, L"1"}, {8, L"1"}}), Fruits());
  Keys(hEdit, L"A");
  ASSERT_TRUE(Dropped(L"KEYS"));
  Char(hEdit, 27);
  EXPECT_FALSE(Dropped(L"KEYS"));
  EXPECT_EQ(WindowText(hEdit), L"Apple");
  // Closed already, Escape hides nothing more and the list still opens.
  Char(hEdit, 27);
  ::SendMessageW(hEdit, WM_SYSKEYDOWN, VK_DOWN, 1 | (1 << 29));
  // The key sent is Alt+Down: bit 29 of the lParam marks Alt as held. It opens the list although
  // Escape was sent twice, so the second Escape has left no state behind that blocks it.
  EXPECT_TRUE(Dropped(L"KEYS"));

  // Row 1 is still chosen from the typing, so one step down reaches row 2, which Enter then
  // reports.
  Keys(hEdit, std::wstring(1, VK_DOWN));
  EXPECT_EQ(WindowText(hEdit), L"Apricot");
  // Drops the events of the typing so that the count below covers Enter alone.
  m_control->ClearEvents();
  Char(hEdit, 13);
  EXPECT_FALSE(Dropped(L"KEYS"));
  ASSERT_EQ(CountEvents(kOnComboClick), 1u);
  const auto& e = m_control->events().back();
  EXPECT_STREQ(V_BSTR(&e.args[0].get()), L"KEYS");
  EXPECT_EQ(V_I4(&e.args[1].get()), 2);
  EXPECT_STREQ(V_BSTR(&e.args[2].get()), L"Apricot");
  // Enter with the list closed is the box's own.
  Char(hEdit, 13);
  EXPECT_EQ(CountEvents(kOnComboClick), 1u);
}

// In the table an empty afterTwoDowns stands for arrow keys that do nothing, and the checks
// further down branch on it. STAYS shows that the keys move the row with the list closed; NOKEYS
// shows that field 13 wins over field 18.
TEST_F(SubclassListHosted, UpAndDownMoveTheListsSelectionIntoTheBox) {
  const struct {
    const wchar_t* name;
    std::initializer_list<std::pair<int, const wchar_t*>> fields;
    bool opens;
    const wchar_t* afterTwoDowns;
  } rows[] = {{L"OPENS", {{18, L"1"}}, true, L"Apricot"},
              {L"STAYS", {}, false, L"Apricot"},
              {L"NOKEYS", {{13, L"1"}, {18, L"1"}}, false, L""}};
  int y = 10;
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(r.name)));
    HWND hEdit = ListEdit(r.name, Definition(r.fields), Fruits(), y);
    y += 30;
    Keys(hEdit, std::wstring(1, VK_DOWN));
    EXPECT_EQ(Dropped(r.name), r.opens);
    if (r.opens) {
      EXPECT_EQ(WindowText(hEdit), L"Apple");
      EXPECT_EQ(SelectionOf(hEdit), std::make_pair(DWORD{0}, DWORD{5}));
    }
    // The second Down goes from row 1 to row 2, whether or not the first opened the list, and Up
    // goes back to row 1.
    Keys(hEdit, std::wstring(1, VK_DOWN));
    EXPECT_EQ(WindowText(hEdit), r.afterTwoDowns);
    Keys(hEdit, std::wstring(1, VK_UP));
    if (*r.afterTwoDowns) {
      EXPECT_EQ(WindowText(hEdit), L"Apple");
    }
    EXPECT_EQ(Number(L"ComboSelPos", r.name), *r.afterTwoDowns ? 1 : 0);
  }
}

TEST_F(SubclassListHosted, TheFocusOpensTheListAsFields9And14Say) {
  // A box with no record, there to hold the focus in between. SetFocus on a window that already
  // has the focus sends no focus message, so each check has to begin somewhere else.
  HWND hOther = Native(L"Edit", 200);
  const struct {
    const wchar_t* name;
    std::initializer_list<std::pair<int, const wchar_t*>> fields;
    bool emptyOpens, filledOpens;
  } rows[] = {{L"F9", {{9, L"1"}}, true, true},
              {L"F9F14", {{9, L"1"}, {14, L"1"}}, true, false},
              {L"NONE", {{14, L"1"}}, false, false}};
  int y = 10;
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(r.name)));
    HWND hEdit = ListEdit(r.name, Definition(r.fields), Fruits(), y);
    y += 30;
    ::SetFocus(hOther);
    ::SetFocus(hEdit);
    EXPECT_EQ(Dropped(r.name), r.emptyOpens);
    ::SetFocus(hOther);
    EXPECT_FALSE(Dropped(r.name));
    ::SetWindowTextW(hEdit, L"zz");
    ::SetFocus(hEdit);
    // The text "zz" fits no row, so what counts here is that the box is not empty. With field 14
    // beside field 9 the list then stays closed, while field 14 alone opens nothing in either
    // state.
    EXPECT_EQ(Dropped(r.name), r.filledOpens);
    // The whole text is selected on the way in.
    EXPECT_EQ(SelectionOf(hEdit), std::make_pair(DWORD{0}, DWORD{2}));
    ::SetFocus(hOther);
  }
}

TEST_F(SubclassListHosted, TheHostsTextSelectsItsRowAndTheRecordsOwnDoesNot) {
  // The first column repeats on purpose: rows 1 and 3 are both "Apple" and differ in the second
  // column, which shows which of them is chosen.
  HWND hEdit = ListEdit(L"SEL", Definition({}),
                        Rows({{L"Apple", L"red"}, {L"Apricot", L"orange"}, {L"Apple", L"green"}}));
  ::SetWindowTextW(hEdit, L"Apricot");
  EXPECT_EQ(Number(L"ComboSelPos", L"SEL"), 2);
  // The row's columns come back at the field mark, not at the @STM they were stored with.
  EXPECT_EQ(GetIndexed(L"ComboRowData", L"SEL"), L"Apricot" + m_fm + L"orange");
  ::SetWindowTextW(hEdit, L"Cherry");
  EXPECT_EQ(Number(L"ComboSelPos", L"SEL"), 0);
  EXPECT_EQ(GetIndexed(L"ComboRowData", L"SEL"), L"");
  // The third row's text is the first row's too: set by the record, it
  // keeps the third row.
  SetIndexed(L"ComboSelPos", L"SEL", VariantArg(3L));
  EXPECT_EQ(WindowText(hEdit), L"Apple");
  EXPECT_EQ(Number(L"ComboSelPos", L"SEL"), 3);
  EXPECT_EQ(GetIndexed(L"ComboRowData", L"SEL"), L"Apple" + m_fm + L"green");
  SetIndexed(L"ComboSelPos", L"SEL", VariantArg(0L));
  // Setting 0 does not clear the choice: row 3 stays. A number past the last row, such as 9 of 3,
  // does empty the box.
  EXPECT_EQ(Number(L"ComboSelPos", L"SEL"), 3);
  SetIndexed(L"ComboSelPos", L"SEL", VariantArg(2L));
  EXPECT_EQ(WindowText(hEdit), L"Apricot");
  SetIndexed(L"ComboSelPos", L"SEL", VariantArg(9L));
  EXPECT_EQ(WindowText(hEdit), L"");
  ::SetWindowTextW(hEdit, L"Apple");
  // A text set by the host is looked up from the top, so the first "Apple" wins, although row 3
  // had been chosen before.
  EXPECT_EQ(Number(L"ComboSelPos", L"SEL"), 1);
  EXPECT_EQ(m_control->SetIndexed(L"ComboRowData", VariantArg(L"SEL"), VariantArg(L"x")).scode,
            CTL_E_SETNOTSUPPORTED);
}

TEST_F(SubclassListHosted, TheListsTextsReadBackAndItsRemovalTakesTheButton) {
  HWND hEdit = Native(L"Edit", 10);
  Subclass(hEdit, L"DEF");
  // Measured while the box has no list, as the width to which the removal has to bring it back.
  const int nPlain = ClientWidth(hEdit);
  // The width the option button takes from the client area: 15 pixels from Windows Vista on, 16
  // before.
  const int nB = ::IsWindowsVistaOrGreater() ? 15 : 16;
  EXPECT_EQ(GetIndexed(L"Combo", L"DEF"), L"0");
  EXPECT_EQ(GetIndexed(L"ComboData", L"DEF"), L"");
  const std::wstring rows = Rows({{L"1", L"one"}, {L"2", L"two"}, {L"3", L"three"}});
  // Column 2 is shown; column-wise (field 10 off) and row-wise stores read
  // the host's rows alike, and a new row text keeps the store's kind.
  for (const wchar_t* rowWise : {L"0", L"1"}) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(rowWise)));
    SetIndexed(L"Combo", L"DEF", VariantArg(L"1" + m_fm + Definition({{3, L"2"}, {10, rowWise}})));
    EXPECT_EQ(Number(L"OptionButton", L"DEF"), 1);
    EXPECT_EQ(ClientWidth(hEdit), nPlain - nB);
    const std::wstring def = GetIndexed(L"Combo", L"DEF");
    EXPECT_EQ(def.substr(0, 2), L"1" + m_fm);
    SetIndexed(L"ComboData", L"DEF", VariantArg(rows));
    EXPECT_EQ(GetIndexed(L"ComboData", L"DEF"), rows);
    SetIndexed(L"ComboSelPos", L"DEF", VariantArg(2L));
    EXPECT_EQ(WindowText(hEdit), L"two");
    // Storing the same rows again drops the chosen row, which the 0 below checks.
    SetIndexed(L"ComboData", L"DEF", VariantArg(rows));
    EXPECT_EQ(GetIndexed(L"ComboData", L"DEF"), rows);
    EXPECT_EQ(Number(L"ComboSelPos", L"DEF"), 0);
    const std::wstring back = GetIndexed(L"Combo", L"DEF");
    // Field 10 of the list's own definition, after "1" @FM.
    size_t at = 2;
    // Starts behind "1" and the field mark and steps past one value mark each time, so after ten
    // steps it stands on the first character of field 10.
    for (int i = 0; i < 10; ++i) at = back.find(m_vm, at) + 1;
    EXPECT_EQ(back.substr(at, 1), rowWise);
  }
  // The "0" in front removes the list whatever definition follows it, and the option button goes
  // with it.
  SetIndexed(L"Combo", L"DEF", VariantArg(L"0" + m_fm + Definition({})));
  EXPECT_EQ(GetIndexed(L"Combo", L"DEF"), L"0");
  EXPECT_EQ(Number(L"OptionButton", L"DEF"), 0);
  EXPECT_EQ(ClientWidth(hEdit), nPlain);

  // SubclassList's COB record brings a list with its definition.
  HWND hListed = Native(L"Edit", 40);
  Call(m_control, L"SubclassList",
       {VariantArg(std::to_wstring(Handle(hListed)) + m_fm + L"LISTED" + m_fm + L"cob" + m_fm +
                   Definition({{3, L"1"}}))});
  // The word in the record was passed as "cob", so its case does not matter.
  EXPECT_EQ(GetIndexed(L"Combo", L"LISTED").substr(0, 2), L"1" + m_fm);
  EXPECT_EQ(Number(L"OptionButton", L"LISTED"), 1);
}

// The row chosen in the last list is none of the new one's: leaving the
// box keeps its text.
TEST_F(SubclassListHosted, ANewListForgetsTheRowChosenInTheLast) {
  // Takes the focus from the box at the end, since leaving the box is the moment when a row still
  // remembered could write its text.
  HWND hOther = Native(L"Edit", 200);
  HWND hEdit = ListEdit(L"NEW", Definition({}), Fruits());
  ::SetFocus(hEdit);
  SetIndexed(L"ComboSelPos", L"NEW", VariantArg(2L));
  ASSERT_EQ(WindowText(hEdit), L"Apricot");
  const std::wstring rows = Rows({{L"Cherry"}, {L"Damson"}});
  // The new rows come inside the definition, in field 2, and not through ComboData. "Apricot" is
  // not among them, so row 2 would now mean "Damson".
  SetIndexed(L"Combo", L"NEW", VariantArg(L"1" + m_fm + Definition({{2, rows.c_str()}})));
  EXPECT_EQ(Number(L"ComboSelPos", L"NEW"), 0);
  ::SetFocus(hOther);
  EXPECT_EQ(WindowText(hEdit), L"Apricot");
}

TEST_F(SubclassListHosted, TheOptionButtonOpensTheListUnlessField7Says) {
  HWND hEdit = ListEdit(L"DROP", Definition({}), Fruits());
  m_control->ClearEvents();
  // The list reacts to the press, not the release: the first press opens it and the second closes
  // it. Each press is released before the next one so that the button starts afresh.
  Press(hEdit, OptionPoint(hEdit));
  EXPECT_TRUE(Dropped(L"DROP"));
  Release(hEdit, OptionPoint(hEdit));
  Press(hEdit, OptionPoint(hEdit));
  EXPECT_FALSE(Dropped(L"DROP"));
  Release(hEdit, OptionPoint(hEdit));
  EXPECT_EQ(CountEvents(kOnOptionClick), 0u);

  HWND hClick = ListEdit(L"CLICK", Definition({{7, L"1"}}), Fruits(), 40);
  Press(hClick, OptionPoint(hClick));
  Release(hClick, OptionPoint(hClick));
  EXPECT_FALSE(Dropped(L"CLICK"));
  // The events were cleared once, before the first box, so this count takes in both boxes: none
  // from DROP and one from CLICK.
  EXPECT_EQ(CountEvents(kOnOptionClick), 1u);
}

TEST_F(SubclassListHosted, ARowPickedWithTheMouseFillsTheBoxAndFiresOnce) {
  HWND hEdit = ListEdit(L"PICK", Definition({}), Fruits());
  ::SetFocus(hEdit);
  SetIndexed(L"ComboDropDown", L"PICK", VariantArg(1L));
  HWND hList = ShownList();
  ASSERT_NE(hList, nullptr);
  RECT rcList{}, rcEdit{};
  ::GetWindowRect(hList, &rcList);
  ::GetWindowRect(hEdit, &rcEdit);
  EXPECT_EQ(rcList.left, rcEdit.left);
  EXPECT_EQ(rcList.top, rcEdit.bottom);
  EXPECT_GE(rcList.right - rcList.left, rcEdit.right - rcEdit.left);
  // The points below take 1 pixel of border and rows 14 high: 1 + 14 + 7 = 22 is the middle of row
  // two. The hit test is given screen coordinates, the button message client coordinates, hence
  // the two forms of the same point.
  m_control->ClearEvents();
  // Over the second row (below the border), then the button goes up.
  const POINT row{rcList.left + 10, rcList.top + 1 + 14 + 7};
  ::SendMessageW(hList, WM_NCHITTEST, 0, MAKELPARAM(row.x, row.y));
  ::SendMessageW(hList, WM_LBUTTONUP, 0, MAKELPARAM(10, 1 + 14 + 7));
  EXPECT_EQ(WindowText(hEdit), L"Apricot");
  EXPECT_EQ(SelectionOf(hEdit), std::make_pair(DWORD{0}, DWORD{7}));
  EXPECT_FALSE(Dropped(L"PICK"));
  ASSERT_EQ(CountEvents(kOnComboClick), 1u);
  EXPECT_EQ(V_I4(&m_control->events().back().args[1].get()), 2);
  // A release below the last row reports no row: nothing happens.
  ::SendMessageW(hEdit, 0x414, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L""));
  EXPECT_EQ(WindowText(hEdit), L"Apricot");
  EXPECT_EQ(CountEvents(kOnComboClick), 1u);

  // A handler that releases the record while the list reports its pick.
  HostedControl* c = m_control;
  // The handler runs while the list is still inside its own button message. The release takes the
  // record and the list window away, and the code that fired the event must not touch them when
  // the call returns.
  m_control->SetEventHandler([c](DISPID dispid, DISPPARAMS*) {
    if (dispid == kOnComboClick) c->Call(L"Unsubclass", {VariantArg(L"PICK")});
    return S_OK;
  });
  SetIndexed(L"ComboDropDown", L"PICK", VariantArg(1L));
  hList = ShownList();
  ASSERT_NE(hList, nullptr);
  ::SendMessageW(hList, WM_NCHITTEST, 0, MAKELPARAM(row.x, rcList.top + 8));
  ::SendMessageW(hList, WM_LBUTTONUP, 0, MAKELPARAM(10, 8));
  EXPECT_FALSE(HasRecord(hEdit));
  EXPECT_FALSE(::IsWindow(hList));
  // Height 8 is the middle of row one, 1 + 7. The text is there although the record is gone, so
  // the box was filled before the event fired.
  EXPECT_EQ(WindowText(hEdit), L"Apple");
  ::SetWindowTextW(hEdit, L"alive");
  EXPECT_EQ(WindowText(hEdit), L"alive");
}

// The real pointer: the click leaves the box its focus and the list its
// row.
TEST_F(SubclassListHosted, ARealClickOnTheListPicksItsRow) {
  HWND hEdit = ListEdit(L"CLICKED", Definition({}), Fruits());
  ::ShowWindow(m_form.hwnd(), SW_SHOW);
  ::SetForegroundWindow(m_form.hwnd());
  ::SetFocus(hEdit);
  SetIndexed(L"ComboDropDown", L"CLICKED", VariantArg(1L));
  HWND hList = ShownList();
  ASSERT_NE(hList, nullptr);
  RECT rcList{};
  ::GetWindowRect(hList, &rcList);
  m_control->ClearEvents();
  // 1 + 2 * 14 + 7 = 36 is the middle of row three. The form was shown and brought to the front
  // first because real input goes to whatever window lies under the pointer.
  ASSERT_TRUE(zel::testing::MovePointer(POINT{rcList.left + 10, rcList.top + 1 + 2 * 14 + 7}));
  // Lets the pointer's move reach the list before the button goes down, so that the click finds
  // the row under it.
  zel::testing::PumpFor(30);
  ASSERT_TRUE(zel::testing::ClickPointer());
  // Injected input arrives through the message queue, so the test pumps until the event comes, for
  // two seconds at most.
  zel::testing::PumpUntil([&] { return CountEvents(kOnComboClick) > 0; }, 2000);
  // Moves the pointer off the list so that it does not rest over the windows of later tests.
  zel::testing::ParkPointer();
  EXPECT_EQ(WindowText(hEdit), L"Banana");
  EXPECT_EQ(::GetFocus(), hEdit);
  ASSERT_EQ(CountEvents(kOnComboClick), 1u);
  EXPECT_EQ(V_I4(&m_control->events().back().args[1].get()), 3);
}

TEST_F(SubclassListHosted, TheWheelOverTheListScrollsItAndTheListFollowsTheForm) {
  HWND hEdit = ListEdit(L"WHEEL", Definition({{6, L"3"}}),
                        Rows({{L"1"}, {L"2"}, {L"3"}, {L"4"}, {L"5"}, {L"6"}, {L"7"}, {L"8"}}));
  ::SetFocus(hEdit);
  SetIndexed(L"ComboDropDown", L"WHEEL", VariantArg(1L));
  HWND hList = ShownList();
  ASSERT_NE(hList, nullptr);
  RECT rcList{};
  ::GetWindowRect(hList, &rcList);
  // The high word holds the turn as a signed number; negative means towards the user, which
  // scrolls down.
  const WPARAM down = MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA));
  // Away from the list the box has the wheel.
  ::SendMessageW(hEdit, WM_MOUSEWHEEL, down, MAKELPARAM(rcList.right + 40, rcList.bottom + 40));
  // Both wheel messages go to the edit box, and the screen point in them decides: 40 pixels beyond
  // the list's corner leaves its position at 0, 5 pixels inside moves it by one.
  EXPECT_EQ(::GetScrollPos(hList, SB_VERT), 0);
  ::SendMessageW(hEdit, WM_MOUSEWHEEL, down, MAKELPARAM(rcList.left + 5, rcList.top + 5));
  EXPECT_EQ(::GetScrollPos(hList, SB_VERT), 1);

  RECT rcForm{};
  ::GetWindowRect(m_form.hwnd(), &rcForm);
  ::SetWindowPos(m_form.hwnd(), nullptr, rcForm.left + 30, rcForm.top + 20, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Lets the messages left by the form's move run before the rectangles are read.
  zel::testing::DispatchPending();
  RECT rcEdit{};
  ::GetWindowRect(hEdit, &rcEdit);
  ::GetWindowRect(hList, &rcList);
  EXPECT_EQ(rcList.left, rcEdit.left);
  EXPECT_EQ(rcList.top, rcEdit.bottom);
  EXPECT_TRUE(::IsWindowVisible(hList));
  ::SetWindowPos(m_form.hwnd(), nullptr, rcForm.left, rcForm.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The box going takes the open list off the screen, also when the host
  // opened it on a box without the focus.
  ::SetFocus(m_form.hwnd());
  SetIndexed(L"ComboDropDown", L"WHEEL", VariantArg(1L));
  ASSERT_NE(ShownList(), nullptr);
  ::DestroyWindow(hEdit);
  EXPECT_EQ(ShownList(), nullptr);
}

TEST_F(SubclassListHosted, AListBoxCompletesTheTextWithoutEvents) {
  // Made without LBS_SORT, so the items keep the order in which they are added: Banana 0,
  // blueberry 1, Cherry 2. LB_GETCURSEL counts from 0, unlike ComboSelPos, where 0 means no row.
  HWND hList =
      m_form.AddNativeControl(L"ListBox", L"", WS_BORDER | LBS_NOTIFY, 0, RECT{200, 10, 300, 100});
  ASSERT_NE(hList, nullptr);
  for (const wchar_t* item : {L"Banana", L"blueberry", L"Cherry"})
    ::SendMessageW(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  HWND hEdit = Native(L"Edit", 10);
  Subclass(hEdit, L"FILL");
  SetIndexed(L"AutoFillListBox", L"FILL", VariantArg(Handle(hList)));
  EXPECT_EQ(Number(L"AutoFillListBox", L"FILL"), Handle(hList));
  m_control->ClearEvents();
  Keys(hEdit, L"B");
  EXPECT_EQ(WindowText(hEdit), L"Banana");
  EXPECT_EQ(SelectionOf(hEdit), std::make_pair(DWORD{1}, DWORD{6}));
  EXPECT_EQ(::SendMessageW(hList, LB_GETCURSEL, 0, 0), 0);
  Keys(hEdit, L"L");
  // "BL" matches without regard to case, and the box takes the item's own spelling. The "X" that
  // follows fits no item, so "blx" stays and nothing completes it.
  EXPECT_EQ(WindowText(hEdit), L"blueberry");
  EXPECT_EQ(SelectionOf(hEdit), std::make_pair(DWORD{2}, DWORD{9}));
  EXPECT_EQ(::SendMessageW(hList, LB_GETCURSEL, 0, 0), 1);
  Keys(hEdit, L"X");
  EXPECT_EQ(WindowText(hEdit), L"blx");
  Keys(hEdit, std::wstring(3, VK_BACK));
  EXPECT_EQ(WindowText(hEdit), L"");
  EXPECT_EQ(::SendMessageW(hList, LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_TRUE(m_control->events().empty());
  // A handle that is no window leaves the box a plain one.
  SetIndexed(L"AutoFillListBox", L"FILL", VariantArg(12345L));
  Keys(hEdit, L"B");
  EXPECT_EQ(WindowText(hEdit), L"b");
}

TEST_F(SubclassListHosted, TheHostSuppliesRowsForTheKeyBeingTyped) {
  HWND hEdit = ListEdit(L"VIRT", Definition({{4, L"1"}, {8, L"1"}}), L"");
  HostedControl* c = m_control;
  // Captured by value, so the handler has the rows at hand without reaching into the fixture.
  const std::wstring rows = Rows({{L"Zebra"}, {L"Zulu"}});
  m_control->SetEventHandler([c, rows](DISPID dispid, DISPPARAMS* p) {
    // Arguments come last to first: Deleting is the first.
    if (dispid == kOnComboVirtualData && V_I4(&p->rgvarg[0]) == 0)
      c->SetIndexed(L"ComboData", VariantArg(L"VIRT"), VariantArg(rows));
    return S_OK;
  });
  // The box starts with no rows at all. The key fires the event, the handler stores the rows while
  // the key is still being handled, and the match runs afterwards, so "z" already completes to
  // "Zebra" with {1, 5} selected.
  Keys(hEdit, L"Z");
  EXPECT_EQ(WindowText(hEdit), L"Zebra");
  EXPECT_EQ(SelectionOf(hEdit), std::make_pair(DWORD{1}, DWORD{5}));
  EXPECT_EQ(Number(L"ComboSelPos", L"VIRT"), 1);
}

// The host's list definitions and rows, mutated, then keys on the box: no
// crash, no hang, and the texts read back in their forms.
TEST_F(SubclassListHosted, MutatedDefinitionsAndRowsKeepTheBoxWhole) {
  HWND hEdit = Native(L"Edit", 10);
  Subclass(hEdit, L"FUZZ");
  // The names are resolved once here, so that the loop calls by number and a missing name fails
  // before any mutation runs.
  DISPID combo = 0, data = 0, pos = 0;
  ASSERT_EQ(m_control->IdOfName(L"Combo", &combo), S_OK);
  ASSERT_EQ(m_control->IdOfName(L"ComboData", &data), S_OK);
  ASSERT_EQ(m_control->IdOfName(L"ComboSelPos", &pos), S_OK);
  ::SetFocus(hEdit);
  zel::testing::FuzzOptions options;
  options.count = 300;
  const std::wstring fm = m_fm;
  // The seeds are two definitions and one set of rows. One box serves all the mutations, so each
  // case starts from the list and text the last one left.
  zel::testing::FuzzText(
      {L"1" + fm + Definition({{0, L"A"}, {3, L"2"}, {4, L"1"}, {8, L"1"}, {22, L"1"}}),
       Rows({{L"Apple", L"1"}, {L"Apricot", L"2"}}),
       L"1" + fm + Definition({{6, L"2"}, {24, L"0"}})},
      [&](const std::wstring& text) {
        VariantArg id(L"FUZZ"), value(text);
        // The same text goes in both as definition and as rows, whichever it was mutated from. The
        // results are not looked at, since a refusal is as good as an acceptance here.
        m_control->Invoke(combo, DISPATCH_PROPERTYPUT, {id.get(), value.get()});
        m_control->Invoke(data, DISPATCH_PROPERTYPUT, {id.get(), value.get()});
        ::SendMessageW(hEdit, WM_CHAR, 'a', 1);
        ::SendMessageW(hEdit, WM_KEYDOWN, VK_DOWN, 1);
        ::SendMessageW(hEdit, WM_CHAR, '\b', 1);
        ::SendMessageW(hEdit, WM_CHAR, 13, 1);
        const std::wstring def = m_control->Invoke(combo, DISPATCH_PROPERTYGET, {id.get()}).Text();
        // Two forms are allowed: "0" for no list, or "1" and a field mark with the definition
        // behind them.
        if (def != L"0" && def.substr(0, 2) != L"1" + fm)
          return std::string("a definition read back wrong");
        const long sel =
            _wtol(m_control->Invoke(pos, DISPATCH_PROPERTYGET, {id.get()}).Text().c_str());
        // _wtol gives 0 for a text that is no number, so this catches negative rows alone. The
        // empty string returned at the end reports the case as passed.
        if (sel < 0) return std::string("a selection below none");
        return std::string();
      },
      options);
}

}  // namespace
