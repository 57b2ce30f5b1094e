/*
 * Draws through CZELMemDC onto small bitmap targets and onto a printed page, then reads pixels
 * back to check what arrived and when. For an ordinary target with a non-empty rectangle, drawing
 * stays off-screen until Flush or the destructor copies it over. For a printing target or an empty
 * rectangle the object hands out the target's own handle, so fills land at once. Several tests
 * keep the object in an inner block, because leaving that block is what starts the copy, and
 * inspect the target afterwards.
 */
#include "core/graphics/ZELMemDC.h"

#include <gtest/gtest.h>

#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/PrintedPages.h"

using zel::testing::DibTarget;

namespace {

using zel::testing::DibDC;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class MemDCTest : public ::testing::Test {
 protected:
  // No test pumps messages, so the idle-time cleanup that normally drops the framework's temporary
  // handle wrappers has no chance to run.
  void TearDown() override { zel::mfc::FreeTemporaryGdiObjects(); }
};

}  // namespace

TEST_F(MemDCTest, DrawsOffScreenAndCopiesTheRectangleWhenDestroyed) {
  DibTarget target(40, 30);
  target.Fill(0xFFFFFFFF);
  DibDC dc(target);
  {
    CZELMemDC mem(&dc, CRect(10, 5, 30, 25));
    EXPECT_TRUE(mem.IsOffScreen());
    mem.FillSolidRect(CRect(10, 5, 30, 25), kBlue);
    // Coordinates are the target's own, not relative to the rectangle's corner: (12,7) must end up
    // at pixel (12,7).
    mem.FillSolidRect(CRect(12, 7, 20, 15), kRed);
    EXPECT_EQ(kWhite, target.Pixel(13, 8)) << "nothing reaches the target before the copy";
  }
  EXPECT_TRUE(target.IsUniform(CRect(12, 7, 20, 15), kRed));
  EXPECT_EQ(kBlue, target.Pixel(25, 20));
  EXPECT_EQ(kBlue, target.Pixel(10, 5));
  // Right and bottom edges are exclusive, so (10,5)-(30,25) covers x 10 to 29 and y 5 to 24. This
  // is the last covered pixel; (30,24) and (29,25) are the first ones outside.
  EXPECT_EQ(kBlue, target.Pixel(29, 24));
  // Outside the covered rectangle the target is untouched.
  EXPECT_EQ(kWhite, target.Pixel(9, 5));
  EXPECT_EQ(kWhite, target.Pixel(30, 24));
  EXPECT_EQ(kWhite, target.Pixel(29, 25));
}

TEST_F(MemDCTest, FollowsTheTargetsOriginsAndLeavesThemAsTheyWere) {
  DibTarget target(40, 30);
  target.Fill(0xFFFFFFFF);
  DibDC dc(target);
  dc.SetViewportOrg(7, 3);
  dc.SetWindowOrg(2, 1);  // logical (2,1) is device (7,3)
  {
    CZELMemDC mem(&dc, CRect(2, 1, 12, 11));
    mem.FillSolidRect(CRect(2, 1, 12, 11), kBlue);
    mem.FillSolidRect(CRect(4, 2, 6, 4), kRed);
  }
  // Device is logical minus window origin plus viewport origin, here x+5 and y+2: red (4,2)-(6,4)
  // becomes (9,4)-(11,6), and blue ends at (16,12).
  EXPECT_TRUE(target.IsUniform(CRect(9, 4, 11, 6), kRed));
  EXPECT_EQ(kBlue, target.Pixel(7, 3));
  EXPECT_EQ(kBlue, target.Pixel(16, 12));
  EXPECT_EQ(kWhite, target.Pixel(6, 3));
  EXPECT_EQ(kWhite, target.Pixel(17, 12));
  EXPECT_EQ(CPoint(7, 3), dc.GetViewportOrg());
  EXPECT_EQ(CPoint(2, 1), dc.GetWindowOrg());
}

TEST_F(MemDCTest, FlushCopiesOnce) {
  DibTarget target(10, 10);
  target.Fill(0xFFFFFFFF);
  DibDC dc(target);
  CZELMemDC mem(&dc, CRect(0, 0, 10, 10));
  mem.FillSolidRect(CRect(0, 0, 10, 10), kRed);
  mem.Flush();
  EXPECT_TRUE(target.IsUniform(CRect(0, 0, 10, 10), kRed));
  // Paints the target behind the object's back. A second copy would bring the red back, so blue
  // surviving the next Flush proves there was none.
  dc.FillSolidRect(CRect(0, 0, 10, 10), kBlue);
  mem.Flush();
  EXPECT_TRUE(target.IsUniform(CRect(0, 0, 10, 10), kBlue));
}

TEST_F(MemDCTest, PrintingTargetIsDrawnDirectlyAndKeepsItsHandle) {
  DibTarget target(10, 10);
  target.Fill(0xFFFFFFFF);
  DibDC dc(target);
  // The target is still a bitmap, so this flag alone has to select direct drawing.
  dc.m_bPrinting = TRUE;
  {
    CZELMemDC mem(&dc, CRect(0, 0, 10, 10));
    EXPECT_FALSE(mem.IsOffScreen());
    EXPECT_EQ(target.dc(), mem.GetSafeHdc());
    mem.FillSolidRect(CRect(2, 2, 4, 4), kRed);
    EXPECT_EQ(kRed, target.Pixel(3, 3));
  }
  // GetObjectType gives 0 for a deleted handle, so this also proves the DC still exists.
  EXPECT_EQ(static_cast<DWORD>(OBJ_MEMDC), ::GetObjectType(target.dc()))
      << "the shared DC must survive the object";
  EXPECT_EQ(kWhite, target.Pixel(5, 5));
}

TEST_F(MemDCTest, EmptyRectangleOrNullTargetDoesNoHarm) {
  DibTarget target(10, 10);
  target.Fill(0xFFFFFFFF);
  DibDC dc(target);
  {
    CZELMemDC mem(&dc, CRect(5, 5, 5, 5));
    EXPECT_FALSE(mem.IsOffScreen());
    mem.FillSolidRect(CRect(1, 1, 2, 2), kRed);  // goes straight to the target
  }
  EXPECT_EQ(kRed, target.Pixel(1, 1));
  EXPECT_EQ(static_cast<DWORD>(OBJ_MEMDC), ::GetObjectType(target.dc()));
  // With no target there is no handle at all, and the destructor at the end of the test must cope
  // with that.
  CZELMemDC none(nullptr, CRect(0, 0, 4, 4));
  EXPECT_EQ(nullptr, none.GetSafeHdc());
}

// On a real printer the object draws through to the page: what it fills
// comes out of the printer where it was drawn.
TEST_F(MemDCTest, OnAPrinterItDrawsOntoThePrintedPage) {
  HDC hPrinter = zel::testing::CreateDefaultPrinterDC();
  ASSERT_NE(hPrinter, nullptr) << "no default printer: the run's queue is missing";
  const int nDpi = ::GetDeviceCaps(hPrinter, LOGPIXELSX);
  // Printer coordinates start at the printable area, this many dots in from the paper's edge; px
  // adds the offset back.
  const int nOffX = ::GetDeviceCaps(hPrinter, PHYSICALOFFSETX);
  const int nOffY = ::GetDeviceCaps(hPrinter, PHYSICALOFFSETY);
  ASSERT_GT(nDpi, 0);
  const std::wstring doc = zel::testing::PrintDocName(L"memdc");
  DOCINFOW di = {sizeof(di)};
  di.lpszDocName = doc.c_str();
  ASSERT_GT(::StartDocW(hPrinter, &di), 0);
  ASSERT_GT(::StartPage(hPrinter), 0);
  {
    CDC dc;
    dc.Attach(hPrinter);
    dc.m_bPrinting = TRUE;
    {
      // An inch square one inch in, with a white inch-wide hole.
      CZELMemDC mem(&dc, CRect(nDpi, nDpi, 3 * nDpi, 3 * nDpi));
      EXPECT_FALSE(mem.IsOffScreen());
      EXPECT_EQ(mem.GetSafeHdc(), hPrinter);
      mem.FillSolidRect(CRect(nDpi, nDpi, 3 * nDpi, 3 * nDpi), RGB(0, 0, 0));
      mem.FillSolidRect(CRect(3 * nDpi / 2, 3 * nDpi / 2, 5 * nDpi / 2, 5 * nDpi / 2), kWhite);
    }
    EXPECT_EQ(::GetObjectType(hPrinter), static_cast<DWORD>(OBJ_DC))
        << "the printer's DC must survive the object";
    // Must come before dc goes out of scope: its destructor would delete the attached handle,
    // which EndPage and EndDoc still need.
    dc.Detach();
  }
  ASSERT_GT(::EndPage(hPrinter), 0);
  ASSERT_GT(::EndDoc(hPrinter), 0);
  ::DeleteDC(hPrinter);

  const zel::testing::PrintedJob job = zel::testing::ReadPrintedJob(doc);
  ASSERT_TRUE(job.ok()) << job.error;
  ASSERT_EQ(job.pages.size(), 1u);
  const zel::testing::PrintedPage& page = job.pages[0];
  // Converts printer dots to page pixels at 96 per inch: at 600 dpi with a 100-dot offset, 750
  // dots give 850 * 96 / 600 = 136.
  auto px = [&](int nDots, int nOffset) { return (nDots + nOffset) * 96 / nDpi; };
  // Page pixels at a quarter and at the middle of the square, and just outside it.
  EXPECT_LT(page.At(px(5 * nDpi / 4, nOffX), px(5 * nDpi / 4, nOffY)), 64);
  EXPECT_GT(page.At(px(2 * nDpi, nOffX), px(2 * nDpi, nOffY)), 192);
  EXPECT_GT(page.At(px(nDpi, nOffX) - 4, px(2 * nDpi, nOffY)), 192);
  EXPECT_GT(page.At(px(3 * nDpi, nOffX) + 4, px(2 * nDpi, nOffY)), 192);
}
