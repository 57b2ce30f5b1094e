// CZELTreeCtrl: the control properties: behaviours as enumeration texts,
// flags and numbers with the write effect each has (store, invalidate,
// re-layout), focus and selection by key, the root's children.
#include "controls/tree/ZELTreeCtrl.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

// An enumeration's full names by value; an unmatched text gives 0 ("None").
constexpr LPCWSTR kSelectNames[] = {L"None", L"Single", L"Multi", L"Toggle"};
constexpr LPCWSTR kClickNames[] = {L"None", L"Single", L"Double"};
constexpr LPCWSTR kCheckNames[] = {L"None", L"Children", L"Parents", L"Both"};
constexpr LPCWSTR kDropNames[] = {L"None", L"Add", L"Insert", L"Control"};

BSTR Alloc(const CString& s) { return s.AllocSysString(); }

}  // namespace

void CZELTreeCtrl::InvalidateIfRedraw() {
  if (m_bRedraw && GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CZELTreeCtrl::Relayout() {
  if (m_bRedraw) RemeasureAll();
}

BSTR CZELTreeCtrl::GetSelectBehavior() { return Alloc(kSelectNames[m_nSelectBehavior]); }
void CZELTreeCtrl::SetSelectBehavior(LPCTSTR lpszValue) {
  if (lpszValue == nullptr || *lpszValue == L'\0') return;
  m_nSelectBehavior = ParseEnumName(lpszValue, kSelectNames, 4);
  InvalidateSelectedItems();
  if (m_nSelectBehavior == kSelectNone)
    m_selection.Clear();
  else if (m_nSelectBehavior == kSelectSingle)
    m_selection.KeepLast();
}

BSTR CZELTreeCtrl::GetExpandBehavior() { return Alloc(kClickNames[m_nExpandBehavior]); }
void CZELTreeCtrl::SetExpandBehavior(LPCTSTR lpszValue) {
  m_nExpandBehavior = ParseEnumName(lpszValue, kClickNames, 3);
}
BSTR CZELTreeCtrl::GetEnterBehavior() { return Alloc(kClickNames[m_nEnterBehavior]); }
void CZELTreeCtrl::SetEnterBehavior(LPCTSTR lpszValue) {
  m_nEnterBehavior = ParseEnumName(lpszValue, kClickNames, 3);
}
BSTR CZELTreeCtrl::GetDropBehavior() { return Alloc(kDropNames[m_nDropBehavior]); }
void CZELTreeCtrl::SetDropBehavior(LPCTSTR lpszValue) {
  m_nDropBehavior = ParseEnumName(lpszValue, kDropNames, 4);
}

BSTR CZELTreeCtrl::GetCheckBehavior() {
  CString s;
  s.Format(L"%s%c%d%c%d", kCheckNames[m_nCheckBehavior], g_chFM, m_bCheckSelectionLink ? 1 : 0,
           g_chFM, m_bDragCheck ? 1 : 0);
  return Alloc(s);
}
void CZELTreeCtrl::SetCheckBehavior(LPCTSTR lpszValue) {
  CStringArgs fields(lpszValue != nullptr ? lpszValue : L"", g_chFM);
  if (!fields.GetAt(0).IsEmpty()) m_nCheckBehavior = ParseEnumName(fields.GetAt(0), kCheckNames, 4);
  if (!fields.GetAt(1).IsEmpty()) m_bCheckSelectionLink = ArgToInt(fields.GetAt(1)) != 0;
  if (!fields.GetAt(2).IsEmpty()) m_bDragCheck = ArgToInt(fields.GetAt(2)) != 0;
}

long CZELTreeCtrl::GetKeystrokeFindTime() { return m_nKeystrokeFindTime; }
void CZELTreeCtrl::SetKeystrokeFindTime(long nValue) {
  m_nKeystrokeFindTime = nValue < 10 ? 10 : static_cast<int>(nValue);
}

BSTR CZELTreeCtrl::GetImageSize() {
  CString s;
  s.Format(L"%d%c%d", m_sizeImage.cx, g_chFM, m_sizeImage.cy);
  return Alloc(s);
}
void CZELTreeCtrl::SetImageSize(LPCTSTR lpszValue) {
  m_sizeImage = {0, 0};
  CString text(lpszValue != nullptr ? lpszValue : L"");
  text.Replace(L'x', g_chFM);
  text.Replace(L'X', g_chFM);
  CStringArgs fields(text, g_chFM);
  m_sizeImage.cx = ArgToInt(fields.GetAt(0));
  m_sizeImage.cy = ArgToInt(fields.GetAt(1));
}

BSTR CZELTreeCtrl::GetFocusItemKey() {
  return Alloc(m_pFocusItem != nullptr ? m_pFocusItem->GetKey() : CString());
}
void CZELTreeCtrl::SetFocusItemKey(LPCTSTR lpszValue) {
  CZELTreeItem* p = FindItem(lpszValue);
  if (p == &m_itemRoot) return;
  SetFocusItem(p);
}

BSTR CZELTreeCtrl::GetSelectedItems() {
  CString s;
  for (int i = 0; i < m_selection.GetCount(); ++i) {
    if (i > 0) s += g_chFM;
    s += m_selection.GetAt(i)->GetKey();
  }
  return Alloc(s);
}
void CZELTreeCtrl::SetSelectedItems(LPCTSTR lpszValue) {
  InvalidateSelectedItems();
  m_selection.Clear();
  CStringArray keys;
  SplitString(CString(lpszValue != nullptr ? lpszValue : L""), g_chFM, keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i) {
    if (keys[i].IsEmpty()) continue;
    CZELTreeItem* p = FindItem(keys[i]);
    if (p == nullptr || !p->IsVisible(&m_condFilter) || !p->IsEnabled() ||
        !p->GetStyle().HasFlag(CZELTreeItemStyle::kSelectable) || m_selection.Contains(p))
      continue;
    m_selection.Select(p);
  }
  m_selection.TakeSnapshot();
  InvalidateSelectedItems();
}

long CZELTreeCtrl::GetCancel() { return m_nCancel; }
void CZELTreeCtrl::SetCancel(long nValue) {
  // Only a handler of the event being fired decides.
  if (m_nEventDepth == 0) return;
  m_nCancel = nValue >= 0 && nValue <= 2 ? static_cast<int>(nValue) : 0;
}
long CZELTreeCtrl::GetDefCancel() { return m_nDefCancel; }
void CZELTreeCtrl::SetDefCancel(long nValue) {
  m_nDefCancel = nValue < 0 ? 0 : nValue > 2 ? 2 : static_cast<int>(nValue);
  SetModifiedFlag();
}

BSTR CZELTreeCtrl::GetRootChildren() {
  CString s;
  for (int i = 0; i < m_itemRoot.GetChildCount(); ++i) {
    if (i > 0) s += g_chFM;
    s += m_itemRoot.GetChild(i)->GetKey();
  }
  return Alloc(s);
}

BSTR CZELTreeCtrl::GetPrompts() {
  CString s = m_strPrompt;
  s += g_chFM;
  s += m_strDropPrompt;
  return Alloc(s);
}
void CZELTreeCtrl::SetPrompts(LPCTSTR lpszValue) {
  CStringArgs fields(lpszValue != nullptr ? lpszValue : L"", g_chFM);
  m_strPrompt = fields.GetAt(0);
  m_strDropPrompt = fields.GetAt(1);
  InvalidateIfRedraw();
}

// "1"/"0" texts; any non-zero number sets them. AutoDrop is kept as 2.
BSTR CZELTreeCtrl::GetAutoDrop() { return Alloc(m_nAutoDrop != 0 ? L"1" : L"0"); }
void CZELTreeCtrl::SetAutoDrop(LPCTSTR lpszValue) {
  m_nAutoDrop = ArgToInt(lpszValue != nullptr ? lpszValue : L"") != 0 ? 2 : 0;
}
BSTR CZELTreeCtrl::GetDragEnabled() { return Alloc(m_bDragEnabled ? L"1" : L"0"); }
void CZELTreeCtrl::SetDragEnabled(LPCTSTR lpszValue) {
  m_bDragEnabled = ArgToInt(lpszValue != nullptr ? lpszValue : L"") != 0;
}
BSTR CZELTreeCtrl::GetCloseButtonBehavior() { return Alloc(m_bDragClose ? L"1" : L"0"); }
void CZELTreeCtrl::SetCloseButtonBehavior(LPCTSTR lpszValue) {
  m_bDragClose = ArgToInt(lpszValue != nullptr ? lpszValue : L"") != 0;
}

#define ZEL_TREE_FLAG(Name, member, effect)                 \
  long CZELTreeCtrl::Get##Name() { return member ? 1 : 0; } \
  void CZELTreeCtrl::Set##Name(long nValue) {               \
    member = nValue != 0;                                   \
    effect;                                                 \
  }
ZEL_TREE_FLAG(ButtonsEnabled, m_bButtonsEnabled, InvalidateIfRedraw())
ZEL_TREE_FLAG(FullRowSelect, m_bFullRowSelect, InvalidateIfRedraw())
ZEL_TREE_FLAG(HtmlEnabled, m_bHtmlEnabled, InvalidateIfRedraw())
ZEL_TREE_FLAG(LinesEnabled, m_bLinesEnabled, InvalidateIfRedraw())
ZEL_TREE_FLAG(ShowFocusItem, m_bShowFocusItem, InvalidateItem(m_pFocusItem))
ZEL_TREE_FLAG(TooltipsEnabled, m_bTooltipsEnabled, (void)0)
ZEL_TREE_FLAG(KeystrokeFindEnabled, m_bKeystrokeFindEnabled, (void)0)
ZEL_TREE_FLAG(AutoExpandDuringDrag, m_bAutoExpandDuringDrag, (void)0)
ZEL_TREE_FLAG(WordWrap, m_bWordWrap, Relayout())
ZEL_TREE_FLAG(RootIndent, m_bRootIndent, Relayout())
ZEL_TREE_FLAG(DefExpanded, m_bDefExpanded, (void)0)
#undef ZEL_TREE_FLAG

long CZELTreeCtrl::GetIndent() { return m_nIndent; }
void CZELTreeCtrl::SetIndent(long nValue) {
  m_nIndent = static_cast<int>(nValue);
  Relayout();
}
