// What record items learn from columns and rows: their column, the group
// caption's column prefix, the edited row's index and the argument record
// that names a cell by row and column.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/tests/ReportTesting.h"

namespace {

// Remembers what the base item's edit handler tells its record.
class EditRecord : public CXTPReportRecord {
 public:
  BOOL UpdateRecordField(int nRowIndex, int nItemIndex, CString strText) override {
    m_nRowIndex = nRowIndex;
    m_nItemIndex = nItemIndex;
    m_strText = strText;
    return TRUE;
  }
  int m_nRowIndex = -2, m_nItemIndex = -2;
  CString m_strText;
};

struct Cell {
  Cell() : pRecord(new EditRecord()) {
    report.GetColumns()->Add(new CXTPReportColumn(0, L"Name", 50));
    report.GetColumns()->Add(new CXTPReportColumn(1, L"Status", 50));
    pRecord->AddItem(new CXTPReportRecordItemText(L"Ann"));
    pItem = pRecord->AddItem(new CXTPReportRecordItem());
    pItem->SetCaption(L"Open");
    pItem->m_pControl = &report;
    pRow = report.CreateRow();
    pRow->InitRow(&report, nullptr, pRecord);
    pRow->SetIndex(7);
  }
  ~Cell() {
    pRow->InternalRelease();
    pRecord->InternalRelease();
  }
  CXTPReportColumn* Column(int n) { return report.GetColumns()->GetAt(n); }
  CXTPReportControl report;
  EditRecord* pRecord;
  CXTPReportRecordItem* pItem;
  CXTPReportRow* pRow;
};

TEST(ReportItemColumnLinks, ItemsFindTheirColumn) {
  Cell cell;
  EXPECT_EQ(cell.Column(1), cell.pItem->GetColumn());
  EXPECT_EQ(cell.pItem, cell.pRecord->GetItem(cell.Column(1)));
  EXPECT_EQ(nullptr, cell.pRecord->GetItem(static_cast<CXTPReportColumn*>(nullptr)));
  cell.pItem->m_pControl = nullptr;
  EXPECT_EQ(nullptr, cell.pItem->GetColumn());
}

TEST(ReportItemColumnLinks, GroupCaptionNamesTheColumn) {
  Cell cell;
  EXPECT_EQ(CString(L"Status: Open"), cell.pItem->GetGroupCaption(cell.Column(1)));
  EXPECT_EQ(CString(L"Open"), cell.pItem->GetGroupCaption(nullptr));
  cell.pItem->SetGroupCaption(L"Later");
  EXPECT_EQ(CString(L"Later"), cell.pItem->GetGroupCaption(cell.Column(1)));
}

TEST(ReportItemColumnLinks, EditReachesTheRecordWithTheRowIndex) {
  Cell cell;
  XTP_REPORTRECORDITEM_ARGS args(&cell.report, cell.pRow, cell.Column(1));
  cell.pItem->OnEditChanged(&args, L"Closed");
  EXPECT_EQ(7, cell.pRecord->m_nRowIndex);
  EXPECT_EQ(1, cell.pRecord->m_nItemIndex);
  EXPECT_EQ(CString(L"Closed"), cell.pRecord->m_strText);
  cell.pItem->OnEditChanged(nullptr, L"x");
  EXPECT_EQ(-1, cell.pRecord->m_nRowIndex);
}

TEST(ReportItemColumnLinks, ArgumentsNameTheCellAndHoldReferences) {
  Cell cell;
  XTP_REPORTRECORDITEM_ARGS args(&cell.report, cell.pRow, cell.Column(1));
  EXPECT_EQ(&cell.report, args.pControl);
  EXPECT_EQ(cell.pItem, args.pItem);
  EXPECT_TRUE(args.rcItem.IsRectNull());
  auto* pWide = new CXTPReportColumn(5, L"Past the items", 50);
  cell.report.GetColumns()->Add(pWide);
  XTP_REPORTRECORDITEM_ARGS past(&cell.report, cell.pRow, pWide);
  EXPECT_EQ(nullptr, past.pItem);
  XTP_REPORTRECORDITEM_ARGS noRecord(&cell.report, nullptr, cell.Column(0));
  EXPECT_EQ(nullptr, noRecord.pItem);

  // AddRef: one more on row, column and item; a null column is passed over.
  args.AddRef();
  XTP_REPORTRECORDITEM_ARGS noColumn(&cell.report, cell.pRow, nullptr);
  noColumn.pItem = cell.pItem;
  noColumn.AddRef();
  EXPECT_EQ(2u, cell.pRow->InternalRelease());
  EXPECT_EQ(1u, cell.pRow->InternalRelease());
  EXPECT_EQ(1u, cell.Column(1)->InternalRelease());
  EXPECT_EQ(2u, cell.pItem->InternalRelease());
  EXPECT_EQ(1u, cell.pItem->InternalRelease());
}

// On a laid-out report the arguments name the cell's rectangle too, as the
// row gives it; a column past the record's items gives none.
TEST(ReportItemColumnLinks, ArgumentsOfALaidOutRowCarryTheCellRectangle) {
  InputFixture f;
  CXTPReportRow* pRow = f.Rows()->GetAt(1);
  XTP_REPORTRECORDITEM_ARGS args(&f.report, pRow, f.pAmount);
  ASSERT_NE(nullptr, args.pItem);
  EXPECT_FALSE(args.rcItem.IsRectEmpty());
  EXPECT_EQ(pRow->GetItemRect(args.pItem), args.rcItem);
  auto* pWide = new CXTPReportColumn(5, L"Past the items", 50);
  f.report.GetColumns()->Add(pWide);
  XTP_REPORTRECORDITEM_ARGS past(&f.report, pRow, pWide);
  EXPECT_EQ(nullptr, past.pItem);
  EXPECT_TRUE(past.rcItem.IsRectNull());
}

}  // namespace
