#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelDefines.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelItem.h"

BEGIN_MESSAGE_MAP(CXTPTaskPanelEx, CXTPTaskPanel)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_WM_MBUTTONDOWN()
END_MESSAGE_MAP()

CXTPTaskPanelItem* CXTPTaskPanelEx::FocusHit(CPoint point) {
  CXTPTaskPanelItem* pHit = HitTestItem(point);
  const BOOL bAccept = pHit && pHit->IsAcceptFocus();
  SetFocusedItem(bAccept ? pHit : nullptr, FALSE, TRUE);
  return pHit;
}

void CXTPTaskPanelEx::OnLButtonDown(UINT nFlags, CPoint point) {
  CXTPTaskPanelItem* pHit = FocusHit(point);
  if (pHit && pHit->IsAcceptFocus()) {
    SetCapture();
    m_pItemPressed = pHit;
    m_ptPressed = point;
    Invalidate(FALSE);
  } else if (XTP_TASKPANEL_SCROLLBUTTON* pButton = HitTestScrollButton(point)) {
    PressScrollButton(pButton);
  } else {
    NotifyOwner(XTP_TPN_CLICK, reinterpret_cast<LPARAM>(pHit));
  }
  CWnd::OnLButtonDown(nFlags, point);
}

void CXTPTaskPanelEx::OnLButtonUp(UINT nFlags, CPoint point) {
  CXTPTaskPanelItem* pPressed = m_pItemPressed;
  if (pPressed == nullptr) return;
  m_pItemPressed = nullptr;
  // Held for the release: the capture change and the click may remove it.
  pPressed->InternalAddRef();
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  if (pPressed == m_pItemHot) {
    if (pPressed->IsGroup()) {
      auto* pGroup = static_cast<CXTPTaskPanelGroup*>(pPressed);
      ExpandGroup(pGroup, !pGroup->IsExpanded());
      NotifyOwner(XTP_TPN_CLICK, reinterpret_cast<LPARAM>(pGroup));
    } else {
      OnClick(pPressed);
    }
  }
  if (GetSafeHwnd()) Invalidate(FALSE);
  pPressed->InternalRelease();
  (void)nFlags;
  (void)point;
}

void CXTPTaskPanelEx::OnRButtonDown(UINT nFlags, CPoint point) {
  CXTPTaskPanelItem* pHit = FocusHit(point);
  NotifyOwner(XTP_TPN_RCLICK, reinterpret_cast<LPARAM>(pHit));
  CWnd::OnRButtonDown(nFlags, point);
}

// Code 3 is the middle button here: the ShortcutBar starts no item drags.
void CXTPTaskPanelEx::OnMButtonDown(UINT nFlags, CPoint point) {
  CXTPTaskPanelItem* pHit = FocusHit(point);
  NotifyOwner(XTP_TPN_STARTDRAG, reinterpret_cast<LPARAM>(pHit));
  CWnd::OnMButtonDown(nFlags, point);
}
