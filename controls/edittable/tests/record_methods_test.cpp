// The host's record and column methods on a shown form, driven by name: the
// shape after each insertion and deletion (with the reference audit), where
// the current cell goes, merges and copied images, INSERT's data, copying an
// appearance or type over a range, blank records by count and to fill the
// client area, Clear, the screenshot file, the record flags and the blank
// records added and removed with the focus.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "controls/edittable/tests/KeysFixture.h"
#include "zel/testing/TempDir.h"

namespace {

using namespace edittable_test;

// Drives the control through IDispatch by method name and then checks the grid through direct
// access. Tests start from Records(n), act once, and end with Audit(), so a reference miscounted
// by an insertion or deletion shows up in the test that caused it.
class RecordMethods : public KeysTest {
 protected:
  zel::testing::DispResult Call(const wchar_t* name,
                                std::initializer_list<zel::testing::VariantArg> args) {
    return zel::testing::DispatchDriver(m_p->GetIDispatch(FALSE)).Call(name, args);
  }
  // The check on the call is non-fatal, so a failed call is reported by name and the test still
  // goes on to read a result from it.
  long CallLong(const wchar_t* name, std::initializer_list<zel::testing::VariantArg> args) {
    const zel::testing::DispResult r = Call(name, args);
    EXPECT_TRUE(r.ok()) << name;
    return r.Long();
  }
  // The key puts the field first: Text(2, 5) reads "2;5", field 2 of record 5.
  std::wstring Text(int nField, int nRecord) {
    return Get(L"CellText", std::to_wstring(nField) + L";" + std::to_wstring(nRecord));
  }
  // Takes record coordinates, while m_p->GetCell() takes grid columns and rows. Tests look the
  // cell up again after a change instead of keeping the pointer across it.
  CCell* Cell(int nField, int nRecord) {
    const CCellPosition p = m_p->RecordToGrid(nField, nRecord);
    return m_p->GetCell(p.m_nCol, p.m_nRow);
  }
  void Audit() { ExpectReferencesAudited(m_p); }
  // Gives three fields and n records, where Fill() writes a cell's own key as its text ("1;3" in
  // field 1 of record 3), so a moved record can be recognised by its text. The event log is
  // cleared last so that setup does not count in NoRecordEvents().
  void Records(int n) {
    Dimension(3, n);
    Fill();
    m_sink->calls.clear();
  }
  // The last horizontal grid line and the client area's bottom.
  int LastLine() { return Access(m_p).HorzLines().GetLast().m_nPosition; }
  int ClientBottom() {
    RECT rc;
    ::GetClientRect(m_p->GetSafeHwnd(), &rc);
    return rc.bottom;
  }
  // Measures the last grid row, which equals a record's height as long as a record takes one row.
  int RecordHeight() { return m_p->GetRowHeight(m_p->GetRowCount() - 1, FALSE); }
  // Looks at what the sink has logged since its last clear, so the answer covers the calls made
  // after Records() or an explicit clear.
  bool NoRecordEvents() {
    for (DISPID id : {kBeforeNewRecords, kAfterNewRecords, kBeforeInsertRecords,
                      kAfterInsertRecords, kBeforeDeleteRecords, kAfterDeleteRecords})
      if (!Events(id).empty()) return false;
    return true;
  }
};

TEST_F(RecordMethods, InsertRecordsBeforeARecordOrAppends) {
  struct Case {
    long iRecord, nCount, result, records;
    int nMovedFrom;  // record whose texts now stand one further down, 0: none
  };
  // With five records, 0, -1 and 99 all append and return 6, the new record's number. A count of 0
  // or below returns 0 and leaves five records.
  const Case cases[] = {
      {0, 1, 6, 6, 0}, {-1, 1, 6, 6, 0}, {99, 1, 6, 6, 0}, {1, 1, 1, 6, 1},
      {3, 2, 3, 7, 3}, {0, 0, 0, 5, 0},  {2, -4, 0, 5, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.iRecord);
    Records(5);
    EXPECT_EQ(CallLong(L"InsertRecords", {t.iRecord, t.nCount}), t.result);
    EXPECT_EQ(m_p->GetRecordCount(), t.records);
    if (t.result > 0) {
      // The result is the number of the first new record, so the new ones are result to result +
      // nCount - 1.
      for (long i = 0; i < t.nCount; ++i) EXPECT_EQ(Text(1, t.result + i), L"");
    }
    if (t.nMovedFrom > 0) {
      // For {3, 2} the text "1;3" must now be read from record 5.
      EXPECT_EQ(Text(1, t.nMovedFrom + t.nCount), L"1;" + std::to_wstring(t.nMovedFrom));
    }
    EXPECT_TRUE(NoRecordEvents());
    Audit();
  }
}

TEST_F(RecordMethods, RecordsOfTwoRowsInsertTwoRowsBeforeTheRecord) {
  MakeBands(2, 2, 3);
  m_p->GetCell(1, 4)->m_strText = L"second";
  const int nRows = m_p->GetRowCount();
  // The result is a record number, 2, although two grid rows go in: the text on row 4 moves to row
  // 6 and a blank row takes its place.
  EXPECT_EQ(CallLong(L"InsertRecords", {2L, 1L}), 2);
  EXPECT_EQ(m_p->GetRowCount(), nRows + 2);
  EXPECT_EQ(m_p->GetCell(1, 4)->m_strText, L"");
  EXPECT_EQ(m_p->GetCell(1, 6)->m_strText, L"second");
  Audit();
}

TEST_F(RecordMethods, DeletingEveryRecordEmptiesTheLastOneAndKeepsItsLook) {
  Records(5);
  // The records from 1 go; the last one stays, emptied, as record 1.
  Access(m_p).GiveAppearance(Cell(2, 5))->m_dwFlags ^= 1;
  // Flipping a flag gave this cell an appearance of its own. Its position is taken now because
  // record 5 no longer exists under that number after the call.
  const POSITION kept = Cell(2, 5)->m_pAppearance;
  // The count far exceeds the five records and is cut to what is there.
  ASSERT_TRUE(Call(L"DeleteRecords", {1L, 1000L}).ok());
  EXPECT_EQ(m_p->GetRecordCount(), 1);
  for (int f = 1; f <= 3; ++f) EXPECT_EQ(Text(f, 1), L"");
  // Equal positions mean the surviving record still refers to the same appearance entry, not
  // merely to one that looks alike.
  EXPECT_EQ(Cell(2, 1)->m_pAppearance, kept);
  EXPECT_TRUE(NoRecordEvents());
  Audit();
}

TEST_F(RecordMethods, TheCurrentCellLeavesDeletedRecords) {
  struct Case {
    long iRecord, nCount;
    int nCurField, nCurRecord;
    long records;
    std::wstring current;
  };
  // Deleting 4 and 5 leaves three records, so a current cell in the deleted range lands on record
  // 3 in the same field. With {2, 1} and the cell on record 3, the row stays 3 and now shows what
  // was record 4.
  const Case cases[] = {
      {4, 2, 2, 5, 3, L"2;3"},
      {4, 2, 3, 4, 3, L"3;3"},
      {2, 1, 1, 3, 4, L"1;3"},  // not reaching the end: the cell keeps its row
      {2, 1, 1, 5, 4, L"1;4"},  // its row gone: onto the last record
      {0, 2, 2, 5, 3, L"2;3"},  // no target row: the last records go
      {-1, 3, 3, 4, 2, L"3;2"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.iRecord);
    Records(5);
    GoTo(t.nCurField, t.nCurRecord);
    ASSERT_TRUE(Call(L"DeleteRecords", {t.iRecord, t.nCount}).ok());
    EXPECT_EQ(m_p->GetRecordCount(), t.records);
    EXPECT_EQ(Current(), t.current);
    Audit();
  }
}

TEST_F(RecordMethods, InsertColumnsAppendsOrInsertsBeforeAColumn) {
  struct Case {
    long iCol, nCount, result;
    int nData;
    std::wstring current;  // after starting on field 3 of record 1
  };
  // Unlike InsertRecords, just -1 appends here: 0 and 4, one past the last of three columns,
  // insert nothing and return 0.
  const Case cases[] = {
      {-1, 2, 4, 5, L"3;1"}, {0, 2, 0, 3, L"3;1"}, {4, 1, 0, 3, L"3;1"},
      {2, 1, 2, 4, L"4;1"},  {3, 2, 3, 5, L"5;1"}, {1, 0, 0, 3, L"3;1"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.iCol);
    Records(2);
    GoTo(3, 1);
    EXPECT_EQ(CallLong(L"InsertColumns", {t.iCol, t.nCount}), t.result);
    EXPECT_EQ(m_p->GetDataColumnCount(), t.nData);
    // The current cell follows its data: from field 3, two columns inserted before column 3 put it
    // on field 5.
    EXPECT_EQ(Current(), t.current);
    // Appending is left out because no old column stands after the new ones to be checked for a
    // shift.
    if (t.result > 0 && t.iCol > 0) {
      EXPECT_EQ(Text(t.result, 1), L"");
      EXPECT_EQ(Text(t.result + t.nCount, 1), std::to_wstring(t.iCol) + L";1");
    }
    Audit();
  }
}

TEST_F(RecordMethods, AColumnInsideAMergeWidensItAndCopiesImagesOfMarkedRows) {
  Records(3);
  // The last two arguments count the extra columns and rows, so the first cell starts with
  // m_nMergeCols 2.
  m_p->MergeCells(1, 1, 2, 0);  // data columns 1 to 3 of record 1
  for (int r = 1; r <= 3; ++r) m_p->GetCell(2, r)->m_nImageIndex = 7;
  // The same image stands on all three rows, so the differing header flags alone decide whether
  // rows 2 and 3 copy it.
  m_p->GetRowHeader(2)->m_nHeaderFlags |= kHeaderCopy;
  m_p->GetRowHeader(3)->m_nHeaderFlags &= ~kHeaderCopy;
  EXPECT_EQ(CallLong(L"InsertColumns", {2L, 1L}), 2);
  EXPECT_EQ(m_p->GetCell(1, 1)->m_nMergeCols, 3);
  // A covered cell holds the negative distance back to the merge's first cell: column 4 minus 3 is
  // column 1.
  EXPECT_EQ(m_p->GetCell(4, 1)->m_nMergeCols, -3);
  EXPECT_EQ(m_p->GetCell(2, 2)->m_nImageIndex, 7) << "the row's copy flag is set";
  EXPECT_EQ(m_p->GetCell(2, 3)->m_nImageIndex, -1);
  // The old column 2 is now column 3 and keeps its image; the copy went to the new column before
  // it.
  EXPECT_EQ(m_p->GetCell(3, 2)->m_nImageIndex, 7);
  Audit();
}

TEST_F(RecordMethods, ColumnsInsertedBesideAComboCellShareItsRows) {
  Records(2);
  ASSERT_TRUE(Put(L"CellType", L"2;1", L"Combo").ok());
  const std::wstring rows = L"x" + std::wstring(1, g_chSTM) + L"y";
  ASSERT_TRUE(Put(L"CellComboData", L"2;1", rows).ok());
  // Without this check two null pointers would pass the comparison below as shared rows.
  ASSERT_NE(Cell(2, 1)->m_pComboData, nullptr);
  // The copy holds the cell's rows, counted once more.
  EXPECT_EQ(CallLong(L"InsertColumns", {2L, 1L}), 2);
  // Comparing the pointers tells sharing apart from a second list with equal content, which the
  // text comparisons alone could not.
  EXPECT_EQ(Cell(2, 1)->m_pComboData, Cell(3, 1)->m_pComboData);
  EXPECT_EQ(Get(L"CellComboData", L"2;1"), Get(L"CellComboData", L"3;1"));
  EXPECT_EQ(Get(L"CellComboData", L"3;1"), rows);
  Audit();
}

TEST_F(RecordMethods, DeleteColumnsMovesOrDropsTheCurrentCellAndShrinksMerges) {
  struct Case {
    long iCol, nCount;
    int nCurField;
    int nData;
    std::wstring current;
  };
  // A current cell right of the deleted column moves left with its data (3 to 2), and one in the
  // deleted column leaves no current cell, read as "". -1 deletes the last column, 0 deletes
  // nothing, and {2, 9} stops at the last column, leaving one.
  const Case cases[] = {
      {2, 1, 3, 2, L"2;1"}, {2, 1, 2, 2, L""}, {2, 1, 1, 2, L"1;1"},
      {-1, 1, 1, 2, L"1;1"}, {0, 1, 3, 3, L"3;1"}, {2, 9, 1, 1, L"1;1"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.iCol);
    Records(2);
    // The merge lies on record 2 and the current cell on record 1, so the merge does not affect
    // where the cell goes, while Audit() still sees a grid with a shrunken merge.
    m_p->MergeCells(1, 2, 2, 0);
    GoTo(t.nCurField, 1);
    ASSERT_TRUE(Call(L"DeleteColumns", {t.iCol, t.nCount}).ok());
    EXPECT_EQ(m_p->GetDataColumnCount(), t.nData);
    EXPECT_EQ(Current(), t.current);
    Audit();
  }
  // A merge over columns 1 to 3 keeps columns 1 and 2 when column 2 goes.
  Records(2);
  m_p->MergeCells(1, 2, 2, 0);
  // The fourth column gives the grid a cell beyond the merge, which becomes column 3 after the
  // deletion and must stay unmerged.
  Dimension(4, 2);
  ASSERT_TRUE(Call(L"DeleteColumns", {2L, 1L}).ok());
  EXPECT_EQ(m_p->GetCell(1, 2)->m_nMergeCols, 1);
  EXPECT_EQ(m_p->GetCell(2, 2)->m_nMergeCols, -1);
  EXPECT_EQ(m_p->GetCell(3, 2)->m_nMergeCols, 0);
  Audit();
}

TEST_F(RecordMethods, InsertFillsTheNewRecordsFromTheText) {
  Records(2);
  // FM separates records and VM fields, so this text makes two records, "a", "b" and "c". Field 3
  // gets no text and stays blank, and the old record 1 ends up as record 3.
  EXPECT_EQ(CallLong(L"INSERT", {1L, L"a" + VM() + L"b" + FM() + L"c"}), 1);
  EXPECT_EQ(m_p->GetRecordCount(), 4);
  EXPECT_EQ(Text(1, 1), L"a");
  EXPECT_EQ(Text(2, 1), L"b");
  EXPECT_EQ(Text(3, 1), L"");
  EXPECT_EQ(Text(1, 2), L"c");
  EXPECT_EQ(Text(1, 3), L"1;1");
  Audit();
  // A number past the end appends, and an empty text still makes one blank record.
  EXPECT_EQ(CallLong(L"INSERT", {99L, L""}), 5);
  EXPECT_EQ(m_p->GetRecordCount(), 5);
  EXPECT_EQ(Text(1, 5), L"");
  EXPECT_TRUE(NoRecordEvents());
  Audit();
}

TEST_F(RecordMethods, CopyAppearanceAndTypeOverARangeOrNothing) {
  struct Case {
    const wchar_t* method;
    std::wstring fields, records, source;
    int nFirstRecord, nLastRecord;  // 0: nothing changes
  };
  // The source is field FM record. Field 0, record 9 of four, a missing record part or a target
  // record 7 must each leave the cells and the modified flag untouched.
  const Case cases[] = {
      {L"CopyAppearance", L"All", L"1-3", L"2" + FM() + L"1", 1, 3},
      {L"CopyAppearance", L"All", L"1-3", L"0" + FM() + L"1", 0, 0},
      {L"CopyAppearance", L"All", L"7", L"2" + FM() + L"1", 0, 0},
      {L"CopyAppearance", L"2", L"All", L"2" + FM() + L"9", 0, 0},
      {L"CopyType", L"1-2", L"4", L"2" + FM() + L"1", 4, 4},
      {L"CopyType", L"All", L"All", L"2", 0, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.records);
    Records(4);
    const bool bType = std::wstring(t.method) == L"CopyType";
    if (bType)
      Access(m_p).GiveType(Cell(2, 1), kCellCheckBox);
    else
      Access(m_p).GiveAppearance(Cell(2, 1))->m_dwFlags ^= 1;
    // The source cell was just given an entry no other cell uses, so counting the cells at this
    // position shows exactly where it was copied.
    const POSITION src = bType ? Cell(2, 1)->m_pType : Cell(2, 1)->m_pAppearance;
    // Cleared after the setup so that IsModified() below reflects the copy call alone.
    SetModifiedFlagClear();
    ASSERT_TRUE(Call(t.method, {t.fields, t.records, t.source}).ok());
    int nShared = 0;
    for (int r = 1; r <= 4; ++r)
      for (int f = 1; f <= 3; ++f) {
        const POSITION pos = bType ? Cell(f, r)->m_pType : Cell(f, r)->m_pAppearance;
        if (pos == src) ++nShared;
        const bool bInRange = r >= t.nFirstRecord && r <= t.nLastRecord &&
                              (t.fields == L"All" || f <= 2);
        if (bInRange) {
          EXPECT_EQ(pos, src) << f << ";" << r;
        }
      }
    // The total also catches cells changed outside the range. Nothing copied leaves the source
    // alone, 1; fields 1-2 of record 4 give 2 plus the source on record 1, 3; all fields of
    // records 1-3 give 9, the source among them.
    const int nExpected = t.nFirstRecord == 0
                              ? 1
                              : (t.nLastRecord - t.nFirstRecord + 1) *
                                        (t.fields == L"All" ? 3 : 2) +
                                    (t.nFirstRecord > 1 ? 1 : 0);
    EXPECT_EQ(nShared, nExpected);
    EXPECT_EQ(IsModified(), t.nFirstRecord != 0);
    Audit();
  }
}

TEST_F(RecordMethods, AddNewRecordsByCountOrToFillTheClientArea) {
  Records(1);
  EXPECT_EQ(CallLong(L"AddNewRecords", {3L, 0L}), 3);
  EXPECT_EQ(m_p->GetRecordCount(), 4);
  EXPECT_EQ(Text(1, 4), L"");
  // A negative count comes back unchanged as the result but adds nothing.
  EXPECT_EQ(CallLong(L"AddNewRecords", {-2L, 0L}), -2);
  EXPECT_EQ(m_p->GetRecordCount(), 4);
  EXPECT_TRUE(NoRecordEvents());
  Audit();

  // Fill: records go on while they fit; then none fits any more.
  const long nAdded = CallLong(L"AddNewRecords", {0L, 1L});
  EXPECT_GT(nAdded, 0);
  EXPECT_EQ(m_p->GetRecordCount(), 4 + nAdded);
  EXPECT_LE(LastLine(), ClientBottom());
  // Together with the check above this pins the number: the last record fits and one more would
  // not.
  EXPECT_GT(LastLine() + RecordHeight(), ClientBottom());
  EXPECT_EQ(CallLong(L"AddNewRecords", {0L, 1L}), 0);
  EXPECT_EQ(m_p->GetRecordCount(), 4 + nAdded);
  EXPECT_TRUE(NoRecordEvents());
  Audit();
}

TEST_F(RecordMethods, ClearEmptiesTheRecordsAndLeavesCombosWithoutAChoice) {
  struct Case {
    long nAutoFill;
    bool bFilled;  // records fill the client area
    int records;   // when not filled
  };
  // 0 leaves a single record, 1 fills the client area with blank records, and 2 and 5 keep the
  // five records but empty them.
  const Case cases[] = {{0, false, 1}, {1, true, 0}, {2, false, 5}, {5, false, 5}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.nAutoFill);
    Records(5);
    Access(m_p).GiveType(Cell(1, 1), kCellCombo);
    // Starts with a chosen row so that the -1 expected below can only come from Clear.
    Cell(1, 1)->m_nFlags = 2;
    GoTo(3, 4);
    // GoTo() moves the current cell, so its events are dropped before checking that Clear goes
    // from 3;4 to 1;1 without any.
    m_sink->calls.clear();
    ASSERT_TRUE(Call(L"Clear", {t.nAutoFill}).ok());
    if (t.bFilled) {
      EXPECT_GT(m_p->GetRecordCount(), 1);
      EXPECT_LE(LastLine(), ClientBottom());
    } else {
      EXPECT_EQ(m_p->GetRecordCount(), t.records);
    }
    for (int r = 1; r <= m_p->GetRecordCount(); ++r)
      for (int f = 1; f <= 3; ++f) EXPECT_EQ(Text(f, r), L"") << f << ";" << r;
    EXPECT_EQ(Cell(1, 1)->m_nFlags, static_cast<DWORD>(-1)) << "no chosen row";
    EXPECT_EQ(Current(), L"1;1");
    EXPECT_TRUE(Events(kPosChanged).empty());
    EXPECT_TRUE(Events(kPosChanging).empty());
    EXPECT_TRUE(NoRecordEvents());
    Audit();
  }
}

TEST_F(RecordMethods, SaveScreenShotWritesABitmapOfTheWindow) {
  zel::testing::TempDir dir;
  const std::wstring file = dir.Path() + L"\\shot.png";
  // Pending painting is finished first so that the window is drawn before it is captured.
  m_p->UpdateWindow();
  EXPECT_EQ(CallLong(L"SaveScreenShot", {file}), 1);
  std::ifstream in(file.c_str(), std::ios::binary);
  ASSERT_TRUE(in.good());
  BITMAPFILEHEADER fh = {};
  BITMAPINFOHEADER ih = {};
  in.read(reinterpret_cast<char*>(&fh), sizeof(fh));
  in.read(reinterpret_cast<char*>(&ih), sizeof(ih));
  EXPECT_EQ(fh.bfType, 0x4D42) << "BMP whatever the extension";
  RECT rc;
  ::GetWindowRect(m_p->GetSafeHwnd(), &rc);
  // The size is that of the whole window, borders included, not of the client area.
  EXPECT_EQ(ih.biWidth, rc.right - rc.left);
  // A bitmap stored top-down has a negative height, so the sign is ignored.
  EXPECT_EQ(std::abs(ih.biHeight), rc.bottom - rc.top);
  EXPECT_EQ(CallLong(L"SaveScreenShot", {L""}), 0);
  EXPECT_EQ(CallLong(L"SaveScreenShot", {dir.Path() + L"\\no\\such\\dir\\x.bmp"}), 0);
}

TEST_F(RecordMethods, RecordFlagsReadBackAsStored) {
  struct Case {
    int nRowsToRecords;
    long value, stored;
  };
  // A non-zero RowsToRecords multiplies the value, so 3 and 2 read back as 6; with 0 the value is
  // stored as given. Negative values become 0 either way.
  const Case counts[] = {{0, -5, 0}, {0, 2, 2}, {3, 2, 6}, {3, -1, 0}};
  for (const Case& t : counts) {
    Access(m_p).RowsToRecords() = t.nRowsToRecords;
    ASSERT_TRUE(PutP(L"NewRowCount", std::to_wstring(t.value)).ok());
    EXPECT_EQ(GetP(L"NewRowCount"), std::to_wstring(t.stored)) << t.value;
  }
  Access(m_p).RowsToRecords() = 0;
  for (const wchar_t* name : {L"AllowDeletions", L"AllowInserts"}) {
    EXPECT_EQ(GetP(name), L"1") << name;
    SetModifiedFlagClear();
    ASSERT_TRUE(PutP(name, L"0").ok());
    EXPECT_EQ(GetP(name), L"0");
    EXPECT_TRUE(IsModified());
    // A non-zero value, even a negative one, reads back as 1.
    ASSERT_TRUE(PutP(name, L"-3").ok());
    EXPECT_EQ(GetP(name), L"1");
  }
  struct Blank {
    std::wstring value, after;
  };
  // The cases run in order on one state, because a blank or absent part keeps its earlier value:
  // after "1 FM 0", a blank first part with 1 gives "1 FM 1", and "0" alone then gives "0 FM 1".
  // Numbers are trimmed and 7 counts as 1.
  const Blank blanks[] = {
      {L"1", L"1" + FM() + L"0"},           {L" " + FM() + L"1", L"1" + FM() + L"1"},
      {L"0", L"0" + FM() + L"1"},           {L"", L"0" + FM() + L"1"},
      {L"7" + FM() + L" 0 ", L"1" + FM() + L"0"},
  };
  EXPECT_EQ(GetP(L"BlankRowManagement"), L"0" + FM() + L"0");
  for (const Blank& t : blanks) {
    ASSERT_TRUE(PutP(L"BlankRowManagement", t.value).ok());
    EXPECT_EQ(GetP(L"BlankRowManagement"), t.after) << t.value.c_str();
  }
}

TEST_F(RecordMethods, ModifiedIsTheOpenEditsFlag) {
  EXPECT_EQ(GetP(L"Modified"), L"0");
  ASSERT_TRUE(PutP(L"Modified", L"1").ok());
  EXPECT_EQ(GetP(L"Modified"), L"0") << "no edit: nothing to set";
  ASSERT_TRUE(Call(L"EditCell", {L"1" + FM() + L"1"}).ok());
  ASSERT_TRUE(Access(m_p).EditMgr().IsEditVisible());
  // Opening the edit does not by itself mark it modified.
  EXPECT_EQ(GetP(L"Modified"), L"0");
  ASSERT_TRUE(PutP(L"Modified", L"1").ok());
  EXPECT_EQ(GetP(L"Modified"), L"1");
  ASSERT_TRUE(PutP(L"Modified", L"0").ok());
  EXPECT_EQ(GetP(L"Modified"), L"0");
  m_p->AbortCellEdit();
}

// Adds a second focusable window to the form, so that focus can move to the control and away from
// it within the same form.
class BlankRecordsAndFocus : public RecordMethods {
 protected:
  void SetUp() override {
    RecordMethods::SetUp();
    // A fatal assertion in the base SetUp() returns from that function alone, so this one has to
    // stop by itself.
    if (HasFatalFailure()) return;
    m_hOther = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 420, 10, 100, 20, m_hForm,
                                 nullptr, nullptr, nullptr);
    ASSERT_NE(m_hOther, nullptr);
    ::SetForegroundWindow(m_hForm);
    ::SetFocus(m_hOther);
    Pump();
    // Edits opening on arrival are no part of these tests.
    ASSERT_TRUE(Put(L"CellEditMode", L"All;All", L"Current").ok());
    m_sink->calls.clear();
  }
  void TearDown() override {
    // The handle is null when SetUp() stopped early.
    if (m_hOther) ::DestroyWindow(m_hOther);
    RecordMethods::TearDown();
  }
  // Messages are pumped after the focus change so that work the control has queued is done before
  // the test looks at it.
  void Arrive() {
    ::SetFocus(m_p->GetSafeHwnd());
    Pump();
  }
  void Leave() {
    ::SetFocus(m_hOther);
    Pump();
  }
  HWND m_hOther = nullptr;
};

TEST_F(BlankRecordsAndFocus, ArrivingAddsABlankRecordAfterData) {
  struct Case {
    std::wstring flags;
    bool bLastBlank;
    long added;
  };
  // The second flag switches adding on. With data in record 4 a fifth record appears; with record
  // 4 already blank, or with just the first flag set, the count stays 4.
  const Case cases[] = {
      {L"0" + FM() + L"1", false, 1},
      {L"0" + FM() + L"1", true, 0},
      {L"1" + FM() + L"0", false, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.flags.c_str());
    Records(4);
    if (t.bLastBlank)
      for (int f = 1; f <= 3; ++f) Put(L"CellText", std::to_wstring(f) + L";4", L"");
    ASSERT_TRUE(PutP(L"BlankRowManagement", t.flags).ok());
    GoTo(2, 2);
    m_sink->calls.clear();
    Arrive();
    EXPECT_EQ(m_p->GetRecordCount(), 4 + t.added);
    EXPECT_EQ(Events(kBeforeNewRecords).size(), static_cast<size_t>(t.added));
    EXPECT_EQ(Events(kAfterNewRecords).size(), static_cast<size_t>(t.added));
    if (t.added) {
      EXPECT_EQ(Arg(Events(kAfterNewRecords)[0], 2), L"GotFocus");
      // The first argument is the new record's number, 4 + 1.
      EXPECT_EQ(ArgLong(Events(kAfterNewRecords)[0], 0), 5);
      EXPECT_EQ(Text(1, 5), L"");
    }
    EXPECT_EQ(Current(), L"2;2") << "the current cell stays";
    // Focus has to leave before the next case, since setting it to a window that already has it
    // would bring no arrival.
    Leave();
    Audit();
  }
}

TEST_F(BlankRecordsAndFocus, LeavingForTheFormRemovesTrailingBlankRecords) {
  struct Case {
    std::wstring flags;
    int nBlankTail;
    long records;
  };
  // The first flag switches removal on: two blank records at the end of five leave three, and with
  // the flag off all five stay.
  const Case cases[] = {
      {L"1" + FM() + L"0", 2, 3},
      {L"1" + FM() + L"0", 0, 5},
      {L"0" + FM() + L"0", 2, 5},
      {L"1" + FM() + L"0", 5, 1},  // every record blank: one stays
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.nBlankTail);
    Records(5);
    // A tail of 2 blanks records 4 and 5; a tail of 0 starts at 6 and blanks none.
    for (int r = 6 - t.nBlankTail; r <= 5; ++r)
      for (int f = 1; f <= 3; ++f) Put(L"CellText", std::to_wstring(f) + L";" + std::to_wstring(r), L"");
    ASSERT_TRUE(PutP(L"BlankRowManagement", t.flags).ok());
    // The second flag is 0 in these cases, so arriving adds no record that would change the
    // expected count.
    Arrive();
    m_sink->calls.clear();
    Leave();
    EXPECT_EQ(m_p->GetRecordCount(), t.records);
    // One event confirms that focus really left, so an unchanged count is not just a missed focus
    // change.
    EXPECT_EQ(Events(kLostFocus).size(), 1u);
    EXPECT_TRUE(Events(kBeforeDeleteRecords).empty()) << "the method fires no record events";
    Audit();
  }
}

}  // namespace
