#include "controls/schedule/model/ZELScheduleGroup.h"

#include <vector>

CZELScheduleGroup::CZELScheduleGroup() = default;

// Only the group's own list: its children may be gone already (the control
// deletes items in an order of its own), so the destructor never reaches
// through the list.
CZELScheduleGroup::~CZELScheduleGroup() = default;

bool CZELScheduleGroup::InsertChildBefore(CZELScheduleItem* pBefore, CZELScheduleItem* pItem) {
  if (!pItem) return false;
  for (INT_PTR i = 0; i < m_arrChildren.GetSize(); ++i) {
    if (m_arrChildren[i] == pBefore) {
      m_arrChildren.InsertAt(i, pItem);
      return true;
    }
  }
  m_arrChildren.Add(pItem);
  return true;
}

bool CZELScheduleGroup::RemoveChild(CZELScheduleItem* pItem) {
  for (INT_PTR i = 0; i < m_arrChildren.GetSize(); ++i) {
    if (m_arrChildren[i] == pItem) {
      m_arrChildren.RemoveAt(i);
      return true;
    }
  }
  return false;
}

void CZELScheduleGroup::RemoveAllChildren() {
  // The host decides how deep the tree is: an explicit stack instead of
  // recursion. A group is emptied once; meeting it again finds no children,
  // so even a group listed below itself ends the walk.
  std::vector<CZELScheduleGroup*> pending{this};
  while (!pending.empty()) {
    CZELScheduleGroup* group = pending.back();
    pending.pop_back();
    for (INT_PTR i = 0; i < group->m_arrChildren.GetSize(); ++i) {
      CZELScheduleItem* child = group->m_arrChildren[i];
      if (child && child->IsGroup()) pending.push_back(static_cast<CZELScheduleGroup*>(child));
    }
    group->m_arrChildren.RemoveAll();
  }
}
