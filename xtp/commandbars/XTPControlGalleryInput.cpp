// What a gallery does with the mouse and the keyboard: the hot item, the
// previews, the press and drag start, execution, the item searches and
// the item tooltips.
#include <algorithm>
#include <cstdlib>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlComboBoxGalleryPopupBar.h"
#include "xtp/commandbars/XTPControlGallery.h"
#include "xtp/commandbars/XTPControlGalleryItems.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/common/XTPToolTipContext.h"

namespace {

// Milliseconds the pointer rests on an item before the hover timer fires and a preview can start.
constexpr UINT kItemHoverDelay = 200;
constexpr int kDragDistance = 4;

}  // namespace

// --- Selection --------------------------------------------------------------------------

void CXTPControlGallery::SetSelectedItem(int nIndex) {
  const int nOld = m_nSelected;
  m_nSelected = nIndex;
  m_bHideSelection = FALSE;
  m_bItemPressed = FALSE;
  m_bKeyboardSelected = TRUE;
  CXTPControlGalleryItems* pItems = GetItems();
  // With partial redraw just the two items are repainted. The old rectangle is taken before
  // EnsureVisible and the new one after it, since scrolling moves what GetVisibleItemRect returns.
  if (pItems && pItems->m_bPartialRedraw) {
    CRect rcOld = GetVisibleItemRect(nOld);
    InvalidateParentRect(&rcOld, TRUE);
    EnsureVisible(nIndex);
    CRect rcNew = GetVisibleItemRect(nIndex);
    InvalidateParentRect(&rcNew, FALSE);
  } else {
    EnsureVisible(nIndex);
    InvalidateParentRect(nullptr, TRUE);
  }
  if (nIndex != -1 && m_pParent)
    NotifyWinEvent(EVENT_OBJECT_FOCUS, m_pParent->GetSafeHwnd(), m_nId, nIndex + 1);
  // From no preview, calls with 2, 3 and -1 send PREVIEWSTART, PREVIEWCHANGE and PREVIEWCANCEL.
  // This path starts the preview at once; the mouse waits for the hover.
  if (nIndex != -1 && !m_bPreview) {
    m_bPreview = TRUE;
    NotifyGallery(XTP_GN_PREVIEWSTART);
  } else if (nIndex != -1) {
    NotifyGallery(XTP_GN_PREVIEWCHANGE);
  } else if (m_bPreview) {
    m_bPreview = FALSE;
    NotifyGallery(XTP_GN_PREVIEWCANCEL);
  }
  OnSelectedItemChanged();
}

void CXTPControlGallery::HideSelection() {
  m_bHideSelection = TRUE;
  m_bKeyboardSelected = FALSE;
  if (m_nSelected != -1) {
    CXTPControlGalleryItems* pItems = GetItems();
    if (pItems && pItems->m_bPartialRedraw) {
      CRect rc = GetVisibleItemRect(m_nSelected);
      InvalidateParentRect(&rc, FALSE);
    } else {
      InvalidateParentRect(nullptr, TRUE);
    }
  }
  if (m_bPreview) {
    if (m_nSelected != -1) NotifyGallery(XTP_GN_PREVIEWCHANGE);
    m_bPreview = FALSE;
    NotifyGallery(XTP_GN_PREVIEWCANCEL);
  }
  OnSelectedItemChanged();
}

void CXTPControlGallery::OnBeforeLayout(int /*nLayoutMode*/) {
  m_bHideSelection = FALSE;
  m_bItemPressed = FALSE;
  // A new layout forgets the hot item, except in a combo box's gallery popup, where the index
  // survives it. A null parent fails the cast and so clears the index too.
  if (!dynamic_cast<CXTPControlComboBoxGalleryPopupBar*>(m_pParent)) m_nSelected = -1;
}

BOOL CXTPControlGallery::OnSetSelected(int bSelected) {
  if (IsDrawnAsButton()) return CXTPControlPopup::OnSetSelected(bSelected);
  if (bSelected == 0) {
    m_bItemPressed = FALSE;
    m_spi.hotPart = XTP_HTNONE;
    HideSelection();
    return CXTPControl::OnSetSelected(0);
  }
  // Keyboard focus arrives with no visible hot item. Without a popup bar it lands on the first
  // item going forward or the last going backward. With one the selection is set to -1, so that
  // OnHookKeyDown treats the gallery as a single button that Return or Space opens.
  if ((bSelected == xtpSelectKeyboardNext || bSelected == xtpSelectKeyboardPrevious) &&
      (m_bHideSelection || m_nSelected == -1)) {
    if (!GetCommandBar())
      SetSelectedItem(FindNextItem(-1, bSelected == xtpSelectKeyboardNext ? +1 : -1));
    else
      SetSelectedItem(-1);
  }
  return CXTPControl::OnSetSelected(bSelected);
}

// --- Mouse --------------------------------------------------------------------------------

void CXTPControlGallery::PerformMouseMove(CPoint point) {
  const int nIndex = ItemFromPoint(point);
  if (nIndex == -1 && m_bKeyboardSelected) return;
  if (nIndex == -1 && point == CPoint(-1, -1) && m_nSelected != -1) {
    HideSelection();
    return;
  }
  if (!(nIndex == m_nSelected && !m_bHideSelection && !m_bKeyboardSelected)) {
    const int nOld = m_nSelected;
    m_nSelected = nIndex;
    m_bHideSelection = FALSE;
    m_bKeyboardSelected = FALSE;
    // Leaving the pressed item cancels the press, so neither a drag nor, outside popup bars, a
    // click can follow from it.
    m_bItemPressed = FALSE;
    CXTPControlGalleryItems* pItems = GetItems();
    if (pItems && pItems->m_bPartialRedraw) {
      if (nOld != -1) {
        CRect rcOld = GetVisibleItemRect(nOld);
        InvalidateParentRect(&rcOld, TRUE);
      }
      CRect rcNew = GetVisibleItemRect(nIndex);
      InvalidateParentRect(&rcNew, FALSE);
    } else {
      InvalidateParentRect(nullptr, TRUE);
    }
    // Setting the same timer id again restarts the delay, so sweeping quickly across items doesn't
    // start a preview. The window test matters: with a null window SetTimer ignores the id and
    // creates a separate timer.
    if (!m_bPreview && nIndex != -1 && m_pParent && m_pParent->GetSafeHwnd())
      ::SetTimer(m_pParent->GetSafeHwnd(), XTP_TID_HOVER, kItemHoverDelay, nullptr);
    // A running preview follows the mouse at once, without a new delay. Moving off the items sends
    // the change first and then the cancel.
    if (m_bPreview) {
      NotifyGallery(XTP_GN_PREVIEWCHANGE);
      if (nIndex == -1) {
        m_bPreview = FALSE;
        NotifyGallery(XTP_GN_PREVIEWCANCEL);
      }
    }
    OnSelectedItemChanged();
  }
  // The drag start: once per press, beyond 4 pixels either way.
  if (m_bItemPressed && m_ptPressed != CPoint(0, 0) && m_nSelected != -1 &&
      (std::abs(point.x - m_ptPressed.x) > kDragDistance ||
       std::abs(point.y - m_ptPressed.y) > kDragDistance)) {
    // For a press at (10, 10), a move to (14, 10) does nothing and one to (15, 10) gets here.
    // Clearing the point first stops later moves of the same press from notifying again.
    m_ptPressed = CPoint(0, 0);
    NotifyGallery(XTP_GN_STARTDRAG);
  }
}

void CXTPControlGallery::OnMouseMove(CPoint point) {
  if (IsDrawnAsButton()) {
    CXTPControlPopup::OnMouseMove(point);
    return;
  }
  PerformMouseMove(point);
  const int nHot = GetCommandBar() ? HitTestButtons(point) : HitTestScrollBar(point);
  if (nHot != m_spi.hotPart) {
    m_spi.hotPart = nHot;
    if (IsVisible() && m_pParent) m_pParent->Redraw(&m_rcControl, TRUE);
  }
}

void CXTPControlGallery::OnMouseHover() {
  if (IsDrawnAsButton()) {
    CXTPControlPopup::OnMouseHover();
    return;
  }
  if (!m_bHideSelection && m_nSelected != -1 && !m_bPreview && GetSelected()) {
    m_bPreview = TRUE;
    NotifyGallery(XTP_GN_PREVIEWSTART);
    NotifyGallery(XTP_GN_PREVIEWCHANGE);
  }
  if (m_pParent && m_pParent->m_bSelectOnHover) CXTPControlPopup::OnMouseHover();
}

void CXTPControlGallery::OnClick(BOOL bKeyboard, CPoint pt) {
  if (IsDrawnAsButton()) {
    CXTPControlPopup::OnClick(bKeyboard, pt);
    return;
  }
  if (!m_pParent) return;
  if (IsCustomizeMode()) {
    if (m_pParent->m_nPopuped != -1) {
      CXTPControl* pOpen = m_pParent->GetControl(m_pParent->m_nPopuped);
      // Cleared before the popup closes, so code run by OnSetPopup finds no open popup recorded on
      // the bar.
      m_pParent->m_nPopuped = -1;
      if (pOpen) pOpen->OnSetPopup(FALSE);
    }
    m_pParent->SetSelected(-1, xtpSelectByMouse);
    OnCustomizePress(pt);
    return;
  }
  if (!GetEnabled() || bKeyboard) return;
  m_pParent->SetOpenPopup(-1, FALSE);
  m_pParent->SetSelected(m_nIndex, xtpSelectByMouse);
  // Brings the hot item and the hot part up to date for this very point; the branches below read
  // both, and a click may come without a move before it.
  OnMouseMove(pt);
  const int nHot = m_spi.hotPart;
  if (nHot == XTP_HTSCROLLPOPUP) {
    m_pParent->SetOpenPopup(m_nIndex, FALSE);
  } else if (nHot != XTP_HTNONE) {
    TrackScrollBar(m_pParent, &m_spi, ::GetKeyState(VK_SHIFT) < 0, pt);
    FinishScrollAnimation();
  } else if (m_nSelected != -1 && !m_bKeyboardSelected) {
    // Reached only with an item under the pointer, as a hit there clears m_bKeyboardSelected. The
    // item executes at the release, in OnLButtonUp.
    m_ptPressed = pt;
    m_bItemPressed = TRUE;
    m_pParent->Redraw(&m_rcControl, TRUE);
  }
}

void CXTPControlGallery::FinishScrollAnimation() {
  // The tracking loop ends with the release; a step it started animating
  // still runs on the bar's timer, which only this loop hears.
  HWND hWnd = m_pParent ? m_pParent->GetSafeHwnd() : nullptr;
  MSG msg;
  // The window is tested on every pass because a dispatched message may destroy it, and the loop
  // must not wait for a timer that died with it.
  while (m_bAnimating && hWnd && ::IsWindow(hWnd)) {
    const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
    // GetMessageW has taken WM_QUIT off the queue, so it is posted again for the outer loop to
    // see.
    if (got == 0) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (got == -1) break;
    if (msg.message == WM_TIMER && msg.hwnd == hWnd && msg.wParam == XTP_TID_GALLERYSCROLL) {
      OnAnimationTick();
      continue;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

void CXTPControlGallery::OnLButtonUp(CPoint point) {
  if (IsDrawnAsButton()) {
    CXTPControlPopup::OnLButtonUp(point);
    return;
  }
  // In a popup bar a release over the hot item is enough, without a press on it: the button may
  // have gone down elsewhere, as when dragging into an opened menu.
  if (m_bItemPressed || (m_pParent && m_pParent->GetPosition() == xtpBarPopup &&
                         m_nSelected != -1 && !m_bHideSelection)) {
    m_bItemPressed = FALSE;
    if (m_pParent) m_pParent->Redraw(&m_rcControl, TRUE);
    OnExecute();
  }
}

void CXTPControlGallery::OnExecute() {
  if (m_bPreview) {
    // The flag drops before the notification and the execution, so a popup closing afterwards
    // doesn't follow the apply with a cancel from OnSetPopup.
    m_bPreview = FALSE;
    NotifyGallery(XTP_GN_PREVIEWAPPLY);
  }
  CXTPControlGalleryItem* pItem = m_nSelected != -1 ? GetItemAt(m_nSelected) : nullptr;
  if (pItem && pItem->OnClick()) return;
  CXTPControlPopup::OnExecute();
}

BOOL CXTPControlGallery::OnSetPopup(BOOL bPopup) {
  if (m_bPreview) {
    NotifyGallery(XTP_GN_PREVIEWCANCEL);
    m_bPreview = FALSE;
  }
  return CXTPControlPopup::OnSetPopup(bPopup);
}

// --- Keys ---------------------------------------------------------------------------------

int CXTPControlGallery::OnHookKeyDown(UINT nChar, LPARAM /*lParam*/) {
  if (!IsFocused()) return FALSE;
  // The gallery has focus but no item does: Return or Space opens the popup and other keys pass
  // through unused.
  if (m_nSelected == -1 && GetCommandBar()) {
    if (nChar != VK_RETURN && nChar != VK_SPACE) return FALSE;
    if (m_pParent) m_pParent->SetOpenPopup(m_nIndex, FALSE);
    return TRUE;
  }
  // In a right-to-left window the layout is mirrored, so the arrows are swapped to move in the
  // direction they point.
  if (m_pParent && m_pParent->GetSafeHwnd() &&
      (::GetWindowLongW(m_pParent->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL)) {
    if (nChar == VK_LEFT)
      nChar = VK_RIGHT;
    else if (nChar == VK_RIGHT)
      nChar = VK_LEFT;
  }
  switch (nChar) {
    case VK_TAB: {
      if (::GetKeyState(VK_SHIFT) < 0) {
        // FindNextItem wraps, so an index that didn't go down means the start was passed, and
        // FALSE lets Tab leave the gallery. Going forward among items 0 to 4, Tab on 4 gets 0 and
        // leaves likewise.
        const int i = FindNextItem(m_nSelected, -1);
        if (i >= m_nSelected) return FALSE;
        SetSelectedItem(i);
      } else {
        const int i = FindNextItem(m_nSelected, +1);
        if (i <= m_nSelected) return FALSE;
        SetSelectedItem(i);
      }
      return TRUE;
    }
    case VK_RETURN:
    case VK_SPACE:
      OnExecute();
      return FALSE;
    case VK_PRIOR:
    case VK_NEXT:
      SetSelectedItem(FindItemPage(m_nSelected, nChar == VK_PRIOR ? -1 : +1));
      return TRUE;
    case VK_END:
    case VK_HOME:
      SetSelectedItem(FindNextItem(-1, nChar == VK_END ? -1 : +1));
      return TRUE;
    case VK_LEFT:
    case VK_RIGHT:
      SetSelectedItem(FindItemInRow(m_nSelected, nChar == VK_LEFT ? -1 : +1));
      return TRUE;
    case VK_UP: {
      int i = FindItemInColumn(m_nSelected, -1);
      CXTPControls* pControls = m_pParent ? m_pParent->GetControls() : nullptr;
      // Returning FALSE at the top lets the key go on to the bar. If the bar's own search comes
      // back to this gallery there is no other control to go to, so the selection wraps to the
      // last item.
      if (i == -1 && pControls && pControls->GetNext(m_nIndex, -1) == m_nIndex)
        i = FindNextItem(-1, -1);
      if (i == -1) return FALSE;
      SetSelectedItem(i);
      return TRUE;
    }
    case VK_DOWN: {
      int i = FindItemInColumn(m_nSelected, +1);
      if (i == -1 && m_pParent &&
          XTPNextKeyboardSelectable(m_pParent->GetControls(), m_nIndex) == m_nIndex)
        i = FindNextItem(-1, +1);
      if (i == -1) return FALSE;
      SetSelectedItem(i);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// --- Searches -----------------------------------------------------------------------------

int CXTPControlGallery::FindNextItem(int nIndex, int nDirection) const {
  CXTPControlGalleryItems* pItems = GetItems();
  if (!pItems) return -1;
  const int nCount = pItems->GetItemCount();
  // With a label at 0 and items at 1 and 2, going forward from 2 runs off the end, wraps to 0,
  // skips the label and returns 1. From -1 the search starts at one end and gives up at the other
  // instead of wrapping.
  int i = (nIndex == -1 && nDirection < 0) ? nCount - 1 : nIndex + nDirection;
  BOOL bWrapped = FALSE;
  for (int nSteps = 0; nSteps <= nCount + 1; ++nSteps) {
    if (i < 0 || i >= nCount) {
      if (nIndex == -1 || bWrapped) return -1;
      bWrapped = TRUE;
      i = i < 0 ? nCount - 1 : 0;
      continue;
    }
    if (i == nIndex) return nIndex;
    CXTPControlGalleryItem* pItem = pItems->GetItem(i);
    if (pItem && !pItem->IsLabel()) return i;
    i += nDirection;
  }
  return -1;
}

int CXTPControlGallery::FindItemInRow(int nIndex, int nDirection) const {
  CXTPControlGalleryItems* pItems = GetItems();
  if (!pItems || nIndex < 0 || nIndex >= GetPositionCount()) return -1;
  const CRect rcItems = GetItemsArea();
  // When two items don't fit side by side, or the item width is zero, Left and Right step through
  // the whole list instead of a row. Items 60 wide in an area of 100 do so, as 120 > 100.
  if (2 * pItems->m_szItem.cx > rcItems.Width() || pItems->m_szItem.cx == 0)
    return FindNextItem(nIndex, nDirection);
  const auto& positions = m_arrItemPositions;
  // The row's first and last entries around nIndex.
  int nRowStart = nIndex;
  while (nRowStart > 0 && !positions[nRowStart].startsRow) --nRowStart;
  int nRowEnd = nIndex;
  while (nRowEnd + 1 < GetPositionCount() && !positions[nRowEnd + 1].startsRow) ++nRowEnd;
  // Movement stays inside the row and wraps: in a row of entries 4 to 6, left from 4 gives 6 and
  // right from 6 gives 4. Entries with an empty rectangle are passed over.
  if (nDirection < 0) {
    if (!positions[nIndex].startsRow) {
      for (int i = nIndex - 1; i >= nRowStart; --i)
        if (!positions[i].rect.IsRectEmpty()) return i;
    }
    for (int i = nRowEnd; i > nIndex; --i)
      if (!positions[i].rect.IsRectEmpty()) return i;
    return nIndex;
  }
  for (int i = nIndex + 1; i <= nRowEnd; ++i)
    if (!positions[i].rect.IsRectEmpty()) return i;
  if (nRowStart != nIndex && !positions[nRowStart].rect.IsRectEmpty()) return nRowStart;
  return nIndex;
}

int CXTPControlGallery::FindItemInColumn(int nIndex, int nDirection) const {
  CXTPControlGalleryItems* pItems = GetItems();
  if (!pItems) return -1;
  if (nIndex < 0 || nIndex >= GetPositionCount()) return FindNextItem(-1, nDirection);
  // Columns are recognised by equal left edges, so an item in a row laid out with other widths is
  // passed over unless its edge matches exactly.
  const int nLeft = m_arrItemPositions[nIndex].rect.left;
  for (int i = nIndex + nDirection; i >= 0 && i < GetPositionCount(); i += nDirection) {
    const GALLERYITEM_POSITION& pos = m_arrItemPositions[i];
    if (pos.item && !pos.item->IsLabel() && pos.rect.left == nLeft) return i;
  }
  return -1;
}

int CXTPControlGallery::FindItemPage(int nIndex, int nDirection) const {
  CXTPControlGalleryItems* pItems = GetItems();
  if (!pItems) return -1;
  int nStart = nIndex;
  if (nIndex < 0 || nIndex >= GetPositionCount()) nStart = FindNextItem(-1, nDirection);
  if (nStart < 0 || nStart >= GetPositionCount()) return nStart;
  const int nHeight = GetItemsArea().Height();
  const CRect rcStart = m_arrItemPositions[nStart].rect;
  int nResult = nStart;
  for (int i = nStart + nDirection; i >= 0 && i < GetPositionCount(); i += nDirection) {
    const GALLERYITEM_POSITION& pos = m_arrItemPositions[i];
    if (!pos.item || pos.item->IsLabel()) continue;
    // Going up compares top edges, going down bottom edges. With a view 100 high and items 30 high
    // in one column, paging down from item 0 meets distances 30, 60, 90 and 120, and so returns
    // item 3.
    const int nDistance =
        nDirection < 0 ? rcStart.top - pos.rect.top : pos.rect.bottom - rcStart.bottom;
    if (nDistance >= nHeight) break;
    nResult = i;
  }
  return nResult;
}

int CXTPControlGallery::FindItem(int nStartAfter, LPCWSTR lpszText, BOOL bExact) const {
  CXTPControlGalleryItems* pItems = GetItems();
  if (!pItems || pItems->GetItemCount() == 0 || !lpszText || !*lpszText) return -1;
  const int nCount = pItems->GetItemCount();
  int nStart = nStartAfter + 1;
  // With five items and nStartAfter 3 the order is 4, 0, 1, 2, 3, so repeated searches cycle
  // through the matches. A start out of range begins at 0.
  if (nStart < 0 || nStart >= nCount) nStart = 0;
  const int nText = static_cast<int>(wcslen(lpszText));
  for (int k = 0; k < nCount; ++k) {
    const int i = (nStart + k) % nCount;
    CXTPControlGalleryItem* pItem = pItems->GetItem(i);
    if (!pItem || pItem->IsLabel()) continue;
    const CString strCaption = pItem->GetCaption();
    if (bExact) {
      if (strCaption.CompareNoCase(lpszText) == 0) return i;
      continue;
    }
    const int nCaption = strCaption.GetLength();
    if (nText > nCaption) continue;
    const int n = std::min(nText, nCaption);
    // Both lengths are given, so only the caption's first nText characters are compared, by the
    // user's locale and without regard to case.
    if (::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, lpszText, n, strCaption, n) ==
        CSTR_EQUAL)
      return i;
  }
  return -1;
}

// --- Tooltips ------------------------------------------------------------------------------

INT_PTR CXTPControlGallery::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  CXTPControlGalleryItems* pItems = GetItems();
  if (IsDrawnAsButton() || !pItems) return -1;
  CRect rcItem;
  const int nIndex = ItemFromPoint(point, &rcItem);
  if (nIndex == -1) return 0;
  CXTPControlGalleryItem* pItem = pItems->GetItem(nIndex);
  if (!pItem) return 0;
  const INT_PTR nHit = pItem->GetImageIndex() >= 0 ? pItem->GetImageIndex() : pItem->GetID();
  // The structure is filled in only when cbSize shows enough room for it; the hit code is returned
  // either way.
  if (pTI && pTI->cbSize >= XTP_TOOLINFO_SIZE) {
    CXTPToolTipContext::SetToolInfo(pTI, m_pParent ? m_pParent->GetSafeHwnd() : nullptr, rcItem,
                                    nHit, pItem->GetToolTip());
    CXTPToolTipContext::SetToolInfoExtended(pTI, pItem->GetToolTip(), pItem->GetDescription(),
                                            pItems->GetImageManager());
  }
  return nHit;
}
