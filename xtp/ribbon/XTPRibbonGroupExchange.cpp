// A group's saved record: its keys, its controls, and its two buttons.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeList.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/ribbon/XTPRibbonControlsInsert.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonTab.h"

void CXTPRibbonGroup::DoPropExchange(CXTPPropExchange* pPX) {
  const int nZero = 0;
  const BOOL bFalse = FALSE, bTrue = TRUE;
  // The id goes through a local because a loaded one must be set with SetID, which also passes it
  // to the option and popup buttons.
  int nId = m_nId;
  pPX->ExchangeProp(L"Id", VT_I4, &nId, &nZero);
  if (pPX->IsLoading()) SetID(nId);
  pPX->ExchangeProp(L"IconId", VT_I4, &m_nIconId, &nZero);
  pPX->ExchangeProp(L"ShowOptionButton", VT_BOOL, &m_bShowOptionButton, &bFalse);
  pPX->ExchangeProp(L"Caption", VT_LPSTR, &m_strCaption, L"");
  pPX->ExchangeProp(L"ControlsGrouping", VT_BOOL, &m_bControlsGrouping, &bFalse);
  pPX->ExchangeProp(L"ControlsCentering", VT_BOOL, &m_bControlsCentering, &bFalse);
  pPX->ExchangeProp(L"Visible", VT_BOOL, &m_bVisible, &bTrue);

  {
    CXTPPropExchangeSection secControls(pPX->GetSection(L"Controls"));
    // The links must stand before the list is read: append inserts into m_pParent's controls, and
    // OnGroupAdded puts the option button there, whose index is the insertion point. On loading,
    // m_pOwner must be the CXTPRibbonGroups or null, since the cast is unchecked.
    if (pPX->IsLoading()) {
      if (auto* pGroups = static_cast<CXTPRibbonGroups*>(pPX->m_pOwner)) {
        m_pGroups = pGroups;
        if (CXTPRibbonTab* pTab = pGroups->GetParentTab()) {
          m_pRibbonBar = pTab->GetRibbonBar();
          m_pParent = pTab->GetParent();
        }
      }
      OnGroupAdded();
    }
    PX_List<CXTPControl>(
        secControls, {.pszSection = L"Control",
                      .pBaseClass = RUNTIME_CLASS(CXTPControl),
                      .getCount = [this] { return GetCount(); },
                      .getAt = [this](int i) { return GetAt(i); },
                      .isPersisted = [](CXTPControl* p) { return !p->GetTemporary(); },
                      .removeAll = [this] { RemoveAll(); },
                      .append =
                          [this](CXTPControl* pControl) {
                            // A group without a bar has no collection to hold the control, so the
                            // loaded object is released and not listed.
                            if (!m_pParent) {
                              pControl->InternalRelease();
                              return;
                            }
                            // The index is asked for again for each control. With the option
                            // button at 5, the first control goes to 5 and the next to 6, which
                            // keeps the saved order.
                            XTPRibbonInsertControl(m_pParent->GetControls(), pControl,
                                                   OptionButtonIndex());
                            // The bar's collection holds the control by now; the group's list adds
                            // no reference of its own.
                            pControl->InternalRelease();
                            AppendControl(pControl);
                          }});
  }
  CXTPPropExchangeSection secOption(pPX->GetSection(L"ControlGroupOption"));
  // Both buttons are read into the existing objects, so pointers to them stay valid; neither may
  // be null here.
  m_pControlGroupOption->DoPropExchange(secOption);
  CXTPPropExchangeSection secPopup(pPX->GetSection(L"ControlGroupPopup"));
  m_pControlGroupPopup->DoPropExchange(secPopup);
}
