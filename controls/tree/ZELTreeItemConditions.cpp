// What an item answers the Tree's conditions, and the Filter condition
// applied to an item and its relatives. Every walk keeps its own stack and
// evaluates each item at most once, whatever the depth of the tree.
#include <vector>

#include "controls/tree/ZELTreeItem.h"

// --- Condition values --------------------------------------------------------

CZELConditionValue CZELTreeItem::GetConditionValue(int id, int /*context*/) {
  switch (id) {
    case condChecked:
      return CZELConditionValue(HasState(kChecked) != FALSE);
    case condHot:
      return CZELConditionValue(HasState(kHot) != FALSE);
    case condEnabled:
      return CZELConditionValue(IsEnabled() != FALSE);
    case condSelected:
      return CZELConditionValue(HasState(kSelected) != FALSE);
    case condExpanded:
      return CZELConditionValue(IsExpanded() != FALSE);
    case condHasChildren:
      return CZELConditionValue(GetChildCount() > 0);
    case condHasOnlyBranches:
      return CZELConditionValue(HasOnlyBranches() != FALSE);
    case condHasOnlyLeaves:
      return CZELConditionValue(HasOnlyLeaves() != FALSE);
    case condLevel:
      return CZELConditionValue(m_nLevel + 1);
    case condClass:
      return CZELConditionValue(m_strClass);
    case condParentClass:
      return CZELConditionValue(GetParentClass());
    case condKey:
      return CZELConditionValue(m_strKey);
    case condParentKey:
      return CZELConditionValue(GetParentKey());
    case condText:
      return CZELConditionValue(GetText());
    default:
      return CZELConditionValue(false);
  }
}

CZELConditionValue CZELTreeItem::GetFieldValue(LPCWSTR name, int /*context*/) {
  const LPCWSTR key = name ? name : L"";
  for (const CZELTreeItem* item = this; item; item = item->m_pParent) {
    CString value;
    if (item->m_mapFields.Lookup(item->m_mapFields.NormalizeKey(key), value))
      return CZELConditionValue(value);
  }
  return CZELConditionValue(false);
}

// --- Filter ------------------------------------------------------------------

bool CZELTreeItem::HasFilter(const CZELCondition* filter) {
  // A text that did not compile leaves the condition empty: no filter.
  return filter && !filter->IsEmpty() && !filter->GetText().IsEmpty();
}

int CZELTreeItem::Evaluate(const CZELCondition& filter) {
  bool result = false;
  if (!CZELConditionEngine::Evaluate(filter, &result, this, 0)) return -1;
  return result ? 1 : 0;
}

bool CZELTreeItem::AnyChildMatches(const CZELCondition& filter, const CZELTreeItem* skip) {
  std::vector<CZELTreeItem*> pending;
  // Reversed onto the stack, so that children are searched in order.
  for (int i = GetChildCount() - 1; i >= 0; --i)
    if (m_arrChildren[i] != skip) pending.push_back(m_arrChildren[i]);
  while (!pending.empty()) {
    CZELTreeItem* item = pending.back();
    pending.pop_back();
    const int result = item->Evaluate(filter);
    if (result == 1) return true;
    // A failed evaluation is no match, and nothing below it is searched.
    if (result == 0)
      for (int i = item->GetChildCount() - 1; i >= 0; --i)
        pending.push_back(item->m_arrChildren[i]);
  }
  return false;
}

bool CZELTreeItem::Matches(const CZELCondition& filter) {
  const int result = Evaluate(filter);
  return result == 1 || (result == 0 && AnyChildMatches(filter, nullptr));
}

BOOL CZELTreeItem::AnyDescendantMatches(const CZELCondition* filter) {
  return HasFilter(filter) && AnyChildMatches(*filter, nullptr);
}

BOOL CZELTreeItem::IsVisible(const CZELCondition* filter) {
  if (!GetStyle().HasFlag(CZELTreeItemStyle::kVisible)) return FALSE;
  if (!HasFilter(filter)) return TRUE;
  // Hidden only when the evaluation succeeds with false and no descendant
  // matches.
  if (Evaluate(*filter) != 0) return TRUE;
  return GetChildCount() > 0 && AnyChildMatches(*filter, nullptr);
}

BOOL CZELTreeItem::HasHiddenAncestor(const CZELCondition* filter) {
  const bool hasFilter = HasFilter(filter);
  // Whether the item below the ancestor matches (-1 not yet known): an
  // ancestor's descendants are that item's subtree and its siblings'.
  CZELTreeItem* below = this;
  int belowMatches = -1;
  for (CZELTreeItem* ancestor = m_pParent; ancestor;
       below = ancestor, ancestor = ancestor->m_pParent) {
    if (!ancestor->GetStyle().HasFlag(CZELTreeItemStyle::kVisible)) return TRUE;
    if (!hasFilter) continue;
    const int result = ancestor->Evaluate(*filter);
    if (result != 0) {
      // Shown; a failed evaluation is no match for the ancestors above.
      belowMatches = result == 1 ? 1 : 0;
      continue;
    }
    if (belowMatches < 0) belowMatches = below->Matches(*filter) ? 1 : 0;
    if (belowMatches == 0 && !ancestor->AnyChildMatches(*filter, below)) return TRUE;
    belowMatches = 1;
  }
  return FALSE;
}

BOOL CZELTreeItem::HasVisibleDescendant(const CZELCondition* filter) {
  const bool hasFilter = HasFilter(filter);
  // Depth first in child order. An item that is not shown at once (Visible
  // off, or false for the filter) is searched below; one whose evaluation is
  // false is shown as soon as something below it matches, which is passed up
  // the path of such items.
  struct Entry {
    CZELTreeItem* item;
    int parent;  // index of the parent's entry in path, -1 for a child of this item
  };
  struct PathItem {
    CZELTreeItem* item;
    int parent;
    int result;  // the evaluation: 0 false, 1 true, -1 failed
    bool matches;
  };
  std::vector<Entry> pending;
  std::vector<PathItem> path;
  for (int i = GetChildCount() - 1; i >= 0; --i) pending.push_back({m_arrChildren[i], -1});
  while (!pending.empty()) {
    const Entry entry = pending.back();
    pending.pop_back();
    CZELTreeItem* item = entry.item;
    const bool visibleFlag = item->GetStyle().HasFlag(CZELTreeItemStyle::kVisible) != FALSE;
    if (!hasFilter) {
      if (visibleFlag) return TRUE;
    } else {
      const int result = item->Evaluate(*filter);
      if (visibleFlag && result != 0) return TRUE;
      if (result == 1) {
        // A match: every ancestor on the path whose evaluation was false now
        // matches as well and is shown when its Visible flag is set; a failed
        // one stops the match going further up.
        for (int p = entry.parent; p >= 0 && path[p].result == 0 && !path[p].matches;
             p = path[p].parent) {
          path[p].matches = true;
          if (path[p].item->GetStyle().HasFlag(CZELTreeItemStyle::kVisible)) return TRUE;
        }
      }
      if (item->GetChildCount() == 0) continue;
      path.push_back({item, entry.parent, result, result == 1});
    }
    if (!hasFilter) path.push_back({item, entry.parent, 0, false});
    const int self = static_cast<int>(path.size()) - 1;
    for (int i = item->GetChildCount() - 1; i >= 0; --i)
      pending.push_back({item->m_arrChildren[i], self});
  }
  return FALSE;
}
