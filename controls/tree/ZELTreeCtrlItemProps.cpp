// CZELTreeCtrl: the item properties by key. The index names an item (any
// case; empty: the root) or, as "All", every item of the tree: a read gives
// the text all items share, a write gives every item the value. The item
// reads and writes the texts; the tree keeps its layout, selection and
// focus in step. Writes fire no events.
#include <deque>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

// Tree-side read-only properties, beside the item's own indexes.
enum : int {
  kPropChildren = CZELTreeItem::kPropertyCount,
  kPropParent,
  kPropParentIsRoot,
};

BOOL IsAll(LPCWSTR lpszIndex) { return lpszIndex != nullptr && ::_wcsicmp(lpszIndex, L"All") == 0; }

// "key;field": the key before the first ";", the field name after it.
void SplitFieldIndex(LPCWSTR lpszIndex, CString& key, CString& field) {
  field = CZELTreeCtrl::TextOf(lpszIndex);
  key = SplitFirst(field, L';');
}

// The text of one property of one item.
CString ReadOneItem(CZELTreeItem* pItem, int nProperty, LPCWSTR lpszField,
                    const CZELCondition* pFilter, CZELTreeItem* pRoot) {
  CString s;
  switch (nProperty) {
    case kPropChildren:
      for (int i = 0; i < pItem->GetChildCount(); ++i) {
        if (i > 0) s += g_chFM;
        s += pItem->GetChild(i)->GetKey();
      }
      return s;
    case kPropParent:
      if (pItem->GetParent() != nullptr && pItem->GetParent() != pRoot)
        s = pItem->GetParent()->GetKey();
      return s;
    case kPropParentIsRoot:
      return pItem->GetParent() == pRoot ? L"1" : L"0";
    default: {
      CZELStringBuffer out;
      pItem->GetProperty(nProperty, lpszField, out, g_chFM, pFilter);
      return out.GetString();
    }
  }
}

}  // namespace

// --- Reading and writing ------------------------------------------------------

CString CZELTreeCtrl::ReadItemProperty(LPCWSTR lpszIndex, int nProperty) {
  CString key = TextOf(lpszIndex), field;
  if (nProperty == CZELTreeItem::propField) SplitFieldIndex(lpszIndex, key, field);
  if (!IsAll(key)) {
    CZELTreeItem* pItem = FindItem(key);
    return pItem != nullptr ? ReadOneItem(pItem, nProperty, field, &m_condFilter, &m_itemRoot)
                            : CString();
  }
  if (m_itemRoot.GetChildCount() == 0) return CString();
  // Level by level; the first difference ends the walk.
  const CString candidate =
      ReadOneItem(m_itemRoot.GetChild(0), nProperty, field, &m_condFilter, &m_itemRoot);
  std::deque<CZELTreeItem*> queue;
  for (int i = 0; i < m_itemRoot.GetChildCount(); ++i) queue.push_back(m_itemRoot.GetChild(i));
  while (!queue.empty()) {
    CZELTreeItem* p = queue.front();
    queue.pop_front();
    if (ReadOneItem(p, nProperty, field, &m_condFilter, &m_itemRoot).CompareNoCase(candidate) != 0)
      return CString();
    for (int i = 0; i < p->GetChildCount(); ++i) queue.push_back(p->GetChild(i));
  }
  return candidate;
}

void CZELTreeCtrl::WriteItemProperty(LPCWSTR lpszIndex, int nProperty, LPCWSTR lpszValue,
                                     int nEffect) {
  CString key = TextOf(lpszIndex), field;
  if (nProperty == CZELTreeItem::propField) SplitFieldIndex(lpszIndex, key, field);
  // The root takes no item property; its sort is RootSort.
  if (key.IsEmpty()) return;
  const BOOL all = IsAll(key);
  CZELTreeItem* pItem = all ? nullptr : FindItem(key);
  if (!all && pItem == nullptr) return;
  if (!all) {
    pItem->SetProperty(nProperty, field, lpszValue, g_chFM);
  } else {
    // Parents before their children, children in order.
    std::vector<CZELTreeItem*> stack;
    for (int i = m_itemRoot.GetChildCount() - 1; i >= 0; --i)
      stack.push_back(m_itemRoot.GetChild(i));
    while (!stack.empty()) {
      CZELTreeItem* p = stack.back();
      stack.pop_back();
      p->SetProperty(nProperty, field, lpszValue, g_chFM);
      for (int i = p->GetChildCount() - 1; i >= 0; --i) stack.push_back(p->GetChild(i));
    }
  }

  // Selection and focus upkeep, no events.
  switch (nProperty) {
    case CZELTreeItem::propEnabled:
      if (m_pFocusItem != nullptr && !m_pFocusItem->IsEnabled()) SetFocusItem(nullptr);
      InvalidateSelectedItems();
      m_selection.RemoveDisabled();
      break;
    case CZELTreeItem::propSelectable:
    case CZELTreeItem::propItem:
      InvalidateSelectedItems();
      m_selection.RemoveUnselectable();
      break;
    case CZELTreeItem::propVisible:
      InvalidateSelectedItems();
      m_selection.RemoveFiltered();
      break;
    case CZELTreeItem::propExpanded:
      if (ArgToInt(TextOf(lpszValue)) == 0) AfterCollapse();
      break;
    default:
      break;
  }

  switch (nEffect) {
    case kItemMeasure:
      if (all) {
        RemeasureAll();
      } else {
        pItem->SetMeasuredWidth(0);
        RebuildShownItems();
      }
      break;
    case kItemRebuild:
      RebuildShownItems();
      break;
    default:
      break;
  }
  if (all)
    InvalidateIfRedraw();
  else
    InvalidateItem(pItem);
}

void CZELTreeCtrl::AfterCollapse() {
  if (m_nSelectBehavior == kSelectSingle) {
    CZELTreeItem* pFormer = nullptr;
    for (int i = 0; i < m_selection.GetCount() && pFormer == nullptr; ++i)
      if (m_selection.GetAt(i)->IsHidden()) pFormer = m_selection.GetAt(i);
    InvalidateSelectedItems();
    if (m_selection.RemoveCollapsed() > 0 && pFormer != nullptr) {
      CZELTreeItem* p = pFormer->GetParent();
      while (p != nullptr && p != &m_itemRoot && p->IsHidden()) p = p->GetParent();
      if (p != nullptr && p != &m_itemRoot) m_selection.Select(p);
    }
    InvalidateSelectedItems();
  }
  while (m_pFocusItem != nullptr && m_pFocusItem->IsHidden()) {
    CZELTreeItem* pParent = m_pFocusItem->GetParent();
    SetFocusItem(pParent != &m_itemRoot ? pParent : nullptr);
  }
}

// --- The dispatch members ----------------------------------------------------

#define ZEL_TREE_ITEM_PROPERTY(Name, index, effect)                           \
  BSTR CZELTreeCtrl::GetItem##Name(LPCTSTR lpszIndex) {                       \
    return ReadItemProperty(lpszIndex, CZELTreeItem::index).AllocSysString(); \
  }                                                                           \
  void CZELTreeCtrl::SetItem##Name(LPCTSTR lpszIndex, LPCTSTR lpszValue) {    \
    WriteItemProperty(lpszIndex, CZELTreeItem::index, lpszValue, effect);     \
  }
#define ZEL_TREE_ITEM_READONLY(Name, index)                     \
  BSTR CZELTreeCtrl::GetItem##Name(LPCTSTR lpszIndex) {         \
    return ReadItemProperty(lpszIndex, index).AllocSysString(); \
  }                                                             \
  void CZELTreeCtrl::SetItem##Name(LPCTSTR, LPCTSTR) { SetNotSupported(); }

ZEL_TREE_ITEM_PROPERTY(, propItem, kItemMeasure)
ZEL_TREE_ITEM_PROPERTY(Alignment, propAlignment, kItemRepaint)
ZEL_TREE_ITEM_PROPERTY(CheckBox, propCheckBox, kItemMeasure)
ZEL_TREE_ITEM_PROPERTY(Checked, propChecked, kItemRepaint)
ZEL_TREE_ITEM_READONLY(Children, kPropChildren)
ZEL_TREE_ITEM_PROPERTY(Class, propClass, kItemRepaint)
ZEL_TREE_ITEM_PROPERTY(Colors, propColors, kItemRepaint)
ZEL_TREE_ITEM_PROPERTY(Draggable, propDraggable, kItemRepaint)
ZEL_TREE_ITEM_READONLY(Dragging, CZELTreeItem::propDragging)
ZEL_TREE_ITEM_PROPERTY(Droppable, propDroppable, kItemRepaint)
ZEL_TREE_ITEM_PROPERTY(Enabled, propEnabled, kItemRepaint)
ZEL_TREE_ITEM_PROPERTY(Expandable, propExpandable, kItemRepaint)
ZEL_TREE_ITEM_PROPERTY(Expanded, propExpanded, kItemRebuild)
ZEL_TREE_ITEM_PROPERTY(Font, propFont, kItemMeasure)
// A new height moves every row below.
ZEL_TREE_ITEM_PROPERTY(Height, propHeight, kItemRebuild)
ZEL_TREE_ITEM_READONLY(Hot, CZELTreeItem::propHot)
ZEL_TREE_ITEM_PROPERTY(Hyperlink, propHyperlink, kItemRepaint)
// The image's width is part of the item's.
ZEL_TREE_ITEM_PROPERTY(ImageText, propImage, kItemMeasure)
ZEL_TREE_ITEM_READONLY(Parent, kPropParent)
ZEL_TREE_ITEM_PROPERTY(Selectable, propSelectable, kItemRepaint)
ZEL_TREE_ITEM_READONLY(Selected, CZELTreeItem::propSelected)
// A sorting item has sorted its children: they show in the new order.
ZEL_TREE_ITEM_PROPERTY(Sort, propSort, kItemRebuild)
ZEL_TREE_ITEM_PROPERTY(SwatchColor, propSwatchColor, kItemMeasure)
ZEL_TREE_ITEM_PROPERTY(SwatchPosition, propSwatchPosition, kItemRepaint)
ZEL_TREE_ITEM_PROPERTY(SwatchSize, propSwatchSize, kItemMeasure)
ZEL_TREE_ITEM_PROPERTY(Text, propText, kItemMeasure)
// The conversion formats the text.
ZEL_TREE_ITEM_PROPERTY(Type, propType, kItemMeasure)
ZEL_TREE_ITEM_PROPERTY(Visible, propVisible, kItemRebuild)
ZEL_TREE_ITEM_PROPERTY(Field, propField, kItemRepaint)
ZEL_TREE_ITEM_PROPERTY(Fields, propFields, kItemRepaint)
ZEL_TREE_ITEM_PROPERTY(CloseButton, propCloseButton, kItemMeasure)
#undef ZEL_TREE_ITEM_PROPERTY
#undef ZEL_TREE_ITEM_READONLY

long CZELTreeCtrl::GetItemParentIsRoot(LPCTSTR lpszIndex) {
  return ReadItemProperty(lpszIndex, kPropParentIsRoot) == L"1" ? 1 : 0;
}
void CZELTreeCtrl::SetItemParentIsRoot(LPCTSTR, long) { SetNotSupported(); }
