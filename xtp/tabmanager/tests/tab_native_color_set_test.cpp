// The colour set of the Windows visual style against a recording theme:
// the tab parts and states by position, first, last and selected tab, the
// side and bottom tabs turned through an off-screen bitmap, the pane, the
// header clip pixel and the toolbar-button navigate buttons; without
// visual styles the default set; and, where the prefix has a visual
// style, a strip drawn for real.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/base/XTPColorManager.h"
#include "xtp/tabmanager/XTPTabColorSetWinNative.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/tests/XTPTestTabManager.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RecordingTheme.h"

namespace {

using zel::testing::DibTarget;
using zel::testing::RecordingTheme;
using zel::testing::ThemeCall;

// Two clearly different colours let a single pixel tell which way round a part was drawn.
const COLORREF kOuterEdge = RGB(250, 0, 0), kPartBody = RGB(0, 200, 0);

// A recording theme takes the place of the real one, so each test can read which part, state and
// rectangle the colour set asked for. The recorder is created before the native style is chosen
// and deleted only after the default style is back, so it exists for as long as the native set is
// in use.
class TabNativeColorSet : public ::testing::Test {
 protected:
  void SetUp() override {
    RecordingTheme::Options o;
    o.bXtpWrapper = true;
    // The part's top row stands for the top tab's outer edge.
    o.paint = [](HDC hDC, int, int, const RECT& rc) {
      RECT rcBody = rc;
      HBRUSH hBody = ::CreateSolidBrush(kPartBody), hEdge = ::CreateSolidBrush(kOuterEdge);
      ::FillRect(hDC, &rcBody, hBody);
      // The edge is one pixel high and painted over the body, so after turning it appears as one
      // row or column on the tab's outer side.
      RECT rcEdge = {rc.left, rc.top, rc.right, rc.top + 1};
      ::FillRect(hDC, &rcEdge, hEdge);
      ::DeleteObject(hBody);
      ::DeleteObject(hEdge);
    };
    m_pRecorder = new RecordingTheme(o);
    m_tabs.AddTabs(3);
    // SetColorStyle returns the set now in use. The cast holds only for this style, and the
    // pointer must not be used once another style is chosen.
    m_pSet = static_cast<CColorSetWinNative*>(m_tabs.GetPaintManager()->SetColorStyle(xtpTabColorWinNative));
  }
  void TearDown() override {
    m_tabs.GetPaintManager()->SetColorStyle(xtpTabColorDefault);
    delete m_pRecorder;
  }
  // Points the shared CDC at another bitmap. The old handle is detached first because it belongs
  // to its DibTarget, and each test detaches once more at its end so that m_dc does not delete the
  // last one.
  CDC* DC(DibTarget& dib) {
    m_dc.Detach();
    m_dc.Attach(dib.dc());
    return &m_dc;
  }

  RecordingTheme* m_pRecorder = nullptr;
  CXTPTestTabManager m_tabs;
  CColorSetWinNative* m_pSet = nullptr;
  CDC m_dc;
};

TEST_F(TabNativeColorSet, ThemedColours) {
  EXPECT_TRUE(m_pSet->IsAppThemed());
  // With visual styles on, the property page edge colours are unset, since the theme draws the
  // pane's border itself.
  EXPECT_EQ(m_pSet->m_csPropertyPage3DLight.GetColor(), XTP_COLOR_UNSET);
  EXPECT_EQ(m_pSet->m_csPropertyPage3DShadow.GetColor(), XTP_COLOR_UNSET);
  EXPECT_EQ(m_pSet->m_csPropertyPage3DDarkShadow.GetColor(), XTP_COLOR_UNSET);
  // The recording theme answers no colour: the texts keep the default ones.
  EXPECT_EQ(m_pSet->m_clrButtonText.GetColor(), GetXtremeColor(COLOR_BTNTEXT));
  EXPECT_EQ(m_pSet->m_clrHighlightText.GetColor(), GetXtremeColor(COLOR_BTNTEXT));
  EXPECT_EQ(m_pSet->m_clrButtonTextInactive.GetColor(), GetXtremeColor(COLOR_BTNTEXT));
  m_dc.Detach();
}

// Part 6 is the first tab, 5 a middle one and 7 the last, but a selected last tab takes 5. State 1
// is plain, 2 hot and 3 selected. On top the 40 x 20 tab grows by one pixel to the left, right and
// above, and by two below when selected. A side tab is drawn with its sides swapped, 22 wide and
// 42 high.
TEST_F(TabNativeColorSet, TabPartsByPositionAndState) {
  struct Case {
    int nPosition;
    int nItem;
    int nSelected;  // -1: none
    int nHot;
    int nPart, nState;
    RECT rcPart;  // where the part is drawn: on the DC for top tabs, else off-screen
  };
  // The tab's rectangle is (10, 10, 50, 30): 40 x 20.
  const Case cases[] = {
      {xtpTabPositionTop, 0, -1, -1, 6, 1, {9, 9, 51, 30}},
      {xtpTabPositionTop, 1, 1, -1, 5, 3, {9, 9, 51, 32}},
      {xtpTabPositionTop, 1, -1, 1, 5, 2, {9, 9, 51, 30}},
      {xtpTabPositionTop, 2, -1, -1, 7, 1, {9, 9, 51, 30}},
      {xtpTabPositionTop, 2, 2, -1, 5, 3, {9, 9, 51, 32}},
      {xtpTabPositionBottom, 0, -1, -1, 6, 1, {0, 0, 42, 22}},
      {xtpTabPositionLeft, 1, 1, -1, 5, 3, {0, 0, 22, 42}},
      {xtpTabPositionRight, 2, -1, 2, 7, 2, {0, 0, 22, 42}},
  };
  for (const Case& c : cases) {
    m_tabs.GetPaintManager()->SetPosition(c.nPosition);
    m_tabs.m_pSelected = c.nSelected < 0 ? nullptr : m_tabs.GetItem(c.nSelected);
    m_tabs.m_pHighlighted = c.nHot < 0 ? nullptr : m_tabs.GetItem(c.nHot);
    DibTarget dib(80, 80);
    // The record is cleared for each case, so exactly one call must remain and can be read at
    // index 0.
    m_pRecorder->Clear();
    EXPECT_EQ(m_pSet->FillTabFace(DC(dib), CRect(10, 10, 50, 30), m_tabs.GetItem(c.nItem)),
              XTP_COLOR_UNSET);
    ASSERT_EQ(m_pRecorder->Calls().size(), 1u);
    const ThemeCall& call = m_pRecorder->Calls()[0];
    std::string what = std::to_string(c.nPosition) + "/" + std::to_string(c.nItem);
    EXPECT_EQ(call.cls, L"TAB") << what;
    EXPECT_EQ(call.part, c.nPart) << what;
    EXPECT_EQ(call.state, c.nState) << what;
    EXPECT_EQ(CRect(call.rect), CRect(c.rcPart)) << what;
  }
  m_dc.Detach();
}

TEST_F(TabNativeColorSet, SideAndBottomTabsAreTurned) {
  // Where the outer edge (the part's top row) lands on the DC.
  struct Case {
    int nPosition;
    CRect rcDrawn;  // the enlarged tab rectangle
    POINT ptEdge, ptBody;
  };
  const Case cases[] = {
      {xtpTabPositionTop, CRect(9, 9, 51, 30), {30, 9}, {30, 25}},
      {xtpTabPositionBottom, CRect(9, 10, 51, 32), {30, 31}, {30, 15}},
      {xtpTabPositionLeft, CRect(9, 9, 50, 31), {9, 20}, {40, 20}},
      {xtpTabPositionRight, CRect(10, 9, 52, 31), {51, 20}, {20, 20}},
  };
  m_tabs.m_pSelected = nullptr;
  for (const Case& c : cases) {
    m_tabs.GetPaintManager()->SetPosition(c.nPosition);
    DibTarget dib(80, 80);
    dib.Fill(kUntouched);
    // Tab 1 is neither selected, hot, first nor last, so the position alone makes the difference
    // between the cases.
    m_pSet->FillTabFace(DC(dib), CRect(10, 10, 50, 30), m_tabs.GetItem(1));
    EXPECT_EQ(dib.Pixel(c.ptEdge.x, c.ptEdge.y), kOuterEdge) << c.nPosition;
    EXPECT_EQ(dib.Pixel(c.ptBody.x, c.ptBody.y), kPartBody) << c.nPosition;
    EXPECT_EQ(dib.CountColor(c.rcDrawn, kUntouchedColour), 0) << c.nPosition;
    // No untouched pixel inside and this exact number outside fix the painted area to the pixel.
    // For the top tab 42 * 21 = 882 pixels are painted and 5518 of 6400 stay.
    EXPECT_EQ(dib.CountColor({0, 0, 80, 80}, kUntouchedColour), 6400 - c.rcDrawn.Width() * c.rcDrawn.Height())
        << c.nPosition;
  }
  m_dc.Detach();
}

TEST_F(TabNativeColorSet, PaneHeaderClipAndNavigateButtons) {
  for (int nPosition : {xtpTabPositionTop, xtpTabPositionBottom, xtpTabPositionRight}) {
    m_tabs.GetPaintManager()->SetPosition(nPosition);
    DibTarget dib(80, 80);
    m_pRecorder->Clear();
    m_pSet->FillClientFace(DC(dib), CRect(10, 10, 60, 60), &m_tabs);
    ASSERT_EQ(m_pRecorder->Calls().size(), 1u);
    // The comparison adds 1 when it is true: the pane reaches one pixel further down for bottom
    // tabs and one further right for right-hand tabs.
    CRect rcPane(10, 10, 60 + (nPosition == xtpTabPositionRight), 60 + (nPosition == xtpTabPositionBottom));
    EXPECT_EQ(m_pRecorder->Calls()[0].part, 9);
    EXPECT_EQ(m_pRecorder->Calls()[0].state, 0);
    EXPECT_EQ(CRect(m_pRecorder->Calls()[0].rect), rcPane) << nPosition;
  }

  // One pixel at the client rectangle's corner on the tab side stays out.
  struct ClipCase {
    int nPosition;
    POINT pt;  // relative to the client rectangle
  };
  const ClipCase clips[] = {{xtpTabPositionTop, {0, 0}},
                            {xtpTabPositionLeft, {0, 0}},
                            {xtpTabPositionBottom, {0, -2}},
                            {xtpTabPositionRight, {-2, 0}}};
  for (const ClipCase& c : clips) {
    m_tabs.GetPaintManager()->SetPosition(c.nPosition);
    // The client rectangle depends on the space the tabs take up, so the layout for the new
    // position comes first.
    m_tabs.Layout(CRect(0, 0, 200, 150));
    CRect rcControl(0, 0, 200, 150);
    CRect rcClient = m_tabs.GetPaintManager()->GetAppearanceSet()->GetClientRect(rcControl, &m_tabs);
    // A negative offset counts back from the right or bottom edge, which the rectangle itself
    // excludes. With a bottom of 120, -2 means row 118, the last but one inside.
    POINT pt = {c.pt.x < 0 ? rcClient.right + c.pt.x : rcClient.left,
                c.pt.y < 0 ? rcClient.bottom + c.pt.y : rcClient.top};
    DibTarget dib(200, 150);
    dib.Fill(kUntouched);
    CDC* pDC = DC(dib);
    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 200, 150);
    // The clip starts as the whole bitmap, so whatever is missing from it afterwards was taken out
    // by AdjustHeaderClip.
    pDC->SelectClipRgn(&rgn);
    m_pSet->AdjustHeaderClip(pDC, rcControl, &m_tabs);
    // Painting everything black turns the clip into a picture: a pixel that keeps the old colour
    // was outside it.
    pDC->FillSolidRect(0, 0, 200, 150, RGB(0, 0, 0));
    pDC->SelectClipRgn(nullptr);
    EXPECT_EQ(dib.Pixel(pt.x, pt.y), kUntouchedColour) << c.nPosition;
    // The pixel is checked by position and then by count, so no second pixel may be left out.
    EXPECT_EQ(dib.CountColor({0, 0, 200, 150}, kUntouchedColour), 1) << c.nPosition;
  }

  CXTPTabManagerNavigateButton* pButton = m_tabs.GetNavigateButtons()->GetAt(1);
  struct ButtonCase {
    BOOL bHot, bPressed;
    int nState;
  };
  // Pressed comes before hot: the state is 3 whether or not the mouse is over the button.
  const ButtonCase buttons[] = {{FALSE, FALSE, 1}, {TRUE, FALSE, 2}, {TRUE, TRUE, 3}, {FALSE, TRUE, 3}};
  for (const ButtonCase& b : buttons) {
    m_tabs.m_pHighlightedNavigateButton = b.bHot ? pButton : nullptr;
    pButton->m_bPressed = b.bPressed;
    DibTarget dib(20, 20);
    m_pRecorder->Clear();
    CRect rc(2, 2, 16, 17);
    CDC* pDC = DC(dib);
    m_pSet->FillNavigateButton(pDC, pButton, rc);
    ASSERT_EQ(m_pRecorder->Calls().size(), 1u);
    EXPECT_EQ(m_pRecorder->Calls()[0].cls, L"TOOLBAR");
    EXPECT_EQ(m_pRecorder->Calls()[0].part, 1);
    EXPECT_EQ(m_pRecorder->Calls()[0].state, b.nState);
    // The rectangle is passed by reference and the caller goes on using it. With a theme it stays
    // put even when pressed, unlike with the default set.
    EXPECT_EQ(rc, CRect(2, 2, 16, 17)) << "not moved";
    EXPECT_EQ(pDC->GetTextColor(), GetXtremeColor(COLOR_BTNTEXT));
  }
  pButton->m_bPressed = FALSE;
  m_dc.Detach();
}

TEST_F(TabNativeColorSet, WithoutVisualStylesTheDefaultSet) {
  m_pRecorder->SetThemed(false);
  // The switch on the recorder comes first, because the set takes notice of it only when its
  // metrics are refreshed.
  m_pSet->RefreshMetrics();
  EXPECT_FALSE(m_pSet->IsAppThemed());
  EXPECT_EQ(m_pSet->m_csPropertyPage3DLight.GetColor(), GetXtremeColor(COLOR_3DHILIGHT));
  m_tabs.m_pSelected = m_tabs.GetItem(0);
  DibTarget dib(40, 40);
  CDC* pDC = DC(dib);
  // Cleared after the refresh, so the empty record at the end speaks for the two drawing calls
  // alone.
  m_pRecorder->Clear();
  EXPECT_EQ(m_pSet->FillTabFace(pDC, CRect(0, 0, 40, 40), m_tabs.GetItem(0)),
            m_pSet->m_clrButtonSelected.GetColor());
  // The selected tab is filled with one plain colour, the same one that FillTabFace returns.
  EXPECT_TRUE(dib.IsUniform({0, 0, 40, 40}, m_pSet->m_clrButtonSelected));
  CXTPTabManagerNavigateButton* pButton = m_tabs.GetNavigateButtons()->GetAt(0);
  pButton->m_bPressed = TRUE;
  CRect rc(5, 5, 20, 20);
  m_pSet->FillNavigateButton(pDC, pButton, rc);
  // The default set moves the rectangle itself one pixel right and down, from 5 to 6 and from 20
  // to 21, so what is drawn in it later moves too.
  EXPECT_EQ(rc, CRect(6, 6, 21, 21)) << "the default set's pressed offset";
  pButton->m_bPressed = FALSE;
  EXPECT_TRUE(m_pRecorder->Calls().empty());
  m_dc.Detach();
}

TEST(TabNativeColorSetReal, StripDrawnWithThePrefixVisualStyle) {
  CXTPTestTabManager m;
  m.AddTabs(3);
  m.m_pSelected = m.GetItem(1);
  auto* pSet = static_cast<CColorSetWinNative*>(m.GetPaintManager()->SetColorStyle(xtpTabColorWinNative));
  // No recorder is installed here, so the answer comes from the system the test runs on, and
  // without visual styles there would be nothing to check.
  if (!pSet->IsAppThemed()) GTEST_SKIP() << "the prefix draws without visual styles";
  for (int nPosition : {xtpTabPositionTop, xtpTabPositionLeft, xtpTabPositionBottom, xtpTabPositionRight}) {
    m.GetPaintManager()->SetPosition(nPosition);
    m.Layout(CRect(0, 0, 240, 160));
    DibTarget dib(240, 160);
    dib.Fill(kUntouched);
    CDC dc;
    dc.Attach(dib.dc());
    // The whole control is drawn, so layout, appearance and colour set work together here.
    m.GetPaintManager()->DrawTabControl(&m, &dc, CRect(0, 0, 240, 160));
    dc.Detach();
    CRect rcTab = m.GetItem(0)->GetRect();
    // Exact colours depend on the installed style, so the test asks only that the unselected first
    // tab is covered completely.
    EXPECT_EQ(dib.CountColor(rcTab, kUntouchedColour), 0) << nPosition;
    // Measured against the colour at the middle of that tab, the header must show at least one
    // other colour.
    EXPECT_FALSE(dib.IsUniform(m.GetHeaderRect(), dib.Pixel(rcTab.CenterPoint().x, rcTab.CenterPoint().y)))
        << nPosition;
  }
}

}  // namespace
