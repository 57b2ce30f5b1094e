// CZELTreeCtrl: the defaults for new items, kept in the tree's default item
// style. Their texts are those of the item properties of the same name;
// items made earlier keep their own styles.
#include "controls/tree/ZELTreeCtrl.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

BSTR ReadDefaultStyle(const CZELTreeItemStyle& style, int index) {
  CZELStringBuffer out;
  CZELTreeItem::WriteStyleProperty(index, style, out, g_chFM);
  return out.AllocSysString();
}

void WriteDefaultStyle(CZELTreeItemStyle& style, int index, LPCTSTR lpszValue) {
  CZELTreeItem::ApplyStyleProperty(index, lpszValue, g_chFM, style);
}

}  // namespace

#define ZEL_TREE_DEFAULT_TEXT(Name, index)                             \
  BSTR CZELTreeCtrl::GetDef##Name() {                                  \
    return ReadDefaultStyle(m_styleDefault, CZELTreeItem::index);      \
  }                                                                    \
  void CZELTreeCtrl::SetDef##Name(LPCTSTR lpszValue) {                 \
    WriteDefaultStyle(m_styleDefault, CZELTreeItem::index, lpszValue); \
  }
#define ZEL_TREE_DEFAULT_FLAG(Name, flag)                           \
  long CZELTreeCtrl::GetDef##Name() {                               \
    return m_styleDefault.HasFlag(CZELTreeItemStyle::flag) ? 1 : 0; \
  }                                                                 \
  void CZELTreeCtrl::SetDef##Name(long nValue) {                    \
    m_styleDefault.SetFlag(CZELTreeItemStyle::flag, nValue != 0);   \
  }

ZEL_TREE_DEFAULT_TEXT(Alignment, propAlignment)
ZEL_TREE_DEFAULT_TEXT(CheckBox, propCheckBox)
ZEL_TREE_DEFAULT_TEXT(Colors, propColors)
ZEL_TREE_DEFAULT_TEXT(Draggable, propDraggable)
ZEL_TREE_DEFAULT_TEXT(Droppable, propDroppable)
ZEL_TREE_DEFAULT_TEXT(Font, propFont)
ZEL_TREE_DEFAULT_TEXT(SwatchSize, propSwatchSize)
ZEL_TREE_DEFAULT_TEXT(Type, propType)
ZEL_TREE_DEFAULT_FLAG(Enabled, kEnabled)
ZEL_TREE_DEFAULT_FLAG(Expandable, kExpandable)
ZEL_TREE_DEFAULT_FLAG(Hyperlink, kHyperlink)
ZEL_TREE_DEFAULT_FLAG(Selectable, kSelectable)
ZEL_TREE_DEFAULT_FLAG(Visible, kVisible)
ZEL_TREE_DEFAULT_FLAG(CloseButton, kCloseButton)
#undef ZEL_TREE_DEFAULT_TEXT
#undef ZEL_TREE_DEFAULT_FLAG

long CZELTreeCtrl::GetDefHeight() { return m_styleDefault.m_nHeight; }
void CZELTreeCtrl::SetDefHeight(long nValue) {
  m_styleDefault.m_nHeight = static_cast<int>(nValue);
}

BSTR CZELTreeCtrl::GetDefSort() { return ReadDefaultStyle(m_styleDefault, CZELTreeItem::propSort); }
void CZELTreeCtrl::SetDefSort(LPCTSTR lpszValue) {
  // Unlike an item's sort, an empty text clears the direction too.
  if (lpszValue == nullptr || *lpszValue == L'\0') {
    m_styleDefault.SetFlags(CZELTreeItemStyle::kSorted | CZELTreeItemStyle::kSortAscending, 0);
    return;
  }
  WriteDefaultStyle(m_styleDefault, CZELTreeItem::propSort, lpszValue);
}

BSTR CZELTreeCtrl::GetDefSwatchPosition() {
  return ReadDefaultStyle(m_styleDefault, CZELTreeItem::propSwatchPosition);
}
void CZELTreeCtrl::SetDefSwatchPosition(LPCTSTR lpszValue) {
  if (lpszValue == nullptr || *lpszValue == L'\0') return;
  WriteDefaultStyle(m_styleDefault, CZELTreeItem::propSwatchPosition, lpszValue);
}
