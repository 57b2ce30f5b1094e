// What the panes report to the Schedule control: the views' and the
// tree's notifications become the control's events; the before-events
// answer whether the action may go on (the host's Cancel); a drop is
// broadcast to the sync server and shown in the tree.
#include "controls/schedule/ZELScheduleCtrl.h"
#include "controls/schedule/control/ZELScheduleTreeItems.h"
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/ZELScheduleGroup.h"
#include "controls/schedule/model/ZELScheduleMsg.h"
#include "controls/schedule/views/ZELSchedule.h"
#include "xtp/datepicker/XTPDatePickerControl.h"

namespace {

// Receives the notifications of the view, the tree and the date picker and fires the host's events
// from them. OnNotify routes by the sender's control id, and the handlers then cast the header to
// the structure that belongs to its code. Before-events run through Query, whose result travels
// back to the pane as the permission to go on. Selection is kept in step both ways: a choice in
// the view selects the tree node, and a choice in the tree selects in the view. A finished drop is
// also broadcast, and a new date refills the tree's appointments.
long KeyDown(int nKey) { return (::GetKeyState(nKey) & 0xFF00) != 0 ? 1 : 0; }

// Holds back hover events while a button is pressed, as during a drag. KeyDown looks at the high
// byte of the key state, because the low bit only tells whether a key is toggled.
bool MouseButtonDown() { return KeyDown(VK_LBUTTON) || KeyDown(VK_MBUTTON) || KeyDown(VK_RBUTTON); }

}  // namespace

// Fires a before-event and returns 1 to go on or 0 if the host cancelled. m_bCancel is one member
// shared by all such events, so it is reset first, or an earlier Cancel would stop this action
// too, and it is read as soon as the event returns.
template <class Fire>
LRESULT CZELScheduleCtrl::Query(Fire fire) {
  m_bCancel = 0;
  fire();
  return m_bCancel ? 0 : 1;
}

BOOL CZELScheduleCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  auto* pHdr = reinterpret_cast<NMHDR*>(lParam);
  if (pHdr) {
    const UINT_PTR nId = pHdr->idFrom;
    // Only the three panes are handled here; a notification from any other id goes to the base
    // class.
    if (nId == ZEL_SCHEDULE_VIEW_ID || nId == ZEL_SCHEDULE_TREE_ID ||
        nId == ZEL_SCHEDULE_DATEPICKER_ID) {
      // Starts at 0, the answer that stops a before-event, so an action goes on only when a
      // handler has run through and said so.
      LRESULT lResult = 0;
      zel::mfc::CallAtBoundary(0, [&] {
        if (nId == ZEL_SCHEDULE_VIEW_ID)
          lResult = OnViewNotify(pHdr);
        else if (nId == ZEL_SCHEDULE_TREE_ID)
          lResult = OnTreeNotify(pHdr);
        else if (static_cast<int>(pHdr->code) == XTP_DPN_SELECTIONCHANGED)
          OnDatePickerSelChanged();
        return 0;
      });
      // The caller may pass no place for the result.
      if (pResult) *pResult = lResult;
      return TRUE;
    }
  }
  return CZELOleBase::OnNotify(wParam, lParam, pResult);
}

CZELScheduleAppt* CZELScheduleCtrl::FindAppt(const CString& strId) const {
  CZELScheduleAppt* pAppt = nullptr;
  // An empty id is refused before the lookup, so it can never match an entry. Callers take null as
  // "no such appointment".
  if (strId.IsEmpty() || !m_mapAppts.Lookup(strId, pAppt)) return nullptr;
  return pAppt;
}

// The code alone decides which structure the header is cast to. A new case must use the type its
// sender fills, or the fields are read from the wrong places.
LRESULT CZELScheduleCtrl::OnViewNotify(NMHDR* pHdr) {
  switch (pHdr->code) {
    case SCHN_APPTCLICK: {
      const auto& nm = *reinterpret_cast<NMSCHEDULECLICK*>(pHdr);
      FireOnApptClick(nm.strId, nm.strButton, nm.bShift ? 1 : 0, nm.bCtrl ? 1 : 0, nm.strPoint);
      return 0;
    }
    case SCHN_APPTDBLCLICK: {
      const auto& nm = *reinterpret_cast<NMSCHEDULECLICK*>(pHdr);
      FireOnApptDblClick(nm.strId, nm.strButton, nm.bShift ? 1 : 0, nm.bCtrl ? 1 : 0);
      return 0;
    }
    case SCHN_SCHEDULECLICK:
    case SCHN_SCHEDULEDBLCLICK: {
      const auto& nm = *reinterpret_cast<NMSCHEDULEHIT*>(pHdr);
      // Both codes bring the same structure, so the code is tested again to choose the event.
      if (pHdr->code == SCHN_SCHEDULECLICK)
        FireOnScheduleClick(nm.strEntityId, nm.strButton, nm.strLocation, nm.strPoint,
                            nm.bShift ? 1 : 0, nm.bCtrl ? 1 : 0);
      else
        FireOnScheduleDblClick(nm.strEntityId, nm.strButton, nm.strLocation, nm.strPoint,
                               nm.bShift ? 1 : 0, nm.bCtrl ? 1 : 0);
      return 0;
    }
    case SCHN_SCHEDULEMOUSEMOVE: {
      const auto& nm = *reinterpret_cast<NMSCHEDULEMOVE*>(pHdr);
      FireOnScheduleMouseMove(nm.strEntityId, nm.strApptId, nm.strLocation, nm.strPoint,
                              nm.bShift ? 1 : 0, nm.bCtrl ? 1 : 0);
      return 0;
    }
    case SCHN_BEGINAPPTDRAG:
    case SCHN_CANCELAPPTDRAG:
    case SCHN_BEFOREAPPTDROP:
    case SCHN_AFTERAPPTDROP:
      // Dragging an existing appointment is handled in one place for both panes, so a drop in the
      // view gets the same events, broadcast and tree refresh as one in the tree.
      return OnTreeNotify(pHdr);
    case SCHN_BEGINNEWAPPTDRAG: {
      const auto& nm = *reinterpret_cast<NMSCHEDULEDRAG*>(pHdr);
      return Query([&] { FireBeforeNewApptDrag(nm.strEntityId, nm.dtStart.GetInternal()); });
    }
    case SCHN_CANCELNEWAPPTDRAG: {
      const auto& nm = *reinterpret_cast<NMSCHEDULEDRAG*>(pHdr);
      FireCancelNewApptDrag(nm.strEntityId);
      return 0;
    }
    case SCHN_BEFORENEWAPPTDROP: {
      const auto& nm = *reinterpret_cast<NMSCHEDULEDRAG*>(pHdr);
      return Query([&] {
        FireBeforeNewApptDrop(nm.strEntityId, nm.dtStart.GetInternal(), nm.dtEnd.GetInternal(),
                              nm.strCopyAppt);
      });
    }
    case SCHN_AFTERNEWAPPTDROP: {
      const auto& nm = *reinterpret_cast<NMSCHEDULEDRAG*>(pHdr);
      // Shift, Ctrl and Alt are read from the keyboard state here, while the click events take
      // theirs from the notification.
      FireAfterNewApptDrop(nm.strEntityId, nm.dtStart.GetInternal(), nm.dtEnd.GetInternal(),
                           nm.strCopyAppt, KeyDown(VK_SHIFT), KeyDown(VK_CONTROL),
                           KeyDown(VK_MENU));
      return 0;
    }
    case SCHN_APPTSELECTED: {
      const auto& nm = *reinterpret_cast<NMSCHEDULESELECT*>(pHdr);
      if (!m_wndTree.GetSafeHwnd()) return 0;
      CZELScheduleAppt* pAppt = FindAppt(nm.strId);
      HTREEITEM hItem = pAppt ? pAppt->m_hTreeItem : nullptr;
      // TVI_ROOT is no selectable node and counts as none. An unknown or empty id likewise clears
      // the tree's selection.
      m_wndTree.SelectItem(hItem != TVI_ROOT ? hItem : nullptr);
      return 0;
    }
    case SCHN_DATECHANGED: {
      const auto& nm = *reinterpret_cast<NMSCHEDULEDATE*>(pHdr);
      FireOnDateChange(nm.date.GetInternalDays());
      // The tree's appointments are refilled for the new date, after the host has had its event.
      RefreshTreeAppts();
      return 0;
    }
    case SCHN_APPTHOVER: {
      const auto& nm = *reinterpret_cast<NMSCHEDULEHOVER*>(pHdr);
      if (!MouseButtonDown()) FireOnApptHover(nm.strId, nm.strPoint);
      return 0;
    }
    case SCHN_TIMEBLOCKCLICK: {
      const auto& nm = *reinterpret_cast<NMSCHEDULECLICK*>(pHdr);
      FireOnTimeBlockClick(nm.strId, nm.strButton, nm.bShift ? 1 : 0, nm.bCtrl ? 1 : 0,
                           nm.strPoint);
      return 0;
    }
    case SCHN_TIMEBLOCKDBLCLICK: {
      const auto& nm = *reinterpret_cast<NMSCHEDULECLICK*>(pHdr);
      FireOnTimeBlockDblClick(nm.strId, nm.strButton, nm.bShift ? 1 : 0, nm.bCtrl ? 1 : 0);
      return 0;
    }
    case SCHN_TIMEBLOCKHOVER: {
      const auto& nm = *reinterpret_cast<NMSCHEDULEHOVER*>(pHdr);
      if (!MouseButtonDown()) FireOnTimeBlockHover(nm.strId, nm.strPoint);
      return 0;
    }
    default:
      return 0;
  }
}

LRESULT CZELScheduleCtrl::OnTreeNotify(NMHDR* pHdr) {
  // The system's codes count down from zero in an unsigned type, so they are huge as UINT and
  // negative as int. The value and the case labels are cast alike so that they match.
  const int nCode = static_cast<int>(pHdr->code);
  switch (nCode) {
    case SCHN_BEGINAPPTDRAG: {
      const auto& nm = *reinterpret_cast<NMSCHEDULEDRAG*>(pHdr);
      return Query([&] { FireBeforeApptDrag(nm.strApptId); });
    }
    case SCHN_CANCELAPPTDRAG: {
      const auto& nm = *reinterpret_cast<NMSCHEDULEDRAG*>(pHdr);
      FireCancelApptDrag(nm.strApptId);
      // Brings the tree's appointments back in line with the model after the abandoned drag.
      RefreshTreeAppts();
      return 0;
    }
    case SCHN_BEFOREAPPTDROP: {
      const auto& nm = *reinterpret_cast<NMSCHEDULEDRAG*>(pHdr);
      return Query([&] {
        // The old entity, times and spans go along so that the host can compare them with the drop
        // before it decides.
        FireBeforeApptDrop(nm.strApptId, nm.strEntityId, nm.strOldEntityId,
                           nm.dtOldStart.GetInternal(), nm.dtOldEnd.GetInternal(),
                           nm.spanOldLead.GetInternal(), nm.spanOldTrail.GetInternal());
      });
    }
    case SCHN_AFTERAPPTDROP:
      OnAfterApptDrop(*reinterpret_cast<NMSCHEDULEDRAG*>(pHdr));
      return 0;
    case static_cast<int>(TVN_SELCHANGEDW):
      OnTreeSelChanged(*reinterpret_cast<NMTREEVIEWW*>(pHdr));
      return 0;
    case static_cast<int>(TVN_ITEMEXPANDEDW): {
      const auto& tv = *reinterpret_cast<NMTREEVIEWW*>(pHdr);
      CZELScheduleItem* pItem = m_wndTree.GetItemObject(tv.itemNew.hItem);
      // The event is for groups and entities, so appointment nodes are left out; the last argument
      // tells the host which of the two it was.
      if (!m_pView || !pItem || pItem->IsAppt()) return 0;
      FireOnTreeItemExpanded(pItem->GetID(), (tv.action & TVE_EXPAND) == TVE_EXPAND ? 1 : 0,
                             pItem->IsGroup() ? 1 : 0);
      return 0;
    }
    case TREEN_CHECKCHANGED: {
      const auto& nm = *reinterpret_cast<NMTREECHECK*>(pHdr);
      if (CZELScheduleEntity* pEntity = m_wndTree.GetItemEntity(nm.hItem)) {
        // Stored before the event, so a host that reads EntityChecked in its handler already gets
        // the new state.
        pEntity->m_bChecked = nm.nNewCheck != 0;
        FireOnTreeCheckChange(pEntity->GetID(), nm.nNewCheck != 0 ? 1 : 0);
      }
      // Runs for a row without an entity too, though no event is fired for it.
      if (m_pView) m_pView->Refresh();
      return 0;
    }
    case TREEN_CLICK:
      // The click codes are passed on without a position or an item; OnTreeApptClick works out
      // both from the message position.
      OnTreeApptClick(L"Left", false);
      return 0;
    case static_cast<int>(NM_RCLICK):
      OnTreeApptClick(L"Right", false);
      return 0;
    case static_cast<int>(NM_DBLCLK):
      OnTreeApptClick(L"Left", true);
      return 0;
    case static_cast<int>(NM_RDBLCLK):
      OnTreeApptClick(L"Right", true);
      return 0;
    default:
      return 0;
  }
}

void CZELScheduleCtrl::OnAfterApptDrop(const NMSCHEDULEDRAG& nm) {
  FireAfterApptDrop(nm.strApptId, nm.strEntityId, nm.strOldEntityId, nm.dtOldStart.GetInternal(),
                    nm.dtOldEnd.GetInternal(), nm.spanOldLead.GetInternal(),
                    nm.spanOldTrail.GetInternal());
  // Looked up after the event, since the host's handler may have changed the control's
  // appointments.
  CZELScheduleAppt* pKnown = FindAppt(nm.strApptId);
  // The message is built from a local copy, so this step leaves the control's own appointment
  // untouched. For an id the control does not know, the copy holds just the id and the new times
  // and spans.
  CZELScheduleAppt appt;
  if (pKnown) appt.Assign(*pKnown);
  appt.SetID(nm.strApptId);
  appt.m_dtStart = nm.dtStart;
  appt.m_dtEnd = nm.dtEnd;
  appt.m_spanLead = nm.spanLead;
  appt.m_spanTrail = nm.spanTrail;
  CZELScheduleMsg record(m_strUserId);
  record.SetApptMoved(nm.strEntityId, appt, nm.strOldEntityId, nm.dtOldStart, nm.dtOldEnd,
                      nm.spanOldLead, nm.spanOldTrail);
  Broadcast(record);
  RefreshTreeAppts();
  // The handle is read after RefreshTreeAppts, which may have given the appointment another node
  // or none. Selecting that node leads through OnTreeSelChanged to the selection in the view.
  if (pKnown && pKnown->m_hTreeItem && pKnown->m_hTreeItem != TVI_ROOT && m_wndTree.GetSafeHwnd()) {
    m_wndTree.EnsureVisible(pKnown->m_hTreeItem);
    m_wndTree.SelectItem(pKnown->m_hTreeItem);
  }
}

void CZELScheduleCtrl::OnTreeSelChanged(const NMTREEVIEWW& tv) {
  if (!m_pView) return;
  CZELScheduleItem* pItem = m_wndTree.GetItemObject(tv.itemNew.hItem);
  if (pItem && pItem->IsAppt()) {
    auto* pAppt = static_cast<CZELScheduleAppt*>(pItem);
    m_pView->SelectAppt(pAppt, TRUE);
    if (CZELScheduleEntity* pEntity = pAppt->GetEntity()) {
      if (!pEntity->m_bChecked) {
        // Selecting an appointment also switches its entity on. The flag is set on the entity and
        // the box in the tree separately, and the view is refreshed only when the flag really
        // changed.
        pEntity->m_bChecked = true;
        // A negative check state is passed over, so only a row that reports a state of 0 or more
        // gets ticked.
        if (pEntity->m_hTreeItem && pEntity->m_hTreeItem != TVI_ROOT &&
            m_wndTree.GetItemCheck(pEntity->m_hTreeItem) >= 0)
          m_wndTree.SetItemCheck(pEntity->m_hTreeItem, 1);
        m_pView->Refresh();
      }
      FireOnTreeCheckChange(pEntity->GetID(), 1);
    }
  } else if (pItem && !pItem->IsGroup()) {
    // What is neither an appointment nor a group can only be an entity here, which the cast relies
    // on. It is brought into sight and the selected appointment stays.
    m_pView->EnsureEntityVisible(static_cast<CZELScheduleEntity*>(pItem));
  } else {
    // A group, or no node at all, clears the view's selection.
    m_pView->SelectAppt(nullptr, TRUE);
  }
}

void CZELScheduleCtrl::OnTreeApptClick(LPCWSTR lpszButton, bool bDouble) {
  if (!m_pView || !m_wndTree.GetSafeHwnd()) return;
  const DWORD dwPos = CZELSchedule::s_pfnGetMessagePos();
  // The words are read as signed because a monitor left of or above the main one has negative
  // coordinates: 0xFFF6 must become -10, not 65526.
  CPoint pt(static_cast<short>(LOWORD(dwPos)), static_cast<short>(HIWORD(dwPos)));
  m_wndTree.ScreenToClient(&pt);
  HTREEITEM hItem = m_wndTree.HitTest(pt);
  if (!hItem) return;
  CRect rcRow;
  // FALSE asks for the whole row and not just its text, so a click beside the text still counts.
  // The call fails for a row that is not visible, and then no event is fired.
  if (!m_wndTree.GetItemRect(hItem, &rcRow, FALSE) || !rcRow.PtInRect(pt)) return;
  CZELScheduleAppt* pAppt = m_wndTree.GetItemAppt(hItem);
  // Clicks on groups and entities end here without an event.
  if (!pAppt) return;
  const long bShift = KeyDown(VK_SHIFT);
  const long bCtrl = KeyDown(VK_CONTROL);
  // The double click event has no point argument, so it is fired before the conversion below.
  if (bDouble) {
    FireOnApptDblClick(pAppt->GetID(), lpszButton, bShift, bCtrl);
    return;
  }
  // Goes by way of the screen from the tree's client area to the control's, so the host gets the
  // point relative to the whole control.
  m_wndTree.ClientToScreen(&pt);
  ScreenToClient(&pt);
  CString strPoint;
  strPoint.Format(L"%d,%d", pt.x, pt.y);
  FireOnApptClick(pAppt->GetID(), lpszButton, bShift, bCtrl, strPoint);
}

void CZELScheduleCtrl::OnDatePickerSelChanged() {
  if (!m_pView || !m_wndDatePicker.GetSafeHwnd()) return;
  COleDateTime dtFirst, dtLast;
  // Only the first day of the picked range is used.
  if (!m_wndDatePicker.GetSelRange(dtFirst, dtLast)) return;
  const CZELDataDate date(dtFirst);
  // Picking the day already shown changes nothing and fires no event.
  if (date.IsNull() || date.GetDays() == m_pView->GetDate().GetDays()) return;
  // The selected node belongs to the day being left, so the selection goes before the tree is
  // refilled.
  if (m_wndTree.GetSafeHwnd()) m_wndTree.SelectItem(nullptr);
  m_pView->SetDate(date, FALSE);
  m_pView->OnRangeChanged();
  RefreshTreeAppts();
  m_pView->Refresh();
  // Fired once the view and the tree show the new day, so the host's handler finds them up to
  // date.
  FireOnDateChange(date.GetInternalDays());
  m_pView->OnDateChanged();
}
