// Rectangles of windows, empty where there is no window.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPEmptyRect : public CRect {
 public:
  CXTPEmptyRect() { SetRectEmpty(); }
};

// The window rectangle in screen coordinates.
class CXTPWndScreenRect : public CRect {
 public:
  explicit CXTPWndScreenRect(const CWnd* pWnd);
  explicit CXTPWndScreenRect(HWND hWnd);
};

class CXTPWndClientRect : public CRect {
 public:
  explicit CXTPWndClientRect(const CWnd* pWnd);
  explicit CXTPWndClientRect(HWND hWnd);
};

using CXTPWindowRect = CXTPWndScreenRect;
using CXTPClientRect = CXTPWndClientRect;
