// The device-context scopes: what each selects comes back at its end, and
// the buffer reaches its target once, over the painted area only.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/common/XTPBufferDC.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPWndRect.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// kBack and the fill value 0xFF010203 in the tests below are one colour: the DIB word holds red
// above green above blue, while a COLORREF holds red in its lowest byte. Change one and the other
// must follow, or each check for untouched pixels fails.
constexpr COLORREF kBack = RGB(1, 2, 3), kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0);

TEST(XTPBufferDC, CopiesThePaintedAreaOnceAtTheEnd) {
  DibTarget target(40, 30);
  target.Fill(0xFF010203);
  {
    // The inner block matters: the copy is made when the buffer is destroyed, so the target is
    // checked once before the closing brace and again after it.
    CXTPBufferDC dc(target.dc(), CRect(10, 5, 30, 20));
    ASSERT_NE(dc.GetSafeHdc(), nullptr);
    EXPECT_EQ(dc.GetDestDC(), target.dc());
    // The fill uses the target's own coordinates, not ones that start at the buffer's corner. It
    // would cover all 40 x 30 pixels, yet only the 20 x 15 of the buffer may arrive.
    dc.FillSolidRect(0, 0, 40, 30, kRed);  // beyond the area too
    EXPECT_TRUE(target.IsUniform(CRect(0, 0, 40, 30), kBack)) << "nothing before the end";
  }
  EXPECT_TRUE(target.IsUniform(CRect(10, 5, 30, 20), kRed));
  // Counting over the whole target catches pixels that land outside the area: 20 * 15 = 300 of the
  // 1200 may be red.
  EXPECT_EQ(target.CountColor(CRect(0, 0, 40, 30), kRed), 20 * 15);
}

TEST(XTPBufferDC, FromAPaintDcClipsToThePaintRectangle) {
  HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 60, 40, nullptr,
                                nullptr, nullptr, nullptr);
  ASSERT_TRUE(hWnd);
  // The window is validated before this rectangle is invalidated, so that the update region left
  // from its creation does not widen the one BeginPaint reports.
  RECT rcInvalid{5, 5, 25, 15};
  ::ValidateRect(hWnd, nullptr);
  ::InvalidateRect(hWnd, &rcInvalid, FALSE);
  {
    CPaintDC paintDC(CWnd::FromHandle(hWnd));
    // The clip is compared with what BeginPaint really returned rather than with rcInvalid,
    // because the system decides the final paint rectangle.
    const CRect rcPaint(paintDC.m_ps.rcPaint);
    CXTPBufferDC dc(paintDC);
    ASSERT_NE(dc.GetSafeHdc(), nullptr);
    CRect rcClip;
    dc.GetClipBox(&rcClip);
    EXPECT_EQ(rcClip, rcPaint);
  }
  {
    // An empty paint rectangle at the origin still makes a 1 x 1 buffer.
    ::ValidateRect(hWnd, nullptr);
    CPaintDC paintDC(CWnd::FromHandle(hWnd));
    // CPaintDC has already filled m_ps by now. Overwriting the rectangle makes sure that the
    // buffer's constructor sees 0, 0, 0, 0, whatever the system reported.
    SetRectEmpty(&paintDC.m_ps.rcPaint);
    CXTPBufferDC dc(paintDC);
    ASSERT_NE(dc.GetSafeHdc(), nullptr);
    // The size is read from the bitmap selected in the buffer's DC, since a memory DC has no size
    // of its own.
    BITMAP bm{};
    ::GetObjectW(::GetCurrentObject(dc.GetSafeHdc(), OBJ_BITMAP), sizeof(bm), &bm);
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
  }
  ::DestroyWindow(hWnd);
}

// A bitmap is free (not selected anywhere) when another DC can take it.
bool IsFree(const CBitmap& bitmap) {
  // GDI lets a bitmap be selected into one memory DC at a time, so SelectObject returns null here
  // while another DC holds it.
  HDC hOther = ::CreateCompatibleDC(nullptr);
  const HGDIOBJ hOld = ::SelectObject(hOther, bitmap.GetSafeHandle());
  // The probe must put its own bitmap back, or the tested one would still be selected when the DC
  // is deleted and the check would disturb what it measures.
  if (hOld) ::SelectObject(hOther, hOld);
  ::DeleteDC(hOther);
  return hOld != nullptr;
}

TEST(XTPBitmapDC, SwapsBitmapsAndRestoresTheFirst) {
  // The bitmaps are made from the screen DC because a new memory DC holds a monochrome bitmap, and
  // bitmaps made from it would be monochrome too.
  HDC hScreen = ::GetDC(nullptr);
  CBitmap a, b;
  a.Attach(::CreateCompatibleBitmap(hScreen, 4, 4));
  b.Attach(::CreateCompatibleBitmap(hScreen, 4, 4));
  ::ReleaseDC(nullptr, hScreen);
  {
    CXTPBitmapDC dc;
    dc.Attach(::CreateCompatibleDC(nullptr));
    dc.SetBitmap(HBITMAP(a.GetSafeHandle()));
    EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_BITMAP), a.GetSafeHandle());
    EXPECT_FALSE(IsFree(a));
    // The swap happens while a is still selected. Afterwards a must be selectable elsewhere,
    // although the scope has not ended.
    dc.SetBitmap(HBITMAP(b.GetSafeHandle()));
    EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_BITMAP), b.GetSafeHandle());
    EXPECT_TRUE(IsFree(a)) << "the first bitmap went back before the second came";
    EXPECT_FALSE(IsFree(b));
  }
  // The bitmaps are declared outside the block, so they outlive the DC and can show that its end
  // deselected b without deleting it.
  EXPECT_TRUE(IsFree(b));
  CXTPBitmapDC empty;
  empty.SetBitmap(HBITMAP(a.GetSafeHandle()));  // no DC: nothing
}

TEST(XTPCompatibleDC, HoldsTheBitmapForTheBlock) {
  DibTarget target(8, 8);
  target.Fill(0xFF010203);
  // The bitmap has to outlive the DC that selects it, hence its place before the block. IsFree
  // then tests it once the DC is gone.
  CBitmap bitmap;
  {
    CDC* pDC = CDC::FromHandle(target.dc());
    bitmap.Attach(::CreateCompatibleBitmap(target.dc(), 8, 8));
    CXTPCompatibleDC dc(pDC, &bitmap);
    ASSERT_NE(dc.GetSafeHdc(), nullptr);
    EXPECT_EQ(::GetCurrentObject(dc.GetSafeHdc(), OBJ_BITMAP), bitmap.GetSafeHandle());
    dc.FillSolidRect(0, 0, 8, 8, kGreen);
    // Unlike the buffer DC, this one copies nothing by itself. Without this BitBlt the target
    // would keep its fill colour.
    pDC->BitBlt(0, 0, 8, 8, &dc, 0, 0, SRCCOPY);
  }
  EXPECT_TRUE(target.IsUniform(CRect(0, 0, 8, 8), kGreen));
  EXPECT_TRUE(IsFree(bitmap));
  // With neither a source DC nor a bitmap a memory DC is still created. The cast picks the
  // overload that takes a CBitmap pointer.
  CXTPCompatibleDC screen(nullptr, static_cast<CBitmap*>(nullptr));
  EXPECT_NE(screen.GetSafeHdc(), nullptr);
}

TEST(XTPFontDC, RestoresTheStateFromBeforeTheFirstChange) {
  DibTarget target(4, 4);
  CDC* pDC = CDC::FromHandle(target.dc());
  ::SetTextColor(target.dc(), kBack);
  // The font and the text colour from before the scope are the values expected back, so both are
  // settled before fdc exists.
  const HGDIOBJ hBefore = ::GetCurrentObject(target.dc(), OBJ_FONT);
  CFont a, b;
  ASSERT_TRUE(a.CreatePointFont(120, L"Arial"));
  ASSERT_TRUE(b.CreatePointFont(90, L"Arial"));
  {
    CXTPFontDC fdc(pDC, &a, kRed);
    EXPECT_EQ(::GetCurrentObject(target.dc(), OBJ_FONT), a.GetSafeHandle());
    EXPECT_EQ(::GetTextColor(target.dc()), kRed);
    fdc.SetFont(&b, kGreen);
    EXPECT_EQ(::GetCurrentObject(target.dc(), OBJ_FONT), b.GetSafeHandle());
    EXPECT_EQ(::GetTextColor(target.dc()), kGreen);
    // This third change leaves out the colour. The checks after the block expect hBefore and
    // kBack, not the font or colour of the change just before.
    fdc.SetFont(&a);
  }
  EXPECT_EQ(::GetCurrentObject(target.dc(), OBJ_FONT), hBefore);
  EXPECT_EQ(::GetTextColor(target.dc()), kBack);
  {
    CXTPFontDC fdc(pDC, &a, COLORREF(-1));  // no colour: the colour is left alone
    EXPECT_EQ(::GetTextColor(target.dc()), kBack);
    fdc.SetColor(kRed);
    // The checks that follow are still inside the block, so it is this call and not the destructor
    // that has to bring back both font and colour.
    fdc.ReleaseFont();
    EXPECT_EQ(::GetCurrentObject(target.dc(), OBJ_FONT), hBefore);
    EXPECT_EQ(::GetTextColor(target.dc()), kBack);
  }
  {
    // A null font and a null DC are both accepted. Neither object may change the target, which the
    // two checks after the block confirm.
    CXTPFontDC none(pDC, nullptr);
    CXTPFontDC noDC(nullptr, &a, kRed);
  }
  EXPECT_EQ(::GetCurrentObject(target.dc(), OBJ_FONT), hBefore);
  EXPECT_EQ(::GetTextColor(target.dc()), kBack);
}

TEST(XTPFontDC, SkipsTheFontTheDcHoldsAndStillRestoresTheFirst) {
  DibTarget target(4, 4);
  CDC* pDC = CDC::FromHandle(target.dc());
  CFont a, b;
  ASSERT_TRUE(a.CreatePointFont(120, L"Arial"));
  ASSERT_TRUE(b.CreatePointFont(90, L"Arial"));
  // Font a is selected by hand first, so the state to restore is a itself and not the DC's default
  // font.
  const HGDIOBJ hStock = ::SelectObject(target.dc(), a.GetSafeHandle());
  EXPECT_TRUE(XTPIsFontSelected(pDC, &a));
  EXPECT_FALSE(XTPIsFontSelected(pDC, &b));
  EXPECT_FALSE(XTPIsFontSelected(pDC, nullptr));
  {
    // The DC already holds a, so there is nothing to select, but a must still be remembered: the
    // next call replaces it with b.
    CXTPFontDC fdc(pDC, &a);
    EXPECT_EQ(::GetCurrentObject(target.dc(), OBJ_FONT), a.GetSafeHandle());
    fdc.SetFont(&b);
    EXPECT_EQ(::GetCurrentObject(target.dc(), OBJ_FONT), b.GetSafeHandle());
    // Setting b a second time must not make b the font that is restored at the end.
    fdc.SetFont(&b);
  }
  EXPECT_EQ(::GetCurrentObject(target.dc(), OBJ_FONT), a.GetSafeHandle());
  ::SelectObject(target.dc(), hStock);
}

TEST(XTPPenDC, SolidPenChangesAndRestores) {
  DibTarget target(10, 10);
  target.Fill(0xFFFFFFFF);
  const HGDIOBJ hBefore = ::GetCurrentObject(target.dc(), OBJ_PEN);
  {
    CXTPPenDC pen(target.dc(), kRed);
    ::MoveToEx(target.dc(), 0, 1, nullptr);
    ::LineTo(target.dc(), 10, 1);
    // The pen is replaced while it is selected. The line at y 1 stays red and only what is drawn
    // from here on is green.
    pen.SetColor(kGreen);
    ::MoveToEx(target.dc(), 0, 3, nullptr);
    ::LineTo(target.dc(), 10, 3);
  }
  // LineTo leaves out its end point, so a line from x 0 to 10 covers pixels 0 to 9, exactly this
  // rectangle one pixel high.
  EXPECT_TRUE(target.IsUniform(CRect(0, 1, 10, 2), kRed));
  EXPECT_TRUE(target.IsUniform(CRect(0, 3, 10, 4), kGreen));
  EXPECT_EQ(::GetCurrentObject(target.dc(), OBJ_PEN), hBefore);

  CPen given;
  given.CreatePen(PS_SOLID, 1, kGreen);
  {
    CXTPPenDC pen(CDC::FromHandle(target.dc()), &given);
    EXPECT_EQ(::GetCurrentObject(target.dc(), OBJ_PEN), given.GetSafeHandle());
  }
  EXPECT_EQ(::GetCurrentObject(target.dc(), OBJ_PEN), hBefore);
  EXPECT_NE(given.GetSafeHandle(), nullptr) << "the caller's pen stays the caller's";
}

TEST(XTPBrushDC, SolidBrushForTheBlock) {
  DibTarget target(10, 10);
  target.Fill(0xFFFFFFFF);
  const HGDIOBJ hBefore = ::GetCurrentObject(target.dc(), OBJ_BRUSH);
  {
    CXTPBrushDC brush(target.dc(), kRed);
    ::PatBlt(target.dc(), 2, 2, 4, 4, PATCOPY);
  }
  // PatBlt takes a width and a height, so 2, 2, 4, 4 covers pixels 2 to 5 both ways. The count of
  // 16 over the whole target then rules out any spill.
  EXPECT_TRUE(target.IsUniform(CRect(2, 2, 6, 6), kRed));
  EXPECT_EQ(target.CountColor(CRect(0, 0, 10, 10), kRed), 16);
  EXPECT_EQ(::GetCurrentObject(target.dc(), OBJ_BRUSH), hBefore);
}

TEST(XTPWndRects, WindowAndNoWindow) {
  HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 11, 12, 30, 40, nullptr, nullptr,
                                nullptr, nullptr);
  ASSERT_TRUE(hWnd);
  // The window is given by place and size, the rectangle by its edges: 11 + 30 = 41 and 12 + 40 =
  // 52. A popup without a border has a client area of the same 30 x 40.
  EXPECT_EQ(CXTPWndScreenRect(hWnd), CRect(11, 12, 41, 52));
  EXPECT_EQ(CXTPWindowRect(CWnd::FromHandle(hWnd)), CRect(11, 12, 41, 52));
  EXPECT_EQ(CXTPWndClientRect(CWnd::FromHandle(hWnd)), CRect(0, 0, 30, 40));
  EXPECT_EQ(CXTPClientRect(hWnd), CRect(0, 0, 30, 40));
  ::DestroyWindow(hWnd);
  // The handle is now stale. It must give a null rectangle, as the null CWnd pointers below do.
  EXPECT_TRUE(CXTPWndScreenRect(hWnd).IsRectNull());
  EXPECT_TRUE(CXTPWndClientRect(hWnd).IsRectNull());
  EXPECT_TRUE(CXTPWndScreenRect(static_cast<const CWnd*>(nullptr)).IsRectNull());
  EXPECT_TRUE(CXTPWndClientRect(static_cast<const CWnd*>(nullptr)).IsRectNull());
  EXPECT_TRUE(CXTPEmptyRect().IsRectNull());
}

}  // namespace
