/*
 * Reads the cursor position in a window's client coordinates and lets a paint scope hold one
 * reading for its window. The held reading lives in file-wide variables; each scope keeps the
 * previous one and puts it back, so scopes must end in reverse order.
 */
#include "xtp/calendar/paint/theme/XTPCalendarThemeCursor.h"

namespace {

// The scope's reading (UI thread only, as the drawing).
HWND g_hScopedWnd = nullptr;
POINT g_ptScoped = {0, 0};
BOOL g_bScopedValid = FALSE;
CXTPCalendarThemeCursor::PFNGETCURSORPOS g_pfnGetCursorPos = nullptr;

BOOL ReadClientPoint(HWND hWnd, POINT* pPoint) {
  if (!(g_pfnGetCursorPos ? g_pfnGetCursorPos(pPoint) : ::GetCursorPos(pPoint))) return FALSE;
  return ::ScreenToClient(hWnd, pPoint);
}

}  // namespace

BOOL CXTPCalendarThemeCursor::GetClientPoint(HWND hWnd, POINT* pPoint) {
  if (!hWnd || !pPoint) return FALSE;
  if (hWnd == g_hScopedWnd) {
    *pPoint = g_ptScoped;
    return g_bScopedValid;
  }
  return ReadClientPoint(hWnd, pPoint);
}

CXTPCalendarThemeCursor::CPaintScope::CPaintScope(HWND hWnd)
    : m_hOuterWnd(g_hScopedWnd), m_ptOuter(g_ptScoped), m_bOuterValid(g_bScopedValid) {
  // A nested scope for the same window keeps the outer reading, so one paint never sees two cursor
  // positions.
  if (!hWnd || hWnd == g_hScopedWnd) return;
  POINT pt = {0, 0};
  const BOOL bValid = ReadClientPoint(hWnd, &pt);
  g_hScopedWnd = hWnd;
  g_ptScoped = pt;
  // A failed reading is held too and is not retried while the scope lasts.
  g_bScopedValid = bValid;
}

CXTPCalendarThemeCursor::CPaintScope::~CPaintScope() {
  g_hScopedWnd = m_hOuterWnd;
  g_ptScoped = m_ptOuter;
  g_bScopedValid = m_bOuterValid;
}

void CXTPCalendarThemeCursor::SetGetCursorPosFunction(PFNGETCURSORPOS pfn) {
  g_pfnGetCursorPos = pfn;
}
