// The combo box's edit part: the cached text and the grey hint, placing the
// edit window over the text part, the focus in and out, and the messages
// its edit window routes to it.
#include "xtp/commandbars/XTPControlComboBox.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlComboBoxAutoCompleteWnd.h"
#include "xtp/commandbars/XTPControlComboBoxPopupBar.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"

// --- Text and hint ---------------------------------------------------------------

CString CXTPControlComboBox::ReadEditText() const {
  return m_editText.Read(HasEditWindow() ? m_pEdit : nullptr);
}

void CXTPControlComboBox::ReplaceEditText(const CString& strText) {
  m_editText.Replace(HasEditWindow() ? m_pEdit : nullptr, strText);
}

void CXTPControlComboBox::StoreEditText(const CString& strText) { m_editText.Store(strText); }

CString CXTPControlComboBox::GetEditText() const {
  return m_editText.ReadWithoutHint(HasEditWindow() ? m_pEdit : nullptr, GetEditHint());
}

void CXTPControlComboBox::SetEditText(const CString& strText) {
  ReplaceEditText(strText.IsEmpty() ? GetEditHint() : strText);
}

void CXTPControlComboBox::SetEditHint(LPCTSTR lpszHint) {
  CXTPCommandBarEditCtrl* pEdit = HasEditWindow() ? m_pEdit : nullptr;
  m_editText.HideHint(pEdit, GetEditHint());
  m_strEditHint = lpszHint ? lpszHint : L"";
  m_editText.ShowHint(pEdit, GetEditHint());
}

// --- Colours --------------------------------------------------------------------

void CXTPControlComboBox::GetCharFormat(CHARFORMAT2W& cf) {
  XTPGetEditBoxCharFormat(this, HasEditWindow() && m_editText.ShowsHint(m_pEdit, GetEditHint()),
                          cf);
}

// --- Placement of the edit window ----------------------------------------------------

void CXTPControlComboBox::DestroyEditWindow() {
  delete m_pAutoCompleteWnd;
  m_pAutoCompleteWnd = nullptr;
  if (HasEditWindow()) m_pEdit->DestroyWindow();
}

void CXTPControlComboBox::UpdateEditVisibility() {
  if (!HasEditWindow()) return;
  BOOL bShow = m_pControls && m_pParent && m_pParent->GetSafeHwnd() && IsVisible(0);
  ::SetWindowPos(m_pEdit->GetSafeHwnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                     (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void CXTPControlComboBox::SetRect(CRect rcControl) {
  CString strText = GetEditText();
  if (HasEditWindow()) {
    BOOL bWrongParent = !m_pParent || ::GetParent(m_pEdit->GetSafeHwnd()) != m_pParent->GetSafeHwnd();
    if (m_bDelayDestroy || (m_pEdit->GetExStyle() & WS_EX_LAYOUTRTL) || bWrongParent) {
      DestroyEditWindow();
      m_bDelayDestroy = FALSE;
    }
  }
  if (m_rcControl == rcControl && !m_bDelayReposition && (!m_pEdit || HasEditWindow())) return;
  m_rcControl = rcControl;
  if (!m_pEdit) return;

  if (!HasEditWindow()) {
    if (!m_pParent || !m_pParent->GetSafeHwnd()) return;
    if (!m_pEdit->CreateEdit(m_dwEditStyle | WS_CHILD | ES_AUTOHSCROLL, m_pParent)) return;
    if (!GetEnabled()) m_pEdit->EnableWindow(FALSE);
    if (m_dwShellAutoCompleteFlags) SetShellAutoComplete(m_dwShellAutoCompleteFlags);
    if (m_nTextLimit > 0) m_pEdit->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(m_nTextLimit));
  }
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (pPaintManager)
    m_pEdit->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pPaintManager->GetRegularFont()->GetSafeHandle()),
                         FALSE);
  m_pEdit->SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  m_pEdit->ApplyCharFormat();
  if (::GetFocus() != m_pEdit->GetSafeHwnd()) SetEditText(strText);
  m_pEdit->m_bComposited = HasDwmCompositedRect();

  CRect rcEdit(rcControl.left + m_nLabelWidth + 4, rcControl.top + 3,
               rcControl.right - (m_nThumbWidth + 3), rcControl.bottom - 3);
  if (pPaintManager && pPaintManager->m_nEditHeight > 0) rcEdit.OffsetRect(0, 1);
  AdjustEditRect(rcEdit);
  m_pEdit->MoveWindow(rcEdit, TRUE);
  UpdateEditVisibility();
  m_bDelayReposition = FALSE;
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

void CXTPControlComboBox::CloseBarPopup() {
  if (!m_pParent || m_pParent->m_nPopuped == -1) return;
  CXTPControl* pOpen = m_pParent->GetControl(m_pParent->m_nPopuped);
  m_pParent->m_nPopuped = -1;
  if (pOpen) pOpen->OnSetPopup(FALSE);
}

void CXTPControlComboBox::OnEditSetFocus(CWnd* pOldWnd) {
  if (HasEditWindow()) m_editText.HideHint(m_pEdit, GetEditHint());
  m_strLastText = GetEditText();
  m_bIgnoreAutoComplete = TRUE;
  UpdatePopupSelection();
  if (m_pParent && !m_pParent->m_hwndFocus) {
    HWND hPrevious = pOldWnd ? pOldWnd->GetSafeHwnd() : nullptr;
    if (!hPrevious) {
      CWnd* pSite = m_pParent->GetSite();
      hPrevious = pSite ? pSite->GetSafeHwnd() : nullptr;
    }
    m_pParent->m_hwndFocus = hPrevious;
  }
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

void CXTPControlComboBox::OnEnabledChanged() {
  if (HasEditWindow()) {
    m_pEdit->EnableWindow(GetEnabled() != 0);
    m_pEdit->ApplyCharFormat();
  }
}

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
