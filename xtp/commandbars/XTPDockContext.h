// The drag-and-drop helper of one toolbar: moving it between the dock bars
// and the floating state, resizing a floating bar, toggling docked and
// floating. Here only what the toolbar calls and reads.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPToolBar;

class CXTPDockContext {
 public:
  explicit CXTPDockContext(CXTPToolBar* pBar);
  virtual ~CXTPDockContext();
  CXTPDockContext(const CXTPDockContext&) = delete;
  CXTPDockContext& operator=(const CXTPDockContext&) = delete;

  virtual void StartDrag(CPoint pt);
  // A border resize for the hit code (HTLEFT to HTBOTTOMRIGHT).
  virtual void StartResize(int nHitTest, CPoint pt);
  virtual BOOL ToggleDocking();
  virtual BOOL Track();

  CXTPToolBar* m_pBar;  // not owned
  int m_nHitTest = 0;
  CPoint m_ptLast = CPoint(0, 0);
  int m_uMRUDockPosition = 0;
  CRect m_rectMRUDockPos = CRect(0, 0, 0, 0);
  CPoint m_ptMRUFloatPos = CPoint(0, 0);
  CRect m_rectDragDock = CRect(0, 0, 0, 0);
  CRect m_rcFloat = CRect(0, 0, 0, 0);  // screen; its size is the floating size
};
