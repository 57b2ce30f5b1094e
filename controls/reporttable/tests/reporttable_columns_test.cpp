// The ReportTable's column properties by name on the control made by
// ProgID: column definitions and their defaults, alignments, images,
// formulas and footers, and the column numbers out of range.
#include "controls/reporttable/tests/ReportTableHosted.h"

using namespace reporttable_hosted;

namespace {

// Cuts one entry at its value marks. Empty fields are kept, so positions stay fixed: out[n - 1] is
// field n, and an entry with 16 marks gives 17 fields.
std::vector<std::wstring> Fields(const std::wstring& entry) {
  std::vector<std::wstring> out(1);
  for (wchar_t ch : entry) {
    if (ch == VM[0])
      out.emplace_back();
    else
      out.back() += ch;
  }
  return out;
}

using ColumnsHosted = HostedTable;

TEST_F(ColumnsHosted, AColumnListEntryReadsItsFlagsUpToItsHighestField) {
  // The flags sit in field 4 (auto size), 6 (image), 7 (sortable) and 8 (visible). The highest
  // field that is filled decides: an empty flag below it reads as 0, while flags above it take
  // their defaults. In the last case field 7 is the highest, so 8 is not read and the column stays
  // visible.
  struct Case {
    std::wstring entry;
    std::wstring type;
    long autoSize, sortable, visible, image;
  } cases[] = {
      // Caption and width: every flag its default, of type Preview (the
      // preview column, hidden).
      {Join({L"Cap", L"", L"50"}, VM), L"Preview", 1, 1, 0, 0},
      {Join({L"Cap", L"N", L"50"}, VM), L"Number", 1, 1, 1, 0},
      // Field 8 alone: read with those below it, all empty, as 0.
      {Join({L"Cap", L"T", L"50", L"", L"", L"", L"", L"1"}, VM), L"Text", 0, 0, 1, 0},
      // Field 6 (image 3) decides: 4 read as given, 7 and 8 their defaults.
      {Join({L"Cap", L"dt", L"50", L"1", L"", L"3"}, VM), L"DateTime", 1, 1, 1, 3},
      {Join({L"Cap", L"ti", L"50", L"0", L"", L"", L"0"}, VM), L"Time", 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    Set(L"ColumnList", c.entry);
    // However short the entry was, it reads back with all 17 fields, and with the type's full name
    // for an abbreviation such as "dt".
    const std::vector<std::wstring> f = Fields(Text(L"ColumnList"));
    ASSERT_EQ(f.size(), 17u) << Text(L"ColumnList");
    EXPECT_EQ(f[1], c.type);
    EXPECT_EQ(GetLong(L"ColumnAutoSize", 1), c.autoSize) << f[0] << " " << c.type;
    EXPECT_EQ(GetLong(L"ColumnSortable", 1), c.sortable) << c.type;
    EXPECT_EQ(GetLong(L"ColumnVisible", 1), c.visible) << c.type;
    EXPECT_EQ(GetLong(L"ColumnImage", 1), c.image) << c.type;
    // Setting the list replaces the columns of the previous case and does not append to them.
    EXPECT_EQ(Long(L"ColumnCount"), 1);
  }
}

TEST_F(ColumnsHosted, ColumnListReadsBackWhatItWasGivenFieldByField) {
  Set(L"HorizontalScroll", 1L);
  const std::wstring entry1 = Join({L"Name", L"Text", L"90", L"0", L"1", L"2", L"1", L"1", L"20",
                                    L"Right", L"tip", L"MD2", L"1", L"", L"Both", L"Center", L"1"},
                                   VM);
  // This entry leaves fields empty or shortened to show what they turn into: "C" reads back as
  // Center, and the empty fields 6 and 17 as 0.
  const std::wstring entry2 = Join({L"Sum", L"Number", L"70", L"0", L"0", L"", L"0", L"1", L"",
                                    L"C", L"", L"", L"0", L"", L"Image", L"", L""},
                                   VM);
  Set(L"ColumnList", entry1 + FM + entry2);
  const std::wstring list = Text(L"ColumnList");
  // The first field mark separates the two columns, so the rest after it is the second entry as a
  // whole.
  const size_t at = list.find(FM[0]);
  ASSERT_NE(at, std::wstring::npos);
  const std::vector<std::wstring> a = Fields(list.substr(0, at)), b = Fields(list.substr(at + 1));
  const std::vector<std::wstring> wantA = Fields(entry1), wantB = Fields(entry2);
  ASSERT_EQ(a.size(), 17u);
  ASSERT_EQ(b.size(), 17u);
  for (size_t i = 0; i < 17; i++) {
    // Index 13 is field 14, the font. It was given empty in both entries, so there is no text to
    // compare with, and it is only checked to be filled.
    if (i == 13) continue;  // the font reads as a complete font text
    EXPECT_EQ(a[i], wantA[i]) << "field " << i + 1;
  }
  // Not resizable: the minimum width reads as the width; Image reads as
  // Text; no check-box alignment given reads Left.
  const std::vector<std::wstring> wantB2 = {L"Sum", L"Number", L"70", L"0", L"0", L"0", L"0",
                                            L"1",   L"70",     L"Center", L"", L"", L"0", L"",
                                            L"Text", L"Left",  L"0"};
  for (size_t i = 0; i < 17; i++)
    if (i != 13) {
      EXPECT_EQ(b[i], wantB2[i]) << "field " << i + 1;
    }
  EXPECT_FALSE(a[13].empty());
  EXPECT_EQ(Text(L"ColumnOrder"), L"1" + FM + L"2");
  EXPECT_EQ(Long(L"ColumnVisibleCount"), 2);
}

TEST_F(ColumnsHosted, AlignmentsByNameOrCodeKeepTheOtherPart) {
  Columns();
  // The steps build on each other, since both alignments belong to the same column and each step
  // changes one of them. After Right and then Center, the text part must still be Right. An
  // unknown word does not keep the old setting but gives Left, as "sideways" shows.
  struct Step {
    const wchar_t* property;
    const wchar_t* value;
    const wchar_t* text, *checkBox;
  } steps[] = {
      {L"ColumnAlignment", L"Right", L"Right", L"Left"},
      {L"ColumnCheckBoxAlignment", L"Center", L"Right", L"Center"},
      {L"ColumnAlignment", L"Left", L"Left", L"Center"},
      {L"ColumnAlignment", L"c", L"Center", L"Center"},
      {L"ColumnCheckBoxAlignment", L"Right", L"Center", L"Right"},
      // Only the upper-case letter names a check-box alignment.
      {L"ColumnCheckBoxAlignment", L"center", L"Center", L"Left"},
      {L"ColumnAlignment", L"sideways", L"Left", L"Left"},
  };
  for (const Step& s : steps) {
    ASSERT_TRUE(Put(s.property, 2, s.value).ok());
    EXPECT_EQ(Get(L"ColumnAlignment", 2), s.text) << s.property << " " << s.value;
    EXPECT_EQ(Get(L"ColumnCheckBoxAlignment", 2), s.checkBox) << s.property << " " << s.value;
  }
  ASSERT_TRUE(Put(L"ColumnHeaderAlignment", 1, L"R").ok());
  ASSERT_TRUE(Put(L"ColumnFooterAlignment", 1, L"center").ok());
  EXPECT_EQ(Get(L"ColumnHeaderAlignment", 1), L"Right");
  EXPECT_EQ(Get(L"ColumnFooterAlignment", 1), L"Center");
  // Column 1 was given a footer alignment just before, so this also shows that the setting belongs
  // to one column.
  EXPECT_EQ(Get(L"ColumnFooterAlignment", 2), L"Left");  // unset
}

TEST_F(ColumnsHosted, ImagesDataSourcesAndFormulaWords) {
  Columns();
  // 0 comes last on purpose: it has to take away the image set before it.
  for (long n : {3L, 1L, 0L}) {
    ASSERT_TRUE(Put(L"ColumnImage", 1, n).ok());
    EXPECT_EQ(GetLong(L"ColumnImage", 1), n);
  }
  // All rows act on column 2 one after the other, so their order matters: the last one expects the
  // Both left by the row above it. A word that names no formula, such as "Count" or "mx", clears
  // the formula. Image reads back as Image here, though the column list gives Text for it.
  struct Word {
    const wchar_t* property;
    const wchar_t* set;
    const wchar_t* read;
  } words[] = {
      {L"ColumnFormula", L"minimum", L"MIN"}, {L"ColumnFormula", L"m", L"MAX"},
      {L"ColumnFormula", L" max", L"MAX"},     {L"ColumnFormula", L"Count", L""},
      {L"ColumnFormula", L"average", L"AVG"}, {L"ColumnFormula", L"s", L"SUM"},
      {L"ColumnFormula", L"", L""},           {L"ColumnFormula", L"mx", L""},
      {L"ColumnDataSource", L"Image", L"Image"},
      {L"ColumnDataSource", L"Text", L"Text"},
      {L"ColumnDataSource", L"text and image", L"TextImage"},
      {L"ColumnDataSource", L"checkbox both", L"CheckBox"},
      {L"ColumnDataSource", L"both", L"Both"},
      {L"ColumnDataSource", L"", L"Both"},  // an empty text changes nothing
  };
  for (const Word& w : words) {
    ASSERT_TRUE(Put(w.property, 2, w.set).ok());
    EXPECT_EQ(Get(w.property, 2), w.read) << w.property << " " << w.set;
  }
}

TEST_F(ColumnsHosted, AFooterValueClearsTheFormulaAndShowsInItsFormat) {
  Columns();
  Rows({1, 2, 4});
  ASSERT_TRUE(Put(L"ColumnFormula", 2, L"SUM").ok());
  // The footer text is worked out from the rows while a formula is set: 1 + 2 + 4 = 7.
  EXPECT_EQ(Get(L"ColumnFooterText", 2), L"7");
  EXPECT_EQ(Get(L"ColumnFooterTextFormatted", 2), L"");  // a formula, no value
  ASSERT_TRUE(Put(L"ColumnFooterFormat", 2, L"#,##0.00").ok());
  // Writing a value ends the formula, so the footer no longer follows the rows. The format set
  // before it stays and gives 1,234.00, while the plain property still reads 1234.
  ASSERT_TRUE(Put(L"ColumnFooterText", 2, L"1234").ok());
  EXPECT_EQ(Get(L"ColumnFormula", 2), L"");
  EXPECT_EQ(Get(L"ColumnFooterText", 2), L"1234");
  const std::wstring shown = Get(L"ColumnFooterTextFormatted", 2);
  EXPECT_EQ(shown, L"1,234.00");
  // The footer list: the value, divider, alignment, format and font.
  const std::wstring list = Text(L"ColumnFooterList");
  // Takes the part between the first and the second field mark, which is the entry of column 2.
  const std::wstring second = list.substr(list.find(FM[0]) + 1);
  const std::vector<std::wstring> f = Fields(second.substr(0, second.find(FM[0])));
  ASSERT_EQ(f.size(), 5u);
  EXPECT_EQ(f[0], L"1234");
  EXPECT_EQ(f[1], L"1");
  EXPECT_EQ(f[2], L"Left");
  EXPECT_EQ(f[3], L"#,##0.00");
  EXPECT_FALSE(f[4].empty());
  const std::wstring formatted = Text(L"ColumnFooterListFormatted");
  EXPECT_NE(formatted.find(shown), std::wstring::npos);
}

TEST_F(ColumnsHosted, WidthsOrderPositionAndTheTreeColumn) {
  Columns();
  Rows({1, 2});
  ASSERT_TRUE(Put(L"ColumnWidth", 3, 55L).ok());
  EXPECT_EQ(GetLong(L"ColumnWidth", 3), 55);
  // Column 3 moves to position 1. Columns keep their numbers when moved and only positions change,
  // so column 2 is still addressed as 2 though it now stands third.
  ASSERT_TRUE(Call(L"MoveColumn", {3, 1}).ok());
  EXPECT_EQ(Text(L"ColumnOrder"), Join({L"3", L"1", L"2"}, FM));
  EXPECT_EQ(GetLong(L"ColumnPosition", 3), 1);
  EXPECT_EQ(GetLong(L"ColumnPosition", 2), 3);
  // A hidden column drops out of the order, while the others keep their sequence.
  ASSERT_TRUE(Put(L"ColumnVisible", 1, 0L).ok());
  EXPECT_EQ(Text(L"ColumnOrder"), L"3" + FM + L"2");
  ASSERT_TRUE(Put(L"ColumnTreeEnabled", 2, 1L).ok());
  EXPECT_EQ(GetLong(L"ColumnTreeEnabled", 2), 1);
  // Writing 0 clears the tree column only if the addressed column is the tree column. Otherwise
  // switching it off for column 1 would also take it from column 2.
  ASSERT_TRUE(Put(L"ColumnTreeEnabled", 1, 0L).ok());  // another column: kept
  EXPECT_EQ(GetLong(L"ColumnTreeEnabled", 2), 1);
  ASSERT_TRUE(Put(L"ColumnTreeEnabled", 2, 0L).ok());
  EXPECT_EQ(GetLong(L"ColumnTreeEnabled", 2), 0);
}

TEST_F(ColumnsHosted, CheckBoxSettingReachesTheExistingRows) {
  Columns();
  Rows({1, 2});
  // Field 13 left empty: no check boxes until the column has them.
  EXPECT_EQ(m_control->GetIndexed(L"ItemCheckBox", L"1;2").Long(), 0);
  ASSERT_TRUE(Put(L"ColumnCheckBox", 1, 1L).ok());
  // Item properties are addressed as "column;row", so these two lines read column 1 in both rows.
  // The column's setting has to be carried to records that already exist.
  EXPECT_EQ(m_control->GetIndexed(L"ItemCheckBox", L"1;1").Long(), 1);
  EXPECT_EQ(m_control->GetIndexed(L"ItemCheckBox", L"1;2").Long(), 1);
  ASSERT_TRUE(Put(L"ColumnCheckBox", 1, 0L).ok());
  EXPECT_EQ(GetLong(L"ColumnCheckBox", 1), 0);
  EXPECT_EQ(m_control->GetIndexed(L"ItemCheckBox", L"1;1").Long(), 0);
  EXPECT_EQ(m_control->GetIndexed(L"ItemCheckBox", L"1;2").Long(), 0);
  // The format reaches them too.
  ASSERT_TRUE(Put(L"ColumnFormat", 2, L"0.0").ok());
  // The value marks on both sides tie the match to a whole middle field, here the 2 of the second
  // row in column 2. The plain LIST must go on giving the value without its format.
  const std::wstring formatted = Text(L"ListFormatted");
  EXPECT_NE(formatted.find(VM + L"2.0" + VM), std::wstring::npos) << formatted;
  EXPECT_EQ(Text(L"LIST").find(L"2.0"), std::wstring::npos);
}

// A column's hyperlink flag reaches only the records inserted after it;
// its check-box flag reaches those too.
TEST_F(ColumnsHosted, HyperlinkAndCheckBoxFlagsReachLaterRecords) {
  Columns();
  Rows({1});
  ASSERT_TRUE(Put(L"ColumnHyperlink", 1, 1L).ok());
  ASSERT_TRUE(Put(L"ColumnCheckBox", 3, 1L).ok());
  EXPECT_EQ(m_control->GetIndexed(L"ItemHyperlink", L"1;1").Long(), 0);
  // With -1 as the row the record goes to the end and becomes row 2. Its three fields fill columns
  // 1 to 3.
  ASSERT_TRUE(Call(L"INSERT", {-1, Join({L"later", L"2", L"102"}, VM)}).ok());
  EXPECT_EQ(m_control->GetIndexed(L"ItemHyperlink", L"1;2").Long(), 1);
  EXPECT_EQ(m_control->GetIndexed(L"ItemHyperlink", L"2;2").Long(), 0);
  EXPECT_EQ(m_control->GetIndexed(L"ItemCheckBox", L"3;2").Long(), 1);
  EXPECT_EQ(m_control->GetIndexed(L"ItemCheckBox", L"1;2").Long(), 0);
}

// Every indexed column property with column 0 or one past the count reads 0
// or empty and leaves the columns as they were when written.
TEST_F(ColumnsHosted, ColumnNumbersOutOfRangeReadNothingAndWriteNothing) {
  Columns();
  Rows({1});
  // Both lists are kept as they read before the writes. Comparing them at the end covers all the
  // columns at once, so a write that landed on a neighbouring column would show up.
  const std::wstring before = Text(L"ColumnList");
  const std::wstring footers = Text(L"ColumnFooterList");
  const wchar_t* texts[] = {L"ColumnAlignment",     L"ColumnCheckBoxAlignment", L"ColumnDataSource",
                            L"ColumnFooterAlignment", L"ColumnFooterFont",      L"ColumnFooterFormat",
                            L"ColumnFooterText",    L"ColumnFont",              L"ColumnFormat",
                            L"ColumnFormula",       L"ColumnFormulaFormat",     L"ColumnHeaderAlignment",
                            L"ColumnHeaderFont",    L"ColumnHeaderText",        L"ColumnTooltip"};
  const wchar_t* numbers[] = {L"ColumnAllowDrag",   L"ColumnAutoSize",   L"ColumnAutoSortWhenGrouped",
                              L"ColumnCheckBox",    L"ColumnFooterDivider", L"ColumnGroupable",
                              L"ColumnHyperlink",   L"ColumnImage",      L"ColumnMinWidth",
                              L"ColumnResizable",   L"ColumnSortable",   L"ColumnTreeEnabled",
                              L"ColumnVisible",     L"ColumnWidth"};
  // There are three columns, so 0 and 4 lie just outside the range on either side, and -1 covers
  // negative numbers.
  for (long col : {0L, 4L, -1L}) {
    for (const wchar_t* name : texts) {
      EXPECT_EQ(Get(name, col), L"") << name << " " << col;
      // A write to a column that does not exist reports success and not an error, so a host gets
      // no sign that nothing was changed.
      EXPECT_TRUE(Put(name, col, L"Right").ok()) << name;
    }
    for (const wchar_t* name : numbers) {
      EXPECT_EQ(GetLong(name, col), 0) << name << " " << col;
      // 7 is not 0, so a write that did reach a column would leave a trace in the lists compared
      // below.
      EXPECT_TRUE(Put(name, col, 7L).ok()) << name;
    }
    EXPECT_EQ(Get(L"ColumnSort", col), L"");
    EXPECT_EQ(GetLong(L"ColumnPosition", col), 0);
    EXPECT_EQ(Get(L"ColumnFooterTextFormatted", col), L"");
  }
  EXPECT_EQ(Text(L"ColumnList"), before);
  EXPECT_EQ(Text(L"ColumnFooterList"), footers);
}

}  // namespace
