/*
 * Layout runs in two passes over the children in order, each child taking a strip from the space
 * the earlier ones left. MeasureOverride asks the children for their sizes and adds up what the
 * panel needs; ArrangeOverride then places them from those desired sizes, so it relies on a
 * measure having come first. The side is stored on the child as the attached property Dock, read
 * through GetDock, and a change to it sends the parent panel back to measuring. Both passes add
 * sizes through XTPMarkupDockAdd, so unbounded sizes do not overflow.
 */
#include "xtp/markup/XTPMarkupDockPanel.h"

#include <algorithm>

#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"DockPanel", CXTPMarkupDockPanel, CXTPMarkupPanel)

CXTPMarkupDependencyProperty* CXTPMarkupDockPanel::m_pLastChildFillProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupDockPanel::m_pDockProperty = nullptr;

// Fills in the two static property pointers, so it has to run before GetDock or a layout pass uses
// them.
void CXTPMarkupDockPanel::RegisterMarkupClass() {
  typedef CXTPMarkupPropertyMetadata M;
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupDockPanel);
  // Only ArrangeOverride reads this value, so a change needs a new arrange but no new measure.
  m_pLastChildFillProperty = CXTPMarkupDependencyProperty::Register(
      L"LastChildFill", MARKUP_TYPE(CXTPMarkupBool), pOwner,
      new M(CXTPMarkupBool::CreateValue(TRUE), M::MetadataAffectsArrange));
  // Dock is set on the children while the panel does the layout, which is why it needs a change
  // callback to reach the parent.
  m_pDockProperty = CXTPMarkupDependencyProperty::RegisterAttached(
      L"Dock", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(CXTPMarkupEnum::CreateValue(dockLeft), &ConvertDock, &OnDockChanged));
}

// Compares without regard to case. The position in the table is the enum value, so "right" gives
// 2, dockRight; the two orders must match. Other text or a non-string gives null.
CXTPMarkupObject* CXTPMarkupDockPanel::ConvertDock(CXTPMarkupBuilder*, CXTPMarkupObject* pObject) {
  CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pObject);
  if (!pText) return nullptr;
  static const LPCWSTR kDockNames[] = {L"Left", L"Top", L"Right", L"Bottom"};
  for (int i = 0; i < 4; ++i)
    if (lstrcmpiW(*pText, kDockNames[i]) == 0) return CXTPMarkupEnum::CreateValue(i);
  return nullptr;
}

void CXTPMarkupDockPanel::OnDockChanged(CXTPMarkupObject* pObject, CXTPMarkupPropertyChangeRecord*) {
  CXTPMarkupVisual* pVisual = MarkupDynamicCast<CXTPMarkupVisual>(pObject);
  // The property may be set on an element whose parent is no dock panel, or that has no parent
  // yet; then there is nothing to lay out again.
  CXTPMarkupDockPanel* pPanel = pVisual ? MarkupDynamicCast<CXTPMarkupDockPanel>(pVisual->GetVisualParent()) : nullptr;
  if (pPanel) pPanel->InvalidateMeasure();
}

int CXTPMarkupDockPanel::GetDock(CXTPMarkupUIElement* pElement) {
  CXTPMarkupEnum* pValue = MarkupDynamicCast<CXTPMarkupEnum>(pElement->GetValue(m_pDockProperty));
  return pValue ? static_cast<int>(*pValue) : dockLeft;
}

// Sizes add up without wrapping around past an unbounded one.
static int XTPMarkupDockAdd(int a, int b) {
  // The sum is formed in 64 bits and capped at LayoutInfinity, so adding 10 to an unbounded size
  // leaves it unbounded instead of turning negative.
  return static_cast<int>(std::min<long long>(static_cast<long long>(a) + b, LayoutInfinity));
}

// The used values are strips already taken; the needed values are the largest extent a child
// requires across its strip. A left child of 50 by 30 followed by a top child of 100 by 20 needs a
// width of 50 + 100 = 150 and a height of 30. The last child counts in both directions whichever
// side it has, so filling needs no special case here.
CSize CXTPMarkupDockPanel::MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) {
  int nUsedWidth = 0, nUsedHeight = 0, nNeededWidth = 0, nNeededHeight = 0;
  for (int i = 0; i < GetChildCount(); ++i) {
    CXTPMarkupUIElement* pChild = GetChild(i);
    if (!pChild) continue;
    // A child is offered what is left, never a negative size.
    pChild->Measure(pDC, CSize(std::max<LONG>(szAvailable.cx - nUsedWidth, 0), std::max<LONG>(szAvailable.cy - nUsedHeight, 0)));
    CSize sz = pChild->GetDesiredSize();
    switch (GetDock(pChild)) {
      case dockLeft:
      case dockRight:
        nNeededHeight = std::max<LONG>(nNeededHeight, XTPMarkupDockAdd(nUsedHeight, sz.cy));
        nUsedWidth = XTPMarkupDockAdd(nUsedWidth, sz.cx);
        break;
      case dockTop:
      case dockBottom:
        nNeededWidth = std::max<LONG>(nNeededWidth, XTPMarkupDockAdd(nUsedWidth, sz.cx));
        nUsedHeight = XTPMarkupDockAdd(nUsedHeight, sz.cy);
        break;
    }
  }
  return CSize(std::max<LONG>(nNeededWidth, nUsedWidth), std::max<LONG>(nNeededHeight, nUsedHeight));
}

CSize CXTPMarkupDockPanel::ArrangeOverride(CSize szFinal) {
  CXTPMarkupBool* pFill = MarkupDynamicCast<CXTPMarkupBool>(GetValue(m_pLastChildFillProperty));
  // A missing value counts as True, like the registered default.
  BOOL bLastChildFill = !pFill || static_cast<BOOL>(*pFill);
  int nLeft = 0, nTop = 0, nRight = 0, nBottom = 0;
  int nCount = GetChildCount();
  for (int i = 0; i < nCount; ++i) {
    CXTPMarkupUIElement* pChild = GetChild(i);
    if (!pChild) continue;
    CSize sz = pChild->GetDesiredSize();
    long long nRestWidth = std::max<long long>(static_cast<long long>(szFinal.cx) - nLeft - nRight, 0);
    long long nRestHeight = std::max<long long>(static_cast<long long>(szFinal.cy) - nTop - nBottom, 0);
    // Starts as the entire remaining area. Docking narrows it in one direction below, and a
    // filling last child keeps it as it is.
    CRect rc(nLeft, nTop, XTPMarkupDockAdd(nLeft, static_cast<int>(nRestWidth)),
             XTPMarkupDockAdd(nTop, static_cast<int>(nRestHeight)));
    if (!(bLastChildFill && i == nCount - 1)) {
      switch (GetDock(pChild)) {
        case dockLeft:
          rc.right = XTPMarkupDockAdd(nLeft, sz.cx);
          nLeft = rc.right;
          break;
        case dockTop:
          rc.bottom = XTPMarkupDockAdd(nTop, sz.cy);
          nTop = rc.bottom;
          break;
        // Right and bottom strips are counted from the far edge. In a width of 200, right children
        // of 50 and 30 get 150 to 200 and then 120 to 150. When space runs out the near edge stops
        // at 0 and the child keeps its desired size.
        case dockRight:
          nRight = XTPMarkupDockAdd(nRight, sz.cx);
          rc.left = std::max<LONG>(szFinal.cx - nRight, 0);
          rc.right = XTPMarkupDockAdd(rc.left, sz.cx);
          break;
        case dockBottom:
          nBottom = XTPMarkupDockAdd(nBottom, sz.cy);
          rc.top = std::max<LONG>(szFinal.cy - nBottom, 0);
          rc.bottom = XTPMarkupDockAdd(rc.top, sz.cy);
          break;
      }
    }
    pChild->Arrange(rc);
  }
  return szFinal;
}
