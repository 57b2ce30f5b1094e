// The drop-down list window against a stand-in owner: the definition and its
// round trip, sizes, placement on the work area, the click notification,
// keys and filtering while typing.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "server/combo/ComboPopup.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/SplitText.h"

#include <memory>

namespace {

// The explicit length keeps the whole string, even if a NUL character sits inside it.
std::wstring S(const CString& s) { return std::wstring(s.GetString(), s.GetLength()); }
std::wstring D(WCHAR ch) { return std::wstring(1, ch); }

// The 25 fields joined by @VM, the given ones filled in.
std::wstring Definition(std::vector<std::pair<int, std::wstring>> fields) {
  // The fields not named stay empty but are still joined, so a definition has 25 places. A pair's
  // number counts from 0 and must stay below 25, since it indexes the vector directly.
  std::vector<std::wstring> all(25);
  for (auto& f : fields) all[f.first] = f.second;
  return zel::testing::Join(all, g_chVM);
}

// Rows of "code;name" cells, row-oriented.
std::wstring Rows(const std::vector<std::wstring>& rows) {
  // Only the outer level is joined here; the cells of a row are joined beforehand by Cell with
  // g_chSTM. The text reads as rows only when field 10 is "1"; otherwise each string becomes a
  // column.
  return zel::testing::Join(rows, g_chTM);
}

// The text is a copy, so a test can compare it after the message has returned.
struct Notice {
  WPARAM row;
  std::wstring text;
};
// File-wide because the window procedure has no way to the fixture; SetUp empties it, so counts
// start at 0 in each test.
std::vector<Notice> g_notices;

// Everything except the selection message goes to the default procedure, without which the window
// could not even be created.
LRESULT CALLBACK OwnerProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg == kComboPopupSelect) {
    g_notices.push_back({w, reinterpret_cast<const wchar_t*>(l)});
    return 0;
  }
  return ::DefWindowProcW(h, msg, w, l);
}

class ComboPopupTest : public ::testing::Test {
 protected:
  // The class is never unregistered, so from the second test in the process on registering it
  // again fails. The result is ignored because the first registration still serves
  // CreateWindowExW.
  void SetUp() override {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = OwnerProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ComboPopupOwner";
    ::RegisterClassW(&wc);
    m_hOwner = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 100, 100, nullptr,
                                 nullptr, wc.hInstance, nullptr);
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without an owner
    // window.
    ASSERT_NE(m_hOwner, nullptr);
    g_notices.clear();
  }
  void TearDown() override {
    // A test may have destroyed its list or never made one, hence the handle check. The list's
    // window goes before the rows in m_data, which are freed only with the fixture.
    if (m_popup.GetSafeHwnd()) m_popup.DestroyWindow();
    ::DestroyWindow(m_hOwner);
  }
  // The list hands out its row data through the last argument and the fixture takes ownership. The
  // returned pointer is therefore borrowed: it ends with the fixture or with the next call of
  // Create. A failure is not fatal here, because gtest's ASSERT macros need a void function.
  CComboData* Create(const std::wstring& def) {
    CComboData* p = nullptr;
    EXPECT_TRUE(m_popup.Create(m_hOwner, def.c_str(), &p));
    m_data.reset(p);
    return p;
  }
  // Calls can be nested for more cells: Cell(1, Cell(x, p)) gives one row of three.
  std::wstring Cell(const std::wstring& a, const std::wstring& b) { return a + D(g_chSTM) + b; }

  HWND m_hOwner = nullptr;
  CComboPopup m_popup;
  std::unique_ptr<CComboData> m_data;
};

TEST_F(ComboPopupTest, ColumnOrRowOrientedDataFromField2) {
  const std::wstring data = Cell(L"a", L"b") + D(g_chTM) + Cell(L"c", L"d");
  // Field 10 is left empty, so "a, b" is the first column and column 0, row 1 holds "b". With "1"
  // the same text is two rows and that place holds "c".
  CComboData* p = Create(Definition({{2, data}}));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(m_popup.m_columns.GetSize(), 2);
  EXPECT_EQ(S(p->GetText(0, 1)), L"b");
  // The pointer p is read again without another Create: a new definition refills the data object
  // the list already has.
  m_popup.SetDefinition(Definition({{2, data}, {10, L"1"}}).c_str());
  EXPECT_EQ(S(p->GetText(0, 1)), L"c");
  EXPECT_EQ(S(m_popup.GetRowText(0)), L"a" + D(g_chFM) + L"b");
}

// Columns count from 1 in the definition and from 0 in the members. With three columns, value
// column 9 becomes 2, the last one, while 0 and -2 become 0. An empty search list falls back to
// the value column; otherwise each entry is limited the same way, so "abc" gives 0 and 7 gives 2.
TEST_F(ComboPopupTest, ValueColumnSearchColumnsAndRowHeightAreClamped) {
  const std::wstring three = Rows({Cell(L"1", Cell(L"x", L"p")), Cell(L"2", Cell(L"y", L"q"))});
  Create(Definition({{2, three}, {10, L"1"}}));
  ASSERT_EQ(m_popup.m_columns.GetSize(), 3);
  struct Case {
    std::wstring value, search, height;
    int column;
    std::vector<int> searched;
    int rowHeight;
  } cases[] = {
      {L"9", L"", L"0", 2, {2}, 14},
      {L"0", L"1,3", L"-5", 0, {0, 2}, 14},
      {L"-2", L"1" + D(g_chSVM) + L"3", L"20", 0, {0, 2}, 20},
      {L"2", L" abc , 7", L"", 1, {0, 2}, 20},
  };
  // One list takes all the cases in turn, so their order matters: the last case has an empty
  // height and expects the 20 set by the case before it.
  for (const Case& c : cases) {
    m_popup.SetDefinition(
        Definition({{2, three}, {3, c.value}, {10, L"1"}, {11, c.search}, {24, c.height}}).c_str());
    EXPECT_EQ(m_popup.m_nValueColumn, c.column) << c.value;
    std::vector<int> searched;
    for (INT_PTR i = 0; i < m_popup.m_searchColumns.GetSize(); ++i)
      searched.push_back(m_popup.m_searchColumns[i]);
    EXPECT_EQ(searched, c.searched) << c.search;
    EXPECT_EQ(m_popup.m_nRowHeight, c.rowHeight) << c.height;
  }
}

TEST_F(ComboPopupTest, DefinitionRoundTripsAndSameDefinitionIgnoresTheData) {
  // Only the data and the row height vary between calls, so two definitions made here agree in the
  // other fields.
  const auto def = [&](const std::wstring& data, const wchar_t* height) {
    return Definition({{0, L"Code" + D(g_chTM) + L"Name"},
                       {1, Cell(L"Right", L"40") + D(g_chTM) + Cell(L"c", L"dyn")},
                       {2, data},
                       {3, L"2"},
                       {4, L"0"},
                       {6, L"5"},
                       {10, L"1"},
                       {11, L"2,1"},
                       {13, L"1"},
                       {19, L"0"},
                       {20, L"4"},
                       {23, L"1"},
                       {24, height}});
  };
  Create(def(Rows({Cell(L"1", L"one"), Cell(L"2", L"two")}), L"18"));
  const CString text = m_popup.GetDefinition();
  CStringArgs fields(text, g_chVM);
  ASSERT_EQ(fields.GetCount(), 25);
  // Short forms are accepted on input and written in full: "c" returns as "Center" and "dyn" as
  // "Dynamic". In the same way the comma list of field 11 returns joined by g_chSVM.
  EXPECT_EQ(S(fields.GetAt(1)), Cell(L"Right", L"40") + D(g_chTM) + Cell(L"Center", L"Dynamic"));
  EXPECT_EQ(S(fields.GetAt(3)), L"2");
  EXPECT_EQ(S(fields.GetAt(11)), L"2" + D(g_chSVM) + L"1");

  CComboPopup other;
  CComboData* pOther = nullptr;
  ASSERT_TRUE(other.Create(m_hOwner, text, &pOther));
  std::unique_ptr<CComboData> owned(pOther);
  // Text written by GetDefinition is already in its final form, so reading it and writing it again
  // changes nothing.
  EXPECT_EQ(S(other.GetDefinition()), S(text));
  EXPECT_TRUE(m_popup.IsSameDefinition(other));
  // Other data, font or row height: still the same definition.
  other.SetDefinition(def(Rows({Cell(L"9", L"nine"), Cell(L"8", L"x")}), L"11").c_str());
  EXPECT_TRUE(m_popup.IsSameDefinition(other));
  other.SetDefinition(Definition({{0, L"Code" + D(g_chTM) + L"Other"}}).c_str());
  EXPECT_FALSE(m_popup.IsSameDefinition(other)) << "a caption differs";
  // Local objects go in reverse order, so the rows in owned are freed before the list object; its
  // window has to be gone by then.
  other.DestroyWindow();
}

TEST_F(ComboPopupTest, TwentyRowsWithFiveVisibleGetAScrollBarsWidth) {
  std::vector<std::wstring> rows;
  for (int i = 0; i < 20; ++i) rows.push_back(L"row " + std::to_wstring(i));
  CComboData* p = Create(Definition({{0, L"Caption"}, {2, Rows(rows)}, {6, L"5"}, {10, L"1"}}));
  const CSize size = m_popup.GetWindowSize();
  // The caption adds 16 pixels and the border 2, so five rows of 14 give 16 + 70 + 2 = 88. Fifteen
  // rows stay out of sight, which is why the width includes a scroll bar.
  EXPECT_EQ(size.cy, 16 + 5 * 14 + 2);
  EXPECT_EQ(size.cx, m_popup.m_nTotalWidth + ::GetSystemMetrics(SM_CXVSCROLL));
  // Without a limit the list is as high as its rows.
  m_popup.m_nMaxVisibleRows = 0;
  // A limit of 0 means no limit: 16 + 280 + 2 = 298, and no scroll bar is added to the width.
  EXPECT_EQ(m_popup.GetWindowSize().cy, 16 + 20 * 14 + 2);
  EXPECT_EQ(m_popup.GetWindowSize().cx, m_popup.m_nTotalWidth);
  (void)p;
}

TEST_F(ComboPopupTest, NearTheBottomTheListIsShortenedOrFlippedAboveTheCell) {
  Create(Definition({{2, Rows({L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h"})}, {10, L"1"}}));
  const CRect work(0, 0, 800, 600);
  // Room for 3 rows below: shortened to the work area.
  CRect rc(100, 550, 200, 550 + 8 * 14 + 2);
  // The result is TRUE while the list stays below the cell. Fewer than its 8 rows fit now, so it
  // also grows wider by a scroll bar.
  EXPECT_TRUE(m_popup.FitToWorkArea(rc, work, 50, 20));
  EXPECT_EQ(rc.bottom, 599);
  EXPECT_EQ(rc.right, 200 + ::GetSystemMetrics(SM_CXVSCROLL));
  // Room for 1 row: above the cell, ending 20 pixels above the old top.
  rc = CRect(100, 570, 200, 570 + 114);
  EXPECT_FALSE(m_popup.FitToWorkArea(rc, work, 50, 20));
  // The last argument is the cell's height: 570 - 20 = 550, so the list ends where the cell
  // begins.
  EXPECT_EQ(rc.bottom, 550);
  // Beyond the right edge: moved left, at most down to the minimum width.
  rc = CRect(760, 10, 860, 124);
  m_popup.FitToWorkArea(rc, work, 80, 20);
  // Staying inside would take a move of 60 pixels, but only 100 - 80 = 20 are allowed, the width
  // less the minimum passed in. The list still ends 40 pixels past the edge.
  EXPECT_EQ(rc.left, 740);
  EXPECT_EQ(rc.right, 840);
}

TEST_F(ComboPopupTest, AClickSendsTheRowAndItsValueToTheOwner) {
  Create(Definition({{2, Rows({Cell(L"1", L"one"), Cell(L"2", L"two"), Cell(L"3", L"three")})},
                     {3, L"2"},
                     {10, L"1"}}));
  int sel = -1;
  m_popup.ShowAt(100, 100, 60, 20, &sel, L"", TRUE, m_data.get(), FALSE);
  ASSERT_TRUE(m_popup.IsPopupVisible());
  CRect wr;
  m_popup.GetWindowRect(&wr);
  HWND h = m_popup.GetSafeHwnd();
  // The hit test must come first, as it tells the list which row is hot; the button message then
  // acts on that row. The first takes screen coordinates, the second client ones.
  const auto click = [&](int y) {
    ::SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(wr.left + 10, y));
    ::SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(10, y - wr.top));
  };
  click(wr.top + 1 + 14 + 7);  // the second row
  ASSERT_EQ(g_notices.size(), 1u);
  EXPECT_EQ(g_notices[0].row, 1u);
  // Field 3 names column 2 as the value, so the message carries "two" and not the code "2".
  EXPECT_EQ(g_notices[0].text, L"two");
  EXPECT_EQ(sel, 1) << "stored in the owner's variable";
  // Below the last row the hot row is none: the current selection goes.
  m_popup.SetWindowPos(nullptr, 0, 0, wr.Width(), wr.Height() + 40,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The window has just been made 40 pixels higher without moving, so a point 10 pixels below the
  // third row still lies inside it.
  click(wr.top + 1 + 3 * 14 + 10);
  ASSERT_EQ(g_notices.size(), 2u);
  EXPECT_EQ(g_notices[1].row, 1u);
  EXPECT_EQ(g_notices[1].text, L"two");
}

TEST_F(ComboPopupTest, KeysMoveTheStoredSelectionOverTheVisibleRows) {
  Create(Definition({{2, Rows({L"apple", L"banana", L"apricot", L"cherry"})}, {10, L"1"}}));
  int sel = -1;
  m_popup.ShowAt(100, 100, 60, 20, &sel, L"", TRUE, m_data.get(), FALSE);
  EXPECT_EQ(sel, -1) << "shown for an empty text";
  HWND h = m_popup.GetSafeHwnd();
  ::SendMessageW(h, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(sel, 0);
  ::SendMessageW(h, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(sel, 1);
  // Typing "ap" leaves rows 0 and 2; Down then goes from apple to apricot.
  m_popup.FilterByText(L"ap", TRUE);
  // Filtering also selects the first match, here apple, and writes it to sel.
  EXPECT_EQ(sel, 0);
  EXPECT_EQ(m_data->GetVisibleCount(), 2);
  ::SendMessageW(h, WM_KEYDOWN, VK_DOWN, 0);
  // The keys step through positions in the visible list but store row numbers, so banana, row 1,
  // is passed over.
  EXPECT_EQ(sel, 2);
  ::SendMessageW(h, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(sel, 0);
  // Back to "a", then nothing typed: every row again.
  m_popup.FilterByText(L"a", TRUE);
  EXPECT_EQ(m_data->GetVisibleCount(), 2);
  m_popup.FilterByText(L"", TRUE);
  EXPECT_EQ(m_data->GetVisibleCount(), 4);
  m_popup.ClosePopup();
  EXPECT_FALSE(m_popup.IsPopupVisible());
  // Closing drops the pointer to sel, and without one the list reports -1.
  EXPECT_EQ(m_popup.GetBoundSel(), -1) << "unbound";
}

TEST_F(ComboPopupTest, CompletionOnlyForAMatchAtTheStart) {
  Create(Definition({{2, Rows({L"Cherry", L"Banana"})}, {8, L"0"}, {10, L"1"}, {23, L"1"}}));
  int sel = -1;
  m_popup.ShowAt(100, 100, 60, 20, &sel, L"", TRUE, m_data.get(), FALSE);
  CString completion = L"stale";
  // "an" is found inside Banana, so the row is selected, but typed text cannot be completed from
  // the middle of a word. The old completion must be emptied, or the caller would insert it.
  m_popup.AutoComplete(completion, L"an", TRUE);
  EXPECT_EQ(S(completion), L"");
  EXPECT_EQ(sel, 1);
  m_popup.AutoComplete(completion, L"ch", TRUE);
  EXPECT_EQ(S(completion), L"Cherry");
  EXPECT_EQ(sel, 0);
}

}  // namespace

namespace {

// The list printed into a DIB draws what painting draws: the window colour,
// the chosen row in the highlight colour, "Empty" without rows.
TEST_F(ComboPopupTest, PrintingTheClientDrawsRowsTheSelectionAndEmpty) {
  Create(Definition({{2, Rows({L"one", L"two", L"three"})}, {10, L"1"}, {24, L"16"}}));
  m_popup.SetWindowPos(nullptr, 0, 0, 80, 60, SWP_NOZORDER | SWP_NOACTIVATE);
  m_popup.SetCurSel(1, FALSE);
  CRect client;
  m_popup.GetClientRect(&client);
  ASSERT_GE(client.Height(), 48);
  zel::testing::DibTarget dib(client.Width(), client.Height());
  // Green serves as a marker: a pixel that still has it after printing was not drawn.
  dib.Fill(0xFF00FF00);
  EXPECT_EQ(m_popup.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT), 0);
  const COLORREF window = ::GetSysColor(COLOR_WINDOW), highlight = ::GetSysColor(COLOR_HIGHLIGHT);
  EXPECT_EQ(dib.CountColor(client, RGB(0, 255, 0)), 0) << "the whole client is drawn";
  // Row 2 (16 to 32) is chosen: mostly highlight, its text in the other colour.
  const CRect row2(0, 16, client.Width(), 32);
  // The text covers part of the row, so the highlight colour must fill more than half of it but
  // not all.
  EXPECT_GT(dib.CountColor(row2, highlight), row2.Width() * row2.Height() / 2);
  EXPECT_LT(dib.CountColor(row2, highlight), row2.Width() * row2.Height());
  const CRect row1(0, 0, client.Width(), 16);
  EXPECT_EQ(dib.CountColor(row1, highlight), 0);
  EXPECT_GT(dib.CountColor(row1, window), 0);
  EXPECT_LT(dib.CountColor(row1, window), row1.Width() * row1.Height()) << "the row's text";

  // Without rows the list says "Empty" in the grey text colour.
  m_popup.SetData(nullptr);
  // Filled again so that nothing from the first print is counted.
  dib.Fill(0xFF00FF00);
  m_popup.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
  EXPECT_GT(dib.CountColor(client, ::GetSysColor(COLOR_GRAYTEXT), 40), 0);
  EXPECT_EQ(dib.CountColor(client, highlight), 0);
}

}  // namespace
