// The grid selector's highlight, growth while dragging and execution.
#include "xtp/commandbars/XTPControlSelector.h"

#include <algorithm>

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBarsSystem.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPPropExchange.h"

CSize CXTPControlSelector::GetSize(CDC* /*pDC*/) {
  // The size follows the cells shown now, not the initial count: 5 x 4 cells of 28 pixels take 140
  // x 112, and a sixth column makes it 168 x 112.
  return CSize(m_szShown.cx * m_szItem.cx, m_szShown.cy * m_szItem.cy);
}

void CXTPControlSelector::Draw(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  const CRect rc = m_rcControl;
  for (int x = 0; x < m_szShown.cx; ++x) {
    for (int y = 0; y < m_szShown.cy; ++y) {
      // Each cell is drawn one pixel smaller on every side, which leaves a gap of two pixels
      // between neighbours: at 28 pixels, the first covers 1 to 27 and the second 29 to 55.
      CRect rcItem(rc.left + x * m_szItem.cx + 1, rc.top + y * m_szItem.cy + 1,
                   rc.left + (x + 1) * m_szItem.cx - 1, rc.top + (y + 1) * m_szItem.cy - 1);
      // The highlighted block starts at the top-left cell, so a size of 2 x 3 covers columns 0 and
      // 1 in rows 0 to 2.
      const BOOL bSelected = x < m_szSelected.cx && y < m_szSelected.cy;
      COLORREF clrText;
      if (bSelected) {
        pDC->FillSolidRect(rcItem, GetXtremeColor(COLOR_HIGHLIGHT));
        clrText = GetXtremeColor(COLOR_HIGHLIGHTTEXT);
      } else {
        pDC->FillSolidRect(rcItem, GetXtremeColor(COLOR_WINDOW));
        clrText = pPaintManager ? pPaintManager->GetColor(46) : GetXtremeColor(COLOR_BTNTEXT);
      }
      const COLORREF clrFrame =
          pPaintManager ? pPaintManager->GetColor(43) : GetXtremeColor(COLOR_3DSHADOW);
      pDC->Draw3dRect(rcItem, clrFrame, clrFrame);
      DrawItem(pDC, rcItem, clrText);
    }
  }
}

void CXTPControlSelector::SetSelectedSize(BOOL bForce, int nColumns, int nRows) {
  const CSize sz(nColumns, nRows);
  // bForce redraws and notifies even when the size is the same, which is needed after the grid
  // itself has changed.
  if (sz == m_szSelected && !bForce) return;
  m_szSelected = sz;
  if (IsVisible(0) && m_pParent) m_pParent->Redraw(&m_rcControl, TRUE);
  if (m_pParent) NotifySite(XTP_SN_SELECTOR_CHANGED);
}

void CXTPControlSelector::OnBeforeLayout(int /*nLayoutMode*/) {
  // A normal layout starts again with the initial grid and no highlight. During the layout that
  // OnSetSelected requests for growth, both must survive, or the new cells would vanish at once.
  if (!m_bGrowing) {
    m_szShown = m_szItemsCount;
    m_szSelected = CSize(0, 0);
  }
  SetSelectedSize(TRUE, m_szSelected.cx, m_szSelected.cy);
}

void CXTPControlSelector::OnMouseMove(CPoint point) {
  const CRect rc = m_rcControl;
  CSize sz(0, 0);
  // Picks the last column whose left edge lies before the mouse: with 28-pixel cells, 30 pixels in
  // gives 2 columns. A point at or before the first edge gives 0.
  for (int c = 0; c < m_szShown.cx; ++c)
    if (point.x > rc.left + c * m_szItem.cx) sz.cx = c + 1;
  for (int r = 0; r < m_szShown.cy; ++r)
    if (point.y > rc.top + r * m_szItem.cy) sz.cy = r + 1;
  SetSelectedSize(FALSE, sz.cx, sz.cy);
}

CSize CXTPControlSelector::GrowthCellSize() const {
  return CSize(std::max(1, static_cast<int>(m_szItem.cx)),
               std::max(1, static_cast<int>(m_szItem.cy)));
}

BOOL CXTPControlSelector::OnSetSelected(int bSelected) {
  // Deselection is where growth happens: it is checked whether the mouse has gone past the right
  // or bottom edge with the left button down.
  if (bSelected == 0 && m_pParent && m_pParent->GetSafeHwnd()) {
    CPoint pt;
    XTPCommandBarsSystemCalls().pfnGetCursorPos(&pt);
    m_pParent->ScreenToClient(&pt);
    const CRect rc = m_rcControl;
    const CSize szCell = GrowthCellSize();
    CSize szNew = m_szShown;
    if (XTPCommandBarsSystemCalls().pfnGetKeyState(VK_LBUTTON) < 0) {
      // The grid grows to the cell under the mouse, up to the maximum: 150 pixels from the left
      // with 28-pixel cells gives 150 / 28 + 1 = 6 columns.
      if (pt.x >= rc.right)
        szNew.cx = std::min(static_cast<int>(m_szItemsMax.cx),
                            static_cast<int>((pt.x - rc.left) / szCell.cx + 1));
      if (pt.y >= rc.bottom)
        szNew.cy = std::min(static_cast<int>(m_szItemsMax.cy),
                            static_cast<int>((pt.y - rc.top) / szCell.cy + 1));
    }
    // Without growth the mouse has simply left the grid, so the highlight is cleared.
    if (szNew == m_szShown) {
      SetSelectedSize(FALSE, 0, 0);
    } else {
      m_szShown = szNew;
      SetSelectedSize(TRUE, m_szSelected.cx, m_szSelected.cy);
      m_bGrowing = TRUE;
      m_pParent->OnRecalcLayout();
      m_bGrowing = FALSE;
      // Only after the layout does m_rcControl include the new cells, so the highlight is worked
      // out again here.
      OnMouseMove(pt);
    }
  }
  return CXTPControl::OnSetSelected(bSelected);
}

void CXTPControlSelector::OnLButtonUp(CPoint /*point*/) {
  // A release with no cell highlighted executes nothing.
  if (m_szSelected.cx == 0 || m_szSelected.cy == 0) return;
  // The result is stored before the command runs, so its handler can read it; a later layout
  // clears m_szSelected but not this.
  m_szResult = m_szSelected;
  OnExecute();
}

void CXTPControlSelector::Copy(CXTPControl* pControl, BOOL bRecursive) {
  CXTPControl::Copy(pControl, bRecursive);
  if (auto* pSource = dynamic_cast<CXTPControlSelector*>(pControl)) {
    // Only the grid's setup is copied. Highlight, result and shown size belong to the use of one
    // control.
    m_szItemsCount = pSource->m_szItemsCount;
    m_szItemsMax = pSource->m_szItemsMax;
    m_szItem = pSource->m_szItem;
  }
}

void CXTPControlSelector::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPControl::DoPropExchange(pPX);
  POINT ptZero = {0, 0};
  for (auto [pszName, pSize] : {std::pair<LPCTSTR, CSize*>{L"ItemsCount", &m_szItemsCount},
                                {L"ItemsMax", &m_szItemsMax},
                                {L"ItemSize", &m_szItem}}) {
    // The sizes are exchanged as points, through a local copy that is written back only on
    // loading.
    POINT pt = {pSize->cx, pSize->cy};
    pPX->ExchangeProp(pszName, VT_PX_POINT, &pt, &ptZero);
    if (pPX->IsLoading()) *pSize = CSize(pt.x, pt.y);
  }
}
