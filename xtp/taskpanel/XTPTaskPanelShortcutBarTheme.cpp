#include "xtp/taskpanel/XTPTaskPanelShortcutBarTheme.h"

#include <algorithm>

#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"

namespace {

// The colour of the lines between the groups.
constexpr UINT kShortcutBarSeparatorColor = 54;

int ShortcutBarSpaceHeight(CFont* pFont) {
  HDC hDC = ::GetDC(nullptr);
  HGDIOBJ hOld = ::SelectObject(hDC, pFont->GetSafeHandle());
  SIZE sz = {0, 0};
  ::GetTextExtentPoint32W(hDC, L" ", 1, &sz);
  ::SelectObject(hDC, hOld);
  ::ReleaseDC(nullptr, hDC);
  return sz.cy;
}

}  // namespace

CXTPTaskPanelShortcutBarOffice2003Theme::CXTPTaskPanelShortcutBarOffice2003Theme() {
  m_nCaptionTextFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS;
}

void CXTPTaskPanelShortcutBarOffice2003Theme::RefreshMetrics() {
  CXTPTaskPanelListViewOffice2003Theme::RefreshMetrics();
  m_nCaptionHeight = std::max(22, ShortcutBarSpaceHeight(&m_fntCaption) + 3);
  CXTPColorManager* pManager = XTPColorManager();
  m_groupNormal.clrClientBack = pManager->GetGradient(0);
  const COLORREF clrWindow = GetXtremeColor(COLOR_WINDOW);
  m_groupNormal.clrClientText.SetStandardValue(clrWindow);
  m_groupNormal.clrClientLink.SetStandardValue(clrWindow);
  m_groupNormal.clrClientLinkHot.SetStandardValue(clrWindow);
  m_groupNormal.clrHeadBack = pManager->GetGradient(3);
  m_clrBackground = pManager->GetGradient(0);
  m_groupSpecial = m_groupNormal;
}

void CXTPTaskPanelShortcutBarOffice2003Theme::FillTaskPanel(CDC* pDC, CXTPTaskPanel* pTaskPanel) {
  CXTPTaskPanelPaintManager::FillTaskPanel(pDC, pTaskPanel);
}

void CXTPTaskPanelShortcutBarOffice2003Theme::FillGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  CXTPTaskPanelPaintManager::FillGroupClientFace(pDC, pGroup, rc);
}

void CXTPTaskPanelShortcutBarOffice2003Theme::DrawGroupClientFace(CDC* pDC, CXTPTaskPanelGroup* pGroup, CRect rc) {
  DrawGroupItems(pDC, pGroup, rc);
  pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, GetXtremeColor(kShortcutBarSeparatorColor));
}

CRect CXTPTaskPanelShortcutBarOffice2003Theme::DrawCaptionBackground(CDC* pDC, CXTPTaskPanelGroup* pGroup,
                                                                     CRect rc) {
  CXTPTaskPanel* pPanel = pGroup->GetTaskPanel();
  const CXTPPaintManagerColorGradient* pGradient = &GetGroupColors(pGroup)->clrHeadBack;
  if (pPanel && pPanel->m_pItemPressed == pGroup)
    pGradient = &m_grcPushed;
  else if (pPanel && pGroup->IsEnabled() && pPanel->m_pItemHot == pGroup)
    pGradient = &m_grcHot;
  XTPDrawHelpers()->FillGradient(pDC, &rc, *pGradient, FALSE);
  if (pPanel && pPanel->GetGroups()->IndexOf(pGroup) != 0)
    pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, GetXtremeColor(kShortcutBarSeparatorColor));
  return rc;
}
