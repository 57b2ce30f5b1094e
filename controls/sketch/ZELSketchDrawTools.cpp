// The Sketch's drawing tools: "Draw Line", "Draw Shape", "Draw Rectangle"
// and "Draw Oval" build shapes from presses at m_ptCursor, which the hover
// step keeps at the (snapped) pointer; the hover step also draws the rubber
// segment, the continuable shape ends and, with Draw Shape, the guides.
#include "controls/sketch/ZELSketchClock.h"
#include "controls/sketch/ZELSketchCtrl.h"

namespace {

// A copy of the cursor point at (x, y) with the cursor's line settings.
CZELSketchPoint CursorAt(const CZELSketchPoint& cursor, float x, float y) {
  CZELSketchPoint p(cursor);
  p.m_fX = x;
  p.m_fY = y;
  return p;
}

}  // namespace

void CZELSketchCtrl::DrawToolPress() {
  switch (m_nTool) {
    case TOOL_DRAW_LINE:
      DrawLinePress();
      break;
    case TOOL_DRAW_SHAPE:
      DrawShapePress();
      break;
    case TOOL_DRAW_RECTANGLE:
      DrawBoxPress(FALSE);
      break;
    case TOOL_DRAW_OVAL:
      DrawBoxPress(TRUE);
      break;
    default:
      return;
  }
  InvalidateCanvas();
}

void CZELSketchCtrl::StartDrawnObject() {
  m_undo.BeginGroup();
  StartShape();
  AddPointToCurrentShape(m_ptCursor, FALSE);
  m_dwShapeStartTick = ZELSketchClock().pfnTickCount();
  m_nDragState = DRAG_SHAPE_START;
}

void CZELSketchCtrl::DrawLinePress() {
  CZELSketchShape* s = GetCurrentShape();
  if (s == nullptr) {
    StartDrawnObject();
    return;
  }
  CZELSketchPoint* pLast = s->GetLastPoint();
  if (pLast != nullptr && pLast->IsSameLocation(&m_ptCursor)) {
    // A second press on the start: the line goes within its own step.
    m_undo.BeginGroup();
    Forget(pLast);
    Forget(s);
    RemoveShapePointRecorded(s, pLast);
    const int nShape = s->GetLayerIndex();
    m_layers.shapes.RemoveAt(nShape, FALSE);
    m_undo.AddAction(new CZELSketchActionRemoveObject(s, nShape));
    m_nCurrentShape = -1;
    m_pShapeStartAction = nullptr;
    m_undo.EndGroup();
    return;
  }
  AddPointToCurrentShape(m_ptCursor, FALSE);
  FinishShape();
  m_undo.EndGroup();
}

void CZELSketchCtrl::DrawShapePress() {
  const CZELSketchPoint& c = m_ptCursor;
  CZELSketchShape* s = GetCurrentShape();
  if (s != nullptr) {
    CZELSketchPoint* pLast = s->GetLastPoint();
    if (pLast != nullptr && pLast->IsSameLocation(&c)) {
      // One point: the shape is abandoned (FinishShape drops it and its
      // step only when that step is the one on top); more: finished.
      FinishShape();
      return;
    }
    if (s->GetPointCount() == 1 && pLast->m_nLineArrow != SKETCH_ARROW_NONE) {
      CZELSketchPoint p(c);
      p.m_nLineType = pLast->m_nLineType;
      AddPointToCurrentShape(p, TRUE);
      FinishShape();
      return;
    }
    if (s->GetPointCount() > 1 && s->GetPointAt(0)->IsSameLocation(&c)) {
      s->m_bClosed = true;
      m_undo.AddAction(new CZELSketchActionChangeShapeClosed(m_nCurrentShape, true,
                                                             pLast->m_nLineType,
                                                             pLast->m_nLineArrow));
      FinishShape();
      return;
    }
  }
  if (s == nullptr) {
    CZELSketchShape* f = nullptr;
    for (int i = 0; i < m_layers.shapes.GetCount() && f == nullptr; ++i) {
      CZELSketchShape* p = m_layers.shapes.GetAt(i);
      if (!p->m_bClosed && p->GetPointCount() > 0 && p->IsEndLocation(&c)) f = p;
    }
    if (f != nullptr) {
      m_nCurrentShape = f->GetLayerIndex();
      m_pShapeStartAction = nullptr;
      if (f->GetPointAt(0)->IsSameLocation(&c)) {
        f->Reverse();
        m_undo.AddAction(new CZELSketchActionReverseShapeOrder(m_nCurrentShape));
      }
      return;
    }
    m_undo.BeginGroup();
    s = StartShape();
  }
  const int nBefore = s->GetPointCount();
  CZELSketchPoint p(c);
  if (nBefore > 0) p.m_nLineType = s->GetLastPoint()->m_nLineType;
  AddPointToCurrentShape(p, nBefore == 1);
  m_undo.EndGroup();
}

void CZELSketchCtrl::DrawBoxPress(BOOL bOval) {
  CZELSketchShape* s = GetCurrentShape();
  if (s == nullptr) {
    StartDrawnObject();
    return;
  }
  CZELSketchPoint* a = s->GetLastPoint();
  if (a == nullptr || a->IsSameLocation(&m_ptCursor)) {
    // Abandoned: the one-point shape goes (its step only under the undo rule).
    FinishShape();
    m_undo.EndGroup();
    return;
  }
  const float ax = a->m_fX, ay = a->m_fY, cx = m_ptCursor.m_fX, cy = m_ptCursor.m_fY;
  if (!bOval) {
    AddPointToCurrentShape(CursorAt(m_ptCursor, cx, ay), FALSE);
    AddPointToCurrentShape(m_ptCursor, FALSE);
    AddPointToCurrentShape(CursorAt(m_ptCursor, ax, cy), FALSE);
  } else {
    const float l = ax < cx ? ax : cx, t = ay < cy ? ay : cy;
    const float r = ax > cx ? ax : cx, b = ay > cy ? ay : cy;
    const float mx = (r - l) * 0.5f + l, my = (b - t) * 0.5f + t;
    // The corner is no point of the oval: its shape goes and a new step
    // starts the oval.
    FinishShape();
    m_undo.EndGroup();
    m_undo.BeginGroup();
    s = StartShape();
    m_ptCursor.m_nLineType = SKETCH_LINE_CURVE;
    const float xy[4][2] = {{l, my}, {mx, b}, {r, my}, {mx, t}};
    for (const auto& q : xy) AddPointToCurrentShape(CursorAt(m_ptCursor, q[0], q[1]), FALSE);
  }
  CZELSketchPoint* pLast = s->GetLastPoint();
  s->m_bClosed = true;
  m_undo.AddAction(new CZELSketchActionChangeShapeClosed(m_nCurrentShape, true,
                                                         pLast->m_nLineType,
                                                         pLast->m_nLineArrow));
  if (bOval) m_ptCursor.m_nLineType = SKETCH_LINE_STRAIGHT;
  FinishShape();
  m_undo.EndGroup();
}

void CZELSketchCtrl::DrawToolRelease(UINT nFlags, POINT point) {
  CZELSketchShape* s = GetCurrentShape();
  if (s == nullptr) return;
  const DWORD dwElapsed = ZELSketchClock().pfnTickCount() - m_dwShapeStartTick;
  if (dwElapsed < ZELSketchClock().pfnDoubleClickTime()) return;
  if (m_ptCursor.IsSameLocation(s->GetLastPoint())) return;
  m_nDragState = DRAG_NONE;
  OnLButtonDown(nFlags, point);
}

// --- Hover ---

BOOL CZELSketchCtrl::CurrentShapeHasEndAtCursor() {
  CZELSketchShape* s = GetCurrentShape();
  return s != nullptr && s->IsEndLocation(&m_ptCursor);
}

void CZELSketchCtrl::InvalidateDrawFeedback() {
  CZELSketchShape* s = GetCurrentShape();
  if (s != nullptr && s->GetLastPoint() != nullptr) {
    InvalidateObjects(s->GetLastPoint(), &m_ptCursor);
    return;
  }
  InvalidateObject(&m_ptCursor);
  if (m_nTool != TOOL_DRAW_SHAPE) return;
  for (int i = 0; i < m_layers.shapes.GetCount(); ++i) {
    CZELSketchShape* p = m_layers.shapes.GetAt(i);
    if (!p->m_bClosed && p->IsEndLocation(&m_ptCursor)) InvalidateObject(p);
  }
}

void CZELSketchCtrl::UpdateGuides() {
  InvalidateGuides();
  m_ptGuide.m_fX = m_ptGuide.m_fY = -1.0f;
  CZELSketchShape* s = GetCurrentShape();
  if (s == nullptr || s->GetPointCount() == 0 || s->GetPointAt(0)->IsSameLocation(&m_ptCursor))
    return;
  const float x = m_ptCursor.m_fX, y = m_ptCursor.m_fY;
  // Whether the points after position n of s up to its last share P's x
  // (or y): the straight run that ends at the point drawn from.
  auto runEndsAtLast = [s](int n, bool bX) {
    const CZELSketchPoint* p = s->GetPointAt(n);
    for (int i = n + 1; i < s->GetPointCount(); ++i) {
      const CZELSketchPoint* q = s->GetPointAt(i);
      if (bX ? q->m_fX != p->m_fX : q->m_fY != p->m_fY) return false;
    }
    return true;
  };
  for (int i = 0; i < m_layers.points.GetCount(); ++i) {
    CZELSketchPoint* p = m_layers.points.GetAt(i);
    if (p->IsSameLocation(&m_ptCursor)) continue;
    const int n = p->m_pOwnerShape == s ? s->FindPoint(p) : -1;
    if (p->m_fX == x && !(n >= 0 && runEndsAtLast(n, true))) m_ptGuide.m_fX = x;
    if (p->m_fY == y && !(n >= 0 && runEndsAtLast(n, false))) m_ptGuide.m_fY = y;
  }
  InvalidateGuides();
}

void CZELSketchCtrl::DrawToolHover(POINT point) {
  if (m_nTool < TOOL_ERASER || m_nTool > TOOL_TEXT_BOX) return;
  InvalidateDrawFeedback();
  const BOOL bWasEnd = CurrentShapeHasEndAtCursor();
  ClientToPage(point, m_ptCursor.m_fX, m_ptCursor.m_fY, TRUE);
  if (m_nTool == TOOL_DRAW_SHAPE) UpdateGuides();
  if (CurrentShapeHasEndAtCursor() != bWasEnd) InvalidateObject(GetCurrentShape());
  InvalidateDrawFeedback();
}
