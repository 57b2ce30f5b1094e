// CZELSketchShape: an open or closed chain of points it does not own (they
// live in the points layer); each chained point's owner is this shape.
#pragma once

#include <vector>

#include "controls/sketch/ZELSketchPoint.h"
#include "mfc/Core.h"

// One stroke of a shape with more than two points: the segments (chain
// index of each start and end point) collected into one path, and the pen
// it is stroked with (that of the run's last segment: its start point's
// line attributes, in the highlight colour when both ends are selected).
struct SketchRun {
  std::vector<std::pair<int, int>> segments;
  int nPenPoint = -1;
  bool bHighlight = false;
};

class CZELSketchShape : public CZELSketchObject {
 public:
  CZELSketchShape() = default;
  // Shares the points: the copy's chain names the same point objects.
  CZELSketchShape(const CZELSketchShape& other);
  ~CZELSketchShape() override = default;

  Gdiplus::Status Draw(Gdiplus::Graphics* pGraphics) override;
  int GetKind() const override { return SKETCH_KIND_SHAPE; }
  void Offset(float dx, float dy) override;
  void Scale(float sx, float sy, float cx, float cy) override;
  // Within 5 units of a drawn segment (a 10-unit pen's outline).
  BOOL HitTest(float x, float y) override;
  BOOL IsInRect(CZELSketchRect& band, Gdiplus::Graphics* pGraphics) override;
  CZELSketchRect& GetBounds(CZELSketchRect& rect) override;
  void GetPosition(float& x, float& y) override;
  BOOL CanResizeWidth() override { return TRUE; }
  BOOL CanResizeHeight() override { return TRUE; }
  BOOL SnapsToGrid() override { return TRUE; }
  bool WriteBinary(CZELBinaryBuffer& buffer) override;
  void ReadBinary(CZELBinaryReader& reader, CZELSketchLayer<CZELSketchPoint>& points) override;
  CZELSketchShape* Clone() const override { return new CZELSketchShape(*this); }

  // One to every few points: shapes share heap blocks as the points do.
  static void* operator new(size_t nSize);
  static void operator delete(void* p, size_t nSize) noexcept;

  int GetPointCount() const { return static_cast<int>(m_arrPoints.GetSize()); }
  CZELSketchPoint* GetPointAt(int i) const {
    return i < 0 || i >= GetPointCount() ? nullptr : m_arrPoints.GetAt(i);
  }

  // Chain operations; each refreshes the bounds when it changes the chain.
  void AddPoint(CZELSketchPoint* pPoint);
  void InsertPointAt(int nIndex, CZELSketchPoint* pPoint);
  void RemoveLastPoint();
  BOOL RemovePointAt(int nIndex);
  BOOL TruncateAt(int nIndex);
  int FindPoint(const CZELSketchPoint* pPoint) const;
  CZELSketchPoint* GetNextPoint(const CZELSketchPoint* pPoint) const;
  CZELSketchPoint* GetPrevPoint(const CZELSketchPoint* pPoint) const;
  CZELSketchPoint* GetLastPoint() const;
  int GetLastLineType() const;
  void SetLastLineType(int nType);
  int GetLastLineArrow() const;
  void SetLastLineArrow(int nArrow);
  BOOL IsEndLocation(const CZELSketchPoint* pPoint) const;
  BOOL IsPointIsolated(int nIndex) const;
  // Rotates the chain to start at nIndex; the former first point's new
  // index (count - nIndex), or 0 and no change.
  int SetStartPoint(int nIndex);
  void Reverse();
  void SplitAt(int nIndex, CZELSketchShape* pOther);
  void AppendShape(CZELSketchShape* pOther);
  void RecalcBounds();
  BOOL HitTestSegment(float x, float y, CZELSketchPoint*& pFirst, CZELSketchPoint*& pSecond);

  // How Draw strokes a chain of more than two points: one path per run
  // while the look does not change. Empty for two points or fewer.
  std::vector<SketchRun> PlanRuns() const;

  bool m_bClosed = false;
  CZELSketchRect m_rcBounds;
  CArray<CZELSketchPoint*, CZELSketchPoint*> m_arrPoints;

 private:
  int NextIndex(int i) const;
  bool IsRunBreak(int nPrev, int nCur) const;
};
