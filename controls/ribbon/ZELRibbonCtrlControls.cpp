// The Ribbon control's members for control definitions and date fields.
#include "controls/ribbon/ZELDateTimeCtrl.h"
#include "controls/ribbon/ZELRibbonBarEx.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "markup/Markup.h"
#include "xtp/commandbars/XTPToolTipRouter.h"

void CZELRibbonCtrl::AddControls(LPCTSTR lpszXml) {
  if (!m_pRibbonBar) return;
  CMarkup xml;
  if (!LoadMethodXml(lpszXml, xml)) return;
  m_pRibbonBar->AddControls(xml);
  RefreshAndModify();
}

BSTR CZELRibbonCtrl::GetDateFieldValue(LPCTSTR lpszControl) {
  CString strValue;
  if (m_pRibbonBar) strValue = m_pRibbonBar->GetDateFieldValue(lpszControl);
  return strValue.AllocSysString();
}

void CZELRibbonCtrl::SetDateFieldValue(LPCTSTR lpszControl, LPCTSTR lpszValue) {
  if (!m_pRibbonBar) return;
  if (CZELDateField* pField =
          m_pRibbonBar->GetDateField(m_pRibbonBar->m_mapControls.GetValue(lpszControl)))
    pField->SetValue(lpszValue);
}
