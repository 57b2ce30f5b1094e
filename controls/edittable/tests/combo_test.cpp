// The drop-down list's rows: orientation and padding, lookups, matching by
// prefix or anywhere, case, search columns, filtering and the ordered
// restore, and the text form.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "server/combo/ComboData.h"
#include "core/helpers/ZELStringBuffer.h"
#include "mfc/Win.h"

namespace {

// Lets a test write its search columns as a brace list, counted from 0.
struct Columns : CZELArray<int> {
  Columns(std::initializer_list<int> list) {
    for (int c : list) Add(c);
  }
};

// The order is part of the result, since the tests also check where restored rows return to.
std::vector<int> Visible(const CComboData& d) {
  std::vector<int> rows;
  for (int i = 0; i < d.GetVisibleCount(); ++i) rows.push_back(d.GetVisibleRow(i));
  return rows;
}

// Hidden rows are listed in the order in which they were filtered out, not by row number.
std::vector<int> Hidden(const CComboData& d) {
  std::vector<int> rows;
  for (INT_PTR i = 0; i < d.m_hidden.GetSize(); ++i) rows.push_back(d.m_hidden[i]);
  return rows;
}

std::wstring S(const CString& s) { return std::wstring(s.GetString(), s.GetLength()); }

// GetText takes the column first, then the row. Column orientation is the default; after changing
// the flag the text is loaded again. Places outside the table read as empty text.
TEST(ComboData, OrientationDecidesWhatAnInnerArrayIs) {
  CComboData d;
  d.SetData(L"a;b|c;d", L'|', L';');
  EXPECT_EQ(d.GetColumnCount(), 2);
  EXPECT_EQ(d.GetRowCount(), 2);
  EXPECT_EQ(S(d.GetText(0, 1)), L"b") << "column-oriented: the first array is column 1";
  EXPECT_EQ(S(d.GetRowText(0, L',')), L"a,c");
  d.m_bColumnOriented = false;
  d.SetData(L"a;b|c;d", L'|', L';');
  EXPECT_EQ(S(d.GetText(0, 1)), L"c");
  EXPECT_EQ(S(d.GetRowText(0, L',')), L"a,b");
  EXPECT_EQ(S(d.GetText(5, 0)), L"");
  EXPECT_EQ(S(d.GetText(0, -1)), L"");
  EXPECT_EQ(S(d.GetRowText(2, L',')), L"");
}

TEST(ComboData, ShortArraysArePaddedAndTheTextFormRoundTrips) {
  CComboData d;
  // Four arrays of 1, 3, 0 and 0 cells are all padded to the longest, 3. Write puts out the
  // padding too, so the text returns longer than it came in.
  d.SetData(L"a|b;c;d||", L'|', L';');
  ASSERT_EQ(d.m_arrays.GetSize(), 4) << "a trailing delimiter gives a trailing empty array";
  for (INT_PTR i = 0; i < d.m_arrays.GetSize(); ++i) EXPECT_EQ(d.m_arrays[i]->GetSize(), 3) << i;
  EXPECT_EQ(d.GetRowCount(), 3);
  EXPECT_EQ(Visible(d), (std::vector<int>{0, 1, 2}));
  CZELStringBuffer out;
  d.Write(out, L'|', L';');
  EXPECT_EQ(S(out.GetString()), L"a;;|b;c;d|;;|;;");
  // An empty text is no array at all, not one empty array, so there is no row either.
  d.SetData(L"", L'|', L';');
  EXPECT_EQ(d.m_arrays.GetSize(), 0);
  EXPECT_EQ(d.GetRowCount(), 0);
  EXPECT_EQ(d.GetVisibleRow(0), -1);
}

TEST(ComboData, FindVisibleAndFindRowByCase) {
  CComboData d;
  d.SetData(L"x;Apple;apple;b", L'|', L';');
  // Matching case finds "apple" in row 2; ignoring it, the first hit is "Apple" in row 1.
  EXPECT_EQ(d.FindRow(L"apple", true, 0), 2);
  EXPECT_EQ(d.FindRow(L"apple", false, 0), 1);
  EXPECT_EQ(d.FindRow(L"apple", false, 1), -1) << "no such column";
  CString matched;
  d.Match(L"b", matched, false, Columns({0}), true, false);
  // Only row 3 passed the filter, so it stands at position 0. FindVisible returns such positions,
  // whereas FindRow returns row numbers and ignores the filter.
  EXPECT_EQ(d.FindVisible(L"b", false, 0), 0) << "a position in the visible list";
  EXPECT_EQ(d.FindVisible(L"x", false, 0), -1) << "filtered out";
  EXPECT_EQ(d.GetVisiblePosition(3), 0);
  EXPECT_EQ(d.GetVisiblePosition(1), -1);
}

// Match returns the row and, only if the cell starts with the text, also the cell's full text. So
// "an" found inside Banana gives row 1 but an empty string.
TEST(ComboData, MatchByPrefixOrAnywhereWithCaseAndColumns) {
  // Column 0: codes; column 1: names; row-oriented to read the table.
  CComboData d;
  d.m_bColumnOriented = false;
  d.SetData(L"10;Cherry|20;Banana|30;apple|40;Apple pie", L'|', L';');
  struct Case {
    const wchar_t* text;
    std::vector<int> columns;
    bool bCase, bAnywhere;
    int row;
    const wchar_t* matched;
  } cases[] = {
      {L"ap", {1}, false, false, 2, L"apple"},
      {L"Ap", {1}, true, false, 3, L"Apple pie"},
      {L"an", {1}, false, false, -1, L""},
      {L"an", {1}, false, true, 1, L""},  // anywhere, but not at the start
      {L"AN", {1}, true, true, -1, L""},
      {L"che", {1}, false, true, 0, L"Cherry"},
      {L"3", {1, 0}, false, false, 2, L"30"},
      {L"3", {5, 0}, false, false, 2, L"30"},  // a missing column is skipped
      {L"3", {1}, false, false, -1, L""},
  };
  for (const Case& c : cases) {
    CZELArray<int> columns;
    for (int k : c.columns) columns.Add(k);
    // The old value shows that Match empties the string when it has nothing to put there.
    CString matched = L"stale";
    EXPECT_EQ(d.Match(c.text, matched, c.bCase, columns, false, c.bAnywhere), c.row) << c.text;
    EXPECT_EQ(S(matched), c.matched) << c.text;
    EXPECT_EQ(d.GetVisibleCount(), 4) << "no filter";
  }
}

// With rows first, row 0 wins through its second column. With columns first, column 0 is searched
// to its end and finds row 1 before column 1 is looked at.
TEST(ComboData, SearchOrderFollowsTheOrientation) {
  // Row 0 matches in column 1 only, row 1 in column 0 only.
  const wchar_t* rows = L"x;ab|ab;x";
  const wchar_t* columns = L"x;ab|ab;x";  // columns (x, ab) and (ab, x): the same table
  CComboData byRow;
  byRow.m_bColumnOriented = false;
  byRow.SetData(rows, L'|', L';');
  CComboData byCol;
  byCol.SetData(columns, L'|', L';');
  CString m;
  // Rows first: the first row with a match in any search column.
  EXPECT_EQ(byRow.Match(L"a", m, false, Columns({0, 1}), false, false), 0);
  // Columns first: the first row matching in the first search column.
  EXPECT_EQ(byCol.Match(L"a", m, false, Columns({0, 1}), false, false), 1);
}

TEST(ComboData, FilterThenRestoreInTheEarlierOrder) {
  CComboData d;
  d.SetData(L"abc;b;abd;ax;abe;c", L'|', L';');
  const Columns cols({0});
  CString m;
  EXPECT_EQ(d.Match(L"a", m, false, cols, true, false), 0);
  EXPECT_EQ(Visible(d), (std::vector<int>{0, 2, 3, 4}));
  EXPECT_EQ(Hidden(d), (std::vector<int>{1, 5}));
  // The filter narrows what is already visible, so a longer text needs no restore. Row 3, "ax",
  // drops out now and is added behind 1 and 5.
  EXPECT_EQ(d.Match(L"ab", m, false, cols, true, false), 0);
  EXPECT_EQ(Visible(d), (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(Hidden(d), (std::vector<int>{1, 5, 3}));
  EXPECT_EQ(d.Match(L"abe", m, false, cols, true, false), 4);
  EXPECT_EQ(S(m), L"abe");
  EXPECT_EQ(Visible(d), (std::vector<int>{4}));
  // Back to "a": the rows that start with it return to their places.
  d.RestoreMatching(L"a", false, cols, false);
  EXPECT_EQ(Visible(d), (std::vector<int>{0, 2, 3, 4}));
  EXPECT_EQ(Hidden(d), (std::vector<int>{1, 5}));
  d.ResetVisible();
  EXPECT_EQ(Visible(d), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(Hidden(d).empty());
}

// The width is that of the widest text plus 5 pixels; without a device context or without rows it
// is 0.
TEST(ComboData, ColumnTextWidthOverAllOrVisibleRows) {
  CComboData d;
  EXPECT_EQ(d.GetColumnTextWidth(nullptr, 0, false), 0);
  HDC hdc = ::CreateCompatibleDC(nullptr);
  ASSERT_NE(hdc, nullptr);
  CDC* pDC = CDC::FromHandle(hdc);
  EXPECT_EQ(d.GetColumnTextWidth(pDC, 0, false), 0) << "no rows";
  d.SetData(L"i;WWWWWWWW", L'|', L';');
  const int all = d.GetColumnTextWidth(pDC, 0, false);
  EXPECT_EQ(all, pDC->GetTextExtent(L"WWWWWWWW", 8).cx + 5);
  CString m;
  d.Match(L"i", m, true, Columns({0}), true, false);
  // The filter leaves only "i", so the visible width shrinks while the width over all rows stays.
  EXPECT_EQ(d.GetColumnTextWidth(pDC, 0, true), pDC->GetTextExtent(L"i", 1).cx + 5);
  EXPECT_EQ(d.GetColumnTextWidth(pDC, 0, false), all);
  ::DeleteDC(hdc);
}

}  // namespace
