// CZELTreeCtrl: the balloon tooltip pointing at an item's text, through the
// control base's call-out: shown by ShowBalloonTooltip, kept on the item
// while the tree scrolls, reported by OnBalloonClick.
#include <algorithm>

#include "controls/tree/ZELTreeCtrl.h"

BOOL CZELTreeCtrl::GetTextAnchor(CZELTreeItem* pItem, POINT& pt) {
  if (pItem == nullptr || pItem->GetLocale() == nullptr || GetSafeHwnd() == nullptr) return FALSE;
  // The text rectangle is the one of the last painting.
  UpdateWindow();
  const CZELTreeLocale* row = pItem->GetLocale();
  if (row == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  CRect rc = row->m_rcText;
  rc.right = std::min(rc.right, client.right);
  CRect visible;
  if (rc.IsRectEmpty() || !visible.IntersectRect(&rc, &client)) return FALSE;
  pt = rc.CenterPoint();
  ClientToScreen(&pt);
  return TRUE;
}

void CZELTreeCtrl::ShowBalloonTooltip(LPCTSTR lpszItem, LPCTSTR lpszConfig) {
  if (GetSafeHwnd() == nullptr || !IsWindowVisible()) return;
  CZELTreeItem* pItem = FindItem(lpszItem);
  if (pItem == nullptr || pItem == &m_itemRoot) return;
  EnsureVisible(pItem);
  POINT pt;
  if (!GetTextAnchor(pItem, pt)) return;
  ShowCallOut(lpszConfig, pt.x, pt.y);
  m_pBalloonItem = pItem;
}

void CZELTreeCtrl::HideBalloonTooltip() {
  m_pBalloonItem = nullptr;
  HideCallOut();
}

void CZELTreeCtrl::GetCallOutAnchor(POINT& pt) {
  pt = {-1, -1};
  if (m_pBalloonItem == nullptr || m_pBalloonItem->GetLocale() == nullptr) return;
  if (!GetTextAnchor(m_pBalloonItem, pt)) {
    pt = {-1, -1};
    HideBalloonTooltip();
  }
}

void CZELTreeCtrl::OnCallOutClicked(BOOL bClosed, UINT nMessage, BOOL bShift, BOOL bCtrl) {
  if (m_pBalloonItem == nullptr) return;
  const CString key = m_pBalloonItem->GetKey();
  const CString button = zel::CallOutButtonName(bClosed, nMessage);
  FireTreeEvent([&] { FireOnBalloonClick(key, button, bShift ? 1 : 0, bCtrl ? 1 : 0); });
}
