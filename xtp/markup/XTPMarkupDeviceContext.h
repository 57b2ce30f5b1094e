// The drawing back end of markup: geometric operations, text, clipping and
// origin moves, here on plain GDI. GDI cannot draw translucency, gradients
// on outlines or smooth edges: alpha is dropped, shapes other than
// rectangles fill with a gradient's first colour.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CXTPMarkupBrush;
class CXTPMarkupDoubleCollection;
class CXTPMarkupThickness;
class CXTPMarkupPathData;
class CXTPMarkupFont;
class CXTPImageManagerIcon;

// How a shape's outline is drawn; thickness 0 and no brush draw none.
struct MARKUP_STROKESTYLE {
  int nStrokeThickness;
  CXTPMarkupBrush* pStrokeBrush;
  CXTPMarkupDoubleCollection* pStrokeDashArray;
  int nStrokeStartCap;  // 0 flat, 1 square, 2 round, 3 triangle
  int nStrokeEndCap;
  int nStrokeLineJoin;  // 0 miter, 1 bevel, 2 round
};

class CXTPMarkupDeviceContext {
 public:
  CXTPMarkupDeviceContext(HDC hDC, HDC hAttribDC);

  // Slot order matters to the GDI+ back end.
  virtual ~CXTPMarkupDeviceContext();
  virtual void OffsetViewportOrg(POINT* pOffset);
  virtual void SetSmoothingMode(int nMode);
  virtual void DrawEllipse(CRect rc, MARKUP_STROKESTYLE* pStroke, CXTPMarkupBrush* pFill);
  virtual void DrawRectangle(CRect rc, CXTPMarkupBrush* pBrush, CXTPMarkupThickness* pThickness);
  virtual void FillRectangle(CRect rc, CXTPMarkupBrush* pBrush);
  virtual void DrawLine(int x1, int y1, int x2, int y2, MARKUP_STROKESTYLE* pStroke);
  virtual void DrawPolyline(const POINT* pPoints, int nCount, MARKUP_STROKESTYLE* pStroke);
  virtual void DrawPolygon(const POINT* pPoints, int nCount, MARKUP_STROKESTYLE* pStroke,
                           CXTPMarkupBrush* pFill);
  virtual void DrawPath(CXTPMarkupPathData* pData, MARKUP_STROKESTYLE* pStroke,
                        CXTPMarkupBrush* pFill);
  // The icon's normal image stretched to the rectangle.
  virtual void DrawImage(CXTPImageManagerIcon* pImage, CRect rc);
  // radii: eight values, two a corner clockwise from the top left; null
  // for square corners.
  virtual void FillRoundedRectangle(CRect rc, CXTPMarkupBrush* pBrush, const double* pRadii);
  virtual void DrawRoundedRectangle(CRect rc, CXTPMarkupBrush* pBrush,
                                    CXTPMarkupThickness* pThickness, const double* pRadii);
  virtual void DrawString(LPCWSTR lpszText, int nCount, POINT* pPosition);
  virtual SIZE* GetTextExtent(SIZE* pSize, LPCWSTR lpszText, int nCount);
  virtual void SetTextColor(CXTPMarkupBrush* pBrush);
  virtual void SetTextFont(CXTPMarkupFont* pFont);
  virtual void IntersectClipRect(const RECT* pRect);
  virtual void GetClipBox(RECT* pRect);
  // A copy of the clip region, (HRGN)-1 when there is none, null on failure.
  virtual HRGN GetClipRegion();
  // Restores what GetClipRegion saved and deletes the region.
  virtual void SelectClipRegion(HRGN hrgn);
  virtual HDC GetHDC();
  virtual void ReleaseHDC(HDC hDC);
  // Whether, in the font now selected, the extent of a text of plain
  // characters is the sum of the extents of its parts (no scaling,
  // character extra, justification or per-string overhang), so that the
  // layout can add widths it already has instead of measuring again.
  virtual BOOL HasAdditiveTextExtents();

  CXTPMarkupDeviceContext(const CXTPMarkupDeviceContext&) = delete;
  CXTPMarkupDeviceContext& operator=(const CXTPMarkupDeviceContext&) = delete;

 protected:
  void DrawStringSpaced(LPCWSTR lpszText, int nCount, POINT* pPosition);

  HDC m_hDC;
  HDC m_hAttribDC;
  SIZE m_szWindowExt;
  SIZE m_szViewportExt;
  HFONT m_hOldFont = nullptr;
};
