// The ribbon bar's two control collections: its own, which keeps its
// structural controls in place and keeps groups and the quick access list
// consistent when a control leaves, and the quick access list, whose
// controls are the same objects at the front of the ribbon's collection.
#pragma once

#include "xtp/commandbars/XTPControls.h"

class CXTPPropExchange;

class CXTPRibbonBar;

class CXTPRibbonControls : public CXTPControls {
  DECLARE_DYNCREATE(CXTPRibbonControls)

 public:
  void Copy(CXTPControls* pControls, BOOL bRecursive = FALSE) override;
  void OnControlRemoved(CXTPControl* pControl) override;
  // The structural controls, which the removals leave in place.
  BOOL IsControlProtected(CXTPControl* pControl) const override {
    return IsStructuralControl(pControl) || (m_bLoadingRecord && !IsChangeableControl(pControl));
  }
  // The bar's record holds the changeable controls only: the ribbon's own
  // records keep its tabs, groups and system button, which loading the
  // record leaves in place.
  BOOL IsControlPersisted(CXTPControl* pControl) const override {
    return IsChangeableControl(pControl);
  }
  void DoPropExchange(CXTPPropExchange* pPX) override;
  // A group's linked option and popup buttons, the tab strip, the quick
  // access buttons and the scroll buttons.
  BOOL IsStructuralControl(CXTPControl* pControl) const;
  // What a copy of the collection takes: no temporary, group, system,
  // quick access, tab strip or scroll control.
  BOOL IsChangeableControl(CXTPControl* pControl) const;

  CXTPRibbonBar* GetRibbonBar() const;

 private:
  BOOL m_bLoadingRecord = FALSE;
};

class CXTPRibbonQuickAccessControls : public CXTPControls {
  DECLARE_DYNCREATE(CXTPRibbonQuickAccessControls)

 public:
  void Remove(CXTPControl* pControl) override;
  void OnControlAdded(CXTPControl* pControl) override;
  void OnControlRemoved(CXTPControl* pControl) override;
  void RefreshIndexes() override;

  // The first quick access control of the same id, type and class that is
  // visible apart from the layout's bit 0x02.
  CXTPControl* FindDuplicate(CXTPControl* pControl) const;
  // The list as one controls-collection record.
  void DoPropExchange(CXTPPropExchange* pPX);

  CXTPRibbonBar* GetRibbonBar() const;
};
