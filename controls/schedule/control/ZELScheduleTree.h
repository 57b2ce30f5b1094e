// CZELScheduleTree: the Schedule's entity tree. Every item carries the
// model item it shows (group, entity or appointment) in its item data;
// only appointments are dragged, and only onto entities. The control
// hears of a drag and a drop through the schedule notifications, and
// moves the item itself on WM_MOVEAPPTITEM between an accepted
// "before drop" and the "after drop".
#pragma once

#include "ZELTree.h"

class CZELScheduleAppt;
class CZELScheduleEntity;
class CZELScheduleItem;

// To the tree's parent: wParam the dragged item, lParam the target item.
inline constexpr UINT WM_MOVEAPPTITEM = WM_USER + 1;

class CZELScheduleTree : public CZELTree {
  DECLARE_DYNAMIC(CZELScheduleTree)
 public:
  CZELScheduleTree() = default;
  ~CZELScheduleTree() override;

  // The model item an item shows, or null.
  CZELScheduleItem* GetItemObject(HTREEITEM hItem) const;
  CZELScheduleAppt* GetItemAppt(HTREEITEM hItem) const;
  CZELScheduleEntity* GetItemEntity(HTREEITEM hItem) const;

  // The owner of the appointment being dragged, when it is an entity.
  CZELScheduleEntity* m_pDragSourceEntity = nullptr;

  BOOL CanDrag(HTREEITEM hItem) override;
  BOOL CanDrop(HTREEITEM hDrag, HTREEITEM hTarget) override;
  BOOL OnBeginDrag(HTREEITEM hItem) override;
  void OnCancelDrag(HTREEITEM hItem) override;
  void OnDrop(HTREEITEM hDrag, HTREEITEM hTarget) override;
};
