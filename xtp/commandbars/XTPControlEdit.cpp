// The edit field's life and text: its window object, the cached text and
// the grey hint, placing the window over the text part, the focus in and
// out, copies and the exchange of its settings.
#include "xtp/commandbars/XTPControlEdit.h"

#include "mfc/win/BarLayout.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlComboBoxAutoCompleteWnd.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPPropExchange.h"

namespace {

constexpr int kEditSpinWidth = 18;
constexpr int kEditBuddyWidth = 17;

}  // namespace

CXTPControlEdit::CXTPControlEdit() {
  m_controlType = xtpControlEdit;
  m_nWidth = 100;
}

CXTPControlEdit::~CXTPControlEdit() {
  delete m_pAutoCompleteWnd;
  m_pAutoCompleteWnd = nullptr;
  if (m_pEdit) {
    m_pEdit->m_pControl = nullptr;
    delete m_pEdit;
    m_pEdit = nullptr;
  }
}

CXTPControlEditCtrl* CXTPControlEdit::CreateEditControl() { return new CXTPControlEditCtrl; }

// --- Text and hint ------------------------------------------------------------------

void CXTPControlEdit::OnEditChanged() { NotifySite(EN_CHANGE); }

void CXTPControlEdit::SetReadOnly(BOOL bReadOnly) {
  m_bReadOnly = bReadOnly;
  if (HasEditWindow()) m_pEdit->SendMessage(EM_SETREADONLY, static_cast<WPARAM>(bReadOnly));
}

void CXTPControlEdit::SetTextLimit(int nLimit) {
  m_nTextLimit = nLimit;
  if (HasEditWindow() && nLimit > 0) m_pEdit->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nLimit));
}

// --- Geometry -------------------------------------------------------------------------

CRect CXTPControlEdit::GetSpinButtonsRect() const {
  if (!m_bShowSpinButtons) return CRect(0, 0, 0, 0);
  return CRect(m_rcControl.right - kEditSpinWidth, m_rcControl.top + 1, m_rcControl.right - 1,
               m_rcControl.bottom - 1);
}

CRect CXTPControlEdit::GetBuddyButtonRect() const {
  if (m_nBuddyButtonId <= 0) return CRect(0, 0, 0, 0);
  CRect rc(m_rcControl.right - 19, m_rcControl.top + 1, m_rcControl.right - 1, m_rcControl.bottom - 1);
  if (m_bShowSpinButtons) rc.OffsetRect(-kEditBuddyWidth, 0);
  return rc;
}

void CXTPControlEdit::AdjustEditRect(CRect& rc) {
  if (m_nEditIconId <= 0) return;
  if (CXTPImageManagerIcon* pIcon = XTPComboBoxFindIcon(GetImageManager(), m_nEditIconId))
    rc.left += pIcon->GetWidth() + 2;
}

void CXTPControlEdit::DrawEditIcon(CDC* pDC, CRect rc) {
  if (m_nEditIconId <= 0) return;
  CXTPImageManagerIcon* pIcon = XTPComboBoxFindIcon(GetImageManager(), m_nEditIconId);
  if (!pIcon) return;
  CPoint pt(rc.left, (rc.top + rc.bottom) / 2 - pIcon->GetHeight() / 2);
  pIcon->Draw(pDC, pt, pIcon->GetStateIcon(GetEnabled() ? xtpImageNormal : xtpImageDisabled),
              CSize(pIcon->GetWidth(), pIcon->GetHeight()));
}

// --- Placement of the window -------------------------------------------------------------

void CXTPControlEdit::SetRect(CRect rcControl) {
  if (!m_pEdit) {
    m_pEdit = CreateEditControl();
    if (m_pEdit) m_pEdit->m_pControl = this;
  }
  if (!PrepareEditWindow(rcControl)) return;
  m_pEdit->SendMessage(EM_SETREADONLY, static_cast<WPARAM>(m_bReadOnly));
  MoveEditWindow(CRect(rcControl.left + m_nLabelWidth + 4, rcControl.top + 3,
                       rcControl.right - (m_nBuddyButtonId > 0 ? 18 : 0) - 3 -
                           (m_bShowSpinButtons ? kEditBuddyWidth : 0),
                       rcControl.bottom - 3));
}

// --- Focus ------------------------------------------------------------------------------

void CXTPControlEdit::SetFocused(BOOL bFocused) {
  if (m_bFocused == bFocused) return;
  m_bFocused = bFocused;
  if (bFocused) {
    if (HasEditWindow() && ::GetFocus() != m_pEdit->GetSafeHwnd()) m_pEdit->SetFocus();
    if (m_pParent) {
      m_pParent->SetTrackingMode(TRUE, FALSE, FALSE);
      m_pParent->SetSelected(m_nIndex, FALSE);
      m_pParent->LockMouse(this);
    }
    NotifySite(EN_SETFOCUS);
  } else {
    if (HasEditWindow() && ::GetFocus() == m_pEdit->GetSafeHwnd() && m_pParent) {
      HWND hFocus = m_pParent->m_hwndFocus;
      ::SetFocus(hFocus && ::IsWindow(hFocus) ? hFocus : nullptr);
    }
    if (m_pParent && m_pParent->m_pMouseLockControl) {
      XTPMouseManager()->UnlockMouseMove();
      m_pParent->m_pMouseLockControl = nullptr;
    }
    NotifySite(EN_KILLFOCUS);
  }
  if (m_pParent && IsVisible()) RedrawParent(TRUE);
}

void CXTPControlEdit::OnEditSetFocus(CWnd* pOldWnd) {
  if (HasEditWindow()) m_editText.HideHint(m_pEdit, GetEditHint());
  m_strLastText = GetEditText();
  RememberFocusBefore(pOldWnd);
  CloseBarPopup();
  SetFocused(TRUE);
  if (m_pAutoCompleteWnd) m_pAutoCompleteWnd->SetupHook(TRUE);
}

void CXTPControlEdit::OnEditKillFocus() {
  if (HasEditWindow()) m_editText.ShowHint(m_pEdit, GetEditHint());
  SetFocused(FALSE);
  if (m_pAutoCompleteWnd) m_pAutoCompleteWnd->SetupHook(FALSE);
}

void CXTPControlEdit::OnEnabledChanged() { EnableEditWindow(); }

BOOL CXTPControlEdit::OnSetSelected(int bSelected) {
  if (!CXTPControl::OnSetSelected(bSelected)) return FALSE;
  if (bSelected == 0) SetFocused(FALSE);
  if (HasEditWindow()) m_pEdit->ApplyCharFormat();
  return TRUE;
}

void CXTPControlEdit::Execute() {
  if (CXTPCommandBars* pCommandBars = GetCommandBars()) pCommandBars->HideKeyboardTips();
  SetFocused(TRUE);
}

// --- In bars ------------------------------------------------------------------------------

BOOL CXTPControlEdit::IsCaptionVisible() const {
  if (m_pParent && m_pParent->GetType() == xtpBarTypePopup) return TRUE;
  if (GetCaption().IsEmpty()) return FALSE;
  XTPButtonStyle style = GetStyle();
  if (style == xtpButtonCaption || style == xtpButtonIconAndCaption ||
      style == xtpButtonIconAndCaptionBelow)
    return TRUE;
  return m_bShowLabel;
}

BOOL CXTPControlEdit::IsEqual(CXTPControl* pOther) const {
  return CXTPControl::IsEqual(pOther) && dynamic_cast<CXTPControlEdit*>(pOther) != nullptr;
}

void CXTPControlEdit::SetHideFlags(DWORD dwFlags) {
  if (m_dwHideFlags == dwFlags) return;
  m_dwHideFlags = dwFlags;
  UpdateEditVisibility();
  DelayLayoutParent();
}

void CXTPControlEdit::OnBeforeLayout(int nLayoutMode) {
  DWORD dwFlags = (nLayoutMode & LM_VERTDOCK) ? (m_dwHideFlags | xtpHideDockingPosition)
                                                  : (m_dwHideFlags & ~DWORD(xtpHideDockingPosition));
  SetHideFlags(dwFlags);
}

void CXTPControlEdit::OnRemoved() {
  UpdateEditVisibility();
  if (!m_pControls) DestroyEditWindow();
  SetAction(nullptr);
}

void CXTPControlEdit::SetParent(CXTPCommandBar* pParent) {
  if (!pParent) DestroyEditWindow();
  m_pParent = pParent;
}

// --- Copies and exchange --------------------------------------------------------------------

void CXTPControlEdit::Copy(CXTPControl* pControl, BOOL bRecursive) {
  CXTPControl::Copy(pControl, bRecursive);
  auto* pSource = dynamic_cast<CXTPControlEdit*>(pControl);
  if (!pSource) return;
  m_dwEditStyle = pSource->m_dwEditStyle;
  SetEditText(pSource->GetEditText());
  m_bShowLabel = pSource->m_bShowLabel;
  SetReadOnly(pSource->m_bReadOnly);
  SetEditHint(pSource->m_strEditHint);
  SetShellAutoComplete(pSource->m_dwShellAutoCompleteFlags);
  m_bShowSpinButtons = pSource->m_bShowSpinButtons;
  m_nTextLimit = pSource->m_nTextLimit;
  m_nBuddyButtonId = pSource->m_nBuddyButtonId;
}

CXTPControl* CXTPControlEdit::Clone(BOOL bRecursive) {
  auto* pClone = dynamic_cast<CXTPControlEdit*>(GetRuntimeClass()->CreateObject());
  if (!pClone) return nullptr;
  pClone->Copy(this, bRecursive);
  return pClone;
}

void CXTPControlEdit::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPControl::DoPropExchange(pPX);
  const int nSchema = pPX->GetSchema();
  BOOL bFalse = FALSE;
  int nZero = 0;
  if (nSchema > 5) {
    pPX->ExchangeProp(L"HasLabel", VT_BOOL, &m_bShowLabel, &bFalse);
    pPX->ExchangeProp(L"Width", VT_I4, &m_nWidth, &nZero);
  }
  if (nSchema > 7) pPX->ExchangeProp(L"ReadOnly", VT_BOOL, &m_bReadOnly, &bFalse);
  if (nSchema > 8) {
    pPX->ExchangeProp(L"EditHint", VT_LPSTR, &m_strEditHint, L"");
    pPX->ExchangeProp(L"ShellAutoCompleteFlags", VT_I4, &m_dwShellAutoCompleteFlags, &nZero);
  }
  if (nSchema > 16) pPX->ExchangeProp(L"EditStyle", VT_I4, &m_dwEditStyle, &nZero);
  if (nSchema > 18) pPX->ExchangeProp(L"ShowSpinButtons", VT_BOOL, &m_bShowSpinButtons, &bFalse);
  if (nSchema > 34) pPX->ExchangeProp(L"TextLimit", VT_I4, &m_nTextLimit, &nZero);
  if (nSchema > 36) pPX->ExchangeProp(L"EditIconId", VT_I4, &m_nEditIconId, &nZero);
  if (nSchema >= 38) pPX->ExchangeProp(L"BuddyButtonId", VT_I4, &m_nBuddyButtonId, &nZero);
  if (pPX->IsLoading()) SetShellAutoComplete(m_dwShellAutoCompleteFlags);
}
