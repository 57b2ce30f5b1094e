// The combo box's keys, wheel and clicks, its list and selection: opening
// and closing the list, committing a choice, the list following the typed
// text and auto-completion from it.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlComboBoxAutoCompleteWnd.h"
#include "xtp/commandbars/XTPControlComboBoxPopupBar.h"

namespace {

constexpr int kComboDropDownPart = 5;
constexpr DWORD kComboShellUseTab = 0x08;  // SHACF_USETAB

BOOL ComboAltDown() { return ::GetKeyState(VK_MENU) < 0; }
BOOL ComboCtrlDown() { return ::GetKeyState(VK_CONTROL) < 0; }

}  // namespace

// --- Selection ----------------------------------------------------------------------

int CXTPControlComboBox::GetCurSel() const {
  CXTPControlComboBoxPopupBar* pList = GetComboPopup();
  return pList ? pList->GetCurSel() : m_nCurSel;
}

CString CXTPControlComboBox::GetListBoxText() const {
  CString strText;
  CXTPControlComboBoxPopupBar* pList = GetComboPopup();
  int nSel = GetCurSel();
  if (pList && nSel != -1) pList->GetText(nSel, strText);
  return strText;
}

void CXTPControlComboBox::SetCurSel(int nIndex) {
  if (GetCurSel() == nIndex && m_nCurSel == nIndex) return;
  m_nCurSel = nIndex;
  if (CXTPControlComboBoxPopupBar* pList = GetComboPopup()) pList->SetCurSel(nIndex);
  OnSelChanged();
}

void CXTPControlComboBox::OnSelChanged() {
  m_bSelChanging = TRUE;
  ReplaceEditText(GetListBoxText());
  m_bSelChanging = FALSE;
  if (m_pParent && IsVisible()) RedrawParent(FALSE);
  NotifySite(CBN_SELCHANGE);
}

void CXTPControlComboBox::UpdatePopupSelection() {
  CXTPControlComboBoxPopupBar* pList = GetComboPopup();
  if (m_bSelChanging || !HasEditWindow() || !pList) return;
  CString strText = GetEditText();
  int nExact = pList->FindStringExact(0, strText);
  if (nExact == -1) {
    int nPrefix = pList->FindString(0, strText);
    pList->SetTopIndex(nPrefix);
    pList->SetCurSel(nPrefix);
    pList->SetCurSel(-1);
  } else {
    pList->SetCurSel(nExact);
  }
}

void CXTPControlComboBox::OnEditChanged() {
  CXTPControlComboBoxPopupBar* pList = GetComboPopup();
  if (!m_bSelChanging && m_bAutoComplete && !m_bIgnoreAutoComplete && HasEditWindow() && pList) {
    CString strText = GetEditText();
    int nStart = 0, nEnd = 0;
    m_pEdit->GetSel(nStart, nEnd);
    if (!strText.IsEmpty() && nStart == nEnd && nEnd == strText.GetLength()) {
      int nFound = pList->FindString(0, strText);
      if (nFound != -1) {
        CString strItem;
        pList->GetText(nFound, strItem);
        ReplaceEditText(strItem);
        m_pEdit->SetSel(strItem.GetLength(), strText.GetLength());
        m_pEdit->SendMessage(EM_SCROLLCARET);
      }
      m_bIgnoreAutoComplete = TRUE;
    }
  }
  UpdatePopupSelection();
  NotifySite(CBN_EDITCHANGE);
}

// --- The list ------------------------------------------------------------------------

BOOL CXTPControlComboBox::OnSetPopup(BOOL bPopup) {
  if (!bPopup) {
    BOOL bSkip = !m_bFocused && !m_pEdit && m_bSelEndOk;
    if (!bSkip) {
      SetCurSel(m_nLastSel);
      if (!m_bSelEndOk) NotifySite(CBN_SELENDCANCEL);
    }
  } else {
    m_bSelEndOk = FALSE;
    m_nLastSel = GetCurSel();
    if (m_pAutoCompleteWnd) m_pAutoCompleteWnd->HideSuggestions();
  }
  m_bPopup = bPopup;
  if (bPopup && HasEditWindow() && ::GetFocus() != m_pEdit->GetSafeHwnd()) m_pEdit->SetFocus();
  return CXTPControlPopup::OnSetPopup(bPopup);
}

void CXTPControlComboBox::OnExecute() {
  if (GetCurSel() != -1 && (IsListOpen() || (!m_pEdit && m_bFocused))) NotifySite(CBN_SELENDOK);
  m_bSelEndOk = TRUE;
  m_nLastSel = GetCurSel();
  CXTPControl::OnExecute();
}

// --- Keys and wheel -----------------------------------------------------------------------

int CXTPControlComboBox::OnHookKeyDown(UINT nChar, LPARAM lParam) {
  if (!m_bFocused) return 0;
  m_bIgnoreAutoComplete = nChar == VK_DELETE || nChar == VK_BACK;
  if (IsImeMode()) return 2;
  const BOOL bUseTab = m_pAutoCompleteWnd && (m_dwShellAutoCompleteFlags & kComboShellUseTab);
  if (nChar == VK_TAB && !bUseTab) return 1;
  if (nChar == VK_RETURN) return 0;
  if (nChar == VK_ESCAPE) {
    CXTPCommandBar* pParent = m_pParent;
    const BOOL bPopupBar = pParent && pParent->GetType() == xtpBarTypePopup;
    if (m_pCommandBar && m_pCommandBar->IsTrackingMode()) m_pCommandBar->OnTrackLost();
    SetCurSel(m_nLastSel);
    SetEditText(m_strLastText);
    SetFocused(FALSE);
    return bPopupBar ? 1 : 0;
  }
  const BOOL bAlt = ComboAltDown();
  if (HasEditWindow() && bAlt && !ComboCtrlDown()) {
    CXTPCommandBars* pCommandBars = GetCommandBars();
    if (pCommandBars && pCommandBars->OnFrameAccel(nChar)) return 1;
  }
  if ((nChar == VK_F4 && !bAlt) || ((nChar == VK_UP || nChar == VK_DOWN) && bAlt)) {
    OnClick(FALSE, CPoint(0, 0));
    return 1;
  }
  if (m_pAutoCompleteWnd && m_pAutoCompleteWnd->PreTranslateKey(nChar, lParam)) return 1;
  CXTPControlComboBoxPopupBar* pList = GetComboPopup();
  const BOOL bListKey =
      (nChar == VK_UP || nChar == VK_DOWN || nChar == VK_PRIOR || nChar == VK_NEXT) && !bAlt;
  if (pList && (!m_pEdit || bListKey)) {
    pList->ProcessHookKeyDown(this, nChar, lParam);
    return 1;
  }
  if (HasEditWindow()) return m_pEdit->PreTranslateKey(nChar, lParam) ? 1 : 2;
  return 2;
}

BOOL CXTPControlComboBox::OnHookMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/) {
  CXTPControlComboBoxPopupBar* pList = GetComboPopup();
  if (!m_bFocused || IsListOpen() || m_pAutoCompleteWnd || !pList) return FALSE;
  pList->ProcessHookKeyDown(this, zDelta > 0 ? VK_UP : VK_DOWN, 0);
  return TRUE;
}

// --- Mouse ----------------------------------------------------------------------------------

void CXTPControlComboBox::OnClick(BOOL bKeyboard, CPoint pt) {
  if (IsImeMode()) return;
  if (IsCustomizeMode() && m_pParent) {
    CloseBarPopup();
    m_pParent->SetSelected(-1, FALSE);
    // Its list stays closed; the press drags or resizes the combo.
    OnCustomizePress(pt);
    return;
  }
  if (bKeyboard && GetEnabled()) {
    if (m_bFocused)
      OnExecute();
    else
      SetFocused(TRUE);
    return;
  }
  if (IsListOpen() && m_bFocused && m_pParent) {
    m_pParent->SetOpenPopup(-1, FALSE);
    return;
  }
  CXTPControlPopup::OnClick(bKeyboard, pt);
}

void CXTPControlComboBox::OnMouseMove(CPoint point) {
  CXTPControlPopup::OnMouseMove(point);
  if (!GetEnabled() || m_bSelected == 0) return;
  CRect rcButton(m_rcControl.right - m_nThumbWidth, m_rcControl.top, m_rcControl.right,
                 m_rcControl.bottom);
  if (rcButton.PtInRect(point)) {
    if (m_bSelected == kComboDropDownPart) return;
    m_bSelected = kComboDropDownPart;
  } else {
    if (m_bSelected != kComboDropDownPart) return;
    m_bSelected = 1;
  }
  RedrawParent(FALSE);
}
