// The ShortcutBar's groups, items and embedded forms: index addressing, the
// group and item properties, and the methods.
#include <cstdlib>

#include "controls/shortcutbar/ZELShortcutBarCtrl.h"
#include "controls/shortcutbar/ZELShortcutBarIndex.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"
#include "xtp/taskpanel/XTPTaskPanelDefines.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"

namespace {

using ShortcutBarItemLists = std::vector<std::vector<CXTPTaskPanelGroupItem*>>;

CXTPTaskPanelGroupItem* ShortcutBarItemAt(CXTPTaskPanelGroup* pGroup, int i) {
  return static_cast<CXTPTaskPanelGroupItem*>(pGroup->GetItems()->GetAt(i));
}

// The range's shared value, else the mixed answer; the empty answer for none.
template <class T, class F>
T ShortcutBarGroupValue(const std::vector<CXTPTaskPanelGroup*>& groups, T empty, T mixed, F value) {
  if (groups.empty()) return empty;
  const T first = value(groups[0]);
  for (size_t i = 1; i < groups.size(); ++i)
    if (!(value(groups[i]) == first)) return mixed;
  return first;
}

// Items walk group by group; only the first group's first item gives the
// value, so a first group without items compares all with the empty answer.
template <class T, class F>
T ShortcutBarItemValue(const ShortcutBarItemLists& lists, T empty, T mixed, F value) {
  T result = empty;
  for (size_t g = 0; g < lists.size(); ++g) {
    for (size_t i = 0; i < lists[g].size(); ++i) {
      const T v = value(lists[g][i]);
      if (g == 0 && i == 0) {
        result = v;
      } else if (!(v == result)) {
        return mixed;
      }
    }
  }
  return result;
}

long ShortcutBarFlag(BOOL b) { return b ? 1 : 0; }

CString ShortcutBarNumber(int n) {
  CString s;
  s.Format(L"%d", n);
  return s;
}

CString ShortcutBarGroupSelectionOf(CXTPTaskPanelGroup* pGroup) {
  CString s;
  for (int i = 0; i < pGroup->GetItems()->GetCount(); ++i) {
    if (!ShortcutBarItemAt(pGroup, i)->IsItemSelected()) continue;
    if (!s.IsEmpty()) s += g_chFM;
    s += ShortcutBarNumber(i + 1);
  }
  return s;
}

}  // namespace

CXTPTaskPanelGroup* CZELShortcutBarCtrl::Group(int nIndex) const {
  CXTPTaskPanelGroups* pGroups = m_wndTaskPanel.GetGroups();
  if (nIndex < 0 || nIndex >= pGroups->GetCount()) return nullptr;
  return static_cast<CXTPTaskPanelGroup*>(pGroups->GetAt(nIndex));
}

std::vector<CXTPTaskPanelGroup*> CZELShortcutBarCtrl::GroupsOf(LPCTSTR lpszIndex) const {
  std::vector<CXTPTaskPanelGroup*> groups;
  int nFirst = 0, nLast = 0;
  if (ParseIndexRange(lpszIndex, m_wndTaskPanel.GetGroups()->GetCount(), &nFirst, &nLast))
    for (int i = nFirst; i <= nLast; ++i) groups.push_back(Group(i));
  return groups;
}

std::vector<std::vector<CXTPTaskPanelGroupItem*>> CZELShortcutBarCtrl::ItemsOf(LPCTSTR lpszIndex) const {
  ShortcutBarItemLists lists;
  const CString text(lpszIndex ? lpszIndex : L"");
  const int nSemicolon = text.Find(L';');
  if (nSemicolon < 0) return lists;
  const CString strItems = text.Mid(nSemicolon + 1);
  for (CXTPTaskPanelGroup* pGroup : GroupsOf(text.Left(nSemicolon))) {
    std::vector<CXTPTaskPanelGroupItem*> items;
    int nFirst = 0, nLast = 0;
    if (ParseIndexRange(strItems, pGroup->GetItems()->GetCount(), &nFirst, &nLast))
      for (int i = nFirst; i <= nLast; ++i) items.push_back(ShortcutBarItemAt(pGroup, i));
    lists.push_back(items);
  }
  return lists;
}

// --- Group properties ---

BSTR CZELShortcutBarCtrl::GetGroupCaption(LPCTSTR lpszIndex) {
  return ShortcutBarGroupValue<CString>(GroupsOf(lpszIndex), CString(), CString(),
                                        [](CXTPTaskPanelGroup* g) { return g->GetCaption(); })
      .AllocSysString();
}
void CZELShortcutBarCtrl::SetGroupCaption(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  for (CXTPTaskPanelGroup* g : GroupsOf(lpszIndex)) g->SetCaption(lpszValue);
  InvalidatePanel();
  SetModifiedFlag(TRUE);
}

long CZELShortcutBarCtrl::GetGroupCaptionVisible(LPCTSTR lpszIndex) {
  return ShortcutBarGroupValue<long>(GroupsOf(lpszIndex), 1, 2,
                                     [](CXTPTaskPanelGroup* g) { return ShortcutBarFlag(g->IsCaptionVisible()); });
}
void CZELShortcutBarCtrl::SetGroupCaptionVisible(LPCTSTR lpszIndex, long nValue) {
  m_bSuppressClicks = 1;
  for (CXTPTaskPanelGroup* g : GroupsOf(lpszIndex)) {
    if (ShortcutBarFlag(g->IsCaptionVisible()) == ShortcutBarFlag(nValue != 0)) continue;
    g->ShowCaption(nValue != 0);
    RepositionPanel();
  }
  m_bSuppressClicks = 0;
  SetModifiedFlag(TRUE);
}

long CZELShortcutBarCtrl::GetGroupEnabled(LPCTSTR lpszIndex) {
  return ShortcutBarGroupValue<long>(GroupsOf(lpszIndex), 1, 2,
                                     [](CXTPTaskPanelGroup* g) { return ShortcutBarFlag(g->IsEnabled()); });
}
void CZELShortcutBarCtrl::SetGroupEnabled(LPCTSTR lpszIndex, long nValue) {
  for (CXTPTaskPanelGroup* g : GroupsOf(lpszIndex)) {
    if (ShortcutBarFlag(g->IsEnabled()) == ShortcutBarFlag(nValue != 0)) continue;
    g->SetEnabled(nValue != 0);
    g->RedrawPanel(FALSE);
  }
  InvalidatePanel();
  SetModifiedFlag(TRUE);
}

long CZELShortcutBarCtrl::GetGroupExpandable(LPCTSTR lpszIndex) {
  return ShortcutBarGroupValue<long>(GroupsOf(lpszIndex), 1, 2,
                                     [](CXTPTaskPanelGroup* g) { return ShortcutBarFlag(g->IsExpandable()); });
}
void CZELShortcutBarCtrl::SetGroupExpandable(LPCTSTR lpszIndex, long nValue) {
  for (CXTPTaskPanelGroup* g : GroupsOf(lpszIndex)) {
    g->SetExpandable(nValue != 0);
    g->RedrawPanel();
  }
  InvalidatePanel();
  SetModifiedFlag(TRUE);
}

long CZELShortcutBarCtrl::GetGroupExpanded(LPCTSTR lpszIndex) {
  return ShortcutBarGroupValue<long>(GroupsOf(lpszIndex), 1, 2, [](CXTPTaskPanelGroup* g) {
    return g->GetTaskPanel() ? ShortcutBarFlag(g->IsExpanded()) : 0L;
  });
}
void CZELShortcutBarCtrl::SetGroupExpanded(LPCTSTR lpszIndex, long nValue) {
  m_bSuppressClicks = 1;
  for (CXTPTaskPanelGroup* g : GroupsOf(lpszIndex)) m_wndTaskPanel.ExpandGroup(g, nValue != 0);
  m_bSuppressClicks = 0;
  SetModifiedFlag(TRUE);
}

BSTR CZELShortcutBarCtrl::GetGroupImage(LPCTSTR lpszIndex) {
  return ShortcutBarGroupValue<CString>(GroupsOf(lpszIndex), CString(), CString(),
                                        [](CXTPTaskPanelGroup* g) { return ShortcutBarNumber(g->GetIconIndex() + 1); })
      .AllocSysString();
}
void CZELShortcutBarCtrl::SetGroupImage(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  if (IsEmptyText(lpszValue)) return;
  const int n = _wtoi(lpszValue);
  const int nIcon = n < 0 ? -1 : n - 1;
  for (CXTPTaskPanelGroup* g : GroupsOf(lpszIndex)) {
    if (g->GetIconIndex() == nIcon) continue;
    g->SetIconIndex(nIcon);
    RepositionPanel();
  }
  RepositionPanel();
  SetModifiedFlag(TRUE);
}

BSTR CZELShortcutBarCtrl::GetGroupItemCount(LPCTSTR lpszIndex) {
  return ShortcutBarGroupValue<CString>(GroupsOf(lpszIndex), CString(), CString(),
                                        [](CXTPTaskPanelGroup* g) { return ShortcutBarNumber(g->GetItems()->GetCount()); })
      .AllocSysString();
}
void CZELShortcutBarCtrl::SetGroupItemCount(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  if (IsEmptyText(lpszValue)) return;
  int nCount = _wtoi(lpszValue);
  if (nCount < 0) nCount = 0;
  {
    LayoutLock lock(m_wndTaskPanel);
    for (CXTPTaskPanelGroup* g : GroupsOf(lpszIndex)) {
      CXTPTaskPanelItems* pItems = g->GetItems();
      while (pItems->GetCount() > nCount) pItems->RemoveAt(pItems->GetCount() - 1);
      while (pItems->GetCount() < nCount) {
        CXTPTaskPanelGroupItem* pItem = g->AddLinkItem(0);
        pItem->SetCaption(L"Item " + ShortcutBarNumber(pItems->GetCount()));
      }
    }
  }
  RepositionPanel();
  SetModifiedFlag(TRUE);
}

BSTR CZELShortcutBarCtrl::GetGroupSelection(LPCTSTR lpszIndex) {
  return ShortcutBarGroupValue<CString>(GroupsOf(lpszIndex), CString(), CString(), &ShortcutBarGroupSelectionOf)
      .AllocSysString();
}
void CZELShortcutBarCtrl::SetGroupSelection(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  if (IsEmptyText(lpszValue)) return;
  CStringArgs numbers(lpszValue, g_chFM);
  for (CXTPTaskPanelGroup* g : GroupsOf(lpszIndex)) {
    DeselectGroup(g);
    for (int k = 0; k < numbers.GetCount(); ++k) SelectItemNumber(g, _wtoi(numbers.GetAt(k)));
  }
  ApplySelectBehavior();
  SetModifiedFlag(TRUE);
}

long CZELShortcutBarCtrl::GetGroupSpecial(LPCTSTR lpszIndex) {
  return ShortcutBarGroupValue<long>(GroupsOf(lpszIndex), 0, 2,
                                     [](CXTPTaskPanelGroup* g) { return ShortcutBarFlag(g->IsSpecialGroup()); });
}
void CZELShortcutBarCtrl::SetGroupSpecial(LPCTSTR lpszIndex, long nValue) {
  for (CXTPTaskPanelGroup* g : GroupsOf(lpszIndex)) {
    g->SetSpecialGroup(nValue != 0);
    g->RedrawPanel();
  }
  InvalidatePanel();
  SetModifiedFlag(TRUE);
}

BSTR CZELShortcutBarCtrl::GetGroupToolTip(LPCTSTR lpszIndex) {
  return ShortcutBarGroupValue<CString>(GroupsOf(lpszIndex), CString(), CString(),
                                        [](CXTPTaskPanelGroup* g) { return g->GetTooltip(); })
      .AllocSysString();
}
void CZELShortcutBarCtrl::SetGroupToolTip(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  for (CXTPTaskPanelGroup* g : GroupsOf(lpszIndex)) g->SetTooltip(lpszValue);
  SetModifiedFlag(TRUE);
}

// --- Item properties ---

long CZELShortcutBarCtrl::GetItemBold(LPCTSTR lpszIndex) {
  return ShortcutBarItemValue<long>(ItemsOf(lpszIndex), 0, 2,
                                    [](CXTPTaskPanelGroupItem* p) { return ShortcutBarFlag(p->IsBold()); });
}
void CZELShortcutBarCtrl::SetItemBold(LPCTSTR lpszIndex, long nValue) {
  for (const auto& items : ItemsOf(lpszIndex))
    for (CXTPTaskPanelGroupItem* p : items) {
      p->SetBold(nValue != 0);
      RepositionPanel();
    }
  InvalidatePanel();
  SetModifiedFlag(TRUE);
}

BSTR CZELShortcutBarCtrl::GetItemCaption(LPCTSTR lpszIndex) {
  return ShortcutBarItemValue<CString>(ItemsOf(lpszIndex), CString(), CString(),
                                       [](CXTPTaskPanelGroupItem* p) { return p->GetCaption(); })
      .AllocSysString();
}
void CZELShortcutBarCtrl::SetItemCaption(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  for (const auto& items : ItemsOf(lpszIndex))
    for (CXTPTaskPanelGroupItem* p : items) p->SetCaption(lpszValue);
  InvalidatePanel();
  SetModifiedFlag(TRUE);
}

long CZELShortcutBarCtrl::GetItemEnabled(LPCTSTR lpszIndex) {
  return ShortcutBarItemValue<long>(ItemsOf(lpszIndex), 1, 2,
                                    [](CXTPTaskPanelGroupItem* p) { return ShortcutBarFlag(p->IsEnabled()); });
}
void CZELShortcutBarCtrl::SetItemEnabled(LPCTSTR lpszIndex, long nValue) {
  for (const auto& items : ItemsOf(lpszIndex))
    for (CXTPTaskPanelGroupItem* p : items) {
      if (ShortcutBarFlag(p->IsEnabled()) == ShortcutBarFlag(nValue != 0)) continue;
      p->SetEnabled(nValue != 0);
      p->RedrawPanel(FALSE);
    }
  InvalidatePanel();
  SetModifiedFlag(TRUE);
}

BSTR CZELShortcutBarCtrl::GetItemImage(LPCTSTR lpszIndex) {
  return ShortcutBarItemValue<CString>(ItemsOf(lpszIndex), CString(), CString(),
                                       [](CXTPTaskPanelGroupItem* p) { return ShortcutBarNumber(p->GetIconIndex() + 1); })
      .AllocSysString();
}
void CZELShortcutBarCtrl::SetItemImage(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  if (IsEmptyText(lpszValue)) return;
  const int n = _wtoi(lpszValue);
  const int nIcon = n < 0 ? -1 : n - 1;
  for (const auto& items : ItemsOf(lpszIndex))
    for (CXTPTaskPanelGroupItem* p : items) {
      if (p->GetIconIndex() == nIcon) continue;
      p->SetIconIndex(nIcon);
      RepositionPanel();
    }
  RepositionPanel();
  SetModifiedFlag(TRUE);
}

BSTR CZELShortcutBarCtrl::GetItemToolTip(LPCTSTR lpszIndex) {
  return ShortcutBarItemValue<CString>(ItemsOf(lpszIndex), CString(), CString(),
                                       [](CXTPTaskPanelGroupItem* p) { return p->GetTooltip(); })
      .AllocSysString();
}
void CZELShortcutBarCtrl::SetItemToolTip(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  for (const auto& items : ItemsOf(lpszIndex))
    for (CXTPTaskPanelGroupItem* p : items) p->SetTooltip(lpszValue);
  SetModifiedFlag(TRUE);
}

BSTR CZELShortcutBarCtrl::GetItemType(LPCTSTR lpszIndex) {
  return ShortcutBarItemValue<CString>(ItemsOf(lpszIndex), CString(), CString(),
                                       [](CXTPTaskPanelGroupItem* p) {
                                         return CString(p->GetType() == xtpTaskItemTypeText ? L"Text" : L"Link");
                                       })
      .AllocSysString();
}
void CZELShortcutBarCtrl::SetItemType(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  const CString v(lpszValue ? lpszValue : L"");
  const int nType = (v.CompareNoCase(L"Text") == 0 || v.CompareNoCase(L"TXT") == 0) ? xtpTaskItemTypeText
                                                                                      : xtpTaskItemTypeLink;
  for (const auto& items : ItemsOf(lpszIndex))
    for (CXTPTaskPanelGroupItem* p : items) {
      p->SetType(nType);
      RepositionPanel();
    }
  InvalidatePanel();
  SetModifiedFlag(TRUE);
}

// --- Methods ---

void CZELShortcutBarCtrl::Clear() { m_wndTaskPanel.GetGroups()->Clear(TRUE); }

void CZELShortcutBarCtrl::ClearGroup(long nGroup) {
  if (CXTPTaskPanelGroup* g = Group(nGroup - 1)) g->GetItems()->Clear(TRUE);
}

void CZELShortcutBarCtrl::EmbedWindow(long nGroup, long nHandle) {
  const HWND hWnd = reinterpret_cast<HWND>(static_cast<INT_PTR>(nHandle));
  CXTPTaskPanelGroup* pGroup = Group(nGroup - 1);
  bool bAccept = pGroup && ::IsWindow(hWnd) && m_wndTaskPanel.GetSafeHwnd();
  if (bAccept) {
    // Only a window of this thread, and none the bar itself sits in or owns.
    bAccept = ::GetWindowThreadProcessId(hWnd, nullptr) == ::GetCurrentThreadId() &&
              hWnd != m_wndTaskPanel.GetSafeHwnd() && hWnd != GetSafeHwnd() && !::IsChild(hWnd, GetSafeHwnd());
  }
  if (bAccept) {
    auto* pData = new EMBEDDED_FORM_DATA{static_cast<int>(nGroup - 1), hWnd, ::GetWindowLongW(hWnd, GWL_STYLE),
                                         ::GetWindowLongW(hWnd, GWL_EXSTYLE)};
    ::SetWindowLongW(hWnd, GWL_STYLE, static_cast<LONG>((pData->lStyle & 0x2930FFFF) | 0x52000000));
    ::SetWindowLongW(hWnd, GWL_EXSTYLE, static_cast<LONG>(pData->lExStyle & ~0x02000388));
    ::SetParent(hWnd, m_wndTaskPanel.GetSafeHwnd());
    pGroup->AddControlItem(hWnd);
    ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, 0x37);
    m_arrEmbedded.Add(pData);
  }
  InvalidatePanel(TRUE);
  SetModifiedFlag(TRUE);
}

void CZELShortcutBarCtrl::EnsureVisible(long nGroup, long nItem) {
  const int nGroups = m_wndTaskPanel.GetGroups()->GetCount();
  if (nGroups == 0) return;
  auto pick = [](long n, int nCount) { return n == 0 ? 0 : (n >= 1 && n <= nCount ? n - 1 : nCount - 1); };
  CXTPTaskPanelGroup* pGroup = Group(pick(nGroup, nGroups));
  m_wndTaskPanel.EnsureVisible(pGroup);
  const int nItems = pGroup->GetItems()->GetCount();
  if (nItems > 0) m_wndTaskPanel.EnsureVisible(ShortcutBarItemAt(pGroup, pick(nItem, nItems)));
  RepositionPanel();
}

void CZELShortcutBarCtrl::InsertGroup(long nIndex, LPCTSTR lpszNewValue) {
  CXTPTaskPanelItems* pGroups = m_wndTaskPanel.GetGroups();
  auto* pGroup = new CXTPTaskPanelGroup(&m_wndTaskPanel);
  pGroup->SetCaption(lpszNewValue);
  pGroup->SetIconIndex(-1);
  const int nCount = pGroups->GetCount();
  if (nIndex == -1 || nIndex > nCount) {
    pGroups->Add(pGroup, 0);
  } else {
    const int nPos = (nIndex < 1 ? 1 : static_cast<int>(nIndex)) - 1;
    pGroups->InsertAt(nPos > nCount - 1 ? nCount - 1 : nPos, pGroup);
  }
  RepositionPanel();
}

void CZELShortcutBarCtrl::InsertItem(long nGroup, long nItem, LPCTSTR lpszNewValue) {
  CXTPTaskPanelGroup* g = Group(nGroup - 1);
  if (g == nullptr) return;
  CXTPTaskPanelItems* pItems = g->GetItems();
  auto* pItem = new CXTPTaskPanelGroupItem();
  pItem->SetType(xtpTaskItemTypeLink);
  pItem->SetIconIndex(-1);
  pItem->SetCaption(lpszNewValue);
  const int nCount = pItems->GetCount();
  if (nItem == -1 || nItem > nCount) {
    pItems->Add(pItem, 0);
  } else {
    const int nPos = (nItem < 1 ? 1 : static_cast<int>(nItem)) - 1;
    pItems->InsertAt(nPos > nCount - 1 ? nCount - 1 : nPos, pItem);
  }
  RepositionPanel();
}

void CZELShortcutBarCtrl::RemoveGroup(long nIndex) {
  CXTPTaskPanelItems* pGroups = m_wndTaskPanel.GetGroups();
  if (nIndex >= 1 && nIndex <= pGroups->GetCount()) pGroups->RemoveAt(nIndex - 1);
}

void CZELShortcutBarCtrl::RemoveItem(long nGroup, long nItem) {
  CXTPTaskPanelGroup* g = Group(nGroup - 1);
  if (g && nItem >= 1 && nItem <= g->GetItems()->GetCount()) g->GetItems()->RemoveAt(nItem - 1);
}
