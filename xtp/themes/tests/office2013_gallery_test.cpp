// The Office 2013 gallery buttons: a button that cannot scroll stays
// disabled under the pointer; hot and pressed buttons in their colours.
// The resource gallery's picture rows by part state.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/tests/GalleryTesting.h"
#include "xtp/themes/XTPCommandBarsOffice2013Theme.h"
#include "xtp/themes/XTPControlGalleryOffice2013Theme.h"
#include "xtp/themes/XTPControlGalleryResourceTheme.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// Moves the pointer with OnMouseMove and samples single pixels after each drawing. Thirty items
// overflow the gallery and the list stands at its top, so the up button has nowhere to scroll
// while the down button has.
TEST(Office2013Gallery, ButtonsByStateAndScrollPosition) {
  CWindowlessGalleryBed t(CSize(40, 20));
  CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(nullptr);
  t.gallery->SetCommandBar(pPopup);
  // Gives up the reference from CreatePopupBar once the gallery has been handed the bar; pPopup is
  // not used past this line.
  pPopup->InternalRelease();
  t.items.AddNumbered(30);
  // The layout must be done before m_spi.rcBar is read below, since the sample points are all
  // worked out from that rectangle.
  t.gallery->Reposition();
  CXTPCommandBarsOffice2013Theme theme;
  theme.RefreshMetrics();
  auto* pGalleryPaint = dynamic_cast<CXTPControlGalleryOffice2013Theme*>(theme.GetGalleryPaintManager());
  ASSERT_NE(pGalleryPaint, nullptr);
  pGalleryPaint->RefreshMetrics();
  EXPECT_EQ(pGalleryPaint->m_clrBorder, RGB(171, 175, 178));
  const CRect R(t.gallery->m_spi.rcBar);
  ASSERT_EQ(R, CRect(104, 0, 120, 60));  // up 0-19, down 18-39, popup 38-61
  DibTarget target(130, 70);
  CDC* pDC = CDC::FromHandle(target.dc());

  // The pointer over the up button at the top: still disabled.
  t.gallery->OnMouseMove(CPoint(110, 5));
  ASSERT_EQ(t.gallery->GetHotPart(), XTP_HTSCROLLUP);
  // Opaque black is not a colour expected in this test, so a pixel the painter leaves alone cannot
  // pass for a painted one.
  target.Fill(0xFF000000);
  pGalleryPaint->DrawScrollButtons(pDC, t.gallery);
  // With rcBar at 104, 0, 120, 60 this gives cx = 225 / 2 = 112 and cyUp = 18 / 2 = 9. The glyph
  // is then sampled at (112, 8) near its tip and at (110, 10) on its left wing.
  const int cx = (R.left + R.right + 1) / 2;
  const int cyUp = (R.top - 1 + R.top + 19) / 2;
  EXPECT_EQ(target.Pixel(cx, cyUp - 1), RGB(198, 198, 198));
  EXPECT_EQ(target.Pixel(cx - 2, cyUp + 1), RGB(198, 198, 198));
  EXPECT_EQ(target.Pixel(R.left, cyUp), RGB(225, 225, 225));  // the separator
  EXPECT_EQ(target.Pixel(R.left + 2, cyUp), RGB(255, 255, 255));  // no hot fill
  EXPECT_EQ(target.Pixel(R.left + 1, R.top + 19 + 5), RGB(255, 255, 255));

  // Hot down button: the hot fill inside the hot border, the hot glyph.
  t.gallery->OnMouseMove(CPoint(110, 25));
  ASSERT_EQ(t.gallery->GetHotPart(), XTP_HTSCROLLDOWN);
  target.Fill(0xFF000000);
  pGalleryPaint->DrawScrollButtons(pDC, t.gallery);
  // Neighbouring buttons share their border rows: up ends on row 19 and down starts on row 18. The
  // 1 added to the right and bottom is there because a CRect leaves out its last column and row.
  const CRect rcDown(R.left, R.top + 18, R.right + 1, R.top + 39);
  const int cyDown = rcDown.CenterPoint().y;
  EXPECT_EQ(target.Pixel(rcDown.left + 2, rcDown.top + 3), RGB(213, 225, 242));
  EXPECT_EQ(target.Pixel(rcDown.left, rcDown.top + 3), RGB(163, 189, 227));
  // The down arrow is the up arrow mirrored, so its tip lies below the centre and its wing above:
  // cyDown = (18 + 39) / 2 = 28, sampled at (112, 29) and (110, 27).
  EXPECT_EQ(target.Pixel(cx, cyDown + 1), RGB(68, 68, 68));
  EXPECT_EQ(target.Pixel(cx - 2, cyDown - 1), RGB(68, 68, 68));
  // The up button is still disabled, the popup button normal.
  EXPECT_EQ(target.Pixel(cx, cyUp - 1), RGB(198, 198, 198));
  const CRect rcPopup(R.left, R.top + 38, R.right + 1, R.bottom + 1);
  const CPoint c = rcPopup.CenterPoint();
  EXPECT_EQ(target.Pixel(c.x - 3, c.y - 2), RGB(119, 119, 119));
  EXPECT_EQ(target.Pixel(c.x, c.y + 3), RGB(119, 119, 119));
}

// Sets the pressed state by hand instead of sending mouse messages: the down part is hot and a
// tracking record is present.
TEST(Office2013Gallery, APressedButtonIsFilledAndBorderedInTheButtonColour) {
  CWindowlessGalleryBed t(CSize(40, 20));
  CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(nullptr);
  t.gallery->SetCommandBar(pPopup);
  pPopup->InternalRelease();
  t.items.AddNumbered(30);
  t.gallery->Reposition();
  CXTPCommandBarsOffice2013Theme theme;
  theme.RefreshMetrics();
  auto* pGalleryPaint = dynamic_cast<CXTPControlGalleryOffice2013Theme*>(theme.GetGalleryPaintManager());
  ASSERT_NE(pGalleryPaint, nullptr);
  pGalleryPaint->RefreshMetrics();
  const CRect R(t.gallery->m_spi.rcBar);
  t.gallery->m_spi.hotPart = XTP_HTSCROLLDOWN;
  SCROLLBAR_TRACKING track = {};
  t.gallery->m_pSBTrack = &track;  // the button is held down
  DibTarget target(130, 70);
  target.Fill(0xFF000000);
  pGalleryPaint->DrawScrollButtons(CDC::FromHandle(target.dc()), t.gallery);
  // The gallery holds a bare pointer to a local that is destroyed before the test bed, so it must
  // be cleared before the test ends.
  t.gallery->m_pSBTrack = nullptr;
  const CRect rcDown(R.left, R.top + 18, R.right + 1, R.top + 39);
  const CPoint c = rcDown.CenterPoint();
  EXPECT_EQ(target.Pixel(rcDown.left + 1, rcDown.top + 3), RGB(163, 189, 227));  // the whole button
  EXPECT_EQ(target.Pixel(rcDown.left, rcDown.top + 3), RGB(171, 171, 171));      // its border
  EXPECT_EQ(target.Pixel(c.x, c.y + 1), RGB(0, 0, 0));                           // pressed glyph
}

// Checks the choice of picture row without drawing; GetScrollPartState is called on the class, so
// no theme object is needed.
TEST(ResourceGallery, ScrollPartRowsByState) {
  CWindowlessGalleryBed t(CSize(40, 20));
  CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(nullptr);
  t.gallery->SetCommandBar(pPopup);
  pPopup->InternalRelease();
  t.items.AddNumbered(30);
  t.gallery->Reposition();  // at the top: up cannot scroll
  SCROLLBAR_TRACKING track = {};
  struct Case {
    const char* what;
    BOOL bEnabled;
    int nHot;
    BOOL bTracking;
    int nSelected, nSelectedItem;
    int up, down, popup;
  };
  // Reading the last three columns: 4 is a part that cannot be used, 2 the hot part, 3 the pressed
  // one, 1 a usable part while another is hot, and 0 the rest. Up stays 4 throughout because the
  // list is at its top. Keyboard selection lights the popup part only when no item is selected,
  // and a disabled gallery gives 4 whatever is hot.
  const Case cases[] = {
      {"nothing hot", TRUE, 0, FALSE, 0, -1, 4, 0, 0},
      {"down hot", TRUE, XTP_HTSCROLLDOWN, FALSE, 0, -1, 4, 2, 1},
      {"down pressed", TRUE, XTP_HTSCROLLDOWN, TRUE, 0, -1, 4, 3, 1},
      {"popup hot", TRUE, XTP_HTSCROLLPOPUP, FALSE, 0, -1, 4, 1, 2},
      {"keyboard, no item", TRUE, 0, FALSE, 2, -1, 4, 0, 2},
      {"keyboard, an item", TRUE, 0, FALSE, 3, 1, 4, 0, 0},
      {"hot, no item", TRUE, 0, FALSE, 1, -1, 4, 0, 0},
      {"disabled", FALSE, XTP_HTSCROLLDOWN, FALSE, 2, -1, 4, 4, 4},
  };
  // Each pass sets the five inputs afresh, so a row does not depend on the one before it and rows
  // can be added or moved freely.
  for (const Case& c : cases) {
    t.gallery->m_bEnabled = c.bEnabled;
    t.gallery->m_spi.hotPart = c.nHot;
    t.gallery->m_pSBTrack = c.bTracking ? &track : nullptr;
    t.gallery->m_bSelected = c.nSelected;
    t.gallery->m_nSelected = c.nSelectedItem;
    using Theme = CXTPControlGalleryResourceTheme;
    EXPECT_EQ(Theme::GetScrollPartState(t.gallery, XTP_HTSCROLLUP), c.up) << c.what;
    EXPECT_EQ(Theme::GetScrollPartState(t.gallery, XTP_HTSCROLLDOWN), c.down) << c.what;
    EXPECT_EQ(Theme::GetScrollPartState(t.gallery, XTP_HTSCROLLPOPUP), c.popup) << c.what;
  }
  // Drops the pointer to the local record before it goes out of scope, and puts the selection and
  // enabled state back before the bed is torn down.
  t.gallery->m_pSBTrack = nullptr;
  t.gallery->m_bSelected = 0;
  t.gallery->m_nSelected = -1;
  t.gallery->m_bEnabled = TRUE;
}

}  // namespace
