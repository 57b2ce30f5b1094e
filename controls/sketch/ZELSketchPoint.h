// CZELSketchPoint: a location that is a free drawing object or a link of a
// shape's chain; it carries the attributes of the segment that starts at it.
#pragma once

#include "controls/sketch/ZELSketchObject.h"

class CZELSketchShape;

enum SKETCH_LINE_TYPE {
  SKETCH_LINE_NONE = 0,
  SKETCH_LINE_STRAIGHT = 1,
  SKETCH_LINE_CURVE = 2,
  SKETCH_LINE_INVERSE_CURVE = 3,
};

enum SKETCH_ARROW {
  SKETCH_ARROW_NONE = 0,
  SKETCH_ARROW_START = 1,
  SKETCH_ARROW_END = 2,
};

// The geometry of one segment: a line pt[0] -> pt[3], or a cubic Bezier
// through the four points.
struct SketchSegmentGeometry {
  bool bLine;
  Gdiplus::PointF pt[4];
};

class CZELSketchPoint : public CZELSketchObject {
 public:
  CZELSketchPoint(float x = 0.0f, float y = 0.0f) : m_fX(x), m_fY(y) {}
  // Copies location, owner and line attributes; whoever chains the copy
  // sets its owner.
  CZELSketchPoint(const CZELSketchPoint& other);

  Gdiplus::Status Draw(Gdiplus::Graphics* pGraphics) override;
  int GetKind() const override { return SKETCH_KIND_POINT; }
  void Offset(float dx, float dy) override;
  void Scale(float sx, float sy, float cx, float cy) override;
  BOOL HitTest(float x, float y) override;
  CZELSketchRect& GetBounds(CZELSketchRect& rect) override;
  void GetPosition(float& x, float& y) override;
  BOOL SnapsToGrid() override { return TRUE; }
  bool WriteBinary(CZELBinaryBuffer& buffer) override;
  void ReadBinary(CZELBinaryReader& reader, CZELSketchLayer<CZELSketchPoint>& points) override;
  CZELSketchPoint* Clone() const override { return new CZELSketchPoint(*this); }

  // A drawing holds points by the thousand: they share heap blocks. A
  // derived class of another size takes a block of its own.
  static void* operator new(size_t nSize);
  static void operator delete(void* p, size_t nSize) noexcept;

  // Exact float equality; FALSE for NULL.
  BOOL IsSameLocation(const CZELSketchPoint* pOther) const;
  // The segment to pNext; Ok and nothing drawn for NULL or line type 0.
  Gdiplus::Status DrawSegment(Gdiplus::Graphics* pGraphics, const CZELSketchPoint* pNext,
                              COLORREF clr) const;
  Gdiplus::Status AddSegmentToPath(Gdiplus::GraphicsPath* pPath,
                                   const CZELSketchPoint* pNext) const;
  // Width, dash pattern and arrow caps; stops at the first failing call.
  Gdiplus::Status ApplyLineStyle(Gdiplus::Pen* pPen) const;

  // The segment from this point to next by this point's line type.
  SketchSegmentGeometry GetSegmentGeometry(const CZELSketchPoint& next) const;
  // Height and width of the arrow cap for a pen width.
  static float GetArrowCapSize(float fLineWidth);

  float m_fX;
  float m_fY;
  CZELSketchShape* m_pOwnerShape = nullptr;
  int m_nLineType = SKETCH_LINE_STRAIGHT;
  float m_fLineWidth = 2.0f;
  int m_nLineStyle = 0;
  int m_nLineArrow = SKETCH_ARROW_NONE;
};
