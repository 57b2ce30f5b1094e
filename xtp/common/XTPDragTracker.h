// The modal drag of a splitter or divider line: a thin rectangle follows
// the mouse along one axis inside bounds, shown inverted on a DC or as a
// translucent black window.
#ifndef ZEL_XTP_COMMON_XTPDRAGTRACKER_H
#define ZEL_XTP_COMMON_XTPDRAGTRACKER_H

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CDC;

class CXTPDragTracker {
 public:
  // bSolid: InvertRect rather than the halftone pattern. bDesktop: draw on
  // the desktop in screen coordinates, and allow the translucent window.
  CXTPDragTracker(BOOL bSolid, BOOL bDesktop);
  virtual ~CXTPDragTracker();

  // rcTracker, rcBound and ptStart in screen coordinates; bHorz: the line
  // moves along x. TRUE when the left button was released (rcTracker holds
  // the final place), FALSE when cancelled.
  BOOL Track(CWnd* pWnd, CRect& rcTracker, BOOL bHorz, CRect rcBound, CPoint ptStart);

 protected:
  typedef BOOL(WINAPI* PFNSETLAYEREDWINDOWATTRIBUTES)(HWND, COLORREF, BYTE, DWORD);

  // Drawing twice restores the screen.
  void DrawTrackerRect(const CRect& rect);
  BOOL IsTranslucentPossible() const;

 protected:
  CDC* m_pDC;
  BOOL m_bSolid;

 public:
  // Drawn with the moving rectangle for the whole drag; set before Track.
  CRect m_rcExtra;

 protected:
  CWnd* m_pWnd;
  BOOL m_bDesktop;
  CWnd* m_pLayeredWnd;
  PFNSETLAYEREDWINDOWATTRIBUTES m_pfnSetLayeredWindowAttributes;

 private:
  // The handle behind m_pWnd: the desktop's wrapper may be temporary.
  HWND m_hWndDC;
};

#endif
