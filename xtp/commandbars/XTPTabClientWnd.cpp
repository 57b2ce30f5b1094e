/*
 * Puts tabs on an MDI client window by subclassing it and keeping one tab item for each child
 * window, in one or more groups that share the client area. MDI and size messages run through the
 * default handling and then Refresh, which matches the items to the real children and calls
 * Reposition to place strips and windows. The tabs may instead live in a toolbar's workspace
 * control; it then is the only group and belongs to the toolbar. Commands and right-button drags
 * end in MoveToGroup. m_bRefreshing and m_bLockUpdate keep nested messages from starting a second
 * pass.
 */
#include "xtp/commandbars/XTPTabClientWnd.h"

#include <algorithm>

#include "mfc/win/Frame.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlTabWorkspace.h"
#include "xtp/commandbars/XTPControlWorkspaceActions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"

namespace {

// Width in pixels of the strip along a group's bottom or right edge where a drag offers to split
// it.
constexpr int kEdgeZone = 30;
constexpr int kWorkspaceActionsId = 35002;

// A client-side DC for laying the strips out.
class CTabClientDC {
 public:
  // GetDC and ReleaseDC are paired by the object's lifetime. The CDC pointers are MFC's temporary
  // wrappers and must not be kept.
  explicit CTabClientDC(HWND hWnd) : m_hWnd(hWnd), m_hDC(::GetDC(hWnd)) {}
  ~CTabClientDC() {
    if (m_hDC) ::ReleaseDC(m_hWnd, m_hDC);
  }
  CDC* operator->() { return CDC::FromHandle(m_hDC); }
  CDC* get() { return CDC::FromHandle(m_hDC); }

 private:
  HWND m_hWnd;
  HDC m_hDC;
};

// The items of a group that stand for windows (the new-tab item does not).
int WindowItemCount(const CXTPTabClientWnd::CWorkspace* pWorkspace) {
  // Also serves as an insert index, which puts a window's tab ahead of a new-tab item standing
  // last.
  return pWorkspace->GetItemCount() - (pWorkspace->m_pNewTabItem ? 1 : 0);
}

}  // namespace

CXTPTabClientWnd::CXTPTabClientWnd() : m_pPaintManager(new CXTPTabPaintManager()) {}

// Ending the drag first gives back the desktop's update lock. The groups go in Detach, while the
// paint manager still exists.
CXTPTabClientWnd::~CXTPTabClientWnd() {
  EndDragFeedback();
  Detach();
  m_pPaintManager->InternalRelease();
}

BOOL CXTPTabClientWnd::Attach(CMDIFrameWnd* pFrame) {
  if (!pFrame || !pFrame->m_hWndMDIClient || m_hWnd) return FALSE;
  // A window that already has a permanent CWnd cannot be subclassed by a second one.
  if (CWnd::FromHandlePermanent(pFrame->m_hWndMDIClient)) return FALSE;
  if (!SubclassWindow(pFrame->m_hWndMDIClient)) return FALSE;
  m_pFrame = pFrame;
  Refresh();
  return TRUE;
}

// The toolbar's control is taken out of the list first, because the groups left in it are deleted
// here and the control is not ours to delete.
void CXTPTabClientWnd::Detach() {
  ReleaseWorkspaceControl();
  std::vector<CWorkspace*> arrWorkspace;
  // Emptying the member before the deletions means that code called back meanwhile finds no
  // half-deleted groups.
  arrWorkspace.swap(m_arrWorkspace);
  for (CWorkspace* pWorkspace : arrWorkspace) delete pWorkspace;
  m_pActiveWorkspace = nullptr;
  m_pDropWorkspace = nullptr;
  if (m_hWnd) {
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    UnsubclassWindow();
  }
  m_pFrame = nullptr;
}

CXTPTabClientWnd::CWorkspace* CXTPTabClientWnd::GetWorkspace(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetWorkspaceCount()) return nullptr;
  return m_arrWorkspace[nIndex];
}

int CXTPTabClientWnd::IndexOf(const CWorkspace* pWorkspace) const {
  auto it = std::find(m_arrWorkspace.begin(), m_arrWorkspace.end(), pWorkspace);
  return it == m_arrWorkspace.end() ? -1 : static_cast<int>(it - m_arrWorkspace.begin());
}

CXTPTabClientWnd::CWorkspace* CXTPTabClientWnd::AddWorkspace(int nIndex) {
  auto* pWorkspace = new CWorkspace;
  pWorkspace->m_pTabClientWnd = this;
  // Any index out of range, such as -1, appends the group.
  if (nIndex < 0 || nIndex > GetWorkspaceCount()) nIndex = GetWorkspaceCount();
  m_arrWorkspace.insert(m_arrWorkspace.begin() + nIndex, pWorkspace);
  pWorkspace->AddNewTabItem();
  return pWorkspace;
}

CXTPTabClientWnd::CWorkspace* CXTPTabClientWnd::FindWorkspace(HWND hChild) const {
  if (!hChild) return nullptr;
  for (CWorkspace* pWorkspace : m_arrWorkspace)
    if (pWorkspace->FindItem(hChild)) return pWorkspace;
  return nullptr;
}

HICON CXTPTabClientWnd::GetItemIcon(const CXTPTabManagerItem* pItem) const {
  if (!pItem || !pItem->m_hWnd) return nullptr;
  // The icon stays the property of the window or its class and must not be destroyed by the
  // caller. It is null when neither has a small one.
  auto hIcon = reinterpret_cast<HICON>(::SendMessageW(pItem->m_hWnd, WM_GETICON, ICON_SMALL, 0));
  if (!hIcon) hIcon = reinterpret_cast<HICON>(::GetClassLongPtrW(pItem->m_hWnd, GCLP_HICONSM));
  return hIcon;
}

CString CXTPTabClientWnd::GetItemTooltip(const CXTPTabManagerItem* pItem) const {
  return pItem ? pItem->GetCaption() : CString();
}

void CXTPTabClientWnd::Refresh() {
  // Moving the children sends the client messages that would refresh it
  // again in the middle.
  if (!m_hWnd || m_bRefreshing) return;
  m_bRefreshing = TRUE;
  RefreshItems();
  // Cleared before Reposition, which would otherwise only note the request and return.
  m_bRefreshing = FALSE;
  Reposition();
}

BOOL CXTPTabClientWnd::IsOwnGroup(const CWorkspace* pWorkspace) const {
  // A group shown in a toolbar has its strip in another window, so its rectangles must not be
  // compared with points of this client.
  return pWorkspace && pWorkspace->GetHostWindow() == this;
}

CXTPControlTabWorkspace* CXTPTabClientWnd::FindWorkspaceControl() const {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars) return nullptr;
  for (int i = 0; i < pCommandBars->GetCount(); ++i) {
    CXTPToolBar* pBar = pCommandBars->GetAt(i);
    for (int j = 0; j < pBar->GetControlCount(); ++j) {
      auto* pControl = dynamic_cast<CXTPControlTabWorkspace*>(pBar->GetControl(j));
      // Skips controls that already show the tabs of some client; the first free one is taken.
      if (pControl && !pControl->m_pTabClientWnd) return pControl;
    }
  }
  return nullptr;
}

// Moves all tabs into the toolbar's control and deletes the old groups. The selection is not
// carried over; RefreshItems sets it afterwards from the active child.
void CXTPTabClientWnd::ShowTabsIn(CXTPControlTabWorkspace* pControl) {
  pControl->m_pTabClientWnd = this;
  // The tabs keep their order, group after group.
  for (CWorkspace* pWorkspace : m_arrWorkspace) {
    for (int i = 0; i < pWorkspace->GetItemCount(); ++i) {
      CXTPTabManagerItem* pItem = pWorkspace->GetItem(i);
      // The old new-tab items are dropped; the control gets a single one of its own below.
      if (pItem == pWorkspace->m_pNewTabItem) continue;
      CXTPTabManagerItem* pMoved = pControl->AddItem(pControl->GetItemCount());
      pMoved->m_hWnd = pItem->m_hWnd;
      pMoved->SetCaption(pItem->m_strCaption);
      pMoved->SetImageIndex(pItem->GetImageIndex());
    }
    delete pWorkspace;
  }
  // Replaces the pointers to the groups just deleted.
  m_arrWorkspace.assign(1, pControl);
  pControl->AddNewTabItem();
  m_pTabWorkspace = pControl;
  m_pActiveWorkspace = pControl;
  m_pDropWorkspace = nullptr;
}

void CXTPTabClientWnd::ReleaseWorkspaceControl() {
  CXTPControlTabWorkspace* pControl = m_pTabWorkspace;
  if (!pControl) return;
  m_pTabWorkspace = nullptr;
  // Out of the list, so that Detach does not delete the toolbar's control.
  std::erase(m_arrWorkspace, static_cast<CWorkspace*>(pControl));
  if (m_pActiveWorkspace == pControl) m_pActiveWorkspace = nullptr;
  if (m_pDropWorkspace == pControl) m_pDropWorkspace = nullptr;
  // Holds Reposition back while the items go. The earlier value is put back rather than FALSE, in
  // case a caller had already set the lock.
  const BOOL bLocked = m_bLockUpdate;
  m_bLockUpdate = TRUE;
  pControl->DeleteAllItems();
  m_bLockUpdate = bLocked;
  // The item went with DeleteAllItems.
  pControl->m_pNewTabItem = nullptr;
  // Makes the control free again for FindWorkspaceControl.
  pControl->m_pTabClientWnd = nullptr;
  pControl->RequestLayout();
}

// Brings the tabs in line with the client's children in a fixed order: drop dead items, add new
// windows, remove empty groups, then set the selection. Groups are removed only after the new
// windows have joined, so an empty active group can still receive them.
void CXTPTabClientWnd::RefreshItems() {
  if (!m_pTabWorkspace)
    if (CXTPControlTabWorkspace* pControl = FindWorkspaceControl()) ShowTabsIn(pControl);
  if (m_arrWorkspace.empty()) AddWorkspace();
  // Items of windows that went, then captions of those that stay.
  for (CWorkspace* pWorkspace : m_arrWorkspace) {
    // Runs backwards because a deletion moves the later items down.
    for (int i = pWorkspace->GetItemCount() - 1; i >= 0; --i) {
      CXTPTabManagerItem* pItem = pWorkspace->GetItem(i);
      if (pItem == pWorkspace->m_pNewTabItem) continue;
      // A window that lives on under another parent loses its tab as well.
      if (!::IsWindow(pItem->m_hWnd) || ::GetParent(pItem->m_hWnd) != m_hWnd) {
        pWorkspace->DeleteItem(i);
        continue;
      }
      // Captions are cut at 255 characters, the last place being the terminating zero.
      WCHAR szText[256] = {};
      ::GetWindowTextW(pItem->m_hWnd, szText, 256);
      if (pItem->m_strCaption != szText) pItem->SetCaption(szText);
    }
  }
  // New children join the active group, in the order the client holds them.
  CWorkspace* pTarget = m_pActiveWorkspace ? m_pActiveWorkspace : m_arrWorkspace.front();
  std::vector<HWND> arrNew;
  for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild;
       hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
    // Owned windows, such as the titles of minimised MDI children, get no tab.
    if (::GetWindow(hChild, GW_OWNER) || FindWorkspace(hChild)) continue;
    arrNew.push_back(hChild);
  }
  // The child list is in z-order, which changes with each activation. MDI children get rising ids
  // as they are created, so sorting by id gives the order of creation.
  std::sort(arrNew.begin(), arrNew.end(),
            [](HWND a, HWND b) { return ::GetDlgCtrlID(a) < ::GetDlgCtrlID(b); });
  for (HWND hChild : arrNew) {
    // Counted anew each time, so every window lands behind the one added before it.
    int nIndex = WindowItemCount(pTarget);
    CXTPTabManagerItem* pItem = pTarget->AddItem(nIndex);
    pItem->m_hWnd = hChild;
    WCHAR szText[256] = {};
    ::GetWindowTextW(hChild, szText, 256);
    pItem->SetCaption(szText);
  }
  // Empty groups go, but one always stays.
  for (int i = GetWorkspaceCount() - 1; i >= 0 && GetWorkspaceCount() > 1; --i) {
    // The toolbar's control is not deleted here: while it shows the tabs it is the only group, and
    // the loop stops at one.
    CWorkspace* pWorkspace = m_arrWorkspace[i];
    if (WindowItemCount(pWorkspace) > 0) continue;
    // Neither pointer may outlive the group.
    if (m_pActiveWorkspace == pWorkspace) m_pActiveWorkspace = nullptr;
    if (m_pDropWorkspace == pWorkspace) m_pDropWorkspace = nullptr;
    m_arrWorkspace.erase(m_arrWorkspace.begin() + i);
    delete pWorkspace;
  }
  // The active child's tab is selected and its group is the active one.
  HWND hActive = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0));
  if (CWorkspace* pWorkspace = FindWorkspace(hActive)) {
    m_pActiveWorkspace = pWorkspace;
    // Names the base class so that no override in the group runs; the window is active already and
    // only the tab has to follow.
    pWorkspace->CXTPTabManager::SetSelectedItem(pWorkspace->FindItem(hActive));
  }
  for (CWorkspace* pWorkspace : m_arrWorkspace) {
    pWorkspace->SetActive(pWorkspace == m_pActiveWorkspace);
    // A group that has windows but no selection shows its first one.
    if (!pWorkspace->GetSelectedItem() && WindowItemCount(pWorkspace) > 0)
      pWorkspace->CXTPTabManager::SetSelectedItem(pWorkspace->GetItem(0));
  }
}

CRect CXTPTabClientWnd::GetGroupRect(int nIndex) const {
  CWorkspace* pWorkspace = GetWorkspace(nIndex);
  return pWorkspace ? pWorkspace->GetControlRect() : CRect(0, 0, 0, 0);
}

void CXTPTabClientWnd::Reposition() {
  if (!m_hWnd || m_arrWorkspace.empty()) return;
  // While locked the request is only noted in m_bLockReposition; whoever holds the lock has to lay
  // the groups out afterwards.
  if (m_bLockUpdate || m_bRefreshing) {
    m_bLockReposition = TRUE;
    return;
  }
  m_bLockReposition = FALSE;
  CRect rcClient;
  ::GetClientRect(m_hWnd, &rcClient);
  if (m_pTabWorkspace) {
    // The strip is the toolbar's; the windows take the whole client.
    m_bRefreshing = TRUE;
    // Runs with m_bRefreshing set, because moving the windows can send messages that lead back to
    // Refresh.
    PlaceWindows(m_pTabWorkspace, rcClient);
    m_bRefreshing = FALSE;
    m_pTabWorkspace->RequestLayout();
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    return;
  }
  const int nCount = GetWorkspaceCount();
  const int nExtent = m_bHorizSplitting ? rcClient.Height() : rcClient.Width();
  // The splitters are taken off before the rest is shared. For a width of 1000, a splitter of 4
  // and two groups weighted 1 and 3, the 996 left give 249 and 747: the first group covers 0 to
  // 249, the second 253 to 1000.
  const int nShared = std::max(0, nExtent - m_nSplitterSize * (nCount - 1));
  double dTotal = 0;
  // m_dHeight is a weight, not a pixel size. The floor of 1 keeps a new group visible and the
  // total above zero.
  for (CWorkspace* pWorkspace : m_arrWorkspace) dTotal += std::max(1.0, pWorkspace->m_dHeight);
  m_bRefreshing = TRUE;
  CTabClientDC dc(m_hWnd);
  int nPos = m_bHorizSplitting ? rcClient.top : rcClient.left;
  for (int i = 0; i < nCount; ++i) {
    CWorkspace* pWorkspace = m_arrWorkspace[i];
    // The last group takes what is left, so pixels lost to rounding do not leave a gap at the
    // edge.
    int nSize = i == nCount - 1
                    ? (m_bHorizSplitting ? rcClient.bottom : rcClient.right) - nPos
                    : static_cast<int>(nShared * std::max(1.0, pWorkspace->m_dHeight) / dTotal);
    CRect rc = m_bHorizSplitting ? CRect(rcClient.left, nPos, rcClient.right, nPos + nSize)
                                 : CRect(nPos, rcClient.top, nPos + nSize, rcClient.bottom);
    nPos += nSize + m_nSplitterSize;
    // The strip has to be laid out first; the windows then fill the client rectangle that it
    // leaves.
    m_pPaintManager->RepositionTabControl(pWorkspace, dc.get(), rc);
    PlaceWindows(pWorkspace, pWorkspace->GetClientRect());
  }
  m_bRefreshing = FALSE;
  ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CXTPTabClientWnd::PlaceWindows(CWorkspace* pWorkspace, CRect rcWindows) {
  // The group's windows fill the rectangle, the selected one on top.
  for (int j = 0; j < pWorkspace->GetItemCount(); ++j) {
    CXTPTabManagerItem* pItem = pWorkspace->GetItem(j);
    // Maximised and minimised windows keep the place that Windows gave them.
    if (!pItem->m_hWnd || ::IsZoomed(pItem->m_hWnd) || ::IsIconic(pItem->m_hWnd)) continue;
    // Only the selected window is raised. The others keep their z-order, so the null given as
    // their insert position is ignored.
    const BOOL bSelected = pItem == pWorkspace->GetSelectedItem();
    ::SetWindowPos(pItem->m_hWnd, bSelected ? HWND_TOP : nullptr, rcWindows.left, rcWindows.top,
                   rcWindows.Width(), rcWindows.Height(),
                   SWP_NOACTIVATE | (bSelected ? 0 : SWP_NOZORDER));
  }
}

// Turns the present pixel sizes into weights along the current direction, so m_bHorizSplitting
// must be set before the call.
void CXTPTabClientWnd::UpdateGroupSizes() {
  for (CWorkspace* pWorkspace : m_arrWorkspace) {
    CRect rc = pWorkspace->GetControlRect();
    pWorkspace->m_dHeight = m_bHorizSplitting ? rc.Height() : rc.Width();
  }
}

void CXTPTabClientWnd::ActivateChild(HWND hChild) {
  if (!m_hWnd || !::IsWindow(hChild)) return;
  ::SendMessageW(m_hWnd, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hChild), 0);
  // Activating a minimised child does not open it, so it is restored as well.
  if (::GetWindowLongW(hChild, GWL_STYLE) & WS_MINIMIZE)
    ::SendMessageW(hChild, WM_SYSCOMMAND, SC_RESTORE, 0);
}

BOOL CXTPTabClientWnd::IsWorkspaceCommandEnabled(UINT nID, CWorkspace** ppWorkspace) const {
  if (!m_hWnd) return FALSE;
  HWND hActive = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0));
  CWorkspace* pWorkspace = FindWorkspace(hActive);
  if (!pWorkspace) return FALSE;
  // Set before the command is judged, so the group is returned even when the command turns out to
  // be disabled.
  if (ppWorkspace) *ppWorkspace = pWorkspace;
  const int nIndex = IndexOf(pWorkspace);
  const int nCount = GetWorkspaceCount();
  switch (nID) {
    // The active child in the first of two groups can move on but not back.
    case XTP_ID_WORKSPACE_MOVEPREVIOUS: return nIndex > 0;
    case XTP_ID_WORKSPACE_MOVENEXT: return nIndex < nCount - 1;
    // A toolbar's strip is one group: it is not split.
    case XTP_ID_WORKSPACE_NEWHORIZONTAL:
      // Two windows are needed so that the old group keeps one. All groups share one direction, so
      // once there are several, only a split in that same direction is offered.
      return !m_pTabWorkspace && WindowItemCount(pWorkspace) >= 2 &&
             (nCount == 1 || m_bHorizSplitting);
    case XTP_ID_WORKSPACE_NEWVERTICAL:
      return !m_pTabWorkspace && WindowItemCount(pWorkspace) >= 2 &&
             (nCount == 1 || !m_bHorizSplitting);
    default: return TRUE;
  }
}

BOOL CXTPTabClientWnd::OnWorkspaceCommand(UINT nID) {
  CWorkspace* pWorkspace = nullptr;
  if (nID < XTP_ID_WORKSPACE_MOVEPREVIOUS || nID > XTP_ID_WORKSPACE_NEWVERTICAL ||
      !IsWorkspaceCommandEnabled(nID, &pWorkspace))
    return FALSE;
  HWND hActive = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0));
  CXTPTabManagerItem* pItem = pWorkspace->FindItem(hActive);
  const int nIndex = IndexOf(pWorkspace);
  switch (nID) {
    // The last argument is the action: 2 moves to an existing group, 3 splits one above the other,
    // 4 splits side by side.
    case XTP_ID_WORKSPACE_MOVEPREVIOUS: MoveToGroup(pItem, GetWorkspace(nIndex - 1), 2); break;
    case XTP_ID_WORKSPACE_MOVENEXT: MoveToGroup(pItem, GetWorkspace(nIndex + 1), 2); break;
    case XTP_ID_WORKSPACE_NEWHORIZONTAL: MoveToGroup(pItem, pWorkspace, 3); break;
    default: MoveToGroup(pItem, pWorkspace, 4); break;
  }
  // MoveToGroup activates the window only if its old group had others, so it is done here for both
  // cases.
  ActivateChild(hActive);
  return TRUE;
}

// Moves a tab by making a new item in the target and deleting the old one; the window itself stays
// a child of the client. pItem must not be used by the caller afterwards.
void CXTPTabClientWnd::MoveToGroup(CXTPTabManagerItem* pItem, CWorkspace* pTarget, int nAction) {
  auto* pSource = pItem ? dynamic_cast<CWorkspace*>(pItem->GetTabManager()) : nullptr;
  if (!pSource || !pTarget || pItem == pSource->m_pNewTabItem) return;
  // Dropping a tab on its own group changes nothing.
  if (nAction == 2 && pTarget == pSource) return;
  if ((nAction == 3 || nAction == 4) && m_pTabWorkspace) return;
  // Between the deletion and the new item the window has no tab, so no layout may run until both
  // are done.
  m_bLockUpdate = TRUE;
  if (nAction == 3 || nAction == 4) {
    // The split halves the extent across the new arrangement: the height
    // for stacked groups, else the width.
    m_bHorizSplitting = nAction == 3;
    UpdateGroupSizes();
    // The group split is the one whose half the drag showed, which need not
    // be the tab's own: the new group lands where the feedback drew it.
    CWorkspace* pSplit = pTarget;
    pTarget = AddWorkspace(IndexOf(pSplit) + 1);
    // For a group 600 wide and a splitter of 4 the half is 300: the old group gets the weight 300,
    // the new one 296. Reposition shares out 600 - 4 = 596, so these become the pixel sizes.
    const double dHalf = pSplit->m_dHeight / 2;
    pTarget->m_dHeight = dHalf - m_nSplitterSize;
    pSplit->m_dHeight = dHalf;
  }
  // Read out now, because the item is gone after DeleteItem.
  const HWND hWnd = pItem->m_hWnd;
  const CString strCaption = pItem->m_strCaption;
  const int nImage = pItem->GetImageIndex();
  // Counted before the deletion: TRUE means the old group keeps at least one window.
  const BOOL bActivate = WindowItemCount(pSource) > 1;
  pSource->DeleteItem(pItem->GetIndex());
  CXTPTabManagerItem* pMoved = pTarget->AddItem(WindowItemCount(pTarget));
  pMoved->m_hWnd = hWnd;
  pMoved->SetCaption(strCaption);
  pMoved->SetImageIndex(nImage);
  pTarget->CXTPTabManager::SetSelectedItem(pMoved);
  m_pActiveWorkspace = pTarget;
  // Must be cleared before Refresh, or its Reposition would only be noted.
  m_bLockUpdate = FALSE;
  if (bActivate) ActivateChild(hWnd);
  // Also removes the old group if its last window has just left.
  Refresh();
}

void CXTPTabClientWnd::StartDragFeedback() {
  // Pending paints are carried out first, since other windows cannot draw on the screen once it is
  // locked.
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) ::DispatchMessageW(&msg);
  // Nothing has been drawn yet; a rectangle from an earlier drag would be inverted as if it were
  // still on screen.
  m_rcLastDrag.SetRectEmpty();
  m_szLastDrag = CSize(0, 0);
  HWND hDesktop = ::GetDesktopWindow();
  // Can fail, as only one window can be locked at a time. The result is kept so that
  // EndDragFeedback gives back only a lock taken here.
  m_bDragLocked = ::LockWindowUpdate(hDesktop);
  // While our own lock holds, a DC without the flag would draw nothing.
  HDC hDC = ::GetDCEx(hDesktop, nullptr,
                      DCX_WINDOW | DCX_CACHE | (m_bDragLocked ? DCX_LOCKWINDOWUPDATE : 0));
  m_pDragDC = hDC ? new CDC : nullptr;
  if (m_pDragDC) m_pDragDC->Attach(hDC);
}

void CXTPTabClientWnd::DrawDragFeedback(BOOL bErase) {
  if (!m_pDragDC) return;
  CRect rcNew = bErase ? CRect(0, 0, 0, 0) : m_rcDrag;
  CSize szNew = bErase ? CSize(0, 0)
                       : CSize(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME));
  // An unchanged frame is left alone, which avoids flicker while the mouse moves within one
  // target.
  if (rcNew == m_rcLastDrag && szNew == m_szLastDrag) return;
  HDC hDC = m_pDragDC->GetSafeHdc();
  // An inverted frame: drawn again, it is gone.
  auto invertFrame = [hDC](const CRect& rc, CSize sz) {
    // The side strips run between the top and bottom ones. Overlapping corners would be inverted
    // twice and show as gaps.
    if (rc.IsRectEmpty() || sz.cx <= 0 || sz.cy <= 0) return;
    ::PatBlt(hDC, rc.left, rc.top, rc.Width(), sz.cy, DSTINVERT);
    ::PatBlt(hDC, rc.left, rc.bottom - sz.cy, rc.Width(), sz.cy, DSTINVERT);
    ::PatBlt(hDC, rc.left, rc.top + sz.cy, sz.cx, rc.Height() - 2 * sz.cy, DSTINVERT);
    ::PatBlt(hDC, rc.right - sz.cx, rc.top + sz.cy, sz.cx, rc.Height() - 2 * sz.cy, DSTINVERT);
  };
  // The old frame is inverted back before the new one is drawn, and both are then remembered for
  // the next call.
  invertFrame(m_rcLastDrag, m_szLastDrag);
  invertFrame(rcNew, szNew);
  m_rcLastDrag = rcNew;
  m_szLastDrag = szNew;
}

void CXTPTabClientWnd::EndDragFeedback() {
  // Without a running drag this does nothing, so the destructor can call it at any time.
  if (!m_pDragDC && !m_bDragLocked) return;
  // The frame has to go while the lock still holds; once windows repaint, inverting it back would
  // leave traces.
  DrawDragFeedback(TRUE);
  if (m_bDragLocked) ::LockWindowUpdate(nullptr);
  m_bDragLocked = FALSE;
  // The handle is detached first: it goes back through ReleaseDC, and the CDC's destructor would
  // delete it.
  if (m_pDragDC) {
    ::ReleaseDC(::GetDesktopWindow(), m_pDragDC->Detach());
    delete m_pDragDC;
    m_pDragDC = nullptr;
  }
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
}

// Finds what a drop at this screen point would do. m_nDragKind is 0 outside the client, 1 inside
// without a target, 2 over a strip and 3 or 4 over an edge that would split a group.
void CXTPTabClientWnd::TrackDropTarget(CXTPTabManagerItem* pItem, int x, int y) {
  auto* pSource = pItem ? dynamic_cast<CWorkspace*>(pItem->GetTabManager()) : nullptr;
  CPoint pt(x, y);
  ::ScreenToClient(m_hWnd, &pt);
  CRect rcClient;
  ::GetClientRect(m_hWnd, &rcClient);
  m_nDragKind = 0;
  m_pDropWorkspace = nullptr;
  m_nDropAction = 0;
  CRect rcTarget(0, 0, 0, 0);
  if (rcClient.PtInRect(pt) && pSource) {
    m_nDragKind = 1;
    for (CWorkspace* pWorkspace : m_arrWorkspace) {
      if (!IsOwnGroup(pWorkspace) || !pWorkspace->GetHeaderRect().PtInRect(pt)) continue;
      m_nDragKind = 2;
      m_pDropWorkspace = pWorkspace;
      rcTarget = pWorkspace->GetHeaderRect();
      // Over its own strip the tab gets the frame but no action.
      if (pWorkspace != pSource) m_nDropAction = 2;
      break;
    }
    const int nCount = GetWorkspaceCount();
    for (CWorkspace* pWorkspace : m_arrWorkspace) {
      // A strip or an edge already found ends the search.
      if (m_nDragKind != 1) break;
      CRect rc = pWorkspace->GetControlRect();
      // A tab that is alone cannot split its own group, as nothing would stay behind, but it can
      // split another.
      const BOOL bSplittable = WindowItemCount(pSource) > 1 || pWorkspace != pSource;
      if (!IsOwnGroup(pWorkspace) || !bSplittable || !rc.PtInRect(pt)) continue;
      // For a group from 0, 0 to 400, 300 the bottom zone starts at y = 270 and shows the half
      // from 150 to 300. In the corner where both zones meet, the bottom one wins because it is
      // tested first.
      if ((nCount == 1 || m_bHorizSplitting) && pt.y >= rc.bottom - kEdgeZone) {
        m_nDragKind = m_nDropAction = 3;
        rcTarget = CRect(rc.left, rc.CenterPoint().y, rc.right, rc.bottom);
      } else if ((nCount == 1 || !m_bHorizSplitting) && pt.x >= rc.right - kEdgeZone) {
        m_nDragKind = m_nDropAction = 4;
        rcTarget = CRect(rc.CenterPoint().x, rc.top, rc.right, rc.bottom);
      }
      if (m_nDragKind != 1) m_pDropWorkspace = pWorkspace;
    }
  }
  ::SetCursor(::LoadCursorW(nullptr, m_nDragKind ? IDC_ARROW : IDC_NO));
  // The frame is drawn on the desktop's DC, so it needs screen coordinates.
  if (!rcTarget.IsRectEmpty()) ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&rcTarget), 2);
  m_rcDrag = rcTarget;
  DrawDragFeedback(rcTarget.IsRectEmpty());
}

void CXTPTabClientWnd::ShowWorkspaceActionsMenu(int x, int y) {
  CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(GetCommandBars());
  if (!pPopup) return;
  CXTPControls* pControls = pPopup->GetControls();
  pControls->Add(xtpControlButton, kWorkspaceActionsId)->SetFlags(xtpFlagManualUpdate);
  pControls->Add(xtpControlButton, XTP_ID_WORKSPACE_CANCEL)->SetBeginGroup(TRUE);
  // TPM_RETURNCMD gives back the chosen id instead of sending a command, so the popup can be
  // released before the command runs. Closing the menu without a choice gives 0.
  const int nCommand = CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RETURNCMD | TPM_NONOTIFY, x, y,
                                                       m_pFrame ? static_cast<CWnd*>(m_pFrame) : this);
  pPopup->InternalRelease();
  if (nCommand > 0) OnWorkspaceCommand(static_cast<UINT>(nCommand));
}

// Runs its own message loop until the right button is released or the drag is cancelled; the
// caller gets control back only after the menu has closed.
void CXTPTabClientWnd::TrackRightDrag(CXTPTabManagerItem* pItem, CPoint pt) {
  const HWND hChild = pItem->m_hWnd;
  auto* pSource = dynamic_cast<CWorkspace*>(pItem->GetTabManager());
  if (!pSource || !m_bEnableGroups) return;
  ::SetCapture(m_hWnd);
  BOOL bFeedback = FALSE;
  BOOL bReleased = FALSE;
  while (::GetCapture() == m_hWnd) {
    MSG msg;
    // WM_QUIT is posted again so that the application's main loop sees it too.
    if (!::GetMessageW(&msg, nullptr, 0, 0)) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    // The capture can be lost while waiting; the message fetched is still delivered before the
    // loop ends.
    if (::GetCapture() != m_hWnd) {
      ::DispatchMessageW(&msg);
      break;
    }
    if (msg.message == WM_RBUTTONUP) {
      // The casts to short keep the sign: with the mouse captured, points left of or above the
      // client are negative.
      pt = CPoint(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
      bReleased = TRUE;
      break;
    }
    if (msg.message == WM_LBUTTONDOWN || msg.message == WM_CANCELMODE ||
        (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE))
      break;
    // Other keys are swallowed during the drag.
    if (msg.message == WM_KEYDOWN) continue;
    if (msg.message != WM_MOUSEMOVE) {
      ::DispatchMessageW(&msg);
      continue;
    }
    pt = CPoint(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
    // Moves over the tab's own strip are ignored, so a plain right click starts no feedback and
    // opens no menu.
    if (pSource->GetHeaderRect().PtInRect(pt)) continue;
    if (!bFeedback) {
      StartDragFeedback();
      bFeedback = TRUE;
    }
    CPoint ptScreen = pt;
    ::ClientToScreen(m_hWnd, &ptScreen);
    TrackDropTarget(pItem, ptScreen.x, ptScreen.y);
  }
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  // The desktop must be unlocked before the menu opens, or it could not be drawn.
  if (bFeedback) EndDragFeedback();
  // m_nDragKind may still hold the value of an earlier drag, hence the test of bFeedback first.
  const BOOL bDropped = bFeedback && bReleased && m_nDragKind != 0;
  m_nDropAction = 0;
  m_pDropWorkspace = nullptr;
  // The right button's drop asks what to do with the tab's window.
  if (!bDropped) return;
  // The menu's commands act on the active child, so the dragged window has to be that one.
  ActivateChild(hChild);
  CPoint ptScreen = pt;
  ::ClientToScreen(m_hWnd, &ptScreen);
  ShowWorkspaceActionsMenu(ptScreen.x, ptScreen.y);
}

LRESULT CXTPTabClientWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN: {
      CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      for (CWorkspace* pWorkspace : m_arrWorkspace) {
        if (!IsOwnGroup(pWorkspace) || !pWorkspace->GetHeaderRect().PtInRect(pt)) continue;
        pWorkspace->PerformClick(m_hWnd, pt);
        return 0;
      }
      break;
    }
    case WM_RBUTTONDOWN: {
      CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      for (CWorkspace* pWorkspace : m_arrWorkspace) {
        if (!IsOwnGroup(pWorkspace)) continue;
        CXTPTabManagerItem* pItem = pWorkspace->HitTest(pt);
        // The new-tab item stands for no window and cannot be dragged.
        if (!pItem || pItem == pWorkspace->m_pNewTabItem) continue;
        TrackRightDrag(pItem, pt);
        return 0;
      }
      break;
    }
    case WM_MOUSEMOVE: {
      CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      // Each own group gets the move, including those the mouse is not over.
      for (CWorkspace* pWorkspace : m_arrWorkspace)
        if (IsOwnGroup(pWorkspace)) pWorkspace->PerformMouseMove(m_hWnd, pt);
      break;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC hDC = ::BeginPaint(m_hWnd, &ps);
      CRect rcClient;
      ::GetClientRect(m_hWnd, &rcClient);
      ::FillRect(hDC, &rcClient, ::GetSysColorBrush(COLOR_APPWORKSPACE));
      for (CWorkspace* pWorkspace : m_arrWorkspace)
        if (IsOwnGroup(pWorkspace))
          m_pPaintManager->DrawTabControl(pWorkspace, CDC::FromHandle(hDC),
                                          pWorkspace->GetControlRect());
      ::EndPaint(m_hWnd, &ps);
      // The client's default painting is skipped; BeginPaint and EndPaint have already validated
      // the area.
      return 0;
    }
    // Reports the background as erased, since WM_PAINT fills the whole client; erasing it before
    // that would flicker.
    case WM_ERASEBKGND: return TRUE;
    default: break;
  }
  // The default handling goes first, so that Refresh finds the children and the active window as
  // the message leaves them.
  LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
  switch (message) {
    case WM_MDICREATE:
    case WM_MDIDESTROY:
    case WM_MDIACTIVATE:
    case WM_MDINEXT:
    case WM_MDIRESTORE:
    case WM_PARENTNOTIFY:
    case WM_SIZE: Refresh(); break;
    default: break;
  }
  return lResult;
}
