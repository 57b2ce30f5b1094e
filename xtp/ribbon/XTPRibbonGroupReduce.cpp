// Reducing and widening one group: runs of records turned to smaller
// styles level by level, the collapse, and the gallery that takes spare
// width.
#include <algorithm>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControlGallery.h"
#include "xtp/commandbars/XTPControlGalleryItems.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroupLayout.h"

template <class Accept>
int CXTPRibbonGroup::FindRun(int nRows, Accept bAccept) const {
  const GROUP_LAYOUT_STATE* pState = m_pLayoutInfo;
  for (int nStart = pState->nRecordCount - 1; nStart >= 2; --nStart) {
    const int nLeft = nStart - nRows + 1;
    if (nLeft < 0) break;
    if (pState->arrRecords[nStart].bWrapGroup) continue;
    BOOL bRun = TRUE;
    for (int i = nStart; i >= nLeft && bRun; --i) {
      const CONTROL_LAYOUT_RECORD& r = pState->arrRecords[i];
      if (r.pControl->GetType() == xtpControlGallery || (i > nLeft && r.bWrapGroup)) bRun = FALSE;
    }
    if (bRun && bAccept(nLeft)) return nLeft;
  }
  return -1;
}

// Changes the controls alone: sizes and rectangles in the records stay as they were, so the group
// has to be measured again afterwards.
void CXTPRibbonGroup::SetRunStyle(int nLeft, int nRows, int nStyle) {
  for (int i = nLeft; i < nLeft + nRows; ++i) m_pLayoutInfo->arrRecords[i].pControl->SetGroupStyle(nStyle);
}

// Takes at most one step at nLevel and returns TRUE only when something changed. ReduceGroups
// answers TRUE by measuring the group and starting again at level 0, so a TRUE without a change
// would keep its loop running.
BOOL CXTPRibbonGroup::ReduceSize(int nLevel, int nExcess) {
  GROUP_LAYOUT_STATE* pState = m_pLayoutInfo;
  if (!pState) return FALSE;
  const int n = pState->nRecordCount;

  // The collapse hides every record and is taken once. A group whose caption is wider than its
  // controls has to give up caption width at level 2 first.
  if (nLevel == 3) {
    if (m_nAllowReduce <= 3 || n < 2 || m_bReduced) return FALSE;
    if (pState->nCaptionWidth > pState->nControlsWidth) return FALSE;
    m_bReduced = TRUE;
    for (int i = 0; i < n; ++i) pState->arrRecords[i].bHide = TRUE;
    return TRUE;
  }
  if (pState->nCaptionWidth > pState->nControlsWidth) {
    if (nLevel != 2 || pState->nControlsWidth <= 16) return FALSE;
    // Cuts the caption by the excess, but not below the controls: caption 90, controls 60 and
    // excess 20 give 70, while excess 50 gives 60. Once the two are equal, the style steps below
    // become possible.
    pState->nCaptionWidth = std::max(pState->nCaptionWidth - nExcess, pState->nControlsWidth);
    return TRUE;
  }
  if (m_bReduced) return FALSE;
  if (m_bControlsGrouping) {
    // A grouped layout has a single step, from two rows to three, which CalcGroupedWidth reads
    // from m_nRowsPerColumn.
    if (nLevel != 1 || m_nAllowReduce <= 1 || m_nRowsPerColumn != 2) return FALSE;
    m_nRowsPerColumn = 3;
    return TRUE;
  }

  // Small buttons that fit one above the other: height 94 with caption 17 and button height 22
  // gives 75 / 22 = 3. With one row, stacking would save no width.
  const int nRows = (GetGroupHeight() - 2 - GetGroupCaptionHeight()) / GetButtonHeight();
  if (m_nAllowReduce <= nLevel || nRows <= 1 || n < 3) return FALSE;
  auto style = [&](int i) { return pState->arrRecords[i].pControl->m_nGroupStyle; };
  int nLeft = -1;
  if (nLevel == 0) {
    // Level 0 turns only runs made wholly of large buttons, so a full column replaces nRows large
    // ones.
    nLeft = FindRun(nRows, [&](int l) {
      for (int i = l; i < l + nRows; ++i)
        if (style(i) != xtpButtonIconAndCaptionBelow) return false;
      return true;
    });
    if (nLeft < 0) return FALSE;
    SetRunStyle(nLeft, nRows, xtpButtonIconAndCaption);
    return TRUE;
  }
  if (nLevel == 1) {
    // Level 1 also takes mixed runs; one large button among the nRows is enough.
    nLeft = FindRun(nRows, [&](int l) {
      for (int i = l; i < l + nRows; ++i)
        if (style(i) == xtpButtonIconAndCaptionBelow) return true;
      return false;
    });
    if (nLeft < 0) return FALSE;
    SetRunStyle(nLeft, nRows, xtpButtonIconAndCaption);
    return TRUE;
  }
  // Level 2: a full column of small buttons shows icons only.
  if (n > nRows) {
    // The left edges come from the last arrangement, so the run has to stand in one column there
    // and not merely be adjacent in the array.
    nLeft = FindRun(nRows, [&](int l) {
      for (int i = l; i < l + nRows; ++i)
        if (style(i) != xtpButtonIconAndCaption ||
            pState->arrRecords[i].rcControl.left != pState->arrRecords[l].rcControl.left)
          return false;
      return true;
    });
  }
  if (nLeft >= 0) {
    SetRunStyle(nLeft, nRows, xtpButtonIcon);
    return TRUE;
  }
  // Last resort of level 2: the rightmost gallery still shown in full becomes a large button.
  // FindRun rejects runs with a gallery, so levels 0 and 1 do not restyle it.
  for (int i = n - 1; i >= 0; --i) {
    CXTPControl* pControl = pState->arrRecords[i].pControl;
    if (pControl->GetType() != xtpControlGallery || style(i) == xtpButtonIconAndCaptionBelow)
      continue;
    pControl->SetGroupStyle(xtpButtonIconAndCaptionBelow);
    return TRUE;
  }
  return FALSE;
}

// Widens one gallery by whole items. The last resizable gallery with items decides: if it cannot
// grow, the ones before it are not tried.
BOOL CXTPRibbonGroup::ExpandGalleries(int nExtra) {
  GROUP_LAYOUT_STATE* pState = m_pLayoutInfo;
  if (!pState) return FALSE;
  for (int i = pState->nRecordCount - 1; i >= 0; --i) {
    CONTROL_LAYOUT_RECORD& r = pState->arrRecords[i];
    CXTPControl* pControl = r.pControl;
    if (pControl->GetType() != xtpControlGallery ||
        pControl->m_nGroupStyle == xtpButtonIconAndCaptionBelow ||
        pControl->GetStyle() == xtpButtonIcon)
      continue;
    int iw = 0, nItems = 0, nResize = 0;
    CRect rcBorders(0, 0, 0, 0);
    if (auto* pGallery = dynamic_cast<CXTPControlGallery*>(pControl)) {
      if (CXTPControlGalleryItems* pItems = pGallery->GetItems()) {
        iw = pItems->GetItemSize().cx;
        nItems = pItems->GetItemCount();
      }
      rcBorders = pGallery->GetBorders();
      nResize = pGallery->m_nResizable;
    } else if (auto* pLayout = dynamic_cast<CXTPRibbonGalleryLayout*>(pControl)) {
      iw = pLayout->GetLayoutItemWidth();
      nItems = pLayout->GetLayoutItemCount();
      rcBorders = pLayout->GetLayoutBorders();
      nResize = pLayout->GetLayoutResizeOptions();
    }
    if (nItems <= 0 || (nResize & 1) == 0) continue;
    const int nFull = iw * nItems + rcBorders.left + rcBorders.right;
    if (iw <= 0 || iw > nExtra || r.szControl.cx + iw > nFull) return FALSE;
    // With items 40 wide, 10 items and borders 2 + 2, the limit is 404; a width of 124 and 100
    // spare pixels give 124 + 2 * 40 = 204.
    r.szControl.cx = std::min(static_cast<int>(r.szControl.cx) + (nExtra / iw) * iw, nFull);
    return TRUE;
  }
  return FALSE;
}

// --- Controls grouping ------------------------------------------------------------------------

int CXTPRibbonGroup::WrapGroupedControls(int nWidth, BOOL bManyBreaks) {
  GROUP_LAYOUT_STATE* pState = m_pLayoutInfo;
  int x = 0, nBreaks = 0;
  for (int i = 0; i < pState->nRecordCount; ++i) {
    CONTROL_LAYOUT_RECORD& r = pState->arrRecords[i];
    r.bWrap = FALSE;
    const BOOL bForced = (r.pControl->GetFlags() & kXTPRibbonRowBreakFlag) != 0;
    // Only a bWrapGroup record can start a row. A forced break ignores the width; the others come
    // when the whole segment would reach nWidth, and without bManyBreaks only while no break has
    // been made, forced ones included.
    if (i > 0 && r.bWrapGroup &&
        (bForced || ((bManyBreaks || nBreaks == 0) && x + r.nSegmentWidth >= nWidth))) {
      r.bWrap = TRUE;
      x = r.szControl.cx;
      ++nBreaks;
      continue;
    }
    if (r.bBeginGroup && i > 0) x += 3;
    x += r.szControl.cx;
  }
  return nBreaks;
}

// Places the records by their bWrap marks, so WrapGroupedControls has to run first. A new row
// starts below the tallest control met so far; the returned width includes 2 pixels on each side.
int CXTPRibbonGroup::ArrangeGroupedRows() {
  GROUP_LAYOUT_STATE* pState = m_pLayoutInfo;
  int x = 0, y = 0, nTallest = 0, nWidest = 0;
  for (int i = 0; i < pState->nRecordCount; ++i) {
    CONTROL_LAYOUT_RECORD& r = pState->arrRecords[i];
    if (r.bWrap) {
      x = 0;
      y += nTallest;
    }
    if (r.bBeginGroup && i > 0) x += 3;
    r.rcControl = CRect(x + 2, y, x + r.szControl.cx + 2, y + r.szControl.cy);
    x += r.szControl.cx;
    nTallest = std::max(nTallest, static_cast<int>(r.szControl.cy));
    nWidest = std::max(nWidest, x);
  }
  return nWidest + 4;
}

// Looks for the smallest width that needs at most two breaks and leaves the marks of that width in
// the records. Expects all records in one row on entry, since the first arrangement supplies the
// upper bound.
BOOL CXTPRibbonGroup::NarrowGroupedRows() {
  const int w = ArrangeGroupedRows();
  const int nCandidates = WrapGroupedControls(0, TRUE);
  if (nCandidates < 2) return FALSE;
  if (nCandidates == 2 || w <= 0) return TRUE;
  // lo always gives more than two breaks and hi at most two. Five segments of 50 end at hi = 101,
  // with rows of 2, 2 and 1; at 100 each segment would wrap.
  int lo = 0, hi = w;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (WrapGroupedControls(mid, TRUE) <= 2) {
      hi = mid;
    } else {
      if (lo == mid) {
        // The last trial was the failing lo, so the marks are set again for hi.
        WrapGroupedControls(hi, TRUE);
        break;
      }
      lo = mid;
    }
  }
  return TRUE;
}

int CXTPRibbonGroup::CalcGroupedWidth() {
  GROUP_LAYOUT_STATE* pState = m_pLayoutInfo;
  const int nArea = GetGroupHeight() - 9 - GetGroupCaptionHeight();
  int nRowHeight = 0;
  if (CXTPPaintManager* pPaintManager = m_pParent ? m_pParent->GetPaintManager() : nullptr)
    nRowHeight = pPaintManager->m_nEditHeight;
  if (nRowHeight < 22) nRowHeight = 22;

  int nSum = 0;
  // Backwards, so that a bWrapGroup record ends up with the width of its whole segment: 20, 30, 40
  // with starts at the first two give 20, 70, 40.
  for (int i = pState->nRecordCount - 1; i >= 0; --i) {
    CONTROL_LAYOUT_RECORD& r = pState->arrRecords[i];
    nSum += r.szControl.cx;
    r.nSegmentWidth = nSum;
    if (r.bWrapGroup) nSum = 0;
  }

  // At this width normally only forced breaks occur; if there are any, they alone decide the rows.
  int nRows = WrapGroupedControls(32000, FALSE) + 1;
  if (nRows == 1) {
    const int w = ArrangeGroupedRows();
    if (nArea < 2 * nRowHeight) {
      nRows = WrapGroupedControls(32000, FALSE) + 1;
    } else if (nArea >= 3 * nRowHeight && m_nRowsPerColumn == 3 && NarrowGroupedRows()) {
      nRows = 3;
    } else {
      nRows = WrapGroupedControls(w / 2, FALSE) + 1;
    }
  }
  const int nWidth = ArrangeGroupedRows();

  const int nFree = nArea - nRows * nRowHeight;
  // Two rows of 22 in an area of 68 leave 24 free: the first row moves down 25 / 3 = 8, the second
  // 8 + (24 - 8) / 2 = 16, and 8 remain below.
  int g = (nFree + 1) / (nRows + 1);
  // Counted from the row count, so that the free height splits evenly
  // above, between and below the rows; counting one less would push the
  // last row onto the bottom edge.
  int nLeft = nRows;
  for (int i = 0; i < pState->nRecordCount; ++i) {
    CONTROL_LAYOUT_RECORD& r = pState->arrRecords[i];
    if (i > 0 && r.bWrap && nLeft > 0) {
      g += (nFree - g) / nLeft;
      --nLeft;
    }
    ::OffsetRect(&r.rcControl, 0, g);
  }
  return nWidth;
}
