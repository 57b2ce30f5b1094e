// The in-place editor with real edit windows on the stand-in tree: the six
// editors, Show and the manager's operations, the key and character rules,
// focus leaving, the frame, the colours, and the messages passed to the tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/tree/ZELTreeEdit.h"
#include "controls/tree/tests/TreeStandIn.h"
#include "controls/tree/tests/TreeTesting.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ScreenRead.h"

using namespace zel::tree_testing;

class CZELTreeEditTestAccess {
 public:
  static RECT Margins(const CZELTreeEdit& e) { return e.m_rcMargins; }
  static SIZE MinTrack(const CZELTreeEdit& e) { return e.m_sizeMinTrack; }
  static SIZE MaxTrack(const CZELTreeEdit& e) { return e.m_sizeMaxTrack; }
  static BOOL Abandoned(const CZELTreeEdit& e) { return e.m_bAbandoned; }
  static BOOL RefusesBlankLines(const CZELTreeEdit& e) { return e.m_bRefuseBlankLines; }
  static HBRUSH Brush(const CZELTreeEdit& e) {
    return static_cast<HBRUSH>(e.m_brBack.GetSafeHandle());
  }
  static HWND Host(const CZELTreeEdit& e) { return e.m_hWndHost; }
};
using Access = CZELTreeEditTestAccess;

namespace {

constexpr COLORREF kText = RGB(10, 20, 30);
constexpr COLORREF kBack = RGB(250, 240, 200);
constexpr COLORREF kBorder = RGB(200, 0, 100);

// Dispatches what is queued without making characters of key-downs, so the
// tree records exactly what the editor posted.
void DispatchPending() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

class TreeEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    font.CreateFont(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                    L"Tahoma");
    ASSERT_TRUE(manager.Create(&w.tree, w.host.GetSafeHwnd()));
  }
  // Runs even when an ASSERT has left the test early, so that a held Shift or Ctrl does not leak
  // into the next test.
  void TearDown() override { zel::testing::SetModifierKeys(false, false); }

  // Shows editor index over (20, 30) - (180, 30 + height).
  CZELTreeEdit& Show(int index, LPCWSTR text, UINT options = 0, int height = 22) {
    // The last two arguments become the smallest track size, 40 wide and as high as the editor
    // itself.
    manager.Show(text, index, kText, kBack, kBorder, &font, options, 20, 30, 180, 30 + height, 40,
                 height);
    // Showing moves the focus and may leave messages queued; they are dispatched first and then
    // cleared, or they would be counted as results of the test.
    DispatchPending();
    w.tree.messages.clear();
    return manager.GetCurrent();
  }
  // Measures a line in the fixture's font, since its pixel height can differ between machines. The
  // old font goes back into the DC before the DC is released.
  int LineHeight() {
    HDC hdc = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(hdc, font.GetSafeHandle());
    RECT line = {0, 0, 0, 0};
    ::DrawTextW(hdc, L"W", 1, &line, DT_CALCRECT | DT_SINGLELINE);
    ::SelectObject(hdc, old);
    ::ReleaseDC(nullptr, hdc);
    return line.bottom - line.top;
  }
  static CString TextOf(CWnd& editor) {
    CString text;
    editor.GetWindowText(text);
    return text;
  }

  // Members are destroyed in reverse order: the manager goes before the font its editors use and
  // the windows they stand in.
  HostedStandIn w;
  CFont font;
  CZELTreeEditManager manager;
};

}  // namespace

TEST_F(TreeEditor, CreatesSixHiddenEditors) {
  const DWORD single = ES_AUTOHSCROLL, multi = ES_WANTRETURN | ES_AUTOVSCROLL | ES_MULTILINE;
  // The index is the alignment plus 3 for multi-line. Index 4 is therefore centred and multi-line,
  // and EditorIndex(1, true) gives it back.
  const DWORD styles[6] = {single | ES_LEFT, single | ES_CENTER, single | ES_RIGHT,
                           multi | ES_LEFT,  multi | ES_CENTER,  multi | ES_RIGHT};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    CZELTreeEdit& editor = manager.GetEditor(i);
    ASSERT_TRUE(::IsWindow(editor.GetSafeHwnd()));
    EXPECT_EQ(::GetDlgCtrlID(editor.GetSafeHwnd()), 19001 + i);
    EXPECT_EQ(::GetParent(editor.GetSafeHwnd()), w.tree.GetSafeHwnd());
    const DWORD style = editor.GetStyle();
    // ES_LEFT is zero, so a left-aligned editor shows by having neither the centre nor the right
    // bit; the mask keeps both bits for that.
    EXPECT_EQ(style & (ES_AUTOHSCROLL | multi | ES_CENTER | ES_RIGHT), styles[i]);
    EXPECT_TRUE(style & WS_CHILD);
    EXPECT_FALSE(style & WS_VISIBLE);
    EXPECT_EQ(Access::Host(editor), w.host.GetSafeHwnd());
    EXPECT_EQ(CZELTreeEditManager::EditorIndex(i % 3, i >= 3), i);
  }
  // Nothing is shown: the operations answer their idle values.
  EXPECT_FALSE(manager.IsEditing());
  EXPECT_EQ(manager.GetText(), CString());
  EXPECT_EQ(manager.GetModify(), FALSE);
  EXPECT_EQ(manager.GetSelStart(), -1);
  EXPECT_EQ(manager.GetSelEnd(), -1);
  EXPECT_EQ(manager.GetEditId(), 0u);
  manager.SetCancelled();
  EXPECT_FALSE(Access::Abandoned(manager.GetCurrent()));
}

TEST_F(TreeEditor, ShowLaysTheEditorOverTheItemWithItsOptions) {
  CZELTreeEdit& editor = Show(4, L"Hello", CZELTreeEditManager::kModified);
  EXPECT_TRUE(manager.IsEditing());
  EXPECT_EQ(manager.GetCurrentIndex(), 4);
  // The control id is 19001 plus the index, here 19001 + 4, while 0 stands for no editor.
  EXPECT_EQ(manager.GetEditId(), 19005u);
  EXPECT_EQ(manager.GetText(), CString(L"Hello"));
  EXPECT_EQ(::GetFocus(), editor.GetSafeHwnd());
  CRect rc;
  editor.GetWindowRect(&rc);
  w.tree.ScreenToClient(&rc);
  EXPECT_EQ(rc, CRect(20, 30, 180, 52));
  EXPECT_EQ(::GetWindow(w.tree.GetSafeHwnd(), GW_CHILD), editor.GetSafeHwnd());  // on top
  EXPECT_EQ(LOWORD(editor.SendMessage(EM_GETMARGINS)), 3);
  EXPECT_EQ(HIWORD(editor.SendMessage(EM_GETMARGINS)), 3);
  EXPECT_EQ(reinterpret_cast<HFONT>(editor.SendMessage(WM_GETFONT)), font.GetSafeHandle());
  EXPECT_TRUE(manager.GetModify());
  // The whole text selected.
  EXPECT_EQ(manager.GetSelStart(), 0);
  EXPECT_EQ(manager.GetSelEnd(), 5);
  EXPECT_EQ(Access::MinTrack(editor).cx, 40);
  EXPECT_EQ(Access::MinTrack(editor).cy, 22);
  EXPECT_EQ(Access::MaxTrack(editor).cx, 100);
  EXPECT_EQ(Access::MaxTrack(editor).cy, 100);
  MINMAXINFO info = {};
  editor.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMinTrackSize.x, 40);
  EXPECT_EQ(info.ptMaxTrackSize.y, 100);

  // With both case options given, lower case wins. A selection start of 3 with an end of 3 is a
  // bare caret behind abc.
  const struct {
    UINT options;
    bool readOnly, refuse, upper, lower, modified;
    int selStart;  // -1: the whole text
  } cases[] = {
      {0, false, false, false, false, false, -1},
      {CZELTreeEditManager::kReadOnly, true, false, false, false, false, -1},
      {CZELTreeEditManager::kRefuseBlankLines, false, true, false, false, false, -1},
      {CZELTreeEditManager::kUpperCase, false, false, true, false, false, -1},
      {CZELTreeEditManager::kUpperCase | CZELTreeEditManager::kLowerCase, false, false, false, true,
       false, -1},
      {CZELTreeEditManager::kCaretAtEnd | CZELTreeEditManager::kModified, false, false, false,
       false, true, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    // The same editor is shown for every case, so an option left over from the case before would
    // be found: read-only, for one, must be off again in the case after it.
    CZELTreeEdit& e = Show(1, L"abc", c.options);
    EXPECT_EQ((e.GetStyle() & ES_READONLY) != 0, c.readOnly);
    EXPECT_EQ(Access::RefusesBlankLines(e) != FALSE, c.refuse);
    EXPECT_EQ((e.GetStyle() & ES_UPPERCASE) != 0, c.upper);
    EXPECT_EQ((e.GetStyle() & ES_LOWERCASE) != 0, c.lower);
    EXPECT_EQ(manager.GetModify() != FALSE, c.modified);
    EXPECT_EQ(manager.GetSelStart(), c.selStart < 0 ? 0 : c.selStart);
    EXPECT_EQ(manager.GetSelEnd(), 3);
  }
}

TEST_F(TreeEditor, ManagerOperationsActOnTheShownEditor) {
  CZELTreeEdit& editor = Show(0, L"abcdef");
  manager.SetSel(1, 3);
  EXPECT_EQ(manager.GetSelStart(), 1);
  EXPECT_EQ(manager.GetSelEnd(), 3);
  manager.Copy();
  // Drops the selection, not the text: the paste below still finds all six letters and adds the
  // copied bc after them.
  manager.ClearSelection();
  EXPECT_EQ(manager.GetSelStart(), manager.GetSelEnd());
  manager.SetSel(6, 6);
  manager.Paste();
  EXPECT_EQ(manager.GetText(), CString(L"abcdefbc"));
  manager.Undo();
  EXPECT_EQ(manager.GetText(), CString(L"abcdef"));
  manager.SetSel(0, 2);
  manager.Cut();
  EXPECT_EQ(manager.GetText(), CString(L"cdef"));
  manager.SelectAll();
  EXPECT_EQ(manager.GetSelStart(), 0);
  EXPECT_EQ(manager.GetSelEnd(), 4);
  manager.SetCancelled();
  EXPECT_TRUE(Access::Abandoned(editor));

  manager.Move(5, 6, 105, 36, 30, 20);
  CRect rc;
  editor.GetWindowRect(&rc);
  w.tree.ScreenToClient(&rc);
  EXPECT_EQ(rc, CRect(5, 6, 105, 36));
  EXPECT_EQ(Access::MinTrack(editor).cx, 30);
  EXPECT_EQ(Access::MaxTrack(editor).cx, 100);

  // Hidden by the tree: the operations stop.
  editor.ShowWindow(SW_HIDE);
  // Hiding the window is enough to end the edit: the manager ignores this Move, so the rectangle
  // stays that of the earlier one.
  manager.Move(0, 0, 50, 20, 0, 0);
  editor.GetWindowRect(&rc);
  w.tree.ScreenToClient(&rc);
  EXPECT_EQ(rc, CRect(5, 6, 105, 36));
  EXPECT_EQ(manager.GetText(), CString());
}

TEST_F(TreeEditor, KeysThatBelongToTheTreeArePostedToIt) {
  // In a single-line editor up, down and the page keys go to the tree, unless Shift makes them
  // select; Home and End go with Ctrl alone. A multi-line editor keeps all of these. Function keys
  // go when neither Shift nor Ctrl is held, and Escape and Enter in every combination listed.
  const struct {
    int index;  // 0 single line, 3 multi-line
    UINT vk;
    bool shift, ctrl;
    bool toTree;
  } cases[] = {
      {0, VK_F1, false, false, true},     {3, VK_F12, false, false, true},
      {0, VK_F5, true, false, false},     {0, VK_F5, false, true, false},
      {0, VK_UP, false, false, true},     {0, VK_DOWN, false, true, true},
      {0, VK_PRIOR, false, false, true},  {0, VK_NEXT, false, false, true},
      {3, VK_UP, false, false, false},    {3, VK_DOWN, false, false, false},
      {3, VK_PRIOR, false, false, false}, {3, VK_NEXT, false, false, false},
      {0, VK_UP, true, false, false},     {0, VK_DOWN, true, true, false},
      {0, VK_HOME, false, true, true},    {0, VK_END, false, true, true},
      {0, VK_HOME, false, false, false},  {0, VK_END, true, true, false},
      {3, VK_HOME, false, true, false},   {3, VK_END, false, true, false},
      {0, VK_ESCAPE, false, false, true}, {3, VK_ESCAPE, true, true, true},
      {0, VK_RETURN, false, false, true}, {3, VK_RETURN, true, false, true},
      {3, VK_RETURN, false, true, true},  {0, VK_LEFT, false, false, false},
      {3, VK_RIGHT, true, false, false},  {0, 'A', false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "editor " << c.index << " key " << c.vk << " shift "
                                      << c.shift << " ctrl " << c.ctrl);
    CZELTreeEdit& editor = Show(c.index, L"one\r\ntwo");
    zel::testing::SetModifierKeys(c.shift, c.ctrl);
    // The high word, 0x0023, is what the tree gets as its lParam; the repeat count 1 in the low
    // word is dropped.
    editor.SendMessage(WM_KEYDOWN, c.vk, 0x00230001);
    // Posted: the tree sees nothing until the queue is read.
    EXPECT_TRUE(w.tree.Take(WM_KEYDOWN).empty());
    DispatchPending();
    zel::testing::SetModifierKeys(false, false);
    const auto keys = w.tree.Take(WM_KEYDOWN);
    if (c.toTree) {
      ASSERT_EQ(keys.size(), 1u);
      EXPECT_EQ(keys[0].wParam, c.vk);
      EXPECT_EQ(keys[0].lParam, 0x0023);  // the flag word
    } else {
      EXPECT_TRUE(keys.empty());
    }
    editor.ShowWindow(SW_HIDE);
  }
}

TEST_F(TreeEditor, NavigationKeysLeftToTheEditorMoveTheCaret) {
  Show(3, L"one\r\ntwo", CZELTreeEditManager::kCaretAtEnd);
  manager.SetSel(0, 0);
  manager.GetCurrent().SendMessage(WM_KEYDOWN, VK_DOWN, 0x00500001);
  // Positions count both halves of the line break: o, n, e, CR and LF are 0 to 4, so the second
  // line starts at 5.
  EXPECT_EQ(manager.GetSelStart(), 5);
}

TEST_F(TreeEditor, DeleteIsTheEditorsAndThenTellsTheTree) {
  CZELTreeEdit& editor = Show(0, L"abc", CZELTreeEditManager::kCaretAtEnd);
  manager.SetSel(0, 0);
  editor.SendMessage(WM_KEYDOWN, VK_DELETE, 0x01530001);
  // The editor has deleted the letter by the time SendMessage returns, and the notice is posted,
  // so the tree would read the new text. The notice is character 7 with the key's flag word, not a
  // key-down.
  EXPECT_EQ(manager.GetText(), CString(L"bc"));
  DispatchPending();
  const auto chars = w.tree.Take(WM_CHAR);
  ASSERT_EQ(chars.size(), 1u);
  EXPECT_EQ(chars[0].wParam, 7u);
  EXPECT_EQ(chars[0].lParam, 0x0153);
  EXPECT_TRUE(w.tree.Take(WM_KEYDOWN).empty());
}

TEST_F(TreeEditor, CharacterRules) {
  // Tab leaves for the tree, but with Ctrl it is a character of the text. Enter adds nothing in
  // either kind of editor; where a multi-line editor refuses blank lines it also removes the line
  // break at the end, so ab CR LF becomes ab and a lone break becomes empty.
  const struct {
    const char* name;
    int index;
    UINT options;
    LPCWSTR text;
    WCHAR ch;
    bool ctrl;
    LPCWSTR after;   // the editor's text afterwards
    bool tabToTree;  // a VK_TAB key-down posted
  } cases[] = {
      {"tab", 0, 0, L"ab", L'\t', false, L"ab", true},
      {"tab, multi-line", 3, 0, L"ab", L'\t', false, L"ab", true},
      {"ctrl tab", 3, 0, L"ab", L'\t', true, L"ab\t", false},
      {"enter, single line", 0, 0, L"ab", L'\r', false, L"ab", false},
      {"enter, multi-line", 3, 0, L"ab", L'\r', false, L"ab", false},
      {"enter after a line break", 3, 0, L"ab\r\n", L'\r', false, L"ab\r\n", false},
      {"enter, blank lines refused, empty", 3, CZELTreeEditManager::kRefuseBlankLines, L"", L'\r',
       false, L"", false},
      {"enter, blank lines refused, text", 3, CZELTreeEditManager::kRefuseBlankLines, L"ab", L'\r',
       false, L"ab", false},
      {"enter, blank lines refused, line break", 3, CZELTreeEditManager::kRefuseBlankLines,
       L"ab\r\n", L'\r', false, L"ab", false},
      {"enter, blank lines refused, lone line break", 3, CZELTreeEditManager::kRefuseBlankLines,
       L"\r\n", L'\r', false, L"", false},
      {"blank lines refused, single line", 0, CZELTreeEditManager::kRefuseBlankLines, L"ab", L'\r',
       false, L"ab", false},
      {"a letter", 0, CZELTreeEditManager::kCaretAtEnd, L"ab", L'c', false, L"abc", false},
      {"a letter, upper case", 3,
       CZELTreeEditManager::kCaretAtEnd | CZELTreeEditManager::kUpperCase, L"ab", L'c', false,
       L"ABC", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The caret option is added to every case: without it the whole text would be selected and a
    // typed c would replace ab instead of following it.
    CZELTreeEdit& editor = Show(c.index, c.text, c.options | CZELTreeEditManager::kCaretAtEnd);
    zel::testing::SetModifierKeys(false, c.ctrl);
    editor.SendMessage(WM_CHAR, c.ch, 0x001C0001);
    zel::testing::SetModifierKeys(false, false);
    DispatchPending();
    EXPECT_EQ(TextOf(editor), CString(c.after));
    const auto keys = w.tree.Take(WM_KEYDOWN);
    if (c.tabToTree) {
      ASSERT_EQ(keys.size(), 1u);
      EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>(VK_TAB));
    } else {
      // Enter characters are never passed: the key-down was.
      EXPECT_TRUE(keys.empty());
    }
    EXPECT_TRUE(w.tree.Take(WM_CHAR).empty());
    editor.ShowWindow(SW_HIDE);
  }
}

TEST_F(TreeEditor, RemovingTheLineBreakKeepsTheModifiedFlag) {
  // Changing the text of an edit control can change its modified flag, and an untouched text would
  // then pass for an edited one, or the other way round. Both starting values are tried.
  for (const UINT modified : {0u, static_cast<UINT>(CZELTreeEditManager::kModified)}) {
    SCOPED_TRACE(modified);
    CZELTreeEdit& editor = Show(3, L"ab\r\n", CZELTreeEditManager::kRefuseBlankLines | modified);
    editor.SendMessage(WM_CHAR, L'\r', 0x001C0001);
    EXPECT_EQ(TextOf(editor), CString(L"ab"));
    EXPECT_EQ(manager.GetModify() != FALSE, modified != 0);
    editor.ShowWindow(SW_HIDE);
  }
}

// One press of Enter, as the message loop delivers it: the key-down, then
// the character that the loop made of it. The tree hears Enter once, and in
// a multi-line editor refusing blank lines it sees the shortened text.
TEST_F(TreeEditor, OneEnterPressReachesTheTreeOnce) {
  for (const int index : {0, 3}) {
    SCOPED_TRACE(index);
    CZELTreeEdit& editor =
        Show(index, index ? L"ab\r\n" : L"ab",
             CZELTreeEditManager::kRefuseBlankLines | CZELTreeEditManager::kCaretAtEnd);
    std::vector<CString> seen;
    // Records the text at the moment the tree hears the key. The handler holds a reference to
    // seen, which ends with this pass of the loop, so it is removed below before that.
    w.tree.onKeyDown = [&](WPARAM) { seen.push_back(manager.GetText()); };
    // The order makes the result: TranslateMessage queues the character first, and handling the
    // key-down then queues the tree's copy behind it. When DispatchPending reads the queue, the
    // editor has cut the line break before the tree hears Enter.
    MSG msg = {editor.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0x001C0001};
    ::TranslateMessage(&msg);  // posts the character
    ::DispatchMessageW(&msg);
    DispatchPending();
    w.tree.onKeyDown = nullptr;
    const auto keys = w.tree.Take(WM_KEYDOWN);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>(VK_RETURN));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], CString(L"ab"));
    editor.ShowWindow(SW_HIDE);
  }
}

TEST_F(TreeEditor, FocusLeavingIsToldToTheTreeUnlessTheHostTakesIt) {
  CZELTreeEdit& editor = Show(0, L"x");
  ASSERT_EQ(::GetFocus(), editor.GetSafeHwnd());

  // To another control of the form: the tree hears of that window.
  w.other.SetFocus();
  DispatchPending();
  auto lost = w.tree.Take(WM_KILLFOCUS);
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_EQ(lost[0].wParam, reinterpret_cast<WPARAM>(w.other.GetSafeHwnd()));

  // To the host: the editor takes the focus back, the tree hears nothing.
  w.tree.messages.clear();
  manager.SetFocus();
  ASSERT_EQ(::GetFocus(), editor.GetSafeHwnd());
  // The host taking the focus does not end the edit. Both sides are checked once the queue is
  // empty, so the test does not depend on whether the focus returns at once or by a posted
  // message.
  w.host.SetFocus();
  DispatchPending();
  EXPECT_EQ(::GetFocus(), editor.GetSafeHwnd());
  EXPECT_TRUE(w.tree.Take(WM_KILLFOCUS).empty());

  // To the tree itself: nothing to tell.
  w.tree.SetFocus();
  DispatchPending();
  EXPECT_TRUE(w.tree.Take(WM_KILLFOCUS).empty());

  // To nothing.
  manager.SetFocus();
  w.tree.messages.clear();
  ::SetFocus(nullptr);
  DispatchPending();
  lost = w.tree.Take(WM_KILLFOCUS);
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_EQ(lost[0].wParam, 0u);
}

TEST_F(TreeEditor, WheelAndPrivateQueriesAreTheTreesAnswer) {
  CZELTreeEdit& editor = Show(3, L"x");
  w.tree.escapeAnswer = 1;
  w.tree.keepFocusAnswer = 7;
  EXPECT_EQ(editor.SendMessage(ZEL_WM_QUERYESCAPE), 1);
  // The parameters and the result both have to pass through: 2 and 3 reach the tree, and its 7
  // comes back to the caller.
  EXPECT_EQ(editor.SendMessage(ZEL_WM_QUERYKEEPFOCUS, 2, 3), 7);
  w.tree.escapeAnswer = 0;
  EXPECT_EQ(editor.SendMessage(ZEL_WM_QUERYESCAPE), 0);
  editor.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, WHEEL_DELTA), MAKELPARAM(300, 200));
  const auto escape = w.tree.Take(ZEL_WM_QUERYESCAPE);
  ASSERT_EQ(escape.size(), 2u);
  EXPECT_EQ(escape[0].wParam, 0u);
  EXPECT_EQ(escape[0].lParam, 0);
  const auto keep = w.tree.Take(ZEL_WM_QUERYKEEPFOCUS);
  ASSERT_EQ(keep.size(), 1u);
  EXPECT_EQ(keep[0].wParam, 2u);
  EXPECT_EQ(keep[0].lParam, 3);
  const auto wheel = w.tree.Take(WM_MOUSEWHEEL);
  ASSERT_EQ(wheel.size(), 1u);
  EXPECT_EQ(wheel[0].wParam, MAKEWPARAM(MK_SHIFT, WHEEL_DELTA));
  EXPECT_EQ(wheel[0].lParam, MAKELPARAM(300, 200));
}

TEST_F(TreeEditor, TheFrameCentresOneLine) {
  const int line = LineHeight();
  // Heights are given relative to the measured line, so the table does not depend on the font's
  // height. With 5 spare pixels the margins are 2 and 3, which leaves a client area of exactly one
  // line. A multi-line editor does not centre: its margins are the same for 3 and for 10, with 5
  // at the right.
  const struct {
    int index;
    int spare;  // window height - line height
    RECT margins;
  } cases[] = {
      {0, 3, {1, 1, 1, 2}},  // the line plus 3 pixels: top 1 + 0, bottom 1 + 1
      {0, 0, {1, 1, 1, 1}}, {0, 1, {1, 1, 1, 1}},  {0, 2, {1, 2, 1, 2}}, {0, 4, {1, 3, 1, 3}},
      {0, 5, {1, 2, 1, 3}}, {0, 10, {1, 6, 1, 6}}, {3, 3, {1, 1, 5, 1}}, {3, 10, {1, 1, 5, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "editor " << c.index << " spare " << c.spare);
    CZELTreeEdit& editor = Show(c.index, L"W", 0, line + c.spare);
    const RECT m = Access::Margins(editor);
    EXPECT_EQ(m.left, c.margins.left);
    EXPECT_EQ(m.top, c.margins.top);
    EXPECT_EQ(m.right, c.margins.right);
    EXPECT_EQ(m.bottom, c.margins.bottom);
    CRect client;
    editor.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 160 - c.margins.left - c.margins.right);
    EXPECT_EQ(client.Height(), line + c.spare - c.margins.top - c.margins.bottom);
    editor.ShowWindow(SW_HIDE);
  }
}

TEST_F(TreeEditor, PaintsInTheItemsColours) {
  // The empty text leaves the client area in one colour, and 8 spare pixels make the top margin
  // wide enough for a row between border and text, which is read at y = 1 below.
  CZELTreeEdit& editor = Show(0, L"", 0, LineHeight() + 8);
  // The control colour reaches the editor through its tree.
  HDC hdc = ::CreateCompatibleDC(nullptr);
  // Sent to the tree, because an edit control's parent is the one asked for its colours. A memory
  // DC is enough to see which colours were set in it.
  const LRESULT brush = w.tree.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hdc),
                                           reinterpret_cast<LPARAM>(editor.GetSafeHwnd()));
  EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), Access::Brush(editor));
  EXPECT_EQ(::GetBkColor(hdc), kBack);
  EXPECT_EQ(::GetTextColor(hdc), kText);
  LOGBRUSH lb = {};
  ::GetObjectW(Access::Brush(editor), sizeof(lb), &lb);
  EXPECT_EQ(lb.lbColor, kBack);
  ::DeleteDC(hdc);

  const zel::testing::ScreenRead screen(::GetAncestor(editor.GetSafeHwnd(), GA_ROOT),
                                       editor.GetSafeHwnd());
  // Pixels are read from the screen, so a window lying over the editor would give its own colours.
  ASSERT_TRUE(screen.visible()) << "another window stays over the editor";
  // Frame and client area are painted before the call returns; otherwise the pixels below could be
  // read too early.
  editor.RedrawWindow(nullptr, nullptr,
                      RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ERASENOW);
  HDC wdc = ::GetWindowDC(editor.GetSafeHwnd());
  CRect rc;
  editor.GetWindowRect(&rc);
  const RECT m = Access::Margins(editor);
  EXPECT_EQ(::GetPixel(wdc, 0, 0), kBorder);
  EXPECT_EQ(::GetPixel(wdc, rc.Width() - 1, rc.Height() - 1), kBorder);
  EXPECT_EQ(::GetPixel(wdc, rc.Width() / 2, 0), kBorder);
  EXPECT_GT(m.top, 1);
  EXPECT_EQ(::GetPixel(wdc, rc.Width() / 2, 1), kBack);                 // frame inside the border
  EXPECT_EQ(::GetPixel(wdc, rc.Width() - 10, rc.Height() / 2), kBack);  // client, no text
  ::ReleaseDC(editor.GetSafeHwnd(), wdc);
}
