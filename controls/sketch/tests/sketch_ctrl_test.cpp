// The Sketch control made in the test process without a window: the
// defaults of a new control, the tool switch, the lookups, leaving the
// control, and the accessor answers without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SketchCtrlTestAccess.h"
#include "zel/testing/ControlTesting.h"

namespace {

using Access = CZELSketchCtrlTestAccess;

class SketchAlone : public ::testing::Test {
 protected:
  void SetUp() override { m_p = new CZELSketchCtrl; }
  void TearDown() override {
    if (m_pSink != nullptr) m_pSink->Release();
    m_p->ExternalRelease();
  }
  CZELSketchCtrl* m_p = nullptr;
  zel::testing::RecordingSink* m_pSink = nullptr;
};

TEST_F(SketchAlone, NewControlDefaults) {
  Access a(m_p);
  CZELSketchCtrl& c = a.c;
  EXPECT_EQ(a.m_nTool, TOOL_DRAW_SHAPE);
  EXPECT_EQ(c.GetCurrentTool(), TOOL_DRAW_SHAPE);
  EXPECT_EQ(a.m_fZoom, 1.0f);
  EXPECT_EQ(a.m_fPageWidth, 583.0f);
  EXPECT_EQ(a.m_fPageHeight, 343.0f);
  EXPECT_EQ(a.m_fGridRight, 575.0f);
  EXPECT_EQ(a.m_fGridBottom, 335.0f);
  EXPECT_EQ(a.m_sizeScroll.cx, 593);
  EXPECT_EQ(a.m_sizeScroll.cy, 353);
  EXPECT_EQ(a.m_nPageSize, 0);
  EXPECT_EQ(a.m_nGridSize, 8);
  EXPECT_TRUE(a.m_bSnapToGrid);
  EXPECT_EQ(a.m_nDragState, DRAG_NONE);
  EXPECT_EQ(a.m_nHoverArea, HOVER_NONE);
  EXPECT_EQ(a.m_nHotButton, -1);
  EXPECT_EQ(a.m_nHotPane, -1);
  EXPECT_EQ(a.m_nHotPaneItem, -1);
  EXPECT_EQ(a.m_nCurrentPane, 0);
  EXPECT_EQ(a.m_nCurrentShape, -1);
  EXPECT_EQ(a.m_nSelectedPredrawn, 0);
  EXPECT_EQ(a.m_nTrackerHandle, -1);
  EXPECT_EQ(a.m_nLineType, SKETCH_LINE_STRAIGHT);
  EXPECT_EQ(a.m_nLineArrow, SKETCH_ARROW_NONE);
  EXPECT_EQ(a.m_ptCursor.m_nLineType, SKETCH_LINE_STRAIGHT);
  EXPECT_EQ(a.m_ptGuide.m_fX, -1.0f);
  EXPECT_EQ(a.m_ptGuide.m_fY, -1.0f);
  EXPECT_EQ(a.m_pHotObject, nullptr);
  EXPECT_EQ(a.m_layers.points.GetCount(), 0);
  EXPECT_EQ(a.m_layers.labels.GetCount(), 0);
  EXPECT_EQ(a.m_layers.icons.GetCount(), 0);
  EXPECT_EQ(a.m_layers.shapes.GetCount(), 0);
  EXPECT_EQ(a.m_layers.textBoxes.GetCount(), 0);
  EXPECT_EQ(a.m_layers.predrawn.GetCount(), 0);
  EXPECT_EQ(a.m_predrawnLibrary.GetCount(), 0);
  EXPECT_EQ(a.m_undo.GetCount(), 2) << "two markers";
  EXPECT_EQ(a.m_undo.GetPosition(), 1);
  EXPECT_FALSE(a.m_undo.CanUndo());
  EXPECT_EQ(a.m_labelPlacement.GetText(), nullptr);
  EXPECT_TRUE(a.m_iconPlacement.m_strIconName.IsEmpty());
  EXPECT_EQ(c.GetPlacementLabel(), &a.m_labelPlacement);
  EXPECT_EQ(c.GetPlacementIcon(), &a.m_iconPlacement);
  EXPECT_EQ(a.m_selection.GetCount(), 0);
  EXPECT_FALSE(a.m_selection.m_bNotify);
  EXPECT_EQ(c.GetCurrentShape(), nullptr);
  EXPECT_EQ(c.GetControlId(), 22);
}

TEST_F(SketchAlone, ToolbarStartsWithTheBuiltInTable) {
  Access a(m_p);
  const int expectedState[SKETCH_TOOLBAR_BUTTONS] = {0, 0, 5, 2, 5, 0, 5, 2, 5, 5,
                                                     5, 2, 0, 0, 5, 0, 0, 5, 0, 5};
  const int expectedX[SKETCH_TOOLBAR_BUTTONS] = {2,   25,  48,  54,  77,  83,  106, 112, 135, 234,
                                                 485, 491, 514, 537, 560, 566, 589, 612, 618, 641};
  for (int i = 0; i < SKETCH_TOOLBAR_BUTTONS; ++i) {
    const TOOLBAR_BUTTON& b = a.m_aToolbarButtons[i];
    EXPECT_EQ(b.state, expectedState[i]) << i;
    EXPECT_EQ(b.x, expectedX[i]) << i;
    EXPECT_EQ(b.width, b.state == 5 ? 6 : 23) << i;
    EXPECT_EQ(b.bEnabled, i != 18) << i;
    EXPECT_EQ(b.lpszTooltip == nullptr, b.state == 5) << i;
  }
  EXPECT_STREQ(a.m_aToolbarButtons[1].lpszTooltip, L"Edit Points &&& Lines");
  EXPECT_EQ(a.m_aToolbarButtons[15].nImageId, 0);  // arrows are drawn
  EXPECT_EQ(a.m_aToolbarButtons[18].nImageId, 15303);
}

TEST_F(SketchAlone, FontsComeFromTheIconTitleFont) {
  Access a(m_p);
  LOGFONT lf = {};
  ASSERT_NE(a.m_fontToolbar.GetSafeHandle(), nullptr);
  a.m_fontToolbar.GetLogFont(&lf);
  EXPECT_EQ(lf.lfHeight, -11);
  LOGFONT expected = {};
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(expected), &expected, 0));
  EXPECT_STREQ(lf.lfFaceName, expected.lfFaceName);
  a.m_fontPaneHeader.GetLogFont(&lf);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfHeight, -11);
  a.m_fontEditBox.GetLogFont(&lf);
  EXPECT_EQ(lf.lfHeight, -::MulDiv(7, 96, 72));
  EXPECT_NE(lf.lfWeight, FW_BOLD);
  a.m_fontEditBoxBold.GetLogFont(&lf);
  EXPECT_EQ(lf.lfHeight, -::MulDiv(7, 96, 72));
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
}

// From one tool to another, with a selected point, a curve with an arrow
// as the line settings and a hot object.
struct ToolCase {
  int nFrom, nTo;
  std::vector<int> checked;  // buttons 0, 1, 3, 5 in state 2 afterwards
  bool bSelectionKept;
  bool bNotify;
  bool bLineReset;
  bool bHotCleared;
};

TEST_F(SketchAlone, SetToolLeavesAndEnters) {
  const ToolCase cases[] = {
      {TOOL_DRAW_SHAPE, TOOL_SELECT, {0}, true, true, false, false},
      {TOOL_SELECT, TOOL_EDIT_POINTS, {1}, false, true, false, false},
      {TOOL_EDIT_POINTS, TOOL_TEXT_BOX, {5}, false, true, false, false},
      {TOOL_SELECT, TOOL_ERASER, {}, false, false, false, false},
      {TOOL_ERASER, TOOL_DRAW_SHAPE, {3}, true, true, false, false},
      {TOOL_DRAW_SHAPE, TOOL_DRAW_RECTANGLE, {}, true, true, true, false},
      {TOOL_DRAW_SHAPE, TOOL_DRAW_OVAL, {}, true, true, true, false},
      {TOOL_DRAW_SHAPE, TOOL_DRAW_LINE, {}, true, true, false, false},
      {TOOL_TEXT_BOX, TOOL_PLACE_LABEL, {}, true, true, false, true},
      {TOOL_DRAW_LINE, TOOL_PLACE_PREDRAWN, {}, true, true, false, true},
      {TOOL_DRAW_LINE, TOOL_PLACE_ICON, {}, true, true, false, true},
  };
  for (const ToolCase& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.nFrom << " -> " << k.nTo);
    auto* p = new CZELSketchCtrl;
    Access a(p);
    CZELSketchCtrl& c = a.c;
    a.m_nTool = k.nFrom;
    a.m_selection.m_bNotify = k.nFrom != TOOL_ERASER;
    CZELSketchPoint selected(1, 1), hot(2, 2);
    a.m_selection.Add(&selected);
    hot.SetHot(TRUE);
    a.m_pHotObject = &hot;
    a.m_nLineType = a.m_ptCursor.m_nLineType = SKETCH_LINE_CURVE;
    a.m_nLineArrow = a.m_ptCursor.m_nLineArrow = SKETCH_ARROW_END;
    a.m_bSpaceSelect = true;

    c.SetTool(k.nTo);
    EXPECT_EQ(a.m_nTool, k.nTo);
    EXPECT_EQ(a.m_nPreviousTool, k.nFrom);
    EXPECT_FALSE(a.m_bSpaceSelect);
    for (int b : {0, 1, 3, 5}) {
      const bool bChecked = std::find(k.checked.begin(), k.checked.end(), b) != k.checked.end();
      EXPECT_EQ(a.m_aToolbarButtons[b].state, bChecked ? 2 : 0) << b;
    }
    EXPECT_EQ(a.m_aToolbarButtons[7].state, 2) << "Snap to Grid is not a tool";
    EXPECT_EQ(a.m_selection.GetCount(), k.bSelectionKept ? 1 : 0);
    EXPECT_EQ(selected.IsSelected(), k.bSelectionKept);
    EXPECT_EQ(a.m_selection.m_bNotify, k.bNotify);
    const int nType = k.bLineReset ? SKETCH_LINE_STRAIGHT : SKETCH_LINE_CURVE;
    const int nArrow = k.bLineReset ? SKETCH_ARROW_NONE : SKETCH_ARROW_END;
    EXPECT_EQ(a.m_nLineType, nType);
    EXPECT_EQ(a.m_ptCursor.m_nLineType, nType);
    EXPECT_EQ(a.m_nLineArrow, nArrow);
    EXPECT_EQ(a.m_ptCursor.m_nLineArrow, nArrow);
    EXPECT_EQ(a.m_pHotObject == nullptr, k.bHotCleared);
    EXPECT_EQ(hot.IsHot(), !k.bHotCleared);
    a.m_selection.RemoveAll(FALSE);
    p->ExternalRelease();
  }
}

TEST_F(SketchAlone, SameToolOnlyChecksItsButtonAgain) {
  Access a(m_p);
  CZELSketchCtrl& c = a.c;
  c.SetTool(TOOL_SELECT);
  CZELSketchPoint selected(1, 1);
  a.m_selection.Add(&selected);
  a.m_aToolbarButtons[0].state = 1;
  a.m_bSpaceSelect = true;
  c.SetTool(TOOL_SELECT);
  EXPECT_EQ(a.m_aToolbarButtons[0].state, 2);
  EXPECT_EQ(a.m_selection.GetCount(), 1);
  EXPECT_TRUE(a.m_bSpaceSelect);
  EXPECT_EQ(a.m_nPreviousTool, TOOL_DRAW_SHAPE);
  // A tool without a button changes nothing at all.
  c.SetTool(TOOL_ERASER);
  a.m_aToolbarButtons[0].state = 1;
  c.SetTool(TOOL_ERASER);
  EXPECT_EQ(a.m_aToolbarButtons[0].state, 1);
  EXPECT_EQ(a.m_nPreviousTool, TOOL_SELECT);
  // Numbers that name no tool are refused.
  c.SetTool(11);
  c.SetTool(-1);
  EXPECT_EQ(a.m_nTool, TOOL_ERASER);
  a.m_selection.RemoveAll(FALSE);
}

TEST_F(SketchAlone, SetToolRefreshesTheLineButtons) {
  Access a(m_p);
  CZELSketchCtrl& c = a.c;
  // Select with nothing selected: no line to describe.
  c.SetTool(TOOL_SELECT);
  for (int b : {11, 12, 13, 15, 16, 18}) {
    EXPECT_FALSE(a.m_aToolbarButtons[b].bEnabled) << b;
    EXPECT_EQ(a.m_aToolbarButtons[b].state, 0) << b;
  }
  // A drawing tool shows the next point's line: straight, no arrow.
  c.SetTool(TOOL_DRAW_LINE);
  for (int b : {11, 12, 13, 15, 16}) EXPECT_TRUE(a.m_aToolbarButtons[b].bEnabled) << b;
  EXPECT_EQ(a.m_aToolbarButtons[11].state, 2);
  EXPECT_EQ(a.m_aToolbarButtons[12].state, 0);
}

TEST_F(SketchAlone, CurrentShapeByIndex) {
  Access a(m_p);
  CZELSketchCtrl& c = a.c;
  auto* s0 = new CZELSketchShape;
  auto* s1 = new CZELSketchShape;
  a.m_layers.shapes.Add(s0);
  a.m_layers.shapes.Add(s1);
  const std::pair<int, CZELSketchShape*> cases[] = {{-1, nullptr}, {0, s0}, {1, s1}, {2, nullptr}};
  for (auto [n, expected] : cases) {
    a.m_nCurrentShape = n;
    EXPECT_EQ(c.GetCurrentShape(), expected) << n;
  }
}

TEST_F(SketchAlone, AccessorWithoutAWindow) {
  Access a(m_p);
  IZELSketchAccessor& acc = a.c;
  const RECT rc = acc.GetClientRect();
  EXPECT_TRUE(::IsRectEmpty(&rc));
  EXPECT_EQ(acc.GetControlWindow(), nullptr);
  acc.InvalidateArea(0, 0, 10, 10);
  acc.ActivateControl();
  acc.SetHotPaneItem(3);
  EXPECT_EQ(acc.GetHotPaneItem(), 3);
  acc.SetSelectedPredrawn(2);
  EXPECT_EQ(acc.GetSelectedPredrawn(), 2);
  EXPECT_EQ(acc.GetCurrentTool(), TOOL_DRAW_SHAPE);
  ASSERT_NE(acc.GetPaneScrollBar(), nullptr);
  EXPECT_EQ(acc.GetPaneScrollBar()->GetSafeHwnd(), nullptr);
  EXPECT_EQ(acc.GetPaneScrollBar(), acc.GetPaneScrollBar());
}

TEST_F(SketchAlone, LeavingReleasesTheLookAndFiresOnMouseExit) {
  m_pSink = zel::testing::AdviseRecordingSink(m_p, DIID__DZELSketchEvents);
  Access a(m_p);
  CZELSketchCtrl& c = a.c;
  // A held toolbar button: the pressed look goes, the drag stays.
  a.m_nDragState = DRAG_BUTTON;
  a.m_nHotButton = 0;
  a.m_aToolbarButtons[0].state = 1;
  a.m_nHoverArea = HOVER_TOOLBAR;
  c.OnMouseExit();
  EXPECT_EQ(a.m_aToolbarButtons[0].state, 0);
  EXPECT_EQ(a.m_nDragState, DRAG_BUTTON);
  EXPECT_EQ(a.m_nHotButton, 0);
  EXPECT_EQ(a.m_nHoverArea, HOVER_NONE);
  // A checked button held keeps its look.
  a.m_aToolbarButtons[3].state = 2;
  a.m_nHotButton = 3;
  c.OnMouseExit();
  EXPECT_EQ(a.m_aToolbarButtons[3].state, 2);
  // No drag: the hot marks go.
  a.m_nDragState = DRAG_NONE;
  a.m_nHotPane = 1;
  a.m_nHotPaneItem = 4;
  c.OnMouseExit();
  EXPECT_EQ(a.m_nHotButton, -1);
  EXPECT_EQ(a.m_nHotPane, -1);
  EXPECT_EQ(a.m_nHotPaneItem, -1);
  c.OnMouseEnter();
  std::vector<DISPID> fired;
  for (const auto& call : m_pSink->calls) fired.push_back(call.dispid);
  EXPECT_EQ(fired, (std::vector<DISPID>{10004, 10004, 10004, 10003}));
}

// --- The window procedure ---

// What the tooltip was asked to relay.
std::vector<MSG> g_relayed;
WNDPROC g_tooltipProc = nullptr;

LRESULT CALLBACK RecordingTooltipProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == TTM_RELAYEVENT && lParam != 0)
    g_relayed.push_back(*reinterpret_cast<MSG*>(lParam));
  return ::CallWindowProcW(g_tooltipProc, hWnd, message, wParam, lParam);
}

LRESULT CALLBACK FormProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

TEST_F(SketchAlone, MouseMessagesReachTheTooltip) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = &FormProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZelSketchTestForm";
  ::RegisterClassW(&wc);
  HWND hForm = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 700, 500, nullptr,
                                 nullptr, wc.hInstance, nullptr);
  ASSERT_NE(hForm, nullptr);
  ASSERT_TRUE(m_p->CreateControlWindow(hForm, CRect(0, 0, 680, 480)));
  Access a(m_p);
  ASSERT_NE(a.m_toolTip.GetSafeHwnd(), nullptr);  // made with the window
  g_relayed.clear();
  g_tooltipProc = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
      a.m_toolTip.GetSafeHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingTooltipProc)));
  HWND hWnd = m_p->GetSafeHwnd();
  const UINT sent[] = {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_KEYDOWN, 0x20E, 0x20F, WM_RBUTTONUP};
  for (UINT message : sent) ::SendMessageW(hWnd, message, 0, MAKELPARAM(30, 40));
  ::SetWindowLongPtrW(a.m_toolTip.GetSafeHwnd(), GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(g_tooltipProc));
  std::vector<UINT> relayed;
  for (const MSG& msg : g_relayed) {
    relayed.push_back(msg.message);
    EXPECT_EQ(msg.hwnd, hWnd);
    EXPECT_EQ(msg.lParam, MAKELPARAM(30, 40));
  }
  EXPECT_EQ(relayed, (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, 0x20E, WM_RBUTTONUP}));
  m_p->DestroyWindow();
  ::DestroyWindow(hForm);
}

}  // namespace
