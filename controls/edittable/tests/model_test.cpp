// The EditTable's grid model made in the test process: creation, the index
// parsers, record mapping, walks, merges and the cell text access.
#include <gtest/gtest.h>

#include <random>

#include "controls/edittable/tests/EditTableFixture.h"

using namespace edittable_test;

namespace {

using EditTableModel = EditTableTest;

// The counts include the header lines, so a grid of 2 by 2 is one header row and one header column
// around a single data cell at (1, 1), which is also the current cell.
TEST_F(EditTableModel, WindowCreationMakesOneColumnAndOneRecord) {
  auto a = Access(m_p);
  EXPECT_EQ(m_p->GetRowCount(), 2);
  EXPECT_EQ(m_p->GetColCount(), 2);
  EXPECT_EQ(m_p->GetCell(0, 0), a.DefaultHeader());
  EXPECT_TRUE(m_p->GetCell(1, 0)->IsHeader());
  EXPECT_TRUE(m_p->GetCell(0, 1)->IsHeader());
  EXPECT_FALSE(m_p->GetCell(1, 1)->IsHeader());
  EXPECT_EQ(a.SelPos(), CCellPosition(1, 1));
  EXPECT_EQ(a.DefaultHeader()->m_fWidth, 40.0f);
  EXPECT_GT(a.DefaultHeader()->m_fHeight, 3.0f);
  // All four cells share the corner's appearance and type.
  ASSERT_EQ(a.Appearances().GetCount(), 1);
  EXPECT_EQ(a.Appearances().GetHead()->m_nRefs, 4);
  ASSERT_EQ(a.CellTypes().GetCount(), 1);
  EXPECT_EQ(a.CellTypes().GetHead()->m_nRefs, 4);
  EXPECT_EQ(a.Appearances().GetHead()->GetAttribute(0, kAttrBackFill), L"None");
  EXPECT_EQ(m_p->GetBorderType(), 8);
  EXPECT_TRUE(::GetWindowLongW(m_p->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  EXPECT_EQ(a.Redraw(), 1);
  EXPECT_EQ(a.NavKeys(), 0xFFFFFu) << "every navigation key on";
  EXPECT_EQ(std::vector<int>(a.FunctionKeys(), a.FunctionKeys() + 12),
            (std::vector<int>{0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(a.WorkspaceFill().GetText(), L"3DFace");
  EXPECT_EQ(a.AutoFill1().GetText(), L"Window");
  EXPECT_EQ(a.AutoText1().GetText(), L"Auto");
  EXPECT_EQ(a.CurCellText().GetText(), L"None");
  EXPECT_EQ(a.CurCellFill().GetText(), L"Select");
  LOGFONT lf = {};
  // GetObjectW returns the number of bytes it filled in; a full LOGFONT is demanded before the
  // face name and height are read. The negative height asks for a character height of 11, not a
  // cell height.
  ASSERT_EQ(::GetObjectW(a.CurCellFont().GetSafeHandle(), sizeof(lf), &lf), (int)sizeof(lf));
  EXPECT_STREQ(lf.lfFaceName, L"Tahoma");
  EXPECT_EQ(lf.lfHeight, -11);
  // Laid out: the corner, halved to 40 pixels, then the column copied from it
  // at its first width of 80.
  ASSERT_EQ(a.VertLines().GetSize(), 2);
  EXPECT_EQ(a.VertLines().GetAt(0).m_nPosition, 40);
  EXPECT_EQ(a.VertLines().GetAt(1).m_nIndex, 1);
  EXPECT_EQ(m_p->GetColumnWidth(1, FALSE), 80);
  // Positions add up from the left: 40 for the corner plus 80 for column 1 give 120, so a line
  // stands at the right edge of its column.
  EXPECT_EQ(a.VertLines().GetAt(1).m_nPosition, 120);
  EXPECT_EQ(a.VertLines().GetAt(2).m_nIndex, -1) << "past the end: the default line";
  EXPECT_EQ(a.VertLines().GetAt(2).m_nPosition, 0);
  // Dimension is read through the control's dispatch interface, as a container would do, and
  // counts data columns and records without the header lines.
  const std::wstring dim =
      zel::testing::DispatchDriver(m_p->GetIDispatch(FALSE)).GetProperty(L"Dimension").Text();
  EXPECT_EQ(dim, L"1" + FM() + L"1");
}

TEST_F(EditTableModel, DimensionSetsEitherCount) {
  struct Case {
    std::wstring value;
    const wchar_t* expected;
  };
  // The cases run in order on one control, and a part that is left out keeps its count from the
  // case before: after 4|6, an empty first part with 10 gives 4|10, and a lone 2 then gives 2|10.
  // Negative numbers and words come out as 0.
  const Case cases[] = {
      {L"4" + FM() + L"6", L"4|6"}, {FM() + L"10", L"4|10"},       {L" 2 ", L"2|10"},
      {L"0" + FM() + L"0", L"0|0"}, {L"-3" + FM() + L"x", L"0|0"}, {L"3" + FM() + L"2", L"3|2"},
  };
  for (const Case& c : cases) {
    m_p->SetDimension(c.value.c_str());
    std::wstring got =
        zel::testing::DispatchDriver(m_p->GetIDispatch(FALSE)).GetProperty(L"Dimension").Text();
    // The field mark becomes a bar so that the result can be compared with the readable texts in
    // the table.
    for (auto& ch : got)
      if (ch == g_chFM) ch = L'|';
    EXPECT_EQ(got, c.expected) << testing::PrintToString(c.value);
    ExpectReferencesAudited(m_p);
  }
  // A current cell left outside the grid is none.
  Access(m_p).SelPos() = CCellPosition(3, 2);
  // The last case left 3 columns and 2 records, so (3, 2) was still the grid's last cell. Cutting
  // to 1 by 1 puts it outside, and the position must be reset, not moved to the nearest cell.
  Dimension(1, 1);
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(-1, -1));
}

TEST_F(EditTableModel, CellIndexExamplesAndEdges) {
  Dimension(3, 10);
  struct Case {
    const wchar_t* field;
    const wchar_t* record;
    // f1 and r1 are the expected field and record of the first corner, f2 and r2 those of the
    // last; -1 stands for no such line.
    int f1, r1, f2, r2;
  };
  // With 3 fields and 10 records, a single number outside the grid gives -1, while a range is
  // sorted and cut to the grid: 0-9 becomes 1 to 3 and 3-1 becomes 1 to 3. A leading minus is a
  // sign and not a range, so -2 gives -1. A bad field leaves the record as parsed, but an empty
  // text on either side turns all four numbers into -1.
  const Case cases[] = {
      {L"2", L"5", 2, 5, 2, 5},     {L"All", L"1", 1, 1, 3, 1},
      {L"1-3", L"4-6", 1, 4, 3, 6}, {L"3-1", L"6-4", 1, 4, 3, 6},
      {L"0", L"5", -1, 5, -1, 5},   {L"4", L"5", -1, 5, -1, 5},
      {L"0-9", L"5", 1, 5, 3, 5},   {L"all", L"ALL", 1, 1, 3, 10},
      {L" 3 ", L" 4 ", 3, 4, 3, 4}, {L"-2", L"4", -1, 4, -1, 4},
      {L"2-", L"4", 1, 4, 2, 4},    {L"x", L"1", -1, 1, -1, 1},
      {L"", L"1", -1, -1, -1, -1},  {L"1", L"", -1, -1, -1, -1},
      {L"-", L"1", -1, 1, -1, 1},   {L"99999999999", L"1", -1, 1, -1, 1},
      {L"a-b", L"1", 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    CRecPosition first, last;
    m_p->ParseCellIndex(c.field, c.record, first, last);
    EXPECT_EQ(first, CRecPosition(c.f1, c.r1)) << c.field << ";" << c.record;
    EXPECT_EQ(last, CRecPosition(c.f2, c.r2)) << c.field << ";" << c.record;
  }
}

TEST_F(EditTableModel, CellIndexCountsRecordsOfSeveralRows) {
  // Two rows per record, two columns and three records: six data rows below a header band of two
  // rows.
  MakeBands(2, 2, 3);
  // Seven data rows make three whole records.
  m_p->InsertRows(-1, 1, 1, FALSE, FALSE, FALSE);
  EXPECT_EQ(m_p->GetRecordCount(), 3);
  CRecPosition first, last;
  // The odd seventh row does not count as a record, so record 4 is out of range although a row for
  // it has begun.
  m_p->ParseCellIndex(L"1", L"4", first, last);
  EXPECT_EQ(first.m_nRec, -1);
  m_p->ParseCellIndex(L"All", L"3", first, last);
  EXPECT_EQ(first, CRecPosition(1, 3));
  // The last field is 4 and not 2, because fields are counted over both rows of a record: 2
  // columns times 2 rows.
  EXPECT_EQ(last, CRecPosition(4, 3));
}

TEST_F(EditTableModel, CellIndexOnTooFewRowsIsADispatchError) {
  // The new grid has two rows in total, fewer than the five that one record would now need. Both
  // writing and reading an indexed property must then report an exception to the caller.
  Access(m_p).RowsToRecords() = 5;
  const auto r = Put(L"CellColors", L"1;1", L"Red");
  EXPECT_EQ(r.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(Invoke(L"CellColors", DISPATCH_PROPERTYGET, {L"1;1"}).hr, DISP_E_EXCEPTION);
  Access(m_p).RowsToRecords() = 0;
}

TEST_F(EditTableModel, LineIndexes) {
  Dimension(4, 5);
  struct Case {
    const wchar_t* text;
    int options;
    int first, last;
  };
  // The results count from 0 where the texts count from 1, so column range 4-2 gives 1 to 3, and
  // 1-100 is cut to the five rows as 0 to 4. With the header option the C prefix is optional and
  // the number is checked against the single header line, so c2 finds nothing.
  const Case cases[] = {
      {L"1-100", 0, 0, 4},
      {L"3", 0, 2, 2},
      {L"6", 0, -1, -1},
      {L"All", kLineColumns, 0, 3},
      {L"4-2", kLineColumns, 1, 3},
      {L"c2", kLineColumns | kLineHeaders, -1, -1},
      {L"C1", kLineColumns | kLineHeaders, 0, 0},
      {L" c 1 ", kLineColumns | kLineHeaders, 0, 0},
      {L"1", kLineHeaders, 0, 0},
      {L"x", 0, -1, -1},
      {L"0", kLineColumns, -1, -1},
  };
  for (const Case& c : cases) {
    int a = -1, b = -1;
    m_p->ParseLineIndex(c.text, a, b, c.options);
    EXPECT_EQ(a, c.first) << c.text;
    EXPECT_EQ(b, c.last) << c.text;
  }
  // Neither 7 nor 8 can come from parsing this grid's five rows, so finding 7 again shows that the
  // output was not written, not even with -1.
  int a = 7, b = 8;
  m_p->ParseLineIndex(L"  ", a, b, 0);
  EXPECT_EQ(a, 7) << "an empty text leaves the outputs";
}

TEST_F(EditTableModel, HeaderIndexes) {
  Dimension(5, 3);
  struct Case {
    const wchar_t* first;
    const wchar_t* second;
    int kind;
    // b0 and b1 are the first and last header line, b2 and b3 the range along that line.
    int b0, b1, b2, b3;
  };
  // Along a header row positions start at 1 on the corner, so All over five columns runs from 1 to
  // 6, and 2 means the first data column. Without a C prefix, 1;3 still means the header column,
  // since there is only one header row and 3 cannot name it. A position past the end, such as 9,
  // keeps its kind but gets an empty range of -1.
  const Case cases[] = {
      {L"2", L"1", kHeaderIndexRows, 1, 1, 2, 2},
      {L"All", L"1", kHeaderIndexRows | kHeaderIndexCorner, 1, 1, 1, 6},
      {L"C1", L"3", kHeaderIndexColumns, 1, 1, 3, 3},
      {L"1", L"3", kHeaderIndexColumns, 1, 1, 3, 3},
      {L"C1", L"1", kHeaderIndexColumns | kHeaderIndexCorner, 1, 1, -1, -1},
      {L"All", L"all", kHeaderIndexRows | kHeaderIndexCorner | kHeaderIndexAllBoth, -1, -1, -1, -1},
      {L"0-3", L"1", kHeaderIndexRows | kHeaderIndexCorner, 1, 1, 1, 3},
      {L"9", L"1", kHeaderIndexRows, 1, 1, -1, -1},
      {L"", L"1", 0, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    // The array starts without values, so the parser has to fill all four places in every case,
    // including the one that returns kind 0.
    int b[4];
    EXPECT_EQ(m_p->ParseHeaderIndex(c.first, c.second, b), c.kind) << c.first << ";" << c.second;
    EXPECT_EQ(std::vector<int>(b, b + 4), (std::vector<int>{c.b0, c.b1, c.b2, c.b3}))
        << c.first << ";" << c.second;
  }
}

// RecordToGrid and GridToRecord are inverse on every field cell, for one row
// per record and for bands of 1 to 3 rows, over random small grids.
TEST_F(EditTableModel, RecordMappingIsInverseOnFieldCells) {
  // The fixed seed gives the same grids on every run, so a failing combination can be repeated.
  std::mt19937 rng(22);
  for (int R : {0, 1, 2, 3}) {
    for (int trial = 0; trial < 6; ++trial) {
      CZELEditTableCtrl* p = Add();
      ASSERT_NE(p, nullptr);
      // The helpers and checks work on m_p, so the new control takes its place for one trial while
      // p keeps the fixture's own control. The swap at the end of the trial puts that one back.
      std::swap(p, m_p);
      // One to four columns and zero to three records. With zero records the loops below do
      // nothing and only the counts are checked.
      const int nCols = 1 + static_cast<int>(rng() % 4), nRecs = static_cast<int>(rng() % 4);
      MakeBands(R, nCols, nRecs);
      // A band height of 0 means plain rows, one per record, so the fields are just the columns;
      // with 3 rows and 4 columns a record has 12 fields.
      const int nFields = R < 1 ? nCols : nCols * R;
      // The field count is that of the first record.
      EXPECT_EQ(Access(m_p).FieldCount(), nRecs > 0 || R < 1 ? nFields : 0) << "R " << R;
      EXPECT_EQ(m_p->GetRecordCount(), nRecs) << "R " << R;
      for (int rec = 1; rec <= nRecs; ++rec) {
        for (int f = 1; f <= nFields; ++f) {
          // Starting from the record side visits each field cell once; the way back must return
          // the same pair, and the cell must not lie in a header.
          const CCellPosition g = m_p->RecordToGrid(f, rec);
          ASSERT_TRUE(g.IsValid()) << R << " " << f << ";" << rec;
          EXPECT_FALSE(m_p->IsHeaderCell(g.m_nCol, g.m_nRow)) << R << " " << f << ";" << rec;
          EXPECT_EQ(m_p->GridToRecord(g.m_nCol, g.m_nRow), CRecPosition(f, rec))
              << "R " << R << " field " << f << " record " << rec;
        }
      }
      ExpectReferencesAudited(m_p);
      std::swap(p, m_p);
    }
  }
}

TEST_F(EditTableModel, BandFieldsRunInReadingOrder) {
  // Grid rows 0 and 1 are the header band, 2 and 3 record 1, and 4 and 5 record 2. Field 6 is
  // therefore the second cell of the record's second row: column 2, row 3.
  MakeBands(2, 4, 2);
  EXPECT_EQ(m_p->RecordToGrid(6, 1), CCellPosition(2, 3));
  EXPECT_EQ(m_p->GridToRecord(2, 3), CRecPosition(6, 1));
  EXPECT_EQ(m_p->RecordToGrid(1, 2), CCellPosition(1, 4));
  EXPECT_EQ(m_p->GetRecordFirstRow(2), 4);
  EXPECT_EQ(m_p->RowToRecord(5), 2);
  EXPECT_EQ(m_p->RowToRecord(1), 0);
  EXPECT_EQ(m_p->GridToHeaderPosition(0, 0), CCellPosition(1, 1));
  // Header cells count from the corner through the header band, as the
  // header properties number their positions.
  EXPECT_EQ(m_p->GridToHeaderPosition(2, 1), CCellPosition(8, 1));
  // The record view of the same cell counts from 0 at the corner, hence 5 + 2 = 7, and the header
  // band is record 0.
  EXPECT_EQ(m_p->GridToRecord(2, 1), CRecPosition(7, 0));
  ASSERT_TRUE(Put(L"HeaderColors", L"8;1", L"Red").ok());
  EXPECT_EQ(m_p->GetCellAppearanceAt(2, 1)->GetAttribute(0, kAttrTextColor), L"Red");
  // Position 3 is the same column in the upper header row. It must stay uncoloured, which shows
  // that 8 reached the lower row only.
  EXPECT_EQ(Get(L"HeaderColors", L"3;1").substr(0, 4), L"None");
  ASSERT_TRUE(Put(L"HeaderColors", L"2-3;1", L"Blue").ok());
  EXPECT_EQ(m_p->GetCellAppearanceAt(1, 0)->GetAttribute(0, kAttrTextColor), L"Blue");
  EXPECT_EQ(m_p->GetCellAppearanceAt(2, 0)->GetAttribute(0, kAttrTextColor), L"Blue");
  EXPECT_EQ(m_p->GetCellAppearanceAt(3, 0)->GetAttribute(0, kAttrTextColor), L"None");
  // Down the header column a whole record counts as one position: the corner is 1, so row 5 of
  // record 2 gives 3.
  EXPECT_EQ(m_p->GridToHeaderPosition(0, 5), CCellPosition(1, 3));
  EXPECT_EQ(m_p->GridToHeaderPosition(2, 3), CCellPosition(-1, -1));
  // The walk of a record's columns 1-6 covers both of its rows.
  ASSERT_TRUE(Put(L"CellColors", L"1-6;1", L"Red").ok());
  // The loop goes on to fields 7 and 8, columns 3 and 4 of the second row, to show that the walk
  // ends in the middle of a row and does not fill the rectangle.
  for (int f = 1; f <= 8; ++f) {
    const CCellPosition g = m_p->RecordToGrid(f, 1);
    EXPECT_EQ(m_p->GetCellAppearanceAt(g.m_nCol, g.m_nRow)->GetAttribute(0, kAttrTextColor),
              f <= 6 ? L"Red" : L"None")
        << f;
  }
}

TEST_F(EditTableModel, HeaderPositionsWithoutBands) {
  Dimension(3, 3);
  EXPECT_EQ(m_p->GridToHeaderPosition(0, 0), CCellPosition(1, 1));
  EXPECT_EQ(m_p->GridToHeaderPosition(2, 0), CCellPosition(3, 1));
  EXPECT_EQ(m_p->GridToHeaderPosition(1, 1), CCellPosition(-1, -1));
  // With a single header row the record number equals the grid row, so both mappings leave the
  // pair as it is.
  EXPECT_EQ(m_p->GridToRecord(2, 3), CRecPosition(2, 3));
  EXPECT_EQ(m_p->RecordToGrid(2, 3), CCellPosition(2, 3));
}

TEST_F(EditTableModel, WalksFollowTheirFilters) {
  Dimension(4, 4);  // grid 5 x 5
  auto a = Access(m_p);
  // Shorthand for a search that starts at column c and row r, the start cell included, under the
  // given walk flags.
  auto first = [&](DWORD f, int c, int r) { return m_p->FindFirstCell(f, c, r); };
  EXPECT_EQ(first(kWalkExcludeHeaders, 0, 0), CCellPosition(1, 1));
  EXPECT_EQ(first(0, 0, 0), CCellPosition(0, 0));
  EXPECT_EQ(first(0, 5, 0), CCellPosition(0, 1))
      << "a start at the count goes on with the next row";
  EXPECT_EQ(first(0, 99, 99), CCellPosition(-1, -1));

  // Hidden lines are skipped with shown-only and found with hidden-only.
  m_p->GetRowHeader(2)->m_nHeaderFlags &= ~kHeaderShown;
  m_p->GetColumnHeader(1)->m_nHeaderFlags &= ~kHeaderShown;
  // Row 2 and column 1 are now hidden, so the first data cell on show moves from (1, 1) to (2, 1).
  EXPECT_EQ(first(kWalkShownOnly | kWalkExcludeHeaders, 0, 0), CCellPosition(2, 1));
  EXPECT_EQ(m_p->FindFirstRow(kWalkShownOnly, 2), 3);
  EXPECT_EQ(m_p->FindFirstRow(kWalkHiddenOnly, 0), 2);
  EXPECT_EQ(m_p->FindLastColumn(kWalkHiddenOnly, 0, -1), 1);
  int r = 3;
  ASSERT_NE(m_p->PrevShownRow(r), nullptr);
  EXPECT_EQ(r, 1);
  // The header row's shown flag is kept on the control and not in a row header, so it is cleared
  // here through a different member than the data rows' flags.
  a.ColHeaderRowFlags() &= ~kHeaderShown;
  r = 1;
  EXPECT_EQ(m_p->PrevShownRow(r), nullptr);
  EXPECT_EQ(r, -1) << "with the header row hidden nothing is above the first data row";
  a.ColHeaderRowFlags() |= kHeaderShown;

  // Reading order stays in its row unless told to continue.
  CCellPosition pos(4, 1);
  // Column 4 is the last one, so without the continue flag the walk ends and the position becomes
  // invalid.
  m_p->NextCell(kWalkExcludeHeaders, pos);
  EXPECT_FALSE(pos.IsValid());
  pos = CCellPosition(4, 1);
  m_p->NextCell(kWalkExcludeHeaders | kWalkContinue | kWalkShownOnly, pos);
  // The walk leaves row 1, passes over hidden row 2 and enters row 3 at column 2, because column 1
  // is hidden too. The step back below must land on the starting cell again.
  EXPECT_EQ(pos, CCellPosition(2, 3));
  pos = CCellPosition(2, 3);
  m_p->PrevCell(kWalkExcludeHeaders | kWalkContinue | kWalkShownOnly, pos);
  EXPECT_EQ(pos, CCellPosition(4, 1));
  pos = CCellPosition(3, 1);
  m_p->NextCell(kWalkColumnMajor, pos);
  // Row 2 is still hidden but is found, since this walk does not ask for shown lines only.
  EXPECT_EQ(pos, CCellPosition(3, 2));
  pos = CCellPosition(3, 4);
  m_p->NextCell(kWalkColumnMajor | kWalkContinue | kWalkExcludeHeaders, pos);
  // Row 4 is the last row, so the walk goes on at the top of column 4; excluding headers makes
  // that row 1 and not row 0.
  EXPECT_EQ(pos, CCellPosition(4, 1));
  int c = 1;
  ASSERT_NE(m_p->NextColumn(kWalkShownOnly, 1, c), nullptr);
  EXPECT_EQ(c, 2);
  int row = 1;
  ASSERT_NE(m_p->NextRow(kWalkShownOnly, row), nullptr);
  EXPECT_EQ(row, 3);
  // Both lines are shown again before the grid is resized, so that the later checks start from a
  // fully shown grid.
  m_p->GetRowHeader(2)->m_nHeaderFlags |= kHeaderShown;
  m_p->GetColumnHeader(1)->m_nHeaderFlags |= kHeaderShown;

  // The visible region jumps the scrolled-away gap both ways.
  Dimension(9, 2);
  // Columns up to 2 are frozen and scrolling starts at column 7, so columns 3 to 6 are out of view
  // and 2 and 7 are neighbours.
  a.FreezePos() = CCellPosition(2, 0);
  a.ScrollPos() = CCellPosition(7, 1);
  pos = CCellPosition(2, 1);
  m_p->NextCell(kWalkVisibleRegion, pos);
  EXPECT_EQ(pos, CCellPosition(7, 1));
  m_p->PrevCell(kWalkVisibleRegion, pos);
  EXPECT_EQ(pos, CCellPosition(2, 1));
  EXPECT_EQ(m_p->FindFirstColumn(kWalkVisibleRegion, 0, 3), 7);
  a.FreezePos() = CCellPosition(0, 0);
  a.ScrollPos() = CCellPosition(1, 1);

  // Cell criteria: locked, read-only, merge-covered.
  ASSERT_TRUE(Put(L"CellProtection", L"1;1", L"Full").ok());
  ASSERT_TRUE(Put(L"CellProtection", L"2;1", L"RO").ok());
  // Read-only does not count as locked: (2, 1) still passes this filter and drops out only when
  // the read-only flag is added below.
  EXPECT_EQ(first(kWalkExcludeHeaders | kWalkExcludeLocked, 0, 0), CCellPosition(2, 1));
  EXPECT_EQ(first(kWalkExcludeHeaders | kWalkExcludeLocked | kWalkExcludeReadOnly, 0, 0),
            CCellPosition(3, 1));
  // The last two arguments are extra columns and rows, so this block covers columns 3 and 4. One
  // flag skips its origin and the other its covered cell, which leaves column 5 as the first
  // match.
  m_p->MergeCells(3, 1, 1, 0);
  EXPECT_EQ(first(kWalkExcludeHeaders | kWalkExcludeLocked | kWalkExcludeReadOnly |
                      kWalkSkipMergeCovered | kWalkNoMergeOrigins,
                  0, 0),
            CCellPosition(5, 1));
  EXPECT_EQ(m_p->FindLastEditableCell(-1, -1), CCellPosition(9, 2));
  // The arguments bound the backward search, and at (1, 1) the only data cell left is the locked
  // one, so nothing is found.
  EXPECT_EQ(m_p->FindLastEditableCell(1, 1), CCellPosition(-1, -1));
}

TEST_F(EditTableModel, MergesMakeAndDissolveBlocks) {
  Dimension(5, 5);
  // Spans count the cells beyond the origin: 2 and 1 make a block of three columns and two rows,
  // from (1, 1) to (3, 2).
  m_p->MergeCells(1, 1, 2, 1);
  const CCell* pOrigin = m_p->GetCell(1, 1);
  EXPECT_EQ(pOrigin->m_nMergeCols, 2);
  EXPECT_EQ(pOrigin->m_nMergeRows, 1);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) {
      if (c == 1 && r == 1) continue;
      EXPECT_EQ(m_p->GetMergeOrigin(c, r), CCellPosition(1, 1)) << c << "," << r;
    }
  EXPECT_EQ(m_p->GetMergeOriginCell(m_p->GetRow(2), 3), pOrigin);
  // A new block takes its cells out of the old one first.
  m_p->MergeCells(2, 2, 1, 1);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) {
      // These two cells now belong to the new block and are not expected to be single.
      if (c >= 2 && r == 2) continue;
      const CCell* p = m_p->GetCell(c, r);
      EXPECT_EQ(p->m_nMergeCols, 0) << c << "," << r;
      EXPECT_EQ(p->m_nMergeRows, 0) << c << "," << r;
    }
  EXPECT_EQ(m_p->GetMergeOrigin(3, 3), CCellPosition(2, 2));
  // Spans beyond a byte do nothing; spans are cut to the grid.
  m_p->MergeCells(1, 4, 200, 0);
  EXPECT_EQ(m_p->GetCell(1, 4)->m_nMergeCols, 0);
  m_p->MergeCells(4, 4, 9, 9);
  EXPECT_EQ(m_p->GetCell(4, 4)->m_nMergeCols, 1);
  EXPECT_EQ(m_p->GetCell(4, 4)->m_nMergeRows, 1);
  // Data cells do not merge into the headers.
  m_p->MergeCells(0, 3, 2, 0);
  EXPECT_EQ(m_p->GetCell(0, 3)->m_nMergeCols, 0);
  // (5, 5) is a covered cell and not the origin; naming it is enough to dissolve the block that
  // starts at (4, 4).
  m_p->UnmergeCells(5, 5);
  EXPECT_EQ(m_p->GetCell(4, 4)->m_nMergeCols, 0);
  // A column left of the grid comes back as -1 with the row unchanged, and no cell is looked up.
  EXPECT_EQ(m_p->GetMergeOrigin(-5, 2), CCellPosition(-1, 2));
}

TEST_F(EditTableModel, CellTextMapsLinesChecksAndCase) {
  Dimension(2, 2);
  auto a = Access(m_p);
  CCell* pCell = m_p->GetCell(1, 1);
  ASSERT_TRUE(Put(L"CellMultilined", L"1;1", L"1").ok());
  pCell->m_strText = L"one\r\ntwo";
  const std::wstring tm(1, g_chTM);
  // In a multilined cell each stored line break is read as one text mark, and a write turns the
  // mark back into a line break.
  EXPECT_EQ(std::wstring(m_p->GetCellText(pCell, TRUE, TRUE, FALSE)), L"one" + tm + L"two");
  m_p->SetCellText(pCell, (L"a" + tm + L"b").c_str(), TRUE, TRUE, FALSE);
  EXPECT_EQ(pCell->m_strText, L"a\r\nb");
  a.MultilineDelim() = 9;
  EXPECT_EQ(std::wstring(m_p->GetCellText(pCell, TRUE, FALSE, FALSE)), L"ab");
  a.MultilineDelim() = 4;
  CCell* pPlain = m_p->GetCell(2, 1);
  pPlain->m_strText = L"x\r\ny";
  // This cell is not multilined, so its line break is handed out as stored.
  EXPECT_EQ(std::wstring(m_p->GetCellText(pPlain, TRUE, TRUE, FALSE)), L"x\r\ny");

  // A Check Box with its enabled option reads and writes its state.
  auto* pType = new CCellType;
  pType->m_nType = kCellCheckBox;
  pType->m_data = kCellTypeEnabled;
  // AssignCellType takes a list position, so the type has to be added to the control's list first.
  // The pointer is kept to change the options later.
  m_p->AssignCellType(pPlain, a.CellTypes().AddTail(pType));
  // The two low bits hold the check state, which starts at 0; the 4 is a separate bit, which is
  // why the checks below mask with 3.
  EXPECT_EQ(pPlain->m_nFlags, 4u);
  struct Case {
    const wchar_t* text;
    DWORD state;
  };
  // States run from 0 to 2: 5 is cut to 2, while -3 and a word give 0. The case that stores 1
  // comes last because the read after the loop expects it.
  for (const Case& c : {Case{L"5", 2}, Case{L"-3", 0}, Case{L"x", 0}, Case{L"1", 1}}) {
    m_p->SetCellText(pPlain, c.text, TRUE, TRUE, FALSE);
    EXPECT_EQ(pPlain->m_nFlags & 3, c.state) << c.text;
  }
  EXPECT_EQ(std::wstring(m_p->GetCellText(pPlain, TRUE, TRUE, FALSE)), L"1");
  EXPECT_EQ(pPlain->m_strText, L"x\r\ny") << "the stored text stays";
  // Without the enabled option the cell reads as plain text again, and the text hidden behind the
  // state reappears.
  pType->m_data = 0;
  EXPECT_EQ(std::wstring(m_p->GetCellText(pPlain, TRUE, TRUE, FALSE)), L"x\r\ny");

  // Upper case applies to every write, never to reading; setting it recases.
  m_p->GetCell(1, 2)->m_strText = L"Mixed";
  ASSERT_TRUE(Put(L"CellCase", L"1;2", L"U").ok());
  EXPECT_EQ(m_p->GetCell(1, 2)->m_strText, L"MIXED");
  m_p->SetCellText(m_p->GetCell(1, 2), L"abc", TRUE, TRUE, FALSE);
  EXPECT_EQ(m_p->GetCell(1, 2)->m_strText, L"ABC");
  EXPECT_EQ(Get(L"CellCase", L"1;2"), L"Upper");
}

TEST_F(EditTableModel, RecordTextAndBlankRecords) {
  Dimension(3, 2);
  m_p->GetCell(1, 1)->m_strText = L"a";
  m_p->GetCell(3, 1)->m_strText = L"c";
  CString s;
  m_p->GetRecordText(1, s);
  // The empty second field still gets its delimiter, hence two marks in a row, so the position of
  // a value in the text tells its field.
  EXPECT_EQ(std::wstring(s), L"a" + VM() + VM() + L"c");
  // s still holds the text of record 1, so an empty result shows that a missing record clears the
  // output.
  m_p->GetRecordText(9, s);
  EXPECT_TRUE(s.IsEmpty());
  m_p->GetRecordText(0, s);
  EXPECT_TRUE(s.IsEmpty()) << "the header band is no record";
  EXPECT_FALSE(m_p->IsRecordBlank(1));
  EXPECT_TRUE(m_p->IsRecordBlank(2));
  // A record past the end counts as blank, so a blank answer does not prove that the record
  // exists.
  EXPECT_TRUE(m_p->IsRecordBlank(7));
  EXPECT_TRUE(m_p->IsFirstEnterableField(1, 2));
  EXPECT_FALSE(m_p->IsFirstEnterableField(2, 2));
  ASSERT_TRUE(Put(L"CellProtection", L"1;2", L"Full").ok());
  // With field 1 locked, the first field that can be entered moves on to field 2.
  EXPECT_TRUE(m_p->IsFirstEnterableField(2, 2));
}

TEST_F(EditTableModel, PredicatesOfCells) {
  Dimension(2, 1);
  auto a = Access(m_p);
  CCell* pCell = m_p->GetCell(1, 1);
  EXPECT_FALSE(m_p->IsCellLocked(pCell));
  // A null cell counts as locked, yet further down it does not count as blank.
  EXPECT_TRUE(m_p->IsCellLocked(nullptr));
  auto* pLink = new CCellType;
  pLink->m_nType = kCellHyperlink;
  // For a link m_data carries a pointer to its settings, where the check box type keeps option
  // bits in the same member. GetHyperlink reads it back, so the type must be set to match.
  pLink->m_data = reinterpret_cast<INT_PTR>(new CHyperlinkSettings);
  m_p->AssignCellType(pCell, a.CellTypes().AddTail(pLink));
  EXPECT_TRUE(m_p->IsCellLocked(pCell)) << "a link is locked until unlocked";
  pLink->GetHyperlink()->m_bUnlocked = 1;
  EXPECT_FALSE(m_p->IsCellLocked(pCell));
  EXPECT_TRUE(m_p->IsCellEnabled(pCell));
  pLink->GetHyperlink()->m_bEnabled = 0;
  EXPECT_FALSE(m_p->IsCellEnabled(pCell));
  EXPECT_TRUE(m_p->IsCellBlank(pCell));
  EXPECT_FALSE(m_p->IsCellBlank(nullptr));
  EXPECT_FALSE(m_p->IsOptionOrComboCell(1, 1));
  EXPECT_TRUE(m_p->IsHeaderCell(0, 1));
  // Row 0 alone does not make a header cell; column 5 lies outside this grid of three columns.
  EXPECT_FALSE(m_p->IsHeaderCell(5, 0));
  // Current lines count only while the selection shows.
  EXPECT_FALSE(m_p->IsCurrentRow(1));
  a.KeepSelection() = 1;
  // The current cell is still (1, 1) from creation; only the keep-selection setting has changed
  // since the check before.
  EXPECT_TRUE(m_p->IsCurrentRow(1));
  EXPECT_TRUE(m_p->IsCurrentColumn(1));
  EXPECT_FALSE(m_p->IsCurrentColumn(2));
  a.KeepSelection() = 0;
}

TEST_F(EditTableModel, SizesOfLines) {
  Dimension(2, 2);
  auto a = Access(m_p);
  EXPECT_EQ(m_p->GetColumnWidth(0, FALSE), 40);
  a.RowHeaderColFlags() &= ~kHeaderShown;
  EXPECT_EQ(m_p->GetColumnWidth(0, FALSE), 0);
  a.RowHeaderColFlags() |= kHeaderShown;
  CHeader* pHeader = m_p->GetColumnHeader(2);
  // The fraction is cut off and not rounded, so 30.7 gives 30. The second argument of
  // GetColumnWidth chooses between this width and the current one of 50.
  pHeader->m_fWidth = 30.7f;
  pHeader->m_fWidthCurrent = 50;
  EXPECT_EQ(m_p->GetColumnWidth(2, FALSE), 30);
  EXPECT_EQ(m_p->GetColumnWidth(2, TRUE), 50);
  // An index outside the grid gives a width of 0, the same answer as a hidden column.
  EXPECT_EQ(m_p->GetColumnWidth(-1, FALSE), 0);
  m_p->GetRowHeader(2)->m_nHeaderFlags &= ~kHeaderShown;
  EXPECT_EQ(m_p->GetRowHeight(2, FALSE), 0);
}

}  // namespace
