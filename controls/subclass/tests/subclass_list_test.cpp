// The EditTable's drop-down list as the edit box relies on it, on real
// windows in the test process: each member the box calls against what the
// box expects of it, and the box's own row and definition forms.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "server/combo/ComboPopup.h"
#include "controls/subclass/ZELSubEdit.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/SplitText.h"

namespace {

// The list's owner: hears the row picked with the mouse.
class ListOwner : public CWnd {
 public:
  // The list's Create takes its owner as an HWND, so the owner has to be a real window; it is made
  // without WS_VISIBLE and stays hidden.
  ListOwner() { CreateEx(0, nullptr, L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr); }
  ~ListOwner() override {
    if (m_hWnd) DestroyWindow();
  }
  // Starts at -2 because -1 means no selection in these tests, so a leftover -2 shows that no pick
  // message arrived.
  int m_nPicked = -2;
  CString m_strPicked;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The picked row's index comes in wParam and its text in lParam. The text is copied while the
    // message is being handled, so a test can read it afterwards.
    if (message == 0x414) {
      m_nPicked = static_cast<int>(wParam);
      m_strPicked = reinterpret_cast<LPCWSTR>(lParam);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

CString Joined(const std::vector<CString>& items, WCHAR ch) {
  const std::vector<std::wstring> parts(items.begin(), items.end());
  return zel::testing::Join(parts, ch).c_str();
}

// A definition with the given fields, the rest empty.
CString Def(std::initializer_list<std::pair<int, const wchar_t*>> fields) {
  // Slots 0 to 24 exist and the index below is unchecked, so a field number must stay under 25.
  // Unset fields stay empty but keep their delimiter, which holds later fields at their numbers.
  std::vector<CString> f(25);
  for (const auto& p : fields) f[p.first] = p.second;
  return Joined(f, g_chVM);
}

// Rows at @TM, columns at @STM: the host's form.
CString HostRows(std::initializer_list<std::initializer_list<const wchar_t*>> rows) {
  std::vector<CString> out;
  for (const auto& row : rows) {
    std::vector<CString> cols(row.begin(), row.end());
    out.push_back(Joined(cols, g_chSTM));
  }
  return Joined(out, g_chTM);
}

// Make or Fruits creates the list and receives its row data, then Open binds m_nSel to it. The
// fixture owns m_pData and deletes it once the list window is gone.
class ListServices : public ::testing::Test {
 protected:
  // A list with its own rows (kept column by column, its storage form).
  void Make(const CString& strDefinition) {
    ASSERT_TRUE(m_list.Create(m_owner.GetSafeHwnd(), strDefinition, &m_pData));
    ASSERT_NE(m_pData, nullptr);
  }
  void Fruits(std::initializer_list<std::pair<int, const wchar_t*>> more = {}) {
    std::vector<std::pair<int, const wchar_t*>> fields(more);
    const CString rows = CString(L"Apple") + g_chSTM + L"Apricot" + g_chSTM + L"Banana";
    // Added last, so these rows win over a field 2 passed in by the caller. In column form, three
    // values split by g_chSTM are one column of three rows, not one row of three columns.
    fields.push_back({2, rows});
    std::vector<CString> f(25);
    for (const auto& p : fields) f[p.first] = p.second;
    Make(Joined(f, g_chVM));
  }
  void Open(LPCWSTR lpszText, BOOL bShow, int nMinWidth = 300) {
    // The list gets the address of m_nSel and writes the selected row there on later calls too,
    // which is how the tests see the bound selection change.
    m_list.ShowAt(40, 50, nMinWidth, 20, &m_nSel, lpszText, bShow, m_pData, TRUE);
  }
  CRect Rect() const {
    CRect rc;
    m_list.GetWindowRect(&rc);
    return rc;
  }
  void TearDown() override {
    // The window goes before the rows it shows. m_pData keeps its old value here, so a test that
    // calls this midway must null it itself.
    if (m_list.GetSafeHwnd()) m_list.DestroyWindow();
    delete m_pData;
  }
  ListOwner m_owner;
  CComboPopup m_list;
  CComboData* m_pData = nullptr;
  int m_nSel = -1;
};

TEST_F(ListServices, CreateMakesAHiddenListAndHandsOutItsRows) {
  Fruits();
  EXPECT_FALSE(m_list.IsWindowVisible());
  EXPECT_EQ(m_pData->GetRowCount(), 3);
  // GetText takes the column first, then the row: this is column 0, row 1.
  EXPECT_EQ(m_pData->GetText(0, 1), L"Apricot");
  // Once made, a second call changes nothing.
  CComboData* pAgain = nullptr;
  EXPECT_TRUE(m_list.Create(m_owner.GetSafeHwnd(), Def({}), &pAgain));
  EXPECT_EQ(pAgain, nullptr);
  CComboPopup orphan;
  CComboData* pNone = nullptr;
  // The value is no window handle, so Create reports FALSE and leaves the output pointer null.
  EXPECT_FALSE(orphan.Create(reinterpret_cast<HWND>(0x1234), Def({}), &pNone));
  EXPECT_EQ(pNone, nullptr);
  if (orphan.GetSafeHwnd()) orphan.DestroyWindow();
}

TEST_F(ListServices, OpenPlacesSizesBindsAndSelectsByText) {
  // Field 14 would keep the list shut over a text: the box opens it anyway.
  Fruits({{14, L"1"}});
  Open(L"Apricot", TRUE);
  EXPECT_TRUE(m_list.IsPopupVisible());
  const CRect rc = Rect();
  EXPECT_EQ(rc.TopLeft(), CPoint(40, 50));
  EXPECT_GE(rc.Width(), 300);
  EXPECT_EQ(m_nSel, 1);
  m_list.HidePopup();
  // Row 1 is still bound from the first opening; an empty text must put it back to -1 even though
  // the list is not shown.
  Open(L"", FALSE);
  EXPECT_FALSE(m_list.IsPopupVisible());
  EXPECT_EQ(m_nSel, -1);
}

TEST_F(ListServices, HiddenWhileShownItComesBackWhereAsked) {
  Fruits();
  Open(L"", TRUE);
  m_list.HidePopup();
  EXPECT_FALSE(m_list.IsPopupVisible());
  // The arguments are width, left and top. Unlike RepositionPopup, this call also shows the list
  // again if it was visible when last hidden.
  m_list.MovePopup(300, 60, 90);
  EXPECT_TRUE(m_list.IsPopupVisible());
  EXPECT_EQ(Rect().TopLeft(), CPoint(60, 90));
  // Hidden while it was closed: nothing to bring back.
  m_list.HidePopup();
  m_list.HidePopup();
  m_list.MovePopup(300, 60, 90);
  EXPECT_FALSE(m_list.IsPopupVisible());
}

TEST_F(ListServices, MoveToKeepsTheListsVisibility) {
  Fruits();
  Open(L"", TRUE);
  m_list.RepositionPopup(300, 70, 110);
  EXPECT_TRUE(m_list.IsPopupVisible());
  EXPECT_EQ(Rect().TopLeft(), CPoint(70, 110));
  m_list.HidePopup();
  m_list.RepositionPopup(300, 80, 120);
  EXPECT_FALSE(m_list.IsPopupVisible());
  EXPECT_EQ(Rect().TopLeft(), CPoint(80, 120));
}

TEST_F(ListServices, TheBoundSelectionFollowsCommitsAndTexts) {
  Fruits();
  Open(L"", FALSE);
  // With FALSE the list's own selection moves but the bound value waits for CommitSelection.
  m_list.SetCurSel(2, FALSE);
  EXPECT_EQ(m_nSel, -1);
  m_list.CommitSelection(FALSE);
  EXPECT_EQ(m_nSel, 2);
  // The match ignores case, and a value that is not found clears the bound selection to -1.
  EXPECT_EQ(m_list.SelectValue(L"apricot"), 1);
  EXPECT_EQ(m_nSel, 1);
  EXPECT_EQ(m_list.SelectValue(L"Cherry"), -1);
  EXPECT_EQ(m_nSel, -1);
  // An index past the end lands on the last row, here 2 of 0 to 2, and TRUE updates the bound
  // value at once.
  m_list.SetCurSel(99, TRUE);
  EXPECT_EQ(m_nSel, 2);
  // The argument is a row, not a column: row 2 is selected, yet 0 gives Apple. A row past the end
  // gives an empty text.
  EXPECT_EQ(m_list.GetSelectedText(0), L"Apple");
  EXPECT_EQ(m_list.GetSelectedText(7), L"");
}

TEST_F(ListServices, FilterAndCompletionAsFields4And8Say) {
  const struct {
    const wchar_t* autoComplete;
    const wchar_t* filter;
    int shownAfterAp;
    int boundAfterCompletion;
  } rows[] = {{L"1", L"1", 2, 0}, {L"0", L"1", 2, -1}, {L"1", L"0", 3, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(r.autoComplete) + r.filter));
    TearDown();
    m_pData = nullptr;
    Fruits({{4, r.autoComplete}, {8, r.filter}});
    Open(L"", FALSE);
    m_list.FilterByText(L"Ap", FALSE);
    EXPECT_EQ(m_pData->GetVisibleCount(), r.shownAfterAp);
    m_list.ResetFilter(FALSE);
    EXPECT_EQ(m_pData->GetVisibleCount(), 3);
    CString completion;
    m_list.AutoComplete(completion, L"apr", FALSE);
    EXPECT_EQ(completion, L"Apricot");
    // boundAfterCompletion works as a flag, not a row: 0 means that row 1, Apricot, must be bound,
    // and -1 that nothing is. The completed text is the same either way.
    EXPECT_EQ(m_nSel, r.boundAfterCompletion < 0 ? -1 : 1);
    // Empty, Backspace or a full stop clears the filter instead.
    for (const wchar_t* clear : {L"", L"\b", L".x"}) {
      m_list.FilterByText(L"Ba", FALSE);
      m_list.FilterByText(clear, FALSE);
      EXPECT_EQ(m_pData->GetVisibleCount(), 3);
    }
  }
}

TEST_F(ListServices, ContentColumnsRefitToTheRowsShown) {
  Make(Def({{1, CString(L"Left") + g_chSTM + L"DYN"},
            {2, CString(L"A rather long fruit name") + g_chSTM + L"Ab"},
            {4, L"1"},
            {8, L"1"}}));
  Open(L"", FALSE);
  const int nWide = m_list.m_nTotalWidth;
  // Hiding the long name leaves Ab as the only row to measure, so the DYN column and with it the
  // total width shrink.
  m_list.FilterByText(L"Ab", FALSE);
  EXPECT_LT(m_list.m_nTotalWidth, nWide);
  m_list.ResetFilter(FALSE);
  EXPECT_EQ(m_list.m_nTotalWidth, nWide);
}

TEST_F(ListServices, RowsReadAndWriteAndAPickReachesTheOwner) {
  // Column form again: the first column holds 1 and 2, the second one and two, so row 1 reads as 2
  // and two.
  Make(Def({{2, CString(L"1") + g_chSTM + L"2" + g_chTM + L"one" + g_chSTM + L"two"}}));
  EXPECT_EQ(m_list.GetRowText(1), CString(L"2") + g_chFM + L"two");
  CZELStringBuffer out;
  m_pData->Write(out, g_chTM, g_chSTM);
  EXPECT_EQ(out.GetString(), CString(L"1") + g_chSTM + L"2" + g_chTM + L"one" + g_chSTM + L"two");
  Open(L"", TRUE);
  const CRect rc = Rect();
  // The hit test takes screen coordinates, the button message client ones, so the window's corner
  // is added here. Both points lie 20 pixels down, on row 1.
  m_list.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rc.left + 5, rc.top + 1 + 14 + 5));
  m_list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 20));
  EXPECT_EQ(m_owner.m_nPicked, 1);
  // The owner gets the first column's text, not the whole row.
  EXPECT_EQ(m_owner.m_strPicked, L"2");
  EXPECT_EQ(m_nSel, 1);
}

TEST(ListRows, TheHostsRowsReadTheSameInEitherStore) {
  const CString rows = HostRows({{L"a", L"b", L"c"}, {L"d"}, {L"", L"f"}});
  for (bool bColumns : {true, false}) {
    SCOPED_TRACE(bColumns);
    CComboData data;
    data.m_bColumnOriented = bColumns;
    zel::sub::ParseListRows(data, rows, g_chTM, g_chSTM);
    ASSERT_EQ(data.GetRowCount(), 3);
    ASSERT_EQ(data.GetColumnCount(), 3);
    EXPECT_EQ(data.GetVisibleCount(), 3);
    const struct {
      int col, row;
      const wchar_t* text;
    } cells[] = {{0, 0, L"a"}, {2, 0, L"c"}, {0, 1, L"d"}, {1, 1, L""}, {1, 2, L"f"}};
    // Cell (1, 1) lies beyond the single column given for row 1 and must read as empty in both
    // stores.
    for (const auto& c : cells) EXPECT_EQ(data.GetText(c.col, c.row), c.text);
    // Short rows read back padded to the widest.
    EXPECT_EQ(zel::sub::FormatListRows(data, g_chTM, g_chSTM),
              HostRows({{L"a", L"b", L"c"}, {L"d", L"", L""}, {L"", L"f", L""}}));
  }
}

TEST(ListRows, TheBoxsDefinitionTurnsUnsetFlagsOffAndKeepsWhatIsGiven) {
  const CString def = zel::sub::EditListDefinition(
      Def({{2, L"rows"}, {9, L"1"}, {19, L"1"}, {6, L"5"}, {10, L"1"}}), true);
  CStringArgs f(def, g_chVM);
  // Unset fields do not all become 0: field 3 turns into 1, 20 into 3 and 24 into 14, while 11
  // stays empty.
  const struct {
    int field;
    const wchar_t* text;
  } expected[] = {{2, L"rows"}, {3, L"1"},  {4, L"0"},  {6, L"5"},  {8, L"0"},
                  {9, L"1"},    {10, L"1"}, {11, L""},  {12, L"0"}, {19, L"1"},
                  {20, L"3"},   {22, L"0"}, {24, L"14"}};
  for (const auto& e : expected) EXPECT_EQ(f.GetAt(e.field), e.text) << e.field;
  // With false the rows in field 2 are dropped, even from a definition that has already been
  // through this function.
  EXPECT_EQ(CStringArgs(zel::sub::EditListDefinition(def, false), g_chVM).GetAt(2), L"");
}

}  // namespace
