// One level of undo: the snapshots of the last committed edit, written
// back through the events' providers by undo and again by redo.
#include <windows.h>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/common/XTPAutoResetValue.h"

namespace {

BOOL SameEvent(const CXTPCalendarEventPtr& ptrSnapshot, CXTPCalendarEvent* pEvent) {
  return ptrSnapshot && pEvent && ptrSnapshot->IsEqualIDs(pEvent);
}

CXTPCalendarEventPtr CloneOf(CXTPCalendarEvent* pEvent) {
  return pEvent ? pEvent->CloneEvent() : CXTPCalendarEventPtr();
}

}  // namespace

// --- The buffer ---

void CXTPCalendarView::CUndoBuffer::RemoveAll() {
  for (int i = 0; i < GetCount(); ++i) delete m_arActions.GetAt(i);
  m_arActions.RemoveAll();
}

void CXTPCalendarView::CUndoBuffer::AddUndoAction(CXTPCalendarEvent* pPrev,
                                                  CXTPCalendarEvent* pNew) {
  auto* pAction = new SUndoAction();
  pAction->ptrPrev = CloneOf(pPrev);
  pAction->ptrNew = CloneOf(pNew);
  m_arActions.Add(pAction);
}

BOOL CXTPCalendarView::CUndoBuffer::IsInUndoBuffer(CXTPCalendarEvent* pEvent) const {
  for (int i = GetCount() - 1; i >= 0; --i) {
    const SUndoAction* pAction = m_arActions.GetAt(i);
    if (SameEvent(pAction->ptrPrev, pEvent) || SameEvent(pAction->ptrNew, pEvent)) return TRUE;
  }
  return FALSE;
}

CXTPCalendarEventPtr CXTPCalendarView::CUndoBuffer::GetFirstUndoEvent() const {
  if (GetCount() == 0) return CXTPCalendarEventPtr();
  const SUndoAction* pAction = m_arActions.GetAt(0);
  return pAction->ptrPrev ? pAction->ptrPrev : pAction->ptrNew;
}

CXTPCalendarEventPtr CXTPCalendarView::CUndoBuffer::GetStateBefore(CXTPCalendarEvent* pEvent) const {
  for (int i = 0; i < GetCount(); ++i) {
    const SUndoAction* pAction = m_arActions.GetAt(i);
    if (SameEvent(pAction->ptrPrev, pEvent) || SameEvent(pAction->ptrNew, pEvent))
      return pAction->ptrPrev;
  }
  return CXTPCalendarEventPtr();
}

CXTPCalendarEventPtr CXTPCalendarView::CUndoBuffer::GetStateAfter(CXTPCalendarEvent* pEvent) const {
  for (int i = GetCount() - 1; i >= 0; --i) {
    const SUndoAction* pAction = m_arActions.GetAt(i);
    if (SameEvent(pAction->ptrPrev, pEvent) || SameEvent(pAction->ptrNew, pEvent))
      return pAction->ptrNew;
  }
  return CXTPCalendarEventPtr();
}

void CXTPCalendarView::CUndoBuffer::Set(const CUndoBuffer& other) {
  if (&other == this) return;
  RemoveAll();
  for (int i = 0; i < other.GetCount(); ++i) {
    auto* pAction = new SUndoAction(*other.m_arActions.GetAt(i));
    m_arActions.Add(pAction);
  }
}

// --- The view ---

BOOL CXTPCalendarView::CanUndo() const {
  if (m_eUndoMode == 1 && m_pUndoBuffer && m_pUndoBuffer->GetCount() > 0) return TRUE;
  return IsEditorCommandEnabled(ID_EDIT_UNDO);
}

BOOL CXTPCalendarView::CanRedo() const {
  return m_eUndoMode == 2 && m_pUndoBuffer && m_pUndoBuffer->GetCount() > 0;
}

void CXTPCalendarView::Undo() { UndoEvent(nullptr); }

void CXTPCalendarView::Redo() { UndoEvent(nullptr); }

void CXTPCalendarView::ClearUndoBuffer() {
  if (m_pUndoBuffer) m_pUndoBuffer->RemoveAll();
  m_eUndoMode = 0;
}

void CXTPCalendarView::StartNewUndoRecordIfNeeded(CXTPCalendarEvent* pEvent) {
  if (!m_pUndoBuffer || !m_pPrevUndoBuffer) return;
  if (m_bResetUndoBuffer || !m_pUndoBuffer->IsInUndoBuffer(pEvent)) {
    m_pPrevUndoBuffer->Set(*m_pUndoBuffer);
    ClearUndoBuffer();
  }
}

void CXTPCalendarView::RecordUndo(CXTPCalendarEvent* pPrev, CXTPCalendarEvent* pNew) {
  if (m_pUndoBuffer) m_pUndoBuffer->AddUndoAction(pPrev, pNew);
  m_eUndoMode = 1;
  m_bResetUndoBuffer = FALSE;
}

void CXTPCalendarView::ApplyUndo(CXTPCalendarEvent* pTarget, CXTPCalendarEvent* pSource) {
  CXTPCalendarControl::CUpdateContext upd(m_pControl,
                                          xtpCalendarUpdateLayout | xtpCalendarUpdateRedraw);
  if (pTarget && pSource) {
    if (CXTPCalendarData* pData = pTarget->GetDataProvider()) pData->ChangeEvent(pTarget);
  } else if (pTarget) {
    if (CXTPCalendarData* pData = pTarget->GetDataProvider()) pData->AddEvent(pTarget);
  } else if (pSource) {
    if (CXTPCalendarData* pData = pSource->GetDataProvider()) pData->DeleteEvent(pSource);
  }
  m_pControl->Populate();
}

BOOL CXTPCalendarView::UndoEvent(CXTPCalendarEvent* pEvent) {
  if (IsEditingSubject()) EndEditSubject(1, TRUE);
  if (!m_pControl || !m_pUndoBuffer) return FALSE;
  CXTPAutoResetValue<BOOL> noReaction(m_pControl->m_bUpdateOnEventChange,
                                      m_pControl->m_bUpdateOnEventChange);
  noReaction = FALSE;
  CXTPCalendarEventPtr ptrTarget, ptrSource;
  if (!pEvent) {
    CXTPCalendarEventPtr ptrKey = m_pUndoBuffer->GetFirstUndoEvent();
    if (!ptrKey) return FALSE;
    if (m_eUndoMode == 1) {
      ptrTarget = m_pUndoBuffer->GetStateBefore(ptrKey);
      ptrSource = m_pUndoBuffer->GetStateAfter(ptrKey);
      m_eUndoMode = 2;
    } else if (m_eUndoMode == 2) {
      ptrTarget = m_pUndoBuffer->GetStateAfter(ptrKey);
      ptrSource = m_pUndoBuffer->GetStateBefore(ptrKey);
      m_eUndoMode = 1;
    } else {
      return FALSE;
    }
  } else {
    ptrTarget = m_pUndoBuffer->GetStateBefore(pEvent);
    ptrSource = m_pUndoBuffer->GetStateAfter(pEvent);
    if (!ptrTarget && !ptrSource) return FALSE;
  }
  // The provider keeps what it is given: write copies, so the snapshots
  // stay as they were for the next undo or redo.
  CXTPCalendarEventPtr ptrWriteTarget = CloneOf(ptrTarget);
  CXTPCalendarEventPtr ptrWriteSource = CloneOf(ptrSource);
  ApplyUndo(ptrWriteTarget, ptrWriteSource);
  return TRUE;
}
