/*
 * Keeps a strip's ordered list of tabs together with the selected, highlighted and pressed
 * pointers, which point into that list without references of their own. Adding or deleting a tab
 * edits the list, then OnItemsChanged renumbers the tabs and calls Reposition. A click passes from
 * ClickItem through OnBeforeItemClick and OnItemClick to SetSelectedItem, so a derived class can
 * refuse it or give it another effect. Navigate buttons ask the manager whether they are visible
 * and report their clicks and scroll steps back to it.
 */
#include "xtp/tabmanager/XTPTabManager.h"

#include <algorithm>

#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/tabmanager/XTPTabManagerNavigateButtonClasses.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerTheme.h"

CXTPTabManager::CXTPTabManager() : m_pRows(new CXTPTabManagerRows(this)) {
  m_pRows->SetSize(1);
  // SetRow indexes without a check, so SetSize(1) has to come first. The range 0 to -1 is a row
  // without tabs.
  m_pRows->SetRow(0, 0, -1);
  m_arrNavigateButtons.Add(new CNavigateButtonArrowLeft(this, xtpTabNavigateButtonAutomatic));
  m_arrNavigateButtons.Add(new CNavigateButtonArrowRight(this, xtpTabNavigateButtonAutomatic));
  // The strip's close button exists from the start but stays hidden, because
  // IsNavigateButtonVisible returns FALSE for this flag until it is changed.
  m_arrNavigateButtons.Add(new CNavigateButtonClose(this, xtpTabNavigateButtonNone));
}

// Releases the tabs much as DeleteAllItems does but without OnItemsChanged, which would end in
// Reposition, a pure virtual once the derived part is gone.
CXTPTabManager::~CXTPTabManager() {
  std::vector<CXTPTabManagerItem*> arr;
  arr.swap(m_arrItems);
  m_pSelected = m_pHighlighted = m_pPressed = nullptr;
  for (CXTPTabManagerItem* pItem : arr) {
    pItem->OnRemoved();
    pItem->InternalRelease();
  }
  m_arrNavigateButtons.RemoveAll();
  delete m_pRows;
  if (m_pMarkupContext) m_pMarkupContext->Release();
}

CString CXTPTabManager::GetItemCaption(const CXTPTabManagerItem* pItem) const {
  return pItem->m_strCaption;
}

HICON CXTPTabManager::GetItemIcon(const CXTPTabManagerItem* pItem) const {
  return pItem->m_hIcon;
}

COLORREF CXTPTabManager::GetItemColor(const CXTPTabManagerItem* pItem) const {
  COLORREF clr = pItem->m_clrItem;
  // Ids 0x1000000 to 0x1000007 are palette entries. They lie just above the largest RGB value,
  // 0xFFFFFF, so a plain colour is never taken for an id.
  if (clr >= xtpTabColorBlue && clr <= xtpTabColorBlue + 7)
    return CXTPTabPaintManager::GetPaletteColor(clr);
  return clr;
}

CString CXTPTabManager::GetItemTooltip(const CXTPTabManagerItem* pItem) const {
  return pItem->m_strToolTip;
}

void CXTPTabManager::OnItemsChanged() {
  // m_nIndex caches the position in the list, so it is rewritten before Reposition: inserting at 1
  // moves the old tab 1 to index 2.
  for (int i = 0; i < GetItemCount(); ++i) m_arrItems[i]->m_nIndex = i;
  Reposition();
}

void CXTPTabManager::SetSelectedItem(CXTPTabManagerItem* pItem) {
  if (m_pSelected == pItem) return;
  m_pSelected = pItem;
  Reposition();
  if (pItem) GetPaintManager()->EnsureVisible(this, pItem);
}

void CXTPTabManager::ClickItem(CXTPTabManagerItem* pItem) {
  // OnBeforeItemClick is asked even when pItem is null, so an override has to cope with null;
  // OnItemClick is reached with a real tab only.
  if (OnBeforeItemClick(pItem) && pItem) OnItemClick(pItem);
}

void CXTPTabManager::GetItemMetrics(CSize* lpszNormal, CSize* lpszMin, CSize* lpszMax) const {
  const CXTPTabPaintManager* pPaintManager = GetPaintManager();
  // A null pointer skips that size. Only cx carries a value; cy is 0.
  if (lpszNormal) *lpszNormal = CSize(pPaintManager->m_nFixedTabWidth, 0);
  if (lpszMin) *lpszMin = CSize(pPaintManager->m_nMinTabWidth, 0);
  if (lpszMax) *lpszMax = CSize(pPaintManager->m_nMaxTabWidth, 0);
}

int CXTPTabManager::GetItemsLength() const {
  CXTPTabPaintManager* pPaintManager = GetPaintManager();
  // In the rotated layout each tab takes one button height along the strip, so 5 tabs at a height
  // of 22 give 110. Otherwise the stored tab lengths are added up.
  if (pPaintManager->GetLayout() == xtpTabLayoutRotated)
    return GetItemCount() * pPaintManager->GetAppearanceSet()->GetButtonHeight(this);
  int nLength = 0;
  for (const CXTPTabManagerItem* pItem : m_arrItems) nLength += pItem->m_nLength;
  return nLength;
}

BOOL CXTPTabManager::IsDrawStaticFrame() const { return GetPaintManager()->m_bStaticFrame; }

int CXTPTabManager::GetPosition() const { return GetPaintManager()->GetPosition(); }

BOOL CXTPTabManager::IsHorizontalPosition() const {
  int nPosition = GetPosition();
  return nPosition == xtpTabPositionTop || nPosition == xtpTabPositionBottom;
}

void CXTPTabManager::OnScroll(BOOL bForward) {
  // Forward lowers the offset, and it never rises above 0: at -10 a step back of 20 gives 10,
  // which becomes 0. The far end has no limit here; the right arrow disables itself there when it
  // is repositioned.
  int nOffset = m_nScrollDelta + (bForward ? -m_nScrollStep : m_nScrollStep);
  if (nOffset > 0) nOffset = 0;
  if (nOffset == m_nScrollDelta) return;
  m_nScrollDelta = nOffset;
  Reposition();
}

BOOL CXTPTabManager::DrawParentBackground(CDC*, CRect) { return FALSE; }

BOOL CXTPTabManager::IsNavigateButtonAutoVisible(CXTPTabManagerNavigateButton* pButton) const {
  if (pButton->GetID() != xtpTabNavigateButtonClose) return TRUE;
  CXTPTabManagerItem* pItem = pButton->GetItem();
  // A button without a tab is the strip's own and follows the selected tab. A tab's own button
  // shows only while that tab is selected and closable.
  if (!pItem) return m_pSelected ? m_pSelected->IsClosable() : FALSE;
  return pItem->GetTabManager() && pItem->GetTabManager()->GetSelectedItem() == pItem
             ? pItem->IsClosable()
             : FALSE;
}

BOOL CXTPTabManager::IsNavigateButtonVisible(CXTPTabManagerNavigateButton* pButton) const {
  switch (pButton->GetFlags()) {
    case xtpTabNavigateButtonNone:
      return FALSE;
    case xtpTabNavigateButtonAutomatic:
      return IsNavigateButtonAutoVisible(pButton);
    case xtpTabNavigateButtonAlways:
      // Even with the "always" flag a tab's own close button gives way to IsClosable; the strip's
      // close button does not.
      if (pButton->GetID() == xtpTabNavigateButtonClose && pButton->GetItem())
        return pButton->GetItem()->IsClosable();
      return TRUE;
    default:
      return FALSE;
  }
}

void CXTPTabManager::OnItemClick(CXTPTabManagerItem* pItem) { SetSelectedItem(pItem); }

BOOL CXTPTabManager::OnBeforeItemClick(CXTPTabManagerItem*) { return TRUE; }

void CXTPTabManager::OnSwapItems(CXTPTabManagerItem*, CXTPTabManagerItem*) {}

void CXTPTabManager::OnItemReordered(CXTPTabManagerItem*, int, int) {}

void CXTPTabManager::OnNavigateButtonClick(UINT) {}

void CXTPTabManager::OnNavigateButtonClick(CXTPTabManagerNavigateButton* pButton) {
  // Only the id goes on, so the strip's close button and a tab's own look alike to the UINT
  // overload. Override this one to learn which button was clicked.
  OnNavigateButtonClick(pButton->GetID());
}

// The strip takes over the caller's reference: nothing is added here, yet removal releases one. An
// index out of range appends, so -1 or 9 in a strip of 3 both insert at 3.
CXTPTabManagerItem* CXTPTabManager::AddItem(int nItem, CXTPTabManagerItem* pItem) {
  if (!pItem) pItem = new CXTPTabManagerItem();
  pItem->m_pTabManager = this;
  if (nItem < 0 || nItem > GetItemCount()) nItem = GetItemCount();
  m_arrItems.insert(m_arrItems.begin() + nItem, pItem);
  // This overwrites any colour the tab already had, so a colour of one's own is set after AddItem.
  pItem->m_clrItem = GetPaintManager()->GetNextItemColor();
  // The button's constructor reads the tab's manager, which is why m_pTabManager is set above.
  if (m_nCloseButtonMode != 0)
    pItem->m_arrNavigateButtons.Add(new CNavigateButtonTabClose(pItem, m_nCloseButtonMode));
  OnItemsChanged();
  return pItem;
}

BOOL CXTPTabManager::DeleteItem(int nItem) {
  if (nItem < 0 || nItem >= GetItemCount()) return FALSE;
  CXTPTabManagerItem* pItem = m_arrItems[nItem];
  if (m_pHighlighted == pItem) m_pHighlighted = nullptr;
  m_arrItems.erase(m_arrItems.begin() + nItem);
  BOOL bSelected = m_pSelected == pItem;
  // A selection to a released item must not outlive it.
  if (bSelected) m_pSelected = nullptr;
  if (m_pPressed == pItem) m_pPressed = nullptr;
  pItem->OnRemoved();
  pItem->InternalRelease();
  // The selection moves only if the deleted tab held it. m_pSelected is already null by now, so
  // SetSelectedItem does not take the new tab for the old one.
  if (bSelected) MoveSelectionAfterDelete(nItem);
  OnItemsChanged();
  return TRUE;
}

void CXTPTabManager::MoveSelectionAfterDelete(int nItem) {
  if (GetItemCount() == 0) {
    SetSelectedItem(nullptr);
    return;
  }
  // The tab that slid into the gap is selected, or the last one if there is none: deleting 1 of
  // 0..2 selects the former 2, deleting 2 selects 1.
  nItem = std::max(0, std::min(nItem, GetItemCount() - 1));
  SetSelectedItem(m_arrItems[nItem]);
}

void CXTPTabManager::DeleteAllItems() {
  std::vector<CXTPTabManagerItem*> arr;
  arr.swap(m_arrItems);
  m_pPressed = m_pSelected = m_pHighlighted = nullptr;
  for (CXTPTabManagerItem* pItem : arr) {
    pItem->OnRemoved();
    pItem->InternalRelease();
  }
  // One renumbering and layout serve for all the tabs. SetSelectedItem is not called, so an
  // override of it does not hear that the selection is gone.
  OnItemsChanged();
}

CXTPTabManagerItem* CXTPTabManager::HitTest(CPoint point) const {
  if (!m_rcControl.PtInRect(point)) return nullptr;
  // An empty header rectangle sets no limit; otherwise the part of a tab scrolled out of the
  // header cannot be hit.
  if (!m_rcHeaderRect.IsRectEmpty() && !m_rcHeaderRect.PtInRect(point)) return nullptr;
  for (CXTPTabManagerItem* pItem : m_arrItems) {
    if (pItem->m_rcItem.PtInRect(point) && pItem->IsEnabled() && pItem->IsVisible()) return pItem;
  }
  return nullptr;
}

// The search starts beside nIndex, not on it: (-1, 1) finds the first usable tab and
// (GetItemCount(), -1) the last. nDirection must not be 0, or a disabled tab would be tested
// forever.
CXTPTabManagerItem* CXTPTabManager::FindNextFocusable(int nIndex, int nDirection) const {
  for (;;) {
    nIndex += nDirection;
    if (nIndex < 0 || nIndex >= GetItemCount()) return nullptr;
    CXTPTabManagerItem* pItem = m_arrItems[nIndex];
    if (pItem->IsEnabled() && pItem->IsVisible()) return pItem;
  }
}

void CXTPTabManager::SetScrollOffset(int nScrollOffset) {
  if (nScrollOffset > 0) nScrollOffset = 0;
  if (nScrollOffset == m_nScrollDelta) return;
  m_nScrollDelta = nScrollOffset;
  Reposition();
}

CXTPTabManagerNavigateButton* CXTPTabManager::FindNavigateButton(UINT nID) const {
  for (int i = 0; i < m_arrNavigateButtons.GetSize(); ++i) {
    if (m_arrNavigateButtons[i]->GetID() == nID) return m_arrNavigateButtons[i];
  }
  return nullptr;
}

CXTPTabManagerNavigateButton* CXTPTabManager::HitTestNavigateButton(BOOL bStripOnly, int* pnIndex,
                                                                    CPoint point) const {
  auto findIn = [&](const CXTPTabManagerNavigateButtons& arr) -> int {
    for (int i = 0; i < arr.GetSize(); ++i) {
      if (arr[i]->GetRect().PtInRect(point)) return i;
    }
    return -1;
  };
  // The strip's buttons win over those of the tab under the point. *pnIndex counts within
  // whichever list matched and is left untouched when the result is null.
  const CXTPTabManagerNavigateButtons* pList = &m_arrNavigateButtons;
  int nIndex = findIn(*pList);
  if (nIndex < 0 && !bStripOnly) {
    CXTPTabManagerItem* pItem = HitTest(point);
    if (pItem) {
      pList = &pItem->m_arrNavigateButtons;
      nIndex = findIn(*pList);
    }
  }
  if (nIndex < 0) return nullptr;
  CXTPTabManagerNavigateButton* pButton = (*pList)[nIndex];
  // A disabled button still covers what lies under it: the search ends with null and does not go
  // on to the tab.
  if (!pButton->IsEnabled()) return nullptr;
  if (pnIndex) *pnIndex = nIndex;
  return pButton;
}
