#include <algorithm>

#include "xtp/commandbars/XTPControl.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPCommandPrompt.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

void CopyDocTemplateMap(CXTPDocTemplateMap& target, const CXTPDocTemplateMap& source) {
  target.RemoveAll();
  POSITION pos = source.GetStartPosition();
  while (pos) {
    UINT nId = 0;
    BOOL bValue = FALSE;
    source.GetNextAssoc(pos, nId, bValue);
    target.SetAt(nId, bValue);
  }
}

}  // namespace


CXTPControl::CXTPControl() = default;

CXTPControl::~CXTPControl() {
  if (m_pAction) m_pAction->RemoveControl(this);
  m_pAction = nullptr;
}

CXTPControlButton::CXTPControlButton() { m_controlType = xtpControlButton; }

// --- Texts ------------------------------------------------------------------------

CString CXTPControl::GetCaption() const {
  if (!m_strCustomCaption.IsEmpty()) return m_strCustomCaption;
  if (!m_strCaption.IsEmpty()) return m_strCaption;
  return m_pAction ? m_pAction->GetCaption() : CString();
}

CString CXTPControl::GetTooltip() const {
  if (!m_strTooltip.IsEmpty()) return m_strTooltip;
  return m_pAction ? m_pAction->GetTooltip() : CString();
}

CString CXTPControl::GetDescription() const {
  if (!m_strDescription.IsEmpty()) return m_strDescription;
  return m_pAction ? m_pAction->GetDescription() : CString();
}

CString CXTPControl::GetCategory() const {
  if (!m_strCategory.IsEmpty()) return m_strCategory;
  return m_pAction ? m_pAction->GetCategory() : CString();
}

CString CXTPControl::GetKeyboardTip() const {
  if (!m_strKeyboardTip.IsEmpty()) return m_strKeyboardTip;
  return m_pAction ? m_pAction->GetKeyboardTip() : CString();
}

CString CXTPControl::GetShortcutText() const {
  if (!m_strShortcutText.IsEmpty()) return m_strShortcutText;
  if (m_pAction && !m_pAction->GetShortcutText().IsEmpty()) return m_pAction->GetShortcutText();
  return m_strShortcutTextAuto;
}

int CXTPControl::GetIconId() const {
  if (m_nCustomIconId != 0) return m_nCustomIconId;
  if (m_nIconId > 0) return m_nIconId;
  if (m_pAction) return m_pAction->GetIconId() >= 1 ? m_pAction->GetIconId() : m_pAction->GetID();
  return m_nId;
}

int CXTPControl::GetHelpId() const {
  if (m_nHelpId > 0) return m_nHelpId;
  if (m_pAction) return m_pAction->GetHelpId() > 0 ? m_pAction->GetHelpId() : m_pAction->GetID();
  return m_nId;
}

// --- States -----------------------------------------------------------------------

int CXTPControl::GetEnabled() const {
  if (m_pParent) {
    int nForced = m_pParent->IsControlEnabled(this);
    if (nForced != -1) return nForced;
  }
  if (m_bEnabled != -1) return m_bEnabled;
  if (m_pAction) return m_pAction->GetEnabled();
  return -1;
}

int CXTPControl::GetChecked() const {
  if (m_bChecked != -1) return m_bChecked;
  if (m_pAction) return m_pAction->GetChecked();
  return -1;
}

XTPButtonStyle CXTPControl::GetStyle() const {
  if (m_nCustomStyle != -1) return static_cast<XTPButtonStyle>(m_nCustomStyle);
  if (m_buttonStyle != xtpButtonAutomatic) return m_buttonStyle;
  if (m_nGroupStyle != 0) return static_cast<XTPButtonStyle>(m_nGroupStyle);
  if (m_pParent) return m_pParent->GetDefaultButtonStyle();
  return xtpButtonAutomatic;
}

BOOL CXTPControl::IsVisible(DWORD dwSkipFlags) const {
  if (m_pAction && !m_pAction->GetVisible()) return FALSE;
  return (m_dwHideFlags & ~dwSkipFlags) == 0;
}

BOOL CXTPControl::IsIconVisible() const {
  if (m_pParent && m_pParent->GetType() == xtpBarTypePopup) return GetImage(0) != nullptr;
  XTPButtonStyle style = GetStyle();
  return (style == xtpButtonIcon || style == xtpButtonIconAndCaption) && GetImage(0) != nullptr;
}

BOOL CXTPControl::IsCaptionVisible() const {
  if (m_pParent && m_pParent->GetType() == xtpBarTypePopup) return TRUE;
  if (GetCaption().IsEmpty()) return FALSE;
  switch (GetStyle()) {
    case xtpButtonCaption:
    case xtpButtonIconAndCaption:
    case xtpButtonIconAndCaptionBelow:
      return TRUE;
    case xtpButtonIcon:
      return FALSE;
    default:
      break;
  }
  switch (m_controlType) {
    case xtpControlButton:
    case xtpControlButtonPopup:
    case xtpControlSplitButtonPopup:
      return GetImage(0) == nullptr;
    case xtpControlPopup:
    case xtpControlLabel:
    case xtpControlCheckBox:
    case xtpControlRadioButton:
      return TRUE;
    default:
      return FALSE;
  }
}

CXTPImageManagerIcon* CXTPControl::GetImage(int nWidth) const {
  int nIconId = GetIconId();
  if (nIconId == 0) return nullptr;
  return GetImageManager()->GetImage(static_cast<UINT>(nIconId), nWidth);
}

// --- Setters ------------------------------------------------------------------------

void CXTPControl::DelayLayoutParent() {
  if (m_pParent) m_pParent->DelayLayout();
}

void CXTPControl::RedrawParent(BOOL bAnimate) {
  if (m_pParent && IsVisible()) m_pParent->Redraw(&m_rcControl, bAnimate);
}

void CXTPControl::SetBeginGroup(BOOL bBeginGroup) { SetAndDelayLayout(m_bBeginGroup, bBeginGroup); }
void CXTPControl::SetWidth(int nWidth) { SetAndDelayLayout(m_nWidth, nWidth); }
void CXTPControl::SetHeight(int nHeight) { SetAndDelayLayout(m_nHeight, nHeight); }
void CXTPControl::SetDefaultItem(BOOL bDefault) { SetAndDelayLayout(m_bDefaultItem, bDefault); }

void CXTPControl::SetStyle(XTPButtonStyle buttonStyle) {
  SetAndDelayLayout(m_buttonStyle, buttonStyle);
}

void CXTPControl::SetEnabled(int bEnabled) {
  if (m_bEnabled == bEnabled) return;
  m_bEnabled = bEnabled;
  OnEnabledChanged();
  RedrawParent(TRUE);
}

void CXTPControl::SetChecked(int bChecked) {
  if (m_bChecked == bChecked) return;
  m_bChecked = bChecked;
  RedrawParent(TRUE);
}

void CXTPControl::SetIconId(int nId) {
  if (m_nIconId == nId) return;
  m_nIconId = nId;
  RedrawParent(FALSE);
}

void CXTPControl::SetVisible(BOOL bVisible) {
  DWORD dwFlags = bVisible ? (m_dwHideFlags & ~xtpHideGeneric) : (m_dwHideFlags | xtpHideGeneric);
  if (dwFlags == m_dwHideFlags) return;
  SetHideFlags(dwFlags);
  DelayLayoutParent();
}

void CXTPControl::SetCaption(LPCTSTR lpszCaption) {
  CString strCaption(lpszCaption);
  BOOL bChanged = FALSE;
  int nTab = strCaption.Find(L'\t');
  if (nTab >= 0) {
    CString strShortcut = strCaption.Mid(nTab + 1);
    if (strShortcut != m_strShortcutTextAuto) {
      m_strShortcutTextAuto = strShortcut;
      bChanged = TRUE;
    }
    strCaption = strCaption.Left(nTab);
  }
  if (strCaption != m_strCaption) {
    m_strCaption = strCaption;
    OnCaptionChanged();
    bChanged = TRUE;
  }
  if (bChanged) DelayLayoutParent();
}

void CXTPControl::SetID(int nId) {
  if (m_nId == nId) return;
  CString strPrompt;
  if (XTPResourceManager()->LoadString(&strPrompt, static_cast<UINT>(nId))) ApplyPrompt(strPrompt);
  m_nId = nId;
}

void CXTPControl::ApplyPrompt(LPCTSTR lpszPrompt) {
  if (!lpszPrompt || !*lpszPrompt) return;
  CString strPrompt(lpszPrompt);
  if (strPrompt.Find(L'\n') >= 0) {
    m_strTooltip = XTPGetPromptPart(strPrompt, 1);
    m_strDescription = XTPGetPromptPart(strPrompt, 0);
  } else {
    m_strTooltip = strPrompt;
    m_strDescription = strPrompt;
  }
  if (m_strCaption.IsEmpty()) {
    m_strCaption = XTPGetPromptPart(strPrompt, 2);
    if (m_strCaption.IsEmpty()) {
      m_strCaption = m_strTooltip;
      OnCaptionChanged();
    }
  }
  if (m_strKeyboardTip.IsEmpty()) m_strKeyboardTip = XTPGetPromptPart(strPrompt, 3);
}

void CXTPControl::SetCustomizeCaption() {
  CString strCaption;
  if (XTPResourceManager()->LoadString(&strCaption, XTP_IDS_CUSTOMIZE)) SetCaption(strCaption);
}

void CXTPControl::SetAction(CXTPControlAction* pAction) {
  if (m_pAction == pAction) return;
  if (m_pAction) m_pAction->RemoveControl(this);
  m_pAction = pAction;
  if (m_pAction) m_pAction->AddControl(this);
}

BOOL CXTPControl::OnSetSelected(int bSelected) {
  if (bSelected == m_bSelected) return FALSE;
  BOOL bKeyboard = bSelected == 2 || bSelected == 3;
  if (bKeyboard && m_pParent && m_pParent->m_nPopuped != m_nIndex &&
      m_pParent->m_nPopuped != -1) {
    // The bar's open popup closes before the keyboard moves on.
    CXTPControl* pPopuped = m_pParent->GetControl(m_pParent->m_nPopuped);
    m_pParent->m_nPopuped = -1;
    if (pPopuped) pPopuped->OnSetPopup(FALSE);
  }
  m_bSelected = bSelected;
  if (m_pParent) m_pParent->OnControlSelected(bSelected, this);
  if (!GetEnabled() && bSelected != 0 && !bKeyboard) return TRUE;
  if (m_pParent && IsVisible()) m_pParent->Redraw(&m_rcControl, bSelected == 0);
  return TRUE;
}

void CXTPControl::OnRemoved() { SetAction(nullptr); }

void CXTPControl::OnActionPropertyChanged(int nProperty) {
  if (nProperty == xtpActionPropertyCaption)
    OnCaptionChanged();
  else if (nProperty == xtpActionPropertyEnabled)
    OnEnabledChanged();
}

// --- Resolution ---------------------------------------------------------------------

CXTPCommandBars* CXTPControl::GetCommandBars() const {
  if (m_pParent) return m_pParent->GetCommandBars();
  return m_pControls ? m_pControls->GetCommandBars() : nullptr;
}

CXTPImageManager* CXTPControl::GetImageManager() const {
  if (m_pParent) return m_pParent->GetImageManager();
  CXTPCommandBars* pCommandBars = m_pControls ? m_pControls->GetCommandBars() : nullptr;
  return pCommandBars ? pCommandBars->GetImageManager() : XTPImageManager();
}

CXTPPaintManager* CXTPControl::GetPaintManager() const {
  if (m_pParent) return m_pParent->GetPaintManager();
  CXTPCommandBars* pCommandBars = m_pControls ? m_pControls->GetCommandBars() : nullptr;
  return pCommandBars ? pCommandBars->GetPaintManager() : XTPPaintManager();
}

BOOL CXTPControl::IsCustomizeMode() const {
  return m_pParent ? m_pParent->IsCustomizeMode() : FALSE;
}

CSize CXTPControl::GetButtonSize() const {
  return m_pParent ? m_pParent->GetButtonSize() : CSize(0, 0);
}

CSize CXTPControl::GetIconSize() const {
  if (m_szIcon.cx != 0 || m_szIcon.cy != 0) return m_szIcon;
  return m_pParent ? m_pParent->GetControlIconSize() : CSize(16, 16);
}

// Through DrawControl, which gives edits and combo boxes their own bodies.
CSize CXTPControl::GetSize(CDC* pDC) { return GetPaintManager()->DrawControl(pDC, this, FALSE); }

void CXTPControl::Draw(CDC* pDC) { GetPaintManager()->DrawControl(pDC, this, TRUE); }

// --- Copy, compare, clone --------------------------------------------------------------

void CXTPControl::Copy(CXTPControl* pControl, BOOL /*bRecursive*/) {
  m_nId = pControl->m_nId;
  SetAction(pControl->m_pAction);
  m_nTag = pControl->m_nTag;
  m_dwFlags = pControl->m_dwFlags;
  m_controlType = pControl->m_controlType;
  m_strCaption = pControl->m_strCaption;
  m_strShortcutText = pControl->m_strShortcutText;
  m_strShortcutTextAuto = pControl->m_strShortcutTextAuto;
  m_strTooltip = pControl->m_strTooltip;
  m_strDescription = pControl->m_strDescription;
  m_strParameter = pControl->m_strParameter;
  m_strKeyboardTip = pControl->m_strKeyboardTip;
  m_strCustomCaption = pControl->m_strCustomCaption;
  m_strCategory = pControl->m_strCategory;
  m_nCustomIconId = pControl->m_nCustomIconId;
  m_nIconId = pControl->m_nIconId;
  m_nHelpId = pControl->m_nHelpId;
  m_bTemporary = pControl->m_bTemporary;
  m_dwHideFlags =
      pControl->m_dwHideFlags & ~DWORD(xtpHideWrap | xtpHideDockingPosition | xtpHidePopup | xtpHideExpand);
  m_bDefaultItem = pControl->m_bDefaultItem;
  m_bEnabled = pControl->m_bEnabled;
  m_bChecked = pControl->m_bChecked;
  m_nCustomStyle = pControl->m_nCustomStyle;
  m_buttonStyle = pControl->m_buttonStyle;
  m_nWidth = std::max(pControl->m_nWidth, GetMinResizeWidth());
  m_nHeight = pControl->m_nHeight;
  m_szIcon = pControl->m_szIcon;
  m_bCloseSubMenuOnClick = pControl->m_bCloseSubMenuOnClick;
  m_bBeginGroup = pControl->m_bBeginGroup;
  m_nExecuteOnPressInterval = pControl->m_nExecuteOnPressInterval;
  CopyDocTemplateMap(m_mapDocTemplatesAssigned, pControl->m_mapDocTemplatesAssigned);
  CopyDocTemplateMap(m_mapDocTemplatesExcluded, pControl->m_mapDocTemplatesExcluded);
  OnCaptionChanged();
}

CXTPControl* CXTPControl::Clone(BOOL bRecursive) {
  CObject* pObject = GetRuntimeClass()->CreateObject();
  auto* pControl = dynamic_cast<CXTPControl*>(pObject);
  if (!pControl) {
    delete pObject;
    return nullptr;
  }
  pControl->Copy(this, bRecursive);
  return pControl;
}

BOOL CXTPControl::IsEqual(CXTPControl* pOther) const {
  if (!pOther) return FALSE;
  return GetStyle() == pOther->GetStyle() && m_controlType == pOther->m_controlType &&
         m_nId == pOther->m_nId && m_dwFlags == pOther->m_dwFlags &&
         m_bBeginGroup == pOther->m_bBeginGroup && GetIconId() == pOther->GetIconId() &&
         m_strCaption == pOther->m_strCaption && m_strTooltip == pOther->m_strTooltip &&
         m_strDescription == pOther->m_strDescription &&
         m_strCustomCaption == pOther->m_strCustomCaption &&
         m_nCustomStyle == pOther->m_nCustomStyle && m_strParameter == pOther->m_strParameter &&
         (m_dwHideFlags & xtpHideCustomize) == (pOther->m_dwHideFlags & xtpHideCustomize) &&
         m_nWidth == pOther->m_nWidth;
}

BOOL CXTPControl::HasDwmCompositedRect() const {
  if (!m_pParent) return FALSE;
  const XTP_RIBBON_PAINTER_OPS* pOps = XTPRibbonPainterOps();
  if (pOps && pOps->pfnIsRectInDwmCaption && pOps->pfnIsRectInDwmCaption(m_pParent, &m_rcControl))
    return TRUE;
  return m_pParent->IsDwmEnabled();
}
