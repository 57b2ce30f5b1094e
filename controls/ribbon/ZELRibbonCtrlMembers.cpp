// The Ribbon control's own properties and methods: the ribbon's flags and
// system button, the members that find a control, command, tab or group by
// its key, the XML methods, Clear and the command menu. Without a ribbon
// bar setters and methods do nothing and getters give their empty value
// (Redraw reads 1); an unknown key or a control of another type likewise.
#include "controls/ribbon/ZELRibbonBarEx.h"
#include "controls/ribbon/ZELRibbonCommand.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/formsite/ZELParentWnd.h"
#include "markup/Markup.h"
#include "xtp/commandbars/XTPCommandBarAnimation.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonTab.h"

namespace {

BSTR NewBstr(const CString& str) { return ::SysAllocString(str); }

// A key list: split at @FM, each item trimmed at both ends.
void KeyList(LPCTSTR lpszList, CStringArgs& args) {
  args.Parse(CString(lpszList), g_chFM);
  args.Trim();
}

}  // namespace

// --- Conventions --------------------------------------------------------------

BOOL CZELRibbonCtrl::LoadMethodXml(LPCTSTR lpszXml, CMarkup& xml) {
  CString strXml(lpszXml);
  strXml.Replace(CString(g_chFM), CString(L"\r\n"));
  // Names are read as Init reads them, without regard to case.
  xml.SetIgnoreCase(true);
  return xml.SetDoc(strXml) && xml.FindElem();
}

void CZELRibbonCtrl::RefreshLayout() {
  if (m_bLayoutReady && m_pParentWnd) m_pParentWnd->RecalcLayout();
}

void CZELRibbonCtrl::RefreshAndModify() {
  RefreshLayout();
  SetModifiedFlag();
}

// --- The ribbon's flags -------------------------------------------------------

long CZELRibbonCtrl::GetAllowMinimize() {
  return m_pRibbonBar && m_pRibbonBar->IsAllowMinimize() ? 1 : 0;
}

void CZELRibbonCtrl::SetAllowMinimize(long nValue) {
  if (!m_pRibbonBar) return;
  m_pRibbonBar->AllowMinimize(nValue != 0);
  SetModifiedFlag();
}

long CZELRibbonCtrl::GetAnimationEnabled() {
  CXTPCommandBarAnimation* pAnimation = m_pRibbonBar ? m_pRibbonBar->GetAnimation() : nullptr;
  return pAnimation ? static_cast<long>(pAnimation->m_bAnimation) : 0;
}

void CZELRibbonCtrl::SetAnimationEnabled(long nValue) {
  if (!m_pRibbonBar) return;
  // Kept as given, not reduced to 0 or 1.
  if (CXTPCommandBarAnimation* pAnimation = m_pRibbonBar->GetAnimation())
    pAnimation->m_bAnimation = static_cast<BOOL>(nValue);
  m_pRibbonBar->DelayLayout();
  SetModifiedFlag();
}

long CZELRibbonCtrl::GetFrameThemeEnabled() {
  return m_pRibbonBar && m_pRibbonBar->IsFrameThemeEnabled() ? 1 : 0;
}

void CZELRibbonCtrl::SetFrameThemeEnabled(long nValue) {
  if (!m_pRibbonBar || !m_pParentWnd) return;
  m_pParentWnd->EnableFrameTheme(nValue != 0);
  SetModifiedFlag();
}

long CZELRibbonCtrl::GetMinimized() { return m_pRibbonBar && m_pRibbonBar->IsRibbonMinimized() ? 1 : 0; }

void CZELRibbonCtrl::SetMinimized(long nValue) {
  if (!m_pRibbonBar) return;
  // The backstage view closes first, as a click on its button closes it.
  if (m_pSystemButton && m_pRibbonBar->IsBackstageViewVisible()) {
    m_pSystemButton->OnClick(FALSE, CPoint(0, 0));
    SetModifiedFlag();
  }
  // The bar reports the change (OnMinimizeChange).
  m_pRibbonBar->SetRibbonMinimized(nValue != 0);
  SetModifiedFlag();
}

long CZELRibbonCtrl::GetRedraw() { return m_pRibbonBar && m_pRibbonBar->IsLayoutLocked() ? 0 : 1; }

void CZELRibbonCtrl::SetRedraw(long nValue) {
  if (!m_pRibbonBar) return;
  if (nValue == 0) {
    m_pRibbonBar->LockLayout();
    m_bLayoutReady = FALSE;
    return;
  }
  m_pRibbonBar->UnlockLayout();
  m_bLayoutReady = TRUE;
  RefreshLayout();
}

long CZELRibbonCtrl::GetSystemButtonIsTab() {
  return m_pRibbonBar && m_pSystemButton && m_pSystemButton->GetStyle() == xtpButtonCaption ? 1 : 0;
}

void CZELRibbonCtrl::SetSystemButtonIsTab(long nValue) {
  if (!m_pRibbonBar || !m_pSystemButton) return;
  m_pSystemButton->SetStyle(nValue != 0 ? xtpButtonCaption : xtpButtonAutomatic);
  RefreshAndModify();
}

BSTR CZELRibbonCtrl::GetSystemButtonCaption() {
  return NewBstr(m_pRibbonBar && m_pSystemButton ? m_pSystemButton->GetCaption() : CString());
}

void CZELRibbonCtrl::SetSystemButtonCaption(LPCTSTR lpszValue) {
  if (!m_pRibbonBar || !m_pSystemButton) return;
  m_pSystemButton->SetCaption(lpszValue);
  RefreshAndModify();
}

// --- Controls by key ----------------------------------------------------------

namespace {

CXTPControl* ControlOfType(CZELRibbonBarEx* pBar, LPCTSTR lpszKey, XTPControlType type) {
  CXTPControl* pControl = pBar ? pBar->m_mapControls.GetValue(lpszKey) : nullptr;
  return pControl && pControl->GetType() == type ? pControl : nullptr;
}

}  // namespace

long CZELRibbonCtrl::GetCheckBoxChecked(LPCTSTR lpszControl) {
  CXTPControl* pControl = ControlOfType(m_pRibbonBar, lpszControl, xtpControlCheckBox);
  return pControl && pControl->GetChecked() ? 1 : 0;
}

void CZELRibbonCtrl::SetCheckBoxChecked(LPCTSTR lpszControl, long nValue) {
  // No event: only the user's toggle reports one.
  if (CXTPControl* pControl = ControlOfType(m_pRibbonBar, lpszControl, xtpControlCheckBox))
    pControl->SetChecked(nValue != 0);
}

long CZELRibbonCtrl::GetComboSelPos(LPCTSTR lpszControl) {
  auto* pCombo = static_cast<CXTPControlComboBox*>(
      ControlOfType(m_pRibbonBar, lpszControl, xtpControlComboBox));
  // The list's selection when it exists, else the stored one; -1 is none.
  return pCombo && pCombo->GetCurSel() >= 0 ? pCombo->GetCurSel() + 1 : 0;
}

void CZELRibbonCtrl::SetComboSelPos(LPCTSTR lpszControl, long nValue) {
  auto* pCombo = static_cast<CXTPControlComboBox*>(
      ControlOfType(m_pRibbonBar, lpszControl, xtpControlComboBox));
  if (!pCombo) return;
  // 0 clears the selection; a negative position is no selection either.
  pCombo->SetCurSel(nValue > 0 ? static_cast<int>(nValue - 1) : -1);
  SetModifiedFlag();
}

long CZELRibbonCtrl::GetControlVisible(LPCTSTR lpszControl) {
  CXTPControl* pControl = m_pRibbonBar ? m_pRibbonBar->m_mapControls.GetValue(lpszControl) : nullptr;
  return pControl && pControl->IsVisible() ? 1 : 0;
}

void CZELRibbonCtrl::SetControlVisible(LPCTSTR lpszControl, long nValue) {
  CXTPControl* pControl = m_pRibbonBar ? m_pRibbonBar->m_mapControls.GetValue(lpszControl) : nullptr;
  if (!pControl) return;
  const DWORD dwOld = pControl->GetHideFlags();
  const DWORD dwNew = nValue != 0 ? (dwOld & ~static_cast<DWORD>(xtpHideGeneric)) : (dwOld | xtpHideGeneric);
  if (dwNew != dwOld) {
    pControl->SetHideFlags(dwNew);
    if (CXTPCommandBar* pBar = pControl->GetParent()) pBar->DelayLayout();
  }
  RefreshLayout();
}

void CZELRibbonCtrl::RemoveControls(LPCTSTR lpszKeys) {
  if (!m_pRibbonBar) return;
  CStringArgs keys;
  KeyList(lpszKeys, keys);
  for (int i = 0; i < keys.GetCount(); ++i) {
    const CString strKey = keys.GetAt(i);
    if (!strKey.IsEmpty()) m_pRibbonBar->RemoveControl(strKey);
  }
  RefreshAndModify();
}

// --- Commands -----------------------------------------------------------------

BSTR CZELRibbonCtrl::GetCommandCaption(LPCTSTR lpszCommand) {
  CZELRibbonCommand* pCommand = m_pRibbonBar ? m_pRibbonBar->m_mapCommands.GetValue(lpszCommand) : nullptr;
  return NewBstr(pCommand ? pCommand->m_strCaption : CString());
}

void CZELRibbonCtrl::SetCommandCaption(LPCTSTR lpszCommand, LPCTSTR lpszValue) {
  CZELRibbonCommand* pCommand = m_pRibbonBar ? m_pRibbonBar->m_mapCommands.GetValue(lpszCommand) : nullptr;
  if (!pCommand) return;
  pCommand->SetCaption(lpszValue);
  RefreshAndModify();
}

long CZELRibbonCtrl::GetCommandEnabled(LPCTSTR lpszCommand) {
  CZELRibbonCommand* pCommand = m_pRibbonBar ? m_pRibbonBar->m_mapCommands.GetValue(lpszCommand) : nullptr;
  return pCommand && pCommand->m_bEnabled ? 1 : 0;
}

void CZELRibbonCtrl::SetCommandEnabled(LPCTSTR lpszCommand, long nValue) {
  CZELRibbonCommand* pCommand = m_pRibbonBar ? m_pRibbonBar->m_mapCommands.GetValue(lpszCommand) : nullptr;
  if (!pCommand) return;
  pCommand->SetEnabled(nValue != 0);
  RefreshAndModify();
}

void CZELRibbonCtrl::EnableCommands(LPCTSTR lpszCommandList) {
  if (!m_pRibbonBar) return;
  CStringArgs keys;
  KeyList(lpszCommandList, keys);
  for (int i = 0; i < keys.GetCount(); ++i)
    if (CZELRibbonCommand* pCommand = m_pRibbonBar->m_mapCommands.GetValue(keys.GetAt(i)))
      pCommand->SetEnabled(TRUE);
  RefreshAndModify();
}

void CZELRibbonCtrl::DisableCommands(LPCTSTR lpszCommandList) {
  if (!m_pRibbonBar) return;
  CStringArgs keys;
  KeyList(lpszCommandList, keys);
  for (int i = 0; i < keys.GetCount(); ++i)
    if (CZELRibbonCommand* pCommand = m_pRibbonBar->m_mapCommands.GetValue(keys.GetAt(i)))
      pCommand->SetEnabled(FALSE);
  RefreshAndModify();
}

void CZELRibbonCtrl::HideCommands(LPCTSTR lpszCommandList) {
  if (!m_pRibbonBar) return;
  CStringArgs keys;
  KeyList(lpszCommandList, keys);
  for (int i = 0; i < keys.GetCount(); ++i)
    if (CZELRibbonCommand* pCommand = m_pRibbonBar->m_mapCommands.GetValue(keys.GetAt(i)))
      pCommand->Hide();
  RefreshAndModify();
}

void CZELRibbonCtrl::AddCommands(LPCTSTR lpszXml) {
  if (!m_pRibbonBar) return;
  CMarkup xml;
  if (!LoadMethodXml(lpszXml, xml)) return;
  m_pRibbonBar->AddCommands(xml);
  // Commands alone change nothing the form shows: no refresh.
  SetModifiedFlag();
}

// --- Tabs and groups ----------------------------------------------------------

void CZELRibbonCtrl::AddTabs(LPCTSTR lpszXml) {
  if (!m_pRibbonBar) return;
  CMarkup xml;
  if (!LoadMethodXml(lpszXml, xml)) return;
  m_pRibbonBar->AddTabs(xml);
  RefreshAndModify();
}

void CZELRibbonCtrl::RemoveTabs(LPCTSTR lpszKeys) {
  if (!m_pRibbonBar) return;
  CStringArgs keys;
  KeyList(lpszKeys, keys);
  for (int i = 0; i < keys.GetCount(); ++i)
    if (!keys.GetAt(i).IsEmpty()) m_pRibbonBar->RemoveTab(keys.GetAt(i));
  RefreshAndModify();
}

long CZELRibbonCtrl::GetTabVisible(LPCTSTR lpszTab) {
  CXTPRibbonTab* pTab = m_pRibbonBar ? m_pRibbonBar->m_mapTabs.GetValue(lpszTab) : nullptr;
  return pTab && pTab->IsVisible() ? 1 : 0;
}

void CZELRibbonCtrl::SetTabVisible(LPCTSTR lpszTab, long nValue) {
  CXTPRibbonTab* pTab = m_pRibbonBar ? m_pRibbonBar->m_mapTabs.GetValue(lpszTab) : nullptr;
  if (!pTab) return;
  pTab->SetVisible(nValue != 0);
  RefreshAndModify();
}

void CZELRibbonCtrl::AddGroups(LPCTSTR lpszXml) {
  if (!m_pRibbonBar) return;
  CMarkup xml;
  if (!LoadMethodXml(lpszXml, xml)) return;
  m_pRibbonBar->AddGroups(xml);
  RefreshAndModify();
}

long CZELRibbonCtrl::GetGroupVisible(LPCTSTR lpszTab) {
  CXTPRibbonGroup* pGroup = m_pRibbonBar ? m_pRibbonBar->m_mapGroups.GetValue(lpszTab) : nullptr;
  // In a popup bar its flag; on the ribbon also its tab must be selected.
  return pGroup && pGroup->IsVisible() ? 1 : 0;
}

void CZELRibbonCtrl::SetGroupVisible(LPCTSTR lpszTab, long nValue) {
  CXTPRibbonGroup* pGroup = m_pRibbonBar ? m_pRibbonBar->m_mapGroups.GetValue(lpszTab) : nullptr;
  if (!pGroup) return;
  // The setter updates the selected tab's groups and lays the bar out.
  if (pGroup->m_bVisible != (nValue != 0)) pGroup->SetVisible(nValue != 0);
  RefreshAndModify();
}

void CZELRibbonCtrl::RemoveGroups(LPCTSTR lpszKeys) {
  if (!m_pRibbonBar) return;
  CStringArgs keys;
  KeyList(lpszKeys, keys);
  for (int i = 0; i < keys.GetCount(); ++i)
    if (!keys.GetAt(i).IsEmpty()) m_pRibbonBar->RemoveGroup(keys.GetAt(i));
  RefreshAndModify();
}

// --- Clear and the command menu -----------------------------------------------

void CZELRibbonCtrl::Clear() {
  if (!m_pRibbonBar) return;
  RemoveShortcutAccelerators();
  m_pRibbonBar->RemoveAll();
  // As at creation: the system button (the bar keeps it) with a new
  // backstage view and the caption "File", in its default style.
  m_pSystemButton = m_pRibbonBar->AddSystemButton();
  m_pRibbonBar->CreateBackstage();
  if (m_pSystemButton) {
    m_pSystemButton->SetStyle(xtpButtonAutomatic);
    m_pSystemButton->SetCaption(L"File");
  }
  // Exactly one Alt+F entry.
  RemoveAccelerator(m_posSystemAccel);
  m_posSystemAccel = AddAccelerator('F', FALSE, FALSE, TRUE, FALSE, 0, this);
  m_bInitDone = FALSE;
}

void CZELRibbonCtrl::ShowCommandContextMenu(LPCTSTR lpszPoint, LPCTSTR lpszMenuStructure,
                                            LPCTSTR lpszUserData) {
  if (!m_pRibbonBar) return;
  try {
    const CString strPoint(lpszPoint);
    CStringArgs point(strPoint, strPoint.Find(g_chFM) >= 0 ? g_chFM : L',');
    m_ptMenu.x = _wtoi(point.GetAt(0));
    m_ptMenu.y = _wtoi(point.GetAt(1));
    CStringArgs items;
  KeyList(lpszMenuStructure, items);
    m_strUserData = lpszUserData;
    m_pRibbonBar->ShowCommandContextMenu(m_ptMenu.x, m_ptMenu.y, items.m_arrArgs);
    m_strUserData.Empty();
  } catch (CException* e) {
    // The user data belongs to the menu alone, also when it failed.
    m_strUserData.Empty();
    ReportException(L"ZELRibbonCtrl::ShowCommandContextMenu", e);
    e->Delete();
  }
}
