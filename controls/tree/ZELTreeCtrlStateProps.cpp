// CZELTreeCtrl: the conditions (check boxes, drag, drop, close buttons,
// the filter), the tree's names (CtrlEntId, DropSources), the view state
// (Focus, Redraw, TopItem) and the root's sort. Writes fire no events.
#include "controls/tree/ZELTreeCtrl.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

// A text that does not compile leaves the condition empty: no condition.
void CompileCondition(const CString& text, CZELCondition& condition) {
  if (!CZELTreeItem::GetConditionEngine().Parse(text, condition)) condition.Empty();
}

}  // namespace

BSTR CZELTreeCtrl::GetCheckBoxConditions() {
  CString s = m_condCheckBoxLeft.GetText();
  s += g_chFM;
  s += m_condCheckBoxRight.GetText();
  return s.AllocSysString();
}
void CZELTreeCtrl::SetCheckBoxConditions(LPCTSTR lpszValue) {
  CStringArgs fields(TextOf(lpszValue), g_chFM);
  if (!fields.GetAt(0).IsEmpty()) CompileCondition(fields.GetAt(0), m_condCheckBoxLeft);
  if (!fields.GetAt(1).IsEmpty()) CompileCondition(fields.GetAt(1), m_condCheckBoxRight);
  Relayout();
}

BSTR CZELTreeCtrl::GetDragCondition() { return m_condDrag.GetText().AllocSysString(); }
void CZELTreeCtrl::SetDragCondition(LPCTSTR lpszValue) {
  CompileCondition(TextOf(lpszValue), m_condDrag);
}

BSTR CZELTreeCtrl::GetDropCondition() { return m_condDrop.GetText().AllocSysString(); }
void CZELTreeCtrl::SetDropCondition(LPCTSTR lpszValue) {
  CompileCondition(TextOf(lpszValue), m_condDrop);
}

BSTR CZELTreeCtrl::GetCloseButtonConditions() {
  return m_condCloseButton.GetText().AllocSysString();
}
void CZELTreeCtrl::SetCloseButtonConditions(LPCTSTR lpszValue) {
  CompileCondition(TextOf(lpszValue), m_condCloseButton);
  Relayout();
}

BSTR CZELTreeCtrl::GetFilterText() { return m_condFilter.GetText().AllocSysString(); }
void CZELTreeCtrl::SetFilterText(LPCTSTR lpszValue) {
  CompileCondition(TextOf(lpszValue), m_condFilter);
  RebuildShownItems();
}

BSTR CZELTreeCtrl::GetCtrlEntId() { return m_strCtrlEntId.AllocSysString(); }

BSTR CZELTreeCtrl::GetDropSources() {
  CString s;
  for (POSITION pos = m_listDropSources.GetHeadPosition(); pos != nullptr;) {
    if (!s.IsEmpty()) s += g_chFM;
    s += m_listDropSources.GetNext(pos);
  }
  return s.AllocSysString();
}
void CZELTreeCtrl::SetDropSources(LPCTSTR lpszValue) {
  m_listDropSources.RemoveAll();
  CStringArray names;
  SplitString(TextOf(lpszValue), g_chFM, names);
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    if (names[i].IsEmpty()) continue;
    names[i].MakeUpper();
    m_listDropSources.AddTail(names[i]);
  }
}

long CZELTreeCtrl::GetFocusFlag() { return m_bHasFocus ? 1 : 0; }
void CZELTreeCtrl::SetFocusFlag(long) {
  // Whatever the value: the focus comes as with a click.
  if (GetSafeHwnd() != nullptr) ActivateAndFocus();
}

long CZELTreeCtrl::GetRedrawFlag() { return m_bRedraw ? 1 : 0; }
void CZELTreeCtrl::SetRedrawFlag(long nValue) {
  m_bRedraw = nValue != 0;
  if (m_bRedraw) RemeasureAll();
}

BSTR CZELTreeCtrl::GetTopItem() { return GetTopItemKey().AllocSysString(); }
void CZELTreeCtrl::SetTopItem(LPCTSTR lpszValue) {
  CZELTreeItem* pItem = FindItem(lpszValue);
  if (pItem == nullptr || pItem == &m_itemRoot || GetSafeHwnd() == nullptr) return;
  const int row = pItem->GetRowNumber();
  if (row < 0) return;
  SetScrollPos(SB_VERT, row);
  BuildRows();
}

BSTR CZELTreeCtrl::GetRootSort() {
  CZELStringBuffer out;
  m_itemRoot.GetProperty(CZELTreeItem::propSort, nullptr, out, g_chFM, nullptr);
  return out.AllocSysString();
}
void CZELTreeCtrl::SetRootSort(LPCTSTR lpszValue) {
  m_itemRoot.SetProperty(CZELTreeItem::propSort, nullptr, TextOf(lpszValue), g_chFM);
  RebuildShownItems();
}
