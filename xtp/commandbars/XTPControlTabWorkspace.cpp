/*
 * Joins a bar control and a group of MDI tabs in one object: the control side receives the
 * rectangle, size requests and mouse input, and the workspace side asks for redraws and layouts.
 * Sizing and drawing use the tab paint manager and fall back to the bar's paint manager when there
 * is none. A layout request sets a force flag that the next SetRect consumes, so the tabs are
 * placed again even in an unchanged rectangle.
 */
#include "xtp/commandbars/XTPControlTabWorkspace.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerTheme.h"

namespace {

constexpr int kWorkspaceButtonWidth = 220;

}  // namespace

CXTPControlTabWorkspace::CXTPControlTabWorkspace() {
  m_controlType = xtpControlButton;
  m_nWidth = kWorkspaceButtonWidth;
  m_dwFlags = xtpFlagSkipFocus | xtpFlagNoMovable;
}

// A top bar, any placement without a case of its own and a missing parent all give 0.
int CXTPControlTabWorkspace::GetPosition() const {
  switch (m_pParent ? m_pParent->GetPosition() : xtpBarTop) {
    case xtpBarBottom: return 2;
    case xtpBarLeft: return 1;
    case xtpBarRight: return 3;
    default: return 0;
  }
}

void CXTPControlTabWorkspace::RedrawControl(LPCRECT lpRect, BOOL bAnimate) {
  if (m_pParent) m_pParent->Redraw(lpRect, bAnimate);
}

CWnd* CXTPControlTabWorkspace::GetHostWindow() const { return m_pParent; }

void CXTPControlTabWorkspace::RequestLayout() {
  // The flag has to be set before the bar recalculates: without it, SetRect returns early for an
  // unchanged rectangle and the tabs keep their old places.
  m_bForceRecalc = TRUE;
  if (!m_pParent) return;
  m_pParent->OnRecalcLayout();
  CRect rc = CXTPControl::m_rcControl;
  RedrawControl(&rc, FALSE);
}

void CXTPControlTabWorkspace::SetRect(CRect rcControl) {
  if (rcControl == CXTPControl::m_rcControl && !m_bForceRecalc) return;
  m_bForceRecalc = FALSE;
  CXTPControl::m_rcControl = rcControl;
  CXTPTabPaintManager* pPaintManager = CWorkspace::GetPaintManager();
  if (!pPaintManager || !m_pParent || !m_pParent->GetSafeHwnd()) return;
  CClientDC dc(m_pParent);
  pPaintManager->RepositionTabControl(this, &dc, rcControl);
}

CSize CXTPControlTabWorkspace::GetSize(CDC* pDC) {
  CXTPTabPaintManager* pPaintManager = CWorkspace::GetPaintManager();
  if (!pPaintManager) {
    CXTPPaintManager* pBarPaintManager = CXTPControl::GetPaintManager();
    return pBarPaintManager ? pBarPaintManager->DrawControl(pDC, this, FALSE) : CSize(0, 0);
  }
  int nThickness = pPaintManager->GetAppearanceSet()->GetHeaderThickness(this);
  if (pPaintManager->m_bStaticFrame) nThickness += 2;
  const XTPBarPosition position = m_pParent ? m_pParent->GetPosition() : xtpBarTop;
  // The header thickness lies across the bar and m_nWidth along it. A thickness of 25 with a
  // static frame becomes 27, so the default width gives 220 by 27 on a top bar and 27 by 220 on a
  // left one.
  if (position == xtpBarLeft || position == xtpBarRight || position == xtpBarPopup)
    return CSize(nThickness, m_nWidth);
  return CSize(m_nWidth, nThickness);
}

void CXTPControlTabWorkspace::Draw(CDC* pDC) {
  CXTPTabPaintManager* pPaintManager = CWorkspace::GetPaintManager();
  if (!pPaintManager) {
    if (CXTPPaintManager* pBarPaintManager = CXTPControl::GetPaintManager())
      pBarPaintManager->DrawControl(pDC, this, TRUE);
    return;
  }
  pPaintManager->DrawTabControl(this, pDC, CXTPControl::m_rcControl);
}

void CXTPControlTabWorkspace::OnClick(BOOL bKeyboard, CPoint pt) {
  if (!m_pTabClientWnd) {
    CXTPControlButton::OnClick(bKeyboard, pt);
    return;
  }
  // A keyboard click names no tab, so only clicks with a real point reach the tab hit handling.
  if (bKeyboard || !m_pParent) return;
  PerformClick(m_pParent->GetSafeHwnd(), pt);
}

void CXTPControlTabWorkspace::OnMouseMove(CPoint point) {
  if (m_pTabClientWnd && m_pParent) PerformMouseMove(m_pParent->GetSafeHwnd(), point);
}

void CXTPControlTabWorkspace::OnRemoved() {
  // Only the group that the client points back to takes the client's list apart. It skips itself
  // in the deletion because the controls collection releases it after OnRemoved, and the active
  // and drop pointers are cleared since they could refer to deleted groups.
  if (m_pTabClientWnd && m_pTabClientWnd->m_pTabWorkspace == this) {
    m_pTabClientWnd->m_pTabWorkspace = nullptr;
    // The client owns its other groups.
    for (CWorkspace* pWorkspace : m_pTabClientWnd->m_arrWorkspace)
      if (pWorkspace != this) delete pWorkspace;
    m_pTabClientWnd->m_pActiveWorkspace = nullptr;
    m_pTabClientWnd->m_pDropWorkspace = nullptr;
    m_pTabClientWnd->m_arrWorkspace.clear();
    m_pTabClientWnd->m_arrWorkspace.shrink_to_fit();
  }
  CXTPControlButton::OnRemoved();
}

INT_PTR CXTPControlTabWorkspace::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  if (!m_pTabClientWnd) return -1;
  CXTPTabManagerItem* pItem = HitTest(point);
  CXTPTabPaintManager* pPaintManager = CWorkspace::GetPaintManager();
  if (!pItem || !pPaintManager || pPaintManager->m_toolBehaviour == 0) return 0;
  // Mode 2 gives a tip only to a tab shorter than its content: a length of 80 with content of 120
  // gets one, 120 with 120 does not.
  if (pPaintManager->m_toolBehaviour == 2 && pItem->GetLength() >= pItem->GetContentLength())
    return 0;
  CString strTip = GetItemTooltip(pItem);
  if (strTip.IsEmpty()) return 0;
  CXTPToolTipContext::SetToolInfo(pTI, m_pParent ? m_pParent->GetSafeHwnd() : nullptr,
                                  pItem->GetRect(), pItem->GetIndex(), strTip);
  return pItem->GetIndex();
}
