// The system button and the system menu: the round button's double click,
// the bottom buttons' places, numbered captions, the recent files of the
// application with their pins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfc/win/App.h"
#include "mfc/win/Dc.h"
#include "mfc/win/RecentFileList.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPControlRecentFileList.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonPlainPaintManager.h"
#include "xtp/ribbon/XTPRibbonSystemMenuItems.h"
#include "xtp/ribbon/XTPRibbonSystemPopupBar.h"
#include "xtp/ribbon/tests/RibbonTesting.h"
#include "zel/testing/DibTarget.h"

namespace {

// A bottom button of a fixed width.
class CFixedBottomButton : public CXTPRibbonControlSystemPopupBarButton {
 public:
  explicit CFixedBottomButton(int cx = 0) : m_cx(cx) {}
  // The size ignores the DC, so no font or screen resolution enters into it and the tests can
  // assert exact rectangles.
  CSize GetSize(CDC*) override { return CSize(m_cx, 22); }
  int m_cx;
};

// The program's application object, or the test's own while there is
// none, with the test's recent-file list; the old list comes back after.
class CRecentFilesApp {
 public:
  // The body uses AfxGetApp() without a check: either the program already has an application
  // object, or the CWinApp made in the initialiser has become it. The list is only borrowed and
  // must outlive this object.
  explicit CRecentFilesApp(CRecentFileList* pList)
      : m_pOwn(AfxGetApp() ? nullptr : new CWinApp(L"RibbonSystemMenuApp")) {
    m_pSaved = AfxGetApp()->m_pRecentFileList;
    AfxGetApp()->m_pRecentFileList = pList;
  }
  // The saved list goes back before the own application is deleted, so that object never dies
  // holding the test's list, which is a local of the test. With an application that was there
  // before, m_pOwn is null and the delete does nothing.
  ~CRecentFilesApp() {
    AfxGetApp()->m_pRecentFileList = m_pSaved;
    delete m_pOwn;
  }
  // A copy would put the old list back twice and delete the same application twice.
  CRecentFilesApp(const CRecentFilesApp&) = delete;
  CRecentFilesApp& operator=(const CRecentFilesApp&) = delete;

 private:
  CWinApp* m_pOwn;
  CRecentFileList* m_pSaved = nullptr;
};

// A pinable list: captions, pins and icons per entry.
class CPinableList : public CRecentFileList, public IXTPPinableRecentFileItems {
 public:
  // The three vectors get one entry per slot of the list, so the index of a file is also the index
  // of its caption, pin and icon. They start as an empty caption, no pin and icon 0.
  explicit CPinableList(int nSize) : CRecentFileList(57616, L"Recent", L"File%d", nSize) {
    m_strOriginal = L"PinableRecentFileList";
    m_captions.resize(nSize);
    m_pinned.resize(nSize);
    m_icons.resize(nSize);
  }
  CString GetItemCaption(int n) const override { return m_captions[n].c_str(); }
  int GetItemIconId(int n) const override { return m_icons[n]; }
  BOOL IsItemPinned(int n) const override { return m_pinned[n]; }
  // Writes through to m_pinned, where a test can see that a click on a pin has reached the list
  // and not just the control.
  void SetItemPinned(int n, BOOL b) override { m_pinned[n] = b; }
  std::vector<std::wstring> m_captions;
  std::vector<BOOL> m_pinned;
  std::vector<int> m_icons;
};

// A system menu with the recent files heading at index 0 and an ordinary button at index 1. The
// button shows that the files are inserted straight after the heading and not at the end.
struct SystemMenuBed : RibbonTestBed {
  SystemMenuBed() {
    pMenu = new CXTPRibbonSystemPopupBar;
    pMenu->SetCommandBars(pCommandBars);
    pHeading = new CXTPRibbonControlSystemRecentFileList;
    pMenu->GetControls()->AddControl(pHeading, 9000);
    pMenu->GetControls()->Add(xtpControlButton, 9001);
  }
  // Runs before the destructor of RibbonTestBed, so the menu gives up its reference while the
  // command bars it points to still exist.
  ~SystemMenuBed() { pMenu->InternalRelease(); }
  // Prepares the controls as before a layout. It goes from the last to the first because the
  // heading adds and removes items behind itself: the indexes still to be visited stay valid, and
  // items just made are not visited in the same pass.
  void Expand() {
    CXTPControls* pControls = pMenu->GetControls();
    for (int i = pControls->GetCount() - 1; i >= 0; --i) pControls->GetAt(i)->OnBeforeLayout(0);
  }
  CXTPRibbonSystemPopupBar* pMenu;                     // one reference
  CXTPRibbonControlSystemRecentFileList* pHeading;     // held by the menu
};

}  // namespace

// The places follow from the right edge of a menu 300 by 200. The last button ends 5 short of it,
// at 295, and starts at 295 - 40 = 255. A gap of 6 puts the next at 199 to 249 and the first at
// 133 to 193. All are 22 high and end 3 above the bottom, from 175 to 197.
TEST(RibbonSystemMenu, BottomButtonsStandRightAlignedInTheBottomBorder) {
  RibbonTestBed bed;
  auto* pMenu = new CXTPRibbonSystemPopupBar;
  pMenu->SetCommandBars(bed.pCommandBars);
  EXPECT_EQ(pMenu->GetBorders(), CRect(6, 18, 6, 29));
  EXPECT_FALSE(pMenu->m_dwStyle & 0x400000);
  CArray<CXTPControl*, CXTPControl*> buttons;
  for (int cx : {60, 50, 40}) {
    CXTPControl* pButton = pMenu->GetControls()->AddControl(new CFixedBottomButton(cx), 0);
    // Hidden on purpose beforehand: the zero flags checked below then prove that placing a button
    // also shows it.
    pButton->SetHideFlags(xtpHideSystemPopupBarButton);
    buttons.Add(pButton);
  }
  CClientDC dc(nullptr);
  // Called directly with a made-up menu size, so the menu needs no window here.
  pMenu->PlaceBottomButtons(&dc, buttons, CSize(300, 200));
  EXPECT_EQ(buttons[0]->GetRect(), CRect(133, 175, 193, 197));
  EXPECT_EQ(buttons[1]->GetRect(), CRect(199, 175, 249, 197));
  EXPECT_EQ(buttons[2]->GetRect(), CRect(255, 175, 295, 197));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(buttons[i]->GetHideFlags(), 0u);
  pMenu->InternalRelease();
}

TEST(RibbonSystemMenu, TheMenuLaysOutAsAPopupWithoutItsBottomButtons) {
  RibbonTestBed bed;
  // Builds a menu with one list item and, on request, a bottom button, lays it out and returns its
  // size. Two calls that differ in the button alone must give the same size, as the button stands
  // in the border and not among the items.
  auto layout = [&](BOOL bButtons, CXTPControl** ppButton) {
    auto* pMenu = new CXTPRibbonSystemPopupBar;
    pMenu->SetCommandBars(bed.pCommandBars);
    pMenu->GetControls()->AddControl(new CXTPRibbonControlSystemPopupBarListItem, 100)
        ->SetCaption(L"Open");
    if (bButtons) *ppButton = pMenu->GetControls()->AddControl(new CFixedBottomButton(60), 200);
    EXPECT_TRUE(pMenu->Create());
    const CSize sz = pMenu->CalcDynamicLayout(0, 0);
    // Checked inside the lambda, because the button belongs to the menu that is released below.
    // The offsets are those of a single button of 60: 5 from the right edge, 25 and 3 from the
    // bottom.
    if (bButtons) {
      EXPECT_EQ((*ppButton)->GetRect(), CRect(sz.cx - 5 - 60, sz.cy - 25, sz.cx - 5, sz.cy - 3));
      EXPECT_TRUE((*ppButton)->IsVisible());
    }
    pMenu->InternalRelease();
    return sz;
  };
  CXTPControl* pButton = nullptr;
  const CSize szPlain = layout(FALSE, nullptr);
  const CSize szWithButtons = layout(TRUE, &pButton);
  EXPECT_EQ(szPlain, szWithButtons);
  // The content is at least 300 wide; the 12 are the left and right borders of 6 each.
  EXPECT_GE(szPlain.cx, 300 + 12);
}

TEST(RibbonSystemMenu, RoundButtonDoubleClickClosesATopLevelSite) {
  struct Case {
    XTPButtonStyle style;
    BOOL bCloseOnDblClick;
    BOOL bChildSite;
    BOOL bCloses;
  };
  // The first row meets all the conditions for closing. Each of the others breaks just one: the
  // caption style, the switch turned off, or a site that is a child window. A failure thus points
  // to its condition.
  const Case cases[] = {
      {xtpButtonAutomatic, TRUE, FALSE, TRUE},
      {xtpButtonCaption, TRUE, FALSE, FALSE},
      {xtpButtonAutomatic, FALSE, FALSE, FALSE},
      {xtpButtonAutomatic, TRUE, TRUE, FALSE},
  };
  for (const Case& c : cases) {
    RibbonTestBed bed;
    CXTPRibbonControlSystemButton* pButton = bed.pRibbon->AddSystemButton();
    pButton->m_nId = 4000;
    pButton->SetStyle(c.style);
    pButton->m_bCloseOnDblClick = c.bCloseOnDblClick;
    bed.site.AddCommandHandler(4000);
    // Drops what the setup has sent, so the first message looked at below comes from the double
    // click.
    bed.site.Clear();
    const HWND hSite = bed.site.GetSafeHwnd();
    // The style is kept so that WS_CHILD is on for the double click alone; the site is a top-level
    // window again before the bed takes it down.
    const LONG nStyle = ::GetWindowLongW(hSite, GWL_STYLE);
    if (c.bChildSite) ::SetWindowLongW(hSite, GWL_STYLE, nStyle | WS_CHILD);
    EXPECT_TRUE(pButton->OnLButtonDblClk(CPoint(0, 0)));
    ::SetWindowLongW(hSite, GWL_STYLE, nStyle);
    // The test for an empty record must stay first, since the next operands read element 0.
    const BOOL bClosed = !bed.site.m_nonClient.empty() &&
                         bed.site.m_nonClient[0].message == WM_SYSCOMMAND &&
                         bed.site.m_nonClient[0].wParam == 0xF063;
    EXPECT_EQ(bClosed, c.bCloses) << c.style << c.bCloseOnDblClick << c.bChildSite;
    // Otherwise it executes.
    EXPECT_EQ(bed.site.Count(WM_COMMAND), c.bCloses ? 0 : 1);
  }
}

TEST(RibbonSystemMenu, TheMenuOverlapsTheButtonOnlyUnderAShownCaptionAndTabs) {
  const struct {
    const char* name;
    BOOL bShowCaption, bTabs, bSystemMenu, bOverlaps;
  } cases[] = {
      {"caption and tabs", TRUE, TRUE, TRUE, TRUE},
      {"no caption, no themed frame", FALSE, TRUE, TRUE, FALSE},
      {"tabs hidden", TRUE, FALSE, TRUE, FALSE},
      {"another popup", TRUE, TRUE, FALSE, FALSE},
  };
  // The first case has everything the overlap needs, and each later one takes one thing away. An
  // overlap cuts the excluded rectangle from 40 to 22 high, so the menu may cover the lower 18
  // pixels of the button.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RibbonTestBed bed;
    bed.AddTab(L"Home");
    CXTPRibbonControlSystemButton* pButton = bed.pRibbon->AddSystemButton();
    pButton->SetRect(CRect(0, 0, 40, 40));
    bed.pRibbon->m_bShowCaptionAlways = c.bShowCaption;
    bed.pRibbon->m_bTabsVisible = c.bTabs;
    // The system button comes with a system menu of its own, which is replaced here by a plain
    // popup. The test gives up its reference at once; from then on the button keeps the popup
    // alive.
    if (!c.bSystemMenu) {
      auto* pPopup = new CXTPPopupBar;
      pButton->SetCommandBar(pPopup);
      pPopup->InternalRelease();
    }
    // Otherwise the popup control's own adjustment: the paint manager's.
    CRect rcOwn(0, 0, 40, 40);
    pButton->GetPaintManager()->AdjustExcludeRect(rcOwn, pButton, FALSE);
    // If the paint manager's own result were also 40 by 22, the cases with and without overlap
    // would look alike and the comparison below would prove nothing.
    ASSERT_NE(rcOwn, CRect(0, 0, 40, 22));
    CRect rc(0, 0, 40, 40);
    pButton->AdjustExcludeRect(rc, FALSE);
    EXPECT_EQ(rc, c.bOverlaps ? CRect(0, 0, 40, 22) : rcOwn);
  }
}

TEST(RibbonSystemMenu, TheButtonsCaptionReadsUpperCaseOnlyWhenTheCommandBarsAskForIt) {
  RibbonTestBed bed;
  CXTPRibbonControlSystemButton* pButton = bed.pRibbon->AddSystemButton();
  pButton->SetCaption(L"&File");
  EXPECT_EQ(pButton->GetCaption(), CString(L"&File"));
  bed.pCommandBars->m_bUpperCaseMenus = TRUE;
  EXPECT_EQ(pButton->GetCaption(), CString(L"&FILE"));
  // The upper case is made when the caption is read. The stored text keeps its spelling, so
  // turning the switch off brings the old caption back.
  EXPECT_EQ(pButton->m_strCaption, CString(L"&File"));
  bed.pCommandBars->m_bUpperCaseMenus = FALSE;
}

TEST(RibbonSystemMenu, TheMenuOverlapsTheRoundButtonAndLetsItsClicksThrough) {
  RibbonTestBed bed;
  bed.AddTab(L"Home");
  CXTPRibbonControlSystemButton* pButton = bed.pRibbon->AddSystemButton();
  pButton->SetRect(CRect(0, 0, 40, 40));
  CRect rc(0, 0, 40, 40);
  pButton->AdjustExcludeRect(rc, FALSE);
  EXPECT_EQ(rc, CRect(0, 0, 40, 22));
  // In the caption style the button is no longer round, and the rectangle stays whole: the menu
  // opens below the button instead of over it.
  pButton->SetStyle(xtpButtonCaption);
  rc = CRect(0, 0, 40, 40);
  pButton->AdjustExcludeRect(rc, FALSE);
  EXPECT_EQ(rc, CRect(0, 0, 40, 40));
  CClientDC dc(bed.pRibbon);
  const CSize szCaptionLook = pButton->GetSize(&dc);
  EXPECT_GE(szCaptionLook.cx, 56);
  EXPECT_GE(szCaptionLook.cy, 23);

  // The menu belongs to the button, so it is not released here.
  auto* pMenu = static_cast<CXTPRibbonSystemPopupBar*>(pButton->GetCommandBar());
  ASSERT_TRUE(pMenu->Create());
  // Opening the menu would set this link; the test sets it by hand, as the hit test has to know
  // which button lies under the menu. It is cleared again at the end, before the bed takes the
  // button down.
  pMenu->m_pControlPopup = pButton;
  // The point (20, 20) lies in the button's rectangle of 40 by 40, and the later shift by 100
  // takes it out. WM_NCHITTEST carries screen coordinates, hence the conversion.
  CPoint pt(20, 20);
  bed.pRibbon->ClientToScreen(&pt);
  // HTTRANSPARENT makes Windows offer the mouse message to the window underneath in the same
  // thread, here the ribbon with the button.
  EXPECT_EQ(pMenu->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)), HTTRANSPARENT);
  pt.Offset(100, 0);
  EXPECT_NE(pMenu->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)), HTTRANSPARENT);
  pMenu->m_pControlPopup = nullptr;
}

namespace {

// A popup control whose own exclusion adjustment leaves a mark.
class CMarkingPopup : public CXTPControlPopup {
 public:
  // Ignores its input and returns a rectangle that no adjustment of the page's own would give, so
  // a test can tell that the call was passed on to the owner.
  void AdjustExcludeRect(CRect& rc, BOOL) override { rc = CRect(1, 2, 3, 4); }
};

}  // namespace

TEST(RibbonSystemMenu, APageOpensLevelWithTheMenuContentAndIsAtLeastAsHigh) {
  RibbonTestBed bed;
  auto* pMenu = new CXTPRibbonSystemPopupBar;
  pMenu->SetCommandBars(bed.pCommandBars);
  auto* pItem = static_cast<CXTPControlPopup*>(pMenu->GetControls()->Add(xtpControlPopup, 500));
  auto* pPage = new CXTPRibbonSystemPopupBarPage;
  pPage->SetCommandBars(bed.pCommandBars);
  pPage->GetControls()->Add(xtpControlButton, 501)->SetCaption(L"Print");
  pItem->SetCommandBar(pPage);
  // Nothing is opened here, so the link from the page to its owner is set by hand. Through it the
  // page finds the menu whose height it takes over.
  pPage->m_pControlPopup = pItem;
  ASSERT_TRUE(pMenu->Create());
  // The page measures the menu's real client area, so the menu needs a window of a known size
  // before the page is laid out.
  pMenu->SetWindowPos(nullptr, 0, 0, 320, 400, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  CRect rcMenu;
  pMenu->GetClientRect(&rcMenu);
  ASSERT_GT(rcMenu.Height(), 100);
  ASSERT_TRUE(pPage->Create());
  // The menu's client height less its bottom (29) and top (18) borders
  // and 2; the page's one button alone is lower.
  const int nContent = rcMenu.Height() - 29 - 18 - 2;
  EXPECT_EQ(pPage->CalcDynamicLayout(0, 0).cy, nContent);
  EXPECT_EQ(pPage->m_nMaxHeight, nContent);
  // Level with the top of the content area, one pixel wider.
  CRect rc(100, 40, 300, 61);
  // The top goes up by 21, from 40 to 19, and the right edge from 300 to 301; left and bottom
  // stay.
  pPage->AdjustExcludeRect(rc, FALSE);
  EXPECT_EQ(rc, CRect(100, 19, 301, 61));

  // Owned by a control of another popup: the control's own adjustment
  // and the ordinary layout.
  auto* pOther = new CXTPPopupBar;
  pOther->SetCommandBars(bed.pCommandBars);
  pPage->m_pControlPopup =
      static_cast<CXTPControlPopup*>(pOther->GetControls()->AddControl(new CMarkingPopup, 600));
  // The first layout left nContent here. Without the reset, the check for 0 below could not show
  // that the ordinary layout sets no height.
  pPage->m_nMaxHeight = 0;
  rc = CRect(100, 40, 300, 61);
  pPage->AdjustExcludeRect(rc, FALSE);
  EXPECT_EQ(rc, CRect(1, 2, 3, 4));
  EXPECT_LT(pPage->CalcDynamicLayout(0, 0).cy, nContent);
  EXPECT_EQ(pPage->m_nMaxHeight, 0);
  // The owner is a control of pOther, so the page lets go of it before that popup is released.
  pPage->m_pControlPopup = nullptr;
  pOther->InternalRelease();
  pPage->DestroyWindow();
  pPage->InternalRelease();
  pMenu->InternalRelease();
}

namespace {

// Records the button faces it is asked for.
class CFaceRecordingTheme : public CXTPCommandBarsOffice2000Theme {
 public:
  struct Face {
    CRect rc;
    BOOL bSelected, bPressed, bEnabled, bChecked, bPopuped;
  };
  // Records first and then draws as the base class does, so the picture is unchanged. BOOL is an
  // int, so state values such as 2 or 5 arrive in the record as they are and are not reduced to
  // TRUE.
  void DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled,
                           BOOL bChecked, BOOL bPopuped, int barType, int barPosition) override {
    faces.push_back({rc, bSelected, bPressed, bEnabled, bChecked, bPopuped});
    CXTPCommandBarsOffice2000Theme::DrawStateBackground(pDC, rc, bSelected, bPressed, bEnabled,
                                                        bChecked, bPopuped, barType, barPosition);
  }
  std::vector<Face> faces;
};

}  // namespace

namespace {

// Records which measuring and drawing a control gets.
class CControlRecordingTheme : public CXTPCommandBarsOffice2000Theme {
 public:
  // Measuring and drawing come through the same method and differ only in bDraw, so each gets a
  // name of its own in the record. The base class still supplies the size.
  CSize DrawPopupBarControl(CDC* pDC, CXTPControl* pControl, BOOL bDraw) override {
    calls.push_back(bDraw ? "popup draw" : "popup size");
    return CXTPCommandBarsOffice2000Theme::DrawPopupBarControl(pDC, pControl, bDraw);
  }
  CSize DrawToolBarControl(CDC* pDC, CXTPControl* pControl, BOOL bDraw) override {
    calls.push_back(bDraw ? "toolbar draw" : "toolbar size");
    return CXTPCommandBarsOffice2000Theme::DrawToolBarControl(pDC, pControl, bDraw);
  }
  std::vector<std::string> calls;
};

// Writes into the list of the theme that it is made for, so the calls to both stand in one
// sequence. The list is not owned and must live as long as the painter is used.
class CRecordingRibbonPainter : public CXTPRibbonPlainPaintManager {
 public:
  CRecordingRibbonPainter(CXTPPaintManager* pOwner, std::vector<std::string>* pCalls)
      : CXTPRibbonPlainPaintManager(pOwner), m_pCalls(pCalls) {}
  CSize DrawSystemPopupBarButton(CDC*, CXTPControl*) override {
    m_pCalls->push_back("system button");
    return CSize(0, 0);
  }
  std::vector<std::string>* m_pCalls;
};

}  // namespace

TEST(RibbonSystemMenu, BottomButtonsMeasureAsOnAToolbarAndDrawThroughTheRibbonPainter) {
  RibbonTestBed bed;
  auto* pTheme = new CControlRecordingTheme;
  pTheme->m_pRibbonPaintManager = new CRecordingRibbonPainter(pTheme, &pTheme->calls);
  pTheme->RefreshMetrics();
  // The painter in use is kept and put back at the end before the test's theme is released, so the
  // command bars are not left pointing at a theme the test has given up.
  CXTPPaintManager* pPrevious = bed.pCommandBars->m_pPaintManager;
  bed.pCommandBars->m_pPaintManager = pTheme;
  zel::testing::DibTarget target(100, 40);
  CDC* pDC = CDC::FromHandle(target.dc());
  for (BOOL bOnSystemMenu : {TRUE, FALSE}) {
    SCOPED_TRACE(bOnSystemMenu ? "on a system menu" : "on another popup");
    CXTPPopupBar* pBar = bOnSystemMenu ? new CXTPRibbonSystemPopupBar : new CXTPPopupBar;
    pBar->SetCommandBars(bed.pCommandBars);
    auto* pButton = static_cast<CXTPRibbonControlSystemPopupBarButton*>(
        pBar->GetControls()->AddControl(new CXTPRibbonControlSystemPopupBarButton, 300));
    pButton->SetCaption(L"Exit");
    pButton->SetRect(CRect(0, 0, 60, 22));
    EXPECT_EQ(pButton->IsOnSystemPopupBar() != FALSE, !!bOnSystemMenu);
    EXPECT_EQ(pButton->GetButtonSize(), CSize(22, 22));
    EXPECT_EQ(pButton->GetIconSize(), CSize(16, 16));
    // Adding the button and setting it up may already have measured it; only the calls made by
    // GetSize are to count.
    pTheme->calls.clear();
    pButton->GetSize(pDC);
    ASSERT_FALSE(pTheme->calls.empty());
    // Only the first call is compared: it tells which way the button chose, whatever the base
    // class calls after it.
    EXPECT_EQ(pTheme->calls[0], bOnSystemMenu ? "toolbar size" : "popup size");
    pTheme->calls.clear();
    pButton->Draw(pDC);
    ASSERT_FALSE(pTheme->calls.empty());
    EXPECT_EQ(pTheme->calls[0], bOnSystemMenu ? "system button" : "popup draw");
    pBar->InternalRelease();
  }
  bed.pCommandBars->m_pPaintManager = pPrevious;
  pTheme->InternalRelease();
}

TEST(RibbonSystemMenu, APinableItemsFaceCoversThePinAloneWhileThePinIsHot) {
  RibbonTestBed bed;
  auto* pTheme = new CFaceRecordingTheme;
  pTheme->m_pRibbonPaintManager = CreatePlainRibbonPainterForTests(pTheme);
  pTheme->RefreshMetrics();
  CXTPPaintManager* pPrevious = bed.pCommandBars->m_pPaintManager;
  bed.pCommandBars->m_pPaintManager = pTheme;
  auto* pMenu = new CXTPRibbonSystemPopupBar;
  pMenu->SetCommandBars(bed.pCommandBars);
  auto* pItem = static_cast<CXTPRibbonControlSystemPopupBarPinableListItem*>(
      pMenu->GetControls()->AddControl(new CXTPRibbonControlSystemPopupBarPinableListItem, 100));
  pItem->SetCaption(L"Report.txt");
  pItem->SetRect(CRect(6, 18, 306, 39));
  // Pinned, never drawn checked; the states as the item holds them.
  pItem->SetChecked(TRUE);
  // Only the value 5 narrows the face to the pin, the last 28 pixels: 306 - 28 = 278. Any other
  // state covers the whole item, as the row with 2 and 3 shows. Both values must reach the theme
  // unchanged.
  const struct {
    int nSelected;
    int nPressed;
    CRect rcFace;
  } cases[] = {
      {0, 0, CRect(6, 18, 306, 39)},
      {1, 0, CRect(6, 18, 306, 39)},
      {2, 3, CRect(6, 18, 306, 39)},
      {5, 0, CRect(278, 18, 306, 39)},
      {5, 1, CRect(278, 18, 306, 39)},
  };
  zel::testing::DibTarget target(320, 60);
  for (const auto& c : cases) {
    // Both states as one number: 23 stands for selected 2 and pressed 3.
    SCOPED_TRACE(c.nSelected * 10 + c.nPressed);
    pItem->m_bSelected = c.nSelected;
    pItem->m_bPressed = c.nPressed;
    pTheme->faces.clear();
    pItem->Draw(CDC::FromHandle(target.dc()));
    // Exactly one face is drawn: the text and the pin do not each get a background.
    ASSERT_EQ(pTheme->faces.size(), 1u);
    const auto& face = pTheme->faces[0];
    EXPECT_EQ(face.rc, c.rcFace);
    EXPECT_EQ(face.bSelected, c.nSelected);
    EXPECT_EQ(face.bPressed, c.nPressed);
    EXPECT_TRUE(face.bEnabled);
    EXPECT_FALSE(face.bChecked);
    EXPECT_FALSE(face.bPopuped);
  }
  // The item still has the states of the last row, 5 and 1. Disabled, it draws its one face all
  // the same, but marked as not enabled.
  pItem->SetEnabled(FALSE);
  pTheme->faces.clear();
  pItem->Draw(CDC::FromHandle(target.dc()));
  ASSERT_EQ(pTheme->faces.size(), 1u);
  EXPECT_FALSE(pTheme->faces[0].bEnabled);
  // The menu goes while the theme is still installed and referenced; only then is the old painter
  // put back and the theme released.
  pMenu->InternalRelease();
  bed.pCommandBars->m_pPaintManager = pPrevious;
  pTheme->InternalRelease();
}

TEST(RibbonSystemMenu, NumberedCaptions) {
  struct Case {
    const wchar_t* pszName;
    int n;
    const wchar_t* pszCaption;
  };
  // Numbers 1 to 9 become a mnemonic in front of the name; 0 and 10 add nothing, as one digit key
  // could not reach them. Each ampersand of the name is doubled so that it is shown and not read
  // as a mnemonic: two become four.
  const Case cases[] = {
      {L"Report.txt", 1, L"&1 Report.txt"}, {L"R&D.doc", 2, L"&2 R&&D.doc"},
      {L"A&&B", 9, L"&9 A&&&&B"},           {L"Tenth.txt", 10, L"Tenth.txt"},
      {L"Zero&.txt", 0, L"Zero&&.txt"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CXTPRibbonControlSystemRecentFileList::FormatItemCaption(c.pszName, c.n),
              CString(c.pszCaption));
  struct Split {
    const wchar_t* pszCaption;
    BOOL bSplit;
    const wchar_t* pszNumber;
    const wchar_t* pszRest;
  };
  // A caption splits only if it has the ampersand, the digit and a space before the rest. Each of
  // the other rows lacks one of these, and the space itself goes to neither part.
  const Split splits[] = {
      {L"&1 name", TRUE, L"&1", L"name"}, {L"&1name", FALSE, L"", L""},
      {L"1 name", FALSE, L"", L""},       {L"&1", FALSE, L"", L""},
  };
  for (const Split& s : splits) {
    CString strNumber, strRest;
    EXPECT_EQ(CXTPRibbonControlSystemPopupBarListItem::SplitNumberedCaption(s.pszCaption, strNumber,
                                                                           strRest),
              s.bSplit)
        << s.pszCaption;
    // What the two strings hold after a refused split is not checked.
    if (!s.bSplit) continue;
    EXPECT_EQ(strNumber, CString(s.pszNumber));
    EXPECT_EQ(strRest, CString(s.pszRest));
  }
}

TEST(RibbonSystemMenu, ANumberedItemDrawsItsMnemonicInTheNumberColumn) {
  RibbonTestBed bed;
  auto* pMenu = new CXTPRibbonSystemPopupBar;
  pMenu->SetCommandBars(bed.pCommandBars);
  auto* pItem = static_cast<CXTPRibbonControlSystemPopupBarListItem*>(
      pMenu->GetControls()->AddControl(new CXTPRibbonControlSystemPopupBarListItem, 100));
  pItem->SetRect(CRect(0, 0, 300, 21));
  const struct {
    BOOL bNumbered;
    const wchar_t* pszCaption;
    BOOL bInkInColumn;
  } cases[] = {
      {TRUE, L"&1 Report", TRUE},  // the underlined 1, then the name
      {TRUE, L"Report", FALSE},    // the whole caption after the column
      {FALSE, L"Report", TRUE},    // no column
  };
  // The pixels to the right of the number column, row by row. The first two cases must agree
  // exactly: "&1 Report" and the unnumbered "Report" put the name at the same place. The third is
  // not compared, as its text starts further left.
  std::vector<COLORREF> afterColumn[3];
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // A fresh white picture for each case, so that ink from the case before cannot count.
    zel::testing::DibTarget target(300, 21);
    target.Fill(0xFFFFFFFF);
    CDC* pDC = CDC::FromHandle(target.dc());
    pItem->m_bNumbered = cases[i].bNumbered;
    pItem->SetCaption(cases[i].pszCaption);
    pItem->Draw(pDC);
    // The column: 7 in, as wide as a "0" and 7 more.
    const int nText = 7 + pDC->GetTextExtent(L"0", 1).cx + 7;
    const CRect rcColumn(0, 0, nText, 21), rcText(nText, 0, 300, 21);
    // A column that is not uniformly white has ink in it.
    EXPECT_EQ(!target.IsUniform(rcColumn, RGB(255, 255, 255)), !!cases[i].bInkInColumn);
    EXPECT_FALSE(target.IsUniform(rcText, RGB(255, 255, 255)));
    for (int y = 0; y < 21; ++y)
      for (int x = nText; x < 300; ++x) afterColumn[i].push_back(target.Pixel(x, y));
  }
  // The number and its space are taken off the caption.
  EXPECT_EQ(afterColumn[0], afterColumn[1]);
  pMenu->InternalRelease();
}

TEST(RibbonSystemMenu, AListCaptionStandsOnAnEtchedRule) {
  RibbonTestBed bed;
  auto* pMenu = new CXTPRibbonSystemPopupBar;
  pMenu->SetCommandBars(bed.pCommandBars);
  auto* pCaption = pMenu->GetControls()->AddControl(new CXTPRibbonControlSystemPopupBarListCaption, 0);
  EXPECT_EQ(pCaption->GetFlags(), 154u);
  CClientDC dcScreen(nullptr);
  // Measured before the caption is set, so this is the size without any text.
  EXPECT_EQ(pCaption->GetSize(&dcScreen), CSize(300, 27));
  pCaption->SetCaption(L"Recent Documents");
  pCaption->SetRect(CRect(10, 5, 310, 32));
  CXTPRibbonPaintManager* pRibbon = pMenu->GetPaintManager()->GetRibbonPaintManager();
  ASSERT_NE(pRibbon, nullptr);
  // Two strong, different colours let the pixels tell the two lines of the rule apart.
  pRibbon->m_clrMenuEtchedShadow = RGB(200, 0, 0);
  pRibbon->m_clrMenuEtchedHighlight = RGB(0, 0, 200);
  zel::testing::DibTarget target(320, 40);
  target.Fill(0xFFFFFFFF);
  pCaption->Draw(CDC::FromHandle(target.dc()));
  // The rule: bottom - 6 in the shadow, bottom - 5 in the highlight, over
  // the full width; the caption above it, 7 in.
  EXPECT_TRUE(target.IsUniform(CRect(10, 26, 310, 27), RGB(200, 0, 0)));
  EXPECT_TRUE(target.IsUniform(CRect(10, 27, 310, 28), RGB(0, 0, 200)));
  // Nothing is drawn below the rule, and the next check finds nothing to the left of the text,
  // which starts at 10 + 7 = 17.
  EXPECT_TRUE(target.IsUniform(CRect(0, 28, 320, 40), RGB(255, 255, 255)));
  EXPECT_TRUE(target.IsUniform(CRect(0, 0, 17, 26), RGB(255, 255, 255)));
  EXPECT_FALSE(target.IsUniform(CRect(17, 9, 310, 26), RGB(255, 255, 255)));
  pMenu->InternalRelease();
}

TEST(RibbonSystemMenu, RecentFilesFollowTheHeading) {
  CRecentFileList list(57616, L"Recent", L"File%d", 12);
  for (int i = 0; i < 10; ++i) {
    CString strPath;
    strPath.Format(L"C:\\docs\\File%d.txt", i + 1);
    list[i] = strPath;
  }
  list[2] = L"C:\\docs\\R&D.txt";
  // Declared before the bed and so destroyed after it: the menu and its items are gone when the
  // old list comes back.
  CRecentFilesApp app(&list);
  SystemMenuBed bed;
  bed.Expand();
  CXTPControls* pControls = bed.pMenu->GetControls();
  // The heading, ten items (the first empty name ends the list), the button.
  ASSERT_EQ(pControls->GetCount(), 12);
  EXPECT_EQ(pControls->GetAt(11)->GetID(), 9001);
  CXTPControl* pFirst = pControls->GetAt(1);
  EXPECT_NE(dynamic_cast<CXTPRibbonControlSystemRecentFileList::CControlFileItem*>(pFirst), nullptr);
  // The items are numbered from the list's own first ID, the 57616 given to its constructor.
  EXPECT_EQ(pFirst->GetID(), 57616);
  EXPECT_TRUE(pFirst->GetTemporary());
  EXPECT_EQ(pFirst->GetFlags(), 72u);
  // The full path goes into the tooltip and the parameter, while the caption shows only the
  // numbered file name.
  EXPECT_EQ(pFirst->GetTooltip(), CString(L"C:\\docs\\File1.txt"));
  EXPECT_EQ(pFirst->GetParameter(), CString(L"C:\\docs\\File1.txt"));
  EXPECT_EQ(pFirst->GetCaption(), CString(L"&1 File1.txt"));
  EXPECT_EQ(pControls->GetAt(3)->GetCaption(), CString(L"&3 R&&D.txt"));
  EXPECT_EQ(pControls->GetAt(10)->GetCaption(), CString(L"File10.txt"));
  EXPECT_TRUE(static_cast<CXTPRibbonControlSystemPopupBarListItem*>(pFirst)->m_bNumbered);
  // Made again, not added again.
  list[5] = L"";
  // The sixth name is now empty and ends the list there, although four more names follow it. That
  // leaves five files between the heading and the button.
  bed.Expand();
  EXPECT_EQ(pControls->GetCount(), 1 + 5 + 1);
  // In customise mode the heading alone shows.
  bed.pCommandBars->m_bCustomizeMode = TRUE;
  bed.Expand();
  // The items of the pass before are taken out as well: only the heading and the button remain.
  EXPECT_EQ(pControls->GetCount(), 2);
  bed.pCommandBars->m_bCustomizeMode = FALSE;
}

TEST(RibbonSystemMenu, PinClickTogglesThePinWithoutExecuting) {
  CPinableList list(4);
  list[0] = L"C:\\a\\One.txt";
  list[1] = L"C:\\a\\Two.txt";
  list[2] = L"C:\\a\\Three.txt";
  // A caption given by the list replaces the file name but is numbered like one: the second item
  // reads "&2 Second". The other entries leave theirs empty.
  list.m_captions[1] = L"Second";
  list.m_pinned[2] = TRUE;
  list.m_icons[0] = 7;
  CRecentFilesApp app(&list);
  // The pins are the library's pictures, here the program's own.
  XTPSetResourceModule(::GetModuleHandleW(nullptr));
  SystemMenuBed bed;
  bed.Expand();
  // The module is needed while the items are made. The pictures are asked for below, after it has
  // been set back.
  XTPSetResourceModule(nullptr);
  CXTPControls* pControls = bed.pMenu->GetControls();
  ASSERT_EQ(pControls->GetCount(), 1 + 3 + 1);
  using CPinItem = CXTPRibbonControlSystemRecentFileList::CControlPinableFileItem;
  auto* pOne = dynamic_cast<CPinItem*>(pControls->GetAt(1));
  auto* pThree = dynamic_cast<CPinItem*>(pControls->GetAt(3));
  // A dynamic_cast gives null for an item of another class, so this must stop the test before the
  // pointers are used.
  ASSERT_TRUE(pOne && pThree);
  EXPECT_EQ(pControls->GetAt(2)->GetCaption(), CString(L"&2 Second"));
  EXPECT_FALSE(pOne->GetChecked());
  // The pin state of the list shows as the checked state of the item.
  EXPECT_TRUE(pThree->GetChecked());
  EXPECT_EQ(pOne->GetIconId(), 7);
  // The pins come from the library's pictures.
  EXPECT_NE(pOne->GetPinImages()->GetImage(0, 16), nullptr);
  EXPECT_NE(pOne->GetPinImages()->GetImage(1, 16), nullptr);

  ASSERT_TRUE(bed.pMenu->Create());
  pOne->SetRect(CRect(6, 18, 306, 39));
  EXPECT_EQ(pOne->GetPinRect(), CRect(278, 18, 306, 39));
  // The hot part follows the mouse between text and pin.
  pOne->m_bSelected = 1;
  pOne->OnMouseMove(CPoint(290, 25));
  EXPECT_EQ(pOne->GetSelected(), 5);
  pOne->OnMouseMove(CPoint(100, 25));
  EXPECT_EQ(pOne->GetSelected(), 1);
  // An item that is not selected stays so: moving over its pin does not make it hot.
  pOne->m_bSelected = 0;
  pOne->OnMouseMove(CPoint(290, 25));
  EXPECT_EQ(pOne->GetSelected(), 0);

  bed.site.Clear();
  // A click on the pin changes both the item and the list. The first item goes from unpinned to
  // pinned here, and the third, pinned at the start, goes the other way below.
  pOne->OnLButtonUp(CPoint(290, 25));
  EXPECT_TRUE(pOne->GetChecked());
  EXPECT_TRUE(list.m_pinned[0]);
  // The rectangle is set by hand; its pin again takes the last 28 pixels, so the click at x = 300
  // lands on it.
  pThree->SetRect(CRect(6, 60, 306, 81));
  pThree->OnLButtonUp(CPoint(300, 70));
  EXPECT_FALSE(pThree->GetChecked());
  EXPECT_FALSE(list.m_pinned[2]);
  EXPECT_EQ(bed.site.Count(WM_COMMAND), 0);
  // The text part executes the item.
  bed.site.AddCommandHandler(57616);
  pOne->OnLButtonUp(CPoint(100, 25));
  ASSERT_EQ(bed.site.Count(WM_COMMAND), 1);
  EXPECT_EQ(bed.site.Messages(WM_COMMAND)[0].wParam, 57616u);
  // Executing through the text leaves the pin as the earlier click set it.
  EXPECT_TRUE(pOne->GetChecked());
}
