// Sketch points: the square, the segment geometry and the pen rules.
#include "controls/sketch/ZELSketchPoint.h"

#include "controls/sketch/ZELSketchFixedAlloc.h"
#include "server/shared/ZELGdiplusStatus.h"

namespace {
// constinit sets the allocator up before any dynamic initialiser runs, so a static object
// elsewhere can already create points.
constinit CZELSketchFixedAlloc g_sketchPointAlloc(sizeof(CZELSketchPoint), 256);
// Half the side of a point's square. Draw and GetBounds write the full side as 5.0f, so these
// values have to change together.
constexpr float kHalf = 2.5f;
// The circle-approximation factor of a quarter ellipse.
constexpr float kCurve = 0.552f;
}  // namespace

void* CZELSketchPoint::operator new(size_t nSize) { return g_sketchPointAlloc.New(nSize); }

// The destructor is virtual, so nSize is the size of the object's real class, the same one New was
// given. The allocator needs it to tell points from larger derived objects.
void CZELSketchPoint::operator delete(void* p, size_t nSize) noexcept {
  g_sketchPointAlloc.Delete(p, nSize);
}

// This list replaces the memberwise copy, so a field added to the class has to be added here too,
// or Clone loses it. The copied owner is still the source's shape until the copy is chained.
CZELSketchPoint::CZELSketchPoint(const CZELSketchPoint& other)
    : CZELSketchObject(other),
      m_fX(other.m_fX),
      m_fY(other.m_fY),
      m_pOwnerShape(other.m_pOwnerShape),
      m_nLineType(other.m_nLineType),
      m_fLineWidth(other.m_fLineWidth),
      m_nLineStyle(other.m_nLineStyle),
      m_nLineArrow(other.m_nLineArrow) {}

Gdiplus::Status CZELSketchPoint::Draw(Gdiplus::Graphics* pGraphics) {
  const Gdiplus::RectF square(m_fX - kHalf, m_fY - kHalf, 5.0f, 5.0f);
  // The plain filled square is used outside point editing and for a selected point. The hot state
  // shows just on an unselected handle in point editing.
  if (!g_bSketchEditPoints || m_bSelected) {
    Gdiplus::SolidBrush brush(SketchColor(g_clrSketchPoint));
    return pGraphics->FillRectangle(&brush, square);
  }
  // An editing handle: hollow, filled when hot.
  Gdiplus::SolidBrush brush(m_bHot ? SketchColor(g_clrSketchPointEdge)
                                   : Gdiplus::Color(255, 255, 255, 255));
  const Gdiplus::Status status = pGraphics->FillRectangle(&brush, square);
  if (IsGdiplusOk(status, __LINE__)) {
    Gdiplus::Pen pen(SketchColor(g_clrSketchPointEdge), 1.0f);
    pGraphics->DrawRectangle(&pen, square);
  }
  return status;
}

void CZELSketchPoint::Offset(float dx, float dy) {
  m_fX += dx;
  m_fY += dy;
}

// Scales the distance from the centre (cx, cy), which itself stays put: x = 10 with cx = 4 and sx
// = 2 becomes (10 - 4) * 2 + 4 = 16.
void CZELSketchPoint::Scale(float sx, float sy, float cx, float cy) {
  m_fX = (m_fX - cx) * sx + cx;
  m_fY = (m_fY - cy) * sy + cy;
}

// The edges count as hits: a point at x = 10 is hit from 7.5 to 12.5 inclusive. This is the square
// that Draw fills.
BOOL CZELSketchPoint::HitTest(float x, float y) {
  return m_fX - kHalf <= x && x <= m_fX + kHalf && m_fY - kHalf <= y && y <= m_fY + kHalf;
}

// Fills the caller's rectangle and returns that same object, so a call can stand inside an
// expression.
CZELSketchRect& CZELSketchPoint::GetBounds(CZELSketchRect& rect) {
  rect.X = m_fX - kHalf;
  rect.Y = m_fY - kHalf;
  rect.Width = 5.0f;
  rect.Height = 5.0f;
  return rect;
}

void CZELSketchPoint::GetPosition(float& x, float& y) {
  x = m_fX;
  y = m_fY;
}

BOOL CZELSketchPoint::IsSameLocation(const CZELSketchPoint* pOther) const {
  return pOther != nullptr && pOther->m_fX == m_fX && pOther->m_fY == m_fY;
}

SketchSegmentGeometry CZELSketchPoint::GetSegmentGeometry(const CZELSketchPoint& next) const {
  const float ax = m_fX, ay = m_fY, bx = next.m_fX, by = next.m_fY;
  SketchSegmentGeometry g;
  g.bLine = m_nLineType == SKETCH_LINE_STRAIGHT;
  g.pt[0] = Gdiplus::PointF(ax, ay);
  g.pt[3] = Gdiplus::PointF(bx, by);
  if (g.bLine) {
    // A line has no control points, but they are set to its ends so that all four entries hold
    // usable coordinates.
    g.pt[1] = g.pt[0];
    g.pt[2] = g.pt[3];
    return g;
  }
  bool bVerticalFirst;
  // The direction of travel picks which way a quarter ellipse bulges. A curve going down and
  // right, or up and left, leaves vertically and arrives horizontally; the inverse curve does so
  // on the other two diagonals. Equal coordinates count with the smaller ones.
  if (m_nLineType == SKETCH_LINE_CURVE)
    bVerticalFirst = (bx <= ax && by <= ay) || (bx > ax && by > ay);
  else
    bVerticalFirst = (bx <= ax && by > ay) || (bx > ax && by <= ay);
  if (bVerticalFirst) {
    // For a curve from (0, 0) to (100, 50) the control points are (0, 27.6) and (55.2, 50).
    g.pt[1] = Gdiplus::PointF(ax, ay + (by - ay) * kCurve);
    g.pt[2] = Gdiplus::PointF(ax + (bx - ax) * kCurve, by);
  } else {
    g.pt[1] = Gdiplus::PointF(ax + (bx - ax) * kCurve, ay);
    g.pt[2] = Gdiplus::PointF(bx, ay + (by - ay) * kCurve);
  }
  return g;
}

// The width is truncated, not rounded: 0.9 gives 2, 1.9 gives 3, and widths from 2 up give 4.
float CZELSketchPoint::GetArrowCapSize(float fLineWidth) {
  const int nWidth = static_cast<int>(fLineWidth);
  return nWidth == 0 ? 2.0f : nWidth == 1 ? 3.0f : 4.0f;
}

Gdiplus::Status CZELSketchPoint::ApplyLineStyle(Gdiplus::Pen* pPen) const {
  const float s = GetArrowCapSize(m_fLineWidth);
  Gdiplus::AdjustableArrowCap cap(s, s, TRUE);
  Gdiplus::Status status = cap.GetLastStatus();
  if (!IsGdiplusOk(status, __LINE__)) return status;
  status = pPen->SetWidth(m_fLineWidth);
  if (!IsGdiplusOk(status, __LINE__)) return status;
  // Lengths are multiples of the pen width, so at the default width of 2 a 3.1 dash is 6.2 units
  // long.
  static const Gdiplus::REAL kLongDash[] = {3.1f, 3.1f};
  static const Gdiplus::REAL kSparseDot[] = {1.1f, 3.1f};
  switch (m_nLineStyle) {
    case 0:
      status = pPen->SetDashStyle(Gdiplus::DashStyleSolid);
      break;
    case 1:
      status = pPen->SetDashStyle(Gdiplus::DashStyleDash);
      break;
    case 2:
      status = pPen->SetDashPattern(kLongDash, 2);
      break;
    case 3:
      status = pPen->SetDashStyle(Gdiplus::DashStyleDot);
      break;
    case 4:
      status = pPen->SetDashPattern(kSparseDot, 2);
      break;
    // An unknown style leaves the pen's dash setting as it was, and the caps are still applied.
    default:
      break;
  }
  if (!IsGdiplusOk(status, __LINE__)) return status;
  // The end without an arrow is set flat explicitly, so a pen used before for another segment does
  // not keep its old cap there.
  if (m_nLineArrow == SKETCH_ARROW_START) {
    status = pPen->SetCustomStartCap(&cap);
    if (IsGdiplusOk(status, __LINE__)) status = pPen->SetEndCap(Gdiplus::LineCapFlat);
  } else if (m_nLineArrow == SKETCH_ARROW_END) {
    status = pPen->SetCustomEndCap(&cap);
    if (IsGdiplusOk(status, __LINE__)) status = pPen->SetStartCap(Gdiplus::LineCapFlat);
  } else {
    status = pPen->SetStartCap(Gdiplus::LineCapFlat);
    if (IsGdiplusOk(status, __LINE__)) status = pPen->SetEndCap(Gdiplus::LineCapFlat);
  }
  return status;
}

// Adds geometry without pen attributes. GDI+ joins a new segment to the last point of the open
// figure, so calls made in chain order build one continuous outline.
Gdiplus::Status CZELSketchPoint::AddSegmentToPath(Gdiplus::GraphicsPath* pPath,
                                                  const CZELSketchPoint* pNext) const {
  if (pNext == nullptr || m_nLineType == SKETCH_LINE_NONE) return Gdiplus::Ok;
  const SketchSegmentGeometry g = GetSegmentGeometry(*pNext);
  if (g.bLine) return pPath->AddLine(g.pt[0], g.pt[3]);
  return pPath->AddBezier(g.pt[0], g.pt[1], g.pt[2], g.pt[3]);
}

// Uses the same geometry as AddSegmentToPath, so the drawn line and the path agree. The style
// comes from this point; pNext supplies just the end location.
Gdiplus::Status CZELSketchPoint::DrawSegment(Gdiplus::Graphics* pGraphics,
                                             const CZELSketchPoint* pNext, COLORREF clr) const {
  if (pNext == nullptr || m_nLineType == SKETCH_LINE_NONE) return Gdiplus::Ok;
  Gdiplus::Pen pen(SketchColor(clr), m_fLineWidth);
  Gdiplus::Status status = pen.GetLastStatus();
  if (!IsGdiplusOk(status, __LINE__)) return status;
  ApplyLineStyle(&pen);
  const SketchSegmentGeometry g = GetSegmentGeometry(*pNext);
  if (g.bLine) return pGraphics->DrawLine(&pen, g.pt[0], g.pt[3]);
  return pGraphics->DrawBezier(&pen, g.pt[0], g.pt[1], g.pt[2], g.pt[3]);
}
