// The combo box on a shown toolbar: the grey hint, auto-completion and the
// list following typed text, the notification sequences of the list, Escape,
// the wheel, the edit window's focus, IME and shell suggestions, vertical
// docking and the customize floor.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mfc/win/BarLayout.h"
#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBarEditCtrl.h"
#include "xtp/commandbars/XTPControlComboBoxAutoCompleteWnd.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/tests/ComboBoxTesting.h"
#include "xtp/commandbars/tests/ManagerInputTesting.h"
#include "zel/testing/Clipboard.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/KeyInput.h"

namespace {

using zel::testing::InputStep;

class ComboBoxDisplayTest : public ::testing::Test {
 protected:
  // The tests send mouse messages with exact coordinates, and one of them moves the real pointer
  // onto an edit window and leaves it there. Parking it before each test keeps a stray hover from
  // selecting a row or a control.
  void SetUp() override { zel::testing::ParkPointer(); }

  // Gives the edit window the focus in a shown, active site.
  static bool FocusEdit(CComboBoxTestBed& t) {
    ::SetForegroundWindow(t.bed->site.GetSafeHwnd());
    ::SetFocus(t.Edit());
    // Focus and activation changes reach the controls as messages, so they are pumped before the
    // result is read. Windows may refuse to bring the site to the foreground; the function then
    // returns false and the callers skip their test instead of failing it.
    PumpTestMessages(30);
    return ::GetFocus() == t.Edit();
  }
  // Plays the keys through the command bars manager, so its key handling sees them before the edit
  // window does. The entries are virtual-key codes: 'B' is the B key without Shift and types "b".
  static void Type(CComboBoxTestBed& t, std::initializer_list<WORD> keys) {
    PlayThroughManager(t.bed->pCommandBars, zel::testing::InputScript::Keys(keys));
  }
  // Start and end of the edit window's selection in characters. Equal values mean a bare caret.
  static std::pair<int, int> Selection(CComboBoxTestBed& t) {
    int nStart = 0, nEnd = 0;
    t.combo->GetEditCtrl()->GetSel(nStart, nEnd);
    return {nStart, nEnd};
  }
};

// The hint is put into the edit window as real window text, while the combo goes on reporting an
// empty text. The two getters therefore differ as long as the hint shows, and code that wants the
// user's text has to ask the combo.
TEST_F(ComboBoxDisplayTest, TheHintShowsGreyIsNoTextAndGivesWayToTheFocus) {
  CComboBoxTestBed t(TRUE, {}, TRUE);
  t.combo->SetEditHint(L"Search");
  ASSERT_NE(t.Edit(), nullptr);
  EXPECT_EQ(t.combo->GetEditText(), L"");
  EXPECT_EQ(t.combo->GetEditCtrl()->GetText(), L"Search");
  // Left uninitialised on purpose of the call below, which fills it. The colour it returns depends
  // on whether the hint shows at that moment, so it is fetched again after the focus change.
  CHARFORMAT2W cf;
  t.combo->GetCharFormat(cf);
  EXPECT_EQ(cf.crTextColor, ::GetSysColor(COLOR_GRAYTEXT));

  // The edit window paints the hint in the grey colour, never in the text colour.
  CRect rc;
  ::GetClientRect(t.Edit(), &rc);
  // The edit paints into a memory bitmap of its own client size, so the pixels can be counted
  // whatever covers the window on the screen.
  zel::testing::DibTarget dib(rc.Width(), rc.Height());
  ::SendMessageW(t.Edit(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
  // The outermost columns are the margins the edit leaves unpainted.
  CRect rcInside(1, 0, rc.right - 1, rc.bottom);
  // One pixel of the exact grey is enough, since font smoothing may blend the edges of the
  // letters. The two checks can hold together only in a colour scheme where grey text and window
  // text differ.
  EXPECT_GT(dib.CountColor(rcInside, ::GetSysColor(COLOR_GRAYTEXT)), 0);
  EXPECT_EQ(dib.CountColor(rcInside, ::GetSysColor(COLOR_WINDOWTEXT)), 0);

  if (!FocusEdit(t)) GTEST_SKIP() << "the edit window did not get the focus";
  EXPECT_EQ(t.combo->GetEditCtrl()->GetText(), L"");
  t.combo->GetCharFormat(cf);
  EXPECT_EQ(cf.crTextColor, ::GetSysColor(COLOR_WINDOWTEXT));
  ::SetFocus(t.bed->site.GetSafeHwnd());
  // The hint comes back with the loss of focus, because the text is still empty.
  PumpTestMessages(30);
  EXPECT_EQ(t.combo->GetEditCtrl()->GetText(), L"Search");
  EXPECT_FALSE(t.combo->IsFocused());
}

TEST_F(ComboBoxDisplayTest, AHintIsReplacedOnlyWhileItShows) {
  const struct {
    LPCTSTR text;
    LPCTSTR shown;  // after the hint changed to "Find"
  } cases[] = {{L"", L"Find"}, {L"typed", L"typed"}};
  // With an empty text the window shows "Search", so the new hint takes its place. With "typed"
  // the hint has already given way, and the second SetEditHint must leave the window text alone.
  // The combo's own text is unchanged in both cases.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "text \"" << std::wstring(c.text).c_str() << "\"");
    CComboBoxTestBed t(TRUE);
    t.combo->SetEditHint(L"Search");
    t.combo->SetEditText(c.text);
    t.combo->SetEditHint(L"Find");
    EXPECT_EQ(t.combo->GetEditCtrl()->GetText(), c.shown);
    EXPECT_EQ(t.combo->GetEditText(), c.text);
  }
}

TEST_F(ComboBoxDisplayTest, TypingCompletesFromTheListAndBackspaceSuppressesTheNextCompletion) {
  CComboBoxTestBed t(TRUE, {L"Apple", L"Apricot"}, TRUE);
  t.combo->SetAutoComplete(TRUE);
  if (!FocusEdit(t)) GTEST_SKIP() << "the edit window did not get the focus";
  Type(t, {'A'});
  // The search starts after item 0 and wraps: Apricot comes first.
  EXPECT_EQ(t.combo->GetEditText(), L"Apricot");
  // One letter was typed and the completed "Apricot" has seven, so characters 1 to 7 are selected
  // and the next key would overwrite them.
  EXPECT_EQ(Selection(t), std::make_pair(1, 7));
  EXPECT_EQ(t.combo->GetCurSel(), 1);
  // Backspace deletes the selected tail and leaves "A". If that change were completed as well, the
  // tail would return at once and could never be removed.
  Type(t, {VK_BACK});
  EXPECT_EQ(t.combo->GetEditText(), L"A");
  // Completion works again from the next letter: "Ap" grows to "Apricot" with 2 to 7 selected. The
  // comparison ignores case, so it does not matter whether the typed letter or the item's letter
  // stands in the text.
  Type(t, {'P'});
  EXPECT_EQ(t.combo->GetEditText().CompareNoCase(L"Apricot"), 0);
  EXPECT_EQ(Selection(t), std::make_pair(2, 7));
  // Three keys give three edit changes. Writing the completed text into the window must not add
  // one of its own.
  const std::vector<int> codes = t.Codes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITCHANGE), 3);
}

// Auto-completion is off here, so typing only moves the list. "b" is no item: the list scrolls to
// "ba" at index 2, the first item with that prefix, and nothing is selected. The second key makes
// "bb", which equals item 3 and selects it.
TEST_F(ComboBoxDisplayTest, TextWithoutAnExactMatchScrollsTheListToThePrefixAndSelectsNothing) {
  CComboBoxTestBed t(TRUE, {L"aa", L"ab", L"ba", L"bb", L"ca"}, TRUE);
  if (!FocusEdit(t)) GTEST_SKIP() << "the edit window did not get the focus";
  Type(t, {'B'});
  EXPECT_EQ(t.combo->GetEditText(), L"b");
  EXPECT_EQ(t.List()->GetTopIndex(), 2);
  EXPECT_EQ(t.combo->GetCurSel(), -1);
  Type(t, {'B'});
  EXPECT_EQ(t.combo->GetCurSel(), 3);
}

TEST_F(ComboBoxDisplayTest, ProgrammaticTextChangesAreNotEditChanges) {
  CComboBoxTestBed t(TRUE, {L"one"}, TRUE);
  if (!FocusEdit(t)) GTEST_SKIP() << "the edit window did not get the focus";
  // Taking the focus is itself notified, so the log is emptied after it.
  t.codes.clear();
  t.combo->SetEditText(L"set by code");
  t.combo->SetCurSel(0);
  EXPECT_EQ(t.combo->GetEditText(), L"one");
  // The log is not cleared between the two counts: it holds no edit change after both calls from
  // code, and exactly one after the typed key.
  std::vector<int> codes = t.Codes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITCHANGE), 0);
  Type(t, {'X'});
  codes = t.Codes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITCHANGE), 1);
}

// Dismissing closes the list first and then reports the selection going back to item 0 and the
// cancel. A click reports the new selection and its acceptance while the list is still open, and
// closes last. Handlers that read the selection on CBN_CLOSEUP depend on this order.
TEST_F(ComboBoxDisplayTest, TheListSendsItsNotificationsInOrder) {
  const struct {
    const char* name;
    bool bClickItem;
    std::vector<int> codes;
    int nSelAfter;
  } cases[] = {
      {"opened and dismissed", false,
       {CBN_DROPDOWN, CBN_CLOSEUP, CBN_SELCHANGE, CBN_SELENDCANCEL}, 0},
      {"item clicked", true, {CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CComboBoxTestBed t(FALSE, {L"zero", L"one", L"two"}, TRUE);
    t.combo->SetCurSel(0);
    t.codes.clear();
    ASSERT_TRUE(t.Bar()->SetOpenPopup(t.combo->GetIndex(), FALSE));
    // The handle is kept because the list window is checked again after it has closed.
    HWND hList = t.List()->GetSafeHwnd();
    ASSERT_TRUE(::IsWindowVisible(hList));
    // Hovering the third row selects it in the list only.
    const int nRow = t.List()->GetItemHeight();
    ::SendMessageW(hList, WM_MOUSEMOVE, 0, MAKELPARAM(5, 2 * nRow + 2));
    // The point lies two pixels below the top of the row at index 2, as two full row heights come
    // before it.
    EXPECT_EQ(t.List()->GetCurSel(), 2);
    if (c.bClickItem) {
      ::SendMessageW(hList, WM_LBUTTONUP, 0, MAKELPARAM(5, 2 * nRow + 2));
    } else {
      // Escape goes straight to the list's key handler, so this case does not need the keyboard
      // focus.
      t.List()->OnHookKeyDown(VK_ESCAPE, 0);
    }
    PumpTestMessages(30);
    EXPECT_FALSE(::IsWindowVisible(hList));
    EXPECT_EQ(t.Codes(), c.codes);
    EXPECT_EQ(t.combo->GetCurSel(), c.nSelAfter);
    // The command is sent for a picked item only. The four notifications of the dismissed case are
    // recorded elsewhere and do not count as WM_COMMAND at the site.
    EXPECT_EQ(t.bed->site.Count(WM_COMMAND), c.bClickItem ? 1 : 0);
  }
}

// A drop list has no edit text to keep a half-made choice in. The first CBN_SELCHANGE comes from
// SetCurSel(1), the second from leaving, which puts item 0 back and cancels before the focus loss
// is reported. A combo with an edit reports only the two focus changes.
TEST_F(ComboBoxDisplayTest, FocusInAndOutIsReportedAndADropListWithoutAChoiceRestores) {
  const struct {
    BOOL bDropDown;
    std::vector<int> codes;
  } cases[] = {
      {TRUE, {CBN_SETFOCUS, CBN_KILLFOCUS}},
      {FALSE, {CBN_SETFOCUS, CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELENDCANCEL, CBN_KILLFOCUS}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "drop-down " << c.bDropDown);
    CComboBoxTestBed t(c.bDropDown, {L"zero", L"one"}, TRUE);
    t.combo->SetCurSel(0);
    t.codes.clear();
    t.combo->SetFocused(TRUE);
    // Focusing the combo also makes it the bar's selected control and starts the bar's tracking
    // mode.
    EXPECT_EQ(t.Bar()->GetSelected(), t.combo->GetIndex());
    EXPECT_TRUE(t.Bar()->IsTrackingMode());
    if (!c.bDropDown) t.combo->SetCurSel(1);
    t.combo->SetFocused(FALSE);
    EXPECT_EQ(t.Codes(), c.codes);
    EXPECT_EQ(t.combo->GetCurSel(), 0);
  }
}

TEST_F(ComboBoxDisplayTest, HoverLeavesTheTextAndReleaseSetsItExecutesAndCloses) {
  CComboBoxTestBed t(TRUE, {L"red", L"green", L"blue"}, TRUE);
  t.combo->SetEditText(L"typed");
  ASSERT_TRUE(t.Bar()->SetOpenPopup(t.combo->GetIndex(), FALSE));
  HWND hList = t.List()->GetSafeHwnd();
  // A y of one row height plus 2 falls into the second row, "green".
  const int nRow = t.List()->GetItemHeight();
  ::SendMessageW(hList, WM_MOUSEMOVE, 0, MAKELPARAM(5, nRow + 2));
  EXPECT_EQ(t.combo->GetEditText(), L"typed");
  ::SendMessageW(hList, WM_LBUTTONUP, 0, MAKELPARAM(5, nRow + 2));
  PumpTestMessages(30);
  EXPECT_EQ(t.combo->GetEditText(), L"green");
  EXPECT_EQ(t.bed->site.Count(WM_COMMAND), 1);
  EXPECT_FALSE(::IsWindowVisible(hList));
  EXPECT_FALSE(t.combo->IsPopupOpen());
}

// Escape goes back to the selection and text the combo had when it got the focus. The answer
// depends on the bar: 0 on an ordinary toolbar, 1 on a popup bar, although the combo has done the
// same work in both.
TEST_F(ComboBoxDisplayTest, EscapeRestoresTextAndSelectionAndLeaves) {
  const struct {
    XTPBarType barType;
    int nAnswer;
  } cases[] = {{xtpBarTypeNormal, 0}, {xtpBarTypePopup, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "bar type " << c.barType);
    CComboBoxTestBed t(TRUE, {L"zero", L"one", L"two"}, TRUE);
    t.combo->SetCurSel(1);
    if (!FocusEdit(t)) GTEST_SKIP() << "the edit window did not get the focus";
    t.Bar()->m_barType = c.barType;
    // Down moves from item 1 to item 2 and takes the text along, which gives Escape something to
    // undo.
    Type(t, {VK_DOWN});
    EXPECT_EQ(t.combo->GetCurSel(), 2);
    EXPECT_EQ(t.combo->GetEditText(), L"two");
    EXPECT_EQ(t.combo->OnHookKeyDown(VK_ESCAPE, 0), c.nAnswer);
    EXPECT_EQ(t.combo->GetCurSel(), 1);
    EXPECT_EQ(t.combo->GetEditText(), L"one");
    EXPECT_FALSE(t.combo->IsFocused());
    // The type was written straight into the member, so it is put back before the test bed takes
    // the bar down.
    t.Bar()->m_barType = xtpBarTypeNormal;
  }
}

// Only the sign counts. From item 1 a positive delta goes up to 0 and a negative one down to 2;
// zero is not positive and therefore goes down as well.
TEST_F(ComboBoxDisplayTest, TheWheelMovesTheSelectionOfAFocusedClosedComboBySign) {
  const struct {
    short delta;
    int nSel;
  } cases[] = {{120, 0}, {-120, 2}, {0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "delta " << c.delta);
    CComboBoxTestBed t(FALSE, {L"zero", L"one", L"two"}, TRUE);
    t.combo->SetCurSel(1);
    t.combo->SetFocused(TRUE);
    // The delta travels in the high word as a bit pattern: -120 becomes 0xFF88, which the receiver
    // must read as a signed short again.
    WPARAM wParam = MAKEWPARAM(0, static_cast<WORD>(c.delta));
    LPARAM lParam = 0;
    LRESULT lResult = 0;
    EXPECT_EQ(t.Bar()->OnHookMessage(nullptr, WM_MOUSEWHEEL, wParam, lParam, lResult), 1);
    EXPECT_EQ(t.combo->GetCurSel(), c.nSel);
    t.combo->SetFocused(FALSE);
  }
}

// The answer 1 means the combo has used up the key, 2 that the key goes on to the edit window. Tab
// changes from one to the other only through the shell completion flags.
TEST_F(ComboBoxDisplayTest, TabIsEatenUnlessShellCompletionUsesIt) {
  CComboBoxTestBed t(TRUE, {}, TRUE);
  t.combo->SetFocused(TRUE);
  EXPECT_EQ(t.combo->OnHookKeyDown(VK_TAB, 0), 1);
  // The starter replaces the call into the shell and reports success, so a completion window
  // exists without any real suggestions. It is static and shared by all combos, hence the reset at
  // the end.
  CXTPControlComboBoxAutoCompleteWnd::SetStarter([](HWND, DWORD) { return S_OK; });
  t.combo->SetShellAutoComplete(0x08);
  ASSERT_NE(t.combo->GetAutoCompleteWnd(), nullptr);
  EXPECT_EQ(t.combo->OnHookKeyDown(VK_TAB, 0), 2);
  t.combo->SetShellAutoComplete(0);
  CXTPControlComboBoxAutoCompleteWnd::SetStarter(nullptr);
  t.combo->SetFocused(FALSE);
}

// During a composition the keys belong to the input method. Tab and F4 are let through with 2
// between the start and end messages, and Tab is eaten with 1 again afterwards.
TEST_F(ComboBoxDisplayTest, ImeCompositionPassesEveryKey) {
  CComboBoxTestBed t(TRUE, {}, TRUE);
  t.combo->SetFocused(TRUE);
  ::SendMessageW(t.Edit(), WM_IME_STARTCOMPOSITION, 0, 0);
  EXPECT_EQ(t.combo->OnHookKeyDown(VK_TAB, 0), 2);
  EXPECT_EQ(t.combo->OnHookKeyDown(VK_F4, 0), 2);
  ::SendMessageW(t.Edit(), WM_IME_ENDCOMPOSITION, 0, 0);
  EXPECT_EQ(t.combo->OnHookKeyDown(VK_TAB, 0), 1);
  t.combo->SetFocused(FALSE);
}

TEST_F(ComboBoxDisplayTest, AClickIntoTheEditSelectsItsWholeTextOnceProcessed) {
  CComboBoxTestBed t(TRUE, {}, TRUE);
  t.combo->SetEditText(L"hello");
  ::SetForegroundWindow(t.bed->site.GetSafeHwnd());
  // The site has to be active and laid out before the edit's screen rectangle is taken for the
  // real pointer.
  PumpTestMessages(30);
  CRect rc;
  ::GetWindowRect(t.Edit(), &rc);
  zel::testing::MovePointer(rc.CenterPoint());
  PumpTestMessages(30);
  zel::testing::ClickPointer();
  // The select-all is posted by the click and applied only when the queue is run. The longer wait
  // also covers real input, which arrives some time after it was injected.
  PumpThroughManager(t.bed->pCommandBars, 150);
  if (::GetFocus() != t.Edit()) GTEST_SKIP() << "the click did not focus the edit window";
  // Whole text: Wine's rich edit counts the closing paragraph mark too.
  EXPECT_EQ(Selection(t).first, 0);
  EXPECT_GE(Selection(t).second, 5);
  EXPECT_TRUE(t.combo->IsFocused());
}

// What the context menu offered, read while it shows, which also closes it.
std::vector<std::pair<int, int>> g_menuItems;
// The right click is sent, not posted, and returns once the menu has closed, so the menu can only
// be read from a timer that fires meanwhile. The timer stops itself first and therefore runs once.
void CALLBACK ReadAndCloseMenu(HWND, UINT, UINT_PTR nId, DWORD) {
  ::KillTimer(nullptr, nId);
  // With no menu showing, the list of items stays empty and the comparison in the test fails.
  // Ending the tracking closes the menu and lets the test go on.
  CXTPMouseManager* pMouse = XTPMouseManager();
  if (CXTPCommandBar* pMenu = pMouse->GetTopTracked())
    for (int i = 0; i < pMenu->GetControlCount(); ++i)
      g_menuItems.emplace_back(pMenu->GetControl(i)->GetID(), pMenu->GetControl(i)->GetEnabled());
  pMouse->SendTrackLost();
}

// Each pair is a command id and its enabled state. Cut and copy need a selection, which "abc" gets
// from the select-all and an empty text cannot have; paste needs text on the clipboard.
TEST_F(ComboBoxDisplayTest, TheContextMenuIsACommandBarPopupOfCutCopyAndPaste) {
  // The right click focuses the edit, whose posted select-all is applied
  // before the menu shows.
  const struct {
    LPCTSTR text;
    BOOL bClipboardText;
    std::vector<std::pair<int, int>> items;
  } cases[] = {
      {L"abc", FALSE, {{0xE123, 1}, {0xE122, 1}, {0xE125, 0}}},
      {L"", TRUE, {{0xE123, 0}, {0xE122, 0}, {0xE125, 1}}},
      {L"", FALSE, {{0xE123, 0}, {0xE122, 0}, {0xE125, 0}}},
  };
  for (const auto& c : cases) {
    CComboBoxTestBed t(TRUE, {}, TRUE);
    t.combo->SetEditText(c.text);
    // The clipboard belongs to the whole desktop, so every case sets or empties it and relies on
    // nothing left from before.
    if (c.bClipboardText) {
      ASSERT_TRUE(zel::testing::PutClipboardText(L"clip"));
    } else if (::OpenClipboard(nullptr)) {
      ::EmptyClipboard();
      ::CloseClipboard();
    }
    g_menuItems.clear();
    ::SetTimer(nullptr, 0, 150, ReadAndCloseMenu);
    ::SendMessageW(t.Edit(), WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5));
    PumpTestMessages(30);
    EXPECT_EQ(g_menuItems, c.items);
    t.combo->SetFocused(FALSE);
  }
}

// A stand-in for the shell's suggestion drop-down.
HWND MakeSuggestionWindow(POINT pt) {
  // A second registration of the class would fail and leave the first in force, so the result is
  // not needed.
  WNDCLASSW wc = {};
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"Auto-Suggest Dropdown";
  ::RegisterClassW(&wc);
  // Created without WS_VISIBLE: the test shows it later, because the showing is what the combo has
  // to notice.
  return ::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"Auto-Suggest Dropdown", L"",
                           WS_POPUP, pt.x, pt.y, 150, 80, nullptr, nullptr,
                           ::GetModuleHandleW(nullptr), nullptr);
}

TEST_F(ComboBoxDisplayTest, AShownSuggestionWindowClosesTheListAndIsTrustedUntilHidden) {
  CComboBoxTestBed t(TRUE, {L"one", L"two"}, TRUE);
  CXTPControlComboBoxAutoCompleteWnd::SetStarter([](HWND, DWORD) { return S_OK; });
  t.combo->SetShellAutoComplete(0x01);
  // The starter is needed only while SetShellAutoComplete runs, so the static hook is reset right
  // after it.
  CXTPControlComboBoxAutoCompleteWnd::SetStarter(nullptr);
  CXTPControlComboBoxAutoCompleteWnd* pAuto = t.combo->GetAutoCompleteWnd();
  ASSERT_NE(pAuto, nullptr);
  if (!FocusEdit(t)) GTEST_SKIP() << "the edit window did not get the focus";
  // The list is opened first, so that the suggestions have something to close.
  ASSERT_TRUE(t.Bar()->SetOpenPopup(t.combo->GetIndex(), FALSE));
  ASSERT_TRUE(::IsWindowVisible(t.List()->GetSafeHwnd()));

  CRect rc;
  ::GetWindowRect(t.Edit(), &rc);
  // Placed just under the edit and shown without activation, which leaves the focus in the edit
  // window.
  HWND hSuggest = MakeSuggestionWindow(CPoint(rc.left, rc.bottom + 40));
  ::ShowWindow(hSuggest, SW_SHOWNA);
  PumpTestMessages(50);
  EXPECT_EQ(pAuto->GetSuggestionWindow(), hSuggest);
  EXPECT_TRUE(XTPMouseManager()->IsTrustedWindow(hSuggest));
  EXPECT_FALSE(::IsWindowVisible(t.List()->GetSafeHwnd()));
  EXPECT_FALSE(t.combo->IsPopupOpen());

  // The wheel is left to the suggestions while they show.
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  LRESULT lResult = 0;
  // The answer 2 passes the message on, where a focused combo without suggestions answers 1 and
  // moves its selection.
  EXPECT_EQ(pAuto->OnHookMessage(nullptr, WM_MOUSEWHEEL, wParam, lParam, lResult), 2);

  ::ShowWindow(hSuggest, SW_HIDE);
  PumpTestMessages(30);
  // Hiding alone must end the relation. The window is destroyed only afterwards, so its handle is
  // still valid in the check below.
  EXPECT_EQ(pAuto->GetSuggestionWindow(), nullptr);
  EXPECT_FALSE(XTPMouseManager()->IsTrustedWindow(hSuggest));
  ::DestroyWindow(hSuggest);
}

TEST_F(ComboBoxDisplayTest, AFailingShellStartLeavesTheComboWithoutCompletion) {
  CComboBoxTestBed t(TRUE);
  // A failed start must not leave a half-made completion window behind: the combo then answers as
  // if completion had never been asked for.
  CXTPControlComboBoxAutoCompleteWnd::SetStarter([](HWND, DWORD) { return E_FAIL; });
  t.combo->SetShellAutoComplete(0x01);
  CXTPControlComboBoxAutoCompleteWnd::SetStarter(nullptr);
  EXPECT_EQ(t.combo->GetAutoCompleteWnd(), nullptr);
}

TEST_F(ComboBoxDisplayTest, AVerticalLayoutHidesTheComboAndItsEdit) {
  CComboBoxTestBed t(TRUE);
  ASSERT_TRUE(::IsWindowVisible(t.Edit()));
  // The layout mode alone sets and clears the docking flag. The edit is a window of its own, so it
  // has to be hidden and shown along with the combo or it would stay on the vertical bar.
  t.combo->OnBeforeLayout(LM_VERTDOCK);
  EXPECT_TRUE(t.combo->GetHideFlags() & xtpHideDockingPosition);
  EXPECT_FALSE(t.combo->IsVisible());
  EXPECT_FALSE(::IsWindowVisible(t.Edit()));
  t.combo->OnBeforeLayout(LM_HORZ | LM_HORZDOCK);
  EXPECT_TRUE(t.combo->IsVisible());
  EXPECT_TRUE(::IsWindowVisible(t.Edit()));
}

}  // namespace
