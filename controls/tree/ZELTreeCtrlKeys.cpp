// The Tree's keyboard: key presses, characters with keystroke find, and the
// clock the input handlers read.
#include <windows.h>

#include <algorithm>

#include "controls/tree/ZELTreeCtrl.h"

namespace {

const CZELTreeCtrl::InputClock* g_pInputClock = nullptr;

// Enter, Escape and Tab that the tree does not use go to the form.
constexpr LPARAM kForwardedCharFlags = 0x000F0001;

}  // namespace

BOOL CZELTreeCtrl::IsKeyDown(int vk) { return (::GetKeyState(vk) & 0x8000) != 0; }

// --- The clock ---------------------------------------------------------------------

void CZELTreeCtrl::SetInputClock(const InputClock* pClock) { g_pInputClock = pClock; }

DWORD CZELTreeCtrl::GetInputTickCount() {
  if (g_pInputClock != nullptr && g_pInputClock->pfnTickCount != nullptr)
    return g_pInputClock->pfnTickCount();
  return ::GetTickCount();
}

DWORD CZELTreeCtrl::GetInputMessageTime() {
  if (g_pInputClock != nullptr && g_pInputClock->pfnMessageTime != nullptr)
    return g_pInputClock->pfnMessageTime();
  return static_cast<DWORD>(::GetMessageTime());
}

// --- Keys ------------------------------------------------------------------------

void CZELTreeCtrl::ForwardCharToContainer(UINT nChar) {
  if (m_hWndHost != nullptr) ::SendMessageW(m_hWndHost, WM_CHAR, nChar, kForwardedCharFlags);
}

CZELTreeItem* CZELTreeCtrl::FindEnabledShown(int from, int step) const {
  const int count = static_cast<int>(m_shownItems.GetSize());
  for (int i = from; i >= 0 && i < count; i += step)
    if (m_shownItems[i]->IsEnabled()) return m_shownItems[i];
  return nullptr;
}

CZELTreeItem* CZELTreeCtrl::FindKeyTarget(UINT nChar) {
  CZELTreeItem* pFocus = m_pFocusItem;
  const int index = pFocus->GetRowNumber();
  const int count = static_cast<int>(m_shownItems.GetSize());
  const int rows = static_cast<int>(m_rows.GetSize());
  switch (nChar) {
    case VK_UP:
      return index > 0 ? FindEnabledShown(index - 1, -1) : nullptr;
    case VK_DOWN:
      return index >= 0 ? FindEnabledShown(index + 1, 1) : nullptr;
    case VK_LEFT:
      if (pFocus->IsExpanded() && pFocus->GetChildCount() > 0) {
        ExpandItem(pFocus, FALSE);
        return nullptr;
      }
      return pFocus->GetParent() != &m_itemRoot ? pFocus->GetParent() : nullptr;
    case VK_RIGHT:
      if (pFocus->GetChildCount() == 0) return nullptr;
      if (!pFocus->IsExpanded()) {
        ExpandItem(pFocus, TRUE);
        return nullptr;
      }
      for (int i = 0; i < pFocus->GetChildCount(); ++i) {
        CZELTreeItem* pChild = pFocus->GetChild(i);
        if (pChild->GetRowNumber() >= 0 && pChild->IsEnabled()) return pChild;
      }
      return nullptr;
    case VK_PRIOR:
      return FindEnabledShown(std::max(0, index - rows), 1);
    case VK_NEXT:
      return FindEnabledShown(std::min(count - 1, index + rows), -1);
    case VK_HOME:
      return FindEnabledShown(0, 1);
    case VK_END:
      return FindEnabledShown(count - 1, -1);
    default:
      return nullptr;
  }
}

void CZELTreeCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const BOOL bShift = IsKeyDown(VK_SHIFT);
  const BOOL bCtrl = IsKeyDown(VK_CONTROL);
  if (m_nCapture == kCaptureCheck) {
    if (nChar == VK_ESCAPE && GetCapture() == this) {
      ReleaseCapture();
      m_nCapture = kCaptureNone;
      if (m_pHotRow != nullptr) InvalidateRect(&m_pHotRow->m_rcCheckBox, FALSE);
    }
    return;
  }
  if (nChar == VK_DELETE || nChar == VK_INSERT) {
    const CString key = nChar == VK_DELETE ? L"DEL" : L"INS";
    FireTreeEvent([&] { FireOnModifyKey(key, bShift ? 1 : 0, bCtrl ? 1 : 0); });
  }
  if (nChar == VK_SPACE && m_nSelectBehavior == kSelectToggle && m_pFocusItem != nullptr) {
    CZELTreeItem* pItem = m_pFocusItem;
    m_selection.TakeSnapshot();
    if (pItem->HasState(CZELTreeItem::kSelected)) {
      m_selection.Deselect(pItem);
    } else {
      m_selection.Select(pItem);
      m_selection.SetAnchor(pItem);
    }
    const CString key = pItem->GetKey();
    FireSelChange();
    // The handlers may have removed the item.
    if (FindItem(key) == pItem) CheckFollowsSelection(pItem);
    if (FindItem(key) == pItem) InvalidateItem(pItem);
  }
  // Enter commits an open edit and does nothing more: going on would also
  // click the item or reach the form's default button with the same press.
  if (nChar == VK_RETURN && m_editManager.IsEditing()) {
    ApplyEdit();
    return;
  }
  if (m_pFocusItem == nullptr) {
    if (nChar == VK_RETURN || nChar == VK_ESCAPE) ForwardCharToContainer(nChar);
  } else {
    if (CZELTreeItem* pTarget = FindKeyTarget(nChar)) {
      if (!bCtrl && (m_nSelectBehavior == kSelectSingle || m_nSelectBehavior == kSelectMulti)) {
        const BOOL bExtend =
            m_nSelectBehavior == kSelectMulti && bShift && m_selection.GetAnchor() != nullptr;
        SetFocusItem(pTarget);
        SelectItem(pTarget, bExtend);
      } else {
        SetFocusItem(pTarget);
      }
      EnsureVisible(pTarget);
    }
    if (nChar == VK_RETURN) {
      if (m_nEnterBehavior == kClickNone) {
        ForwardCharToContainer(VK_RETURN);
      } else {
        const CString key = m_pFocusItem->GetKey();
        const long shift = bShift ? 1 : 0, ctrl = bCtrl ? 1 : 0;
        if (m_nEnterBehavior == kClickSingle)
          FireTreeEvent([&] { FireOnClick(key, L"", L"Enter", shift, ctrl); });
        else
          FireTreeEvent([&] { FireOnDblClick(key, L"", L"Enter", shift, ctrl); });
        return;
      }
    } else if (nChar == VK_ESCAPE) {
      ForwardCharToContainer(VK_ESCAPE);
    }
  }
  CZELOleBase::OnKeyDown(nChar, nRepCnt, nFlags);
}

// --- Characters --------------------------------------------------------------------

void CZELTreeCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const BOOL bShift = IsKeyDown(VK_SHIFT);
  const BOOL bCtrl = IsKeyDown(VK_CONTROL);
  const BOOL bAlt = (nFlags & KF_ALTDOWN) != 0;
  if ((nChar == L'+' || nChar == L'-') && !bAlt && !bCtrl) {
    CZELTreeItem* pItem = m_pFocusItem;
    if (pItem != nullptr && pItem->GetChildCount() > 0 && pItem->IsExpanded() != (nChar == L'+'))
      ExpandItem(pItem, nChar == L'+');
    return;
  }
  if (nChar == VK_TAB) {
    ForwardCharToContainer(VK_TAB);
    return;
  }
  if (m_bKeystrokeFindEnabled && nChar >= 32 && nChar <= 126 && !bAlt && !bCtrl) {
    FindByKeystroke(static_cast<WCHAR>(nChar));
    return;
  }
  if (nChar == VK_RETURN && m_nEnterBehavior != kClickNone) return;
  const CString text(static_cast<WCHAR>(nChar));
  FireTreeEvent([&] {
    FireOnChar(text, bShift ? 1 : 0, bCtrl ? 1 : 0, bAlt ? 1 : 0, static_cast<long>(nRepCnt));
  });
}

void CZELTreeCtrl::FindByKeystroke(WCHAR ch) {
  const int count = static_cast<int>(m_shownItems.GetSize());
  int start = m_pFocusItem != nullptr ? std::max(0, m_pFocusItem->GetRowNumber()) : 0;
  const DWORD now = GetInputTickCount();
  if (now - m_dwFindTick > static_cast<DWORD>(m_nKeystrokeFindTime)) {
    m_strFindText = CString(ch);
    ++start;
  } else {
    m_strFindText += ch;
  }
  m_dwFindTick = now;
  if (count == 0) return;
  if (start >= count) start = 0;
  const int length = m_strFindText.GetLength();
  CZELTreeItem* pFound = nullptr;
  for (int n = 0; n < count && pFound == nullptr; ++n) {
    CZELTreeItem* p = m_shownItems[(start + n) % count];
    const CString text = p->GetText();
    if (text.GetLength() >= length && text.Left(length).CompareNoCase(m_strFindText) == 0)
      pFound = p;
  }
  if (pFound == nullptr) return;
  SetFocusItem(pFound);
  InvalidateSelectedItems();
  m_selection.TakeSnapshot();
  m_selection.Clear();
  m_selection.Select(pFound);
  m_selection.SetAnchor(pFound);
  InvalidateSelectedItems();
  if (m_selection.HasChanged()) FireSelChange();
  EnsureVisible(pFound);
}

// --- Focus -------------------------------------------------------------------------

void CZELTreeCtrl::OnControlGotFocus(CWnd* pOldWnd) {
  FireTreeEvent([&] { CZELOleBase::OnControlGotFocus(pOldWnd); });
  if (m_bShowFocusItem && m_bRedraw) InvalidateItem(m_pFocusItem);
}

void CZELTreeCtrl::OnControlLostFocus(CWnd* pNewWnd) {
  FireTreeEvent([&] { CZELOleBase::OnControlLostFocus(pNewWnd); });
  if (m_nEventDepth != 0 || !m_editManager.IsEditing()) return;
  if (ApplyEdit()) return;
  // The focus coming back fires OnGotFocus, which resets Cancel.
  const int cancel = m_nCancel;
  ActivateAndFocus();
  if (!m_editManager.IsEditing()) return;
  m_editManager.SetFocus();
  if (cancel == 1) m_editManager.ClearSelection();
}
