// A toolbar's drag-and-drop helper: the modal mouse loop that moves a bar
// between the dock bars and the floating state, resizes a floating bar and
// toggles a bar between docked and floating. It remembers where the bar was
// last docked and floated so that it can go back there.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPToolBar;

class CXTPDockContext {
 public:
  explicit CXTPDockContext(CXTPToolBar* pBar);
  virtual ~CXTPDockContext() = default;
  CXTPDockContext(const CXTPDockContext&) = delete;
  CXTPDockContext& operator=(const CXTPDockContext&) = delete;

  // A drag from a screen point until the button goes up, Escape or the
  // capture is lost. A bar dragged off its dock bar keeps where it was.
  virtual void StartDrag(CPoint pt);
  // A border drag of a floating bar; nHitTest is HTLEFT to HTBOTTOMRIGHT.
  virtual void StartResize(int nHitTest, CPoint pt);
  // Floating to its last dock place, or docked to floating when the options
  // allow double-click floating; FALSE when nothing changed.
  virtual BOOL ToggleDocking();
  // FALSE when the mouse is captured already or the bar has no manager.
  virtual BOOL Track();

  // Moves the rectangle so that 10 pixels of it stay on the work area.
  static void KeepOnWorkArea(CRect& rc, const CRect& rcWork);
  // The work area of the monitor under the cursor.
  static void KeepOnWorkArea(CRect& rc);
  // Moves the rectangle onto the point when the point lies outside it.
  static void AdjustRectToPoint(CRect& rc, CPoint pt);

  CXTPToolBar* m_pBar;  // not owned
  int m_nHitTest = 0;   // 1 while moving, else the border being dragged
  CPoint m_ptLast = CPoint(0, 0);
  UINT m_uMRUDockPosition = 0;
  CRect m_rectMRUDockPos = CRect(0, 0, 0, 0);  // client coordinates of that dock bar
  CPoint m_ptMRUFloatPos = CPoint(0, 0);
  CRect m_rectDragDock = CRect(0, 0, 0, 0);
  CRect m_rectDragFloat = CRect(0, 0, 0, 0);

 protected:
  void Move(CPoint pt);
  void ResizeFloating(CPoint pt);
  // A dialog bar's border drag, docked or floating.
  void StretchDialogBar(CPoint pt);
};
