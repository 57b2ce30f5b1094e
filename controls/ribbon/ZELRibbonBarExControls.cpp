// The ribbon bar's controls from markup: buttons of commands, popup and
// split buttons with their popups, edit fields, labels, check boxes, combo
// boxes and date fields, built into a group, the quick access toolbar or a
// control list; and the AddControls method's sections.
#include "controls/ribbon/ZELRibbonBarEx.h"

#include "controls/ribbon/ZELDateTimeCtrl.h"
#include "controls/ribbon/ZELRibbonCommand.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "markup/Markup.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlCustom.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolTipRouter.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonGroup.h"

namespace {

// These sizes stand in when a date field's Width or Height is absent, not a number, or not
// positive.
constexpr int kDefaultDateWidth = 80;
constexpr int kDefaultDateHeight = 20;
// The Ribbon control's event OnDateFieldChange.
constexpr DISPID kDateFieldChangeEvent = 4;

bool IsElement(const CString& strName, LPCWSTR lpszName) {
  return strName.CompareNoCase(lpszName) == 0;
}

// The command element names and the control type each makes.
XTPControlType CommandControlType(const CString& strName) {
  // xtpControlError serves as the answer "not a command element", on which BuildControl goes on to
  // compare the remaining names.
  if (IsElement(strName, L"Button")) return xtpControlButton;
  if (IsElement(strName, L"PopupButton")) return xtpControlButtonPopup;
  if (IsElement(strName, L"SplitButton")) return xtpControlSplitButtonPopup;
  return xtpControlError;
}

// Keyboard tip and tooltip, each only when given.
void SetControlTips(CXTPControl* pControl, const CString& strKeyboardTip,
                    const CString& strTooltip) {
  if (!strKeyboardTip.IsEmpty()) pControl->SetKeyboardTip(strKeyboardTip);
  if (!strTooltip.IsEmpty()) pControl->SetTooltip(strTooltip);
}

// For elements that carry their own tips. Buttons made from a command take the command's tips
// through SetControlTips instead.
void SetControlTipsFromMarkup(CXTPControl* pControl, const CMarkup& xml) {
  SetControlTips(pControl, xml.GetAttrib(L"KeyboardTip"), xml.GetAttrib(L"Tooltip"));
}

}  // namespace

// Where new controls go and which flags they get, so that one set of builders serves groups,
// popups and plain control lists. The group wins if both pointers are set, and with neither set
// nothing is added. The flags are not applied by Add; BuildControls hands them to DefineControl
// once the control is built.
struct CZELRibbonBarEx::ControlTarget {
  CXTPRibbonGroup* pGroup = nullptr;  // a group, or else
  CXTPControls* pControls = nullptr;  // a control list
  DWORD dwFlags = xtpFlagManualUpdate;

  CXTPControl* Add(XTPControlType type, int nId) const {
    if (pGroup) return pGroup->Add(type, nId);
    return pControls ? pControls->Add(type, nId) : nullptr;
  }
  // Takes the caller's reference; null when the place could not take it.
  CXTPControl* AddControl(CXTPControl* pControl, int nId) const {
    CXTPControl* pAdded = pGroup      ? pGroup->AddControl(pControl, nId)
                          : pControls ? pControls->AddControl(pControl, nId)
                                      : nullptr;
    if (!pAdded) pControl->InternalRelease();
    return pAdded;
  }
};

void CZELRibbonBarEx::AddListControls(CXTPControls* pControls, CMarkup& xml, BOOL bRightAlign) {
  if (!pControls) return;
  ControlTarget target;
  target.pControls = pControls;
  // Manual update stays in the flags in both cases; right alignment is added on top for the
  // controls beside the tabs.
  target.dwFlags = xtpFlagManualUpdate | (bRightAlign ? xtpFlagRightAlign : 0);
  BuildControls(xml, target);
}

void CZELRibbonBarEx::AddGroupControls(CXTPRibbonGroup* pGroup, CMarkup& xml) {
  if (!pGroup) return;
  ControlTarget target;
  target.pGroup = pGroup;
  BuildControls(xml, target);
}

void CZELRibbonBarEx::AddQuickAccessControls(CXTPControls* pQuickAccess, CMarkup& xml) {
  if (!pQuickAccess) return;
  ControlTarget target;
  target.pControls = pQuickAccess;
  BuildControls(xml, target);
}

// Builds the children of the current element into the target and calls itself, through
// BuildControl, for the contents of popups. The markup position is back on the same parent when it
// returns.
void CZELRibbonBarEx::BuildControls(CMarkup& xml, const ControlTarget& target) {
  while (xml.FindChildElem()) {
    // Without a key nothing of the element is built, not even its children.
    const CString strKey = xml.GetChildAttrib(L"Key");
    if (strKey.IsEmpty()) continue;
    const CString strName = xml.GetChildTagName();
    // Attributes and children are read from inside the element. OutOfElem must follow even when
    // nothing was built, or the loop would go on among this element's children instead of its
    // siblings.
    xml.IntoElem();
    // No command is passed because BuildControl has already set caption and icon. What remains is
    // common to all kinds: flags, group start, width and the key under which the control is found
    // later.
    if (CXTPControl* pControl = BuildControl(strName, xml, target))
      DefineControl(pControl, nullptr, target.dwFlags, GetBoolAttrib(xml, L"BeginGroup", FALSE),
                    xml.GetAttrib(L"Width"), strKey);
    xml.OutOfElem();
  }
}

CXTPControl* CZELRibbonBarEx::BuildControl(const CString& strName, CMarkup& xml,
                                           const ControlTarget& target) {
  if (const XTPControlType type = CommandControlType(strName); type != xtpControlError) {
    // Without a command there is no id to add the control under, so the element is dropped
    // together with its popup contents.
    CZELRibbonCommand* pCommand = GetElementCommand(xml);
    if (!pCommand) return nullptr;
    CXTPControl* pControl = target.Add(type, pCommand->m_nId);
    if (!pControl) return nullptr;
    if (!pCommand->m_strCaption.IsEmpty()) pControl->SetCaption(pCommand->m_strCaption);
    // The command's images are registered under its id.
    pControl->SetIconId(pCommand->m_nId);
    SetControlTips(pControl, pCommand->m_strKeyboardTip, pCommand->m_strTooltip);
    if (GetBoolAttrib(xml, L"ForceSmall", FALSE)) pControl->SetStyle(xtpButtonIconAndCaption);
    if (type != xtpControlButton) {
      // The popup gets a fresh target with the default flags, so right alignment of the button
      // does not pass to its contents. A Command element nested here is met again by
      // BuildControls, but that name builds no control.
      CXTPCommandBar* pPopup = pControl->GetCommandBar();
      if (pPopup && pPopup->GetControls()) {
        ControlTarget popup;
        popup.pControls = pPopup->GetControls();
        BuildControls(xml, popup);
      }
    }
    // Links the control to its command, so the command can reach the controls made for it.
    pCommand->m_arrControls.Add(pControl);
    return pControl;
  }
  if (IsElement(strName, L"EditField")) {
    // Edit fields and labels share the id 0, while check boxes, combo boxes and date fields each
    // draw their own from NextControlId. A failed Add gives null, which the cast passes on.
    auto* pEdit = dynamic_cast<CXTPControlEdit*>(target.Add(xtpControlEdit, 0));
    if (!pEdit) return nullptr;
    pEdit->SetEditHint(xml.GetAttrib(L"Hint"));
    pEdit->SetEditText(xml.GetAttrib(L"Text"));
    return pEdit;
  }
  if (IsElement(strName, L"Label")) {
    CXTPControl* pLabel = target.Add(xtpControlLabel, 0);
    if (pLabel) pLabel->SetCaption(xml.GetAttrib(L"Caption"));
    return pLabel;
  }
  if (IsElement(strName, L"CheckBox")) {
    CXTPControl* pCheck = target.Add(xtpControlCheckBox, NextControlId());
    if (!pCheck) return nullptr;
    pCheck->SetCaption(xml.GetAttrib(L"Caption"));
    SetControlTipsFromMarkup(pCheck, xml);
    return pCheck;
  }
  if (IsElement(strName, L"ComboBox")) {
    auto* pCombo =
        dynamic_cast<CXTPControlComboBox*>(target.Add(xtpControlComboBox, NextControlId()));
    if (!pCombo) return nullptr;
    pCombo->SetCaption(xml.GetAttrib(L"Caption"));
    while (xml.FindChildElem(L"Item")) pCombo->AddString(xml.GetChildData());
    SetControlTipsFromMarkup(pCombo, xml);
    pCombo->SetDropDown(GetBoolAttrib(xml, L"EnableEdit", FALSE));
    return pCombo;
  }
  if (IsElement(strName, L"DateField")) return BuildDateField(xml, target);
  // "Gallery" and every other name make nothing.
  return nullptr;
}

// Makes the date window first, wraps it in a custom control and then enters the pair in both
// date-field maps. Either failure undoes what was made so far and returns null, leaving the maps
// untouched.
CXTPControl* CZELRibbonBarEx::BuildDateField(CMarkup& xml, const ControlTarget& target) {
  auto* pField = new CZELDateField;
  // _wtoi gives 0 for empty or non-numeric text, so a missing Width becomes 80, as does "-5",
  // while "120" is kept.
  int nWidth = _wtoi(xml.GetAttrib(L"Width"));
  if (nWidth <= 0) nWidth = kDefaultDateWidth;
  int nHeight = _wtoi(xml.GetAttrib(L"Height"));
  if (nHeight <= 0) nHeight = kDefaultDateHeight;
  const CString strFormat = RibbonDateFormat(xml.GetAttrib(L"Format"));
  // One id serves both the window and the control that wraps it.
  const int nId = NextControlId();
  // The bar is the parent of the date window, so it must have a window itself before a field can
  // be made.
  if (!GetSafeHwnd() ||
      !pField->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | DTS_SHORTDATEFORMAT,
                      CRect(0, 0, nWidth, nHeight), this, static_cast<UINT>(nId))) {
    delete pField;
    return nullptr;
  }
  pField->SetFormat(strFormat);
  pField->SetFont(&m_fontBar);

  CXTPControl* pControl = target.AddControl(CXTPControlCustom::CreateForWindow(pField), nId);
  if (!pControl) {
    // AddControl has released the wrapper by now, but the field still belongs to this method: its
    // window goes first, then the object.
    pField->DestroyWindow();
    delete pField;
    return nullptr;
  }
  // One map leads from control to field, for values and removal; the other from window to control,
  // for notifications. RemoveDateField and RemoveDateFields must clear both.
  m_mapDateFields.SetAt(pControl, pField);
  m_mapDateFieldControls.SetAt(pField->GetSafeHwnd(), pControl);
  pControl->SetCaption(xml.GetAttrib(L"Caption"));
  SetControlTipsFromMarkup(pControl, xml);
  return pControl;
}

// --- The AddControls method ---------------------------------------------------

void CZELRibbonBarEx::AddControls(CMarkup& xml) {
  // Adds to places that already exist, found by key. A group or popup that cannot be found is
  // skipped before IntoElem, so no OutOfElem is owed for it.
  while (xml.FindChildElem()) {
    const CString strName = xml.GetChildTagName();
    if (IsElement(strName, L"Group")) {
      CXTPRibbonGroup* pGroup = m_mapGroups.GetValue(xml.GetChildAttrib(L"Key"));
      if (!pGroup) continue;
      xml.IntoElem();
      AddGroupControls(pGroup, xml);
      xml.OutOfElem();
    } else if (IsElement(strName, L"QuickAccessControls")) {
      xml.IntoElem();
      AddQuickAccessControls(GetQuickAccessControls(), xml);
      xml.OutOfElem();
    } else if (IsElement(strName, L"TabBarControls")) {
      xml.IntoElem();
      AddListControls(GetControls(), xml, TRUE);
      xml.OutOfElem();
    } else {
      // For other elements the name does not matter: the key must belong to a control with a
      // popup, whose list the children then join.
      CXTPControl* pControl = m_mapControls.GetValue(xml.GetChildAttrib(L"Key"));
      CXTPCommandBar* pPopup = pControl ? pControl->GetCommandBar() : nullptr;
      if (!pPopup || !pPopup->GetControls()) continue;
      xml.IntoElem();
      AddListControls(pPopup->GetControls(), xml, FALSE);
      xml.OutOfElem();
    }
  }
}

// --- Date fields --------------------------------------------------------------

CZELDateField* CZELRibbonBarEx::GetDateField(CXTPControl* pControl) const {
  // Lookup leaves the variable alone when the key is missing, so it has to start as null.
  CZELDateField* pField = nullptr;
  if (pControl) m_mapDateFields.Lookup(pControl, pField);
  return pField;
}

CString CZELRibbonBarEx::GetDateFieldValue(LPCWSTR lpszControl) const {
  const CZELDateField* pField = GetDateField(m_mapControls.GetValue(lpszControl));
  return pField ? pField->GetValue() : CString();
}

// The fields are deleted during the walk while their entries stay in place; the maps are emptied
// only afterwards, so the walk's position remains valid.
void CZELRibbonBarEx::RemoveDateFields() {
  for (POSITION pos = m_mapDateFields.GetStartPosition(); pos;) {
    CXTPControl* pControl = nullptr;
    CZELDateField* pField = nullptr;
    m_mapDateFields.GetNextAssoc(pos, pControl, pField);
    if (!pField) continue;
    if (pField->GetSafeHwnd()) pField->DestroyWindow();
    delete pField;
  }
  m_mapDateFields.RemoveAll();
  m_mapDateFieldControls.RemoveAll();
}

void CZELRibbonBarEx::RemoveDateField(CXTPControl* pControl) {
  CZELDateField* pField = GetDateField(pControl);
  if (!pField) return;
  m_mapDateFields.RemoveKey(pControl);
  if (pField->GetSafeHwnd()) {
    // This entry must go before DestroyWindow, which clears the handle that serves as its key.
    m_mapDateFieldControls.RemoveKey(pField->GetSafeHwnd());
    pField->DestroyWindow();
  }
  delete pField;
}

// Goes from the sending window to its control, then to the key the host knows, and fires the
// change event with key and new text. FALSE means that the window is not a date field of this bar
// or that its control has no key.
BOOL CZELRibbonBarEx::OnDateTimeChange(const NMHDR* pHdr) {
  CXTPControl* pControl = nullptr;
  if (!pHdr || !m_mapDateFieldControls.Lookup(pHdr->hwndFrom, pControl)) return FALSE;
  const CString strKey = GetControlKey(pControl);
  if (strKey.IsEmpty()) return FALSE;
  CZELDateField* pField = GetDateField(pControl);
  // A control made later at the address of a removed one has another window.
  if (!pField || pField->GetSafeHwnd() != pHdr->hwndFrom) return FALSE;
  const CString strValue = pField->ShowPickedDate();
  if (m_pRibbonCtrl)
    m_pRibbonCtrl->FireEvent(kDateFieldChangeEvent, EVENT_PARAM(VTS_BSTR VTS_BSTR),
                             static_cast<LPCTSTR>(strKey), static_cast<LPCTSTR>(strValue));
  return TRUE;
}
