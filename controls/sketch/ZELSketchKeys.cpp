// The Sketch control's keyboard: the edit commands, moving and resizing the
// selection with the arrows, zoom, Delete and the Select tool while Space
// is held.
#include <cmath>

#include "controls/sketch/ZELSketchCtrl.h"

namespace {

// GetKeyState returns a SHORT whose high bit is set while the key is down, so the sign answers the
// question and the toggle bit in the low end plays no part.
bool IsKeyHeld(int nKey) { return ::GetKeyState(nKey) < 0; }

bool IsArrow(UINT nChar) {
  return nChar == VK_LEFT || nChar == VK_UP || nChar == VK_RIGHT || nChar == VK_DOWN;
}

}  // namespace

// Pressing or releasing Ctrl brings no mouse message, so the hover state and the cursor are
// refreshed here as if the mouse had moved. UpdateHover gets the screen coordinates that
// GetCursorPos delivers.
void CZELSketchCtrl::RefreshHoverAndCursor() {
  POINT pt;
  ::GetCursorPos(&pt);
  UpdateHover(pt);
  OnSetCursor(this, HTCLIENT, WM_MOUSEMOVE);
}

void CZELSketchCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const BOOL bShift = IsKeyHeld(VK_SHIFT), bCtrl = IsKeyHeld(VK_CONTROL);
  // While a shape is being drawn with straight lines, Shift and Ctrl belong to CurveModifier;
  // other keys still reach the switch below.
  const bool bCurveKeys = m_nCurrentShape >= 0 && m_nLineType == SKETCH_LINE_STRAIGHT;
  if (bCurveKeys && (nChar == VK_SHIFT || nChar == VK_CONTROL)) {
    CurveModifier(nChar, TRUE);
  } else if (!bCurveKeys && nChar == VK_CONTROL) {
    // Tracker handles go while Ctrl is held.
    if (m_nTool == TOOL_SELECT || m_nTool == TOOL_EDIT_POINTS) RefreshHoverAndCursor();
  } else {
    // Ctrl+Shift with a letter runs no edit command.
    const bool bCommand = bCtrl && !bShift;
    switch (nChar) {
      case 'Z':
        if (bCommand) Undo();
        break;
      case 'Y':
        if (bCommand) Redo();
        break;
      case 'X':
        if (bCommand) Cut();
        break;
      case 'C':
        if (bCommand) Copy();
        break;
      case 'V':
        if (bCommand) Paste();
        break;
      case 'A':
        if (bCommand) SelectAll();
        break;
      case VK_LEFT:
      case VK_UP:
      case VK_RIGHT:
      case VK_DOWN:
        // Auto-repeat brings further key-downs, each of them one more step. Shift selects the grid
        // step, and Ctrl resizes instead of moving.
        if (m_selection.GetCount() > 0) ArrowKey(nChar, bShift, bCtrl);
        break;
      case VK_ADD:
      case VK_OEM_PLUS:
      case VK_SUBTRACT:
      case VK_OEM_MINUS:
        if (StepZoom(nChar == VK_ADD || nChar == VK_OEM_PLUS ? -1 : 1)) {
          // Posted rather than sent, so the cursor is set after this handler has returned.
          if (GetSafeHwnd() != nullptr) PostMessage(ZEL_WM_SKETCHSETCURSOR, 0, 0);
          ShowZoomInList();
        }
        break;
      case VK_DELETE:
        if (m_selection.GetCount() > 0) DeleteSelectionAsOneStep(TRUE);
        break;
      case VK_SPACE:
        // Auto-repeat while Space is held finds TOOL_SELECT already set and skips the switch.
        if (m_nTool != TOOL_SELECT) {
          SetTool(TOOL_SELECT);
          m_bSpaceSelect = true;
        }
        break;
      default:
        break;
    }
  }
  CZELOleBase::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CZELSketchCtrl::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const bool bCurveKeys = m_nCurrentShape >= 0 && m_nLineType == SKETCH_LINE_STRAIGHT;
  if (bCurveKeys) {
    // Shift and Ctrl bend the segment being drawn; other keys do nothing.
    if (nChar == VK_SHIFT || nChar == VK_CONTROL) CurveModifier(nChar, FALSE);
  } else if (nChar == VK_CONTROL) {
    if (m_nTool == TOOL_SELECT || m_nTool == TOOL_EDIT_POINTS) RefreshHoverAndCursor();
  } else if (IsArrow(nChar)) {
    // An arrow pressed without a selection, or a refused resize, opened no group, hence the test.
    if (m_undo.IsGroupOpen()) m_undo.EndGroup();
  } else if (nChar == VK_SPACE && m_nTool == TOOL_SELECT && m_bSpaceSelect) {
    SetTool(m_nPreviousTool);
    POINT pt;
    ::GetCursorPos(&pt);
    // UpdateHover takes the screen point and OnMouseMove the client point, so the conversion has
    // to stay between the two calls.
    UpdateHover(pt);
    if (GetSafeHwnd() != nullptr) ::ScreenToClient(GetSafeHwnd(), &pt);
    // The returning tool shows its feedback at once.
    OnMouseMove(0, CPoint(pt));
    OnSetCursor(this, HTCLIENT, WM_MOUSEMOVE);
  }
  CZELOleBase::OnKeyUp(nChar, nRepCnt, nFlags);
}

// Ctrl turns the last point's line into a curve and Shift inverts that curve. From straight: Ctrl
// down gives curve, Shift down inverse curve, Shift up curve, Ctrl up straight. With Shift first
// the line stays straight until Ctrl makes it an inverse curve.
void CZELSketchCtrl::CurveModifier(UINT nChar, BOOL bDown) {
  if (m_nTool != TOOL_DRAW_LINE && m_nTool != TOOL_DRAW_SHAPE) return;
  CZELSketchShape* pShape = GetCurrentShape();
  CZELSketchPoint* pLast =
      pShape != nullptr ? pShape->GetPointAt(pShape->GetPointCount() - 1) : nullptr;
  // Stored before the check for a last point, so a Shift pressed too early still counts when Ctrl
  // follows.
  if (nChar == VK_SHIFT) m_bShiftCurve = bDown != FALSE;
  if (pLast == nullptr) return;
  int& t = pLast->m_nLineType;
  if (nChar == VK_SHIFT && bDown) {
    if (t == SKETCH_LINE_CURVE) t = SKETCH_LINE_INVERSE_CURVE;
  } else if (nChar == VK_CONTROL && bDown) {
    if (t != SKETCH_LINE_CURVE) t = m_bShiftCurve ? SKETCH_LINE_INVERSE_CURVE : SKETCH_LINE_CURVE;
  } else if (nChar == VK_SHIFT) {
    if (t == SKETCH_LINE_INVERSE_CURVE) t = SKETCH_LINE_CURVE;
  } else if (t == SKETCH_LINE_CURVE || t == SKETCH_LINE_INVERSE_CURVE) {
    t = SKETCH_LINE_STRAIGHT;
  }
  InvalidateObjects(pLast, &m_ptCursor);
}

void CZELSketchCtrl::ArrowKey(UINT nChar, BOOL bShift, BOOL bCtrl) {
  const bool bVertical = nChar == VK_UP || nChar == VK_DOWN;
  // One step is a grid cell or one page unit; the sign set below makes up and left negative.
  float s = bShift || (m_bSnapToGrid && m_selection.AnySnapsToGrid())
                ? static_cast<float>(m_nGridSize)
                : 1.0f;
  if (nChar == VK_UP || nChar == VK_LEFT) s = -s;
  CZELSketchRect rcBounds;
  float fFactor = 1.0f;
  if (bCtrl) {
    m_selection.GetBounds(rcBounds);
    const float fExtent = bVertical ? rcBounds.Height : rcBounds.Width;
    // With an extent of 100 and a step of 1, Right or Down gives 100/99, about 1.01, and Left or
    // Up gives 100/101, about 0.99. An extent equal to the step divides by zero, which the finite
    // test catches.
    fFactor = fExtent / (fExtent - s);
    // An extent at or below the step has no size to scale to.
    if (!std::isfinite(fFactor) || fFactor <= 0.0f) return;
  }
  // The area is worked out from the current bounds, so it is invalidated once before the change
  // for the old place and once after it for the new one.
  InvalidateSelection(m_selection, TRUE, TRUE);
  // One press-and-hold is one undo step: the key's release closes it.
  if (!m_undo.IsGroupOpen()) m_undo.BeginGroup();
  if (!bCtrl) {
    const float dx = bVertical ? 0.0f : s, dy = bVertical ? s : 0.0f;
    m_selection.OffsetAll(dx, dy);
    m_undo.AddAction(new CZELSketchActionMoveObjects(m_selection, dx, dy));
  } else {
    const float sx = bVertical ? 1.0f : fFactor, sy = bVertical ? fFactor : 1.0f;
    // Scaling is about the top-left corner of the old bounds, which therefore stays in place while
    // the right or bottom edge moves. The undo action gets the same factors and corner.
    m_selection.ScaleAll(sx, sy, rcBounds.X, rcBounds.Y);
    m_undo.AddAction(
        new CZELSketchActionScaleObjects(m_selection, sx, sy, rcBounds.X, rcBounds.Y));
  }
  InvalidateSelection(m_selection, TRUE, TRUE);
}
