// The grid's keyboard on an EditTable made in the test process on a shown
// form, keys sent as messages with the modifiers set by SetKeyboardState:
// the navigation table and its enabling mask, held keys, the end of the grid
// (new records, leaving for the host), Insert, Delete, Escape, presses by
// Space, Enter and the function keys, typing, the keyboard hook's keys and
// mutated key names.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "server/combo/ComboPopup.h"
#include "controls/edittable/tests/KeysFixture.h"
#include "core/graphics/ColorUtils.h"
#include "server/shared/ZELMessages.h"
#include "zel/testing/Fuzz.h"

namespace {

using namespace edittable_test;

using Keys = KeysTest;

// From field 2 of record 2 in a grid of 3 fields and 4 records, all on
// screen.
TEST_F(Keys, EachNavigationKeyMovesWithItsButtonUnlessItsBitIsCleared) {
  // One row for a key with its modifiers. The name is the NavKeyEnabled key, and plain and shifted
  // rows can share it: clearing UP must stop both Up and Shift+Up, while Tab and Shift+Tab have a
  // name each.
  struct Case {
    const wchar_t* name;
    UINT vk;
    bool shift, ctrl;
    // Written as field;record. From 2;2, END gives 3;2, the last field of the same record, and
    // CTRL_END gives 3;4, the last field of the last record. PGUP and PGDOWN keep field 2 and
    // reach records 1 and 4, because the four records fit on one screen.
    const wchar_t* target;
    // The text the position event must carry for this key. It differs between shifted and plain
    // rows even where both end on the same cell.
    const wchar_t* button;
  } cases[] = {
      {L"UP", VK_UP, false, false, L"2;1", L"Up"},
      {L"UP", VK_UP, true, false, L"2;1", L"Shift Up"},
      {L"DOWN", VK_DOWN, false, false, L"2;3", L"Down"},
      {L"RIGHT", VK_RIGHT, false, false, L"3;2", L"Right"},
      {L"RIGHT", VK_RIGHT, true, false, L"3;2", L"Shift Right"},
      {L"TAB", VK_TAB, false, false, L"3;2", L"Tab"},
      {L"ENTER", VK_RETURN, false, false, L"3;2", L"Enter"},
      {L"ENTER", VK_RETURN, true, false, L"3;2", L"Shift Enter"},
      {L"LEFT", VK_LEFT, false, false, L"1;2", L"Left Arrow"},
      {L"LEFT", VK_LEFT, true, false, L"1;2", L"Left Shift Arrow"},
      {L"SHIFT_TAB", VK_TAB, true, false, L"1;2", L"Shift Tab"},
      {L"HOME", VK_HOME, false, false, L"1;2", L"Home"},
      {L"END", VK_END, false, false, L"3;2", L"End"},
      {L"CTRL_HOME", VK_HOME, false, true, L"1;1", L"Ctrl Home"},
      {L"CTRL_END", VK_END, false, true, L"3;4", L"Ctrl End"},
      {L"CTRL_END", VK_END, true, true, L"3;4", L"Ctrl Shift End"},
      {L"CTRL_UP", VK_UP, false, true, L"2;1", L"Ctrl Up"},
      {L"CTRL_DOWN", VK_DOWN, false, true, L"2;4", L"Ctrl Down"},
      {L"CTRL_LEFT", VK_LEFT, false, true, L"1;2", L"Ctrl Left Arrow"},
      {L"CTRL_RIGHT", VK_RIGHT, false, true, L"3;2", L"Ctrl Right"},
      {L"PGUP", VK_PRIOR, false, false, L"2;1", L"Pageup"},
      {L"PGDOWN", VK_NEXT, false, false, L"2;4", L"Pagedown"},
      {L"CTRL_PGUP", VK_PRIOR, false, true, L"2;1", L"Ctrl Pageup"},
      {L"CTRL_PGDOWN", VK_NEXT, false, true, L"2;4", L"Ctrl Pagedown"},
  };
  // The rows do not depend on each other: the current cell is put back to 2;2 before both presses,
  // and the cleared bit is set again at the end.
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.name << " shift " << k.shift);
    GoTo(2, 2);
    // Cleared after GoTo, so only events caused by the key itself are counted below.
    m_sink->calls.clear();
    Press(k.vk, k.shift, k.ctrl);
    EXPECT_EQ(Current(), k.target);
    const auto moved = Events(kPosChanged);
    // An assertion rather than an expectation, because the lines below index the first event and
    // would read past an empty vector.
    ASSERT_EQ(moved.size(), 1u);
    // The event's arguments in order: new cell, old cell, button text, and the repeat count, which
    // is 1 for a single press.
    EXPECT_EQ(Arg(moved[0], 0), k.target);
    EXPECT_EQ(Arg(moved[0], 1), L"2;2");
    EXPECT_EQ(Arg(moved[0], 2), k.button);
    EXPECT_EQ(ArgLong(moved[0], 3), 1);
    EXPECT_TRUE(HostChars().empty());

    // With the key's bit cleared the grid leaves it alone.
    ASSERT_TRUE(Put(L"NavKeyEnabled", k.name, L"0").ok());
    EXPECT_EQ(Get(L"NavKeyEnabled", k.name), L"0");
    GoTo(2, 2);
    // The same press as above from the same cell, so the cleared bit is the only difference
    // between the two outcomes.
    m_sink->calls.clear();
    Press(k.vk, k.shift, k.ctrl);
    EXPECT_EQ(Current(), L"2;2");
    EXPECT_TRUE(Events(kPosChanged).empty());
    // The bit must be set again before the next row, since that row may use the same name. With UP
    // left cleared, the Shift+Up row would not move.
    ASSERT_TRUE(Put(L"NavKeyEnabled", k.name, L"1").ok());
  }
}

// The last argument of Press is the number of key-downs sent before the release. The grid reports
// a position change for every step and one summary event when the key comes up.
TEST_F(Keys, AHeldKeyCountsItsRepeatsAndReportsOnceOnRelease) {
  // Ten records leave room for the whole run: five steps down from record 1 end on record 6, so
  // the end of the grid and its new-record handling stay out of play.
  Dimension(3, 10);
  Fill();
  GoTo(1, 1);
  m_sink->calls.clear();
  Press(VK_DOWN, false, false, 5);
  EXPECT_EQ(Current(), L"1;6");
  const auto moved = Events(kPosChanged);
  ASSERT_EQ(moved.size(), 5u);
  // The fourth argument is the running repeat count, 1 for the first step up to 5 for the last, so
  // a host can tell a held key from separate presses.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ArgLong(moved[i], 3), i + 1);
  const auto done = Events(kOnKeyNavigationDone);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(ArgLong(done[0], 0), 5);

  // One press, or a held key that moved nothing, reports nothing.
  m_sink->calls.clear();
  // A single step from 1;6 to 1;7 gives no summary. Neither do three Ups at 1;1, where there is no
  // record above to move to. Both runs are checked by the one expectation below.
  Press(VK_DOWN);
  GoTo(1, 1);
  Press(VK_UP, false, false, 3);
  EXPECT_TRUE(Events(kOnKeyNavigationDone).empty());
}

// The last cell of the 3 by 4 grid is 3;4. Tab there has no next cell, so it either adds a record
// and goes to its first cell, 1;5, or passes the Tab to the host.
TEST_F(Keys, TabInTheLastCellAppendsARecordOrLeavesForTheHost) {
  GoTo(3, 4);
  Press(VK_TAB);
  EXPECT_EQ(m_p->GetRecordCount(), 5);
  EXPECT_EQ(Current(), L"1;5");
  const auto before = Events(kBeforeNewRecords), after = Events(kAfterNewRecords);
  ASSERT_EQ(before.size(), 1u);
  ASSERT_EQ(after.size(), 1u);
  // Both events carry the same arguments: the number of the first new record, 5, the count of new
  // records, 1, and the key that caused them.
  for (const auto& e : {before[0], after[0]}) {
    EXPECT_EQ(ArgLong(e, 0), 5);
    EXPECT_EQ(ArgLong(e, 1), 1);
    EXPECT_EQ(Arg(e, 2), L"Tab");
  }
  const auto moved = Events(kPosChanged);
  ASSERT_EQ(moved.size(), 1u);
  // The move into the new record is reported as New Record, not as Tab; the key itself is named
  // only in the two record events.
  EXPECT_EQ(Arg(moved[0], 2), L"New Record");
  EXPECT_TRUE(HostChars().empty());

  // Without new rows, or refused by the host, Tab leaves.
  Fill();
  struct Case {
    long newRows;
    long cancel;
  } cases[] = {{0, 0}, {1, 1}};
  // The first case has no rows to add; the second has one, but the host cancels it. The cancelling
  // case comes last because its m_cancelOn entry is not removed inside the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newRows);
    Access(m_p).NewRowCount() = c.newRows;
    if (c.cancel) m_cancelOn[kBeforeNewRecords] = c.cancel;
    GoTo(3, 5);
    m_sink->calls.clear();
    Press(VK_TAB);
    EXPECT_EQ(m_p->GetRecordCount(), 5);
    EXPECT_EQ(Current(), L"3;5");
    // The key reaches the host as a Tab character, and the current cell stays where it was.
    EXPECT_EQ(HostChars(), std::vector<UINT>{VK_TAB});
    EXPECT_TRUE(Events(kAfterNewRecords).empty());
  }
}

// Only Down appends at the end of the grid. The first Right goes from 2;4 to 3;4; the second finds
// no further field and neither wraps, appends nor leaves for the host.
TEST_F(Keys, DownAtTheEndAppendsAndRightDoesNothing) {
  GoTo(2, 4);
  Press(VK_RIGHT, false, false);
  Press(VK_RIGHT, false, false);
  EXPECT_EQ(Current(), L"3;4");
  EXPECT_EQ(m_p->GetRecordCount(), 4);
  EXPECT_TRUE(HostChars().empty());
  Press(VK_DOWN);
  EXPECT_EQ(m_p->GetRecordCount(), 5);
  const auto after = Events(kAfterNewRecords);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(Arg(after[0], 2), L"Down");
  EXPECT_EQ(Current(), L"1;5") << "QuickTabOut on: the record's first cell";
  // Off: at or after the current column.
  Fill();
  // With QuickTabOut off the column is kept: Down from 2;5 adds record 6 and lands on 2;6, where
  // the first part of the test landed on field 1.
  ASSERT_TRUE(PutP(L"QuickTabOut", L"0").ok());
  GoTo(2, 5);
  Press(VK_DOWN);
  EXPECT_EQ(Current(), L"2;6");
}

TEST_F(Keys, QuickTabOutLeavesFromTheFirstCellOfABlankLastRecord) {
  // Clears 1;4, 2;4 and 3;4, so the whole last record is blank. Tab from its first cell then means
  // there is nothing more to enter.
  for (int f = 1; f <= 3; ++f) Put(L"CellText", std::to_wstring(f) + L";4", L"");
  GoTo(1, 4);
  Press(VK_TAB);
  EXPECT_EQ(Current(), L"1;4");
  // Reading HostChars also empties it, which is why the check after the Right key sees no leftover
  // Tab.
  EXPECT_EQ(HostChars(), std::vector<UINT>{VK_TAB});
  // A Right key stays without leaving.
  Press(VK_RIGHT);
  EXPECT_EQ(Current(), L"1;4");
  EXPECT_TRUE(HostChars().empty());

  // With the property off, the same Tab on the same blank record is an ordinary move to the next
  // field, 2;4.
  ASSERT_TRUE(PutP(L"QuickTabOut", L"0").ok());
  EXPECT_EQ(GetP(L"QuickTabOut"), L"0");
  Press(VK_TAB);
  EXPECT_EQ(Current(), L"2;4");
  EXPECT_TRUE(HostChars().empty());
}

// Three keys, two characters: Shift+Tab at 1;1 and Ctrl+Enter at 2;2 reach the host, both as Tab,
// while Left at 1;1 does nothing. None of them may report a move.
TEST_F(Keys, ShiftTabAtTheStartAndCtrlEnterLeaveForTheHost) {
  GoTo(1, 1);
  Press(VK_TAB, true, false);
  Press(VK_LEFT);
  GoTo(2, 2);
  Press(VK_RETURN, false, true);
  EXPECT_EQ(HostChars(), (std::vector<UINT>{VK_TAB, VK_TAB}));
  EXPECT_TRUE(Events(kPosChanged).empty());
}

TEST_F(Keys, PassEnterKeyHandsEnterOnAfterTheMove) {
  GoTo(1, 2);
  Press(VK_RETURN);
  EXPECT_EQ(Current(), L"2;2");
  EXPECT_TRUE(HostChars().empty());
  // Any nonzero number is stored as on: 5 is put and 1 is read back.
  ASSERT_TRUE(PutP(L"PassEnterKey", L"5").ok());
  EXPECT_EQ(GetP(L"PassEnterKey"), L"1");
  Press(VK_RETURN);
  EXPECT_EQ(Current(), L"3;2");
  // Enter does both here: the grid moves from 2;2 to 3;2, and the host still receives the key.
  EXPECT_EQ(HostChars(), std::vector<UINT>{VK_RETURN});
  // A move refused by the host passes nothing.
  m_cancelOn[kPosChanging] = 1;
  Press(VK_RETURN);
  EXPECT_EQ(Current(), L"3;2");
  EXPECT_TRUE(HostChars().empty());
}

// The host is asked first. A refusal must leave the four records alone and raise no after-event;
// the second press, with the refusal lifted, does the insert.
TEST_F(Keys, InsertAsksThenPutsABlankRecordBeforeTheCurrentOne) {
  GoTo(2, 2);
  m_cancelOn[kBeforeInsertRecords] = 1;
  Press(VK_INSERT);
  EXPECT_EQ(m_p->GetRecordCount(), 4);
  EXPECT_TRUE(Events(kAfterInsertRecords).empty());
  m_cancelOn.clear();
  m_sink->calls.clear();
  Press(VK_INSERT);
  EXPECT_EQ(m_p->GetRecordCount(), 5);
  EXPECT_EQ(CellText(L"2;2"), L"");
  // Filled cells hold their own position as text, so a shifted record can be recognised: the old
  // 2;2 is now found at 2;3, and the blank record sits at 2;2.
  EXPECT_EQ(CellText(L"2;3"), L"2;2");
  EXPECT_EQ(Current(), L"2;2") << "the current cell keeps its row: the new record";
  ASSERT_EQ(Events(kBeforeInsertRecords).size(), 1u);
  ASSERT_EQ(Events(kAfterInsertRecords).size(), 1u);
  EXPECT_EQ(ArgLong(Events(kAfterInsertRecords)[0], 0), 2);
  EXPECT_TRUE(Events(kPosChanged).empty());
}

// Follows one record through refusal, delete, undo and a second delete. Cell texts are checked
// beside the counts, because a count alone would not show which record went or came back.
TEST_F(Keys, DeleteAsksThenDeletesTheRecordWithAnUndoStep) {
  GoTo(2, 2);
  m_cancelOn[kBeforeDeleteRecords] = 1;
  Press(VK_DELETE);
  EXPECT_EQ(m_p->GetRecordCount(), 4);
  EXPECT_TRUE(Events(kAfterDeleteRecords).empty());
  m_cancelOn.clear();
  m_sink->calls.clear();
  Press(VK_DELETE);
  EXPECT_EQ(m_p->GetRecordCount(), 3);
  EXPECT_EQ(CellText(L"2;2"), L"2;3");
  const auto after = Events(kAfterDeleteRecords);
  ASSERT_EQ(after.size(), 1u);
  // The first argument is the deleted record's number, the second how many were deleted.
  EXPECT_EQ(ArgLong(after[0], 0), 2);
  EXPECT_EQ(ArgLong(after[0], 1), 1);
  // Ctrl+Z puts it back, again deletes it.
  Press('Z', false, true);
  EXPECT_EQ(m_p->GetRecordCount(), 4);
  EXPECT_EQ(CellText(L"2;2"), L"2;2");
  EXPECT_EQ(CellText(L"3;3"), L"3;3");
  // There is a single undo step, and using it turns it around: the first Ctrl+Z brings record 2
  // back, this one removes it again and leaves three.
  Press('Z', false, true);
  EXPECT_EQ(m_p->GetRecordCount(), 3);

  // On the last record the current cell moves up with it.
  GoTo(2, 3);
  Press(VK_DELETE);
  EXPECT_EQ(m_p->GetRecordCount(), 2);
  EXPECT_EQ(Current(), L"2;2");
  Press('Z', false, true);
  // Record 2 is still deleted at this point, so the third record is the original fourth and its
  // first cell reads 1;4. The undo must restore that text, not one made from the new position.
  EXPECT_EQ(CellText(L"1;3"), L"1;4");
  ExpectReferencesAudited(m_p);
}

TEST_F(Keys, CtrlCXVCopyCutAndPasteTheCurrentCell) {
  GoTo(2, 2);
  Press('C', false, true);
  CString s;
  // The clipboard is shared by the whole desktop, and opening it fails while another window holds
  // it open, so the test stops here instead of comparing an empty string.
  ASSERT_TRUE(::OpenClipboard(nullptr));
  ASSERT_TRUE(GetClipboardText(s));
  EXPECT_EQ(S(s), L"2;2");
  Press('X', false, true);
  EXPECT_EQ(CellText(L"2;2"), L"");
  GoTo(3, 3);
  Press('V', false, true);
  EXPECT_EQ(CellText(L"3;3"), L"2;2");
  // With Shift the keys are no clipboard keys.
  Press('X', true, true);
  // The text 2;2 came from the paste above, replacing the cell's own 3;3. Ctrl+Shift+X must leave
  // it there.
  EXPECT_EQ(CellText(L"3;3"), L"2;2");
}

TEST_F(Keys, DeleteOnTheOnlyRecordClearsItButKeepsButtonCaptions) {
  // With one record, Delete cannot take the record away, so it blanks the cells and the count
  // stays 1. The before and after events are raised as for a real delete.
  Dimension(3, 1);
  Fill();
  // A push button without the enabled option keeps its caption.
  Put(L"CellType", L"3;1", L"Push Button" + FM() + L"1" + VM() + L"0" + VM() + L"0");
  Put(L"CellText", L"3;1", L"Go");
  GoTo(1, 1);
  m_sink->calls.clear();
  Press(VK_DELETE);
  EXPECT_EQ(m_p->GetRecordCount(), 1);
  EXPECT_EQ(CellText(L"1;1"), L"");
  EXPECT_EQ(CellText(L"2;1"), L"");
  EXPECT_EQ(CellText(L"3;1"), L"Go");
  EXPECT_EQ(Events(kBeforeDeleteRecords).size(), 1u);
  EXPECT_EQ(Events(kAfterDeleteRecords).size(), 1u);
  // Nothing left to clear: no question is asked.
  Put(L"CellText", L"3;1", L"");
  // The caption was the last text in the record. Now that it is blank too, the key must raise no
  // event at all, not even the one that asks the host.
  m_sink->calls.clear();
  Press(VK_DELETE);
  EXPECT_TRUE(m_sink->calls.empty());
}

TEST_F(Keys, EscapeAbandonsAnEditAndWithSingleEscapeAlsoReachesTheHost) {
  for (long single : {0L, 1L}) {
    SCOPED_TRACE(single);
    ASSERT_TRUE(PutP(L"SingleEscape", std::to_wstring(single)).ok());
    GoTo(1, 1);
    // Opens the edit with the text "typed" over a cell that holds 1;1, so an edit saved by mistake
    // would show in the cell text below.
    m_p->BeginCellEdit(Access(m_p).SelPos(), L"Test", L"typed", FALSE, FALSE);
    ASSERT_TRUE(Mgr().IsEditVisible());
    Press(VK_ESCAPE);
    // The cancel notification is posted to the grid.
    MSG msg;
    while (::PeekMessageW(&msg, m_p->GetSafeHwnd(), 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    EXPECT_FALSE(Mgr().IsEditVisible());
    EXPECT_EQ(CellText(L"1;1"), L"1;1");
    // The edit is abandoned in both passes; only with SingleEscape on does the same key press go
    // on to the host as well.
    EXPECT_EQ(HostChars(), single ? std::vector<UINT>{VK_ESCAPE} : std::vector<UINT>{});
  }
  // Without an edit or a press Escape goes to the host.
  Press(VK_ESCAPE);
  EXPECT_EQ(HostChars(), std::vector<UINT>{VK_ESCAPE});
}

TEST_F(Keys, SpaceTogglesACheckBoxOnReleaseAndEscapeAbandonsThePress) {
  Put(L"CellType", L"2;2", L"Check Box");
  GoTo(2, 2);
  struct Case {
    // A check cell has three states. Unchecked and checked swap, and 2 goes to 1, so Space never
    // puts the cell into state 2.
    long before, after;
  } cases[] = {{0, 1}, {1, 0}, {2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Put(L"CellCheck", L"2;2", std::to_wstring(c.before));
    m_sink->calls.clear();
    KeyDown(VK_SPACE);
    // While Space is held the grid records a press, 7 for a check box; the other tests see 9 for a
    // push button and 4 for an option. Zero means no press is active.
    EXPECT_EQ(Access(m_p).PressState(), 7);
    KeyDown(VK_ESCAPE);
    KeyUp(VK_ESCAPE);
    // The Space release arrives after Escape has ended the press. It must be ignored: the value
    // stays as it was and no change event is raised.
    KeyUp(VK_SPACE);
    EXPECT_EQ(Access(m_p).PressState(), 0);
    EXPECT_EQ(Get(L"CellCheck", L"2;2"), std::to_wstring(c.before));
    EXPECT_TRUE(Events(kOnCheckChanged).empty());
    EXPECT_TRUE(HostChars().empty()) << "Escape ended the press only";

    Press(VK_SPACE);
    EXPECT_EQ(Get(L"CellCheck", L"2;2"), std::to_wstring(c.after));
    const auto changed = Events(kOnCheckChanged);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(Arg(changed[0], 0), L"2;2");
    EXPECT_EQ(ArgLong(changed[0], 1), c.before);
    EXPECT_EQ(ArgLong(changed[0], 2), c.after);
  }
}

TEST_F(Keys, SpaceAndEnterClickAPushButtonOnRelease) {
  Put(L"CellType", L"2;2", L"Push Button" + FM() + L"1" + VM() + L"1");
  GoTo(2, 2);
  for (UINT vk : {VK_SPACE, VK_RETURN}) {
    m_sink->calls.clear();
    KeyDown(vk);
    EXPECT_EQ(Access(m_p).PressState(), 9);
    // Going down only starts the press. The click belongs to the release, so that the press can
    // still be abandoned in between.
    EXPECT_TRUE(Events(kOnButtonClick).empty());
    KeyUp(vk);
    const auto clicked = Events(kOnButtonClick);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(Arg(clicked[0], 0), L"2;2");
    // A key has no mouse position, so the event gives 0,0, and the next argument names the key.
    EXPECT_EQ(Arg(clicked[0], 1), L"0,0");
    EXPECT_EQ(Arg(clicked[0], 2), vk == VK_SPACE ? L"Spacebar" : L"Enter");
    EXPECT_EQ(Current(), L"2;2") << "Enter presses the button instead of moving";
  }
  // A navigation key ends the press without the event.
  m_sink->calls.clear();
  KeyDown(VK_SPACE);
  KeyDown(VK_RIGHT);
  EXPECT_EQ(Access(m_p).PressState(), 0);
  // Goes back to the button so that the release arrives on the very cell where the press began.
  // There is still no click, because the Right key had already ended the press.
  GoTo(2, 2);
  KeyUp(VK_SPACE);
  EXPECT_TRUE(Events(kOnButtonClick).empty());
}

// A function key runs the action bound to it: F4 opens an edit, F2 fires an option. Where the cell
// has no option to fire, F2 opens an edit instead.
TEST_F(Keys, FunctionKeysEditOrPressTheOption) {
  GoTo(1, 1);
  Press(VK_F4);
  EXPECT_TRUE(Mgr().IsEditVisible());
  auto edits = Events(kBeforeEdit);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(Arg(edits[0], 1), L"F4");
  m_p->AbortCellEdit();

  Put(L"CellType", L"2;2", L"Option" + FM() + L"0");
  GoTo(2, 2);
  m_sink->calls.clear();
  KeyDown(VK_F2);
  // As with Space on a button, the option is held while the key is down and clicks when it comes
  // up.
  EXPECT_EQ(Access(m_p).PressState(), 4);
  KeyUp(VK_F2);
  EXPECT_EQ(Access(m_p).PressState(), 0);
  const auto clicked = Events(kOnOptionClick);
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(Arg(clicked[0], 0), L"2;2");
  EXPECT_EQ(Arg(clicked[0], 2), L"Function Key");
  // A Combo cell whose button works as an option button completes alike.
  std::vector<std::wstring> fields(25);
  fields[2] = L"x" + std::wstring(1, g_chTM) + L"y";
  Put(L"CellType", L"3;3", L"Combo" + FM() + Join(fields, VM()));
  // Takes the popup object from the cell's type, so the flag changed below applies to this combo
  // cell's own list.
  CComboPopup* pList = CZELEditTableCtrl::GetTypeComboPopup(m_p->GetCellTypeAt(3, 3));
  ASSERT_NE(pList, nullptr);
  // With the flag set, the cell's button acts as an option button and F2 clicks it without opening
  // an edit; with it at 0, the same key on the same cell opens the edit.
  pList->m_bOwnerFlag7 = 1;
  GoTo(3, 3);
  m_sink->calls.clear();
  KeyDown(VK_F2);
  EXPECT_EQ(Access(m_p).PressState(), 4);
  KeyUp(VK_F2);
  ASSERT_EQ(Events(kOnOptionClick).size(), 1u);
  EXPECT_EQ(Arg(Events(kOnOptionClick)[0], 0), L"3;3");
  EXPECT_FALSE(Mgr().IsEditVisible());
  // Without it F2 opens the list's edit.
  pList->m_bOwnerFlag7 = 0;
  m_sink->calls.clear();
  Press(VK_F2);
  EXPECT_TRUE(Mgr().IsEditVisible());
  EXPECT_EQ(Arg(Events(kBeforeEdit).at(0), 1), L"F2");
  // Both the edit and its list are closed, so neither is open when F2 is tried again below.
  m_p->AbortCellEdit();
  m_p->CloseComboPopup();
  GoTo(2, 2);

  // A key set to None does nothing.
  ASSERT_TRUE(Put(L"FunctionKey", L"F2", L"none").ok());
  m_sink->calls.clear();
  Press(VK_F2);
  EXPECT_TRUE(m_sink->calls.empty());
}

TEST_F(Keys, TypingStartsAnEditAndReportsTheCharacter) {
  GoTo(2, 2);
  m_p->SendMessage(WM_CHAR, L'q', 1);
  ASSERT_TRUE(Mgr().IsEditVisible());
  // The typed character replaces the cell's text: the edit holds q alone, not q added to 2;2.
  EXPECT_EQ(S(Mgr().GetText()), L"q");
  const auto edits = Events(kBeforeEdit);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(Arg(edits[0], 1), L"q");
  const auto chars = Events(kOnChar);
  ASSERT_EQ(chars.size(), 1u);
  EXPECT_EQ(Arg(chars[0], 0), L"2;2");
  EXPECT_EQ(Arg(chars[0], 1), L"q");
  EXPECT_EQ(Arg(chars[0], 2), L"q");
  m_p->AbortCellEdit();

  m_sink->calls.clear();
  m_p->SendMessage(WM_CHAR, VK_BACK, 1);
  ASSERT_EQ(Events(kBeforeEdit).size(), 1u);
  // Backspace also opens an edit, but is reported by name because it has no printable character.
  EXPECT_EQ(Arg(Events(kBeforeEdit)[0], 1), L"BACKSPACE");
  m_p->AbortCellEdit();

  // Other control characters, and any on a read-only cell, do nothing.
  m_sink->calls.clear();
  // Sent while the cell can still be edited, so it is the character that is turned down; the q
  // after it is turned down by the protection.
  m_p->SendMessage(WM_CHAR, 1, 1);
  Put(L"CellProtection", L"2;2", L"Read Only");
  m_p->SendMessage(WM_CHAR, L'q', 1);
  EXPECT_TRUE(m_sink->calls.empty());
  EXPECT_FALSE(Mgr().IsEditVisible());
}

// The message returns 1 when the grid takes the key and 0 when it leaves it. A taken key is only
// posted, so its effect shows after Pump: four records right after the call, three afterwards.
TEST_F(Keys, TheHookTakesEscapeAndDeleteBeforeTheContainer) {
  GoTo(2, 2);
  // Delete is posted to the grid.
  EXPECT_EQ(m_p->SendMessage(ZEL_WM_HOOKKEYDOWN, VK_DELETE, 1), 1);
  EXPECT_EQ(m_p->GetRecordCount(), 4);
  Pump();
  EXPECT_EQ(m_p->GetRecordCount(), 3);
  // Escape only with an edit open or a press held.
  EXPECT_EQ(m_p->SendMessage(ZEL_WM_HOOKKEYDOWN, VK_ESCAPE, 1), 0);
  m_p->BeginCellEdit(Access(m_p).SelPos(), L"Test", nullptr, FALSE, FALSE);
  ASSERT_TRUE(Mgr().IsEditVisible());
  EXPECT_EQ(m_p->SendMessage(ZEL_WM_HOOKKEYDOWN, VK_DELETE, 1), 0) << "the edit's own Delete";
  EXPECT_EQ(m_p->SendMessage(ZEL_WM_HOOKKEYDOWN, VK_ESCAPE, 1), 1);
  Pump();
  EXPECT_FALSE(Mgr().IsEditVisible());
  Put(L"CellType", L"2;2", L"Check Box");
  // Space is left down, with no release, so a press is active when the hook offers Escape.
  KeyDown(VK_SPACE);
  EXPECT_EQ(m_p->SendMessage(ZEL_WM_HOOKKEYDOWN, VK_ESCAPE, 1), 1);
  Pump();
  EXPECT_EQ(Access(m_p).PressState(), 0);
  EXPECT_EQ(m_p->SendMessage(ZEL_WM_HOOKKEYDOWN, VK_F3, 1), 0);
  Pump();
  EXPECT_TRUE(HostChars().empty());
}

TEST_F(Keys, KeyNamesAndFunctionKeyNames) {
  ASSERT_TRUE(Put(L"NavKeyEnabled", L"down", L"0").ok());
  EXPECT_EQ(Get(L"NavKeyEnabled", L"DOWN"), L"0");
  EXPECT_EQ(Get(L"NavKeyEnabled", L"Ctrl_Down"), L"1");
  // Names match in any letter case but only as a whole: "down" clears the bit of DOWN, 0x200,
  // giving 0xFFDFF, and Ctrl_Down stays on.
  EXPECT_EQ(Access(m_p).NavKeys(), 0xFFFFFu & ~0x200u);
  ASSERT_TRUE(Put(L"NavKeyEnabled", L"SIDEWAYS", L"0").ok());
  // An unknown name reads 0 whatever was put. The mask on the next line shows that the put itself
  // changed nothing.
  EXPECT_EQ(Get(L"NavKeyEnabled", L"SIDEWAYS"), L"0");
  EXPECT_EQ(Access(m_p).NavKeys(), 0xFFFFFu & ~0x200u);

  EXPECT_EQ(Get(L"FunctionKey", L"F2"), L"Fire Option");
  EXPECT_EQ(Get(L"FunctionKey", L"F4"), L"Edit Cell");
  EXPECT_EQ(Get(L"FunctionKey", L"F1"), L"None");
  ASSERT_TRUE(Put(L"FunctionKey", L"F12", L"option").ok());
  EXPECT_EQ(Get(L"FunctionKey", L"f12"), L"Fire Option");
  // The first letter is not checked, only the number after it, so x5 sets F5.
  ASSERT_TRUE(Put(L"FunctionKey", L"x5", L"EDIT").ok());
  EXPECT_EQ(Get(L"FunctionKey", L"F5"), L"Edit Cell");
  ASSERT_TRUE(Put(L"FunctionKey", L"F6", L"whatever").ok());
  EXPECT_EQ(Get(L"FunctionKey", L"F6"), L"None");
  // Cleared right before the loop, so the flag found afterwards can only come from the ignored
  // names.
  SetModifiedFlagClear();
  for (const wchar_t* bad : {L"F13", L"F0", L"F", L"", L"F-1", L"F1x"}) {
    EXPECT_EQ(Get(L"FunctionKey", bad), L"") << bad;
    ASSERT_TRUE(Put(L"FunctionKey", bad, L"Edit").ok());
  }
  EXPECT_TRUE(IsModified()) << "the setter marks the control modified even when it ignores";
  // Index 0 is F1. 0 is None, 1 is Edit Cell and 2 is Fire Option, so the entries show F2 and F12
  // firing, F4 and F5 editing, and no trace of the ignored names.
  const int expected[12] = {0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 2};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Access(m_p).FunctionKeys()[i], expected[i]) << i;
}

// Mutated texts go through both properties. The callback returns an empty string when the rules
// hold and a message when one is broken.
TEST_F(Keys, MutatedKeyNamesAreIgnoredOrRead) {
  zel::testing::FuzzOptions options;
  options.count = 3000;
  zel::testing::FuzzText(
      {L"DOWN", L"ctrl_pgdown", L"SHIFT_TAB", L"F12", L"f5", L"Fire Option", L"edit"},
      [&](const std::wstring& text) -> std::string {
        const std::wstring nav = Get(L"NavKeyEnabled", text);
        if (nav != L"0" && nav != L"1") return "NavKeyEnabled read neither 0 nor 1";
        // The value put is 1 for every text, so whether a mutated name is recognised or not, the
        // mask must still be full at the end.
        if (!Put(L"NavKeyEnabled", text, L"1").ok()) return "NavKeyEnabled put failed";
        const std::wstring fn = Get(L"FunctionKey", text);
        if (fn != L"" && fn != L"None" && fn != L"Edit Cell" && fn != L"Fire Option")
          return "FunctionKey read an unknown action";
        // The text serves as key and action at once. If it names a key, such as F12, it is no
        // known action and the key becomes None, like "whatever" in the test above.
        if (!Put(L"FunctionKey", text, text).ok()) return "FunctionKey put failed";
        for (int i = 0; i < 12; ++i)
          if (Access(m_p).FunctionKeys()[i] < 0 || Access(m_p).FunctionKeys()[i] > 2)
            return "an action outside 0 to 2";
        return std::string();
      },
      options);
  EXPECT_EQ(Access(m_p).NavKeys(), 0xFFFFFu);
}

}  // namespace
