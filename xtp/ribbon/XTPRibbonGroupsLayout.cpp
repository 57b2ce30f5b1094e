// The strip of a tab's groups: natural widths, reduction to the available
// width, the scroll offset and placement.
#include <vector>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"
#include "xtp/ribbon/XTPRibbonScrollableBar.h"
#include "xtp/ribbon/XTPRibbonTab.h"

// Works on pWidths in place. Reduction goes from the last group to the first and from the mildest
// level up; what is still too wide after level 3 is left for Layout to scroll.
void CXTPRibbonGroups::ReduceGroups(CDC* pDC, int* pWidths, int nAvailable) {
  const int nCount = GetCount();
  if (nCount == 0) return;
  int nTotal = 0;
  for (int i = 0; i < nCount; ++i) {
    nTotal += pWidths[i];
    // A gap of 7 follows each group with a width, except at the last index: 100, 0 and 80 make 100
    // + 7 + 80 = 187.
    if (pWidths[i] != 0 && i != nCount - 1) nTotal += 7;
  }
  if (nTotal > nAvailable) {
    // Whether a group can take a step at a level depends on its own state
    // alone, which only its own steps change: a level it refused is not
    // asked again until it takes a step. Visibility holds for the pass.
    std::vector<BYTE> refused(static_cast<size_t>(nCount), 0);
    // One bit per level 0 to 3; a hidden group has all bits set and is never asked.
    for (int i = 0; i < nCount; ++i)
      if (!GetAt(i)->IsVisible()) refused[i] = 0xFF;
    int nLevel = 0;
    while (nLevel <= 3) {
      BOOL bChanged = FALSE;
      const BYTE bLevel = static_cast<BYTE>(1 << nLevel);
      for (int i = nCount - 1; i >= 0; --i) {
        if (refused[i] & bLevel) continue;
        CXTPRibbonGroup* pGroup = GetAt(i);
        if (!pGroup->ReduceSize(nLevel, nTotal - nAvailable)) {
          refused[i] |= bLevel;
          continue;
        }
        refused[i] = 0;
        // ReduceSize changes only styles and flags, so the saving is known after measuring. The
        // total moves by the difference: from 100 to 70 takes off 30.
        const int nWidth = pGroup->CalcWidth(pDC);
        nTotal += nWidth - pWidths[i];
        pWidths[i] = nWidth;
        bChanged = TRUE;
        break;
      }
      if (!bChanged) {
        ++nLevel;
        continue;
      }
      if (nTotal <= nAvailable) return;
      // Back to the mildest level after every step, because the changed group may now accept a
      // level it had refused.
      nLevel = 0;
    }
    return;
  }
  // Spare width goes to a single group, the last one that can use it.
  if (nTotal < nAvailable) {
    for (int i = nCount - 1; i >= 0; --i) {
      CXTPRibbonGroup* pGroup = GetAt(i);
      if (!pGroup->IsVisible() || !pGroup->ExpandGalleries(nAvailable - nTotal)) continue;
      pWidths[i] = pGroup->CalcWidth(pDC);
      return;
    }
  }
}

// The passes depend on each other: every visible group begins its layout and is measured before
// any is reduced, and EndLayout waits until all are placed, since ReduceSize and ExpandGalleries
// need the groups' layout state.
void CXTPRibbonGroups::Layout(CDC* pDC, int nLength, const CRect* pMargins) {
  CXTPCommandBar* pBar = m_pParentTab ? m_pParentTab->GetParent() : nullptr;
  CXTPRibbonScrollableBar* pStrip = CXTPRibbonScrollableBar::GetScrollableBar(pBar);
  const int nCount = GetCount();
  if (nCount == 0) {
    if (pStrip) pStrip->ShowScrollButtons(FALSE, FALSE);
    return;
  }
  const CRect rcMargins = pMargins ? *pMargins : CRect(0, 0, 0, 0);
  std::vector<int> widths(static_cast<size_t>(nCount), 0);
  for (int i = 0; i < nCount; ++i)
    if (GetAt(i)->IsVisible()) GetAt(i)->BeginLayout(pDC);
  for (int i = 0; i < nCount; ++i)
    if (GetAt(i)->IsVisible()) widths[i] = GetAt(i)->CalcWidth(pDC);

  const int nAvailable = nLength - rcMargins.left - rcMargins.right;
  ReduceGroups(pDC, widths.data(), nAvailable);

  CXTPRibbonBar* pRibbon = m_pParentTab ? m_pParentTab->GetRibbonBar() : nullptr;
  CXTPRibbonPaintManager* pPainter = pRibbon ? pRibbon->GetRibbonPaintManager() : nullptr;
  const int nSpacing = pPainter ? pPainter->m_nGroupSpacing : 0;
  // The start value cancels the trailing gap: with a spacing of 2, widths 100 and 80 give -7 + 107
  // + 87 = 187, the same total as in ReduceGroups.
  int nTotal = -7;
  for (int i = 0; i < nCount; ++i)
    if (GetAt(i)->IsVisible()) nTotal += 5 + widths[i] + nSpacing;

  int nOffset = 0;
  if (nTotal > nAvailable) {
    nOffset = pStrip ? pStrip->GetGroupsScrollPos() : m_nGroupsScrollPos;
    // Keeps the last group from scrolling past the right edge: total 500 in 400 available limits a
    // position of 150 to 100. When everything fits, the offset returns to 0.
    if (nOffset > nTotal - nAvailable) nOffset = nTotal - nAvailable;
    if (nOffset < 0) nOffset = 0;
  }
  m_nGroupsScrollPos = nOffset;
  if (pStrip) {
    pStrip->SetGroupsScrollPos(nOffset);
    pStrip->ShowScrollButtons(nOffset > 0, nTotal - nOffset > nAvailable);
  }

  int x = rcMargins.left - nOffset;
  for (int i = 0; i < nCount; ++i) {
    CXTPRibbonGroup* pGroup = GetAt(i);
    if (!pGroup->IsVisible()) continue;
    // The rectangle is 5 wider than the measured width, matching the 5 in the advance of x.
    pGroup->Reposition(widths[i], CRect(x, rcMargins.top, x + widths[i] + 5,
                                        rcMargins.top + pGroup->GetGroupHeight() - 7));
    x += 5 + widths[i] + nSpacing;
  }
  for (int i = 0; i < nCount; ++i)
    if (GetAt(i)->IsVisible()) GetAt(i)->EndLayout();
}
