// The drop of a moved or resized appointment, the same steps in every
// view: a copy proposed with Ctrl, a move to another entity, a resize or a
// move within its own, a day of the date picker pane, and the refusals.
//
// The host answers every notification synchronously and may remove the
// held appointment (the control then calls ForgetAppt) or replace every
// entity; after each notification the drop checks what it still holds.
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELSchedule.h"

void CZELSchedule::DropAppt(CZELScheduleAppt* pAppt, int nMode, BOOL bMove, CPoint point) {
  HoldDrop(pAppt);
  const DragSaved saved = SavedAtPress();
  CZELScheduleEntity* const pOwner = pAppt->GetEntity();
  CZELScheduleEntity* pTarget = bMove ? EntityFromPoint(point.x, point.y) : pOwner;
  const CString strAppt = pAppt->GetID();
  const CString strOld = saved.pEntity ? saved.pEntity->GetID() : CString();
  auto refuse = [&] {
    LetGoOfDrop();
    CancelDrag(pAppt, nMode);
  };

  if (m_bPreventConflict && pTarget && pTarget->HasConflict(pAppt)) return refuse();

  if (::GetKeyState(VK_CONTROL) < 0) {
    const CZELDataDateTime start = pAppt->m_dtStart, end = pAppt->m_dtEnd;
    RestoreDragged(pAppt);
    if (pTarget) {
      ReleaseCapture();
      const CString strTarget = pTarget->GetID();
      if (QueryBeforeNewApptDrop(strTarget, strAppt, start, end))
        NotifyAfterNewApptDrop(strTarget, strAppt, start, end);
      if (!DropLost(nullptr)) InvalidateEntity(pAppt->GetEntity());
      InvalidateEntity(Shown(pTarget));
      return EndDrop();
    }
    const CZELDataDate date = m_date;
    const BOOL bOnDay = DropOnDatePicker(0, &date, point);
    if (DropLost(nullptr)) return AbandonDrop(pAppt, nMode);
    if (bOnDay) {
      const CString strOwner = pAppt->GetEntity() ? pAppt->GetEntity()->GetID() : CString();
      if (QueryBeforeNewApptDrop(strOwner, strAppt, start, end)) {
        const CZELDataDateTime start2(m_date, saved.start.GetTime());
        const CZELDataDateTime end2(m_date, saved.end.GetTime());
        NotifyAfterNewApptDrop(strOwner, strAppt, start2, end2);
        return EndDrop();
      }
      if (DropLost(nullptr)) return AbandonDrop(pAppt, nMode);
    }
    return refuse();
  }

  if (pTarget) {
    ReleaseCapture();
    const BOOL bAllowed = QueryBeforeApptDrop(pAppt, pTarget->GetID(), strOld, saved.start,
                                              saved.end, saved.lead, saved.trail);
    if (DropLost(pTarget)) return AbandonDrop(pAppt, nMode);
    if (!bAllowed) {
      RestoreDragged(pAppt);
    } else if (bMove && pTarget != pOwner) {
      if (pOwner) pOwner->RemoveAppt(pAppt);
      pTarget->AddAppt(pAppt);
      if (pOwner) pOwner->Layout(m_dtRangeStart, m_dtRangeEnd);
      pTarget->Layout(m_dtRangeStart, m_dtRangeEnd);
      // The control builds the tree item again under the new entity.
      if (pAppt->m_hTreeItem && pAppt->m_hTreeItem != TVI_ROOT) {
        CWnd* pParent = GetParent();
        const HWND hTree =
            pParent ? ::GetDlgItem(pParent->GetSafeHwnd(), ZEL_SCHEDULE_TREE_ID) : nullptr;
        if (m_pTree && hTree)
          ::SendMessageW(hTree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(pAppt->m_hTreeItem));
        pAppt->m_hTreeItem = nullptr;
      }
      InvalidateEntity(pOwner);
      InvalidateEntity(pTarget);
      NotifyAfterApptDrop(pAppt, strOld, saved.start, saved.end, saved.lead, saved.trail);
    } else {
      // Taken out and put back: the entity's list is in start order again.
      pTarget->RemoveAppt(pAppt);
      pTarget->AddAppt(pAppt);
      pTarget->Layout(m_dtRangeStart, m_dtRangeEnd);
      InvalidateEntity(pTarget);
      NotifyAfterApptDrop(pAppt, strOld, saved.start, saved.end, saved.lead, saved.trail);
    }
    InvalidateEntity(Shown(pOwner));
    InvalidateEntity(Shown(pTarget));
    return EndDrop();
  }

  if (bMove || ResizeMayLandOnPane()) {
    const CZELDataDate date = m_date;
    const BOOL bOnDay = DropOnDatePicker(0, &date, point);
    if (DropLost(nullptr)) return AbandonDrop(pAppt, nMode);
    if (bOnDay) {
      const BOOL bAllowed = QueryBeforeApptDrop(pAppt, strOld, strOld, saved.start, saved.end,
                                                saved.lead, saved.trail);
      if (DropLost(nullptr)) return AbandonDrop(pAppt, nMode);
      if (bAllowed) {
        pAppt->m_dtStart = CZELDataDateTime(m_date, saved.start.GetTime());
        pAppt->m_dtEnd = CZELDataDateTime(m_date, saved.end.GetTime());
        if (CZELScheduleEntity* pNow = pAppt->GetEntity()) {
          pNow->RemoveAppt(pAppt);
          pNow->AddAppt(pAppt);
          pNow->Layout(m_dtRangeStart, m_dtRangeEnd);
        }
        NotifyAfterApptDrop(pAppt, strOld, saved.start, saved.end, saved.lead, saved.trail);
        if (GetSafeHwnd()) Invalidate(TRUE);
        return EndDrop();
      }
    }
  }
  refuse();
}
