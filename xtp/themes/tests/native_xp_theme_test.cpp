// The visual-styles look against a recording theme binding: the parts and
// states asked for buttons, menu rows, popups, grippers and MDI caption
// buttons; the popup without a themed menu; the flat-menu rule; and, with
// no theme, the same pixels as the Office 2000 look.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/commandbars/tests/EditTesting.h"
#include "xtp/themes/XTPCommandBarsNativeXPTheme.h"
#include "xtp/themes/tests/ThemesTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/RecordingTheme.h"

namespace {

using zel::testing::DibTarget;
using zel::testing::RecordingTheme;
using zel::testing::ThemeCall;

// Every fixture in this file starts from these options, and the derived ones change a field or two
// of their copy, so a change here reaches all the tests.
RecordingTheme::Options XpOptions() {
  RecordingTheme::Options options;
  options.classes = {L"REBAR", L"TOOLBAR", L"COMBOBOX", L"WINDOW", L"SPIN", L"MENU"};
  options.bXtpWrapper = true;
  options.themeInt = 3;  // the MENU popup border size
  options.sysBool = FALSE;
  return options;
}

// The bed's toolbar drawn with a Native XP theme made while the binding
// is in place.
class NativeXPTheme : public ::testing::Test {
 protected:
  explicit NativeXPTheme(RecordingTheme::Options options = XpOptions(), bool bThemed = true)
      : m_binding(std::move(options), bThemed) {
    // The theme is made in the constructor body, after m_binding has been built, so that the
    // classes it opens come from the binding.
    m_pTheme = static_cast<CXTPCommandBarsNativeXPTheme*>(
        CXTPPaintManager::CreateTheme(xtpThemeNativeWinXP));
    m_pTheme->RefreshMetrics();
    // The bed's own manager is released before its pointer is overwritten. From then on the bed
    // holds the theme, and the fixture keeps a plain pointer that it does not release.
    if (bed.pCommandBars->m_pPaintManager) bed.pCommandBars->m_pPaintManager->InternalRelease();
    bed.pCommandBars->m_pPaintManager = m_pTheme;
    bed.pBar->m_barPosition = xtpBarTop;
  }
  // Some tests leave a popup open. Tracking is switched off here, while the bed and its bar still
  // exist, because the members are destroyed after this body has run.
  ~NativeXPTheme() override { bed.pBar->SetTrackingMode(FALSE, TRUE, FALSE); }

  void Draw(CXTPCommandBar* pBar, DibTarget& target) {
    // White marks what was not drawn. The record is cleared just before the drawing, so afterwards
    // it holds the calls of this one drawing.
    target.Fill(0xFFFFFFFF);
    m_binding.Clear();
    pBar->DrawCommandBar(CDC::FromHandle(target.dc()),
                         CRect(0, 0, target.width(), target.height()));
  }
  // The calls of a class, in order.
  std::vector<ThemeCall> CallsOf(const wchar_t* pszClass) {
    // The calls are copied, so a list taken here stays valid when the next drawing clears the
    // record.
    std::vector<ThemeCall> calls;
    for (const ThemeCall& call : m_binding.Calls())
      if (call.cls == pszClass) calls.push_back(call);
    return calls;
  }
  // The state of the TOOLBAR button part drawn over rc, or -1.
  int ButtonState(const CRect& rc) {
    // The rectangle must match to the pixel, and the first match counts. A part drawn one pixel
    // off therefore gives -1 too, the same as no part at all.
    for (const ThemeCall& call : CallsOf(L"TOOLBAR"))
      if (call.part == 1 && CRect(call.rect) == rc) return call.state;
    return -1;
  }

  // The order of these members matters: the binding is built before the bed and destroyed after
  // it, so it is in place for as long as the bed can draw.
  RecordingTheme m_binding;
  CCommandBarsTestBed bed;
  CXTPCommandBarsNativeXPTheme* m_pTheme = nullptr;  // held by the bed's manager
};

TEST_F(NativeXPTheme, OpensItsClassesAndReadsTheMenuBorder) {
  EXPECT_TRUE(m_pTheme->IsThemed());
  EXPECT_TRUE(m_pTheme->IsMenuThemed());
  EXPECT_EQ(m_pTheme->GetMdiTabColorStyle(), 3);
  EXPECT_EQ(m_pTheme->m_nMenuTextColor, COLOR_MENUTEXT);
  EXPECT_TRUE(m_pTheme->m_bEnableFadedIcons);
  EXPECT_FALSE(m_pTheme->m_bEnableIconsShadow);
  EXPECT_TRUE(m_pTheme->m_bNativeMenuLook);
  EXPECT_TRUE(m_pTheme->m_bThickCheckMark);
  CXTPCommandBarsOffice2000Theme base;
  bed.pBar->m_barType = xtpBarTypePopup;
  // The 3 is the border size that the binding reports through themeInt; the gutter is the Office
  // 2000 width plus that border.
  EXPECT_EQ(m_pTheme->GetPopupGutterWidth(bed.pBar), base.GetPopupGutterWidth(bed.pBar) + 3);
}

TEST_F(NativeXPTheme, ToolBarButtonStates) {
  // nState is the toolbar button state of the visual styles: 1 normal, 2 hot, 3 pressed, 4
  // disabled, 5 checked, 6 checked and hot. A press of 1 shows only with the pointer on the
  // button, a press of 2 without it as well. Disabled overrides hot, and a disabled button that is
  // checked or indeterminate takes 3. An enabled indeterminate button looks normal.
  const struct {
    const char* name;
    int nSelected, nPressed, nChecked;
    BOOL bEnabled;
    int nState;
  } cases[] = {
      {"normal", 0, 0, 0, TRUE, 1},
      {"hot", 1, 0, 0, TRUE, 2},
      {"pressed", 1, 1, 0, TRUE, 3},
      {"pressed from the keyboard", 0, 2, 0, TRUE, 3},
      {"pressed, pointer outside", 0, 1, 0, TRUE, 1},
      {"checked", 0, 0, 1, TRUE, 5},
      {"checked and hot", 1, 0, 1, TRUE, 6},
      {"indeterminate", 0, 0, 2, TRUE, 1},
      {"disabled", 1, 0, 0, FALSE, 4},
      {"disabled and checked", 0, 0, 1, FALSE, 3},
      {"disabled and indeterminate", 0, 0, 2, FALSE, 3},
  };
  const CRect rc(40, 4, 64, 26);
  CXTPControl* pButton = bed.Add(1, rc);
  DibTarget target(300, 30);
  for (const auto& c : cases) {
    pButton->m_bSelected = c.nSelected;
    pButton->m_bPressed = c.nPressed;
    pButton->m_bChecked = c.nChecked;
    pButton->m_bEnabled = c.bEnabled;
    Draw(bed.pBar, target);
    EXPECT_EQ(ButtonState(rc), c.nState) << c.name;
  }
  // The bar itself: the rebar background across the site, the band, the
  // gripper.
  const std::vector<ThemeCall> rebar = CallsOf(L"REBAR");
  ASSERT_GE(rebar.size(), 3u);
  EXPECT_EQ(rebar[0].part, 0);
  EXPECT_EQ(CRect(rebar[0].rect), CRect(0, 0, 400, 200));
  EXPECT_EQ(rebar[1].part, 3);
  EXPECT_EQ(CRect(rebar[1].rect), CRect(0, 0, 300, 30));
  EXPECT_EQ(rebar[2].part, 1);
  EXPECT_EQ(rebar[2].state, 1);
  EXPECT_EQ(CRect(rebar[2].rect), CRect(2, 0, 8, 30));
}

// The command part takes the button's state; the drop-down part that
// state too, unless the popup is open (pressed) or only the command part
// is enabled (disabled).
TEST_F(NativeXPTheme, SplitButtonPartsTakeTheirStates) {
  // By the rows, nEnabled is 1 for the whole button, 0 for none of it, 4 for the command part
  // alone and 5 for the drop-down part alone. Unlike a plain button, a checked and hot split
  // button stays at 5 and does not go to 6. With the popup open the command part is hot (2) even
  // without the pointer.
  const struct {
    const char* name;
    int nEnabled, nSelected, nPressed, nChecked;
    BOOL bPopup;
    int nCommand, nDrop;
  } cases[] = {
      {"normal", 1, 0, 0, 0, FALSE, 1, 1},
      {"hot", 1, 1, 0, 0, FALSE, 2, 2},
      {"pressed", 1, 1, 1, 0, FALSE, 3, 3},
      {"pressed, pointer outside", 1, 0, 1, 0, FALSE, 1, 1},
      {"checked", 1, 0, 0, 1, FALSE, 5, 5},
      {"checked and hot", 1, 1, 0, 1, FALSE, 5, 5},
      {"popup open", 1, 0, 0, 0, TRUE, 2, 3},
      {"disabled", 0, 1, 0, 0, FALSE, 4, 4},
      {"only the command part enabled", 4, 1, 0, 0, FALSE, 2, 4},
      {"only the command part enabled, popup open", 4, 0, 0, 0, TRUE, 2, 4},
      {"only the drop-down part enabled", 5, 1, 0, 0, FALSE, 2, 2},
  };
  auto* pSplit = static_cast<CXTPControlPopup*>(
      bed.pBar->GetControls()->Add(xtpControlSplitButtonPopup, 0));
  const CRect rc(40, 4, 80, 26);
  pSplit->SetRect(rc);
  DibTarget target(100, 30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pSplit->m_bEnabled = c.nEnabled;
    pSplit->m_bSelected = c.nSelected;
    pSplit->m_bPressed = c.nPressed;
    pSplit->m_bChecked = c.nChecked;
    pSplit->m_bPopup = c.bPopup;
    m_binding.Clear();
    // Called directly, without drawing the bar, so that the two button parts are the only TOOLBAR
    // calls in the record.
    m_pTheme->DrawSplitButtonBackground(CDC::FromHandle(target.dc()), pSplit, rc);
    const std::vector<ThemeCall> calls = CallsOf(L"TOOLBAR");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].part, 3);
    // The drop-down part takes the last 12 pixels: 80 - 12 = 68 is where the command part ends and
    // the other begins, with no gap or overlap.
    EXPECT_EQ(CRect(calls[0].rect), CRect(40, 4, 68, 26));
    EXPECT_EQ(calls[0].state, c.nCommand);
    EXPECT_EQ(calls[1].part, 4);
    EXPECT_EQ(CRect(calls[1].rect), CRect(68, 4, 80, 26));
    EXPECT_EQ(calls[1].state, c.nDrop);
  }
  // The flag was set by hand with no popup behind it, so it is cleared before the bed is taken
  // down.
  pSplit->m_bPopup = FALSE;
}

// On a flat menu bar an open, hot or pressed menu title is the system's
// highlight, and an idle one gets nothing; other controls and bars keep
// the toolbar button parts.
TEST_F(NativeXPTheme, FlatMenuBarTitlesTakeTheHighlight) {
  // Two unusual colours, so that a match below cannot come from the white fill or from a colour
  // the system happens to use.
  constexpr COLORREF kHighlight = RGB(0, 200, 0), kHighlightText = RGB(0, 0, 200);
  m_pTheme->m_arrColor[COLOR_HIGHLIGHT].SetCustomValue(kHighlight);
  m_pTheme->m_arrColor[COLOR_HIGHLIGHTTEXT].SetCustomValue(kHighlightText);
  auto* pTitle = static_cast<CXTPControlPopup*>(bed.pBar->GetControls()->Add(xtpControlPopup, 0));
  CXTPControl* pButton = bed.pBar->GetControls()->Add(xtpControlButton, 0);
  const CRect rc(10, 2, 50, 24);
  // The highlight needs all three at once: a popup control, a menu bar and the flat setting. Each
  // of the last three rows drops one of them and gets the button part. The idle title meets all
  // three but has no state to show, so it expects neither the highlight nor a part.
  const struct {
    const char* name;
    CXTPControl* pControl;
    XTPBarType barType;
    BOOL bFlat;
    int nSelected, nPressed;
    BOOL bPopup;
    bool bHighlight, bButtonPart;
  } cases[] = {
      {"hot title", pTitle, xtpBarTypeMenuBar, TRUE, 1, 0, FALSE, true, false},
      {"pressed title", pTitle, xtpBarTypeMenuBar, TRUE, 0, 1, FALSE, true, false},
      {"open title", pTitle, xtpBarTypeMenuBar, TRUE, 0, 0, TRUE, true, false},
      {"idle title", pTitle, xtpBarTypeMenuBar, TRUE, 0, 0, FALSE, false, false},
      {"hot title of a raised menu bar", pTitle, xtpBarTypeMenuBar, FALSE, 1, 0, FALSE, false, true},
      {"hot popup button on a toolbar", pTitle, xtpBarTypeNormal, TRUE, 1, 0, FALSE, false, true},
      {"hot button on a flat menu bar", pButton, xtpBarTypeMenuBar, TRUE, 1, 0, FALSE, false, true},
  };
  DibTarget target(60, 30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bed.pBar->m_barType = c.barType;
    m_pTheme->m_bFlatMenuBar = m_pTheme->m_bFlatToolBar = c.bFlat;
    c.pControl->SetRect(rc);
    c.pControl->m_bSelected = c.nSelected;
    c.pControl->m_bPressed = c.nPressed;
    pTitle->m_bPopup = c.bPopup;
    target.Fill(0xFFFFFFFF);
    m_binding.Clear();
    // Draws the control's background alone, so neither the bar's own parts nor the caption can
    // reach the probed pixel.
    m_pTheme->DrawControlStateBackground(CDC::FromHandle(target.dc()), c.pControl);
    EXPECT_EQ(target.Pixel(20, 12) == kHighlight, c.bHighlight);
    EXPECT_EQ(m_pTheme->GetControlStateTextColor(c.pControl) == kHighlightText, c.bHighlight);
    EXPECT_EQ(ButtonState(rc) != -1, c.bButtonPart);
    // The rows share the two controls, so the state is cleared here for the row that follows.
    c.pControl->m_bSelected = c.pControl->m_bPressed = 0;
  }
  pTitle->m_bPopup = FALSE;
  bed.pBar->m_barType = xtpBarTypeNormal;
}

// A floating bar: the toolbar face (a menu face for popup-type bars)
// inside the active window's 3-pixel left, right and bottom edges, and
// the small caption as high as the caption font's line plus 3.
TEST_F(NativeXPTheme, FloatingBarsTakeTheWindowFrameAndSmallCaption) {
  // Custom values that differ from each other, so the pixel in the middle tells which of the two
  // faces was used.
  constexpr COLORREF kFace = RGB(10, 20, 30), kMenu = RGB(40, 50, 60);
  m_pTheme->m_arrColor[COLOR_BTNFACE].SetCustomValue(kFace);
  m_pTheme->m_arrColor[COLOR_MENU].SetCustomValue(kMenu);
  bed.pBar->m_barPosition = xtpBarFloating;
  CRect rcClient;
  bed.pBar->GetClientRect(&rcClient);
  const int w = rcClient.Width(), h = rcClient.Height();
  DibTarget target(w, h);
  CDC* pDC = CDC::FromHandle(target.dc());
  for (XTPBarType barType : {xtpBarTypeNormal, xtpBarTypePopup}) {
    SCOPED_TRACE(barType);
    bed.pBar->m_barType = barType;
    target.Fill(0xFFFFFFFF);
    m_binding.Clear();
    m_pTheme->FillBarBackground(pDC, bed.pBar);
    // The binding records the calls but here it paints nothing, so the plain fill under the themed
    // parts stays visible in the pixel.
    EXPECT_EQ(target.Pixel(w / 2, h / 2), barType == xtpBarTypePopup ? kMenu : kFace);
    const std::vector<ThemeCall> toolbar = CallsOf(L"TOOLBAR");
    if (barType == xtpBarTypePopup) {
      EXPECT_TRUE(toolbar.empty());
    } else {
      ASSERT_EQ(toolbar.size(), 1u);
      EXPECT_EQ(toolbar[0].part, 0);
      EXPECT_EQ(CRect(toolbar[0].rect), rcClient);
    }
    const std::vector<ThemeCall> window = CallsOf(L"WINDOW");
    ASSERT_EQ(window.size(), 3u);
    // Left, right and bottom, in the order of the small frame parts 10, 11 and 12. The bottom edge
    // runs the full width and so overlaps the last 3 rows of the other two. There is no top edge,
    // as the caption takes that place.
    const CRect edges[] = {CRect(0, 0, 3, h), CRect(w - 3, 0, w, h), CRect(0, h - 3, w, h)};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(window[i].part, 10 + i);
      EXPECT_EQ(window[i].state, 1);
      EXPECT_EQ(CRect(window[i].rect), edges[i]);
    }
  }
  bed.pBar->m_barType = xtpBarTypeNormal;

  CDC* pMeasure = CDC::FromHandle(target.dc());
  CFont* pOld = pMeasure->SelectObject(&m_pTheme->m_fontSmCaption);
  // The expected height is measured in the same way the caption needs it: one line of the small
  // caption font, but at least 15. The old font goes back into the DC before the theme draws with
  // it.
  const int nCaption = std::max(15, static_cast<int>(pMeasure->GetTextExtent(L" ").cy));
  pMeasure->SelectObject(pOld);
  m_binding.Clear();
  EXPECT_EQ(m_pTheme->DrawFloatingCaption(pDC, bed.pBar, TRUE), CSize(w, nCaption));
  const std::vector<ThemeCall> caption = CallsOf(L"WINDOW");
  ASSERT_EQ(caption.size(), 1u);
  EXPECT_EQ(caption[0].part, 2);
  EXPECT_EQ(caption[0].state, 1);
  // The part is drawn 3 pixels higher than the size that is returned: with a line of 15 it covers
  // 0 to 18, and the caller is told 15.
  EXPECT_EQ(CRect(caption[0].rect), CRect(0, 0, w, nCaption + 3));
  bed.pBar->m_barPosition = xtpBarTop;
}

// The rectangle a popup leaves free: in popup bars 3 pixels narrower on
// each side and 3 taller; on other bars, and for combo boxes, as it is.
TEST_F(NativeXPTheme, ExcludeRectangleOfPopupsInMenus) {
  CXTPControl* pButton = bed.Add(1, CRect(10, 2, 40, 24));
  CXTPControl* pCombo = bed.pBar->GetControls()->Add(xtpControlComboBox, 2);
  const CRect rc(10, 20, 110, 40);
  const struct {
    const char* name;
    CXTPControl* pControl;
    XTPBarType barType;
    BOOL bVertical;
    CRect expected;
  } cases[] = {
      {"menu row", pButton, xtpBarTypePopup, FALSE, CRect(13, 17, 107, 43)},
      {"menu row, vertical", pButton, xtpBarTypePopup, TRUE, CRect(13, 17, 107, 43)},
      {"toolbar button", pButton, xtpBarTypeNormal, FALSE, rc},
      {"toolbar button, vertical", pButton, xtpBarTypeNormal, TRUE, rc},
      {"combo box in a menu", pCombo, xtpBarTypePopup, FALSE, rc},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bed.pBar->m_barType = c.barType;
    // AdjustExcludeRect changes the rectangle in place, so each row starts from a fresh copy. For
    // a menu row 10 + 3 = 13 and 110 - 3 = 107 across, and 20 - 3 = 17 and 40 + 3 = 43 down; the
    // vertical flag makes no difference.
    CRect r = rc;
    m_pTheme->AdjustExcludeRect(r, c.pControl, c.bVertical);
    EXPECT_EQ(r, c.expected);
  }
  bed.pBar->m_barType = xtpBarTypeNormal;
}

// The floating bar's close and customize buttons stand on the themed
// caption: no face under them while hot, as the classic look puts there.
TEST_F(NativeXPTheme, FloatingBarButtonsGetNoFaceWhileHot) {
  constexpr COLORREF kFace = RGB(10, 200, 30);
  m_pTheme->m_arrColor[COLOR_BTNFACE].SetCustomValue(kFace);
  bed.pBar->m_barPosition = xtpBarFloating;
  // This button is not among the bar's controls; SetParent alone ties it to the bar, and the
  // position set above makes that bar a floating one.
  CXTPControlButton button;
  button.SetParent(bed.pBar);
  button.SetRect(CRect(100, 5, 116, 21));
  button.m_bSelected = TRUE;
  DibTarget target(300, 30);
  for (int nKind : {2, 3}) {
    SCOPED_TRACE(nKind);
    target.Fill(0xFFFFFFFF);
    m_pTheme->DrawSpecialButton(CDC::FromHandle(target.dc()), nKind, &button, bed.pBar, TRUE,
                                nullptr);
    // One pixel in from the button's top left corner, where a face fill would show.
    EXPECT_NE(target.Pixel(101, 6), kFace);
  }
  bed.pBar->m_barPosition = xtpBarTop;
}

// The top dock bar carries the rebar background over its own window, so
// that the bars on it continue it; the other dock bars are face-filled.
TEST_F(NativeXPTheme, OnlyTheTopDockBarTakesTheRebarBackground) {
  constexpr COLORREF kFace = RGB(10, 200, 30);
  m_pTheme->m_arrColor[COLOR_BTNFACE].SetCustomValue(kFace);
  // The dock bars must be real windows here, since the fill is checked against their client
  // rectangles.
  bed.pCommandBars->CreateDockBars();
  DibTarget target(60, 60);
  for (int nPosition : {xtpBarTop, xtpBarBottom, xtpBarLeft, xtpBarRight}) {
    SCOPED_TRACE(nPosition);
    CXTPDockBar* pDock = bed.pCommandBars->GetDockBar(nPosition);
    ASSERT_NE(pDock, nullptr);
    ASSERT_NE(pDock->GetSafeHwnd(), nullptr);
    // Moved off the origin on purpose: at (0, 0) a rectangle in the parent's coordinates would
    // equal one in the dock bar's own, and the check below could not tell them apart.
    pDock->SetWindowPos(nullptr, 5, 5, 40, 30, SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rcClient;
    pDock->GetClientRect(&rcClient);
    ASSERT_FALSE(rcClient.IsRectEmpty());
    target.Fill(0xFFFFFFFF);
    m_binding.Clear();
    m_pTheme->FillDockBarBackground(CDC::FromHandle(target.dc()), pDock);
    const std::vector<ThemeCall> rebar = CallsOf(L"REBAR");
    if (nPosition == xtpBarTop) {
      ASSERT_EQ(rebar.size(), 1u);
      EXPECT_EQ(rebar[0].part, 0);
      EXPECT_EQ(CRect(rebar[0].rect), rcClient) << "its window, in its client coordinates";
    } else {
      EXPECT_TRUE(rebar.empty());
      EXPECT_TRUE(target.IsUniform(rcClient, kFace));
    }
  }
}

TEST_F(NativeXPTheme, GrippersAndSeparatorsByPosition) {
  // The gripper lies at the start of the bar, upright for a bar at the top and lying for one at
  // the left. The separator fills the 6 pixels before the second button and spans its row: at the
  // top 50 - 6 = 44 to 50 across and 2 to 26 down, at the left 10 - 6 = 4 to 10 down and 4 to 296
  // across.
  const struct {
    XTPBarPosition position;
    CSize szGripper;
    int nGripperPart;
    CRect rcGripper;
    int nSeparatorPart;
    CRect rcSeparator;
  } cases[] = {
      {xtpBarTop, CSize(8, 0), 1, CRect(2, 0, 8, 30), 5, CRect(44, 2, 50, 26)},
      {xtpBarLeft, CSize(0, 8), 2, CRect(0, 2, 300, 8), 6, CRect(4, 4, 296, 10)},
  };
  CXTPControl* pFirst = bed.Add(1, CRect(20, 2, 44, 26));
  CXTPControl* pSecond = bed.Add(2, CRect(50, 10, 74, 26));
  pSecond->SetBeginGroup(TRUE);
  // The separator takes its length from the row rectangle, which is set by hand because the
  // buttons are placed here without a layout.
  for (CXTPControl* pControl : {pFirst, pSecond}) pControl->m_rcRow = CRect(4, 2, 296, 26);
  DibTarget target(300, 30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    bed.pBar->m_barPosition = c.position;
    // With a null DC and FALSE nothing is drawn and the size alone comes back: 8 pixels along the
    // bar for the gripper and 0 in the other direction.
    EXPECT_EQ(m_pTheme->DrawFloatingCaption(nullptr, bed.pBar, FALSE), c.szGripper);
    Draw(bed.pBar, target);
    bool bGripper = false, bSeparator = false;
    for (const ThemeCall& call : m_binding.Calls()) {
      if (call.cls == L"REBAR" && call.part == c.nGripperPart && CRect(call.rect) == c.rcGripper)
        bGripper = true;
      if (call.cls == L"TOOLBAR" && call.part == c.nSeparatorPart &&
          CRect(call.rect) == c.rcSeparator)
        bSeparator = true;
    }
    EXPECT_TRUE(bGripper);
    EXPECT_TRUE(bSeparator);
  }
}

TEST_F(NativeXPTheme, MenuPopupAndItsRows) {
  auto* pPopup = static_cast<CXTPControlPopup*>(bed.pBar->GetControls()->Add(xtpControlPopup, 0));
  pPopup->SetRect(CRect(10, 0, 60, 22));
  auto* pMenu = static_cast<CXTPPopupBar*>(pPopup->GetCommandBar());
  CXTPControl* pHot = pMenu->GetControls()->Add(xtpControlButton, 501);
  pHot->SetCaption(L"Cut");
  CXTPControl* pChecked = pMenu->GetControls()->Add(xtpControlButton, 502);
  pChecked->SetCaption(L"Word wrap");
  CXTPControl* pLocked = pMenu->GetControls()->Add(xtpControlButton, 503);
  pLocked->SetCaption(L"Locked");
  for (int nId : {501, 502}) bed.site.AddCommandHandler(nId);
  bed.site.m_updateHandlers[502] = [](CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); };
  // 502 is checked and enabled, 503 checked and disabled, so the menu holds a row for each of the
  // two check states looked for below.
  bed.site.m_updateHandlers[503] = [](CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(1);
    pCmdUI->Enable(FALSE);
  };
  // The popup has to be open before anything is measured: its client area and the rectangles of
  // its rows are read further down.
  pPopup->OnClick(FALSE, CPoint(20, 10));
  ASSERT_TRUE(pPopup->IsPopupOpen());
  // Set by hand after the popup has opened, in place of a pointer over the row.
  pHot->m_bSelected = 1;

  CRect rcClient;
  pMenu->GetClientRect(&rcClient);
  // As large as the popup's client area, so the rectangles in the record can be compared with the
  // popup's own without an offset.
  DibTarget target(rcClient.Width(), rcClient.Height());
  Draw(pMenu, target);
  const std::vector<ThemeCall> menu = CallsOf(L"MENU");
  ASSERT_GE(menu.size(), 3u);
  // Borders over the whole popup, then its background 3 pixels in, then
  // the gutter.
  EXPECT_EQ(menu[0].part, 10);
  EXPECT_EQ(CRect(menu[0].rect), rcClient);
  EXPECT_EQ(menu[1].part, 9);
  CRect rcInner = rcClient;
  rcInner.DeflateRect(3, 3);
  EXPECT_EQ(CRect(menu[1].rect), rcInner);
  EXPECT_EQ(menu[2].part, 13);

  // Gives the state of the first call with this part and exactly this rectangle, or -1 if there is
  // none, so a row drawn in the wrong place fails as well.
  auto stateOf = [&](int nPart, const CRect& rc) {
    for (const ThemeCall& call : menu)
      if (call.part == nPart && CRect(call.rect) == rc) return call.state;
    return -1;
  };
  EXPECT_EQ(stateOf(14, pHot->GetRect()), 2) << "the hot row";
  int nChecks = 0, nCheckMarks = 0;
  for (const ThemeCall& call : menu) {
    // Part 12 is the background behind a check and part 11 the mark itself. Both must come twice,
    // once for 502 and once for 503.
    nChecks += call.part == 12;
    nCheckMarks += call.part == 11;
  }
  EXPECT_EQ(nChecks, 2) << "a check background for each checked row";
  EXPECT_EQ(nCheckMarks, 2);
  bool bEnabledCheck = false, bDisabledCheck = false;
  for (const ThemeCall& call : menu) {
    // State 2 is the check background of an enabled row and state 1 that of a disabled one. Each
    // must turn up, in whatever order the rows are drawn.
    if (call.part == 12 && call.state == 2) bEnabledCheck = true;
    if (call.part == 12 && call.state == 1) bDisabledCheck = true;
  }
  EXPECT_TRUE(bEnabledCheck);
  EXPECT_TRUE(bDisabledCheck);
  // Menu rows take the menu text colours.
  EXPECT_EQ(m_pTheme->GetStateTextColor(TRUE, FALSE, TRUE, FALSE, FALSE, xtpBarTypePopup,
                                        xtpBarPopup),
            m_pTheme->GetColor(COLOR_MENUTEXT));
  EXPECT_EQ(m_pTheme->GetStateTextColor(TRUE, FALSE, FALSE, FALSE, FALSE, xtpBarTypePopup,
                                        xtpBarPopup),
            m_pTheme->GetColor(COLOR_GRAYTEXT));
}

TEST_F(NativeXPTheme, MdiCaptionButtonsFallBackWhenThePartFails) {
  const struct {
    int nId;
    int nSelected, nPressed;
    BOOL bEnabled;
    int nPart, nState;
  } cases[] = {
      {9152, 0, 0, TRUE, 22, 1},
      {9153, 1, 0, TRUE, 16, 2},
      {9154, 1, 1, TRUE, 20, 3},
      {9154, 1, 0, FALSE, 20, 4},
  };
  DibTarget target(300, 30);
  CDC* pDC = CDC::FromHandle(target.dc());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nId);
    CXTPControl* pButton = bed.Add(c.nId, CRect(100, 4, 116, 20));
    pButton->m_bSelected = c.nSelected;
    pButton->m_bPressed = c.nPressed;
    pButton->m_bEnabled = c.bEnabled;
    m_binding.Clear();
    m_pTheme->DrawMdiCaptionButton(pDC, pButton);
    // Exactly one call: once the part has been drawn, the base drawing must not follow and paint
    // over it.
    ASSERT_EQ(m_binding.Calls().size(), 1u) << "the part drew; nothing else";
    EXPECT_EQ(m_binding.Calls()[0].cls, L"WINDOW");
    EXPECT_EQ(m_binding.Calls()[0].part, c.nPart);
    EXPECT_EQ(m_binding.Calls()[0].state, c.nState);
    // Removed again, since the next row puts its own button in the same place.
    bed.pBar->GetControls()->Remove(pButton);
  }
}

class NativeXPFailingParts : public NativeXPTheme {
 protected:
  static RecordingTheme::Options Failing() {
    RecordingTheme::Options options = XpOptions();
    // WINDOW parts report failure while the other classes succeed, so the caption button alone has
    // to fall back. The paint hook fills a part's rectangle with one colour, which makes it
    // visible in the pixels that a part was drawn.
    options.drawFails = [](const std::wstring& cls, int) { return cls == L"WINDOW"; };
    options.paint = [](HDC hDC, int, int, const RECT& rc) {
      HBRUSH hBrush = ::CreateSolidBrush(RGB(1, 2, 3));
      ::FillRect(hDC, &rc, hBrush);
      ::DeleteObject(hBrush);
    };
    return options;
  }
  NativeXPFailingParts() : NativeXPTheme(Failing()) {}
};

TEST_F(NativeXPFailingParts, AFailedCaptionButtonPartGetsTheBaseDrawing) {
  CXTPControl* pButton = bed.Add(9154, CRect(100, 4, 116, 20));
  pButton->m_bSelected = 1;
  DibTarget target(300, 30);
  target.Fill(0xFFFFFFFF);
  m_binding.Clear();
  m_pTheme->DrawMdiCaptionButton(CDC::FromHandle(target.dc()), pButton);
  // The failed attempt is recorded too, so it comes first and the drawing that replaces it second.
  ASSERT_GE(m_binding.Calls().size(), 2u);
  EXPECT_EQ(m_binding.Calls()[0].cls, L"WINDOW");
  // The base drawing: the hot state background (painted by the binding),
  // then the glyph.
  EXPECT_EQ(m_binding.Calls()[1].cls, L"TOOLBAR");
  EXPECT_EQ(m_binding.Calls()[1].part, 1);
  EXPECT_EQ(m_binding.Calls()[1].state, 2);
  EXPECT_EQ(target.Pixel(108, 12), RGB(1, 2, 3));
}

class NativeXPWithoutThemedMenus : public NativeXPTheme {
 protected:
  static RecordingTheme::Options NoBorderSize() {
    RecordingTheme::Options options = XpOptions();
    // With the border size gone the theme takes menus as not themed, although the MENU class is
    // still among those the binding offers. sysBool is the answer that the flat-menu flag is read
    // from.
    options.themeInt.reset();
    options.sysBool = TRUE;
    return options;
  }
  NativeXPWithoutThemedMenus() : NativeXPTheme(NoBorderSize()) {}
};

TEST_F(NativeXPWithoutThemedMenus, PopupsGetTheMenuFillAndAFlatFrame) {
  EXPECT_TRUE(m_pTheme->IsThemed());
  EXPECT_FALSE(m_pTheme->IsMenuThemed());
  EXPECT_TRUE(m_pTheme->m_bFlatMenus) << "the style's flat-menu boolean";
  bed.pBar->m_barType = xtpBarTypePopup;
  bed.pBar->m_barPosition = xtpBarPopup;
  DibTarget target(300, 30);
  target.Fill(0xFFFFFFFF);
  m_binding.Clear();
  m_pTheme->FillBarBackground(CDC::FromHandle(target.dc()), bed.pBar);
  EXPECT_TRUE(CallsOf(L"MENU").empty());
  // The frame is one pixel wide: the two opposite corners have the shadow colour, and (1, 1)
  // already has the menu fill.
  EXPECT_EQ(target.Pixel(0, 0), m_pTheme->GetColor(COLOR_BTNSHADOW));
  EXPECT_EQ(target.Pixel(299, 29), m_pTheme->GetColor(COLOR_BTNSHADOW));
  EXPECT_EQ(target.Pixel(1, 1), m_pTheme->GetColor(COLOR_MENU));
  // A hot row: the menu highlight framed in the highlight colour.
  m_pTheme->DrawStateBackground(CDC::FromHandle(target.dc()), CRect(10, 5, 100, 25), TRUE, FALSE,
                                TRUE, FALSE, FALSE, xtpBarTypePopup, xtpBarPopup);
  EXPECT_EQ(target.Pixel(10, 5), m_pTheme->GetColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(target.Pixel(50, 15), m_pTheme->GetColor(COLOR_MENUHILIGHT));
}

// The style's colours: the toolbar text becomes the button text colour,
// the hot and pressed texts and the band's edges come from the style, and
// a style without colours leaves the system's.
class NativeXPStyleColours : public NativeXPTheme {
 protected:
  static constexpr COLORREF kStyle = RGB(11, 22, 33);
  static RecordingTheme::Options WithColours() {
    RecordingTheme::Options options = XpOptions();
    // There is one value for whatever colour is asked for, so the test shows that a colour came
    // from the style, not which of the style's colours it was.
    options.themeColor = kStyle;
    return options;
  }
  NativeXPStyleColours() : NativeXPTheme(WithColours()) {}
};

// Without themed menus a radio row's bullet is a 6 x 6 dot in the given
// colour, centred in the check box.
TEST_F(NativeXPWithoutThemedMenus, RadioBulletIsASixPixelDot) {
  constexpr COLORREF kDot = RGB(200, 30, 60);
  DibTarget target(40, 40);
  target.Fill(0xFFFFFFFF);
  m_binding.Clear();
  m_pTheme->DrawRadioDotGlyph(CDC::FromHandle(target.dc()), CRect(10, 10, 30, 30), 1, kDot);
  EXPECT_TRUE(CallsOf(L"MENU").empty());
  // The box from 10 to 30 has its centre at 20, so a dot of 6 covers 17 to 22 and the rectangle
  // ends at 23. It has 36 pixels, and the limit of 20 leaves up to 16 for the rounded corners. The
  // later probes at 17 and 22 show that the dot reaches both sides.
  const int nDot = target.CountColor(CRect(17, 17, 23, 23), kDot);
  EXPECT_GE(nDot, 20) << "filled, its corners rounded";
  EXPECT_EQ(target.CountColor(CRect(0, 0, 40, 40), kDot), nDot) << "nothing outside 6 x 6";
  EXPECT_EQ(target.Pixel(20, 20), kDot);
  EXPECT_EQ(target.Pixel(17, 20), kDot);
  EXPECT_EQ(target.Pixel(22, 20), kDot);
}

TEST_F(NativeXPStyleColours, TextAndEdgeColoursComeFromTheStyle) {
  // The style's value arrives as the standard colour of the entry, so it is read with
  // GetStandardColor.
  EXPECT_EQ(m_pTheme->m_arrColor[COLOR_BTNTEXT].GetStandardColor(), kStyle);
  EXPECT_EQ(m_pTheme->m_clrHotToolBarText, kStyle);
  EXPECT_EQ(m_pTheme->m_clrPressedToolBarText, kStyle);
  EXPECT_EQ(m_pTheme->m_clrEdgeShadow, kStyle);
  EXPECT_EQ(m_pTheme->m_clrEdgeHighlight, kStyle);
  EXPECT_EQ(m_pTheme->GetStateTextColor(TRUE, TRUE, TRUE, FALSE, FALSE, xtpBarTypeNormal, xtpBarTop),
            kStyle);
  // The docked band's raised edge in the style's colours, none when flat.
  DibTarget target(300, 30);
  // Both settings run on one bar. Columns 0 and 299 are the outermost of the target, so they have
  // the style's colour just when the raised edge is drawn.
  for (BOOL bFlat : {FALSE, TRUE}) {
    SCOPED_TRACE(bFlat);
    m_pTheme->m_bFlatToolBar = bFlat;
    target.Fill(0xFFFFFFFF);
    m_pTheme->FillBarBackground(CDC::FromHandle(target.dc()), bed.pBar);
    EXPECT_EQ(target.Pixel(0, 15) == kStyle, !bFlat);
    EXPECT_EQ(target.Pixel(299, 15) == kStyle, !bFlat);
  }
}

TEST_F(NativeXPTheme, WithoutStyleColoursTheSystemColoursStay) {
  // The options of this fixture set no themeColor, so each of the four falls back to a system
  // colour: the edges to the button shadow and highlight, the two texts to the button text.
  EXPECT_EQ(m_pTheme->m_clrEdgeShadow, m_pTheme->GetColor(COLOR_BTNSHADOW));
  EXPECT_EQ(m_pTheme->m_clrEdgeHighlight, m_pTheme->GetColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(m_pTheme->m_clrHotToolBarText, m_pTheme->GetColor(COLOR_BTNTEXT));
  EXPECT_EQ(m_pTheme->m_clrPressedToolBarText, m_pTheme->GetColor(COLOR_BTNTEXT));
}

TEST_F(NativeXPTheme, WithoutFlatMenusTheMenuHighlightIsTheHighlight) {
  BOOL bSystemFlat = FALSE;
  ::SystemParametersInfoW(SPI_GETFLATMENU, 0, &bSystemFlat, 0);
  // The expected value is read from the machine the test runs on, so the test holds under either
  // setting. Where flat menus are on, the colour check below is skipped.
  EXPECT_EQ(m_pTheme->m_bFlatMenus, bSystemFlat);
  if (!bSystemFlat) {
    EXPECT_EQ(m_pTheme->GetColor(COLOR_MENUHILIGHT), m_pTheme->GetColor(COLOR_HIGHLIGHT));
  }
}

// With no theme bound, the same pixels as the Office 2000 look with the
// Native XP settings.
class NativeXPUnthemed : public NativeXPTheme {
 protected:
  // false leaves the binding in place but with no theme to open, as when visual styles are
  // switched off.
  NativeXPUnthemed() : NativeXPTheme(XpOptions(), false) {}
};

TEST_F(NativeXPUnthemed, DrawsAsOffice2000) {
  EXPECT_FALSE(m_pTheme->IsThemed());
  EXPECT_FALSE(m_pTheme->IsMenuThemed());
  auto* pBase = new CXTPCommandBarsOffice2000Theme;
  // The settings in which the Native XP look differs are copied over, so that what is left to
  // compare is the drawing code. A further setting that affects the pixels would have to be copied
  // here as well.
  pBase->m_nMenuTextColor = m_pTheme->m_nMenuTextColor;
  pBase->m_bEnableFadedIcons = m_pTheme->m_bEnableFadedIcons;
  pBase->m_bNativeMenuLook = m_pTheme->m_bNativeMenuLook;
  pBase->m_bThickCheckMark = m_pTheme->m_bThickCheckMark;
  pBase->m_bThemedStatusBar = m_pTheme->m_bThemedStatusBar;
  pBase->m_bThemedCheckBox = m_pTheme->m_bThemedCheckBox;
  pBase->RefreshMetrics();

  CXTPControls* pControls = bed.pBar->GetControls();
  // The gap from 60 to 66 leaves room for the separator before the third button, which begins a
  // group.
  const CRect rects[] = {CRect(12, 2, 36, 26), CRect(36, 2, 60, 26), CRect(66, 2, 90, 26),
                         CRect(90, 2, 114, 26), CRect(114, 2, 138, 26)};
  for (int i = 0; i < 5; ++i) bed.Add(i + 1, rects[i])->m_rcRow = CRect(4, 2, 296, 26);
  // Together the five buttons cover plain, hot, pressed, checked and disabled, so one drawing of
  // the bar compares all those states.
  pControls->GetAt(1)->m_bSelected = 1;
  pControls->GetAt(2)->m_bSelected = 1;
  pControls->GetAt(2)->m_bPressed = 1;
  pControls->GetAt(2)->SetBeginGroup(TRUE);
  pControls->GetAt(3)->m_bChecked = 1;
  pControls->GetAt(4)->m_bEnabled = FALSE;
  auto* pPopup = static_cast<CXTPControlPopup*>(pControls->Add(xtpControlPopup, 0));
  pPopup->SetRect(CRect(150, 2, 200, 26));
  pPopup->SetCaption(L"&Edit");
  auto* pMenu = static_cast<CXTPPopupBar*>(pPopup->GetCommandBar());
  CXTPControl* pCut = pMenu->GetControls()->Add(xtpControlButton, 501);
  // The captions are chosen for what they make the themes draw: an underlined letter, a shortcut
  // after the tab, a checked row that begins a group, and a row with a submenu.
  pCut->SetCaption(L"Cu&t\tCtrl+X");
  CXTPControl* pWrap = pMenu->GetControls()->Add(xtpControlButton, 502);
  pWrap->SetCaption(L"&Word wrap");
  pWrap->SetBeginGroup(TRUE);
  pMenu->GetControls()->Add(xtpControlPopup, 503)->SetCaption(L"&Recent");
  bed.site.AddCommandHandler(501);
  bed.site.AddCommandHandler(503);
  bed.site.m_updateHandlers[502] = [](CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); };
  pPopup->OnClick(FALSE, CPoint(160, 10));
  ASSERT_TRUE(pPopup->IsPopupOpen());
  pCut->m_bSelected = 1;
  CRect rcMenu;
  pMenu->GetClientRect(&rcMenu);

  const struct {
    XTPBarPosition position;
  } positions[] = {{xtpBarTop}, {xtpBarLeft}, {xtpBarFloating}};
  DibTarget mine(300, 30), theirs(300, 30);
  DibTarget myMenu(rcMenu.Width(), rcMenu.Height()), theirMenu(rcMenu.Width(), rcMenu.Height());
  // Counts the pixels that differ rather than stopping at the first, so a failure shows how far
  // apart the two looks are. The loops run over the size of a, so both targets must have the same
  // size.
  auto countDifferent = [](DibTarget& a, DibTarget& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
    return n;
  };
  for (const auto& p : positions) {
    bed.pBar->m_barPosition = p.position;
    // The manager is swapped by its bare pointer, without touching the references, so the bar and
    // the open menu are drawn in the same state by one theme and then the other.
    bed.pCommandBars->m_pPaintManager = m_pTheme;
    Draw(bed.pBar, mine);
    Draw(pMenu, myMenu);
    bed.pCommandBars->m_pPaintManager = pBase;
    Draw(bed.pBar, theirs);
    Draw(pMenu, theirMenu);
    EXPECT_EQ(countDifferent(mine, theirs), 0) << p.position;
    EXPECT_EQ(countDifferent(myMenu, theirMenu), 0) << p.position;
  }
  EXPECT_TRUE(m_binding.Calls().empty());
  // The bed gets its theme back before the other is released. Otherwise it would be left with a
  // pointer to a released object, and nothing would release m_pTheme.
  bed.pCommandBars->m_pPaintManager = m_pTheme;
  pBase->InternalRelease();
}

}  // namespace

namespace {

class NativeXPComboBox : public NativeXPTheme {
 protected:
  static RecordingTheme::Options WithBorderColour() {
    RecordingTheme::Options options = XpOptions();
    options.themeColor = RGB(7, 8, 9);
    return options;
  }
  NativeXPComboBox() : NativeXPTheme(WithBorderColour()) {}
};

TEST_F(NativeXPComboBox, FrameInTheStyleColourAndTheButtonPart) {
  DibTarget target(100, 30);
  target.Fill(0xFFFFFFFF);
  CDC* pDC = CDC::FromHandle(target.dc());
  m_pTheme->DrawComboBoxFrame(pDC, CRect(10, 5, 90, 25), TRUE, 0);
  // (10, 5) and (89, 24) are opposite corners of the frame, right and bottom being exclusive. The
  // middle stays white, so the frame is an outline and does not fill the box.
  EXPECT_EQ(target.Pixel(10, 5), RGB(7, 8, 9));
  EXPECT_EQ(target.Pixel(89, 24), RGB(7, 8, 9));
  EXPECT_EQ(target.Pixel(50, 15), RGB(255, 255, 255));
  const struct {
    BOOL bEnabled;
    int nSelected;
    BOOL bDropped;
    // The rows go down by priority: disabled (4) wins over everything, then dropped (3), then hot
    // (2), then normal (1). The first row is selected and dropped as well, and still gives 4.
    int nState;
  } cases[] = {{FALSE, 1, TRUE, 4}, {TRUE, 1, TRUE, 3}, {TRUE, 1, FALSE, 2}, {TRUE, 0, FALSE, 1}};
  for (const auto& c : cases) {
    m_binding.Clear();
    m_pTheme->DrawComboBoxDropButton(pDC, CRect(70, 5, 90, 25), c.bEnabled, c.nSelected,
                                     c.bDropped);
    ASSERT_EQ(m_binding.Calls().size(), 1u);
    EXPECT_EQ(m_binding.Calls()[0].cls, L"COMBOBOX");
    EXPECT_EQ(m_binding.Calls()[0].part, 1);
    EXPECT_EQ(m_binding.Calls()[0].state, c.nState);
    // From the button's (70, 5, 90, 25) the part reaches 2 pixels further left and stays 1 pixel
    // inside at the top, right and bottom, which leaves the frame line uncovered there.
    EXPECT_EQ(CRect(m_binding.Calls()[0].rect), CRect(68, 6, 89, 24));
  }
}

}  // namespace

namespace {

// The spin halves of an edit field on the edit bed's toolbar, with the theme
// made while the binding is in place (themed, or not).
class NativeXPEditSpin : public ::testing::Test {
 protected:
  using Handle = CXTPWinThemeWrapper* CXTPCommandBarsNativeXPTheme::*;
  // pClosed: a handle closed again after the refresh, as when its class is
  // missing from the visual style.
  explicit NativeXPEditSpin(bool bThemed = true, Handle pClosed = nullptr)
      : m_binding(XpOptions(), bThemed) {
    m_pTheme = static_cast<CXTPCommandBarsNativeXPTheme*>(
        CXTPPaintManager::CreateTheme(xtpThemeNativeWinXP));
    // The refresh opens the theme handles, so a handle can be closed only after it. A refresh
    // after the close could open the handle again.
    m_pTheme->RefreshMetrics();
    // pClosed is a pointer to a member: the derived fixture names the handle, and it is looked up
    // in this theme once the refresh has filled it in.
    if (pClosed) (m_pTheme->*pClosed)->CloseThemeData();
    CXTPCommandBars* pCommandBars = t.bed->pCommandBars;
    // The same exchange as in NativeXPTheme: the old manager is released, and the bed holds the
    // new theme from here on.
    if (pCommandBars->m_pPaintManager) pCommandBars->m_pPaintManager->InternalRelease();
    pCommandBars->m_pPaintManager = m_pTheme;
  }

  void Draw(DibTarget& target) {
    target.Fill(0xFFFFFFFF);
    m_binding.Clear();
    m_pTheme->DrawEditSpinButtons(CDC::FromHandle(target.dc()), t.edit);
  }

  // No SPIN part is asked for and the pixels are the Office 2000 theme's.
  void ExpectClassicHalves() {
    // 4 in both fields is the up half hot and pressed, a state in which a themed half would differ
    // clearly from an idle one.
    t.edit->m_bSelected = 4;
    t.edit->m_bPressed = 4;
    DibTarget themed(200, 30);
    Draw(themed);
    for (const ThemeCall& call : m_binding.Calls()) EXPECT_NE(call.cls, L"SPIN");
    // This theme is never given to the bed, so it is released here, as soon as it has drawn.
    auto* pClassic = static_cast<CXTPCommandBarsOffice2000Theme*>(
        CXTPPaintManager::CreateTheme(xtpThemeOffice2000));
    pClassic->RefreshMetrics();
    DibTarget classic(200, 30);
    classic.Fill(0xFFFFFFFF);
    pClassic->DrawEditSpinButtons(CDC::FromHandle(classic.dc()), t.edit);
    pClassic->InternalRelease();
    int nDiffer = 0, nDrawn = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 200; ++x) {
        // Argb compares the alpha byte as well as the colour. The second count shows that the
        // classic theme drew something, since two blank targets would also be equal.
        nDiffer += themed.Argb(x, y) != classic.Argb(x, y);
        nDrawn += classic.Pixel(x, y) != RGB(255, 255, 255);
      }
    EXPECT_EQ(nDiffer, 0);
    EXPECT_GT(nDrawn, 20);  // the classic halves and arrows were drawn
  }

  RecordingTheme m_binding;
  CEditTestBed t{TRUE};
  CXTPCommandBarsNativeXPTheme* m_pTheme = nullptr;  // held by the bed's manager
};

TEST_F(NativeXPEditSpin, EachHalfIsItsSpinPartInItsOwnState) {
  const CRect rcSpin = t.edit->GetSpinButtonsRect();
  ASSERT_FALSE(rcSpin.IsRectEmpty());
  // Whole-number division, so with an odd height the up half is one pixel shorter: from 3 to 22
  // the middle is 12, which gives halves of 9 and 10.
  const int nMiddle = (rcSpin.top + rcSpin.bottom) / 2;
  // In both fields 4 stands for the up half and 5 for the down half, while a selection of 1 is the
  // text and touches neither. Pressed wins over hot within a half, and a pressed half stays
  // pressed when the pointer moves to the other one, which then turns hot by itself. Disabled
  // gives 4 for both, whatever the fields say.
  const struct {
    const char* name;
    BOOL bEnabled;
    int nSelected, nPressed;
    int nUp, nDown;  // the states of the up (1) and down (2) parts
  } cases[] = {
      {"idle", TRUE, 0, 0, 1, 1},
      {"over the text", TRUE, 1, 0, 1, 1},
      {"over the up half", TRUE, 4, 0, 2, 1},
      {"over the down half", TRUE, 5, 0, 1, 2},
      {"up pressed", TRUE, 4, 4, 3, 1},
      {"down pressed, pointer moved up", TRUE, 4, 5, 2, 3},
      {"disabled", FALSE, 4, 4, 4, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    t.edit->SetEnabled(c.bEnabled);
    t.edit->m_bSelected = c.nSelected;
    t.edit->m_bPressed = c.nPressed;
    DibTarget target(200, 30);
    Draw(target);
    // Exactly two calls, first the up half and then the down half, so the classic halves were not
    // drawn through the theme as well.
    ASSERT_EQ(m_binding.Calls().size(), 2u);
    const ThemeCall& up = m_binding.Calls()[0];
    const ThemeCall& down = m_binding.Calls()[1];
    EXPECT_EQ(up.cls, L"SPIN");
    EXPECT_EQ(down.cls, L"SPIN");
    EXPECT_EQ(up.part, 1);
    EXPECT_EQ(down.part, 2);
    EXPECT_EQ(up.state, c.nUp);
    EXPECT_EQ(down.state, c.nDown);
    EXPECT_EQ(CRect(up.rect), CRect(rcSpin.left, rcSpin.top, rcSpin.right, nMiddle));
    EXPECT_EQ(CRect(down.rect), CRect(rcSpin.left, nMiddle, rcSpin.right, rcSpin.bottom));
  }
}

class NativeXPEditSpinUnthemed : public NativeXPEditSpin {
 protected:
  // No class can be opened here, so the theme has neither a REBAR nor a SPIN handle when it draws
  // the halves.
  NativeXPEditSpinUnthemed() : NativeXPEditSpin(false) {}
};

TEST_F(NativeXPEditSpinUnthemed, WithoutStylesTheHalvesAreTheClassicOnes) { ExpectClassicHalves(); }

// The bars' styles decide; a missing SPIN class keeps the classic halves,
// which would otherwise not be drawn at all.
class NativeXPEditSpinWithoutRebar : public NativeXPEditSpin {
 protected:
  // SPIN stays open and REBAR alone is closed, so the halves must be the classic ones although
  // their own part could be drawn.
  NativeXPEditSpinWithoutRebar()
      : NativeXPEditSpin(true, &CXTPCommandBarsNativeXPTheme::m_themeRebar) {}
};

TEST_F(NativeXPEditSpinWithoutRebar, TheHalvesAreTheClassicOnes) { ExpectClassicHalves(); }

class NativeXPEditSpinWithoutSpin : public NativeXPEditSpin {
 protected:
  // The opposite case: the bars are themed, but the handle for the halves themselves is closed.
  NativeXPEditSpinWithoutSpin()
      : NativeXPEditSpin(true, &CXTPCommandBarsNativeXPTheme::m_themeSpin) {}
};

TEST_F(NativeXPEditSpinWithoutSpin, TheHalvesAreTheClassicOnes) { ExpectClassicHalves(); }

}  // namespace
