// The shortcut manager: texts of shortcuts and their parsing, the default
// text of a command, and turning keys into commands, with chords.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "mfc/Core.h"
#include "mfc/win/BarLayout.h"
#include "mfc/win/Frame.h"
#include "mfc/win/FrameworkMessages.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPCommandBarsSystem.h"
#include "xtp/commandbars/XTPShortcutManager.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/commandbars/tests/ShortcutTesting.h"

namespace {

constexpr BYTE kVirtCtrl = FVIRTKEY | FCONTROL;

// The keyboard state is set directly and the messages are built by hand, so no real key press is
// needed. The results are read from the commands that the test site records. Each test gets a new
// fixture, so changes to the manager don't carry over.
class ShortcutManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = bed.pCommandBars->GetShortcutManager();
    ASSERT_NE(manager, nullptr);
    // Messages recorded while the bed was being set up are dropped, so the command counts start at
    // zero.
    bed.site.Clear();
  }
  // The keyboard state belongs to the thread, not to the fixture, so a modifier left down would
  // reach the next test.
  void TearDown() override { SetModifiers(FALSE, FALSE); }
  // The high bit, 0x80, marks a key as down. Windows reports AltGr as left Ctrl together with
  // right Alt, so bAltGr sets both the general and the sided codes. The opposite sides are
  // cleared, because they are what tells AltGr from a real Ctrl+Alt.
  static void SetModifiers(BOOL bCtrl, BOOL bAltGr) {
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = keys[VK_LCONTROL] = bCtrl || bAltGr ? 0x80 : 0;
    keys[VK_RCONTROL] = 0;
    keys[VK_MENU] = keys[VK_RMENU] = bAltGr ? 0x80 : 0;
    keys[VK_LMENU] = 0;
    keys[VK_SHIFT] = 0;
    ::SetKeyboardState(keys);
  }
  // The message is only built, not posted, so a test passes it straight to TranslateAccelerator.
  // Modifiers are not part of it and come from SetModifiers.
  MSG KeyDown(UINT vk, UINT message = WM_KEYDOWN) {
    MSG msg = {};
    msg.hwnd = bed.site.GetSafeHwnd();
    msg.message = message;
    msg.wParam = vk;
    return msg;
  }
  // The whole wParam is compared, so a command counts only when its high word is zero.
  int Commands(UINT nId) const {
    int n = 0;
    for (const auto& m : bed.site.Messages(WM_COMMAND))
      if (m.wParam == nId) ++n;
    return n;
  }

  CCommandBarsTestBed bed;
  CXTPShortcutManager* manager = nullptr;
  CBeepCounter beeps;
};

TEST_F(ShortcutManagerTest, FormatsShortcutsWithRanks) {
  // The cases show the rank following the modifier flags: 4 with none, 3 with Ctrl even beside
  // Shift or Win, 2 for Alt and 1 for Shift alone. The second entry has no Ctrl flag: its text
  // comes from the control character 3, so its rank is 4. A character with no printable form, such
  // as Escape, gives an empty text.
  const struct {
    XTP_SHORTCUTMANAGER_ACCEL accel;
    const wchar_t* text;
    int rank;
  } cases[] = {
      {Accel(1, 0x0D, 0x46), L"Ctrl+Shift+F", 3},
      {Accel(1, 0x02, 0x03), L"Ctrl+C", 4},
      {Accel(1, FVIRTKEY | FALT, VK_F4), L"Alt+F4", 2},
      {Accel(1, FVIRTKEY | FSHIFT, VK_DELETE), L"Shift+Del", 1},
      {Accel(1, FVIRTKEY, VK_NUMPAD5), L"Num 5", 4},
      {Accel(1, FVIRTKEY | FCONTROL | XTP_FWINKEY, 'E'), L"Ctrl+Win+E", 3},
      {Accel(1, kVirtCtrl, 'K', kVirtCtrl, 'U'), L"Ctrl+K, Ctrl+U", 3},
      {Accel(1, FVIRTKEY | FCONTROL, VK_CANCEL), L"Ctrl+Break", 3},
      {Accel(1, FCONTROL, 0), L"Ctrl", 3},
      {Accel(1, 0, L'x'), L"x", 4},
      {Accel(1, 0, VK_ESCAPE), L"", 4},
  };
  for (const auto& c : cases) {
    // Starting from -1, which is no rank, shows that the call really writes the value.
    int nRank = -1;
    EXPECT_STREQ(manager->FormatAccel(&c.accel, &nRank), c.text);
    EXPECT_EQ(nRank, c.rank) << c.text;
  }
  int nRank = -1;
  EXPECT_STREQ(manager->FormatAccel(nullptr, &nRank), L"");
  EXPECT_EQ(nRank, 0);
  // Storage falls back to the code where no built-in name exists.
  XTP_SHORTCUTMANAGER_ACCEL oem = Accel(1, kVirtCtrl, 0xBA);
  // The last argument asks for the storage form. Its hexadecimal text is one that
  // ParseShortcutText accepts, as the next test shows.
  EXPECT_STREQ(CXTPShortcutManager::CKeyHelper(&oem, manager, TRUE).Format(), L"Ctrl+0xba");
}

TEST_F(ShortcutManagerTest, ParsesShortcutTexts) {
  // f1 and k1 are the flags and key of the first keystroke, f2 and k2 those of the second, zero
  // when there is none. Modifier names must match in case, so "ctrl+F5" fails, while the key name
  // "page down" is accepted in lower case. One bad half rejects the whole chord, as with "Ctrl+K,
  // Bogus".
  const struct {
    const wchar_t* text;
    BOOL ok;
    BYTE f1;
    WORD k1;
    BYTE f2;
    WORD k2;
  } cases[] = {
      {L"Ctrl+Shift+F5", TRUE, 0x0D, 0x74, 0, 0},
      {L"ctrl+F5", FALSE, 0, 0, 0, 0},
      {L"Alt+page down", TRUE, FVIRTKEY | FALT, VK_NEXT, 0, 0},
      {L"Ctrl+K, Ctrl+U", TRUE, kVirtCtrl, 'K', kVirtCtrl, 'U'},
      {L"Ctrl+0xba", TRUE, kVirtCtrl, 0xBA, 0, 0},
      {L"Ctrl+K, Bogus", FALSE, 0, 0, 0, 0},
      {L"", FALSE, 0, 0, 0, 0},
      {L"0x", FALSE, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    XTP_SHORTCUTMANAGER_ACCEL accel;
    EXPECT_EQ(manager->ParseShortcutText(c.text, &accel), c.ok) << c.text;
    // After a failed parse the record's contents are not part of the contract, so they are not
    // looked at.
    if (!c.ok) continue;
    EXPECT_EQ(accel.key[0].fVirt, c.f1) << c.text;
    EXPECT_EQ(accel.key[0].key, c.k1) << c.text;
    EXPECT_EQ(accel.key[1].fVirt, c.f2) << c.text;
    EXPECT_EQ(accel.key[1].key, c.k2) << c.text;
    // What storage writes reads back the same.
    XTP_SHORTCUTMANAGER_ACCEL again;
    ASSERT_TRUE(manager->ParseShortcutText(
        CXTPShortcutManager::CKeyHelper(&accel, manager, TRUE).Format(), &again));
    // Only the keystrokes are compared, because a shortcut's text carries no command id.
    EXPECT_EQ(memcmp(&again.key, &accel.key, sizeof(accel.key)), 0) << c.text;
  }
}

// The text is both input and output. Shift+Del has rank 1 and Ctrl+X rank 3, so Ctrl+X wins
// although it comes second in the table. A text that already names one of the command's shortcuts
// is kept.
TEST_F(ShortcutManagerTest, TheDefaultTextPrefersTheHighestRankUnlessAlreadyShown) {
  XTP_SHORTCUTMANAGER_ACCEL accels[] = {Accel(57635, FVIRTKEY | FSHIFT, VK_DELETE),
                                        Accel(57635, kVirtCtrl, 'X'),
                                        Accel(57636, FVIRTKEY, VK_F2)};
  manager->SetAccelRecords(accels, 3);
  CString strText;
  EXPECT_TRUE(manager->FindDefaultAccelerator(57635, strText));
  EXPECT_STREQ(strText, L"Ctrl+X");
  strText = L"Shift+Del";
  EXPECT_TRUE(manager->FindDefaultAccelerator(57635, strText));
  EXPECT_STREQ(strText, L"Shift+Del");
  // The text still holds "Shift+Del" from the call before. That is no shortcut of this command, so
  // it is replaced.
  EXPECT_TRUE(manager->FindDefaultAccelerator(57636, strText));
  EXPECT_STREQ(strText, L"F2");
  // A command without a shortcut also clears the text, so a caller can't go on showing a stale
  // one.
  EXPECT_FALSE(manager->FindDefaultAccelerator(1, strText));
  EXPECT_STREQ(strText, L"");
}

TEST_F(ShortcutManagerTest, EscapeIsAllowedOnlyWithAModifierOrTheSwitch) {
  XTP_SHORTCUTMANAGER_ACCEL esc = Accel(1, FVIRTKEY, VK_ESCAPE);
  XTP_SHORTCUTMANAGER_ACCEL shiftEsc = Accel(1, FVIRTKEY | FSHIFT, VK_ESCAPE);
  EXPECT_FALSE(manager->IsAccelAllowed(&esc));
  EXPECT_TRUE(manager->IsAccelAllowed(&shiftEsc));
  manager->m_bAllowEscapeShortcut = TRUE;
  EXPECT_TRUE(manager->IsAccelAllowed(&esc));
}

TEST_F(ShortcutManagerTest, DefaultsAreKeptAndRestored) {
  XTP_SHORTCUTMANAGER_ACCEL first = Accel(10, FVIRTKEY, VK_F5);
  manager->SetAccelRecords(&first, 1);
  manager->Reset();  // no defaults yet: nothing changes
  EXPECT_EQ(manager->GetAccelerators()->GetCount(), 1);
  manager->SaveDefaultAccelerators();
  // Emptying the live table must leave the saved defaults untouched. Reset below brings command 10
  // back, which works only if the defaults are a separate copy.
  manager->SetAccelRecords(nullptr, 0);
  EXPECT_EQ(manager->GetAccelerators()->GetCount(), 0);
  manager->Reset();
  ASSERT_EQ(manager->GetAccelerators()->GetCount(), 1);
  EXPECT_EQ(manager->GetAccelerators()->GetAt(0)->m_accel.cmd, 10);
  // An index past the end gives null, which callers can test for.
  EXPECT_EQ(manager->GetAccelerators()->GetAt(1), nullptr);
  ACCEL accel = {FVIRTKEY | FCONTROL, 'S', 20};
  // Plain window-system entries replace the table's contents, and the second keystroke is filled
  // with zeros.
  manager->GetAccelerators()->SetFromAccel(&accel, 1);
  EXPECT_EQ(manager->GetAccelerators()->GetAt(0)->m_accel.cmd, 20);
  EXPECT_EQ(manager->GetAccelerators()->GetAt(0)->m_accel.key[1].key, 0);
}

TEST_F(ShortcutManagerTest, KeysRunTheFirstMatchingShortcut) {
  XTP_SHORTCUTMANAGER_ACCEL accels[] = {Accel(30, FVIRTKEY, VK_F5), Accel(31, kVirtCtrl, VK_F5),
                                        Accel(32, 0, L'q')};
  manager->SetAccelRecords(accels, 3);
  MSG f5 = KeyDown(VK_F5);
  EXPECT_TRUE(manager->TranslateAccelerator(&f5));
  EXPECT_EQ(Commands(30), 1);
  // The same message now has to pick the other entry: modifiers must match exactly, so Ctrl+F5
  // does not also run command 30.
  SetModifiers(TRUE, FALSE);
  EXPECT_TRUE(manager->TranslateAccelerator(&f5));
  EXPECT_EQ(Commands(31), 1);
  SetModifiers(FALSE, FALSE);
  // An entry without FVIRTKEY stands for a character, so it is matched against WM_CHAR and not
  // against a key-down message.
  MSG q = KeyDown(L'q', WM_CHAR);
  EXPECT_TRUE(manager->TranslateAccelerator(&q));
  EXPECT_EQ(Commands(32), 1);
  MSG other = KeyDown(VK_F6);
  EXPECT_FALSE(manager->TranslateAccelerator(&other));
  // Consumed but not run: customize mode and a disabled site.
  ::EnableWindow(bed.site.GetSafeHwnd(), FALSE);
  EXPECT_TRUE(manager->TranslateAccelerator(&f5));
  ::EnableWindow(bed.site.GetSafeHwnd(), TRUE);
  // Still 1: neither Ctrl+F5 nor the key pressed while the site was disabled added a run of
  // command 30.
  EXPECT_EQ(Commands(30), 1);
  // While this counter is not zero the key isn't consumed either, so the caller can pass it on as
  // ordinary input.
  manager->m_nDisableShortcuts = 1;
  EXPECT_FALSE(manager->TranslateAccelerator(&f5));
  manager->m_nDisableShortcuts = 0;
}

TEST_F(ShortcutManagerTest, AltGrDoesNotFireCtrlAlt) {
  XTP_SHORTCUTMANAGER_ACCEL accel = Accel(40, FVIRTKEY | FCONTROL | FALT, 'Q');
  manager->SetAccelRecords(&accel, 1);
  SetModifiers(FALSE, TRUE);
  // Ctrl and Alt are both down in the keyboard state, yet the pair is read as AltGr and counts as
  // no modifier. Otherwise typing an AltGr character, such as the one on Q on a German keyboard,
  // would run a Ctrl+Alt shortcut.
  EXPECT_EQ(CXTPShortcutManager::GetModifierState(), 0);
  MSG q = KeyDown('Q', WM_SYSKEYDOWN);
  EXPECT_FALSE(manager->TranslateAccelerator(&q));
  EXPECT_EQ(Commands(40), 0);
}

TEST_F(ShortcutManagerTest, ChordsWaitForTheirSecondKey) {
  XTP_SHORTCUTMANAGER_ACCEL chords[] = {Accel(50, kVirtCtrl, 'K', kVirtCtrl, 'C'),
                                        Accel(51, kVirtCtrl, 'K', kVirtCtrl, 'U')};
  manager->SetAccelRecords(chords, 2);
  HWND hSite = bed.site.GetSafeHwnd();
  // TranslateAccelerator gets this first keystroke directly and then waits for the second one in
  // the message queue before it returns. What ends the wait must therefore be posted before the
  // call, or the test would hang.
  MSG ctrlK = KeyDown('K');
  const struct {
    const char* name;
    UINT message;
    WPARAM wParam;
    int nCommand;  // 0: none
    int nBeeps;
  } cases[] = {
      {"Ctrl+U runs the second", WM_KEYDOWN, 'U', 51, 0},
      {"Ctrl+C runs the first", WM_KEYDOWN, 'C', 50, 0},
      {"an unassigned key beeps", WM_KEYDOWN, 'Z', 0, 1},
      {"a click ends the wait", WM_LBUTTONDOWN, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bed.site.Clear();
    beeps.Reset();
    SetModifiers(TRUE, FALSE);
    // A modifier alone does not end the wait.
    ::PostMessageW(hSite, WM_KEYDOWN, VK_CONTROL, 0);
    ::PostMessageW(hSite, c.message, c.wParam, 0);
    // The first keystroke is consumed in each case, even when the chord is never completed and no
    // command runs.
    EXPECT_TRUE(manager->TranslateAccelerator(&ctrlK));
    EXPECT_EQ(bed.site.Count(WM_COMMAND), c.nCommand ? 1 : 0);
    if (c.nCommand) {
      EXPECT_EQ(Commands(c.nCommand), 1);
    }
    EXPECT_EQ(beeps.Count(), c.nBeeps);
    // However the wait ended, nothing may still hold the mouse and the disable counter must be
    // back at 0. A counter left above zero would turn off the shortcuts that follow.
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(manager->m_nDisableShortcuts, 0);
  }
}

// A frame that keeps what its message line is told and what the line
// showed when a marker message arrived during the wait.
class CPromptFrame : public CFrameWnd {
 public:
  static constexpr UINT kProbe = WM_APP + 1;
  std::vector<std::wstring> m_texts;
  std::wstring m_strShownWhileWaiting;
  std::vector<UINT> m_commands;

 protected:
  // Messages are recorded first and then passed on to the base class, which still has to update
  // the message line. A null text is kept as an empty string, so clearing the line shows up as an
  // entry of its own. For commands only the low word is kept, so the notification code doesn't
  // matter here.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SETMESSAGESTRING) {
      const auto* psz = reinterpret_cast<const wchar_t*>(lParam);
      m_texts.push_back(psz ? psz : L"");
    } else if (message == WM_COMMAND) {
      m_commands.push_back(LOWORD(wParam));
    } else if (message == kProbe) {
      // The text is read while the marker is being handled, that is, inside the wait. Reading it
      // after the call would find the line already cleared.
      wchar_t sz[128] = {};
      ::GetWindowTextW(::GetDlgItem(m_hWnd, AFX_IDW_STATUS_BAR), sz, 128);
      m_strShownWhileWaiting = sz;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// With an empty table and no kept defaults, a frame site's own accelerator
// table gives the menu texts by the same rules; kept defaults end that,
// and a site that is no frame gives none.
TEST_F(ShortcutManagerTest, WithoutATableTheFramesOwnAcceleratorsGiveTheTexts) {
  // A frame window deletes its own C++ object once its window is destroyed, so the test ends with
  // DestroyWindow and no delete.
  auto* pFrame = new CFrameWnd;
  ASSERT_TRUE(pFrame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(100, 100, 400, 300)));
  // Shift+Del is listed first on purpose: "Ctrl+X" can then only come from the ranking, not from
  // the table order.
  ACCEL accels[] = {{FVIRTKEY | FSHIFT, VK_DELETE, 57635}, {kVirtCtrl, 'X', 57635}};
  pFrame->m_hAccelTable = ::CreateAcceleratorTableW(accels, 2);
  auto* pCommandBars = new CXTPCommandBars;
  pCommandBars->SetSite(pFrame);
  CXTPShortcutManager* pManager = pCommandBars->GetShortcutManager();

  CString str;
  EXPECT_TRUE(pManager->FindDefaultAccelerator(57635, str));
  EXPECT_STREQ(str, L"Ctrl+X");
  str = L"Shift+Del";
  EXPECT_TRUE(pManager->FindDefaultAccelerator(57635, str));
  EXPECT_STREQ(str, L"Shift+Del");
  str = L"F9";
  EXPECT_FALSE(pManager->FindDefaultAccelerator(57636, str));
  EXPECT_STREQ(str, L"");
  // The table saved here is empty, but having kept defaults at all is enough to stop the use of
  // the frame's table.
  pManager->SaveDefaultAccelerators();
  str = L"";
  EXPECT_FALSE(pManager->FindDefaultAccelerator(57635, str));
  EXPECT_STREQ(str, L"");
  str = L"";
  // This is the fixture's manager, whose site is no frame, so there is no accelerator table to
  // fall back on.
  EXPECT_FALSE(manager->FindDefaultAccelerator(57635, str));

  // The command bars go before the frame that is their site. The test created the accelerator
  // table, so it destroys it and clears the frame's handle before the frame is torn down.
  pCommandBars->InternalRelease();
  ::DestroyAcceleratorTable(pFrame->m_hAccelTable);
  pFrame->m_hAccelTable = nullptr;
  pFrame->DestroyWindow();
}

TEST_F(ShortcutManagerTest, AFramesMessageLinePromptsForTheSecondKey) {
  CString strFormat;
  ASSERT_TRUE(strFormat.LoadString(XTP_IDS_SHORTCUT_SECONDKEY)) << "the library's own string";
  // The exact format is checked first, because the prompt expected below is this text with
  // "Ctrl+K" in place of %s.
  EXPECT_STREQ(strFormat, L"(%s) was pressed. Waiting for second key of chord...");

  auto* pFrame = new CPromptFrame;
  ASSERT_TRUE(pFrame->Create(nullptr, L"Chords", WS_OVERLAPPEDWINDOW, CRect(100, 100, 400, 300)));
  HWND hFrame = pFrame->GetSafeHwnd();
  // The frame finds its message line among its framework windows.
  CWnd line;
  ASSERT_TRUE(line.CreateEx(0, L"STATIC", L"Ready", WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 20),
                            pFrame, AFX_IDW_STATUS_BAR));
  HWND hLine = line.GetSafeHwnd();
  auto* pCommandBars = new CXTPCommandBars;
  pCommandBars->SetSite(pFrame);
  XTP_SHORTCUTMANAGER_ACCEL chords[] = {Accel(50, kVirtCtrl, 'K', kVirtCtrl, 'C'),
                                        Accel(51, kVirtCtrl, 'K', kVirtCtrl, 'U')};
  pCommandBars->GetShortcutManager()->SetAccelRecords(chords, 2);

  // The order in the queue matters: the marker must be handled before U ends the wait, so that it
  // finds the prompt on the line.
  SetModifiers(TRUE, FALSE);
  ::PostMessageW(hFrame, CPromptFrame::kProbe, 0, 0);
  ::PostMessageW(hFrame, WM_KEYDOWN, 'U', 0);
  MSG ctrlK = {};
  ctrlK.hwnd = hFrame;
  ctrlK.message = WM_KEYDOWN;
  ctrlK.wParam = 'K';
  EXPECT_TRUE(pCommandBars->GetShortcutManager()->TranslateAccelerator(&ctrlK));

  const std::wstring strPrompt = L"(Ctrl+K) was pressed. Waiting for second key of chord...";
  // Exactly two texts are expected, the prompt and the clearing. The fatal check also guards the
  // indexing below.
  ASSERT_EQ(pFrame->m_texts.size(), 2u);
  EXPECT_EQ(pFrame->m_texts[0], strPrompt);
  EXPECT_EQ(pFrame->m_strShownWhileWaiting, strPrompt);
  EXPECT_EQ(pFrame->m_texts[1], L"") << "cleared after the wait";
  wchar_t sz[128] = {};
  ::GetWindowTextW(hLine, sz, 128);
  // The line ends up empty; its first text, "Ready", is not restored.
  EXPECT_STREQ(sz, L"");
  EXPECT_EQ(pFrame->m_commands, std::vector<UINT>{51});
  EXPECT_EQ(::GetCapture(), nullptr);

  // The bars are released while their site still exists, and the line, a child held by a local
  // object, is destroyed before its parent.
  pCommandBars->InternalRelease();
  line.DestroyWindow();
  pFrame->DestroyWindow();
}

TEST_F(ShortcutManagerTest, ALoneFirstKeystrokeListedFirstRunsAtOnce) {
  // The first match in the table decides. The single Ctrl+K stands before the chord, so it runs
  // without waiting. Nothing is posted here, so a wait for a second key would never end.
  XTP_SHORTCUTMANAGER_ACCEL accels[] = {Accel(60, kVirtCtrl, 'K'),
                                        Accel(61, kVirtCtrl, 'K', kVirtCtrl, 'U')};
  manager->SetAccelRecords(accels, 2);
  SetModifiers(TRUE, FALSE);
  MSG ctrlK = KeyDown('K');
  EXPECT_TRUE(manager->TranslateAccelerator(&ctrlK));
  EXPECT_EQ(Commands(60), 1);
  EXPECT_EQ(Commands(61), 0);
}

TEST_F(ShortcutManagerTest, MnemonicPositionsSkipDoubledAmpersands) {
  EXPECT_EQ(CXTPShortcutManager::FindMnemonicPos(L"&File"), 0);
  // The result is the index of the ampersand, not of the letter after it. In "Save && &Close" the
  // pair at 5 and 6 is skipped as a literal ampersand and the one at 8 is found. A single
  // ampersand at the very end still counts, as "End&" shows.
  EXPECT_EQ(CXTPShortcutManager::FindMnemonicPos(L"Save && &Close"), 8);
  EXPECT_EQ(CXTPShortcutManager::FindMnemonicPos(L"A && B"), -1);
  EXPECT_EQ(CXTPShortcutManager::FindMnemonicPos(L"End&"), 3);
  // The character is compared with what the key types: the digit 5 matches the keypad key although
  // the codes differ, and letters match in either case.
  EXPECT_TRUE(CXTPShortcutManager::CompareAccelKey(L'5', VK_NUMPAD5));
  EXPECT_FALSE(CXTPShortcutManager::CompareAccelKey(L'6', VK_NUMPAD5));
  EXPECT_TRUE(CXTPShortcutManager::CompareAccelKey(L'f', 'F'));
  EXPECT_FALSE(CXTPShortcutManager::CompareAccelKey(L'f', VK_F1));
}

}  // namespace
