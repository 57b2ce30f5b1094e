// The controls collection's record of a saved layout and its part of the
// layout walks.
#include "xtp/commandbars/XTPCommandBarsLayout.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

void CXTPControls::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  const BOOL bFalse = FALSE;
  XTPLayoutExchangeParams* pParams = XTPLayoutParams(pPX);
  CXTPPropExchangeEnumeratorPtr pEnumerator(pPX->GetEnumerator(L"Control"));

  if (pPX->IsStoring()) {
    DWORD dwCount = 0;
    for (int i = 0; i < GetCount(); ++i)
      if (IsControlPersisted(GetAt(i))) ++dwCount;
    POSITION pos = pEnumerator->GetPosition(dwCount, FALSE);
    for (int i = 0; i < GetCount(); ++i) {
      CXTPControl* pControl = GetAt(i);
      if (!IsControlPersisted(pControl)) continue;
      CXTPPropExchangeSection secItem(pEnumerator->GetNext(pos));
      CObject* pObject = pControl;
      secItem->ExchangeObjectInstance(pObject, RUNTIME_CLASS(CXTPControl));
      pControl->DoPropExchange(secItem);
    }
    BOOL bOriginal = pParams && m_pOriginalControls && pParams->bSaveOriginalControls;
    pPX->ExchangeProp(L"OriginalControls", VT_BOOL, &bOriginal, &bFalse);
    if (bOriginal) {
      CXTPPropExchangeSection secOriginal(pPX->GetSection(L"OriginalControls"));
      m_pOriginalControls->DoPropExchange(secOriginal);
    }
    BOOL bCustomized = FALSE;
    pPX->ExchangeProp(L"CustomizedControls", VT_BOOL, &bCustomized, &bFalse);
    return;
  }

  RemoveAll();
  POSITION pos = pEnumerator->GetPosition(0, FALSE);
  while (pos) {
    CXTPPropExchangeSection secItem(pEnumerator->GetNext(pos));
    CObject* pObject = nullptr;
    if (!secItem->ExchangeObjectInstance(pObject, RUNTIME_CLASS(CXTPControl)) || !pObject)
      AfxThrowArchiveException(CArchiveException::badClass);
    auto* pControl = static_cast<CXTPControl*>(pObject);
    // Made but not yet ours: a damaged record takes it with it.
    try {
      pControl->m_pControls = this;
      pControl->DoPropExchange(secItem);
    } catch (...) {
      pControl->m_pControls = nullptr;
      pControl->InternalRelease();
      throw;
    }
    m_arrControls.Add(pControl);
    OnControlAdded(pControl);
  }
  RefreshIndexes();
  if (pPX->GetSchema() <= 2) return;

  BOOL bOriginal = FALSE;
  pPX->ExchangeProp(L"OriginalControls", VT_BOOL, &bOriginal, &bFalse);
  if (bOriginal) {
    auto* pOriginal = new CXTPOriginalControls;
    pOriginal->m_pCommandBars = pParams ? pParams->pCommandBars : GetCommandBars();
    SetSnapshot(pOriginal);
    CXTPPropExchangeSection secOriginal(pPX->GetSection(L"OriginalControls"));
    pOriginal->DoPropExchange(secOriginal);
  }
  BOOL bCustomized = FALSE;
  pPX->ExchangeProp(L"CustomizedControls", VT_BOOL, &bCustomized, &bFalse);
  if (bCustomized) {
    auto* pCustomized = new CXTPControls;
    try {
      CXTPPropExchangeSection secCustomized(pPX->GetSection(L"CustomizedControls"));
      pCustomized->DoPropExchange(secCustomized);
    } catch (...) {
      pCustomized->InternalRelease();
      throw;
    }
    pCustomized->InternalRelease();
  }
}

void CXTPControls::GenerateCommandBarList(DWORD& nID, CXTPCommandBarList* pCommandBarList,
                                          XTPLayoutExchangeParams* pParam) {
  for (int i = 0; i < GetCount(); ++i) {
    CXTPControl* pControl = GetAt(i);
    if (!pControl->GetTemporary()) pControl->GenerateCommandBarList(nID, pCommandBarList, pParam);
  }
  if (m_pOriginalControls && pParam && pParam->bSaveOriginalControls)
    m_pOriginalControls->GenerateCommandBarList(nID, pCommandBarList, pParam);
}

void CXTPControls::RestoreCommandBarList(CXTPCommandBarList* pCommandBarList) {
  for (int i = 0; i < GetCount(); ++i) GetAt(i)->RestoreCommandBarList(pCommandBarList);
  if (m_pOriginalControls) m_pOriginalControls->RestoreCommandBarList(pCommandBarList);
}
