// The grid gaining and losing the focus: its events, the edit that opens on
// arrival, the commit on leaving (a refusal takes the focus back) and the
// current cell reset for the next visit.
#include "server/combo/ComboPopup.h"
#include "controls/edittable/ZELEditTableCtrl.h"
#include "server/shared/ZELMessages.h"

CString CZELEditTableCtrl::s_strPrevFocusClass;
CString CZELEditTableCtrl::s_strFocusClass;

void CZELEditTableCtrl::OnControlGotFocus(CWnd* pOldWnd) {
  if (m_bFocusTransition) {
    m_bFocusFromEdit = 0;
    return;
  }
  if (m_eventDepth == 0 && !m_bFocusFromEdit) {
    m_eventDepth = 1;
    m_nCancel = m_nDefaultCancelBehavior;
    FireGotFocus();
    CZELOleBase::OnControlGotFocus(pOldWnd);
    m_eventDepth = 0;
    AddBlankRecordOnFocus();
    CCell* pCell = GetCell(m_selPos.m_nCol, m_selPos.m_nRow);
    if (!m_bFocusByWorkspaceClick && pCell) {
      const DWORD f = GetAppearance(pCell)->m_dwFlags;
      if ((f & kAppEditMask) == kAppEditEdit && !IsCellLocked(pCell) &&
          (f & kAppProtectMask) != kAppProtectSelectable)
        BeginCellEdit(m_selPos, L"GotFocus", nullptr, FALSE, FALSE);
    }
    RestartTipTimer();
  } else {
    if (m_editMgr.IsEditVisible()) m_editMgr.SetFocus();
    if (m_pComboPopup && m_pComboPopup->m_bHiddenByHide) m_pComboPopup->RestorePopup();
  }
  m_bFocusByWorkspaceClick = 0;
  RecalcLayout();
  if (m_bRedraw && m_hWnd) InvalidateControl(nullptr, TRUE);
  m_bFocusFromEdit = 0;
}

void CZELEditTableCtrl::OnControlLostFocus(CWnd* pNewWnd) {
  if (m_bFocusTransition) return;
  m_bFocusTransition = 1;
  const HWND hNew = pNewWnd ? pNewWnd->GetSafeHwnd() : nullptr;
  wchar_t szClass[256] = L"";
  if (hNew) ::GetClassNameW(hNew, szClass, 256);
  s_strPrevFocusClass = s_strFocusClass;
  s_strFocusClass = szClass;

  if (m_eventDepth == 0 && !m_bValidationMessage) {
    const bool bFromMdiClient =
        s_strPrevFocusClass == L"MDIClient" && s_strFocusClass != L"MDIClient";
    if (bFromMdiClient || !CommitCellEdit(m_selPos)) {
      // Taken back once the focus change is over.
      PostMessage(ZEL_WM_EDITTABLETAKEFOCUS, 0, 0);
    } else {
      // The focus going nowhere or to this form; not to another form.
      const bool bOwnForm = !hNew || FindFormWindow(hNew) == m_hWndForm;
      if (m_bResetSelPos && bOwnForm) {
        m_scrollPos = CCellPosition(m_freezePos.m_nCol + 1, m_freezePos.m_nRow + 1);
        UpdateScrollPositions();
        RecalcScrollMetrics();
        const CCellPosition first = FindFirstCell(
            kWalkShownOnly | kWalkExcludeHeaders | kWalkExcludeLocked | kWalkSkipMergeCovered, 0,
            0);
        if (first.IsValid()) SetCurrentCell(first, TRUE, TRUE, TRUE, FALSE, L"Reset", 0);
      }
      CloseComboPopup();
      if (m_cellPopup.IsVisible()) {
        StopTipTimer();
        m_cellPopup.Hide();
      }
      m_hoverPos = m_hotLinkPos = m_hotCheckPos = m_pressedButtonPos = CCellPosition(-1, -1);
      if (bOwnForm) RemoveBlankRecordsOnLeave();
      if (m_eventDepth++ == 0) m_nCancel = m_nDefaultCancelBehavior;
      FireLostFocus();
      CZELOleBase::OnControlLostFocus(pNewWnd);
      --m_eventDepth;
      RecalcLayout();
      if (m_bRedraw && m_hWnd) InvalidateControl(nullptr, TRUE);
    }
  } else if (m_pComboPopup && m_pComboPopup->GetSafeHwnd() != hNew) {
    m_pComboPopup->HidePopup();
  }
  m_bFocusTransition = 0;
}

LRESULT CZELEditTableCtrl::OnTakeFocusMessage(WPARAM, LPARAM) {
  m_bFocusFromEdit = 1;
  ActivateAndFocus();
  if (m_editMgr.IsEditVisible()) {
    m_editMgr.SetFocus();
    if (m_nCancel == 1) m_editMgr.ClearSelection();
  }
  m_bFocusFromEdit = 0;
  return 0;
}
