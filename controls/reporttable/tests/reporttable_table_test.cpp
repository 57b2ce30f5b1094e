// The ReportTable's table properties and methods by name on the control
// made by ProgID: themes, the data lists and inserts, sorting and grouping,
// finding, moving and selecting, grid styles, and the read-only members.
#include "controls/reporttable/tests/ReportTableHosted.h"
#include "zel/testing/SavedClean.h"

using namespace reporttable_hosted;

namespace {

using TableHosted = HostedTable;

// Drives one hosted control through its automation names: Set, Put and Call change it, and Text,
// Long, Get and GetIndexed read the result back. Lists travel as one text with FM between records
// and VM between the fields of a record. Columns come first, then Rows, which loads records such
// as name1, 1, 101. Row numbers count what is displayed and record numbers count the data, so the
// two part once sorting or grouping is on. Tests that expect no events empty the queue with Events
// after loading, then compare it at the end.
TEST_F(TableHosted, ThemeTextsSelectByKeyWordsAndResetThePainterSettings) {
  // The year may be cut to two digits and the case is free. A year without a colour gives the blue
  // variant, as "10" gives Office2010Blue, and a text without a known word, the empty one
  // included, gives Shaded.
  struct Case {
    const wchar_t* text;
    const wchar_t* name;
  } cases[] = {{L"flat", L"Flat"},
               {L"Explorer", L"Explorer"},
               {L"office 2003", L"Office2003"},
               {L"2010 silver", L"Office2010Silver"},
               {L"office2010black", L"Office2010Black"},
               {L"10", L"Office2010Blue"},
               {L"2007 aqua", L"Office2007Aqua"},
               {L"07 Silver", L"Office2007Silver"},
               {L"Office2007", L"Office2007Blue"},
               {L"windows 7", L"Windows7"},
               {L"custom", L"Custom"},
               {L"xyz", L"Shaded"},
               {L"", L"Shaded"}};
  for (const Case& c : cases) {
    Set(L"Theme", c.text);
    EXPECT_EQ(Text(L"Theme"), c.name) << c.text;
  }
  // Five settings are moved away from what a new theme gives, so that the reads after the change
  // can tell a reset from a value left alone.
  Set(L"GroupRowsBold", 1L);
  Set(L"GroupRowsShaded", 1L);
  Set(L"VerticalGridStyle", L"solid");
  Set(L"EmptyTablePrompt", L"Nothing");
  Set(L"PreviewMode", 0L);
  Set(L"Theme", L"flat");
  EXPECT_EQ(Long(L"GroupRowsBold"), 0);
  EXPECT_EQ(Long(L"GroupRowsShaded"), 0);
  EXPECT_EQ(Text(L"VerticalGridStyle"), L"None");
  EXPECT_EQ(Text(L"EmptyTablePrompt"), L"There are no items to show.");
  EXPECT_EQ(Long(L"PreviewMode"), 0);  // carried over
  // The other value must survive a theme change too; together with the 0 above this shows that the
  // setting is carried over and not set to a constant.
  Set(L"PreviewMode", 1L);
  Set(L"Theme", L"2010 blue");
  EXPECT_EQ(Long(L"PreviewMode"), 1);
}

TEST_F(TableHosted, SettingsReadBackAndClamp) {
  // The cases run in order on one control. EnterKeyClickAmt is clamped to 0 to 2, so -5 reads 0
  // and 9 reads 2. MultiSelect is not clamped: 7 falls back to 1, although 2 is valid. The on/off
  // settings turn a nonzero number into 1, and a negative FixedRowHeight becomes 0.
  struct Case {
    const wchar_t* name;
    long set, read;
  } cases[] = {{L"EnterKeyClickAmt", -5, 0}, {L"EnterKeyClickAmt", 9, 2},
               {L"EnterKeyClickAmt", 1, 1},  {L"MultiSelect", 2, 2},
               {L"MultiSelect", 7, 1},       {L"MultiSelect", 0, 0},
               {L"AutoPopulate", 5, 1},      {L"AlwaysShowSelection", -1, 1},
               {L"FooterVisible", 1, 1},     {L"HeaderVisible", 0, 0},
               {L"GroupPanelVisible", 3, 1}, {L"AllowSubItemFocus", 1, 1},
               {L"HorizontalScroll", 1, 1},  {L"GroupRowContextMenuEnabled", 0, 0},
               {L"FixedRowHeight", -5, 0},   {L"FixedRowHeight", 24, 24}};
  for (const Case& c : cases) {
    Set(c.name, c.set);
    EXPECT_EQ(Long(c.name), c.read) << ::testing::PrintToString(c.name) << " " << c.set;
  }
  // A colour reads back as the text it was set with, not as a number.
  Set(L"BackColor", L"Red");
  EXPECT_EQ(Text(L"BackColor"), L"Red");
}

TEST_F(TableHosted, GridStyleTexts) {
  // Neither case nor word order matters: "dotted large" and "largedots" both give DotLarge, and
  // dots without a size are small. The empty text differs by property: None for the vertical grid,
  // Solid for the horizontal one.
  struct Case {
    const wchar_t* property;
    const wchar_t* text;
    const wchar_t* read;
  } cases[] = {{L"VerticalGridStyle", L"dotted large", L"DotLarge"},
               {L"VerticalGridStyle", L"dot", L"DotSmall"},
               {L"VerticalGridStyle", L"dashes", L"Dash"},
               {L"VerticalGridStyle", L"Solid", L"Solid"},
               {L"VerticalGridStyle", L"", L"None"},
               {L"HorizontalGridStyle", L"", L"Solid"},
               {L"HorizontalGridStyle", L"none", L"None"},
               {L"HorizontalGridStyle", L"largedots", L"DotLarge"},
               {L"HorizontalGridStyle", L"Dash", L"Dash"}};
  // The defaults have to be read before the loop changes them. They are the same styles that the
  // empty text selects.
  EXPECT_EQ(Text(L"VerticalGridStyle"), L"None");
  EXPECT_EQ(Text(L"HorizontalGridStyle"), L"Solid");
  for (const Case& c : cases) {
    Set(c.property, c.text);
    EXPECT_EQ(Text(c.property), c.read) << c.property << " " << c.text;
  }
  // A number reaches the setter as its text.
  Set(L"HorizontalGridStyle", 4L);
  // The text "4" holds no style word, so the horizontal fallback applies. The last case left Dash
  // behind, so Solid shows that the setter did run.
  EXPECT_EQ(Text(L"HorizontalGridStyle"), L"Solid");
}

TEST_F(TableHosted, InsertAnswersWhereItPutTheRecords) {
  Columns();
  Rows({1, 2, 3});
  const std::wstring row9 = Join({L"x9", L"9", L"109"}, VM);
  const std::wstring row8 = Join({L"x8", L"8", L"108"}, VM);
  // -1 appends. The answer is 3, the number of records before the insert, while a number past the
  // end, as 99 below, answers with the new record's own number.
  EXPECT_EQ(Call(L"INSERT", {-1, row9}).Long(), 3);
  // FM splits the text into two records, and both go in before record 2. The order is now name1,
  // x8, x8, name2, name3, x9.
  EXPECT_EQ(Call(L"INSERT", {2, row8 + FM + row8}).Long(), 2);
  EXPECT_EQ(Long(L"RowCount"), 6);
  // The index text is column;row, so "1;2" is the first column of the second row.
  EXPECT_EQ(m_control->GetIndexed(L"ItemText", L"1;2").Text(), L"x8");
  EXPECT_EQ(m_control->GetIndexed(L"ItemText", L"1;3").Text(), L"x8");
  EXPECT_EQ(m_control->GetIndexed(L"ItemText", L"1;4").Text(), L"name2");
  EXPECT_EQ(m_control->GetIndexed(L"ItemText", L"1;6").Text(), L"x9");
  // No record number 0: nothing; beyond the end: appended, numbered from
  // the first new record; an empty text: nothing.
  EXPECT_EQ(Call(L"INSERT", {0, row9}).Long(), 0);
  EXPECT_EQ(Call(L"INSERT", {99, row9}).Long(), 7);
  // The empty text still answers with the position asked for, so the answer alone does not show
  // that a record was added; the row count does.
  EXPECT_EQ(Call(L"INSERT", {1, L""}).Long(), 1);
  EXPECT_EQ(Long(L"RowCount"), 7);
  EXPECT_EQ(m_control->GetIndexed(L"ItemText", L"1;7").Text(), L"x9");
  // Without sorting or grouping, row and record numbers are equal. With seven records, number 8
  // has no row and answers 0.
  EXPECT_EQ(Call(L"RowToRecord", {7}).Long(), 7);
  EXPECT_EQ(Call(L"RecordToRow", {2}).Long(), 2);
  EXPECT_EQ(Call(L"RecordToRow", {8}).Long(), 0);
  // Deleting record 1 moves the later ones up by one, so the first x8 becomes row 1.
  ASSERT_TRUE(Call(L"Delete", {1}).ok());
  EXPECT_EQ(Long(L"RowCount"), 6);
  EXPECT_EQ(m_control->GetIndexed(L"ItemText", L"1;1").Text(), L"x8");
}

TEST_F(TableHosted, ListComesBackInDisplayOrderWithGroupCaptionsInListEx) {
  Columns();
  // The second column holds 2, 3, 1 and the first b, a, b, so the load order, the sorted order and
  // the grouped order all differ.
  const std::wstring list = Join({Join({L"b", L"2", L"102"}, VM), Join({L"a", L"3", L"103"}, VM),
                                  Join({L"b", L"1", L"101"}, VM)},
                                 FM);
  Set(L"LIST", list);
  EXPECT_EQ(Text(L"LIST"), list);
  // A column number alone sorts ascending, and the direction is added on reading. The amounts 2,
  // 3, 1 come back as 1, 2, 3.
  Set(L"SortOrder", L"2");
  EXPECT_EQ(Text(L"SortOrder"), L"2" + VM + L"A");
  EXPECT_EQ(Text(L"LIST"), Join({Join({L"b", L"1", L"101"}, VM), Join({L"b", L"2", L"102"}, VM),
                                 Join({L"a", L"3", L"103"}, VM)},
                                FM));
  EXPECT_EQ(Get(L"ColumnSort", 2), L"A");
  // Blanks around the number are dropped. Two groups, a and b, add two rows to the three data
  // rows, which makes five. Inside group b the sort by column 2 still holds, so 1 comes before 2.
  Set(L"GroupOrder", L" 1 ");
  EXPECT_EQ(Text(L"GroupOrder"), L"1");
  EXPECT_EQ(Long(L"RowCount"), 5);
  // Grouped: the data rows in group order, the groups' captions in ListEx.
  EXPECT_EQ(Text(L"LIST"), Join({Join({L"a", L"3", L"103"}, VM), Join({L"b", L"1", L"101"}, VM),
                                 Join({L"b", L"2", L"102"}, VM)},
                                FM));
  const std::wstring ex = Text(L"ListEx");
  // Counting starts at 1 because n entries have n - 1 marks between them: four marks for two
  // captions and three data rows.
  size_t entries = 1;
  for (wchar_t ch : ex) entries += ch == FM[0];
  EXPECT_EQ(entries, 5u);
  // A data row has three fields and so contains VM; a caption is one text without it. The first
  // group is the one for a.
  const std::wstring first = ex.substr(0, ex.find(FM[0]));
  EXPECT_EQ(first.find(VM[0]), std::wstring::npos) << "a group caption, not a data row";
  EXPECT_NE(first.find(L"a"), std::wstring::npos);
  EXPECT_EQ(Get(L"RowData", 1), L"");  // a group row
  // Writing the displayed list back makes the display order the record order, so RecordList and
  // LIST must agree even though the grouping is still on.
  Set(L"LIST", Text(L"LIST"));
  EXPECT_EQ(Text(L"RecordList"), Text(L"LIST"));
}

TEST_F(TableHosted, SortOrderEntriesAndTheirDirections) {
  Columns();
  Rows({1, 2, 3});
  // Columns 9 and 0 do not exist and are dropped without losing the valid entry after them. "d"
  // and "Down" both mean descending, a missing direction means ascending, and the empty text
  // clears the sort.
  struct Case {
    std::wstring set, read;
  } cases[] = {{L"3", L"3" + VM + L"A"},
               {L"2" + VM + L"d" + FM + L"1", L"2" + VM + L"D" + FM + L"1" + VM + L"A"},
               {L"9" + FM + L"0" + FM + L" 3 " + VM + L"Down", L"3" + VM + L"D"},
               {L"", L""}};
  for (const Case& c : cases) {
    Set(L"SortOrder", c.set);
    EXPECT_EQ(Text(L"SortOrder"), c.read);
  }
  // A column that is not sortable is dropped.
  ASSERT_TRUE(Put(L"ColumnSortable", 1, 0L).ok());
  // Column 1 was just made unsortable. Its entry goes, and column 2 moves up to be the first sort
  // column.
  Set(L"SortOrder", L"1" + FM + L"2");
  EXPECT_EQ(Text(L"SortOrder"), L"2" + VM + L"A");
}

TEST_F(TableHosted, FindStringComparesTheStartWithoutCase) {
  // One column is enough here, and it makes column 2 a number that does not exist.
  Set(L"ColumnList", Join({L"Name", L"T", L"80"}, VM));
  Set(L"LIST", Join({L"xab", L"ABC", L"abd"}, FM));
  // The answer is a row number. "xab" contains the text but does not start with it, so the search
  // passes row 1 and stops at "ABC" in row 2.
  EXPECT_EQ(Call(L"FindString", {L"ab", 1}).Long(), 2);
  EXPECT_EQ(Call(L"FindString", {L"ABD", 1}).Long(), 3);
  EXPECT_EQ(Call(L"FindString", {L"b", 1}).Long(), 0);
  // Column 0, a column past the last and an empty text all find nothing; the empty text does not
  // match every row.
  EXPECT_EQ(Call(L"FindString", {L"ab", 0}).Long(), 0);
  EXPECT_EQ(Call(L"FindString", {L"ab", 2}).Long(), 0);
  EXPECT_EQ(Call(L"FindString", {L"", 1}).Long(), 0);
}

TEST_F(TableHosted, FindStringPassesGroupRowsAndShortRows) {
  Columns();
  // Grouped by name, so group rows lie between the data rows; record 2
  // has no amount and no date.
  Set(L"LIST", Join({Join({L"b", L"12", L"101"}, VM), L"a", Join({L"b", L"7", L"103"}, VM),
                     Join({L"c", L"30", L"104"}, VM), Join({L"a", L"45", L"105"}, VM)},
                    FM));
  Set(L"GroupOrder", L"1");
  // The expected values are record numbers, since group rows shift the row numbers. "3" finds the
  // 30 of record 4, not the 103 in another column, and "1" finds the 12 of record 1.
  const struct {
    const wchar_t* text;
    long column, record;
  } cases[] = {{L"7", 2, 3}, {L"45", 2, 5}, {L"3", 2, 4}, {L"1", 2, 1}, {L"105", 3, 5},
               {L"C", 1, 4}};
  for (const auto& c : cases) {
    // FindString answers with a displayed row, which RowToRecord turns back into the place in the
    // loaded list.
    const long row = Call(L"FindString", {c.text, c.column}).Long();
    EXPECT_EQ(Call(L"RowToRecord", {row}).Long(), c.record) << c.text;
  }
  // No amount starts with 9, so the search has to get past the group rows and the record without
  // an amount before it answers 0.
  EXPECT_EQ(Call(L"FindString", {L"9", 2}).Long(), 0);
}

TEST_F(TableHosted, MoveToWordsMoveTheFocusedRow) {
  Columns();
  Rows({1, 2, 3, 4, 5, 6});
  Set(L"AllowSubItemFocus", 1L);
  // Each step starts where the one before ended: Row 4, up to 3, down to 4, first to 1. The index
  // counts for "Row" alone. "L" is no short form and an unknown word moves nothing, so both leave
  // the selection as it was.
  struct Step {
    const wchar_t* word;
    long block, ignore, index;
    const wchar_t* selPos;
  } steps[] = {{L"Row", 0, 0, 4, L"4"},     {L"up", 0, 0, 0, L"3"},  {L"Down", 0, 0, 0, L"4"},
               {L"first", 0, 0, 0, L"1"},   {L"L", 0, 0, 0, L"1"},   {L"last", 0, 0, 0, L"6"},
               {L"ROW", 0, 0, 99, L"6"},    {L"Row", 0, 0, 2, L"2"}, {L"nowhere", 0, 0, 3, L"2"}};
  for (const Step& s : steps) {
    ASSERT_TRUE(Call(L"MoveTo", {s.word, s.block, s.ignore, s.index}).ok());
    EXPECT_EQ(Text(L"SelPos"), s.selPos) << s.word;
  }
  // Multiple selection: a block from the anchor, or the selection kept.
  Set(L"MultiSelect", 1L);
  // The anchor is row 2, where the last step ended, so the block to row 4 takes in rows 2, 3 and
  // 4.
  ASSERT_TRUE(Call(L"MoveTo", {L"Row", 1, 0, 4}).ok());
  EXPECT_EQ(Text(L"SelPos"), Join({L"2", L"3", L"4"}, FM));
  // With the third argument set, moving to row 6 leaves the selected block alone.
  ASSERT_TRUE(Call(L"MoveTo", {L"Row", 0, 1, 6}).ok());
  EXPECT_EQ(Text(L"SelPos"), Join({L"2", L"3", L"4"}, FM));
  // Left and right move the focused column.
  ASSERT_TRUE(Call(L"MoveTo", {L"right", 0, 0, 0}).ok());
  ASSERT_TRUE(Call(L"MoveTo", {L"left", 0, 0, 0}).ok());
  EXPECT_EQ(Long(L"RowCount"), 6);
}

TEST_F(TableHosted, SelectionByRowNumbersAndInTheOrderOfSelection) {
  Columns();
  Rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  Set(L"MultiSelect", 1L);
  // The second 3 is a duplicate and row 99 does not exist, so rows 3 and 1 remain. SelPos lists
  // them by row number, SelPosOrdered in the order they were selected.
  Set(L"SelPos", Join({L"3", L"1", L"3", L"99"}, FM));
  EXPECT_EQ(Text(L"SelPos"), L"1" + FM + L"3");
  EXPECT_EQ(Text(L"SelPosOrdered"), L"3" + FM + L"1");
  EXPECT_EQ(Text(L"SelList"), Join({Join({L"name1", L"1", L"101"}, VM),
                                    Join({L"name3", L"3", L"103"}, VM)},
                                   FM));
  ASSERT_TRUE(Call(L"SelectAll").ok());
  EXPECT_EQ(Text(L"SelPos").size(), 20u);  // 1 to 10 with 9 marks
  ASSERT_TRUE(Call(L"UnselectAll").ok());
  EXPECT_EQ(Text(L"SelPos"), L"");
  // Single selection: the last valid entry alone.
  Set(L"MultiSelect", 0L);
  // Row 0 is not valid, so the last entry that counts is 5.
  Set(L"SelPos", Join({L"2", L"5", L"0"}, FM));
  EXPECT_EQ(Text(L"SelPos"), L"5");
  Set(L"TopRow", 4L);
  Set(L"TopRow", 99L);
  // How far ten rows can scroll depends on the window height, so only a valid row number is
  // expected.
  EXPECT_GE(Long(L"TopRow"), 1);
}

TEST_F(TableHosted, TopRowRoundTripsAndFiresNothing) {
  Columns();
  // Loads a list of nCount records, so that the same layout can be measured with 30 and then with
  // 40 rows.
  auto rows = [&](int nCount) {
    std::wstring list;
    for (int n = 1; n <= nCount; n++)
      list += (n > 1 ? FM : L"") + Join({L"name" + std::to_wstring(n), std::to_wstring(n), L"100"}, VM);
    Set(L"LIST", list);
  };
  rows(30);
  // Empties the queue of what loading fired, so that the check below sees only what setting TopRow
  // fires.
  Events();
  // The last row asked: the top stops where the last page begins.
  Set(L"TopRow", 30L);
  // The limit depends on window and row height, so it is read from the control and not written as
  // a number.
  const long nLimit = Long(L"TopRow");
  // A limit of 1 would mean that the list fits on one page, and the cases below would show
  // nothing.
  ASSERT_GT(nLimit, 1);
  ASSERT_LT(nLimit, 30);
  // The order matters: 0 and 31 come after 5 and must leave it in place. nLimit + 1 is an existing
  // row, yet the top stays at the limit.
  const struct {
    long set, top;
  } cases[] = {
      {5, 5}, {5, 5}, {0, 5}, {31, 5},  // rows that are not there change nothing
      {nLimit, nLimit}, {nLimit + 1, nLimit}, {1, 1}, {nLimit - 1, nLimit - 1},
  };
  for (const auto& c : cases) {
    Set(L"TopRow", c.set);
    EXPECT_EQ(c.top, Long(L"TopRow")) << c.set;
  }
  EXPECT_EQ(Events(), std::vector<std::wstring>{});
  // Ten rows more of the same height: the last page begins ten rows later.
  rows(40);
  Set(L"TopRow", 40L);
  EXPECT_EQ(nLimit + 10, Long(L"TopRow"));
  Set(L"TopRow", 7L);
  EXPECT_EQ(7, Long(L"TopRow"));
}

// Each row SelPos selects is scrolled into view on its way, then the first
// selected one: a later row far down leaves the first one at the top.
TEST_F(TableHosted, SelPosScrollsToEachRowThenToTheFirst) {
  Columns();
  std::wstring list;
  for (int n = 1; n <= 30; n++)
    list += (n > 1 ? FM : L"") + Join({L"name" + std::to_wstring(n), std::to_wstring(n), L"100"}, VM);
  Set(L"LIST", list);
  Set(L"MultiSelect", 1L);
  ASSERT_EQ(Long(L"TopRow"), 1);
  Set(L"SelPos", Join({L"2", L"28"}, FM));
  EXPECT_EQ(Text(L"SelPos"), L"2" + FM + L"28");
  // Row 2 was in view from the start, so going there alone would have left the top at 1. A top of
  // 2 shows that the list went down to row 28 and came back up.
  EXPECT_EQ(Long(L"TopRow"), 2);
}

// Every setter marks the control modified after its change; one that an
// out-of-range number makes do nothing marks nothing.
TEST_F(TableHosted, SettersMarkTheControlModified) {
  Columns();
  Rows({1, 2, 3});
  // This reference is counted and is given back by Release at the end of the test.
  IPersistStreamInit* pPersist = Query<IPersistStreamInit>(m_control, IID_IPersistStreamInit);
  ASSERT_NE(pPersist, nullptr);
  // Has to run before each setter, or a mark left by an earlier one would pass for its own. The
  // assertion returns from the lambda only, not from the test.
  auto clean = [&] { ASSERT_TRUE(zel::testing::SavedClean(pPersist)); };
  const struct {
    const wchar_t* name;
    zel::testing::VariantArg value;
  } plain[] = {{L"AlwaysShowSelection", 1L}, {L"EnterKeyClickAmt", 1L},  {L"FooterVisible", 1L},
               {L"GroupRowsBold", 1L},       {L"PreviewMode", 0L},       {L"Theme", L"Flat"},
               {L"SortOrder", L"2"},         {L"GroupOrder", L""},       {L"MultiSelect", 1L},
               {L"SelPos", L"1"},            {L"FixedRowHeight", 20L},   {L"RecordColors", L"Red"},
               {L"VerticalGridStyle", L"Solid"}, {L"LIST", L"x"}};
  // LIST comes last because it replaces the records that SelPos and the settings before it work
  // on.
  for (const auto& c : plain) {
    clean();
    Set(c.name, c.value);
    EXPECT_EQ(pPersist->IsDirty(), S_OK) << c.name;
  }
  // The last case above left a single record, while the indexed cases need a second row.
  Columns();
  Rows({1, 2, 3});
  // The cases come in pairs, a valid index and one out of range. Both calls succeed, so the
  // modified mark is what tells them apart.
  const struct {
    const wchar_t* name;
    zel::testing::VariantArg index, value;
    bool modified;
  } indexed[] = {{L"ColumnWidth", 2L, 50L, true},       {L"ColumnWidth", 9L, 50L, false},
                 {L"ColumnHeaderText", 1L, L"N", true}, {L"ColumnHeaderText", 0L, L"N", false},
                 {L"RowData", 1L, L"a", true},          {L"RowData", 99L, L"a", false},
                 {L"ItemText", L"1;2", L"b", true},     {L"ItemText", L"1;9", L"b", false}};
  for (const auto& c : indexed) {
    clean();
    ASSERT_TRUE(Put(c.name, c.index, c.value).ok()) << c.name;
    EXPECT_EQ(pPersist->IsDirty(), c.modified ? S_OK : S_FALSE) << c.name;
  }
  pPersist->Release();
}

// With AutoPopulate off the records change but the rows wait; turning it
// on again rebuilds them at once.
TEST_F(TableHosted, WithoutAutoPopulateTheRowsWaitForIt) {
  Columns();
  Rows({1, 2});
  ASSERT_EQ(Long(L"RowCount"), 2);
  Set(L"AutoPopulate", 0L);
  Rows({1, 2, 3});
  // The two old rows are gone as well: the control shows no rows rather than outdated ones.
  EXPECT_EQ(Long(L"RowCount"), 0);
  EXPECT_EQ(Text(L"LIST"), L"");
  Set(L"AutoPopulate", 1L);
  EXPECT_EQ(Long(L"RowCount"), 3);
  EXPECT_EQ(Text(L"LIST").substr(0, 5), L"name1");
}

TEST_F(TableHosted, CheckingAndSelectingEverythingFiresNoEvent) {
  Columns();
  Rows({1, 2, 3});
  Events();
  ASSERT_TRUE(Call(L"CheckAll", {1}).ok());
  for (const wchar_t* index : {L"1;1", L"1;2", L"1;3"})
    EXPECT_EQ(m_control->GetIndexed(L"ItemChecked", index).Long(), 1) << index;
  // CheckAll acts on the column it is given, so column 2 stays unchecked.
  EXPECT_EQ(m_control->GetIndexed(L"ItemChecked", L"2;1").Long(), 0);
  ASSERT_TRUE(Call(L"UncheckAll", {1}).ok());
  EXPECT_EQ(m_control->GetIndexed(L"ItemChecked", L"1;2").Long(), 0);
  // Column numbers 0 and 4 must raise no error and, by the last check, fire no event.
  ASSERT_TRUE(Call(L"CheckAll", {0}).ok());
  ASSERT_TRUE(Call(L"CheckAll", {4}).ok());
  Set(L"MultiSelect", 1L);
  ASSERT_TRUE(Call(L"SelectAll").ok());
  EXPECT_EQ(Text(L"SelPos"), Join({L"1", L"2", L"3"}, FM));
  ASSERT_TRUE(Call(L"UnselectAll").ok());
  EXPECT_EQ(Text(L"SelPos"), L"");
  EXPECT_EQ(Events(), std::vector<std::wstring>{});
}

TEST_F(TableHosted, NamesAnswerWithoutRegardToCase) {
  // The numbers are fixed because a client may bind to an id once and keep it. Two spellings of a
  // name must lead to the same one.
  struct Case {
    const wchar_t* name;
    DISPID id;
  } cases[] = {{L"List", 116}, {L"list", 116}, {L"Insert", 1005}, {L"INSERT", 1005},
               {L"columnsort", 231}, {L"ROWDATA", 301}, {L"itemvalue", 505}};
  for (const Case& c : cases) {
    // Reset for each case, so that a failed lookup cannot pass with the id of the case before.
    DISPID id = 0;
    EXPECT_EQ(m_control->IdOfName(c.name, &id), S_OK) << ::testing::PrintToString(c.name);
    EXPECT_EQ(id, c.id) << ::testing::PrintToString(c.name);
  }
  DISPID id = 0;
  EXPECT_EQ(m_control->IdOfName(L"Property104", &id), DISP_E_UNKNOWNNAME);
}

TEST_F(TableHosted, ReadOnlyMembersRaiseSetNotSupported) {
  Columns();
  for (const wchar_t* name :
       {L"ListEx", L"ListExFormatted", L"ListFormatted", L"SelList", L"SelPosOrdered",
        L"ColumnCount", L"ColumnFooterList", L"ColumnFooterListFormatted", L"ColumnOrder",
        L"ColumnVisibleCount", L"RowCount", L"RecordListFormatted"}) {
    // Invoke itself reports DISP_E_EXCEPTION; the actual reason arrives in the scode of the
    // exception information.
    const zel::testing::DispResult r = m_control->SetProperty(name, L"1");
    EXPECT_EQ(r.hr, DISP_E_EXCEPTION) << ::testing::PrintToString(name);
    EXPECT_EQ(r.scode, CTL_E_SETNOTSUPPORTED) << ::testing::PrintToString(name);
  }
  // These properties take an index, so they are set through Put, and the refusal must be the same.
  for (const wchar_t* name : {L"ColumnPosition", L"ColumnSort", L"ColumnFooterTextFormatted"}) {
    const zel::testing::DispResult r = Put(name, 1, L"1");
    EXPECT_EQ(r.hr, DISP_E_EXCEPTION) << ::testing::PrintToString(name);
    EXPECT_EQ(r.scode, CTL_E_SETNOTSUPPORTED) << ::testing::PrintToString(name);
  }
}

}  // namespace
