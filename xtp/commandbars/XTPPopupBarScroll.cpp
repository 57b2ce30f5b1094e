// Scrolling a popup taller than the work area: the controls that fit and
// the 16-pixel buttons above and below them; what a selection starts.
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"

namespace {

// Shows the part of a tall popup that fits and moves that part when the user scrolls.
// UpdateScrollLayout hides the other controls with xtpHidePopup, places the rest and leaves the
// range in m_nScrollFirst and m_nScrollLast; ScrollDown, ScrollUp and SetSelected change one end
// of that range and let it work out the other. SetSelected also runs the timer for the expand
// button, and DrawCommandBar paints the arrows and grippers from the rectangles stored by the
// layout.
constexpr int kScrollButtonHeight = 16;
constexpr int kScrollArrowOffset = 3;
constexpr int kScrollArrowColor = COLOR_BTNTEXT;
constexpr UINT kExpandDelay = 900;

}  // namespace

int CXTPPopupBar::GetScrollCount() const {
  // The expand button, last while it exists, stays at the bottom.
  const int nCount = GetControlCount();
  CXTPControl* pExpand = GetExpandButton();
  // An expand button in another position counts as an ordinary scrolling control.
  return pExpand && pExpand->GetIndex() == nCount - 1 ? nCount - 1 : nCount;
}

// Works in two directions: from m_nScrollFirst downwards, which yields m_nScrollLast, or with
// bFromBottom from m_nScrollLast upwards, which yields m_nScrollFirst. The controls must have been
// laid out before, as their heights and horizontal places are taken from their present rectangles.
void CXTPPopupBar::UpdateScrollLayout(CSize sz, BOOL bFromBottom, BOOL bRedraw) {
  const CRect rcBase = GetBorders();
  // The grippers and the expand button keep their room as in the layout.
  const int nTearOff = m_bTearOffPopup ? m_rcTearOffGripper.Height() : 0;
  CXTPControl* pExpand = m_bCollapsed ? GetExpandButton() : nullptr;
  const int nExpand = pExpand ? pExpand->GetRect().Height() : 0;
  const int nResize = GetResizeGripperHeight(m_nResizeMode);
  CRect rcBorders = rcBase;
  rcBorders.top += nTearOff;
  // In a popup 400 high with a bottom border of 4, an expand button of 12 and a gripper of 8, the
  // scrolling part ends at 376.
  rcBorders.bottom += nExpand + nResize;
  int nCount = GetScrollCount();
  CXTPPaintManager* pPaintManager = GetPaintManager();
  int nSeparator = 0;
  if (pPaintManager && GetSafeHwnd()) {
    CClientDC dc(this);
    nSeparator = pPaintManager->DrawBarSeparator(&dc, this, nullptr, FALSE).cy;
  }
  auto height = [](CXTPControl* p) { return p->GetRect().Height(); };
  CRect rcButton(rcBorders.left, 0, sz.cx - rcBorders.right, 0);
  m_rcScrollUp.SetRectEmpty();
  m_rcScrollDown.SetRectEmpty();
  const int nBottomLimit = sz.cy - rcBorders.bottom;

  if (!bFromBottom) {
    // Hiding a single control would cost the room of a scroll button, so the list starts at the
    // top instead.
    if (m_nScrollFirst == 1) m_nScrollFirst = 0;
    int y = rcBorders.top;
    if (m_nScrollFirst != 0) {
      m_rcScrollUp = CRect(rcButton.left, y, rcButton.right, y + kScrollButtonHeight);
      y += kScrollButtonHeight;
    }
    int i = 0;
    for (; i < m_nScrollFirst && i < nCount; ++i) GetControl(i)->m_dwHideFlags |= xtpHidePopup;
    BOOL bPlaced = FALSE;
    for (i = m_nScrollFirst; i < nCount; ++i) {
      CXTPControl* pControl = GetControl(i);
      pControl->m_dwHideFlags &= ~DWORD(xtpHidePopup);
      if (!pControl->IsVisible()) continue;
      int nTop = y + (bPlaced && pControl->GetBeginGroup() ? nSeparator : 0);
      int nHeight = height(pControl);
      // Room for the lower button is kept even if it turns out not to be needed: with a limit of
      // 376, controls end at 360 at the latest.
      if (nTop + nHeight > nBottomLimit - kScrollButtonHeight) {
        // The first control is cut to the room left instead of being dropped, so a very tall one
        // still shows.
        if (bPlaced) break;
        nHeight = std::max(0, nBottomLimit - kScrollButtonHeight - nTop);
      }
      CRect rc = pControl->GetRect();
      pControl->SetRect(CRect(rc.left, nTop, rc.right, nTop + nHeight));
      y = nTop + nHeight;
      bPlaced = TRUE;
    }
    // The index of the first control that found no place, or the count when the end was reached.
    m_nScrollLast = i;
    for (; i < nCount; ++i) GetControl(i)->m_dwHideFlags |= xtpHidePopup;
    if (m_nScrollLast < nCount)
      m_rcScrollDown =
          CRect(rcButton.left, nBottomLimit - kScrollButtonHeight, rcButton.right, nBottomLimit);
  } else {
    // The counterpart of the rule for the top: if just the last control would be hidden, it is
    // shown in place of the button.
    if (m_nScrollLast == nCount - 1) m_nScrollLast = nCount;
    int y = nBottomLimit;
    if (m_nScrollLast < nCount) {
      m_rcScrollDown = CRect(rcButton.left, y - kScrollButtonHeight, rcButton.right, y);
      y -= kScrollButtonHeight;
    }
    for (int i = m_nScrollLast; i < nCount; ++i) GetControl(i)->m_dwHideFlags |= xtpHidePopup;
    int i = m_nScrollLast - 1;
    for (; i >= 0; --i) {
      CXTPControl* pControl = GetControl(i);
      pControl->m_dwHideFlags &= ~DWORD(xtpHidePopup);
      if (!pControl->IsVisible()) continue;
      int nHeight = height(pControl);
      int nTop = y - nHeight;
      if (nTop < rcBorders.top + kScrollButtonHeight) {
        // The flag was cleared for the visibility test and has to be set again for a control that
        // does not fit.
        pControl->m_dwHideFlags |= xtpHidePopup;
        break;
      }
      CRect rc = pControl->GetRect();
      pControl->SetRect(CRect(rc.left, nTop, rc.right, y));
      // Going upwards, the separator lies above the control that begins a group, so its room is
      // taken after that control is placed.
      y = nTop - (pControl->GetBeginGroup() ? nSeparator : 0);
    }
    // The loop stops on the control that did not fit, so the first one shown is the next; a loop
    // that ran out leaves -1 and gives 0.
    m_nScrollFirst = std::max(i + 1, 0);
    for (int j = 0; j < m_nScrollFirst; ++j) GetControl(j)->m_dwHideFlags |= xtpHidePopup;
    if (m_nScrollFirst > 0)
      m_rcScrollUp = CRect(rcButton.left, rcBorders.top, rcButton.right,
                           rcBorders.top + kScrollButtonHeight);
  }
  // The expand button and grippers are placed from the plain borders, as the widened ones already
  // include their room: the resize gripper lies lowest, the expand button above it.
  const int nBottom = sz.cy - rcBase.bottom;
  if (pExpand) {
    pExpand->m_dwHideFlags &= ~DWORD(xtpHidePopup);
    pExpand->SetRect(CRect(rcBase.left, nBottom - nResize - nExpand, sz.cx - rcBase.right,
                           nBottom - nResize));
  }
  if (nResize)
    m_rcResizeGripper = CRect(rcBase.left, nBottom - nResize, sz.cx - rcBase.right, nBottom);
  if (nTearOff)
    m_rcTearOffGripper =
        CRect(rcBase.left, rcBase.top, sz.cx - rcBase.right, rcBase.top + nTearOff);
  if (bRedraw && GetSafeHwnd()) Redraw(nullptr, FALSE);
}

BOOL CXTPPopupBar::ScrollDown() {
  if (!m_bScrolling || m_nScrollLast >= GetScrollCount()) return FALSE;
  // The end moves by one and the layout runs from the bottom, so a tall control coming in can push
  // several out at the top.
  ++m_nScrollLast;
  CRect rc;
  ::GetClientRect(GetSafeHwnd(), &rc);
  UpdateScrollLayout(rc.Size(), TRUE, TRUE);
  return TRUE;
}

BOOL CXTPPopupBar::ScrollUp() {
  if (!m_bScrolling || m_nScrollFirst <= 0) return FALSE;
  // Moving from 2 to 1 shows the first control as well, since the layout turns 1 into 0.
  --m_nScrollFirst;
  CRect rc;
  ::GetClientRect(GetSafeHwnd(), &rc);
  UpdateScrollLayout(rc.Size(), FALSE, TRUE);
  return TRUE;
}

BOOL CXTPPopupBar::SetSelected(int nSelected, int nMethod) {
  CXTPControl* pControl = GetControl(nSelected);
  // The mouse does not scroll this way, or the controls would move under the pointer.
  if (m_bScrolling && nMethod != xtpSelectByMouse && pControl &&
      (pControl->GetHideFlags() & xtpHidePopup) && GetSafeHwnd()) {
    CRect rc;
    ::GetClientRect(GetSafeHwnd(), &rc);
    // A control before the range becomes its first, one after it becomes its last. This happens
    // before the base class selects it, so it is shown by then.
    if (nSelected < m_nScrollFirst) {
      m_nScrollFirst = nSelected;
      UpdateScrollLayout(rc.Size(), FALSE, TRUE);
    } else {
      m_nScrollLast = nSelected + 1;
      UpdateScrollLayout(rc.Size(), TRUE, TRUE);
    }
  }
  // Every mouse move selects again: only a change of selection starts or
  // stops the delay, or moving on the expand button put it off.
  if (HWND hWnd = GetSafeHwnd(); hWnd && nSelected != m_nSelected) {
    // Only the mouse resting on the expand button runs the delay.
    CXTPCommandBars* pCommandBars = GetCommandBars();
    if (pControl && pControl == GetExpandButton() && nMethod == xtpSelectByMouse &&
        pCommandBars && pCommandBars->GetOptions()->bShowFullAfterDelay)
      ::SetTimer(hWnd, XTP_TID_EXPAND_DELAY, kExpandDelay, nullptr);
    else
      ::KillTimer(hWnd, XTP_TID_EXPAND_DELAY);
  }
  return CXTPCommandBar::SetSelected(nSelected, nMethod);
}

void CXTPPopupBar::DrawCommandBar(CDC* pDC, CRect rcClipBox) {
  // The base class paints first, so that the arrows and grippers lie on top.
  CXTPCommandBar::DrawCommandBar(pDC, rcClipBox);
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (m_bScrolling) DrawScrollArrows(pDC);
  if (m_bTearOffPopup && GetControlCount() > 0 && pPaintManager)
    pPaintManager->DrawTearOffHandle(pDC, m_rcTearOffGripper, m_bTearOffSelected, TRUE);
  if (m_nResizeMode && pPaintManager && !m_rcResizeGripper.IsRectEmpty())
    pPaintManager->DrawResizeHandle(pDC, m_rcResizeGripper, m_nResizeMode);
}

void CXTPPopupBar::DrawScrollArrows(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  COLORREF clr = pPaintManager ? pPaintManager->GetColor(kScrollArrowColor)
                               : ::GetSysColor(kScrollArrowColor);
  if (!m_rcScrollUp.IsRectEmpty()) {
    CPoint pt = m_rcScrollUp.CenterPoint();
    // With the center at (100, 8) the base runs from (97, 9) to (103, 9) and the tip is at (100,
    // 6). The lower arrow mirrors this.
    CXTPPaintManager::FillTriangle(pDC, clr, CPoint(pt.x - kScrollArrowOffset, pt.y + 1),
                                   CPoint(pt.x + kScrollArrowOffset, pt.y + 1),
                                   CPoint(pt.x, pt.y - kScrollArrowOffset + 1));
  }
  if (!m_rcScrollDown.IsRectEmpty()) {
    CPoint pt = m_rcScrollDown.CenterPoint();
    CXTPPaintManager::FillTriangle(pDC, clr, CPoint(pt.x - kScrollArrowOffset, pt.y - 1),
                                   CPoint(pt.x + kScrollArrowOffset, pt.y - 1),
                                   CPoint(pt.x, pt.y + kScrollArrowOffset - 1));
  }
}
