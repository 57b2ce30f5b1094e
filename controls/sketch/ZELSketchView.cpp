// The Sketch control's view: the cursor, resizing, the scroll bars, the
// wheel, the toolbar's tooltip text and the four pickers of the toolbar.
#include <algorithm>
#include <cwchar>

#include "controls/sketch/ZELSketchCtrl.h"

namespace {

// Turns input from the toolbar pickers, the wheel and the scroll bars into changes of the view:
// m_fZoom, the scroll positions, and the line settings of the selection and the cursor point.
// Wheel turns run through the same handlers as the bars, which end in ScrollBy, or with Ctrl
// through StepZoom. The bars themselves hold the scroll position, so a zoom picked from the list
// lays them out again before moving them. Text being edited is committed before a scroll.
const float kZoomFactors[] = {0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 3.0f, 4.0f};
// Parallel to kWidthItems: the entry's index picks the width. The -1 belongs to Hairline;
// OnLineWidthChange raises it to 0 for the points but hands it unchanged to the selection.
const float kLineWidths[] = {-1.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f};

}  // namespace

// --- Zoom ---

BOOL CZELSketchCtrl::StepZoom(int nSteps) {
  // Positive steps zoom out, to suit OnMouseWheel, where a turn towards the user counts as
  // positive. Zero steps leave the zoom alone but still redraw and return TRUE.
  if (nSteps > 0) {
    // The zoom before the step decides: 0.8 gives 8 and may shrink to 0.6, which gives no more
    // than 6 and is refused.
    if (static_cast<int>(m_fZoom * 10.0f) <= 6) return FALSE;
    m_fZoom -= static_cast<float>(nSteps) * 0.2f;
  } else if (nSteps < 0) {
    m_fZoom += static_cast<float>(-nSteps) * 0.2f;
  }
  InvalidateCanvas();
  LayoutCanvasScrollBars();
  return TRUE;
}

void CZELSketchCtrl::ShowZoomInList() {
  WCHAR sz[32];
  swprintf(sz, 32, L"%d%%", static_cast<int>(m_fZoom * 100.0f));
  // Cleared first, so a zoom that wheel steps reached but the list lacks, such as 120%, leaves no
  // entry selected rather than a stale one.
  m_cbZoom.Select(-1);
  if (m_cbZoom.GetSafeHwnd() == nullptr) return;
  const int n = m_cbZoom.FindStringExact(-1, sz);
  if (n >= 0) m_cbZoom.Select(n);
}

// Keeps the page point at the canvas centre in place while the zoom changes. With a client area of
// 760 x 380 and the divider at 150, that centre is (456, 203), halfway between the divider or
// toolbar and the far edge.
void CZELSketchCtrl::ApplyZoomEntry() {
  const RECT rc = GetClientRect();
  const POINT ptCentre = {(rc.left + rc.right + 2 + m_nDividerPos) / 2,
                          (rc.top + rc.bottom + 26) / 2};
  float x, y;
  // Has to run before m_fZoom changes: the page point must come from the old zoom, and
  // PageToClient below then finds where the new zoom puts it.
  ClientToPage(ptCentre, x, y, FALSE);
  const int n = m_cbZoom.GetSelection();
  // With no entry selected (-1) the present zoom stays.
  if (n >= 0 && n < static_cast<int>(std::size(kZoomFactors))) m_fZoom = kZoomFactors[n];
  InvalidateCanvas();
  // The bars need the new zoom's range before they are moved, as Windows clamps a position to the
  // range in force. If the point lands at x = 500 instead of 456, the horizontal bar moves on by
  // 44.
  LayoutCanvasScrollBars();
  POINT pt;
  PageToClient(pt, x, y, FALSE);
  // PageToClient truncates as the centre's own (int) of the page point does.
  if (m_sbVert.GetSafeHwnd() != nullptr && m_sbVert.IsWindowVisible())
    m_sbVert.SetScrollPos(m_sbVert.GetScrollPos() + pt.y - ptCentre.y, TRUE);
  if (m_sbHorz.GetSafeHwnd() != nullptr && m_sbHorz.IsWindowVisible())
    m_sbHorz.SetScrollPos(m_sbHorz.GetScrollPos() + pt.x - ptCentre.x, TRUE);
}

void CZELSketchCtrl::OnZoomChange() {
  ApplyZoomEntry();
  CommitEditor();
  ActivateControl();
}

BOOL CZELSketchCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  POINT ptClient = pt;
  // The wheel message carries screen coordinates, while the toolbar and divider limits below are
  // in client ones.
  if (GetSafeHwnd() != nullptr) ::ScreenToClient(GetSafeHwnd(), &ptClient);
  if (ptClient.y < 27 || ptClient.x <= m_nDividerPos + 2) return FALSE;
  // Whole notches only, with the sign turned: -120 gives 1 (down), 240 gives -2, and 60 gives 0.
  const int nSteps = -(zDelta / WHEEL_DELTA);
  // Shift wins over Ctrl, but only while the horizontal bar shows; otherwise the message falls
  // through to zoom or vertical scrolling.
  if ((nFlags & MK_SHIFT) != 0 && m_sbHorz.GetSafeHwnd() != nullptr &&
      m_sbHorz.IsWindowVisible()) {
    if (nSteps != 0) OnHScroll(nSteps > 0 ? SB_LINERIGHT : SB_LINELEFT, 0, &m_sbHorz);
    return TRUE;
  }
  if ((nFlags & MK_CONTROL) != 0) {
    StepZoom(nSteps);
    ShowZoomInList();
    return TRUE;
  }
  if (m_sbVert.GetSafeHwnd() != nullptr && m_sbVert.IsWindowVisible() && nSteps != 0)
    OnVScroll(nSteps > 0 ? SB_LINEDOWN : SB_LINEUP, 0, &m_sbVert);
  return TRUE;
}

// --- Cursor ---

BOOL CZELSketchCtrl::OnSetCursor(CWnd*, UINT, UINT) {
  // The first match below wins, so the order is the priority: an open menu beats everything, and a
  // tracker handle beats the drawing tools and a hot object.
  HCURSOR hCursor = m_hCursorArrow;
  const bool bPaper = m_nHoverArea == HOVER_PAGE;
  if (m_bMenuShown) {
    hCursor = m_hCursorHand;
  } else if (m_nHoverArea == HOVER_DIVIDER) {
    hCursor = m_hCursorDivider;
  } else if (bPaper && m_nTool == TOOL_ERASER) {
    hCursor = m_hCursorEraser;
  } else if (bPaper && m_nTool == TOOL_TEXT_BOX) {
    hCursor = m_hCursorText;
  } else if (bPaper && m_nTrackerHandle >= 0 && m_nTrackerHandle <= 8) {
    // Handles 0 to 8 index the nine cursors that OnCreate fills in; the range test above guards
    // that array.
    hCursor = m_nTool == TOOL_EDIT_POINTS ? m_hCursorHand : m_aTrackerCursors[m_nTrackerHandle];
  } else if (bPaper && m_nTool >= TOOL_DRAW_LINE && m_nTool <= TOOL_DRAW_OVAL) {
    hCursor = nullptr;  // the control draws its cursor point
  } else if (bPaper && m_pHotObject != nullptr) {
    hCursor = m_hCursorHand;
  } else if (bPaper && m_nTool >= TOOL_PLACE_LABEL && m_nTool <= TOOL_PLACE_ICON &&
             m_panes.IsValidItem(m_nCurrentPane, m_panes.GetSelectedItem(m_nCurrentPane))) {
    hCursor = nullptr;  // the placed object follows the pointer
  } else if (m_nHoverArea == HOVER_PANES &&
             (m_nHotPane >= 0 || m_nHotPaneItem >= 0 || m_panes.WantsPress(m_nCurrentPane))) {
    hCursor = m_hCursorHand;
  }
  ::SetCursor(hCursor);
  // TRUE stops further processing, so the default handling can't put the class cursor back, which
  // matters most where the cursor is hidden.
  return TRUE;
}

// --- Size and children ---

void CZELSketchCtrl::OnSize(UINT nType, int cx, int cy) {
  CZELOleBase::OnSize(nType, cx, cy);  // stops the state animation too
  LayoutPanes();
  LayoutPaneScrollBar();
  LayoutCanvasScrollBars();
  // Last, because the editor is fitted to the canvas that results from the layout calls above.
  KeepEditorInCanvas();
}

void CZELSketchCtrl::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
  CZELOleBase::OnWindowPosChanging(lpwndpos);
  CWnd* children[] = {&m_sbPanes,     &m_sbVert,        &m_sbHorz,     &m_cbZoom,
                      &m_cbLineWidth, &m_cbLineStyle,   &m_cbPageSize};
  for (CWnd* p : children)
    if (p->GetSafeHwnd() != nullptr && p->IsWindowVisible()) p->Invalidate(TRUE);
}

void CZELSketchCtrl::OnReflectedNotify(NMHDR* pNMHDR, LRESULT* pResult) {
  // Only the toolbar's own tooltip is answered.
  if (pNMHDR->hwndFrom == m_toolTip.GetSafeHwnd() && pNMHDR->code == TTN_GETDISPINFOW)
    reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->lpszText =
        const_cast<LPWSTR>(m_aToolbarButtons[0].lpszTooltip);
  *pResult = 0;
}

// --- Scrolling ---

void CZELSketchCtrl::ScrollBy(CScrollBar& bar, UINT nSBCode, int nLine, int nPage) {
  if (bar.GetSafeHwnd() == nullptr) return;
  SCROLLINFO si = {};
  si.cbSize = sizeof(si);
  si.fMask = SIF_ALL;
  if (!bar.GetScrollInfo(&si, SIF_ALL)) return;
  const int p = si.nPos;
  // The highest position the thumb can reach, which is the range's maximum less the page size plus
  // 1: a maximum of 500 with a page of 101 gives 400.
  const int nLimit = bar.GetScrollLimit();
  switch (nSBCode) {
    case SB_LINELEFT:  // SB_LINEUP
      if (p < 1) return;
      // May fall below 0: 4 - 10 gives -6, which SetScrollInfo clamps to 0. Steps past the other
      // end are clamped in the same way.
      si.nPos = p - nLine;
      break;
    case SB_LINERIGHT:  // SB_LINEDOWN
      if (p >= nLimit) return;
      si.nPos = p + nLine;
      break;
    case SB_PAGELEFT:
      if (p < 1) return;
      si.nPos = p - nPage;
      break;
    case SB_PAGERIGHT:
      if (p >= nLimit) return;
      si.nPos = p + nPage;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      // The 32-bit track position is used because the scroll message itself carries only 16 bits
      // of it.
      si.nPos = si.nTrackPos;
      break;
    case SB_TOP:
      if (p < 1) return;
      si.nPos = 0;
      break;
    case SB_BOTTOM:
      if (p >= nLimit) return;
      si.nPos = nLimit;
      break;
    default:
      return;
  }
  // Only the position is written back; range and page size stay as the layout set them.
  si.fMask = SIF_POS;
  bar.SetScrollInfo(&si, TRUE);
}

void CZELSketchCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  CZELOleBase::OnHScroll(nSBCode, nPos, pScrollBar);
  // Before the scroll, because CommitTextFrom works out the text's page position from where the
  // edit window stands on the canvas.
  CommitEditor();
  ScrollBy(m_sbHorz, nSBCode, 10, 50);
  InvalidateCanvas();
}

void CZELSketchCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  CZELOleBase::OnVScroll(nSBCode, nPos, pScrollBar);
  CommitEditor();
  if (pScrollBar == nullptr) return;
  // Both vertical bars send this message, so the control ID tells the canvas bar from the panes
  // bar, whose steps are smaller.
  const int nId = pScrollBar->GetDlgCtrlID();
  if (nId == IDC_SKETCH_VERT_SCROLL) {
    ScrollBy(m_sbVert, nSBCode, 10, 50);
    InvalidateCanvas();
  } else if (nId == IDC_SKETCH_PANES_SCROLL) {
    ScrollBy(m_sbPanes, nSBCode, 1, 5);
    InvalidatePanes();
  }
}

// --- The pickers ---

void CZELSketchCtrl::OnLineWidthChange() {
  const int n = m_cbLineWidth.GetSelection();
  const float w = n >= 0 && n < static_cast<int>(std::size(kLineWidths)) ? kLineWidths[n] : 2.0f;
  SetSelectionLineWidth(w);
  m_ptCursor.m_fLineWidth = std::max(w, 0.0f);
  // The last point of the current shape changes together with the cursor point. An empty shape
  // asks for point -1, hence the null test.
  if (CZELSketchShape* pShape = GetCurrentShape()) {
    if (CZELSketchPoint* pLast = pShape->GetPointAt(pShape->GetPointCount() - 1))
      pLast->m_fLineWidth = std::max(w, 0.0f);
  }
  InvalidateCanvas();
  ActivateControl();
}

void CZELSketchCtrl::OnLineStyleChange() {
  const int s = m_cbLineStyle.GetSelection();
  // Unlike the width picker, which falls back to 2, no valid choice here means no change at all.
  if (s < 0 || s > 4) return;
  SetSelectionLineStyle(s);
  m_ptCursor.m_nLineStyle = s;
  if (CZELSketchShape* pShape = GetCurrentShape()) {
    if (CZELSketchPoint* pLast = pShape->GetPointAt(pShape->GetPointCount() - 1)) {
      pLast->m_nLineStyle = s;
      InvalidateObjects(pLast, &m_ptCursor);
    }
  }
  ActivateControl();
}

void CZELSketchCtrl::OnPageSizeChange() {
  SetPageSize(m_cbPageSize.GetSelection());
  InvalidateCanvas();
  ActivateControl();
}
