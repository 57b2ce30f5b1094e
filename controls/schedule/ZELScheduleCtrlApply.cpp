// The schedule records of other clients, relayed by the sync server and
// posted by the listener, applied to the store, the tree and the view on
// the window's thread. No event fires. Every item is looked up afresh by
// id when its record is applied: the host may have removed it since.
#include "controls/schedule/ZELScheduleCtrl.h"
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/ZELScheduleMsg.h"
#include "controls/schedule/views/ZELSchedule.h"
#include "core/helpers/ZELDelimiters.h"

LRESULT CZELScheduleCtrl::OnScheduleMsg(WPARAM, LPARAM lParam) {
  // The record is ours from here on, whatever its kind.
  std::unique_ptr<CZELScheduleMsg> pRecord(reinterpret_cast<CZELScheduleMsg*>(lParam));
  if (pRecord) {
    zel::mfc::CallAtBoundary(0, [&] {
      ApplyRecord(*pRecord);
      return 0;
    });
  }
  CZELScheduleListener::FreeRecord(reinterpret_cast<LPARAM>(pRecord.release()));
  return 0;
}

void CZELScheduleCtrl::ApplyRecord(const CZELScheduleMsg& record) {
  switch (record.GetKind()) {
    case SCHEDMSG_CLOSE:
      Disconnect(FALSE);
      break;
    case SCHEDMSG_APPTMOVED:
      OnServerUpdateAppt(record, TRUE);
      break;
    case SCHEDMSG_LOCKAPPT:
      OnServerLockAppt(record, TRUE);
      break;
    case SCHEDMSG_UNLOCKAPPT:
      OnServerLockAppt(record, FALSE);
      break;
    case SCHEDMSG_NEWAPPT:
      OnServerNewAppt(record);
      break;
    case SCHEDMSG_UPDATEAPPT:
      OnServerUpdateAppt(record, FALSE);
      break;
    case SCHEDMSG_UPDATEENTITY:
      OnServerUpdateEntity(record);
      break;
    case SCHEDMSG_REMOVEAPPT:
      OnServerRemoveAppt(record);
      break;
    case SCHEDMSG_APPTFLAG:
      OnServerApptFlag(record);
      break;
    case SCHEDMSG_APPTFIELDS:
      OnServerApptFields(record);
      break;
    default:
      break;
  }
}

// The record carries no user for a lock: the holder is what it carries.
void CZELScheduleCtrl::OnServerLockAppt(const CZELScheduleMsg& record, BOOL bLock) {
  CZELScheduleAppt* pAppt = FindAppt(record.GetApptId());
  if (!pAppt) return;
  if (bLock)
    pAppt->Lock(record.GetUserId());
  else
    pAppt->m_bLocked = FALSE;
  if (m_pView) {
    m_pView->Refresh();
    if (m_pView->GetSafeHwnd()) m_pView->UpdateWindow();
  }
  RefreshTreeAppts();
}

void CZELScheduleCtrl::OnServerNewAppt(const CZELScheduleMsg& record) {
  auto pNew = std::make_unique<CZELScheduleAppt>();
  pNew->Assign(record.GetAppt());
  CZELScheduleAppt* pAppt = StoreNewAppt(std::move(pNew));
  if (!pAppt) return;
  if (CZELScheduleEntity* pEntity = FindEntity(record.GetEntityId())) pEntity->AddAppt(pAppt);
  if (m_pView) m_pView->Refresh();
  RefreshTreeAppts();
}

void CZELScheduleCtrl::OnServerUpdateAppt(const CZELScheduleMsg& record, BOOL bTimesOnly) {
  CZELScheduleAppt* pAppt = FindAppt(record.GetApptId());
  if (!pAppt) return;
  CZELScheduleEntity* pOld = pAppt->GetEntity();
  if (pOld) pOld->RemoveAppt(pAppt);
  if (bTimesOnly)
    pAppt->CopyTimes(record.GetAppt());
  else
    pAppt->Assign(record.GetAppt());
  PlaceAppt(pAppt, pOld, record.GetEntityId());
  ClearSelectionOffDay(pAppt);
  if (m_pView) m_pView->Refresh();
  RefreshTreeAppts();
}

void CZELScheduleCtrl::OnServerUpdateEntity(const CZELScheduleMsg& record) {
  CZELScheduleEntity* pEntity = FindEntity(record.GetEntityId());
  if (!pEntity) return;
  pEntity->m_strText = record.GetEntityText();
  pEntity->m_strText2 = record.GetEntityText2();
  pEntity->m_clrText.Parse(record.GetEntityColor());
  RefreshTreeEntities();
  if (m_pView) m_pView->Refresh();
}

void CZELScheduleCtrl::OnServerRemoveAppt(const CZELScheduleMsg& record) {
  CZELScheduleAppt* pAppt = FindAppt(record.GetApptId());
  if (!pAppt) return;
  DeleteAppt(pAppt);
  if (m_pView) m_pView->Refresh();
  RefreshTreeAppts();
}

// The whole flag word is replaced, as the record carries it.
void CZELScheduleCtrl::OnServerApptFlag(const CZELScheduleMsg& record) {
  CZELScheduleAppt* pAppt = FindAppt(record.GetApptId());
  if (!pAppt) return;
  pAppt->m_dwFlags = record.GetFlags();
  InvalidateView();
}

void CZELScheduleCtrl::OnServerApptFields(const CZELScheduleMsg& record) {
  CZELScheduleAppt* pAppt = FindAppt(record.GetApptId());
  if (!pAppt) return;
  pAppt->SetFields(record.GetFields(), g_chFM, g_chVM);
  InvalidateView();
}
