// The Ribbon control's members for control definitions and date fields.
#include "controls/ribbon/ZELDateTimeCtrl.h"
#include "controls/ribbon/ZELRibbonBarEx.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "core/oledll/ZELDelimiters.h"
#include "core/oledll/ZELParentWnd.h"
#include "markup/Markup.h"
#include "xtp/commandbars/XTPToolTipRouter.h"

void CZELRibbonCtrl::AddControls(LPCTSTR lpszXml) {
  if (!m_pRibbonBar) return;
  // The XML methods' common reading (@FM as line ends, one document, its
  // root); to be shared with the other XML methods.
  CString strXml(lpszXml ? lpszXml : L"");
  strXml.Replace(CString(g_chFM), CString(L"\r\n"));
  CMarkup xml;
  if (!xml.SetDoc(strXml)) return;
  xml.SetIgnoreCase(true);
  if (!xml.FindElem()) return;
  m_pRibbonBar->AddControls(xml);
  if (m_bLayoutReady && m_pParentWnd) m_pParentWnd->RecalcLayout();
  SetModifiedFlag();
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
