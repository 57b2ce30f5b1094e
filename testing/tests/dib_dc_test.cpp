// The DIB target's DC as a CDC, and a picture that holds both.
#include <gtest/gtest.h>

#include <windows.h>

#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using zel::testing::DibDC;
using zel::testing::DibPicture;
using zel::testing::DibTarget;

// Draws through the CDC wrappers and reads the pixels back from the DIB they draw into. The
// wrapper works on the target's own DC, not a copy, so its drawing shows in the target at once,
// and destroying it must leave that DC usable.
TEST(DibDC, DrawsIntoTheTargetAndLeavesItsDCAlive) {
  DibTarget target(6, 4);
  target.Fill(0xFF000000);
  {
    DibDC dc(target);
    EXPECT_EQ(dc.GetSafeHdc(), target.dc());
    // Origin and size, not corners: this covers x and y from 1 to 2, so (3, 1) is the first pixel
    // to the right that stays black.
    dc.FillSolidRect(1, 1, 2, 2, RGB(200, 10, 20));
  }
  EXPECT_EQ(target.Pixel(1, 1), RGB(200, 10, 20));
  EXPECT_EQ(target.Pixel(3, 1), RGB(0, 0, 0));
  // The target's DC outlives the wrapper: it still draws.
  ASSERT_EQ(GetObjectType(target.dc()), static_cast<DWORD>(OBJ_MEMDC));
  // FillRect leaves out the right and bottom edges, so this is the single pixel (4, 2).
  const RECT cell = {4, 2, 5, 3};
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  FillRect(target.dc(), &cell, blue);
  DeleteObject(blue);
  EXPECT_EQ(target.Pixel(4, 2), RGB(0, 0, 255));
}

TEST(DibPicture, StartsFilledOpaqueWithTheColourGiven) {
  DibPicture picture(5, 3, RGB(10, 20, 30));
  EXPECT_EQ(picture.dib.width(), 5);
  EXPECT_EQ(picture.dib.height(), 3);
  // 10, 20, 30 are 0x0A, 0x14, 0x1E below an alpha of 0xFF. Argb puts red in the high colour byte,
  // where a COLORREF has it in the lowest.
  EXPECT_EQ(picture.dib.Argb(0, 0), 0xFF0A141Eu);
  EXPECT_TRUE(picture.dib.IsUniform(RECT{0, 0, 5, 3}, RGB(10, 20, 30)));
  EXPECT_EQ(picture.dc.GetSafeHdc(), picture.dib.dc());
  picture.dc.FillSolidRect(4, 2, 1, 1, RGB(1, 2, 3));
  EXPECT_EQ(picture.dib.Pixel(4, 2), RGB(1, 2, 3));
  EXPECT_EQ(picture.dib.Pixel(3, 2), RGB(10, 20, 30));
}
