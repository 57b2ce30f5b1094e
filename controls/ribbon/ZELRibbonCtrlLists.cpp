// The Ribbon control's list-valued properties and the single values of its
// controls: delimited text handed to the ribbon bar and read back from it.
// Without a ribbon bar, and for unknown keys or controls of another type,
// getters read empty and setters do nothing.
#include "controls/ribbon/ZELRibbonBarEx.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "xtp/tabmanager/XTPTabManager.h"

namespace {

// A getter's text: built in blocks of 4096 bytes, returned as a new BSTR.
template <class Write>
BSTR ListText(Write&& write) {
  CZELStringBuffer buffer(4096);
  write(buffer);
  return buffer.AllocSysString();
}

BSTR Text(const CString& strText) { return strText.AllocSysString(); }

}  // namespace

// --- Lists of the whole ribbon --------------------------------------------------

BSTR CZELRibbonCtrl::GetCommands() {
  return ListText([this](CZELStringBuffer& b) {
    if (m_pRibbonBar) m_pRibbonBar->GetCommandList(b, g_chFM, g_chVM);
  });
}

void CZELRibbonCtrl::SetCommands(LPCTSTR lpszList) {
  if (!m_pRibbonBar) return;
  m_pRibbonBar->SetCommandList(lpszList, g_chFM, g_chVM);
  RefreshAndModify();
}

BSTR CZELRibbonCtrl::GetControls() {
  return ListText([this](CZELStringBuffer& b) {
    if (m_pRibbonBar) m_pRibbonBar->GetControlList(b, g_chFM, g_chVM);
  });
}

void CZELRibbonCtrl::SetControls(LPCTSTR lpszList) {
  if (!m_pRibbonBar) return;
  m_pRibbonBar->SetControlList(lpszList, g_chFM, g_chVM);
  RefreshAndModify();
}

BSTR CZELRibbonCtrl::GetGroups() {
  return ListText([this](CZELStringBuffer& b) {
    if (m_pRibbonBar) m_pRibbonBar->GetGroupList(b, g_chFM, g_chVM);
  });
}

void CZELRibbonCtrl::SetGroups(LPCTSTR lpszList) {
  if (!m_pRibbonBar) return;
  m_pRibbonBar->SetGroupList(lpszList, g_chFM, g_chVM);
  RefreshAndModify();
}

BSTR CZELRibbonCtrl::GetQuickAccessControls() {
  return ListText([this](CZELStringBuffer& b) {
    if (m_pRibbonBar) m_pRibbonBar->GetQuickAccessList(b, g_chFM, g_chVM);
  });
}

void CZELRibbonCtrl::SetQuickAccessControls(LPCTSTR lpszList) {
  if (!m_pRibbonBar) return;
  m_pRibbonBar->SetQuickAccessList(lpszList, g_chFM, g_chVM);
  RefreshAndModify();
}

BSTR CZELRibbonCtrl::GetTabs() {
  return ListText([this](CZELStringBuffer& b) {
    if (m_pRibbonBar) m_pRibbonBar->GetTabList(b, g_chFM, g_chVM);
  });
}

void CZELRibbonCtrl::SetTabs(LPCTSTR lpszList) {
  if (!m_pRibbonBar) return;
  m_pRibbonBar->SetTabList(lpszList, g_chFM, g_chVM);
  RefreshAndModify();
}

BSTR CZELRibbonCtrl::GetTabGroups(LPCTSTR lpszTabKey) {
  return ListText([this, lpszTabKey](CZELStringBuffer& b) {
    if (m_pRibbonBar) m_pRibbonBar->GetTabGroupList(lpszTabKey, b, g_chFM, g_chVM);
  });
}

void CZELRibbonCtrl::SetTabGroups(LPCTSTR lpszTabKey, LPCTSTR lpszList) {
  if (m_pRibbonBar && m_pRibbonBar->SetTabGroupList(lpszTabKey, lpszList, g_chFM, g_chVM))
    RefreshAndModify();
}

BSTR CZELRibbonCtrl::GetPopupControls(LPCTSTR lpszControl) {
  return ListText([this, lpszControl](CZELStringBuffer& b) {
    if (m_pRibbonBar) m_pRibbonBar->GetPopupControlList(lpszControl, b, g_chFM, g_chVM);
  });
}

void CZELRibbonCtrl::SetPopupControls(LPCTSTR lpszControl, LPCTSTR lpszList) {
  if (m_pRibbonBar && m_pRibbonBar->SetPopupControlList(lpszControl, lpszList, g_chFM, g_chVM))
    SetModifiedFlag();
}

BSTR CZELRibbonCtrl::GetSelectedTab() {
  return Text(m_pRibbonBar ? m_pRibbonBar->GetSelectedTabKey() : CString());
}

void CZELRibbonCtrl::SetSelectedTab(LPCTSTR lpszTab) {
  CXTPRibbonTab* pTab = m_pRibbonBar ? m_pRibbonBar->m_mapTabs.GetValue(lpszTab) : nullptr;
  CXTPTabManager* pManager = pTab ? pTab->GetTabManager() : nullptr;
  if (!pManager) return;
  pManager->SetSelectedItem(pTab);
  RefreshAndModify();
}

// --- Values of one control ------------------------------------------------------

BSTR CZELRibbonCtrl::GetComboList(LPCTSTR lpszControl) {
  return ListText([this, lpszControl](CZELStringBuffer& b) {
    if (m_pRibbonBar)
      m_pRibbonBar->GetComboList(m_pRibbonBar->FindControlOfType(lpszControl, xtpControlComboBox),
                                 b, g_chFM);
  });
}

void CZELRibbonCtrl::SetComboList(LPCTSTR lpszControl, LPCTSTR lpszList) {
  CXTPControl* pCombo =
      m_pRibbonBar ? m_pRibbonBar->FindControlOfType(lpszControl, xtpControlComboBox) : nullptr;
  if (!pCombo) return;
  m_pRibbonBar->SetComboList(pCombo, lpszList, g_chFM);
  SetModifiedFlag();
}

// The same routine as ComboList: it acts on combo boxes only.
BSTR CZELRibbonCtrl::GetGalleryItems(LPCTSTR lpszControl) { return GetComboList(lpszControl); }

void CZELRibbonCtrl::SetGalleryItems(LPCTSTR lpszControl, LPCTSTR lpszList) {
  SetComboList(lpszControl, lpszList);
}

BSTR CZELRibbonCtrl::GetComboText(LPCTSTR lpszControl) {
  return Text(m_pRibbonBar ? m_pRibbonBar->GetComboText(
                                 m_pRibbonBar->FindControlOfType(lpszControl, xtpControlComboBox))
                           : CString());
}

void CZELRibbonCtrl::SetComboText(LPCTSTR lpszControl, LPCTSTR lpszText) {
  CXTPControl* pCombo =
      m_pRibbonBar ? m_pRibbonBar->FindControlOfType(lpszControl, xtpControlComboBox) : nullptr;
  if (!pCombo) return;
  m_pRibbonBar->SetComboText(pCombo, lpszText);
  SetModifiedFlag();
}

BSTR CZELRibbonCtrl::GetEditFieldHint(LPCTSTR lpszControl) {
  return Text(m_pRibbonBar ? m_pRibbonBar->GetEditFieldHint(lpszControl) : CString());
}

void CZELRibbonCtrl::SetEditFieldHint(LPCTSTR lpszControl, LPCTSTR lpszHint) {
  CXTPControl* pEdit =
      m_pRibbonBar ? m_pRibbonBar->FindControlOfType(lpszControl, xtpControlEdit) : nullptr;
  if (pEdit) static_cast<CXTPControlEdit*>(pEdit)->SetEditHint(lpszHint);
}

BSTR CZELRibbonCtrl::GetEditFieldText(LPCTSTR lpszControl) {
  return Text(m_pRibbonBar ? m_pRibbonBar->GetEditFieldText(
                                 m_pRibbonBar->FindControlOfType(lpszControl, xtpControlEdit))
                           : CString());
}

void CZELRibbonCtrl::SetEditFieldText(LPCTSTR lpszControl, LPCTSTR lpszText) {
  if (m_pRibbonBar)
    m_pRibbonBar->SetEditFieldText(m_pRibbonBar->FindControlOfType(lpszControl, xtpControlEdit),
                                   lpszText);
}

BSTR CZELRibbonCtrl::GetLabelText(LPCTSTR lpszControl) {
  return Text(m_pRibbonBar ? m_pRibbonBar->GetLabelText(lpszControl) : CString());
}

void CZELRibbonCtrl::SetLabelText(LPCTSTR lpszControl, LPCTSTR lpszText) {
  CXTPControl* pLabel =
      m_pRibbonBar ? m_pRibbonBar->FindControlOfType(lpszControl, xtpControlLabel) : nullptr;
  if (!pLabel) return;
  pLabel->SetCaption(lpszText);
  RefreshAndModify();
}
