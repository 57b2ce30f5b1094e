/*
 * Draws the ribbon's tab strip on behalf of the general tab painter. FillHeader lays the ribbon
 * painter's context tab bands and then lets the colour set fill the header, DrawTab puts the
 * ribbon painter's tab picture under the icon and caption, and DrawText writes the caption, with
 * glass drawing inside a composited caption. The colour set turns the state of the tab, the ribbon
 * and its popup into one of four caption colours.
 */
#include "xtp/ribbon/XTPRibbonTabTheme.h"

#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"

COLORREF CXTPRibbonTabColorSet::GetItemTextColor(CXTPTabManagerItem* pItem) const {
  CXTPTabManager* pManager = pItem->GetTabManager();
  auto* pControlTab = dynamic_cast<CXTPRibbonControlTab*>(pManager);
  CXTPRibbonBar* pRibbonBar = pControlTab ? pControlTab->GetRibbonBar() : nullptr;
  const BOOL bSelected = pItem->IsSelected();
  const BOOL bHot = pItem->IsHighlighted();

  // Selection shows in the caption while the ribbon is expanded or while a minimised ribbon's
  // popup is tracked, but not with the backstage view up. On a minimised ribbon without such a
  // popup, the selected tab counts as hot when the strip is the bar's selected control and has the
  // focus; otherwise its own highlight decides.
  BOOL bSelectedLook = FALSE;
  BOOL bHotLook = bHot;
  if (bSelected) {
    const BOOL bBackstage = pRibbonBar && pRibbonBar->IsBackstageViewVisible();
    if (!pRibbonBar || !pRibbonBar->IsRibbonMinimized()) {
      bSelectedLook = !bBackstage;
    } else {
      CXTPCommandBar* pPopup = pControlTab->GetCommandBar();
      if (pControlTab->IsPopupOpen() && pPopup && pPopup->IsTrackingMode()) {
        bSelectedLook = !bBackstage;
        bHotLook = FALSE;
      } else {
        const BOOL bStripSelected = pRibbonBar->GetSelected() >= 0 &&
                                    pRibbonBar->GetControl(pRibbonBar->GetSelected()) == pControlTab;
        bHotLook = bStripSelected && pControlTab->IsFocused() ? TRUE : bHot;
      }
    }
  }
  // The order is the priority: disabled overrides both looks, and selected overrides hot.
  if (!pItem->IsEnabled()) return m_clrDisabledText;
  if (bSelectedLook) return m_clrSelectedText;
  if (bHotLook) return m_clrHighlightText;
  return m_clrButtonText;
}

void CXTPRibbonTabColorSet::SetTextColor(CDC* pDC, CXTPTabManagerItem* pItem) {
  pDC->SetTextColor(GetItemTextColor(pItem));
}

CXTPRibbonTabTheme::CXTPRibbonTabTheme(CXTPRibbonPaintManager* pRibbonPaintManager)
    : m_pRibbonPaintManager(pRibbonPaintManager) {}

CXTPRibbonControlTab* CXTPRibbonTabTheme::ControlTab(CXTPTabManager* pTabManager) {
  return dynamic_cast<CXTPRibbonControlTab*>(pTabManager);
}

int CXTPRibbonTabTheme::GetHeaderHeight(const CXTPTabManager*) {
  return m_pRibbonPaintManager->GetTabsHeight() + 1;
}

void CXTPRibbonTabTheme::FillHeader(CXTPTabManager* pTabManager, CDC* pDC, CRect rcHeader) {
  CXTPRibbonControlTab* pControlTab = ControlTab(pTabManager);
  m_pRibbonPaintManager->FillContextTabsBackground(
      pDC, pControlTab ? pControlTab->GetRibbonBar() : nullptr, rcHeader);
  GetColorSet()->FillHeader(pDC, rcHeader, pTabManager);
}

void CXTPRibbonTabTheme::DrawTab(CDC* pDC, CXTPTabManagerItem* pItem) {
  m_pRibbonPaintManager->DrawTab(pDC, dynamic_cast<CXTPRibbonTab*>(pItem));
  GetPaintManager()->DrawSingleButtonIconAndText(pDC, pItem, pItem->GetRect(), TRUE);
}

void CXTPRibbonTabTheme::DrawText(CDC* pDC, CXTPTabManager* pManager, const CString& str,
                                  LPRECT lpRect, UINT nFormat) {
  // A measuring call writes the text's size back into lpRect and paints nothing, so it goes
  // straight to the DC and skips the glass test.
  if (nFormat & DT_CALCRECT) {
    pDC->DrawText(str, lpRect, nFormat);
    return;
  }
  CXTPRibbonControlTab* pControlTab = ControlTab(pManager);
  CXTPRibbonBar* pRibbonBar = pControlTab ? pControlTab->GetRibbonBar() : nullptr;
  // The composed caption, which a flat frame extends over the tab row.
  const BOOL bComposited = CXTPRibbonPaintManager::IsRectInDwmCaption(pRibbonBar, lpRect);
  CString strText(str);
  CXTPPaintManager::DrawTextOnGlass(pDC, strText, lpRect, nFormat, bComposited);
}
