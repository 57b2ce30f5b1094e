// CZELTree: drag and drop, check boxes, colours and the buffered paint.
#include "ZELTree.h"

#include "core/graphics/ZELMemDC.h"

// Extends the tree control with item dragging, check boxes at the right end of the row, text
// colours per item and flicker-free painting. A drag begins with the control's own notice, follows
// the mouse under capture, scrolls or expands by timer, and ends in EndDrag, which calls either
// OnDrop or OnCancelDrag. Derived classes decide through CanDrag, CanDrop and OnBeginDrag. Check
// states and colours live in two maps keyed by item handle, which custom draw and click handling
// read and item deletion clears.
IMPLEMENT_DYNAMIC(CZELTree, CTreeCtrl)

BEGIN_MESSAGE_MAP(CZELTree, CTreeCtrl)
ON_NOTIFY_REFLECT(TVN_BEGINDRAGW, OnBeginDragNotify)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
ON_NOTIFY_REFLECT(NM_CLICK, OnClickNotify)
ON_NOTIFY_REFLECT_EX(TVN_DELETEITEMW, OnDeleteItemNotify)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDBLCLK()
ON_WM_TIMER()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_HSCROLL()
END_MESSAGE_MAP()

CZELTree::~CZELTree() { delete m_pDragImage; }

BOOL CZELTree::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  // The tree reports the start of drags only without this style.
  return CTreeCtrl::Create(dwStyle & ~TVS_DISABLEDRAGDROP, rect, pParentWnd, nID);
}

BOOL CZELTree::LoadCheckBoxImage(HMODULE hModule, UINT nID) {
  // Cleared first, so a failed load leaves an empty image and the boxes fall back to the system's
  // drawing.
  m_checkImage.Clear();
  if (!m_checkImage.LoadFromResource(hModule, nID)) return FALSE;
  // Frame 0 is the unchecked box and frame 1 the checked one, as OnCustomDraw picks them.
  m_checkImage.SetFrameCount(2);
  return TRUE;
}

// A negative value removes the check box; any positive one is stored as 1.
void CZELTree::SetItemCheck(HTREEITEM hItem, int nCheck) {
  if (nCheck < 0)
    m_checks.erase(hItem);
  else
    m_checks[hItem] = nCheck > 0 ? 1 : 0;
}

int CZELTree::GetItemCheck(HTREEITEM hItem) const {
  // Absence from the map is what marks an item without a check box, and -1 reports it, distinct
  // from 0 for unchecked.
  const auto it = m_checks.find(hItem);
  return it == m_checks.end() ? -1 : it->second;
}

void CZELTree::SetItemTextColor(HTREEITEM hItem, COLORREF clr) {
  if (clr == CLR_NONE)
    m_colors.erase(hItem);
  else
    m_colors[hItem] = clr;
}

COLORREF CZELTree::GetItemTextColor(HTREEITEM hItem) const {
  const auto it = m_colors.find(hItem);
  return it == m_colors.end() ? CLR_NONE : it->second;
}

// Places the box in a square as wide as the row is high, at the row's right end. Painting and
// click testing both use it, so they agree on the spot. For a row 16 high ending at x 200 with top
// 0, the plain box spans 185 to 199 by 2 to 15, and a 13 by 13 image starts at 185, 2.
CRect CZELTree::GetCheckBoxRect(const CRect& rcRow) const {
  const int h = rcRow.Height();
  if (m_checkImage.IsEmpty())
    return CRect(rcRow.right + 1 - h, rcRow.top + 2, rcRow.right - 1, rcRow.bottom - 1);
  const int w = m_checkImage.GetFrameWidth();
  const int hi = m_checkImage.GetHeight();
  CRect rc;
  rc.left = rcRow.right - h + (h - w) / 2;
  rc.top = rcRow.top + (h - hi) / 2 + 1;
  rc.right = rc.left + w;
  rc.bottom = rc.top + hi;
  // An image taller than the row is cut off at the row's edges.
  rc.IntersectRect(rc, rcRow);
  return rc;
}

// Copies text and images; item data, check box and colour stay with the original. The new parent
// must lie outside the branch, since a copy placed below hItem would turn up among the children
// still to be copied.
HTREEITEM CZELTree::CopyBranch(HTREEITEM hItem, HTREEITEM hNewParent, HTREEITEM hInsertAfter) {
  int nImage = 0, nSelected = 0;
  GetItemImage(hItem, nImage, nSelected);
  HTREEITEM hCopy = InsertItem(GetItemText(hItem), nImage, nSelected, hNewParent, hInsertAfter);
  if (hCopy) CopyChildren(hCopy, hItem);
  return hCopy;
}

void CZELTree::CopyChildren(HTREEITEM hNewParent, HTREEITEM hItem) {
  for (HTREEITEM h = GetChildItem(hItem); h; h = GetNextSiblingItem(h)) {
    int nImage = 0, nSelected = 0;
    GetItemImage(h, nImage, nSelected);
    HTREEITEM hCopy = InsertItem(GetItemText(h), nImage, nSelected, hNewParent, TVI_LAST);
    // A child that could not be inserted loses its whole branch, while its siblings are still
    // copied.
    if (hCopy && ItemHasChildren(h)) CopyChildren(hCopy, h);
  }
}

void CZELTree::ExpandBranch(HTREEITEM hItem) {
  if (!hItem) return;
  Expand(hItem, TVE_EXPAND);
  for (HTREEITEM h = GetChildItem(hItem); h; h = GetNextSiblingItem(h)) ExpandBranch(h);
}

CPoint CZELTree::GetMessagePoint() const {
  const DWORD dwPos = ::GetMessagePos();
  // The halves are signed: on a monitor left of the primary one x may be -5, which arrives as
  // 65531 and would be far off to the right without the cast.
  CPoint pt(static_cast<short>(LOWORD(dwPos)), static_cast<short>(HIWORD(dwPos)));
  ::ScreenToClient(m_hWnd, &pt);
  return pt;
}

// Fills in the sender's fields and sends synchronously, so hdr may live on the caller's stack.
// Callers pass the header of a larger structure, and the receiver gets back to that structure from
// the header's address. Without a parent the answer is 0, the same as a refusal.
LRESULT CZELTree::NotifyParent(NMHDR& hdr) {
  hdr.hwndFrom = m_hWnd;
  hdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(m_hWnd));
  HWND hParent = ::GetParent(m_hWnd);
  if (!hParent) return 0;
  return ::SendMessageW(hParent, WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
}

void CZELTree::OnBeginDragNotify(NMHDR* pHdr, LRESULT* pResult) {
  *pResult = 0;
  const auto* pTree = reinterpret_cast<const NMTREEVIEWW*>(pHdr);
  HTREEITEM hItem = pTree->itemNew.hItem;
  if (!CanDrag(hItem) || !OnBeginDrag(hItem)) return;
  // The selection is dropped and the tree repainted at once, so that the picture copied below does
  // not show the highlight.
  SelectItem(nullptr);
  UpdateWindow();

  CRect rc;
  if (!GetItemRect(hItem, &rc, TRUE)) return;
  // The text rectangle starts right of the item's image; one indent to the left brings the image
  // into the picture.
  rc.left -= static_cast<int>(GetIndent());
  // The tree's own picture of the item.
  CClientDC dc(this);
  CDC memDC;
  CBitmap bmp;
  if (!memDC.CreateCompatibleDC(&dc) || !bmp.CreateCompatibleBitmap(&dc, rc.Width(), rc.Height()))
    return;
  CBitmap* pOld = memDC.SelectObject(&bmp);
  memDC.BitBlt(0, 0, rc.Width(), rc.Height(), &dc, rc.left, rc.top, SRCCOPY);
  // The bitmap must be out of the DC before the image list can take it.
  memDC.SelectObject(pOld);
  delete m_pDragImage;
  m_pDragImage = new CImageList;
  if (!m_pDragImage->Create(rc.Width(), rc.Height(), ILC_COLOR32 | ILC_MASK, 1, 1) ||
      m_pDragImage->Add(&bmp, ::GetSysColor(COLOR_WINDOW)) < 0) {
    delete m_pDragImage;
    m_pDragImage = nullptr;
    return;
  }
  const CPoint ptDrag = pTree->ptDrag;
  SetCapture();
  // The hot spot is the cursor's offset inside the picture. If the picture starts at x 21 and the
  // drag at 50, it is 29, and the picture stays under the cursor where it was grabbed.
  m_pDragImage->BeginDrag(0, CPoint(ptDrag.x - rc.left, ptDrag.y - rc.top));
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  CPoint ptScreen = ptDrag;
  ClientToScreen(&ptScreen);
  // DragEnter and DragMove count from the window's corner, borders included, not from the client
  // area, hence the way through screen coordinates.
  CImageList::DragEnter(this, CPoint(ptScreen.x - rcWindow.left, ptScreen.y - rcWindow.top));
  m_hDragItem = hItem;
  // Set last: the failure exits above leave the mouse handlers with no drag to follow.
  m_bDragging = TRUE;
}

void CZELTree::UpdateDropTarget(CPoint point) {
  HTREEITEM hHit = HitTest(point);
  if (hHit && CanDrop(m_hDragItem, hHit)) {
    // The drag picture is hidden while the highlight changes, or the repaint would leave traces of
    // it. Scrolling and expanding do the same.
    CImageList::DragShowNolock(FALSE);
    SelectDropTarget(hHit);
    CImageList::DragShowNolock(TRUE);
  }
}

void CZELTree::OnMouseMove(UINT nFlags, CPoint point) {
  CTreeCtrl::OnMouseMove(nFlags, point);
  if (!m_bDragging) return;
  // Each move stops the timer and may start it afresh below, so scrolling or expanding begins
  // after the cursor has rested for m_nFirstScrollDelay.
  KillTimer(kScrollTimer);
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  CPoint ptScreen = point;
  ClientToScreen(&ptScreen);
  CImageList::DragMove(CPoint(ptScreen.x - rcWindow.left, ptScreen.y - rcWindow.top));
  UpdateDropTarget(point);
  HTREEITEM hHit = HitTest(point);
  const BOOL bDrop = hHit && CanDrop(m_hDragItem, hHit);
  ::SetCursor(bDrop ? reinterpret_cast<HCURSOR>(::GetClassLongPtrW(m_hWnd, GCLP_HCURSOR))
                    : ::LoadCursorW(nullptr, IDC_NO));
  CRect rcClient;
  GetClientRect(&rcClient);
  const int h = rcClient.Height();
  const BOOL bZone =
      (point.y >= 0 && point.y <= m_nScrollZone) || (point.y >= h - m_nScrollZone && point.y <= h);
  const BOOL bCollapsed =
      hHit && ItemHasChildren(hHit) && !(GetItemState(hHit, TVIS_EXPANDED) & TVIS_EXPANDED);
  if (bZone || bCollapsed) SetTimer(kScrollTimer, m_nFirstScrollDelay, nullptr);
}

BOOL CZELTree::ScrollZone(CPoint point, int nCode) {
  HTREEITEM hFirst = GetFirstVisibleItem();
  CImageList::DragShowNolock(FALSE);
  SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), 0);
  CImageList::DragShowNolock(TRUE);
  // The first visible item tells whether the scroll did anything. At the end of the list it stays
  // the same, the timer stops, and OnTimer goes on to look for an item to expand.
  if (GetFirstVisibleItem() != hFirst) {
    UpdateDropTarget(point);
    return TRUE;
  }
  KillTimer(kScrollTimer);
  return FALSE;
}

void CZELTree::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kScrollTimer) {
    CTreeCtrl::OnTimer(nIDEvent);
    return;
  }
  // Setting the same timer id again replaces the first delay with the repeat interval.
  SetTimer(kScrollTimer, m_nScrollRepeat, nullptr);
  // WM_TIMER brings no cursor position, so it is taken from the message queue's record.
  const CPoint point = GetMessagePoint();
  CRect rcClient;
  GetClientRect(&rcClient);
  const int h = rcClient.Height();
  if (point.y >= 0 && point.y <= m_nScrollZone) {
    if (ScrollZone(point, SB_LINEUP)) return;
  } else if (point.y >= h - m_nScrollZone && point.y <= h) {
    if (ScrollZone(point, SB_LINEDOWN)) return;
  }
  HTREEITEM hHit = HitTest(point);
  // TVIS_EXPANDED is tested so that an item already open is left alone.
  if (hHit && ItemHasChildren(hHit) && !(GetItemState(hHit, TVIS_EXPANDED) & TVIS_EXPANDED)) {
    CImageList::DragShowNolock(FALSE);
    Expand(hHit, TVE_EXPAND);
    CImageList::DragShowNolock(TRUE);
    KillTimer(kScrollTimer);
  }
}

// Takes down the picture, the capture and the drag state before OnDrop or OnCancelDrag runs. Those
// may send messages to the parent and delete items, and a mouse message arriving meanwhile must
// not find a drag in progress.
void CZELTree::EndDrag(CPoint point) {
  KillTimer(kScrollTimer);
  CImageList::DragLeave(this);
  CImageList::EndDrag();
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  m_bDragging = FALSE;
  SelectDropTarget(nullptr);
  // Deleted after the image list's own drag has ended, since that drag was begun from this list.
  delete m_pDragImage;
  m_pDragImage = nullptr;
  HTREEITEM hDrag = m_hDragItem;
  m_hDragItem = nullptr;
  HTREEITEM hHit = HitTest(point);
  // The target is tested again at the release point; the highlighted item may be an earlier one.
  if (hHit && CanDrop(hDrag, hHit))
    OnDrop(hDrag, hHit);
  else
    OnCancelDrag(hDrag);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZELTree::OnLButtonUp(UINT nFlags, CPoint point) {
  CTreeCtrl::OnLButtonUp(nFlags, point);
  if (m_bDragging) EndDrag(point);
}

void CZELTree::OnRButtonDblClk(UINT, CPoint) {
  // Instead of the tree's own handling.
  NMHDR hdr = {};
  hdr.code = static_cast<UINT>(NM_RDBLCLK);
  NotifyParent(hdr);
}

void CZELTree::OnCustomDraw(NMHDR* pHdr, LRESULT* pResult) {
  auto* pDraw = reinterpret_cast<NMTVCUSTOMDRAW*>(pHdr);
  *pResult = CDRF_DODEFAULT;
  switch (pDraw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      *pResult = CDRF_NOTIFYITEMDRAW;
      return;
    case CDDS_ITEMPREPAINT: {
      auto hItem = reinterpret_cast<HTREEITEM>(pDraw->nmcd.dwItemSpec);
      // The selection colours win over the item's own colour, which could be unreadable on the
      // highlight.
      if (pDraw->nmcd.uItemState & CDIS_SELECTED) {
        pDraw->clrTextBk = ::GetSysColor(COLOR_HIGHLIGHT);
        pDraw->clrText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
      } else {
        const COLORREF clr = GetItemTextColor(hItem);
        if (clr != CLR_NONE) pDraw->clrText = clr;
      }
      // The box is drawn after the item, so the control's own painting cannot cover it; rows
      // without a box skip that extra notice.
      if (GetItemCheck(hItem) >= 0) *pResult = CDRF_NOTIFYPOSTPAINT;
      return;
    }
    case CDDS_ITEMPOSTPAINT: {
      auto hItem = reinterpret_cast<HTREEITEM>(pDraw->nmcd.dwItemSpec);
      const int nCheck = GetItemCheck(hItem);
      if (nCheck < 0) return;
      CRect rcRow;
      // FALSE asks for the whole row, because the box stands at its right end and not beside the
      // text.
      if (!GetItemRect(hItem, &rcRow, FALSE)) return;
      CRect rcBox = GetCheckBoxRect(rcRow);
      CDC* pDC = CDC::FromHandle(pDraw->nmcd.hdc);
      if (!m_checkImage.IsEmpty()) {
        m_checkImage.Draw(nCheck > 0 ? 1 : 0, pDC, rcBox);
      } else {
        ::DrawFrameControl(pDraw->nmcd.hdc, &rcBox, DFC_BUTTON,
                           DFCS_BUTTONCHECK | DFCS_FLAT | (nCheck > 0 ? DFCS_CHECKED : 0));
      }
      return;
    }
    default:
      return;
  }
}

// A click sends one of two notices: TREEN_CHECKCHANGED inside a check box, TREEN_CLICK elsewhere,
// including on empty space.
void CZELTree::OnClickNotify(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  const CPoint point = GetMessagePoint();
  HTREEITEM hHit = HitTest(point);
  const int nCheck = hHit ? GetItemCheck(hHit) : -1;
  CRect rcRow;
  if (nCheck >= 0 && GetItemRect(hHit, &rcRow, FALSE)) {
    const CRect rcBox = GetCheckBoxRect(rcRow);
    if (rcBox.PtInRect(point)) {
      const int nNew = nCheck > 0 ? 0 : 1;
      // Stored before the parent is told, so a handler that calls GetItemCheck sees the new state.
      SetItemCheck(hHit, nNew);
      InvalidateRect(&rcBox);
      NMTREECHECK check = {};
      check.hdr.code = static_cast<UINT>(TREEN_CHECKCHANGED);
      check.hItem = hHit;
      check.nNewCheck = nNew;
      NotifyParent(check.hdr);
      return;
    }
  }
  NMHDR hdr = {};
  hdr.code = static_cast<UINT>(TREEN_CLICK);
  NotifyParent(hdr);
}

// Draws the tree into a memory DC through WM_PRINTCLIENT and copies the finished picture to the
// window in one go.
void CZELTree::OnPaint() {
  CPaintDC dc(this);
  CRect rc = dc.m_ps.rcPaint;
  if (rc.IsRectEmpty()) GetClientRect(&rc);
  CZELMemDC memDC(&dc, rc);
  // Not every tree paints its background into a printed client.
  const COLORREF clrBk = GetBkColor();
  // A background colour of -1 means the tree uses the system's window colour.
  memDC.FillSolidRect(rc, clrBk == static_cast<COLORREF>(-1) ? ::GetSysColor(COLOR_WINDOW) : clrBk);
  SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memDC.GetSafeHdc()), PRF_CLIENT);
  memDC.Flush();
}

// Claims the background as erased, because OnPaint fills it in the buffer and a separate erase
// would flicker.
BOOL CZELTree::OnEraseBkgnd(CDC*) { return TRUE; }

void CZELTree::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  // Redraw is off while the base class scrolls, so its intermediate drawing stays off the screen.
  SendMessage(WM_SETREDRAW, FALSE, 0);
  CTreeCtrl::OnHScroll(nSBCode, nPos, pScrollBar);
  SendMessage(WM_SETREDRAW, TRUE, 0);
}

// A deleted item's handle may come back for a new item: its check box and
// colour go with it. The parent still gets the notice.
BOOL CZELTree::OnDeleteItemNotify(NMHDR* pHdr, LRESULT* pResult) {
  *pResult = 0;
  // For a deletion the control fills in itemOld, not itemNew.
  const HTREEITEM hItem = reinterpret_cast<NMTREEVIEWW*>(pHdr)->itemOld.hItem;
  m_checks.erase(hItem);
  m_colors.erase(hItem);
  return FALSE;
}
