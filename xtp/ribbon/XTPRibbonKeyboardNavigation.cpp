/*
 * Moves the selection of a command bar by screen position and triggers the selected control on
 * Return or Space. For an arrow, the controls that share the row or column with the current one
 * are compared by the edge facing it, then by how far their centres are off line. Left and Right
 * remember a second candidate for wrapping round; the vertical keys stop when nothing lies ahead.
 */
#include "xtp/ribbon/XTPRibbonKeyboardNavigation.h"

#include <cstdlib>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonGroup.h"

namespace {

// Whether b's vertical (bVertical) or horizontal extent overlaps a's by the
// ribbon's rule: one's start within [other start - 1, other end).
BOOL NavOverlaps(const CRect& a, const CRect& b, BOOL bVertical) {
  // The 1 of tolerance lets [9, 10) overlap [10, 30) although they share no pixel, while [8, 10)
  // does not.
  const int aStart = bVertical ? a.top : a.left, aEnd = bVertical ? a.bottom : a.right;
  const int bStart = bVertical ? b.top : b.left, bEnd = bVertical ? b.bottom : b.right;
  return (bStart >= aStart - 1 && bStart < aEnd) || (aStart >= bStart - 1 && aStart < bEnd);
}

// Measured across the direction of travel, to settle ties between equal edges.
int NavCentreDistance(const CRect& a, const CRect& b, BOOL bVertical) {
  return bVertical ? std::abs((a.top + a.bottom) / 2 - (b.top + b.bottom) / 2)
                   : std::abs((a.left + a.right) / 2 - (b.left + b.right) / 2);
}

}  // namespace

CRect XTPRibbonGetNavigationRect(CXTPControl* pControl) {
  CRect rc = pControl->GetRect();
  CXTPRibbonGroup* pGroup = pControl->m_pRibbonGroup;
  // The option button stands for the whole caption strip, so that vertical keys can reach it from
  // controls that are not directly above the small button.
  if (pGroup && dynamic_cast<CXTPRibbonGroupOption*>(pControl)) {
    rc = pGroup->GetRect();
    rc.top = rc.bottom - pGroup->GetGroupCaptionHeight();
    rc.DeflateRect(4, 0);
  }
  return rc;
}

BOOL XTPRibbonProcessGroupKey(CXTPCommandBar* pBar, int nKey) {
  CXTPControl* pCurrent = pBar ? pBar->GetControl(pBar->GetSelected()) : nullptr;
  if (!pCurrent) return FALSE;
  if (nKey == xtpKeyReturn || nKey == xtpKeySpace) {
    // Both objects are held until the call is over, because a click or command may close the bar
    // and drop its controls.
    pBar->InternalAddRef();
    pCurrent->InternalAddRef();
    if (pCurrent->HasFocusWindow())
      pCurrent->OnClick(TRUE, CPoint(0, 0));
    else if (auto* pTab = dynamic_cast<CXTPRibbonControlTab*>(pCurrent))
      pTab->ActivateByKeyboardTip();
    else
      pCurrent->Execute();
    pCurrent->InternalRelease();
    pBar->InternalRelease();
    return TRUE;
  }
  if (nKey != xtpKeyLeft && nKey != xtpKeyRight && nKey != xtpKeyBack && nKey != xtpKeyPopup)
    return FALSE;
  // xtpKeyBack acts as up and xtpKeyPopup as down.
  const BOOL bHorizontal = nKey == xtpKeyLeft || nKey == xtpKeyRight;
  const BOOL bForward = nKey == xtpKeyRight || nKey == xtpKeyPopup;
  CRect rcCurrent = XTPRibbonGetNavigationRect(pCurrent);
  auto* pRibbon = dynamic_cast<CXTPRibbonBar*>(pBar);
  // Going up from the tab strip starts at the selected tab, not at the strip's full width, so the
  // target is what lies above that tab.
  if (nKey == xtpKeyBack && pRibbon && pCurrent == pRibbon->GetControlTab()) {
    if (CXTPRibbonTab* pTab = pRibbon->GetSelectedTab()) rcCurrent = pTab->GetRect();
  }
  CRect rcClient(0, 0, 0, 0);
  if (pBar->GetSafeHwnd()) pBar->GetClientRect(&rcClient);

  CXTPControls* pControls = pBar->GetControls();
  int nBest = -1, nFallback = -1;
  int nBestEdge = 0, nBestDistance = 0, nFallbackEdge = 0, nFallbackDistance = 0;
  for (int i = 0; i < pControls->GetCount(); ++i) {
    CXTPControl* pControl = pControls->GetAt(i);
    if (pControl == pCurrent || !pControl->IsVisible(xtpHidePopup) ||
        (pControl->GetFlags() & xtpFlagSkipFocus))
      continue;
    CRect rc = XTPRibbonGetNavigationRect(pControl);
    if (!bHorizontal && !pControl->m_pRibbonGroup && pRibbon &&
        pControl == pRibbon->GetControlQuickAccess())
      rc.right = rcClient.right;
    // Left and Right need an overlap of the vertical extents, up and down one of the horizontal
    // extents.
    if (!NavOverlaps(rcCurrent, rc, bHorizontal)) continue;
    const int nDistance = NavCentreDistance(rcCurrent, rc, bHorizontal);
    // The edge the key looks at, signed so that smaller is better.
    int nEdge;
    BOOL bAhead;
    // Going left from x = 130, right edges of 80 and 120 become -80 and -120, and the smaller
    // value picks the nearer control. A control that reaches into the current one is not ahead.
    if (bHorizontal) {
      nEdge = bForward ? rc.left : -rc.right;
      bAhead = bForward ? rc.left >= rcCurrent.right : rc.right <= rcCurrent.left;
    } else {
      nEdge = bForward ? rc.top : -rc.bottom;
      bAhead = bForward ? rc.top >= rcCurrent.bottom : rc.bottom <= rcCurrent.top;
    }
    if (bAhead && (nBest == -1 || nEdge < nBestEdge ||
                   (nEdge == nBestEdge && nDistance < nBestDistance))) {
      nBest = i;
      nBestEdge = nEdge;
      nBestDistance = nDistance;
    }
    // Ignores whether the control lies ahead: for Right this finds the leftmost control of the
    // row, for Left the rightmost.
    if (bHorizontal && (nFallback == -1 || nEdge < nFallbackEdge ||
                        (nEdge == nFallbackEdge && nDistance < nFallbackDistance))) {
      nFallback = i;
      nFallbackEdge = nEdge;
      nFallbackDistance = nDistance;
    }
  }
  // Left and right wrap round within the row.
  if (nBest == -1) nBest = nFallback;
  if (nBest != -1)
    pBar->SetSelected(nBest, bForward ? xtpSelectKeyboardNext : xtpSelectKeyboardPrevious);
  return TRUE;
}
