// Customize drags with the real pointer on a site whose command bars offer
// customisation: a control moved, copied with Ctrl, dropped off every bar,
// cancelled with Escape, dropped back on its own place, and an Alt + drag
// outside customize mode. Also the picture commandbars-customize.png, with
// the site after a saved layout is loaded again.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "FormImage.h"
#include "mfc/win/App.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPCustomizeDragSource.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/tests/DockingTestBed.h"
#include "xtp/common/XTPResourceManager.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/ScreenshotPath.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::DibTarget;
using zel::testing::InputScript;
using zel::testing::InputStep;

std::wstring Contents(CXTPCommandBar* pBar) {
  std::wstring s;
  for (int i = 0; i < pBar->GetControlCount(); ++i) {
    CXTPControl* pControl = pBar->GetControl(i);
    if (pControl->GetTemporary()) continue;  // the expand button
    if (!s.empty()) s += L" ";
    if (pControl->GetBeginGroup()) s += L"|";
    s += std::to_wstring(pControl->GetID());
  }
  return s;
}

// A site like a host form that handles the customize command, with a
// toolbar docked at the top and one at the bottom, in the Office 2000 look.
class CustomizeDrag : public ::testing::Test {
 protected:
  void SetUp() override {
    XTPSetResourceModule(::GetModuleHandleW(nullptr));
    bed.site.m_bCustomizeHandler = TRUE;
    bed.pCommandBars->SetSite(&bed.site);
    CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(xtpThemeOffice2000);
    ASSERT_NE(pTheme, nullptr);
    pTheme->RefreshMetrics();
    bed.pCommandBars->m_pPaintManager = pTheme;
    pTop = AddBar(L"Standard", xtpBarTop, {L"New", L"Open", L"Save"}, 101);
    pBottom = AddBar(L"Format", xtpBarBottom, {L"Bold", L"Italic"}, 201);
    Layout();
    bed.pCommandBars->SetCustomizeMode(TRUE);
  }
  void TearDown() override { XTPSetResourceModule(nullptr); }

  CXTPToolBar* AddBar(LPCTSTR lpszTitle, int nPosition, std::initializer_list<LPCTSTR> captions,
                      int nFirstId) {
    auto* pBar = new CXTPToolBar;
    pBar->SetCommandBars(bed.pCommandBars);
    pBar->m_bShowExpandButton = FALSE;
    int nId = nFirstId;
    for (LPCTSTR lpszCaption : captions) {
      CXTPControl* pControl = pBar->GetControls()->Add(xtpControlButton, nId++);
      pControl->SetCaption(lpszCaption);
      pControl->SetStyle(xtpButtonCaption);
    }
    return bed.pCommandBars->Add(pBar, lpszTitle, nPosition);
  }
  void Layout() {
    bed.pCommandBars->RecalcFrameLayout();
    PumpTestMessages(100);
  }
  // A control's centre, or a point beside it, on the screen.
  CPoint Centre(CXTPCommandBar* pBar, int nIndex, int dx = 0) const {
    CPoint pt = pBar->GetControl(nIndex)->GetRect().CenterPoint();
    pt.x += dx;
    pBar->ClientToScreen(&pt);
    return pt;
  }
  // Over the right end of the bar's last control: a drop after it.
  CPoint AfterLast(CXTPCommandBar* pBar) const {
    CRect rc = pBar->GetControl(pBar->GetControlCount() - 1)->GetRect();
    CPoint pt(rc.right - 3, rc.CenterPoint().y);
    pBar->ClientToScreen(&pt);
    return pt;
  }
  // Presses at the start, plays the steps and lets the drag loop end.
  void Drag(CPoint ptStart, std::vector<InputStep> steps) {
    ::SetCursorPos(ptStart.x, ptStart.y);
    PumpTestMessages(30);
    steps.insert(steps.begin(), {InputStep::Press, {}});
    InputScript script(std::move(steps), 40, 4000);
    script.Start();
    for (int i = 0; i < 200 && !script.Finished(); ++i) PumpTestMessages(20);
    PumpTestMessages(100);
  }
  static std::vector<InputStep> Join(std::initializer_list<std::vector<InputStep>> parts) {
    std::vector<InputStep> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }
  static std::vector<InputStep> Step(InputStep::Kind kind, WORD vk = 0) {
    return {{kind, {}, vk}};
  }

  CDockingTestBed bed{CRect(100, 100, 500, 400), TRUE};
  CXTPToolBar* pTop = nullptr;
  CXTPToolBar* pBottom = nullptr;
};

TEST_F(CustomizeDrag, MovedOntoAnotherBar) {
  const CPoint ptStart = Centre(pTop, 0);
  Drag(ptStart, Join({InputScript::MovesTo(ptStart, AfterLast(pBottom), 8),
                      Step(InputStep::Release)}));
  EXPECT_EQ(Contents(pTop), L"102 103");
  EXPECT_EQ(Contents(pBottom), L"201 202 101");
  // The dropped copy is the selected control; no marker is left.
  EXPECT_EQ(bed.pCommandBars->GetDragControl(), pBottom->GetControl(2));
  EXPECT_TRUE(pBottom->m_rcMarker.IsRectEmpty());
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(CustomizeDrag, CtrlHeldAtTheDropCopies) {
  const CPoint ptStart = Centre(pTop, 0);
  const CPoint ptEnd = AfterLast(pBottom);
  // Ticks at rest after Ctrl goes down let the key reach the loop first on
  // a busy machine.
  Drag(ptStart, Join({InputScript::MovesTo(ptStart, ptEnd, 6), Step(InputStep::KeyDown, VK_CONTROL),
                      InputScript::MovesTo(ptEnd, ptEnd, 3),
                      InputScript::MovesTo(ptEnd, ptEnd + CPoint(1, 0), 1),
                      Step(InputStep::Release), Step(InputStep::KeyUp, VK_CONTROL)}));
  EXPECT_EQ(Contents(pTop), L"101 102 103");
  EXPECT_EQ(Contents(pBottom), L"201 202 101");
}

TEST_F(CustomizeDrag, CtrlReleasedBeforeTheDropMoves) {
  const CPoint ptStart = Centre(pTop, 0);
  const CPoint ptEnd = AfterLast(pBottom);
  Drag(ptStart, Join({InputScript::MovesTo(ptStart, ptEnd, 6), Step(InputStep::KeyDown, VK_CONTROL),
                      InputScript::MovesTo(ptEnd, ptEnd + CPoint(1, 0), 1),
                      Step(InputStep::KeyUp, VK_CONTROL),
                      InputScript::MovesTo(ptEnd + CPoint(1, 0), ptEnd, 1),
                      Step(InputStep::Release)}));
  EXPECT_EQ(Contents(pTop), L"102 103");
  EXPECT_EQ(Contents(pBottom), L"201 202 101");
}

TEST_F(CustomizeDrag, DroppedOffEveryBarIsRemoved) {
  const CPoint ptStart = Centre(pTop, 1);
  CRect rcSite;
  bed.site.GetWindowRect(&rcSite);
  Drag(ptStart, Join({InputScript::MovesTo(ptStart, CPoint(rcSite.right + 60, rcSite.top + 80), 8),
                      Step(InputStep::Release)}));
  EXPECT_EQ(Contents(pTop), L"101 103");
  EXPECT_EQ(bed.pCommandBars->GetDragControl(), nullptr);
}

TEST_F(CustomizeDrag, EscapeKeepsEverything) {
  const CPoint ptStart = Centre(pTop, 0);
  Drag(ptStart, Join({InputScript::MovesTo(ptStart, AfterLast(pBottom), 6),
                      Step(InputStep::Escape), Step(InputStep::Release)}));
  EXPECT_EQ(Contents(pTop), L"101 102 103");
  EXPECT_EQ(Contents(pBottom), L"201 202");
  EXPECT_TRUE(pBottom->m_rcMarker.IsRectEmpty());
  EXPECT_EQ(bed.pCommandBars->GetDragControl(), pTop->GetControl(0));
}

TEST_F(CustomizeDrag, MovedWithinItsBar) {
  const CPoint ptStart = Centre(pTop, 0);
  Drag(ptStart, Join({InputScript::MovesTo(ptStart, AfterLast(pTop), 6),
                      Step(InputStep::Release)}));
  EXPECT_EQ(Contents(pTop), L"102 103 101");
}

TEST_F(CustomizeDrag, FourPixelsOnItselfChangeNothing) {
  const CPoint ptStart = Centre(pTop, 1);
  Drag(ptStart, Join({InputScript::MovesTo(ptStart, ptStart + CPoint(4, 0), 2),
                      Step(InputStep::Release)}));
  EXPECT_EQ(Contents(pTop), L"101 102 103");
  EXPECT_EQ(bed.pCommandBars->GetDragControl(), pTop->GetControl(1));
}

TEST_F(CustomizeDrag, ALittleToTheRightOpensAGroup) {
  const CPoint ptStart = Centre(pTop, 1);
  ASSERT_GT(pTop->GetControl(1)->GetRect().Width(), 20);
  Drag(ptStart, Join({InputScript::MovesTo(ptStart, ptStart + CPoint(8, 0), 2),
                      Step(InputStep::Release)}));
  EXPECT_EQ(Contents(pTop), L"101 |102 103");
  // And a little to the left closes it again.
  Layout();
  const CPoint ptBack = Centre(pTop, 1);
  Drag(ptBack, Join({InputScript::MovesTo(ptBack, ptBack + CPoint(-8, 0), 2),
                     Step(InputStep::Release)}));
  EXPECT_EQ(Contents(pTop), L"101 102 103");
}

TEST_F(CustomizeDrag, AltDragOutsideCustomizeModeMovesAndEndsTheMode) {
  bed.pCommandBars->SetCustomizeMode(FALSE);
  ASSERT_TRUE(bed.pCommandBars->IsCustomizeAvail());
  const CPoint ptStart = Centre(pTop, 2);
  ::SetCursorPos(ptStart.x, ptStart.y);
  PumpTestMessages(30);
  std::vector<InputStep> steps = Join({Step(InputStep::KeyDown, VK_MENU), Step(InputStep::Press),
                                       InputScript::MovesTo(ptStart, AfterLast(pBottom), 6),
                                       Step(InputStep::Release), Step(InputStep::KeyUp, VK_MENU)});
  InputScript script(std::move(steps), 40, 4000);
  script.Start();
  for (int i = 0; i < 200 && !script.Finished(); ++i) PumpTestMessages(20);
  PumpTestMessages(100);
  EXPECT_EQ(Contents(pTop), L"101 102");
  EXPECT_EQ(Contents(pBottom), L"201 202 103");
  EXPECT_FALSE(bed.pCommandBars->IsCustomizeMode());
  EXPECT_EQ(bed.pCommandBars->GetDragControl(), nullptr);
}

// With the option off, Alt + press is a plain click on the button.
TEST_F(CustomizeDrag, AltDragNeedsTheOption) {
  bed.pCommandBars->SetCustomizeMode(FALSE);
  bed.pCommandBars->GetOptions()->bAltDragCustomization = FALSE;
  const CPoint ptStart = Centre(pTop, 2);
  ::SetCursorPos(ptStart.x, ptStart.y);
  PumpTestMessages(30);
  bed.site.Clear();
  InputScript script(Join({Step(InputStep::KeyDown, VK_MENU), Step(InputStep::Press),
                           Step(InputStep::Release), Step(InputStep::KeyUp, VK_MENU)}),
                     40, 4000);
  script.Start();
  for (int i = 0; i < 200 && !script.Finished(); ++i) PumpTestMessages(20);
  PumpTestMessages(100);
  EXPECT_EQ(Contents(pTop), L"101 102 103");
  EXPECT_FALSE(bed.pCommandBars->IsCustomizeMode());
  int nExecuted = 0;
  for (const auto& m : bed.site.Messages(WM_COMMAND)) nExecuted += m.wParam == 103;
  EXPECT_EQ(nExecuted, 1);
}

// The site's window as the screen shows it.
void CaptureWindow(CWnd* pWnd, DibTarget& target, int x) {
  CRect rc;
  pWnd->GetWindowRect(&rc);
  HDC hScreen = ::GetDC(nullptr);
  ::BitBlt(target.dc(), x, 0, rc.Width(), rc.Height(), hScreen, rc.left, rc.top, SRCCOPY);
  ::ReleaseDC(nullptr, hScreen);
}

// The site in customize mode while "Open" is dragged over the bottom
// toolbar: the drag frame on the selected control, the insertion marker
// after "Italic" and the move cursor at the pointer. Beside it, the same
// site after that move was saved, the bars rearranged and the layout
// loaded again.
TEST_F(CustomizeDrag, Screenshot) {
  // Built-in bars: the layout finds them by id and saves them changed.
  pTop->m_nBarID = 1;
  pBottom->m_nBarID = 2;
  for (CXTPToolBar* pBar : {pTop, pBottom}) pBar->GetControls()->CreateSnapshot();

  CXTPControl* pOpen = pTop->GetControl(1);
  bed.pCommandBars->SetDragControl(pOpen);
  CPoint ptOver = AfterLast(pBottom);
  CPoint ptClient = ptOver;
  pBottom->ScreenToClient(&ptClient);
  EXPECT_NE(pBottom->OnCustomizeDragEnter(pOpen, ptClient), 0);
  ASSERT_FALSE(pBottom->m_rcMarker.IsRectEmpty());
  ::RedrawWindow(bed.site.GetSafeHwnd(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  PumpTestMessages(150);

  // Two panels a site wide: during the drag, and after the load.
  constexpr int kPanels = 2;
  CRect rcSite;
  bed.site.GetWindowRect(&rcSite);
  DibTarget target(rcSite.Width() * kPanels, rcSite.Height());
  CaptureWindow(&bed.site, target, 0);
  HCURSOR hMove = bed.pCommandBars->m_pDragSource->m_hcurMove;
  ASSERT_NE(hMove, nullptr);
  ::DrawIconEx(target.dc(), ptOver.x - rcSite.left, ptOver.y - rcSite.top, hMove, 0, 0, 0, nullptr,
               DI_NORMAL);

  // The marker is drawn where the bar keeps it: its pixels differ from the
  // bar's face beside it.
  CRect rcMarker = pBottom->m_rcMarker;
  pBottom->ClientToScreen(&rcMarker);
  rcMarker.OffsetRect(-rcSite.left, -rcSite.top);
  const COLORREF clrEdge = ::GetPixel(target.dc(), rcMarker.left, rcMarker.top);
  const COLORREF clrFace = ::GetPixel(target.dc(), rcMarker.left, rcMarker.bottom + 1);
  EXPECT_NE(clrEdge, clrFace);
  pBottom->OnCustomizeDragLeave();
  bed.pCommandBars->SetDragControl(nullptr);

  // The drop the first panel shows, then the save.
  const CPoint ptStart = Centre(pTop, 1);
  Drag(ptStart, Join({InputScript::MovesTo(ptStart, AfterLast(pBottom), 8),
                      Step(InputStep::Release)}));
  ASSERT_EQ(Contents(pBottom), L"201 202 102");
  zel::testing::TempDir dir;
  CWinApp app(L"ZelCustomizePicture");
  ASSERT_EQ(AfxGetApp(), &app);
  app.m_pszProfileName = _wcsdup((dir / L"layout.ini").c_str());
  ASSERT_TRUE(bed.pCommandBars->SaveBarState(L"Picture"));

  // A rearrangement: a control gone from each bar, the Format bar beside
  // the Standard one.
  pTop->GetControls()->Remove(pTop->GetControl(1));
  pBottom->GetControls()->Remove(pBottom->GetControl(0));
  bed.Drop(pBottom, xtpBarTop, 200, 0, CSize(120, 24));
  Layout();
  ASSERT_EQ(pBottom->GetPosition(), xtpBarTop);

  ASSERT_TRUE(bed.pCommandBars->LoadBarState(L"Picture", TRUE));
  bed.pCommandBars->SetDragControl(nullptr);
  Layout();
  CXTPToolBar* pStandard = bed.pCommandBars->GetToolBar(1);
  CXTPToolBar* pFormat = bed.pCommandBars->GetToolBar(2);
  ASSERT_TRUE(pStandard && pFormat);
  EXPECT_EQ(Contents(pStandard), L"101 103");
  EXPECT_EQ(Contents(pFormat), L"201 202 102");
  EXPECT_EQ(pFormat->GetPosition(), xtpBarBottom);
  ::RedrawWindow(bed.site.GetSafeHwnd(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  PumpTestMessages(150);
  CaptureWindow(&bed.site, target, rcSite.Width());

  // The loaded Standard bar is drawn without "Open": its picture differs
  // from the first panel's.
  CRect rcBar;
  pStandard->GetWindowRect(&rcBar);
  rcBar.OffsetRect(-rcSite.left, -rcSite.top);
  int nDiffering = 0;
  for (int y = rcBar.top; y < rcBar.bottom; y += 2)
    for (int x = rcBar.left; x < rcBar.right; x += 2)
      nDiffering += ::GetPixel(target.dc(), x, y) != ::GetPixel(target.dc(), x + rcSite.Width(), y);
  EXPECT_GT(nDiffering, 0);

  const std::wstring path = zel::testing::ScreenshotPath(L"commandbars-customize");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));
}

}  // namespace
