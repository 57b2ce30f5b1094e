// The host's data in and out of the grid, driven by name through the
// control's IDispatch: the whole-table texts, record, column and title
// data, the record shape, texts, pictures, arrows and merges. The shared
// objects are audited after each test.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "controls/edittable/tests/EditTableFixture.h"
#include "platform/openinsight/revshell/RevShellStandIn.h"
#include "zel/testing/TempDir.h"

using namespace edittable_test;

namespace {

std::wstring TM() { return std::wstring(1, g_chTM); }
// Joins one record's fields for LIST, or one field's values over the records for ARRAY.
std::wstring Row(const std::vector<std::wstring>& v) { return Join(v, VM()); }

// The result keeps its last backslash, so a file name can be appended directly.
std::wstring ProgramDir() {
  wchar_t path[MAX_PATH];
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring s = path;
  return s.substr(0, s.find_last_of(L'\\') + 1);
}

// Returns nothing because gtest's ASSERT macros need a void function. An existing file is
// replaced.
void WriteBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD n = 0;
  ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
  ::CloseHandle(h);
}

std::string ReadBytes(const std::wstring& path) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                           nullptr);
  // A file that cannot be opened gives a text no dump would hold, so the comparison fails with a
  // readable message.
  if (h == INVALID_HANDLE_VALUE) return "<missing>";
  std::string bytes(::GetFileSize(h, nullptr), '\0');
  DWORD n = 0;
  ::ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
  ::CloseHandle(h);
  return bytes;
}

// Runs the test in a temporary current directory: TitleList leaves its
// dumps there.
class ScopedCurrentDirectory {
 public:
  // The current directory belongs to the whole process, so it must be put back. Declare this
  // object after the TempDir it points to: it is then destroyed first, and the directory is no
  // longer in use when the TempDir ends.
  explicit ScopedCurrentDirectory(const std::wstring& dir) {
    ::GetCurrentDirectoryW(MAX_PATH, m_previous);
    ::SetCurrentDirectoryW(dir.c_str());
  }
  ~ScopedCurrentDirectory() { ::SetCurrentDirectoryW(m_previous); }

 private:
  wchar_t m_previous[MAX_PATH] = {};
};

// Reads and writes the cells' stored text directly, past the properties. Tests can so tell what a
// put has stored from what a get makes of it.
class EditTableData : public EditTableTest {
 protected:
  std::wstring Text(int c, int r) {
    CCell* p = m_p->GetCell(c, r);
    return p ? std::wstring(p->m_strText.GetString(), p->m_strText.GetLength()) : L"<none>";
  }
  // The cell must exist; there is no check for null.
  void SetText(int c, int r, const wchar_t* s) { m_p->GetCell(c, r)->m_strText = s; }
};

// --- LIST, ARRAY, INVALUE ---

TEST_F(EditTableData, ListAndArrayAreTheTwoFormsOfOneTable) {
  Dimension(3, 1);
  // In LIST, FM separates records and VM separates fields. The text sets the number of records, so
  // the one record becomes two, and fields without a value are blanked.
  ASSERT_TRUE(PutP(L"LIST", Row({L"a", L"b"}) + FM() + L"c").ok());
  EXPECT_EQ(m_p->GetRecordCount(), 2);
  EXPECT_EQ(Text(1, 1), L"a");
  EXPECT_EQ(Text(2, 1), L"b");
  EXPECT_EQ(Text(3, 1), L"");
  EXPECT_EQ(Text(1, 2), L"c");
  const std::wstring list = Row({L"a", L"b", L""}) + FM() + Row({L"c", L"", L""});
  // ARRAY is the same table turned round: FM separates the three fields and VM the two records
  // within each.
  const std::wstring array = Row({L"a", L"c"}) + FM() + Row({L"b", L""}) + FM() + Row({L"", L""});
  EXPECT_EQ(GetP(L"LIST"), list);
  EXPECT_EQ(GetP(L"ARRAY"), array);
  EXPECT_EQ(GetP(L"INVALUE"), array);

  // The ARRAY form sets the same table; fewer values blank the rest.
  ASSERT_TRUE(PutP(L"LIST", L"x" + FM() + L"y" + FM() + L"z").ok());
  EXPECT_EQ(m_p->GetRecordCount(), 3);
  ASSERT_TRUE(PutP(L"Array", array).ok());
  // The put before left three records; ARRAY takes its count from the values per field, so the
  // table shrinks to two.
  EXPECT_EQ(m_p->GetRecordCount(), 2);
  EXPECT_EQ(GetP(L"LIST"), list);
}

// The table cannot be emptied by a text: one record remains, and while output is trimmed it reads
// as an empty text.
TEST_F(EditTableData, AnEmptyTextLeavesOneBlankRecord) {
  Dimension(2, 4);
  SetText(1, 3, L"old");
  for (const wchar_t* name : {L"LIST", L"ARRAY", L"INVALUE"}) {
    ASSERT_TRUE(PutP(name, L"").ok());
    EXPECT_EQ(m_p->GetRecordCount(), 1) << name;
    EXPECT_EQ(Text(1, 1), L"");
    EXPECT_EQ(GetP(L"LIST"), L"") << name;
    EXPECT_EQ(GetP(L"ARRAY"), L"") << name;
  }
  ASSERT_TRUE(PutP(L"TrimOutput", L"0").ok());
  EXPECT_EQ(GetP(L"TrimOutput"), L"0");
  // Untrimmed, the blank record shows its shape: two empty fields need one VM in LIST and one FM
  // in ARRAY.
  EXPECT_EQ(GetP(L"LIST"), VM());
  EXPECT_EQ(GetP(L"ARRAY"), FM());
  // Without data rows every form is empty.
  m_p->SetRecordCount(0);
  for (const wchar_t* name : {L"LIST", L"ARRAY", L"INVALUE"}) EXPECT_EQ(GetP(name), L"") << name;
}

TEST_F(EditTableData, TrimOutputDropsOnlyTrailingBlankRecords) {
  Dimension(2, 1);
  // Five records: x, blank, y, blank, blank. Trimming removes the last two but keeps the blank one
  // between x and y, as removing it would renumber y.
  const std::wstring in = L"x" + FM() + FM() + L"y" + FM() + FM();
  ASSERT_TRUE(PutP(L"LIST", in).ok());
  EXPECT_EQ(m_p->GetRecordCount(), 5);
  EXPECT_EQ(GetP(L"LIST"), Row({L"x", L""}) + FM() + VM() + FM() + Row({L"y", L""}));
  EXPECT_EQ(GetP(L"ARRAY"), Row({L"x", L"", L"y"}) + FM() + Row({L"", L"", L""}));
  ASSERT_TRUE(PutP(L"TrimOutput", L"0").ok());
  EXPECT_EQ(GetP(L"LIST"), Join({Row({L"x", L""}), VM(), Row({L"y", L""}), VM(), VM()}, FM()));
}

TEST_F(EditTableData, RecordsOfTwoRowsRunOnAsOneListOfFields) {
  // Two rows to a record and three columns. The header band is grid rows 0 and 1, record 1 is rows
  // 2 and 3, record 2 rows 4 and 5. Field 4 therefore lands in column 1 of grid row 3.
  MakeBands(2, 3, 1);
  const std::wstring rec1 = Row({L"1", L"2", L"3", L"4", L"5", L"6"});
  const std::wstring rec2 = Row({L"7", L"8"});
  ASSERT_TRUE(PutP(L"LIST", rec1 + FM() + rec2).ok());
  EXPECT_EQ(m_p->GetRecordCount(), 2);
  EXPECT_EQ(Text(1, 2), L"1");
  EXPECT_EQ(Text(3, 2), L"3");
  EXPECT_EQ(Text(1, 3), L"4");
  EXPECT_EQ(Text(1, 4), L"7");
  EXPECT_EQ(Text(1, 5), L"");
  // A short record is filled up on output to the full six fields.
  EXPECT_EQ(GetP(L"LIST"), rec1 + FM() + Row({L"7", L"8", L"", L"", L"", L""}));
  // Field-major: six fields of two records each.
  const std::wstring array = GetP(L"ARRAY");
  EXPECT_EQ(array, Join({Row({L"1", L"7"}), Row({L"2", L"8"}), Row({L"3", L""}), Row({L"4", L""}),
                         Row({L"5", L""}), Row({L"6", L""})},
                        FM()));
  ASSERT_TRUE(PutP(L"ARRAY", array).ok());
  EXPECT_EQ(GetP(L"LIST"), rec1 + FM() + Row({L"7", L"8", L"", L"", L"", L""}));
}

TEST_F(EditTableData, DisabledActionCellsHaveNoValueButUseOneUp) {
  Dimension(3, 1);
  SetText(2, 1, L"Caption");
  // Type flags of 0 leave the button disabled. It still takes up a place in the text: "b" is
  // dropped, so that "c" reaches column 3 and not column 2.
  Access(m_p).SetType(2, 1, kCellPushButton, 0);
  ASSERT_TRUE(PutP(L"LIST", Row({L"a", L"b", L"c"})).ok());
  EXPECT_EQ(Text(1, 1), L"a");
  EXPECT_EQ(Text(2, 1), L"Caption");
  EXPECT_EQ(Text(3, 1), L"c");
  EXPECT_EQ(GetP(L"LIST"), Row({L"a", L"", L"c"}));
  ASSERT_TRUE(PutP(L"ARRAY", Join({L"p", L"q", L"r"}, FM())).ok());
  EXPECT_EQ(Text(2, 1), L"Caption");
  EXPECT_EQ(Text(3, 1), L"r");
  // Enabled, the button's caption is its value.
  Access(m_p).SetType(2, 1, kCellPushButton, kCellTypeEnabled);
  EXPECT_EQ(GetP(L"LIST"), Row({L"p", L"Caption", L"r"}));
}

// One column for each kind of cell: a check box, a multi-line cell and one in upper case. Check
// values are limited to 0 to 2, so 5 is stored as 2 and -1 as 0.
TEST_F(EditTableData, CheckValuesMultiLineMappingAndCase) {
  Dimension(3, 1);
  Access(m_p).SetType(1, 1, kCellCheckBox, kCellTypeEnabled);
  m_p->SetCellMultilined(L"2;1", L"1");
  m_p->SetCellCase(L"3;1", L"Upper");
  struct Case {
    std::wstring in;
    DWORD state;
    std::wstring out;
  } cases[] = {
      {Row({L"5", L"x" + TM() + L"y", L"abc"}), 2, Row({L"2", L"x" + TM() + L"y", L"ABC"})},
      {Row({L"-1", L"one", L"Mixed"}), 0, Row({L"0", L"one", L"MIXED"})},
      {Row({L"1", L"", L""}), 1, Row({L"1", L"", L""})},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(PutP(L"LIST", c.in).ok());
    // The check state is kept in the two lowest bits of the flags, apart from the cell's text.
    EXPECT_EQ(m_p->GetCell(1, 1)->m_nFlags & 3, c.state) << testing::PrintToString(c.in);
    EXPECT_EQ(GetP(L"LIST"), c.out);
  }
  ASSERT_TRUE(PutP(L"LIST", Row({L"1", L"x" + TM() + L"y", L""})).ok());
  // The delimiter exists only in the host's text; the cell itself holds a line break in its place.
  EXPECT_EQ(Text(2, 1), L"x\r\ny");
  // No delimiter selected: reading drops the line breaks, writing keeps the text.
  Access(m_p).MultilineDelim() = -1;
  EXPECT_EQ(GetP(L"LIST"), Row({L"1", L"xy", L""}));
}

class EditTableInValue : public EditTableData {
 protected:
  void SetUp() override {
    EditTableData::SetUp();
    // Without the library the tests would fail for a reason that has nothing to do with the
    // control, so SetUp stops here.
    ASSERT_TRUE(m_standIn.ok()) << "REVSHE32.dll beside the program";
    m_standIn.Reset();
    Dimension(2, 1);
    m_p->SetCellConv(L"1;All", (FM() + L"D").c_str());
  }
  zel::testing::RevShellStandIn m_standIn;
};

TEST_F(EditTableInValue, ValuesPassThroughTheCellsConversion) {
  // INVALUE has the shape of ARRAY: 5 and 6 are the two records of field 1. They are stored as
  // "D:5" and "D:6", which is also what LIST returns; only reading INVALUE turns them back.
  ASSERT_TRUE(PutP(L"INVALUE", Row({L"5", L"6"}) + FM() + Row({L"x", L"y"})).ok());
  EXPECT_EQ(Text(1, 1), L"D:5");
  EXPECT_EQ(Text(1, 2), L"D:6");
  EXPECT_EQ(Text(2, 1), L"x");
  EXPECT_EQ(GetP(L"LIST"), Row({L"D:5", L"x"}) + FM() + Row({L"D:6", L"y"}));
  EXPECT_EQ(GetP(L"INVALUE"), Row({L"5", L"6"}) + FM() + Row({L"x", L"y"}));
  // The put formats through RevOmniRoutine and the get converts back through RevValidate. Two
  // records in the one converted column make two calls each way; column 2 and the LIST read add
  // none.
  int nFormat = 0, nValidate = 0;
  for (const auto& call : m_standIn.Calls()) {
    nFormat += call.name == "RevOmniRoutine";
    nValidate += call.name == "RevValidate";
  }
  EXPECT_EQ(nFormat, 2);
  EXPECT_EQ(nValidate, 2);

  // A failing host routine keeps the text either way.
  m_standIn.QueueCode("RevOmniRoutine", 1);
  ASSERT_TRUE(PutP(L"INVALUE", L"7").ok());
  EXPECT_EQ(Text(1, 1), L"7");
  m_standIn.QueueCode("RevValidate", 2);
  // The FM at the end belongs to the blank second field, for which no value was given.
  EXPECT_EQ(GetP(L"INVALUE"), L"7" + FM());
}

TEST_F(EditTableInValue, WithoutTheLibraryValuesKeepTheirText) {
  Access(m_p).RevShell().Load(L"no-such-shell-library.dll");
  ASSERT_TRUE(PutP(L"INVALUE", L"5" + FM() + L"x").ok());
  EXPECT_EQ(Text(1, 1), L"5");
  EXPECT_EQ(GetP(L"INVALUE"), L"5" + FM() + L"x");
  EXPECT_TRUE(m_standIn.Calls().empty());
}

// --- Columns, rows, records and titles ---

TEST_F(EditTableData, DataColumnAndDataRowReadAndWriteTheLineFields) {
  Dimension(3, 4);
  // The width is taken from the control, so the test does not depend on the default.
  const std::wstring w = std::to_wstring(static_cast<int>(m_p->GetColumnHeader(1)->m_fWidth));
  const std::wstring untouched = Join({w, L"1", L"1", L"0", L"-1", L"1"}, FM());
  EXPECT_EQ(Get(L"DataColumn", L"2"), untouched);
  // Equal lines are reported once, so three untouched columns give a single entry.
  EXPECT_EQ(Get(L"DataColumn", L"All"), untouched);
  EXPECT_EQ(Get(L"DataColumn", L"4"), L"");

  // Set so that the width 2 in the next put is below the minimum and has to come back as 5.
  Access(m_p).MinCellSize() = 5;
  // An empty field leaves its setting alone: the second one is still 1 afterwards.
  ASSERT_TRUE(Put(L"DataColumn", L"2", Join({L"2", L"", L"0", L"0", L"90", L"0"}, FM())).ok());
  EXPECT_EQ(Get(L"DataColumn", L"2"), Join({L"5", L"1", L"0", L"0", L"90", L"0"}, FM()));
  // Columns 1 and 3 are equal and share the first entry; column 2 differs and follows after RM.
  EXPECT_EQ(Get(L"DataColumn", L"1-3"), untouched + RM() + Get(L"DataColumn", L"2"));
  // A fill line is sized by the layout pass that ends the set: it takes the
  // width the other columns leave.
  ASSERT_TRUE(Put(L"DataColumn", L"2", Join({L"", L"", L"", L"1"}, FM())).ok());
  EXPECT_GT(_wtoi(Get(L"DataColumn", L"2").c_str()), 5);

  ASSERT_TRUE(Put(L"DataRow", L"3", L"30" + FM() + L"0").ok());
  // The second field tells whether the line is shown. The height 30 is kept while the row is
  // hidden.
  EXPECT_FALSE(m_p->IsRowShown(3));
  EXPECT_EQ(Get(L"DataRow", L"3"), Join({L"30", L"0", L"1", L"0", L"-1", L"1"}, FM()));
}

TEST_F(EditTableData, DataRowShowsOrHidesWholeRecords) {
  MakeBands(2, 2, 3);
  // Data row 2 is the second row of record 1 (grid rows 2 and 3).
  ASSERT_TRUE(Put(L"DataRow", L"2", FM() + L"0").ok());
  EXPECT_FALSE(m_p->IsRowShown(2));
  EXPECT_FALSE(m_p->IsRowShown(3));
  EXPECT_TRUE(m_p->IsRowShown(4));
}

TEST_F(EditTableData, RecordAndColumnData) {
  Dimension(3, 5);
  ASSERT_TRUE(PutP(L"LIST", Join({Row({L"a1", L"a2", L"a3"}), Row({L"b1", L"b2", L"b3"}),
                                  Row({L"c1", L"c2", L"c3"}), L"d1", L"e1"},
                                 FM()))
                  .ok());
  EXPECT_EQ(Get(L"RecordData", L"2"), Row({L"b1", L"b2", L"b3"}));
  EXPECT_EQ(Get(L"RecordData", L"2-3"),
            Row({L"b1", L"b2", L"b3"}) + FM() + Row({L"c1", L"c2", L"c3"}));
  // A put replaces the whole record: fields without a value are blanked, not kept.
  ASSERT_TRUE(Put(L"RecordData", L"2", L"only").ok());
  EXPECT_EQ(Get(L"RecordData", L"2"), Row({L"only", L"", L""}));
  // Records beyond the last are outside the range: none is made.
  ASSERT_TRUE(Put(L"RecordData", L"4-6", L"r4" + FM() + L"r5" + FM() + L"r6").ok());
  EXPECT_EQ(m_p->GetRecordCount(), 5);
  EXPECT_EQ(Text(1, 4), L"r4");
  EXPECT_EQ(Text(1, 5), L"r5");

  // Values come in record order. Records 2, 4 and 5 were rewritten with one field only, so their
  // second field is blank.
  EXPECT_EQ(Get(L"ColumnData", L"2"), Row({L"a2", L"", L"c2", L"", L""}));
  ASSERT_TRUE(Put(L"ColumnData", L"3", Row({L"x", L"y"})).ok());
  EXPECT_EQ(Get(L"ColumnData", L"3"), Row({L"x", L"y", L"", L"", L""}));
  EXPECT_EQ(Get(L"ColumnData", L"9"), L"");
  m_p->SetRecordCount(0);
  EXPECT_EQ(Get(L"ColumnData", L"2"), L"");
  // Without records there is nothing to write to, so the put must not mark the table as modified.
  SetModifiedFlagClear();
  ASSERT_TRUE(Put(L"ColumnData", L"2", L"x").ok());
  EXPECT_FALSE(IsModified());
}

TEST_F(EditTableData, TitleListWritesTheHeaderTextsAndBothDumps) {
  zel::testing::TempDir dir;
  Dimension(3, 1);
  SetText(3, 0, L"old");
  // Two titles for three columns: the third header, which held "old", must be blanked. The
  // accented letter checks that no character is lost on the way.
  const std::wstring value = Row({L"Name", L"Caf\u00E9"});
  {
    ScopedCurrentDirectory cd(dir.Path());
    ASSERT_TRUE(PutP(L"TitleList", value).ok());
  }
  EXPECT_EQ(Text(1, 0), L"Name");
  EXPECT_EQ(Text(3, 0), L"");
  EXPECT_EQ(GetP(L"TitleList"), Row({L"Name", L"Caf\u00E9", L""}));

  auto bytesOf = [&](const wchar_t* name) { return ReadBytes(dir.Path() + L"\\" + name); };
  // The dump is the value's UTF-16 characters as they lie in memory, two bytes each, with no mark
  // in front and no terminator.
  EXPECT_EQ(bytesOf(L"titlelistdump.txt"),
            std::string(reinterpret_cast<const char*>(value.data()), value.size() * 2));
  const std::string delimiters = bytesOf(L"delimiterdump.txt");
  // Six delimiters of two bytes each, from the outermost level to the innermost.
  ASSERT_EQ(delimiters.size(), 12u);
  const WCHAR expected[6] = {g_chRM, g_chFM, g_chVM, g_chSVM, g_chTM, g_chSTM};
  EXPECT_EQ(delimiters, std::string(reinterpret_cast<const char*>(expected), 12));
}

TEST_F(EditTableData, TitleListOfABandRunsAcrossItsHeaderRows) {
  zel::testing::TempDir dir;
  ScopedCurrentDirectory cd(dir.Path());
  MakeBands(2, 2, 1);
  // The titles fill the first header row and run on in the second, so C lands below A. What
  // follows the FM is ignored.
  ASSERT_TRUE(PutP(L"TitleList", Row({L"A", L"B", L"C"}) + FM() + L"ignored").ok());
  EXPECT_EQ(Text(1, 0), L"A");
  EXPECT_EQ(Text(2, 0), L"B");
  EXPECT_EQ(Text(1, 1), L"C");
  EXPECT_EQ(Text(2, 1), L"");
  // Reading is not the reverse of the put: the two header rows come back as separate groups with
  // FM between them.
  EXPECT_EQ(GetP(L"TitleList"), Row({L"A", L"B"}) + VM() + Row({L"C", L""}));
}

// --- Record shape ---

TEST_F(EditTableData, RowsToRecordsMakesABandOfHeaderRowsAndCompletesRecords) {
  Dimension(2, 7);
  SetText(1, 0, L"title");
  SetText(1, 7, L"last");
  ASSERT_TRUE(PutP(L"RowsToRecords", L"3").ok());
  EXPECT_EQ(GetP(L"RowsToRecords"), L"3");
  EXPECT_EQ(m_p->GetHeaderRowCount(), 3);
  EXPECT_EQ(m_p->GetRowCount(), 12);
  EXPECT_EQ(m_p->GetRecordCount(), 3);
  EXPECT_EQ(Text(1, 0), L"title");
  EXPECT_EQ(Text(1, 9), L"last");
  EXPECT_EQ(Access(m_p).NewRowCount(), 3);
  // The frozen part ends with the last header row, grid row 2, and the list scrolls by 3 rows, one
  // record at a time.
  EXPECT_EQ(Access(m_p).FreezePos().m_nRow, 2);
  EXPECT_EQ(Access(m_p).VScrollStep(), 3);
  for (int r = 0; r < 12; ++r) {
    const CCell* p = m_p->GetCell(0, r);
    // The row header spans its record: the first row holds the number of further rows, 2, and the
    // others their distance back to it, -1 and -2.
    EXPECT_EQ(p->m_nMergeRows, r % 3 == 0 ? 2 : -(r % 3)) << r;
  }
  EXPECT_FALSE(Access(m_p).ColHeaderRowFlags() & kHeaderResizable);

  // Above 8 counts as 8; below 0 as 0, which keeps the band.
  ASSERT_TRUE(PutP(L"RowsToRecords", L"12").ok());
  EXPECT_EQ(GetP(L"RowsToRecords"), L"8");
  EXPECT_EQ(m_p->GetHeaderRowCount(), 8);
  // Whatever rows were added, the data rows must still divide into whole records.
  EXPECT_EQ((m_p->GetRowCount() - 8) % 8, 0);
  SetModifiedFlagClear();
  ASSERT_TRUE(PutP(L"RowsToRecords", L"-1").ok());
  EXPECT_EQ(GetP(L"RowsToRecords"), L"0");
  EXPECT_EQ(m_p->GetHeaderRowCount(), 8);
  EXPECT_FALSE(IsModified());
}

TEST_F(EditTableData, RowsToRecordsStepsTheScrollingByRecords) {
  Dimension(2, 60);
  m_p->RecalcScrollMetrics();
  // Without a scroll bar there would be no position to correct and the test would prove nothing.
  ASSERT_TRUE(Access(m_p).VScrollNeeded());
  // Scrolls to row 8, which does not start a record once records have three rows.
  m_p->SetScrollPosText((FM() + L"8").c_str());
  ASSERT_TRUE(PutP(L"RowsToRecords", L"3").ok());
  EXPECT_EQ(GetP(L"ScrollStep"), L"1" + FM() + L"3");
  // The first scrolled row starts a record and the bar shows where it is.
  const CCellPosition scroll = Access(m_p).ScrollPos();
  EXPECT_EQ(scroll.m_nRow % 3, 0) << scroll.m_nRow;
  EXPECT_GT(scroll.m_nRow, 3);
  // The bar counts from the first row that can scroll: with row 2 frozen, a first scrolled row of
  // 9 would give 9 - 2 - 1 = 6.
  EXPECT_EQ(::GetScrollPos(m_p->GetSafeHwnd(), SB_VERT),
            scroll.m_nRow - Access(m_p).FreezePos().m_nRow - 1);
}

TEST_F(EditTableData, RowsToRecordsAlwaysLeavesExactlyNHeaderRows) {
  Dimension(2, 2);
  // Two rows are inserted, so the grid has header rows 0 to 2 and data from row 3 on.
  ASSERT_TRUE(PutP(L"HeaderRowCount", L"3").ok());
  SetText(1, 1, L"h1");
  SetText(1, 3, L"d1");
  ASSERT_TRUE(PutP(L"RowsToRecords", L"2").ok());
  // One header row is removed, not turned into data: the first data row moves up from 3 to 2.
  EXPECT_EQ(m_p->GetHeaderRowCount(), 2);
  EXPECT_EQ(Access(m_p).HeaderRows().GetAt(1), 1);
  EXPECT_EQ(Text(1, 1), L"h1");
  // The data rows are unchanged and map to the first record.
  EXPECT_EQ(Text(1, 2), L"d1");
  // Two rows of two columns make one record of four fields.
  EXPECT_EQ(Get(L"RecordData", L"1"), Row({L"d1", L"", L"", L""}));

  // Shrinking keeps grid rows 0 and 1 of the band.
  ASSERT_TRUE(PutP(L"RowsToRecords", L"4").ok());
  ASSERT_TRUE(PutP(L"RowsToRecords", L"1").ok());
  EXPECT_EQ(m_p->GetHeaderRowCount(), 1);
  EXPECT_EQ(Text(1, 1), L"d1");
  // With one row to a record, everything below the single header row counts as a record.
  EXPECT_EQ(m_p->GetRowCount() - 1, m_p->GetRecordCount());
}

// A character that is no delimiter, or an empty text, selects none; the property then reads as a
// single NUL character, not as an empty string.
TEST_F(EditTableData, MultilineDelimSelectsADelimiterByItsCharacter) {
  struct Case {
    std::wstring in;
    std::wstring out;
  } cases[] = {{VM(), VM()},
               {RM(), RM()},
               {std::wstring(1, g_chSTM), std::wstring(1, g_chSTM)},
               {L"q", std::wstring(1, L'\0')},
               {L"", std::wstring(1, L'\0')}};
  for (const Case& c : cases) {
    ASSERT_TRUE(PutP(L"MultilineDelim", c.in).ok());
    // The one character may be U+0000: read with the string's length.
    BSTR b = m_p->GetMultilineDelim();
    EXPECT_EQ(std::wstring(b, ::SysStringLen(b)), c.out) << testing::PrintToString(c.in);
    ::SysFreeString(b);
  }
}

// --- Texts, pictures, arrows ---

TEST_F(EditTableData, CellTextReadsDistinctValues) {
  Dimension(3, 2);
  SetText(1, 1, L"a");
  SetText(3, 1, L"a");
  SetText(1, 2, L"abc");
  SetText(2, 2, L"b");
  // The three cells hold a, blank and a: equal values are reported once and a blank one leaves no
  // trace.
  EXPECT_EQ(Get(L"CellText", L"All;1"), L"a");
  EXPECT_EQ(Get(L"CellText", L"1-2;2"), L"abc" + RM() + L"b");
  EXPECT_EQ(Get(L"CellText", L"3;2"), L"");
  // One value goes to every cell of the range, so reading the same range gives it once.
  ASSERT_TRUE(Put(L"CellText", L"2-3;All", L"v").ok());
  EXPECT_EQ(Get(L"CellText", L"2-3;All"), L"v");
  EXPECT_EQ(Text(1, 2), L"abc");
  // A check value: the put writes the text, the get reads the state.
  Access(m_p).SetType(1, 1, kCellCheckBox, kCellTypeEnabled);
  ASSERT_TRUE(Put(L"CellText", L"1;1", L"2").ok());
  EXPECT_EQ(Text(1, 1), L"2");
  // A check box keeps its state apart from its text, so the text "2" does not change the state 0.
  EXPECT_EQ(Get(L"CellText", L"1;1"), L"0");
  SetModifiedFlagClear();
  ASSERT_TRUE(Put(L"CellText", L"9;9", L"x").ok());
  // An index outside the table reaches no cell, so the table does not count as modified.
  EXPECT_FALSE(IsModified());
}

// A 2 x 2 24-bit BMP file's bytes.
std::string SmallBmp() {
  BITMAPFILEHEADER file = {};
  BITMAPINFOHEADER info = {};
  info.biSize = sizeof(info);
  info.biWidth = 2;
  info.biHeight = 2;
  info.biPlanes = 1;
  info.biBitCount = 24;
  // Bitmap rows are padded to a multiple of 4 bytes: two pixels take 6 bytes, padded to 8, and two
  // rows make 16.
  const std::string pixels(16, '\x40');
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(file) + sizeof(info);
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  return std::string(reinterpret_cast<const char*>(&file), sizeof(file)) +
         std::string(reinterpret_cast<const char*>(&info), sizeof(info)) + pixels;
}

// A zip reader may check the data against this sum, so the archive needs the true value.
uint32_t Crc32(const std::string& s) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char ch : s) {
    crc ^= ch;
    // Subtracting the lowest bit from 0 gives a mask of all ones or all zeros, so the constant is
    // applied only when the bit shifted out was 1.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

// A zip archive with one stored entry.
std::string StoredZip(const std::string& name, const std::string& data) {
  std::string local, central;
  // Numbers are stored lowest byte first; u32 relies on this for both of its halves.
  auto u16 = [](std::string& o, unsigned v) { o += char(v & 0xFF), o += char((v >> 8) & 0xFF); };
  auto u32 = [&](std::string& o, uint32_t v) { u16(o, v & 0xFFFF), u16(o, v >> 16); };
  // A stored entry is not compressed, so the same size is written for both the packed and the
  // unpacked length.
  const uint32_t crc = Crc32(data), n = static_cast<uint32_t>(data.size());
  u32(local, 0x04034b50), u16(local, 20), u16(local, 0), u16(local, 0), u16(local, 0),
      u16(local, 0), u32(local, crc), u32(local, n), u32(local, n),
      u16(local, unsigned(name.size())), u16(local, 0);
  local += name + data;
  u32(central, 0x02014b50), u16(central, 20), u16(central, 20), u16(central, 0), u16(central, 0),
      u16(central, 0), u16(central, 0), u32(central, crc), u32(central, n), u32(central, n),
      u16(central, unsigned(name.size())), u16(central, 0), u16(central, 0), u16(central, 0),
      u16(central, 0), u32(central, 0), u32(central, 0);
  central += name;
  std::string end;
  // The directory starts right behind the local part, so the size of that part is the directory's
  // offset.
  u32(end, 0x06054b50), u32(end, 0), u16(end, 1), u16(end, 1),
      u32(end, static_cast<uint32_t>(central.size())),
      u32(end, static_cast<uint32_t>(local.size())), u16(end, 0);
  return local + central + end;
}

TEST_F(EditTableData, CellImageTakesAFileAZipEntryOrAModuleResource) {
  zel::testing::TempDir dir;
  const std::wstring file = dir.Path() + L"\\pic.bmp", zip = dir.Path() + L"\\pics.zip";
  WriteBytes(file, SmallBmp());
  // The entry lies in a folder inside the archive, but the reference below names only the file:
  // the folder is not needed to find it.
  WriteBytes(zip, StoredZip("in/pic.bmp", SmallBmp()));
  Dimension(2, 2);
  // Given an image-list index beforehand, to show that a picture of the cell's own does not remove
  // it.
  m_p->GetCell(1, 1)->m_nImageIndex = 0;
  const std::wstring refs[] = {file, zip + L"#pic.bmp", ProgramDir() + L"ZelControls.dll#103"};
  for (const std::wstring& ref : refs) {
    ASSERT_TRUE(Put(L"CellImage", L"1;All", ref + FM() + L"None").ok());
    for (int r = 1; r <= 2; ++r) {
      CZELImage* p = m_p->GetCell(1, r)->m_pImage;
      ASSERT_NE(p, nullptr) << testing::PrintToString(ref);
      EXPECT_FALSE(p->IsEmpty()) << testing::PrintToString(ref);
    }
    // Each cell owns a separate picture object, even when both come from one reference.
    EXPECT_NE(m_p->GetCell(1, 1)->m_pImage, m_p->GetCell(1, 2)->m_pImage);
    EXPECT_EQ(Get(L"CellImage", L"1;All"), ref + FM() + L"None");
    // The image-list index stays.
    EXPECT_EQ(m_p->GetCell(1, 1)->m_nImageIndex, 0);
  }
  EXPECT_EQ(Get(L"CellImage", L"2;All"), L"0");

  // A reference that loads nothing still gives an own (empty) picture.
  ASSERT_TRUE(Put(L"CellImage", L"2;1", dir.Path() + L"\\missing.png").ok());
  ASSERT_NE(m_p->GetCell(2, 1)->m_pImage, nullptr);
  EXPECT_TRUE(m_p->GetCell(2, 1)->m_pImage->IsEmpty());

  // Numbers name image-list frames; an empty value clears.
  ASSERT_TRUE(Access(m_p).ImageList().LoadFile(file.c_str()));
  ASSERT_EQ(Access(m_p).ImageList().GetFrameCount(), 1);
  ASSERT_TRUE(Put(L"CellImage", L"All;1", L"2").ok());
  EXPECT_EQ(m_p->GetCell(1, 1)->m_pImage, nullptr);
  // Frames count from 1 and the list has one, so 2 names no frame: the index becomes -1, and the
  // cell's own picture is gone as well.
  EXPECT_EQ(m_p->GetCell(1, 1)->m_nImageIndex, -1);
  ASSERT_TRUE(Put(L"CellImage", L"All;1", L"1").ok());
  EXPECT_EQ(Get(L"CellImage", L"All;1"), L"1");
  ASSERT_TRUE(Put(L"CellImage", L"All;All", L"").ok());
  EXPECT_EQ(Get(L"CellImage", L"All;All"), L"0");
  EXPECT_EQ(m_p->GetCell(1, 1)->m_pImage, nullptr);
}

TEST_F(EditTableData, HeaderTextImageAndArrow) {
  Dimension(3, 1);
  ASSERT_TRUE(Put(L"HeaderText", L"2;1", L"Title").ok());
  // Header indexes include the row header column, so column 2 of the index is grid column 1.
  EXPECT_EQ(Text(1, 0), L"Title");
  EXPECT_EQ(Get(L"HeaderText", L"2;1"), L"Title");
  EXPECT_EQ(Get(L"HeaderImage", L"2-4;1"), L"0");
  struct Case {
    const wchar_t* value;
    const wchar_t* read;
  } cases[] = {{L"down", L"Down"}, {L"UP", L"Up"}, {L"Sideways", L""}, {L"", L""}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Put(L"HeaderArrow", L"3;1", c.value).ok());
    EXPECT_EQ(Get(L"HeaderArrow", L"3;1"), c.read) << c.value;
    EXPECT_NE(m_p->GetCell(2, 0)->IsHeader(), FALSE);
    // The cast is valid only for a header cell, which the line before checks.
    const BYTE flags = static_cast<CHeader*>(m_p->GetCell(2, 0))->m_nHeaderFlags;
    // The two directions exclude each other: setting one must clear the other.
    EXPECT_NE((flags & kHeaderSortUp) != 0 && (flags & kHeaderSortDown) != 0, true);
  }
  ASSERT_TRUE(Put(L"HeaderArrow", L"3;1", L"Down").ok());
  // The headers without an arrow add nothing to the result, so the range reads like the one header
  // that has it.
  EXPECT_EQ(Get(L"HeaderArrow", L"2-4;1"), L"Down");
}

TEST_F(EditTableData, HeaderRowCountInsertsAndRemovesHeaderRows) {
  Dimension(2, 2);
  ASSERT_TRUE(PutP(L"HeaderRowCount", L"3").ok());
  EXPECT_EQ(GetP(L"HeaderRowCount"), L"3");
  EXPECT_EQ(m_p->GetRowCount(), 5);
  EXPECT_TRUE(m_p->IsHeaderRow(1) && m_p->IsHeaderRow(2) && !m_p->IsHeaderRow(3));
  // The corner cell is stretched over the two new header rows and goes back to 0 when they are
  // removed.
  EXPECT_EQ(m_p->GetCell(0, 0)->m_nMergeRows, 2);
  EXPECT_EQ(Access(m_p).FreezePos().m_nRow, 2);
  ASSERT_TRUE(PutP(L"HeaderRowCount", L"1").ok());
  EXPECT_EQ(m_p->GetRowCount(), 3);
  EXPECT_EQ(m_p->GetCell(0, 0)->m_nMergeRows, 0);
  EXPECT_EQ(Access(m_p).FreezePos().m_nRow, 0);
  // Nothing with records of several rows, nor for 0.
  for (const wchar_t* v : {L"0", L"-2"}) {
    ASSERT_TRUE(PutP(L"HeaderRowCount", v).ok());
    EXPECT_EQ(m_p->GetHeaderRowCount(), 1);
  }
  ASSERT_TRUE(PutP(L"RowsToRecords", L"2").ok());
  ASSERT_TRUE(PutP(L"HeaderRowCount", L"4").ok());
  // Once records have two rows, the header band must match them, so a count of its own is refused.
  EXPECT_EQ(m_p->GetHeaderRowCount(), 2);
}

// --- Merges ---

TEST_F(EditTableData, CellMergeMakesReadsAndDissolvesBlocks) {
  Dimension(6, 6);
  // The value gives columns, then rows. The first cell of the block reads as its size, 3 and 2; a
  // covered cell reads a negative distance in the direction in which it is covered.
  ASSERT_TRUE(Put(L"CellMerge", L"2;3", L"3" + FM() + L"2").ok());
  struct Read {
    const wchar_t* index;
    std::wstring value;
  } reads[] = {{L"2;3", L"3" + FM() + L"2"},
               {L"3;3", L"-1" + FM() + L"1"},
               {L"2;4", L"1" + FM() + L"-1"},
               {L"3;4", L"-1" + FM() + L"-1"},
               {L"5;3", L"1" + FM() + L"1"},
               {L"All", L""},
               {L"0;1", L""},
               {L"7;1", L""}};
  for (const Read& r : reads) EXPECT_EQ(Get(L"CellMerge", r.index), r.value) << r.index;

  // A missing second part keeps the two rows the block already has.
  ASSERT_TRUE(Put(L"CellMerge", L"2;3", L"4").ok());
  EXPECT_EQ(Get(L"CellMerge", L"2;3"), L"4" + FM() + L"2");
  ASSERT_TRUE(Put(L"CellMerge", L"2;3", L"1" + FM() + L"1").ok());
  for (const wchar_t* index : {L"2;3", L"3;3", L"5;4"})
    EXPECT_EQ(Get(L"CellMerge", index), L"1" + FM() + L"1") << index;

  // Sizes below 1 count as 1, and too large ones end at the table's edge: from column 2 of 6, a
  // width of 500 becomes 5.
  ASSERT_TRUE(Put(L"CellMerge", L"1;1", L"0" + FM() + L"-5").ok());
  EXPECT_EQ(Get(L"CellMerge", L"1;1"), L"1" + FM() + L"1");
  ASSERT_TRUE(Put(L"CellMerge", L"2;1", L"500" + FM() + L"1").ok());
  EXPECT_EQ(Get(L"CellMerge", L"2;1"), L"5" + FM() + L"1");

  // A put at a covered cell makes it the origin of a new block.
  ASSERT_TRUE(Put(L"CellMerge", L"4;1", L"2" + FM() + L"2").ok());
  // The old block is dissolved as a whole, since its columns 4 and 5 now belong to the new one and
  // a cell can be in one block only.
  EXPECT_EQ(Get(L"CellMerge", L"2;1"), L"1" + FM() + L"1");
  EXPECT_EQ(Get(L"CellMerge", L"4;1"), L"2" + FM() + L"2");

  SetModifiedFlagClear();
  ASSERT_TRUE(Put(L"CellMerge", L"x;1", L"2").ok());
  EXPECT_TRUE(IsModified());
}

TEST_F(EditTableData, CellMergeGetAndPutCountDifferentLines) {
  Dimension(3, 3);
  ASSERT_TRUE(PutP(L"HeaderRowCount", L"3").ok());
  ASSERT_TRUE(Put(L"CellMerge", L"1;1", L"2").ok());
  // The put made a block of header cells at grid (1, 1).
  EXPECT_EQ(m_p->GetCell(1, 1)->m_nMergeCols, 1);
  EXPECT_EQ(m_p->GetCell(1, 3)->m_nMergeCols, 0);
  // The get reads data cell (1, 3).
  EXPECT_EQ(Get(L"CellMerge", L"1;1"), L"1" + FM() + L"1");
}

TEST_F(EditTableData, HeaderMergeJoinsHeaderCells) {
  Dimension(5, 3);
  ASSERT_TRUE(Put(L"HeaderMerge", L"3;1", L"2").ok());
  EXPECT_EQ(Get(L"HeaderMerge", L"3;1"), L"2" + FM() + L"1");
  EXPECT_EQ(Get(L"HeaderMerge", L"4;1"), L"-1" + FM() + L"0");
  // An unmerged header reads as 0 and 0, unlike CellMerge, which reports 1 and 1.
  EXPECT_EQ(Get(L"HeaderMerge", L"5;1"), L"0" + FM() + L"0");
  EXPECT_EQ(Get(L"HeaderMerge", L"C1;1"), L"0" + FM() + L"0");
  EXPECT_EQ(Get(L"HeaderMerge", L";1"), L"");
  EXPECT_EQ(Get(L"HeaderMerge", L"7;1"), L"");
  // "1;2" of the put is header column 1, grid row 1.
  ASSERT_TRUE(Put(L"HeaderMerge", L"1;2", FM() + L"2").ok());
  // The empty first part leaves the width at one column; two rows are stored as one further row.
  EXPECT_EQ(m_p->GetCell(0, 1)->m_nMergeRows, 1);
  EXPECT_EQ(Get(L"HeaderMerge", L"C1;2"), L"1" + FM() + L"2");
  SetModifiedFlagClear();
  ASSERT_TRUE(Put(L"HeaderMerge", L";1", L"2").ok());
  // An index without a column names no header, so nothing is changed.
  EXPECT_FALSE(IsModified());
}

TEST_F(EditTableData, MergesOfABandAreMadeInEveryBand) {
  MakeBands(2, 3, 3);
  const int nFields = Access(m_p).FieldCount();
  // Five rows are asked for, but a block cannot leave its band of two, so each gets one further
  // row.
  ASSERT_TRUE(Put(L"HeaderMerge", L"2;1", L"1" + FM() + L"5").ok());
  for (int r = 0; r < m_p->GetRowCount(); r += 2) {
    EXPECT_EQ(m_p->GetCell(1, r)->m_nMergeRows, 1) << r;
    EXPECT_EQ(m_p->GetCell(1, r + 1)->m_nMergeRows, -1) << r;
  }
  // The two joined cells are now one field, so every record has one field less.
  EXPECT_EQ(Access(m_p).FieldCount(), nFields - 1);

  // The merge is repeated at the same place in each band, the header band included, so that all
  // records keep the same fields.
  ASSERT_TRUE(Put(L"CellMerge", L"2;3", L"2").ok());
  for (int r = 0; r < m_p->GetRowCount(); r += 2) {
    EXPECT_EQ(m_p->GetCell(2, r)->m_nMergeCols, 1) << r;
    EXPECT_EQ(m_p->GetCell(3, r)->m_nMergeCols, -1) << r;
  }
}

}  // namespace
