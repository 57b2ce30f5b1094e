// The combo box's life: its list popup made with it, the drop-down style
// and its edit object, copies, visibility in bars and the exchange of its
// settings.
#include "xtp/commandbars/XTPControlComboBox.h"

#include "mfc/win/BarLayout.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlComboBoxAutoCompleteWnd.h"
#include "xtp/commandbars/XTPControlComboBoxPopupBar.h"
#include "xtp/common/XTPPropExchange.h"

CXTPControlComboBox::CXTPControlComboBox(CXTPCommandBars* /*pCommandBars*/) {
  m_controlType = xtpControlComboBox;
  m_nWidth = 100;
  // The list exists from construction on, so AddString has a popup to fill before the combo is
  // placed on a bar.
  auto* pList = new CXTPControlComboBoxList;
  pList->CreateListBox();
  // The creation reference becomes the combo's.
  m_pCommandBar = pList;
}

CXTPControlComboBox::~CXTPControlComboBox() {
  delete m_pAutoCompleteWnd;
  m_pAutoCompleteWnd = nullptr;
  if (m_pEdit) {
    // The back pointer is cleared first, so the edit cannot reach this combo through it while it
    // is being deleted.
    m_pEdit->m_pControl = nullptr;
    delete m_pEdit;
    m_pEdit = nullptr;
  }
}

CXTPControlComboBoxPopupBar* CXTPControlComboBox::GetComboPopup() const {
  return dynamic_cast<CXTPControlComboBoxPopupBar*>(m_pCommandBar);
}

int CXTPControlComboBox::AddString(LPCTSTR lpszItem) {
  // The popup bar may be absent or of another kind; the cast then gives null and the call reports
  // -1, as GetCount reports 0.
  auto* pList = dynamic_cast<CXTPControlComboBoxList*>(m_pCommandBar);
  return pList ? pList->AddString(lpszItem) : -1;
}

int CXTPControlComboBox::GetCount() const {
  auto* pList = dynamic_cast<CXTPControlComboBoxList*>(m_pCommandBar);
  return pList ? pList->GetCount() : 0;
}

void CXTPControlComboBox::SetDropDown(BOOL bDropDown) {
  m_bDropDown = bDropDown;
  if (!bDropDown) {
    delete m_pAutoCompleteWnd;
    m_pAutoCompleteWnd = nullptr;
    if (m_pEdit) {
      m_pEdit->m_pControl = nullptr;
      delete m_pEdit;
      m_pEdit = nullptr;
    }
    return;
  }
  // A repeated TRUE keeps the present edit object and its state. CreateEditControl is virtual and
  // may return null, which leaves the combo without an edit.
  if (!m_pEdit) {
    m_pEdit = CreateEditControl();
    if (m_pEdit) m_pEdit->m_pControl = this;
  }
}

CXTPControlComboBoxEditCtrl* CXTPControlComboBox::CreateEditControl() {
  return new CXTPControlComboBoxEditCtrl;
}

BOOL CXTPControlComboBox::IsCaptionVisible() const {
  // The order of the tests matters: in a popup the caption counts as visible even when empty,
  // elsewhere an empty one never does, and only then do the button style and the labelled combo
  // style decide.
  if (m_pParent && m_pParent->GetType() == xtpBarTypePopup) return TRUE;
  if (GetCaption().IsEmpty()) return FALSE;
  XTPButtonStyle style = GetStyle();
  if (style == xtpButtonCaption || style == xtpButtonIconAndCaption ||
      style == xtpButtonIconAndCaptionBelow)
    return TRUE;
  return m_comboStyle == 1;
}

BOOL CXTPControlComboBox::IsEqual(CXTPControl* pOther) const {
  return CXTPControlPopup::IsEqual(pOther) && dynamic_cast<CXTPControlComboBox*>(pOther) != nullptr;
}

void CXTPControlComboBox::SetHideFlags(DWORD dwFlags) {
  // OnBeforeLayout comes through here on each layout, so without this test every layout would ask
  // for another one.
  if (m_dwHideFlags == dwFlags) return;
  m_dwHideFlags = dwFlags;
  UpdateEditVisibility();
  DelayLayoutParent();
}

void CXTPControlComboBox::OnBeforeLayout(int nLayoutMode) {
  // Only the docking bit is set or cleared; hide flags set for other reasons are kept.
  DWORD dwFlags = (nLayoutMode & LM_VERTDOCK) ? (m_dwHideFlags | xtpHideDockingPosition)
                                                  : (m_dwHideFlags & ~DWORD(xtpHideDockingPosition));
  SetHideFlags(dwFlags);
}

void CXTPControlComboBox::Execute() {
  if (CXTPCommandBars* pCommandBars = GetCommandBars()) pCommandBars->HideKeyboardTips();
  SetFocused(TRUE);
}

void CXTPControlComboBox::OnRemoved() {
  UpdateEditVisibility();
  if (!m_pControls) DestroyEditWindow();
  SetAction(nullptr);
}

void CXTPControlComboBox::SetParent(CXTPCommandBar* pParent) {
  // For a popup window GWLP_HWNDPARENT changes the owner, not the parent. An existing list window
  // is thus handed to the new bar's site, or left without an owner if there is no site.
  if (pParent != m_pParent && pParent && m_pCommandBar && m_pCommandBar->GetSafeHwnd()) {
    CWnd* pSite = pParent->GetSite();
    ::SetWindowLongPtrW(m_pCommandBar->GetSafeHwnd(), GWLP_HWNDPARENT,
                        reinterpret_cast<LONG_PTR>(pSite ? pSite->GetSafeHwnd() : nullptr));
  }
  // Without a parent bar only the edit window goes; the edit object in m_pEdit stays, and with it
  // the drop-down style.
  if (!pParent) DestroyEditWindow();
  m_pParent = pParent;
}

void CXTPControlComboBox::Copy(CXTPControl* pControl, BOOL bRecursive) {
  if (auto* pSource = dynamic_cast<CXTPControlComboBox*>(pControl)) {
    m_dwEditStyle = pSource->m_dwEditStyle;
    m_comboStyle = pSource->m_comboStyle;
    SetEditText(pSource->GetEditText());
    SetEditHint(pSource->m_strEditHint);
    // The style is read from the presence of an edit object, as DoPropExchange does, and the copy
    // gets an edit of its own.
    SetDropDown(pSource->m_pEdit != nullptr);
    m_bAutoComplete = pSource->m_bAutoComplete;
    SetShellAutoComplete(pSource->m_dwShellAutoCompleteFlags);
    m_nEditIconId = pSource->m_nEditIconId;
    m_nDropDownItemCount = pSource->m_nDropDownItemCount;
    m_nTextLimit = pSource->m_nTextLimit;
  }
  // The list is copied with its items; a combo never shares it.
  CXTPControlPopup::Copy(pControl, TRUE);
}

CXTPControl* CXTPControlComboBox::Clone(BOOL bRecursive) {
  // Creating from the runtime class gives a derived combo a clone of its own type.
  auto* pClone = dynamic_cast<CXTPControlComboBox*>(GetRuntimeClass()->CreateObject());
  if (!pClone) return nullptr;
  pClone->Copy(this, bRecursive);
  return pClone;
}

void CXTPControlComboBox::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPControlPopup::DoPropExchange(pPX);
  const int nSchema = pPX->GetSchema();
  // Exchanged through a local, because the style is more than a flag: SetDropDown has to create or
  // delete the edit object once the value is loaded.
  BOOL bDropDown = m_pEdit != nullptr;
  BOOL bTrue = TRUE, bFalse = FALSE;
  int nZero = 0, nTwelve = 12;
  pPX->ExchangeProp(L"DropDown", VT_BOOL, &bDropDown, &bTrue);
  pPX->ExchangeProp(L"Width", VT_I4, &m_nWidth, &nZero);
  pPX->ExchangeProp(L"ComboStyle", VT_I4, &m_comboStyle, &nZero);
  // Each group is exchanged only from the schema that knows it. Schema 20, for example, covers
  // EditHint and EditStyle but not TextLimit, which then keeps the value it had.
  if (nSchema > 8) {
    pPX->ExchangeProp(L"EditHint", VT_LPSTR, &m_strEditHint, L"");
    pPX->ExchangeProp(L"ShellAutoCompleteFlags", VT_I4, &m_dwShellAutoCompleteFlags, &nZero);
    pPX->ExchangeProp(L"AutoComplete", VT_BOOL, &m_bAutoComplete, &bFalse);
    pPX->ExchangeProp(L"EditIconId", VT_I4, &m_nEditIconId, &nZero);
    pPX->ExchangeProp(L"DropDownItemCount", VT_I4, &m_nDropDownItemCount, &nTwelve);
  }
  if (nSchema > 16) pPX->ExchangeProp(L"EditStyle", VT_I4, &m_dwEditStyle, &nZero);
  if (nSchema > 34) pPX->ExchangeProp(L"TextLimit", VT_I4, &m_nTextLimit, &nZero);
  if (pPX->IsLoading()) {
    SetDropDown(bDropDown);
    // Loading wrote the flags straight into the field, so they are passed through the setter once
    // the edit object has been settled.
    SetShellAutoComplete(m_dwShellAutoCompleteFlags);
  }
}
