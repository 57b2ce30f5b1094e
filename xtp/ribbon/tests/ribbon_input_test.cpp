// The ribbon's mouse and keyboard: caption hit tests, the system caption
// buttons on glass, double clicks on the selected tab, right clicks, the
// wheel, Alt with digits and mnemonics, arrows between group controls and
// the quick access keyboard tips.
#include <gtest/gtest.h>

#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPCommandBarKeyboardTip.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "xtp/tabmanager/XTPTabManagerNavigateButton.h"
#include "xtp/ribbon/tests/RibbonLayoutTesting.h"

namespace {

// Layouts in these tests are committed, because the assertions read rectangles back from tabs,
// groups and controls afterwards and hardly use the size that CalcDockingLayout returns.
constexpr DWORD kCommit = LM_COMMIT | LM_HORZDOCK;

// Each coordinate is cut to 16 bits, so y = -4 travels as 0xFFFC. The receiver has to sign-extend
// the words to get the negative rows back, and the caption tests rely on that for points above the
// client area.
LPARAM ClientPoint(CPoint pt) { return MAKELPARAM(pt.x, pt.y); }

// The desktop window manager's answer for the site: the close button
// right of x = 600 on the screen, the caption elsewhere.
struct FakeDwm {
  static HRESULT WINAPI IsEnabled(BOOL* pEnabled) {
    *pEnabled = TRUE;
    return S_OK;
  }
  // Stands in for DwmDefWindowProc: TRUE means the message was answered and *plResult holds the
  // hit code. The x of WM_NCHITTEST is a signed screen coordinate, hence the cast to short:
  // without it x = -10 would read as 65526 and count as the close button.
  static BOOL WINAPI DefProc(HWND, UINT message, WPARAM, LPARAM lParam, LRESULT* plResult) {
    // For other messages *plResult stays untouched, so a caller may read it only after TRUE.
    if (message != WM_NCHITTEST) return FALSE;
    *plResult = static_cast<short>(LOWORD(lParam)) >= 600 ? HTCLOSE : HTCAPTION;
    return TRUE;
  }
};

// The site's style bits, for the caption's hit tests.
void SetSiteStyle(CWnd* pSite, DWORD dwAdd, DWORD dwRemove) {
  // Removal is applied after addition, so a bit named in both masks ends up cleared. Bits named in
  // neither keep their value, which lets a test change WS_MAXIMIZE alone and keep the rest.
  const DWORD dwStyle = (pSite->GetStyle() | dwAdd) & ~dwRemove;
  ::SetWindowLongW(pSite->GetSafeHwnd(), GWL_STYLE, static_cast<LONG>(dwStyle));
}

// Moves the cursor away from where the test sites stand when the test
// ends: other test programs of the run share the desktop.
struct CursorParking {
  // Being a destructor, this also runs when a fatal ASSERT returns from the test early.
  ~CursorParking() { ::SetCursorPos(0, 0); }
};

// Copies the pointers in array order, not the tips themselves. The callers finish reading the tips
// before they call HideKeyboardTips.
std::vector<CXTPCommandBarKeyboardTip*> TipsOf(CXTPCommandBars* pCommandBars) {
  std::vector<CXTPCommandBarKeyboardTip*> tips;
  for (INT_PTR i = 0; i < pCommandBars->m_keyboardTips.GetSize(); ++i)
    tips.push_back(pCommandBars->m_keyboardTips[i]);
  return tips;
}

}  // namespace

// Each row of the table is tried on a fresh bed: first without the themed frame, then with it,
// then with one condition at a time that must turn the same answer into 0.
TEST(RibbonInput, CaptionHitTests) {
  struct Case {
    const char* name;
    BOOL bSystemButton;  // with an orb-style system button
    BOOL bMaximized;
    BOOL bSysMenu;
    CPoint pt;  // relative to the caption's top-left
    int nExpected;
  };
  // The icon area's right edge follows the system's small icon width, so the two cases around it
  // are computed. With a 16 pixel icon, x = 22 is still the icon and x = 23 is already caption.
  const int nIcon = ::GetSystemMetrics(SM_CXSMICON);
  // Points count from the caption's corner, which lies at y = -4, so (100, 4) is client point
  // (100, 0). Rows 4 and 5 are the two sides of the sizing edge on a restored window. When
  // maximised the edge is gone and the same row 4 falls through to the caption or icon answer.
  const Case cases[] = {
      {"top row, restored", FALSE, FALSE, TRUE, CPoint(100, 4), HTTOP},
      {"top row, maximised", FALSE, TRUE, TRUE, CPoint(100, 4), HTCAPTION},
      {"top row over the icon, maximised", FALSE, TRUE, TRUE, CPoint(3, 4), HTSYSMENU},
      {"below the top rows", FALSE, FALSE, TRUE, CPoint(100, 5), HTCAPTION},
      {"icon area", FALSE, FALSE, TRUE, CPoint(nIcon + 6, 10), HTSYSMENU},
      {"right of the icon area", FALSE, FALSE, TRUE, CPoint(nIcon + 7, 10), HTCAPTION},
      {"icon area without a system menu", FALSE, FALSE, FALSE, CPoint(3, 10), HTCAPTION},
      {"icon area with an orb", TRUE, FALSE, TRUE, CPoint(3, 10), HTCAPTION},
      {"top row with an orb", TRUE, FALSE, TRUE, CPoint(100, 0), HTTOP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RibbonTestBed bed;
    CXTPRibbonBar* pRibbon = bed.pRibbon;
    bed.AddTab(L"Home");
    // The button gets an empty rectangle so that the point (3, 10) does not lie on it. What the
    // case shows is that the mere presence of a system button turns the icon area into plain
    // caption.
    if (c.bSystemButton) pRibbon->AddSystemButton()->SetRect(CRect(0, 0, 0, 0));
    const CRect rcCaption(0, -4, 600, 26);
    // Without the themed frame the caption is no title bar.
    pRibbon->m_rcCaption = rcCaption;
    // 0 is the answer for "not part of the title bar"; the remaining checks in this loop use it in
    // the same sense.
    EXPECT_EQ(pRibbon->HitTestCaption(rcCaption.TopLeft() + c.pt), 0);
    pRibbon->EnableFrameTheme(TRUE);
    ASSERT_TRUE(pRibbon->IsFrameThemeEnabled());
    // Set once more so that the expected result does not depend on what enabling the frame theme
    // does to the rectangle.
    pRibbon->m_rcCaption = rcCaption;
    // The two masks complement each other: a flag that is not added is removed, so WS_MAXIMIZE and
    // WS_SYSMENU are exactly as the row says, whatever style the site was created with.
    SetSiteStyle(&bed.site, WS_THICKFRAME | (c.bMaximized ? WS_MAXIMIZE : 0) | (c.bSysMenu ? WS_SYSMENU : 0),
                 (c.bMaximized ? 0 : WS_MAXIMIZE) | (c.bSysMenu ? 0 : WS_SYSMENU));
    EXPECT_EQ(pRibbon->HitTestCaption(rcCaption.TopLeft() + c.pt), c.nExpected);
    // Never over a control, a context header, below the caption or while
    // customising.
    CXTPControl* pControl = pRibbon->GetControls()->Add(xtpControlButton, 700);
    // One pixel is enough to cover the point, since a rectangle includes its left and top edge.
    // For (100, 4) the control spans x 100 to 101 and y 0 to 1, right and bottom excluded.
    pControl->SetRect(CRect(rcCaption.TopLeft() + c.pt, CSize(1, 1)));
    EXPECT_EQ(pRibbon->HitTestCaption(rcCaption.TopLeft() + c.pt), 0);
    // The control has to go before the customise check below, which uses the same point and would
    // otherwise get its 0 from the control.
    pRibbon->GetControls()->Remove(pControl);
    // The bottom edge, y = 26, is itself outside the caption, so this is the first row below it.
    EXPECT_EQ(pRibbon->HitTestCaption(CPoint(100, rcCaption.bottom)), 0);
    bed.pCommandBars->m_bCustomizeMode = TRUE;
    EXPECT_EQ(pRibbon->HitTestCaption(rcCaption.TopLeft() + c.pt), 0);
    bed.pCommandBars->m_bCustomizeMode = FALSE;
    pRibbon->EnableFrameTheme(FALSE);
  }
}

TEST(RibbonInput, TheTabRowActsAsCaptionOnlyWhenTheLookSaysSo) {
  RibbonTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  bed.AddTab(L"Home");
  pRibbon->EnableFrameTheme(TRUE);
  ASSERT_TRUE(pRibbon->IsFrameThemeEnabled());
  pRibbon->CalcDockingLayout(600, kCommit);
  // The row's rectangle comes from the committed layout, so it has to be read after
  // CalcDockingLayout.
  const CRect rcRow = pRibbon->m_rcTabControl;
  ASSERT_FALSE(rcRow.IsRectEmpty());
  CXTPRibbonTab* pTab = pRibbon->GetTab(0);
  ASSERT_NE(pTab, nullptr);
  const CPoint ptOnTab = pTab->GetRect().CenterPoint();
  // A spot near the right end of the row, beyond the single tab. The assertion below stops the
  // test if the tab ever grows that far, because the later answers would then say nothing about
  // empty space.
  const CPoint ptEmpty(rcRow.right - 20, rcRow.CenterPoint().y);
  ASSERT_FALSE(pTab->GetRect().PtInRect(ptEmpty));
  CXTPRibbonPaintManager* pLook = pRibbon->GetRibbonPaintManager();
  ASSERT_NE(pLook, nullptr);
  // The themed frame alone is not enough; the row stays an ordinary tab strip until the paint
  // manager's flag is set.
  EXPECT_EQ(pRibbon->HitTestCaption(ptEmpty), 0);
  pLook->m_bTabRowAsCaption = TRUE;
  EXPECT_EQ(pRibbon->HitTestCaption(ptEmpty), HTCAPTION);
  EXPECT_EQ(pRibbon->HitTestCaption(ptOnTab), 0);
  // A navigation button of the strip counts only while it is shown.
  CXTPTabManagerNavigateButton* pButton =
      pRibbon->GetControlTab()->GetNavigateButtons()->GetAt(xtpTabNavigateButtonClose);
  // A 5 by 5 pixel rectangle centred on the point: two pixels to each side, plus one because the
  // right and bottom edges are excluded. It stays the same through both flag settings, so only
  // visibility decides the answer.
  pButton->m_rcButton = CRect(ptEmpty.x - 2, ptEmpty.y - 2, ptEmpty.x + 3, ptEmpty.y + 3);
  pButton->SetFlags(xtpTabNavigateButtonNone);
  EXPECT_EQ(pRibbon->HitTestCaption(ptEmpty), HTCAPTION);
  pButton->SetFlags(xtpTabNavigateButtonAlways);
  EXPECT_EQ(pRibbon->HitTestCaption(ptEmpty), 0);
  // The button is hidden and emptied again so that the zeros expected below come from the hidden
  // tabs and the missing frame theme, not from the button.
  pButton->SetFlags(xtpTabNavigateButtonNone);
  pButton->m_rcButton.SetRectEmpty();
  // Not without the themed frame, nor with the tabs hidden.
  pRibbon->m_bTabsVisible = FALSE;
  EXPECT_EQ(pRibbon->HitTestCaption(ptEmpty), 0);
  // Restored before the frame theme is switched off, so that each 0 has a single cause.
  pRibbon->m_bTabsVisible = TRUE;
  pRibbon->EnableFrameTheme(FALSE);
  EXPECT_EQ(pRibbon->HitTestCaption(ptEmpty), 0);
  pLook->m_bTabRowAsCaption = FALSE;
}

TEST(RibbonInput, CaptionClicksMoveTheWindowOrOpenTheSystemMenu) {
  RibbonTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  bed.AddTab(L"Home");
  pRibbon->EnableFrameTheme(TRUE);
  // The rectangle is set by hand and no layout follows, so the points below can be fixed numbers:
  // y = -4 is the caption's top row and x = 2 lies in the icon area.
  pRibbon->m_rcCaption = CRect(0, -4, 600, 26);
  SetSiteStyle(&bed.site, WS_SYSMENU | WS_THICKFRAME, WS_MAXIMIZE);
  struct Case {
    CPoint pt;
    UINT message;
    WPARAM wParam;
  };
  const Case cases[] = {
      {CPoint(200, 10), WM_NCLBUTTONDOWN, HTCAPTION},
      {CPoint(200, -4), WM_NCLBUTTONDOWN, HTTOP},
      {CPoint(2, 10), 0x0313, 0},
  };
  for (const Case& c : cases) {
    bed.site.m_nonClient.clear();
    pRibbon->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(c.pt));
    // Exactly one message has to reach the site for one click. The check is fatal because the
    // lines below index the first record.
    ASSERT_EQ(bed.site.m_nonClient.size(), 1u) << c.pt.x << "," << c.pt.y;
    EXPECT_EQ(bed.site.m_nonClient[0].message, c.message);
    // The two button messages carry a hit code in wParam, while 0x0313 carries the site's window
    // handle. The 0 in the table's third row is therefore never compared.
    if (c.message == 0x0313)
      EXPECT_EQ(bed.site.m_nonClient[0].wParam, reinterpret_cast<WPARAM>(bed.site.GetSafeHwnd()));
    else
      EXPECT_EQ(bed.site.m_nonClient[0].wParam, c.wParam);
  }
  // A double click in the caption goes to the window's default handling.
  bed.site.m_nonClient.clear();
  pRibbon->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, ClientPoint(CPoint(200, 10)));
  ASSERT_EQ(bed.site.m_nonClient.size(), 1u);
  EXPECT_EQ(bed.site.m_nonClient[0].message, static_cast<UINT>(WM_NCLBUTTONDBLCLK));
  EXPECT_EQ(bed.site.m_nonClient[0].wParam, static_cast<WPARAM>(HTCAPTION));
  // A right click shows the system menu at the point.
  bed.site.m_nonClient.clear();
  // The point lies well right of the icon area: a right click opens the menu from the plain
  // caption too, and it does so on the button's release.
  pRibbon->SendMessage(WM_RBUTTONUP, 0, ClientPoint(CPoint(200, 10)));
  ASSERT_EQ(bed.site.m_nonClient.size(), 1u);
  EXPECT_EQ(bed.site.m_nonClient[0].message, 0x0313u);
  // A maximised window does not size from its top row.
  SetSiteStyle(&bed.site, WS_MAXIMIZE, 0);
  bed.site.m_nonClient.clear();
  // This is the same point that gave HTTOP in the table above; only WS_MAXIMIZE has changed.
  pRibbon->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(CPoint(200, -4)));
  ASSERT_EQ(bed.site.m_nonClient.size(), 1u);
  EXPECT_EQ(bed.site.m_nonClient[0].wParam, static_cast<WPARAM>(HTCAPTION));
  SetSiteStyle(&bed.site, 0, WS_MAXIMIZE);
  pRibbon->EnableFrameTheme(FALSE);
}

TEST(RibbonInput, SystemCaptionButtonsAnswerThroughTheRibbonOnGlass) {
  XTP_DWM_FUNCTIONS dwm;
  dwm.pfnDwmIsCompositionEnabled = FakeDwm::IsEnabled;
  dwm.pfnDwmDefWindowProc = FakeDwm::DefProc;
  // The override points at the local table, so the table has to outlive its use. The inner block
  // destroys the bed first, and only then is the binding taken back.
  CXTPDwmApi::OverrideBinding(&dwm);
  {
    RibbonTestBed bed;
    CXTPRibbonBar* pRibbon = bed.pRibbon;
    pRibbon->EnableFrameTheme(TRUE);
    CXTPCommandBarsFrameHook* pHook = pRibbon->GetFrameHook();
    ASSERT_NE(pHook, nullptr);
    struct Case {
      BOOL bComposited;
      int x;
      LRESULT nExpected;
    };
    // The fake answers HTCLOSE at x = 650, and the ribbon turns that into HTTRANSPARENT, which
    // makes Windows ask the window underneath. At x = 300 the fake says HTCAPTION and the ribbon
    // keeps the point as its own client area. Without composition the fake's answer plays no part,
    // so 650 is client area as well.
    const Case cases[] = {
        {TRUE, 650, HTTRANSPARENT},
        {TRUE, 300, HTCLIENT},
        {FALSE, 650, HTCLIENT},
    };
    for (const Case& c : cases) {
      // The flag is set on the hook directly, so each case picks its own state of composition,
      // whatever the hook found when it was set up.
      pHook->m_bDwmEnabled = c.bComposited;
      // WM_NCHITTEST carries screen coordinates, unlike the client points of the button messages,
      // so no conversion is made here.
      EXPECT_EQ(pRibbon->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(c.x, 110)), c.nExpected) << c.x;
    }
    pHook->m_bDwmEnabled = FALSE;
    pRibbon->EnableFrameTheme(FALSE);
  }
  CXTPDwmApi::OverrideBinding(nullptr);
}

TEST(RibbonInput, DoubleClickOnTheSelectedTabMinimisesAndRestores) {
  for (BOOL bAllowed : {TRUE, FALSE}) {
    SCOPED_TRACE(bAllowed);
    LayoutTestBed bed;
    CXTPRibbonBar* pRibbon = bed.pRibbon;
    CXTPRibbonTab* pHome = bed.AddTab(L"Home");
    CXTPRibbonTab* pInsert = bed.AddTab(L"Insert");
    AddDescribedGroup(bed, pHome, "LL", 100, L"One");
    AddDescribedGroup(bed, pInsert, "LL", 200, L"Two");
    pRibbon->AllowMinimize(bAllowed);
    pRibbon->CalcDockingLayout(600, kCommit);
    const LPARAM lHome = ClientPoint(pHome->GetRect().CenterPoint());
    // Windows reports a double click as down, up, double click, up; the second press arrives as
    // WM_LBUTTONDBLCLK in place of a button down. The sequence is sent in full so that the first
    // click is handled as it would be in use.
    pRibbon->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lHome);
    pRibbon->SendMessage(WM_LBUTTONUP, 0, lHome);
    pRibbon->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, lHome);
    // Both passes share this line: with minimising allowed the ribbon is minimised now, and
    // otherwise the double click changes nothing.
    EXPECT_EQ(pRibbon->IsRibbonMinimized(), bAllowed);
    pRibbon->SendMessage(WM_LBUTTONUP, 0, lHome);
    // Minimising changes what the bar shows, so it is laid out again before the next clicks. The
    // point lHome is kept from the first layout.
    pRibbon->CalcDockingLayout(600, kCommit);
    pRibbon->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lHome);
    pRibbon->SendMessage(WM_LBUTTONUP, 0, lHome);
    pRibbon->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, lHome);
    pRibbon->SendMessage(WM_LBUTTONUP, 0, lHome);
    // In the allowed pass the second double click has restored the ribbon; in the other it was
    // never minimised.
    EXPECT_FALSE(pRibbon->IsRibbonMinimized());
    // A click on a minimised ribbon's tab can open its groups as a popup. Open popups are closed
    // and pending messages handled before the next part starts.
    bed.pCommandBars->ClosePopups();
    PumpTestMessages();
    // The first click of a pair on another tab selects it; the double
    // click that follows does not minimise.
    pRibbon->CalcDockingLayout(600, kCommit);
    const LPARAM lInsert = ClientPoint(pInsert->GetRect().CenterPoint());
    pRibbon->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lInsert);
    // The selection changes on the press already, before the button is released. By the time of
    // the double click Insert is therefore the selected tab, yet the ribbon must stay open.
    EXPECT_EQ(pRibbon->GetSelectedTab(), pInsert);
    pRibbon->SendMessage(WM_LBUTTONUP, 0, lInsert);
    pRibbon->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, lInsert);
    EXPECT_FALSE(pRibbon->IsRibbonMinimized());
  }
}

// A minimised ribbon: a click on a tab opens its groups as a popup, a
// second click on it closes the popup and leaves it closed.
TEST(RibbonInput, ClicksOnAMinimisedTabOpenAndCloseItsPopup) {
  LayoutTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPRibbonTab* pHome = bed.AddTab(L"Home");
  AddDescribedGroup(bed, pHome, "LL", 100, L"One");
  pRibbon->SetRibbonMinimized(TRUE);
  pRibbon->CalcDockingLayout(600, kCommit);
  CXTPRibbonControlTab* pStrip = pRibbon->GetControlTab();
  const LPARAM lHome = ClientPoint(pHome->GetRect().CenterPoint());
  pRibbon->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lHome);
  pRibbon->SendMessage(WM_LBUTTONUP, 0, lHome);
  EXPECT_TRUE(pStrip->IsPopupOpen());
  // This press lands on the tab that owns the open popup. It must not both close the popup and
  // open it again, which is why the state is checked after the release.
  pRibbon->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lHome);
  pRibbon->SendMessage(WM_LBUTTONUP, 0, lHome);
  EXPECT_FALSE(pStrip->IsPopupOpen());
  bed.pCommandBars->ClosePopups();
  PumpTestMessages();
}

// A click on the tab row of a minimised ribbon that closes the backstage
// view does nothing more; on a ribbon that is not minimised it goes on to
// select the tab.
TEST(RibbonInput, ATabClickThatClosesTheBackstageViewOfAMinimisedRibbonEndsThere) {
  for (BOOL bMinimized : {TRUE, FALSE}) {
    SCOPED_TRACE(bMinimized);
    LayoutTestBed bed;
    CXTPRibbonBar* pRibbon = bed.pRibbon;
    bed.AddTab(L"Home");
    CXTPRibbonTab* pInsert = bed.AddTab(L"Insert");
    AddDescribedGroup(bed, pInsert, "LL", 100, L"One");
    pRibbon->SetRibbonMinimized(bMinimized);
    pRibbon->CalcDockingLayout(600, kCommit);
    CBackstageStandIn* pView = CBackstageStandIn::OpenOn(pRibbon->AddSystemButton());
    // The ribbon is put into tracking mode, and the assertion below makes sure that it really sees
    // the view as open before the click is sent.
    pRibbon->SetTrackingMode(TRUE, FALSE, FALSE);
    ASSERT_TRUE(pRibbon->IsBackstageViewVisible());
    const LPARAM lInsert = ClientPoint(pInsert->GetRect().CenterPoint());
    pRibbon->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lInsert);
    pRibbon->SendMessage(WM_LBUTTONUP, 0, lInsert);
    EXPECT_FALSE(pView->IsTrackingMode());
    EXPECT_FALSE(pRibbon->GetControlTab()->IsPopupOpen());
    // Compares two truths: Insert is selected exactly when the ribbon is not minimised. In the
    // minimised pass the click is used up by closing the view, and the selection stays where it
    // was.
    EXPECT_EQ(pRibbon->GetSelectedTab() == pInsert, !bMinimized);
    bed.pCommandBars->ClosePopups();
    PumpTestMessages();
  }
}

TEST(RibbonInput, RightClicksOpenTheMenuOfWhatIsUnderThePoint) {
  LayoutTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPRibbonGroup* pGroup = AddDescribedGroup(bed, bed.AddTab(L"Home"), "LL", 100, L"One");
  pRibbon->CalcDockingLayout(600, kCommit);
  // The menu is read and emptied as the site sees it: an empty menu is not
  // tracked.
  CXTPControl* pTarget = nullptr;
  int nMenus = 0;
  // SendMessage returns only after the site has handled the message, so this handler has already
  // run when the assertions read nMenus and pTarget. It refers to those locals, which are
  // destroyed before the bed, so it is cleared at the end of the test.
  bed.site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
    if (m.message != XTPWM_TOOLBARCONTEXTMENU) return;
    ++nMenus;
    // The popup arrives as a pointer in lParam. The item with the XTP_ID_RIBBONCUSTOMIZE_ADD id
    // holds in its tag the control the menu was opened for, and that is how the test learns the
    // target.
    auto* pPopup = reinterpret_cast<CXTPPopupBar*>(m.lParam);
    CXTPControls* pItems = pPopup->GetControls();
    for (int i = 0; i < pItems->GetCount(); ++i)
      if (pItems->GetAt(i)->GetID() == XTP_ID_RIBBONCUSTOMIZE_ADD)
        pTarget = reinterpret_cast<CXTPControl*>(pItems->GetAt(i)->m_nTag);
    pItems->RemoveAll();
  };
  CXTPControl* pControl = pGroup->GetAt(1);
  pRibbon->SendMessage(WM_RBUTTONUP, 0, ClientPoint(pControl->GetRect().CenterPoint()));
  EXPECT_EQ(nMenus, 1);
  EXPECT_EQ(pTarget, pControl);
  // The group's caption strip stands for its collapsed-group button.
  CRect rcGroup = pGroup->GetRect();
  // Three pixels above the group's bottom edge is inside the caption strip, below the buttons.
  pRibbon->SendMessage(WM_RBUTTONUP, 0, ClientPoint(CPoint(rcGroup.CenterPoint().x, rcGroup.bottom - 3)));
  EXPECT_EQ(nMenus, 2);
  EXPECT_EQ(pTarget, pGroup->GetControlGroupPopup());
  // The site may take the click (0x2859 answered 1).
  bed.site.answers[0x2859] = 1;
  // The same click as the first one, but with the site's answer of 1 no menu is built, so the
  // count stays at 2.
  pRibbon->SendMessage(WM_RBUTTONUP, 0, ClientPoint(pControl->GetRect().CenterPoint()));
  EXPECT_EQ(nMenus, 2);
  bed.site.answers.clear();
  bed.site.onMessage = nullptr;
}

TEST(RibbonInput, WheelTurnsTheTabsOverAnEnabledSite) {
  LayoutTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  bed.AddTab(L"Home");
  bed.AddTab(L"Insert");
  bed.AddTab(L"View");
  pRibbon->CalcDockingLayout(600, kCommit);
  CRect rc;
  pRibbon->GetWindowRect(&rc);
  ::SetWindowPos(bed.site.GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  CursorParking parking;
  // OnTabsMouseWheel is given only a direction, so the place has to come from the real cursor. The
  // line below confirms that the ribbon is the window at that point and not some other window of
  // the desktop.
  ASSERT_TRUE(::SetCursorPos(rc.left + 300, rc.top + 80));
  ASSERT_EQ(::WindowFromPoint(CPoint(rc.left + 300, rc.top + 80)), pRibbon->GetSafeHwnd());
  // TRUE moves to the next tab and FALSE to the previous one.
  EXPECT_TRUE(pRibbon->OnTabsMouseWheel(TRUE));
  EXPECT_EQ(pRibbon->GetCurSel(), 1);
  EXPECT_TRUE(pRibbon->OnTabsMouseWheel(FALSE));
  EXPECT_EQ(pRibbon->GetCurSel(), 0);
  // The manager offers the wheel to the ribbon menu bar.
  MSG msg = {bed.site.GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)),
             MAKELPARAM(rc.left + 300, rc.top + 80)};
  // A delta of -120 is one notch towards the user, which counts as "next": the selection goes from
  // tab 0 to tab 1.
  EXPECT_TRUE(bed.pCommandBars->PreTranslateFrameMessage(&msg));
  EXPECT_EQ(pRibbon->GetCurSel(), 1);
  // Over a disabled site nothing turns.
  bed.site.EnableWindow(FALSE);
  EXPECT_FALSE(pRibbon->OnTabsMouseWheel(TRUE));
  EXPECT_EQ(pRibbon->GetCurSel(), 1);
  // Enabled again before the last check, so that the refusal there is due to the cursor's place
  // alone.
  bed.site.EnableWindow(TRUE);
  // Away from the ribbon neither.
  ::SetCursorPos(rc.left + 300, rc.bottom + 50);
  EXPECT_FALSE(pRibbon->OnTabsMouseWheel(TRUE));
  EXPECT_EQ(pRibbon->GetCurSel(), 1);
}

TEST(RibbonInput, AltWithDigitsAndMnemonics) {
  RibbonTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  bed.AddTab(L"&Home");
  bed.AddTab(L"Page&0");
  CXTPRibbonQuickAccessControls* pQuickAccess = pRibbon->GetQuickAccessControls();
  // Digits go to visible controls only: with 501 hidden, 1 means 502, 2 means 503, and 3 has no
  // control and is refused.
  pQuickAccess->Add(xtpControlButton, 501)->SetVisible(FALSE);  // not counted
  pQuickAccess->Add(xtpControlButton, 502);
  pQuickAccess->Add(xtpControlButton, 503);
  pRibbon->CalcDockingLayout(600, kCommit);
  for (UINT nId : {501u, 502u, 503u}) bed.site.AddCommandHandler(nId);
  // Drops what the site has recorded during the set-up, so that the command count below starts at
  // zero.
  bed.site.Clear();
  // Alt+1: the first visible quick access control.
  EXPECT_TRUE(pRibbon->OnSysKeyDown('1'));
  ASSERT_EQ(bed.site.Count(WM_COMMAND), 1);
  EXPECT_EQ(bed.site.Messages(WM_COMMAND)[0].wParam, 502u);
  // Tracking is ended after each key so that the next one starts from the same idle state.
  pRibbon->SetTrackingMode(FALSE);
  EXPECT_TRUE(pRibbon->OnSysKeyDown('2'));
  EXPECT_EQ(bed.site.Messages(WM_COMMAND).back().wParam, 503u);
  pRibbon->SetTrackingMode(FALSE);
  EXPECT_FALSE(pRibbon->OnSysKeyDown('3'));
  // Alt+0 is no quick access key: it picks the tab whose mnemonic is 0.
  EXPECT_TRUE(pRibbon->OnSysKeyDown('0'));
  EXPECT_EQ(pRibbon->GetCurSel(), 1);
  EXPECT_TRUE(pRibbon->IsTrackingMode());
  EXPECT_TRUE(pRibbon->GetControlTab()->IsFocused());
  pRibbon->SetTrackingMode(FALSE);
  EXPECT_TRUE(pRibbon->OnSysKeyDown('H'));
  EXPECT_EQ(pRibbon->GetCurSel(), 0);
  pRibbon->SetTrackingMode(FALSE);
  // With the mnemonic gone, neither the quick access controls nor the tabs claim the 0.
  pRibbon->GetTab(1)->SetCaption(L"Page");
  EXPECT_FALSE(pRibbon->OnSysKeyDown('0'));
  // A disabled quick access control leaves its digit to the tabs.
  pRibbon->GetTab(1)->SetCaption(L"Page&1");
  // Index 1 is control 502, since the index counts the hidden 501 as well. The disabled control
  // still owns digit 1: it does not pass to 503, so no command is sent and the tab "Page&1" is
  // selected instead.
  pQuickAccess->GetAt(1)->SetEnabled(FALSE);
  const int nCommands = bed.site.Count(WM_COMMAND);
  EXPECT_TRUE(pRibbon->OnSysKeyDown('1'));
  EXPECT_EQ(pRibbon->GetCurSel(), 1);
  EXPECT_EQ(bed.site.Count(WM_COMMAND), nCommands);
  pRibbon->SetTrackingMode(FALSE);
  // Alt alone enters the tabs with level-one tips.
  EXPECT_TRUE(pRibbon->OnSysKeyDown(VK_MENU));
  EXPECT_TRUE(pRibbon->IsTrackingMode());
  // The strip takes the keyboard (it stands for its selected tab).
  EXPECT_TRUE(pRibbon->GetControlTab()->IsFocused());
  EXPECT_EQ(bed.pCommandBars->m_nKeyboardTipsLevel, 1);
  pRibbon->SetTrackingMode(FALSE);
}

TEST(RibbonInput, QuickAccessTipsAreNumberedUpToEighteen) {
  RibbonTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  pTab->SetKeyboardTip(L"H");
  bed.AddTab(L"Insert");
  pRibbon->AddSystemButton()->SetKeyboardTip(L"F");
  CXTPRibbonQuickAccessControls* pQuickAccess = pRibbon->GetQuickAccessControls();
  // Ids 300 to 319. Hiding the one at index 4 leaves nineteen visible controls, one more than
  // there are numbers for.
  for (int i = 0; i < 20; ++i) pQuickAccess->Add(xtpControlButton, 300 + i);
  pQuickAccess->GetAt(4)->SetVisible(FALSE);
  pRibbon->ShowQuickAccessBelow(TRUE);
  // A width of 2000 is meant to leave room for the whole quick access row; the size of the map is
  // checked further down.
  pRibbon->CalcDockingLayout(2000, kCommit);
  CXTPCommandBars* pCommandBars = bed.pCommandBars;
  pCommandBars->m_nKeyboardTipsLevel = 1;
  pRibbon->CreateKeyboardTips();
  std::map<int, CXTPCommandBarKeyboardTip*> byId;
  int nTabs = 0;
  CXTPCommandBarKeyboardTip* pSystem = nullptr;
  for (CXTPCommandBarKeyboardTip* pTip : TipsOf(pCommandBars)) {
    // The tips are sorted by their owner: tabs are only counted, the system button's tip is kept
    // apart, and the remaining ones have to be controls and are filed by id.
    if (dynamic_cast<CXTPRibbonTab*>(pTip->m_pOwner)) {
      ++nTabs;
      EXPECT_EQ(pTip->m_nAlign, xtpKeyboardTipAlignCenterX);
      continue;
    }
    auto* pControl = dynamic_cast<CXTPControl*>(pTip->m_pOwner);
    ASSERT_NE(pControl, nullptr);
    if (pControl == pRibbon->GetSystemButton()) {
      pSystem = pTip;
      continue;
    }
    byId[pControl->GetID()] = pTip;
  }
  EXPECT_EQ(nTabs, 2);
  ASSERT_NE(pSystem, nullptr);
  EXPECT_EQ(pSystem->m_strTip, CString(L"F"));
  EXPECT_EQ(pSystem->m_nAlign, xtpKeyboardTipAlignCenterX | xtpKeyboardTipAlignCenterY);
  // Visible controls 1..18 (id 304 is hidden and takes no number).
  EXPECT_EQ(byId.size(), 18u);
  EXPECT_EQ(byId.count(304), 0u);
  struct Expect {
    int nId;
    const wchar_t* pszTip;
  };
  // 309 is the ninth visible control, because 304 takes no number, so it gets "9". 310 is the
  // tenth and starts the two-digit row at "01", which ends with "09" at 318, the eighteenth.
  for (const Expect& e : {Expect{300, L"1"}, Expect{309, L"9"}, Expect{310, L"01"},
                          Expect{318, L"09"}}) {
    ASSERT_EQ(byId.count(e.nId), 1u) << e.nId;
    EXPECT_EQ(byId[e.nId]->m_strTip, CString(e.pszTip)) << e.nId;
  }
  EXPECT_EQ(byId.count(319), 0u);  // the nineteenth has none
  CXTPControl* pFirst = pQuickAccess->GetAt(0);
  // Quick access tips are centred across the control and anchored 11 pixels above its bottom edge.
  EXPECT_EQ(byId[300]->m_pt, CPoint(pFirst->GetRect().CenterPoint().x, pFirst->GetRect().bottom - 11));
  pCommandBars->HideKeyboardTips();
}

TEST(RibbonInput, GroupTipsArePlacedByWhereTheControlStands) {
  LayoutTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPRibbonGroup* pGroup = AddDescribedGroup(bed, bed.AddTab(L"Home"), "LSSS", 100, L"One");
  for (int i = 0; i < pGroup->GetCount(); ++i) pGroup->GetAt(i)->SetKeyboardTip(L"K");
  pRibbon->CalcDockingLayout(600, kCommit);
  // Level two is the level of the controls inside the tab's groups; level one, used by other
  // tests, gives tips to the tabs and the quick access controls.
  bed.pCommandBars->m_nKeyboardTipsLevel = 2;
  pRibbon->CreateKeyboardTips();
  const CRect rcGroup = pGroup->GetRect();
  // Two pixels below the real top of the caption strip. For a group from y = 0 to 90 with a
  // caption 16 high this gives 76: the large button's tip then stands at 74 and the small ones at
  // 2, 37 and 74.
  const int nCaptionTop = rcGroup.bottom - pGroup->GetGroupCaptionHeight() + 2;
  std::map<CXTPControl*, CXTPCommandBarKeyboardTip*> tips;
  for (CXTPCommandBarKeyboardTip* pTip : TipsOf(bed.pCommandBars))
    tips[dynamic_cast<CXTPControl*>(pTip->m_pOwner)] = pTip;
  // The large button: centred on the caption's top.
  CXTPControl* pLarge = pGroup->GetAt(0);
  ASSERT_EQ(pLarge->GetStyle(), xtpButtonIconAndCaptionBelow);
  EXPECT_EQ(tips[pLarge]->m_pt, CPoint(pLarge->GetRect().CenterPoint().x, nCaptionTop - 2));
  EXPECT_EQ(tips[pLarge]->m_nAlign, 5);
  // Small buttons: 11 in, at the top, the middle and the bottom third.
  const int ys[] = {rcGroup.top + 2, (nCaptionTop + rcGroup.top) / 2 - 1, nCaptionTop - 2};
  for (int i = 0; i < 3; ++i) {
    CXTPControl* pSmall = pGroup->GetAt(1 + i);
    EXPECT_EQ(tips[pSmall]->m_pt, CPoint(pSmall->GetRect().left + 11, ys[i])) << i;
    EXPECT_EQ(tips[pSmall]->m_nAlign, 4);
    EXPECT_TRUE(tips[pSmall]->m_bVisible);
  }
  // The collapsed-group button is hidden: its tip exists but is not shown,
  // with the prefix "Z".
  CXTPCommandBarKeyboardTip* pZ = tips[pGroup->GetControlGroupPopup()];
  // Looking up a missing key in the map yields a null pointer, so this is what proves that the
  // hidden button has a tip at all.
  ASSERT_NE(pZ, nullptr);
  EXPECT_EQ(pZ->m_strPrefix, CString(L"Z"));
  EXPECT_FALSE(pZ->m_bVisible);
  bed.pCommandBars->HideKeyboardTips();
}

TEST(RibbonInput, ArrowsMoveBetweenGroupControlsAndRowsWrap) {
  LayoutTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  // Two columns of three small buttons: rows (0, 3), (1, 4), (2, 5).
  CXTPRibbonGroup* pGroup = AddDescribedGroup(bed, bed.AddTab(L"Home"), "SSSSSS", 100, L"One");
  pRibbon->CalcDockingLayout(600, kCommit);
  // The table below depends on this arrangement, so the test stops if controls 0 and 3 do not
  // share a row with 0 on the left.
  ASSERT_EQ(pGroup->GetAt(0)->GetRect().top, pGroup->GetAt(3)->GetRect().top);
  ASSERT_LT(pGroup->GetAt(0)->GetRect().left, pGroup->GetAt(3)->GetRect().left);
  pRibbon->SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
  // Positions in the group are translated with GetIndex, because SetSelected takes the control's
  // index in the whole bar.
  auto select = [&](int n) { pRibbon->SetSelected(pGroup->GetAt(n)->GetIndex(), xtpSelectByKeyboard); };
  auto selected = [&]() { return pRibbon->GetControl(pRibbon->GetSelected()); };
  struct Case {
    int nFrom;
    int nKey;
    int nTo;
  };
  // xtpKeyPopup moves down and xtpKeyBack moves up within a column, while left and right stay in
  // the row. From 0, left wraps to 3, the row's other end; from 2, down has nowhere to go and the
  // selection stays.
  const Case cases[] = {
      {0, xtpKeyRight, 3}, {3, xtpKeyRight, 0},  // the rightmost wraps to the row's start
      {0, xtpKeyLeft, 3},  {4, xtpKeyLeft, 1},   {0, xtpKeyPopup, 1},
      {1, xtpKeyPopup, 2}, {2, xtpKeyPopup, 2},  // nothing below: stays
      {5, xtpKeyBack, 4},
  };
  for (const Case& c : cases) {
    select(c.nFrom);
    EXPECT_TRUE(pRibbon->ProcessSpecialKey(c.nKey));
    EXPECT_EQ(selected(), pGroup->GetAt(c.nTo)) << c.nFrom << " key " << c.nKey;
  }
  // Up from the top row reaches the tab strip.
  select(0);
  pRibbon->ProcessSpecialKey(xtpKeyBack);
  EXPECT_TRUE(pRibbon->GetControlTab()->IsFocused());
  pRibbon->SetTrackingMode(FALSE);
}

TEST(RibbonInput, GroupControlTooltipsStandByTheGroupArea) {
  LayoutTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPRibbonGroup* pGroup = AddDescribedGroup(bed, bed.AddTab(L"Home"), "LL", 100, L"One");
  pGroup->GetAt(0)->SetTooltip(L"Paste");
  CXTPControl* pOutside = pRibbon->GetQuickAccessControls()->Add(xtpControlButton, 600);
  pOutside->SetTooltip(L"Save");
  pRibbon->CalcDockingLayout(600, kCommit);
  TOOLINFO ti = {};
  ti.cbSize = sizeof(ti);
  // -1 means that no tool was found. On a hit the structure is filled with the tool's rectangle
  // and text.
  ASSERT_NE(pRibbon->OnToolHitTest(pGroup->GetAt(0)->GetRect().CenterPoint(), &ti), -1);
  // The rectangle is that of the whole group area, not of the button.
  EXPECT_EQ(CRect(ti.rect), pRibbon->m_rcGroups);
  // The text handed out by the hit test has to be released by the caller, and this must happen
  // before the structure is cleared for the next query, or the pointer would be lost.
  CXTPToolTipContext::FreeToolText(ti.lpszText);
  ti = {};
  ti.cbSize = sizeof(ti);
  ASSERT_TRUE(pOutside->IsVisible());
  ASSERT_NE(pRibbon->OnToolHitTest(pOutside->GetRect().CenterPoint(), &ti), -1);
  // A control outside the groups reports its own rectangle.
  EXPECT_EQ(CRect(ti.rect), pOutside->GetRect());
  CXTPToolTipContext::FreeToolText(ti.lpszText);
}

TEST(RibbonInput, SiteMessagesWhileTracking) {
  LayoutTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPRibbonGroup* pGroup = AddDescribedGroup(bed, bed.AddTab(L"Home"), "LL", 100, L"One");
  bed.AddTab(L"Insert");
  pRibbon->CalcDockingLayout(600, kCommit);
  HWND hSite = bed.site.GetSafeHwnd();
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  LRESULT lResult = 0;
  // Not tracking: the ribbon leaves the site's messages alone.
  wParam = MAKEWPARAM(0, static_cast<WORD>(-120));
  // OnHookMessage answers 0 for a message it leaves to the site and 1 for one it has used up. The
  // same wheel message is sent again below, once tracking is on.
  EXPECT_EQ(pRibbon->OnHookMessage(hSite, WM_MOUSEWHEEL, wParam, lParam, lResult), 0);
  EXPECT_EQ(pRibbon->GetCurSel(), 0);

  pRibbon->SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
  pRibbon->SetSelected(pGroup->GetAt(1)->GetIndex(), xtpSelectByKeyboard);
  // The wheel turns the tabs, down to the next.
  EXPECT_EQ(pRibbon->OnHookMessage(hSite, WM_MOUSEWHEEL, wParam, lParam, lResult), 1);
  EXPECT_EQ(pRibbon->GetCurSel(), 1);
  // The wheel has moved on to the second tab. The group under test belongs to the first, so the
  // tab, the tracking mode and the selection are all set up again.
  pRibbon->SetCurSel(0);
  pRibbon->SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
  pRibbon->SetSelected(pGroup->GetAt(1)->GetIndex(), xtpSelectByKeyboard);
  ASSERT_TRUE(pRibbon->IsTrackingMode());
  // The context-menu key shows the selected control's menu.
  CXTPControl* pTarget = nullptr;
  bed.site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
    if (m.message != XTPWM_TOOLBARCONTEXTMENU) return;
    CXTPControls* pItems = reinterpret_cast<CXTPPopupBar*>(m.lParam)->GetControls();
    for (int i = 0; i < pItems->GetCount(); ++i)
      if (pItems->GetAt(i)->GetID() == XTP_ID_RIBBONCUSTOMIZE_ADD)
        pTarget = reinterpret_cast<CXTPControl*>(pItems->GetAt(i)->m_nTag);
    pItems->RemoveAll();
  };
  wParam = reinterpret_cast<WPARAM>(hSite);
  // Windows sends WM_CONTEXTMENU with -1 in place of a position when the menu is asked for from
  // the keyboard. There is no point to test then, so the menu is for the selected control.
  lParam = -1;
  EXPECT_EQ(pRibbon->OnHookMessage(hSite, WM_CONTEXTMENU, wParam, lParam, lResult), 1);
  EXPECT_EQ(pTarget, pGroup->GetAt(1));
  bed.site.onMessage = nullptr;
  // F10 leaves tracking.
  wParam = VK_F10;
  lParam = 0;
  EXPECT_EQ(pRibbon->OnHookMessage(hSite, WM_KEYDOWN, wParam, lParam, lResult), 1);
  EXPECT_FALSE(pRibbon->IsTrackingMode());
}

TEST(RibbonInput, TheGroupUnderTheMouseIsHighlighted) {
  LayoutTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pOne = AddDescribedGroup(bed, pTab, "LL", 100, L"One");
  CXTPRibbonGroup* pTwo = AddDescribedGroup(bed, pTab, "LL", 200, L"Two");
  pRibbon->CalcDockingLayout(600, kCommit);
  ::SetForegroundWindow(bed.site.GetSafeHwnd());
  // Windows may refuse to bring a window to the foreground, so the test stops here if the site did
  // not get there.
  ASSERT_EQ(::GetForegroundWindow(), bed.site.GetSafeHwnd());
  const CRect rcOne = pOne->GetRect();
  // Two pixels in from the left and three up from the bottom is in the group's caption strip, so
  // the group is found without a button under the mouse.
  pRibbon->SendMessage(WM_MOUSEMOVE, 0, ClientPoint(CPoint(rcOne.left + 2, rcOne.bottom - 3)));
  EXPECT_EQ(pRibbon->GetHighlightedGroup(), pOne);
  const CRect rcTwo = pTwo->GetRect();
  pRibbon->SendMessage(WM_MOUSEMOVE, 0, ClientPoint(CPoint(rcTwo.left + 2, rcTwo.bottom - 3)));
  EXPECT_EQ(pRibbon->GetHighlightedGroup(), pTwo);
  pRibbon->SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(pRibbon->GetHighlightedGroup(), nullptr);
  // Not while the ribbon is minimised (no groups shown).
  pRibbon->SetRibbonMinimized(TRUE);
  pRibbon->CalcDockingLayout(600, kCommit);
  // The rectangle is the one from before minimising: the point where group Two used to stand must
  // no longer find it.
  pRibbon->SendMessage(WM_MOUSEMOVE, 0, ClientPoint(CPoint(rcTwo.left + 2, rcTwo.bottom - 3)));
  EXPECT_EQ(pRibbon->GetHighlightedGroup(), nullptr);
}

TEST(RibbonInput, TheSizingEdgeSetsTheSitesCursor) {
  RibbonTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  bed.AddTab(L"Home");
  pRibbon->EnableFrameTheme(TRUE);
  pRibbon->m_rcCaption = CRect(0, 0, 600, 26);
  SetSiteStyle(&bed.site, WS_THICKFRAME, WS_MAXIMIZE);
  struct Case {
    CPoint pt;
    BOOL bForwarded;
  };
  CursorParking parking;
  // The caption starts at y = 0 here, so row 2 is on the sizing edge and row 12 is past it.
  for (const Case& c : {Case{CPoint(200, 2), TRUE}, Case{CPoint(200, 12), FALSE}}) {
    CPoint ptScreen = c.pt;
    // WM_SETCURSOR carries a hit code but no coordinates, so the real cursor has to be moved to
    // the point, in screen coordinates.
    pRibbon->ClientToScreen(&ptScreen);
    ASSERT_TRUE(::SetCursorPos(ptScreen.x, ptScreen.y));
    bed.site.m_setCursor.clear();
    const LRESULT lResult = pRibbon->SendMessage(
        WM_SETCURSOR, reinterpret_cast<WPARAM>(pRibbon->GetSafeHwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    // Looking for any record is not enough, because default handling of WM_SETCURSOR may also pass
    // it to the parent. What counts is that HTCLIENT was replaced by HTTOP in the first one.
    const BOOL bForwarded = !bed.site.m_setCursor.empty() &&
                            bed.site.m_setCursor[0].lParam == MAKELPARAM(HTTOP, WM_MOUSEMOVE);
    EXPECT_EQ(bForwarded, c.bForwarded) << c.pt.y;
    // TRUE tells Windows that the cursor has been set and ends the handling. For the other case
    // the result is left open.
    if (c.bForwarded) {
      EXPECT_EQ(lResult, TRUE);
    }
  }
  pRibbon->EnableFrameTheme(FALSE);
}

TEST(RibbonInput, WithoutTabsTheBarControlsTakeLevelOneTips) {
  RibbonTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPControl* pButton = pRibbon->GetControls()->Add(xtpControlButton, 800);
  pButton->SetCaption(L"Print");
  pButton->SetRect(CRect(100, 30, 140, 52));
  CXTPControl* pNoFocus = pRibbon->GetControls()->Add(xtpControlButton, 801);
  pNoFocus->SetCaption(L"Skip");
  // A control that is skipped by the keyboard focus gets no tip, so just one tip is expected
  // although both buttons have a caption.
  pNoFocus->SetFlags(xtpFlagSkipFocus);
  bed.pCommandBars->m_nKeyboardTipsLevel = 1;
  pRibbon->CreateKeyboardTips();
  std::vector<CXTPCommandBarKeyboardTip*> tips = TipsOf(bed.pCommandBars);
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0]->m_pOwner, pButton);
  // The tip stands 12 pixels in from the button's left edge, 100 + 12, and halfway down, (30 + 52)
  // / 2 = 41.
  EXPECT_EQ(tips[0]->m_pt, CPoint(112, 41));
  EXPECT_EQ(tips[0]->m_nAlign, 0);
  bed.pCommandBars->HideKeyboardTips();
}
