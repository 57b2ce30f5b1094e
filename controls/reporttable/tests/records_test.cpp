// Column formulas, typed records and their items: results by formula,
// row texts per data source mode, preview items, comparison by value and
// the colours and fonts items are drawn with.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "controls/reporttable/XTPReportColumnEx.h"
#include "controls/reporttable/ZELReportFormula.h"
#include "controls/reporttable/ZELReportFormulas.h"
#include "controls/reporttable/ZELReportRecord.h"
#include "controls/reporttable/ZELReportRecordItem.h"
#include "controls/reporttable/ZELReportTypes.h"
#include "core/values/ZELDataNumber.h"
#include "core/values/ZELDataText.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHyperlink.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRecordItemPreview.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/tests/ReportTesting.h"

namespace {

// In a row text kFM stands between the fields of neighbouring columns, and kVM inside one field
// between the check or image part and the value. Both lie in Unicode's private use area, so they
// don't collide with assigned characters.
constexpr WCHAR kFM = 0xF0FE;
constexpr WCHAR kVM = 0xF0FD;

// Going through a plain pointer, the copy ends at the first NUL. The std::wstring lets gtest
// compare by content and print both sides of a failure.
std::wstring W(const CString& s) { return static_cast<LPCWSTR>(s); }

// The number is set from its decimal text and not from a double, so that 0.1 enters a formula as
// exactly 0.1. The sum cases below depend on that.
CZELDataNumber Num(const char* text) {
  CZELDataNumber n;
  n.SetISO(CString(text));
  return n;
}

// GetResult hands over an object the caller has to free, hence the unique_ptr. Comparing ISO texts
// checks every digit, which a comparison as doubles would not.
std::wstring Result(const CZELReportFormula& formula) {
  std::unique_ptr<CZELDataNumber> p(formula.GetResult());
  return W(p->GetISO());
}

// Types 1 to 4 exist, and any other number tried here gives a null pointer and no default formula.
// Callers must therefore test the pointer before adding values.
TEST(ReportFormula, CreateByType) {
  for (int type : {-1, 0, 5, 99}) EXPECT_EQ(nullptr, CZELReportFormula::Create(type));
  for (int type = 1; type <= 4; type++) {
    std::unique_ptr<CZELReportFormula> p(CZELReportFormula::Create(type));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(type, p->GetType());
  }
}

// By the expected results, type 1 adds, 2 averages, 3 takes the smallest and 4 the largest value.
// The average of no values is 0, so the division by the count has to be skipped then. For 1, 1 and
// 0 it is 2 / 3, whose last kept digit is rounded up to 7, not cut off.
TEST(ReportFormula, ResultsByType) {
  const struct {
    int type;
    std::vector<const char*> values;
    const wchar_t* expected;
  } cases[] = {
      {1, {}, L"0"},
      {1, {"1.25", "2", "-0.25"}, L"3"},
      {1, {"0.1", "0.2"}, L"0.3"},  // exact in decimal
      {2, {}, L"0"},
      {2, {"7"}, L"7"},
      {2, {"1", "2"}, L"1.5"},
      {2, {"1", "1", "0"}, L"0.666666666666666666666666666667"},
      {3, {"5", "-2", "3"}, L"-2"},
      {4, {"-5", "-2", "-3"}, L"-2"},  // all negative: the largest of them
      {4, {"3", "12.5", "12.5"}, L"12.5"},
  };
  for (const auto& c : cases) {
    // The trace names the type and the number of values, as all the cases fail on the same line
    // otherwise.
    SCOPED_TRACE(testing::Message() << c.type << " " << c.values.size());
    std::unique_ptr<CZELReportFormula> p(CZELReportFormula::Create(c.type));
    for (const char* v : c.values) p->AddValue(Num(v));
    EXPECT_EQ(c.expected, Result(*p));
  }
}

// The minimum starts from the largest double and the maximum from its negative, so that the first
// value added replaces either one. With nothing added the start value itself comes out as the
// result.
TEST(ReportFormula, MinAndMaxWithoutValuesShowTheirStartValues) {
  std::unique_ptr<CZELReportFormula> pMin(CZELReportFormula::Create(3));
  std::unique_ptr<CZELReportFormula> pMax(CZELReportFormula::Create(4));
  const std::wstring strMin = Result(*pMin), strMax = Result(*pMax);
  // DBL_MAX in decimal: 1.7976931348623157e308, a 309-digit integer.
  EXPECT_EQ(309u, strMin.size());
  // Just the 17 leading digits are pinned. The other 292 depend on how the double is expanded to
  // decimal, and the test leaves them open.
  EXPECT_EQ(0u, strMin.find(L"17976931348623157"));
  EXPECT_EQ(L"-" + strMin, strMax);
}

// Columns of a report; the control owns them.
struct Columns {
  // The loop index is also the column's item index, so pCols[i] shows item i of a record. The
  // pointers in pCols are borrowed and stay valid only while report lives and keeps its columns.
  Columns() {
    for (int i = 0; i < 4; i++) {
      pCols[i] = new CXTPReportColumnEx(i, L"c", 40);
      report.GetColumns()->Add(pCols[i]);
    }
  }
  CXTPReportColumns* Get() { return report.GetColumns(); }
  CXTPReportControl report;
  CXTPReportColumnEx* pCols[4];
};

// Formula types are set on the columns before Init, because Init reads them at that moment:
// columns 1 and 3 have one, so it returns 2. A null column list counts as no columns.
TEST(ReportFormulas, InitSyncAddAndWrite) {
  Columns cols;
  cols.pCols[1]->m_nFormulaType = 1;
  cols.pCols[3]->m_nFormulaType = 4;
  cols.pCols[3]->m_strFormulaFormat = L"0.00";
  CZELReportFormulas footer;
  EXPECT_EQ(0, footer.Init(nullptr));
  EXPECT_EQ(2, footer.Init(cols.Get()));
  EXPECT_EQ(nullptr, footer.GetFormula(cols.pCols[0]));
  footer.AddValue(cols.pCols[0], Num("100"));  // no formula: nothing
  footer.AddValue(cols.pCols[1], Num("2"));
  footer.AddValue(cols.pCols[1], Num("3"));
  footer.AddValue(cols.pCols[3], Num("7"));
  // Write puts out a blank, the column index in brackets, a blank and the result, for each
  // formula. The sum 2 + 3 gives " [1] 5", and the 7 of column 3 passes through its format "0.00"
  // and gives " [3] 7.00".
  CZELStringBuffer buffer;
  footer.Write(buffer);
  const std::wstring text = W(buffer.GetString());
  EXPECT_NE(std::wstring::npos, text.find(L" [1] 5")) << text;
  EXPECT_NE(std::wstring::npos, text.find(L" [3] 7.00")) << text;
  // The order of the two entries is not fixed by the test, so they are searched for separately.
  // The total length, 6 + 9 = 15 characters, then proves that nothing else was written, such as an
  // entry for a column without a formula.
  EXPECT_EQ(std::wstring(L" [1] 5").size() + std::wstring(L" [3] 7.00").size(), text.size());

  // A child map takes the parent's columns in their start state and drops
  // the others.
  CZELReportFormulas child;
  // Column 2 has a formula only while the child is initialised, so the child starts with three
  // formulas and the footer has two. SyncFrom has to remove the extra one.
  cols.pCols[2]->m_nFormulaType = 2;
  child.Init(cols.Get());
  child.AddValue(cols.pCols[1], Num("9"));
  cols.pCols[2]->m_nFormulaType = 0;
  child.SyncFrom(footer);
  EXPECT_EQ(2, child.GetCount());
  EXPECT_EQ(nullptr, child.GetFormula(cols.pCols[2]));
  ASSERT_NE(nullptr, child.GetFormula(cols.pCols[1]));
  // The child had collected 9 for this column. After SyncFrom the sum is back at 0, and it takes
  // over neither its own old value nor the parent's 5.
  EXPECT_EQ(L"0", Result(*child.GetFormula(cols.pCols[1])));
  EXPECT_EQ(4, child.GetFormula(cols.pCols[3])->GetType());
  // Parent and child must hold separate formula objects. With a shared one, values added to a
  // child would also count in the footer.
  EXPECT_NE(footer.GetFormula(cols.pCols[1]), child.GetFormula(cols.pCols[1]));
  footer.RemoveAll();
  child.SyncFrom(footer);
  EXPECT_EQ(0, child.GetCount());
}

// An item of a record made by AddItem.
CZELReportRecordItem* AddOne(CZELReportRecord& record, int nType, LPCWSTR text, int nMode,
                             LPCWSTR format = L"", BOOL bCheck = FALSE, BOOL bLink = FALSE) {
  // The item is fetched back as the last one because AddItem's result is not used here. The record
  // keeps ownership. The cast yields null when another class stands at that place, as it does for
  // the first preview, so callers assert the pointer first.
  record.AddItem(nType, text, kVM, nMode, format, bCheck, nullptr, bLink);
  return dynamic_cast<CZELReportRecordItem*>(record.GetItem(record.GetItemCount() - 1));
}

TEST(ReportRecordItem, TextsByDataSourceMode) {
  const std::wstring vm(1, kVM);
  // Each row gives the input, the state parsed from it and the text written back. Image numbers
  // are one-based in the text and zero-based in the item: "5" becomes icon 4, and "0" becomes -1,
  // which is written as "0" again. In the Both mode a missing check part counts as unchecked, so
  // the text comes back with a "0" that the input lacked.
  const struct {
    int mode;
    std::wstring in;
    bool checked;
    int icon;
    std::wstring value;
    std::wstring out;
  } cases[] = {
      {ZEL_DATA_SOURCE_TEXT, L"abc", false, -1, L"abc", L"abc"},
      {ZEL_DATA_SOURCE_CHECKBOX, L"1", true, -1, L"", L"1"},
      {ZEL_DATA_SOURCE_CHECKBOX, L"0", false, -1, L"", L"0"},
      {ZEL_DATA_SOURCE_BOTH, L"1" + vm + L"abc", true, -1, L"abc", L"1" + vm + L"abc"},
      {ZEL_DATA_SOURCE_BOTH, L"0" + vm + L"abc", false, -1, L"abc", L"0" + vm + L"abc"},
      {ZEL_DATA_SOURCE_BOTH, vm + L"abc", false, -1, L"abc", L"0" + vm + L"abc"},
      {ZEL_DATA_SOURCE_IMAGE, L"5", false, 4, L"", L"5"},
      {ZEL_DATA_SOURCE_IMAGE, L"0", false, -1, L"", L"0"},  // no image
      {ZEL_DATA_SOURCE_TEXTIMAGE, L"2" + vm + L"x", false, 1, L"x", L"2" + vm + L"x"},
      {7, L"1" + vm + L"z", false, -1, L"1" + vm + L"z", L"1" + vm + L"z"},  // unknown: Text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.out.size());
    CZELReportRecord record;
    CZELReportRecordItem* pItem = AddOne(record, ROW_ITEM_TYPE_TEXT, c.in.c_str(), c.mode);
    ASSERT_NE(nullptr, pItem);
    EXPECT_EQ(c.checked, pItem->IsChecked() != FALSE);
    EXPECT_EQ(c.icon, pItem->GetIconIndex());
    EXPECT_EQ(c.value, W(pItem->GetValue()));
    EXPECT_EQ(c.out, W(pItem->GetText(kVM, c.mode, FALSE)));
    CZELStringBuffer buffer;
    // The leading "<" shows that WriteText appends to what the buffer already holds. A row is
    // built up in one buffer, so overwriting would lose the earlier fields.
    buffer.WriteString(L"<");
    pItem->WriteText(buffer, kVM, c.mode, FALSE);
    EXPECT_EQ(L"<" + c.out, W(buffer.GetString()));
  }
}

// A date cell is written as its day number, straight into the list: the
// same text as the date's own internal text, over a table of dates and
// the modes that put a check box or an image before it.
TEST(ReportRecordItem, DateCellsWriteTheDatesInternalText) {
  const std::wstring vm(1, kVM);
  // The dates vary in sign and number of digits, and include an empty text, a text that is no
  // number and the largest 32-bit integer. No expected texts are listed, since GetText supplies
  // them for comparison.
  const wchar_t* dates[] = {L"0",      L"1",       L"-1",         L"9",     L"-10",
                            L"11689",  L"-718430", L"-718431",    L"99999", L"2147483647",
                            L"",       L"x",       L"1000000000", L"-99"};
  const int modes[] = {ZEL_DATA_SOURCE_TEXT, ZEL_DATA_SOURCE_BOTH, ZEL_DATA_SOURCE_TEXTIMAGE};
  for (int mode : modes) {
    for (const wchar_t* date : dates) {
      SCOPED_TRACE(testing::Message() << mode << " " << W(date).size() << " " << (date[0] == L'-'));
      // In the modes with a prefix, "1" and the value mark go before the date, as a check state in
      // one mode and an image number in the other.
      const std::wstring in = mode == ZEL_DATA_SOURCE_TEXT ? std::wstring(date) : L"1" + vm + date;
      CZELReportRecord record;
      CZELReportRecordItem* pItem = AddOne(record, ROW_ITEM_TYPE_DATE, in.c_str(), mode);
      ASSERT_NE(nullptr, pItem);
      // The type follows from the item type alone: even "" and "x" make a date value.
      ASSERT_EQ(CZELData::typeDate, pItem->GetData()->GetType());
      CZELStringBuffer buffer;
      buffer.WriteString(L"<");
      pItem->WriteText(buffer, kVM, mode, FALSE);
      EXPECT_EQ(L"<" + W(pItem->GetText(kVM, mode, FALSE)), W(buffer.GetString()));
      const std::wstring value = W(pItem->GetValue());
      // The end of the buffer must equal the plain value, whatever prefix the mode puts before it.
      // For 11689 in the Both mode the buffer holds "<", "1", the value mark and the day number,
      // and its last five characters are compared.
      EXPECT_EQ(value, W(buffer.GetString()).substr(W(buffer.GetString()).size() - value.size()));
    }
  }
}

TEST(ReportRecordItem, ValueTypesFormatsAndCaption) {
  CZELReportRecord record;
  CZELReportRecordItem* pNum = AddOne(record, ROW_ITEM_TYPE_NUMBER, L"1234.5", 0, L"#,##0.00");
  ASSERT_NE(nullptr, pNum);
  EXPECT_EQ(CZELData::typeNumber, pNum->GetData()->GetType());
  // GetValue gives the number as it was set. The format is applied by GetText when its last
  // argument is TRUE, and by GetCaption.
  EXPECT_EQ(L"1234.5", W(pNum->GetValue()));
  EXPECT_EQ(L"1,234.50", W(pNum->GetText(kVM, 0, TRUE)));
  EXPECT_EQ(L"1,234.50", W(pNum->GetCaption(nullptr)));
  // A caption set on the item takes precedence over the formatted value. It replaces only what is
  // shown, and the value itself is not touched.
  pNum->m_strCaption = L"own";
  EXPECT_EQ(L"own", W(pNum->GetCaption(nullptr)));
  // An item type that is not known, here 42, falls back to text, so a value object exists for
  // every type in this table.
  const struct {
    int type;
    int expected;
  } types[] = {{ROW_ITEM_TYPE_TEXT, CZELData::typeText},   {ROW_ITEM_TYPE_DATE, CZELData::typeDate},
               {ROW_ITEM_TYPE_TIME, CZELData::typeTime},   {ROW_ITEM_TYPE_DATETIME, CZELData::typeDateTime},
               {ROW_ITEM_TYPE_BOOL, CZELData::typeBool},   {42, CZELData::typeText}};
  for (const auto& t : types) {
    CZELReportRecordItem* pItem = AddOne(record, t.type, L"", 0);
    ASSERT_NE(nullptr, pItem);
    EXPECT_EQ(t.expected, pItem->GetData()->GetType()) << t.type;
  }
  // An item made without AddItem has no value object. Its getters must cope with that and give
  // empty texts.
  CZELReportRecordItem empty;
  EXPECT_EQ(L"", W(empty.GetValue()));
  EXPECT_EQ(L"", W(empty.GetCaption(nullptr)));
  EXPECT_EQ(L"0", W(empty.GetText(kVM, ZEL_DATA_SOURCE_IMAGE, TRUE)));  // no icon
}

TEST(ReportRecordItem, CheckBoxFontAndHyperlinkFromAddItem) {
  CZELReportRecord record;
  CFont font;
  font.CreateStockObject(DEFAULT_GUI_FONT);
  record.AddItem(ROW_ITEM_TYPE_TEXT, L"link text", kVM, 0, L"", TRUE, &font, TRUE);
  auto* pItem = dynamic_cast<CZELReportRecordItem*>(record.GetItem(0));
  ASSERT_NE(nullptr, pItem);
  EXPECT_TRUE(pItem->GetHasCheckbox());
  EXPECT_FALSE(pItem->IsTristateCheckbox());
  // The address is compared: the item refers to the caller's CFont itself and makes no copy. The
  // font therefore has to live as long as the item may draw with it.
  EXPECT_EQ(&font, pItem->GetFont());
  // The link flag makes one hyperlink over the whole text, from 0 with length 9 for "link text".
  // SetText has to adjust that length, here to 3 for "abc", or the link would reach past the end
  // of the new text.
  ASSERT_EQ(1, pItem->GetHyperlinksCount());
  EXPECT_EQ(0, pItem->GetHyperlinkAt(0)->m_nHyperTextBegin);
  EXPECT_EQ(9, pItem->GetHyperlinkAt(0)->m_nHyperTextLen);
  pItem->SetText(L"abc", kVM, 0);
  EXPECT_EQ(3, pItem->GetHyperlinkAt(0)->m_nHyperTextLen);
}

TEST(ReportRecord, PreviewItemAndItemValues) {
  CZELReportRecord record;
  AddOne(record, ROW_ITEM_TYPE_TEXT, L"a", 0);
  // Without a preview an item's value is its own. The same call gives a different answer after the
  // next line.
  EXPECT_EQ(L"a", W(record.GetItemValue(0)));
  record.AddItem(ROW_ITEM_TYPE_PREVIEW, L"the preview", kVM, 0, L"", FALSE, nullptr, FALSE);
  AddOne(record, ROW_ITEM_TYPE_NUMBER, L"12", 0);
  record.AddItem(ROW_ITEM_TYPE_PREVIEW, L"second", kVM, 0, L"", FALSE, nullptr, FALSE);
  // Both previews count as items, because each keeps its column's index. If the first one took no
  // place, the number added after it would slide from index 2 to 1 and show in the wrong column.
  ASSERT_EQ(4, record.GetItemCount());
  ASSERT_NE(nullptr, record.GetItemPreview());
  EXPECT_EQ(L"the preview", W(record.GetItemPreview()->GetPreviewText()));
  EXPECT_EQ(&record, record.GetItemPreview()->GetRecord());
  // The preview's place holds an empty text item; a second preview is an
  // ordinary item.
  EXPECT_NE(nullptr, dynamic_cast<CXTPReportRecordItemText*>(record.GetItem(1)));
  EXPECT_NE(nullptr, dynamic_cast<CXTPReportRecordItemPreview*>(record.GetItem(3)));
  // Once the record has a preview, its text is returned for every valid index. Indexes outside 0
  // to 3 still give an empty text.
  for (int i = 0; i < 4; i++) EXPECT_EQ(L"the preview", W(record.GetItemValue(i))) << i;
  EXPECT_EQ(L"", W(record.GetItemValue(-1)));
  EXPECT_EQ(L"", W(record.GetItemValue(4)));
}

// Reading an item's value in place gives what the copy gives, for every
// type, a number whose kept text went with a change of its value, an item
// of another class, the preview and indexes out of range.
TEST(ReportRecord, ItemValuesReadInPlaceEqualTheCopies) {
  CZELReportRecord record;
  const struct {
    int type;
    const wchar_t* text;
  } items[] = {{ROW_ITEM_TYPE_TEXT, L"Ab c"},   {ROW_ITEM_TYPE_TEXT, L""},
               {ROW_ITEM_TYPE_NUMBER, L"1.50"}, {ROW_ITEM_TYPE_NUMBER, L""},
               {ROW_ITEM_TYPE_NUMBER, L"7"},    {ROW_ITEM_TYPE_DATE, L"20000"},
               {ROW_ITEM_TYPE_TIME, L"3600"},   {ROW_ITEM_TYPE_DATETIME, L"20000.5"},
               {ROW_ITEM_TYPE_BOOL, L"1"}};
  // An item's position in this table is its index in the record, so the number "7" changed below
  // is item 4.
  for (const auto& item : items) AddOne(record, item.type, item.text, 0);
  // A changed value drops the text it was set from.
  auto* pChanged = dynamic_cast<CZELDataNumber*>(
      static_cast<CZELReportRecordItem*>(record.GetItem(4))->GetData());
  ASSERT_NE(nullptr, pChanged);
  *pChanged = zel::Number(225L);
  // The qualified call goes straight to the base class's AddItem. It puts an item that is no
  // CZELReportRecordItem at index 9, after the nine typed ones.
  record.CXTPReportRecord::AddItem(new CXTPReportRecordItemText(L"other class"));
  // One scratch string serves all the calls, and a call may overwrite what the one before left
  // there. That is why each result is copied into a std::wstring at once and no pointer is kept.
  CString strScratch;
  // The loop runs from -1 up to and including the count, so both ends are passed by one.
  for (int i = -1; i <= record.GetItemCount(); i++)
    EXPECT_EQ(W(record.GetItemValue(i)), std::wstring(record.PeekItemValue(i, strScratch))) << i;
  // The value must be made anew from the number. The text "7", from which the item was first set,
  // would be out of date.
  EXPECT_EQ(L"225", W(record.GetItemValue(4)));

  record.AddItem(ROW_ITEM_TYPE_PREVIEW, L"the preview", kVM, 0, L"", FALSE, nullptr, FALSE);
  for (int i = 0; i < record.GetItemCount(); i++)
    EXPECT_EQ(L"the preview", std::wstring(record.PeekItemValue(i, strScratch))) << i;
}

TEST(ReportRecord, RowTextRoundTrip) {
  Columns cols;
  cols.pCols[0]->m_nDataSource = ZEL_DATA_SOURCE_BOTH;
  cols.pCols[2]->m_nDataSource = ZEL_DATA_SOURCE_IMAGE;
  cols.pCols[3]->m_strFormat = L"0.0";
  const std::wstring fm(1, kFM), vm(1, kVM);
  const std::wstring row = L"1" + vm + L"yes" + fm + L"preview text" + fm + L"3" + fm + L"2.25";
  const int types[] = {ROW_ITEM_TYPE_TEXT, ROW_ITEM_TYPE_PREVIEW, ROW_ITEM_TYPE_TEXT,
                       ROW_ITEM_TYPE_NUMBER};
  const wchar_t* fields[] = {nullptr, L"preview text", L"3", L"2.25"};
  const std::wstring first = L"1" + vm + L"yes";
  // The first field is kept in a named string because fields holds bare pointers. A pointer into a
  // temporary would dangle by the time AddItem reads it.
  fields[0] = first.c_str();
  CZELReportRecord record;
  for (int i = 0; i < 4; i++) {
    CXTPReportColumnEx* pCol = cols.pCols[i];
    // Each field is parsed with the data source its column later writes with. Only then does the
    // text survive the round trip, for the check state "1" of column 0 appears again only when the
    // column's mode asks for it.
    record.AddItem(types[i], fields[i], kVM, pCol->m_nDataSource, pCol->m_strFormat,
                   pCol->m_bCheckBox, nullptr, FALSE);
  }
  // The last argument is the index of the preview column. At that place the preview's text is
  // written and not the empty item that keeps its position.
  EXPECT_EQ(row, W(record.GetText(kFM, cols.Get(), 1)));
  // Formatted: each item by its own format; the preview column as given.
  CZELStringBuffer buffer;
  // With formatting on, 2.25 in the format "0.0" becomes 2.3: the half is rounded up, not to the
  // even digit. The check state and the image number are not touched by formats.
  record.Write(buffer, kFM, cols.Get(), TRUE, 1);
  EXPECT_EQ(L"1" + vm + L"yes" + fm + L"preview text" + fm + L"3" + fm + L"2.3",
            W(buffer.GetString()));
  // Without columns every item is plain text; without the preview index
  // the stand-in item is written (empty).
  EXPECT_EQ(L"yes" + fm + fm + fm + L"2.25", W(record.GetText(kFM, nullptr, -1)));
}

TEST(ReportRecordItem, CompareByValue) {
  CZELReportRecord record;
  CZELReportRecordItem* p9 = AddOne(record, ROW_ITEM_TYPE_NUMBER, L"9", 0);
  CZELReportRecordItem* p10 = AddOne(record, ROW_ITEM_TYPE_NUMBER, L"10", 0);
  CZELReportRecordItem* p10b = AddOne(record, ROW_ITEM_TYPE_NUMBER, L"10.0", 0);
  // As texts "9" would sort after "10". In the same way 10 and 10.0 are equal below though their
  // texts differ. The column argument may be null, as values alone decide here.
  EXPECT_EQ(-1, p9->Compare(nullptr, p10));  // numerically, not as captions
  EXPECT_EQ(1, p10->Compare(nullptr, p9));
  EXPECT_EQ(0, p10->Compare(nullptr, p10b));
  CZELReportRecordItem* pA = AddOne(record, ROW_ITEM_TYPE_TEXT, L"b", 0);
  CZELReportRecordItem* pB = AddOne(record, ROW_ITEM_TYPE_TEXT, L"a", 0);
  EXPECT_EQ(1, pA->Compare(nullptr, pB));
  // No value, or another item class: equal.
  CZELReportRecordItem none;
  EXPECT_EQ(0, none.Compare(nullptr, p9));
  CXTPReportRecordItemText text(L"1");
  EXPECT_EQ(0, p9->Compare(nullptr, &text));
  EXPECT_EQ(0, p9->Compare(nullptr, nullptr));
}

// Sorting takes texts, numbers and dates by keys fetched once; decimals no
// double tells apart, nulls, items without a value and numbers beyond the
// doubles' range must still come out in the order Compare gives.
TEST(ReportRecordItem, SortByKeysGivesTheComparisonsOrder) {
  // Several of these collapse when turned into doubles. 1 and 1.00000000000000000001 give the same
  // double, 1e400 exceeds the range, and 1e-400 becomes 0. A sort that trusted such keys alone
  // would leave them in arbitrary order, so equal keys must be settled by the full comparison.
  const wchar_t* numbers[] = {L"1", L"1.00000000000000000001", L"1.00000000000000000002",
                              L"0.99999999999999999999", L"", L"-1e400", L"1e400", L"1e-400",
                              L"-1e-400", L"0", L"-0.5", L"123456789012345678901234567890",
                              L"123456789012345678901234567891", L"2.5e-300", L"2.5000000000000000001e-300"};
  const wchar_t* dates[] = {L"0", L"-5", L"20000", L"", L"19999"};
  const wchar_t* texts[] = {L"b", L"B", L"a", L"", L"\x00e9", L"ab"};
  const struct {
    const char* name;
    std::vector<int> sort;  // item indexes
    int group;              // -1 none
    BOOL increasing;
    bool valueless;         // some number items without a value
  } cases[] = {
      {"number", {0}, -1, TRUE, false},     {"number, down", {0}, -1, FALSE, false},
      {"date", {1}, -1, TRUE, false},       {"text", {2}, -1, FALSE, false},
      {"number, text", {0, 2}, -1, TRUE, false},
      {"text, number", {2, 0}, -1, TRUE, false},
      {"by date, number", {0}, 1, TRUE, false},
      {"by number, text, date", {2, 1}, 0, FALSE, false},
      {"number, some without value", {0}, -1, TRUE, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CXTPReportControl report;
    // Columns 0, 1 and 2 show number, date and text. The numbers in sort and group refer to these,
    // and the items below must be added in the same order.
    for (int i = 0; i < 3; i++) report.GetColumns()->Add(new CXTPReportColumn(i, L"c", 50));
    CXTPReportRecords* pRecords = new CXTPReportRecords();
    CXTPReportRows* pRows = new CXTPReportRows();
    // The fixed seed gives the same rows on every run, so a failure can be repeated. The values
    // are taken from the higher bits, because the low bits of such a generator repeat after short
    // periods.
    unsigned seed = 11;
    // With 240 rows and only 15 number texts, equal values are certain to occur, and so the later
    // sort columns get to decide.
    for (int i = 0; i < 240; i++) {
      auto* pRecord = new CZELReportRecord();
      pRecords->Add(pRecord);
      seed = seed * 1103515245u + 12345u;
      if (c.valueless && (seed >> 8) % 9 == 0)
        pRecord->AddItem(new CZELReportRecordItem());
      else
        pRecord->AddItem(ROW_ITEM_TYPE_NUMBER, numbers[(seed >> 10) % std::size(numbers)], kVM, 0, L"", FALSE,
                         nullptr, FALSE);
      pRecord->AddItem(ROW_ITEM_TYPE_DATE, dates[(seed >> 14) % std::size(dates)], kVM, 0, L"", FALSE, nullptr,
                       FALSE);
      pRecord->AddItem(ROW_ITEM_TYPE_TEXT, texts[(seed >> 18) % std::size(texts)], kVM, 0, L"", FALSE, nullptr,
                       FALSE);
      CXTPReportRow* pRow = report.CreateRow();
      pRow->InitRow(&report, nullptr, pRecord);
      pRows->Add(pRow);
    }
    CXTPReportColumns* pColumns = report.GetColumns();
    for (int n : c.sort) pColumns->GetSortOrder()->Add(pColumns->GetAt(n));
    if (c.group >= 0) pColumns->GetGroupsOrder()->Add(pColumns->GetAt(c.group));
    // The direction is set only on the first sort column. The other sort columns and the grouping
    // column keep the one they were created with.
    pColumns->GetAt(c.sort[0])->SetSortIncreasing(c.increasing);
    EXPECT_TRUE(SortMatchesTheComparison(pRows));
    // Both collections are reference counted and were made with new, so they are released and not
    // deleted, the rows before the records they point at.
    pRows->InternalRelease();
    pRecords->InternalRelease();
  }
}

TEST(ReportRecordItem, MetricsTakeColumnFontAndRecordColours) {
  Columns cols;
  CZELReportRecord* pRecord = new CZELReportRecord();
  // The control takes over the record, which is why it is made with new and not deleted here.
  cols.report.AddRecord(pRecord);
  CZELReportRecordItem* pItem = AddOne(*pRecord, ROW_ITEM_TYPE_TEXT, L"x", 0);
  CFont own;
  own.CreateStockObject(DEFAULT_GUI_FONT);
  pItem->SetFont(&own);
  XTP_REPORTRECORDITEM_DRAWARGS args;
  args.pControl = &cols.report;
  args.pColumn = cols.pCols[0];
  args.pItem = pItem;
  XTP_REPORTRECORDITEM_METRICS metrics;
  pItem->GetItemMetrics(&args, &metrics);
  EXPECT_EQ(&cols.pCols[0]->m_fontItem, metrics.pFont);  // not the item's own font
  // -1 means that no colour is set. It must remain when neither the item nor the record names one.
  EXPECT_EQ(static_cast<COLORREF>(-1), metrics.clrForeground);
  EXPECT_EQ(static_cast<COLORREF>(-1), metrics.clrBackground);

  pItem->m_clrText = RGB(1, 2, 3);
  pItem->m_clrBackground = RGB(4, 5, 6);
  // Bold replaces the column's font with the paint manager's bold font, so a bold item does not
  // keep its column's typeface.
  pItem->SetBold(TRUE);
  // The same metrics object is used again, so it is reset first. A value left from the previous
  // call could otherwise pass for a new result.
  metrics.Reset();
  pItem->GetItemMetrics(&args, &metrics);
  EXPECT_EQ(cols.report.GetPaintManager()->GetBoldTextFont(), metrics.pFont);
  EXPECT_EQ(RGB(1, 2, 3), metrics.clrForeground);
  EXPECT_EQ(RGB(4, 5, 6), metrics.clrBackground);

  // The record's colours win unless "None".
  pRecord->m_clrFore.Parse(L"RGB{10, 20, 30}");
  metrics.Reset();
  pItem->GetItemMetrics(&args, &metrics);
  EXPECT_EQ(RGB(10, 20, 30), metrics.clrForeground);
  // The record's two colours act independently: it has only a text colour so far, so the
  // background still comes from the item. Once it is set to Red below, the record's wins there
  // too.
  EXPECT_EQ(RGB(4, 5, 6), metrics.clrBackground);
  pRecord->m_clrBack.Parse(L"Red");
  metrics.Reset();
  pItem->GetItemMetrics(&args, &metrics);
  EXPECT_EQ(RGB(255, 0, 0), metrics.clrBackground);
  EXPECT_TRUE(pRecord->GetForeColor() == pRecord->m_clrFore);
}

}  // namespace

#include "zel/testing/Fuzz.h"

namespace {

// Row texts from the host: any text builds a record without harm, and a
// Text column's value is its whole field, as given.
TEST(ReportRecordRobustness, MutatedRowTexts) {
  // The column modes match the modes given to AddItem by index, so that each field is read and
  // written in the same way. Column 3 is the preview, which is why 3 is passed as the preview
  // index further down.
  Columns cols;
  const int modes[] = {ZEL_DATA_SOURCE_TEXT, ZEL_DATA_SOURCE_BOTH, ZEL_DATA_SOURCE_TEXTIMAGE,
                       ZEL_DATA_SOURCE_IMAGE};
  const int types[] = {ROW_ITEM_TYPE_TEXT, ROW_ITEM_TYPE_NUMBER, ROW_ITEM_TYPE_DATE,
                       ROW_ITEM_TYPE_PREVIEW};
  for (int i = 0; i < 4; i++) cols.pCols[i]->m_nDataSource = modes[i];
  const std::wstring fm(1, kFM), vm(1, kVM);
  zel::testing::FuzzOptions options;
  options.count = 20000;
  zel::testing::FuzzText(
      {L"abc" + fm + L"1" + vm + L"12.5" + fm + L"3" + vm + L"19000" + fm + L"7",
       L"x" + fm + vm + fm + vm + vm + fm + L"-1"},
      [&](const std::wstring& text) {
        CZELReportRecord record;
        // The list starts with one field, so an empty text still gives one empty field, and n
        // field marks give n + 1 fields.
        std::vector<std::wstring> fields(1);
        for (wchar_t c : text) {
          if (c == kFM) fields.emplace_back();
          else fields.back() += c;
        }
        // Fields past the fourth are dropped, as there are only four columns. A shorter text gives
        // a record with fewer items than columns, and the calls below must cope with that as well.
        for (size_t i = 0; i < fields.size() && i < 4; i++)
          record.AddItem(types[i], fields[i].c_str(), kVM, modes[i], L"0.00", TRUE, nullptr, TRUE);
        const CString strText = record.GetText(kFM, cols.Get(), 3);
        CZELStringBuffer buffer;
        // The formatted text and the item values are not compared with anything. These calls only
        // have to get through whatever the text contains.
        record.Write(buffer, kFM, cols.Get(), TRUE, 3);
        for (int i = 0; i < record.GetItemCount(); i++) record.GetItemValue(i);
        auto* pFirst = dynamic_cast<CZELReportRecordItem*>(record.GetItem(0));
        if (pFirst == nullptr) return std::string("no first item");
        // The texts are C strings: a NUL ends them.
        const std::wstring first(fields[0].c_str());
        if (W(pFirst->GetValue()) != first) return std::string("text value changed");
        if (strText.Left(static_cast<int>(first.size())) != CString(first.c_str()))
          return std::string("row text does not start with the first field");
        // An empty string reports success to the fuzzer, and any other text is the reason for the
        // failure.
        return std::string();
      },
      options);
}

}  // namespace
