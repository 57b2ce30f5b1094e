// The ribbon as the target of a customize drag: where a dropped control
// lands (into a group, beside the tab row, never beside the quick access
// or system buttons), the copy put there, and groups picked for dragging.
#include <cstdlib>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPCustomizeDragSource.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonGroup.h"

namespace {

// A drop on its own place within this many pixels leaves it alone.
constexpr int kSelfDropSlop = 4;

}  // namespace

CXTPRibbonGroup* CXTPRibbonBar::HitTestGroupSpace(CPoint point) const {
  CXTPRibbonGroup* pGroup = HitTestGroup(point);
  if (!pGroup || m_pControls->HitTest(point)) return nullptr;
  return pGroup;
}

void CXTPRibbonBar::FindDropIndex(CXTPControl* pDataObject, CPoint point, CRect& rcMarker,
                                  int& nDropIndex, BOOL& bDropAfter) {
  CXTPMenuBar::FindDropIndex(pDataObject, point, rcMarker, nDropIndex, bDropAfter);
  CXTPControl* pTarget = nDropIndex >= 0 ? GetControl(nDropIndex) : nullptr;
  if (pTarget && (pTarget == m_pControlSystemButton || IsQuickAccessControl(pTarget)))
    rcMarker.SetRectEmpty();
  if (!IsCustomizable() || !rcMarker.IsRectEmpty()) return;
  CXTPRibbonGroup* pGroup = HitTestGroupSpace(point);
  if (!pGroup || !pGroup->GetControlGroupPopup()) return;
  const CRect rcGroup = pGroup->GetRect();
  rcMarker.SetRect(rcGroup.left + 2, rcGroup.top + 2, rcGroup.left + 8, rcGroup.top + 22);
  nDropIndex = pGroup->GetControlGroupPopup()->GetIndex();
  bDropAfter = FALSE;
  m_bVerticalMarker = FALSE;
}

void CXTPRibbonBar::OnCustomizeDrop(CXTPControl* pDataObject, int& dropEffect, CPoint ptDrop,
                                    CPoint ptDrag) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars || !pDataObject) return;
  CRect rcMarker(0, 0, 0, 0);
  int nIndex = -1;
  BOOL bAfter = FALSE;
  FindDropIndex(pDataObject, ptDrop, rcMarker, nIndex, bAfter);
  CXTPControl* pTarget = nIndex >= 0 ? GetControl(nIndex) : nullptr;

  if (pTarget && pTarget == pDataObject) {
    const BOOL bMoved = std::abs(ptDrop.x - ptDrag.x) > kSelfDropSlop ||
                        std::abs(ptDrop.y - ptDrag.y) > kSelfDropSlop;
    if (bMoved) pDataObject->SetBeginGroup(bAfter && nIndex != 0);
    dropEffect = xtpDropCancel;
  } else {
    if (m_nPopuped != -1) {
      CXTPControl* pOpen = GetControl(m_nPopuped);
      m_nPopuped = -1;
      if (pOpen) pOpen->OnSetPopup(FALSE);
    }
    SetSelected(-1, xtpSelectByMouse);
    const int nPosition = nIndex + (bAfter ? 1 : 0);
    // The control the copy goes before hands it its group mark.
    CXTPControl* pBefore = !bAfter && nPosition >= 0 && nPosition < GetControlCount()
                               ? GetControl(nPosition)
                               : nullptr;
    const BOOL bBeginGroup = pBefore && pBefore->GetBeginGroup();
    CXTPRibbonGroup* pGroup = pTarget ? pTarget->m_pRibbonGroup : nullptr;
    CXTPControl* pCopy = nullptr;
    if (pGroup) {
      // At the target's place in its group; a target the group does not
      // list (its popup button) puts the copy at the group's end.
      const int nInGroup = pGroup->IndexOf(pTarget);
      pCopy = pGroup->AddClone(pDataObject, nInGroup < 0 ? -1 : nInGroup + (bAfter ? 1 : 0));
    } else {
      pCopy = m_pControls->AddClone(pDataObject, nPosition, FALSE);
    }
    if (!pCopy) {
      dropEffect = xtpDropNone;
    } else {
      if (bBeginGroup) pBefore->SetBeginGroup(FALSE);
      pCopy->SetBeginGroup(bBeginGroup);
      if (bAfter && pTarget == m_pControlTab)
        pCopy->SetFlags(pCopy->GetFlags() | xtpFlagRightAlign);
      pCommandBars->SetDragControl(pCopy);
    }
  }
  OnRecalcLayout();
  m_rcMarker.SetRectEmpty();
  Redraw(nullptr, TRUE);
}
