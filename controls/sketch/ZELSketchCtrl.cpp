// The Sketch control: registration, defaults, the tool switch and the
// overrides of the control base.
#include "controls/sketch/ZELSketchCtrl.h"

#include <cwchar>

#include "controls/sketch/ZELSketchPredrawnPropsDlg.h"
#include "server/ZELVersionExchange.h"
#include "mfc/ole/Members.h"

namespace {

// The toolbar button checked while a tool is current, -1 for none.
int ToolButton(int nTool) {
  // The numbers are positions in the toolbar table, where separators count too: 3 is "Draw" and 5
  // is "Comments". Tools without a case, such as the eraser, give -1, which SetButtonState
  // ignores.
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

// The values ToolButton can return apart from -1. SetTool clears exactly these before checking the
// new one, so a button added there must be added here too, or it stays checked after its tool is
// left.
constexpr int kToolButtons[] = {0, 1, 3, 5};

void CreateIconTitleFont(CZELFont& font) { SketchIconTitleFont(font, -11); }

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
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELSketchCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_MESSAGE(ZEL_WM_SKETCHCOMMITTEXT, OnCommitText)
ON_WM_NCHITTEST()
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_SETCURSOR()
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_WINDOWPOSCHANGING()
ON_WM_CONTEXTMENU()
ON_WM_MEASUREITEM()
ON_WM_DRAWITEM()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSELEAVE()
ON_WM_CAPTURECHANGED()
ON_WM_CANCELMODE()
ON_NOTIFY(TTN_GETDISPINFOW, 0, OnReflectedNotify)
ON_CBN_SELCHANGE(IDC_SKETCH_ZOOM, OnZoomChange)
ON_CBN_SELCHANGE(IDC_SKETCH_LINE_WIDTH, OnLineWidthChange)
ON_CBN_SELCHANGE(IDC_SKETCH_LINE_STYLE, OnLineStyleChange)
ON_CBN_SELCHANGE(IDC_SKETCH_PAGE_SIZE, OnPageSizeChange)
END_MESSAGE_MAP()

namespace {
// Live Sketch controls of the process.
int g_nSketchControls = 0;
}  // namespace

CZELSketchCtrl::CZELSketchCtrl() {
  // Paired with the decrement in the destructor. The plain int relies on controls being made and
  // destroyed on the user-interface thread.
  ++g_nSketchControls;
  InitializeIIDs(&DIID__DZELSketch, &DIID__DZELSketchEvents);
  // Each control changes the states of its own copy, never the shared table. The entries that
  // start checked, "Draw", "Snap to Grid" and "Line", agree with the member defaults
  // TOOL_DRAW_SHAPE, m_bSnapToGrid and SKETCH_LINE_STRAIGHT; a change to one side needs the same
  // change on the other.
  for (int i = 0; i < SKETCH_TOOLBAR_BUTTONS; ++i) m_aToolbarButtons[i] = s_aToolbarDefaults[i];
  CreateIconTitleFont(m_fontToolbar);
  CreateIconTitleFont(m_fontPaneHeader);
  m_fontPaneHeader.SetBold(TRUE);
  CreateIconTitleFont(m_fontEditBox);
  m_fontEditBox.SetPointSize(7);
  CreateIconTitleFont(m_fontEditBoxBold);
  m_fontEditBoxBold.SetPointSize(7);
  m_fontEditBoxBold.SetBold(TRUE);
  // The cursor point carries the line attributes alongside the members, so the two must start
  // equal. SetTool also writes them in pairs.
  m_ptCursor.m_nLineType = m_nLineType;
  m_ptCursor.m_nLineArrow = m_nLineArrow;
  // Made once with the control rather than with its window: a window made
  // again would add a second tool pane, and Panes set before the window
  // would lose its first pane to RemoveAllButFirst.
  CreateToolPane();
}

CZELSketchCtrl::~CZELSketchCtrl() {
  // The registry's pictures must go while GDI+ runs: the library shuts GDI+
  // down before its static objects are destroyed.
  if (--g_nSketchControls == 0) CZELSketchIcon::DeleteAllIcons();
}

void CZELSketchCtrl::DoPropExchange(CPropExchange* pPX) { ZELExchangeVersionOnly(pPX); }

LRESULT CZELSketchCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= WM_MOUSEFIRST && message <= 0x20E) {
    if (m_toolTip.GetSafeHwnd() != nullptr) {
      // The tooltip control needs a whole MSG, but a window procedure gets only its parts, so one
      // is rebuilt here. The time and the screen position are those of this moment, not of the
      // moment the message was posted.
      MSG msg = {GetSafeHwnd(), message, wParam, lParam, ::GetTickCount(), {0, 0}};
      ::GetCursorPos(&msg.pt);
      m_toolTip.RelayEvent(&msg);
    }
  } else if (message == ZEL_WM_SKETCHSETCURSOR) {
    // A move by nothing makes the system ask for the cursor again.
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Without MOUSEEVENTF_ABSOLUTE the system reads dx and dy as a distance, so the zeros from the
    // initialiser mean no movement rather than a corner of the screen.
    input.mi.dwFlags = MOUSEEVENTF_MOVE;
    input.mi.time = ::GetTickCount();
    ::SendInput(1, &input, sizeof(input));
  }
  // Both branches above only look at the message or add to it. It still goes on to the base and so
  // to the message map.
  return CZELOleBase::WindowProc(message, wParam, lParam);
}

void CZELSketchCtrl::InvalidateControl() {
  if (GetSafeHwnd() != nullptr) Invalidate(TRUE);
}

void CZELSketchCtrl::InvalidateButton(int nButton) {
  // The -1 that m_nHotButton holds when nothing is hot ends here, so callers need not test for it.
  if (nButton < 0 || nButton >= SKETCH_TOOLBAR_BUTTONS) return;
  const TOOLBAR_BUTTON& b = m_aToolbarButtons[nButton];
  // For button 3 this is x 54 to 77 and y 2 to 24. The right and bottom edges are exclusive, so
  // the separator that begins at 77 is not touched.
  InvalidateArea(b.x, SKETCH_TOOLBAR_TOP, b.x + b.width, SKETCH_TOOLBAR_BOTTOM);
}

// Repaints just the one button. SetTool writes the states directly in its main path because it
// repaints the whole control afterwards.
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
  // What is released depends on the drag. During a button or header drag the hot index is kept, so
  // the operation still knows what it began on; only with no drag is the hot state itself cleared.
  if (m_nDragState == DRAG_BUTTON) {
    // The drag goes on; only the pressed look is released.
    if (m_nHotButton >= 0 && m_nHotButton < SKETCH_TOOLBAR_BUTTONS &&
        m_aToolbarButtons[m_nHotButton].state == 1)
      SetButtonState(m_nHotButton, 0);
  } else if (m_nDragState == DRAG_PANE_HEADER) {
    CZELSketchPane* pPane = m_panes.GetAt(m_nHotPane);
    if (pPane != nullptr && pPane->m_bHeaderPressed) {
      pPane->m_bHeaderPressed = 0;
      InvalidatePanes();
    }
  } else if (m_nDragState == DRAG_NONE) {
    // The old button must be invalidated before its index is lost, or its hot look would have no
    // area to repaint.
    InvalidateButton(m_nHotButton);
    m_nHotButton = -1;
    if (m_nHotPane != -1 || m_nHotPaneItem != -1) {
      m_nHotPane = -1;
      m_nHotPaneItem = -1;
      InvalidatePanes();
    }
  }
  // Done for every drag state, including those that have no branch above, such as the divider and
  // the tracker.
  m_nHoverArea = HOVER_NONE;
  InvalidateControl();
  CZELOleBase::OnMouseExit();
}

// Works in three steps: leave the old tool while m_nTool still names it, switch the number and the
// toolbar buttons, then prepare the new tool. Code that ends an operation belongs in the first
// switch, code that sets one up in the second.
void CZELSketchCtrl::SetTool(int nTool) {
  // The range test relies on the tool values being contiguous from TOOL_SELECT (0) to
  // TOOL_PLACE_ICON (10).
  if (nTool < TOOL_SELECT || nTool > TOOL_PLACE_ICON) return;
  // Choosing the current tool again runs no leaving step, so a shape being drawn goes on and
  // m_nPreviousTool is kept. Only the button's checked state is set again.
  if (nTool == m_nTool) {
    SetButtonState(ToolButton(nTool), 2);
    return;
  }
  m_nPreviousTool = m_nTool;
  m_bSpaceSelect = false;

  switch (m_nTool) {
    case TOOL_SELECT:
    case TOOL_EDIT_POINTS:
      CommitEditor();
      m_selection.RemoveAll(TRUE);
      break;
    case TOOL_TEXT_BOX:
      CommitEditor();
      break;
    // Counterpart of the eraser case in the second switch: the undo group is closed and the
    // selection reports its changes again. If the flag stayed false, later tools would work with a
    // silent selection.
    case TOOL_ERASER:
      m_undo.EndGroup();
      m_selection.m_bNotify = true;
      break;
    case TOOL_DRAW_LINE:
    case TOOL_DRAW_SHAPE:
    case TOOL_DRAW_RECTANGLE:
    case TOOL_DRAW_OVAL:
      FinishShape();
      break;
    default:
      break;
  }

  m_nTool = nTool;
  // Clears all of them rather than the old tool's button only, so the result does not depend on
  // which tool was left.
  for (int b : kToolButtons) m_aToolbarButtons[b].state = 0;

  switch (nTool) {
    case TOOL_ERASER:
      // One erasing gesture stays one undo step.
      m_selection.m_bNotify = false;
      break;
    // The box tools draw with straight lines and no arrows, so both the control's attributes and
    // the cursor point's copies are reset before the line controls are refreshed.
    case TOOL_DRAW_RECTANGLE:
    case TOOL_DRAW_OVAL:
      if (m_nLineArrow != SKETCH_ARROW_NONE)
        m_ptCursor.m_nLineArrow = m_nLineArrow = SKETCH_ARROW_NONE;
      if (m_nLineType != SKETCH_LINE_STRAIGHT)
        m_ptCursor.m_nLineType = m_nLineType = SKETCH_LINE_STRAIGHT;
      UpdateLineControls();
      break;
    case TOOL_PLACE_LABEL:
    case TOOL_PLACE_PREDRAWN:
    case TOOL_PLACE_ICON:
      // The object's own flag must be cleared while the pointer is still there; afterwards nothing
      // here could reach the object to end its hot look.
      if (m_pHotObject != nullptr) m_pHotObject->SetHot(FALSE);
      m_pHotObject = nullptr;
      break;
    default:
      break;
  }
  // Drawing a shape checks button 3. Drawing a line gives -1, so no tool button is checked then.
  if (ToolButton(nTool) >= 0) m_aToolbarButtons[ToolButton(nTool)].state = 2;
  InvalidateControl();
  UpdateLineControls();
}

CZELSketchShape* CZELSketchCtrl::GetCurrentShape() {
  // The current shape is an index into the shapes layer, not a pointer. Code that removes shapes
  // must keep it in step, as ReverseAction does when an undone addition leaves it past the end.
  return m_layers.shapes.GetAt(m_nCurrentShape);
}

RECT CZELSketchCtrl::GetClientRect() {
  RECT rc = {0, 0, 0, 0};
  // The :: is needed because this member hides the API function of the same name. Without a window
  // the rectangle stays empty.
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

// --- Drawing a shape ---

CZELSketchShape* CZELSketchCtrl::StartShape() {
  auto* pShape = new CZELSketchShape;
  m_nCurrentShape = m_layers.shapes.Add(pShape);
  auto* pAction = new CZELSketchActionAddObject(pShape);
  m_undo.AddAction(pAction);
  // Kept so that DropOnePointShape can later tell whether the step that made this shape is still
  // on top of the history.
  m_pShapeStartAction = pAction;
  return pShape;
}

CZELSketchPoint* CZELSketchCtrl::AddPointToCurrentShape(const CZELSketchPoint& point,
                                                        BOOL bAppend) {
  CZELSketchShape* pShape = GetCurrentShape();
  if (pShape == nullptr) return nullptr;
  // The caller's point is only a pattern and stays unchanged; the drawing gets its own copy, which
  // starts without an owner whatever shape the pattern belonged to.
  CZELSketchPoint* pPoint = point.Clone();
  pPoint->m_pOwnerShape = nullptr;
  m_layers.points.Add(pPoint);
  // The action names the shape by its layer index and the point by its address. Undo looks the
  // shape up again by that index.
  auto* pAction = new CZELSketchActionAddPoint(m_nCurrentShape, pPoint, pPoint->m_nLineType,
                                               pPoint->m_nLineArrow);
  // Appending puts the point into the step already on top, so that one undo takes back both;
  // adding begins a step of its own.
  if (bAppend)
    m_undo.AppendAction(pAction);
  else
    m_undo.AddAction(pAction);
  pShape->AddPoint(pPoint);
  return pPoint;
}

void CZELSketchCtrl::FinishShape() {
  CZELSketchShape* pShape = GetCurrentShape();
  // Only a count of exactly 1 is dropped. This must come before the two resets below, because
  // DropOnePointShape still reads m_pShapeStartAction.
  if (pShape != nullptr && pShape->GetPointCount() == 1) DropOnePointShape(pShape);
  m_nCurrentShape = -1;
  m_pShapeStartAction = nullptr;
}

// Clears the three places here that keep plain pointers to drawing objects. It must run before the
// object is deleted or taken out, or the selection, the rubber band or the hot object would keep
// pointing at it.
void CZELSketchCtrl::Forget(CZELSketchObject* pObject) {
  m_selection.Remove(pObject);
  m_rubberBandObjects.Remove(pObject);
  if (m_pHotObject == pObject) m_pHotObject = nullptr;
}

void CZELSketchCtrl::DropOnePointShape(CZELSketchShape* pShape) {
  // Fetched first, because RemoveLastPoint below takes away the shape's only link to it.
  CZELSketchPoint* pPoint = pShape->GetPointAt(0);
  Forget(pShape);
  Forget(pPoint);
  // The history holds the remembered action only while it is alive.
  const bool bStartedOnTop =
      m_undo.IsInTopStep(m_pShapeStartAction) &&
      m_pShapeStartAction->GetType() == SKETCH_ACTION_ADD_OBJECT &&
      static_cast<const CZELSketchActionAddObject*>(m_pShapeStartAction)->m_pObject == pShape;
  if (bStartedOnTop) {
    // The shape gives up its point before it is deleted; the point is then disposed of separately,
    // by its layer or directly, so it is freed once.
    pShape->RemoveLastPoint();
    m_layers.shapes.RemoveAt(pShape->GetLayerIndex(), TRUE);
    if (m_layers.points.Holds(pPoint))
      m_layers.points.RemoveAt(pPoint->GetLayerIndex(), TRUE);
    else
      delete pPoint;
    // The objects are gone for good, so their step must go as well. Left in the history, its
    // actions would point at deleted objects.
    m_undo.DiscardLastStep();
    return;
  }
  // A shape the drawing already held (continued, not made in the top step)
  // goes as a recorded removal: discarding the top step would drop another
  // step, and deleting the shape would lose it beyond undo. The shape keeps
  // its point, so one undo brings both back whole.
  bool bRecorded = false;
  // Read while the point is still in its layer, since undo needs this index to put it back at the
  // same depth.
  const int nPoint = pPoint->GetLayerIndex();
  if (m_layers.points.Holds(pPoint)) {
    m_layers.points.RemoveAt(nPoint, FALSE);
    m_undo.AddAction(new CZELSketchActionRemoveObject(pPoint, nPoint));
    bRecorded = true;
  }
  const int nShape = pShape->GetLayerIndex();
  m_layers.shapes.RemoveAt(nShape, FALSE);
  auto* pAction = new CZELSketchActionRemoveObject(pShape, nShape);
  // With the point's removal already recorded, the shape's joins that step. If the points layer
  // did not hold the point, the shape's removal is the first action and starts the step itself.
  if (bRecorded)
    m_undo.AppendAction(pAction);
  else
    m_undo.AddAction(pAction);
}

// --- Undo and redo of the plain actions ---

BOOL CZELSketchCtrl::UndoStep() {
  if (!m_undo.CanUndo()) return FALSE;
  // The history hands out one action at a time. An action whose type is not above
  // SKETCH_ACTION_AUTO marks the step's boundary and is not reversed. The result is followed
  // without a null test, which is why CanUndo must be asked first.
  for (CZELSketchAction* p = m_undo.Undo(); p->GetType() > SKETCH_ACTION_AUTO; p = m_undo.Undo())
    ReverseAction(p);
  return TRUE;
}

BOOL CZELSketchCtrl::RedoStep() {
  if (!m_undo.CanRedo()) return FALSE;
  // Same walk as in UndoStep, in the other direction and with the same need for the test before
  // it.
  for (CZELSketchAction* p = m_undo.Redo(); p->GetType() > SKETCH_ACTION_AUTO; p = m_undo.Redo())
    ReapplyAction(p);
  return TRUE;
}

void CZELSketchCtrl::ReverseAction(CZELSketchAction* pAction) {
  switch (pAction->GetType()) {
    case SKETCH_ACTION_ADD_OBJECT: {
      auto* a = static_cast<CZELSketchActionAddObject*>(pAction);
      CZELSketchObject* p = a->m_pObject;
      if (!m_layers.Holds(p)) return;
      if (p->GetKind() == SKETCH_KIND_POINT) {
        auto* pPoint = static_cast<CZELSketchPoint*>(p);
        CZELSketchShape* pOwner = pPoint->m_pOwnerShape;
        // The shape must let go of the point before the layer does, or it would go on drawing a
        // point that is no longer in the drawing.
        if (pOwner != nullptr) pOwner->RemovePointAt(pOwner->FindPoint(pPoint));
      }
      m_layers.Detach(p);
      // Marks that this undo took the object out. ReapplyAction brings back only objects with the
      // mark, so a reversal that returned early has nothing to redo.
      a->m_bOut = true;
      // With three shapes and the last one current (index 2), undoing its addition leaves a count
      // of 2, so the index no longer names a shape and becomes -1.
      if (p->GetKind() == SKETCH_KIND_SHAPE && m_nCurrentShape >= m_layers.shapes.GetCount())
        m_nCurrentShape = -1;
      m_selection.Remove(p);
      return;
    }
    case SKETCH_ACTION_ADD_POINT: {
      auto* a = static_cast<CZELSketchActionAddPoint*>(pAction);
      if (!m_layers.points.Holds(a->m_pPoint)) return;
      // A missing shape does not stop the undo: the point still leaves the points layer below.
      if (CZELSketchShape* pShape = m_layers.shapes.GetAt(a->m_nShapeIndex))
        pShape->RemovePointAt(pShape->FindPoint(a->m_pPoint));
      m_layers.points.RemoveAt(a->m_pPoint->GetLayerIndex(), FALSE);
      a->m_bOut = true;
      m_selection.Remove(a->m_pPoint);
      return;
    }
    case SKETCH_ACTION_INSERT_POINT: {
      auto* a = static_cast<CZELSketchActionInsertPoint*>(pAction);
      if (!m_layers.points.Holds(a->m_pPoint)) return;
      // The list holds the layer indexes of inserted points, newest last, so undoing an insertion
      // drops its last entry. The point's place in its shape is handled by
      // SKETCH_ACTION_INSERT_SHAPE_POINT, not here.
      if (m_aInsertedPoints.GetSize() > 0)
        m_aInsertedPoints.RemoveAt(m_aInsertedPoints.GetSize() - 1);
      m_layers.points.RemoveAt(a->m_pPoint->GetLayerIndex(), FALSE);
      a->m_bOut = true;
      m_selection.Remove(a->m_pPoint);
      return;
    }
    case SKETCH_ACTION_REMOVE_OBJECT: {
      auto* a = static_cast<CZELSketchActionRemoveObject*>(pAction);
      if (!m_layers.Holds(a->m_pObject)) {
        // Back at its place, or at the nearest end: never left unowned.
        const int nCount = m_layers.CountFor(a->m_pObject);
        // With five objects in the layer, a recorded index of 7 becomes 5, which is the end, and
        // -1 becomes 0.
        const int nPos = a->m_nIndex < 0 ? 0 : (a->m_nIndex > nCount ? nCount : a->m_nIndex);
        m_layers.InsertAt(nPos, a->m_pObject);
      }
      // Asked of the layers rather than assumed, so the mark stays set if the insertion did not
      // take place.
      a->m_bOut = !m_layers.Holds(a->m_pObject);
      return;
    }
    case SKETCH_ACTION_INSERT_SHAPE_POINT: {
      auto* a = static_cast<CZELSketchActionInsertShapePoint*>(pAction);
      CZELSketchShape* pShape = m_layers.shapes.GetAt(a->m_nShapeIndex);
      if (pShape != nullptr && a->m_nPosition >= 0) pShape->RemovePointAt(a->m_nPosition);
      return;
    }
    // Changes only the shape's list of points. Whether the point is in the points layer is the
    // business of the object and point actions.
    case SKETCH_ACTION_REMOVE_SHAPE_POINT: {
      auto* a = static_cast<CZELSketchActionRemoveShapePoint*>(pAction);
      if (CZELSketchShape* pShape = m_layers.shapes.GetAt(a->m_nShapeIndex))
        pShape->InsertPointAt(a->m_nPosition, a->m_pPoint);
      return;
    }
    case SKETCH_ACTION_REMOVE_LAST_SHAPE_POINT: {
      auto* a = static_cast<CZELSketchActionRemoveLastShapePoint*>(pAction);
      if (CZELSketchShape* pShape = m_layers.shapes.GetAt(a->m_nShapeIndex))
        pShape->AddPoint(a->m_pPoint);
      return;
    }
    case SKETCH_ACTION_CHANGE_SHAPE_CLOSED: {
      auto* a = static_cast<CZELSketchActionChangeShapeClosed*>(pAction);
      CZELSketchShape* pShape = m_layers.shapes.GetAt(a->m_nShapeIndex);
      if (pShape == nullptr) return;
      // m_bClosed is the state the recorded change led to. Undoing an opening closes the shape
      // again, and the closing segment needs its line type and arrow back; undoing a closing
      // removes that segment, so there is nothing to restore.
      if (!a->m_bClosed) {
        pShape->SetLastLineType(a->m_nLineType);
        pShape->SetLastLineArrow(a->m_nLineArrow);
      }
      pShape->m_bClosed = !a->m_bClosed;
      return;
    }
    case SKETCH_ACTION_CHANGE_SHAPE_ORDER: {
      auto* a = static_cast<CZELSketchActionChangeShapeOrder*>(pAction);
      if (CZELSketchShape* pShape = m_layers.shapes.GetAt(a->m_nShapeIndex))
        pShape->SetStartPoint(a->m_nUndoIndex);
      return;
    }
    case SKETCH_ACTION_REVERSE_SHAPE_ORDER: {
      auto* a = static_cast<CZELSketchActionReverseShapeOrder*>(pAction);
      // Reversing twice gives the first order again, so undo and redo make the same call.
      if (CZELSketchShape* pShape = m_layers.shapes.GetAt(a->m_nShapeIndex)) pShape->Reverse();
      return;
    }
    default:
      return;
  }
}

void CZELSketchCtrl::ReapplyAction(CZELSketchAction* pAction) {
  switch (pAction->GetType()) {
    case SKETCH_ACTION_ADD_OBJECT: {
      auto* a = static_cast<CZELSketchActionAddObject*>(pAction);
      // Only what this action's undo took out comes back.
      if (!a->m_bOut || m_layers.Append(a->m_pObject) < 0) return;
      // Cleared only after the layer has accepted the object; a refused one keeps its mark.
      a->m_bOut = false;
      if (a->m_pObject->GetKind() == SKETCH_KIND_POINT) {
        // This action records no shape index, so a point rejoins whichever shape is current.
        // SKETCH_ACTION_ADD_POINT finds its shape by the recorded index instead.
        if (CZELSketchShape* pShape = GetCurrentShape())
          pShape->AddPoint(static_cast<CZELSketchPoint*>(a->m_pObject));
      }
      return;
    }
    case SKETCH_ACTION_ADD_POINT: {
      auto* a = static_cast<CZELSketchActionAddPoint*>(pAction);
      if (!a->m_bOut || m_layers.points.Add(a->m_pPoint) < 0) return;
      a->m_bOut = false;
      CZELSketchShape* pShape = m_layers.shapes.GetAt(a->m_nShapeIndex);
      // The search keeps a point the shape already lists from being added twice.
      if (pShape != nullptr && pShape->FindPoint(a->m_pPoint) < 0) pShape->AddPoint(a->m_pPoint);
      return;
    }
    case SKETCH_ACTION_INSERT_POINT: {
      auto* a = static_cast<CZELSketchActionInsertPoint*>(pAction);
      if (!a->m_bOut) return;
      const int nIndex = m_layers.points.Add(a->m_pPoint);
      if (nIndex < 0) return;
      a->m_bOut = false;
      // The point may return at another index than before, so the new one is stored, not the old.
      m_aInsertedPoints.Add(nIndex);
      return;
    }
    case SKETCH_ACTION_REMOVE_OBJECT: {
      auto* a = static_cast<CZELSketchActionRemoveObject*>(pAction);
      // An object that is in no layer cannot be detached, and its mark is then left as it was.
      if (m_layers.Detach(a->m_pObject)) a->m_bOut = true;
      return;
    }
    case SKETCH_ACTION_INSERT_SHAPE_POINT: {
      auto* a = static_cast<CZELSketchActionInsertShapePoint*>(pAction);
      if (CZELSketchShape* pShape = m_layers.shapes.GetAt(a->m_nShapeIndex))
        pShape->InsertPointAt(a->m_nPosition, a->m_pPoint);
      return;
    }
    case SKETCH_ACTION_REMOVE_SHAPE_POINT: {
      auto* a = static_cast<CZELSketchActionRemoveShapePoint*>(pAction);
      CZELSketchShape* pShape = m_layers.shapes.GetAt(a->m_nShapeIndex);
      if (pShape != nullptr && a->m_nPosition >= 0) pShape->RemovePointAt(a->m_nPosition);
      return;
    }
    case SKETCH_ACTION_REMOVE_LAST_SHAPE_POINT: {
      auto* a = static_cast<CZELSketchActionRemoveLastShapePoint*>(pAction);
      if (CZELSketchShape* pShape = m_layers.shapes.GetAt(a->m_nShapeIndex))
        pShape->RemoveLastPoint();
      return;
    }
    case SKETCH_ACTION_CHANGE_SHAPE_CLOSED: {
      auto* a = static_cast<CZELSketchActionChangeShapeClosed*>(pAction);
      CZELSketchShape* pShape = m_layers.shapes.GetAt(a->m_nShapeIndex);
      if (pShape == nullptr) return;
      // The mirror of the undo case: here the shape becomes closed when m_bClosed is true, so that
      // is when the closing segment's attributes are set.
      if (a->m_bClosed) {
        pShape->SetLastLineType(a->m_nLineType);
        pShape->SetLastLineArrow(a->m_nLineArrow);
      }
      pShape->m_bClosed = a->m_bClosed;
      return;
    }
    case SKETCH_ACTION_CHANGE_SHAPE_ORDER: {
      auto* a = static_cast<CZELSketchActionChangeShapeOrder*>(pAction);
      if (CZELSketchShape* pShape = m_layers.shapes.GetAt(a->m_nShapeIndex))
        pShape->SetStartPoint(a->m_nStartIndex);
      return;
    }
    case SKETCH_ACTION_REVERSE_SHAPE_ORDER: {
      auto* a = static_cast<CZELSketchActionReverseShapeOrder*>(pAction);
      if (CZELSketchShape* pShape = m_layers.shapes.GetAt(a->m_nShapeIndex)) pShape->Reverse();
      return;
    }
    default:
      return;
  }
}

// --- The predrawn library ---

int CZELSketchCtrl::AddPredrawnDefinition(CZELSketchPredrawnObject* pObject) {
  // On -1 the library has not taken the object, which stays with the caller. The test for a held
  // one is by identity, so two definitions may share a name.
  if (pObject == nullptr || m_predrawnLibrary.Holds(pObject)) return -1;
  // Inserts before the first greater name, so an equal name goes after those already there. With
  // "A" and "C" held, "B" lands at index 1. Capitals sort before small letters: "Zebra" comes
  // before "apple".
  for (int i = 0; i < m_predrawnLibrary.GetCount(); ++i) {
    // Ordinal: UTF-16 code units compared as unsigned numbers.
    if (wcscmp(m_predrawnLibrary.GetAt(i)->m_strName, pObject->m_strName) > 0) {
      m_predrawnLibrary.InsertAt(i, pObject);
      return i;
    }
  }
  return m_predrawnLibrary.Add(pObject);
}

void CZELSketchCtrl::EditPredrawnDefinition(int nIndex) {
  CZELSketchPredrawnObject* pEntry = m_predrawnLibrary.GetAt(nIndex);
  // An index outside the library gives NULL and ends here as well.
  if (pEntry == nullptr || !pEntry->m_bAllowModify) return;
  CZELSketchPredrawnPropsDlg dlg(this);
  dlg.m_strName = pEntry->m_strName;
  dlg.m_bResizeWidth = pEntry->m_bAllowResizeWidth;
  dlg.m_bResizeHeight = pEntry->m_bAllowResizeHeight;
  dlg.m_bBlocksBehind = pEntry->m_bBlocksBehind;
  dlg.m_bAllowDelete = pEntry->m_bAllowDelete;
  dlg.m_bAllowModify = pEntry->m_bAllowModify;
  dlg.m_nInflateLeft = pEntry->m_rcInflate.left;
  dlg.m_nInflateTop = pEntry->m_rcInflate.top;
  dlg.m_nInflateRight = pEntry->m_rcInflate.right;
  dlg.m_nInflateBottom = pEntry->m_rcInflate.bottom;
  dlg.m_nHotSpotX = pEntry->m_ptHotSpot.x;
  dlg.m_nHotSpotY = pEntry->m_ptHotSpot.y;
  // The dialog worked on copies of the values, so cancelling leaves the entry untouched.
  if (dlg.DoModal() != IDOK) return;
  // The host may have replaced the library while the dialog was open.
  nIndex = m_predrawnLibrary.Find(pEntry);
  if (nIndex < 0) return;
  // Remembered as a pointer because the move below shifts indexes. With A, B, C and C chosen (2),
  // renaming A to D gives B, C, D, and the choice becomes 1.
  CZELSketchPredrawnObject* pChosen = m_predrawnLibrary.GetAt(m_nSelectedPredrawn);
  // The entry leaves the library, undeleted, before it is renamed: AddPredrawnDefinition refuses
  // one still held, and its new name decides where it goes.
  m_predrawnLibrary.RemoveAt(nIndex, FALSE);
  const RECT rcInflate = {dlg.m_nInflateLeft, dlg.m_nInflateTop, dlg.m_nInflateRight,
                          dlg.m_nInflateBottom};
  pEntry->SetProperties(dlg.m_strName, dlg.m_bBlocksBehind != FALSE, dlg.m_bResizeWidth != FALSE,
                        dlg.m_bResizeHeight != FALSE, dlg.m_bAllowDelete != FALSE,
                        dlg.m_bAllowModify != FALSE, rcInflate, dlg.m_nHotSpotX, dlg.m_nHotSpotY);
  AddPredrawnDefinition(pEntry);
  if (pChosen != nullptr) m_nSelectedPredrawn = m_predrawnLibrary.Find(pChosen);
  InvalidateControl();
}
