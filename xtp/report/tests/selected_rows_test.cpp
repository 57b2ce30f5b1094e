// The selection as blocks of display-row indexes: adding, removing and
// range selection, the blocks following expanded and collapsed rows, the
// walk over the selected rows, and the owner's say before each change.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "xtp/report/tests/ReportTesting.h"

namespace {

// Twenty shown rows and an empty selection.
struct SelectionFixture : ReportFixture {
  // Row i carries the label i, so indexes and labels agree. The logs are emptied last, because
  // populating and clearing can leave entries in them.
  SelectionFixture() {
    for (int i = 0; i < 20; i++) Add(std::to_wstring(i).c_str(), i, L"");
    report.Populate();
    Selection()->Clear();
    parent.codes.clear();
    parent.selectionKinds.clear();
  }
  CXTPReportRow* Row(int i) const { return Rows()->GetAt(i); }
  // The blocks are half open: "{4,7}" stands for rows 4, 5 and 6.
  std::string Blocks() const {
    std::string text;
    for (int i = 0; i < Selection()->GetBlockCount(); i++) {
      const SELECTED_BLOCK block = Selection()->GetBlock(i);
      text += "{" + std::to_string(block.nIndexBegin) + "," + std::to_string(block.nIndexEnd) + "}";
    }
    return text;
  }
};

// Each case runs its setup and then its step on a fixture of its own, so neither blocks nor the
// range anchor carry over. OnRowsInserted and OnRowsRemoved are called directly: they shift the
// block indexes while the report keeps its twenty rows.
TEST(ReportSelectedRows, BlockArithmetic) {
  using Step = std::function<void(SelectionFixture&)>;
  auto add = [](std::initializer_list<int> rows) {
    return Step([rows](SelectionFixture& f) {
      for (int i : rows) f.Selection()->Add(f.Row(i));
    });
  };
  // AddBlock and SelectBlock take both ends as included rows, in either order: AddBlock(6, 3)
  // means rows 3 to 6 and joins rows 2 to 4 into "{2,7}". Row 20 does not exist among twenty, so
  // the range to it leaves nothing selected. Two rows removed after row 3 are rows 4 and 5, so a
  // selected row 5 passes its selection to row 3.
  const struct {
    const char* name;
    Step setup, step;
    const char* blocks;
  } cases[] = {
      {"adding 5, 6, 4", add({5, 6, 4}), [](SelectionFixture&) {}, "{4,7}"},
      {"then 8 and 7 merge", add({5, 6, 4}), add({8, 7}), "{4,9}"},
      {"adding a held row", add({3, 4}), add({4}), "{3,5}"},
      {"adding before a block", add({6}), add({5}), "{5,7}"},
      {"removing 5 from {3, 8}",
       [](SelectionFixture& f) { f.Selection()->AddBlock(3, 7); },
       [](SelectionFixture& f) { f.Selection()->Remove(f.Row(5)); }, "{3,5}{6,8}"},
      {"removing a block's edge", add({3, 4}), [](SelectionFixture& f) { f.Selection()->Remove(f.Row(3)); },
       "{4,5}"},
      {"a range over part of a block joins it", add({2, 3, 4}),
       [](SelectionFixture& f) { f.Selection()->AddBlock(6, 3); }, "{2,7}"},
      {"Shift from anchor 10 to row 4", [](SelectionFixture&) {},
       [](SelectionFixture& f) { f.Selection()->SelectBlock(10, 4, FALSE); }, "{4,11}"},
      {"Shift again to row 12",
       [](SelectionFixture& f) { f.Selection()->SelectBlock(10, 4, FALSE); },
       [](SelectionFixture& f) { f.Selection()->SelectBlock(4, 12, FALSE); }, "{10,13}"},
      {"a third Shift still ranges from the anchor",
       [](SelectionFixture& f) {
         // The first range fixes the anchor at row 10. The second passes 4 as its start but still
         // runs from 10 to 12, and the third, passing 12, runs from 10 back to 8.
         f.Selection()->SelectBlock(10, 4, FALSE);
         f.Selection()->SelectBlock(4, 12, FALSE);
       },
       [](SelectionFixture& f) { f.Selection()->SelectBlock(12, 8, FALSE); }, "{8,11}"},
      {"Shift past the rows clears", add({1}),
       [](SelectionFixture& f) { f.Selection()->SelectBlock(3, 20, FALSE); }, ""},
      {"Ctrl+Shift adds a range", add({2, 3}),
       [](SelectionFixture& f) { f.Selection()->SelectBlock(6, 8, TRUE); }, "{2,4}{6,9}"},
      {"Ctrl+Shift joins what it meets", add({2, 3}),
       [](SelectionFixture& f) { f.Selection()->SelectBlock(4, 7, TRUE); }, "{2,8}"},
      {"Ctrl+Shift ending inside the selection does nothing", add({2, 3, 9}),
       [](SelectionFixture& f) { f.Selection()->SelectBlock(4, 7, TRUE); }, "{2,4}{9,10}"},
      {"expanding row 3 with two children inside {2, 6}",
       [](SelectionFixture& f) { f.Selection()->AddBlock(2, 5); },
       [](SelectionFixture& f) { f.Selection()->OnRowsInserted(3, 2); }, "{2,4}{6,8}"},
      {"collapsing it again",
       [](SelectionFixture& f) {
         // Of rows 2 to 5, rows 4 and 5 become 6 and 7, and the two new rows between are not
         // selected. Removing them again brings the second block back to {4,6}; the blocks then
         // touch but stay two.
         f.Selection()->AddBlock(2, 5);
         f.Selection()->OnRowsInserted(3, 2);
       },
       [](SelectionFixture& f) { f.Selection()->OnRowsRemoved(3, 2); }, "{2,4}{4,6}"},
      {"a hidden child selects its parent", add({5}),
       [](SelectionFixture& f) { f.Selection()->OnRowsRemoved(3, 2); }, "{3,4}"},
      {"a block ending among the hidden rows keeps its rows", add({2, 3, 4}),
       [](SelectionFixture& f) { f.Selection()->OnRowsRemoved(3, 2); }, "{2,4}"},
      {"rows inserted before a block move it", add({7, 8}),
       [](SelectionFixture& f) { f.Selection()->OnRowsInserted(2, 3); }, "{10,12}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SelectionFixture f;
    c.setup(f);
    c.step(f);
    EXPECT_EQ(c.blocks, f.Blocks());
  }
}

TEST(ReportSelectedRows, CountAtContainsAndWalk) {
  SelectionFixture f;
  f.Selection()->AddBlock(2, 3);
  f.Selection()->AddBlock(6, 7);
  EXPECT_EQ(4, f.Selection()->GetCount());
  // GetAt counts across the blocks: 0 and 1 are rows 2 and 3, so 2 is the first row of the second
  // block.
  EXPECT_EQ(f.Row(6), f.Selection()->GetAt(2));
  EXPECT_EQ(f.Row(3), f.Selection()->GetAt(1));
  EXPECT_EQ(nullptr, f.Selection()->GetAt(4));
  const struct {
    int row;
    BOOL selected;
  } rows[] = {{1, FALSE}, {2, TRUE}, {3, TRUE}, {4, FALSE}, {5, FALSE}, {6, TRUE}, {7, TRUE}, {8, FALSE}};
  for (const auto& r : rows) EXPECT_EQ(r.selected, f.Row(r.row)->IsSelected()) << r.row;
  std::string walked;
  POSITION pos = f.Selection()->GetFirstSelectedRowPosition();
  while (pos) walked += std::to_string(f.Selection()->GetNextSelectedRow(pos)->GetIndex()) + " ";
  EXPECT_EQ("2 3 6 7 ", walked);

  // Many blocks: every other row.
  for (int i = 0; i < 20; i += 2) f.Selection()->Add(f.Row(i));
  for (int i = 0; i < 20; i++)
    EXPECT_EQ(i % 2 == 0 || i == 3 || i == 7, f.Row(i)->IsSelected() != FALSE) << i;
  // A row of another section is never in the body's selection.
  CXTPReportRow* pStranger = f.report.CreateRow();
  pStranger->InitRow(&f.report, f.report.GetSectionFooter(), nullptr);
  // Index 2 is selected in the body, so the section alone makes the difference.
  pStranger->SetIndex(2);
  EXPECT_FALSE(f.Selection()->Contains(pStranger));
  // The row was never put into a rows collection, so the test releases it itself.
  pStranger->InternalRelease();
}

TEST(ReportSelectedRows, TheOwnerIsAskedAndMayRefuse) {
  SelectionFixture f;
  f.Selection()->Add(f.Row(1));
  f.Selection()->Add(f.Row(2));
  f.Selection()->Remove(f.Row(1));
  // Kind 0 is an add, 1 a remove and 2, further down, a clear. The extra parentheses keep the
  // commas within the braces from splitting the macro's arguments.
  EXPECT_EQ((std::vector<int>{0, 0, 1}), f.parent.selectionKinds);

  f.parent.veto = 1;
  EXPECT_FALSE(f.Selection()->Clear());
  // The owner was asked about the clear even though it refused, and the blocks stay as they were.
  EXPECT_EQ(2, f.parent.selectionKinds.back());
  EXPECT_EQ("{2,3}", f.Blocks());
  EXPECT_FALSE(f.Selection()->Add(f.Row(5)));
  f.Selection()->Remove(f.Row(2));
  EXPECT_EQ("{2,3}", f.Blocks());

  f.parent.veto = 0;
  // Resets the flag that earlier changes may have set, so that the TRUE below comes from this
  // Clear.
  f.Selection()->SetChanged(FALSE);
  EXPECT_TRUE(f.Selection()->Clear());
  EXPECT_TRUE(f.Selection()->IsChanged());
  // FALSE thus has two meanings: the owner refused, or there was nothing to change.
  EXPECT_FALSE(f.Selection()->Clear());  // nothing left

  // Select makes one row the only one; again it changes nothing.
  f.Selection()->Add(f.Row(4));
  EXPECT_TRUE(f.Selection()->Select(f.Row(7)));
  EXPECT_EQ("{7,8}", f.Blocks());
  EXPECT_FALSE(f.Selection()->Select(f.Row(7)));

  // A range tells the owner its ends.
  f.Selection()->SelectBlock(9, 5, FALSE);
  ASSERT_FALSE(f.parent.blocks.empty());
  // The owner gets the lower row first and both ends as included rows, unlike the half-open block
  // {5,10}.
  EXPECT_EQ(std::make_pair(5, 9), f.parent.blocks.back());
}

TEST(ReportSelectedRows, WithoutWindowNothingIsSent) {
  CXTPReportControl report;
  // A control without a window answers 0 to both calls; with the fixture's window the parent
  // receives the click exactly once.
  EXPECT_EQ(0, report.SendNotifyMessage(XTP_REPORT_NOTIFY_SELECTION_CHANGING));
  EXPECT_EQ(0, report.SendMessageToParent(nullptr, nullptr, nullptr, NM_CLICK, nullptr));
  ReportFixture f;
  POINT pt = {3, 4};
  f.report.SendMessageToParent(nullptr, nullptr, f.pName, NM_CLICK, &pt, 2);
  EXPECT_EQ(1, f.parent.Count(NM_CLICK));
}

}  // namespace
