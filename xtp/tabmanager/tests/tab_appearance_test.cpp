// The flat and the property-page appearances: their margins and default
// colour styles, the flat tab outlines, the slanted 2003 tabs (face,
// outline, inner lines and the seam of the selected tab) in each position,
// their draw rectangles and the client frames.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <typeinfo>

#include "xtp/tabmanager/XTPTabColorSetOffice2003.h"
#include "xtp/tabmanager/XTPTabColorSetVisualStudio2003.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"
#include "xtp/tabmanager/XTPTabThemeFlat.h"
#include "xtp/tabmanager/XTPTabThemePropertyPage2003.h"
#include "xtp/tabmanager/tests/XTPTestTabManager.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibDC;
using zel::testing::DibTarget;

// The colours differ from one another, so a single pixel tells which part of the tab was painted
// there.
const COLORREF kNormalFace = RGB(100, 100, 100), kSelectedFace = RGB(150, 150, 150);
const COLORREF kBorder = RGB(5, 5, 5), kOutline = RGB(10, 0, 0), kOutlineSelected = RGB(20, 0, 0),
               kFarLine = RGB(0, 30, 0), kTopLine = RGB(0, 0, 40), kWhite = RGB(255, 255, 255),
               kHeader = RGB(7, 7, 7);

// A strip in the appearance with the default colour set in known custom
// colours, its tabs without captions.
void UseLook(CXTPTestTabManager& m, CXTPTabPaintManagerTheme* pLook) {
  // The appearance goes in before the colour style because installing an appearance also selects
  // that appearance's own style. In the other order the custom colours would land on a set that is
  // no longer in use.
  CXTPTabPaintManager* pm = m.GetPaintManager();
  pm->SetAppearanceSet(pLook, 0);
  CXTPTabPaintManagerColorSet* p = pm->SetColorStyle(xtpTabColorDefault);
  p->m_clrButtonNormal.SetCustomValue(kNormalFace);
  p->m_clrButtonSelected.SetCustomValue(kSelectedFace);
  p->m_clrFrameBorder.SetCustomValue(kBorder);
  p->m_clrHeaderFace.SetCustomValue(kHeader, kHeader);
  p->m_csPropertyPage2003Border.SetCustomValue(kOutline);
  p->m_csPropertyPage2003BorderSelected.SetCustomValue(kOutlineSelected);
  p->m_csPropertyPage2003BorderLeftLight.SetCustomValue(kFarLine);
  p->m_csPropertyPage2003BorderTopLight.SetCustomValue(kTopLine);
  m.AddTabs(2);
  // Empty captions keep glyph pixels out of the places the tests probe.
  for (int i = 0; i < 2; ++i) m.GetItem(i)->m_strCaption.Empty();
}

TEST(TabAppearanceTest, MarginsAndDefaultColourStyles) {
  struct Case {
    CXTPTabPaintManagerTheme* pLook;
    CRect rcMargin;  // before the row height
    BOOL bRowHeightAdded;
    int nColorStyle;
    const std::type_info& colorSet;
  };
  // The looks are created with the table, and each is handed over to the paint manager of its own
  // loop pass. c.pLook may therefore be used just while that pass's m is alive.
  const Case cases[] = {
      {new CXTPTabThemeFlat(), CRect(2, 2, 4, 0), FALSE, 2, typeid(CColorSetVisualStudio2003)},
      {new CAppearanceSetPropertyPageFlat(), CRect(2, 2, 4, 0), FALSE, 2,
       typeid(CColorSetVisualStudio2003)},
      {new CAppearanceSetPropertyPage2003(), CRect(2, 3, 6, 0), TRUE, 4,
       typeid(CXTPTabColorSetOffice2003)},
  };
  for (const Case& c : cases) {
    CXTPTestTabManager m;
    CXTPTabPaintManager* pm = m.GetPaintManager();
    // The 3 is an arbitrary id that GetAppearance must hand back; the colour style, by contrast,
    // has to come from the look itself.
    pm->SetAppearanceSet(c.pLook, 3);
    EXPECT_EQ(pm->GetAppearance(), 3);
    EXPECT_EQ(pm->GetColor(), c.nColorStyle);
    EXPECT_EQ(typeid(*pm->GetColorSet()), c.colorSet);
    CRect rc = c.rcMargin;
    int nRowHeight = c.pLook->GetRowHeight();
    EXPECT_GE(nRowHeight, 18);
    // The slanted tabs need room before the first one, so the left margin grows with the row
    // height: a row height of 18 gives 2 + 18 = 20.
    if (c.bRowHeightAdded) rc.left += nRowHeight;
    EXPECT_EQ(c.pLook->GetHeaderMargin(), rc) << c.nColorStyle;
    // The header grows with the margin: the first tab starts after it.
    m.AddTabs(2);
    m.Layout(CRect(0, 0, 300, 100));
    // Checks that the layout really uses the margin, not just that the getter reports it.
    EXPECT_EQ(m.GetItem(0)->GetRect().left, rc.left) << c.nColorStyle;
    EXPECT_EQ(m.GetItem(0)->GetRect().top, rc.top) << c.nColorStyle;
  }
}

TEST(TabAppearanceTest, FlatTabsAreOutlinedInTheBorderColour) {
  CXTPTestTabManager m;
  UseLook(m, new CXTPTabThemeFlat());
  // Tab 1 is selected so that tab 0 is drawn in its plain state and both outlines can be compared
  // in one bitmap.
  m.m_pSelected = m.GetItem(1);
  m.GetItem(0)->SetRect(CRect(10, 10, 50, 30));
  m.GetItem(1)->SetRect(CRect(60, 10, 100, 30));
  CXTPTabPaintManagerTheme* pLook = m.GetPaintManager()->GetAppearanceSet();
  DibTarget dib(120, 50);
  dib.Fill(kUntouched);
  DibDC dc(dib);
  pLook->DrawSingleButton(&dc, m.GetItem(0));
  pLook->DrawSingleButton(&dc, m.GetItem(1));
  // A plain tab: one pixel longer at the strip's end, framed all round.
  EXPECT_EQ(dib.Pixel(10, 20), kBorder);
  // The right side of a CRect is exclusive, so x = 50 is the first column past the tab's rectangle
  // (10 to 50). The border sits there, and x = 51 must stay untouched.
  EXPECT_EQ(dib.Pixel(50, 20), kBorder);
  EXPECT_EQ(dib.Pixel(30, 10), kBorder);
  EXPECT_EQ(dib.Pixel(30, 29), kBorder);
  EXPECT_EQ(dib.Pixel(30, 20), kNormalFace);
  EXPECT_EQ(dib.Pixel(51, 20), kUntouchedColour);
  // The selected tab reaches one more pixel towards the client area.
  EXPECT_EQ(dib.Pixel(80, 29), kSelectedFace);
  // Row 29 is border on the plain tab but face on the selected one, whose border moves down to row
  // 30.
  EXPECT_EQ(dib.Pixel(80, 30), kBorder);
  EXPECT_EQ(dib.Pixel(80, 31), kUntouchedColour);
}

// Draws one tab per position, plain and selected, and samples seven pixels. The fill colour of the
// bitmap stands for "nothing was drawn here", which lets the same probes check both painted and
// unpainted places.
TEST(TabAppearanceTest, PropertyPage2003TabsInEachPosition) {
  // Far is the line just inside the end outline, Top the line just inside the outer edge, and Seam
  // the row or column where the tab meets the client area.
  enum Kind { Face, Outline, Far, Top, Outside, Seam };
  struct Probe {
    Kind kind;
    POINT pt;
  };
  struct Case {
    int nPosition;
    CRect rcTab;
    Probe probes[7];
  };
  // The outline and inner-line probes are one set of points turned with the strip. The top outline
  // at (40,10) becomes (10,40) on the left by swapping x and y. Bottom mirrors top as y to 60 - y,
  // giving (40,50), and right mirrors left as x to 40 - x, giving (30,40). The seam is the tab's
  // last row or column for top and left, and its first for bottom and right.
  const Case cases[] = {
      {xtpTabPositionTop,
       CRect(20, 10, 60, 30),
       {{Face, {55, 27}}, {Outline, {40, 10}}, {Outline, {60, 20}}, {Far, {59, 20}},
        {Top, {40, 11}}, {Outside, {10, 13}}, {Seam, {30, 29}}}},
      {xtpTabPositionLeft,
       CRect(10, 20, 30, 60),
       {{Face, {15, 55}}, {Outline, {10, 40}}, {Outline, {20, 60}}, {Far, {20, 59}},
        {Top, {11, 40}}, {Outside, {13, 10}}, {Seam, {29, 40}}}},
      {xtpTabPositionBottom,
       CRect(20, 30, 60, 50),
       {{Face, {55, 33}}, {Outline, {40, 50}}, {Outline, {60, 40}}, {Far, {59, 40}},
        {Top, {40, 49}}, {Outside, {10, 47}}, {Seam, {12, 30}}}},
      {xtpTabPositionRight,
       CRect(10, 20, 30, 60),
       {{Face, {25, 55}}, {Outline, {30, 40}}, {Outline, {20, 60}}, {Far, {20, 59}},
        {Top, {29, 40}}, {Outside, {27, 10}}, {Seam, {10, 40}}}},
  };
  for (const Case& c : cases) {
    for (BOOL bSelected : {FALSE, TRUE}) {
      // A fresh strip and bitmap for each state, so pixels from a previous drawing cannot satisfy
      // a probe.
      CXTPTestTabManager m;
      UseLook(m, new CAppearanceSetPropertyPage2003());
      m.GetPaintManager()->SetPosition(c.nPosition);
      CXTPTabManagerItem* pItem = m.GetItem(0);
      pItem->SetRect(c.rcTab);
      // For the plain case the other tab is selected, so the strip still has a selection but not
      // the tab being drawn.
      m.m_pSelected = bSelected ? pItem : m.GetItem(1);
      DibTarget dib(80, 80);
      dib.Fill(kUntouched);
      DibDC dc(dib);
      m.GetPaintManager()->GetAppearanceSet()->DrawSingleButton(&dc, pItem);
      for (const Probe& p : c.probes) {
        COLORREF clr = 0;
        switch (p.kind) {
          case Face: clr = bSelected ? kSelectedFace : kNormalFace; break;
          case Outline: clr = bSelected ? kOutlineSelected : kOutline; break;
          case Far: clr = bSelected ? kWhite : kFarLine; break;
          case Top: clr = bSelected ? kWhite : kTopLine; break;
          case Outside: clr = kUntouchedColour; break;
          // A plain tab must leave the seam alone; a selected one covers it with its face so that
          // tab and client area look joined.
          case Seam: clr = bSelected ? kSelectedFace : kUntouchedColour; break;
        }
        EXPECT_EQ(dib.Pixel(p.pt.x, p.pt.y), clr)
            << "position " << c.nPosition << (bSelected ? " selected" : "") << " probe " << p.kind
            << " at " << p.pt.x << "," << p.pt.y;
      }
    }
  }
}

TEST(TabAppearanceTest, PropertyPage2003DrawRectIncludesTheSlant) {
  CXTPTestTabManager m;
  UseLook(m, new CAppearanceSetPropertyPage2003());
  CXTPTabManagerItem* pItem = m.GetItem(0);
  pItem->SetRect(CRect(20, 10, 60, 30));
  CXTPTabPaintManagerTheme* pLook = m.GetPaintManager()->GetAppearanceSet();
  // The tab is 20 high and the draw rectangle starts 20 before it, 20 - 20 = 0, and ends 2 after
  // it, 60 + 2 = 62. The extent across the strip, 10 to 30, does not change.
  EXPECT_EQ(pLook->GetButtonDrawRect(pItem), CRect(0, 10, 62, 30));
  m.GetPaintManager()->SetPosition(xtpTabPositionRight);
  pItem->SetRect(CRect(10, 20, 30, 60));
  // On a vertical strip the same extension runs along y: 20 - 20 = 0 and 60 + 2 = 62.
  EXPECT_EQ(pLook->GetButtonDrawRect(pItem), CRect(10, 0, 30, 62));
}

// Paints just the client area and samples one column: its first row, its last row and its middle.
// Together these tell a full frame, a single line beside the tabs and no frame apart.
TEST(TabAppearanceTest, ClientFrames) {
  struct Case {
    bool bFlat;
    int nFrame;
    bool bFilled;
    COLORREF clrTabSide, clrFarSide;  // the client edge next to the tabs and the opposite one
  };
  const Case cases[] = {
      {true, 0, true, kBorder, kBorder},
      {true, 1, true, kBorder, kSelectedFace},
      // Without a frame the header's last row, which the client overlaps, shows.
      {true, 2, false, kHeader, kUntouchedColour},
      {false, 0, true, kOutlineSelected, kOutlineSelected},
      {false, 1, false, kOutlineSelected, kUntouchedColour},
      {false, 2, false, kHeader, kUntouchedColour},
  };
  for (const Case& c : cases) {
    CXTPTestTabManager m;
    // The cast gives both arms of the conditional the common base pointer type.
    UseLook(m, c.bFlat ? static_cast<CXTPTabPaintManagerTheme*>(new CXTPTabThemeFlat())
                       : new CAppearanceSetPropertyPage2003());
    m.m_pSelected = m.GetItem(0);
    // Set before the layout, so that the layout, GetClientRect and FillClient all work with the
    // same frame setting.
    m.GetPaintManager()->m_nClientFrame = c.nFrame;
    CRect rcControl(0, 0, 200, 120);
    m.Layout(rcControl);
    CXTPTabPaintManagerTheme* pLook = m.GetPaintManager()->GetAppearanceSet();
    CRect rcClient = pLook->GetClientRect(rcControl, &m);
    DibTarget dib(200, 120);
    dib.Fill(kUntouched);
    DibDC dc(dib);
    // FillClient also returns the header rectangle it leaves for the tabs, which must agree with
    // what GetHeaderRect computes from the same control rectangle.
    CRect rcHeader = pLook->FillClient(&dc, rcControl, &m);
    std::string what = std::string(c.bFlat ? "flat " : "2003 ") + std::to_string(c.nFrame);
    EXPECT_EQ(rcHeader, pLook->GetHeaderRect(rcControl, &m)) << what;
    // The middle column stays clear of the side borders, so the samples see just the horizontal
    // edges.
    int x = rcClient.CenterPoint().x;
    EXPECT_EQ(dib.Pixel(x, rcClient.top), c.clrTabSide) << what;
    EXPECT_EQ(dib.Pixel(x, rcClient.bottom - 1), c.clrFarSide) << what;
    EXPECT_EQ(dib.Pixel(x, rcClient.CenterPoint().y), c.bFilled ? kSelectedFace : kUntouchedColour)
        << what;
  }
}

}  // namespace
