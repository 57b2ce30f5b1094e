// Sets a DC's text and background colours for a scope and puts the
// previous ones back at its end; -1 leaves a colour as it is.
#pragma once

#include <windows.h>

#include "mfc/Win.h"

class CXTPTextDC {
 public:
  CXTPTextDC(CDC* pDC, COLORREF clrText, COLORREF clrBack = COLORREF(-1));
  virtual ~CXTPTextDC();
  CXTPTextDC(const CXTPTextDC&) = delete;
  CXTPTextDC& operator=(const CXTPTextDC&) = delete;

 protected:
  CDC* m_pDC;
  // The colours before, -1 when unchanged.
  COLORREF m_clrOldText;
  COLORREF m_clrOldBack;
};
