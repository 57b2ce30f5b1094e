// Where the cursor is over the calendar window, for the drawing's hot
// states. While a paint scope lives, every reading for its window answers
// the point read when the scope began: a month view's days read the cursor
// about 80 times a paint, and under Wine each reading is a server round
// trip.
#pragma once

#include <windows.h>

class CXTPCalendarThemeCursor {
 public:
  // The cursor in hWnd's client coordinates; FALSE when it cannot be had.
  static BOOL GetClientPoint(HWND hWnd, POINT* pPoint);

  // Scopes nest; a null window leaves the readings as they are.
  class CPaintScope {
   public:
    explicit CPaintScope(HWND hWnd);
    ~CPaintScope();
    CPaintScope(const CPaintScope&) = delete;
    CPaintScope& operator=(const CPaintScope&) = delete;

   private:
    HWND m_hOuterWnd;
    POINT m_ptOuter;
    BOOL m_bOuterValid;
  };

  // Test seam: the cursor source (null: GetCursorPos).
  typedef BOOL(WINAPI* PFNGETCURSORPOS)(LPPOINT lpPoint);
  static void SetGetCursorPosFunction(PFNGETCURSORPOS pfn);
};
