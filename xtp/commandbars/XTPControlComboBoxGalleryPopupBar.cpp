#include "xtp/commandbars/XTPControlComboBoxGalleryPopupBar.h"

#include "xtp/commandbars/XTPCommandBarEditCtrl.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlGallery.h"
#include "xtp/commandbars/XTPControlGalleryItems.h"
#include "xtp/commandbars/XTPControls.h"

CXTPControlComboBoxGalleryPopupBar::CXTPControlComboBoxGalleryPopupBar() = default;

CXTPControlGallery* CXTPControlComboBoxGalleryPopupBar::GetGallery() const {
  return GetControlCount() > 0 ? dynamic_cast<CXTPControlGallery*>(GetControl(0)) : nullptr;
}

int CXTPControlComboBoxGalleryPopupBar::GetCurSel() const {
  CXTPControlGallery* pGallery = GetGallery();
  return pGallery ? pGallery->GetSelectedItem() : -1;
}

int CXTPControlComboBoxGalleryPopupBar::FindString(int nStartAfter, LPCTSTR lpszItem) const {
  CXTPControlGallery* pGallery = GetGallery();
  return pGallery ? pGallery->FindItem(nStartAfter, lpszItem, FALSE) : -1;
}

int CXTPControlComboBoxGalleryPopupBar::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
  CXTPControlGallery* pGallery = GetGallery();
  return pGallery ? pGallery->FindItem(nIndexStart, lpszFind, TRUE) : -1;
}

int CXTPControlComboBoxGalleryPopupBar::SetTopIndex(int nIndex) {
  CXTPControlGallery* pGallery = GetGallery();
  if (!pGallery || nIndex < 0 || nIndex >= pGallery->GetPositionCount()) return -1;
  pGallery->SetScrollPos(pGallery->GetPosition(nIndex).rect.top);
  return 0;
}

void CXTPControlComboBoxGalleryPopupBar::SetCurSel(int nIndex) {
  if (CXTPControlGallery* pGallery = GetGallery()) pGallery->SetSelectedItem(nIndex);
}

void CXTPControlComboBoxGalleryPopupBar::GetText(int nIndex, CString& strText) const {
  if (CXTPControlGallery* pGallery = GetGallery()) strText = pGallery->GetItemCaption(nIndex);
}

int CXTPControlComboBoxGalleryPopupBar::GetItemCount() const {
  CXTPControlGallery* pGallery = GetGallery();
  CXTPControlGalleryItems* pItems = pGallery ? pGallery->GetItems() : nullptr;
  return pItems ? pItems->GetItemCount() : 0;
}

BOOL CXTPControlComboBoxGalleryPopupBar::SetTrackingMode(int bMode, BOOL bSelectFirst,
                                                         BOOL bKeyboard) {
  // Closing forgets the owning control: it is read first.
  auto* pComboBox = dynamic_cast<CXTPControlComboBox*>(m_pControlPopup);
  if (pComboBox) pComboBox->InternalAddRef();
  const BOOL bChanged =
      CXTPControlComboBoxPopupBar::SetTrackingMode(bMode, bSelectFirst, bKeyboard);
  if (bChanged && !bMode) {
    if (pComboBox && pComboBox->GetParent()) pComboBox->NotifySite(CBN_CLOSEUP);
  } else if (bChanged) {
    if (GetControlCount() > 0) SetSelected(0, xtpSelectByKeyboard);
    if (pComboBox) {
      pComboBox->UpdatePopupSelection();
      if (pComboBox->GetParent()) pComboBox->NotifySite(CBN_DROPDOWN);
    }
  }
  if (pComboBox) pComboBox->InternalRelease();
  return bChanged;
}

int CXTPControlComboBoxGalleryPopupBar::OnHookKeyDown(UINT nChar, LPARAM lParam) {
  auto* pComboBox = dynamic_cast<CXTPControlComboBox*>(m_pControlPopup);
  if (!pComboBox) return CXTPCommandBar::OnHookKeyDown(nChar, lParam);
  CXTPControlComboBoxEditCtrl* pEdit = pComboBox->GetEditCtrl();
  if (pEdit && pEdit->GetSafeHwnd() && ::GetFocus() == pEdit->GetSafeHwnd())
    return ProcessHookKeyDown(pComboBox, nChar, lParam) ? 1 : 0;
  switch (nChar) {
    case VK_ESCAPE:
      return pComboBox->IsFocused() ? 0 : CXTPCommandBar::OnHookKeyDown(nChar, lParam);
    case VK_TAB:
      return 0;
    case VK_RETURN:
      if (GetGallery() && GetControl(m_nSelected) == GetGallery()) {
        pComboBox->OnExecute();
        return 1;
      }
      [[fallthrough]];
    default:
      return ProcessHookKeyDown(pComboBox, nChar, lParam) ? 1 : 0;
  }
}

BOOL CXTPControlComboBoxGalleryPopupBar::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam,
                                                  LRESULT* pResult) {
  if (message == WM_LBUTTONUP) {
    auto* pComboBox = dynamic_cast<CXTPControlComboBox*>(m_pControlPopup);
    const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    CXTPControlGallery* pGallery = GetGallery();
    if (pComboBox && pGallery && GetControls()->HitTest(point) == pGallery) {
      // Executing closes the popup and may remove the combo.
      pComboBox->InternalAddRef();
      pComboBox->OnSelChanged();
      pComboBox->OnExecute();
      pComboBox->InternalRelease();
      if (pResult) *pResult = 0;
      return TRUE;
    }
  }
  return CXTPControlComboBoxPopupBar::OnWndMsg(message, wParam, lParam, pResult);
}
