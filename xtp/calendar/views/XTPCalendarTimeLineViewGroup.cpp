/*
 * Holds the boxes of one timeline group and stacks them in rows so that those sharing a row do not
 * overlap. PopulateEvents makes one box per event in the order given; AdjustLayout lets each box
 * find its horizontal edges first and then has PackRows assign the rows and set the group's
 * bottom. The packing needs the events in start order and looks for a free row in a tree of right
 * edges, which keeps the search short when there are many rows.
 */
#include "xtp/calendar/views/XTPCalendarTimeLineViewGroup.h"

#include <algorithm>
#include <vector>

#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarTimeLineViewEvent.h"
#include "xtp/common/XTPGdiObjectDC.h"

IMPLEMENT_DYNAMIC(CXTPCalendarTimeLineViewGroup, CXTPCalendarViewGroup)

namespace {

// The rows' right edges, for the first row (in order of creation) whose
// right edge lies left of a point: a tree of minima over the rows.
class TimeLineRowRights {
 public:
  // The number of leaves is the next power of two, so the tree fits one array: the root is at 1,
  // the children of i are at 2i and 2i + 1, and row r is at m_nLeaves + r. AddRow must not be
  // called more often than nCapacity.
  explicit TimeLineRowRights(int nCapacity) {
    while (m_nLeaves < nCapacity) m_nLeaves *= 2;
    m_arMin.assign(2 * static_cast<size_t>(m_nLeaves), kEmpty);
  }
  int Count() const { return m_nRows; }
  int AddRow(int nRight) {
    Set(m_nRows, nRight);
    return m_nRows++;
  }
  void Set(int nRow, int nRight) {
    size_t i = static_cast<size_t>(nRow + m_nLeaves);
    m_arMin[i] = nRight;
    // Renews the minima from the leaf's parent up to the root; with a single leaf the row is the
    // root itself and the loop does not run.
    for (i /= 2; i >= 1; i /= 2) m_arMin[i] = std::min(m_arMin[2 * i], m_arMin[2 * i + 1]);
  }
  // The first row whose right edge is below nLeft, -1 when none.
  int FirstLeftOf(int nLeft) const {
    if (m_nRows == 0 || m_arMin[1] >= nLeft) return -1;
    // Goes left whenever the left half holds a fitting row, which yields the lowest row number.
    // For right edges 120, 80, 300 and nLeft 100 the path is 1, 2, 5, and 5 - 4 leaves is row 1.
    size_t i = 1;
    while (i < static_cast<size_t>(m_nLeaves)) i = m_arMin[2 * i] < nLeft ? 2 * i : 2 * i + 1;
    return static_cast<int>(i) - m_nLeaves;
  }

 private:
  // The largest int: no nLeft is greater, so an unused leaf is never chosen.
  static constexpr long long kEmpty = 0x7fffffffLL;
  int m_nLeaves = 1;
  int m_nRows = 0;
  std::vector<long long> m_arMin;
};

}  // namespace

// The base class gets null, so the control is reached through the view instead.
CXTPCalendarTimeLineViewGroup::CXTPCalendarTimeLineViewGroup(CXTPCalendarTimeLineView* pView)
    : CXTPCalendarViewGroup(nullptr), m_pView(pView) {}

CXTPCalendarControl* CXTPCalendarTimeLineViewGroup::GetCalendarControl() const {
  return m_pView ? m_pView->GetCalendarControl() : nullptr;
}

CXTPCalendarViewEvent* CXTPCalendarTimeLineViewGroup::CreateViewEvent(CXTPCalendarEvent* pEvent) {
  return new CXTPCalendarTimeLineViewEvent(pEvent, this);
}

CXTPCalendarTimeLineViewEvent* CXTPCalendarTimeLineViewGroup::GetViewEvent(int nIndex) const {
  // The cast holds because PopulateEvents adds only boxes made by CreateViewEvent.
  return static_cast<CXTPCalendarTimeLineViewEvent*>(GetViewEvent_(nIndex));
}

void CXTPCalendarTimeLineViewGroup::PopulateEvents(CXTPCalendarEvents* pEvents) {
  // The old boxes go even when pEvents is null, which leaves the group empty.
  m_pViewEvents->RemoveAll();
  m_setShownEvents.clear();
  if (!pEvents) return;
  m_setShownEvents.reserve(static_cast<size_t>(pEvents->GetCount()));
  for (int i = 0; i < pEvents->GetCount(); ++i) {
    CXTPCalendarEvent* pEvent = pEvents->GetAt(i);
    if (pEvent) CXTPCalendarViewGroup::AddViewEvent(CreateViewEvent(pEvent));
  }
}

void CXTPCalendarTimeLineViewGroup::AdjustLayout(CDC* pDC, const CRect& rcGroup) {
  // Must come first, as each box reads its top from this rectangle during its own layout.
  m_rcGroup = rcGroup;
  const int nCount = GetViewEventsCount();
  // The boxes are measured in the part's font: selected once for all.
  CXTPCalendarPainter* pPainter = m_pView ? m_pView->GetPaintManager() : nullptr;
  CXTPCalendarViewPart* pPart = pPainter ? pPainter->GetTimeLineViewPart() : nullptr;
  {
    // The inner block ends the font's selection before the rows are packed.
    CXTPFontDC fnt(pDC, pPart ? pPart->GetTextFont() : nullptr);
    for (int i = 0; i < nCount; ++i) {
      CXTPCalendarTimeLineViewEvent* pViewEvent = GetViewEvent(i);
      if (pViewEvent) pViewEvent->AdjustLayout(pDC, m_rcGroup, i);
    }
  }
  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  // Without a control or options the rows are packed compactly.
  PackRows(pOptions ? pOptions->bTimelineCompactEvents : TRUE);
}

void CXTPCalendarTimeLineViewGroup::PackRows(BOOL bCompact) {
  // In start order, a box joins the first row whose last box ends left of
  // its left edge; this is the row-by-row greedy packing in one pass.
  const int nCount = GetViewEventsCount();
  // Each box opens at most one row, so the number of boxes is capacity enough.
  TimeLineRowRights rows(std::max(1, nCount));
  for (int i = 0; i < nCount; ++i) {
    CXTPCalendarTimeLineViewEvent* pViewEvent = GetViewEvent(i);
    if (!pViewEvent) continue;
    const CRect rc = pViewEvent->GetEventRect();
    // The comparison is strict: a box starting at 100 does not join a row that ends at 100. Boxes
    // 0-50, 30-90 and 60-80 go to rows 0, 1 and 0. When not compact, every box opens its own row.
    int nRow = bCompact ? rows.FirstLeftOf(rc.left) : -1;
    if (nRow < 0)
      nRow = rows.AddRow(rc.right);
    else
      rows.Set(nRow, rc.right);
    pViewEvent->SetEventPlace(nRow);
  }
  // Two rows under a top of 62 give 62 + 2 + 52 + 1 = 117. A group without boxes is 1 pixel high.
  const int nRowsBottom = m_rcGroup.top + CXTPCalendarTimeLineView::kGroupGap +
                          CXTPCalendarTimeLineViewEvent::kRowHeight * rows.Count();
  m_rcGroup.bottom = (rows.Count() > 0 ? std::max(static_cast<int>(m_rcGroup.top), nRowsBottom)
                                       : static_cast<int>(m_rcGroup.top)) + 1;
}

void CXTPCalendarTimeLineViewGroup::Draw(CDC* pDC, int nYOffset) {
  CXTPCalendarPainter* pPainter = m_pView ? m_pView->GetPaintManager() : nullptr;
  if (!pDC || !pPainter || !pPainter->GetTimeLineViewPart()) return;
  // Only a copy is shifted, so the layout position survives any number of repaints.
  CRect rc(m_rcGroup);
  rc.OffsetRect(0, nYOffset);
  pPainter->DrawTimeLineViewGroup(pDC, this, rc);
}
