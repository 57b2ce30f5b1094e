// The six in-place edit windows on a stand-in grid window that records what
// they send and post: the window choice and Show's flags, the keys kept and
// handed on, the empty last line, growth with the text, the right button and
// the questions passed to the grid, focus forwarding and a bound list.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/edittable/Appearance.h"
#include "controls/edittable/Cell.h"
#include "controls/edittable/CellPainter.h"
#include "controls/edittable/CellPopup.h"
#include "controls/edittable/CellType.h"
#include "server/combo/ComboPopup.h"
#include "controls/edittable/EditMgr.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/shared/ZELMessages.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/SplitText.h"

namespace {

struct Received {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<Received> g_received;
ZEL_EDITTABLE_CELLPAINT g_paint = {};

LRESULT CALLBACK GridProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  switch (m) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case kEditRightButton:
      g_received.push_back({m, w, l});
      return 0;
    case ZEL_WM_EDITTABLEDRAWCELL:
      g_paint = *reinterpret_cast<ZEL_EDITTABLE_CELLPAINT*>(l);
      g_received.push_back({m, w, l});
      return 0;
    case ZEL_WM_EDITTABLECELLPOPUPHIDDEN:
    case WM_MOUSELEAVE:
      g_received.push_back({m, w, l});
      return 0;
    case ZEL_WM_QUERYESCAPE:
      g_received.push_back({m, w, l});
      return 1;
    case ZEL_WM_QUERYKEEPFOCUS:
      g_received.push_back({m, w, l});
      return 7;
    default:
      return ::DefWindowProcW(h, m, w, l);
  }
}

// What is queued, dispatched without making characters of key-downs, so the
// grid records exactly what the edit posted.
void DispatchPending() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

std::wstring S(const CString& s) { return std::wstring(s.GetString(), s.GetLength()); }
std::wstring D(WCHAR ch) { return std::wstring(1, ch); }

constexpr COLORREF kText = RGB(10, 20, 30);
constexpr COLORREF kBack = RGB(250, 240, 200);
constexpr COLORREF kFrame = RGB(200, 0, 100);

class EditWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = GridProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZelEditTableGridStandIn";
    ::RegisterClassW(&wc);
    m_hForm = ::CreateWindowExW(0, L"Static", L"form", WS_POPUP | WS_VISIBLE, 50, 50, 500, 400,
                                nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(m_hForm, nullptr);
    HWND hGrid = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300,
                                   m_hForm, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(hGrid, nullptr);
    m_grid.Attach(hGrid);
    ASSERT_TRUE(m_mgr.Create(&m_grid, nullptr, m_hForm));
    m_font.CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
    g_received.clear();
  }
  void TearDown() override {
    zel::testing::SetModifierKeys(false, false);
    if (m_list.GetSafeHwnd()) m_list.DestroyWindow();
    for (int i = 0; i < CEditMgr::kWindowCount; ++i)
      if (m_mgr.GetWindow(i).GetSafeHwnd()) m_mgr.GetWindow(i).DestroyWindow();
    m_grid.Detach();
    ::DestroyWindow(m_hForm);
  }

  // Window nIndex over (20, 30) - (180, 30 + height) of the grid.
  CETEdit& Show(int nIndex, LPCWSTR text, UINT nFlags = 0, int nHeight = 22,
                CComboPopup* pList = nullptr) {
    m_mgr.Show(CRect(20, 30, 180, 30 + nHeight), 160, nHeight, text, nIndex, kText, kBack, kFrame,
               static_cast<HFONT>(m_font.GetSafeHandle()), nFlags, 2, 3, pList);
    DispatchPending();
    g_received.clear();
    return m_mgr.GetActive();
  }
  // The messages the grid got of one kind.
  static std::vector<Received> Got(UINT message) {
    std::vector<Received> out;
    for (const Received& r : g_received)
      if (r.message == message) out.push_back(r);
    return out;
  }
  // A bound list of "code, name" rows, value column 1.
  void MakeList(std::vector<std::pair<std::wstring, std::wstring>> rows,
                std::vector<std::pair<int, std::wstring>> extra = {}) {
    std::wstring data;
    for (size_t i = 0; i < rows.size(); ++i)
      data += (i ? D(g_chTM) : L"") + rows[i].first + D(g_chSTM) + rows[i].second;
    std::vector<std::wstring> fields(25);
    fields[2] = data;
    fields[3] = L"1";
    fields[10] = L"1";
    for (auto& f : extra) fields[f.first] = f.second;
    const std::wstring def = zel::testing::Join(fields, g_chVM);
    CComboData* p = nullptr;
    ASSERT_TRUE(m_list.Create(m_grid.GetSafeHwnd(), def.c_str(), &p));
    m_data.reset(p);
  }
  static CString TextOf(CWnd& w) {
    CString s;
    w.GetWindowText(s);
    return s;
  }
  static std::pair<int, int> Sel(CEdit& e) {
    int a = 0, b = 0;
    e.GetSel(a, b);
    return {a, b};
  }
  void Key(CWnd& w, UINT vk) {
    w.SendMessage(WM_KEYDOWN, vk, 1);
    DispatchPending();
  }
  void Char(CWnd& w, WCHAR ch) {
    w.SendMessage(WM_CHAR, ch, 1);
    DispatchPending();
  }

  HWND m_hForm = nullptr;
  CWnd m_grid;
  CEditMgr m_mgr;
  CFont m_font;
  CComboPopup m_list;
  std::unique_ptr<CComboData> m_data;
};

TEST_F(EditWindows, SixWindowsByAlignmentAndLineMode) {
  struct Case {
    int align;
    BOOL multi;
    UINT id;
    DWORD styles;
  } cases[] = {
      {0, FALSE, 6001, ES_AUTOHSCROLL | ES_LEFT},
      {1, FALSE, 6002, ES_AUTOHSCROLL | ES_CENTER},
      {2, FALSE, 6003, ES_AUTOHSCROLL | ES_RIGHT},
      {0, TRUE, 6004, ES_WANTRETURN | ES_AUTOVSCROLL | ES_MULTILINE | ES_LEFT},
      {1, TRUE, 6005, ES_WANTRETURN | ES_AUTOVSCROLL | ES_MULTILINE | ES_CENTER},
      {2, TRUE, 6006, ES_WANTRETURN | ES_AUTOVSCROLL | ES_MULTILINE | ES_RIGHT},
  };
  for (const Case& c : cases) {
    const int index = CEditMgr::WindowIndex(c.align, c.multi);
    CETEdit& e = Show(index, L"abc");
    EXPECT_EQ(m_mgr.GetActiveId(), c.id);
    EXPECT_EQ(::GetDlgCtrlID(e.GetSafeHwnd()), static_cast<int>(c.id));
    EXPECT_EQ(e.GetStyle() & (ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
                              ES_CENTER | ES_RIGHT),
              c.styles & ~ES_LEFT)
        << c.id;
    EXPECT_EQ(m_mgr.IsMultiline(), c.multi);
    EXPECT_TRUE(m_mgr.IsEditVisible());
    EXPECT_EQ(::GetFocus(), e.GetSafeHwnd());
    EXPECT_EQ(::GetParent(e.GetSafeHwnd()), m_grid.GetSafeHwnd());
    m_mgr.Hide();
    EXPECT_FALSE(m_mgr.IsEditVisible());
    EXPECT_EQ(S(m_mgr.GetText()), L"") << "a hidden window reads empty";
  }
}

TEST_F(EditWindows, ShowAppliesItsFlagsColoursAndClipsToTheClientArea) {
  struct Case {
    UINT flags;
    bool readOnly, upper, lower, modified;
    std::pair<int, int> sel;
  } cases[] = {
      {0, false, false, false, false, {0, 5}},
      {CEditMgr::kReadOnly, true, false, false, false, {0, 5}},
      {CEditMgr::kUpperCase, false, true, false, false, {0, 5}},
      {CEditMgr::kUpperCase | CEditMgr::kLowerCase, false, false, true, false, {0, 5}},
      {CEditMgr::kModified | CEditMgr::kCaretAtEnd, false, false, false, true, {5, 5}},
  };
  for (const Case& c : cases) {
    CETEdit& e = Show(0, L"hello", c.flags);
    const DWORD style = e.GetStyle();
    EXPECT_EQ((style & ES_READONLY) != 0, c.readOnly) << c.flags;
    EXPECT_EQ((style & ES_UPPERCASE) != 0, c.upper) << c.flags;
    EXPECT_EQ((style & ES_LOWERCASE) != 0, c.lower) << c.flags;
    EXPECT_EQ(m_mgr.GetModify() != FALSE, c.modified) << c.flags;
    EXPECT_EQ(Sel(e), c.sel) << c.flags;
    EXPECT_EQ(e.m_clrBack, kBack);
    EXPECT_EQ(e.m_clrText, kText);
    EXPECT_EQ(e.m_clrFrame, kFrame);
    EXPECT_EQ(e.m_nMinWidth, 160);
    EXPECT_EQ(LOWORD(e.GetMargins()), 2);
    EXPECT_EQ(HIWORD(e.GetMargins()), 3);
  }
  // Past the grid's right and bottom edges the window ends at them.
  m_mgr.Show(CRect(350, 280, 500, 330), 150, 50, L"x", 0, kText, kBack, kFrame, nullptr, 0, 0, 0,
             nullptr);
  CRect rc;
  m_mgr.GetActive().GetWindowRect(&rc);
  m_grid.ScreenToClient(&rc);
  EXPECT_EQ(rc, CRect(350, 280, 400, 300));
}

TEST_F(EditWindows, KeysKeptAndKeysHandedToTheGrid) {
  struct Case {
    int index;
    UINT vk;
    bool shift, ctrl;
    bool posted;
  } cases[] = {
      {0, VK_F5, false, false, true},     {0, VK_F5, true, false, false},
      {0, VK_F5, false, true, false},     {0, VK_UP, false, false, true},
      {3, VK_UP, false, false, false},    {0, VK_UP, true, false, false},
      {0, VK_NEXT, false, false, true},   {0, VK_HOME, false, true, true},
      {3, VK_HOME, false, true, false},   {0, VK_HOME, false, false, false},
      {3, VK_ESCAPE, false, false, true}, {0, VK_LEFT, false, false, false},
  };
  for (const Case& c : cases) {
    CETEdit& e = Show(c.index, L"abc");
    zel::testing::SetModifierKeys(c.shift, c.ctrl);
    Key(e, c.vk);
    zel::testing::SetModifierKeys(false, false);
    const auto downs = Got(WM_KEYDOWN);
    ASSERT_EQ(downs.size(), c.posted ? 1u : 0u) << c.index << " " << c.vk << " " << c.shift;
    if (c.posted) {
      EXPECT_EQ(downs[0].wParam, c.vk);
    }
  }
  // Delete is the edit's, and tells the grid with character 7.
  CETEdit& e = Show(0, L"abc");
  e.SetSel(0, 0);
  Key(e, VK_DELETE);
  EXPECT_EQ(S(TextOf(e)), L"bc");
  const auto chars = Got(WM_CHAR);
  ASSERT_EQ(chars.size(), 1u);
  EXPECT_EQ(chars[0].wParam, 7u);
}

TEST_F(EditWindows, CharactersTabAndEnter) {
  CETEdit& e = Show(0, L"");
  Char(e, L'x');
  EXPECT_EQ(S(TextOf(e)), L"x");
  ASSERT_EQ(Got(WM_CHAR).size(), 1u) << "a typed character is passed on";
  EXPECT_EQ(Got(WM_CHAR)[0].wParam, static_cast<WPARAM>(L'x'));
  g_received.clear();
  for (WCHAR ch : {L'\t', L'\r'}) {
    g_received.clear();
    Char(e, ch);
    ASSERT_EQ(Got(WM_KEYDOWN).size(), 1u) << int(ch);
    EXPECT_EQ(Got(WM_KEYDOWN)[0].wParam, ch == L'\t' ? VK_TAB : VK_RETURN);
    EXPECT_TRUE(Got(WM_CHAR).empty());
  }
  EXPECT_EQ(S(TextOf(e)), L"x") << "neither was typed";
  // Releases of Enter, Tab and function keys reach the grid.
  g_received.clear();
  for (UINT vk : {VK_RETURN, VK_TAB, VK_F2, VK_LEFT}) e.SendMessage(WM_KEYUP, vk, 1);
  DispatchPending();
  ASSERT_EQ(Got(WM_KEYUP).size(), 3u);
}

TEST_F(EditWindows, EmptyLastLineEndsAMultilineEditOnlyWithTheFlag) {
  for (bool flag : {true, false}) {
    CETEdit& e = Show(3, L"", flag ? UINT{CEditMgr::kEndOnEmptyLine} : 0u, 60);
    for (WCHAR ch : {L'a', L'\r', L'\r'}) Char(e, ch);
    if (flag) {
      EXPECT_EQ(S(TextOf(e)), L"a");
      const auto downs = Got(WM_KEYDOWN);
      ASSERT_EQ(downs.size(), 1u);
      EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(VK_RETURN));
      EXPECT_TRUE(m_mgr.GetModify()) << "the typing still counts";
    } else {
      EXPECT_EQ(S(TextOf(e)), L"a\r\n\r\n");
      EXPECT_TRUE(Got(WM_KEYDOWN).empty());
    }
  }
}

TEST_F(EditWindows, MultilineGrowsWithItsTextAndShrinksWhenEmptied) {
  CETEdit& e = Show(3, L"", 0, 20);
  CRect before;
  e.GetWindowRect(&before);
  m_mgr.SetText(L"many words that will never fit into the narrow cell of the grid, not at all");
  m_mgr.FitToText();
  CRect grown;
  e.GetWindowRect(&grown);
  EXPECT_EQ(grown.TopLeft(), before.TopLeft());
  EXPECT_GT(grown.Height(), before.Height());
  CRect grid;
  m_grid.GetWindowRect(&grid);
  EXPECT_LE(grown.bottom, grid.bottom);
  EXPECT_LE(grown.right, grid.right);
  m_mgr.SetText(L"");
  m_mgr.FitToText();
  CRect shrunk;
  e.GetWindowRect(&shrunk);
  EXPECT_EQ(shrunk.Size(), CSize(160, 20));
  // A single-line window keeps its size.
  CETEdit& s = Show(0, L"", 0, 20);
  m_mgr.SetText(L"many words that will never fit into the narrow cell of the grid");
  m_mgr.FitToText();
  CRect single;
  s.GetWindowRect(&single);
  EXPECT_EQ(single.Size(), CSize(160, 20));
}

TEST_F(EditWindows, RightButtonQuestionsAndTheWheelGoToTheGrid) {
  CETEdit& e = Show(0, L"abc");
  e.m_bContextMenu = 0;
  e.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 6));
  auto right = Got(kEditRightButton);
  ASSERT_EQ(right.size(), 1u);
  EXPECT_EQ(right[0].wParam, static_cast<WPARAM>(WM_RBUTTONDOWN));
  EXPECT_EQ(LOWORD(right[0].lParam), 25) << "in the grid's coordinates";
  EXPECT_EQ(HIWORD(right[0].lParam), 37) << "below the one-pixel top frame";
  g_received.clear();
  e.m_bContextMenu = 1;
  e.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 6));
  EXPECT_TRUE(Got(kEditRightButton).empty()) << "the edit's own menu comes with the release";

  EXPECT_EQ(e.SendMessage(ZEL_WM_QUERYESCAPE), 1);
  EXPECT_EQ(e.SendMessage(ZEL_WM_QUERYKEEPFOCUS, 2, 3), 7);
  const auto keep = Got(ZEL_WM_QUERYKEEPFOCUS);
  ASSERT_EQ(keep.size(), 1u);
  EXPECT_EQ(keep[0].wParam, 2u);
  EXPECT_EQ(keep[0].lParam, 3);
}

TEST_F(EditWindows, FocusFromOutsideIsForwardedAndTheFormGivesItBack) {
  HWND hOther = ::CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 0, 320, 50, 20, m_hForm,
                                  nullptr, nullptr, nullptr);
  ::SetFocus(hOther);
  CETEdit& e = Show(0, L"abc");
  (void)e;
  ::SetFocus(hOther);
  ::SetFocus(m_mgr.GetActive().GetSafeHwnd());
  auto sets = Got(WM_SETFOCUS);
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(reinterpret_cast<HWND>(sets[0].wParam), hOther);
  auto kills = Got(WM_KILLFOCUS);
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(reinterpret_cast<HWND>(kills[0].wParam), hOther);
  // The grid itself taking the focus is not news to it.
  g_received.clear();
  ::SetFocus(m_grid.GetSafeHwnd());
  EXPECT_TRUE(Got(WM_KILLFOCUS).empty());
  g_received.clear();
  // (The grid hears of losing the focus from the system itself.)
  ::SetFocus(m_mgr.GetActive().GetSafeHwnd());
  EXPECT_TRUE(Got(WM_SETFOCUS).empty());
  // The form taking it (its activation) gives it back to the edit.
  ::SetFocus(m_hForm);
  EXPECT_EQ(::GetFocus(), m_mgr.GetActive().GetSafeHwnd());
  ::DestroyWindow(hOther);
}

TEST_F(EditWindows, UpMovesABoundListAndTheEditShowsItsValue) {
  MakeList({{L"x", L"Ex"}, {L"y", L"Why"}, {L"z", L"Zed"}});
  int sel = -1;
  m_list.ShowAt(100, 100, 160, 22, &sel, L"", TRUE, m_data.get(), FALSE);
  CETEdit& e = Show(0, L"", 0, 22, &m_list);
  Key(e, VK_DOWN);
  Key(e, VK_DOWN);
  EXPECT_TRUE(Got(WM_KEYDOWN).empty()) << "the keys went to the list";
  EXPECT_EQ(sel, 1);
  EXPECT_EQ(S(TextOf(e)), L"y");
  EXPECT_EQ(Sel(e), std::make_pair(0, 1));
  EXPECT_TRUE(m_mgr.GetModify());
  Key(e, VK_UP);
  EXPECT_EQ(S(TextOf(e)), L"x");
  // Without a list Up moves the grid.
  m_list.ClosePopup();
  CETEdit& plain = Show(0, L"", 0, 22, nullptr);
  Key(plain, VK_UP);
  EXPECT_EQ(Got(WM_KEYDOWN).size(), 1u);
}

TEST_F(EditWindows, TypingCompletesFromTheListOrRefusesAText) {
  MakeList({{L"apple", L"A"}, {L"banana", L"B"}}, {{22, L"1"}});
  int sel = -1;
  m_list.ShowAt(100, 100, 160, 22, &sel, L"", FALSE, m_data.get(), FALSE);
  CETEdit& e = Show(0, L"", 0, 22, &m_list);
  Char(e, L'b');
  EXPECT_EQ(S(TextOf(e)), L"banana");
  EXPECT_EQ(Sel(e), std::make_pair(1, 6)) << "the completed part is selected";
  EXPECT_EQ(sel, 1);
  // A text that matches nothing goes back (field 22: only the list's texts).
  e.SetWindowText(L"b");
  e.m_strPrevText = L"b";
  e.SetSel(1, 1);
  Char(e, L'q');
  EXPECT_EQ(S(TextOf(e)), L"b");
}

TEST_F(EditWindows, AnEditStartedByTypingRunsTheListRulesForItsFirstCharacter) {
  MakeList({{L"apple", L"A"}, {L"banana", L"B"}});
  int sel = -1;
  m_list.ShowAt(100, 100, 160, 22, &sel, L"", FALSE, m_data.get(), FALSE);
  CETEdit& e = Show(0, L"b", CEditMgr::kCaretAtEnd | CEditMgr::kModified, 22, &m_list);
  EXPECT_EQ(S(TextOf(e)), L"banana");
  EXPECT_EQ(sel, 1);
  EXPECT_EQ(Sel(e), std::make_pair(6, 6)) << "the caret ends after the text";
  // Opened otherwise the text stays as it is.
  CETEdit& f = Show(0, L"b", 0, 22, &m_list);
  EXPECT_EQ(S(TextOf(f)), L"b");
}

TEST_F(EditWindows, SizeGripAndMinimumTrackingSize) {
  CETEdit& e = Show(3, L"abc", 0, 40);
  CRect client;
  e.GetClientRect(&client);
  e.ClientToScreen(&client);
  EXPECT_EQ(e.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(client.right - 1, client.bottom - 1)),
            HTBOTTOMRIGHT);
  EXPECT_NE(e.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(client.left + 2, client.top + 2)),
            HTBOTTOMRIGHT);
  MINMAXINFO mmi = {};
  e.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  EXPECT_EQ(mmi.ptMinTrackSize.x, 160);
  EXPECT_EQ(mmi.ptMinTrackSize.y, 40);
  // A multi-line window keeps 1, 2, 5 and 1 pixels of frame; a single-line
  // one only the top pixel.
  CRect window;
  e.GetWindowRect(&window);
  EXPECT_EQ(client.left - window.left, 1);
  EXPECT_EQ(client.top - window.top, 2);
  EXPECT_EQ(window.right - client.right, 5);
  EXPECT_EQ(window.bottom - client.bottom, 1);
  CETEdit& s = Show(0, L"abc", 0, 22);
  s.GetClientRect(&client);
  s.ClientToScreen(&client);
  s.GetWindowRect(&window);
  EXPECT_EQ(client.top - window.top, 1);
  EXPECT_EQ(client.left, window.left);
  EXPECT_EQ(client.bottom, window.bottom);
}

TEST_F(EditWindows, CellPopupPaintsThroughItsOwnerAndAKeyHidesIt) {
  CCellPopup popup;
  ASSERT_TRUE(popup.Create(&m_grid));
  EXPECT_FALSE(popup.IsVisible());
  EXPECT_EQ(::GetParent(popup.GetSafeHwnd()), nullptr);
  EXPECT_EQ(popup.GetExStyle() & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW),
            static_cast<DWORD>(WS_EX_TOPMOST | WS_EX_TOOLWINDOW));
  CCell cell;
  CAppearance appearance;
  CCellType type;
  popup.Show(nullptr, CRect(100, 100, 250, 120), CCellPosition(2, 3), &cell, &appearance, &type);
  EXPECT_FALSE(popup.IsVisible()) << "no text, no popup";
  popup.Show(L"the whole text", CRect(100, 100, 250, 120), CCellPosition(2, 3), &cell, &appearance,
             &type);
  ASSERT_TRUE(popup.IsVisible());
  EXPECT_EQ(S(popup.GetText()), L"the whole text");
  CRect rc;
  popup.GetWindowRect(&rc);
  EXPECT_EQ(rc, CRect(100, 100, 250, 120));
  popup.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ASSERT_EQ(Got(ZEL_WM_EDITTABLEDRAWCELL).size(), 1u) << "the owner paints the content";
  EXPECT_EQ(g_paint.pCell, &cell);
  EXPECT_EQ(g_paint.pAppearance, &appearance);
  EXPECT_EQ(g_paint.pType, &type);
  EXPECT_EQ(CRect(g_paint.rect), CRect(1, 1, 150, 20)) << "inside the one-pixel frame";
  g_received.clear();
  popup.SendMessage(WM_KEYDOWN, VK_DOWN, 1);
  DispatchPending();
  EXPECT_FALSE(popup.IsVisible());
  const auto hidden = Got(ZEL_WM_EDITTABLECELLPOPUPHIDDEN);
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(*reinterpret_cast<const CCellPosition*>(hidden[0].lParam), CCellPosition(2, 3));
  const auto keys = Got(WM_KEYDOWN);
  ASSERT_EQ(keys.size(), 1u) << "the key goes on to the owner";
  EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>(VK_DOWN));
}

}  // namespace
