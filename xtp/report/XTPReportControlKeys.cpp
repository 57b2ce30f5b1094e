// The control's keyboard: navigation keys through the current navigator,
// expanding and collapsing, selection keys, Tab between cells, the
// characters the focused cell takes, and the owner's key notifications.
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportNavigator.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"
#include "xtp/report/XTPReportSelectedRows.h"

namespace {

// GetKeyState sets the high bit of its SHORT result while a key is down, so a negative value means
// pressed. The toggle state in the low bit does not affect the test.
BOOL KeyDown(int vk) { return ::GetKeyState(vk) < 0; }

}  // namespace

// The owner's NM_KEYDOWN goes out last, after navigation has been carried out, and carries the key
// as mirrored here: in a right-to-left layout the left arrow is reported as VK_RIGHT.
void CXTPReportControl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
  CXTPReportRow* pRow = GetFocusedRow();
  // The row stays in use while the handlers below expand, collapse and notify, so the hold lasts
  // until this method returns.
  CXTPReportRowHold keep(pRow);
  if (IsLayoutRTL()) {
    if (nChar == VK_LEFT)
      nChar = VK_RIGHT;
    else if (nChar == VK_RIGHT)
      nChar = VK_LEFT;
  }
  // A header drag ends with Escape, rows or not: in an empty report it
  // could not be cancelled otherwise.
  if (nChar == VK_ESCAPE && m_mouseMode != 0 && m_pReportHeader) m_pReportHeader->CancelMouseMode();
  const BOOL bHasRows = m_pSectionHeader->GetRows()->GetCount() > 0 ||
                        m_pSectionBody->GetRows()->GetCount() > 0 ||
                        m_pSectionFooter->GetRows()->GetCount() > 0;
  // pRow can still be null here, since a report with rows need not have a focused one. Each case
  // that uses the row tests it first.
  if (bHasRows) OnNavigationKey(nChar, pRow);
  NMKEY nmk = {};
  nmk.nVKey = nChar;
  nmk.uFlags = nFlags;
  SendNotifyMessage(NM_KEYDOWN, &nmk.hdr);
}

// Two Ctrl flags are kept apart. bControl is also set by multi-selection mode, so Space and the
// arrows then act as if Ctrl were held. bCtrlKey is the real key and decides Ctrl+A and the
// expand-all and collapse-all keys, which the mode must not trigger by itself.
void CXTPReportControl::OnNavigationKey(UINT nChar, CXTPReportRow* pRow) {
  const BOOL bShift = KeyDown(VK_SHIFT);
  const BOOL bCtrlKey = KeyDown(VK_CONTROL);
  const BOOL bControl = bCtrlKey || m_bMultiSelectionMode;
  CXTPReportNavigator* pNavigator = m_pNavigator;
  switch (nChar) {
    case VK_RETURN:
      if (pRow && pRow->HasChildren() && !pRow->IsLockExpand()) pRow->SetExpanded(!pRow->IsExpanded(), FALSE);
      break;
    case VK_SPACE:
      if (m_pSectionBody->IsAllowSelection() && bControl && pRow) {
        m_pSelectedRows->Invert(pRow);
        OnSelectionChanged();
      }
      break;
    // Paging, Home and End pass FALSE where the arrows pass bControl, so neither Ctrl nor
    // multi-selection mode changes what they do.
    case VK_PRIOR: pNavigator->MovePageUp(bShift, FALSE); break;
    case VK_NEXT: pNavigator->MovePageDown(bShift, FALSE); break;
    case VK_HOME: pNavigator->MoveFirstRow(bShift, FALSE); break;
    case VK_END: pNavigator->MoveLastRow(bShift, FALSE); break;
    case VK_UP: pNavigator->MoveUp(bShift, bControl); break;
    case VK_DOWN: pNavigator->MoveDown(bShift, bControl); break;
    case VK_LEFT:
      if (m_bIconView) {
        pNavigator->MoveLeftRight(TRUE, bShift, bControl);
      } else if (pRow) {
        // With a focused cell the arrow only changes the column, and the row is focused again
        // afterwards. Expanding, collapsing and going to the parent are for focus on whole rows.
        if (m_bFocusSubItems && m_pFocusedColumn) {
          SetFocusedColumn(GetNextFocusableColumn(pRow, m_pFocusedColumn->GetIndex(), -1));
          SetFocusedRow(TRUE, pRow, FALSE, FALSE);
        } else if (pRow->IsExpanded() && pRow->HasChildren() && !pRow->IsLockExpand()) {
          pRow->SetExpanded(FALSE, FALSE);
        } else if (CXTPReportRow* pParent = pRow->GetParentRow()) {
          SetFocusedRow(TRUE, pParent, FALSE, FALSE);
        } else {
          // Reached by a row that can't be collapsed now and has no parent, such as a plain
          // top-level row: Left then acts as Up.
          pNavigator->MoveUp(bShift, bControl);
        }
      }
      break;
    case VK_RIGHT:
      if (m_bIconView) {
        pNavigator->MoveLeftRight(FALSE, bShift, bControl);
      } else if (pRow) {
        if (m_bFocusSubItems && m_pFocusedColumn) {
          SetFocusedColumn(GetNextFocusableColumn(pRow, m_pFocusedColumn->GetIndex(), 1));
          SetFocusedRow(TRUE, pRow, FALSE, FALSE);
        } else if (pRow->HasChildren()) {
          // Right opens a closed row first and enters its first child on the next press. GetAt(0)
          // relies on the HasChildren test above.
          if (pRow->IsExpanded())
            SetFocusedRow(TRUE, pRow->GetChilds(FALSE)->GetAt(0), FALSE, FALSE);
          else if (!pRow->IsLockExpand())
            pRow->SetExpanded(TRUE, bCtrlKey);
          else
            pNavigator->MoveDown(bShift, bControl);
        } else {
          pNavigator->MoveDown(bShift, bControl);
        }
      }
      break;
    case 'A':
      if (m_pSectionBody->IsAllowSelection() && !bShift && bCtrlKey && m_bMultipleSelection) {
        if (IsVirtualMode()) {
          // In virtual mode the block is made by two moves of the navigator, the second with the
          // Shift argument set. With 10 rows these go to row 0 and then to row 9.
          pNavigator->MoveToRow(0, FALSE, FALSE);
          pNavigator->MoveToRow(m_pRows->GetCount() - 1, TRUE, FALSE);
        } else {
          BeginUpdate();
          m_pSelectedRows->m_nPosSelected = -1;
          m_pSelectedRows->SelectBlock(0, m_pRows->GetCount() - 1, FALSE);
          EndUpdate();
          // Reported after EndUpdate, and only if the selection really differs, so a second Ctrl+A
          // on a fully selected report need not notify again.
          if (m_pSelectedRows->IsChanged()) OnSelectionChanged();
        }
        RedrawControl();
      }
      break;
    case VK_ADD:
      // With Ctrl held the focused row is never expanded alone: if m_bExpandAllKeysOff is set, the
      // key does nothing.
      if (bCtrlKey) {
        if (!m_bExpandAllKeysOff) ExpandAll(FALSE);
      } else if (pRow && pRow->HasChildren() && !pRow->IsExpanded() && !pRow->IsLockExpand()) {
        pRow->SetExpanded(TRUE, FALSE);
      }
      break;
    case VK_SUBTRACT:
      if (bCtrlKey) {
        if (!m_bExpandAllKeysOff) CollapseAll();
      } else if (pRow && pRow->HasChildren() && pRow->IsExpanded() && !pRow->IsLockExpand()) {
        pRow->SetExpanded(FALSE, FALSE);
      }
      break;
    case VK_F2: pNavigator->BeginEdit(); break;
    case VK_F5: RecalculateFormulas(bShift); break;
    default: break;
  }
}

void CXTPReportControl::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // When Shift itself is the key released, GetKeyState already reports it as up, so the flag is
  // cleared by that same message.
  m_bWasShiftKey = KeyDown(VK_SHIFT);
  CWnd::OnKeyUp(nChar, nRepCnt, nFlags);
}

// The owner hears of the character first, and its answer is not looked at. The focused row is read
// after that, so a focus change made by the owner's handler counts.
void CXTPReportControl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  NMCHAR nmc = {};
  nmc.ch = nChar;
  SendNotifyMessage(NM_CHAR, &nmc.hdr);
  CXTPReportRow* pRow = GetFocusedRow();
  CXTPReportRowHold keep(pRow);
  if (nChar == VK_TAB && pRow) {
    // Without focus sub-items Tab is swallowed.
    if (!m_bFocusSubItems) return;
    EditItem(nullptr);
    // Shift gives the direction here, TRUE being the way VK_LEFT goes. It is not passed on as the
    // selection flag, so Shift+Tab steps back without extending the selection.
    m_pNavigator->MoveLeftRight(KeyDown(VK_SHIFT), FALSE, FALSE);
    if (m_pSectionBody->IsAllowEdit() && m_bEditOnClick && !m_bTabNotEdit) m_pNavigator->BeginEdit();
    return;
  }
  // Enter and Escape never reach the cell and go straight to CWnd. A character the item reports as
  // handled stops here.
  if (nChar != VK_RETURN && nChar != VK_ESCAPE && m_pFocusedColumn && pRow && pRow->GetRecord()) {
    XTP_REPORTRECORDITEM_ARGS args(this, pRow, m_pFocusedColumn);
    if (args.pItem && args.pItem->OnChar(&args, nChar)) return;
  }
  CWnd::OnChar(nChar, nRepCnt, nFlags);
}
