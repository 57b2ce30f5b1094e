// The record item base: defaults, editability and check states, the sum
// formula caption, comparisons, group captions, metrics and hyperlinks.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/report/XTPReportHyperlink.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRecords.h"

namespace {

// The new item carries one reference, and AddItem takes it over, so callers pass the item to a
// record and never release it themselves.
CXTPReportRecordItem* MakeItem(const wchar_t* caption) {
  auto* pItem = new CXTPReportRecordItem();
  pItem->SetCaption(caption);
  return pItem;
}

TEST(RecordItemTest, NewItemHasTheDefaults) {
  CXTPReportRecordItem item;
  EXPECT_EQ(L"", item.GetCaption(nullptr));
  EXPECT_EQ(L"%s", item.GetFormatString());
  // In these defaults -1 means "not set". GetItemMetrics relies on that to leave the row's own
  // colours and alignment in place.
  EXPECT_EQ(static_cast<COLORREF>(-1), item.GetTextColor());
  EXPECT_EQ(static_cast<COLORREF>(-1), item.GetBackgroundColor());
  EXPECT_EQ(-1, item.GetIconIndex());
  EXPECT_EQ(-1, item.GetSortPriority());
  EXPECT_EQ(-1, item.GetGroupPriority());
  EXPECT_EQ(-1, item.GetAlignment());
  EXPECT_TRUE(item.IsFocusable());
  EXPECT_FALSE(item.GetHasCheckbox());
  EXPECT_FALSE(item.IsPreviewItem());
  EXPECT_EQ(0, item.GetHyperlinksCount());
  // An item without links answers null here, whereas asking for index 3 on an item that holds one
  // link raises CInvalidArgException.
  EXPECT_EQ(nullptr, item.GetHyperlinkAt(0));
  EXPECT_EQ(-1, item.GetIndex());
  EXPECT_EQ(-1, item.OnToolHitTest(CPoint(0, 0), nullptr));
  // Not in a record: never editable.
  EXPECT_FALSE(item.IsEditable());
}

// IsEditable needs the record's flag, the item's flag and focusability together. Each one is
// switched off while the other two stay on, so every single failure shows up by itself.
TEST(RecordItemTest, EditableNeedsRecordItemAndFocus) {
  CXTPReportRecord* pRecord = new CXTPReportRecord();
  CXTPReportRecordItem* pItem = pRecord->AddItem(new CXTPReportRecordItem());
  EXPECT_EQ(pRecord, pItem->GetRecord());
  EXPECT_EQ(0, pItem->GetIndex());
  EXPECT_TRUE(pItem->IsEditable());
  pRecord->SetEditable(FALSE);
  EXPECT_FALSE(pItem->IsEditable());
  pRecord->SetEditable(TRUE);
  // The setter returns the value it replaces, here the default TRUE. SetIconIndex below works the
  // same way: it returns -1 first, then 4.
  EXPECT_TRUE(pItem->SetEditable(FALSE));
  EXPECT_FALSE(pItem->IsEditable());
  pItem->SetEditable(TRUE);
  pItem->SetFocusable(FALSE);
  EXPECT_FALSE(pItem->IsEditable());
  EXPECT_EQ(-1, pItem->SetIconIndex(4));
  EXPECT_EQ(4, pItem->SetIconIndex(5));
  // The record owns its items, so this release ends pItem too and neither pointer may be used
  // afterwards.
  pRecord->InternalRelease();
}

TEST(RecordItemTest, CheckStatesInBothViews) {
  CXTPReportRecordItem item;
  item.SetChecked(5);
  EXPECT_EQ(1, item.m_checkState);
  EXPECT_TRUE(item.IsChecked());
  // Written straight to the field because SetCheckedState would fold 2 to 1 while the item is
  // two-state. Only the value 1 counts as checked, so the raw 2 does not.
  item.m_checkState = 2;
  EXPECT_FALSE(item.IsChecked());
  EXPECT_EQ(1, item.GetCheckedState());  // two-state: non-zero reads 1
  item.SetCheckedState(2);
  EXPECT_EQ(1, item.m_checkState);
  // The second argument turns on the third state. From here on the setter stores 2 as it is, where
  // the same call two lines up stored 1.
  item.HasCheckbox(TRUE, TRUE);
  item.SetCheckedState(2);
  EXPECT_EQ(2, item.GetCheckedState());
  // A click cycles 0 -> 1 -> 2 -> 0.
  int state = 0;
  std::vector<int> seen;
  // Four rounds are needed to see the wrap: after state 2, (2 + 1) % 3 gives 0 again.
  for (int i = 0; i < 4; i++) {
    item.SetCheckedState(state);
    seen.push_back(item.GetCheckedState());
    state = (item.GetCheckedState() + 1) % 3;
  }
  EXPECT_EQ((std::vector<int>{0, 1, 2, 0}), seen);
}

// Three records whose item 0 captions are 1, 2.6 and abc; the formula item
// is item 1 of the first record.
class FormulaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const wchar_t* values[] = {L"1", L"2.6", L"abc"};
    for (const wchar_t* value : values) {
      CXTPReportRecord* pRecord = m_pRecords->Add(new CXTPReportRecord());
      pRecord->AddItem(MakeItem(value));
      // Gives every record a second number, so that a range over item 1 has something to add and
      // the formula item can be seen to leave itself out.
      pRecord->AddItem(MakeItem(L"7"));
    }
    // A borrowed pointer: the item belongs to record 0 and goes away when TearDown releases the
    // collection.
    m_pFormula = m_pRecords->GetAt(0)->GetItem(1);
  }
  void TearDown() override { m_pRecords->InternalRelease(); }

  CXTPReportRecords* m_pRecords = new CXTPReportRecords();
  CXTPReportRecordItem* m_pFormula = nullptr;
};

// The end of a range is exclusive and R* runs through the last record. R0C0:R*C1 therefore reads
// only item 0 of each record: 1 + 2.6 + 0 = 3.6, as "abc" counts as 0. R1C0:R2C1 reads record 1
// alone, 2.6. Item 1 gives 7 + 7 = 14 without the formula item, and the clamped range over
// everything gives 3.6 + 14 = 17.6.
TEST_F(FormulaTest, SumOverTheSiblingRecords) {
  struct Case {
    const wchar_t* formula;
    // "%s" and an empty format both print the sum with six decimals, and "%d" rounds, so 3.6
    // becomes 4. Literal text around one double conversion is kept, including "%%".
    const wchar_t* format;
    const wchar_t* caption;
    // COLORREF is laid out as 0x00bbggrr, so a SUM result turns the text red, and SUMSUB in the
    // next test turns it blue.
    COLORREF colour;
  } cases[] = {
      {L"SUM(R0C0:R*C1)", L"%s", L"3.600000", 0x0000FF},
      {L"SUM(R0C0:R*C1)", L"%d", L"4", 0x0000FF},
      {L"SUM(R0C0:R*C1)", L"", L"3.600000", 0x0000FF},
      {L"SUM(R0C0:R*C1)", L"%.2f", L"3.60", 0x0000FF},
      {L"SUM ( R1C0 : R2C1 )", L"%s", L"2.600000", 0x0000FF},
      // Item 1 of every record, skipping the formula item itself.
      {L"SUM(R0C1:R*C2)", L"%s", L"14.000000", 0x0000FF},
      // Huge and negative bounds are clamped to what exists.
      {L"SUM(R-5C-5:R999999999C999999999)", L"%s", L"17.600000", 0x0000FF},
      // A format that is no single double conversion falls back to "%f".
      {L"SUM(R0C0:R*C1)", L"%s%s%n", L"3.600000", 0x0000FF},
      {L"SUM(R0C0:R*C1)", L"%d items", L"3.600000", 0x0000FF},
      {L"SUM(R0C0:R*C1)", L"Total %.1f %%", L"Total 3.6 %", 0x0000FF},
      // Malformed formulas leave the caption as given.
      {L"SUM(R0C0R*C1)", L"%s", L"given", static_cast<COLORREF>(-1)},
      {L"SUM(R0:R*C1)", L"%s", L"given", static_cast<COLORREF>(-1)},
      {L"SUM(R0C0:R*)", L"%s", L"given", static_cast<COLORREF>(-1)},
      // No child records: the sub-record sum does not apply.
      {L"SUMSUB(R0C0:R*C1)", L"%s", L"given", static_cast<COLORREF>(-1)},
  };
  for (const Case& c : cases) {
    // All rows share one item and a successful sum changes its text colour. Without this reset the
    // malformed rows would still show the colour left by an earlier row.
    m_pFormula->SetTextColor(static_cast<COLORREF>(-1));
    m_pFormula->m_strCaption = L"";
    m_pFormula->SetFormula(c.formula);
    m_pFormula->SetFormatString(c.format);
    m_pFormula->SetCaption(L"given");
    EXPECT_EQ(c.caption, m_pFormula->GetCaption(nullptr)) << c.formula << " " << c.format;
    EXPECT_EQ(c.colour, m_pFormula->GetTextColor()) << c.formula;
  }
}

TEST_F(FormulaTest, SubRecordSumAndBothForms) {
  CXTPReportRecord* pRecord = m_pRecords->GetAt(0);
  for (const wchar_t* value : {L"10", L"20,5"}) {
    // SUMSUB reads the children of the formula item's own record, not its siblings. With these two
    // in place it applies, and gives 10 + 20.5 = 30.5.
    CXTPReportRecord* pChild = pRecord->GetChilds()->Add(new CXTPReportRecord());
    pChild->AddItem(MakeItem(value));
  }
  m_pFormula->SetFormula(L"SUMSUB(R0C0:R*C1)");
  m_pFormula->SetCaption(L"x");
  // Under the C numeric locale "," reads as a decimal point.
  EXPECT_EQ(L"30.500000", m_pFormula->GetCaption(nullptr));
  EXPECT_EQ(0xFF0000u, m_pFormula->GetTextColor());
  // Both forms: one running sum, formatted and coloured by the second.
  m_pFormula->SetFormula(L"SUMSUB(R0C0:R*C1)+SUM(R0C0:R*C1)");
  m_pFormula->SetCaption(L"y");
  // The child sum 30.5 plus the sibling sum 3.6 makes 34.1.
  EXPECT_EQ(L"34.100000", m_pFormula->GetCaption(nullptr));
  EXPECT_EQ(0x0000FFu, m_pFormula->GetTextColor());
}

// Leading blanks are skipped and reading stops at the first character that cannot continue the
// number: "  -2.5e1x" gives -2.5 * 10 = -25 and the x is ignored. Text with no number gives 0,
// which is why such cells add nothing to a sum.
TEST(RecordItemNumberRuleTest, CellTextsAsNumbers) {
  struct Case {
    const wchar_t* text;
    double value;
  } cases[] = {{L"1", 1}, {L"  -2.5e1x", -25}, {L"3,25", 3.25}, {L"abc", 0}, {L"", 0}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(c.value, CXTPReportRecordItem::StringToDouble(c.text)) << c.text;
}

TEST(RecordItemCompareTest, PrioritiesThenCaptionsInTheCollectionsCase) {
  CXTPReportRecords* pRecords = new CXTPReportRecords();
  CXTPReportRecord* pFirst = pRecords->Add(new CXTPReportRecord());
  CXTPReportRecord* pSecond = pRecords->Add(new CXTPReportRecord());
  CXTPReportRecordItem* a = pFirst->AddItem(MakeItem(L"abc"));
  CXTPReportRecordItem* b = pSecond->AddItem(MakeItem(L"ABC"));
  EXPECT_NE(0, a->Compare(nullptr, b));
  // The items hold no case setting of their own. Compare takes it from the collection their record
  // belongs to, so changing it here affects both at once.
  pRecords->SetCaseSensitive(FALSE);
  EXPECT_EQ(0, a->Compare(nullptr, b));
  // A missing other item compares as equal.
  EXPECT_EQ(0, a->Compare(nullptr, nullptr));
  a->SetSortPriority(3);
  // The result is the difference of the sort priorities, 3 - (-1) = 4, and it decides before the
  // captions, which are equal here.
  EXPECT_EQ(4, a->Compare(nullptr, b));  // -1 on the other side takes part
  EXPECT_EQ(-4, b->Compare(nullptr, a));

  // Group captions: priority, then the group caption text, then Compare.
  a->SetSortPriority(-1);
  a->SetGroupPriority(5);
  b->SetGroupPriority(2);
  EXPECT_EQ(3, a->CompareGroupCaption(nullptr, b));
  // The other item keeps group priority 2, yet the comparison below gives 0. Unlike sort
  // priorities, group priorities are left out when one side is -1.
  a->SetGroupPriority(-1);
  a->SetGroupCaption(L"north");
  b->SetGroupCaption(L"NORTH");
  EXPECT_EQ(0, a->CompareGroupCaption(nullptr, b));
  a->SetGroupCaption(L"");
  b->SetCaption(L"abd");
  EXPECT_LT(a->CompareGroupCaption(nullptr, b), 0);
  pRecords->InternalRelease();
}

TEST(RecordItemGroupCaptionTest, GroupCaptionSources) {
  CXTPReportRecordItem item;
  item.SetCaption(L"Open");
  EXPECT_EQ(L"Open", item.GetGroupCaption(nullptr));
  // A priority naming no string resource falls through to the caption.
  item.SetGroupPriority(31999);
  EXPECT_EQ(L"Open", item.GetGroupCaption(nullptr));
  item.SetGroupCaption(L"Closed items");
  EXPECT_EQ(L"Closed items", item.GetGroupCaption(nullptr));
}

// The caller fills the metrics with the row's values first, and the item then overwrites only what
// it has set itself. The first call must change nothing, the second replaces all four values.
TEST(RecordItemMetricsTest, OnlyWhatTheItemSetsChanges) {
  CXTPReportRecordItem item;
  XTP_REPORTRECORDITEM_METRICS metrics;
  CFont font;
  CFont* pRowFont = &font;
  metrics.pFont = pRowFont;
  metrics.clrForeground = 0x123456;
  metrics.nColumnAlignment = DT_RIGHT;
  item.GetItemMetrics(nullptr, &metrics);
  EXPECT_EQ(pRowFont, metrics.pFont);
  EXPECT_EQ(0x123456u, metrics.clrForeground);
  EXPECT_EQ(static_cast<COLORREF>(-1), metrics.clrBackground);
  EXPECT_EQ(DT_RIGHT, metrics.nColumnAlignment);

  CFont own;
  item.SetFont(&own);
  item.SetTextColor(0xFF);
  item.SetBackgroundColor(0xEEEEEE);
  item.SetAlignment(DT_CENTER);
  item.GetItemMetrics(nullptr, &metrics);
  // The item hands out the very pointer it was given, not a copy of the font.
  EXPECT_EQ(&own, metrics.pFont);
  EXPECT_EQ(0xFFu, metrics.clrForeground);
  EXPECT_EQ(0xEEEEEEu, metrics.clrBackground);
  EXPECT_EQ(DT_CENTER, metrics.nColumnAlignment);

  metrics.strText = L"kept";
  metrics.Reset();
  EXPECT_EQ(nullptr, metrics.pFont);
  EXPECT_EQ(0x208, metrics.nGroupRowIconAlignment);
  EXPECT_EQ(-1, metrics.nItemIcon);
  // Reset leaves the text alone, so a caller that reuses the struct has to set strText itself.
  EXPECT_EQ(L"kept", metrics.strText);
}

TEST(RecordItemArgsTest, DefaultRecords) {
  // Declared without an initializer, so the zeros and nulls checked below come from the struct
  // itself.
  XTP_REPORTRECORDITEM_DRAWARGS draw;
  EXPECT_EQ(nullptr, draw.pControl);
  EXPECT_EQ(nullptr, draw.pItem);
  EXPECT_EQ(nullptr, draw.pDC);
  EXPECT_EQ(0, draw.nTextAlign);
  EXPECT_TRUE(draw.rcItem.IsRectNull());
  XTP_REPORTRECORDITEM_CLICKARGS click;
  EXPECT_EQ(CPoint(0, 0), click.ptClient);
  // A cell without a control draws nothing.
  CXTPReportRecordItem item;
  EXPECT_EQ(0, item.Draw(&draw));
}

// Spans are begin and length in the text after the tags are taken out. In "Use here or there" the
// second link starts at 4 + 4 + 4 = 12 and is 5 long. Tags match in lower case only, and a link
// ends at the first [/url] after it opens, so an inner [url=b] counts towards the length: "x
// [url=b]y" is 10.
TEST(HyperlinkParseTest, SpansAndRemainingText) {
  struct Case {
    const wchar_t* text;
    const wchar_t* result;
    std::vector<std::pair<int, int>> spans;
  } cases[] = {
      {L"plain text", L"plain text", {}},
      {L"Open [url=page]the list[/url] now", L"Open the list now", {{5, 8}}},
      {L"Use [url=a]here[/url] or [url=b]there[/url]", L"Use here or there", {{4, 4}, {12, 5}}},
      {L"[url]x[/url]", L"x", {{0, 1}}},
      {L"[url=a][/url]end", L"end", {{0, 0}}},
      {L"broken [url=a no close", L"broken [url=a no close", {}},
      {L"broken [url=a]no end", L"broken [url=a]no end", {}},
      {L"[/url] before [url=a]x", L"[/url] before [url=a]x", {}},
      {L"a[url]b[/url] c [url", L"ab c [url", {{1, 1}}},
      {L"[URL]upper[/URL]", L"[URL]upper[/URL]", {}},
      // A tag inside a link's text stays text: the span keeps its text.
      {L"[url][url[/url]][/url]", L"[url][/url]", {{0, 4}}},
      {L"[url=a]x [url=b]y[/url] z[/url]", L"x [url=b]y z[/url]", {{0, 10}}},
      // Brackets that open no link, at either end.
      {L"[", L"[", {}},
      {L"[a] [ur", L"[a] [ur", {}},
      {L"ends in [", L"ends in [", {}},
      {L"", L"", {}},
  };
  for (const Case& c : cases) {
    // Each text parsed after one with a link: the old links go either way.
    CXTPReportRecordItem item;
    // ParseHyperlinks rewrites its argument in place, so it needs a CString variable rather than a
    // literal.
    CString before(L"[url]old[/url]");
    item.ParseHyperlinks(before);
    // Makes sure there is an old link to lose. Otherwise the rows that expect no spans would pass
    // even if parsing never cleared the list.
    ASSERT_EQ(1, item.GetHyperlinksCount());
    CString text(c.text);
    item.ParseHyperlinks(text);
    EXPECT_EQ(c.result, text) << c.text;
    std::vector<std::pair<int, int>> spans;
    for (int i = 0; i < item.GetHyperlinksCount(); i++)
      spans.emplace_back(item.GetHyperlinkAt(i)->m_nHyperTextBegin,
                         item.GetHyperlinkAt(i)->m_nHyperTextLen);
    EXPECT_EQ(c.spans, spans) << c.text;
  }
}

TEST(HyperlinkCollectionTest, CopyFromSharesAndHitTestTakesTheLast) {
  CXTPReportRecordItem item;
  CXTPReportHyperlink* pFirst = new CXTPReportHyperlink(0, 3);
  CXTPReportHyperlink* pSecond = new CXTPReportHyperlink(2, 3);
  // The two spots overlap between x = 10 and x = 20, so the point (15, 5) lies in both.
  pFirst->m_rcHyperSpot = CRect(0, 0, 20, 10);
  pSecond->m_rcHyperSpot = CRect(10, 0, 30, 10);
  EXPECT_EQ(0, item.AddHyperlink(pFirst));
  EXPECT_EQ(1, item.AddHyperlink(pSecond));
  EXPECT_EQ(0, item.HitTestHyperlink(CPoint(5, 5)));
  EXPECT_EQ(1, item.HitTestHyperlink(CPoint(15, 5)));  // overlap: the later one
  EXPECT_EQ(-1, item.HitTestHyperlink(CPoint(40, 5)));

  CXTPReportHyperlinks* pLinks = item.GetHyperlinks();
  // Copying a collection onto itself must change nothing. Emptying the target first would release
  // the very links about to be copied.
  pLinks->CopyFrom(pLinks);
  EXPECT_EQ(2, pLinks->GetCount());
  EXPECT_EQ(1, pFirst->m_dwRef);
  {
    // The copy shares the link objects and adds one reference to each. Its destructor at the end
    // of this block gives them back, taking the count from 2 to 1.
    CXTPReportHyperlinks copy;
    copy.CopyFrom(pLinks);
    EXPECT_EQ(2, copy.GetCount());
    EXPECT_EQ(2, pFirst->m_dwRef);
    EXPECT_EQ(2, pSecond->m_dwRef);
  }
  EXPECT_EQ(1, pFirst->m_dwRef);
  item.RemoveHyperlinkAt(7);  // outside: nothing
  // This drops the last reference to pFirst, so it must not be touched below. The second link
  // moves down to index 0.
  item.RemoveHyperlinkAt(0);
  EXPECT_EQ(1, item.GetHyperlinksCount());
  EXPECT_EQ(pSecond, item.GetHyperlinkAt(0));
  bool bRaised = false;
  try {
    item.GetHyperlinkAt(3);
  } catch (CInvalidArgException* e) {
    // MFC exceptions are caught by pointer, and the handler has to free them with Delete.
    e->Delete();
    bRaised = true;
  }
  EXPECT_TRUE(bRaised);
}

}  // namespace
