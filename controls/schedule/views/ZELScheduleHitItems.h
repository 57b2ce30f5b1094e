// The appointment and the time block under a point, found alike by the day
// view and the horizontal views (which name the steps alike): in the
// checked entity given, or the one under the point, and inside its
// rectangle, the first shown item whose rectangle holds the point.
#pragma once

#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/ZELScheduleNewTimeBlock.h"

namespace zel::schedule_hit {

// The entity (the one under the point when none is given) with its
// rectangle in *pRect, when it is checked and its rectangle holds the
// point; otherwise null.
template <class View>
CZELScheduleEntity* EntityHolding(View& view, CZELScheduleEntity* pEntity, CPoint pt,
                                  CRect* pRect) {
  if (!pEntity) pEntity = view.EntityFromPoint(pt.x, pt.y);
  if (!pEntity || !pEntity->m_bChecked) return nullptr;
  view.GetEntityRect(pRect, pEntity);
  return pRect->PtInRect(pt) ? pEntity : nullptr;
}

// The appointment, with its rectangle in *pOut when asked.
template <class View>
CZELScheduleAppt* ApptAt(View& view, CZELScheduleEntity* pEntity, CRect* pOut, int x, int y) {
  const CPoint pt(x, y);
  CRect rcEntity;
  pEntity = EntityHolding(view, pEntity, pt, &rcEntity);
  if (!pEntity) return nullptr;
  for (INT_PTR i = 0; i < pEntity->m_arrVisibleAppts.GetSize(); ++i) {
    CZELScheduleAppt* pAppt = pEntity->m_arrVisibleAppts[i];
    CRect rc;
    view.GetApptRect(&rc, pAppt, &rcEntity, FALSE);
    if (rc.PtInRect(pt)) {
      if (pOut) *pOut = rc;
      return pAppt;
    }
  }
  return nullptr;
}

template <class View>
CZELScheduleNewTimeBlock* TimeBlockAt(View& view, CZELScheduleEntity* pEntity, int x, int y) {
  const CPoint pt(x, y);
  CRect rcEntity;
  pEntity = EntityHolding(view, pEntity, pt, &rcEntity);
  if (!pEntity) return nullptr;
  for (INT_PTR i = 0; i < pEntity->m_arrVisibleNewTimeBlocks.GetSize(); ++i) {
    CZELScheduleNewTimeBlock* pBlock = pEntity->m_arrVisibleNewTimeBlocks[i];
    CRect rc;
    view.GetTimeBlockRect(&rc, pBlock, &rcEntity);
    if (rc.PtInRect(pt)) return pBlock;
  }
  return nullptr;
}

}  // namespace zel::schedule_hit
