// The ordered collections of a panel's groups and of a group's items. Each
// holds one reference to every element.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/ole/ComIdentity.h"

class CXTPPropExchange;
class CXTPTaskPanel;
class CXTPTaskPanelItem;

// Base of both collections. It works on plain items and recognises groups through IsGroup, so that
// a change of panel also reaches the items inside them.
class CXTPTaskPanelItems : public CCmdTarget, public zel::mfc::CComIdentity {
  DECLARE_DYNCREATE(CXTPTaskPanelItems)
 public:
  explicit CXTPTaskPanelItems(CXTPTaskPanel* pPanel = nullptr);
  ~CXTPTaskPanelItems() override;

  // Add and InsertAt take over the caller's reference and return the same pointer, or null for
  // null.
  CXTPTaskPanelItem* Add(CXTPTaskPanelItem* pItem, UINT nID);
  CXTPTaskPanelItem* InsertAt(int nIndex, CXTPTaskPanelItem* pItem);
  int IndexOf(const CXTPTaskPanelItem* pItem) const;
  void Move(CXTPTaskPanelItem* pItem, int nIndex);
  void Remove(CXTPTaskPanelItem* pItem);
  // The element may be destroyed by this call; a caller who still needs it must hold a reference
  // of its own.
  void RemoveAt(int nIndex);
  // Pass FALSE where a layout would be wasted or too early, as in destruction and loading.
  void Clear(BOOL bReposition = TRUE);
  CXTPTaskPanelItem* GetAt(int nIndex) const;
  int GetCount() const { return static_cast<int>(m_arrItems.GetSize()); }
  CXTPTaskPanelItem* GetFirstVisibleItem() const;
  CXTPTaskPanelItem* GetLastVisibleItem() const;
  // Returns -1 if no visible element lies in that direction; GetAt turns that into null.
  int GetNextVisibleIndex(int nIndex, int nStep) const;
  void DoPropExchange(CXTPPropExchange* pPX);
  // Names the class that loaded elements must have, so each derived collection has to override it.
  virtual CRuntimeClass* GetItemRuntimeClass() const;

  CXTPTaskPanel* GetTaskPanel() const { return m_pPanel; }
  void SetTaskPanel(CXTPTaskPanel* pPanel);
  CCmdTarget* GetOwner() const { return m_pOwner; }

  CArray<CXTPTaskPanelItem*, CXTPTaskPanelItem*> m_arrItems;
  // Not a counted reference. It is null for a collection outside a panel, so it is tested before
  // use.
  CXTPTaskPanel* m_pPanel;
  CCmdTarget* m_pOwner = nullptr;

 protected:
  void Reposition(BOOL bAnimate);
  // Joins an element: collection, panel, then OnInserted.
  void Attach(CXTPTaskPanelItem* pItem);
};

class CXTPTaskPanelGroups : public CXTPTaskPanelItems {
  DECLARE_DYNCREATE(CXTPTaskPanelGroups)
 public:
  explicit CXTPTaskPanelGroups(CXTPTaskPanel* pPanel = nullptr) : CXTPTaskPanelItems(pPanel) {}
  CRuntimeClass* GetItemRuntimeClass() const override;
};

class CXTPTaskPanelGroupItems : public CXTPTaskPanelItems {
  DECLARE_DYNCREATE(CXTPTaskPanelGroupItems)
 public:
  explicit CXTPTaskPanelGroupItems(CXTPTaskPanel* pPanel = nullptr) : CXTPTaskPanelItems(pPanel) {}
  CRuntimeClass* GetItemRuntimeClass() const override;
};
