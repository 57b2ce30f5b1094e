// Sketch shapes: chain operations, run drawing and outline hit tests.
#include "controls/sketch/ZELSketchShape.h"

#include <algorithm>
#include <optional>

#include "controls/sketch/ZELSketchFixedAlloc.h"
#include "server/shared/ZELGdiplusStatus.h"

namespace {
// In page units: a point up to 5 units to either side of a line hits it.
constexpr float kHitPenWidth = 10.0f;
// constinit has the allocator ready before any dynamic initializer runs, so even a shape created
// during startup finds it usable.
constinit CZELSketchFixedAlloc g_sketchShapeAlloc(sizeof(CZELSketchShape), 128);
}  // namespace

void* CZELSketchShape::operator new(size_t nSize) { return g_sketchShapeAlloc.New(nSize); }

void CZELSketchShape::operator delete(void* p, size_t nSize) noexcept {
  g_sketchShapeAlloc.Delete(p, nSize);
}

CZELSketchShape::CZELSketchShape(const CZELSketchShape& other)
    : CZELSketchObject(other), m_bClosed(other.m_bClosed), m_rcBounds(other.m_rcBounds) {
  // Only the pointers are copied. Both shapes then list the same points, whose m_pOwnerShape still
  // names the old owner, and moving them through one shape leaves the other's cached bounds as
  // they were.
  m_arrPoints.Copy(other.m_arrPoints);
}

void CZELSketchShape::Offset(float dx, float dy) {
  for (int i = 0; i < GetPointCount(); ++i) m_arrPoints[i]->Offset(dx, dy);
  // The cached bounds must follow every move, because GetBounds and IsInRect read them without
  // walking the points.
  RecalcBounds();
}

void CZELSketchShape::Scale(float sx, float sy, float cx, float cy) {
  for (int i = 0; i < GetPointCount(); ++i) m_arrPoints[i]->Scale(sx, sy, cx, cy);
  RecalcBounds();
}

CZELSketchRect& CZELSketchShape::GetBounds(CZELSketchRect& rect) {
  rect.X = m_rcBounds.X;
  rect.Y = m_rcBounds.Y;
  rect.Width = m_rcBounds.Width;
  rect.Height = m_rcBounds.Height;
  return rect;
}

void CZELSketchShape::GetPosition(float& x, float& y) {
  // An empty chain leaves x and y as the caller set them. A single point does give a position,
  // although its bounds are all zero.
  if (GetPointCount() == 0) return;
  x = m_arrPoints[0]->m_fX;
  y = m_arrPoints[0]->m_fY;
  for (int i = 1; i < GetPointCount(); ++i) {
    x = std::min(x, m_arrPoints[i]->m_fX);
    y = std::min(y, m_arrPoints[i]->m_fY);
  }
}

BOOL CZELSketchShape::IsInRect(CZELSketchRect& band, Gdiplus::Graphics* pGraphics) {
  const CZELSketchRect& b = m_rcBounds;
  // Strict comparisons: touching edges do not count, yet a flat line does. With a height of 0 at Y
  // = 5 and a band from 0 to 10, both 10 > 5 and 5 > 0 hold.
  if (!(band.X + band.Width > b.X && band.Y + band.Height > b.Y && b.X + b.Width > band.X &&
        b.Y + b.Height > band.Y))
    return FALSE;
  // The graphics object is never drawn on, it only selects the test: without it overlapping bounds
  // are enough, with it every point must lie in the band.
  if (pGraphics == nullptr) return TRUE;
  for (int i = 0; i < GetPointCount(); ++i) {
    const CZELSketchPoint* p = m_arrPoints[i];
    if (!(p->m_fX >= band.X && p->m_fX < band.X + band.Width && p->m_fY >= band.Y &&
          p->m_fY < band.Y + band.Height))
      return FALSE;
  }
  return TRUE;
}

// --- The chain ---

void CZELSketchShape::AddPoint(CZELSketchPoint* pPoint) {
  if (pPoint == nullptr) return;
  m_arrPoints.Add(pPoint);
  // The chain and the points' owner pointers must agree, since reading a shape skips points that
  // have an owner. A previous owner's chain is not changed here.
  pPoint->m_pOwnerShape = this;
  RecalcBounds();
}

void CZELSketchShape::InsertPointAt(int nIndex, CZELSketchPoint* pPoint) {
  // An index equal to the count is valid and appends.
  if (pPoint == nullptr || nIndex < 0 || nIndex > GetPointCount()) return;
  m_arrPoints.InsertAt(nIndex, pPoint);
  pPoint->m_pOwnerShape = this;
  RecalcBounds();
}

void CZELSketchShape::RemoveLastPoint() {
  if (GetPointCount() > 0) {
    // The point is released, not deleted. Its owner is cleared while the array still holds the
    // pointer.
    m_arrPoints[GetPointCount() - 1]->m_pOwnerShape = nullptr;
    m_arrPoints.RemoveAt(GetPointCount() - 1);
  }
  RecalcBounds();
}

BOOL CZELSketchShape::RemovePointAt(int nIndex) {
  if (nIndex < 0 || nIndex >= GetPointCount()) return FALSE;
  m_arrPoints[nIndex]->m_pOwnerShape = nullptr;
  m_arrPoints.RemoveAt(nIndex);
  RecalcBounds();
  return TRUE;
}

BOOL CZELSketchShape::TruncateAt(int nIndex) {
  if (nIndex < 0 || nIndex >= GetPointCount()) return FALSE;
  // The points from nIndex on lose their owner before the array shrinks: of five points,
  // TruncateAt(2) keeps 0 and 1. On an empty chain even index 0 returns FALSE.
  for (int i = nIndex; i < GetPointCount(); ++i) m_arrPoints[i]->m_pOwnerShape = nullptr;
  m_arrPoints.SetSize(nIndex);
  RecalcBounds();
  return TRUE;
}

int CZELSketchShape::FindPoint(const CZELSketchPoint* pPoint) const {
  for (int i = 0; i < GetPointCount(); ++i)
    if (m_arrPoints[i] == pPoint) return i;
  return -1;
}

int CZELSketchShape::NextIndex(int i) const {
  // Drawing and hit tests walk the chain through this. With four points, index 3 is followed by 0
  // when closed and by -1 when open, which ends the walk.
  if (i + 1 < GetPointCount()) return i + 1;
  return m_bClosed ? 0 : -1;
}

CZELSketchPoint* CZELSketchShape::GetNextPoint(const CZELSketchPoint* pPoint) const {
  const int i = pPoint == nullptr ? -1 : FindPoint(pPoint);
  return i < 0 ? nullptr : GetPointAt(NextIndex(i));
}

CZELSketchPoint* CZELSketchShape::GetPrevPoint(const CZELSketchPoint* pPoint) const {
  const int i = pPoint == nullptr ? -1 : FindPoint(pPoint);
  if (i < 0) return nullptr;
  if (i > 0) return m_arrPoints[i - 1];
  return m_bClosed ? GetPointAt(GetPointCount() - 1) : nullptr;
}

// For an empty chain this asks for index -1, so callers test the result for null.
CZELSketchPoint* CZELSketchShape::GetLastPoint() const { return GetPointAt(GetPointCount() - 1); }

int CZELSketchShape::GetLastLineType() const {
  const CZELSketchPoint* p = GetLastPoint();
  return p == nullptr ? 0 : p->m_nLineType;
}

void CZELSketchShape::SetLastLineType(int nType) {
  // A point's line type belongs to the segment that starts at it. On the last point it therefore
  // describes the closing segment, which only a closed shape has.
  if (CZELSketchPoint* p = GetLastPoint()) p->m_nLineType = nType;
}

int CZELSketchShape::GetLastLineArrow() const {
  const CZELSketchPoint* p = GetLastPoint();
  return p == nullptr ? 0 : p->m_nLineArrow;
}

void CZELSketchShape::SetLastLineArrow(int nArrow) {
  if (CZELSketchPoint* p = GetLastPoint()) p->m_nLineArrow = nArrow;
}

BOOL CZELSketchShape::IsEndLocation(const CZELSketchPoint* pPoint) const {
  if (pPoint == nullptr || GetPointCount() == 0) return FALSE;
  return pPoint->IsSameLocation(m_arrPoints[0]) || pPoint->IsSameLocation(GetLastPoint());
}

BOOL CZELSketchShape::IsPointIsolated(int nIndex) const {
  const int n = GetPointCount();
  if (nIndex < 0 || nIndex >= n) return FALSE;
  if (n == 1) return TRUE;
  // Two points share one segment, which starts at point 0, so that point's type decides for both.
  if (n == 2) return m_arrPoints[0]->m_nLineType == SKETCH_LINE_NONE;
  // A point is isolated when neither the segment leaving it nor the one arriving is drawn. The
  // wrap ignores m_bClosed, so point 0 of an open chain is also judged by the last point's type.
  const int nPrev = nIndex == 0 ? n - 1 : nIndex - 1;
  return m_arrPoints[nIndex]->m_nLineType == SKETCH_LINE_NONE &&
         m_arrPoints[nPrev]->m_nLineType == SKETCH_LINE_NONE;
}

int CZELSketchShape::SetStartPoint(int nIndex) {
  const int n = GetPointCount();
  if (nIndex < 1 || nIndex >= n) return 0;
  CArray<CZELSketchPoint*, CZELSketchPoint*> rotated;
  rotated.SetSize(n);
  // With n = 5 and nIndex = 2 the order becomes 2, 3, 4, 0, 1, and the returned 3 is where the old
  // first point now stands. Owners and bounds stay valid, as the points are the same.
  for (int i = 0; i < n; ++i) rotated[i] = m_arrPoints[(nIndex + i) % n];
  m_arrPoints.Copy(rotated);
  return n - nIndex;
}

void CZELSketchShape::Reverse() {
  const int n = GetPointCount();
  if (n < 2) return;
  // Line attributes travel with their points: in A, B, C those of B described B-C, and after the
  // swap they describe B-A.
  for (int i = 0, j = n - 1; i < j; ++i, --j) std::swap(m_arrPoints[i], m_arrPoints[j]);
  RecalcBounds();
}

void CZELSketchShape::SplitAt(int nIndex, CZELSketchShape* pOther) {
  // Into itself the chain would grow while it is walked.
  if (pOther == nullptr || pOther == this || nIndex < 2 || nIndex >= GetPointCount()) return;
  // The tail is appended to whatever pOther already holds. Splitting five points at 2 leaves 0 and
  // 1 here, still a segment, and hands over 2, 3 and 4.
  for (int i = nIndex; i < GetPointCount(); ++i) {
    pOther->m_arrPoints.Add(m_arrPoints[i]);
    m_arrPoints[i]->m_pOwnerShape = pOther;
  }
  // Shrunk only after the loop, which needs the full count and the tail's pointers.
  m_arrPoints.SetSize(nIndex);
  RecalcBounds();
  pOther->RecalcBounds();
}

void CZELSketchShape::AppendShape(CZELSketchShape* pOther) {
  if (pOther == nullptr || pOther == this) return;
  for (int i = 0; i < pOther->GetPointCount(); ++i) {
    CZELSketchPoint* p = pOther->m_arrPoints[i];
    if (p == nullptr) continue;
    m_arrPoints.Add(p);
    p->m_pOwnerShape = this;
  }
  // TruncateAt(0) would not do here: it would clear the owner just set on each moved point.
  pOther->m_arrPoints.RemoveAll();
  RecalcBounds();
  pOther->RecalcBounds();
}

void CZELSketchShape::RecalcBounds() {
  const int n = GetPointCount();
  // Fewer than two points make no segment, so the bounds are all zero, wherever a single point
  // lies.
  if (n < 2) {
    m_rcBounds = CZELSketchRect();
    return;
  }
  float l = m_arrPoints[0]->m_fX, r = l, t = m_arrPoints[0]->m_fY, b = t;
  for (int i = 1; i < n; ++i) {
    l = std::min(l, m_arrPoints[i]->m_fX);
    r = std::max(r, m_arrPoints[i]->m_fX);
    t = std::min(t, m_arrPoints[i]->m_fY);
    b = std::max(b, m_arrPoints[i]->m_fY);
  }
  // The points (2, 7) and (5, 3) give X 2, Y 3, width 3 and height 4. The line width is not
  // included.
  m_rcBounds = CZELSketchRect(l, t, r - l, b - t);
}

// --- Hit tests ---

BOOL CZELSketchShape::HitTestSegment(float x, float y, CZELSketchPoint*& pFirst,
                                     CZELSketchPoint*& pSecond) {
  // Cleared first, so a miss always leaves both null.
  pFirst = pSecond = nullptr;
  const int n = GetPointCount();
  if (n < 2) return FALSE;
  // Made for the first segment near enough to need the path test.
  std::optional<Gdiplus::Pen> pen;
  // Two points: the one segment, also when closed.
  const int nSegments = n == 2 ? 1 : n;
  for (int i = 0; i < nSegments; ++i) {
    const int j = NextIndex(i);
    // An open chain ends here: three points give the segments 0-1 and 1-2, and only a closed shape
    // adds 2-0.
    if (j < 0) break;
    CZELSketchPoint* a = m_arrPoints[i];
    CZELSketchPoint* b = m_arrPoints[j];
    if (a->m_nLineType == SKETCH_LINE_NONE) continue;
    // A segment, curved or not, lies within its end points' rectangle (the
    // curves' control points do): a far one needs no path test.
    constexpr float kReach = kHitPenWidth / 2.0f + 1.0f;
    // kReach is 5 + 1 = 6, so for end points at X 10 and 20 only an x from 4 to 26 gets as far as
    // the path test.
    if (x < std::min(a->m_fX, b->m_fX) - kReach || x > std::max(a->m_fX, b->m_fX) + kReach ||
        y < std::min(a->m_fY, b->m_fY) - kReach || y > std::max(a->m_fY, b->m_fY) + kReach)
      continue;
    Gdiplus::GraphicsPath path;
    // A segment whose path cannot be built is passed over, and the later ones are still tested.
    if (!IsGdiplusOk(a->AddSegmentToPath(&path, b), __LINE__)) continue;
    if (!pen) pen.emplace(Gdiplus::Color(255, 0, 0, 0), kHitPenWidth);
    // No graphics: the test works in page units.
    if (path.IsOutlineVisible(x, y, &*pen, nullptr)) {
      // Where segments overlap, the first in chain order wins. pFirst is the point the segment
      // starts at, the one that carries its line attributes.
      pFirst = a;
      pSecond = b;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CZELSketchShape::HitTest(float x, float y) {
  CZELSketchPoint* a;
  CZELSketchPoint* b;
  return HitTestSegment(x, y, a, b);
}

// --- Drawing ---

// Between the previous point P and the current Q (R follows Q): the look
// changes, so the collected run is stroked first.
bool CZELSketchShape::IsRunBreak(int nPrev, int nCur) const {
  const CZELSketchPoint* p = m_arrPoints[nPrev];
  const CZELSketchPoint* q = m_arrPoints[nCur];
  const CZELSketchPoint* r = GetPointAt(NextIndex(nCur));
  const bool bRSelected = r != nullptr && r->IsSelected();
  // A segment is highlighted when both its ends are selected, so the last two conditions find
  // where that changes at Q. With only the middle two of four points selected, the break falls at
  // each of those two. An arrow on either P or Q also breaks, which gives its segment a run of its
  // own.
  return q->m_fLineWidth != p->m_fLineWidth || q->m_nLineStyle != p->m_nLineStyle ||
         q->m_nLineType == SKETCH_LINE_NONE || p->m_nLineType == SKETCH_LINE_NONE ||
         q->m_nLineArrow != SKETCH_ARROW_NONE || p->m_nLineArrow != SKETCH_ARROW_NONE ||
         (!p->IsSelected() && q->IsSelected() && bRSelected) ||
         (p->IsSelected() && q->IsSelected() && !bRSelected);
}

std::vector<SketchRun> CZELSketchShape::PlanRuns() const {
  std::vector<SketchRun> runs;
  const int n = GetPointCount();
  // Draw handles two points itself, without runs.
  if (n <= 2) return runs;
  int nStart = 0;
  bool bSeamless = true;
  if (m_bClosed) {
    for (int i = 0; i < n; ++i) {
      // A closed figure starts at its first break, so no run is cut where the indices wrap. With
      // four points and a break only at 2, the walk goes 2-3, 3-0, 0-1, 1-2 and yields one run.
      if (IsRunBreak(i == 0 ? n - 1 : i - 1, i)) {
        nStart = i;
        bSeamless = false;
        break;
      }
    }
  }
  // The extra step repeats the first segment so that a seamless figure
  // closes with a join; dashes would be drawn twice, so not for them.
  const int nStartPrev = nStart > 0 ? nStart - 1 : (m_bClosed ? n - 1 : -1);
  // Only a seamless closed figure can use the extra step, and there all points share one style, so
  // these two speak for all.
  const bool bDashed = m_arrPoints[nStart]->m_nLineStyle != 0 ||
                       (nStartPrev >= 0 && m_arrPoints[nStartPrev]->m_nLineStyle != 0);
  // A seamless closed triangle takes four steps: 0-1, 1-2, 2-0 and 0-1 again. An open chain never
  // reaches the extra step, because nCur is -1 by then.
  const int nSteps = n + ((bSeamless && !bDashed) ? 1 : 0);

  SketchRun run;
  auto stroke = [&]() {
    // Breaks in a row, as around a gap, collect no segments and must not leave an empty run.
    if (!run.segments.empty()) runs.push_back(run);
    run = SketchRun();
  };
  int nPrev = -1;
  int nCur = nStart;
  for (int step = 0; step < nSteps && nCur >= 0; ++step) {
    const int nNext = NextIndex(nCur);
    // The first step has no previous point and nothing collected, so only later steps look for a
    // break.
    if (nNext < 0 || (nPrev >= 0 && IsRunBreak(nPrev, nCur))) stroke();
    if (nNext >= 0 && m_arrPoints[nCur]->m_nLineType != SKETCH_LINE_NONE) {
      run.segments.emplace_back(nCur, nNext);
      // Overwritten by every segment of the run. That is harmless, because IsRunBreak has already
      // split wherever width, style, arrow or highlight would differ.
      run.nPenPoint = nCur;
      run.bHighlight = m_arrPoints[nCur]->IsSelected() && m_arrPoints[nNext]->IsSelected();
    }
    nPrev = nCur;
    nCur = nNext;
  }
  // Hands over the last run of a closed figure. An open one was flushed at its end point, so this
  // adds nothing.
  stroke();
  return runs;
}

Gdiplus::Status CZELSketchShape::Draw(Gdiplus::Graphics* pGraphics) {
  const int n = GetPointCount();
  if (n < 2) return Gdiplus::Ok;
  const bool bHighlightShape = m_bHot || m_bSelected;
  if (n == 2) {
    CZELSketchPoint* a = m_arrPoints[0];
    CZELSketchPoint* b = m_arrPoints[1];
    if (b == nullptr) return Gdiplus::Ok;
    const bool bHighlight = bHighlightShape || (a->IsSelected() && b->IsSelected());
    const COLORREF clr = bHighlight ? SKETCH_HIGHLIGHT_RGB : g_clrSketchLine;
    Gdiplus::Status status = a->DrawSegment(pGraphics, b, clr);
    // A closed pair is also drawn back from b to a, but only if the first direction succeeded.
    if (status == Gdiplus::Ok && m_bClosed) status = b->DrawSegment(pGraphics, a, clr);
    return status;
  }
  const Gdiplus::Color base =
      bHighlightShape ? Gdiplus::Color(SKETCH_HIGHLIGHT) : SketchColor(g_clrSketchLine);
  Gdiplus::Pen pen(base, 1.0f);
  Gdiplus::Status status = pen.GetLastStatus();
  if (!IsGdiplusOk(status, __LINE__)) return status;
  for (const SketchRun& run : PlanRuns()) {
    // One path for the whole run, stroked once, lets GDI+ join connected segments at their
    // corners.
    Gdiplus::GraphicsPath path(Gdiplus::FillModeAlternate);
    for (const auto& [from, to] : run.segments) {
      status = m_arrPoints[from]->AddSegmentToPath(&path, m_arrPoints[to]);
      if (!IsGdiplusOk(status, __LINE__)) return status;
    }
    // The pen is shared by all runs and still has the previous run's colour, so it is set each
    // time, also back to the base.
    pen.SetColor(run.bHighlight ? Gdiplus::Color(SKETCH_HIGHLIGHT) : base);
    m_arrPoints[run.nPenPoint]->ApplyLineStyle(&pen);
    status = pGraphics->DrawPath(&pen, &path);
    // An error stops the drawing, and the runs stroked before it stay on the surface.
    if (!IsGdiplusOk(status, __LINE__)) return status;
  }
  return status;
}
