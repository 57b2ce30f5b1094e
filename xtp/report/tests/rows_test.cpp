// Rows in their tree and row collections: positions and ownership, virtual
// mode, neighbours, record and text search, the report's row order and a
// sort that stays sound under any comparison.
#include <gtest/gtest.h>

#include <cmath>

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <set>
#include <string>
#include <vector>

#include "mfc/core/Exceptions.h"
#include "xtp/report/XTPReportBehavior.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemNumber.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/tests/ReportTesting.h"
#include "zel/testing/Fuzz.h"

namespace {

using zel::testing::Bytes;

// Stands for a group row, whose class comes with grouping.
class GroupLikeRow : public CXTPReportRow {
 public:
  // This answer alone sets the row apart: GetNext and GetPrev can pass over such a row while it is
  // expanded, and CompareRows judges it by its first child.
  BOOL IsGroupRow() const override { return TRUE; }
};

// Rows numbered through their display index, held by one collection.
struct RowList {
  // The collection starts with the one reference that the destructor gives back. Each new row's
  // creation reference passes to the collection, so the tests don't release rows they have added.
  explicit RowList(int nCount) : pRows(new CXTPReportRows()) {
    for (int i = 0; i < nCount; i++) AddRow(new CXTPReportRow());
  }
  ~RowList() { pRows->InternalRelease(); }
  CXTPReportRow* AddRow(CXTPReportRow* pRow) {
    // The index is read before Add, while the count still equals the place the row is about to
    // take.
    pRow->SetIndex(pRows->GetCount());
    pRows->Add(pRow);
    return pRow;
  }
  CXTPReportRow* operator[](int i) const { return pRows->GetAt(i); }
  CXTPReportRows* pRows;
};

// Returns -2 for a row that is not in the list, which matches neither a real position nor the -1
// that the navigation cases use for "no row".
int IndexIn(const RowList& list, const CXTPReportRow* pRow) {
  for (int i = 0; i < list.pRows->GetCount(); i++)
    if (list[i] == pRow) return i;
  return -2;
}

TEST(ReportRows, PositionsLinksAndOwnership) {
  // The live count is compared with this baseline rather than with zero, so rows that are alive
  // for other reasons don't matter.
  const LONG nLive = CXTPReportRowAllocator::GetLiveCount();
  {
    RowList list(3);
    EXPECT_EQ(nullptr, list.pRows->GetAt(-1));
    EXPECT_EQ(nullptr, list.pRows->GetAt(3));
    EXPECT_EQ(2, list[2]->GetChildIndex());
    EXPECT_EQ(list.pRows, list[2]->GetParentRows());
    EXPECT_EQ(list[2], list[1]->GetNextSiblingRow());
    EXPECT_EQ(nullptr, list[2]->GetNextSiblingRow());

    CXTPReportRow* pInserted = new CXTPReportRow();
    list.pRows->InsertAt(1, pInserted);
    EXPECT_EQ(-1, pInserted->GetChildIndex());  // links untouched
    EXPECT_EQ(nullptr, pInserted->GetParentRows());
    // InsertAt places the row but sets neither its child index nor its parent collection, so the
    // positions need this refresh. Afterwards the new row reads 1 and the former third row, pushed
    // from 2 to 3, reads 3.
    list.pRows->RefreshChildIndices();
    EXPECT_EQ(1, pInserted->GetChildIndex());
    EXPECT_EQ(3, list[3]->GetChildIndex());

    CXTPReportRow* pStranger = new CXTPReportRow();
    // Removing a row the collection doesn't hold answers -1 and leaves its reference alone, so
    // pStranger can still be handed over by SetAt below.
    EXPECT_EQ(-1, list.pRows->Remove(pStranger));
    EXPECT_EQ(4, list.pRows->GetCount());
    EXPECT_FALSE(list.pRows->Contains(pStranger));
    list.pRows->SetAt(0, pStranger);  // the old row is released
    EXPECT_EQ(pStranger, list[0]);
    EXPECT_EQ(0, pStranger->GetChildIndex());
    // Place 9 lies beyond the four rows, and the call changes nothing: removing one row afterwards
    // leaves exactly three.
    list.pRows->SetAt(9, nullptr);
    EXPECT_EQ(1, list.pRows->Remove(pInserted));
    EXPECT_EQ(3, list.pRows->GetCount());

    // Growing insert: new places are null.
    list.pRows->InsertAt(5, new CXTPReportRow());
    // With three rows, an insert at 5 leaves places 3 and 4 null and puts the row at 5, which
    // makes six. SetSize(3) then drops that row, and the live count at the end shows that it was
    // released.
    EXPECT_EQ(6, list.pRows->GetCount());
    EXPECT_EQ(nullptr, list[4]);
    list.pRows->SetSize(3);
    EXPECT_EQ(3, list.pRows->GetCount());

    // The unary plus turns each lambda into a plain function pointer. Without it the four lambdas
    // have four different types and the braced list has no common element type.
    for (auto fault : {+[](CXTPReportRows* p) { p->InsertAt(-1, nullptr); },
                       +[](CXTPReportRows* p) { p->RemoveAt(3); },
                       +[](CXTPReportRows* p) { p->RemoveAt(-1); },
                       +[](CXTPReportRows* p) { p->SetSize(-1); }}) {
      bool bRaised = false;
      try {
        fault(list.pRows);
      } catch (CInvalidArgException* e) {
        // MFC exceptions are thrown as pointers, and whoever catches one must dispose of it
        // through Delete.
        e->Delete();
        bRaised = true;
      }
      EXPECT_TRUE(bRaised);
    }
    // A rejected call must leave the collection as it was. RemoveAt(3) is the nearest miss, one
    // past the last of three rows.
    EXPECT_EQ(3, list.pRows->GetCount());
  }
  // This stands outside the inner block because the destructor of the list has to release its rows
  // first.
  EXPECT_EQ(nLive, CXTPReportRowAllocator::GetLiveCount());
}

TEST(ReportRows, ClearResetsReleasedRowsAndFocus) {
  RowList list(3);
  CXTPReportRow* pKept = list[1];
  // The extra reference keeps the row alive through Clear, so that its reset state can be read
  // afterwards. It is given back at the end of the test.
  pKept->InternalAddRef();
  pKept->SetVisible(TRUE);
  list.pRows->SetFocusedRowIndex(1);
  EXPECT_EQ(pKept, list.pRows->GetFocusedRow());
  list.pRows->GetScreenRows()->Add(list[0]);
  // The row now stands in two lists, and this second reference covers its place among the screen
  // rows, which Clear empties as well.
  list[0]->InternalAddRef();
  list.pRows->Clear(TRUE);
  EXPECT_EQ(0, list.pRows->GetCount());
  EXPECT_FALSE(list.pRows->HasFocus());
  EXPECT_EQ(nullptr, list.pRows->GetFocusedRow());
  EXPECT_EQ(0, list.pRows->GetScreenRows()->GetSize());
  EXPECT_FALSE(pKept->IsVisible());
  // Clear resets the rows it lets go: a row that somebody still holds turns invisible and loses
  // its index, so it can't pass for a row in place.
  EXPECT_EQ(-1, pKept->GetIndex());
  pKept->InternalRelease();
}

// In virtual mode one row stands for every position. GetAt writes the asked index into it and
// returns it, so a pointer kept from an earlier call shows the index of the latest one.
TEST(ReportRows, VirtualModeAnswersWithTheSharedRow) {
  RowList list(0);
  CXTPReportRow* pShared = new CXTPReportRow();
  list.pRows->SetVirtualMode(pShared, 1000);
  EXPECT_EQ(1000, list.pRows->GetCount());
  // Positions outside 0 to 999 are not refused here, unlike in the normal mode, where GetAt
  // answers null for them.
  for (int i : {0, 999, 5000, -3}) {
    EXPECT_EQ(pShared, list.pRows->GetAt(i));
    EXPECT_EQ(i, pShared->GetIndex());
  }
  // The count of 1000 comes from SetVirtualMode alone; no rows are stored for it.
  EXPECT_EQ(0, list.pRows->m_arrRows.GetSize());
  // The baseline is taken while the shared row is alive, hence the expected drop by one after
  // Clear.
  const LONG nLive = CXTPReportRowAllocator::GetLiveCount();
  list.pRows->Clear(FALSE);  // releases the shared row
  EXPECT_EQ(nLive - 1, CXTPReportRowAllocator::GetLiveCount());
  EXPECT_FALSE(list.pRows->IsVirtualMode());
  EXPECT_EQ(0, list.pRows->GetCount());
}

TEST(ReportRows, ReserveSizeAllocatesOnceAndStaysEmpty) {
  RowList list(0);
  // The reserve changes capacity and not the count, and a negative second argument is accepted.
  list.pRows->ReserveSize(1000, -5);
  EXPECT_EQ(0, list.pRows->GetCount());
  CXTPReportRow** pStorage = nullptr;
  for (int i = 0; i < 1000; i++) {
    list.AddRow(new CXTPReportRow());
    // The address is noted once the first row is in. If a later Add had to grow the array, its
    // elements would normally move and the address would differ after row 1000.
    if (i == 0) pStorage = list.pRows->m_arrRows.GetData();
  }
  EXPECT_EQ(pStorage, list.pRows->m_arrRows.GetData());  // never moved
  list.pRows->ReserveSize(5000);  // not empty: nothing
  EXPECT_EQ(1000, list.pRows->GetCount());
}

TEST(ReportRows, NextAndPreviousCases) {
  // 0 row, 1 expanded group, 2 row, 3 expanded group, 4 expanded group.
  RowList list(0);
  list.AddRow(new CXTPReportRow());
  list.AddRow(new GroupLikeRow());
  list.AddRow(new CXTPReportRow());
  list.AddRow(new GroupLikeRow());
  list.AddRow(new GroupLikeRow());
  CXTPReportRow* pCollapsed = new GroupLikeRow();
  pCollapsed->m_bExpanded = FALSE;
  // With bSkip, expanded group rows are passed over, except that the search stops at the ends of
  // the list. From 2 forward, 3 is skipped and 4 is returned because it is the last row, though it
  // is an expanded group. From 4 backward, 3 is skipped and 2 is returned. With no starting row
  // both directions answer the first row.
  const struct {
    int nFrom;  // -1: no row
    BOOL bSkip;
    int nNext, nPrev;
  } cases[] = {
      {-1, FALSE, 0, 0}, {0, FALSE, 1, 0}, {0, TRUE, 2, 0}, {2, TRUE, 4, 0},
      {4, FALSE, 4, 3},  {4, TRUE, 4, 2},  {3, TRUE, 4, 2}, {1, TRUE, 2, 0},
  };
  for (const auto& c : cases) {
    CXTPReportRow* pFrom = c.nFrom == -1 ? nullptr : list[c.nFrom];
    EXPECT_EQ(c.nNext, IndexIn(list, list.pRows->GetNext(pFrom, c.bSkip))) << c.nFrom << c.bSkip;
    EXPECT_EQ(c.nPrev, IndexIn(list, list.pRows->GetPrev(pFrom, c.bSkip))) << c.nFrom << c.bSkip;
  }
  // A collapsed group row is a stop.
  list.pRows->SetAt(4, pCollapsed);
  // SetAt fills in the child index only, so the display index is set by hand, as AddRow does for
  // the other rows.
  pCollapsed->SetIndex(4);
  EXPECT_EQ(pCollapsed, list.pRows->GetNext(list[2], TRUE));
  // With no rows there is no first row to fall back on, so the answer is null.
  RowList empty(0);
  EXPECT_EQ(nullptr, empty.pRows->GetNext(nullptr, FALSE));
}

// Records with a text and a number item, and their rows in a control.
struct RecordRows {
  RecordRows() : pRecords(new CXTPReportRecords()), pRows(new CXTPReportRows()) {
    // The first argument is the item index the column shows. It must match the order in which Add
    // appends items: text at 0, number at 1.
    report.GetColumns()->Add(new CXTPReportColumn(0, L"Text", 50));
    report.GetColumns()->Add(new CXTPReportColumn(1, L"Number", 50));
  }
  // Rows are released before records because they hold references to them. The report is a member
  // and is destroyed after this body, so it outlives the rows that were initialised with it.
  ~RecordRows() {
    pRows->InternalRelease();
    pRecords->InternalRelease();
  }
  // The order of the calls matters to the tests: the record index given by pRecords->Add is what
  // CompareRows falls back on when nothing else tells two rows apart. With bNumber false the
  // record has no item 1 at all, and dNumber is ignored.
  CXTPReportRow* Add(LPCTSTR pszText, double dNumber, bool bNumber = true) {
    CXTPReportRecord* pRecord = pRecords->Add(new CXTPReportRecord());
    pRecord->AddItem(new CXTPReportRecordItemText(pszText));
    if (bNumber) pRecord->AddItem(new CXTPReportRecordItemNumber(dNumber));
    CXTPReportRow* pRow = report.CreateRow();
    pRow->InitRow(&report, nullptr, pRecord);
    pRow->SetIndex(pRows->GetCount());
    pRows->Add(pRow);
    return pRow;
  }
  CXTPReportColumn* Column(int n) { return report.GetColumns()->GetAt(n); }
  std::vector<std::wstring> Texts() {
    std::vector<std::wstring> texts;
    for (int i = 0; i < pRows->GetCount(); i++)
      texts.push_back(std::wstring(pRows->GetAt(i)->GetRecord()->GetItem(0)->GetCaption(nullptr)));
    return texts;
  }
  CXTPReportControl report;
  CXTPReportRecords* pRecords;
  CXTPReportRows* pRows;
};

TEST(ReportRows, FindTextCases) {
  RecordRows rr;
  rr.Add(L"", 1);
  rr.Add(L"Alpha beta", 2);
  rr.Add(L"gamma", 3);
  rr.Add(L"BETA", 4);
  // Flags 0 finds the text anywhere regardless of case, 1 asks for the whole caption regardless of
  // case, and 3 for the whole caption with its case. Flag 8 wants the caption to begin with the
  // text and minds case too: "beta" does not find "BETA".
  const struct {
    LPCTSTR pszText;
    UINT nFlags;
    // The row limits are inclusive, and nRowTo may lie past the end: 9 works with four rows. The
    // start position moves the first row tried, so from start row 2 "beta" passes "gamma" and
    // finds "BETA" in row 3, not "Alpha beta" in row 1.
    int nRowFrom, nRowTo, nItemFrom, nItemTo, nStartRow, nStartItem;
    LPCTSTR pszFound;  // the caption found, null for none
  } cases[] = {
      {L"beta", 0, 0, 9, 0, 0, 0, 0, L"Alpha beta"},
      {L"beta", 8, 0, 9, 0, 0, 0, 0, nullptr},     // must start the caption
      {L"Alpha", 8, 0, 9, 0, 0, 0, 0, L"Alpha beta"},
      {L"beta", 1, 0, 9, 0, 0, 0, 0, L"BETA"},     // equal ignoring case
      {L"beta", 2, 0, 9, 0, 0, 0, 0, L"Alpha beta"},
      {L"Alpha", 2, 0, 9, 0, 0, 0, 0, nullptr},
      {L"gamma", 3, 0, 9, 0, 0, 0, 0, L"gamma"},
      {L"GAMMA", 3, 0, 9, 0, 0, 0, 0, nullptr},
      {L"GAMMA", 0, 0, 9, 0, 0, 0, 0, L"gamma"},   // found upper-cased
      {L"GAMMA", 4, 0, 9, 0, 0, 0, 0, L"gamma"},   // flag 4 ignored
      {L"beta", 7, 0, 9, 0, 0, 0, 0, nullptr},     // no such mode
      {L"", 0, 0, 9, 0, 0, 0, 0, L"Alpha beta"},   // the empty caption never
      {L"", 1, 0, 9, 0, 0, 0, 0, nullptr},
      {L"", 3, 0, 9, 0, 0, 0, 0, nullptr},
      {L"beta", 0, 2, 9, 0, 0, 0, 0, L"BETA"},     // from row 2
      {L"beta", 0, 0, 1, 0, 0, 0, 0, L"Alpha beta"},
      {L"beta", 0, 0, 9, 0, 0, 2, 0, L"BETA"},     // start row 2
      {L"beta", 0, 0, 9, 1, 0, 0, 0, nullptr},     // item 1 only: numbers
      {L"3", 0, 0, 9, 0, 1, 0, 0, L"3"},           // the number's caption
  };
  for (const auto& c : cases) {
    CXTPReportRecordItem* pFound = rr.pRows->FindText(c.nRowFrom, c.nRowTo, c.nItemFrom, c.nItemTo,
                                                      c.nStartRow, c.nStartItem, c.pszText, c.nFlags);
    // A missing item becomes a visible marker, so that finding nothing and finding an item with an
    // empty caption give different results.
    const std::wstring found = pFound ? std::wstring(pFound->GetCaption(nullptr)) : L"(none)";
    EXPECT_EQ(std::wstring(c.pszFound ? c.pszFound : L"(none)"), found)
        << "case " << (&c - cases);
  }
  RowList empty(0);
  EXPECT_EQ(nullptr, empty.pRows->FindText(0, 9, 0, 9, 0, 0, L"x", 0));
}

TEST(ReportRows, FindRecordInTheTree) {
  RecordRows rr;
  CXTPReportRow* pTop = rr.Add(L"top", 1);
  CXTPReportRow* pChild = rr.Add(L"child", 2);
  // Move the second row under the first.
  pChild->InternalAddRef();
  // Remove releases the collection's reference. The one taken just before keeps the row alive, and
  // AddChild then takes it over, so no release follows.
  rr.pRows->Remove(pChild);
  pTop->AddChild(pChild);
  EXPECT_EQ(pTop, pChild->GetParentRow());
  EXPECT_TRUE(pChild->HasParent(pTop));
  EXPECT_FALSE(pTop->HasParent(pChild));
  EXPECT_TRUE(pChild->IsLastTreeRow());
  // pTop is now the only row on its level, yet it doesn't count as a last tree row, since it has
  // no parent row.
  EXPECT_FALSE(pTop->IsLastTreeRow());
  EXPECT_TRUE(pTop->HasChildren());
  // Find looks through the collection's own rows only; FindInTree goes down into their children as
  // well.
  EXPECT_EQ(nullptr, rr.pRows->Find(pChild->GetRecord()));
  EXPECT_EQ(pChild, rr.pRows->FindInTree(pChild->GetRecord()));
  EXPECT_EQ(pTop, rr.pRows->Find(pTop->GetRecord()));
  CXTPReportRow* pLoose = new CXTPReportRow();
  // Asked with FALSE, a row without children answers null, so a caller must check before using the
  // collection.
  EXPECT_EQ(nullptr, pLoose->GetChilds(FALSE));
  EXPECT_FALSE(pLoose->HasChildren());
  EXPECT_EQ(nullptr, pLoose->GetNextSiblingRow());
  pLoose->InternalRelease();
}

TEST(ReportRows, CompareRowsCases) {
  RecordRows rr;
  CXTPReportRow* a = rr.Add(L"b", 2);
  CXTPReportRow* b = rr.Add(L"a", 2);
  CXTPReportRow* c = rr.Add(L"a", 1, false);  // no number item
  CXTPReportColumnOrder* pSort = rr.report.GetColumns()->GetSortOrder();
  CXTPReportColumnOrder* pGroups = rr.report.GetColumns()->GetGroupsOrder();
  // No orders: the record index decides.
  EXPECT_EQ(-1, CompareRows(a, b));
  EXPECT_EQ(1, CompareRows(b, a));
  EXPECT_EQ(0, CompareRows(a, a));
  // a and b both hold 2, so the column leaves them tied and the record index decides, 0 before 1.
  pSort->Add(rr.Column(1));  // numbers equal for a and b; c has none
  EXPECT_EQ(-1, CompareRows(a, b));
  // c was added without its number, so this column can't place it. The record indexes 2 and 0 give
  // 1.
  EXPECT_EQ(1, CompareRows(c, a));  // missing item: the column is skipped
  pSort->InsertAt(0, rr.Column(0));
  EXPECT_GT(CompareRows(a, b), 0);  // "b" after "a"
  rr.Column(0)->SetSortIncreasing(FALSE);
  EXPECT_LT(CompareRows(a, b), 0);
  // A group column comes before the sort order, by its direction.
  pSort->Clear();
  pGroups->Add(rr.Column(0));
  EXPECT_LT(CompareRows(a, b), 0);
  rr.Column(0)->SetSortIncreasing(TRUE);
  EXPECT_GT(CompareRows(a, b), 0);
  // With this off, the group column no longer takes part in the comparison. The text would put a,
  // "b", after b, "a", but the record index now puts a first.
  rr.Column(0)->m_bAutoSortWhenGrouped = FALSE;
  EXPECT_EQ(-1, CompareRows(a, b));
  rr.Column(0)->m_bAutoSortWhenGrouped = TRUE;
  // For insertion a difference in a later group column puts the row first.
  pGroups->InsertAt(0, rr.Column(1));
  rr.Column(0)->SetSortIncreasing(FALSE);
  // The numbers are equal and the texts differ, so the answer is -1 whichever row comes first, and
  // the column's direction plays no part. Such a comparison can find a place for a new row but
  // can't order a whole list.
  EXPECT_EQ(-1, CompareRowsForInsert(b, a));
  EXPECT_EQ(-1, CompareRowsForInsert(a, b));
  EXPECT_EQ(0, CompareRowsForInsert(a, a));

  // Group rows: by their first children; a group row and a record row
  // compare equal.
  GroupLikeRow* g1 = new GroupLikeRow();
  GroupLikeRow* g2 = new GroupLikeRow();
  // rr.pRows keeps its own references to a and b, so each group row needs one to release with its
  // children.
  a->InternalAddRef();
  b->InternalAddRef();
  g1->AddChild(a);
  g2->AddChild(b);
  // Each group row is represented by its first child, so this pair must get the same answer as a
  // and b themselves.
  EXPECT_EQ(CompareRows(a, b), CompareRows(g1, g2));
  EXPECT_EQ(0, CompareRows(g1, a));
  GroupLikeRow* g3 = new GroupLikeRow();
  // g3 has no child to compare by, and the comparison answers 0 instead of failing.
  EXPECT_EQ(0, CompareRows(g1, g3));
  for (CXTPReportRow* g : {static_cast<CXTPReportRow*>(g1), static_cast<CXTPReportRow*>(g2),
                           static_cast<CXTPReportRow*>(g3)})
    g->InternalRelease();
}

// It calls every pair equal, so any movement of rows under it would come from the sort itself.
int CALLBACK CompareNothing(const CXTPReportRow**, const CXTPReportRow**) { return 0; }

// Unlike CompareRows it does not fall back on the record index. Rows with equal texts answer 0,
// and only a stable sort keeps their order.
int CALLBACK CompareTexts(const CXTPReportRow** p1, const CXTPReportRow** p2) {
  return std::wcscmp((*p1)->GetRecord()->GetItem(0)->GetCaption(nullptr),
                     (*p2)->GetRecord()->GetItem(0)->GetCaption(nullptr));
}

TEST(ReportRows, SortFollowsTheOrderAndIsStable) {
  RecordRows rr;
  const struct {
    LPCTSTR pszText;
    double dNumber;
  } data[] = {{L"d", 2}, {L"a", 1}, {L"c", 2}, {L"b", 1}, {L"e", 2}, {L"f", 1}};
  // This makes 180 rows but only six numbers, 1, 2, 11, 12, 21 and 22, with 30 rows to each, so
  // ties are plentiful.
  for (int n = 0; n < 30; n++)  // past one insertion run
    for (const auto& d : data) rr.Add(d.pszText, d.dNumber + 10 * (n % 3));
  rr.report.GetColumns()->GetSortOrder()->Add(rr.Column(1));
  rr.pRows->Sort();
  // Equal numbers keep record order: the record index decides.
  for (int i = 1; i < rr.pRows->GetCount(); i++) {
    const CXTPReportRow* p = rr.pRows->GetAt(i - 1);
    const CXTPReportRow* q = rr.pRows->GetAt(i);
    // The test is strict because the record index tells any two of these rows apart; a 0 here
    // would mean a row standing twice.
    ASSERT_LT(CompareRows(p, q), 0) << i;
  }
  // A comparison that answers 0 keeps the order as it is.
  std::vector<CXTPReportRow*> before(rr.pRows->m_arrRows.GetData(),
                                     rr.pRows->m_arrRows.GetData() + rr.pRows->GetCount());
  // The unchanged order matters below too: `before` stays a true record of the input to the sort
  // by text.
  rr.pRows->SortBy(CompareNothing);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), rr.pRows->m_arrRows.GetData()));
  // By text only: equal texts stay in their order.
  rr.pRows->SortBy(CompareTexts);
  for (int i = 1; i < rr.pRows->GetCount(); i++) {
    const CXTPReportRow* p = rr.pRows->GetAt(i - 1);
    const CXTPReportRow* q = rr.pRows->GetAt(i);
    const int nText = CompareTexts(&p, &q);
    ASSERT_LE(nText, 0) << i;
    if (nText == 0) {
      // Gives a row's position ahead of the text sort. Two rows with the same text must still have
      // rising positions.
      const auto pos = [&](const CXTPReportRow* r) {
        return std::find(before.begin(), before.end(), r) - before.begin();
      };
      ASSERT_LT(pos(p), pos(q)) << i;
    }
  }
}

// Sort keeps numbers and captions beside the rows to compare them in
// place; whatever the items, its order must be the comparison's own.
TEST(ReportRows, SortWithKeptKeysMatchesTheComparison) {
  const struct {
    const char* name;
    BOOL caseSensitive;
    int sort0, sort1, group;  // item indexes, -1 none
    BOOL increasing0;
  } orders[] = {
      {"text, case-blind", FALSE, 0, -1, -1, TRUE},
      {"text, case-sensitive, down", TRUE, 0, -1, -1, FALSE},
      {"number then text", FALSE, 1, 0, -1, TRUE},
      {"number down then text", FALSE, 1, 0, -1, FALSE},
      {"grouped by text, by number", FALSE, 1, -1, 0, TRUE},
      {"grouped by number, by text", TRUE, 0, -1, 1, FALSE},
  };
  // The texts include pairs that differ in case alone, one that is the beginning of another, an
  // empty one and letters outside ASCII, so case-blind and case-sensitive order part ways.
  const wchar_t* texts[] = {L"Name b", L"name B", L"Name a", L"NAME", L"", L"Name b2", L"\x00e9t\x00e9", L"\x00c9T\x00c9"};
  for (const auto& order : orders) {
    SCOPED_TRACE(order.name);
    RecordRows rr;
    rr.pRecords->SetCaseSensitive(order.caseSensitive);
    // The fixed seed gives the same records in every run. The generator relies on unsigned
    // arithmetic wrapping around, which is well defined.
    unsigned seed = 99;
    for (int i = 0; i < 200; i++) {
      seed = seed * 1103515245u + 12345u;
      CXTPReportRecord* pRecord = rr.pRecords->Add(new CXTPReportRecord());
      // Each record gets one peculiarity at most: 7 puts a number item in the text column, 6 a
      // fixed group caption, 5 a sort priority from 0 to 2, 4 leaves out the second item, and 3
      // makes it a percent number. A single column thus mixes items that can and can't be compared
      // by the same kind of key.
      const unsigned kind = (seed >> 8) % 8;
      CXTPReportRecordItem* pText =
          kind == 7 ? static_cast<CXTPReportRecordItem*>(new CXTPReportRecordItemNumber(seed % 5))
                    : new CXTPReportRecordItemText(texts[(seed >> 12) % 8]);
      if (kind == 6) pText->SetGroupCaption(L"fixed");
      if (kind == 5) pText->SetSortPriority(static_cast<int>(seed % 3));
      pRecord->AddItem(pText);
      if (kind != 4) {
        // Only the values 0 to 3 occur, so 200 rows tie often and the next column or the record
        // index has to decide.
        const double dValue = static_cast<double>((seed >> 16) % 4);
        pRecord->AddItem(kind == 3 ? new CXTPReportRecordItemPercentNumber(dValue)
                                   : new CXTPReportRecordItemNumber(dValue));
      }
      CXTPReportRow* pRow = rr.report.CreateRow();
      pRow->InitRow(&rr.report, nullptr, pRecord);
      rr.pRows->Add(pRow);
    }
    CXTPReportColumns* pColumns = rr.report.GetColumns();
    pColumns->GetSortOrder()->Add(rr.Column(order.sort0));
    if (order.sort1 >= 0) pColumns->GetSortOrder()->Add(rr.Column(order.sort1));
    if (order.group >= 0) pColumns->GetGroupsOrder()->Add(rr.Column(order.group));
    // Only the first sort column changes direction; the second column and the group column keep
    // theirs.
    rr.Column(order.sort0)->SetSortIncreasing(order.increasing0);
    EXPECT_TRUE(SortMatchesTheComparison(rr.pRows));
  }
}

// An item ordered by its value that gives a key of its own: exact, near
// (a coarse number that leaves ties to Compare), or a text; in one of two
// families whose keys order only their own; or none.
class KeyedItem : public CXTPReportRecordItem {
 public:
  enum Mode { kExact, kNear, kNearInfinite, kText, kNone };
  KeyedItem(int nValue, Mode mode, int nFamily)
      : m_nValue(nValue), m_mode(mode), m_nFamily(nFamily) {
    // Zero padding and the shift by 50000 make the text order equal the order of the values: -20
    // becomes "49980" and 19 becomes "50019". Without the shift, minus signs would spoil that.
    m_strText.Format(nFamily == 0 ? L"%05d" : L"x%05d", nValue + 50000);
  }
  // This is the reference order: it looks at the value alone, whatever the mode or family. The
  // cast requires that the other item is a KeyedItem too, so a column must not mix in other
  // classes.
  int Compare(CXTPReportColumn*, CXTPReportRecordItem* pItem) override {
    const int nOther = static_cast<KeyedItem*>(pItem)->m_nValue;
    return m_nValue == nOther ? 0 : (m_nValue < nOther ? -1 : 1);
  }
  BOOL GetSortKey(CXTPReportColumn*, XTP_REPORTRECORDITEM_SORTKEY* pKey) override {
    // Only the addresses of the two elements matter, as the identities of the families. The array
    // is static so that all items of a family give the same address.
    static const char kFamilies[2] = {};
    if (m_mode == kNone) return FALSE;
    pKey->pFamily = &kFamilies[m_nFamily];
    // The offset makes a mix-up of families visible. In exact mode -5 in the second family has key
    // 999995 and 10 in the first has key 10, so comparing the keys would reverse what Compare
    // says.
    const double dOffset = m_nFamily == 0 ? 0 : 1e6;
    switch (m_mode) {
      case kExact:
        pKey->nKind = xtpReportSortKeyNumber;
        pKey->dNumber = dOffset + m_nValue;
        break;
      case kNear:
        // Four values to a key, apart by less than rounding: Compare decides.
        pKey->nKind = xtpReportSortKeyNearNumber;
        // In the first family 4 to 7 all give 1000. Integer division truncates toward zero, so -3
        // to 3 all give 0.
        pKey->dNumber = dOffset + (m_nValue / 4) * 1000.0;
        // For 7 the key becomes 1000 times 1 - 3e-14, slightly below the 1000 of 4. A sort that
        // trusted the bare numbers would put 7 before 4.
        pKey->dNumber *= 1 - 1e-14 * (m_nValue % 4);  // against the order of the values
        break;
      case kNearInfinite:
        // Near keys whose ends lie beyond every number: equal infinities
        // are near, an infinity and a number are not.
        pKey->nKind = xtpReportSortKeyNearNumber;
        // With values from -20 to 19, those from -20 to -16 share minus infinity and those from 16
        // to 19 share plus infinity. Subtracting equal infinities gives NaN, so a nearness test by
        // difference alone would miss these ties.
        pKey->dNumber = m_nValue < -15 ? -HUGE_VAL : m_nValue > 15 ? HUGE_VAL : dOffset + m_nValue;
        break;
      default:
        pKey->nKind = xtpReportSortKeyText;
        // The key borrows the address of the item's own string. The text is therefore built once
        // in the constructor and has to stay unchanged while keys are in use.
        pKey->pText = &m_strText;
        break;
    }
    return TRUE;
  }

 private:
  int m_nValue;
  Mode m_mode;
  int m_nFamily;
  CString m_strText;
};

// Items with keys of their own sort as their comparison orders them, the
// near keys asked where rounding leaves them, keys of another family or
// kind never compared with each other.
TEST(ReportRows, SortWithItemKeysMatchesTheComparison) {
  const struct {
    const char* name;
    // With two modes listed, items of both kinds meet in the same column, so some pairs have no
    // keys that can be compared.
    std::vector<KeyedItem::Mode> modes;  // chosen in turn
    bool bTwoFamilies, bTwoColumns, bGroup, bIncreasing;
  } cases[] = {
      {"exact", {KeyedItem::kExact}, false, false, false, true},
      {"near", {KeyedItem::kNear}, false, false, false, true},
      {"near, down", {KeyedItem::kNear}, false, false, false, false},
      {"near, infinite at the ends", {KeyedItem::kNearInfinite}, false, false, false, true},
      {"near, infinite at the ends, down", {KeyedItem::kNearInfinite}, false, false, false, false},
      {"text", {KeyedItem::kText}, false, false, false, true},
      {"near in two families", {KeyedItem::kNear}, true, false, false, true},
      {"exact and near", {KeyedItem::kExact, KeyedItem::kNear}, false, false, false, true},
      {"near and none", {KeyedItem::kNear, KeyedItem::kNone}, false, false, false, true},
      {"near then exact", {KeyedItem::kNear}, false, true, false, true},
      {"grouped by near, then exact", {KeyedItem::kNear}, false, true, true, false},
      {"three columns, near first", {KeyedItem::kNear, KeyedItem::kText}, true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordRows rr;
    rr.report.GetColumns()->Add(new CXTPReportColumn(2, L"Third", 50));
    unsigned seed = 7;
    for (int i = 0; i < 300; i++) {
      CXTPReportRecord* pRecord = rr.pRecords->Add(new CXTPReportRecord());
      for (int nItem = 0; nItem < 3; nItem++) {
        seed = seed * 1103515245u + 12345u;
        const KeyedItem::Mode mode = c.modes[(seed >> 20) % c.modes.size()];
        const int nFamily = c.bTwoFamilies ? static_cast<int>((seed >> 24) & 1) : 0;
        // Each item draws its own number, and value, mode and family come from different bits of
        // it. The values run from -20 to 19, so 300 rows are bound to repeat them.
        pRecord->AddItem(new KeyedItem(static_cast<int>((seed >> 8) % 40) - 20, mode, nFamily));
      }
      CXTPReportRow* pRow = rr.report.CreateRow();
      pRow->InitRow(&rr.report, nullptr, pRecord);
      rr.pRows->Add(pRow);
    }
    CXTPReportColumns* pColumns = rr.report.GetColumns();
    // The first column either groups or sorts, never both, so its keys are tried first in each
    // case.
    if (c.bGroup) pColumns->GetGroupsOrder()->Add(rr.Column(0));
    else pColumns->GetSortOrder()->Add(rr.Column(0));
    if (c.bTwoColumns) pColumns->GetSortOrder()->Add(rr.Column(1));
    // The three flags together select the single case with a third column; there the first groups
    // and the other two sort.
    if (c.bGroup && c.bTwoColumns && c.bTwoFamilies) pColumns->GetSortOrder()->Add(rr.Column(2));
    rr.Column(0)->SetSortIncreasing(c.bIncreasing);
    EXPECT_TRUE(SortMatchesTheComparison(rr.pRows));
  }
}

// The answers a deliberately inconsistent comparison gives, and the rows it
// may be shown.
thread_local const Bytes* g_pAnswers = nullptr;
// Reset for every input, so that the same bytes replay the same sequence of answers.
thread_local size_t g_nAnswer = 0;
thread_local std::set<const CXTPReportRow*>* g_pKnown = nullptr;
thread_local bool g_bStranger = false;

// The callback has no parameter for context, so its input and findings travel through the
// thread-local variables above. The answers come in turn without regard to the rows: the bytes 0,
// 1, 2 give -1, 0, 1 over and over, so the same pair may get different answers.
int CALLBACK InconsistentCompare(const CXTPReportRow** p1, const CXTPReportRow** p2) {
  // The pointers are looked up and not followed, so even a stray one can be noted. The finding is
  // kept in a flag and reported once the sort has returned.
  if (!g_pKnown->count(*p1) || !g_pKnown->count(*p2)) g_bStranger = true;
  // Without this the remainder below would divide by zero.
  if (g_pAnswers->empty()) return 1;
  const BYTE b = (*g_pAnswers)[g_nAnswer++ % g_pAnswers->size()];
  return static_cast<int>(b % 3) - 1;
}

TEST(ReportRowsRobustness, SortUnderInconsistentComparisons) {
  RowList list(0);
  for (int i = 0; i < 70; i++) list.AddRow(new CXTPReportRow());
  std::set<const CXTPReportRow*> known;
  for (int i = 0; i < list.pRows->GetCount(); i++) known.insert(list[i]);
  g_pKnown = &known;
  zel::testing::FuzzOptions options;
  options.count = 3000;
  zel::testing::FuzzBytes(
      {Bytes{0, 1, 2}, Bytes{2, 2, 0, 1, 1, 0, 2}},
      [&](const Bytes& answers) {
        g_pAnswers = &answers;
        g_nAnswer = 0;
        g_bStranger = false;
        // Sort a prefix whose length the input chooses.
        const int nCount = answers.empty() ? 0 : answers[0] % 71;
        // The prefix holds 0 to 70 rows, so the empty array, a single row and the full list can
        // all occur.
        CXTPReportRows rows;
        for (int i = 0; i < nCount; i++) {
          list[i]->InternalAddRef();
          // Adding straight to the array bypasses the collection's Add, so the rows keep the
          // parent and child index they have in `list`. The reference just taken is the one for
          // this second place.
          rows.m_arrRows.Add(list[i]);
        }
        rows.SortBy(InconsistentCompare);
        // The set merges duplicates, so a full count of distinct pointers shows that no row took
        // the place of another.
        std::set<const CXTPReportRow*> after(rows.m_arrRows.GetData(),
                                             rows.m_arrRows.GetData() + rows.GetCount());
        const bool bPermutation =
            rows.GetCount() == nCount && static_cast<int>(after.size()) == nCount;
        // One reference for each entry as it now stands is matched by the one Clear releases. The
        // loop after it then returns the references taken for the prefix. The counts thus balance
        // even if the sort had lost or doubled a row.
        for (int i = 0; i < rows.GetCount(); i++) rows.m_arrRows[i]->InternalAddRef();
        rows.Clear(FALSE);
        for (int i = 0; i < nCount; i++) list[i]->InternalRelease();
        // The verdicts come after the references are settled, so a failing input leaves the shared
        // rows intact for the next one.
        if (g_bStranger) return std::string("compared a row outside the array");
        if (!bPermutation) return std::string("rows lost or doubled");
        return std::string();
      },
      zel::testing::FromEnvironment(options));
}

TEST(ReportRowFactories, RowsOfAllFactoriesReturnTheirStorage) {
  CXTPReportControl report;
  // The two kinds of rows come from different allocators with counters of their own, so each row
  // must go back to the one it came from.
  const LONG nRows = CXTPReportRowAllocator::GetLiveCount();
  const LONG nDefault = CXTPReportAllocatorDefault::GetLiveCount();
  CXTPReportRow* pRow = report.CreateRow();
  CXTPReportRow* pHeaderRow = report.CreateHeaderFooterRow();
  EXPECT_EQ(nRows + 1, CXTPReportRowAllocator::GetLiveCount());
  EXPECT_EQ(nDefault + 1, CXTPReportAllocatorDefault::GetLiveCount());
  CXTPReportRecord* pRecord = new CXTPReportRecord();
  // The record's state and the height mode are set before InitRow, which takes both over into the
  // row: collapsed, and a free height of 20.
  pRecord->SetExpanded(FALSE);
  report.m_bFreeHeightMode = TRUE;
  pRow->InitRow(&report, nullptr, pRecord);
  EXPECT_FALSE(pRow->IsExpanded());
  EXPECT_EQ(20, pRow->m_nFreeHeight);
  pRow->m_nGroupLevel = 2;
  pRow->m_nRowLevel = 3;
  pRow->m_bLockExpand = TRUE;
  // This overload copies from another row: the record, the group level and the row level, which
  // GetTreeDepth then answers.
  pHeaderRow->InitRow(pRow);
  EXPECT_EQ(pRecord, pHeaderRow->GetRecord());
  EXPECT_EQ(2, pHeaderRow->GetGroupLevel());
  EXPECT_EQ(3, pHeaderRow->GetTreeDepth());
  EXPECT_FALSE(pHeaderRow->IsLockExpand());  // the lock is not copied
  EXPECT_TRUE(pRow->IsLockExpand());
  report.m_bLockExpand = TRUE;
  // The report's lock counts for a row whose own flag is off, so a row is locked if either is set.
  EXPECT_TRUE(pHeaderRow->IsLockExpand());
  // Gives up the test's own reference. The record must live until the second of the two rows is
  // released.
  pRecord->InternalRelease();  // the rows hold it now
  pRow->InternalRelease();
  pHeaderRow->InternalRelease();
  EXPECT_EQ(nRows, CXTPReportRowAllocator::GetLiveCount());
  EXPECT_EQ(nDefault, CXTPReportAllocatorDefault::GetLiveCount());
}

// Recursive expansion: the whole subtree opens and closes, each change is
// written to its record, a child whose own state changed is reported twice,
// and a row already in the asked state leaves its children alone.
TEST(ReportRowExpansion, RecursiveSetExpanded) {
  ReportFixture f;
  CXTPReportRecord* pA = f.Add(L"A", 0, L"");
  CXTPReportRecord* pB = pA->GetChilds()->Add(ReportFixture::Make(L"B", 0, L""));
  CXTPReportRecord* pC = pB->GetChilds()->Add(ReportFixture::Make(L"C", 0, L""));
  pC->GetChilds()->Add(ReportFixture::Make(L"D", 0, L""));
  f.report.Populate();
  ASSERT_EQ(L"A", f.Shown());
  // The marks are read from the records of A, B and C in that order, not from the rows, and so
  // show what outlasts a closed subtree. D has no children and is left out.
  auto expanded = [&] {
    std::wstring text;
    for (CXTPReportRecord* p : {pA, pB, pC}) text += p->IsExpanded() ? L"+" : L"-";
    return text;
  };
  // Reading also empties the list, so each call covers only what was reported since the one
  // before.
  auto reported = [&] {
    std::wstring text;
    for (const auto& nm : f.parent.ItemsOf(XTP_REPORT_NOTIFY_ROW_EXPAND))
      text += ReportFixture::Label(nm.pRow);
    f.parent.items.clear();
    return text;
  };

  f.Rows()->GetAt(0)->SetExpanded(TRUE, TRUE);
  EXPECT_EQ(L"A|B|C|D", f.Shown());
  EXPECT_EQ(L"+++", expanded());
  // The first four letters go down the chain. The last two are the second reports of C and B on
  // the way back up; D, without children, and A, where the call began, appear once.
  EXPECT_EQ(L"ABCDCB", reported());
  for (int i = 0; i < f.Rows()->GetCount(); i++) EXPECT_EQ(i, f.Rows()->GetAt(i)->GetIndex());

  // Only B's record changes. C keeps its mark, which is why it appears open again as soon as B
  // opens.
  f.Rows()->GetAt(1)->SetExpanded(FALSE);  // B alone
  EXPECT_EQ(L"A|B", f.Shown());
  // Drops the report of B's closing, so that the next check sees only what the following call
  // does.
  reported();
  f.Rows()->GetAt(0)->SetExpanded(TRUE, TRUE);  // A is open already
  EXPECT_EQ(L"A|B", f.Shown()) << "the children are left as they are";
  EXPECT_EQ(L"+-+", expanded());
  EXPECT_EQ(L"", reported());

  f.Rows()->GetAt(0)->SetExpanded(FALSE, TRUE);
  EXPECT_EQ(L"A", f.Shown());
  EXPECT_EQ(L"--+", expanded()) << "B was closed already: its subtree is not visited";
  EXPECT_EQ(L"AB", reported()) << "B is reported although it did not change";
  f.Rows()->GetAt(0)->SetExpanded(TRUE);  // not recursive
  EXPECT_EQ(L"A|B", f.Shown());
  EXPECT_EQ(L"A", reported());

  // Without the row notification the indexes are still renumbered.
  f.report.GetBehavior()->Notifications->Row->bRowExpanded = FALSE;
  // C was still marked open from the first expansion, so opening B brings D back into view too.
  f.Rows()->GetAt(1)->SetExpanded(TRUE, TRUE);
  EXPECT_EQ(L"A|B|C|D", f.Shown());
  EXPECT_EQ(L"", reported());
  for (int i = 0; i < f.Rows()->GetCount(); i++) EXPECT_EQ(i, f.Rows()->GetAt(i)->GetIndex());
}

}  // namespace
