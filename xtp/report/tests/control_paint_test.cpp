// The control's painting: the background, the text of an empty report,
// which rows a paint lays out, and the cached picture kept while updates
// are locked.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/tests/ReportTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

constexpr COLORREF kPaintBack = RGB(250, 240, 200);

COLORREF BackOf(CXTPReportControl& report) {
  return report.GetPaintManager()->GetControlBackColor(&report);
}

TEST(ReportControlPaint, EmptyReportShowsTheNoItemsTextInsideTheInset) {
  ReportFixture f;
  f.report.GetPaintManager()->m_clrControlBack.SetCustomValue(kPaintBack);
  f.report.AdjustLayout();
  DibTarget dib(300, 200);
  dib.Fill(0xFF000000);
  f.report.Draw(CDC::FromHandle(dib.dc()));
  const CRect rcBody = f.Body()->m_rcSection;
  ASSERT_FALSE(rcBody.IsRectEmpty());
  EXPECT_EQ(kPaintBack, BackOf(f.report));
  CRect rcInset = rcBody;
  rcInset.DeflateRect(5, 5);
  // The text sits at the top, inside 5 pixels of the rows area.
  EXPECT_FALSE(dib.IsUniform({rcInset.left, rcInset.top, rcInset.right, rcInset.top + 20}, kPaintBack));
  EXPECT_TRUE(dib.IsUniform({rcBody.left, rcBody.top, rcBody.right, rcInset.top}, kPaintBack));
  EXPECT_TRUE(dib.IsUniform({rcBody.left, rcBody.top, rcInset.left, rcBody.bottom}, kPaintBack));
  EXPECT_TRUE(dib.IsUniform({rcInset.right, rcBody.top, rcBody.right, rcBody.bottom}, kPaintBack));

  // No text once there is a row, and none when the text is empty.
  f.Add(L"a", 20, L"x");
  f.report.Populate();
  dib.Fill(0xFF000000);
  f.report.Draw(CDC::FromHandle(dib.dc()));
  EXPECT_TRUE(dib.IsUniform({rcInset.left, rcInset.top + 20, rcInset.right, rcInset.top + 40}, kPaintBack));
  f.report.GetSections()->ResetContent();
  f.report.GetPaintManager()->m_strNoItems = L"";
  dib.Fill(0xFF000000);
  f.report.Draw(CDC::FromHandle(dib.dc()));
  EXPECT_TRUE(dib.IsUniform(rcBody, kPaintBack));
}

struct PaintRowsFixture : ReportFixture {
  PaintRowsFixture() {
    report.SetPaintManager(new AmountHeightPaintManager());
    // Columns of 80 pixels each, not sharing the header's width.
    report.GetReportHeader()->SetAutoColumnSizing(FALSE);
    for (int i = 0; i < 3; i++) report.GetColumns()->GetAt(i)->SetWidth(80);
    for (int i = 0; i < 10; i++) Add(L"r", 20, L"x");
    report.Populate();
    report.AdjustLayout();
  }
};

TEST(ReportControlPaint, DrawRowsStopsBelowTheRectangle) {
  PaintRowsFixture f;
  DibTarget dib(300, 200);
  CDC* pDC = CDC::FromHandle(dib.dc());
  const struct {
    BOOL printing;
    int top, drawn, height;
  } cases[] = {
      {FALSE, 100, 3, 60},  // the third row starts inside 50 pixels
      {TRUE, 100, 2, 40},   // a printed page takes whole rows only
      {FALSE, 90, 3, 60},   // from 10 pixels up: the fourth row starts on the bottom edge
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top);
    pDC->m_bPrinting = c.printing;
    CRect rc(10, 100, 290, 150);
    int nHeight = -1;
    EXPECT_EQ(c.drawn, f.report.DrawRows(pDC, rc, c.top, f.Rows(), 0, 0, 3, &nHeight));
    EXPECT_EQ(c.height, nHeight + (100 - c.top));
    CXTPReportScreenRows* pScreen = f.Rows()->GetScreenRows();
    ASSERT_EQ(c.drawn, pScreen->GetSize());
    // On screen as wide as the columns, on paper as the page.
    EXPECT_EQ(CRect(10, c.top + 20, 10 + (c.printing ? 280 : 240), c.top + 40), pScreen->GetAt(1)->GetRect());
  }
  pDC->m_bPrinting = FALSE;
}

TEST(ReportControlPaint, PixelScrolledBodyStartsInsideItsTopRow) {
  PaintRowsFixture f;
  f.report.m_scrollModeV = 2;
  f.report.SetScrollOffsetV(30);
  DibTarget dib(300, 200);
  f.Body()->Draw(CDC::FromHandle(dib.dc()));
  CXTPReportScreenRows* pScreen = f.Rows()->GetScreenRows();
  ASSERT_GT(pScreen->GetSize(), 0);
  EXPECT_EQ(f.Rows()->GetAt(1), pScreen->GetAt(0));
  EXPECT_EQ(f.Body()->m_rcSection.top - 10, pScreen->GetAt(0)->GetRect().top);
}

TEST(ReportControlPaint, LockedUpdatesKeepTheCachedPicture) {
  ReportFixture f;
  CXTPReportPaintManager* pPaint = f.report.GetPaintManager();
  pPaint->m_clrControlBack.SetCustomValue(RGB(10, 200, 10));
  f.report.RedrawControl();
  f.report.SendMessage(WM_PAINT);
  DibTarget dib(300, 200);
  auto Printed = [&]() {
    dib.Fill(0xFF000000);
    f.report.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
    return dib.Pixel(2, 190);
  };
  EXPECT_EQ(RGB(10, 200, 10), Printed());

  f.report.BeginUpdate();
  pPaint->m_clrControlBack.SetCustomValue(RGB(200, 10, 10));
  f.report.RedrawControl();
  f.report.SendMessage(WM_PAINT);
  EXPECT_EQ(RGB(10, 200, 10), Printed()) << "the old picture while locked";
  f.report.EndUpdate();
  f.report.SendMessage(WM_PAINT);
  EXPECT_EQ(RGB(200, 10, 10), Printed());
}

}  // namespace

namespace {

TEST(ReportControlPaint, VirtualRowsEnterTheScreenRowsAsCopies) {
  PaintRowsFixture f;
  f.report.GetRecords()->SetVirtualMode(ReportFixture::Make(L"v", 20, L""), 1000);
  f.report.Populate();
  f.report.AdjustLayout();
  DibTarget dib(300, 200);
  f.report.Draw(CDC::FromHandle(dib.dc()));
  CXTPReportScreenRows* pScreen = f.Rows()->GetScreenRows();
  ASSERT_GT(pScreen->GetSize(), 2);
  // One shared row draws them all; each drawn row keeps its own place.
  EXPECT_NE(pScreen->GetAt(0), pScreen->GetAt(1));
  EXPECT_EQ(0, pScreen->GetAt(0)->GetIndex());
  EXPECT_EQ(1, pScreen->GetAt(1)->GetIndex());
  EXPECT_EQ(pScreen->GetAt(0)->GetRect().bottom, pScreen->GetAt(1)->GetRect().top);
  EXPECT_EQ(pScreen->GetAt(1), pScreen->HitTest(pScreen->GetAt(1)->GetRect().CenterPoint()));
}

}  // namespace
