// The layout of a strip: header, tab lengths and rectangles, the scroll
// correction, the rotated and the multi-row layouts, the navigate buttons.
#include <algorithm>
#include <numeric>
#include <vector>

#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerTheme.h"

namespace {

int TabLayoutLength(const CRect& rc, BOOL bHorizontal) {
  return bHorizontal ? rc.Width() : rc.Height();
}

// Gives an item its rectangle and empties those of its own buttons.
void SetTabItemRect(CXTPTabManagerItem* pItem, const CRect& rc) { pItem->SetRect(rc); }

}  // namespace

void CXTPTabPaintManager::RepositionTabControl(CXTPTabManager* pTabManager, CDC* pDC,
                                               CRect rcClient) {
  // Clears the results of the previous layout and puts all tabs in row 0, so that a layout which
  // creates no rows still leaves a valid single row. Without items the row is 0 to -1, which loops
  // treat as empty. CreateRows replaces this in the multi-row layout.
  pTabManager->m_rcHeaderRect.SetRectEmpty();
  pTabManager->m_rcControl = rcClient;
  pTabManager->m_rcClient = rcClient;
  CXTPTabManagerRows* pRows = pTabManager->GetRows();
  pRows->SetSize(1);
  pRows->SetRow(0, 0, pTabManager->GetItemCount() - 1);
  for (int i = 0; i < pTabManager->GetItemCount(); ++i) pTabManager->GetItem(i)->m_nItemRow = 0;
  m_pAppearanceSet->RepositionTabControl(pTabManager, pDC, rcClient);
  // Comes last because the client area depends on the header and tabs just laid out.
  AdjustClientRect(pTabManager, pTabManager->m_rcClient);
}

CRect CXTPTabPaintManager::RepositionNavigateButtons(CXTPTabManager* pTabManager, CRect rc) {
  CRect rcHeader = m_pAppearanceSet->GetHeaderRect(rc, pTabManager);
  CRect rcWork = rcHeader;
  // Keeps one pixel free at the far end while the buttons are placed.
  if (pTabManager->IsHorizontalPosition())
    rcWork.right -= 1;
  else
    rcWork.bottom -= 1;
  CRect rcStart = rcWork;
  CXTPTabManagerNavigateButtons* pButtons = pTabManager->GetNavigateButtons();
  // Goes from the last button to the first, each one working on the space left in rcWork by those
  // before it.
  for (int i = pButtons->GetSize() - 1; i >= 0; --i) pButtons->GetAt(i)->Reposition(rcWork);
  // If no button took space, the full header is returned, so the pixel set aside above is not lost
  // to the tabs.
  return rcWork == rcStart ? rcHeader : rcWork;
}

void CXTPTabPaintManager::RepositionTabControlEx(CXTPTabManager* pTabManager, CDC* pDC,
                                                 CRect rc) {
  int nPosition = pTabManager->GetPosition();
  BOOL bHorizontal = pTabManager->IsHorizontalPosition();
  if (pTabManager->IsDrawStaticFrame())
    InflateRectForPosition(rc, nPosition, CRect(-2, -1, -2, -2));
  // The margins are negated so that the inflate call shrinks rc by them.
  InflateRectForPosition(rc, nPosition,
                         CRect(-m_rcControlMargin.left, -m_rcControlMargin.top,
                               -m_rcControlMargin.right, -m_rcControlMargin.bottom));

  CXTPTabManagerNavigateButtons* pButtons = pTabManager->GetNavigateButtons();
  // Empties every rectangle so that none survives from a layout with visible tabs; EnsureVisible
  // also gives up on an empty header.
  if (!m_bShowTabs) {
    pTabManager->m_rcHeaderRect.SetRectEmpty();
    for (int i = 0; i < pTabManager->GetItemCount(); ++i)
      SetTabItemRect(pTabManager->GetItem(i), CRect(0, 0, 0, 0));
    for (int i = 0; i < pButtons->GetSize(); ++i) pButtons->GetAt(i)->m_rcButton.SetRectEmpty();
    return;
  }
  if (m_tabLayout == xtpTabLayoutMultiRow) {
    RepositionMultiRow(pTabManager, pDC, rc);
    return;
  }

  for (int i = 0; i < pTabManager->GetItemCount(); ++i) {
    CXTPTabManagerItem* pItem = pTabManager->GetItem(i);
    // A hidden tab gets length 0, so it adds nothing to the totals and does not move the tabs
    // after it.
    if (pItem->IsVisible()) {
      pItem->m_nContentLength = m_pAppearanceSet->GetButtonLength(pDC, pItem);
      pItem->m_nLength = pItem->m_nContentLength + m_nButtonExtraLength;
    } else {
      pItem->m_nContentLength = pItem->m_nLength = 0;
    }
  }

  pTabManager->m_rcHeaderRect = m_pAppearanceSet->GetHeaderRect(rc, pTabManager);
  if (pTabManager->GetItemCount() == 0) {
    // The buttons are still placed without tabs, but the returned remainder is dropped, so
    // m_rcHeaderRect stays the full header.
    RepositionNavigateButtons(pTabManager, rc);
    return;
  }
  CRect m = m_pAppearanceSet->GetHeaderMargin();
  int h = m_pAppearanceSet->GetButtonHeight(pTabManager);

  // The band across the strip that the tabs occupy.
  CRect rcBand = rc;
  // m.top is the margin at the outer edge on every side. With rc.top 10, m.top 2 and h 20, a top
  // strip gets the band 12 to 32; bottom and right strips measure inwards from their far edge.
  switch (nPosition) {
    case xtpTabPositionLeft:
      rcBand.left = rc.left + m.top, rcBand.right = rcBand.left + h;
      break;
    case xtpTabPositionBottom:
      rcBand.bottom = rc.bottom - m.top, rcBand.top = rcBand.bottom - h;
      break;
    case xtpTabPositionRight:
      rcBand.right = rc.right - m.top, rcBand.left = rcBand.right - h;
      break;
    default:
      rcBand.top = rc.top + m.top, rcBand.bottom = rcBand.top + h;
      break;
  }

  if (m_tabLayout == xtpTabLayoutSizeToFit) {
    int nLength = TabLayoutLength(rc, bHorizontal) - m.left - m.right;
    // The buttons adjust nLength first, so SizeToFit shares out only what they leave.
    for (int i = pButtons->GetSize() - 1; i >= 0; --i) pButtons->GetAt(i)->AdjustWidth(nLength);
    SizeToFit(pTabManager, nLength);
  }

  pTabManager->m_rcHeaderRect = RepositionNavigateButtons(pTabManager, rc);

  // Stops the strip from being scrolled past its last tab. With an offset of -80, tabs of 200 and
  // room for 150, the tabs would end at 120, so the offset becomes -50 and they end at 150. If
  // everything fits, std::min gives 0. The buttons are then placed again for the new offset.
  if (pTabManager->m_nScrollDelta < 0) {
    int nTotal = pTabManager->GetItemsLength();
    int nRoom = TabLayoutLength(pTabManager->m_rcHeaderRect, bHorizontal) - m.left - m.right;
    if (pTabManager->m_nScrollDelta + nTotal < nRoom) {
      pTabManager->m_nScrollDelta = std::min(0, nRoom - nTotal);
      pTabManager->m_rcHeaderRect = RepositionNavigateButtons(pTabManager, rc);
    }
  }

  const CRect& hdr = pTabManager->m_rcHeaderRect;
  // The scroll offset is zero or negative here in a scrolled strip, so the first tabs may start
  // before the header.
  int nPos = (bHorizontal ? hdr.left : hdr.top) + pTabManager->m_nScrollDelta + m.left;

  for (int i = 0; i < pTabManager->GetItemCount(); ++i) {
    CXTPTabManagerItem* pItem = pTabManager->GetItem(i);
    // Rotated tabs take h along the strip and their own length across it, lined up on the side
    // next to the client area. Hidden tabs must be skipped, because the fixed step h would leave a
    // gap where the other layouts add 0.
    if (m_tabLayout == xtpTabLayoutRotated) {
      if (!pItem->IsVisible()) continue;
      int nLength = pItem->m_nLength;
      CRect rcItem;
      switch (nPosition) {
        case xtpTabPositionLeft: {
          int r = hdr.right - m.bottom;
          rcItem.SetRect(r - nLength, nPos, r, nPos + h);
          break;
        }
        case xtpTabPositionBottom: {
          int t = hdr.top + m.bottom;
          rcItem.SetRect(nPos, t, nPos + h, t + nLength);
          break;
        }
        case xtpTabPositionRight: {
          int l = hdr.left + m.bottom;
          rcItem.SetRect(l, nPos, l + nLength, nPos + h);
          break;
        }
        default: {
          int b = hdr.bottom - m.bottom;
          rcItem.SetRect(nPos, b - nLength, nPos + h, b);
          break;
        }
      }
      SetTabItemRect(pItem, rcItem);
      nPos += h;
      continue;
    }
    CRect rcItem = rcBand;
    if (bHorizontal)
      rcItem.left = nPos, rcItem.right = nPos + pItem->m_nLength;
    else
      rcItem.top = nPos, rcItem.bottom = nPos + pItem->m_nLength;
    SetTabItemRect(pItem, rcItem);
    nPos += pItem->m_nLength;
  }
}

// Shortens the longest tabs until the strip fits nLength, leaving short ones alone. Lengths 20, 60
// and 90 in 121: 3 * 20 is below 121, so 20 stays and 101 remains; 2 * 60 is not below 101, so the
// last two share it as 50 and 51. Only m_nLength changes; m_nContentLength keeps the measured
// length.
void CXTPTabPaintManager::SizeToFit(CXTPTabManager* pTabManager, int nLength) {
  int nCount = pTabManager->GetItemCount();
  if (nCount == 0 || pTabManager->GetItemsLength() <= nLength) return;
  if (nCount == 1) {
    pTabManager->GetItem(0)->m_nLength = nLength;
    return;
  }
  std::vector<CXTPTabManagerItem*> arr;
  for (int i = 0; i < nCount; ++i) arr.push_back(pTabManager->GetItem(i));
  // Sorts a separate list of pointers, so the order of the tabs in the strip is untouched. Hidden
  // tabs, with length 0, come first.
  std::stable_sort(arr.begin(), arr.end(), [](CXTPTabManagerItem* a, CXTPTabManagerItem* b) {
    return a->m_nLength < b->m_nLength;
  });
  int nRemaining = nLength;
  int k = nCount;
  size_t i = 0;
  for (; i < arr.size(); ++i, --k) {
    if (!(k * arr[i]->m_nLength < nRemaining)) break;
    nRemaining -= arr[i]->m_nLength;
  }
  for (; i < arr.size(); ++i, --k) {
    // Hidden tabs keep no length.
    if (arr[i]->m_nLength == 0) continue;
    // Dividing the rest again for each tab passes the rounding remainder on to the later ones, so
    // no pixel is lost. k counts the tabs still to do and is at least 1 here.
    int nShare = nRemaining / k;
    arr[i]->m_nLength = nShare;
    nRemaining -= nShare;
  }
}

void CXTPTabPaintManager::EnsureVisible(CXTPTabManager* pTabManager, CXTPTabManagerItem* pItem) {
  CRect hdr = pTabManager->m_rcHeaderRect;
  CRect rcItem = pItem->m_rcItem;
  // Size-to-fit tabs need no scrolling, and empty rectangles offer nothing to measure.
  if (hdr.IsRectEmpty() || rcItem.IsRectEmpty() || m_tabLayout == xtpTabLayoutSizeToFit) return;
  BOOL bHorizontal = pTabManager->IsHorizontalPosition();
  int s = bHorizontal ? hdr.left : hdr.top, e = bHorizontal ? hdr.right : hdr.bottom;
  int a = bHorizontal ? rcItem.left : rcItem.top, b = bHorizontal ? rcItem.right : rcItem.bottom;
  int nOffset = pTabManager->m_nScrollDelta;
  // The near edge is tested first, so a tab that sticks out at both ends is scrolled to show its
  // start. With s 0, a -30, an offset of -40 and a margin of 2, the new offset is -8 and the tab
  // starts at 2.
  if (a < s)
    pTabManager->SetScrollOffset(nOffset + s - a + m_pAppearanceSet->GetHeaderMargin().left);
  else if (b > e)
    pTabManager->SetScrollOffset(nOffset - (b - e) - 2);
}
