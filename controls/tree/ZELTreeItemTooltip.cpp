/*
 * Runs a popup window that shows one tree item in full. Create must come first and binds the tree;
 * Show then sets the item, places the window and paints it through the tree's PaintRow. The popup
 * goes away through Hide, through the pointer leaving it, or through a button or wheel message,
 * which WindowProc also sends on to the tree.
 */
#include "controls/tree/ZELTreeItemTooltip.h"

#include <windowsx.h>

#include "controls/tree/ZELTreeItem.h"
#include "controls/tree/ZELTreeLocale.h"

namespace {

// Drop shadows came with Windows XP (5.1).
bool HasDropShadows() {
  // GetVersionExW needs the structure's size filled in beforehand.
  OSVERSIONINFOW info = {sizeof(info)};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (!::GetVersionExW(&info)) return false;
#pragma GCC diagnostic pop
  // Version 5.0 fails and 5.1 passes; 6.0 passes on its major number alone, although its minor
  // number is 0.
  return info.dwMajorVersion > 5 || (info.dwMajorVersion == 5 && info.dwMinorVersion >= 1);
}

}  // namespace

CZELTreeItemTooltip::~CZELTreeItemTooltip() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BEGIN_MESSAGE_MAP(CZELTreeItemTooltip, CWnd)
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

BOOL CZELTreeItemTooltip::Create(IZELTreeAccessor* tree) {
  // A second call replaces the window, so the item and the leave tracking tied to the old one are
  // reset as well.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  m_pTree = tree;
  m_pItem = nullptr;
  m_bTrackingLeave = FALSE;
  LPCTSTR lpszClass = AfxRegisterWndClass(HasDropShadows() ? CS_DROPSHADOW : 0);
  return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, lpszClass, L"", WS_POPUP | WS_CLIPSIBLINGS, 0,
                  0, 0, 0, nullptr, nullptr);
}

void CZELTreeItemTooltip::Show(CZELTreeItem* item, int left, int top, int right, int bottom,
                               BOOL fullRow) {
  if (item == nullptr || GetSafeHwnd() == nullptr) return;
  m_pItem = item;
  m_bFullRow = fullRow;
  SetWindowPos(nullptr, left, top, right - left, bottom - top,
               SWP_NOACTIVATE | SWP_NOZORDER | SWP_SHOWWINDOW);
  // A new item may get the same rectangle as the last one, in which case moving the window alone
  // would not repaint it.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZELTreeItemTooltip::OnPaint() {
  CPaintDC dc(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  dc.FillSolidRect(&rcClient, ::GetSysColor(COLOR_INFOBK));
  CBrush frame(::GetSysColor(COLOR_INFOTEXT));
  dc.FrameRect(&rcClient, &frame);
  if (m_pTree == nullptr || m_pItem == nullptr) return;
  const CZELTreeLocale* row = m_pItem->GetLocale();
  if (row == nullptr) return;
  // The item's text starts at the popup's left edge (the row's left in full-row mode).
  CRect rect(0, 0, 0, row->m_nHeight);
  if (m_bFullRow) {
    rect.right = rcClient.Width();
  } else {
    // With a scroll position of 20 and a text left of 50, the row starts at -70, so the point 70
    // pixels along it falls on the popup's left edge.
    rect.left = -(m_pTree->GetHorzScrollPos() + row->m_rcText.left);
    rect.right = m_pItem->GetMeasuredWidth();
  }
  m_pTree->PaintRow(&dc, m_pItem, nullptr, TRUE, FALSE, TRUE, rect);
}

void CZELTreeItemTooltip::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_bTrackingLeave) {
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
    // A leave request is used up when WM_MOUSELEAVE arrives, so the flag allows one request per
    // visit. If the request fails the flag stays FALSE and the next move tries again.
    m_bTrackingLeave = ::TrackMouseEvent(&track);
  }
  CWnd::OnMouseMove(nFlags, point);
}

void CZELTreeItemTooltip::OnMouseLeave() {
  if (m_bTrackingLeave) {
    m_bTrackingLeave = FALSE;
    // The item is kept here, so GetItem still returns it; Hide is what clears it.
    ShowWindow(SW_HIDE);
  }
  CWnd::OnMouseLeave();
}

LRESULT CZELTreeItemTooltip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The range covers button presses, releases, double clicks and both wheels. WM_MOUSEMOVE lies
  // just below it, so moving over the popup does not hide it.
  if (message >= WM_LBUTTONDOWN && message <= WM_MOUSEHWHEEL) {
    ShowWindow(SW_HIDE);
    CWnd* pTreeWnd = m_pTree ? m_pTree->GetTreeWnd() : nullptr;
    if (pTreeWnd != nullptr && pTreeWnd->GetSafeHwnd() != nullptr) {
      m_pTree->OnTooltipMouse(m_pItem);
      // Wheels too are converted as client points (the tree reads only
      // their delta).
      POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ::MapWindowPoints(m_hWnd, pTreeWnd->GetSafeHwnd(), &pt, 1);
      m_pTree->TrackHot(pt.x, pt.y);
      // SendMessage returns after the tree has handled the message; the popup's own default
      // handling follows below.
      pTreeWnd->SendMessage(message, wParam, MAKELPARAM(pt.x, pt.y));
    }
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void CZELTreeItemTooltip::Hide() {
  // Cleared even without a window; a paint that comes later then stops after the background and
  // frame.
  m_pItem = nullptr;
  if (GetSafeHwnd() != nullptr) ShowWindow(SW_HIDE);
}
