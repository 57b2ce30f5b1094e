// The ShortcutBar control as a host sees it: ZelControls.dll registered with
// regsvr32, the control created by ProgID on the host form, driven by name
// through IDispatch, clicked through the input queue, its events recorded.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"

namespace {

constexpr wchar_t kProgId[] = L"ZEL.ShortcutBar.1";
constexpr DISPID kOnClick = 1;

class ShortcutBarHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    m_control = AddControl(kProgId, RECT{10, 10, 210, 310});
    ASSERT_NE(m_control, nullptr);
    ASSERT_NE(m_control->window(), nullptr);
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
    const std::wstring sel = Text(L"SelectBehavior");  // "None@FMNone"
    ASSERT_EQ(sel.size(), 9u);
    m_fm = std::wstring(1, sel[4]);
    m_vm = std::wstring(1, static_cast<wchar_t>(sel[4] - 1));
  }
  HWND Panel() { return ::GetDlgItem(m_control->window(), 100); }
  // A press and release at a point of the panel, through its queue. (The
  // form of this fixture is not on screen, so real input cannot reach it.)
  void ClickPanel(POINT pt, bool bRight = false) {
    const LPARAM lp = MAKELPARAM(pt.x, pt.y);
    ::PostMessageW(Panel(), WM_MOUSEMOVE, 0, lp);
    ::PostMessageW(Panel(), bRight ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, bRight ? MK_RBUTTON : MK_LBUTTON, lp);
    ::PostMessageW(Panel(), bRight ? WM_RBUTTONUP : WM_LBUTTONUP, 0, lp);
    zel::testing::PumpFor(100);
  }
  std::vector<DISPID> Clicks() {
    std::vector<DISPID> v;
    for (const auto& e : m_control->events())
      if (e.dispid == kOnClick) v.push_back(e.dispid);
    return v;
  }

  std::wstring m_fm, m_vm;
};

}  // namespace

TEST_F(ShortcutBarHosted, ANewControlReadsItsDefaults) {
  EXPECT_EQ(Text(L"ProgID"), kProgId);
  ASSERT_NE(Panel(), nullptr);
  wchar_t cls[64] = {};
  ::GetClassNameW(Panel(), cls, 64);
  EXPECT_STREQ(cls, L"XTPTaskPanel");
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
  EXPECT_FALSE(Text(L"GroupFont").empty());
  EXPECT_FALSE(Text(L"ItemFont").empty());
}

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
  for (const Case& c : cases) {
    Set(L"Theme", c.text);
    EXPECT_EQ(Text(L"Theme"), c.name) << c.text;
  }
}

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

TEST_F(ShortcutBarHosted, ListCannotBeSet) {
  EXPECT_FALSE(m_control->SetProperty(L"LIST", L"x").ok());
  EXPECT_EQ(Text(L"LIST"), L"");
}

TEST_F(ShortcutBarHosted, ThemeResetsTheGroupFont) {
  const std::wstring before = Text(L"GroupFont");
  const std::wstring svm(1, static_cast<wchar_t>(m_fm[0] - 2));
  Set(L"GroupFont", L"Courier New" + svm + L"-20");
  const std::wstring changed = Text(L"GroupFont");
  EXPECT_NE(changed, before);
  EXPECT_NE(changed.find(L"Courier New"), std::wstring::npos);
  Set(L"Theme", L"WinXP");
  EXPECT_EQ(Text(L"GroupFont"), before);
}

TEST_F(ShortcutBarHosted, MarginsDefaultAndPartialFields) {
  EXPECT_EQ(Text(L"Margins"), L"Default");
  const std::wstring fm = m_fm;
  Set(L"Margins", L"1" + fm + fm + L"3" + fm + fm + L"5");
  EXPECT_EQ(Text(L"Margins"), L"1" + fm + L"0" + fm + L"3" + fm + L"0" + fm + L"5");
  Set(L"Margins", fm + L"7");
  EXPECT_EQ(Text(L"Margins"), L"1" + fm + L"7" + fm + L"3" + fm + L"0" + fm + L"5");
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
  Set(L"GroupCount", -4L);
  EXPECT_EQ(Long(L"GroupCount"), 0);
  ::SendMessageW(m_control->window(), 0x52D, 2, 0);
  EXPECT_EQ(Long(L"GroupCount"), 2);
}

TEST_F(ShortcutBarHosted, AutoRepositionCountsLocks) {
  Set(L"AutoReposition", 0L);
  Set(L"AutoReposition", 0L);
  Set(L"AutoReposition", 1L);
  EXPECT_EQ(Long(L"AutoReposition"), 0);
  Set(L"GroupCount", 2L);  // locked: the panel lays nothing out
  Set(L"AutoReposition", 1L);
  EXPECT_EQ(Long(L"GroupCount"), 2);
}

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
  zel::testing::PumpFor(50);
  RECT rc;
  ::GetClientRect(Panel(), &rc);
  ASSERT_GT(rc.bottom, 100);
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
    ASSERT_EQ(e.args.size(), 6u);
    EXPECT_EQ(e.args[0].get().lVal, 0);
    EXPECT_EQ(e.args[1].get().lVal, 0);
    EXPECT_STREQ(e.args[3].get().bstrVal, c.button);
  }
  m_control->ClearEvents();
  Set(L"BlockEvents", 1L);
  ClickPanel(pt);
  EXPECT_TRUE(Clicks().empty());
}
