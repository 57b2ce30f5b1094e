// The Schedule control's item store methods: appointments and time blocks
// added and removed by list, an item brought into view, the view's time
// axis mapped both ways, and an entity or group moved in the group tree.
// Each host change is reported to the sync server as a schedule record.
#include <unordered_map>
#include <utility>
#include <vector>

#include "controls/schedule/ZELScheduleCtrl.h"
#include "controls/schedule/control/ZELScheduleTree.h"
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/ZELScheduleGroup.h"
#include "controls/schedule/model/ZELScheduleMsg.h"
#include "controls/schedule/model/ZELScheduleNewTimeBlock.h"
#include "controls/schedule/views/ZELSchedule.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

// An item's text split at its first value mark: the entity id and the
// record; false for an empty item or one without the mark.
bool SplitItem(const CString& strItem, CString& strEntityId, CString& strRecord) {
  const int nMark = strItem.Find(g_chVM);
  if (strItem.IsEmpty() || nMark < 0) return false;
  strEntityId = strItem.Left(nMark);
  strRecord = strItem.Mid(nMark + 1);
  return true;
}

bool HasTreeItem(const CZELScheduleItem* pItem) {
  return pItem->m_hTreeItem && pItem->m_hTreeItem != TVI_ROOT;
}

// The tree's copy of a branch carries texts and images alone: the copy
// takes over each item's data, check box and colour, and the items of the
// model learn their new tree items, before the old branch goes.
void RelinkBranch(CZELScheduleTree& tree, HTREEITEM hOld, HTREEITEM hNew) {
  if (!hOld || !hNew) return;
  const DWORD_PTR data = tree.GetItemData(hOld);
  tree.SetItemData(hNew, data);
  if (auto* pItem = reinterpret_cast<CZELScheduleItem*>(data)) pItem->m_hTreeItem = hNew;
  tree.SetItemCheck(hNew, tree.GetItemCheck(hOld));
  tree.SetItemTextColor(hNew, tree.GetItemTextColor(hOld));
  HTREEITEM hNewChild = tree.GetChildItem(hNew);
  for (HTREEITEM h = tree.GetChildItem(hOld); h && hNewChild; h = tree.GetNextSiblingItem(h)) {
    RelinkBranch(tree, h, hNewChild);
    hNewChild = tree.GetNextSiblingItem(hNewChild);
  }
}

}  // namespace

CZELScheduleItem* CZELScheduleCtrl::FindItem(const CString& strId) const {
  CZELScheduleItem* pItem = nullptr;
  if (!m_mapItems.Lookup(strId, pItem)) return nullptr;
  return pItem;
}

CZELScheduleEntity* CZELScheduleCtrl::FindEntity(const CString& strId) const {
  CZELScheduleItem* pItem = strId.IsEmpty() ? nullptr : FindItem(strId);
  return pItem && pItem->IsEntity() ? static_cast<CZELScheduleEntity*>(pItem) : nullptr;
}

void CZELScheduleCtrl::AddAppts(LPCTSTR lpszNewValue) {
  CStringArgs items(lpszNewValue ? lpszNewValue : L"", g_chFM);
  // Each entity takes its new appointments in one merge, not one by one.
  std::vector<std::pair<CZELScheduleEntity*, std::vector<CZELScheduleAppt*>>> added;
  std::unordered_map<CZELScheduleEntity*, size_t> slot;
  // The list grows once for the whole text, then by its usual steps again.
  m_arrAppts.SetSize(m_arrAppts.GetSize(), items.GetCount());
  for (int i = 0; i < items.GetCount(); ++i) {
    CString strEntityId, strRecord;
    if (!SplitItem(items.GetAt(i), strEntityId, strRecord)) continue;
    auto pAppt = std::make_unique<CZELScheduleAppt>();
    pAppt->ParseRecord(strRecord, g_chVM, TRUE);
    CZELScheduleAppt* p = StoreNewAppt(std::move(pAppt));
    if (!p) continue;
    if (CZELScheduleEntity* pEntity = FindEntity(strEntityId)) {
      auto [it, bNew] = slot.emplace(pEntity, added.size());
      if (bNew) added.push_back({pEntity, {}});
      added[it->second].second.push_back(p);
      // A record is built only when it can be sent.
      if (CanBroadcast()) {
        CZELScheduleMsg record(m_strUserId);
        record.SetNewAppt(strEntityId, *p);
        Broadcast(record);
      }
    }
  }
  m_arrAppts.SetSize(m_arrAppts.GetSize(), 0);
  for (auto& [pEntity, appts] : added) pEntity->AddAppts(std::move(appts));
  if (m_pView) m_pView->Refresh();
  RefreshTreeAppts();
}

CZELScheduleAppt* CZELScheduleCtrl::StoreNewAppt(std::unique_ptr<CZELScheduleAppt> pAppt) {
  CZELScheduleAppt* pExisting = nullptr;
  if (m_mapAppts.Lookup(pAppt->m_strId, pExisting)) return nullptr;
  CZELScheduleAppt* p = pAppt.release();
  p->m_hTreeItem = nullptr;
  m_arrAppts.Add(p);
  m_mapAppts.SetAt(p->m_strId, p);
  return p;
}

void CZELScheduleCtrl::DeleteAppt(CZELScheduleAppt* pAppt) {
  if (m_pView) m_pView->ForgetAppt(pAppt);
  for (INT_PTR i = 0; i < m_arrAppts.GetSize(); ++i) {
    if (m_arrAppts[i] == pAppt) {
      m_arrAppts.RemoveAt(i);
      break;
    }
  }
  m_mapAppts.RemoveKey(pAppt->m_strId);
  if (HasTreeItem(pAppt) && m_wndTree.GetSafeHwnd()) {
    const HTREEITEM hItem = pAppt->m_hTreeItem;
    const bool bHilite = m_wndTree.GetDropHilightItem() == hItem;
    m_wndTree.DeleteItem(hItem);
    if (bHilite) m_wndTree.SelectDropTarget(nullptr);
    if (m_wndTree.GetSelectedItem() == hItem) m_wndTree.SelectItem(nullptr);
  }
  pAppt->m_hTreeItem = nullptr;
  if (CZELScheduleEntity* pEntity = pAppt->GetEntity()) pEntity->RemoveAppt(pAppt);
  delete pAppt;
}

void CZELScheduleCtrl::RemoveAppts(LPCTSTR lpszNewValue) {
  CStringArgs ids(lpszNewValue ? lpszNewValue : L"", g_chFM);
  for (int i = 0; i < ids.GetCount(); ++i) {
    const CString strId = ids.GetAt(i);
    CZELScheduleAppt* pAppt = FindAppt(strId);
    if (!pAppt) continue;
    DeleteAppt(pAppt);
    CZELScheduleMsg record(m_strUserId);
    record.SetRemoveAppt(strId);
    Broadcast(record);
  }
  if (m_pView) m_pView->Refresh();
  RefreshTreeAppts();
}

void CZELScheduleCtrl::AddTimeBlocks(LPCTSTR lpszNewValue) {
  CStringArgs items(lpszNewValue ? lpszNewValue : L"", g_chFM);
  for (int i = 0; i < items.GetCount(); ++i) {
    CString strEntityId, strRecord;
    if (!SplitItem(items.GetAt(i), strEntityId, strRecord)) continue;
    auto pBlock = std::make_unique<CZELScheduleNewTimeBlock>();
    pBlock->SetDefinition(strRecord, g_chVM);
    CZELScheduleNewTimeBlock* pExisting = nullptr;
    if (m_mapTimeBlocks.Lookup(pBlock->m_strId, pExisting)) continue;
    CZELScheduleNewTimeBlock* p = pBlock.release();
    m_arrTimeBlocks.Add(p);
    m_mapTimeBlocks.SetAt(p->m_strId, p);
    if (CZELScheduleEntity* pEntity = FindEntity(strEntityId)) {
      pEntity->AddNewTimeBlock(p);
      if (CanBroadcast()) {
        CZELScheduleMsg record(m_strUserId);
        record.SetNewTimeBlock(strEntityId, *p);
        Broadcast(record);
      }
    }
  }
  InvalidateView();
}

void CZELScheduleCtrl::RemoveTimeBlocks(LPCTSTR lpszNewValue) {
  CStringArgs ids(lpszNewValue ? lpszNewValue : L"", g_chFM);
  for (int i = 0; i < ids.GetCount(); ++i) {
    const CString strId = ids.GetAt(i);
    CZELScheduleNewTimeBlock* pBlock = nullptr;
    if (!m_mapTimeBlocks.Lookup(strId, pBlock)) continue;
    if (m_pView) m_pView->ForgetTimeBlock(pBlock);
    for (INT_PTR k = 0; k < m_arrTimeBlocks.GetSize(); ++k) {
      if (m_arrTimeBlocks[k] == pBlock) {
        m_arrTimeBlocks.RemoveAt(k);
        break;
      }
    }
    m_mapTimeBlocks.RemoveKey(strId);
    auto* pEntity =
        pBlock->m_pParent && pBlock->m_pParent->IsEntity() && !pBlock->m_pParent->IsNewTimeBlock()
            ? static_cast<CZELScheduleEntity*>(pBlock->m_pParent)
            : nullptr;
    if (pEntity) pEntity->RemoveNewTimeBlock(pBlock);
    delete pBlock;
    CZELScheduleMsg record(m_strUserId);
    record.SetRemoveTimeBlock(strId);
    Broadcast(record);
  }
  InvalidateView();
}

void CZELScheduleCtrl::EnsureVisible(LPCTSTR lpszIndex) {
  const CString strId(lpszIndex ? lpszIndex : L"");
  if (!m_pView) return;
  if (CZELScheduleAppt* pAppt = FindAppt(strId)) {
    m_pView->EnsureApptVisible(pAppt);
    // The view may have moved to another day: the pane and the tree follow.
    if (m_wndDatePicker.GetSafeHwnd()) {
      int nYear = 0, nMonth = 0, nDay = 0;
      CZELData::DaysToDate(m_pView->GetDate().GetDays(), nYear, nMonth, nDay);
      const COleDateTime day(nYear, nMonth, nDay, 0, 0, 0);
      m_wndDatePicker.SetSelRange(day, day);
      if (m_panes.m_bShowDatePicker) {
        m_wndDatePicker.EnsureVisible(day);
        m_pView->UpdateDatePicker();
      }
    }
    RefreshTreeAppts();
    // Looked up again: the refresh renews the tree items.
    pAppt = FindAppt(strId);
    if (pAppt && HasTreeItem(pAppt) && m_wndTree.GetSafeHwnd())
      m_wndTree.EnsureVisible(pAppt->m_hTreeItem);
    return;
  }
  if (CZELScheduleEntity* pEntity = FindEntity(strId)) m_pView->EnsureEntityVisible(pEntity);
}

double CZELScheduleCtrl::MapClientToTime(long nValue, long bRoundToNearestInterval) {
  return m_pView ? m_pView->MapClientToTime(nValue, bRoundToNearestInterval ? TRUE : FALSE) : 0.0;
}

long CZELScheduleCtrl::MapTimeToClient(double dValue, long bRoundToNearestInterval) {
  return m_pView ? m_pView->MapTimeToClient(dValue, bRoundToNearestInterval ? TRUE : FALSE) : 0;
}

void CZELScheduleCtrl::RepositionItem(LPCTSTR lpszEntity, LPCTSTR lpszNewGroup,
                                      LPCTSTR lpszBeforeItem) {
  CZELScheduleItem* pItem = FindItem(lpszEntity ? lpszEntity : L"");
  if (!pItem || !m_pRootGroup) return;
  CZELScheduleGroup* pTarget = m_pRootGroup;
  const CString strGroup(lpszNewGroup ? lpszNewGroup : L"");
  if (CZELScheduleItem* pNamed = strGroup.IsEmpty() ? nullptr : FindItem(strGroup)) {
    if (!pNamed->IsGroup()) return;
    pTarget = static_cast<CZELScheduleGroup*>(pNamed);
  }
  // A group is never moved into its own branch.
  for (CZELScheduleItem* p = pTarget; p; p = p->m_pParent)
    if (p == pItem) return;
  const CString strBefore(lpszBeforeItem ? lpszBeforeItem : L"");
  CZELScheduleItem* pAnchor = strBefore.IsEmpty() ? nullptr : FindItem(strBefore);
  if (pAnchor == pItem) pAnchor = nullptr;
  auto* pOwner = pItem->m_pParent && pItem->m_pParent->IsGroup()
                     ? static_cast<CZELScheduleGroup*>(pItem->m_pParent)
                     : nullptr;
  if (!pOwner || !pOwner->RemoveChild(pItem)) return;
  if (!pTarget->InsertChildBefore(pAnchor, pItem)) return;
  pItem->m_pParent = pTarget;
  if (m_wndTree.GetSafeHwnd() && HasTreeItem(pItem)) {
    HTREEITEM hAfter = TVI_LAST;
    if (pAnchor && HasTreeItem(pAnchor)) {
      const HTREEITEM hPrev = m_wndTree.GetPrevSiblingItem(pAnchor->m_hTreeItem);
      hAfter = hPrev ? hPrev : TVI_FIRST;
    }
    const HTREEITEM hParent =
        pTarget == m_pRootGroup || !HasTreeItem(pTarget) ? TVI_ROOT : pTarget->m_hTreeItem;
    const HTREEITEM hOld = pItem->m_hTreeItem;
    // The copy renews the items of the branch; the old one goes after.
    const HTREEITEM hNew = m_wndTree.CopyBranch(hOld, hParent, hAfter);
    RelinkBranch(m_wndTree, hOld, hNew);
    m_wndTree.DeleteItem(hOld);
  }
  if (m_pView) {
    m_pView->SetEntitiesFromGroup(m_pRootGroup);
    m_pView->Refresh();
    RefreshTreeEntities();
  }
}
