// The message-handler base of the calendar's views, days, groups and view
// events: each node names its children, and the base hands every message
// down to them.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/CmdTarget.h"

class CXTPCalendarWMHandler : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPCalendarWMHandler)
 public:
  CXTPCalendarWMHandler() = default;
  ~CXTPCalendarWMHandler() override = default;

  virtual int GetChildHandlersCount() { return 0; }
  virtual CXTPCalendarWMHandler* GetChildHandlerAt(int /*nIndex*/) { return nullptr; }

  // Offered to the children in order; the first that answers TRUE ends the
  // pass with TRUE.
  virtual BOOL OnLButtonDown(UINT nFlags, CPoint point);
  virtual BOOL OnLButtonUp(UINT nFlags, CPoint point);
  virtual BOOL OnLButtonDblClk(UINT nFlags, CPoint point);
  // Handed to every child.
  virtual void OnMouseMove(UINT nFlags, CPoint point);
  virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  virtual BOOL OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  virtual BOOL OnTimer(UINT_PTR uTimerID);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual void OnPostAdjustLayout();
  // Ends a node's interaction state; reaches every child.
  virtual void OnBeforeDestroy();

  // The node's own clean-up before the object goes.
  void OnFinalRelease() override;

 protected:
  // The two forwarding rules; the count is read once, so children added or
  // removed during a pass are not seen by it.
  template <class F>
  BOOL ForFirstChild(F fn) {
    const int nCount = GetChildHandlersCount();
    for (int i = 0; i < nCount; ++i) {
      CXTPCalendarWMHandler* pChild = GetChildHandlerAt(i);
      if (pChild && fn(pChild)) return TRUE;
    }
    return FALSE;
  }
  template <class F>
  void ForEachChild(F fn) {
    const int nCount = GetChildHandlersCount();
    for (int i = 0; i < nCount; ++i) {
      CXTPCalendarWMHandler* pChild = GetChildHandlerAt(i);
      if (pChild) fn(pChild);
    }
  }
};
