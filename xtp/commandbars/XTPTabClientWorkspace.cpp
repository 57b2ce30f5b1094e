// One group of the tabbed MDI client: its items stand for MDI children.
#include <vector>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPTabClientWnd.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPWndRect.h"
#include "xtp/tabmanager/XTPTabManagerLoop.h"
#include "xtp/tabmanager/XTPTabManagerNavigateButton.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"

namespace {

// Posted to the client by OnNavigateButtonClick ahead of the close itself.
constexpr UINT kIdleUpdateMessage = 0x0363;
constexpr UINT kCloseButtonId = 2;

// The command bars' own image manager wins. The shared one serves when there is no client, no
// command bars or no manager set on them.
CXTPImageManager* WorkspaceImageManager(const CXTPTabClientWnd* pClient) {
  CXTPCommandBars* pCommandBars = pClient ? pClient->GetCommandBars() : nullptr;
  CXTPImageManager* pImageManager = pCommandBars ? pCommandBars->GetImageManager() : nullptr;
  return pImageManager ? pImageManager : XTPImageManager();
}

// The focus window is the child, lies inside it, or is owned from inside.
BOOL FocusBelongsTo(HWND hChild) {
  // Null when no window of this thread has the focus. OnItemClick then gives the focus to the
  // child.
  HWND hFocus = ::GetFocus();
  if (!hFocus) return FALSE;
  if (hFocus == hChild || ::IsChild(hChild, hFocus)) return TRUE;
  // A popup is no descendant of the child, so its owner, or failing that its parent, is tested
  // instead. A drop-down owned by a control inside the child thus counts as the child's focus.
  // Only one step up is taken.
  HWND hOwner = ::GetWindow(hFocus, GW_OWNER);
  if (!hOwner) hOwner = ::GetParent(hFocus);
  return hOwner && (hOwner == hChild || ::IsChild(hChild, hOwner));
}

}  // namespace

using CWorkspace = CXTPTabClientWnd::CWorkspace;

CWorkspace::CWorkspace() = default;

// The tab manager's destruction releases the items without asking the
// client to lay out groups that are going.
CWorkspace::~CWorkspace() = default;

CWnd* CWorkspace::GetHostWindow() const { return m_pTabClientWnd; }

void CWorkspace::AddNewTabItem() {
  // At most one such item per group: while m_pNewTabItem is set, further calls do nothing.
  if (!m_pTabClientWnd || !m_pTabClientWnd->m_bShowNewWindowTab || m_pNewTabItem) return;
  m_pNewTabItem = AddItem(-1);
  // No MDI child stands behind this item, so there is nothing for a close button to act on.
  m_pNewTabItem->SetClosable(FALSE);
  m_pNewTabItem->GetNavigateButtons()->RemoveAll();
}

CXTPTabManagerItem* CWorkspace::FindItem(HWND hWnd) const {
  // Items without a window hold a null handle, so a null argument must be turned away before the
  // search or it could match one of them.
  if (!hWnd) return nullptr;
  for (int i = 0; i < GetItemCount(); ++i)
    if (GetItem(i)->m_hWnd == hWnd && GetItem(i) != m_pNewTabItem) return GetItem(i);
  return nullptr;
}

// While the client is locked the request is only noted in m_bLockReposition. Clearing
// m_bLockUpdate does not lay anything out by itself, so whoever unlocks has to see to the layout,
// as ReOrder does before it reads item rectangles.
void CWorkspace::Reposition() {
  if (!m_pTabClientWnd) return;
  if (m_pTabClientWnd->m_bLockUpdate)
    m_pTabClientWnd->m_bLockReposition = TRUE;
  else
    m_pTabClientWnd->Reposition();
}

HICON CWorkspace::GetItemIcon(const CXTPTabManagerItem* pItem) const {
  return m_pTabClientWnd ? m_pTabClientWnd->GetItemIcon(pItem) : nullptr;
}

COLORREF CWorkspace::GetItemColor(const CXTPTabManagerItem* pItem) const {
  COLORREF clr = m_pTabClientWnd ? m_pTabClientWnd->GetItemColor(pItem) : COLORREF(-1);
  // The client's answer has three forms: -1 asks for the base class colour, 0x1000000 to 0x1000007
  // name palette entries, and anything else is used as it is. Plain RGB values end at 0xFFFFFF, so
  // 0x1000003 goes to the palette while 0x0000FF stays red.
  if (clr == COLORREF(-1)) return CXTPTabManager::GetItemColor(pItem);
  if (clr >= 0x1000000 && clr <= 0x1000007) return CXTPTabPaintManager::GetPaletteColor(clr);
  return clr;
}

CString CWorkspace::GetItemTooltip(const CXTPTabManagerItem* pItem) const {
  return m_pTabClientWnd ? m_pTabClientWnd->GetItemTooltip(pItem) : CString();
}

void CWorkspace::SetSelectedItem(CXTPTabManagerItem* pItem) {
  if (pItem && pItem == m_pNewTabItem) pItem = GetItem(GetItemCount() - 1);
  CXTPTabManager::SetSelectedItem(pItem);
}

CXTPTabPaintManager* CWorkspace::GetPaintManager() const {
  return m_pTabClientWnd ? m_pTabClientWnd->GetPaintManager() : nullptr;
}

void CWorkspace::RedrawControl(LPCRECT lpRect, BOOL /*bAnimate*/) {
  // Unlike Reposition, a redraw asked for during the lock is dropped, not remembered.
  if (!m_pTabClientWnd || m_pTabClientWnd->m_bLockUpdate || !m_pTabClientWnd->GetSafeHwnd())
    return;
  ::InvalidateRect(m_pTabClientWnd->GetSafeHwnd(), lpRect, FALSE);
}

// With a client the flag is the client's, so changing it through one group changes it for all of
// them. The group's own flag counts only without a client.
BOOL CWorkspace::IsAllowReorder() const {
  return m_pTabClientWnd ? m_pTabClientWnd->m_bAllowReorder : m_bAllowReorder;
}

void CWorkspace::SetAllowReorder(BOOL bAllowReorder) {
  if (m_pTabClientWnd)
    m_pTabClientWnd->m_bAllowReorder = bAllowReorder;
  else
    m_bAllowReorder = bAllowReorder;
}

BOOL CWorkspace::IsDrawStaticFrame() const {
  CXTPTabPaintManager* pPaintManager = GetPaintManager();
  // The static frame is given up as soon as groups are enabled, whatever the paint manager says.
  if (!pPaintManager || (m_pTabClientWnd && m_pTabClientWnd->m_bEnableGroups)) return FALSE;
  return pPaintManager->m_bStaticFrame;
}

// With bDraw FALSE this only answers whether the item has an icon, and nothing is painted. The
// new-window tab answers TRUE even when the paint manager hides icons, since that case comes
// first.
BOOL CWorkspace::DrawIcon(CDC* pDC, CPoint pt, CXTPTabManagerItem* pItem, BOOL bDraw,
                          CSize& szIcon) const {
  if (!pItem) return FALSE;
  CXTPImageManager* pImageManager = WorkspaceImageManager(m_pTabClientWnd);
  if (pItem == m_pNewTabItem) {
    if (bDraw && m_pTabClientWnd) {
      CXTPImageManagerIcon* pImage =
          pImageManager->GetImage(m_pTabClientWnd->m_nNewWindowTabCommand, 16);
      if (pImage) pImage->Draw(pDC, pt, szIcon);
    }
    return TRUE;
  }
  CXTPTabPaintManager* pPaintManager = GetPaintManager();
  if (!pPaintManager || !pPaintManager->m_bShowIcons) return FALSE;
  if (!bDraw) return TRUE;
  // An image index takes precedence over the icon handle. If the index finds no image, the handle
  // is not tried and the result is still TRUE.
  if (pItem->GetImageIndex() != -1) {
    CXTPImageManagerIcon* pImage =
        pImageManager->GetImage(static_cast<UINT>(pItem->GetImageIndex()), 16);
    if (pImage) pImage->Draw(pDC, pt, szIcon);
  } else if (HICON hIcon = GetItemIcon(pItem)) {
    ::DrawIconEx(pDC->GetSafeHdc(), pt.x, pt.y, hIcon, szIcon.cx, szIcon.cy, 0, nullptr,
                 DI_NORMAL);
  }
  return TRUE;
}

// Under the Visual Studio 2008 look the header continues the frame's
// dock-bar gradient at the same horizontal offset.
BOOL CWorkspace::DrawParentBackground(CDC* pDC, CRect rc) {
  if (!m_pTabClientWnd || m_pTabClientWnd->m_nTheme != xtpThemeVisualStudio2008) return FALSE;
  CXTPCommandBars* pCommandBars = m_pTabClientWnd->GetCommandBars();
  if (!pCommandBars) return FALSE;
  CXTPPaintManager* pPaintManager = pCommandBars->GetPaintManager();
  const CXTPPaintManagerColorGradient* pGradient =
      pPaintManager ? pPaintManager->GetDockBarGradient() : nullptr;
  if (!pPaintManager || pPaintManager->m_nTheme != xtpThemeVisualStudio2008 || !pGradient ||
      !m_pTabClientWnd->m_pFrame)
    return FALSE;
  // The gradient spans the frame, not the header, so its left edge in client coordinates is
  // usually negative.
  CRect rcGradient = CXTPWndScreenRect(m_pTabClientWnd->m_pFrame);
  m_pTabClientWnd->ScreenToClient(&rcGradient);
  const int nHalfScreen = ::GetSystemMetrics(SM_CXSCREEN) / 2;
  // A narrow frame gets a gradient of at least half the primary screen. With a 1920 pixel screen,
  // a frame 700 wide starting at -4 gives a right edge of -4 + 960 = 956.
  if (rcGradient.Width() <= nHalfScreen) rcGradient.right = rcGradient.left + nHalfScreen;
  rcGradient.top = rc.top;
  rcGradient.bottom = rc.bottom;
  XTPDrawHelpers()->FillGradient(pDC, rcGradient, *pGradient, TRUE, rc);
  return TRUE;
}

CXTPMarkupContext* CWorkspace::GetMarkupContext() const {
  return m_pTabClientWnd ? m_pTabClientWnd->m_pMarkupContext : nullptr;
}

BOOL CWorkspace::OnBeforeItemClick(CXTPTabManagerItem* pItem) {
  return m_pTabClientWnd ? m_pTabClientWnd->OnBeforeItemClick(pItem) : TRUE;
}

BOOL CWorkspace::IsMouseLocked() const { return XTPMouseManager()->GetTrackedCount() > 0; }

void CWorkspace::OnItemClick(CXTPTabManagerItem* pItem) {
  if (!pItem || !m_pTabClientWnd) return;
  if (pItem == m_pNewTabItem) {
    // The command is sent, not posted, so the new window's handling has run by the time this
    // returns.
    HWND hFrame = ::GetParent(m_pTabClientWnd->GetSafeHwnd());
    if (hFrame)
      ::SendMessageW(hFrame, WM_COMMAND, m_pTabClientWnd->m_nNewWindowTabCommand, 0);
    return;
  }
  HWND hChild = pItem->m_hWnd;
  // Only a handle with a permanent CWnd goes on, which stops an item whose window has already been
  // destroyed.
  if (!CWnd::FromHandlePermanent(hChild)) return;
  m_pTabClientWnd->ActivateChild(hChild);
  // Activation can run code that destroys the child, hence the second test. The focus is left
  // alone when it already belongs to the child, so the control in use keeps it.
  if (::IsWindow(hChild) && !FocusBelongsTo(hChild)) ::SetFocus(hChild);
}

void CWorkspace::OnNavigateButtonClick(CXTPTabManagerNavigateButton* pButton) {
  if (!pButton || pButton->GetID() != kCloseButtonId || !m_pTabClientWnd) return;
  // A button without an item of its own acts on the selected tab.
  CXTPTabManagerItem* pItem = pButton->GetItem() ? pButton->GetItem() : GetSelectedItem();
  // The post comes before the close because WM_CLOSE is handled synchronously and may take the
  // child, its item or this group with it. Nothing of the group is used afterwards.
  if (!pItem || !pItem->m_hWnd) return;
  ::PostMessageW(m_pTabClientWnd->GetSafeHwnd(), kIdleUpdateMessage, 0, 0);
  ::SendMessageW(pItem->m_hWnd, WM_CLOSE, 0, 0);
}

// Runs its own mouse loop from the press to the release. Inside the strip the tab swaps places
// with others; outside it, with groups enabled, a drop target is tracked. The child is activated
// and the drop carried out only after the loop.
void CWorkspace::ReOrder(HWND hWnd, CPoint pt, CXTPTabManagerItem* pItem) {
  CXTPTabClientWnd* pClient = m_pTabClientWnd;
  if (!pClient) return;
  // Makes this the active group under the lock, so the repositions of the old and new group are
  // merely marked as pending.
  auto makeActive = [this, pClient] {
    pClient->m_bLockUpdate = TRUE;
    CWorkspace* pActive = pClient->m_pActiveWorkspace;
    if (pActive && pActive != this && pActive->IsActive()) {
      pActive->SetActive(FALSE);
      pActive->Reposition();
    }
    pClient->m_pActiveWorkspace = this;
    if (!IsActive()) {
      SetActive(TRUE);
      Reposition();
    }
    pClient->m_bLockUpdate = FALSE;
  };
  // The new-window tab cannot be dragged; a press on it counts as a click.
  if (pItem == m_pNewTabItem) {
    makeActive();
    m_pHighlighted = nullptr;
    OnItemClick(pItem);
    return;
  }
  // The only tab of the only group has nowhere to go, so no drag starts.
  if (pClient->GetWorkspaceCount() == 1 && GetItemCount() == 1) {
    OnItemClick(pItem);
    return;
  }
  m_pSelected = pItem;
  makeActive();
  if (GetPaintManager()->m_bHotTracking) m_pHighlighted = pItem;

  ::SetCapture(hWnd);
  // The layout must be current before the rectangles are copied. The copy stays fixed during the
  // drag, so a swap of tabs of unequal width does not shift the slots under the mouse.
  Reposition();
  std::vector<CRect> arrSlots;
  for (CXTPTabManagerItem* p : m_arrItems) arrSlots.push_back(p->m_rcItem);

  BOOL bFeedback = FALSE;
  BOOL bReleased = FALSE;
  // Losing the capture to another window ends the drag without a release, and so without a drop.
  while (::GetCapture() == hWnd) {
    BOOL bMoved = FALSE;
    TabLoopStep step = TabLoopMessage(hWnd, pt, bMoved);
    if (step == TabLoopStep::kReleased) {
      bReleased = TRUE;
      break;
    }
    if (step == TabLoopStep::kEnd) break;
    if (!bMoved) continue;
    CRect rcHeader = GetHeaderRect();
    if (!rcHeader.IsRectEmpty() && !rcHeader.PtInRect(pt)) {
      if (!pClient->m_bEnableGroups) continue;
      // Feedback starts on first leaving the strip and ends on coming back, so the start and end
      // calls stay paired.
      if (!bFeedback) {
        pClient->StartDragFeedback();
        bFeedback = TRUE;
      }
      CPoint ptScreen = pt;
      ::ClientToScreen(hWnd, &ptScreen);
      pClient->TrackDropTarget(pItem, ptScreen.x, ptScreen.y);
      continue;
    }
    if (bFeedback) {
      pClient->EndDragFeedback();
      bFeedback = FALSE;
    }
    // Back over the strip: a release here must not move the tab to the
    // group last tracked outside.
    pClient->m_nDropAction = 0;
    pClient->m_pDropWorkspace = nullptr;
    for (int i = 0; i < static_cast<int>(arrSlots.size()) && i < GetItemCount(); ++i) {
      if (i == pItem->m_nIndex || !arrSlots[i].PtInRect(pt)) continue;
      if (m_arrItems[i] == m_pNewTabItem) continue;
      // The index must still lead to the dragged item; otherwise the swap would move some other
      // tab.
      if (pItem->m_nIndex < 0 || m_arrItems[pItem->m_nIndex] != pItem) break;
      // This is an exchange, not an insertion: dragging A of A, B, C straight onto the third slot
      // gives C, B, A.
      std::swap(m_arrItems[i], m_arrItems[pItem->m_nIndex]);
      OnItemsChanged();
      break;
    }
  }
  if (::GetCapture() == hWnd) ::ReleaseCapture();
  // Every way out of the loop gives the desktop back.
  if (bFeedback) pClient->EndDragFeedback();
  // The reference keeps the item alive through the activation and the move, either of which may
  // drop it from its group. The child's handle is saved to find its tab again afterwards.
  pItem->InternalAddRef();
  const HWND hChild = pItem->m_hWnd;
  PerformMouseMove(hWnd, pt);
  OnItemClick(pItem);
  // An action counts only if the button was released outside the strip. A lost capture or a
  // release over the strip gives 0.
  const int nAction = bFeedback && bReleased ? pClient->m_nDropAction : 0;
  // Target and action are copied and cleared before the menu or the move runs, so nothing stale is
  // left for the next drag. The activation above may have removed the target, so it is looked up
  // again before use.
  CWorkspace* pTarget = pClient->m_pDropWorkspace;
  pClient->m_nDropAction = 0;
  pClient->m_pDropWorkspace = nullptr;
  if (nAction == 1) {
    CPoint ptScreen = pt;
    ::ClientToScreen(hWnd, &ptScreen);
    pClient->ShowWorkspaceActionsMenu(ptScreen.x, ptScreen.y);
  } else if (nAction >= 2 && pTarget && pClient->IndexOf(pTarget) >= 0) {
    pClient->MoveToGroup(pItem, pTarget, nAction);
  }
  // A move may have replaced the item and removed this group.
  CWorkspace* pHolder = pClient->FindWorkspace(hChild);
  CXTPTabManagerItem* pShown = pHolder ? pHolder->FindItem(hChild) : nullptr;
  if (pShown && pHolder->GetPaintManager())
    pHolder->GetPaintManager()->EnsureVisible(pHolder, pShown);
  pItem->InternalRelease();
}
