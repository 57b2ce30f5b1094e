// Small drawing helpers of the XTP classes.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPDrawHelpers {
 public:
  // The system's icon-title font with the resource manager's character set.
  static BOOL GetIconLogFont(LOGFONT* pLogFont);
};

// Selects a font into a DC for the lifetime of the object.
class CXTPFontDC {
 public:
  // A null font selects nothing.
  CXTPFontDC(CDC* pDC, CFont* pFont);
  ~CXTPFontDC();
  CXTPFontDC(const CXTPFontDC&) = delete;
  CXTPFontDC& operator=(const CXTPFontDC&) = delete;

  void SetFont(CFont* pFont);
  void ReleaseFont();

 protected:
  CDC* m_pDC = nullptr;
  HGDIOBJ m_hOldFont = nullptr;
};

// A window's screen rectangle; empty for a null object or a handle that is
// not a window.
class CXTPWndScreenRect : public CRect {
 public:
  explicit CXTPWndScreenRect(const CWnd* pWnd);
  explicit CXTPWndScreenRect(HWND hWnd);
};
