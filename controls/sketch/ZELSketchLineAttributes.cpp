// The Sketch control's line attributes (the selection's common values and
// their changes, the attributes of the next segments, the toolbar's line
// controls) and "Insert Points".
#include <utility>

#include "controls/sketch/ZELSketchCtrl.h"

namespace {

// Index into m_aToolbarButtons and also the command number that ToolbarCommand maps to
// InsertPoints, so the two must change together.
constexpr int kInsertPointsButton = 18;
// The order matters: showLine in UpdateLineControls enables the first five entries by position.
// The type buttons (11 to 13) and arrow buttons (15, 16) must therefore stay in front of Insert
// Points, which has an enabling rule of its own.
constexpr int kLineButtons[] = {11, 12, 13, 15, 16, kInsertPointsButton};

// A selected point whose segment is selected: it has a shape and its next
// point is selected too.
bool StartsSelectedSegment(const CZELSketchObject* pObject) {
  if (pObject->GetKind() != SKETCH_KIND_POINT) return false;
  auto* p = static_cast<const CZELSketchPoint*>(pObject);
  if (p->m_pOwnerShape == nullptr) return false;
  // A segment's attributes are stored on the point it starts from. With points A, B, C in a row
  // and A and B selected, A qualifies and B does not, because C is not selected. That pObject
  // itself is selected is a precondition: callers pass members of the selection.
  const CZELSketchPoint* pNext = p->m_pOwnerShape->GetNextPoint(p);
  return pNext != nullptr && pNext->IsSelected();
}

// The value get reads that all the points have in common, -1 for none.
template <class V, class Get>
V CommonValue(const CZELSketchSelectedObjects& selection, int nTool, Get get) {
  // Also the answer for mixed values, for an empty selection and for tools other than the two
  // handled below. Callers can't tell these cases apart.
  const V none = static_cast<V>(-1);
  bool bHave = false;
  V value = none;
  auto take = [&](const CZELSketchPoint* p) {
    // The first point sets the value and later ones are compared with it exactly. Widths 2, 2, 3
    // make the third call return false, and the whole search then ends with -1.
    const V v = get(p);
    if (!bHave) {
      bHave = true;
      value = v;
      return true;
    }
    return v == value;
  };
  // With the select tool whole shapes count, so every point of a selected shape is read. With the
  // point tool a selected point counts if it starts a selected segment. ForEachSelectedLinePoint
  // uses the same two rules, so the values shown belong to the points that a change would touch;
  // keep them in step.
  if (nTool == TOOL_SELECT) {
    for (int i = 0; i < selection.GetCount(); ++i) {
      const CZELSketchObject* pObject = selection.GetAt(i);
      if (pObject->GetKind() != SKETCH_KIND_SHAPE) continue;
      auto* pShape = static_cast<const CZELSketchShape*>(pObject);
      for (int k = 0; k < pShape->GetPointCount(); ++k)
        if (!take(pShape->GetPointAt(k))) return none;
    }
  } else if (nTool == TOOL_EDIT_POINTS) {
    for (int i = 0; i < selection.GetCount(); ++i) {
      const CZELSketchObject* pObject = selection.GetAt(i);
      if (StartsSelectedSegment(pObject) && !take(static_cast<const CZELSketchPoint*>(pObject)))
        return none;
    }
  }
  return bHave ? value : none;
}

}  // namespace

// ToolbarCommand reverses this mapping with nButton - 10, so type 1 is button 11. A type out of
// range, such as the -1 of a mixed selection, gives -1 and no button is lit.
int CZELSketchCtrl::LineTypeButton(int nType) {
  return nType >= SKETCH_LINE_STRAIGHT && nType <= SKETCH_LINE_INVERSE_CURVE ? 10 + nType : -1;
}

// The counterpart in ToolbarCommand is nButton - 14: button 15 stands for arrow 1 and button 16
// for arrow 2. UpdateLineControls lights nothing when the result is -1.
int CZELSketchCtrl::LineArrowButton(int nArrow) {
  return nArrow >= SKETCH_ARROW_START && nArrow <= SKETCH_ARROW_END ? 14 + nArrow : -1;
}

float CZELSketchCtrl::GetSelectionLineWidth() {
  return CommonValue<float>(m_selection, m_nTool,
                            [](const CZELSketchPoint* p) { return p->m_fLineWidth; });
}

int CZELSketchCtrl::GetSelectionLineStyle() {
  return CommonValue<int>(m_selection, m_nTool,
                          [](const CZELSketchPoint* p) { return p->m_nLineStyle; });
}

int CZELSketchCtrl::GetSelectionLineType() {
  return CommonValue<int>(m_selection, m_nTool,
                          [](const CZELSketchPoint* p) { return p->m_nLineType; });
}

int CZELSketchCtrl::GetSelectionLineArrow() {
  return CommonValue<int>(m_selection, m_nTool,
                          [](const CZELSketchPoint* p) { return p->m_nLineArrow; });
}

// Apply runs while the selection is being walked by index, so it must not add or remove selected
// objects.
template <class Apply>
void CZELSketchCtrl::ForEachSelectedLinePoint(Apply apply) {
  for (int i = 0; i < m_selection.GetCount(); ++i) {
    CZELSketchObject* pObject = m_selection.GetAt(i);
    if (m_nTool == TOOL_SELECT && pObject->GetKind() == SKETCH_KIND_SHAPE) {
      auto* pShape = static_cast<CZELSketchShape*>(pObject);
      for (int k = 0; k < pShape->GetPointCount(); ++k) apply(pShape->GetPointAt(k));
    } else if (m_nTool == TOOL_EDIT_POINTS && StartsSelectedSegment(pObject)) {
      apply(static_cast<CZELSketchPoint*>(pObject));
    }
  }
}

void CZELSketchCtrl::SetSelectionLineWidth(float fWidth) {
  if (m_selection.GetCount() == 0) return;
  // One group around the loop makes the change a single undo step, however many points it touches.
  // The empty selection has already left, so it opens no group.
  m_undo.BeginGroup();
  ForEachSelectedLinePoint([&](CZELSketchPoint* p) {
    const float fOld = p->m_fLineWidth;
    p->m_fLineWidth = fWidth < 0.0f ? 0.0f : fWidth;
    m_undo.AddAction(new CZELSketchActionChangeLineWidth(p, fOld, fWidth));
  });
  m_undo.EndGroup();
}

void CZELSketchCtrl::SetSelectionLineStyle(int nStyle) {
  if (m_selection.GetCount() == 0) return;
  m_undo.BeginGroup();
  ForEachSelectedLinePoint([&](CZELSketchPoint* p) {
    // The old value has to be read before the line below overwrites it, since the undo action
    // stores both.
    const int nOld = p->m_nLineStyle;
    p->m_nLineStyle = nStyle;
    m_undo.AddAction(new CZELSketchActionChangeLineStyle(p, nOld, nStyle));
  });
  // These are the two tools for which ForEachSelectedLinePoint reaches any point, so other tools
  // need no repaint. It is requested after the points hold their new style.
  if (m_nTool == TOOL_SELECT || m_nTool == TOOL_EDIT_POINTS)
    InvalidateSelection(m_selection, m_nTool == TOOL_EDIT_POINTS, FALSE);
  m_undo.EndGroup();
}

// The new type also decides whether points can be inserted, because InsertPoints and
// UpdateLineControls test for a straight line. Callers therefore refresh the line controls
// afterwards, as SelectLineType does.
void CZELSketchCtrl::SetSelectionLineType(int nType) {
  if (m_selection.GetCount() == 0) return;
  m_undo.BeginGroup();
  ForEachSelectedLinePoint([&](CZELSketchPoint* p) {
    const int nOld = p->m_nLineType;
    p->m_nLineType = nType;
    m_undo.AddAction(new CZELSketchActionChangeLineType(p, nOld, nType));
  });
  if (m_nTool == TOOL_SELECT || m_nTool == TOOL_EDIT_POINTS)
    InvalidateSelection(m_selection, m_nTool == TOOL_EDIT_POINTS, FALSE);
  m_undo.EndGroup();
}

// SKETCH_ARROW_NONE arrives here too, when ToolbarCommand handles a click on an arrow button that
// was already latched.
void CZELSketchCtrl::SetSelectionLineArrow(int nArrow) {
  if (m_selection.GetCount() == 0) return;
  m_undo.BeginGroup();
  ForEachSelectedLinePoint([&](CZELSketchPoint* p) {
    const int nOld = p->m_nLineArrow;
    p->m_nLineArrow = nArrow;
    m_undo.AddAction(new CZELSketchActionChangeLineArrow(p, nOld, nArrow));
  });
  if (m_nTool == TOOL_SELECT || m_nTool == TOOL_EDIT_POINTS)
    InvalidateSelection(m_selection, m_nTool == TOOL_EDIT_POINTS, FALSE);
  m_undo.EndGroup();
}

void CZELSketchCtrl::SelectLineType(int nType) {
  if (m_nTool == TOOL_DRAW_SHAPE || m_nTool == TOOL_DRAW_LINE) {
    const bool bChanged = m_nLineType != nType;
    m_nLineType = nType;
    CZELSketchShape* pShape = GetCurrentShape();
    // The last point placed is the start of the segment now being drawn, so it must take the new
    // type as well as m_ptCursor. This direct write adds no undo action, unlike
    // SetSelectionLineType.
    if (bChanged && pShape != nullptr && pShape->GetPointCount() > 0)
      pShape->GetLastPoint()->m_nLineType = nType;
    m_ptCursor.m_nLineType = nType;
  } else if (m_nTool == TOOL_SELECT || m_nTool == TOOL_EDIT_POINTS) {
    SetSelectionLineType(nType);
  }
  // Besides showing the new value, this gives the clicked button its resting state again: it still
  // holds the pressed state that OnLButtonDown set.
  UpdateLineControls();
}

void CZELSketchCtrl::SelectLineArrow(int nArrow) {
  if (m_nTool == TOOL_DRAW_SHAPE || m_nTool == TOOL_DRAW_LINE) {
    const bool bChanged = m_nLineArrow != nArrow;
    m_nLineArrow = nArrow;
    CZELSketchShape* pShape = GetCurrentShape();
    if (bChanged && pShape != nullptr && pShape->GetPointCount() > 0)
      pShape->GetLastPoint()->m_nLineArrow = nArrow;
    m_ptCursor.m_nLineArrow = nArrow;
  } else if (m_nTool == TOOL_SELECT || m_nTool == TOOL_EDIT_POINTS) {
    SetSelectionLineArrow(nArrow);
  } else {
    // With other tools nothing changes, and the line controls are not refreshed either.
    return;
  }
  UpdateLineControls();
}

// The first call for a selection puts one point in the middle of the segment. Further calls with
// the same two points selected respace the points already inserted and add one more, so the
// segment is split into 2, 3, 4 and so on nearly equal parts.
void CZELSketchCtrl::InsertPoints() {
  if (m_selection.GetCount() != 2) return;
  CZELSketchObject* pA = m_selection.GetAt(0);
  CZELSketchObject* pB = m_selection.GetAt(1);
  if (pA->GetKind() != SKETCH_KIND_POINT || pB->GetKind() != SKETCH_KIND_POINT) return;
  auto* a = static_cast<CZELSketchPoint*>(pA);
  auto* b = static_cast<CZELSketchPoint*>(pB);
  CZELSketchShape* s = a->m_pOwnerShape;
  if (s == nullptr) return;
  // True until a first insertion clears the flag below; it separates a first call from a repeat.
  const bool bNew = m_selection.m_bChanged;
  // The steps run in a lambda so that their early returns still reach UpdateLineControls at the
  // end.
  [&] {
    // Neighbours are required on the first call alone. On a repeat the inserted points stand
    // between the two, so the test would fail.
    if (bNew && s->GetNextPoint(a) != b && s->GetNextPoint(b) != a) return;
    CZELSketchPoint* first = a;
    CZELSketchPoint* second = b;
    if (a->m_fX > b->m_fX || a->m_fY > b->m_fY) std::swap(first, second);
    if (first->m_nLineType != SKETCH_LINE_STRAIGHT) return;
    // The new point copies the attributes of its model, so the split line keeps its look. It
    // enters the points layer and then the shape, with an undo action for each of the two steps in
    // that order. m_aInsertedPoints keeps the layer index, through which a later call finds the
    // point again.
    auto insert = [&](float x, float y, const CZELSketchPoint& model, int nPosition) {
      auto* p = new CZELSketchPoint(x, y);
      p->m_nLineType = model.m_nLineType;
      p->m_fLineWidth = model.m_fLineWidth;
      p->m_nLineStyle = model.m_nLineStyle;
      p->m_nLineArrow = model.m_nLineArrow;
      const int nIndex = m_layers.points.Add(p);
      m_undo.AddAction(new CZELSketchActionInsertPoint(p, SKETCH_LINE_STRAIGHT, p->m_nLineArrow));
      m_aInsertedPoints.Add(nIndex);
      s->InsertPointAt(nPosition, p);
      m_undo.AddAction(new CZELSketchActionInsertShapePoint(s->GetLayerIndex(), p, nPosition));
    };
    if (bNew) {
      // FindPoint gives a negative index for a point that this shape does not hold, for example
      // when the two points belong to different shapes.
      const int nFirst = s->FindPoint(first);
      const int nSecond = s->FindPoint(second);
      // The closing segment of a closed shape (last to first) gets none.
      if (nFirst < 0 || nSecond < 0 || (nFirst - nSecond != 1 && nSecond - nFirst != 1)) return;
      // The list may still hold the points of an earlier selection, which a repeat must not move.
      m_aInsertedPoints.RemoveAll();
      m_selection.m_bChanged = false;
      m_undo.AddAction(new CZELSketchActionChangeNewSelection(&m_selection, false));
      m_undo.BeginGroup();
      // The larger index is the place between the two: for neighbours at 2 and 3 the new point
      // goes to position 3. Its coordinates are the mean, so (10, 20) and (30, 60) give (20, 40).
      const int nPosition = nFirst > nSecond ? nFirst : nSecond;
      insert((first->m_fX + second->m_fX) * 0.5f, (first->m_fY + second->m_fY) * 0.5f, *first,
             nPosition);
      return;
    }
    const int n = static_cast<int>(m_aInsertedPoints.GetSize());
    // With n points present and one to come there are n + 2 gaps. The step is cut to whole units:
    // from x 0 to 100 with n = 1 it is 100 / 3 = 33, so the old point moves to 33, the new one
    // goes to 66 and the last gap is 34.
    const float dx = static_cast<float>(static_cast<int>((second->m_fX - first->m_fX) / (n + 2)));
    const float dy = static_cast<float>(static_cast<int>((second->m_fY - first->m_fY) / (n + 2)));
    CZELSketchPoint* pLast = first;
    for (int i = 0; i < n; ++i) {
      CZELSketchPoint* p = m_layers.points.GetAt(m_aInsertedPoints[i]);
      // A missing point is skipped without advancing pLast, so the next one takes its place and no
      // gap is left.
      if (p == nullptr) continue;
      const float fOldX = p->m_fX, fOldY = p->m_fY;
      p->m_fX = pLast->m_fX + dx;
      p->m_fY = pLast->m_fY + dy;
      m_undo.AddAction(new CZELSketchActionChangePointLocation(p, fOldX, fOldY, p->m_fX, p->m_fY));
      pLast = p;
    }
    // The coordinates were written directly, so the shape's bounds are out of date until this
    // call.
    s->RecalcBounds();
    const int nLast = s->FindPoint(pLast);
    // When the last point is no longer in the shape, the respacing stays and no point is added.
    if (nLast < 0) return;
    insert(pLast->m_fX + dx, pLast->m_fY + dy, *pLast, nLast + 1);
  }();
  UpdateLineControls();
}

void CZELSketchCtrl::UpdateLineControls() {
  // Everything is switched off first; the code below only switches on. For tools without a branch
  // below the buttons stay off and the two combo boxes keep their contents.
  for (int b : kLineButtons) {
    m_aToolbarButtons[b].state = 0;
    m_aToolbarButtons[b].bEnabled = false;
  }
  auto showLine = [&](int nWidth, int nStyle, int nType, int nArrow) {
    m_cbLineWidth.Select(nWidth);
    m_cbLineStyle.Select(nStyle);
    m_cbLineWidth.Enable(true);
    m_cbLineStyle.Enable(true);
    // State 2 is the latched look. The index functions give -1 for a mixed selection, and the test
    // keeps that from being used as an index.
    if (LineTypeButton(nType) >= 0) m_aToolbarButtons[LineTypeButton(nType)].state = 2;
    if (LineArrowButton(nArrow) >= 0) m_aToolbarButtons[LineArrowButton(nArrow)].state = 2;
    for (int b = 0; b < 5; ++b) m_aToolbarButtons[kLineButtons[b]].bEnabled = true;
  };
  auto showNone = [&] {
    m_cbLineWidth.Select(-1);
    m_cbLineStyle.Select(-1);
    m_cbLineWidth.Enable(false);
    m_cbLineStyle.Enable(false);
  };
  auto showSelection = [&] {
    // The combo box takes whole widths, so 1.5 is shown as 1, while the -1 of mixed widths remains
    // -1 and clears the choice.
    showLine(static_cast<int>(GetSelectionLineWidth()), GetSelectionLineStyle(),
             GetSelectionLineType(), GetSelectionLineArrow());
  };
  if (m_nTool == TOOL_DRAW_SHAPE || m_nTool == TOOL_DRAW_LINE) {
    showLine(static_cast<int>(m_ptCursor.m_fLineWidth), m_ptCursor.m_nLineStyle, m_nLineType,
             m_nLineArrow);
  } else if (m_nTool == TOOL_SELECT) {
    bool bShape = false;
    for (int i = 0; i < m_selection.GetCount() && !bShape; ++i)
      bShape = m_selection.GetAt(i)->GetKind() == SKETCH_KIND_SHAPE;
    if (bShape)
      showSelection();
    else
      showNone();
  } else if (m_nTool == TOOL_EDIT_POINTS) {
    bool bSegment = false;
    for (int i = 0; i < m_selection.GetCount() && !bSegment; ++i)
      bSegment = StartsSelectedSegment(m_selection.GetAt(i));
    bool bInsert = false;
    if (bSegment) {
      showSelection();
      if (m_selection.GetCount() == 2 && m_selection.GetAt(0)->GetKind() == SKETCH_KIND_POINT &&
          m_selection.GetAt(1)->GetKind() == SKETCH_KIND_POINT) {
        auto* a = static_cast<CZELSketchPoint*>(m_selection.GetAt(0));
        auto* b = static_cast<CZELSketchPoint*>(m_selection.GetAt(1));
        // The segment from p to q takes its type from p. Both orders are tried below because the
        // selection may hold the two points either way round.
        auto isPrevLine = [](CZELSketchPoint* p, CZELSketchPoint* q) {
          return q->m_pOwnerShape != nullptr && q->m_pOwnerShape->GetPrevPoint(q) == p &&
                 p->m_nLineType == SKETCH_LINE_STRAIGHT;
        };
        bInsert = isPrevLine(a, b) || isPrevLine(b, a);
      }
    } else {
      showNone();
      // After an insertion the selected points are no longer neighbours, so no selected segment is
      // found. The cleared m_bChanged then keeps the button enabled for the next insertion.
      bInsert = !m_selection.m_bChanged;
    }
    m_aToolbarButtons[kInsertPointsButton].bEnabled = bInsert;
  }
  InvalidateControl();
}
