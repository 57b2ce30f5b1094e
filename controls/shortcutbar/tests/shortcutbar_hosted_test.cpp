// The ShortcutBar control as a host sees it: ZelControls.dll registered with
// regsvr32, the control created by ProgID on the host form, driven by name
// through IDispatch, clicked through the input queue, its events recorded.
#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/AccessibleMenuDriver.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/TempDir.h"
#include "zel/testing/SavedClean.h"

namespace {

// The leading L makes this a wide literal, so it can also serve as the expected text when the
// control's own ProgID property is read back.
constexpr wchar_t kProgId[] = L"ZEL.ShortcutBar.1";
// Dispatch id under which the control raises its click event. Both the recorded events and the
// handlers set in the tests are filtered by it, so other events do not disturb the counts.
constexpr DISPID kOnClick = 1;

// Fixture that gives each test a fresh form with one new control on it, so a test may leave any
// property changed. It also learns the list separators from the control and offers helpers to
// click the panel and to find where its parts are drawn.
class ShortcutBarHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    // A failed ASSERT in the base SetUp leaves that function alone and would not stop this one.
    // Without the check the code below would go on to use a form that may not be there.
    if (HasFatalFailure()) return;
    m_control = AddControl(kProgId, RECT{10, 10, 210, 310});
    ASSERT_NE(m_control, nullptr);
    ASSERT_NE(m_control->window(), nullptr);
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
    // The default reading has two four-letter words with one separator between them: 4 + 1 + 4 = 9
    // characters, so index 4 is the separator. The length is asserted first because sel[4] would
    // otherwise be read from a text of unknown size.
    const std::wstring sel = Text(L"SelectBehavior");  // "None@FMNone"
    ASSERT_EQ(sel.size(), 9u);
    // Separators are kept as one-character strings so they can be joined into property texts with
    // +. The second is the character whose code is one lower; it parts the values inside one
    // field, as in ImageList.
    m_fm = std::wstring(1, sel[4]);
    m_vm = std::wstring(1, static_cast<wchar_t>(sel[4] - 1));
  }
  // Looks the panel up by child id 100 on each call instead of caching the handle. It covers the
  // fixture's own control; a test that adds another bar must look up that bar's panel itself.
  HWND Panel() { return ::GetDlgItem(m_control->window(), 100); }
  // A press and release at a point of the panel, through its queue. (The
  // form of this fixture is not on screen, so real input cannot reach it.)
  void ClickPanel(POINT pt, bool bRight = false) {
    // Mouse messages carry client coordinates while SetCursorPos wants screen coordinates, so the
    // point is kept in both forms. The real cursor is moved too, so that code asking for the
    // cursor position agrees with the posted messages.
    const LPARAM lp = MAKELPARAM(pt.x, pt.y);
    POINT screen = pt;
    ::ClientToScreen(Panel(), &screen);
    ::SetCursorPos(screen.x, screen.y);
    // Hot tracking needs the form active.
    const HWND hRoot = ::GetAncestor(Panel(), GA_ROOT);
    ::SetForegroundWindow(hRoot);
    ::SetActiveWindow(hRoot);
    ::PostMessageW(Panel(), WM_MOUSEMOVE, 0, lp);
    ::PostMessageW(Panel(), bRight ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, bRight ? MK_RBUTTON : MK_LBUTTON, lp);
    ::PostMessageW(Panel(), bRight ? WM_RBUTTONUP : WM_LBUTTONUP, 0, lp);
    // Posted messages wait in the queue until this thread pumps it. Without this the function
    // would return before the panel had seen the click, and the tests would look for events and
    // selections that do not exist yet.
    zel::testing::PumpFor(100);
  }
  // Where the panel shows accessible child `id` (the groups in order, each
  // followed by its items, from 1), in the panel's client coordinates.
  RECT ChildRect(long id) {
    // Stays all zero if the panel has no accessible object or the child has no location. Callers
    // must therefore check top < bottom before trusting the result, since an empty rectangle would
    // pass many position tests by accident.
    RECT rc = {};
    IAccessible* p = zel::testing::AccessibleOfWindow(Panel());
    if (p == nullptr) return rc;
    VARIANT child;
    child.vt = VT_I4;
    child.lVal = id;
    long x = 0, y = 0, w = 0, h = 0;
    // accLocation answers with left, top, width and height in screen coordinates. The size is
    // turned into right and bottom first, because the mapping that follows treats the RECT as two
    // points and converts both corners.
    if (SUCCEEDED(p->accLocation(&x, &y, &w, &h, child))) {
      rc = RECT{x, y, x + w, y + h};
      ::MapWindowPoints(nullptr, Panel(), reinterpret_cast<POINT*>(&rc), 2);
    }
    // Gives back the reference that AccessibleOfWindow handed over, on the path where the location
    // failed as well.
    p->Release();
    return rc;
  }
  // The child id of item `item` (0: the caption) of group `group` while
  // every group holds `perGroup` items.
  static long ChildId(long group, long item, long perGroup) { return (group - 1) * (perGroup + 1) + 1 + item; }
  // The position of the panel's vertical scroll bar (0 without one).
  int ScrollPos() {
    // The scroll bar is a child window of its own, found by class name, and is therefore asked
    // with SB_CTL below. A result of 0 can mean no bar, a failed query or a bar at its top, so
    // tests compare positions before and after a step.
    const HWND hBar = ::FindWindowExW(Panel(), nullptr, L"ScrollBar", nullptr);
    SCROLLINFO si = {sizeof(si), SIF_POS};
    return hBar && ::GetScrollInfo(hBar, SB_CTL, &si) ? si.nPos : 0;
  }
  // Picks the click events out of everything recorded since the last ClearEvents. Tests use the
  // size to prove that one click raised exactly one event, and read the arguments from the
  // control's event list.
  std::vector<DISPID> Clicks() {
    std::vector<DISPID> v;
    for (const auto& e : m_control->events())
      if (e.dispid == kOnClick) v.push_back(e.dispid);
    return v;
  }

  // Field separator and the separator one code below it, both filled in by SetUp from the
  // control's own default text.
  std::wstring m_fm, m_vm;
};

}  // namespace

// Nothing is set before these readings, so the table doubles as the reference for what other tests
// start from, for example no groups, theme WinXP and selection None for both parts.
TEST_F(ShortcutBarHosted, ANewControlReadsItsDefaults) {
  EXPECT_EQ(Text(L"ProgID"), kProgId);
  ASSERT_NE(Panel(), nullptr);
  // Zeroed so that it stays a valid empty string if the class name cannot be read; the comparison
  // then fails cleanly.
  wchar_t cls[64] = {};
  ::GetClassNameW(Panel(), cls, 64);
  EXPECT_STREQ(cls, L"XTPTaskPanel");
  // Values are strings because all of them are read as text, numbers included. ImageList has two
  // fields, group icons and item icons, and each holds a path, a frame count and a transparent
  // colour: an empty path, 1 and Auto by default.
  struct Case {
    const wchar_t* name;
    std::wstring value;
  } defaults[] = {
      {L"AcceptFocus", L"1"},       {L"Animation", L"Always"},   {L"AutoReposition", L"0"},
      {L"Behavior", L"Explorer"},   {L"GroupCount", L"0"},       {L"HotTrackStyle", L"Default"},
      {L"Layout", L"Default"},      {L"LIST", L""},              {L"Margins", L"Default"},
      {L"SelectBehavior", L"None" + m_fm + L"None"},             {L"Selection", L""},
      {L"Theme", L"WinXP"},
      {L"ImageList", m_vm + L"1" + m_vm + L"Auto" + m_fm + m_vm + L"1" + m_vm + L"Auto"},
  };
  for (const Case& c : defaults) EXPECT_EQ(c.value, Text(c.name)) << c.name;
  // The fonts are only required to be present, as no fixed text is expected for them here. Tests
  // that change a font read the starting value first and compare with that.
  EXPECT_FALSE(Text(L"GroupFont").empty());
  EXPECT_FALSE(Text(L"ItemFont").empty());
}

// Sets loose theme texts and reads back the full name the control settled on. Several texts fit
// more than one name, so the rule order matters: "LV Office2003" must end as ListViewOffice2003
// and not Office2003, and "OfficeXPPlain" must not be caught by the short form "XPP", which means
// WinXPPlain. A text that fits nothing, such as "Blue", gives WinXP.
TEST_F(ShortcutBarHosted, ThemeRulesInTheirOrder) {
  struct Case {
    const wchar_t* text;
    const wchar_t* name;
  } cases[] = {
      {L"office2013", L"Office2013"},
      {L"VS2012 dark", L"VisualStudio2012Dark"},
      {L"vs2012", L"VisualStudio2012Light"},
      {L"VisualStudio2010", L"VisualStudio2010"},
      {L"office2010black", L"Office2010Black"},
      {L"office2010silver", L"Office2010Silver"},
      {L"2010", L"Office2010Blue"},
      {L"office2007black", L"Office2007Black"},
      {L"office2007silver", L"Office2007Silver"},
      {L"office2007aqua", L"Office2007Aqua"},
      {L"Office2007Blue", L"Office2007Blue"},
      {L"windows 7", L"Windows7"},
      {L"OfficeXPPlain", L"OfficeXPPlain"},
      {L"XPP", L"WinXPPlain"},
      {L"ListViewOfficeXP", L"ListViewOfficeXP"},
      {L"LV Office2003", L"ListViewOffice2003"},
      {L"LV", L"ListView"},
      {L"OFP", L"Office2000Plain"},
      {L"OF", L"Office2000"},
      {L"Office2003Plain", L"Office2003Plain"},
      {L"Office2003", L"Office2003"},
      {L"ToolboxWhidbey", L"ToolboxWhidbey"},
      {L"tb", L"Toolbox"},
      {L"Blue", L"WinXP"},
      {L"", L"WinXP"},
  };
  // All cases run on the same control, each over the theme the previous one left behind.
  for (const Case& c : cases) {
    Set(L"Theme", c.text);
    EXPECT_EQ(Text(L"Theme"), c.name) << c.text;
  }
}

// Checks that short forms and other letter cases are accepted and that an unknown word falls back
// to the default. The order counts: the empty Animation reads Never only because the case before
// it set Never, and "wobble" then brings back Always, which shows that empty and unknown are
// treated differently.
TEST_F(ShortcutBarHosted, NamedTablesAndTheirFallBacks) {
  struct Case {
    const wchar_t* name;
    const wchar_t* value;
    const wchar_t* expected;
  } cases[] = {
      {L"Animation", L"n", L"Never"},     {L"Animation", L"", L"Never"},  // empty ignored
      {L"Animation", L"wobble", L"Always"},
      {L"Behavior", L"T", L"Toolbox"},     {L"Behavior", L"list", L"List"},
      {L"HotTrackStyle", L"it", L"Item"},  {L"HotTrackStyle", L"none", L"None"},
      {L"Layout", L"ITB", L"ImagesWithTextBelow"}, {L"Layout", L"x", L"Default"},
  };
  for (const Case& c : cases) {
    Set(c.name, c.value);
    EXPECT_EQ(Text(c.name), c.expected) << c.name << "=" << c.value;
  }
}

// The write has to be reported as an error, and the property must still be readable and unchanged
// afterwards.
TEST_F(ShortcutBarHosted, ListCannotBeSet) {
  EXPECT_FALSE(m_control->SetProperty(L"LIST", L"x").ok());
  EXPECT_EQ(Text(L"LIST"), L"");
}

TEST_F(ShortcutBarHosted, ThemeResetsTheGroupFont) {
  const std::wstring before = Text(L"GroupFont");
  // Font texts use a third separator, two codes below the field separator, between the face name
  // and the size.
  const std::wstring svm(1, static_cast<wchar_t>(m_fm[0] - 2));
  Set(L"GroupFont", L"Courier New" + svm + L"-20");
  const std::wstring changed = Text(L"GroupFont");
  // Proves that the new font was really taken. Without this the last comparison would also hold if
  // the font setter did nothing.
  EXPECT_NE(changed, before);
  EXPECT_NE(changed.find(L"Courier New"), std::wstring::npos);
  // WinXP is already the theme in force, so the reset comes with the act of setting a theme and
  // does not depend on the theme being different.
  Set(L"Theme", L"WinXP");
  EXPECT_EQ(Text(L"GroupFont"), before);
}

// Themes whose rules set fonts of their own: each new paint manager brings
// them back over fonts the host set.
TEST_F(ShortcutBarHosted, ThemesBringTheirOwnFontsBack) {
  const std::wstring svm(1, static_cast<wchar_t>(m_fm[0] - 2));
  // Both are read under the default theme and serve as the base for telling whether a theme has a
  // caption font of its own.
  const std::wstring xpGroup = Text(L"GroupFont"), xpItem = Text(L"ItemFont");
  struct Case {
    const wchar_t* theme;
    bool bOwnCaptionFont;  // unlike the Explorer look's
  } cases[] = {{L"Office2003", true},        {L"Toolbox", true},         {L"ListView", true},
               {L"VisualStudio2010", true},  {L"VS2012 light", true},    {L"Office2007Blue", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.theme)));
    Set(L"Theme", c.theme);
    const std::wstring group = Text(L"GroupFont"), item = Text(L"ItemFont");
    // Compares two truths: for Office2003 the caption font must differ from the base, for
    // Office2007Blue it must be the same.
    EXPECT_EQ(group != xpGroup, c.bOwnCaptionFont) << ::testing::PrintToString(group);
    // Both fonts are replaced and checked to have changed before the same theme is set again; only
    // then does getting the old texts back say something about the theme.
    Set(L"GroupFont", L"Courier New" + svm + L"-20");
    Set(L"ItemFont", L"Courier New" + svm + L"-19");
    EXPECT_NE(Text(L"GroupFont"), group);
    EXPECT_NE(Text(L"ItemFont"), item);
    Set(L"Theme", c.theme);
    EXPECT_EQ(Text(L"GroupFont"), group);
    EXPECT_EQ(Text(L"ItemFont"), item);
  }
}

// Follows the five margin fields through partial texts. A field that is empty or left off at the
// end keeps its value. From the default, 1,,3,,5 gives 1,0,3,0,5; then ,7 changes the second field
// alone and gives 1,7,3,0,5.
TEST_F(ShortcutBarHosted, MarginsDefaultAndPartialFields) {
  EXPECT_EQ(Text(L"Margins"), L"Default");
  const std::wstring fm = m_fm;
  Set(L"Margins", L"1" + fm + fm + L"3" + fm + fm + L"5");
  EXPECT_EQ(Text(L"Margins"), L"1" + fm + L"0" + fm + L"3" + fm + L"0" + fm + L"5");
  Set(L"Margins", fm + L"7");
  EXPECT_EQ(Text(L"Margins"), L"1" + fm + L"7" + fm + L"3" + fm + L"0" + fm + L"5");
  // The word is accepted in any case and changes what is read back, but the numbers behind it
  // survive. That is why the single 9 set next yields 9,7,3,0,5 and not 9,0,0,0,0.
  Set(L"Margins", L"DEFAULT");
  EXPECT_EQ(Text(L"Margins"), L"Default");
  Set(L"Margins", L"9");
  EXPECT_EQ(Text(L"Margins"), L"9" + fm + L"7" + fm + L"3" + fm + L"0" + fm + L"5");
}

TEST_F(ShortcutBarHosted, GroupCountGrowsShrinksAndClamps) {
  Set(L"GroupCount", 3L);
  EXPECT_EQ(Long(L"GroupCount"), 3);
  Set(L"GroupCount", 1L);
  EXPECT_EQ(Long(L"GroupCount"), 1);
  // A negative count is clamped to 0 and is not an error.
  Set(L"GroupCount", -4L);
  EXPECT_EQ(Long(L"GroupCount"), 0);
  ::SendMessageW(m_control->window(), 0x52D, 2, 0);
  // The count is also reachable by a window message that carries it in wParam. SendMessage returns
  // after the window has handled it, so no pumping is needed before the reading.
  EXPECT_EQ(Long(L"GroupCount"), 2);
}

// The bar is marked modified by every setter that takes its value, but
// not by AcceptFocus, AutoReposition, or a value that a setter ignores.
TEST_F(ShortcutBarHosted, SettersMarkTheBarModifiedUnlessTheyTakeNothing) {
  // The interface pointer comes with a reference that this test owns and releases at its end.
  IPersistStreamInit* pPersist = Query<IPersistStreamInit>(m_control, IID_IPersistStreamInit);
  ASSERT_NE(pPersist, nullptr);
  // Brings the bar back to unmodified before a case, so that the next IsDirty speaks of one setter
  // alone. An ASSERT inside a lambda leaves only the lambda, not the test.
  auto clean = [&] { ASSERT_TRUE(zel::testing::SavedClean(pPersist)); };
  // The rows depend on their order. GroupCount 0 changes nothing on a new bar, the first 2 marks
  // it, and the second 2 does not because the count is already 2. Margins, Theme and
  // SelectBehavior do not compare: setting Default or WinXP over itself still marks the bar.
  // Selection is ignored here because the select behaviour is still None.
  const struct {
    const wchar_t* name;
    zel::host::VariantArg value;
    bool modified;
  } cases[] = {
      {L"AcceptFocus", 0L, false},      {L"AcceptFocus", 1L, false},
      {L"AutoReposition", 0L, false},   {L"AutoReposition", 1L, false},
      {L"GroupCount", 0L, false},       {L"Animation", L"", false},
      {L"Behavior", L"", false},        {L"HotTrackStyle", L"", false},
      {L"Layout", L"", false},          {L"Selection", L"1;1", false},
      {L"GroupCount", 2L, true},        {L"GroupCount", 2L, false},
      {L"Animation", L"Never", true},
      {L"Behavior", L"List", true},     {L"Margins", L"Default", true},
      {L"Theme", L"WinXP", true},       {L"SelectBehavior", L"Single", true},
  };
  for (const auto& c : cases) {
    clean();
    Set(c.name, c.value);
    // IsDirty answers S_OK for modified and S_FALSE for unmodified. Both are success codes, so
    // SUCCEEDED could not tell them apart and the exact value is compared.
    EXPECT_EQ(pPersist->IsDirty(), c.modified ? S_OK : S_FALSE) << c.name;
  }
  // An empty image or count is ignored; of the methods only EmbedWindow
  // marks the bar, even when it embeds nothing.
  clean();
  ASSERT_TRUE(m_control->SetIndexed(L"GroupImage", L"1", L"").ok());
  ASSERT_TRUE(m_control->SetIndexed(L"GroupItemCount", L"1", L"").ok());
  // This run of calls changes groups and items for real, with two groups left over from the table,
  // and the flag is read once after all of them.
  ASSERT_TRUE(m_control->Call(L"InsertGroup", {1L, L"New"}).ok());
  ASSERT_TRUE(m_control->Call(L"InsertItem", {1L, 1L, L"Item"}).ok());
  ASSERT_TRUE(m_control->Call(L"EnsureVisible", {1L, 1L}).ok());
  ASSERT_TRUE(m_control->Call(L"RemoveItem", {1L, 1L}).ok());
  ASSERT_TRUE(m_control->Call(L"ClearGroup", {1L}).ok());
  ASSERT_TRUE(m_control->Call(L"RemoveGroup", {1L}).ok());
  ASSERT_TRUE(m_control->Call(L"Clear").ok());
  EXPECT_EQ(pPersist->IsDirty(), S_FALSE);
  // Group 0 and a null handle give the call nothing to work on, yet the bar counts as modified
  // afterwards.
  ASSERT_TRUE(m_control->Call(L"EmbedWindow", {0L, 0L}).ok());
  EXPECT_EQ(pPersist->IsDirty(), S_OK);
  pPersist->Release();
}

// Setting 0 adds a lock and setting 1 takes one off. Two zeros and a single 1 leave one lock, so
// the property still reads 0; only the second 1 lets layout run again. Groups added while locked
// must still be there afterwards.
TEST_F(ShortcutBarHosted, AutoRepositionCountsLocks) {
  Set(L"AutoReposition", 0L);
  Set(L"AutoReposition", 0L);
  Set(L"AutoReposition", 1L);
  EXPECT_EQ(Long(L"AutoReposition"), 0);
  Set(L"GroupCount", 2L);  // locked: the panel lays nothing out
  Set(L"AutoReposition", 1L);
  EXPECT_EQ(Long(L"GroupCount"), 2);
}

// The text has two fields, and None in one of them forces None in both. A missing field keeps its
// old value first: Multi alone over Single,Multi gives Multi,Multi, while an unknown second word
// counts as None and so pulls the first field down with it.
TEST_F(ShortcutBarHosted, SelectBehaviorFallsBackTogether) {
  const std::wstring fm = m_fm;
  Set(L"SelectBehavior", L"Single");  // W is still None: both fall back
  EXPECT_EQ(Text(L"SelectBehavior"), L"None" + fm + L"None");
  Set(L"SelectBehavior", L"s" + fm + L"M");
  EXPECT_EQ(Text(L"SelectBehavior"), L"Single" + fm + L"Multi");
  Set(L"SelectBehavior", L"Multi");
  EXPECT_EQ(Text(L"SelectBehavior"), L"Multi" + fm + L"Multi");
  Set(L"SelectBehavior", fm + L"bogus");
  EXPECT_EQ(Text(L"SelectBehavior"), L"None" + fm + L"None");
}

TEST_F(ShortcutBarHosted, AClickOnEmptySpaceFiresOnClick) {
  // Lets the new control finish pending messages before its size is read.
  zel::testing::PumpFor(50);
  RECT rc;
  ::GetClientRect(Panel(), &rc);
  ASSERT_GT(rc.bottom, 100);
  // The bar has no groups in this test, so no caption or item can lie under the point.
  const POINT pt = {rc.right / 2, 150};
  struct Case {
    bool bRight;
    const wchar_t* button;
  } cases[] = {{false, L"Left"}, {true, L"Right"}};
  for (const Case& c : cases) {
    m_control->ClearEvents();
    ClickPanel(pt, c.bRight);
    ASSERT_EQ(Clicks().size(), 1u) << c.button;
    const auto& e = m_control->events().back();
    // Recorded arguments are in declaration order: group, item, then the button name at index 3.
    // Group and item are both 0 when the click hits neither.
    ASSERT_EQ(e.args.size(), 6u);
    EXPECT_EQ(e.args[0].get().lVal, 0);
    EXPECT_EQ(e.args[1].get().lVal, 0);
    EXPECT_STREQ(e.args[3].get().bstrVal, c.button);
  }
  m_control->ClearEvents();
  // With events blocked the same click must raise nothing. The list was cleared just before, so
  // any entry would come from this click.
  Set(L"BlockEvents", 1L);
  ClickPanel(pt);
  EXPECT_TRUE(Clicks().empty());
}

// A group specification can be a number, a range or All. Reading over several groups returns their
// common value, or an empty text when they differ: after group 2 becomes "Other", reading All
// gives nothing.
TEST_F(ShortcutBarHosted, IndexRangesAddressGroups) {
  Set(L"GroupCount", 3L);
  zel::host::HostedControl& c = *m_control;
  ASSERT_TRUE(c.SetIndexed(L"GroupCaption", L"All", L"Same").ok());
  EXPECT_EQ(c.GetIndexed(L"GroupCaption", L"All").Text(), L"Same");
  ASSERT_TRUE(c.SetIndexed(L"GroupCaption", L"2", L"Other").ok());
  EXPECT_EQ(c.GetIndexed(L"GroupCaption", L"All").Text(), L"");
  // With captions Same, Other, Same: 2-9 is cut to 2-3 and finds two different texts, 9-3 comes
  // down to group 3 alone and reads Same, and spaces around a number are ignored. A lone number
  // outside 1 to 3, or text that is no number, addresses no group and reads empty.
  struct Case {
    const wchar_t* spec;
    const wchar_t* caption;
  } cases[] = {
      {L"3-1", L""},        {L"2-9", L""},      {L" 3 ", L"Same"}, {L"2", L"Other"},
      {L"5", L""},          {L"0", L""},        {L"-1", L""},      {L"abc", L""},
      {L"1-1", L"Same"},    {L"9-3", L"Same"},  {L"", L""},
  };
  for (const Case& k : cases) EXPECT_EQ(c.GetIndexed(L"GroupCaption", k.spec).Text(), k.caption) << k.spec;
  ASSERT_TRUE(c.SetIndexed(L"GroupCaption", L"2-9", L"Tail").ok());
  EXPECT_EQ(c.GetIndexed(L"GroupCaption", L"1").Text(), L"Same");
  // A range may be written backwards. Both groups 2 and 3 hold Tail by now, so an empty answer
  // here would mean the range was not turned round.
  EXPECT_EQ(c.GetIndexed(L"GroupCaption", L"3-2").Text(), L"Tail");
  // New groups' readings and the empty-range answers.
  struct Flag {
    const wchar_t* name;
    const wchar_t* spec;
    // Specification 7 matches no group, and the answer is then a fixed one that depends on the
    // property: 1 for caption visibility, 0 for the special flag.
    long value;
  } flags[] = {{L"GroupCaptionVisible", L"All", 1}, {L"GroupEnabled", L"All", 1}, {L"GroupExpandable", L"All", 1},
               {L"GroupExpanded", L"All", 1},       {L"GroupSpecial", L"All", 0}, {L"GroupCaptionVisible", L"7", 1},
               {L"GroupSpecial", L"7", 0}};
  for (const Flag& f : flags) EXPECT_EQ(c.GetIndexed(f.name, f.spec).Long(), f.value) << f.name << " " << f.spec;
  EXPECT_EQ(c.GetIndexed(L"GroupImage", L"All").Text(), L"0");
  ASSERT_TRUE(c.SetIndexed(L"GroupSpecial", L"1", 1L).ok());
  // Flags answer 0 or 1 when all addressed groups agree and 2 when they are mixed, here one
  // special group among three.
  EXPECT_EQ(c.GetIndexed(L"GroupSpecial", L"All").Long(), 2);
}

// Item specifications are a group part and an item part joined by a semicolon, and each part
// follows the same rules as a group specification. The groups get 2 and 3 items so that some
// specifications hit one group and miss the other.
TEST_F(ShortcutBarHosted, ItemSpecificationsAndItemReadings) {
  zel::host::HostedControl& c = *m_control;
  Set(L"GroupCount", 2L);
  ASSERT_TRUE(c.SetIndexed(L"GroupItemCount", L"1", L"2").ok());
  ASSERT_TRUE(c.SetIndexed(L"GroupItemCount", L"2", L"3").ok());
  EXPECT_EQ(c.GetIndexed(L"GroupItemCount", L"All").Text(), L"");
  EXPECT_EQ(c.GetIndexed(L"ItemCaption", L"2;3").Text(), L"Item 3");
  EXPECT_EQ(c.GetIndexed(L"ItemCaption", L"2").Text(), L"");  // no ';'
  EXPECT_EQ(c.GetIndexed(L"ItemType", L"All;All").Text(), L"Link");
  EXPECT_EQ(c.GetIndexed(L"ItemImage", L"All;All").Text(), L"0");
  // No such item exists, so these are the answers for an empty match: enabled reads 1, bold reads
  // 0.
  EXPECT_EQ(c.GetIndexed(L"ItemEnabled", L"9;9").Long(), 1);
  EXPECT_EQ(c.GetIndexed(L"ItemBold", L"9;9").Long(), 0);
  ASSERT_TRUE(c.SetIndexed(L"ItemCaption", L"2;All", L"x").ok());
  EXPECT_EQ(c.GetIndexed(L"ItemCaption", L"2;All").Text(), L"x");
  // Guards against the write to 2;All having reached the other group too; the untouched item still
  // has its generated caption.
  EXPECT_EQ(c.GetIndexed(L"ItemCaption", L"1;1").Text(), L"Item 1");
  // Group 1 has no third item: 1-2;3 reaches item 3 of group 2 alone, which
  // then meets the empty answer of the first group.
  ASSERT_TRUE(c.SetIndexed(L"ItemBold", L"1-2;3", 1L).ok());
  EXPECT_EQ(c.GetIndexed(L"ItemBold", L"2;3").Long(), 1);
  // Group 1 contributes 0 for its missing item and group 2 contributes 1, so the combined answer
  // is 2, mixed.
  EXPECT_EQ(c.GetIndexed(L"ItemBold", L"1-2;3").Long(), 2);
  ASSERT_TRUE(c.SetIndexed(L"ItemType", L"2;1", L"txt").ok());
  EXPECT_EQ(c.GetIndexed(L"ItemType", L"2;1").Text(), L"Text");
  EXPECT_EQ(c.GetIndexed(L"ItemType", L"2;1-2").Text(), L"");
  // An unknown type word sets Link. Item 1 therefore agrees with item 2 again, and the range that
  // read empty a moment ago now reads Link.
  ASSERT_TRUE(c.SetIndexed(L"ItemType", L"2;1", L"word").ok());
  EXPECT_EQ(c.GetIndexed(L"ItemType", L"2;1-2").Text(), L"Link");
}

// Traces insert positions step by step. -1 and 9 append, while 0 and -5 go to the front, and 2
// puts the new group second. From first, B, C the calls give front, first, B, C, then front,
// second, first, B, C, and at last neg before them all.
TEST_F(ShortcutBarHosted, InsertAndRemovePositions) {
  zel::host::HostedControl& c = *m_control;
  ASSERT_TRUE(c.Call(L"InsertGroup", {0L, L"first"}).ok());
  EXPECT_EQ(Long(L"GroupCount"), 1);
  ASSERT_TRUE(c.Call(L"InsertGroup", {-1L, L"B"}).ok());
  ASSERT_TRUE(c.Call(L"InsertGroup", {9L, L"C"}).ok());
  ASSERT_TRUE(c.Call(L"InsertGroup", {0L, L"front"}).ok());
  ASSERT_TRUE(c.Call(L"InsertGroup", {2L, L"second"}).ok());
  ASSERT_TRUE(c.Call(L"InsertGroup", {-5L, L"neg"}).ok());
  const wchar_t* order[] = {L"neg", L"front", L"second", L"first", L"B", L"C"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(c.GetIndexed(L"GroupCaption", std::to_wstring(i + 1).c_str()).Text(), order[i]) << i;
  EXPECT_EQ(c.GetIndexed(L"GroupImage", L"1").Text(), L"0");
  // Items follow the same idea: position 0 in an empty group gives the first item, and position 1
  // then pushes it down, so i0 comes before i1.
  ASSERT_TRUE(c.Call(L"InsertItem", {1L, 0L, L"i1"}).ok());
  ASSERT_TRUE(c.Call(L"InsertItem", {1L, 1L, L"i0"}).ok());
  // A group number that does not exist is not an error for the caller; the call still reports
  // success.
  ASSERT_TRUE(c.Call(L"InsertItem", {99L, 1L, L"none"}).ok());
  EXPECT_EQ(c.GetIndexed(L"ItemCaption", L"1;1").Text(), L"i0");
  EXPECT_EQ(c.GetIndexed(L"ItemCaption", L"1;2").Text(), L"i1");
  ASSERT_TRUE(c.Call(L"RemoveItem", {1L, 1L}).ok());
  EXPECT_EQ(c.GetIndexed(L"ItemCaption", L"1;All").Text(), L"i1");
  ASSERT_TRUE(c.Call(L"RemoveGroup", {1L}).ok());
  // Group 0 removes nothing, so six groups less the one removed above leave five.
  ASSERT_TRUE(c.Call(L"RemoveGroup", {0L}).ok());
  EXPECT_EQ(Long(L"GroupCount"), 5);
  ASSERT_TRUE(c.Call(L"ClearGroup", {1L}).ok());
  ASSERT_TRUE(c.Call(L"EnsureVisible", {0L, 0L}).ok());
  ASSERT_TRUE(c.Call(L"EnsureVisible", {99L, 99L}).ok());
  ASSERT_TRUE(c.Call(L"Clear").ok());
  EXPECT_EQ(Long(L"GroupCount"), 0);
  ASSERT_TRUE(c.Call(L"EnsureVisible", {0L, 0L}).ok());  // nothing to show
  Set(L"GroupCount", 2L);
  // Groups made after Clear get their generated captions from their position, starting over at 1.
  EXPECT_EQ(c.GetIndexed(L"GroupCaption", L"2").Text(), L"Group 2");
}

TEST_F(ShortcutBarHosted, SelectionsFollowTheBehaviours) {
  zel::host::HostedControl& c = *m_control;
  const std::wstring fm = m_fm;
  Set(L"GroupCount", 2L);
  ASSERT_TRUE(c.SetIndexed(L"GroupItemCount", L"All", L"2").ok());
  Set(L"Selection", L"1;1");  // ignored while None
  Set(L"SelectBehavior", L"Multi" + fm + L"Multi");
  EXPECT_EQ(Text(L"Selection"), L"");
  // Pairs that name no existing item are dropped and the rest of the list is kept, so 7;7 is
  // missing from the reading.
  Set(L"Selection", L"1;2" + fm + L"2;1" + fm + L"7;7");
  EXPECT_EQ(Text(L"Selection"), L"1;2" + fm + L"2;1");
  // Within one group the selection is a list of bare item numbers, without the group part.
  EXPECT_EQ(c.GetIndexed(L"GroupSelection", L"1").Text(), L"2");
  Set(L"SelectBehavior", L"Single" + fm + L"Single");
  // Narrowing the behaviour trims the selection at once and keeps the first entry, 1;2, of the
  // two.
  EXPECT_EQ(Text(L"Selection"), L"1;2");
  Set(L"SelectBehavior", L"Multi" + fm + L"Multi");
  ASSERT_TRUE(c.SetIndexed(L"GroupSelection", L"All", L"1" + fm + L"2").ok());
  EXPECT_EQ(c.GetIndexed(L"GroupSelection", L"All").Text(), L"1" + fm + L"2");
  Set(L"Selection", L"");
  EXPECT_EQ(Text(L"Selection"), L"");
  Set(L"Selection", L"2;2");
  // The second field is still Multi, but None in the first forces both to None, and that empties
  // the selection.
  Set(L"SelectBehavior", L"None");
  EXPECT_EQ(Text(L"SelectBehavior"), L"None" + fm + L"None");
  EXPECT_EQ(Text(L"Selection"), L"");
}

// What each pair of behaviours keeps of a selection made under Multi, Multi.
TEST_F(ShortcutBarHosted, ABehaviourChangeKeepsWhatItAllows) {
  zel::host::HostedControl& c = *m_control;
  const std::wstring fm = m_fm;
  Set(L"GroupCount", 3L);
  ASSERT_TRUE(c.SetIndexed(L"GroupItemCount", L"All", L"3").ok());
  // Covers two items in group 1, one in group 2 and two in group 3, so that limits on groups and
  // limits on items inside a group leave different remains.
  const std::wstring all = L"1;2" + fm + L"1;3" + fm + L"2;1" + fm + L"3;2" + fm + L"3;3";
  // The first word limits how many groups may hold a selection, the second how many items in each
  // group. Single,Multi keeps both items of group 1; Multi,Single keeps the first selected item of
  // each of the three groups.
  const struct {
    std::wstring behavior, kept;
  } cases[] = {
      {L"Single" + fm + L"Multi", L"1;2" + fm + L"1;3"},
      {L"Multi" + fm + L"Single", L"1;2" + fm + L"2;1" + fm + L"3;2"},
      {L"Single" + fm + L"Single", L"1;2"},
      {L"Multi" + fm + L"Multi", all},
  };
  for (const auto& k : cases) {
    // Goes back to the widest behaviour and selects everything again, since the previous case has
    // already trimmed the list. The ASSERT after it makes sure each case starts from all five
    // items.
    Set(L"SelectBehavior", L"Multi" + fm + L"Multi");
    Set(L"Selection", all);
    ASSERT_EQ(Text(L"Selection"), all);
    Set(L"SelectBehavior", k.behavior);
    EXPECT_EQ(Text(L"Selection"), k.kept) << k.behavior;
  }
  // A list shared only by the groups that have one is no common list.
  Set(L"SelectBehavior", L"Multi" + fm + L"Multi");
  Set(L"Selection", L"1;2");
  // Group 1 holds item 2 and group 2 holds none, so the lists differ and the common answer is
  // empty. Once group 2 also holds item 2, the next reading gives 2.
  EXPECT_EQ(c.GetIndexed(L"GroupSelection", L"1-2").Text(), L"");
  Set(L"Selection", L"1;2" + fm + L"2;2");
  EXPECT_EQ(c.GetIndexed(L"GroupSelection", L"1-2").Text(), L"2");
}

TEST_F(ShortcutBarHosted, EmbedWindowRestylesAndReleasesTheForm) {
  // A second run-time form of the host (as --form makes one) with a native
  // window on it, and a plain captioned pop-up with a client edge.
  zel::host::HostForm second;
  ASSERT_TRUE(second.Create(::GetModuleHandleW(nullptr), zel::host::FormMode::Run, SIZE{160, 90}, L"Second"));
  // A child placed on the second form, used at the end to show that embedding and releasing the
  // form leaves its own children attached to it.
  const HWND hNative = second.AddNativeControl(L"Edit", L"kept", 0, 0, RECT{4, 4, 100, 24});
  ASSERT_NE(hNative, nullptr);
  const HWND hPopup = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"STATIC", L"Popup", WS_OVERLAPPEDWINDOW | WS_POPUP, 0, 0,
                                        120, 80, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(hPopup, nullptr);
  struct Case {
    const char* what;
    HWND hWnd;
  } cases[] = {{"a second form", second.hwnd()}, {"a captioned pop-up", hPopup}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Each case needs a bar of its own, because the case ends by destroying that bar's window.
    zel::host::HostedControl* bar = AddControl(kProgId, RECT{220, 10, 420, 310});
    ASSERT_NE(bar, nullptr);
    const HWND hPanel = ::GetDlgItem(bar->window(), 100);
    Set(L"GroupCount", 1L, bar);
    // Both style words are saved before embedding, since they are what the bar has to restore when
    // its window goes.
    const LONG style = ::GetWindowLongW(k.hWnd, GWL_STYLE), exStyle = ::GetWindowLongW(k.hWnd, GWL_EXSTYLE);
    ASSERT_TRUE(style & WS_CAPTION);
    RECT before;
    ::GetWindowRect(k.hWnd, &before);
    // The method takes the window as a long. Window handles carry no more than 32 significant
    // bits, so the cast loses nothing on 64-bit Windows either.
    const long nHandle = static_cast<long>(reinterpret_cast<INT_PTR>(k.hWnd));
    ASSERT_TRUE(bar->Call(L"EmbedWindow", {0L, nHandle}).ok());
    EXPECT_EQ(::GetParent(k.hWnd), nullptr);  // group 0 embeds nothing
    EXPECT_EQ(::GetWindowLongW(k.hWnd, GWL_STYLE), style);
    // The bar's own window is refused without an error, so the item count is what shows that
    // nothing was embedded.
    ASSERT_TRUE(bar->Call(L"EmbedWindow", {1L, static_cast<long>(reinterpret_cast<INT_PTR>(bar->window()))}).ok());
    EXPECT_EQ(bar->GetIndexed(L"GroupItemCount", L"1").Text(), L"0");
    ASSERT_TRUE(bar->Call(L"EmbedWindow", {1L, nHandle}).ok());
    EXPECT_EQ(bar->GetIndexed(L"GroupItemCount", L"1").Text(), L"1");  // one window item
    // GetParent gives the parent of a child window but the owner of a pop-up, so this agrees with
    // the WS_CHILD check below.
    EXPECT_EQ(::GetParent(k.hWnd), hPanel);
    const LONG embedded = ::GetWindowLongW(k.hWnd, GWL_STYLE);
    EXPECT_TRUE(embedded & WS_CHILD);
    EXPECT_TRUE(embedded & WS_VISIBLE);
    EXPECT_FALSE(embedded & (WS_CAPTION | WS_THICKFRAME | WS_POPUP));
    EXPECT_FALSE(::GetWindowLongW(k.hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    RECT now;
    ::GetWindowRect(k.hWnd, &now);
    // The frame and client edge are gone, yet the outer size is unchanged: the window is neither
    // shrunk by the lost border nor stretched to the bar.
    EXPECT_EQ(now.right - now.left, before.right - before.left);
    EXPECT_EQ(now.bottom - now.top, before.bottom - before.top);
    // The control's window goes; the form stays, with its styles back.
    ::DestroyWindow(bar->window());
    ASSERT_TRUE(::IsWindow(k.hWnd));
    EXPECT_EQ(::GetParent(k.hWnd), nullptr);
    // The window comes back hidden, so the visible bit is left out of the comparison; every other
    // style bit must be as it was.
    EXPECT_EQ(::GetWindowLongW(k.hWnd, GWL_STYLE), style & ~WS_VISIBLE);
    EXPECT_EQ(::GetWindowLongW(k.hWnd, GWL_EXSTYLE), exStyle);
    // Takes the bar whose window was just destroyed off the form before the next case adds
    // another.
    m_form.RemoveControl(bar);
  }
  EXPECT_EQ(::GetParent(hNative), second.hwnd());
  ::DestroyWindow(hPopup);
}

// Windows the bar may not take: its own, those it sits in, another
// thread's, and values that are no window.
TEST_F(ShortcutBarHosted, EmbedWindowRefusesWindowsItMayNotTake) {
  zel::host::HostedControl& c = *m_control;
  Set(L"GroupCount", 1L);
  // A window of another thread, which pumps its messages meanwhile.
  HANDLE hReady = ::CreateEventW(nullptr, TRUE, FALSE, nullptr), hDone = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // Written by the thread before it signals hReady and read here after the wait on that event,
  // which is what orders the two accesses.
  HWND hOther = nullptr;
  std::thread other([&] {
    // A window belongs to the thread that creates it and can only be destroyed by that thread, so
    // both happen inside the lambda.
    hOther = ::CreateWindowExW(0, L"STATIC", L"Other", WS_OVERLAPPEDWINDOW, 0, 0, 80, 60, nullptr, nullptr, nullptr,
                               nullptr);
    ::SetEvent(hReady);
    // The value one above WAIT_OBJECT_0 means that messages arrived. The loop ends when hDone is
    // signalled, or after five seconds without input, so a failing test cannot leave the thread
    // running for good.
    while (::MsgWaitForMultipleObjects(1, &hDone, FALSE, 5000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
      MSG msg;
      while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    }
    if (hOther) ::DestroyWindow(hOther);
  });
  ::WaitForSingleObject(hReady, 5000);
  struct Case {
    const char* what;
    HWND hWnd;
  } cases[] = {{"the bar's window", m_control->window()}, {"its panel", Panel()},
               {"its container", m_control->host()},       {"the form it is on", m_form.hwnd()},
               {"another thread's", hOther},                {"no window", reinterpret_cast<HWND>(12345)},
               {"null", nullptr}};
  for (const Case& k : cases) {
    // The last two entries are not windows, so parent and style are read only where IsWindow
    // agrees.
    const HWND hParent = ::IsWindow(k.hWnd) ? ::GetParent(k.hWnd) : nullptr;
    const LONG style = ::IsWindow(k.hWnd) ? ::GetWindowLongW(k.hWnd, GWL_STYLE) : 0;
    // A refusal is silent and the call still succeeds. It can be seen only from its effects: no
    // item in the group, and for real windows the same parent and style as before.
    ASSERT_TRUE(c.Call(L"EmbedWindow", {1L, static_cast<long>(reinterpret_cast<INT_PTR>(k.hWnd))}).ok()) << k.what;
    EXPECT_EQ(c.GetIndexed(L"GroupItemCount", L"1").Text(), L"0") << k.what;
    if (::IsWindow(k.hWnd)) {
      EXPECT_EQ(::GetParent(k.hWnd), hParent) << k.what;
      EXPECT_EQ(::GetWindowLongW(k.hWnd, GWL_STYLE), style) << k.what;
    }
  }
  ::SetEvent(hDone);
  // The thread still uses hDone until it has ended, so the join has to come before the handles are
  // closed.
  other.join();
  ::CloseHandle(hReady);
  ::CloseHandle(hDone);
}

TEST_F(ShortcutBarHosted, EnsureVisibleScrollsTheChosenItemIntoView) {
  zel::host::HostedControl& c = *m_control;
  // Without animation, expanding and scrolling are finished after a short pump and the measured
  // rectangles are final.
  Set(L"Animation", L"Never");
  Set(L"GroupCount", 6L);
  ASSERT_TRUE(c.SetIndexed(L"GroupItemCount", L"All", L"5").ok());
  // Group 1 starts collapsed so that the case which lands on it also proves that EnsureVisible
  // opens the group.
  ASSERT_TRUE(c.SetIndexed(L"GroupExpanded", L"1", 0L).ok());
  zel::testing::PumpFor(50);
  RECT view;
  ::GetClientRect(Panel(), &view);
  ASSERT_EQ(ScrollPos(), 0);
  // The test would prove little if everything fitted the panel. Child id of the last item: 5
  // groups of 6 entries, plus 1, plus 5 makes 36.
  ASSERT_GT(ChildRect(ChildId(6, 5, 5)).bottom, view.bottom) << "the last item starts out of view";
  // Numbers that are out of range are brought to a real item: 0 means the first, while negative or
  // too large ones mean the last. So 3, -2 shows item 5 of group 3, and -1, 2 shows item 2 of
  // group 6.
  struct Case {
    long nGroup, nItem;
    long nShownGroup, nShownItem;
  } cases[] = {{99, 99, 6, 5}, {0, 0, 1, 1}, {3, -2, 3, 5}, {-1, 2, 6, 2}, {4, 3, 4, 3}};
  int nLastPos = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.nGroup << ", " << k.nItem);
    ASSERT_TRUE(c.Call(L"EnsureVisible", {k.nGroup, k.nItem}).ok());
    zel::testing::PumpFor(50);
    const RECT rc = ChildRect(ChildId(k.nShownGroup, k.nShownItem, 5));
    // Rules out the all-zero rectangle ChildRect returns on failure, which could otherwise pass
    // the two bounds below.
    EXPECT_LT(rc.top, rc.bottom);
    EXPECT_GE(rc.top, view.top);
    EXPECT_LE(rc.bottom, view.bottom);
    EXPECT_EQ(c.GetIndexed(L"GroupExpanded", std::to_wstring(k.nShownGroup)).Long(), 1);
    const int nPos = ScrollPos();
    // Relies on the order of the table: the jump to the last item must move the bar down from 0,
    // and only after that can the jump to the first item move it back up. For the other cases the
    // direction is not checked.
    if (k.nGroup == 99) {
      EXPECT_GT(nPos, nLastPos) << "the bar scrolls down";
    } else if (k.nGroup == 0) {
      EXPECT_LT(nPos, nLastPos) << "the bar scrolls back up";
    }
    nLastPos = nPos;
  }
}

// Two strips of single-colour frames: group icons 12 x 12 whose first frame
// is the automatic transparent colour, item icons 16 x 16 with blue given
// as transparent.
TEST_F(ShortcutBarHosted, ImageListStripsDrawTheirFrames) {
  zel::host::HostedControl& c = *m_control;
  zel::testing::TempDir dir;
  constexpr COLORREF kMagenta = RGB(255, 0, 255), kCyan = RGB(0, 255, 255), kRed = RGB(255, 0, 0),
                     kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
  dir.Write(L"groups.bmp", zel::testing::StripBmp(12, 12, {kMagenta, kCyan}));
  dir.Write(L"items.bmp", zel::testing::StripBmp(16, 16, {kRed, kGreen, kBlue}));
  const std::wstring groups = dir / L"groups.bmp", items = dir / L"items.bmp", vm = m_vm, fm = m_fm;
  // A COLORREF keeps blue in its third byte, so RGB(0, 0, 255) is written as 16711680, the decimal
  // form the property uses.
  const std::wstring blue = std::to_wstring(kBlue);
  // The colour of the first strip is left empty and reads back as Auto, while the given colour of
  // the second is returned unchanged.
  Set(L"ImageList", groups + vm + L"2" + vm + fm + items + vm + L"3" + vm + blue);
  EXPECT_EQ(Text(L"ImageList"), groups + vm + L"2" + vm + L"Auto" + fm + items + vm + L"3" + vm + blue);
  Set(L"Animation", L"Never");
  Set(L"GroupCount", 2L);
  ASSERT_TRUE(c.SetIndexed(L"GroupItemCount", L"All", L"3").ok());
  // Image numbers count from 1: group 1 shows the cyan second frame and group 2 the magenta first
  // one, which is transparent and should leave no pixel of its colour.
  ASSERT_TRUE(c.SetIndexed(L"GroupImage", L"1", L"2").ok());
  ASSERT_TRUE(c.SetIndexed(L"GroupImage", L"2", L"1").ok());
  struct Icon {
    const wchar_t* spec;
    const wchar_t* image;
  } icons[] = {{L"1;1", L"1"}, {L"1;2", L"2"}, {L"1;3", L"3"}};
  for (const Icon& i : icons) ASSERT_TRUE(c.SetIndexed(L"ItemImage", i.spec, i.image).ok());
  zel::testing::PumpFor(50);
  std::unique_ptr<zel::testing::DibTarget> dib = c.Capture();
  ASSERT_NE(dib, nullptr);
  struct Probe {
    long nChild;
    COLORREF color;
    bool bDrawn;
  } probes[] = {
      {ChildId(1, 0, 3), kCyan, true},     {ChildId(2, 0, 3), kMagenta, false},  // transparent frame
      {ChildId(1, 1, 3), kRed, true},      {ChildId(1, 2, 3), kGreen, true},
      {ChildId(1, 3, 3), kBlue, false},    {ChildId(1, 1, 3), kGreen, false},   // frames stay apart
  };
  // Also insists on a real rectangle. In an empty one the count would be 0, and the probes that
  // expect nothing drawn would pass without testing anything.
  auto count = [&](const zel::testing::DibTarget& image, long nChild, COLORREF color) {
    const RECT rc = ChildRect(nChild);
    EXPECT_LT(rc.top, rc.bottom) << nChild;
    return image.CountColor(rc, color);
  };
  for (const Probe& p : probes) {
    // A whole frame, or none of it.
    const int n = count(*dib, p.nChild, p.color);
    if (p.bDrawn) {
      // A complete frame is 12 x 12 = 144 pixels for the group icon and 16 x 16 = 256 for an item
      // icon. More is allowed, since the theme may use the same colour elsewhere in the rectangle.
      EXPECT_GE(n, p.nChild == ChildId(1, 0, 3) ? 144 : 256) << p.nChild;
    } else {
      EXPECT_EQ(n, 0) << p.nChild;
    }
  }

  // A reference that does not load empties its strip alone.
  Set(L"ImageList", dir / L"none.bmp" + vm + L"2");
  const std::wstring after = Text(L"ImageList");
  // Starting with the inner separator means that the path of the first strip is empty, although a
  // file name was given. From the field separator on, the text of the item strip must be the same
  // as before.
  EXPECT_EQ(after.substr(0, 1), vm);
  EXPECT_EQ(after.substr(after.find(fm)), fm + items + vm + L"3" + vm + blue);
  zel::testing::PumpFor(50);
  dib = c.Capture();
  ASSERT_NE(dib, nullptr);
  // The picture has to agree with the property text: the group icon is gone while the item icons
  // are still drawn from their own strip.
  EXPECT_EQ(count(*dib, ChildId(1, 0, 3), kCyan), 0);
  EXPECT_GE(count(*dib, ChildId(1, 2, 3), kGreen), 256);
}

TEST_F(ShortcutBarHosted, SavedBagHoldsTheVersionAndEightKeys) {
  // Some properties are moved off their defaults and others left alone, so the bag is seen to hold
  // both. The theme is given in lower case and must be saved under its full name.
  Set(L"Theme", L"office2007blue");
  Set(L"Behavior", L"List");
  Set(L"GroupCount", 2L);
  Set(L"AcceptFocus", 0L);
  zel::testing::RecordingPropertyBag bag;
  ASSERT_EQ(zel::testing::SaveToPropertyBag(m_control->unknown(), &bag), S_OK);
  struct Case {
    const wchar_t* key;
    std::wstring value;
  } cases[] = {{L"VerMajor", L"2"},          {L"VerMinor", L"0"},          {L"AcceptFocus", L"0"},
               {L"Animation", L"Always"},    {L"Behavior", L"List"},       {L"GroupCount", L"2"},
               {L"HotTrackStyle", L"Default"}, {L"Layout", L"Default"},    {L"Theme", L"Office2007Blue"}};
  for (const Case& c : cases) {
    auto it = bag.m_values.find(c.key);
    ASSERT_NE(it, bag.m_values.end()) << c.key;
    // Works on a copy converted to text, so numbers and strings compare alike whatever type the
    // control saved, and the recorded bag stays as it was.
    COleVariant v(it->second);
    ASSERT_EQ(::VariantChangeType(&v, &v, 0, VT_BSTR), S_OK) << c.key;
    EXPECT_EQ(std::wstring(V_BSTR(&v)), c.value) << c.key;
  }
  // Only the presence of this key is checked, not its value.
  EXPECT_NE(bag.m_values.find(L"Border"), bag.m_values.end());
}

TEST_F(ShortcutBarHosted, ACaptionClickExpandsThenFires) {
  zel::host::HostedControl& c = *m_control;
  Set(L"GroupCount", 1L);
  ASSERT_TRUE(c.SetIndexed(L"GroupItemCount", L"1", L"2").ok());
  // The group must be collapsed first, so that the click has something to expand.
  ASSERT_TRUE(c.SetIndexed(L"GroupExpanded", L"1", 0L).ok());
  EXPECT_EQ(c.GetIndexed(L"GroupExpanded", L"1").Long(), 0);
  zel::testing::PumpFor(400);  // the collapse animation
  RECT rc;
  ::GetClientRect(Panel(), &rc);
  std::vector<long> seen;  // group, item, expanded at the event
  // Runs while the event is being raised, so the expanded state it reads is the one a host would
  // see in its own handler. Reading it after the click could not show which of the two came first.
  c.SetEventHandler([&](DISPID id, DISPPARAMS* params) {
    if (id == kOnClick && params && params->cArgs == 6) {
      // DISPPARAMS stores arguments in reverse: with six of them, index 5 is the first, the group,
      // and index 4 the second, the item.
      seen.push_back(params->rgvarg[5].lVal);
      seen.push_back(params->rgvarg[4].lVal);
      seen.push_back(c.GetIndexed(L"GroupExpanded", L"1").Long());
    }
    return S_OK;
  });
  ClickPanel(POINT{rc.right / 2, 22});
  // The handler refers to locals of this test and is taken off before they go out of scope.
  c.SetEventHandler(nullptr);
  // Group 1, item 0 for the caption, then the expanded flag. Exactly three entries also prove that
  // the event fired once.
  const std::vector<long> expected = {1, 0, 1};  // expanded before the event
  EXPECT_EQ(seen, expected);
}

// Texts the host sets are parsed by the bar; none may crash or hang it.
TEST_F(ShortcutBarHosted, MutatedTextsAreSafe) {
  zel::host::HostedControl& c = *m_control;
  Set(L"GroupCount", 3L);
  ASSERT_TRUE(c.SetIndexed(L"GroupItemCount", L"All", L"3").ok());
  Set(L"SelectBehavior", L"M" + m_fm + L"M");
  // Mutates the seed texts below, which are valid specifications, selections and behaviours, so
  // that many variants get past the first checks of the parsers.
  zel::testing::FuzzOptions options;
  options.count = 400;
  const std::wstring fm = m_fm;
  zel::testing::FuzzText(
      {L"1-3;2", L"All;All", L"2;1" + fm + L"3;3", L"1" + fm + L"2" + fm + L"3" + fm + fm + L"-5", L"s" + fm + L"m"},
      [&](const std::wstring& text) -> std::string {
        // Each text goes to every property in turn, whether or not it is meant for it. Calls must
        // succeed even for nonsense, and what one text sets stays in place for the next. The
        // returned name tells which property failed; an empty string means a pass.
        const wchar_t* t = text.c_str();
        if (!c.GetIndexed(L"ItemCaption", t).ok()) return "ItemCaption";
        if (!c.GetIndexed(L"GroupSelection", t).ok()) return "GroupSelection";
        if (!c.SetProperty(L"Selection", t).ok()) return "Selection";
        if (!c.SetProperty(L"Margins", t).ok()) return "Margins";
        if (!c.SetProperty(L"SelectBehavior", t).ok()) return "SelectBehavior";
        if (!c.SetProperty(L"GroupFont", t).ok()) return "GroupFont";
        if (!c.SetProperty(L"ImageList", t).ok()) return "ImageList";
        return std::string();
      },
      options);
}

TEST_F(ShortcutBarHosted, ItemClicksSelectByTheBehaviours) {
  zel::host::HostedControl& c = *m_control;
  const std::wstring fm = m_fm;
  Set(L"GroupCount", 2L);
  ASSERT_TRUE(c.SetIndexed(L"GroupItemCount", L"All", L"2").ok());
  zel::testing::PumpFor(400);
  RECT rc;
  ::GetClientRect(Panel(), &rc);
  // Where the items are: the first y of each (group, item) a click names.
  std::vector<std::pair<long, long>> hits;
  // Notes the group and item of each click, so the scan below learns from the control itself what
  // lies at a given height.
  c.SetEventHandler([&](DISPID id, DISPPARAMS* params) {
    if (id == kOnClick && params && params->cArgs == 6) hits.push_back({params->rgvarg[5].lVal, params->rgvarg[4].lVal});
    return S_OK;
  });
  int y12 = -1, y21 = -1;
  // Clicks down the panel in steps of 3 until both wanted items have been hit. The select
  // behaviour is still None during the scan, so these clicks leave no selection behind.
  for (int y = 4; y < rc.bottom && (y12 < 0 || y21 < 0); y += 3) {
    // Cleared before each click so that an entry can belong to that click alone; heights that do
    // not give exactly one event are passed over.
    hits.clear();
    ClickPanel(POINT{40, y});
    if (hits.size() != 1) continue;
    if (hits[0] == std::make_pair(1L, 2L) && y12 < 0) y12 = y;
    if (hits[0] == std::make_pair(2L, 1L) && y21 < 0) y21 = y;
  }
  c.SetEventHandler(nullptr);
  // Both start at -1, so this stops the test if the scan never met one of the items.
  ASSERT_GT(y12, 0);
  ASSERT_GT(y21, 0);
  Set(L"SelectBehavior", L"Single" + fm + L"Single");
  ClickPanel(POINT{40, y12});
  ClickPanel(POINT{40, y21});
  // With Single for groups, selecting in group 2 drops the selection made in group 1.
  EXPECT_EQ(Text(L"Selection"), L"2;1");
  ClickPanel(POINT{40, y21});  // W Single: stays selected
  EXPECT_EQ(Text(L"Selection"), L"2;1");
  Set(L"SelectBehavior", L"Multi" + fm + L"Multi");
  ClickPanel(POINT{40, y12});
  // The selection kept from before is joined by the new item, and the list is ordered by group,
  // not by the order of the clicks.
  EXPECT_EQ(Text(L"Selection"), L"1;2" + fm + L"2;1");
  ClickPanel(POINT{40, y12});  // W Multi: toggles
  EXPECT_EQ(Text(L"Selection"), L"2;1");
  // Blocked events still select.
  Set(L"BlockEvents", 1L);
  ClickPanel(POINT{40, y12});
  EXPECT_EQ(Text(L"Selection"), L"1;2" + fm + L"2;1");
}
