// Copying a ribbon bar and its saved record.
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsClasses.h"
#include "xtp/commandbars/XTPCommandBarsLayout.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeList.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonControlsInsert.h"

// Carries a ribbon's state to another ribbon, or to and from a saved record, and lists its bars
// for a layout. The customizable flag splits each job: when it is set the menu bar's handling
// runs, and copying and saving also take the system button and tabs; otherwise little more than
// the minimised state, the quick access placement and its controls goes along. Copying and loading
// both clear the tab selection of a minimised ribbon before they rebuild the controls, and that
// order has to stay.
void CXTPRibbonBar::Copy(CXTPCommandBar* pCommandBar, BOOL bRecursive) {
  auto* pSource = dynamic_cast<CXTPRibbonBar*>(pCommandBar);
  // Another kind of bar is ignored. Copying a ribbon onto itself has to stop here, since RemoveAll
  // below would empty the very list that is then read.
  if (!pSource || pSource == this) return;
  m_bShowQuickAccessBelow = pSource->m_bShowQuickAccessBelow;
  m_bMinimized = pSource->m_bMinimized;
  // The source's flag decides here, not this ribbon's own.
  if (pSource->IsCustomizable()) {
    CXTPMenuBar::Copy(pCommandBar, bRecursive);
    m_pControlTab->Copy(pSource->m_pControlTab, FALSE);
    if (m_pControlSystemButton) m_pControls->Remove(m_pControlSystemButton);
    if (CXTPRibbonControlSystemButton* pSourceButton = pSource->m_pControlSystemButton) {
      auto* pButton = static_cast<CXTPRibbonControlSystemButton*>(pSourceButton->Clone(TRUE));
      XTPRibbonInsertControl(m_pControls, pButton, 0);
      // The list now holds the button, so the reference that came with the clone is given up.
      // m_pControlSystemButton takes none of its own and relies on the list to keep the button
      // alive.
      pButton->InternalRelease();
      m_pControlSystemButton = pButton;
    }
  }
  // A minimised ribbon shows no tab selected.
  if (m_bMinimized) m_pControlTab->m_pSelected = nullptr;
  RebuildControls(GetSelectedTab());

  m_pQuickAccessControls->RemoveAll();
  CXTPRibbonQuickAccessControls* pSourceList = pSource->m_pQuickAccessControls;
  for (int i = 0; i < pSourceList->GetCount(); ++i)
    m_pQuickAccessControls->AddClone(pSourceList->GetAt(i), -1, FALSE);
}

// Exchanges a presence flag, then the object's class, then its properties; loading has to read
// them in the order in which storing wrote them.
void CXTPRibbonBar::PropExchangeSystemButton(CXTPPropExchange* pPX) {
  const BOOL bTrue = TRUE;
  BOOL bSystemButton = m_pControlSystemButton != nullptr;
  // The default is TRUE, so a record without this key is read as one that has a button, and the
  // object must then follow.
  pPX->ExchangeProp(L"SystemButton", VT_BOOL, &bSystemButton, &bTrue);
  if (!bSystemButton) return;
  if (pPX->IsStoring()) {
    CObject* pObject = m_pControlSystemButton;
    pPX->ExchangeObjectInstance(pObject, RUNTIME_CLASS(CXTPRibbonControlSystemButton));
    m_pControlSystemButton->DoPropExchange(pPX);
    return;
  }
  CObject* pObject = nullptr;
  // A failed or empty read throws before the present button is removed, so the ribbon still has
  // it.
  if (!pPX->ExchangeObjectInstance(pObject, RUNTIME_CLASS(CXTPRibbonControlSystemButton)) ||
      !pObject)
    AfxThrowArchiveException(CArchiveException::badClass);
  if (m_pControlSystemButton) m_pControls->Remove(m_pControlSystemButton);
  auto* pButton = static_cast<CXTPRibbonControlSystemButton*>(pObject);
  try {
    pButton->DoPropExchange(pPX);
  } catch (CException*) {
    // The new button is not in the list yet, so nobody else would release it; the same exception
    // then goes on to the caller.
    pButton->InternalRelease();
    throw;
  }
  XTPRibbonInsertControl(m_pControls, pButton, 0);
  pButton->InternalRelease();
  m_pControlSystemButton = pButton;
}

BOOL CXTPRibbonBar::HoldsCustomizableKey(CXTPPropExchange* pPX) const {
  // The bar record's key (default TRUE) would remove the ribbon's (default
  // FALSE) from a section of keys, and with it the tabs on the next load.
  return pPX->GetSchema() > 23 && pPX->MaySkipDefaults();
}

// The schema tests keep keys from being sought in records too old to have them: schema 20 has
// Minimized but not Customizable, so m_bCustomizable then keeps the value it had before loading.
void CXTPRibbonBar::DoPropExchange(CXTPPropExchange* pPX) {
  const BOOL bFalse = FALSE;
  if (pPX->IsLoading())
    if (XTPLayoutExchangeParams* pParams = XTPLayoutParams(pPX))
      if (pParams->pCommandBars) m_pCommandBars = pParams->pCommandBars;
  pPX->ExchangeProp(L"ShowQuickAccessBelow", VT_BOOL, &m_bShowQuickAccessBelow, &bFalse);
  if (pPX->GetSchema() > 18) pPX->ExchangeProp(L"Minimized", VT_BOOL, &m_bMinimized, &bFalse);
  if (pPX->GetSchema() > 23) {
    pPX->ExchangeProp(L"Customizable", VT_BOOL, &m_bCustomizable, &bFalse);
    // Sections of keys written while the bar record's key removed this one
    // lack it; the tabs they hold say that the ribbon was customizable.
    if (pPX->IsLoading() && !m_bCustomizable && HoldsCustomizableKey(pPX)) {
      CXTPPropExchangeSection secTabs(pPX->GetSection(L"Tabs"));
      if (secTabs->LoadCount() > 0) m_bCustomizable = TRUE;
    }
  }

  // Tests the value just exchanged, so on load the record and not the ribbon's earlier state
  // decides which sections are read.
  if (m_bCustomizable) {
    CXTPMenuBar::DoPropExchange(pPX);
    {
      // The inner block closes this section before the Tabs section is opened.
      CXTPPropExchangeSection secButton(pPX->GetSection(L"SystemButton"));
      PropExchangeSystemButton(secButton);
    }
    CXTPPropExchangeSection secTabs(pPX->GetSection(L"Tabs"));
    // The section carries the tab control as owner, so this has to be set before the tabs are read
    // from it.
    if (secTabs->IsLoading()) secTabs->m_pOwner = m_pControlTab;
    m_pControlTab->DoPropExchange(secTabs);
  }
  // Exchanged for every ribbon, customizable or not.
  CXTPPropExchangeSection secQuickAccess(pPX->GetSection(L"QuickAccessControls"));
  m_pQuickAccessControls->DoPropExchange(secQuickAccess);

  if (pPX->IsLoading()) {
    if (m_bMinimized) m_pControlTab->m_pSelected = nullptr;
    // Comes last, when tabs, system button and selection have their loaded values.
    RebuildControls(GetSelectedTab());
    DelayLayout();
  }
}

void CXTPRibbonQuickAccessControls::DoPropExchange(CXTPPropExchange* pPX) {
  const BOOL bFalse = FALSE;
  // Temporary controls are left out of the record. On load the objects read go into the array
  // themselves, not as clones as in Copy, and OnControlAdded is then called for each.
  PX_List<CXTPControl>(pPX, {.pszSection = L"Control",
                             .pBaseClass = RUNTIME_CLASS(CXTPControl),
                             .getCount = [this] { return GetCount(); },
                             .getAt = [this](int i) { return GetAt(i); },
                             .isPersisted = [](CXTPControl* p) { return !p->GetTemporary(); },
                             .removeAll = [this] { RemoveAll(); },
                             .append =
                                 [this](CXTPControl* pControl) {
                                   m_arrControls.Add(pControl);
                                   OnControlAdded(pControl);
                                 }});
  if (pPX->IsStoring()) {
    BOOL bOriginal = FALSE, bCustomized = FALSE;
    // Both flags go out as FALSE, which is also their default.
    pPX->ExchangeProp(L"OriginalControls", VT_BOOL, &bOriginal, &bFalse);
    pPX->ExchangeProp(L"CustomizedControls", VT_BOOL, &bCustomized, &bFalse);
    return;
  }
  if (pPX->GetSchema() > 2) {
    // A ribbon keeps no snapshot of its quick access list: both are read
    // and dropped.
    BOOL bOriginal = FALSE, bCustomized = FALSE;
    pPX->ExchangeProp(L"OriginalControls", VT_BOOL, &bOriginal, &bFalse);
    pPX->ExchangeProp(L"CustomizedControls", VT_BOOL, &bCustomized, &bFalse);
  }
}

void CXTPRibbonBar::GenerateCommandBarList(DWORD& nID, CXTPCommandBarList* pCommandBarList,
                                           XTPLayoutExchangeParams* pParam) {
  if (m_bCustomizable) {
    CXTPMenuBar::GenerateCommandBarList(nID, pCommandBarList, pParam);
    return;
  }
  // A bar already listed is not entered again. As the ribbon is added before its controls are
  // walked, a popup that leads back to it ends here instead of recursing without end.
  if (!pCommandBarList || pCommandBarList->Lookup(this)) return;
  // The list gets a reference of its own to the ribbon.
  InternalAddRef();
  pCommandBarList->Add(this);
  for (int i = 0; i < m_pControls->GetCount(); ++i) {
    CXTPControl* pControl = m_pControls->GetAt(i);
    // nID is passed by reference, so numbering runs on from one control to the next.
    if (!pControl->GetTemporary()) pControl->GenerateCommandBarList(nID, pCommandBarList, pParam);
  }
}

void CXTPRibbonBar::RestoreCommandBarList(CXTPCommandBarList* pCommandBarList) {
  if (m_bCustomizable) {
    CXTPMenuBar::RestoreCommandBarList(pCommandBarList);
    return;
  }
  // Temporary controls are visited here too, although GenerateCommandBarList passes over them.
  for (int i = 0; i < m_pControls->GetCount(); ++i)
    m_pControls->GetAt(i)->RestoreCommandBarList(pCommandBarList);
}
