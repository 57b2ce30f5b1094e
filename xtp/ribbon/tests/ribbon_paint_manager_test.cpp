// The base ribbon painter: what the command bars' paint manager makes when
// asked, its metrics, and the tab painter it builds for the tab strip.
#include <gtest/gtest.h>

#include <algorithm>

#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"
#include "xtp/ribbon/XTPRibbonPlainPaintManager.h"
#include "xtp/ribbon/XTPRibbonTabTheme.h"
#include "xtp/ribbon/tests/RibbonTesting.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "zel/testing/DibTarget.h"

namespace {

// Looks up the creator registered for the theme and calls it with the same ID. The caller holds
// the reference and gives it up with InternalRelease.
CXTPPaintManager* NewTheme() { return XTPFindThemeCreator(xtpThemeOfficeXP)(xtpThemeOfficeXP); }

}  // namespace

// The first request creates the ribbon painter and later requests return the same object, which
// points back to its theme. The test releases just the theme, because the ribbon painter is held
// by it.
TEST(RibbonPaintManager, ThePaintManagerMakesOneOnRequest) {
  CXTPPaintManager* pTheme = NewTheme();
  ASSERT_NE(pTheme, nullptr);
  CXTPRibbonPaintManager* pRibbon = pTheme->GetRibbonPaintManager();
  ASSERT_NE(pRibbon, nullptr);
  EXPECT_EQ(pTheme->GetRibbonPaintManager(), pRibbon);
  EXPECT_EQ(pRibbon->GetPaintManager(), pTheme);
  pTheme->InternalRelease();
}

TEST(RibbonPaintManager, TabHeightFollowsTheControlHeight) {
  struct Case {
    int nControlHeight;
    int nTabsHeight;
  };
  // Up to a control height of 22 the tabs stay at 23; above that they are 2 taller than the
  // control. So 23 gives 25 and 30 gives 32, while 22 gives 23 and not 24.
  const Case cases[] = {{0, 23}, {22, 23}, {23, 25}, {30, 32}};
  CXTPPaintManager* pTheme = NewTheme();
  for (const Case& c : cases) {
    pTheme->m_nEditHeight = c.nControlHeight;
    // A new painter for each row, so no metric is left over from the row before. The control
    // height is set on the theme first, since RefreshMetrics derives the tab height from it.
    CXTPRibbonPaintManager ribbon(pTheme);
    ribbon.RefreshMetrics();
    EXPECT_EQ(ribbon.GetTabsHeight(), c.nTabsHeight) << c.nControlHeight;
  }
  pTheme->InternalRelease();
}

TEST(RibbonPaintManager, GroupCaptionHeightFromTheFontHeight) {
  HDC hDC = ::GetDC(nullptr);
  const int nDpi = ::GetDeviceCaps(hDC, LOGPIXELSX);
  ::ReleaseDC(nullptr, hDC);
  struct Case {
    int nFontHeight;
    int nAt96;  // the caption height at 96 pixels per inch
    int nUsed;  // the font height the metric scales
  };
  // 12 or less counts as 11: 16, raised to 17.
  const Case cases[] = {{15, 22, 15}, {12, 17, 11}, {20, 30, 20}};
  CXTPPaintManager* pTheme = NewTheme();
  for (const Case& c : cases) {
    pTheme->m_nFontHeight = c.nFontHeight;
    CXTPRibbonPaintManager ribbon(pTheme);
    ribbon.RefreshMetrics();
    // The caption is one and a half times the font height at 96 pixels per inch, in whole numbers
    // and at least 17: 15 * 144 / 96 is 22, 20 gives 30, and 11 gives 16, raised to 17. The factor
    // shrinks as the resolution grows, so at 144 a font height of 20 gives 20 and one of 15 is
    // raised to 17.
    const int nExpected = nDpi == 96 ? c.nAt96 : std::max(17, c.nUsed * 144 / nDpi);
    EXPECT_EQ(ribbon.GetGroupCaptionHeight(), nExpected) << c.nFontHeight << " at " << nDpi;
  }
  pTheme->InternalRelease();
}

TEST(RibbonPaintManager, AHostFontSurvivesTheRefresh) {
  CXTPPaintManager* pTheme = NewTheme();
  CXTPRibbonPaintManager ribbon(pTheme);
  ribbon.RefreshMetrics();
  LOGFONT lf = {};
  // A negative height asks GDI for a character height instead of a cell height. GetLogFont hands
  // back the value as it was set, so the sign must survive too.
  lf.lfHeight = -31;
  wcscpy_s(lf.lfFaceName, L"Arial");
  ribbon.m_fontRibbon.SetCustomFont(&lf);
  // The refresh under test: it must leave the font given through SetCustomFont alone and not
  // replace it with one derived from the system or the theme.
  ribbon.RefreshMetrics();
  LOGFONT got = {};
  ribbon.GetRibbonFont()->GetLogFont(&got);
  EXPECT_EQ(got.lfHeight, -31);
  pTheme->InternalRelease();
}

TEST(RibbonPaintManager, TabPainterHasTheRibbonLookAndOptions) {
  CXTPPaintManager* pTheme = NewTheme();
  // Set before the tab painter is requested, because the painter is expected to take the flag over
  // from the theme when it is built.
  pTheme->m_bClearTypeTextQuality = TRUE;
  CXTPRibbonPaintManager ribbon(pTheme);
  CXTPTabPaintManager* pTabs = ribbon.GetTabPaintManager();
  ASSERT_NE(pTabs, nullptr);
  auto* pTheme2 = dynamic_cast<CXTPRibbonTabTheme*>(pTabs->GetAppearanceSet());
  ASSERT_NE(pTheme2, nullptr);
  EXPECT_EQ(pTheme2->m_pRibbonPaintManager, &ribbon);
  EXPECT_EQ(pTheme2->m_rcHeaderMargin, CRect(0, 1, 0, 0));
  EXPECT_EQ(pTheme2->m_bOption1, TRUE);
  EXPECT_EQ(pTheme2->m_bOption2, FALSE);
  EXPECT_EQ(pTheme2->m_bOption3, TRUE);
  EXPECT_EQ(pTheme2->GetDefaultColorStyle(), 1) << "the default colour set, not the flat look's 2";
  // The header is one pixel higher than the tabs, which agrees with the top header margin of 1:
  // tabs of 23 make a header of 24.
  EXPECT_EQ(pTheme2->GetHeaderHeight(nullptr), ribbon.GetTabsHeight() + 1);
  EXPECT_NE(dynamic_cast<CXTPRibbonTabColorSet*>(pTabs->GetColorSet()), nullptr);
  EXPECT_EQ(pTabs->GetLayout(), xtpTabLayoutSizeToFit);
  EXPECT_TRUE(pTabs->m_bHotTracking);
  EXPECT_EQ(pTabs->m_nClientFrame, 1);
  EXPECT_EQ(pTabs->m_rcButtonMargin, CRect(0, 2, 0, 2));
  EXPECT_EQ(pTabs->m_rcButtonTextPadding, CRect(4, 0, 4, 0));
  EXPECT_FALSE(pTabs->m_bFillBackground);
  EXPECT_FALSE(pTabs->m_bDrawTextEndEllipsis);
  EXPECT_FALSE(pTabs->m_bDrawTextNoPrefix);
  EXPECT_FALSE(pTabs->m_bDrawFocusRect);
  EXPECT_EQ(pTabs->m_nButtonExtraLength, 21);
  EXPECT_TRUE(pTabs->m_bClearTypeTextQuality);
  EXPECT_FALSE(pTabs->m_bClipHeader);
  pTheme->InternalRelease();
}

TEST(RibbonFrameQuestions, TheFrameDrawsItsOwnCaptionOnlyWhileTheRibbonIsHidden) {
  RibbonTestBed bed;
  bed.pRibbon->m_barPosition = xtpBarTop;
  bed.pRibbon->EnableFrameTheme(TRUE);
  CXTPCommandBarsFrameHook* pHook = bed.pCommandBars->GetFrameHook();
  ASSERT_NE(pHook, nullptr);
  EXPECT_TRUE(bed.pRibbon->IsRibbonShown());
  EXPECT_FALSE(pHook->DrawsOwnCaption());
  const int nTop = pHook->CalcFrameBorder().top;
  // The hook's caption height includes the frame's top border, while the ribbon's own caption
  // height does not, so the two are added.
  EXPECT_EQ(pHook->GetCaptionHeight(), nTop + bed.pRibbon->GetCaptionHeight());
  EXPECT_GT(bed.pRibbon->GetCaptionHeight(), 0);
  // The field is changed without a layout or a notification, so the hook has to look at the
  // ribbon's state whenever it is asked and cannot rely on a stored answer.
  bed.pRibbon->m_bRibbonBarVisible = FALSE;
  EXPECT_TRUE(pHook->DrawsOwnCaption());
  // Removing the ribbon takes the frame away with it.
  bed.pCommandBars->Remove(bed.pRibbon);
  EXPECT_EQ(bed.pCommandBars->GetFrameHook(), nullptr);
}

namespace {

// No other drawing in the test uses this colour on purpose, so a pixel of it tells that the ribbon
// painter drew there.
constexpr COLORREF kJoined = RGB(0, 200, 120);

// A ribbon painter that may draw a group control's joined background.
class CJoiningRibbonPainter : public CXTPRibbonPlainPaintManager {
 public:
  using CXTPRibbonPlainPaintManager::CXTPRibbonPlainPaintManager;
  // A non-zero result says the background is drawn and the theme adds none; zero leaves the
  // background to the theme. The control is recorded before the answer is looked at, so declined
  // requests count as well.
  int DrawControlGroupEntry(CDC* pDC, CXTPControl* pControl) override {
    m_asked.push_back(pControl);
    if (m_nAnswer) pDC->FillSolidRect(pControl->GetRect(), kJoined);
    return m_nAnswer;
  }
  int m_nAnswer = 0;
  std::vector<CXTPControl*> m_asked;
};

}  // namespace

TEST(RibbonPaintManager, AGroupControlsBackgroundIsOfferedToTheRibbonPainterFirst) {
  RibbonTestBed bed;
  CXTPRibbonGroup* pGroup = bed.AddGroup(bed.AddTab(L"Home"), L"Clipboard", 100, 1);
  CXTPControl* pButton = pGroup->GetAt(0);
  CXTPControl* pSplit = pGroup->Add(xtpControlSplitButtonPopup, 200);
  ASSERT_NE(pButton->m_pRibbonGroup, nullptr);
  pButton->SetRect(CRect(2, 2, 30, 24));
  pSplit->SetRect(CRect(32, 2, 70, 24));
  // Both controls are selected so that the theme has a state background to draw for them.
  pButton->m_bSelected = TRUE;
  pSplit->m_bSelected = TRUE;
  zel::testing::DibTarget target(80, 30);
  CDC* pDC = CDC::FromHandle(target.dc());

  constexpr COLORREF kLight = RGB(250, 240, 10);
  CXTPCommandBarsOffice2000Theme theme;
  theme.RefreshMetrics();
  theme.m_arrColor[COLOR_BTNHIGHLIGHT].SetCustomValue(kLight);
  // Without a ribbon painter none is made for it: the usual background.
  theme.DrawControlStateBackground(pDC, pButton);
  // Drawing reads the field and does not go through GetRibbonPaintManager, which would create a
  // painter on demand.
  EXPECT_EQ(theme.m_pRibbonPaintManager, nullptr);

  auto* pPainter = new CJoiningRibbonPainter(&theme);
  theme.m_pRibbonPaintManager = pPainter;  // the theme's reference
  const struct {
    int nAnswer;
    bool bInGroup;
    bool bJoined;
  } cases[] = {{1, true, true}, {0, true, false}, {1, false, false}};
  for (const auto& c : cases) {
    // The trace number joins both inputs: 11 is drawn by the painter, 1 is declined by it, and 10
    // is a control outside a group.
    SCOPED_TRACE(c.nAnswer * 10 + c.bInGroup);
    pPainter->m_nAnswer = c.nAnswer;
    pPainter->m_asked.clear();
    CXTPRibbonGroup* pOwner = pButton->m_pRibbonGroup;
    // Without a group the painter must not be asked at all, even though it would answer 1. Both
    // controls share one group, so the single saved pointer restores both before the checks run.
    if (!c.bInGroup) pButton->m_pRibbonGroup = pSplit->m_pRibbonGroup = nullptr;
    target.Fill(0xFFFFFFFF);
    theme.DrawControlStateBackground(pDC, pButton);
    // The button's background is drawn directly and the split button goes through the complete
    // DrawControl, so both routes have to ask the painter. The comparison below also fixes the
    // order and that each is asked once.
    theme.DrawControl(pDC, pSplit, TRUE);
    pButton->m_pRibbonGroup = pSplit->m_pRibbonGroup = pOwner;
    const std::vector<CXTPControl*> asked =
        c.bInGroup ? std::vector<CXTPControl*>{pButton, pSplit} : std::vector<CXTPControl*>{};
    EXPECT_EQ(pPainter->m_asked, asked);
    // Drawn by the ribbon painter, or the theme's own raised background.
    EXPECT_EQ(target.Pixel(4, 12) == kJoined, c.bJoined);
    EXPECT_EQ(target.Pixel(34, 12) == kJoined, c.bJoined);
    if (!c.bJoined) {
      EXPECT_EQ(target.Pixel(2, 2), kLight);
      EXPECT_GT(target.CountColor(pSplit->GetRect(), kLight), 0);
    }
  }
}

TEST(RibbonPlainPainter, GroupedRowSegmentsCloseAtTheRowEnds) {
  RibbonTestBed bed;
  CXTPRibbonGroup* pGroup = bed.AddGroup(bed.AddTab(L"Home"), L"One", 100, 3);
  pGroup->m_bControlsGrouping = TRUE;
  // The rectangles are 10 to 40, 40 to 70 and 70 to 100, touching without a gap, so neighbouring
  // segments share one outline.
  for (int i = 0; i < 3; ++i) pGroup->GetAt(i)->SetRect(CRect(10 + 30 * i, 10, 40 + 30 * i, 32));
  pGroup->GetAt(0)->m_bWrap = TRUE;  // the row starts here
  pGroup->SetRect(CRect(0, 0, 110, 100));  // hides its popup button, as a layout does
  CXTPPaintManager* pTheme = NewTheme();
  auto* pPlain = new CXTPRibbonPlainPaintManager(pTheme);
  pPlain->RefreshMetrics();
  const COLORREF clrEdge = ::GetSysColor(COLOR_BTNSHADOW);
  const COLORREF clrWindow = ::GetSysColor(COLOR_WINDOW);
  struct Case {
    int nControl;
    BOOL bLeftEdge;   // a full edge on the left
    BOOL bRightEdge;  // a full edge on the right, else the inset line
  };
  // The row's first control closes the left side and its last closes the right; the middle one
  // closes neither.
  const Case cases[] = {{0, TRUE, FALSE}, {1, FALSE, FALSE}, {2, FALSE, TRUE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nControl);
    zel::testing::DibTarget dib(120, 40);
    dib.Fill(0xFF00FF00);
    CXTPControl* pControl = pGroup->GetAt(c.nControl);
    // The result is 0 although pixels were drawn: the plain painter puts the joined outline down
    // and still leaves the state background to the theme.
    EXPECT_EQ(pPlain->DrawControlGroupEntry(CDC::FromHandle(dib.dc()), pControl), 0);
    const CRect rc = pControl->GetRect();
    EXPECT_EQ(dib.Pixel(rc.left + 5, rc.top), clrEdge);
    EXPECT_EQ(dib.Pixel(rc.left + 5, rc.bottom - 1), clrEdge);
    EXPECT_EQ(dib.Pixel(rc.left + 5, rc.top + 5), clrWindow);
    EXPECT_EQ(dib.Pixel(rc.left, rc.top + 1), c.bLeftEdge ? clrEdge : clrWindow);
    // Just under the top edge, the right column shows whether the segment closes. For the middle
    // control x 69 is window colour at y 11 but edge colour at y 20, because its separator is
    // inset. Column 70 belongs to the next control and stays green.
    EXPECT_EQ(dib.Pixel(rc.right - 1, rc.top + 1), c.bRightEdge ? clrEdge : clrWindow);
    EXPECT_EQ(dib.Pixel(rc.right - 1, rc.top + 10), clrEdge);
    EXPECT_EQ(dib.Pixel(rc.right, rc.top + 10), RGB(0, 255, 0));
  }
  // Nothing for a selected control, nor without grouping.
  for (int nWay = 0; nWay < 2; ++nWay) {
    SCOPED_TRACE(nWay);
    zel::testing::DibTarget dib(120, 40);
    dib.Fill(0xFF00FF00);
    CXTPControl* pControl = pGroup->GetAt(1);
    // The first pass selects the control with grouping on, the second clears the selection and
    // turns grouping off, so each condition is tested alone.
    pControl->m_bSelected = nWay == 0;
    pGroup->m_bControlsGrouping = nWay != 0 ? FALSE : TRUE;
    pPlain->DrawControlGroupEntry(CDC::FromHandle(dib.dc()), pControl);
    EXPECT_TRUE(dib.IsUniform(CRect(0, 0, 120, 40), RGB(0, 255, 0)));
    pControl->m_bSelected = FALSE;
  }
  // The painter was never handed to the theme, so the test releases it itself, and does so before
  // the theme it was built on.
  pPlain->InternalRelease();
  pTheme->InternalRelease();
}
