// The Ribbon control's own members as the host drives them: ZelControls.dll
// registered with regsvr32, the control made by ProgID on the host form,
// every call by name through IDispatch and the events recorded: the ribbon's
// flags, the command, tab and group members with their key lists and XML
// methods, Clear followed by Init, and the command menu chosen through its
// accessible items.
#include <gtest/gtest.h>
#include <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

#include "controls/ribbon/tests/RibbonHostedTest.h"
#include "zel/testing/AccessibleMenuDriver.h"
#include "zel/testing/MessagePump.h"

namespace {

using zel::ribbontest::Fired;
using zel::ribbontest::kOnCommand;
using zel::ribbontest::kOnMinimizeChange;
using zel::testing::AccessibleMenuDriver;
using zel::testing::VariantArg;

// Two tabs with one group each: Home, the first, is the selected one after Init, so "clip" can be
// seen and "show" cannot.
constexpr wchar_t kInit[] =
    L"<Control SystemButtonCaption='Start'><Commands>"
    L"<Command Key='cut' Caption='Cut'/><Command Key='copy' Caption='Copy'/>"
    L"<Command Key='paste' Caption='Paste'/></Commands>"
    L"<Tabs><Tab Caption='Home' Key='home'><Group Caption='Clip' Key='clip'/></Tab>"
    L"<Tab Caption='View' Key='view'><Group Caption='Show' Key='show'/></Tab></Tabs></Control>";

using RibbonHostedMembers = zel::ribbontest::RibbonHostedTest;

using EventList = std::vector<Fired>;

TEST_F(RibbonHostedMembers, TheRibbonsFlagsByName) {
  EXPECT_EQ(Long(L"Redraw"), 1);
  // Each flag is set both ways and read back at once. The 7 shows that AnimationEnabled keeps the
  // number it is given instead of reducing it to 1. AllowMinimize and Redraw are back at 1 before
  // the Minimized rows run.
  const struct {
    const wchar_t* name;
    long value, reads;
  } rows[] = {
      {L"AllowMinimize", 0, 0},     {L"AllowMinimize", 1, 1},
      {L"AnimationEnabled", 7, 7},  {L"AnimationEnabled", 0, 0},
      {L"FrameThemeEnabled", 0, 0}, {L"FrameThemeEnabled", 1, 1},
      {L"SystemButtonIsTab", 1, 1}, {L"SystemButtonIsTab", 0, 0},
      {L"Redraw", 0, 0},            {L"Redraw", 1, 1},
      {L"Minimized", 1, 1},         {L"Minimized", 0, 0},
  };
  for (const auto& row : rows) {
    Set(row.name, VariantArg(row.value));
    EXPECT_EQ(Long(row.name), row.reads) << ::testing::PrintToString(row.name) << " " << row.value;
  }
  // Of all the flags set above only Minimized reports, once for each change and with the new state
  // as its argument.
  EXPECT_EQ(Events(), (EventList{{kOnMinimizeChange, L"1"}, {kOnMinimizeChange, L"0"}}));
  EXPECT_EQ(Text(L"SystemButtonCaption"), L"File");
  Set(L"SystemButtonCaption", VariantArg(L"Start"));
  EXPECT_EQ(Text(L"SystemButtonCaption"), L"Start");
}

TEST_F(RibbonHostedMembers, CommandsTabsAndGroupsByKey) {
  Init(kInit);
  // An XML method's lines may be separated by @FM.
  Call(L"AddCommands", L"<c>" + FM() + L"<Command Key='save' Caption='Save'/>" + FM() + L"</c>");
  // The key was added as "save", so finding it as "SAVE" shows that case does not matter; an
  // unknown key reads as empty text.
  EXPECT_EQ(IndexedText(L"CommandCaption", L"SAVE"), L"Save");
  SetIndexed(L"CommandCaption", L"save", VariantArg(L"Store"));
  EXPECT_EQ(IndexedText(L"CommandCaption", L"save"), L"Store");
  EXPECT_EQ(IndexedText(L"CommandCaption", L"nothere"), L"");

  // The list holds a padded key and an empty entry: keys are trimmed and the empty one is passed
  // over, so all three commands end up disabled.
  Call(L"DisableCommands", L"cut" + FM() + L" copy " + FM() + FM() + L"paste");
  EXPECT_EQ(Indexed(L"CommandEnabled", L"cut") + Indexed(L"CommandEnabled", L"copy") +
                Indexed(L"CommandEnabled", L"paste"),
            0);
  // Only the named command changes. The trailing delimiter adds an empty entry, which has no
  // effect on "cut".
  Call(L"EnableCommands", L" Copy" + FM());
  EXPECT_EQ(Indexed(L"CommandEnabled", L"copy"), 1);
  EXPECT_EQ(Indexed(L"CommandEnabled", L"cut"), 0);
  SetIndexed(L"CommandEnabled", L"cut", VariantArg(1L));
  EXPECT_EQ(Indexed(L"CommandEnabled", L"cut"), 1);

  EXPECT_EQ(Indexed(L"TabVisible", L"view"), 1);
  SetIndexed(L"TabVisible", L"VIEW", VariantArg(0L));
  EXPECT_EQ(Indexed(L"TabVisible", L"view"), 0);
  SetIndexed(L"TabVisible", L"view", VariantArg(1L));
  EXPECT_EQ(Indexed(L"GroupVisible", L"clip"), 1);
  EXPECT_EQ(Indexed(L"GroupVisible", L"show"), 0) << "its tab is not selected";
  SetIndexed(L"GroupVisible", L"clip", VariantArg(0L));
  EXPECT_EQ(Indexed(L"GroupVisible", L"clip"), 0);

  Call(L"AddTabs", L"<Tabs><Tab Caption='Mail' Key='mail'/></Tabs>");
  // The group reaches its tab through the Tab element's key. The root element's name plays no
  // part: these calls use c, Tabs and x.
  Call(L"AddGroups", L"<x><Tab Key='mail'><Group Caption='Send' Key='send'/></Tab></x>");
  EXPECT_EQ(Indexed(L"TabVisible", L"mail"), 1);
  // The group's tab is not selected, so reading the flag would give 0 either way; the two calls
  // only have to be accepted.
  SetIndexed(L"GroupVisible", L"send", VariantArg(0L));
  SetIndexed(L"GroupVisible", L"send", VariantArg(1L));
  // Unknown keys in a removal list are passed over, and the known ones beside them are still
  // handled.
  Call(L"RemoveGroups", L" send " + FM() + L"nothere");
  Call(L"RemoveTabs", L"mail" + FM() + L"view");
  // A removed tab reads 0, the same as a hidden one, so this number alone does not tell the two
  // apart.
  EXPECT_EQ(Indexed(L"TabVisible", L"mail"), 0);
  EXPECT_EQ(Indexed(L"TabVisible", L"view"), 0);
  EXPECT_EQ(Indexed(L"TabVisible", L"home"), 1);
  Call(L"RemoveControls", L"nothere");
  EXPECT_TRUE(Events().empty());
}

TEST_F(RibbonHostedMembers, ClearThenInitAppliesTheDocumentAgain) {
  Init(kInit);
  ASSERT_EQ(Indexed(L"TabVisible", L"home"), 1);
  ASSERT_EQ(Text(L"SystemButtonCaption"), L"Start");
  // A second Init does nothing until Clear.
  Init(L"<Control SystemButtonCaption='Other'/>");
  EXPECT_EQ(Text(L"SystemButtonCaption"), L"Start");

  ASSERT_TRUE(m_control->Call(L"Clear").ok());
  // After Clear the tab and the command are unknown keys, which read 0 and empty text, and the
  // system button has its default caption again.
  EXPECT_EQ(Indexed(L"TabVisible", L"home"), 0);
  EXPECT_EQ(IndexedText(L"CommandCaption", L"cut"), L"");
  EXPECT_EQ(Text(L"SystemButtonCaption"), L"File");

  Init(kInit);
  EXPECT_EQ(Indexed(L"TabVisible", L"home"), 1);
  EXPECT_EQ(IndexedText(L"CommandCaption", L"cut"), L"Cut");
  EXPECT_EQ(Text(L"SystemButtonCaption"), L"Start");
}

TEST_F(RibbonHostedMembers, TheCommandMenuShowsItsEntriesAndReportsTheChoiceWithTheUserData) {
  Init(kInit);
  // Disabled before the menu opens, so that its entry can be seen greyed among the enabled ones.
  SetIndexed(L"CommandEnabled", L"copy", VariantArg(0L));
  Events();
  // The driver has to exist before the call, because the menu runs its own message loop and the
  // call returns only once the menu has closed.
  AccessibleMenuDriver menu(AccessibleMenuDriver::Choose, L"Paste", m_form.hwnd());
  // An empty entry asks for a separator before the next key. The list therefore reads: cut,
  // separator, copy, separator, an unknown key, and a padded paste that is trimmed.
  const std::wstring structure =
      L"cut" + FM() + FM() + L"copy" + FM() + FM() + L"unknown" + FM() + L" paste ";
  ASSERT_TRUE(m_control
                  ->Call(L"ShowCommandContextMenu",
                         {VariantArg((L"200" + FM() + L"150").c_str()), VariantArg(structure.c_str()),
                          VariantArg(L"record 12")})
                  .ok());
  ASSERT_TRUE(menu.Opened());
  EXPECT_TRUE(menu.Chosen());
  // The point is in screen coordinates, and the menu's top left corner lies exactly on it.
  EXPECT_EQ(menu.WindowRect().left, 200);
  EXPECT_EQ(menu.WindowRect().top, 150);
  std::vector<std::wstring> names;
  for (const auto& item : menu.Items()) names.push_back(item.name);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Cut", L"Copy", L"Paste"}));
  ASSERT_EQ(menu.Items().size(), 3u);
  EXPECT_NE(menu.Items()[1].nState & STATE_SYSTEM_UNAVAILABLE, 0);
  EXPECT_EQ(menu.Items()[2].nState & STATE_SYSTEM_UNAVAILABLE, 0);
  // A separator before Copy; the one before the unknown key is dropped.
  const long gap1 = menu.Items()[1].rc.top - menu.Items()[0].rc.bottom;
  const long gap2 = menu.Items()[2].rc.top - menu.Items()[1].rc.bottom;
  // The gaps are compared with each other because the height of a separator depends on the
  // system's settings.
  EXPECT_GT(gap1, gap2);
  // Pending messages are dispatched before the events are read, so a choice reported through a
  // posted message is counted too.
  zel::testing::DispatchPending();
  EXPECT_EQ(Events(), (EventList{{kOnCommand, L"PASTE|record 12"}}));

  // A second menu closed unchosen reports nothing.
  AccessibleMenuDriver look(AccessibleMenuDriver::Look, L"", m_form.hwnd());
  // This call separates the coordinates with a comma, where the first used @FM; both forms are
  // accepted.
  ASSERT_TRUE(m_control
                  ->Call(L"ShowCommandContextMenu",
                         {VariantArg(L"10,10"), VariantArg(L"cut"), VariantArg(L"u")})
                  .ok());
  EXPECT_TRUE(look.Opened());
  zel::testing::DispatchPending();
  EXPECT_TRUE(Events().empty());
}

}  // namespace
