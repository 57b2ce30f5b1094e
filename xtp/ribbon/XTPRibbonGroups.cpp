/*
 * Keeps an ordered array of groups with one reference to each and tells every group when it joins
 * or leaves. Insertion and copying go through Attach, which links the group to its tab's bars
 * before announcing it, while loading adds groups straight to the array. Leaving groups are
 * notified first and released last. Each change of order renumbers the m_nIndex stored in the
 * groups, so that it matches the array position.
 */
#include "xtp/ribbon/XTPRibbonGroups.h"

#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeList.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonTab.h"

IMPLEMENT_DYNCREATE(CXTPRibbonGroups, CCmdTarget)

namespace {

// Ids the toolbar-resource loader can take: the ribbon's own group ids
// (77777 and up, 1000000 and up, -1) name no resource.
BOOL IsToolBarResourceId(int nId) { return nId > 0 && nId <= 0xFFFF; }

}  // namespace

CXTPRibbonGroups::CXTPRibbonGroups() = default;

CXTPRibbonGroups::~CXTPRibbonGroups() { RemoveAll(); }

// The links, the slot and the index are all set before OnGroupAdded, so the group can use them
// there. A negative or too large nIndex appends.
void CXTPRibbonGroups::Attach(CXTPRibbonGroup* pGroup, int nIndex) {
  pGroup->m_pGroups = this;
  if (m_pParentTab) {
    pGroup->m_pRibbonBar = m_pParentTab->GetRibbonBar();
    pGroup->m_pParent = m_pParentTab->GetParent();
  }
  if (nIndex < 0 || nIndex > GetCount()) nIndex = GetCount();
  m_arrGroups.InsertAt(nIndex, pGroup);
  RefreshIndexes();
  pGroup->OnGroupAdded();
}

// The array takes over the reference the new group is born with; the returned pointer is borrowed.
// The resource is loaded after Attach, when the group already knows its bars.
CXTPRibbonGroup* CXTPRibbonGroups::InsertAt(int nIndex, LPCTSTR lpszCaption, int nId) {
  auto* pGroup = new CXTPRibbonGroup;
  pGroup->SetID(nId);
  pGroup->m_strCaption = lpszCaption ? lpszCaption : L"";
  Attach(pGroup, nIndex);
  if (IsToolBarResourceId(nId)) pGroup->LoadToolBar(static_cast<UINT>(nId));
  return pGroup;
}

// A group that is not in the array is ignored. The release may destroy the group, so it comes
// after the notice and after the slot is gone.
void CXTPRibbonGroups::Remove(CXTPRibbonGroup* pGroup) {
  for (INT_PTR i = 0; i < m_arrGroups.GetSize(); ++i) {
    if (m_arrGroups[i] != pGroup) continue;
    pGroup->OnGroupRemoved();
    m_arrGroups.RemoveAt(i);
    pGroup->InternalRelease();
    RefreshIndexes();
    return;
  }
}

void CXTPRibbonGroups::RemoveAll() {
  CArray<CXTPRibbonGroup*, CXTPRibbonGroup*> arrGroups;
  // Works on a copy with the member already empty, so code run from OnGroupRemoved finds no
  // half-released groups here.
  arrGroups.Append(m_arrGroups);
  m_arrGroups.RemoveAll();
  for (INT_PTR i = 0; i < arrGroups.GetSize(); ++i) {
    arrGroups[i]->OnGroupRemoved();
    arrGroups[i]->InternalRelease();
  }
}

void CXTPRibbonGroups::RefreshIndexes() {
  for (INT_PTR i = 0; i < m_arrGroups.GetSize(); ++i) m_arrGroups[i]->m_nIndex = static_cast<int>(i);
}

CXTPRibbonGroup* CXTPRibbonGroups::HitTest(CPoint point) const {
  for (INT_PTR i = 0; i < m_arrGroups.GetSize(); ++i) {
    CXTPRibbonGroup* pGroup = m_arrGroups[i];
    if (pGroup->IsVisible() && pGroup->GetRect().PtInRect(point)) return pGroup;
  }
  return nullptr;
}

// Replaces the content with new groups of the same runtime classes. RemoveAll runs first, so
// pSource has to be another collection.
void CXTPRibbonGroups::Copy(CXTPRibbonGroups* pSource) {
  RemoveAll();
  for (int i = 0; i < pSource->GetCount(); ++i) {
    CXTPRibbonGroup* pSourceGroup = pSource->GetAt(i);
    CObject* pObject = pSourceGroup->GetRuntimeClass()->CreateObject();
    auto* pGroup = dynamic_cast<CXTPRibbonGroup*>(pObject);
    // A class that cannot be created dynamically is left out. Later groups then close up: with the
    // second of three skipped, the third comes with index 2 while the count is 1, and Attach
    // appends it.
    if (!pGroup) {
      delete pObject;
      continue;
    }
    // Id and caption are in place before OnGroupAdded; the rest of the content follows once the
    // group is linked.
    pGroup->SetID(pSourceGroup->GetID());
    pGroup->m_strCaption = pSourceGroup->m_strCaption;
    Attach(pGroup, i);
    pGroup->Copy(pSourceGroup);
  }
}

void CXTPRibbonGroups::DoPropExchange(CXTPPropExchange* pPX) {
  PX_List<CXTPRibbonGroup>(pPX, {.pszSection = L"Group",
                                 .pBaseClass = RUNTIME_CLASS(CXTPRibbonGroup),
                                 .getCount = [this] { return GetCount(); },
                                 .getAt = [this](int i) { return GetAt(i); },
                                 .removeAll = [this] { RemoveAll(); },
                                 .prepare = [this](CXTPPropExchange* pSection,
                                                   CXTPRibbonGroup*) { pSection->m_pOwner = this; },
                                 .append =
                                     [this](CXTPRibbonGroup* pGroup) {
                                       // Takes over the loaded group's reference without going
                                       // through Attach.
                                       m_arrGroups.Add(pGroup);
                                       RefreshIndexes();
                                     },
                                 // A broken stream: the half-read group leaves the bar again.
                                 .discard =
                                     [](CXTPRibbonGroup* pGroup) {
                                       pGroup->OnGroupRemoved();
                                       pGroup->InternalRelease();
                                     }});
}
