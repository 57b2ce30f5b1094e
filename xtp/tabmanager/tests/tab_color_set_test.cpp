// The default colour set: base colours, the face and text colour of a tab
// by its state, the header fill that an owner may paint itself, and the
// client fill of the Office 2000 look by client-frame style.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/base/XTPColorManager.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"
#include "xtp/tabmanager/XTPTabPaintManagerTheme.h"
#include "xtp/tabmanager/tests/XTPTestTabManager.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// An owner that paints the header itself.
class ParentPaintingTabs : public CXTPTestTabManager {
 public:
  // The return value decides who paints: TRUE tells the caller that the header is done, so the
  // near-black fill has to survive in the bitmap. The counter shows whether the owner was asked at
  // all.
  BOOL DrawParentBackground(CDC* pDC, CRect rc) override {
    ++nAsked;
    pDC->FillSolidRect(rc, RGB(1, 2, 3));
    return TRUE;
  }
  int nAsked = 0;
};

TEST(TabColorSetTest, TextColourByState) {
  CXTPTestTabManager m;
  m.AddTabs(4);
  CXTPTabPaintManagerColorSet* pSet = m.GetPaintManager()->GetColorSet();
  // Five different red values, 1 to 5, so a mismatch shows which colour was picked instead.
  pSet->m_clrButtonText.SetCustomValue(RGB(1, 0, 0));
  pSet->m_clrButtonTextInactive.SetCustomValue(RGB(2, 0, 0));
  pSet->m_clrSelectedText.SetCustomValue(RGB(3, 0, 0));
  pSet->m_clrHighlightText.SetCustomValue(RGB(4, 0, 0));
  pSet->m_clrDisabledText.SetCustomValue(RGB(5, 0, 0));
  // Item 0 stays plain; items 1, 2 and 3 each get one state, so no item mixes two of them.
  m.m_pSelected = m.GetItem(1);
  m.m_pHighlighted = m.GetItem(2);
  m.GetItem(3)->SetEnabled(FALSE);
  DibTarget dib(4, 4);
  CDC dc;
  dc.Attach(dib.dc());
  struct Case {
    int nItem;
    BOOL bActive;
    COLORREF clr;
  };
  // The last two rows fix the precedence. In an inactive strip the selected item 1 drops from red
  // 3 to the inactive red 2, while the disabled item 3 keeps red 5, so disabled beats inactive.
  const Case cases[] = {{0, TRUE, RGB(1, 0, 0)}, {1, TRUE, RGB(3, 0, 0)}, {2, TRUE, RGB(4, 0, 0)},
                        {3, TRUE, RGB(5, 0, 0)}, {1, FALSE, RGB(2, 0, 0)}, {3, FALSE, RGB(5, 0, 0)}};
  for (const Case& c : cases) {
    m.SetActive(c.bActive);
    pSet->SetItemTextColor(&dc, m.GetItem(c.nItem));
    EXPECT_EQ(dc.GetTextColor(), c.clr) << c.nItem << " " << c.bActive;
  }
  // The CDC destructor deletes a handle that is still attached, and this one belongs to the
  // bitmap, so it must be let go first.
  dc.Detach();
}

TEST(TabColorSetTest, FaceColourByStateAndItemColours) {
  CXTPTestTabManager m;
  m.AddTabs(4);
  CXTPTabPaintManagerColorSet* pSet = m.GetPaintManager()->GetColorSet();
  pSet->m_clrButtonNormal.SetCustomValue(RGB(0, 1, 0));
  pSet->m_clrButtonSelected.SetCustomValue(RGB(0, 2, 0));
  pSet->m_clrButtonHighlighted.SetCustomValue(RGB(0, 3, 0));
  pSet->m_clrButtonPressed.SetCustomValue(RGB(0, 4, 0));
  m.m_pSelected = m.GetItem(1);
  m.m_pHighlighted = m.GetItem(2);
  m.m_pPressed = m.GetItem(3);
  EXPECT_EQ(pSet->GetTabFaceColor(m.GetItem(0)), RGB(0, 1, 0));
  EXPECT_EQ(pSet->GetTabFaceColor(m.GetItem(1)), RGB(0, 2, 0));
  EXPECT_EQ(pSet->GetTabFaceColor(m.GetItem(2)), RGB(0, 3, 0));
  EXPECT_EQ(pSet->GetTabFaceColor(m.GetItem(3)), RGB(0, 4, 0));
  // Selected wins over pressed.
  m.m_pPressed = m.GetItem(1);
  // Item 1 is now both selected and pressed, and gives green 2 rather than the pressed green 4.
  EXPECT_EQ(pSet->GetTabFaceColor(m.GetItem(1)), RGB(0, 2, 0));
  // With this flag on, the same selected item no longer takes its face from m_clrButtonSelected,
  // even though that holds a custom value.
  m.GetPaintManager()->m_bOneNoteColors = TRUE;
  EXPECT_EQ(pSet->GetTabFaceColor(m.GetItem(1)), RGB(255, 219, 117));
}

TEST(TabColorSetTest, BaseColoursFollowTheSystem) {
  CXTPTestTabManager m;
  CXTPTabPaintManagerColorSet* pSet = m.GetPaintManager()->GetColorSet();
  // Expected values are read through GetXtremeColor instead of being written out, so the test
  // holds under whatever system colours are in force.
  EXPECT_EQ(pSet->m_clrFrameBorder.GetColor(), GetXtremeColor(COLOR_3DSHADOW));
  EXPECT_EQ(pSet->m_clrControlFace.GetColor(), GetXtremeColor(COLOR_3DFACE));
  EXPECT_EQ(pSet->m_csPropertyPage3DDarkShadow.GetColor(), GetXtremeColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(pSet->m_clrDisabledText.GetColor(), GetXtremeColor(COLOR_GRAYTEXT));
  EXPECT_FALSE(pSet->IsAppThemed());
}

TEST(TabColorSetTest, OwnerMayPaintTheHeader) {
  ParentPaintingTabs m;
  m.AddTabs(2);
  m.Layout(CRect(0, 0, 200, 100));
  DibTarget dib(200, 100);
  CDC dc;
  dc.Attach(dib.dc());
  m.GetPaintManager()->DrawTabControl(&m, &dc, CRect(0, 0, 200, 100));
  EXPECT_EQ(m.nAsked, 1);
  // This pixel keeps the header fill after the whole control is drawn, so no tab covers it.
  EXPECT_EQ(dib.Pixel(190, 2), RGB(1, 2, 3));
  // A header of other colours is filled without asking.
  m.GetPaintManager()->GetColorSet()->m_clrHeaderFace.SetCustomValue(RGB(9, 9, 9), RGB(9, 9, 9));
  m.GetPaintManager()->DrawTabControl(&m, &dc, CRect(0, 0, 200, 100));
  // The counter is never reset: still 1 after the second draw means that the owner was not asked
  // again.
  EXPECT_EQ(m.nAsked, 1);
  EXPECT_EQ(dib.Pixel(190, 2), RGB(9, 9, 9));
  dc.Detach();
}

TEST(TabColorSetTest, ClientFrameStyles) {
  XTPColorManager()->RefreshColors(FALSE);
  struct Case {
    int nFrame;
    bool bFilled;
    bool bFrame;
  };
  const Case cases[] = {{0, true, true}, {1, false, false}, {2, false, false}};
  for (const Case& c : cases) {
    CXTPTestTabManager m;
    m.AddTabs(1);
    m.GetPaintManager()->m_nClientFrame = c.nFrame;
    m.GetPaintManager()->m_bFillBackground = FALSE;  // only FillClient paints
    m.Layout(CRect(0, 0, 200, 100));
    DibTarget dib(200, 100);
    // Opaque green marks untouched pixels, which then differ from the system colours compared
    // below unless the scheme uses that same green.
    dib.Fill(0xFF00FF00);
    CDC dc;
    dc.Attach(dib.dc());
    // FillClient is called directly, so no header or tab drawing can touch the probed pixels.
    m.GetPaintManager()->GetAppearanceSet()->FillClient(&dc, CRect(0, 0, 200, 100), &m);
    dc.Detach();
    // Each check compares two booleans, so a false row demands that the colour is absent.
    EXPECT_EQ(dib.Pixel(100, 70) == GetXtremeColor(COLOR_3DFACE), c.bFilled) << c.nFrame;
    // In a 200 wide rectangle x = 199 is the last column: the dark shadow lies there and the
    // lighter shadow one pixel further in, at 198.
    EXPECT_EQ(dib.Pixel(199, 70) == GetXtremeColor(COLOR_3DDKSHADOW), c.bFrame) << c.nFrame;
    EXPECT_EQ(dib.Pixel(198, 70) == GetXtremeColor(COLOR_3DSHADOW), c.bFrame) << c.nFrame;
  }
}

}  // namespace
