#include "xtp/ribbon/XTPRibbonTabPopupToolBar.h"

#include "xtp/commandbars/XTPCommandBarAnimation.h"
#include "xtp/commandbars/XTPCommandBarKeyboardTip.h"
#include "xtp/commandbars/XTPCommandBarsClasses.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/ribbon/XTPRibbonKeyboardNavigation.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroupLayout.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"
#include "xtp/ribbon/XTPRibbonTab.h"

namespace {

BOOL Meets(const CRect& rc, const CRect& rcClip) {
  CRect rcIntersect;
  return rcIntersect.IntersectRect(rc, rcClip);
}

CXTPRibbonPaintManager* RibbonPainterOf(const CXTPCommandBar* pBar) {
  CXTPPaintManager* pPaintManager = pBar ? pBar->GetPaintManager() : nullptr;
  return pPaintManager ? pPaintManager->GetRibbonPaintManager() : nullptr;
}

}  // namespace

IMPLEMENT_SERIAL(CXTPRibbonGroupPopupToolBar, CXTPPopupToolBar, XTP_COMMANDBARS_SCHEMA)

BEGIN_MESSAGE_MAP(CXTPRibbonTabPopupToolBar, CXTPPopupToolBar)
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CXTPRibbonGroupPopupToolBar, CXTPPopupToolBar)
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

// --- The tab popup --------------------------------------------------------------------------

CXTPRibbonTabPopupToolBar::CXTPRibbonTabPopupToolBar(CXTPRibbonTab* pRibbonTab)
    : m_pRibbonTab(pRibbonTab), m_pRibbonBar(pRibbonTab ? pRibbonTab->GetRibbonBar() : nullptr) {
  InitScrollableBar(this);
  m_dwFlags |= kXTPRibbonPopupStyle;
  if (!pRibbonTab) return;
  if (m_pRibbonBar) {
    SetCommandBars(m_pRibbonBar->GetCommandBars());
    m_pAnimation->m_bAnimation = m_pRibbonBar->GetAnimation()->m_bAnimation;
  }
  CObject* pObject = pRibbonTab->GetRuntimeClass()->CreateObject();
  m_pTabCopy = dynamic_cast<CXTPRibbonTab*>(pObject);
  if (!m_pTabCopy) {
    delete pObject;
    return;
  }
  m_pTabCopy->m_pParent = this;
  m_pTabCopy->m_pRibbonBar = m_pRibbonBar;
  m_pTabCopy->GetGroups()->SetParentTab(m_pTabCopy);
  m_pTabCopy->Copy(pRibbonTab);
  m_pTabCopy->SetRect(pRibbonTab->GetRect());
}

CXTPRibbonTabPopupToolBar::~CXTPRibbonTabPopupToolBar() {
  if (m_pTabCopy) {
    m_pTabCopy->RemoveAllGroups();
    m_pTabCopy->InternalRelease();
  }
}

CRect CXTPRibbonTabPopupToolBar::CalcTabPopupRect(CRect rcRibbon, CRect rcExclude, CRect rcWork,
                                                  int nHeight) {
  int nLeft = rcRibbon.left, nWidth = rcRibbon.Width();
  int nTop = rcExclude.bottom;
  if (nLeft < rcWork.left) {
    nWidth -= rcWork.left - nLeft;
    nLeft = rcWork.left;
  }
  if (nLeft + nWidth > rcWork.right) nWidth = rcWork.right - nLeft - 4;
  if (nTop + nHeight > rcWork.bottom) nTop = rcExclude.top - nHeight;
  return CRect(nLeft, nTop, nLeft + nWidth, nTop + nHeight);
}

CSize CXTPRibbonTabPopupToolBar::CalcDynamicLayout(int nLength, DWORD dwMode) {
  if (!m_pRibbonBar || !m_pTabCopy) return CXTPPopupToolBar::CalcDynamicLayout(nLength, dwMode);
  CRect rcRibbon(0, 0, 0, 0);
  if (m_pRibbonBar->GetSafeHwnd()) m_pRibbonBar->GetWindowRect(&rcRibbon);
  CRect rcTab = m_pTabCopy->GetRect();
  if (m_pRibbonBar->GetSafeHwnd()) m_pRibbonBar->ClientToScreen(&rcTab);
  CRect rcWork, rcMonitor;
  GetMonitorAreas(rcTab.TopLeft(), rcTab, rcWork, rcMonitor);
  const int nHeight = m_pRibbonBar->CalcGroupsHeight();
  const CRect rc = CalcTabPopupRect(rcRibbon, m_rcExclude, rcWork, nHeight);
  m_ptPopup = rc.TopLeft();

  CClientDC dc(GetSafeHwnd() ? this : nullptr);
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CFont* pOld = pPaintManager ? dc.SelectObject(pPaintManager->GetCommandBarFont(this)) : nullptr;
  if (GetSafeHwnd()) UpdateShortcuts();
  m_rcGroups = CRect(0, 0, rc.Width(), nHeight);
  const CRect rcMargins(4, 3, 6, 0);
  m_pTabCopy->GetGroups()->Layout(&dc, rc.Width(), &rcMargins);
  if (pOld) dc.SelectObject(pOld);
  return CSize(rc.Width(), nHeight);
}

void CXTPRibbonTabPopupToolBar::DrawCommandBar(CDC* pDC, CRect rcClipBox) {
  CXTPRibbonPaintManager* pRibbon = RibbonPainterOf(this);
  if (!pRibbon || !m_pTabCopy) return;
  pRibbon->FillBarBackground(pDC, this);
  pRibbon->FillGroupsArea(pDC, m_pTabCopy, m_rcGroups);
  CXTPRibbonGroups* pGroups = m_pTabCopy->GetGroups();
  for (int i = 0; i < pGroups->GetCount(); ++i) {
    CXTPRibbonGroup* pGroup = pGroups->GetAt(i);
    if (pGroup->IsVisible() && Meets(pGroup->GetRect(), rcClipBox)) pGroup->Draw(pDC, rcClipBox);
  }
  if (m_pControlScrollGroupsLeft->IsVisible()) m_pControlScrollGroupsLeft->Draw(pDC);
  if (m_pControlScrollGroupsRight->IsVisible()) m_pControlScrollGroupsRight->Draw(pDC);
}

CSize CXTPRibbonTabPopupToolBar::GetButtonSize() const {
  return m_pRibbonBar ? m_pRibbonBar->GetButtonSize() : CXTPPopupToolBar::GetButtonSize();
}

BOOL CXTPRibbonTabPopupToolBar::IsKeyboardCuesVisible() const {
  return m_pRibbonBar ? m_pRibbonBar->IsKeyboardCuesVisible() : TRUE;
}

void CXTPRibbonTabPopupToolBar::OnGroupsScroll(BOOL bScrollLeft) {
  if (!m_pTabCopy) return;
  SetSelected(-1);
  if (CXTPCommandBars* pCommandBars = GetCommandBars()) pCommandBars->HideKeyboardTips();
  const int nOffset = m_pTabCopy->GetGroups()->GetScrollPos();
  int nPos = nOffset + (bScrollLeft ? -40 : 40);
  if (nPos < 0) nPos = 0;
  if (nPos == nOffset) return;
  m_nGroupsScrollPos = nPos;
  CalcDynamicLayout(0, 0);
  if (GetSafeHwnd()) Redraw(nullptr, FALSE);
}

CXTPRibbonGroup* CXTPRibbonTabPopupToolBar::HitTestGroup(CPoint point) const {
  if (!m_pTabCopy || !m_rcGroups.PtInRect(point)) return nullptr;
  return m_pTabCopy->GetGroups()->HitTest(point);
}

// --- The group popup ----------------------------------------------------------------------

CXTPRibbonGroupPopupToolBar::CXTPRibbonGroupPopupToolBar(CXTPRibbonGroup* pGroup) {
  m_pParent = this;  // the strip's owner bar
  m_dwFlags |= kXTPRibbonPopupStyle;
  if (!pGroup) return;
  m_pRibbonBar = pGroup->GetRibbonBar();
  m_pSourceGroup = pGroup;
  if (m_pRibbonBar) {
    SetCommandBars(m_pRibbonBar->GetCommandBars());
    m_pAnimation->m_bAnimation = m_pRibbonBar->GetAnimation()->m_bAnimation;
  }
  CObject* pObject = pGroup->GetRuntimeClass()->CreateObject();
  m_pGroupCopy = dynamic_cast<CXTPRibbonGroup*>(pObject);
  if (!m_pGroupCopy) {
    delete pObject;
    return;
  }
  m_pGroupCopy->m_pParent = this;
  m_pGroupCopy->m_pRibbonBar = m_pRibbonBar;
  m_pGroupCopy->OnGroupAdded();
  m_pGroupCopy->Copy(pGroup);
  const int nCaption = m_pGroupCopy->GetGroupCaptionHeight();
  m_rcBorders = CRect(2, 2, 3, nCaption + 1);
}

CXTPRibbonGroupPopupToolBar::~CXTPRibbonGroupPopupToolBar() {
  if (m_pGroupCopy) {
    m_pGroupCopy->OnGroupRemoved();
    m_pGroupCopy->InternalRelease();
  }
}

CSize CXTPRibbonGroupPopupToolBar::CalcDynamicLayout(int nLength, DWORD dwMode) {
  if (!m_pGroupCopy) return CXTPPopupToolBar::CalcDynamicLayout(nLength, dwMode);
  // A re-layout asked for while measuring would start a second pass over
  // the same group's layout state.
  const BOOL bWasInLayout = m_bInLayout;
  m_bInLayout = TRUE;
  CClientDC dc(GetSafeHwnd() ? this : nullptr);
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CFont* pOld = pPaintManager ? dc.SelectObject(pPaintManager->GetCommandBarFont(this)) : nullptr;
  if (GetSafeHwnd()) UpdateShortcuts();
  m_pGroupCopy->BeginLayout(&dc);
  const int nWidth = m_pGroupCopy->CalcWidth(&dc);
  m_pGroupCopy->Reposition(nWidth, CRect(0, 0, 0, 0));
  m_pGroupCopy->EndLayout();
  if (pOld) dc.SelectObject(pOld);
  m_bInLayout = bWasInLayout;
  return CSize(nWidth + m_rcBorders.left + m_rcBorders.right, m_pGroupCopy->GetGroupHeight() - 7);
}

void CXTPRibbonGroupPopupToolBar::DrawCommandBar(CDC* pDC, CRect /*rcClipBox*/) {
  CXTPRibbonPaintManager* pRibbon = RibbonPainterOf(this);
  if (pRibbon && m_pGroupCopy) pRibbon->DrawGroupPopupToolBar(pDC, m_pGroupCopy);
}

CSize CXTPRibbonGroupPopupToolBar::GetButtonSize() const {
  return m_pRibbonBar ? m_pRibbonBar->GetButtonSize() : CXTPPopupToolBar::GetButtonSize();
}

BOOL CXTPRibbonGroupPopupToolBar::IsKeyboardCuesVisible() const {
  return m_pRibbonBar ? m_pRibbonBar->IsKeyboardCuesVisible() : TRUE;
}

void CXTPRibbonGroupPopupToolBar::GetGroupsRect(CRect* pRect) const {
  if (GetSafeHwnd())
    GetClientRect(pRect);
  else
    pRect->SetRectEmpty();
}

CXTPRibbonGroup* CXTPRibbonGroupPopupToolBar::HitTestGroup(CPoint) const { return m_pGroupCopy; }

// --- The hot group of both popups ------------------------------------------------------------

BOOL CXTPRibbonTabPopupToolBar::SetTrackingMode(int bMode, BOOL bSelectFirst, BOOL bKeyboard) {
  SetHighlightedGroup(nullptr);
  return CXTPPopupToolBar::SetTrackingMode(bMode, bSelectFirst, bKeyboard);
}

void CXTPRibbonTabPopupToolBar::OnMouseMove(UINT nFlags, CPoint point) {
  TrackHotGroup(point);
  CXTPPopupToolBar::OnMouseMove(nFlags, point);
}

void CXTPRibbonTabPopupToolBar::OnMouseLeave() {
  SetHighlightedGroup(nullptr);
  CXTPPopupToolBar::OnMouseLeave();
}

BOOL CXTPRibbonGroupPopupToolBar::SetTrackingMode(int bMode, BOOL bSelectFirst, BOOL bKeyboard) {
  SetHighlightedGroup(nullptr);
  return CXTPPopupToolBar::SetTrackingMode(bMode, bSelectFirst, bKeyboard);
}

void CXTPRibbonGroupPopupToolBar::OnMouseMove(UINT nFlags, CPoint point) {
  TrackHotGroup(point);
  CXTPPopupToolBar::OnMouseMove(nFlags, point);
}

void CXTPRibbonGroupPopupToolBar::OnMouseLeave() {
  SetHighlightedGroup(nullptr);
  CXTPPopupToolBar::OnMouseLeave();
}

// --- Keyboard tips of the group popup ---------------------------------------------------------

void CXTPRibbonGroupPopupToolBar::CreateKeyboardTips() {
  CXTPRibbonTab* pTab = m_pSourceGroup ? m_pSourceGroup->GetParentTab() : nullptr;
  if (!GetCommandBars() || !pTab || !m_pGroupCopy) return;
  CXTPRibbonGroups* pGroups = pTab->GetGroups();
  for (int i = 0; i < pGroups->GetCount(); ++i) {
    CXTPRibbonGroup* pGroup = pGroups->GetAt(i);
    const BOOL bSource = pGroup == m_pSourceGroup;
    if (bSource) pGroup = m_pGroupCopy;
    for (int j = 0; j < pGroup->GetCount(); ++j)
      CXTPRibbonBar::CreateGroupKeyboardTip(this, pGroup->GetAt(j), nullptr, bSource);
    CXTPControl* pOption = pGroup->GetControlGroupOption();
    if (!(pOption->GetHideFlags() & xtpHideGeneric))
      CXTPRibbonBar::CreateGroupKeyboardTip(this, pOption, nullptr, bSource);
    CXTPRibbonBar::CreateGroupKeyboardTip(this, pGroup->GetControlGroupPopup(), L"Z", bSource);
  }
}

void CXTPRibbonTabPopupToolBar::CreateKeyboardTips() {
  if (m_pRibbonBar && m_pTabCopy) m_pRibbonBar->CreateGroupKeyboardTips(m_pTabCopy, this);
}

// Tips of controls shown here execute here; those of other groups go to
// the ribbon.
void CXTPRibbonTabPopupToolBar::OnKeyboardTip(CXTPCommandBarKeyboardTip* pTip) {
  auto* pControl = dynamic_cast<CXTPControl*>(pTip->m_pOwner);
  if (pControl && pControl->GetParent() != this && m_pRibbonBar) {
    m_pRibbonBar->OnKeyboardTip(pTip);
    return;
  }
  if (!pControl) {
    CXTPPopupToolBar::OnKeyboardTip(pTip);
    return;
  }
  InternalAddRef();
  pControl->InternalAddRef();
  CXTPRibbonGroup* pGroup = pControl->m_pRibbonGroup;
  CXTPControl* pPopupButton = pGroup ? pGroup->GetControlGroupPopup() : nullptr;
  if (pControl->GetHideFlags() == xtpHideWrap && pPopupButton && pPopupButton->GetParent() == this) {
    // A control of a collapsed group: its group popup opens and the
    // control at the same place there is the one chosen.
    EnsureVisible(pPopupButton);
    SetSelected(pPopupButton->GetIndex(), xtpSelectByKeyboard);
    const int nPosition = pGroup->IndexOf(pControl);
    SetOpenPopup(pPopupButton->GetIndex(), TRUE);
    auto* pPopup = dynamic_cast<CXTPRibbonGroupPopupToolBar*>(pPopupButton->GetCommandBar());
    if (pPopup && pPopup->IsTrackingMode() && pPopup->m_pGroupCopy && nPosition >= 0 &&
        nPosition < pPopup->m_pGroupCopy->GetCount()) {
      CXTPControl* pCopy = pPopup->m_pGroupCopy->GetAt(nPosition);
      pPopup->InternalAddRef();
      pCopy->InternalAddRef();
      if (pPopup->GetSelected() != pCopy->GetIndex())
        pPopup->SetSelected(pCopy->GetIndex(), xtpSelectByKeyboard);
      pCopy->Execute();
      pCopy->InternalRelease();
      pPopup->InternalRelease();
    }
  } else if (pControl->IsVisible()) {
    if (GetSelected() != pControl->GetIndex()) SetSelected(pControl->GetIndex(), xtpSelectByKeyboard);
    pControl->Execute();
  }
  pControl->InternalRelease();
  InternalRelease();
}

void CXTPRibbonGroupPopupToolBar::OnKeyboardTip(CXTPCommandBarKeyboardTip* pTip) {
  auto* pControl = dynamic_cast<CXTPControl*>(pTip->m_pOwner);
  if (pControl && pControl->GetParent() != this && m_pRibbonBar) {
    m_pRibbonBar->OnKeyboardTip(pTip);
    return;
  }
  CXTPPopupToolBar::OnKeyboardTip(pTip);
}

// --- Keys ------------------------------------------------------------------------------------

void CXTPRibbonTabPopupToolBar::EnsureVisible(CXTPControl* pControl) {
  if (!pControl || !pControl->m_pRibbonGroup || !m_pTabCopy || !IsScrollButtonVisible()) return;
  const int nBefore = m_pTabCopy->GetGroups()->GetScrollPos();
  const CRect rc = pControl->GetRect();
  CXTPRibbonScrollableBar::EnsureVisible(m_pTabCopy->GetGroups(), rc.left, rc.right);
  if (m_nGroupsScrollPos == nBefore) return;
  CalcDynamicLayout(0, 0);
  if (GetSafeHwnd()) Redraw(nullptr, FALSE);
}

BOOL CXTPRibbonTabPopupToolBar::ProcessSpecialKey(int nCode) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (nCode != xtpKeyEscape) {
    if (pCommandBars) pCommandBars->HideKeyboardTips();
    if (XTPRibbonProcessGroupKey(this, nCode)) return TRUE;
    return CXTPPopupToolBar::ProcessSpecialKey(nCode);
  }
  const BOOL bRibbonKeyboard =
      m_pRibbonBar && m_pRibbonBar->IsTrackingMode() && m_pRibbonBar->m_bKeyboardSelect;
  if (pCommandBars && !bRibbonKeyboard) {
    pCommandBars->ClosePopups();
    return TRUE;
  }
  return CXTPPopupToolBar::ProcessSpecialKey(nCode);
}

BOOL CXTPRibbonGroupPopupToolBar::ProcessSpecialKey(int nCode) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (nCode != xtpKeyEscape && pCommandBars) pCommandBars->HideKeyboardTips();
  if (nCode != xtpKeyEscape && XTPRibbonProcessGroupKey(this, nCode)) return TRUE;
  return CXTPPopupToolBar::ProcessSpecialKey(nCode);
}

INT_PTR CXTPRibbonTabPopupToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  const INT_PTR nHit = CXTPPopupToolBar::OnToolHitTest(point, pTI);
  if (nHit == -1 || !pTI || pTI->cbSize < XTP_TOOLINFO_EXTENDED_SIZE) return nHit;
  CXTPControl* pControl = m_pControls->HitTest(point);
  if (pControl && pControl->m_pRibbonGroup) pTI->rect = m_rcGroups;
  return nHit;
}
