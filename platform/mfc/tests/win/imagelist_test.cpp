// CImageList: adding, drawing (probed by pixels), icons, resources, ownership.
#include "mfc/win/ImageList.h"

#include <gtest/gtest.h>

#include "GdiTesting.h"
#include "TestResources.h"
#include "mfc/win/Dc.h"
#include "mfc/win/GdiObjects.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibDC;
using zel::testing::kCellColors;
using zel::testing::kMagenta;
using zel::testing::kWhite;
using zel::testing::DibTarget;

class ImageListTest : public zel::testing::GdiTest {
 protected:
  ImageListTest() : target_(64, 32), dc_(target_) { target_.Fill(0xFFFFFFFF); }

  // Two 8x8 cells side by side: cell 0 red, cell 1 blue, each with a magenta
  // top-left quarter.
  void MakeStrip(CBitmap& strip) {
    // Made compatible with dc_ and not with memDC: a new memory DC holds a one-pixel monochrome
    // bitmap, so a bitmap compatible with it would lose the colours.
    ASSERT_TRUE(strip.CreateCompatibleBitmap(&dc_, 16, 8));
    CDC memDC;
    ASSERT_TRUE(memDC.CreateCompatibleDC(&dc_));
    CBitmap* pOld = memDC.SelectObject(&strip);
    memDC.FillSolidRect(0, 0, 8, 8, kCellColors[0]);
    memDC.FillSolidRect(8, 0, 8, 8, kCellColors[2]);
    memDC.FillSolidRect(0, 0, 4, 4, kMagenta);
    memDC.FillSolidRect(8, 0, 4, 4, kMagenta);
    // The strip has to leave the memory DC before the image list can read it, and memDC must not
    // end with it still selected.
    memDC.SelectObject(pOld);
  }

  // The order matters: dc_ is built from target_, and members are initialised in the order of
  // declaration and destroyed in reverse.
  DibTarget target_;
  DibDC dc_;
};

TEST_F(ImageListTest, AddWithAMaskColourDrawsTheOtherPixelsOnly) {
  CImageList list;
  ASSERT_TRUE(list.Create(8, 8, ILC_COLOR24 | ILC_MASK, 0, 4));
  CBitmap strip;
  MakeStrip(strip);
  // Add returns the index of the first new image. The strip is 16 wide and the list's images 8, so
  // it becomes images 0 and 1.
  EXPECT_EQ(0, list.Add(&strip, kMagenta));
  ASSERT_EQ(2, list.GetImageCount());

  // Image 1 covers (20,10)-(28,18), and its masked quarter is (20,10)-(24,14). The probes sit on
  // both sides of these edges.
  ASSERT_TRUE(list.Draw(&dc_, 1, CPoint(20, 10), ILD_TRANSPARENT));
  EXPECT_EQ(kCellColors[2], target_.Pixel(27, 17));
  EXPECT_EQ(kCellColors[2], target_.Pixel(24, 10));
  EXPECT_EQ(kWhite, target_.Pixel(20, 10));  // the masked quarter
  EXPECT_EQ(kWhite, target_.Pixel(23, 13));
  EXPECT_EQ(kWhite, target_.Pixel(28, 10));  // beyond the cell
  EXPECT_TRUE(target_.IsUniform(RECT{0, 0, 20, 32}, kWhite));

  ASSERT_TRUE(list.Draw(&dc_, 0, CPoint(0, 0), ILD_NORMAL));
  EXPECT_EQ(kCellColors[0], target_.Pixel(5, 5));
}

TEST_F(ImageListTest, ImageInfoIconsReplaceAndRemove) {
  CImageList list;
  ASSERT_TRUE(list.Create(8, 8, ILC_COLOR24 | ILC_MASK, 0, 4));
  CBitmap strip;
  MakeStrip(strip);
  list.Add(&strip, kMagenta);

  IMAGEINFO info{};
  ASSERT_TRUE(list.GetImageInfo(1, &info));
  EXPECT_EQ(8, info.rcImage.right - info.rcImage.left);
  EXPECT_EQ(8, info.rcImage.bottom - info.rcImage.top);
  EXPECT_NE(nullptr, info.hbmMask);
  int cx = 0, cy = 0;
  ASSERT_TRUE(list.GetIconSize(&cx, &cy));
  EXPECT_EQ(8, cx);

  // ExtractIcon makes a new icon that the caller must destroy.
  HICON hIcon = list.ExtractIcon(1);
  ASSERT_NE(nullptr, hIcon);
  EXPECT_EQ(2, list.Add(hIcon));
  ASSERT_TRUE(dc_.DrawIcon(0, 0, hIcon));  // stretched to the system icon size
  // With a system icon size of 32 the scale is 4: (6,6) in the cell is probed at (24,24) and the
  // masked (1,1) at (4,4).
  const int scale = ::GetSystemMetrics(SM_CXICON) / 8;
  EXPECT_EQ(kCellColors[2], target_.Pixel(6 * scale, 6 * scale));
  EXPECT_EQ(kWhite, target_.Pixel(1 * scale, 1 * scale));
  ::DestroyIcon(hIcon);
  EXPECT_EQ(3, list.GetImageCount());

  // Image 2 is the blue copy added above; once it replaces the red image 0, pixel (6,6) turns
  // blue.
  hIcon = list.ExtractIcon(2);
  EXPECT_EQ(0, list.Replace(0, hIcon));
  ::DestroyIcon(hIcon);  // the list keeps a copy
  target_.Fill(0xFFFFFFFF);
  list.Draw(&dc_, 0, CPoint(0, 0), ILD_TRANSPARENT);
  EXPECT_EQ(kCellColors[2], target_.Pixel(6, 6));

  ASSERT_TRUE(list.Remove(1));
  EXPECT_EQ(2, list.GetImageCount());
  // An index of -1 removes all images at once.
  ASSERT_TRUE(list.Remove(-1));
  EXPECT_EQ(0, list.GetImageCount());
}

TEST_F(ImageListTest, BackgroundColourFillsTheMaskedPixels) {
  CImageList list;
  ASSERT_TRUE(list.Create(8, 8, ILC_COLOR24 | ILC_MASK, 0, 4));
  CBitmap strip;
  MakeStrip(strip);
  list.Add(&strip, kMagenta);
  // SetBkColor returns the former colour, CLR_NONE by default. With a colour set, ILD_NORMAL
  // paints the masked quarter, so (1,1) comes out green.
  EXPECT_EQ(CLR_NONE, list.SetBkColor(RGB(0, 255, 0)));
  EXPECT_EQ(RGB(0, 255, 0), list.GetBkColor());
  list.Draw(&dc_, 0, CPoint(0, 0), ILD_NORMAL);
  EXPECT_EQ(RGB(0, 255, 0), target_.Pixel(1, 1));
  EXPECT_EQ(kCellColors[0], target_.Pixel(6, 6));
}

TEST_F(ImageListTest, CreateFromABitmapResourceCutsCellsAndMasksTheKeyColour) {
  CImageList list;
  ASSERT_TRUE(list.Create(IDB_TEST_CELLS, 16, 1, kMagenta));
  ASSERT_EQ(3, list.GetImageCount());
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    target_.Fill(0xFFFFFFFF);
    ASSERT_TRUE(list.Draw(&dc_, i, CPoint(10, 5), ILD_TRANSPARENT));
    // Drawn at (10,5), the cell shows its colour from offset (4,4), 8 wide and 7 high. The count
    // of 56 over the whole target proves that none of it lands elsewhere.
    EXPECT_TRUE(target_.IsUniform(RECT{14, 9, 22, 16}, kCellColors[i]));
    EXPECT_EQ(kWhite, target_.Pixel(10, 5));
    EXPECT_EQ(kWhite, target_.Pixel(13, 12));
    EXPECT_EQ(8 * 7, target_.CountColor(RECT{0, 0, 64, 32}, kCellColors[i]));
  }
  CImageList missing;
  EXPECT_FALSE(missing.Create(IDB_TEST_CELLS + 1000, 16, 1, kMagenta));
}

TEST_F(ImageListTest, OwnershipAndWrappers) {
  HIMAGELIST hList = nullptr;
  {
    CImageList list;
    ASSERT_TRUE(list.Create(8, 8, ILC_COLOR24, 1, 1));
    hList = list;
    EXPECT_EQ(&list, CImageList::FromHandle(hList));
    EXPECT_FALSE(list.Create(8, 8, ILC_COLOR24, 1, 1));
    EXPECT_EQ(hList, list.Detach());
    CImageList* pTemp = CImageList::FromHandle(hList);
    ASSERT_NE(nullptr, pTemp);
    EXPECT_NE(&list, pTemp);
    // The temporary just made does not count as permanent, and list gave the handle up, so this
    // lookup finds nothing. The temporary is counted together with the GDI ones.
    EXPECT_EQ(nullptr, CImageList::FromHandlePermanent(hList));
    EXPECT_EQ(1, zel::mfc::TemporaryGdiObjectCount());
    CImageList::DeleteTempMap();
  }
  CImageList adopted;
  ASSERT_TRUE(adopted.Attach(hList));  // still alive: neither wrapper deleted it
  EXPECT_EQ(0, adopted.GetImageCount());
  EXPECT_TRUE(adopted.DeleteImageList());
  EXPECT_FALSE(adopted.DeleteImageList());
  CImageList* pNone = nullptr;
  EXPECT_EQ(nullptr, pNone->GetSafeHandle());
}

}  // namespace
