// The ribbon bar's layout on a real window: the size check, the heights,
// hidden tabs, quick access overflow, context headers, the title and the
// paint order seen by a recording painter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonPlainPaintManager.h"
#include "xtp/ribbon/XTPRibbonThemeResource.h"
#include "xtp/ribbon/tests/RibbonLayoutTesting.h"
#include "xtp/themes/tests/OneColourTheme.h"
#include "zel/testing/DibTarget.h"

namespace {

constexpr DWORD kCommit = LM_COMMIT | LM_HORZDOCK;

// Draw calls and their rectangles, in order.
class CRecordingRibbonPainter : public CXTPRibbonPlainPaintManager {
 public:
  explicit CRecordingRibbonPainter(CXTPPaintManager* pPaintManager)
      : CXTPRibbonPlainPaintManager(pPaintManager) {}
  void FillRibbonBar(CDC* pDC, CXTPRibbonBar* pBar) override {
    CRect rc;
    pBar->GetClientRect(&rc);
    Record("FillRibbonBar", rc);
  }
  void DrawCaptionBar(CDC*, CXTPRibbonBar* pBar, BOOL) override {
    Record("DrawCaptionBar", pBar->m_rcCaption);
  }
  void FillGroupsArea(CDC*, CXTPRibbonTab*, CRect rc) override { Record("FillGroupsArea", rc); }
  void DrawTab(CDC*, CXTPRibbonTab* pTab) override { Record("DrawTab", pTab->GetRect()); }
  void DrawGroup(CDC*, CXTPRibbonGroup* pGroup) override { Record("DrawGroup", pGroup->GetRect()); }
  void DrawQuickAccessCustomizeButton(CDC*, CXTPControl* pControl) override {
    Record("DrawQuickAccessCustomizeButton", pControl->GetRect());
  }

  void Record(const char* pszName, CRect rc) {
    calls.push_back(pszName);
    rects.push_back(rc);
  }
  std::vector<std::string> calls;
  std::vector<CRect> rects;
};

// Puts a recording painter in place of the bar's ribbon painter for the
// life of the object.
class RecordingPainterScope {
 public:
  explicit RecordingPainterScope(CXTPRibbonBar* pRibbon)
      : m_pPaintManager(pRibbon->GetPaintManager()) {
    m_pPrevious = m_pPaintManager->GetRibbonPaintManager();
    pPainter = new CRecordingRibbonPainter(m_pPaintManager);
    pPainter->RefreshMetrics();
    m_pPaintManager->m_pRibbonPaintManager = pPainter;
  }
  ~RecordingPainterScope() {
    m_pPaintManager->m_pRibbonPaintManager = m_pPrevious;
    pPainter->InternalRelease();
  }
  RecordingPainterScope(const RecordingPainterScope&) = delete;
  RecordingPainterScope& operator=(const RecordingPainterScope&) = delete;

  CRecordingRibbonPainter* pPainter;

 private:
  CXTPPaintManager* m_pPaintManager;
  CXTPRibbonPaintManager* m_pPrevious;
};

// A quick access button of fixed width.
CXTPControl* AddQuickAccess(CXTPRibbonBar* pRibbon, int nId, int nWidth) {
  auto* pControl = new CFixedSizeControl;
  pControl->m_nSmallWidth = nWidth;
  pControl->SetStyle(xtpButtonIconAndCaption);
  return pRibbon->GetQuickAccessControls()->AddControl(pControl, nId);
}

// Records the controls that get a separator before them.
class CSeparatorRecordingTheme : public CXTPCommandBarsOffice2000Theme {
 public:
  CSize DrawBarSeparator(CDC* pDC, CXTPCommandBar* pBar, CXTPControl* pControl,
                         BOOL bDraw) override {
    if (bDraw) separated.push_back(pControl);
    return CXTPCommandBarsOffice2000Theme::DrawBarSeparator(pDC, pBar, pControl, bDraw);
  }
  std::vector<CXTPControl*> separated;
};

}  // namespace

TEST(RibbonBarLayout, SizeCheckHidesANarrowRibbon) {
  struct Case {
    int nLength;
    int nMinSite;
    BOOL bShown;
  };
  // The site is 600 wide.
  const Case cases[] = {{249, -1, FALSE}, {250, -1, TRUE}, {600, 601, FALSE}, {600, 600, TRUE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nLength * 1000 + c.nMinSite);
    LayoutTestBed bed;
    bed.AddTab(L"Home");
    bed.pRibbon->SetMinimumVisibleWidth(250, c.nMinSite);
    const CSize sz = bed.pRibbon->CalcDockingLayout(c.nLength, kCommit);
    EXPECT_EQ(sz.cx, c.nLength);
    EXPECT_EQ(bed.pRibbon->IsRibbonShown(), c.bShown);
    EXPECT_EQ(sz.cy > 0, c.bShown);
  }
}

TEST(RibbonBarLayout, HeightAddsCaptionTabsAndGroups) {
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  AddDescribedGroup(bed, pTab, "LL", 100, L"Clipboard");
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  const int nCaption = pRibbon->GetCaptionHeight();
  EXPECT_EQ(pRibbon->CalcDockingLayout(600, kCommit).cy, nCaption + 23 + 93);
  EXPECT_EQ(pRibbon->m_rcGroups, CRect(0, nCaption + 23, 600, nCaption + 23 + 93));
  EXPECT_EQ(pRibbon->m_rcTabControl.top, nCaption);
  // The groups sit 3 below the strip's top, the first at the left margin.
  EXPECT_EQ(pTab->GetGroups()->GetAt(0)->GetRect().TopLeft(), CPoint(0, nCaption + 23 + 3));
  // Minimised: no groups, 2 for the edge.
  pRibbon->SetRibbonMinimized(TRUE);
  EXPECT_EQ(pRibbon->CalcDockingLayout(600, kCommit).cy, nCaption + 23 + 2);
}

TEST(RibbonBarLayout, HiddenTabsLeaveATwoPixelRowAndHideTheStrip) {
  LayoutTestBed bed;
  bed.AddTab(L"Home");
  bed.pRibbon->m_bTabsVisible = FALSE;
  bed.pRibbon->CalcDockingLayout(600, kCommit);
  EXPECT_EQ(bed.pRibbon->GetTabsHeight(), 2);
  EXPECT_TRUE(bed.pRibbon->GetControlTab()->GetHideFlags() & xtpHideGeneric);
  EXPECT_EQ(bed.pRibbon->m_rcTabControl.Width(), 0);
}

TEST(RibbonBarLayout, QuickAccessOverflowHidesTheRestAndShowsTheMoreButton) {
  LayoutTestBed bed;
  bed.AddTab(L"Home");
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  std::vector<CXTPControl*> controls;
  for (int i = 0; i < 14; ++i) controls.push_back(AddQuickAccess(pRibbon, 500 + i, 50));
  pRibbon->CalcDockingLayout(600, kCommit);
  // The limit is the width less three caption heights.
  const int nLimit = 600 - 3 * pRibbon->GetCaptionHeight();
  int nFirstHidden = -1;
  for (int i = 0; i < 14; ++i) {
    const BOOL bHidden = (controls[i]->GetHideFlags() & xtpHideWrap) != 0;
    if (bHidden && nFirstHidden < 0) nFirstHidden = i;
    if (nFirstHidden >= 0) {
      EXPECT_TRUE(bHidden) << i;
    }
    if (!bHidden) {
      EXPECT_LE(controls[i]->GetRect().right, nLimit) << i;
    }
  }
  ASSERT_GT(nFirstHidden, 0);
  EXPECT_GT(controls[nFirstHidden - 1]->GetRect().right + 50, nLimit);
  EXPECT_TRUE(pRibbon->GetControlQuickAccessMore()->IsVisible());
  EXPECT_FALSE(pRibbon->GetControlQuickAccess()->IsVisible());
  // Wide enough: everything shows, the more button is hidden again.
  pRibbon->CalcDockingLayout(1200, kCommit);
  for (CXTPControl* pControl : controls) EXPECT_TRUE(pControl->IsVisible());
  EXPECT_FALSE(pRibbon->GetControlQuickAccessMore()->IsVisible());
  EXPECT_TRUE(pRibbon->GetControlQuickAccess()->IsVisible());
}

TEST(RibbonBarLayout, ContextTabsMergeIntoHeadersWidenedOrDropped) {
  struct Case {
    int nLength;
    int nQuickAccess;
    int nHeaders;
  };
  // Quick access buttons push the header area's left edge; two headers of
  // at least 40 then no longer fit a short one.
  const Case cases[] = {{1000, 0, 2}, {1000, 4, 2}, {260, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nLength);
    LayoutTestBed bed;
    CXTPRibbonBar* pRibbon = bed.pRibbon;
    pRibbon->AddTab(L"Home");
    for (int i = 0; i < c.nQuickAccess; ++i) AddQuickAccess(pRibbon, 500 + i, 50);
    // The customize button, measured with its caption and arrow, pushes the
    // headers too: the three tabs keep a merged header wider than 40.
    for (int i = 0; i < 3; ++i) {
      CXTPRibbonTab* pTab = pRibbon->AddTab(L"Designs");
      pTab->SetContextColor(xtpRibbonTabContextColorBlue);
      pTab->SetContextCaption(L"Table Tools");
    }
    CXTPRibbonTab* pPicture = pRibbon->AddTab(L"X");
    pPicture->SetContextColor(xtpRibbonTabContextColorRed);
    pPicture->SetContextCaption(L"Picture");
    pRibbon->CalcDockingLayout(c.nLength, kCommit);
    CXTPRibbonTabContextHeaders* pHeaders = pRibbon->GetContextHeaders();
    ASSERT_EQ(pHeaders->GetCount(), c.nHeaders);
    if (c.nHeaders == 0) continue;
    CXTPRibbonTabContextHeader* pTable = pHeaders->GetAt(0);
    EXPECT_EQ(pTable->m_pFirstTab, pRibbon->GetTab(1));
    EXPECT_EQ(pTable->m_pLastTab, pRibbon->GetTab(3));
    if (c.nQuickAccess == 0) {
      EXPECT_EQ(pTable->m_rcHeader.right, pRibbon->GetTab(3)->GetRect().right);
    }
    EXPECT_EQ(pRibbon->GetTab(2)->GetContextHeader(), pTable);
    // Headers start right of the quick access toolbar.
    EXPECT_GE(pTable->m_rcHeader.left, pRibbon->m_rcQuickAccess.right);
  }
}

TEST(RibbonBarLayout, ArrangingHeadersWidensAndDrops) {
  LayoutTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPRibbonTabContextHeaders* pHeaders = pRibbon->GetContextHeaders();
  auto add = [&](int l, int r) {
    auto* pHeader = new CXTPRibbonTabContextHeader(nullptr);
    pHeader->m_rcHeader = CRect(l, 0, r, 20);
    pHeaders->Add(pHeader);
  };
  add(10, 30);
  add(30, 100);
  // The first is pushed to 50 and widened to 40; the second follows it.
  ASSERT_TRUE(pRibbon->ArrangeContextHeaders(50, 500));
  EXPECT_EQ(pHeaders->GetAt(0)->m_rcHeader, CRect(50, 0, 90, 20));
  EXPECT_EQ(pHeaders->GetAt(1)->m_rcHeader.left, 90);
  // Too little room on the right: the arrangement fails.
  EXPECT_FALSE(pRibbon->ArrangeContextHeaders(50, 120));
  pHeaders->RemoveAll();
}

TEST(RibbonBarLayout, PaintOrderAndRectangles) {
  LayoutTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  bed.AddTab(L"View");
  AddDescribedGroup(bed, pTab, "LL", 100, L"One");
  RecordingPainterScope scope(pRibbon);
  pRibbon->CalcDockingLayout(600, kCommit);
  CRect rcClient;
  pRibbon->GetClientRect(&rcClient);
  CClientDC dc(pRibbon);
  pRibbon->DrawCommandBar(&dc, rcClient);
  const std::vector<std::string> expected = {"FillRibbonBar", "DrawCaptionBar", "FillGroupsArea",
                                             "DrawTab", "DrawGroup", "DrawQuickAccessCustomizeButton"};
  std::vector<std::string> calls;
  std::vector<CRect> rects;
  for (size_t i = 0; i < scope.pPainter->calls.size(); ++i) {
    // Tabs draw as the tab painter finds them: keep one entry per kind.
    if (!calls.empty() && calls.back() == scope.pPainter->calls[i]) continue;
    calls.push_back(scope.pPainter->calls[i]);
    rects.push_back(scope.pPainter->rects[i]);
  }
  EXPECT_EQ(calls, expected);
  ASSERT_EQ(rects.size(), expected.size());
  EXPECT_EQ(rects[1], pRibbon->m_rcCaption);
  EXPECT_EQ(rects[2], pRibbon->m_rcGroups);
  EXPECT_EQ(rects[4], pTab->GetGroups()->GetAt(0)->GetRect());
  // A clip box below the caption leaves the caption out.
  scope.pPainter->calls.clear();
  CRect rcBelow(0, pRibbon->m_rcGroups.top, rcClient.right, rcClient.bottom);
  pRibbon->DrawCommandBar(&dc, rcBelow);
  for (const std::string& call : scope.pPainter->calls) EXPECT_NE(call, "DrawCaptionBar");
}

TEST(RibbonBarLayout, PrintClientDrawsAsPaintDoes) {
  LayoutTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  AddDescribedGroup(bed, pTab, "LSS", 100, L"One");
  const int nHeight = pRibbon->CalcDockingLayout(600, kCommit).cy;
  pRibbon->SetWindowPos(nullptr, 0, 0, 600, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  pRibbon->CalcDockingLayout(600, kCommit);
  zel::testing::DibTarget painted(600, nHeight), printed(600, nHeight);
  painted.Fill(0xFF00FF00);
  printed.Fill(0xFF00FF00);
  pRibbon->DrawCommandBar(CDC::FromHandle(painted.dc()), CRect(0, 0, 600, nHeight));
  pRibbon->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(printed.dc()), PRF_CLIENT);
  int nDiffer = 0, nFace = 0;
  for (int y = 0; y < nHeight; y += 3)
    for (int x = 0; x < 600; x += 3) {
      if (painted.Pixel(x, y) != printed.Pixel(x, y)) ++nDiffer;
      if (printed.Pixel(x, y) == ::GetSysColor(COLOR_3DLIGHT)) ++nFace;
    }
  EXPECT_EQ(nDiffer, 0);
  EXPECT_GT(nFace, 1000);  // the group area was drawn
}

// In customize mode a tab chosen for dragging is framed like a control.
TEST(RibbonBarLayout, CustomizeModeFramesTheDraggedTab) {
  LayoutTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  bed.AddTab(L"Insert");
  AddDescribedGroup(bed, pTab, "LSS", 100, L"One");
  const int nHeight = pRibbon->CalcDockingLayout(600, kCommit).cy;
  const CRect rcTab = pRibbon->GetTab(1)->GetRect();
  ASSERT_FALSE(rcTab.IsRectEmpty());
  auto draw = [&](CCmdTarget* pDragged) {
    bed.pCommandBars->m_bCustomizeMode = pDragged != nullptr;
    bed.pCommandBars->SetDragObject(pDragged);
    auto target = std::make_unique<zel::testing::DibTarget>(600, nHeight);
    pRibbon->DrawCommandBar(CDC::FromHandle(target->dc()), CRect(0, 0, 600, nHeight));
    bed.pCommandBars->SetDragObject(nullptr);
    bed.pCommandBars->m_bCustomizeMode = FALSE;
    return target;
  };
  auto plain = draw(nullptr);
  auto framed = draw(pRibbon->GetTab(1));
  int nChanged = 0, nOutside = 0;
  for (int x = rcTab.left; x < rcTab.right; ++x) {
    if (plain->Pixel(x, rcTab.top) != framed->Pixel(x, rcTab.top)) ++nChanged;
    if (plain->Pixel(x, rcTab.top + rcTab.Height() / 2) !=
        framed->Pixel(x, rcTab.top + rcTab.Height() / 2) &&
        x > rcTab.left + 2 && x < rcTab.right - 3)
      ++nOutside;
  }
  EXPECT_GT(nChanged, rcTab.Width() / 4);
  EXPECT_EQ(nOutside, 0);
}

// In customize mode the ribbon draws the insertion marker it holds, and
// only then.
TEST(RibbonBarLayout, CustomizeModeDrawsTheDropMarker) {
  LayoutTestBed bed;
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  AddDescribedGroup(bed, pTab, "LSS", 100, L"One");
  const int nHeight = pRibbon->CalcDockingLayout(600, kCommit).cy;
  pRibbon->m_rcMarker = CRect(300, 60, 306, 80);
  auto draw = [&](BOOL bCustomize) {
    bed.pCommandBars->m_bCustomizeMode = bCustomize;
    auto target = std::make_unique<zel::testing::DibTarget>(600, nHeight);
    pRibbon->DrawCommandBar(CDC::FromHandle(target->dc()), CRect(0, 0, 600, nHeight));
    return target;
  };
  auto plain = draw(FALSE);
  auto marked = draw(TRUE);
  bed.pCommandBars->m_bCustomizeMode = FALSE;
  // The marker's edge lines are inverted; beside it nothing changed.
  EXPECT_NE(plain->Pixel(300, 60), marked->Pixel(300, 60));
  EXPECT_NE(plain->Pixel(303, 79), marked->Pixel(303, 79));
  EXPECT_EQ(plain->Pixel(310, 70), marked->Pixel(310, 70));
  EXPECT_EQ(plain->Pixel(296, 70), marked->Pixel(296, 70));
}

TEST(RibbonBarLayout, TitleIsCentredClippedAndAvoidsTheQuickAccessBar) {
  struct Case {
    const wchar_t* pszTitle;
    int nQuickAccess;
  };
  const Case cases[] = {{L"Doc", 0},
                        {L"A very long document title that cannot fit in the caption at all", 0},
                        {L"Doc", 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nQuickAccess);
    LayoutTestBed bed;
    CXTPRibbonBar* pRibbon = bed.pRibbon;
    bed.AddTab(L"Home");
    for (int i = 0; i < c.nQuickAccess; ++i) AddQuickAccess(pRibbon, 500 + i, 50);
    bed.site.SetWindowText(c.pszTitle);
    pRibbon->EnableFrameTheme(TRUE);
    ASSERT_NE(pRibbon->GetFrameHook(), nullptr);
    pRibbon->CalcDockingLayout(600, kCommit);
    const CRect rcTitle = pRibbon->m_rcCaptionText;
    const CRect rcHeader = pRibbon->m_rcHeader;
    EXPECT_EQ(pRibbon->m_strCaptionText, CString(c.pszTitle));
    EXPECT_GE(rcTitle.left, rcHeader.left);
    EXPECT_LE(rcTitle.right, rcHeader.right);
    EXPECT_GT(rcTitle.Width(), 0);
    CRect rcObstacle = pRibbon->m_rcQuickAccess;
    CRect rcIntersect;
    EXPECT_FALSE(rcIntersect.IntersectRect(rcTitle, rcObstacle));
    pRibbon->EnableFrameTheme(FALSE);
  }
}

TEST(RibbonBarLayout, TheFileTabStandsInsideTheThemesFileButtonMargins) {
  // The theme's FileButtonMargin is "6 2 6 2": left, top and the gap on the
  // right of a tab-style system button.
  LoadTestThemeIni(L"OFFICE2010BLUE_INI");
  {
    RibbonTestBed bed;
    auto* pPainter = new CXTPRibbonThemeResource(bed.pRibbon->GetPaintManager());
    pPainter->RefreshMetrics();
    CXTPPaintManager* pPaintManager = bed.pRibbon->GetPaintManager();
    CXTPRibbonPaintManager* pPrevious = pPaintManager->m_pRibbonPaintManager;
    pPaintManager->m_pRibbonPaintManager = pPainter;
    bed.AddTab(L"Home");
    CXTPRibbonControlSystemButton* pFile = bed.pRibbon->AddSystemButton();
    pFile->SetCaption(L"File");
    pFile->SetStyle(xtpButtonCaption);
    // The quick access toolbar off, so nothing stands between the button and
    // the tabs.
    bed.pRibbon->m_bShowQuickAccess = FALSE;
    bed.pRibbon->CalcDockingLayout(600, kCommit);
    const CRect rcTabs = bed.pRibbon->m_rcTabControl;
    const CRect rcFile = pFile->GetRect();
    EXPECT_EQ(rcFile.left, 6);
    EXPECT_EQ(rcFile.top, rcTabs.top + 2);
    EXPECT_EQ(rcFile.bottom, rcTabs.top + bed.pRibbon->GetTabsHeight());
    EXPECT_EQ(rcTabs.left, rcFile.right + 6 + 3);
    pPaintManager->m_pRibbonPaintManager = pPrevious;
    pPainter->InternalRelease();
  }
  LoadTestThemeIni(L"NO_SUCH_THEME_INI");
}

TEST(RibbonBarLayout, ControlIconsIgnoreTheLargeIconsOption) {
  struct Case {
    CSize szBar;       // the bar's own icon size
    CSize szOption;    // the "IconsSize" option
    BOOL bLargeIcons;  // the "LargeIcons" option
    BOOL bFromFont;    // icons sized from the font
    int nTextHeight;
    CSize szIcon;
  };
  const Case cases[] = {
      {CSize(0, 0), CSize(0, 0), TRUE, FALSE, 16, CSize(16, 16)},
      {CSize(0, 0), CSize(0, 0), FALSE, FALSE, 16, CSize(16, 16)},
      {CSize(0, 0), CSize(0, 0), TRUE, TRUE, 30, CSize(24, 24)},
      {CSize(0, 0), CSize(0, 0), FALSE, TRUE, 16, CSize(16, 16)},
      {CSize(0, 0), CSize(20, 0), TRUE, TRUE, 30, CSize(20, 0)},
      {CSize(0, 18), CSize(20, 20), TRUE, TRUE, 30, CSize(0, 18)},
  };
  LayoutTestBed bed;
  bed.AddTab(L"Home");
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  CXTPCommandBarsOptions* pOptions = bed.pCommandBars->GetOptions();
  CXTPPaintManager* pPaintManager = pRibbon->GetPaintManager();
  const int nTextHeight = pPaintManager->m_nTextHeight;
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(i++);
    pRibbon->SetIconSize(c.szBar);
    pOptions->szIcons = c.szOption;
    pOptions->bLargeIcons = c.bLargeIcons;
    pPaintManager->m_bAutoResizeIcons = c.bFromFont;
    pPaintManager->m_nTextHeight = c.nTextHeight;
    EXPECT_EQ(pRibbon->GetControlIconSize(), c.szIcon);
    // The controls ask through their bar.
    EXPECT_EQ(pRibbon->GetControlTab()->GetIconSize(), c.szIcon);
  }
  pRibbon->SetIconSize(CSize(0, 0));
  pOptions->szIcons = CSize(0, 0);
  pOptions->bLargeIcons = FALSE;
  pPaintManager->m_bAutoResizeIcons = FALSE;
  pPaintManager->m_nTextHeight = nTextHeight;
}

TEST(RibbonBarLayout, TheTabControlCountsAsTheFirstControlBeforeASeparator) {
  // No system button and no quick access toolbar: the tab control is the
  // first visible control outside the groups, so a tab-row control that
  // begins a group after it gets its separator.
  LayoutTestBed bed;
  bed.AddTab(L"Home");
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  auto* pTheme = new CSeparatorRecordingTheme;
  pTheme->m_pRibbonPaintManager = CreatePlainRibbonPainterForTests(pTheme);
  pTheme->RefreshMetrics();
  CXTPPaintManager* pPrevious = bed.pCommandBars->m_pPaintManager;
  bed.pCommandBars->m_pPaintManager = pTheme;
  pRibbon->m_bShowQuickAccess = FALSE;
  CXTPControl* pHelp = pRibbon->GetControls()->Add(xtpControlButton, 700);
  pHelp->SetBeginGroup(TRUE);
  pRibbon->CalcDockingLayout(600, kCommit);
  ASSERT_TRUE(pRibbon->GetControlTab()->IsVisible());
  ASSERT_TRUE(pHelp->IsVisible());
  CRect rcClient;
  pRibbon->GetClientRect(&rcClient);
  CClientDC dc(pRibbon);
  pRibbon->DrawCommandBar(&dc, rcClient);
  EXPECT_EQ(pTheme->separated, std::vector<CXTPControl*>{pHelp});
  bed.pCommandBars->m_pPaintManager = pPrevious;
  pTheme->InternalRelease();
}

TEST(RibbonBarLayout, HiddenGroupsAreStillLaidOut) {
  // The selected tab's groups lay themselves out even while the group area
  // is hidden.
  LayoutTestBed bed;
  CXTPRibbonTab* pTab = bed.AddTab(L"Home");
  AddDescribedGroup(bed, pTab, "LL", 100, L"Clipboard");
  CXTPRibbonBar* pRibbon = bed.pRibbon;
  pRibbon->m_bGroupsVisible = FALSE;
  const int nHeight = pRibbon->CalcDockingLayout(600, kCommit).cy;
  EXPECT_EQ(nHeight, pRibbon->GetCaptionHeight() + 23 + 2);
  EXPECT_EQ(pRibbon->m_rcGroups.Height(), 0);
  const CRect rcGroup = pTab->GetGroups()->GetAt(0)->GetRect();
  EXPECT_FALSE(rcGroup.IsRectEmpty());
  EXPECT_EQ(rcGroup.TopLeft(), CPoint(0, pRibbon->m_rcGroups.top + 3));
  pRibbon->m_bGroupsVisible = TRUE;
}
