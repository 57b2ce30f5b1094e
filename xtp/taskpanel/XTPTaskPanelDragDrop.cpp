// Items dragged out as serialised items, items dropped onto groups, and
// groups reordered by dragging their captions.
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"
#include "xtp/taskpanel/XTPTaskPanelPaintManager.h"

namespace {

// The value that defers to the next level, and what all levels deferring means.
constexpr int kTaskPanelDragInherit = 1;
constexpr int kTaskPanelDragDefault = 0xCC;
constexpr int kTaskPanelDragCopySameGroup = 0x02;
constexpr int kTaskPanelDragCopyPanel = 0x04;
constexpr int kTaskPanelDragMoveSameGroup = 0x20;
constexpr int kTaskPanelDragMovePanel = 0x40;
constexpr int kTaskPanelDragText = 0x88;
constexpr int kTaskPanelDragAnyMove = 0xE0;
constexpr int kTaskPanelDragAnyCopy = 0x0E;

}  // namespace

int CXTPTaskPanel::GetItemDragFlags(const CXTPTaskPanelItem* pItem) const {
  if (pItem == nullptr) return 0;
  int nFlags = pItem->m_nAllowDrag;
  if (nFlags == kTaskPanelDragInherit && !pItem->IsGroup()) {
    const CXTPTaskPanelGroup* pGroup = pItem->GetItemGroup();
    if (pGroup) nFlags = pGroup->m_nAllowDrag;
  }
  if (nFlags == kTaskPanelDragInherit) nFlags = m_nAllowDrag;
  if (nFlags == kTaskPanelDragInherit) nFlags = kTaskPanelDragDefault;
  return nFlags;
}

void CXTPTaskPanel::OnStartItemDrag(CXTPTaskPanelItem* pItem) {
  const int nFlags = GetItemDragFlags(pItem);
  if (nFlags == 0) return;
  if (GetSafeHwnd() && ::GetCapture() == m_hWnd) ::ReleaseCapture();
  m_pItemPressed = nullptr;
  if (NotifyOwner(XTP_TPN_STARTDRAG, reinterpret_cast<LPARAM>(pItem)) == XTP_ACTION_CANCEL) return;

  COleDataSource source;
  if (!pItem->CacheDragData(&source, (nFlags & kTaskPanelDragText) != 0)) return;
  // Held so that a drop which removes it cannot free it under the loop.
  pItem->InternalAddRef();
  m_pItemDragging = pItem;
  const DROPEFFECT dwEffects = ((nFlags & kTaskPanelDragAnyMove) ? DROPEFFECT_MOVE : 0) |
                               ((nFlags & kTaskPanelDragAnyCopy) ? DROPEFFECT_COPY : 0);
  const DROPEFFECT dropEffect = source.DoDragDrop(dwEffects);
  if (dropEffect == DROPEFFECT_MOVE && (dwEffects & DROPEFFECT_MOVE) && pItem->GetParentItems())
    pItem->GetParentItems()->Remove(pItem);
  m_pItemDragging = nullptr;
  m_pItemDragOver = nullptr;
  pItem->InternalRelease();
}

void CXTPTaskPanel::SetDragHoverTimer(BOOL bRun) {
  if (bRun == m_bDragHoverTimer || !GetSafeHwnd()) return;
  if (bRun) {
    UINT nHoverTime = 0;
    if (!::SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &nHoverTime, 0) || nHoverTime == 0)
      nHoverTime = 500;
    SetTimer(XTP_TASKPANEL_TIMER_DRAGHOVER, nHoverTime, nullptr);
  } else {
    KillTimer(XTP_TASKPANEL_TIMER_DRAGHOVER);
  }
  m_bDragHoverTimer = bRun;
}

void CXTPTaskPanel::OnDragHoverTimer() {
  CXTPTaskPanelItem* pTarget = m_pItemDragOver;
  const BOOL bExpand = pTarget && pTarget->IsGroup() && m_bDragHoverTimer && pTarget->GetTaskPanel();
  m_bDragHoverTimer = FALSE;
  if (GetSafeHwnd()) KillTimer(XTP_TASKPANEL_TIMER_DRAGHOVER);
  if (bExpand) ExpandGroup(static_cast<CXTPTaskPanelGroup*>(pTarget), TRUE);
}

DROPEFFECT CXTPTaskPanel::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  CXTPTaskPanelItem* pTarget = nullptr;
  DROPEFFECT dwAllowed = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  if (pDataObject) {
    BOOL bCaption = FALSE;
    CXTPTaskPanelGroup* pGroup = HitTestGroup(point, &bCaption);
    if (pGroup && pGroup->m_bAllowDrop && pGroup->GetTaskPanel() == this && m_bAllowDrop) {
      pTarget = pGroup;
      CRect rcItem;
      CXTPTaskPanelGroupItem* pItem = bCaption ? nullptr : pGroup->HitTestItem(point, &rcItem);
      if (pItem && pItem->IsAllowDrop()) {
        pTarget = pItem;
        if (!m_pPaintManager->m_bInvertDragRect && point.y >= rcItem.CenterPoint().y) {
          CXTPTaskPanelGroupItem* pNext = pGroup->GetNextVisibleItem(pItem->GetIndex(), 1);
          if (pNext) pTarget = pNext;
        }
      }
    }
    if (pTarget && (!pDataObject->IsDataAvailable(CXTPTaskPanelItem::GetClipboardFormat()) ||
                    (m_pItemDragging == nullptr && !pDataObject->IsDataAvailable(CF_TEXT))))
      pTarget = nullptr;
    if (pTarget && m_pItemDragging) {
      const int nFlags = GetItemDragFlags(m_pItemDragging);
      if (!(nFlags & (kTaskPanelDragMoveSameGroup | kTaskPanelDragMovePanel))) dwAllowed &= ~DROPEFFECT_MOVE;
      if (!(nFlags & (kTaskPanelDragCopySameGroup | kTaskPanelDragCopyPanel))) dwAllowed &= ~DROPEFFECT_COPY;
      if (pTarget->GetItemGroup() != m_pItemDragging->GetItemGroup()) {
        if (nFlags & kTaskPanelDragMoveSameGroup) dwAllowed &= ~DROPEFFECT_MOVE;
        if (nFlags & kTaskPanelDragCopySameGroup) dwAllowed &= ~DROPEFFECT_COPY;
      }
      if (dwAllowed == 0) pTarget = nullptr;
    }
  }
  if (pTarget != m_pItemDragOver) {
    m_pItemDragOver = pTarget;
    if (GetSafeHwnd() && IsWindowVisible() && !IsLocked()) m_pAnimation->RedrawRect(nullptr, FALSE);
  }
  SetDragHoverTimer(pTarget && pTarget->IsGroup() &&
                    !static_cast<CXTPTaskPanelGroup*>(pTarget)->IsExpanded());
  if (pTarget == nullptr) return DROPEFFECT_NONE;
  if ((dwAllowed & DROPEFFECT_COPY) && ((dwKeyState & MK_CONTROL) || !(dwAllowed & DROPEFFECT_MOVE)))
    return DROPEFFECT_COPY;
  return (dwAllowed & DROPEFFECT_MOVE) ? DROPEFFECT_MOVE : DROPEFFECT_NONE;
}

BOOL CXTPTaskPanel::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint) {
  CXTPTaskPanelItem* pTarget = m_pItemDragOver;
  if (pTarget == nullptr) return FALSE;
  m_pItemDragOver = nullptr;
  SetDragHoverTimer(FALSE);
  if (GetSafeHwnd() && IsWindowVisible() && !IsLocked()) m_pAnimation->RedrawRect(nullptr, FALSE);
  if (pDataObject == nullptr || (dropEffect != DROPEFFECT_COPY && dropEffect != DROPEFFECT_MOVE) ||
      !pDataObject->IsDataAvailable(CXTPTaskPanelItem::GetClipboardFormat()))
    return FALSE;

  CXTPTaskPanelItems* pItems = nullptr;
  int nIndex = 0;
  if (pTarget->IsGroup()) {
    pItems = static_cast<CXTPTaskPanelGroup*>(pTarget)->GetItems();
    nIndex = pItems->GetCount();
  } else {
    pItems = pTarget->GetParentItems();
    if (pItems == nullptr) return FALSE;
    nIndex = pItems->IndexOf(pTarget);
    if (m_pPaintManager->m_bInvertDragRect) {
      const int nDragged = m_pItemDragging ? pItems->IndexOf(m_pItemDragging) : -1;
      if (nDragged < 0 || nDragged < nIndex) ++nIndex;
    }
  }
  CXTPTaskPanelItem* pNew = CXTPTaskPanelItem::CreateFromOleData(pDataObject);
  if (pNew == nullptr) return FALSE;
  // A group never becomes an item of another group.
  if (pNew->IsGroup()) {
    pNew->InternalRelease();
    return FALSE;
  }
  pItems->InsertAt(nIndex, pNew);
  if (pNew->IsAcceptFocus()) SetFocusedItem(pNew);
  NotifyOwner(XTP_TPN_ITEMDROP, reinterpret_cast<LPARAM>(pNew));
  return TRUE;
}

void CXTPTaskPanel::OnStartGroupDrag(CXTPTaskPanelItem* pGroup) {
  if (pGroup == nullptr || !pGroup->IsGroup() || GetItemDragFlags(pGroup) == 0 || !GetSafeHwnd()) return;
  ::SetCursor(::LoadCursorW(nullptr, IDC_SIZENS));
  m_pItemPressed = nullptr;
  m_pItemDragging = pGroup;
  pGroup->InternalAddRef();
  m_pAnimation->RedrawRect(nullptr, FALSE);
  if (::GetCapture() != m_hWnd) SetCapture();
  while (::GetCapture() == m_hWnd) {
    MSG msg;
    const BOOL bGot = ::GetMessageW(&msg, nullptr, 0, 0);
    if (bGot == -1) break;
    if (!bGot) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_LBUTTONUP) break;
    if (msg.message == WM_KEYDOWN) {
      if (msg.wParam == VK_ESCAPE) break;
      continue;
    }
    if (msg.message == WM_MOUSEMOVE && msg.hwnd == m_hWnd) {
      const CPoint pt(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
      BOOL bCaption = FALSE;
      CXTPTaskPanelGroup* pOver = HitTestGroup(pt, &bCaption);
      if (pOver && bCaption && pOver != pGroup && pGroup->GetParentItems() == m_pGroups) {
        m_pGroups->Move(pGroup, pOver->GetIndex());
        Reposition(FALSE);
        NotifyOwner(XTP_TPN_GROUPMOVE, reinterpret_cast<LPARAM>(pGroup));
      }
      continue;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  m_pItemDragging = nullptr;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  m_pAnimation->RedrawRect(nullptr, FALSE);
  pGroup->InternalRelease();
}
