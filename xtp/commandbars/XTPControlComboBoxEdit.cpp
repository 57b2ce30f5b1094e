// The combo box's edit part: where its window stands over the text part,
// the focus in and out, and the messages its edit window routes to it (the
// text, hint and placement the edit control does alike are the owner's).
#include "xtp/commandbars/XTPControlComboBox.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlComboBoxAutoCompleteWnd.h"
#include "xtp/commandbars/XTPControlComboBoxPopupBar.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"

// --- Placement of the edit window ----------------------------------------------------

void CXTPControlComboBox::SetRect(CRect rcControl) {
  if (!PrepareEditWindow(rcControl)) return;
  MoveEditWindow(CRect(rcControl.left + m_nLabelWidth + 4, rcControl.top + 3,
                       rcControl.right - (m_nThumbWidth + 3), rcControl.bottom - 3));
}

// --- Focus --------------------------------------------------------------------------

void CXTPControlComboBox::SetFocused(BOOL bFocused) {
  if (m_bFocused == bFocused) return;
  m_bFocused = bFocused;
  CXTPMouseManager* pMouse = XTPMouseManager();
  if (bFocused) {
    m_nLastSel = GetCurSel();
    m_bSelEndOk = FALSE;
    if (HasEditWindow() && ::GetFocus() != m_pEdit->GetSafeHwnd()) m_pEdit->SetFocus();
    if (m_pParent) {
      m_pParent->SetTrackingMode(TRUE, FALSE, FALSE);
      m_pParent->SetSelected(m_nIndex, FALSE);
    }
    pMouse->LockMouseMove();
    NotifySite(CBN_SETFOCUS);
  } else {
    if (!m_bSelEndOk && !IsListOpen() && !m_pEdit) {
      SetCurSel(m_nLastSel);
      NotifySite(CBN_SELENDCANCEL);
    }
    if (HasEditWindow() && ::GetFocus() == m_pEdit->GetSafeHwnd() && m_pParent) {
      HWND hFocus = m_pParent->m_hwndFocus;
      ::SetFocus(hFocus && ::IsWindow(hFocus) ? hFocus : nullptr);
    }
    pMouse->UnlockMouseMove();
    NotifySite(CBN_KILLFOCUS);
  }
  if (m_pParent && IsVisible()) RedrawParent(FALSE);
}

void CXTPControlComboBox::OnEditSetFocus(CWnd* pOldWnd) {
  if (HasEditWindow()) m_editText.HideHint(m_pEdit, GetEditHint());
  m_strLastText = GetEditText();
  m_bIgnoreAutoComplete = TRUE;
  UpdatePopupSelection();
  RememberFocusBefore(pOldWnd);
  if (!IsListOpen()) CloseBarPopup();
  SetFocused(TRUE);
  if (m_pAutoCompleteWnd) m_pAutoCompleteWnd->SetupHook(TRUE);
}

void CXTPControlComboBox::OnEditKillFocus() {
  if (HasEditWindow()) m_editText.ShowHint(m_pEdit, GetEditHint());
  SetFocused(FALSE);
  if (IsListOpen()) CloseBarPopup();
  if (m_pAutoCompleteWnd) m_pAutoCompleteWnd->SetupHook(FALSE);
}

void CXTPControlComboBox::OnEnabledChanged() { EnableEditWindow(); }

BOOL CXTPControlComboBox::OnSetSelected(int bSelected) {
  if (!CXTPControl::OnSetSelected(bSelected)) return FALSE;
  if (bSelected == 0) {
    SetFocused(FALSE);
    if (IsListOpen() && m_pParent && m_pParent->GetPosition() != xtpBarPopup)
      m_pParent->SetOpenPopup(-1, FALSE);
  }
  if (HasEditWindow()) m_pEdit->ApplyCharFormat();
  return TRUE;
}

// --- The edit window's routing ---------------------------------------------------------

CXTPEditCtrlOwner* CXTPControlComboBoxEditCtrl::GetOwner() const { return m_pControl; }

BOOL CXTPControlComboBoxEditCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam,
                                           LRESULT* pResult) {
  return OnOwnedMessage(message, wParam, lParam, pResult, TRUE);
}
