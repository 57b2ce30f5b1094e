// Real toolbars and menus drawn with the default theme into DIBs: bar faces
// and borders by position and flatness, grippers, separators, the checked
// dither and the other button states, split buttons, menu rows with their
// check cells and arrows, and the borders the layout places controls in.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <vector>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerImageHandle.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// Colours that tell the parts apart.
constexpr COLORREF kFace = RGB(200, 200, 100);      // COLOR_BTNFACE
// No value in this palette is white, and DrawToolBar fills the DIB with white first, so a pixel
// the theme failed to paint matches none of them.
constexpr COLORREF kLight = RGB(250, 240, 230);     // COLOR_BTNHIGHLIGHT
constexpr COLORREF kShadow = RGB(90, 60, 30);       // COLOR_BTNSHADOW
constexpr COLORREF kDark = RGB(10, 20, 30);         // COLOR_3DDKSHADOW
constexpr COLORREF kSelect = RGB(20, 200, 40);      // COLOR_HIGHLIGHT
constexpr COLORREF kSelectText = RGB(1, 2, 3);      // COLOR_HIGHLIGHTTEXT
constexpr COLORREF kText = RGB(40, 40, 160);        // COLOR_BTNTEXT
constexpr COLORREF kGray = RGB(130, 130, 131);      // COLOR_GRAYTEXT
constexpr COLORREF k3dLight = RGB(220, 120, 220);   // COLOR_3DLIGHT
constexpr COLORREF kCaption = RGB(5, 90, 180);      // COLOR_ACTIVECAPTION

// Fixture holding a real toolbar whose theme has known colours. googletest builds a new instance
// for each TEST_F, so bar type, position and theme flags changed by one test do not reach the
// next. The usual path is to set state on the bar or its controls by hand, draw into a DIB and
// compare single pixels.
class Office2000BarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes googletest skip the test body, so no test draws through a toolbar
    // that has no window.
    ASSERT_NE(bed.pBar->GetSafeHwnd(), nullptr);
    theme = new CXTPCommandBarsOffice2000Theme;
    theme->RefreshMetrics();
    const struct {
      int nIndex;
      COLORREF clr;
    } colours[] = {{COLOR_BTNFACE, kFace},          {COLOR_BTNHIGHLIGHT, kLight},
                   {COLOR_BTNSHADOW, kShadow},      {COLOR_3DDKSHADOW, kDark},
                   {COLOR_HIGHLIGHT, kSelect},      {COLOR_HIGHLIGHTTEXT, kSelectText},
                   {COLOR_BTNTEXT, kText},          {COLOR_GRAYTEXT, kGray},
                   {COLOR_3DLIGHT, k3dLight},       {COLOR_ACTIVECAPTION, kCaption}};
    // The custom values go in after the first refresh and before the second. The pixel checks rely
    // on them surviving that second refresh.
    for (const auto& c : colours) theme->m_arrColor[c.nIndex].SetCustomValue(c.clr);
    theme->RefreshMetrics();  // the floating caption follows the table
    bed.pCommandBars->m_pPaintManager = theme;  // the manager's reference
    // The common starting point is a bar docked at the top with no style bits. Tests that need
    // another position, type or style set it themselves.
    bed.pBar->m_barPosition = xtpBarTop;
    bed.pBar->m_dwStyle = 0;
  }
  // An ASSERT leaves a test before its closing click and the menu stays open. TearDown still runs
  // then, and ends the tracking while the bed and its windows exist.
  void TearDown() override { bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE); }

  // The toolbar (300 x 30) as its window would show it.
  void DrawToolBar() {
    // The target is refilled before each draw, so pixels from an earlier case cannot satisfy a
    // later one.
    dib.Fill(0xFFFFFFFF);
    bed.pBar->DrawCommandBar(CDC::FromHandle(dib.dc()), CRect(0, 0, 300, 30));
  }

  // A popup button on the toolbar whose menu holds `n` buttons 501, 502 ...
  CXTPControlPopup* AddMenu(int n) {
    // The cast relies on Add returning the popup class for xtpControlPopup. It is unchecked, so
    // changing the type here means changing the cast too.
    auto* pPopup = static_cast<CXTPControlPopup*>(bed.pBar->GetControls()->Add(xtpControlPopup, 0));
    // The rectangle contains (20, 10), the point the tests pass to OnClick to open and close the
    // menu.
    pPopup->SetRect(CRect(10, 4, 60, 26));
    auto* pMenu = static_cast<CXTPPopupBar*>(pPopup->GetCommandBar());
    // Index and id run together: control i has id 501 + i, so AddMenu(3) gives 501, 502 and 503.
    // Tests use both, for example hiding command 502 and then looking at GetControl(1).
    for (int i = 0; i < n; ++i) {
      pMenu->GetControls()->Add(xtpControlButton, 501 + i);
      bed.site.AddCommandHandler(501 + i);  // enabled by the idle update
    }
    return pPopup;
  }

  // Declared first, so it is destroyed after the other members. The theme pointer below does not
  // outlive the bed that holds its reference.
  CCommandBarsTestBed bed;
  CXTPCommandBarsOffice2000Theme* theme = nullptr;  // held by the manager
  // The size must agree with the rectangle in DrawToolBar; the last pixel is (299, 29), which the
  // border checks read.
  DibTarget dib{300, 30};
};

// Samples two nested rings at opposite corners: (0, 0) and (299, 29) for the outer line, (1, 1)
// and (298, 28) for the inner. A single frame leaves the inner pair in the face colour, a flat bar
// leaves both pairs so, and a double frame colours both.
TEST_F(Office2000BarsTest, BarFaceAndBorderByPositionAndFlatness) {
  const struct {
    XTPBarPosition position;
    BOOL bFlat;
    COLORREF outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
  } cases[] = {
      {xtpBarTop, FALSE, kLight, kShadow, kFace, kFace},
      {xtpBarTop, TRUE, kFace, kFace, kFace, kFace},
      {xtpBarLeft, FALSE, kLight, kShadow, kFace, kFace},
      // Floating and popup bars keep their double frame even when flat.
      {xtpBarFloating, TRUE, kFace, kDark, kLight, kShadow},
      {xtpBarPopup, FALSE, kFace, kDark, kLight, kShadow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position << " flat " << c.bFlat);
    bed.pBar->m_barPosition = c.position;
    theme->m_bFlatToolBar = c.bFlat;
    DrawToolBar();
    EXPECT_EQ(dib.Pixel(0, 0), c.outerTopLeft);
    EXPECT_EQ(dib.Pixel(299, 29), c.outerBottomRight);
    EXPECT_EQ(dib.Pixel(1, 1), c.innerTopLeft);
    EXPECT_EQ(dib.Pixel(298, 28), c.innerBottomRight);
    // A floating bar is left out because its caption is painted inside the frame, so the interior
    // is not one colour.
    if (c.position != xtpBarFloating) {
      EXPECT_TRUE(dib.IsUniform(CRect(2, 2, 298, 28), kFace));
    }
  }
  // The menu bar asks the menu-bar flag.
  bed.pBar->m_barPosition = xtpBarTop;
  bed.pBar->m_barType = xtpBarTypeMenuBar;
  // The same flag turned the corner of a normal docked bar to kFace in the table above. A light
  // corner here shows that it has no effect on a bar of the menu-bar type.
  theme->m_bFlatToolBar = TRUE;
  DrawToolBar();
  EXPECT_EQ(dib.Pixel(0, 0), kLight);
}

TEST_F(Office2000BarsTest, GripperOfDockedBarsFromTheirEdge) {
  bed.pBar->m_dwStyle = 0x400000;
  CClientDC dcBar(bed.pBar);
  bed.pBar->m_barPosition = xtpBarTop;
  // With FALSE as the last argument the call measures instead of drawing. The size is what the
  // gripper takes from the layout: 6 pixels of width on a horizontal bar, 8 of height on a
  // vertical one.
  EXPECT_EQ(theme->DrawFloatingCaption(&dcBar, bed.pBar, FALSE), CSize(6, 0));
  DrawToolBar();
  // The gripper is a raised strip three pixels thick, x = 3 to 5: light at its top-left, face in
  // the middle column, shadow at its bottom-right. On a bar 30 high it covers y = 3 to 26.
  EXPECT_EQ(dib.Pixel(3, 3), kLight);
  EXPECT_EQ(dib.Pixel(5, 26), kShadow);
  EXPECT_EQ(dib.Pixel(4, 15), kFace);
  EXPECT_EQ(dib.Pixel(4, 27), kFace) << "ends 3 above the bottom";

  bed.pBar->m_barPosition = xtpBarRight;
  EXPECT_EQ(theme->DrawFloatingCaption(&dcBar, bed.pBar, FALSE), CSize(0, 8));
  DrawToolBar();
  EXPECT_EQ(dib.Pixel(3, 3), kLight);
  // On a vertical bar the strip lies along the top. It is still drawn into the 300 wide DIB, so it
  // ends 3 before the right edge, with 296 as its last column, and covers y = 3 to 5.
  EXPECT_EQ(dib.Pixel(296, 5), kShadow);
  EXPECT_EQ(dib.Pixel(297, 4), kFace);

  // A floating bar shows the caption in the caption colour instead.
  bed.pBar->m_barPosition = xtpBarFloating;
  DrawToolBar();
  EXPECT_EQ(dib.Pixel(4, 4), kCaption);
  bed.pBar->m_barPosition = xtpBarPopup;
  // A popup bar reserves no room, having neither gripper nor caption.
  EXPECT_EQ(theme->DrawFloatingCaption(&dcBar, bed.pBar, FALSE), CSize(0, 0));
}

TEST_F(Office2000BarsTest, SeparatorIsAnEtchedLineBeforeItsControl) {
  bed.Add(1, CRect(4, 4, 27, 26));
  CXTPControl* pSecond = bed.Add(2, CRect(40, 4, 63, 26));
  pSecond->SetBeginGroup(TRUE);
  // The row is taller than the control (2 to 28 against 4 to 26). The checks at y = 2 and y = 27
  // can therefore tell a line that spans the row from one that spans just the control.
  pSecond->m_rcRow = CRect(2, 2, 298, 28);
  EXPECT_EQ(theme->DrawBarSeparator(nullptr, bed.pBar, pSecond, FALSE), CSize(6, 6));
  DrawToolBar();
  // The control starts at x = 40 and the pair of lines stands at 40 - 4 = 36 and 40 - 3 = 37. The
  // face pixels at 35 and 38 prove it is exactly two wide.
  EXPECT_EQ(dib.Pixel(36, 15), kShadow);
  EXPECT_EQ(dib.Pixel(37, 15), kLight);
  EXPECT_EQ(dib.Pixel(35, 15), kFace);
  EXPECT_EQ(dib.Pixel(38, 15), kFace);
  EXPECT_EQ(dib.Pixel(36, 2), kShadow) << "over the row's height";
  EXPECT_EQ(dib.Pixel(37, 27), kLight);

  // A control that starts a new row gets a horizontal line above it.
  pSecond->m_bWrap = TRUE;
  // Only the row moves; the control's own top stays at 4. The lines at 15 - 4 = 11 and 15 - 3 = 12
  // thus show that the position is taken from the row. Horizontally they begin at 2 + 4 = 6.
  pSecond->m_rcRow = CRect(2, 15, 298, 28);
  DrawToolBar();
  EXPECT_EQ(dib.Pixel(100, 11), kShadow);
  EXPECT_EQ(dib.Pixel(100, 12), kLight);
  EXPECT_EQ(dib.Pixel(5, 11), kFace) << "the line starts 4 into the row";
  EXPECT_EQ(dib.Pixel(6, 11), kShadow);
}

// The chequer of a checked button: highlight where x + y is even.
int DitherMismatches(const DibTarget& dib, const CRect& rc) {
  int nBad = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x)
      if (dib.Pixel(x, y) != ((x + y) % 2 == 0 ? kLight : kFace)) ++nBad;
  return nBad;
}

// Sunken and Dithered share the same frame, shadow at top-left and light at bottom-right. They
// differ in the inside alone, so the test has to check both frame and inside.
enum class Look { Nothing, Raised, Sunken, Dithered };

TEST_F(Office2000BarsTest, ButtonStatesOnAToolbar) {
  // A button popup is used because it has the open-menu state as well as the ordinary button
  // states, so one control can run through the whole table.
  auto* pButton = static_cast<CXTPControlPopup*>(
      bed.Add(1, CRect(30, 4, 53, 26), CXTPControlPopup::CreatePopupControl(xtpControlButtonPopup)));
  const struct {
    int nSelected, nPressed, nChecked;
    BOOL bPopuped, bEnabled;
    Look look;
  } cases[] = {
      {0, 0, 0, FALSE, TRUE, Look::Nothing},
      {1, 0, 0, FALSE, TRUE, Look::Raised},
      {1, 1, 0, FALSE, TRUE, Look::Sunken},
      {0, 2, 0, FALSE, TRUE, Look::Sunken},  // pressed from the keyboard
      {0, 0, 0, TRUE, TRUE, Look::Sunken},   // its menu is open
      {0, 0, 1, FALSE, TRUE, Look::Dithered},
      {1, 0, 1, FALSE, TRUE, Look::Sunken},
      {0, 0, 2, FALSE, TRUE, Look::Dithered},
      {1, 0, 2, FALSE, TRUE, Look::Sunken},  // hot and indeterminate: no dither
      {0, 0, 1, FALSE, FALSE, Look::Sunken},
      {1, 0, 0, FALSE, FALSE, Look::Nothing},
      {2, 0, 0, FALSE, FALSE, Look::Sunken},  // disabled, reached by keyboard
  };
  const CRect rc = pButton->GetRect();
  // The area within the one-pixel frame, here (31, 5, 52, 25).
  const CRect rcInside(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1);
  for (const auto& c : cases) {
    const int nCase = static_cast<int>(&c - cases);
    // These fields carry more than true and false: 2 stands for the keyboard in the selected and
    // pressed states, and for indeterminate in the checked state. Reducing them to a bool would
    // merge rows of the table. All five are written in each pass, so no state is left from the
    // previous row.
    pButton->m_bSelected = c.nSelected;
    pButton->m_bPressed = c.nPressed;
    pButton->m_bChecked = c.nChecked;
    pButton->m_bPopup = c.bPopuped;
    pButton->m_bEnabled = c.bEnabled;
    DrawToolBar();
    const COLORREF clrTopLeft = dib.Pixel(rc.left, rc.top);
    const COLORREF clrBottomRight = dib.Pixel(rc.right - 1, rc.bottom - 1);
    switch (c.look) {
      case Look::Nothing:
        EXPECT_TRUE(dib.IsUniform(rc, kFace)) << nCase;
        break;
      case Look::Raised:
        EXPECT_EQ(clrTopLeft, kLight) << nCase;
        EXPECT_EQ(clrBottomRight, kShadow) << nCase;
        EXPECT_TRUE(dib.IsUniform(rcInside, kFace)) << nCase;
        break;
      case Look::Sunken:
        EXPECT_EQ(clrTopLeft, kShadow) << nCase;
        EXPECT_EQ(clrBottomRight, kLight) << nCase;
        EXPECT_TRUE(dib.IsUniform(rcInside, kFace)) << nCase;
        break;
      case Look::Dithered:
        EXPECT_EQ(clrTopLeft, kShadow) << nCase;
        EXPECT_EQ(clrBottomRight, kLight) << nCase;
        EXPECT_EQ(DitherMismatches(dib, rcInside), 0) << nCase << ": rows of 0x55 and 0xAA";
        break;
    }
  }
  pButton->m_bPopup = FALSE;
}

TEST_F(Office2000BarsTest, SplitButtonCommandAndDropParts) {
  CXTPControl* pSplit = bed.Add(
      1, CRect(30, 4, 70, 26), CXTPControlPopup::CreatePopupControl(xtpControlSplitButtonPopup));
  auto* pPopup = static_cast<CXTPControlPopup*>(pSplit);
  const CRect rc = pSplit->GetRect();
  // The drop part is the last 12 pixels. With the button at (30, 4, 70, 26) it begins at 58, so
  // the command part covers x = 30 to 57 and the drop part 58 to 69.
  const int nDrop = rc.right - 12;

  DrawToolBar();
  // Three rows along the top are enough to show that no frame was drawn, and they stay clear of
  // the arrow, which would break the uniformity.
  EXPECT_TRUE(dib.IsUniform(CRect(rc.left, rc.top, rc.right, rc.top + 3), kFace)) << "no boxes";
  EXPECT_GT(dib.CountColor(CRect(nDrop, rc.top, rc.right, rc.bottom), kText), 0) << "the arrow";

  pSplit->m_bSelected = TRUE;
  DrawToolBar();
  EXPECT_EQ(dib.Pixel(rc.left, rc.top), kLight);
  // The command part has its own shadow edge at x = 57, right beside the light edge of the drop
  // part at 58. These are two raised boxes and not one box with a divider.
  EXPECT_EQ(dib.Pixel(nDrop - 1, rc.bottom - 1), kShadow);
  EXPECT_EQ(dib.Pixel(nDrop, rc.top), kLight);
  EXPECT_EQ(dib.Pixel(rc.right - 1, rc.bottom - 1), kShadow);

  // Open: the command part stays raised, the drop part sinks.
  pSplit->m_bSelected = FALSE;
  // Setting the field marks the menu as open for drawing without opening a window. It is cleared
  // again below, since no real menu stands behind it.
  pPopup->m_bPopup = TRUE;
  DrawToolBar();
  EXPECT_EQ(dib.Pixel(rc.left, rc.top), kLight);
  EXPECT_EQ(dib.Pixel(nDrop, rc.top), kShadow);
  EXPECT_EQ(dib.Pixel(rc.right - 1, rc.bottom - 1), kLight);
  pPopup->m_bPopup = FALSE;

  // Disabled: no parts and a grey arrow.
  pSplit->m_bEnabled = FALSE;
  // Selected and disabled together: the disabled state must win, or the hot boxes would appear.
  pSplit->m_bSelected = TRUE;
  DrawToolBar();
  EXPECT_EQ(dib.Pixel(rc.left, rc.top), kFace);
  EXPECT_EQ(dib.CountColor(CRect(nDrop, rc.top, rc.right, rc.bottom), kText), 0);
  EXPECT_GT(dib.CountColor(CRect(nDrop, rc.top, rc.right, rc.bottom), kGray), 0);
}

// A large split button (caption below its icon): the drop-down part is
// the caption band at the bottom, 2 x max(22, text height + 3) - 17 high
// (2 x text height - 17 with a control height set); on a vertical bar the
// band at the left. It gets no submenu arrow.
TEST_F(Office2000BarsTest, LargeSplitButtonsDropTheirCaptionBand) {
  CXTPControl* pSplit = bed.Add(
      1, CRect(30, 0, 80, 30), CXTPControlPopup::CreatePopupControl(xtpControlSplitButtonPopup));
  pSplit->SetStyle(xtpButtonIconAndCaptionBelow);
  pSplit->m_bSelected = TRUE;
  // The background is drawn into this rectangle and not into the control's own, which at 30 high
  // would be too small to hold the caption band as well as a command part.
  const CRect rc(10, 2, 60, 70);
  DibTarget target(80, 80);
  const struct {
    const char* name;
    XTPBarPosition position;
    int nEditHeight;
  } cases[] = {{"horizontal", xtpBarTop, 0},
               {"control height set", xtpBarTop, 20},
               {"vertical", xtpBarLeft, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bed.pBar->m_barPosition = c.position;
    theme->m_nEditHeight = c.nEditHeight;
    const int th = theme->GetTextHeight();
    // With a text height of 13 the band is 2 x max(22, 16) - 17 = 27 without a control height and
    // 2 x 13 - 17 = 9 with one. From a text height of 20 the second term takes over: 2 x 23 - 17 =
    // 29. The second form needs a text height of at least 9 to give a band at all.
    const int s = c.nEditHeight > 0 ? 2 * th - 17 : 2 * std::max(22, th + 3) - 17;
    target.Fill(0xFFFFFFFF);
    // Called directly, so no caption is drawn. That is what lets the later count of kText stand
    // for the arrow alone.
    theme->DrawSplitButtonBackground(CDC::FromHandle(target.dc()), pSplit, rc);
    // Both parts raised: each part's top-left light, bottom-right shadow.
    const CRect rcDrop = c.position == xtpBarLeft ? CRect(rc.left, rc.top, rc.left + s, rc.bottom)
                                                  : CRect(rc.left, rc.bottom - s, rc.right, rc.bottom);
    const CRect rcCommand = c.position == xtpBarLeft
                                ? CRect(rc.left + s, rc.top, rc.right, rc.bottom)
                                : CRect(rc.left, rc.top, rc.right, rc.bottom - s);
    // The two rectangles share an edge and together cover rc. For a band of 27 they meet at y = 70
    // - 27 = 43.
    for (const CRect& part : {rcDrop, rcCommand}) {
      EXPECT_EQ(target.Pixel(part.left, part.top), kLight);
      EXPECT_EQ(target.Pixel(part.right - 1, part.bottom - 1), kShadow);
    }
    // Where the two parts meet: one's shadow edge beside the other's light.
    if (c.position == xtpBarLeft) {
      EXPECT_EQ(target.Pixel(rcDrop.right - 1, rc.top + 5), kShadow);
      EXPECT_EQ(target.Pixel(rcDrop.right, rc.top + 5), kLight);
    } else {
      EXPECT_EQ(target.Pixel(rc.left + 5, rcDrop.top - 1), kShadow);
      EXPECT_EQ(target.Pixel(rc.left + 5, rcDrop.top), kLight);
    }
    EXPECT_EQ(target.CountColor(rc, kText), 0) << "no arrow";
  }
  theme->m_nEditHeight = 0;
  bed.pBar->m_barPosition = xtpBarTop;
}

TEST_F(Office2000BarsTest, BordersComeFromTheBarType) {
  CXTPControlPopup* pPopup = AddMenu(2);
  auto* pMenu = static_cast<CXTPPopupBar*>(pPopup->GetCommandBar());
  // GetBorders returns four widths in a CRect, one for each side, and not a position; (3, 3, 3, 3)
  // would be empty if read as a rectangle.
  EXPECT_EQ(pMenu->GetBorders(), CRect(3, 3, 3, 3));
  EXPECT_EQ(bed.pBar->GetBorders(), CRect(2, 2, 2, 2));
  bed.pBar->m_barType = xtpBarTypeMenuBar;
  EXPECT_EQ(bed.pBar->GetBorders(), CRect(2, 2, 2, 2));
  // Put back before the click, so the menu below opens from a normal toolbar.
  bed.pBar->m_barType = xtpBarTypeNormal;

  // The open menu lays its rows out inside them.
  pPopup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(pPopup->IsPopupOpen());
  EXPECT_EQ(pMenu->GetControl(0)->GetRect().TopLeft(), CPoint(3, 3));
  CRect rcClient;
  pMenu->GetClientRect(&rcClient);
  // The last row ends exactly at the lower border, so the window height is the rows plus 3 above
  // and 3 below.
  EXPECT_EQ(pMenu->GetControl(1)->GetRect().bottom, rcClient.bottom - 3);
  pPopup->OnClick(FALSE, CPoint(20, 10));
}

TEST_F(Office2000BarsTest, MenuRowsHighlightCheckCellsAndArrows) {
  CXTPControlPopup* pPopup = AddMenu(3);
  auto* pMenu = static_cast<CXTPPopupBar*>(pPopup->GetCommandBar());
  CXTPControl* pHot = pMenu->GetControl(0);
  CXTPControl* pChecked = pMenu->GetControl(1);
  CXTPControl* pSeparated = pMenu->GetControl(2);
  // Set before the menu opens, because the group needs extra space above its row and the
  // rectangles read later come from that layout.
  pSeparated->SetBeginGroup(TRUE);
  pHot->SetCaption(L"Cut");
  auto* pSubmenu = static_cast<CXTPControlPopup*>(
      pMenu->GetControls()->AddControl(CXTPControlPopup::CreatePopupControl(xtpControlPopup), 600));
  bed.site.AddCommandHandler(600);
  // A COLORREF above 62 is taken as the colour itself.
  constexpr COLORREF kMenuText = RGB(120, 10, 200);
  theme->m_nMenuTextColor = static_cast<int>(kMenuText);
  pPopup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(pPopup->IsPopupOpen());
  // The states are put in by hand once the menu is open, so the draw does not depend on where the
  // mouse is.
  pHot->m_bSelected = TRUE;
  pChecked->m_bChecked = TRUE;

  CRect rcClient;
  pMenu->GetClientRect(&rcClient);
  // A DIB of the client size lets row rectangles serve as pixel coordinates without any offset.
  DibTarget menu(rcClient.Width(), rcClient.Height());
  menu.Fill(0xFFFFFFFF);
  pMenu->DrawCommandBar(CDC::FromHandle(menu.dc()), rcClient);

  // The double frame of a popup.
  EXPECT_EQ(menu.Pixel(0, 0), kFace);
  EXPECT_EQ(menu.Pixel(rcClient.right - 1, rcClient.bottom - 1), kDark);
  EXPECT_EQ(menu.Pixel(1, 1), kLight);
  EXPECT_EQ(menu.Pixel(rcClient.right - 2, rcClient.bottom - 2), kShadow);

  // A hot row without an icon is highlighted across.
  const CRect rcHot = pHot->GetRect();
  EXPECT_EQ(menu.Pixel(rcHot.left, rcHot.top), kSelect);
  EXPECT_EQ(menu.Pixel(rcHot.right - 1, rcHot.bottom - 1), kSelect);
  // The glyph shapes depend on the installed font, so the check is for the presence of the colour
  // and not for a count or a place.
  EXPECT_GT(menu.CountColor(rcHot, kSelectText), 0) << "hot text";

  // A checked row: a dithered sunken cell with the mark in the menu colour.
  const CRect rcRow = pChecked->GetRect();
  // The check cell is as wide as the text is high, but at least 20: a text height of 13 gives 20,
  // one of 24 gives 24.
  const int nCell = std::max(theme->GetTextHeight(), 20);
  const CRect rcCell(rcRow.left, rcRow.top, rcRow.left + nCell, rcRow.bottom);
  EXPECT_EQ(menu.Pixel(rcCell.left, rcCell.top), kShadow);
  EXPECT_EQ(menu.Pixel(rcCell.right - 1, rcCell.bottom - 1), kLight);
  EXPECT_GT(menu.CountColor(rcCell, kMenuText), 0) << "the check mark";
  const CRect rcCellInside(rcCell.left + 1, rcCell.top + 1, rcCell.right - 1, rcCell.bottom - 1);
  // The mark covers part of the chequer, so DitherMismatches cannot be used here. A fair number of
  // both colours is asked for instead; a plain fill would fail one of the two counts.
  EXPECT_GT(menu.CountColor(rcCellInside, kLight), 20) << "the dither";
  EXPECT_GT(menu.CountColor(rcCellInside, kFace), 20);
  // The mark must not fall back to the toolbar text colour when a menu text colour is set.
  EXPECT_EQ(menu.CountColor(rcCell, kText), 0);

  // The group's etched line: 11 in from each side, 5 and 4 above the row.
  const CRect rcSeparated = pSeparated->GetRect();
  EXPECT_EQ(menu.Pixel(rcSeparated.left + 11, rcSeparated.top - 5), kShadow);
  // The right edge is exclusive, so 11 in from it makes right - 12 the last pixel of the line. The
  // check at left + 10 confirms the matching gap on the other side.
  EXPECT_EQ(menu.Pixel(rcSeparated.right - 12, rcSeparated.top - 4), kLight);
  EXPECT_EQ(menu.Pixel(rcSeparated.left + 10, rcSeparated.top - 5), kFace);

  // The sub-menu arrow points right, 11 pixels from the edge.
  const CRect rcSub = pSubmenu->GetRect();
  const int y = rcSub.top + rcSub.Height() / 2;
  EXPECT_EQ(menu.Pixel(rcSub.right - 10, y), kMenuText);
  // One column nearer the tip and two rows off the centre line, the triangle has already narrowed,
  // so the row's face shows there.
  EXPECT_EQ(menu.Pixel(rcSub.right - 9, y - 2), kFace) << "a triangle, not a box";
  pPopup->OnClick(FALSE, CPoint(20, 10));
}

// A split row of a menu: a line 20 pixels from the right edge before the
// arrow part, in the menu text colour, the shadow when hot, the row's
// text colour when disabled; open and hot, the arrow part is sunken, the
// highlight stops before it and the arrow takes the menu text colour.
TEST_F(Office2000BarsTest, SplitRowsOfAMenuByState) {
  // The split row is added after AddMenu's single button and before the click, so it takes part in
  // the layout and rc below holds its final place.
  CXTPControlPopup* pPopup = AddMenu(1);
  auto* pMenu = static_cast<CXTPPopupBar*>(pPopup->GetCommandBar());
  auto* pSplit = static_cast<CXTPControlPopup*>(pMenu->GetControls()->AddControl(
      CXTPControlPopup::CreatePopupControl(xtpControlSplitButtonPopup), 610));
  pSplit->SetCaption(L"Split");
  bed.site.AddCommandHandler(610);
  constexpr COLORREF kMenuText = RGB(120, 10, 200);
  theme->m_nMenuTextColor = static_cast<int>(kMenuText);
  pPopup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(pPopup->IsPopupOpen());
  CRect rcClient;
  pMenu->GetClientRect(&rcClient);
  DibTarget menu(rcClient.Width(), rcClient.Height());
  const CRect rc = pSplit->GetRect();
  const int y = rc.top + rc.Height() / 2;
  const struct {
    const char* name;
    BOOL bSelected, bOpen, bEnabled;
    COLORREF clrLine, clrArrow;
    bool bSunken;
  } cases[] = {
      {"idle", FALSE, FALSE, TRUE, kMenuText, kMenuText, false},
      {"hot", TRUE, FALSE, TRUE, kShadow, kSelectText, false},
      {"disabled", FALSE, FALSE, FALSE, kGray, kGray, false},
      {"open, not hot", FALSE, TRUE, TRUE, kMenuText, kMenuText, false},
      {"open and hot", TRUE, TRUE, TRUE, kShadow, kMenuText, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pSplit->m_bSelected = c.bSelected;
    // Marks the row's sub-menu as open without opening one, so the drawing can be checked with no
    // second popup window.
    pSplit->m_bPopup = c.bOpen;
    pSplit->m_bEnabled = c.bEnabled;
    menu.Fill(0xFFFFFFFF);
    pMenu->DrawCommandBar(CDC::FromHandle(menu.dc()), rcClient);
    // Both samples lie on the middle line of the row: the divider 20 from the right edge, and a
    // point inside the arrow.
    EXPECT_EQ(menu.Pixel(rc.right - 20, y), c.clrLine);
    EXPECT_EQ(menu.Pixel(rc.right - 10, y), c.clrArrow);
    if (c.bSunken) {
      // The arrow part takes the last 20 columns, right - 20 to right - 1. Its shadow edge falls
      // on the column that holds the divider in the other states, and reaches the top of the row.
      EXPECT_EQ(menu.Pixel(rc.right - 20, rc.top), kShadow);
      EXPECT_EQ(menu.Pixel(rc.right - 1, rc.bottom - 1), kLight);
      EXPECT_EQ(menu.Pixel(rc.right - 21, rc.top), kSelect) << "the highlight ends before it";
      EXPECT_EQ(menu.Pixel(rc.right - 18, rc.top + 2), kFace);
    } else {
      // In the top row the divider's column shows just the row background, so outside the sunken
      // state the divider stops short of the row's edge.
      EXPECT_EQ(menu.Pixel(rc.right - 20, rc.top), c.bSelected ? kSelect : kFace);
      EXPECT_EQ(menu.Pixel(rc.right - 18, rc.top + 2), c.bSelected ? kSelect : kFace);
    }
  }
  // The last case leaves the field set. It is cleared before the click closes the parent menu, as
  // no sub-menu was really opened.
  pSplit->m_bPopup = FALSE;
  pPopup->OnClick(FALSE, CPoint(20, 10));
}

TEST_F(Office2000BarsTest, MenuIconsStandInRaisedOrSunkenCells) {
  // A 16 x 16 icon with one bit per pixel needs 2 bytes a row, 32 for each mask. With both masks
  // zero, each pixel is opaque black, a colour that is not in the palette.
  std::vector<BYTE> andMask(32, 0x00), xorMask(32, 0x00);
  HICON hIcon = ::CreateIcon(nullptr, 16, 16, 1, 1, andMask.data(), xorMask.data());
  ASSERT_NE(hIcon, nullptr);
  auto* pImages = new CXTPImageManager;
  // The id equals that of the first button AddMenu creates, which is how the row finds its icon.
  // The test destroys the handle itself after the menu has closed.
  pImages->SetIcon(CXTPImageManagerImageHandle(hIcon, FALSE), 501);
  bed.pCommandBars->m_pImageManager = pImages;  // the manager's reference
  CXTPControlPopup* pPopup = AddMenu(1);
  auto* pMenu = static_cast<CXTPPopupBar*>(pPopup->GetCommandBar());
  CXTPControl* pRow = pMenu->GetControl(0);
  pPopup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(pPopup->IsPopupOpen());
  CRect rcClient;
  pMenu->GetClientRect(&rcClient);
  DibTarget menu(rcClient.Width(), rcClient.Height());
  const CRect rc = pRow->GetRect();
  const int nCell = std::max(theme->GetTextHeight(), 20);
  const CRect rcCell(rc.left, rc.top, rc.left + nCell, rc.bottom);
  // The icon covers the middle of the cell, so one black pixel there shows it was drawn.
  const CPoint ptIcon(rcCell.CenterPoint());

  const struct {
    int nSelected, nChecked;
    COLORREF topLeft, bottomRight, afterCell;
  } cases[] = {
      {0, 0, kFace, kFace, kFace},
      {1, 0, kLight, kShadow, kSelect},  // hot: raised, the text highlighted after it
      {0, 1, kShadow, kLight, kFace},    // checked: sunken and dithered, no mark
  };
  for (const auto& c : cases) {
    const int nCase = static_cast<int>(&c - cases);
    pRow->m_bSelected = c.nSelected;
    pRow->m_bChecked = c.nChecked;
    menu.Fill(0xFFFFFFFF);
    pMenu->DrawCommandBar(CDC::FromHandle(menu.dc()), rcClient);
    EXPECT_EQ(menu.Pixel(rcCell.left, rcCell.top), c.topLeft) << nCase;
    EXPECT_EQ(menu.Pixel(rcCell.right - 1, rcCell.bottom - 1), c.bottomRight) << nCase;
    // One column between the cell and the text stays in the face colour even on a hot row; the
    // highlight begins at right + 1.
    EXPECT_EQ(menu.Pixel(rcCell.right, rc.top + 1), kFace) << nCase;
    EXPECT_EQ(menu.Pixel(rcCell.right + 1, rc.top + 1), c.afterCell) << nCase;
    EXPECT_EQ(menu.Pixel(ptIcon.x, ptIcon.y), RGB(0, 0, 0)) << nCase << ": the icon";
    EXPECT_EQ(menu.CountColor(rcCell, kText), 0) << nCase << ": no check mark over an icon";
  }
  pPopup->OnClick(FALSE, CPoint(20, 10));
  ::DestroyIcon(hIcon);
}

TEST_F(Office2000BarsTest, ADoubleGutterKeepsTheCheckBesideTheIcon) {
  std::vector<BYTE> andMask(32, 0x00), xorMask(32, 0x00);
  HICON hIcon = ::CreateIcon(nullptr, 16, 16, 1, 1, andMask.data(), xorMask.data());
  ASSERT_NE(hIcon, nullptr);
  auto* pImages = new CXTPImageManager;
  pImages->SetIcon(CXTPImageManagerImageHandle(hIcon, FALSE), 501);
  bed.pCommandBars->m_pImageManager = pImages;  // the manager's reference
  CXTPControlPopup* pPopup = AddMenu(1);
  auto* pMenu = static_cast<CXTPPopupBar*>(pPopup->GetCommandBar());
  CXTPControl* pRow = pMenu->GetControl(0);
  // A COLORREF above 62 is taken as the colour itself.
  constexpr COLORREF kMenuText = RGB(120, 10, 200);
  theme->m_nMenuTextColor = static_cast<int>(kMenuText);
  const int nCell = std::max(theme->GetTextHeight(), 20);
  // The single width is read before the double gutter is switched on, as the expected value is
  // built from it.
  const int nSingle = theme->GetPopupGutterWidth(pMenu);
  pMenu->SetDoubleGripper(TRUE);
  // The gutter has one extra pixel beyond its cells, and doubling repeats the cell but not that
  // pixel. A single gutter of 21 becomes 2 x 20 + 1 = 41.
  EXPECT_EQ(theme->GetPopupGutterWidth(pMenu), 2 * (nSingle - 1) + 1);
  // A toolbar has no gutter.
  EXPECT_EQ(theme->GetPopupGutterWidth(bed.pBar), 0);
  pPopup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(pPopup->IsPopupOpen());
  pRow->m_bChecked = TRUE;
  CRect rcClient;
  pMenu->GetClientRect(&rcClient);
  DibTarget menu(rcClient.Width(), rcClient.Height());
  menu.Fill(0xFFFFFFFF);
  pMenu->DrawCommandBar(CDC::FromHandle(menu.dc()), rcClient);

  const CRect rc = pRow->GetRect();
  const CRect rcCheck(rc.left, rc.top, rc.left + nCell, rc.bottom);
  // The second column begins one pixel after the first. With a cell of 20 the check covers offsets
  // 0 to 19 and the icon 21 to 40.
  const CRect rcIcon(rcCheck.right + 1, rc.top, rcCheck.right + 1 + nCell, rc.bottom);
  // The first column: the sunken checked box with its mark, no icon.
  EXPECT_EQ(menu.Pixel(rcCheck.left, rcCheck.top), kShadow);
  EXPECT_GT(menu.CountColor(rcCheck, kMenuText), 0) << "the check mark";
  // Black occurs in the icon alone and kMenuText in the mark, so each count shows that the one has
  // not strayed into the other's column.
  EXPECT_EQ(menu.CountColor(rcCheck, RGB(0, 0, 0)), 0) << "no icon in the check column";
  // The second column: the icon in a cell that is not drawn checked.
  EXPECT_EQ(menu.Pixel(rcIcon.CenterPoint().x, rcIcon.CenterPoint().y), RGB(0, 0, 0));
  EXPECT_EQ(menu.Pixel(rcIcon.left, rcIcon.top), kFace);
  EXPECT_EQ(menu.CountColor(rcIcon, kMenuText), 0);
  pPopup->OnClick(FALSE, CPoint(20, 10));
  ::DestroyIcon(hIcon);
}

TEST_F(Office2000BarsTest, RarelyUsedRowsOfAnExpandedMenuAreLighter) {
  CXTPControlPopup* pPopup = AddMenu(3);
  auto* pMenu = static_cast<CXTPPopupBar*>(pPopup->GetCommandBar());
  // The menu opens collapsed under three conditions: full menus are off, the command is listed as
  // hidden, and expansion is not forced. The last flag is reached through XTPMouseManager and not
  // through the fixture, so it is set here explicitly.
  bed.pCommandBars->GetOptions()->bAlwaysShowFullMenus = FALSE;
  bed.pCommandBars->GetOptions()->m_mapHiddenCommands.SetAt(502, TRUE);
  XTPMouseManager()->m_bForceExpanded = FALSE;
  pPopup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(pPopup->IsPopupOpen());
  ASSERT_FALSE(pMenu->GetControl(1)->IsVisible()) << "collapsed";
  // Expanding brings the hidden row back and changes the layout. The client size and row
  // rectangles are therefore read after this call; earlier ones would belong to the collapsed
  // menu.
  pMenu->ExpandBar();
  ASSERT_TRUE(pMenu->GetControl(1)->IsVisible());

  CRect rcClient;
  pMenu->GetClientRect(&rcClient);
  DibTarget menu(rcClient.Width(), rcClient.Height());
  pMenu->DrawCommandBar(CDC::FromHandle(menu.dc()), rcClient);
  const CRect rcRare = pMenu->GetControl(1)->GetRect();
  // Sampled near the right end of the row, away from the caption, so the pixel is row background.
  EXPECT_EQ(menu.Pixel(rcRare.right - 2, rcRare.top + 1), k3dLight);
  const CRect rcCommon = pMenu->GetControl(0)->GetRect();
  EXPECT_EQ(menu.Pixel(rcCommon.right - 2, rcCommon.top + 1), kFace);
  pPopup->OnClick(FALSE, CPoint(20, 10));
}

TEST_F(Office2000BarsTest, ExcludeRectangleMovesByOnePixel) {
  CXTPControlPopup* pPopup = AddMenu(1);
  auto* pMenu = static_cast<CXTPPopupBar*>(pPopup->GetCommandBar());
  CXTPControl* pInMenu = pMenu->GetControl(0);
  CXTPControl* pCombo = bed.Add(7, CRect(0, 0, 1, 1));
  // The type field is changed on an ordinary control. That is enough here, since nothing is drawn
  // and just the rectangle is adjusted.
  pCombo->m_controlType = xtpControlComboBox;
  const struct {
    CXTPControl* pControl;
    BOOL bVertical;
    CRect expected;
  } cases[] = {
      {pPopup, FALSE, CRect(9, 10, 31, 20)},
      {pPopup, TRUE, CRect(10, 9, 30, 21)},
      {pInMenu, FALSE, CRect(11, 10, 29, 20)},
      {pInMenu, TRUE, CRect(11, 10, 29, 20)},
      {pCombo, FALSE, CRect(10, 10, 30, 20)},
  };
  for (const auto& c : cases) {
    // The call changes the rectangle in place, so each case starts from a new one.
    CRect rc(10, 10, 30, 20);
    theme->AdjustExcludeRect(rc, c.pControl, c.bVertical);
    EXPECT_EQ(rc, c.expected) << static_cast<int>(&c - cases);
  }
  CRect rc(10, 10, 30, 20);
  CXTPControlButton orphan;
  theme->AdjustExcludeRect(rc, &orphan, FALSE);
  EXPECT_EQ(rc, CRect(10, 10, 30, 20)) << "no parent bar";
}

TEST_F(Office2000BarsTest, FloatingCloseButtonStandsOnTheFaceWhileHot) {
  bed.pBar->m_barPosition = xtpBarFloating;
  // The button lives on the stack and is given the bar as its parent by hand. It is not in the
  // bar's control list and is drawn by the direct call below.
  CXTPControlButton close;
  close.SetParent(bed.pBar);
  close.SetRect(CRect(100, 5, 116, 21));
  for (BOOL bHot : {FALSE, TRUE}) {
    // Refilled in each pass, so that face pixels could not carry over if the order of the two
    // states were changed.
    dib.Fill(0xFFFFFFFF);
    close.m_bSelected = bHot;
    theme->DrawSpecialButton(CDC::FromHandle(dib.dc()), 2, &close, bed.pBar, TRUE, nullptr);
    // Comparing the two conditions checks both directions: the face must be there when hot and
    // must be absent when not. The sample lies one pixel inside the button, clear of its frame.
    EXPECT_EQ(dib.Pixel(101, 6) == kFace, bHot == TRUE) << bHot;
  }
}

}  // namespace
