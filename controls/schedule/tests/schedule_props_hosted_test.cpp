// The Schedule's properties, lists and methods by name on a hosted
// control: the view and its copy on a change, the time axis and the date,
// the appearance values, the type library's declared-only members, the
// group tree read back from the tree pane, and the store's lists.
#include <winsock2.h>
// After winsock2.h:
#include <olectl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/schedule/tests/ScheduleHosted.h"
#include "core/graphics/ColorString.h"

namespace {

using zel::schedule_testing::ScheduleHosted;
using zel::testing::Join;

// The library's delimiters: the host program chooses the set, so the
// test reads it from the library (a new view's TimeRange), not its own.
WCHAR g_fm = 0;
// The mark is read at the moment of the call, so the text is right only once the fixture's SetUp
// has filled g_fm; a static table built from it would be joined with zero characters.
std::wstring FM(std::initializer_list<std::wstring> parts) { return Join(parts, g_fm); }
// The value mark is the code just below the field mark, so one known delimiter gives both. The
// cast is needed because the subtraction yields an int.
std::wstring VM(std::initializer_list<std::wstring> parts) {
  return Join(parts, static_cast<WCHAR>(g_fm - 1));
}

// Runs a colour through the library's own parser and writer, so an expectation has the spelling
// the control reads back and not the one the test wrote.
std::wstring Parsed(LPCWSTR lpszColor) {
  CColorString colour;
  colour.Parse(lpszColor);
  return std::wstring(colour.GetText());
}

class ScheduleProps : public ScheduleHosted {
 protected:
  // The base makes the control that the delimiters are read from, so it must run first and have
  // succeeded. The mark is then copied out of the fixture because FM and VM are free functions.
  void SetUp() override {
    ScheduleHosted::SetUp();
    if (HasFatalFailure()) return;
    ReadDelimiters();
    g_fm = fm;
  }
  std::wstring Indexed(const wchar_t* name, const std::wstring& index) {
    return m_control->GetIndexed(name, index).Text();
  }
  long IndexedLong(const wchar_t* name, const std::wstring& index) {
    return m_control->GetIndexed(name, index).Long();
  }
  // Checks that the write was accepted, not that it changed the value: an out-of-range flag index
  // also passes here, so tests must read the value back.
  void SetIndexed(const wchar_t* name, const std::wstring& index, const zel::host::VariantArg& v) {
    EXPECT_TRUE(m_control->SetIndexed(name, index, v).ok()) << ::testing::PrintToString(name);
  }
  void Call(const wchar_t* name, std::initializer_list<zel::host::VariantArg> args) {
    EXPECT_TRUE(m_control->Call(name, args).ok()) << ::testing::PrintToString(name);
  }
  // Host date-time text of hh:00 on today's shown date.
  std::wstring Today(int hour) { return HostTime(Long(L"Date"), hour); }
  // Fields in the list's order: entity, id, start, end, two left empty, name. The times use the
  // date shown when this is called, so items built before a change of Date keep the old day.
  std::wstring ApptItem(const std::wstring& entity, const std::wstring& id, int h0, int h1,
                        const std::wstring& name) {
    return VM({entity, id, Today(h0), Today(h1), L"", L"", name});
  }
  // The tree pane's items as "text(child, ...)" in order.
  std::wstring TreeText() {
    const HWND hTree = ::GetDlgItem(m_control->window(), ZEL_SCHEDULE_TREE_ID);
    std::wstring out;
    Dump(hTree, TreeView_GetRoot(hTree), out);
    return out;
  }
  // Siblings are walked by the loop and children by recursion, so the depth of the calls is that
  // of the tree. An empty tree gives a null root and leaves the text empty.
  static void Dump(HWND hTree, HTREEITEM h, std::wstring& out) {
    for (bool first = true; h; h = TreeView_GetNextSibling(hTree, h), first = false) {
      wchar_t text[64] = {};
      TVITEMW item = {};
      item.mask = TVIF_TEXT;
      item.hItem = h;
      item.pszText = text;
      item.cchTextMax = 64;
      TreeView_GetItem(hTree, &item);
      if (!first) out += L",";
      out += text;
      // Brackets appear only round existing children, so a group that has lost its last child
      // prints like a leaf, as C does in "A(D,B),C".
      if (HTREEITEM child = TreeView_GetChild(hTree, h)) {
        out += L"(";
        Dump(hTree, child, out);
        out += L")";
      }
    }
  }
};

// A View change builds the new view in the copy of the old one: settings
// stay, the layouts come back to their defaults, the view window is new.
TEST_F(ScheduleProps, ViewChangesKeepSettingsAndResetLayouts) {
  EXPECT_EQ(Text(L"View"), L"SingleDay");
  const std::wstring defaultLayout = Text(L"Layout");
  // LeadLayout serves as a valid layout text that differs from the default; without that
  // difference the reset checked below could not be seen.
  const std::wstring otherLayout = Text(L"LeadLayout");
  ASSERT_NE(defaultLayout, otherLayout);
  Set(L"Interval", 15L);
  Set(L"TimeRange", FM({L"8", L"17", L"2"}));
  Set(L"ConflictBehavior", L"All");
  Set(L"ConflictColor", L"Green");
  Set(L"Guides", FM({L"1", L"0", L"1"}));
  const std::wstring range = Text(L"TimeRange");
  const std::wstring colour = Text(L"ConflictColor");
  struct Case {
    const wchar_t* written;
    const wchar_t* read;
    // Whether the write replaces the view window; a write that names the view already shown must
    // leave window and layout alone.
    bool rebuilt;
  };
  // The order matters, since each case starts from the view the one before it left. "Week" reads
  // as MultiDayHorz, which is already up, so nothing is rebuilt; "Bogus" falls back to SingleDay,
  // which does replace the view, and the last case then finds SingleDay in place.
  const Case cases[] = {
      {L"singleDAYhorz", L"SingleDayHorz", true},
      {L"MULTIDAYHORZ", L"MultiDayHorz", true},
      {L"Week", L"MultiDayHorz", false},
      {L"multidayhorz", L"MultiDayHorz", false},
      {L"Bogus", L"SingleDay", true},
      {L"SingleDay", L"SingleDay", false},
  };
  for (const Case& c : cases) {
    // Put back before each change, because a rebuilt view has reset it and a kept one must still
    // show it.
    Set(L"Layout", otherLayout);
    const HWND hBefore = ::GetDlgItem(m_control->window(), ZEL_SCHEDULE_VIEW_ID);
    Set(L"View", c.written);
    const HWND hAfter = ::GetDlgItem(m_control->window(), ZEL_SCHEDULE_VIEW_ID);
    EXPECT_EQ(Text(L"View"), c.read) << c.written;
    EXPECT_EQ(hAfter != hBefore, c.rebuilt) << c.written;
    // The comparison binds tighter than the "and": the present window must exist, and the former
    // one must be gone exactly when a rebuild is expected.
    EXPECT_TRUE(::IsWindow(hAfter) && !::IsWindow(hBefore) == c.rebuilt) << c.written;
    EXPECT_EQ(Text(L"Layout"), c.rebuilt ? defaultLayout : otherLayout) << c.written;
    EXPECT_EQ(Long(L"Interval"), 15) << c.written;
    EXPECT_EQ(Text(L"TimeRange"), range) << c.written;
    EXPECT_EQ(Text(L"ConflictBehavior"), L"All") << c.written;
    EXPECT_EQ(Text(L"ConflictColor"), colour) << c.written;
    // Three guides were written and four are read; the fourth keeps its default 0.
    EXPECT_EQ(Text(L"Guides"), FM({L"1", L"0", L"1", L"0"})) << c.written;
  }
}

TEST_F(ScheduleProps, IntervalTakesDivisorsOfAnHourOnly) {
  EXPECT_EQ(Long(L"Interval"), 30);
  // The refused values come first, while the default 30 stands: 7 and 45 do not divide 60, and 0
  // and 61 lie outside the hour. Each must leave 30 as it was.
  const std::pair<long, long> cases[] = {{7, 30}, {45, 30}, {0, 30}, {61, 30}, {15, 15}, {60, 60}};
  for (const auto& [written, read] : cases) {
    Set(L"Interval", written);
    EXPECT_EQ(Long(L"Interval"), read) << written;
  }
}

TEST_F(ScheduleProps, IntervalSizeBelowFourOnlyInTheMultiDayView) {
  // The multi-day view comes last, so it is still shown when 20 is written after the loop.
  const std::pair<const wchar_t*, long> cases[] = {
      {L"SingleDay", 16}, {L"SingleDayHorz", 16}, {L"MultiDayHorz", 3}};
  for (const auto& [view, read] : cases) {
    Set(L"View", view);
    Set(L"IntervalSize", 3L);
    EXPECT_EQ(Long(L"IntervalSize"), read) << view;
  }
  Set(L"IntervalSize", 20L);
  EXPECT_EQ(Long(L"IntervalSize"), 20);
}

TEST_F(ScheduleProps, TimeRangeClamps) {
  EXPECT_EQ(Text(L"TimeRange"), FM({L"0", L"24", L"0"}));
  struct Case {
    std::wstring written, read;
  };
  // The end is kept at least an hour after the start, so 20 to 10 becomes 20 to 21 and an empty
  // text becomes 0 to 1. Hours are held within 0 and 24, blanks are dropped, and a third field
  // that is missing or no number reads 1.
  const Case cases[] = {
      {FM({L"8", L"17", L"2"}), FM({L"8", L"17", L"2"})},
      {FM({L"20", L"10"}), FM({L"20", L"21", L"1"})},
      {FM({L"-5", L"30"}), FM({L"0", L"24", L"1"})},
      {FM({L" 9 ", L" 12", L"x"}), FM({L"9", L"12", L"1"})},
      {L"", FM({L"0", L"1", L"1"})},
  };
  for (const Case& c : cases) {
    Set(L"TimeRange", c.written);
    EXPECT_EQ(Text(L"TimeRange"), c.read);
  }
}

// Date reads the date picker's selection back as the host day number.
TEST_F(ScheduleProps, DateRoundTrips) {
  // Day 0 and negative days are valid dates here, not marks for "no date".
  for (long day : {0L, 1L, -5L, 21916L}) {
    Set(L"Date", day);
    EXPECT_EQ(Long(L"Date"), day);
  }
}

TEST_F(ScheduleProps, ConflictBehaviorReadsItsThreeNames) {
  // An unknown name does not keep the former value: the empty text follows AllClass and still
  // reads Entity. Case is ignored, as "ALL" shows.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"AllClass", L"AllClass"},
                                                             {L"ALL", L"All"},
                                                             {L"Class", L"AllClass"},
                                                             {L"", L"Entity"},
                                                             {L"by entity", L"Entity"}};
  for (const auto& [written, read] : cases) {
    Set(L"ConflictBehavior", written);
    EXPECT_EQ(Text(L"ConflictBehavior"), read) << written;
  }
}

// The time axis mapped both ways through the view, in the control's client
// coordinates: a later time lies lower, and a time comes back from its
// position. Rounding moves 9:10 to the 9:00 line at 30-minute intervals.
TEST_F(ScheduleProps, MapsTimeAndPositionThroughTheView) {
  Set(L"TimeRange", FM({L"8", L"18", L"1"}));
  // Times are seconds from midnight, so 9:00 is 32400; the second argument turns rounding to the
  // interval on with 1 and off with 0.
  const long y9 = m_control->Call(L"MapTimeToClient", {9 * 3600.0, 0L}).Long();
  const long y10 = m_control->Call(L"MapTimeToClient", {10 * 3600.0, 0L}).Long();
  EXPECT_GT(y10, y9);
  EXPECT_EQ(m_control->Call(L"MapTimeToClient", {9 * 3600.0 + 600, 1L}).Long(), y9);
  // y10 came from 10:00 exactly, so mapping it back must give 36000 seconds to within a minute.
  const double t = m_control->Call(L"MapClientToTime", {y10, 0L}).As(VT_R8).get().dblVal;
  EXPECT_NEAR(t, 10 * 3600.0, 60.0);
  // A group names nothing to bring into view; the call is harmless.
  Set(L"EntityList", VM({L"G", L"1", L"G1", L"A"}));
  Call(L"EnsureVisible", {L"G1"});
  Call(L"EnsureVisible", {L"nothing"});
}

// FreezeEntity finds the entity in any case and reads its own id.
TEST_F(ScheduleProps, FreezeEntityMatchesWithoutCase) {
  Set(L"EntityList", FM({VM({L"E", L"1", L"Room1", L"One"}), VM({L"E", L"1", L"Room2", L"Two"})}));
  EXPECT_EQ(Text(L"FreezeEntity"), L"");
  Set(L"FreezeEntity", L"ROOM2");
  EXPECT_EQ(Text(L"FreezeEntity"), L"Room2");
  // The frozen entity must survive the new view window that this change makes.
  Set(L"View", L"MultiDayHorz");
  EXPECT_EQ(Text(L"FreezeEntity"), L"Room2");
  // An unknown id clears the freeze; it does not leave Room2 frozen.
  Set(L"FreezeEntity", L"Room9");
  EXPECT_EQ(Text(L"FreezeEntity"), L"");
}

TEST_F(ScheduleProps, BadValuesAreIgnored) {
  const long hover = Long(L"HoverTime");
  EXPECT_GT(hover, 0);
  for (long v : {0L, -3L}) {
    Set(L"HoverTime", v);
    EXPECT_EQ(Long(L"HoverTime"), hover);
  }
  Set(L"HoverTime", 250L);
  EXPECT_EQ(Long(L"HoverTime"), 250);
  EXPECT_EQ(Long(L"FirstDayOfWeek"), 1);
  // The values just outside 1 to 7, tried while the default 1 stands, so a refusal shows as 1.
  for (long v : {0L, 8L}) {
    Set(L"FirstDayOfWeek", v);
    EXPECT_EQ(Long(L"FirstDayOfWeek"), 1);
  }
  Set(L"FirstDayOfWeek", 2L);
  EXPECT_EQ(Long(L"FirstDayOfWeek"), 2);
  EXPECT_EQ(Long(L"DaysToScroll"), 3);
  Set(L"DaysToScroll", 5L);
  EXPECT_EQ(Long(L"DaysToScroll"), 5);
}

// What the type library declares and the table does not answer.
TEST_F(ScheduleProps, DeclaredOnlyMembersFail) {
  // The plain property exists, so the name is found and it is the surplus index that fails.
  EXPECT_EQ(m_control->GetIndexed(L"DaysToScroll", L"x").hr, DISP_E_BADPARAMCOUNT);
  for (const wchar_t* name :
       {L"SuppressHoverEvents", L"ApptClass", L"TimeBlock", L"TimeBlockLocked"}) {
    DISPID id = 0;
    // These names fail at the lookup already, unlike the read-only members below, which are found
    // and then refuse the write with an error code of their own.
    EXPECT_NE(m_control->IdOfName(name, &id), S_OK) << ::testing::PrintToString(name);
    EXPECT_FALSE(m_control->GetIndexed(name, L"A1").ok()) << ::testing::PrintToString(name);
  }
  const auto valid = m_control->SetProperty(L"ServerValid", 1L);
  EXPECT_FALSE(valid.ok());
  EXPECT_EQ(valid.scode, CTL_E_SETNOTSUPPORTED);
  const auto rect = m_control->SetIndexed(L"ApptRect", L"A1", L"1");
  EXPECT_FALSE(rect.ok());
  EXPECT_EQ(rect.scode, CTL_E_SETNOTSUPPORTED);
}

TEST_F(ScheduleProps, AppearanceDefaultsAndPartialWrites) {
  EXPECT_EQ(Text(L"SelectBorderColor"), L"Auto");
  EXPECT_EQ(Text(L"DateHeaderFormat"), L"MMMM DD, YYYY");
  EXPECT_EQ(Text(L"AppointmentMetrics"), FM({L"16", L"8"}));
  EXPECT_EQ(Text(L"Guides"), FM({L"0", L"0", L"0", L"0"}));
  EXPECT_EQ(Text(L"ConflictColor"), Parsed(L"RGB{255, 0, 0}"));
  EXPECT_EQ(Text(L"CurrentTimeColor"), Parsed(L"S S=100 C"));

  // All four are set first so that the short write after it can show that guides 3 and 4 keep
  // their 1; defaults of 0 would not tell keeping from clearing.
  Set(L"Guides", FM({L"1", L"1", L"1", L"1"}));
  Set(L"Guides", FM({L" 1", L"0 "}));
  EXPECT_EQ(Text(L"Guides"), FM({L"1", L"0", L"1", L"1"}));
  // An empty field means "leave as it is": the first metric stays 16 and the second becomes 4.
  Set(L"AppointmentMetrics", FM({L"", L"4"}));
  EXPECT_EQ(Text(L"AppointmentMetrics"), FM({L"16", L"4"}));
  Set(L"SelectBorderColor", L"blue");
  EXPECT_EQ(Text(L"SelectBorderColor"), Parsed(L"blue"));
  Set(L"DateHeaderFormat", L"DD/MM");
  EXPECT_EQ(Text(L"DateHeaderFormat"), L"DD/MM");

  // Three fonts written: fonts 1 to 3 take the bold title font, 4 and 5
  // stay.
  const std::wstring fonts = Text(L"ScheduleFonts");
  std::vector<std::wstring> f;
  for (size_t start = 0;;) {
    const size_t end = fonts.find(fm, start);
    // The piece is stored before the end is tested, so the last font, which has no mark after it,
    // is not lost.
    f.push_back(fonts.substr(start, end == std::wstring::npos ? end : end - start));
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  // Fatal, because f[4] is used below. The first two fonts must also differ from the third, or
  // writing it over them would change nothing.
  ASSERT_EQ(f.size(), 5u);
  ASSERT_NE(f[0], f[2]);
  ASSERT_NE(f[1], f[2]);
  Set(L"ScheduleFonts", FM({f[2], f[2], f[2]}));
  EXPECT_EQ(Text(L"ScheduleFonts"), FM({f[2], f[2], f[2], f[3], f[4]}));
}

// The Part's level cases, read back from the list and the tree pane.
TEST_F(ScheduleProps, EntityListLevels) {
  struct Case {
    std::vector<std::wstring> items;
    std::wstring tree;
    std::vector<int> levels;
  };
  // A level is cut to one below the deepest open parent: 5 under a level 1 group becomes 2, and
  // "x" or 0 becomes 1. In the second case D at level 3 goes under B, the last group at level 2,
  // although C was written in between. The third case drops the item with no type and the empty
  // one.
  const Case cases[] = {
      {{VM({L"G", L"1", L"g1", L"Group"}), VM({L"E", L"2", L"e1", L"One"}),
        VM({L"E", L"5", L"e2", L"Two"})},
       L"Group(One,Two)",
       {1, 2, 2}},
      {{VM({L"G", L"1", L"g1", L"A"}), VM({L"G", L"2", L"g2", L"B"}), VM({L"G", L"1", L"g3", L"C"}),
        VM({L"E", L"3", L"e", L"D"})},
       L"A(B(D)),C",
       {1, 2, 1, 3}},
      {{VM({L"group", L"x", L"g1", L"A"}), VM({L"Resource", L"2", L"e1", L"B"}),
        VM({L"", L"1", L"skipped", L"S"}), L"", VM({L"E", L"0", L"e2", L"C"})},
       L"A(B),C",
       {1, 2, 1}},
  };
  for (const Case& c : cases) {
    Set(L"EntityList", Join(c.items, fm));
    EXPECT_EQ(TreeText(), c.tree);
    const std::wstring list = Text(L"EntityList");
    // The list keeps the written order and not the tree's: the second case reads 1, 2, 1, 3, while
    // its tree shows D before C.
    std::vector<int> levels;
    for (size_t start = 0; start < list.size();) {
      size_t end = list.find(fm, start);
      if (end == std::wstring::npos) end = list.size();
      const std::wstring item = list.substr(start, end - start);
      const size_t v1 = item.find(vm);
      // The level is the second field; the number ends at the next value mark.
      levels.push_back(_wtoi(item.c_str() + v1 + 1));
      EXPECT_EQ(std::count(item.begin(), item.end(), vm), 4) << "five fields";
      start = end + 1;
    }
    EXPECT_EQ(levels, c.levels) << ::testing::PrintToString(c.tree);
  }
}

TEST_F(ScheduleProps, AddApptsKeepsTheFirstAndSkipsWhatHasNoMark) {
  Set(L"EntityList", FM({VM({L"E", L"1", L"E1", L"One"}), VM({L"E", L"1", L"E2", L"Two"})}));
  // Of six items three are stored: A1 from its first item, A2 and A3. The second A1 is a
  // duplicate, and the two texts without a value mark are skipped.
  Call(L"AddAppts",
       {FM({ApptItem(L"E1", L"A1", 9, 10, L"first"), ApptItem(L"E2", L"A1", 11, 12, L"second"),
            L"no mark", L"", ApptItem(L"NOPE", L"A2", 9, 10, L"lost"),
            ApptItem(L"E2", L"A3", 9, 11, L"third")})});
  const std::wstring a1 = Indexed(L"Appt", L"A1");
  EXPECT_EQ(a1.substr(0, 3), L"E1" + std::wstring(1, fm));
  EXPECT_NE(a1.find(L"first"), std::wstring::npos);
  EXPECT_EQ(Indexed(L"Appt", L"a1"), L"") << "ids are exact";
  const std::wstring list = Text(L"AppointmentList");
  // Two field marks part three appointments.
  EXPECT_EQ(std::count(list.begin(), list.end(), fm), 2);
  EXPECT_NE(list.find(std::wstring(1, fm) + vm + L"A2"), std::wstring::npos)
      << "stored without an entity";
  EXPECT_EQ(Indexed(L"ApptRect", L"A2"), L"") << "shown nowhere";
  EXPECT_NE(Indexed(L"ApptRect", L"A1"), L"");
  EXPECT_EQ(TreeText().find(L"lost"), std::wstring::npos);
  Set(L"Date", Long(L"Date") + 1);
  EXPECT_EQ(Indexed(L"ApptRect", L"A1"), L"") << "outside the shown range";
}

TEST_F(ScheduleProps, FlagsChecksAndSizes) {
  Set(L"EntityList", FM({VM({L"G", L"1", L"G1", L"Group"}), VM({L"E", L"2", L"E1", L"One"}),
                         VM({L"E", L"2", L"E2", L"Two"})}));
  Call(L"AddAppts", {ApptItem(L"E1", L"A1", 9, 10, L"a")});
  // The index is the appointment's id and a flag number counted from 1, so this sets the third of
  // 32 flags.
  SetIndexed(L"ApptFlag", L"A1;3", L"1");
  std::wstring flags = FM({L"0", L"0", L"1"});
  for (int i = 3; i < 32; ++i) flags += std::wstring(1, fm) + L"0";
  EXPECT_EQ(Indexed(L"ApptFlags", L"A1"), flags);
  EXPECT_EQ(Indexed(L"ApptFlag", L" A1 ; 3 "), L"1");
  // Numbers outside 1 to 32 are accepted without an error, change nothing and read 0, whereas an
  // unknown appointment reads as empty text.
  for (const wchar_t* index : {L"A1;0", L"A1;33", L"A1;-1"}) {
    SetIndexed(L"ApptFlag", index, L"1");
    EXPECT_EQ(Indexed(L"ApptFlag", index), L"0") << index;
  }
  EXPECT_EQ(Indexed(L"ApptFlags", L"A1"), flags);
  EXPECT_EQ(Indexed(L"ApptFlag", L"A9;3"), L"");

  EXPECT_EQ(IndexedLong(L"EntityChecked", L"ALL"), 1);
  SetIndexed(L"EntityChecked", L"E2", 0L);
  // Read for ALL, the check state is a summary: 1 when all are checked, 0 when none is, and 2 when
  // they differ, as here with E1 checked and E2 not.
  EXPECT_EQ(IndexedLong(L"EntityChecked", L"all"), 2);
  EXPECT_EQ(IndexedLong(L"EntityChecked", L"E2"), 0);
  SetIndexed(L"EntityChecked", L"All", 0L);
  EXPECT_EQ(IndexedLong(L"EntityChecked", L"ALL"), 0);

  SetIndexed(L"EntitySize", L"E1", 10L);
  // A size of 10 is raised to 16.
  EXPECT_EQ(IndexedLong(L"EntitySize", L"E1"), 16);
  SetIndexed(L"EntitySize", L"ALL", 40L);
  EXPECT_EQ(IndexedLong(L"EntitySize", L"E2"), 40);
  // ALL spreads a written size over the entities but has no size of its own to read, hence 0;
  // EntityUnassigned below behaves alike.
  EXPECT_EQ(IndexedLong(L"EntitySize", L"ALL"), 0);
  SetIndexed(L"EntityUnassigned", L"ALL", 1L);
  EXPECT_EQ(IndexedLong(L"EntityUnassigned", L"E1"), 1);
  EXPECT_EQ(IndexedLong(L"EntityUnassigned", L"ALL"), 0);
  EXPECT_EQ(IndexedLong(L"EntitySize", L"G1"), 0) << "groups are no entities";

  SetIndexed(L"ItemExpanded", L"G1", 0L);
  EXPECT_EQ(IndexedLong(L"ItemExpanded", L"G1"), 0);
  SetIndexed(L"ItemExpanded", L"all", 1L);
  EXPECT_EQ(IndexedLong(L"ItemExpanded", L"G1"), 1);
}

// RepositionItem moves the branch with its tree items; the moved items stay
// those of the model (their check boxes and expansion follow them).
TEST_F(ScheduleProps, RepositionItemMovesTheBranch) {
  Set(L"EntityList", FM({VM({L"G", L"1", L"G1", L"A"}), VM({L"E", L"2", L"E1", L"B"}),
                         VM({L"G", L"1", L"G2", L"C"}), VM({L"E", L"2", L"E2", L"D"})}));
  EXPECT_EQ(TreeText(), L"A(B),C(D)");
  // The arguments are the item, its new group and the sibling it goes in front of: E2 enters G1
  // before E1.
  Call(L"RepositionItem", {L"E2", L"G1", L"E1"});
  EXPECT_EQ(TreeText(), L"A(D,B),C");
  Call(L"RepositionItem", {L"E1", L"E2", L""});
  EXPECT_EQ(TreeText(), L"A(D,B),C") << "an entity is no group";
  // With no group and no sibling named, the item goes to the end of the top level, and its
  // children go with it.
  Call(L"RepositionItem", {L"G1", L"", L""});
  EXPECT_EQ(TreeText(), L"C,A(D,B)");
  SetIndexed(L"EntityChecked", L"E1", 0L);
  EXPECT_EQ(IndexedLong(L"EntityChecked", L"E1"), 0);
  SetIndexed(L"ItemExpanded", L"G1", 1L);
  EXPECT_EQ(IndexedLong(L"ItemExpanded", L"G1"), 1);
  EXPECT_EQ(Indexed(L"Entity", L"E2").substr(0, 2), L"D" + std::wstring(1, fm));
}

}  // namespace
