// The Sketch control: registration, defaults, the tool switch and the
// overrides of the control base.
#include "controls/sketch/ZELSketchCtrl.h"

#include "core/oledll/ZELVersionExchange.h"
#include "mfc/ole/Members.h"

namespace {

// The toolbar button checked while a tool is current, -1 for none.
int ToolButton(int nTool) {
  switch (nTool) {
    case TOOL_SELECT:
      return 0;
    case TOOL_EDIT_POINTS:
      return 1;
    case TOOL_DRAW_SHAPE:
      return 3;
    case TOOL_TEXT_BOX:
      return 5;
    default:
      return -1;
  }
}

constexpr int kToolButtons[] = {0, 1, 3, 5};

// The icon-title font of the system at height -11.
void CreateIconTitleFont(CZELFont& font) {
  LOGFONT lf = {};
  if (!::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0))
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  lf.lfHeight = -11;
  font.CreateFontIndirect(&lf);
}

}  // namespace

// Buttons span y 2 to 24; separators have state 5; "Insert Points" starts
// disabled. The tooltip keeps its tripled ampersand: the tooltip's default
// prefix handling shows it as written in the tool pane.
const TOOLBAR_BUTTON CZELSketchCtrl::s_aToolbarDefaults[SKETCH_TOOLBAR_BUTTONS] = {
    {2, 23, 0, 15304, L"Select Objects", true},
    {25, 23, 0, 15305, L"Edit Points &&& Lines", true},
    {48, 6, 5, 0, nullptr, true},
    {54, 23, 2, 15311, L"Draw", true},
    {77, 6, 5, 0, nullptr, true},
    {83, 23, 0, 15314, L"Comments", true},
    {106, 6, 5, 0, nullptr, true},
    {112, 23, 2, 15309, L"Snap to Grid", true},
    {135, 6, 5, 0, nullptr, true},
    {234, 6, 5, 0, nullptr, true},
    {485, 6, 5, 0, nullptr, true},
    {491, 23, 2, 15310, L"Line", true},
    {514, 23, 0, 15306, L"Curve", true},
    {537, 23, 0, 15307, L"Inverse Curve", true},
    {560, 6, 5, 0, nullptr, true},
    {566, 23, 0, 0, L"Arrow at Start", true},
    {589, 23, 0, 0, L"Arrow at End", true},
    {612, 6, 5, 0, nullptr, true},
    {618, 23, 0, 15303, L"Insert Points", false},
    {641, 6, 5, 0, nullptr, true},
};

IMPLEMENT_ZEL_CONTROL(CZELSketchCtrl, "ZEL.Sketch.1", CLSID_ZELSketch, IDS_ZELSKETCH, IDB_ZELSKETCH)

#define ZEL_CONTROL_CLASS CZELSketchCtrl
#define ZEL_CONTROL_MEMBERS "controls/sketch/ZELSketchMembers.h"
#include "core/oledll/ZELControlMaps.h"

CZELSketchCtrl::CZELSketchCtrl() {
  InitializeIIDs(&DIID__DZELSketch, &DIID__DZELSketchEvents);
  for (int i = 0; i < SKETCH_TOOLBAR_BUTTONS; ++i) m_aToolbarButtons[i] = s_aToolbarDefaults[i];
  CreateIconTitleFont(m_fontToolbar);
  CreateIconTitleFont(m_fontPaneHeader);
  m_fontPaneHeader.SetBold(TRUE);
  CreateIconTitleFont(m_fontEditBox);
  m_fontEditBox.SetPointSize(7);
  CreateIconTitleFont(m_fontEditBoxBold);
  m_fontEditBoxBold.SetPointSize(7);
  m_fontEditBoxBold.SetBold(TRUE);
  m_ptCursor.m_nLineType = m_nLineType;
  m_ptCursor.m_nLineArrow = m_nLineArrow;
}

CZELSketchCtrl::~CZELSketchCtrl() = default;

void CZELSketchCtrl::DoPropExchange(CPropExchange* pPX) { ZELExchangeVersionOnly(pPX); }

LRESULT CZELSketchCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= WM_MOUSEFIRST && message <= 0x20E) {
    if (m_toolTip.GetSafeHwnd() != nullptr) {
      MSG msg = {GetSafeHwnd(), message, wParam, lParam, ::GetTickCount(), {0, 0}};
      ::GetCursorPos(&msg.pt);
      m_toolTip.RelayEvent(&msg);
    }
  } else if (message == ZEL_WM_SKETCHSETCURSOR) {
    // A move by nothing makes the system ask for the cursor again.
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_MOVE;
    input.mi.time = ::GetTickCount();
    ::SendInput(1, &input, sizeof(input));
  }
  return CZELOleBase::WindowProc(message, wParam, lParam);
}

void CZELSketchCtrl::InvalidateControl() {
  if (GetSafeHwnd() != nullptr) Invalidate(TRUE);
}

void CZELSketchCtrl::InvalidateButton(int nButton) {
  if (nButton < 0 || nButton >= SKETCH_TOOLBAR_BUTTONS) return;
  const TOOLBAR_BUTTON& b = m_aToolbarButtons[nButton];
  InvalidateArea(b.x, SKETCH_TOOLBAR_TOP, b.x + b.width, SKETCH_TOOLBAR_BOTTOM);
}

void CZELSketchCtrl::SetButtonState(int nButton, int nState) {
  if (nButton < 0 || nButton >= SKETCH_TOOLBAR_BUTTONS) return;
  m_aToolbarButtons[nButton].state = nState;
  InvalidateButton(nButton);
}

void CZELSketchCtrl::OnMouseEnter() {
  InvalidateControl();
  CZELOleBase::OnMouseEnter();
}

void CZELSketchCtrl::OnMouseExit() {
  if (m_nDragState == DRAG_BUTTON) {
    // The drag goes on; only the pressed look is released.
    if (m_nHotButton >= 0 && m_nHotButton < SKETCH_TOOLBAR_BUTTONS &&
        m_aToolbarButtons[m_nHotButton].state == 1)
      SetButtonState(m_nHotButton, 0);
  } else if (m_nDragState == DRAG_NONE) {
    InvalidateButton(m_nHotButton);
    m_nHotButton = -1;
    m_nHotPane = -1;
    m_nHotPaneItem = -1;
  }
  m_nHoverArea = HOVER_NONE;
  InvalidateControl();
  CZELOleBase::OnMouseExit();
}

void CZELSketchCtrl::SetTool(int nTool) {
  if (nTool < TOOL_SELECT || nTool > TOOL_PLACE_ICON) return;
  if (nTool == m_nTool) {
    SetButtonState(ToolButton(nTool), 2);
    return;
  }
  m_nPreviousTool = m_nTool;
  m_bSpaceSelect = false;

  switch (m_nTool) {
    case TOOL_SELECT:
    case TOOL_EDIT_POINTS:
      m_selection.RemoveAll(TRUE);
      break;
    case TOOL_ERASER:
      m_selection.m_bNotify = true;
      break;
    default:
      break;
  }

  m_nTool = nTool;
  for (int b : kToolButtons) m_aToolbarButtons[b].state = 0;

  switch (nTool) {
    case TOOL_ERASER:
      // One erasing gesture stays one undo step.
      m_selection.m_bNotify = false;
      break;
    case TOOL_DRAW_RECTANGLE:
    case TOOL_DRAW_OVAL:
      if (m_nLineArrow != SKETCH_ARROW_NONE)
        m_ptCursor.m_nLineArrow = m_nLineArrow = SKETCH_ARROW_NONE;
      if (m_nLineType != SKETCH_LINE_STRAIGHT)
        m_ptCursor.m_nLineType = m_nLineType = SKETCH_LINE_STRAIGHT;
      break;
    case TOOL_PLACE_LABEL:
    case TOOL_PLACE_PREDRAWN:
    case TOOL_PLACE_ICON:
      if (m_pHotObject != nullptr) m_pHotObject->SetHot(FALSE);
      m_pHotObject = nullptr;
      break;
    default:
      break;
  }
  if (ToolButton(nTool) >= 0) m_aToolbarButtons[ToolButton(nTool)].state = 2;
  InvalidateControl();
}

CZELSketchShape* CZELSketchCtrl::GetCurrentShape() {
  return m_layers.shapes.GetAt(m_nCurrentShape);
}

RECT CZELSketchCtrl::GetClientRect() {
  RECT rc = {0, 0, 0, 0};
  if (GetSafeHwnd() != nullptr) ::GetClientRect(GetSafeHwnd(), &rc);
  return rc;
}

void CZELSketchCtrl::InvalidateArea(int nLeft, int nTop, int nRight, int nBottom) {
  if (GetSafeHwnd() == nullptr) return;
  const RECT rc = {nLeft, nTop, nRight, nBottom};
  ::InvalidateRect(GetSafeHwnd(), &rc, TRUE);
}

void CZELSketchCtrl::ActivateControl() {
  if (GetSafeHwnd() != nullptr) ActivateAndFocus();
}
