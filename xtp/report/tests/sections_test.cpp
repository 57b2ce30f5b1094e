// The control's three sections: their settings, their place in the
// control, and the collection's focus, hit test and markup context.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/report/XTPReportBorder.h"
#include "xtp/report/tests/ReportTesting.h"

namespace {

// The section type is not the index: the body has type 0 at index 1, the header type 1 at index 0.
// Nothing is changed before the checks, so the table holds the values a new control starts with.
TEST(ReportSections, TheConstructorsThreeSections) {
  CXTPReportControl report;
  CXTPReportSections* pSections = report.GetSections();
  // An ASSERT, because the GetAt calls below need all three sections to exist.
  ASSERT_EQ(3, pSections->GetSize());
  EXPECT_EQ(report.GetSectionHeader(), pSections->GetAt(0));
  EXPECT_EQ(report.GetSectionBody(), pSections->GetAt(1));
  EXPECT_EQ(report.GetSectionFooter(), pSections->GetAt(2));
  EXPECT_EQ(report.GetSectionBody(), report.m_pSectionScroll);
  EXPECT_EQ(report.GetSectionBody()->GetRows(), report.GetRows());
  EXPECT_EQ(report.GetSectionBody()->GetRecords(), report.GetRecords());
  const struct {
    CXTPReportSection* pSection;
    int kind, index, heightMode, dividerPosition, dividerStyle;
    BOOL sortGroupFilter, visible;
    int borderTop;
  } sections[] = {
      {report.GetSectionHeader(), 1, 0, 2, 1, 1, FALSE, FALSE, 0},
      {report.GetSectionBody(), 0, 1, 3, 1, 0, TRUE, TRUE, 0},
      {report.GetSectionFooter(), 2, 2, 2, 0, 1, FALSE, FALSE, 1},
  };
  for (const auto& s : sections) {
    SCOPED_TRACE(s.kind);
    CXTPReportSection* p = s.pSection;
    EXPECT_EQ(s.kind, p->GetSectionType());
    EXPECT_EQ(s.index, p->GetIndex());
    EXPECT_EQ(s.heightMode, p->m_nHeightMode);
    EXPECT_EQ(s.dividerPosition, p->m_nDividerPosition);
    EXPECT_EQ(s.dividerStyle, p->m_nDividerStyle);
    // One table column serves three flags, as they are on together for the body and off together
    // for header and footer.
    EXPECT_EQ(s.sortGroupFilter, p->IsAllowGroup());
    EXPECT_EQ(s.sortGroupFilter, p->IsAllowSort());
    EXPECT_EQ(s.sortGroupFilter, p->IsAllowFilter());
    EXPECT_EQ(s.visible, p->IsVisible());
    EXPECT_TRUE(p->IsAllowAccess());
    EXPECT_FALSE(p->IsAllowEdit());
    EXPECT_TRUE(p->IsAllowSelection());
    EXPECT_EQ(15u, p->m_clrDivider.GetStandardColor());
    EXPECT_EQ(0, p->GetTopRowIndex());
    EXPECT_EQ(s.borderTop, p->GetBorder()->GetBorderThickness()->GetTop());
    EXPECT_EQ(&report, p->GetRecords()->GetControl());
  }
}

TEST(ReportSections, FocusHitTestAndMarkup) {
  ReportFixture f;
  CXTPReportSections* pSections = f.report.GetSections();
  EXPECT_EQ(nullptr, pSections->GetFocusedRow());
  f.report.GetSectionFooter()->AddRecord(ReportFixture::Make(L"footer", 0, L""));
  f.Add(L"body", 0, L"");
  f.report.Populate();
  EXPECT_EQ(1, f.report.GetSectionFooter()->GetRows()->GetCount());  // populated, not shown
  // Populate has put the focus on the body's row; the test has not set one yet.
  EXPECT_EQ(L"body", ReportFixture::Label(pSections->GetFocusedRow()));
  // Each section's rows keep a focus of their own. Giving the footer one leaves the body's in
  // place, and the body comes first by index.
  f.report.GetSectionFooter()->GetRows()->SetFocusedRowIndex(0);
  EXPECT_EQ(L"body", ReportFixture::Label(pSections->GetFocusedRow()));  // the first that has one
  f.Rows()->SetFocusedRowIndex(-1);
  EXPECT_EQ(L"footer", ReportFixture::Label(pSections->GetFocusedRow()));

  // The two rectangles share y from 10 to 19, so the point at 15 lies in both and the later
  // section is returned; 95 lies below both.
  f.report.GetSectionHeader()->m_rcSection = CRect(0, 0, 100, 20);
  f.report.GetSectionBody()->m_rcSection = CRect(0, 10, 100, 80);
  EXPECT_EQ(f.report.GetSectionBody(), pSections->HitTest(CPoint(5, 15)));  // the last that holds it
  EXPECT_EQ(f.report.GetSectionHeader(), pSections->HitTest(CPoint(5, 5)));
  EXPECT_EQ(nullptr, pSections->HitTest(CPoint(5, 95)));

  // An address that serves only for comparison and is no real object here, so the context is set
  // back to null before the report is destroyed.
  CXTPMarkupContext* pContext = reinterpret_cast<CXTPMarkupContext*>(0x1000);
  pSections->SetMarkupContext(pContext);
  for (int i = 0; i < 3; i++) EXPECT_EQ(pContext, pSections->GetAt(i)->GetRecords()->GetMarkupContext());
  pSections->SetMarkupContext(nullptr);
  EXPECT_EQ(nullptr, f.report.GetRecords()->GetMarkupContext());
}

TEST(ReportSections, SelectChildsAndTopRow) {
  ReportFixture f;
  CXTPReportRecord* pParent = f.Add(L"parent", 0, L"");
  // Set before Populate, so that the child rows are among the shown ones that the test counts on.
  pParent->SetExpanded(TRUE);
  for (const wchar_t* name : {L"c1", L"c2", L"c3"}) pParent->GetChilds()->Add(ReportFixture::Make(name, 0, L""));
  f.Add(L"after", 0, L"");
  f.report.Populate();
  EXPECT_EQ(L"parent|c1|c2|c3|after", f.Shown());
  f.Rows()->GetAt(0)->SelectChilds();
  // The row itself is selected along with its children; "after" stands on the parent's own level
  // and stays out.
  EXPECT_EQ(L"parent|c1|c2|c3", f.Selected());
  f.Rows()->GetAt(0)->LockExpand(TRUE);
  EXPECT_TRUE(f.Rows()->GetAt(0)->IsLockExpand());
  CXTPReportSection* pBody = f.Body();
  // Two rows a page, so that row 3 may stand at the top.
  f.report.MoveWindow(0, 0, 300, 60);
  pBody->SetScrollOffset(40);
  EXPECT_EQ(0, pBody->GetTopRowIndex());  // by rows, the offset names no row
  // With five rows and two a page, 3 is the last top row that still fills the page.
  pBody->SetTopRowIndex(3);
  EXPECT_EQ(3, pBody->GetTopRowIndex());
  // The focus stays and is shown: a focused row on the page leaves the top
  // row, one above it brings the page to it.
  f.Rows()->SetFocusedRowIndex(4);
  f.report.Populate();
  // Row 4 lies on the page of rows 3 and 4, so nothing scrolls. Row 1, focused next, lies above
  // that page and becomes the top row.
  EXPECT_EQ(3, pBody->GetTopRowIndex());
  f.Rows()->SetFocusedRowIndex(1);
  f.report.Populate();
  EXPECT_EQ(1, pBody->GetTopRowIndex());
}

}  // namespace
