// CZELTreeCtrl: editing an item's text in place: EditItem opens the edit box
// over the item's row, ApplyEdit commits it through BeforeUpdate and
// AfterUpdate (the host's Cancel keeps it open), AbortEdit drops it, and
// Copy, Cut, Paste and Undo act on the open box.
#include <algorithm>

#include "controls/tree/ZELTreeCtrl.h"
#include "core/helpers/ZELDelimiters.h"

void CZELTreeCtrl::HideEditBox() {
  if (m_editManager.IsEditing()) m_editManager.GetCurrent().ShowWindow(SW_HIDE);
  m_pEditItem = nullptr;
  m_pEditRow = nullptr;
}

void CZELTreeCtrl::EditItem(LPCTSTR lpszItemKey, long bUpperCase, long bAllowBlankLines,
                            long bModified) {
  HideEditBox();
  CZELTreeItem* pItem = FindItem(lpszItemKey);
  if (pItem == nullptr || pItem == &m_itemRoot || GetSafeHwnd() == nullptr) return;
  EnsureVisible(pItem);
  // The painting places the row's parts, the edit area among them.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  CZELTreeLocale* row = pItem->GetLocale();
  if (row == nullptr || row->m_rcTextRight.IsRectEmpty()) return;
  m_pEditItem = pItem;
  m_pEditRow = row;

  const CZELTreeItemStyle& style = pItem->GetStyle();
  const UINT align = static_cast<UINT>(style.m_nAlignment);
  const int alignment = (align & DT_RIGHT) != 0 ? 2 : (align & DT_CENTER) != 0 ? 1 : 0;
  UINT options = 0;
  if (bUpperCase != 0) options |= CZELTreeEditManager::kUpperCase;
  if (bAllowBlankLines == 0) options |= CZELTreeEditManager::kRefuseBlankLines;
  if (bModified != 0) options |= CZELTreeEditManager::kModified;
  const CRect& rc = row->m_rcTextRight;
  m_editManager.Show(pItem->GetText(), CZELTreeEditManager::EditorIndex(alignment, m_bWordWrap),
                     m_clrEditText.GetColor(), m_clrEditBack.GetColor(), m_clrEditBorder.GetColor(),
                     const_cast<CZELFont*>(&style.m_font), options, rc.left, rc.top, rc.right,
                     rc.bottom, rc.Width(), rc.Height());
}

BOOL CZELTreeCtrl::ApplyEdit() {
  if (!m_editManager.IsEditing()) return TRUE;
  if (m_nEventDepth == 0 && m_nCancel != 0) m_nCancel = 0;
  CZELTreeItem* pItem = m_pEditItem;
  if (pItem == nullptr) return m_nCancel == 0;
  if (!m_editManager.GetModify()) {
    HideEditBox();
    return m_nCancel == 0;
  }
  const CString key = pItem->GetKey();
  const CString oldText = pItem->GetText();
  const CString newText = m_editManager.GetText();
  if (m_nCancel == 0) FireTreeEvent([&] { FireBeforeUpdate(key, newText, oldText); });
  // The handler may have ended the edit or removed the item.
  if (m_pEditItem != pItem || !m_editManager.IsEditing()) return m_nCancel == 0;
  if (m_nCancel == 0) {
    pItem->SetProperty(CZELTreeItem::propText, nullptr, newText, g_chFM);
    pItem->SetMeasuredWidth(0);
    HideEditBox();
    InvalidateItem(pItem);
    FireTreeEvent([&] { FireAfterUpdate(key, newText, oldText); });
    return m_nCancel == 0;
  }
  if (m_nCancel == 2) m_editManager.SelectAll();
  if (IsInPlaceActive()) m_editManager.SetFocus();
  return FALSE;
}

void CZELTreeCtrl::AbortEdit() {
  if (!m_editManager.IsEditing()) return;
  CString key, text;
  if (m_pEditItem != nullptr) {
    key = m_pEditItem->GetKey();
    text = m_pEditItem->GetText();
  }
  // The box closes when the tree reads the notification, after the event.
  PostMessage(WM_COMMAND, MAKEWPARAM(m_editManager.GetEditId(), kEditEnded),
              reinterpret_cast<LPARAM>(GetSafeHwnd()));
  m_editManager.SetCancelled();
  FireTreeEvent([&] { FireOnEditAbort(key, text); });
}

void CZELTreeCtrl::EditCopy(LPCTSTR) { m_editManager.Copy(); }
void CZELTreeCtrl::EditCut(LPCTSTR) { m_editManager.Cut(); }
void CZELTreeCtrl::EditPaste(LPCTSTR) { m_editManager.Paste(); }
void CZELTreeCtrl::EditUndo() { m_editManager.Undo(); }

BSTR CZELTreeCtrl::GetEditSelection() {
  CString text;
  if (m_editManager.IsEditing())
    text.Format(L"%d%c%d", m_editManager.GetSelStart() + 1, static_cast<WCHAR>(g_chFM),
                m_editManager.GetSelEnd() + 1);
  return text.AllocSysString();
}

void CZELTreeCtrl::SetEditSelection(LPCTSTR lpszValue) {
  if (!m_editManager.IsEditing()) return;
  const CString value(lpszValue != nullptr ? lpszValue : L"");
  const int fm = value.Find(static_cast<WCHAR>(g_chFM));
  const CString first = fm < 0 ? value : value.Left(fm);
  const CString second = fm < 0 ? CString() : value.Mid(fm + 1);
  // Positions before the first character count as the first.
  const int start = first.IsEmpty() ? m_editManager.GetSelStart() : std::max(0, _wtoi(first) - 1);
  const int end = second.IsEmpty() ? m_editManager.GetSelEnd() : std::max(0, _wtoi(second) - 1);
  m_editManager.SetSel(start, end);
}

// A Button's cancel key must not act while the user edits an item.
LRESULT CZELTreeCtrl::OnQueryEscape(WPARAM, LPARAM) { return m_editManager.IsEditing() ? 1 : 0; }
