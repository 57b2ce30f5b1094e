// What the combo box and the edit control keep and do alike about their
// edit window and their linked action.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBarEditCtrl.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPControlComboBoxAutoCompleteWnd.h"
#include "xtp/commandbars/XTPPaintManager.h"

namespace {

// The action's edit hint, beside the enumerated action properties.
constexpr int kActionPropertyEditHint = 4;

}  // namespace

// --- Text and hint ---------------------------------------------------------------

BOOL CXTPEditCtrlOwner::HasEditWindow() const {
  // The edit object can exist before its window is created or after it is destroyed, so both are
  // tested. Methods here pass a null edit to m_editText when there is no window.
  CXTPCommandBarEditCtrl* pEdit = GetEditBox();
  return pEdit && pEdit->GetSafeHwnd();
}

BOOL CXTPEditCtrlOwner::IsImeMode() const { return HasEditWindow() && GetEditBox()->IsImeComposing(); }

CString CXTPEditCtrlOwner::ReadEditText() const {
  return m_editText.Read(HasEditWindow() ? GetEditBox() : nullptr);
}

void CXTPEditCtrlOwner::ReplaceEditText(const CString& strText) {
  m_editText.Replace(HasEditWindow() ? GetEditBox() : nullptr, strText);
}

CString CXTPEditCtrlOwner::GetEditText() const {
  return m_editText.ReadWithoutHint(HasEditWindow() ? GetEditBox() : nullptr, GetEditHint());
}

// An empty text is replaced by the hint, so the hint itself becomes the content of the edit.
// Reading through GetEditText rather than ReadEditText keeps it from being taken for user input.
void CXTPEditCtrlOwner::SetEditText(const CString& strText) {
  ReplaceEditText(strText.IsEmpty() ? GetEditHint() : strText);
}

// The control's own hint wins over the action's. An empty own hint counts as not set, so it cannot
// suppress the hint of a linked action.
CString CXTPEditCtrlOwner::GetEditHint() const {
  if (!m_strEditHint.IsEmpty()) return m_strEditHint;
  const CXTPControl* pControl = EditOwnerControl();
  if (pControl && pControl->GetAction()) return pControl->GetAction()->GetEditHint();
  return CString();
}

void CXTPEditCtrlOwner::SetEditHint(LPCTSTR lpszHint) {
  CXTPCommandBarEditCtrl* pEdit = HasEditWindow() ? GetEditBox() : nullptr;
  // The old hint must be hidden before the member changes, because GetEditHint has to return the
  // text that is on show at that moment. The second call below already gets the new one.
  m_editText.HideHint(pEdit, GetEditHint());
  m_strEditHint = lpszHint ? lpszHint : L"";
  m_editText.ShowHint(pEdit, GetEditHint());
}

void CXTPEditCtrlOwner::GetCharFormat(CHARFORMAT2W& cf) {
  XTPGetEditBoxCharFormat(GetEditOwnerControl(),
                          HasEditWindow() && m_editText.ShowsHint(GetEditBox(), GetEditHint()), cf);
}

void CXTPEditCtrlOwner::SetShellAutoComplete(DWORD dwFlags) {
  // Kept even when there is no window yet: PrepareEditWindow passes the flags in again once it has
  // created one.
  m_dwShellAutoCompleteFlags = dwFlags;
  // The previous helper goes in every case, so flags of 0 switch completion off.
  delete m_pAutoCompleteWnd;
  m_pAutoCompleteWnd = nullptr;
  if (dwFlags == 0 || !HasEditWindow()) return;
  m_pAutoCompleteWnd = new CXTPControlComboBoxAutoCompleteWnd;
  if (FAILED(m_pAutoCompleteWnd->Start(GetEditBox()->GetSafeHwnd(), dwFlags))) {
    // After a failed start the pointer is null but the flags remain, so the next window that is
    // created tries again.
    delete m_pAutoCompleteWnd;
    m_pAutoCompleteWnd = nullptr;
  }
}

// --- The window ------------------------------------------------------------------------

void CXTPEditCtrlOwner::DestroyEditWindow() {
  // The helper was started on the edit's window handle, so it is deleted before that window goes.
  delete m_pAutoCompleteWnd;
  m_pAutoCompleteWnd = nullptr;
  if (HasEditWindow()) GetEditBox()->DestroyWindow();
}

void CXTPEditCtrlOwner::UpdateEditVisibility() {
  if (!HasEditWindow()) return;
  const CXTPControl* pControl = EditOwnerControl();
  CXTPCommandBar* pParent = pControl->GetParent();
  // The edit is a real child window and does not vanish with its control by itself: it is shown
  // only while the control belongs to a collection, is visible and has a parent bar with a window.
  BOOL bShow = pControl->GetControls() && pParent && pParent->GetSafeHwnd() && pControl->IsVisible(0);
  ::SetWindowPos(GetEditBox()->GetSafeHwnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                     (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void CXTPEditCtrlOwner::EnableEditWindow() {
  if (!HasEditWindow()) return;
  GetEditBox()->EnableWindow(GetEditOwnerControl()->GetEnabled() != 0);
  GetEditBox()->ApplyCharFormat();
}

// TRUE means that a window exists and was set up anew; FALSE means either that nothing had to
// change or that there is no window. m_bDelayReposition is cleared by MoveEditWindow, so until
// that runs an unchanged rectangle does not end the work early.
BOOL CXTPEditCtrlOwner::PrepareEditWindow(CRect rcControl) {
  CXTPControl* pControl = GetEditOwnerControl();
  CXTPCommandBar* pParent = pControl->GetParent();
  CXTPCommandBarEditCtrl* pEdit = GetEditBox();
  // Read before the window may be destroyed below, so that the text can be put into its successor.
  CString strText = GetEditText();
  if (HasEditWindow()) {
    BOOL bWrongParent = !pParent || ::GetParent(pEdit->GetSafeHwnd()) != pParent->GetSafeHwnd();
    // A pending destroy, a right-to-left layout style or a parent other than the current bar's
    // window each force a new window.
    if (m_bDelayDestroy || (pEdit->GetExStyle() & WS_EX_LAYOUTRTL) || bWrongParent) {
      DestroyEditWindow();
      m_bDelayDestroy = FALSE;
    }
  }
  // A window destroyed just above fails the last test, so creation goes ahead even for an
  // unchanged rectangle.
  if (pControl->m_rcControl == rcControl && !m_bDelayReposition && (!pEdit || HasEditWindow()))
    return FALSE;
  // Stored even if creation fails below; a later call with the same rectangle still tries again,
  // because the test above also asks for a window.
  pControl->m_rcControl = rcControl;
  if (!pEdit) return FALSE;

  if (!HasEditWindow()) {
    if (!pParent || !pParent->GetSafeHwnd()) return FALSE;
    if (!pEdit->CreateEdit(m_dwEditStyle | WS_CHILD | ES_AUTOHSCROLL, pParent)) return FALSE;
    if (!pControl->GetEnabled()) pEdit->EnableWindow(FALSE);
    if (m_dwShellAutoCompleteFlags) SetShellAutoComplete(m_dwShellAutoCompleteFlags);
    if (m_nTextLimit > 0) pEdit->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(m_nTextLimit));
  }
  if (CXTPPaintManager* pPaintManager = pControl->GetPaintManager())
    pEdit->SendMessage(WM_SETFONT,
                       reinterpret_cast<WPARAM>(pPaintManager->GetRegularFont()->GetSafeHandle()),
                       FALSE);
  pEdit->SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  pEdit->ApplyCharFormat();
  // While the edit has the focus its text is left alone, so that a layout pass does not overwrite
  // what the user is typing.
  if (::GetFocus() != pEdit->GetSafeHwnd()) SetEditText(strText);
  pEdit->m_bComposited = pControl->HasDwmCompositedRect();
  return TRUE;
}

void CXTPEditCtrlOwner::MoveEditWindow(CRect rcEdit) {
  CXTPPaintManager* pPaintManager = GetEditOwnerControl()->GetPaintManager();
  // The one pixel shift comes before AdjustEditRect, which therefore sees the shifted rectangle.
  if (pPaintManager && pPaintManager->m_nEditHeight > 0) rcEdit.OffsetRect(0, 1);
  AdjustEditRect(rcEdit);
  GetEditBox()->MoveWindow(rcEdit, TRUE);
  UpdateEditVisibility();
  m_bDelayReposition = FALSE;
}

// --- The linked action -------------------------------------------------------------

void CXTPEditCtrlOwner::ActionPropertyChanged(int nProperty) {
  CXTPControl* pControl = GetEditOwnerControl();
  if (nProperty == xtpActionPropertyCaption) {
    pControl->OnCaptionChanged();
  } else if (nProperty == xtpActionPropertyEnabled) {
    pControl->OnEnabledChanged();
  } else if (nProperty == xtpActionPropertyVisible) {
    UpdateEditVisibility();
  } else if (nProperty == kActionPropertyEditHint) {
    m_editText.ShowHint(HasEditWindow() ? GetEditBox() : nullptr, GetEditHint());
  }
}

// Counterpart of ActionPropertyChanged: it takes the old hint off while GetEditHint still returns
// it, and the other shows the new one after the change.
void CXTPEditCtrlOwner::ActionPropertyChanging(int nProperty) {
  if (nProperty != kActionPropertyEditHint) return;
  m_editText.HideHint(HasEditWindow() ? GetEditBox() : nullptr, GetEditHint());
}

// --- Focus --------------------------------------------------------------------------

void CXTPEditCtrlOwner::CloseBarPopup() {
  CXTPCommandBar* pParent = GetEditOwnerControl()->GetParent();
  if (!pParent || pParent->m_nPopuped == -1) return;
  CXTPControl* pOpen = pParent->GetControl(pParent->m_nPopuped);
  // -1 stands for no open popup. The index is cleared before OnSetPopup runs, so code reached from
  // there finds the bar without one; the control had to be fetched first.
  pParent->m_nPopuped = -1;
  if (pOpen) pOpen->OnSetPopup(FALSE);
}

// Only the first window is remembered: while m_hwndFocus is set, later calls change nothing.
// Without a previous window the bar's site takes its place.
void CXTPEditCtrlOwner::RememberFocusBefore(CWnd* pOldWnd) {
  CXTPCommandBar* pParent = GetEditOwnerControl()->GetParent();
  if (!pParent || pParent->m_hwndFocus) return;
  HWND hPrevious = pOldWnd ? pOldWnd->GetSafeHwnd() : nullptr;
  if (!hPrevious) {
    CWnd* pSite = pParent->GetSite();
    hPrevious = pSite ? pSite->GetSafeHwnd() : nullptr;
  }
  pParent->m_hwndFocus = hPrevious;
}
