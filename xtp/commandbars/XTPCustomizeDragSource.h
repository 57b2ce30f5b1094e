// The manager's customize drag: the bars that take drops, the drag loop
// with its cursors, and the bar under the mouse as the drag's target.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPCommandBar;
class CXTPCommandBars;
class CXTPControl;

// Drop effects between the drag source and the bars: 0 refused or dropped
// nowhere, 1 copied, 2 moved, 5 nothing to do (cancelled, or dropped on
// its own place).
enum XTPCustomizeDropEffect {
  xtpDropNone = 0,
  xtpDropCopy = 1,
  xtpDropMove = 2,
  xtpDropCancel = 5,
};

class CXTPCustomizeDragSource {
 public:
  explicit CXTPCustomizeDragSource(CXTPCommandBars* pCommandBars);
  // Registered bars outliving the source are told they are no longer.
  ~CXTPCustomizeDragSource();
  CXTPCustomizeDragSource(const CXTPCustomizeDragSource&) = delete;
  CXTPCustomizeDragSource& operator=(const CXTPCustomizeDragSource&) = delete;

  // Runs the drag of the control until it is dropped or cancelled; the
  // result is one of XTPCustomizeDropEffect.
  int DoDragDrop(CXTPControl* pControl, BOOL bForceCopy = FALSE);
  void RegisterBar(CXTPCommandBar* pBar);
  // Every occurrence of the bar goes.
  void UnregisterBar(CXTPCommandBar* pBar);
  BOOL IsRegistered(const CXTPCommandBar* pBar) const;

  HWND m_hwndCapture = nullptr;
  CXTPControl* m_pControl = nullptr;  // not owned
  BOOL m_bMove = FALSE;
  BOOL m_bForceCopy = FALSE;
  CXTPCommandBar* m_pTarget = nullptr;  // not owned
  CPoint m_ptStart = CPoint(0, 0);      // screen
  CArray<CXTPCommandBar*, CXTPCommandBar*> m_arrBars;  // not owned
  CXTPCommandBars* m_pCommandBars = nullptr;           // the owner
  HCURSOR m_hcurNoDrop = nullptr;
  HCURSOR m_hcurMove = nullptr;
  HCURSOR m_hcurCopy = nullptr;

 private:
  // Finds the registered bar under the screen point and moves the target.
  void TrackTarget(CPoint ptScreen);
  void UpdateCursor();
};
