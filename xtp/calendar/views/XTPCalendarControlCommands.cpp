// The window's edit commands: undo and redo through one command, cut,
// copy and paste (into every picked day), with their enabling rules.
#include <windows.h>

#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarView.h"

// Each command ID goes to one handler, and a parallel set of update handlers decides whether its
// menu item is enabled; IDs without a case are ignored. The work is done by the active view, so a
// handler does nothing while there is none. Undo and its update handler both test CanUndo before
// CanRedo; that order has to match, or the caption would name a different action from the one that
// runs.
void CXTPCalendarControl::ExecuteCommand(UINT uCommandID) {
  switch (uCommandID) {
    case ID_EDIT_UNDO: OnUndo(); break;
    case ID_EDIT_CUT: OnEditCut(); break;
    case ID_EDIT_COPY: OnEditCopy(); break;
    case ID_EDIT_PASTE: OnEditPaste(); break;
    default: break;
  }
}

void CXTPCalendarControl::UpdateCommandUI(CCmdUI* pCmdUI) {
  if (!pCmdUI) return;
  switch (pCmdUI->m_nID) {
    case ID_EDIT_UNDO: OnUpdateUndo(pCmdUI); break;
    case ID_EDIT_CUT: OnUpdateCut(pCmdUI); break;
    case ID_EDIT_COPY: OnUpdateCopy(pCmdUI); break;
    case ID_EDIT_PASTE: OnUpdatePaste(pCmdUI); break;
    case ID_EDIT_SELECT_ALL: pCmdUI->Enable(TRUE); break;
    default: break;
  }
}

// Redo is reached only when the view has nothing left to undo.
void CXTPCalendarControl::OnUndo() {
  if (!m_pActiveView) return;
  if (m_pActiveView->CanUndo())
    m_pActiveView->Undo();
  else if (m_pActiveView->CanRedo())
    m_pActiveView->Redo();
}

void CXTPCalendarControl::OnEditCut() {
  if (!m_pActiveView) return;
  CWaitCursor wait;
  m_pActiveView->Cut();
}

void CXTPCalendarControl::OnEditCopy() {
  if (!m_pActiveView) return;
  CWaitCursor wait;
  m_pActiveView->Copy();
}

void CXTPCalendarControl::OnEditPaste() {
  if (!m_pActiveView) return;
  CWaitCursor wait;
  CXTPCalendarView* pView = m_pActiveView;
  // The list may change while a paste runs.
  CXTPCalendarUIntArray arDays;
  arDays.Copy(pView->GetPickedDays());
  // With no picked day or just one, a single paste goes to the view's current selection.
  if (arDays.GetSize() < 2) {
    pView->Paste();
    return;
  }
  for (int i = 0; i < arDays.GetSize(); ++i) {
    // The list holds whole day numbers, so 45000 becomes midnight of that day; picking 45000 and
    // 45001 gives two selections and two pastes.
    const COleDateTime dtDay(static_cast<double>(arDays.GetAt(i)));
    {
      // The braces close the selection context before Paste runs, so the paste finds the change of
      // selection finished.
      CXTPCalendarView::CSelectionChangedContext sel(pView, 1);
      pView->SetSelection(dtDay, dtDay, FALSE, 0);
    }
    pView->Paste();
  }
}

void CXTPCalendarControl::OnUpdateUndo(CCmdUI* pCmdUI) {
  if (!pCmdUI || pCmdUI->m_nID != ID_EDIT_UNDO || !m_pActiveView) return;
  if (m_pActiveView->CanUndo()) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetText(m_strUndoUIText);
  } else if (m_pActiveView->CanRedo()) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetText(m_strRedoUIText);
  } else {
    // With neither available, the disabled item falls back to the undo caption.
    pCmdUI->Enable(FALSE);
    pCmdUI->SetText(m_strUndoUIText);
  }
}

void CXTPCalendarControl::OnUpdateCut(CCmdUI* pCmdUI) {
  if (pCmdUI && pCmdUI->m_nID == ID_EDIT_CUT && m_pActiveView)
    pCmdUI->Enable(m_pActiveView->CanCut());
}

void CXTPCalendarControl::OnUpdateCopy(CCmdUI* pCmdUI) {
  if (pCmdUI && pCmdUI->m_nID == ID_EDIT_COPY && m_pActiveView)
    pCmdUI->Enable(m_pActiveView->CanCopy());
}

void CXTPCalendarControl::OnUpdatePaste(CCmdUI* pCmdUI) {
  if (pCmdUI && pCmdUI->m_nID == ID_EDIT_PASTE && m_pActiveView)
    pCmdUI->Enable(m_pActiveView->CanPaste());
}
