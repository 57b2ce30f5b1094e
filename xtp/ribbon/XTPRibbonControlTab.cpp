/*
 * Joins a tab strip and a popup control in one object, so that the ribbon's tabs can be clicked,
 * reached by keyboard and saved like other controls. Clicks and arrow keys end in SetSelectedItem,
 * which asks the ribbon bar, has it rebuild its groups, moves the selection and then sends the
 * notices. While the ribbon is minimized, ShowPopupBar and OnSetPopup show the selected tab's
 * groups in a popup. Selection and layout depend on the parent being a ribbon bar with a window;
 * before that only the selection changes.
 */
#include "xtp/ribbon/XTPRibbonControlTab.h"

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsClasses.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeList.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "xtp/ribbon/XTPRibbonTabPopupToolBar.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"

IMPLEMENT_SERIAL(CXTPRibbonControlTab, CXTPControlPopup, XTP_COMMANDBARS_SCHEMA)

CXTPRibbonControlTab::CXTPRibbonControlTab() {
  // The ribbon's context menu offers neither add nor remove for a temporary control.
  m_bTemporary = TRUE;
  m_dwFlags = xtpFlagNoMovable;
  m_nId = XTP_ID_RIBBONCONTROLTAB;
  SetAllowReorder(FALSE);
}

CXTPRibbonControlTab::~CXTPRibbonControlTab() {
  // Done here and not left to the base destructors, where calls would no longer reach this class's
  // overrides.
  DeleteAllItems();
  if (m_pFallbackPaintManager) m_pFallbackPaintManager->InternalRelease();
}

CXTPRibbonBar* CXTPRibbonControlTab::GetRibbonBar() const {
  return dynamic_cast<CXTPRibbonBar*>(m_pParent);
}

// The cast is unchecked, so whatever joins the strip has to be a CXTPRibbonTab; Copy makes sure of
// that with a dynamic_cast.
CXTPRibbonTab* CXTPRibbonControlTab::GetSelectedTab() const {
  return static_cast<CXTPRibbonTab*>(GetSelectedItem());
}

CXTPRibbonTab* CXTPRibbonControlTab::GetTab(int nIndex) const {
  return static_cast<CXTPRibbonTab*>(GetItem(nIndex));
}

// --- Tab manager side ------------------------------------------------------------------------

void CXTPRibbonControlTab::Reposition() {
  CXTPRibbonBar* pRibbonBar = GetRibbonBar();
  if (pRibbonBar && pRibbonBar->GetSafeHwnd()) pRibbonBar->DelayLayout();
}

CString CXTPRibbonControlTab::GetItemTooltip(const CXTPTabManagerItem* pItem) const {
  CString strTip = pItem->GetTooltip();
  return strTip.IsEmpty() ? pItem->GetCaption() : strTip;
}

CXTPTabPaintManager* CXTPRibbonControlTab::FallbackPaintManager() const {
  // Created on first need and then kept; the destructor releases it.
  if (!m_pFallbackPaintManager) m_pFallbackPaintManager = new CXTPTabPaintManager();
  return m_pFallbackPaintManager;
}

// Does not return null, and callers such as DrawIcon rely on that by using the result without a
// test.
CXTPTabPaintManager* CXTPRibbonControlTab::GetPaintManager() const {
  CXTPPaintManager* pPaintManager = m_pParent ? m_pParent->GetPaintManager() : nullptr;
  CXTPRibbonPaintManager* pRibbon = pPaintManager ? pPaintManager->GetRibbonPaintManager() : nullptr;
  if (pRibbon && pRibbon->GetTabPaintManager()) return pRibbon->GetTabPaintManager();
  // No ribbon painter is registered (a library without the ribbon looks).
  return FallbackPaintManager();
}

void CXTPRibbonControlTab::RedrawControl(LPCRECT lpRect, BOOL bAnimate) {
  if (m_pParent) m_pParent->Redraw(lpRect, bAnimate);
}

BOOL CXTPRibbonControlTab::DrawIcon(CDC* pDC, CPoint pt, CXTPTabManagerItem* pItem, BOOL bDraw,
                                    CSize& szIcon) const {
  CXTPTabPaintManager* pPaintManager = GetPaintManager();
  // Without an item the question is whether the strip shows icons at all.
  if (!pItem) return pPaintManager->m_bShowIcons;
  if (pItem->GetImageIndex() == -1 || !pPaintManager->m_bShowIcons) return FALSE;
  CXTPImageManager* pImageManager = GetImageManager();
  CXTPImageManagerIcon* pImage =
      pImageManager ? pImageManager->GetImage(static_cast<UINT>(pItem->GetImageIndex()), szIcon.cx)
                    : nullptr;
  if (!pImage) return FALSE;
  // With bDraw FALSE the call is a mere test whether the item has an icon to show.
  if (bDraw) pItem->DrawImage(pDC, pImage, CRect(pt, szIcon));
  return TRUE;
}

void CXTPRibbonControlTab::OnItemClick(CXTPTabManagerItem* pItem) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (IsCustomizeMode() && pCommandBars)
    pCommandBars->SetDragControl(this);
  SetSelectedItem(pItem);
}

BOOL CXTPRibbonControlTab::IsMouseLocked() const {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  return pCommandBars && pCommandBars->GetMouseManager() &&
         pCommandBars->GetMouseManager()->IsMouseLocked();
}

BOOL CXTPRibbonControlTab::HasFocusRect() const {
  return m_bFocused && m_pParent && m_pParent->IsTrackingMode();
}

// The order matters: the bar may refuse before anything has changed, the groups are rebuilt before
// the selection moves, and the notices go out last, when bar and strip agree again.
void CXTPRibbonControlTab::SetSelectedItem(CXTPTabManagerItem* pItem) {
  CXTPRibbonBar* pRibbonBar = GetRibbonBar();
  if (!pRibbonBar || !pRibbonBar->GetSafeHwnd()) {
    // Being built or loaded: only the selection moves.
    if (pItem != m_pSelected) {
      m_pSelected = pItem;
      Reposition();
      if (pItem) GetPaintManager()->EnsureVisible(this, pItem);
    }
    return;
  }
  CXTPCommandBars* pCommandBars = pRibbonBar->GetCommandBars();
  // Stands before the test for an unchanged tab, so clicking the selected tab closes open popups
  // too. It is skipped while the strip has the keyboard focus and while the ribbon is minimized,
  // where the tab's own groups are shown in a popup.
  if (!m_bFocused && pItem && !pRibbonBar->IsRibbonMinimized() && pCommandBars)
    pCommandBars->ClosePopups();
  if (pItem == m_pSelected) return;
  if (pCommandBars && pCommandBars->m_nKeyboardTipsLevel > 1) pCommandBars->HideKeyboardTips();

  auto* pTab = static_cast<CXTPRibbonTab*>(pItem);
  // A nonzero answer refuses the change; selection, groups and redraw lock are still untouched.
  if (pRibbonBar->OnTabChanging(pTab)) return;

  ++pRibbonBar->m_nLockRedraw;
  // The groups follow the tab that is about to be selected.
  pRibbonBar->RebuildControls(pTab);
  m_pSelected = pItem;
  Reposition();
  if (pItem) GetPaintManager()->EnsureVisible(this, pItem);

  // The rebuilt controls get their enabled and checked states while redrawing is still locked, so
  // they are not first painted with stale ones.
  pRibbonBar->OnIdleUpdateCmdUI(TRUE, 0L);
  // Redraws only when the outermost lock ends and a redraw was asked for in the meantime; with an
  // outer lock still held, this is left to its owner.
  if (--pRibbonBar->m_nLockRedraw == 0 && (pRibbonBar->m_nIdleFlags & xtpIdleRedraw))
    pRibbonBar->Redraw(nullptr, TRUE);

  pRibbonBar->OnTabChanged(pTab);
  NotifySite(CBN_XTP_EXECUTE);
  // Accessible child ids start at 1, because 0 stands for the strip itself: the tab with index 0
  // is reported as 1.
  if (pItem) NotifyAccessibleFocus(pItem->GetIndex() + 1);
}

void CXTPRibbonControlTab::NotifyAccessibleFocus(int nChild) {
  if (m_pParent && m_pParent->GetSafeHwnd())
    ::NotifyWinEvent(EVENT_OBJECT_FOCUS, m_pParent->GetSafeHwnd(), GetID(), nChild);
}

// --- Control side --------------------------------------------------------------------------

void CXTPRibbonControlTab::SetFocused(BOOL bFocused) {
  if (m_bFocused == bFocused) return;
  m_bFocused = bFocused;
  // The focus needs a tab to rest on: searching from -1 forwards finds the first one that can take
  // it. m_bFocused is already set, so SetSelectedItem does not close the popups.
  if (bFocused && !m_pSelected) SetSelectedItem(FindNextFocusable(-1, +1));
  if (IsVisible() && m_pParent) m_pParent->Redraw(&this->CXTPControl::m_rcControl, TRUE);
}

BOOL CXTPRibbonControlTab::OnSetSelected(int bSelected) {
  if (bSelected == m_bSelected) return FALSE;
  CXTPRibbonBar* pRibbonBar = GetRibbonBar();
  // The values 2 and 3 are the selections made by keyboard; only these give the strip the focus.
  const BOOL bKeyboard = bSelected == 2 || bSelected == 3;
  if (bKeyboard && pRibbonBar && !pRibbonBar->IsRibbonMinimized()) pRibbonBar->m_nSelected = -1;
  m_bSelected = bSelected;
  if (m_pParent) m_pParent->OnControlSelected(bSelected, this);
  if (bKeyboard) SetFocused(TRUE);
  if (bSelected == 0) {
    SetFocused(FALSE);
    // The position (-1, -1) stands for a mouse outside the strip, so no tab remains highlighted.
    PerformMouseMove(m_pParent ? m_pParent->GetSafeHwnd() : nullptr, CPoint(-1, -1));
  } else {
    NotifyAccessibleFocus(m_pSelected ? m_pSelected->GetIndex() + 1 : 0);
  }
  return TRUE;
}

// Acts only while the strip has the focus. A nonzero result means the key is used up, FALSE leaves
// it to others.
int CXTPRibbonControlTab::OnHookKeyDown(UINT nChar, LPARAM) {
  if (!m_bFocused) return FALSE;
  CXTPRibbonBar* pRibbonBar = GetRibbonBar();
  HWND hWnd = pRibbonBar ? pRibbonBar->GetSafeHwnd() : nullptr;
  if (hWnd && (::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL)) {
    if (nChar == VK_LEFT)
      nChar = VK_RIGHT;
    else if (nChar == VK_RIGHT)
      nChar = VK_LEFT;
  }
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if ((nChar == VK_LEFT || nChar == VK_UP || nChar == VK_RIGHT || nChar == VK_DOWN) && pCommandBars)
    pCommandBars->HideKeyboardTips();

  const int nSelected = m_pSelected ? m_pSelected->GetIndex() : -1;
  switch (nChar) {
    case VK_LEFT:
    case VK_RIGHT: {
      const int nDirection = nChar == VK_LEFT ? -1 : +1;
      // At the last tab in this direction the key is not used up, so it can move on to a
      // neighbouring control.
      if (!FindNextFocusable(nSelected, nDirection)) return FALSE;
      // The key is already turned for a right-to-left bar: the tab manager
      // must not turn it back.
      return PerformKeyDown(nullptr, nChar);
    }
    case VK_DOWN: {
      if (!m_pParent) return TRUE;
      CXTPControls* pControls = m_pParent->GetControls();
      const int nCount = pControls->GetCount();
      // Walks the bar's controls in a ring, starting behind the strip and leaving the strip itself
      // out: with index 2 of 4 the order is 3, 0, 1. The first one that is visible and takes the
      // focus is selected.
      for (int i = 1; i < nCount; ++i) {
        CXTPControl* pControl = pControls->GetAt((GetIndex() + i) % nCount);
        if (pControl->IsVisible(xtpHidePopup) && !(pControl->GetFlags() & xtpFlagSkipFocus)) {
          m_pParent->SetSelected(pControl->GetIndex(), xtpSelectKeyboardNext);
          return TRUE;
        }
      }
      m_pParent->SetSelected(-1, xtpSelectByMouse);
      return TRUE;
    }
    case VK_RETURN:
      // Enter is used up in any case, though ShowPopupBar does nothing unless the ribbon is
      // minimized; the space key is used up only then.
      ShowPopupBar(TRUE);
      return TRUE;
    case VK_SPACE:
      if (pRibbonBar && pRibbonBar->IsRibbonMinimized()) {
        ShowPopupBar(TRUE);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

void CXTPRibbonControlTab::ShowPopupBar(BOOL bKeyboard) {
  CXTPRibbonBar* pRibbonBar = GetRibbonBar();
  if (!m_pSelected || !pRibbonBar || !pRibbonBar->IsRibbonMinimized()) return;
  // If the strip's popup is already showing, its tracking ends first, so that SetOpenPopup starts
  // afresh.
  if (pRibbonBar->GetSelected() == GetIndex() && m_pCommandBar)
    m_pCommandBar->SetTrackingMode(FALSE);
  pRibbonBar->SetTrackingMode(TRUE, FALSE, bKeyboard);
  pRibbonBar->SetSelected(GetIndex(), bKeyboard ? xtpSelectByKeyboard : xtpSelectByMouse);
  pRibbonBar->SetOpenPopup(GetIndex(), bKeyboard);
}

BOOL CXTPRibbonControlTab::OnSetPopup(BOOL bPopup) {
  m_bPopup = bPopup;
  CXTPRibbonBar* pRibbonBar = GetRibbonBar();
  if (bPopup) {
    // Only a minimized ribbon with a selected tab has anything to pop up. The flag set above is
    // taken back, or the strip would count as open without a popup.
    if (!m_pSelected || !pRibbonBar || !pRibbonBar->IsRibbonMinimized()) {
      m_bPopup = FALSE;
      return FALSE;
    }
    CXTPRibbonTabPopupToolBar* pPopup = pRibbonBar->CreateTabPopupToolBar(GetSelectedTab());
    pPopup->SetCommandBars(pRibbonBar->GetCommandBars());
    SetCommandBar(pPopup);
    // Drops the creation reference; the popup is still used in the next line, through the one
    // SetCommandBar holds.
    pPopup->InternalRelease();
    if (!pPopup->Popup(this, TRUE)) m_bPopup = FALSE;
  } else if (m_pCommandBar) {
    m_pCommandBar->SetTrackingMode(FALSE);
  }
  if (IsVisible() && m_pParent) m_pParent->Redraw(&this->CXTPControl::m_rcControl, TRUE);
  return TRUE;
}

void CXTPRibbonControlTab::AdjustExcludeRect(CRect& rc, BOOL) { rc.bottom -= 1; }

void CXTPRibbonControlTab::Copy(CXTPControl* pControl, BOOL) {
  auto* pSource = dynamic_cast<CXTPRibbonControlTab*>(pControl);
  // Copying onto itself has to stop here, because DeleteAllItems would delete the very tabs that
  // are to be copied.
  if (!pSource || pSource == this) return;
  DeleteAllItems();
  for (int i = 0; i < pSource->GetItemCount(); ++i) {
    CXTPRibbonTab* pSourceTab = pSource->GetTab(i);
    // Created through the source's runtime class, so a derived kind of tab keeps its type. If that
    // yields no ribbon tab, the object is deleted and the tab left out.
    CObject* pObject = pSourceTab->GetRuntimeClass()->CreateObject();
    auto* pTab = dynamic_cast<CXTPRibbonTab*>(pObject);
    if (!pTab) {
      delete pObject;
      continue;
    }
    // Bar and parent are set before the tab joins the strip, and its content is copied last, so
    // that Copy already finds the tab in its place.
    pTab->m_pRibbonBar = GetRibbonBar();
    pTab->m_pParent = m_pParent;
    AddItem(GetItemCount(), pTab);
    pTab->Copy(pSourceTab);
  }
}

CXTPControl* CXTPRibbonControlTab::Clone(BOOL bRecursive) {
  auto* pClone = new CXTPRibbonControlTab;
  pClone->Copy(this, bRecursive);
  return pClone;
}

// Since prepare already hands each tab to the strip, append has nothing to add, and discard must
// not delete a tab the strip owns.
void CXTPRibbonControlTab::DoPropExchange(CXTPPropExchange* pPX) {
  PX_List<CXTPRibbonTab>(pPX, {.pszSection = L"Tab",
                               .pBaseClass = RUNTIME_CLASS(CXTPRibbonTab),
                               .getCount = [this] { return GetItemCount(); },
                               .getAt = [this](int i) { return GetTab(i); },
                               .removeAll = [this] { DeleteAllItems(); },
                               // The tab joins the strip first so that its
                               // "Selected" can select it; the strip owns it.
                               .prepare =
                                   [this](CXTPPropExchange* pSection, CXTPRibbonTab* pTab) {
                                     pSection->m_pOwner = this;
                                     AddItem(GetItemCount(), pTab);
                                   },
                               .append = [](CXTPRibbonTab*) {},
                               .discard = [](CXTPRibbonTab*) {}});
}
