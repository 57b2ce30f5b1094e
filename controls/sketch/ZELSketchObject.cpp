// The shared part of the Sketch drawing objects and the module-wide colours.
#include "controls/sketch/ZELSketchObject.h"

#include <algorithm>

#include "controls/sketch/ZELSketchObjectClipboard.h"

COLORREF g_clrSketchLine = RGB(0, 0, 0);
COLORREF g_clrSketchPoint = RGB(255, 0, 0);
COLORREF g_clrSketchPointEdge = RGB(255, 0, 0);
bool g_bSketchEditPoints = false;

CZELSketchObject::~CZELSketchObject() { CZELSketchObjectClipboard::Unlist(this); }

Gdiplus::Status CZELSketchObject::FillBackground(Gdiplus::Graphics* pGraphics,
                                                 Gdiplus::ARGB colour) {
  CZELSketchRect rect;
  GetBounds(rect);
  Gdiplus::SolidBrush brush{Gdiplus::Color(colour)};
  return pGraphics->FillRectangle(&brush, static_cast<const Gdiplus::RectF&>(rect));
}

BOOL CZELSketchObject::IsInRect(CZELSketchRect& band, Gdiplus::Graphics*) {
  CZELSketchRect b;
  GetBounds(b);
  return b.X >= band.X && b.X + b.Width <= band.X + band.Width && b.Y >= band.Y &&
         b.Y + b.Height <= band.Y + band.Height;
}

void CZELSketchObject::AddBounds(CZELSketchRect& r) {
  CZELSketchRect b;
  GetBounds(b);
  const float left = std::min(r.X, b.X);
  const float top = std::min(r.Y, b.Y);
  const float right = std::max(r.X + r.Width, b.X + b.Width);
  const float bottom = std::max(r.Y + r.Height, b.Y + b.Height);
  r.X = left;
  r.Y = top;
  r.Width = right - left;
  r.Height = bottom - top;
}
