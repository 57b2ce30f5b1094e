// Editing cells of an EditTable made in the test process on a shown form,
// with the stand-in shell library beside the program and the events
// recorded (handlers set Cancel): begin and its refusals, commit through
// validation, the message box and the update events, a Combo cell's value
// column and chosen entries, the edit methods and properties, the answers
// to other windows' questions, and the moves and scrolls that commit first.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/combo/ComboPopup.h"
#include "controls/edittable/tests/EditingFixture.h"
#include "server/shared/ZELMessages.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RecordingSink.h"

namespace {

using namespace edittable_test;

// The tests filter the recorded calls by these ids, so a wrong number would leave Events() empty
// and let the checks that expect no event pass without testing anything.
constexpr DISPID kBeforeUpdate = 5, kAfterUpdate = 6, kOnInvalidData = 21, kOnEditAttempt = 27,
                 kOnComboClicked = 28, kBeforeEdit = 32, kPosChanged = 3;

// Passing the length keeps text after an embedded null character, which a copy from the bare
// pointer would cut off.
std::wstring S(const CString& s) { return std::wstring(s.GetString(), s.GetLength()); }
std::wstring D(WCHAR ch) { return std::wstring(1, ch); }


class Editing : public EditingTest {
 protected:
  // Order matters here: the type gives up its pointer to the popup first, then the popup's window
  // goes, and only then does the base class tear down the rest.
  void TearDown() override {
    // The list is the test's: the grid must not free it with the type.
    if (m_pComboType) m_pComboType->m_data = 0;
    if (m_list.GetSafeHwnd()) m_list.DestroyWindow();
    EditingTest::TearDown();
  }

  // Opens the edit at the given position without setting the current cell, so tests that depend on
  // the current cell assign SelPos() themselves. The reason "Test" comes back as argument 1 of
  // BeforeEdit. A null initial text stands for an edit not started by typing.
  void Begin(int c, int r, LPCTSTR initial = nullptr) {
    m_p->BeginCellEdit(CCellPosition(c, r), L"Test", initial, FALSE, FALSE);
  }
  // Characters typed into the open edit window.
  void Type(const std::wstring& text) {
    // A fatal assertion in a helper returns from the helper only; the calling test runs on and
    // fails at its own checks.
    ASSERT_TRUE(Mgr().IsEditVisible());
    // The characters are sent straight to the edit window, so typing works whether or not that
    // window has the keyboard focus.
    for (wchar_t ch : text) Mgr().GetActive().SendMessage(WM_CHAR, ch, 1);
    Pump();
  }
  // A Combo type of its own for the cell, listing x, y, z in its value
  // column (names Ex, Why, Zed beside them).
  CCell* MakeComboCell(int c, int r) {
    std::vector<std::wstring> fields(25);
    // Rows are separated by g_chTM and the two columns of a row by g_chSTM, which gives row 0
    // x/Ex, row 1 y/Why and row 2 z/Zed. The tests rely on these zero-based row numbers.
    fields[2] = L"x" + D(g_chSTM) + L"Ex" + D(g_chTM) + L"y" + D(g_chSTM) + L"Why" + D(g_chTM) +
                L"z" + D(g_chSTM) + L"Zed";
    fields[3] = L"1";
    fields[10] = L"1";
    const std::wstring def = Join(fields, g_chVM);
    CComboData* pData = nullptr;
    EXPECT_TRUE(m_list.Create(m_p->GetSafeHwnd(), def.c_str(), &pData));
    // The fixture owns the data that Create hands back. It is released with the fixture's members,
    // after TearDown has destroyed the popup's window.
    m_data.reset(pData);
    CCell* pCell = m_p->GetCell(c, r);
    CCellType* pType = Access(m_p).GiveType(pCell, kCellCombo);
    // The type holds the bare address of a fixture member as an integer. No ownership passes,
    // which is why TearDown must zero this field before the grid goes.
    pType->m_data = reinterpret_cast<INT_PTR>(&m_list);
    m_pComboType = pType;
    // For a Combo cell the flags hold the zero-based row chosen in the list, and -1 means that no
    // row is chosen yet.
    pCell->m_nFlags = static_cast<DWORD>(-1);
    return pCell;
  }

  CComboPopup m_list;
  std::unique_ptr<CComboData> m_data;
  // Not owned, and null in tests without a Combo cell. It remembers one type only, so a second
  // MakeComboCell call in the same test would leave the first type's pointer uncleared in
  // TearDown.
  CCellType* m_pComboType = nullptr;
};

TEST_F(Editing, CommitWithoutTypingFiresNothingAndOnlyCloses) {
  Put(L"CellText", L"1;1", L"kept");
  Begin(1, 1);
  ASSERT_TRUE(Mgr().IsEditVisible());
  EXPECT_EQ(S(Mgr().GetText()), L"kept");
  EXPECT_EQ(Events(kBeforeEdit).size(), 1u);
  // Drops the BeforeEdit just checked, so that the empty list below speaks for the commit alone.
  m_sink->calls.clear();
  // Closing an unmodified edit counts as success even though nothing is validated or written.
  EXPECT_TRUE(m_p->CommitCellEdit(CCellPosition(1, 1)));
  EXPECT_FALSE(Mgr().IsEditVisible());
  EXPECT_TRUE(m_sink->calls.empty());
  EXPECT_EQ(CellText(L"1;1"), L"kept");
}

TEST_F(Editing, ASelectableCellCountsItsAttemptsAndNeverOpens) {
  Put(L"CellProtection", L"1;1", L"Selectable");
  Put(L"CellProtection", L"2;1", L"Selectable");
  // The attempt number runs 1, 2, 3 for the same cell, and the text that would have started the
  // edit travels along as the third argument.
  for (int i = 0; i < 3; ++i) Begin(1, 1, L"q");
  Begin(2, 1);
  EXPECT_FALSE(Mgr().IsEditVisible());
  const auto attempts = Events(kOnEditAttempt);
  ASSERT_EQ(attempts.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Arg(attempts[i], 0), L"1;1");
    EXPECT_EQ(ArgLong(attempts[i], 1), i + 1);
    EXPECT_EQ(Arg(attempts[i], 2), L"q");
  }
  EXPECT_EQ(Arg(attempts[3], 0), L"2;1");
  EXPECT_EQ(ArgLong(attempts[3], 1), 1) << "another cell starts again";
  EXPECT_TRUE(Events(kBeforeEdit).empty());
}

TEST_F(Editing, BeforeEditCancelKeepsTheWindowClosedAndRefusedKindsNeverOpen) {
  // The map gives, for an event id, the value its handler puts into Cancel; ids not in the map
  // leave Cancel alone.
  m_cancelOn[kBeforeEdit] = 1;
  Begin(2, 2);
  const auto asked = Events(kBeforeEdit);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(Arg(asked[0], 0), L"2;2");
  EXPECT_EQ(Arg(asked[0], 1), L"Test");
  EXPECT_FALSE(Mgr().IsEditVisible());
  m_cancelOn.clear();
  m_sink->calls.clear();
  // A Push Button, an enabled Check Box and a locked cell open nothing.
  Access(m_p).SetType(1, 1, kCellPushButton, kCellTypeEnabled);
  Access(m_p).SetType(2, 1, kCellCheckBox, kCellTypeEnabled);
  Put(L"CellProtected", L"3;1", L"1");
  for (int c = 1; c <= 3; ++c) Begin(c, 1);
  EXPECT_FALSE(Mgr().IsEditVisible());
  // These cells are refused before the host is asked, unlike the cancelled edit above, where
  // BeforeEdit did fire.
  EXPECT_TRUE(Events(kBeforeEdit).empty());
}

TEST_F(Editing, TypingStartsWithTheCaretAfterTheTypedText) {
  Put(L"CellText", L"1;1", L"old");
  Begin(1, 1, L"n");
  EXPECT_EQ(S(Mgr().GetText()), L"n");
  EXPECT_TRUE(Mgr().GetModify()) << "an edit started by typing counts as a change";
  EXPECT_EQ(Mgr().GetSelStart(), 1);
  EXPECT_EQ(Mgr().GetSelEnd(), 1);
  // Started otherwise the whole text is selected.
  m_p->HideEditWindow();
  // Hiding the window dropped the typed "n" without a commit, so the edit opens again on "old" and
  // the selection runs from 0 to 3.
  Begin(1, 1);
  EXPECT_EQ(Mgr().GetSelStart(), 0);
  EXPECT_EQ(Mgr().GetSelEnd(), 3);
  EXPECT_FALSE(Mgr().GetModify());
}

TEST_F(Editing, InvalidDataShowsTheBoxWithTheTypedTextAndKeepsTheEditOpen) {
  // Pattern, output conversion, message, box, box sets Cancel 2, no validation.
  Put(L"CellConv", L"1;1",
      L"(MD2)" + FM() + L"" + FM() + L"Not a number: @DATA (@DATA)" + FM() + L"1" + FM() + L"1");
  Begin(1, 1);
  Type(L"zz");
  EXPECT_FALSE(m_p->CommitCellEdit(CCellPosition(1, 1)));
  ASSERT_EQ(g_boxes.size(), 1u);
  // Each @DATA in the message is replaced, not just the first one.
  EXPECT_EQ(g_boxes[0].text, L"Not a number: zz (zz)");
  EXPECT_EQ(g_boxes[0].caption, L"Invalid Data");
  // Only the icon bits are compared, so the box's buttons may change without breaking this check.
  EXPECT_EQ(g_boxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
  EXPECT_TRUE(Mgr().IsEditVisible());
  EXPECT_EQ(S(Mgr().GetText()), L"zz");
  EXPECT_EQ(Mgr().GetSelStart(), 0) << "Cancel 2 selects the typed text";
  EXPECT_EQ(Mgr().GetSelEnd(), 2);
  EXPECT_EQ(m_p->GetCancel(), 2);
  // Validation comes before the update events, so a refused text never reaches a BeforeUpdate
  // handler.
  EXPECT_TRUE(Events(kBeforeUpdate).empty());
  EXPECT_EQ(CellText(L"1;1"), L"");
  // A valid text then commits.
  Mgr().SetText(L"MD2:12");
  // The flag is set by hand because a commit of an unmodified edit only closes the window and
  // would store nothing.
  Mgr().SetModify(TRUE);
  EXPECT_TRUE(m_p->CommitCellEdit(CCellPosition(1, 1)));
  EXPECT_EQ(CellText(L"1;1"), L"MD2:12");
}

TEST_F(Editing, WithoutTheBoxOnInvalidDataFiresAndBeforeUpdateOnlyWhenNotCancelled) {
  Put(L"CellConv", L"1;1", L"(MD2)" + FM() + L"" + FM() + L"msg" + FM() + L"0" + FM() + L"1");
  // The refusing pass runs first and stores nothing, so the second pass starts from the same empty
  // cell. With Cancel 1 the commit fails before BeforeUpdate; with Cancel 0 the same invalid text
  // is let through and BeforeUpdate fires once.
  for (long cancel : {1L, 0L}) {
    m_sink->calls.clear();
    if (cancel)
      m_cancelOn[kOnInvalidData] = cancel;
    else
      m_cancelOn.erase(kOnInvalidData);
    Begin(1, 1);
    Type(L"zz");
    EXPECT_EQ(m_p->CommitCellEdit(CCellPosition(1, 1)) != FALSE, cancel == 0);
    const auto invalid = Events(kOnInvalidData);
    ASSERT_EQ(invalid.size(), 1u);
    EXPECT_EQ(Arg(invalid[0], 0), L"1;1");
    EXPECT_EQ(Arg(invalid[0], 1), L"zz");
    EXPECT_EQ(Arg(invalid[0], 2), L"(MD2)");
    EXPECT_EQ(Arg(invalid[0], 3), L"msg");
    EXPECT_EQ(Events(kBeforeUpdate).size(), cancel ? 0u : 1u);
    EXPECT_TRUE(g_boxes.empty());
  }
}

TEST_F(Editing, UpdateEventsCarryTheOldTextAndTheOutputConversion) {
  Put(L"CellText", L"2;3", L"before");
  // The pattern is left empty, so every text passes validation and only the output conversion acts
  // on it.
  Put(L"CellConv", L"2;3", L"" + FM() + L"MD2" + FM() + L"the message");
  Begin(2, 3);
  Mgr().SetText(L"");
  Type(L"5");
  EXPECT_TRUE(m_p->CommitCellEdit(CCellPosition(2, 3)));
  const auto before = Events(kBeforeUpdate);
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(Arg(before[0], 0), L"2;3");
  EXPECT_EQ(Arg(before[0], 1), L"5");
  // BeforeUpdate carries the pattern in this place, empty here, whereas AfterUpdate carries the
  // output conversion in the same place.
  EXPECT_EQ(Arg(before[0], 2), L"");
  EXPECT_EQ(Arg(before[0], 3), L"the message");
  EXPECT_EQ(Arg(before[0], 4), L"before");
  const auto after = Events(kAfterUpdate);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(Arg(after[0], 1), L"5");
  EXPECT_EQ(Arg(after[0], 2), L"MD2") << "the output conversion, not the pattern";
  EXPECT_EQ(Arg(after[0], 3), L"before");
  EXPECT_EQ(CellText(L"2;3"), L"MD2:5") << "stored through the output conversion";
  EXPECT_FALSE(Mgr().IsEditVisible());
  // The undo slot holds the cell's text from before.
  EXPECT_EQ(S(Access(m_p).UndoText()), L"before");
  // A BeforeUpdate handler's Cancel keeps the text out of the cell.
  m_cancelOn[kBeforeUpdate] = 1;
  Begin(2, 3);
  // Begin has selected the whole text, so the typed "9" replaces it and marks the edit modified,
  // which the commit needs in order to reach BeforeUpdate.
  Type(L"9");
  EXPECT_FALSE(m_p->CommitCellEdit(CCellPosition(2, 3)));
  EXPECT_TRUE(Mgr().IsEditVisible());
  EXPECT_EQ(CellText(L"2;3"), L"MD2:5");
}

TEST_F(Editing, WithoutTheShellLibraryAPatternNeverCommitsButEscapeAbandons) {
  // Loading a name that does not exist leaves the control without the conversion functions that a
  // pattern needs.
  Access(m_p).RevShell().Load(L"no-such-shell-library.dll");
  Put(L"CellText", L"1;1", L"safe");
  Put(L"CellConv", L"1;1", L"(MD2)" + FM() + L"" + FM() + L"bad" + FM() + L"1" + FM() + L"1");
  Begin(1, 1);
  Mgr().SetText(L"");
  // Text of this form passes the same pattern in the other tests, so the refusal below comes from
  // the absent library and not from the text.
  Type(L"MD2:1");
  EXPECT_FALSE(m_p->CommitCellEdit(CCellPosition(1, 1)));
  EXPECT_EQ(g_boxes.size(), 1u);
  EXPECT_TRUE(Mgr().IsEditVisible());
  // Escape typed in the edit reaches the grid, which abandons the edit.
  Mgr().GetActive().SendMessage(WM_KEYDOWN, VK_ESCAPE, 1);
  Pump();
  Pump();
  EXPECT_FALSE(Mgr().IsEditVisible());
  EXPECT_EQ(CellText(L"1;1"), L"safe");
  EXPECT_TRUE(Events(kBeforeUpdate).empty());
}

TEST_F(Editing, WindowByAlignmentAndLinesAndALongTextOpensLarger) {
  Put(L"CellAlignment", L"2;2", L"" + FM() + L"Center");
  Put(L"CellMultilined", L"2;2", L"1");
  const std::wstring alignment = Get(L"CellAlignment", L"2;2");
  Begin(2, 2);
  ASSERT_TRUE(Mgr().IsEditVisible()) << alignment;
  // The edit window is picked by alignment and line mode: a centred multiline cell gets 6005, a
  // multiline cell with the default alignment gets 6004 in the next test.
  EXPECT_EQ(Mgr().GetActiveId(), 6005u) << alignment;
  m_p->HideEditWindow();
  Put(L"CellText", L"2;2",
      L"a long text of many words that cannot be read in a cell as small as this one is");
  Begin(2, 2);
  CRect cell = m_p->GetCellRectangle(2, 2);
  CRect edit;
  Mgr().GetActive().GetWindowRect(&edit);
  // GetWindowRect answers in screen coordinates while the cell's rectangle is in the grid's client
  // coordinates, so one must be converted before they are compared.
  m_p->ScreenToClient(&edit);
  EXPECT_GT(edit.Height(), cell.Height());
  EXPECT_GE(edit.Width(), cell.Width() + 1);
  CRect desktop;
  ::GetWindowRect(::GetDesktopWindow(), &desktop);
  CRect screen;
  Mgr().GetActive().GetWindowRect(&screen);
  // The desktop limit is checked on the unconverted screen rectangle, since the desktop's own
  // rectangle is in screen coordinates.
  EXPECT_LE(screen.right, desktop.right);
  EXPECT_LE(screen.bottom, desktop.bottom);
}

TEST_F(Editing, TypingIntoAMultilineEditGrowsItAndEmptyingItShrinksIt) {
  Put(L"CellMultilined", L"1;1", L"1");
  Begin(1, 1);
  ASSERT_EQ(Mgr().GetActiveId(), 6004u);
  CRect before;
  Mgr().GetActive().GetWindowRect(&before);
  Type(L"words and more words that do not fit into the cell's width at all");
  CRect grown;
  Mgr().GetActive().GetWindowRect(&grown);
  // The edit grows to the right and downwards only; its corner has to stay on the cell.
  EXPECT_EQ(grown.TopLeft(), before.TopLeft());
  EXPECT_GT(grown.Height(), before.Height()) << "the update notification fits the text";
  CRect client;
  m_p->GetClientRect(&client);
  m_p->ClientToScreen(&client);
  // Growth while typing stops at the grid's client area, a tighter limit than the desktop checked
  // in the test before.
  EXPECT_LE(grown.right, client.right);
  EXPECT_LE(grown.bottom, client.bottom);
  Mgr().SelectAll();
  Mgr().GetActive().SendMessage(WM_KEYDOWN, VK_DELETE, 1);
  Pump();
  EXPECT_EQ(S(Mgr().GetText()), L"");
  CRect shrunk;
  Mgr().GetActive().GetWindowRect(&shrunk);
  // An emptied edit goes back to exactly the cell's size and no smaller, so it still covers the
  // cell.
  EXPECT_EQ(shrunk.Size(), CSize(Mgr().GetCellWidth(), Mgr().GetCellHeight()));
}

TEST_F(Editing, AComboCellCommitsTheValueOfItsChosenRowAndTakesAChosenEntry) {
  CCell* pCell = MakeComboCell(1, 2);
  Begin(1, 2);
  ASSERT_TRUE(Mgr().IsEditVisible());
  EXPECT_EQ(Access(m_p).ComboPos(), CCellPosition(1, 2));
  EXPECT_EQ(Access(m_p).ComboPopup(), &m_list);
  EXPECT_TRUE(m_list.IsPopupVisible()) << "field 9 drops the list at once";
  EXPECT_EQ(Mgr().GetActiveId(), 6001u);
  // The list's choice is the cell's; the commit takes its value column.
  Mgr().SetText(L"");
  Type(L"typed");
  // Row 1 is x, y, z's second entry, so the commit stores "y" although the edit shows "typed".
  pCell->m_nFlags = 1;
  EXPECT_TRUE(m_p->CommitCellEdit(CCellPosition(1, 2)));
  EXPECT_EQ(CellText(L"1;2"), L"y");
  // An entry chosen in the list goes into the open edit, marked changed.
  m_sink->calls.clear();
  Begin(1, 2);
  pCell->m_nFlags = 2;
  const std::wstring chosen = L"z";
  // The text is passed as a bare pointer. That works because SendMessage returns only after the
  // grid has handled the message, while the string is still alive.
  m_p->SendMessage(kComboPopupSelect, 2, reinterpret_cast<LPARAM>(chosen.c_str()));
  EXPECT_EQ(S(Mgr().GetText()), L"z");
  EXPECT_TRUE(Mgr().GetModify());
  EXPECT_FALSE(Access(m_p).ComboPos().IsValid()) << "the list closed";
  EXPECT_FALSE(m_list.IsPopupVisible());
  const auto clicked = Events(kOnComboClicked);
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(Arg(clicked[0], 0), L"1;2");
  // The event counts rows from 1, so the zero-based row 2 is reported as 3.
  EXPECT_EQ(ArgLong(clicked[0], 1), 3);
  EXPECT_EQ(Arg(clicked[0], 2), L"z");
}

TEST_F(Editing, AnOpenComboEditKeepsTheFocusFrameOffItsButton) {
  constexpr COLORREF kMagenta = RGB(255, 0, 255);
  MakeComboCell(1, 1);
  // Keeps the list from dropping when the edit opens, so the popup plays no part in what is
  // measured.
  m_list.m_bOwnerFlag9 = 0;
  // The focus frame belongs to the current cell, which Begin does not set.
  Access(m_p).SelPos() = CCellPosition(1, 1);
  m_p->SetSelectionStyle((FM() + FM() + FM() + L"Magenta").c_str());
  const auto paint = [&] {
    // The flag is forced before each paint, so the frame is drawn without the test window holding
    // the real focus.
    Access(m_p).HasFocus() = 1;
    RECT rc;
    ::GetClientRect(m_p->GetSafeHwnd(), &rc);
    auto dib = std::make_unique<zel::testing::DibTarget>(rc.right, rc.bottom);
    ::SendMessageW(m_p->GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib->dc()),
                   PRF_CLIENT);
    return dib;
  };
  const CRect cell = m_p->GetCellRectangle(1, 1);
  // Beside the button, left of the frame's outer line.
  const RECT strip = {cell.right - 14, cell.top + 4, cell.right - 1, cell.bottom - 4};
  EXPECT_GT(paint()->CountColor(strip, kMagenta), 0) << "without an edit the frame covers it";
  Begin(1, 1);
  ASSERT_TRUE(Mgr().IsEditVisible());
  EXPECT_EQ(paint()->CountColor(strip, kMagenta), 0);
  Access(m_p).FrameOverButton() = 1;
  EXPECT_GT(paint()->CountColor(strip, kMagenta), 0) << "allowed to cover it";
}

TEST_F(Editing, ComboDropDownOpensHidesAndHonoursBeforeEdit) {
  MakeComboCell(1, 1);
  m_list.m_bOwnerFlag9 = 0;
  Access(m_p).SelPos() = CCellPosition(1, 1);
  m_cancelOn[kBeforeEdit] = 1;
  // The put itself succeeds even when the handler refuses the drop; the refusal shows only in the
  // property reading 0 afterwards.
  EXPECT_TRUE(PutP(L"ComboDropDown", L"1").ok());
  auto asked = Events(kBeforeEdit);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(Arg(asked[0], 1), L"ComboDropDown");
  EXPECT_FALSE(m_list.IsPopupVisible());
  EXPECT_EQ(GetP(L"ComboDropDown"), L"0");
  m_cancelOn.clear();
  EXPECT_TRUE(PutP(L"ComboDropDown", L"1").ok());
  EXPECT_TRUE(m_list.IsPopupVisible()) << "dropped whatever field 9 says";
  EXPECT_EQ(GetP(L"ComboDropDown"), L"1");
  EXPECT_TRUE(PutP(L"ComboDropDown", L"0").ok());
  EXPECT_FALSE(m_list.IsPopupVisible());
  EXPECT_EQ(GetP(L"ComboDropDown"), L"0");
  EXPECT_TRUE(Mgr().IsEditVisible()) << "hiding the list leaves the edit open";
  // Not a Combo cell: nothing.
  m_p->HideEditWindow();
  Access(m_p).SelPos() = CCellPosition(2, 1);
  m_sink->calls.clear();
  EXPECT_TRUE(PutP(L"ComboDropDown", L"1").ok());
  EXPECT_TRUE(Events(kBeforeEdit).empty());
}

TEST_F(Editing, EditMethodsAndProperties) {
  // A filled last record: every record may be entered.
  Put(L"CellText", L"1;4", L"last");
  // EditCell moves without position events and opens with its reason.
  Invoke(L"EditCell", DISPATCH_METHOD, {L"2" + FM() + L"3"});
  EXPECT_TRUE(Events(kPosChanged).empty());
  auto asked = Events(kBeforeEdit);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(Arg(asked[0], 1), L"EditCell Method");
  ASSERT_TRUE(Mgr().IsEditVisible());
  Type(L"text");
  // The answer is the stored text, then the cell as column and row, so a host learns which cell
  // the commit went to.
  EXPECT_EQ(Invoke(L"UpdateCellEdit", DISPATCH_METHOD, {}).Text(),
            L"text" + FM() + L"2" + VM() + L"3");
  EXPECT_EQ(CellText(L"2;3"), L"text");
  // Without an open edit it reports the current cell.
  EXPECT_EQ(Invoke(L"UpdateCellEdit", DISPATCH_METHOD, {}).Text(),
            L"text" + FM() + L"2" + VM() + L"3");

  // An empty index means the current cell, still 2;3 after the commit above.
  Invoke(L"EditCell", DISPATCH_METHOD, {L""});
  ASSERT_TRUE(Mgr().IsEditVisible());
  EXPECT_TRUE(PutP(L"EditText", L"abcdef").ok());
  EXPECT_EQ(GetP(L"EditText"), L"abcdef");
  // The property counts positions from 1 and the edit from 0, so 2 and 4 become 1 and 3, which
  // selects "bc" of "abcdef".
  EXPECT_TRUE(PutP(L"EditSelection", L"2" + FM() + L"4").ok());
  EXPECT_EQ(GetP(L"EditSelection"), L"2" + FM() + L"4");
  EXPECT_EQ(Mgr().GetSelStart(), 1);
  EXPECT_EQ(Mgr().GetSelEnd(), 3);
  EXPECT_TRUE(PutP(L"EditSelection", L"" + FM() + L"6").ok());
  EXPECT_EQ(GetP(L"EditSelection"), L"2" + FM() + L"6") << "an empty start keeps the start";
  Mgr().SetModify(TRUE);
  // The value is thrown away; the call is made only to see whether reading disturbs the modified
  // flag.
  GetP(L"EditSelection");
  EXPECT_TRUE(Mgr().GetModify()) << "reading the selection keeps the modified flag";
  Invoke(L"AbortCellEdit", DISPATCH_METHOD, {});
  EXPECT_FALSE(Mgr().IsEditVisible());
  EXPECT_EQ(CellText(L"2;3"), L"text");
  EXPECT_EQ(GetP(L"EditText"), L"");
  // Positions of an open edit start at 1, so 0 and 0 cannot be mistaken for a caret at the start
  // of the text.
  EXPECT_EQ(GetP(L"EditSelection"), L"0" + FM() + L"0");

  // Focus 0 leaves the focus where it is.
  const HWND hFocus = ::GetFocus();
  EXPECT_TRUE(PutP(L"Focus", L"0").ok());
  EXPECT_EQ(::GetFocus(), hFocus);

  // No current cell and an empty index: nothing.
  Access(m_p).SelPos() = CCellPosition(-1, -1);
  m_sink->calls.clear();
  Invoke(L"EditCell", DISPATCH_METHOD, {L""});
  EXPECT_FALSE(Mgr().IsEditVisible());
  EXPECT_TRUE(m_sink->calls.empty());
  // With neither an edit nor a current cell the method answers with an empty text and no
  // separators.
  EXPECT_EQ(Invoke(L"UpdateCellEdit", DISPATCH_METHOD, {}).Text(), L"");
}

TEST_F(Editing, AnswersTheEscapeAndCommitQuestions) {
  EXPECT_EQ(m_p->SendMessage(ZEL_WM_QUERYESCAPE), 0);
  Begin(1, 1);
  // While an edit is open the grid claims the Escape key for itself by answering 1. SingleEscape
  // turns that answer back to 0 even though the edit stays open.
  EXPECT_EQ(m_p->SendMessage(ZEL_WM_QUERYESCAPE), 1);
  EXPECT_EQ(Mgr().GetActive().SendMessage(ZEL_WM_QUERYESCAPE), 1) << "the edit asks the grid";
  Access(m_p).SingleEscape() = 1;
  EXPECT_EQ(m_p->SendMessage(ZEL_WM_QUERYESCAPE), 0);
  Access(m_p).SingleEscape() = 0;
  // 0x4C9 commits: 1 when refused.
  Access(m_p).SelPos() = CCellPosition(1, 1);
  // The pattern is put while the edit is already open and still refuses the commit below, so the
  // commit works with the cell's present conversion.
  Put(L"CellConv", L"1;1", L"(MD2)" + FM() + L"" + FM() + L"bad" + FM() + L"1" + FM() + L"0");
  Type(L"q");
  EXPECT_EQ(Mgr().GetActive().SendMessage(ZEL_WM_QUERYKEEPFOCUS), 1);
  EXPECT_FALSE(m_p->QueryReady()) << "the form may not close over a refused edit";
  Mgr().SetText(L"MD2:4");
  Mgr().SetModify(TRUE);
  EXPECT_EQ(m_p->SendMessage(ZEL_WM_QUERYKEEPFOCUS), 0);
  EXPECT_FALSE(Mgr().IsEditVisible());
}

TEST_F(Editing, AMoveCommitsFirstAndEditModeOpensOnArrival) {
  Access(m_p).SelPos() = CCellPosition(1, 1);
  Put(L"CellConv", L"1;1", L"(MD2)" + FM() + L"" + FM() + L"bad" + FM() + L"1" + FM() + L"1");
  Begin(1, 1);
  Type(L"q");
  // Clears the BeforeEdit of Begin, so the single one counted further down is that of the arrival
  // in 3;1.
  m_sink->calls.clear();
  m_p->SetCurrentCell(CCellPosition(2, 1), TRUE, TRUE, TRUE, FALSE, L"RIGHT", 0);
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(1, 1)) << "a refused commit keeps the cell";
  EXPECT_TRUE(Events(kPosChanged).empty());
  Mgr().SetText(L"MD2:1");
  Mgr().SetModify(TRUE);
  Put(L"CellEditMode", L"3;1", L"Edit");
  Access(m_p).HasFocus() = 1;
  m_p->SetCurrentCell(CCellPosition(3, 1), TRUE, TRUE, TRUE, FALSE, L"RIGHT", 0);
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(3, 1));
  EXPECT_EQ(CellText(L"1;1"), L"MD2:1");
  EXPECT_TRUE(Mgr().IsEditVisible()) << "Edit mode opens on arrival";
  auto asked = Events(kBeforeEdit);
  ASSERT_EQ(asked.size(), 1u);
  // The reason given to the move is handed on to BeforeEdit.
  EXPECT_EQ(Arg(asked[0], 1), L"RIGHT");
  // Current mode opens only when an edit was open on the cell left.
  m_p->SetCurrentCell(CCellPosition(2, 2), TRUE, TRUE, TRUE, FALSE, L"DOWN", 0);
  EXPECT_TRUE(Mgr().IsEditVisible());
  // Closes the edit without a commit, so the next move leaves a cell that has no open edit and
  // Current mode has nothing to carry over.
  m_p->HideEditWindow();
  m_p->SetCurrentCell(CCellPosition(2, 3), TRUE, TRUE, TRUE, FALSE, L"DOWN", 0);
  EXPECT_FALSE(Mgr().IsEditVisible());
}

TEST_F(Editing, CellTextReachesTheOpenEditAndTypingMakesARecordNotBlank) {
  Access(m_p).SelPos() = CCellPosition(1, 2);
  Begin(1, 2);
  EXPECT_TRUE(m_p->IsRecordBlank(2));
  Type(L"x");
  // The cell itself still has no text at this point; the record counts as filled only because the
  // open edit does.
  EXPECT_FALSE(m_p->IsRecordBlank(2)) << "the text being typed counts";
  Put(L"CellText", L"1;2", L"put");
  EXPECT_EQ(S(Mgr().GetText()), L"put");
  // Another cell's text leaves the edit alone.
  Put(L"CellText", L"2;2", L"other");
  EXPECT_EQ(S(Mgr().GetText()), L"put");
}

TEST_F(Editing, AScrollCommitsAndHidesTheEdit) {
  // Sixty records give the grid room to scroll; in a grid that fits its window the position could
  // not change.
  Dimension(3, 60);
  Access(m_p).SelPos() = CCellPosition(1, 1);
  Put(L"CellConv", L"1;1", L"(MD2)" + FM() + L"" + FM() + L"bad" + FM() + L"1" + FM() + L"1");
  Begin(1, 1);
  Type(L"q");
  const std::wstring before = GetP(L"ScrollPos");
  m_p->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  EXPECT_EQ(GetP(L"ScrollPos"), before) << "a refused commit stops the scroll";
  EXPECT_TRUE(Mgr().IsEditVisible());
  Mgr().SetText(L"MD2:3");
  Mgr().SetModify(TRUE);
  // The same scroll request as before now goes through, because the commit it makes first
  // succeeds.
  m_p->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  EXPECT_NE(GetP(L"ScrollPos"), before);
  EXPECT_FALSE(Mgr().IsEditVisible());
  EXPECT_EQ(CellText(L"1;1"), L"MD2:3");
}

TEST_F(Editing, AnOpenEditFollowsItsCellInTheLayout) {
  Access(m_p).SelPos() = CCellPosition(2, 2);
  Begin(2, 2);
  Type(L"kept");
  // Widening column 1 pushes column 2 to the right, so the edit has to move although its own cell
  // keeps its width.
  m_p->GetColumnHeader(1)->m_fWidth = 120;
  m_p->RecalcLayout(nullptr, TRUE);
  const CRect cell = m_p->GetCellRectangle(2, 2);
  CRect edit;
  Mgr().GetActive().GetWindowRect(&edit);
  m_p->ScreenToClient(&edit);
  EXPECT_EQ(edit.left, cell.left);
  EXPECT_EQ(edit.top, cell.top);
  EXPECT_EQ(S(Mgr().GetText()), L"kept");
  EXPECT_TRUE(Mgr().GetModify());
  // A new font of the cell's appearance reaches the open edit.
  Put(L"CellFont", L"2;2", L"Courier New" + SVM() + L"-20");
  // The handles themselves are compared: the edit uses the appearance's own font object, so that
  // font must not be deleted while the edit still uses it.
  EXPECT_EQ(Mgr().GetActive().SendMessage(WM_GETFONT),
            reinterpret_cast<LRESULT>(m_p->GetCellAppearanceAt(2, 2)->m_font.GetSafeHandle()));
}

// Host texts of the edit members, mutated: the current cell stays in the
// grid or none, an open edit stays over the current cell, and a selection
// read back lies inside the edit's text.
TEST_F(Editing, MutatedEditTextsKeepTheEditConsistent) {
  Dimension(4, 6);
  const std::wstring fm = FM();
  struct Member {
    const wchar_t* name;
    WORD flags;
    std::vector<std::wstring> samples;
  };
  const std::vector<Member> members = {
      {L"EditCell",
       DISPATCH_METHOD,
       {L"2" + fm + L"3", fm, L" 4 " + fm + L" 6 ", L"-1" + fm + L"9"}},
      {L"EditSelection", DISPATCH_PROPERTYPUT, {L"2" + fm + L"4", fm + L"3", L"0" + fm + L"-7"}},
      {L"EditText", DISPATCH_PROPERTYPUT, {L"abc", L"line" + fm + L"two"}},
      {L"ComboDropDown", DISPATCH_PROPERTYPUT, {L"1", L"0", L"x"}},
  };
  auto a = Access(m_p);
  for (const Member& m : members) {
    zel::testing::FuzzOptions options;
    // The count applies to each member, so the four members take 400 mutated texts each.
    options.count = 400;
    zel::testing::FuzzText(
        m.samples,
        [&](const std::wstring& text) -> std::string {
          // Opens an edit at 1;1 whenever none is open, so that members acting on an open edit
          // have one to act on.
          if (!Mgr().IsEditVisible()) Invoke(L"EditCell", DISPATCH_METHOD, {L"1" + fm + L"1"});
          Invoke(m.name, m.flags, {text});
          const CCellPosition sel = a.SelPos();
          // Both counts include the header line, so with 4 data columns the count is 5 and 4 is
          // the highest valid column.
          if (sel.IsValid() &&
              (sel.m_nCol >= m_p->GetColCount() || sel.m_nRow >= m_p->GetRowCount()))
            return "the current cell left the grid";
          if (Mgr().IsEditVisible()) {
            const int n = Mgr().GetText().GetLength();
            const int a0 = Mgr().GetSelStart(), a1 = Mgr().GetSelEnd();
            // The rule is 0 <= start <= end <= length; an empty selection at the end of the text
            // still passes.
            if (a0 < 0 || a1 < a0 || a1 > n) return "a selection outside the text";
            if (!sel.IsValid()) return "an edit open without a current cell";
          }
          // Commits what the text left behind, so the next round does not inherit this round's
          // open edit.
          Invoke(L"UpdateCellEdit", DISPATCH_METHOD, {});
          // An empty string tells the fuzzer that the text passed; any other result is the
          // description of a failure.
          return std::string();
        },
        options);
  }
  Invoke(L"AbortCellEdit", DISPATCH_METHOD, {});
}

}  // namespace

namespace {

TEST_F(Editing, AFullyProtectedCurrentCellGivesWayToTheNextEnterableOne) {
  constexpr DISPID kPosChanging = 4;
  Access(m_p).QuickTabOut() = 0;  // the blank records are entered as any
  Access(m_p).SelPos() = CCellPosition(2, 1);
  m_sink->calls.clear();
  ASSERT_TRUE(Put(L"CellProtection", L"2;1", L"Full").ok());
  // The search goes on along the record, so from 2;1 the next enterable cell is 3;1.
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(3, 1));
  ASSERT_EQ(Events(kPosChanging).size(), 1u);
  const auto moved = Events(kPosChanged);
  ASSERT_EQ(moved.size(), 1u);
  // The event names the new cell first and the old one second. The reason is empty because the
  // move came from a property and not from a key.
  EXPECT_EQ(Arg(moved[0], 0), L"3;1");
  EXPECT_EQ(Arg(moved[0], 1), L"2;1");
  EXPECT_EQ(Arg(moved[0], 2), L"");
  // Selectable cells are passed over; at the grid's end the search starts
  // again from its first cell.
  ASSERT_TRUE(Put(L"CellProtection", L"1-3;2-4", L"Selectable").ok());
  // With records 2 to 4 only selectable and 2;1 already Full, this leaves 1;1 as the only
  // enterable cell, which the search reaches by starting over.
  ASSERT_TRUE(Put(L"CellProtected", L"3;1", L"1").ok());
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(1, 1));
  // Without any enterable cell there is no current cell.
  m_sink->calls.clear();
  ASSERT_TRUE(Put(L"CellProtection", L"1;1", L"Full").ok());
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(-1, -1));
  // Losing the current cell altogether is silent: hosts get PosChanged for a move to another cell
  // but not for this.
  EXPECT_TRUE(Events(kPosChanged).empty());
  // A protection other than Full leaves the current cell where it is.
  ASSERT_TRUE(Put(L"CellProtection", L"All;All", L"None").ok());
  Access(m_p).SelPos() = CCellPosition(2, 2);
  // A read-only cell may still be the current one, so no search for another cell starts.
  ASSERT_TRUE(Put(L"CellProtection", L"2;2", L"Read Only").ok());
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(2, 2));
}

}  // namespace
