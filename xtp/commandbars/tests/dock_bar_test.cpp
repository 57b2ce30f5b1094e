// The dock bars: rows kept with leading and trailing nulls, where a dropped
// bar goes, how a row's bars push each other, hide controls and wrap; the
// manager's dock operations and toggling between docked and floating.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPReBar.h"
#include "xtp/commandbars/XTPShortcutManager.h"
#include "xtp/commandbars/tests/DockingTestBed.h"

namespace {

struct DockStep {
  wchar_t name;
  int nFull, nThickness, nMin;
  BOOL bDrop;  // FALSE: a new last row without a rectangle
  int x, y;    // the dropped rectangle's corner in the dock bar
  BOOL bRibbon = FALSE;
};

struct DockExpect {
  int left, top, committed;
};

struct DockCase {
  const char* name;
  int nPosition;
  int nLength;  // the site's width (height for a vertical dock bar)
  std::vector<DockStep> steps;
  std::wstring rows;
  std::vector<DockExpect> bars;  // in the order of the steps
  int nThickness;                // the dock bar's size across
};

const std::vector<DockCase>& DockCases() {
  static const std::vector<DockCase> cases = {
      {"a single bar never wraps, it hides controls", xtpBarTop, 100,
       {{L'A', 150, 22, 40, FALSE, 0, 0}}, L"|A|", {{0, 0, 100}}, 22},
      {"a single bar stays in its row below its minimum", xtpBarTop, 100,
       {{L'A', 150, 22, 120, FALSE, 0, 0}}, L"|A|", {{0, 0, 120}}, 22},
      {"the right-end bar without hide-wrap wraps, the rows stay", xtpBarTop, 200,
       {{L'A', 150, 22, 100, FALSE, 0, 0}, {L'B', 120, 22, 0, TRUE, 130, 0}}, L"|BA|",
       {{0, 0, 150}, {80, 22, 120}}, 44},
      {"bars that can hide enough share the row", xtpBarTop, 250,
       {{L'A', 150, 22, 100, FALSE, 0, 0}, {L'B', 120, 22, 0, TRUE, 130, 0}}, L"|BA|",
       {{0, 0, 130}, {130, 0, 120}}, 22},
      {"a dropped bar keeps its place and pushes the older one", xtpBarTop, 400,
       {{L'A', 100, 22, 0, TRUE, 100, 0}, {L'B', 100, 22, 0, TRUE, 60, 0}}, L"|BA|",
       {{160, 0, 100}, {60, 0, 100}}, 22},
      {"a drop on a row boundary makes a new row", xtpBarTop, 300,
       {{L'A', 100, 22, 0, FALSE, 0, 0}, {L'B', 100, 22, 0, FALSE, 0, 0},
        {L'C', 100, 22, 0, TRUE, 10, 11}},
       L"|A|C|B|", {{0, 0, 100}, {0, 44, 100}, {10, 22, 100}}, 66},
      {"a drop inside a row joins it", xtpBarTop, 300,
       {{L'A', 100, 22, 0, FALSE, 0, 0}, {L'B', 100, 22, 0, FALSE, 0, 0},
        {L'C', 100, 22, 0, TRUE, 150, 19}},
       L"|A|CB|", {{0, 0, 100}, {0, 22, 100}, {150, 22, 100}}, 44},
      {"a drop on the ribbon's row lands below it", xtpBarTop, 300,
       {{L'R', 300, 40, 0, FALSE, 0, 0, TRUE}, {L'C', 100, 22, 0, TRUE, 0, 5}}, L"|R|C|",
       {{0, 0, 300}, {0, 40, 100}}, 62},
      {"the same drop joins a toolbar's row", xtpBarTop, 300,
       {{L'R', 150, 40, 0, FALSE, 0, 0}, {L'C', 100, 22, 0, TRUE, 0, 5}}, L"|CR|",
       {{100, 0, 150}, {0, 0, 100}}, 40},
      {"a vertical dock bar works across its height", xtpBarLeft, 300,
       {{L'A', 100, 24, 0, FALSE, 0, 0}, {L'B', 100, 24, 0, TRUE, 0, 30}}, L"|BA|",
       {{0, 0, 100}, {0, 100, 100}}, 24},
  };
  return cases;
}

TEST(DockBarRows, PlacementTable) {
  for (const DockCase& c : DockCases()) {
    SCOPED_TRACE(c.name);
    const BOOL bHorz = c.nPosition == xtpBarTop;
    CDockingTestBed bed(bHorz ? CRect(100, 100, 100 + c.nLength, 400)
                              : CRect(100, 100, 500, 100 + c.nLength));
    std::vector<CFixedToolBar*> bars;
    for (const DockStep& step : c.steps) {
      auto* pBar = new CFixedToolBar(step.nFull, step.nThickness, step.nMin);
      pBar->m_strTitle = CString(step.name);
      if (step.bRibbon) {
        pBar->m_bRibbon = TRUE;
        pBar->m_nBarID = 1;
        pBar->m_barType = xtpBarTypeMenuBar;
      }
      if (!step.bDrop) {
        ASSERT_EQ(bed.pCommandBars->Add(pBar, pBar->m_strTitle, c.nPosition), pBar);
      } else {
        ASSERT_EQ(bed.pCommandBars->Add(pBar, pBar->m_strTitle, xtpBarFloating), pBar);
        CSize sz = bHorz ? CSize(step.nFull, step.nThickness) : CSize(step.nThickness, step.nFull);
        bed.Drop(pBar, c.nPosition, step.x, step.y, sz);
      }
      bars.push_back(pBar);
    }
    EXPECT_EQ(bed.Rows(c.nPosition), c.rows);
    for (size_t i = 0; i < bars.size(); ++i) {
      SCOPED_TRACE(static_cast<int>(i));
      CRect rc = bed.BarRect(bars[i]);
      EXPECT_EQ(bars[i]->m_pDockBar, bed.Dock(c.nPosition));
      EXPECT_EQ(bars[i]->GetPosition(), c.nPosition);
      EXPECT_EQ(rc.left, c.bars[i].left);
      EXPECT_EQ(rc.top, c.bars[i].top);
      EXPECT_EQ(bars[i]->m_nCommitted, c.bars[i].committed);
      EXPECT_EQ(bars[i]->m_pDockContext->m_uMRUDockPosition, static_cast<UINT>(c.nPosition));
    }
    CRect rcDock = bed.DockRect(c.nPosition);
    EXPECT_EQ(bHorz ? rcDock.Height() : rcDock.Width(), c.nThickness);
    EXPECT_EQ(bHorz ? rcDock.Width() : rcDock.Height(), c.nLength);
  }
}

TEST(DockBarRows, EqualStartsKeepTheirRowOrder) {
  CDockingTestBed bed(CRect(100, 100, 500, 400));
  CFixedToolBar* pA = bed.AddBar(100, 22);
  pA->m_strTitle = L"A";
  CFixedToolBar* pB = bed.AddBar(100, 22, 0, xtpBarFloating);
  pB->m_strTitle = L"B";
  // Both start at 0: the newer one (first in the row) stays in front.
  bed.Drop(pB, xtpBarTop, 0, 0, CSize(100, 22));
  EXPECT_EQ(bed.Rows(xtpBarTop), L"|BA|");
  EXPECT_EQ(bed.BarRect(pB).left, 0);
  EXPECT_EQ(bed.BarRect(pA).left, 100);
}

TEST(DockBarRows, RemovingTheLastBarOfARowDropsTheRow) {
  CDockingTestBed bed;
  CFixedToolBar* pBars[3];
  for (int i = 0; i < 3; ++i) {
    pBars[i] = bed.AddBar(100, 22);
    pBars[i]->m_strTitle = CString(static_cast<wchar_t>(L'A' + i));
  }
  CXTPDockBar* pTop = bed.Dock(xtpBarTop);
  EXPECT_EQ(bed.Rows(xtpBarTop), L"|A|B|C|");
  EXPECT_EQ(pTop->FindBar(pBars[1]), 3);
  EXPECT_EQ(pTop->FindBar(pBars[1], 3), -1);
  EXPECT_TRUE(pTop->RemoveCommandBar(pBars[1]));
  EXPECT_EQ(pBars[1]->m_pDockBar, nullptr);
  EXPECT_EQ(bed.Rows(xtpBarTop), L"|A|C|");
  EXPECT_FALSE(pTop->RemoveCommandBar(pBars[1]));
  EXPECT_FALSE(pTop->RemoveCommandBar(nullptr));
  EXPECT_FALSE(bed.Dock(xtpBarBottom)->RemoveCommandBar(pBars[0]));
  EXPECT_TRUE(pTop->RemoveCommandBar(pBars[0]));
  EXPECT_TRUE(pTop->RemoveCommandBar(pBars[2]));
  EXPECT_EQ(bed.Rows(xtpBarTop), L"|");
  // The layout gave the bar a home again; put it back for the manager.
  bed.pCommandBars->DockCommandBar(pBars[1], nullptr, pTop);
  EXPECT_EQ(bed.Rows(xtpBarTop), L"|B|");
  EXPECT_THROW(pTop->GetAt(3), CInvalidArgException*);
}

TEST(DockBarRows, AStretchedBarGetsARowOfItsOwn) {
  CDockingTestBed bed;
  CFixedToolBar* pA = bed.AddBar(100, 22);
  pA->m_strTitle = L"A";
  CFixedToolBar* pS = bed.AddBar(100, 22, 0, xtpBarFloating);
  pS->m_strTitle = L"S";
  pS->m_dwFlags |= xtpFlagStretched;
  bed.Drop(pS, xtpBarTop, 150, 0, CSize(100, 22));
  EXPECT_EQ(bed.Rows(xtpBarTop), L"|S|A|");
  EXPECT_EQ(bed.BarRect(pA).top, 22);
}

TEST(DockBarRows, MovingABarToAnotherSideTakesItOutOfTheFirst) {
  CDockingTestBed bed;
  CFixedToolBar* pA = bed.AddBar(100, 22);
  pA->m_strTitle = L"A";
  ASSERT_TRUE(bed.pCommandBars->DockCommandBar(pA, nullptr, bed.Dock(xtpBarRight)));
  EXPECT_EQ(bed.Rows(xtpBarTop), L"|");
  EXPECT_EQ(bed.Rows(xtpBarRight), L"|A|");
  EXPECT_EQ(pA->GetPosition(), xtpBarRight);
  EXPECT_EQ(::GetParent(pA->GetSafeHwnd()), bed.Dock(xtpBarRight)->GetSafeHwnd());
  EXPECT_EQ(bed.DockRect(xtpBarRight).Width(), 22);
  EXPECT_EQ(bed.DockRect(xtpBarTop).Height(), 0);
  EXPECT_FALSE(bed.pCommandBars->DockCommandBar(pA, nullptr, nullptr));
}

TEST(DockBarRows, VisibleRowBarsFollowTheScreen) {
  CDockingTestBed bed;
  CFixedToolBar* pC = bed.AddBar(100, 22);
  CFixedToolBar* pA = bed.AddBar(100, 22, 0, xtpBarFloating);
  CFixedToolBar* pB = bed.AddBar(100, 22, 0, xtpBarFloating);
  bed.Drop(pA, xtpBarTop, 200, 0, CSize(100, 22));
  bed.Drop(pB, xtpBarTop, 0, 0, CSize(100, 22));
  CXTPDockBar* pTop = bed.Dock(xtpBarTop);
  CXTPDockBar::CToolBarArray arrBars;
  pTop->GetVisibleRowBars(pTop->FindBar(pA), arrBars);
  // The array holds B, A, C; the screen shows B, C pushed by B, then A.
  ASSERT_EQ(arrBars.GetSize(), 3);
  EXPECT_EQ(arrBars[0], pB);
  EXPECT_EQ(arrBars[1], pC);
  EXPECT_EQ(arrBars[2], pA);
  EXPECT_EQ(bed.BarRect(pC).left, 100);
  pB->SetVisible(FALSE);
  bed.pCommandBars->RecalcFrameLayout();
  arrBars.RemoveAll();
  pTop->GetVisibleRowBars(pTop->FindBar(pC), arrBars);
  ASSERT_EQ(arrBars.GetSize(), 2);
  EXPECT_EQ(arrBars[0], pC);
  EXPECT_EQ(arrBars[1], pA);
  // A hidden bar takes no room: C goes back to where it started.
  EXPECT_EQ(bed.BarRect(pC).left, 0);
}

TEST(DockBars, CreatedAsTheFrameworksDockBars) {
  CDockingTestBed bed;
  struct {
    int nPosition;
    UINT nID;
    const wchar_t* title;
    DWORD dwStyle;
  } const expected[] = {{xtpBarTop, 0xE81B, L"xtpBarTop", 0x2800},
                        {xtpBarBottom, 0xE81E, L"xtpBarBottom", 0x8200},
                        {xtpBarLeft, 0xE81C, L"xtpBarLeft", 0x1400},
                        {xtpBarRight, 0xE81D, L"xtpBarRight", 0x4100}};
  for (const auto& e : expected) {
    CXTPDockBar* pDockBar = bed.Dock(e.nPosition);
    ASSERT_NE(pDockBar, nullptr);
    HWND hWnd = pDockBar->GetSafeHwnd();
    wchar_t szClass[64] = {}, szTitle[64] = {};
    ::GetClassNameW(hWnd, szClass, 64);
    ::GetWindowTextW(hWnd, szTitle, 64);
    EXPECT_STREQ(szClass, L"XTPDockBar");
    EXPECT_STREQ(szTitle, e.title);
    EXPECT_EQ(static_cast<UINT>(::GetDlgCtrlID(hWnd)), e.nID);
    const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongW(hWnd, GWL_STYLE));
    EXPECT_EQ(dwStyle & 0xFFFF, e.dwStyle);
    EXPECT_EQ(dwStyle & 0x56000000u, 0x56000000u);
    EXPECT_EQ(pDockBar->m_dwStyle, e.dwStyle) << "the bar style holds the same bits";
    EXPECT_EQ(pDockBar->GetCommandBars(), bed.pCommandBars);
    EXPECT_EQ(pDockBar->GetPosition(), e.nPosition);
    EXPECT_EQ(pDockBar->GetCount(), 1);
  }
  EXPECT_EQ(bed.pCommandBars->GetDockBar(xtpBarFloating), nullptr);
}

TEST(DockBars, CanDockWithinTwentyPixels) {
  CDockingTestBed bed(CRect(100, 100, 500, 400));
  CXTPCommandBars* pBars = bed.pCommandBars;
  // The empty top dock bar is a line along the site's top edge.
  EXPECT_EQ(pBars->CanDock(CPoint(300, 119)), bed.Dock(xtpBarTop));
  EXPECT_EQ(pBars->CanDock(CPoint(300, 121)), nullptr);
  EXPECT_EQ(pBars->CanDock(CPoint(300, 385)), bed.Dock(xtpBarBottom));
  EXPECT_EQ(pBars->CanDock(CPoint(300, 250)), nullptr);
  // Near the top-left corner the current dock bar wins.
  EXPECT_EQ(pBars->CanDock(CPoint(105, 105)), bed.Dock(xtpBarTop));
  EXPECT_EQ(pBars->CanDock(CPoint(105, 105), bed.Dock(xtpBarLeft)), bed.Dock(xtpBarLeft));
}

TEST(DockContext, ToggleDockingFloatsOnlyWhenTheOptionsAllow) {
  CDockingTestBed bed;
  CFixedToolBar* pA = bed.AddBar(100, 22, 0, xtpBarFloating);
  bed.Drop(pA, xtpBarTop, 50, 0, CSize(100, 22));
  ASSERT_EQ(pA->GetPosition(), xtpBarTop);
  CXTPCommandBarsOptions* pOptions = bed.pCommandBars->GetOptions();
  pOptions->bDirtyState = FALSE;
  pOptions->bDblClickFloat = FALSE;
  EXPECT_FALSE(pA->m_pDockContext->ToggleDocking());
  EXPECT_EQ(pA->GetPosition(), xtpBarTop);
  EXPECT_FALSE(pOptions->bDirtyState);

  pOptions->bDblClickFloat = TRUE;
  CPoint ptDocked(50, 0);
  bed.Dock(xtpBarTop)->ClientToScreen(&ptDocked);
  EXPECT_TRUE(pA->m_pDockContext->ToggleDocking());
  EXPECT_TRUE(pOptions->bDirtyState);
  EXPECT_EQ(pA->GetPosition(), xtpBarFloating);
  EXPECT_EQ(pA->m_pDockBar, nullptr);
  EXPECT_EQ(bed.Rows(xtpBarTop), L"|");
  EXPECT_EQ(::GetWindowLongW(pA->GetSafeHwnd(), GWL_STYLE) & WS_POPUP, static_cast<LONG>(WS_POPUP));
  EXPECT_EQ(::GetWindow(pA->GetSafeHwnd(), GW_OWNER), bed.site.GetSafeHwnd());
  CRect rc;
  pA->GetWindowRect(&rc);
  // Never floated before: it floats where it was docked.
  EXPECT_EQ(rc.TopLeft(), ptDocked);
  EXPECT_EQ(rc.Size(), CSize(100, 22));

  // And back to where it was dropped.
  EXPECT_TRUE(pA->m_pDockContext->ToggleDocking());
  EXPECT_EQ(pA->GetPosition(), xtpBarTop);
  EXPECT_EQ(bed.BarRect(pA).left, 50);

  // A floating bar that may dock nowhere stays floating.
  pA->m_dwFlags &= ~DWORD(xtpFlagAlignAny);
  EXPECT_TRUE(pA->m_pDockContext->ToggleDocking());
  EXPECT_FALSE(pA->m_pDockContext->ToggleDocking());
  EXPECT_EQ(pA->GetPosition(), xtpBarFloating);
}

TEST(DockContext, KeepOnWorkAreaLeavesTenPixels) {
  const CRect rcWork(0, 0, 800, 600);
  struct {
    CRect in, out;
  } const cases[] = {
      {CRect(100, 100, 200, 130), CRect(100, 100, 200, 130)},
      {CRect(790, 100, 890, 130), CRect(790, 100, 890, 130)},
      {CRect(900, 100, 1000, 130), CRect(790, 100, 890, 130)},
      {CRect(-300, 100, -200, 130), CRect(-90, 100, 10, 130)},
      {CRect(100, -100, 200, -70), CRect(100, -20, 200, 10)},
      {CRect(100, 700, 200, 730), CRect(100, 590, 200, 620)},
      {CRect(-500, -500, -400, -470), CRect(-90, -20, 10, 10)},
  };
  for (const auto& c : cases) {
    CRect rc = c.in;
    CXTPDockContext::KeepOnWorkArea(rc, rcWork);
    EXPECT_EQ(rc, c.out) << c.in.left << "," << c.in.top;
  }
}

TEST(DockContext, AdjustRectToPointMovesOntoThePoint) {
  CRect rc(10, 10, 110, 40);
  CXTPDockContext::AdjustRectToPoint(rc, CPoint(50, 20));
  EXPECT_EQ(rc, CRect(10, 10, 110, 40));
  CXTPDockContext::AdjustRectToPoint(rc, CPoint(150, 0));
  EXPECT_EQ(rc, CRect(50, 0, 150, 30));
  CXTPDockContext::AdjustRectToPoint(rc, CPoint(0, 100));
  EXPECT_EQ(rc, CRect(0, 70, 100, 100));
}

TEST(CommandBarsDocking, AddCustomBarTakesTheSitesBar) {
  CDockingTestBed bed;
  XTP_COMMANDBARS_CREATEBAR seen;
  CFixedToolBar* pOwn = nullptr;
  bed.site.answers[XTPWM_COMMANDBARS_CREATEBAR] = 1;
  bed.site.onMessage = [&](const CCommandBarsTestSite::Message& m) {
    if (m.message != XTPWM_COMMANDBARS_CREATEBAR) return;
    auto* pCreate = reinterpret_cast<XTP_COMMANDBARS_CREATEBAR*>(m.lParam);
    seen = *pCreate;
    pOwn = new CFixedToolBar(80, 22);
    pCreate->pCommandBar = pOwn;
  };
  CXTPToolBar* pBar = bed.pCommandBars->AddCustomBar(L"Custom", 700);
  ASSERT_NE(pBar, nullptr);
  EXPECT_EQ(pBar, pOwn);
  EXPECT_TRUE(seen.bCustomBar);
  EXPECT_FALSE(seen.bTearOffBar);
  EXPECT_FALSE(seen.bPopup);
  EXPECT_EQ(seen.nID, 700u);
  EXPECT_STREQ(seen.lpcstrCaption, L"Custom");
  EXPECT_EQ(pBar->GetBarID(), 700u);
  EXPECT_FALSE(pBar->m_bBuiltIn);
  EXPECT_FALSE(pBar->m_bTearOff);
  EXPECT_EQ(pBar->GetTitle(), CString(L"Custom"));
  EXPECT_EQ(pBar->GetPosition(), xtpBarTop);
  EXPECT_EQ(bed.pCommandBars->GetCount(), 1);
  EXPECT_EQ(bed.DockRect(xtpBarTop).Height(), 22);

  // Without an answer a toolbar of our own; a tear-off one floats.
  bed.site.answers.clear();
  bed.site.onMessage = nullptr;
  CXTPToolBar* pTearOff = bed.pCommandBars->AddCustomBar(L"Torn", 701, TRUE);
  ASSERT_NE(pTearOff, nullptr);
  EXPECT_TRUE(pTearOff->m_bTearOff);
  EXPECT_EQ(pTearOff->GetPosition(), xtpBarFloating);
  EXPECT_EQ(pTearOff->m_pDockBar, nullptr);
  wchar_t szClass[64] = {};
  ::GetClassNameW(pTearOff->GetSafeHwnd(), szClass, 64);
  EXPECT_STREQ(szClass, L"XTPToolBar");
  CXTPToolBar* pFloating = bed.pCommandBars->AddToolBar(L"Tools", 702, TRUE);
  ASSERT_NE(pFloating, nullptr);
  EXPECT_FALSE(pFloating->m_bTearOff);
  EXPECT_EQ(pFloating->GetPosition(), xtpBarFloating);
  EXPECT_EQ(bed.pCommandBars->GetCount(), 3);
}

TEST(CommandBarsDocking, WithoutASiteNoBarIsMade) {
  auto* pCommandBars = new CXTPCommandBars;
  auto* pBar = new CFixedToolBar(80, 22);
  EXPECT_EQ(pCommandBars->Add(pBar, L"Bar", xtpBarTop), nullptr);
  EXPECT_EQ(pCommandBars->GetCount(), 0);
  EXPECT_THROW(pCommandBars->CreateDockBars(), CResourceException*);
  pCommandBars->InternalRelease();
}

// --- The site's rebar ------------------------------------------------------------------

TEST(CommandBarsReBar, ACustomBarBecomesABandAndRemovingItDeletesTheBand) {
  CDockingTestBed bed;
  CXTPReBar rebar;
  ASSERT_TRUE(rebar.Create(&bed.site));
  CXTPToolBar* pFirst = bed.pCommandBars->AddCustomBar(L"First", 700);
  CXTPToolBar* pSecond = bed.pCommandBars->AddCustomBar(L"Second", 701);
  ASSERT_NE(pFirst, nullptr);
  ASSERT_NE(pSecond, nullptr);
  ASSERT_EQ(rebar.GetBandCount(), 2);
  EXPECT_EQ(rebar.FindBand(pFirst), 0);
  EXPECT_EQ(rebar.FindBand(pSecond), 1);
  // The bands took the bars off the dock bar.
  EXPECT_EQ(pFirst->m_pDockBar, nullptr);
  EXPECT_EQ(bed.Dock(xtpBarTop)->FindBar(pFirst), -1);

  bed.pCommandBars->Remove(pFirst);
  ASSERT_EQ(rebar.GetBandCount(), 1);
  EXPECT_EQ(rebar.FindBand(pSecond), 0);
  EXPECT_EQ(bed.pCommandBars->GetCount(), 1);
  // A bar not in the rebar leaves its bands alone.
  CFixedToolBar* pDocked = bed.AddBar(80, 22);
  bed.pCommandBars->RemoveFromReBar(pDocked);
  EXPECT_EQ(rebar.GetBandCount(), 1);
  bed.pCommandBars->Remove(pSecond);
  EXPECT_EQ(rebar.GetBandCount(), 0);
}

TEST(CommandBarsReBar, RemoveAllEmptiesTheDockBarsAndTheBands) {
  CDockingTestBed bed;
  CXTPReBar rebar;
  ASSERT_TRUE(rebar.Create(&bed.site));
  // Add places a bar in the dock bars only.
  CFixedToolBar* pDocked = bed.AddBar(80, 22);
  ASSERT_NE(bed.pCommandBars->AddCustomBar(L"Banded", 700), nullptr);
  ASSERT_EQ(rebar.GetBandCount(), 1);
  ASSERT_GE(bed.Dock(xtpBarTop)->FindBar(pDocked), 0);
  ASSERT_EQ(bed.DockRect(xtpBarTop).Height(), 22);

  bed.pCommandBars->RemoveAll();
  EXPECT_EQ(bed.pCommandBars->GetCount(), 0);
  EXPECT_EQ(rebar.GetBandCount(), 0);
  EXPECT_EQ(bed.Rows(xtpBarTop).find_first_not_of(L'|'), std::wstring::npos);
  // The one re-layout at the end gives the emptied top row back.
  EXPECT_EQ(bed.DockRect(xtpBarTop).Height(), 0);
}

TEST(CommandBarsReBar, WithoutARebarOfOursTheBarStaysDocked) {
  struct Case {
    const char* name;
    BOOL bPlainChild;  // a window of another kind under the rebar's id
  };
  const Case cases[] = {{"no child", FALSE}, {"plain child", TRUE}};
  for (const Case& c : cases) {
    CDockingTestBed bed;
    HWND hPlain = nullptr;
    if (c.bPlainChild)
      hPlain = ::CreateWindowExW(0, REBARCLASSNAMEW, L"", WS_CHILD, 0, 0, 10, 10,
                                 bed.site.GetSafeHwnd(), reinterpret_cast<HMENU>(0xE804),
                                 nullptr, nullptr);
    CXTPToolBar* pBar = bed.pCommandBars->AddCustomBar(L"Custom", 700);
    ASSERT_NE(pBar, nullptr) << c.name;
    EXPECT_EQ(pBar->m_pDockBar, bed.Dock(xtpBarTop)) << c.name;
    if (hPlain) {
      EXPECT_EQ(::SendMessageW(hPlain, RB_GETBANDCOUNT, 0, 0), 0) << c.name;
    }
    bed.pCommandBars->Remove(pBar);
    EXPECT_EQ(bed.pCommandBars->GetCount(), 0) << c.name;
  }
}

// --- Hiding every toolbar for the moment ----------------------------------------------------

TEST(CommandBarsHide, HidingRemembersEachBarAndLocksTheShortcutsOnce) {
  CDockingTestBed bed;
  CFixedToolBar* pShown = bed.AddBar(80, 22);
  CFixedToolBar* pHidden = bed.AddBar(60, 22);
  pHidden->SetVisible(FALSE);
  CXTPShortcutManager* pShortcuts = bed.pCommandBars->GetShortcutManager();
  ASSERT_TRUE(::IsWindowVisible(pShown->GetSafeHwnd()));

  struct Step {
    BOOL bHide;
    int nDisable;
    bool bShownWindow;
  };
  // A repeated value changes nothing, so the lock never counts twice.
  const Step steps[] = {{TRUE, 1, false}, {TRUE, 1, false}, {FALSE, 0, true}, {FALSE, 0, true}};
  for (const Step& step : steps) {
    bed.pCommandBars->HideCommandBars(step.bHide);
    EXPECT_EQ(bed.pCommandBars->IsCommandBarsHidden(), step.bHide);
    EXPECT_EQ(pShortcuts->m_nDisableShortcuts, step.nDisable) << step.bHide;
    EXPECT_EQ(::IsWindowVisible(pShown->GetSafeHwnd()) != FALSE, step.bShownWindow) << step.bHide;
    // The recorded visibility is what the layout saver stores.
    EXPECT_TRUE(pShown->IsVisible());
    EXPECT_FALSE(pHidden->IsVisible());
    EXPECT_FALSE(::IsWindowVisible(pHidden->GetSafeHwnd()));
  }
}

}  // namespace
