// One group's layout pass: measuring its controls in columns, placing them
// in the strip and handing the result back to the controls.
#include "xtp/ribbon/XTPRibbonGroupLayout.h"

#include <algorithm>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPTextExtentCache.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"

namespace {

BOOL IsBreakCandidate(CXTPControl* pControl) {
  return pControl->GetBeginGroup() || (pControl->GetFlags() & kXTPRibbonRowBreakFlag) != 0;
}

}  // namespace

// The record is reset as a whole first, so that no hide or wrap mark or row rectangle from earlier
// use survives.
void CONTROL_LAYOUT_RECORD::Init(CXTPControl* pCtrl, CDC* pDC) {
  *this = CONTROL_LAYOUT_RECORD{};
  pControl = pCtrl;
  rcControl = pCtrl->GetRect();
  szControl = pCtrl->GetSize(pDC);
  bBeginGroup = pCtrl->GetBeginGroup();
  bWrapGroup = IsBreakCandidate(pCtrl);
  nStyle = pCtrl->GetStyle();
}

// Measures again only when the style differs from the one last measured. A size that changes under
// the same style is not noticed until the next Init.
void CONTROL_LAYOUT_RECORD::UpdateSize(CDC* pDC) {
  const int nCurrent = pControl->GetStyle();
  if (nCurrent == nStyle) return;
  szControl = pControl->GetSize(pDC);
  nStyle = nCurrent;
}

// --- Metrics --------------------------------------------------------------------------------

int CXTPRibbonGroup::GetGroupHeight() const {
  return m_pRibbonBar ? m_pRibbonBar->CalcGroupsHeight() : 3 * 22 + 10 + 17;
}

int CXTPRibbonGroup::GetGroupCaptionHeight() const {
  CXTPRibbonPaintManager* pRibbon = m_pRibbonBar ? m_pRibbonBar->GetRibbonPaintManager() : nullptr;
  return pRibbon ? pRibbon->GetGroupCaptionHeight() : 17;
}

int CXTPRibbonGroup::GetButtonHeight() const {
  const int cy = m_pRibbonBar ? m_pRibbonBar->GetButtonSize().cy : 22;
  // Smaller button sizes are raised to 22.
  return cy < 22 ? 22 : cy;
}

int CXTPRibbonGroup::GetCaptionWidth(CDC* pDC) {
  int nWidth = 0;
  CString strCaption = m_strCaption;
  // The ampersand marks the access key and is not drawn as a character, so it must not add to the
  // width.
  strCaption.Remove(L'&');
  CXTPRibbonPaintManager* pRibbon = m_pRibbonBar ? m_pRibbonBar->GetRibbonPaintManager() : nullptr;
  if (pDC && !strCaption.IsEmpty()) {
    CFont* pFont = pRibbon ? pRibbon->GetRibbonFont() : nullptr;
    nWidth = CXTPTextExtentCache::GetTextExtent(pDC, pFont && pFont->GetSafeHandle() ? pFont : nullptr,
                                                strCaption).cx;
  }
  // The option button takes a piece of the caption row as wide as the row is high.
  if (m_bShowOptionButton) nWidth += GetGroupCaptionHeight();
  return nWidth;
}

// --- The pass ------------------------------------------------------------------------------

void CXTPRibbonGroup::BeginLayout(CDC* pDC) {
  // A pass that was begun but never ended leaves its state behind; it is dropped here.
  delete m_pLayoutInfo;
  const CSize szLarge = m_pRibbonBar ? m_pRibbonBar->GetIconSize(TRUE) : CSize(32, 32);
  auto* pState = new GROUP_LAYOUT_STATE;
  m_pLayoutInfo = pState;
  pState->nCaptionWidth = GetCaptionWidth(pDC);
  // Must be read before m_bReduced is cleared below; EndLayout needs it to see that the group has
  // come out of its collapsed state.
  pState->bCollapsedAtStart = m_bReduced;

  CXTPImageManager* pImages = m_pRibbonBar ? m_pRibbonBar->GetImageManager() : nullptr;
  for (INT_PTR i = 0; i < m_arrControls.GetSize(); ++i) {
    CXTPControl* pControl = m_arrControls[i];
    // Controls the previous pass hid take part again.
    if (!pControl->IsVisible(xtpHideWrap)) continue;
    // Clears the style an earlier pass forced, so that GetStyle and the measuring below start from
    // the control's own style.
    pControl->SetGroupStyle(0);
    // An automatic button becomes large only if its icon exists at the large width; otherwise it
    // gets a small icon with the caption beside it. Galleries and groups with controls grouping
    // are left as they are.
    if (!m_bControlsGrouping && pControl->GetStyle() == xtpButtonAutomatic &&
        pControl->GetType() != xtpControlGallery) {
      const int nIconId = pControl->GetIconId();
      const BOOL bLarge = nIconId > 0 && pImages &&
                          pImages->HasIcon(static_cast<UINT>(nIconId), szLarge.cx);
      pControl->SetGroupStyle(bLarge ? xtpButtonIconAndCaptionBelow : xtpButtonIconAndCaption);
    }
    CONTROL_LAYOUT_RECORD record;
    record.Init(pControl, pDC);
    pState->arrRecords.Add(record);
  }
  pState->nRecordCount = static_cast<int>(pState->arrRecords.GetSize());
  m_bReduced = FALSE;
  m_nRowsPerColumn = 2;
}

int CXTPRibbonGroup::CalcWidth(CDC* pDC) {
  GROUP_LAYOUT_STATE* pState = m_pLayoutInfo;
  if (!pState) return 0;
  if (m_bReduced) {
    // Reposition adds 5 to the width, so it is taken off here: a popup button 50 wide counts as 45
    // and gets a rectangle of 50, unless the caption needs more.
    pState->nControlsWidth = m_pControlGroupPopup->GetSize(pDC).cx - 5;
  } else if (m_bControlsGrouping) {
    for (int i = 0; i < pState->nRecordCount; ++i) pState->arrRecords[i].UpdateSize(pDC);
    pState->nControlsWidth = CalcGroupedWidth();
  } else {
    // The height one column may fill. Without a ribbon bar it is 93 - 9 - 17 = 67, so three
    // controls 22 high fit (66) and a fourth (88) starts a new column.
    const int nArea = GetGroupHeight() - 9 - GetGroupCaptionHeight();
    int x = 2, y = 0, nColumn = 0, nRight = 0;
    for (int i = 0; i < pState->nRecordCount; ++i) {
      CONTROL_LAYOUT_RECORD& r = pState->arrRecords[i];
      r.UpdateSize(pDC);
      // A control that begins a group is also a break candidate and cannot join, so the gap lies
      // between two columns.
      if (i > 0 && r.bBeginGroup) x += 6;
      const int cx = r.szControl.cx, cy = r.szControl.cy;
      const BOOL bJoin = i > 0 && !r.bWrapGroup &&
                         r.pControl->GetStyle() != xtpButtonIconAndCaptionBelow && y + cy <= nArea;
      if (bJoin) {
        r.rcControl = CRect(x, y, x + cx, y + cy);
        nColumn = std::max(nColumn, cx);
      } else {
        // The next column starts after the widest control of the last one. For the first record
        // nColumn is 0, so x stays at 2.
        x += nColumn;
        r.rcControl = CRect(x, 0, x + cx, cy);
        nColumn = cx;
      }
      y = r.rcControl.bottom;
      // The furthest right edge is kept over all records, because the last control of a column
      // need not be its widest.
      nRight = std::max(nRight, static_cast<int>(r.rcControl.right));
    }
    pState->nControlsWidth = nRight + 2;
  }
  return std::max(pState->nCaptionWidth, pState->nControlsWidth);
}

// Spreads one column's free height evenly around its controls, which must already be stacked from
// the top. Two controls of 22 in a height of 66 leave 22, so the gap is 22 / 3 = 7: the first
// moves down 7, the second 14. A column that fills the height stays put.
void CXTPRibbonGroup::CenterColumn(int nFirst, int nLast, int nHeight) {
  GROUP_LAYOUT_STATE* pState = m_pLayoutInfo;
  int nSum = 0;
  for (int i = nFirst; i <= nLast; ++i)
    if (!pState->arrRecords[i].bHide) nSum += pState->arrRecords[i].Height();
  if (nSum >= nHeight) return;
  const int nGap = (nHeight - nSum) / (nLast - nFirst + 2);
  int k = 0;
  for (int i = nFirst; i <= nLast; ++i) {
    CONTROL_LAYOUT_RECORD& r = pState->arrRecords[i];
    if (r.bHide) continue;
    ++k;
    ::OffsetRect(&r.rcControl, 0, k * nGap);
  }
}

void CXTPRibbonGroup::Reposition(int nWidth, CRect rcStrip) {
  GROUP_LAYOUT_STATE* pState = m_pLayoutInfo;
  if (!pState) return;
  const int x = rcStrip.left, y = rcStrip.top;
  const int nCaption = GetGroupCaptionHeight();
  const int h7 = GetGroupHeight() - 7;
  int dx = 2;
  // Centers the block only when the caption sets the width. With a caption of 100, controls of 60
  // and nWidth 100, dx is 20 + 2 = 22.
  if (m_bControlsCentering && pState->nControlsWidth < pState->nCaptionWidth &&
      nWidth == pState->nCaptionWidth)
    dx = (pState->nCaptionWidth - pState->nControlsWidth) / 2 + 2;
  for (int i = 0; i < pState->nRecordCount; ++i) {
    CONTROL_LAYOUT_RECORD& r = pState->arrRecords[i];
    if (r.bHide) continue;
    ::OffsetRect(&r.rcControl, x + dx, y + 2);
    // Visible records all get the same row: the full group width, down to the caption.
    r.rcRow = CRect(x, y, x + nWidth, y + h7 - nCaption);
  }
  if (m_bControlsCentering && !m_bControlsGrouping && pState->nRecordCount > 0) {
    const int nHeight = h7 - nCaption - 3;
    int nFirst = 0;
    for (int i = 1; i < pState->nRecordCount; ++i) {
      // Controls of one column share their left edge from CalcWidth. The shifts so far moved them
      // alike, and CenterColumn only moves them vertically, so the edge still tells columns apart.
      if (pState->arrRecords[i].rcControl.left == pState->arrRecords[nFirst].rcControl.left)
        continue;
      CenterColumn(nFirst, i - 1, nHeight);
      nFirst = i;
    }
    CenterColumn(nFirst, pState->nRecordCount - 1, nHeight);
  }
  SetRect(CRect(x, y, x + nWidth + 5, y + h7));
}

// Hands the pass's results to the controls and frees the state, after which the other steps do
// nothing until the next BeginLayout. Labels are aligned first, since that needs the records and
// their final edges.
void CXTPRibbonGroup::EndLayout() {
  GROUP_LAYOUT_STATE* pState = m_pLayoutInfo;
  if (!pState) return;
  if (!m_bControlsGrouping && !m_bReduced && m_bAlignEditLabels) AlignEditWidths();
  if (pState->nRecordCount > 0) pState->arrRecords[0].bWrap = TRUE;
  for (int i = 0; i < pState->nRecordCount; ++i) {
    const CONTROL_LAYOUT_RECORD& r = pState->arrRecords[i];
    CXTPControl* pControl = r.pControl;
    const DWORD dwFlags = pControl->GetHideFlags();
    // Only the xtpHideWrap bit is changed; other reasons for being hidden remain. A control hidden
    // by the pass keeps its old rectangle.
    pControl->SetHideFlags(r.bHide ? dwFlags | xtpHideWrap : dwFlags & ~DWORD(xtpHideWrap));
    pControl->m_rcRow = r.rcRow;
    if (!r.bHide) pControl->SetRect(r.rcControl);
    pControl->m_bWrap = r.bWrap;
  }
  // Tells the ribbon bar that a group collapsed before this pass now shows its controls again.
  if (pState->bCollapsedAtStart && !m_bReduced && m_pRibbonBar)
    m_pRibbonBar->m_bGroupReducedChanged = TRUE;
  delete pState;
  m_pLayoutInfo = nullptr;
}

namespace {

// The label width of an edit or combo box; null for other controls.
int* LabelWidthOf(CXTPControl* pControl) {
  if (pControl->GetType() == xtpControlEdit)
    if (auto* pEdit = dynamic_cast<CXTPControlEdit*>(pControl)) return &pEdit->m_nLabelWidth;
  if (pControl->GetType() == xtpControlComboBox)
    if (auto* pCombo = dynamic_cast<CXTPControlComboBox*>(pControl)) return &pCombo->m_nLabelWidth;
  return nullptr;
}

void MarkForReposition(CXTPControl* pControl) {
  if (auto* pEdit = dynamic_cast<CXTPControlEdit*>(pControl)) pEdit->m_bDelayReposition = TRUE;
  if (auto* pCombo = dynamic_cast<CXTPControlComboBox*>(pControl)) pCombo->m_bDelayReposition = TRUE;
}

}  // namespace

// Works only during a pass and leaves the control rectangles unchanged. Boxes of different widths
// count as separate columns, even when they stand below each other.
void CXTPRibbonGroup::AlignEditWidths() {
  GROUP_LAYOUT_STATE* pState = m_pLayoutInfo;
  if (!pState) return;
  int nFirst = 0;
  while (nFirst < pState->nRecordCount) {
    // One column: following records with the same left and right edges.
    const RECT& rcFirst = pState->arrRecords[nFirst].rcControl;
    int nEnd = nFirst + 1;
    while (nEnd < pState->nRecordCount &&
           pState->arrRecords[nEnd].rcControl.left == rcFirst.left &&
           pState->arrRecords[nEnd].rcControl.right == rcFirst.right)
      ++nEnd;
    int nEdits = 0, nWidest = 0;
    for (int i = nFirst; i < nEnd; ++i)
      if (int* pLabel = LabelWidthOf(pState->arrRecords[i].pControl)) {
        ++nEdits;
        nWidest = std::max(nWidest, *pLabel);
      }
    // A lone box has nothing to align with. With labels of 40 and 55, the first is set to 55 and
    // marked for repositioning, and the second is skipped.
    for (int i = nFirst; nEdits >= 2 && i < nEnd; ++i) {
      CXTPControl* pControl = pState->arrRecords[i].pControl;
      int* pLabel = LabelWidthOf(pControl);
      if (!pLabel || *pLabel == nWidest) continue;
      *pLabel = nWidest;
      MarkForReposition(pControl);
    }
    nFirst = nEnd;
  }
}

// Needs no layout state but takes its origin from m_rcGroup, so the group's rectangle must be set
// first. Nothing wraps, and the rectangle is not widened to fit.
void CXTPRibbonGroup::LayoutInLine(CDC* pDC) {
  int x = m_rcGroup.left + 4;
  const int y = m_rcGroup.top + GetGroupCaptionHeight();
  for (INT_PTR i = 0; i < m_arrControls.GetSize(); ++i) {
    CXTPControl* pControl = m_arrControls[i];
    // Called without skip flags, so controls that a layout pass hid are left out here, unlike in
    // BeginLayout.
    if (!pControl->IsVisible()) continue;
    const CSize sz = pControl->GetSize(pDC);
    pControl->SetRect(CRect(x, y, x + sz.cx, y + sz.cy));
    x += sz.cx;
  }
}
