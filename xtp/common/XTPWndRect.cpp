/*
 * Takes a window's rectangle once, at construction; the CWnd constructors forward to the HWND
 * ones, which check the handle.
 */
#include "xtp/common/XTPWndRect.h"

CXTPWndScreenRect::CXTPWndScreenRect(const CWnd* pWnd)
    : CXTPWndScreenRect(pWnd ? pWnd->GetSafeHwnd() : nullptr) {}

CXTPWndScreenRect::CXTPWndScreenRect(HWND hWnd) {
  SetRectEmpty();
  if (hWnd && ::IsWindow(hWnd)) ::GetWindowRect(hWnd, this);
}

CXTPWndClientRect::CXTPWndClientRect(const CWnd* pWnd)
    : CXTPWndClientRect(pWnd ? pWnd->GetSafeHwnd() : nullptr) {}

CXTPWndClientRect::CXTPWndClientRect(HWND hWnd) {
  SetRectEmpty();
  // Left and top are 0 here, so right and bottom give the size.
  if (hWnd && ::IsWindow(hWnd)) ::GetClientRect(hWnd, this);
}
