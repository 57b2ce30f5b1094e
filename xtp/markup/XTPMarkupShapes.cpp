/*
 * Registers, measures, draws and hit tests the markup shapes, whose geometry is kept in dependency
 * properties. The static property pointers are the keys for reading that geometry, so a class must
 * be registered before its shapes are measured or drawn. Each MeasureOverride works out a natural
 * size and passes it through StretchSize, except that a shape without points or path data returns
 * zero at once. OnRender relies on m_szRenderSize from layout, and the line, polyline, polygon and
 * path rescale their geometry to it when IsStretched says so. Stroke, fill and stretch settings
 * come from the base class.
 */
#include "xtp/markup/XTPMarkupShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupDeviceContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupPathData.h"
#include "xtp/markup/XTPMarkupPointCollection.h"
#include "xtp/markup/XTPMarkupThickness.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"Ellipse", CXTPMarkupEllipse, CXTPMarkupShape)
IMPLEMENT_MARKUPCLASS(L"Rectangle", CXTPMarkupRectangle, CXTPMarkupShape)
IMPLEMENT_MARKUPCLASS(L"Line", CXTPMarkupLine, CXTPMarkupShape)
IMPLEMENT_MARKUPCLASS(L"Polyline", CXTPMarkupPolyline, CXTPMarkupShape)
IMPLEMENT_MARKUPCLASS(L"Polygon", CXTPMarkupPolygon, CXTPMarkupShape)
IMPLEMENT_MARKUPCLASS(L"Path", CXTPMarkupPath, CXTPMarkupShape)

CXTPMarkupDependencyProperty* CXTPMarkupRectangle::m_pRadiusXProperty = nullptr;
// Null until RegisterMarkupClass of the owning class has run, like the other keys here.
CXTPMarkupDependencyProperty* CXTPMarkupRectangle::m_pRadiusYProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupLine::m_pX1Property = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupLine::m_pY1Property = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupLine::m_pX2Property = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupLine::m_pY2Property = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupPolyline::m_pPointsProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupPolygon::m_pPointsProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupPath::m_pDataProperty = nullptr;

namespace {

// Wraps the flags in fresh metadata; they tell which pass a change of the property affects.
CXTPMarkupDependencyProperty* ShapesRegister(LPCWSTR lpszName, CXTPMarkupType* pValueType,
                                             CXTPMarkupType* pOwner, DWORD dwFlags) {
  return CXTPMarkupDependencyProperty::Register(lpszName, pValueType, pOwner,
                                                new CXTPMarkupPropertyMetadata(nullptr, dwFlags));
}

// Coordinates, points and path data feed MeasureOverride, so they use the measure flag. The corner
// radii change only the drawing and use the render flag.
const DWORD kShapesMeasure = CXTPMarkupPropertyMetadata::MetadataAffectsMeasure;
const DWORD kShapesRender = CXTPMarkupPropertyMetadata::MetadataAffectsRender;

}  // namespace

void CXTPMarkupEllipse::RegisterMarkupClass() {}

void CXTPMarkupRectangle::RegisterMarkupClass() {
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupRectangle);
  m_pRadiusXProperty =
      ShapesRegister(L"RadiusX", MARKUP_TYPE(CXTPMarkupInt), pOwner, kShapesRender);
  m_pRadiusYProperty =
      ShapesRegister(L"RadiusY", MARKUP_TYPE(CXTPMarkupInt), pOwner, kShapesRender);
}

void CXTPMarkupLine::RegisterMarkupClass() {
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupLine);
  m_pX1Property = ShapesRegister(L"X1", MARKUP_TYPE(CXTPMarkupInt), pOwner, kShapesMeasure);
  m_pY1Property = ShapesRegister(L"Y1", MARKUP_TYPE(CXTPMarkupInt), pOwner, kShapesMeasure);
  m_pX2Property = ShapesRegister(L"X2", MARKUP_TYPE(CXTPMarkupInt), pOwner, kShapesMeasure);
  m_pY2Property = ShapesRegister(L"Y2", MARKUP_TYPE(CXTPMarkupInt), pOwner, kShapesMeasure);
}

void CXTPMarkupPolyline::RegisterMarkupClass() {
  m_pPointsProperty = ShapesRegister(L"Points", MARKUP_TYPE(CXTPMarkupPointCollection),
                                     MARKUP_TYPE(CXTPMarkupPolyline), kShapesMeasure);
}

void CXTPMarkupPolygon::RegisterMarkupClass() {
  // A property object of its own, although the name is the same as in the polyline: one class's
  // key does not stand for the other's.
  m_pPointsProperty = ShapesRegister(L"Points", MARKUP_TYPE(CXTPMarkupPointCollection),
                                     MARKUP_TYPE(CXTPMarkupPolygon), kShapesMeasure);
}

void CXTPMarkupPath::RegisterMarkupClass() {
  m_pDataProperty = ShapesRegister(L"Data", MARKUP_TYPE(CXTPMarkupPathData),
                                   MARKUP_TYPE(CXTPMarkupPath), kShapesMeasure);
}

// --- Ellipse ----------------------------------------------------------------

CSize CXTPMarkupEllipse::MeasureOverride(CXTPMarkupDrawingContext*, CSize szAvailable) {
  // An ellipse has no coordinates and so no natural size; whatever size it asks for comes out of
  // StretchSize.
  return StretchSize(CSize(0, 0), szAvailable);
}

void CXTPMarkupEllipse::OnRender(CXTPMarkupDrawingContext* pDC) {
  MARKUP_STROKESTYLE stroke;
  GetStrokeStyle(&stroke);
  CXTPMarkupBrush* pFill = GetFill();
  // Either brush alone is enough to draw; with neither there is nothing to see.
  if (!stroke.pStrokeBrush && !pFill) return;
  pDC->GetDeviceContext()->DrawEllipse(CRect(0, 0, m_szRenderSize.cx, m_szRenderSize.cy), &stroke,
                                       pFill);
}

CXTPMarkupInputElement* CXTPMarkupEllipse::InputHitTestCore(CPoint point) const {
  CXTPMarkupEllipse* pThis = const_cast<CXTPMarkupEllipse*>(this);
  // With no box there is no ellipse to test against, and the point counts as a hit.
  if (m_szRenderSize.cx < 1 || m_szRenderSize.cy < 1) return pThis;
  int a = m_szRenderSize.cx / 2, b = m_szRenderSize.cy / 2;
  // A box one pixel across has no half: the whole box hits.
  if (a == 0 || b == 0) return pThis;
  // The ellipse equation, taken from the centre of the box. In a 100 by 50 box a is 50 and b is
  // 25: the point (80, 40) gives 0.36 + 0.36 = 0.72 and hits, while (95, 45) gives 0.81 + 0.64 =
  // 1.45 and misses. Doubles keep the squares of large sizes from overflowing.
  double dx = point.x - a, dy = point.y - b;
  return dx * dx / (double(a) * a) + dy * dy / (double(b) * b) <= 1 ? pThis : nullptr;
}

// --- Rectangle --------------------------------------------------------------

CSize CXTPMarkupRectangle::MeasureOverride(CXTPMarkupDrawingContext*, CSize szAvailable) {
  // As with the ellipse, the natural size is zero; the radii play no part in it.
  return StretchSize(CSize(0, 0), szAvailable);
}

void CXTPMarkupRectangle::OnRender(CXTPMarkupDrawingContext* pDC) {
  CXTPMarkupBrush* pStroke = GetStroke();
  CXTPMarkupBrush* pFill = GetFill();
  int w = m_szRenderSize.cx, h = m_szRenderSize.cy;
  if ((!pStroke && !pFill) || w == 0 || h == 0) return;
  int t = GetStrokeThickness();
  // A radius is limited to half of what the stroke leaves of the side. With w = 100 and t = 4, a
  // RadiusX of 60 becomes 48. A stroke thicker than the box makes the limit negative, which the
  // test for pRadii below turns into square corners.
  double rx = std::min<double>(GetInt(m_pRadiusXProperty), (w - t) / 2.0);
  double ry = std::min<double>(GetInt(m_pRadiusYProperty), (h - t) / 2.0);
  double radii[8] = {ry, rx, rx, ry, ry, rx, rx, ry};
  // Both radii must be positive for round corners; setting just one of them leaves the corners
  // square.
  const double* pRadii = rx > 0 && ry > 0 ? radii : nullptr;
  // The fill is inset by half the thickness, rounded down: 1 for a thickness of 3, 2 for 4. It is
  // painted first so that the border drawn afterwards covers its edge.
  if (pFill) pDC->FillRectangle(CRect(t / 2, t / 2, w - t / 2, h - t / 2), pFill, pRadii);
  if (t > 0) {
    CXTPMarkupThickness thickness(t);
    pDC->DrawRectangle(CRect(0, 0, w, h), pStroke, &thickness, pRadii);
  }
}

// --- Line -------------------------------------------------------------------

void CXTPMarkupLine::GetLinePoints(int& x1, int& y1, int& x2, int& y2) const {
  x1 = GetInt(m_pX1Property);
  y1 = GetInt(m_pY1Property);
  x2 = GetInt(m_pX2Property);
  y2 = GetInt(m_pY2Property);
  // Unstretched lines use the coordinates as they were set, whatever the render size.
  if (!IsStretched()) return;
  // Stretching one axis keeps only the order of the two ends, and so the direction of the line.
  // For a size of 200, the ends 10 and 40 become 0 and 200, 40 and 10 become 200 and 0, and two
  // equal ends both move to the middle, 100.
  auto stretch = [](int& a, int& b, int nSize) {
    if (a == b) {
      a = b = nSize / 2;
    } else if (a > b) {
      a = nSize;
      b = 0;
    } else {
      a = 0;
      b = nSize;
    }
  };
  // The axes are treated separately, so a horizontal line stays horizontal and runs across the box
  // at half its height.
  stretch(x1, x2, m_szRenderSize.cx);
  stretch(y1, y2, m_szRenderSize.cy);
}

CSize CXTPMarkupLine::MeasureOverride(CXTPMarkupDrawingContext*, CSize szAvailable) {
  // Reads the properties directly, because GetLinePoints would bring in the render size, which is
  // a result of layout and not an input to measuring.
  int x1 = GetInt(m_pX1Property), y1 = GetInt(m_pY1Property);
  int x2 = GetInt(m_pX2Property), y2 = GetInt(m_pY2Property);
  // The size reaches from the origin to the farthest coordinate, so the gap between the origin and
  // the line counts too.
  CSize sz(std::max(x1, x2), std::max(y1, y2));
  if ((y1 == y2 || x1 == x2) && GetStroke()) {
    // Half the stroke, rounded up, sticks out beyond a horizontal or vertical line. With thickness
    // 3, a line from (0, 10) to (50, 10) measures 50 by 12 instead of 50 by 10.
    int e = (GetStrokeThickness() + 1) / 2;
    if (x1 == x2) sz.cx += e;
    if (y1 == y2) sz.cy += e;
  }
  return StretchSize(sz, szAvailable);
}

void CXTPMarkupLine::OnRender(CXTPMarkupDrawingContext* pDC) {
  MARKUP_STROKESTYLE stroke;
  GetStrokeStyle(&stroke);
  if (stroke.nStrokeThickness < 1) return;
  int x1, y1, x2, y2;
  GetLinePoints(x1, y1, x2, y2);
  // A line with both ends at the origin is not drawn, not even as a dot.
  if (x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0) return;
  CXTPMarkupDeviceContext* pDevice = pDC->GetDeviceContext();
  // The mode is state of the device context, so it has to be set before the line is drawn.
  pDevice->SetSmoothingMode(GetSmoothingMode());
  pDevice->DrawLine(x1, y1, x2, y2, &stroke);
}

CXTPMarkupInputElement* CXTPMarkupLine::InputHitTestCore(CPoint point) const {
  // A line is hit through its stroke alone; without one the point passes through.
  if (!GetStroke() || GetStrokeThickness() == 0) return nullptr;
  int x1, y1, x2, y2;
  GetLinePoints(x1, y1, x2, y2);
  double half = GetStrokeThickness() / 2.0;
  double dx = double(x2) - x1, dy = double(y2) - y1;
  double px = double(point.x) - x1, py = double(point.y) - y1;
  // A quick rejection by the bounding box, widened by half the stroke. Coordinates are relative to
  // the first end, so 0 stands for that end, and min and max cover lines running in either
  // direction. It also ends the hit area near the end points, since the test below treats the line
  // as endless.
  if (std::min(dx, 0.0) > px + half || px - half > std::max(dx, 0.0)) return nullptr;
  if (std::min(dy, 0.0) > py + half || py - half > std::max(dy, 0.0)) return nullptr;
  // Compares the vertical distance from the point to the line with the vertical half extent of the
  // slanted stroke. For a line from (0, 0) to (100, 100) with thickness 4 that extent is 2 / cos
  // 45°, about 2.83: (50, 52) is 2 away and hits, (50, 54) is 4 away and misses. A vertical line
  // has no slope, and dividing by dx would fail, so it compares the horizontal distance.
  BOOL bHit;
  if (dx != 0)
    bHit = std::fabs(px * dy / dx - py) <= std::fabs(half / std::cos(std::atan(dy / dx)));
  else
    bHit = std::fabs(px) <= half;
  return bHit ? const_cast<CXTPMarkupLine*>(this) : nullptr;
}

// --- Polyline and Polygon ---------------------------------------------------

CXTPMarkupPointCollection* CXTPMarkupPolyline::GetPoints() const {
  // Null when the property holds no point collection; measuring and drawing both check for that.
  return MarkupDynamicCast<CXTPMarkupPointCollection>(GetValue(m_pPointsProperty));
}

CSize CXTPMarkupPolyline::MeasureOverride(CXTPMarkupDrawingContext*, CSize szAvailable) {
  CXTPMarkupPointCollection* pPoints = GetPoints();
  if (!pPoints) return CSize(0, 0);
  CSize sz = SizeFromBounds(pPoints->GetBounds());
  if (GetStroke()) {
    // A flat polyline would measure zero on one axis and leave no room for its stroke. With
    // thickness 3, bounds of 50 by 0 become 50 by 2.
    int e = (GetStrokeThickness() + 1) / 2;
    if (sz.cx == 0) sz.cx = e;
    if (sz.cy == 0) sz.cy = e;
  }
  return StretchSize(sz, szAvailable);
}

void CXTPMarkupPolyline::OnRender(CXTPMarkupDrawingContext* pDC) {
  MARKUP_STROKESTYLE stroke;
  GetStrokeStyle(&stroke);
  CXTPMarkupPointCollection* pPoints = GetPoints();
  // The count check also protects the stretched branch, which takes the address of the first
  // scaled point and so needs at least one.
  if (stroke.nStrokeThickness < 1 || !pPoints || pPoints->GetCount() == 0) return;
  if (IsStretched()) {
    std::vector<POINT> arrScaled;
    pPoints->GetScaledPoints(arrScaled, m_szRenderSize.cx, m_szRenderSize.cy);
    pDC->GetDeviceContext()->DrawPolyline(&arrScaled[0], static_cast<int>(arrScaled.size()),
                                          &stroke);
  } else {
    pDC->GetDeviceContext()->DrawPolyline(pPoints->GetPoints(), pPoints->GetCount(), &stroke);
  }
}

CXTPMarkupPointCollection* CXTPMarkupPolygon::GetPoints() const {
  return MarkupDynamicCast<CXTPMarkupPointCollection>(GetValue(m_pPointsProperty));
}

CSize CXTPMarkupPolygon::MeasureOverride(CXTPMarkupDrawingContext*, CSize szAvailable) {
  CXTPMarkupPointCollection* pPoints = GetPoints();
  if (!pPoints) return CSize(0, 0);
  // Unlike the polyline, no room is added for the stroke when the bounds are flat.
  return StretchSize(SizeFromBounds(pPoints->GetBounds()), szAvailable);
}

void CXTPMarkupPolygon::OnRender(CXTPMarkupDrawingContext* pDC) {
  MARKUP_STROKESTYLE stroke;
  GetStrokeStyle(&stroke);
  CXTPMarkupBrush* pFill = GetFill();
  CXTPMarkupPointCollection* pPoints = GetPoints();
  // A polygon with a fill but no stroke is still drawn, where a polyline needs a stroke.
  if ((!stroke.pStrokeBrush && !pFill) || !pPoints || pPoints->GetCount() == 0) return;
  if (IsStretched()) {
    std::vector<POINT> arrScaled;
    pPoints->GetScaledPoints(arrScaled, m_szRenderSize.cx, m_szRenderSize.cy);
    pDC->GetDeviceContext()->DrawPolygon(&arrScaled[0], static_cast<int>(arrScaled.size()), &stroke,
                                         pFill);
  } else {
    pDC->GetDeviceContext()->DrawPolygon(pPoints->GetPoints(), pPoints->GetCount(), &stroke, pFill);
  }
}

// --- Path -------------------------------------------------------------------

CXTPMarkupPathData* CXTPMarkupPath::GetData() const {
  return MarkupDynamicCast<CXTPMarkupPathData>(GetValue(m_pDataProperty));
}

void CXTPMarkupPath::AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) {
  // Path data written as content goes into the same property that GetData reads. There is no
  // AddRef, so the reference that came with pContent passes to the property. Other content is left
  // to the base class.
  if (MarkupDynamicCast<CXTPMarkupPathData>(pContent)) {
    SetValue(m_pDataProperty, pContent);
    return;
  }
  CXTPMarkupObject::AddContent(pBuilder, pContent);
}

CSize CXTPMarkupPath::MeasureOverride(CXTPMarkupDrawingContext*, CSize szAvailable) {
  CXTPMarkupPathData* pData = GetData();
  if (!pData) return CSize(0, 0);
  return StretchSize(SizeFromBounds(pData->GetBounds()), szAvailable);
}

void CXTPMarkupPath::OnRender(CXTPMarkupDrawingContext* pDC) {
  MARKUP_STROKESTYLE stroke;
  GetStrokeStyle(&stroke);
  CXTPMarkupBrush* pFill = GetFill();
  CXTPMarkupPathData* pData = GetData();
  if ((!stroke.pStrokeBrush && !pFill) || !pData) return;
  if (IsStretched()) {
    // ScaleTo hands over a reference that this method must give back, and only after DrawPath is
    // done with the object. The unscaled data still belongs to the property and is not released.
    CXTPMarkupPathData* pScaled = pData->ScaleTo(m_szRenderSize.cx, m_szRenderSize.cy);
    pDC->GetDeviceContext()->DrawPath(pScaled, &stroke, pFill);
    pScaled->Release();
  } else {
    pDC->GetDeviceContext()->DrawPath(pData, &stroke, pFill);
  }
}
