// CZELScheduleGroup: an inner node of the entity tree, holding its child
// entities and groups in tree order. The child list refers to items the
// control owns; the group deletes none of them.
#pragma once

#include "controls/schedule/model/ZELScheduleItem.h"
#include "mfc/core/Array.h"

class CZELScheduleGroup : public CZELScheduleItem {
 public:
  CZELScheduleGroup();
  // Frees the child list without looking at the children.
  ~CZELScheduleGroup() override;

  bool IsGroup() const override { return true; }
  bool IsAppt() const override { return false; }
  bool IsNewTimeBlock() const override { return false; }

  // Inserts pItem before the first child equal to pBefore, or at the end
  // when pBefore is no child (or null); false only for a null pItem. A
  // second insertion of the same item lists it twice.
  bool InsertChildBefore(CZELScheduleItem* pBefore, CZELScheduleItem* pItem);
  // Removes the first child equal to pItem; false when it is no child.
  bool RemoveChild(CZELScheduleItem* pItem);
  // Empties this group and every group below it; no item is deleted.
  void RemoveAllChildren();

  CArray<CZELScheduleItem*, CZELScheduleItem*> m_arrChildren;
};
