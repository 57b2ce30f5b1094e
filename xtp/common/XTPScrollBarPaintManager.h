// Gives a scroll base its metrics and draws it; each look derives from it.
#ifndef ZEL_XTP_COMMON_XTPSCROLLBARPAINTMANAGER_H
#define ZEL_XTP_COMMON_XTPSCROLLBARPAINTMANAGER_H

#include <windows.h>

class CXTPScrollBase;
struct SCROLLBAR_PARTS;

class CXTPScrollBarPaintManager {
 public:
  CXTPScrollBarPaintManager();
  virtual ~CXTPScrollBarPaintManager() = 0;
  virtual void DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar);
  virtual void RefreshMetrics();

  // A Marlett arrow ("3" left, "4" right, "5" up, "6" down); crText -1
  // picks black, or the button shadow for a disabled bar.
  static void DrawArrowGlyph(HDC hDC, const RECT& rc, TCHAR chGlyph, BOOL bEnabled,
                             COLORREF crText = static_cast<COLORREF>(-1));

  int m_cxHScroll;  // horizontal arrow width
  int m_cyHScroll;  // horizontal bar height
  int m_cyVScroll;  // vertical arrow height
  int m_cxVScroll;  // vertical bar width
  int m_nThumbSize;  // above 0: fixed thumb length
  COLORREF m_crBackPushed;
  COLORREF m_crBackHilite;
  COLORREF m_crBorderHilite;  // light edge
  COLORREF m_crBorder;        // dark edge
  COLORREF m_crBackground;    // face

 protected:
  // The part pressed during a press and the part under the mouse otherwise.
  static void GetPressedAndHot(const CXTPScrollBase* pScrollBar, int* pnPressed, int* pnHot);
  // The default window procedure's track brush, asked as for the parent.
  static HBRUSH GetTrackBrush(HDC hDC, const CXTPScrollBase* pScrollBar);
  static void FillSolid(HDC hDC, const RECT& rc, COLORREF cr);
  // One-pixel frame: top and left in crTopLeft, bottom and right in
  // crBottomRight.
  static void Draw3dFrame(HDC hDC, const RECT& rc, COLORREF crTopLeft, COLORREF crBottomRight);
  // The two arrow buttons as one-pixel raised frames (sunken while pressed)
  // with a Marlett glyph; filled first with *pcrFace unless it is null.
  static void DrawFramedArrows(HDC hDC, const SCROLLBAR_PARTS& parts, BOOL bVertical,
                               int nPressed, COLORREF crLight, COLORREF crDark,
                               const COLORREF* pcrFace = nullptr);
};

#endif
