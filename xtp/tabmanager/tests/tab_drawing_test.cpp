// Drawing a strip: the order tabs are drawn in, the Office 2000 tabs of
// each position with the seam of the selected first-row tab, navigate
// button glyphs, ellipses, vertical captions, and icons turned for the
// side strips, probed at pixels.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/base/XTPColorManager.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabManagerNavigateButtonClasses.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"
#include "xtp/tabmanager/tests/XTPTestTabManager.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// The test appearance records the index of each tab it draws in m_arrDrawn, so paint order can be
// compared without looking at pixels. With the flag TRUE the tabs before the selected one are
// drawn in ascending order and those after it in descending order. With FALSE the whole run
// descends. The selected tab comes last either way, so it covers its neighbours' edges: selecting
// 2 gives 0, 1, then 4, 3, then 2.
TEST(TabDrawingTest, DrawOrderPutsTheSelectedTabOnTop) {
  struct Case {
    BOOL bReverse;
    int nSelected;
    std::vector<int> order;
  };
  const Case cases[] = {
      {TRUE, 2, {0, 1, 4, 3, 2}},
      {FALSE, 2, {4, 3, 1, 0, 2}},
      {TRUE, -1, {0, 1, 2, 3, 4}},
      {FALSE, -1, {4, 3, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    CXTPTestTabManager m;
    CXTPTestTabAppearance* pLook = m.UseTestAppearance();
    pLook->m_bButtonsReverseZOrder = c.bReverse;
    m.AddTabsOfLength({50, 50, 50, 50, 50});
    // An index of -1 stands for a strip with no selection, where nothing is moved to the end of
    // the order.
    m.m_pSelected = c.nSelected >= 0 ? m.GetItem(c.nSelected) : nullptr;
    m.Layout(CRect(0, 0, 400, 100));
    DibTarget dib(400, 100);
    CDC dc;
    dc.Attach(dib.dc());
    m.GetPaintManager()->DrawTabControl(&m, &dc, CRect(0, 0, 400, 100));
    // The DC handle belongs to dib. A CDC deletes the handle it still holds when it is destroyed,
    // so it has to be detached before dc goes out of scope.
    dc.Detach();
    EXPECT_EQ(pLook->m_arrDrawn, c.order) << c.bReverse << " " << c.nSelected;
  }
}

TEST(TabDrawingTest, OnlyTabsInsideTheClipAreDrawn) {
  CXTPTestTabManager m;
  CXTPTestTabAppearance* pLook = m.UseTestAppearance();
  m.AddTabsOfLength({50, 50, 50, 50, 50});
  // Tab 3 is visible, so only the clip can explain its absence from the recorded list.
  m.GetItem(3)->m_bVisible = TRUE;
  m.GetItem(1)->SetVisible(FALSE);
  m.Layout(CRect(0, 0, 400, 100));
  DibTarget dib(400, 100);
  CDC dc;
  dc.Attach(dib.dc());
  // The right edge of the clip, 95, falls inside tab 2, which separates a tab that is partly
  // covered from one that lies wholly outside.
  dc.IntersectClipRect(0, 0, 95, 100);
  m.GetPaintManager()->DrawTabControl(&m, &dc, CRect(0, 0, 400, 100));
  dc.Detach();
  // Tab 1 is hidden (length 0); tab 2 (52 to 102, drawn 2 pixels wider)
  // reaches into the clip, tab 3 begins right of it.
  EXPECT_EQ(pLook->m_arrDrawn, (std::vector<int>{2, 0}));
}

// One row of probe points for a strip position. ptLight lies on the highlighted edge, ptDark on
// the outermost dark edge and ptShadow one pixel inside ptDark. ptSeam lies where the tab meets
// the client area.
struct Office2000Probe {
  int nPosition;
  CPoint ptLight, ptDark, ptShadow, ptSeam;
};

// Each position is drawn twice, as row 0 and as row 1, because only the row next to the client
// area opens its edge into it. The button is drawn directly with a hand-set rectangle and row, so
// no layout takes part and the probe coordinates stay fixed.
TEST(TabDrawingTest, Office2000TabsOfEachPosition) {
  // The colours are refreshed before they are read, so the expected values and the drawing work
  // from the same table.
  XTPColorManager()->RefreshColors(FALSE);
  const COLORREF clrLight = GetXtremeColor(COLOR_3DHILIGHT);
  const COLORREF clrDark = GetXtremeColor(COLOR_3DDKSHADOW);
  const COLORREF clrShadow = GetXtremeColor(COLOR_3DSHADOW);
  const COLORREF clrFace = GetXtremeColor(COLOR_3DFACE);
  // A selected tab of rectangle (20, 20, 60, 40) (before its enlargement).
  const Office2000Probe probes[] = {
      // top: enlarged to (18, 18, 62, 40)
      {xtpTabPositionTop, CPoint(18, 30), CPoint(61, 30), CPoint(60, 30), CPoint(30, 39)},
      // left: enlarged to (18, 18, 60, 42)
      {xtpTabPositionLeft, CPoint(30, 18), CPoint(30, 41), CPoint(30, 40), CPoint(59, 30)},
      // bottom: enlarged to (18, 18, 62, 42)
      // (the seams of bottom and right tabs run over the interior, so they
      // are probed where they cross the shadow)
      {xtpTabPositionBottom, CPoint(18, 30), CPoint(61, 30), CPoint(60, 30), CPoint(60, 19)},
      // right: enlarged to (18, 18, 62, 42)
      {xtpTabPositionRight, CPoint(30, 18), CPoint(62, 30), CPoint(61, 30), CPoint(19, 40)},
  };
  for (const Office2000Probe& p : probes) {
    for (int nRow : {0, 1}) {
      CXTPTestTabManager m;
      m.GetPaintManager()->SetPosition(p.nPosition);
      m.AddTabs(1);
      CXTPTabManagerItem* pItem = m.GetItem(0);
      m.m_pSelected = pItem;
      // Right and bottom are exclusive. Enlarging a top tab by 2 on three sides gives columns 18
      // to 61, hence the dark edge at x = 61 and the shadow at x = 60.
      pItem->m_rcItem.SetRect(20, 20, 60, 40);
      pItem->m_nItemRow = nRow;
      pItem->SetCaption(L"");
      DibTarget dib(100, 80);
      dib.Fill(0xFF00FF00);
      CDC dc;
      dc.Attach(dib.dc());
      m.GetPaintManager()->GetAppearanceSet()->DrawSingleButton(&dc, pItem);
      dc.Detach();
      EXPECT_EQ(dib.Pixel(p.ptLight.x, p.ptLight.y), clrLight) << p.nPosition;
      EXPECT_EQ(dib.Pixel(p.ptDark.x, p.ptDark.y), clrDark) << p.nPosition;
      EXPECT_EQ(dib.Pixel(p.ptShadow.x, p.ptShadow.y), clrShadow) << p.nPosition;
      // The seam joins a first-row tab to the client; other rows keep the
      // background there.
      if (nRow == 0)
        EXPECT_EQ(dib.Pixel(p.ptSeam.x, p.ptSeam.y), clrFace) << p.nPosition;
      else
        EXPECT_NE(dib.Pixel(p.ptSeam.x, p.ptSeam.y), clrFace) << p.nPosition;
      // The interior is the face.
      EXPECT_EQ(dib.Pixel(40, 30), clrFace) << p.nPosition;
    }
  }
}

// The tab covers columns 10 to 49. Its outline cuts the two upper corners diagonally: (10, 10) and
// (49, 10) keep the background, (11, 11) and (48, 11) carry the slanted step, and the top edge
// begins at (12, 10).
TEST(TabDrawingTest, Office2000CornerPixelsOfATopTab) {
  XTPColorManager()->RefreshColors(FALSE);
  CXTPTestTabManager m;
  // Two tabs are added so that the probed one can be unselected. A selected tab would be enlarged
  // and its corners would move away from these coordinates.
  m.AddTabs(2);
  CXTPTabManagerItem* pItem = m.GetItem(1);  // not selected
  pItem->m_rcItem.SetRect(10, 10, 50, 30);
  pItem->SetCaption(L"");
  DibTarget dib(60, 40);
  dib.Fill(0xFF00FF00);
  CDC dc;
  dc.Attach(dib.dc());
  m.GetPaintManager()->GetAppearanceSet()->DrawSingleButton(&dc, pItem);
  dc.Detach();
  const COLORREF green = RGB(0, 255, 0);
  EXPECT_EQ(dib.Pixel(10, 10), green);  // the rounded corner stays
  EXPECT_EQ(dib.Pixel(11, 11), GetXtremeColor(COLOR_3DHILIGHT));
  EXPECT_EQ(dib.Pixel(12, 10), GetXtremeColor(COLOR_3DHILIGHT));
  EXPECT_EQ(dib.Pixel(48, 11), GetXtremeColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(dib.Pixel(49, 10), green);
}

// Buttons 0 and 1 are the back and forward arrows and 2 is the close button. Each case asks
// whether one pixel has the text colour, so a filled arrow, an outlined arrow and the gap between
// the arms of the cross can be told apart.
TEST(TabDrawingTest, NavigateButtonGlyphs) {
  CXTPTestTabManager m;
  CXTPTabPaintManager* pm = m.GetPaintManager();
  const COLORREF clrText = GetXtremeColor(COLOR_BTNTEXT);
  struct Case {
    int nButton;
    BOOL bEnabled;
    CPoint ptInk;
    bool bInk;
  };
  // A button of (0, 0, 14, 15): centre (7, 7).
  const Case cases[] = {
      {0, TRUE, CPoint(8, 6), true},   // filled back arrow
      {0, FALSE, CPoint(8, 6), false}, // disabled: outline only
      {0, FALSE, CPoint(9, 7), true},  // ... whose edge is drawn
      {1, TRUE, CPoint(6, 6), true},
      {2, TRUE, CPoint(3, 4), true},   // the close cross
      {2, TRUE, CPoint(7, 3), false},
  };
  for (const Case& c : cases) {
    CXTPTabManagerNavigateButton* pButton = m.GetNavigateButtons()->GetAt(c.nButton);
    // The manager is shared by all cases, so the enabled state is set every time; otherwise the
    // disabled back arrow would carry over into later cases.
    pButton->SetEnabled(c.bEnabled);
    DibTarget dib(20, 20);
    dib.Fill(0xFFFFFFFF);
    CDC dc;
    dc.Attach(dib.dc());
    // DrawNavigateButton can shift the rectangle it is given, as it does for a pressed button, so
    // each case starts with a new one.
    CRect rc(0, 0, 14, 15);
    pm->DrawNavigateButton(&dc, pButton, rc);
    dc.Detach();
    EXPECT_EQ(dib.Pixel(c.ptInk.x, c.ptInk.y) == clrText, c.bInk)
        << c.nButton << " " << c.bEnabled << " " << c.ptInk.x << "," << c.ptInk.y;
  }
}

// The frame is drawn on the unshifted rectangle, shadow at the upper left and highlight at the
// lower right. The last pixel inside 14 × 15 is (13, 14). Only then does the rectangle move by (1,
// 1).
TEST(TabDrawingTest, PressedButtonGetsASunkenFrame) {
  CXTPTestTabManager m;
  CXTPTabManagerNavigateButton* pButton = m.GetNavigateButtons()->GetAt(2);
  pButton->m_bPressed = TRUE;
  DibTarget dib(20, 20);
  dib.Fill(0xFFFFFFFF);
  CDC dc;
  dc.Attach(dib.dc());
  CRect rc(0, 0, 14, 15);
  m.GetPaintManager()->DrawNavigateButton(&dc, pButton, rc);
  dc.Detach();
  EXPECT_EQ(dib.Pixel(0, 0), GetXtremeColor(COLOR_3DSHADOW));
  EXPECT_EQ(dib.Pixel(13, 14), GetXtremeColor(COLOR_3DHILIGHT));
  EXPECT_EQ(rc, CRect(1, 1, 15, 16));  // the glyph moves with the press
}

// Four widths cover the branches of the shortening: a caption that just fits is left whole, room
// for the dots alone gives only the dots, half the width cuts the middle out, and a path is passed
// on uncut with DT_PATH_ELLIPSIS.
TEST(TabCaptionTest, MiddleEllipsisKeepsBothEnds) {
  CXTPTestTabManager m;
  CXTPTestTabAppearance* pLook = m.UseTestAppearance();
  CXTPTabPaintManager* pm = m.GetPaintManager();
  DibTarget dib(400, 40);
  CDC dc;
  dc.Attach(dib.dc());
  // Widths are measured on this DC, so the strip's font is selected before the first measurement.
  dc.SelectObject(pm->GetFont());
  const CString strCaption(L"abcdefghijklmnopqrstuvwxyz");
  const UINT nFormat = DT_SINGLELINE | DT_NOPREFIX;
  int nDots = pm->GetTextWidth(&dc, L"...", nFormat);
  int nFull = pm->GetTextWidth(&dc, strCaption, nFormat);

  pm->DrawTextEllipsis(&dc, &m, strCaption, nFormat, CRect(0, 0, nFull, 20));
  pm->DrawTextEllipsis(&dc, &m, strCaption, nFormat, CRect(0, 0, nDots, 20));
  pm->DrawTextEllipsis(&dc, &m, strCaption, nFormat, CRect(0, 0, nFull / 2, 20));
  pm->DrawTextEllipsis(&dc, &m, L"c:\\some\\long\\path\\file.txt", nFormat, CRect(0, 0, 30, 20));
  // The checks below index the vector, so a missing entry has to stop the test here.
  ASSERT_EQ(pLook->m_arrTexts.size(), 4u);
  EXPECT_EQ(pLook->m_arrTexts[0].first, strCaption);
  EXPECT_EQ(pLook->m_arrTexts[1].first, L"...");
  const CString& strShort = pLook->m_arrTexts[2].first;
  int nDot = strShort.Find(L"...");
  // Find returns -1 when there are no dots and 0 when nothing precedes them; both are rejected.
  ASSERT_GT(nDot, 0) << strShort.GetString();
  CString strFirst = strShort.Left(nDot), strLast = strShort.Mid(nDot + 3);
  EXPECT_EQ(strCaption.Left(strFirst.GetLength()), strFirst);
  EXPECT_EQ(strCaption.Right(strLast.GetLength()), strLast);
  // The first part holds the odd character.
  EXPECT_TRUE(strFirst.GetLength() == strLast.GetLength() ||
              strFirst.GetLength() == strLast.GetLength() + 1);
  EXPECT_LE(pm->GetTextWidth(&dc, strShort, nFormat), nFull / 2);
  // This is the lower bound: the cut may not drop much more than it must. With nFull / 2 = 75,
  // dots of 9, "w" of 9 and "x" of 6, the kept letters must be wider than 75 - 9 - 9 - 6 = 51.
  EXPECT_GT(pm->GetTextWidth(&dc, strFirst + strLast, nFormat) +
                pm->GetTextWidth(&dc, L"x", nFormat),
            nFull / 2 - nDots - pm->GetTextWidth(&dc, L"w", nFormat));
  EXPECT_TRUE(pLook->m_arrTexts[3].second & DT_PATH_ELLIPSIS);
  dc.Detach();
}

// On side strips the ampersand is removed before drawing and DT_NOPREFIX is set, unless
// m_bDrawTextNoPrefix asks for it to be shown literally. On a top strip it stays in the text and
// DrawText interprets it, unless one of the two flags says otherwise.
TEST(TabCaptionTest, CaptionFormatsAndVerticalAmpersands) {
  struct Case {
    int nPosition;
    BOOL bNoPrefix;
    BOOL bStripAmpersands;
    const wchar_t* pszDrawn;
    // All of these bits must be set in the recorded format; further bits are allowed.
    UINT nMustHave;
  };
  const Case cases[] = {
      {xtpTabPositionTop, TRUE, FALSE, L"&Save", DT_NOPREFIX | DT_END_ELLIPSIS | DT_VCENTER},
      {xtpTabPositionTop, FALSE, FALSE, L"&Save", DT_END_ELLIPSIS},
      {xtpTabPositionTop, FALSE, TRUE, L"Save", DT_NOPREFIX},
      {xtpTabPositionLeft, FALSE, FALSE, L"Save", DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE},
      {xtpTabPositionRight, TRUE, FALSE, L"&Save", DT_NOPREFIX | DT_NOCLIP},
  };
  for (const Case& c : cases) {
    CXTPTestTabManager m;
    CXTPTestTabAppearance* pLook = m.UseTestAppearance();
    CXTPTabPaintManager* pm = m.GetPaintManager();
    pm->SetPosition(c.nPosition);
    pm->m_bDrawTextNoPrefix = c.bNoPrefix;
    pm->m_bDrawTextHidePrefix = c.bStripAmpersands;
    m.AddTabs(1);
    m.GetItem(0)->SetCaption(L"&Save");
    m.Layout(CRect(0, 0, 300, 300));
    DibTarget dib(300, 300);
    CDC dc;
    dc.Attach(dib.dc());
    pm->DrawSingleButtonIconAndText(&dc, m.GetItem(0), m.GetItem(0)->GetRect(), TRUE);
    dc.Detach();
    ASSERT_EQ(pLook->m_arrTexts.size(), 1u) << c.nPosition;
    EXPECT_EQ(pLook->m_arrTexts[0].first, c.pszDrawn) << c.nPosition;
    EXPECT_EQ(pLook->m_arrTexts[0].second & c.nMustHave, c.nMustHave) << c.nPosition;
    // nMustHave cannot express a bit that must be absent, so the one case where DrawText has to
    // interpret the ampersand is checked separately.
    if (!c.bNoPrefix && !c.bStripAmpersands && c.nPosition == xtpTabPositionTop) {
      EXPECT_FALSE(pLook->m_arrTexts[0].second & DT_NOPREFIX);
    }
  }
}

// The caption is found by its bounding box: every dark pixel in the tab widens the box, which must
// end up more than twice as tall as it is wide.
TEST(TabCaptionTest, VerticalCaptionsAreDrawnWithTheTurnedFont) {
  CXTPTestTabManager m;
  CXTPTabPaintManager* pm = m.GetPaintManager();
  pm->SetPosition(xtpTabPositionLeft);
  m.AddTabs(1);
  m.GetItem(0)->SetCaption(L"MMMMMMMM");
  m.Layout(CRect(0, 0, 200, 300));
  CRect rc = m.GetItem(0)->GetRect();
  ASSERT_GT(rc.Height(), rc.Width());
  DibTarget dib(200, 300);
  dib.Fill(0xFFFFFFFF);
  CDC dc;
  dc.Attach(dib.dc());
  dc.SetBkMode(TRANSPARENT);
  pm->DrawSingleButtonIconAndText(&dc, m.GetItem(0), rc, TRUE);
  dc.Detach();
  // Ink runs down the tab, not across: more dark rows than columns.
  int nInkTop = -1, nInkBottom = -1, nInkLeft = 1000, nInkRight = -1;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x) {
      // The threshold ignores the pale fringe of smoothed glyphs. Rows are scanned downwards, so
      // the first hit is the top and the latest hit the bottom; columns need min and max.
      if (GetRValue(dib.Pixel(x, y)) < 128) {
        if (nInkTop < 0) nInkTop = y;
        nInkBottom = y;
        nInkLeft = std::min(nInkLeft, x);
        nInkRight = std::max(nInkRight, x);
      }
    }
  ASSERT_GE(nInkTop, 0) << "no caption drawn";
  EXPECT_GT(nInkBottom - nInkTop, 2 * (nInkRight - nInkLeft));
}

// A quarter turn clockwise takes icon pixel (x, y) to (15 - y, x). The mark moves from columns 0
// to 3 into columns 12 to 15, which is x = 22 to 25 on the bitmap, so (24, 11) lies inside it.
// Left and right strips turn the same way.
TEST(TabImageTest, IconsTurnOnSideStripsWhenAsked) {
  struct Case {
    int nPosition;
    BOOL bRotate;
    CPoint ptMark;  // where the white top-left mark of the icon lands
  };
  // The icon is 16 × 16 at (10, 10); its mark covers (0..3, 0..3).
  const Case cases[] = {
      {xtpTabPositionTop, TRUE, CPoint(11, 11)},     // top strips never turn
      {xtpTabPositionLeft, FALSE, CPoint(11, 11)},
      {xtpTabPositionLeft, TRUE, CPoint(24, 11)},    // a quarter turn clockwise
      {xtpTabPositionRight, TRUE, CPoint(24, 11)},
  };
  for (const Case& c : cases) {
    CXTPTestTabManager m;
    m.GetPaintManager()->SetPosition(c.nPosition);
    m.GetPaintManager()->m_bRotateImageOnVerticalDraw = c.bRotate;
    m.AddTabs(1);
    m.SetIconColor(0, RGB(255, 0, 0));
    DibTarget dib(40, 40);
    // Fill takes its colour with blue in the lowest byte, unlike RGB(), which puts red there. This
    // is the blue checked at (5, 5).
    dib.Fill(0xFF0000FF);
    CDC dc;
    dc.Attach(dib.dc());
    CSize sz(16, 16);
    m.GetItem(0)->SetImageIndex(0);
    m.DrawIcon(&dc, CPoint(10, 10), m.GetItem(0), TRUE, sz);
    dc.Detach();
    EXPECT_EQ(dib.Pixel(c.ptMark.x, c.ptMark.y), RGB(255, 255, 255)) << c.nPosition << c.bRotate;
    // The middle of the icon stays in place under the turn, so it is red in all cases.
    EXPECT_EQ(dib.Pixel(18, 18), RGB(255, 0, 0)) << c.nPosition << c.bRotate;
    EXPECT_EQ(dib.Pixel(5, 5), RGB(0, 0, 255)) << c.nPosition << c.bRotate;  // background kept
  }
}

}  // namespace
