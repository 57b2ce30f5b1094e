// CStatic, CButton, CEdit over real controls, and CScrollBar, in a hidden window.
#include <gtest/gtest.h>

#include "AppTestResources.h"
#include "mfc/Win.h"

namespace {

// Drives thin control wrappers against the real Windows controls and compares what they return
// with the state the control holds. The fixture supplies a parent that is created but not shown,
// and each test makes its own child in it, changes it through the wrapper and reads it back. Owner
// drawing is the exception in direction: there the message goes to the parent and has to come back
// to the button's override. The list control test stands apart from the fixture and makes its own
// parent.
class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                  nullptr, nullptr));
  }
  CWnd m_parent;
};

TEST_F(Controls, ButtonCheckStateAndStyle) {
  CButton check;
  ASSERT_TRUE(check.Create(L"Check", WS_CHILD | WS_VISIBLE | BS_AUTO3STATE, CRect(0, 0, 80, 20),
                           &m_parent, 10));
  EXPECT_EQ(CWnd::FromHandlePermanent(check.m_hWnd), &check);
  EXPECT_EQ(check.GetDlgCtrlID(), 10);
  EXPECT_EQ(check.GetButtonStyle(), static_cast<UINT>(BS_AUTO3STATE));
  // Ends with unchecked, so the pushed-state checks start from a clear button. The low two bits of
  // the state hold the check value, 0 to 2, hence the mask of 3.
  for (int n : {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}) {
    check.SetCheck(n);
    EXPECT_EQ(check.GetCheck(), n);
    EXPECT_EQ(check.GetState() & 3u, static_cast<UINT>(n));
  }
  // Changes the pushed look only, which is a separate bit from the check value.
  check.SetState(TRUE);
  EXPECT_TRUE(check.GetState() & BST_PUSHED);
  check.SetState(FALSE);
  EXPECT_FALSE(check.GetState() & BST_PUSHED);

  // Switches the type of the existing window. With two states left, one click from unchecked must
  // give checked.
  check.SetButtonStyle(BS_AUTOCHECKBOX);
  EXPECT_EQ(check.GetButtonStyle(), static_cast<UINT>(BS_AUTOCHECKBOX));
  // A click toggles an automatic check box.
  check.SetCheck(BST_UNCHECKED);
  check.Click();
  EXPECT_EQ(check.GetCheck(), BST_CHECKED);
}

TEST_F(Controls, EditSelectionAndText) {
  CEdit edit;
  ASSERT_TRUE(
      edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 200, 20), &m_parent, 11));
  edit.SetWindowText(L"Hello world");
  // The end is exclusive: positions 6 to 11 cover the five letters of "world".
  edit.SetSel(6, 11);
  // Starting from -1 makes the test fail if GetSel leaves the outputs alone.
  int nStart = -1;
  int nEnd = -1;
  edit.GetSel(nStart, nEnd);
  EXPECT_EQ(nStart, 6);
  EXPECT_EQ(nEnd, 11);
  // The form without arguments packs the start into the low word and the end into the high word.
  EXPECT_EQ(edit.GetSel(), static_cast<DWORD>(MAKELONG(6, 11)));
  edit.ReplaceSel(L"there");
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, L"Hello there");
  EXPECT_EQ(edit.GetSel(), static_cast<DWORD>(MAKELONG(11, 11)));  // caret after the insert

  edit.SetSel(MAKELONG(0, 5));
  edit.GetSel(nStart, nEnd);
  EXPECT_EQ(nStart, 0);
  EXPECT_EQ(nEnd, 5);
  // -1 as start removes the selection.
  edit.SetSel(-1, 0);
  edit.GetSel(nStart, nEnd);
  EXPECT_EQ(nStart, nEnd);
}

TEST_F(Controls, EditLimitReadOnlyAndLines) {
  CEdit edit;
  ASSERT_TRUE(
      edit.Create(WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL, CRect(0, 0, 200, 80), &m_parent, 12));
  edit.LimitText(5);
  EXPECT_EQ(edit.GetLimitText(), 5u);
  // An end of -1 means the end of the text, so this selects everything.
  edit.SetSel(0, -1);
  edit.ReplaceSel(L"abcdefgh");  // typing-like input is cut at the limit
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, L"abcde");

  EXPECT_FALSE(edit.GetStyle() & ES_READONLY);
  EXPECT_TRUE(edit.SetReadOnly());
  EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
  EXPECT_TRUE(edit.SetReadOnly(FALSE));
  EXPECT_FALSE(edit.GetStyle() & ES_READONLY);

  // Zero lifts the limit to the control's maximum; it does not forbid text.
  edit.LimitText(0);
  edit.SetWindowText(L"one\r\ntwo\r\nthree");
  EXPECT_EQ(edit.GetLineCount(), 3);
  // Each line break counts as two characters: "one" starts at 0, "two" at 5 and "three" at 10.
  EXPECT_EQ(edit.LineIndex(2), 10);
  // LineLength takes a character position, not a line number, so the line has to be converted
  // first.
  EXPECT_EQ(edit.LineLength(edit.LineIndex(2)), 5);
  EXPECT_EQ(edit.LineFromChar(6), 1);
  wchar_t line[16] = {};
  // The control does not end the copied line with a null, so the string is built from the returned
  // count. Passing 15 leaves the last element of the buffer alone.
  int n = edit.GetLine(1, line, 15);
  EXPECT_EQ(CString(line, n), L"two");
  edit.SetModify(TRUE);
  EXPECT_TRUE(edit.GetModify());
  edit.SetModify(FALSE);
  EXPECT_FALSE(edit.GetModify());
}

TEST_F(Controls, StaticShowsAnIconAndABitmap) {
  CWinApp app;
  CStatic icon;
  ASSERT_TRUE(
      icon.Create(nullptr, WS_CHILD | WS_VISIBLE | SS_ICON, CRect(0, 0, 32, 32), &m_parent));
  // Create was given no identifier, and this is the default for a static control.
  EXPECT_EQ(icon.GetDlgCtrlID(), 0xffff);
  HICON hIcon = app.LoadIcon(IDI_APP_TEST);
  ASSERT_NE(hIcon, nullptr);
  // SetIcon returns the icon it replaces: nothing the first time, hIcon at the second call.
  EXPECT_EQ(icon.SetIcon(hIcon), nullptr);
  EXPECT_EQ(icon.GetIcon(), hIcon);
  HICON hOther = app.LoadStandardIcon(IDI_APPLICATION);
  EXPECT_EQ(icon.SetIcon(hOther), hIcon);
  EXPECT_EQ(icon.GetIcon(), hOther);

  CStatic picture;
  ASSERT_TRUE(
      picture.Create(L"", WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(0, 40, 20, 60), &m_parent, 13));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadBitmap(IDB_APP_TEST));
  HBITMAP hBitmap = static_cast<HBITMAP>(bitmap.GetSafeHandle());
  picture.SetBitmap(hBitmap);
  EXPECT_EQ(picture.GetBitmap(), hBitmap);
  picture.SetBitmap(nullptr);  // the control gives it back before the CBitmap deletes it
}

class COwnerDrawButton : public CButton {
 public:
  // Records without painting, as the test sends a structure with no device context.
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override {
    m_nDraws++;
    m_nCtlID = lpDrawItemStruct->CtlID;
  }
  int m_nDraws = 0;
  UINT m_nCtlID = 0;
};

TEST_F(Controls, OwnerDrawButtonPaintsThroughDrawItem) {
  COwnerDrawButton button;
  ASSERT_TRUE(button.Create(L"Draw", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 60, 20),
                            &m_parent, 14));
  // The parent gets WM_DRAWITEM and hands it back to the button.
  DRAWITEMSTRUCT dis = {};
  dis.CtlType = ODT_BUTTON;
  dis.CtlID = 14;
  // The window handle and the identifier both name this button, as in a message from the button
  // itself.
  dis.hwndItem = button.m_hWnd;
  dis.itemAction = ODA_DRAWENTIRE;
  EXPECT_TRUE(m_parent.SendMessage(WM_DRAWITEM, 14, reinterpret_cast<LPARAM>(&dis)));
  EXPECT_EQ(button.m_nDraws, 1);
  EXPECT_EQ(button.m_nCtlID, 14u);
}

TEST_F(Controls, ScrollBarKeepsItsRangePageAndPosition) {
  CScrollBar bar;
  ASSERT_TRUE(bar.Create(WS_CHILD | SBS_VERT, CRect(0, 0, 16, 100), &m_parent, 15015));
  EXPECT_EQ(CWnd::FromHandlePermanent(bar.m_hWnd), &bar);
  EXPECT_EQ(bar.GetDlgCtrlID(), 15015);
  WCHAR szClass[32] = {};
  ::GetClassNameW(bar.m_hWnd, szClass, 32);
  EXPECT_EQ(_wcsicmp(szClass, L"ScrollBar"), 0);
  // cbSize stays zero here, so the wrapper has to fill it in before Windows accepts the structure.
  SCROLLINFO si = {};
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  si.nMax = 99;
  si.nPage = 10;
  si.nPos = 30;
  EXPECT_TRUE(bar.SetScrollInfo(&si, FALSE));
  SCROLLINFO got = {};
  ASSERT_TRUE(bar.GetScrollInfo(&got));
  EXPECT_EQ(got.nMax, 99);
  EXPECT_EQ(got.nPage, 10u);
  EXPECT_EQ(got.nPos, 30);
  // The position stays inside the range less the page.
  si.fMask = SIF_POS;
  // The highest position is nMax - nPage + 1, so 500 is cut to 99 - 10 + 1 = 90.
  si.nPos = 500;
  bar.SetScrollInfo(&si, FALSE);
  ASSERT_TRUE(bar.GetScrollInfo(&got, SIF_POS));
  EXPECT_EQ(got.nPos, 90);
}

}  // namespace

namespace {

TEST(ListCtrl, ItemsKeepTheirPlacesAndTexts) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                              nullptr));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_LIST, CRect(5, 6, 105, 86), &parent, 5101));
  EXPECT_EQ(list.GetDlgCtrlID(), 5101);
  EXPECT_EQ(list.GetItemCount(), 0);
  EXPECT_EQ(list.InsertItem(0, L"second"), 0);
  EXPECT_EQ(list.InsertItem(0, L"first"), 0);
  // An index past the end appends, and the result is the real place, 2. The insert at 0 just
  // before has moved "second" to 1.
  EXPECT_EQ(list.InsertItem(99, L"third"), 2);
  ASSERT_EQ(list.GetItemCount(), 3);
  EXPECT_EQ(list.GetItemText(0, 0), L"first");
  EXPECT_EQ(list.GetItemText(1, 0), L"second");
  EXPECT_EQ(list.GetItemText(2, 0), L"third");
  // Long enough to show up a read through a short fixed buffer, which would cut the text.
  CString strLong(L'x', 700);
  list.InsertItem(3, strLong);
  EXPECT_EQ(list.GetItemText(3, 0), strLong);
  EXPECT_TRUE(list.DeleteAllItems());
  EXPECT_EQ(list.GetItemCount(), 0);
  parent.DestroyWindow();
}

}  // namespace
