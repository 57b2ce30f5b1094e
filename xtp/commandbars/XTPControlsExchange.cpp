// The controls collection's record of a saved layout and its part of the
// layout walks.
#include "xtp/commandbars/XTPCommandBarsLayout.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeList.h"
#include "xtp/common/XTPPropExchangeSection.h"

// Moves a collection of controls, with its snapshot, between memory and a saved layout, and walks
// both for the layout's bar lists. One function serves both directions: the control list comes
// first, then two flags, and when reading, each set flag leads into a nested section. The snapshot
// is itself a collection, so the same code runs again on it. Both walks take the controls in index
// order and then the snapshot; the saving walk leaves out temporary controls.
void CXTPControls::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  const BOOL bFalse = FALSE;
  XTPLayoutExchangeParams* pParams = XTPLayoutParams(pPX);
  PX_List<CXTPControl>(
      pPX, {.pszSection = L"Control",
            .pBaseClass = RUNTIME_CLASS(CXTPControl),
            .getCount = [this] { return GetCount(); },
            .getAt = [this](int i) { return GetAt(i); },
            .isPersisted = [this](CXTPControl* p) { return IsControlPersisted(p) != FALSE; },
            .removeAll = [this] { RemoveAll(); },
            // Made but not yet ours: a damaged record takes it with it.
            .prepare = [this](CXTPPropExchange*, CXTPControl* p) { p->m_pControls = this; },
            .append =
                [this](CXTPControl* pControl) {
                  m_arrControls.Add(pControl);
                  OnControlAdded(pControl);
                },
            .discard =
                [](CXTPControl* pControl) {
                  // The control was not put into the array, so its back pointer is cleared before
                  // the reference goes.
                  pControl->m_pControls = nullptr;
                  pControl->InternalRelease();
                },
            .bCompactCount = FALSE});

  if (pPX->IsStoring()) {
    BOOL bOriginal = pParams && m_pOriginalControls && pParams->bSaveOriginalControls;
    pPX->ExchangeProp(L"OriginalControls", VT_BOOL, &bOriginal, &bFalse);
    if (bOriginal) {
      CXTPPropExchangeSection secOriginal(pPX->GetSection(L"OriginalControls"));
      m_pOriginalControls->DoPropExchange(secOriginal);
    }
    // Written as FALSE every time, while the reading half still accepts a record where it is set.
    BOOL bCustomized = FALSE;
    pPX->ExchangeProp(L"CustomizedControls", VT_BOOL, &bCustomized, &bFalse);
    return;
  }

  RefreshIndexes();
  // Records of schema 2 or lower end with the list, so neither flag is looked for.
  if (pPX->GetSchema() <= 2) return;

  BOOL bOriginal = FALSE;
  pPX->ExchangeProp(L"OriginalControls", VT_BOOL, &bOriginal, &bFalse);
  if (bOriginal) {
    auto* pOriginal = new CXTPOriginalControls;
    pOriginal->m_pCommandBars = pParams ? pParams->pCommandBars : GetCommandBars();
    // Handed over before it is read: if the nested read throws, the snapshot already has an owner.
    // The customized controls below have none, hence their try block.
    SetSnapshot(pOriginal);
    CXTPPropExchangeSection secOriginal(pPX->GetSection(L"OriginalControls"));
    pOriginal->DoPropExchange(secOriginal);
  }
  BOOL bCustomized = FALSE;
  pPX->ExchangeProp(L"CustomizedControls", VT_BOOL, &bCustomized, &bFalse);
  if (bCustomized) {
    // Read only to get through its section; the collection is released on both paths and nothing
    // of it is kept.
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
    // nID is passed by reference, so the numbering runs on from the controls into the snapshot.
    if (!pControl->GetTemporary()) pControl->GenerateCommandBarList(nID, pCommandBarList, pParam);
  }
  if (m_pOriginalControls && pParam && pParam->bSaveOriginalControls)
    m_pOriginalControls->GenerateCommandBarList(nID, pCommandBarList, pParam);
}

void CXTPControls::RestoreCommandBarList(CXTPCommandBarList* pCommandBarList) {
  for (int i = 0; i < GetCount(); ++i) GetAt(i)->RestoreCommandBarList(pCommandBarList);
  if (m_pOriginalControls) m_pOriginalControls->RestoreCommandBarList(pCommandBarList);
}
