// The anti-aliasing back end: the geometric operations redone with GDI+
// (translucency, gradients on any outline, dashed and capped pens,
// smoothing); text, clipping and origin moves stay on GDI. Every call
// makes its own graphics object and falls back to GDI when GDI+ is not
// there.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupDeviceContext.h"

class CXTPMarkupGdiPlusDeviceContext : public CXTPMarkupDeviceContext {
 public:
  // The flat API's opaque objects.
  typedef void GpGraphics;
  typedef void GpBrush;
  typedef void GpPen;
  typedef void GpBitmap;

  CXTPMarkupGdiPlusDeviceContext(HDC hDC, HDC hAttribDC);

  void SetSmoothingMode(int nMode) override;
  void DrawEllipse(CRect rc, MARKUP_STROKESTYLE* pStroke, CXTPMarkupBrush* pFill) override;
  void DrawRectangle(CRect rc, CXTPMarkupBrush* pBrush, CXTPMarkupThickness* pThickness) override;
  void FillRectangle(CRect rc, CXTPMarkupBrush* pBrush) override;
  void DrawLine(int x1, int y1, int x2, int y2, MARKUP_STROKESTYLE* pStroke) override;
  void DrawPolyline(const POINT* pPoints, int nCount, MARKUP_STROKESTYLE* pStroke) override;
  void DrawPolygon(const POINT* pPoints, int nCount, MARKUP_STROKESTYLE* pStroke,
                   CXTPMarkupBrush* pFill) override;
  void DrawPath(CXTPMarkupPathData* pData, MARKUP_STROKESTYLE* pStroke,
                CXTPMarkupBrush* pFill) override;
  void DrawImage(CXTPImageManagerIcon* pImage, CRect rc) override;

  // A new graphics object on the output DC in pixel units, or null when
  // GDI+ is not started.
  virtual GpGraphics* GetGraphics();
  virtual void ReleaseGraphics(GpGraphics* pGraphics);

  // The stored GDI+ smoothing mode.
  int GetSmoothingMode() const { return m_nSmoothingMode; }

  // The caller deletes what these give.
  static GpBrush* CreateGdipBrush(CXTPMarkupBrush* pBrush, const RECT* pBounds);
  static GpPen* CreateGdipPen(MARKUP_STROKESTYLE* pStroke, const RECT* pBounds);
  static GpBitmap* CreateGdipBitmap(CXTPImageManagerIcon* pImage);
  static BOOL IsOpaqueSolidBrush(CXTPMarkupBrush* pBrush);

 private:
  int m_nSmoothingMode = 2;
};
