// The gallery's layout of its items, its scrolling and its drawing.
#include "xtp/commandbars/XTPControlGallery.h"

#include <algorithm>
#include <cmath>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPControlComboBoxGalleryPopupBar.h"
#include "xtp/commandbars/XTPControlGalleryItems.h"
#include "xtp/commandbars/XTPControlGalleryPaintManager.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPScrollBarPaintManager.h"

namespace {

// Lays out gallery items in rows under optional labels, scrolls them and draws them, or hands size
// and drawing to the paint manager when the control is shown as a button. Item rectangles are
// stored unscrolled; drawing, hit testing and visibility checks subtract the scroll position.
// Changes of items, settings or rectangle go through Reposition, which rebuilds the rows, limits
// the scroll position and updates the scroll bar. Scrolling either jumps or moves in timed steps
// towards a target. A gallery with its own popup bar has a column of three buttons where others
// have a standard scroll bar.
constexpr UINT kAnimationInterval = 40;
// The resize setting is exchanged only with schemas above this one.
constexpr int kResizableSchema = 23;

}  // namespace

CXTPControlGallery::CXTPControlGallery() {
  m_controlType = xtpControlGallery;
  m_dwFlags = xtpFlagShowPopupBarTip;
  m_nWidth = 120;
  m_nHeight = 60;
  m_bShowShadow = FALSE;
  m_spi.bVertical = TRUE;
  m_nScrollBarStyle = 5;
}

CXTPControlGallery::~CXTPControlGallery() { m_arrItemPositions.RemoveAll(); }

// --- Items ---------------------------------------------------------------------------

CXTPControlGalleryItems* CXTPControlGallery::GetItems() const {
  // The items belong to the action's target, not to the gallery. The result is null without an
  // action or when the target is of another type, so callers test it.
  return m_pAction ? dynamic_cast<CXTPControlGalleryItems*>(m_pAction->m_pTarget) : nullptr;
}

CXTPControlGalleryItem* CXTPControlGallery::GetItemAt(int nIndex) const {
  CXTPControlGalleryItems* pItems = GetItems();
  return pItems ? pItems->GetItem(nIndex) : nullptr;
}

int CXTPControlGallery::GetItemHeight() const {
  CXTPControlGalleryItems* pItems = GetItems();
  return pItems ? pItems->m_szItem.cy : 0;
}

int CXTPControlGallery::GetItemWidth() const {
  CXTPControlGalleryItems* pItems = GetItems();
  return pItems ? pItems->m_szItem.cx : 0;
}

// The check follows the item's id, not its index, so it survives a reordering, and items that
// share the id are all shown checked.
BOOL CXTPControlGallery::IsItemChecked(CXTPControlGalleryItem* pItem) const {
  return pItem && pItem->GetID() == m_nChecked;
}

void CXTPControlGallery::SetCheckedItem(int nId) {
  if (m_nChecked == nId) return;
  m_nChecked = nId;
  InvalidateParentRect(nullptr, FALSE);
}

CString CXTPControlGallery::GetItemCaption(int nIndex) const {
  CXTPControlGalleryItem* pItem = GetItemAt(nIndex);
  return pItem ? pItem->GetCaption() : CString();
}

void CXTPControlGallery::OnItemsChanged() {
  // The old index and offset refer to the previous items, so both are reset before the new layout
  // is made.
  m_nSelected = -1;
  m_nScrollPos = 0;
  Reposition();
  if (m_bPreview) {
    // The flag is cleared before the notification goes out, so a handler that calls back in here
    // does not cause a second cancel.
    m_bPreview = FALSE;
    NotifyGallery(XTP_GN_PREVIEWCANCEL);
  }
}

void CXTPControlGallery::SetAction(CXTPControlAction* pAction) {
  if (m_pAction == pAction) return;
  // The old action is dropped through the base class before the new one is set.
  CXTPControlPopup::SetAction(nullptr);
  CXTPControlPopup::SetAction(pAction);
  if (pAction) Reposition();
}

void CXTPControlGallery::NotifyGallery(UINT nCode) {
  if (m_pParent) NotifySite(nCode);
}

void CXTPControlGallery::OnSelectedItemChanged() { NotifyGallery(XTP_GN_SELCHANGE); }

// --- Settings ------------------------------------------------------------------------------

void CXTPControlGallery::ShowLabels(BOOL bShow) {
  m_bShowLabels = bShow;
  Reposition();
}

void CXTPControlGallery::ShowScrollBar(BOOL bShow) {
  m_bShowScrollBar = bShow;
  Reposition();
}

void CXTPControlGallery::ShowBorders(BOOL bShow) {
  m_bShowBorders = bShow;
  Reposition();
}

void CXTPControlGallery::SetMargin(CRect rcMargin) {
  m_rcMargin = rcMargin;
  Reposition();
}

// --- Shape -------------------------------------------------------------------------------

BOOL CXTPControlGallery::IsDrawnAsButton() const {
  if (m_nGroupStyle == xtpButtonIconAndCaptionBelow) return TRUE;
  // The first style that is set decides: the custom style, with -1 for none, then the button
  // style, the group style and at last the parent's default. Zero passes the choice on. With -1, 0
  // and 0, a parent whose default is xtpButtonIcon turns the gallery into a button.
  int nStyle = m_nCustomStyle;
  if (nStyle == -1) nStyle = m_buttonStyle;
  if (nStyle == 0) nStyle = m_nGroupStyle;
  if (nStyle == 0 && m_pParent) nStyle = m_pParent->GetDefaultButtonStyle();
  return nStyle == xtpButtonIcon;
}

BOOL CXTPControlGallery::IsFocused() const {
  if (IsDrawnAsButton()) return FALSE;
  return GetSelected();
}

BOOL CXTPControlGallery::HasNextFocusableControl() const {
  if (!m_pParent || m_pParent->GetType() != xtpBarTypePopup || m_bShowBorders) return FALSE;
  CXTPControls* pControls = m_pParent->GetControls();
  const int nCount = pControls ? pControls->GetCount() : 0;
  // The search starts behind this control and wraps round, and the first control that can take the
  // focus decides. At index 2 of 4 it tries 3, 0 and 1; if 3 is hidden and 0 qualifies, 0 is not
  // greater than 2 and the answer is FALSE.
  for (int i = 1; i < nCount; ++i) {
    const int nIndex = (m_nIndex + i) % nCount;
    CXTPControl* pControl = pControls->GetAt(nIndex);
    if (!pControl || !pControl->IsVisible(xtpHidePopup) ||
        (pControl->GetFlags() & xtpFlagSkipFocus))
      continue;
    return nIndex > m_nIndex;
  }
  return FALSE;
}

BOOL CXTPControlGallery::HasBottomSeparator() const { return HasNextFocusableControl(); }

CXTPControlGalleryPaintManager* CXTPControlGallery::GetGalleryPaintManager() const {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  return pPaintManager ? pPaintManager->GetGalleryPaintManager() : nullptr;
}

// Returns how far the items are inset on each side, not a rectangle on the screen. The right inset
// depends on m_bShowScrollBar, so switching the bar changes the width the layout can use.
CRect CXTPControlGallery::GetBorders() const {
  CRect rc(0, 0, 0, 0);
  if (m_bShowBorders) rc.SetRect(1, 1, 1, 1);
  if (m_pParent && m_bShowScrollBar) {
    if (GetCommandBar()) {
      if (CXTPControlGalleryPaintManager* pGallery = GetGalleryPaintManager())
        rc.right += pGallery->m_cxPopup;
    } else if (CXTPScrollBarPaintManager* pScroll = GetScrollBarPaintManager()) {
      rc.right += pScroll->m_cxVScroll;
    }
  }
  // A plain assignment is enough: the separator appears only without borders, so the bottom inset
  // is still 0 here.
  if (m_pParent && HasNextFocusableControl()) rc.bottom = 2;
  rc.left += m_rcMargin.left;
  rc.top += m_rcMargin.top;
  rc.right += m_rcMargin.right;
  rc.bottom += m_rcMargin.bottom;
  return rc;
}

CRect CXTPControlGallery::GetItemsArea() const {
  const CRect rcBorders = GetBorders();
  CRect rc = m_rcControl;
  rc.DeflateRect(rcBorders.left, rcBorders.top, rcBorders.right, rcBorders.bottom);
  return rc;
}

// --- Layout ---------------------------------------------------------------------------------

void CXTPControlGallery::LayoutItems(BOOL bStopOnOverflow) {
  // Places the items from left to right and records the index of each row's first entry. For
  // example, in an area 100 wide, a label 20 high followed by five items of 40 by 30 gives the
  // label at 0, rows at 21, 51 and 81, and a total height of 111.
  CXTPControlGalleryItems* pItems = GetItems();
  const CRect rcItems = GetItemsArea();
  const int nCount = pItems ? pItems->GetItemCount() : 0;
  const int nOld = GetPositionCount();
  m_arrItemPositions.SetSize(nCount);
  // SetSize keeps the old entries, so only the added ones need initial values.
  for (int i = nOld; i < nCount; ++i)
    m_arrItemPositions[i] = GALLERYITEM_POSITION{CRect(0, 0, 0, 0), nullptr, FALSE};
  m_arrRowStarts.RemoveAll();
  int x = rcItems.left, y = rcItems.top, nRowHeight = 0;
  BOOL bNewRow = TRUE;
  for (int i = 0; i < nCount; ++i) {
    GALLERYITEM_POSITION& pos = m_arrItemPositions[i];
    CXTPControlGalleryItem* pItem = pItems->GetItem(i);
    pos.item = pItem;
    pos.startsRow = FALSE;
    if (pItem->IsLabel()) {
      // A hidden label gets an empty rectangle and starts no row, so the items on either side of
      // it can share one.
      if (!m_bShowLabels) {
        pos.rect.SetRectEmpty();
        continue;
      }
      // Closes the row in progress, so the label begins below its tallest item.
      y += nRowHeight;
      pos.rect.SetRect(rcItems.left, y, rcItems.right, y + pItem->GetSize().cy);
      pos.startsRow = TRUE;
      nRowHeight = 0;
      bNewRow = TRUE;
      y = pos.rect.bottom + 1;
      x = rcItems.left;
    } else {
      CSize sz = pItem->GetSize();
      // A width of zero means the full width of the area.
      if (sz.cx == 0) sz.cx = rcItems.Width();
      // The first item of a row is placed even if it is wider than the area; only later ones can
      // wrap. With 40 wide items in an area of 100, the third would end at 120 and moves to the
      // next row.
      if (bNewRow) {
        pos.startsRow = TRUE;
      } else if (x + sz.cx > rcItems.right) {
        y += nRowHeight;
        x = rcItems.left;
        nRowHeight = 0;
        pos.startsRow = TRUE;
      }
      pos.rect.SetRect(x, y, x + sz.cx, y + sz.cy);
      bNewRow = FALSE;
      nRowHeight = std::max(nRowHeight, static_cast<int>(sz.cy));
      x += sz.cx;
    }
    // Indexes are added in ascending order, which the binary search in FirstEntryInView needs.
    if (pos.startsRow) m_arrRowStarts.Add(i);
    // Once the overflow is certain, the trial pass can stop. The remaining entries then hold old
    // rectangles, but the same sum goes into m_nTotalHeight, so Reposition sees the overflow and
    // runs a full pass.
    if (bStopOnOverflow && y + nRowHeight - rcItems.top > rcItems.Height()) break;
  }
  m_nTotalHeight = y + nRowHeight - rcItems.top;
}

void CXTPControlGallery::Reposition() {
  // Nothing is laid out without a parent or in button form; the stored positions then stay as they
  // were.
  if (!m_pParent || IsDrawnAsButton()) return;
  if (m_bAutoScrollBar) {
    // The bar is first tried hidden. If the items do not fit, it is shown and the layout runs
    // again, because the bar narrows the area and rows may wrap earlier.
    m_bShowScrollBar = FALSE;
    LayoutItems(TRUE);
    if (m_nTotalHeight > GetItemsArea().Height()) {
      m_bShowScrollBar = TRUE;
      LayoutItems(FALSE);
    }
  } else {
    LayoutItems(FALSE);
  }
  const int nMax = m_nTotalHeight - GetItemsArea().Height();
  // Only an offset beyond the end is pulled back. With 111 of content in an area of 80 the limit
  // is 31, so 50 becomes 31; content shorter than the area gives 0.
  if (m_nScrollPos > nMax) m_nScrollPos = std::max(nMax, 0);
  UpdateScrollBar();
}

void CXTPControlGallery::SetRect(CRect rcControl) {
  if (m_rcControl == rcControl) return;
  m_rcControl = rcControl;
  Reposition();
}

// The part of the item inside the view, after scrolling. It is empty for an index out of range and
// for an item scrolled out of sight.
CRect CXTPControlGallery::GetVisibleItemRect(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetPositionCount()) return CRect(0, 0, 0, 0);
  CRect rc = m_arrItemPositions[nIndex].rect;
  rc.OffsetRect(0, -m_nScrollPos);
  CRect rcResult;
  rcResult.IntersectRect(&rc, GetItemsArea());
  return rcResult;
}

int CXTPControlGallery::FirstEntryInView() const {
  // Rows are stacked: every entry before the row that holds the view's top
  // ends above it.
  const int nViewTop = GetItemsArea().top + m_nScrollPos;
  // Finds the last row whose top is at or above the view's top. With row tops 0, 21, 51 and 81 and
  // the view at 60, the row at 51 is chosen. Without rows the result is 0.
  int lo = 0, hi = static_cast<int>(m_arrRowStarts.GetSize()) - 1, nFirst = 0;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const int nEntry = m_arrRowStarts[mid];
    if (m_arrItemPositions[nEntry].rect.top <= nViewTop) {
      nFirst = nEntry;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return nFirst;
}

int CXTPControlGallery::ItemFromPoint(CPoint point, CRect* pItemRect) const {
  if (!GetEnabled() || IsDrawnAsButton()) return -1;
  const CRect rcItems = GetItemsArea();
  // Rows scrolled above the view are not drawn: a point in the margin over
  // the items must not hit one of them.
  for (int i = FirstEntryInView(); i < GetPositionCount(); ++i) {
    const GALLERYITEM_POSITION& pos = m_arrItemPositions[i];
    // A disabled item cannot be hit, and the search goes on behind it.
    if (!pos.item || !pos.item->GetEnabled()) continue;
    CRect rc = pos.rect;
    rc.OffsetRect(0, -m_nScrollPos);
    // Rows follow each other downwards, so the first one below the area ends the search.
    if (rc.top >= rcItems.bottom) return -1;
    if (rc.PtInRect(point)) {
      // The caller gets the scrolled rectangle, and gets it for a label too, although a label
      // counts as no hit.
      if (pItemRect) *pItemRect = rc;
      return pos.item->IsLabel() ? -1 : i;
    }
  }
  return -1;
}

// --- Size --------------------------------------------------------------------------------

BOOL CXTPControlGallery::IsResizable() const {
  if (IsDrawnAsButton() || !GetItems()) return 0;
  return m_nResizable;
}

int CXTPControlGallery::GetMinResizeWidth() {
  CXTPControlGalleryItems* pItems = GetItems();
  if (!m_pParent || !pItems) return 0;
  if (m_pParent->GetType() == xtpBarTypePopup) {
    auto* pPopupBar = dynamic_cast<CXTPPopupBar*>(m_pParent);
    // In a popup opened from another gallery, the popup may not be narrower than that gallery.
    CXTPControl* pOwner = pPopupBar ? pPopupBar->m_pControlPopup : nullptr;
    if (pOwner && pOwner->GetType() == xtpControlGallery) return pOwner->GetRect().Width();
  }
  const CRect rcBorders = GetBorders();
  // The floor of 16 applies to the item alone and the insets are added to it: an item 10 wide with
  // insets of 19 gives 35.
  return std::max(static_cast<int>(pItems->m_szItem.cx), 16) +
         static_cast<int>(rcBorders.left + rcBorders.right);
}

int CXTPControlGallery::GetMinResizeHeight() {
  CXTPControlGalleryItems* pItems = GetItems();
  if (!m_pParent || !pItems) return 0;
  const CRect rcBorders = GetBorders();
  // Unlike the width, the floor here applies to the sum: an item 20 high with insets of 2 gives
  // 32.
  return std::max(static_cast<int>(pItems->m_szItem.cy + rcBorders.top + rcBorders.bottom), 32);
}

CSize CXTPControlGallery::GetSize(CDC* pDC) {
  if (IsDrawnAsButton()) {
    CXTPPaintManager* pPaintManager = GetPaintManager();
    if (!pPaintManager) return CSize(0, 0);
    // The gallery's own size is set to zero while the paint manager measures the button, and put
    // back afterwards, so that it does not pass for the button's size.
    const int nWidth = m_nWidth, nHeight = m_nHeight;
    m_nWidth = m_nHeight = 0;
    CSize sz = pPaintManager->DrawControl(pDC, this, FALSE);
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    return sz;
  }
  int nWidth = m_nWidth;
  if (IsResizable()) nWidth = std::max(nWidth, GetMinResizeWidth());
  return CSize(nWidth, m_nHeight);
}

void CXTPControlGallery::AdjustExcludeRect(CRect& rc, BOOL bVertical) {
  if (IsDrawnAsButton()) {
    CXTPControlPopup::AdjustExcludeRect(rc, bVertical);
    return;
  }
  // An empty rectangle beside the gallery's top left corner replaces the control's own area.
  rc.SetRect(m_rcControl.left - 1, m_rcControl.top, m_rcControl.left - 1, m_rcControl.top);
}

// --- Scroll base -------------------------------------------------------------------------

CWnd* CXTPControlGallery::GetParentWindow() const { return m_pParent; }

BOOL CXTPControlGallery::IsScrollBarEnabled() const { return GetEnabled(); }

CXTPScrollBarPaintManager* CXTPControlGallery::GetScrollBarPaintManager() const {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  return pPaintManager ? pPaintManager->GetScrollBarPaintManager() : nullptr;
}

void CXTPControlGallery::GetScrollBarRect(RECT* pRect) const {
  ::SetRectEmpty(pRect);
  if (!m_bShowScrollBar) return;
  int nWidth = 0;
  // The width is chosen as in GetBorders, so the bar fills exactly the strip kept free of items.
  // The two must change together.
  if (GetCommandBar()) {
    if (CXTPControlGalleryPaintManager* pGallery = GetGalleryPaintManager())
      nWidth = pGallery->m_cxPopup;
  } else if (CXTPScrollBarPaintManager* pScroll = GetScrollBarPaintManager()) {
    nWidth = pScroll->m_cxVScroll;
  }
  CRect rc(m_rcControl.right - nWidth, m_rcControl.top, m_rcControl.right, m_rcControl.bottom);
  // Moves the bar inside the border line: both sides shift left by one pixel, so its width stays
  // the same.
  if (m_bShowBorders) rc.SetRect(rc.left - 1, rc.top + 1, rc.right - 1, rc.bottom - 1);
  if (HasNextFocusableControl()) rc.bottom -= 2;
  *pRect = rc;
}

void CXTPControlGallery::GetScrollInfo(SCROLLINFO* pInfo) const {
  pInfo->nMin = 0;
  // The maximum is inclusive, hence the - 1. With 111 of content and a page of 80, the furthest
  // position is 110 - 80 + 1 = 31, the same limit ClampScrollPos uses.
  pInfo->nMax = std::max(m_nTotalHeight - 1, 0);
  pInfo->nPage = static_cast<UINT>(std::max(GetItemsArea().Height(), 0));
  pInfo->nPos = m_nScrollPos;
}

void CXTPControlGallery::RedrawScrollBar() {
  if (m_pParent) m_pParent->Redraw(&m_rcControl, FALSE);
}

void CXTPControlGallery::CalcScrollBarLayout(const RECT& rc, SCROLLBAR_GEOMETRY* pGeometry,
                                             const SCROLLINFO* pInfo) const {
  if (!GetCommandBar()) {
    CXTPScrollBase::CalcScrollBarLayout(rc, pGeometry, pInfo);
    return;
  }
  // With a popup bar the strip holds three stacked buttons: up, down and popup. The usual fields
  // are reused for their edges, and HitTestButtons reads them that way.
  CXTPControlGalleryPaintManager* pGallery = GetGalleryPaintManager();
  const int cyUp = pGallery ? pGallery->m_cyPopupUp : 19;
  const int cyDown = pGallery ? pGallery->m_cyPopupDown : 19;
  SCROLLBAR_GEOMETRY& g = *pGeometry;
  g.rcBar = rc;
  g.startPx = rc.top;
  g.endPx = rc.bottom;
  g.crossStartPx = rc.left;
  g.crossEndPx = rc.right;
  g.nMin = pInfo->nMin;
  g.nMax = pInfo->nMax;
  g.nPage = static_cast<int>(pInfo->nPage);
  g.nPos = pInfo->nPos;
  g.arrow1End = rc.top + cyUp;
  g.arrow2Start = g.arrow1End;
  // The last pixel row of the down button. With a top of 0 and both heights 19, up covers 0 to 18,
  // down 19 to 37, and the popup button begins at 38.
  g.trackLimit = g.arrow1End + cyDown - 1;
  // There is no thumb or track here, so both shrink to nothing at the end of the up button.
  g.thumbStart = g.thumbEnd = g.arrow1End;
  g.thumbSize = 0;
  g.trackStart = g.arrow1End;
  g.trackSpan = 0;
}

void CXTPControlGallery::UpdateScrollBar() { UpdateScrollBarLayout(); }

int CXTPControlGallery::HitTestButtons(CPoint point) const {
  const SCROLLBAR_GEOMETRY& g = m_spi;
  if (!m_bShowScrollBar || !::PtInRect(&g.rcBar, point) || !GetEnabled()) return XTP_HTNONE;
  if (point.y < g.arrow1End) return XTP_HTSCROLLUP;
  if (point.y > g.trackLimit) return XTP_HTSCROLLPOPUP;
  return XTP_HTSCROLLDOWN;
}

// Only the buttons of a gallery with a popup bar are disabled at the ends of the range; a standard
// scroll bar keeps both while the control is enabled.
BOOL CXTPControlGallery::IsScrollButtonEnabled(int nPart) const {
  if (!GetEnabled()) return FALSE;
  if (!GetCommandBar()) return TRUE;
  if (nPart == XTP_HTSCROLLUP) return m_nScrollPos > 0;
  if (nPart == XTP_HTSCROLLDOWN) return m_nScrollPos < m_nTotalHeight - GetItemsArea().Height();
  return TRUE;
}

// --- Scrolling ----------------------------------------------------------------------------

int CXTPControlGallery::ClampScrollPos(int nPos) const {
  // The upper limit is applied first: when the content is shorter than the area it is negative,
  // and the second step brings the result back to 0.
  nPos = std::min(nPos, m_nTotalHeight - GetItemsArea().Height());
  return std::max(nPos, 0);
}

void CXTPControlGallery::StopAnimation() {
  if (!m_bAnimating) return;
  m_bAnimating = FALSE;
  if (m_pParent && m_pParent->GetSafeHwnd())
    ::KillTimer(m_pParent->GetSafeHwnd(), XTP_TID_GALLERYSCROLL);
}

void CXTPControlGallery::SetScrollPos(int nPos) {
  nPos = ClampScrollPos(nPos);
  // A stopped animation leaves a position the new one must replace.
  StopAnimation();
  if (nPos == m_nScrollPos) return;
  m_nScrollPos = nPos;
  Reposition();
  UpdateScrollBar();
  if (m_pParent) m_pParent->Redraw(&m_rcControl, FALSE);
}

void CXTPControlGallery::AnimateScrollPos(int nPos) {
  nPos = ClampScrollPos(nPos);
  // A running animation towards the same position is left alone, so its step is not worked out
  // again.
  if (m_bAnimating && m_nScrollPosTarget == nPos) return;
  if (!m_bAnimating && m_nScrollPos == nPos) return;
  m_bAnimating = TRUE;
  m_nScrollPosTarget = nPos;
  // A long repeat delay gives small steps, a short one large steps. Over 60 pixels that is 7.5 or
  // 20 per tick.
  const double d = m_nLastRepeatDelay > 200 ? 8.0 : 3.0;
  double dStep = (m_nScrollPosTarget - m_nScrollPos) / d;
  // The position is cut to whole pixels after each step, so a forward step below 1 would never
  // move it. A distance of 5 divided by 8 gives 0.625 and is raised to 1.
  if (dStep > 0 && dStep < 1) dStep = 1;
  if (dStep < 0 && dStep > -1) dStep = -1;
  m_dAnimationStep = dStep;
  if (m_pParent && m_pParent->GetSafeHwnd())
    ::SetTimer(m_pParent->GetSafeHwnd(), XTP_TID_GALLERYSCROLL, kAnimationInterval, nullptr);
  // The first step is taken at once instead of after the first timer interval.
  OnAnimationTick();
}

void CXTPControlGallery::OnAnimationTick() {
  // When no more than one step is left, the position goes straight to the target, so rounding
  // cannot make it miss or overshoot.
  if (std::abs(m_nScrollPos - m_nScrollPosTarget) > std::fabs(m_dAnimationStep)) {
    m_nScrollPos = static_cast<int>(m_nScrollPos + m_dAnimationStep);
  } else {
    m_nScrollPos = m_nScrollPosTarget;
    StopAnimation();
    m_bAnimating = FALSE;
  }
  Reposition();
  UpdateScrollBar();
  if (m_pParent) {
    m_pParent->Redraw(&m_rcControl, FALSE);
    // Paints now, since paint messages wait behind other messages and steps could otherwise merge
    // into one jump.
    if (m_pParent->GetSafeHwnd()) ::UpdateWindow(m_pParent->GetSafeHwnd());
  }
}

void CXTPControlGallery::DoScroll(int nCommand, int nPos) {
  CXTPControlGalleryItems* pItems = GetItems();
  if (!pItems) return;
  // Counts from the target while an animation runs, so quick clicks add up: with items 30 high,
  // two line downs from 0 aim at 60, even if the view has moved only a few pixels.
  const int nBase = m_bAnimating ? m_nScrollPosTarget : m_nScrollPos;
  int nNew = nBase;
  switch (nCommand) {
    case SB_LINEUP:
      nNew = nBase - pItems->m_szItem.cy;
      break;
    case SB_LINEDOWN:
      nNew = nBase + pItems->m_szItem.cy;
      break;
    case SB_PAGEUP:
      nNew = nBase - GetItemsArea().Height();
      break;
    case SB_PAGEDOWN:
      nNew = nBase + GetItemsArea().Height();
      break;
    case SB_THUMBTRACK:
      nNew = nPos;
      break;
    case SB_TOP:
      nNew = 0;
      break;
    case SB_BOTTOM:
      // Lies beyond the last valid position; the clamping in the scroll methods brings it back.
      nNew = m_nTotalHeight;
      break;
    default:
      break;
  }
  // SB_ENDSCROLL leaves the position unchanged, and AnimateScrollPos returns early for an
  // unchanged target. SetScrollPos would stop the movement that the button started.
  if (GetCommandBar() &&
      (nCommand == SB_LINEUP || nCommand == SB_LINEDOWN || nCommand == SB_ENDSCROLL))
    AnimateScrollPos(nNew);
  else
    SetScrollPos(nNew);
}

void CXTPControlGallery::EnsureVisible(int nIndex) {
  if (!m_pParent || !m_pParent->GetSafeHwnd() || !GetItems()) return;
  if (nIndex < 0 || nIndex >= GetItems()->GetItemCount() || nIndex >= GetPositionCount()) return;
  const CRect rcItems = GetItemsArea();
  const CRect rcEntry = m_arrItemPositions[nIndex].rect;
  CRect rc = rcEntry;
  rc.OffsetRect(0, -m_nScrollPos);
  if (rc.top < rcItems.top) {
    // An item above the view is brought to its top, together with the label over it if both fit.
    // In an area of 80, an item 30 high leaves room for 50: with its top at 21 a label at 0 is
    // shown too, at 51 it is not.
    int nPos = rcEntry.top - rcItems.top;
    if (m_bShowLabels) {
      for (int i = nIndex - 1; i >= 0; --i) {
        const GALLERYITEM_POSITION& pos = m_arrItemPositions[i];
        if (rcEntry.top - pos.rect.top > rcItems.Height() - rcEntry.Height()) break;
        if (pos.item && pos.item->IsLabel()) {
          nPos = pos.rect.top - rcItems.top;
          break;
        }
      }
    }
    SetScrollPos(nPos);
  } else if (rc.bottom > rcItems.bottom) {
    // Scrolls just far enough for the bottom edges to meet: an item from 81 to 111 in an area
    // ending at 80 gives 31.
    SetScrollPos(rcEntry.bottom - rcItems.bottom);
  }
}

BOOL CXTPControlGallery::OnHookMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/) {
  CXTPControlGalleryItems* pItems = GetItems();
  if (!pItems) return FALSE;
  // Each wheel message moves three item heights, whatever the size of zDelta; only its sign
  // counts. The step starts from the current position, and SetScrollPos ends a running animation
  // if there is one.
  const int nStep = 3 * pItems->m_szItem.cy;
  SetScrollPos(zDelta < 0 ? m_nScrollPos + nStep : m_nScrollPos - nStep);
  return TRUE;
}

// --- Drawing ------------------------------------------------------------------------------

void CXTPControlGallery::InvalidateParentRect(const CRect* pRect, BOOL bAnimate) {
  if (m_pParent) m_pParent->Redraw(pRect ? pRect : &m_rcControl, bAnimate);
}

void CXTPControlGallery::FillControl(CDC* pDC, CRect rc) {
  if (CXTPControlGalleryPaintManager* pGallery = GetGalleryPaintManager())
    pGallery->FillControl(pDC, rc, this);
}

void CXTPControlGallery::Draw(CDC* pDC) {
  if (IsDrawnAsButton()) {
    if (CXTPPaintManager* pPaintManager = GetPaintManager())
      pPaintManager->DrawControl(pDC, this, TRUE);
    return;
  }
  FillControl(pDC, m_rcControl);
  DrawItems(pDC);
  if (m_bShowScrollBar) DrawScrollBar(pDC);
}

void CXTPControlGallery::DrawItems(CDC* pDC) {
  CXTPControlGalleryItems* pItems = GetItems();
  if (!pItems) return;
  const CRect rcItems = GetItemsArea();
  // Clip regions are in device coordinates while the item area is logical, so the viewport origin
  // is added; otherwise the clip would be misplaced on a DC with a shifted origin.
  POINT ptOrg = {0, 0};
  ::GetViewportOrgEx(pDC->GetSafeHdc(), &ptOrg);
  HRGN hClip = ::CreateRectRgn(rcItems.left + ptOrg.x, rcItems.top + ptOrg.y,
                               rcItems.right + ptOrg.x, rcItems.bottom + ptOrg.y);
  ::SelectClipRgn(pDC->GetSafeHdc(), hClip);
  // No index equals -1, so a hidden selection draws no item as selected, while m_nSelected itself
  // is kept.
  const int nDrawnSelection = m_bHideSelection ? -1 : m_nSelected;
  const BOOL bControlEnabled = GetEnabled();
  for (int i = FirstEntryInView(); i < GetPositionCount(); ++i) {
    const GALLERYITEM_POSITION& pos = m_arrItemPositions[i];
    CRect rc = pos.rect;
    rc.OffsetRect(0, -m_nScrollPos);
    if (rc.top > rcItems.bottom) break;
    // Besides items above the view, this skips hidden labels, whose rectangles are empty.
    if (rc.bottom < rcItems.top || rc.IsRectEmpty() || !pos.item) continue;
    const BOOL bEnabled = pos.item->GetEnabled() && bControlEnabled;
    const BOOL bSelected = i == nDrawnSelection;
    const BOOL bPressed = bSelected && m_bItemPressed;
    const BOOL bChecked = IsItemChecked(pos.item);
    // The collection gets the first chance to draw; the item draws itself only when that call
    // returns FALSE.
    if (!pItems->DrawItem(pDC, this, pos.item, rc, bEnabled, bSelected, bPressed, bChecked))
      pos.item->Draw(pDC, this, rc, bEnabled, bSelected, bPressed, bChecked);
  }
  ::SelectClipRgn(pDC->GetSafeHdc(), nullptr);
  ::DeleteObject(hClip);
}

void CXTPControlGallery::DrawScrollBar(CDC* pDC) {
  if (GetCommandBar()) {
    if (CXTPControlGalleryPaintManager* pGallery = GetGalleryPaintManager())
      pGallery->DrawScrollButtons(pDC, this);
    return;
  }
  if (CXTPScrollBarPaintManager* pScroll = GetScrollBarPaintManager())
    pScroll->DrawScrollBar(pDC->GetSafeHdc(), this);
}

// --- Exchange and copy ---------------------------------------------------------------------

void CXTPControlGallery::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPControlPopup::DoPropExchange(pPX);
  const BOOL bTrue = TRUE;
  const CRect rcEmpty(0, 0, 0, 0);
  const int nZero = 0;
  pPX->ExchangeProp(L"ShowLabels", VT_BOOL, &m_bShowLabels, &bTrue);
  pPX->ExchangeProp(L"ShowBorders", VT_BOOL, &m_bShowBorders, &bTrue);
  pPX->ExchangeProp(L"ShowScrollBar", VT_BOOL, &m_bShowScrollBar, &bTrue);
  pPX->ExchangeProp(L"GalleryMargin", VT_PX_RECT, static_cast<RECT*>(&m_rcMargin),
                    static_cast<const RECT*>(&rcEmpty));
  // With an older schema the property is not touched and m_nResizable keeps its value.
  if (pPX->GetSchema() > kResizableSchema)
    pPX->ExchangeProp(L"Resizable", VT_I4, &m_nResizable, &nZero);
}

void CXTPControlGallery::Copy(CXTPControl* pControl, BOOL bRecursive) {
  CXTPControlPopup::Copy(pControl, bRecursive);
  auto* pSource = dynamic_cast<CXTPControlGallery*>(pControl);
  if (!pSource) return;
  // Only the settings are taken over here; scroll position, selection and checked item are not.
  m_bShowLabels = pSource->m_bShowLabels;
  m_bShowBorders = pSource->m_bShowBorders;
  m_bShowScrollBar = pSource->m_bShowScrollBar;
  m_rcMargin = pSource->m_rcMargin;
  m_nResizable = pSource->m_nResizable;
}
