#include "xtp/ribbon/XTPRibbonScrollableBar.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"

CXTPRibbonScrollableBar::CControlGroupsScroll::CControlGroupsScroll(BOOL bScrollLeft)
    : m_bScrollLeft(bScrollLeft) {
  m_controlType = xtpControlButton;
  m_dwFlags = xtpFlagNoMovable | xtpFlagSkipFocus;
  m_bTemporary = TRUE;
  // Not needed until the strip overflows.
  m_dwHideFlags = xtpHidePopup;
}

void CXTPRibbonScrollableBar::CControlGroupsScroll::Draw(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (CXTPRibbonPaintManager* pRibbon = pPaintManager ? pPaintManager->GetRibbonPaintManager() : nullptr)
    pRibbon->DrawGroupsScrollButton(pDC, this, m_bScrollLeft);
}

void CXTPRibbonScrollableBar::CControlGroupsScroll::OnClick(BOOL bKeyboard, CPoint) {
  if (bKeyboard) return;
  if (auto* pStrip = dynamic_cast<CXTPRibbonScrollableBar*>(m_pParent))
    pStrip->OnGroupsScroll(m_bScrollLeft);
}

BOOL CXTPRibbonScrollableBar::CControlGroupsScroll::OnLButtonDblClk(CPoint point) {
  OnClick(FALSE, point);
  return TRUE;
}

void CXTPRibbonScrollableBar::InitScrollableBar(CXTPCommandBar* pParent) {
  m_pParent = pParent;
  m_nGroupsScrollPos = 0;
  CXTPControls* pControls = pParent->GetControls();
  m_pControlScrollGroupsRight = new CControlGroupsScroll(FALSE);
  pControls->AddControl(m_pControlScrollGroupsRight, 0, nullptr, -1, TRUE);
  m_pControlScrollGroupsLeft = new CControlGroupsScroll(TRUE);
  pControls->AddControl(m_pControlScrollGroupsLeft, 0, nullptr, -1, TRUE);
}

void CXTPRibbonScrollableBar::SetHighlightedGroup(CXTPRibbonGroup* pGroup) {
  if (m_pHighlightedGroup == pGroup) return;
  CXTPRibbonGroup* pPrevious = m_pHighlightedGroup;
  m_pHighlightedGroup = pGroup;
  if (!m_pParent) return;
  if (pPrevious) {
    CRect rc = pPrevious->GetRect();
    m_pParent->Redraw(&rc, TRUE);
  }
  if (pGroup) {
    CRect rc = pGroup->GetRect();
    m_pParent->Redraw(&rc, TRUE);
  }
}

BOOL CXTPRibbonScrollableBar::IsScrollButtonVisible() const {
  return (m_pControlScrollGroupsLeft && m_pControlScrollGroupsLeft->IsVisible()) ||
         (m_pControlScrollGroupsRight && m_pControlScrollGroupsRight->IsVisible());
}

void CXTPRibbonScrollableBar::ShowScrollButtons(BOOL bLeft, BOOL bRight) {
  if (!m_pControlScrollGroupsLeft || !m_pControlScrollGroupsRight) return;
  CRect rc;
  GetGroupsRect(&rc);
  auto show = [](CControlGroupsScroll* pButton, BOOL bShow, const CRect& rcButton) {
    const DWORD dwFlags = pButton->GetHideFlags();
    if (bShow) {
      pButton->SetHideFlags(dwFlags & ~DWORD(xtpHidePopup));
      pButton->SetRect(rcButton);
    } else {
      pButton->SetHideFlags(dwFlags | xtpHidePopup);
    }
  };
  show(m_pControlScrollGroupsLeft, bLeft, CRect(rc.left - 1, rc.top, rc.left + 12, rc.bottom));
  show(m_pControlScrollGroupsRight, bRight, CRect(rc.right - 12, rc.top, rc.right + 1, rc.bottom));
}

CXTPRibbonScrollableBar* CXTPRibbonScrollableBar::GetScrollableBar(CXTPCommandBar* pBar) {
  return dynamic_cast<CXTPRibbonScrollableBar*>(pBar);
}
