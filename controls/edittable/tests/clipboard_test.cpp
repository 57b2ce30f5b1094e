// The clipboard methods and the undo step of an EditTable made in the test
// process on a shown form, with the process's own clipboard, the stand-in
// shell library beside the program and the events recorded (handlers set
// Cancel): which cell a method names, what Copy puts on the clipboard, Cut
// and Paste through validation and the update events, the cell and record
// undo steps, the open edit window taking the work, and mutated clipboard
// texts and cell arguments.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "controls/edittable/tests/EditingFixture.h"
#include "core/graphics/ColorUtils.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/RecordingSink.h"

namespace {

using namespace edittable_test;

// The event ids as the recording sink stores them. Events picks the recorded calls by id, and
// m_cancelOn uses the same ids to make a handler set Cancel.
constexpr DISPID kPosChanged = 3, kBeforeUpdate = 5, kAfterUpdate = 6, kOnInvalidData = 21;

// The length is passed along so that a null character inside the text does not cut it short.
std::wstring S(const CString& s) { return std::wstring(s.GetString(), s.GetLength()); }

void PutClipboard(const std::wstring& text) {
  // A failed ASSERT leaves just this helper and not the test that called it; the test goes on with
  // its failure recorded.
  ASSERT_TRUE(::OpenClipboard(nullptr));
  ASSERT_TRUE(SetClipboardText(CString(text.c_str(), static_cast<int>(text.size()))));
}
// Leaves the clipboard without any text format, which is different from a clipboard holding an
// empty text.
void EmptyTheClipboard() {
  ASSERT_TRUE(::OpenClipboard(nullptr));
  ::EmptyClipboard();
  ::CloseClipboard();
}

// The clipboard's Unicode text; none when it holds none.
std::optional<std::wstring> ClipboardText() {
  CString s;
  // A clipboard that cannot be opened also gives none, and none equals no expected text, so a
  // comparison in a test fails rather than passing by chance.
  if (!::OpenClipboard(nullptr)) return std::nullopt;
  if (!GetClipboardText(s)) return std::nullopt;
  return S(s);
}

class Clipboard : public EditingTest {
 protected:
  void Call(const wchar_t* name, const std::wstring& cell) {
    Invoke(name, DISPATCH_METHOD, {cell});
  }
  void UndoCall() { Invoke(L"Undo", DISPATCH_METHOD, {}); }
  // The form the methods take: Cell(2, 3) is field 2 of record 3, joined by @FM. The properties
  // name the same cell as "2;3".
  std::wstring Cell(int field, int record) {
    return std::to_wstring(field) + FM() + std::to_wstring(record);
  }
  // Every data cell's text, record by record.
  std::vector<std::wstring> AllTexts() {
    // Field f of record r is at index (r - 1) * 3 + (f - 1). Three fields are read whatever the
    // number of columns, so a change test must not expect a fourth one here.
    std::vector<std::wstring> out;
    for (int r = 1; r <= m_p->GetRecordCount(); ++r)
      for (int f = 1; f <= 3; ++f)
        out.push_back(CellText(std::to_wstring(f) + L";" + std::to_wstring(r)));
    return out;
  }

};

// A marker put on the clipboard beforehand, so that a method that copies nothing can be told from
// one that copies an empty text.
const wchar_t kUntouched[] = L"untouched";

TEST_F(Clipboard, CopyTakesTheNamedShownDataCellOrTheCurrentCell) {
  Put(L"CellText", L"2;3", L"two three");
  Put(L"CellText", L"1;1", L"one one");
  // The current cell is kept away from the named one, so the copied text shows which of the two
  // was used.
  PutP(L"SelPos", L"1" + FM() + L"1");
  // An argument whose parts are empty or blank means the current cell, and spaces around numbers
  // are ignored. Field 0, record 0, a record past the end and parts that are no numbers name
  // nothing; they do not fall back to the current cell.
  struct Case {
    std::wstring cell;
    std::optional<std::wstring> copied;  // none: the clipboard stays
  } cases[] = {
      {L"", L"one one"},
      {L"  " + FM() + L" ", L"one one"},
      {L"2" + FM() + L"3", L"two three"},
      {L" 2 " + FM() + L" 3 ", L"two three"},
      {L"0" + FM() + L"3", std::nullopt},
      {L"2" + FM() + L"5", std::nullopt},
      {L"2" + FM() + L"0", std::nullopt},
      {L"x" + FM() + L"y", std::nullopt},
  };
  for (const Case& c : cases) {
    // Set again for each case, or the text of the case before could pass for a copy.
    PutClipboard(kUntouched);
    Call(L"Copy", c.cell);
    EXPECT_EQ(ClipboardText(), c.copied.value_or(kUntouched)) << zel::testing::Literal(c.cell);
  }
  // A locked cell copies nothing.
  Put(L"CellProtection", L"2;3", L"Full");
  PutClipboard(kUntouched);
  Call(L"Copy", Cell(2, 3));
  EXPECT_EQ(ClipboardText(), kUntouched);
  // Without a current cell an empty argument copies nothing.
  Access(m_p).SelPos() = CCellPosition(-1, -1);
  Call(L"Copy", L"");
  EXPECT_EQ(ClipboardText(), kUntouched);
  EXPECT_TRUE(m_sink->calls.empty()) << "copying fires nothing";
}

TEST_F(Clipboard, CopyOfAHiddenColumnOnlyAsTheCurrentCell) {
  Put(L"CellText", L"2;2", L"hidden");
  m_p->GetColumnHeader(2)->m_nHeaderFlags &= ~kHeaderShown;
  // The position is set directly, because the test needs the current cell to be in the column it
  // has just hidden.
  Access(m_p).SelPos() = m_p->RecordToGrid(2, 2);
  PutClipboard(kUntouched);
  Call(L"Copy", Cell(2, 2));
  EXPECT_EQ(ClipboardText(), kUntouched);
  // The same hidden cell is copied when it is reached as the current cell, so the check for a
  // shown column applies to named cells.
  Call(L"Copy", L"");
  EXPECT_EQ(ClipboardText(), L"hidden");
}

TEST_F(Clipboard, ACheckBoxCopiesItsStateNotItsCaption) {
  Put(L"CellText", L"1;2", L"Caption");
  const CCellPosition pos = m_p->RecordToGrid(1, 2);
  // The type is set directly and the caption stays in the cell, so a copy of the text instead of
  // the state would show up as "Caption".
  Access(m_p).SetType(pos.m_nCol, pos.m_nRow, kCellCheckBox, kCellTypeEnabled);
  for (const wchar_t* state : {L"0", L"1", L"2"}) {
    Put(L"CellCheck", L"1;2", state);
    Call(L"Copy", Cell(1, 2));
    EXPECT_EQ(ClipboardText(), state);
  }
}

TEST_F(Clipboard, AnOpenEditTakesCopyCutPasteAndUndo) {
  Put(L"CellText", L"1;1", L"hello");
  Put(L"CellText", L"2;2", L"other");
  m_p->BeginCellEdit(m_p->RecordToGrid(1, 1), L"Test", nullptr, FALSE, FALSE);
  ASSERT_TRUE(Mgr().IsEditVisible());
  // Opening the edit may fire events of its own. They are dropped so that the last check covers
  // the clipboard work alone.
  m_sink->calls.clear();
  // Characters 1 and 2 of "hello", counted from 0, which are "el". Cutting them leaves "hlo".
  Mgr().SetSel(1, 3);
  Call(L"Copy", Cell(2, 2));
  EXPECT_EQ(ClipboardText(), L"el") << "the edit's selection, whatever cell is named";
  Call(L"Cut", Cell(2, 2));
  EXPECT_EQ(S(Mgr().GetText()), L"hlo");
  // An empty selection behind the last character, so the paste adds "el" at the end instead of
  // replacing something.
  Mgr().SetSel(3, 3);
  Call(L"Paste", Cell(2, 2));
  EXPECT_EQ(S(Mgr().GetText()), L"hloel");
  UndoCall();
  EXPECT_EQ(S(Mgr().GetText()), L"hlo") << "the edit window's own undo";
  // The work stays in the edit window: neither the cell being edited nor the named cell receives a
  // text.
  EXPECT_EQ(CellText(L"1;1"), L"hello");
  EXPECT_EQ(CellText(L"2;2"), L"other");
  EXPECT_TRUE(m_sink->calls.empty());
}

TEST_F(Clipboard, CutByProtection) {
  // Read Only and Selectable cells are copied but not emptied, and a Full one is not even copied.
  // Two updates stand for one event before the change and one after it.
  struct Case {
    const wchar_t* protection;
    std::optional<std::wstring> copied;
    const wchar_t* left;
    size_t updates;
  } cases[] = {
      {L"", L"text", L"", 2},
      {L"Read Only", L"text", L"text", 0},
      {L"Selectable", L"text", L"text", 0},
      {L"Full", std::nullopt, L"text", 0},
  };
  for (const Case& c : cases) {
    Put(L"CellText", L"2;2", L"text");
    Put(L"CellProtection", L"2;2", c.protection);
    // The slot is emptied for each case, so a valid position afterwards can come from this cut
    // alone.
    Access(m_p).UndoPos() = CCellPosition(-1, -1);
    m_sink->calls.clear();
    PutClipboard(kUntouched);
    Call(L"Cut", Cell(2, 2));
    EXPECT_EQ(ClipboardText(), c.copied.value_or(kUntouched)) << c.protection;
    EXPECT_EQ(CellText(L"2;2"), c.left) << c.protection;
    EXPECT_EQ(Events(kBeforeUpdate).size() + Events(kAfterUpdate).size(), c.updates)
        << c.protection;
    // A step is stored exactly when the cell was emptied; a mere copy must not replace the slot.
    EXPECT_EQ(Access(m_p).UndoPos().IsValid(), c.updates != 0) << c.protection;
  }
}

TEST_F(Clipboard, CutFiresTheUpdatesWithAnEmptyTextAndUndoPutsItBack) {
  Put(L"CellText", L"3;2", L"gone");
  Put(L"CellConv", L"3;2", L"" + FM() + L"MD2" + FM() + L"the message");
  // The cut must act on the named cell while another cell is current.
  PutP(L"SelPos", L"1" + FM() + L"1");
  m_sink->calls.clear();
  Call(L"Cut", Cell(3, 2));
  const auto before = Events(kBeforeUpdate);
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(Arg(before[0], 0), L"3;2");
  // Argument 1 is the new text and argument 4 the old one, so a handler sees both before the
  // change. In the event after the change the old text is argument 3.
  EXPECT_EQ(Arg(before[0], 1), L"");
  EXPECT_EQ(Arg(before[0], 3), L"the message");
  EXPECT_EQ(Arg(before[0], 4), L"gone");
  const auto after = Events(kAfterUpdate);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(Arg(after[0], 1), L"");
  EXPECT_EQ(Arg(after[0], 2), L"MD2");
  EXPECT_EQ(Arg(after[0], 3), L"gone");
  EXPECT_EQ(CellText(L"3;2"), L"");
  EXPECT_EQ(ClipboardText(), L"gone");
  UndoCall();
  EXPECT_EQ(CellText(L"3;2"), L"gone");
  // A handler refusing the cut keeps the text and the slot.
  m_cancelOn[kBeforeUpdate] = 1;
  // The handler now sets Cancel in the event before the update, which comes ahead of both the
  // write and the storing of a new step.
  Call(L"Cut", Cell(3, 2));
  EXPECT_EQ(CellText(L"3;2"), L"gone");
  EXPECT_EQ(S(Access(m_p).UndoText()), L"gone");
}

TEST_F(Clipboard, PasteFromAnEmptyClipboardEmptiesTheCellAndUndoRestoresItAtTheCell) {
  Put(L"CellText", L"2;3", L"abc");
  PutP(L"SelPos", L"1" + FM() + L"1");
  // Having no text to paste counts as pasting an empty one, so the cell is cleared with the usual
  // events instead of being left alone.
  EmptyTheClipboard();
  m_sink->calls.clear();
  Call(L"Paste", Cell(2, 3));
  EXPECT_EQ(CellText(L"2;3"), L"");
  auto before = Events(kBeforeUpdate);
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(Arg(before[0], 1), L"");
  EXPECT_EQ(Arg(before[0], 4), L"abc");
  ASSERT_EQ(Events(kAfterUpdate).size(), 1u);

  m_sink->calls.clear();
  UndoCall();
  EXPECT_EQ(CellText(L"2;3"), L"abc");
  // The paste into a named cell left the current cell at "1;1". It is the undo that moves it.
  EXPECT_EQ(GetP(L"SelPos"), L"2" + FM() + L"3") << "the current cell moves to the undone cell";
  const auto moved = Events(kPosChanged);
  ASSERT_EQ(moved.size(), 1u);
  // The reason given with the move tells a handler that it came from Undo.
  EXPECT_EQ(Arg(moved[0], 2), L"Undo");
  before = Events(kBeforeUpdate);
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(Arg(before[0], 1), L"abc");
  EXPECT_EQ(Arg(before[0], 4), L"") << "the text the undo replaces";
  // A second undo writes the same text again, at the current cell now.
  m_sink->calls.clear();
  UndoCall();
  EXPECT_EQ(CellText(L"2;3"), L"abc");
  EXPECT_TRUE(Events(kPosChanged).empty());
  // Using the step does not empty the slot, so the same text is written once more with its events.
  EXPECT_EQ(Events(kAfterUpdate).size(), 1u);
}

TEST_F(Clipboard, PasteWritesTheWholeTextIntoTheOneCellThroughItsConversion) {
  // Line break, @VM and @FM are the marks that could spread a text over several cells, so all
  // three are in the sample.
  const std::wstring text = L"first line\r\nsecond" + VM() + L"third" + FM() + L"fourth";
  PutClipboard(text);
  // Taken before the paste, so that one entry can be exchanged below and everything else compared
  // as it was.
  std::vector<std::wstring> expected = AllTexts();
  Call(L"Paste", Cell(2, 3));
  const std::wstring pasted = CellText(L"2;3");
  // The stored form of the marks is left open. Finding the first and the last piece proves that
  // nothing was cut off at a mark.
  EXPECT_NE(pasted.find(L"fourth"), std::wstring::npos) << zel::testing::Literal(pasted);
  EXPECT_NE(pasted.find(L"first line"), std::wstring::npos) << zel::testing::Literal(pasted);
  // Field 2 of record 3 is at index 2 * 3 + 1, which is 7.
  expected[(3 - 1) * 3 + (2 - 1)] = pasted;
  EXPECT_EQ(AllTexts(), expected) << "no other cell changes";
  // The input conversion applies.
  Put(L"CellConv", L"1;1", L"" + FM() + L"MD2");
  PutClipboard(L"7");
  Call(L"Paste", Cell(1, 1));
  // The cell holds the converted text and not the pasted "7".
  EXPECT_EQ(CellText(L"1;1"), L"MD2:7");
}

TEST_F(Clipboard, PasteRefusals) {
  Put(L"CellText", L"1;1", L"link");
  // A link made with its defaults is locked for editing, which is what refuses the paste; its
  // CellProtection is not set.
  Put(L"CellType", L"1;1", L"Hyperlink");
  Put(L"CellText", L"2;1", L"kept");
  Put(L"CellProtection", L"2;1", L"Read Only");
  PutClipboard(L"pasted");
  m_sink->calls.clear();
  Call(L"Paste", Cell(1, 1));
  Call(L"Paste", Cell(2, 1));
  EXPECT_EQ(CellText(L"1;1"), L"link");
  EXPECT_EQ(CellText(L"2;1"), L"kept");
  EXPECT_TRUE(m_sink->calls.empty());

  // Failing validation without the box: OnInvalidData with the pasted text.
  Put(L"CellText", L"3;1", L"MD2:1");
  // The fields are the validation, an empty conversion, the message, whether to show the box, and
  // the flag that decides Cancel after the box.
  Put(L"CellConv", L"3;1", L"(MD2)" + FM() + L"" + FM() + L"msg @DATA" + FM() + L"0" + FM() + L"1");
  m_cancelOn[kOnInvalidData] = 1;
  Call(L"Paste", Cell(3, 1));
  const auto invalid = Events(kOnInvalidData);
  ASSERT_EQ(invalid.size(), 1u);
  EXPECT_EQ(Arg(invalid[0], 0), L"3;1");
  // The handler gets the text that was refused, while the cell still holds the old one.
  EXPECT_EQ(Arg(invalid[0], 1), L"pasted");
  EXPECT_EQ(Arg(invalid[0], 2), L"(MD2)");
  // Validation comes before the update events, so a refused text does not reach the handlers as an
  // update.
  EXPECT_TRUE(Events(kBeforeUpdate).empty());
  EXPECT_EQ(CellText(L"3;1"), L"MD2:1");
  // Nothing was written, so there must be nothing to undo.
  EXPECT_FALSE(Access(m_p).UndoPos().IsValid());

  // With the box: the application's plain box, Cancel 2 by the flag.
  Put(L"CellConv", L"3;1", L"(MD2)" + FM() + L"" + FM() + L"msg @DATA" + FM() + L"1" + FM() + L"1");
  Call(L"Paste", Cell(3, 1));
  ASSERT_EQ(g_boxes.size(), 1u);
  // @DATA in the message is replaced by the refused text.
  EXPECT_EQ(g_boxes[0].text, L"msg pasted");
  EXPECT_EQ(g_boxes[0].caption, std::wstring(AfxGetAppName()));
  EXPECT_EQ(g_boxes[0].type, static_cast<UINT>(MB_OK));
  EXPECT_EQ(m_p->GetCancel(), 2);
  EXPECT_EQ(CellText(L"3;1"), L"MD2:1");
  // A valid text passes.
  PutClipboard(L"MD2:5");
  Call(L"Paste", Cell(3, 1));
  EXPECT_EQ(CellText(L"3;1"), L"MD2:5");
}

TEST_F(Clipboard, UndoWithNothingStoredDoesNothing) {
  Put(L"CellText", L"1;1", L"x");
  m_sink->calls.clear();
  UndoCall();
  EXPECT_EQ(CellText(L"1;1"), L"x");
  // An empty slot ends the call before any event, so handlers do not see an update without a
  // change.
  EXPECT_TRUE(m_sink->calls.empty());
}

// The record step as the Delete key leaves it: deleted, then put back and
// deleted again by each Undo, with its texts, one row or two per record.
TEST_F(Clipboard, DeletedRecordComesBackAndGoesAgainByTurns) {
  for (int R : {1, 2}) {
    SCOPED_TRACE(R);
    // With one row per record the plain grid will do; more rows need bands, which also change the
    // number of header rows.
    if (R == 1)
      Dimension(3, 4);
    else
      MakeBands(R, 3, 4);
    const int nRecords = m_p->GetRecordCount();
    ASSERT_EQ(nRecords, 4);
    // Each text names its record and field, so a record put back in the wrong place or with its
    // fields mixed up is noticed.
    for (int rec = 1; rec <= 4; ++rec)
      for (int f = 1; f <= Access(m_p).FieldCount(); ++f)
        Put(L"CellText", std::to_wstring(f) + L";" + std::to_wstring(rec),
            L"r" + std::to_wstring(rec) + L"f" + std::to_wstring(f));
    // Reads the record count anew at each call, since the undo steps change it.
    auto texts = [&] {
      std::vector<std::wstring> out;
      for (int rec = 1; rec <= m_p->GetRecordCount(); ++rec) {
        CString s;
        m_p->GetRecordText(rec, s);
        out.push_back(S(s));
      }
      return out;
    };
    const std::vector<std::wstring> full = texts();
    const int nRow = m_p->GetRecordFirstRow(2);
    CString strRecord;
    // The record's text has to be taken before the rows are deleted, as it is all the undo has to
    // rebuild them from.
    m_p->GetRecordText(2, strRecord);
    m_p->DeleteRows(nRow, R, FALSE, TRUE);
    auto a = Access(m_p);
    a.UndoPos() = CCellPosition(1, nRow);
    a.UndoText() = strRecord;
    // Kind 1 marks the slot as a record step, so Undo treats its text as a whole record and not as
    // the text of one cell.
    a.UndoKind() = 1;
    std::vector<std::wstring> without = full;
    without.erase(without.begin() + 1);
    ASSERT_EQ(texts(), without);
    m_sink->calls.clear();
    for (int i = 0; i < 3; ++i) {
      UndoCall();
      // The first and third undo put the record back, the second deletes it again.
      EXPECT_EQ(texts(), i % 2 == 0 ? full : without) << "undo " << i + 1;
      // Header rows plus R rows for each record. For R = 2 that is 2 + 4 * 2 = 10 with the record
      // and 2 + 3 * 2 = 8 without it; for R = 1 it is 5 and 4.
      EXPECT_EQ(m_p->GetRowCount(), 1 + (R >= 2 ? R - 1 : 0) + (i % 2 == 0 ? 4 : 3) * R);
    }
    EXPECT_TRUE(m_sink->calls.empty()) << "record steps fire nothing";
    // Deleting and rebuilding rows takes and gives up references to shared objects, so the counts
    // are checked after the turns.
    ExpectReferencesAudited(m_p);
  }
}

// A step whose cell or record moves, goes or is replaced is forgotten; rows
// added or removed below it keep it.
TEST_F(Clipboard, StructureAndDataChangesForgetAStepTheyMoveOrReplace) {
  const std::wstring fm = FM();
  // Each change runs after a paste into field 3 of record 2 has filled the slot. The flag tells
  // whether the undo must still find that cell.
  struct Case {
    const char* name;
    std::function<void()> change;
    bool kept;
  } cases[] = {
      {"rows inserted above",
       [&] { m_p->InsertRows(m_p->GetRecordFirstRow(1), 1, 1, FALSE, FALSE, TRUE); }, false},
      {"rows inserted at it",
       [&] { m_p->InsertRows(m_p->GetRecordFirstRow(2), 1, 1, FALSE, FALSE, TRUE); }, false},
      {"its row deleted", [&] { m_p->DeleteRows(m_p->GetRecordFirstRow(2), 1, FALSE, TRUE); },
       false},
      {"a row above deleted", [&] { m_p->DeleteRows(m_p->GetRecordFirstRow(1), 1, FALSE, TRUE); },
       false},
      {"its column removed", [&] { Dimension(2, 4); }, false},
      {"LIST", [&] { PutP(L"LIST", L"a" + VM() + L"b" + VM() + L"c"); }, false},
      {"ARRAY", [&] { PutP(L"Array", L"a" + fm + L"b"); }, false},
      {"INVALUE", [&] { PutP(L"INVALUE", L"a" + fm + L"b"); }, false},
      {"RowsToRecords", [&] { Invoke(L"RowsToRecords", DISPATCH_PROPERTYPUT, {L"2"}); }, false},
      {"HeaderRowCount", [&] { Invoke(L"HeaderRowCount", DISPATCH_PROPERTYPUT, {L"2"}); }, false},
      {"records appended", [&] { Dimension(3, 6); }, true},
      {"a row below deleted", [&] { m_p->DeleteRows(m_p->GetRecordFirstRow(4), 1, FALSE, TRUE); },
       true},
      {"a column appended", [&] { Dimension(4, 4); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one grid, and some leave two rows per record or two header rows, so both are
    // reset before the size is set.
    Invoke(L"RowsToRecords", DISPATCH_PROPERTYPUT, {L"0"});
    Invoke(L"HeaderRowCount", DISPATCH_PROPERTYPUT, {L"1"});
    Dimension(3, 4);
    Put(L"CellText", L"3;2", L"before");
    PutClipboard(L"pasted");
    Call(L"Paste", Cell(3, 2));
    ASSERT_EQ(CellText(L"3;2"), L"pasted");
    c.change();
    // Taken after the change, because the change itself may move or replace texts. What counts is
    // that the undo adds nothing to it.
    const std::vector<std::wstring> after = AllTexts();
    m_sink->calls.clear();
    UndoCall();
    if (c.kept) {
      EXPECT_EQ(CellText(L"3;2"), L"before");
    } else {
      // A step kept by mistake would write "before" at the old position, which may now belong to
      // another record.
      EXPECT_EQ(AllTexts(), after) << "the undo wrote into another record";
      EXPECT_TRUE(m_sink->calls.empty());
    }
  }
}

TEST_F(Clipboard, MutatedClipboardTextsAndCellArguments) {
  // Cells of several kinds to paste into: plain, check box, multi-line,
  // converted, validated with the box and without.
  const CCellPosition check = m_p->RecordToGrid(2, 1);
  Access(m_p).SetType(check.m_nCol, check.m_nRow, kCellCheckBox, kCellTypeEnabled);
  Put(L"CellMultilined", L"3;1", L"1");
  Put(L"CellConv", L"1;2", L"" + FM() + L"MD2");
  Put(L"CellConv", L"2;2", L"(MD2)" + FM() + L"" + FM() + L"bad @DATA" + FM() + L"1" + FM() + L"1");
  Put(L"CellConv", L"3;2", L"(MD2)" + FM() + L"" + FM() + L"bad" + FM() + L"0" + FM() + L"0");
  const std::wstring fm = FM(), vm = VM();
  const std::vector<std::wstring> cells = {L"1" + fm + L"1", L"2" + fm + L"1", L"3" + fm + L"1",
                                           L"1" + fm + L"2", L"2" + fm + L"2", L"3" + fm + L"2"};
  // The size is recorded once, as no text and no cell argument may alter it.
  const int nRows = m_p->GetRowCount(), nCols = m_p->GetColCount();
  // Counts on across calls, so successive texts go through the six cells in turn and each kind
  // meets many different mutations.
  size_t n = 0;
  zel::testing::FuzzOptions options;
  options.count = 600;
  zel::testing::FuzzText(
      {L"abc", L"line one\r\nline two" + vm + L"x", L"MD2:12", L"1", L"a" + fm + L"b" + vm + L"c",
       std::wstring(300, L'w')},
      [&](const std::wstring& text) -> std::string {
        const std::wstring& cell = cells[n++ % cells.size()];
        PutClipboard(text);
        Call(L"Paste", cell);
        Call(L"Copy", cell);
        if (!ClipboardText()) return "a pasted cell copied no text";
        // One undo follows the paste and one the cut, so the cells do not simply run empty as the
        // rounds go on.
        UndoCall();
        Call(L"Cut", cell);
        UndoCall();
        if (m_p->GetRowCount() != nRows || m_p->GetColCount() != nCols)
          return "the grid changed its size";
        return std::string();
      },
      options);
  // The cell validated with the box has added entries for refused texts, which are of no interest
  // to the next run.
  g_boxes.clear();
  // Cell arguments of any form name a data cell or nothing.
  PutClipboard(L"p");
  // The starting arguments include blanks, a negative field and a number too large for 32 bits, so
  // the parsing is tried at its limits as well.
  zel::testing::FuzzText(
      {L"2" + fm + L"3", fm, L" 1 " + fm + L" 1 ", L"-1" + fm + L"9", L"99999999999" + fm + L"1"},
      [&](const std::wstring& text) -> std::string {
        for (const wchar_t* name : {L"Copy", L"Cut", L"Paste"}) Call(name, text);
        UndoCall();
        if (m_p->GetRowCount() != nRows) return "the grid changed its size";
        const CCellPosition sel = Access(m_p).SelPos();
        // No current cell at all is acceptable. A valid one must lie inside the grid, and as
        // positions count from 0, one equal to the count is already outside.
        if (sel.IsValid() && (sel.m_nCol >= nCols || sel.m_nRow >= nRows))
          return "the current cell left the grid";
        return std::string();
      },
      options);
}

}  // namespace
