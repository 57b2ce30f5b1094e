// The attribute engine and the structure operations, each followed by the
// reference audit: sharing, copy on write, neighbours' lines, header cells,
// the header line properties, memory failures, rows and columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/edittable/tests/EditTableFixture.h"

using namespace edittable_test;

namespace {

using EditTableEngine = EditTableTest;

int CountOf(CList<CAppearance*>& list) { return static_cast<int>(list.GetCount()); }

TEST_F(EditTableEngine, ManyDefaultCellsShareOneNewAppearance) {
  Dimension(10, 100);
  auto a = Access(m_p);
  ASSERT_EQ(CountOf(a.Appearances()), 1);
  ASSERT_TRUE(Put(L"CellColors", L"All;All", L"Red").ok());
  // The headers keep the first; the 1,000 cells share one new one.
  ASSERT_EQ(CountOf(a.Appearances()), 2);
  EXPECT_EQ(a.Appearances().GetTail()->m_nRefs, 1000);
  const POSITION shared = m_p->GetCell(1, 1)->m_pAppearance;
  EXPECT_EQ(Get(L"CellColors", L"All;All"),
            Join({L"Red", L"None", L"None", L"None", L"None"}, FM()));
  ExpectReferencesAudited(m_p);
  // An equal value keeps every cell on its node.
  ASSERT_TRUE(Put(L"CellColors", L"All;All", L"Red").ok());
  EXPECT_EQ(m_p->GetCell(5, 50)->m_pAppearance, shared);
  EXPECT_EQ(CountOf(a.Appearances()), 2);
  // Two calls that arrive at equal appearances share one.
  ASSERT_TRUE(Put(L"CellColors", L"1;1", L"Blue").ok());
  ASSERT_TRUE(Put(L"CellColors", L"2;2", L"Blue").ok());
  EXPECT_EQ(m_p->GetCell(1, 1)->m_pAppearance, m_p->GetCell(2, 2)->m_pAppearance);
  EXPECT_EQ(CountOf(a.Appearances()), 3);
  ExpectReferencesAudited(m_p);
  // The last reference deletes.
  ASSERT_TRUE(Put(L"CellColors", L"1-2;1-2", L"Red").ok());
  EXPECT_EQ(CountOf(a.Appearances()), 2);
}

TEST_F(EditTableEngine, ItemsChangeOnlyTheirAttributes) {
  Dimension(3, 3);
  ASSERT_TRUE(Put(L"CellAlignment", L"2;2", FM() + L"Right").ok());
  EXPECT_EQ(Get(L"CellAlignment", L"2;2"), Join({L"Center", L"Right", L"Left"}, FM()));
  ASSERT_TRUE(Put(L"CellPadding", L"2;2", L"14" + FM() + FM() + FM() + FM() + L"5").ok());
  ASSERT_TRUE(Put(L"CellPadding", L"3;2", L"4").ok());
  // A value that is a leading part of another is still listed.
  EXPECT_EQ(Get(L"CellPadding", L"2-3;2"), Join({L"14", L"1", L"3", L"1", L"5"}, FM()) + RM() +
                                               Join({L"4", L"1", L"3", L"1", L"3"}, FM()));
  EXPECT_EQ(Get(L"CellPadding", L"1;1"), Join({L"4", L"1", L"3", L"1", L"3"}, FM()));
  EXPECT_EQ(Get(L"CellPadding", L"9;9"), L"");
  EXPECT_EQ(Get(L"CellMultilined", L"1;1"), L"0" + FM() + L"1");
  EXPECT_EQ(Get(L"CellEditMode", L"1;1"), L"Current" + FM() + L"Overwrite");
  EXPECT_EQ(Get(L"CellConv", L"1;1"), Join({L"None", L"None", L"", L"1", L"1", L"0"}, FM()));
  EXPECT_EQ(Get(L"CellImageLayout", L"1;1"), L"Clip");
  EXPECT_EQ(Get(L"CellSelPadding", L"1;1"), Join({Join({L"255", L"255", L"255", L"255"}, VM()),
                                                  Join({L"255", L"255", L"255", L"255"}, VM()),
                                                  Join({L"255", L"255", L"255", L"255"}, VM())},
                                                 FM()));
  EXPECT_EQ(Get(L"CellGridLines", L"1;1"), Join({L"Auto", L"Auto", L"Auto", L"Auto"}, FM()));
  EXPECT_EQ(Get(L"CellProtected", L"1;1"), L"0");
  EXPECT_EQ(Get(L"CellReadOnly", L"1;1"), L"0");
  EXPECT_EQ(Get(L"CellProtection", L"1;1"), L"None");
  EXPECT_EQ(Get(L"CellCase", L"1;1"), L"None");
  const std::wstring prompt = Get(L"CellPrompt", L"1;1");
  EXPECT_EQ(prompt.substr(0, 1), FM()) << "an empty prompt text first";
  const std::wstring font = Get(L"CellFont", L"1;1");
  EXPECT_NE(font.find(SVM()), std::wstring::npos);
  // An index that names nothing changes nothing.
  const int nBefore = CountOf(Access(m_p).Appearances());
  ASSERT_TRUE(Put(L"CellColors", L"0;1", L"Red").ok());
  ASSERT_TRUE(Put(L"CellColors", L"", L"Red").ok());
  EXPECT_EQ(CountOf(Access(m_p).Appearances()), nBefore);
}

TEST_F(EditTableEngine, ProtectionAndReadOnlyShareTheirBits) {
  Dimension(2, 2);
  ASSERT_TRUE(Put(L"CellProtection", L"1;1", L"SEL").ok());
  EXPECT_EQ(Get(L"CellProtection", L"1;1"), L"Selectable");
  ASSERT_TRUE(Put(L"CellReadOnly", L"1;1", L"1").ok());
  EXPECT_EQ(Get(L"CellProtection", L"1;1"), L"Read Only");
  ASSERT_TRUE(Put(L"CellProtected", L"1;1", L"1").ok());
  EXPECT_EQ(Get(L"CellProtection", L"1;1"), L"Full");
  EXPECT_EQ(Get(L"CellReadOnly", L"1;1"), L"0");
  // Without a current cell the first enterable cell becomes current.
  Access(m_p).SelPos() = CCellPosition(-1, -1);
  ASSERT_TRUE(Put(L"CellProtection", L"2;1", L"Full").ok());
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(1, 2));
}

TEST_F(EditTableEngine, LinesBetweenCellsAreStoredOnce) {
  Dimension(3, 3);
  // The right line of one cell is the left line of the next.
  ASSERT_TRUE(Put(L"CellGridLines", L"1;1", FM() + FM() + L"Red").ok());
  EXPECT_EQ(Get(L"CellGridLines", L"2;1"), Join({L"Red", L"Auto", L"Auto", L"Auto"}, FM()));
  ASSERT_TRUE(Put(L"CellGridLines", L"3;2", L"Blue").ok());
  EXPECT_EQ(Get(L"CellGridLines", L"2;2"), Join({L"Auto", L"Auto", L"Blue", L"Auto"}, FM()));
  // Above the first data row is the header row; with it hidden, the column
  // header's line colour.
  ASSERT_TRUE(Put(L"CellGridLines", L"2;1", FM() + L"Green").ok());
  EXPECT_EQ(m_p->GetCell(2, 0)->IsHeader(), TRUE);
  EXPECT_EQ(m_p->GetCellAppearanceAt(2, 0)->GetAttribute(0, kAttrBottomLine), L"Green");
  Access(m_p).ColHeaderRowFlags() &= ~kHeaderShown;
  ASSERT_TRUE(Put(L"CellGridLines", L"3;1", FM() + L"Yellow").ok());
  EXPECT_EQ(m_p->GetColumnHeader(3)->m_lineColor.GetText(), L"Yellow");
  EXPECT_EQ(Get(L"CellGridLines", L"3;1"), Join({L"Auto", L"Yellow", L"Auto", L"Auto"}, FM()));
  // A merged cell's top line runs along every column it spans.
  m_p->MergeCells(1, 3, 1, 0);
  ASSERT_TRUE(Put(L"CellGridLines", L"1;3", FM() + L"Red").ok());
  EXPECT_EQ(m_p->GetCellAppearanceAt(1, 2)->GetAttribute(0, kAttrBottomLine), L"Red");
  EXPECT_EQ(m_p->GetCellAppearanceAt(2, 2)->GetAttribute(0, kAttrBottomLine), L"Red");
  Access(m_p).RowHeaderColFlags() &= ~kHeaderShown;
  ASSERT_TRUE(Put(L"CellGridLines", L"1;2", L"Navy").ok());
  EXPECT_EQ(m_p->GetRowHeader(2)->m_lineColor.GetText(), L"Navy");
}

TEST_F(EditTableEngine, AllocationFailureKeepsWhatWasDoneAndReports) {
  Dimension(3, 3);
  static std::vector<std::wstring> s_reports;
  s_reports.clear();
  CZELEditTableCtrlTestAccess::SetMemoryReport([](LPCWSTR s) { s_reports.push_back(s); });
  // Distinct appearances per cell: each needs its own copy.
  for (int c = 1; c <= 3; ++c)
    ASSERT_TRUE(Put(L"CellPadding", std::to_wstring(c) + L";1", std::to_wstring(c)).ok());
  SetModifiedFlagClear();
  CZELEditTableCtrlTestAccess::AllocationsBeforeFailure() = 2;
  ASSERT_TRUE(Put(L"CellColors", L"All;1", L"Red").ok());
  CZELEditTableCtrlTestAccess::AllocationsBeforeFailure() = -1;
  ASSERT_EQ(s_reports.size(), 1u);
  EXPECT_EQ(s_reports[0],
            L"Error: Insufficient Memory\nOccurred in CZELEditTableCtrl::SetCellAppearance");
  EXPECT_EQ(Get(L"CellColors", L"1-2;1").substr(0, 3), L"Red");
  EXPECT_EQ(Get(L"CellColors", L"3;1").substr(0, 4), L"None");
  EXPECT_FALSE(IsModified()) << "a failed setter does not mark the control modified";
  CZELEditTableCtrlTestAccess::AllocationsBeforeFailure() = 0;
  ASSERT_TRUE(Put(L"HeaderColors", L"All;1", L"Red").ok());
  CZELEditTableCtrlTestAccess::AllocationsBeforeFailure() = -1;
  ASSERT_EQ(s_reports.size(), 2u);
  EXPECT_EQ(s_reports[1],
            L"Error: Insufficient Memory\nOccurred in CZELEditTableCtrl::SetHeaderAppearanceProp");
  CZELEditTableCtrlTestAccess::SetMemoryReport(nullptr);
}

TEST_F(EditTableEngine, HeaderCellsByTheirIndex) {
  Dimension(5, 3);
  auto colours = [&](int c, int r) {
    return std::wstring(m_p->GetCellAppearanceAt(c, r)->GetAttribute(0, kAttrTextColor));
  };
  ASSERT_TRUE(Put(L"HeaderColors", L"2;1", L"Red").ok());
  EXPECT_EQ(colours(1, 0), L"Red");
  EXPECT_EQ(colours(2, 0), L"None");
  EXPECT_EQ(colours(0, 0), L"None");
  ASSERT_TRUE(Put(L"HeaderColors", L"C1;3", L"Blue").ok());
  EXPECT_EQ(colours(0, 2), L"Blue");
  EXPECT_EQ(colours(1, 2), L"None");
  // "All" in either part takes the corner too.
  ASSERT_TRUE(Put(L"HeaderColors", L"All;1", L"Green").ok());
  for (int c = 0; c <= 5; ++c) EXPECT_EQ(colours(c, 0), L"Green") << c;
  EXPECT_EQ(colours(0, 2), L"Blue");
  ASSERT_TRUE(Put(L"HeaderColors", L"All;All", L"Navy").ok());
  for (int r = 0; r <= 3; ++r) EXPECT_EQ(colours(0, r), L"Navy") << r;
  EXPECT_EQ(colours(1, 1), L"None") << "data cells are no headers";
  // Text colour None and the flat header, the rest left.
  ASSERT_TRUE(Put(L"HeaderColors", L"3;1", L"None" + FM() + FM() + FM() + FM() + L"1").ok());
  EXPECT_EQ(Get(L"HeaderColors", L"3;1"), Join({L"None", L"None", L"None", L"None", L"1"}, FM()));
  EXPECT_EQ(Get(L"HeaderColors", L"2-3;1"),
            Join({L"Navy", L"None", L"None", L"None", L"0"}, FM()) + RM() +
                Join({L"None", L"None", L"None", L"None", L"1"}, FM()));
  ASSERT_TRUE(Put(L"HeaderMultilined", L"2;1", L"1").ok());
  EXPECT_EQ(Get(L"HeaderMultilined", L"2;1"), L"1");
  ASSERT_TRUE(Put(L"HeaderAlignment", L"2;1", L"T" + FM() + L"R").ok());
  EXPECT_EQ(Get(L"HeaderAlignment", L"2;1"), Join({L"Top", L"Right", L"Left"}, FM()));
  EXPECT_NE(Get(L"HeaderFont", L"2;1"), L"");
  ASSERT_TRUE(Put(L"HeaderPadding", L"2;1", L"7").ok());
  EXPECT_EQ(Get(L"HeaderPadding", L"2;1").substr(0, 2), L"7" + FM());
  EXPECT_EQ(Get(L"HeaderColors", L"9;1"), L"");
  EXPECT_EQ(Get(L"HeaderColors", L";"), L"");
}

TEST_F(EditTableEngine, HeaderLinesReadAndWriteSizesAndFlags) {
  Dimension(2, 2);
  auto a = Access(m_p);
  EXPECT_EQ(Get(L"HeaderColumn", L"1"), Join({L"40", L"1", L"1", L"0"}, FM()));
  EXPECT_EQ(Get(L"HeaderColumn", L"C1"), Get(L"HeaderColumn", L"1"));
  a.MinCellSize() = 8;
  ASSERT_TRUE(Put(L"HeaderColumn", L"1", L"5").ok());
  EXPECT_EQ(a.DefaultHeader()->m_fWidth, 8.0f);
  // Hiding the row-header column clears the control's flag; the corner's own
  // flag still reads shown.
  ASSERT_TRUE(Put(L"HeaderColumn", L"1", FM() + L"0").ok());
  EXPECT_EQ(a.RowHeaderColFlags() & kHeaderShown, 0);
  EXPECT_EQ(Get(L"HeaderColumn", L"1"), Join({L"8", L"1", L"1", L"0"}, FM()));
  ASSERT_TRUE(Put(L"HeaderColumn", L"1", L"" + FM() + L"1" + FM() + L"0" + FM() + L"1").ok());
  EXPECT_EQ(a.RowHeaderColFlags(), kHeaderShown | kHeaderFill);
  EXPECT_EQ(Get(L"HeaderColumn", L"2"), L"");
  SetModifiedFlagClear();
  ASSERT_TRUE(Put(L"HeaderColumn", L"2", L"99").ok());
  EXPECT_TRUE(IsModified()) << "an index naming nothing still marks the control modified";
  // Header rows: equal rows read as one item; unequal ones each, also when
  // one item is a substring of another (height 0 after 40).
  m_p->InsertRows(1, 2, 1, FALSE, TRUE, FALSE);
  EXPECT_EQ(m_p->GetHeaderRowCount(), 3);
  ASSERT_TRUE(Put(L"HeaderRow", L"All", L"40").ok());
  EXPECT_EQ(Get(L"HeaderRow", L"All"), Join({L"40", L"1", L"1", L"0"}, FM()));
  a.MinCellSize() = 1;
  m_p->GetRowHeader(2)->m_fHeight = 0;
  EXPECT_EQ(Get(L"HeaderRow", L"All"),
            Join({L"40", L"1", L"1", L"0"}, FM()) + RM() + Join({L"0", L"1", L"1", L"0"}, FM()));
  ASSERT_TRUE(Put(L"HeaderRow", L"3", L"12" + FM() + L"0").ok());
  EXPECT_EQ(m_p->GetRowHeader(2)->m_fHeight, 12.0f);
  EXPECT_EQ(m_p->IsRowShown(2), FALSE);
  ASSERT_TRUE(Put(L"HeaderRow", L"1", FM() + L"0").ok());
  EXPECT_EQ(a.ColHeaderRowFlags() & kHeaderShown, 0);
  // A column's width is written to its cell of every header row (no longer a
  // fill line, which the put's layout pass would size to the leftover).
  ASSERT_TRUE(Put(L"HeaderColumn", L"1", L"33" + FM() + FM() + FM() + L"0").ok());
  for (int r = 0; r < 3; ++r)
    EXPECT_EQ(static_cast<CHeader*>(m_p->GetCell(0, r))->m_fWidth, 33.0f) << r;
}

TEST_F(EditTableEngine, RecordsAreAppendedAndDeletedFromTheEnd) {
  Dimension(3, 4);
  auto a = Access(m_p);
  m_p->SetRecordCount(0);
  EXPECT_EQ(m_p->GetRecordCount(), 0);
  EXPECT_EQ(a.FreeRows().GetCount(), 4);
  ExpectReferencesAudited(m_p);
  // Appended records are copied from the last rows; free row arrays are reused.
  m_p->SetRecordCount(3);
  EXPECT_EQ(m_p->GetRecordCount(), 3);
  EXPECT_EQ(a.FreeRows().GetCount(), 1);
  for (int r = 1; r <= 3; ++r) {
    EXPECT_FALSE(m_p->GetCell(1, r)->IsHeader());
    EXPECT_TRUE(m_p->GetCell(0, r)->IsHeader());
  }
  ExpectReferencesAudited(m_p);
  // Inserting before record 1 copies record 1, not the header row.
  ASSERT_TRUE(Put(L"CellColors", L"All;1", L"Red").ok());
  const int nAt = m_p->InsertRows(1, 1, 1, FALSE, FALSE, TRUE);
  EXPECT_EQ(nAt, 1);
  EXPECT_EQ(Get(L"CellColors", L"2;1").substr(0, 3), L"Red");
  EXPECT_EQ(m_p->InsertRows(1, 0, 1, FALSE, FALSE, TRUE), -1);
  ExpectReferencesAudited(m_p);
}

TEST_F(EditTableEngine, BandRecordsAlternateTheirTemplateRows) {
  MakeBands(2, 2, 1);
  ASSERT_TRUE(Put(L"CellColors", L"1;1", L"Red").ok());   // first band row
  ASSERT_TRUE(Put(L"CellColors", L"3;1", L"Blue").ok());  // second band row
  const int nRows = m_p->GetRowCount();
  EXPECT_EQ(m_p->InsertRows(-1, 4, 2, FALSE, FALSE, FALSE), nRows);
  for (int rec = 1; rec <= 3; ++rec) {
    EXPECT_EQ(Get(L"CellColors", L"1;" + std::to_wstring(rec)).substr(0, 3), L"Red") << rec;
    EXPECT_EQ(Get(L"CellColors", L"3;" + std::to_wstring(rec)).substr(0, 4), L"Blue") << rec;
  }
}

TEST_F(EditTableEngine, CopiedCellsKeepButtonCaptionsAndDropFlashingTypes) {
  Dimension(2, 1);
  auto a = Access(m_p);
  auto* pButton = new CCellType;
  pButton->m_nType = kCellPushButton;
  pButton->m_data = kButtonCaptionCopied | kCellTypeEnabled;
  CCell* pCell = m_p->GetCell(1, 1);
  m_p->AssignCellType(pCell, a.CellTypes().AddTail(pButton));
  EXPECT_EQ(pCell->m_nFlags, 8u);
  pCell->m_strText = L"Go";
  m_p->GetCell(2, 1)->m_strText = L"text";
  m_p->SetRecordCount(3);
  EXPECT_EQ(m_p->GetCell(1, 3)->m_strText, L"Go");
  EXPECT_EQ(m_p->GetCell(2, 3)->m_strText, L"");
  ExpectReferencesAudited(m_p);

  // The last cells of a flashing type leave the list as they go.
  auto* pFlash = new CCellType;
  pFlash->m_nType = kCellFlashing;
  pFlash->m_data = reinterpret_cast<INT_PTR>(new CFlashingSettings);
  const POSITION posFlash = a.CellTypes().AddTail(pFlash);
  m_p->AssignCellType(m_p->GetCell(2, 3), posFlash);
  m_p->RegisterFlashing(pFlash);
  m_p->RegisterFlashing(pFlash);
  EXPECT_EQ(a.FlashingTypes().GetCount(), 1);
  m_p->SetRecordCount(2);
  EXPECT_EQ(a.FlashingTypes().GetCount(), 0);
  EXPECT_EQ(a.CellTypes().Find(pFlash), nullptr);
  EXPECT_FALSE(::KillTimer(m_p->GetSafeHwnd(), 2)) << "the last flashing cell stops timer 2";
  // The first flashing type in use starts it.
  auto* pOther = new CCellType;
  pOther->m_nType = kCellFlashing;
  pOther->m_data = reinterpret_cast<INT_PTR>(new CFlashingSettings);
  m_p->AssignCellType(m_p->GetCell(1, 2), a.CellTypes().AddTail(pOther));
  m_p->RegisterFlashing(pOther);
  EXPECT_TRUE(::KillTimer(m_p->GetSafeHwnd(), 2));
}

TEST_F(EditTableEngine, ShrinkingColumnsCutsBlocksAtTheNewEdge) {
  Dimension(5, 2);
  m_p->MergeCells(2, 1, 3, 1);
  m_p->MergeCells(4, 0, 1, 0);  // header block across the edge
  Access(m_p).SelPos() = CCellPosition(5, 2);
  m_p->SetColumnCount(3);
  EXPECT_EQ(m_p->GetColCount(), 4);
  EXPECT_EQ(m_p->GetCell(2, 1)->m_nMergeCols, 1);
  EXPECT_EQ(m_p->GetCell(2, 1)->m_nMergeRows, 1);
  EXPECT_EQ(m_p->GetMergeOrigin(3, 2), CCellPosition(2, 1));
  EXPECT_EQ(m_p->GetCell(3, 0)->m_nMergeCols, 0);
  EXPECT_EQ(Access(m_p).SelPos(), CCellPosition(-1, -1));
  EXPECT_EQ(Access(m_p).FieldCount(), 3);
  m_p->SetColumnCount(6);
  EXPECT_EQ(m_p->GetDataColumnCount(), 6);
  EXPECT_TRUE(m_p->GetCell(6, 0)->IsHeader());
  EXPECT_FALSE(m_p->GetCell(6, 2)->IsHeader());
  m_p->SetColumnCount(0);
  EXPECT_EQ(m_p->GetColCount(), 1);
  m_p->SetColumnCount(2);
  EXPECT_EQ(m_p->GetColCount(), 3);
  EXPECT_FALSE(m_p->IsHeaderColumn(1));
}

TEST_F(EditTableEngine, DeletingRowsMovesTheCurrentCellAndKeepsBlocks) {
  Dimension(2, 6);
  auto a = Access(m_p);
  a.SelPos() = CCellPosition(1, 6);
  m_p->DeleteRows(5, 2, TRUE, TRUE);
  EXPECT_EQ(a.SelPos(), CCellPosition(1, 4)) << "the last remaining row";
  a.SelPos() = CCellPosition(1, 4);
  m_p->DeleteRows(1, 1, TRUE, TRUE);
  EXPECT_EQ(a.SelPos(), CCellPosition(1, 3));
  // A block over the deleted rows is made again from its origin.
  m_p->MergeCells(1, 1, 0, 2);
  m_p->DeleteRows(3, 1, TRUE, TRUE);
  EXPECT_EQ(m_p->GetCell(1, 1)->m_nMergeRows, 1);
  EXPECT_EQ(m_p->GetMergeOrigin(1, 2), CCellPosition(1, 1));
  // A block that covers the row above an insertion grows by the rows inserted.
  m_p->SetRecordCount(4);
  m_p->MergeCells(1, 1, 0, 2);
  m_p->InsertRows(3, 2, 1, TRUE, FALSE, TRUE);
  EXPECT_EQ(m_p->GetCell(1, 1)->m_nMergeRows, 4);
  for (int r = 2; r <= 5; ++r) EXPECT_EQ(m_p->GetMergeOrigin(1, r), CCellPosition(1, 1)) << r;
  // Row 0 stays whatever is asked; the current cell never moves onto it.
  m_p->DeleteRows(0, 100, TRUE, TRUE);
  EXPECT_EQ(m_p->GetRowCount(), 1);
  EXPECT_EQ(m_p->GetCell(0, 0), a.DefaultHeader());
  EXPECT_EQ(a.SelPos(), CCellPosition(-1, -1));
  m_p->DeleteRows(-1, 1, TRUE, TRUE);
  m_p->SetRecordCount(2);
  EXPECT_EQ(m_p->GetRecordCount(), 2);
}

TEST_F(EditTableEngine, CancelAnswersOnlyInsideEvents) {
  auto a = Access(m_p);
  zel::testing::DispatchDriver d(m_p->GetIDispatch(FALSE));
  ASSERT_TRUE(d.SetProperty(L"Cancel", 1L).ok());
  EXPECT_EQ(d.GetProperty(L"Cancel").Long(), 0) << "outside events the set is ignored";
  ASSERT_TRUE(d.SetProperty(L"DefaultCancelBehavior", 7L).ok());
  EXPECT_EQ(d.GetProperty(L"DefaultCancelBehavior").Long(), 2);
  ASSERT_TRUE(d.SetProperty(L"DefaultCancelBehavior", 1L).ok());
  // An outermost event starts from the default; a nested one inherits.
  a.FireGotFocus();
  EXPECT_EQ(a.Cancel(), 1);
  EXPECT_EQ(a.EventDepth(), 0);
  a.EventDepth() = 1;
  ASSERT_TRUE(d.SetProperty(L"Cancel", 5L).ok());
  EXPECT_EQ(a.Cancel(), 0);
  a.FireLostFocus();
  EXPECT_EQ(a.Cancel(), 0) << "a nested event keeps the current answer";
  ASSERT_TRUE(d.SetProperty(L"Cancel", 2L).ok());
  EXPECT_EQ(d.GetProperty(L"Cancel").Long(), 2);
  a.EventDepth() = 0;
}

TEST_F(EditTableEngine, CountsBeyondTheProcessFailCleanly) {
  Dimension(3, 2);
  auto a = Access(m_p);
  zel::testing::DispatchDriver d(m_p->GetIDispatch(FALSE));
  // Asking for more cells than a process holds fails at once and changes nothing.
  for (const std::wstring& value :
       {L"3" + FM() + L"2000000000", L"2000000000" + FM() + L"2", L"3" + FM() + L"9000000"}) {
    const auto r = d.SetProperty(L"Dimension", value);
    EXPECT_FALSE(r.ok()) << testing::PrintToString(value);
    EXPECT_EQ(d.GetProperty(L"Dimension").Text(), L"3" + FM() + L"2");
    ExpectReferencesAudited(m_p);
  }
  EXPECT_EQ(a.Appearances().GetCount(), 1);
}

}  // namespace
