// The Office 2007 theme's own picture set as the generator draws it:
// each picture bound to its id, with the states, sizes and transparency
// the parts cut them by.
#include <gtest/gtest.h>

#include <algorithm>

#include <windows.h>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImageList.h"
#include "xtp/common/XTPResourceImages.h"

namespace {

// The record names the class that the static library links in.
CXTPCalendarThemeOffice2007* MakeTheme() {
  EXPECT_EQ(CRuntimeClass::FromName(L"CXTPCalendarThemeOffice2007"),
            RUNTIME_CLASS(CXTPCalendarThemeOffice2007));
  CRuntimeClass* pClass = CRuntimeClass::FromName(L"CXTPCalendarThemeOffice2007");
  return pClass ? dynamic_cast<CXTPCalendarThemeOffice2007*>(pClass->CreateObject()) : nullptr;
}

// The picture's pixel, rows counted from the top.
BYTE Alpha(CXTPResourceImage* pImage, int x, int y) {
  const CSize sz = pImage->GetExtent();
  return pImage->GetBits()[(static_cast<size_t>(sz.cy - 1 - y) * sz.cx + x) * 4 + 3];
}

TEST(Office2007Pictures, EachPictureIsBoundWithItsStates) {
  XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
  CXTPCalendarThemeOffice2007* pTheme = MakeTheme();
  ASSERT_NE(pTheme, nullptr);
  struct Case {
    int nBitmapID;
    int nStates;
    CSize szState;
  } cases[] = {
      {-100, 6, CSize(24, 20)}, {-101, 6, CSize(24, 20)}, {-102, 6, CSize(24, 18)},
      {-120, 6, CSize(24, 18)}, {-121, 6, CSize(24, 18)}, {-123, 6, CSize(20, 24)},
      {-130, 6, CSize(24, 18)}, {-140, 4, CSize(15, 9)}, {-150, 4, CSize(23, 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nBitmapID);
    CXTPResourceImage* pImage =
        pTheme->GetResourceImageList()->GetBitmap(static_cast<UINT>(c.nBitmapID));
    ASSERT_NE(pImage, nullptr);
    EXPECT_EQ(pImage->GetExtent(), CSize(c.szState.cx, c.szState.cy * c.nStates));
    EXPECT_EQ(pImage->GetStateSourceRect(1, c.nStates).Size(), c.szState);
  }
  EXPECT_EQ(pTheme->GetExpandArrowSize(), CSize(15, 9));
  EXPECT_EQ(pTheme->GetResourceImageList()->GetBitmap(static_cast<UINT>(-150))->GetExtent(),
            CSize(23, 160))
      << "23 x 160 in all";
  pTheme->InternalRelease();
}

TEST(Office2007Pictures, TheExpandArrowHasTransparentCornersAndAnOpaqueInside) {
  CXTPCalendarThemeOffice2007* pTheme = MakeTheme();
  CXTPResourceImage* pImage = pTheme->GetResourceImageList()->GetBitmap(static_cast<UINT>(-140));
  ASSERT_NE(pImage, nullptr);
  ASSERT_TRUE(pImage->IsAlpha());
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(Alpha(pImage, 0, s * 9), 0) << "state " << s;
    EXPECT_EQ(Alpha(pImage, 7, s * 9 + 5), 255) << "state " << s;
  }
  // The theme's hit test counts only the arrow's opaque pixels.
  const CRect rc(0, 0, 100, 100);
  EXPECT_FALSE(pTheme->HitTestExpandArrow(CPoint(85, 0), rc, TRUE)) << "the corner";
  EXPECT_TRUE(pTheme->HitTestExpandArrow(CPoint(92, 5), rc, TRUE));
  pTheme->InternalRelease();
}

// A set without INI is not premultiplied when loaded, but its pictures are
// drawn with a premultiplied blend: a partly transparent pixel brighter
// than its alpha overflows into a stray colour where it is drawn.
TEST(Office2007Pictures, PartlyTransparentPixelsAreStoredPremultiplied) {
  XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
  CXTPCalendarThemeOffice2007* pTheme = MakeTheme();
  ASSERT_NE(pTheme, nullptr);
  int nPartly = 0;
  for (int nBitmapID : {-100, -101, -102, -120, -121, -123, -130, -140, -150}) {
    SCOPED_TRACE(nBitmapID);
    CXTPResourceImage* pImage = pTheme->GetResourceImageList()->GetBitmap(static_cast<UINT>(nBitmapID));
    ASSERT_NE(pImage, nullptr);
    if (!pImage->IsAlpha()) continue;
    const CSize sz = pImage->GetExtent();
    const BYTE* pBits = pImage->GetBits();
    for (int i = 0; i < sz.cx * sz.cy; ++i) {
      const BYTE* px = pBits + static_cast<size_t>(i) * 4;
      if (px[3] == 0 || px[3] == 255) continue;
      ++nPartly;
      EXPECT_LE(std::max({px[0], px[1], px[2]}), px[3]) << "pixel " << i;
    }
  }
  EXPECT_GT(nPartly, 0) << "the headers' rounded corners are partly transparent";
  pTheme->InternalRelease();
}

}  // namespace
