// The host's cell types and combo cells: the CellType and HeaderType texts,
// how their puts share and free types, the check and button states, and the
// rows of combo cells with their chosen row.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/edittable/tests/EditTableFixture.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"
#include "zel/testing/BmpFile.h"

namespace {

using namespace edittable_test;

// A one-character string rather than the bare mark, since adding a character to a wide literal
// would move a pointer instead of joining text.
std::wstring TM() { return std::wstring(1, g_chTM); }
std::wstring STM() { return std::wstring(1, g_chSTM); }

// A drop-down definition: the 25 fields joined by @VM, the given ones set.
std::wstring Definition(const std::vector<std::pair<int, std::wstring>>& fields) {
  // All 25 slots exist from the start, so an unset field still gets its mark. With fields 2 and 3
  // set, the text has two marks before field 2, one between the two, and 21 after field 3.
  std::vector<std::wstring> all(25);
  // Field numbers count from 0 and are not checked here, so a caller must stay within 0 to 24. A
  // number given twice keeps its later text.
  for (const auto& f : fields) all[f.first] = f.second;
  return Join(all, VM());
}

// An empty definition is allowed too: the cell still becomes a Combo and gets a list.
std::wstring Combo(const std::wstring& definition) { return L"Combo" + FM() + definition; }

// The helpers take grid coordinates, column first. With one header row, data cell "1;1" is also
// column 1, row 1, while the headers are in row 0. A pointer from TypeAt lasts no longer than its
// type, which goes when the last cell using it takes another type.
class EditTableCellTypes : public EditTableTest {
 protected:
  CCellType* TypeAt(int nCol, int nRow) { return m_p->GetCellTypeAt(nCol, nRow); }
  // Equal positions mean one shared type object, not just two types with equal contents.
  POSITION NodeAt(int nCol, int nRow) { return m_p->GetCell(nCol, nRow)->m_pType; }
  // The meaning of this word depends on the cell's kind. A check box keeps its state in the low
  // bits and 4 for enabled, a button uses 8 for enabled, and a Combo stores its chosen row counted
  // from 0, with -1 for none.
  DWORD FlagsAt(int nCol, int nRow) { return m_p->GetCell(nCol, nRow)->m_nFlags; }
};

TEST_F(EditTableCellTypes, KindNamesAreReadWithoutRegardToCaseAndTrimmed) {
  Dimension(3, 3);
  // Cleared after the grid is set up, so that the flag tested below can come from the CellType put
  // alone.
  SetModifiedFlagClear();
  ASSERT_TRUE(Put(L"CellType", L"1-2;1", L"  check box ").ok());
  EXPECT_TRUE(IsModified());
  for (int c = 1; c <= 2; ++c) {
    EXPECT_EQ(TypeAt(c, 1)->m_nType, kCellCheckBox);
    EXPECT_EQ(TypeAt(c, 1)->m_data, static_cast<INT_PTR>(kCellTypeEnabled));
    EXPECT_EQ(FlagsAt(c, 1), 4u) << "enabled, unticked";
  }
  EXPECT_EQ(NodeAt(1, 1), NodeAt(2, 1)) << "one type for the range";
  // Whatever spelling was put, the kind reads back under its full name, here with the defaults:
  // not flat, then enabled.
  const std::wstring item = L"Check Box" + FM() + L"0" + VM() + L"1";
  EXPECT_EQ(Get(L"CellType", L"1-2;1"), item + RM() + item);
  // The check state is the cell's value now.
  m_p->SetCellText(m_p->GetCell(1, 1), L"1", FALSE, TRUE, FALSE);
  // Both cells share one type, yet only the first reads 1, because the tick lives in the cell's
  // own word and not in the type.
  EXPECT_EQ(Get(L"CellCheck", L"1-2;1"), L"1" + RM() + L"0");

  // Short names, and the flat look with the box disabled.
  ASSERT_TRUE(Put(L"CellType", L"3;1", L"chb" + FM() + L"1" + VM() + L"0").ok());
  // The whole value equals the flat bit, which also proves that the enabled bit is off.
  EXPECT_EQ(TypeAt(3, 1)->m_data, static_cast<INT_PTR>(kCheckFlat));
  EXPECT_EQ(Get(L"CellType", L"3;1"), L"Check Box" + FM() + L"1" + VM() + L"0");
  ASSERT_TRUE(Put(L"CellType", L"3;1", L"txt").ok());
  EXPECT_EQ(Get(L"CellType", L"3;1"), L"Text");
  // The flat bit must not leak from the old check box type into the Text type.
  EXPECT_EQ(TypeAt(3, 1)->m_data, 0);
}

TEST_F(EditTableCellTypes, OptionImagesCountFramesAndAWrongNumberChangesNothing) {
  Dimension(3, 2);
  const std::string bmp = zel::testing::StripBmp(4, 4, {RGB(255, 0, 0), RGB(0, 0, 255)});
  CZELImage& list = Access(m_p).ImageList();
  ASSERT_TRUE(list.LoadFromMemory(reinterpret_cast<const BYTE*>(bmp.data()),
                                  static_cast<DWORD>(bmp.size())));
  // The option image is chosen by frame, so the strip has to be divided in two before the cases
  // below can be limited to its frames.
  list.SetFrameCount(2);
  ASSERT_EQ(list.GetFrameCount(), 2);

  const std::wstring tail =
      FM() + L"None" + FM() + L"None" + FM() + L"None" + FM() + L"None" + FM() + L"Auto";
  // The put and read numbers count from 1, the stored one from 0. With two frames, "3" is limited
  // to the last one, stored as 1 and read as "2"; "1" is stored as 0. An empty or negative number
  // is stored as -1, no image, and reads "0".
  struct Case {
    const wchar_t* field2;
    INT_PTR stored;
    const wchar_t* read;
  } const cases[] = {{L"3", 1, L"2"}, {L"1", 0, L"1"}, {L"", -1, L"0"}, {L"-7", -1, L"0"}};
  for (const Case& c : cases) {
    // For the empty case the mark is left out as well, so the kind name stands alone.
    const std::wstring value = std::wstring(L"Option") + (*c.field2 ? FM() + c.field2 : L"");
    ASSERT_TRUE(Put(L"CellType", L"1;1", value).ok());
    EXPECT_EQ(TypeAt(1, 1)->m_data, c.stored) << testing::PrintToString(c.field2);
    EXPECT_EQ(Get(L"CellType", L"1;1"), L"Option" + FM() + c.read + tail);
  }

  // A field 2 that is no number names no kind: nothing changes at all.
  const POSITION before = NodeAt(1, 1);
  // The count is kept next to the node, so that a type created for a rejected value and then left
  // in the list would show up.
  const int nTypes = static_cast<int>(Access(m_p).CellTypes().GetCount());
  SetModifiedFlagClear();
  ASSERT_TRUE(Put(L"CellType", L"1-2;1", L"Option" + FM() + L"abc").ok());
  ASSERT_TRUE(Put(L"CellType", L"1-2;1", L"Pictures").ok());
  EXPECT_FALSE(IsModified());
  EXPECT_EQ(NodeAt(1, 1), before);
  // The second cell of the range had no Option type before, so it shows that a rejected put does
  // not reach untouched cells either.
  EXPECT_EQ(TypeAt(2, 1)->m_nType, kCellText);
  EXPECT_EQ(static_cast<int>(Access(m_p).CellTypes().GetCount()), nTypes);
}

TEST_F(EditTableCellTypes, EmptyFillFieldsKeepThePreviousTypesFills) {
  Dimension(2, 2);
  ASSERT_TRUE(Put(L"CellType", L"1;1",
                  Join({L"Push Button", L"", L"Red", L"Green", L"Blue", L"Yellow", L"Black"}, FM()))
                  .ok());
  EXPECT_EQ(FlagsAt(1, 1), 8u) << "an enabled button";
  // Just the first fill is named. The other three and the text colour have to come from the type
  // the cell had until now.
  ASSERT_TRUE(Put(L"CellType", L"1;1", Join({L"Push Button", L"", L"White"}, FM())).ok());
  // The settings field was empty in both puts, so it reads back as the defaults 1, 0, 1.
  EXPECT_EQ(Get(L"CellType", L"1;1"), Join({L"Push Button", L"1" + VM() + L"0" + VM() + L"1",
                                            L"White", L"Green", L"Blue", L"Yellow", L"Black"},
                                           FM()));
  // The first type is gone with its last cell.
  for (POSITION pos = Access(m_p).CellTypes().GetHeadPosition(); pos;) {
    const CCellType* t = Access(m_p).CellTypes().GetNext(pos);
    // The search goes by kind and fill text, because a pointer to the old type could not be used
    // once that type is deleted.
    EXPECT_FALSE(t->m_nType == kCellPushButton && t->m_fills[0].GetText() == L"Red");
  }
  // Enter presses it; disabled buttons keep their fills and colour.
  ASSERT_TRUE(Put(L"CellType", L"1;1", L"PUB" + FM() + L"0" + VM() + L"1" + VM() + L"0").ok());
  EXPECT_EQ(TypeAt(1, 1)->m_data, static_cast<INT_PTR>(kButtonEnterPresses));
  EXPECT_EQ(TypeAt(1, 1)->m_fills[0].GetText(), L"White");
  EXPECT_EQ(TypeAt(1, 1)->m_typeColor.GetText(), L"Black");
}

TEST_F(EditTableCellTypes, HyperlinkDefaultsAndFlashingTypesSharedAndStopped) {
  Dimension(4, 3);
  ASSERT_TRUE(Put(L"CellType", L"1;1", L"Hyperlink").ok());
  const CHyperlinkSettings* link = TypeAt(1, 1)->GetHyperlink();
  // A fatal check, since the lines below dereference the settings.
  ASSERT_NE(link, nullptr);
  LOGFONTW lf = {};
  ::GetObjectW(const_cast<CFont&>(link->m_font).GetSafeHandle(), sizeof(lf), &lf);
  EXPECT_STREQ(lf.lfFaceName, L"Tahoma");
  // A negative height in a LOGFONT asks for the height of the characters, not of the whole line
  // cell.
  EXPECT_EQ(lf.lfHeight, -11);
  EXPECT_TRUE(lf.lfUnderline);
  EXPECT_EQ(link->m_bEnabled, 1);
  EXPECT_EQ(link->m_bUnlocked, 0);
  // The lock comes from the link's settings: CellProtection was not touched in this test.
  EXPECT_TRUE(m_p->IsCellLocked(m_p->GetCell(1, 1))) << "a link cannot be edited";
  // The first part of the settings is left empty, then come the colour, enabled as 0 and unlocked
  // as 1. The cell is therefore editable while its link is disabled, which shows that the two
  // settings are independent.
  ASSERT_TRUE(
      Put(L"CellType", L"2;1", L"HYP" + FM() + VM() + L"Red" + VM() + L"0" + VM() + L"1").ok());
  EXPECT_FALSE(m_p->IsCellLocked(m_p->GetCell(2, 1)));
  EXPECT_EQ(TypeAt(2, 1)->GetHyperlink()->m_bEnabled, 0);
  EXPECT_EQ(TypeAt(2, 1)->GetHyperlink()->m_linkColor.GetText(), L"Red");

  // Two ranges of one flashing text share one type and so flash in step.
  const std::wstring flashing = L"Flashing" + FM() + L"Red" + VM() + L"500" + VM() + L"1";
  ASSERT_TRUE(Put(L"CellType", L"1-2;2", flashing).ok());
  // This range is put separately, so sharing a type means that the put looked for an equal one
  // among those already present.
  ASSERT_TRUE(Put(L"CellType", L"4;3", flashing).ok());
  EXPECT_EQ(Get(L"CellType", L"4;3"), flashing);
  EXPECT_EQ(NodeAt(1, 2), NodeAt(4, 3));
  // The list holds one entry per flashing type, not per cell: three cells, one entry.
  ASSERT_EQ(Access(m_p).FlashingTypes().GetCount(), 1);
  EXPECT_EQ(Access(m_p).FlashingTypes().GetHead(), TypeAt(4, 3));
  EXPECT_EQ(TypeAt(4, 3)->GetFlashing()->m_nInterval, 500);

  // Text on every cell of it deletes the type and stops timer 2.
  ASSERT_TRUE(Put(L"CellType", L"1-2;2", L"Text").ok());
  EXPECT_EQ(Access(m_p).FlashingTypes().GetCount(), 1) << "one cell still flashes";
  ASSERT_TRUE(Put(L"CellType", L"4;3", L"Text").ok());
  EXPECT_TRUE(Access(m_p).FlashingTypes().IsEmpty());
  // KillTimer returns zero when the window has no such timer, so a false result proves that it was
  // already stopped.
  EXPECT_FALSE(::KillTimer(m_p->GetSafeHwnd(), 2)) << "timer 2 still runs";
}

TEST_F(EditTableCellTypes, CheckStatesClampAndEnabledBitsFollowTheKind) {
  Dimension(3, 2);
  EXPECT_EQ(Get(L"CellCheckEnabled", L"1;1"), L"1") << "a new cell's word is 4";
  // The same word read as a chosen row: the stored 4 counts from 0 and reads as 5. The property
  // does not ask whether the cell is a Combo.
  EXPECT_EQ(Get(L"CellComboSelPos", L"1;1"), L"5");
  // States run from 0 to 2. "5" is limited to 2, a negative number to 0, and text that is no
  // number counts as 0.
  struct Case {
    const wchar_t* value;
    DWORD state;
  } const cases[] = {{L"5", 2}, {L"-1", 0}, {L"abc", 0}, {L"1", 1}, {L"2", 2}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Put(L"CellCheck", L"1;1", c.value).ok());
    // A Text cell takes it too, though nothing shows it.
    EXPECT_EQ(FlagsAt(1, 1), 4u | c.state) << testing::PrintToString(c.value);
    EXPECT_EQ(Get(L"CellCheck", L"1;1"), std::to_wstring(c.state));
  }

  ASSERT_TRUE(Put(L"CellType", L"2;1", L"Check Box").ok());
  ASSERT_TRUE(Put(L"CellType", L"3;1", L"Push Button").ok());
  ASSERT_TRUE(Put(L"CellType", L"1-3;2", Combo(L"")).ok());
  // All bits of -1 are set, so the button's bit tests as on even in a Combo cell.
  EXPECT_EQ(Get(L"CellButtonEnabled", L"1;2"), L"1") << "the word of no chosen row is -1";
  // Each put touches its own kind only.
  ASSERT_TRUE(Put(L"CellCheckEnabled", L"1-3;1", L"0").ok());
  // The Text cell keeps its bit and the check box loses it. The push button reads 0 for another
  // reason: its word is 8, which lacks the check box's bit.
  EXPECT_EQ(Get(L"CellCheckEnabled", L"1-3;1"), L"1" + RM() + L"0" + RM() + L"0");
  ASSERT_TRUE(Put(L"CellButtonEnabled", L"1-3;1", L"0").ok());
  // The Text cell's word is 6 by now and the check box's is 0. Neither contains 8, so both read 0
  // without the put having touched them.
  EXPECT_EQ(Get(L"CellButtonEnabled", L"1-3;1"), L"0" + RM() + L"0" + RM() + L"0");
  EXPECT_EQ(FlagsAt(3, 1), 0u);
  ASSERT_TRUE(Put(L"CellButtonEnabled", L"3;1", L"7").ok());
  // "7" counts simply as on: the button's bit is set, and the number itself is not stored.
  EXPECT_EQ(FlagsAt(3, 1), 8u);

  // An index that names nothing: empty reads, puts that change nothing.
  SetModifiedFlagClear();
  for (const wchar_t* name : {L"CellCheck", L"CellCheckEnabled", L"CellButtonEnabled"}) {
    EXPECT_EQ(Get(name, L"9;9"), L"");
    ASSERT_TRUE(Put(name, L"9;9", L"1").ok());
  }
  EXPECT_FALSE(IsModified());
  EXPECT_EQ(Get(L"CellType", L"9;9"), L"");
  ASSERT_TRUE(Put(L"CellType", L"9;9", L"Text").ok());
  EXPECT_TRUE(IsModified()) << "the CellType put only marks the control modified";
}

TEST_F(EditTableCellTypes, HeaderTypesAreLinksFlashingOrPlainAndReadDistinct) {
  Dimension(3, 2);
  ASSERT_TRUE(Put(L"HeaderType", L"2-3;1", L"Hyperlink" + FM() + VM() + L"Green").ok());
  ASSERT_TRUE(Put(L"HeaderType", L"4;1", L"FLS" + FM() + L"Blue" + VM() + L"200").ok());
  // HeaderType counts the header column and row from 1, so its "2;1" is grid column 1 in row 0.
  const CCellType* link = m_p->GetCellTypeAt(1, 0);
  ASSERT_EQ(link->m_nType, kCellHyperlink);
  EXPECT_EQ(link->GetHyperlink()->m_bUnlocked, 0);
  EXPECT_EQ(m_p->GetCell(1, 0)->m_pType, m_p->GetCell(2, 0)->m_pType);
  const std::wstring header = Get(L"HeaderType", L"2-4;1");
  EXPECT_EQ(header.substr(0, 10), L"Hyperlink" + FM());
  // The third part was left out of the put and reads back as 0.
  EXPECT_NE(header.find(RM() + L"Flashing" + FM() + L"Blue" + VM() + L"200" + VM() + L"0"),
            std::wstring::npos)
      << "each distinct item once";
  // Three headers were asked for and one mark means two items, so the two equal links were merged.
  EXPECT_EQ(std::count(header.begin(), header.end(), g_chRM), 1);
  ASSERT_TRUE(Put(L"HeaderType", L"2;1", L"Text").ok());
  // A header has no Text kind to read back: the plain type of a header reads as "Header".
  EXPECT_EQ(Get(L"HeaderType", L"2;1"), L"Header");
  const std::wstring plain = Get(L"HeaderType", L"2-4;1");
  // Three different items remain and they come in column order, so the header just made plain is
  // first.
  EXPECT_EQ(plain.substr(0, 7), L"Header" + RM());
}

// --- Combo cells ---

TEST_F(EditTableCellTypes, ThreeCombosShareOneComboData) {
  Dimension(3, 2);
  // Even an empty definition creates a list with its own empty rows. These are the rows that the
  // CellComboData put further down has to release.
  ASSERT_TRUE(Put(L"CellType", L"1-3;1", Combo(L"")).ok());
  CCellType* type = TypeAt(1, 1);
  ASSERT_NE(type->GetComboPopup(), nullptr);
  EXPECT_EQ(FlagsAt(2, 1), static_cast<DWORD>(-1)) << "no chosen row";
  // The small mark separates rows within a column and the larger one separates columns: a and b
  // form the first column, c and d the second.
  const std::wstring rows = L"a" + STM() + L"b" + TM() + L"c" + STM() + L"d";
  ASSERT_TRUE(Put(L"CellComboData", L"1-3;1", rows).ok());
  // The position is read after the put, since the put gives the cells a new node.
  const POSITION data = m_p->GetCell(1, 1)->m_pComboData;
  ASSERT_NE(data, nullptr);
  for (int c = 2; c <= 3; ++c) EXPECT_EQ(m_p->GetCell(c, 1)->m_pComboData, data);
  CComboData* pData = Access(m_p).ComboData().GetAt(data);
  // The rule for the count is one reference per cell holding the node. If it falls short, the rows
  // are deleted while cells still point at them; if it is too high, they are not released.
  EXPECT_EQ(pData->m_nRefCount, 3);
  EXPECT_EQ(pData->GetColumnCount(), 2) << "column-oriented: a b | c d";
  EXPECT_EQ(pData->GetText(1, 1), L"d");
  // The rows made with the list went with their last cell, and the list no
  // longer shows them.
  EXPECT_EQ(Access(m_p).ComboData().GetCount(), 1);
  // The list must let go of its rows when they are deleted, or it would be left with a dangling
  // pointer.
  EXPECT_EQ(type->GetComboPopup()->GetData(), nullptr);
  EXPECT_EQ(Get(L"CellComboData", L"1-3;1"), rows + VM() + rows + VM() + rows);
  // @VM separates the cells of a record and @FM the records. Record 2 holds Text cells, which give
  // two empty items with their mark between them.
  EXPECT_EQ(Get(L"CellComboData", L"1-2;1-2"), rows + VM() + rows + FM() + VM());

  // A range without Combo cells takes nothing and keeps nothing.
  ASSERT_TRUE(Put(L"CellComboData", L"1-3;2", L"x").ok());
  EXPECT_EQ(m_p->GetCell(1, 2)->m_pComboData, nullptr);
  EXPECT_EQ(Access(m_p).ComboData().GetCount(), 1);

  // Copied records hold the same rows.
  m_p->SetRecordCount(4);
  EXPECT_EQ(pData->m_nRefCount, 3) << "the copied record is record 2";
  m_p->InsertRows(1, 1, 1, FALSE, FALSE, FALSE);
  // The inserted row copies the three Combo cells of record 1, so each copy adds its reference: 3
  // + 3. Deleting the row has to take them off again.
  EXPECT_EQ(pData->m_nRefCount, 6);
  m_p->DeleteRows(1, 1, FALSE, FALSE);
  EXPECT_EQ(pData->m_nRefCount, 3);
}

TEST_F(EditTableCellTypes, TheChosenRowWritesItsValueAndReadsItsRow) {
  Dimension(3, 1);
  const std::wstring rows =
      L"1" + STM() + L"2" + STM() + L"3" + TM() + L"x" + STM() + L"y" + STM() + L"z";
  // Field 2 holds the rows as two columns, 1 2 3 and x y z. Field 3 names the column whose value
  // goes into the cell, here the second.
  ASSERT_TRUE(Put(L"CellType", L"1-2;1", Combo(Definition({{2, rows}, {3, L"2"}}))).ok());
  ASSERT_TRUE(Put(L"CellComboSelPos", L"1-3;1", L"2").ok());
  // Row 2 was chosen and the value column is the second, so the cell gets "y" and not "2".
  EXPECT_EQ(Get(L"CellText", L"1;1"), L"y");
  EXPECT_EQ(Get(L"CellComboSelPos", L"1-2;1"), L"2" + RM() + L"2");
  EXPECT_EQ(FlagsAt(3, 1), 4u) << "a Text cell keeps its word";
  EXPECT_EQ(Get(L"CellComboRowData", L"1-3;1"), L"2" + FM() + L"y" + RM() + L"2" + FM() + L"y")
      << "a Text cell adds no item";

  ASSERT_TRUE(Put(L"CellComboSelPos", L"2;1", L"0").ok());
  EXPECT_EQ(Get(L"CellText", L"2;1"), L"");
  EXPECT_EQ(Get(L"CellComboSelPos", L"2;1"), L"0");
  // A Combo without a chosen row still adds an empty item, hence the mark at the end, whereas a
  // Text cell is left out completely.
  EXPECT_EQ(Get(L"CellComboRowData", L"1-2;1"), L"2" + FM() + L"y" + RM());
  // A row beyond the data is stored as it is and reads empty.
  ASSERT_TRUE(Put(L"CellComboSelPos", L"1;1", L"9").ok());
  EXPECT_EQ(Get(L"CellComboSelPos", L"1;1"), L"9");
  EXPECT_EQ(Get(L"CellText", L"1;1"), L"");
  EXPECT_EQ(Get(L"CellComboRowData", L"1;1"), L"");

  // The property can be read but not set. The refusal arrives as an exception with its own code,
  // and the chosen row stays as it was.
  const zel::testing::DispResult r = Put(L"CellComboRowData", L"1;1", L"q");
  EXPECT_EQ(r.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(r.scode, CTL_E_SETNOTSUPPORTED);
  EXPECT_EQ(Get(L"CellComboSelPos", L"1;1"), L"9");
}

TEST_F(EditTableCellTypes, CombosShareATypeOnlyWithTheSameListAndRows) {
  Dimension(4, 1);
  // Field 0 carries the column titles and field 2 the rows: two columns with one row, "1" and
  // "one".
  const std::wstring def = Definition({{0, L"Code" + TM() + L"Name"}, {2, L"1" + TM() + L"one"}});
  ASSERT_TRUE(Put(L"CellType", L"1;1", Combo(def)).ok());
  ASSERT_TRUE(Put(L"CellType", L"2;1", Combo(def)).ok());
  EXPECT_EQ(NodeAt(1, 1), NodeAt(2, 1)) << "one type, one list";
  // And the rows the list shows: the same text set again never leaves the
  // list without rows.
  EXPECT_EQ(m_p->GetCell(1, 1)->m_pComboData, m_p->GetCell(2, 1)->m_pComboData);
  // Both cells give up the very type and rows that they are about to receive. The order inside the
  // put matters here: releasing the old rows must not leave the list empty.
  ASSERT_TRUE(Put(L"CellType", L"1-2;1", Combo(def)).ok());
  ASSERT_NE(TypeAt(1, 1)->GetComboPopup()->GetData(), nullptr);
  EXPECT_EQ(TypeAt(1, 1)->GetComboPopup()->GetData(),
            Access(m_p).ComboData().GetAt(m_p->GetCell(2, 1)->m_pComboData));
  // Three puts of one definition end with a single set of rows, so nothing was left behind by the
  // repeated one.
  EXPECT_EQ(Access(m_p).ComboData().GetCount(), 1);
  ASSERT_TRUE(Put(L"CellComboSelPos", L"2;1", L"1").ok());
  EXPECT_EQ(Get(L"CellComboRowData", L"2;1"), L"1" + FM() + L"one");
  // The titles are equal and just one row text differs, which is enough to need a list of its own.
  ASSERT_TRUE(Put(L"CellType", L"3;1",
                  Combo(Definition({{0, L"Code" + TM() + L"Name"}, {2, L"1" + TM() + L"uno"}})))
                  .ok());
  EXPECT_NE(NodeAt(1, 1), NodeAt(3, 1)) << "different rows, different lists";
  ASSERT_TRUE(Put(L"CellType", L"4;1",
                  Combo(Definition(
                      {{0, L"Code" + TM() + L"Name"}, {2, L"1" + TM() + L"one"}, {24, L"20"}})))
                  .ok());
  EXPECT_NE(NodeAt(1, 1), NodeAt(4, 1)) << "another row height";
  // The definition is read from the list itself and is followed by the four fills and the colour
  // at their defaults.
  EXPECT_EQ(Get(L"CellType", L"1;1"),
            L"Combo" + FM() + std::wstring(TypeAt(1, 1)->GetComboPopup()->GetDefinition()) + FM() +
                L"None" + FM() + L"None" + FM() + L"None" + FM() + L"None" + FM() + L"Auto");

  // Leaving the Combo kind gives the rows up; the last cell of a type
  // deletes its list.
  const int nWindows = static_cast<int>(Access(m_p).CellTypes().GetCount());
  // The four cells use three Combo types between them, and all three go with this put, so the type
  // count must fall even if a Text type is added.
  ASSERT_TRUE(Put(L"CellType", L"1-4;1", L"Text").ok());
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(m_p->GetCell(c, 1)->m_pComboData, nullptr);
  EXPECT_TRUE(Access(m_p).ComboData().IsEmpty());
  EXPECT_LT(static_cast<int>(Access(m_p).CellTypes().GetCount()), nWindows);
}

TEST_F(EditTableCellTypes, AnOpenListFollowsItsCellsNewRowsAndForgetsADeletedType) {
  Dimension(2, 1);
  ASSERT_TRUE(Put(L"CellType", L"1;1", Combo(Definition({{2, L"a" + STM() + L"b"}}))).ok());
  CComboPopup* popup = TypeAt(1, 1)->GetComboPopup();
  ASSERT_NE(popup, nullptr);
  // Sets the state of an open list directly, without showing a window: the control's pointer to
  // the list and the cell it belongs to.
  Access(m_p).ComboPopup() = popup;
  Access(m_p).ComboPos() = CCellPosition(1, 1);
  ASSERT_TRUE(Put(L"CellComboData", L"1;1", L"p" + STM() + L"q" + STM() + L"r").ok());
  ASSERT_NE(popup->GetData(), nullptr);
  EXPECT_EQ(popup->GetData(), Access(m_p).ComboData().GetAt(m_p->GetCell(1, 1)->m_pComboData));
  // Three rows instead of the two in the definition, so the list really shows the new data and not
  // its first rows.
  EXPECT_EQ(popup->GetData()->GetRowCount(), 3);
  // This was the last cell of the type, so the list is deleted with it. From here on the local
  // popup pointer must not be used, and the checks look at the control's own fields.
  ASSERT_TRUE(Put(L"CellType", L"1;1", L"Text").ok());
  EXPECT_EQ(Access(m_p).ComboPopup(), nullptr);
  EXPECT_FALSE(Access(m_p).ComboPos().IsValid());
}

TEST_F(EditTableCellTypes, AFailedCopyReportsAndKeepsTheCellsBefore) {
  Dimension(3, 1);
  ASSERT_TRUE(Put(L"CellType", L"2;1", L"Check Box").ok());
  // Static because the report callback is a lambda without captures, which can reach a static
  // variable but not a local one.
  static std::wstring s_report;
  s_report.clear();
  CZELEditTableCtrlTestAccess::SetMemoryReport([](LPCWSTR text) { s_report = text; });
  // Counts the allocations that still succeed. With 1, the first cell gets its type and the second
  // cell's turn fails.
  CZELEditTableCtrlTestAccess::AllocationsBeforeFailure() = 1;
  SetModifiedFlagClear();
  Put(L"CellType", L"1-3;1", L"Push Button");
  // -1 switches the forced failure off. It has to be reset before other work, or later allocations
  // would fail as well.
  CZELEditTableCtrlTestAccess::AllocationsBeforeFailure() = -1;
  CZELEditTableCtrlTestAccess::SetMemoryReport(nullptr);
  EXPECT_EQ(s_report, L"Error: Insufficient Memory\nOccurred in CZELEditTableCtrl::SetCellType");
  EXPECT_FALSE(IsModified());
  EXPECT_EQ(TypeAt(1, 1)->m_nType, kCellPushButton);
  // The copy stops at the failing cell without undoing the first one: cell 2 keeps its check box
  // and cell 3 is not reached.
  EXPECT_EQ(TypeAt(2, 1)->m_nType, kCellCheckBox);
  EXPECT_EQ(TypeAt(3, 1)->m_nType, kCellText);

  CZELEditTableCtrlTestAccess::SetMemoryReport([](LPCWSTR text) { s_report = text; });
  // With 0 the very first allocation fails, so no header changes and the three equal ones read as
  // one item.
  CZELEditTableCtrlTestAccess::AllocationsBeforeFailure() = 0;
  Put(L"HeaderType", L"2-4;1", L"Hyperlink");
  CZELEditTableCtrlTestAccess::AllocationsBeforeFailure() = -1;
  CZELEditTableCtrlTestAccess::SetMemoryReport(nullptr);
  EXPECT_EQ(s_report, L"Error: Insufficient Memory\nOccurred in CZELEditTableCtrl::SetHeaderType");
  EXPECT_FALSE(IsModified());
  EXPECT_EQ(Get(L"HeaderType", L"2-4;1"), L"Header");
}

TEST_F(EditTableCellTypes, ComboRecordsMakeTheirListAgain) {
  Dimension(1, 1);
  const std::wstring def = Definition({{0, L"Code" + TM() + L"Name"},
                                       {2, L"1" + STM() + L"2" + TM() + L"one" + STM() + L"two"},
                                       {3, L"2"},
                                       {24, L"18"}});
  ASSERT_TRUE(Put(L"CellType", L"1;1", Combo(def)).ok());
  CCellType* source = TypeAt(1, 1);
  CZELBinaryBuffer buffer;
  ASSERT_TRUE(source->Write(buffer));
  std::vector<BYTE> bytes(buffer.m_nByteCount);
  // The reader works on one flat block of bytes, so the buffer's contents are copied out first.
  buffer.CopyTo(bytes.data(), static_cast<UINT>(bytes.size()));
  CZELBinaryReader reader(bytes.data(), static_cast<UINT>(bytes.size()));
  CList<CComboData*> list;
  CCellType back;
  // The window becomes the owner of the new list, and the rows read from the record are added to
  // the CList, which the test has to empty itself.
  back.Read(reader, 4, m_p->GetSafeHwnd(), &list);
  ASSERT_NE(back.GetComboPopup(), nullptr);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(back.GetComboPopup()->GetData(), list.GetHead());
  EXPECT_EQ(back.GetComboPopup()->m_nRowHeight, 18);
  EXPECT_EQ(back.GetComboPopup()->GetDefinition(), source->GetComboPopup()->GetDefinition());
  // The comparison covers two separate objects with separate lists, so equality here rests on
  // contents and not on a shared pointer.
  EXPECT_TRUE(back.IsEqual(*source));
  // Without an owner the list is not made and the record still reads whole.
  CZELBinaryReader again(bytes.data(), static_cast<UINT>(bytes.size()));
  CCellType alone;
  // Reading without a window still has to step over the Combo part of the record, or whatever
  // follows it would be read from the wrong place.
  alone.Read(again, 4);
  EXPECT_EQ(alone.m_nType, kCellCombo);
  EXPECT_EQ(alone.GetComboPopup(), nullptr);
  EXPECT_EQ(alone.m_typeColor.GetText(), L"Auto");
  // The settings go first because their list still points at the rows, which are deleted next. No
  // control holds these rows, so the test deletes them.
  back.DeleteSettings();
  while (!list.IsEmpty()) delete list.RemoveHead();
}

}  // namespace
