// A section keeping its rows in step with its records: inserting records
// with the group rows they need, removing them with the group rows they
// leave empty, expanding and collapsing, and the focus and the selection
// following the rows that move.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "xtp/report/tests/ReportTesting.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::testing::Bytes;

// Records a1, a2, a3 under group "Region: A" and b1 under "Region: B",
// sorted by name; every record row starts collapsed, group rows expanded.
struct GroupedFixture : ReportFixture {
  // Grouping and sorting are set before Populate, which builds the rows from them. The records are
  // added out of order, so the expected a1, a2, a3 comes from the sort and not from the adding.
  GroupedFixture() {
    report.GetColumns()->GetGroupsOrder()->Add(pRegion);
    report.GetColumns()->GetSortOrder()->Add(pName);
    pA2 = Add(L"a2", 2, L"A");
    Add(L"b1", 1, L"B");
    Add(L"a1", 1, L"A");
    Add(L"a3", 3, L"A");
    report.Populate();
  }
  // Finds shown rows only, so a record under a collapsed group gives -1. Where a label repeats, as
  // "Amount: 1" does under two regions, the uppermost row is returned.
  int IndexOf(const wchar_t* pszLabel) const {
    for (int i = 0; i < Rows()->GetCount(); i++)
      if (Label(Rows()->GetAt(i)) == pszLabel) return i;
    return -1;
  }
  // Looks the row up anew at each call, because indexes shift with every expand, collapse, insert
  // or removal. The label must be one that is shown, as the index goes straight into GetAt.
  CXTPReportRow* Row(const wchar_t* pszLabel) const { return Rows()->GetAt(IndexOf(pszLabel)); }
  CXTPReportRecord* pA2;
};

TEST(ReportSectionRows, CollapseOverTheFocusMovesItToTheCollapsedRow) {
  GroupedFixture f;
  EXPECT_EQ(L"Region: A|a1|a2|a3|Region: B|b1", f.Shown());
  f.Rows()->SetFocusedRowIndex(f.IndexOf(L"a3"));
  f.Selection()->Select(f.Row(L"b1"));
  f.Row(L"Region: A")->SetExpanded(FALSE);
  EXPECT_EQ(L"Region: A|Region: B|b1", f.Shown());
  // The focused a3 is hidden now, so the focus is on its group row. The selected b1 is not hidden;
  // it only moves from index 5 to 2.
  EXPECT_EQ(0, f.Rows()->GetFocusedRowIndex());
  EXPECT_EQ(L"b1", f.Selected());
  EXPECT_EQ(2, f.Row(L"b1")->GetIndex());
  // A focus behind the collapsed rows moves up with its row.
  f.Row(L"Region: A")->SetExpanded(TRUE);
  f.Rows()->SetFocusedRowIndex(f.IndexOf(L"b1"));
  f.Row(L"Region: A")->SetExpanded(FALSE);
  EXPECT_EQ(f.IndexOf(L"b1"), f.Rows()->GetFocusedRowIndex());
}

TEST(ReportSectionRows, ExpandUnderAFocusedRowKeepsFocusAndSelection) {
  GroupedFixture f;
  f.Row(L"Region: A")->SetExpanded(FALSE);
  f.Rows()->SetFocusedRowIndex(f.IndexOf(L"Region: B"));
  f.Selection()->Select(f.Row(L"Region: B"));
  f.Row(L"b1")->SetSelected(TRUE);
  f.Row(L"Region: A")->SetExpanded(TRUE);
  // Collapsed, the rows are Region: A, Region: B and b1. Expanding puts three rows in at index 1,
  // so the focus goes from 1 to 4 and stays on the same row.
  EXPECT_EQ(4, f.Rows()->GetFocusedRowIndex());
  EXPECT_EQ(L"Region: B|b1", f.Selected());
  // Every shown row carries its position.
  for (int i = 0; i < f.Rows()->GetCount(); i++) EXPECT_EQ(i, f.Rows()->GetAt(i)->GetIndex());
  // The whole report collapses and expands.
  f.report.CollapseAll();
  EXPECT_EQ(L"Region: A|Region: B", f.Shown());
  f.report.ExpandAll();
  EXPECT_EQ(L"Region: A|a1|a2|a3|Region: B|b1", f.Shown());
  EXPECT_EQ(f.parent.Count(XTP_REPORT_NOTIFY_ROW_EXPAND) > 0, true);
}

TEST(ReportSectionRows, RemovingAGroupsOnlyRecordRemovesItsGroupRows) {
  GroupedFixture f;
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pAmount);
  f.report.Populate();
  EXPECT_EQ(L"Region: A|Amount: 1|a1|Amount: 2|a2|Amount: 3|a3|Region: B|Amount: 1|b1", f.Shown());
  f.Selection()->Select(f.Row(L"a3"));
  CXTPReportRecord* pB1 = f.Row(L"b1")->GetRecord();
  // b1 is the only record under its Amount row, and that row the only one under Region: B, so both
  // group rows go with it.
  EXPECT_TRUE(f.report.RemoveRecord(pB1));
  EXPECT_EQ(L"Region: A|Amount: 1|a1|Amount: 2|a2|Amount: 3|a3", f.Shown());
  EXPECT_EQ(3, f.report.GetRecords()->GetCount());
  EXPECT_TRUE(f.report.RemoveRecord(f.pA2));
  EXPECT_EQ(L"Region: A|Amount: 1|a1|Amount: 3|a3", f.Shown());
  EXPECT_EQ(L"a3", f.Selected());
  EXPECT_EQ(2, f.report.GetSectionBody()->GetTree()->GetAt(0)->GetChilds(FALSE)->GetCount());
  // A group row goes with all its records.
  EXPECT_TRUE(f.report.RemoveRow(f.Row(L"Region: A")));
  EXPECT_EQ(L"", f.Shown());
  EXPECT_EQ(0, f.report.GetRecords()->GetCount());
  EXPECT_FALSE(f.report.RemoveRecord(nullptr));
}

// No Populate follows the inserts; the rows change in place. The record "0" needs a new group
// above the first and c1 one below the last, while a0 and b2 go into groups that exist.
TEST(ReportSectionRows, InsertRecordFindsItsPlaceAndMakesMissingGroups) {
  GroupedFixture f;
  f.Selection()->Select(f.Row(L"a3"));
  f.report.InsertRecord(ReportFixture::Make(L"a0", 0, L"A"));
  EXPECT_EQ(L"Region: A|a0|a1|a2|a3|Region: B|b1", f.Shown());
  f.report.InsertRecord(ReportFixture::Make(L"c1", 0, L"C"));
  f.report.InsertRecord(ReportFixture::Make(L"0", 0, L"0"));
  f.report.InsertRecord(ReportFixture::Make(L"b2", 0, L"B"));
  EXPECT_EQ(L"Region: 0|0|Region: A|a0|a1|a2|a3|Region: B|b1|b2|Region: C|c1", f.Shown());
  // The selection stays on a3 although the rows put in above it moved it from index 3 to 6.
  EXPECT_EQ(L"a3", f.Selected());
  for (int i = 0; i < f.Rows()->GetCount(); i++) EXPECT_EQ(i, f.Rows()->GetAt(i)->GetIndex());
  EXPECT_EQ(8, f.report.GetRecords()->GetCount());
  // Into a collapsed group: in the tree, not shown.
  f.Row(L"Region: B")->SetExpanded(FALSE);
  f.report.InsertRecord(ReportFixture::Make(L"b0", 0, L"B"));
  EXPECT_EQ(L"Region: 0|0|Region: A|a0|a1|a2|a3|Region: B|Region: C|c1", f.Shown());
  f.Row(L"Region: B")->SetExpanded(TRUE);
  EXPECT_EQ(L"Region: 0|0|Region: A|a0|a1|a2|a3|Region: B|b0|b1|b2|Region: C|c1", f.Shown());
  // A record whose key changed moves.
  CXTPReportRecord* pRecord = f.Row(L"a1")->GetRecord();
  // Item 2 is the region, which is the grouping key. UpdateRecord then takes the row out of
  // Region: A and puts it into Region: C, by name before c1.
  static_cast<CXTPReportRecordItemText*>(pRecord->GetItem(2))->SetValue(L"C");
  f.report.UpdateRecord(pRecord);
  EXPECT_EQ(L"Region: 0|0|Region: A|a0|a2|a3|Region: B|b0|b1|b2|Region: C|a1|c1", f.Shown());
}

TEST(ReportSectionRows, ChildRecordsOfAnUngroupedReport) {
  ReportFixture f;
  f.report.GetColumns()->GetSortOrder()->Add(f.pName);
  CXTPReportRecord* pParent = f.Add(L"p", 0, L"");
  f.Add(L"q", 0, L"");
  // Expanded before it has any children, so that the child rows are shown as soon as they are
  // inserted.
  pParent->SetExpanded(TRUE);
  f.report.Populate();
  f.report.InsertRecord(ReportFixture::Make(L"child2", 0, L""), pParent);
  f.report.InsertRecord(ReportFixture::Make(L"child1", 0, L""), pParent, 0, 0);
  EXPECT_EQ(L"p|child1|child2|q", f.Shown());
  CXTPReportRow* pChild = f.Rows()->GetAt(1);
  EXPECT_EQ(1, pChild->GetTreeDepth());
  EXPECT_EQ(f.Rows()->GetAt(0), pChild->GetParentRow());
  f.report.InsertRecord(ReportFixture::Make(L"o", 0, L""));
  EXPECT_EQ(L"o|p|child1|child2|q", f.Shown());
  // The rows of the two child records go together with their parent's.
  f.report.RemoveRecord(pParent);
  EXPECT_EQ(L"o|q", f.Shown());
}

// --- Random changes against a plain model of the shown rows

// The report's rows as the model expects them: groups by region, records
// by name, each group expanded or not, the selected labels.
struct ShownModel {
  // Map and set keep their contents in order, which stands in for the report's order by region and
  // name. A region must be erased with its last record, because Shown writes a group row for each
  // key.
  std::map<std::wstring, std::set<std::wstring>> groups;  // region -> names
  std::set<std::wstring> collapsed;
  // Holds names and group labels such as "Region: n" alike. A row that gets hidden has to leave
  // the set, since its size is compared with the report's count of selected rows.
  std::set<std::wstring> selected;
  std::vector<std::wstring> Shown() const {
    std::vector<std::wstring> shown;
    for (const auto& [region, names] : groups) {
      shown.push_back(L"Region: " + region);
      if (!collapsed.count(region))
        for (const auto& name : names) shown.push_back(name);
    }
    return shown;
  }
};

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

std::string CheckAgainst(const ShownModel& model, CXTPReportControl& report) {
  const std::vector<std::wstring> shown = model.Shown();
  CXTPReportRows* pRows = report.GetRows();
  // Compared first, because the loop below uses the report's row numbers as indexes into shown.
  if (pRows->GetCount() != static_cast<int>(shown.size()))
    return "row count " + std::to_string(pRows->GetCount()) + ", model " + std::to_string(shown.size());
  for (int i = 0; i < pRows->GetCount(); i++) {
    CXTPReportRow* pRow = pRows->GetAt(i);
    const std::wstring label = ReportFixture::Label(pRow);
    if (label != shown[static_cast<size_t>(i)]) return "row " + std::to_string(i) + " is " + Narrow(label);
    if (pRow->GetIndex() != i) return "row " + std::to_string(i) + " has index " + std::to_string(pRow->GetIndex());
    // The negations reduce the BOOL and the count to plain true or false, so that any nonzero
    // value means selected.
    if (!pRow->IsSelected() != !model.selected.count(label)) return "selection of " + Narrow(label);
    if (pRow->GetParentRows() && pRow->GetParentRows()->GetAt(pRow->GetChildIndex()) != pRow)
      return "child index of " + Narrow(label);
  }
  // The selection of each shown row has matched by now, so a difference here means that the report
  // counts something besides the selected shown rows, or that the model holds a label that is no
  // longer shown.
  if (report.GetSelectedRows()->GetCount() != static_cast<int>(model.selected.size()))
    return "selected count " + std::to_string(report.GetSelectedRows()->GetCount());
  return std::string();
}

TEST(ReportSectionRows, RandomChangesAgreeWithAPlainModel) {
  zel::testing::FuzzOptions options;
  options.count = 1500;
  zel::testing::FuzzBytes(
      {Bytes{0, 4, 8, 12, 1, 2, 3}, Bytes{0, 0, 0, 0, 6, 10, 14, 3, 7, 11, 2, 1, 5, 9}},
      [](const Bytes& steps) {
        CXTPReportControl report;
        report.GetColumns()->Add(new CXTPReportColumn(0, L"Name", 50));
        CXTPReportColumn* pRegion = new CXTPReportColumn(1, L"Region", 50);
        report.GetColumns()->Add(pRegion);
        report.GetColumns()->GetGroupsOrder()->Add(pRegion);
        report.GetColumns()->GetSortOrder()->Add(report.GetColumns()->GetAt(0));
        ShownModel model;
        // Makes every name unique, which the model needs because it knows rows by their labels
        // alone.
        int nNext = 0;
        const wchar_t* regions[] = {L"e", L"n", L"s", L"w"};
        const size_t nSteps = std::min<size_t>(steps.size(), 64);
        for (size_t s = 0; s < nSteps; s++) {
          // Each byte is one step: the remainder chooses insert, remove, expand or collapse, or a
          // selection change, and the quotient says where. Byte 14 is operation 2 with argument 3.
          const int op = steps[s] % 4;
          const int arg = steps[s] / 4;
          CXTPReportRows* pRows = report.GetRows();
          // With no rows every operation becomes an insert; otherwise arg % GetCount() below would
          // divide by zero.
          if (op == 0 || pRows->GetCount() == 0) {
            wchar_t name[16];
            swprintf(name, 16, L"%c%03d", L'a' + arg % 26, nNext++);
            CXTPReportRecord* pRecord = new CXTPReportRecord();
            pRecord->AddItem(new CXTPReportRecordItemText(name));
            pRecord->AddItem(new CXTPReportRecordItemText(regions[arg % 4]));
            report.InsertRecord(pRecord);
            model.groups[regions[arg % 4]].insert(name);
            // An insert skips the comparison at the end of the loop. It is checked with the next
            // step that gets there, or after the loop, so a reported step can show a difference
            // that an earlier insert made.
            continue;
          }
          CXTPReportRow* pRow = pRows->GetAt(arg % pRows->GetCount());
          const std::wstring label = ReportFixture::Label(pRow);
          if (op == 1) {
            // Removes a record, or a whole group.
            if (pRow->IsGroupRow()) {
              // "Region: " has 8 characters, so "Region: n" leaves "n", the key of the model's
              // maps and sets.
              const std::wstring region = label.substr(8);
              // The names have to leave the selection while the group still lists them, so this
              // comes before the erase of the region.
              for (const auto& name : model.groups[region]) model.selected.erase(name);
              model.groups.erase(region);
              model.collapsed.erase(region);
              model.selected.erase(label);
              report.RemoveRow(pRow);
            } else {
              // Read before RemoveRecord, which takes the row away and, with a group's last
              // record, its parent row too.
              const std::wstring region = ReportFixture::Label(pRow->GetParentRow()).substr(8);
              model.groups[region].erase(label);
              model.selected.erase(label);
              if (model.groups[region].empty()) {
                model.groups.erase(region);
                model.collapsed.erase(region);
                model.selected.erase(L"Region: " + region);
              }
              report.RemoveRecord(pRow->GetRecord());
            }
          } else if (op == 2) {
            if (!pRow->IsGroupRow()) continue;
            const std::wstring region = label.substr(8);
            if (pRow->IsExpanded()) {
              model.collapsed.insert(region);
              bool bHiddenSelected = false;
              // The erase stands left of the || so that it runs for every name; the other way
              // round the first hit would stop it and leave later names selected in the model.
              for (const auto& name : model.groups[region])
                bHiddenSelected = model.selected.erase(name) > 0 || bHiddenSelected;
              if (bHiddenSelected) model.selected.insert(label);  // the group stands for them
            } else {
              // Expanding leaves the selection alone: rows deselected by the collapse do not get
              // it back, and the group row keeps its own.
              model.collapsed.erase(region);
            }
            pRow->SetExpanded(!pRow->IsExpanded());
          } else {
            const bool bSelected = pRow->IsSelected() != FALSE;
            pRow->SetSelected(!bSelected);
            if (bSelected)
              model.selected.erase(label);
            else
              model.selected.insert(label);
          }
          const std::string reason = CheckAgainst(model, report);
          if (!reason.empty()) return "step " + std::to_string(s) + ": " + reason;
        }
        // Checks inserts at the end of the input, which no later step has compared, and covers an
        // empty input.
        return CheckAgainst(model, report);
      },
      options);
}

}  // namespace
