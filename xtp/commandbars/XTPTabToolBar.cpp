/*
 * Filters a toolbar's controls by the selected tab and fits a tab row into the bar's layout.
 * Selecting a tab or adding a control leads to UpdateTabs, which compares control categories with
 * the selected caption and sets or clears one hide bit. Both layout calculations make the bar at
 * least m_nMinLength long and, when committing, hand the row's rectangle to LayoutTabRow. That
 * stored rectangle then drives painting, repositioning and click tests, so no tabs are drawn
 * before the first committed layout.
 */
#include "xtp/commandbars/XTPTabToolBar.h"

#include <algorithm>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerTheme.h"
#include "xtp/tabmanager/XTPTabThemePropertyPage2003.h"

namespace {

constexpr int kTabRowInset = 3;

}  // namespace

void CXTPTabToolBarControls::OnControlAdded(CXTPControl* pControl) {
  CXTPControls::OnControlAdded(pControl);
  // Passing the new control leaves the hide flags of the others alone.
  if (auto* pBar = dynamic_cast<CXTPTabToolBar*>(m_pParent)) pBar->UpdateTabs(pControl);
}

CXTPTabToolBar::CXTPTabToolBar() : m_pTabPaintManager(new CXTPTabPaintManager()) {
  // The collection made by the base class is given up for one that filters. SetParent has to
  // follow, as OnControlAdded finds the bar through m_pParent and skips the filtering without it.
  m_pControls->InternalRelease();
  m_pControls = new CXTPTabToolBarControls;
  m_pControls->SetParent(this);
  m_pTabPaintManager->SetAppearanceSet(new CAppearanceSetPropertyPage2003, 3);
}

CXTPTabToolBar::~CXTPTabToolBar() {
  // The items go before the paint manager they were laid out by.
  DeleteAllItems();
  m_pTabPaintManager->InternalRelease();
}

CXTPTabManagerItem* CXTPTabToolBar::InsertCategory(int nIndex, LPCTSTR lpszCategory, int nImage) {
  CXTPTabManagerItem* pItem = AddItem(nIndex);
  pItem->SetCaption(lpszCategory);
  pItem->SetImageIndex(nImage);
  // Runs after SetCaption, because selecting a tab filters by its caption. A tab added while
  // another is selected leaves the selection alone.
  if (!GetSelectedItem()) SetSelectedItem(pItem);
  return pItem;
}

void CXTPTabToolBar::UpdateTabs(CXTPControl* pOnly) {
  CXTPTabManagerItem* pSelected = GetSelectedItem();
  // Without a selected tab the hide flags stay as they are.
  if (!pSelected) return;
  const CString strCategory = pSelected->GetCaption();
  for (int i = 0; i < m_pControls->GetCount(); ++i) {
    CXTPControl* pControl = m_pControls->GetAt(i);
    if (pOnly && pControl != pOnly) continue;
    // The bar's own expand and close buttons belong to no tab: filtered, a
    // tab toolbar never showed them.
    if (pControl->GetID() == static_cast<int>(XTP_ID_TOOLBAR_EXPAND) ||
        pControl->GetID() == static_cast<int>(XTP_ID_TOOLBAR_HIDE))
      continue;
    // Only the tab's bit changes, so other reasons for hiding survive: a wrapped control with
    // flags 2 becomes 0x82 under a foreign tab and 2 again under its own.
    DWORD dwHide = pControl->GetHideFlags();
    // Exact case: "edit" is not the "Edit" tab's.
    if (pControl->GetCategory() == strCategory)
      dwHide &= ~DWORD(xtpHideRibbonTab);
    else
      dwHide |= xtpHideRibbonTab;
    pControl->SetHideFlags(dwHide);
  }
}

void CXTPTabToolBar::SetSelectedItem(CXTPTabManagerItem* pItem) {
  CXTPTabManager::SetSelectedItem(pItem);
  // Follows the base call, since UpdateTabs reads the new selection back through GetSelectedItem.
  UpdateTabs();
  DelayLayout();
  if (CXTPCommandBars* pCommandBars = GetCommandBars()) pCommandBars->ClosePopups();
}

int CXTPTabToolBar::GetHeaderHeight() const {
  CRect rcSample(0, 0, 100, 100);
  CRect rcHeader = m_pTabPaintManager->GetAppearanceSet()->GetHeaderRect(rcSample, const_cast<CXTPTabToolBar*>(this));
  return rcHeader.Height();
}

CRect CXTPTabToolBar::GetBorders() {
  CRect rc = CXTPToolBar::GetBorders();
  CRect rcSample(0, 0, 100, 100);
  CRect rcHeader = m_pTabPaintManager->GetAppearanceSet()->GetHeaderRect(rcSample, this);
  if (!IsHorizontalPosition() && CXTPCommandBar::GetPosition() != xtpBarFloating)
    rc.left += rcHeader.Width();
  else
    rc.top += rcHeader.Height();
  return rc;
}

// The tab row learns the docking direction through its paint manager's position.
void CXTPTabToolBar::SetVerticalTabs(BOOL bVertical) {
  m_pTabPaintManager->SetPosition(bVertical ? xtpTabPositionLeft : xtpTabPositionTop);
}

void CXTPTabToolBar::LayoutTabRow(CRect rcRow) {
  // Stored even without a window, so that Reposition can lay the tabs out later.
  m_rcTabRow = rcRow;
  if (!GetSafeHwnd()) return;
  CClientDC dc(this);
  m_pTabPaintManager->RepositionTabControl(this, &dc, m_rcTabRow);
}

CSize CXTPTabToolBar::CalcDockingLayout(int nLength, DWORD dwMode, int nWidth) {
  SetVerticalTabs((dwMode & LM_VERTDOCK) != 0);
  CSize sz = CXTPToolBar::CalcDockingLayout(nLength, dwMode, nWidth);
  // Lengthens along the docked side only: with the default minimum of 100, a horizontal bar 60
  // wide becomes 100 and one 140 wide stays.
  if (dwMode & LM_VERTDOCK)
    sz.cy = std::max(sz.cy, static_cast<LONG>(m_nMinLength));
  else
    sz.cx = std::max(sz.cx, static_cast<LONG>(m_nMinLength));
  // The expand button ends the bar at its lengthened size.
  CXTPControl* pExpand = GetExpandButton();
  if (pExpand && pExpand->IsVisible()) {
    CClientDC dc(GetSafeHwnd() ? this : nullptr);
    CXTPToolBar::GetPaintManager()->DrawSpecialButton(&dc, 0, pExpand, this, FALSE, &sz);
  }
  if (dwMode & LM_COMMIT) {
    // The base borders, because this class's own already include the header: with a base top of 2
    // and a header of 20, the row spans 2 to 22.
    const CRect rcBorders = CXTPToolBar::GetBorders();
    LayoutTabRow(CRect(kTabRowInset, rcBorders.top, sz.cx - rcBorders.right,
                       rcBorders.top + GetHeaderHeight()));
  }
  return sz;
}

CSize CXTPTabToolBar::CalcDynamicLayout(int nLength, DWORD dwMode) {
  SetVerticalTabs(FALSE);
  // A negative length is passed on unchanged instead of being raised to the minimum.
  if (nLength >= 0) nLength = std::max(nLength, m_nMinLength);
  CSize sz = CXTPToolBar::CalcDynamicLayout(nLength, dwMode);
  if (sz.cx < m_nMinLength) {
    // The caption line's buttons keep their place at the lengthened bar's
    // right edge (they stood where the few controls ended).
    const int dx = m_nMinLength - sz.cx;
    // dx must be taken before this assignment, or it would be 0. A bar 70 wide gives dx 30, and a
    // button at 50 moves to 80.
    sz.cx = m_nMinLength;
    for (CXTPControl* pButton : {GetHideButton(), GetExpandButton()})
      if (pButton && pButton->IsVisible()) pButton->SetRect(pButton->GetRect() + CPoint(dx, 0));
  }
  if (dwMode & LM_COMMIT) {
    // Below the caption line the toolbar keeps above its controls, as it
    // measures it: at the top border the tabs covered the caption and its
    // close button.
    CXTPPaintManager* pPaintManager = CXTPToolBar::GetPaintManager();
    CClientDC dc(GetSafeHwnd() ? this : nullptr);
    int nCaption = pPaintManager->DrawFloatingCaption(&dc, this, FALSE).cy;
    // A paint manager that reports no caption height still gets one text line kept free above the
    // tabs.
    if (nCaption <= 0) nCaption = pPaintManager->GetTextHeight();
    const int nTop = CXTPToolBar::GetBorders().top + nCaption + 1;
    LayoutTabRow(CRect(kTabRowInset, nTop, sz.cx - kTabRowInset, nTop + GetHeaderHeight()));
  }
  return sz;
}

void CXTPTabToolBar::DrawCommandBar(CDC* pDC, CRect rcClipBox) {
  CXTPToolBar::DrawCommandBar(pDC, rcClipBox);
  // Drawn after the base call, so the toolbar's own painting does not cover the tabs.
  if (!m_rcTabRow.IsRectEmpty()) m_pTabPaintManager->DrawTabControl(this, pDC, m_rcTabRow);
}

void CXTPTabToolBar::RedrawControl(LPCRECT lpRect, BOOL bAnimate) { Redraw(lpRect, bAnimate); }

void CXTPTabToolBar::Reposition() {
  if (!m_rcTabRow.IsRectEmpty()) LayoutTabRow(m_rcTabRow);
  Redraw(nullptr, FALSE);
}

BOOL CXTPTabToolBar::DrawIcon(CDC* pDC, CPoint pt, CXTPTabManagerItem* pItem, BOOL bDraw,
                              CSize& szIcon) const {
  // A negative index, the default of InsertCategory, means a tab without an icon. With bDraw FALSE
  // the method only tells whether an image exists.
  if (!pItem || pItem->GetImageIndex() < 0) return FALSE;
  CXTPImageManager* pImageManager = GetImageManager();
  CXTPImageManagerIcon* pImage =
      pImageManager ? pImageManager->GetImage(static_cast<UINT>(pItem->GetImageIndex()), szIcon.cx)
                    : nullptr;
  if (!pImage) return FALSE;
  if (bDraw) pImage->Draw(pDC, pt, szIcon);
  return TRUE;
}

LRESULT CXTPTabToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The casts to short keep the sign: a low word of 0xFFFF is -1, not 65535.
  const CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  switch (message) {
    case WM_LBUTTONDOWN:
      if (m_rcTabRow.PtInRect(pt) && PerformClick(m_hWnd, pt)) return 0;
      break;
    case WM_MOUSEMOVE: PerformMouseMove(m_hWnd, pt); break;
    // This message carries no position, so a point outside the client area stands in for the
    // mouse.
    case WM_MOUSELEAVE: PerformMouseMove(m_hWnd, CPoint(-1, -1)); break;
    case WM_SYSCOLORCHANGE: m_pTabPaintManager->RefreshMetrics(); break;
    default: break;
  }
  return CXTPToolBar::WindowProc(message, wParam, lParam);
}
