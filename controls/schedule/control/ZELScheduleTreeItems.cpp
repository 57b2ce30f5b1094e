// Keeping the entity tree in step with the model.
#include "ZELScheduleTreeItems.h"

#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/ZELScheduleTime.h"

namespace {

// "Unassigned" without regard to the case of A to Z.
bool IsUnassignedText(const CString& text) {
  static const wchar_t kWord[] = L"unassigned";
  // The length test keeps the index inside kWord and rejects longer texts that merely begin with
  // the word.
  if (text.GetLength() != 10) return false;
  for (int i = 0; i < 10; ++i) {
    wchar_t ch = text[i];
    // Shifts A to Z alone: U is 20 places after A and becomes the letter 20 places after a, which
    // is u. Other characters are compared as they are.
    if (ch >= L'A' && ch <= L'Z') ch = static_cast<wchar_t>(ch - L'A' + L'a');
    if (ch != kWord[i]) return false;
  }
  return true;
}

HTREEITEM InsertAppt(CZELScheduleTree& tree, CZELScheduleAppt* pAppt, HTREEITEM hParent,
                     HTREEITEM hAfter) {
  // The item data is the pointer that GetItemObject later reads back as a CZELScheduleItem, so the
  // appointment must outlive its item or have the item deleted first.
  HTREEITEM h = tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM,
                                pAppt->GetFirstLine(), kZELScheduleApptImage, kZELScheduleApptImage,
                                0, 0, reinterpret_cast<LPARAM>(pAppt), hParent, hAfter);
  // The link back from model to tree. If the insertion fails it holds null, HasTreeItem says no,
  // and the next refresh tries again.
  pAppt->m_hTreeItem = h;
  return h;
}

// Appointments without an item hold null; the root stands for none as well.
bool HasTreeItem(const CZELScheduleItem* pItem) {
  return pItem->m_hTreeItem && pItem->m_hTreeItem != TVI_ROOT;
}

}  // namespace

// Works in two passes for each entity that has an item. The first walks the tree and deletes
// children outside the range; the second walks the entity's visible appointments and inserts,
// retitles or deletes their items. The first pass must clear m_hTreeItem for what it deletes, or
// the second would use a dead handle.
void ZELRefreshTreeAppts(CZELScheduleTree& tree,
                         const CArray<CZELScheduleItem*, CZELScheduleItem*>& items,
                         CZELDataDateTime from, CZELDataDateTime to) {
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    CZELScheduleItem* pItem = items[i];
    if (!pItem || pItem->IsGroup() || pItem->IsAppt()) continue;
    auto* pEntity = static_cast<CZELScheduleEntity*>(pItem);
    if (!HasTreeItem(pEntity)) continue;
    // Children that no longer belong go first.
    for (HTREEITEM h = tree.GetChildItem(pEntity->m_hTreeItem); h;) {
      // Fetched before any deletion, since a deleted item can no longer lead to its sibling.
      HTREEITEM hNext = tree.GetNextSiblingItem(h);
      CZELScheduleItem* pChild = tree.GetItemObject(h);
      if (!pChild) {
        tree.DeleteItem(h);
      } else if (pChild->IsAppt() && !static_cast<CZELScheduleAppt*>(pChild)->Overlaps(from, to)) {
        tree.DeleteItem(h);
        pChild->m_hTreeItem = nullptr;
      }
      h = hNext;
    }
    const auto& shown = pEntity->m_arrVisibleAppts;
    for (INT_PTR k = 0; k < shown.GetSize(); ++k) {
      CZELScheduleAppt* pAppt = shown[k];
      const bool bOverlaps = pAppt->Overlaps(from, to);
      if (bOverlaps && !HasTreeItem(pAppt)) {
        InsertAppt(tree, pAppt, pEntity->m_hTreeItem, TVI_SORT);
      } else if (bOverlaps) {
        tree.SetItemText(pAppt->m_hTreeItem, pAppt->GetFirstLine());
      } else if (HasTreeItem(pAppt)) {
        // An item directly under this entity was already dealt with by the first pass, so this
        // reaches one that hangs elsewhere in the tree.
        tree.DeleteItem(pAppt->m_hTreeItem);
        pAppt->m_hTreeItem = nullptr;
      }
    }
  }
  tree.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

bool ZELRefreshTreeEntities(CZELScheduleTree& tree,
                            const CArray<CZELScheduleItem*, CZELScheduleItem*>& items) {
  bool bRenewed = false;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    CZELScheduleItem* pItem = items[i];
    if (!pItem || pItem->IsGroup() || pItem->IsAppt() || !HasTreeItem(pItem)) continue;
    auto* pEntity = static_cast<CZELScheduleEntity*>(pItem);
    const HTREEITEM h = pEntity->m_hTreeItem;
    const CString text = pEntity->GetFirstLine();
    const int nCheck = pEntity->m_bChecked ? 1 : 0;
    // Compared as drawn, so that a colour given by a system index renews
    // only when the system's colour changed.
    const COLORREF clr = pEntity->GetTextColor().GetColor();
    const COLORREF clrHeld = tree.GetItemTextColor(h);
    const int nHeld = tree.GetItemCheck(h);
    // A held CLR_NONE counts as black, which is 0, so an entity whose colour is black is not
    // renewed for its colour alone.
    if (tree.GetItemText(h) == text && nHeld == nCheck &&
        (clrHeld == CLR_NONE ? 0 : clrHeld) == clr)
      continue;
    tree.SetItemText(h, text);
    // A held state of -1 means the item has no check box, and setting 0 or 1 would give it one.
    if (nHeld >= 0) tree.SetItemCheck(h, nCheck);
    tree.SetItemTextColor(h, clr);
    bRenewed = true;
  }
  if (bRenewed) tree.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  return bRenewed;
}

HTREEITEM ZELMoveApptItem(CZELScheduleTree& tree, HTREEITEM hDrag, HTREEITEM hTarget) {
  if (!hDrag || !hTarget) return nullptr;
  CZELScheduleAppt* pAppt = tree.GetItemAppt(hDrag);
  CZELScheduleEntity* pTarget = tree.GetItemEntity(hTarget);
  // A drop on the appointment's present entity ends here, before anything is deleted. Both model
  // pointers are fetched first because hDrag's item data goes with the item.
  if (!pAppt || !pTarget || pAppt->GetEntity() == pTarget) return nullptr;
  tree.DeleteItem(hDrag);
  pAppt->m_hTreeItem = nullptr;
  // The old entity has to be read before AddAppt puts the appointment under the new one.
  if (CZELScheduleEntity* pOld = pAppt->GetEntity()) {
    pOld->RemoveAppt(pAppt);
  } else {
    HTREEITEM hFirst = tree.GetRootItem();
    // hDrag is already deleted, so a root that held just this appointment now has no children and
    // can go. The text is compared because this root is recognised by its caption, and only the
    // first root is looked at.
    if (hFirst && IsUnassignedText(tree.GetItemText(hFirst)) && !tree.GetChildItem(hFirst))
      tree.DeleteItem(hFirst);
  }
  HTREEITEM hNew = InsertAppt(tree, pAppt, hTarget, TVI_LAST);
  pTarget->AddAppt(pAppt);
  // Selected after AddAppt, so a handler of the selection change finds the model already updated.
  if (hNew) tree.SelectItem(hNew);
  return hNew;
}
