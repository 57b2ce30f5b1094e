// The Sketch control's pointer: presses, moves and releases by the area
// the hover tracker found and the drag under way (m_nDragState), double
// clicks, the right button and the pointer leaving. A press that clips the
// cursor also holds the capture, and losing the capture lifts the clip.
#include <cmath>

#include "controls/sketch/ZELSketchClock.h"
#include "controls/sketch/ZELSketchCtrl.h"
#include "controls/sketch/ZELSketchTrackerStep.h"

namespace {

// PtInRect leaves out the right and bottom edges: in a rectangle from 0 to 20, x = 20 is outside.
bool PtIn(const RECT& rc, POINT pt) { return ::PtInRect(&rc, pt) != FALSE; }

// Lets a band be dragged in any direction: the corners (50, 40) and (10, 90) give left 10, top 40,
// right 50, bottom 90.
RECT Normalised(POINT a, POINT b) {
  return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x > b.x ? a.x : b.x,
          a.y > b.y ? a.y : b.y};
}

// The last object first, every object inside the band not yet in it.
template <class T>
void BandSearch(const CZELSketchLayer<T>& layer, CZELSketchRect& band, Gdiplus::Graphics* pGraphics,
                CZELSketchSelectedObjects& found) {
  for (int i = layer.GetCount() - 1; i >= 0; --i) {
    T* p = layer.GetAt(i);
    // The list is searched first, so an object already found is neither tested nor added again.
    if (found.Find(p) >= 0 || !p->IsInRect(band, pGraphics)) continue;
    p->SetSelected(TRUE);
    found.Add(p);
  }
}

}  // namespace

// --- Clip and capture ---

void CZELSketchCtrl::ClipAndCapture(const RECT& rcScreen) {
  ::ClipCursor(&rcScreen);
  // Remembered so that FreeCursor lifts a clip that this control set and leaves others alone.
  m_bCursorClipped = true;
  if (GetSafeHwnd() != nullptr) SetCapture();
}

void CZELSketchCtrl::ReleaseOwnCapture() {
  if (GetSafeHwnd() == nullptr || ::GetCapture() != GetSafeHwnd()) return;
  // ReleaseCapture sends WM_CAPTURECHANGED before it returns. The flag tells OnCaptureChanged that
  // the control let go by itself, so a normal release is not taken for an abandoned drag.
  m_bReleasingCapture = true;
  ::ReleaseCapture();
  m_bReleasingCapture = false;
}

void CZELSketchCtrl::FreeCursor() {
  if (m_bCursorClipped) ::ClipCursor(nullptr);
  m_bCursorClipped = false;
}

// Ends a drag without its command, but keeps what it has already done: moved or erased objects
// stay so, and their undo group is closed. A release after a tracker drag ends here as well.
void CZELSketchCtrl::AbandonDrag() {
  const int nState = m_nDragState;
  // Reset before the capture is released, so that a nested capture or cancel message finds no drag
  // to abandon. The cleanup below works from the copy.
  m_nDragState = DRAG_NONE;
  FreeCursor();
  ReleaseOwnCapture();
  switch (nState) {
    case DRAG_BUTTON:
      SetButtonState(m_nHotButton, m_nSavedButtonState);
      break;
    case DRAG_PANE_HEADER:
      if (CZELSketchPane* pPane = m_panes.GetAt(m_nHotPane)) pPane->m_bHeaderPressed = 0;
      InvalidatePanes();
      break;
    case DRAG_TRACKER:
      // Moving or scaling changes the points of shapes, so the bounds are computed anew. A
      // selected point has its owner's bounds renewed, if it has an owner.
      for (int i = 0; i < m_selection.GetCount(); ++i) {
        CZELSketchObject* p = m_selection.GetAt(i);
        if (p->GetKind() == SKETCH_KIND_SHAPE) static_cast<CZELSketchShape*>(p)->RecalcBounds();
        if (p->GetKind() == SKETCH_KIND_POINT) {
          if (CZELSketchShape* s = static_cast<CZELSketchPoint*>(p)->m_pOwnerShape) s->RecalcBounds();
        }
      }
      // Closes the group that StartTrackerDrag opened.
      m_undo.EndGroup();
      break;
    case DRAG_RUBBER_BAND:
      // Objects in the band may also belong to the selection, whose marks have to be set again
      // once the band's list has been cleared.
      m_rubberBandObjects.RemoveAll(TRUE);
      m_selection.MarkAllSelected();
      InvalidateCanvas();
      break;
    case DRAG_ERASER:
      // PressOnPage opened this group when the eraser went down.
      m_undo.EndGroup();
      break;
    case DRAG_TEXT_BOX:
      InvalidateCanvas();
      break;
    default:
      break;
  }
}

void CZELSketchCtrl::OnCaptureChanged(CWnd* pWnd) {
  // Reached when another window takes the capture in the middle of a drag. DRAG_SHAPE_START is
  // left out here and in OnCancelMode; that state stays until OnLButtonUp hands it to
  // DrawToolRelease.
  if (!m_bReleasingCapture && m_nDragState != DRAG_NONE && m_nDragState != DRAG_SHAPE_START)
    AbandonDrag();
  CZELOleBase::OnCaptureChanged(pWnd);
}

void CZELSketchCtrl::OnCancelMode() {
  if (m_nDragState != DRAG_NONE && m_nDragState != DRAG_SHAPE_START) AbandonDrag();
  CZELOleBase::OnCancelMode();
}

// --- Press ---

void CZELSketchCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  // The position is not tested here: the area, hot button, hot pane and hot object are those found
  // by the last hover update.
  switch (m_nHoverArea) {
    case HOVER_DIVIDER: {
      m_nDividerDragOffset = point.x - m_nDividerPos;
      m_nDragState = DRAG_DIVIDER;
      RECT rc;
      GetWindowRect(&rc);
      // ClipCursor takes screen coordinates, as GetWindowRect gives them. The margins keep the
      // pointer at least 150 pixels from either side while the divider is dragged.
      rc.left += 150;
      rc.top += 26;
      rc.right -= 150;
      rc.bottom -= 1;
      ClipAndCapture(rc);
      break;
    }
    case HOVER_TOOLBAR:
      // A disabled button starts no drag, so the release will run no command for it.
      if (m_nHotButton >= 0 && m_nHotButton < SKETCH_TOOLBAR_BUTTONS &&
          m_aToolbarButtons[m_nHotButton].bEnabled) {
        m_nDragState = DRAG_BUTTON;
        m_nSavedButtonState = m_aToolbarButtons[m_nHotButton].state;
        // Button states are 0 at rest, 1 pressed, 2 latched and 3 pressed while latched. The saved
        // state lets a drag off the button, or an abandoned one, restore the earlier look.
        SetButtonState(m_nHotButton, m_nSavedButtonState == 2 ? 3 : 1);
        SetCapture();
      }
      break;
    case HOVER_PANES:
      // Pane headers come first, then an item of the open pane, then the open pane's own content.
      // Just the header starts a drag, since it acts on release; the other two act at once.
      if (CZELSketchPane* pPane = m_panes.GetAt(m_nHotPane)) {
        m_nDragState = DRAG_PANE_HEADER;
        pPane->m_bHeaderPressed = 1;
        InvalidatePanes();
        SetCapture();
      } else if (m_nHotPaneItem != -1) {
        SetTool(m_panes.GetItemTool(m_nCurrentPane, m_nHotPaneItem));
        if (CZELSketchPane* pOpen = m_panes.GetAt(m_nCurrentPane)) pOpen->SelectItem(m_nHotPaneItem);
        InvalidatePanes();
      } else if (m_panes.WantsPress(m_nCurrentPane)) {
        m_panes.GetAt(m_nCurrentPane)->OnPress(nFlags, point.x, point.y);
        ActivateControl();
      }
      break;
    case HOVER_PAGE:
      PressOnPage(nFlags, point);
      break;
    default:
      break;
  }
  if (!m_bHasFocus && GetSafeHwnd() != nullptr) ActivateAndFocus();
  CZELOleBase::OnLButtonDown(nFlags, point);
}

void CZELSketchCtrl::PressOnPage(UINT nFlags, POINT point) {
  switch (m_nTool) {
    case TOOL_SELECT:
    case TOOL_EDIT_POINTS:
      SelectionPress(nFlags, point);
      break;
    case TOOL_ERASER:
      m_nDragState = DRAG_ERASER;
      // The group stays open until the button goes up, so whatever EraserStep removes on the way
      // is undone together with this first erasure.
      m_undo.BeginGroup();
      EraseSelection();
      m_selection.RemoveAll(TRUE);
      break;
    case TOOL_DRAW_LINE:
    case TOOL_DRAW_SHAPE:
    case TOOL_DRAW_RECTANGLE:
    case TOOL_DRAW_OVAL:
      DrawToolPress();
      break;
    case TOOL_TEXT_BOX: {
      // Text still being edited is committed before the editor is used for another box.
      CommitEditor();
      m_ptDragAnchor = point;
      m_nDragState = DRAG_TEXT_BOX;
      // An empty band at the anchor, so that a release without any movement has a valid rectangle
      // to start from.
      m_rcRubberBand = {point.x, point.y, point.x, point.y};
      RECT rc;
      GetCanvasRect(rc);
      ClipAndCapture(rc);
      break;
    }
    case TOOL_PLACE_LABEL: {
      // The layer gets a copy, while m_labelPlacement goes on following the pointer. Another press
      // therefore places another label. Icons and predrawn objects work the same way.
      CZELSketchObject* p = m_labelPlacement.Clone();
      m_layers.labels.Add(static_cast<CZELSketchLabel*>(p));
      m_undo.AddAction(new CZELSketchActionAddObject(p));
      InvalidateObject(p);
      break;
    }
    case TOOL_PLACE_PREDRAWN:
      // No object is placed when the library has none for the selected index.
      if (CZELSketchPredrawnObject* d = m_predrawnLibrary.GetAt(m_nSelectedPredrawn)) {
        CZELSketchPredrawnObject* p = d->Clone();
        m_layers.predrawn.Add(p);
        m_undo.AddAction(new CZELSketchActionAddObject(p));
        InvalidateObject(p);
      }
      break;
    case TOOL_PLACE_ICON: {
      CZELSketchObject* p = m_iconPlacement.Clone();
      m_layers.icons.Add(static_cast<CZELSketchIcon*>(p));
      m_undo.AddAction(new CZELSketchActionAddObject(p));
      InvalidateObject(p);
      break;
    }
    default:
      break;
  }
}

void CZELSketchCtrl::SelectHotObject(BOOL bCtrl) {
  if (m_pHotObject != nullptr) {
    // Without Ctrl the hot object becomes the whole selection. With Ctrl it is toggled: Remove
    // fails for an object that is not selected, and then it is added.
    if (!bCtrl) {
      InvalidateSelection(m_selection, TRUE, FALSE);
      m_selection.RemoveAll(TRUE);
      m_selection.Add(m_pHotObject);
    } else if (!m_selection.Remove(m_pHotObject)) {
      m_selection.Add(m_pHotObject);
    }
    InvalidateSelection(m_selection, TRUE, FALSE);
    m_pHotObject->SetHot(FALSE);
    InvalidateObject(m_pHotObject);
    m_pHotObject = nullptr;
    // Handle 0 means the body of the selection, so SelectionPress goes on to a move of what has
    // just been selected.
    m_nTrackerHandle = 0;
  } else if (m_selection.GetCount() > 0 && m_nTrackerHandle == -1 && !bCtrl) {
    InvalidateSelection(m_selection, TRUE, FALSE);
    m_selection.RemoveAll(TRUE);
  }
}

void CZELSketchCtrl::SelectionPress(UINT nFlags, POINT point) {
  const BOOL bCtrl = (nFlags & MK_CONTROL) != 0;
  CommitEditor();
  SelectHotObject(bCtrl);
  // A band starts when nothing is selected, which includes a Ctrl click that removed the last
  // object, or when Ctrl is held on empty paper. In the remaining cases a press on a handle starts
  // a move or a resize.
  if (m_selection.GetCount() == 0 || (m_nTrackerHandle == -1 && bCtrl)) {
    m_ptDragAnchor = point;
    m_nDragState = DRAG_RUBBER_BAND;
    m_rubberBandObjects.RemoveAll(!bCtrl);
    if (!bCtrl) m_rcRubberBand = {0, 0, 0, 0};
    RECT rc;
    GetCanvasRect(rc);
    ClipAndCapture(rc);
  } else if (m_nTrackerHandle != -1) {
    StartTrackerDrag(point);
  }
  UpdateLineControls();
}

void CZELSketchCtrl::StartTrackerDrag(POINT point) {
  // All the steps of the drag fall into this group; AbandonDrag closes it on release and on cancel
  // alike.
  m_undo.BeginGroup();
  m_nDragState = DRAG_TRACKER;
  RECT rc;
  GetCanvasRect(rc);
  // For a move the clip is narrowed by the distances from the pointer to the selection's edges,
  // which keeps the selection inside the canvas. With its left edge at 100 and the pointer at 130,
  // the pointer can come no closer than 30 to the canvas's left side.
  if (m_nTrackerHandle == 0) {
    CZELSketchRect rcPage;
    m_selection.GetBounds(rcPage);
    RECT b;
    PageRectToClient(rcPage, b);
    rc.left += point.x - b.left;
    rc.top += point.y - b.top;
    rc.right -= b.right - point.x;
    rc.bottom -= b.bottom - point.y;
  }
  ClipAndCapture(rc);
  if (m_nTool == TOOL_EDIT_POINTS && m_selection.GetCount() == 1 && m_bSnapToGrid &&
      m_nGridSize > 0) {
    float x, y;
    m_selection.GetAt(0)->GetPosition(x, y);
    // The grid starts at 15. For x = 52 and a grid of 10, 37 % 10 = 7 gives dx = -7 and the point
    // goes to 45, three steps from 15. For x = 12 the remainder is -3 and the point goes to 15.
    const float dx = static_cast<float>(-(static_cast<int>(x - 15.0f) % m_nGridSize));
    const float dy = static_cast<float>(-(static_cast<int>(y - 15.0f) % m_nGridSize));
    // Applied and recorded even when (0, 0): the press is an undo step.
    InvalidateSelection(m_selection, TRUE, TRUE);
    m_selection.OffsetAll(dx, dy);
    m_undo.AddAction(new CZELSketchActionMoveObjects(m_selection, dx, dy));
    InvalidateSelection(m_selection, TRUE, TRUE);
    float sx, sy;
    ClientToPage(point, sx, sy, TRUE);
    POINT moved;
    PageToClient(moved, static_cast<float>(static_cast<int>(sx)) + dx,
                 static_cast<float>(static_cast<int>(sy)) + dy, FALSE);
    // The pointer position used for the offsets below is shifted with the point, so the snap does
    // not show up as extra movement in the first TrackerStep.
    point = moved;
  }
  float px, py;
  ClientToPage(point, px, py, m_selection.AnySnapsToGrid());
  CZELSketchRect b;
  m_selection.GetBounds(b);
  // The distances from the pointer to both corners of the selection stay fixed during the drag.
  // From them and the current pointer TrackerStep works out where the corners should be.
  m_ptDragOffsetTopLeft.m_fX = px - b.X;
  m_ptDragOffsetTopLeft.m_fY = py - b.Y;
  m_ptDragOffsetBottomRight.m_fX = px - (b.X + b.Width);
  m_ptDragOffsetBottomRight.m_fY = py - (b.Y + b.Height);
}

// --- Move ---

void CZELSketchCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  // Leave tracking lasts for one WM_MOUSELEAVE. OnMouseLeave clears the flag, so the first move
  // after a return asks again.
  if (!m_bTrackingMouse && GetSafeHwnd() != nullptr) {
    m_bTrackingMouse = true;
    TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, GetSafeHwnd(), 0};
    ::TrackMouseEvent(&tme);
  }
  switch (m_nDragState) {
    case DRAG_DIVIDER: {
      m_nDividerPos = m_nDividerDragOffset + point.x;
      // The scroll bars follow the new divider position before the redraw below, which paints at
      // once.
      LayoutCanvasScrollBars();
      LayoutPaneScrollBar();
      RECT rc = GetClientRect();
      rc.top += 26;
      if (GetSafeHwnd() != nullptr)
        RedrawWindow(&rc, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      break;
    }
    case DRAG_BUTTON:
      if (m_nHotButton >= 0 && m_nHotButton < SKETCH_TOOLBAR_BUTTONS) {
        const TOOLBAR_BUTTON& b = m_aToolbarButtons[m_nHotButton];
        const bool bIn = PtIn({b.x, SKETCH_TOOLBAR_TOP, b.x + b.width, SKETCH_TOOLBAR_BOTTOM}, point);
        // Shows the button pressed just while the pointer is over it: 3 or 2 if it was latched, 1
        // or 0 if not. If the button is released outside, it already has its old look.
        const int nState = m_nSavedButtonState == 2 ? (bIn ? 3 : 2) : (bIn ? 1 : 0);
        if (nState != b.state) SetButtonState(m_nHotButton, nState);
      }
      break;
    case DRAG_PANE_HEADER:
      if (CZELSketchPane* pPane = m_panes.GetAt(m_nHotPane)) {
        const int y = m_panes.GetHeaderOffset(m_nHotPane);
        const int bIn = PtIn({0, y + 28, m_nDividerPos - 4, y + 60}, point) ? 1 : 0;
        // Repaints when the pointer crosses the header's edge, not on every move.
        if (bIn != pPane->m_bHeaderPressed) {
          pPane->m_bHeaderPressed = bIn;
          InvalidateArea(0, y + 28, m_nDividerPos - 4, y + 60);
        }
      }
      break;
    case DRAG_TRACKER:
      TrackerStep(point);
      break;
    case DRAG_RUBBER_BAND:
      RubberBandStep(point);
      break;
    case DRAG_ERASER:
      EraserStep(point);
      break;
    case DRAG_TEXT_BOX: {
      // The repaint margin around the band grows with the zoom: 30 pixels at 1.0, 45 at 1.5.
      const int k = static_cast<int>(m_fZoom * 30.0f);
      const RECT& o = m_rcRubberBand;
      // The old band is invalidated before m_rcRubberBand changes, because o refers to that member
      // and would then show the new one. The + 1 takes in the right and bottom edges, which a
      // rectangle leaves out.
      InvalidateArea(o.left - k, o.top - k, o.right + k + 1, o.bottom + k + 1);
      m_rcRubberBand = Normalised(m_ptDragAnchor, point);
      const RECT& n = m_rcRubberBand;
      InvalidateArea(n.left - k, n.top - k, n.right + k + 1, n.bottom + k + 1);
      break;
    }
    case DRAG_NONE:
    case DRAG_SHAPE_START:
      if (m_nHoverArea == HOVER_PAGE && m_nTool != TOOL_SELECT && m_nTool != TOOL_EDIT_POINTS) {
        // Relies on the order of the tool constants: the placing tools must be numbered from
        // TOOL_PLACE_LABEL upwards and the drawing tools below it.
        if (m_nTool >= TOOL_PLACE_LABEL)
          PlacementStep(point);
        else
          DrawToolHover(point);
      }
      break;
    default:
      break;
  }
  CZELOleBase::OnMouseMove(nFlags, point);
}

void CZELSketchCtrl::PlacementStep(POINT point) {
  CZELSketchObject* p = nullptr;
  float x, y;
  if (m_nTool == TOOL_PLACE_LABEL || m_nTool == TOOL_PLACE_ICON) {
    // A label stands at its anchor, an icon at its point.
    const bool bLabel = m_nTool == TOOL_PLACE_LABEL;
    p = bLabel ? static_cast<CZELSketchObject*>(&m_labelPlacement)
               : static_cast<CZELSketchObject*>(&m_iconPlacement);
    // Invalidated at the old place here and at the new one on the last line, so no trace of the
    // object is left behind.
    InvalidateObject(p);
    ClientToPage(point, x, y, FALSE);
    const float ox = bLabel ? m_labelPlacement.m_fAnchorX : m_iconPlacement.m_fX;
    const float oy = bLabel ? m_labelPlacement.m_fAnchorY : m_iconPlacement.m_fY;
    // Offset takes a distance, so the current anchor is subtracted from the target.
    p->Offset(x - ox, y - oy);
  } else {
    CZELSketchPredrawnObject* d = m_predrawnLibrary.GetAt(m_nSelectedPredrawn);
    if (d == nullptr) return;
    p = d;
    InvalidateObject(d);
    ClientToPage(point, x, y, d->SnapsToGrid());
    CZELSketchRect b;
    d->GetBounds(b);
    // Puts the object's hot spot under the pointer. With bounds at (10, 10), a hot spot of (5, 5)
    // and the pointer at (40, 30), the object moves by (25, 15).
    d->Offset(x - (b.X + static_cast<float>(d->m_ptHotSpot.x)),
              y - (b.Y + static_cast<float>(d->m_ptHotSpot.y)));
  }
  InvalidateObject(p);
}

void CZELSketchCtrl::TrackerStep(POINT point) {
  const BOOL bJoined = m_nTool == TOOL_EDIT_POINTS;
  InvalidateSelection(m_selection, TRUE, bJoined);
  CZELSketchRect b;
  m_selection.GetBounds(b);
  float mx, my;
  ClientToPage(point, mx, my, m_selection.AnySnapsToGrid());
  // The step compares the pointer, less the offsets kept at the press, with the present bounds. It
  // gives the move and the scale still to be applied, not totals since the press.
  const SKETCH_TRACKER_STEP s =
      ZELSketchTrackerStep(b, mx, my, m_ptDragOffsetTopLeft.m_fX, m_ptDragOffsetTopLeft.m_fY,
                           m_ptDragOffsetBottomRight.m_fX, m_ptDragOffsetBottomRight.m_fY,
                           m_nTrackerHandle);
  if (s.dx != 0.0f || s.dy != 0.0f) {
    m_selection.OffsetAll(s.dx, s.dy);
    m_undo.AddAction(new CZELSketchActionMoveObjects(m_selection, s.dx, s.dy));
    // The scale below uses the upper left corner as its fixed point, so the corner must already
    // include the move. The undo actions are recorded in the same order, and a step that changes
    // nothing records none.
    b.X += s.dx;
    b.Y += s.dy;
    InvalidateSelection(m_selection, TRUE, bJoined);
  }
  if (s.sx != 1.0f || s.sy != 1.0f) {
    m_selection.ScaleAll(s.sx, s.sy, b.X, b.Y);
    m_undo.AddAction(new CZELSketchActionScaleObjects(m_selection, s.sx, s.sy, b.X, b.Y));
    InvalidateSelection(m_selection, TRUE, bJoined);
  }
}

void CZELSketchCtrl::RubberBandStep(POINT point) {
  const int k = static_cast<int>(m_fZoom * 30.0f);
  const RECT& o = m_rcRubberBand;
  InvalidateArea(o.left - k, o.top - k, o.right + k + 1, o.bottom + k + 1);
  m_rcRubberBand = Normalised(m_ptDragAnchor, point);
  CZELSketchRect q;
  ClientRectToPage(m_rcRubberBand, q);
  // The band's contents are collected anew on each move, so an object that the band has left drops
  // out. MarkAllSelected must follow: clearing this list also unmarks objects that are in the
  // selection as well.
  m_rubberBandObjects.RemoveAll(TRUE);
  m_selection.MarkAllSelected();
  if (m_nTool == TOOL_SELECT) {
    BandSearch(m_layers.labels, q, nullptr, m_rubberBandObjects);
    BandSearch(m_layers.textBoxes, q, nullptr, m_rubberBandObjects);
    BandSearch(m_layers.icons, q, nullptr, m_rubberBandObjects);
    BandSearch(m_layers.predrawn, q, nullptr, m_rubberBandObjects);
    // The test for shapes is given a Graphics, made from the window. Without a window shapes are
    // not searched.
    if (GetSafeHwnd() != nullptr) {
      Gdiplus::Graphics graphics(GetSafeHwnd());
      BandSearch(m_layers.shapes, q, &graphics, m_rubberBandObjects);
    }
  } else {
    BandSearch(m_layers.points, q, nullptr, m_rubberBandObjects);
  }
  const RECT& n = m_rcRubberBand;
  InvalidateArea(n.left - k, n.top - k, n.right + k + 1, n.bottom + k + 1);
}

void CZELSketchCtrl::EraserStep(POINT point) {
  float x, y;
  ClientToPage(point, x, y, FALSE);
  // The old highlight is removed before TargetEraser picks a new target at this position.
  if (m_pHotObject != nullptr) m_pHotObject->SetHot(FALSE);
  TargetEraser(x, y);
  EraseSelection();
  // The erased object may have been the hot one, so these pointers are dropped and no later step
  // can use them.
  m_pHotObject = nullptr;
  m_pEraserFrom = m_pEraserTo = nullptr;
}

// --- Release ---

void CZELSketchCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  switch (m_nDragState) {
    case DRAG_DIVIDER:
      FreeCursor();
      ReleaseOwnCapture();
      break;
    case DRAG_BUTTON:
      // If the capture was lost in the meantime, the release no longer counts as a click.
      if (GetSafeHwnd() != nullptr && ::GetCapture() == GetSafeHwnd()) {
        ReleaseOwnCapture();
        if (m_nHotButton >= 0 && m_nHotButton < SKETCH_TOOLBAR_BUTTONS) {
          const TOOLBAR_BUTTON& b = m_aToolbarButtons[m_nHotButton];
          // Releasing outside the button runs no command, which lets the user back out of a click.
          if (PtIn({b.x, SKETCH_TOOLBAR_TOP, b.x + b.width, SKETCH_TOOLBAR_BOTTOM}, point))
            ToolbarCommand(m_nHotButton);
        }
      }
      break;
    case DRAG_PANE_HEADER:
      if (GetSafeHwnd() != nullptr && ::GetCapture() == GetSafeHwnd()) {
        ReleaseOwnCapture();
        CZELSketchPane* pPane = m_panes.GetAt(m_nHotPane);
        if (pPane == nullptr) break;
        pPane->m_bHeaderPressed = 0;
        const int y = m_panes.GetHeaderOffset(m_nHotPane);
        const RECT rc = {0, y + 28, m_nDividerPos - 4, y + 60};
        // A release outside the header, or on the pane that is already open, just repaints it;
        // otherwise the panes slide.
        if (!PtIn(rc, point) || m_nHotPane == m_nCurrentPane)
          InvalidateArea(rc.left, rc.top, rc.right, rc.bottom);
        else
          SlideToPane(m_nHotPane);
      }
      break;
    case DRAG_TRACKER:
      AbandonDrag();  // the same ending: bounds recomputed, group closed
      break;
    case DRAG_RUBBER_BAND:
      // Without Ctrl the band's objects replace the selection; with Ctrl they are added to it.
      if ((nFlags & MK_CONTROL) == 0) m_selection.RemoveAll(TRUE);
      m_selection.AddArray(m_rubberBandObjects);
      // FALSE, where AbandonDrag passes TRUE: the objects now belong to m_selection and must keep
      // their marks.
      m_rubberBandObjects.RemoveAll(FALSE);
      FreeCursor();
      ReleaseOwnCapture();
      InvalidateCanvas();
      UpdateLineControls();
      break;
    case DRAG_ERASER:
      m_undo.EndGroup();
      break;
    case DRAG_TEXT_BOX: {
      FreeCursor();
      RECT rc = m_rcRubberBand;
      // A click or a tiny drag gives a box of 100 x 100. Both sides must be under 10 pixels: 4 x 6
      // is replaced, 4 x 50 stays as drawn.
      if (rc.right - rc.left < 10 && rc.bottom - rc.top < 10) {
        rc.right = rc.left + 100;
        rc.bottom = rc.top + 100;
      }
      KeepInCanvas(rc);
      if (m_editBox.GetSafeHwnd() != nullptr) m_editBox.Show(nullptr, rc, m_fZoom);
      ReleaseOwnCapture();
      InvalidateCanvas();
      break;
    }
    case DRAG_SHAPE_START:
      DrawToolRelease(nFlags, point);
      break;
    default:
      break;
  }
  // Reset last, as the cases above still depend on the state; this also covers the paths that left
  // the switch early.
  m_nDragState = DRAG_NONE;
  CZELOleBase::OnLButtonUp(nFlags, point);
}

void CZELSketchCtrl::KeepInCanvas(RECT& rc) {
  RECT rcCanvas;
  GetCanvasRect(rcCanvas);
  // GetCanvasRect gives screen coordinates, while rc is in client ones.
  if (GetSafeHwnd() != nullptr)
    ::MapWindowPoints(nullptr, GetSafeHwnd(), reinterpret_cast<POINT*>(&rcCanvas), 2);
  // The box is shifted, not shrunk: a right edge at 520 in a canvas that ends at 500 moves the box
  // 20 pixels to the left.
  if (rc.right > rcCanvas.right) ::OffsetRect(&rc, rcCanvas.right - rc.right, 0);
  if (rc.bottom > rcCanvas.bottom) ::OffsetRect(&rc, 0, rcCanvas.bottom - rc.bottom);
}

void CZELSketchCtrl::ToolbarCommand(int nButton) {
  // Read before any command runs, because UpdateLineControls resets the states.
  const int nState = m_aToolbarButtons[nButton].state;
  switch (nButton) {
    case 0:
      SetTool(TOOL_SELECT);
      break;
    case 1:
      SetTool(TOOL_EDIT_POINTS);
      break;
    case 3:
      SetTool(TOOL_DRAW_SHAPE);
      break;
    case 5:
      SetTool(TOOL_TEXT_BOX);
      break;
    case 7:
      m_bSnapToGrid = !m_bSnapToGrid;
      SetButtonState(7, m_bSnapToGrid ? 2 : 0);
      InvalidateCanvas();
      break;
    case 11:
    case 12:
    case 13:
      SelectLineType(nButton - 10);
      break;
    case 15:
    case 16:
      // State 3 means that the arrow was already active when pressed, so a second click on it
      // takes the arrow away.
      SelectLineArrow(nState == 3 ? SKETCH_ARROW_NONE : nButton - 14);
      break;
    case 18:
      InsertPoints();
      break;
    default:
      break;
  }
}

void CZELSketchCtrl::SlideToPane(int nPane) {
  const int nOpen = m_nCurrentPane;
  const int nPanes = m_panes.GetCount();
  if (nPane < 0 || nPane >= nPanes || nOpen < 0 || nOpen >= nPanes) return;
  if (m_sbPanes.GetSafeHwnd() != nullptr) {
    m_sbPanes.ShowWindow(SW_HIDE);
    m_sbPanes.SetScrollPos(0, FALSE);
  }
  const RECT rcClient = GetClientRect();
  const RECT rcArea = {rcClient.left + 2, rcClient.top + 28, rcClient.left + m_nDividerPos - 4,
                       rcClient.bottom - 2};
  // The height left for the open pane once each header has its 32 pixels. A client area from 0 to
  // 400 with 3 panes leaves 398 - 96 - 28 = 274.
  const int nFree = (rcClient.bottom - 2) - 32 * nPanes - (rcClient.top + 28);
  // The headers between the two panes are the ones that move. From pane 0 to pane 2, headers 1 and
  // 2 slide up; from pane 2 to pane 0 the same two slide down.
  const bool bDown = nPane < nOpen;
  const int nFirst = bDown ? nPane + 1 : nOpen + 1;
  const int nLast = bDown ? nOpen : nPane;
  const int nDirection = bDown ? 1 : -1;
  const int y0 = m_panes.GetHeaderOffset(nFirst);
  const DWORD dwStart = ZELSketchClock().pfnTime();
  // A clock that stands still must not hold the window: frames are bounded.
  int nFrames = 0;
  // The slide lasts 200 units of the clock. The unsigned subtraction stays correct when the
  // counter wraps around.
  for (DWORD t = 0; t < 200 && nFrames < 1000;
       t = ZELSketchClock().pfnTime() - dwStart, ++nFrames) {
    // At t = 100 the headers have covered half of nFree. The moving headers keep their spacing of
    // 32.
    int y = y0 + static_cast<int>((static_cast<double>(t) / 200.0) * nFree * nDirection);
    for (int i = nFirst; i <= nLast; ++i, y += 32) m_panes.SetHeaderOffset(i, y);
    if (GetSafeHwnd() == nullptr) break;
    RedrawWindow(&rcArea, nullptr, RDW_INVALIDATE | RDW_NOERASE | RDW_UPDATENOW);
  }
  // The last frame may stop short of the end, so LayoutPanes sets the final positions once the new
  // pane is current.
  m_nCurrentPane = nPane;
  CZELSketchPane* pPane = m_panes.GetAt(nPane);
  pPane->Activate();
  SetTool(m_panes.GetItemTool(nPane, m_panes.GetSelectedItem(nPane)));
  LayoutPanes();
  LayoutPaneScrollBar();
  InvalidateControl();
}

// --- Double click, right button, leaving ---

void CZELSketchCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
  if (m_nTool == TOOL_SELECT && m_selection.GetCount() == 1 &&
      m_selection.GetAt(0)->GetKind() == SKETCH_KIND_TEXTBOX) {
    auto* pBox = static_cast<CZELSketchTextBox*>(m_selection.GetAt(0));
    CZELSketchRect b;
    pBox->GetBounds(b);
    POINT a, z;
    PageToClient(a, b.X, b.Y, FALSE);
    PageToClient(z, b.X + b.Width, b.Y + b.Height, FALSE);
    RECT rc = {a.x, a.y, z.x, z.y};
    // The box is deselected before the editor opens over it. Passing pBox to Show marks this as an
    // edit of that box, where a new one passes null.
    InvalidateSelection(m_selection, TRUE, FALSE);
    m_selection.RemoveAll(TRUE);
    KeepInCanvas(rc);
    if (m_editBox.GetSafeHwnd() != nullptr) m_editBox.Show(pBox, rc, m_fZoom);
  } else if (m_nHoverArea == HOVER_PANES) {
    if (CZELSketchPane* pPane = m_panes.GetAt(m_nCurrentPane))
      pPane->OnDoubleClick(nFlags, point.x, point.y);
  } else if (m_nHotButton == -1 && m_nHotPane == -1 && m_nHoverArea != HOVER_PAGE) {
    CZELOleBase::OnLButtonDblClk(nFlags, point);
  } else {
    OnLButtonDown(nFlags, point);
  }
}

void CZELSketchCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
  if (m_nHoverArea == HOVER_PAGE && (m_nTool == TOOL_SELECT || m_nTool == TOOL_EDIT_POINTS)) {
    CommitEditor();
    // Selects by the same rules as the left button, but starts no drag.
    SelectHotObject((nFlags & MK_CONTROL) != 0);
    UpdateLineControls();
  }
  CZELOleBase::OnRButtonDown(nFlags, point);
}

void CZELSketchCtrl::OnMouseLeave() {
  m_bTrackingMouse = false;
  if (GetSafeHwnd() != nullptr) {
    RECT rc;
    GetWindowRect(&rc);
    // A position just outside the window makes the hover test let go of whatever was hot.
    UpdateHover({rc.left - 10, rc.top - 10});
  }
  // Outside the window the hover test finds nothing.
  m_nHoverArea = HOVER_NONE;
  InvalidateGuides();
  // Changed after InvalidateGuides, which still needs the old position to repaint the guides
  // there.
  m_ptGuide.m_fX = m_ptGuide.m_fY = -1.0f;
  CZELOleBase::OnMouseLeave();
}
