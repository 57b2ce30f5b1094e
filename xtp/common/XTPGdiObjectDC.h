// A font, pen or brush selected into a DC for the length of a block; the
// state from before the object existed comes back at its end, however often
// the object was changed in between.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

// Whether the DC, one handle for output and queries, holds the font
// already, so that selecting it would change nothing.
BOOL XTPIsFontSelected(CDC* pDC, CFont* pFont);

class CXTPFontDC {
 public:
  // A null DC or font selects nothing; nor does the font the DC holds.
  CXTPFontDC(CDC* pDC, CFont* pFont);
  // The same, then the text colour unless it is -1.
  CXTPFontDC(CDC* pDC, CFont* pFont, COLORREF clrTextColor);
  virtual ~CXTPFontDC();
  CXTPFontDC(const CXTPFontDC&) = delete;
  CXTPFontDC& operator=(const CXTPFontDC&) = delete;

  void SetFont(CFont* pFont);
  void SetFont(CFont* pFont, COLORREF clrTextColor);
  void SetColor(COLORREF clrTextColor);
  // Puts the kept font and colour back now.
  void ReleaseFont();

 protected:
  CDC* m_pDC = nullptr;
  CFont* m_pOldFont = nullptr;
  COLORREF m_clrOldText = COLORREF(-1);
};

class CXTPPenDC {
 public:
  // The given pen (a null pen for null), owned by the caller.
  CXTPPenDC(CDC* pDC, CPen* pPen);
  // A solid one-pixel pen of the colour, owned by the object.
  CXTPPenDC(HDC hDC, COLORREF clrColor);
  virtual ~CXTPPenDC();
  CXTPPenDC(const CXTPPenDC&) = delete;
  CXTPPenDC& operator=(const CXTPPenDC&) = delete;

  // Replaces the pen by a solid one-pixel pen of the colour.
  void SetColor(COLORREF clrColor);

 protected:
  CPen m_pen;
  HDC m_hDC = nullptr;
  HGDIOBJ m_hOldPen = nullptr;
};

class CXTPBrushDC {
 public:
  CXTPBrushDC(HDC hDC, COLORREF clrColor);
  virtual ~CXTPBrushDC();
  CXTPBrushDC(const CXTPBrushDC&) = delete;
  CXTPBrushDC& operator=(const CXTPBrushDC&) = delete;

 protected:
  CBrush m_brush;
  HDC m_hDC = nullptr;
  HGDIOBJ m_hOldBrush = nullptr;
};
