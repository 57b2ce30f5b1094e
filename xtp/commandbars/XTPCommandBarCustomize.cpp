// A bar as the target of a customize drag: where a dropped control lands,
// the insertion marker, and the copy put there.
#include <climits>
#include <cstdlib>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPCustomizeDragSource.h"
#include "xtp/commandbars/XTPMouseManager.h"

namespace {

constexpr int kMarkerThickness = 6;
constexpr int kEmptyBarInset = 2;
constexpr int kNoDistance = INT_MAX;
// A drop this close to where the drag started leaves the control alone.
constexpr int kSelfDropSlop = 5;

// The next visible control after nIndex, or none.
CXTPControl* NextVisibleControl(CXTPCommandBar* pBar, int nIndex) {
  for (int i = nIndex + 1; i < pBar->GetControlCount(); ++i) {
    CXTPControl* pControl = pBar->GetControl(i);
    if (pControl->IsVisible()) return pControl;
  }
  return nullptr;
}

}  // namespace

void CXTPCommandBar::FindDropIndex(CXTPControl* pDataObject, CPoint point, CRect& rcMarker,
                                   int& nDropIndex, BOOL& bDropAfter) {
  const BOOL bVertical = XTPIsVerticalBarPosition(m_barPosition) || m_barType == xtpBarTypePopup;
  int nBest = kNoDistance;
  CXTPControl* pCandidate = nullptr;
  rcMarker.SetRectEmpty();
  bDropAfter = FALSE;

  // The rules of the two directions: nearest centre along the bar.
  auto judgeVertical = [&](CXTPControl* pControl, int nIndex) {
    const CRect rc = pControl->GetRect();
    const int nCentre = (rc.top + rc.bottom) / 2;
    const int nDistance = std::abs(nCentre - point.y);
    if (nBest != kNoDistance && nDistance >= nBest) return;
    nBest = nDistance;
    pCandidate = pControl;
    bDropAfter = nCentre < point.y;
    if (!bDropAfter) {
      rcMarker.SetRect(rc.left, rc.top, rc.right, rc.top + kMarkerThickness);
    } else {
      CXTPControl* pNext = NextVisibleControl(this, nIndex);
      if (pNext && !pNext->GetBeginGroup())
        rcMarker.SetRect(rc.left, rc.bottom, rc.right, rc.bottom + kMarkerThickness);
      else
        rcMarker.SetRect(rc.left, rc.bottom - kMarkerThickness, rc.right, rc.bottom);
    }
    m_bVerticalMarker = TRUE;
  };
  auto judgeHorizontal = [&](CXTPControl* pControl, int nIndex) {
    const CRect rc = pControl->GetRect();
    const int nCentre = (rc.left + rc.right) / 2;
    const int nDistance = std::abs(nCentre - point.x);
    if (nBest != kNoDistance && nDistance >= nBest) return;
    nBest = nDistance;
    pCandidate = pControl;
    bDropAfter = nCentre < point.x;
    if (!bDropAfter) {
      rcMarker.SetRect(rc.left, rc.top, rc.left + kMarkerThickness, rc.bottom);
    } else {
      CXTPControl* pNext = NextVisibleControl(this, nIndex);
      if (pNext && !pNext->GetBeginGroup() && !pNext->m_bWrap)
        rcMarker.SetRect(rc.right, rc.top, rc.right + kMarkerThickness, rc.bottom);
      else
        rcMarker.SetRect(rc.right - kMarkerThickness, rc.top, rc.right, rc.bottom);
    }
    m_bVerticalMarker = FALSE;
  };
  auto judge = [&](CXTPControl* pControl, int nIndex) {
    if (bVertical)
      judgeVertical(pControl, nIndex);
    else
      judgeHorizontal(pControl, nIndex);
  };

  for (int i = 0; i < GetControlCount(); ++i) {
    CXTPControl* pControl = GetControl(i);
    if (!pControl->IsVisible() || !pControl->IsMovable()) continue;
    const CRect rc = pControl->GetRect();
    if (!m_bMultiLine) {
      if (pControl->m_bWrap) {
        // A new row (a new column of a vertical bar, right to left).
        nBest = kNoDistance;
        if (!bVertical && rc.top > point.y) break;
        if (bVertical && rc.right < point.x) break;
      }
      judge(pControl, i);
    } else if (!bVertical) {
      if (rc.top <= point.y && point.y <= rc.bottom) judgeHorizontal(pControl, i);
    } else {
      if (rc.left <= point.x && point.x <= rc.right) judgeVertical(pControl, i);
    }
  }

  if (pCandidate) {
    nDropIndex = pCandidate->GetIndex();
  } else {
    if (IsRibbonBar()) {
      rcMarker.SetRectEmpty();
    } else {
      CRect rcClient(0, 0, 0, 0);
      if (GetSafeHwnd()) GetClientRect(&rcClient);
      rcMarker.SetRect(rcClient.left + kEmptyBarInset, rcClient.top + kEmptyBarInset,
                       rcClient.left + kEmptyBarInset + kMarkerThickness,
                       rcClient.bottom - kEmptyBarInset);
    }
    bDropAfter = TRUE;
    nDropIndex = -1;
    m_bVerticalMarker = FALSE;
  }
  if (pCandidate && pCandidate == pDataObject) rcMarker.SetRectEmpty();
}

int CXTPCommandBar::OnCustomizeDragEnter(CXTPControl* pDataObject, CPoint point) {
  m_rcMarker.SetRectEmpty();
  return OnCustomizeDragOver(pDataObject, point);
}

void CXTPCommandBar::OnCustomizeDragLeave() {
  if (m_rcMarker.IsRectEmpty()) return;
  m_rcMarker.SetRectEmpty();
  Redraw(nullptr, TRUE);
}

int CXTPCommandBar::OnCustomizeDragOver(CXTPControl* pDataObject, CPoint point) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars || !pDataObject) return xtpDropNone;
  if (!IsCustomizable() && !pCommandBars->m_bDesignerMode) return xtpDropNone;
  if (!GetSafeHwnd() || !::IsWindowVisible(GetSafeHwnd())) return xtpDropNone;

  CRect rcMarker(0, 0, 0, 0);
  int nIndex = -1;
  BOOL bAfter = FALSE;
  FindDropIndex(pDataObject, point, rcMarker, nIndex, bAfter);

  int nEffect = -1;
  if (CXTPControl* pHit = m_pControls->HitTest(point)) {
    if (!GetParentCommandBar() && pHit->GetIndex() != m_nPopuped)
      pCommandBars->GetMouseManager()->CloseAllTracked();
    pHit->OnDraggedOver(pDataObject, point, nEffect);
  }
  if (!pDataObject->CanDropOnBar(this, point, nEffect)) return xtpDropNone;
  m_rcMarker = rcMarker;
  Redraw(nullptr, TRUE);
  return nEffect;
}

void CXTPCommandBar::OnCustomizeDrop(CXTPControl* pDataObject, int& dropEffect, CPoint ptDrop,
                                     CPoint ptDrag) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars || !pDataObject) return;
  CRect rcMarker(0, 0, 0, 0);
  int nIndex = -1;
  BOOL bAfter = FALSE;
  FindDropIndex(pDataObject, ptDrop, rcMarker, nIndex, bAfter);

  if (nIndex >= 0 && GetControl(nIndex) == pDataObject) {
    // Dropped on its own place: a little to the right or down opens a group
    // before it, to the left or up closes it.
    const BOOL bStill = std::abs(ptDrop.x - ptDrag.x) < kSelfDropSlop &&
                        std::abs(ptDrop.y - ptDrag.y) < kSelfDropSlop;
    if (!bStill) pDataObject->SetBeginGroup(bAfter && nIndex != 0);
    dropEffect = xtpDropCancel;
  } else {
    const int nPosition = nIndex + (bAfter ? 1 : 0);
    if (m_nPopuped != -1) {
      CXTPControl* pOpen = GetControl(m_nPopuped);
      m_nPopuped = -1;
      if (pOpen) pOpen->OnSetPopup(FALSE);
    }
    SetSelected(-1, xtpSelectByMouse);
    // The control the copy goes before hands it its group mark, so the
    // separator stays in front of the group.
    CXTPControl* pBefore = !bAfter && nPosition >= 0 && nPosition < GetControlCount()
                               ? GetControl(nPosition)
                               : nullptr;
    const BOOL bBeginGroup = pBefore && pBefore->GetBeginGroup();
    CXTPControl* pCopy = m_pControls->AddClone(pDataObject, nPosition, FALSE);
    if (!pCopy) {
      dropEffect = xtpDropNone;
    } else {
      if (bBeginGroup) pBefore->SetBeginGroup(FALSE);
      pCopy->SetBeginGroup(bBeginGroup);
      pCommandBars->SetDragControl(pCopy);
    }
  }
  OnRecalcLayout();
  m_rcMarker.SetRectEmpty();
  Redraw(nullptr, TRUE);
}
