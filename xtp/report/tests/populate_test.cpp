// Populating a report: which records get rows (the filter), their order
// (the sort), the group rows above them, and the focused record and the
// selection kept across a new populate and a re-sort.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "xtp/report/XTPReportAllocators.h"
#include "xtp/report/XTPReportRecordItemPreview.h"
#include "xtp/report/tests/ReportTesting.h"

namespace {

TEST(ReportPopulate, FilterWordsColumnsPreviewAndTabs) {
  ReportFixture f;
  CXTPReportRecord* pRecord = f.Add(L"Alpha Beta", 1, L"North West");
  pRecord->SetPreviewItem(new CXTPReportRecordItemPreview(L"Quarterly REPORT"));
  f.pRegion->SetVisible(FALSE);
  CXTPReportRecord* pBare = f.Add(L"Alpha", 2, L"West");
  const struct {
    const wchar_t* text;
    BOOL tabOnly, hidden, preview;
    BOOL filteredRecord, filteredBare;
  } cases[] = {
      {L"", FALSE, FALSE, FALSE, FALSE, FALSE},
      {L"alpha", FALSE, FALSE, FALSE, FALSE, FALSE},
      {L"BETA  alpha", FALSE, FALSE, FALSE, FALSE, TRUE},  // two blanks: two words
      {L"beta\talpha", FALSE, FALSE, FALSE, FALSE, TRUE},
      {L"ha be", FALSE, FALSE, FALSE, FALSE, TRUE},        // substrings of one caption
      {L"ha be", TRUE, FALSE, FALSE, FALSE, TRUE},         // one word "ha be"
      {L"alpha beta", TRUE, FALSE, FALSE, FALSE, TRUE},    // found as one word
      {L"beta alpha", TRUE, FALSE, FALSE, TRUE, TRUE},     // one word nowhere
      {L"west", FALSE, FALSE, FALSE, TRUE, TRUE},          // hidden column
      {L"west", FALSE, TRUE, FALSE, FALSE, FALSE},
      {L"report alpha", FALSE, FALSE, TRUE, FALSE, TRUE},  // preview; none on the bare one
      {L"report", FALSE, FALSE, FALSE, TRUE, TRUE},
      {L"2", FALSE, FALSE, FALSE, TRUE, FALSE},            // a number's caption
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "filter \"" << std::string(c.text, c.text + wcslen(c.text)) << "\"");
    f.report.m_bFilterTabOnly = c.tabOnly;
    f.report.SetFilterHiddenColumns(c.hidden);
    EXPECT_EQ(c.filteredRecord, f.report.IsRecordFiltered(pRecord, c.text, c.preview));
    EXPECT_EQ(c.filteredBare, f.report.IsRecordFiltered(pBare, c.text, c.preview));
  }
  f.pName->m_bFilterable = FALSE;
  EXPECT_TRUE(f.report.IsRecordFiltered(pBare, L"alpha", FALSE));
}

TEST(ReportPopulate, ParentFilterModesAndLockedRecords) {
  ReportFixture f;
  CXTPReportRecord* pParent = f.Add(L"match parent", 1, L"");
  pParent->GetChilds()->Add(ReportFixture::Make(L"other child", 2, L""));
  CXTPReportRecord* pWithMatch = f.Add(L"plain", 3, L"");
  pWithMatch->GetChilds()->Add(ReportFixture::Make(L"match child", 4, L""));
  const struct {
    int mode;
    BOOL parentShown, withMatchShown;
  } modes[] = {{0, TRUE, FALSE}, {1, TRUE, TRUE}, {2, FALSE, TRUE}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.mode);
    f.report.m_nParentFilterMode = m.mode;
    EXPECT_EQ(!m.parentShown, f.report.IsRecordFiltered(pParent, L"match", FALSE));
    EXPECT_EQ(!m.withMatchShown, f.report.IsRecordFiltered(pWithMatch, L"match", FALSE));
  }
  // Populate: a locked record shows even when hidden and filtered.
  f.report.m_nParentFilterMode = 0;
  CXTPReportRecord* pLocked = f.Add(L"locked", 5, L"");
  pLocked->SetLocked(TRUE);
  pLocked->SetVisible(FALSE);
  f.Add(L"hidden match", 6, L"")->SetVisible(FALSE);
  f.report.SetFilterText(L"match");
  f.report.Populate();
  EXPECT_EQ(L"match parent|locked", f.Shown());
  f.report.SetFilterText(L"");
  f.report.Populate();
  EXPECT_EQ(L"match parent|plain|locked", f.Shown());
}

TEST(ReportPopulate, SortsBySeveralColumnsWithTiesByRecordIndex) {
  ReportFixture f;
  f.Add(L"a", 2, L"x");
  f.Add(L"b", 1, L"y");
  f.Add(L"c", 2, L"x");
  f.Add(L"d", 1, L"x");
  f.Add(L"e", 2, L"y");
  const struct {
    BOOL amountUp, regionUp;
    bool byRegion;
    const wchar_t* expected;
  } cases[] = {
      {TRUE, TRUE, false, L"b|d|a|c|e"},
      {FALSE, TRUE, false, L"a|c|e|b|d"},  // ties keep record order going down too
      {TRUE, TRUE, true, L"d|b|a|c|e"},
      {TRUE, FALSE, true, L"b|d|e|a|c"},
      {FALSE, FALSE, true, L"e|a|c|b|d"},
  };
  for (const auto& c : cases) {
    f.report.GetColumns()->GetSortOrder()->Clear();
    f.report.GetColumns()->GetSortOrder()->Add(f.pAmount);
    if (c.byRegion) f.report.GetColumns()->GetSortOrder()->Add(f.pRegion);
    f.pAmount->SetSortIncreasing(c.amountUp);
    f.pRegion->SetSortIncreasing(c.regionUp);
    f.report.Populate();
    EXPECT_EQ(c.expected, f.Shown());
  }
  // The sorted record indexes follow the rows.
  const CUIntArray& indexes = f.Body()->GetSortedIndexes();
  ASSERT_EQ(5, indexes.GetSize());
  EXPECT_EQ(4u, indexes[0]);
  EXPECT_EQ(3u, indexes[4]);
  // No sort and no groups: the records' order.
  f.report.GetColumns()->GetSortOrder()->Clear();
  f.report.Populate();
  EXPECT_EQ(L"a|b|c|d|e", f.Shown());
}

// The rows of a populate, described record by record in the order shown:
// the record's index (-1 for a group row: its caption), the row's index,
// child index, tree depth and whether it has a parent; then the sorted
// record indexes.
std::wstring DescribeRows(ReportFixture& f) {
  std::wstring text;
  for (int i = 0; i < f.Rows()->GetCount(); i++) {
    CXTPReportRow* pRow = f.Rows()->GetAt(i);
    wchar_t sz[96];
    swprintf(sz, 96, L"%d:%d/%d/%d/%d%s;", pRow->GetRecord() ? pRow->GetRecord()->GetIndex() : -1, pRow->GetIndex(),
             pRow->GetChildIndex(), pRow->GetTreeDepth(), pRow->GetParentRow() != nullptr,
             pRow->IsVisible() ? L"" : L"(hidden)");
    text += sz;
    if (pRow->IsGroupRow()) text += f.Label(pRow) + L";";
  }
  text += L"|";
  const CUIntArray& indexes = f.Body()->GetSortedIndexes();
  for (INT_PTR i = 0; i < indexes.GetSize(); i++) text += std::to_wstring(indexes[i]) + L",";
  return text;
}

TEST(ReportPopulate, RowsMadeInTheirOrderMatchRowsSortedAfterwards) {
  // Keys with ties, case differences, hidden, locked and filtered records;
  // the row compare function, set to the report's own order, takes the
  // populate through building the rows first and sorting them after.
  ReportFixture f;
  const LONG nLiveRows = CXTPReportRowAllocator::GetLiveCount();
  unsigned nSeed = 17;
  const wchar_t* names[] = {L"Beta", L"alpha", L"ALPHA", L"beta", L"Gamma", L"delta", L"alpha"};
  for (int i = 0; i < 200; i++) {
    nSeed = nSeed * 1103515245u + 12345u;
    wchar_t szRegion[16];
    // Regions that differ only in case are one group or two.
    swprintf(szRegion, 16, L"%c%u", (nSeed >> 24) % 2 ? L'R' : L'r', (nSeed >> 20) % 4);
    CXTPReportRecord* pRecord = f.Add(names[(nSeed >> 8) % 7], static_cast<double>((nSeed >> 12) % 9), szRegion);
    if ((nSeed >> 4) % 11 == 0) pRecord->SetVisible(FALSE);
    if ((nSeed >> 4) % 13 == 0) pRecord->SetLocked(TRUE);
  }
  const struct {
    bool byName, nameUp, byAmount, amountUp, groupByRegion, caseSensitive;
    const wchar_t* filter;
  } cases[] = {
      {true, true, false, true, false, false, L""},
      {true, false, false, true, false, true, L""},
      {false, true, true, false, false, false, L""},
      {true, true, true, false, false, false, L"a"},
      {false, true, true, true, true, false, L""},
      {true, false, false, true, true, true, L"l"},
      {true, true, true, true, true, false, L"r2"},
  };
  for (const auto& c : cases) {
    CXTPReportColumns* pColumns = f.report.GetColumns();
    pColumns->GetSortOrder()->Clear();
    pColumns->GetGroupsOrder()->Clear();
    if (c.byName) pColumns->GetSortOrder()->Add(f.pName);
    if (c.byAmount) pColumns->GetSortOrder()->Add(f.pAmount);
    if (c.groupByRegion) pColumns->GetGroupsOrder()->Add(f.pRegion);
    f.pName->SetSortIncreasing(c.nameUp);
    f.pAmount->SetSortIncreasing(c.amountUp);
    f.report.GetRecords()->SetCaseSensitive(c.caseSensitive);
    f.report.SetFilterText(c.filter);
    f.report.SetRowsCompareFunc(nullptr);
    f.report.Populate();
    const std::wstring made = DescribeRows(f);
    f.report.SetRowsCompareFunc(CompareRowsAlone);
    f.report.Populate();
    EXPECT_EQ(DescribeRows(f), made) << c.byName << c.byAmount << c.groupByRegion << c.caseSensitive;
    EXPECT_GT(f.Rows()->GetCount(), 20);
    // Every row of the populate before is gone, and every shown row is
    // alive: the groups start expanded, so every row is shown.
    EXPECT_EQ(nLiveRows + f.Rows()->GetCount(), CXTPReportRowAllocator::GetLiveCount());
  }
}

TEST(ReportPopulate, GroupsTwoLevelsInOnePass) {
  for (BOOL bCaseSensitive : {FALSE, TRUE}) {
    SCOPED_TRACE(bCaseSensitive);
    ReportFixture f;
    f.report.GetRecords()->SetCaseSensitive(bCaseSensitive);
    f.Add(L"one", 1, L"North");
    f.Add(L"two", 2, L"south");
    f.Add(L"three", 1, L"north");
    f.Add(L"four", 1, L"South");
    CXTPReportRecord* pNoItem = f.report.AddRecord(new CXTPReportRecord());
    pNoItem->AddItem(new CXTPReportRecordItemText(L"five"));
    f.report.GetColumns()->GetGroupsOrder()->Add(f.pRegion);
    f.report.GetColumns()->GetGroupsOrder()->Add(f.pAmount);
    f.report.GetColumns()->GetSortOrder()->Add(f.pName);
    f.report.Populate();
    // Rows without the grouped item gather under an empty caption.
    if (bCaseSensitive)
      EXPECT_EQ(L"||five|Region: North|Amount: 1|one|Region: South|Amount: 1|four|"
                L"Region: north|Amount: 1|three|Region: south|Amount: 2|two",
                f.Shown());
    else  // the group takes the caption of its first row in the order
      EXPECT_EQ(L"||five|Region: North|Amount: 1|one|three|Region: South|Amount: 1|four|"
                L"Amount: 2|two",
                f.Shown());
    // Levels and depths as the tree column indents them.
    CXTPReportRow* pOne = f.Rows()->GetAt(5);
    ASSERT_EQ(L"one", ReportFixture::Label(pOne));
    EXPECT_EQ(2, pOne->GetTreeDepth());
    EXPECT_EQ(2, pOne->GetGroupLevel());
    ASSERT_TRUE(pOne->GetParentRow() && pOne->GetParentRow()->IsGroupRow());
    EXPECT_EQ(f.Rows()->GetAt(3), pOne->GetParentRow()->GetParentRow());
    // Populate selects the first record row, passing over the group rows.
    EXPECT_EQ(0, f.Rows()->GetFocusedRowIndex());
    EXPECT_EQ(L"five", f.Selected());
  }
}

TEST(ReportPopulate, KeepsTheFocusedRecordAcrossPopulateAndReSort) {
  ReportFixture f;
  f.Add(L"c", 3, L"");
  CXTPReportRecord* pB = f.Add(L"b", 2, L"");
  f.Add(L"a", 1, L"");
  f.report.Populate();
  EXPECT_EQ(L"c", f.Selected());
  f.Rows()->SetFocusedRowIndex(1);  // b
  f.report.GetColumns()->GetSortOrder()->Add(f.pName);
  f.report.Populate();
  EXPECT_EQ(L"a|b|c", f.Shown());
  EXPECT_EQ(pB, f.report.GetFocusedRow()->GetRecord());
  EXPECT_EQ(L"b", f.Selected());

  f.pName->SetSortIncreasing(FALSE);
  f.report.ReSortRows();
  EXPECT_EQ(L"c|b|a", f.Shown());
  EXPECT_EQ(pB, f.report.GetFocusedRow()->GetRecord());
  EXPECT_EQ(1, f.report.GetFocusedRow()->GetIndex());
  // The records' selected flags decide, and no operation sets them.
  EXPECT_EQ(L"", f.Selected());

  // A refused clear keeps the old selection through a populate.
  f.Rows()->GetAt(2)->SetSelected(TRUE);
  f.parent.veto = 1;
  f.report.Populate();
  EXPECT_EQ(1, f.Selection()->GetCount());
}

TEST(ReportPopulate, ExpansionOfRecordRowsSurvivesGroupRowsStartExpanded) {
  ReportFixture f;
  CXTPReportRecord* pParent = f.Add(L"parent", 1, L"r");
  pParent->GetChilds()->Add(ReportFixture::Make(L"child", 2, L"r"));
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pRegion);
  f.report.Populate();
  EXPECT_EQ(L"Region: r|parent", f.Shown());  // a record starts collapsed
  f.Rows()->GetAt(1)->SetExpanded(TRUE);
  EXPECT_TRUE(pParent->IsExpanded());
  f.Rows()->GetAt(0)->SetExpanded(FALSE);
  EXPECT_EQ(L"Region: r", f.Shown());
  f.report.Populate();
  EXPECT_EQ(L"Region: r|parent|child", f.Shown());
}

TEST(ReportPopulate, VirtualModeShowsOneSharedRow) {
  ReportFixture f;
  f.report.GetRecords()->SetVirtualMode(ReportFixture::Make(L"v", 0, L""), 1000);
  f.report.Populate();
  EXPECT_TRUE(f.report.IsVirtualMode());
  EXPECT_EQ(1000, f.Rows()->GetCount());
  EXPECT_EQ(f.Rows()->GetAt(5), f.Rows()->GetAt(999));
  EXPECT_EQ(999, f.Rows()->GetAt(999)->GetIndex());
}

TEST(ReportPopulate, PrintsAGroupedReport) {
  ReportFixture f;
  const wchar_t* regions[] = {L"North", L"South", L"East"};
  for (int i = 0; i < 100; i++) {
    wchar_t name[16];
    swprintf(name, 16, L"item %02d", i);
    f.Add(name, i % 4, regions[i % 3]);
  }
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pRegion);
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pAmount);
  f.report.GetColumns()->GetSortOrder()->Add(f.pName);
  f.report.Populate();
  ASSERT_EQ(100 + 3 + 12, f.Rows()->GetCount());
  std::string out;
  for (int i = 0; i < f.Rows()->GetCount(); i++) {
    CXTPReportRow* pRow = f.Rows()->GetAt(i);
    const std::wstring label = ReportFixture::Label(pRow);
    out += std::string(static_cast<size_t>(pRow->GetTreeDepth()) * 2, ' ') +
           std::string(label.begin(), label.end()) + "\n";
  }
  std::printf("%s", out.c_str());
  EXPECT_EQ(0u, out.find("Region: East\n  Amount: 0\n    item 08\n    item 20\n"));
}

}  // namespace
