// The bar's record of a saved layout, which every bar class's record
// begins with, and the bar's part of the layout walks.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBarAnimation.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsLayout.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

namespace {

// Popup bars without an id of their own are numbered from here at every save.
constexpr DWORD kFirstGeneratedBarId = 0x1000000;

template <typename T>
void ExchangeIntAs(CXTPPropExchange* pPX, LPCTSTR pszName, T& value, int nDefault) {
  int nValue = static_cast<int>(value);
  pPX->ExchangeProp(pszName, VT_I4, &nValue, &nDefault);
  if (pPX->IsLoading()) value = static_cast<T>(nValue);
}

void ExchangeSize(CXTPPropExchange* pPX, LPCTSTR pszName, CSize& size) {
  const SIZE szZero = {0, 0};
  SIZE sz = size;
  pPX->ExchangeProp(pszName, VT_PX_POINT, &sz, &szZero);
  size = sz;
}

}  // namespace

void CXTPCommandBar::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  const int nSchema = pPX->GetSchema();
  const BOOL bTrue = TRUE, bFalse = FALSE;
  ExchangeIntAs(pPX, L"Type", m_barType, xtpBarTypeNormal);
  ExchangeIntAs(pPX, L"Position", m_barPosition, xtpBarTop);
  ExchangeIntAs(pPX, L"BarID", m_nBarID, 0);
  ExchangeIntAs(pPX, L"Flags", m_dwFlags, 0);
  ExchangeIntAs(pPX, L"Style", m_dwStyle, 0);
  pPX->ExchangeProp(L"Title", VT_LPSTR, &m_strTitle, L"");
  if (!HoldsCustomizableKey(pPX))
    pPX->ExchangeProp(L"Customizable", VT_BOOL, &m_bCustomizable, &bTrue);
  ExchangeIntAs(pPX, L"MRUWidth", m_nMRUWidth, 0);
  if (nSchema > 2) ExchangeSize(pPX, L"IconSize", m_szIcons);
  if (pPX->IsLoading())
    if (XTPLayoutExchangeParams* pParams = XTPLayoutParams(pPX)) m_pCommandBars = pParams->pCommandBars;
  if (nSchema > 17) {
    ExchangeSize(pPX, L"ButtonSize", m_szButtons);
    const int nTextBelowDefault = 2;
    pPX->ExchangeProp(L"ShowTextBelowIcons", VT_BOOL, &m_nTextBelowIcons, &nTextBelowDefault);
    BOOL bAnimation = m_pAnimation ? m_pAnimation->m_bAnimation : FALSE;
    pPX->ExchangeProp(L"EnableAnimation", VT_BOOL, &bAnimation, &bFalse);
    if (pPX->IsLoading()) {
      if (m_pAnimation) m_pAnimation->m_bAnimation = bAnimation;
      Redraw(nullptr, TRUE);
    }
  }
  if (nSchema > 18) ExchangeIntAs(pPX, L"DefaultButtonStyle", m_buttonStyle, xtpButtonAutomatic);
  CXTPPropExchangeSection secControls(pPX->GetSection(L"Controls"));
  m_pControls->DoPropExchange(secControls);
}

void CXTPCommandBar::GenerateCommandBarList(DWORD& nID, CXTPCommandBarList* pCommandBarList,
                                            XTPLayoutExchangeParams* pParam) {
  if (!pCommandBarList || pCommandBarList->Lookup(this)) return;
  InternalAddRef();
  pCommandBarList->Add(this);
  if (!dynamic_cast<CXTPToolBar*>(this) && (m_nBarID == 0 || m_nBarID >= kFirstGeneratedBarId)) m_nBarID = nID++;
  m_pControls->GenerateCommandBarList(nID, pCommandBarList, pParam);
}

void CXTPCommandBar::RestoreCommandBarList(CXTPCommandBarList* pCommandBarList) {
  m_pControls->RestoreCommandBarList(pCommandBarList);
}
