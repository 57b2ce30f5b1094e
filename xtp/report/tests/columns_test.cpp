// Columns, their collection and their two orders: display order moves,
// visible lookups, widths and automatic sizing, plus-minus blocks, and the
// stored layout through the binary archive and the XML store.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"
#include "mfc/core/File.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumnDisplayOptions.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::Bytes;

// Columns with item indexes 0..n-1, captions "C0".., internal names "N0"..
// and width 10 * (i + 1).
struct ColumnSet {
  // The collection is given no control, so tests built on this set exercise column logic alone.
  // Item index and display position start out equal, and so does the visible position until a
  // column is hidden.
  explicit ColumnSet(int nCount, BOOL bAutoSize = TRUE) : columns(nullptr) {
    for (int i = 0; i < nCount; i++) {
      CString strCaption;
      strCaption.Format(L"C%d", i);
      auto* pColumn = new CXTPReportColumn(i, strCaption, 10 * (i + 1), bAutoSize);
      pColumn->m_strInternalName.Format(L"N%d", i);
      columns.Add(pColumn);
    }
  }
  // Item indexes in display order.
  std::vector<int> Order() const {
    // GetAt counts display positions, so a move shows up here as reordered item indexes: after
    // ChangeColumnOrder(0, 3) on four columns the result is 3, 0, 1, 2.
    std::vector<int> order;
    for (int i = 0; i < columns.GetCount(); i++) order.push_back(columns.GetAt(i)->GetItemIndex());
    return order;
  }
  // Looks up by item index, not by position, so set[2] stays the same column after a move. When
  // two columns share the index it yields the leftmost, and when none has it, null.
  CXTPReportColumn* operator[](int nItemIndex) const { return columns.Find(nItemIndex); }
  CXTPReportColumns columns;
};

TEST(ReportColumn, DefaultsOfTheConstructor) {
  // The one width argument, 40, seeds both the automatic and the static width. The column belongs
  // to no collection, which is why both of its position lookups further down give -1.
  CXTPReportColumn column(3, L"Name", 40, FALSE, 7, FALSE, FALSE);
  EXPECT_EQ(3, column.GetItemIndex());
  EXPECT_EQ(CString(L"Name"), column.GetCaption());
  EXPECT_EQ(40, column.m_nColumnAutoWidth);
  EXPECT_EQ(40, column.m_nColumnStaticWidth);
  EXPECT_FALSE(column.IsAutoSize());
  EXPECT_FALSE(column.IsResizable());
  EXPECT_EQ(7, column.GetIconID());
  EXPECT_FALSE(column.IsSortable());
  EXPECT_FALSE(column.IsVisible());
  EXPECT_EQ(-1, column.GetOldVisibleIndex());
  EXPECT_EQ(10, column.m_nMinWidth);
  EXPECT_EQ(0, column.GetHeaderAlignment());  // -1 stored, read as left
  EXPECT_EQ(-1, column.m_nHeaderAlignment);
  EXPECT_EQ(0, column.GetFooterAlignment());
  EXPECT_TRUE(column.IsSortedIncreasing());
  EXPECT_TRUE(column.IsGroupable());
  EXPECT_TRUE(column.m_bEditable);
  EXPECT_FALSE(column.IsExpanded());
  EXPECT_EQ(-1, column.GetIndex());
  EXPECT_EQ(-1, column.GetVisibleIndex());
  CXTPReportColumnDisplayOptions* pOptions = column.GetDisplayOptions();
  for (int i = 0; i < 3; i++) EXPECT_TRUE(pOptions->GetSettings(i)->IsShowText()) << i;
  EXPECT_TRUE(pOptions->GetSettings(0)->m_bFirst);
  EXPECT_FALSE(pOptions->GetSettings(1)->m_bFirst);
  // The settings slots run from 0 to 2; an index past them yields null.
  EXPECT_EQ(nullptr, pOptions->GetSettings(3));
}

TEST(ReportColumn, FooterFontIsACopy) {
  CXTPReportColumn column(0, L"A", 10);
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(90, L"Tahoma"));
  column.SetFooterFont(&font);
  ASSERT_NE(nullptr, column.GetFooterFont()->GetSafeHandle());
  // Different handles with equal LOGFONT data show that the column made its own font, so the
  // caller's font may go away without affecting the column.
  EXPECT_NE(font.GetSafeHandle(), column.GetFooterFont()->GetSafeHandle());
  LOGFONT lfSource = {}, lfCopy = {};
  font.GetLogFont(&lfSource);
  column.GetFooterFont()->GetLogFont(&lfCopy);
  EXPECT_EQ(lfSource.lfHeight, lfCopy.lfHeight);
  EXPECT_STREQ(lfSource.lfFaceName, lfCopy.lfFaceName);
  column.SetFooterFont(nullptr);  // back to the paint manager's font
  EXPECT_EQ(nullptr, column.GetFooterFont()->GetSafeHandle());
}

// The paint manager's caption font given as a column's footer font leaves
// the column without a font of its own.
TEST(ReportColumn, TheCaptionFontIsNoFooterFontOfItsOwn) {
  // A control is needed here because the caption font comes from its paint manager. The Tahoma
  // font is set first so that the null handle at the end proves a reset and not just the initial
  // state.
  CXTPReportControl control;
  auto* pColumn = new CXTPReportColumn(0, L"A", 10);
  control.GetColumns()->Add(pColumn);
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(90, L"Tahoma"));
  pColumn->SetFooterFont(&font);
  ASSERT_NE(nullptr, pColumn->GetFooterFont()->GetSafeHandle());
  pColumn->SetFooterFont(control.GetPaintManager()->GetCaptionFont());
  EXPECT_EQ(nullptr, pColumn->GetFooterFont()->GetSafeHandle());
}

// The first argument is an insertion slot counted before the column is taken out. A move to the
// right therefore lands one lower: slot 3 for the column at 1 gives position 2, and slot 5 for the
// column at 0 gives 4. A move to the left lands on the slot itself. A negative index on either
// side returns -1, while an old index past the end returns the new index; in both cases the order
// stays as it was.
TEST(ReportColumns, ChangeColumnOrderCases) {
  struct Case {
    int nNew, nOld, nResult;
    std::vector<int> order;
  };
  const Case cases[] = {
      {3, 1, 2, {0, 2, 1, 3, 4}},
      {1, 3, 1, {0, 3, 1, 2, 4}},
      {0, 4, 0, {4, 0, 1, 2, 3}},
      {5, 0, 4, {1, 2, 3, 4, 0}},
      {2, 2, 2, {0, 1, 2, 3, 4}},
      {2, 9, 2, {0, 1, 2, 3, 4}},
      {-1, 2, -1, {0, 1, 2, 3, 4}},
      {2, -1, -1, {0, 1, 2, 3, 4}},
      {9, 1, 4, {0, 2, 3, 4, 1}},  // past the end: appended
  };
  for (const Case& c : cases) {
    // Each case gets a fresh set, since a move left over from the previous case would shift the
    // positions the next one names.
    ColumnSet set(5);
    EXPECT_EQ(c.nResult, set.columns.ChangeColumnOrder(c.nNew, c.nOld)) << c.nNew << "," << c.nOld;
    EXPECT_EQ(c.order, set.Order()) << c.nNew << "," << c.nOld;
  }
}

// A column already in the order is moved, not entered twice, and the slot is again counted before
// its removal: column 0 sent to slot 3 of three ends at 2. A negative slot is refused with -1 and
// adds nothing.
TEST(ReportColumnOrder, InsertAtCases) {
  struct Case {
    std::vector<int> start;  // item indexes already in the order
    int nIndex, nColumn, nResult;
    std::vector<int> order;
  };
  const Case cases[] = {
      {{0, 1, 2}, 2, 1, 1, {0, 1, 2}},  // already at 1, to 2: unchanged
      {{0, 1, 2}, 1, 1, 1, {0, 1, 2}},
      {{0, 1, 2}, 3, 0, 2, {1, 2, 0}},
      {{0, 1, 2}, 0, 2, 0, {2, 0, 1}},
      {{0, 1}, 9, 3, 2, {0, 1, 3}},  // clamped to the count
      {{0, 1}, -1, 3, -1, {0, 1}},
      {{}, 0, 4, 0, {4}},
  };
  for (const Case& c : cases) {
    // Five columns exist in the collection whatever the starting order, so columns 3 and 4 can be
    // inserted as newcomers.
    ColumnSet set(5);
    CXTPReportColumnOrder* pOrder = set.columns.GetSortOrder();
    for (int n : c.start) pOrder->Add(set[n]);
    EXPECT_EQ(c.nResult, pOrder->InsertAt(c.nIndex, set[c.nColumn])) << c.nIndex << "," << c.nColumn;
    std::vector<int> order;
    for (int i = 0; i < pOrder->GetCount(); i++) order.push_back(pOrder->GetAt(i)->GetItemIndex());
    EXPECT_EQ(c.order, order) << c.nIndex << "," << c.nColumn;
  }
}

TEST(ReportColumns, LookupsAndHitTest) {
  ColumnSet set(4);  // widths 10, 20, 30, 40
  set[1]->SetVisible(FALSE);
  EXPECT_EQ(3, set.columns.GetVisibleColumnsCount());
  // Visible positions skip hidden columns: with column 1 hidden, column 2 is at visible position 1
  // while its index in the collection stays 2.
  EXPECT_EQ(set[2], set.columns.GetVisibleAt(1));
  EXPECT_EQ(nullptr, set.columns.GetVisibleAt(3));
  EXPECT_EQ(nullptr, set.columns.GetVisibleAt(-1));
  EXPECT_EQ(nullptr, set.columns.GetAt(4));
  EXPECT_EQ(1, set[2]->GetVisibleIndex());
  EXPECT_EQ(-1, set[1]->GetVisibleIndex());
  EXPECT_EQ(2, set[2]->GetIndex());
  // Spans: [0,10] col 0, [10,40] col 2, [40,80] col 3.
  const struct {
    // The shared edges 10 and 40 belong to the column on their right, but the outer edge 80 still
    // counts as the last column. Only 81 and -1 miss.
    int x, nIndex;
  } hits[] = {{-1, -1}, {0, 0}, {9, 0}, {10, 2}, {39, 2}, {40, 3}, {80, 3}, {81, -1}};
  for (const auto& h : hits) EXPECT_EQ(h.nIndex, set.columns.HitTest(h.x)) << h.x;
  // Freezing column 0 takes its width of 10 out of the sums, leaving 30 + 40 = 70 and 30.
  set[0]->m_bFrozen = TRUE;
  EXPECT_EQ(70, set.columns.GetVisibleColumnsWidth(2));
  EXPECT_EQ(30, set.columns.GetVisibleColumnsWidth(1));

  // Same item index twice: the leftmost wins; names match exactly.
  auto* pTwin = new CXTPReportColumn(2, L"Twin", 5);
  set.columns.Add(pTwin);
  // The twin was added at position 4. Moving it to the front puts it left of the original item 2,
  // so from here on set[2] would return the twin.
  set.columns.ChangeColumnOrder(0, 4);
  EXPECT_EQ(pTwin, set.columns.Find(2));
  EXPECT_EQ(set[3], set.columns.Find(CString(L"N3")));
  EXPECT_EQ(nullptr, set.columns.Find(CString(L"n3")));

  CXTPReportColumns visible(nullptr);
  // The twin and items 0, 2 and 3 are visible, as item 1 is still hidden; hence four entries with
  // item 3 last.
  set.columns.GetVisibleColumns(&visible);
  EXPECT_EQ(4, visible.GetCount());
  EXPECT_EQ(set[3], visible.GetAt(3));
  EXPECT_EQ(&set.columns, visible.GetAt(0)->GetColumns());  // untouched
  visible.Clear();  // releases the references it was given
  EXPECT_EQ(&set.columns, pTwin->GetColumns());
  EXPECT_EQ(CString(L"Twin"), pTwin->GetCaption());

  ColumnSet hidden(2);
  hidden[0]->SetVisible(FALSE);
  hidden[1]->SetVisible(FALSE);
  EXPECT_EQ(nullptr, hidden.columns.GetFirstVisibleColumn());
  EXPECT_EQ(nullptr, hidden.columns.GetLastVisibleColumn());
  EXPECT_EQ(-1, hidden.columns.HitTest(0));
  EXPECT_EQ(0, hidden.columns.GetVisibleColumnsCount());
}

// A column counts as sorted when it is in the sort order, or when it is in the groups order and
// its m_bAutoSortWhenGrouped is set. Column 2 is in neither order.
TEST(ReportColumns, SortedAndGroupedColumns) {
  ColumnSet set(3);
  set.columns.GetSortOrder()->Add(set[0]);
  set.columns.GetGroupsOrder()->Add(set[1]);
  EXPECT_TRUE(set[0]->IsSortedExplicitly());
  EXPECT_TRUE(set[0]->IsSorted());
  EXPECT_FALSE(set[1]->IsSortedExplicitly());
  EXPECT_TRUE(set[1]->IsSorted());
  set[1]->m_bAutoSortWhenGrouped = FALSE;
  EXPECT_FALSE(set[1]->IsSorted());
  EXPECT_FALSE(set[2]->IsSorted());
  // Clearing the collection has to empty both orders as well, or they would go on naming columns
  // the collection no longer holds.
  set.columns.Clear();
  EXPECT_EQ(0, set.columns.GetSortOrder()->GetCount());
  EXPECT_EQ(0, set.columns.GetGroupsOrder()->GetCount());
}

TEST(ReportColumn, WidthsAndMinimumWidths) {
  ColumnSet set(2, FALSE);
  // SetWidth returns the width it replaces, here the initial 10.
  EXPECT_EQ(10, set[0]->SetWidth(25));
  EXPECT_EQ(25, set[0]->GetWidth());
  EXPECT_EQ(25, set[0]->m_nColumnAutoWidth);
  // Neither resizable nor auto-sized: no narrower than it is.
  EXPECT_EQ(25, set[0]->GetMinWidth());
  set[0]->EnableResize(TRUE);
  // Once the column is resizable the limit drops from its current width of 25 to m_nMinWidth,
  // which starts at 10.
  EXPECT_EQ(10, set[0]->GetMinWidth());
}

TEST(ReportColumn, AutoSizeWidthCases) {
  // Three auto columns of widths 10, 20, 30 around one fixed column of 40.
  struct Case {
    // Fixed widths come off the total first and the auto columns share the rest in proportion to
    // their own widths. For 160 that leaves 120 for weights of 10 + 20 + 30 = 60, so each doubles
    // to 20, 40 and 60. For 100 the remaining 60 gives each exactly its own width.
    int nTotal;
    std::vector<int> widths;  // by item index; the fixed one is item 3
  };
  const Case cases[] = {
      {160, {20, 40, 60, 40}},
      {100, {10, 20, 30, 40}},
      {30, {10, 10, 10, 40}},  // less than the fixed total: minimum widths
      {0, {10, 10, 10, 40}},
  };
  for (const Case& c : cases) {
    ColumnSet set(3);
    auto* pFixed = new CXTPReportColumn(3, L"F", 40, FALSE);
    set.columns.Add(pFixed);
    // The fixed column goes between the auto ones, so the shares can't depend on it standing last.
    set.columns.ChangeColumnOrder(1, 3);  // 0, 3, 1, 2
    for (int i = 0; i < 4; i++) EXPECT_EQ(c.widths[i], set[i]->GetAutoSizeWidth(c.nTotal)) << c.nTotal << " item " << i;
    set[2]->SetVisible(FALSE);
    // A hidden column takes no share, whatever the total, not even its minimum width.
    EXPECT_EQ(0, set[2]->GetAutoSizeWidth(c.nTotal));
  }
}

std::vector<int> VisibleItems(const ColumnSet& set) {
  std::vector<int> items;
  for (int i = 0; i < set.columns.GetVisibleColumnsCount(); i++)
    items.push_back(set.columns.GetVisibleAt(i)->GetItemIndex());
  return items;
}

// Expanded is the state in which the block is hidden: TRUE takes the two columns right of the
// button out of view and FALSE brings them back. Each hidden column keeps the visible index it
// had, here 2 and 3.
TEST(ReportColumn, PlusMinusBlockToTheRight) {
  ColumnSet set(6);
  CXTPReportColumn* pButton = set[1];
  pButton->SetPlusMinus(TRUE);
  pButton->SetNextVisualBlock(2);
  pButton->SetExpanded(TRUE);
  EXPECT_EQ((std::vector<int>{0, 1, 4, 5}), VisibleItems(set));
  EXPECT_EQ(2, set[2]->GetOldVisibleIndex());
  EXPECT_EQ(3, set[3]->GetOldVisibleIndex());
  pButton->SetExpanded(FALSE);
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5}), VisibleItems(set));
}

// A negative block size counts to the left, so -2 on column 4 covers columns 2 and 3. Column 0 was
// hidden on its own account and must stay hidden when the block returns.
TEST(ReportColumn, PlusMinusBlockToTheLeft) {
  ColumnSet set(6);
  CXTPReportColumn* pButton = set[4];
  pButton->SetNextVisualBlock(-2);
  set[0]->SetVisible(FALSE);  // hidden before, at visible index 0
  pButton->SetExpanded(TRUE);
  EXPECT_EQ((std::vector<int>{1, 4, 5}), VisibleItems(set));
  pButton->SetExpanded(FALSE);
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), VisibleItems(set));
}

// Columns persisted by one collection and read into another.
Bytes SaveColumns(CXTPReportColumns& columns, int nSchema) {
  return zel::testing::ArchiveBytes([&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    // The schema decides how the layout is written and read, so it has to be set before the
    // exchange starts, and to the same value on both sides.
    px.m_nSchema = nSchema;
    columns.DoPropExchange(&px);
  });
}

// Exceptions raised by the load pass through to the caller; the tests for bad input rely on that.
void LoadColumns(CXTPReportColumns& columns, const Bytes& bytes, int nSchema) {
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    px.m_nSchema = nSchema;
    columns.DoPropExchange(&px);
  });
}

void Rearrange(ColumnSet& saved) {
  saved.columns.ChangeColumnOrder(0, 3);  // 3, 0, 1, 2
  saved[0]->SetWidth(77);
  saved[1]->SetVisible(FALSE);
  saved[2]->SetSortIncreasing(FALSE);
  saved[2]->SetHeaderAlignment(DT_RIGHT);
  saved[3]->SetPlusMinus(TRUE);
  saved[3]->SetNextVisualBlock(1);
  saved.columns.GetGroupsOrder()->Add(saved[2]);
  // Column 1 is entered before column 0, against their item order, so a load that rebuilt the sort
  // order by index would be noticed.
  saved.columns.GetSortOrder()->Add(saved[1]);
  saved.columns.GetSortOrder()->Add(saved[0]);
}

// Comparing pointers with loaded[n] checks that the orders refer to the loading collection's own
// columns. The counts are asserted first because GetAt is only meaningful for entries that exist.
void ExpectRearranged(ColumnSet& loaded) {
  EXPECT_EQ((std::vector<int>{3, 0, 1, 2}), loaded.Order());
  EXPECT_EQ(77, loaded[0]->GetWidth());
  EXPECT_FALSE(loaded[1]->IsVisible());
  EXPECT_FALSE(loaded[2]->IsSortedIncreasing());
  EXPECT_EQ(DT_RIGHT, loaded[2]->GetHeaderAlignment());
  EXPECT_TRUE(loaded[3]->IsPlusMinus());
  EXPECT_EQ(1, loaded[3]->GetNextVisualBlock());
  ASSERT_EQ(1, loaded.columns.GetGroupsOrder()->GetCount());
  EXPECT_EQ(loaded[2], loaded.columns.GetGroupsOrder()->GetAt(0));
  ASSERT_EQ(2, loaded.columns.GetSortOrder()->GetCount());
  EXPECT_EQ(loaded[1], loaded.columns.GetSortOrder()->GetAt(0));
  EXPECT_EQ(loaded[0], loaded.columns.GetSortOrder()->GetAt(1));
}

TEST(ReportColumnsPersistence, ArchiveRoundTrip) {
  ColumnSet saved(4);
  Rearrange(saved);
  const Bytes bytes = SaveColumns(saved.columns, 39);
  ColumnSet loaded(4);
  LoadColumns(loaded.columns, bytes, 39);
  ExpectRearranged(loaded);
}

TEST(ReportColumnsPersistence, XmlRoundTrip) {
  ColumnSet saved(4);
  Rearrange(saved);
  zel::testing::TempDir dir;
  const std::wstring path = dir / L"columns.xml";
  {
    auto* pPX = new CXTPPropExchangeXMLNode(FALSE, nullptr, L"Columns");
    saved.columns.DoPropExchange(pPX);
    // The exchange fills the node in memory and SaveToFile then writes it out, so the order of the
    // two calls matters. Loading runs the other way round: file first, exchange second.
    EXPECT_EQ(S_OK, pPX->SaveToFile(path.c_str()));
    pPX->InternalRelease();
  }
  ColumnSet loaded(4);
  auto* pPX = new CXTPPropExchangeXMLNode(TRUE, nullptr, L"Columns");
  ASSERT_TRUE(pPX->LoadFromFile(path.c_str()));
  loaded.columns.DoPropExchange(pPX);
  pPX->InternalRelease();
  ExpectRearranged(loaded);
}

TEST(ReportColumnsPersistence, SchemaRulesForFindingColumns) {
  // Saved where the internal names were the captions.
  ColumnSet saved(3);
  // The loading side has the names N0 to N2, so a saved name such as C2 can match there only as a
  // caption. Schemas below 38 accept that match; 38 is the first tested one that doesn't.
  for (int i = 0; i < 3; i++) saved[i]->m_strInternalName = saved[i]->m_strCaption;
  saved.columns.ChangeColumnOrder(0, 2);  // 2, 0, 1
  saved[2]->SetWidth(55);
  for (int nSchema : {24, 37, 38}) {
    const Bytes bytes = SaveColumns(saved.columns, nSchema);
    ColumnSet loaded(3);
    // Other item indexes: only the names or captions can match.
    for (int i = 0; i < 3; i++) loaded.columns.GetAt(i)->m_nItemIndex = 10 + i;
    LoadColumns(loaded.columns, bytes, nSchema);
    // After the renumbering loaded[0] would find nothing, so the checks go by position through
    // GetAt.
    std::vector<CString> captions;
    for (int i = 0; i < 3; i++) captions.push_back(loaded.columns.GetAt(i)->GetCaption());
    if (nSchema < 38) {
      EXPECT_EQ((std::vector<CString>{L"C2", L"C0", L"C1"}), captions) << nSchema;
      EXPECT_EQ(55, loaded.columns.GetAt(0)->GetWidth()) << nSchema;
    } else {
      // No caption matching: every section is skipped.
      EXPECT_EQ((std::vector<CString>{L"C0", L"C1", L"C2"}), captions) << nSchema;
      EXPECT_EQ(10, loaded.columns.GetAt(0)->GetWidth()) << nSchema;
    }
  }
}

TEST(ReportColumnsPersistence, MissingItemIndexIsABadIndex) {
  ColumnSet saved(3);
  saved.columns.ChangeColumnOrder(0, 2);
  for (int nSchema : {23, 39}) {
    // Without internal names a saved column is identified by its item index. The saved order is 2,
    // 0, 1, so the very first entry fails in a collection of two, before a column has moved.
    for (int i = 0; i < 3; i++) saved.columns.GetAt(i)->m_strInternalName.Empty();
    const Bytes bytes = SaveColumns(saved.columns, nSchema);
    ColumnSet loaded(2);  // no column for item 2, which comes first
    EXPECT_EQ(CArchiveException::badIndex,
              zel::testing::ArchiveCause([&] { LoadColumns(loaded.columns, bytes, nSchema); }))
        << nSchema;
    EXPECT_EQ((std::vector<int>{0, 1}), loaded.Order());
  }
}

TEST(ReportColumnsPersistence, OrderCountBeyondTheBoundIsRefused) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    CXTPPropExchangeArchive px(ar);
    int nCount = 0x7FFFFFFF;
    px.ExchangeProp(L"Count", VT_I4, &nCount);
    // Closing flushes the archive's buffer into the memory file; the bytes are taken only
    // afterwards.
    ar.Close();
  }
  const Bytes bytes = zel::testing::FileBytes(file);
  ColumnSet set(2);
  const DWORD dwStart = GetTickCount();
  // The stream holds a huge count and no entries. The generic cause shows that the count itself is
  // refused, rather than the archive running out of data, and the time limit guards against
  // looping over it.
  EXPECT_EQ(CArchiveException::genericException, zel::testing::ArchiveCause([&] {
              zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
                CXTPPropExchangeArchive px(ar);
                set.columns.GetSortOrder()->DoPropExchange(&px);
              });
            }));
  EXPECT_LT(GetTickCount() - dwStart, 2000u);
}

// Any stored layout: the load ends normally or with a framework exception,
// and leaves the collection whole: the same columns, orders inside it.
std::string LoadsColumnsSafely(const Bytes& bytes) {
  ColumnSet set(4);
  try {
    LoadColumns(set.columns, bytes, 39);
  } catch (CException* e) {
    // MFC exceptions are caught by pointer and must be released with Delete.
    e->Delete();
  }
  if (set.columns.GetCount() != 4) return "columns lost or added";
  for (int i = 0; i < 4; i++)
    if (set[i] == nullptr || set[i]->GetColumns() != &set.columns) return "a column went astray";
  for (CXTPReportColumnOrder* pOrder : {set.columns.GetGroupsOrder(), set.columns.GetSortOrder()})
    for (int i = 0; i < pOrder->GetCount(); i++)
      if (set.columns.IndexOf(pOrder->GetAt(i)) == -1) return "an order names a stranger";
  return std::string();
}

TEST(ReportColumnsRobustness, MutatedStoredLayouts) {
  ColumnSet saved(4);
  Rearrange(saved);
  // The sample has to be saved with schema 39, the one LoadsColumnsSafely reads with. Both orders
  // are filled, so mutations can reach their entries too.
  const Bytes sample = SaveColumns(saved.columns, 39);
  zel::testing::FuzzOptions options;
  options.count = 20000;
  zel::testing::FuzzBytes({sample}, LoadsColumnsSafely, zel::testing::FromEnvironment(options));
}

}  // namespace
