// The Schedule control's pane geometry.
#include "ZELSchedulePanes.h"

#include <cwchar>

#include "mfc/win/Dc.h"

namespace {

// The pane column's side of the vertical divider.
void ToPaneColumn(CRect& rc, const CZELSchedulePanes& panes) {
  // Cuts the one side that faces the divider and leaves the other three as the caller set them.
  // With the divider at 161 and the panes on the left, right becomes 158.
  if (panes.m_bScheduleOnLeft)
    rc.left = panes.m_nDividerVert + CZELSchedulePanes::kDividerHalf;
  else
    rc.right = panes.m_nDividerVert - CZELSchedulePanes::kDividerHalf;
}

// Takes and answers an offset from the client's edge, not a client coordinate. An extent of 500
// allows 100 to 400, so 450 comes back as 400. An extent of 150 would put the upper limit, 50,
// below the lower one, 100, so the middle, 75, is answered instead.
int Clamp(int nValue, int nExtent) {
  const int nLow = CZELSchedulePanes::kDragMargin;
  const int nHigh = nExtent - CZELSchedulePanes::kDragMargin;
  if (nHigh < nLow) return nExtent / 2;
  return nValue < nLow ? nLow : nValue > nHigh ? nHigh : nValue;
}

}  // namespace

CRect CZELSchedulePanes::GetDatePickerRect(const CRect& rcClient) const {
  if (!m_bShowDatePicker) return CRect(0, 0, 0, 0);
  CRect rc = rcClient;
  ToPaneColumn(rc, *this);
  // With the tree hidden the date picker keeps the full height of the column.
  if (m_bShowTree) rc.bottom = m_nDividerHorz - kDividerHalf;
  return rc;
}

CRect CZELSchedulePanes::GetTreeRect(const CRect& rcClient) const {
  if (!m_bShowTree) return CRect(0, 0, 0, 0);
  CRect rc = rcClient;
  ToPaneColumn(rc, *this);
  if (m_bShowDatePicker) rc.top = m_nDividerHorz + kDividerHalf;
  return rc;
}

CRect CZELSchedulePanes::GetViewRect(const CRect& rcClient) const {
  CRect rc = rcClient;
  if (HasPaneColumn()) {
    // The view takes the side that ToPaneColumn leaves free, so both have to read
    // m_bScheduleOnLeft the same way. Without a pane column it fills the client.
    if (m_bScheduleOnLeft)
      rc.right = m_nDividerVert - kDividerHalf;
    else
      rc.left = m_nDividerVert + kDividerHalf;
  }
  return rc;
}

CRect CZELSchedulePanes::GetVertDividerRect(const CRect& rcClient) const {
  if (!HasPaneColumn()) return CRect(0, 0, 0, 0);
  CRect rc = rcClient;
  rc.left = m_nDividerVert - kDividerHalf;
  rc.right = m_nDividerVert + kDividerHalf;
  return rc;
}

CRect CZELSchedulePanes::GetHorzDividerRect(const CRect& rcClient) const {
  if (!HasPaneColumn()) return CRect(0, 0, 0, 0);
  CRect rc = rcClient;
  rc.top = m_nDividerHorz - kDividerHalf;
  rc.bottom = m_nDividerHorz + kDividerHalf;
  // The band crosses the pane column alone and stops at the vertical divider's band.
  ToPaneColumn(rc, *this);
  return rc;
}

int CZELSchedulePanes::HitTest(CPoint pt) const {
  if (!HasPaneColumn()) return zelZoneView;
  // The order of the tests matters: once the view side and the vertical band are ruled out, the
  // point lies in the pane column and y alone decides. With the divider at 161 and the panes on
  // the left, x 165 is the view, 158 to 164 the divider, and 157 the column.
  const BOOL bViewSide = m_bScheduleOnLeft ? pt.x < m_nDividerVert - kDividerHalf
                                           : pt.x > m_nDividerVert + kDividerHalf;
  if (bViewSide) return zelZoneView;
  if (pt.x >= m_nDividerVert - kDividerHalf && pt.x <= m_nDividerVert + kDividerHalf)
    return zelZoneDividerVert;
  if (pt.y < m_nDividerHorz - kDividerHalf) return zelZoneDatePicker;
  if (pt.y > m_nDividerHorz + kDividerHalf) return zelZoneTree;
  return zelZoneDividerHorz;
}

CRect CZELSchedulePanes::GetDragClipRect(const CRect& rcWindow, int nMode) const {
  CRect rc = rcWindow;
  if (nMode == zelDragVert) {
    rc.left += kDragMargin;
    rc.right -= kDragMargin;
    rc.top += 2;
    rc.bottom -= 2;
  } else if (nMode == zelDragHorz) {
    rc.left += 2;
    rc.right -= 2;
    rc.top += kDragMargin;
    rc.bottom -= kDragMargin;
    // The horizontal divider lives in the pane column, so the side towards the view ends at the
    // vertical divider. This replaces the inset of 2 set above for that side.
    if (m_bScheduleOnLeft)
      rc.left = rcWindow.left + m_nDividerVert - 1;
    else
      rc.right = rcWindow.left + m_nDividerVert - 1;
  }
  return rc;
}

void CZELSchedulePanes::GetGripDots(const CRect& rcDivider, BOOL bVertical,
                                    POINT (&pts)[kGripDots]) const {
  // Seven dots at steps of 4 run from 12 before the middle to 12 after it. A vertical band 200
  // high from top 0 gets y 88 to 112, and with a width of 6 each x is left + 2.
  for (int i = 0; i < kGripDots; ++i) {
    if (bVertical) {
      pts[i].x = rcDivider.left - 1 + rcDivider.Width() / 2;
      pts[i].y = rcDivider.top - 12 + rcDivider.Height() / 2 + 4 * i;
    } else {
      pts[i].x = rcDivider.left - 12 + rcDivider.Width() / 2 + 4 * i;
      pts[i].y = rcDivider.top - 1 + rcDivider.Height() / 2;
    }
  }
}

void CZELSchedulePanes::DrawGrips(CDC* pDC, const CRect& rcClient) const {
  const COLORREF clrLight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF clrDark = ::GetSysColor(COLOR_BTNSHADOW);
  const CRect dividers[2] = {GetVertDividerRect(rcClient), GetHorzDividerRect(rcClient)};
  for (int i = 0; i < 2; ++i) {
    if (dividers[i].IsRectEmpty() || !pDC->RectVisible(dividers[i])) continue;
    POINT pts[kGripDots];
    GetGripDots(dividers[i], i == 0, pts);
    for (const POINT& pt : pts) {
      // The two squares share one pixel. The light one goes first so that the dark one covers it
      // and the light one looks like an edge.
      pDC->FillSolidRect(pt.x + 1, pt.y + 1, 2, 2, clrLight);
      pDC->FillSolidRect(pt.x, pt.y, 2, 2, clrDark);
    }
  }
}

void CZELSchedulePanes::ClampDividers(const CRect& rcClient) {
  // A window not yet sized says nothing about where the panes fit.
  if (rcClient.Width() <= 0 || rcClient.Height() <= 0) return;
  // Relative to the client's origin, where the dividers are measured.
  m_nDividerVert = rcClient.left + Clamp(m_nDividerVert - rcClient.left, rcClient.Width());
  // Each axis is clamped by itself, so a wide but low client may centre this divider and leave the
  // vertical one alone.
  m_nDividerHorz = rcClient.top + Clamp(m_nDividerHorz - rcClient.top, rcClient.Height());
}

BOOL ZELScheduleIsProfileKey(LPCWSTR pszId) {
  // Null is turned away here because wcspbrk needs a real string.
  if (!pszId || !*pszId) return FALSE;
  return std::wcspbrk(pszId, L"=[];\r\n") == nullptr;
}
