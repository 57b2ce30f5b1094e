// The backstage view on a real site: opening and closing, the menu layout
// and its metrics, the default item, keyboard focus, the mouse rules, tab
// pages placed beside the menu, the site's children hidden while it shows,
// and its hook answers.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "mfc/win/PropertyPage.h"
#include "xtp/backstage/tests/BackstageTesting.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerImageHandle.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonTabTheme.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"

namespace {

using backstage_testing::BackstageTestBed;
using backstage_testing::CreatePageWindow;
using backstage_testing::ScopedScreenDpi;

// The null source window stands for the screen, and the count of 2 converts both corners of the
// rectangle, so the result is in client coordinates of hParent and can be compared with layout
// values.
CRect WindowRectIn(HWND hWnd, HWND hParent) {
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  ::MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

TEST(BackstageView, OpensEmptyBelowTheRibbonAndClosesAgain) {
  // Pins the screen to 96 dpi because the widths expected below, such as 132, are the values for
  // that resolution.
  ScopedScreenDpi dpi(96);
  BackstageTestBed bed;
  ASSERT_TRUE(bed.Open());
  ASSERT_TRUE(bed.IsOpen());
  EXPECT_TRUE(bed.pView->IsTrackingMode());
  EXPECT_TRUE(bed.pSystemButton->IsPopupOpen());
  EXPECT_TRUE(bed.pRibbon->IsBackstageViewVisible());
  EXPECT_EQ(bed.pView->GetMenuWidth(), 132);
  EXPECT_EQ(bed.pView->GetActivePage(), nullptr);

  // The view covers the site's client area below the caption and tabs.
  CRect rcSite;
  ::GetClientRect(bed.site.GetSafeHwnd(), &rcSite);
  // The view starts under the tabs, the caption, one more pixel and the frame's top border. The
  // sum is taken from the ribbon's own getters, so the test holds for whatever heights the ribbon
  // reports.
  const int nTop = bed.pRibbon->GetTabsHeight() + bed.pRibbon->GetCaptionHeight() + 1 +
                   bed.pRibbon->GetFrameTopBorder();
  EXPECT_EQ(WindowRectIn(bed.ViewHwnd(), bed.site.GetSafeHwnd()),
            CRect(0, nTop, rcSite.right, rcSite.bottom));

  // With no items the search for the next focusable one has nothing to find; it must end and leave
  // the focus empty in both directions.
  bed.Key(VK_DOWN);
  bed.Key(VK_UP);
  EXPECT_EQ(bed.pView->GetFocusedControl(), nullptr);

  // Drops the messages recorded while opening, so the count at the end covers only what the
  // closing sends.
  bed.site.Clear();
  bed.Key(VK_ESCAPE);
  EXPECT_FALSE(bed.IsOpen());
  EXPECT_FALSE(bed.pView->IsTrackingMode());
  EXPECT_FALSE(bed.pSystemButton->IsPopupOpen());
  EXPECT_FALSE(bed.pRibbon->IsBackstageViewVisible());
  EXPECT_EQ(bed.site.Count(0x285D), 1);
}

TEST(BackstageView, TheSystemButtonOpensItInsteadOfAMenu) {
  BackstageTestBed bed;
  bed.pView->AddCommand(10);
  // Goes through the ribbon's own popup handling with the button's index, not through the test
  // bed's Open, and must end in the same state: view open, button marked open and focus on the
  // view's window.
  ASSERT_TRUE(bed.pRibbon->SetOpenPopup(bed.pSystemButton->GetIndex()));
  EXPECT_TRUE(bed.IsOpen());
  EXPECT_TRUE(bed.pSystemButton->IsPopupOpen());
  EXPECT_EQ(bed.pView->GetSystemButton(), bed.pSystemButton);
  EXPECT_EQ(::GetFocus(), bed.ViewHwnd());
  bed.Key(VK_ESCAPE);
  EXPECT_FALSE(bed.IsOpen());
  EXPECT_FALSE(bed.pSystemButton->IsPopupOpen());
  // The link to the button lasts only while the view is open; a caller that reads it after closing
  // gets null.
  EXPECT_EQ(bed.pView->GetSystemButton(), nullptr);
}

TEST(BackstageView, OpensOnlyForTheSystemButton) {
  BackstageTestBed bed;
  // A real control of the same ribbon, so the refusal depends on which control asks and not on the
  // ribbon it belongs to. Null is refused in the same way, and neither call leaves the view half
  // open.
  CXTPControl* pOther = bed.pRibbon->GetControls()->Add(xtpControlButton, 5);
  EXPECT_FALSE(bed.pView->Popup(pOther, FALSE));
  EXPECT_FALSE(bed.IsOpen());
  EXPECT_FALSE(bed.pView->Popup(nullptr, FALSE));
  EXPECT_FALSE(bed.IsOpen());
}

TEST(BackstageView, EveryClosingPathClosesIt) {
  enum Path { kEscape, kCancelCommand, kSiteHookClose, kCloseCall };
  // Each path gets a new test bed, so no path can pass because an earlier one had already closed
  // the view.
  for (Path path : {kEscape, kCancelCommand, kSiteHookClose, kCloseCall}) {
    SCOPED_TRACE(static_cast<int>(path));
    BackstageTestBed bed;
    ASSERT_TRUE(bed.Open());
    switch (path) {
      case kEscape:
        bed.Key(VK_ESCAPE);
        break;
      case kCancelCommand:
        bed.Send(WM_COMMAND, IDCANCEL);
        break;
      case kSiteHookClose: {
        WPARAM w = 0;
        LPARAM l = 0;
        LRESULT r = 0;
        // The view closes although the answer is 0, the same answer a plain WM_SIZE gets in
        // HookAnswers. The return value alone therefore does not tell whether the view has closed.
        EXPECT_EQ(bed.pView->OnHookMessage(bed.site.GetSafeHwnd(), WM_CLOSE, w, l, r), 0);
        break;
      }
      case kCloseCall:
        bed.pView->Close();
        break;
    }
    EXPECT_FALSE(bed.IsOpen());
    EXPECT_FALSE(bed.pSystemButton->IsPopupOpen());
  }
}

TEST(BackstageView, HookAnswers) {
  struct Case {
    UINT message;
    WPARAM wParam;
    BOOL bSiteEnabled;
    int nAnswer;
    bool bStaysOpen;
  };
  // Escape gives 1 and closes only while the site is enabled. With the site disabled, as a modal
  // dialog leaves its owner, the same key gives 2 and the view stays. Other keys, the release of
  // Escape and the mouse wheel also give 2, while WM_SIZE gives 0.
  const Case cases[] = {
      {WM_KEYDOWN, VK_ESCAPE, TRUE, 1, false}, {WM_KEYDOWN, VK_ESCAPE, FALSE, 2, true},
      {WM_KEYDOWN, 'A', TRUE, 2, true},        {WM_KEYUP, VK_ESCAPE, TRUE, 2, true},
      {WM_MOUSEWHEEL, 0, TRUE, 2, true},       {WM_SIZE, 0, TRUE, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    SCOPED_TRACE(c.wParam);
    BackstageTestBed bed;
    ASSERT_TRUE(bed.Open());
    ::EnableWindow(bed.site.GetSafeHwnd(), c.bSiteEnabled);
    WPARAM w = c.wParam;
    LPARAM l = 0;
    LRESULT r = 0;
    EXPECT_EQ(bed.pView->OnHookMessage(nullptr, c.message, w, l, r), c.nAnswer);
    EXPECT_EQ(bed.IsOpen(), c.bStaysOpen);
    ::EnableWindow(bed.site.GetSafeHwnd(), TRUE);
  }
}

TEST(BackstageView, FollowsTheSiteWhenItIsResized) {
  BackstageTestBed bed;
  ASSERT_TRUE(bed.Open());
  ::SetWindowPos(bed.site.GetSafeHwnd(), nullptr, 0, 0, 500, 260,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CRect rcSite, rcView;
  ::GetClientRect(bed.site.GetSafeHwnd(), &rcSite);
  // SetWindowPos sends its size messages before it returns, so the view must already have the new
  // size here, with no message loop run in between.
  rcView = WindowRectIn(bed.ViewHwnd(), bed.site.GetSafeHwnd());
  EXPECT_EQ(rcView.right, rcSite.right);
  EXPECT_EQ(rcView.bottom, rcSite.bottom);
}

TEST(BackstageView, MetricsFollowTheScreenDpiAbove96) {
  struct Case {
    int nDpi;
    int nMenuWidth, nCommandHeight, nTabHeight;
  };
  // 72 dpi gives the values of 96: the metrics never shrink. At 144 dpi the width grows by the
  // full half, 132 to 198, but the heights do not: 26 becomes 34 and not 39, and 37 becomes 52.
  // The inset of 6, the top margin of 7 and the gaps stay unscaled.
  for (const Case& c : {Case{72, 132, 26, 37}, Case{96, 132, 26, 37}, Case{144, 198, 34, 52}}) {
    SCOPED_TRACE(c.nDpi);
    ScopedScreenDpi dpi(c.nDpi);
    BackstageTestBed bed;
    CXTPControl* pCommand = bed.pView->AddCommand(10);
    CXTPControl* pTab = bed.pView->AddTab(nullptr, 11);
    CXTPControl* pSecond = bed.pView->AddCommand(12);
    ASSERT_TRUE(bed.Open());
    EXPECT_EQ(bed.pView->GetMenuWidth(), c.nMenuWidth);
    // Commands sit inside the column by the painter's inset; tabs span it.
    EXPECT_EQ(pCommand->GetRect(), CRect(6, 7, c.nMenuWidth - 6, 7 + c.nCommandHeight));
    // Two pixels separate a command from the tab below it, one pixel a tab from the next command.
    // At 96 dpi the command ends at 7 + 26 = 33, the tab runs from 35 to 72 and the second command
    // starts at 73. At 144 dpi the tab runs from 43 to 95 and the command starts at 96.
    const int yTab = 7 + c.nCommandHeight + 2;
    EXPECT_EQ(pTab->GetRect(), CRect(0, yTab, c.nMenuWidth, yTab + c.nTabHeight));
    EXPECT_EQ(pSecond->GetRect().top, yTab + c.nTabHeight + 1);
  }
}

TEST(BackstageView, FontsAreTheIconTitleFontInClearTypeTheTabsOnePointLarger) {
  BackstageTestBed bed;
  LOGFONTW lfIcon = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lfIcon), &lfIcon, 0);
  LOGFONTW lfCommand = {}, lfTab = {};
  ASSERT_TRUE(bed.pView->GetCommandFont()->GetLogFont(&lfCommand));
  ASSERT_TRUE(bed.pView->GetTabFont()->GetLogFont(&lfTab));
  EXPECT_STREQ(lfCommand.lfFaceName, lfIcon.lfFaceName);
  EXPECT_EQ(lfCommand.lfHeight, lfIcon.lfHeight);
  // 5 is CLEARTYPE_QUALITY; it is expected whatever quality the system's icon font has, while face
  // and height are taken over unchanged.
  EXPECT_EQ(lfCommand.lfQuality, 5);
  EXPECT_EQ(lfTab.lfQuality, 5);
  HDC hdc = ::GetDC(nullptr);
  const int nDpi = ::GetDeviceCaps(hdc, LOGPIXELSY);
  ::ReleaseDC(nullptr, hdc);
  // A negative lfHeight is a character height in pixels. At 96 dpi a height of -12 is 9 points;
  // one point more is 10, and 10 * 96 / 72 rounds to 13, so the tab font gets -13. The larger font
  // thus has the smaller number, which is why the last check uses "less than".
  const int nPoints = ::MulDiv(-lfIcon.lfHeight, 72, nDpi);
  EXPECT_EQ(lfTab.lfHeight, -::MulDiv(nPoints + 1, nDpi, 72));
  EXPECT_LT(lfTab.lfHeight, lfCommand.lfHeight);
}

TEST(BackstageView, AWideCaptionWidensTheMenuAndHiddenItemsTakeNoSpace) {
  ScopedScreenDpi dpi(96);
  BackstageTestBed bed;
  // This caption would widen the menu if hidden items were measured. The width must stay at the
  // minimum of 132, and the shown command must take the first row at 7 as if it were alone.
  CXTPControl* pHidden = bed.pView->AddCommand(10);
  pHidden->SetCaption(L"A caption far too wide for the hundred and thirty-two pixels");
  pHidden->SetVisible(FALSE);
  CXTPControl* pShown = bed.pView->AddCommand(11);
  ASSERT_TRUE(bed.Open());
  EXPECT_EQ(bed.pView->GetMenuWidth(), 132);
  EXPECT_EQ(pShown->GetRect().top, 7);

  pShown->SetCaption(pHidden->GetCaption());
  bed.pView->RecalcLayout();
  CClientDC dc(CWnd::FromHandle(bed.ViewHwnd()));
  // The extent depends on the font selected into the DC, so the view's own command font is used
  // for measuring. The old font goes back in before the DC is released.
  CFont* pOld = dc.SelectObject(bed.pView->GetCommandFont());
  const int nText = dc.GetTextExtent(pShown->GetCaption()).cx;
  dc.SelectObject(pOld);
  // The text is surrounded by fixed amounts that add up to 15 + 12 + 6 = 33 pixels, so a caption
  // of 300 pixels gives a menu of 333. The minimum of 132 no longer plays a part.
  EXPECT_EQ(bed.pView->GetMenuWidth(), 15 + 2 * 6 + 6 + nText);
}

TEST(BackstageView, AnIconWidensTheMenuByTheGapAndItsWidth) {
  ScopedScreenDpi dpi(96);
  BackstageTestBed bed;
  CXTPControl* pCommand = bed.pView->AddCommand(20);
  pCommand->SetCaption(L"A caption far too wide for the hundred and thirty-two pixels");
  ASSERT_TRUE(bed.Open());
  const int nPlain = bed.pView->GetMenuWidth();
  // The caption must already be what sets the width. With a short one, the 132 minimum could
  // swallow the icon's share and the difference measured below would be wrong.
  ASSERT_GT(nPlain, 132);

  auto* pImages = new CXTPImageManager;
  bed.pView->m_pImageManager = pImages;
  // A 16 by 16 mask with one bit per pixel takes 16 * 16 / 8 = 32 bytes. The temporary vectors
  // live until the call ends, which is long enough because CreateIcon builds the icon from the
  // bits during the call.
  HICON hIcon = ::CreateIcon(nullptr, 16, 16, 1, 1, std::vector<BYTE>(32, 0).data(),
                             std::vector<BYTE>(32, 0xFF).data());
  // The image is stored under 20, the command's id, and that is how the command finds it. The icon
  // handle is destroyed before the layout runs, so the width has to come from what the manager
  // holds.
  ASSERT_TRUE(pImages->SetIcon(CXTPImageManagerImageHandle(hIcon, TRUE), 20, xtpImageNormal,
                               CSize(16, 16)));
  ::DestroyIcon(hIcon);
  bed.pView->RecalcLayout();
  EXPECT_EQ(bed.pView->GetMenuWidth(), nPlain + 7 + 16);
}

TEST(BackstageView, TheFirstDefaultItemIsFocusedAndATabAmongThemShows) {
  struct Case {
    const char* items;  // c command, t tab; upper case marks a default item
    int nFocused;
    int nActive;
  };
  // nFocused and nActive are item indexes, with -1 for none. In "cTC" both 1 and 2 are defaults:
  // the tab at 1 wins by position and, being a tab, becomes active too. In "tCt" the command at 1
  // gets the focus and no tab is activated in its place.
  const Case cases[] = {
      {"tCt", 1, -1},  // a default command is focused, nothing activated
      {"cTC", 1, 1},   // of two defaults the first wins, a tab shows its page
      {"ctt", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    BackstageTestBed bed;
    std::vector<HWND> pages;
    for (const char* p = c.items; *p; ++p) {
      // Ids follow the position, so the items of "tCt" get 100, 101 and 102.
      const int nId = static_cast<int>(100 + (p - c.items));
      CXTPControl* pItem = nullptr;
      if (*p == 'c' || *p == 'C') {
        pItem = bed.pView->AddCommand(nId);
      } else {
        pages.push_back(CreatePageWindow(bed.site.GetSafeHwnd()));
        pItem = bed.pView->AddTab(CWnd::FromHandle(pages.back()), nId);
      }
      pItem->SetDefaultItem(*p == 'C' || *p == 'T');
    }
    ASSERT_TRUE(bed.Open());
    EXPECT_EQ(bed.FocusedIndex(), c.nFocused);
    EXPECT_EQ(bed.pView->GetControlIndex(bed.pView->GetActiveControl()), c.nActive);
    // A default command is only focused by the opening; it must not run.
    EXPECT_TRUE(bed.Commands().empty());
    if (c.nActive >= 0) {
      EXPECT_NE(bed.pView->GetActivePage(), nullptr);
      EXPECT_TRUE(::IsWindowVisible(bed.pView->GetActivePage()->GetSafeHwnd()));
    }
  }
}

TEST(BackstageView, UpAndDownMoveTheFocusWithWrapping) {
  // Items: 0 command, 1 tab, 2 command skipped by navigation, 3 hidden
  // command, 4 tab.
  struct Case {
    const char* name;
    int nStartFocus;  // -1 none
    std::vector<UINT> keys;
    int nFocused;
  };
  // Only 0, 1 and 4 can take the focus. Down from 1 passes over 2 and 3 and lands on 4. The last
  // case goes 0, 1, 4 and back to 1, so skipping has to work upwards as well.
  const Case cases[] = {
      {"down from none", -1, {VK_DOWN}, 0},
      {"up from none starts at the last", -1, {VK_UP}, 4},
      {"down skips the skipped and the hidden", 1, {VK_DOWN}, 4},
      {"down from the last wraps", 4, {VK_DOWN}, 0},
      {"up from the first wraps", 0, {VK_UP}, 4},
      {"down then up", 0, {VK_DOWN, VK_DOWN, VK_UP}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BackstageTestBed bed;
    bed.pView->AddCommand(10);
    bed.pView->AddTab(nullptr, 11);
    bed.pView->AddCommand(12)->SetFlags(xtpFlagSkipFocus);
    bed.pView->AddCommand(13)->SetVisible(FALSE);
    bed.pView->AddTab(nullptr, 14);
    ASSERT_TRUE(bed.Open());
    // The focus is set after opening because opening chooses it from the default items; there are
    // none here, so -1 really starts without a focus.
    if (c.nStartFocus >= 0) bed.pView->SetFocusedControl(bed.pView->GetControl(c.nStartFocus));
    for (UINT vk : c.keys) bed.Key(vk);
    EXPECT_EQ(bed.FocusedIndex(), c.nFocused);
  }
}

TEST(BackstageView, TheOnlyFocusableItemKeepsTheFocus) {
  BackstageTestBed bed;
  bed.pView->AddCommand(10)->SetFlags(xtpFlagSkipFocus);
  CXTPControl* pOnly = bed.pView->AddCommand(11);
  ASSERT_TRUE(bed.Open());
  bed.pView->SetFocusedControl(pOnly);
  // The search goes past the end, skips the first command and comes back to the item it started
  // from. It must stop there with the focus kept, neither clearing it nor looping on.
  bed.Key(VK_DOWN);
  EXPECT_EQ(bed.pView->GetFocusedControl(), pOnly);
  bed.Key(VK_UP);
  EXPECT_EQ(bed.pView->GetFocusedControl(), pOnly);
}

TEST(BackstageView, AKeyFocusedTabShowsItsPageAndTheActiveTabStartsTheSearch) {
  BackstageTestBed bed;
  HWND hPage = CreatePageWindow(bed.site.GetSafeHwnd());
  bed.pView->AddCommand(10);
  CXTPControl* pTab = bed.pView->AddTab(CWnd::FromHandle(hPage), 11);
  bed.pView->AddCommand(12);
  ASSERT_TRUE(bed.Open());
  // The first Down focuses the command, the second the tab. Reaching the tab is enough to activate
  // it and move its page into the view; Enter is not needed.
  bed.Key(VK_DOWN);
  bed.Key(VK_DOWN);
  EXPECT_EQ(bed.pView->GetActiveControl(), pTab);
  EXPECT_EQ(::GetParent(hPage), bed.ViewHwnd());
  // With the focus gone, the search starts from the active tab.
  bed.pView->SetFocusedControl(nullptr);
  // The tab is still active at index 1, so Down goes on to 2. Without an active tab, the same key
  // with no focus would start at 0.
  bed.Key(VK_DOWN);
  EXPECT_EQ(bed.FocusedIndex(), 2);
}

TEST(BackstageView, EnterAndSpaceRunAFocusedEnabledCommand) {
  struct Case {
    UINT vk;
    bool bEnabled;
    bool bTab;
    bool bRuns;
  };
  // A command that runs also closes the view, so bRuns settles both final checks. An enabled tab
  // given Enter does neither: it sends no command and the view stays open.
  for (const Case& c : {Case{VK_RETURN, true, false, true}, Case{VK_SPACE, true, false, true},
                        Case{VK_RETURN, false, false, false}, Case{VK_SPACE, false, false, false},
                        Case{VK_RETURN, true, true, false}}) {
    SCOPED_TRACE(c.vk);
    SCOPED_TRACE(c.bEnabled);
    BackstageTestBed bed;
    CXTPControl* pItem = c.bTab ? static_cast<CXTPControl*>(bed.pView->AddTab(nullptr, 20))
                                : bed.pView->AddCommand(20);
    if (!c.bEnabled) bed.Disable(20);
    ASSERT_TRUE(bed.Open());
    EXPECT_EQ(pItem->GetEnabled() != 0, c.bEnabled);
    bed.Key(VK_DOWN);
    // A disabled item takes the focus too. This makes sure that Enter or Space fails to run it
    // because it is disabled and not because the key reached no item.
    EXPECT_EQ(bed.pView->GetFocusedControl(), pItem);
    bed.Key(c.vk);
    EXPECT_EQ(bed.Commands() == std::vector<UINT>{20}, c.bRuns);
    EXPECT_EQ(bed.IsOpen(), !c.bRuns);
  }
}

TEST(BackstageView, DisabledItemsAreNeverHotNorClickedButReachableByKeys) {
  BackstageTestBed bed;
  CXTPControl* pDisabled = bed.pView->AddCommand(30);
  bed.Disable(30);
  CXTPControl* pEnabled = bed.pView->AddCommand(31);
  ASSERT_TRUE(bed.Open());

  // Moves over the disabled command first and then over the enabled one, which proves that the
  // mouse messages do arrive and that the missing highlight is due to the disabled state.
  const CPoint pt = BackstageTestBed::Centre(pDisabled);
  bed.Send(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
  EXPECT_EQ(bed.pView->GetHighlightedControl(), nullptr);
  const CPoint ptEnabled = BackstageTestBed::Centre(pEnabled);
  bed.Send(WM_MOUSEMOVE, 0, MAKELPARAM(ptEnabled.x, ptEnabled.y));
  EXPECT_EQ(bed.pView->GetHighlightedControl(), pEnabled);
  bed.Send(WM_MOUSELEAVE);
  EXPECT_EQ(bed.pView->GetHighlightedControl(), nullptr);

  bed.Click(pt, pt);
  EXPECT_EQ(bed.pView->GetFocusedControl(), nullptr);
  EXPECT_TRUE(bed.Commands().empty());
  ASSERT_TRUE(bed.IsOpen());

  // The keyboard differs from the mouse here: the item that a click could not focus takes the
  // focus from Down, yet Enter still does not run it.
  bed.Key(VK_DOWN);
  EXPECT_EQ(bed.pView->GetFocusedControl(), pDisabled);
  bed.Key(VK_RETURN);
  EXPECT_TRUE(bed.Commands().empty());
  EXPECT_TRUE(bed.IsOpen());
}

TEST(BackstageView, ACommandRunsOnlyWhenReleasedOverTheCommandPressed) {
  struct Case {
    const char* name;
    int nDown, nUp;  // item indexes; -1 the empty area below
    std::vector<UINT> commands;
  };
  const Case cases[] = {
      {"same command", 0, 0, {40}},
      {"released over another command", 0, 1, {}},
      {"released off the menu", 0, -1, {}},
      {"pressed off the menu", -1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BackstageTestBed bed;
    CXTPControl* items[2] = {bed.pView->AddCommand(40), bed.pView->AddCommand(41)};
    ASSERT_TRUE(bed.Open());
    // Index -1 maps to a point far below the items: at 96 dpi two commands of 26 pixels starting
    // at 7 end well above y = 200.
    auto at = [&](int n) { return n < 0 ? CPoint(10, 200) : BackstageTestBed::Centre(items[n]); };
    bed.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at(c.nDown).x, at(c.nDown).y));
    // The press alone moves the focus to the item under it, or leaves none when it lands on empty
    // space. The command waits for the release and runs only if that falls on the same item.
    EXPECT_EQ(bed.pView->GetFocusedControl(), c.nDown < 0 ? nullptr : items[c.nDown]);
    EXPECT_TRUE(bed.Commands().empty());
    bed.Send(WM_LBUTTONUP, 0, MAKELPARAM(at(c.nUp).x, at(c.nUp).y));
    EXPECT_EQ(bed.Commands(), c.commands);
    EXPECT_EQ(bed.IsOpen(), c.commands.empty());
  }
}

// Counts the calls a property page gets when it is shown and when it is taken away. Both overrides
// return TRUE, so the page never objects to a change.
class CCountingPage : public CPropertyPage {
 public:
  BOOL OnSetActive() override {
    ++m_nSetActive;
    return TRUE;
  }
  BOOL OnKillActive() override {
    ++m_nKillActive;
    return TRUE;
  }
  int m_nSetActive = 0;
  int m_nKillActive = 0;
};

TEST(BackstageView, ATabTakesItsPageBesideTheMenuAndGivesItBack) {
  ScopedScreenDpi dpi(96);
  BackstageTestBed bed;
  HWND hSite = bed.site.GetSafeHwnd();
  // Two kinds of page are used: this pop-up, owned by the site, and a property page that is
  // already a child. GetParent reports the owner of a pop-up, so the later check for hSite covers
  // either relation.
  HWND hPopup = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, hSite, nullptr,
                                  nullptr, nullptr);
  CCountingPage page;
  ASSERT_TRUE(
      page.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 10, 10), &bed.site, 0));
  CXTPControl* pFirst = bed.pView->AddTab(CWnd::FromHandle(hPopup), 50);
  CXTPControl* pSecond = bed.pView->AddTab(&page, 51);
  ASSERT_TRUE(bed.Open());

  bed.Click(BackstageTestBed::Centre(pFirst), BackstageTestBed::Centre(pFirst));
  EXPECT_EQ(bed.pView->GetActiveControl(), pFirst);
  EXPECT_EQ(::GetParent(hPopup), bed.ViewHwnd());
  const LONG_PTR nStyle = ::GetWindowLongPtrW(hPopup, GWL_STYLE);
  // A window cannot sensibly be pop-up and child at once, so the mask includes WS_POPUP to show
  // that it was removed, not merely that WS_CHILD was added. WS_EX_CONTROLPARENT then lets
  // keyboard navigation reach the controls inside the page.
  EXPECT_EQ(nStyle & (WS_POPUP | WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
  EXPECT_TRUE(::GetWindowLongPtrW(hPopup, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
  CRect rcView;
  ::GetClientRect(bed.ViewHwnd(), &rcView);
  // The page starts where the menu ends, at x = 132, leaves 2 pixels free at the top and fills the
  // rest of the view.
  EXPECT_EQ(WindowRectIn(hPopup, bed.ViewHwnd()), CRect(132, 2, rcView.right, rcView.bottom));
  // The item told the site it became active.
  const auto notices = bed.site.Messages(XTPWM_CONTROLNOTIFY);
  // Stops the test when nothing was recorded, since back() on an empty vector is undefined. The
  // last notice must carry 50, the id of the first tab.
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices.back().wParam, 50u);

  bed.Click(BackstageTestBed::Centre(pSecond), BackstageTestBed::Centre(pSecond));
  // Changing tabs does both halves at once: the old page is hidden and returned to the site, the
  // new one is moved into the view and told that it is active.
  EXPECT_EQ(page.m_nSetActive, 1);
  EXPECT_FALSE(::IsWindowVisible(hPopup));
  EXPECT_EQ(::GetParent(hPopup), hSite);
  EXPECT_EQ(::GetParent(page.GetSafeHwnd()), bed.ViewHwnd());

  bed.pView->Close();
  // Closing is the only step that takes the property page away, so exactly one call is expected.
  // Its window is not destroyed with the view but returned hidden, and the test destroys it
  // itself.
  EXPECT_EQ(page.m_nKillActive, 1);
  EXPECT_EQ(::GetParent(page.GetSafeHwnd()), hSite);
  EXPECT_FALSE(::IsWindowVisible(page.GetSafeHwnd()));
  page.DestroyWindow();
  ::DestroyWindow(hPopup);
}

TEST(BackstageView, APageLargerThanTheAreaRunsPastTheEdges) {
  ScopedScreenDpi dpi(96);
  BackstageTestBed bed;
  HWND hPage = CreatePageWindow(bed.site.GetSafeHwnd());
  auto* pTab = bed.pView->AddTab(CWnd::FromHandle(hPage), 60);
  // The minimum sizes exceed the free area, and the page gets them in full: its corner stays at
  // (132, 2) and it is neither shrunk nor moved to fit the view.
  pTab->m_nMinPageWidth = 2000;
  pTab->m_nMinPageHeight = 1500;
  pTab->SetDefaultItem(TRUE);
  ASSERT_TRUE(bed.Open());
  EXPECT_EQ(WindowRectIn(hPage, bed.ViewHwnd()), CRect(132, 2, 132 + 2000, 2 + 1500));
}

TEST(BackstageView, ATabWithoutAWindowIsListedButShowsNoPage) {
  BackstageTestBed bed;
  // The window is valid when the tab is added and gone before the view opens. The tab must then
  // behave as one without a page: a click focuses it, no page becomes active and the view stays
  // open.
  HWND hGone = CreatePageWindow(bed.site.GetSafeHwnd());
  CXTPControl* pTab = bed.pView->AddTab(CWnd::FromHandle(hGone), 61);
  ::DestroyWindow(hGone);
  ASSERT_TRUE(bed.Open());
  bed.Click(BackstageTestBed::Centre(pTab), BackstageTestBed::Centre(pTab));
  EXPECT_EQ(bed.pView->GetFocusedControl(), pTab);
  EXPECT_EQ(bed.pView->GetActivePage(), nullptr);
  EXPECT_TRUE(bed.IsOpen());
}

TEST(BackstageView, HidesTheSitesShownEnabledChildrenUntilItCloses) {
  BackstageTestBed bed;
  HWND hSite = bed.site.GetSafeHwnd();
  const DWORD kChild = WS_CHILD | WS_VISIBLE;
  // One child for each state. Only the shown and enabled ones are hidden and listed; the disabled
  // one stays on screen, and the hidden one is left out, so closing cannot make it appear by
  // mistake.
  HWND hShown = CreatePageWindow(hSite, kChild);
  HWND hDisabled = CreatePageWindow(hSite, kChild | WS_DISABLED);
  HWND hHidden = CreatePageWindow(hSite, WS_CHILD);
  HWND hDestroyed = CreatePageWindow(hSite, kChild);
  HWND hMoved = CreatePageWindow(hSite, kChild);
  ASSERT_TRUE(bed.Open());

  EXPECT_TRUE(::IsWindowVisible(bed.pRibbon->GetSafeHwnd()));
  EXPECT_FALSE(::IsWindowVisible(hShown));
  EXPECT_TRUE(::IsWindowVisible(hDisabled));
  const CArray<HWND, HWND>& hidden = bed.pView->GetHiddenWindows();
  // Copies the handles because the reference is to the view's own array, which the next opening
  // refills. The comparison fixes the order too, here the order of creation.
  std::vector<HWND> list(hidden.GetData(), hidden.GetData() + hidden.GetSize());
  EXPECT_EQ(list, (std::vector<HWND>{hShown, hDestroyed, hMoved}));

  // Meanwhile one child goes and one moves to another parent.
  ::DestroyWindow(hDestroyed);
  // Puts the moved window two levels below the site, so it is no longer one of the site's own
  // children although it is still in the view's list.
  HWND hOther = CreatePageWindow(hShown, WS_CHILD);
  ::SetParent(hMoved, hOther);

  bed.pView->Close();
  EXPECT_TRUE(::IsWindowVisible(hShown));
  EXPECT_TRUE(::IsWindowVisible(hDisabled));
  EXPECT_FALSE(::IsWindowVisible(hHidden));
  // Reads the style bit because IsWindowVisible also needs every ancestor to be visible, and
  // hOther is not. It would be false here even if closing had wrongly shown the window again.
  EXPECT_FALSE(::GetWindowLongPtrW(hMoved, GWL_STYLE) & WS_VISIBLE);
  // The list is kept after closing and emptied only by the next opening.
  EXPECT_EQ(bed.pView->GetHiddenWindows().GetSize(), 3);
  ASSERT_TRUE(bed.Open());
  const CArray<HWND, HWND>& again = bed.pView->GetHiddenWindows();
  // The second opening starts from the site's children as they are now: one of the three was
  // destroyed and one has another parent, so a single entry remains.
  EXPECT_EQ(std::vector<HWND>(again.GetData(), again.GetData() + again.GetSize()),
            (std::vector<HWND>{hShown}));
  bed.pView->Close();
}

TEST(BackstageView, EscapeInAPageEdit) {
  struct Case {
    const char* name;
    DWORD dwEditStyle;
    bool bDisabledCancel;
    bool bStaysOpen;
  };
  // A disabled child with the id IDCANCEL blocks the closing by Escape; without one, both kinds of
  // edit let the key close the view.
  const Case cases[] = {
      {"multi-line edit closes", ES_MULTILINE, false, false},
      {"multi-line edit with a disabled cancel child stays", ES_MULTILINE, true, true},
      {"single-line edit closes through dialog processing", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BackstageTestBed bed;
    HWND hPage = ::CreateWindowExW(WS_EX_CONTROLPARENT, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10,
                                   bed.site.GetSafeHwnd(), nullptr, nullptr, nullptr);
    HWND hEdit =
        ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | c.dwEditStyle, 0, 0,
                          100, 40, hPage, nullptr, nullptr, nullptr);
    bed.pView->AddTab(CWnd::FromHandle(hPage), 70)->SetDefaultItem(TRUE);
    ASSERT_TRUE(bed.Open());
    // The button has to be a child of the view's window, so it is created once the view is open.
    if (c.bDisabledCancel)
      ::CreateWindowExW(0, L"BUTTON", L"Cancel", WS_CHILD | WS_DISABLED, 0, 0, 10, 10,
                        bed.ViewHwnd(), reinterpret_cast<HMENU>(IDCANCEL), nullptr, nullptr);
    ::SetFocus(hEdit);
    // A key message built by hand and addressed to the edit, handed over as a message loop would
    // do before dispatching it. Only the open state is checked afterwards, not the return value.
    MSG msg = {hEdit, WM_KEYDOWN, VK_ESCAPE, 1, 0, {0, 0}};
    bed.pView->PreTranslateMessage(&msg);
    EXPECT_EQ(bed.IsOpen(), c.bStaysOpen);
  }
}

TEST(BackstageView, TabMovesTheFocusIntoTheActivePage) {
  // A dialog page: its dialog manager takes WM_NEXTDLGCTL.
  BackstageTestBed bed;
  HWND hPage = ::CreateWindowExW(WS_EX_CONTROLPARENT, L"#32770", L"", WS_CHILD, 0, 0, 10, 10,
                                 bed.site.GetSafeHwnd(), nullptr, nullptr, nullptr);
  // The first of two tab stops in the page. With a second edit below it, the final check tells
  // whether the focus went to the start of the page and not just somewhere inside.
  HWND hFirst = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 50, 20,
                                  hPage, nullptr, nullptr, nullptr);
  ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 30, 50, 20, hPage,
                    nullptr, nullptr, nullptr);
  bed.pView->AddTab(CWnd::FromHandle(hPage), 71)->SetDefaultItem(TRUE);
  ASSERT_TRUE(bed.Open());
  ::ShowWindow(bed.site.GetSafeHwnd(), SW_SHOW);
  ::SetActiveWindow(bed.site.GetSafeHwnd());
  ::SetFocus(bed.ViewHwnd());
  // The focus was put on the view itself just before, so Tab has to carry it from the menu into
  // the page of the default tab.
  bed.Key(VK_TAB);
  EXPECT_EQ(::GetFocus(), hFirst);
}

TEST(BackstageView, TheRibbonsControlsAreDisabledWhileItShows) {
  BackstageTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  CXTPRibbonGroup* pGroup = bed.AddGroup(pTab, L"Group", 80, 1);
  CXTPControl* pButton = pGroup->GetAt(0);
  // Checked before opening, so that the disabled state seen next can only come from the view. The
  // system button is the exception and stays enabled; closing must bring the group's button back.
  EXPECT_TRUE(pButton->GetEnabled());
  ASSERT_TRUE(bed.Open());
  EXPECT_FALSE(pButton->GetEnabled());
  EXPECT_TRUE(bed.pSystemButton->GetEnabled());
  bed.pView->Close();
  EXPECT_TRUE(pButton->GetEnabled());
}

TEST(BackstageView, AClonedViewCopiesItsItemsButNoPages) {
  BackstageTestBed bed;
  HWND hPage = CreatePageWindow(bed.site.GetSafeHwnd());
  bed.pView->AddCommand(90)->SetCaption(L"Save");
  auto* pTab = bed.pView->AddTab(CWnd::FromHandle(hPage), 91);
  pTab->m_nMinPageWidth = 300;
  // The clone is a separate counted object, which the test gives up with InternalRelease at the
  // end. Items keep their order: the command at 0, the tab at 1.
  CXTPCommandBar* pClone = bed.pView->Clone(FALSE);
  ASSERT_NE(dynamic_cast<CXTPRibbonBackstageView*>(pClone), nullptr);
  ASSERT_EQ(pClone->GetControlCount(), 2);
  EXPECT_TRUE(CXTPRibbonBackstageView::IsCommand(pClone->GetControl(0)));
  EXPECT_EQ(pClone->GetControl(0)->GetCaption(), CString(L"Save"));
  EXPECT_EQ(pClone->GetControl(0)->GetType(), xtpControlButton);
  auto* pTabCopy = CXTPRibbonBackstageView::AsTab(pClone->GetControl(1));
  ASSERT_NE(pTabCopy, nullptr);
  EXPECT_EQ(pTabCopy->GetID(), 91);
  EXPECT_EQ(pTabCopy->GetType(), xtpControlError);
  // The id is copied, but the page window and its minimum width are not: 300 in the source becomes
  // 0 in the copy. The page stays with the original tab alone.
  EXPECT_EQ(pTabCopy->m_hwndControl, nullptr);
  EXPECT_EQ(pTabCopy->m_nMinPageWidth, 0);
  pClone->InternalRelease();
}

}  // namespace

// While the view shows, the ribbon's selected tab loses its selected look,
// minimised or not; it returns once the view closes.
TEST(BackstageView, TheSelectedTabLooksUnselectedWhileItShows) {
  for (const BOOL bMinimized : {FALSE, TRUE}) {
    SCOPED_TRACE(bMinimized ? "minimised" : "normal");
    BackstageTestBed bed;
    CXTPRibbonTab* pTab = bed.AddTab(L"A");
    bed.AddTab(L"B");
    CXTPRibbonControlTab* pStrip = bed.pRibbon->GetControlTab();
    auto* pColors =
        dynamic_cast<CXTPRibbonTabColorSet*>(pStrip->GetPaintManager()->GetColorSet());
    ASSERT_NE(pColors, nullptr);
    // Three different colours, one for each state, so the colour returned tells which branch was
    // taken: 1 plain, 2 selected, 3 highlighted.
    pColors->m_clrButtonText.SetCustomValue(RGB(1, 0, 0));
    pColors->m_clrSelectedText.SetCustomValue(RGB(2, 0, 0));
    pColors->m_clrHighlightText.SetCustomValue(RGB(3, 0, 0));
    bed.pRibbon->SetRibbonMinimized(bMinimized);
    const COLORREF clrBefore = pColors->GetItemTextColor(pTab);
    // A minimised ribbon shows its selected tab in the plain colour already. For that case the
    // view changes nothing, and closing must not bring the selected colour in.
    EXPECT_EQ(clrBefore, bMinimized ? RGB(1, 0, 0) : RGB(2, 0, 0));

    ASSERT_TRUE(bed.Open());
    ASSERT_TRUE(bed.pRibbon->IsBackstageViewVisible());
    EXPECT_EQ(pColors->GetItemTextColor(pTab), RGB(1, 0, 0));
    // The highlight is set directly, without mouse messages, and must still win while the view
    // shows. It is cleared again before closing, or the last comparison would get the highlight
    // colour instead of the earlier one.
    pStrip->m_pHighlighted = pTab;
    EXPECT_EQ(pColors->GetItemTextColor(pTab), RGB(3, 0, 0));
    pStrip->m_pHighlighted = nullptr;

    bed.pView->Close();
    EXPECT_FALSE(bed.pRibbon->IsBackstageViewVisible());
    EXPECT_EQ(pColors->GetItemTextColor(pTab), clrBefore);
  }
}
