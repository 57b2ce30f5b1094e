// The Tree's keyboard on trees made in the test process, by messages sent
// to the tree window with the events recorded: navigation over enabled
// items, Space, Enter and Escape, Delete and Insert, "+" and "-", Tab,
// keystroke find on the tree's clock, the vertical scroll bar and the wheel,
// and the keys and focus changes the edit box hands over.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "controls/tree/tests/TreeInputOnForm.h"
#include "server/shared/ZELMessages.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/MessageRecorder.h"

namespace {

using zel::tree_testing::FakeTime;
using zel::tree_testing::ReadFakeTime;

class TreeKeysOnForm : public zel::tree_testing::TreeInputOnForm {
 protected:
  static void Key(CZELTreeCtrl* p, UINT vk) { ::SendMessageW(p->GetSafeHwnd(), WM_KEYDOWN, vk, 1); }
  static void Char(CZELTreeCtrl* p, wchar_t ch, LPARAM flags = 1) {
    ::SendMessageW(p->GetSafeHwnd(), WM_CHAR, ch, flags);
  }
};

TEST_F(TreeKeysOnForm, TheClockIsTheSystemsUnlessATestSetsOne) {
  EXPECT_EQ(CZELTreeCtrl::GetInputTickCount(), 100000u);
  EXPECT_EQ(CZELTreeCtrl::GetInputMessageTime(), 100000u);
  const CZELTreeCtrl::InputClock tickOnly = {&ReadFakeTime, nullptr};
  CZELTreeCtrl::SetInputClock(&tickOnly);
  EXPECT_EQ(CZELTreeCtrl::GetInputMessageTime(), static_cast<DWORD>(::GetMessageTime()));
  CZELTreeCtrl::SetInputClock(nullptr);
  const DWORD before = ::GetTickCount();
  const DWORD now = CZELTreeCtrl::GetInputTickCount();
  EXPECT_LE(now - before, 1000u);
}

TEST_F(TreeKeysOnForm, NavigationMovesTheFocusOverEnabledItems) {
  struct Case {
    const wchar_t* select;
    const wchar_t* focus;
    UINT vk;
    bool shift, ctrl;
    const wchar_t* focusAfter;
    const wchar_t* selectedAfter;
    Strings events;
  } cases[] = {
      {L"Single", L"A", VK_DOWN, false, false, L"C", L"C", {L"11:C"}},  // B is disabled
      {L"Single", L"C", VK_UP, false, false, L"A", L"A", {L"11:A"}},
      {L"Single", L"A", VK_UP, false, false, L"A", L"", {}},  // nothing above
      {L"Single", L"C", VK_HOME, false, false, L"A", L"A", {L"11:A"}},
      {L"Single", L"A", VK_END, false, false, L"D", L"D", {L"11:D"}},
      {L"Single", L"A", VK_NEXT, false, false, L"D", L"D", {L"11:D"}},
      {L"Single", L"D", VK_PRIOR, false, false, L"A", L"A", {L"11:A"}},
      {L"Single", L"C", VK_RIGHT, false, false, L"C", L"", {L"4:C|1"}},  // expands
      {L"Single", L"C", VK_LEFT, false, false, L"C", L"", {}},           // collapsed, top level
      {L"Single", L"A", VK_DOWN, false, true, L"C", L"", {}},  // Ctrl moves the focus only
      {L"Toggle", L"A", VK_DOWN, false, false, L"C", L"", {}},
      {L"None", L"A", VK_END, false, false, L"D", L"", {}},
      {L"Multi", L"A", VK_END, true, false, L"D", L"A,C,D", {L"11:A,C,D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.select) + L" " + c.focus) + " " +
                 std::to_string(c.vk));
    CZELTreeCtrl* p = Tree({L"1|A", L"1|B", L"1|C", L"2|C1", L"1|D"});
    ASSERT_NE(p, nullptr);
    p->SetItemEnabled(L"B", L"0");
    Disp(p).SetProperty(L"SelectBehavior", c.select);
    Disp(p).SetProperty(L"FocusItem", c.focus);
    if (c.shift) Key(p, VK_HOME);  // A becomes the anchor
    TreeEvents();
    SetModifiers(c.shift, c.ctrl);
    Key(p, c.vk);
    SetModifiers(false, false);
    EXPECT_EQ(Prop(p, L"FocusItem"), c.focusAfter);
    if (!c.shift) {
      EXPECT_EQ(Prop(p, L"SelectedItems"), c.selectedAfter);
    }
    EXPECT_EQ(TreeEvents(), c.events);
  }
}

TEST_F(TreeKeysOnForm, LeftAndRightWalkTheLevels) {
  CZELTreeCtrl* p = Tree({L"1|P", L"2|Q", L"2|R", L"1|S"});
  ASSERT_NE(p, nullptr);
  p->SetItemEnabled(L"Q", L"0");
  Disp(p).SetProperty(L"SelectBehavior", L"Multi");
  Disp(p).SetProperty(L"FocusItem", L"P");
  Key(p, VK_RIGHT);  // expands
  Key(p, VK_RIGHT);  // the first enabled child
  EXPECT_EQ(Prop(p, L"FocusItem"), L"R");
  Key(p, VK_RIGHT);  // no children: nothing
  Key(p, VK_LEFT);   // to the parent
  EXPECT_EQ(Prop(p, L"FocusItem"), L"P");
  Key(p, VK_LEFT);  // collapses
  EXPECT_EQ(TreeEvents(), (Strings{L"4:P|1", L"11:R", L"11:P", L"4:P|0"}));
  EXPECT_FALSE(p->FindItem(L"P")->IsExpanded());
}

TEST_F(TreeKeysOnForm, EnterAndEscapeGoToTheContainerOrFireByEnterBehavior) {
  struct Case {
    const wchar_t* focus;
    const wchar_t* enter;
    UINT vk;
    Strings events;
    std::vector<std::string> hostChars;
  } cases[] = {
      {L"", L"Double", VK_RETURN, {}, {"13:000F0001"}},
      {L"", L"Double", VK_ESCAPE, {}, {"27:000F0001"}},
      {L"A", L"Double", VK_RETURN, {L"3:A||Enter|0|0"}, {}},
      {L"A", L"Single", VK_RETURN, {L"2:A||Enter|0|0"}, {}},
      {L"A", L"None", VK_RETURN, {}, {"13:000F0001"}},
      {L"A", L"Double", VK_ESCAPE, {}, {"27:000F0001"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.focus) + L" " + c.enter) + " " +
                 std::to_string(c.vk));
    CZELTreeCtrl* p = Tree({L"1|A", L"1|B"});
    ASSERT_NE(p, nullptr);
    Disp(p).SetProperty(L"EnterBehavior", c.enter);
    Disp(p).SetProperty(L"FocusItem", c.focus);
    TreeEvents();
    zel::testing::MessageRecorder rec;
    rec.Watch(m_hosts.back(), "host");
    Key(p, c.vk);
    // The character that follows a key press fires nothing when Enter fired already.
    Char(p, static_cast<wchar_t>(c.vk));
    std::vector<std::wstring> events = TreeEvents();
    if (c.vk == VK_ESCAPE || std::wstring(c.enter) == L"None") {
      ASSERT_FALSE(events.empty());
      EXPECT_EQ(events.back().substr(0, 4), std::wstring(L"12:") + static_cast<wchar_t>(c.vk));
      events.pop_back();
    }
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(HostChars(rec), c.hostChars);
  }
}

TEST_F(TreeKeysOnForm, DeleteInsertTabAndOtherCharacters) {
  CZELTreeCtrl* p = Tree({L"1|A"});
  ASSERT_NE(p, nullptr);
  zel::testing::MessageRecorder rec;
  rec.Watch(m_hosts.back(), "host");
  Key(p, VK_DELETE);
  SetModifiers(true, true);
  Key(p, VK_INSERT);
  SetModifiers(false, false);
  Char(p, L'\t');
  Char(p, 7, 0x00530001);  // what the edit box posts after Delete
  Char(p, L'x', 1 | (KF_ALTDOWN << 16));
  EXPECT_EQ(TreeEvents(),
            (Strings{L"13:DEL|0|0", L"13:INS|1|1", L"12:\a|0|0|0|1", L"12:x|0|0|1|1"}));
  EXPECT_EQ(HostChars(rec), (std::vector<std::string>{"9:000F0001"}));
}

TEST_F(TreeKeysOnForm, PlusAndMinusExpandAndCollapseTheFocusItemWithoutOnChar) {
  CZELTreeCtrl* p = Tree({L"1|P", L"2|Q", L"1|S"});
  ASSERT_NE(p, nullptr);
  Disp(p).SetProperty(L"SelectBehavior", L"Toggle");
  Disp(p).SetProperty(L"FocusItem", L"P");
  Char(p, L'+');
  Char(p, L'+');  // consumed, nothing changes
  Char(p, L'-');
  EXPECT_EQ(TreeEvents(), (Strings{L"4:P|1", L"4:P|0"}));
  SetModifiers(false, true);
  Char(p, L'+');
  EXPECT_EQ(TreeEvents(), (Strings{L"12:+|0|1|0|1"}));
  EXPECT_FALSE(p->FindItem(L"P")->IsExpanded());
  SetModifiers(false, false);
  Disp(p).SetProperty(L"FocusItem", L"S");  // no children
  Char(p, L'+');
  EXPECT_TRUE(TreeEvents().empty());
}

TEST_F(TreeKeysOnForm, SpaceInToggleModeSelectsAndDeselectsTheFocusItem) {
  CZELTreeCtrl* p = Tree({L"1|A", L"1|B"});
  ASSERT_NE(p, nullptr);
  Disp(p).SetProperty(L"FocusItem", L"B");
  Key(p, VK_SPACE);  // Single mode: nothing of its own
  EXPECT_TRUE(TreeEvents().empty());
  Disp(p).SetProperty(L"SelectBehavior", L"Toggle");
  Disp(p).SetProperty(L"SelectedItems", L"A");
  TreeEvents();
  Key(p, VK_SPACE);
  Key(p, VK_SPACE);
  EXPECT_EQ(TreeEvents(), (Strings{L"11:A,B", L"11:A"}));
  // Check following selection: the check state follows (the checks lead
  // the selection back, so A is checked as it is selected).
  p->SetItemChecked(L"A", L"1");
  Disp(p).SetProperty(L"CheckBehavior", std::wstring(L"None") + g_chFM + L"1");
  Key(p, VK_SPACE);
  EXPECT_EQ(TreeEvents(), (Strings{L"11:A,B", L"5:B|1"}));
  EXPECT_EQ(p->FindItem(L"B")->GetCheckState(), CZELTreeItem::kCheckedState);
}

TEST_F(TreeKeysOnForm, KeystrokeFindAppendsWithinTheTimeAndWraps) {
  CZELTreeCtrl* p =
      Tree({L"1|K1|Apple", L"1|K2|Banana", L"1|K3|bob", L"1|K4|Abba", L"1|K5|Cherry"});
  ASSERT_NE(p, nullptr);
  struct Step {
    DWORD advance;  // ms since the last character
    wchar_t ch;
    const wchar_t* focus;
    Strings events;
  } steps[] = {
      {5000, L'b', L"K2", {L"11:K2"}},
      {999, L'O', L"K3", {L"11:K3"}},   // "bo" from the focus item, case ignored
      {1001, L'b', L"K2", {L"11:K2"}},  // a new search after K3, wrapping
      {1500, L'a', L"K4", {L"11:K4"}},
      {1500, L'a', L"K1", {L"11:K1"}},  // wraps to the first
      {1500, L'z', L"K1", {}},          // nothing found
      {10, L'a', L"K1", {}},            // "za": the time of z was kept
      {2000, L'c', L"K5", {L"11:K5"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(static_cast<char>(s.ch));
    FakeTime() += s.advance;
    Char(p, s.ch);
    EXPECT_EQ(Prop(p, L"FocusItem"), s.focus);
    EXPECT_EQ(TreeEvents(), s.events);
  }
  EXPECT_EQ(Prop(p, L"SelectedItems"), L"K5");
  // The find time is the tree's property; switched off, characters are OnChar.
  Disp(p).SetProperty(L"KeystrokeFindTime", 5000L);
  FakeTime() += 4000;
  Char(p, L'h');
  EXPECT_EQ(Prop(p, L"FocusItem"), L"K5");  // "ch"
  EXPECT_TRUE(TreeEvents().empty());
  Disp(p).SetProperty(L"KeystrokeFindEnabled", 0L);
  Char(p, L'b');
  EXPECT_EQ(TreeEvents(), (Strings{L"12:b|0|0|0|1"}));
}

// --- The scroll bar and the wheel ---------------------------------------------------

TEST_F(TreeKeysOnForm, ScrollCodesAndWheelDeltasMoveTheTopItem) {
  struct Case {
    UINT message;
    int code;  // a scroll code, or the wheel delta
    int fromTop;
    int top;  // -1: nothing changes and nothing fires
  } cases[] = {
      {WM_VSCROLL, SB_LINEDOWN, 0, 1},   {WM_VSCROLL, SB_LINEUP, 0, -1},
      {WM_VSCROLL, SB_LINEUP, 3, 2},     {WM_VSCROLL, SB_TOP, 3, 0},
      {WM_VSCROLL, SB_BOTTOM, 0, 99},    {WM_VSCROLL, SB_PAGEUP, 0, -1},
      {WM_VSCROLL, SB_LINEDOWN, 99, -1}, {WM_VSCROLL, SB_ENDSCROLL, 1, -1},
      {WM_MOUSEWHEEL, -120, 0, 1},       {WM_MOUSEWHEEL, -60, 0, -1},
      {WM_MOUSEWHEEL, -360, 0, 1},       {WM_MOUSEWHEEL, 120, 2, 1},
      {WM_MOUSEWHEEL, 120, 0, -1},
  };
  std::vector<std::wstring> records;
  for (int i = 0; i < 30; ++i) records.push_back(L"1|K" + std::to_wstring(i));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.message) + " " + std::to_string(c.code) + " from " +
                 std::to_string(c.fromTop));
    CZELTreeCtrl* p = Tree(records);
    ASSERT_NE(p, nullptr);
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE};
    ASSERT_TRUE(::GetScrollInfo(p->GetSafeHwnd(), SB_VERT, &si));
    const int limit = si.nMax - static_cast<int>(si.nPage) + 1;
    ASSERT_GT(limit, 4);
    const int from = std::min(c.fromTop, limit);
    if (from > 0)
      ::SendMessageW(p->GetSafeHwnd(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, from), 0);
    TreeEvents();
    if (c.message == WM_VSCROLL)
      ::SendMessageW(p->GetSafeHwnd(), WM_VSCROLL, c.code, 0);
    else
      ::SendMessageW(p->GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, c.code), 0);
    const int top = c.top < 0 ? from : std::min(c.top, limit);
    const std::wstring key = L"K" + std::to_wstring(top);
    EXPECT_EQ(Prop(p, L"TopItem"), key);
    EXPECT_EQ(TreeEvents(), c.top < 0 ? Strings{} : Strings{L"10:" + key});
  }
  // A page down keeps the last row on screen as the new first; a page up
  // goes back by the rows that fill the window.
  CZELTreeCtrl* p = Tree(records);
  ASSERT_NE(p, nullptr);
  CRect client;
  p->GetClientRect(&client);
  const int rows = (client.Height() + p->FindItem(L"K0")->GetStyle().m_nHeight - 1) /
                   p->FindItem(L"K0")->GetStyle().m_nHeight;
  ::SendMessageW(p->GetSafeHwnd(), WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(Prop(p, L"TopItem"), L"K" + std::to_wstring(rows - 1));
  ::SendMessageW(p->GetSafeHwnd(), WM_VSCROLL, SB_PAGEUP, 0);
  EXPECT_EQ(Prop(p, L"TopItem"), L"K0");
  EXPECT_EQ(TreeEvents(), (Strings{L"10:K" + std::to_wstring(rows - 1), L"10:K0"}));
}

// --- The edit box ------------------------------------------------------------------

class TreeEditKeysOnForm : public TreeKeysOnForm {
 protected:
  static HWND EditBox(CZELTreeCtrl* p) {
    for (int id = 19001; id <= 19006; ++id) {
      HWND h = ::GetDlgItem(p->GetSafeHwnd(), id);
      if (h != nullptr && ::IsWindowVisible(h)) return h;
    }
    return nullptr;
  }
  // Opens the box on A and types into it.
  HWND Type(CZELTreeCtrl* p, const wchar_t* text) {
    EXPECT_TRUE(Disp(p).Call(L"EditItem", {L"A", 0L, 1L, 0L}).ok());
    HWND h = EditBox(p);
    if (h == nullptr) return nullptr;
    ::SendMessageW(h, EM_SETSEL, 0, -1);
    for (const wchar_t* c = text; *c; ++c) ::SendMessageW(h, WM_CHAR, *c, 1);
    return h;
  }
};

TEST_F(TreeEditKeysOnForm, EnterInTheBoxCommitsOnceAndNothingMore) {
  CZELTreeCtrl* p = Tree({L"1|A|Alpha", L"1|B"});
  ASSERT_NE(p, nullptr);
  Disp(p).SetProperty(L"FocusItem", L"A");
  HWND h = Type(p, L"Omega");
  ASSERT_NE(h, nullptr);
  TreeEvents();
  ::SendMessageW(h, WM_KEYDOWN, VK_RETURN, 0x001C0001);
  ::SendMessageW(h, WM_CHAR, VK_RETURN, 0x001C0001);
  zel::testing::PumpFor(50);
  EXPECT_EQ(TreeEvents(), (Strings{L"14:A|Omega|Alpha", L"15:A|Omega|Alpha"}));
  EXPECT_EQ(EditBox(p), nullptr);
  EXPECT_EQ(p->FindItem(L"A")->GetText(), CString(L"Omega"));
}

TEST_F(TreeEditKeysOnForm, KeysAndDeleteFromTheBoxReachTheTree) {
  CZELTreeCtrl* p = Tree({L"1|A|Alpha", L"1|B"});
  ASSERT_NE(p, nullptr);
  Disp(p).SetProperty(L"FocusItem", L"A");
  HWND h = Type(p, L"");
  ASSERT_NE(h, nullptr);
  zel::testing::MessageRecorder rec;
  rec.Watch(m_hosts.back(), "host");
  ::SendMessageW(h, WM_KEYDOWN, VK_DELETE, 0x01530001);
  ::SendMessageW(h, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
  zel::testing::PumpFor(50);
  // Escape goes on to the container and, translated by the message loop,
  // is a character of the tree; the edit stays open (the host aborts it).
  // The box hands over the flag word alone, which the repeat count reads.
  const Strings events = TreeEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].substr(0, 11), L"12:\a|0|0|0|");
  EXPECT_EQ(events[1], L"12:\x1B|0|0|0|1");
  EXPECT_EQ(HostChars(rec), (std::vector<std::string>{"27:000F0001"}));
  EXPECT_EQ(EditBox(p), h);
}

TEST_F(TreeEditKeysOnForm, FocusLeavingAppliesTheEditOrComesBackWhenRefused) {
  struct Case {
    long cancel;
    bool applied;
  } cases[] = {{0, true}, {1, false}, {2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cancel);
    CZELTreeCtrl* p = Tree({L"1|A|Alpha"});
    CZELTreeCtrl* other = Add(100, 50);
    ASSERT_TRUE(p && other);
    m_sinks[m_sinks.size() - 2]->onInvoke = [&](DISPID id, DISPPARAMS*) {
      if (id == 14 && c.cancel != 0) Disp(p).SetProperty(L"Cancel", c.cancel);
      return S_OK;
    };
    ::SetFocus(p->GetSafeHwnd());
    HWND h = Type(p, L"Omega");
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(::GetFocus(), h);
    ::SendMessageW(h, EM_SETSEL, 1, 2);
    EXPECT_EQ(::SendMessageW(p->GetSafeHwnd(), ZEL_WM_QUERYESCAPE, 0, 0), 1);
    ::SetFocus(other->GetSafeHwnd());
    EXPECT_EQ(p->FindItem(L"A")->GetText(), CString(c.applied ? L"Omega" : L"Alpha"));
    if (c.applied) {
      EXPECT_EQ(EditBox(p), nullptr);
      EXPECT_EQ(::SendMessageW(p->GetSafeHwnd(), ZEL_WM_QUERYESCAPE, 0, 0), 0);
    } else {
      EXPECT_EQ(EditBox(p), h);
      EXPECT_EQ(::GetFocus(), h);
      DWORD start = 9, end = 9;
      ::SendMessageW(h, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
      // Cancel 1 removes the selection, 2 selects all.
      EXPECT_EQ(end - start, c.cancel == 1 ? 0u : 5u);
    }
    m_sinks[m_sinks.size() - 2]->onInvoke = nullptr;
    Disp(p).Call(L"AbortEdit", {});
    zel::testing::PumpFor(20);
  }
}

}  // namespace
