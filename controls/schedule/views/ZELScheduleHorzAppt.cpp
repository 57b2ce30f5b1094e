// The horizontal views' appointment shape, torn (notched) at an edge where
// the appointment runs beyond the shown time, and what the view gives the
// base's appointment picture: time along the row, a lead part at the left
// and a trail part at the right, the entity column's divider drawn again.
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/views/ZELScheduleHorz.h"

namespace {

// The V notches, 3 deep every 10 pixels from the edge's top down, at the
// edge x; nInward is +1 for a left edge and -1 for a right one.
void CutNotches(CRgn* pOutline, CRgn* pInner, const CRect& box, int x, int nInward) {
  for (int y = box.top;; y += 10) {
    const POINT pts[3] = {{x, y}, {x, y + 10}, {x + 3 * nInward, y + 5}};
    CRgn notch;
    if (notch.CreatePolygonRgn(pts, 3, WINDING)) {
      pOutline->CombineRgn(pOutline, &notch, RGN_DIFF);
      if (pInner && pInner->m_hObject) pInner->CombineRgn(pInner, &notch, RGN_DIFF);
    }
    if (y + 10 >= box.bottom) break;
  }
}

void SquareHalf(CRgn* pOutline, const CRect& box, BOOL bLeft) {
  const int nHalf = box.Width() / 2;
  CRgn half;
  if (bLeft)
    half.CreateRectRgn(box.left, box.top, box.left + nHalf, box.bottom);
  else
    half.CreateRectRgn(box.right - nHalf, box.top, box.right, box.bottom);
  pOutline->CombineRgn(pOutline, &half, RGN_OR);
}

}  // namespace

void CZELScheduleHorz::GetApptRgn(CRgn* pOutline, CRgn* pInner, UINT nFlags, RECT rcIn) {
  if (!pOutline) return;
  RoundApptOutline(pOutline, pInner, nFlags, CRect(rcIn));
  if (nFlags & APPTDRAW_CUT_START) {
    CRect box;
    pOutline->GetRgnBox(&box);
    SquareHalf(pOutline, box, TRUE);
    CutNotches(pOutline, pInner, box, box.left, 1);
  }
  if (nFlags & APPTDRAW_CUT_END) {
    CRect box;
    pOutline->GetRgnBox(&box);
    SquareHalf(pOutline, box, FALSE);
    CutNotches(pOutline, pInner, box, box.right, -1);
  }
}

void CZELScheduleHorz::PaintAppt(CDC* pDC, const RECT* pClip, CZELScheduleAppt* pAppt, UINT nFlags,
                                 CRect rc) {
  static_assert(APPTDRAW_LOCKED == kApptLocked && APPTDRAW_SELECTED == kApptSelected &&
                APPTDRAW_HOT == kApptHot && APPTDRAW_COPY == kApptCopy);
  if (!pDC) return;
  if (!pAppt && !(nFlags & APPTDRAW_INVERT)) return;
  // Time runs right along the row; the header is the entity column.
  const ApptPicture picture{
      false,
      APPTDRAW_CUT_START,
      APPTDRAW_CUT_END,
      APPTDRAW_INVERT,
      APPTDRAW_DIVIDER,
      m_nEntityColumnWidth,
      CutsRemoveBands(),
      &m_imgLocked,
      &m_imgCopy,
      [this](CRgn* pOutline, CRgn* pInner, UINT nShapeFlags, const CRect& rcShape) {
        GetApptRgn(pOutline, pInner, nShapeFlags, rcShape);
      }};
  PaintApptPicture(pDC, pClip, pAppt, nFlags, rc, picture);
}
