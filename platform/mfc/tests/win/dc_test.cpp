// CDC drawing, selection, state, clipping and coordinates, probed in a DIB.
#include "mfc/win/Dc.h"

#include <gtest/gtest.h>

#include "GdiTesting.h"
#include "mfc/win/GdiObjects.h"
#include "mfc/win/Wnd.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibDC;
using zel::testing::kWhite;
using zel::testing::DibTarget;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Drawing goes through dc_ and is read back as pixels from target_, so the tests judge what
// reached the bitmap and not what a call answered.
class DcTest : public zel::testing::GdiTest {
 protected:
  // The surface starts white, which is why the tests read kWhite as "not painted". Members are
  // built in the order of their declaration, so target_ has to stay declared before dc_, which is
  // constructed from it.
  DcTest() : target_(64, 64), dc_(target_) { target_.Fill(0xFFFFFFFF); }

  COLORREF At(int x, int y) const { return target_.Pixel(x, y); }
  // Right and bottom are exclusive, as in GDI rectangles: Uniform(2, 5, 10, 6, c) looks at x 2 to
  // 9 in the single row 5.
  bool Uniform(int l, int t, int r, int b, COLORREF c) const {
    return target_.IsUniform(RECT{l, t, r, b}, c);
  }

  DibTarget target_;
  DibDC dc_;
};

// --- Fills and frames ---

struct FillCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing; the DC
  // and the colour come in as arguments.
  void (*fill)(CDC& dc, COLORREF clr);
  RECT expected;
};

// Three spellings of one rectangle. The extents give 10 + 20 = 30 and 12 + 8 = 20; the negative
// ones start at the far corner and give 30 - 20 = 10 and 20 - 8 = 12.
const FillCase kFillCases[] = {
    {"rect",
     [](CDC& dc, COLORREF c) { dc.FillSolidRect(CRect(10, 12, 30, 20), c); },
     {10, 12, 30, 20}},
    {"extents", [](CDC& dc, COLORREF c) { dc.FillSolidRect(10, 12, 20, 8, c); }, {10, 12, 30, 20}},
    {"negative extents",
     [](CDC& dc, COLORREF c) { dc.FillSolidRect(30, 20, -20, -8, c); },
     {10, 12, 30, 20}},
};

TEST_F(DcTest, FillSolidRectCoversExactlyTheRectangleAndKeepsTheBackgroundColour) {
  for (const FillCase& c : kFillCases) {
    SCOPED_TRACE(c.name);
    // The cases fill the same pixels, so without a fresh white surface a case that drew nothing
    // would pass on the red left by the one before.
    target_.Fill(0xFFFFFFFF);
    // Green differs from the fill colour, so a fill that worked through the background colour and
    // did not put it back would be seen as red at the end of the loop.
    dc_.SetBkColor(kGreen);
    c.fill(dc_, kRed);
    const RECT& r = c.expected;
    EXPECT_TRUE(Uniform(r.left, r.top, r.right, r.bottom, kRed));
    // One probe just outside each side: (9, 12), (30, 12), (10, 11) and (10, 20). The last two
    // columns and rows show that right and bottom are not painted.
    EXPECT_EQ(kWhite, At(r.left - 1, r.top));
    EXPECT_EQ(kWhite, At(r.right, r.top));
    EXPECT_EQ(kWhite, At(r.left, r.top - 1));
    EXPECT_EQ(kWhite, At(r.left, r.bottom));
    EXPECT_EQ(kGreen, dc_.GetBkColor());
  }
}

TEST_F(DcTest, Draw3dRectPaintsOnePixelEdgesWithTheFarCornersInTheSecondColour) {
  // The rectangle ends before x 30 and y 40, so its last column is 29 and its last row 39. Those
  // two edges take the second colour over their full length, including the corners they share with
  // the top and left edges.
  dc_.Draw3dRect(CRect(10, 10, 30, 40), kRed, kBlue);
  EXPECT_EQ(kRed, At(10, 10));
  EXPECT_EQ(kRed, At(28, 10));   // top edge up to the last pixel but one
  EXPECT_EQ(kBlue, At(29, 10));  // top-right corner
  EXPECT_EQ(kRed, At(10, 38));
  EXPECT_EQ(kBlue, At(10, 39));  // bottom-left corner
  EXPECT_EQ(kBlue, At(29, 25));
  EXPECT_EQ(kBlue, At(20, 39));
  EXPECT_EQ(kBlue, At(29, 39));
  // The inside, x 11 to 28 and y 11 to 38, must stay untouched: edges are drawn, nothing is
  // filled.
  EXPECT_TRUE(Uniform(11, 11, 29, 39, kWhite));
  EXPECT_EQ(kWhite, At(30, 25));
  EXPECT_EQ(kWhite, At(20, 40));
}

TEST_F(DcTest, FrameRectDrawsOnlyTheBorderInsideTheRectangle) {
  CBrush brush(kBlue);
  // The frame is one unit wide and lies within the rectangle, so the far border is at 14 and pixel
  // 15 stays white.
  dc_.FrameRect(CRect(5, 5, 15, 15), &brush);
  EXPECT_EQ(kBlue, At(5, 5));
  EXPECT_EQ(kBlue, At(14, 14));
  EXPECT_EQ(kBlue, At(10, 5));
  EXPECT_EQ(kBlue, At(5, 10));
  EXPECT_TRUE(Uniform(6, 6, 14, 14, kWhite));
  EXPECT_EQ(kWhite, At(15, 10));
  EXPECT_EQ(kWhite, At(10, 15));
}

TEST_F(DcTest, RectangleOutlinesWithThePenAndFillsWithTheBrushExcludingRightAndBottom) {
  CPen pen(PS_SOLID, 1, kRed);
  CBrush brush(kGreen);
  // Rectangle takes its outline from the selected pen and its inside from the selected brush, so
  // both are selected before the call.
  dc_.SelectObject(&pen);
  dc_.SelectObject(&brush);
  dc_.Rectangle(10, 10, 20, 20);
  EXPECT_EQ(kRed, At(10, 15));
  EXPECT_EQ(kRed, At(19, 15));
  EXPECT_EQ(kRed, At(15, 10));
  EXPECT_EQ(kRed, At(15, 19));
  EXPECT_TRUE(Uniform(11, 11, 19, 19, kGreen));
  EXPECT_EQ(kWhite, At(20, 15));
  EXPECT_EQ(kWhite, At(15, 20));
  // The pen and brush are locals and are destroyed before dc_. GDI does not delete a pen or brush
  // that is still selected, so stock objects take their places first.
  dc_.SelectStockObject(BLACK_PEN);
  dc_.SelectStockObject(WHITE_BRUSH);
}

TEST_F(DcTest, LineToDrawsUpToButNotIncludingTheEndPoint) {
  CPen pen(PS_SOLID, 1, kRed);
  CPen* pOld = dc_.SelectObject(&pen);
  // MoveTo answers the position before the move, which is the origin in a new DC.
  EXPECT_EQ(CPoint(0, 0), dc_.MoveTo(2, 5));
  EXPECT_TRUE(dc_.LineTo(10, 5));
  EXPECT_TRUE(Uniform(2, 5, 10, 6, kRed));
  EXPECT_EQ(kWhite, At(10, 5));
  EXPECT_EQ(kWhite, At(1, 5));
  // The end point becomes the current position although its pixel is not drawn: x 2 to 9 are red,
  // and a following LineTo would start at 10.
  EXPECT_EQ(CPoint(10, 5), dc_.GetCurrentPosition());
  dc_.SelectObject(pOld);
}

TEST_F(DcTest, EllipseFillsTheCentreAndLeavesTheBoxCorners) {
  CBrush brush(kBlue);
  CBrush* pOldBrush = dc_.SelectObject(&brush);
  // Without a pen there is no outline, so the pixels that change colour come from the brush alone.
  CGdiObject* pOldPen = dc_.SelectStockObject(NULL_PEN);
  dc_.Ellipse(10, 10, 30, 30);
  EXPECT_EQ(kBlue, At(20, 20));
  EXPECT_EQ(kBlue, At(20, 11));
  EXPECT_EQ(kWhite, At(10, 10));
  // The ellipse has its centre near (20, 20) and a radius of about 10. This pixel is 8 away in
  // both directions, about 11.3 in all, so it lies in the box but outside the curve.
  EXPECT_EQ(kWhite, At(12, 12));
  EXPECT_EQ(kWhite, At(29, 29));
  EXPECT_EQ(kWhite, At(30, 20));
  dc_.SelectObject(pOldBrush);
  dc_.SelectObject(pOldPen);
}

TEST_F(DcTest, HalftoneBrushAlternatesTextAndBackgroundColours) {
  dc_.SetTextColor(RGB(0, 0, 0));
  dc_.SetBkColor(kWhite);
  // The pattern takes its two colours from the DC at the time of drawing, so the text and
  // background colours are set first.
  dc_.FillRect(CRect(0, 0, 8, 8), CDC::GetHalftoneBrush());
  EXPECT_NE(At(0, 0), At(1, 0));
  EXPECT_NE(At(0, 0), At(0, 1));
  EXPECT_EQ(At(0, 0), At(1, 1));
  // In a checkerboard half of the 64 pixels have the text colour, so 32 are expected; this catches
  // a pattern that alternates at the corner alone.
  EXPECT_EQ(8 * 8 / 2, target_.CountColor(RECT{0, 0, 8, 8}, RGB(0, 0, 0)));
}

// --- Selection and wrappers ---

TEST_F(DcTest, SelectObjectAnswersTheOwningWrapperOfThePreviousObject) {
  CPen red(PS_SOLID, 1, kRed);
  CPen blue(PS_SOLID, 1, kBlue);
  dc_.SelectObject(&red);
  // The answer is the address of the caller's own CPen, not a new wrapper round the same handle,
  // so it can be compared and selected again.
  EXPECT_EQ(&red, dc_.SelectObject(&blue));
  EXPECT_EQ(&blue, dc_.GetCurrentPen());
  // Besides answering the blue pen, this takes it out of the DC before the local objects are
  // destroyed.
  CGdiObject* pStock = dc_.SelectStockObject(BLACK_PEN);
  EXPECT_EQ(&blue, pStock);
}

TEST_F(DcTest, SelectObjectAnswersANonOwningTemporaryForAForeignObject) {
  // The pen is made with plain GDI calls, so no wrapper object owns it and the test has to delete
  // it itself.
  HPEN hForeign = ::CreatePen(PS_SOLID, 1, kGreen);
  HGDIOBJ hDefault = ::SelectObject(target_.dc(), hForeign);
  CPen mine(PS_SOLID, 1, kRed);
  // The previous pen has no owning wrapper, so the DC answers a temporary one, made for the handle
  // on demand.
  CPen* pOld = dc_.SelectObject(&mine);
  ASSERT_NE(nullptr, pOld);
  EXPECT_EQ(hForeign, pOld->m_hObject);
  EXPECT_TRUE(pOld->IsKindOf(RUNTIME_CLASS(CPen)));
  EXPECT_EQ(pOld, CPen::FromHandle(hForeign));  // the same wrapper while it lives
  // Asking twice for the same handle left one entry. The wrapper named mine owns its pen and is
  // not counted.
  EXPECT_EQ(1, zel::mfc::TemporaryGdiObjectCount());

  // From here on pOld points to a freed wrapper and must not be used. The handle has to survive:
  // its type is still a pen, and the line drawn with it below comes out green.
  zel::mfc::FreeTemporaryGdiObjects();
  EXPECT_EQ(0, zel::mfc::TemporaryGdiObjectCount());
  ASSERT_EQ(static_cast<DWORD>(OBJ_PEN), ::GetObjectType(hForeign));
  ::SelectObject(target_.dc(), hForeign);
  dc_.MoveTo(0, 3);
  dc_.LineTo(5, 3);
  EXPECT_EQ(kGreen, At(2, 3));

  ::SelectObject(target_.dc(), hDefault);
  ::DeleteObject(hForeign);
}

TEST_F(DcTest, SelectingABitmapAnswersThePreviousBitmap) {
  CDC memDC;
  ASSERT_TRUE(memDC.CreateCompatibleDC(&dc_));
  CBitmap bitmap;
  // Compatible with dc_, not memDC: a new memory DC holds a monochrome bitmap, and a bitmap made
  // to match it would be monochrome too.
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc_, 4, 4));
  CBitmap* pOld = memDC.SelectObject(&bitmap);
  ASSERT_NE(nullptr, pOld);
  EXPECT_NE(bitmap.m_hObject, pOld->m_hObject);  // the DC's 1x1 default
  EXPECT_EQ(&bitmap, memDC.GetCurrentBitmap());
  // Selecting the old bitmap back also frees the local one, which is destroyed before memDC
  // because it was declared later.
  EXPECT_EQ(&bitmap, memDC.SelectObject(pOld));

  CBitmap* pTarget = dc_.GetCurrentBitmap();
  ASSERT_NE(nullptr, pTarget);
  // The target's bitmap belongs to the fixture and not to a CBitmap, so the handle is compared and
  // not the wrapper's address.
  EXPECT_EQ(target_.bitmap(), pTarget->m_hObject);
}

TEST_F(DcTest, SelectClipRegionThroughSelectObjectAnswersTheRegionType) {
  CRgn rgn;
  ASSERT_TRUE(rgn.CreateRectRgn(0, 0, 10, 10));
  // For a region the call answers the type of the clip, not a previous object, so there is nothing
  // to select back; the clip is removed with a null region at the end.
  EXPECT_EQ(SIMPLEREGION, dc_.SelectObject(&rgn));
  dc_.FillSolidRect(0, 0, 64, 64, kRed);
  EXPECT_EQ(kRed, At(9, 9));
  EXPECT_EQ(kWhite, At(10, 10));
  dc_.SelectClipRgn(nullptr);
}

TEST_F(DcTest, FromHandleAnswersTheOwnerOrOneTemporaryThatDoesNotOwnTheDC) {
  CDC owner;
  ASSERT_TRUE(owner.CreateCompatibleDC(nullptr));
  EXPECT_EQ(&owner, CDC::FromHandle(owner.m_hDC));
  EXPECT_EQ(&dc_, CDC::FromHandle(target_.dc()));
  EXPECT_EQ(nullptr, CDC::FromHandle(nullptr));
  // The two owned handles and the null one were answered without making a temporary.
  EXPECT_EQ(0, zel::mfc::TemporaryGdiObjectCount());

  HDC hForeign = ::CreateCompatibleDC(nullptr);
  CDC* pTemp = CDC::FromHandle(hForeign);
  ASSERT_NE(nullptr, pTemp);
  EXPECT_EQ(hForeign, pTemp->m_hDC);
  // A temporary uses the one handle both for output and for queries.
  EXPECT_EQ(hForeign, pTemp->m_hAttribDC);
  EXPECT_EQ(pTemp, CDC::FromHandle(hForeign));
  EXPECT_EQ(1, zel::mfc::TemporaryGdiObjectCount());

  // This frees the wrapper, so pTemp is no longer valid, but must leave the DC alone. The type
  // query shows that it still exists, and the test deletes it.
  CDC::DeleteTempMap();
  EXPECT_EQ(0, zel::mfc::TemporaryGdiObjectCount());
  EXPECT_EQ(static_cast<DWORD>(OBJ_MEMDC), ::GetObjectType(hForeign));
  ::DeleteDC(hForeign);
}

TEST_F(DcTest, TheDestructorDeletesAnAttachedDCAndDetachKeepsIt) {
  // The handles are copied out of the block so that they can be examined after both wrappers are
  // gone.
  HDC hOwned = nullptr;
  HDC hDetached = nullptr;
  {
    CDC owned;
    ASSERT_TRUE(owned.CreateCompatibleDC(&dc_));
    hOwned = owned.m_hDC;
    CDC detached;
    ASSERT_TRUE(detached.CreateCompatibleDC(&dc_));
    // A wrapper that already holds a DC refuses another. Had it accepted this one, two destructors
    // would have deleted the same handle.
    EXPECT_FALSE(detached.Attach(hOwned));  // holds one already
    // After Detach the wrapper holds nothing in either handle, and deleting the DC is up to the
    // caller.
    hDetached = detached.Detach();
    EXPECT_EQ(nullptr, detached.m_hAttribDC);
  }
  // GetObjectType answers 0 for a handle that no longer names an object, which shows the deletion
  // by the destructor.
  EXPECT_EQ(0u, ::GetObjectType(hOwned));
  EXPECT_EQ(static_cast<DWORD>(OBJ_MEMDC), ::GetObjectType(hDetached));
  EXPECT_NE(nullptr, CDC::FromHandle(hDetached));  // not the gone owner: a temporary
  EXPECT_EQ(1, zel::mfc::TemporaryGdiObjectCount());
  ::DeleteDC(hDetached);
}

TEST_F(DcTest, GetSafeHdcOfANullPointerIsNull) {
  CDC* pNone = nullptr;
  EXPECT_EQ(nullptr, pNone->GetSafeHdc());
  EXPECT_EQ(target_.dc(), dc_.GetSafeHdc());
}

// --- State ---

TEST_F(DcTest, RestoreDCBringsBackColoursModesObjectsAndOrigin) {
  CBrush brush(kRed);
  dc_.SetTextColor(kBlue);
  dc_.SetBkMode(OPAQUE);
  // SaveDC answers a level that is never 0 on success. What is changed after it, including the
  // selected brush, is undone together by RestoreDC.
  const int nSaved = dc_.SaveDC();
  ASSERT_NE(0, nSaved);
  dc_.SetTextColor(kGreen);
  dc_.SetBkMode(TRANSPARENT);
  dc_.SelectObject(&brush);
  dc_.SetViewportOrg(5, 7);
  ASSERT_TRUE(dc_.RestoreDC(nSaved));
  EXPECT_EQ(kBlue, dc_.GetTextColor());
  EXPECT_EQ(OPAQUE, dc_.GetBkMode());
  EXPECT_EQ(CPoint(0, 0), dc_.GetViewportOrg());
  // The restore also took the brush out of the DC, so the local object can be destroyed without a
  // further selection.
  EXPECT_NE(&brush, dc_.GetCurrentBrush());
}

TEST_F(DcTest, SettersAnswerThePreviousValue) {
  // Each pair works alike: the first call puts in a known value, the second must answer it. The
  // map mode needs one call, because a new DC is in MM_TEXT.
  dc_.SetTextColor(kRed);
  EXPECT_EQ(kRed, dc_.SetTextColor(kBlue));
  dc_.SetBkColor(kGreen);
  EXPECT_EQ(kGreen, dc_.SetBkColor(kRed));
  dc_.SetBkMode(TRANSPARENT);
  EXPECT_EQ(TRANSPARENT, dc_.SetBkMode(OPAQUE));
  dc_.SetROP2(R2_XORPEN);
  EXPECT_EQ(R2_XORPEN, dc_.SetROP2(R2_COPYPEN));
  dc_.SetStretchBltMode(HALFTONE);
  EXPECT_EQ(HALFTONE, dc_.SetStretchBltMode(COLORONCOLOR));
  dc_.SetTextAlign(TA_RIGHT);
  EXPECT_EQ(static_cast<UINT>(TA_RIGHT), dc_.SetTextAlign(TA_LEFT));
  EXPECT_EQ(MM_TEXT, dc_.SetMapMode(MM_ANISOTROPIC));
  EXPECT_EQ(MM_ANISOTROPIC, dc_.GetMapMode());
}

// Output goes to m_hDC, queries come from m_hAttribDC, setters reach both.
TEST_F(DcTest, SettersReachBothDCsAndQueriesReadTheAttributeDC) {
  HDC hAttrib = ::CreateCompatibleDC(target_.dc());
  CDC split;
  // The two handles are set apart so that a call reaching the wrong DC gives a different result.
  // The target's DC is lent to this wrapper and still belongs to the fixture.
  split.m_hDC = target_.dc();
  split.SetAttribDC(hAttrib);

  split.SetTextColor(kRed);
  EXPECT_EQ(kRed, ::GetTextColor(target_.dc()));
  EXPECT_EQ(kRed, ::GetTextColor(hAttrib));
  split.SetViewportOrg(3, 4);
  EXPECT_EQ(CPoint(3, 4), split.GetViewportOrg());

  ::SetViewportOrgEx(hAttrib, 20, 30, nullptr);
  CPoint pt(1, 1);
  split.LPtoDP(&pt);
  // Only the attribute DC was moved to (20, 30), so 1 + 20 and 1 + 30 are expected. The output DC
  // still has its origin at (3, 4) and would have given (4, 5).
  EXPECT_EQ(CPoint(21, 31), pt);
  ::SetTextColor(hAttrib, kGreen);
  EXPECT_EQ(kGreen, split.GetTextColor());

  split.FillSolidRect(0, 0, 2, 2, kBlue);  // drawn with the output DC's origin (3, 4)
  EXPECT_EQ(kBlue, At(3, 4));

  // The wrapper's destructor deletes a DC it still holds. Both handles are let go first, as the
  // target's DC belongs to the fixture and the other is deleted by the test.
  split.ReleaseOutputDC();
  split.ReleaseAttribDC();
  ::DeleteDC(hAttrib);
}

// --- Clipping ---

struct ClipCase {
  const char* name;
  void (*clip)(CDC& dc);
  POINT inside;
  POINT outside;
};

// The points sit close to the borders. For the intersection (10, 19) is in the last row inside,
// and x 20 is the first column outside. For the ellipse (11, 11) lies in the bounding box but off
// the curve, so clipping to the box alone would fail.
const ClipCase kClipCases[] = {
    {"intersect", [](CDC& dc) { dc.IntersectClipRect(10, 10, 20, 20); }, {10, 19}, {20, 15}},
    {"exclude", [](CDC& dc) { dc.ExcludeClipRect(CRect(10, 10, 20, 20)); }, {20, 15}, {15, 15}},
    {"region",
     [](CDC& dc) {
       CRgn rgn;
       rgn.CreateEllipticRgn(10, 10, 30, 30);
       dc.SelectClipRgn(&rgn);  // the DC keeps a copy
     },
     {20, 20},
     {11, 11}},
    {"region and",
     [](CDC& dc) {
       dc.IntersectClipRect(0, 0, 20, 64);
       CRgn rgn;
       rgn.CreateRectRgn(10, 0, 64, 64);
       // RGN_AND joins the region with the clip already there: x 0 to 19 and x 10 to 63 leave 10
       // to 19. Plain selection would replace the clip, and the outside point at x 25 would be
       // painted.
       dc.SelectClipRgn(&rgn, RGN_AND);
     },
     {15, 5},
     {25, 5}},
};

TEST_F(DcTest, DrawingOutsideTheClipLeavesPixelsUnchanged) {
  for (const ClipCase& c : kClipCases) {
    SCOPED_TRACE(c.name);
    target_.Fill(0xFFFFFFFF);
    c.clip(dc_);
    EXPECT_TRUE(dc_.PtVisible(c.inside));
    EXPECT_FALSE(dc_.PtVisible(c.outside));
    // The fill covers the whole surface, so a pixel that stays white was held back by the clip.
    dc_.FillSolidRect(0, 0, 64, 64, kRed);
    EXPECT_EQ(kRed, At(c.inside.x, c.inside.y));
    EXPECT_EQ(kWhite, At(c.outside.x, c.outside.y));
    // A null region removes the clip. The next case needs this, because intersecting and excluding
    // build on the clip that is in force.
    EXPECT_NE(ERROR, dc_.SelectClipRgn(nullptr));
    EXPECT_TRUE(dc_.PtVisible(c.outside));
  }
}

TEST_F(DcTest, GetClipBoxAndRectVisibleFollowTheClip) {
  CRect box;
  // With no clip set, the box is the whole 64 by 64 bitmap.
  EXPECT_EQ(SIMPLEREGION, dc_.GetClipBox(&box));
  EXPECT_EQ(CRect(0, 0, 64, 64), box);
  EXPECT_EQ(SIMPLEREGION, dc_.IntersectClipRect(CRect(8, 9, 20, 30)));
  dc_.GetClipBox(&box);
  EXPECT_EQ(CRect(8, 9, 20, 30), box);
  // This rectangle meets the clip in the single pixel (8, 9), which is enough to count as visible.
  // The next one starts at x 20, where the clip has already ended.
  EXPECT_TRUE(dc_.RectVisible(CRect(0, 0, 9, 10)));
  EXPECT_FALSE(dc_.RectVisible(CRect(20, 0, 40, 40)));
  dc_.SelectClipRgn(nullptr);
}

// --- Coordinates ---

TEST_F(DcTest, ViewportOriginMovesDrawing) {
  // The setter answers the old origin. Logical (0, 0) now lies at device (10, 20), which the fill
  // below shows in pixels.
  EXPECT_EQ(CPoint(0, 0), dc_.SetViewportOrg(10, 20));
  dc_.FillSolidRect(0, 0, 5, 5, kRed);
  EXPECT_TRUE(Uniform(10, 20, 15, 25, kRed));
  EXPECT_EQ(kWhite, At(9, 20));
  EXPECT_EQ(kWhite, At(0, 0));

  // The offset is added to the present origin: 10 + 5 = 15 and 20 - 10 = 10.
  EXPECT_EQ(CPoint(10, 20), dc_.OffsetViewportOrg(5, -10));
  EXPECT_EQ(CPoint(15, 10), dc_.GetViewportOrg());
  dc_.FillSolidRect(0, 0, 1, 1, kBlue);
  EXPECT_EQ(kBlue, At(15, 10));

  EXPECT_EQ(CPoint(0, 0), dc_.SetWindowOrg(5, 0));
  CPoint pt(5, 0);
  dc_.LPtoDP(&pt);
  // The window origin is subtracted and the viewport origin added: 5 - 5 + 15 = 15 and 0 - 0 + 10
  // = 10. DPtoLP goes the same way back.
  EXPECT_EQ(CPoint(15, 10), pt);
  dc_.DPtoLP(&pt);
  EXPECT_EQ(CPoint(5, 0), pt);
}

TEST_F(DcTest, AnisotropicExtentsScaleDrawingAndSizes) {
  // The map mode comes first, because in MM_TEXT the calls that set extents have no effect.
  dc_.SetMapMode(MM_ANISOTROPIC);
  dc_.SetWindowExt(1, 1);
  dc_.SetViewportExt(3, 3);
  EXPECT_EQ(CSize(3, 3), dc_.GetViewportExt());
  // The extents reach from logical 2 to 6, and at three device pixels to a unit that is 6 to 18,
  // with 18 not painted.
  dc_.FillSolidRect(2, 2, 4, 4, kRed);
  EXPECT_TRUE(Uniform(6, 6, 18, 18, kRed));
  EXPECT_EQ(kWhite, At(5, 6));
  EXPECT_EQ(kWhite, At(18, 6));

  dc_.SetViewportOrg(100, 100);  // sizes ignore origins
  CSize size(4, 5);
  dc_.LPtoDP(&size);
  EXPECT_EQ(CSize(12, 15), size);
  dc_.DPtoLP(&size);
  EXPECT_EQ(CSize(4, 5), size);
  CRect rect(1, 1, 2, 2);
  dc_.LPtoDP(&rect);
  // Unlike a size, a rectangle is moved as well as scaled: 1 * 3 + 100 = 103 and 2 * 3 + 100 =
  // 106.
  EXPECT_EQ(CRect(103, 103, 106, 106), rect);
}

// --- Text ---

class DcTextTest : public DcTest {
 protected:
  void SetUp() override {
    DcTest::SetUp();
    LOGFONT lf{};
    // A negative height asks for the height of the characters without internal leading, which the
    // metrics test finds again as 16.
    lf.lfHeight = -16;
    lf.lfWeight = FW_BOLD;
    lf.lfQuality = NONANTIALIASED_QUALITY;  // whole pixels in the text colour
    lstrcpyW(lf.lfFaceName, L"Tahoma");
    ASSERT_TRUE(font_.CreateFontIndirect(&lf));
    pOldFont_ = dc_.SelectObject(&font_);
  }
  void TearDown() override {
    // font_ belongs to the derived fixture and is destroyed before dc_ in the base, so the former
    // font has to be selected back here.
    dc_.SelectObject(pOldFont_);
    DcTest::TearDown();
  }

  CFont font_;
  CFont* pOldFont_ = nullptr;
};

TEST_F(DcTextTest, DrawTextPaintsInTheTextColourInsideItsBox) {
  dc_.SetTextColor(kRed);
  // With a transparent background only the strokes of the letters change pixels, so counting red
  // counts text.
  dc_.SetBkMode(TRANSPARENT);
  CRect box(4, 4, 60, 30);
  EXPECT_GT(dc_.DrawText(CString(L"Hello"), &box, DT_SINGLELINE | DT_LEFT | DT_TOP), 0);
  EXPECT_GT(target_.CountColor(box, kRed), 10);
  const int nAll = target_.CountColor(RECT{0, 0, 64, 64}, kRed);
  // The count over the whole surface equals the count within the box, so no red pixel fell outside
  // it.
  EXPECT_EQ(nAll, target_.CountColor(box, kRed));
}

TEST_F(DcTextTest, TextOutDrawsAtThePointWithTheBackgroundWhenOpaque) {
  dc_.SetTextColor(kBlue);
  dc_.SetBkColor(kGreen);
  dc_.SetBkMode(OPAQUE);
  ASSERT_TRUE(dc_.TextOut(10, 20, CString(L"Ab")));
  const CSize extent = dc_.GetTextExtent(CString(L"Ab"));
  // The cell is built from the measured extent, which ties the measuring to the drawing.
  const RECT cell{10, 20, 10 + extent.cx, 20 + extent.cy};
  EXPECT_GT(target_.CountColor(cell, kBlue), 5);
  EXPECT_GT(target_.CountColor(cell, kGreen), 5);
  // In opaque mode a pixel of the cell is either text or background. The font has no smoothed
  // edges, so the two exact colours together must fill the whole area.
  EXPECT_EQ(extent.cx * extent.cy,
            target_.CountColor(cell, kBlue) + target_.CountColor(cell, kGreen));
  EXPECT_EQ(kWhite, At(9, 20));
  EXPECT_EQ(kWhite, At(10, 19));
}

TEST_F(DcTextTest, TextExtentGrowsWithTheTextAndMatchesCalcRect) {
  const CSize one = dc_.GetTextExtent(CString(L"W"));
  const CSize two = dc_.GetTextExtent(CString(L"WW"));
  const CSize three = dc_.GetTextExtent(L"WWW", 3);
  EXPECT_GT(one.cx, 0);
  EXPECT_GT(one.cy, 0);
  EXPECT_GT(two.cx, one.cx);
  EXPECT_GT(three.cx, two.cx);
  EXPECT_EQ(one.cy, three.cy);
  EXPECT_EQ(two, dc_.GetOutputTextExtent(CString(L"WW")));

  CRect calc(0, 0, 0, 0);
  // DT_CALCRECT measures into the rectangle and draws nothing, so the empty rectangle is widened
  // to the text.
  dc_.DrawText(CString(L"WW"), &calc, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(two.cx, calc.Width());

  TEXTMETRIC tm{};
  ASSERT_TRUE(dc_.GetTextMetrics(&tm));
  EXPECT_EQ(tm.tmHeight, one.cy);
  EXPECT_EQ(16, tm.tmHeight - tm.tmInternalLeading);

  CString face;
  EXPECT_GT(dc_.GetTextFace(face), 0);
  EXPECT_FALSE(face.IsEmpty());
}

TEST_F(DcTextTest, DrawTextExLeavesTheStringAlone) {
  const CString text(L"a long caption that does not fit");
  CRect box(0, 0, 40, 20);
  // DT_MODIFYSTRING lets the system write the shortened text back into the buffer it is given. The
  // caption is far wider than 40 pixels, so shortening does take place, and the const string must
  // not be the one that changes.
  dc_.DrawTextEx(text, &box, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING, nullptr);
  EXPECT_EQ(CString(L"a long caption that does not fit"), text);
}

// --- Bit blocks ---

TEST_F(DcTest, BitBltCopiesAndTransparentBltSkipsTheKeyColour) {
  CDC memDC;
  ASSERT_TRUE(memDC.CreateCompatibleDC(&dc_));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc_, 4, 4));
  CBitmap* pOld = memDC.SelectObject(&bitmap);
  // The source is a magenta square with blue in its middle pixels, x and y 1 to 2. The three
  // copies below are judged by where these colours land.
  memDC.FillSolidRect(0, 0, 4, 4, zel::testing::kMagenta);
  memDC.FillSolidRect(1, 1, 2, 2, kBlue);

  ASSERT_TRUE(dc_.BitBlt(10, 10, 4, 4, &memDC, 0, 0, SRCCOPY));
  EXPECT_EQ(zel::testing::kMagenta, At(10, 10));
  EXPECT_EQ(kBlue, At(11, 11));

  ASSERT_TRUE(dc_.TransparentBlt(20, 20, 4, 4, &memDC, 0, 0, 4, 4, zel::testing::kMagenta));
  // Magenta is the key colour, so the corner keeps the white of the target where the plain copy
  // wrote magenta.
  EXPECT_EQ(kWhite, At(20, 20));
  EXPECT_EQ(kBlue, At(21, 21));

  // Each source pixel becomes two by two: blue at 1 to 2 covers offsets 2 to 5, so 32 and 35 are
  // its ends, and offset 7 comes from the magenta pixel 3.
  ASSERT_TRUE(dc_.StretchBlt(30, 30, 8, 8, &memDC, 0, 0, 4, 4, SRCCOPY));
  EXPECT_EQ(kBlue, At(32, 32));
  EXPECT_EQ(kBlue, At(35, 35));
  EXPECT_EQ(zel::testing::kMagenta, At(37, 37));
  memDC.SelectObject(pOld);
}

TEST_F(DcTest, AlphaBlendWithConstantAlphaMixesTheColours) {
  CDC memDC;
  ASSERT_TRUE(memDC.CreateCompatibleDC(&dc_));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc_, 2, 2));
  CBitmap* pOld = memDC.SelectObject(&bitmap);
  memDC.FillSolidRect(0, 0, 2, 2, RGB(0, 0, 0));
  // The constant alpha of 128 applies to the whole source, as the last field asks for no alpha per
  // pixel. Black over white leaves 255 * (255 - 128) / 255 = 127, and the tolerance of 2 allows
  // for rounding.
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 128, 0};
  ASSERT_TRUE(dc_.AlphaBlend(0, 0, 2, 2, &memDC, 0, 0, 2, 2, blend));
  const COLORREF mixed = At(1, 1);
  EXPECT_NEAR(127, GetRValue(mixed), 2);
  EXPECT_NEAR(127, GetBValue(mixed), 2);
  memDC.SelectObject(pOld);
}

TEST_F(DcTest, GradientFillRunsFromTheFirstToTheSecondColour) {
  // Vertex colours have 16 bits to a channel, so 0xFF00 stands for 255 in a pixel. Red starts at
  // the corner (0, 0), and blue ends at (32, 4), which is itself outside the fill.
  TRIVERTEX v[2] = {{0, 0, 0xFF00, 0, 0, 0}, {32, 4, 0, 0, 0xFF00, 0}};
  // The two numbers are indices into v, naming the opposite corners of the rectangle.
  GRADIENT_RECT r{0, 1};
  ASSERT_TRUE(dc_.GradientFill(v, 2, &r, 1, GRADIENT_FILL_RECT_H));
  EXPECT_GT(GetRValue(At(0, 0)), 240);
  EXPECT_GT(GetBValue(At(31, 0)), 240);
  EXPECT_GT(GetRValue(At(8, 0)), GetRValue(At(24, 0)));
  EXPECT_EQ(kWhite, At(0, 4));
}

TEST_F(DcTest, PixelsAndPatternBlocks) {
  EXPECT_EQ(kRed, dc_.SetPixel(3, 3, kRed));
  EXPECT_EQ(kRed, dc_.GetPixel(CPoint(3, 3)));
  CBrush brush(kBlue);
  dc_.SelectObject(&brush);
  ASSERT_TRUE(dc_.PatBlt(0, 10, 4, 4, PATCOPY));
  EXPECT_TRUE(Uniform(0, 10, 4, 14, kBlue));
  dc_.InvertRect(CRect(0, 10, 2, 14));
  // Inverting flips every bit of a channel, so blue (0, 0, 255) becomes (255, 255, 0).
  EXPECT_EQ(RGB(255, 255, 0), At(0, 10));
  dc_.SelectStockObject(WHITE_BRUSH);
}

TEST_F(DcTest, DrawEdgeUsesTheSystemEdgeColours) {
  CRect rect(10, 10, 30, 30);
  ASSERT_TRUE(dc_.DrawEdge(&rect, EDGE_SUNKEN, BF_RECT));
  // A sunken edge is dark at the top left and light at the bottom right. The colours are asked
  // from the system, as they depend on the user's settings, and BF_RECT leaves the middle alone.
  EXPECT_EQ(::GetSysColor(COLOR_3DSHADOW), At(10, 10));
  EXPECT_EQ(::GetSysColor(COLOR_3DHILIGHT), At(29, 29));
  EXPECT_EQ(kWhite, At(20, 20));
}

// --- Window DCs ---

class WindowDcTest : public zel::testing::GdiTest {
 protected:
  void SetUp() override {
    GdiTest::SetUp();
    // 40x30 with a one-pixel border: the client area is 38x28.
    hWnd_ = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_BORDER | WS_VISIBLE, 0, 0, 40, 30,
                              nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, hWnd_);
    ASSERT_TRUE(wnd_.Attach(hWnd_));
  }
  void TearDown() override {
    // The window is made and destroyed with plain calls and wnd_ merely borrows it, so the handle
    // is taken back before the window goes.
    wnd_.Detach();
    ::DestroyWindow(hWnd_);
    GdiTest::TearDown();
  }

  HWND hWnd_ = nullptr;
  CWnd wnd_;
};

TEST_F(WindowDcTest, PaintDCPaintsTheInvalidAreaAndValidatesIt) {
  ::ValidateRect(hWnd_, nullptr);
  // The window was validated just before, so this rectangle is the whole update region and rcPaint
  // must equal it.
  const RECT dirty{5, 6, 15, 10};
  ::InvalidateRect(hWnd_, &dirty, FALSE);
  {
    CPaintDC dc(&wnd_);
    ASSERT_NE(nullptr, dc.m_hDC);
    EXPECT_EQ(CRect(dirty), CRect(dc.m_ps.rcPaint));
    EXPECT_EQ(&dc, CDC::FromHandle(dc.m_hDC));
    EXPECT_EQ(&wnd_, dc.GetWindow());
  }
  // Checked after the block, when painting has ended: with nothing left to paint GetUpdateRect
  // answers zero.
  EXPECT_FALSE(::GetUpdateRect(hWnd_, nullptr, FALSE));
}

TEST_F(WindowDcTest, ClientAndWindowDCsCoverTheirAreas) {
  CRect box;
  {
    CClientDC dc(&wnd_);
    ASSERT_NE(nullptr, dc.m_hDC);
    EXPECT_EQ(&wnd_, dc.GetWindow());
    dc.GetClipBox(&box);
    // The border takes a pixel on each side: 40 - 2 = 38 and 30 - 2 = 28. The window DC below
    // includes the border and gives the full 40 by 30.
    EXPECT_EQ(CRect(0, 0, 38, 28), box);
  }
  {
    CWindowDC dc(&wnd_);
    ASSERT_NE(nullptr, dc.m_hDC);
    dc.GetClipBox(&box);
    EXPECT_EQ(CRect(0, 0, 40, 30), box);
  }
  CClientDC screen(nullptr);  // the desktop's
  ASSERT_NE(nullptr, screen.GetWindow());
  EXPECT_EQ(::GetDesktopWindow(), screen.GetWindow()->m_hWnd);
}

}  // namespace
