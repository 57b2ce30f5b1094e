// The ribbon bar's painting, in its fixed order: background, caption,
// group area, tabs, groups, the controls outside groups, customise marks.
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPFramePaintManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"

namespace {

// Paints the ribbon from back to front, so each later layer lies over the earlier ones, and leaves
// out most parts that miss the clip box. DrawCommandBar only reads the rectangles and visibility
// it finds, so layout has to be up to date before it runs. The ribbon paint manager draws
// background, caption and group area, the tab painter the tabs, while groups and loose controls
// draw themselves. The caption buttons hand their drawing to the frame's paint manager and turn a
// click into a system command for the site.
BOOL Meets(const CRect& rc, const CRect& rcClip) {
  CRect rcIntersect;
  // An empty intersection gives FALSE, so rectangles that only share an edge do not meet: columns
  // 0 to 10 and 10 to 20 have no pixel in common.
  return rcIntersect.IntersectRect(rc, rcClip);
}

}  // namespace

// The last arm takes every other id, so SC_RESTORE gets HTMAXBUTTON just as SC_MAXIMIZE does.
CXTPRibbonBarControlCaptionButton::CXTPRibbonBarControlCaptionButton(
    CXTPCommandBarsFrameHook* pFrame, int nId)
    : CControlCaptionButton(pFrame, nId,
                            nId == SC_CLOSE      ? HTCLOSE
                            : nId == SC_MINIMIZE ? HTMINBUTTON
                                                 : HTMAXBUTTON) {
  m_controlType = xtpControlButton;
  m_dwFlags = xtpFlagNoMovable | xtpFlagSkipFocus | xtpFlagManualUpdate;
}

void CXTPRibbonBarControlCaptionButton::Draw(CDC* pDC) {
  CXTPFramePaintManager* pFrame = m_pFrame ? m_pFrame->GetFramePaintManager() : nullptr;
  if (pFrame)
    pFrame->DrawCaptionButton(pDC, GetRect(), GetID(), GetSelected(), GetPressed(),
                              m_bEnabled != 0 && m_pFrame->IsFrameActive());
}

void CXTPRibbonBarControlCaptionButton::OnExecute() {
  CWnd* pSite = m_pParent ? m_pParent->GetSite() : nullptr;
  // The control's id is itself the system command. It is posted, not sent, so that click handling
  // has returned before the window closes or changes size.
  if (pSite && pSite->GetSafeHwnd())
    ::PostMessageW(pSite->GetSafeHwnd(), WM_SYSCOMMAND, static_cast<WPARAM>(GetID()), 0);
}

void CXTPRibbonBar::DrawCommandBar(CDC* pDC, CRect rcClipBox) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CXTPRibbonPaintManager* pRibbon = GetRibbonPaintManager();
  if (!pPaintManager || !pRibbon) return;
  pDC->SetBkMode(TRANSPARENT);
  // Restored on the last line; a return added between the two would leave the bar's font selected
  // in the caller's DC.
  CFont* pOld = pDC->SelectObject(pPaintManager->GetRegularFont());

  pRibbon->FillRibbonBar(pDC, this);
  if (IsFrameThemeEnabled()) {
    if (Meets(m_rcCaption, rcClipBox)) {
      CXTPCommandBarsFrameHook* pHook = GetFrameHook();
      pRibbon->DrawFrameCaption(pDC, this, pHook ? pHook->IsFrameActive() : TRUE);
    }
  } else if (m_bShowCaptionAlways && Meets(m_rcCaption, rcClipBox)) {
    pRibbon->DrawCaptionBar(pDC, this, TRUE);
  }

  CXTPRibbonTab* pSelected = GetSelectedTab();
  const BOOL bGroups = IsGroupsShown();
  if (bGroups) pRibbon->FillGroupsArea(pDC, pSelected, m_rcGroups);

  if (CXTPTabPaintManager* pTabPainter = m_pControlTab->GetPaintManager()) {
    pTabPainter->m_bDrawTextHidePrefix = !IsKeyboardCuesVisible();
    if (m_bTabsVisible && Meets(m_rcTabControl, rcClipBox))
      pTabPainter->DrawTabControl(m_pControlTab, pDC, m_rcTabControl);
  }

  if (bGroups) {
    CXTPRibbonGroups* pGroups = pSelected->GetGroups();
    for (int i = 0; i < pGroups->GetCount(); ++i) {
      CXTPRibbonGroup* pGroup = pGroups->GetAt(i);
      if (pGroup->IsVisible() && Meets(pGroup->GetRect(), rcClipBox)) pGroup->Draw(pDC, rcClipBox);
    }
  }

  // Cleared by the first visible control even if that one lies outside the clip box, so separators
  // do not depend on what is repainted. With A hidden and B and C both beginning groups, only C
  // gets a separator.
  BOOL bFirst = TRUE;
  for (int i = 0; i < m_pControls->GetCount(); ++i) {
    CXTPControl* pControl = m_pControls->GetAt(i);
    if (pControl->m_pRibbonGroup || !pControl->IsVisible()) continue;
    if (pControl->GetBeginGroup() && !bFirst)
      pPaintManager->DrawBarSeparator(pDC, this, pControl, TRUE);
    bFirst = FALSE;
    // The tab painter drew the tab control above; the control has no
    // drawing of its own, and a button's would cover the tabs.
    if (pControl != m_pControlTab && Meets(pControl->GetRect(), rcClipBox)) pControl->Draw(pDC);
  }

  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (pCommandBars && pCommandBars->IsCustomizeMode()) {
    CXTPControl* pDrag = pCommandBars->GetDragControl();
    CRect rcDrag(0, 0, 0, 0);
    if (pDrag && pDrag->GetParent() == this && pDrag->IsVisible()) rcDrag = pDrag->GetRect();
    if (auto* pTab = dynamic_cast<CXTPRibbonTab*>(pCommandBars->GetDragObject());
        !pDrag && pTab && pTab->m_pRibbonBar == this && pTab->IsVisible())
      rcDrag = pTab->GetRect();
    CXTPRibbonTab* pSelected = GetSelectedTab();
    // A dragged control outranks a tab or group. The group is sought among the selected tab's
    // groups only, so one on another tab gets no frame.
    for (int i = 0; pSelected && !pDrag && i < pSelected->GetGroups()->GetCount(); ++i) {
      CXTPRibbonGroup* pGroup = pSelected->GetGroups()->GetAt(i);
      if (pGroup == pCommandBars->GetDragObject() && pGroup->IsVisible()) rcDrag = pGroup->GetRect();
    }
    if (!rcDrag.IsRectEmpty()) {
      // Two focus rectangles, one inside the other, make a frame two pixels wide. They are drawn
      // by XOR, so without the deflate the second would wipe out the first.
      pDC->DrawFocusRect(rcDrag);
      rcDrag.DeflateRect(1, 1);
      pDC->DrawFocusRect(rcDrag);
    }
    DrawDropMarker(pDC);
  }
  if (pOld) pDC->SelectObject(pOld);
}
