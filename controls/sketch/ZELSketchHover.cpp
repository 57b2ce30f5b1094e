// The Sketch control's hover tracker: which area, toolbar button, pane
// header or entry, tracker handle or drawing object lies under the pointer,
// recomputed on every WM_NCHITTEST and read by painting and the mouse.
#include <vector>

#include "controls/sketch/ZELSketchCtrl.h"

namespace {

// The topmost object of a layer at (x, y): the last one hit.
template <class T>
CZELSketchObject* LastHit(const CZELSketchLayer<T>& layer, float x, float y) {
  // Walking from the end makes the first hit the answer, with no need to test the rest.
  for (int i = layer.GetCount() - 1; i >= 0; --i) {
    T* p = layer.GetAt(i);
    if (p->HitTest(x, y)) return p;
  }
  return nullptr;
}

}  // namespace

// The point is in screen coordinates. The hover state is brought up to date before the base class
// answers, and its answer is passed on unchanged.
LRESULT CZELSketchCtrl::OnNcHitTest(CPoint point) {
  UpdateHover(point);
  return CZELOleBase::OnNcHitTest(point);
}

// The order of the tests is the priority where objects overlap: labels, text boxes, icons, then
// predrawn objects. Shapes and points are left to the callers.
CZELSketchObject* CZELSketchCtrl::HitAnnotation(float x, float y) {
  if (CZELSketchObject* p = LastHit(m_layers.labels, x, y)) return p;
  if (CZELSketchObject* p = LastHit(m_layers.textBoxes, x, y)) return p;
  if (CZELSketchObject* p = LastHit(m_layers.icons, x, y)) return p;
  return LastHit(m_layers.predrawn, x, y);
}

// Finds what the eraser would delete at (x, y) and makes it the selection, which EraseSelection
// then works from. The selection is invalidated before and after, so both the old and the new one
// are repainted.
void CZELSketchCtrl::TargetEraser(float x, float y) {
  m_pEraserFrom = m_pEraserTo = nullptr;
  m_pHotObject = HitAnnotation(x, y);
  for (int i = m_layers.shapes.GetCount() - 1; i >= 0; --i) {
    if (m_pEraserFrom != nullptr && m_pEraserTo != nullptr) break;
    m_layers.shapes.GetAt(i)->HitTestSegment(x, y, m_pEraserFrom, m_pEraserTo);
  }
  InvalidateSelection(m_selection, FALSE, FALSE);
  m_selection.RemoveAll(TRUE);
  // An object wins over a segment, even when both segment ends were found as well.
  if (m_pHotObject != nullptr) {
    m_selection.Add(m_pHotObject);
  } else if (m_pEraserFrom != nullptr && m_pEraserTo != nullptr) {
    m_selection.Add(m_pEraserFrom);
    m_selection.Add(m_pEraserTo);
  }
  InvalidateSelection(m_selection, FALSE, FALSE);
}

// Lets a small shape inside a larger one be reached whatever their order: bounds of 20 by 10 (200)
// beat 100 by 80 (8000). The area is that of the bounding box, and on a tie the earlier shape
// stays.
CZELSketchShape* CZELSketchCtrl::HitSmallestShape(float x, float y) {
  CZELSketchShape* pBest = nullptr;
  float fBest = 0.0f;
  for (int i = 0; i < m_layers.shapes.GetCount(); ++i) {
    CZELSketchShape* p = m_layers.shapes.GetAt(i);
    if (!p->HitTest(x, y)) continue;
    CZELSketchRect rc;
    p->GetBounds(rc);
    const float fArea = rc.Width * rc.Height;
    if (pBest == nullptr || fArea < fBest) {
      pBest = p;
      fBest = fArea;
    }
  }
  return pBest;
}

// Tests a client point against the page less a margin of 16 units, scaled by the zoom. At zoom 1,
// with the divider at 100, no scrolling, no grid and a width of 593, the margin is 16 and w is
// 561, so pt.x may run from 120 to 679.
BOOL CZELSketchCtrl::IsOnPage(POINT pt, int nScrollX, int nScrollY) {
  const float z = m_fZoom;
  const int m = static_cast<int>(16.0f * z);
  // A range test, so it relies on the drawing tools having consecutive values.
  const bool bDrawTool = m_nTool >= TOOL_DRAW_LINE && m_nTool <= TOOL_DRAW_OVAL;
  // While a drawing tool snaps to the grid, the page reaches one grid step further right and down.
  const int g = m_bSnapToGrid && bDrawTool ? m_nGridSize : 0;
  const int x = pt.x - m_nDividerPos - 3 + nScrollX - m;
  const int y = pt.y - 27 + nScrollY - m;
  const int w = static_cast<int>(static_cast<float>(m_sizeScroll.cx + g) * z) - 2 * m;
  const int h = static_cast<int>(static_cast<float>(m_sizeScroll.cy + g) * z) - 2 * m;
  const RECT rcClient = GetClientRect();
  return x > 0 && y > 0 && x < w && y < h && pt.x < rcClient.right - 2 &&
         pt.y < rcClient.bottom - 2;
}

// Works out the hover state afresh: the old values are kept, the hot indices reset to -1, the area
// under the pointer fills in its own, and the comparison at the end repaints only what changed.
void CZELSketchCtrl::UpdateHover(POINT ptScreen) {
  POINT pt = ptScreen;
  if (GetSafeHwnd() != nullptr) ::ScreenToClient(GetSafeHwnd(), &pt);
  const int nOldButton = m_nHotButton, nOldPane = m_nHotPane, nOldItem = m_nHotPaneItem;
  m_nHotButton = m_nHotPane = m_nHotPaneItem = -1;
  const int nOldArea = m_nHoverArea;
  // Asked only where a handle could be hot: under Wine every call is a
  // round trip to the server, on every WM_NCHITTEST.
  const auto ctrlDown = [] { return ::GetKeyState(VK_CONTROL) < 0; };

  // These drags freeze the hover state, so the pointer can stray over other areas without lighting
  // anything up. Nothing is repainted on this path.
  if (m_nDragState == DRAG_DIVIDER || m_nDragState == DRAG_BUTTON ||
      m_nDragState == DRAG_PANE_HEADER) {
    if (m_nDragState == DRAG_DIVIDER) m_nHoverArea = HOVER_DIVIDER;
    if (m_nDragState == DRAG_BUTTON) m_nHotButton = nOldButton;
    if (m_nDragState == DRAG_PANE_HEADER) m_nHotPane = nOldPane;
    return;
  }

  if (pt.y <= 26) {
    m_nHoverArea = HOVER_TOOLBAR;
    if (pt.y >= SKETCH_TOOLBAR_TOP && pt.y <= SKETCH_TOOLBAR_BOTTOM)
      m_nHotButton = ToolbarButtonFromPoint(pt, 0, SKETCH_TOOLBAR_BUTTONS - 1);
  } else if (pt.x > m_nDividerPos + 2) {
    m_nHoverArea = HOVER_CANVAS;
    // The handle a tracker drag holds is the drag's own.
    if (m_nDragState != DRAG_TRACKER) m_nTrackerHandle = -1;
    bool bHandle = false;
    // Holding Ctrl switches the handles off, so that an object beneath one can be reached. The key
    // is asked for last, after the cheaper tests.
    if ((m_nTool == TOOL_SELECT || m_nTool == TOOL_EDIT_POINTS) && m_selection.GetCount() > 0 &&
        !ctrlDown()) {
      const int nHit = m_tracker.HitTest(pt);
      if (nHit >= 0) {
        m_nTrackerHandle = nHit;
        // A handle counts as the page even where it lies outside it. No object stays hot beneath
        // it.
        m_nHoverArea = HOVER_PAGE;
        bHandle = true;
        if (m_pHotObject != nullptr) {
          InvalidateObject(m_pHotObject);
          m_pHotObject->SetHot(FALSE);
          m_pHotObject = nullptr;
        }
      }
    }
    // Read once: each read asks the scroll bar.
    const int nScrollX = ScrollX(), nScrollY = ScrollY();
    if (!bHandle && IsOnPage(pt, nScrollX, nScrollY)) {
      m_nHoverArea = HOVER_PAGE;
      // ClientToPage's transform, with the positions read above.
      const float z = m_fZoom;
      // With zoom 2, the divider at 100, a scroll position of 40 and pt.x at 205, this is 100 / 2
      // + 40 / 2 = 70.
      const float x = static_cast<float>(pt.x - m_nDividerPos - 5) / z +
                      static_cast<float>(nScrollX) / z;
      const float y = static_cast<float>(pt.y - 29) / z + static_cast<float>(nScrollY) / z;
      // The new hot object is told so; a change redraws the old and the new.
      auto makeHot = [this](CZELSketchObject* pNew) {
        CZELSketchObject* pOld = m_pHotObject;
        if (pNew != pOld && pOld != nullptr) pOld->SetHot(FALSE);
        m_pHotObject = pNew;
        if (pNew != nullptr) pNew->SetHot(TRUE);
        if (pNew != pOld) InvalidateObjects(pOld, pNew);
      };
      switch (m_nTool) {
        case TOOL_SELECT: {
          // During a rubber-band drag the hot object stays as it was.
          if (m_nDragState == DRAG_RUBBER_BAND) break;
          CZELSketchObject* pNew = HitAnnotation(x, y);
          makeHot(pNew != nullptr ? pNew : HitSmallestShape(x, y));
          break;
        }
        case TOOL_EDIT_POINTS:
          makeHot(LastHit(m_layers.points, x, y));
          break;
        case TOOL_ERASER:
          TargetEraser(x, y);
          break;
        default:
          break;
      }
    }
  } else if (pt.x < m_nDividerPos - 2) {
    m_nHoverArea = HOVER_PANES;
    const int nPanes = m_panes.GetCount();
    if (pt.x > 1 && pt.x < m_nDividerPos - 4 && nPanes > 0) {
      std::vector<int> offsets(static_cast<size_t>(nPanes));
      for (int i = 0; i < nPanes; ++i) offsets[static_cast<size_t>(i)] = m_panes.GetHeaderOffset(i);
      m_nHotPane = PaneHeaderFromPoint(offsets.data(), pt, 0, nPanes - 1);
    }
    // Entries are tried only when no header was hit, and only in the current pane, so at most one
    // of the two indices is set.
    if (m_nHotPane < 0) {
      CZELSketchPane* pPane = m_panes.GetAt(m_nCurrentPane);
      m_nHotPaneItem =
          pPane != nullptr ? pPane->HitTest(GetPaneBodyRect(m_nCurrentPane, GetPanesRect()), pt)
                           : -1;
    }
  } else {
    // What remains is a strip of five pixels: with the divider at 200, x from 198 to 202.
    m_nHoverArea = HOVER_DIVIDER;
  }

  if ((m_nHoverArea == HOVER_PAGE) != (nOldArea == HOVER_PAGE)) InvalidateCanvas();
  // Off the page nothing may stay hot. The eraser's selection goes too, as it only marks what lay
  // under the pointer.
  if (m_nHoverArea != HOVER_PAGE) {
    if (m_pHotObject != nullptr) {
      m_pHotObject->SetHot(FALSE);
      InvalidateObject(m_pHotObject);
      m_pHotObject = nullptr;
    }
    if (m_nTool == TOOL_ERASER && m_selection.GetCount() > 0) {
      InvalidateSelection(m_selection, FALSE, FALSE);
      m_selection.RemoveAll(TRUE);
    }
  }
  if (m_nHotButton != nOldButton) {
    InvalidateButton(nOldButton);
    InvalidateButton(m_nHotButton);
  }
  if (m_nHotPane != nOldPane || m_nHotPaneItem != nOldItem) {
    const RECT rcPanes = GetPanesRect();
    // Gathers the old and the new place into one rectangle. UnionRect ignores empty rectangles, so
    // a side with neither header nor entry adds nothing.
    RECT rc = {0, 0, 0, 0};
    auto add = [&](int nPane, int nItem) {
      RECT r = {0, 0, 0, 0};
      if (nPane >= 0) {
        const int y = m_panes.GetHeaderOffset(nPane);
        r = {rcPanes.left, y + 26, rcPanes.right, y + 59};
      } else if (nItem >= 0) {
        r = GetPaneItemRect(nItem);
      }
      ::UnionRect(&rc, &rc, &r);
    };
    add(nOldPane, nOldItem);
    add(m_nHotPane, m_nHotPaneItem);
    InvalidateArea(rc.left, rc.top, rc.right, rc.bottom);
  }
}
