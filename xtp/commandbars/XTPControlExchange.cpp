// The control's record of a saved layout, which every control class's
// record begins with, and the control's part of the layout walks.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsLayout.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

namespace {

void ExchangeText(CXTPPropExchange* pPX, LPCTSTR pszName, CString& str) {
  pPX->ExchangeProp(pszName, VT_LPSTR, &str, L"");
}

void ExchangeInt(CXTPPropExchange* pPX, LPCTSTR pszName, int& nValue, int nDefault) {
  pPX->ExchangeProp(pszName, VT_I4, &nValue, &nDefault);
}

template <typename T>
void ExchangeIntAs(CXTPPropExchange* pPX, LPCTSTR pszName, T& value, int nDefault) {
  int nValue = static_cast<int>(value);
  ExchangeInt(pPX, pszName, nValue, nDefault);
  if (pPX->IsLoading()) value = static_cast<T>(nValue);
}

void ExchangeBool(CXTPPropExchange* pPX, LPCTSTR pszName, BOOL& bValue, BOOL bDefault) {
  pPX->ExchangeProp(pszName, VT_BOOL, &bValue, &bDefault);
}

// Empty sets are left out where the store may leave values out.
void ExchangeDocTemplates(CXTPPropExchange* pPX, LPCTSTR pszName, CXTPDocTemplateMap& map) {
  if (pPX->IsStoring() && pPX->MaySkipDefaults() && map.IsEmpty()) return;
  if (pPX->IsLoading()) map.RemoveAll();
  PX_SerializeObject(pPX, pszName, &map);
}

}  // namespace

XTPLayoutExchangeParams* XTPLayoutParams(const CXTPPropExchange* pPX) {
  auto* pParams = pPX ? static_cast<XTPLayoutExchangeParams*>(pPX->m_pOwner) : nullptr;
  return pParams && pParams->dwMark == XTPLayoutExchangeParams::kMark ? pParams : nullptr;
}

void CXTPControl::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  const int nSchema = pPX->GetSchema();
  XTPLayoutExchangeParams* pParams = XTPLayoutParams(pPX);
  CXTPCommandBars* pCommandBars = pParams ? pParams->pCommandBars : nullptr;

  ExchangeIntAs(pPX, L"Type", m_controlType, xtpControlButton);
  int nId = m_nId;
  ExchangeInt(pPX, L"Id", nId, -1);
  if (pPX->IsLoading()) {
    m_nId = nId;
    if (CXTPControlAction* pAction =
            pCommandBars && pCommandBars->GetActions() ? pCommandBars->GetActions()->FindAction(nId)
                                                       : nullptr)
      SetAction(pAction);
  }
  ExchangeInt(pPX, L"IconId", m_nIconId, 0);
  ExchangeBool(pPX, L"BeginGroup", m_bBeginGroup, FALSE);
  ExchangeIntAs(pPX, L"Tag", m_nTag, 0);
  ExchangeIntAs(pPX, L"Flags", m_dwFlags, 0);
  ExchangeIntAs(pPX, L"HideFlags", m_dwHideFlags, 0);
  ExchangeText(pPX, L"Caption", m_strCaption);
  ExchangeText(pPX, L"ShortcutText", m_strShortcutText);
  ExchangeText(pPX, L"TooltipText", m_strTooltip);
  ExchangeText(pPX, L"DescriptionText", m_strDescription);
  ExchangeText(pPX, L"Parameter", m_strParameter);
  ExchangeInt(pPX, L"CustomIconId", m_nCustomIconId, 0);
  ExchangeText(pPX, L"CustomCaption", m_strCustomCaption);
  if (nSchema > 1) ExchangeText(pPX, L"Category", m_strCategory);
  if (m_nCustomIconId > 0) {
    CXTPImageManager* pImageManager =
        pCommandBars ? pCommandBars->GetImageManager() : XTPImageManager();
    CXTPPropExchangeSection secIcon(pPX->GetSection(L"CustomIcon"));
    pImageManager->DoPropExchange(static_cast<UINT>(m_nCustomIconId), secIcon);
  }
  if (nSchema > 3) {
    ExchangeDocTemplates(pPX, L"DocTemplatesExcluded", m_mapDocTemplatesExcluded);
    ExchangeDocTemplates(pPX, L"DocTemplatesAssigned", m_mapDocTemplatesAssigned);
    ExchangeBool(pPX, L"DefaultItem", m_bDefaultItem, FALSE);
  }
  if (nSchema > 6) ExchangeBool(pPX, L"CloseSubMenuOnClick", m_bCloseSubMenuOnClick, TRUE);
  if (nSchema > 7) {
    ExchangeInt(pPX, L"CustomStyle", m_nCustomStyle, -1);
    // Older layouts stored "none" as 0.
    if (pPX->IsLoading() && nSchema < 18 && m_nCustomStyle == 0) m_nCustomStyle = -1;
  }
  if (nSchema > 16) ExchangeInt(pPX, L"HelpId", m_nHelpId, 0);
  if (nSchema > 17) ExchangeIntAs(pPX, L"Style", m_buttonStyle, xtpButtonAutomatic);
  if (nSchema > 18) {
    ExchangeInt(pPX, L"Width", m_nWidth, 0);
    ExchangeInt(pPX, L"Height", m_nHeight, 0);
    ExchangeInt(pPX, L"ExecuteOnPressInterval", m_nExecuteOnPressInterval, 0);
  }
  if (nSchema > 22) ExchangeText(pPX, L"ShortcutTextAuto", m_strShortcutTextAuto);
  if (nSchema > 23) ExchangeText(pPX, L"KeyboardTip", m_strKeyboardTip);
  if (nSchema > 25) {
    const SIZE szZero = {0, 0};
    SIZE szIcon = m_szIcon;
    pPX->ExchangeProp(L"IconSize", VT_PX_POINT, &szIcon, &szZero);
    m_szIcon = szIcon;
  }
  if (pPX->IsLoading()) OnCaptionChanged();
}

void CXTPControl::GenerateCommandBarList(DWORD& nID, CXTPCommandBarList* pCommandBarList,
                                         XTPLayoutExchangeParams* pParam) {
  if (CXTPCommandBar* pCommandBar = GetCommandBar())
    pCommandBar->GenerateCommandBarList(nID, pCommandBarList, pParam);
}

void CXTPControlButton::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPControl::DoPropExchange(pPX);
  if (pPX->GetSchema() < 18) ExchangeIntAs(pPX, L"Style", m_buttonStyle, xtpButtonAutomatic);
}
