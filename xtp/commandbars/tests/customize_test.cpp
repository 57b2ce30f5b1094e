// Customize mode without the real pointer: where a dragged control lands
// (FindDropIndex), the bars' refusals and drops, what leaves with a control
// dragged off its bar, the resize by an edge and the drop source's
// registrations and cursors. The drag and resize loops read messages
// posted to the capturing window.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlCustom.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPControlGallery.h"
#include "xtp/commandbars/XTPControlProgress.h"
#include "xtp/commandbars/XTPControlScrollBar.h"
#include "xtp/commandbars/XTPControlSlider.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPCustomizeDragSource.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/commandbars/tests/GalleryTesting.h"
#include "xtp/common/XTPResourceIds.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

// The ids of the bar's controls in order, "|" before one that begins a group.
std::wstring Contents(CXTPCommandBar* pBar) {
  std::wstring s;
  for (int i = 0; i < pBar->GetControlCount(); ++i) {
    CXTPControl* pControl = pBar->GetControl(i);
    if (!s.empty()) s += L" ";
    if (pControl->GetBeginGroup()) s += L"|";
    s += std::to_wstring(pControl->GetID());
  }
  return s;
}

// A toolbar that answers as a ribbon does to the drop search.
class CRibbonLikeToolBar : public CXTPToolBar {
 public:
  BOOL IsRibbonBar() const override { return TRUE; }
};

// A control whose class cannot be created by name: no copy can be made.
class CUncopyableControl : public CXTPControlButton {
  DECLARE_DYNAMIC(CUncopyableControl)
};
IMPLEMENT_DYNAMIC(CUncopyableControl, CXTPControlButton)

class CustomizeTest : public ::testing::Test {
 protected:
  void SetUp() override { bed.pCommandBars->SetCustomizeMode(TRUE); }

  CXTPControl* Add(int nId, CRect rc, BOOL bGroup = FALSE, BOOL bWrap = FALSE) {
    CXTPControl* pControl = bed.Add(nId, rc);
    pControl->SetBeginGroup(bGroup);
    pControl->m_bWrap = bWrap;
    return pControl;
  }
  // The site's client point of the bar's client point.
  LPARAM SitePoint(int x, int y) const {
    POINT pt = bed.ScreenPoint(x, y);
    ::ScreenToClient(bed.site.GetSafeHwnd(), &pt);
    return MAKELPARAM(pt.x, pt.y);
  }
  void PostToSite(UINT message, WPARAM wParam, LPARAM lParam) {
    ::PostMessageW(bed.site.GetSafeHwnd(), message, wParam, lParam);
  }
  void PostToBar(UINT message, WPARAM wParam, int x, int y) {
    ::PostMessageW(bed.pBar->GetSafeHwnd(), message, wParam, MAKELPARAM(x, y));
  }

  CCommandBarsTestBed bed;
};

// --- FindDropIndex ------------------------------------------------------------------

struct DropControl {
  CRect rc;
  BOOL bGroup = FALSE;
  BOOL bWrap = FALSE;
  BOOL bNoMovable = FALSE;
};

struct DropCase {
  const char* name;
  int nPosition;
  std::vector<DropControl> controls;
  CPoint pt;
  int nIndex;
  BOOL bAfter;
  CRect rcMarker;
  BOOL bVertical;
  int nDragged = -1;  // the dragged control's index, else a control elsewhere
  BOOL bMultiColumn = FALSE;
};

// Three buttons side by side, 23 wide: centres 21, 44 and 67.
const std::vector<DropControl> kRow = {{CRect(10, 4, 33, 26)}, {CRect(33, 4, 56, 26)},
                                       {CRect(56, 4, 79, 26)}};
const std::vector<DropControl> kTwoRows = {{CRect(10, 4, 33, 26)},
                                           {CRect(33, 4, 56, 26)},
                                           {CRect(10, 30, 33, 52), FALSE, TRUE},
                                           {CRect(33, 30, 56, 52)}};
const std::vector<DropControl> kColumn = {{CRect(4, 10, 26, 33)}, {CRect(4, 33, 26, 56)}};

const DropCase kDropCases[] = {
    {"LeftOfTheFirstCentre", xtpBarTop, kRow, {15, 10}, 0, FALSE, {10, 4, 16, 26}, FALSE},
    {"ExactlyAtTheCentreIsBefore", xtpBarTop, kRow, {21, 10}, 0, FALSE, {10, 4, 16, 26}, FALSE},
    {"RightOfACentreStandsBetween", xtpBarTop, kRow, {25, 10}, 0, TRUE, {33, 4, 39, 26}, FALSE},
    {"GapAfterTheLastStaysInside", xtpBarTop, kRow, {200, 10}, 2, TRUE, {73, 4, 79, 26}, FALSE},
    {"BeforeAGroupStaysInside", xtpBarTop,
     {{CRect(10, 4, 33, 26)}, {CRect(33, 4, 56, 26), TRUE}}, {25, 10}, 0, TRUE,
     {27, 4, 33, 26}, FALSE},
    {"FirstRowNeverPicksTheSecond", xtpBarTop, kTwoRows, {50, 10}, 1, TRUE, {50, 4, 56, 26},
     FALSE},
    {"SecondRow", xtpBarTop, kTwoRows, {12, 40}, 2, FALSE, {10, 30, 16, 52}, FALSE},
    {"EndOfTheSecondRow", xtpBarTop, kTwoRows, {100, 40}, 3, TRUE, {50, 30, 56, 52}, FALSE},
    {"UnmovableControlsAreSkipped", xtpBarTop,
     {{CRect(10, 4, 33, 26)}, {CRect(33, 4, 56, 26), FALSE, FALSE, TRUE}}, {44, 10}, 0, TRUE,
     {33, 4, 39, 26}, FALSE},
    {"EmptyBarInsetByTwo", xtpBarTop, {}, {150, 10}, -1, TRUE, {2, 2, 8, 28}, FALSE},
    {"StackedNearestCentre", xtpBarLeft, kColumn, {10, 40}, 1, FALSE, {4, 33, 26, 39}, TRUE},
    {"StackedAfterTheLast", xtpBarLeft, kColumn, {10, 50}, 1, TRUE, {4, 50, 26, 56}, TRUE},
    {"StackedBetween", xtpBarLeft, kColumn, {10, 25}, 0, TRUE, {4, 33, 26, 39}, TRUE},
    {"OnItsOwnPlaceNoMarker", xtpBarTop, kRow, {15, 10}, 0, FALSE, {0, 0, 0, 0}, FALSE, 0},
    {"MultiColumnJudgesTheColumnUnderThePoint", xtpBarLeft,
     {{CRect(4, 10, 26, 33)}, {CRect(30, 10, 52, 33)}}, {40, 30}, 1, TRUE, {30, 27, 52, 33},
     TRUE, -1, TRUE},
};

class FindDropIndexTable : public CustomizeTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(FindDropIndexTable, GivesIndexAfterAndMarker) {
  const DropCase& c = GetParam();
  bed.pBar->m_barPosition = static_cast<XTPBarPosition>(c.nPosition);
  bed.pBar->m_bMultiLine = c.bMultiColumn;
  int nId = 1;
  for (const DropControl& d : c.controls) {
    CXTPControl* pControl = Add(nId++, d.rc, d.bGroup, d.bWrap);
    if (d.bNoMovable) pControl->SetFlags(xtpFlagNoMovable);
  }
  CXTPControl* pOther = new CXTPControlButton;
  CXTPControl* pDragged = c.nDragged >= 0 ? bed.pBar->GetControl(c.nDragged) : pOther;
  CRect rcMarker(-1, -1, -1, -1);
  int nIndex = -2;
  BOOL bAfter = -1;
  bed.pBar->m_bVerticalMarker = !c.bVertical;
  bed.pBar->FindDropIndex(pDragged, c.pt, rcMarker, nIndex, bAfter);
  EXPECT_EQ(nIndex, c.nIndex);
  EXPECT_EQ(bAfter, c.bAfter);
  EXPECT_EQ(rcMarker, c.rcMarker);
  EXPECT_EQ(bed.pBar->m_bVerticalMarker, c.bVertical);
  pOther->InternalRelease();
}

INSTANTIATE_TEST_SUITE_P(Cases, FindDropIndexTable, ::testing::ValuesIn(kDropCases),
                         [](const ::testing::TestParamInfo<DropCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(CustomizeTest, ARibbonWithoutACandidateHasNoMarker) {
  auto* pRibbon = new CRibbonLikeToolBar;
  pRibbon->SetCommandBars(bed.pCommandBars);
  ASSERT_TRUE(CreateTestBarWindow(pRibbon, &bed.site, CRect(0, 40, 300, 70)));
  CXTPControl* pOther = new CXTPControlButton;
  CRect rcMarker(1, 1, 2, 2);
  int nIndex = 0;
  BOOL bAfter = FALSE;
  pRibbon->FindDropIndex(pOther, CPoint(10, 10), rcMarker, nIndex, bAfter);
  EXPECT_TRUE(rcMarker.IsRectEmpty());
  EXPECT_EQ(nIndex, -1);
  EXPECT_TRUE(bAfter);
  pOther->InternalRelease();
  pRibbon->InternalRelease();
}

// --- Drag over and drop -----------------------------------------------------------------

TEST_F(CustomizeTest, DragOverShowsTheMarkerAndRefusalsLeaveIt) {
  Add(1, CRect(10, 4, 33, 26));
  CXTPControl* pOther = new CXTPControlButton;
  EXPECT_EQ(bed.pBar->OnCustomizeDragEnter(pOther, CPoint(15, 10)), -1);
  EXPECT_EQ(bed.pBar->m_rcMarker, CRect(10, 4, 16, 26));

  // Not customizable: refused, unless the manager is in designer mode;
  // then its controls are not movable and the marker stands at its start.
  bed.pBar->m_bCustomizable = FALSE;
  EXPECT_EQ(bed.pBar->OnCustomizeDragOver(pOther, CPoint(200, 10)), 0);
  EXPECT_EQ(bed.pBar->m_rcMarker, CRect(10, 4, 16, 26));
  bed.pCommandBars->m_bDesignerMode = TRUE;
  EXPECT_NE(bed.pBar->OnCustomizeDragOver(pOther, CPoint(200, 10)), 0);
  EXPECT_EQ(bed.pBar->m_rcMarker, CRect(2, 2, 8, 28));
  bed.pCommandBars->m_bDesignerMode = FALSE;
  bed.pBar->m_bCustomizable = TRUE;
  EXPECT_NE(bed.pBar->OnCustomizeDragOver(pOther, CPoint(200, 10)), 0);
  EXPECT_EQ(bed.pBar->m_rcMarker, CRect(27, 4, 33, 26));

  // A control that goes only into menus refuses the toolbar.
  auto* pCustom = new CXTPControlCustom;
  EXPECT_EQ(bed.pBar->OnCustomizeDragOver(pCustom, CPoint(15, 10)), 0);
  EXPECT_EQ(bed.pBar->m_rcMarker, CRect(27, 4, 33, 26));
  pCustom->InternalRelease();

  // A hidden bar refuses.
  bed.pBar->ShowWindow(SW_HIDE);
  EXPECT_EQ(bed.pBar->OnCustomizeDragOver(pOther, CPoint(15, 10)), 0);
  bed.pBar->ShowWindow(SW_SHOWNA);

  bed.pBar->OnCustomizeDragLeave();
  EXPECT_TRUE(bed.pBar->m_rcMarker.IsRectEmpty());
  pOther->InternalRelease();
}

TEST_F(CustomizeTest, DropBeforeAGroupMovesTheMarkToTheCopy) {
  Add(1, CRect(10, 4, 33, 26));
  Add(2, CRect(33, 4, 56, 26), TRUE);
  CXTPControl* pThree = Add(3, CRect(56, 4, 79, 26));
  int nEffect = xtpDropMove;
  bed.pBar->m_rcMarker = CRect(1, 1, 5, 5);
  bed.pBar->OnCustomizeDrop(pThree, nEffect, CPoint(36, 10), CPoint(67, 10));
  EXPECT_EQ(nEffect, xtpDropMove);  // the source removes the original
  EXPECT_EQ(Contents(bed.pBar), L"1 |3 2 3");
  EXPECT_EQ(bed.pCommandBars->GetDragControl(), bed.pBar->GetControl(1));
  EXPECT_TRUE(bed.pBar->m_rcMarker.IsRectEmpty());
}

TEST_F(CustomizeTest, DropAfterTheLastAndIntoAnEmptyBar) {
  CXTPControl* pOne = Add(1, CRect(10, 4, 33, 26));
  Add(2, CRect(33, 4, 56, 26));
  int nEffect = xtpDropCopy;
  bed.pBar->OnCustomizeDrop(pOne, nEffect, CPoint(250, 10), CPoint(20, 10));
  EXPECT_EQ(nEffect, xtpDropCopy);
  EXPECT_EQ(Contents(bed.pBar), L"1 2 1");

  auto* pEmpty = new CXTPToolBar;
  pEmpty->SetCommandBars(bed.pCommandBars);
  ASSERT_TRUE(CreateTestBarWindow(pEmpty, &bed.site, CRect(0, 40, 300, 70)));
  pEmpty->OnCustomizeDrop(pOne, nEffect, CPoint(150, 10), CPoint(20, 10));
  EXPECT_EQ(Contents(pEmpty), L"1");
  pEmpty->InternalRelease();
}

struct SelfDropCase {
  const char* name;
  int nControl;  // dragged from its centre
  int dx, dy;
  BOOL bGroupBefore;
  BOOL bGroupAfter;
};

const SelfDropCase kSelfDrops[] = {
    {"FourPixelsChangeNothing", 1, 4, 4, FALSE, FALSE},
    {"FourPixelsKeepAGroup", 1, -4, 0, TRUE, TRUE},
    {"ALittleRightOpensAGroup", 1, 8, 0, FALSE, TRUE},
    {"ALittleLeftClosesIt", 1, -8, 0, TRUE, FALSE},
    {"DownOnlyIsBeforeAndCloses", 1, 0, 8, TRUE, FALSE},
    {"TheFirstNeverBeginsAGroup", 0, 8, 0, FALSE, FALSE},
};

class SelfDropTable : public CustomizeTest, public ::testing::WithParamInterface<SelfDropCase> {};

TEST_P(SelfDropTable, TogglesTheGroupMarkOnly) {
  const SelfDropCase& c = GetParam();
  Add(1, CRect(10, 4, 33, 26));
  Add(2, CRect(33, 4, 56, 26));
  Add(3, CRect(56, 4, 79, 26));
  CXTPControl* pDragged = bed.pBar->GetControl(c.nControl);
  pDragged->SetBeginGroup(c.bGroupBefore);
  const CPoint ptCentre = pDragged->GetRect().CenterPoint();
  int nEffect = xtpDropMove;
  bed.pBar->OnCustomizeDrop(pDragged, nEffect, ptCentre + CPoint(c.dx, c.dy), ptCentre);
  EXPECT_EQ(nEffect, xtpDropCancel);
  EXPECT_EQ(bed.pBar->GetControlCount(), 3);
  EXPECT_EQ(pDragged->GetBeginGroup(), c.bGroupAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, SelfDropTable, ::testing::ValuesIn(kSelfDrops),
                         [](const ::testing::TestParamInfo<SelfDropCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(CustomizeTest, ADropThatCannotCopyIsRefusedAndChangesNothing) {
  Add(1, CRect(10, 4, 33, 26));
  Add(2, CRect(33, 4, 56, 26), TRUE);
  auto* pUncopyable = new CUncopyableControl;
  int nEffect = xtpDropMove;
  bed.pBar->OnCustomizeDrop(pUncopyable, nEffect, CPoint(36, 10), CPoint(200, 10));
  EXPECT_EQ(nEffect, xtpDropNone);
  EXPECT_EQ(Contents(bed.pBar), L"1 |2");
  pUncopyable->InternalRelease();
}

// --- The control side -----------------------------------------------------------------------

TEST_F(CustomizeTest, MovableByBarFlagAndManagerSetting) {
  CXTPControl* pButton = Add(1, CRect(10, 4, 33, 26));
  CXTPControl* pFixed = Add(2, CRect(33, 4, 56, 26));
  pFixed->SetFlags(xtpFlagNoMovable);
  EXPECT_TRUE(pButton->IsMovable());
  EXPECT_FALSE(pFixed->IsMovable());
  bed.pBar->m_bCustomizable = FALSE;
  EXPECT_FALSE(pButton->IsMovable());
  bed.pCommandBars->m_bAllControlsMovable = TRUE;
  EXPECT_TRUE(pButton->IsMovable());
  EXPECT_TRUE(pFixed->IsMovable());
  // Without a manager nothing moves.
  CXTPControl* pLoose = new CXTPControlButton;
  EXPECT_FALSE(pLoose->IsMovable());
  pLoose->InternalRelease();
}

struct RemovalCase {
  const char* name;
  const wchar_t* before;  // groups as Contents gives them
  int nDragged;
  const wchar_t* after;
};

const RemovalCase kRemovals[] = {
    {"FirstLeavesTheNewFirstUngrouped", L"1 |2 3", 0, L"2 3"},
    {"AGroupPassesToItsSuccessor", L"1 |2 3", 1, L"1 |3"},
    {"TheLastPassesNothing", L"1 |2 |3", 2, L"1 |2"},
    {"AGroupedFirstPassesNothing", L"|1 2 3", 0, L"2 3"},
    {"TheOnlyOne", L"1", 0, L""},
};

class RemovalTable : public CustomizeTest, public ::testing::WithParamInterface<RemovalCase> {};

// Dragged off every bar (the pointer released far off the screen) the
// control leaves its bar; the group marks follow the rules of removal.
TEST_P(RemovalTable, DroppedNowhere) {
  const RemovalCase& c = GetParam();
  std::wstring spec = c.before;
  int x = 10, nId = 1;
  for (size_t i = 0; i < spec.size(); ++i) {
    if (spec[i] == L' ') continue;
    const BOOL bGroup = spec[i] == L'|';
    if (bGroup) ++i;
    Add(nId++, CRect(x, 4, x + 23, 26), bGroup);
    x += 23;
  }
  CXTPControl* pDragged = bed.pBar->GetControl(c.nDragged);
  pDragged->InternalAddRef();
  PostToSite(WM_MOUSEMOVE, 0, SitePoint(-3000, -3000));
  pDragged->OnCustomizePress(pDragged->GetRect().CenterPoint());
  EXPECT_EQ(Contents(bed.pBar), c.after);
  EXPECT_EQ(pDragged->GetParent(), nullptr);
  EXPECT_NE(bed.pCommandBars->GetDragControl(), pDragged);
  pDragged->InternalRelease();
}

INSTANTIATE_TEST_SUITE_P(Cases, RemovalTable, ::testing::ValuesIn(kRemovals),
                         [](const ::testing::TestParamInfo<RemovalCase>& info) {
                           return std::string(info.param.name);
                         });

struct CancelCase {
  const char* name;
  UINT message;
  WPARAM wParam;
};

const CancelCase kCancels[] = {
    {"Escape", WM_KEYDOWN, VK_ESCAPE},
    {"RightButton", WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON},
    {"ReleaseBeforeAnyMove", WM_LBUTTONUP, 0},
};

class CancelTable : public CustomizeTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTable, KeepsTheControlSelected) {
  const CancelCase& c = GetParam();
  Add(1, CRect(10, 4, 33, 26));
  CXTPControl* pTwo = Add(2, CRect(33, 4, 56, 26), TRUE);
  PostToSite(c.message, c.wParam, SitePoint(44, 10));
  EXPECT_EQ(bed.pCommandBars->m_pDragSource->DoDragDrop(pTwo), xtpDropCancel);
  PostToSite(c.message, c.wParam, SitePoint(44, 10));
  pTwo->OnCustomizePress(CPoint(44, 10));
  EXPECT_EQ(Contents(bed.pBar), L"1 |2");
  EXPECT_EQ(bed.pCommandBars->GetDragControl(), pTwo);
  EXPECT_EQ(::GetCapture(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, CancelTable, ::testing::ValuesIn(kCancels),
                         [](const ::testing::TestParamInfo<CancelCase>& info) {
                           return std::string(info.param.name);
                         });

HWND g_hCaptureThief = nullptr;
void CALLBACK StealCapture(HWND, UINT, UINT_PTR nId, DWORD) {
  ::KillTimer(nullptr, nId);
  ::SetCapture(g_hCaptureThief);
}

// After a move (which would drop the control nowhere) another window takes
// the capture: the drag is cancelled and the control stays.
TEST_F(CustomizeTest, ALostCaptureCancelsTheDrag) {
  CXTPControl* pOne = Add(1, CRect(10, 4, 33, 26));
  PostToSite(WM_MOUSEMOVE, MK_LBUTTON, SitePoint(-3000, -3000));
  g_hCaptureThief = bed.pBar->GetSafeHwnd();
  ::SetTimer(nullptr, 0, 1, &StealCapture);
  pOne->OnCustomizePress(CPoint(20, 10));
  EXPECT_EQ(::GetCapture(), g_hCaptureThief);
  ::ReleaseCapture();
  EXPECT_EQ(Contents(bed.pBar), L"1");
  EXPECT_EQ(bed.pCommandBars->GetDragControl(), pOne);
}

TEST_F(CustomizeTest, AQuitMessageCancelsTheDragAndIsPostedAgain) {
  CXTPControl* pOne = Add(1, CRect(10, 4, 33, 26));
  ::PostQuitMessage(7);
  EXPECT_EQ(bed.pCommandBars->m_pDragSource->DoDragDrop(pOne), xtpDropCancel);
  MSG msg;
  ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
  EXPECT_EQ(Contents(bed.pBar), L"1");
}

TEST_F(CustomizeTest, ARefusingControlIsNotDragged) {
  CXTPControl* pFixed = Add(1, CRect(10, 4, 33, 26));
  pFixed->SetFlags(xtpFlagNoMovable);
  PostToSite(WM_MOUSEMOVE, 0, SitePoint(-3000, -3000));
  pFixed->OnCustomizePress(CPoint(20, 10));
  // Selected, but the posted move is still waiting: no drag ran.
  EXPECT_EQ(bed.pCommandBars->GetDragControl(), pFixed);
  EXPECT_EQ(Contents(bed.pBar), L"1");
  MSG msg;
  EXPECT_TRUE(::PeekMessageW(&msg, bed.site.GetSafeHwnd(), WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
}

// --- Resizing by an edge ----------------------------------------------------------------

struct CursorCase {
  int x;
  bool bResize;
};

TEST_F(CustomizeTest, TheResizeCursorShowsOnlyWithinTwoPixelsOfAnEdge) {
  auto* pCombo = new CXTPControlComboBox;
  bed.Add(1, CRect(10, 4, 110, 26), pCombo);
  CXTPControl* pButton = Add(2, CRect(110, 4, 133, 26));
  HCURSOR hResize = XTPResourceManager()->LoadCursor(XTP_IDC_RESIZE);
  ASSERT_NE(hResize, nullptr);
  const CursorCase cases[] = {{10, true},  {11, true},   {12, true}, {13, false}, {60, false},
                              {107, false}, {108, true}, {109, true}, {110, false}, {5, false}};
  for (const CursorCase& c : cases) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    pCombo->UpdateResizeCursor(CPoint(c.x, 10));
    EXPECT_EQ(::GetCursor() == hResize, c.bResize) << c.x;
  }
  // A button is not resizable.
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  pButton->UpdateResizeCursor(CPoint(111, 10));
  EXPECT_NE(::GetCursor(), hResize);
}

TEST_F(CustomizeTest, ComboResizeStopsAtItsFloorAndEscapeRestores) {
  auto* pCombo = new CXTPControlComboBox;
  bed.Add(1, CRect(10, 4, 110, 26), pCombo);
  pCombo->m_nLabelWidth = 30;
  pCombo->m_nThumbWidth = 15;
  ASSERT_EQ(pCombo->GetWidth(), 100);
  ASSERT_EQ(pCombo->GetMinResizeWidth(), 50);
  bed.pCommandBars->SetDragControl(pCombo);

  // Away from the edges the press drags instead (nothing posted: no move).
  EXPECT_FALSE(pCombo->TrackCustomizeResize(CPoint(60, 10)));

  // The right edge dragged far to the left: 50 wide at the least.
  PostToBar(WM_MOUSEMOVE, MK_LBUTTON, -200, 10);
  PostToBar(WM_LBUTTONUP, 0, -200, 10);
  pCombo->OnCustomizePress(CPoint(109, 10));
  EXPECT_EQ(pCombo->GetWidth(), 50);
  EXPECT_EQ(bed.pCommandBars->GetDragControl(), pCombo);
  EXPECT_EQ(::GetCapture(), nullptr);

  // Wider by the left edge, then Escape: the width stays.
  pCombo->SetRect(CRect(10, 4, 60, 26));
  PostToBar(WM_MOUSEMOVE, MK_LBUTTON, 0, 10);
  PostToBar(WM_KEYDOWN, VK_ESCAPE, 0, 0);
  EXPECT_TRUE(pCombo->TrackCustomizeResize(CPoint(11, 10)));
  EXPECT_EQ(pCombo->GetWidth(), 50);

  // Accepted, the left edge moved 20 to the left gives 70.
  PostToBar(WM_MOUSEMOVE, MK_LBUTTON, -9, 10);
  PostToBar(WM_LBUTTONUP, 0, -9, 10);
  EXPECT_TRUE(pCombo->TrackCustomizeResize(CPoint(11, 10)));
  EXPECT_EQ(pCombo->GetWidth(), 70);
  // The desktop was given back on every way out.
  EXPECT_TRUE(::LockWindowUpdate(::GetDesktopWindow()));
  ::LockWindowUpdate(nullptr);
}

// In a menu the width the control keeps leaves out the icon column.
TEST_F(CustomizeTest, AResizeInAMenuLeavesOutTheIconColumn) {
  bed.pBar->m_barType = xtpBarTypePopup;
  auto* pCombo = new CXTPControlComboBox;
  bed.Add(1, CRect(10, 4, 110, 26), pCombo);
  const int nGutter = bed.pBar->GetPaintManager()->GetPopupGutterWidth(bed.pBar);
  ASSERT_GT(nGutter, 0);
  PostToBar(WM_MOUSEMOVE, MK_LBUTTON, 129, 10);
  PostToBar(WM_LBUTTONUP, 0, 129, 10);
  EXPECT_TRUE(pCombo->TrackCustomizeResize(CPoint(109, 10)));
  EXPECT_EQ(pCombo->GetWidth(), 120 - nGutter);
}

// Controls with clicks of their own: in customize mode a mouse click is the
// customize press, which resizes those that may be resized by an edge and
// drags the others.
struct OwnClickCase {
  const char* name;
  int nKind;  // 0 gallery, 1 resizable gallery, 2 slider, 3 scroll bar, 4 progress
  bool bResizes;
};

const OwnClickCase kOwnClicks[] = {
    {"Gallery", 0, false},  {"ResizableGallery", 1, true}, {"Slider", 2, true},
    {"ScrollBar", 3, true}, {"Progress", 4, false},
};

class OwnClickTable : public CustomizeTest, public ::testing::WithParamInterface<OwnClickCase> {
 protected:
  CXTPControl* Make(int nKind) {
    if (nKind == 2) return new CXTPControlSlider;
    if (nKind == 3) return new CXTPControlScrollBar;
    if (nKind == 4) return new CXTPControlProgress;
    auto* pGallery = new CXTPControlGallery;
    pGallery->SetResizable(nKind == 1);
    return pGallery;
  }
  CGalleryTestItems items{CSize(20, 20)};
};

TEST_P(OwnClickTable, IsTheCustomizePress) {
  const OwnClickCase& c = GetParam();
  CXTPControl* pControl = bed.Add(CGalleryTestItems::kId, CRect(10, 4, 110, 26), Make(c.nKind));
  if (c.nKind <= 1) static_cast<CXTPControlGallery*>(pControl)->SetAction(items.pAction);
  const int nMinWidth = pControl->GetMinResizeWidth();
  ASSERT_GT(pControl->GetWidth(), nMinWidth);
  pControl->InternalAddRef();

  // The selected control pressed at its right edge, released far to the
  // left: the resizable ones stop at their floor, the others are dragged
  // off every bar.
  bed.pCommandBars->SetDragControl(pControl);
  PostToBar(WM_MOUSEMOVE, MK_LBUTTON, -3000, 10);
  PostToBar(WM_LBUTTONUP, 0, -3000, 10);
  pControl->OnClick(FALSE, CPoint(109, 10));
  EXPECT_EQ(::GetCapture(), nullptr);
  if (c.bResizes) {
    EXPECT_EQ(pControl->GetWidth(), nMinWidth);
    EXPECT_EQ(bed.pCommandBars->GetDragControl(), pControl);
    // Pressed away from its edges it is dragged off every bar.
    PostToSite(WM_MOUSEMOVE, 0, SitePoint(-3000, -3000));
    pControl->OnClick(FALSE, pControl->GetRect().CenterPoint());
  }
  EXPECT_EQ(pControl->GetParent(), nullptr) << "dragged off its bar";
  EXPECT_EQ(bed.pBar->GetControlCount(), 0);
  EXPECT_NE(bed.pCommandBars->GetDragControl(), pControl);
  pControl->InternalRelease();
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, OwnClickTable, ::testing::ValuesIn(kOwnClicks),
                         [](const ::testing::TestParamInfo<OwnClickCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(CustomizeTest, EditResizeKeepsItsLabelAndTen) {
  auto* pEdit = new CXTPControlEdit;
  bed.Add(1, CRect(10, 4, 110, 26), pEdit);
  pEdit->m_nLabelWidth = 25;
  pEdit->SetWidth(100);
  bed.pCommandBars->SetDragControl(pEdit);
  PostToBar(WM_MOUSEMOVE, MK_LBUTTON, 400, 10);  // the left edge far to the right
  PostToBar(WM_LBUTTONUP, 0, 400, 10);
  pEdit->OnClick(FALSE, CPoint(10, 10));
  EXPECT_EQ(pEdit->GetWidth(), 35);
}

// --- The drop source ---------------------------------------------------------------------

TEST_F(CustomizeTest, BarsRegisterWithTheirWindowsExceptListBoxBars) {
  CXTPCustomizeDragSource* pSource = bed.pCommandBars->m_pDragSource;
  ASSERT_NE(pSource, nullptr);
  EXPECT_TRUE(pSource->IsRegistered(bed.pBar));

  auto* pList = new CXTPToolBar;
  pList->SetCommandBars(bed.pCommandBars);
  pList->m_barPosition = xtpBarListBox;
  ASSERT_TRUE(CreateTestBarWindow(pList, &bed.site, CRect(0, 40, 100, 70)));
  EXPECT_FALSE(pSource->IsRegistered(pList));
  pList->InternalRelease();

  auto* pOther = new CXTPToolBar;
  pOther->SetCommandBars(bed.pCommandBars);
  ASSERT_TRUE(CreateTestBarWindow(pOther, &bed.site, CRect(0, 40, 100, 70)));
  EXPECT_TRUE(pSource->IsRegistered(pOther));
  pOther->DestroyWindow();
  EXPECT_FALSE(pSource->IsRegistered(pOther));
  pOther->InternalRelease();
}

TEST(CustomizeDragSource, ABarOutlivingItsManagerForgetsTheSource) {
  CCommandBarsTestSite site;
  ASSERT_TRUE(site.CreateSite());
  auto* pCommandBars = new CXTPCommandBars;
  pCommandBars->SetSite(&site);
  auto* pBar = new CXTPToolBar;
  pBar->SetCommandBars(pCommandBars);
  ASSERT_TRUE(CreateTestBarWindow(pBar, &site, CRect(0, 0, 100, 30)));
  EXPECT_EQ(pBar->m_pDropSource, pCommandBars->m_pDragSource);
  pCommandBars->InternalRelease();
  EXPECT_EQ(pBar->m_pDropSource, nullptr);
  pBar->SetCommandBars(nullptr);
  pBar->DestroyWindow();
  pBar->InternalRelease();
  site.DestroyWindow();
}

TEST(CustomizeDragSource, WithoutASiteNothingIsDragged) {
  auto* pCommandBars = new CXTPCommandBars;
  CXTPControl* pControl = new CXTPControlButton;
  EXPECT_EQ(pCommandBars->m_pDragSource->DoDragDrop(pControl), xtpDropNone);
  pControl->InternalRelease();
  pCommandBars->InternalRelease();
}

// The three cursors: the library's own, different pictures.
TEST(CustomizeDragSource, LoadsItsThreeCursors) {
  auto* pCommandBars = new CXTPCommandBars;
  CXTPCustomizeDragSource* pSource = pCommandBars->m_pDragSource;
  EXPECT_EQ(pSource->m_hcurCopy, XTPResourceManager()->LoadCursor(XTP_IDC_COMMANDBARS_DRAGCOPY));
  EXPECT_EQ(pSource->m_hcurMove, XTPResourceManager()->LoadCursor(XTP_IDC_COMMANDBARS_DRAGMOVE));
  EXPECT_EQ(pSource->m_hcurNoDrop, XTPResourceManager()->LoadCursor(XTP_IDC_COMMANDBARS_DRAGNONE));
  std::vector<std::vector<BYTE>> masks;
  for (HCURSOR h : {pSource->m_hcurCopy, pSource->m_hcurMove, pSource->m_hcurNoDrop}) {
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(h, &info));
    EXPECT_EQ(info.xHotspot, 0u);
    EXPECT_EQ(info.yHotspot, 0u);
    std::vector<BYTE> bits(32 * 64 / 8);
    ::GetBitmapBits(info.hbmMask, static_cast<LONG>(bits.size()), bits.data());
    masks.push_back(bits);
    ::DeleteObject(info.hbmMask);
    if (info.hbmColor) ::DeleteObject(info.hbmColor);
  }
  EXPECT_NE(masks[0], masks[1]);
  EXPECT_NE(masks[1], masks[2]);
  EXPECT_NE(masks[0], masks[2]);
  pCommandBars->InternalRelease();
}

}  // namespace
