// CZELTreeCtrl: the automation methods that fill, move, remove, sort and
// re-key items, the item list text they read and write, and the removal of
// one item with everything that points into it.
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "controls/tree/ZELTreeItemSet.h"
#include "controls/tree/ZELTreeItemStyleManager.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

CString UpperKey(LPCWSTR text) {
  CString s(text != nullptr ? text : L"");
  s.MakeUpper();
  return s;
}

// The items of text between delimiters d; an empty text gives none.
void Split(LPCWSTR text, WCHAR d, CStringArray& parts) {
  SplitString(CString(text != nullptr ? text : L""), d, parts);
}

// The records of text at fm that have a field after the level (at vm):
// the most keys the text can add.
INT_PTR CountKeyedRecords(LPCWSTR text, WCHAR fm, WCHAR vm) {
  INT_PTR count = 0;
  bool keyed = false;
  for (LPCWSTR p = text;; ++p) {
    if (*p == vm) {
      keyed = true;
    } else if (*p == fm || *p == L'\0') {
      if (keyed) ++count;
      keyed = false;
      if (*p == L'\0') return count;
    }
  }
}

BOOL IsSelfOrAncestorOf(const CZELTreeItem* pItem, const CZELTreeItem* pOf) {
  for (const CZELTreeItem* p = pOf; p != nullptr; p = p->GetParent())
    if (p == pItem) return TRUE;
  return FALSE;
}

// Widths are measured per level; a moved subtree is measured again.
void ResetWidths(CZELTreeItem* pItem) {
  std::vector<CZELTreeItem*> stack{pItem};
  while (!stack.empty()) {
    CZELTreeItem* p = stack.back();
    stack.pop_back();
    p->SetMeasuredWidth(0);
    for (int i = 0; i < p->GetChildCount(); ++i) stack.push_back(p->GetChild(i));
  }
}

// Left, top, width and height at @FM; empty for an empty rectangle.
CString RectText(const CRect& rc) {
  CString text;
  const WCHAR fm = g_chFM;
  if (!rc.IsRectEmpty())
    text.Format(L"%d%c%d%c%d%c%d", rc.left, fm, rc.top, fm, rc.Width(), fm, rc.Height());
  return text;
}

}  // namespace

int CZELTreeCtrl::ParseAction(LPCWSTR lpszAction) {
  if (lpszAction == nullptr || (*lpszAction != L'A' && *lpszAction != L'a')) return kActionBefore;
  return lpszAction[1] == L'F' || lpszAction[1] == L'f' ? kActionAfter : kActionAdd;
}

void CZELTreeCtrl::RemoveItem(CZELTreeItem* pItem) {
  CZELTreeItem* items[] = {pItem};
  RemoveSubtrees(items, 1);
}

void CZELTreeCtrl::RemoveSubtrees(CZELTreeItem* const* ppItems, INT_PTR count) {
  // Each item is visited once however the list nests, and each parent's
  // children are compacted once, so removing many items costs linear time.
  CZELTreeItemSet doomed(static_cast<size_t>(count));
  std::vector<CZELTreeItem*> tops;
  std::vector<CZELTreeItem*> stack;
  for (INT_PTR i = 0; i < count; ++i) {
    CZELTreeItem* pItem = ppItems[i];
    if (pItem == nullptr || pItem == &m_itemRoot || pItem->GetParent() == nullptr ||
        doomed.Contains(pItem))
      continue;
    tops.push_back(pItem);
    stack.push_back(pItem);
    while (!stack.empty()) {
      CZELTreeItem* p = stack.back();
      stack.pop_back();
      if (!doomed.Insert(p)) continue;  // an earlier listed item
      m_mapItems.RemoveKey(CZELTreeKeyMap::Normalize(p->GetKey()), p);
      for (int c = 0; c < p->GetChildCount(); ++c) stack.push_back(p->GetChild(c));
    }
  }
  if (tops.empty()) return;
  const BOOL bTooltipGoes = doomed.Contains(m_pTooltipItem);
  CZELTreeItem** pointers[] = {&m_pFocusItem,      &m_pHotItem,       &m_pDropOnItem,
                               &m_pDropBeforeItem, &m_pDropAfterItem, &m_pTooltipItem,
                               &m_pEditItem};
  for (CZELTreeItem** pp : pointers)
    if (doomed.Contains(*pp)) *pp = nullptr;
  if (bTooltipGoes) m_tooltip.Hide();
  if (doomed.Contains(m_pBalloonItem)) {
    m_pBalloonItem = nullptr;
    HideCallOut();
  }
  if (m_pEditItem == nullptr && m_editManager.IsEditing())
    m_editManager.GetCurrent().ShowWindow(SW_HIDE);
  m_selection.RemoveAll(doomed);
  // Whichever drag listed them (a drag the host cancelled at its start
  // names no source but keeps its list).
  DragState& drag = GetDragState();
  {
    INT_PTR kept = 0;
    for (INT_PTR i = 0; i < drag.items.GetSize(); ++i)
      if (!doomed.Contains(drag.items[i])) drag.items[kept++] = drag.items[i];
    drag.items.SetSize(kept);
  }
  // Only the outermost removed items leave their parents' lists: the
  // removed children of a parent that stays are listed items.
  std::vector<CZELTreeItem*> detached;
  std::vector<CZELTreeItem*> parents;
  for (CZELTreeItem* p : tops) {
    if (doomed.Contains(p->GetParent())) continue;
    detached.push_back(p);
    parents.push_back(p->GetParent());
  }
  CZELTreeItemSet compacted(parents.size());
  for (CZELTreeItem* parent : parents)
    if (compacted.Insert(parent)) parent->DetachChildren(doomed);
  for (const CZELTreeItem* p : detached) delete p;
}

void CZELTreeCtrl::RemoveItemsByKeys(LPCWSTR lpszKeys, WCHAR d) {
  // The keys are read where they stand.
  std::vector<CZELTreeItem*> items;
  for (LPCWSTR key = lpszKeys != nullptr ? lpszKeys : L""; *key != L'\0';) {
    LPCWSTR end = key;
    while (*end != L'\0' && *end != d) ++end;
    if (end != key)
      if (CZELTreeItem* p = FindItem(key, static_cast<size_t>(end - key))) items.push_back(p);
    key = *end == d ? end + 1 : end;
  }
  RemoveSubtrees(items.data(), static_cast<INT_PTR>(items.size()));
}

BOOL CZELTreeCtrl::ParseItemList(LPCWSTR lpszText, CZELTreeItem* pDest,
                                 CZELTreeItemList& newItems) {
  newItems.RemoveAll();
  const WCHAR fm = g_chFM;
  const WCHAR vm = g_chVM;
  CZELTreeItem tempRoot;
  CZELTreeItem* pParent = &tempRoot;
  CZELTreeItem* pPrevious = nullptr;
  int nLevel = 1;
  // The records are read where they stand; the key map is made once for
  // as many keys as there are records with a key field.
  LPCWSTR text = lpszText != nullptr ? lpszText : L"";
  m_mapItems.Reserve(m_mapItems.GetCount() + CountKeyedRecords(text, fm, vm));
  // Every new item starts on the listed twin of the default style, found once.
  CZELTreeItemStyle* pShared = CZELTreeItemStyleManager::Get().AcquireStyle(m_styleDefault);
  for (LPCWSTR record = text; *record != L'\0';) {
    LPCWSTR end = record;
    while (*end != L'\0' && *end != fm) ++end;
    LPCWSTR next = *end == fm ? end + 1 : end;
    if (end == record) {
      record = next;
      continue;
    }
    // _wtoi stops at a delimiter (none is a digit or a blank): the record
    // needs no copy of its own.
    const int level = _wtoi(record);
    LPCWSTR keyStart = wmemchr(record, vm, static_cast<size_t>(end - record));
    if (keyStart == nullptr) {
      record = next;
      continue;
    }
    ++keyStart;
    LPCWSTR keyEnd = wmemchr(keyStart, vm, static_cast<size_t>(end - keyStart));
    const CString key(keyStart,
                      static_cast<int>((keyEnd != nullptr ? keyEnd : end) - keyStart));
    record = next;
    // An item without a key could never be found again: the empty key
    // names the root to every keyed member, and its events would report
    // the root's key.
    if (key.IsEmpty()) continue;
    if (level > nLevel && pPrevious != nullptr && pPrevious != pParent) {
      pParent = pPrevious;
      ++nLevel;
    } else {
      while (level < nLevel && pParent != &tempRoot) {
        pParent = pParent->GetParent();
        --nLevel;
      }
    }
    if (CZELTreeItem* pOld = FindItem(key); pOld != nullptr && pOld->GetParent() != nullptr) {
      // Removing the destination or the parent being filled would lose the
      // new items; the existing item stays.
      if (IsSelfOrAncestorOf(pOld, pParent) || IsSelfOrAncestorOf(pOld, pDest)) continue;
      if (pPrevious != nullptr && IsSelfOrAncestorOf(pOld, pPrevious)) pPrevious = nullptr;
      RemoveItem(pOld);
    }
    CZELTreeItem* pItem = new CZELTreeItem(key, pShared, m_bDefExpanded);
    if (keyEnd != nullptr) pItem->Parse(keyEnd + 1, static_cast<int>(end - keyEnd - 1), vm);
    if (AddItem(pParent, pItem) < 0) {
      delete pItem;
      continue;
    }
    pPrevious = pItem;
  }
  CZELTreeItemStyleManager::Get().ReleaseStyle(&pShared);
  for (int i = 0; i < tempRoot.GetChildCount(); ++i) newItems.Add(tempRoot.GetChild(i));
  tempRoot.RemoveAllChildren(FALSE);
  return newItems.GetSize() > 0;
}

void CZELTreeCtrl::AddItems(LPCTSTR lpszDestItem, LPCTSTR lpszNewItems) {
  CZELTreeItem* pDest = FindItem(lpszDestItem);
  if (pDest == nullptr) return;
  ForgetLayout();
  CZELTreeItemList items;
  ParseItemList(lpszNewItems, pDest, items);
  for (INT_PTR i = 0; i < items.GetSize(); ++i)
    if (pDest->AddChild(items[i]) < 0) RemoveItem(items[i]);
  RebuildShownItems();
}

void CZELTreeCtrl::InsertItems(LPCTSTR lpszDestItem, LPCTSTR lpszNewItems, LPCTSTR lpszAction) {
  CZELTreeItem* pDest = FindItem(lpszDestItem);
  if (pDest == nullptr || pDest == &m_itemRoot || pDest->GetParent() == nullptr) return;
  const BOOL bAfter = lpszAction != nullptr && (*lpszAction == L'A' || *lpszAction == L'a');
  ForgetLayout();
  CZELTreeItemList items;
  ParseItemList(lpszNewItems, pDest, items);
  CZELTreeItem* pParent = pDest->GetParent();
  for (INT_PTR i = 0; i < items.GetSize(); ++i)
    pParent->InsertChild(pDest->GetIndex(), items[i], !bAfter);
  RebuildShownItems();
}

void CZELTreeCtrl::FindItems(LPCWSTR lpszKeys, WCHAR d, CZELTreeItemList& items) {
  CStringArray keys;
  Split(lpszKeys, d, keys);
  for (INT_PTR k = 0; k < keys.GetSize(); ++k)
    if (!keys[k].IsEmpty())
      if (CZELTreeItem* p = FindItem(keys[k])) items.Add(p);
}

void CZELTreeCtrl::MoveItems(LPCTSTR lpszItems, LPCTSTR lpszDestItem, LPCTSTR lpszAction) {
  CZELTreeItem* pDest = FindItem(lpszDestItem);
  if (pDest == nullptr) return;
  CZELTreeItemList items;
  FindItems(lpszItems, g_chFM, items);
  ForgetLayout();
  MoveItemsWithin(items, pDest, ParseAction(lpszAction));
  RebuildShownItems();
}

void CZELTreeCtrl::MoveItemsWithin(const CZELTreeItemList& items, CZELTreeItem* pDestItem,
                                   int position) {
  if (pDestItem == nullptr) return;
  // Before and After need a parent to place the items in.
  if (position != kActionAdd && pDestItem->GetParent() == nullptr) return;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    CZELTreeItem* p = items[i];
    if (p == nullptr || p->GetParent() == nullptr || IsSelfOrAncestorOf(p, pDestItem)) continue;
    p->Detach();
    if (position == kActionAdd)
      pDestItem->AddChild(p);
    else
      pDestItem->GetParent()->InsertChild(pDestItem->GetIndex(), p, position == kActionBefore);
    ResetWidths(p);
  }
}

void CZELTreeCtrl::RemoveItems(LPCTSTR lpszItems) {
  ForgetLayout();
  RemoveItemsByKeys(lpszItems, g_chFM);
  RebuildShownItems();
}

void CZELTreeCtrl::EnsureVisibleByKey(LPCTSTR lpszIndex) {
  if (CZELTreeItem* p = FindItem(lpszIndex)) EnsureVisible(p);
}

BSTR CZELTreeCtrl::GetItemRect(LPCTSTR lpszItem) {
  CZELTreeItem* p = FindItem(lpszItem);
  const CRect rc = p != nullptr && p != &m_itemRoot ? GetItemRowRect(p) : CRect();
  return RectText(rc).AllocSysString();
}

BSTR CZELTreeCtrl::GetItemRectEx(LPCTSTR lpszItem, LPCTSTR lpszType) {
  CZELTreeItem* p = FindItem(lpszItem);
  if (p == nullptr || p == &m_itemRoot || p->GetLocale() == nullptr || GetSafeHwnd() == nullptr)
    return CString().AllocSysString();
  // The parts' rectangles are those of the last painting.
  UpdateWindow();
  const CZELTreeLocale* row = p->GetLocale();
  if (row == nullptr) return CString().AllocSysString();
  CString type = CString(lpszType != nullptr ? lpszType : L"").Left(3);
  type.MakeUpper();
  const struct {
    LPCWSTR name;
    const CRect* rect;
  } parts[] = {{L"BUT", &row->m_rcExpander}, {L"CHE", &row->m_rcCheckBox},
               {L"CON", &row->m_rcItem},     {L"EDI", &row->m_rcTextRight},
               {L"IMA", &row->m_rcImage},    {L"SEL", &row->m_rcContent},
               {L"SWA", &row->m_rcSwatch},   {L"TEX", &row->m_rcText}};
  CRect rc;
  for (const auto& part : parts)
    if (type == part.name) rc = *part.rect;
  return RectText(rc).AllocSysString();
}

void CZELTreeCtrl::Sort(LPCTSTR lpszIndex, LPCTSTR lpszDirection, long nSubChildren) {
  const BOOL bAscending =
      lpszDirection == nullptr || (*lpszDirection != L'D' && *lpszDirection != L'd');
  if (CZELTreeItem* p = FindItem(lpszIndex)) p->SortChildrenBy(bAscending, nSubChildren != 0);
  ForgetLayout();
  RebuildShownItems();
}

void CZELTreeCtrl::ChangeKeys(LPCTSTR lpszItemKey, LPCTSTR lpszNewItemKey) {
  if (lpszItemKey == nullptr || *lpszItemKey == L'\0' || lpszNewItemKey == nullptr ||
      *lpszNewItemKey == L'\0')
    return;
  if (FindItem(lpszNewItemKey) != nullptr) return;
  CZELTreeItem* p = FindItem(lpszItemKey);
  if (p == nullptr) return;
  m_mapItems.RemoveKey(UpperKey(lpszItemKey));
  m_mapItems.SetAt(UpperKey(lpszNewItemKey), p);
  p->SetKey(lpszNewItemKey);
}

BSTR CZELTreeCtrl::GetItemList() {
  const WCHAR fm = g_chFM;
  const WCHAR vm = g_chVM;
  CZELStringBuffer out;
  BOOL bFirst = TRUE;
  // Parents before their children, on a stack of our own.
  std::vector<std::pair<CZELTreeItem*, int>> stack;
  for (int i = m_itemRoot.GetChildCount() - 1; i >= 0; --i)
    stack.emplace_back(m_itemRoot.GetChild(i), 1);
  while (!stack.empty()) {
    auto [p, level] = stack.back();
    stack.pop_back();
    if (!bFirst) out.WriteWChar(fm);
    bFirst = FALSE;
    out.WriteInt(level);
    out.WriteWChar(vm);
    out.WriteString(p->GetKey(), FALSE);
    out.WriteWChar(vm);
    p->Format(out, vm);
    for (int i = p->GetChildCount() - 1; i >= 0; --i) stack.emplace_back(p->GetChild(i), level + 1);
  }
  return out.AllocSysString();
}

void CZELTreeCtrl::SetItemList(LPCTSTR lpszValue) {
  RemoveAllItems();
  AddItems(L"", lpszValue);
}
