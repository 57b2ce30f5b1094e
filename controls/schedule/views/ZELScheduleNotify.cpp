// The senders of the views' notifications: each fills a record on its own
// stack and sends it to the parent, the Schedule control, which turns it
// into an event. The before-queries let the host veto through the
// control's Cancel flag.
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/ZELScheduleNewTimeBlock.h"
#include "controls/schedule/views/ZELSchedule.h"

namespace {

// Reports what happens in a view to its parent window through WM_NOTIFY. Each sender starts from
// an empty record, fills in the fields it knows and passes the record's header to Send, which adds
// the window, control ID and code. Sending is synchronous, so the record can live on the stack,
// and a receiver must copy what it wants to keep. Questions that the host may refuse go through
// Query, which reads the shared cancel flag once the parent has returned. Items are named by their
// ID.
BOOL KeyDown(int nKey) { return (::GetKeyState(nKey) & 0xFF00) != 0; }

// A missing item becomes an empty ID, so callers can pass null for whatever was not hit.
CString IdOf(const CZELScheduleItem* pItem) { return pItem ? pItem->GetID() : CString(); }

CString PointText(POINT pt) {
  CString text;
  text.Format(L"%d,%d", pt.x, pt.y);
  return text;
}

// A drop's record: the appointment where it lies now, in the entity
// given, and where it lay before.
void FillDrop(NMSCHEDULEDRAG& nm, CZELScheduleAppt* pAppt, LPCWSTR lpszEntityId,
              LPCWSTR lpszOldEntityId, CZELDataDateTime dtOldStart, CZELDataDateTime dtOldEnd,
              CZELDataDateTimeSpan spanOldLead, CZELDataDateTimeSpan spanOldTrail) {
  // The new times are read from the appointment itself, so it must already hold them when this
  // runs; the old ones exist only in the caller's arguments.
  nm.strApptId = pAppt->GetID();
  nm.strEntityId = lpszEntityId;
  nm.dtStart = pAppt->m_dtStart;
  nm.dtEnd = pAppt->m_dtEnd;
  nm.spanLead = pAppt->GetLeadTime();
  nm.spanTrail = pAppt->GetTrailTime();
  nm.strOldEntityId = lpszOldEntityId;
  nm.dtOldStart = dtOldStart;
  nm.dtOldEnd = dtOldEnd;
  nm.spanOldLead = spanOldLead;
  nm.spanOldTrail = spanOldTrail;
}

POINT MessagePos() {
  const DWORD dw = CZELSchedule::s_pfnGetMessagePos();
  // The halves are signed, since a monitor left of or above the primary one has negative
  // coordinates: 0xFFF6 must become -10, not 65526.
  return POINT{static_cast<short>(LOWORD(dw)), static_cast<short>(HIWORD(dw))};
}

}  // namespace

// MessagePos calls through this pointer, so assigning another function changes the point reported
// by all the senders below.
DWORD(WINAPI* CZELSchedule::s_pfnGetMessagePos)() = &::GetMessagePos;
LONG(WINAPI* CZELSchedule::s_pfnGetMessageTime)() = &::GetMessageTime;

CString CZELSchedule::GetHitPartName(int nPart) {
  // The part's number is the index, so the order is fixed and the 16 in the check below must match
  // the number of names. Part 8 gives "Entity"; -1 or 16 gives an empty string.
  static const LPCWSTR kNames[] = {L"None",          L"ApptLead",
                                   L"Appt",          L"ApptTrail",
                                   L"ApptTop",       L"ApptLeadDiv",
                                   L"ApptTrailDiv",  L"ApptBottom",
                                   L"Entity",        L"Header",
                                   L"TimeBar",       L"SecondTimeBar",
                                   L"TimeBarHeader", L"SecondTimeBarHeader",
                                   L"WorkSpace",     L"EntityDiv"};
  return nPart >= 0 && nPart < 16 ? CString(kNames[nPart]) : CString();
}

// Uses the position stored with the last message retrieved, not where the pointer is by now. The
// result is in the parent's client coordinates, or in screen coordinates if there is no parent.
CString CZELSchedule::ClientPointText() const {
  POINT pt = MessagePos();
  if (CWnd* pParent = GetParent()) ::ScreenToClient(pParent->GetSafeHwnd(), &pt);
  return PointText(pt);
}

void CZELSchedule::Send(NMHDR& hdr, UINT nCode) {
  hdr.hwndFrom = GetSafeHwnd();
  hdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(GetSafeHwnd()));
  hdr.code = nCode;
  HWND hParent = ::GetParent(GetSafeHwnd());
  // Returns only after the parent has handled the notice, which is why Query can read the answer
  // straight away. Without a parent the notice is dropped.
  if (hParent) ::SendMessageW(hParent, WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
}

BOOL CZELSchedule::Query(NMHDR& hdr, UINT nCode) {
  // Clears a veto left from an earlier question, which would otherwise refuse this one too.
  if (m_pCancel) *m_pCancel = 0;
  Send(hdr, nCode);
  // Without a flag to set there can be no veto, and the answer is TRUE.
  return !(m_pCancel && *m_pCancel);
}

// The click notices of appointments and time blocks; a double click's
// carries no point.
void CZELSchedule::SendItemClick(UINT nCode, const CString& strId, LPCWSTR lpszButton, BOOL bPoint) {
  NMSCHEDULECLICK nm{};
  nm.strId = strId;
  nm.strButton = lpszButton;
  // For a double click strPoint stays empty, as the record was value-initialised.
  if (bPoint) nm.strPoint = ClientPointText();
  nm.bShift = KeyDown(VK_SHIFT);
  nm.bCtrl = KeyDown(VK_CONTROL);
  Send(nm.hdr, nCode);
}

void CZELSchedule::NotifyApptClick(CZELScheduleAppt* pAppt, LPCWSTR lpszButton) {
  if (pAppt) SendItemClick(SCHN_APPTCLICK, pAppt->GetID(), lpszButton, TRUE);
}

void CZELSchedule::NotifyApptDblClick(CZELScheduleAppt* pAppt, LPCWSTR lpszButton) {
  if (pAppt) SendItemClick(SCHN_APPTDBLCLICK, pAppt->GetID(), lpszButton, FALSE);
}

// The click notices of the schedule itself; both carry the point.
void CZELSchedule::SendScheduleHit(UINT nCode, CZELScheduleEntity* pEntity, LPCWSTR lpszButton,
                                   LPCWSTR lpszLocation) {
  NMSCHEDULEHIT nm{};
  nm.strEntityId = IdOf(pEntity);
  nm.strButton = lpszButton;
  nm.strPoint = ClientPointText();
  nm.strLocation = lpszLocation;
  nm.bShift = KeyDown(VK_SHIFT);
  nm.bCtrl = KeyDown(VK_CONTROL);
  Send(nm.hdr, nCode);
}

void CZELSchedule::NotifyScheduleClick(CZELScheduleEntity* pEntity, LPCWSTR lpszButton,
                                       LPCWSTR lpszLocation) {
  SendScheduleHit(SCHN_SCHEDULECLICK, pEntity, lpszButton, lpszLocation);
}

void CZELSchedule::NotifyScheduleDblClick(CZELScheduleEntity* pEntity, LPCWSTR lpszButton,
                                          LPCWSTR lpszLocation) {
  SendScheduleHit(SCHN_SCHEDULEDBLCLICK, pEntity, lpszButton, lpszLocation);
}

void CZELSchedule::NotifyMouseMove(CZELScheduleEntity* pEntity, CZELScheduleAppt* pAppt,
                                   CZELScheduleNewTimeBlock* pBlock, LPCWSTR lpszLocation) {
  // With these events off, nothing is built or sent for a mouse move.
  if (!m_bMouseMoveEvents) return;
  NMSCHEDULEMOVE nm{};
  // Each of the three may be null, which leaves its ID empty in the record.
  nm.strEntityId = IdOf(pEntity);
  nm.strApptId = IdOf(pAppt);
  nm.strTimeBlockId = IdOf(pBlock);
  nm.strPoint = ClientPointText();
  nm.strLocation = lpszLocation;
  nm.bShift = KeyDown(VK_SHIFT);
  nm.bCtrl = KeyDown(VK_CONTROL);
  Send(nm.hdr, SCHN_SCHEDULEMOUSEMOVE);
}

BOOL CZELSchedule::QueryBeforeApptDrag(CZELScheduleAppt* pAppt) {
  // A missing appointment gets the same answer as a veto, so the caller needs only one test.
  if (!pAppt) return FALSE;
  NMSCHEDULEDRAG nm{};
  nm.strApptId = pAppt->GetID();
  return Query(nm.hdr, SCHN_BEGINAPPTDRAG);
}

void CZELSchedule::NotifyCancelApptDrag(CZELScheduleAppt* pAppt) {
  if (!pAppt) return;
  NMSCHEDULEDRAG nm{};
  nm.strApptId = pAppt->GetID();
  Send(nm.hdr, SCHN_CANCELAPPTDRAG);
}

// Asked while the appointment already holds its new times; the entity IDs and the old values come
// from the caller, and the host can compare both states before it answers.
BOOL CZELSchedule::QueryBeforeApptDrop(CZELScheduleAppt* pAppt, LPCWSTR lpszEntityId,
                                       LPCWSTR lpszOldEntityId, CZELDataDateTime dtOldStart,
                                       CZELDataDateTime dtOldEnd, CZELDataDateTimeSpan spanOldLead,
                                       CZELDataDateTimeSpan spanOldTrail) {
  if (!pAppt) return FALSE;
  NMSCHEDULEDRAG nm{};
  FillDrop(nm, pAppt, lpszEntityId, lpszOldEntityId, dtOldStart, dtOldEnd, spanOldLead,
           spanOldTrail);
  return Query(nm.hdr, SCHN_BEFOREAPPTDROP);
}

void CZELSchedule::NotifyAfterApptDrop(CZELScheduleAppt* pAppt, LPCWSTR lpszOldEntityId,
                                       CZELDataDateTime dtOldStart, CZELDataDateTime dtOldEnd,
                                       CZELDataDateTimeSpan spanOldLead,
                                       CZELDataDateTimeSpan spanOldTrail) {
  if (!pAppt) return;
  NMSCHEDULEDRAG nm{};
  // Here the new entity is read from the appointment, so the drop must already have put it in its
  // new row. The local string keeps the text alive while FillDrop uses its pointer.
  const CString strEntityId = IdOf(pAppt->GetEntity());
  FillDrop(nm, pAppt, strEntityId, lpszOldEntityId, dtOldStart, dtOldEnd, spanOldLead,
           spanOldTrail);
  Send(nm.hdr, SCHN_AFTERAPPTDROP);
}

// Only the row and the start are known at this point, so the record's appointment ID stays empty
// and its end keeps its default value.
BOOL CZELSchedule::QueryBeforeNewApptDrag(LPCWSTR lpszEntityId, CZELDataDateTime dtStart) {
  NMSCHEDULEDRAG nm{};
  nm.strEntityId = lpszEntityId;
  nm.dtStart = dtStart;
  return Query(nm.hdr, SCHN_BEGINNEWAPPTDRAG);
}

void CZELSchedule::NotifyCancelNewApptDrag(LPCWSTR lpszEntityId) {
  NMSCHEDULEDRAG nm{};
  nm.strEntityId = lpszEntityId;
  Send(nm.hdr, SCHN_CANCELNEWAPPTDRAG);
}

// strApptId is left empty here; the appointment to copy travels separately in strCopyAppt.
BOOL CZELSchedule::QueryBeforeNewApptDrop(LPCWSTR lpszEntityId, LPCWSTR lpszCopyAppt,
                                          CZELDataDateTime dtStart, CZELDataDateTime dtEnd) {
  NMSCHEDULEDRAG nm{};
  nm.strEntityId = lpszEntityId;
  nm.dtStart = dtStart;
  nm.dtEnd = dtEnd;
  nm.strCopyAppt = lpszCopyAppt;
  return Query(nm.hdr, SCHN_BEFORENEWAPPTDROP);
}

void CZELSchedule::NotifyAfterNewApptDrop(LPCWSTR lpszEntityId, LPCWSTR lpszCopyAppt,
                                          CZELDataDateTime dtStart, CZELDataDateTime dtEnd) {
  NMSCHEDULEDRAG nm{};
  nm.strEntityId = lpszEntityId;
  nm.dtStart = dtStart;
  nm.dtEnd = dtEnd;
  nm.strCopyAppt = lpszCopyAppt;
  Send(nm.hdr, SCHN_AFTERNEWAPPTDROP);
}

// Either side may be null: an empty strId means that nothing is selected now, an empty strOldId
// that nothing was before.
void CZELSchedule::NotifySelectionChanged(CZELScheduleAppt* pOldAppt, CZELScheduleAppt* pNewAppt) {
  NMSCHEDULESELECT nm{};
  nm.strId = IdOf(pNewAppt);
  nm.strOldId = IdOf(pOldAppt);
  Send(nm.hdr, SCHN_APPTSELECTED);
}

void CZELSchedule::NotifyDateChanged(CZELDataDate date) {
  NMSCHEDULEDATE nm{};
  nm.date = date;
  Send(nm.hdr, SCHN_DATECHANGED);
}

void CZELSchedule::NotifyApptHover(CZELScheduleAppt* pAppt) {
  NMSCHEDULEHOVER nm{};
  nm.strId = IdOf(pAppt);
  // The hover point stays in screen coordinates, unlike the points of clicks and mouse moves,
  // which are converted to the parent's.
  nm.strPoint = PointText(MessagePos());
  Send(nm.hdr, SCHN_APPTHOVER);
}

void CZELSchedule::NotifyTimeBlockClick(CZELScheduleNewTimeBlock* pBlock, LPCWSTR lpszButton) {
  if (pBlock) SendItemClick(SCHN_TIMEBLOCKCLICK, pBlock->GetID(), lpszButton, TRUE);
}

void CZELSchedule::NotifyTimeBlockDblClick(CZELScheduleNewTimeBlock* pBlock, LPCWSTR lpszButton) {
  if (pBlock) SendItemClick(SCHN_TIMEBLOCKDBLCLICK, pBlock->GetID(), lpszButton, FALSE);
}

void CZELSchedule::NotifyTimeBlockHover(CZELScheduleNewTimeBlock* pBlock) {
  NMSCHEDULEHOVER nm{};
  nm.strId = IdOf(pBlock);
  // In screen coordinates too, as for an appointment.
  nm.strPoint = PointText(MessagePos());
  Send(nm.hdr, SCHN_TIMEBLOCKHOVER);
}
