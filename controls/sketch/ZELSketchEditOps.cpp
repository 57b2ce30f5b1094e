// The Sketch control's editing operations: deleting objects, points and
// segments, erasing, splitting, aligning, the predrawn definitions made from
// the selection and predrawn objects turned back into lines, and the reset
// before a new drawing. Each change is recorded as it is made.
#include <cwchar>
#include <vector>

#include "controls/sketch/ZELSketchCtrl.h"
#include "controls/sketch/ZELSketchPredrawnPropsDlg.h"

// The pointer arrives untyped and is cast straight to CZELSketchUndoHistory, so a caller must pass
// exactly that type or null. Closing the group here ends one undo step where the selection
// changes.
void CZELSketchCtrl::OnSelectionChanged(void* pHistory) {
  if (pHistory != nullptr) static_cast<CZELSketchUndoHistory*>(pHistory)->EndGroup();
}

// Takes each selected object that is not a plain point out of its layer and records the removal.
// The objects are not freed, because the recorded actions still name them. The selection is only
// read here; EraseSelection empties it afterwards.
void CZELSketchCtrl::DeleteSelectedObjects() {
  for (int i = 0; i < m_selection.GetCount(); ++i) {
    CZELSketchObject* pObject = m_selection.GetAt(i);
    const int nKind = pObject->GetKind();
    if (nKind == SKETCH_KIND_POINT || !m_layers.Holds(pObject)) continue;
    if (nKind == SKETCH_KIND_SHAPE) {
      auto* pShape = static_cast<CZELSketchShape*>(pObject);
      // A shape's points also sit in the points layer, so they leave it before the shape does. The
      // shape keeps its own list of them, so that list needs no action here.
      for (int k = 0; k < pShape->GetPointCount(); ++k) {
        CZELSketchPoint* pPoint = pShape->GetPointAt(k);
        if (!m_layers.points.Holds(pPoint)) continue;
        // Read just before each removal: taking out one point closes up the layer, so an index
        // read earlier could be out of date.
        const int nIndex = pPoint->GetLayerIndex();
        m_layers.points.RemoveAt(nIndex, FALSE);
        m_undo.AddAction(new CZELSketchActionRemoveObject(pPoint, nIndex));
      }
    }
    const int nIndex = pObject->GetLayerIndex();
    m_layers.Detach(pObject);
    m_undo.AddAction(new CZELSketchActionRemoveObject(pObject, nIndex));
    // Out of the drawing it can no longer be under the cursor.
    if (m_pHotObject == pObject) m_pHotObject = nullptr;
  }
}

// Takes a point out of both places that hold it, the points layer and the shape's list, with one
// action for each. The shape is recorded by its layer index, so that index has to mean the same
// shape when the action is replayed.
void CZELSketchCtrl::RemoveShapePointRecorded(CZELSketchShape* pShape, CZELSketchPoint* pPoint) {
  if (m_layers.points.Holds(pPoint)) {
    const int nIndex = pPoint->GetLayerIndex();
    m_layers.points.RemoveAt(nIndex, FALSE);
    m_undo.AddAction(new CZELSketchActionRemoveObject(pPoint, nIndex));
  }
  const int nPosition = pShape->FindPoint(pPoint);
  if (nPosition >= 0) pShape->RemovePointAt(nPosition);
  m_undo.AddAction(
      new CZELSketchActionRemoveShapePoint(pShape->GetLayerIndex(), pPoint, nPosition));
  // The point lives on in the history but has left the drawing, so the hover state must not name
  // it any more.
  if (m_pEraserFrom == pPoint) m_pEraserFrom = nullptr;
  if (m_pEraserTo == pPoint) m_pEraserTo = nullptr;
  if (m_pHotObject == pPoint) m_pHotObject = nullptr;
}

// The old type is read before it is overwritten, since the action needs both values.
void CZELSketchCtrl::SetLineTypeRecorded(CZELSketchPoint* pPoint, int nType) {
  const int nOld = pPoint->m_nLineType;
  pPoint->m_nLineType = nType;
  m_undo.AddAction(new CZELSketchActionChangeLineType(pPoint, nOld, nType));
}

// Turns a closed shape into an open one. The order is changed first so that pStart comes first;
// clearing the closed flag then drops the segment that led to pStart. Both steps are recorded in
// that order.
void CZELSketchCtrl::OpenClosedShapeAt(CZELSketchShape* pShape, CZELSketchPoint* pStart) {
  const int nShape = pShape->GetLayerIndex();
  const int nStart = pShape->FindPoint(pStart);
  const int nUndo = pShape->SetStartPoint(nStart);
  m_undo.AddAction(new CZELSketchActionChangeShapeOrder(nShape, nStart, nUndo));
  pShape->m_bClosed = false;
  m_undo.AddAction(new CZELSketchActionChangeShapeClosed(nShape, false, pShape->GetLastLineType(),
                                                         pShape->GetLastLineArrow()));
}

// Works by segments: two selected neighbours mean the segment between them goes. In an open shape
// A B C D with B and C selected, B's turn makes its line a gap and splits the shape into A B and C
// D. C is then marked as handled; otherwise its own turn would find no predecessor and remove it
// too.
void CZELSketchCtrl::DeleteSelectedPoints() {
  std::vector<CZELSketchPoint*> handled;
  auto isHandled = [&](const CZELSketchPoint* p) {
    for (const CZELSketchPoint* h : handled)
      if (h == p) return true;
    return false;
  };
  for (int i = 0; i < m_selection.GetCount(); ++i) {
    CZELSketchObject* pObject = m_selection.GetAt(i);
    if (pObject->GetKind() != SKETCH_KIND_POINT) continue;
    auto* p = static_cast<CZELSketchPoint*>(pObject);
    CZELSketchShape* s = p->m_pOwnerShape;
    if (s == nullptr || isHandled(p)) continue;
    CZELSketchPoint* prev = s->GetPrevPoint(p);
    CZELSketchPoint* next = s->GetNextPoint(p);
    // A point with no neighbour has no segment to delete here; RemoveIsolatedPoints at the end
    // deals with what is left alone.
    if (prev == nullptr && next == nullptr) continue;
    if (prev == nullptr) {
      // The first point of an open shape; next stays as the new end.
      RemoveShapePointRecorded(s, p);
      // With A and B of A B C selected, A goes and B must stay to begin B C, so B is marked. If C
      // is selected as well, B is left unmarked and goes in its own turn.
      CZELSketchPoint* after = s->GetNextPoint(next);
      if (after != nullptr && !after->IsSelected()) handled.push_back(next);
      continue;
    }
    if (next == nullptr) {
      // The last point: a selected prev handles the segment.
      if (!prev->IsSelected()) RemoveShapePointRecorded(s, p);
      continue;
    }
    // A selected prev with an unselected next matches none of the branches below: the segment
    // between prev and p is dealt with in prev's turn.
    const bool bPrev = prev->IsSelected();
    const bool bNext = next->IsSelected();
    if (!bPrev && !bNext) {
      // A point's line type describes the segment that leaves it. Once p is gone, prev's type
      // governs the joined segment, so a gap on either side has to survive there.
      const int nType = p->m_nLineType;
      RemoveShapePointRecorded(s, p);
      // The gap after p moves to prev.
      if (nType == SKETCH_LINE_NONE && prev->m_nLineType != SKETCH_LINE_NONE)
        SetLineTypeRecorded(prev, SKETCH_LINE_NONE);
    } else if (bPrev && bNext) {
      // Both segments at p go with it. A closed shape opens where p was; an open one stays a
      // single shape with a gap after prev.
      RemoveShapePointRecorded(s, p);
      if (s->m_bClosed)
        OpenClosedShapeAt(s, next);
      else if (prev->m_nLineType != SKETCH_LINE_NONE)
        SetLineTypeRecorded(prev, SKETCH_LINE_NONE);
    } else if (!bPrev && bNext && p->m_nLineType != SKETCH_LINE_NONE) {
      // The segment from p to next goes.
      if (s->m_bClosed) {
        OpenClosedShapeAt(s, next);
      } else {
        SetLineTypeRecorded(p, SKETCH_LINE_NONE);
        // In an open shape p has a predecessor here, so next stands at position 2 or later, which
        // SplitShape accepts.
        if (SplitShape(s, s->FindPoint(next)) == nullptr) continue;
      }
      // Read again rather than taken from s, because the split has moved next into another shape.
      CZELSketchShape* t = next->m_pOwnerShape;
      CZELSketchPoint* after = t != nullptr ? t->GetNextPoint(next) : nullptr;
      if (after != nullptr && !after->IsSelected()) handled.push_back(next);
    }
  }
  RemoveIsolatedPoints();
}

// Sweeps all shapes for points left without a segment, then removes shapes left without points.
// The index moves on only past a shape that is kept, since removing one brings the next into its
// place.
void CZELSketchCtrl::RemoveIsolatedPoints() {
  for (int i = 0; i < m_layers.shapes.GetCount();) {
    CZELSketchShape* s = m_layers.shapes.GetAt(i);
    std::vector<CZELSketchPoint*> isolated;
    // Collected before the first removal, because taking a point out changes positions and
    // neighbours for the rest.
    for (int k = 0; k < s->GetPointCount(); ++k)
      if (s->IsPointIsolated(k)) isolated.push_back(s->GetPointAt(k));
    for (CZELSketchPoint* p : isolated) {
      // Looked up afresh each time: with isolated points at 1 and 3, the second stands at 2 once
      // the first is gone.
      const int nPosition = s->FindPoint(p);
      s->RemovePointAt(nPosition);
      m_undo.AddAction(new CZELSketchActionRemoveShapePoint(i, p, nPosition));
      if (m_layers.points.Holds(p)) {
        const int nIndex = p->GetLayerIndex();
        m_layers.points.RemoveAt(nIndex, FALSE);
        m_undo.AddAction(new CZELSketchActionRemoveObject(p, nIndex));
      }
      if (m_pEraserFrom == p) m_pEraserFrom = nullptr;
      if (m_pEraserTo == p) m_pEraserTo = nullptr;
      if (m_pHotObject == p) m_pHotObject = nullptr;
    }
    if (s->GetPointCount() > 0) {
      ++i;
      continue;
    }
    m_layers.shapes.RemoveAt(i, FALSE);
    m_undo.AddAction(new CZELSketchActionRemoveObject(s, i));
    if (m_pHotObject == s) m_pHotObject = nullptr;
    if (m_nCurrentShape == i) m_nCurrentShape = -1;
  }
}

// Moves the points from nPosition on into a new shape and returns it, or null when there is
// nothing to split. Positions 0 and 1 are refused, so the old shape keeps at least two points; the
// new one may have just one.
CZELSketchShape* CZELSketchCtrl::SplitShape(CZELSketchShape* pShape, int nPosition) {
  if (pShape == nullptr || nPosition <= 1 || nPosition >= pShape->GetPointCount()) return nullptr;
  auto* pNew = new CZELSketchShape;
  const int nNew = m_layers.shapes.Add(pNew);
  // Recorded before the insertions, which name the new shape by its index.
  m_undo.AddAction(new CZELSketchActionAddObject(pNew));
  const int nShape = pShape->GetLayerIndex();
  // Taken from the end and inserted at the front, the points keep their order: splitting A B C D E
  // at 2 builds E, D E, then C D E, and leaves A B.
  while (pShape->GetPointCount() > nPosition) {
    CZELSketchPoint* pPoint = pShape->GetLastPoint();
    pShape->RemoveLastPoint();
    m_undo.AddAction(new CZELSketchActionRemoveLastShapePoint(nShape, pPoint));
    pNew->InsertPointAt(0, pPoint);
    m_undo.AddAction(new CZELSketchActionInsertShapePoint(nNew, pPoint, 0));
  }
  pNew->RecalcBounds();
  return pNew;
}

// Deletes what TargetEraser has selected, testing the hot object before the segment as it does.
// With neither, the selection is left as it is.
void CZELSketchCtrl::EraseSelection() {
  if (m_pHotObject != nullptr)
    DeleteSelectedObjects();
  else if (m_pEraserFrom != nullptr && m_pEraserTo != nullptr)
    DeleteSelectedPoints();
  else
    return;
  m_selection.RemoveAll(TRUE);
}

// Mode 0 aligns left edges, 1 right, 2 top and 3 bottom. The first pass finds the outermost edge,
// the second moves each object to it: right edges at 40 and 65 give a target of 65 and moves of 25
// and 0. The area is invalidated before and after, as the objects leave one place and appear in
// another.
void CZELSketchCtrl::AlignSelectedObjects(int nMode) {
  if (m_nTool != TOOL_SELECT || m_selection.GetCount() < 2 || nMode < 0 || nMode > 3) return;
  InvalidateSelection(m_selection, FALSE, FALSE);
  m_undo.BeginGroup();
  float fTarget = 0.0f;
  for (int i = 0; i < m_selection.GetCount(); ++i) {
    CZELSketchRect b;
    m_selection.GetAt(i)->GetBounds(b);
    const float v = nMode == 0   ? b.X
                    : nMode == 1 ? b.X + b.Width
                    : nMode == 2 ? b.Y
                                 : b.Y + b.Height;
    const bool bSmallest = nMode == 0 || nMode == 2;
    // The first object sets the target whatever its value, so the starting 0 never takes part in
    // the comparison.
    if (i == 0 || (bSmallest ? v < fTarget : v > fTarget)) fTarget = v;
  }
  for (int i = 0; i < m_selection.GetCount(); ++i) {
    CZELSketchObject* pObject = m_selection.GetAt(i);
    CZELSketchRect b;
    pObject->GetBounds(b);
    float dx = 0.0f, dy = 0.0f;
    switch (nMode) {
      case 0:
        dx = fTarget - b.X;
        break;
      case 1:
        dx = fTarget - (b.X + b.Width);
        break;
      case 2:
        dy = fTarget - b.Y;
        break;
      default:
        dy = fTarget - (b.Y + b.Height);
        break;
    }
    pObject->Offset(dx, dy);
    m_undo.AddAction(new CZELSketchActionMoveObject(pObject, dx, dy));
  }
  m_undo.EndGroup();
  InvalidateSelection(m_selection, FALSE, FALSE);
}

// The fields set before DoModal are what the dialog starts from; unless it ends with IDOK, no
// definition is made.
void CZELSketchCtrl::CreatePredrawnObject() {
  if (m_nTool != TOOL_SELECT || m_selection.GetCount() == 0) return;
  CZELSketchPredrawnPropsDlg dlg(this);
  dlg.m_bResizeWidth = TRUE;
  dlg.m_bResizeHeight = TRUE;
  dlg.m_bAllowDelete = TRUE;
  dlg.m_bAllowModify = TRUE;
  dlg.m_bBlocksBehind = FALSE;
  if (dlg.DoModal() != IDOK) return;
  const RECT rcInflate = {dlg.m_nInflateLeft, dlg.m_nInflateTop, dlg.m_nInflateRight,
                          dlg.m_nInflateBottom};
  AddPredrawnDefinition(new CZELSketchPredrawnObject(
      m_selection, dlg.m_strName, dlg.m_bBlocksBehind != FALSE, dlg.m_bResizeWidth != FALSE,
      dlg.m_bResizeHeight != FALSE, dlg.m_bAllowDelete != FALSE, dlg.m_bAllowModify != FALSE,
      rcInflate, dlg.m_nHotSpotX, dlg.m_nHotSpotY));
  InvalidatePanes();
}

void CZELSketchCtrl::ConvertPredrawnObjectToLines() {
  if (m_nTool != TOOL_SELECT || m_selection.GetCount() != 1) return;
  CZELSketchObject* pObject = m_selection.GetAt(0);
  if (pObject->GetKind() != SKETCH_KIND_PREDRAWN) return;
  auto* pPredrawn = static_cast<CZELSketchPredrawnObject*>(pObject);
  InvalidateObject(pPredrawn);
  // Leaves the selection first, so that the selection does not name an object outside the drawing.
  m_selection.RemoveAt(0);
  // The new objects and the removal of the old one share a group, so they belong to one undo step.
  m_undo.BeginGroup();
  pPredrawn->ConvertToObjects(m_layers, m_undo);
  if (m_layers.predrawn.Holds(pPredrawn)) {
    const int nIndex = pPredrawn->GetLayerIndex();
    m_layers.predrawn.RemoveAt(nIndex, FALSE);
    m_undo.AddAction(new CZELSketchActionRemoveObject(pPredrawn, nIndex));
  }
  if (m_pHotObject == pPredrawn) m_pHotObject = nullptr;
  m_undo.EndGroup();
}

// The order matters: whatever points at drawing objects is let go before the layers delete them.
void CZELSketchCtrl::ResetDrawing() {
  m_ptCursor.m_fLineWidth = 2.0f;
  m_ptCursor.m_nLineStyle = 0;
  m_ptCursor.m_nLineType = SKETCH_LINE_STRAIGHT;
  m_ptCursor.m_nLineArrow = SKETCH_ARROW_NONE;
  m_fZoom = 1.0f;
  m_sizeScroll.cx = 593;
  SetPageSize(0);
  // Must come before DeleteAll, while the hot object still exists.
  if (m_pHotObject != nullptr) m_pHotObject->SetHot(FALSE);
  m_pHotObject = nullptr;
  // The eraser's segment goes with the drawing.
  m_pEraserFrom = nullptr;
  m_pEraserTo = nullptr;
  m_selection.RemoveAll(TRUE);
  m_rubberBandObjects.RemoveAll(TRUE);
  m_cbZoom.Select(2);
  m_cbLineWidth.Select(2);
  m_cbLineStyle.Select(0);
  // The history first: its actions may name objects of the layers.
  m_undo.Clear();
  // Dropped along with the history, so that it cannot name an action that has been cleared.
  m_pShapeStartAction = nullptr;
  m_layers.DeleteAll();
  m_aInsertedPoints.RemoveAll();
  m_nCurrentShape = -1;
  LOGFONT lf = {};
  lf.lfHeight = CZELFont::PointsToHeight(7);
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  wcscpy_s(lf.lfFaceName, L"Arial");
  m_fontEditBox.DeleteObject();
  m_fontEditBox.CreateFontIndirect(&lf);
  // The same LOGFONT serves again, so the bold font differs from the normal one in weight alone.
  lf.lfWeight = FW_BOLD;
  m_fontEditBoxBold.DeleteObject();
  m_fontEditBoxBold.CreateFontIndirect(&lf);
}
