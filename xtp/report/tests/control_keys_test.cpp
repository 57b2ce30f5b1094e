// The report's keyboard: navigation keys with and without multiple
// selection, Ctrl+A, Space with Ctrl, the tree keys, Tab between cells,
// the right-to-left exchange and NM_KEYDOWN after every key.
#include <gtest/gtest.h>

#include <string>

#include "ReportTesting.h"

namespace {

// Sends keys and characters to the report and compares the focused row, the selected rows, the
// shown rows and what the parent window was told. The table tests build a new fixture for each
// case, so no focus, selection or notification carries over. InputFixture supplies the rows and
// the recording parent, and KeyTreeFixture replaces its flat rows with a small tree. A test first
// places focus and selection with Start or FocusOn, then sends its keys. Rows are named by their
// labels, joined with a bar where there are several.
std::wstring W(const char* text) { return std::wstring(text, text + strlen(text)); }

TEST(ReportKeys, NavigationKeysWithAndWithoutMultipleSelection) {
  struct Case {
    const char* name;
    WORD vk;
    bool ctrl, shift;
    const char* focused;
    const wchar_t* multi;   // selection with multiple selection on
    const wchar_t* single;  // and off
  };
  // The focus starts on b, which alone is selected; all five rows show.
  const Case cases[] = {
      {"down", VK_DOWN, false, false, "c", L"c", L"c"},
      {"up", VK_UP, false, false, "a", L"a", L"a"},
      {"shift down", VK_DOWN, false, true, "c", L"b|c", L"c"},
      {"ctrl down moves the focus alone", VK_DOWN, true, false, "c", L"b", L"b"},
      {"home", VK_HOME, false, false, "a", L"a", L"a"},
      {"end", VK_END, false, false, "e", L"e", L"e"},
      {"shift end", VK_END, false, true, "e", L"b|c|d|e", L"e"},
      {"page down", VK_NEXT, false, false, "e", L"e", L"e"},
      {"page up", VK_PRIOR, false, false, "a", L"a", L"a"},
      {"ctrl a", 'A', true, false, "b", L"a|b|c|d|e", L"b"},
      {"ctrl shift a", 'A', true, true, "b", L"b", L"b"},
      {"ctrl space", VK_SPACE, true, false, "b", L"", L""},
      {"space alone", VK_SPACE, false, false, "b", L"b", L"b"},
      {"a key that does nothing", VK_F7, false, false, "b", L"b", L"b"},
  };
  for (const Case& c : cases) {
    // Both modes run through the same table; focus has to end on the same row in either, and only
    // the selection may differ.
    for (BOOL bMulti : {TRUE, FALSE}) {
      SCOPED_TRACE(std::string(c.name) + (bMulti ? " (multiple)" : " (single)"));
      InputFixture f;
      f.report.SetMultipleSelection(bMulti);
      f.Start(1, {1});
      f.Key(c.vk, c.ctrl, c.shift);
      EXPECT_EQ(W(c.focused), f.Focused());
      EXPECT_EQ(bMulti ? c.multi : c.single, f.Selected());
      // Exactly one notification is expected per key, including keys that change nothing.
      ASSERT_EQ(1u, f.parent.keys.size());
      EXPECT_EQ(static_cast<UINT>(c.vk), f.parent.keys[0].first);
      EXPECT_EQ(0x15u, f.parent.keys[0].second);  // the message's flags
    }
  }
}

TEST(ReportKeys, NoRowsStillSendsTheKeyNotification) {
  // Passing false leaves out the ready-made rows, so the key finds no row to move to.
  InputFixture f(false);
  f.report.Populate();
  f.Key(VK_DOWN);
  EXPECT_EQ(1u, f.parent.keys.size());
}

TEST(ReportKeys, ShiftRangesGrowAndShrinkFromTheirAnchor) {
  InputFixture f;
  f.Start(1, {1});
  // The anchor is b. Two steps down select b to d, one step up shrinks that to b and c. Two more
  // steps up pass through b alone and cross the anchor, which gives a and b.
  f.Key(VK_DOWN, false, true);
  f.Key(VK_DOWN, false, true);
  EXPECT_EQ(L"b|c|d", f.Selected());
  f.Key(VK_UP, false, true);
  EXPECT_EQ(L"b|c", f.Selected());
  f.Key(VK_UP, false, true);
  f.Key(VK_UP, false, true);
  EXPECT_EQ(L"a|b", f.Selected());
  // The range must stay one block, not a piece for every step taken.
  EXPECT_EQ(1, f.Selection()->GetBlockCount());
}

// p (expanded, children p1 and p2) and q.
struct KeyTreeFixture : InputFixture {
  KeyTreeFixture() : InputFixture(false) {
    CXTPReportRecord* p = Add(L"p", 1, L"x");
    // Expanded before the populate, so that p1 and p2 get rows of their own from the start.
    p->SetExpanded(TRUE);
    p->GetChilds()->Add(Make(L"p1", 1, L"x"));
    p->GetChilds()->Add(Make(L"p2", 1, L"x"));
    Add(L"q", 1, L"x");
    report.Populate();
    Layout();
  }
  // Searches the rows as they stand now, so a child under a collapsed parent gives -1. The index
  // of a label shifts with expansion: q is at 3 with p open and at 1 with p closed.
  int IndexOf(const wchar_t* label) const {
    for (int i = 0; i < Rows()->GetCount(); i++)
      if (Label(Rows()->GetAt(i)) == label) return i;
    return -1;
  }
  // The label must belong to a shown row, as the result of IndexOf is used unchecked for both
  // focus and selection.
  void FocusOn(const wchar_t* label) { Start(IndexOf(label), {IndexOf(label)}); }
};

TEST(ReportKeys, TreeKeysExpandCollapseAndWalkTheTree) {
  struct Case {
    const char* name;
    const wchar_t* from;
    bool collapsed;  // p collapsed first
    WORD vk;
    bool ctrl;
    const wchar_t* shown;
    const char* focused;
  };
  const Case cases[] = {
      {"left collapses", L"p", false, VK_LEFT, false, L"p|q", "p"},
      {"left goes to the parent", L"p2", false, VK_LEFT, false, L"p|p1|p2|q", "p"},
      {"left on a top leaf moves up", L"q", false, VK_LEFT, false, L"p|p1|p2|q", "p2"},
      {"right expands", L"p", true, VK_RIGHT, false, L"p|p1|p2|q", "p"},
      {"right goes to the first child", L"p", false, VK_RIGHT, false, L"p|p1|p2|q", "p1"},
      {"right on a leaf moves down", L"p1", false, VK_RIGHT, false, L"p|p1|p2|q", "p2"},
      {"return toggles", L"p", false, VK_RETURN, false, L"p|q", "p"},
      {"plus expands", L"p", true, VK_ADD, false, L"p|p1|p2|q", "p"},
      {"minus collapses", L"p", false, VK_SUBTRACT, false, L"p|q", "p"},
      {"ctrl minus collapses all", L"q", false, VK_SUBTRACT, true, L"p|q", "q"},
      {"ctrl plus expands all", L"q", true, VK_ADD, true, L"p|p1|p2|q", "q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyTreeFixture f;
    // Collapsing has to come before FocusOn, which looks up the index among the rows then shown.
    if (c.collapsed) f.Rows()->GetAt(0)->SetExpanded(FALSE);
    f.FocusOn(c.from);
    f.Key(c.vk, c.ctrl);
    EXPECT_EQ(c.shown, f.Shown());
    EXPECT_EQ(W(c.focused), f.Focused());
  }
}

TEST(ReportKeys, LockedRowsAndTheExpandAllSwitchStayAsTheyAre) {
  KeyTreeFixture f;
  f.FocusOn(L"p");
  f.Rows()->GetAt(0)->LockExpand(TRUE);
  // Each of these keys collapses p when it is not locked, as the table above shows.
  for (WORD vk : {VK_RETURN, VK_SUBTRACT, VK_LEFT}) f.Key(vk);
  EXPECT_EQ(L"p|p1|p2|q", f.Shown());
  // The lock is lifted first, so that only the switch can keep Ctrl and minus from collapsing the
  // tree.
  f.Rows()->GetAt(0)->LockExpand(FALSE);
  f.report.m_bExpandAllKeysOff = TRUE;
  f.Key(VK_SUBTRACT, true);
  EXPECT_EQ(L"p|p1|p2|q", f.Shown());
}

TEST(ReportKeys, InARightToLeftLayoutLeftActsAsRight) {
  KeyTreeFixture f;
  f.Rows()->GetAt(0)->SetExpanded(FALSE);
  f.FocusOn(L"p");
  f.report.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  // On a collapsed p, Left acting as itself would not expand anything; the children appear only if
  // it is taken as Right.
  f.Key(VK_LEFT);
  EXPECT_EQ(L"p|p1|p2|q", f.Shown());
  ASSERT_EQ(1u, f.parent.keys.size());
  // The parent is told the exchanged key, not the one that was pressed.
  EXPECT_EQ(static_cast<UINT>(VK_RIGHT), f.parent.keys[0].first);
}

TEST(ReportKeys, TabIsSwallowedWithoutFocusSubItemsAndMovesBetweenCellsWithThem) {
  InputFixture f;
  f.Start(1, {1});
  f.Char(VK_TAB);
  EXPECT_EQ(L"b", f.Focused());
  EXPECT_EQ(1, f.parent.Count(static_cast<int>(NM_CHAR)));
  // Without DLGC_WANTTAB a dialog keeps Tab for moving between its controls; the report asks for
  // it only while its cells can take the focus.
  EXPECT_EQ(0, ::SendMessageW(f.report.GetSafeHwnd(), WM_GETDLGCODE, 0, 0) & DLGC_WANTTAB);

  f.report.FocusSubItems(TRUE);
  EXPECT_NE(0, ::SendMessageW(f.report.GetSafeHwnd(), WM_GETDLGCODE, 0, 0) & DLGC_WANTTAB);
  f.report.SetFocusedColumn(f.pName);
  // The cells run Name, Amount, Region. From Name on row b the first Tab reaches Amount, the
  // second Region, and the third wraps to Name on row c.
  f.Char(VK_TAB);
  EXPECT_EQ(f.pAmount, f.report.GetFocusedColumn());
  f.Char(VK_TAB);
  f.Char(VK_TAB);  // past the last cell: the next row's first
  EXPECT_EQ(f.pName, f.report.GetFocusedColumn());
  EXPECT_EQ(L"c", f.Focused());
  f.Char(VK_TAB, true);  // and back
  EXPECT_EQ(f.pRegion, f.report.GetFocusedColumn());
  EXPECT_EQ(L"b", f.Focused());
  // Left and Right move between the cells too; the row stays.
  f.Key(VK_LEFT);
  EXPECT_EQ(f.pAmount, f.report.GetFocusedColumn());
  f.Key(VK_RIGHT);
  EXPECT_EQ(f.pRegion, f.report.GetFocusedColumn());
  EXPECT_EQ(L"b", f.Focused());
}

TEST(ReportKeys, UnfocusableCellsAreSkippedAndARefusedColumnStays) {
  InputFixture f;
  f.report.FocusSubItems(TRUE);
  f.Start(0, {0});
  f.report.SetFocusedColumn(f.pName);
  // Focusability is set on the single cell, so Amount is skipped in this row only. The search
  // starts after column 0 and goes forward to Region.
  f.Rows()->GetAt(0)->GetRecord()->GetItem(1)->SetFocusable(FALSE);
  EXPECT_EQ(f.pRegion, f.report.GetNextFocusableColumn(f.Rows()->GetAt(0), 0, 1));
  f.pRegion->SetVisible(FALSE);
  // With Amount unfocusable and Region hidden, no candidate is left to the right, and the result
  // is null.
  EXPECT_EQ(nullptr, f.report.GetNextFocusableColumn(f.Rows()->GetAt(0), 0, 1));
  f.pRegion->SetVisible(TRUE);
  f.parent.refuseFocus = TRUE;
  // A refusal by the parent makes the call fail and leaves the previous column focused.
  EXPECT_FALSE(f.report.SetFocusedColumn(f.pRegion));
  EXPECT_EQ(f.pName, f.report.GetFocusedColumn());
}

TEST(ReportKeys, PopulateFocusesTheFirstFocusableColumnWithFocusSubItems) {
  InputFixture f;
  f.report.FocusSubItems(TRUE);
  f.report.Populate();
  // No column was set beforehand, so the focus on Name comes from the populate itself.
  EXPECT_EQ(f.pName, f.report.GetFocusedColumn());
}

}  // namespace

namespace {

TEST(ReportKeys, F5ComputesTheFocusedRecordsFormulasAndShiftF5EveryRecords) {
  InputFixture f(false);
  // Item 0 of x and y sums item 2 of every record.
  for (const wchar_t* n : {L"x", L"y"}) f.Add(n, 0, L"1");
  f.Add(L"z", 0, L"2");
  f.report.Populate();
  CXTPReportRecords* pRecords = f.report.GetRecords();
  for (int i : {0, 1}) pRecords->GetAt(i)->GetItem(0)->SetFormula(L"SUM(R0C2:R*C3)");
  // The caption changes after the populate, so the sum must use the current text: 1 + 1 + 10 = 12,
  // where the old caption would give 4.
  pRecords->GetAt(2)->GetItem(2)->SetCaption(L"10");
  f.Start(0, {0});
  f.Key(VK_F5);
  EXPECT_EQ(L"12.000000", std::wstring(pRecords->GetAt(0)->GetItem(0)->GetCaption(nullptr)));
  // Record y has the same formula but still shows its label, because plain F5 computes the focused
  // record alone.
  EXPECT_EQ(L"y", std::wstring(pRecords->GetAt(1)->GetItem(0)->GetCaption(nullptr)));
  f.Key(VK_F5, false, true);
  EXPECT_EQ(L"12.000000", std::wstring(pRecords->GetAt(1)->GetItem(0)->GetCaption(nullptr)));
}

}  // namespace
