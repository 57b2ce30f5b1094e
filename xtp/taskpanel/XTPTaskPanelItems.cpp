/*
 * Keeps the ordered elements of a panel or group and ties each one to its collection and panel.
 * Adding, inserting and loading set both pointers and call OnInserted, while removal tells the
 * panel and the element first, then cuts the pointers and gives up the reference. Changes to the
 * order or number of elements normally end in a panel layout, except during loading and
 * destruction. The derived collections differ only in the element class they name, which loading
 * uses as the base class.
 */
#include "xtp/taskpanel/XTPTaskPanelItems.h"

#include "mfc/core/Archive.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeList.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"

IMPLEMENT_DYNCREATE(CXTPTaskPanelItems, CCmdTarget)
IMPLEMENT_DYNCREATE(CXTPTaskPanelGroups, CXTPTaskPanelItems)
IMPLEMENT_DYNCREATE(CXTPTaskPanelGroupItems, CXTPTaskPanelItems)

namespace {

// Holds a panel's redraw lock for a scope.
class TaskPanelItemsLock {
 public:
  // A null pointer is allowed, so that a collection without a panel can use the same scope.
  explicit TaskPanelItemsLock(CXTPTaskPanel* pPanel) : m_pPanel(pPanel) {
    if (m_pPanel) m_pPanel->LockRedraw();
  }
  ~TaskPanelItemsLock() {
    if (m_pPanel) m_pPanel->UnlockRedraw();
  }
  TaskPanelItemsLock(const TaskPanelItemsLock&) = delete;
  TaskPanelItemsLock& operator=(const TaskPanelItemsLock&) = delete;

 private:
  CXTPTaskPanel* m_pPanel;
};

}  // namespace

CXTPTaskPanelItems::CXTPTaskPanelItems(CXTPTaskPanel* pPanel)
    : CComIdentity(this), m_pPanel(pPanel) {
  EnableAutomation();
}

// No layout is asked for, since the collection is going away.
CXTPTaskPanelItems::~CXTPTaskPanelItems() { Clear(FALSE); }

CRuntimeClass* CXTPTaskPanelItems::GetItemRuntimeClass() const {
  return RUNTIME_CLASS(CXTPTaskPanelItem);
}
CRuntimeClass* CXTPTaskPanelGroups::GetItemRuntimeClass() const {
  return RUNTIME_CLASS(CXTPTaskPanelGroup);
}
CRuntimeClass* CXTPTaskPanelGroupItems::GetItemRuntimeClass() const {
  return RUNTIME_CLASS(CXTPTaskPanelGroupItem);
}

void CXTPTaskPanelItems::SetTaskPanel(CXTPTaskPanel* pPanel) {
  m_pPanel = pPanel;
  for (int i = 0; i < GetCount(); ++i) {
    CXTPTaskPanelItem* pItem = m_arrItems[i];
    pItem->m_pPanel = pPanel;
    // A group has a collection of its own, so the pointer is passed down to its items as well.
    if (pItem->IsGroup()) static_cast<CXTPTaskPanelGroup*>(pItem)->GetItems()->SetTaskPanel(pPanel);
  }
}

void CXTPTaskPanelItems::Reposition(BOOL bAnimate) {
  if (m_pPanel) m_pPanel->Reposition(bAnimate);
}

// The pointers are set before OnInserted so that an override can already reach its collection and
// panel.
void CXTPTaskPanelItems::Attach(CXTPTaskPanelItem* pItem) {
  pItem->m_pItems = this;
  pItem->m_pPanel = m_pPanel;
  if (pItem->IsGroup()) static_cast<CXTPTaskPanelGroup*>(pItem)->GetItems()->SetTaskPanel(m_pPanel);
  pItem->OnInserted();
}

// The collection takes over the caller's reference: none is added here, and RemoveAt or Clear
// releases it. SetID may replace the caption and tooltip with the text of a string resource.
CXTPTaskPanelItem* CXTPTaskPanelItems::Add(CXTPTaskPanelItem* pItem, UINT nID) {
  if (pItem == nullptr) return nullptr;
  pItem->SetID(nID);
  m_arrItems.Add(pItem);
  Attach(pItem);
  Reposition(TRUE);
  return pItem;
}

CXTPTaskPanelItem* CXTPTaskPanelItems::InsertAt(int nIndex, CXTPTaskPanelItem* pItem) {
  if (pItem == nullptr) return nullptr;
  // An index out of range appends, so -1 can be used for the end.
  if (nIndex < 0 || nIndex > GetCount()) nIndex = GetCount();
  m_arrItems.InsertAt(nIndex, pItem);
  Attach(pItem);
  Reposition(TRUE);
  return pItem;
}

int CXTPTaskPanelItems::IndexOf(const CXTPTaskPanelItem* pItem) const {
  for (int i = 0; i < GetCount(); ++i)
    if (m_arrItems[i] == pItem) return i;
  return -1;
}

void CXTPTaskPanelItems::Move(CXTPTaskPanelItem* pItem, int nIndex) {
  const int nOld = IndexOf(pItem);
  if (nOld < 0 || nOld == nIndex) return;
  m_arrItems.RemoveAt(nOld);
  // The index counts positions after the element was taken out. With A, B, C, moving A to 2 leaves
  // B, C and inserts at 2, giving B, C, A; moving it to 1 gives B, A, C.
  if (nIndex < 0 || nIndex > GetCount()) nIndex = GetCount();
  m_arrItems.InsertAt(nIndex, pItem);
  Reposition(FALSE);
}

void CXTPTaskPanelItems::Remove(CXTPTaskPanelItem* pItem) { RemoveAt(IndexOf(pItem)); }

void CXTPTaskPanelItems::RemoveAt(int nIndex) {
  // Also catches the -1 that Remove passes for an element that is not in the collection.
  if (nIndex < 0 || nIndex >= GetCount()) return;
  CXTPTaskPanelItem* pItem = m_arrItems[nIndex];
  // Panel and element are told while the element is still in the array and its pointers are set,
  // so both can still ask for its index and group.
  if (m_pPanel) m_pPanel->OnItemRemoved(pItem);
  pItem->OnRemoved();
  m_arrItems.RemoveAt(nIndex);
  // A client may still hold the item: it must not keep the panel.
  pItem->m_pItems = nullptr;
  pItem->m_pPanel = nullptr;
  // May destroy the element, so it comes after the last use of pItem.
  pItem->InternalRelease();
  Reposition(TRUE);
}

void CXTPTaskPanelItems::Clear(BOOL bReposition) {
  if (GetCount() == 0) return;
  for (int i = 0; i < GetCount(); ++i) {
    CXTPTaskPanelItem* pItem = m_arrItems[i];
    if (m_pPanel) m_pPanel->OnItemRemoved(pItem);
    pItem->OnRemoved();
  }
  // The references are released from a copy, after the member array is empty. Code that runs
  // during a release then finds an empty collection and not pointers to destroyed elements.
  CArray<CXTPTaskPanelItem*, CXTPTaskPanelItem*> arrItems;
  arrItems.Append(m_arrItems);
  m_arrItems.RemoveAll();
  for (int i = 0; i < arrItems.GetSize(); ++i) {
    arrItems[i]->m_pItems = nullptr;
    arrItems[i]->m_pPanel = nullptr;
    arrItems[i]->InternalRelease();
  }
  if (bReposition) Reposition(TRUE);
}

CXTPTaskPanelItem* CXTPTaskPanelItems::GetAt(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_arrItems[nIndex] : nullptr;
}

// The search starts one step beyond nIndex, so -1 with step 1 finds the first visible element and
// GetCount() with step -1 the last. A zero step would never end and returns -1.
int CXTPTaskPanelItems::GetNextVisibleIndex(int nIndex, int nStep) const {
  if (nStep == 0) return -1;
  for (int i = nIndex + nStep; i >= 0 && i < GetCount(); i += nStep)
    if (m_arrItems[i]->IsVisible()) return i;
  return -1;
}

CXTPTaskPanelItem* CXTPTaskPanelItems::GetFirstVisibleItem() const {
  return GetAt(GetNextVisibleIndex(-1, 1));
}

CXTPTaskPanelItem* CXTPTaskPanelItems::GetLastVisibleItem() const {
  return GetAt(GetNextVisibleIndex(GetCount(), -1));
}

void CXTPTaskPanelItems::DoPropExchange(CXTPPropExchange* pPX) {
  // Holds the redraw lock for the whole exchange and gives it back even if an exception leaves the
  // method.
  TaskPanelItemsLock lock(m_pPanel);
  // Elements read their panel from this owner when they load, so it has to be set before the list
  // runs.
  pPX->m_pOwner = m_pPanel;
  PX_List<CXTPTaskPanelItem>(
      pPX, {.pszSection = L"Item",
            .pBaseClass = GetItemRuntimeClass(),
            .getCount = [this] { return GetCount(); },
            .getAt = [this](int i) { return m_arrItems[i]; },
            .removeAll = [this] { Clear(FALSE); },
            .prepare =
                [this](CXTPPropExchange*, CXTPTaskPanelItem* pItem) {
                  // Set before the element's keys are read, so that its own loading code can
                  // already use the panel and collection.
                  pItem->m_pPanel = m_pPanel;
                  pItem->m_pItems = this;
                },
            .append =
                [this](CXTPTaskPanelItem* pItem) {
                  pItem->OnInserted();
                  m_arrItems.Add(pItem);
                },
            .discard =
                [](CXTPTaskPanelItem* pItem) {
                  // Such an element is not in the array, so neither Clear nor RemoveAt would
                  // release it. A group gives up the items it has loaded before its own reference
                  // goes.
                  pItem->m_pItems = nullptr;
                  if (pItem->IsGroup())
                    static_cast<CXTPTaskPanelGroup*>(pItem)->GetItems()->Clear(FALSE);
                  pItem->InternalRelease();
                }});
}
