// CZELScheduleTree: what the entity tree drags and where it drops.
#include "ZELScheduleTree.h"

#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleNotify.h"

// Connects the generic drag steps of CZELTree to the schedule model and tells the parent window
// about them as WM_NOTIFY messages. The model pointer in each item's data decides what may be
// dragged and where it may land. OnBeginDrag records the source entity, which OnDrop needs later.
// On a drop the parent is asked first, then told to move the item, then told that the drop is
// over; the tree itself changes neither items nor model here.
IMPLEMENT_DYNAMIC(CZELScheduleTree, CZELTree)

CZELScheduleTree::~CZELScheduleTree() = default;

CZELScheduleItem* CZELScheduleTree::GetItemObject(HTREEITEM hItem) const {
  // GetItemData sends a message to the control, so a tree without a window answers null like a
  // missing item.
  if (!hItem || !m_hWnd) return nullptr;
  return reinterpret_cast<CZELScheduleItem*>(GetItemData(hItem));
}

CZELScheduleAppt* CZELScheduleTree::GetItemAppt(HTREEITEM hItem) const {
  CZELScheduleItem* pItem = GetItemObject(hItem);
  // The downcast rests on the item's own IsAppt answer, so item data must point to a live model
  // item or be null.
  return pItem && pItem->IsAppt() ? static_cast<CZELScheduleAppt*>(pItem) : nullptr;
}

CZELScheduleEntity* CZELScheduleTree::GetItemEntity(HTREEITEM hItem) const {
  CZELScheduleItem* pItem = GetItemObject(hItem);
  return pItem && pItem->IsEntity() ? static_cast<CZELScheduleEntity*>(pItem) : nullptr;
}

BOOL CZELScheduleTree::CanDrag(HTREEITEM hItem) { return GetItemAppt(hItem) != nullptr; }

BOOL CZELScheduleTree::CanDrop(HTREEITEM hDrag, HTREEITEM hTarget) {
  return hDrag && hTarget && hDrag != hTarget && GetItemAppt(hDrag) && GetItemEntity(hTarget);
}

BOOL CZELScheduleTree::OnBeginDrag(HTREEITEM hItem) {
  CZELScheduleAppt* pAppt = GetItemAppt(hItem);
  if (!pAppt) return FALSE;
  // Null when the appointment has no entity.
  m_pDragSourceEntity = pAppt->GetEntity();
  NMSCHEDULEDRAG nm{};
  nm.hdr.code = SCHN_BEGINAPPTDRAG;
  nm.strApptId = pAppt->m_strId;
  // A parent that answers 0, or no parent at all, stops the drag before it starts.
  return NotifyParent(nm.hdr) != 0;
}

void CZELScheduleTree::OnCancelDrag(HTREEITEM hItem) {
  CZELScheduleAppt* pAppt = GetItemAppt(hItem);
  if (!pAppt) return;
  NMSCHEDULEDRAG nm{};
  nm.hdr.code = SCHN_CANCELAPPTDRAG;
  nm.strApptId = pAppt->m_strId;
  NotifyParent(nm.hdr);
}

void CZELScheduleTree::OnDrop(HTREEITEM hDrag, HTREEITEM hTarget) {
  CZELScheduleAppt* pAppt = GetItemAppt(hDrag);
  CZELScheduleEntity* pTarget = GetItemEntity(hTarget);
  HWND hParent = ::GetParent(m_hWnd);
  if (!pAppt || !pTarget || !m_pDragSourceEntity || !hParent) return;
  NMSCHEDULEDRAG nm{};
  nm.strApptId = pAppt->m_strId;
  nm.strEntityId = pTarget->m_strId;
  nm.dtStart = pAppt->m_dtStart;
  nm.dtEnd = pAppt->m_dtEnd;
  nm.spanLead = pAppt->m_spanLead;
  nm.spanTrail = pAppt->m_spanTrail;
  nm.strOldEntityId = m_pDragSourceEntity->m_strId;
  // The drop changes the entity but not the times, so old and new times are the same values.
  nm.dtOldStart = pAppt->m_dtStart;
  nm.dtOldEnd = pAppt->m_dtEnd;
  nm.spanOldLead = pAppt->m_spanLead;
  nm.spanOldTrail = pAppt->m_spanTrail;
  nm.hdr.code = SCHN_BEFOREAPPTDROP;
  // An answer of 0 refuses the drop, and nothing has moved by then.
  if (!NotifyParent(nm.hdr)) return;
  ::SendMessageW(hParent, WM_MOVEAPPTITEM, reinterpret_cast<WPARAM>(hDrag),
                 reinterpret_cast<LPARAM>(hTarget));
  // The same structure goes out again with a new code. Neither hDrag nor its item is read from
  // here on, because the move may have deleted the item.
  nm.hdr.code = SCHN_AFTERAPPTDROP;
  NotifyParent(nm.hdr);
}
