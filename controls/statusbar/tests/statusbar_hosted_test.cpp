// The StatusBar as the host platform hosts it: ZelControls.dll registered
// with regsvr32, the control created by ProgID on a run form and driven by
// name through IDispatch, its events recorded: identity and members, pane
// index texts, keyword and list texts, the layout, persistence, copy data
// from another process, balloons and blocked events.
#include <gtest/gtest.h>
#include <ocidl.h>
#include <olectl.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/statusbar/ZELStatusBarCtrl.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/CalloutClicks.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/ProcessRunner.h"
#include "zel/testing/RecordingPropertyBag.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/SplitText.h"

using zel::host::HostedControl;
using zel::testing::DispResult;
using zel::testing::VariantArg;

namespace {

// Creates the control in SetUp and is also the text its ProgID property has to answer.
constexpr wchar_t kProgId[] = L"ZEL.StatusBar.1";

// Puts one control on a form before each test and reaches it by member name through IDispatch, as
// a host's script would. Get, GetLong and Put pass the pane index as text, which is how the
// control takes it, so the tests can also hand over indexes that name no pane.
class StatusBarHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function. Without this check the
    // lines below would go on without a usable form.
    if (HasFatalFailure()) return;
    // The width of 305 is part of the expected numbers in the layout and stretch tests; changing
    // it changes them all.
    m_control = AddControl(kProgId, RECT{0, 200, 305, 222});
    ASSERT_NE(m_control, nullptr);
    ASSERT_NE(m_control->window(), nullptr);
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
    // The field mark the control uses, read back from the six colour fields.
    Set(L"Resizable", 0L);
    const std::wstring t = Get(L"PaneColors", L"1");
    // The first field of a new pane is "None", four characters long, so the character at position
    // 4 is the delimiter. The length is asserted first because substr would otherwise have nothing
    // to take. This works only while that default stays "None".
    ASSERT_GT(t.size(), 4u) << testing::PrintToString(t);
    m_fm = t.substr(4, 1);
  }

  // An unknown name is reported as a failure, but the test goes on with id 0.
  DISPID Id(const wchar_t* name) {
    DISPID id = 0;
    EXPECT_EQ(m_control->IdOfName(name, &id), S_OK) << testing::PrintToString(name);
    return id;
  }
  std::wstring Get(const wchar_t* name, const std::wstring& index) {
    VariantArg arg(index);
    return m_control->Invoke(Id(name), DISPATCH_PROPERTYGET, {arg.get()}).Text();
  }
  long GetLong(const wchar_t* name, const std::wstring& index) {
    VariantArg arg(index);
    return m_control->Invoke(Id(name), DISPATCH_PROPERTYGET, {arg.get()}).Long();
  }
  // The index goes before the value in the argument list. The result is returned so that a test
  // can tell a refused call from one that was accepted and changed nothing.
  DispResult Put(const wchar_t* name, const std::wstring& index, const VariantArg& value) {
    VariantArg a(index);
    return m_control->Invoke(Id(name), DISPATCH_PROPERTYPUT, {a.get(), value.get()});
  }
  // Joins with the delimiter SetUp read from the control, so it can be used in test bodies but not
  // before m_fm is set.
  std::wstring Fields(std::initializer_list<std::wstring> fields) {
    return zel::testing::Join(fields, m_fm);
  }
  // The widths of panes 1..n.
  std::vector<long> Widths(int n) {
    std::vector<long> w;
    for (int i = 1; i <= n; ++i) w.push_back(GetLong(L"PaneWidth", std::to_wstring(i)));
    return w;
  }
  void Resize(int cx) {
    ::SetWindowPos(m_control->window(), nullptr, 0, 0, cx, 22, SWP_NOMOVE | SWP_NOZORDER);
  }
  // The ids in the order the events were fired: 1 is OnBalloonClicked, 2 OnClick, 3 OnDblClick and
  // 4 OnDMAutoImport.
  std::vector<DISPID> EventIds() {
    std::vector<DISPID> ids;
    for (const auto& e : m_control->events()) ids.push_back(e.dispid);
    return ids;
  }
  // Converts into a variant of its own, so the recorded argument keeps its type and may be any
  // integer type.
  static long ArgLong(const zel::testing::RecordedInvoke& e, size_t i) {
    zel::testing::OwnedVariant v;
    ::VariantChangeType(const_cast<VARIANT*>(&v.get()), const_cast<VARIANT*>(&e.args[i].get()), 0,
                        VT_I4);
    return V_I4(&v.get());
  }
  // A null BSTR is a valid empty string, so it is tested before a wstring is built from it. An
  // argument of another type also answers an empty text.
  static std::wstring ArgText(const zel::testing::RecordedInvoke& e, size_t i) {
    return e.args[i].vt() == VT_BSTR && V_BSTR(&e.args[i].get()) ? V_BSTR(&e.args[i].get()) : L"";
  }

  std::wstring m_fm;
};

// Most values are those of CZELStatusBarPane::Reset seen through the properties. The type differs:
// Reset makes a Normal pane, and the first pane of a new control reads "ZEL Status".
TEST_F(StatusBarHosted, ANewControlHasOneZelStatusPaneAndItsDefaults) {
  zel::testing::ExpectControlIdentity(m_control->unknown(), CLSID_ZELStatusBar,
                                      L"ZEL StatusBar Control");
  EXPECT_EQ(Text(L"ProgID"), kProgId);
  EXPECT_EQ(Long(L"PaneCount"), 1);
  EXPECT_EQ(Get(L"PaneType", L"1"), L"ZEL Status");
  EXPECT_EQ(Long(L"PaneSpacing"), 2);
  EXPECT_EQ(Long(L"AllowXPTheme"), 0);
  EXPECT_EQ(Long(L"XPStyle"), 0);
  EXPECT_EQ(Text(L"Background"), L"Auto");
  EXPECT_EQ(Text(L"ResizeColor"), L"Auto");
  EXPECT_EQ(Text(L"Border"), L"None");
  EXPECT_EQ(Get(L"PaneBehavior", L"1"), L"Maximum");
  EXPECT_EQ(Get(L"PaneBorder", L"1"), L"Thin Sunken");
  EXPECT_EQ(Get(L"PaneJustification", L"1"), L"Left");
  EXPECT_EQ(Get(L"PaneEffect", L"1"), L"Normal");
  // Four colours and two flags, in the order the colour tests below use.
  EXPECT_EQ(Get(L"PaneColors", L"1"), Fields({L"None", L"None", L"None", L"None", L"0", L"0"}));
  EXPECT_EQ(GetLong(L"PaneAnimationDelay", L"1"), 50);
  EXPECT_EQ(GetLong(L"PaneMarqueeDelay", L"1"), 100);
  EXPECT_EQ(GetLong(L"PaneScrollDelay", L"1"), 50);
  EXPECT_EQ(GetLong(L"PaneScrollIncrement", L"1"), 1);
  EXPECT_EQ(GetLong(L"PaneImageLeft", L"1"), 1);
  EXPECT_EQ(GetLong(L"PaneVisible", L"1"), 1);
  // The pane stores its frame from 0, while the property counts from 1.
  EXPECT_EQ(GetLong(L"PaneFrame", L"1"), 1);
  // The base's border stays off.
  Set(L"Border", L"XP");
  EXPECT_EQ(Text(L"Border"), L"None");
  // IsDAParent reads 0 whatever is written; Font is pane 1's.
  Set(L"IsDAParent", 1L);
  EXPECT_EQ(Long(L"IsDAParent"), 0);
  EXPECT_EQ(Text(L"Font"), Get(L"PaneFont", L"1"));
}

// Needs no control on a form, since the dispatch map is static. The last number of each event is
// its parameter count: the 4 of OnBalloonClicked are the pane, button, shift and ctrl that the
// balloon test reads.
TEST(StatusBarTypeLib, MemberListMatchesTheLibrarysTypeLibrary) {
  zel::testing::ExpectClassMatchesTypeLibrary(
      CZELStatusBarCtrl::GetThisDispatchMap(), DIID__DZELStatusBar, DIID__DZELStatusBarEvents,
      {{1, L"OnBalloonClicked", 4},
       {2, L"OnClick", 5},
       {3, L"OnDblClick", 5},
       {4, L"OnDMAutoImport", 1}},
      CZELStatusBarCtrl::guid, L"ZELStatusBar", L"ZEL StatusBar Control");
}

TEST_F(StatusBarHosted, IndexTextsNameOnePaneAllOrNone) {
  Set(L"PaneCount", 3L);
  struct Case {
    const wchar_t* index;
    std::vector<std::wstring> captions;
  };
  // Leading digits are enough, so "3rd" names pane 3, but a leading blank or sign names none.
  // 99999999999 does not fit in 32 bits and must not wrap round to some existing pane.
  const Case cases[] = {
      {L"2", {L"", L"x", L""}},   {L"ALL", {L"x", L"x", L"x"}},     {L"all", {L"x", L"x", L"x"}},
      {L"3rd", {L"", L"", L"x"}}, {L"7", {L"", L"", L""}},          {L"0", {L"", L"", L""}},
      {L"x", {L"", L"", L""}},    {L"", {L"", L"", L""}},           {L" 1", {L"", L"", L""}},
      {L"-1", {L"", L"", L""}},   {L"99999999999", {L"", L"", L""}}};
  for (const Case& c : cases) {
    // Empties all captions first, so that an "x" found afterwards was written by this case.
    ASSERT_TRUE(Put(L"PaneCaption", L"ALL", L"").ok());
    // An index that names no pane is still a successful call; only the captions show that nothing
    // was written.
    EXPECT_TRUE(Put(L"PaneCaption", c.index, L"x").ok()) << testing::PrintToString(c.index);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(Get(L"PaneCaption", std::to_wstring(i + 1)), c.captions[i])
          << testing::PrintToString(c.index) << " pane " << i + 1;
  }
  // Getters for "ALL" or no pane answer 0 or an empty text.
  Put(L"PaneCaption", L"ALL", L"x");
  Put(L"PaneWidth", L"ALL", 40L);
  // Every pane has the caption "x" by now, so an empty answer for "ALL" shows that the getter does
  // not fall back to the first pane.
  for (const wchar_t* index : {L"ALL", L"7", L"0", L"x"}) {
    EXPECT_EQ(Get(L"PaneCaption", index), L"") << testing::PrintToString(index);
    EXPECT_EQ(GetLong(L"PaneWidth", index), 0) << testing::PrintToString(index);
    EXPECT_EQ(Get(L"PaneType", index), L"") << testing::PrintToString(index);
    EXPECT_EQ(Get(L"PaneColors", index), L"") << testing::PrintToString(index);
  }
}

TEST_F(StatusBarHosted, PaneTypesReadBackWhatWasSet) {
  struct Case {
    std::wstring set;
    std::wstring read;
  };
  // The rows run in order on the same pane and build on each other: "PB" reads 4 because the row
  // before set that block size, and the bare "NUM" reads Invisible for the same reason. Moving a
  // row can change what the next one reads. Normal and Animate are not taken as off effects for a
  // lock pane and read back as Dimmed.
  const std::vector<Case> cases = {
      {L"scr", L"Scrolling"},
      {L" ZEL STATUS ", L"ZEL Status"},
      {L"Prog Normal", L"Progress Normal"},
      {L"PROGRESS PERCENT", L"Progress Percent"},
      {L"pc", L"Progress Caption"},
      {Fields({L"pm", L"10"}), Fields({L"Progress Marquee", L"10"})},
      {Fields({L"Progress Blocks", L"4"}), Fields({L"Progress Blocks", L"4"})},
      {L"PB", Fields({L"Progress Blocks", L"4"})},  // the block size stays
      {Fields({L"NUMLOCK", L"Normal"}), Fields({L"NumLock", L"Dimmed"})},
      {Fields({L"cap", L"ANI"}), Fields({L"CapLock", L"Dimmed"})},
      {Fields({L"SCRLK", L"dis"}), Fields({L"ScrollLock", L"Disabled"})},
      {Fields({L"NUM", L"INVISIBLE"}), Fields({L"NumLock", L"Invisible"})},
      {L"NUM", Fields({L"NumLock", L"Invisible"})},  // the off effect stays
      {L"Normal", L"Normal"},
      {L"no such type", L"Normal"},
      {Fields({L"", L"Dimmed"}), L"Normal"},  // no type: nothing changes
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Put(L"PaneType", L"1", c.set).ok());
    EXPECT_EQ(Get(L"PaneType", L"1"), c.read) << testing::PrintToString(c.set);
    // What is read back sets the same again.
    ASSERT_TRUE(Put(L"PaneType", L"1", c.read).ok());
    EXPECT_EQ(Get(L"PaneType", L"1"), c.read) << testing::PrintToString(c.read);
  }
  // "ALL" types every pane; an index naming none changes nothing.
  Set(L"PaneCount", 3L);
  Put(L"PaneType", L"ALL", L"PP");
  // With three panes, index 4 names none; had it fallen back to a pane, the loop below would find
  // a Scrolling one.
  Put(L"PaneType", L"4", L"SCR");
  for (const wchar_t* i : {L"1", L"2", L"3"}) EXPECT_EQ(Get(L"PaneType", i), L"Progress Percent");
}

TEST_F(StatusBarHosted, PaneColorsKeepSixFieldsAndXPOnlySetsTheThemedFlags) {
  const std::wstring none = L"None";
  ASSERT_TRUE(
      Put(L"PaneColors", L"1",
          Fields({L"Red", L"Blue", L"White", L"Horizontal(Gradient(White, Black))", L"1", L"0"}))
          .ok());
  // The reference text for the loop below, where each put has to leave all six fields as they are.
  const std::wstring full = Get(L"PaneColors", L"1");
  EXPECT_EQ(full,
            Fields({L"Red", L"Blue", L"White", L"Horizontal(Gradient(White, Black))", L"1", L"0"}));
  // Empty and missing fields leave their value; "XP" keeps the fill text.
  for (const std::wstring& keep :
       {std::wstring(), Fields({L"", L"", L""}), m_fm + L"xp", Fields({L"", L"", L"", L"XP"})}) {
    ASSERT_TRUE(Put(L"PaneColors", L"1", keep).ok());
    EXPECT_EQ(Get(L"PaneColors", L"1"), full) << testing::PrintToString(keep);
  }
  // The last field is an on or off flag, so 7 reads back as 1. The four empty fields in front keep
  // the colours.
  ASSERT_TRUE(Put(L"PaneColors", L"1", Fields({L"", L"", L"", L"", L"0", L"7"})).ok());
  EXPECT_EQ(Get(L"PaneColors", L"1"),
            Fields({L"Red", L"Blue", L"White", L"Horizontal(Gradient(White, Black))", L"0", L"1"}));
  // Only three fields are given; the fourth colour and both flags keep their values.
  ASSERT_TRUE(Put(L"PaneColors", L"1", Fields({L"Auto", L"None", L"Auto"})).ok());
  EXPECT_EQ(Get(L"PaneColors", L"1"),
            Fields({L"Auto", L"None", L"Auto", L"Horizontal(Gradient(White, Black))", L"0", L"1"}));
}

TEST_F(StatusBarHosted, KeywordsTakeTheirFallbacks) {
  struct Case {
    const wchar_t* property;
    const wchar_t* set;
    const wchar_t* read;
  };
  // An unknown word does not keep the old value but takes the property's fallback: Minimum for the
  // behaviour, None for the border, Left for the justification and Normal for the effect. The
  // fallback rows follow rows that set something else, so a value that merely stayed would be
  // noticed.
  const Case cases[] = {
      {L"PaneBehavior", L"fix", L"Fixed"},
      {L"PaneBehavior", L"STRETCH", L"Stretch"},
      {L"PaneBehavior", L"max", L"Maximum"},
      {L"PaneBehavior", L"min", L"Minimum"},
      {L"PaneBehavior", L"", L"Minimum"},
      {L"PaneBorder", L"bs", L"Bevel Sunken"},
      {L"PaneBorder", L"Thin Raised", L"Thin Raised"},
      {L"PaneBorder", L"DIV", L"Divider"},
      {L"PaneBorder", L"thick", L"None"},
      {L"PaneJustification", L"c", L"Center"},
      {L"PaneAlignment", L"RIGHT", L"Right"},
      {L"PaneJustification", L"middle", L"Left"},
      {L"PaneEffect", L"ani", L"Animate"},
      {L"PaneEffect", L"Dimmed", L"Dimmed"},
      {L"PaneEffect", L"DIS", L"Disabled"},
      {L"PaneEffect", L"inv", L"Invisible"},
      {L"PaneEffect", L"glow", L"Normal"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Put(c.property, L"1", c.set).ok());
    EXPECT_EQ(Get(c.property, L"1"), c.read)
        << testing::PrintToString(c.property) << " " << testing::PrintToString(c.set);
  }
  // Both names read the same field of the pane.
  EXPECT_EQ(Get(L"PaneAlignment", L"1"), Get(L"PaneJustification", L"1"));
  // Clamps: negative delays 0, a negative increment 1, a negative width ignored.
  Put(L"PaneAnimationDelay", L"1", -5L);
  Put(L"PaneScrollDelay", L"1", -5L);
  Put(L"PaneMarqueeDelay", L"1", -5L);
  Put(L"PaneScrollIncrement", L"1", -5L);
  // Must come before the widths: the layout shares out a Maximum pane's width, so 70 would not
  // stay.
  Put(L"PaneBehavior", L"1", L"Fixed");
  Put(L"PaneWidth", L"1", 70L);
  // A negative width is dropped and 70 stays, whereas the negative spacing in the next line turns
  // into 0.
  Put(L"PaneWidth", L"1", -3L);
  Set(L"PaneSpacing", -4L);
  EXPECT_EQ(GetLong(L"PaneAnimationDelay", L"1"), 0);
  EXPECT_EQ(GetLong(L"PaneScrollDelay", L"1"), 0);
  EXPECT_EQ(GetLong(L"PaneMarqueeDelay", L"1"), 0);
  EXPECT_EQ(GetLong(L"PaneScrollIncrement", L"1"), 1);
  EXPECT_EQ(GetLong(L"PaneWidth", L"1"), 70);
  EXPECT_EQ(Long(L"PaneSpacing"), 0);
  // Frames are 1-based; outside the frame count the first.
  for (long frame : {0L, 2L, -1L}) {
    Put(L"PaneFrame", L"1", frame);
    EXPECT_EQ(GetLong(L"PaneFrame", L"1"), 1) << frame;
  }
}

TEST_F(StatusBarHosted, PaneCountAddsNormalPanesAndDeletesFromTheEnd) {
  Put(L"PaneCaption", L"1", L"first");
  // A bar has at least one pane: 0 and negative counts give 1.
  for (long n : {0L, -3L}) {
    Set(L"PaneCount", n);
    EXPECT_EQ(Long(L"PaneCount"), 1) << n;
  }
  Set(L"PaneCount", 4L);
  EXPECT_EQ(Long(L"PaneCount"), 4);
  // Growing the bar leaves the existing panes alone, so pane 1 keeps its caption and its type
  // while the added ones are Normal.
  EXPECT_EQ(Get(L"PaneCaption", L"1"), L"first");
  EXPECT_EQ(Get(L"PaneType", L"1"), L"ZEL Status");
  EXPECT_EQ(Get(L"PaneType", L"4"), L"Normal");
  Put(L"PaneCaption", L"4", L"fourth");
  // Going down to 2 and up again deletes pane 4 and makes a new one, so "fourth" must be gone.
  Set(L"PaneCount", 2L);
  Set(L"PaneCount", 4L);
  EXPECT_EQ(Get(L"PaneCaption", L"4"), L"") << "a pane added again starts with the defaults";
  EXPECT_EQ(Get(L"PaneCaption", L"1"), L"first");
  // A count beyond reason takes the most panes a bar holds.
  Set(L"PaneCount", 2000000000L);
  // The limit is kMaxPanes; each pane owns a font, so an unlimited count would use up GDI handles.
  EXPECT_EQ(Long(L"PaneCount"), 1000);
  EXPECT_EQ(Get(L"PaneCaption", L"1"), L"first");
  EXPECT_EQ(Get(L"PaneType", L"1000"), L"Normal");
}

// Panes laid out by behaviour on a control 305 wide without a gripper.
TEST_F(StatusBarHosted, LayoutSharesTheRoomTheOtherPanesLeave) {
  struct Case {
    const char* name;
    std::vector<std::wstring> behaviors;
    std::vector<long> widths;  // base widths asked for; -1 none
    std::vector<long> visible;
    long spacing;
    std::vector<long> expected;
  };
  // The room is 305 less the visible Fixed widths and the spacing between visible panes. In the
  // first case 305 - 100 - 2 * 2 = 201 is shared by two panes as 101 and 100. With 400 it is -99,
  // and the division truncates to -49 each without handing out the rest. A hidden pane keeps its
  // width of 60 but takes neither room nor spacing: 305 - 100 - 2 = 203. Without spacing, three
  // panes share 305 as 102, 102 and 101.
  const Case cases[] = {
      {"FixedAndTwoMaximum",
       {L"Fixed", L"Max", L"Max"},
       {100, -1, -1},
       {1, 1, 1},
       2,
       {100, 101, 100}},
      {"NegativeShare", {L"Fixed", L"Max", L"Max"}, {400, -1, -1}, {1, 1, 1}, 2, {400, -49, -49}},
      {"HiddenPaneTakesNoRoom",
       {L"Fixed", L"Fixed", L"Max"},
       {100, 60, -1},
       {1, 0, 1},
       2,
       {100, 60, 203}},
      {"ExactFitLeavesNothing",
       {L"Fixed", L"Fixed", L"Max"},
       {100, 201, -1},
       {1, 1, 1},
       2,
       {100, 201, 0}},
      {"SpacingZero", {L"Max", L"Fixed", L"Max"}, {-1, 5, -1}, {1, 1, 1}, 0, {150, 5, 150}},
      {"RestToTheFirst", {L"Max", L"Max", L"Max"}, {-1, -1, -1}, {1, 1, 1}, 0, {102, 102, 101}},
  };
  for (const Case& c : cases) {
    // Going down to one pane first drops panes 2 and 3 with the settings of the case before. Pane
    // 1 survives, so its behaviour and visibility are set again below.
    Set(L"PaneCount", 1L);
    Set(L"PaneCount", 3L);
    Set(L"PaneSpacing", c.spacing);
    for (int i = 0; i < 3; ++i) {
      const std::wstring index = std::to_wstring(i + 1);
      Put(L"PaneBehavior", index, c.behaviors[i]);
      // The width follows the behaviour, because only a pane that is already Fixed holds on to the
      // width asked for.
      if (c.widths[i] >= 0) Put(L"PaneWidth", index, c.widths[i]);
      Put(L"PaneVisible", index, c.visible[i]);
    }
    EXPECT_EQ(Widths(3), c.expected) << c.name;
  }
  // The exact fit after a share still sets the Maximum pane (to 0).
  Set(L"PaneSpacing", 2L);
  Put(L"PaneBehavior", L"ALL", L"Fixed");
  Put(L"PaneBehavior", L"3", L"Max");
  Put(L"PaneWidth", L"1", 100L);
  Put(L"PaneWidth", L"2", 100L);
  // 305 - 100 - 100 - 2 * 2 = 101. With 201 for pane 2 the room is exactly 0, and the old 101 must
  // not stay behind.
  EXPECT_EQ(Widths(3)[2], 101);
  Put(L"PaneWidth", L"2", 201L);
  EXPECT_EQ(Widths(3)[2], 0);
  // With a gripper the room is 9 pixels less.
  Set(L"Resizable", 1L);
  Put(L"PaneWidth", L"2", 100L);
  // 305 - 9 - 100 - 100 - 4 = 92.
  EXPECT_EQ(Widths(3)[2], 92);
}

TEST_F(StatusBarHosted, StretchPanesFollowTheControlsWidth) {
  Set(L"PaneCount", 2L);
  Put(L"PaneBehavior", L"1", L"Stretch");
  Put(L"PaneWidth", L"1", 50L);
  Put(L"PaneBehavior", L"2", L"Fixed");
  Put(L"PaneWidth", L"2", 30L);
  Resize(405);
  // The control grows from 305 to 405 and the Stretch pane takes all 100 pixels: 50 becomes 150.
  // Shrinking to 355 leaves 50 + 50 = 100, and the Fixed pane stays at 30 both times.
  EXPECT_EQ(Widths(2), (std::vector<long>{150, 30}));
  Resize(355);
  EXPECT_EQ(Widths(2), (std::vector<long>{100, 30}));
  // A Minimum pane takes what its caption needs, more with a bevel.
  Put(L"PaneBehavior", L"2", L"Minimum");
  Put(L"PaneBorder", L"2", L"None");
  Put(L"PaneCaption", L"2", L"");
  const long nEmpty = GetLong(L"PaneWidth", L"2");
  // The 4 pixels GetAutoWidth adds to the text; without caption, image or border nothing else is
  // left.
  EXPECT_EQ(nEmpty, 4);
  Put(L"PaneCaption", L"2", L"Caption");
  const long nText = GetLong(L"PaneWidth", L"2");
  EXPECT_GT(nText, 20);
  // The border counts at the next measuring (here the caption's).
  Put(L"PaneBorder", L"2", L"BR");
  Put(L"PaneCaption", L"2", L"Caption");
  // A bevel adds 4 and a thin border 2. The pane is plain, so no visual style adds to its width.
  EXPECT_EQ(GetLong(L"PaneWidth", L"2"), nText + 4);
  Put(L"PaneBorder", L"2", L"TS");
  Put(L"PaneCaption", L"2", L"Caption");
  EXPECT_EQ(GetLong(L"PaneWidth", L"2"), nText + 2);
}

// Saves into a bag in memory, then loads the same bag several times with changed version numbers
// to see which keys each version reads.
TEST_F(StatusBarHosted, PersistsEightKeysWithVersionGates) {
  Set(L"PaneSpacing", 5L);
  Set(L"Background", L"Red");
  Set(L"ResizeColor", L"Blue");
  Set(L"PaneCount", 3L);
  Set(L"AllowXPTheme", 1L);
  zel::testing::RecordingPropertyBag bag;
  IPersistPropertyBag* p = nullptr;
  ASSERT_EQ(
      m_control->unknown()->QueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&p)),
      S_OK);
  // The last TRUE asks for all properties, so values equal to their defaults are written too and
  // the list of names is complete.
  ASSERT_EQ(p->Save(&bag, TRUE, TRUE), S_OK);
  std::vector<std::wstring> names;
  for (const auto& w : bag.m_writes) names.push_back(w.name);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"VerMajor", L"VerMinor", L"PaneSpacing",
                                              L"Resizable", L"PaneCount", L"AllowXPTheme",
                                              L"Background", L"ResizeColor"}));
  // Works on a copy and converts it, so the type in which the control wrote the number does not
  // matter.
  auto asLong = [&](const wchar_t* name) {
    COleVariant v = bag.m_values[name];
    v.ChangeType(VT_I4);
    return V_I4(&v);
  };
  EXPECT_EQ(asLong(L"VerMajor"), 1);
  EXPECT_EQ(asLong(L"VerMinor"), 2);
  EXPECT_EQ(asLong(L"PaneCount"), 3);
  EXPECT_EQ(asLong(L"Resizable"), 0);

  struct Case {
    long minor;
    const wchar_t* background;
    const wchar_t* resize;
  };
  // The bag holds Red and Blue throughout. Minor version 0 reads neither colour, 1 reads
  // Background and 2 reads ResizeColor as well.
  const Case cases[] = {{0, L"Auto", L"Auto"}, {1, L"Red", L"Auto"}, {2, L"Red", L"Blue"}};
  for (const Case& c : cases) {
    // Puts the control back to values the bag does not hold, so a key that is skipped shows as
    // Auto.
    Set(L"Background", L"Auto");
    Set(L"ResizeColor", L"Auto");
    Set(L"PaneSpacing", 2L);
    bag.m_values[L"VerMinor"] = COleVariant(c.minor);
    // Loading clamps like the property does: -3 arrives as 0.
    bag.m_values[L"PaneSpacing"] = COleVariant(-3L);
    ASSERT_EQ(p->Load(&bag, nullptr), S_OK);
    EXPECT_EQ(Text(L"Background"), c.background) << c.minor;
    EXPECT_EQ(Text(L"ResizeColor"), c.resize) << c.minor;
    EXPECT_EQ(Long(L"PaneSpacing"), 0) << c.minor;
    EXPECT_EQ(Long(L"AllowXPTheme"), 1);
  }
  // A major version below 1 keeps everything.
  Set(L"PaneSpacing", 7L);
  bag.m_values[L"VerMajor"] = COleVariant(0L);
  ASSERT_EQ(p->Load(&bag, nullptr), S_OK);
  EXPECT_EQ(Long(L"PaneSpacing"), 7);
  // Balances the reference taken by QueryInterface. An ASSERT that fails earlier returns before
  // this line.
  p->Release();
}

TEST_F(StatusBarHosted, CopyDataFromAnotherProcessFiresOnDMAutoImport) {
  ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
  const std::wstring window = std::to_wstring(reinterpret_cast<INT_PTR>(m_control->window()));
  zel::testing::ProcessOptions options;
  // The sender waits inside SendMessageTimeout until this window answers. The window belongs to
  // the test's own thread, which therefore has to handle messages while it waits for the process
  // to end.
  options.pumpMessages = true;
  const auto run =
      zel::testing::RunProcess(L"\"" + zel::testing::BesideTest(L"statusbar_copydata_sender.exe") +
                                   L"\" " + window + L" abc",
                               options);
  // 0 means the window answered TRUE; 1 is another answer, 2 a missing argument and 3 a send that
  // failed or timed out.
  EXPECT_EQ(run.ExitCode(), 0) << run.output;
  ASSERT_EQ(EventIds(), (std::vector<DISPID>{4}));
  // The sender includes the terminating zero in the data; it must not become part of the event's
  // text.
  EXPECT_EQ(ArgText(m_control->events()[0], 0), L"abc");
}

TEST_F(StatusBarHosted, ABalloonOnAPaneReportsItsClicks) {
  ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
  Set(L"PaneCount", 3L);
  ::UpdateWindow(m_control->window());
  // "ALL", no pane or an invisible pane show nothing and report nothing.
  Put(L"PaneVisible", L"2", 0L);
  for (const wchar_t* index : {L"ALL", L"9", L"2"}) {
    // The call succeeds even when no balloon can be shown. The click message sent after it stands
    // for a user's click and must find no balloon pane to report.
    ASSERT_TRUE(m_control->Call(L"ShowBalloonTooltip", {index, L"Look here"}).ok());
    ::SendMessageW(m_control->window(), ZEL_WM_CALLOUT_CLICKED, 1, WM_LBUTTONDOWN << 16);
  }
  EXPECT_TRUE(m_control->events().empty());
  ASSERT_TRUE(m_control->Call(L"ShowBalloonTooltip", {L"3", L"Look here"}).ok());
  // The balloon is shown once, before the loop. The control has to remember its pane through all
  // the clicks, also those that come with the closed flag.
  for (const zel::testing::CalloutClick& c : zel::testing::kCalloutClicks) {
    m_control->ClearEvents();
    ::SendMessageW(m_control->window(), ZEL_WM_CALLOUT_CLICKED, c.closed, c.lParam());
    ASSERT_EQ(EventIds(), (std::vector<DISPID>{1})) << testing::PrintToString(c.button);
    const auto& e = m_control->events()[0];
    // Events count panes from 1, as the index texts do.
    EXPECT_EQ(ArgLong(e, 0), 3);
    EXPECT_EQ(ArgText(e, 1), c.button);
    EXPECT_EQ(ArgLong(e, 2), c.shift);
    EXPECT_EQ(ArgLong(e, 3), c.ctrl);
  }
  ASSERT_TRUE(m_control->Call(L"HideBalloonTooltip").ok());
  m_control->ClearEvents();
  ::SendMessageW(m_control->window(), ZEL_WM_CALLOUT_CLICKED, 1, WM_LBUTTONDOWN << 16);
  EXPECT_TRUE(m_control->events().empty()) << "no balloon pane after hiding";
}

// Blocking holds back only the events. The messages themselves are still handled, which the lock
// pane shows by following its key while BlockEvents is on.
TEST_F(StatusBarHosted, BlockedEventsLeaveLockPanesAndTextsWorking) {
  ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
  ::UpdateWindow(m_control->window());
  Set(L"BlockEvents", L"1");
  // 8 bytes are three characters and the terminating zero at two bytes each.
  COPYDATASTRUCT cds = {0, 8, const_cast<wchar_t*>(L"abc")};
  ::SendMessageW(m_control->window(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
  m_control->SendMouse(WM_RBUTTONDOWN, POINT{10, 5});
  EXPECT_TRUE(m_control->events().empty());
  // The Buttons' texts still arrive and end.
  HWND hButton = m_form.hwnd();
  ::SendMessageW(m_control->window(), ZEL_WM_STATUSTEXT, reinterpret_cast<WPARAM>(L"Saves"),
                 reinterpret_cast<LPARAM>(hButton));
  // Lock panes still follow their key.
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  // SetKeyboardState changes only the calling thread's key table, the one GetKeyState reads. The
  // toggle is the lowest bit, so 1 means the lock is on.
  keys[VK_NUMLOCK] = 1;
  ::SetKeyboardState(keys);
  Put(L"PaneType", L"1", Fields({L"NUM", L"INV"}));
  // Setting the lock type reads the key at once: Num Lock is on, so the pane is Normal and not yet
  // Invisible.
  EXPECT_EQ(Get(L"PaneEffect", L"1"), L"Normal");
  keys[VK_NUMLOCK] = 0;
  ::SetKeyboardState(keys);
  // Writing the key table sends the control no message, so the pane has to be told to read its key
  // again.
  ASSERT_TRUE(m_control->Call(L"UpdateAutoPanes").ok());
  EXPECT_EQ(Get(L"PaneEffect", L"1"), L"Invisible");
  Set(L"BlockEvents", L"0");
  m_control->SendMouse(WM_RBUTTONDOWN, POINT{10, 5});
  // Exactly one click: the one made during the block was dropped, not kept for later.
  EXPECT_EQ(EventIds(), (std::vector<DISPID>{2}));
}

// ZelHostForm places the control with indexed values and delimiter names, as
// tools/show-controls does with the folder's show.properties.
TEST_F(StatusBarHosted, HostFormTakesTheShowProperties) {
  wchar_t dir[MAX_PATH];
  ASSERT_GT(::GetTempPathW(MAX_PATH, dir), 0u);
  // The process id in the name keeps test runs at the same time from writing the same picture.
  const std::wstring png =
      std::wstring(dir) + L"zel-statusbar-" + std::to_wstring(::GetCurrentProcessId()) + L".png";
  // PaneCount stands first because a value for a pane that does not exist is accepted without
  // effect, and panes 2 and 3 are set after it. "@FM" stands for the delimiter between the type
  // and its off effect.
  const auto run = zel::testing::RunProcess(
      L"\"" + zel::testing::BesideTest(L"ZelHostForm.exe") +
      L"\" --control ZEL.StatusBar.1,0,450,640,22 --set PaneCount=3 "
      L"--set \"PaneCaption(1)=Ready\" --set \"PaneType(2)=Progress Percent\" "
      L"--set \"PanePercent(2)=40\" --set \"PaneType(3)=NUMLOCK@FMDimmed\" --screenshot \"" +
      png + L"\"");
  // Only the exit code is checked; the picture is deleted without being compared with anything.
  EXPECT_EQ(run.ExitCode(), 0) << run.output;
  ::DeleteFileW(png.c_str());
}

}  // namespace
