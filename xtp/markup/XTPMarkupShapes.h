// The concrete shapes: ellipse, rectangle with rounded corners, line,
// polyline, polygon and path. Integer coordinates in the shape's own box,
// except inside path data.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupShape.h"

class CXTPMarkupPathData;
class CXTPMarkupPointCollection;

// Takes its whole shape from the render box and has no geometry properties. Hit testing follows
// the curve, so the corners of the box do not react.
class CXTPMarkupEllipse : public CXTPMarkupShape {
  DECLARE_MARKUPCLASS(CXTPMarkupEllipse)

 public:
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  void OnRender(CXTPMarkupDrawingContext* pDC) override;
  CXTPMarkupInputElement* InputHitTestCore(CPoint point) const override;
};

// Does not override InputHitTestCore, so hits are decided by the base class and round corners have
// no special treatment here.
class CXTPMarkupRectangle : public CXTPMarkupShape {
  DECLARE_MARKUPCLASS(CXTPMarkupRectangle)

 public:
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  void OnRender(CXTPMarkupDrawingContext* pDC) override;

  // Upper bounds for the corner radii; drawing reduces them when the box is too small.
  static CXTPMarkupDependencyProperty* m_pRadiusXProperty;
  static CXTPMarkupDependencyProperty* m_pRadiusYProperty;
};

// Drawn with the stroke alone. Drawing and hit testing both take their end points from
// GetLinePoints, so what is seen and what can be hit stay in step.
class CXTPMarkupLine : public CXTPMarkupShape {
  DECLARE_MARKUPCLASS(CXTPMarkupLine)

 public:
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  void OnRender(CXTPMarkupDrawingContext* pDC) override;
  CXTPMarkupInputElement* InputHitTestCore(CPoint point) const override;
  // The end points, stretched to the render size when Stretch asks for it.
  void GetLinePoints(int& x1, int& y1, int& x2, int& y2) const;

  static CXTPMarkupDependencyProperty* m_pX1Property;
  static CXTPMarkupDependencyProperty* m_pY1Property;
  static CXTPMarkupDependencyProperty* m_pX2Property;
  static CXTPMarkupDependencyProperty* m_pY2Property;
};

// An open run of points drawn with the stroke; the fill brush is not used.
class CXTPMarkupPolyline : public CXTPMarkupShape {
  DECLARE_MARKUPCLASS(CXTPMarkupPolyline)

 public:
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  void OnRender(CXTPMarkupDrawingContext* pDC) override;
  // A borrowed pointer, null when no points are set; callers must not release it.
  CXTPMarkupPointCollection* GetPoints() const;

  static CXTPMarkupDependencyProperty* m_pPointsProperty;
};

// Like the polyline, but drawn with the fill as well as the stroke.
class CXTPMarkupPolygon : public CXTPMarkupShape {
  DECLARE_MARKUPCLASS(CXTPMarkupPolygon)

 public:
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  void OnRender(CXTPMarkupDrawingContext* pDC) override;
  CXTPMarkupPointCollection* GetPoints() const;

  static CXTPMarkupDependencyProperty* m_pPointsProperty;
};

// Its outline is a path data object, given either as the Data property or as content.
class CXTPMarkupPath : public CXTPMarkupShape {
  DECLARE_MARKUPCLASS(CXTPMarkupPath)

 public:
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  void OnRender(CXTPMarkupDrawingContext* pDC) override;
  // Path data content becomes Data.
  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;
  // Borrowed from the property, and null while no data is set.
  CXTPMarkupPathData* GetData() const;

  static CXTPMarkupDependencyProperty* m_pDataProperty;
};
